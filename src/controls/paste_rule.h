// The paste rule of every edit of a page: pasted text arrives whole or not
// at all. A paste that would make the field longer than its limit is refused
// with the layer's message ("此处最多只能输入 %d 个字符。") and leaves the
// text, selection and caret as they were; one that fits replaces the
// selection (or goes in at the caret) as a single change the edit's undo
// takes back, and notifies the field's change handler like typing does.
// Typing still stops at the limit without a word.
//
// Every paste goes through PasteIntoEdit: the paste keys (Ctrl+V,
// Shift+Insert), the middle-button paste of the selection and the edit's
// context menu. A drop that would not fit is refused the same way.
// Nothing here filters characters: text that arrives without typing is
// taken as it is (only typing is filtered, controls/edit_filters.h).
#pragma once

#include <QString>

class QEvent;
class QWidget;

namespace calctool {

// The limit of a single-line edit whose template gives none: the exact
// decimal of every double, the 1,074 decimals of the smallest subnormal
// included, fits in it with sign and blanks to spare, so it cuts off no
// number the form can read.
inline constexpr int kDefaultEditMaxChars = 1100;

// Pastes text into an edit (a single- or multi-line edit of a page) by the
// rule above. False when nothing was pasted: refused, or the edit is
// read-only or disabled.
bool PasteIntoEdit(QWidget* edit, const QString& text);

// The limit PasteIntoEdit keeps for an edit; 0 for none.
int PasteLimitOf(const QWidget* edit);
// Gives a multi-line edit its limit (single-line edits keep theirs as the
// edit's own maximum length).
void SetMultiLineLimit(QWidget* edit, int maxChars);

// Routes an edit's paste keys, middle-button paste and drops through
// PasteIntoEdit. The page base does this for every multi-line edit it
// builds; a FieldEdit routes its own events (RoutePasteEvent).
void AttachPasteRule(QWidget* edit);

// One event of `edit` by the rule: true when it was taken (a paste done
// or refused, a drop that would not fit turned away), false when the edit
// goes on with it.
bool RoutePasteEvent(QWidget* edit, QEvent* event);

}  // namespace calctool

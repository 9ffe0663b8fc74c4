/*
 * Filters typing in a line edit key press by key press. Attaching hangs an event filter on the
 * edit; the filter works out which character a press would type and puts it to the rule for its
 * kind. A refused press is swallowed, so the edit never sees it. The character rules are static
 * and keep no state, while the filter supplies the text and selection as they stand before the key
 * takes effect. Number and code edits also have a leading point removed on key release.
 */
#include "controls/edit_filters.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "controls/page.h"

namespace calctool {
namespace {

constexpr char32_t kBackspace = 0x08;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

enum class FilterKind { Number, Code, DigitsStyle };

// The character a key press would type, or 0 for keys that type nothing
// (arrows, Home, Delete) and for the keys the dialog itself handles (Tab and
// Shift+Tab move the focus, Enter and Escape act on the page), which always
// pass: only what would be typed into the edit is filtered.
char32_t TypedChar(const QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Backspace: return kBackspace;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return 0;
    default: break;
  }
  const QString text = key->text();
  // Keys that carry no text, such as Shift alone, count as typing nothing and pass.
  if (text.isEmpty()) return 0;
  return text.toUcs4().value(0, 0);
}

// Child of the edit it watches, so it is deleted with it. It holds the page by reference, so the
// page must outlive key handling in the edit.
class EditFilter : public QObject {
 public:
  EditFilter(CPage& page, QLineEdit* edit, int id, FilterKind kind)
      : QObject(edit), page_(page), edit_(edit), id_(id), kind_(kind) {}

  bool eventFilter(QObject*, QEvent* e) override {
    // Returning true from an event filter stops the event, hence the negation.
    if (e->type() == QEvent::KeyPress) return !Accepts(static_cast<QKeyEvent*>(e));
    if (e->type() == QEvent::KeyRelease && kind_ != FilterKind::DigitsStyle)
      RepairLeadingPoint(static_cast<QKeyEvent*>(e));
    return false;
  }

 private:
  bool Accepts(const QKeyEvent* key) const {
    const char32_t ch = TypedChar(key);
    if (ch == 0) return true;
    switch (kind_) {
      case FilterKind::Number: {
        // Without a selection both ends are the caret; selectionStart() would give -1 then.
        int start = edit_->cursorPosition(), end = start;
        if (edit_->hasSelectedText()) {
          start = edit_->selectionStart();
          end = edit_->selectionEnd();
        }
        const std::u32string text = edit_->text().toStdU32String();
        return CEditNum::AcceptChar(ch, text, start, end);
      }
      case FilterKind::Code: return CEditGPDM::AcceptChar(ch);
      // Control characters pass here, so Ctrl+C, whose text is 0x03, still reaches the edit.
      case FilterKind::DigitsStyle: return IsDigit(ch) || ch < 0x20 || ch == 0x7f;
    }
    return true;
  }

  // A point typed over a selection at the start is accepted: "123" with "12" selected becomes
  // ".3", and releasing the key turns it into "3".
  void RepairLeadingPoint(const QKeyEvent* key) {
    if (key->key() != Qt::Key_Period) return;
    const QString text = edit_->text();
    if (text.startsWith(QLatin1Char('.')))
      page_.SetText(id_, text.mid(1).toStdString());
  }

  CPage& page_;
  QLineEdit* edit_;
  int id_;
  FilterKind kind_;
};

void Attach(CPage& page, int id, FilterKind kind) {
  // A control that is not a QLineEdit gets no filter, without any error.
  if (auto* edit = qobject_cast<QLineEdit*>(page.Control(id)))
    edit->installEventFilter(new EditFilter(page, edit, id, kind));
}

}  // namespace

bool CEditNum::AcceptChar(char32_t ch, std::u32string_view text, int selStart, int selEnd) {
  if (IsDigit(ch) || ch == kBackspace) return true;
  const bool noSelection = selStart == selEnd;
  if (ch == U'-')
    return noSelection && selStart == 0 && text.find(U'-') == std::u32string_view::npos;
  if (ch == U'.') {
    if (noSelection && selStart == 0) return false;
    if (noSelection && selStart == 1 && !text.empty() && text[0] == U'-') return false;
    return text.find(U'.') == std::u32string_view::npos;
  }
  return false;
}

// The qualifier is needed: a plain Attach would find this two-argument member and hide the helper
// above.
void CEditNum::Attach(CPage& page, int id) { calctool::Attach(page, id, FilterKind::Number); }

bool CEditGPDM::AcceptChar(char32_t ch) { return IsDigit(ch) || ch == kBackspace; }

void CEditGPDM::Attach(CPage& page, int id) { calctool::Attach(page, id, FilterKind::Code); }

void AttachDigitsFilter(CPage& page, QLineEdit* edit) {
  // The id is used only to repair a leading point, which this kind skips, so 0 will do. The edit
  // must not be null.
  edit->installEventFilter(new EditFilter(page, edit, 0, FilterKind::DigitsStyle));
}

}  // namespace calctool

#include "controls/paste_rule.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVariant>

#include "common/format.h"
#include "controls/data_exchange.h"
#include "controls/page.h"

namespace calctool {
namespace {

constexpr const char* kMultiLineLimit = "ct_maxChars";

bool IsWritable(const QWidget* edit) {
  if (!edit || !edit->isEnabled()) return false;
  if (auto* e = qobject_cast<const QLineEdit*>(edit)) return !e->isReadOnly();
  if (auto* m = qobject_cast<const QPlainTextEdit*>(edit)) return !m->isReadOnly();
  return false;
}

// The edit's length once `incoming` replaces `replaced` characters of it.
qsizetype LengthAfter(const QWidget* edit, qsizetype replaced, qsizetype incoming) {
  qsizetype length = 0;
  if (auto* e = qobject_cast<const QLineEdit*>(edit)) length = e->text().size();
  else if (auto* m = qobject_cast<const QPlainTextEdit*>(edit))
    length = m->document()->characterCount() - 1;  // without the closing paragraph mark
  return length - replaced + incoming;
}

bool Fits(const QWidget* edit, qsizetype replaced, qsizetype incoming) {
  const int limit = PasteLimitOf(edit);
  return limit <= 0 || LengthAfter(edit, replaced, incoming) <= limit;
}

// The message is the page's, as for a field that reads too long.
void Refuse(QWidget* edit) {
  const std::string text = Format(kMsgMaxCharsFormat, PasteLimitOf(edit));
  for (QWidget* w = edit; w; w = w->parentWidget())
    if (auto* page = qobject_cast<CPage*>(w)) {
      page->MessageBox(text);
      return;
    }
  ShowMessage(edit->window(), text);
}

// The selection paste of X11: the caret went to the pressed point.
bool MiddleButtonPaste(QWidget* edit, const QMouseEvent* mouse) {
  if (mouse->button() != Qt::MiddleButton || !IsWritable(edit)) return false;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) return false;
  if (auto* e = qobject_cast<QLineEdit*>(edit)) {
    e->deselect();
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(edit)) {
    m->setTextCursor(m->cursorForPosition(mouse->position().toPoint()));
  }
  PasteIntoEdit(edit, clipboard->text(QClipboard::Selection));
  return true;
}

// A drop that would not fit is not taken (the pointer shows it); a
// message box in the middle of a drag would hold the drag up.
bool RefuseOversizedDrop(QWidget* edit, QDropEvent* drop) {
  const QMimeData* data = drop->mimeData();
  if (!data || !data->hasText() || !IsWritable(edit)) return false;
  const QObject* source = drop->source();
  if (source && (source == edit || source->parent() == edit)) return false;  // a move within
  if (Fits(edit, 0, data->text().size())) return false;
  drop->ignore();
  return true;
}

// A multi-line edit's events come through a filter (it takes its mouse and
// drops on its viewport).
class PasteRouter : public QObject {
 public:
  explicit PasteRouter(QWidget* edit) : QObject(edit), edit_(edit) {}

  bool eventFilter(QObject*, QEvent* e) override { return RoutePasteEvent(edit_, e); }

 private:
  QWidget* edit_;
};

}  // namespace

int PasteLimitOf(const QWidget* edit) {
  if (auto* e = qobject_cast<const QLineEdit*>(edit)) return e->maxLength();
  if (edit) return edit->property(kMultiLineLimit).toInt();
  return 0;
}

void SetMultiLineLimit(QWidget* edit, int maxChars) {
  if (qobject_cast<QPlainTextEdit*>(edit)) edit->setProperty(kMultiLineLimit, maxChars);
}

bool PasteIntoEdit(QWidget* edit, const QString& text) {
  if (!IsWritable(edit)) return false;
  if (auto* e = qobject_cast<QLineEdit*>(edit)) {
    const qsizetype selected = e->selectedText().size();
    if (text.isEmpty() && selected == 0) return false;
    if (!Fits(edit, selected, text.size())) {
      Refuse(edit);
      return false;
    }
    e->insert(text);
    return true;
  }
  auto* m = qobject_cast<QPlainTextEdit*>(edit);
  QTextCursor cursor = m->textCursor();
  const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
  if (text.isEmpty() && selected == 0) return false;
  if (!Fits(edit, selected, text.size())) {
    Refuse(edit);
    return false;
  }
  cursor.insertText(text);
  m->setTextCursor(cursor);
  m->ensureCursorVisible();
  return true;
}

bool RoutePasteEvent(QWidget* edit, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      if (!static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste) || !IsWritable(edit)) return false;
      PasteIntoEdit(edit, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
      return true;
    case QEvent::MouseButtonRelease: return MiddleButtonPaste(edit, static_cast<QMouseEvent*>(e));
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return RefuseOversizedDrop(edit, static_cast<QDropEvent*>(e));
    default: return false;
  }
}

void AttachPasteRule(QWidget* edit) {
  auto* router = new PasteRouter(edit);
  edit->installEventFilter(router);
  // A multi-line edit takes its mouse and drops on its viewport.
  if (auto* m = qobject_cast<QPlainTextEdit*>(edit)) m->viewport()->installEventFilter(router);
}

}  // namespace calctool

/*
 * Registers a factory with Qt that wraps a FieldEdit in an accessibility object when one is asked
 * for. That object keeps no copy of the field's state: text, selection, caret and read-only state
 * are read from the widget at each query, and changes go straight back to it.
 */
#include "controls/field_accessible.h"

#include <QAccessibleWidget>
#include <mutex>

#include "controls/field_edit.h"

namespace calctool {
namespace {

// What screen readers are told of a field: an editable text named after
// its label, with its unit as description. A result is announced read-only
// also while it is disabled (disabled alone reads as "unavailable", and the
// figure in it is the one the user came for).
class FieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit FieldAccessible(FieldEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  FieldEdit* Edit() const { return static_cast<FieldEdit*>(widget()); }

  // Starts from the widget's general state, so flags such as focus and visibility are kept, and
  // then overrides those that depend on the field.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !Edit()->HoldsResult();
    s.readOnly = Edit()->HoldsResult();
    s.selectable = true;
    s.selected = Edit()->hasSelectedText();
    s.hasPopup = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    // This is the whole text, even while the field draws it cut short with "…".
    if (t == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast matters because the result is a void pointer: the text interface is the second base
    // and sits at another address than the object's start. Without it the caller would use the
    // wrong function table.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTextInterface, over the line edit.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // A line edit has at most one selection, index 0; for other indexes the range stays 0, 0.
    if (index == 0 && Edit()->hasSelectedText()) {
      *start = Edit()->selectionStart();
      *end = Edit()->selectionEnd();
    }
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  // Replaces the present selection, since the edit cannot hold two.
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    // The interface passes an end position, while QLineEdit wants a length: 2 to 5 becomes start
    // 2, length 3.
    if (index == 0) Edit()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  QString text(int start, int end) const override {
    return Edit()->text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
  QRect characterRect(int offset) const override {
    const QFontMetrics fm = Edit()->fontMetrics();
    const QString t = Edit()->text();
    const int x = fm.horizontalAdvance(t.left(offset));
    // The position after the last character has nothing to measure, so it gets a width of one
    // pixel.
    const int w = offset < t.size() ? fm.horizontalAdvance(t.at(offset)) : 1;
    const QRect r(Edit()->mapToGlobal(QPoint(x, 0)), QSize(w, Edit()->height()));
    return r;
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }
};

// Qt offers the object's class name and then those of its base classes, so a class derived from
// FieldEdit is matched too. Returning nullptr lets Qt try other factories; a returned object
// belongs to Qt.
QAccessibleInterface* FieldAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(FieldEdit::staticMetaObject.className()))
    if (auto* edit = qobject_cast<FieldEdit*>(object)) return new FieldAccessible(edit);
  return nullptr;
}

}  // namespace

void InstallFieldAccessibility() {
  static std::once_flag installed;
  // Each FieldEdit constructor comes through here; the first call registers the factory, and calls
  // made meanwhile on other threads wait for it.
  std::call_once(installed, [] { QAccessible::installFactory(&FieldAccessibleFactory); });
}

}  // namespace calctool

/*
 * Turns key names, text and tree clicks into Qt events and delivers them with sendEvent, so a
 * handler has finished by the time the call returns. Named keys, Backspace and typed text all end
 * in SendKey, which asks KeyTarget for the receiving widget, while a tree click goes straight to
 * the tree's viewport. No target is remembered between events: it is looked up anew for each press
 * and each release.
 */
#include "driver_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>

#include "window/main_dlg.h"

namespace calctool::script {
namespace {

// Both cases of a letter share one key code; the case travels in the event's text. Other
// characters give Key_unknown, which TypeText still sends and PressNamedKey refuses.
int KeyOfChar(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return Qt::Key_0 + (u - '0');
  if (u >= 'a' && u <= 'z') return Qt::Key_A + (u - 'a');
  if (u >= 'A' && u <= 'Z') return Qt::Key_A + (u - 'A');
  switch (u) {
    case '.': return Qt::Key_Period;
    case '-': return Qt::Key_Minus;
    case '+': return Qt::Key_Plus;
    case '*': return Qt::Key_Asterisk;
    case '/': return Qt::Key_Slash;
    case ' ': return Qt::Key_Space;
    case '(': return Qt::Key_ParenLeft;
    case ')': return Qt::Key_ParenRight;
    case '^': return Qt::Key_AsciiCircum;
    default: return Qt::Key_unknown;
  }
}

struct NamedKey {
  const char* name;
  int key;
  Qt::KeyboardModifiers mods;
  const char* text;
};
// Names match exactly, case included. Backtab brings its own Shift, as Qt reports Shift+Tab from a
// keyboard.
constexpr NamedKey kKeys[] = {
    {"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
    {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, ""},
    {"Up", Qt::Key_Up, Qt::NoModifier, ""},
    {"Down", Qt::Key_Down, Qt::NoModifier, ""},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b"},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, ""},
    {"Home", Qt::Key_Home, Qt::NoModifier, ""},
    {"End", Qt::Key_End, Qt::NoModifier, ""},
    {"Left", Qt::Key_Left, Qt::NoModifier, ""},
    {"Right", Qt::Key_Right, Qt::NoModifier, ""},
};

// Keys go where a real keyboard's would: into the modal window while one
// is open, else to the focus.
QWidget* KeyTarget() {
  QWidget* focus = QApplication::focusWidget();
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (focus && focus->window() == modal) return focus;
    // A focus outside the modal window is passed over; the modal window itself takes the key if
    // none of its children has had the focus.
    return modal->focusWidget() ? modal->focusWidget() : modal;
  }
  if (focus) return focus;
  return g_pMainDlg.load();
}

void SendKey(int key, Qt::KeyboardModifiers mods, const QString& text) {
  QPointer<QWidget> target = KeyTarget();
  if (!target) return;
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
  // The release goes where the focus is now, as a real key's would.
  QPointer<QWidget> after = KeyTarget();
  // The press may have closed the last window, and then there is nothing to release on.
  if (!after) return;
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(after, &release);
}

}  // namespace

bool PressNamedKey(std::string_view name) {
  // Modifiers first, each followed by "+": Ctrl+C, Shift+Tab, Ctrl+Shift+End.
  Qt::KeyboardModifiers mods = Qt::NoModifier;
  for (;;) {
    const size_t plus = name.find('+');
    // A "+" at the very end is no separator. It stays in the name, so "Ctrl+" matches nothing
    // below and gives false.
    if (plus == std::string_view::npos || plus + 1 == name.size()) break;
    const std::string_view mod = name.substr(0, plus);
    if (mod == "Ctrl") mods |= Qt::ControlModifier;
    else if (mod == "Shift") mods |= Qt::ShiftModifier;
    else if (mod == "Alt") mods |= Qt::AltModifier;
    else return false;
    name.remove_prefix(plus + 1);
  }
  for (const NamedKey& k : kKeys)
    if (name == k.name) {
      // A modifier given in front drops the table's text: Ctrl+Enter sends Key_Return without
      // "\r".
      SendKey(k.key, k.mods | mods, mods ? QString() : QString::fromLatin1(k.text));
      return true;
    }
  // A letter or digit: with Ctrl it types the control character, as a
  // keyboard does (Ctrl+C is 0x03).
  if (name.size() != 1) return false;
  const QChar c = QChar::fromLatin1(name.front());
  const int key = KeyOfChar(c);
  // Turns away signs that KeyOfChar does know, such as "."; those go through TypeText.
  if (key == Qt::Key_unknown || !c.isLetterOrNumber()) return false;
  // Case follows Shift, not the name: "a" and "A" both type "a", "Shift+a" types "A".
  QString text = (mods & Qt::ShiftModifier) ? c.toUpper() : c.toLower();
  if ((mods & Qt::ControlModifier) && c.isLetter())
    text = QChar(static_cast<char16_t>(c.toUpper().unicode() - u'A' + 1));
  else if (mods & (Qt::ControlModifier | Qt::AltModifier))
    text.clear();
  SendKey(key, mods, text);
  return true;
}

void PressBackspace() { SendKey(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); }

void TypeText(const QString& text) {
  // Capitals go out without Shift, so 'A' is Key_A with the text "A".
  for (QChar c : text) SendKey(KeyOfChar(c), Qt::NoModifier, QString(c));
}

void ClickTreeItem(QTreeWidget* tree, QTreeWidgetItem* item) {
  // Scrolling comes first because the rectangle below is in viewport coordinates and changes with
  // the scroll position.
  tree->scrollToItem(item);
  const QPoint at = tree->visualItemRect(item).center();
  QWidget* viewport = tree->viewport();
  QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  // The left button is the one that changed, but none is held any more, hence NoButton.
  QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &release);
}

}  // namespace calctool::script

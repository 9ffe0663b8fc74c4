// Routes each key press typed anywhere in a window to that window's key
// handling before the control with the focus sees it.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <mutex>

#include "controls/page.h"

namespace calctool {
namespace {

class KeyRouter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget) return false;
    // A key travels up from the focus widget to its parents; act on it once.
    QWidget* focus = QApplication::focusWidget();
    if (focus ? widget != focus : !widget->isWindow()) return false;
    auto* target = dynamic_cast<KeyRouted*>(widget->window());
    if (!target) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    return target->PreTranslateKey(PageKeyOf(key), key);
  }
};

std::mutex g_hookMutex;
ModalHook g_modalHook;

}  // namespace

PageKey PageKeyOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return PageKey::Enter;
    case Qt::Key_Escape: return PageKey::Escape;
    case Qt::Key_Up: return PageKey::Up;
    case Qt::Key_Down: return PageKey::Down;
    default: return PageKey::Other;
  }
}

void InstallKeyRouter() {
  // One router per application object; the router is its child.
  static QPointer<QCoreApplication> installedOn;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || installedOn == app) return;
  installedOn = app;
  app->installEventFilter(new KeyRouter(app));
}

void SetModalHook(ModalHook hook) {
  std::lock_guard lock(g_hookMutex);
  g_modalHook = std::move(hook);
}

ModalHook CurrentModalHook() {
  std::lock_guard lock(g_hookMutex);
  return g_modalHook;
}

}  // namespace calctool

#include "window/show_window.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <mutex>
#include <thread>

#include "window/main_dlg.h"

namespace calctool {
namespace {

std::mutex g_mutex;
bool g_wanted = false;     // a window is open or about to open
bool g_threadStarted = false;
std::thread g_windowThread;
QPointer<QApplication> g_ownApp;  // the window thread's application, when we made one

void OpenOnGuiThread() {
  auto* dlg = new CMainDlg(nullptr);
  QObject::connect(dlg, &CMainDlg::Closed, dlg, [dlg] {
    g_pMainDlg.store(nullptr);
    dlg->deleteLater();
    std::lock_guard lock(g_mutex);
    g_wanted = false;
  });
  g_pMainDlg.store(dlg);
  dlg->show();
  dlg->raise();
  dlg->activateWindow();
}

void RaiseOnGuiThread() {
  CMainDlg* dlg = g_pMainDlg.load();
  if (!dlg) return;
  if (dlg->isMinimized()) dlg->showNormal();
  dlg->raise();
  dlg->activateWindow();
}

void WindowThreadMain() {
  static int argc = 1;
  static char name[] = "calctool";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  {
    std::lock_guard lock(g_mutex);
    g_ownApp = &app;
  }
  OpenOnGuiThread();
  app.exec();
  // Leaving: the module is going away with the process.
  if (CMainDlg* dlg = g_pMainDlg.exchange(nullptr)) delete dlg;
  std::lock_guard lock(g_mutex);
  g_ownApp = nullptr;
}

// At process exit the window thread is asked to end before the module's
// statics go away.
struct WindowThreadStopper {
  ~WindowThreadStopper() {
    QPointer<QApplication> app;
    {
      std::lock_guard lock(g_mutex);
      app = g_ownApp;
    }
    if (app) QMetaObject::invokeMethod(app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    if (g_windowThread.joinable()) g_windowThread.join();
  }
} g_stopper;

}  // namespace

int ShowCalculator() {
  std::lock_guard lock(g_mutex);
  const bool alreadyWanted = g_wanted;
  QCoreApplication* running = QCoreApplication::instance();
  if (!running && !g_threadStarted) {
    g_wanted = true;
    g_threadStarted = true;
    g_windowThread = std::thread(WindowThreadMain);
    return 1;
  }
  if (!running) return 1;  // the window thread is still starting its window
  if (!qobject_cast<QApplication*>(running)) return 1;  // a host without widgets: nothing to show on
  g_wanted = true;
  if (alreadyWanted)
    QMetaObject::invokeMethod(running, RaiseOnGuiThread, Qt::QueuedConnection);
  else
    QMetaObject::invokeMethod(running, OpenOnGuiThread, Qt::QueuedConnection);
  return 1;
}

bool CalculatorWanted() {
  std::lock_guard lock(g_mutex);
  return g_wanted;
}

}  // namespace calctool

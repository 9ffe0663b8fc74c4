#include "window/show_window.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

#include "window/main_dlg.h"

namespace calctool {
namespace {

std::mutex g_mutex;
bool g_wanted = false;     // a window is open or about to open
bool g_threadStarted = false;
std::thread g_windowThread;
QPointer<QApplication> g_ownApp;  // the window thread's application, when we made one

// When the process ends, the exit handlers destroy the module's and Qt's
// statics while the window thread may still be running its loop. The window
// thread is therefore parked first: it stops for good, blocked, touching
// nothing, until the process is gone. No teardown is needed: the module is
// never unloaded before the process ends.
//
// "First" is the hard part. A process ending through exit() runs the exiting
// thread's thread-local destructors before any other exit handler, so the
// thread that opens the calculator carries a guard that parks the window
// thread when the main thread ends. For a host that opens it from another
// thread, an exit handler registered once the window is up runs before the
// statics Qt had made by then.
std::mutex g_parkMutex;
std::condition_variable g_parkSignal;
bool g_parkWanted = false;
bool g_parked = false;
constexpr auto kParkWait = std::chrono::seconds(5);
constexpr int kMaxExitRegistrations = 16;
int g_exitRegistrations = 0;

// Sleeps on no object that an exit handler destroys.
[[noreturn]] void ParkHere() {
  {
    std::lock_guard lock(g_parkMutex);
    g_parked = true;
    g_parkSignal.notify_all();
  }
  for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
}

void ParkWindowThread() {
  std::unique_lock lock(g_parkMutex);
  if (g_parked) return;
  // Wanted first, then the application looked at: a thread that is still
  // making its application sees the wish and parks itself.
  g_parkWanted = true;
  std::thread::id windowThread;
  QPointer<QApplication> app;
  {
    std::lock_guard appLock(g_mutex);
    if (!g_threadStarted) return;
    windowThread = g_windowThread.get_id();
    app = g_ownApp;
  }
  // The process ending from the window thread itself: nothing to wait for.
  if (std::this_thread::get_id() == windowThread) return;
  if (app) QMetaObject::invokeMethod(app, [] { ParkHere(); }, Qt::QueuedConnection);
  // A window thread stuck in a host callback is not waited for long.
  g_parkSignal.wait_for(lock, kParkWait, [] { return g_parked; });
}

extern "C" void ParkWindowThreadAtExit() { ParkWindowThread(); }

// Lives in each thread that opened the calculator; only the main thread's
// end (the process ending) parks the window thread.
struct MainThreadExitGuard {
  ~MainThreadExitGuard() {
    if (static_cast<pid_t>(syscall(SYS_gettid)) == getpid()) ParkWindowThread();
  }
};

// Exit handlers run newest first: registered after the window has brought up
// Qt's own statics, the park runs before they are destroyed.
void RegisterParkAtExit() {
  if (g_exitRegistrations >= kMaxExitRegistrations) return;
  if (std::atexit(ParkWindowThreadAtExit) == 0) ++g_exitRegistrations;
}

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
  std::lock_guard lock(g_mutex);
  if (g_ownApp) RegisterParkAtExit();
}

void RaiseOnGuiThread() {
  CMainDlg* dlg = g_pMainDlg.load();
  if (!dlg) return;
  if (dlg->isMinimized()) dlg->showNormal();
  dlg->raise();
  dlg->activateWindow();
}

// The platform Qt would pick, then the offscreen one: a process without a
// reachable display gets an invisible window rather than being aborted by Qt.
QByteArray PlatformWithFallback() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return {};  // the user's choice
  return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? QByteArray("xcb;offscreen")
                                                         : QByteArray("wayland;xcb;offscreen");
}

void WindowThreadMain() {
  static QByteArray platform = PlatformWithFallback();
  static char name[] = "calctool";
  static char platformOption[] = "-platform";
  static char* argv[] = {name, platformOption, platform.data(), nullptr};
  static int argc = platform.isEmpty() ? 1 : 3;
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  {
    std::lock_guard lock(g_mutex);
    g_ownApp = &app;
  }
  {
    std::unique_lock lock(g_parkMutex);
    if (g_parkWanted) {
      lock.unlock();
      ParkHere();
    }
  }
  OpenOnGuiThread();
  app.exec();
  std::lock_guard lock(g_mutex);
  g_ownApp = nullptr;
}

// The last resort for a process that ends before any window opened.
struct WindowThreadStopper {
  ~WindowThreadStopper() {
    ParkWindowThread();
    std::lock_guard lock(g_mutex);
    if (g_windowThread.joinable()) g_windowThread.detach();
  }
} g_stopper;

}  // namespace

int ShowCalculator() {
  static thread_local MainThreadExitGuard exitGuard;
  (void)exitGuard;
  std::unique_lock lock(g_mutex);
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

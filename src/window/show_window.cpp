#include "window/show_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <pthread.h>

#include "host/host_call_scope.h"
#include "window/exit_order.h"
#include "window/main_dlg.h"

namespace calctool {
namespace {

// How the module's own window thread ends with the process.
//
// When the process ends, the exit handlers destroy Qt's statics (font
// caches, the pixmap cache and its timer, the platform's objects). Before
// the first of them runs, the window thread closes its window, leaves its
// loop and destroys its application, and the exiting thread waits for it:
// Qt then goes down idle, on the thread that owns it. A window thread inside
// a host callback is waited for until the callback returns.
//
// "Before the first of them" is the hard part: exit handlers run newest
// first, and Qt registers its statics lazily, while the window thread runs.
// Before the window thread starts, every loaded object's registrations are
// routed through the module (exit_order.h): each one Qt makes, on any
// thread, is followed at once by the ending handler's, so the handler stays
// the newest from the first static of the first window on. Beside it (and
// in its place where the routing cannot be done): a process ending
// through exit() first runs the exiting thread's own thread-local
// destructors, so every host thread that reaches the module carries a
// guard whose destructor registers the ending handler there and then; and
// the handler is registered again whenever the window thread may have
// brought up more of Qt (its application made, a window opened, new
// widgets made) and each time it calls into the host.
//
// The window thread is never waited for without end: a host callback gets
// kHostCallWait, the tear-down kTearDownWait. Past that the process goes
// on ending and the window thread stops for good where it next stands
// (a callback's return, the tear-down), touching nothing.
constexpr auto kHostCallWait = std::chrono::seconds(10);
constexpr auto kTearDownWait = std::chrono::seconds(5);
constexpr auto kFirstWindowWait = std::chrono::seconds(5);
constexpr int kMaxQtRegistrations = 16384;
constexpr int kMaxThreadRegistrations = 65536;

enum class WindowThread { None, Running, Finished };

// Never destroyed: exit handlers and ending threads read it to the end.
struct Lifecycle {
  std::mutex mutex;
  std::condition_variable changed;
  WindowThread thread = WindowThread::None;
  std::thread::id windowThreadId;
  QApplication* ownApp = nullptr;  // the window thread's application, while it has one
  bool wanted = false;             // a window is open or about to open
  bool ending = false;             // the process is ending: open nothing more
  bool abandoned = false;          // the ending stopped waiting for the window thread
  int inHostCall = 0;              // the window thread's depth in host callbacks
  int qtRegistrations = 0;
  int threadRegistrations = 0;
  int widgetHigh = 0;              // the most widgets seen at once
  int freshIdles = 0;              // idles left at which Qt may still be settling in
  bool settled = false;            // the first window is up, or the thread waits on the host
  QCoreApplication* watchedHostApp = nullptr;
};

Lifecycle& State() {
  static Lifecycle* const state = new Lifecycle;
  return *state;
}

// Sleeps on nothing an exit handler destroys, until the process is gone.
[[noreturn]] void StopForGood() {
  for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
}

void EndWindowThread();
extern "C" void EndWindowThreadAtExit() { EndWindowThread(); }

// False when the C library takes no more exit handlers: the process has
// run them all and is going.
bool RegisterEndingLocked(int& count, int limit) {
  if (count >= limit) return true;
  if (std::atexit(EndWindowThreadAtExit) != 0) return false;
  ++count;
  return true;
}

// Newer than whatever Qt made on the window thread before this moment.
bool RegisterEndingForQtLocked(Lifecycle& s) {
  return RegisterEndingLocked(s.qtRegistrations, kMaxQtRegistrations);
}

// In every host thread that reaches the module. Its destructor runs when
// that thread ends, and, when the thread ends the process with exit(),
// before any exit handler: the handler it registers is then the first.
struct HostThreadGuard {
  ~HostThreadGuard() {
    Lifecycle& s = State();
    std::lock_guard lock(s.mutex);
    if (s.thread == WindowThread::Running && std::this_thread::get_id() != s.windowThreadId)
      RegisterEndingLocked(s.threadRegistrations, kMaxThreadRegistrations);
  }
};

void GuardThisThread() {
  static thread_local HostThreadGuard guard;
  (void)guard;
}

// The thread that loads the module (most often the host's main thread) is
// guarded, and the ending handler is in from the load on: a process that
// starts ending before its first opening has got that far opens nothing.
bool GuardLoader() {
  GuardThisThread();
  Lifecycle& s = State();
  std::lock_guard lock(s.mutex);
  return RegisterEndingForQtLocked(s);
}
const bool g_loaderGuarded = GuardLoader();

void TearDownOnWindowThread() {
  {
    Lifecycle& s = State();
    std::lock_guard lock(s.mutex);
    if (s.abandoned) StopForGood();
  }
  if (CMainDlg* dlg = g_pMainDlg.load()) dlg->OnCancel();
  QCoreApplication::exit(0);  // every loop, a page's modal one included
}

void EndWindowThread() {
  Lifecycle& s = State();
  std::unique_lock lock(s.mutex);
  if (s.ending) return;
  s.ending = true;
  StopFollowingExitRegistrations();
  if (s.thread != WindowThread::Running) return;
  // Ending from the window thread itself (a host callback calling exit()):
  // Qt is below us on this very stack, and nothing else runs it.
  if (std::this_thread::get_id() == s.windowThreadId) return;
  const auto finished = [&] { return s.thread == WindowThread::Finished; };
  const auto outOfHostCall = [&] { return s.inHostCall == 0 || finished(); };
  // A window thread still making its application reads `ending` once it
  // has made it, and goes without opening the window.
  if (s.ownApp)
    QMetaObject::invokeMethod(s.ownApp, TearDownOnWindowThread, Qt::QueuedConnection);
  auto deadline = std::chrono::steady_clock::now() + kTearDownWait;
  while (!finished()) {
    if (s.inHostCall > 0) {
      // The tear-down waits behind the callback; its time starts after.
      if (!s.changed.wait_for(lock, kHostCallWait, outOfHostCall)) break;
      deadline = std::chrono::steady_clock::now() + kTearDownWait;
    } else if (s.changed.wait_until(lock, deadline) == std::cv_status::timeout) {
      break;
    }
  }
  if (!finished()) s.abandoned = true;
}

void EnterHostCall() noexcept {
  Lifecycle& s = State();
  std::lock_guard lock(s.mutex);
  if (std::this_thread::get_id() != s.windowThreadId) return;
  if (s.abandoned) StopForGood();
  // A process ending while the host answers finds Qt as this turn left it.
  RegisterEndingForQtLocked(s);
  ++s.inHostCall;
  s.settled = true;
  s.changed.notify_all();
}

void LeaveHostCall() noexcept {
  Lifecycle& s = State();
  std::lock_guard lock(s.mutex);
  if (std::this_thread::get_id() != s.windowThreadId) return;
  --s.inHostCall;
  // The ending gave up on this callback and has torn Qt down meanwhile.
  if (s.abandoned) StopForGood();
  s.changed.notify_all();
}

// Each time the window thread goes idle after it may have brought up more
// of Qt, the ending handler is registered again, newer than what Qt made.
void OnWindowThreadIdle() {
  Lifecycle& s = State();
  const int widgets = static_cast<int>(QApplication::allWidgets().size());
  std::lock_guard lock(s.mutex);
  if (widgets <= s.widgetHigh && s.freshIdles == 0) return;
  s.widgetHigh = std::max(s.widgetHigh, widgets);
  if (s.freshIdles > 0 && --s.freshIdles == 0) {
    s.settled = true;
    s.changed.notify_all();
  }
  RegisterEndingForQtLocked(s);
}

void OpenOnGuiThread() {
  auto* dlg = new CMainDlg(nullptr);
  QObject::connect(dlg, &CMainDlg::Closed, dlg, [dlg] {
    g_pMainDlg.store(nullptr);
    dlg->deleteLater();
    Lifecycle& s = State();
    std::lock_guard lock(s.mutex);
    s.wanted = false;
  });
  g_pMainDlg.store(dlg);
  // A host's own application quitting takes the calculator with it.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, dlg, &CMainDlg::OnCancel);
  // A window just shown is on top already; raising it too would only make
  // a platform that cannot raise (offscreen) warn at every opening.
  dlg->show();
  dlg->activateWindow();
  Lifecycle& s = State();
  std::lock_guard lock(s.mutex);
  if (std::this_thread::get_id() != s.windowThreadId && s.watchedHostApp != qApp) {
    // A host that lets its application go with the calculator open (its
    // main returning): the window goes with the application's windows, and
    // the next opening must not raise what is left of it.
    s.watchedHostApp = qApp;
    QObject::connect(qApp, &QObject::destroyed, [] {
      g_pMainDlg.store(nullptr);
      Lifecycle& state = State();
      std::lock_guard destroyedLock(state.mutex);
      state.wanted = false;
      state.watchedHostApp = nullptr;
    });
  }
  if (std::this_thread::get_id() == s.windowThreadId) {
    s.freshIdles = 3;  // its first paints come in over the next few turns
    RegisterEndingForQtLocked(s);
  }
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

void RunWindowThread() {
  static QByteArray platform = PlatformWithFallback();
  static char name[] = "calctool";
  static char platformOption[] = "-platform";
  static char* argv[] = {name, platformOption, platform.data(), nullptr};
  static int argc = platform.isEmpty() ? 1 : 3;
  Lifecycle& s = State();
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  {
    std::lock_guard lock(s.mutex);
    if (s.ending) return;
    s.ownApp = &app;
    RegisterEndingForQtLocked(s);
  }
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   &app, OnWindowThreadIdle);
  OpenOnGuiThread();
  app.exec();
  {
    std::lock_guard lock(s.mutex);
    if (s.abandoned) StopForGood();  // Qt's statics may be going already
  }
  // Ended by the process ending: the window goes before its application.
  delete g_pMainDlg.exchange(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  std::lock_guard lock(s.mutex);
  s.ownApp = nullptr;
}

void WindowThreadMain() {
  pthread_setname_np(pthread_self(), "calctool");
  RunWindowThread();
  Lifecycle& s = State();
  {
    std::lock_guard lock(s.mutex);
    s.thread = WindowThread::Finished;
    s.settled = true;
    s.changed.notify_all();
  }
  // Qt's exit handlers still reach the data Qt keeps for this thread, which
  // the thread's own end would free: it stays, idle, until the process goes.
  StopForGood();
}

}  // namespace

void NoteHostThread() { GuardThisThread(); }

int ShowCalculator() {
  GuardThisThread();
  Lifecycle& s = State();
  std::unique_lock lock(s.mutex);
  if (s.ending) return 1;
  const bool alreadyWanted = s.wanted;
  QCoreApplication* running = QCoreApplication::instance();
  if (!running && s.thread == WindowThread::None) {
    // A thread of the host's that opens while the process is already past
    // its exit handlers (main returned while it loaded the module) must not
    // bring Qt up under the unloading libraries.
    if (!RegisterEndingForQtLocked(s)) {
      s.ending = true;
      return 1;
    }
    host::SetHostCallHooks(EnterHostCall, LeaveHostCall);
    FollowExitRegistrations(EndWindowThreadAtExit);
    s.wanted = true;
    s.thread = WindowThread::Running;
    std::thread thread(WindowThreadMain);
    s.windowThreadId = thread.get_id();
    thread.detach();  // it stays until the process is gone
    // The first opening returns once the window is up (or the window
    // thread waits on the host, or has given up), which is a moment on any
    // machine: the host then knows that the window is there.
    s.changed.wait_for(lock, kFirstWindowWait, [&] { return s.settled; });
    return 1;
  }
  if (!running) return 1;  // the window thread is still making its application
  if (!qobject_cast<QApplication*>(running)) return 1;  // a host without widgets: nothing to show on
  s.wanted = true;
  if (alreadyWanted)
    QMetaObject::invokeMethod(running, RaiseOnGuiThread, Qt::QueuedConnection);
  else
    QMetaObject::invokeMethod(running, OpenOnGuiThread, Qt::QueuedConnection);
  return 1;
}

bool CalculatorWanted() {
  Lifecycle& s = State();
  std::lock_guard lock(s.mutex);
  return s.wanted;
}

}  // namespace calctool

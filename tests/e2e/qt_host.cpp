// A host with a Qt application of its own: it shows its main window, loads
// the module with dlopen, opens the calculator on its GUI thread, opens it
// again from another thread (which must raise the same window), and then
// ends with the calculator open in one of three ways:
//
//   calctool-qt-host [--runs N --limit-ms MS] MODULE quit|last-window|end-of-main
//
// quit: QApplication::quit(); last-window: it closes its own (last) main
// window; end-of-main: main returns from its own event loop, so that the
// application goes with the calculator window still open.
#include <dlfcn.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

#include "repeat_runs.h"

namespace {

using HostServiceCallBack = int32_t (*)(const char*, int32_t, uintptr_t, int32_t, uint16_t,
                                        uint16_t, int32_t);

std::atomic<bool> g_callbackOffGuiThread{false};
std::atomic<bool> g_callbackCalled{false};
std::thread::id g_guiThread;

int32_t Service(const char*, int32_t, uintptr_t, int32_t, uint16_t, uint16_t, int32_t) {
  g_callbackCalled = true;
  if (std::this_thread::get_id() != g_guiThread) g_callbackOffGuiThread = true;
  return 0;
}

int CalculatorWindows() {
  int windows = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == QString::fromUtf8("金融计算器")) ++windows;
  return windows;
}

bool Fail(const char* what) {
  std::fprintf(stderr, "qt host: %s\n", what);
  return false;
}

int RunCase(const char* modulePath, const char* way) {
  int argc = 1;
  char name[] = "calctool-qt-host";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  g_guiThread = std::this_thread::get_id();
  QWidget mainWindow;
  mainWindow.setWindowTitle("host");
  mainWindow.resize(200, 100);
  mainWindow.show();

  void* module = dlopen(modulePath, RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  auto show = reinterpret_cast<int32_t (*)()>(dlsym(module, "CALCTOOL_ShowFunc"));
  auto setService =
      reinterpret_cast<void (*)(HostServiceCallBack)>(dlsym(module, "CALCTOOL_SetCallBack3"));
  if (!show || !setService) return 3;
  setService(Service);

  bool ok = true;
  QTimer::singleShot(0, &app, [&] {
    if (show() != 1) ok = Fail("ShowFunc did not return 1");
  });
  QTimer::singleShot(200, &app, [&] {
    std::thread([&] {
      if (show() != 1) ok = Fail("ShowFunc from another thread did not return 1");
    }).join();
  });
  QTimer::singleShot(400, &app, [&] {
    if (CalculatorWindows() != 1) ok = Fail("not exactly one calculator window open");
    if (std::strcmp(way, "quit") == 0) QApplication::quit();
    else if (std::strcmp(way, "last-window") == 0) mainWindow.close();
  });

  if (std::strcmp(way, "end-of-main") == 0) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 600) QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (CalculatorWindows() != 1) ok = Fail("the calculator window is not open at the end");
  } else {
    app.exec();
    if (CalculatorWindows() != 0) ok = Fail("the calculator window outlived the quit");
  }
  if (!g_callbackCalled) ok = Fail("the scaling callback was never asked");
  if (g_callbackOffGuiThread) ok = Fail("a callback ran off the GUI thread");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 0;
  long limitMs = 0;
  const int arg = calctool::e2e::ParseRunOptions(argc, argv, runs, limitMs);
  if (argc - arg != 2) {
    std::fprintf(stderr,
                 "usage: calctool-qt-host [--runs N --limit-ms MS] MODULE "
                 "quit|last-window|end-of-main\n");
    return 2;
  }
  if (runs > 0) return calctool::e2e::RunRepeatedly(runs, limitMs, argc, argv, arg);
  return RunCase(argv[arg], argv[arg + 1]);
}

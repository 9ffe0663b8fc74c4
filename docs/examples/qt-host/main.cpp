// qt_host: a host with a Qt application of its own. Its main window has a
// button that opens (or raises) the calculator; the calculator window and
// the callbacks then run on this GUI thread. The host quits the ordinary
// ways, with the calculator open or not: closing its main window, or after
// MILLISECONDS when given.
//
//   qt_host [MILLISECONDS]
#include <dlfcn.h>

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include <calctool/calctool.h>

namespace {

int32_t HostService(const char*, int32_t, uintptr_t, int32_t value, uint16_t, uint16_t operation,
                    int32_t) {
  const bool onGuiThread = QThread::currentThread() == qApp->thread();
  std::fprintf(stderr, "qt_host: display operation %u%s\n", unsigned{operation},
               onGuiThread ? " on the GUI thread" : "");
  if (operation == CALCTOOL_OP_SCALING_LEVEL) return 10;  // 10: no scaling
  if (operation == CALCTOOL_OP_RESOLUTION) return 96;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  void* module = dlopen(CALCTOOL_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::fprintf(stderr, "qt_host: %s\n", dlerror());
    return 1;
  }
  auto setCallBack3 =
      reinterpret_cast<void (*)(HostServiceCallBack)>(dlsym(module, "CALCTOOL_SetCallBack3"));
  auto showFunc = reinterpret_cast<int32_t (*)()>(dlsym(module, "CALCTOOL_ShowFunc"));
  if (setCallBack3 == nullptr || showFunc == nullptr) return 1;
  setCallBack3(HostService);

  QMainWindow window;
  auto* open = new QPushButton(QStringLiteral("金融计算器"), &window);
  QObject::connect(open, &QPushButton::clicked, [showFunc] { showFunc(); });
  window.setCentralWidget(open);
  window.show();
  showFunc();  // the window opens once the event loop runs

  if (argc > 1) QTimer::singleShot(std::atoi(argv[1]), &app, &QApplication::quit);
  return app.exec();
}

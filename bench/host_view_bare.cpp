// calctool-host-view-bare: the bare Qt program the host-view benchmark
// compares the calculator's host with. It builds the bare window
// (bare_window.h) from a layout file and runs the same sequence
// (host_view_sequence.h), with the probe linked in.
//
//   calctool-host-view-bare main|thread LAYOUT START_NS REOPENS UNTIL
//
// main: the QApplication and the window on the main thread, as an ordinary
// Qt program has them; the sequence runs there too, running the events
// while it waits. thread: the QApplication on a second thread, made there
// as the module makes its own when the host has no Qt, with the window
// opened there; the main thread runs the sequence and asks that thread to
// open the window, as a host's CALCTOOL_ShowFunc does.
#include <QApplication>
#include <QMetaObject>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>

#include "bare_window.h"
#include "host_view_probe.h"
#include "host_view_sequence.h"

namespace {

using calctool::bench::BareLayout;
using calctool::bench::BareWindow;

int g_argc = 1;
char g_name[] = "calctool-host-view-bare";
char* g_argv[] = {g_name, nullptr};

BareLayout g_layout;
std::atomic<QApplication*> g_app{nullptr};

void OpenHere() {
  auto* window = new BareWindow(g_layout);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
}

// The first opening starts the GUI thread, which makes its application and
// opens the window itself; later ones are posted to it.
void OpenOnGuiThread() {
  if (QApplication* app = g_app.load()) {
    QMetaObject::invokeMethod(app, OpenHere, Qt::QueuedConnection);
    return;
  }
  std::thread([] {
    QApplication app(g_argc, g_argv);
    app.setQuitOnLastWindowClosed(false);  // the window comes and goes; the thread stays
    g_app.store(&app);
    OpenHere();
    app.exec();
  }).detach();
}

int64_t ProcessCpuNow() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

const host_view_probe kProbe = {calctool_probe_arm, calctool_probe_wait_painted,
                                calctool_probe_painted_cpu, calctool_probe_close,
                                calctool_probe_visit_every_page};

}  // namespace

int main(int argc, char** argv) {
  int64_t start = 0;
  int reopens = 0;
  const char* until = nullptr;
  const bool onThread = argc > 1 && std::strcmp(argv[1], "thread") == 0;
  if (argc != 6 || (!onThread && std::strcmp(argv[1], "main") != 0) ||
      host_view_arguments(argc, argv, &start, &reopens, &until) != 0) {
    std::fprintf(stderr, "usage: %s main|thread LAYOUT START_NS REOPENS cold|warm|memory\n",
                 argv[0]);
    return 2;
  }
  // The layout stands for what the calculator has built in: it is read
  // off the clock, and off the CPU time (some 14 million instructions,
  // more than a tenth of the cold open's).
  const int64_t readStart = host_view_now();
  const int64_t readCpuStart = ProcessCpuNow();
  g_layout = calctool::bench::ReadLayout(argv[2]);
  host_view_leave_out_cpu(ProcessCpuNow() - readCpuStart);
  start += host_view_now() - readStart;
  int result = 0;
  if (onThread) {
    result = host_view_run(&kProbe, OpenOnGuiThread, start, reopens, until);
  } else {
    QApplication app(g_argc, g_argv);
    app.setQuitOnLastWindowClosed(false);
    result = host_view_run(&kProbe, OpenHere, start, reopens, until);
  }
  // Qt is not taken down: the figures are out, and neither side's end is timed.
  std::fflush(stdout);
  std::_Exit(result);
}

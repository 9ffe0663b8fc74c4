// A host that ends, or unloads the module, at a chosen moment of the
// window's life. With --runs it runs the case that many times as child
// processes and fails unless every run ends with status 0 within the time
// limit and without Qt complaining on the way out.
//
//   calctool-lifecycle-host [--runs N --limit-ms MS] MODULE OPEN END DELAY_MS SLEEP_MS
//
// OPEN   main: the main thread opens the window;
//        thread: a short-lived thread of the host's opens it.
// END    return: main returns DELAY_MS after opening;
//        exit-main: main calls exit(0) after DELAY_MS;
//        exit-thread: a thread that never called the module calls exit(0)
//          after DELAY_MS while main waits;
//        exit-callback: the scaling callback itself calls exit(0);
//        pthread-exit: main leaves with pthread_exit; a thread of the host's
//          calls exit(0) after DELAY_MS;
//        dlclose: dlclose after DELAY_MS, then main returns 200 ms later;
//        opens: 1000 more opens in a loop, then main returns after DELAY_MS.
// SLEEP_MS  > 0 registers a scaling callback that sleeps that long while the
//           window asks it, so the host may end with a callback in flight.
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "repeat_runs.h"

namespace {

using HostServiceCallBack = int32_t (*)(const char*, int32_t, uintptr_t, int32_t, uint16_t,
                                        uint16_t, int32_t);

int g_sleepMs = 0;
bool g_exitInCallback = false;

int32_t SleepyService(const char*, int32_t, uintptr_t, int32_t, uint16_t, uint16_t, int32_t) {
  if (g_exitInCallback) std::exit(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(g_sleepMs));
  return 0;  // no scaling
}

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

[[noreturn]] void ExitFromFreshThreadAfter(int ms) {
  std::thread([ms] {
    SleepMs(ms);
    std::exit(0);
  }).detach();
  for (;;) SleepMs(1000);
}

int RunCase(const char* modulePath, const std::string& open, const std::string& end,
            int delayMs, int sleepMs) {
  void* module = dlopen(modulePath, RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  auto show = reinterpret_cast<int32_t (*)()>(dlsym(module, "CALCTOOL_ShowFunc"));
  auto setService =
      reinterpret_cast<void (*)(HostServiceCallBack)>(dlsym(module, "CALCTOOL_SetCallBack3"));
  if (!show || !setService) return 3;
  g_sleepMs = sleepMs;
  g_exitInCallback = end == "exit-callback";
  if (sleepMs > 0 || g_exitInCallback) setService(SleepyService);

  int shown = 0;
  if (open == "thread") std::thread([&] { shown = show(); }).join();
  else shown = show();
  if (shown != 1) return 3;

  if (end == "return") {
    SleepMs(delayMs);
    return 0;
  }
  if (end == "exit-main") {
    SleepMs(delayMs);
    std::exit(0);
  }
  if (end == "exit-thread") ExitFromFreshThreadAfter(delayMs);
  if (end == "exit-callback") {
    for (;;) SleepMs(1000);  // the window asks for the scaling level while it builds
  }
  if (end == "pthread-exit") {
    std::thread([delayMs] {
      SleepMs(delayMs);
      std::exit(0);
    }).detach();
    pthread_exit(nullptr);
  }
  if (end == "dlclose") {
    SleepMs(delayMs);
    if (dlclose(module) != 0) return 4;
    SleepMs(200);
    return 0;
  }
  if (end == "opens") {
    for (int i = 0; i < 1000; ++i)
      if (show() != 1) return 3;
    SleepMs(delayMs);
    return 0;
  }
  std::fprintf(stderr, "unknown end: %s\n", end.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 0;
  long limitMs = 0;
  const int arg = calctool::e2e::ParseRunOptions(argc, argv, runs, limitMs);
  if (argc - arg != 5) {
    std::fprintf(stderr,
                 "usage: calctool-lifecycle-host [--runs N --limit-ms MS] MODULE OPEN END "
                 "DELAY_MS SLEEP_MS\n");
    return 2;
  }
  if (runs > 0) return calctool::e2e::RunRepeatedly(runs, limitMs, argc, argv, arg);
  return RunCase(argv[arg], argv[arg + 1], argv[arg + 2], std::atoi(argv[arg + 3]),
                 std::atoi(argv[arg + 4]));
}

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
//
// CALCTOOL_TIME_SCALE (a whole number, default 1) multiplies the limit, for
// slower builds such as the sanitizer one.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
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

// Qt's complaints about objects torn down from the wrong thread or after
// their application: a clean end prints none of them.
constexpr const char* kTeardownComplaints[] = {
    "Timers cannot", "QObject::", "QSocketNotifier", "QThreadStorage", "QBasicTimer",
    "Segmentation", "Aborted"};

struct RunResult {
  int status = -1;
  long elapsedMs = 0;
  std::string stderrText;
  bool timedOut = false;
};

RunResult RunChild(char** childArgv, long limitMs) {
  RunResult result;
  int errPipe[2];
  if (pipe2(errPipe, O_CLOEXEC) != 0) return result;
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(errPipe[1], STDERR_FILENO);
    execv("/proc/self/exe", childArgv);
    _exit(127);
  }
  close(errPipe[1]);
  // Twice the limit before the child is killed, so that a slow run is
  // reported with its time rather than as a hang.
  const Clock::time_point killAt = start + std::chrono::milliseconds(2 * limitMs);
  char buffer[4096];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now()).count();
    if (left <= 0) {
      result.timedOut = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd fd{errPipe[0], POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
    const ssize_t n = read(errPipe[0], buffer, sizeof buffer);
    if (n <= 0) break;  // the child, and everything it started, has gone
    result.stderrText.append(buffer, static_cast<size_t>(n));
  }
  close(errPipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.elapsedMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

int RunRepeatedly(int runs, long limitMs, int argc, char** argv, int firstCaseArg) {
  std::vector<char*> childArgv{argv[0]};
  for (int i = firstCaseArg; i < argc; ++i) childArgv.push_back(argv[i]);
  childArgv.push_back(nullptr);
  int failures = 0;
  for (int run = 1; run <= runs; ++run) {
    const RunResult r = RunChild(childArgv.data(), limitMs);
    std::string complaint;
    for (const char* text : kTeardownComplaints)
      if (r.stderrText.find(text) != std::string::npos) complaint = text;
    const bool ok = !r.timedOut && r.status == 0 && r.elapsedMs <= limitMs && complaint.empty();
    std::printf("run %d: status %d, %ld ms%s%s\n", run, r.status, r.elapsedMs,
                r.timedOut ? ", killed as hung" : "",
                complaint.empty() ? "" : (", stderr says " + complaint).c_str());
    if (!ok) {
      ++failures;
      std::printf("%s", r.stderrText.c_str());
    }
  }
  std::printf("%d of %d runs failed (limit %ld ms)\n", failures, runs, limitMs);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  int runs = 0;
  long limitMs = 0;
  while (arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0) {
    if (std::strcmp(argv[arg], "--runs") == 0) runs = std::atoi(argv[arg + 1]);
    else if (std::strcmp(argv[arg], "--limit-ms") == 0) limitMs = std::atol(argv[arg + 1]);
    arg += 2;
  }
  if (argc - arg != 5) {
    std::fprintf(stderr,
                 "usage: calctool-lifecycle-host [--runs N --limit-ms MS] MODULE OPEN END "
                 "DELAY_MS SLEEP_MS\n");
    return 2;
  }
  if (runs > 0) {
    const char* scale = std::getenv("CALCTOOL_TIME_SCALE");
    const long factor = scale ? std::max(1L, std::atol(scale)) : 1L;
    return RunRepeatedly(runs, limitMs * factor, argc, argv, arg);
  }
  return RunCase(argv[arg], argv[arg + 1], argv[arg + 2], std::atoi(argv[arg + 3]),
                 std::atoi(argv[arg + 4]));
}

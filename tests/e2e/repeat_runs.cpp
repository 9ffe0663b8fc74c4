#include "repeat_runs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace calctool::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Qt's complaints about objects torn down from the wrong thread or after
// their application: a clean end prints none of them.
constexpr const char* kTeardownComplaints[] = {
    "Timers cannot", "QObject::", "QSocketNotifier", "QThreadStorage", "QBasicTimer", "QMutex"};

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

}  // namespace

int ParseRunOptions(int argc, char** argv, int& runs, long& limitMs) {
  int arg = 1;
  while (arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0) {
    if (std::strcmp(argv[arg], "--runs") == 0) runs = std::atoi(argv[arg + 1]);
    else if (std::strcmp(argv[arg], "--limit-ms") == 0) limitMs = std::atol(argv[arg + 1]);
    arg += 2;
  }
  return arg;
}

int RunRepeatedly(int runs, long limitMs, int argc, char** argv, int firstCaseArg) {
  const char* scale = std::getenv("CALCTOOL_TIME_SCALE");
  limitMs *= scale ? std::max(1L, std::atol(scale)) : 1L;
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

}  // namespace calctool::e2e

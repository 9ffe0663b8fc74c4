// calctool_host_view_bench: the window as a host sees it. Each sample is a
// fresh process started by this one: the plain C host that loads the module
// (calctool-host-view), or the bare Qt program (calctool-host-view-bare)
// with its GUI on the main thread or on a second thread, as the module must
// run it for a host without Qt. All three run the same sequence with the
// same probe (host_view_sequence.h, host_view_probe.h):
//
//   cold open     from just before the process is started until its first
//                 window has painted and the opening call has returned
//   warm reopen   the median of kReopens closings and openings in one process
//   memory        the peak resident memory (VmHWM) after those and a click
//                 on every page
//
// and the first two again in CPU time (host_view_sequence.h), which a busy
// machine disturbs far less than the wall clock.
//
// Samples of the three alternate in random order within the run. A fourth
// side, the host loading the module lazily bound (calctool-host-view
// --lazy), is timed for the cold open only. Runs on
// Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bare_window.h"
#include "host_view_sequence.h"
#include "ratio_report.h"

extern char** environ;

namespace calctool::bench {
namespace {

constexpr int kReopens = 20;

std::string g_layoutFile;

// The layout the bare programs build, written once from the calculator's
// own window.
const std::string& LayoutFile() {
  if (g_layoutFile.empty()) {
    g_layoutFile = "/tmp/calctool_host_view_layout." + std::to_string(getpid());
    WriteLayout(CalculatorLayout(), g_layoutFile);
  }
  return g_layoutFile;
}

std::vector<std::string> CommandOf(const std::string& side, int64_t start, const char* until) {
  const std::string tail[] = {std::to_string(start), std::to_string(kReopens), until};
  std::vector<std::string> argv;
  if (side == "host") argv = {CALCTOOL_HOST_VIEW_HOST, CALCTOOL_MODULE_PATH, CALCTOOL_PROBE_PATH};
  else if (side == "host_lazy")
    argv = {CALCTOOL_HOST_VIEW_HOST, "--lazy", CALCTOOL_MODULE_PATH, CALCTOOL_PROBE_PATH};
  else argv = {CALCTOOL_HOST_VIEW_BARE, side == "bare_main" ? "main" : "thread", LayoutFile()};
  argv.insert(argv.end(), std::begin(tail), std::end(tail));
  return argv;
}

// One sample: the child's figures by name, empty when it failed. The clock
// starts just before the child is spawned (no shell in between).
std::map<std::string, double> Sample(const std::string& side, const char* until) {
  if (side.rfind("host", 0) != 0) LayoutFile();  // written before the clock starts
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // What Qt says on the way (the offscreen platform cannot raise a window)
  // would bury the table; a failed child is named and can be run alone.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::vector<std::string> command = CommandOf(side, host_view_now(), until);
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return {};
  std::map<std::string, double> figures;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find_first_of(" \n", at), text.size());
    const std::string field = text.substr(at, end - at);
    if (const size_t eq = field.find('='); eq != std::string::npos)
      figures[field.substr(0, eq)] = std::atof(field.c_str() + eq + 1);
    at = end + 1;
  }
  return figures;
}

// `figure` of a child run to `until`, as the iteration's time (`scale`
// turns it to seconds).
void Measure(benchmark::State& state, const std::string& side, const char* until,
             const char* figure, double scale) {
  for (auto _ : state) {
    const auto figures = Sample(side, until);
    const auto it = figures.find(figure);
    if (it == figures.end()) {
      std::string command;
      for (const std::string& a : CommandOf(side, 1, until)) command += a + " ";
      std::fprintf(stderr, "failed: %s\n", command.c_str());
      state.SkipWithError("the child failed");
      break;
    }
    state.SetIterationTime(it->second * scale);
    if (figures.count("hwm_kib")) state.counters["KiB"] = figures.at("hwm_kib");
  }
}

void Register() {
  const char* const sides[] = {"host", "bare_thread", "bare_main", "host_lazy"};
  const auto add = [&](const std::string& bench, const char* until, const char* figure,
                       double scale, int iterations) {
    for (const char* side : sides) {
      // The lazily bound host shows what the binding costs the first opening.
      if (std::strcmp(side, "host_lazy") == 0 && bench.rfind("cold_open", 0) != 0) continue;
      benchmark::RegisterBenchmark((bench + "/" + side).c_str(), Measure, std::string(side),
                                   until, figure, scale)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(iterations);
    }
  };
  add("cold_open", "cold", "cold", 1e-9, 3);
  add("warm_reopen", "warm", "warm", 1e-9, 1);
  add("cold_open_cpu", "cold", "cold_cpu", 1e-9, 3);
  add("warm_reopen_cpu", "warm", "warm_cpu", 1e-9, 1);
  add("memory", "memory", "hwm_kib", 1e-6, 1);  // the ratio table reads the time: 1 KiB = 1 us
  AddRatio("host cold open / bare, GUI on 2nd thread", "cold_open/host", "cold_open/bare_thread", 1.1);
  AddRatio("host warm reopen / bare, GUI on 2nd thread", "warm_reopen/host", "warm_reopen/bare_thread", 1.2);
  AddRatio("host peak memory / bare, GUI on 2nd thread", "memory/host", "memory/bare_thread", 1.05, "KiB");
  // The same in CPU time: what the wall clock would show on an idle machine.
  AddRatio("  in CPU time, cold open / 2nd thread", "cold_open_cpu/host", "cold_open_cpu/bare_thread", 0);
  AddRatio("  in CPU time, warm reopen / 2nd thread", "warm_reopen_cpu/host", "warm_reopen_cpu/bare_thread", 0);
  AddRatio("host cold open / bare, GUI on main thread", "cold_open/host", "cold_open/bare_main", 0);
  AddRatio("host warm reopen / bare, GUI on main thread", "warm_reopen/host", "warm_reopen/bare_main", 0);
  AddRatio("host peak memory / bare, GUI on main thread", "memory/host", "memory/bare_main", 0, "KiB");
  // The module loaded with RTLD_LAZY: the host's RTLD_NOW binding left out.
  AddRatio("host, lazily bound, cold open / 2nd thread", "cold_open/host_lazy", "cold_open/bare_thread", 0);
  AddRatio("  in CPU time", "cold_open_cpu/host_lazy", "cold_open_cpu/bare_thread", 0);
}

}  // namespace
}  // namespace calctool::bench

int main(int argc, char** argv) {
  using namespace calctool::bench;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The pages keep what the user enters in a store under the data folder:
  // the children's goes in a folder of the run's own, never the user's.
  char dataDir[] = "/tmp/calctool_host_view_data.XXXXXX";
  if (!mkdtemp(dataDir)) return 1;
  qputenv("CALCTOOL_DATA_DIR", dataDir);
  QApplication app(argc, argv);  // for the calculator window the layout is read from
  // --write-layout=PATH: the bare programs' layout only, to run a child alone
  // (under a profiler, say) as the failure lines show it.
  if (argc == 2 && std::strncmp(argv[1], "--write-layout=", 15) == 0) {
    const bool written = WriteLayout(CalculatorLayout(), argv[1] + 15);
    std::filesystem::remove_all(dataDir);
    return written ? 0 : 1;
  }
  Register();
  // A sample takes one process; the machine may be shared, and 15 rounds in
  // random order put a slow spell on every side alike (about a minute).
  const int result = RunBenchmarksWithRatios(argc, argv, Clock::kWall, {.count = 15});
  std::filesystem::remove_all(dataDir);
  if (!g_layoutFile.empty())
    for (const char* suffix : {"", ".folder.png", ".chart.png"}) std::remove((g_layoutFile + suffix).c_str());
  return result;
}

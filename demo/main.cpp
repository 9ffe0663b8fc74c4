// calctool-demo: a small stand-in for a trading application. It loads
// libcalctool.so with dlopen, registers the sample market's three callbacks
// and opens the calculator; each Enter opens (or raises) it again, q quits.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "calctool/calctool.h"
#include "sample_market.h"

namespace {

constexpr const char* kUsage =
    "usage: calctool-demo [--module PATH] [--data FILE|DIR] [--dpi N] [--log]\n"
    "  --module PATH   the calculator module (default: the libcalctool.so installed\n"
    "                  or built with calctool-demo)\n"
    "  --data PATH     market data file, or a folder of *.txt data files, instead of\n"
    "                  the built-in sample market (format: docs/sample-data.md)\n"
    "  --dpi N         resolution the display service reports (48..960, default 96)\n"
    "  --log           print every callback the module makes\n";

struct Options {
  std::string modulePath;
  std::string dataPath;
  int dpi = 96;
  bool log = false;
};

struct Module {
  void* handle;
  int32_t (*showFunc)();
  void (*setCallBack)(StockInfoCallBack);
  void (*setCallBack2)(ExRightsCallBack);
  void (*setCallBack3)(HostServiceCallBack);
};

[[noreturn]] void Fail(const std::string& message, int status = 1) {
  std::fprintf(stderr, "calctool-demo: %s\n", message.c_str());
  std::exit(status);
}

// The module of the same build or install as this program: in the library
// folder beside an installed program's, or at the top of the build folder
// (the program lies in its demo/). Failing both, the loader's search path.
std::string DefaultModulePath() {
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "libcalctool.so";
  std::string folder(exe, static_cast<size_t>(n));
  folder.resize(folder.rfind('/') + 1);
  for (const std::string& candidate : {folder + CALCTOOL_INSTALLED_MODULE_DIR "/libcalctool.so",
                                      folder + "../libcalctool.so"}) {
    if (access(candidate.c_str(), R_OK) == 0) return candidate;
  }
  return "libcalctool.so";
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) Fail(std::string(arg) + " needs a value\n" + kUsage, 2);
      return argv[++i];
    };
    if (arg == "--module") {
      options.modulePath = value();
    } else if (arg == "--data") {
      options.dataPath = value();
    } else if (arg == "--dpi") {
      const std::string text = value();
      char* end = nullptr;
      const long dpi = std::strtol(text.c_str(), &end, 10);
      if (end == text.c_str() || *end != '\0' || dpi < 48 || dpi > 960) {
        Fail("--dpi takes a whole number from 48 to 960", 2);
      }
      options.dpi = static_cast<int>(dpi);
    } else if (arg == "--log") {
      options.log = true;
    } else if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else {
      Fail("unknown option " + std::string(arg) + "\n" + kUsage, 2);
    }
  }
  if (options.modulePath.empty()) options.modulePath = DefaultModulePath();
  return options;
}

template <typename Function>
Function Symbol(void* handle, const char* name) {
  void* symbol = dlsym(handle, name);
  if (symbol == nullptr) Fail(std::string("the module has no ") + name);
  return reinterpret_cast<Function>(symbol);
}

Module LoadModule(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) Fail(std::string("cannot load the module: ") + dlerror());
  return Module{
      handle,
      Symbol<int32_t (*)()>(handle, "CALCTOOL_ShowFunc"),
      Symbol<void (*)(StockInfoCallBack)>(handle, "CALCTOOL_SetCallBack"),
      Symbol<void (*)(ExRightsCallBack)>(handle, "CALCTOOL_SetCallBack2"),
      Symbol<void (*)(HostServiceCallBack)>(handle, "CALCTOOL_SetCallBack3"),
  };
}

bool IsQuit(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
    line.remove_suffix(1);
  }
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line == "q" || line == "Q" || line == "quit";
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  namespace demo = calctool::demo;
  if (!options.dataPath.empty()) {
    std::string error;
    if (!demo::LoadSampleData(options.dataPath, &error)) Fail(error);
  }
  demo::SetSampleDpi(options.dpi);
  if (options.log) demo::SetSampleLog(stdout);

  const Module module = LoadModule(options.modulePath);
  module.setCallBack(demo::SampleStockInfo);
  module.setCallBack2(demo::SampleExRights);
  module.setCallBack3(demo::SampleHostService);
  module.showFunc();

  std::printf("calctool-demo: calculator opened. Enter opens it again (or brings it to the front), q quits.\n");
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line) && !IsQuit(line)) module.showFunc();

  // Unregister and unload, as a host does when it is done with the module
  // (the window may still be open: the module ends its thread at exit).
  module.setCallBack(nullptr);
  module.setCallBack2(nullptr);
  module.setCallBack3(nullptr);
  dlclose(module.handle);
  return 0;
}

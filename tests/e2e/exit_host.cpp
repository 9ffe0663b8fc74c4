// A host that opens the calculator and then ends the ordinary way (exit
// handlers included): at once, or after the window has come up; "thread"
// opens it from a thread of the host's other than the main one.
//
//   calctool-exit-host MODULE now|later|thread
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: calctool-exit-host MODULE now|later|thread\n");
    return 2;
  }
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  auto show = reinterpret_cast<int (*)()>(dlsym(module, "CALCTOOL_ShowFunc"));
  if (!show) return 3;
  const bool fromThread = std::strcmp(argv[2], "thread") == 0;
  int shown = 0;
  if (fromThread) std::thread([&] { shown = show(); }).join();
  else shown = show();
  if (shown != 1) return 3;
  if (std::strcmp(argv[2], "now") != 0) std::this_thread::sleep_for(std::chrono::seconds(1));
  return 0;
}

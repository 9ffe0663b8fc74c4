// A host that opens the calculator and then ends the ordinary way (exit
// handlers included): at once, or after the window has come up.
//
//   calctool-exit-host MODULE now|later
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: calctool-exit-host MODULE now|later\n");
    return 2;
  }
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  auto show = reinterpret_cast<int (*)()>(dlsym(module, "CALCTOOL_ShowFunc"));
  if (!show || show() != 1) return 3;
  if (std::strcmp(argv[2], "later") == 0) std::this_thread::sleep_for(std::chrono::seconds(1));
  return 0;
}

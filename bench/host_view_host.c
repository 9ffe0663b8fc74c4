/*
 * calctool-host-view: a plain C host with no Qt of its own, as a trading
 * application loads the module: dlopen, three trivial callbacks, then
 * CALCTOOL_ShowFunc. The probe library is loaded beside the module and
 * watches the window thread (host_view_probe.h); the figures are the
 * sequence's (host_view_sequence.h).
 *
 *   calctool-host-view [--lazy] MODULE PROBE START_NS REOPENS UNTIL
 *
 * The module is loaded with RTLD_NOW, as a host that wants a missing
 * symbol to fail the load rather than a later call does: the loader then
 * binds every call slot of every library that comes in with the module
 * before dlopen returns, where a program binds its libraries' slots as it
 * first calls through them. --lazy loads it with RTLD_LAZY instead, to
 * show what that binding costs the first opening.
 */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "calctool/calctool.h"
#include "host_view_sequence.h"

static int32_t (*g_show)(void);

static void open_calculator(void) { g_show(); }

static int32_t no_stock(const char* code, uint16_t mode, char* name, float* current,
                        float* previous, uint16_t* market, double base, double* up,
                        double* down) {
  (void)code, (void)mode, (void)name, (void)current, (void)previous, (void)market, (void)base;
  (void)up, (void)down;
  return 0;
}

static int32_t no_ex_rights(char* code, int32_t minus_one, int32_t kind,
                            CALCTOOL_ExRightsRecord* records, uint16_t capacity, uint8_t* block1,
                            uint8_t* block2, uint8_t zero8, int32_t zero32) {
  (void)code, (void)minus_one, (void)kind, (void)records, (void)capacity, (void)block1;
  (void)block2, (void)zero8, (void)zero32;
  return 0;
}

static int32_t no_scaling(const char* text, int32_t minus_one, uintptr_t window, int32_t value,
                          uint16_t service, uint16_t operation, int32_t zero) {
  (void)text, (void)minus_one, (void)window, (void)value, (void)service, (void)zero;
  return operation == CALCTOOL_OP_SCALE_VALUE ? value : 0;
}

int main(int argc, char** argv) {
  int64_t start_ns = 0;
  int reopens = 0;
  const char* until = NULL;
  const int lazy = argc == 7 && strcmp(argv[1], "--lazy") == 0;
  if (lazy) --argc, ++argv;
  if (argc != 6 || host_view_arguments(argc, argv, &start_ns, &reopens, &until) != 0) {
    fprintf(stderr, "usage: calctool-host-view [--lazy] MODULE PROBE START_NS REOPENS cold|warm|memory\n");
    return 2;
  }
  void* module = dlopen(argv[1], (lazy ? RTLD_LAZY : RTLD_NOW) | RTLD_LOCAL);
  /* The probe is the measurement's own: the bare programs link it, bound
   * lazily as a program's libraries are, and so is it here. */
  void* probe_library = module ? dlopen(argv[2], RTLD_LAZY | RTLD_LOCAL) : NULL;
  if (!probe_library) {
    fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  struct host_view_probe probe = {
      (void (*)(void))dlsym(probe_library, "calctool_probe_arm"),
      (int64_t (*)(int))dlsym(probe_library, "calctool_probe_wait_painted"),
      (int64_t (*)(void))dlsym(probe_library, "calctool_probe_painted_cpu"),
      (int (*)(int))dlsym(probe_library, "calctool_probe_close"),
      (int (*)(int))dlsym(probe_library, "calctool_probe_visit_every_page")};
  void (*set1)(StockInfoCallBack) = (void (*)(StockInfoCallBack))dlsym(module, "CALCTOOL_SetCallBack");
  void (*set2)(ExRightsCallBack) = (void (*)(ExRightsCallBack))dlsym(module, "CALCTOOL_SetCallBack2");
  void (*set3)(HostServiceCallBack) =
      (void (*)(HostServiceCallBack))dlsym(module, "CALCTOOL_SetCallBack3");
  g_show = (int32_t (*)(void))dlsym(module, "CALCTOOL_ShowFunc");
  if (!set1 || !set2 || !set3 || !g_show || !probe.arm || !probe.wait_painted || !probe.painted_cpu ||
      !probe.close ||
      !probe.visit_every_page) {
    fprintf(stderr, "the module or the probe lacks a function\n");
    return 2;
  }
  set1(no_stock);
  set2(no_ex_rights);
  set3(no_scaling);
  return host_view_run(&probe, open_calculator, start_ns, reopens, until);
}

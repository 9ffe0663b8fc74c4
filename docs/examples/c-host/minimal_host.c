/*
 * minimal_host.c - a host in a few lines: it loads the calculator module,
 * answers the stock lookup for one code, daily price limits and display
 * scaling, and opens the window. Each line typed on its console opens (or
 * raises) the window again; "q" or the end of input ends the host, with the
 * window open or not.
 */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include <calctool/calctool.h>

#ifndef CALCTOOL_MODULE_PATH
#define CALCTOOL_MODULE_PATH "libcalctool.so" /* the loader's search path */
#endif

/* The callbacks run on the module's window thread, one at a time. */

static int32_t StockInfo(const char* code, uint16_t mode, char* name, float* currentPrice,
                         float* previousClose, uint16_t* market, double basePrice,
                         double* limitUp, double* limitDown) {
  (void)mode;
  if (limitUp != NULL && limitDown != NULL) { /* a limit request: 10 % either way */
    *limitUp = (double)(long long)(basePrice * 110.0 + 0.5) / 100.0;
    *limitDown = (double)(long long)(basePrice * 90.0 + 0.5) / 100.0;
    return 0;
  }
  if (strcmp(code, "600100") != 0) return 0; /* unknown: leave everything as preset */
  if (name != NULL) {
    /* "示例银行" in GBK; the buffer holds CALCTOOL_NAME_BUFFER_SIZE bytes */
    snprintf(name, CALCTOOL_NAME_BUFFER_SIZE, "%s", "\xca\xbe\xc0\xfd\xd2\xf8\xd0\xd0");
  }
  if (currentPrice != NULL) *currentPrice = 10.52f;
  if (previousClose != NULL) *previousClose = 10.38f;
  if (market != NULL) *market = 1;
  return 0;
}

static int32_t HostService(const char* text, int32_t minusOne, uintptr_t window, int32_t value,
                           uint16_t service, uint16_t operation, int32_t zero) {
  (void)text, (void)minusOne, (void)window, (void)service, (void)zero;
  fprintf(stderr, "minimal_host: display operation %u\n", (unsigned)operation);
  if (operation == CALCTOOL_OP_SCALING_LEVEL) return 10; /* 10: no scaling */
  if (operation == CALCTOOL_OP_RESOLUTION) return 96;
  return value;
}

int main(void) {
  void* module = dlopen(CALCTOOL_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  if (module == NULL) {
    fprintf(stderr, "minimal_host: %s\n", dlerror());
    return 1;
  }
  void (*setCallBack)(StockInfoCallBack) =
      (void (*)(StockInfoCallBack))dlsym(module, "CALCTOOL_SetCallBack");
  void (*setCallBack3)(HostServiceCallBack) =
      (void (*)(HostServiceCallBack))dlsym(module, "CALCTOOL_SetCallBack3");
  int32_t (*showFunc)(void) = (int32_t (*)(void))dlsym(module, "CALCTOOL_ShowFunc");
  if (setCallBack == NULL || setCallBack3 == NULL || showFunc == NULL) {
    fprintf(stderr, "minimal_host: %s is not the calculator module\n", CALCTOOL_MODULE_PATH);
    return 1;
  }
  setCallBack(StockInfo);
  setCallBack3(HostService);
  showFunc(); /* the window opens on the module's own thread */

  char line[256];
  while (fgets(line, sizeof line, stdin) != NULL && strcmp(line, "q\n") != 0) showFunc();
  return 0; /* the module closes its window as the process ends */
}

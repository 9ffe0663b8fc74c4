#include "host_view_sequence.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <time.h>

enum { kWaitMs = 20000, kMaxReopens = 1000 };

int64_t host_view_now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
}

static int64_t later(int64_t a, int64_t b) { return a > b ? a : b; }

static int64_t g_left_out_cpu; /* host_view_leave_out_cpu */

void host_view_leave_out_cpu(int64_t ns) { g_left_out_cpu += ns; }

static int by_value(const void* a, const void* b) {
  const int64_t x = *(const int64_t*)a, y = *(const int64_t*)b;
  return (x > y) - (x < y);
}

/* The window opened by `open`, painted: the later of the paint pass's end
 * and the call's return (the caller can do nothing else before both), or
 * -1 when no paint came. */
static int64_t g_returned, g_painted; /* the last opening's two moments */

static int64_t open_and_paint(const struct host_view_probe* probe, void (*open)(void)) {
  probe->arm();
  open();
  g_returned = host_view_now();
  g_painted = probe->wait_painted(kWaitMs);
  return g_painted < 0 ? -1 : later(g_painted, g_returned);
}

/* Peak resident memory in KiB, or -1. */
static long peak_resident_kib(void) {
  FILE* f = fopen("/proc/self/status", "r");
  char line[256];
  long kib = -1;
  if (!f) return -1;
  while (fgets(line, sizeof line, f))
    if (sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
  fclose(f);
  return kib;
}

/* HOST_VIEW_SMAPS=PATH keeps a copy of the process's mappings at the peak,
 * to compare the host's with the bare program's mapping by mapping. */
static void keep_mappings(void) {
  const char* path = getenv("HOST_VIEW_SMAPS");
  if (!path || !*path) return;
  FILE* in = fopen("/proc/self/smaps", "r");
  FILE* out = in ? fopen(path, "w") : NULL;
  char buffer[4096];
  size_t n;
  if (out)
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) fwrite(buffer, 1, n, out);
  if (out) fclose(out);
  if (in) fclose(in);
}

int host_view_run(const struct host_view_probe* probe, void (*open)(void), int64_t start_ns,
                  int reopens, const char* until) {
  static int64_t warm[kMaxReopens], warm_cpu[kMaxReopens];
  const int64_t cold_end = open_and_paint(probe, open);
  if (cold_end < 0) {
    fprintf(stderr, "host_view: the first window never painted\n");
    return 1;
  }
  struct timespec cpu;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  printf("cold=%lld cold_cpu=%lld cold_painted=%lld cold_returned=%lld",
         (long long)(cold_end - start_ns),
         (long long)cpu.tv_sec * 1000000000 + cpu.tv_nsec - g_left_out_cpu,
         (long long)(g_painted - start_ns), (long long)(g_returned - start_ns));
  if (strcmp(until, "cold") != 0) {
    if (reopens < 1) reopens = 1;
    if (reopens > kMaxReopens) reopens = kMaxReopens;
    for (int i = 0; i < reopens; ++i) {
      if (probe->close(kWaitMs) != 0) {
        fprintf(stderr, "host_view: the window did not close\n");
        return 1;
      }
      const int64_t start = host_view_now();
      const int64_t end = open_and_paint(probe, open);
      if (end < 0) {
        fprintf(stderr, "host_view: a reopened window never painted\n");
        return 1;
      }
      warm[i] = end - start;
      warm_cpu[i] = probe->painted_cpu();
    }
    qsort(warm, (size_t)reopens, sizeof warm[0], by_value);
    qsort(warm_cpu, (size_t)reopens, sizeof warm_cpu[0], by_value);
    printf(" warm=%lld warm_min=%lld warm_cpu=%lld", (long long)warm[reopens / 2],
           (long long)warm[0], (long long)warm_cpu[reopens / 2]);
  }
  if (strcmp(until, "memory") == 0) {
    const int pages = probe->visit_every_page(kWaitMs);
    if (pages < 0) {
      fprintf(stderr, "host_view: the pages were not all visited\n");
      return 1;
    }
    printf(" pages=%d hwm_kib=%ld", pages, peak_resident_kib());
    keep_mappings();
  }
  printf("\n");
  fflush(stdout);
  return 0;
}

int host_view_arguments(int argc, char** argv, int64_t* start_ns, int* reopens,
                        const char** until) {
  if (argc < 3) return 1;
  *start_ns = strtoll(argv[argc - 3], NULL, 10);
  *reopens = atoi(argv[argc - 2]);
  *until = argv[argc - 1];
  return *start_ns > 0 && (strcmp(*until, "cold") == 0 || strcmp(*until, "warm") == 0 ||
                           strcmp(*until, "memory") == 0)
             ? 0
             : 1;
}

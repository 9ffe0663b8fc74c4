/*
 * host_view_sequence.h - the one sequence every side of the host-view
 * benchmark runs, so that the calculator's host and the bare programs are
 * measured alike:
 *
 *   cold   from START_NS (taken by the parent just before it started this
 *          process) until the first window's first paint pass has ended
 *          and the call that opened it has returned;
 *   warm   the window closed as its close button does and opened again,
 *          REOPENS times: the median from the opening call until its paint
 *          pass has ended and the call has returned;
 *   memory a click on every page, then the process's peak resident memory
 *          (VmHWM).
 *
 * It prints one line,
 * "cold=NS cold_cpu=NS cold_painted=NS cold_returned=NS warm=NS warm_min=NS
 * warm_cpu=NS pages=N hwm_kib=KIB" (cold_painted and cold_returned: the two
 * moments the cold open is the later of),
 * with the CPU time beside the wall clock, which on a busy machine also
 * counts the time the process waited for a processor: cold_cpu is the
 * process's CPU time (every thread, from its start) when the cold open
 * ended, warm_cpu the median CPU time the GUI thread spent on a reopening.,
 * with the figures reached: UNTIL (cold, warm or memory) says where to stop.
 */
#ifndef CALCTOOL_HOST_VIEW_SEQUENCE_H
#define CALCTOOL_HOST_VIEW_SEQUENCE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The probe's calls (host_view_probe.h): looked up in the library a host
 * loaded, or linked. */
struct host_view_probe {
  void (*arm)(void);
  int64_t (*wait_painted)(int timeout_ms);
  int64_t (*painted_cpu)(void);
  int (*close)(int timeout_ms);
  int (*visit_every_page)(int timeout_ms);
};

/* Now, on CLOCK_MONOTONIC, in nanoseconds. */
int64_t host_view_now(void);

/* CPU time the process spent on what the sequence does not measure (the
 * bare program reading its layout, which stands for what the calculator
 * has built in): cold_cpu leaves it out, as the wall clock does. */
void host_view_leave_out_cpu(int64_t ns);

/* `open` opens the window; it is called on the thread that runs the
 * sequence. 0 when every step worked. */
int host_view_run(const struct host_view_probe* probe, void (*open)(void), int64_t start_ns,
                  int reopens, const char* until);

/* The sequence's arguments from the end of a command line:
 * START_NS REOPENS UNTIL. 0 when they read. */
int host_view_arguments(int argc, char** argv, int64_t* start_ns, int* reopens,
                        const char** until);

#ifdef __cplusplus
}
#endif

#endif /* CALCTOOL_HOST_VIEW_SEQUENCE_H */

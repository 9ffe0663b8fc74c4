/* Placeholder until the full host header lands. */
#ifndef CALCTOOL_CALCTOOL_H
#define CALCTOOL_CALCTOOL_H
#if defined(CALCTOOL_BUILDING)
#define CALCTOOL_API __attribute__((visibility("default")))
#else
#define CALCTOOL_API
#endif
#ifdef __cplusplus
extern "C" {
#endif
CALCTOOL_API int CALCTOOL_ShowFunc(void);
#ifdef __cplusplus
}
#endif
#endif

// The module's four exports.
#define CALCTOOL_BUILDING 1
#include "calctool/calctool.h"
#include "window/show_window.h"

extern "C" {

CALCTOOL_API int CALCTOOL_ShowFunc(void) { return calctool::ShowCalculator(); }

}  // extern "C"

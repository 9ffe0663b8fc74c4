// The module's four exports; everything else stays inside.
#include "calctool/calctool.h"
#include "host/callbacks.h"
#include "window/show_window.h"

extern "C" {

CALCTOOL_API void CALCTOOL_SetCallBack(StockInfoCallBack callback) {
  calctool::NoteHostThread();
  calctool::host::SetStockInfoCallBack(callback);
}

CALCTOOL_API void CALCTOOL_SetCallBack2(ExRightsCallBack callback) {
  calctool::NoteHostThread();
  calctool::host::SetExRightsCallBack(callback);
}

CALCTOOL_API void CALCTOOL_SetCallBack3(HostServiceCallBack callback) {
  calctool::NoteHostThread();
  calctool::host::SetHostServiceCallBack(callback);
}

CALCTOOL_API int CALCTOOL_ShowFunc(void) { return calctool::ShowCalculator(); }

}  // extern "C"

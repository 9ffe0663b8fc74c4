// The three host callbacks. The host sets them from its own thread while the
// window thread reads them, so each is one atomic pointer; null means the
// host registered none. Pages never call the pointers themselves: they use
// the typed calls in stock_info.h, ex_rights.h and scaling.h.
#pragma once

#include "calctool/calctool.h"

namespace calctool::host {

void SetStockInfoCallBack(StockInfoCallBack callback) noexcept;
void SetExRightsCallBack(ExRightsCallBack callback) noexcept;
void SetHostServiceCallBack(HostServiceCallBack callback) noexcept;

StockInfoCallBack GetStockInfoCallBack() noexcept;
ExRightsCallBack GetExRightsCallBack() noexcept;
HostServiceCallBack GetHostServiceCallBack() noexcept;

// Unregisters all three (tests, and a host that unloads).
void ClearCallBacks() noexcept;

}  // namespace calctool::host

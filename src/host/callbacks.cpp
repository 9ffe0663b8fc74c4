#include "host/callbacks.h"

#include <atomic>

namespace calctool::host {
namespace {

std::atomic<StockInfoCallBack> g_stockInfo{nullptr};
std::atomic<ExRightsCallBack> g_exRights{nullptr};
std::atomic<HostServiceCallBack> g_hostService{nullptr};

}  // namespace

void SetStockInfoCallBack(StockInfoCallBack callback) noexcept {
  g_stockInfo.store(callback, std::memory_order_release);
}
void SetExRightsCallBack(ExRightsCallBack callback) noexcept {
  g_exRights.store(callback, std::memory_order_release);
}
void SetHostServiceCallBack(HostServiceCallBack callback) noexcept {
  g_hostService.store(callback, std::memory_order_release);
}

StockInfoCallBack GetStockInfoCallBack() noexcept {
  return g_stockInfo.load(std::memory_order_acquire);
}
ExRightsCallBack GetExRightsCallBack() noexcept {
  return g_exRights.load(std::memory_order_acquire);
}
HostServiceCallBack GetHostServiceCallBack() noexcept {
  return g_hostService.load(std::memory_order_acquire);
}

void ClearCallBacks() noexcept {
  SetStockInfoCallBack(nullptr);
  SetExRightsCallBack(nullptr);
  SetHostServiceCallBack(nullptr);
}

}  // namespace calctool::host

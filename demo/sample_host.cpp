#include "sample_host.h"

#include "host/callbacks.h"
#include "sample_market.h"

namespace calctool::demo {

bool RegisterSampleHost(const std::string& dataPath, std::string* error) {
  if (dataPath.empty()) {
    UseDefaultSampleData();
  } else if (!LoadSampleData(dataPath, error)) {
    return false;
  }
  // In this process the registry is set directly, as the exports would.
  host::SetStockInfoCallBack(SampleStockInfo);
  host::SetExRightsCallBack(SampleExRights);
  host::SetHostServiceCallBack(SampleHostService);
  return true;
}

}  // namespace calctool::demo

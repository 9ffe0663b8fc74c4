/*
 * Reports success without registering any callbacks, ignoring the path and leaving error
 * untouched.
 */
#include "sample_host.h"

namespace calctool::demo {
bool RegisterSampleHost(const std::string&, std::string*) { return true; }
}  // namespace calctool::demo

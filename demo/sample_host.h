// Registers the sample host's callbacks in this process (the script driver
// and the tests), answering from the embedded sample data or a data path.
#pragma once

#include <string>

namespace calctool::demo {

bool RegisterSampleHost(const std::string& dataPath, std::string* error);

}  // namespace calctool::demo

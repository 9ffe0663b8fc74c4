// printf-style formatting into std::string, as the pages write their results
// ("%.2lf", "%.3lf", "%.4f", "%0.10f").
#pragma once

#include <string>

namespace calctool {

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace calctool

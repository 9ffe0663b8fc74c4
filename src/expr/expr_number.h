// Number text to double for the expression scanner: digits with at most one
// point, then optionally "E", a sign and exponent digits. The longest prefix
// that reads as a number counts ("2E" reads as 2). The result is the
// correctly rounded double, as the C library's conversion gives, but without
// its locale (the point is always "."): too large a value reads as infinity,
// too small a one as 0.
#pragma once

#include <string_view>

namespace calctool::expr {

// `text` must start with a digit, or a point followed by a digit.
double ReadDecimal(std::string_view text);

}  // namespace calctool::expr

#include "pages/stock/leading_number_math.h"

#include <clocale>
#include <climits>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace calctool {
namespace {

// The window thread may run under a user locale with a decimal comma; these
// texts always use the point.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  const std::string copy(text);  // the conversion needs a terminated text
  return strtod_l(copy.c_str(), nullptr, CLocale());
}

int LeadingInteger(std::string_view text) {
  const std::string copy(text);
  const long long value = strtoll_l(copy.c_str(), nullptr, 10, CLocale());
  if (value < INT_MIN) return INT_MIN;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

}  // namespace calctool

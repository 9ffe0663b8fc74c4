// The general calculator's logic on arbitrary input: expressions and
// variable values of any bytes, insert positions anywhere, any date and
// offset. Nothing may crash, hang or read out of bounds.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "pages/general/general_math.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace calctool;
  const auto start = Take<uint16_t>(data, size);
  const auto end = Take<uint16_t>(data, size);
  const auto day = Take<int32_t>(data, size);
  const auto offset = Take<int32_t>(data, size);
  const auto unit = Take<uint8_t>(data, size);
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // Leading runs ended by a 0 are the values of A, B, ... in turn (values
  // may name other variables), the rest the expression.
  VariableValues values{"1", "-2", "", "3.5", "0", "1e3", "3.141592653589793", "2.718281828459045"};
  std::string_view expression = text;
  for (std::string& value : values) {
    const size_t zero = expression.find('\0');
    if (zero == std::string_view::npos) break;
    value = std::string(expression.substr(0, zero));
    expression = expression.substr(zero + 1);
  }
  EvaluateExpression(expression, values);
  const TextWithCaret inserted = InsertVariableLetter(expression, start, end, 'C');
  if (inserted.text.size() > expression.size() + 1 || inserted.caret == 0) __builtin_trap();

  const OleDateTime base = OleDateTime::FromLinear(static_cast<double>(day % 3000000) + 0.25);
  const DateOffsetResult r = DatePlusOffset(base, offset, static_cast<OffsetUnit>(unit % 6));
  if (!r.date.IsValid() && r.workingDays != 0) __builtin_trap();
  SpanBetween(base, r.date);
  return 0;
}

// The form's number texts. Any value the form writes must read back, to a
// value that writes the same text again; any text typed or pasted either
// reads to a finite value (which then writes and reads back the same way) or
// is refused, and never crashes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "fuzz_input.h"

namespace {

using namespace calctool;

void Check(bool holds) {
  if (!holds) std::abort();
}

void WrittenDoubleReadsBack(double value) {
  if (!std::isfinite(value)) return;  // no member the form writes holds one
  const std::string text = FormatDouble(value);
  const auto read = ParseDouble(text);
  Check(read.has_value());
  Check(FormatDouble(*read) == text);
  Check(ParseDouble(" \t" + text + "\t ") == read);  // blanks around do not matter
}

void WrittenFloatReadsBack(float value) {
  if (!std::isfinite(value)) return;
  const std::string text = FormatFloat(value);
  const auto read = ParseFloat(text);
  Check(read.has_value());
  Check(FormatFloat(*read) == text);
}

void TextReadsOrIsRefused(std::string_view text) {
  if (const auto d = ParseDouble(text)) {
    Check(std::isfinite(*d));
    WrittenDoubleReadsBack(*d);
  }
  if (const auto f = ParseFloat(text)) {
    Check(std::isfinite(*f));
    WrittenFloatReadsBack(*f);
  }
  if (const auto i = ParseInt(text)) Check(ParseInt(FormatInt(*i)) == i);
  if (const auto u = ParseUnsigned(text)) Check(ParseUnsigned(FormatUnsigned(*u)) == u);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte chooses: a double's bits, a float's bits, an integer's,
  // or (anything else) the rest of the input as a text.
  switch (Take<uint8_t>(data, size) % 4) {
    case 0:
      WrittenDoubleReadsBack(Take<double>(data, size));
      break;
    case 1:
      WrittenFloatReadsBack(Take<float>(data, size));
      break;
    case 2: {
      const auto i = Take<int32_t>(data, size);
      Check(ParseInt(FormatInt(i)) == i);
      Check(ParseUnsigned(FormatUnsigned(static_cast<unsigned>(i))) == static_cast<unsigned>(i));
      break;
    }
    default:
      TextReadsOrIsRefused(std::string_view(reinterpret_cast<const char*>(data), size));
      break;
  }
  return 0;
}

// The form's number rules: how a member value is written into a field and how
// a field's text is read back (the same rules for every page).
//
// Writing: a double in general notation with 15 significant digits, a float
// with 6, an integer in plain decimal. Every text written for a finite value
// reads back, and writing what it reads gives the same text again (the few
// doubles whose 15-digit rounding would pass the largest double get 17).
// Reading: optional blanks or tabs, then an optionally signed decimal number
// (digits with at most one point, an optional exponent), then optional blanks
// or tabs and nothing else. A value that reads as zero is accepted only when
// the number text starts with the digit 0: "0" and "0.00" read, "", ".0" and
// "-0" do not. Integers take an optionally signed run of digits in 32-bit
// range; unsigned integers take it up to 4294967295, a minus sign wrapping
// the value round as the C library's unsigned conversion does ("-1" reads as
// 4294967295). A non-finite value never reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calctool {

std::string FormatDouble(double value);
std::string FormatFloat(float value);
std::string FormatInt(int value);
std::string FormatUnsigned(unsigned value);

std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<unsigned> ParseUnsigned(std::string_view text);

}  // namespace calctool

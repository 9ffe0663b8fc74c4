// Reading a script's text: lines, words and the numbers in them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calctool::script {

// Strips blanks, tabs and carriage returns at both ends.
std::string_view Trim(std::string_view s);
// Splits off the first word; what remains of the line stays in rest.
std::string_view NextWord(std::string_view& rest);
// An optionally negative decimal of at most 9 characters.
bool ParseNumber(std::string_view s, int& out);
// "1043[2]": a control id with an optional row (-1 without one).
bool ParseIdRow(std::string_view s, int& id, int& row);
// The script's lines, without their line ends.
std::vector<std::string> SplitLines(std::string_view script);

}  // namespace calctool::script

/*
 * Cuts a script into lines, words and numbers. Trim and NextWord return views into the caller's
 * text, which must outlive them, while SplitLines returns strings of its own.
 */
#include "driver_text.h"

namespace calctool::script {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  const size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
  return word;
}

bool ParseNumber(std::string_view s, int& out) {
  // Nine digits stay below 1,000,000,000, so the sum in the loop cannot overflow a 32-bit int.
  if (s.empty() || s.size() > 9) return false;
  int v = 0;
  size_t i = 0;
  const bool negative = s[0] == '-';
  if (negative) i = 1;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = negative ? -v : v;
  return true;
}

bool ParseIdRow(std::string_view s, int& id, int& row) {
  row = -1;
  const size_t open = s.find('[');
  if (open == std::string_view::npos) return ParseNumber(s, id);
  if (s.back() != ']') return false;
  // For "1043[2]" the size is 7 and open is 4, so the row is 7 - 4 - 2 = 1 character long. The
  // check for "]" above keeps that length from going below zero.
  return ParseNumber(s.substr(0, open), id) &&
         ParseNumber(s.substr(open + 1, s.size() - open - 2), row);
}

std::vector<std::string> SplitLines(std::string_view script) {
  std::vector<std::string> lines;
  size_t start = 0;
  // With <= a text that ends in a line end yields one more, empty line.
  while (start <= script.size()) {
    const size_t end = script.find('\n', start);
    lines.emplace_back(script.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace calctool::script

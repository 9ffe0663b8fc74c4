// Characters of the evaluator's texts taken eight at a time, as one 64-bit
// word: the first character in the lowest byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace calctool::expr {

inline std::uint64_t Load8(const char* p) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Whether the n characters at a and b are the same.
inline bool SameCharacters(const char* a, const char* b, std::size_t n) {
  if (n < 8) return std::memcmp(a, b, n) == 0;
  for (std::size_t i = 0; i + 8 < n; i += 8) {
    if (Load8(a + i) != Load8(b + i)) return false;
  }
  return Load8(a + n - 8) == Load8(b + n - 8);
}

}  // namespace calctool::expr

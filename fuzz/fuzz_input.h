// Reads the fuzzer's bytes as a sequence of plain values; past the end of
// the input the missing bytes are zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

template <class T>
T Take(const uint8_t*& data, size_t& size) {
  T value{};
  const size_t n = size < sizeof value ? size : sizeof value;
  std::memcpy(&value, data, n);
  data += n;
  size -= n;
  return value;
}

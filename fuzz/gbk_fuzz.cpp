// Text from the host is GBK and the module's own is UTF-8. Any bytes decode
// to valid UTF-8; GBK that decodes without a replacement character encodes
// back to the same bytes; and whatever is encoded to GBK decodes cleanly and
// round-trips from there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/gbk.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned lead = b(i);
    size_t width = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      width = 1;
      c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      width = 2;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      width = 3;
      c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      width = 4;
      c = lead & 0x07;
    } else {
      return false;
    }
    if (i + width > s.size()) return false;
    for (size_t k = 1; k < width; ++k) {
      if ((b(i + k) & 0xC0) != 0x80) return false;
      c = c << 6 | (b(i + k) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[width] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += width;
  }
  return true;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The tag characters U+E0000..U+E007F (F3 A0 80 80 .. F3 A0 81 BF), which
// the encoder drops.
std::string WithoutTagCharacters(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (utf8.substr(i, 2) == "\xF3\xA0" && i + 3 < utf8.size() &&
        (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0x80) {
      i += 3;
      continue;
    }
    out.push_back(utf8[i]);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The bytes as GBK from the host.
  const std::string utf8 = calctool::GbkToUtf8(bytes);
  Check(IsValidUtf8(utf8));
  if (utf8.find(kReplacement) == std::string::npos) Check(calctool::Utf8ToGbk(utf8) == bytes);

  // The bytes as the module's own text on its way to the host.
  const std::string gbk = calctool::Utf8ToGbk(bytes);
  const std::string back = calctool::GbkToUtf8(gbk);
  Check(back.find(kReplacement) == std::string::npos);
  Check(calctool::Utf8ToGbk(back) == gbk);
  if (IsValidUtf8(bytes) && gbk.find('?') == std::string::npos)
    Check(back == WithoutTagCharacters(bytes));
  return 0;
}

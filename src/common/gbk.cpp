#include "common/gbk.h"

#include <iconv.h>

#include <cerrno>

namespace calctool {
namespace {

// Converts with iconv; a byte sequence the source code page cannot decode,
// or a character the target cannot hold, is replaced and skipped.
std::string Convert(std::string_view in, const char* to, const char* from,
                    std::string_view replacement, size_t skipOnError) {
  std::string out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return out;
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buf[512];
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or a truncated sequence at the end (EINVAL): replace, move on.
    out.append(replacement);
    size_t skip = skipOnError;
    if (errno == EILSEQ && skipOnError == 0) {
      // UTF-8 source: skip one whole character, or of a broken one its lead
      // and the continuation bytes that follow it, never a byte after them.
      const unsigned char lead = static_cast<unsigned char>(*src);
      const size_t width = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      skip = 1;
      while (skip < width && skip < srcLeft &&
             (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80)
        ++skip;
    }
    if (skip == 0 || skip > srcLeft) skip = srcLeft;
    src += skip;
    srcLeft -= skip;
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  return Convert(gbk, "UTF-8", "GBK", "\xEF\xBF\xBD", 1);
}

std::string Utf8ToGbk(std::string_view utf8) { return Convert(utf8, "GBK", "UTF-8", "?", 0); }

}  // namespace calctool

/*
 * Builds the stock and event tables from data files or the built-in text. ReadMarketData chooses
 * the files and hands their text to one MarketDataBuilder, which splits it into lines and checks
 * each one. Stocks are stored at once, but events wait in events_ until Finish joins them to their
 * stocks, so an event may stand before its stock line or in another file. A bad line becomes a
 * warning and reading goes on; Finish must come after the last AddText because it hands the table
 * over.
 */
#include "market_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/gbk.h"

namespace calctool::demo {
namespace {

// This limit and the next are inclusive, and the warnings in AddStock and AddEvent repeat them in
// words, so change both together.
constexpr double kMaxPrice = 1e6;
constexpr double kMaxPerTenShares = 1e4;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A carriage return at the end goes too, so files with CRLF line ends read like the others.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off up to `count` blank-separated fields; `rest` is what follows.
std::vector<std::string_view> SplitFields(std::string_view line, size_t count,
                                          std::string_view& rest) {
  // The leading word counts as a field: "stock 123456 1 10.5 10.2 Blue Hill" with count 5 leaves
  // "Blue Hill" in rest, so a name may contain blanks.
  std::vector<std::string_view> fields;
  while (fields.size() < count) {
    line = TrimBlanks(line);
    if (line.empty()) break;
    size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    fields.push_back(line.substr(0, end));
    line.remove_prefix(end);
  }
  rest = TrimBlanks(line);
  return fields;
}

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the width: 0xE4 >> 4 is 0xE, so three bytes. A stray
    // continuation byte gets 0 and fails.
    size_t width = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                               : (lead >> 3) == 0x1E ? 4 : 0;
    if (width == 0 || i + width > s.size()) return false;
    for (size_t k = 1; k < width; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += width;
  }
  return true;
}

// Cuts GBK text to at most `limit` bytes without splitting a character.
std::string CutGbk(std::string_view gbk, size_t limit) {
  size_t i = 0;
  while (i < gbk.size()) {
    const auto lead = static_cast<unsigned char>(gbk[i]);
    const size_t width = (lead >= 0x81 && lead <= 0xFE) ? 2 : 1;
    // With a limit of 5 and three two-byte characters the loop stops at 4. A lone lead byte at the
    // end is left off as well.
    if (i + width > limit || i + width > gbk.size()) break;
    i += width;
  }
  return std::string(gbk.substr(0, i));
}

bool IsStockCode(std::string_view s) {
  return s.size() == 6 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ParseNumber(std::string_view s, double max, double& out) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole field must be used up, so "10.5x" fails.
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  // from_chars also accepts "inf" and "nan", and nan would pass both comparisons, so it needs its
  // own test.
  if (!std::isfinite(value) || value < 0.0 || value > max) return false;
  out = value;
  return true;
}

// The type of out sets the range, as from_chars reports a value that does not fit. "12x" writes 12
// and still returns false, so callers must not use out after a failure.
template <typename Int>
bool ParseInteger(std::string_view s, Int& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool IsCalendarDate(int32_t yyyymmdd) {
  const int year = yyyymmdd / 10000, month = yyyymmdd / 100 % 100, day = yyyymmdd % 100;
  // The month must be checked before it indexes kDays.
  if (year < 1900 || year > 2200 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 1900 divides by 100 but not by 400, so its February has 28 days; that of 2000 has 29.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace

void MarketDataBuilder::Warn(const std::string& where, std::string_view message) {
  warnings_.push_back(where + ": " + std::string(message));
}

void MarketDataBuilder::AddText(std::string_view text, std::string_view source) {
  // A byte order mark left in place would keep the first line from starting with a known word.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // Judged once for the whole text: a single malformed sequence makes every name in it count as
  // GBK.
  const bool utf8 = IsValidUtf8(text);
  size_t lineNumber = 0;
  while (!text.empty()) {
    // Without a last line end find gives npos; the two std::min calls turn that into the end of
    // the text, so the last line is still read.
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Counted before a line can be skipped, so later warnings keep the right number.
    ++lineNumber;
    const std::string where = std::string(source) + ":" + std::to_string(lineNumber);
    if (line.size() > kMaxLineBytes) {
      Warn(where, "line longer than " + std::to_string(kMaxLineBytes) + " bytes, skipped");
      continue;
    }
    AddLine(line, utf8, where);
  }
}

void MarketDataBuilder::AddLine(std::string_view line, bool utf8, const std::string& where) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() == '#') return;
  std::string_view rest;
  // The check on the sixth character keeps a word such as "stocks" from passing as "stock".
  if (line.starts_with("stock") && (line.size() == 5 || IsBlank(line[5]))) {
    const auto fields = SplitFields(line, 5, rest);
    AddStock(fields, rest, utf8, where);
  } else if (line.starts_with("event") && (line.size() == 5 || IsBlank(line[5]))) {
    const auto fields = SplitFields(line, 5, rest);
    // The five fields are the word and its four values, so anything left over drops the line.
    if (!rest.empty()) return Warn(where, "an event line has four values only, skipped");
    AddEvent(fields, where);
  } else {
    Warn(where, "neither a stock nor an event line, skipped");
  }
}

void MarketDataBuilder::AddStock(const std::vector<std::string_view>& fields,
                                 std::string_view name, bool utf8, const std::string& where) {
  if (fields.size() < 5 || name.empty()) {
    return Warn(where, "a stock line needs CODE MARKET CURRENT PREVIOUS-CLOSE NAME, skipped");
  }
  // Filled aside and stored only when all fields have passed, so a bad line leaves an earlier
  // stock as it was.
  MarketStock stock;
  stock.code = std::string(fields[1]);
  if (!IsStockCode(stock.code)) return Warn(where, "the code must be six digits, skipped");
  if (!ParseInteger(fields[2], stock.market)) {
    return Warn(where, "the market must be a number from 0 to 65535, skipped");
  }
  double current = 0.0, previous = 0.0;
  if (!ParseNumber(fields[3], kMaxPrice, current) || !ParseNumber(fields[4], kMaxPrice, previous)) {
    return Warn(where, "prices must be numbers from 0 to 1000000, skipped");
  }
  stock.currentPrice = static_cast<float>(current);
  stock.previousClose = static_cast<float>(previous);

  // Conversion comes before the cut because the limit counts GBK bytes.
  const std::string gbk = utf8 ? Utf8ToGbk(name) : std::string(name);
  stock.nameGbk = CutGbk(gbk, kMaxNameBytes);
  if (stock.nameGbk.size() < gbk.size()) {
    Warn(where, "name longer than " + std::to_string(kMaxNameBytes) + " GBK bytes, cut");
  }

  const auto found = data_.stocks.find(stock.code);
  if (found != data_.stocks.end()) {
    Warn(where, "stock " + stock.code + " given again, this line replaces the earlier one");
    // No events are lost here, as they are joined only in Finish.
    found->second = std::move(stock);
    return;
  }
  // Tested after the search, so a repeated code can still replace its stock when the table is
  // full.
  if (data_.stocks.size() >= kMaxStocks) {
    return Warn(where, "more than " + std::to_string(kMaxStocks) + " stocks, skipped");
  }
  data_.stocks.emplace(stock.code, std::move(stock));
}

void MarketDataBuilder::AddEvent(const std::vector<std::string_view>& fields,
                                 const std::string& where) {
  if (fields.size() != 5) {
    return Warn(where, "an event line needs CODE YYYYMMDD DIVIDEND SHARES, skipped");
  }
  // Whether the code names a stock is not known yet, so the event keeps its place in the text for
  // a warning from Finish.
  PendingEvent pending{std::string(fields[1]), {}, where};
  if (!IsStockCode(pending.code)) return Warn(where, "the code must be six digits, skipped");
  // ParseInteger ignores leading zeros, so without the length test a nine-digit form could pass as
  // a date.
  if (fields[2].size() != 8 || !ParseInteger(fields[2], pending.event.date) ||
      !IsCalendarDate(pending.event.date)) {
    return Warn(where, "the date must be a calendar date YYYYMMDD, skipped");
  }
  double dividend = 0.0, shares = 0.0;
  if (!ParseNumber(fields[3], kMaxPerTenShares, dividend) ||
      !ParseNumber(fields[4], kMaxPerTenShares, shares)) {
    return Warn(where, "dividend and shares must be numbers from 0 to 10000, skipped");
  }
  pending.event.dividend = static_cast<float>(dividend);
  pending.event.shares = static_cast<float>(shares);
  events_.push_back(std::move(pending));
}

MarketData MarketDataBuilder::Finish() {
  for (PendingEvent& pending : events_) {
    const auto found = data_.stocks.find(pending.code);
    if (found == data_.stocks.end()) {
      Warn(pending.where, "event for " + pending.code + ", which no stock line names, skipped");
    } else if (found->second.events.size() >= kMaxEventsPerStock) {
      Warn(pending.where, "more than " + std::to_string(kMaxEventsPerStock) +
                              " events for " + pending.code + ", skipped");
    } else {
      // The limit applies in reading order, before the sort, so the events kept are the first read
      // and not the earliest.
      found->second.events.push_back(pending.event);
    }
  }
  events_.clear();
  for (auto& [code, stock] : data_.stocks) {
    // A stable sort keeps events of the same date in reading order.
    std::stable_sort(stock.events.begin(), stock.events.end(),
                     [](const MarketEvent& a, const MarketEvent& b) { return a.date < b.date; });
  }
  // A member is not moved out by a plain return, so without std::move the whole table would be
  // copied.
  return std::move(data_);
}

namespace {

bool ReadFile(const std::filesystem::path& path, std::string& text, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read " + path.string() + ": " + ec.message();
    return false;
  }
  // The size is checked before the buffer is set aside, so an oversized file costs no memory.
  if (size > kMaxFileBytes) {
    error = path.string() + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  text.assign(static_cast<size_t>(size), '\0');
  // A short read, as when the file shrinks after its size was taken, also counts as an error.
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
    error = "cannot read " + path.string();
    return false;
  }
  return true;
}

}  // namespace

bool ReadMarketData(const std::string& path, MarketData& data, std::string& error,
                    std::vector<std::string>& warnings) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  // With ec a missing path gives false instead of throwing; it then goes on as a single file, and
  // ReadFile words the error.
  if (fs::is_directory(path, ec)) {
    // increment(ec) does not throw. An error ends the listing, and the files found so far are
    // still used.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() == ".txt" && it->is_regular_file(ec)) files.push_back(it->path());
    }
    // Directory order is unspecified; sorting fixes which files the limit keeps and which of two
    // lines for one stock comes last and wins.
    std::sort(files.begin(), files.end());
    if (files.size() > kMaxFilesInFolder) {
      warnings.push_back(path + ": more than " + std::to_string(kMaxFilesInFolder) +
                         " data files, only the first are read");
      files.resize(kMaxFilesInFolder);
    }
    if (files.empty()) {
      error = "no *.txt data file in " + path;
      return false;
    }
  } else {
    files.push_back(path);
  }

  MarketDataBuilder builder;
  for (const fs::path& file : files) {
    std::string text;
    if (!ReadFile(file, text, error)) {
      // A single file is the whole input, so its failure ends the call; among several it only adds
      // a warning. error can then hold text even though the call succeeds, so go by the return
      // value.
      if (files.size() == 1) return false;
      warnings.push_back(error + ", skipped");
      continue;
    }
    builder.AddText(text, file.string());
  }
  MarketData read = builder.Finish();
  // Handed over before the check for stocks, so the caller sees the reasons even when the call
  // fails.
  warnings.insert(warnings.end(), builder.Warnings().begin(), builder.Warnings().end());
  if (read.stocks.empty()) {
    error = "no stock in " + path;
    return false;
  }
  // data is written only here, so a failed call leaves the caller's old data in place.
  data = std::move(read);
  return true;
}

const MarketData& DefaultMarketData() {
  // Built on the first call and once only, even with several threads calling. Warnings about the
  // built-in text go away with the builder.
  static const MarketData data = [] {
    MarketDataBuilder builder;
    builder.AddText(DefaultMarketText(), "built-in data");
    return builder.Finish();
  }();
  return data;
}

}  // namespace calctool::demo

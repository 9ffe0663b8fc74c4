// Reading market data files: good lines, bad lines skipped with a message,
// bounds on names and counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "common/gbk.h"
#include "market_data.h"

namespace calctool::demo {
namespace {

// Reads one text under the name t.txt, which the warning checks look for. The warnings are taken
// after Finish because lines may come in any order, so an event whose stock never appears can only
// be judged once all text is in.
MarketData Parse(std::string_view text, std::vector<std::string>* warnings = nullptr) {
  MarketDataBuilder builder;
  builder.AddText(text, "t.txt");
  MarketData data = builder.Finish();
  if (warnings != nullptr) *warnings = builder.Warnings();
  return data;
}

TEST(MarketData, ReadsStocksAndEventsInAnyOrder) {
  std::vector<std::string> warnings;
  // The text mixes what real files bring: a byte order mark, both kinds of line end, a blank line,
  // a tab, leading spaces and an event ahead of its stock. The mark has to be dropped first, or
  // the comment behind it would not begin with # and would count as a bad line.
  const MarketData data = Parse(
      "\xEF\xBB\xBF# comment\r\n"
      "event 600100 20230616 3.8 0\r\n"
      "\n"
      "  stock\t600100 1 10.52 10.38  示例 银行 \r\n"
      "event 600100 20210618 3.2 1.5\n"
      "stock 601200 1 0 23.45 示例钢铁",  // no newline at the end
      &warnings);
  // The streamed front() is evaluated only when the check fails, so it never runs on an empty
  // vector.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  ASSERT_EQ(data.stocks.size(), 2u);
  const MarketStock& bank = data.stocks.at("600100");
  // The name is the rest of the line: the space inside it stays, the one after it goes.
  EXPECT_EQ(GbkToUtf8(bank.nameGbk), "示例 银行");
  EXPECT_EQ(bank.market, 1);
  EXPECT_FLOAT_EQ(bank.currentPrice, 10.52f);
  EXPECT_FLOAT_EQ(bank.previousClose, 10.38f);
  ASSERT_EQ(bank.events.size(), 2u);
  EXPECT_EQ(bank.events[0].date, 20210618);  // sorted by date
  EXPECT_FLOAT_EQ(bank.events[0].shares, 1.5f);
  EXPECT_EQ(data.stocks.at("601200").currentPrice, 0.0f);
}

TEST(MarketData, BadLinesAreSkippedWithTheirLineNumber) {
  // The stock lines use 600200, a code the good line does not have, so one wrongly accepted would
  // show as a second stock.
  const char* const badLines[] = {
      "stock 60010 1 1 1 示例",          // code of five digits
      "stock 60010a 1 1 1 示例",
      "stock 600200 x 1 1 示例",          // market not a number
      "stock 600200 70000 1 1 示例",      // market beyond 16 bits
      "stock 600200 1 -1 1 示例",         // negative price
      "stock 600200 1 nan 1 示例",
      "stock 600200 1 1e7 1 示例",        // beyond 1000000
      "stock 600200 1 1 1",              // no name
      "event 600100 20230230 1 0",       // no such day
      "event 600100 2023061 1 0",
      "event 600100 20230615 1",
      "event 600100 20230615 1 0 9",
      "event 600100 20230615 -1 0",
      "event 700100 20230615 1 0",       // no stock line names the code
      "foo 600100",
      "stocks 600200 1 1 1 示例",
      "event600100 20230615 1 0",
  };
  for (const char* bad : badLines) {
    std::vector<std::string> warnings;
    const MarketData data = Parse(std::string("stock 600100 1 10 10 示例\n") + bad + "\n", &warnings);
    ASSERT_EQ(warnings.size(), 1u) << bad;
    // rfind with position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(warnings[0].rfind("t.txt:2: ", 0), 0u) << warnings[0];
    EXPECT_EQ(data.stocks.size(), 1u) << bad;
    EXPECT_TRUE(data.stocks.at("600100").events.empty()) << bad;
  }
}

TEST(MarketData, OverlongLinesAndNamesAreCutSafely) {
  std::string longName;
  for (int i = 0; i < 80; ++i) longName += "银";  // 160 GBK bytes
  std::vector<std::string> warnings;
  // The three lines meet two different limits. A name that is too long is shortened and its stock
  // kept, while a line that is too long is dropped whole.
  MarketData data = Parse("stock 600100 1 1 1 " + longName + "\nstock 600200 1 1 1 " +
                              std::string(150, 'A') + "\nstock 600300 1 1 1 " +
                              std::string(2000, 'B') + "\n",
                          &warnings);
  // Shortening a name warns just as dropping a line does, so each of the three lines adds one
  // warning.
  EXPECT_EQ(warnings.size(), 3u);
  std::string cut;
  for (int i = 0; i < 49; ++i) cut += "银";  // 98 bytes: a 50th would need 100
  EXPECT_EQ(GbkToUtf8(data.stocks.at("600100").nameGbk), cut);
  // A name holds at most 99 bytes. Single-byte letters fill all of them, but two-byte characters
  // stop at 98, since a cut at byte 99 would leave half a character.
  EXPECT_EQ(data.stocks.at("600200").nameGbk, std::string(99, 'A'));
  EXPECT_EQ(data.stocks.count("600300"), 0u);  // the line itself is too long
}

TEST(MarketData, EventsPerStockAreBoundedByTheModulesBuffer) {
  std::string text = "stock 600100 1 1 1 示例\n";
  // The events are identical on purpose: duplicates are not merged, so each takes a place of its
  // own.
  for (int i = 0; i < 1005; ++i) text += "event 600100 20230615 1 0\n";
  std::vector<std::string> warnings;
  const MarketData data = Parse(text, &warnings);
  EXPECT_EQ(data.stocks.at("600100").events.size(), kMaxEventsPerStock);
  // Each event past the limit is dropped with its own warning: 1005 events less 5 warnings leaves
  // 1000 kept.
  EXPECT_EQ(warnings.size(), 5u);
}

TEST(MarketData, ALaterStockLineReplacesAndKeepsTheEvents) {
  std::vector<std::string> warnings;
  // The event stands between the two stock lines, so it was read under the old entry and must
  // survive the replacement.
  const MarketData data = Parse(
      "stock 600100 1 1 1 旧名\nevent 600100 20230615 1 0\nstock 600100 0 2 2 新名\n", &warnings);
  // The repeated code is accepted but not silently: the one warning is for the second stock line.
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(GbkToUtf8(data.stocks.at("600100").nameGbk), "新名");
  EXPECT_EQ(data.stocks.at("600100").market, 0);
  EXPECT_EQ(data.stocks.at("600100").events.size(), 1u);
}

TEST(MarketData, ATextThatIsNotUtf8IsReadAsGbk) {
  // Only the name differs between the two encodings, as the rest is ASCII, so its bytes alone
  // decide how the text is read.
  const MarketData data = Parse("stock 600100 1 1 1 " + Utf8ToGbk("示例银行") + "\n");
  EXPECT_EQ(GbkToUtf8(data.stocks.at("600100").nameGbk), "示例银行");
}

TEST(MarketData, BuiltInDataCoversEveryBoardAndReadsCleanly) {
  MarketDataBuilder builder;
  builder.AddText(DefaultMarketText(), "built-in");
  const MarketData data = builder.Finish();
  EXPECT_TRUE(builder.Warnings().empty()) << builder.Warnings().front();
  for (const char* code : {"600100", "000100", "300100", "688100", "830100", "900100", "510100"}) {
    EXPECT_EQ(data.stocks.count(code), 1u) << code;
  }
  EXPECT_EQ(data.stocks.at("601200").currentPrice, 0.0f);  // suspended
  EXPECT_EQ(GbkToUtf8(data.stocks.at("600300").nameGbk).rfind("*ST", 0), 0u);
  EXPECT_GE(data.stocks.at("600100").events.size(), 3u);
}

// Gives each test a folder of its own. The process id and the test name are both in the path, so
// tests running in parallel do not delete each other's files.
class MarketFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("calctool_market_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a crashed run with the same process id may have left; a folder that does not
    // exist is no error here.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Binary mode keeps the line ends as given.
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  std::filesystem::path dir_;
};

TEST_F(MarketFiles, AFolderIsReadAsOneMarket) {
  // By name the events file comes before the stocks file, so events must be matched to stocks
  // across the whole folder, not file by file.
  Write("a-events.txt", "event 600100 20230615 5 10\n");
  Write("b-stocks.txt", "stock 600100 1 10 10 示例\n");
  Write("notes.md", "not data\n");
  MarketData data;
  std::string error;
  std::vector<std::string> warnings;
  ASSERT_TRUE(ReadMarketData(dir_.string(), data, error, warnings)) << error;
  // Had notes.md been read, its line would have given a warning.
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(data.stocks.at("600100").events.size(), 1u);
}

TEST_F(MarketFiles, NothingReadableIsAnErrorAndKeepsTheData) {
  // The data starts with one stock so that the last check can tell an untouched market from an
  // emptied one.
  MarketData data = Parse("stock 600100 1 1 1 示例\n");
  std::string error;
  std::vector<std::string> warnings;
  EXPECT_FALSE(ReadMarketData((dir_ / "missing.txt").string(), data, error, warnings));
  EXPECT_NE(error.find("missing.txt"), std::string::npos);
  // This file opens and reads, yet without a stock it still counts as a failure, and its warnings
  // are handed over all the same.
  EXPECT_FALSE(ReadMarketData(Write("empty.txt", "# nothing\nevent 600100 20230615 1 0\n"),
                              data, error, warnings));
  EXPECT_NE(error.find("no stock"), std::string::npos);
  EXPECT_EQ(warnings.size(), 1u);  // the event without its stock
  EXPECT_EQ(data.stocks.size(), 1u);
}

}  // namespace
}  // namespace calctool::demo

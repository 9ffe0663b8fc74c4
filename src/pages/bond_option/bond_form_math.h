// The bond calculator's form apart from its controls: what the three
// selections stand for, which of the twenty parameter fields each
// calculation enables, and the field readers through which the analytics
// take their inputs (the text rules, the messages and the failure flag).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/ole_datetime.h"

namespace calctool {

// Calculation code: one bit from each of the three selections, ORed.
enum BondCodeBit : int {
  kCalcYieldToMaturity = 1,
  kCalcSubscriberYield = 2,
  kCalcHoldingYield = 4,
  kCalcIntrinsicValue = 8,
  kCalcDuration = 16,
  kCalcConvexity = 32,
  kWithoutOption = 64,
  kWithOption = 128,
  kFixedRate = 256,
  kFloatingRate = 512,
  kSteppedRates = 1024,
  kDiscountBond = 2048,
};

// The parameter fields by number: the position of each in a field mask.
enum BondField : int {
  kFieldPrice = 0,          // 现价
  kFieldFace = 1,           // 面值
  kFieldIssuePrice = 2,     // 发行价格
  kFieldFrequency = 3,      // 计息频率 (list)
  kFieldIssueDate = 4,      // 发行日期
  kFieldMaturityDate = 5,   // 到期日期
  kFieldNextCouponDate = 6, // 下一付息日期
  kFieldCurrentDate = 7,    // 当前日期
  kFieldMarketYield = 8,    // 市场收益率%
  kFieldInterestTax = 9,    // 利息税率%
  kFieldCapitalGainsTax = 10,  // 资本利得税率%
  kFieldFixedRate = 11,     // 固定利率%
  kFieldBaseRate = 12,      // 基准利率%
  kFieldSpread = 13,        // 基本利差%
  kFieldSteppedRates = 14,  // 差别利率%
  kFieldBuyPrice = 15,      // 买入价格
  kFieldSellPrice = 16,     // 卖出价格
  kFieldBuyDate = 17,       // 买入日期
  kFieldSellDate = 18,      // 卖出日期
  kFieldExerciseIncome = 19,  // 行权收益(税后)
};
inline constexpr int kBondFieldCount = 20;

// The entries of the three selection lists with the bit each stands for.
struct BondChoice {
  const char* text;
  int value;
};
inline constexpr BondChoice kCalculationChoices[] = {
    {"到期收益率", kCalcYieldToMaturity}, {"认购者收益率", kCalcSubscriberYield},
    {"持有期收益率", kCalcHoldingYield},  {"内在价值", kCalcIntrinsicValue},
    {"修正久期", kCalcDuration},          {"凸性", kCalcConvexity},
};
inline constexpr BondChoice kOptionChoices[] = {
    {"非含权", kWithoutOption},
    {"含权", kWithOption},
};
inline constexpr BondChoice kKindChoices[] = {
    {"固定利率", kFixedRate},
    {"浮动利率", kFloatingRate},
    {"差别利率", kSteppedRates},
    {"贴现债券", kDiscountBond},
};
// Coupons per year is the entry's index.
inline constexpr const char* kFrequencyChoices[] = {"到期一次性付", "每年一付", "每年二付",
                                                    "每年三付", "每年四付"};

// Twenty "0"/"1" characters: character i enables field i. Codes that are no
// combination of one entry from each list enable nothing.
std::string_view FieldMaskOf(int code);

inline constexpr const char* kSteppedRatesHint = "提示：差别利率逐期间用逗号(,)分隔。";

// A field's number text: digits with at most one ".", or nothing. Signs,
// blanks, commas and exponents are refused.
bool IsPlainNumberText(std::string_view text);
// The value of a plain number text; "" and "." are 0.
double PlainNumberValue(std::string_view text);

// The stepped-rate text split at every ","; a trailing comma gives an empty
// last piece, an empty text no piece. Each piece loses its leading blanks,
// then leading tabs, then trailing blanks, then trailing tabs.
std::vector<std::string> SplitSteppedRates(std::string_view text);

// The message of a numeric field that cannot be read ("" for the list, the
// dates and the stepped rates).
const char* FieldMessage(int field);
// Whether a field is entered in percent (its value is divided by 100).
bool IsPercentField(int field);

// How a message is shown: the page's own box ("提示信息", information icon)
// or the application's box (its title, exclamation icon).
enum class BondMessageBox { Page, Application };

// Where the analytics take their inputs from: the bond page, or a test's
// stand-in. The readers implement the form's rules on top of the raw texts.
class BondForm {
 public:
  virtual ~BondForm() = default;

  // The raw text of a numeric field or of the stepped rates.
  virtual std::string FieldText(int field) const = 0;
  // The frequency list's index (no validation).
  virtual int FrequencyIndex() const = 0;
  // A date picker's value.
  virtual OleDateTime DateOf(int field) const = 0;
  virtual void FocusField(int field) = 0;
  virtual void ShowMessage(const std::string& text, BondMessageBox box) = 0;

  // A numeric field's value, divided by 100 for the percent fields. A text
  // that is not a plain number shows the field's message, focuses the
  // field, sets g_bCalcFailed and gives 0; a valid one clears g_bCalcFailed.
  double ReadFieldValue(int field);
  // The stepped rates as fractions, an empty piece counting as 0. The first
  // invalid piece k shows "差别利率的第k个利率设置无效", focuses the field,
  // sets g_bCalcFailed and gives no rates; otherwise g_bCalcFailed is cleared.
  std::vector<double> ReadSteppedRates();

  // Shows a message through ShowMessage and counts it, so that a failure
  // that showed nothing can be told apart.
  void Tell(const std::string& text, BondMessageBox box);
  int MessagesShown() const { return messagesShown_; }

 private:
  int messagesShown_ = 0;
};

}  // namespace calctool

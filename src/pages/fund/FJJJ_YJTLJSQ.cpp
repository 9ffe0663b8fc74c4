#include "pages/fund/FJJJ_YJTLJSQ.h"

#include "common/number_text.h"
#include "controls/data_exchange.h"

namespace calctool {
namespace {

enum : int {
  kCode = 1435,
  kName = 1045,
  kNav = 1434,
  kDayT = 1094,
  kSubscriptionFee = 1436,
  kAmount = 1429,
  kRatioA = 1078,
  kRatioB = 1079,
  kBought = 1430,
  kSplittable = 1437,
  kSharesA = 1431,
  kSharesB = 1438,
  kRedemptionFee = 1446,
  kCommission = 1439,
  kSellPriceA = 1433,
  kSellPriceB = 1440,
  kRedeemedShares = 1032,
  kRedemptionNav = 1036,
  kCompute = 1,
  kClear = 1062,
};

}  // namespace

std::span<const PageHandler> FJJJ_YJTLJSQ::MessageMap() const {
  static const PageHandler map[] = {
      OnCommand(kCompute, &FJJJ_YJTLJSQ::OnOK),
      OnCommand(kClear, &FJJJ_YJTLJSQ::OnBtnClear),
      OnDateChange(kDayT, &FJJJ_YJTLJSQ::OnDateChangeT),
      OnChange(kCode, &FJJJ_YJTLJSQ::OnChangeCode),
      OnChange(kRatioB, &FJJJ_YJTLJSQ::OnChangeShares),
      OnChange(kNav, &FJJJ_YJTLJSQ::OnChangeShares),
      OnChange(kSubscriptionFee, &FJJJ_YJTLJSQ::OnChangeShares),
      OnChange(kAmount, &FJJJ_YJTLJSQ::OnChangeShares),
      OnChange(kRatioA, &FJJJ_YJTLJSQ::OnChangeShares),
  };
  return map;
}

void FJJJ_YJTLJSQ::DoDataExchange(DataExchange& dx) {
  dx.Text(kCode, code_, 6);
  dx.Text(kNav, in_.nav);
  ExchangeDayT(dx);
  dx.Text(kSubscriptionFee, in_.subscriptionFeePercent);
  dx.Text(kAmount, in_.amount);
  dx.Text(kRatioA, in_.ratioA);
  dx.Text(kRatioB, in_.ratioB);
  ExchangeOffsetDays(dx);
  dx.Text(kBought, shares_.bought);
  dx.Text(kSplittable, shares_.splittable);
  dx.Text(kSharesA, shares_.a);
  dx.Text(kSharesB, shares_.b);
  dx.Text(kRedemptionFee, in_.redemptionFeePercent);
  dx.Text(kCommission, in_.commissionPercent);
  dx.Text(kSellPriceA, in_.sellPriceA);
  dx.Text(kSellPriceB, in_.sellPriceB);
  dx.Text(kRedeemedShares, in_.redeemedShares);
  dx.Text(kRedemptionNav, in_.redemptionNav);
  ExchangeResult(dx);
}

void FJJJ_YJTLJSQ::OnOK() {
  if (!UpdateData(true)) return;
  if (const auto message = ValidatePremium(in_)) {
    MessageBox(*message);
    return;
  }
  const auto result = ComputePremium(in_);
  if (!result) {
    MessageBox(kMsgNoFiniteResult);
    return;
  }
  shares_ = result->shares;
  ShowResult(result->arbitrage);
}

void FJJJ_YJTLJSQ::OnBtnClear() {
  code_.clear();
  in_ = {};
  shares_ = {};
  ShowCleared({kName});
}

void FJJJ_YJTLJSQ::OnDateChangeT() { FollowDayT(); }

void FJJJ_YJTLJSQ::OnChangeCode() { LookUpName(kCode, kName); }

void FJJJ_YJTLJSQ::OnChangeShares() {
  if (WritingForm() || !UpdateData(true)) return;
  shares_ = UpdatePremiumShares(in_, shares_);
  ShowShares();
}

// Only the counts are written: the field being typed in keeps its text.
void FJJJ_YJTLJSQ::ShowShares() {
  SetText(kBought, FormatInt(shares_.bought));
  SetText(kSplittable, FormatInt(shares_.splittable));
  SetText(kSharesA, FormatInt(shares_.a));
  SetText(kSharesB, FormatInt(shares_.b));
}

}  // namespace calctool

#include "pages/stock/LZJGDlg.h"

#include "controls/data_exchange.h"
#include "controls/edit_filters.h"
#include "host/stock_info.h"

namespace calctool {
namespace {

enum : int {
  kCode = 1044,
  kName = 1045,
  kBestAsk = 1028,
  kBuyUpper = 1493,
  kSellLower = 1494,
  kBestBid = 1025,
  kCompute = 1,
  kClear = 1062,
};

}  // namespace

std::span<const PageHandler> LZJGDlg::MessageMap() const {
  static const PageHandler map[] = {
      OnCommand(kCompute, &LZJGDlg::OnOK),
      OnChange(kCode, &LZJGDlg::OnChangeCode),
      OnCommand(kClear, &LZJGDlg::OnBtnClear),
  };
  return map;
}

void LZJGDlg::DoDataExchange(DataExchange& dx) {
  dx.Text(kCode, code_, 6);
  dx.Text(kBestAsk, bestAsk_);
  dx.Text(kBuyUpper, buyUpper_);
  dx.Text(kSellLower, sellLower_);
  dx.Text(kBestBid, bestBid_);
}

bool LZJGDlg::OnInitDialog() {
  CEditGPDM::Attach(*this, kCode);
  CEditNum::Attach(*this, kBestAsk);
  CEditNum::Attach(*this, kBestBid);
  UpdateData(false);
  SetText(kName, "");
  return true;
}

void LZJGDlg::OnOK() {
  // A field the layer could not read has been reported; bounds for a price
  // that is not on screen would mislead.
  if (!UpdateData(true)) return;
  codeKind_.SetCode(code_);
  const auto upper = BuyUpperBound(bestAsk_, codeKind_);
  const auto lower = SellLowerBound(bestBid_, codeKind_);
  if (!upper || !lower) {
    MessageBox(kMsgNoFiniteResult);
    return;
  }
  buyUpper_ = *upper;
  sellLower_ = *lower;
  SetText(kBuyUpper, FormatCagePrice(buyUpper_, codeKind_));
  SetText(kSellLower, FormatCagePrice(sellLower_, codeKind_));
}

void LZJGDlg::OnChangeCode() {
  const std::string code = GetText(kCode);
  if (!host::IsLookupCode(code)) {
    SetText(kName, "");
    return;
  }
  // Only the name is used: the page's prices are the order book's, not
  // the last trade.
  if (const auto quote = host::LookupStock(code)) SetText(kName, quote->name);
}

void LZJGDlg::OnBtnClear() {
  bestAsk_ = bestBid_ = buyUpper_ = sellLower_ = 0.0;
  code_.clear();
  UpdateData(false);
  SetText(kCode, "");
  SetText(kName, "");
}

}  // namespace calctool

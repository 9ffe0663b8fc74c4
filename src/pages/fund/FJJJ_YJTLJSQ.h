// The premium arbitrage page: subscribe parent shares on day T, split them
// into A and B, sell both; the parent shares given are redeemed.
#pragma once

#include <string>

#include "pages/fund/FJJJ_ArbitragePage.h"

namespace calctool {

class FJJJ_YJTLJSQ : public FJJJ_ArbitragePage {
 public:
  explicit FJJJ_YJTLJSQ(QWidget* parent) : FJJJ_ArbitragePage(1438, parent) {}

 protected:
  void DoDataExchange(DataExchange& dx) override;
  std::span<const PageHandler> MessageMap() const override;

 private:
  void OnOK();
  void OnBtnClear();
  void OnDateChangeT();
  void OnChangeCode();
  void OnChangeShares();

  void ShowShares();

  std::string code_;
  PremiumInputs in_;
  PremiumShares shares_;
};

}  // namespace calctool

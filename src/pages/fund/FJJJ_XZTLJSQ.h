// The down-conversion arbitrage page: A shares held over a downward NAV
// conversion; the remaining A shares are sold and the parent shares the
// conversion creates are redeemed.
#pragma once

#include <string>

#include "pages/fund/FJJJ_ArbitragePage.h"

namespace calctool {

class FJJJ_XZTLJSQ : public FJJJ_ArbitragePage {
 public:
  explicit FJJJ_XZTLJSQ(QWidget* parent) : FJJJ_ArbitragePage(1440, parent) {}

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
  DownConversionInputs in_;
  DownConversionShares shares_;
};

}  // namespace calctool

// The discount arbitrage page: buy A and B in the ratio on day T, merge them
// into parent shares and redeem those.
#pragma once

#include <string>

#include "pages/fund/FJJJ_ArbitragePage.h"

namespace calctool {

class FJJJ_ZJTLJSQ : public FJJJ_ArbitragePage {
 public:
  explicit FJJJ_ZJTLJSQ(QWidget* parent) : FJJJ_ArbitragePage(1439, parent) {}

 protected:
  void DoDataExchange(DataExchange& dx) override;
  std::span<const PageHandler> MessageMap() const override;

 private:
  void OnOK();
  void OnBtnClear();
  void OnDateChangeT();
  void OnChangeCodeA();
  void OnChangeCodeB();

  std::string codeA_;
  std::string codeB_;
  DiscountInputs in_;
};

}  // namespace calctool

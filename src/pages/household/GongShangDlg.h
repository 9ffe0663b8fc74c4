// The work-injury insurance page: the employer's contribution only.
#pragma once

#include "pages/household/InsurancePage.h"

namespace calctool {

class GongShangDlg : public InsurancePage {
 public:
  explicit GongShangDlg(QWidget* parent);

 protected:
  void ExchangeRatesAndResults(DataExchange& dx) override;
  bool Contribute() override;
  void ResetRatesAndResults() override;

 private:
  double employerRate_;  // percent
  double total_ = 0;
};

}  // namespace calctool

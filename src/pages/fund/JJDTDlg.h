// The periodic investment page: the value at maturity of a fixed monthly
// investment held for whole years at an expected annual return.
#pragma once

#include "controls/page.h"

namespace calctool {

class JJDTDlg : public CPage {
 public:
  explicit JJDTDlg(QWidget* parent) : CPage(1115, parent) {}

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DataExchange& dx) override;
  std::span<const PageHandler> MessageMap() const override;
  int ComputeButtonId() const override { return 1202; }

 private:
  void OnBtnCalc();
  void OnBtnClear();

  // Single precision: the form shows six significant digits.
  float monthly_ = 0;
  int years_ = 0;
  float rate_ = 0;  // annual, percent
  float assets_ = 0;
  float principal_ = 0;
  float gain_ = 0;
  float return_ = 0;  // percent
};

}  // namespace calctool

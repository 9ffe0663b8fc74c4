// The housing provident fund page: the employer's and the personal deposit
// and their total.
#pragma once

#include "pages/household/SharedContributionPage.h"

namespace calctool {

class ZhuFangDlg : public SharedContributionPage {
 public:
  explicit ZhuFangDlg(QWidget* parent);
};

}  // namespace calctool

// The pension insurance page: the employer's and the personal contribution
// and their total.
#pragma once

#include "pages/household/SharedContributionPage.h"

namespace calctool {

class YangLaoDlg : public SharedContributionPage {
 public:
  explicit YangLaoDlg(QWidget* parent);
};

}  // namespace calctool

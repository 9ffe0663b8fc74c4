// The unemployment insurance page: the employer's and the personal
// contribution and their total.
#pragma once

#include "pages/household/SharedContributionPage.h"

namespace calctool {

class ShiYeDlg : public SharedContributionPage {
 public:
  explicit ShiYeDlg(QWidget* parent);
};

}  // namespace calctool

#include "pages/household/YangLaoDlg.h"

namespace calctool {
namespace {

// Employer and personal rates in percent.
constexpr ContributionRates kOpenedRates{20, 8};
constexpr ContributionRates kClearedRates{20, 8};

}  // namespace

YangLaoDlg::YangLaoDlg(QWidget* parent)
    : SharedContributionPage(1074, kOpenedRates, kClearedRates, parent) {}

}  // namespace calctool

#include "pages/bank/CListDlg.h"

#include "common/format.h"
#include "pages/bank/loan_math.h"

namespace calctool {
namespace {

constexpr int kList = 1043;
constexpr int kChart = 1100;

enum Column { kPeriod, kInterest, kPrincipal, kTotal, kBalance };

}  // namespace

bool CListDlg::OnInitDialog() {
  // Widths in percent of the list, in the proportions 40 : 80 : 80 : 80 : 88.
  ListInsertColumn(kList, kPeriod, "期次", 11);
  ListInsertColumn(kList, kInterest, "利息", 22, ColumnAlign::Right);
  ListInsertColumn(kList, kPrincipal, "本金", 22, ColumnAlign::Right);
  ListInsertColumn(kList, kTotal, "本息合计", 22, ColumnAlign::Right);
  ListInsertColumn(kList, kBalance, "剩余本金", 23, ColumnAlign::Right);

  const LoanSchedule schedule = BuildSchedule(method_, periods_, amount_, payment_, periodRate_);
  // Up to 1199 rows: one redraw at the end, not one per row.
  ListFreeze(kList, true);
  for (const ScheduleRow& r : schedule.rows) {
    const int row = ListInsertRow(kList, -1, Format("%d", r.period));
    ListSetCell(kList, row, kInterest, Format("%.3lf", r.interest));
    ListSetCell(kList, row, kPrincipal, Format("%.3lf", r.principal));
    ListSetCell(kList, row, kTotal, Format("%.3lf", r.total));
    ListSetCell(kList, row, kBalance, Format("%.3lf", r.balance));
  }
  const int total = ListInsertRow(kList, -1, "总计");
  ListSetCell(kList, total, kInterest, Format("%.3lf", schedule.interest));
  ListSetCell(kList, total, kPrincipal, Format("%.3lf", schedule.principal));
  ListSetCell(kList, total, kTotal, Format("%.3lf", schedule.total));
  ListFreeze(kList, false);

  RepaymentSeries series;
  series.amount = amount_;
  for (const ScheduleRow& r : schedule.rows) {
    series.interest.push_back(r.interest);
    series.principal.push_back(r.principal);
    series.balance.push_back(r.balance);
  }
  ChartSetSeries(kChart, std::move(series));
  return true;
}

}  // namespace calctool

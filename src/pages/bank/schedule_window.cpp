#include "pages/bank/schedule_window.h"

#include "common/format.h"
#include "pages/bank/combined_loan_math.h"
#include "pages/bank/loan_math.h"

namespace calctool {
namespace {

constexpr int kList = 1043;
constexpr int kChart = 1100;
constexpr int kCombinedTemplate = 1445;

constexpr auto kAlignLeft = CPage::ColumnAlign::Left;
constexpr auto kAlignRight = CPage::ColumnAlign::Right;

// "%.3lf" and "%d", written without printf: a schedule has up to 1200 rows
// of five or seven figures, and parsing the format for each was most of
// the time it took to make the rows.
std::string Amount(double v) { return FixedText(v, 3); }
std::string Period(int period) { return std::to_string(period); }

}  // namespace

ScheduleTable LoanScheduleTable(int periods, int method, double amount, double payment,
                                double periodRate) {
  ScheduleTable table;
  // Widths in percent of the list, in the proportions 40 : 80 : 80 : 80 : 88.
  table.columns = {{"期次", 11, kAlignLeft},
                   {"利息", 22, kAlignRight},
                   {"本金", 22, kAlignRight},
                   {"本息合计", 22, kAlignRight},
                   {"剩余本金", 23, kAlignRight}};
  const LoanSchedule schedule = BuildSchedule(method, periods, amount, payment, periodRate);
  table.rows.reserve(schedule.rows.size() + 1);
  for (const ScheduleRow& r : schedule.rows) {
    table.rows.push_back({Period(r.period), Amount(r.interest), Amount(r.principal),
                          Amount(r.total), Amount(r.balance)});
  }
  table.rows.push_back({"总计", Amount(schedule.interest), Amount(schedule.principal),
                        Amount(schedule.total)});
  table.series.amount = amount;
  for (const ScheduleRow& r : schedule.rows) {
    table.series.interest.push_back(r.interest);
    table.series.principal.push_back(r.principal);
    table.series.balance.push_back(r.balance);
  }
  return table;
}

ScheduleTable CombinedScheduleTable(const CombinedLoan& loan) {
  ScheduleTable table;
  table.templateId = kCombinedTemplate;
  table.columns = {{"期次", 8, kAlignLeft},          {"商贷本金", 15, kAlignRight},
                   {"商贷利息", 15, kAlignRight},    {"公积金本金", 15, kAlignRight},
                   {"公积金利息", 15, kAlignRight},  {"本息合计", 15, kAlignRight},
                   {"剩余本金", 17, kAlignRight}};
  const CombinedSchedule schedule = BuildCombinedSchedule(loan);
  table.rows.reserve(schedule.rows.size() + 1);
  for (const CombinedScheduleRow& r : schedule.rows) {
    table.rows.push_back({Period(r.period), Amount(r.commercialPrincipal),
                          Amount(r.commercialInterest), Amount(r.fundPrincipal),
                          Amount(r.fundInterest), Amount(r.total), Amount(r.balance)});
  }
  const CombinedScheduleRow& s = schedule.sums;
  table.rows.push_back({"总计", Amount(s.commercialPrincipal), Amount(s.commercialInterest),
                        Amount(s.fundPrincipal), Amount(s.fundInterest), Amount(s.total)});
  // The chart shows both parts summed.
  table.series.amount = schedule.amount;
  for (const CombinedScheduleRow& r : schedule.rows) {
    table.series.interest.push_back(r.commercialInterest + r.fundInterest);
    table.series.principal.push_back(r.commercialPrincipal + r.fundPrincipal);
    table.series.balance.push_back(r.balance);
  }
  return table;
}

bool ScheduleWindow::OnInitDialog() {
  for (std::size_t c = 0; c < table_.columns.size(); ++c) {
    const ScheduleTable::Column& column = table_.columns[c];
    ListInsertColumn(kList, static_cast<int>(c), column.title, column.widthPercent, column.align);
  }
  // Up to 1200 rows, handed to the list in one piece.
  ListFreeze(kList, true);
  ListAppendRows(kList, table_.rows);
  ListFreeze(kList, false);
  ChartSetSeries(kChart, std::move(table_.series));
  return true;
}

}  // namespace calctool

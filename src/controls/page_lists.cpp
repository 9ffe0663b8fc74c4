// The page's drop-down lists, date pickers, list views and charts, by control id.
#include <algorithm>

#include <QComboBox>
#include <QDateEdit>
#include <QTreeWidget>

#include "controls/list_view.h"
#include "controls/page.h"
#include "controls/qt_text.h"

namespace calctool {

// --- drop-down lists

void CPage::ComboAdd(int id, std::string_view text) {
  if (auto* c = qobject_cast<QComboBox*>(Control(id))) c->addItem(ToQString(text));
}
void CPage::ComboReset(int id) {
  if (auto* c = qobject_cast<QComboBox*>(Control(id))) c->clear();
}
void CPage::ComboSetSel(int id, int index) {
  auto* c = qobject_cast<QComboBox*>(Control(id));
  if (c) c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
}
int CPage::ComboGetSel(int id) const {
  auto* c = qobject_cast<QComboBox*>(Control(id));
  return c ? c->currentIndex() : -1;
}
int CPage::ComboCount(int id) const {
  auto* c = qobject_cast<QComboBox*>(Control(id));
  return c ? c->count() : 0;
}
std::string CPage::ComboText(int id, int index) const {
  auto* c = qobject_cast<QComboBox*>(Control(id));
  return c && index >= 0 && index < c->count() ? ToStdString(c->itemText(index)) : std::string();
}

// --- date pickers

OleDateTime CPage::GetDate(int id) const {
  auto* d = qobject_cast<QDateEdit*>(Control(id));
  if (!d) return OleDateTime::Invalid();
  const QDate date = d->date();
  OleDateTime day = OleDateTime::FromParts(date.year(), date.month(), date.day());
  for (const auto& [pickerId, timeOfDay] : dateTimes_)
    if (pickerId == id) return day.AddDays(timeOfDay);
  return day;
}

void CPage::SetDate(int id, const OleDateTime& value) {
  auto* d = qobject_cast<QDateEdit*>(Control(id));
  if (!d || !value.IsValid()) return;
  settingText_ = true;
  d->setDate(QDate(value.Year(), value.Month(), value.Day()));
  settingText_ = false;
  const OleDateTime midnight = OleDateTime::FromParts(value.Year(), value.Month(), value.Day());
  const double timeOfDay = DiffDays(value, midnight);
  for (auto& entry : dateTimes_)
    if (entry.first == id) {
      entry.second = timeOfDay;
      return;
    }
  dateTimes_.emplace_back(id, timeOfDay);
}

// --- list views

namespace {
QTreeWidget* ListOf(QWidget* w) { return qobject_cast<QTreeWidget*>(w); }

// Marks a change as the page's own, which notifies no handler.
class ListWrite {
 public:
  explicit ListWrite(int& count) : count_(count) { ++count_; }
  ~ListWrite() { --count_; }
  ListWrite(const ListWrite&) = delete;
  ListWrite& operator=(const ListWrite&) = delete;

 private:
  int& count_;
};
}  // namespace

void CPage::ListInsertColumn(int id, int col, std::string_view title, int widthPercent,
                             ColumnAlign align) {
  if (QTreeWidget* l = ListOf(Control(id)))
    InsertListColumn(l, col, ToQString(title), widthPercent, align == ColumnAlign::Right);
}

int CPage::ListInsertRow(int id, int row, std::string_view text) {
  const ListWrite own(listWrites_);
  QTreeWidget* l = ListOf(Control(id));
  if (!l) return -1;
  const int count = l->topLevelItemCount();
  if (row < 0 || row > count) row = count;
  auto* item = new ListRow;
  item->setText(0, ToQString(text));
  if (ListHasCheckBoxes(id)) item->setCheckState(0, Qt::Unchecked);
  l->insertTopLevelItem(row, item);
  return row;
}

void CPage::ListSetCell(int id, int row, int col, std::string_view text) {
  const ListWrite own(listWrites_);
  QTreeWidget* l = ListOf(Control(id));
  if (!l || col < 0 || col >= l->columnCount()) return;
  if (QTreeWidgetItem* item = l->topLevelItem(row)) {
    item->setText(col, ToQString(text));
  }
}

void CPage::ListAppendRows(int id, const std::vector<std::vector<std::string>>& rows) {
  ListAppendRows(id, rows, {});
}

void CPage::ListAppendRows(int id, const std::vector<std::vector<std::string>>& rows,
                           const std::vector<bool>& checked) {
  const int columns = ListColumnCount(id);
  ListAppendRows(
      id, static_cast<int>(rows.size()),
      [&](int row, int col) {
        const std::vector<std::string>& cells = rows[static_cast<size_t>(row)];
        return col < static_cast<int>(cells.size()) && col < columns
                   ? std::string_view(cells[static_cast<size_t>(col)])
                   : std::string_view();
      },
      [&](int row) { return static_cast<size_t>(row) < checked.size() && checked[static_cast<size_t>(row)]; });
}

void CPage::ListAppendRows(int id, int rows, const std::function<std::string_view(int, int)>& cell,
                           const std::function<bool(int)>& checked) {
  const ListWrite own(listWrites_);
  QTreeWidget* l = ListOf(Control(id));
  if (!l || rows <= 0) return;
  const int columns = l->columnCount();
  const bool checkBoxes = ListHasCheckBoxes(id);
  QList<QTreeWidgetItem*> items;
  items.reserve(rows);
  QStringList texts;
  ListTextMeasure widest(columns);
  for (int row = 0; row < rows; ++row) {
    // The texts in one go: an item built from them stores each once.
    texts.clear();
    for (int col = 0; col < columns; ++col) {
      texts.push_back(ToQString(cell(row, col)));
      widest.Add(col, texts.back());
    }
    // From the last column back: the item makes room for every column at
    // once rather than growing by one column per text.
    auto* item = new ListRow;
    for (int col = columns - 1; col >= 0; --col) item->setText(col, texts[col]);
    if (checkBoxes) item->setCheckState(0, checked(row) ? Qt::Checked : Qt::Unchecked);
    items.push_back(item);
  }
  NoteMeasuredRows(l, std::move(widest), rows);
  l->addTopLevelItems(items);
}

std::string CPage::ListGetCell(int id, int row, int col) const {
  QTreeWidget* l = ListOf(Control(id));
  if (!l) return {};
  QTreeWidgetItem* item = l->topLevelItem(row);
  return item ? ToStdString(item->text(col)) : std::string();
}

void CPage::ListSetChecked(int id, int row, bool checked) {
  const ListWrite own(listWrites_);
  QTreeWidget* l = ListOf(Control(id));
  if (!l || !ListHasCheckBoxes(id)) return;
  if (QTreeWidgetItem* item = l->topLevelItem(row))
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

bool CPage::ListIsChecked(int id, int row) const {
  QTreeWidget* l = ListOf(Control(id));
  QTreeWidgetItem* item = l ? l->topLevelItem(row) : nullptr;
  return item && ListHasCheckBoxes(id) && item->checkState(0) == Qt::Checked;
}

void CPage::ListDeleteRow(int id, int row) {
  QTreeWidget* l = ListOf(Control(id));
  if (l && row >= 0 && row < l->topLevelItemCount()) delete l->takeTopLevelItem(row);
}

void CPage::ListDeleteAll(int id) {
  const ListWrite own(listWrites_);
  if (QTreeWidget* l = ListOf(Control(id))) l->clear();
}

int CPage::ListRowCount(int id) const {
  QTreeWidget* l = ListOf(Control(id));
  return l ? l->topLevelItemCount() : 0;
}

int CPage::ListColumnCount(int id) const {
  QTreeWidget* l = ListOf(Control(id));
  return l ? l->columnCount() : 0;
}

bool CPage::ListAnyChecked(int id) const {
  const int rows = ListRowCount(id);
  for (int row = 0; row < rows; ++row)
    if (ListIsChecked(id, row)) return true;
  return false;
}

void CPage::ListDeleteChecked(int id) {
  // From the last row to the first, so a removal moves no row still to visit.
  for (int row = ListRowCount(id) - 1; row >= 0; --row)
    if (ListIsChecked(id, row)) ListDeleteRow(id, row);
}

void CPage::ListToggleClickedRow(int id) {
  const int row = ClickedRow();
  if (row < 0 || !ClickedOnText()) return;
  ListSetChecked(id, row, !ListIsChecked(id, row));
}

bool CPage::ListHasCheckBoxes(int id) const { return StyleOf(id) & kCheckBoxes; }

void CPage::ListFreeze(int id, bool frozen) {
  if (QTreeWidget* l = ListOf(Control(id))) l->setUpdatesEnabled(!frozen);
}

// --- charts

void CPage::ChartSetSeries(int id, RepaymentSeries series) {
  if (auto* chart = qobject_cast<RepaymentChart*>(Control(id))) chart->SetSeries(std::move(series));
}

}  // namespace calctool

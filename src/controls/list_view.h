// The report-style list view: columns with titles, widths in percent of
// the client width and an alignment, rows of text, optionally a check box
// per row and grid lines.
#pragma once

#include <QString>
#include <QTreeWidgetItem>
#include <vector>

class QTreeWidget;
class QWidget;

namespace calctool {

QTreeWidget* MakeListView(QWidget* parent, bool checkBoxes, bool gridLines = false);
void InsertListColumn(QTreeWidget* list, int col, const QString& title, int widthPercent,
                      bool alignRight = false);
// A row of a report list. Its cells take their column's alignment (figures
// read best right-aligned) from the column's header, which carries it: a
// schedule's 1199 rows then store no alignment per cell, each of which
// Qt keeps as a list of its own.
class ListRow : public QTreeWidgetItem {
 public:
  ListRow() = default;
  QVariant data(int column, int role) const override;
};
// The widest text of each column among rows being built, measured as they
// are made: handed to the list just before it takes those rows, it reads
// none of their cells again to fit its columns.
class ListTextMeasure {
 public:
  explicit ListTextMeasure(int columns);
  void Add(int col, const QString& text);
  int Columns() const { return static_cast<int>(text_.size()); }
  const QString& Text(int col) const { return text_[static_cast<size_t>(col)]; }
  int Length(int col) const { return length_[static_cast<size_t>(col)]; }

 private:
  std::vector<QString> text_;
  std::vector<int> length_;
};
// For the next insertion of exactly `rows` rows.
void NoteMeasuredRows(QTreeWidget* list, ListTextMeasure measure, int rows);

// Whether the last mouse press on the list landed on a row's check box.
bool LastClickHitCheckBox(QTreeWidget* list);

}  // namespace calctool

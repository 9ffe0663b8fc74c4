// The report-style list view: columns with titles and widths in percent of
// the client width, rows of text, optionally a check box per row.
#pragma once

#include <QString>

class QTreeWidget;
class QWidget;

namespace calctool {

QTreeWidget* MakeListView(QWidget* parent, bool checkBoxes);
void InsertListColumn(QTreeWidget* list, int col, const QString& title, int widthPercent);
// Whether the last mouse press on the list landed on a row's check box.
bool LastClickHitCheckBox(QTreeWidget* list);

}  // namespace calctool

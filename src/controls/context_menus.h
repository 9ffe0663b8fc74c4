// The context menus of the dialog layer, each built when it is asked for
// (no field, list or page carries a menu of its own). The script driver
// builds the same menus and picks an entry by its text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/table_text.h"

class QMenu;
class QPoint;
class QWidget;

namespace calctool {

class CPage;
class RepaymentChart;

// An edit's (single- or multi-line): "复制" and "全选"; an input also "撤销",
// "剪切", "粘贴" (by the paste rule, controls/paste_rule.h) and "删除".
std::unique_ptr<QMenu> BuildEditMenu(QWidget* edit);
// A list's: "复制" (the selected rows), "全部复制" and "导出CSV…".
std::unique_ptr<QMenu> BuildListMenu(CPage& page, int id);
// The page background's: "复制全部结果", and "复制" when the click was on a
// disabled field (which gets no menu of its own).
std::unique_ptr<QMenu> BuildPageMenu(CPage& page, QWidget* under);
// The chart's: "复制图片" and "导出图片…".
std::unique_ptr<QMenu> BuildChartMenu(RepaymentChart* chart);

// Shows a menu at a screen position until the user is done with it. The
// menu may go with its widget meanwhile (the window closing under it).
void ShowMenu(std::unique_ptr<QMenu> menu, const QPoint& globalPos);

// Runs the enabled entry with that text; false when the menu has none.
bool TriggerMenuEntry(QMenu& menu, std::string_view text);
// The texts of the menu's entries, in order (separators left out).
std::vector<std::string> MenuEntries(const QMenu& menu);

// The rows of a page's list: the header, then every row, or just the
// selected ones.
enum class ListRows { All, Selected };
std::vector<TextRow> ListTable(const CPage& page, int id, ListRows which);

// Copies a single- or multi-line edit's selection to the clipboard, or its
// whole text when nothing is selected.
void CopyEditText(QWidget* edit);
// Copies a list's rows to the clipboard, tab-separated, header first.
void CopyListRows(const CPage& page, int id, ListRows which);
// Asks for a file and writes the whole list there as CSV; false when the
// user cancelled or the file could not be written (the user was told).
bool ExportListCsv(CPage& page, int id);
// Asks for a file and writes the chart there as PNG.
bool ExportChartPng(RepaymentChart* chart);

// The page's title: a modal window's caption, or the tree label of a page.
std::string PageTitle(const QWidget* page);

}  // namespace calctool

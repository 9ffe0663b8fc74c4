// What the dialog layer gives every page's results: fields that never show
// a cut figure, the read-only look, copy from fields, pages and lists, CSV
// and PNG export through the save dialog, and the names screen readers say.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QImage>
#include <QMenu>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "common/clock.h"
#include "common/table_text.h"
#include "host/callbacks.h"
#include "pages/bank/loan_math.h"
#include "pages/bank/schedule_window.h"
#include "sample_host.h"
#include "controls/dialog_template.h"
#include "controls/dialog_units.h"
#include "controls/context_menus.h"
#include "controls/field_edit.h"
#include "window/tree_items.h"
#include "window_fixture.h"

namespace calctool::testing {
namespace {

namespace fs = std::filesystem;

// Pages by their tree item; "page GROUP/LEAF" lines open the group first
// when it is closed (see ResultsTest::Script).
const char* const kLoan = "page 银行类/个人贷款\n";
const char* const kRepurchase = "clock 2026-03-02 10:15:00\npage 股票类/约定购回\n";
const char* const kPremium = "page 分级基金计算器/溢价套利计算器\n";
const char* const kExRights = "page 股票类/复权计算\n";
const char* const kBond = "page 债券类/债券收益\n";
const char* const kGeneral = "page 综合计算\n";
const char* const kPrepay = "page 购房计算/提前还款\n";
// The option page opens on 15 January, so that its default expiry is 31 days on.
const char* const kOption = "clock 2024-01-15 10:00:00\npage 期权计算\n";

// The 240-month loan of 500000 at 4.9 %, monthly annuity.
const char* const kLoanComputed = "set 1029 500000\nset 1038 240\nset 1017 4.9\nclick 1\n";

class ResultsTest : public WindowTest {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(demo::RegisterSampleHost("", &error)) << error;
    WindowTest::SetUp();
  }
  void TearDown() override {
    for (const fs::path& p : written_) fs::remove(p);
    WindowTest::TearDown();
    host::ClearCallBacks();
    SetFixedNow(std::nullopt);
  }
  // The clipboard as the script's last `print clipboard` printed it.
  std::string PrintedClipboard() {
    const std::string marker = "clipboard: ";
    std::string block;
    bool inBlock = false;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) {
      const bool mine = line.rfind(marker, 0) == 0;
      if (mine && !inBlock) block.clear();
      if (mine) block += line.substr(marker.size()) + "\n";
      inBlock = mine;
    }
    return block;
  }
  // The rows `print 1043` printed last, as cells.
  std::vector<TextRow> PrintedRows(int id) {
    std::vector<TextRow> rows;
    const std::string prefix = std::to_string(id) + "[";
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(prefix, 0) != 0) continue;
      std::string cells = line.substr(line.find("]: ") + 3);
      if (cells.rfind("[ ] ", 0) == 0 || cells.rfind("[x] ", 0) == 0) cells = cells.substr(4);
      const int row = std::stoi(line.substr(prefix.size()));
      if (row == 0) rows.clear();
      TextRow r;
      for (size_t from = 0;;) {
        const size_t bar = cells.find(" | ", from);
        r.push_back(cells.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 3;
      }
      rows.push_back(std::move(r));
    }
    return rows;
  }
  // Runs script lines, where "page GROUP/LEAF" clicks the group open when
  // it is closed and then clicks the leaf.
  void Script(const std::string& text) {
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("page ", 0) != 0) {
        out += line + "\n";
        continue;
      }
      const std::string path = line.substr(5);
      const std::string group = path.substr(0, path.find('/'));
      const std::string leaf = path.substr(path.find('/') + 1);
      if (!out.empty()) WindowTest::Script(out);
      out.clear();
      const auto found = driver_->Window()->Tree()->findItems(QString::fromStdString(group), Qt::MatchExactly);
      if (!found.isEmpty() && !found.first()->isExpanded()) WindowTest::Script("tree " + group);
      WindowTest::Script("tree " + leaf);
    }
    if (!out.empty()) WindowTest::Script(out);
  }
  CPage* Top() { return driver_->TopPage(); }
  FieldEdit* Field(int id) { return qobject_cast<FieldEdit*>(Top()->Control(id)); }
  std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
  fs::path TempFile(const std::string& name) {
    // Named for this process: test runs of other build folders share /tmp.
    const fs::path p = fs::temp_directory_path() /
                       ("calctool-results-" + std::to_string(::getpid()) + "-" + name);
    fs::remove(p);
    written_.push_back(p);
    return p;
  }
  // Every field of the top page shows its text whole, or cut short with a
  // visible "…" and the whole text in its tooltip.
  void ExpectNoFieldHidesADigit(const std::string& where) {
    for (int id : Top()->ControlIds()) {
      FieldEdit* f = Field(id);
      if (!f || f->isHidden()) continue;
      const QString shown = f->ShownText();
      if (!f->IsElided()) {
        EXPECT_EQ(shown, f->text()) << where << " field " << id;
        continue;
      }
      EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << where << " field " << id;
      EXPECT_TRUE(f->text().startsWith(shown.chopped(1))) << where << " field " << id;
      EXPECT_EQ(f->toolTip(), f->text()) << where << " field " << id;
      EXPECT_DOUBLE_EQ(f->TextScale(), FieldEdit::kMinScale) << where << " field " << id;
    }
  }
  static std::vector<TextRow> ReadCsv(const fs::path& p, bool* hasMark) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    *hasMark = s.rfind("\xEF\xBB\xBF", 0) == 0;
    return ParseCsv(s);
  }

  std::vector<fs::path> written_;
};

// --- no hidden digits

TEST_F(ResultsTest, ATextTooWideShrinksThenShowsAnEllipsisAndATooltip) {
  enum class Shows { Whole, Smaller, CutShort };
  struct Case {
    const char* page;
    int id;
    const char* text;
    Shows shows;
  };
  // Widths: 1018 is a wide field (110 dialog units), 1465 and 1033 narrow ones.
  const Case cases[] = {
      {kLoan, 1018, "3272.220", Shows::Whole},
      {kLoan, 1018, "61725000000000000000.000", Shows::Smaller},
      {kLoan, 1018, "617250000000000000000000000000.000", Shows::CutShort},
      {kLoan, 1029, "617250000000000000000000000000000", Shows::CutShort},  // an input too
      {kRepurchase, 1465, "51900.00", Shows::Whole},
      {kRepurchase, 1465, "61725000000.00", Shows::Smaller},
      {kRepurchase, 1465, "6172500000000000.00", Shows::CutShort},
      {kPremium, 1033, "4328.76", Shows::Whole},
      {kPremium, 1033, "61725000000.00", Shows::Smaller},
      {kPremium, 1033, "617250000000000000.00", Shows::CutShort},
  };
  for (const Case& c : cases) {
    Script(c.page);
    Top()->SetText(c.id, c.text);
    FieldEdit* f = Field(c.id);
    ASSERT_NE(f, nullptr) << c.id;
    const std::string where = std::string(c.text) + " in " + std::to_string(c.id);
    switch (c.shows) {
      case Shows::Whole:
        EXPECT_DOUBLE_EQ(f->TextScale(), 1.0) << where;
        EXPECT_FALSE(f->IsElided()) << where;
        EXPECT_TRUE(f->toolTip().isEmpty()) << where;
        break;
      case Shows::Smaller:
        EXPECT_LT(f->TextScale(), 1.0) << where;
        EXPECT_GE(f->TextScale(), FieldEdit::kMinScale) << where;
        EXPECT_FALSE(f->IsElided()) << where;
        break;
      case Shows::CutShort: EXPECT_TRUE(f->IsElided()) << where; break;
    }
    ExpectNoFieldHidesADigit(where);
    // A short text again takes the dialog font back.
    Top()->SetText(c.id, "1");
    EXPECT_DOUBLE_EQ(f->TextScale(), 1.0) << where;
    EXPECT_FALSE(f->IsElided()) << where;
  }
}

TEST_F(ResultsTest, NoFieldOnAnyPageShowsACutNumber) {
  // Every field of every page given a figure far too long for it.
  CMainDlg* w = driver_->Window();
  int cutShort = 0;
  for (const TreeItem& item : TreeItems()) {
    if (item.dialogId == 0) continue;
    if (item.group >= 0) w->ItemAt(item.group)->setExpanded(true);
    w->OnClickTree(w->ItemAt(item.index));
    ASSERT_NE(w->CurrentPage(), nullptr) << item.label;
    for (int id : w->CurrentPage()->ControlIds())
      if (FieldEdit* f = qobject_cast<FieldEdit*>(w->CurrentPage()->Control(id)))
        f->setText(QStringLiteral("61725000000000000000000000.00"));
    driver_->Run("print page");  // lets every handler and message run
    ExpectNoFieldHidesADigit(item.label);
    for (int id : w->CurrentPage()->ControlIds())
      if (FieldEdit* f = qobject_cast<FieldEdit*>(w->CurrentPage()->Control(id))) cutShort += f->IsElided();
  }
  EXPECT_GT(cutShort, 100);  // the sweep reached the fields
}

TEST_F(ResultsTest, AComputedResultTooWideForItsFieldIsShownWhole) {
  // 500000000 shares at 123.45: 30862500000.00 in a field sized for 51900.00.
  Script(std::string(kRepurchase) +
         "set 1459 600100\nset 1468 123.45\nset 1469 500000000\ndate 1464 2026-04-01\n"
         "focus 1471\nkey Enter\nexpect 1465 30862500000.00");
  EXPECT_LT(Field(1465)->TextScale(), 1.0);
  EXPECT_EQ(Field(1465)->ShownText().toStdString(), "30862500000.00");
  ExpectNoFieldHidesADigit("repurchase");
}

TEST_F(ResultsTest, AFieldMadeNarrowerRefitsItsText) {
  Script(kLoan);
  Top()->SetText(1018, "61725000000.000");
  FieldEdit* f = Field(1018);
  ASSERT_DOUBLE_EQ(f->TextScale(), 1.0);
  f->resize(f->width() / 2, f->height());
  EXPECT_LT(f->TextScale(), 1.0);
  f->resize(f->width() / 3, f->height());
  EXPECT_TRUE(f->IsElided());
  EXPECT_EQ(f->toolTip(), f->text());
}

// --- results look like results

TEST_F(ResultsTest, ResultsHaveTheReadOnlyLookAndDisabledOnesFullContrast) {
  struct Case {
    const char* page;
    int id;
    // SetAside: disabled together with its label, an input not in use
    enum { Input, ReadOnly, Disabled, SetAside } kind;
  };
  const Case cases[] = {
      {kLoan, 1029, Case::Input},       {kLoan, 1018, Case::Disabled},
      {kPremium, 1434, Case::Input},    {kPremium, 1033, Case::ReadOnly},
      {kPremium, 1045, Case::Disabled}, {kRepurchase, 1465, Case::Disabled},
      {kBond, 1138, Case::SetAside},
      // the American option's days, set aside with the radio in front of them
      {kOption, 1104, Case::SetAside},
  };
  for (const Case& c : cases) {
    Script(c.page);
    FieldEdit* f = Field(c.id);
    ASSERT_NE(f, nullptr) << c.id;
    const QPalette& pal = f->palette();
    const bool windowBase = pal.color(QPalette::Active, QPalette::Base) ==
                            pal.color(QPalette::Active, QPalette::Window);
    EXPECT_EQ(windowBase, c.kind == Case::ReadOnly) << c.id;
    EXPECT_EQ(f->isEnabled(), c.kind == Case::Input || c.kind == Case::ReadOnly) << c.id;
    EXPECT_EQ(f->HoldsResult(), c.kind != Case::Input) << c.id;
    // Disabled text is as dark as enabled text, but for an input set aside;
    // an input shows it once it is disabled.
    if (c.kind == Case::Input) f->setEnabled(false);
    EXPECT_EQ(f->palette().color(QPalette::Disabled, QPalette::Text) ==
                  f->palette().color(QPalette::Active, QPalette::Text),
              c.kind != Case::SetAside)
        << c.id;
    if (c.kind == Case::Input) f->setEnabled(true);
  }
  // Date pickers alike: the premium page's computed dates, the bond page's
  // issue date not in use.
  struct Picker {
    const char* page;
    int id;
    bool fullContrast;
  };
  for (const Picker& p : {Picker{kPremium, 1095, true}, Picker{kBond, 1140, false}}) {
    Script(p.page);
    QWidget* day = Top()->Control(p.id);
    ASSERT_FALSE(day->isEnabled()) << p.id;
    EXPECT_EQ(day->palette().color(QPalette::Disabled, QPalette::Text) ==
                  day->palette().color(QPalette::Active, QPalette::Text),
              p.fullContrast)
        << p.id;
  }
  // The label enabled again while its field stays disabled: the field now
  // shows a result, and greys again with its label.
  Script(kBond);
  auto ink = [this] {
    const QPalette& pal = Field(1138)->palette();
    return pal.color(QPalette::Disabled, QPalette::Text) == pal.color(QPalette::Active, QPalette::Text);
  };
  Top()->EnableControl(1162, true);
  EXPECT_TRUE(ink());
  Top()->EnableControl(1162, false);
  EXPECT_FALSE(ink());
}

// --- copy

TEST_F(ResultsTest, CtrlCCopiesTheSelectionOrTheWholeField) {
  struct Case {
    const char* page;
    const char* script;
    const char* clipboard;
  };
  const Case cases[] = {
      // nothing selected after typing: the whole text
      {kLoan, "set 1029 500000\nkey Ctrl+C", "500000"},
      // the last three characters selected
      {kLoan, "set 1029 500000\nkey Shift+Left\nkey Shift+Left\nkey Shift+Left\nkey Ctrl+C", "000"},
      // a number edit discards typed control characters, not the copy
      {kExRights, "set 1227 20.5\nkey Ctrl+C", "20.5"},
      // a read-only result reached by a click
      {kPremium, "set 1435 510100\nfocus 1045\nfocus 1033\nkey Ctrl+C", "0"},
  };
  for (const Case& c : cases) {
    QGuiApplication::clipboard()->clear();
    Script(std::string(c.page) + c.script);
    EXPECT_EQ(Clipboard(), c.clipboard) << c.script;
  }
}

TEST_F(ResultsTest, EditMenusCopyAndInputMenusAlsoPaste) {
  Script(std::string(kPremium) + "set 1434 1.25\nmenu 1434 复制");
  EXPECT_EQ(Clipboard(), "1.25");
  auto* input = Field(1434);
  EXPECT_EQ(MenuEntries(*BuildEditMenu(input)),
            (std::vector<std::string>{"撤销", "剪切 (off)", "复制", "粘贴", "删除 (off)", "全选"}));
  EXPECT_EQ(MenuEntries(*BuildEditMenu(Field(1033))), (std::vector<std::string>{"复制", "全选"}));
  QGuiApplication::clipboard()->setText("2.5");
  Script("set 1436 \nmenu 1436 粘贴\nexpect 1436 2.5");
  // the menu's paste keeps the paste rule: a code too long is refused whole
  QGuiApplication::clipboard()->setText("5101001");
  driver_->ClearMessages();
  Script("set 1435 51\nmenu 1435 粘贴\nexpect 1435 51");
  EXPECT_EQ(LastMessage(), "提示信息 | 此处最多只能输入 6 个字符。");
  // the general calculator's expression is a multi-line edit with the same menu
  Script("tree 综合计算\nset 1058 1+2\nmenu 1058 全选\nmenu 1058 复制");
  EXPECT_EQ(Clipboard(), "1+2");
}

TEST_F(ResultsTest, CopyAllResultsGivesLabelValueUnitLinesInTabOrder) {
  struct Case {
    const char* page;
    const char* script;
    const char* lines;
  };
  const Case cases[] = {
      {kLoan, kLoanComputed, "每期偿还等额本息 3272.220 元\n"},
      {kRepurchase,
       "set 1459 600100\nset 1469 10000\ndate 1464 2026-04-01\nfocus 1471\nkey Enter\n",
       "证券名称 示例银行\n初始交易金额 51900.00 元\n初始产生费用 42.04 元\n"
       "实际融资金额 51857.96 元\n期间融资利息 383.92 元\n购回交易金额 52283.92 元\n"
       "购回产生费用 16.21 元\n实际归还金额 52300.13 元\n"},
      // each day count under its own label, not under its neighbour's as a unit
      {kGeneral, "date 1094 2026-03-02\ndate 1095 2026-03-16\nclick 1097\n", "自然日 14\n工作日 10\n交易日 10\n"},
      // inputs set aside with their labels are no results: the option's
      // days, the bond page's unused terms
      {kOption, "click 1115\n",
       "理论价格 10.0078\nDelta(δ) 0.946479\nGamma(γ) 0.0158883\nRho(ρ) 7.99247\n"
       "Lambda(λ) 3.2656\nTheta(θ) -2.40354\n"},
      {kBond, "", "计算结果 0\n"},
  };
  for (const Case& c : cases) {
    QGuiApplication::clipboard()->clear();
    Script(std::string(c.page) + c.script + "menu page 复制全部结果");
    EXPECT_EQ(Clipboard(), c.lines);
  }
}

TEST_F(ResultsTest, PrintClipboardPrintsEachLine) {
  QGuiApplication::clipboard()->setText("a\nb c\n");
  Script("print clipboard");
  EXPECT_NE(out_.str().find("clipboard: a\nclipboard: b c\n"), std::string::npos) << out_.str();
}

// --- lists

TEST_F(ResultsTest, ScheduleRowsCopyTabSeparatedWithTheirHeader) {
  const std::string header = "期次\t利息\t本金\t本息合计\t剩余本金\n";
  const std::string first = "1\t500.000\t8106.643\t8606.643\t91893.357\n";
  const std::string last = "12\t42.819\t8563.824\t8606.643\t0.000\n";
  const std::string schedule = std::string(kLoan) + "set 1029 100000\nset 1038 12\nset 1017 6\nclick 1\nclick 1008\n";
  struct Case {
    const char* script;  // in the schedule window
    std::string clipboard;
  };
  const Case cases[] = {
      {"rowclick 1043 0\nkey Ctrl+C", header + first},
      {"menu 1043[11] 复制", header + last},
  };
  for (const Case& c : cases) {
    QGuiApplication::clipboard()->clear();
    out_.str("");
    Script(schedule + c.script + "\nprint clipboard\nclose");
    EXPECT_EQ(PrintedClipboard(), c.clipboard) << c.script;
  }
  out_.str("");
  Script(schedule + "menu 1043 全部复制\nprint clipboard\nclose");
  const std::string all = PrintedClipboard();
  EXPECT_EQ(all.rfind(header, 0), 0u) << all;
  EXPECT_NE(all.find("\n" + last + "总计\t3279.716\t100000.000\t103279.716\t\n"), std::string::npos) << all;
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 1 + 12 + 1);
}

TEST_F(ResultsTest, SeveralSelectedRowsCopyTogether) {
  Script("page 股票类/详细盈亏\nset 1191 600100\nset 1195 1000\nclick 1205\nset 1191 600100\n"
         "set 1195 2000\nclick 1205\nset 1191 600100\nset 1195 3000\nclick 1205\nrowclick 1043 0");
  auto* list = qobject_cast<QTreeWidget*>(Top()->Control(1043));
  ASSERT_EQ(list->topLevelItemCount(), 3);
  list->topLevelItem(2)->setSelected(true);  // as a Ctrl+click adds it
  Script("key Ctrl+C");
  const auto table = ListTable(*Top(), 1043, ListRows::All);
  EXPECT_EQ(Clipboard(), TabSeparatedText({table[0], table[1], table[3]}));
}

TEST_F(ResultsTest, AListCellCutShortShowsWholeInItsTooltip) {
  Script("page 股票类/详细盈亏\nset 1191 600100\nset 1195 1000\nclick 1205");
  auto* list = qobject_cast<QTreeWidget*>(Top()->Control(1043));
  ASSERT_EQ(list->topLevelItemCount(), 1);
  auto tipAt = [list](int col) {
    // A tooltip goes after a short delay: let the last one go first.
    QToolTip::hideText();
    QElapsedTimer waited;
    waited.start();
    while (QToolTip::isVisible() && waited.elapsed() < 3000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QRect cell = list->visualItemRect(list->topLevelItem(0));
    const int x = list->header()->sectionViewportPosition(col) + list->columnWidth(col) / 2;
    const QPoint at(x, cell.center().y());
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
  };
  Top()->ListSetCell(1043, 0, 6, "61725000000000000.000");
  EXPECT_EQ(tipAt(6), "61725000000000000.000");
  Top()->ListSetCell(1043, 0, 6, "1");
  EXPECT_EQ(tipAt(6), "");
}

// A column is as wide as its widest cell however the rows came: filled in
// batches (measured as they were built), a cell set longer, the widest row
// removed again (the column narrows back), a check changed (nothing moves).
TEST_F(ResultsTest, AListColumnFollowsItsWidestCellThroughEveryChange) {
  Script("page 股票类/详细盈亏");
  CPage* page = Top();
  auto* list = qobject_cast<QTreeWidget*>(page->Control(1043));
  ASSERT_NE(list, nullptr);
  constexpr int kCol = 6;  // 交易股数
  const auto settle = [] {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  };
  const auto fits = [&](const char* text) {
    return list->columnWidth(kCol) >= QFontMetrics(list->font()).horizontalAdvance(text);
  };
  const auto row = [](const char* quantity) {
    std::vector<std::string> cells(11, "1");
    cells[kCol] = quantity;
    return cells;
  };
  page->ListAppendRows(1043, {row("100"), row("200")});
  settle();
  const int narrow = list->columnWidth(kCol);
  const char* const kLong = "12345678901234567";
  ASSERT_FALSE(fits(kLong)) << "the long text must need more than the column's share";
  page->ListAppendRows(1043, {row("300"), row(kLong)});
  settle();
  EXPECT_TRUE(fits(kLong));
  const char* const kLonger = "1234567890123456789012";
  page->ListSetCell(1043, 0, kCol, kLonger);
  settle();
  EXPECT_TRUE(fits(kLonger));
  const int widest = list->columnWidth(kCol);
  page->ListSetChecked(1043, 1, true);
  settle();
  EXPECT_EQ(list->columnWidth(kCol), widest);
  page->ListSetCell(1043, 0, kCol, "100");
  page->ListDeleteRow(1043, 3);
  settle();
  EXPECT_EQ(list->columnWidth(kCol), narrow);
}

// Figures stand right and texts left in every row, however the row came:
// filled in a batch, inserted one at a time, or a cell set afterwards. Each
// cell takes its column's alignment, the one its header shows.
TEST_F(ResultsTest, EveryRowTakesItsColumnsAlignment) {
  ScheduleWindow window(nullptr, LoanScheduleTable(3, 0, 1000, 340, 0.01));
  ASSERT_TRUE(window.Create(nullptr));
  auto* list = qobject_cast<QTreeWidget*>(window.Control(1043));
  ASSERT_NE(list, nullptr);
  window.ListInsertRow(1043, 1, "9");
  window.ListSetCell(1043, 1, 2, "12.000");
  window.ListAppendRows(1043, {{"10", "1.000", "2.000", "3.000", "4.000"}});
  ASSERT_EQ(list->topLevelItemCount(), 6);  // three periods, the total, two more
  ASSERT_EQ(list->columnCount(), 5);
  for (int c = 0; c < 5; ++c) {
    const bool columnRight = list->headerItem()->textAlignment(c) & Qt::AlignRight;
    EXPECT_EQ(columnRight, c > 0) << "column " << c;  // the period left, the figures right
    for (int r = 0; r < 6; ++r) {
      const int cell = list->topLevelItem(r)->textAlignment(c);
      EXPECT_EQ(static_cast<bool>(cell & Qt::AlignRight), columnRight) << "row " << r << " column " << c;
      if (columnRight) {
        EXPECT_TRUE(cell & Qt::AlignVCenter) << "row " << r << " column " << c;
      }
    }
  }
}

TEST_F(ResultsTest, ListsExportCsvThatReadsBackCellByCell) {
  struct Case {
    const char* name;
    std::string script;  // fills the list and shows it on the top page
    const char* proposed;
    const char* header;  // for a modal window, which is gone when the script ends
  };
  const Case cases[] = {
      {"schedule", std::string(kLoan) + kLoanComputed + "click 1008\n", "详细还款信息.csv",
       "期次,利息,本金,本息合计,剩余本金"},
      {"combined",
       "page 银行类/组合贷款\nset 1029 100000\nset 1017 4.9\nset 1030 50000\nset 1031 3.25\n"
       "set 1038 24\nclick 1008\n",
       "详细还款信息.csv", "期次,商贷本金,商贷利息,公积金本金,公积金利息,本息合计,剩余本金"},
      {"ledger",
       "page 股票类/详细盈亏\nset 1191 600100\nset 1195 1000\nclick 1205\nclick 1212\nset 1191 600100\n"
       "set 1194 11\nclick 1205\nclick 1215\n",
       "详细盈亏.csv", nullptr},
      {"exrights", "clock 2026-03-05 09:30:00\n" + std::string(kExRights) + "set 1044 000100\nclick 1502\n",
       "复权计算.csv", nullptr},
  };
  for (const Case& c : cases) {
    const fs::path file = TempFile(std::string(c.name) + ".csv");
    driver_->ClearMessages();
    Script(c.script + "savefile " + file.string() + "\nmenu 1043 导出CSV…\nprint 1043" +
           (c.header ? "\nclose" : ""));
    EXPECT_TRUE(driver_->Messages().empty()) << c.name;
    EXPECT_NE(out_.str().find(std::string("| ") + c.proposed + " -> " + file.string()), std::string::npos)
        << out_.str();
    bool mark = false;
    const std::vector<TextRow> read = ReadCsv(file, &mark);
    EXPECT_TRUE(mark) << c.name;
    const std::vector<TextRow> shown = PrintedRows(1043);
    ASSERT_GE(shown.size(), 2u) << c.name << out_.str();
    ASSERT_EQ(read.size(), shown.size() + 1) << c.name;
    if (c.header) {
      std::string header;
      for (const std::string& cell : read[0]) header += (header.empty() ? "" : ",") + cell;
      EXPECT_EQ(header, c.header);
    } else {
      EXPECT_EQ(read[0], ListTable(*Top(), 1043, ListRows::All)[0]) << c.name;
    }
    for (size_t r = 0; r < shown.size(); ++r) {
      ASSERT_EQ(read[r + 1].size(), shown[r].size()) << c.name << " row " << r;
      for (size_t col = 0; col < shown[r].size(); ++col)
        EXPECT_EQ(read[r + 1][col], shown[r][col]) << c.name << " row " << r << " col " << col;
    }
  }
}

TEST_F(ResultsTest, NothingIsWrittenUnlessTheSaveDialogIsAnswered) {
  const fs::path file = TempFile("once.csv");
  Script(std::string(kLoan) + kLoanComputed + "click 1008\nmenu 1043 导出CSV…\nmenu chart 导出图片…\n" +
         "savefile " + file.string() + "\nmenu 1043 导出CSV…\nmenu 1043 导出CSV…\nclose");
  const std::string out = out_.str();
  EXPECT_NE(out.find("save: 导出CSV | 详细还款信息.csv -> cancelled\n"
                     "save: 导出图片 | 详细还款信息-图表.png -> cancelled\n"
                     "save: 导出CSV | 详细还款信息.csv -> " + file.string() + "\n"
                     "save: 导出CSV | 详细还款信息.csv -> cancelled\n"),
            std::string::npos)
      << out;
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(ResultsTest, AFileThatCannotBeWrittenIsReported) {
  Script(std::string(kLoan) + kLoanComputed +
         "click 1008\nsavefile /nonexistent-folder/x.csv\nmenu 1043 导出CSV…");
  EXPECT_EQ(LastMessage(), "提示信息 | 无法写入文件：/nonexistent-folder/x.csv");
}

// A path that is there but is no regular file is refused at once, and left
// as it was: a pipe would hold the window until someone read it.
TEST_F(ResultsTest, AnExportOverWhatIsNoRegularFileIsRefusedAtOnce) {
  const fs::path fifo = TempFile("fifo.csv");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path folder = TempFile("folder.csv");
  fs::create_directory(folder);
  struct Case {
    std::string path;
    const char* menu;
  };
  const Case cases[] = {
      {fifo.string(), "menu 1043 导出CSV…"},
      {fifo.string(), "menu chart 导出图片…"},
      {folder.string(), "menu 1043 导出CSV…"},
      {"/dev/null", "menu 1043 导出CSV…"},
  };
  for (const Case& c : cases) {
    driver_->ClearMessages();
    QElapsedTimer took;
    took.start();
    Script(std::string(kLoan) + kLoanComputed + "click 1008\nsavefile " + c.path + "\n" + c.menu +
           "\nclose");
    EXPECT_LT(took.elapsed(), 10000) << c.path;
    EXPECT_EQ(LastMessage(), "提示信息 | 无法写入文件：" + c.path) << c.menu;
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(folder));
}

// --- the repayment chart

TEST_F(ResultsTest, TheChartFollowsTheScheduleAndExportsAsPng) {
  struct Case {
    const char* method;  // index of 1056
    const char* term;
    const char* description;  // from the schedule's first and last rows
  };
  const Case cases[] = {
      {"0", "240",
       "共240期。折线为剩余本金，由500000.00元降至0.00元；柱形为每期还款，分为利息和本金，"
       "第1期还款3272.22元（利息2041.67元，本金1230.55元），第240期还款3272.22元（利息13.31元，本金3258.91元）。"},
      {"1", "240",
       "共240期。折线为剩余本金，由500000.00元降至0.00元；柱形为每期还款，分为利息和本金，"
       "第1期还款4125.00元（利息2041.67元，本金2083.33元），第240期还款2091.84元（利息8.51元，本金2083.33元）。"},
      {"0", "1199", "共1199期。"},
  };
  for (const Case& c : cases) {
    const fs::path png = TempFile(std::string("chart-") + c.method + "-" + c.term + ".png");
    Script(std::string(kLoan) + "set 1029 500000\nset 1038 " + c.term + "\nset 1017 4.9\nselect 1056 " +
           c.method + "\nclick 1\nclick 1008\nprint chart\nsavefile " + png.string() +
           "\nmenu chart 导出图片…\nclose");
    // The chart 1100 of the schedule window 1014, as the window lays it out.
    const ControlTemplate* chartTemplate = nullptr;
    for (const ControlTemplate& t : FindTemplate(1014)->controls)
      if (t.id == 1100) chartTemplate = &t;
    ASSERT_NE(chartTemplate, nullptr);
    const QSize onScreen = DluToPixels(0, 0, chartTemplate->cx, chartTemplate->cy,
                                       BaseUnitsOf(DialogFont())).size();
    EXPECT_NE(out_.str().find(std::string("chart: 还款图表：") + c.description), std::string::npos)
        << out_.str();
    QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull()) << png;
    // Drawn at twice its size on screen, for print and high-resolution screens.
    EXPECT_EQ(image.size(), onScreen * 2);
    EXPECT_GT(onScreen.width(), 300);
    EXPECT_GT(onScreen.height(), 150);
    // Both parts of the payment columns are drawn.
    int principal = 0, interest = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y) & 0xFFFFFF;
        principal += p == 0x4678BE;
        interest += p == 0xF0AA3C;
      }
    EXPECT_GT(principal, 1000) << c.term;
    EXPECT_GT(interest, 1000) << c.term;
  }
}

TEST_F(ResultsTest, TheChartNamesThePeriodUnderThePointer) {
  RepaymentChart chart(nullptr);
  chart.resize(400, 260);
  chart.SetSeries({1000, {10, 5}, {500, 500}, {500, 0}});
  const int y = chart.height() / 2;
  EXPECT_EQ(chart.PeriodAt({chart.width() * 3 / 10, y}), 1);
  EXPECT_EQ(chart.PeriodAt({chart.width() * 7 / 10, y}), 2);
  EXPECT_EQ(chart.PeriodAt({2, 2}), 0);  // the legend, outside the plot
  EXPECT_EQ(chart.PeriodTip(2).toStdString(), "第2期\n利息 5.000 元\n本金 500.000 元\n剩余本金 0.000 元");
  EXPECT_TRUE(chart.PeriodTip(3).isEmpty());
}

// --- accessibility

TEST_F(ResultsTest, FieldsAreNamedAfterTheirLabelsAndUnits) {
  struct Case {
    const char* page;
    int id;
    const char* name;
    const char* unit;
  };
  const Case cases[] = {
      {kLoan, 1029, "贷款总额", "元"},       {kLoan, 1038, "贷款期限", "月"},
      {kLoan, 1033, "偿还频率", ""},         {kLoan, 1018, "每期偿还等额本息", "元"},
      {kPremium, 1435, "母基代码", ""},      {kPremium, 1033, "套利收益", ""},
      {kPremium, 1095, "拆分日T+2", ""},     {kRepurchase, 1465, "初始交易金额", "元"},
      {kRepurchase, 1468, "前收盘价", "元"}, {kRepurchase, 1469, "证券数量", "股"},
      // a label after a field is not its unit: "自然日 [1099] 工作日 [1100]"
      {kGeneral, 1099, "自然日", ""},        {kGeneral, 1100, "工作日", ""},
      {kBond, 1136, "现价", ""},             {kGeneral, 1059, "计算结果", ""},
      // a unit between two fields stays the first one's: "[1404] 年 [1405] 月"
      {kPrepay, 1404, "首次还款日期", "年"}, {kPrepay, 1405, "首次还款日期", "月"},
      // a radio button in front of a field names it
      {kOption, 1104, "美式期权", "天"},
  };
  for (const Case& c : cases) {
    Script(c.page);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Top()->Control(c.id));
    ASSERT_NE(a, nullptr) << c.id;
    if (Top()->KindOf(c.id) == CtlKind::ComboList) {
      // A drop-down list says its entry; its label is found through the relation.
      const auto labels = a->relations(QAccessible::Label);
      ASSERT_EQ(labels.size(), 1) << c.id;
      EXPECT_EQ(labels.first().first->text(QAccessible::Name).toStdString(), std::string(c.name) + ":");
      continue;
    }
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name) << c.id;
    EXPECT_EQ(a->text(QAccessible::Description).toStdString(), c.unit) << c.id;
  }
  // a screen reader says label, value, unit
  Script(std::string(kLoan) + "set 1029 500000");
  QAccessibleInterface* amount = QAccessible::queryAccessibleInterface(Top()->Control(1029));
  EXPECT_EQ((amount->text(QAccessible::Name) + " " + amount->text(QAccessible::Value) + " " +
             amount->text(QAccessible::Description))
                .toStdString(),
            "贷款总额 500000 元");
  // a label the page changes renames its field
  Script("select 1056 1");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Top()->Control(1018))->text(QAccessible::Name).toStdString(),
            "每期偿还等额本金");
}

TEST_F(ResultsTest, ResultsAreAnnouncedReadOnlyAndTheChartDescribed) {
  Script(kPremium);
  QAccessibleInterface* result = QAccessible::queryAccessibleInterface(Top()->Control(1033));
  EXPECT_TRUE(result->state().readOnly);
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(Top()->Control(1434))->state().readOnly);
  QAccessibleInterface* disabled = QAccessible::queryAccessibleInterface(Top()->Control(1045));
  EXPECT_TRUE(disabled->state().readOnly);

  RepaymentChart chart(nullptr);
  chart.SetSeries({1000, {10, 5}, {500, 500}, {500, 0}});
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&chart);
  EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "还款图表");
  EXPECT_EQ(a->text(QAccessible::Description).toStdString(),
            "还款图表：共2期。折线为剩余本金，由1000.00元降至0.00元；柱形为每期还款，分为利息和本金，"
            "第1期还款510.00元（利息10.00元，本金500.00元），第2期还款505.00元（利息5.00元，本金500.00元）。");
}

}  // namespace
}  // namespace calctool::testing

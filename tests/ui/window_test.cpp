#include <QApplication>
#include <QTreeWidget>
#include <atomic>
#include <thread>
#include <vector>

#include "window/show_window.h"
#include "window/tree_items.h"
#include "window_fixture.h"

namespace calctool::testing {
namespace {

TEST_F(WindowTest, TreeHasTheItemsInOrderWithGroupsNested) {
  QTreeWidget* tree = g_pMainDlg.load()->Tree();
  ASSERT_EQ(tree->topLevelItemCount(), 15);
  EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), "股票类");
  EXPECT_EQ(tree->topLevelItem(0)->childCount(), 8);
  EXPECT_EQ(tree->topLevelItem(0)->child(3)->text(0).toStdString(), "笼子价格");
  EXPECT_EQ(tree->topLevelItem(14)->text(0).toStdString(), "综合计算");
  EXPECT_EQ(tree->topLevelItem(5)->text(0).toStdString(), "期货理财");
  EXPECT_EQ(tree->topLevelItem(5)->childCount(), 0);
  int groups = 0, pages = 0;
  for (const TreeItem& item : TreeItems()) (item.dialogId ? pages : groups)++;
  EXPECT_EQ(groups, 9);
  EXPECT_EQ(pages, 36);
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  EXPECT_FALSE(tree->topLevelItem(1)->isExpanded());
}

TEST_F(WindowTest, GroupClickTogglesWithoutChangingTitleOrPage) {
  const std::string page = Q("page");
  Script("tree 股票类\nexpect title 综合计算");
  EXPECT_FALSE(g_pMainDlg.load()->Tree()->topLevelItem(0)->isExpanded());
  EXPECT_EQ(Q("page"), page);
  Script("tree 股票类\nexpect title 综合计算");
  EXPECT_TRUE(g_pMainDlg.load()->Tree()->topLevelItem(0)->isExpanded());
}

TEST_F(WindowTest, ItemWithoutPageSetsOnlyTheTitle) {
  const std::string page = Q("page");
  Script("tree 约定购回\nexpect title 约定购回");
  EXPECT_EQ(Q("page"), page);
}

TEST_F(WindowTest, PageIsCreatedOnceCentredAndKeepsItsContents) {
  Script("tree 增长率计算\nexpect title 增长率计算\nexpect page 9001\nset 100 12");
  CMainDlg* w = g_pMainDlg.load();
  CPage* page = w->CurrentPage();
  ASSERT_NE(page, nullptr);
  const int tw = w->Tree()->width(), th = w->Title()->height();
  EXPECT_EQ(page->x(), tw + (w->width() - tw - page->width()) / 2);
  EXPECT_EQ(page->y(), (w->height() + th - page->height()) / 2);
  Script("tree 增长率计算\nexpect 100 12");
  EXPECT_EQ(w->CurrentPage(), page);
}

TEST_F(WindowTest, EscapeClosesAndTheNextOpenIsFresh) {
  Script("tree 增长率计算\nset 100 5\nkey Escape\nprint page");
  EXPECT_EQ(g_pMainDlg.load(), nullptr);
  Script("open\nexpect title 综合计算\ntree 增长率计算\nexpect 100");
}

TEST_F(WindowTest, ConcurrentShowCallsOpenOneWindow) {
  if (CMainDlg* w = g_pMainDlg.load()) w->OnCancel();
  driver_->Run("print page");
  ASSERT_EQ(g_pMainDlg.load(), nullptr);
  std::vector<std::thread> threads;
  std::atomic<int> go{0};
  for (int i = 0; i < 32; ++i)
    threads.emplace_back([&] {
      while (!go.load()) std::this_thread::yield();
      ShowCalculator();
    });
  go = 1;
  for (auto& t : threads) t.join();
  for (int i = 0; i < 20; ++i) driver_->Run("print page");
  int windows = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (dynamic_cast<CMainDlg*>(top) && top->isVisible()) ++windows;
  EXPECT_EQ(windows, 1);
  EXPECT_NE(g_pMainDlg.load(), nullptr);
}

}  // namespace
}  // namespace calctool::testing

namespace calctool::testing {
namespace {

TEST_F(WindowTest, ShowWhileOpenRaisesAndRestoresTheSameWindow) {
  CMainDlg* w = g_pMainDlg.load();
  w->showMinimized();
  driver_->Run("print page");
  ShowCalculator();
  driver_->Run("print page");
  EXPECT_EQ(g_pMainDlg.load(), w);
  EXPECT_FALSE(w->isMinimized());
  EXPECT_TRUE(w->isVisible());
}

}  // namespace
}  // namespace calctool::testing

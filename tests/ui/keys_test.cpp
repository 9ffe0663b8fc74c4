/*
 * Checks how the keyboard moves the focus and starts a computation on a page opened from the tree,
 * and how field text passes to and from the page's members. The fixture opens the page once per
 * test; scripts then press keys and type, while assertions read counters and members straight from
 * Page(). Enter, Tab and the arrow keys are tested apart because they treat the same field
 * differently.
 */
#include "window_fixture.h"

namespace calctool::testing {
namespace {

class KeysTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Script("tree 增长率计算");
    ASSERT_NE(Page(), nullptr);
  }
};

TEST_F(KeysTest, EnterWalksTheFieldsAndComputesOnReachingTheButton) {
  Script("set 100 1\nkey Enter\nexpect focus 101\ntype 2\nkey Enter\nexpect focus 102\n"
         "type 3\nkey Enter\nexpect focus 102\nexpect 103 3.000000");
  EXPECT_EQ(Page()->computes, 1);
  Script("focus 1\nkey Enter\nexpect focus 1");  // on the button itself
  EXPECT_EQ(Page()->computes, 2);
}

TEST_F(KeysTest, EnterOnTheClearButtonMovesOnWithoutClearing) {
  Script("focus 1062\nkey Enter\nexpect focus 103");
  EXPECT_EQ(Page()->clears, 0);
}

TEST_F(KeysTest, UpAndDownMoveTheFocusAndAreUsedUp) {
  Script("set 101 42\nkey Up\nexpect focus 100\nkey Down\nkey Down\nexpect focus 102\n"
         "key Up\nexpect focus 101\nexpect 101 42");
}

TEST_F(KeysTest, UpInTheTreeActsOnThePage) {
  Script("focus 101");
  QTreeWidget* tree = g_pMainDlg.load()->Tree();
  tree->setFocus();
  QTreeWidgetItem* selected = tree->currentItem();
  Script("key Up\nexpect focus 103");  // from outside the page: the last field
  EXPECT_EQ(tree->currentItem(), selected);
}

TEST_F(KeysTest, TabAndBacktabWrapWithinThePage) {
  // Tab from 102 lands on button 1, whereas Enter in 102 computes and leaves the focus there.
  Script("focus 103\nkey Tab\nexpect focus 100\nkey Backtab\nexpect focus 103\n"
         "focus 102\nkey Tab\nexpect focus 1");
}

TEST_F(KeysTest, EscapeInAFieldClosesTheWindow) {
  Script("focus 100\nkey Escape\nprint page");
  EXPECT_EQ(g_pMainDlg.load(), nullptr);
}

TEST_F(KeysTest, AFieldThatFailsStopsTheReadAndKeepsLaterMembers) {
  // The 7 is a marker: 100 is read into a first, 101 fails, so b must keep 7 and n its 0.
  Page()->b = 7;
  Script("set 100 1\nset 101 abc\nset 102 5\nclick 1\nexpect focus 101\nexpect 103");
  EXPECT_EQ(driver_->Messages().back(), "提示信息 | 请输入一个数字。");
  EXPECT_EQ(driver_->MessageIcons().back(), MsgIcon::Information);
  EXPECT_EQ(Page()->a, 1);
  EXPECT_EQ(Page()->b, 7);
  EXPECT_EQ(Page()->n, 0);
  Script("set 101 2\nset 102 1.5\nclick 1\nexpect focus 102");
  EXPECT_EQ(driver_->Messages().back(), "提示信息 | 请输入一个整数。");
}

TEST_F(KeysTest, ChangeNotifiesOnTypingAndOnSetTextButNotOnAnUnchangedWrite) {
  Script("set 100 12");
  const int typed = Page()->changes;
  EXPECT_EQ(typed, 2);  // one notification per typed character
  // SetText notifies even for the same text; UpdateData(false) does so only when the text differs.
  Page()->SetText(100, "12");
  EXPECT_EQ(Page()->changes, typed + 1);
  Page()->a = 12;
  Page()->UpdateData(false);  // "12" stays: no notification
  EXPECT_EQ(Page()->changes, typed + 1);
  Page()->a = 13;
  Page()->UpdateData(false);
  EXPECT_EQ(Page()->changes, typed + 2);
}

}  // namespace
}  // namespace calctool::testing

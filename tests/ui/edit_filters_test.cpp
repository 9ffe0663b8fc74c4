#include "controls/edit_filters.h"

#include <gtest/gtest.h>

#include "window_fixture.h"

namespace calctool::testing {
namespace {

struct NumCase {
  char32_t ch;
  const char32_t* text;
  int selStart, selEnd;
  bool accepted;
};

TEST(CEditNum, TypingRules) {
  const NumCase cases[] = {
      {U'7', U"", 0, 0, true},       // digits always
      {0x08, U"12", 2, 2, true},     // backspace always
      {U'-', U"", 0, 0, true},       // minus at the start
      {U'-', U"5", 0, 0, true},      // minus in front of digits
      {U'-', U"5", 1, 1, false},     // minus after a digit
      {U'-', U"-5", 0, 0, false},    // a second minus
      {U'-', U"5", 0, 1, false},     // minus over a selection
      {U'.', U"", 0, 0, false},      // point at the start
      {U'.', U"-", 1, 1, false},     // point right after a leading minus
      {U'.', U"1", 1, 1, true},      // point after a digit
      {U'.', U"1.5", 3, 3, false},   // a second point
      {U'.', U"12", 0, 2, true},     // point replacing a selection
      {U'a', U"1", 1, 1, false},     // letters
      {U' ', U"1", 1, 1, false},     // blanks
      {0x16, U"1", 1, 1, false},     // the paste shortcut
  };
  for (const NumCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ch));
    EXPECT_EQ(CEditNum::AcceptChar(c.ch, c.text, c.selStart, c.selEnd), c.accepted);
  }
}

TEST(CEditGPDM, TypingRules) {
  EXPECT_TRUE(CEditGPDM::AcceptChar(U'0'));
  EXPECT_TRUE(CEditGPDM::AcceptChar(0x08));
  EXPECT_FALSE(CEditGPDM::AcceptChar(U'.'));
  EXPECT_FALSE(CEditGPDM::AcceptChar(U'a'));
  EXPECT_FALSE(CEditGPDM::AcceptChar(U'-'));
}

TEST_F(WindowTest, TypedIntoANumberEditTheFilterApplies) {
  Script("tree 增长率计算");
  ASSERT_NE(Page(), nullptr);
  CEditNum::Attach(*Page(), 100);
  CEditGPDM::Attach(*Page(), 101);
  Script("set 100 -1.5\nexpect 100 -1.5\n"
         "set 100\ntype .\nexpect 100\n"           // a point into an empty field
         "set 100 5-\nexpect 100 5\n"              // a minus after a digit
         "set 100 1..2\nexpect 100 1.2\n"          // a second point
         "set 100\ntype -.3\nexpect 100 -3\n"     // a point right after a leading minus
         "set 100 12\nkey Home\ntype .\nexpect 100 12\n"
         "set 100 12\nset 100 .5\nexpect 100 5\n"   // a point over the whole text goes on release
         "set 101 60a0.00\nexpect 101 60000\n"
         // Tab and Shift+Tab are no characters: they move the focus on.
         "focus 100\nkey Tab\nexpect focus 101\nkey Tab\nexpect focus 102\n"
         "key Backtab\nexpect focus 101\nkey Backtab\nexpect focus 100");
}

}  // namespace
}  // namespace calctool::testing

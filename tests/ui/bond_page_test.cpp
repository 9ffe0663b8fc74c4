// The bond calculator page, driven through the driver as a user would.
#include <cmath>

#include "common/clock.h"
#include "common/format.h"
#include "controls/page.h"
#include "window_fixture.h"

namespace calctool::testing {
namespace {

constexpr int kLabels[] = {1160, 1161, 1162, 1163, 1164, 1165, 1166, 1167, 1168, 1169,
                           1170, 1171, 1172, 1173, 1174, 1175, 1176, 1177, 1178, 1179};
constexpr int kInputs[] = {1136, 1137, 1138, 1139, 1140, 1141, 1142, 1143, 1144, 1145,
                           1147, 1148, 1149, 1150, 1151, 1152, 1153, 1154, 1155, 1156};
constexpr int kEdits[] = {1018, 1136, 1137, 1138, 1144, 1145, 1147,
                          1148, 1149, 1150, 1151, 1152, 1153, 1156};

class BondPageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Every date starts on 1 January 2026.
    Script("key Escape\nclock 2026-01-01 09:30:00\nopen\ntree 债券类\ntree 债券收益\n"
           "expect page 1036");
  }
  void TearDown() override {
    WindowTest::TearDown();
    SetFixedNow(std::nullopt);
  }
  CPage* Bond() { return driver_->TopPage(); }
  // The enabled fields as a mask string.
  std::string EnabledMask() {
    std::string mask;
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(Bond()->IsEnabled(kLabels[i]), Bond()->IsEnabled(kInputs[i])) << i;
      mask += Bond()->IsEnabled(kInputs[i]) ? '1' : '0';
    }
    return mask;
  }
  double Result() { return std::stod(Q("1018")); }
  std::vector<std::string> Messages() { return driver_->Messages(); }
};

TEST_F(BondPageTest, OpensOnTheYieldOfAFixedRateBond) {
  Script("expect focus 1157\nexpect 1157 0 到期收益率\nexpect 1158 0 非含权\n"
         "expect 1146 0 固定利率\nexpect 1139 0 到期一次性付\nexpect 1181");
  for (int id : kEdits) EXPECT_EQ(Q(std::to_string(id)), "0") << id;
  EXPECT_EQ(Bond()->ComboCount(1157), 6);
  EXPECT_EQ(Bond()->ComboText(1146, 3), "贴现债券");
  EXPECT_EQ(Bond()->ComboText(1139, 4), "每年四付");
  EXPECT_EQ(EnabledMask(), "11010111010100000000");
  // Paid once at maturity: no coupon frequency to work with.
  Script("click 1115\nexpect 1018 0.0000000000");
  EXPECT_EQ(Messages(), std::vector<std::string>{"金融计算器 | 计息频率设置不切实际"});
}

TEST_F(BondPageTest, SelectionsApplyTheirMask) {
  struct Case {
    int calculation, option, kind;
    const char* mask;
  };
  const Case cases[] = {
      {1, 0, 2, "01111100010000100000"},
      {1, 1, 1, "01101100010011000000"},
      {3, 1, 0, "00000000000000000000"},
      {2, 1, 3, "00000000000000010111"},
      {4, 0, 3, "11000101000000000000"},
  };
  for (const auto& c : cases) {
    Script(Format("select 1157 %d\nselect 1158 %d\nselect 1146 %d", c.calculation, c.option, c.kind));
    EXPECT_EQ(EnabledMask(), c.mask);
  }
  // The frequency list leaves the mask alone; the hint follows the stepped field.
  Script("select 1157 0\nselect 1158 0\nselect 1146 2\nselect 1139 3\n"
         "expect 1181 提示：差别利率逐期间用逗号(,)分隔。");
  EXPECT_EQ(EnabledMask(), "11010111010000100000");
  Script("select 1146 3\nexpect 1181");
}

TEST_F(BondPageTest, ComputesEachCalculation) {
  // Annual 5 % coupons a year, two and three years away, priced at 6 %.
  const double price = 5 / 1.06 + 5 / std::pow(1.06, 2) + 105 / std::pow(1.06, 3);
  Script("select 1139 1\ndate 1142 2027-01-01\ndate 1141 2029-01-01\nset 1137 100\n"
         "set 1148 5\nset 1136 " + Format("%f", price) + "\nclick 1115");
  EXPECT_NEAR(Result(), 0.06, 1e-6);
  Script("select 1157 4\nclick 1115");  // the modified duration, Macaulay / (1 + y)
  const double weighted = (1 * 5 / 1.06 + 2 * 5 / std::pow(1.06, 2) + 3 * 105 / std::pow(1.06, 3));
  EXPECT_NEAR(Result(), weighted / price / 1.06, 1e-5);
  Script("select 1157 3\nset 1144 6\nclick 1115");  // value at 6 %
  EXPECT_NEAR(Result(), price, 1e-6);

  // Subscriber's yield of a ten-year 5 % bond bought at par.
  Script("select 1157 1\ndate 1141 2036-01-01\nset 1138 100\nclick 1115\nexpect 1018 0.0500000000");
  // Held a year: 5 less 20 % interest tax, 3 less 10 % gains tax, on 98.
  Script("select 1157 2\ndate 1155 2027-01-01\nset 1152 98\nset 1153 101\nset 1145 20\n"
         "set 1147 10\nclick 1115\nexpect 1018 " + Format("%0.10f", 6.7 / 98));
  // A discount bond one year from maturity, 106.25 for 100: a yield of
  // 1/16, which the solver meets exactly; 1 / 1.0625 = 0.94117647058...
  Script("select 1146 3\nselect 1157 4\ndate 1141 2027-01-01\nset 1136 100\nset 1137 106.25\n"
         "click 1115\nexpect 1018 0.9411764706");
  Script("select 1157 0\nset 1137 100\nset 1136 " + Format("%f", 100 / 1.05) + "\nclick 1115");
  EXPECT_NEAR(Result(), 0.05, 1e-6);
  // A loss too small for ten decimals keeps its sign, as the format writes it.
  Script("select 1157 2\nset 1152 98.0000000001\nset 1153 98\nset 1145 0\nset 1147 0\n"
         "date 1141 2028-01-01\nclick 1115\nexpect 1018 -0.0000000000");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(BondPageTest, InvalidFieldsAreReportedInReadingOrder) {
  struct Case {
    const char* script;
    const char* message;
    int focus;
  };
  const Case cases[] = {
      {"set 1136 -1\nset 1137 x", "现价设置无效", 1136},
      {"set 1137 1e2", "面值设置无效", 1137},
      {"set 1145 5%", "利息税率设置无效", 1145},
      {"select 1139 1\nset 1148 5%", "固定利率设置无效", 1148},
      {"select 1139 1\nselect 1146 2\nset 1151 3.5;4", "差别利率的第1个利率设置无效", 1151},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Script("click 1062\nselect 1146 0\nselect 1139 0\nset 1137 100\nset 1136 98");
    driver_->ClearMessages();
    Script(std::string(c.script) + "\nclick 1115\nexpect 1018 0.0000000000\nexpect focus " +
           std::to_string(c.focus));
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string("提示信息 | ") + c.message});
  }
}

TEST_F(BondPageTest, ImpracticalParametersAreSaid) {
  // Priced above every payment together: no yield in [0, 1].
  Script("select 1139 1\ndate 1142 2027-01-01\ndate 1141 2028-01-01\nset 1136 200\n"
         "set 1137 100\nset 1148 5\nclick 1115\nexpect 1018 0.0000000000");
  EXPECT_EQ(Messages(), std::vector<std::string>{"提示信息 | 参数设置不切实际，请修改现价与面值"});
  // Bought and sold on the same day: no finite yield.
  driver_->ClearMessages();
  Script("select 1157 2\nset 1152 98\nset 1153 101\nclick 1115\nexpect 1018 0.0000000000");
  EXPECT_EQ(Messages(), std::vector<std::string>{"提示信息 | 参数设置不切实际"});
  // With an option the value is not computed, and nothing is said.
  driver_->ClearMessages();
  Script("select 1157 3\nselect 1158 1\nclick 1115\nexpect 1018 0.0000000000");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BondPageTest, EnterInTheLastEnabledFieldComputes) {
  Script("focus 1136\nkey Enter\nexpect focus 1137\nkey Down\nexpect focus 1139\nkey Up\n"
         "expect focus 1137\nfocus 1148\nkey Enter\nexpect focus 1148");
  EXPECT_EQ(Messages(), std::vector<std::string>{"金融计算器 | 计息频率设置不切实际"});
}

TEST_F(BondPageTest, ClearResetsTheEditsOnly) {
  Script("select 1139 2\nselect 1157 2\nselect 1146 1\ndate 1155 2027-03-01\nset 1152 98\n"
         "set 1153 101\nset 1149 3\nset 1150 1\nclick 1115");
  ASSERT_NE(Q("1018"), "0");
  Script("click 1062\nexpect 1157 2 持有期收益率\nexpect 1146 1 浮动利率\nexpect 1139 2 每年二付");
  for (int id : kEdits) EXPECT_EQ(Q(std::to_string(id)), "0") << id;
  EXPECT_EQ(Bond()->GetDate(1155).Month(), 3);
  EXPECT_EQ(EnabledMask(), "01000000011011011110");
}

}  // namespace
}  // namespace calctool

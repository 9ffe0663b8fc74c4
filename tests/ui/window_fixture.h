// Opens the calculator window through the driver and closes it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "driver.h"
#include "test_page.h"
#include "window/main_dlg.h"
#include "window/title_static.h"

#include <QTreeWidget>

namespace calctool::testing {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_unique<ScriptDriver>(out_);
    ASSERT_TRUE(driver_->Run("open")) << out_.str();
  }
  void TearDown() override {
    if (CMainDlg* w = g_pMainDlg.load()) w->OnCancel();
    driver_->Run("print page");  // lets the closed window go
    driver_.reset();
    testPage_.reset();
  }
  // Shows the test page for its tree item until the test ends.
  void UseTestPage() { testPage_ = std::make_unique<ScopedTestPage>(); }
  // Runs script lines; fails the test with the driver's output when one fails.
  void Script(const std::string& text) {
    EXPECT_TRUE(driver_->RunScript(text)) << out_.str();
  }
  std::string Q(const std::string& what) { return driver_->Query(what); }
  TestPage* Page() { return dynamic_cast<TestPage*>(driver_->TopPage()); }

  std::ostringstream out_;
  std::unique_ptr<ScriptDriver> driver_;
  std::unique_ptr<ScopedTestPage> testPage_;
};

}  // namespace calctool::testing

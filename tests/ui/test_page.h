// A small page that exists only in the tests: two number fields, a compute
// button 1, a clear button 1062 and a field after them.
#pragma once

#include "controls/page.h"

namespace calctool::testing {

inline constexpr int kTestPageId = 9001;
inline constexpr int kTestTreeIndex = 44;  // shown in place of "增长率计算"
inline constexpr const char* kTestTreeLabel = "增长率计算";
inline constexpr int kStandInDialogId = 1443;  // the real page of that item

class TestPage : public CPage {
 public:
  explicit TestPage(QWidget* parent) : CPage(kTestPageId, parent) {}

  int computes = 0;
  int clears = 0;
  int changes = 0;
  double a = 0, b = 0;
  int n = 0;

 protected:
  void DoDataExchange(DataExchange& dx) override;
  std::span<const PageHandler> MessageMap() const override;
  int ComputeButtonId() const override { return 1; }

 private:
  void OnOK();
  void OnBtnClear() { ++clears; }
  void OnChangeA() { ++changes; }
};

// Registers the page (and, once, its template); the window then shows it
// for the tree item kTestTreeIndex in place of that item's own page.
void RegisterTestPage();
void UnregisterTestPage();

// While it lives, the item of dialogId has no page (as a page not built yet).
class ScopedAbsentPage {
 public:
  explicit ScopedAbsentPage(int dialogId);
  ~ScopedAbsentPage();
  ScopedAbsentPage(const ScopedAbsentPage&) = delete;
  ScopedAbsentPage& operator=(const ScopedAbsentPage&) = delete;

 private:
  int dialogId_;
};

}  // namespace calctool::testing

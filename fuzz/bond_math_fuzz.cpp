// Any bond form: every calculation ends, and what the page would show is a
// finite number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pages/bond_option/bond_math.h"
#include "fuzz_input.h"

namespace {


// The field texts come from the rest of the input, one per line.
class FuzzForm : public calctool::BondForm {
 public:
  std::string texts[calctool::kBondFieldCount];
  double days[calctool::kBondFieldCount] = {};
  int frequency = 0;

  std::string FieldText(int field) const override { return texts[field]; }
  int FrequencyIndex() const override { return frequency; }
  calctool::OleDateTime DateOf(int field) const override {
    // Within the pickers' range: years 100 to 9999.
    return calctool::OleDateTime::FromParts(2026, 1, 1).AddDays(days[field]);
  }
  void FocusField(int) override {}
  void ShowMessage(const std::string&, calctool::BondMessageBox) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace calctool;
  FuzzForm form;
  const int code = (1 << (Take<uint8_t>(data, size) % 6)) | (64 << (Take<uint8_t>(data, size) % 2)) |
                   (256 << (Take<uint8_t>(data, size) % 4));
  form.frequency = Take<uint8_t>(data, size) % 5;
  for (int field : {kFieldIssueDate, kFieldMaturityDate, kFieldNextCouponDate, kFieldCurrentDate,
                    kFieldBuyDate, kFieldSellDate})
    form.days[field] = Take<int16_t>(data, size) * 40;  // up to some 3,600 years either way
  int field = 0;
  for (size_t i = 0; i < size && field < kBondFieldCount; ++i) {
    if (data[i] == '\n') ++field;
    else form.texts[field] += static_cast<char>(data[i]);
  }
  const double value = CalcBond(code, form);
  if (!std::isfinite(value)) std::abort();
  return 0;
}

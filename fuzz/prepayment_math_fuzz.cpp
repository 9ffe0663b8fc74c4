// Any form values: the early repayment ends quickly, and whatever it solves
// has finite figures and a real month.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "pages/bank/prepayment_math.h"
#include "fuzz_input.h"

namespace {


bool Finite(double v) { return std::isfinite(v); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace calctool;
  EarlyRepayment loan;
  loan.mode = Take<uint8_t>(data, size) % 3;
  loan.handling = Take<uint8_t>(data, size) % 3;
  // Small terms and dates near the real ones most of the time, anything else
  // when the top bit says so.
  const auto near = [&](int base, int spread) {
    const int32_t raw = Take<int32_t>(data, size);
    return raw < 0 ? static_cast<int>(raw & std::numeric_limits<int32_t>::max())
                   : base + raw % spread;
  };
  loan.termYears = near(0, 120);
  loan.firstYear = near(1975, 60);
  loan.firstMonth = near(0, 15);
  loan.repayYear = near(1975, 60);
  loan.repayMonth = near(0, 15);
  loan.amount = Take<double>(data, size);
  loan.rate = Take<double>(data, size);
  loan.extra = Take<double>(data, size);
  if (!Finite(loan.amount) || !Finite(loan.rate) || !Finite(loan.extra))
    return 0;  // the form never reads a non-finite number

  const PrepayResult r = SolveEarlyRepayment(loan);
  if (r.status != PrepayStatus::kSolved && r.status != PrepayStatus::kPaysOffAll) return 0;
  if (!Finite(r.payment) || !Finite(r.paid) || !Finite(r.interestPaid)) std::abort();
  if (r.status == PrepayStatus::kSolved && r.repaid) {
    if (!Finite(r.due) || !Finite(r.newPayment) || !Finite(r.saved)) std::abort();
    if (r.lastPayment.month < 1 || r.lastPayment.month > 12) std::abort();
    if (r.lastPayment.year > std::numeric_limits<int>::max()) std::abort();
  }
  return 0;
}

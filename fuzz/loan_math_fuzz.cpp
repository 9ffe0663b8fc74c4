// Any form values: validation and solving end, and a solved loan's schedule
// has finite figures only.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "pages/bank/loan_math.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace calctool;
  Loan loan;
  loan.item = Take<uint8_t>(data, size) % 4;
  loan.method = Take<uint8_t>(data, size) % 2;
  loan.frequency = Take<uint8_t>(data, size) % 5;
  loan.term = Take<uint16_t>(data, size) % kTermLimitMonths;  // the page caps the term
  loan.amount = Take<double>(data, size);
  loan.rate = Take<double>(data, size);
  loan.payment = Take<double>(data, size);
  if (!std::isfinite(loan.amount) || !std::isfinite(loan.rate) || !std::isfinite(loan.payment))
    return 0;  // the form never reads a non-finite number
  if (!LoanInputsValid(loan) || !SolveLoan(loan)) return 0;
  const int periods = PeriodCount(loan.term, loan.frequency);
  const LoanSchedule s = BuildSchedule(loan.method, periods, loan.amount, loan.payment,
                                       PeriodRate(loan.rate, loan.frequency));
  if (!std::isfinite(s.interest) || !std::isfinite(s.principal) || !std::isfinite(s.total))
    std::abort();
  return 0;
}

// Calendar date-times as the pages hold them: days since 30 December 1899,
// the fraction being the time of day, with a validity flag. Negative values
// follow the same convention as the positive ones for the time part: the
// integer part is the day, the absolute fraction the time of day.
#pragma once

#include <ctime>

namespace calctool {

class OleDateTime {
 public:
  OleDateTime() = default;  // valid, 30 December 1899 00:00:00
  explicit OleDateTime(double days) : days_(days) {}

  // An invalid value when a part is out of range or the day does not exist
  // in that month (31 April, 29 February of a common year). Years 100..9999.
  static OleDateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                               int second = 0);
  // The local date and time of a whole-second timestamp.
  static OleDateTime FromTimestamp(std::time_t t);
  static OleDateTime Invalid();

  bool IsValid() const { return valid_; }
  double Days() const { return days_; }

  // Parts of the value, rounded to the nearest second. 0 when invalid.
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // 1 = Sunday ... 7 = Saturday
  bool IsWeekend() const { return DayOfWeek() == 1 || DayOfWeek() == 7; }

  // Moves by whole or fractional days; the time of day stays for whole days.
  OleDateTime AddDays(double days) const;
  // The local timestamp of this value (whole seconds); -1 when invalid.
  std::time_t ToTimestamp() const;

  // Days as a continuous scale (undoes the negative-value convention), so
  // that differences and comparisons work across 30 December 1899.
  double Linear() const;
  static OleDateTime FromLinear(double linear);

 private:
  struct Parts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, weekday = 0;
  };
  Parts Split() const;

  double days_ = 0.0;
  bool valid_ = true;
};

// a - b in days (both must be valid).
double DiffDays(const OleDateTime& a, const OleDateTime& b);
// A difference in days as whole days: half a second is added in the
// direction of the sign, then the value is truncated toward zero.
int WholeDays(double diffDays);

}  // namespace calctool

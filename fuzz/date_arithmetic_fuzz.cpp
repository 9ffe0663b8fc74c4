// The date arithmetic of the general calculator against a day-by-day count:
// a date made from its parts gives those parts back, the calendar advances
// one day at a time as a wall calendar does, and working days over any span
// (counted, or stepped) match counting the weekdays one by one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/ole_datetime.h"
#include "fuzz_input.h"
#include "pages/general/general_math.h"

namespace {

using namespace calctool;

void Check(bool holds) {
  if (!holds) std::abort();
}

// The day numbers the dates cover: 1 January 100 to 31 December 9999.
constexpr int64_t kFirstDay = -657434;
constexpr int64_t kLastDay = 2958465;
// Day-by-day walks stay this short, so that every input runs quickly.
constexpr int64_t kMaxWalk = 4000;

int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }

// 30 December 1899, day 0, was a Saturday: 1 = Sunday ... 7 = Saturday.
int WeekdayOf(int64_t day) { return static_cast<int>(FloorMod(day + 6, 7)) + 1; }
bool IsWorkingDay(int64_t day) { return WeekdayOf(day) != 1 && WeekdayOf(day) != 7; }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysIn(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// A day with a time of day in whole seconds, as the date pickers hold them.
OleDateTime At(int64_t day, uint32_t seconds) {
  return OleDateTime::FromLinear(static_cast<double>(day) + (seconds % 86400) / 86400.0);
}

void PartsGoBothWays(int year, int month, int day, int hour, int minute, int second) {
  const OleDateTime t = OleDateTime::FromParts(year, month, day, hour, minute, second);
  const bool exists = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                      day <= DaysIn(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
                      minute <= 59 && second >= 0 && second <= 59;
  Check(t.IsValid() == exists);
  if (!exists) return;
  Check(t.Year() == year && t.Month() == month && t.Day() == day);
  Check(t.Hour() == hour && t.Minute() == minute && t.Second() == second);
  const OleDateTime again = OleDateTime::FromLinear(t.Linear());
  Check(again.IsValid() && again.Year() == year && again.Day() == day && again.Second() == second);
}

// From a calendar day, walk forward one day at a time by the calendar's own
// rules; each step is one day further and one weekday on.
void CalendarWalk(int year, int month, int day, int64_t steps) {
  OleDateTime t = OleDateTime::FromParts(year, month, day);
  if (!t.IsValid()) return;
  for (int64_t i = 0; i < steps; ++i) {
    if (++day > DaysIn(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        if (++year > 9999) return;
      }
    }
    const OleDateTime next = OleDateTime::FromParts(year, month, day);
    Check(next.IsValid());
    Check(DiffDays(next, t) == 1.0);
    Check(next.DayOfWeek() == t.DayOfWeek() % 7 + 1);
    Check(next.DayOfWeek() == WeekdayOf(static_cast<int64_t>(next.Linear())));
    t = next;
  }
}

void WorkingDaysOverASpan(int64_t from, int64_t span, uint32_t fromTime, uint32_t toTime) {
  const int64_t to = from + span;
  if (to < kFirstDay || to > kLastDay) return;
  int64_t counted = 0;
  if (span >= 0) {
    for (int64_t d = from + 1; d <= to; ++d) counted += IsWorkingDay(d);
  } else {
    for (int64_t d = from - 1; d >= to; --d) counted -= IsWorkingDay(d);
  }
  const OleDateTime a = At(from, fromTime), b = At(to, toTime);
  Check(WorkingDaysBetween(a, b) == counted);
  const DateSpan s = SpanBetween(a, b);
  Check(s.calendarDays == span && s.workingDays == counted);
}

// Stepping n working days lands on the weekday that completes the count.
void WorkingDayStep(int64_t from, int32_t n, uint32_t time) {
  int64_t d = from;
  for (int32_t left = n; left != 0;) {
    d += n > 0 ? 1 : -1;
    if (d < kFirstDay || d > kLastDay) break;
    if (IsWorkingDay(d)) left += n > 0 ? -1 : 1;
  }
  const OleDateTime base = At(from, time);
  const DateOffsetResult r = DatePlusOffset(base, n, OffsetUnit::kWorkingDays);
  if (d < kFirstDay || d > kLastDay) {
    Check(!r.date.IsValid() && r.workingDays == 0);
    return;
  }
  Check(r.date.IsValid());
  // Whole days on, so the time of day is kept.
  Check(std::fabs(DiffDays(r.date, base) - static_cast<double>(d - from)) < 1e-6);
  Check(r.workingDays == n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto year = Take<int16_t>(data, size);
  const auto month = Take<int8_t>(data, size);
  const auto day = Take<int8_t>(data, size);
  const auto hour = Take<int8_t>(data, size);
  const auto minute = Take<int8_t>(data, size);
  const auto second = Take<int8_t>(data, size);
  PartsGoBothWays(year, month, day, hour, minute, second);
  CalendarWalk(year, month, day, Take<uint16_t>(data, size) % kMaxWalk);

  const int64_t from = kFirstDay + FloorMod(Take<int32_t>(data, size), kLastDay - kFirstDay + 1);
  const int64_t span = Take<int16_t>(data, size) % kMaxWalk;
  const auto fromTime = Take<uint32_t>(data, size);
  const auto toTime = Take<uint32_t>(data, size);
  WorkingDaysOverASpan(from, span, fromTime, toTime);
  WorkingDayStep(from, static_cast<int32_t>(span * 5 / 7), fromTime);
  return 0;
}

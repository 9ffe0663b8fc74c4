#include "common/ole_datetime.h"

#include <cmath>

namespace calctool {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kHalfSecond = 0.5 / kSecondsPerDay;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days from 1970-01-01 for a proleptic Gregorian date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

// 1899-12-30 counted from 1970-01-01.
constexpr long long kOleEpochFromUnix = -25569;

// Years 100..9999, as the date type of the reference framework accepts.
constexpr double kMinLinear = -657434.0;
constexpr double kMaxLinear = 2958465.99999;

}  // namespace

OleDateTime OleDateTime::Invalid() {
  OleDateTime t;
  t.valid_ = false;
  return t;
}

OleDateTime OleDateTime::FromParts(int year, int month, int day, int hour, int minute,
                                   int second) {
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59)
    return Invalid();
  const double date =
      static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month),
                                        static_cast<unsigned>(day)) -
                          kOleEpochFromUnix);
  const double time = (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;
  return FromLinear(date + time);
}

OleDateTime OleDateTime::FromTimestamp(std::time_t t) {
  std::tm local{};
  if (!localtime_r(&t, &local)) return Invalid();
  return FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                   local.tm_min, local.tm_sec);
}

double OleDateTime::Linear() const {
  if (days_ >= 0) return days_;
  // -1.25 is 29 December 1899 06:00: day -1, plus a quarter day.
  const double day = std::trunc(days_);
  return day + (day - days_);
}

OleDateTime OleDateTime::FromLinear(double linear) {
  if (!std::isfinite(linear) || linear < kMinLinear || linear > kMaxLinear) return Invalid();
  if (linear >= 0) return OleDateTime(linear);
  const double day = std::floor(linear);
  const double frac = linear - day;
  return OleDateTime(day - frac);
}

OleDateTime::Parts OleDateTime::Split() const {
  Parts p;
  if (!valid_) return p;
  const double linear = Linear();
  double day = std::floor(linear);
  long long secs = std::llround((linear - day) * kSecondsPerDay);
  if (secs >= 86400) {
    day += 1;
    secs -= 86400;
  }
  CivilFromDays(static_cast<long long>(day) + kOleEpochFromUnix, p.year, p.month, p.day);
  p.hour = static_cast<int>(secs / 3600);
  p.minute = static_cast<int>(secs / 60 % 60);
  p.second = static_cast<int>(secs % 60);
  // 30 December 1899 was a Saturday.
  long long w = (static_cast<long long>(day) + 6) % 7;
  if (w < 0) w += 7;
  p.weekday = static_cast<int>(w) + 1;
  return p;
}

int OleDateTime::Year() const { return Split().year; }
int OleDateTime::Month() const { return Split().month; }
int OleDateTime::Day() const { return Split().day; }
int OleDateTime::Hour() const { return Split().hour; }
int OleDateTime::Minute() const { return Split().minute; }
int OleDateTime::Second() const { return Split().second; }
int OleDateTime::DayOfWeek() const { return Split().weekday; }

OleDateTime OleDateTime::AddDays(double days) const {
  if (!valid_) return Invalid();
  return FromLinear(Linear() + days);
}

std::time_t OleDateTime::ToTimestamp() const {
  if (!valid_) return -1;
  const Parts p = Split();
  std::tm local{};
  local.tm_year = p.year - 1900;
  local.tm_mon = p.month - 1;
  local.tm_mday = p.day;
  local.tm_hour = p.hour;
  local.tm_min = p.minute;
  local.tm_sec = p.second;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

double DiffDays(const OleDateTime& a, const OleDateTime& b) { return a.Linear() - b.Linear(); }

int WholeDays(double diffDays) {
  const double rounded = diffDays + (diffDays >= 0 ? kHalfSecond : -kHalfSecond);
  return static_cast<int>(std::trunc(rounded));
}

}  // namespace calctool

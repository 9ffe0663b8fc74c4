// The currency exchange arithmetic: the built-in currencies with their rates
// in yuan per 100 units, and the conversion both ways at such a rate.
#pragma once

#include <optional>
#include <span>

namespace calctool {

struct Currency {
  const char* name;   // as the currency list shows it
  double ratePer100;  // yuan per 100 units
};

// The sixteen built-in currencies in list order, 美元 first.
std::span<const Currency> BuiltInCurrencies();

// The built-in rate of the currency at a list index; nothing for an index
// outside the table.
std::optional<double> BuiltInRate(int index);

// yuan = foreign x rate / 100. Nothing when the rate or the amount is not
// positive, or the result is not finite.
std::optional<double> ForeignToYuan(double foreign, double ratePer100);

// foreign = yuan x 100 / rate. Nothing when the rate or the amount is not
// positive, or the result is not finite.
std::optional<double> YuanToForeign(double yuan, double ratePer100);

}  // namespace calctool

#include "controls/date_picker.h"

#include <QDateEdit>
#include <QLocale>

namespace calctool {

QDateEdit* MakeDatePicker(QWidget* parent) {
  auto* d = new QDateEdit(parent);
  d->setCalendarPopup(true);
  // The user's short date format, with the year in full: a two-digit year
  // would make the picker guess the century.
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  d->setDisplayFormat(format);
  d->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
  return d;
}

}  // namespace calctool

#include "controls/date_picker.h"

#include <QDateEdit>
#include <QLocale>

namespace calctool {

QDateEdit* MakeDatePicker(QWidget* parent) {
  auto* d = new QDateEdit(parent);
  d->setCalendarPopup(true);
  d->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
  d->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
  return d;
}

}  // namespace calctool

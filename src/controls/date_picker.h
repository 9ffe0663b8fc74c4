// The date picker control: a date in the user's short date format, with a
// drop-down calendar.
#pragma once

class QDateEdit;
class QWidget;

namespace calctool {

QDateEdit* MakeDatePicker(QWidget* parent);

}  // namespace calctool

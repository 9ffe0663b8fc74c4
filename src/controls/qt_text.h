// UTF-8 text between the module's std::string and Qt's QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace calctool {

inline QString ToQString(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string ToStdString(const QString& s) { return s.toStdString(); }

}  // namespace calctool

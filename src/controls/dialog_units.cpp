#include "controls/dialog_units.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

namespace calctool {

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics fm(font);
  const int total = fm.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The average of the 52 letters, rounded to the nearest pixel.
  return {(total / 26 + 1) / 2, fm.height()};
}

QRect DluToPixels(int x, int y, int cx, int cy, DialogBaseUnits base) {
  auto h = [&](int v) { return v * base.x / 4; };
  auto v = [&](int u) { return u * base.y / 8; };
  return QRect(h(x), v(y), h(x + cx) - h(x), v(y + cy) - v(y));
}

QFont DialogFont() {
  QFont font;
  font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                    QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei"),
                    QStringLiteral("Noto Sans CJK SC")});
  font.setPointSize(9);
  return font;
}

}  // namespace calctool

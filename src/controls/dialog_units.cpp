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

namespace {
// a * b / c rounded to the nearest integer, halves away from zero, as a
// dialog framework maps its units.
int MulDivRounded(int a, int b, int c) {
  const long long p = static_cast<long long>(a) * b;
  return static_cast<int>((p >= 0 ? p + c / 2 : p - c / 2) / c);
}
}  // namespace

QRect DluToPixels(int x, int y, int cx, int cy, DialogBaseUnits base) {
  auto h = [&](int v) { return MulDivRounded(v, base.x, 4); };
  auto v = [&](int u) { return MulDivRounded(u, base.y, 8); };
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

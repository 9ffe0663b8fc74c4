#include "controls/dialog_units.h"

#include <QFont>
#include <QFontMetrics>
#include <QHashFunctions>
#include <QStringList>

namespace calctool {

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  // Every page asks for the units of the same dialog font as it is made;
  // measuring the 52 letters each time was a good part of making a page.
  // Plain values only, so that nothing of Qt's is left to destroy when the
  // window thread ends.
  thread_local std::size_t lastKey = 0;
  thread_local DialogBaseUnits lastUnits{0, 0};
  const std::size_t key = qHash(font.key());
  if (lastUnits.y != 0 && key == lastKey) return lastUnits;
  const QFontMetrics fm(font);
  const int total = fm.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The average of the 52 letters, rounded to the nearest pixel.
  const DialogBaseUnits units{(total / 26 + 1) / 2, fm.height()};
  lastKey = key;
  lastUnits = units;
  return units;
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

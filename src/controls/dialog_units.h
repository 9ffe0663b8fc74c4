// Dialog units to pixels, from the dialog font's metrics: a horizontal unit
// is a quarter of the font's average character width, a vertical unit an
// eighth of its height.
#pragma once

#include <QRect>

class QFont;

namespace calctool {

struct DialogBaseUnits {
  int x = 6;   // average character width in pixels
  int y = 12;  // character height in pixels
};

DialogBaseUnits BaseUnitsOf(const QFont& font);
QRect DluToPixels(int x, int y, int cx, int cy, DialogBaseUnits base);
// The font every window and page is drawn in: 9 points, a Song-style face
// when the machine has one, else any face with Chinese glyphs.
QFont DialogFont();

}  // namespace calctool

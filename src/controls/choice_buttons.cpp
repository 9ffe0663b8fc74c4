#include "controls/choice_buttons.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace calctool {
namespace {

double Luminance(const QColor& c) {
  auto channel = [](double s) { return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

template <class Button>
void DrawEdge(Button* b, QStyle::SubElement element, bool round) {
  const QColor edge = DarkThemeIndicatorEdge(b->palette());
  if (!edge.isValid() || !b->isEnabled()) return;
  QStyleOptionButton option;
  option.initFrom(b);
  const QRectF r = QRectF(b->style()->subElementRect(element, &option, b)).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainter p(b);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(edge, 1));
  p.setBrush(Qt::NoBrush);
  if (round) p.drawEllipse(r);
  else p.drawRoundedRect(r, 1, 1);
}

}  // namespace

// A colour whose every channel is at least this bright has a relative
// luminance of at least 0.18 (the channel's own curve reaches 0.18 there):
// a light theme is told without the curve, at every paint of every button.
constexpr double kLightChannel = 0.4616;

QColor DarkThemeIndicatorEdge(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Window);
  if (std::min({window.redF(), window.greenF(), window.blueF()}) >= kLightChannel) return {};
  const QColor text = palette.color(QPalette::WindowText);
  if (Luminance(window) >= 0.18 || Luminance(text) <= Luminance(window)) return {};
  // Halfway or more from the window towards its text, until 3:1.
  for (double t = 0.5; t <= 1.0; t += 0.05) {
    const QColor c = QColor::fromRgbF(window.redF() + (text.redF() - window.redF()) * t,
                                      window.greenF() + (text.greenF() - window.greenF()) * t,
                                      window.blueF() + (text.blueF() - window.blueF()) * t);
    if ((Luminance(c) + 0.05) / (Luminance(window) + 0.05) >= 3.0) return c;
  }
  return text;
}

void RadioChoice::paintEvent(QPaintEvent* event) {
  QRadioButton::paintEvent(event);
  DrawEdge(this, QStyle::SE_RadioButtonIndicator, true);
}

void CheckChoice::paintEvent(QPaintEvent* event) {
  QCheckBox::paintEvent(event);
  DrawEdge(this, QStyle::SE_CheckBoxIndicator, false);
}

}  // namespace calctool

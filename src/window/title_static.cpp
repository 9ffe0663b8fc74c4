#include "window/title_static.h"

#include <QPainter>

#include "window/display_scale.h"

namespace calctool {

CTitleStatic::CTitleStatic(QWidget* parent) : QWidget(parent) {
  // The label paints every pixel itself; nothing is erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CTitleStatic::SetGradient(Rgb start, Rgb end) {
  start_ = start;
  end_ = end;
  update();
}

void CTitleStatic::SetText(const QString& text) {
  text_ = text;
  update();
}

void CTitleStatic::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  for (const GradientBand& band : TitleBands(w, start_, end_))
    p.fillRect(QRect(band.left, 0, band.right - band.left, h + 1),
               QColor(band.color.r, band.color.g, band.color.b));
  QFont font = p.font();
  font.setPixelSize(ScaledForTitle(this, 14));
  font.setWeight(QFont::Normal);
  p.setFont(font);
  p.setPen(QColor(textColor_.r, textColor_.g, textColor_.b));
  const QRect textRect(ScaledForTitle(this, 4), 0, w, h);
  p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

}  // namespace calctool

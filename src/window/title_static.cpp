#include "window/title_static.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "window/display_scale.h"

namespace calctool {

QFont TitleFont(const QFont& base, int cellHeight) {
  QFont font = base;
  font.setWeight(QFont::Normal);
  // The height names the whole character cell, not the em: start from the
  // proportional size, then step down until the cell fits.
  const int cell = std::max(cellHeight, 1);
  font.setPixelSize(cell);
  const int measured = QFontMetrics(font).height();
  int size = measured > cell
                 ? std::max(static_cast<int>(static_cast<long long>(cell) * cell / measured), 1)
                 : cell;
  font.setPixelSize(size);
  while (size > 1 && QFontMetrics(font).height() > cell) font.setPixelSize(--size);
  return font;
}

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
  p.setFont(TitleFont(p.font(), ScaledForTitle(this, 14)));
  p.setPen(QColor(textColor_.r, textColor_.g, textColor_.b));
  const QRect textRect(ScaledForTitle(this, 4), 0, w, h);
  p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

}  // namespace calctool

#include "window/title_static.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHashFunctions>
#include <QPainter>
#include <algorithm>

#include "window/display_scale.h"

namespace calctool {

QFont TitleFont(const QFont& base, int cellHeight) {
  QFont font = base;
  font.setWeight(QFont::Normal);
  // The height names the whole character cell, not the em: the largest
  // pixel size whose cell fits. The search starts from the base font's own
  // proportion of em to cell: the base is loaded already, where measuring
  // at the cell's size would load a face size only to learn the proportion.
  const int cell = std::max(cellHeight, 1);
  // Every paint asks for the same size: plain values only, as the dialog
  // units keep theirs, so that nothing of Qt's is left to destroy when the
  // window thread ends.
  thread_local std::size_t lastKey = 0;
  thread_local int lastCell = 0, lastSize = 0;
  const std::size_t key = qHash(font.key());
  if (lastSize > 0 && key == lastKey && cell == lastCell) {
    font.setPixelSize(lastSize);
    return font;
  }
  const int basePixels = std::max(QFontInfo(font).pixelSize(), 1);
  const int baseCell = std::max(QFontMetrics(font).height(), 1);
  const auto cellAt = [&font](int pixels) {
    font.setPixelSize(pixels);
    return QFontMetrics(font).height();
  };
  int size = static_cast<int>(std::clamp(
      (2LL * cell * basePixels + baseCell) / (2LL * baseCell), 1LL, static_cast<long long>(cell)));
  if (cellAt(size) > cell) {
    while (size > 1 && cellAt(--size) > cell) {
    }
  } else {
    while (size < cell && cellAt(size + 1) <= cell) ++size;
  }
  font.setPixelSize(size);
  lastKey = key;
  lastCell = cell;
  lastSize = size;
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

QFont CTitleStatic::TextFont() { return TitleFont(font(), ScaledForTitle(this, 14)); }

void CTitleStatic::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  for (const GradientBand& band : TitleBands(w, start_, end_))
    p.fillRect(QRect(band.left, 0, band.right - band.left, h + 1),
               QColor(band.color.r, band.color.g, band.color.b));
  p.setFont(TextFont());
  p.setPen(QColor(textColor_.r, textColor_.g, textColor_.b));
  const QRect textRect(ScaledForTitle(this, 4), 0, w, h);
  p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

}  // namespace calctool

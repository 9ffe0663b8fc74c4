#include "resources/icons.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace calctool {
namespace {

// Each icon is drawn for the screen's own pixels: at 1, 2 and 3 device
// pixels a point, so that a scaled screen shows it sharp, never a small
// bitmap blown up.
constexpr int kRatios[] = {1, 2, 3};

// Drawn into an image that goes once it is copied: an image painted on
// keeps its paint engine (some ten kilobytes) for as long as it lives.
QImage Canvas(int size, int ratio) {
  QImage image(size * ratio, size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  return image;
}

QPixmap Chart(int size, int ratio) {
  QImage image = Canvas(size, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Axes, three bars and a rising line.
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.drawLine(1, size - 2, size - 1, size - 2);
  p.drawLine(1, 1, 1, size - 2);
  const QColor bars[3] = {QColor(70, 130, 200), QColor(90, 170, 90), QColor(220, 120, 60)};
  const int heights[3] = {size / 3, size / 2, size * 3 / 4};
  const int barWidth = std::max(2, size / 6);
  for (int i = 0; i < 3; ++i) {
    const int x = 3 + i * (barWidth + 1);
    p.fillRect(x, size - 2 - heights[i], barWidth, heights[i], bars[i]);
  }
  p.setPen(QPen(QColor(200, 30, 30), 1.2));
  p.drawLine(QPointF(2, size * 0.6), QPointF(size - 2, size * 0.15));
  p.end();
  return QPixmap::fromImage(image);
}

QPixmap Folder(int size, int ratio) {
  QImage image = Canvas(size, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor edge(170, 130, 20), body(250, 210, 80), tab(240, 190, 60);
  p.setPen(edge);
  p.setBrush(tab);
  p.drawRoundedRect(QRectF(1.5, 3.5, size * 0.45, 4), 1, 1);
  p.setBrush(body);
  p.drawRoundedRect(QRectF(1.5, 5.5, size - 3, size - 9), 1.5, 1.5);
  p.end();
  return QPixmap::fromImage(image);
}

QIcon Drawn(QPixmap (*draw)(int, int), int size) {
  QIcon icon;
  for (const int ratio : kRatios) icon.addPixmap(draw(size, ratio));
  return icon;
}

}  // namespace

// Each icon is drawn once for the life of the process, not for each tree
// item of each window, and never destroyed: no exit handler has to reach it
// (copies share its images).
QIcon WindowIcon() {
  static const QIcon& icon = *new QIcon(Drawn(&Chart, 16));
  return icon;
}
QIcon FolderIcon() {
  static const QIcon& icon = *new QIcon(Drawn(&Folder, 17));
  return icon;
}
QIcon ChartIcon() {
  static const QIcon& icon = *new QIcon(Drawn(&Chart, 17));
  return icon;
}

}  // namespace calctool

#include "resources/icons.h"

#include <QPainter>
#include <QPixmap>

namespace calctool {
namespace {

QPixmap Chart(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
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
  return pm;
}

QPixmap Folder(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor edge(170, 130, 20), body(250, 210, 80), tab(240, 190, 60);
  p.setPen(edge);
  p.setBrush(tab);
  p.drawRoundedRect(QRectF(1.5, 3.5, size * 0.45, 4), 1, 1);
  p.setBrush(body);
  p.drawRoundedRect(QRectF(1.5, 5.5, size - 3, size - 9), 1.5, 1.5);
  return pm;
}

}  // namespace

QIcon WindowIcon() { return QIcon(Chart(16)); }
QIcon FolderIcon() { return QIcon(Folder(17)); }
QIcon ChartIcon() { return QIcon(Chart(17)); }

}  // namespace calctool

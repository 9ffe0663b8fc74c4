// The gradient title label across the top of the page area.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "common/title_gradient.h"

namespace calctool {

// The label's font: normal weight, its character cell (ascent plus descent)
// at most cellHeight pixels high, at least 1 pixel.
QFont TitleFont(const QFont& base, int cellHeight);

class CTitleStatic : public QWidget {
  Q_OBJECT

 public:
  explicit CTitleStatic(QWidget* parent);

  void SetGradient(Rgb start, Rgb end);
  void SetTextColor(Rgb color) { textColor_ = color; }
  void SetText(const QString& text);
  QString Text() const { return text_; }
  // The font the text is drawn in: a cell of 14 pixels, scaled as the host
  // scales the title.
  QFont TextFont();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Rgb textColor_{255, 255, 255};
  Rgb start_{0, 0, 0};
  Rgb end_{192, 192, 192};
  QString text_;
};

}  // namespace calctool

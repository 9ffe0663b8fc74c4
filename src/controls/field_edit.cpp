#include "controls/field_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "controls/context_menus.h"
#include "controls/field_accessible.h"
#include "controls/paste_rule.h"

namespace calctool {
namespace {

// The line edit's own margin between its contents rectangle and the text.
constexpr int kInnerMargin = 2;
// Font sizes are tried in steps of a quarter point (or one pixel).
constexpr double kPointStep = 0.25;

// A QFont is sized in points or in pixels and reports -1 for the other, so whichever is set gets
// scaled, never below 1. Pixel sizes are cut to whole numbers: 12 pixels at 0.9 gives 10.
QFont Scaled(const QFont& base, double scale) {
  QFont f = base;
  if (base.pointSizeF() > 0) f.setPointSizeF(std::max(1.0, base.pointSizeF() * scale));
  else if (base.pixelSize() > 0) f.setPixelSize(std::max(1, static_cast<int>(base.pixelSize() * scale)));
  return f;
}

// The font step as a fraction of the base size: for 9 points, 0.25 / 9, about 0.028.
double StepOf(const QFont& base) {
  if (base.pointSizeF() > 0) return kPointStep / base.pointSizeF();
  return base.pixelSize() > 0 ? 1.0 / base.pixelSize() : 0.05;
}

}  // namespace

FieldEdit::FieldEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  InstallFieldAccessibility();
  base_ = font();
  connect(this, &QLineEdit::textChanged, this, &FieldEdit::RequestFit);
  ApplyLook();
  if (!text.isEmpty()) RequestFit();
}

// Used for both measuring and drawing, so that a text found to fit also fits when painted.
QRect FieldEdit::TextRect() const {
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
  r = r.marginsRemoved(textMargins());
  return r.adjusted(kInnerMargin, 0, -kInnerMargin, 0);
}

int FieldEdit::TextRoom() const {
  // One pixel for the caret, which the edit keeps room for at the end.
  return TextRect().width() - 1;
}

void FieldEdit::RequestFit() {
  if (isVisible()) Fit();
  else fitPending_ = true;
}

void FieldEdit::FitIfPending() const {
  if (fitPending_) const_cast<FieldEdit*>(this)->Fit();
}

void FieldEdit::Fit() {
  fitPending_ = false;
  const QString shown = text();
  const int room = TextRoom();
  double scale = 1;
  bool elided = false;
  if (!shown.isEmpty() && room > 0) {
    const double full = QFontMetricsF(base_).horizontalAdvance(shown);
    if (full > room) {
      // Text width is close to proportional to the font size: start from
      // the proportional guess and step down while the real width is over.
      const double step = StepOf(base_);
      scale = std::max(kMinScale, std::floor(room / full / step) * step);
      for (int tries = 0; tries < 8 && scale > kMinScale; ++tries) {
        if (QFontMetricsF(Scaled(base_, scale)).horizontalAdvance(shown) <= room) break;
        scale = std::max(kMinScale, scale - step);
      }
      elided = QFontMetricsF(Scaled(base_, scale)).horizontalAdvance(shown) > room;
    }
  }
  if (scale != scale_) {
    adjusting_ = true;
    setFont(scale == 1 ? base_ : Scaled(base_, scale));
    adjusting_ = false;
    scale_ = scale;
  }
  if (elided != elided_ || (elided && toolTip() != shown)) {
    elided_ = elided;
    setToolTip(elided ? shown : QString());
    update();
  }
}

namespace {

QColor ResultBackground(const QPalette& pal, QPalette::ColorGroup group) {
  // A result sits on the window's colour, an input on the base colour. A
  // theme whose two are (nearly) the same would make the two look alike:
  // there a result's background is moved a little towards the text.
  const QColor window = pal.color(group, QPalette::Window);
  const QColor base = pal.color(group, QPalette::Base);
  const auto gap = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
  };
  if (gap(window, base) >= 24) return window;
  const QColor text = pal.color(group, QPalette::Text);
  constexpr double kShift = 0.12;
  return QColor::fromRgbF(window.redF() + (text.redF() - window.redF()) * kShift,
                          window.greenF() + (text.greenF() - window.greenF()) * kShift,
                          window.blueF() + (text.blueF() - window.blueF()) * kShift);
}

}  // namespace

void FieldEdit::ApplyLook() {
  adjusting_ = true;
  // The look changes only what a disabled or read-only field draws: an
  // input in use keeps the palette it inherits, shared with its page,
  // rather than a copy of its own (some 700 bytes a field).
  if (isEnabled() && !isReadOnly()) {
    if (testAttribute(Qt::WA_SetPalette)) setPalette(QPalette());
    adjusting_ = false;
    return;
  }
  QPalette pal = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
  if (resultInk_)
    pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
  pal.setColor(QPalette::Disabled, QPalette::Base, ResultBackground(pal, QPalette::Active));
  if (isReadOnly()) {
    pal.setColor(QPalette::Active, QPalette::Base, ResultBackground(pal, QPalette::Active));
    pal.setColor(QPalette::Inactive, QPalette::Base, ResultBackground(pal, QPalette::Inactive));
  }
  setPalette(pal);
  adjusting_ = false;
}

QString FieldEdit::ShownText() const {
  FitIfPending();
  return elided_ ? fontMetrics().elidedText(text(), Qt::ElideRight, TextRoom()) : text();
}

bool FieldEdit::event(QEvent* event) {
  return RoutePasteEvent(this, event) || QLineEdit::event(event);
}

void FieldEdit::paintEvent(QPaintEvent* event) {
  // While the user types into an input the edit draws itself (caret,
  // selection, scrolling); otherwise a text too long is drawn cut short.
  if (!elided_ || (hasFocus() && !isReadOnly())) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  // The style draws only the frame and background here; the shortened text is added by hand below.
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
  const QRect r = TextRect();
  p.setPen(palette().color(QPalette::Text));
  const QString shown = ShownText();
  const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
  p.drawText(r, static_cast<int>(h | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}

void FieldEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  RequestFit();
}

void FieldEdit::showEvent(QShowEvent* event) {
  FitIfPending();
  QLineEdit::showEvent(event);
}

void FieldEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (adjusting_) return;
  switch (event->type()) {
    case QEvent::FontChange:
      base_ = font();
      scale_ = 1;
      RequestFit();
      break;
    case QEvent::EnabledChange:
    case QEvent::ReadOnlyChange:
    case QEvent::PaletteChange: ApplyLook(); break;
    default: break;
  }
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event) {
  ShowMenu(BuildEditMenu(this), event->globalPos());
}

void FieldEdit::SetResultInk(bool fullContrast) {
  if (fullContrast == resultInk_) return;
  resultInk_ = fullContrast;
  ApplyLook();
}

void SetResultInk(QWidget* w, bool fullContrast) {
  if (auto* f = qobject_cast<FieldEdit*>(w)) {
    f->SetResultInk(fullContrast);
    return;
  }
  // Only the disabled colours change, and only a disabled widget draws with
  // them (enabling one goes through here again). An enabled one keeps the
  // palette it inherits, shared with its siblings: the style caches its
  // drawings by palette, and a palette of its own would give every picker
  // its own copies of them.
  if (w->isEnabled() || !fullContrast) {
    if (w->testAttribute(Qt::WA_SetPalette)) w->setPalette(QPalette());
    return;
  }
  const QPalette inherited = w->parentWidget() ? w->parentWidget()->palette() : QApplication::palette(w);
  QPalette pal = w->palette();
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText}) {
    const QColor ink = inherited.color(fullContrast ? QPalette::Active : QPalette::Disabled, role);
    if (pal.color(QPalette::Disabled, role) != ink) pal.setColor(QPalette::Disabled, role, ink);
  }
  if (pal != w->palette()) w->setPalette(pal);
}

void CopyFieldText(const QLineEdit* edit) {
  if (!edit) return;
  const QString text = edit->hasSelectedText() ? edit->selectedText() : edit->text();
  QGuiApplication::clipboard()->setText(text);
}


}  // namespace calctool

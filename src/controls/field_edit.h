// The single-line edit every page's fields are made of. Over a plain line
// edit it keeps every figure readable and tells results from inputs:
//  - a text wider than the field is first drawn in a smaller font (down to
//    70 % of the dialog font); if it still does not fit, the field shows its
//    leading part and a "…" and carries the whole text as its tooltip, so it
//    never shows a cut number that reads as a different, plausible one
//    (while the user types into an input the edit scrolls as usual);
//  - a read-only field has the window-coloured background of a read-only
//    edit (a shade towards the text where a theme gives its window and
//    its inputs the same colour); a disabled field can keep its text at full contrast, because on
//    many pages a disabled field is where the computed figure is shown
//    (the page base decides, SetResultInk);
//  - its context menu (built when asked for) copies, and for an input also
//    cuts, pastes, deletes and selects;
//  - its pastes keep the layer's paste rule (controls/paste_rule.h), taken
//    in the field's own event handling rather than by a filter object of
//    its own, one fewer object and filter list per field.
// The text width is measured only when the text, the size or the font
// changes, and for a field not on screen only once it is shown (or asked):
// a page being made sets most texts, sizes and fonts at least once each.
#pragma once

#include <QFont>
#include <QLineEdit>

namespace calctool {

class FieldEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit FieldEdit(const QString& text, QWidget* parent);

  // The smallest font scale before the text is cut short with "…".
  static constexpr double kMinScale = 0.7;

  // True while the text is shown cut short (the tooltip has it whole).
  bool IsElided() const {
    FitIfPending();
    return elided_;
  }
  // What the field shows when it is not being typed into: the text, or its
  // leading part and "…".
  QString ShownText() const;
  // The scale of the font the text is drawn in (1 = the dialog font).
  double TextScale() const {
    FitIfPending();
    return scale_;
  }
  // A result: a field the user cannot change (read-only or disabled).
  bool HoldsResult() const { return isReadOnly() || !isEnabled(); }
  // Whether a disabled field draws its text at full contrast.
  void SetResultInk(bool fullContrast);
  bool HasResultInk() const { return resultInk_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Fit();
  // Fits now when the field is on screen, else once it is shown.
  void RequestFit();
  void FitIfPending() const;
  void ApplyLook();
  int TextRoom() const;
  QRect TextRect() const;

  QFont base_;
  double scale_ = 1;
  bool elided_ = false;
  bool resultInk_ = true;
  bool adjusting_ = false;  // the font or palette being changed by the field itself
  bool fitPending_ = false;
};

// Whether a disabled control (a field, a date picker) draws its text at
// full contrast, as a shown result, or greyed, as an input not in use.
void SetResultInk(QWidget* w, bool fullContrast);

// Copies an edit's selection, or its whole text when nothing is selected.
void CopyFieldText(const QLineEdit* edit);

}  // namespace calctool

#include "controls/page.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTreeWidget>
#include <cmath>

#include "controls/choice_buttons.h"
#include "controls/context_menus.h"
#include "controls/data_exchange.h"
#include "controls/qt_text.h"
#include "controls/date_picker.h"
#include "controls/edit_filters.h"
#include "controls/edit_undo.h"
#include "controls/field_edit.h"
#include "controls/list_view.h"
#include "controls/paste_rule.h"

namespace calctool {
namespace {


bool IsFocusable(CtlKind k) {
  return k != CtlKind::Static && k != CtlKind::GroupBox && k != CtlKind::Chart;
}

}  // namespace

CPage::CPage(int templateId, QWidget* parent)
    : QDialog(parent), templateId_(templateId) {
  InstallKeyRouter();
}

CPage::~CPage() {
  // No handler may run while the page is taken apart.
  if (qApp) disconnect(qApp, nullptr, this, nullptr);
  slots_.clear();
}

bool CPage::Create(QWidget* parent) {
  template_ = FindTemplate(templateId_);
  if (!template_) return false;
  // A dialog made with a parent is still a window of its own; a page is a
  // plain child of the window it sits in.
  setParent(parent, Qt::Widget);
  hide();
  Build();
  OnInitDialog();
  return true;
}

int CPage::DoModal(QWidget* owner) {
  template_ = FindTemplate(templateId_);
  if (!template_) return -1;
  setParent(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  if (template_->caption) setWindowTitle(ToQString(template_->caption));
  setModal(true);
  Build();
  OnInitDialog();
  if (ModalHook hook = CurrentModalHook()) hook(this);
  return exec();
}

void CPage::Build() {
  setFont(DialogFont());
  base_ = BaseUnitsOf(font());
  const QRect size = DluToPixels(0, 0, template_->cx, template_->cy, base_);
  setFixedSize(size.size());
  QButtonGroup* radios = nullptr;
  for (const ControlTemplate& c : template_->controls) {
    QWidget* w = MakeControl(c);
    w->setGeometry(DluToPixels(c.x, c.y, c.cx, c.cy, base_));
    if (c.kind == CtlKind::Radio) {
      if (!radios || (c.style & kGroup)) {
        radios = new QButtonGroup(this);
        radios->setExclusive(true);
      }
      radios->addButton(static_cast<QRadioButton*>(w));
    } else {
      radios = nullptr;
    }
    if (c.style & kDisabled) w->setEnabled(false);
    if (c.style & kHidden) w->setVisible(false);
    if (!IsFocusable(c.kind)) w->setFocusPolicy(Qt::NoFocus);
    else if (c.style & kNoTab) w->setFocusPolicy(Qt::ClickFocus);
    if (c.kind == CtlKind::GroupBox) groupBoxes_.push_back(w);
    slots_.push_back({&c, w});
    Wire(c, w);
  }
  // Group boxes are frames behind the controls they surround.
  for (QWidget* g : groupBoxes_) g->lower();
  WidenPickers();
  NameFields();
  UpdateResultInk();
  connect(qApp, &QApplication::focusChanged, this, &CPage::OnFocusChanged);
}

void CPage::WidenPickers() {
  // A template sized its pickers for a shorter date format: one that
  // cannot show a two-digit month and day in full takes the room it needs
  // on its right, else on its left, as far as the next control in its row,
  // the border of its group or the page's edge.
  constexpr int kGap = 2;
  for (const Slot& s : slots_) {
    auto* picker = qobject_cast<QDateEdit*>(s.widget);
    if (!picker) continue;
    QRect r = picker->geometry();
    const int need = DatePickerWidth(picker);
    if (r.width() >= need) continue;
    int left = 0, right = width();
    for (const Slot& o : slots_) {
      if (&o == &s) continue;
      const QRect g = o.widget->geometry();
      if (o.tpl->kind == CtlKind::GroupBox) {
        if (!g.contains(r)) continue;
        // Inside a group: within its frame.
        left = std::max(left, g.left() + base_.x * 2);
        right = std::min(right, g.right() + 1 - base_.x * 2);
      } else if (g.top() < r.bottom() && g.bottom() > r.top()) {
        if (g.left() >= r.right()) right = std::min(right, g.left() - kGap);
        else if (g.right() <= r.left()) left = std::max(left, g.right() + 1 + kGap);
      }
    }
    const int grow = need - r.width();
    const int toRight = std::clamp(right - (r.right() + 1), 0, grow);
    const int toLeft = std::clamp(r.left() - left, 0, grow - toRight);
    r.setRight(r.right() + toRight);
    r.setLeft(r.left() - toLeft);
    picker->setGeometry(r);
  }
}

QWidget* CPage::MakeControl(const ControlTemplate& c) {
  const QString text = ToQString(c.text ? c.text : "");
  switch (c.kind) {
    case CtlKind::Edit: {
      auto* e = new FieldEdit(text, this);
      if (c.style & kReadOnly) e->setReadOnly(true);
      if (c.style & kRight) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Without a limit of its own a field would cut a paste silently at
      // the toolkit's 32,767 characters.
      e->setMaxLength(c.maxChars > 0 ? c.maxChars : kDefaultEditMaxChars);
      if (c.style & kDigits) AttachDigitsFilter(*this, e);
      return e;
    }
    case CtlKind::MultiEdit: {
      auto* e = new QPlainTextEdit(text, this);
      e->setTabChangesFocus(true);
      e->setReadOnly(c.style & kReadOnly);
      SetMultiLineLimit(e, c.maxChars);
      AttachPasteRule(e);
      AttachSingleLevelUndo(e);
      e->setVerticalScrollBarPolicy((c.style & kVScroll) ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
      e->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(e, &QWidget::customContextMenuRequested, e, [e](const QPoint& pos) {
        ShowMenu(BuildEditMenu(e), e->viewport()->mapToGlobal(pos));
      });
      return e;
    }
    case CtlKind::Static: {
      auto* l = new QLabel(text, this);
      Qt::Alignment a = Qt::AlignVCenter;
      a |= (c.style & kRight) ? Qt::AlignRight : (c.style & kCenter) ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft;
      l->setAlignment(a);
      return l;
    }
    case CtlKind::GroupBox: return new QGroupBox(text, this);
    case CtlKind::Button:
    case CtlKind::DefButton: {
      auto* b = new QPushButton(text, this);
      b->setAutoDefault(false);
      b->setDefault(c.kind == CtlKind::DefButton);
      return b;
    }
    case CtlKind::Radio: return new RadioChoice(text, this);
    case CtlKind::Check: return new CheckChoice(text, this);
    case CtlKind::ComboList: {
      auto* cb = new QComboBox(this);
      // Initial entries, one per line of the template text.
      if (!text.isEmpty()) cb->addItems(text.split(QLatin1Char('\n')));
      cb->setCurrentIndex(-1);
      return cb;
    }
    case CtlKind::DatePicker: return MakeDatePicker(this);
    case CtlKind::ListView: return MakeListView(this, c.style & kCheckBoxes, c.style & kGridLines);
    case CtlKind::Chart: return new RepaymentChart(this);
    case CtlKind::Tree: {
      auto* t = new QTreeWidget(this);
      t->setHeaderHidden(true);
      return t;
    }
  }
  return new QWidget(this);
}

void CPage::Wire(const ControlTemplate& c, QWidget* w) {
  const int id = c.id;
  if (id == kUnnamed) return;
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    connect(e, &QLineEdit::textChanged, this, [this, id] {
      if (!settingText_) Dispatch(Notify::Change, id);
    });
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
    connect(m, &QPlainTextEdit::textChanged, this, [this, id] {
      if (!settingText_) Dispatch(Notify::Change, id);
    });
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    connect(b, &QAbstractButton::clicked, this, [this, id] { Dispatch(Notify::Command, id); });
  } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
    connect(cb, &QComboBox::activated, this, [this, id] { Dispatch(Notify::SelChange, id); });
  } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
    connect(d, &QDateEdit::userDateChanged, this, [this, id] {
      if (!settingText_) Dispatch(Notify::DateChange, id);
    });
  } else if (auto* l = qobject_cast<QTreeWidget*>(w); l && c.kind == CtlKind::ListView) {
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(l, &QWidget::customContextMenuRequested, this, [this, id, l](const QPoint& pos) {
      // A right click on a row outside the selection selects it first.
      if (QTreeWidgetItem* item = l->itemAt(pos); item && !item->isSelected())
        l->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      ShowMenu(BuildListMenu(*this, id), l->viewport()->mapToGlobal(pos));
    });
    connect(l, &QTreeWidget::itemChanged, this, [this, id, l](QTreeWidgetItem* item, int col) {
      // Only the check box of a row changes without the page asking.
      if (listWrites_ > 0 || col != 0) return;
      clickedRow_ = l->indexOfTopLevelItem(item);
      Dispatch(Notify::ListCheck, id);
    });
    connect(l, &QTreeWidget::itemClicked, this, [this, id, l](QTreeWidgetItem* item, int col) {
      clickedRow_ = l->indexOfTopLevelItem(item);
      clickedColumn_ = col;
      clickedOnText_ = !LastClickHitCheckBox(l);
      Dispatch(Notify::ListClick, id);
    });
  }
}

bool CPage::Dispatch(Notify code, int id) {
  if (slots_.empty()) return false;
  const bool live = code == Notify::Change || code == Notify::DateChange;
  for (const PageHandler& h : MessageMap()) {
    if (h.code == code && h.id == id) {
      if (live) ++liveUpdates_;
      (this->*h.fn)();
      if (live) --liveUpdates_;
      return true;
    }
  }
  return false;
}

void CPage::OnFocusChanged(QWidget* old, QWidget* now) {
  // The focus moves as windows close and the application goes; no rule
  // acts on that.
  if (InTeardown(this)) return;
  const Slot* lost = SlotOfWidget(old);
  const Slot* gained = SlotOfWidget(now);
  if (lost) {
    focusTargetId_ = gained ? gained->tpl->id : 0;
    Dispatch(Notify::KillFocus, lost->tpl->id);
    focusTargetId_ = 0;
  }
  if (gained) Dispatch(Notify::SetFocus, gained->tpl->id);
}

// --- lookup

const CPage::Slot* CPage::SlotOf(int id) const {
  if (id == kUnnamed) return nullptr;
  for (const Slot& s : slots_)
    if (s.tpl->id == id) return &s;
  return nullptr;
}

const CPage::Slot* CPage::SlotOfWidget(const QWidget* w) const {
  // A focus may sit on an inner widget (the line edit of a date picker).
  for (; w && w != this; w = w->parentWidget())
    for (const Slot& s : slots_)
      if (s.widget == w) return s.tpl->id == kUnnamed ? nullptr : &s;
  return nullptr;
}

QWidget* CPage::Control(int id) const {
  const Slot* s = SlotOf(id);
  return s ? s->widget : nullptr;
}

CtlKind CPage::KindOf(int id) const {
  const Slot* s = SlotOf(id);
  return s ? s->tpl->kind : CtlKind::Static;
}

unsigned CPage::StyleOf(int id) const {
  const Slot* s = SlotOf(id);
  return s ? s->tpl->style : 0u;
}

std::vector<int> CPage::ControlIds() const {
  std::vector<int> ids;
  for (const Slot& s : slots_)
    if (s.tpl->id != kUnnamed) ids.push_back(s.tpl->id);
  return ids;
}

// --- text

std::string CPage::GetText(int id) const {
  QWidget* w = Control(id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return ToStdString(e->text());
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return ToStdString(m->toPlainText());
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return ToStdString(b->text());
  if (auto* l = qobject_cast<QLabel*>(w)) return ToStdString(l->text());
  if (auto* g = qobject_cast<QGroupBox*>(w)) return ToStdString(g->title());
  if (auto* c = qobject_cast<QComboBox*>(w)) return ToStdString(c->currentText());
  if (auto* d = qobject_cast<QDateEdit*>(w)) return ToStdString(d->text());
  return {};
}

void CPage::SetText(int id, std::string_view text) {
  QWidget* w = Control(id);
  if (!w) return;
  settingText_ = true;
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(ToQString(text));
  else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(ToQString(text));
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(ToQString(text));
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(ToQString(text));
  else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(ToQString(text));
  settingText_ = false;
  if (qobject_cast<QLabel*>(w)) {
    // A label that changes renames the fields it labels.
    for (const Slot& f : slots_)
      if ((f.label >= 0 && slots_[f.label].widget == w) || (f.unit >= 0 && slots_[f.unit].widget == w))
        NameField(f);
  }
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
    Dispatch(Notify::Change, id);
}

void CPage::EnableControl(int id, bool enable) {
  if (QWidget* w = Control(id)) {
    w->setEnabled(enable);
    UpdateResultInk();
  }
}
void CPage::SetInputInUse(int id, bool inUse) {
  for (Slot& s : slots_)
    if (s.tpl->id == id && id != kUnnamed) s.setAside = !inUse;
  EnableControl(id, inUse);
}
bool CPage::IsEnabled(int id) const {
  QWidget* w = Control(id);
  return w && w->isEnabled();
}
void CPage::ShowControl(int id, bool show) {
  if (QWidget* w = Control(id)) w->setVisible(show);
}
bool CPage::IsShown(int id) const {
  QWidget* w = Control(id);
  return w && !w->isHidden();
}

bool CPage::IsChecked(int id) const {
  auto* b = qobject_cast<QAbstractButton*>(Control(id));
  return b && b->isChecked();
}

void CPage::SetCheck(int id, bool checked) {
  auto* b = qobject_cast<QAbstractButton*>(Control(id));
  if (!b) return;
  // An exclusive group refuses to uncheck its checked button directly.
  QButtonGroup* group = b->group();
  const bool exclusive = group && group->exclusive();
  if (exclusive && !checked) group->setExclusive(false);
  b->setChecked(checked);
  if (exclusive && !checked) group->setExclusive(true);
}

void CPage::CheckRadio(int firstId, int lastId, int checkId) {
  for (const Slot& s : slots_) {
    const int id = s.tpl->id;
    if (id >= firstId && id <= lastId && s.tpl->kind == CtlKind::Radio) SetCheck(id, id == checkId);
  }
}

void CPage::GotoControl(int id) {
  QWidget* w = Control(id);
  if (!w) return;
  w->setFocus(Qt::TabFocusReason);
  SelectAll(id);
}

int CPage::FocusedId() const {
  const Slot* s = SlotOfWidget(QApplication::focusWidget());
  return s ? s->tpl->id : 0;
}

void CPage::SelectAll(int id) {
  QWidget* w = Control(id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
  else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->selectAll();
}

void CPage::GetSelection(int id, int& start, int& end) const {
  start = end = 0;
  QWidget* w = Control(id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    if (e->hasSelectedText()) {
      start = e->selectionStart();
      end = e->selectionEnd();
    } else {
      start = end = e->cursorPosition();
    }
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
    const QTextCursor c = m->textCursor();
    start = c.selectionStart();
    end = c.selectionEnd();
  }
}

void CPage::SetSelection(int id, int start, int end) {
  QWidget* w = Control(id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setSelection(start, end - start);
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
    QTextCursor c = m->textCursor();
    const int length = m->document()->characterCount() - 1;
    c.setPosition(std::clamp(start, 0, length));
    c.setPosition(std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    m->setTextCursor(c);
    m->ensureCursorVisible();
  }
}

bool CPage::EditCanUndo(int id) const { return CanUndoEdit(Control(id)); }

void CPage::EditUndo(int id) { UndoEdit(Control(id)); }

void CPage::SetTextUndoable(int id, std::string_view text) {
  QWidget* w = Control(id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->selectAll();
    e->insert(ToQString(text));
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
    QTextCursor c(m->document());
    c.select(QTextCursor::Document);
    c.insertText(ToQString(text));
  }
}

// --- tab order

bool CPage::IsTabStop(const Slot& s) const {
  return IsFocusable(s.tpl->kind) && !(s.tpl->style & kNoTab) && s.widget->isEnabled() &&
         !s.widget->isHidden();
}

int CPage::NextTabId(int fromId) const {
  const int n = static_cast<int>(slots_.size());
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (slots_[i].tpl->id == fromId && fromId != kUnnamed) start = i;
  for (int step = 1; step <= n; ++step) {
    const Slot& s = slots_[(start + step + n) % n];
    if (IsTabStop(s) && s.tpl->id != kUnnamed) return s.tpl->id;
  }
  return 0;
}

int CPage::PrevTabId(int fromId) const {
  const int n = static_cast<int>(slots_.size());
  int start = n;
  for (int i = 0; i < n; ++i)
    if (slots_[i].tpl->id == fromId && fromId != kUnnamed) start = i;
  for (int step = 1; step <= n; ++step) {
    const Slot& s = slots_[((start - step) % n + n) % n];
    if (IsTabStop(s) && s.tpl->id != kUnnamed) return s.tpl->id;
  }
  return 0;
}

// --- keys

bool CPage::HandleEnter() {
  const int focused = FocusedId();
  const int compute = ComputeButtonId();
  const int next = NextTabId(focused);
  if (compute != 0 && (focused == compute || next == compute)) Compute();
  else if (next != 0) GotoControl(next);
  return true;
}

bool CPage::PreTranslateKey(PageKey key, QKeyEvent* event) {
  switch (key) {
    case PageKey::Enter: return HandleEnter();
    case PageKey::Up:
      if (int prev = PrevTabId(FocusedId())) GotoControl(prev);
      return true;
    case PageKey::Down:
      if (int next = NextTabId(FocusedId())) GotoControl(next);
      return true;
    case PageKey::Escape:
      // A page of the window never sees Escape (the window closes first);
      // a modal window closes.
      if (isWindow()) reject();
      return true;
    case PageKey::Other: break;
  }
  if (event && event->matches(QKeySequence::Copy) && CopyFocused()) return true;
  // Tab and Shift+Tab walk the page's own tab order and wrap around within
  // it, as in a dialog: the focus never leaves the page for the tree.
  if (event && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    const bool backward = event->key() == Qt::Key_Backtab ||
                          (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    if (forward || backward) {
      const int focused = FocusedId();
      if (int to = forward ? NextTabId(focused) : PrevTabId(focused)) GotoControl(to);
      return true;
    }
  }
  return false;
}

// --- data exchange and messages

bool CPage::UpdateData(bool save) {
  DataExchange dx(*this, save);
  if (!save) ++formWrites_;
  DoDataExchange(dx);
  if (!save) --formWrites_;
  return !dx.Failed();
}

void CPage::UpdateFields(std::initializer_list<int> ids) {
  DataExchange dx(*this, std::span<const int>(ids.begin(), ids.size()));
  ++formWrites_;
  DoDataExchange(dx);
  --formWrites_;
}

int CPage::MessageBox(std::string_view text, std::string_view caption, MsgIcon icon) {
  return ShowMessage(this, text, caption, icon);
}

}  // namespace calctool

#include "window/main_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include "controls/dialog_template.h"
#include "controls/dialog_units.h"
#include "resources/icons.h"
#include "window/display_scale.h"
#include "window/page_table.h"
#include "window/title_static.h"

namespace calctool {

std::atomic<CMainDlg*> g_pMainDlg{nullptr};

namespace {
constexpr int kWindowTemplate = 1006;
constexpr int kTreeId = 1216;
}  // namespace

CMainDlg::CMainDlg(QWidget* parent) : QDialog(parent) {
  InstallKeyRouter();
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // In a host's own Qt application the calculator never keeps it running:
  // the host closing its last window quits, and the calculator closes too.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(DialogFont());
  const DialogTemplate* tpl = FindTemplate(kWindowTemplate);
  const DialogBaseUnits base = BaseUnitsOf(font());
  setFixedSize(DluToPixels(0, 0, tpl->cx, tpl->cy, base).size());
  setWindowTitle(QString::fromUtf8(tpl->caption));
  for (const ControlTemplate& c : tpl->controls) {
    if (c.id != kTreeId) continue;
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("tree"));
    tree_->setGeometry(DluToPixels(c.x, c.y, c.cx, c.cy, base));
  }
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(false);  // no expand buttons, no lines
  tree_->setExpandsOnDoubleClick(false);
  tree_->setIndentation(base.x * 3);
  tree_->setIconSize(QSize(17, 17));
  // A tab stop, but a click leaves the focus where it is: a click on a page
  // item hands the focus to that page at once, and passing it through the
  // tree on the way would repaint all 46 rows twice (the item view repaints
  // itself whole on every focus change). A click on a group keeps the focus
  // in the tree, as a click gives it (OnClickTree).
  tree_->setFocusPolicy(Qt::TabFocus);
  connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    OnClickTree(item);
  });
  // The title label is made with the window, with an empty text and no size.
  title_ = new CTitleStatic(this);
  title_->setObjectName(QStringLiteral("title"));
  title_->setGeometry(0, 0, 0, 0);
  OnInitDialog();
}

CMainDlg::~CMainDlg() = default;

void CMainDlg::OnInitDialog() {
  setWindowIcon(WindowIcon());
  title_->SetGradient({68, 98, 156}, {170, 190, 248});
  PlaceTitle();
  title_->SetText(QStringLiteral("综合计算"));

  for (const TreeItem& item : TreeItems()) {
    QTreeWidgetItem* node = nullptr;
    if (item.group < 0) {
      node = new QTreeWidgetItem(tree_, QStringList(QString::fromUtf8(item.label)));
      node->setIcon(0, FolderIcon());
    } else {
      node = new QTreeWidgetItem(items_[item.group], QStringList(QString::fromUtf8(item.label)));
      node->setIcon(0, ChartIcon());
    }
    items_[item.index] = node;
  }
  for (QTreeWidgetItem* node : items_)
    if (node) node->setExpanded(false);
  tree_->scrollToItem(items_[1]);  // makes "股票盈亏" visible: its group opens
  items_[0]->setExpanded(true);
  tree_->setCurrentItem(nullptr);
  tree_->clearSelection();
  ShowPage(kGeneralCalcIndex);
}

void CMainDlg::PlaceTitle() {
  const int left = tree_->geometry().right() + 1 - 1;
  title_->setGeometry(left, 1, width(), ScaledForTitle(title_, 20) + 1);
  title_->raise();
  title_->show();
}

QTreeWidgetItem* CMainDlg::ItemAt(int index) const {
  return index >= 0 && index < kPageSlots ? items_[index] : nullptr;
}

CPage* CMainDlg::PageAt(int index) const {
  return index >= 0 && index < kPageSlots ? pages_[index] : nullptr;
}

void CMainDlg::OnClickTree(QTreeWidgetItem* hit) {
  if (!hit) return;
  for (const TreeItem& item : TreeItems()) {
    if (items_[item.index] != hit) continue;
    if (IsGroupIndex(item.index)) tree_->setFocus(Qt::MouseFocusReason);
    else title_->SetText(hit->text(0));
    hit->setExpanded(!hit->isExpanded());
    title_->repaint();
    ShowPage(item.index);
    return;
  }
}

void CMainDlg::ShowPage(int index) {
  if (index < 0 || index >= kPageSlots || closing_) return;
  CPage* page = pages_[index];
  bool isNew = false;
  if (!page) {
    const PageFactory factory = FindPageFactory(DialogIdOfIndex(index));
    if (!factory) return;
    page = factory(this);
    if (!page) return;
    if (!page->Create(this)) {
      delete page;
      return;
    }
    pages_[index] = page;
    isNew = true;
    // The page is called after its tree item (its exports take that name).
    for (const TreeItem& item : TreeItems())
      if (item.index == index) page->setWindowTitle(QString::fromUtf8(item.label));
  }
  if (currentPage_ && currentPage_ != page) {
    // Hiding the page that holds the focus would pass it to the tree, only
    // for the new page to take it back a moment later; each pass repaints
    // the whole tree. The focus leaves the old page without going anywhere.
    if (QWidget* focus = QApplication::focusWidget(); focus && currentPage_->isAncestorOf(focus))
      focus->clearFocus();
    currentPage_->hide();
  }
  if (isNew) {
    // Centred in the area right of the tree and below the title label.
    const int tw = tree_->width(), th = title_->height();
    const int cw = width(), ch = height(), ct = 0;
    const int x = tw + (cw - tw - page->width()) / 2;
    const int y = ct + (ch + th - page->height()) / 2;
    page->move(x, y);
  }
  currentPage_ = page;
  page->show();
  // The focus goes in before the page is painted, so that its field is
  // drawn once, focused, and the style keeps no drawing of it without
  // the focus that is never shown.
  QWidget* focus = page->focusWidget();
  if (!focus) {
    if (int first = page->NextTabId(0)) focus = page->Control(first);
  }
  if (focus) focus->setFocus(Qt::OtherFocusReason);
  else page->setFocus();
  page->repaint();
}

void CMainDlg::SwitchToPage(int index) {
  ShowPage(index);
  QTreeWidgetItem* item = ItemAt(index);
  if (!item || closing_ || currentPage_ != pages_[index]) return;
  title_->SetText(item->text(0));
  title_->repaint();
  for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
  // The selection moves without taking the focus from the page.
  const QSignalBlocker quiet(tree_);
  tree_->setCurrentItem(item);
  tree_->scrollToItem(item);
}

bool CMainDlg::PreTranslateKey(PageKey key, QKeyEvent* event) {
  if (key == PageKey::Escape) {
    QTimer::singleShot(0, this, &CMainDlg::OnCancel);
    return true;
  }
  return currentPage_ ? currentPage_->PreTranslateKey(key, event) : false;
}

bool CMainDlg::OwnsWindow(const QWidget* w) const {
  for (const QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
    if (p == this) return true;
  return false;
}

void CMainDlg::OnCancel() {
  if (closing_) return;
  // A page's modal window runs in a loop inside that page's handler: end
  // it first, and close once the handler has returned.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && OwnsWindow(modal)) {
    modal->close();
    QTimer::singleShot(0, this, &CMainDlg::OnCancel);
    return;
  }
  closing_ = true;
  MarkWindowClosing(this);
  currentPage_ = nullptr;
  for (CPage*& page : pages_) {
    delete page;
    page = nullptr;
  }
  hide();
  emit Closed();
}

void CMainDlg::closeEvent(QCloseEvent* event) {
  // Accepted whatever the state, so that an application quitting (which
  // closes every window first) is never held up by the calculator.
  OnCancel();
  event->accept();
}

}  // namespace calctool

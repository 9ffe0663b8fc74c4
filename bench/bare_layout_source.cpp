// The bare window's layout, read from a calculator window made for it.
#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <cstring>

#include "bare_window.h"
#include "controls/page.h"
#include "resources/icons.h"
#include "window/main_dlg.h"
#include "window/title_static.h"

namespace calctool::bench {
namespace {

const char* QtClassOf(const QObject* o) {
  const QMetaObject* m = o->metaObject();
  while (m && std::strncmp(m->className(), "Q", 1) != 0) m = m->superClass();
  return m ? m->className() : "QWidget";
}

bool IsContainer(const std::string& c) { return c == "QWidget" || c == "QFrame" || c == "QGroupBox"; }

QString TextOf(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  return {};
}

std::vector<WidgetShape> ShapesOf(const QWidget* parent) {
  std::vector<WidgetShape> shapes;
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow()) continue;
    WidgetShape shape{QtClassOf(w), w->geometry(), TextOf(w), w->isEnabled(), false, {}};
    if (auto* date = qobject_cast<QDateTimeEdit*>(w)) shape.option = date->calendarPopup();
    if (auto* button = qobject_cast<QPushButton*>(w)) shape.option = button->isDefault();
    if (auto* list = qobject_cast<QTreeWidget*>(w)) {
      const QTreeWidgetItem* header = list->headerItem();
      for (int i = 0; header && !list->isHeaderHidden() && i < list->columnCount(); ++i)
        shape.children.push_back({"column", QRect(0, 0, list->columnWidth(i), 0), header->text(i), true, false, {}});
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i)
        shape.children.push_back({"item", {}, combo->itemText(i), true, false, {}});
    } else if (IsContainer(shape.qtClass)) {
      shape.children = ShapesOf(w);
    }
    shapes.push_back(std::move(shape));
  }
  return shapes;
}

}  // namespace

BareLayout CalculatorLayout() {
  CMainDlg window;
  BareLayout out;
  out.size = window.size();
  out.tree = window.Tree()->geometry();
  out.titleHeight = window.Title()->height();
  out.titlePixels = window.Title()->TextFont().pixelSize();
  out.font = window.font().toString();
  out.fontFamilies = window.font().families();
  for (const TreeItem& item : TreeItems()) {
    if (item.dialogId == 0) continue;
    window.ShowPage(item.index);
    if (CPage* page = window.PageAt(item.index)) {
      PageShape& shape = out.pages[item.index] = {page->size(), ShapesOf(page)};
      // The page's children in the order ShapesOf took them.
      int place = 0;
      for (QObject* o : page->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (w == page->focusWidget()) shape.focus = place;
        ++place;
      }
    }
  }
  window.OnCancel();
  out.folderIcon = FolderIcon().pixmap(17).toImage();
  out.chartIcon = ChartIcon().pixmap(17).toImage();
  return out;
}

}  // namespace calctool::bench

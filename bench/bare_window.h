// The bare Qt program's window that the window benchmarks compare the
// calculator's with: the calculator's window size, the same tree (45 items,
// the same labels and icons), a gradient title painted the plain way, and
// for each of the 36 pages a plain widget holding the same widgets (class,
// place, text, enabled state, drop-down entries) as the calculator's page,
// made the first time its item is clicked.
#pragma once

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "window/tree_items.h"

class QTreeWidget;
class QTreeWidgetItem;
struct sqlite3;

namespace calctool::bench {

// One widget of a page: the nearest Qt class, place and text; children for
// the plain containers (a compound widget makes its own parts), a drop-down
// list's entries and a list's columns (their widths in the geometry).
struct WidgetShape {
  std::string qtClass;
  QRect geometry;
  QString text;
  bool enabled = true;
  // A date picker that drops down a calendar; a push button that is its
  // page's default (drawn as such).
  bool option = false;
  std::vector<WidgetShape> children;
};

struct PageShape {
  QSize size;
  std::vector<WidgetShape> widgets;
  // The widget (by place in `widgets`) the page gives the keyboard focus
  // when it is first shown, or -1.
  int focus = -1;
};

// What the bare window copies from the calculator's: the window's size, the
// tree's place, the title's height, the dialog font and every page's widgets
// by tree index.
struct BareLayout {
  QSize size;
  QRect tree;
  int titleHeight = 0;
  int titlePixels = 0;  // the title text's font size, in pixels
  // The dialog font, as QFont::toString gives it, and the families it is
  // looked for in (which that string leaves out): text, so that it can be
  // read without an application.
  QString font;
  QStringList fontFamilies;
  // The tree's two images, as the calculator draws them, and the files a
  // layout read from text names instead (PNG, written beside it): the bare
  // window loads its icons as a plain program does, drawing none.
  QImage folderIcon, chartIcon;
  QString folderIconFile, chartIconFile;
  std::map<int, PageShape> pages;
};

// The dialog font the layout names.
QFont FontOf(const BareLayout& layout);

// Read from a calculator window made for it (bare_layout_source.cpp; links the
// calculator's window).
BareLayout CalculatorLayout();

// As text, one widget a line, so that a child process can build the bare
// window without making a calculator window first (which would warm up the
// fonts and styles its cold open is to pay for).
bool WriteLayout(const BareLayout& layout, const std::string& path);
// An empty layout (no pages) when the file cannot be read.
BareLayout ReadLayout(const std::string& path);

class BareTitle;

class BareWindow : public QDialog {
 public:
  explicit BareWindow(const BareLayout& layout);
  ~BareWindow() override;

  QTreeWidget* Tree() const { return tree_; }
  QTreeWidgetItem* Item(int index) const { return items_[index]; }

 private:
  void Show(int index);
  // What the calculator's ledger page does with its store when it is made.
  void OpenLedger(QWidget* page);

  const BareLayout& layout_;
  QTreeWidget* tree_;
  BareTitle* title_;
  QIcon folder_, chart_;
  std::array<QTreeWidgetItem*, kPageSlots> items_{};
  std::map<QTreeWidgetItem*, int> indexOf_;
  std::array<QWidget*, kPageSlots> pages_{};
  std::array<QWidget*, kPageSlots> firstFocus_{};
  QWidget* current_ = nullptr;
  sqlite3* ledger_ = nullptr;  // open while the window lives, as the page's store
};

}  // namespace calctool::bench

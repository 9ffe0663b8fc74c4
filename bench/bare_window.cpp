#include "bare_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTreeWidget>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "common/title_gradient.h"
#include "controls/data_folder.h"

namespace calctool::bench {
namespace {

bool IsContainer(const std::string& c) { return c == "QWidget" || c == "QFrame" || c == "QGroupBox"; }

void WriteShapes(FILE* f, const std::vector<WidgetShape>& shapes, int depth) {
  for (const WidgetShape& w : shapes) {
    QString text = w.text;
    text.replace('\n', ' ').replace('\t', ' ');
    std::fprintf(f, "%d\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%s\n", depth, w.qtClass.c_str(),
                 w.geometry.x(), w.geometry.y(), w.geometry.width(), w.geometry.height(),
                 w.enabled ? 1 : 0, w.option ? 1 : 0, text.toUtf8().constData());
    WriteShapes(f, w.children, depth + 1);
  }
}

QWidget* MakeWidget(const WidgetShape& shape, QWidget* parent) {
  QWidget* w = nullptr;
  const std::string& c = shape.qtClass;
  if (c == "QLabel") w = new QLabel(shape.text, parent);
  else if (c == "QPushButton") {
    auto* button = new QPushButton(shape.text, parent);
    button->setAutoDefault(false);
    button->setDefault(shape.option);
    w = button;
  }
  else if (c == "QCheckBox") w = new QCheckBox(shape.text, parent);
  else if (c == "QRadioButton") w = new QRadioButton(shape.text, parent);
  else if (c == "QLineEdit") w = new QLineEdit(shape.text, parent);
  else if (c == "QGroupBox") w = new QGroupBox(shape.text, parent);
  else if (c == "QPlainTextEdit") w = new QPlainTextEdit(shape.text, parent);
  else if (c == "QDateTimeEdit" || c == "QDateEdit") {
    auto* date = c == "QDateEdit" ? new QDateEdit(parent) : new QDateTimeEdit(parent);
    date->setCalendarPopup(shape.option);
    w = date;
  } else if (c == "QTreeWidget") {
    auto* list = new QTreeWidget(parent);
    QStringList labels;
    for (const WidgetShape& column : shape.children) labels << column.text;
    if (!labels.isEmpty()) list->setHeaderLabels(labels);
    for (int i = 0; i < static_cast<int>(shape.children.size()); ++i)
      list->setColumnWidth(i, shape.children[i].geometry.width());
    w = list;
  }
  else if (c == "QComboBox") {
    auto* combo = new QComboBox(parent);
    for (const WidgetShape& item : shape.children) combo->addItem(item.text);
    w = combo;
  } else if (c == "QFrame") w = new QFrame(parent);
  else w = new QWidget(parent);
  w->setGeometry(shape.geometry);
  w->setEnabled(shape.enabled);
  if (IsContainer(c))
    for (const WidgetShape& child : shape.children) MakeWidget(child, w);
  return w;
}

// The ledger's tables and the statements its store runs on opening and
// loading, in the same order, on a file of the reference's own beside it.
constexpr const char* kBareLedgerFile = "bare-ledger.sqlite3";
constexpr const char* kLedgerTables =
    "CREATE TABLE trades("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " trade_date TEXT NOT NULL, trade_time TEXT NOT NULL, code TEXT NOT NULL,"
    " name TEXT NOT NULL, direction TEXT NOT NULL, price TEXT NOT NULL,"
    " quantity TEXT NOT NULL, stamp_duty TEXT NOT NULL, transfer_fee TEXT NOT NULL,"
    " commission TEXT NOT NULL, other_fees TEXT NOT NULL,"
    " checked INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE fee_rates(name TEXT PRIMARY KEY, value REAL NOT NULL);"
    "PRAGMA application_id=1279543122; PRAGMA user_version=1";
constexpr int kLedgerColumns = 11;

sqlite3_int64 FirstInt(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_int64 out = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
    out = sqlite3_column_int64(stmt, 0);
  sqlite3_finalize(stmt);
  return out;
}

QIcon IconOf(const QImage& image, const QString& file) {
  return file.isEmpty() ? QIcon(QPixmap::fromImage(image)) : QIcon(file);
}

}  // namespace

QFont FontOf(const BareLayout& layout) {
  QFont font;
  font.fromString(layout.font);
  if (!layout.fontFamilies.isEmpty()) font.setFamilies(layout.fontFamilies);
  return font;
}

bool WriteLayout(const BareLayout& layout, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "window\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%s\t%s\n", layout.size.width(),
               layout.size.height(), layout.tree.x(), layout.tree.y(), layout.tree.width(),
               layout.tree.height(), layout.titleHeight, layout.titlePixels,
               layout.font.toUtf8().constData(),
               layout.fontFamilies.join('\t').toUtf8().constData());
  for (const auto& [index, page] : layout.pages) {
    std::fprintf(f, "page\t%d\t%d\t%d\t%d\n", index, page.size.width(), page.size.height(),
                 page.focus);
    WriteShapes(f, page.widgets, 0);
  }
  return std::fclose(f) == 0 && layout.folderIcon.save(QString::fromStdString(path + ".folder.png")) &&
         layout.chartIcon.save(QString::fromStdString(path + ".chart.png"));
}

BareLayout ReadLayout(const std::string& path) {
  BareLayout out;
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return out;
  char line[4096];
  PageShape* page = nullptr;
  std::vector<std::vector<WidgetShape>*> levels;
  while (std::fgets(line, sizeof line, f)) {
    const QStringList parts = QString::fromUtf8(line).chopped(1).split('\t');
    if (parts.size() >= 10 && parts[0] == "window") {
      out.size = QSize(parts[1].toInt(), parts[2].toInt());
      out.tree = QRect(parts[3].toInt(), parts[4].toInt(), parts[5].toInt(), parts[6].toInt());
      out.titleHeight = parts[7].toInt();
      out.titlePixels = parts[8].toInt();
      out.font = parts[9];
      out.fontFamilies = parts.mid(10);
      continue;
    }
    if (parts.size() == 5 && parts[0] == "page") {
      page = &out.pages[parts[1].toInt()];
      page->size = QSize(parts[2].toInt(), parts[3].toInt());
      page->focus = parts[4].toInt();
      levels = {&page->widgets};
      continue;
    }
    if (!page || parts.size() < 9) continue;
    const int depth = parts[0].toInt();
    if (depth >= static_cast<int>(levels.size())) continue;
    levels.resize(depth + 1);
    levels[depth]->push_back({parts[1].toStdString(),
                              QRect(parts[2].toInt(), parts[3].toInt(), parts[4].toInt(),
                                    parts[5].toInt()),
                              parts.mid(8).join('\t'), parts[6] == "1", parts[7] == "1", {}});
    levels.push_back(&levels[depth]->back().children);
  }
  std::fclose(f);
  // Named, not loaded: no image is read before the GUI thread has its
  // application (reading one would make this the thread Qt takes as main).
  out.folderIconFile = QString::fromStdString(path + ".folder.png");
  out.chartIconFile = QString::fromStdString(path + ".chart.png");
  return out;
}

// The title: the same bands and text at the same size, painted the plain
// way.
class BareTitle : public QWidget {
 public:
  using QWidget::QWidget;
  QString text;
  int pixels = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (const GradientBand& band : TitleBands(width(), {68, 98, 156}, {170, 190, 248}))
      p.fillRect(QRect(band.left, 0, band.right - band.left, height() + 1),
                 QColor(band.color.r, band.color.g, band.color.b));
    if (pixels > 0) {
      QFont f = p.font();
      f.setWeight(QFont::Normal);
      f.setPixelSize(pixels);
      p.setFont(f);
    }
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
  }
};

BareWindow::~BareWindow() {
  if (ledger_) sqlite3_close_v2(ledger_);
}

void BareWindow::OpenLedger(QWidget* page) {
  const std::string folder = UserDataFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = (std::filesystem::path(folder) / kBareLedgerFile).string();
  // The folder is held while the file is opened, and its first bytes read.
  const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock >= 0) flock(lock, LOCK_EX);
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char header[16];
    (void)std::fread(header, 1, sizeof header, f);
    std::fclose(f);
  }
  if (sqlite3_open_v2(path.c_str(), &ledger_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) == SQLITE_OK) {
    sqlite3_extended_result_codes(ledger_, 1);
    sqlite3_busy_timeout(ledger_, 2000);
    (void)sqlite3_db_readonly(ledger_, "main");
    FirstInt(ledger_, "PRAGMA application_id");
    const sqlite3_int64 version = FirstInt(ledger_, "PRAGMA user_version");
    FirstInt(ledger_, "SELECT count(*) FROM sqlite_master");
    sqlite3_exec(ledger_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    if (version == 0 && sqlite3_exec(ledger_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
      if (sqlite3_exec(ledger_, kLedgerTables, nullptr, nullptr, nullptr) == SQLITE_OK)
        sqlite3_exec(ledger_, "COMMIT", nullptr, nullptr, nullptr);
      else
        sqlite3_exec(ledger_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }
  if (lock >= 0) ::close(lock);
  if (!ledger_) return;

  // The rows into the page's list, the rates read as the page reads them.
  auto* list = page->findChild<QTreeWidget*>();
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(ledger_,
                         "SELECT id, trade_date, trade_time, code, name, direction, price, quantity,"
                         " stamp_duty, transfer_fee, commission, other_fees, checked"
                         " FROM trades ORDER BY id",
                         -1, &rows, nullptr) == SQLITE_OK)
    while (sqlite3_step(rows) == SQLITE_ROW) {
      QStringList texts;
      for (int col = 1; col <= kLedgerColumns; ++col)
        texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, col)),
                                   sqlite3_column_bytes(rows, col));
      if (list) {
        auto* item = new QTreeWidgetItem(list, texts);
        item->setCheckState(0, sqlite3_column_int(rows, kLedgerColumns + 1) ? Qt::Checked : Qt::Unchecked);
      }
    }
  sqlite3_finalize(rows);
  sqlite3_stmt* rates = nullptr;
  if (sqlite3_prepare_v2(ledger_, "SELECT name, value FROM fee_rates", -1, &rates, nullptr) == SQLITE_OK)
    while (sqlite3_step(rates) == SQLITE_ROW) (void)sqlite3_column_double(rates, 1);
  sqlite3_finalize(rates);
}

BareWindow::BareWindow(const BareLayout& layout)
    : layout_(layout),
      folder_(IconOf(layout.folderIcon, layout.folderIconFile)),
      chart_(IconOf(layout.chartIcon, layout.chartIconFile)) {
  setFont(FontOf(layout));
  setFixedSize(layout.size);
  tree_ = new QTreeWidget(this);
  tree_->setGeometry(layout.tree);
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(false);
  tree_->setIconSize(QSize(17, 17));
  tree_->setFocusPolicy(Qt::TabFocus);  // a click on it leaves the page's focus alone
  title_ = new BareTitle(this);
  title_->setGeometry(layout.tree.right(), 1, layout.size.width(), layout.titleHeight);
  title_->text = QStringLiteral("综合计算");
  title_->pixels = layout.titlePixels;
  for (const TreeItem& item : TreeItems()) {
    const QStringList label(QString::fromUtf8(item.label));
    QTreeWidgetItem* node = item.group < 0 ? new QTreeWidgetItem(tree_, label)
                                           : new QTreeWidgetItem(items_[item.group], label);
    node->setIcon(0, item.group < 0 ? folder_ : chart_);
    items_[item.index] = node;
    indexOf_[node] = item.index;
  }
  items_[0]->setExpanded(true);
  // A group opens or closes; a page item shows its page, and the title
  // follows, painted with it in the next pass.
  connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
    const int index = indexOf_[node];
    if (!layout_.pages.count(index)) {
      node->setExpanded(!node->isExpanded());
      return;
    }
    title_->text = node->text(0);
    title_->update();
    Show(index);
  });
  Show(kGeneralCalcIndex);
}

void BareWindow::Show(int index) {
  const auto shape = layout_.pages.find(index);
  if (shape == layout_.pages.end()) return;
  QWidget*& page = pages_[index];
  const bool isNew = !page;
  if (isNew) {
    page = new QWidget(this);
    page->resize(shape->second.size);
    int place = 0;
    for (const WidgetShape& w : shape->second.widgets) {
      QWidget* made = MakeWidget(w, page);
      if (place++ == shape->second.focus) firstFocus_[index] = made;
    }
    if (index == kLedgerIndex) OpenLedger(page);
  }
  if (current_ && current_ != page) {
    // As the calculator does: the focus leaves the old page for the new.
    if (QWidget* focus = QApplication::focusWidget(); focus && current_->isAncestorOf(focus))
      focus->clearFocus();
    current_->hide();
  }
  if (isNew)
    page->move(tree_->width() + (width() - tree_->width() - page->width()) / 2,
               (height() + title_->height() - page->height()) / 2);
  current_ = page;
  page->show();
  // Typing goes to the page at once: its first field (or the one that
  // had the focus last) takes the focus. The page is painted in the next
  // pass, as everything shown is.
  if (QWidget* focus = page->focusWidget() ? page->focusWidget() : firstFocus_[index])
    focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace calctool::bench

#include "controls/list_view.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTimer>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <optional>

namespace calctool {
namespace {

constexpr const char* kPercents = "ct_columnPercents";
constexpr const char* kHitCheck = "ct_hitCheckBox";
constexpr const char* kRightAligned = "ct_columnsRight";

constexpr const char* kWidthsPending = "ct_widthsPending";
constexpr const char* kWatcher = "ct_watcher";

// A cell's text with the room around it: the item's margins, and in the
// first column of a list with check boxes, the box.
int CellWidth(const QTreeWidget* list, const QFontMetrics& fm, const QString& text, int col) {
  const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 6;
  const int box = col == 0 && list->property("ct_checkBoxes").toBool()
                      ? list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + 6
                      : 0;
  return fm.horizontalAdvance(text) + margin + box;
}

// Digits and Latin letters are about half as wide as a Chinese character:
// the cell with the largest count is the widest one of its column, near
// enough, without measuring every cell of a schedule's 1199 rows.
int WeightedLength(const QString& text) {
  int n = 0;
  for (const QChar c : text) n += c.unicode() < 0x2E80 ? 1 : 2;
  return n;
}

// The widest text of each column, kept as rows come and go: a resize, or
// the filling of a ledger's 100,000 rows, then reads no cell again. Stale
// after a removal or a changed text (the widest may be gone), and found
// again by one pass when the widths are next applied.
struct WidestTexts {
  QVector<QString> text;
  QVector<int> length;
  bool stale = true;
  // Rows measured while they were built, for the insertion about to come.
  std::optional<ListTextMeasure> pending;
  int pendingRows = 0;

  void Reset(int columns) {
    text = QVector<QString>(columns);
    length = QVector<int>(columns, -1);
  }
  void Take(int col, const QString& cell, int cellLength) {
    if (cellLength > length[col]) {
      length[col] = cellLength;
      text[col] = cell;
    }
  }
  void Scan(const QTreeWidget* list, int first, int last) {
    const int columns = static_cast<int>(length.size());
    for (int r = first; r <= last; ++r) {
      const QTreeWidgetItem* item = list->topLevelItem(r);
      if (!item) continue;
      for (int c = 0; c < columns; ++c) {
        const QString cell = item->text(c);
        Take(c, cell, WeightedLength(cell));
      }
    }
  }
};

WidestTexts& WidestOf(QTreeWidget* list);

// Each column takes its share of the client width, and at least what its
// header and its widest cell need, up to half the client width (past that
// the cell's tooltip shows it whole); the list scrolls sideways when the
// columns need more than it has.
void ApplyWidths(QTreeWidget* list) {
  list->setProperty(kWidthsPending, false);
  const QVector<int> percents = list->property(kPercents).value<QVector<int>>();
  const int client = list->viewport()->width();
  const int columns = std::min(static_cast<int>(percents.size()), list->columnCount());
  const QFontMetrics cellFont(list->font());
  const QFontMetrics headerFont(list->header()->font());
  WidestTexts& widest = WidestOf(list);
  if (widest.stale || widest.length.size() != columns) {
    widest.Reset(columns);
    widest.Scan(list, 0, list->topLevelItemCount() - 1);
    widest.stale = false;
  }
  for (int c = 0; c < columns; ++c) {
    const int share = client * percents[c] / 100;
    const int header = CellWidth(list, headerFont, list->headerItem()->text(c), -1) + 4;
    const int cell = widest.length[c] >= 0 ? CellWidth(list, cellFont, widest.text[c], c) : 0;
    const int cap = std::max(share, client / 2);
    list->setColumnWidth(c, std::max(share, std::min(std::max(header, cell), cap)));
  }
}

// Rows come in many at a time: the widths follow once the filling is done.
void ApplyWidthsLater(QTreeWidget* list) {
  if (list->property(kWidthsPending).toBool()) return;
  list->setProperty(kWidthsPending, true);
  QTimer::singleShot(0, list, [list] { ApplyWidths(list); });
}

// New rows add their texts to the widest known, measured as they were
// built when the filler did so, else read from the list once.
void RowsInserted(QTreeWidget* list, int first, int last) {
  WidestTexts& widest = WidestOf(list);
  std::optional<ListTextMeasure> measured = std::move(widest.pending);
  widest.pending.reset();
  if (!widest.stale) {
    const int columns = static_cast<int>(widest.length.size());
    if (measured && widest.pendingRows == last - first + 1 && measured->Columns() == columns) {
      for (int c = 0; c < columns; ++c) widest.Take(c, measured->Text(c), measured->Length(c));
    } else {
      widest.Scan(list, first, last);
    }
  }
  ApplyWidthsLater(list);
}

// Keeps the column widths in step with the client width, notes whether a
// press hit a check box (so a click on the text can be told apart), and
// shows a cell cut short with "…" whole in a tooltip.
class ListWatcher : public QObject {
 public:
  explicit ListWatcher(QTreeWidget* list) : QObject(list), list_(list) {}
  WidestTexts widest;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) ApplyWidths(list_);
    if (e->type() == QEvent::MouseButtonPress) {
      const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
      const int indicator = list_->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
      const QModelIndex index = list_->indexAt(pos);
      const bool hit = index.isValid() && index.column() == 0 &&
                       pos.x() < list_->visualRect(index).left() + indicator;
      list_->setProperty(kHitCheck, hit);
    }
    if (e->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(e);
      const QModelIndex index = list_->indexAt(help->pos());
      const QString text = index.data(Qt::DisplayRole).toString();
      // The cell's own margins and, in the first column, its check box.
      const int room = list_->visualRect(index).width() - 8 -
                       (index.column() == 0 && index.data(Qt::CheckStateRole).isValid()
                            ? list_->style()->pixelMetric(QStyle::PM_IndicatorWidth)
                            : 0);
      if (index.isValid() && list_->fontMetrics().horizontalAdvance(text) > room)
        QToolTip::showText(help->globalPos(), text, list_->viewport());
      else
        QToolTip::hideText();
      return true;
    }
    return false;
  }

 private:
  QTreeWidget* list_;
};

// Draws the grid lines over the style's own cell painting. (A style sheet
// border would replace that painting, and selected rows lost their
// highlight while keeping the highlighted text colour.)
class GridLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const QRect r = option.rect;
    const QColor line = option.palette.color(QPalette::Midlight);
    const QTransform& toDevice = painter->deviceTransform();
    if (toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::floor(toDevice.dx()) &&
        toDevice.dy() == std::floor(toDevice.dy()) &&
        !painter->testRenderHint(QPainter::Antialiasing)) {
      // Each pixel a whole device pixel: the one-pixel pen covers exactly
      // these rectangles, which are filled without the pen's stroking.
      painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), line);
      painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), line);
      return;
    }
    painter->save();
    painter->setPen(line);
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
  }
};

WidestTexts& WidestOf(QTreeWidget* list) {
  // Every list is made with its watcher; one made otherwise keeps its own.
  if (auto* watcher = static_cast<ListWatcher*>(list->property(kWatcher).value<QObject*>()))
    return watcher->widest;
  static thread_local WidestTexts unwatched;
  unwatched.stale = true;
  return unwatched;
}

}  // namespace

ListTextMeasure::ListTextMeasure(int columns)
    : text_(static_cast<size_t>(std::max(columns, 0))), length_(text_.size(), -1) {}

void ListTextMeasure::Add(int col, const QString& text) {
  if (col < 0 || col >= Columns()) return;
  const int length = WeightedLength(text);
  if (length > length_[static_cast<size_t>(col)]) {
    length_[static_cast<size_t>(col)] = length;
    text_[static_cast<size_t>(col)] = text;
  }
}

void NoteMeasuredRows(QTreeWidget* list, ListTextMeasure measure, int rows) {
  WidestTexts& widest = WidestOf(list);
  widest.pending = std::move(measure);
  widest.pendingRows = rows;
}

QTreeWidget* MakeListView(QWidget* parent, bool checkBoxes, bool gridLines) {
  auto* list = new QTreeWidget(parent);
  list->setColumnCount(0);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setItemsExpandable(false);
  list->setAllColumnsShowFocus(true);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionsMovable(false);
  list->setProperty("ct_checkBoxes", checkBoxes);
  if (gridLines) list->setItemDelegate(new GridLineDelegate(list));
  auto* watcher = new ListWatcher(list);
  list->setProperty(kWatcher, QVariant::fromValue<QObject*>(watcher));
  list->viewport()->installEventFilter(watcher);
  QAbstractItemModel* model = list->model();
  const auto gone = [list] {
    WidestOf(list).stale = true;
    ApplyWidthsLater(list);
  };
  QObject::connect(model, &QAbstractItemModel::rowsInserted, list,
                   [list](const QModelIndex&, int first, int last) { RowsInserted(list, first, last); });
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, gone);
  QObject::connect(model, &QAbstractItemModel::modelReset, list, gone);
  // A check or an alignment leaves every text as it was.
  QObject::connect(model, &QAbstractItemModel::dataChanged, list,
                   [list, gone](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                     if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) gone();
                   });
  return list;
}

void InsertListColumn(QTreeWidget* list, int col, const QString& title, int widthPercent,
                      bool alignRight) {
  QStringList titles;
  for (int c = 0; c < list->columnCount(); ++c) titles << list->headerItem()->text(c);
  QVector<int> percents = list->property(kPercents).value<QVector<int>>();
  QVector<bool> right = list->property(kRightAligned).value<QVector<bool>>();
  right.resize(titles.size());
  col = std::clamp(col, 0, static_cast<int>(titles.size()));
  titles.insert(col, title);
  percents.insert(col, widthPercent);
  right.insert(col, alignRight);
  list->setColumnCount(static_cast<int>(titles.size()));
  list->setHeaderLabels(titles);
  list->setProperty(kPercents, QVariant::fromValue(percents));
  list->setProperty(kRightAligned, QVariant::fromValue(right));
  WidestOf(list).stale = true;
  for (int c = 0; c < right.size(); ++c)
    list->headerItem()->setTextAlignment(c, (right[c] ? Qt::AlignRight : Qt::AlignLeft) |
                                                Qt::AlignVCenter);
  ApplyWidths(list);
}

QVariant ListRow::data(int column, int role) const {
  QVariant own = QTreeWidgetItem::data(column, role);
  if (role != Qt::TextAlignmentRole || own.isValid()) return own;
  const QTreeWidget* list = treeWidget();
  if (!list) return own;
  QVariant fromColumn = list->headerItem()->data(column, Qt::TextAlignmentRole);
  return fromColumn.toInt() & Qt::AlignRight ? fromColumn : own;
}

bool LastClickHitCheckBox(QTreeWidget* list) { return list->property(kHitCheck).toBool(); }

}  // namespace calctool

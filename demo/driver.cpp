#include "driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

#include "common/clock.h"
#include "common/format.h"
#include "controls/page.h"
#include "window/main_dlg.h"
#include "window/show_window.h"
#include "window/title_static.h"
#include "window/tree_items.h"

namespace calctool {
namespace {

constexpr int kScriptTimeoutMs = 120000;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word; the rest of the line is what remains.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  const size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
  return word;
}

bool ParseNumber(std::string_view s, int& out) {
  if (s.empty() || s.size() > 9) return false;
  int v = 0;
  size_t i = 0;
  const bool negative = s[0] == '-';
  if (negative) i = 1;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = negative ? -v : v;
  return true;
}

// "1043[2]": a control id with an optional row.
bool ParseIdRow(std::string_view s, int& id, int& row) {
  row = -1;
  const size_t open = s.find('[');
  if (open == std::string_view::npos) return ParseNumber(s, id);
  if (s.back() != ']') return false;
  return ParseNumber(s.substr(0, open), id) &&
         ParseNumber(s.substr(open + 1, s.size() - open - 2), row);
}

int KeyOfChar(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return Qt::Key_0 + (u - '0');
  if (u >= 'a' && u <= 'z') return Qt::Key_A + (u - 'a');
  if (u >= 'A' && u <= 'Z') return Qt::Key_A + (u - 'A');
  switch (u) {
    case '.': return Qt::Key_Period;
    case '-': return Qt::Key_Minus;
    case '+': return Qt::Key_Plus;
    case '*': return Qt::Key_Asterisk;
    case '/': return Qt::Key_Slash;
    case ' ': return Qt::Key_Space;
    case '(': return Qt::Key_ParenLeft;
    case ')': return Qt::Key_ParenRight;
    case '^': return Qt::Key_AsciiCircum;
    default: return Qt::Key_unknown;
  }
}

struct NamedKey {
  const char* name;
  int key;
  Qt::KeyboardModifiers mods;
  const char* text;
};
constexpr NamedKey kKeys[] = {
    {"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
    {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, ""},
    {"Up", Qt::Key_Up, Qt::NoModifier, ""},
    {"Down", Qt::Key_Down, Qt::NoModifier, ""},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b"},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, ""},
    {"Home", Qt::Key_Home, Qt::NoModifier, ""},
    {"End", Qt::Key_End, Qt::NoModifier, ""},
    {"Left", Qt::Key_Left, Qt::NoModifier, ""},
    {"Right", Qt::Key_Right, Qt::NoModifier, ""},
};

QWidget* KeyTarget() {
  if (QWidget* f = QApplication::focusWidget()) return f;
  if (QWidget* m = QApplication::activeModalWidget()) return m;
  return g_pMainDlg.load();
}

void SendKey(int key, Qt::KeyboardModifiers mods, const QString& text) {
  QPointer<QWidget> target = KeyTarget();
  if (!target) return;
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
  // The release goes where the focus is now, as a real key's would.
  QPointer<QWidget> after = KeyTarget();
  if (!after) return;
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(after, &release);
}

void TypeText(const QString& text) {
  for (QChar c : text) SendKey(KeyOfChar(c), Qt::NoModifier, QString(c));
}

std::string TreeText(QTreeWidgetItem* item, int depth) {
  std::string line = std::string(static_cast<size_t>(depth) * 2, ' ') + item->text(0).toStdString();
  if (item->childCount() > 0) line += item->isExpanded() ? " [open]" : " [closed]";
  std::string out = line + "\n";
  for (int i = 0; i < item->childCount(); ++i) out += TreeText(item->child(i), depth + 1);
  return out;
}

std::string ListRowText(CPage* page, int id, int row) {
  std::string line;
  if (page->ListHasCheckBoxes(id)) line = page->ListIsChecked(id, row) ? "[x] " : "[ ] ";
  for (int c = 0; c < page->ListColumnCount(id); ++c) {
    if (c) line += " | ";
    line += page->ListGetCell(id, row, c);
  }
  return line;
}

}  // namespace

ScriptDriver::ScriptDriver(std::ostream& out) : out_(out) {
  SetMessageHandler([this](const MessageRequest& r) {
    const std::string line = r.caption + " | " + r.text;
    messages_.push_back(line);
    messageIcons_.push_back(r.icon);
    out_ << "message: " << line << "\n";
    out_.flush();
    return static_cast<int>(kIdOk);
  });
}

ScriptDriver::~ScriptDriver() {
  SetMessageHandler({});
  SetModalHook({});
}

CMainDlg* ScriptDriver::Window() const { return g_pMainDlg.load(); }

CPage* ScriptDriver::TopPage() const {
  if (auto* modal = dynamic_cast<CPage*>(QApplication::activeModalWidget())) return modal;
  CMainDlg* w = Window();
  return w ? w->CurrentPage() : nullptr;
}

void ScriptDriver::Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

bool ScriptDriver::Fail(int lineNo, const std::string& what) {
  ++failures_;
  out_ << "FAIL line " << lineNo << ": " << what << "\n";
  out_.flush();
  return false;
}

bool ScriptDriver::Error(int lineNo, const std::string& what) {
  ++failures_;
  out_ << "ERROR line " << lineNo << ": " << what << "\n";
  out_.flush();
  return false;
}

bool ScriptDriver::Run(std::string_view line) {
  const int before = failures_;
  Settle();
  Execute(line, 1);
  Settle();
  return failures_ == before;
}

bool ScriptDriver::RunScript(std::string_view script) {
  struct State {
    std::vector<std::string> lines;
    size_t next = 0;
    bool done = false;
    QEventLoop loop;
  };
  auto state = std::make_shared<State>();
  size_t start = 0;
  while (start <= script.size()) {
    const size_t end = script.find('\n', start);
    state->lines.emplace_back(script.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const int before = failures_;
  auto finish = [state] {
    if (state->done) return;
    state->done = true;
    // A modal window left open would keep its loop running: close it.
    while (auto* modal = QApplication::activeModalWidget()) {
      modal->close();
      if (QApplication::activeModalWidget() == modal) break;
    }
    state->loop.quit();
  };
  std::shared_ptr<std::function<void()>> step = std::make_shared<std::function<void()>>();
  *step = [this, state, finish, weak = std::weak_ptr(step)] {
    if (state->done) return;
    if (state->next >= state->lines.size()) return finish();
    const size_t index = state->next++;
    Execute(state->lines[index], static_cast<int>(index) + 1);
    if (auto s = weak.lock()) QTimer::singleShot(0, [s] { (*s)(); });
  };
  // A command that opens a modal window does not return until it closes:
  // the script goes on inside that window's loop.
  SetModalHook([weak = std::weak_ptr(step)](CPage*) {
    if (auto s = weak.lock()) QTimer::singleShot(0, [s] { (*s)(); });
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [this, finish] {
    Fail(0, "script did not finish in time");
    finish();
  });
  watchdog.start(kScriptTimeoutMs);
  QTimer::singleShot(0, [step] { (*step)(); });
  state->loop.exec();
  SetModalHook({});
  Settle();
  return failures_ == before;
}

std::string ScriptDriver::Query(std::string_view what) {
  CMainDlg* w = Window();
  if (what == "title") return w ? w->Title()->Text().toStdString() : std::string();
  if (what == "page") {
    CPage* p = w ? w->CurrentPage() : nullptr;
    return p ? std::to_string(p->TemplateId()) : std::string("0");
  }
  if (what == "focus") {
    CPage* p = TopPage();
    return std::to_string(p ? p->FocusedId() : 0);
  }
  if (what == "tree") {
    std::string out;
    if (!w) return out;
    for (int i = 0; i < w->Tree()->topLevelItemCount(); ++i)
      out += TreeText(w->Tree()->topLevelItem(i), 0);
    if (!out.empty()) out.pop_back();
    return out;
  }
  int id = 0, row = -1;
  if (!ParseIdRow(what, id, row)) return {};
  CPage* page = TopPage();
  if (page && !page->HasControl(id) && w && w->CurrentPage() && w->CurrentPage()->HasControl(id))
    page = w->CurrentPage();
  if (!page || !page->HasControl(id)) return {};
  switch (page->KindOf(id)) {
    case CtlKind::ComboList: {
      const int sel = page->ComboGetSel(id);
      return std::to_string(sel) + " " + page->ComboText(id, sel);
    }
    case CtlKind::DatePicker: {
      const OleDateTime d = page->GetDate(id);
      return Format("%04d-%02d-%02d", d.Year(), d.Month(), d.Day());
    }
    case CtlKind::ListView: {
      if (row >= 0) return ListRowText(page, id, row);
      std::string out;
      for (int r = 0; r < page->ListRowCount(id); ++r)
        out += Format("%d[%d]: ", id, r) + ListRowText(page, id, r) + "\n";
      if (!out.empty()) out.pop_back();
      return out;
    }
    default: return page->GetText(id);
  }
}

bool ScriptDriver::Execute(std::string_view raw, int lineNo) {
  std::string_view rest = Trim(raw);
  if (rest.empty() || rest.front() == '#') return true;
  const std::string_view cmd = NextWord(rest);
  CMainDlg* w = Window();
  CPage* page = TopPage();

  // Commands that need no window.
  if (cmd == "clock") {
    int y, mo, d, h, mi, s;
    if (std::sscanf(std::string(rest).c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6)
      return Error(lineNo, "clock wants YYYY-MM-DD HH:MM:SS");
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    SetFixedNow(std::mktime(&tm));
    return true;
  }
  if (cmd == "open") {
    ShowCalculator();
    for (int i = 0; i < 500 && !Window(); ++i) Settle();
    if (!Window()) return Error(lineNo, "the window did not open");
    if (QWidget* win = Window()) {
      win->activateWindow();
      QApplication::setActiveWindow(win);
    }
    Settle();
    return true;
  }
  if (cmd == "print" || cmd == "expect") {
    const std::string_view what = NextWord(rest);
    if (what.empty()) return Error(lineNo, "what to " + std::string(cmd) + "?");
    int id = 0, row = -1;
    const bool named = what == "title" || what == "page" || what == "focus" || what == "tree";
    if (!named) {
      if (!ParseIdRow(what, id, row)) return Error(lineNo, "unknown item " + std::string(what));
      const bool inTop = page && page->HasControl(id);
      const bool inCurrent = w && w->CurrentPage() && w->CurrentPage()->HasControl(id);
      if (!inTop && !inCurrent) return Error(lineNo, "unknown control id " + std::string(what));
    }
    const std::string value = Query(what);
    if (cmd == "print") {
      const bool multiLine = what == "tree" || (page && page->HasControl(id) &&
                                                 page->KindOf(id) == CtlKind::ListView && row < 0);
      if (what == "tree") {
        size_t s = 0;
        while (s <= value.size()) {
          const size_t e = value.find('\n', s);
          out_ << "tree: " << value.substr(s, e == std::string::npos ? e : e - s) << "\n";
          if (e == std::string::npos) break;
          s = e + 1;
        }
      } else if (multiLine) {
        if (!value.empty()) out_ << value << "\n";
      } else {
        out_ << what << ": " << value << "\n";
      }
      out_.flush();
      return true;
    }
    if (value != rest)
      return Fail(lineNo, std::string(what) + " is \"" + value + "\", expected \"" + std::string(rest) + "\"");
    return true;
  }
  if (cmd == "shot") {
    QWidget* top = QApplication::activeModalWidget();
    if (!top) top = w;
    if (!top) return Error(lineNo, "no window to shoot");
    Settle();
    if (!top->grab().save(QString::fromStdString(std::string(rest)), "PNG"))
      return Error(lineNo, "cannot write " + std::string(rest));
    return true;
  }

  if (cmd == "close") {
    auto* modal = dynamic_cast<CPage*>(QApplication::activeModalWidget());
    if (!modal) return Error(lineNo, "no window of a page is open to close");
    modal->reject();
    Settle();
    return true;
  }
  if (!w) return Error(lineNo, "no window is open for " + std::string(cmd));

  if (cmd == "tree") {
    const QString label = QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size()));
    const auto found = w->Tree()->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) return Error(lineNo, "no tree item " + std::string(rest));
    QTreeWidgetItem* item = found.first();
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
      if (!p->isExpanded()) return Error(lineNo, "tree item " + std::string(rest) + " is inside a closed group");
    w->Tree()->scrollToItem(item);
    const QPoint at = w->Tree()->visualItemRect(item).center();
    QWidget* viewport = w->Tree()->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    Settle();
    return true;
  }
  if (cmd == "key") {
    for (const NamedKey& k : kKeys)
      if (rest == k.name) {
        SendKey(k.key, k.mods, QString::fromLatin1(k.text));
        Settle();
        return true;
      }
    return Error(lineNo, "unknown key " + std::string(rest));
  }
  if (cmd == "type") {
    TypeText(QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size())));
    Settle();
    return true;
  }

  if (!page) return Error(lineNo, "no page is showing");
  const std::string_view idText = NextWord(rest);
  int id = 0, row = -1;
  if (!ParseIdRow(idText, id, row) || !page->HasControl(id))
    return Error(lineNo, "unknown control id " + std::string(idText));
  QWidget* control = page->Control(id);

  if (cmd == "focus") {
    control->setFocus(Qt::MouseFocusReason);
    Settle();
    return true;
  }
  if (cmd == "set") {
    control->setFocus(Qt::MouseFocusReason);
    page->SelectAll(id);
    if (rest.empty()) SendKey(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    else TypeText(QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size())));
    Settle();
    return true;
  }
  if (!control->isEnabled() || control->isHidden())
    return Error(lineNo, "control " + std::string(idText) + " is disabled or hidden");
  if (cmd == "click") {
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button) return Error(lineNo, "control " + std::string(idText) + " is not a button");
    button->setFocus(Qt::MouseFocusReason);
    Settle();
    button->click();
    Settle();
    return true;
  }
  if (cmd == "select") {
    auto* combo = qobject_cast<QComboBox*>(control);
    int index = 0;
    if (!combo || !ParseNumber(rest, index) || index < 0 || index >= combo->count())
      return Error(lineNo, "cannot select " + std::string(rest) + " in " + std::string(idText));
    combo->setFocus(Qt::MouseFocusReason);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    Settle();
    return true;
  }
  if (cmd == "date") {
    auto* picker = qobject_cast<QDateEdit*>(control);
    const QDate date = QDate::fromString(QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size())),
                                         QStringLiteral("yyyy-MM-dd"));
    if (!picker || !date.isValid()) return Error(lineNo, "cannot set date " + std::string(rest));
    picker->setFocus(Qt::MouseFocusReason);
    picker->setDate(date);
    Settle();
    return true;
  }
  if (cmd == "check" || cmd == "rowclick") {
    auto* list = qobject_cast<QTreeWidget*>(control);
    int listRow = 0, value = 1;
    std::string_view rowText = NextWord(rest);
    if (!list || !ParseNumber(rowText, listRow) || listRow < 0 || listRow >= list->topLevelItemCount())
      return Error(lineNo, "no row " + std::string(rowText) + " in " + std::string(idText));
    if (cmd == "check") {
      if (!ParseNumber(rest, value) || (value != 0 && value != 1))
        return Error(lineNo, "check wants 0 or 1");
      page->ListSetChecked(id, listRow, value == 1);
    } else {
      QTreeWidgetItem* item = list->topLevelItem(listRow);
      list->setFocus(Qt::MouseFocusReason);
      list->setCurrentItem(item);
      list->setProperty("ct_hitCheckBox", false);
      emit list->itemClicked(item, 0);
    }
    Settle();
    return true;
  }
  return Error(lineNo, "unknown command " + std::string(cmd));
}

bool ScriptDriver::ShotAllPages(const std::string& folder) {
  QDir().mkpath(QString::fromStdString(folder));
  if (!Window()) Execute("open", 0);
  CMainDlg* w = Window();
  if (!w) return false;
  // Open every group so that each item can be clicked.
  for (const TreeItem& item : TreeItems())
    if (item.dialogId == 0) w->ItemAt(item.index)->setExpanded(true);
  int written = 0;
  Settle();
  const std::string opening = folder + "/00-window.png";
  if (w->grab().save(QString::fromStdString(opening), "PNG")) ++written;
  out_ << "shot: " << opening << "\n";
  for (const TreeItem& item : TreeItems()) {
    if (item.dialogId == 0) continue;
    w->OnClickTree(w->ItemAt(item.index));
    Settle();
    if (!w->CurrentPage() || w->CurrentPage()->TemplateId() != item.dialogId) continue;
    const std::string file = folder + Format("/%02d-%d.png", item.index, item.dialogId);
    if (w->grab().save(QString::fromStdString(file), "PNG")) ++written;
    out_ << "shot: " << file << " " << item.label << "\n";
  }
  out_.flush();
  return written > 0;
}

}  // namespace calctool

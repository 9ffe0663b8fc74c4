#include "controls/data_exchange.h"

#include "common/format.h"
#include "common/number_text.h"
#include "controls/page.h"

#include <QLineEdit>
#include <algorithm>

namespace calctool {

bool DataExchange::Skip(int id) const {
  return failed_ || (filtered_ && std::find(only_.begin(), only_.end(), id) == only_.end());
}

void DataExchange::Fail(int id, const std::string& message) {
  failed_ = true;
  // A live update reads a field the user is still typing ("", "-", "1e").
  if (page_.InLiveUpdate()) return;
  page_.MessageBox(message);
  page_.GotoControl(id);
  page_.SelectAll(id);
}

void DataExchange::Write(int id, const std::string& text) {
  if (page_.GetText(id) != text) page_.SetText(id, text);
}

namespace {

bool IsEditable(const CPage& page, int id) {
  const auto* edit = qobject_cast<const QLineEdit*>(page.Control(id));
  return edit && edit->isEnabled() && !edit->isReadOnly();
}

}  // namespace

// A figure the user typed keeps its text when the member's own text would
// read to another value: 1234567 in a single-precision field would come back
// as "1.23457e+06", which reads as 1234570 and moves the next result. A text
// that loses nothing is still written ("6000.50" becomes "6000.5"), and
// result fields always show the member's form.
template <class T, class Reader, class Writer>
void DataExchange::WriteNumber(int id, T value, Reader parse, Writer write) {
  std::string text = write(value);
  if (IsEditable(page_, id) && parse(text) != value) {
    const std::string typed = page_.GetText(id);
    if (parse(typed) == value) text = typed;
  }
  Write(id, text);
}

void DataExchange::Text(int id, double& value) {
  if (Skip(id)) return;
  if (!saving_) return WriteNumber(id, value, ParseDouble, FormatDouble);
  if (auto v = ParseDouble(page_.GetText(id))) value = *v;
  else Fail(id, kMsgEnterNumber);
}

void DataExchange::Text(int id, float& value) {
  if (Skip(id)) return;
  if (!saving_) return WriteNumber(id, value, ParseFloat, FormatFloat);
  if (auto v = ParseFloat(page_.GetText(id))) value = *v;
  else Fail(id, kMsgEnterNumber);
}

void DataExchange::Text(int id, int& value) {
  if (Skip(id)) return;
  if (!saving_) return Write(id, FormatInt(value));
  if (auto v = ParseInt(page_.GetText(id))) value = *v;
  else Fail(id, kMsgEnterInteger);
}

void DataExchange::Text(int id, unsigned& value) {
  if (Skip(id)) return;
  if (!saving_) return Write(id, FormatUnsigned(value));
  if (auto v = ParseUnsigned(page_.GetText(id))) value = *v;
  else Fail(id, kMsgEnterInteger);
}

namespace {
// Characters, not bytes: the limit counts what the user sees.
int CharCount(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

void DataExchange::Text(int id, std::string& value, int maxChars) {
  if (Skip(id)) return;
  if (!saving_) {
    if (maxChars > 0)
      if (auto* edit = qobject_cast<QLineEdit*>(page_.Control(id))) edit->setMaxLength(maxChars);
    return Write(id, value);
  }
  std::string text = page_.GetText(id);
  if (maxChars > 0 && CharCount(text) > maxChars)
    return Fail(id, Format(kMsgMaxCharsFormat, maxChars));
  value = std::move(text);
}

void DataExchange::Radio(int firstId, int& index) {
  if (Skip(firstId)) return;
  const std::vector<int> ids = page_.ControlIds();
  // The group: firstId and the radios after it up to the next group start.
  std::vector<int> group;
  bool inGroup = false;
  for (int id : ids) {
    if (id == firstId) inGroup = true;
    else if (inGroup && (page_.KindOf(id) != CtlKind::Radio || (page_.StyleOf(id) & kGroup)))
      break;
    if (inGroup) group.push_back(id);
  }
  if (saving_) {
    index = -1;
    for (size_t i = 0; i < group.size(); ++i)
      if (page_.IsChecked(group[i])) index = static_cast<int>(i);
    return;
  }
  for (size_t i = 0; i < group.size(); ++i)
    page_.SetCheck(group[i], static_cast<int>(i) == index);
}

void DataExchange::ComboIndex(int id, int& index) {
  if (Skip(id)) return;
  if (saving_) index = page_.ComboGetSel(id);
  else page_.ComboSetSel(id, index);
}

void DataExchange::Date(int id, OleDateTime& value) {
  if (Skip(id)) return;
  if (saving_) value = page_.GetDate(id);
  else page_.SetDate(id, value);
}

void DataExchange::Timestamp(int id, std::time_t& value) {
  if (Skip(id)) return;
  if (saving_) value = page_.GetDate(id).ToTimestamp();
  else page_.SetDate(id, OleDateTime::FromTimestamp(value));
}

}  // namespace calctool

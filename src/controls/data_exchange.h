// Moves values between a page's fields and its members, both ways, with the
// form's number rules (common/number_text.h).
//
// Reading (saving = true): the first field that cannot be read shows the
// layer's message, takes the focus with its text selected, and fails the
// read (quietly, touching nothing, inside a live update: CPage::InLiveUpdate);
// every later call of the same read does nothing, so the members of the
// later fields keep their values.
// Writing (saving = false): a field's text is only replaced when it differs,
// and an editable field keeps a typed number whose value its member holds
// but whose written form would read differently (single precision, 15 digits).
// A write may name the fields it touches (CPage::UpdateFields); the others
// keep their text.
#pragma once

#include <ctime>
#include <span>
#include <string>

#include "common/ole_datetime.h"

namespace calctool {

class CPage;

// The layer's own messages for a field that cannot be read.
inline constexpr const char* kMsgEnterNumber = "请输入一个数字。";
inline constexpr const char* kMsgEnterInteger = "请输入一个整数。";
inline constexpr const char* kMsgMaxCharsFormat = "此处最多只能输入 %d 个字符。";

class DataExchange {
 public:
  DataExchange(CPage& page, bool saving) : page_(page), saving_(saving) {}
  // A write of the named fields only.
  DataExchange(CPage& page, std::span<const int> only)
      : page_(page), saving_(false), only_(only), filtered_(true) {}

  bool Saving() const { return saving_; }
  bool Failed() const { return failed_; }

  void Text(int id, double& value);
  void Text(int id, float& value);
  void Text(int id, int& value);
  void Text(int id, unsigned& value);
  // maxChars > 0 limits the field and fails a longer text on reading.
  void Text(int id, std::string& value, int maxChars = 0);
  // The index of the checked radio of the group starting at firstId; -1 for none.
  void Radio(int firstId, int& index);
  // The selected entry of a drop-down list; -1 for none.
  void ComboIndex(int id, int& index);
  void Date(int id, OleDateTime& value);
  void Timestamp(int id, std::time_t& value);

 private:
  bool Skip(int id) const;
  void Fail(int id, const std::string& message);
  void Write(int id, const std::string& text);
  template <class T, class Reader, class Writer>
  void WriteNumber(int id, T value, Reader parse, Writer write);

  CPage& page_;
  bool saving_;
  std::span<const int> only_;
  bool filtered_ = false;
  bool failed_ = false;
};

}  // namespace calctool

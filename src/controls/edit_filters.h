// Edits with filtered typing. A page attaches one to an edit of its
// template; text that arrives without typing (the page setting it, a paste
// from the context menu) is not filtered.
//
// CEditNum takes a signed decimal number: digits and backspace always; "-"
// only at the start with nothing selected and no "-" yet; "." except at the
// start, right after a leading "-" (nothing selected in either case) or
// when the text has one already. Everything else, blanks, letters and
// control characters (so also the copy, cut and paste shortcuts) is
// discarded. Releasing the point key with the text starting with "."
// removes that point.
// CEditGPDM takes digits and backspace only (stock codes, years).
#pragma once

#include <string_view>

class QLineEdit;

namespace calctool {

class CPage;

class CEditNum {
 public:
  // selStart..selEnd is the selection (equal: the caret position).
  static bool AcceptChar(char32_t ch, std::u32string_view text, int selStart, int selEnd);
  static void Attach(CPage& page, int id);
};

class CEditGPDM {
 public:
  static bool AcceptChar(char32_t ch);
  static void Attach(CPage& page, int id);
};

// The digits-only edit style: typed characters other than digits are
// discarded (control keys still work).
void AttachDigitsFilter(CPage& page, QLineEdit* edit);

}  // namespace calctool

// A base text and up to eight texts derived from it, evaluated in order
// with one shared memo and each also fresh: the two must agree on failure
// and, bit for bit, on the result. Most derived texts keep the base's
// tokens and change only digits inside numbers, as the solver's trials do,
// so the memo replays them; the rest change the text's structure at a
// number (a digit turned into a point, an exponent, a letter or an
// operator; a number lengthened or shortened; a neighbour of a number
// changed), where a replay that wrongly took the same tokens would show.
//
// The input is the base text, then after the first newline the edits: per
// derived text a header byte (bits 0-2 the kind of edit, bit 3 whether it
// starts from the previous text rather than the base, bits 4-7 how many
// edits) and two bytes per edit (where, and with what). Without a newline
// the edits come from a generator seeded by the text, so that a plain
// expression in the corpus already makes a sequence of trials.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "expr/expr_evaluator.h"
#include "expr/expr_memo.h"
#include "fuzz_input.h"

namespace {

using calctool::CExprEvaluator;
using calctool::CExprMemo;

constexpr int kMaxDerived = 8;
// Kept well inside kMaxLength: lengthening edits only add a few characters.
constexpr std::size_t kMaxText = 4096;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool InNumber(char c) { return IsDigit(c) || c == '.'; }

// The bytes of the edits, or past their end a generator seeded by the
// text (xorshift), so that the decoding is the same either way.
class EditSource {
 public:
  EditSource(const std::uint8_t* data, std::size_t size, bool generated, std::uint64_t seed)
      : data_(data), size_(size), generated_(generated), state_(seed | 1) {}

  bool Exhausted() const { return !generated_ && size_ == 0; }

  std::uint8_t Next() {
    if (!generated_) return Take<std::uint8_t>(data_, size_);
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint8_t>(state_ >> 24);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  bool generated_;
  std::uint64_t state_;
};

// Runs of digits and points holding a digit: what a change of value writes
// over (an exponent is left to the digit edits).
struct Span {
  std::size_t start, length;
};

std::vector<Span> NumberSpans(const std::string& text) {
  std::vector<Span> spans;
  for (std::size_t i = 0; i < text.size();) {
    if (!InNumber(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    bool digit = false;
    for (; i < text.size() && InNumber(text[i]); ++i) digit = digit || IsDigit(text[i]);
    if (digit) spans.push_back({start, i - start});
  }
  return spans;
}

std::vector<std::size_t> DigitPlaces(const std::string& text) {
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsDigit(text[i])) places.push_back(i);
  }
  return places;
}

// What a structural edit writes: the characters that end, continue or join
// a number, and some that make a different token.
constexpr std::string_view kStructure = ".Ee+-0123456789 ()*/^!Ax_,\t";
// Texts an insertion puts next to a number.
constexpr std::string_view kPieces[] = {"SQRT", "MOD", "MOD ", "E", "E+", "E-", "e5", ".", "..",
                                        "5",    ".5",  "(",    ")", "-",  " ",  "ABS", "9999"};

char Pick(std::string_view set, std::uint8_t byte) { return set[byte % set.size()]; }

// A new value for a whole number, digit for digit: the points and the
// length stay, as with a trial value of the same width; `byte` chooses
// the digits (all nines, all zeros, or mixed).
void Rewrite(std::string& text, const Span& span, std::uint8_t byte, EditSource& edits) {
  for (std::size_t i = span.start; i < span.start + span.length; ++i) {
    if (!IsDigit(text[i])) continue;
    switch (byte % 4) {
      case 0: text[i] = '9'; break;
      case 1: text[i] = '0'; break;
      default: text[i] = static_cast<char>('0' + edits.Next() % 10); break;
    }
  }
}

// One edit of `text`, of the kind given.
void Edit(std::string& text, int kind, EditSource& edits) {
  const std::uint8_t where = edits.Next();
  const std::uint8_t what = edits.Next();
  const std::vector<Span> spans = NumberSpans(text);
  const std::vector<std::size_t> digits = DigitPlaces(text);
  switch (kind) {
    case 0:
    case 1: {  // one digit to another
      if (digits.empty()) return;
      text[digits[where % digits.size()]] = static_cast<char>('0' + what % 10);
      return;
    }
    case 2:
    case 3: {  // a number's new value, written over every copy of it, as the solver writes its trials
      if (spans.empty()) return;
      const Span chosen = spans[where % spans.size()];
      const std::string old = text.substr(chosen.start, chosen.length);
      std::string fresh = text;
      Rewrite(fresh, chosen, what, edits);
      const std::string value = fresh.substr(chosen.start, chosen.length);
      for (const Span& span : spans) {
        if (text.compare(span.start, span.length, old) == 0) text.replace(span.start, span.length, value);
      }
      return;
    }
    case 4: {  // a digit turned into a character that ends, continues or joins a number
      if (digits.empty()) return;
      text[digits[where % digits.size()]] = Pick(kStructure, what);
      return;
    }
    case 5: {  // a neighbour of a number changed
      if (spans.empty()) return;
      const Span span = spans[where % spans.size()];
      const std::size_t at = (what & 1) ? span.start + span.length : span.start;
      if (at == 0 && !(what & 1)) return;
      const std::size_t place = (what & 1) ? at : at - 1;
      if (place >= text.size()) {
        text.push_back(Pick(kStructure, what >> 1));
      } else {
        text[place] = Pick(kStructure, what >> 1);
      }
      return;
    }
    case 6: {  // a number lengthened or shortened
      if (spans.empty()) return;
      const Span span = spans[where % spans.size()];
      const std::size_t at = span.start + (what >> 2) % (span.length + 1);
      if ((what & 3) == 0 && span.length > 1) {
        text.erase(std::min(at, span.start + span.length - 1), 1);
      } else {
        text.insert(at, 1, static_cast<char>('0' + (what >> 2) % 10));
      }
      return;
    }
    default: {  // a piece put against a number: "SQRT.5", "1.5.5", "2E5", "2E"
      if (spans.empty()) return;
      const Span span = spans[where % spans.size()];
      const std::string_view piece = kPieces[(what >> 1) % std::size(kPieces)];
      text.insert((what & 1) ? span.start + span.length : span.start, piece);
      return;
    }
  }
}

void Check(const std::string& text, CExprMemo& memo) {
  CExprEvaluator remembered(CExprEvaluator::ReadInPlace{}, text, memo);
  remembered.Evaluate();
  CExprEvaluator fresh(text);
  fresh.Evaluate();
  if (remembered.Failed() != fresh.Failed()) __builtin_trap();
  if (std::bit_cast<std::uint64_t>(remembered.Result()) != std::bit_cast<std::uint64_t>(fresh.Result()))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string base(input.substr(0, std::min(newline, kMaxText)));
  const bool generated = newline == std::string_view::npos;
  const std::size_t editsAt = generated ? size : newline + 1;
  std::uint64_t seed = 14695981039346656037ULL;  // FNV-1a of the text
  for (const char c : base) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  EditSource edits(data + editsAt, size - editsAt, generated, seed);

  CExprMemo memo;
  Check(base, memo);
  std::string previous = base;
  for (int n = 0; n < kMaxDerived && !edits.Exhausted(); ++n) {
    const std::uint8_t header = edits.Next();
    // Generated edits keep to the values mostly, as the solver does.
    const int kind = generated && (header & 0x80) ? 2 : header & 7;
    std::string text = (header & 8) ? previous : base;
    const int count = (header >> 4) % 5;  // none: the same text again
    for (int i = 0; i < count && text.size() < kMaxText; ++i) Edit(text, kind, edits);
    Check(text, memo);
    previous = std::move(text);
  }
  return 0;
}

#include "expr/expr_memo.h"

#include <algorithm>
#include <cstring>

#include "expr/expr_evaluator.h"
#include "expr/expr_tables.h"
#include "expr/text_words.h"

namespace calctool {

using namespace expr;

void CExprMemo::Clear(std::size_t size) {
  static_assert(kMaxEntries == CExprEvaluator::kStackSize);
  holds_ = false;
  text_.clear();
  numbers_.clear();
  values_.clear();
  names_.clear();
  ops_.clear();
  changing_.clear();
  // A term of a price equation ("5.000000/(1+x)^1.000000+") is some 58
  // characters, 4 numbers and 4 operations.
  numbers_.reserve(size / 8);
  values_.reserve(kMaxEntries + size / 8);
  values_.assign(kMaxEntries, 0.0);  // the places' slots
  ops_.reserve(size / 8);
  entries_[0] = {Carries::kNothing, 0};  // the entry the parse starts on
  fits_ = true;
  lastNumber_ = -1;
  lastName_ = -1;
  lastTokenEnd_ = 0;
  lastTokenWord_ = false;
}

void CExprMemo::ReadNumber(std::size_t start, std::size_t end, double value) {
  lastNumber_ = static_cast<int>(numbers_.size());
  numbers_.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(end - start),
                      lastTokenWord_ && lastTokenEnd_ == start});
  values_.push_back(value);
  lastTokenEnd_ = end;
  lastTokenWord_ = true;
}

void CExprMemo::ReadName(std::size_t end, const char* name) {
  lastName_ = static_cast<int>(names_.size());
  names_.push_back(name);
  lastTokenEnd_ = end;
  lastTokenWord_ = true;
}

void CExprMemo::ReadOther(std::size_t end, bool word) {
  lastTokenEnd_ = end;
  lastTokenWord_ = word;
}

void CExprMemo::Shifted(int top, int code) {
  if (top <= 0 || top >= static_cast<int>(kMaxEntries)) {
    fits_ = false;
    return;
  }
  Entry& entry = entries_[top];
  if (code == kTokenNumber) {
    if (lastNumber_ < 0) fits_ = false;
    entry = {Carries::kOperand, static_cast<std::uint16_t>(kMaxEntries + std::max(lastNumber_, 0))};
  } else if (code == kTokenFunction) {
    if (lastName_ < 0) fits_ = false;
    entry = {Carries::kName, static_cast<std::uint16_t>(std::max(lastName_, 0))};
  } else {
    entry = {Carries::kNothing, 0};
  }
}

// Each rule of expr_tables.h that combines entries must find its shape -
// the operands where it reads them - and becomes an operation from the
// operands' slots to the slot of the place its result takes (a parenthesis
// leaves the operand where it lies).
void CExprMemo::Reduced(int top, int rule, int pops) {
  lastNumber_ = -1;
  lastName_ = -1;
  const int place = top - pops + 1;
  if (!fits_ || place < 1 || top >= static_cast<int>(kMaxEntries)) {
    fits_ = false;
    return;
  }
  const Entry* const popped = &entries_[place];
  const auto is = [popped](int i, Carries carries) { return popped[i].carries == carries; };
  constexpr Carries O = Carries::kOperand;
  constexpr Carries N = Carries::kNothing;

  Op op{OpKind::kAdd, popped[0].slot, 0, static_cast<std::uint16_t>(place)};
  bool fits = false;
  switch (rule) {
    case 1:  // E -> E + T
    case 2:  // E -> E - T
    case 4:  // T -> T * Q
    case 5:  // T -> T / Q
    case 7:  // Q -> P ^ Q
    case 100:  // M -> M MOD Q
      op.kind = rule == 1   ? OpKind::kAdd
                : rule == 2 ? OpKind::kSubtract
                : rule == 4 ? OpKind::kMultiply
                : rule == 5 ? OpKind::kDivide
                : rule == 7 ? OpKind::kPower
                            : OpKind::kModulo;
      op.right = popped[2].slot;
      fits = pops == 3 && is(0, O) && is(1, N) && is(2, O);
      break;
    case 9:  // P -> - U
      op.kind = OpKind::kNegate;
      op.right = popped[1].slot;
      fits = pops == 2 && is(0, N) && is(1, O);
      break;
    case 14:  // F -> ( E ): the operand where it lies
      if (pops == 3 && is(0, N) && is(1, O) && is(2, N)) {
        entries_[place] = popped[1];
      } else {
        fits_ = false;
      }
      return;
    case 16:  // F -> function ( E ); left is the name
      op.kind = OpKind::kFunction;
      op.right = popped[2].slot;
      fits = pops == 4 && is(0, Carries::kName) && is(1, N) && is(2, O) && is(3, N);
      break;
    default:
      break;
  }
  // The place's slot must not be an operand still waiting below it.
  for (int i = 1; fits && i < place; ++i) {
    if (entries_[i].carries == O && entries_[i].slot == op.result) fits = false;
  }
  if (!fits) {
    fits_ = false;
    return;
  }
  ops_.push_back(op);
  entries_[place] = {O, op.result};
}

void CExprMemo::Seal(const char* text, std::size_t size, int top) {
  // Accepted with the whole expression on top of the starting entry.
  if (!fits_ || top != 1 || entries_[1].carries != Carries::kOperand) return;
  resultSlot_ = entries_[1].slot;
  text_.assign(text, size);
  fixedBytes_.assign((size + 7) / 8, ~std::uint64_t{0});
  for (const Number& number : numbers_) {
    // Bytes [start, end) of the text, cleared word by word.
    const std::size_t end = std::size_t{number.start} + number.length;
    for (std::size_t at = number.start; at < end;) {
      const std::size_t w = at / 8;
      const std::size_t from = at % 8;
      const std::size_t to = std::min<std::size_t>(8, end - w * 8);
      const std::uint64_t below = to == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * to)) - 1;
      fixedBytes_[w] &= ~(below & (~std::uint64_t{0} << (8 * from)));
      at = w * 8 + to;
    }
  }
  isChanging_.assign(numbers_.size(), 0);
  FindUnchanging();
  holds_ = true;
}

void CExprMemo::FindUnchanging() {
  unchanging_.clear();
  std::size_t from = 0;
  for (const std::uint16_t k : changing_) {
    const Number& number = numbers_[k];
    if (number.start > from) unchanging_.push_back({static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(number.start - from)});
    from = std::size_t{number.start} + number.length;
  }
  if (text_.size() > from)
    unchanging_.push_back({static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(text_.size() - from)});
}

bool CExprMemo::Widen(const char* text) {
  const std::size_t size = text_.size();
  std::uint64_t moved = 0;
  for (std::size_t w = 0; w < fixedBytes_.size(); ++w) {
    std::uint64_t now = 0;
    std::uint64_t before = 0;
    const std::size_t at = 8 * w;
    if (at + 8 <= size) {
      now = Load8(text + at);
      before = Load8(text_.data() + at);
    } else {
      std::memcpy(&now, text + at, size - at);
      std::memcpy(&before, text_.data() + at, size - at);
    }
    moved |= (now ^ before) & fixedBytes_[w];
  }
  if (moved != 0) return false;
  bool added = false;
  for (std::size_t k = 0; k < numbers_.size(); ++k) {
    const Number& number = numbers_[k];
    const char* const now = text + number.start;
    const char* const before = text_.data() + number.start;
    if (isChanging_[k] != 0 || SameCharacters(now, before, number.length)) continue;
    isChanging_[k] = 1;
    added = true;
  }
  if (added) {
    changing_.clear();
    for (std::size_t k = 0; k < numbers_.size(); ++k) {
      if (isChanging_[k] != 0) changing_.push_back(static_cast<std::uint16_t>(k));
    }
    FindUnchanging();
  }
  return true;
}

}  // namespace calctool

#include "expr/expr_memo.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "expr/expr_evaluator.h"
#include "expr/expr_tables.h"
#include "expr/text_words.h"

namespace calctool {

using namespace expr;

void CExprMemo::Clear(std::size_t size) {
  holds_ = false;
  text_.clear();
  numbers_.clear();
  values_.clear();
  names_.clear();
  steps_.clear();
  ops_.clear();
  changing_.clear();
  lastTokenEnd_ = 0;
  lastTokenWord_ = false;
  // A term of a price equation ("5.000000/(1+x)^1.000000+") is some 58
  // characters, 4 numbers and 20 steps.
  steps_.reserve(size / 2);
  numbers_.reserve(size / 8);
  values_.reserve(size / 8 + CExprEvaluator::kStackSize);
  ops_.reserve(size / 16);
}

void CExprMemo::Seal(const char* text, std::size_t size) {
  if (!Compile()) return;
  values_.resize(numbers_.size() + CExprEvaluator::kStackSize);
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
  holds_ = true;
}

bool CExprMemo::Widen(const char* text) {
  const std::size_t size = text_.size();
  std::uint64_t moved = 0;
  for (std::size_t w = 0; w < fixedBytes_.size(); ++w) {
    std::uint64_t now = 0;
    std::uint64_t before = 0;
    const std::size_t at = 8 * w;
    if (at + 8 <= size) {
      std::memcpy(&now, text + at, 8);
      std::memcpy(&before, text_.data() + at, 8);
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
    if (isChanging_[k] != 0 || (number.length >= 8 ? SameCharacters(now, before, number.length)
                                                   : std::memcmp(now, before, number.length) == 0))
      continue;
    isChanging_[k] = 1;
    added = true;
  }
  if (added) {
    changing_.clear();
    for (std::size_t k = 0; k < numbers_.size(); ++k) {
      if (isChanging_[k] != 0) changing_.push_back(static_cast<std::uint16_t>(k));
    }
  }
  return true;
}

// Runs the recorded steps on what the entries hold rather than on values:
// an operand (in a slot: a number's, or the result reduced at its place on
// the stack), a function name, or a token that carries nothing (an
// operator, a parenthesis). Each reduction must find its rule's shape -
// the operands where the rule reads them - and becomes an operation from
// the operands' slots to the slot of the place its result takes.
bool CExprMemo::Compile() {
  enum class Holds : std::uint8_t { kNothing, kOperand, kName };
  struct Entry {
    Holds holds;
    std::uint16_t slot;  // an operand's slot, or a name's index
  };
  // What the registers were last written by: a number or name read (its
  // index), or a reduction.
  constexpr int kWrittenByReduction = -1;
  int valueFrom = kWrittenByReduction;
  int nameFrom = kWrittenByReduction;

  // The parse's stack never held more entries than this.
  std::array<Entry, CExprEvaluator::kStackSize> stack;
  std::size_t depth = 1;
  stack[0] = {Holds::kNothing, 0};  // the entry the parse starts on
  const std::size_t firstPlaceSlot = numbers_.size();
  const auto push = [&](Holds holds, std::uint16_t slot) {
    if (depth == stack.size()) return false;
    stack[depth++] = {holds, slot};
    return true;
  };
  // Whether the top entries hold, from the deepest up, these.
  const auto shape = [&](std::initializer_list<Holds> expected) {
    if (depth < expected.size() + 1) return false;
    const Entry* entry = &stack[depth - expected.size()];
    for (const Holds holds : expected) {
      if ((entry++)->holds != holds) return false;
    }
    return true;
  };
  constexpr Holds O = Holds::kOperand;
  constexpr Holds N = Holds::kNothing;

  for (const Step& step : steps_) {
    switch (step.kind) {
      case StepKind::kReadNumber:
        valueFrom = step.arg;
        break;
      case StepKind::kReadName:
        nameFrom = step.arg;
        break;
      case StepKind::kShift:
        if (step.arg == kTokenNumber) {
          if (valueFrom == kWrittenByReduction || !push(Holds::kOperand, static_cast<std::uint16_t>(valueFrom)))
            return false;
        } else if (step.arg == kTokenFunction) {
          if (nameFrom == kWrittenByReduction || !push(Holds::kName, static_cast<std::uint16_t>(nameFrom)))
            return false;
        } else if (!push(Holds::kNothing, 0)) {
          return false;
        }
        break;
      case StepKind::kReduce: {
        // The rules of expr_tables.h that combine entries.
        if (depth < step.pops + 1u) return false;
        const Entry* const popped = &stack[depth - step.pops];
        Op op{OpKind::kAdd, 0, 0, 0};
        bool fits = step.pops == 3 && shape({O, N, O});
        switch (step.arg) {
          case 1: op.kind = OpKind::kAdd; break;       // E -> E + T
          case 2: op.kind = OpKind::kSubtract; break;  // E -> E - T
          case 4: op.kind = OpKind::kMultiply; break;  // T -> T * Q
          case 5: op.kind = OpKind::kDivide; break;    // T -> T / Q
          case 7: op.kind = OpKind::kPower; break;     // Q -> P ^ Q
          case 100: op.kind = OpKind::kModulo; break;  // M -> M MOD Q
          case 9:                                      // P -> - U
            op.kind = OpKind::kNegate;
            fits = step.pops == 2 && shape({N, O});
            break;
          case 14:  // F -> ( E ): the result is the operand, where it lies
            fits = step.pops == 3 && shape({N, O, N});
            break;
          case 16:  // F -> function ( E )
            op.kind = OpKind::kFunction;
            fits = step.pops == 4 && shape({Holds::kName, N, O, N});
            break;
          default: return false;
        }
        if (!fits) return false;
        std::uint16_t slot = popped[1].slot;  // ( E )
        if (step.arg != 14) {
          op.left = popped[0].slot;  // the left operand, or the function's name
          op.right = step.arg == 9 ? popped[1].slot : popped[2].slot;  // - U, function ( E ), or the right operand
          const std::size_t place = depth - step.pops;
          op.result = static_cast<std::uint16_t>(firstPlaceSlot + place);
          // The place's slot must not be an operand still waiting below.
          for (std::size_t i = 1; i < place; ++i) {
            if (stack[i].holds == Holds::kOperand && stack[i].slot == op.result) return false;
          }
          ops_.push_back(op);
          slot = op.result;
        }
        depth -= step.pops;
        push(Holds::kOperand, slot);  // the pops left room
        valueFrom = kWrittenByReduction;
        nameFrom = kWrittenByReduction;
        break;
      }
    }
  }
  // Accepted with the whole expression on top of the starting entry.
  if (depth != 2 || stack[1].holds != Holds::kOperand) return false;
  resultSlot_ = stack[1].slot;
  return true;
}

}  // namespace calctool

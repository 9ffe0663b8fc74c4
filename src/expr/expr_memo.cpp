#include "expr/expr_memo.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "expr/expr_evaluator.h"
#include "expr/expr_tables.h"

namespace calctool {

using namespace expr;

void CExprMemo::Clear(std::size_t size) {
  holds_ = false;
  text_.clear();
  numbers_.clear();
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
  ops_.reserve(size / 8);
}

void CExprMemo::Seal(const char* text, std::size_t size) {
  if (!Compile()) return;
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
  isChanging_.assign(numbers_.size(), false);
  holds_ = true;
}

bool CExprMemo::Widen(const char* text) {
  const std::size_t size = text_.size();
  std::uint64_t moved = 0;
  for (std::size_t w = 0; w < fixedBytes_.size(); ++w) {
    std::uint64_t now = 0;
    std::uint64_t before = 0;
    const std::size_t n = std::min<std::size_t>(8, size - 8 * w);
    std::memcpy(&now, text + 8 * w, n);
    std::memcpy(&before, text_.data() + 8 * w, n);
    moved |= (now ^ before) & fixedBytes_[w];
  }
  if (moved != 0) return false;
  bool added = false;
  for (std::size_t k = 0; k < numbers_.size(); ++k) {
    const Number& number = numbers_[k];
    if (isChanging_[k] || std::memcmp(text + number.start, text_.data() + number.start, number.length) == 0)
      continue;
    isChanging_[k] = true;
    added = true;
  }
  if (added) {
    changing_.clear();
    for (std::size_t k = 0; k < numbers_.size(); ++k) {
      if (isChanging_[k]) changing_.push_back(static_cast<std::uint16_t>(k));
    }
  }
  return true;
}

// Runs the recorded steps on what the entries hold rather than on values:
// an operand (a number or a reduction's result, one value on the operand
// stack), a function name, or a token that carries nothing (an operator, a
// parenthesis). Each reduction must find its rule's shape - the operands
// where the rule reads them - and becomes the operation on the top values.
bool CExprMemo::Compile() {
  enum class Holds : std::uint8_t { kNothing, kOperand, kName };
  struct Entry {
    Holds holds;
    std::uint16_t name;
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
  std::size_t operands = 0;
  const auto push = [&](Holds holds, std::uint16_t name) {
    if (depth == stack.size()) return false;
    stack[depth++] = {holds, name};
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
          if (valueFrom == kWrittenByReduction || !push(Holds::kOperand, 0)) return false;
          ops_.push_back({OpKind::kPush, static_cast<std::uint16_t>(valueFrom)});
          ++operands;
        } else if (step.arg == kTokenFunction) {
          if (nameFrom == kWrittenByReduction || !push(Holds::kName, static_cast<std::uint16_t>(nameFrom)))
            return false;
        } else if (!push(Holds::kNothing, 0)) {
          return false;
        }
        break;
      case StepKind::kReduce: {
        // The rules of expr_tables.h that combine entries, and what each
        // becomes: its operation, or nothing for a parenthesis.
        Op op{OpKind::kPush, 0};
        bool fits = false;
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
          case 14:  // F -> ( E )
            fits = step.pops == 3 && shape({N, O, N});
            break;
          case 16:  // F -> function ( E )
            op.kind = OpKind::kFunction;
            fits = step.pops == 4 && shape({Holds::kName, N, O, N});
            if (fits) op.arg = stack[depth - 4].name;
            break;
          default: return false;
        }
        const bool twoOperands = step.arg != 9 && step.arg != 14 && step.arg != 16;
        if (twoOperands) {
          fits = step.pops == 3 && shape({O, N, O});
          --operands;
        }
        if (!fits) return false;
        if (twoOperands && ops_.back().kind == OpKind::kPush) {
          // Its right operand was the number pushed just before it; the
          // ...OnNumber kind follows each two-operand kind.
          op.arg = ops_.back().arg;
          op.kind = static_cast<OpKind>(static_cast<int>(op.kind) + 1);
          ops_.back() = op;
        } else if (op.kind != OpKind::kPush) {
          ops_.push_back(op);
        }
        depth -= step.pops;
        push(Holds::kOperand, 0);  // the pops left room
        valueFrom = kWrittenByReduction;
        nameFrom = kWrittenByReduction;
        break;
      }
    }
  }
  // Accepted with the whole expression on top of the starting entry.
  return depth == 2 && stack[1].holds == Holds::kOperand && operands == 1;
}

}  // namespace calctool

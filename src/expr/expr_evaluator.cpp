#include "expr/expr_evaluator.h"

#include <cmath>
#include <cstring>

#include "expr/expr_arithmetic.h"
#include "expr/expr_number.h"
#include "expr/expr_tables.h"

namespace calctool {

using namespace expr;

namespace {

constexpr int kMaxExponentDigits = 4;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// ASCII letters to upper case, eight bytes at a time: in each byte below
// 0x80 the high bit of (byte + 0x80 - 'a') says byte >= 'a' and that of
// (byte + 0x80 - 'z' - 1) says byte > 'z'; a lower-case letter loses 0x20.
void UpperCaseInPlace(std::string& text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x80 * kOnes;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, sizeof word);
    const std::uint64_t low7 = word & ~kHighBits;
    const std::uint64_t atLeastA = low7 + (0x80 - 'a') * kOnes;
    const std::uint64_t aboveZ = low7 + (0x80 - 'z' - 1) * kOnes;
    const std::uint64_t lower = atLeastA & ~aboveZ & ~word & kHighBits;
    word ^= lower >> 2;
    std::memcpy(text.data() + i, &word, sizeof word);
  }
  for (; i < text.size(); ++i) text[i] = ToUpper(text[i]);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToUpper(a[i]) != ToUpper(b[i])) return false;
  }
  return true;
}

}  // namespace

CExprEvaluator::CExprEvaluator(std::string_view expression) : expression_(expression) {}

void CExprEvaluator::AddVariable(std::string_view name, double value) {
  variables_.push_back({value, std::string(name)});
}

void CExprEvaluator::Evaluate() {
  scanPos_ = 0;
  top_ = -1;
  mathError_ = 0;
  syntaxError_ = 0;
  if (expression_.size() > kMaxLength) {
    failed_ = 1;
    result_ = 0.0;
    return;
  }
  // Once for the whole text, so that names, MOD and the exponent letter read
  // in either case.
  UpperCaseInPlace(expression_);

  value_ = 0.0;
  name_ = nullptr;
  top_ = 0;
  stack_[0] = {0, value_, name_};
  lookahead_ = NextToken();
  Parse();
  if (mathError_ == 0 && syntaxError_ == 0) {
    failed_ = 0;
    result_ = stack_[top_].value;
  } else {
    failed_ = 1;
    result_ = 0.0;
  }
}

// Inline: it runs once per token, from the parse loop.
inline int CExprEvaluator::NextToken() {
  const std::size_t size = expression_.size();
  std::size_t pos = scanPos_;
  while (pos < size && expression_[pos] == ' ') ++pos;  // a tab is not a blank
  scanPos_ = static_cast<std::uint16_t>(pos);
  tokenLength_ = 0;
  if (pos >= size) return kTokenEnd;

  const char c = expression_[pos];
  if (IsDigit(c) || c == '.') return ScanNumber(pos);
  if (IsLetter(c)) return ScanIdentifier(pos);
  int code = kTokenInvalid;
  switch (c) {
    case '+': code = kTokenPlus; break;
    case '-': code = kTokenMinus; break;
    case '*': code = kTokenTimes; break;
    case '/': code = kTokenDivide; break;
    case '^': code = kTokenPower; break;
    case '(': code = kTokenOpen; break;
    case ')': code = kTokenClose; break;
    case '!': code = kTokenBang; break;
    default: break;  // the comma, the tab and every byte from 0x80 included
  }
  tokenLength_ = 1;
  scanPos_ = static_cast<std::uint16_t>(pos + 1);
  return code;
}

// The shift-reduce loop. It works on locals - the stack top, the
// lookahead, the registers and the states of the two top entries - and
// stores them back when it ends: the next action needs the top state, the
// goto after a single pop the state below it, and keeping them in the
// object would put a memory round trip into every step.
void CExprEvaluator::Parse() {
  int top = top_;
  int lookahead = lookahead_;
  double value = value_;
  const char* name = name_;
  std::uint8_t kind = currentTokenKind_;
  std::uint8_t state = stack_[top].state;
  std::uint8_t below = top > 0 ? stack_[top - 1].state : 0;
  for (;;) {
    const ParseAction action = kActionTable[state][lookahead];
    const std::uint8_t unitNext = kUnitGotoTable[state][below];
    if (action.kind == ActionKind::kReduce) {
      // Pop the rule's entries, leave the result in the registers, push the
      // goto state with it.
      const StackEntry* popped = &stack_[top - action.pops + 1];  // popped[0] is the deepest
      std::uint8_t exposed = below;  // the state on top once they are popped
      std::uint8_t next = unitNext;
      if (action.pops == 1) {  // a single operand passes through
        value = popped->value;
        name = popped->name;
      } else {
        const StepResult step = ApplyRule(action.arg, popped);
        // Not a number (infinity minus infinity, say) is never a result.
        if (!step.ok || std::isnan(step.value)) mathError_ = 1;
        value = step.value;
        name = popped->name;
        exposed = stack_[top - action.pops].state;
        next = kGotoTable[action.lhs][exposed];
      }
      top -= action.pops;
      if (next == kNoGoto) {  // the tables leave no such path; end as a syntax error
        syntaxError_ = 3;
        break;
      }
      kind = next;
      if (top + 1 >= kStackSize) {
        syntaxError_ = kSyntaxStackFull;
        break;
      }
      stack_[++top] = {next, value, name};
      below = exposed;
      state = next;
    } else if (action.kind == ActionKind::kShift) {
      kind = action.arg;
      if (top + 1 >= kStackSize) {  // a full stack takes no more entries
        syntaxError_ = kSyntaxStackFull;
        break;
      }
      stack_[++top] = {action.arg, value, name};
      below = state;
      state = action.arg;
      // The scanner writes the registers of the object.
      value_ = value;
      name_ = name;
      lookahead = NextToken();
      value = value_;
      name = name_;
    } else if (action.kind == ActionKind::kSyntaxError) {
      syntaxError_ = action.arg;
      scanPos_ = static_cast<std::uint16_t>(scanPos_ - tokenLength_);
      break;
    } else if (action.kind == ActionKind::kBang) {
      mathError_ = 1;
      break;
    } else {  // accepted
      break;
    }
  }
  top_ = top;
  lookahead_ = lookahead;
  value_ = value;
  name_ = name;
  currentTokenKind_ = kind;
}

// The numeric work of the rules that combine entries.
StepResult CExprEvaluator::ApplyRule(int ruleNumber, const StackEntry* popped) {
  switch (ruleNumber) {
    case 1: return {popped[0].value + popped[2].value, true};
    case 2: return {popped[0].value - popped[2].value, true};
    case 4: return {popped[0].value * popped[2].value, true};
    case 5: return Divide(popped[0].value, popped[2].value);
    case 7: return Power(popped[0].value, popped[2].value);
    case 100: return Modulo(popped[0].value, popped[2].value);
    case 9: return {-popped[1].value, true};
    case 14: return {popped[1].value, true};
    case 16: return ApplyFunction(popped[0].name, popped[2].value);
    default: return {popped[0].value, true};
  }
}

// Digits with at most one point, then an optional E, sign and at most four
// exponent digits (a fifth digit starts the next token). The value is the
// longest prefix that reads as a number: "2E" reads as 2.
int CExprEvaluator::ScanNumber(std::size_t start) {
  const std::string_view text = expression_;
  const auto skipDigits = [&text](std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
  };
  std::size_t pos = skipDigits(start);
  bool hasDigit = pos > start;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t fraction = pos + 1;
    pos = skipDigits(fraction);
    hasDigit = hasDigit || pos > fraction;
  }
  if (pos < text.size() && text[pos] == 'E') {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    for (int digits = 0; digits < kMaxExponentDigits && pos < text.size() && IsDigit(text[pos]);
         ++digits) {
      ++pos;
    }
  }
  tokenLength_ = static_cast<std::uint16_t>(pos - start);
  scanPos_ = static_cast<std::uint16_t>(pos);
  if (!hasDigit) return kTokenInvalid;  // a lone point is not a number

  value_ = ReadDecimal(text.substr(start, pos - start));
  return kTokenNumber;
}

// The maximal run of letters, digits and "_": a function name, MOD or a
// variable, matched as a whole (SQRT is never SQR and T, MOD3 is no MOD).
int CExprEvaluator::ScanIdentifier(std::size_t start) {
  const std::string_view text = expression_;
  std::size_t pos = start;
  while (pos < text.size() && (IsLetter(text[pos]) || IsDigit(text[pos]) || text[pos] == '_')) ++pos;
  tokenLength_ = static_cast<std::uint16_t>(pos - start);
  scanPos_ = static_cast<std::uint16_t>(pos);

  const std::string_view identifier = text.substr(start, pos - start);
  if (const char* function = FindFunctionName(identifier)) {
    name_ = function;
    return kTokenFunction;
  }
  if (identifier == "MOD") return kTokenMod;
  if (const Variable* variable = FindVariable(identifier)) {
    value_ = variable->value;
    return kTokenNumber;
  }
  return kTokenInvalid;
}

const CExprEvaluator::Variable* CExprEvaluator::FindVariable(std::string_view name) const {
  for (const auto& variable : variables_) {
    if (EqualsIgnoringCase(variable.name, name)) return &variable;
  }
  return nullptr;
}

}  // namespace calctool

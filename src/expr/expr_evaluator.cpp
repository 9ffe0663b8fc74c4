#include "expr/expr_evaluator.h"

#include <charconv>
#include <cmath>

#include "expr/expr_arithmetic.h"
#include "expr/expr_tables.h"

namespace calctool {

using namespace expr;

namespace {

constexpr int kMaxExponentDigits = 4;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToUpper(a[i]) != ToUpper(b[i])) return false;
  }
  return true;
}

// The value of a number text whose magnitude lies outside the doubles:
// infinity when it is too large, 0 when too small, as the C library's
// conversion gives.
double OutOfRangeValue(std::string_view number) {
  int magnitude = 0;  // decimal exponent of the first significant digit
  bool seenPoint = false;
  bool found = false;
  std::size_t i = 0;
  for (; i < number.size() && number[i] != 'E'; ++i) {
    const char c = number[i];
    if (c == '.') {
      seenPoint = true;
    } else if (!seenPoint) {
      if (found) {
        ++magnitude;
      } else if (c != '0') {
        found = true;
      }
    } else if (!found) {
      --magnitude;
      if (c != '0') found = true;
    }
  }
  if (i < number.size()) {  // the exponent: a sign and at most four digits
    int exponent = 0;
    const bool negative = i + 1 < number.size() && number[i + 1] == '-';
    for (std::size_t j = i + 1; j < number.size(); ++j) {
      if (IsDigit(number[j])) exponent = exponent * 10 + (number[j] - '0');
    }
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude > 0 ? HUGE_VAL : 0.0;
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
  for (char& c : expression_) c = ToUpper(c);

  value_ = 0.0;
  name_ = {};
  Push(0);
  lookahead_ = NextToken();
  bool accepted = false;
  bool stopped = false;
  while (syntaxError_ == 0 && !accepted && !stopped) {
    const ParseAction action = kActionTable[stack_[top_].state][lookahead_];
    switch (action.kind) {
      case ActionKind::kShift:
        currentTokenKind_ = action.arg;
        Push(action.arg);
        if (syntaxError_ == 0) lookahead_ = NextToken();
        break;
      case ActionKind::kReduce:
        Reduce(action.arg);
        break;
      case ActionKind::kSyntaxError:
        syntaxError_ = action.arg;
        scanPos_ = static_cast<std::uint16_t>(scanPos_ - tokenLength_);
        break;
      case ActionKind::kAccept:
        accepted = true;
        break;
      case ActionKind::kBang:
        mathError_ = 1;
        stopped = true;
        break;
    }
  }
  if (mathError_ == 0 && syntaxError_ == 0) {
    failed_ = 0;
    result_ = stack_[top_].value;
  } else {
    failed_ = 1;
    result_ = 0.0;
  }
}

void CExprEvaluator::Push(std::uint8_t state) {
  if (top_ + 1 >= kStackSize) {
    syntaxError_ = kSyntaxStackFull;
    return;
  }
  stack_[++top_] = {state, value_, name_};
}

void CExprEvaluator::Reduce(int ruleNumber) {
  const ParseRule& rule = kRuleTable[ruleNumber];
  const StackEntry* popped = &stack_[top_ - rule.pops + 1];  // popped[0] is the deepest
  StepResult step{popped[0].value, true};
  switch (ruleNumber) {
    case 1: step.value = popped[0].value + popped[2].value; break;
    case 2: step.value = popped[0].value - popped[2].value; break;
    case 4: step.value = popped[0].value * popped[2].value; break;
    case 5: step = Divide(popped[0].value, popped[2].value); break;
    case 7: step = Power(popped[0].value, popped[2].value); break;
    case 100: step = Modulo(popped[0].value, popped[2].value); break;
    case 9: step.value = -popped[1].value; break;
    case 14: step.value = popped[1].value; break;
    case 16: step = ApplyFunction(popped[0].name, popped[2].value); break;
    default: break;  // a single operand passes through
  }
  // Not a number (infinity minus infinity, say) is never a result.
  if (!step.ok || std::isnan(step.value)) mathError_ = 1;
  value_ = step.value;
  name_ = popped[0].name;
  top_ -= rule.pops;

  const std::uint8_t next = kGotoTable[rule.lhs][stack_[top_].state];
  if (next == kNoGoto) {  // the tables leave no such path; end as a syntax error
    syntaxError_ = 3;
    return;
  }
  currentTokenKind_ = next;
  Push(next);
}

int CExprEvaluator::NextToken() {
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

// Digits with at most one point, then an optional E, sign and at most four
// exponent digits (a fifth digit starts the next token). The value is the
// longest prefix that reads as a number: "2E" reads as 2.
int CExprEvaluator::ScanNumber(std::size_t start) {
  const std::string_view text = expression_;
  std::size_t pos = start;
  bool point = false;
  while (pos < text.size() && (IsDigit(text[pos]) || (text[pos] == '.' && !point))) {
    if (text[pos] == '.') point = true;
    ++pos;
  }
  const bool hasDigit = pos - start > (point ? 1u : 0u);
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

  const std::string_view number = text.substr(start, pos - start);
  double value = 0.0;
  // Correctly rounded, as the C library's conversion, but without its
  // locale: the point is always ".".
  const auto converted = std::from_chars(number.data(), number.data() + number.size(), value);
  if (converted.ec == std::errc::result_out_of_range) value = OutOfRangeValue(number);
  value_ = value;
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
  if (const std::string_view function = FindFunctionName(identifier); !function.empty()) {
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

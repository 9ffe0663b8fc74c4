// What an evaluator remembers of the last text it parsed, so that the next
// text that differs from it only inside numbers - the solver's next trial,
// which writes a new value over the old one - is evaluated without taking
// the parse's decisions again.
//
// A shift-reduce parse decides from the kinds of the tokens alone, never
// from their values. So when a text has the same length as the remembered
// one, every character outside the numbers is the same, and every number
// that changed reads afresh with the same extent (and touches no number or
// name before it, which a change could have joined it to), the text has the
// same tokens and the same parse. The evaluator then reads the changed
// numbers and runs the parse's arithmetic on the values, in the order the
// parse reduced, with the same checks: the outcome of a parse from the
// start. Any other text is parsed from the start and remembered.
//
//   CExprMemo memo;                     // kept across the texts
//   CExprEvaluator evaluator(CExprEvaluator::ReadInPlace{}, text, memo);
//   evaluator.Evaluate();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace calctool {

class CExprMemo {
 public:
  CExprMemo() = default;
  // Whether the last text parsed was remembered: one that parses through
  // to its end is, a syntax error is not.
  bool Holds() const { return holds_; }
  // How many texts were evaluated by replaying a remembered parse.
  int Replays() const { return replays_; }

 private:
  friend class CExprEvaluator;

  struct Number {
    std::uint16_t start;
    std::uint16_t length;
    bool joined;  // follows a number or a name with nothing between
  };

  // The parse as it ran, recorded by the evaluator: a number or function
  // name read into the registers, the lookahead token shifted, a reduction
  // by a rule that combines entries.
  enum class StepKind : std::uint8_t { kReadNumber, kReadName, kShift, kReduce };
  struct Step {
    StepKind kind;
    std::uint8_t pops;   // kReduce
    std::uint16_t arg;   // kReadNumber: the number; kReadName: the name;
                         // kShift: the token code; kReduce: the rule
  };

  // The arithmetic of the recorded parse in the order it reduced, on
  // slots of values_: the numbers' values first (slot k is number k), then
  // one slot for each place on the parse stack, which holds the result
  // reduced there. An operand is read where it lies, a parenthesis copies
  // nothing.
  enum class OpKind : std::uint8_t { kAdd, kSubtract, kMultiply, kDivide, kPower, kModulo, kNegate, kFunction };
  struct Op {
    OpKind kind;
    std::uint16_t left;   // kFunction: the name; kNegate: unused
    std::uint16_t right;  // the operand of kNegate and kFunction
    std::uint16_t result;
  };

  void Clear(std::size_t size);
  // Once the evaluator has recorded a parse of `text` that reached its end:
  // the parse's arithmetic, and which bytes of the text lie outside
  // numbers. A parse whose entries do not follow the grammar's shapes is
  // not remembered.
  void Seal(const char* text, std::size_t size);
  bool Compile();
  // Makes the numbers whose characters differ between text_ and text part
  // of the changing ones. False when a character outside the numbers differs.
  bool Widen(const char* text);

  bool holds_ = false;
  int replays_ = 0;
  std::string text_;  // the text the numbers' values were read from
  std::vector<Number> numbers_;
  std::vector<const char*> names_;  // static function names
  std::vector<double> values_;  // the numbers' values, then the stack's slots
  std::vector<Step> steps_;
  std::vector<Op> ops_;
  std::uint16_t resultSlot_ = 0;
  // Per eight characters of the text, the bytes that lie outside numbers.
  std::vector<std::uint64_t> fixedBytes_;
  // The numbers that changed from one text to the next so far (the trial
  // values), ascending, and whether each number is among them.
  std::vector<std::uint16_t> changing_;
  std::vector<std::uint8_t> isChanging_;
  // While recording: where the last token ended and whether it was a
  // number or a name.
  std::size_t lastTokenEnd_ = 0;
  bool lastTokenWord_ = false;
};

}  // namespace calctool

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

  // The arithmetic of the recorded parse in the order it reduced, on
  // slots of values_: one for each place on the parse stack, which holds
  // the result reduced there, then the numbers' values (number k in slot
  // kMaxEntries + k). An operand is read where it lies, a parenthesis copies
  // nothing.
  enum class OpKind : std::uint8_t { kAdd, kSubtract, kMultiply, kDivide, kPower, kModulo, kNegate, kFunction };
  struct Op {
    OpKind kind;
    std::uint16_t left;   // kFunction: the name; kNegate: unused
    std::uint16_t right;  // the operand of kNegate and kFunction
    std::uint16_t result;
  };

  // While the evaluator records a parse, what each entry of its stack
  // carries: an operand (in a slot), a function name (its index in names_),
  // or a token that carries nothing (an operator, a parenthesis).
  enum class Carries : std::uint8_t { kNothing, kOperand, kName };
  struct Entry {
    Carries carries;
    std::uint16_t slot;  // an operand's slot, or a name's index
  };
  static constexpr std::size_t kMaxEntries = 100;  // the evaluator's stack size

  // The recording, step by step as the parse takes them: a number, a
  // function name or another token read (ending at `end`; `word` for MOD),
  // the token at `top` shifted, the rule reduced with the top entry
  // at `top`. A shape the grammar does not give ends the recording: the
  // text is then not remembered.
  void Clear(std::size_t size);
  void ReadNumber(std::size_t start, std::size_t end, double value);
  void ReadName(std::size_t end, const char* name);
  void ReadOther(std::size_t end, bool word);
  void Shifted(int top, int code);
  void Reduced(int top, int rule, int pops);
  // Once the parse of `text` has reached its end, `top` its last entry.
  void Seal(const char* text, std::size_t size, int top);
  // Makes the numbers whose characters differ between text_ and text part
  // of the changing ones. False when a character outside the numbers differs.
  bool Widen(const char* text);

  bool holds_ = false;
  int replays_ = 0;
  std::string text_;  // the last text, but for the changing numbers' characters
  std::vector<Number> numbers_;
  std::vector<const char*> names_;  // static function names
  std::vector<double> values_;  // the places' slots, then the numbers' values
  std::vector<Op> ops_;
  std::uint16_t resultSlot_ = 0;
  // Per eight characters of the text, the bytes that lie outside numbers.
  std::vector<std::uint64_t> fixedBytes_;
  // The numbers that changed from one text to the next so far (the trial
  // values), ascending, and whether each number is among them; and the
  // stretches of text between them, which must stay as they were.
  struct Stretch {
    std::uint16_t start;
    std::uint16_t length;
  };
  std::vector<std::uint16_t> changing_;
  std::vector<std::uint8_t> isChanging_;
  std::vector<Stretch> unchanging_;
  void FindUnchanging();

  // While recording.
  Entry entries_[kMaxEntries];
  bool fits_ = true;
  int lastNumber_ = -1;  // the number the value register was read from, or -1 after a reduction
  int lastName_ = -1;    // the same for the name register
  std::size_t lastTokenEnd_ = 0;
  bool lastTokenWord_ = false;  // a number or a name, which a character after it could have continued
};

}  // namespace calctool

/*
 * Writes the grammar down as short lists of rows and has the compiler expand them into the tables
 * the parser indexes. The builders run in stages: action rows are filled in with their rule's pops
 * and left-hand side, gotos are spread by state, and the step table is then derived from both by
 * running chains of single-pop reductions in advance. The last two tables renumber the states
 * densely, so a state number from the rows cannot index them directly.
 */
#include "expr/expr_tables.h"

namespace calctool::expr {
namespace {

constexpr ParseAction Shift(int state) { return {ActionKind::kShift, static_cast<std::uint8_t>(state)}; }
constexpr ParseAction Reduce(int rule) { return {ActionKind::kReduce, static_cast<std::uint8_t>(rule)}; }
constexpr ParseAction Error(int code) { return {ActionKind::kSyntaxError, static_cast<std::uint8_t>(code)}; }
constexpr ParseAction kAcceptAction{ActionKind::kAccept, 0};
constexpr ParseAction kBangAction{ActionKind::kBang, 0};

// The states where an operand is expected; they share one action row.
constexpr std::uint8_t kOperandStates[] = {0, 9, 12, 13, 14, 15, 16, 20, 40};
// Lies outside the states 0 to 80, so it must be tested for before a row's state is used as an
// index.
constexpr std::uint8_t kAnyOperandState = 255;

// Zero is a real token (plus), so an entry a row leaves out needs -1 to be told apart from it.
struct ActionEntry {
  int token = -1;  // -1: unused slot
  ParseAction action{};
};

// The actions of one state: the listed lookaheads, then the action for any
// other lookahead.
struct ActionRow {
  std::uint8_t state;
  ParseAction otherwise;
  ActionEntry entries[5];
};

// A row whose default is a reduction reduces on a wrong lookahead too, and the error surfaces in a
// later state: for "2)" the number is reduced up to state 1, which reports error 4. State 5, after
// a unary minus, shifts only a number or a function name.
constexpr ActionRow kActionRows[] = {
    {kAnyOperandState, Error(3),
     {{kTokenNumber, Shift(10)}, {kTokenFunction, Shift(11)}, {kTokenMinus, Shift(5)},
      {kTokenOpen, Shift(9)}, {kTokenBang, kBangAction}}},
    {1, Error(4), {{kTokenEnd, kAcceptAction}, {kTokenPlus, Shift(12)}, {kTokenMinus, Shift(13)}}},
    {2, Reduce(3), {{kTokenTimes, Shift(14)}, {kTokenDivide, Shift(15)}}},
    {3, Reduce(6), {{kTokenMod, Shift(40)}}},
    {4, Reduce(8), {{kTokenPower, Shift(16)}}},
    {5, Error(3), {{kTokenNumber, Shift(10)}, {kTokenFunction, Shift(11)}}},
    {6, Reduce(10), {}},
    {8, Reduce(12), {}},
    {10, Reduce(15), {}},
    {11, Error(5), {{kTokenOpen, Shift(20)}}},
    {17, Reduce(9), {}},
    {19, Error(6), {{kTokenPlus, Shift(12)}, {kTokenMinus, Shift(13)}, {kTokenClose, Shift(27)}}},
    {21, Reduce(1), {{kTokenTimes, Shift(14)}, {kTokenDivide, Shift(15)}}},
    {22, Reduce(2), {{kTokenTimes, Shift(14)}, {kTokenDivide, Shift(15)}}},
    {23, Reduce(4), {}},
    {24, Reduce(5), {}},
    {25, Reduce(7), {}},
    {27, Reduce(14), {}},
    {28, Error(6), {{kTokenPlus, Shift(12)}, {kTokenMinus, Shift(13)}, {kTokenClose, Shift(29)}}},
    {29, Reduce(16), {}},
    {80, Reduce(100), {}},
};

constexpr ParseRule kRules[] = {
    {1, 3, kNtE},   // E -> E + T
    {2, 3, kNtE},   // E -> E - T
    {3, 1, kNtE},   // E -> T
    {4, 3, kNtT},   // T -> T * Q
    {5, 3, kNtT},   // T -> T / Q
    {6, 1, kNtT},   // T -> M
    {7, 3, kNtM},   // Q -> P ^ Q
    {8, 1, kNtM},   // Q -> P
    {100, 3, kNtM}, // M -> M MOD Q
    {9, 2, kNtP},   // P -> - U
    {10, 1, kNtP},  // P -> U
    {12, 1, kNtU},  // U -> F
    {14, 3, kNtF},  // F -> ( E )
    {15, 1, kNtF},  // F -> number
    {16, 4, kNtF},  // F -> function ( E )
};

struct GotoEntry {
  Nonterminal lhs;
  std::uint8_t from;  // the state on top after the pops
  std::uint8_t to;
};

// The targets settle precedence and grouping. In 1+2*3 the T after the plus lands in state 21,
// which still shifts the times, so the product comes first. After a power sign P lands in state 4,
// which shifts another one, so 2^3^2 is 2^9. A negated operand becomes a P before the power is
// seen, so -2^2 is 4.
constexpr GotoEntry kGotos[] = {
    {kNtE, 0, 1},   {kNtE, 9, 19},  {kNtE, 20, 28},
    {kNtT, 0, 2},   {kNtT, 9, 2},   {kNtT, 20, 2},  {kNtT, 12, 21}, {kNtT, 13, 22},
    {kNtM, 0, 3},   {kNtM, 9, 3},   {kNtM, 12, 3},  {kNtM, 13, 3},  {kNtM, 20, 3},
    {kNtM, 14, 23}, {kNtM, 15, 24}, {kNtM, 16, 25}, {kNtM, 40, 80},
    {kNtP, kAnyOperandState, 4},
    {kNtU, kAnyOperandState, 6},    {kNtU, 5, 17},
    {kNtF, kAnyOperandState, 8},    {kNtF, 5, 8},
};

// The rows above, spread into dense tables indexed by state so that the
// parser does one lookup per step.

constexpr ParseAction WithRule(ParseAction action) {
  if (action.kind == ActionKind::kReduce) {
    for (const auto& rule : kRules) {
      if (rule.number == action.arg) {
        action.pops = rule.pops;
        action.lhs = rule.lhs;
      }
    }
  }
  return action;
}

// The default goes in first so that the listed lookaheads can overwrite it. The state is passed
// separately because the shared operand row holds only the marker.
constexpr void FillActionRow(ActionTable& table, int state, const ActionRow& row) {
  for (auto& action : table[state]) action = WithRule(row.otherwise);
  for (const auto& entry : row.entries) {
    if (entry.token >= 0) table[state][entry.token] = WithRule(entry.action);
  }
}

constexpr ActionTable BuildActionTable() {
  ActionTable table{};
  for (auto& row : table) {
    for (auto& action : row) action = Error(3);  // unused states: never reached
  }
  for (const auto& row : kActionRows) {
    if (row.state == kAnyOperandState) {
      for (std::uint8_t state : kOperandStates) FillActionRow(table, state, row);
    } else {
      FillActionRow(table, row.state, row);
    }
  }
  return table;
}

constexpr RuleTable BuildRuleTable() {
  RuleTable table{};
  for (const auto& rule : kRules) table[rule.number] = rule;
  return table;
}

// Value initialisation leaves zeros, which is kNoGoto, wherever no entry applies.
constexpr GotoTable BuildGotoTable() {
  GotoTable table{};
  for (const auto& entry : kGotos) {
    if (entry.from == kAnyOperandState) {
      for (std::uint8_t state : kOperandStates) table[entry.lhs][state] = entry.to;
    } else {
      table[entry.lhs][entry.from] = entry.to;
    }
  }
  return table;
}

// The states in use, ascending: the operand states, those with an action
// row, and so every goto target.
constexpr std::uint8_t kUsedStates[kDenseStateCount] = {0,  1,  2,  3,  4,  5,  6,  8,  9,  10,
                                                         11, 12, 13, 14, 15, 16, 17, 19, 20, 21,
                                                         22, 23, 24, 25, 27, 28, 29, 40, 80};

// Gives a state's position in kUsedStates, for example 40 becomes 27 and 80 becomes 28. During
// constant evaluation the throw stops the build, so a state added to the rows must be listed there
// too.
constexpr std::uint8_t Dense(int state) {
  for (int i = 0; i < kDenseStateCount; ++i)
    if (kUsedStates[i] == state) return static_cast<std::uint8_t>(i);
  throw "a state outside the states in use";
}

// No chain of single-pop reductions is longer than F -> U -> P -> M -> T -> E.
constexpr int kMaxChain = 8;

// Covers every pair of states, including pairs no parse produces. With a number (state 10) over
// state 0 and a plus ahead, the chain runs 10, 8, 6, 4, 3, 2, 1, and the step is then to shift
// state 12. With a times ahead it stops at state 2 and shifts 14.
constexpr StepTable BuildStepTable(const ActionTable& actions, const GotoTable& gotos) {
  StepTable table{};
  for (int d = 0; d < kDenseStateCount; ++d) {
    for (int e = 0; e < kDenseStateCount; ++e) {
      const int below = kUsedStates[e];
      for (int lookahead = 0; lookahead < kTokenCodeCount; ++lookahead) {
        int top = kUsedStates[d];
        bool noPath = false;
        for (int step = 0;; ++step) {
          const ParseAction action = actions[top][lookahead];
          // A reduction that pops more uncovers a state below the pair, which this table cannot
          // know, so it is left as the step's action.
          if (action.kind != ActionKind::kReduce || action.pops != 1) break;
          if (step == kMaxChain) throw "a cycle of single-pop reductions";
          const std::uint8_t next = gotos[action.lhs][below];
          if (next == kNoGoto) {
            noPath = true;
            break;
          }
          top = next;
        }
        ParseStep& out = table[d][e][lookahead];
        out.top = Dense(top);
        if (noPath) {
          out.kind = ActionKind::kNoPath;
          continue;
        }
        const ParseAction action = actions[top][lookahead];
        out.kind = action.kind;
        // Only a shift's argument is a state; rule numbers and error codes must keep their values.
        out.arg = action.kind == ActionKind::kShift ? Dense(action.arg) : action.arg;
        out.pops = action.pops;
        out.lhs = action.lhs;
      }
    }
  }
  return table;
}

constexpr DenseGotoTable BuildDenseGotoTable(const GotoTable& gotos) {
  DenseGotoTable table{};
  for (int lhs = 0; lhs < kNonterminalCount; ++lhs) {
    for (int d = 0; d < kDenseStateCount; ++d) {
      const std::uint8_t next = gotos[lhs][kUsedStates[d]];
      // kNoGoto is tested first because Dense would turn it into 0, a valid dense state.
      table[lhs][d] = next == kNoGoto ? kDenseNone : Dense(next);
    }
  }
  return table;
}

}  // namespace

constinit const ActionTable kActionTable = BuildActionTable();
constinit const RuleTable kRuleTable = BuildRuleTable();
constinit const GotoTable kGotoTable = BuildGotoTable();
// The builders are called again because a const array not declared constexpr cannot be read in a
// constant expression.
constinit const StepTable kStepTable = BuildStepTable(BuildActionTable(), BuildGotoTable());
constinit const DenseGotoTable kDenseGotoTable = BuildDenseGotoTable(BuildGotoTable());

}  // namespace calctool::expr

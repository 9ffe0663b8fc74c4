// The parse tables of the expression evaluator: token codes, the action
// table, the rules and the goto table of a shift-reduce parser over the
// operator grammar
//
//   E -> E + T | E - T | T            T -> T * Q | T / Q | M
//   M -> M MOD Q | Q                  Q -> P ^ Q | P
//   P -> - U | U                      U -> F
//   F -> number | ( E ) | function ( E )
//
// The state and rule numbers are the parser's own and are kept as they are,
// gaps included. Q and M share one goto row; where a Q is expected the M that
// is built lands in a state that reduces at once, so MOD only opens a term.
#pragma once

#include <array>
#include <cstdint>

namespace calctool::expr {

// Codes the scanner delivers: the columns of the action table.
enum TokenCode : int {
  kTokenPlus = 0,
  kTokenMinus = 1,
  kTokenTimes = 2,
  kTokenDivide = 3,
  kTokenPower = 4,
  kTokenOpen = 5,
  kTokenClose = 6,
  kTokenNumber = 7,
  kTokenFunction = 8,
  kTokenEnd = 9,
  kTokenInvalid = 10,
  kTokenBang = 11,
  kTokenMod = 12,
};
inline constexpr int kTokenCodeCount = 13;

enum class ActionKind : std::uint8_t {
  kSyntaxError,  // arg: the syntax error code
  kShift,        // arg: the state pushed
  kReduce,       // arg: the rule number
  kAccept,
  kBang,  // "!" where an operand is expected: a numeric failure that ends the parse
  kNoPath,  // a reduction whose goto the tables leave out: ends as syntax error 3
};

// Left-hand sides: the rows of the goto table.
enum Nonterminal : std::uint8_t { kNtE, kNtT, kNtM, kNtP, kNtU, kNtF };
inline constexpr int kNonterminalCount = 6;

struct ParseAction {
  ActionKind kind;
  std::uint8_t arg;
  // For a reduction, copied from its rule so that a step needs one lookup.
  std::uint8_t pops = 0;
  Nonterminal lhs = kNtE;
};

struct ParseRule {
  std::uint8_t number;  // 0 marks an unused rule number
  std::uint8_t pops;
  Nonterminal lhs;
};

// States run from 0 to 80; the unused ones hold syntax errors only.
inline constexpr int kStateCount = 81;
inline constexpr int kRuleNumberCount = 101;
// The goto table holds this where no transition exists (state 0 is never a
// goto target).
inline constexpr std::uint8_t kNoGoto = 0;

// Syntax error codes.
inline constexpr int kSyntaxStackFull = 1;

using ActionTable = std::array<std::array<ParseAction, kTokenCodeCount>, kStateCount>;
using RuleTable = std::array<ParseRule, kRuleNumberCount>;  // indexed by rule number
using GotoTable = std::array<std::array<std::uint8_t, kStateCount>, kNonterminalCount>;

extern const ActionTable kActionTable;
extern const RuleTable kRuleTable;
extern const GotoTable kGotoTable;

// Derived from the tables above, for speed, over the 29 states in use
// numbered densely (0 stays 0); the parse stack holds these numbers. One
// step per (state on top, state below it, lookahead): first the chain of
// reductions that pop a single entry which the lookahead sets off - they
// only rename the top entry's state (its value and name pass through), so
// the state below stays the same along the chain - then the action in the
// state the chain ends in. So a parse step is one lookup.
inline constexpr int kDenseStateCount = 29;
inline constexpr std::uint8_t kDenseNone = 255;  // no goto

struct alignas(8) ParseStep {  // eight bytes: one load
  std::uint8_t top;  // the state on top once the chain has run
  ActionKind kind;
  std::uint8_t arg;  // shift: the state pushed; reduce: the rule; syntax error: the code
  std::uint8_t pops;
  Nonterminal lhs;
};

using StepTable = std::array<
    std::array<std::array<ParseStep, kTokenCodeCount>, kDenseStateCount>, kDenseStateCount>;
using DenseGotoTable = std::array<std::array<std::uint8_t, kDenseStateCount>, kNonterminalCount>;
extern const StepTable kStepTable;
extern const DenseGotoTable kDenseGotoTable;  // kDenseNone where there is no goto

}  // namespace calctool::expr

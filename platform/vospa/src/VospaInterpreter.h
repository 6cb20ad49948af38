// VospaInterpreter: runs parsed script code of one session: its procedures, global variables and
// constants, the built-in functions, the step budget and the limit of nested calls.
#pragma once

#include "VospaAst.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vospa {

// A run-time error with the place of the statement that raised it (0 and 0 outside loaded code).
struct RuntimeError {
  std::string text;
  SourcePos pos;
};

inline constexpr long kMaxSteps = 10000000;
inline constexpr int kMaxCallDepth = 200;
// Work on texts and arrays costs a step per so many bytes: a copy of a 16 MB text, or a built-in
// that reads one, costs 250,000 steps, about the time that many statements take.
inline constexpr std::size_t kBytesPerStep = 64;
// What a script writes to the message log: each message up to 4 KB, all the messages of one
// calculation (or of one call outside a calculation) up to 256 KB, each message counted with its
// line ("[Vospa] ", the line's end and room to spare) so that empty ones are bounded too.
inline constexpr std::size_t kMaxMessageBytes = 4096;
inline constexpr std::size_t kMaxMessageLogBytes = 256u << 10;
inline constexpr std::size_t kMessageLineBytes = 16;

class Interpreter {
public:
  Interpreter();
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // Forgets every procedure, variable and constant.
  void Clear();
  // Adds the unit's procedures (a later one replaces an earlier one of the same name), then runs
  // its module-level statements. Throws RuntimeError.
  void Load(std::shared_ptr<Unit> unit);
  // Evaluates an expression that is not part of loaded code. Throws RuntimeError.
  Value Evaluate(const Expr& expr);
  // One budget of steps that the loads and calls from now on share (each still ends at
  // kMaxSteps of its own); 0 lifts it.
  void SetStepBudget(long steps)
  {
    m_budget = steps > 0 ? steps : 0;
    m_budgetUsed = 0;
    m_logged = 0;
  }
  // Bytes of texts and arrays the session's variables hold now.
  std::size_t HeldBytes() const { return m_held; }

  // A number that changes whenever the code or a global variable of the session changes: two
  // runs of the same expression at the same version compute the same.
  unsigned long StateVersion() const { return m_version; }
  // Whether the last load or evaluation could be repeated with the same outcome: it changed no
  // global variable and did not end on the shared step budget, the memory budget or the stack.
  bool LastRunRepeatable() const { return !m_unrepeatable && m_version == m_versionAtBegin; }

  // Where MsgBox texts go.
  std::function<void(const std::string&)> messageLog;

  // The built-in functions (VospaBuiltins.cpp) call back for MsgBox: the text, cut to
  // kMaxMessageBytes; beyond kMaxMessageLogBytes of one calculation one line says that the rest
  // is left out.
  void Log(const std::string& text);
  // Steps for work beyond one statement: dimensioning an array costs one step an element.
  void Charge(long steps);
  // Steps for work on texts and arrays: one per kBytesPerStep bytes.
  void ChargeBytes(std::size_t bytes);

private:
  // A variable; what its value holds is counted in the interpreter's m_held while it lives.
  struct Var {
    Value value;
    bool isConst = false;
    bool isGlobal = false;
    std::size_t charged = 0;
    std::size_t* held = nullptr;
    Var() = default;
    Var(const Var&) = delete;
    Var& operator=(const Var&) = delete;
    ~Var()
    {
      if (held) *held -= charged;
    }
  };
  using Cell = std::shared_ptr<Var>;
  struct Frame {
    std::unordered_map<std::string, Cell> locals;
    const Proc* proc = nullptr;
  };
  enum class Flow { Normal, ExitFor, ExitDo, ExitProc };

  void Begin();
  [[noreturn]] void Raise(const std::string& text) const;
  void Step();
  void CheckStack();
  // Stores into a variable, or into one of its elements, under the memory budget: beyond it the
  // variable is emptied and "Nicht genügend Speicher" raised.
  void Store(Var& var, Value v);
  void StoreItem(Var& var, Value& item, Value v);
  // The variable's value was changed in place from `before` held bytes.
  void Account(Var& var, std::size_t before, std::size_t after);

  Flow ExecBlock(const Block& block);
  Flow Exec(const Stmt& s);
  void ExecDim(const Stmt& s);
  void ExecReDim(const Stmt& s);
  void ExecAssign(const Stmt& s);
  Flow ExecFor(const Stmt& s);
  Flow ExecDo(const Stmt& s);

  Value Eval(const Expr& e);
  Value ReadName(const Expr& e);
  Value CallName(const Expr& e);
  Value CallProc(const Proc& proc, const ExprList& args, const std::string& display);
  Value Binary(BinaryOp op, const Value& a, const Value& b);
  // CompareValues, charged by the length of the texts compared.
  int Compare(const Value& a, const Value& b);
  // A copy of a variable's value or element, charged by its size.
  Value Copy(const Value& v);
  // Charges the reading of a text converted to a number or truth value (nothing for others).
  void ChargeText(const Value& v);
  double Number(const Value& v);
  bool Condition(const Expr& e);
  // An array's bounds without its elements; Empty for any other value.
  static Value Shape(const Value& v);
  std::vector<long long> Indices(const ExprList& args);

  bool ExplicitHere() const;
  Cell Lookup(const std::string& name) const;
  // The variable an assignment writes: found, or declared where the code runs.
  Cell Writable(const std::string& name, const std::string& display);
  void Declare(const std::string& name, Cell cell);

  std::size_t m_held = 0;        // bytes held by all variables (first: outlives them)
  unsigned long m_version = 1;   // of the code and the global variables
  unsigned long m_versionAtBegin = 1;
  bool m_unrepeatable = false;   // the run ended on a budget or the stack
  std::size_t m_byteCarry = 0;   // bytes not charged as a whole step yet
  std::size_t m_logged = 0;      // message bytes of this calculation
  std::vector<std::shared_ptr<Unit>> m_units;
  std::unordered_map<std::string, std::shared_ptr<Proc>> m_procs;
  std::unordered_map<std::string, Cell> m_globals;
  Frame* m_frame = nullptr;      // the running procedure; null at module level
  bool m_explicit = false;       // Option Explicit at module level
  long m_steps = 0;
  long m_budget = 0, m_budgetUsed = 0;
  int m_depth = 0;
  SourcePos m_pos;               // the statement running now
  const char* m_stackLimit = nullptr;
};

// Compares two values as the language's comparison operators do: -1, 0 or 1.
int CompareValues(const Value& a, const Value& b);

// The built-in functions: whether a name is one, and its call (the argument count is checked).
bool IsBuiltin(const std::string& lowerName);
Value CallBuiltin(Interpreter& interp, const std::string& lowerName, const std::string& display,
                  std::vector<Value>& args);
// False for the built-ins that read only whether their first argument is an array and its bounds.
bool BuiltinReadsElements(const std::string& lowerName);
// Names that the engine refuses to run (code execution and object access).
bool IsRefused(const std::string& lowerName);

}  // namespace vospa

/*
 * Runs parsed scripts by walking their tree: statements go through ExecBlock and Exec, expressions
 * through Eval, and a procedure call opens a Frame and leads back into ExecBlock. Load and
 * Evaluate are the ways in; both call Begin first to reset the counters of one run. Names resolve
 * through Lookup, the running frame before the globals. Statements, loop rounds, calls and bytes
 * handled are charged as steps, while m_held counts what the variables hold. Script errors travel
 * as ScriptError and leave the two entry points as RuntimeError with the position in m_pos.
 */
#include "VospaInterpreter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <pthread.h>

namespace vospa {

namespace {

// Stack kept free below the deepest evaluation: a guard for threads with small stacks, beside the
// call limit that ordinary scripts meet first.
constexpr std::size_t kStackReserve = 256u << 10;

// Returns the lowest address the evaluation may reach, which is the stack's low end plus the
// reserve: of an 8 MB stack the last 256 KB stay free. Null, when the stack can't be queried or is
// 512 KB or smaller, switches CheckStack off and leaves only the call limit.
const char* StackLimit()
{
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return nullptr;
  void* addr = nullptr;
  std::size_t size = 0;
  const char* limit = nullptr;
  if (pthread_attr_getstack(&attr, &addr, &size) == 0 && size > 2 * kStackReserve)
    limit = static_cast<const char*>(addr) + kStackReserve;
  pthread_attr_destroy(&attr);
  return limit;
}

// Turns infinity and NaN into the overflow error, so that arithmetic passed through here never
// stores a number that isn't finite.
double Checked(double d)
{
  if (!std::isfinite(d)) throw ScriptError(text::kOverflow);
  return d;
}

// Limits the operand to 32 bits but returns it in 64, so that -2147483648 divided by -1 gives
// 2147483648 instead of overflowing in C++.
long long ToLong(const Value& v)
{
  const long long n = v.ToInteger();
  if (n < -2147483648LL || n > 2147483647LL) throw ScriptError(text::kOverflow);
  return n;
}

// Whether + joins the two as texts: two texts, or a text and Empty.
bool JoinsTexts(const Value& a, const Value& b)
{
  const bool sa = a.type() == Value::String, sb = b.type() == Value::String;
  return (sa && sb) || (sa && b.type() == Value::Empty) || (sb && a.type() == Value::Empty);
}

// The size is tested before anything is appended, so an oversized text is never built; a result of
// exactly kMaxTextBytes still passes.
std::string Joined(std::string a, const std::string& b)
{
  if (a.size() + b.size() > kMaxTextBytes) throw ScriptError(text::kMemory);
  a += b;
  return a;
}

}  // namespace

// Texts compare byte by byte, so case matters and "B" sorts before "a". In the mixed case c is
// worked out as text against other value and negated when the text is on the right: 5 against
// "abc" gives c = 1 and returns -1.
int CompareValues(const Value& a, const Value& b)
{
  if (a.IsArray() || b.IsArray()) throw ScriptError(text::kTypeMismatch);
  const bool sa = a.type() == Value::String, sb = b.type() == Value::String;
  auto numeric = [](double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); };
  if (sa && sb) {
    const int c = a.string().compare(b.string());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  if (!sa && !sb) return numeric(a.ToNumber(), b.ToNumber());
  const Value& s = sa ? a : b;
  const Value& other = sa ? b : a;
  int c = 0;
  // Empty equals the empty text and is less than any longer one, without an attempt to read the
  // text as a number.
  if (other.type() == Value::Empty) {
    c = s.string().empty() ? 0 : 1;
  } else {
    double d = 0;
    // A text that reads as a number compares as that number; any other text is greater.
    if (TextToNumber(s.string(), d)) c = numeric(d, other.ToNumber());
    else c = 1;
  }
  return sa ? c : -c;
}

Interpreter::Interpreter() = default;
Interpreter::~Interpreter() = default;

// Destroying the variables gives their bytes back to m_held through ~Var, so the count needs no
// reset here. The version goes up rather than back to its start, so a result remembered for an
// earlier version can't match again.
void Interpreter::Clear()
{
  m_procs.clear();
  m_globals.clear();
  m_units.clear();
  m_frame = nullptr;
  ++m_version;
}

// Resets what belongs to one run. m_budgetUsed is left alone because runs share that budget, and
// the stack limit is taken anew because the next run may come from another thread.
void Interpreter::Begin()
{
  m_steps = 0;
  m_depth = 0;
  m_frame = nullptr;
  m_pos = SourcePos();
  m_stackLimit = StackLimit();
  // Taken before Load raises the version itself, so a load never counts as repeatable.
  m_versionAtBegin = m_version;
  m_unrepeatable = false;
  // outside a calculation each call has the message log's allowance of its own
  if (m_budget == 0) m_logged = 0;
}

void Interpreter::Raise(const std::string& text) const
{
  throw ScriptError(text);
}

void Interpreter::Step()
{
  Charge(1);
}

// Two limits apply: kMaxSteps for this run and m_budget for all runs since SetStepBudget. Both may
// be reached exactly; only going past them raises. Once m_budgetUsed is past the budget it stays
// there, so later runs end at their first charge.
void Interpreter::Charge(long steps)
{
  m_steps += steps;
  if (m_steps > kMaxSteps) Raise(text::kSteps);
  if (m_budget > 0) {
    m_budgetUsed += steps;
    if (m_budgetUsed > m_budget) {
      // what is left of the calculation's budget decided this, not the call itself
      m_unrepeatable = true;
      Raise(Format(text::kBudget, std::to_string(m_budget)));
    }
  }
}

// The remainder below one step is carried over, so many small pieces cost as much as one large
// one. From a carry of 0, three copies of 30 bytes cost 0, 0 and 1 step and leave a carry of 26.
void Interpreter::ChargeBytes(std::size_t bytes)
{
  m_byteCarry += bytes % kBytesPerStep;
  const std::size_t steps = bytes / kBytesPerStep + m_byteCarry / kBytesPerStep;
  m_byteCarry %= kBytesPerStep;
  // One step more than kMaxSteps is enough to end the run, and the cap keeps the conversion to
  // long and the sum in Charge within range.
  if (steps > 0) Charge(static_cast<long>(std::min<std::size_t>(steps, static_cast<std::size_t>(kMaxSteps) + 1)));
}

void Interpreter::Log(const std::string& text)
{
  // A count beyond the limit means that the closing notice has already gone out, so further
  // messages are dropped silently.
  if (!messageLog || m_logged > kMaxMessageLogBytes) return;
  std::string shown;
  if (text.size() > kMaxMessageBytes) {
    // cut at the start of a character
    std::size_t cut = kMaxMessageBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    // If the byte at 4096 continues a character, cut has moved back to that character's first
    // byte, so the character is left out whole. The suffix comes on top of kMaxMessageBytes.
    shown = text.substr(0, cut) + " … (gekürzt)";
  } else {
    shown = text;
  }
  // each message costs its line as well, so that empty messages are bounded like long ones
  m_logged += shown.size() + kMessageLineBytes;
  // The message that crosses the limit is replaced by the notice. Empty messages count 16 bytes
  // each, so 16384 of them fit and the next one brings the notice.
  if (m_logged > kMaxMessageLogBytes) {
    messageLog("Weitere Meldungen des Skripts in dieser Berechnung werden nicht ausgegeben.");
    return;
  }
  messageLog(shown);
}

// Books the difference for both the variable and the total: if an element of a variable charged
// with 1000 bytes grows from 10 to 50, charged becomes 1040 and m_held rises by 40. Setting held
// lets ~Var return the charge later. For a global the version changes even when the store then
// fails.
void Interpreter::Account(Var& var, std::size_t before, std::size_t after)
{
  if (var.isGlobal) ++m_version;
  var.held = &m_held;
  var.charged = var.charged - before + after;
  m_held = m_held - before + after;
  if (m_held <= kMaxHeldBytes) return;
  // The variable gives back its whole charge and loses its value, not just the part that was too
  // much. A reference to one of its elements is dangling from here on.
  m_held -= var.charged;
  var.charged = 0;
  var.value = Value();
  // A calculation whose script ran out of memory once is over: its later calls end at once.
  if (m_budget > 0) m_budgetUsed = m_budget;
  // m_held also counts the session's other variables, so the same run could succeed when they hold
  // less.
  m_unrepeatable = true;
  Raise(text::kMemory);
}

// The size is measured before the move, since v no longer holds the value afterwards.
void Interpreter::Store(Var& var, Value v)
{
  const std::size_t after = vospa::HeldBytes(v);
  var.value = std::move(v);
  Account(var, var.charged, after);
}

// The item must be an element inside var's own value; only the difference between its old and new
// size is booked to the variable.
void Interpreter::StoreItem(Var& var, Value& item, Value v)
{
  const std::size_t before = vospa::HeldBytes(item), after = vospa::HeldBytes(v);
  item = std::move(v);
  Account(var, before, after);
}

// The address of a local shows how deep the stack is, as it grows towards lower addresses. Exec
// and Eval both check, so deeply nested expressions are caught as well as nested calls.
void Interpreter::CheckStack()
{
  const char probe = 0;
  if (m_stackLimit && &probe < m_stackLimit) {
    m_unrepeatable = true;  // the caller's stack decided this
    Raise(text::kDepth);
  }
}

namespace {

// Runs f; what a script raises, and running out of memory, leave as a RuntimeError at the place
// reached, with no frame left open.
template <class FramePtr, class F>
auto AsRuntimeError(FramePtr& frame, bool& unrepeatable, const SourcePos& pos, F f) -> decltype(f())
{
  // Here pos is a reference to m_pos, so the handlers report the statement reached when the error
  // arose, not the one at the start.
  try {
    return f();
  } catch (const ScriptError& e) {
    // The frame pointer refers to a local of CallProc that unwinding has destroyed. CallProc's own
    // restoring is skipped on an exception, so it is cleared here; m_depth waits for the next
    // Begin.
    frame = nullptr;
    throw RuntimeError{e.what(), pos};
  } catch (const std::bad_alloc&) {
    frame = nullptr;
    unrepeatable = true;
    throw RuntimeError{text::kMemory, pos};
  }
}

}  // namespace

// Procedures are registered before the statements run, so module-level code can call one defined
// further down. If a statement raises, the procedures and the globals set so far remain.
void Interpreter::Load(std::shared_ptr<Unit> unit)
{
  Begin();
  for (const auto& p : unit->procs) m_procs[p->name] = p;
  m_units.push_back(unit);
  m_explicit = unit->explicitVars;
  ++m_version;
  AsRuntimeError(m_frame, m_unrepeatable, m_pos, [&] { ExecBlock(unit->statements); });
}

// Unknown names raise here, whatever the loaded units chose. The position stays at its default
// until a called procedure runs statements, and CallProc puts it back afterwards.
Value Interpreter::Evaluate(const Expr& expr)
{
  Begin();
  m_explicit = true;
  return AsRuntimeError(m_frame, m_unrepeatable, m_pos, [&] { return Eval(expr); });
}

// ---- Variables

bool Interpreter::ExplicitHere() const
{
  // A procedure keeps the setting it was parsed with, even when a unit loaded later sets
  // m_explicit differently.
  return m_frame ? m_frame->proc->explicitVars : m_explicit;
}

Interpreter::Cell Interpreter::Lookup(const std::string& name) const
{
  if (m_frame) {
    const auto it = m_frame->locals.find(name);
    if (it != m_frame->locals.end()) return it->second;
  }
  const auto it = m_globals.find(name);
  return it != m_globals.end() ? it->second : nullptr;
}

// An existing variable is found first, which is how a function assigns its result to its own name.
// A new variable may not take the name of a procedure or built-in, even without Option Explicit.
Interpreter::Cell Interpreter::Writable(const std::string& name, const std::string& display)
{
  if (Cell cell = Lookup(name)) {
    if (cell->isConst) Raise(Format(text::kConstant, display));
    return cell;
  }
  if (m_procs.count(name) || IsBuiltin(name) || IsRefused(name)) Raise(Format(text::kAssignment, display));
  if (ExplicitHere()) Raise(Format(text::kUndefined, display));
  Cell cell = std::make_shared<Var>();
  Declare(name, cell);
  return cell;
}

// Replaces a cell of the same name rather than writing into it, so whoever shares the old cell
// keeps it. isGlobal is set only here; bytes stored earlier changed no version, hence the
// increment.
void Interpreter::Declare(const std::string& name, Cell cell)
{
  if (m_frame) {
    m_frame->locals[name] = std::move(cell);
    return;
  }
  cell->isGlobal = true;
  ++m_version;
  m_globals[name] = std::move(cell);
}

std::vector<long long> Interpreter::Indices(const ExprList& args)
{
  std::vector<long long> out;
  out.reserve(args.size());
  for (const auto& a : args) {
    const Value v = Eval(*a);
    ChargeText(v);
    out.push_back(v.ToInteger());
  }
  return out;
}

// ---- Statements

Interpreter::Flow Interpreter::ExecBlock(const Block& block)
{
  // Any flow but Normal skips the rest of the block and passes outward until a matching loop
  // consumes it. CallProc ignores the flow it gets back, so ExitProc ends there.
  for (const auto& s : block) {
    const Flow f = Exec(*s);
    if (f != Flow::Normal) return f;
  }
  return Flow::Normal;
}

Interpreter::Flow Interpreter::Exec(const Stmt& s)
{
  // Set before the checks, so that running out of steps or stack is reported at this statement.
  m_pos = s.pos;
  Step();
  CheckStack();
  switch (s.kind) {
    case Stmt::Dim: ExecDim(s); return Flow::Normal;
    case Stmt::ReDim: ExecReDim(s); return Flow::Normal;
    case Stmt::Const:
      for (const DimItem& item : s.items) {
        auto cell = std::make_shared<Var>();
        // For a constant the first bound holds the value's expression. It is evaluated before the
        // name is declared, so the expression still sees an older variable of that name.
        Store(*cell, Eval(*item.bounds.front()));
        cell->isConst = true;
        Declare(item.name, cell);
      }
      return Flow::Normal;
    case Stmt::Assign: ExecAssign(s); return Flow::Normal;
    case Stmt::Call: Eval(*s.value); return Flow::Normal;
    case Stmt::If:
      for (const IfBranch& b : s.branches)
        if (Condition(*b.condition)) return ExecBlock(b.body);
      return s.hasElse ? ExecBlock(s.elseBody) : Flow::Normal;
    case Stmt::Select: {
      // The selector is evaluated once, the case values in order and only up to the first match,
      // so function calls in later cases don't run.
      const Value v = Eval(*s.value);
      for (const CaseBranch& c : s.cases)
        for (const auto& x : c.values)
          if (Compare(v, Eval(*x)) == 0) return ExecBlock(c.body);
      return s.hasElse ? ExecBlock(s.elseBody) : Flow::Normal;
    }
    case Stmt::For: return ExecFor(s);
    case Stmt::Do: return ExecDo(s);
    case Stmt::While:
      while (Condition(*s.value)) {
        // Charges the round itself, since a loop with an empty body would otherwise run no
        // statement that counts.
        Step();
        const Flow f = ExecBlock(s.body);
        if (f != Flow::Normal) return f;
        // The body has moved m_pos on; an error in the next test of the condition belongs to the
        // loop's own line.
        m_pos = s.pos;
      }
      return Flow::Normal;
    case Stmt::Exit:
      switch (s.exitKind) {
        case Stmt::ExitFor: return Flow::ExitFor;
        case Stmt::ExitDo: return Flow::ExitDo;
        default: return Flow::ExitProc;
      }
    case Stmt::Unsupported: Raise(Format(text::kNotSupported, s.display));
  }
  return Flow::Normal;
}

void Interpreter::ExecDim(const Stmt& s)
{
  for (const DimItem& item : s.items) {
    // Each run makes a new variable, so a Dim inside a loop starts from a fresh value every round.
    auto cell = std::make_shared<Var>();
    if (item.isArray) {
      auto array = std::make_unique<ArrayData>();
      if (!item.bounds.empty()) {
        array->Resize(Indices(item.bounds), false);
        array->fixed = true;
        Charge(static_cast<long>(array->items.size()));
      }
      Store(*cell, Value::FromArray(std::move(array)));
    }
    Declare(item.name, cell);
  }
}

void Interpreter::ExecReDim(const Stmt& s)
{
  for (const DimItem& item : s.items) {
    Cell cell = Writable(item.name, item.display);
    const std::vector<long long> bounds = Indices(item.bounds);
    if (cell->value.IsArray()) {
      if (cell->value.array().fixed) Raise(Format(text::kFixedArray, item.display));
      cell->value.array().Resize(bounds, s.preserve);
      // Resize changed the array in place, so the old size is taken from the charge already
      // booked.
      Account(*cell, cell->charged, vospa::HeldBytes(cell->value));
      Charge(static_cast<long>(cell->value.array().items.size()));
    } else {
      auto array = std::make_unique<ArrayData>();
      array->Resize(bounds, false);
      // Read now because the array is moved into the variable on the next line.
      const long elements = static_cast<long>(array->items.size());
      Store(*cell, Value::FromArray(std::move(array)));
      Charge(elements);
    }
  }
}

void Interpreter::ExecAssign(const Stmt& s)
{
  // The right side comes first, before the target is looked up. Without Option Explicit, x = x + 1
  // with an unknown x reads Empty and only then declares x.
  Value v = Eval(*s.value);
  if (s.indices.empty()) {
    Cell cell = Writable(s.name, s.display);
    Store(*cell, std::move(v));
    return;
  }
  // Assigning to an element never declares a variable, with or without Option Explicit.
  Cell cell = Lookup(s.name);
  if (!cell) Raise(Format(text::kUndefined, s.display));
  if (cell->isConst) Raise(Format(text::kConstant, s.display));
  if (!cell->value.IsArray()) Raise(text::kTypeMismatch);
  const std::vector<long long> idx = Indices(s.indices);
  ArrayData& a = cell->value.array();
  StoreItem(*cell, a.items[a.Offset(idx)], std::move(v));
}

Interpreter::Flow Interpreter::ExecFor(const Stmt& s)
{
  // Start, limit and step are evaluated once and before the counter is written, so For i = 1 To i
  // uses the old i as its limit.
  const double start = Number(Eval(*s.value));
  const double limit = Number(Eval(*s.limit));
  const double step = s.step ? Number(Eval(*s.step)) : 1.0;
  Cell counter = Writable(s.name, s.display);
  Store(*counter, Value::FromNumber(start));
  for (;;) {
    // Read from the variable each round, so an assignment to the counter in the body takes effect.
    // For i = 1 To 3 runs three rounds and leaves i at 4. A step of 0 counts as upward.
    const double v = counter->value.ToNumber();
    if (step >= 0 ? v > limit : v < limit) return Flow::Normal;
    Step();
    const Flow f = ExecBlock(s.body);
    if (f == Flow::ExitFor) return Flow::Normal;
    if (f != Flow::Normal) return f;
    m_pos = s.pos;
    Store(*counter, Value::FromNumber(Checked(counter->value.ToNumber() + step)));
  }
}

Interpreter::Flow Interpreter::ExecDo(const Stmt& s)
{
  // A missing test always holds, and Until is the negated While. With neither test the loop ends
  // only through an exit or an error.
  auto holds = [this](Stmt::LoopTest test, const ExprPtr& cond) {
    if (test == Stmt::NoTest) return true;
    const bool c = Condition(*cond);
    return test == Stmt::TestWhile ? c : !c;
  };
  for (;;) {
    if (!holds(s.preTest, s.preCondition)) return Flow::Normal;
    Step();
    const Flow f = ExecBlock(s.body);
    if (f == Flow::ExitDo) return Flow::Normal;
    if (f != Flow::Normal) return f;
    m_pos = s.pos;
    if (!holds(s.postTest, s.postCondition)) return Flow::Normal;
  }
}

// ---- Expressions

Value Interpreter::Eval(const Expr& e)
{
  CheckStack();
  switch (e.kind) {
    // a literal's value is copied as a variable's is
    case Expr::Literal: return Copy(e.value);
    case Expr::Name: return ReadName(e);
    case Expr::Call: return CallName(e);
    case Expr::Unsupported: Raise(Format(text::kNotSupported, e.display));
    case Expr::Unary: {
      const Value v = Eval(*e.operands.front());
      // Unary plus hands a text back unchanged, so there is no conversion to charge.
      if (e.unary != UnaryOp::Plus) ChargeText(v);
      switch (e.unary) {
        case UnaryOp::Neg: return Value::FromNumber(-v.ToNumber());
        case UnaryOp::Plus: return v.type() == Value::String ? v : Value::FromNumber(v.ToNumber());
        case UnaryOp::Not:
          if (v.type() == Value::Boolean) return Value::FromBool(!v.boolean());
          // Flips the bits of the whole number: Not 5 gives -6.
          return Value::FromNumber(static_cast<double>(~ToLong(v)));
      }
      break;
    }
    case Expr::Chain: {
      Value acc = Eval(*e.operands.front());
      // Applies the operators from left to right: 10 - 3 - 2 goes 10, 7, 5. The right operand is
      // evaluated before Binary sees the operator, so And and Or don't short-circuit.
      for (std::size_t i = 0; i < e.ops.size(); ++i) {
        const Value rhs = Eval(*e.operands[i + 1]);
        acc = Binary(e.ops[i], acc, rhs);
      }
      return acc;
    }
  }
  return Value();
}

int Interpreter::Compare(const Value& a, const Value& b)
{
  if (a.type() == Value::String && b.type() == Value::String) {
    // A byte comparison can't read further than the shorter text.
    ChargeBytes(std::min(a.string().size(), b.string().size()));
  } else if (a.type() != Value::Empty && b.type() != Value::Empty) {
    // a text compared with a number is read as one
    ChargeText(a);
    ChargeText(b);
  }
  return CompareValues(a, b);
}

Value Interpreter::Copy(const Value& v)
{
  ChargeBytes(vospa::HeldBytes(v));
  return v;
}

void Interpreter::ChargeText(const Value& v)
{
  if (v.type() == Value::String) ChargeBytes(v.string().size());
}

double Interpreter::Number(const Value& v)
{
  ChargeText(v);
  return v.ToNumber();
}

bool Interpreter::Condition(const Expr& e)
{
  const Value v = Eval(e);
  ChargeText(v);
  return v.ToBool();
}

Value Interpreter::Shape(const Value& v)
{
  if (!v.IsArray()) return Value();
  // The result has bounds but no items, so it may only reach code that doesn't read elements.
  auto shape = std::make_unique<ArrayData>();
  shape->upper = v.array().upper;
  shape->fixed = v.array().fixed;
  return Value::FromArray(std::move(shape));
}

Value Interpreter::Binary(BinaryOp op, const Value& a, const Value& b)
{
  // This first switch only charges for reading texts as numbers; concatenation and comparisons
  // charge for themselves in the second one.
  switch (op) {
    case BinaryOp::Concat:
    case BinaryOp::Eq:
    case BinaryOp::Ne:
    case BinaryOp::Lt:
    case BinaryOp::Gt:
    case BinaryOp::Le:
    case BinaryOp::Ge: break;
    case BinaryOp::Add:
      // texts joined are charged below; a text added to a number is read as one
      if (JoinsTexts(a, b)) break;
      [[fallthrough]];
    default:
      ChargeText(a);
      ChargeText(b);
  }
  switch (op) {
    case BinaryOp::Pow: {
      const double x = a.ToNumber(), y = b.ToNumber();
      if (x == 0.0 && y < 0.0) Raise(text::kDivisionByZero);
      const double r = std::pow(x, y);
      // A negative base with a fractional exponent, such as (-8) ^ 0.5, gives NaN and is reported
      // as a wrong argument; a result too large is left to Checked.
      if (std::isnan(r)) Raise(Format(text::kArgument, "^"));
      return Value::FromNumber(Checked(r));
    }
    case BinaryOp::Mul: return Value::FromNumber(Checked(a.ToNumber() * b.ToNumber()));
    case BinaryOp::Div: {
      const double y = b.ToNumber();
      if (y == 0.0) Raise(text::kDivisionByZero);
      return Value::FromNumber(Checked(a.ToNumber() / y));
    }
    case BinaryOp::IntDiv:
    case BinaryOp::Mod: {
      const long long x = ToLong(a), y = ToLong(b);
      if (y == 0) Raise(text::kDivisionByZero);
      // Division truncates towards zero and the remainder takes the sign of the left operand: -7
      // and 2 give -3 and -1.
      return Value::FromNumber(static_cast<double>(op == BinaryOp::IntDiv ? x / y : x % y));
    }
    case BinaryOp::Add: {
      // "2" + "3" gives the text "23", while "2" + 3 gives the number 5.
      if (JoinsTexts(a, b)) {
        ChargeBytes(a.string().size() + b.string().size());
        return Value::FromString(Joined(a.ToText(), b.ToText()));
      }
      return Value::FromNumber(Checked(a.ToNumber() + b.ToNumber()));
    }
    case BinaryOp::Sub: return Value::FromNumber(Checked(a.ToNumber() - b.ToNumber()));
    case BinaryOp::Concat: {
      std::string x = a.ToText(), y = b.ToText();
      ChargeBytes(x.size() + y.size());
      return Value::FromString(Joined(std::move(x), y));
    }
    case BinaryOp::Eq: return Value::FromBool(Compare(a, b) == 0);
    case BinaryOp::Ne: return Value::FromBool(Compare(a, b) != 0);
    case BinaryOp::Lt: return Value::FromBool(Compare(a, b) < 0);
    case BinaryOp::Gt: return Value::FromBool(Compare(a, b) > 0);
    case BinaryOp::Le: return Value::FromBool(Compare(a, b) <= 0);
    case BinaryOp::Ge: return Value::FromBool(Compare(a, b) >= 0);
    case BinaryOp::And:
    case BinaryOp::Or:
    case BinaryOp::Xor: {
      // Two truth values give a truth value; anything else is combined bit by bit, so 6 And 3 is
      // 2, 6 Or 3 is 7 and 6 Xor 3 is 5.
      if (a.type() == Value::Boolean && b.type() == Value::Boolean) {
        const bool x = a.boolean(), y = b.boolean();
        return Value::FromBool(op == BinaryOp::And ? (x && y) : op == BinaryOp::Or ? (x || y) : (x != y));
      }
      const long long x = ToLong(a), y = ToLong(b);
      return Value::FromNumber(static_cast<double>(op == BinaryOp::And ? (x & y) : op == BinaryOp::Or ? (x | y) : (x ^ y)));
    }
  }
  return Value();
}

Value Interpreter::ReadName(const Expr& e)
{
  // Variables come before procedures and built-ins. Inside a function its bare name therefore
  // reads the result so far and doesn't call it again.
  if (Cell cell = Lookup(e.name)) return Copy(cell->value);
  if (IsRefused(e.name)) Raise(Format(text::kNotSupported, e.display));
  const auto it = m_procs.find(e.name);
  if (it != m_procs.end()) return CallProc(*it->second, e.args, e.display);
  if (IsBuiltin(e.name)) {
    std::vector<Value> none;
    return CallBuiltin(*this, e.name, e.display, none);
  }
  if (ExplicitHere()) Raise(Format(text::kUndefined, e.display));
  return Value();
}

Value Interpreter::CallName(const Expr& e)
{
  if (Cell cell = Lookup(e.name)) {
    if (cell->value.IsArray()) {
      const std::vector<long long> idx = Indices(e.args);
      const ArrayData& a = cell->value.array();
      return Copy(a.items[a.Offset(idx)]);
    }
    // Inside a function its name is its result; with arguments it calls the function again.
    if (!(m_frame && m_frame->proc->isFunction && m_frame->proc->name == e.name)) Raise(text::kTypeMismatch);
  }
  if (IsRefused(e.name)) Raise(Format(text::kNotSupported, e.display));
  const auto it = m_procs.find(e.name);
  if (it != m_procs.end()) return CallProc(*it->second, e.args, e.display);
  if (IsBuiltin(e.name)) {
    std::vector<Value> args;
    args.reserve(e.args.size());
    // a built-in that reads only an array's bounds is handed a variable's bounds, not a copy
    const bool boundsOnly = !BuiltinReadsElements(e.name);
    for (const auto& a : e.args) {
      // Only the first argument qualifies, while args is still empty. A name without a variable
      // goes to Eval, which may call a procedure or raise.
      Cell cell = boundsOnly && args.empty() && a->kind == Expr::Name ? Lookup(a->name) : nullptr;
      args.push_back(cell ? Shape(cell->value) : Eval(*a));
    }
    return CallBuiltin(*this, e.name, e.display, args);
  }
  // Unlike a bare name, an unknown name with arguments raises even without Option Explicit.
  Raise(Format(text::kUndefined, e.display));
}

Value Interpreter::CallProc(const Proc& proc, const ExprList& args, const std::string& display)
{
  if (args.size() != proc.params.size()) Raise(Format(text::kArgumentCount, display));
  // 200 calls may be open at once; the next one raises.
  if (m_depth >= kMaxCallDepth) Raise(text::kDepth);
  Frame frame;
  frame.proc = &proc;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Expr& a = *args[i];
    Cell bound;
    // A variable passed to a parameter without ByVal is the parameter itself.
    if (!proc.params[i].byVal && a.kind == Expr::Name) {
      bound = Lookup(a.name);
      // A constant is passed as a copy in a new cell, so the procedure can assign to its parameter
      // without changing the constant.
      if (bound && bound->isConst) bound = nullptr;
    }
    if (!bound) {
      bound = std::make_shared<Var>();
      // m_frame is still the caller's here, so the arguments are evaluated with the caller's
      // variables; it must not be switched before this loop ends.
      Store(*bound, Eval(a));
    }
    frame.locals[proc.params[i].name] = std::move(bound);
  }
  // The result starts as Empty. A parameter with the function's own name keeps its cell and serves
  // as the result.
  if (proc.isFunction && !frame.locals.count(proc.name)) frame.locals[proc.name] = std::make_shared<Var>();
  Frame* const caller = m_frame;
  const SourcePos callerPos = m_pos;
  m_frame = &frame;
  ++m_depth;
  Step();
  ExecBlock(proc.body);
  --m_depth;
  m_frame = caller;
  m_pos = callerPos;
  if (!proc.isFunction) return Value();
  // the result leaves with its frame; a copy only where the cell is shared
  Cell& result = frame.locals[proc.name];
  // The cell is shared when a parameter of the function's name is bound to the caller's variable;
  // moving the value out would empty that variable. Otherwise the move saves the copy and its
  // charge, and ~Var returns the booked bytes when the frame ends.
  if (result.use_count() == 1) return std::move(result->value);
  return Copy(result->value);
}

}  // namespace vospa

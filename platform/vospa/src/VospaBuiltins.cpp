// The built-in functions of the script language: mathematics, conversions, texts, array bounds
// and the two dialog functions, which have no screen here.
#include "VospaInterpreter.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace vospa {

namespace {

using Args = std::vector<Value>;

// What a built-in gets to work with. It only refers to the caller's values and lives for one call.
// The functions index args without checking, relying on CallBuiltin having compared the count with
// minArgs and maxArgs; optional arguments are tested through size().
struct Context {
  Interpreter& interp;
  const std::string& display;
  Args& args;

  const Value& operator[](std::size_t i) const { return args[i]; }
  std::size_t size() const { return args.size(); }
  [[noreturn]] void BadArgument() const { throw ScriptError(Format(text::kArgument, display)); }
};

// Passes numeric results back to the script and turns infinity and NaN into the overflow error, so
// Exp(1000) fails instead of letting an infinite value spread through later calculations.
Value Number(double d)
{
  if (!std::isfinite(d)) throw ScriptError(text::kOverflow);
  return Value::FromNumber(d);
}

Value Text(std::string s) { return Value::FromString(std::move(s)); }

// Reads a count or a number of decimals. The negative case must end here, because callers cast the
// result to std::size_t, where -1 would become a huge count.
long long NonNegative(const Context& c, std::size_t i)
{
  const long long n = c[i].ToInteger();
  if (n < 0) c.BadArgument();
  return n;
}

// Writes v with a fixed number of decimals and a decimal point, independent of the locale. The
// longest double has 309 digits before the point; with sign, point and the 15 decimals
// FormatNumber allows, that stays below the 400 bytes of buf.
std::string FixedText(double v, int decimals)
{
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) throw ScriptError(text::kOverflow);
  std::string s(buf, r.ptr);
  // A small negative value can round to zero and keep its sign: -0.001 with 2 decimals gives
  // "-0.00", which becomes "0.00". A text with any other digit, such as "-0.01", keeps the sign.
  if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

// The first occurrence of what at or after from, npos when none: in time linear in the text
// and the searched-for text whatever they hold (the Two-Way search of memmem).
std::size_t Find(const std::string& s, const std::string& what, std::size_t from)
{
  // Without this test the unsigned s.size() - from below would wrap round.
  if (from > s.size()) return std::string::npos;
  if (what.empty()) return from;
  const void* at = ::memmem(s.data() + from, s.size() - from, what.data(), what.size());
  return at ? static_cast<std::size_t>(static_cast<const char*>(at) - s.data()) : std::string::npos;
}

// Removes spaces only; tabs and line breaks stay.
std::string Trimmed(const std::string& s, bool left, bool right)
{
  std::size_t b = 0, e = s.size();
  if (left)
    while (b < e && s[b] == ' ') ++b;
  if (right)
    while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

// Checks the arguments of UBound and LBound. Scripts count dimensions from 1, with 1 as the
// default, while dimension is the index into a.upper: for upper bounds 3 and 5, dimension 2 gives
// index 1 and so 5. An array without any bounds fails with the index error, as even dimension 1 is
// beyond its size.
const ArrayData& ArrayArgument(const Context& c, std::size_t& dimension)
{
  if (!c[0].IsArray()) throw ScriptError(text::kTypeMismatch);
  const ArrayData& a = c[0].array();
  const long long d = c.size() > 1 ? c[1].ToInteger() : 1;
  if (d < 1 || static_cast<std::size_t>(d) > a.upper.size()) throw ScriptError(text::kIndex);
  dimension = static_cast<std::size_t>(d - 1);
  return a;
}

// One entry of the table: the accepted number of arguments and the function. A plain function
// pointer is enough because the lambdas capture nothing and get everything through Context.
struct Builtin {
  int minArgs, maxArgs;
  Value (*fn)(const Context&);
  bool readsElements = true;   // false: reads only whether the first argument is an array, and its bounds
};

// Keys are lower case and looked up exactly, so a new entry needs a lower-case name and callers
// must pass one.
const std::unordered_map<std::string, Builtin>& Table()
{
  static const std::unordered_map<std::string, Builtin> table = {
    {"abs", {1, 1, [](const Context& c) { return Number(std::fabs(c[0].ToNumber())); }}},
    {"atn", {1, 1, [](const Context& c) { return Number(std::atan(c[0].ToNumber())); }}},
    {"cos", {1, 1, [](const Context& c) { return Number(std::cos(c[0].ToNumber())); }}},
    {"sin", {1, 1, [](const Context& c) { return Number(std::sin(c[0].ToNumber())); }}},
    {"tan", {1, 1, [](const Context& c) { return Number(std::tan(c[0].ToNumber())); }}},
    {"exp", {1, 1, [](const Context& c) { return Number(std::exp(c[0].ToNumber())); }}},
    {"log", {1, 1, [](const Context& c) {
       const double x = c[0].ToNumber();
       // Tested before the calculation, so that zero and negative values are reported as a bad
       // argument; the logarithm of 0 is minus infinity and would appear as an overflow in Number.
       if (x <= 0) c.BadArgument();
       return Number(std::log(x));
     }}},
    {"sqr", {1, 1, [](const Context& c) {
       const double x = c[0].ToNumber();
       if (x < 0) c.BadArgument();
       return Number(std::sqrt(x));
     }}},
    {"int", {1, 1, [](const Context& c) { return Number(std::floor(c[0].ToNumber())); }}},
    {"fix", {1, 1, [](const Context& c) { return Number(std::trunc(c[0].ToNumber())); }}},
    {"sgn", {1, 1, [](const Context& c) {
       const double x = c[0].ToNumber();
       return Number(x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0));
     }}},
    {"round", {1, 2, [](const Context& c) {
       const double x = c[0].ToNumber();
       const long long n = c.size() > 1 ? NonNegative(c, 1) : 0;
       if (n > 15) c.BadArgument();
       // Round(1.237, 2) scales by 100 to 123.7, rounds to 124 and divides back to 1.24.
       const double scale = std::pow(10.0, static_cast<double>(n));
       const double scaled = x * scale;
       // A large x can overflow when scaled, such as 1e300 with 15 decimals. A number of that size
       // has no digits after the point, so x itself is the answer.
       return Number(std::isfinite(scaled) ? RoundHalfEven(scaled) / scale : x);
     }}},
    {"cdbl", {1, 1, [](const Context& c) { return Number(c[0].ToNumber()); }}},
    {"cint", {1, 1, [](const Context& c) {
       const long long n = c[0].ToInteger();
       // The range of a 16-bit integer is tested after the conversion to an integer. The value is
       // still held as a double; CInt only limits it.
       if (n < -32768 || n > 32767) throw ScriptError(text::kOverflow);
       return Number(static_cast<double>(n));
     }}},
    {"clng", {1, 1, [](const Context& c) {
       const long long n = c[0].ToInteger();
       if (n < -2147483648LL || n > 2147483647LL) throw ScriptError(text::kOverflow);
       return Number(static_cast<double>(n));
     }}},
    {"cstr", {1, 1, [](const Context& c) { return Text(c[0].ToText()); }}},
    {"cbool", {1, 1, [](const Context& c) { return Value::FromBool(c[0].ToBool()); }}},
    {"isnumeric", {1, 1, [](const Context& c) { return Value::FromBool(c[0].IsNumeric()); }}},
    {"isempty", {1, 1, [](const Context& c) { return Value::FromBool(c[0].type() == Value::Empty); }}},
    {"len", {1, 1, [](const Context& c) { return Number(static_cast<double>(CharCount(c[0].ToText()))); }}},
    {"left", {2, 2, [](const Context& c) {
       const std::string s = c[0].ToText();
       // Lengths and positions in scripts count characters, while std::string counts bytes.
       // ByteOffset translates between them, so a cut does not split a UTF-8 sequence.
       return Text(s.substr(0, ByteOffset(s, static_cast<std::size_t>(NonNegative(c, 1)))));
     }}},
    {"right", {2, 2, [](const Context& c) {
       const std::string s = c[0].ToText();
       const std::size_t n = static_cast<std::size_t>(NonNegative(c, 1)), count = CharCount(s);
       // The comparison comes before the subtraction because both values are unsigned; asking for
       // more characters than there are gives the whole text.
       return Text(s.substr(ByteOffset(s, count > n ? count - n : 0)));
     }}},
    {"mid", {2, 3, [](const Context& c) {
       const std::string s = c[0].ToText();
       const long long start = c[1].ToInteger();
       if (start < 1) c.BadArgument();
       // Scripts count from 1. Mid("abcdef", 2, 3) cuts from the offset of character 1 to that of
       // character 4, which gives "bcd".
       const std::size_t b = ByteOffset(s, static_cast<std::size_t>(start - 1));
       if (c.size() < 3) return Text(s.substr(b));
       const std::size_t n = static_cast<std::size_t>(NonNegative(c, 2));
       const std::size_t e = ByteOffset(s, static_cast<std::size_t>(start - 1) + n);
       return Text(s.substr(b, e - b));
     }}},
    {"instr", {2, 3, [](const Context& c) {
       // The optional start comes first, not last, so the positions of the two texts shift by one
       // when three arguments are given.
       const bool withStart = c.size() == 3;
       const long long start = withStart ? c[0].ToInteger() : 1;
       if (start < 1) c.BadArgument();
       const std::string s = c[withStart ? 1 : 0].ToText(), find = c[withStart ? 2 : 1].ToText();
       // A start directly behind the last character is still allowed, where only an empty search
       // text is found; anything beyond gives 0.
       if (static_cast<std::size_t>(start) > CharCount(s) + 1) return Number(0);
       const std::size_t from = ByteOffset(s, static_cast<std::size_t>(start - 1));
       const std::size_t at = Find(s, find, from);
       // The byte position found is turned back into a character position: InStr(3, "abcabc", "b")
       // searches from byte 2, finds byte 4 and counts the four characters before it, giving 5.
       return Number(at == std::string::npos ? 0.0 : static_cast<double>(CharCount(s.substr(0, at)) + 1));
     }}},
    {"ucase", {1, 1, [](const Context& c) { return Text(ToUpper(c[0].ToText())); }}},
    {"lcase", {1, 1, [](const Context& c) { return Text(ToLower(c[0].ToText())); }}},
    {"trim", {1, 1, [](const Context& c) { return Text(Trimmed(c[0].ToText(), true, true)); }}},
    {"ltrim", {1, 1, [](const Context& c) { return Text(Trimmed(c[0].ToText(), true, false)); }}},
    {"rtrim", {1, 1, [](const Context& c) { return Text(Trimmed(c[0].ToText(), false, true)); }}},
    {"replace", {3, 3, [](const Context& c) {
       std::string s = c[0].ToText();
       const std::string find = c[1].ToText(), by = c[2].ToText();
       // An empty search text is found at every position without moving from forward, so the loop
       // below would not end.
       if (find.empty()) return Text(s);
       std::string out;
       std::size_t from = 0;
       long matches = 0;
       // The search goes on in the source text behind each match, so inserted text is not searched
       // again and matches do not overlap: replacing "aa" by "b" in "aaa" gives "ba".
       for (std::size_t at; (at = Find(s, find, from)) != std::string::npos; from = at + find.size()) {
         out.append(s, from, at - from);
         out += by;
         // Tested while the result grows, as a short search text and a long replacement can
         // multiply the size long before CallBuiltin charges for the result.
         if (out.size() > kMaxTextBytes) throw ScriptError(text::kMemory);
         // each replacement costs a step beyond the bytes, charged as they come
         if (++matches == 4096) {
           c.interp.Charge(matches);
           matches = 0;
         }
       }
       // Charges the remainder below 4096 that the loop has not yet passed on.
       c.interp.Charge(matches);
       out.append(s, from, std::string::npos);
       return Text(std::move(out));
     }}},
    {"space", {1, 1, [](const Context& c) {
       const long long n = NonNegative(c, 0);
       // Tested before the allocation, so a huge count fails as a script error without the memory
       // being requested.
       if (static_cast<unsigned long long>(n) > kMaxTextBytes) throw ScriptError(text::kMemory);
       return Text(std::string(static_cast<std::size_t>(n), ' '));
     }}},
    {"formatnumber", {1, 2, [](const Context& c) {
       const long long n = c.size() > 1 ? NonNegative(c, 1) : 2;
       if (n > 15) c.BadArgument();
       return Text(FixedText(c[0].ToNumber(), static_cast<int>(n)));
     }}},
    {"ubound", {1, 2, [](const Context& c) {
       std::size_t d = 0;
       const ArrayData& a = ArrayArgument(c, d);
       return Number(static_cast<double>(a.upper[d]));
     }, false}},
    {"lbound", {1, 2, [](const Context& c) {
       std::size_t d = 0;
       // Called only for its checks: every lower bound is 0, but a value that is not an array or a
       // dimension that does not exist must still fail.
       ArrayArgument(c, d);
       return Number(0);
     }, false}},
    {"isarray", {1, 1, [](const Context& c) { return Value::FromBool(c[0].IsArray()); }, false}},
    {"msgbox", {1, 3, [](const Context& c) {
       c.interp.Log(c[0].ToText());
       // Nobody can press a button, so the script gets 1, the value Basic uses for OK.
       return Number(1);
     }}},
    {"inputbox", {1, 5, [](const Context&) { return Text(std::string()); }}},
  };
  return table;
}

}  // namespace

bool IsBuiltin(const std::string& lowerName)
{
  return Table().count(lowerName) > 0;
}

// Runs one built-in. The name must have passed IsBuiltin, since at() throws std::out_of_range for
// an unknown one, which is not a script error.
Value CallBuiltin(Interpreter& interp, const std::string& lowerName, const std::string& display, Args& args)
{
  const Builtin& b = Table().at(lowerName);
  // a built-in costs by the size of what it reads and what it makes
  std::size_t read = 0;
  if (b.readsElements)
    for (const Value& a : args) read += HeldBytes(a);
  // Charged before the function runs, so the cost of reading large arguments counts before the
  // work on them is done. UBound, LBound and IsArray skip this, which keeps a loop that asks for
  // the bound of a large array from paying for all its elements each time.
  interp.ChargeBytes(read);
  if (static_cast<int>(args.size()) < b.minArgs || static_cast<int>(args.size()) > b.maxArgs)
    throw ScriptError(Format(text::kArgumentCount, display));
  Value result = b.fn(Context{interp, display, args});
  // The size of the result is known only now; functions that can grow it far beyond their
  // arguments limit it themselves.
  interp.ChargeBytes(HeldBytes(result));
  return result;
}

// Tells from the table whether a call needs the contents of its arguments. An unknown name answers
// true, the cautious assumption.
bool BuiltinReadsElements(const std::string& lowerName)
{
  const auto it = Table().find(lowerName);
  return it == Table().end() || it->second.readsElements;
}

// Names of Basic functions that would create objects or run text as code. This only recognises
// them, in lower case; raising the error is left to the caller.
bool IsRefused(const std::string& lowerName)
{
  static const std::unordered_set<std::string> refused = {"createobject", "getobject", "execute",
                                                          "executeglobal", "eval"};
  return refused.count(lowerName) > 0;
}

}  // namespace vospa

/*
 * Implements a dynamically typed value with its conversions, the array storage behind it, and the
 * number and UTF-8 helpers they use. A type tag steers the conversions, which throw a ScriptError
 * where no result exists. An array belongs to its Value and is copied in depth. TextToNumber
 * converts texts here and also the literals of the lexer, so both follow the same rules. Array
 * elements lie in one flat vector, on whose order Offset and Resize must agree.
 */
#include "VospaValue.h"

#include <text_utf8.h>

#include <charconv>
#include <cmath>

namespace vospa {

// Fills the first %s only and inserts the argument as it is. A pattern without %s comes back
// unchanged.
std::string Format(const char* pattern, std::string_view argument)
{
  std::string out = pattern;
  const auto at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, argument);
  return out;
}

// ---- Value

Value Value::FromBool(bool b)
{
  Value v;
  v.m_type = Boolean;
  v.m_bool = b;
  return v;
}

Value Value::FromNumber(double d)
{
  Value v;
  v.m_type = Number;
  v.m_number = d;
  return v;
}

Value Value::FromString(std::string s)
{
  // Counted in bytes, not characters; exactly kMaxTextBytes still passes.
  if (s.size() > kMaxTextBytes) throw ScriptError(text::kMemory);
  Value v;
  v.m_type = String;
  v.m_string = std::move(s);
  return v;
}

Value Value::FromArray(std::unique_ptr<ArrayData> a)
{
  Value v;
  v.m_type = Array;
  v.m_array = std::move(a);
  return v;
}

Value::Value(const Value& other)
  : m_type(other.m_type), m_bool(other.m_bool), m_number(other.m_number), m_string(other.m_string),
    m_array(other.m_array ? std::make_unique<ArrayData>(*other.m_array) : nullptr)
{
}

Value& Value::operator=(const Value& other)
{
  // The copy is made before the old content is given up. This matters when other is an element of
  // this Value's own array, and it keeps the target intact if copying throws.
  if (this != &other) {
    Value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Value::~Value() = default;

double Value::ToNumber() const
{
  switch (m_type) {
    case Empty: return 0.0;
    case Boolean: return m_bool ? -1.0 : 0.0;
    case Number: return m_number;
    case String: {
      double d = 0;
      if (TextToNumber(m_string, d)) return d;
      break;
    }
    case Array: break;
  }
  throw ScriptError(text::kTypeMismatch);
}

bool Value::ToBool() const
{
  switch (m_type) {
    case Empty: return false;
    case Boolean: return m_bool;
    case Number: return m_number != 0.0;
    case String: {
      double d = 0;
      // Numbers are tried first, so "0" is false and "2" is true; after that only true and false
      // are accepted, in any letter case.
      if (TextToNumber(m_string, d)) return d != 0.0;
      const std::string lower = ToLower(m_string);
      if (lower == "true") return true;
      if (lower == "false") return false;
      break;
    }
    case Array: break;
  }
  throw ScriptError(text::kTypeMismatch);
}

std::string Value::ToText() const
{
  switch (m_type) {
    case Empty: return std::string();
    case Boolean: return m_bool ? "True" : "False";
    case Number: return NumberToText(m_number);
    case String: return m_string;
    case Array: break;
  }
  throw ScriptError(text::kTypeMismatch);
}

long long Value::ToInteger() const
{
  const double d = RoundHalfEven(ToNumber());
  // Written as a negation so that NaN is refused too. The limit lies below 2^53, so whole numbers
  // inside it are exact in a double.
  if (!(d > -9.0e15 && d < 9.0e15)) throw ScriptError(text::kOverflow);
  return static_cast<long long>(d);
}

// True exactly where ToNumber would return instead of throwing, so the two switches have to change
// together.
bool Value::IsNumeric() const
{
  double d = 0;
  switch (m_type) {
    case Empty: case Boolean: case Number: return true;
    case String: return TextToNumber(m_string, d);
    case Array: return false;
  }
  return false;
}

// ---- ArrayData

std::size_t ArrayData::Offset(const std::vector<long long>& indices) const
{
  if (indices.size() != upper.size()) throw ScriptError(text::kIndex);
  std::size_t offset = 0;
  for (std::size_t k = 0; k < upper.size(); ++k) {
    if (indices[k] < 0 || indices[k] > upper[k]) throw ScriptError(text::kIndex);
    // The last index runs fastest, and bounds are inclusive, hence the + 1. With upper bounds 2
    // and 3 the indices 1 and 2 give 1 * 4 + 2 = 6.
    offset = offset * static_cast<std::size_t>(upper[k] + 1) + static_cast<std::size_t>(indices[k]);
  }
  return offset;
}

// Each ScriptError is thrown before the first element is moved, so a refused resize leaves the
// array as it was. A bound of -1 is legal and means no elements.
void ArrayData::Resize(const std::vector<long long>& newUpper, bool preserve)
{
  std::size_t count = 1;
  for (long long u : newUpper) {
    if (u < -1) throw ScriptError(text::kIndex);
    if (u + 1 > static_cast<long long>(kMaxArrayElements)) throw ScriptError(text::kMemory);
    count *= static_cast<std::size_t>(u + 1);
    if (count > kMaxArrayElements) throw ScriptError(text::kMemory);
  }
  if (newUpper.empty()) count = 0;
  std::vector<Value> fresh(count);
  if (preserve && !upper.empty()) {
    if (newUpper.size() != upper.size()) throw ScriptError(text::kIndex);
    // Every old element whose indices still exist keeps them.
    std::vector<long long> idx(upper.size(), 0);
    // idx counts along with flat, last index first, to match Offset. Growing the bounds 1, 1 to 1,
    // 2 moves element (1, 0) from place 2 to 1 * 3 + 0 = 3.
    for (std::size_t flat = 0; flat < items.size(); ++flat) {
      bool inside = true;
      std::size_t target = 0;
      for (std::size_t k = 0; k < idx.size(); ++k) {
        if (idx[k] > newUpper[k]) inside = false;
        target = target * static_cast<std::size_t>(newUpper[k] + 1) + static_cast<std::size_t>(idx[k]);
      }
      if (inside) fresh[target] = std::move(items[flat]);
      for (std::size_t k = idx.size(); k-- > 0;) {
        if (++idx[k] <= upper[k]) break;
        idx[k] = 0;
      }
    }
  }
  upper = newUpper;
  items = std::move(fresh);
}

// ---- Numbers

std::string NumberToText(double d)
{
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Inf" : "-Inf";
  // Also writes negative zero without its sign.
  if (d == 0.0) return "0";
  char buf[64];
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3. From 1e15 on the
  // exponent form appears, as 1E+15.
  const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
  std::string s(buf, r.ptr);
  const auto e = s.find('e');
  if (e != std::string::npos) s[e] = 'E';
  return s;
}

// Leaves d untouched when it returns false.
bool TextToNumber(std::string_view t, double& d)
{
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  if (t.size() > 2 && t[0] == '&' && (t[1] == 'h' || t[1] == 'H')) {
    unsigned long long v = 0;
    const auto r = std::from_chars(t.data() + 2, t.data() + t.size(), v, 16);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    d = static_cast<double>(v);
    return true;
  }
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  // from_chars alone would accept a second minus, inf and nan; asking for a digit or a dot first
  // keeps them out.
  if (t.empty() || !((t.front() >= '0' && t.front() <= '9') || t.front() == '.')) return false;
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  d = negative ? -v : v;
  return true;
}

double RoundHalfEven(double d)
{
  // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
  return std::nearbyint(d);
}

// ---- UTF-8 texts

namespace {
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

std::size_t CharCount(std::string_view s)
{
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (i == 0 || !IsContinuation(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

// Maps a character index from 0 to its byte position: in "aäb" index 2 gives 3. An n at or past
// the character count gives the size.
std::size_t ByteOffset(std::string_view s, std::size_t n)
{
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i == 0 || !IsContinuation(static_cast<unsigned char>(s[i]))) {
      if (count == n) return i;
      ++count;
    }
  }
  return s.size();
}

// ASCII letters and the letters of Latin-1 (U+00C0 to U+00FE, written C3 80 to C3 BE).
std::string ToUpper(std::string_view s)
{
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    if (b >= 'a' && b <= 'z') out[i] = static_cast<char>(b - 32);
    else if (b == 0xC3 && i + 1 < out.size()) {
      const auto c = static_cast<unsigned char>(out[i + 1]);
      // ä is C3 A4 and becomes C3 84. C3 B7 is the division sign and has no capital.
      if (c >= 0xA0 && c <= 0xBE && c != 0xB7) out[i + 1] = static_cast<char>(c - 0x20);
      ++i;
    }
  }
  return out;
}

std::string ToLower(std::string_view s)
{
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    if (b >= 'A' && b <= 'Z') out[i] = static_cast<char>(b + 32);
    else if (b == 0xC3 && i + 1 < out.size()) {
      const auto c = static_cast<unsigned char>(out[i + 1]);
      if (c >= 0x80 && c <= 0x9E && c != 0x97) out[i + 1] = static_cast<char>(c + 0x20);
      ++i;
    }
  }
  return out;
}

namespace {

bool IsValidUtf8(std::string_view s)
{
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = 1;
    if (b < 0x80) len = 1;
    else if (b >= 0xC2 && b <= 0xDF) len = 2;
    else if (b >= 0xE0 && b <= 0xEF) len = 3;
    else if (b >= 0xF0 && b <= 0xF4) len = 4;
    else return false;
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k)
      if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return false;
    i += len;
  }
  return true;
}

}  // namespace

std::string ToUtf8(std::string_view bytes)
{
  // One decision for the whole text: a single invalid byte makes all of it be read as
  // Windows-1252.
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    AppendUtf8CodePoint(out, Cp1252CodePoint(b));
  }
  return out;
}

std::size_t HeldBytes(const Value& v)
{
  if (!v.IsArray())
    return v.type() == Value::String ? v.string().size() : 0;
  // Arrays may hold arrays: walked with a list of its own, not by recursion.
  std::size_t bytes = 0;
  std::vector<const Value*> open{&v};
  while (!open.empty()) {
    const Value* x = open.back();
    open.pop_back();
    if (x->type() == Value::String) {
      bytes += x->string().size();
    } else if (x->IsArray()) {
      // Counts the slots of all elements here, so that nested texts and arrays add only their own
      // content when their turn comes.
      bytes += sizeof(ArrayData) + x->array().items.size() * sizeof(Value);
      for (const Value& item : x->array().items)
        if (item.type() == Value::String || item.IsArray()) open.push_back(&item);
    }
  }
  return bytes;
}

}  // namespace vospa

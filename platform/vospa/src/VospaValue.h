// VospaValue: a value of the script language (Empty, Boolean, Number, String, array) with the
// conversions between them, and the UTF-8 text helpers the built-in functions share.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vospa {

// A run-time error of a script; the interpreter adds the place.
class ScriptError : public std::runtime_error {
public:
  explicit ScriptError(const std::string& text) : std::runtime_error(text) {}
};

// The engine's error texts.
namespace text {
inline constexpr const char* kUndefined = "Funktion oder Variable '%s' nicht definiert";
inline constexpr const char* kDivisionByZero = "Division durch Null";
inline constexpr const char* kTypeMismatch = "Typen unverträglich";
inline constexpr const char* kArgumentCount = "Falsche Anzahl Argumente für '%s'";
inline constexpr const char* kIndex = "Index außerhalb des gültigen Bereichs";
inline constexpr const char* kSteps = "Ausführung abgebrochen: mehr als 10000000 Schritte";
inline constexpr const char* kBudget = "Ausführung abgebrochen: mehr als %s Schritte in einer Berechnung";
inline constexpr const char* kDepth = "Ausführung abgebrochen: Aufrufe zu tief verschachtelt";
inline constexpr const char* kNotSupported = "'%s' wird nicht unterstützt";
inline constexpr const char* kSyntax = "Syntaxfehler: %s";
inline constexpr const char* kUnreadable = "Datei '%s' kann nicht gelesen werden";
inline constexpr const char* kOverflow = "Überlauf";
inline constexpr const char* kArgument = "Ungültiges Argument für '%s'";
inline constexpr const char* kMemory = "Nicht genügend Speicher";
inline constexpr const char* kConstant = "Zuweisung an die Konstante '%s' nicht möglich";
inline constexpr const char* kAssignment = "Zuweisung an '%s' nicht möglich";
inline constexpr const char* kFixedArray = "Das Feld '%s' hat eine feste Größe";
}  // namespace text

// The text with its one "%s" replaced by the argument.
std::string Format(const char* pattern, std::string_view argument);

// Limits that keep one script from taking the process's memory: one text, one array, and all
// the texts and arrays that the variables of a session hold together.
inline constexpr std::size_t kMaxTextBytes = 16u << 20;
inline constexpr std::size_t kMaxArrayElements = 1u << 20;
inline constexpr std::size_t kMaxHeldBytes = 256u << 20;

struct ArrayData;

class Value {
public:
  enum Type { Empty, Boolean, Number, String, Array };

  Value() = default;
  static Value FromBool(bool b);
  static Value FromNumber(double d);
  static Value FromString(std::string s);
  static Value FromArray(std::unique_ptr<ArrayData> a);

  // Arrays are values: a copy is a copy of every element.
  Value(const Value& other);
  Value& operator=(const Value& other);
  Value(Value&&) noexcept = default;
  Value& operator=(Value&&) noexcept = default;
  ~Value();

  Type type() const { return m_type; }
  bool IsArray() const { return m_type == Array; }
  ArrayData& array() const { return *m_array; }

  // Conversions; each raises "Typen unverträglich" where the language has no conversion.
  double ToNumber() const;
  bool ToBool() const;
  std::string ToText() const;
  // A whole number for indices, integer operators and counts: rounded half to even.
  long long ToInteger() const;
  // True when the value is a number or reads as one.
  bool IsNumeric() const;

  bool boolean() const { return m_bool; }
  double number() const { return m_number; }
  const std::string& string() const { return m_string; }

private:
  Type m_type = Empty;
  bool m_bool = false;
  double m_number = 0.0;
  std::string m_string;
  std::unique_ptr<ArrayData> m_array;
};

// An array of one or more dimensions; every lower bound is 0.
struct ArrayData {
  std::vector<long long> upper;  // one upper bound per dimension; empty: not dimensioned yet
  std::vector<Value> items;      // row-major
  bool fixed = false;            // dimensioned by Dim, not resizable

  // The flat index of the given indices; raises the index error when one is outside.
  std::size_t Offset(const std::vector<long long>& indices) const;
  // Resizes to the given upper bounds; with preserve, elements keep their indices.
  void Resize(const std::vector<long long>& newUpper, bool preserve);
};

// The memory a value holds beyond its own size: its text, or its elements with theirs (bytes).
std::size_t HeldBytes(const Value& v);

// Numbers as text: up to 15 significant digits, a decimal point, "E" for exponents.
std::string NumberToText(double d);
// Reads a whole text as a number (blanks around it allowed; "&H" hexadecimal); false otherwise.
bool TextToNumber(std::string_view text, double& d);
// Rounds half to even, as the language's conversions do.
double RoundHalfEven(double d);

// UTF-8 texts counted in characters (a byte that is not UTF-8 counts as one character).
std::size_t CharCount(std::string_view s);
// The byte offset of character index n (0-based); the text's size when n is at or beyond its end.
std::size_t ByteOffset(std::string_view s, std::size_t n);
std::string ToUpper(std::string_view s);
std::string ToLower(std::string_view s);
// Windows-1252 bytes as UTF-8; a text that is valid UTF-8 already comes back as it is.
std::string ToUtf8(std::string_view bytes);

}  // namespace vospa

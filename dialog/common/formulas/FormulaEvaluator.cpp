/*
 * Computes a formula's value by recursive descent, working on the text directly without building a
 * tree. Evaluate reads the first token and enters ParseList; the calls then descend through logic,
 * comparison, sum, product and power to ParsePrimary, which climbs back up for parentheses, call
 * arguments and assignments. The parse methods share one current token, and each leaves the token
 * that follows its own part. Fail records a German message with a code and throws an English text,
 * whereas the built-in functions throw without recording. The angle unit and the random generator
 * are shared by all evaluators in the process.
 */
#include "FormulaEvaluator.h"

#include "CRegistry.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <locale.h>
#include <stdexcept>

namespace
{
// Classification of the C locale, whatever locale the process runs in.
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// ASCII letters only: bytes from 0x80 up are no letters, so an umlaut cannot be part of a name.
bool IsAlpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAlnum(unsigned char c) { return IsDigit(c) || IsAlpha(c); }
// The range from tab to carriage return is 9 to 13, so line breaks count as blanks too.
bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Created at the first call and kept for the rest of the process; ReadNumber needs it so that
// strtod_l takes '.' as the decimal point even where the process locale uses a comma.
locale_t CLocale()
{
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

// One map per argument count, so that the stored pointer type fixes how many arguments ParseCall
// reads.
struct FunctionTables
{
  std::map<std::string, FormulaFunction1, std::less<>> one;
  std::map<std::string, FormulaFunction2, std::less<>> two;
  std::map<std::string, FormulaFunction3, std::less<>> three;
  FunctionTables()
  {
    RegisterFormulaFunctions(one);
    RegisterFormulaFunctions2(two);
    RegisterFormulaFunctions3(three);
  }
};

const FunctionTables& Tables()
{
  // A function-local static is built at the first call, so a caller running before g_LoadTimeSetup
  // is constructed still finds filled tables.
  static const FunctionTables tables;
  return tables;
}

// The random seed and the function tables are set up when the library is loaded.
struct LoadTimeSetup
{
  LoadTimeSetup()
  {
    SeedRandom();
    Tables();
  }
} g_LoadTimeSetup;

// A negative value means that the unit has not been read yet; GetAngleUnit fills it and
// ResetAngleUnit restores -1.
int g_nAngleUnit = -1;

// The factors are pi/180 and pi/200, followed by their inverses: 90 degrees and 100 gon both
// become about 1.5708 radians.
constexpr double DegToRad = 0.017453292519943295;
constexpr double GonToRad = 0.015707963267948967;
constexpr double RadToDeg = 57.29577951308232;
constexpr double RadToGon = 63.66197723675813;

// Converts an argument from the set unit to the radians that the standard library expects. Units
// other than 1 and 2 leave it unchanged.
double AngleIn(double x)
{
  switch (GetAngleUnit())
  {
  case 1: return x * DegToRad;
  case 2: return x * GonToRad;
  default: return x;
  }
}

// Counterpart of AngleIn for results: acos(0) is about 1.5708 radians and comes out as 90 with
// unit 1 and as 100 with unit 2.
double AngleOut(double x)
{
  switch (GetAngleUnit())
  {
  case 1: return x * RadToDeg;
  case 2: return x * RadToGon;
  default: return x;
  }
}

double FnAbs(double x) { return std::fabs(x); }
double FnAcos(double x)
{
  // Outside -1 to 1 std::acos would return NaN, which would pass silently through the rest of the
  // formula; the exception stops the evaluation instead.
  if (std::fabs(x) > 1.0)
    throw std::runtime_error("Fehler in acos");
  return AngleOut(std::acos(x));
}
double FnAsin(double x)
{
  if (std::fabs(x) > 1.0)
    throw std::runtime_error("Fehler in asin");
  return AngleOut(std::asin(x));
}
double FnAtan(double x) { return AngleOut(std::atan(x)); }
// Taking pi/2 minus the arc tangent keeps the result between 0 and pi, also for negative x:
// acot(-1) is 3/4 pi, or 135 in degrees.
double FnAcot(double x) { return AngleOut(1.5707963267948966 - std::atan(x)); }
// The four inverse hyperbolic functions use their logarithm formulas and have no range check:
// arcosh(0.5) takes the root of -0.75 and yields NaN rather than an exception.
double FnArcosh(double x) { return std::log(x + std::sqrt(x * x - 1.0)); }
double FnArsinh(double x) { return std::log(x + std::sqrt(x * x + 1.0)); }
double FnArtanh(double x) { return 0.5 * std::log((x + 1.0) / (1.0 - x)); }
double FnArcoth(double x) { return 0.5 * std::log((x + 1.0) / (x - 1.0)); }
double FnCeil(double x) { return std::ceil(x); }
double FnCos(double x) { return std::cos(AngleIn(x)); }
double FnCosh(double x) { return std::cosh(x); }
double FnCot(double x) { return 1.0 / std::tan(AngleIn(x)); }
double FnCoth(double x) { return 1.0 / std::tanh(x); }
double FnExp(double x) { return std::exp(x); }
double FnFloor(double x) { return std::floor(x); }
double FnLog(double x)
{
  // Zero is let through and gives minus infinity; negative arguments are refused.
  if (x < 0.0)
    throw std::runtime_error("Fehler in log");
  return std::log(x);
}
double FnLog10(double x)
{
  if (x < 0.0)
    throw std::runtime_error("Fehler in log10");
  return std::log10(x);
}
double FnSin(double x) { return std::sin(AngleIn(x)); }
double FnSinh(double x) { return std::sinh(x); }
double FnTan(double x) { return std::tan(AngleIn(x)); }
double FnTanh(double x) { return std::tanh(x); }
double FnSqrt(double x)
{
  if (x < 0.0)
    throw std::runtime_error("Fehler in sqrt");
  return std::sqrt(x);
}
double FnInt(double x) { return TruncateToInt32(x); }
// The argument is truncated first, so rand(6.9) draws from 0 to 5, and an argument below 1 gives
// 0.
double FnRand(double x) { return RandomBelow(TruncateToInt32(x)); }
double FnPercent(double x) { return RandomPercent(TruncateToInt32(x)) ? 1.0 : 0.0; }
// rad and grad convert between degrees and radians by fixed factors and do not look at the angle
// unit.
double FnRad(double x) { return x * 3.141592653589793 / 180.0; }
double FnGrad(double x) { return x * 180.0 / 3.141592653589793; }

// A comparison with NaN is false, so FnMin and FnMax return their first argument when either one
// is NaN.
double FnMin(double a, double b) { return a > b ? b : a; }
double FnMax(double a, double b) { return b > a ? b : a; }
double FnMod(double a, double b)
{
  if (b == 0.0)
    throw std::runtime_error("Divide by zero in mod");
  // fmod keeps the sign of the first argument, so mod(-7;3) is -1 and not 2.
  return std::fmod(a, b);
}
double FnPow(double a, double b) { return std::pow(a, b); }
// At most 1000 throws: the count comes from any number field, and each throw is a step.
double FnRoll(double a, double b)
{
  // The limit is tested on the truncated count, so 1000.9 still passes as 1000.
  const int nCount = TruncateToInt32(a);
  if (nCount > 1000)
    throw std::runtime_error("Fehler in roll: mehr als 1000 Würfe");
  return static_cast<double>(RollDice(nCount, TruncateToInt32(b)));
}

// Both branches have already been computed when this runs: if(0;1/0;2) fails with a division by
// zero although the result would be 2.
double FnIf(double a, double b, double c) { return a == 0.0 ? c : b; }
// Day number of day a, month b, year c; months January and February count to the year before.
double FnNdate(double a, double b, double c)
{
  // Starting the year in March puts the leap day at its end, so the month term needs no leap year
  // case.
  double y, m;
  if (b > 2.0)
  {
    y = c;
    m = b + 1.0;
  }
  else
  {
    y = c - 1.0;
    m = b + 13.0;
  }
  // The truncated 365.25 * y adds a day every fourth year, and subtracting the truncated negative
  // product adds the days of the months. For 31.12.1999, y is 1999 and m is 13: 730134 + 397 + 31
  // - 621049 = 109513, one less than the 109514 of 1.1.2000.
  return static_cast<double>(TruncateToInt32(365.25 * y)) - static_cast<double>(TruncateToInt32(-30.6 * m)) + a -
         621049.0;
}

// The std::string has to come first: adding a char to a bare literal would move a pointer instead
// of joining text.
std::string Quoted(char c) { return std::string("'") + c + "'"; }
} // namespace

// Names are matched exactly, case included, and must fit the name token: a letter, then letters,
// digits or underscores. A name belongs in one of the three tables only, because ParseCall
// searches them by rising argument count and takes the first hit.
void RegisterFormulaFunctions(std::map<std::string, FormulaFunction1, std::less<>>& table)
{
  table["abs"] = FnAbs;
  table["acos"] = FnAcos;
  table["asin"] = FnAsin;
  table["atan"] = FnAtan;
  table["acot"] = FnAcot;
  table["arcosh"] = FnArcosh;
  table["arsinh"] = FnArsinh;
  table["artanh"] = FnArtanh;
  table["arcoth"] = FnArcoth;
  table["ceil"] = FnCeil;
  table["cos"] = FnCos;
  table["cosh"] = FnCosh;
  table["cot"] = FnCot;
  table["coth"] = FnCoth;
  table["exp"] = FnExp;
  table["floor"] = FnFloor;
  table["log"] = FnLog;
  table["log10"] = FnLog10;
  table["sin"] = FnSin;
  table["sinh"] = FnSinh;
  table["tan"] = FnTan;
  table["tanh"] = FnTanh;
  table["sqrt"] = FnSqrt;
  table["int"] = FnInt;
  table["rand"] = FnRand;
  table["percent"] = FnPercent;
  table["rad"] = FnRad;
  table["grad"] = FnGrad;
}

void RegisterFormulaFunctions2(std::map<std::string, FormulaFunction2, std::less<>>& table)
{
  table["min"] = FnMin;
  table["max"] = FnMax;
  table["mod"] = FnMod;
  table["pow"] = FnPow;
  table["roll"] = FnRoll;
}

void RegisterFormulaFunctions3(std::map<std::string, FormulaFunction3, std::less<>>& table)
{
  table["if"] = FnIf;
  table["ndate"] = FnNdate;
}

int TruncateToInt32(double x)
{
  // The bounds are exclusive and one past the int range because truncation happens afterwards:
  // -2147483648.5 still fits as INT_MIN. Writing the test as a negation sends NaN to INT_MIN as
  // well; casting such values directly would be undefined behaviour.
  if (!(x > -2147483649.0 && x < 2147483648.0))
    return INT_MIN;
  return static_cast<int>(x);
}

int RandomBelow(int n)
{
  // Zero would be a modulo by zero, so zero and negative limits give 0 without drawing. Otherwise
  // the result lies between 0 and n - 1.
  if (n <= 0)
    return 0;
  return std::rand() % n;
}

bool RandomPercent(int n)
{
  // The two ends are decided without a draw, so they do not advance the random sequence.
  if (n <= 0)
    return false;
  if (n >= 100)
    return true;
  return RandomBelow(100) > 100 - n;
}

// Each throw adds 1 to sides, so the sum lies between count and count * sides. A count of zero or
// less gives 0, and with sides of zero or less each throw counts 1.
long long RollDice(int count, int sides)
{
  long long sum = 0;   // 64 bits: count × sides passes INT_MAX long before the count limit
  for (int i = 0; i < count; ++i)
    sum += static_cast<long long>(RandomBelow(sides)) + 1;
  return sum;
}

void SeedRandom()
{
  // The seed has a resolution of one second and resets the generator for the whole process, so two
  // seedings within the same second repeat the same sequence.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
}

// A registry that cannot be opened gives 0, and that result is kept like a stored one. Values
// other than 0, 1 and 2 are returned as read; AngleIn and AngleOut treat them as radians.
int GetAngleUnit()
{
  if (g_nAngleUnit >= 0)
    return g_nAngleUnit;
  int nUnit = 0;
  CRegistry reg;
  if (reg.Connect(HKEY_CURRENT_USER) && reg.Open("Software\\Ostrel\\Brevanix", 0xF003F))
  {
    CString strValue("0");
    reg.GetStringValue("angleUnit", strValue);
    // atoi gives 0 for text that does not start with a number, which means radians.
    nUnit = std::atoi(strValue);
  }
  reg.Close();
  g_nAngleUnit = nUnit;
  return g_nAngleUnit;
}

void ResetAngleUnit()
{
  g_nAngleUnit = -1;
}

// ---------------------------------------------------------------------------------------------

FormulaEvaluator::FormulaEvaluator(std::string text) : m_strText(std::move(text))
{
  // The token pointers point into m_strText, so the text must not change during an evaluation;
  // Evaluate sets them anew each time.
  m_pPos = m_strText.data();
}

void FormulaEvaluator::SetSymbolLookup(SymbolLookup lookup, const void* context)
{
  m_pLookup = lookup;
  m_pLookupContext = context;
}

// Messages and codes start afresh, but m_Assigned is kept: a variable assigned by an earlier text
// is still known here and still hides the other symbols.
double FormulaEvaluator::EvaluateText(std::string text)
{
  m_strText = std::move(text);
  m_Messages.clear();
  m_Codes.clear();
  return Evaluate();
}

double FormulaEvaluator::Evaluate()
{
  m_pPos = m_strText.data();
  m_pTokenStart = m_pTokenEnd = m_pPos;
  // NextToken treats a second read at the end as an error. Without this reset an empty text
  // evaluated after a finished one would fail with code 2 instead of 128.
  m_nTokenKind = TOKEN_NONE;
  m_nDepth = 0;
  // The first token is the start of an operand, so a leading sign before a digit belongs to the
  // number.
  NextToken(false);
  double dValue = ParseList();
  // ParseList stops at the first token it cannot use. For "2 3" that is the 3, and without this
  // test the formula would quietly give 2.
  if (m_nTokenKind != TOKEN_END)
  {
    // The cast makes both iterators const char*; data() on a non-const string gives char*, and the
    // constructor needs two of the same type.
    std::string strRest(m_pTokenStart, static_cast<const char*>(m_strText.data() + m_strText.size()));
    Fail(256, "Unerwartete Zeichen: " + strRest, "Unexpected text at end of expression: " + strRest);
  }
  return dValue;
}

// Both vectors grow together, so the code at an index belongs to the message at the same index.
// Called without a throw for undefined variables, which do not stop the evaluation.
void FormulaEvaluator::Record(int nCode, const std::string& strMessage)
{
  m_Messages.push_back(strMessage);
  m_Codes.push_back(nCode);
}

void FormulaEvaluator::Fail(int nCode, const std::string& strMessage, const std::string& strError)
{
  Record(nCode, strMessage);
  throw std::runtime_error(strError);
}

std::string FormulaEvaluator::TokenText() const
{
  if (m_nTokenKind == TOKEN_END)
    return "<end of expression>";
  return std::string(m_pTokenStart, m_pTokenEnd);
}

// Reads the next token into m_nTokenKind and the token pointers. The caller says what may follow:
// after an operand a sign is an operator (true), before one it may start a number (false). With
// the wrong flag "3-2" would read as 3 followed by -2 and fail as leftover text.
void FormulaEvaluator::NextToken(bool bSignIsOperator)
{
  const char* pEnd = m_strText.data() + m_strText.size();
  const char* p = m_pPos;
  while (p < pEnd && IsSpace(static_cast<unsigned char>(*p)))
    ++p;
  // Set before the end test and the refusals, so that error texts begin at the token and not at
  // the blanks before it.
  m_pTokenStart = p;
  if (p == pEnd)
  {
    if (m_nTokenKind == TOKEN_END)
      Fail(2, "Unerwartetes Ende der Formel", "Unexpected end of expression.");
    m_nTokenKind = TOKEN_END;
    m_pTokenEnd = m_pPos = p;
    return;
  }
  unsigned char c = static_cast<unsigned char>(*p);
  // The byte after the current one, or 0 at the end of the text, which matches none of the tests
  // below.
  unsigned char n = p + 1 < pEnd ? static_cast<unsigned char>(p[1]) : 0;

  if (!bSignIsOperator && (c == '+' || c == '-') && IsDigit(n))
  {
    ReadNumber(p);
    return;
  }

  // Pairs are tried before single characters; otherwise "<=" would split into '<' and '='. A lone
  // '&' or '|' has no token and ends in the refusal at the bottom.
  int nTwo = TOKEN_NONE;
  if (n == '=')
  {
    switch (c)
    {
    case '!': nTwo = TOKEN_NE; break;
    case '*': nTwo = TOKEN_MUL_ASSIGN; break;
    case '+': nTwo = TOKEN_ADD_ASSIGN; break;
    case '-': nTwo = TOKEN_SUB_ASSIGN; break;
    case '/': nTwo = TOKEN_DIV_ASSIGN; break;
    case '<': nTwo = TOKEN_LE; break;
    case '=': nTwo = TOKEN_EQ; break;
    case '>': nTwo = TOKEN_GE; break;
    default: break;
    }
  }
  else if (c == '&' && n == '&')
    nTwo = TOKEN_AND;
  else if (c == '|' && n == '|')
    nTwo = TOKEN_OR;
  if (nTwo != TOKEN_NONE)
  {
    m_nTokenKind = nTwo;
    m_pTokenEnd = m_pPos = p + 2;
    return;
  }

  switch (c)
  {
  case '!': case '(': case ')': case '*': case '+': case '-':
  case '/': case ';': case '<': case '=': case '>': case '^':
    // The character code serves as the token kind. The named kinds 1 to 3 and 63 to 72 do not
    // collide with these characters, and a new kind or operator must keep it that way.
    m_nTokenKind = c;
    m_pTokenEnd = m_pPos = p + 1;
    return;
  default:
    break;
  }

  if (IsAlpha(c))
  {
    const char* q = p + 1;
    while (q < pEnd && (IsAlnum(static_cast<unsigned char>(*q)) || *q == '_'))
      ++q;
    m_nTokenKind = TOKEN_NAME;
    m_pTokenEnd = m_pPos = q;
    return;
  }
  if (IsDigit(c))
  {
    ReadNumber(p);
    return;
  }

  if (c >= 32)
  {
    // A refused byte that leads a UTF-8 sequence is shown with its whole character.
    size_t nLen = 1;
    if (c >= 0xC0)
    {
      // The lead byte tells the length of the sequence. If a continuation byte is missing, nLen
      // stays 1 and only the lead byte is shown.
      size_t nWant = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
      size_t k = 1;
      while (k < nWant && p + k < pEnd && (static_cast<unsigned char>(p[k]) & 0xC0) == 0x80)
        ++k;
      if (k == nWant)
        nLen = nWant;
    }
    std::string strChar(p, nLen);
    Fail(8, "Unerlaubtes Zeichen ('" + strChar + "')", "Unexpected character: " + strChar);
  }
  // Control characters are reported by their decimal code, since they would be invisible in the
  // message.
  std::string strCode = std::to_string(static_cast<int>(c));
  Fail(8, "Unerlaubtes Zeichen (ASCII " + strCode + ")", "Unexpected character (decimal " + strCode + ")");
}

// Scans loosely first and checks afterwards: "1.2.3" is taken as one token and refused as a whole,
// instead of being split into 1.2 and a confusing rest.
void FormulaEvaluator::ReadNumber(const char* p)
{
  const char* pEnd = m_strText.data() + m_strText.size();
  const char* q = p;
  if (*q == '+' || *q == '-')
    ++q;
  while (q < pEnd && (IsDigit(static_cast<unsigned char>(*q)) || *q == '.'))
    ++q;
  if (q < pEnd && (*q == 'e' || *q == 'E'))
  {
    // An e right after the digits belongs to the number, so "2e" is a malformed number and not 2
    // followed by the constant e.
    ++q;
    if (q < pEnd && (*q == '+' || *q == '-'))
      ++q;
    while (q < pEnd && IsDigit(static_cast<unsigned char>(*q)))
      ++q;
  }
  m_pTokenStart = p;
  m_pTokenEnd = m_pPos = q;
  m_nTokenKind = TOKEN_NUMBER;

  // The whole token must read as one double; an overflow to infinity is refused like a
  // malformed number. from_chars reads the common forms exactly and fast; whatever it does not
  // take whole goes through strtod in the C locale.
  const char* pDigits = *p == '+' ? p + 1 : p;
  double dValue = 0.0;
  auto res = std::from_chars(pDigits, q, dValue);
  if (res.ec == std::errc() && res.ptr == q && pDigits != q)
  {
    m_dNumber = dValue;
    return;
  }
  std::string strToken(p, q);
  char* pStop = nullptr;
  dValue = strtod_l(strToken.c_str(), &pStop, CLocale());
  // A number too large, such as 1e999, comes back as infinity and is refused here; one too small,
  // such as 1e-999, comes back as zero or a tiny value and is accepted.
  if (pStop != strToken.c_str() + strToken.size() || std::isinf(dValue))
    Fail(4, "Fehlerhaftes Zahlenformat: '" + strToken + "'", "Bad numeric literal: " + strToken);
  m_dNumber = dValue;
}

// Checks the current token without moving on. The caller reads the next one itself, because the
// sign rule differs: an operand follows ';', an operator may follow ')'.
void FormulaEvaluator::Expect(char c)
{
  if (m_nTokenKind != static_cast<unsigned char>(c))
    Fail(512, Quoted(c) + " erwartet.", Quoted(c) + " expected.");
}

// Evaluates the parts from left to right and keeps the last value; earlier parts count through
// their assignments, as in "a=2;a*3", which gives 6.
double FormulaEvaluator::ParseList()
{
  double dValue = ParseLogical();
  while (m_nTokenKind == ';')
  {
    NextToken(false);
    dValue = ParseLogical();
  }
  return dValue;
}

// && and || share one precedence and group from the left, so 1||0&&0 is (1||0)&&0 = 0. The right
// side is evaluated in all cases: 0&&1/0 fails with a division by zero.
double FormulaEvaluator::ParseLogical()
{
  double dValue = ParseComparison();
  while (m_nTokenKind == TOKEN_AND || m_nTokenKind == TOKEN_OR)
  {
    int nOp = m_nTokenKind;
    NextToken(false);
    double dRight = ParseComparison();
    if (nOp == TOKEN_AND)
      dValue = (dValue != 0.0 && dRight != 0.0) ? 1.0 : 0.0;
    else
      dValue = (dValue != 0.0 || dRight != 0.0) ? 1.0 : 0.0;
  }
  return dValue;
}

// Comparisons group from the left and yield 1 or 0, which the next one compares: 5>3>2 becomes 1>2
// and gives 0.
double FormulaEvaluator::ParseComparison()
{
  double dValue = ParseSum();
  for (;;)
  {
    int nOp = m_nTokenKind;
    if (nOp != '<' && nOp != '>' && nOp != TOKEN_LE && nOp != TOKEN_GE && nOp != TOKEN_EQ && nOp != TOKEN_NE)
      return dValue;
    NextToken(false);
    double dRight = ParseSum();
    bool b = false;
    switch (nOp)
    {
    case '<': b = dValue < dRight; break;
    case '>': b = dValue > dRight; break;
    case TOKEN_LE: b = dValue <= dRight; break;
    case TOKEN_GE: b = dValue >= dRight; break;
    case TOKEN_EQ: b = dValue == dRight; break;
    default: b = dValue != dRight; break;
    }
    dValue = b ? 1.0 : 0.0;
  }
}

double FormulaEvaluator::ParseSum()
{
  double dValue = ParseProduct();
  while (m_nTokenKind == '+' || m_nTokenKind == '-')
  {
    int nOp = m_nTokenKind;
    // The flag false lets the right operand carry its own sign, so 2--3 is 2 - (-3) = 5.
    NextToken(false);
    double dRight = ParseProduct();
    dValue = nOp == '+' ? dValue + dRight : dValue - dRight;
  }
  return dValue;
}

double FormulaEvaluator::ParseProduct()
{
  double dValue = ParsePower();
  while (m_nTokenKind == '*' || m_nTokenKind == '/')
  {
    int nOp = m_nTokenKind;
    NextToken(false);
    double dRight = ParsePower();
    if (nOp == '*')
      dValue *= dRight;
    else
    {
      if (dRight == 0.0)
        Fail(64, "Division durch Null.", "Divide by zero");
      dValue /= dRight;
    }
  }
  return dValue;
}

// Groups from the left: 2^3^2 is 8^2 = 64, not 2^9.
double FormulaEvaluator::ParsePower()
{
  double dValue = ParsePrimary();
  while (m_nTokenKind == '^')
  {
    NextToken(false);
    double dRight = ParsePrimary();
    dValue = std::pow(dValue, dRight);
  }
  return dValue;
}

double FormulaEvaluator::ParsePrimary()
{
  // Counts the active ParsePrimary calls. The destructor lowers the count on return and on
  // exceptions alike, so siblings do not add up, only nesting does.
  struct DepthGuard
  {
    int& n;
    explicit DepthGuard(int& depth) : n(depth) { ++n; }
    ~DepthGuard() { --n; }
  } guard(m_nDepth);
  // The innermost operand counts as a level too: 99 parentheses around a number reach 100 and
  // pass, one more fails. This exception records no message.
  if (m_nDepth > MaxNesting)
    throw std::runtime_error("Formel zu tief verschachtelt");

  switch (m_nTokenKind)
  {
  case TOKEN_NUMBER:
  {
    double dValue = m_dNumber;
    NextToken(true);
    return dValue;
  }
  case '-':
    NextToken(false);
    // The operand is a whole power, so -a^2 is -(a^2). A sign directly before a digit never gets
    // here from an operand start: the raw text -2^2 reads the number -2 and gives 4, while "- 2^2"
    // gives -4.
    return -ParsePower();
  case '!':
    NextToken(false);
    // Binds tighter than the power, unlike the minus: !3^0 is (!3)^0 = 0^0 = 1.
    return ParsePrimary() == 0.0 ? 1.0 : 0.0;
  case '(':
  {
    NextToken(false);
    double dValue = ParseList();
    Expect(')');
    // A sign after a closing parenthesis is an operator, as after a number.
    NextToken(true);
    return dValue;
  }
  case TOKEN_NAME:
  {
    // The name is copied before NextToken moves the token pointers on.
    std::string strName(m_pTokenStart, m_pTokenEnd);
    NextToken(true);
    if (m_nTokenKind == '(')
      return ParseCall(strName);
    return ParseVariable(strName);
  }
  default:
  {
    std::string strToken = TokenText();
    Fail(128, "Unerwartetes Symbol: " + strToken, "Unexpected token: " + strToken);
  }
  }
}

// Entered with the opening parenthesis as the current token. Arguments are read with ParseLogical,
// which stops at ';', so the semicolon separates arguments here; a list as an argument needs its
// own parentheses. The function runs after the token behind ')' has been read, so a bad character
// there is reported before an error of the function.
double FormulaEvaluator::ParseCall(const std::string& strName)
{
  const FunctionTables& tables = Tables();
  auto it1 = tables.one.find(strName);
  if (it1 != tables.one.end())
  {
    NextToken(false);
    double a = ParseLogical();
    Expect(')');
    NextToken(true);
    return it1->second(a);
  }
  auto it2 = tables.two.find(strName);
  if (it2 != tables.two.end())
  {
    NextToken(false);
    double a = ParseLogical();
    Expect(';');
    NextToken(false);
    double b = ParseLogical();
    Expect(')');
    NextToken(true);
    return it2->second(a, b);
  }
  auto it3 = tables.three.find(strName);
  if (it3 != tables.three.end())
  {
    NextToken(false);
    double a = ParseLogical();
    Expect(';');
    NextToken(false);
    double b = ParseLogical();
    Expect(';');
    NextToken(false);
    double c = ParseLogical();
    Expect(')');
    NextToken(true);
    return it3->second(a, b, c);
  }
  Fail(16, "'" + strName + "' nicht implementiert.", "Function '" + strName + "' not implemented.");
}

// Searches in order of precedence: values assigned during evaluation, the outside lookup, the
// caller's symbols, then the constants. dValue is meaningful only when the result is true.
bool FormulaEvaluator::LookupSymbol(const std::string& strName, double& dValue) const
{
  if (!m_Assigned.empty())
  {
    auto it = m_Assigned.find(strName);
    if (it != m_Assigned.end())
    {
      dValue = it->second;
      return true;
    }
  }
  if (m_pLookup && m_pLookup(m_pLookupContext, strName, dValue))
    return true;
  if (!m_Symbols.empty())
  {
    auto it = m_Symbols.find(strName);
    if (it != m_Symbols.end())
    {
      dValue = it->second;
      return true;
    }
  }
  // The preset constants, which every other definition hides.
  if (strName == "pi")
  {
    dValue = 3.141592653589793;
    return true;
  }
  if (strName == "e")
  {
    dValue = 2.718281828459045;
    return true;
  }
  return false;
}

// Handles a name not followed by '(', with the token after the name already current. The value is
// fetched before the right side is evaluated, so in "x=2;x+=(x=5)" the sum is 2 + 5 = 7.
double FormulaEvaluator::ParseVariable(const std::string& strName)
{
  double dValue = 0.0;
  if (!LookupSymbol(strName, dValue))
  {
    Record(32, "'" + strName + "' nicht definiert");
    dValue = 0.0;
    // Storing the zero makes the name known, so a later use in this evaluator is not reported
    // again. A plain assignment to a new name also passes here and records code 32.
    m_Assigned[strName] = 0.0;
  }
  int nOp = m_nTokenKind;
  if (nOp != '=' && nOp != TOKEN_ADD_ASSIGN && nOp != TOKEN_SUB_ASSIGN && nOp != TOKEN_MUL_ASSIGN &&
      nOp != TOKEN_DIV_ASSIGN)
    return dValue;
  NextToken(false);
  // The right side takes everything up to logic level, even inside a product: 2*a=3+1 assigns 4 to
  // a and gives 8. It also makes chains such as a=b=3 work.
  double dRight = ParseLogical();
  switch (nOp)
  {
  case '=': dValue = dRight; break;
  case TOKEN_ADD_ASSIGN: dValue += dRight; break;
  case TOKEN_SUB_ASSIGN: dValue -= dRight; break;
  case TOKEN_MUL_ASSIGN: dValue *= dRight; break;
  default:
    if (dRight == 0.0)
      Fail(64, "Division durch Null.", "Divide by zero");
    dValue /= dRight;
    break;
  }
  // The result goes to m_Assigned alone; m_Symbols keeps its value and is merely hidden.
  m_Assigned[strName] = dValue;
  return dValue;
}

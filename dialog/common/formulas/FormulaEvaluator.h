// FormulaEvaluator: computes the value of one formula text (numbers, variables, assignments,
// comparisons, logic, built-in functions and ";" lists) for the formula variable table.
#pragma once

#include <map>
#include <string>
#include <vector>

class FormulaEvaluator
{
public:
  // Token kinds; single-character operators use their character code.
  enum
  {
    TOKEN_NONE = 0,
    TOKEN_NAME = 1,
    TOKEN_NUMBER = 2,
    TOKEN_END = 3,
    TOKEN_LE = 63,
    TOKEN_GE = 64,
    TOKEN_EQ = 65,
    TOKEN_NE = 66,
    TOKEN_AND = 67,
    TOKEN_OR = 68,
    TOKEN_ADD_ASSIGN = 69,
    TOKEN_SUB_ASSIGN = 70,
    TOKEN_MUL_ASSIGN = 71,
    TOKEN_DIV_ASSIGN = 72
  };

  // Deepest nesting of groups, signs, negations and calls that is evaluated; deeper texts fail
  // with a message instead of exhausting the stack.
  static constexpr int MaxNesting = 100;

  // Looks a variable up outside the evaluator (the variable tables): true and its value when
  // it is defined there. Consulted before the preset and caller-set symbols.
  using SymbolLookup = bool (*)(const void* context, const std::string& name, double& value);

  // construction
  explicit FormulaEvaluator(std::string text);

  // calculation: the value of the whole text; throws std::runtime_error on failure, after
  // recording a German message with its code for most failures.
  double Evaluate();
  // Replaces the text and evaluates it with the current symbols.
  double EvaluateText(std::string text);

  void SetSymbolLookup(SymbolLookup lookup, const void* context);

  // Variables set by the caller before evaluating. The constants "pi" (3.141592653589793) and
  // "e" (2.718281828459045) are preset behind them: any definition of those names hides them.
  std::map<std::string, double, std::less<>> m_Symbols;
  // German messages recorded so far and one code per message (2, 4, 8, ... 512).
  std::vector<std::string> m_Messages;
  std::vector<int> m_Codes;

private:
  void NextToken(bool bSignIsOperator);
  void ReadNumber(const char* p);
  std::string TokenText() const;
  [[noreturn]] void Fail(int nCode, const std::string& strMessage, const std::string& strError);
  void Record(int nCode, const std::string& strMessage);
  void Expect(char c);

  double ParseList();
  double ParseLogical();
  double ParseComparison();
  double ParseSum();
  double ParseProduct();
  double ParsePower();
  double ParsePrimary();
  double ParseCall(const std::string& strName);
  double ParseVariable(const std::string& strName);

  bool LookupSymbol(const std::string& strName, double& dValue) const;

  std::string m_strText;
  const char* m_pPos = nullptr;
  const char* m_pTokenStart = nullptr;
  const char* m_pTokenEnd = nullptr;
  int m_nTokenKind = TOKEN_NONE;
  double m_dNumber = 0.0;
  int m_nDepth = 0;
  // Values assigned (or created as undefined) during evaluation; they hide every other symbol.
  std::map<std::string, double, std::less<>> m_Assigned;
  SymbolLookup m_pLookup = nullptr;
  const void* m_pLookupContext = nullptr;
};

// Function tables of the built-in functions, filled once when the library is loaded.
using FormulaFunction1 = double (*)(double);
using FormulaFunction2 = double (*)(double, double);
using FormulaFunction3 = double (*)(double, double, double);
void RegisterFormulaFunctions(std::map<std::string, FormulaFunction1, std::less<>>& table);
void RegisterFormulaFunctions2(std::map<std::string, FormulaFunction2, std::less<>>& table);
void RegisterFormulaFunctions3(std::map<std::string, FormulaFunction3, std::less<>>& table);

// The angle unit of the trigonometric functions: 0 radians, 1 degrees, 2 gon. Read from the
// registry value "angleUnit" at the first call and kept for the library's life.
int GetAngleUnit();
// Forgets the kept angle unit, so that the next call reads the registry again.
void ResetAngleUnit();

// Random helpers of rand, percent and roll (the standard library's generator).
int RandomBelow(int n);
bool RandomPercent(int n);
long long RollDice(int count, int sides);
void SeedRandom();

// x truncated toward zero to a 32-bit integer; NaN and values out of range give INT_MIN, as
// the processor's conversion does.
int TruncateToInt32(double x);

#include "vospa.h"

#include "german_locale.h"
#include "ostrel_test_support.h"

#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Session {
public:
  Session() : handle(VOSPA_StartSession()) {}
  ~Session() { VOSPA_EndSession(handle); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  std::string Error(int* line = nullptr, int* column = nullptr) const
  {
    int l = 0, c = 0;
    const char* e = VOSPA_GetLastError(handle, &l, &c);
    if (line) *line = l;
    if (column) *column = c;
    return e ? e : "<null>";
  }
  std::string StrResult() const
  {
    const char* s = VOSPA_GetStrResult(handle);
    return s ? s : "<null>";
  }
  int handle;
};

// One script, one call: the number, the text result and the error the call leaves.
struct ScriptCase {
  const char* name;
  const char* script;
  const char* call;
  double number;
  const char* text;   // VOSPA_GetStrResult
  const char* error;  // VOSPA_GetLastError after the call
  int line;           // of the error
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name << ": " << c.call; }

const char* const kFak =
  "Function fak(n)\r\n"
  "  If n <= 1 Then\r\n"
  "    fak = 1\r\n"
  "  Else\r\n"
  "    fak = n * fak(n - 1)\r\n"
  "  End If\r\n"
  "End Function\r\n";

const char* const kStepDown =
  "Function s()\n"
  "  Dim i, t\n"
  "  For i = 10 To 1 Step -2\n"
  "    t = t + i\n"
  "  Next\n"
  "  s = t\n"
  "End Function\n";

const char* const kSelect =
  "Function k(x)\n"
  "  Select Case x\n"
  "    Case 1, 2\n"
  "      k = 10\n"
  "    Case 3: k = 30\n"
  "    Case Else\n"
  "      k = -1\n"
  "  End Select\n"
  "End Function\n";

const char* const kCheck =
  "Function Pruefe(a, b)\n"
  "  If a <= b Then Pruefe = \"erfüllt\" Else Pruefe = \"nicht erfüllt\"\n"
  "End Function\n"
  "Function Zahl()\n"
  "  Zahl = 2.5\n"
  "End Function\n";

const char* const kLoops =
  "Function Summe(n)\n"
  "  Dim i: i = 0\n"
  "  Do While i < n\n"
  "    i = i + 1\n"
  "    If i = 3 Then Exit Do\n"
  "  Loop\n"
  "  While i < 10: i = i + 2: Wend\n"
  "  Do\n"
  "    i = i + 1\n"
  "  Loop Until i >= 12\n"
  "  Summe = i\n"
  "End Function\n";

const char* const kArrays =
  "Dim feld(3)\n"
  "Function Fuelle()\n"
  "  Dim i\n"
  "  For i = 0 To UBound(feld): feld(i) = i * i: Next\n"
  "  Fuelle = feld(3) + feld(2)\n"
  "End Function\n"
  "Function Wachse()\n"
  "  Dim a()\n"
  "  ReDim a(1)\n"
  "  a(1) = 7\n"
  "  ReDim Preserve a(4)\n"
  "  Wachse = a(1) * 10 + UBound(a)\n"
  "End Function\n"
  "Function Zuweit()\n"
  "  Zuweit = feld(4)\n"
  "End Function\n"
  "Function Fest()\n"
  "  ReDim feld(5)\n"
  "End Function\n";

const char* const kByRef =
  "Sub Doppelt(x)\n"
  "  x = x * 2\n"
  "End Sub\n"
  "Sub Kopie(ByVal x)\n"
  "  x = x * 2\n"
  "End Sub\n"
  "Function Test()\n"
  "  Dim a, b: a = 3: b = 3\n"
  "  Doppelt a\n"
  "  Call Kopie(b)\n"
  "  Test = a * 100 + b\n"
  "End Function\n";

const char* const kModule =
  "Dim k: k = 5\n"
  "Const Faktor = 1.5\n"
  "Function g2(x)\n"
  "  g2 = k * x * Faktor\n"
  "End Function\n";

const char* const kErrors =
  "Function Teile(a, b)\n"
  "  Teile = a / b\n"
  "End Function\n"
  "Function Ewig(n)\n"
  "  Ewig = Ewig(n + 1)\n"
  "End Function\n"
  "Function Objekt()\n"
  "  Set o = CreateObject(\"Scripting.FileSystemObject\")\n"
  "End Function\n"
  "Function Mitglied(x)\n"
  "  Mitglied = x.Wert\n"
  "End Function\n"
  "Function Ausfuehren()\n"
  "  Ausfuehren = Eval(\"1 + 1\")\n"
  "End Function\n"
  "Function Unvertraeglich()\n"
  "  Unvertraeglich = \"abc\" * 2\n"
  "End Function\n"
  "Function Konstant()\n"
  "  Const c = 1\n"
  "  c = 2\n"
  "End Function\n";

// Expected numbers are worked by hand: 10! = 3628800; 10 + 8 + 6 + 4 + 2 = 30; 3^2 + 2^2 = 13;
// 7·10 + 4 = 74; a doubled by reference 6·100 + b kept 3 = 603; 5 · 2 · 1.5 = 15.
const ScriptCase kCases[] = {
  {"double", "Function f(x): f = x * 2: End Function", "f( 3)", 6, "", "", 0},
  {"recursion", kFak, "fak(10)", 3628800, "", "", 0},
  {"stepDown", kStepDown, "s", 30, "", "", 0},
  {"selectList", kSelect, "k( 2)", 10, "", "", 0},
  {"selectOneLine", kSelect, "k( 3)", 30, "", "", 0},
  {"selectElse", kSelect, "k( 7)", -1, "", "", 0},
  {"textResult", kCheck, "Pruefe( 1, 2)", 0, "erfüllt", "", 0},
  {"oneLineElse", kCheck, "Pruefe( 3, 2)", 0, "nicht erfüllt", "", 0},
  {"numberResultNoText", kCheck, "Zahl()", 2.5, "", "", 0},
  {"numericText", nullptr, "\"12.5\"", 12.5, "12.5", "", 0},
  {"loops", kLoops, "Summe( 5)", 12, "", "", 0},
  {"arrays", kArrays, "Fuelle()", 13, "", "", 0},
  {"redimPreserve", kArrays, "Wachse()", 74, "", "", 0},
  {"indexOutside", kArrays, "Zuweit()", 0, "", "Index außerhalb des gültigen Bereichs", 15},
  {"fixedArray", kArrays, "Fest()", 0, "", "Das Feld 'feld' hat eine feste Größe", 18},
  {"byRef", kByRef, "Test()", 603, "", "", 0},
  {"moduleLevel", kModule, "g2( 2)", 15, "", "", 0},
  {"mid", nullptr, "Mid(\"Träger\", 2, 3)", 0, "räg", "", 0},
  {"lenCharacters", nullptr, "Len(\"Träger\")", 6, "", "", 0},
  {"instr", nullptr, "InStr(\"Träger\", \"g\")", 4, "", "", 0},
  {"ucase", nullptr, "UCase(\"träger\") & Left(\"Stütze\", 3) & Right(\"abc\", 5)", 0, "TRÄGERStüabc", "", 0},
  {"trimReplace", nullptr, "Replace(Trim(\"  a-b-c \"), \"-\", \"+\")", 0, "a+b+c", "", 0},
  {"formatNumber", nullptr, "FormatNumber(3.14159, 2) & \"|\" & FormatNumber(-0.001, 2)", 0, "3.14|0.00", "", 0},
  {"roundHalfEven", nullptr, "Round(2.5) * 10 + Round(3.5)", 24, "", "", 0},
  {"intFix", nullptr, "Int(-2.5) * 10 + Fix(-2.5)", -32, "", "", 0},
  {"cint", nullptr, "CInt(\"12\") + CLng(2.5) + CDbl(\"0.5\")", 14.5, "", "", 0},
  {"power", nullptr, "-2 ^ 2", -4, "", "", 0},
  {"powerLeft", nullptr, "2 ^ 3 ^ 2", 64, "", "", 0},
  {"powerNegative", nullptr, "2 ^ -2", 0.25, "", "", 0},
  {"intDivMod", nullptr, "(7 \\ 2) * 10 + (-7 Mod 3)", 29, "", "", 0},
  {"precedence", nullptr, "1 + 2 * 3 - 8 / 4", 5, "", "", 0},
  {"concatNumber", nullptr, "\"a\" & 1.5 & True", 0, "a1.5True", "", 0},
  {"trueIsMinusOne", nullptr, "True", -1, "", "", 0},
  {"logic", nullptr, "(5 > 3 And 2 > 1) + (Not 0) * 10 + (3 Xor 1)", -9, "", "", 0},
  {"notBelowCompare", nullptr, "Not 1 = 2", -1, "", "", 0},
  {"emptyCompare", nullptr, "IsEmpty(Empty) And IsNumeric(\"1.5\") And Not IsNumeric(\"1,5\")", -1, "", "", 0},
  {"msgBox", nullptr, "MsgBox(\"Hallo\")", 1, "", "", 0},
  {"inputBox", nullptr, "InputBox(\"Wert?\")", 0, "", "", 0},
  {"divisionByZero", nullptr, "1/0", 0, "", "Division durch Null", 0},
  {"divisionByZeroInCode", kErrors, "Teile( 1, 0)", 0, "", "Division durch Null", 2},
  {"undefined", nullptr, "g( 1)", 0, "", "Funktion oder Variable 'g' nicht definiert", 0},
  {"undefinedBare", nullptr, "x", 0, "", "Funktion oder Variable 'x' nicht definiert", 0},
  {"argumentCount", "Function f(x): f = x: End Function", "f( 1, 2)", 0, "", "Falsche Anzahl Argumente für 'f'", 0},
  {"builtinArgumentCount", nullptr, "Len()", 0, "", "Falsche Anzahl Argumente für 'Len'", 0},
  {"depth", kErrors, "Ewig( 1)", 0, "", "Ausführung abgebrochen: Aufrufe zu tief verschachtelt", 5},
  {"createObject", nullptr, "CreateObject(\"x\")", 0, "", "'CreateObject' wird nicht unterstützt", 0},
  {"createObjectInCode", kErrors, "Objekt()", 0, "", "'Set' wird nicht unterstützt", 8},
  {"member", kErrors, "Mitglied( 1)", 0, "", "'x.Wert' wird nicht unterstützt", 11},
  {"eval", kErrors, "Ausfuehren()", 0, "", "'Eval' wird nicht unterstützt", 14},
  {"executeGlobal", nullptr, "ExecuteGlobal(\"x = 1\")", 0, "", "'ExecuteGlobal' wird nicht unterstützt", 0},
  {"typeMismatch", kErrors, "Unvertraeglich()", 0, "", "Typen unverträglich", 17},
  {"constant", kErrors, "Konstant()", 0, "", "Zuweisung an die Konstante 'c' nicht möglich", 21},
  {"callSyntax", nullptr, "f( 1", 0, "", "Syntaxfehler: ')' erwartet", 0},
};

class ScriptTable : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptTable, CallGivesNumberTextAndError)
{
  const ScriptCase& c = GetParam();
  Session s;
  ASSERT_GT(s.handle, 0);
  if (c.script) {
    ASSERT_EQ(VOSPA_AddMacro(s.handle, c.script), 1) << s.Error();
    ASSERT_EQ(s.Error(), "");
  }
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, c.call), c.number);
  EXPECT_EQ(s.StrResult(), c.text);
  int line = -1;
  EXPECT_EQ(s.Error(&line), c.error);
  EXPECT_EQ(line, c.line);
}

INSTANTIATE_TEST_SUITE_P(Vospa, ScriptTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Code that does not load: the error, its place, and nothing of that code in the session.
struct LoadCase {
  const char* name;
  const char* script;
  const char* error;
  int line, column;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

const LoadCase kLoadCases[] = {
  {"missingEndFunction", "Function f(x)\r\n  f = x\r\nEnd Sub\r\n", "Syntaxfehler: 'End Function' erwartet", 3, 5},
  {"endOfText", "Function f(x)\n  If x Then\n", "Syntaxfehler: 'End If' erwartet", 3, 1},
  {"openString", "Dim a\na = \"abc\n", "Syntaxfehler: Zeichenkette nicht abgeschlossen", 2, 5},
  {"twoStatements", "Dim a\na = 1 b = 2\n", "Syntaxfehler: Ende der Anweisung erwartet", 2, 7},
  {"exitOutside", "Exit For\n", "Syntaxfehler: 'Exit For' steht außerhalb von 'For'", 1, 6},
  {"forEach", "For Each x In y\nNext\n", "Syntaxfehler: 'For Each' wird nicht unterstützt", 1, 5},
  {"class", "Class K\nEnd Class\n", "Syntaxfehler: 'Class' wird nicht unterstützt", 1, 1},
  {"runtimeAtLoad", "Dim a\na = 1 / 0\n", "Division durch Null", 2, 1},
  {"stepsAtLoad", "Do: Loop\n", "Ausführung abgebrochen: mehr als 10000000 Schritte", 1, 1},
};

class LoadTable : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadTable, ErrorWithItsPlace)
{
  const LoadCase& c = GetParam();
  Session s;
  EXPECT_EQ(VOSPA_AddMacro(s.handle, c.script), 0);
  int line = 0, column = 0;
  EXPECT_EQ(s.Error(&line, &column), c.error);
  EXPECT_EQ(line, c.line);
  EXPECT_EQ(column, c.column);
}

INSTANTIATE_TEST_SUITE_P(Vospa, LoadTable, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Vospa, SyntaxErrorLoadsNothingOfThatCode)
{
  Session s;
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Function a(): a = 1: End Function"), 1);
  EXPECT_EQ(VOSPA_AddMacro(s.handle, "Function b(): b = 2: End Function\nx = (\n"), 0);
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "a()"), 1);
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "b()"), 0);
  EXPECT_EQ(s.Error(), "Funktion oder Variable 'b' nicht definiert");
}

TEST(Vospa, EachCallClearsTheLastError)
{
  Session s;
  VOSPA_Execute(s.handle, "1/0");
  ASSERT_NE(s.Error(), "");
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "1 + 1"), 2);
  EXPECT_EQ(s.Error(), "");
  VOSPA_Execute(s.handle, "1/0");
  EXPECT_EQ(VOSPA_AddMacro(s.handle, ""), 1);
  EXPECT_EQ(s.Error(), "");
}

TEST(Vospa, EndlessLoopStopsAtTheStepBudget)
{
  Session s;
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Function Ewig()\n  Do: Loop\nEnd Function\n"), 1);
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Ewig()"), 0);
  int line = 0;
  EXPECT_EQ(s.Error(&line), "Ausführung abgebrochen: mehr als 10000000 Schritte");
  EXPECT_EQ(line, 2);
  // The budget is per call: the session still answers.
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "2 * 3"), 6);
}

TEST(Vospa, ClearSessionRemovesEveryFunctionAndVariable)
{
  Session s;
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Dim k: k = 5\nFunction f(): f = k: End Function"), 1);
  ASSERT_DOUBLE_EQ(VOSPA_Execute(s.handle, "f()"), 5);
  EXPECT_EQ(VOSPA_ClearSession(s.handle), 1);
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "f()"), 0);
  EXPECT_EQ(s.Error(), "Funktion oder Variable 'f' nicht definiert");
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "k"), 0);
  EXPECT_EQ(s.Error(), "Funktion oder Variable 'k' nicht definiert");
}

TEST(Vospa, LaterCodeReplacesAFunctionAndSeesEarlierGlobals)
{
  Session s;
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Dim basis: basis = 10\nFunction f(x): f = x: End Function"), 1);
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Function F(x): f = x + basis: End Function"), 1);
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "F( 1)"), 11);
}

TEST(Vospa, OptionExplicitRefusesUndeclaredNames)
{
  Session s;
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Function Frei(): y = 4: Frei = y + z: End Function"), 1);
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Frei()"), 4);  // z reads as Empty
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Option Explicit\nFunction Streng(): y = 4: Streng = y: End Function"), 1);
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Streng()"), 0);
  EXPECT_EQ(s.Error(), "Funktion oder Variable 'y' nicht definiert");
}

TEST(Vospa, MacroFiles)
{
  TempFolder dir;
  Session s;
  // A user without a macro file is not asked to correct one.
  EXPECT_EQ(VOSPA_LoadMacroFile(s.handle, (dir / "fehlt.bas").c_str()), 1);
  EXPECT_EQ(s.Error(), "");
  // UTF-8 with a byte-order mark, and Windows-1252 ("ä" is the byte 0xE4).
  dir.Write("utf8.bas", "\xEF\xBB\xBF" "Function U(): U = \"Trä\": End Function\r\n");
  dir.Write("ansi.bas", "Function A(): A = \"Tr\xE4\": End Function\r\n");
  EXPECT_EQ(VOSPA_LoadMacroFile(s.handle, (dir / "utf8.bas").c_str()), 1);
  EXPECT_EQ(VOSPA_LoadMacroFile(s.handle, (dir / "ansi.bas").c_str()), 1);
  VOSPA_Execute(s.handle, "U()");
  EXPECT_EQ(s.StrResult(), "Trä");
  VOSPA_Execute(s.handle, "A()");
  EXPECT_EQ(s.StrResult(), "Trä");
  // A folder in place of the file cannot be read.
  std::filesystem::create_directory(dir / "ordner.bas");
  EXPECT_EQ(VOSPA_LoadMacroFile(s.handle, (dir / "ordner.bas").c_str()), 0);
  EXPECT_EQ(s.Error(), "Datei '" + (dir / "ordner.bas") + "' kann nicht gelesen werden");
}

TEST(Vospa, NumbersKeepTheDecimalPointInAGermanLocale)
{
  ScopedGermanLocale german;
  if (!german.IsSet()) GTEST_SKIP() << "no German locale available (package locales)";
  Session s;
  VOSPA_Execute(s.handle, "CStr(0.1) & \"|\" & (1.5 + 1) & \"|\" & FormatNumber(1234.5, 1)");
  EXPECT_EQ(s.StrResult(), "0.1|2.5|1234.5");
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "CDbl(\"2.25\")"), 2.25);
}

TEST(Vospa, DeepNestingIsASyntaxErrorNotACrash)
{
  Session s;
  // Each parenthesis takes two of the hundred nesting levels: the 51st is refused.
  const std::string code = "x = " + std::string(60, '(') + "1" + std::string(60, ')');
  EXPECT_EQ(VOSPA_AddMacro(s.handle, code.c_str()), 0);
  int line = 0, column = 0;
  EXPECT_EQ(s.Error(&line, &column), "Syntaxfehler: zu tief verschachtelt");
  EXPECT_EQ(line, 1);
  EXPECT_EQ(column, 4 + 51);
  // A long sum is no nesting at all.
  std::string sum = "1";
  for (int i = 0; i < 5000; ++i) sum += " + 1";
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, sum.c_str()), 5001);
}

struct EditorCall {
  std::string code, error;
  int line = 0, column = 0;
};

const char* StandIn(void* user, const char* code, const char* error, int line, int column)
{
  auto* call = static_cast<EditorCall*>(user);
  *call = EditorCall{code, error, line, column};
  return "Function f(): f = 1: End Function";
}

TEST(Vospa, EditMacroAsksTheStandInOrLogs)
{
  Session s;
  EditorCall seen;
  VOSPA_SetEditor(&StandIn, &seen);
  const std::string corrected = VOSPA_EditMacro(s.handle, "Function f(", "Syntaxfehler: Name erwartet", 1, 12);
  VOSPA_SetEditor(nullptr, nullptr);
  EXPECT_EQ(corrected, "Function f(): f = 1: End Function");
  EXPECT_EQ(seen.code, "Function f(");
  EXPECT_EQ(seen.error, "Syntaxfehler: Name erwartet");
  EXPECT_EQ(seen.line, 1);
  EXPECT_EQ(seen.column, 12);

  ClearMessageLog();
  EXPECT_STREQ(VOSPA_EditMacro(s.handle, "x = 1", "Fehler", 2, 3), "x = 1");
  const auto lines = GetMessageLogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "[Vospa] Vospa: Makro bearbeiten (Zeile 2, Spalte 3): Fehler");
}

TEST(Vospa, UnknownSessionAnswersFailure)
{
  const int gone = VOSPA_StartSession();
  ASSERT_GT(gone, 0);
  ASSERT_EQ(VOSPA_EndSession(gone), 1);
  int line = 7, column = 7;
  EXPECT_EQ(VOSPA_EndSession(gone), 0);
  EXPECT_EQ(VOSPA_ClearSession(gone), 0);
  EXPECT_EQ(VOSPA_AddMacro(gone, "x = 1"), 0);
  EXPECT_EQ(VOSPA_LoadMacroFile(gone, "/nowhere.bas"), 0);
  EXPECT_EQ(VOSPA_GetLastError(gone, &line, &column), nullptr);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(VOSPA_EditMacro(gone, "x", "", 0, 0), nullptr);
  EXPECT_DOUBLE_EQ(VOSPA_Execute(gone, "1 + 1"), 0.0);
  EXPECT_EQ(VOSPA_GetStrResult(gone), nullptr);
  // Sessions are kept apart.
  Session a, b;
  ASSERT_NE(a.handle, b.handle);
  VOSPA_AddMacro(a.handle, "Function f(): f = 1: End Function");
  EXPECT_DOUBLE_EQ(VOSPA_Execute(b.handle, "f()"), 0.0);
}

TEST(Vospa, HugeTextsAndArraysAreRefused)
{
  Session s;
  VOSPA_Execute(s.handle, "Space(100000000)");
  EXPECT_EQ(s.Error(), "Nicht genügend Speicher");
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Function Gross(): ReDim a(100000000): End Function\n"
                                     "Function Lang(): Dim t: t = \"x\": Do: t = t & t: Loop: End Function"), 1);
  VOSPA_Execute(s.handle, "Gross()");
  EXPECT_EQ(s.Error(), "Nicht genügend Speicher");
  VOSPA_Execute(s.handle, "Lang()");
  EXPECT_EQ(s.Error(), "Nicht genügend Speicher");
}

// Texts and arrays that are each within their limits but together would take the machine's
// memory: the session's variables hold at most 256 MB, the bomb ends with "Nicht genügend
// Speicher", and what it held is given back (a later call can hold as much again).
TEST(Vospa, MemoryBombsEndAtTheSessionsMemoryBudget)
{
  struct Bomb {
    const char* name;
    const char* script;
  };
  const Bomb bombs[] = {
      {"texts of 16 MB in an array",
       "Function Bombe()\n  Dim a(1000)\n  t = Space(16000000)\n"
       "  For i = 0 To 1000\n    a(i) = t\n  Next\nEnd Function\n"},
      {"copies of a large array",
       "Function Bombe()\n  ReDim a(1000000)\n  For i = 0 To 1000\n    ReDim Preserve b(i)\n    b(i) = a\n"
       "  Next\nEnd Function\n"},
      {"globals kept over the calls",
       "Dim g(1000)\nDim n\nFunction Bombe()\n  For k = 1 To 1000\n    g(n) = Space(16000000)\n"
       "    n = n + 1\n  Next\nEnd Function\n"},
      {"a large local on each level of a recursion",
       "Function Bombe()\n  Bombe = Tiefer(0)\nEnd Function\n"
       "Function Tiefer(k)\n  Dim t\n  t = Space(16000000)\n  If k < 150 Then Tiefer = Tiefer(k + 1)\n"
       "End Function\n"}};
  for (const Bomb& b : bombs) {
    SCOPED_TRACE(b.name);
    Session s;
    ASSERT_EQ(VOSPA_AddMacro(s.handle, b.script), 1) << s.Error();
    VOSPA_Execute(s.handle, "Bombe()");
    EXPECT_EQ(s.Error(), "Nicht genügend Speicher");
  }
  // All four ran in this process: its peak stayed far below what they asked for (several GB).
  struct rusage usage {};
  ASSERT_EQ(getrusage(RUSAGE_SELF, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, 1536L * 1024) << "peak resident size in KiB";

  // Within the budget a script holds what it needs, and again after a bomb of the same session.
  Session s;
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Dim g(10)\nFunction Halten(n)\n  For i = 0 To n\n"
                                     "    g(i) = Space(16000000)\n  Next\n  Halten = Len(g(0))\n"
                                     "End Function\nFunction Mehr()\n  Dim b(10)\n  For i = 0 To 10\n    b(i) = Space(16000000)\n  Next\n"
                                     "End Function\nFunction Leeren()\n  For i = 0 To 10\n    g(i) = \"\"\n"
                                     "  Next\nEnd Function\n"),
            1);
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Halten(9)"), 16000000.0) << s.Error();
  VOSPA_Execute(s.handle, "Mehr()");
  EXPECT_EQ(s.Error(), "Nicht genügend Speicher");
  VOSPA_Execute(s.handle, "Leeren()");
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Halten(9)"), 16000000.0) << s.Error();
}

// One budget for many calls, as the calls of one calculation share it: a function of about
// 300,000 steps (two a pass of its loop of 150,000) runs three times within 1,000,000 steps, the
// fourth call ends; without the budget each call has its own again.
TEST(Vospa, StepBudgetSharedByTheCallsOfACalculation)
{
  Session s;
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Function Lauf()\n  n = 0\n  For i = 1 To 150000\n    n = n + 1\n  Next\n"
                                     "  Lauf = n\nEnd Function\n"),
            1);
  ASSERT_EQ(VOSPA_SetStepBudget(s.handle, 1000000), 1);
  for (int call = 1; call <= 3; ++call) {
    EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Lauf()"), 150000.0) << call;
    EXPECT_EQ(s.Error(), "") << call;
  }
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Lauf()"), 0.0);
  EXPECT_EQ(s.Error(), "Ausführung abgebrochen: mehr als 1000000 Schritte in einer Berechnung");
  // spent: the next call of the calculation ends at once
  VOSPA_Execute(s.handle, "Lauf()");
  EXPECT_EQ(s.Error(), "Ausführung abgebrochen: mehr als 1000000 Schritte in einer Berechnung");
  ASSERT_EQ(VOSPA_SetStepBudget(s.handle, 0), 1);
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Lauf()"), 150000.0);
  EXPECT_EQ(VOSPA_SetStepBudget(s.handle + 1000, 10), 0);
}

// Built-ins and copies cost by the size of the texts they work on, a step per 64 bytes, so that
// the steps bound the time: on a text of 16,000,000 bytes (250,000 steps each time it is read or
// made) 200 Replace and 1000 UCase end at a calculation's budget of 1,000,000 steps (the step
// limit of a call counts the same steps); the same loops on a short text run through.
TEST(Vospa, BuiltinsCostBySizeSoTheStepsBoundTheTime)
{
  struct Loop {
    const char* name;
    const char* script;
  };
  const Loop loops[] = {
      {"Replace", "Function Lauf(n)\n  s = Space(n)\n  For i = 1 To 200\n    t = Replace(s, \"a\", \"b\")\n  Next\n"
                  "  Lauf = Len(t)\nEnd Function\n"},
      {"UCase", "Function Lauf(n)\n  s = Space(n)\n  For i = 1 To 1000\n    t = UCase(s)\n  Next\n"
                "  Lauf = Len(t)\nEnd Function\n"},
      {"copies", "Function Lauf(n)\n  s = Space(n)\n  For i = 1 To 1000\n    t = s\n  Next\n"
                 "  Lauf = Len(t)\nEnd Function\n"},
      {"joined", "Function Lauf(n)\n  s = Space(n)\n  For i = 1 To 1000\n    t = s & \"x\"\n  Next\n"
                 "  Lauf = Len(t) - 1\nEnd Function\n"},
      // every replacement costs a step of its own: 160,000 in each pass
      {"replacements", "Function Lauf(n)\n  s = Space(n / 100)\n  For i = 1 To 200\n"
                       "    t = Replace(s, \" \", \"\")\n  Next\n  Lauf = n\nEnd Function\n"}};
  for (const Loop& l : loops) {
    SCOPED_TRACE(l.name);
    Session s;
    ASSERT_EQ(VOSPA_AddMacro(s.handle, l.script), 1) << s.Error();
    ASSERT_EQ(VOSPA_SetStepBudget(s.handle, 1000000), 1);
    EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Lauf(16000000)"), 0.0);
    EXPECT_EQ(s.Error(), "Ausführung abgebrochen: mehr als 1000000 Schritte in einer Berechnung");
    ASSERT_EQ(VOSPA_SetStepBudget(s.handle, 0), 1);
    EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Lauf(100)"), 100.0);
    EXPECT_EQ(s.Error(), "");
  }
}

// A text literal is copied and a text read as a number is read, each a step per 64 bytes, as a
// built-in's text is: a literal of 8,000,000 bytes (7,999,999 blanks and a "1") costs 125,000
// steps for its copy and 125,000 for its reading, 250,000 a pass, so the call's 10,000,000 steps
// end in the 41st of its 10,000 passes (40 x 250,000 = 10,000,000). Its product, its negation and
// its comparison with a number alike; the same loops over "   1" run through.
TEST(Vospa, ALiteralAndItsReadingAsANumberCostByTheirBytes)
{
  const std::string huge = std::string(7999999, ' ') + "1";
  struct Loop {
    const char* name;
    const char* body;  // %s: the literal
  };
  const Loop loops[] = {{"product", "t = \"%s\" * 1"},
                        {"negation", "t = -\"%s\""},
                        {"comparison", "If \"%s\" = 1 Then t = t + 1"}};
  for (const Loop& l : loops) {
    SCOPED_TRACE(l.name);
    for (const std::string& literal : {huge, std::string("   1")}) {
      std::string body = l.body;
      body.replace(body.find("%s"), 2, literal);
      Session s;
      ASSERT_EQ(VOSPA_AddMacro(s.handle, ("Function Lauf()\n  For i = 1 To 10000\n    " + body +
                                          "\n  Next\n  Lauf = Abs(t)\nEnd Function\n").c_str()),
                1)
          << s.Error();
      const double result = VOSPA_Execute(s.handle, "Lauf()");
      if (literal.size() > 4) {
        EXPECT_EQ(s.Error(), "Ausführung abgebrochen: mehr als 10000000 Schritte");
      } else {
        EXPECT_EQ(s.Error(), "");
        // the product and the negation leave 1; the comparison holds in each of the 10,000 passes
        EXPECT_DOUBLE_EQ(result, std::string(l.name) == "comparison" ? 10000.0 : 1.0);
      }
    }
  }
}

// A built-in is charged what it reads: UBound, LBound and IsArray read an array's bounds, not its
// elements, and cost nothing by the array's size. The sum of 0 to 9,999 by a loop that asks for
// the bound in every pass, 9,999 x 10,000 / 2 = 49,995,000, within a calculation's budget of
// 1,000,000 steps (about 60,000 are taken: the filling and the sum, a few steps a pass).
TEST(Vospa, BoundsOfAnArrayCostNothingByItsSize)
{
  Session s;
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Function Summe()\n  ReDim a(9999)\n  For i = 0 To 9999\n    a(i) = i\n  Next\n"
                                     "  i = LBound(a)\n  s = 0\n  Do While i <= UBound(a) And IsArray(a)\n"
                                     "    s = s + a(i)\n    i = i + 1\n  Loop\n  Summe = s\nEnd Function\n"
                                     "Function Art(): Dim a(3, 7): Art = UBound(a, 2) * 10 + UBound(a, 1): End Function\n"),
            1);
  ASSERT_EQ(VOSPA_SetStepBudget(s.handle, 1000000), 1);
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Summe()"), 49995000.0);
  EXPECT_EQ(s.Error(), "");
  ASSERT_EQ(VOSPA_SetStepBudget(s.handle, 0), 1);
  // the bounds of each dimension, and what is no array
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Art()"), 73.0);
  EXPECT_EQ(s.Error(), "");
  VOSPA_Execute(s.handle, "CStr(IsArray(5) Or IsArray(\"x\"))");
  EXPECT_EQ(s.StrResult(), "False");
  VOSPA_Execute(s.handle, "UBound(\"x\")");
  EXPECT_EQ(s.Error(), "Typen unverträglich");
}

// A search takes time in proportion to the texts, whatever they hold: a text of 100,000 blanks
// and an "x" found behind 4,000,000 blanks (a search that compares at every place would compare
// 4e11 characters).
TEST(Vospa, SearchesAreLinearInTheirTexts)
{
  Session s;
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Function Suche()\n  t = Space(100000) & \"x\"\n"
                                     "  Suche = InStr(Space(4000000) & t, t)\nEnd Function\n"
                                     "Function Ersetze()\n  t = Space(100000) & \"x\"\n"
                                     "  Ersetze = Len(Replace(Space(4000000) & t & t, t, \"y\"))\nEnd Function\n"),
            1);
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Suche()"), 4000001.0) << s.Error();
  EXPECT_DOUBLE_EQ(VOSPA_Execute(s.handle, "Ersetze()"), 4000002.0) << s.Error();
}

// A message goes to the log cut to 4 KB and says so; all the messages of a calculation together
// up to 256 KB, then one line says that the rest is left out. The next calculation may write
// again.
TEST(Vospa, MessagesAreCutAndBoundedPerCalculation)
{
  Session s;
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Function Gross(): MsgBox \"\u00e4\" & Space(16000000): End Function\n"
                                     "Function Viele(): For i = 1 To 100: MsgBox Space(4000): Next: End Function\n"),
            1);
  ClearMessageLog();
  VOSPA_Execute(s.handle, "Gross()");
  EXPECT_EQ(s.Error(), "");
  std::vector<std::string> lines = GetMessageLogLines();
  ASSERT_EQ(lines.size(), 1u);
  // "[Vospa] ", then the "ä" (2 bytes) and 4094 blanks, 4096 bytes, then the mark
  EXPECT_EQ(lines[0], "[Vospa] \u00e4" + std::string(4094, ' ') + " \u2026 (gek\u00fcrzt)");

  ASSERT_EQ(VOSPA_SetStepBudget(s.handle, 10000000), 1);
  for (int call = 0; call < 2; ++call) {
    ClearMessageLog();
    VOSPA_Execute(s.handle, "Viele()");
    EXPECT_EQ(s.Error(), "");
    lines = GetMessageLogLines();
    // 65 messages of 4000 bytes make 260,000 bytes, beyond the 262,144: 65 lines and the note;
    // the second call of the same calculation writes nothing more
    if (call == 0) {
      ASSERT_EQ(lines.size(), 66u);
      EXPECT_EQ(lines[64], "[Vospa] " + std::string(4000, ' '));
      EXPECT_EQ(lines[65], "[Vospa] Weitere Meldungen des Skripts in dieser Berechnung werden nicht ausgegeben.");
    } else {
      EXPECT_TRUE(lines.empty()) << lines.size();
    }
  }
  ASSERT_EQ(VOSPA_SetStepBudget(s.handle, 10000000), 1);
  ClearMessageLog();
  VOSPA_Execute(s.handle, "Viele()");
  EXPECT_EQ(GetMessageLogLines().size(), 66u);
  VOSPA_SetStepBudget(s.handle, 0);
}

// Each message counts its line besides its text (16 bytes), so that empty messages are bounded
// like long ones: of 3,000,000 MsgBox "" the first 262,144 / 16 = 16,384 reach the log, then the
// closing line.
TEST(Vospa, EmptyMessagesAreBoundedByTheirLines)
{
  Session s;
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Function Leer(): For i = 1 To 3000000: MsgBox \"\": Next: End Function\n"), 1);
  // what reaches stderr, where the message log writes
  std::FILE* capture = std::tmpfile();
  ASSERT_NE(capture, nullptr);
  std::fflush(stderr);
  const int saved = ::dup(2);
  ::dup2(::fileno(capture), 2);
  VOSPA_Execute(s.handle, "Leer()");
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  EXPECT_EQ(s.Error(), "");
  std::rewind(capture);
  std::vector<std::string> lines;
  for (char line[256]; std::fgets(line, sizeof line, capture);)
    lines.emplace_back(line);
  std::fclose(capture);
  ASSERT_EQ(lines.size(), 16385u);
  EXPECT_EQ(lines[16383], "[Vospa] \n");
  EXPECT_EQ(lines[16384], "[Vospa] Weitere Meldungen des Skripts in dieser Berechnung werden nicht ausgegeben.\n");
}

// A call that changes nothing is run once while the code and the globals stay as they are; one
// that changes a global, or that the calculation's budget cut short, runs every time; new code
// or a changed global makes every call run again.
TEST(Vospa, ACallThatChangesNothingIsRememberedUntilTheStateChanges)
{
  Session s;
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Dim basis, zaehler\nbasis = 10\n"
                                     "Function f(x): MsgBox \"f \" & x: f = x + basis: End Function\n"
                                     "Function t(x): t = \"Text \" & x: End Function\n"
                                     "Function zaehlen(): zaehler = zaehler + 1: zaehlen = zaehler: End Function\n"
                                     "Sub setzen(b): basis = b: End Sub\n"
                                     "Function schwer(x)\n  For i = 1 To 100000: Next\n  schwer = x\nEnd Function\n"
                                     "Function fehler(): fehler = 1 / 0: End Function\n"),
            1);
  auto runs = [] {
    std::size_t n = 0;
    for (const std::string& line : GetMessageLogLines())
      if (line.rfind("[Vospa] f ", 0) == 0) ++n;
    return n;
  };
  ClearMessageLog();
  EXPECT_DOUBLE_EQ(VOSPA_ExecuteRemembered(s.handle, "f( 1)"), 11.0);
  EXPECT_DOUBLE_EQ(VOSPA_ExecuteRemembered(s.handle, "f( 1)"), 11.0);
  EXPECT_DOUBLE_EQ(VOSPA_ExecuteRemembered(s.handle, "f( 2)"), 12.0);
  EXPECT_EQ(runs(), 2u);
  // the text result and the error come back as well
  VOSPA_ExecuteRemembered(s.handle, "t( 3)");
  EXPECT_EQ(s.StrResult(), "Text 3");
  VOSPA_ExecuteRemembered(s.handle, "fehler()");
  EXPECT_EQ(s.Error(), "Division durch Null");
  VOSPA_ExecuteRemembered(s.handle, "t( 3)");
  EXPECT_EQ(s.StrResult(), "Text 3");
  EXPECT_EQ(s.Error(), "");
  VOSPA_ExecuteRemembered(s.handle, "fehler()");
  EXPECT_EQ(s.Error(), "Division durch Null");
  // a counter runs every time
  EXPECT_DOUBLE_EQ(VOSPA_ExecuteRemembered(s.handle, "zaehlen()"), 1.0);
  EXPECT_DOUBLE_EQ(VOSPA_ExecuteRemembered(s.handle, "zaehlen()"), 2.0);
  // a changed global: f runs again and sees it
  VOSPA_Execute(s.handle, "setzen( 20)");
  EXPECT_DOUBLE_EQ(VOSPA_ExecuteRemembered(s.handle, "f( 1)"), 21.0);
  EXPECT_EQ(runs(), 3u);
  // new code
  ASSERT_EQ(VOSPA_AddMacro(s.handle, "Function f(x): MsgBox \"f \" & x: f = x: End Function\n"), 1);
  EXPECT_DOUBLE_EQ(VOSPA_ExecuteRemembered(s.handle, "f( 1)"), 1.0);
  EXPECT_EQ(runs(), 4u);
  // cut short by the budget of a calculation: run again once the budget allows it
  ASSERT_EQ(VOSPA_SetStepBudget(s.handle, 1000), 1);
  VOSPA_ExecuteRemembered(s.handle, "schwer( 5)");
  EXPECT_EQ(s.Error(), "Ausführung abgebrochen: mehr als 1000 Schritte in einer Berechnung");
  ASSERT_EQ(VOSPA_SetStepBudget(s.handle, 0), 1);
  EXPECT_DOUBLE_EQ(VOSPA_ExecuteRemembered(s.handle, "schwer( 5)"), 5.0);
  EXPECT_EQ(s.Error(), "");
  // VOSPA_Execute itself always runs
  VOSPA_Execute(s.handle, "f( 1)");
  VOSPA_Execute(s.handle, "f( 1)");
  EXPECT_EQ(runs(), 6u);
  EXPECT_DOUBLE_EQ(VOSPA_ExecuteRemembered(s.handle + 1000, "f( 1)"), 0.0);
}

}  // namespace

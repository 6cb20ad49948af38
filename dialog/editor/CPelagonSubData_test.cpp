// The editor data with its macros, and the document calculation and printout of its page.
#include "CPelagonSubData.h"

#include "CBaseData.h"
#include "CPelagonRichEditCtrl.h"
#include "CRegSettings.h"
#include "RtfTableMap.h"
#include "editor_test_support.h"
#include "toolbox_folders.h"

#include <trelm.h>
#include <working_files.h>
#include <vospa.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

using namespace editor_test;
namespace fs = std::filesystem;

// A position of the tests: the framework with the editor data as it is, plausible always.
class CPagePos : public CBaseData
{
public:
  bool CheckPlausibilityClassic(CStringArray&, int) override { return true; }
};

// The text result of an expression in the editor data's session.
std::string ScriptText(const CPelagonSubData& data, const char* expression)
{
  VOSPA_Execute(data.GetScriptSession(), expression);
  return VOSPA_GetStrResult(data.GetScriptSession());
}

// A macro that remembers the arguments of the document's opening.
const char* const kRememberOpening =
  "Dim seen\r\n"
  "Function OnInitDocument(title, folder)\r\n"
  "  seen = title & \"|\" & folder\r\n"
  "End Function\r\n";

class EditorData : public EditorTest
{
protected:
  EditorData()
  {
    m_maker = m_dir / "VBScriptOstrel.bas";
    m_user = m_dir / "VBScriptUSER.bas";
    GetRegSettings().SetStringValue("Pelagon", "ostrelMacroFile", m_maker.c_str());
    GetRegSettings().SetStringValue("Pelagon", "userMacroFile", m_user.c_str());
    m_doc = TRELM_CreateDoc("position");
    m_element = TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "Pelagon");
    m_exports = TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "exports");
  }
  ~EditorData() override
  {
    TRELM_CloseDoc(m_doc);
    for (int d : m_positionDocs)
      TRELM_CloseDoc(d);
  }
  // The position's document, named by the path (nothing is written there).
  void Name(CPagePos& pos, const std::string& path)
  {
    pos.m_hDoc = TRELM_CreateDoc(path.c_str());
    m_positionDocs.push_back(pos.m_hDoc);
  }

  std::string m_maker, m_user;
  int m_doc = 0, m_element = 0, m_exports = 0;
  std::vector<int> m_positionDocs;
};

// ---- Macros

TEST_F(EditorData, OpeningRunsTheEventWithTitleAndFolderOfThePosition)
{
  m_dir.Write("VBScriptOstrel.bas", kRememberOpening);
  const struct {
    const char* path;
    const char* seen;
  } cases[] = {
    {"/proj/Pos1.vkx", "Pos1|/proj"},
    {"/proj/a\"b/Pos \"2\".vkx", "Pos \"2\"|/proj/a\"b"},  // quotes reach the macro as they are
  };
  for (const auto& c : cases) {
    CPagePos pos;
    Name(pos, c.path);
    pos.m_PelagonData.Read(m_element);
    EXPECT_EQ(ScriptText(pos.m_PelagonData, "seen"), c.seen) << c.path;
  }
  // Without an owner there is no position and no event.
  CPelagonSubData alone;
  alone.Read(m_element);
  EXPECT_STREQ(VOSPA_GetLastError(alone.GetScriptSession(), nullptr, nullptr), "");
  EXPECT_EQ(ScriptText(alone, "seen"), "");
}


class Macros : public EditorData
{
protected:
  Macros() { VOSPA_SetEditor(&StandIn, &m_call); }
  ~Macros() override { VOSPA_SetEditor(nullptr, nullptr); }
  EditorCall m_call;
};

const char* const kFaultyUserFile = "Function g(x)\r\n  g = x\r\nEnd Sub\r\n";
const char* const kCorrectedUserFile = "Function g(x)\r\n  g = x\r\nEnd Function\r\n";

TEST_F(Macros, AFaultyUserFileGoesToTheEditorAndStopsTheLoading)
{
  m_dir.Write("VBScriptOstrel.bas", "Function m(x): m = x + 1: End Function\r\n");
  m_dir.Write("VBScriptUSER.bas", kFaultyUserFile);
  m_call.answer = kCorrectedUserFile;
  CPelagonSubData data;
  data.m_strScript = "Function h(x): h = 7: End Function";

  EXPECT_EQ(data.LoadMacroFiles(1), 1);  // quiet: nothing shown
  EXPECT_EQ(m_call.calls, 0);

  EXPECT_EQ(data.LoadMacroFiles(0), 0);
  EXPECT_EQ(m_call.calls, 1);
  EXPECT_EQ(m_call.code, kFaultyUserFile);
  EXPECT_EQ(m_call.error, "Syntaxfehler: 'End Function' erwartet");
  EXPECT_EQ(m_call.line, 3);
  EXPECT_EQ(m_call.column, 5);
  // The maker's file is loaded, the document script is not.
  EXPECT_EQ(VOSPA_Execute(data.GetScriptSession(), "m( 1)"), 2.0);
  EXPECT_EQ(VOSPA_Execute(data.GetScriptSession(), "h( 1)"), 0.0);
  EXPECT_STREQ(VOSPA_GetLastError(data.GetScriptSession(), nullptr, nullptr),
               "Funktion oder Variable 'h' nicht definiert");
  // The corrected text replaced the file, and now everything loads.
  EXPECT_EQ(m_dir.Read("VBScriptUSER.bas"), kCorrectedUserFile);
  EXPECT_EQ(data.LoadMacroFiles(0), 1);
  EXPECT_EQ(VOSPA_Execute(data.GetScriptSession(), "h( 1)"), 7.0);
  EXPECT_EQ(VOSPA_Execute(data.GetScriptSession(), "g( 4)"), 4.0);
}

TEST_F(Macros, AFaultyDocumentScriptIsCorrectedInTheData)
{
  m_call.answer = "Function h(x): h = 8: End Function";
  CPelagonSubData data;
  data.m_strScript = "Function h(x)";
  EXPECT_EQ(data.LoadMacroFiles(0), 0);
  EXPECT_EQ(m_call.code, "Function h(x)");
  EXPECT_EQ(data.m_strScript, "Function h(x): h = 8: End Function");
}

TEST_F(Macros, AFailedRewriteKeepsTheOldMacroFile)
{
  const std::string name = "makros.bas";
  m_dir.Write(name, kFaultyUserFile);
  GetRegSettings().SetStringValue("Pelagon", "userMacroFile", (m_dir / name).c_str());
  m_call.answer = kCorrectedUserFile;
  ClearMessageLog();
  CPelagonSubData data;
  {
    // Files of this process may take one byte while the macros load: the corrected file cannot
    // be written, and the save fails.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit low = old;
    low.rlim_cur = 1;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    EXPECT_EQ(data.LoadMacroFiles(0), 0);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
  }
  EXPECT_EQ(m_call.calls, 1);
  EXPECT_EQ(m_dir.Read(name), kFaultyUserFile);
  bool logged = false;
  for (const std::string& line : GetMessageLogLines())
    logged = logged || line.find("failed") != std::string::npos;
  EXPECT_TRUE(logged);
}

class MacroPaths : public EditorTest
{
};

TEST_F(MacroPaths, MacroFilesDefaultToTheInstallRoot)
{
  CString maker, user;
  GetMacroFilePaths(maker, user);
  CString root = GetInstallRootDir();
  if (root.Right(1) != "/")
    root += "/";
  EXPECT_EQ(maker, root + "VBScriptOstrel.bas");
  EXPECT_EQ(user, root + "VBScriptUSER.bas");
}

// ---- Document form

TEST_F(EditorData, AFreshOneWritesTheDefaults)
{
  CPelagonSubData data;
  data.Write(m_element, m_exports);
  EXPECT_EQ(TRELM_GetInt(m_element, "iPage"), 1);
  EXPECT_EQ(TRELM_GetInt(m_element, "isEmpty"), 1);
  const int table = TRELM_FindFirstChild(m_element, "tableProp");
  const struct {
    const char* name;
    int value;
  } table_values[] = {{"nCol", 7},          {"nRow", 2},          {"nWidth", 160},     {"colWidth_0", 2835},
                      {"colWidth_1", 850},  {"colWidth_2", 283},  {"colWidth_3", 2948}, {"colWidth_4", 397},
                      {"colWidth_5", 964},  {"colWidth_6", 737},  {"numOfDefaultText", 0}};
  for (const auto& v : table_values)
    EXPECT_EQ(TRELM_GetInt(table, v.name), v.value) << v.name;
  EXPECT_FALSE(TRELM_DoesAttributeExist(table, "colWidth_7"));
  const int search = TRELM_FindFirstChild(m_element, "searchReplaceSettings");
  EXPECT_EQ(TRELM_GetInt(search, "bWord"), 0);
  EXPECT_EQ(TRELM_GetInt(search, "bCase"), 0);
  EXPECT_EQ(TRELM_GetInt(search, "bDirection"), 1);
}

TEST_F(EditorData, ClearKeepsTheTableSearchAndImportSettings)
{
  CPelagonSubData data;
  data.m_Pages.AddCopy("{\\rtf1 x}", 10);
  data.isEmpty = 0;
  data.iPage = 4;
  data.m_strScript = "Dim k";
  data.m_arrExportValues.Add(CVariableDef{"Moment", "m", "kNm", 2.0});
  data.m_arrInputValues.Add(CVariableDef{"Last", "q", "kN", 1.0});
  data.m_TableProp.nCol = 3;
  data.searchStr = "Sparren";
  data.bCase = 1;
  data.lastPath = "/proj/holz.xml";
  data.m_mapPathCheck["/proj/a.vkx"] = 1;
  data.Clear();
  EXPECT_EQ(data.m_Pages.GetCount(), 0);
  EXPECT_EQ(data.isEmpty, 1);
  EXPECT_EQ(data.iPage, 1);
  EXPECT_TRUE(data.m_strScript.IsEmpty());
  EXPECT_EQ(data.m_arrExportValues.GetSize(), 0);
  EXPECT_EQ(data.m_arrInputValues.GetSize(), 0);
  EXPECT_EQ(data.m_TableProp.nCol, 3);
  EXPECT_EQ(data.searchStr, "Sparren");
  EXPECT_EQ(data.bCase, 1);
  EXPECT_EQ(data.lastPath, "/proj/holz.xml");
  EXPECT_EQ(data.m_mapPathCheck.size(), 1u);
}

TEST_F(EditorData, ExportValuesAreFiledUnderTheirDescription)
{
  CPelagonSubData data;
  data.m_arrExportValues.Add(CVariableDef{"", "A", "kN", 12.5});  // no description: its name
  data.m_arrExportValues.Add(CVariableDef{"Moment", "m1", "kNm", 1.0});
  data.m_arrExportValues.Add(CVariableDef{"Moment", "m2", "kNm", 2.0});  // the same: the later wins
  data.Write(m_element, m_exports);
  int values = 0;
  for (int c = TRELM_FindFirstChild(m_exports, "value"); c; c = TRELM_FindNextChild(c, "value"))
    ++values;
  EXPECT_EQ(values, 2);
  const int a = TRELM_FindFirstChildWithAttr(m_exports, "desc", "A");
  EXPECT_STREQ(TRELM_GetString(a, "varName"), "A");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(a, "val"), 12.5);
  const int m = TRELM_FindFirstChildWithAttr(m_exports, "desc", "Moment");
  EXPECT_STREQ(TRELM_GetString(m, "varName"), "m2");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(m, "val"), 2.0);
  // Read back, the data holds all three.
  CPelagonSubData again;
  again.Read(m_element);
  EXPECT_EQ(again.m_arrExportValues.GetSize(), 3);
}

TEST_F(EditorData, ReadingTwiceGivesOnePageEndingInItsZero)
{
  const std::string page = "{\\rtf1 Seite}";  // stored without its zero
  TRELM_SetBinData(m_element, "rtfData", static_cast<int>(page.size()), page.data(), 1);
  TRELM_SetBinData(m_element, "VBScript", 0, "", 1);
  TRELM_SetInt(m_element, "isEmpty", 0);
  CPelagonSubData data;
  data.m_strScript = "Dim k";
  data.Read(m_element);
  data.Read(m_element);
  ASSERT_EQ(data.m_Pages.GetCount(), 1);
  EXPECT_EQ(data.m_Pages.GetSizeAt(0), static_cast<int>(page.size()) + 1);
  EXPECT_STREQ(data.m_Pages.GetAt(0), page.c_str());
  EXPECT_EQ(data.isEmpty, 0);
  // An empty script in the document keeps the data's own.
  EXPECT_EQ(data.m_strScript, "Dim k");
  TRELM_SetBinData(m_element, "VBScript", 5, "Dim j", 1);
  data.Read(m_element);
  EXPECT_EQ(data.m_strScript, "Dim j");
}

TEST_F(EditorData, ImportedValuesOfOlderDocumentsMoveToTheOwnerOnce)
{
  CPagePos pos;
  Name(pos, "/proj/Pos3.vkx");
  auto present = std::make_unique<CVarDef::CVarDefImpVal>();
  present->impVal.varPath = "Pos1\\Auflager\\A";
  present->impVal.varName = "A";
  present->impVal.value = 12.5;
  pos.m_VarDef.SetEntry(pos.m_VarDef.GetEntryCount(), std::move(present));

  const int imports = TRELM_AddChildElement(m_element, "importValues");
  const struct {
    const char* path;
    const char* name;
    double value;
  } older[] = {{"pos1\\AUFLAGER\\a", "A", 99.0}, {"Pos2\\Lager\\B", "B", 3.0}};
  for (const auto& o : older) {
    const int v = TRELM_AddChildElement(imports, "importValue");
    TRELM_SetString(v, "varPath", o.path);
    TRELM_SetString(v, "varName", o.name);
    TRELM_SetDouble(v, "value", o.value);
  }
  pos.m_PelagonData.Read(m_element);
  CArray<ImpVal, const ImpVal&> values;
  pos.m_VarDef.GetImportedValues(values);
  ASSERT_EQ(values.GetSize(), 2);
  EXPECT_EQ(values[0].varPath, "Pos1\\Auflager\\A");
  EXPECT_DOUBLE_EQ(values[0].value, 12.5);
  EXPECT_EQ(values[1].varPath, "Pos2\\Lager\\B");
  // Written again, the document no longer holds them.
  pos.m_PelagonData.Write(m_element, m_exports);
  EXPECT_EQ(TRELM_FindFirstChild(m_element, "importValues"), 0);
}

// ---- Calculation

class Calculation : public EditorData
{
protected:
  Calculation()
  {
    Name(m_pos, m_dir / "Pos3.vkx");
    SetPage(m_pos.m_PelagonData.m_Pages, Fixture("formeln.rtf"));
    m_pos.m_PelagonData.m_strScript = "Function f(x): f = 2 * x: End Function";
    m_pos.m_PelagonData.LoadMacroFiles(1);
  }
  std::string Page() { return PageText(m_pos.m_PelagonData.m_Pages); }

  CPagePos m_pos;
};

TEST_F(Calculation, CalculatingTwiceGivesTheSameText)
{
  CPelagonSubData& data = m_pos.m_PelagonData;
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  const std::string once = Page();
  EXPECT_NE(once.find(FormulaLine("a + b = 3.00")), std::string::npos) << once;
  // 5 bars of 12 mm: 0.6² · 3.1415927 · 5 = 5.65487 cm².
  // the label in the page's code page 1252
  EXPECT_NE(once.find(FormulaLine("@druckeas(5;12) = 5.6549[gew\\'e4hlt: 5 \\f1 \\'c6\\f0  12]")), std::string::npos);
  EXPECT_NE(once.find(FormulaLine("@f(3) = 6.00")), std::string::npos);
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  EXPECT_EQ(Page(), once);
  // Without an owner there is no table to calculate in.
  CPelagonSubData alone;
  alone.m_Pages.Assign(data.m_Pages);
  EXPECT_EQ(CalculateDocument(alone.m_Pages, kFormulaColour, &alone), 0);
}

TEST_F(Calculation, CalculationEventsRunAroundTheFormulas)
{
  CPelagonSubData& data = m_pos.m_PelagonData;
  data.m_strScript = "Dim trace\r\n"
                     "Function OnStartCalculation(t, f): trace = trace & \"start \" & t & \";\": End Function\r\n"
                     "Function OnEndCalculation(t, f): trace = trace & \"end\": End Function\r\n"
                     "Function f(x): f = 2 * x: trace = trace & \"f;\": End Function\r\n";
  data.LoadMacroFiles(1);
  CalculateDocument(data.m_Pages, kFormulaColour, &data);
  EXPECT_EQ(ScriptText(data, "trace"), "start Pos3;f;end");
}

TEST_F(Calculation, AnExportValueWithoutItsVariableIsDropped)
{
  CPelagonSubData& data = m_pos.m_PelagonData;
  data.m_arrExportValues.Add(CVariableDef{"Summe", "b", "", 0.0});
  data.m_arrExportValues.Add(CVariableDef{"Weg", "c", "", 0.0});  // no formula defines c
  CalculateDocument(data.m_Pages, kFormulaColour, &data);
  ASSERT_EQ(data.m_arrExportValues.GetSize(), 1);
  EXPECT_EQ(data.m_arrExportValues[0].varName, "b");
  EXPECT_DOUBLE_EQ(data.m_arrExportValues[0].val, 2.0);
}

TEST_F(Calculation, ImportedValuesAreVariablesWithTheirSourcePath)
{
  auto imported = std::make_unique<CVarDef::CVarDefImpVal>();
  imported->impVal.varPath = "Pos1\\Auflager\\A";
  imported->impVal.varName = "A";
  imported->impVal.value = 12.5;
  imported->impVal.unit = "kN";
  m_pos.m_VarDef.SetEntry(0, std::move(imported));
  CPelagonSubData& data = m_pos.m_PelagonData;
  SetPage(data.m_Pages, FormulaPage({"A + 1 = #.#"}));
  CalculateDocument(data.m_Pages, kFormulaColour, &data);
  EXPECT_NE(Page().find(FormulaLine("A + 1 = 13.5")), std::string::npos) << Page();
  const COstrelParser::CVariable* a = m_pos.m_Parser.FindVisible("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->m_strFullName, "Pos1\\Auflager\\A");
  EXPECT_EQ(a->m_strUnit, "kN");
}

// Pages beyond the editor's limits: the colour or the font table of more than 1000 entries, more
// than 2000 formulas. Refused with the message that says which, neither calculated nor printed,
// the page as it was. The formulas are counted as they are read, up to the one beyond the limit:
// a page of 40,000 is refused as soon as one of 3,000.
TEST_F(Calculation, APageBeyondTheLimitsOfItsTablesOrFormulasIsRefused)
{
  std::string colours = "{\\colortbl ;";
  for (int i = 0; i < 10000; ++i)
    colours += "\\red" + std::to_string(i % 256) + "\\green" + std::to_string(i / 256) + "\\blue7;";
  std::string fonts = "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}";
  for (int i = 2; i < 1500; ++i)
    fonts += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 Schrift " + std::to_string(i) + ";}";
  std::string header = kHeader;
  const std::string withColours =
      std::string(header).replace(header.find("{\\colortbl"), header.find('}', header.find("{\\colortbl")) + 1 -
                                                                   header.find("{\\colortbl"), colours + "}");
  const std::string withFonts =
      std::string(header).replace(header.find("{\\fonttbl"), header.find("}}") + 2 - header.find("{\\fonttbl"), fonts + "}");
  std::string many = header, more = header;
  for (int i = 0; i < 40000; ++i) {
    const std::string line = FormulaLine("x" + std::to_string(i) + " = " + std::to_string(i));
    more += line;
    if (i < 3000)
      many += line;
  }
  many += "}\r\n";
  more += "}\r\n";
  struct Case
  {
    const char* name;
    std::string page;
    const char* message;
  };
  const Case cases[] = {
      {"colours", withColours + "\\cf2 a = 1\\cf1\\par\r\n}\r\n",
       "Die Seite wird nicht gerechnet: ihre Farbtabelle hat 10001 Einträge, höchstens 1000 sind möglich."},
      {"fonts", withFonts + "\\cf2 a = 1\\cf1\\par\r\n}\r\n",
       "Die Seite wird nicht gerechnet: ihre Schriftartentabelle hat 1500 Einträge, höchstens 1000 sind möglich."},
      {"formulas", many, "Die Seite wird nicht gerechnet: sie hat mehr als 2000 Formeln (höchstens 2000 sind möglich)."},
      {"40,000 formulas", more,
       "Die Seite wird nicht gerechnet: sie hat mehr als 2000 Formeln (höchstens 2000 sind möglich)."}};
  CPelagonSubData& data = m_pos.m_PelagonData;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPage(data.m_Pages, c.page);
    MessageBoxRecorder boxes;
    EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 0);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, c.message);
    EXPECT_EQ(Page(), c.page);
    EXPECT_EQ(m_pos.m_Parser.FindVisible("a"), nullptr);
  }
  // Within the limits the same tables are read: 1000 colours, 1000 formulas.
  std::string within = kHeader;
  for (int i = 0; i < 1000; ++i)
    within += FormulaLine("x" + std::to_string(i) + " = " + std::to_string(i));
  SetPage(data.m_Pages, within + "}\r\n");
  EXPECT_EQ(CountPageTableEntries(data.m_Pages, "\\colortbl"), 3);
  EXPECT_EQ(CountPageTableEntries(data.m_Pages, "\\fonttbl"), 2);
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  EXPECT_NE(m_pos.m_Parser.FindVisible("x999"), nullptr);
}

// A page's font table with the fonts the calculation adds for the printout (Arial, Symbol): at
// 1000 entries without Symbol the 1001st would be added, so the page is refused before, and
// stays as it is; at 999 Symbol comes as the 1000th, and the page is calculated and printed
// again and again with 1000.
TEST_F(Calculation, ThePrintoutFontsCountAgainstTheLimitBeforeTheyAreAdded)
{
  auto page = [](int fonts) {
    std::string table = "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}";
    for (int i = 1; i < fonts; ++i)
      table += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 Schrift " + std::to_string(i) + ";}";
    std::string text = kHeader;
    text.replace(text.find("{\\fonttbl"), text.find("}}") + 2 - text.find("{\\fonttbl"), table + "}");
    return text + FormulaLine("a = 1") + FormulaLine("@druckeas(5;12) = #.##") + "}\r\n";
  };
  GetRegSettings().Vorlage.Empty();
  CPelagonSubData& data = m_pos.m_PelagonData;
  const std::string full = page(1000);
  SetPage(data.m_Pages, full);
  ASSERT_EQ(CountPageTableEntries(data.m_Pages, "\\fonttbl"), 1000);
  {
    MessageBoxRecorder boxes;
    EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 0);
    EXPECT_FALSE(ExportDocumentRtf((m_dir / "Pos3.rtf").c_str(), 0, 1, nullptr, data.m_Pages));
    ASSERT_EQ(boxes.Calls().size(), 2u);
    for (const auto& box : boxes.Calls())
      EXPECT_EQ(box.text, "Die Seite wird nicht gerechnet: ihre Schriftartentabelle hat 1000 Einträge, mit den "
                          "Schriften des Ausdrucks (Arial, Symbol) wären es 1001, höchstens 1000 sind möglich.");
    EXPECT_EQ(Page(), full);
  }
  SetPage(data.m_Pages, page(999));
  for (int run = 0; run < 2; ++run) {
    MessageBoxRecorder boxes;
    EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1) << run;
    EXPECT_EQ(CountPageTableEntries(data.m_Pages, "\\fonttbl"), 1000) << run;
    // Symbol took the first free number, 999; 5 bars of 12 mm: 0.6² · 3.1415927 · 5 = 5.65 cm²
    EXPECT_NE(Page().find("{\\f999\\fnil\\fcharset2 Symbol;}"), std::string::npos) << run;
    EXPECT_NE(Page().find("@druckeas(5;12) = 5.65[gew\\'e4hlt: 5 \\f999 \\'c6\\f0  12]"), std::string::npos) << run;
    EXPECT_TRUE(ExportDocumentRtf((m_dir / "Pos3.rtf").c_str(), 0, 1, nullptr, data.m_Pages)) << run;
    EXPECT_TRUE(boxes.Calls().empty()) << run;
  }
}

// What a page's script hands out is bounded: a function that returns a text of 16 MB for each of
// 100 formulas shows at most 1000 characters of it in each label, and the calculation ends within
// its budget (lowered to 2,000,000 steps here: a text of 16,000,000 bytes costs 250,000 steps each
// time it is made or joined), its later formulas marked with the budget's message; 200 Replace
// over 16 MB in one function end there too.
TEST_F(Calculation, WhatAScriptHandsOutEndsWithinTheBudget)
{
  CPageScriptBudget::SetPageSteps(2000000);
  CPelagonSubData& data = m_pos.m_PelagonData;
  data.m_strScript = "Function gross(x)\r\n  gross = Space(16000000) & x\r\nEnd Function\r\n"
                     "Function ersetzt(x)\r\n  s = Space(16000000)\r\n  For i = 1 To 200\r\n"
                     "    s = Replace(s, \"a\", \"b\")\r\n  Next\r\n  ersetzt = x\r\nEnd Function\r\n";
  data.LoadMacroFiles(1);
  const std::string budget = "[(Ausf\\'fchrung abgebrochen: mehr als 2000000 Schritte in einer Berechnung)]";
  std::string page = kHeader;
  for (int i = 0; i < 100; ++i)
    page += FormulaLine("@gross(" + std::to_string(i) + ") = #");
  SetPage(data.m_Pages, page + "}\r\n");
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  // the first label: 1000 of the blanks and the ellipsis (code page 1252: 0x85)
  EXPECT_NE(Page().find(FormulaLine("@gross(0) = 0.00[" + std::string(1000, ' ') + "\\'85]")), std::string::npos);
  EXPECT_NE(Page().find("@gross(99) = 0.00" + budget), std::string::npos);
  EXPECT_LT(Page().size(), 200000u);

  SetPage(data.m_Pages, FormulaPage({"@ersetzt(1) = #"}));
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  EXPECT_NE(Page().find("@ersetzt(1) = 0.00" + budget), std::string::npos) << Page();
  CPageScriptBudget::SetPageSteps(0);
}

// Every operation of a page's script is charged: a function that reads a literal of 8,000,000
// bytes as a number 10,000 times (125,000 steps for the literal's copy and 125,000 for its
// reading, each pass) ends at the 10,000,000 steps of its call in the 41st pass, its formula
// marked; a function that asks for UBound of an array of 10,000 numbers in each pass of its loop
// pays nothing by the array's size and gives the sum 0 + 1 + ... + 9,999 = 9,999 x 10,000 / 2 =
// 49,995,000.
TEST_F(Calculation, ALiteralsReadingAndAnArraysBoundsEndWithinTheBudget)
{
  CPelagonSubData& data = m_pos.m_PelagonData;
  data.m_strScript = ("Function lang(x)\r\n  For i = 1 To 10000\r\n    t = \"" + std::string(7999999, ' ') +
                      "1\" * 1\r\n  Next\r\n  lang = t\r\nEnd Function\r\n"
                      "Function addiert(x)\r\n  ReDim a(9999)\r\n  For i = 0 To 9999\r\n    a(i) = i\r\n  Next\r\n"
                      "  i = 0\r\n  Do While i <= UBound(a)\r\n    addiert = addiert + a(i)\r\n    i = i + 1\r\n  Loop\r\n"
                      "End Function\r\n")
                         .c_str();
  data.LoadMacroFiles(1);
  SetPage(data.m_Pages, FormulaPage({"@lang(1) = #"}));
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  EXPECT_NE(Page().find("@lang(1) = 0.00[(Ausf\\'fchrung abgebrochen: mehr als 10000000 Schritte"), std::string::npos)
      << Page();
  SetPage(data.m_Pages, FormulaPage({"@addiert(1) = #"}));
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  EXPECT_NE(Page().find(FormulaLine("@addiert(1) = 49995000.00")), std::string::npos) << Page();
}

// A position with the editor evaluates its page when it reads it, when it collects its exports
// and when it calculates (five times in a silent calculation): a formula's function that changes
// nothing in the script runs once for all of them, and its value is the same in each.
TEST_F(Calculation, AFormulasFunctionRunsOnceForTheEvaluationsOfAPosition)
{
  GetRegSettings().SetIntValue("", "bPelagon", 1);
  CPelagonSubData& data = m_pos.m_PelagonData;
  data.m_strScript = "Function f(x)\r\n  MsgBox \"f gerufen\"\r\n  f = 2 * x\r\nEnd Function\r\n";
  data.LoadMacroFiles(1);
  ClearMessageLog();
  m_pos.CollectExports();
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  m_pos.CollectExports();
  m_pos.CollectExports();
  std::size_t runs = 0;
  for (const std::string& line : GetMessageLogLines())
    runs += line == "[Vospa] f gerufen" ? 1 : 0;
  EXPECT_EQ(runs, 1u);
  EXPECT_NE(Page().find(FormulaLine("@f(3) = 6.00")), std::string::npos) << Page();
  // a changed script runs again
  data.m_strScript = "Function f(x)\r\n  MsgBox \"f gerufen\"\r\n  f = 3 * x\r\nEnd Function\r\n";
  data.LoadMacroFiles(1);
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  EXPECT_NE(Page().find(FormulaLine("@f(3) = 9.00")), std::string::npos) << Page();
  GetRegSettings().SetIntValue("", "bPelagon", 0);
}

// All the script calls of one calculation share one budget of 10,000,000 steps: 200 formulas
// calling a function of about 3,000,000 steps (a loop of 1,500,000 passes, two steps each) end
// after the third call; the later ones are marked with the budget's message.
TEST_F(Calculation, TheScriptCallsOfACalculationShareOneStepBudget)
{
  CPelagonSubData& data = m_pos.m_PelagonData;
  data.m_strScript = "Dim calls\r\n"
                     "Function g(x)\r\n  calls = calls + 1\r\n  For i = 1 To 1500000\r\n    n = n + 1\r\n  Next\r\n"
                     "  g = x\r\nEnd Function\r\n";
  data.LoadMacroFiles(1);
  std::string page = kHeader;
  for (int i = 0; i < 200; ++i)
    page += FormulaLine("@g(" + std::to_string(i) + ") = #");
  SetPage(data.m_Pages, page + "}\r\n");
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  EXPECT_EQ(ScriptText(data, "CStr(calls)"), "4");
  EXPECT_NE(Page().find("mehr als 10000000 Schritte in einer Berechnung"), std::string::npos);
  // The next calculation has its budget again.
  data.m_strScript = "Function g(x): g = x: End Function";
  data.LoadMacroFiles(1);
  SetPage(data.m_Pages, FormulaPage({"@g(5) = #"}));
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  EXPECT_NE(Page().find(FormulaLine("@g(5) = 5.00")), std::string::npos) << Page();
}

// ---- Printout

TEST_F(EditorData, TheTemplateNumbersThePageAndItsMarkersBecomeRtf)
{
  const std::string templ = m_dir / "vorlage.rtf";
  m_dir.Write("vorlage.rtf", Fixture("vorlage.rtf"));
  RtfBufferList pages;
  SetPage(pages, Fixture("druck.rtf"));
  CString tables;
  PrepareForTemplate(templ.c_str(), pages, &tables);
  // Arial 0 → 1 and Symbol 1 → 3 of the template; black 1 → 3, the formula colour 2 is added as 4.
  // The page's own header goes up to its generator group; its last brace goes.
  EXPECT_EQ(PageText(pages), "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind1\\uc1 \r\n"
                             "\\pard\\f1\\fs20\\lang1031 Lasten \\v intern\\v0  und Nachweise\\par\r\n"
                             "\\trowd\\trkeep\\cellx2000\\cellx4000 \\intbl q\\cell 2\\cell\\row\r\n"
                             "\\pard\\page \\par\r\n"
                             "\\cf4 x = \\f3 s\\f1  = 5\\ulnone\\cf3\\par\r\n"
                             "\r\n");
  CRtfColorTable colours;
  int start = 0, end = 0;
  colours.Parse("{" + tables + "}", "\\colortbl", start, end);
  ASSERT_EQ(colours.GetCount(), 5);
  EXPECT_EQ(colours.GetKey(4), "\\red7\\green13\\blue255");
  EXPECT_NE(tables.Find("{\\fonttbl {\\f0\\froman\\fcharset0 Times New Roman;}"), -1) << tables;
  EXPECT_NE(tables.Find("{\\stylesheet {\\s0\\f1\\fs20 Normal;}"), -1) << tables;
}

TEST_F(EditorData, APageWithoutMarkersKeepsItsBody)
{
  m_dir.Write("vorlage.rtf", Fixture("vorlage.rtf"));
  const std::string body = "\\pard\\f0\\fs20 Text \\b fett\\b0\\par\r\n\\trowd\\cellx2000 \\intbl 1\\cell\\row\r\n";
  RtfBufferList pages;
  SetPage(pages, std::string("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\*\\generator Msftedit 5.41;}\\viewkind4 ") + body +
                   "}");
  PrepareForTemplate((m_dir / "vorlage.rtf").c_str(), pages);
  EXPECT_EQ(PageText(pages), "{\\*\\generator Msftedit 5.41;}\\viewkind1 "
                             "\\pard\\f1\\fs20 Text \\b fett\\b0\\par\r\n\\trowd\\trkeep\\cellx2000 \\intbl 1\\cell\\row\r\n");
}

// The number that follows the word at the first place of the marker in the text, -1 without.
int NumberBefore(const std::string& text, const std::string& marker, const std::string& word)
{
  const std::size_t at = text.find(marker);
  if (at == std::string::npos)
    return -1;
  const std::size_t w = text.rfind(word, at);
  return w == std::string::npos ? -1 : std::atoi(text.c_str() + w + word.size());
}

class Printout : public Calculation
{
protected:
  Printout() : m_template(GetRegSettings().Vorlage) {}
  ~Printout() override { GetRegSettings().Vorlage = m_template; }
  CString m_template;
};

TEST_F(Printout, TheHeaderDeclaresTheColoursAndFontsTheBodyUses)
{
  CPelagonSubData& data = m_pos.m_PelagonData;
  CalculateDocument(data.m_Pages, kFormulaColour, &data);
  const struct {
    const char* name;
    std::string templ;
  } cases[] = {
    {"without template", ""},  // the generator's own tables
    {"with template", Fixture("vorlage.rtf")},
  };
  for (const auto& c : cases) {
    GetRegSettings().Vorlage.Empty();
    if (!c.templ.empty()) {
      m_dir.Write("vorlage.rtf", c.templ);
      GetRegSettings().Vorlage = (m_dir / "vorlage.rtf").c_str();
    }
    const std::string out = m_dir / "Pos3.rtf";
    ASSERT_TRUE(ExportDocumentRtf(out.c_str(), 0, 3, "2.10", data.m_Pages)) << c.name;
    const std::string rtf = m_dir.Read("Pos3.rtf");
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u) << c.name;
    EXPECT_NE(rtf.find("a + b = 3.00"), std::string::npos) << c.name;
    EXPECT_NE(rtf.find("V 2.10"), std::string::npos) << c.name;

    RtfBufferList printed;
    SetPage(printed, rtf);
    std::vector<unsigned long> colours;
    GetColorTable(printed, colours);
    const int formula = NumberBefore(rtf, " a + b = 3.00", "\\cf");
    ASSERT_GE(formula, 0) << c.name;
    ASSERT_LT(formula, static_cast<int>(colours.size())) << c.name;
    EXPECT_EQ(colours[static_cast<std::size_t>(formula)], kFormulaColour) << c.name;

    CRtfFontTable fonts;
    int start = 0, end = 0;
    fonts.Parse(printed, "\\fonttbl", start, end);
    const int symbol = NumberBefore(rtf, " \\'c6", "\\f");
    const int entry = fonts.Lookup("Symbol");
    ASSERT_GE(entry, 0) << c.name;
    EXPECT_EQ(fonts.GetNumber(entry), symbol) << c.name;
    // The body holds the page once, in the printout's document.
    EXPECT_EQ(rtf.find("\\rtf1", 2), std::string::npos) << c.name;
    EXPECT_EQ(rtf.find("Msftedit"), rtf.rfind("Msftedit")) << c.name;
  }
  // The page itself is not changed by its printout.
  EXPECT_NE(Page().find("\\cf2 a + b = 3.00"), std::string::npos);
}

// A font table of one font written without braces (valid RTF): the calculation adds the printout
// fonts beside it in braces, and the printout names the page's own font for its text, under a
// template that lacks it.
TEST_F(Printout, APageFontWithoutBracesIsTheFontOfItsPrintout)
{
  m_dir.Write("vorlage.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
                             "{\\colortbl ;\\red0\\green0\\blue0;}\r\n\\pard Vorlage\\par\r\n}");
  GetRegSettings().Vorlage = (m_dir / "vorlage.rtf").c_str();
  CPelagonSubData& data = m_pos.m_PelagonData;
  SetPage(data.m_Pages, "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl\\f0\\froman Times New Roman;}\r\n"
                        "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n"
                        "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1 \r\n"
                        "\\pard\\f0\\fs20 Seitentext\\par\r\n\\cf2 a = 1\\cf1\\par\r\n}\r\n");
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  EXPECT_NE(Page().find("{\\fonttbl{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\fnil\\fcharset2 Symbol;}"
                        "{\\f0\\froman Times New Roman;}}"),
            std::string::npos)
      << Page();
  ASSERT_TRUE(ExportDocumentRtf((m_dir / "Pos3.rtf").c_str(), 0, 1, nullptr, data.m_Pages));
  const std::string rtf = m_dir.Read("Pos3.rtf");
  RtfBufferList printed;
  SetPage(printed, rtf);
  CRtfFontTable fonts;
  int start = 0, end = 0;
  fonts.Parse(printed, "\\fonttbl", start, end);
  const int entry = fonts.Lookup("Times New Roman");
  ASSERT_GE(entry, 0) << rtf;
  EXPECT_NE(rtf.find("\\f" + std::to_string(fonts.GetNumber(entry)) + "\\fs20 Seitentext"), std::string::npos) << rtf;
}

// What the page hands on to the printout is RTF a reader takes: a "\\'" without its two hex
// digits, and numbers beyond a reader's range, do not reach it, from its body nor from the
// entries of its tables that go into the printout's header.
TEST_F(Printout, BrokenEscapesAndNumbersOfThePageDoNotReachThePrintout)
{
  GetRegSettings().Vorlage.Empty();
  CPelagonSubData& data = m_pos.m_PelagonData;
  std::string header = kHeader;
  header.insert(header.find("}}"), "}{\\f2\\fnil Bo\\'zz se;}{\\f3\\fnil\\fs99999999999 Gr;");
  header.insert(header.find(";}\r\n{\\*\\generator"), ";\\red2147483648\\green0\\blue0");
  SetPage(data.m_Pages, header + "\\f2 Text \\f3 b \\cf3 c \\f0 \\'zz\\'4\\'\\'g1 \\fs9999999999 gro\\'df "
                                 "\\cf2147483648 bunt \\u-2147483649?x {\\b fett\\'4}\\par\r\n" +
                            FormulaLine("a = 1") + "}\r\n");
  EXPECT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  ASSERT_TRUE(ExportDocumentRtf((m_dir / "Pos3.rtf").c_str(), 0, 1, nullptr, data.m_Pages));
  const std::string rtf = m_dir.Read("Pos3.rtf");
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  // every "\\'" with two hex digits, the groups balanced to the document's end
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      if (rtf.compare(i + 1, 1, "'") == 0) {
        EXPECT_TRUE(i + 3 < rtf.size() && std::isxdigit(static_cast<unsigned char>(rtf[i + 2])) &&
                    std::isxdigit(static_cast<unsigned char>(rtf[i + 3])))
            << rtf.substr(i, 8);
      }
      ++i;
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}') {
      --depth;
      EXPECT_TRUE(depth > 0 || rtf.find_first_not_of("\r\n", i + 1) == std::string::npos) << i;
    }
  }
  EXPECT_EQ(depth, 0);
  for (const char* word : {"9999999999", "2147483648", "2147483649"})
    EXPECT_EQ(rtf.find(word), std::string::npos) << word;
  EXPECT_NE(rtf.find(" zz4g1 gro\\'df bunt ?x {\\b fett4}"), std::string::npos) << rtf;
  // the page's fonts in the header, with what a reader takes of their entries
  EXPECT_NE(rtf.find("\\fnil Bozz se;}"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\fnil Gr;}"), std::string::npos) << rtf;
}

// The note of RTF that acts outside the page comes only for such RTF: a plain page, with the
// header its writer gave it (another program's, without the editor's mark), prints without it;
// binary data in its body is dropped with the one note.
TEST_F(Printout, TheNoteOfRtfOutsideThePageOnlyForSuchRtf)
{
  GetRegSettings().Vorlage.Empty();
  const auto notes = [] {
    int n = 0;
    for (const std::string& line : GetMessageLogLines())
      n += line.find("[Pelagon] Die Druckausgabe der Seite enthielt RTF") == 0;
    return n;
  };
  for (const auto& [body, expected] : {std::pair<const char*, int>{"\\pard\\f0\\fs20 Hallo Welt\\par\r\n", 0},
                                       {"\\pard Hallo \\bin4 abcd Welt\\par\r\n", 1}}) {
    SCOPED_TRACE(body);
    CPelagonSubData& data = m_pos.m_PelagonData;
    SetPage(data.m_Pages, std::string("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n") + body + "}\r\n");
    ClearMessageLog();
    ASSERT_TRUE(ExportDocumentRtf((m_dir / "Pos3.rtf").c_str(), 0, 1, nullptr, data.m_Pages));
    EXPECT_EQ(notes(), expected);
    EXPECT_NE(m_dir.Read("Pos3.rtf").find("Hallo"), std::string::npos);
  }
}

TEST_F(Printout, ALongOutputPathIsWrittenAsGiven)
{
  GetRegSettings().Vorlage.Empty();
  const fs::path folder = fs::path(m_dir.Path()) / std::string(100, 'a') / std::string(100, 'b') / std::string(80, 'c');
  fs::create_directories(folder);
  const std::string out = (folder / "Ausgabe.rtf").string();
  ASSERT_GT(out.size(), 300u);
  EXPECT_TRUE(ExportDocumentRtf(out.c_str(), 0, 1, nullptr, m_pos.m_PelagonData.m_Pages));
  EXPECT_TRUE(fs::exists(out));
  // Nothing without a path or with more than one page.
  EXPECT_FALSE(ExportDocumentRtf("", 0, 1, nullptr, m_pos.m_PelagonData.m_Pages));
  RtfBufferList two;
  two.AddCopy("a", 2);
  two.AddCopy("b", 2);
  EXPECT_FALSE(ExportDocumentRtf(out.c_str(), 0, 1, nullptr, two));
}

// ---- The tool

struct ToolRun {
  int status = -1;
  std::string output;
};

ToolRun PelagonPage(const std::string& args)
{
  const std::string command = std::string(OSTREL_BUILD_ROOT) + "/tools/pelagon_page " + args + " 2>/dev/null";
  ToolRun r;
  FILE* p = popen(command.c_str(), "r");
  if (!p)
    return r;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p))
    r.output += buf;
  const int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

TEST_F(EditorData, PelagonPagePutsAPageIntoAPositionAndCalculatesIt)
{
  const std::string pos = m_dir / "einzelsparren.vkx";
  fs::copy_file(std::string(OSTREL_BUILD_ROOT) + "/examples/einzelsparren.vkx", pos);
  m_dir.Write("page.rtf", Fixture("formeln.rtf"));
  m_dir.Write("script.bas", "Function f(x): f = 2 * x: End Function\r\n");

  // A position without an editor page has nothing to calculate.
  EXPECT_EQ(PelagonPage("calc " + Quoted(pos) + " " + Quoted(m_dir / "out.rtf")).status, 1);
  EXPECT_EQ(PelagonPage("set " + Quoted(pos) + " " + Quoted(m_dir / "page.rtf") + " " + Quoted(m_dir / "script.bas"))
              .status,
            0);
  const ToolRun calc = PelagonPage("calc " + Quoted(pos) + " " + Quoted(m_dir / "out.rtf"));
  EXPECT_EQ(calc.status, 0);
  EXPECT_EQ(calc.output, "2 a = 1\n2 b = 2\n3 a + b = 3.00\n3 @druckeas(5;12) = 5.6549\n3 @f(3) = 6.00\n");
  const std::string printout = m_dir.Read("out.rtf");
  EXPECT_NE(printout.find("a + b = 3.00"), std::string::npos);
  EXPECT_NE(printout.find("5.6549"), std::string::npos);

  // The calculated page is saved in the position.
  const int doc = TRELM_OpenDoc(pos.c_str());
  m_positionDocs.push_back(doc);
  const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
  CPelagonSubData stored;
  stored.Read(TRELM_FindFirstChild(input, "Pelagon"));
  EXPECT_NE(PageText(stored.m_Pages).find("@f(3) = 6.00"), std::string::npos);
  EXPECT_EQ(stored.isEmpty, 0);
  EXPECT_EQ(stored.m_strScript, "Function f(x): f = 2 * x: End Function\r\n");

  // Usage and files.
  EXPECT_EQ(PelagonPage("").status, 2);
  EXPECT_EQ(PelagonPage("calc " + Quoted(pos)).status, 2);
  EXPECT_EQ(PelagonPage("set " + Quoted(pos) + " " + Quoted(m_dir / "fehlt.rtf")).status, 2);
  EXPECT_EQ(PelagonPage("calc " + Quoted(m_dir / "page.rtf") + " " + Quoted(m_dir / "out.rtf")).status, 2);
}

// The tool reads the position and saves it whole, so it takes the claim a silent calculation
// holds from its reading to its saving: while a calculation holds it, the tool neither
// calculates nor saves, and the calculation's results stay. Nor does it save a position whose
// module key does not fit its members (the save would rewrite the key).
TEST_F(EditorData, PelagonPageLeavesAPositionThatARunningCalculationHolds)
{
  const std::string pos = m_dir / "einzelsparren.vkx";
  fs::copy_file(std::string(OSTREL_BUILD_ROOT) + "/examples/einzelsparren.vkx", pos);
  m_dir.Write("page.rtf", Fixture("formeln.rtf"));
  ASSERT_EQ(PelagonPage("set " + Quoted(pos) + " " + Quoted(m_dir / "page.rtf")).status, 0);
  const std::string before = m_dir.Read("einzelsparren.vkx");
  {
    OstrelClaim running;
    std::string error;
    ASSERT_TRUE(running.Take(pos, error)) << error;
    EXPECT_EQ(PelagonPage("calc " + Quoted(pos) + " " + Quoted(m_dir / "out.rtf")).status, 2);
    EXPECT_EQ(PelagonPage("set " + Quoted(pos) + " " + Quoted(m_dir / "page.rtf")).status, 2);
    EXPECT_EQ(m_dir.Read("einzelsparren.vkx"), before);
    EXPECT_FALSE(fs::exists(m_dir / "out.rtf"));
  }
  EXPECT_EQ(PelagonPage("calc " + Quoted(pos) + " " + Quoted(m_dir / "out.rtf")).status, 0);
  EXPECT_FALSE(fs::exists(m_dir / ".einzelsparren.vkx.lauf"));

  std::string keyed = m_dir.Read("einzelsparren.vkx");
  const std::size_t at = keyed.find("modulename=\"H4\"");
  ASSERT_NE(at, std::string::npos);
  keyed.replace(at, 15, "modulename=\"H5\"");
  m_dir.Write("einzelsparren.vkx", keyed);
  EXPECT_EQ(PelagonPage("set " + Quoted(pos) + " " + Quoted(m_dir / "page.rtf")).status, 2);
  EXPECT_EQ(PelagonPage("calc " + Quoted(pos) + " " + Quoted(m_dir / "out.rtf")).status, 2);
  EXPECT_EQ(m_dir.Read("einzelsparren.vkx"), keyed);
}

}  // namespace

/*
 * Exercises a position's calculation step, the writing and reading of its document, and the
 * reading of its result series. A derived position supplies the plausibility answers, and routines
 * registered from a test library leave counters at the document's root, from which the tests learn
 * what ran. The modules have to be registered before a step can find them, and the step's
 * fingerprints are kept in the document's "info" element. The document tests write one position
 * and read it into a second, while the result tests build series elements by hand and pass them to
 * ReadResults.
 */
#include "CBaseData.h"

#include "CFingerPrint.h"
#include "CPlauCtrlV2.h"
#include "CProgDB.h"
#include "ostrel_test_support.h"
#include "ColourScheme.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// A position of the tests' own: its plausibility answers as the test says.
class CTestPos : public CBaseData
{
public:
  // The texts are added whatever the answer is, so a test can have texts together with a plausible
  // result.
  bool CheckPlausibilityClassic(CStringArray& texts, int) override
  {
    ++classicChecks;
    for (const CString& t : classicTexts)
      texts.Add(t);
    return plausible;
  }
  // Warnings leave the answer alone; an error message is added only when the position is set to be
  // implausible. A plausible position can therefore still have messages to show.
  bool CheckPlausibility(CPlauCtrlV2& plau, int) override
  {
    ++v2Checks;
    for (int i = 0; i < warnings; ++i)
      plau.AddMessage(CPlauCtrlV2::KindWarning, "Hinweis", -1, nullptr, -1, -1);
    if (!plausible)
      plau.AddMessage(CPlauCtrlV2::KindError, "Fehler", 1, nullptr, 2, 3);
    return plausible;
  }
  // By default the position is plausible and has no messages, so tests about other matters get
  // through to the calculation.
  bool plausible = true;
  int warnings = 0;
  std::vector<CString> classicTexts;
  // Separate counters show which of the two checks a step used and how often.
  int classicChecks = 0, v2Checks = 0;
};

// Modules of the test calculation library in the library's register.
void RegisterTestModules()
{
  // The initialiser of a static local runs once per process. The register is shared by all tests,
  // so the modules are not added again for each fixture.
  static const bool done = [] {
    ProgDBEntry calc;
    calc.m_strCalcDLLName = "PosTestCalc.dll";
    calc.m_strCalcProcName = "TEST_Calc";
    calc.m_dProgVersion = 1.0;
    GetProgDB().AddModule("TESTPOS", "A", calc);
    // Module R has the same calculation as A plus a routine of its own for the report. For A a
    // missing report means calculating again; for R only the report routine has to run.
    ProgDBEntry withReport = calc;
    withReport.m_strRtfDLLName = "PosTestCalc.dll";
    withReport.m_strRtfProcName = "TEST_Report";
    GetProgDB().AddModule("TESTPOS", "R", withReport);
    return true;
  }();
  (void)done;
}

// Gives each test its own folder, document and position. The counters therefore start fresh, and
// reports cannot be left over from another test.
class Lifecycle : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterTestModules();
    path = dir / "Dach1.vkx";
    doc = TRELM_CreateDoc(path.c_str());
    root = TRELM_GetRootElement(doc);
    // The fingerprints of input and report are stored in this element.
    TRELM_AddChildElement(root, "info");
    pos.m_hDoc = doc;
    pos.m_strProgName = "TESTPOS";
    pos.m_strModuleName = "A";
  }
  // Closes the fixture's document and not whatever handle the position holds at that moment, so a
  // test that opens further documents has to close them itself.
  void TearDown() override { TRELM_CloseDoc(doc); }
  // Reads a counter or flag that the test routines leave at the root of the document.
  int Count(const char* name) { return TRELM_GetInt(root, name); }
  // Finds or creates the element "input/testcalc", whose attributes tell the test routine how to
  // behave. A handle of 0 means not found, so this works both before and after the input has been
  // written.
  int Orders()
  {
    int input = TRELM_FindFirstChild(root, "input");
    if (!input)
      input = TRELM_AddChildElement(root, "input");
    int t = TRELM_FindFirstChild(input, "testcalc");
    return t ? t : TRELM_AddChildElement(input, "testcalc");
  }
  // The report lies beside the document: "Dach1.vkx" gives "Dach1.rtf".
  std::string Report() const { return (dir / "Dach1.rtf"); }

  TempFolder dir;
  std::string path;
  int doc = 0, root = 0;
  CTestPos pos;
};

TEST_F(Lifecycle, FirstStepCalculatesWithReportAndTheSecondRunsNothing)
{
  MessageBoxRecorder boxes;
  CalcOutcome o = pos.Calculate(1, 1);
  EXPECT_EQ(o.bOK, 1);
  EXPECT_EQ(o.bPlausible, 1);
  EXPECT_EQ(o.bNoResult, 0);
  EXPECT_EQ(o.bCancelled, 0);
  EXPECT_EQ(Count("calcCount"), 1);
  EXPECT_EQ(Count("lastFlag"), 1);  // no report routine: the calculation writes the report
  EXPECT_TRUE(std::filesystem::exists(Report()));
  // The list of preliminary texts exists only during the step and has to be gone afterwards.
  EXPECT_EQ(TRELM_FindFirstChild(root, "rtfFiles"), 0);
  EXPECT_EQ(pos.m_strMessage, "gerechnet");
  ASSERT_EQ(pos.m_arrResults.GetSize(), 1);
  EXPECT_EQ(pos.m_arrResults[0].m_strFullTitle, "Momente\\My");
  EXPECT_FALSE(pos.IsInputChanged());
  EXPECT_FALSE(pos.IsOutputChanged());

  // Neither input nor report has changed, so nothing runs. The zeros in bOK and bPlausible mean
  // here that no step took place, not that one failed; the empty message box record confirms it.
  o = pos.Calculate(1, 1);
  EXPECT_EQ(Count("calcCount"), 1);
  EXPECT_EQ(o.bOK, 0);
  EXPECT_EQ(o.bPlausible, 0);
  EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(Lifecycle, ADeletedReportIsRewritten)
{
  pos.Calculate(1, 1);
  std::filesystem::remove(Report());
  pos.Calculate(1, 1);  // no report routine: the calculation runs again, flag 1
  EXPECT_EQ(Count("calcCount"), 2);
  EXPECT_EQ(Count("lastFlag"), 1);
  EXPECT_TRUE(std::filesystem::exists(Report()));

  // Another module with a report routine: the input is unchanged, so nothing runs until the
  // report goes; then only the report routine runs, with flag 1.
  pos.m_strModuleName = "R";
  pos.Calculate(1, 1);
  // Switching the module alone does not count as changed input, so the counter stays at 2.
  EXPECT_EQ(Count("calcCount"), 2);
  EXPECT_EQ(Count("reportCount"), 0);
  std::filesystem::remove(Report());
  pos.Calculate(1, 1);
  EXPECT_EQ(Count("calcCount"), 2);
  EXPECT_EQ(Count("reportCount"), 1);
  EXPECT_EQ(Count("lastFlag"), 1);
  EXPECT_TRUE(std::filesystem::exists(Report()));
  // A changed report file counts as stale as well.
  std::filesystem::resize_file(Report(), 3);
  pos.Calculate(1, 1);
  EXPECT_EQ(Count("reportCount"), 2);
  EXPECT_EQ(Count("calcCount"), 2);
}

// The report's fingerprint is read from the plain file of its name, opened read-only and never
// through a link: a link put in its place (to a file, or dangling) gives no fingerprint, and
// nothing it names is made or changed.
TEST_F(Lifecycle, TheReportsFingerprintIsNeverTakenThroughALink)
{
  namespace fs = std::filesystem;
  CFingerPrint stored, own;
  // The report is written by hand, since storing its fingerprint needs no calculation.
  std::ofstream(Report()) << "{\\rtf1 Bericht}";
  pos.StoreOutputFingerprint();
  ASSERT_TRUE(ReadFingerPrint(TRELM_FindFirstChild(root, "info"), "output_fingerprint", stored));
  ASSERT_TRUE(GetFileFingerPrint(Report().c_str(), own));
  // The plain file must first give a real fingerprint. Without this the empty ones expected below
  // could also come from a function that stores nothing useful at all.
  EXPECT_EQ(stored, own);
  // One target exists and the other does not, since a link can go wrong in two ways: by reading a
  // foreign file or by creating a missing one.
  const fs::path outside = fs::path(dir.Path()) / "anderer.rtf", missing = fs::path(dir.Path()) / "fehlt.rtf";
  std::ofstream(outside) << "{\\rtf1 Anderer}";
  for (const fs::path& target : {outside, missing}) {
    SCOPED_TRACE(target.filename().string());
    // Removes the link itself and not its target, and has to come first because create_symlink
    // fails if the name is taken.
    fs::remove(Report());
    fs::create_symlink(target, Report());
    pos.StoreOutputFingerprint();
    ASSERT_TRUE(ReadFingerPrint(TRELM_FindFirstChild(root, "info"), "output_fingerprint", stored));
    // The earlier fingerprint has to be overwritten with an empty one; keeping the old value would
    // make the link pass for the known report.
    EXPECT_EQ(stored, CFingerPrint());
  }
  // Opening a dangling link for writing would have created this file.
  EXPECT_FALSE(fs::exists(missing));
  std::ifstream in(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\\rtf1 Anderer}");
}

TEST_F(Lifecycle, ChangedInputRecalculatesAndRecalculateAlwaysDoes)
{
  pos.Calculate(1, 1);
  TRELM_SetInt(Orders(), "x", 1);
  // The input is written from the position again, so change what the position writes.
  pos.m_strPosDesc = "geändert";
  pos.Calculate(1, 1);
  EXPECT_EQ(Count("calcCount"), 2);
  // Nothing has changed since the last step, yet the counter goes from 2 to 3: this call does not
  // depend on the fingerprints.
  pos.Recalculate();
  EXPECT_EQ(Count("calcCount"), 3);
}

TEST_F(Lifecycle, DecisionsOfTheStep)
{
  // One row per way a step can end. The last column is the number of calculation calls, which is 0
  // only for the implausible position because the check comes before the routine.
  struct Case
  {
    const char* name;
    const char* order;  // attribute of the routine's orders, or null
    bool plausible;
    int bOK, bPlausible, bNoResult, calls;
  };
  const Case cases[] = {
      {"cancelled by the routine", "abbruch", true, 0, 1, 0, 1},
      {"no result", "noResult", true, 0, 1, 1, 1},
      {"results only", "results", true, 1, 1, 0, 1},
      {"not plausible", nullptr, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A separate document for each row, so that neither the counter nor a stored fingerprint
    // carries over to the next.
    TempFolder folder;
    std::string p = folder / "x.vkx";
    int d = TRELM_CreateDoc(p.c_str());
    int r = TRELM_GetRootElement(d);
    TRELM_AddChildElement(r, "info");
    int input = TRELM_AddChildElement(r, "input");
    int orders = TRELM_AddChildElement(input, "testcalc");
    // The order has to be in the document before the step, as the routine reads it while it runs.
    if (c.order)
      TRELM_SetInt(orders, c.order, 1);
    CTestPos t;
    t.m_hDoc = d;
    t.m_strProgName = "TESTPOS";
    t.m_strModuleName = "A";
    t.plausible = c.plausible;
    // Set in every row, though a dialog is expected only for the implausible one: texts alone do
    // not open it.
    t.classicTexts = {"Sparren\\zu kurz"};
    int dialogs = 0;
    // Answers every dialog with OK and counts it. The lambda refers to a local counter, so the
    // previous answerer has to be put back before this round ends.
    AfxDialogAnswerer old = AfxSetDialogAnswerer([&](CDialog&) { ++dialogs; return IDOK; });
    CalcOutcome o = t.Calculate(1, 1);
    AfxSetDialogAnswerer(old);
    EXPECT_EQ(o.bOK, c.bOK) << c.name;
    EXPECT_EQ(o.bPlausible, c.bPlausible) << c.name;
    EXPECT_EQ(o.bNoResult, c.bNoResult) << c.name;
    EXPECT_EQ(TRELM_GetInt(r, "calcCount"), c.calls) << c.name;
    EXPECT_EQ(dialogs, c.plausible ? 0 : 1) << c.name;
    EXPECT_EQ(TRELM_FindFirstChild(r, "rtfFiles"), 0) << c.name;
    if (c.order && std::string(c.order) == "abbruch") {
      EXPECT_EQ(t.m_arrResults.GetSize(), 1);  // read back all the same
    }
    if (c.order && std::string(c.order) == "results") {
      // A module writing "results" counts as changed on every step.
      t.Calculate(1, 1);
      EXPECT_EQ(TRELM_GetInt(r, "calcCount"), 2);
    }
    // After an implausible step the input fingerprint stays empty, so the next step cannot take
    // this input for already calculated.
    if (!c.plausible) {
      CFingerPrint stored;
      ReadFingerPrint(TRELM_FindFirstChild(r, "info"), "input_fingerprint", stored);
      EXPECT_EQ(stored, CFingerPrint());
    }
    TRELM_CloseDoc(d);
  }
}

TEST_F(Lifecycle, MessageDialogOutcomes)
{
  // Pairs the answer given in the dialog with the expected outcome. Cancelling keeps bPlausible at
  // 1 when there are only warnings and gives 0 when there is an error, while a jump to the input
  // gives 0 even without one.
  struct Case
  {
    INT_PTR answer;
    bool plausible;
    int calls, bPlausible, bCancelled;
  };
  // With warnings only: start (3) calculates, cancel (2) cancels and calculates nothing, a jump
  // (1) leads to the input and calculates nothing.
  const Case cases[] = {{3, true, 1, 1, 0}, {2, true, 0, 1, 1}, {1, true, 0, 0, 0}, {2, false, 0, 0, 1}};
  for (const Case& c : cases) {
    TempFolder folder;
    int d = TRELM_CreateDoc((folder / "y.vkx").c_str());
    int r = TRELM_GetRootElement(d);
    TRELM_AddChildElement(r, "info");
    CTestPos t;
    t.m_hDoc = d;
    t.m_strProgName = "TESTPOS";
    t.m_strModuleName = "A";
    // Selects the check that collects messages by kind; the dialog answered below belongs to it.
    t.m_bPlausiV2 = true;
    // One warning is enough to open the dialog, even for a plausible position.
    t.warnings = 1;
    t.plausible = c.plausible;
    // The answer is captured by reference, so the old answerer is restored while the row is still
    // in scope.
    AfxDialogAnswerer old = AfxSetDialogAnswerer([&](CDialog&) { return c.answer; });
    CalcOutcome o = t.Calculate(1, 1);
    AfxSetDialogAnswerer(old);
    EXPECT_EQ(TRELM_GetInt(r, "calcCount"), c.calls) << c.answer;
    EXPECT_EQ(o.bPlausible, c.bPlausible) << c.answer;
    EXPECT_EQ(o.bCancelled, c.bCancelled) << c.answer;
    EXPECT_EQ(t.v2Checks, 1);
    TRELM_CloseDoc(d);
  }
}

TEST_F(Lifecycle, UnknownModuleReentryAndAFaultInsideTheRoutine)
{
  {
    // The inner block ends this recorder before the second one further down is created.
    MessageBoxRecorder boxes;
    pos.m_strModuleName = "X";
    CalcOutcome o = pos.Calculate(1, 1);
    // All four flags are zero for an unknown module, which sets it apart from a step blocked by
    // re-entry, where bPlausible is 1.
    EXPECT_EQ(o.bOK + o.bPlausible + o.bNoResult + o.bCancelled, 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Unbekannte Programm-Kennung TESTPOS/X"});
    // The re-entry mark must be cleared on this early exit too, or every later step of the
    // position would be blocked.
    EXPECT_EQ(pos.m_bInCalc, 0);
  }
  pos.m_strModuleName = "A";
  // Simulates a step already under way. The call must return as plausible without reaching the
  // routine.
  pos.m_bInCalc = 1;
  CalcOutcome o = pos.Calculate(1, 1);
  EXPECT_EQ(o.bPlausible, 1);
  EXPECT_EQ(Count("calcCount"), 0);
  // Cleared by hand so that the next step can run.
  pos.m_bInCalc = 0;

  // Makes the routine throw. The step turns this into a message and bNoResult, and still removes
  // the preliminary texts and clears the re-entry mark, as the checks below require.
  TRELM_SetInt(Orders(), "throw", 1);
  MessageBoxRecorder boxes;
  o = pos.Calculate(1, 1);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Fehler in der Rechenroutine."});
  EXPECT_EQ(o.bNoResult, 1);
  EXPECT_EQ(TRELM_FindFirstChild(root, "rtfFiles"), 0);
  EXPECT_EQ(pos.m_bInCalc, 0);

  // A position without a document or module also returns as plausible and leaves no mark behind.
  CTestPos none;
  o = none.Calculate(1, 1);
  EXPECT_EQ(o.bPlausible, 1);
  EXPECT_EQ(none.m_bInCalc, 0);
}

TEST_F(Lifecycle, PreliminaryTextReachesTheRoutine)
{
  // The entry is handed over with std::move, so the definition table owns it from then on and v
  // must not be used again.
  auto v = std::make_unique<CVarDef::CVarDefVariable>();
  v->varName = "a";
  v->val = 2.0;
  pos.m_VarDef.SetEntry(0, std::move(v));
  pos.Calculate(1, 1);
  // The routine records what it saw during the call, because the element and the temporary file
  // are both removed before the step returns.
  EXPECT_EQ(Count("rtfFilesSeen"), 1);
  EXPECT_EQ(TRELM_FindFirstChild(root, "rtfFiles"), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "Dach1.tmp.rtf"));
}

TEST_F(Lifecycle, ReportPathKeepsTheCaseAndReplacesOnlyTheLastExtension)
{
  // Covers an upper-case extension, a folder that itself ends in ".vkx", and mixed case. Replacing
  // the first match would turn "A.vkx/b.vkx" into a path in another folder.
  const std::pair<const char*, const char*> cases[] = {
      {"Pos/Dach1.VKX", "Pos/Dach1.rtf"},
      {"A.vkx/b.vkx", "A.vkx/b.rtf"},
      {"Mixed/Case.Vkx", "Mixed/Case.rtf"},
  };
  for (const auto& [name, report] : cases) {
    std::filesystem::create_directories(std::filesystem::path(dir / name).parent_path());
    int d = TRELM_CreateDoc((dir / name).c_str());
    pos.m_hDoc = d;
    EXPECT_EQ(pos.GetRtfPath(), (dir / report).c_str()) << name;
    TRELM_CloseDoc(d);
  }
  // The last document of the loop is closed by now, so the position goes back to the one the
  // fixture owns.
  pos.m_hDoc = doc;
}

TEST_F(Lifecycle, UpdateExportsWritesTheVariablesExports)
{
  auto v = std::make_unique<CVarDef::CVarDefVariable>();
  v->varName = "h";
  v->desc = "Höhe";
  // The value is given as a formula; the export must carry its result, 2 * 1.5 = 3.
  v->val = CDouble("2*1.5");
  v->unit = "m";
  v->bExported = 1;
  pos.m_VarDef.SetEntry(0, std::move(v));
  pos.UpdateExports();
  int exports = TRELM_FindFirstChild(root, "exports");
  int value = TRELM_FindFirstChildWithAttr(exports, "varName", "h");
  ASSERT_NE(value, 0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(value, "val"), 3.0);
  // Exports of the calculation routine and of the variable table stand side by side in the same
  // element, so writing one kind must not drop the other.
  EXPECT_NE(TRELM_FindFirstChildWithAttr(exports, "desc", "Auflagerkraft"), 0);  // the routine's own
  // The variable is also visible to the position's parser, so other formulas can use it by name.
  const COstrelParser::CVariable* var = pos.m_Parser.FindVisible("h");
  ASSERT_NE(var, nullptr);
  EXPECT_DOUBLE_EQ(var->m_dValue, 3.0);
}

// ---- The document form

TEST(CBaseDataDocument, EveryFrameworkPartRoundTrips)
{
  // There is no fixture here, so the test registers the modules itself.
  RegisterTestModules();
  int d = TRELM_CreateDoc("pos");
  CTestPos a;
  a.m_strProgName = "TESTPOS";
  a.m_strModuleName = "A";
  a.m_strComment = "Kommentar";
  a.m_strOwner = "Ingenieur";
  a.m_strCreationDate = "17.12.2026";
  a.m_strLastUser = "ich";
  // The numbers mostly differ from each other, so that two fields swapped in writing or reading
  // are noticed.
  a.m_nErrors = 2;
  a.m_nMaterialGroup = 3;
  a.m_nNorm = 7;
  a.m_nLaendercode = 49;
  a.m_nLKNorm = 4;
  a.m_bIsTemplate = 1;
  a.m_bZEVAdodov = true;
  a.m_nPage = 5;
  a.m_strFreeText = "Frei";
  a.m_strPosDesc = "Dach über Garage";
  a.m_bDickeLinie = true;
  // After the count come groups of index, element name and text. The indices 0 and 3 leave a gap,
  // and the text of index 3 is set separately afterwards.
  a.SetAnnotationNames(2, 0, "annSystem", "System ok", 3, "annLasten", "");
  a.SetAnnotationText(3, "Lasten geprüft");
  auto v = std::make_unique<CVarDef::CVarDefVariable>();
  v->varName = "b";
  v->val = 1.25;
  v->bExported = 1;
  a.m_VarDef.SetEntry(0, std::move(v));
  // The length includes the terminating zero: the text has 15 characters.
  a.m_PelagonData.m_Pages.AddCopy("{\\rtf1 Vortext}", 16);
  a.m_PelagonData.isEmpty = 0;
  a.m_LKData.SetNorm(4);
  a.m_LKData.m_arrLastfaelle.Add({1, 1, 0});
  CLKData::LK_EinwType action;
  action.einw = 1;
  a.m_LKData.m_arrEinw.Add(action);
  a.WriteData(d);
  int root = TRELM_GetRootElement(d);
  // A take-over element from another program survives the write of this one.
  int input = TRELM_FindFirstChild(root, "input");
  int lu = TRELM_AddChildElement(input, "lastUebernahme");
  TRELM_SetString(TRELM_AddChildElement(lu, "lu"), "source", "Pos2");
  // The attribute is set after writing, so this colour can reach the table only by reading the
  // document.
  int colors = TRELM_AddChildElement(root, "colors");
  TRELM_SetInt(colors, "rgb4", 0x123456);

  EXPECT_STREQ(TRELM_GetString(root, "version"), "1.00");
  int info = TRELM_FindFirstChild(root, "info");
  // The template mark and this switch are set to 1 above but must be written as 0; the switch is
  // also cleared in the position that wrote them.
  EXPECT_EQ(TRELM_GetInt(info, "bIsTemplate"), 0);
  EXPECT_EQ(TRELM_GetInt(info, "ZEVAdodov"), 0);
  EXPECT_FALSE(a.m_bZEVAdodov);

  CTestPos b;
  // The reading position needs the same names first, since they say which elements to look for.
  // The texts are left empty so that whatever is found later must come from the document.
  b.SetAnnotationNames(2, 0, "annSystem", "", 3, "annLasten", "");
  b.ReadData(d);
  EXPECT_EQ(b.m_strProgName, "TESTPOS");
  EXPECT_EQ(b.m_strModuleName, "A");
  EXPECT_DOUBLE_EQ(b.m_dVersion, 1.0);
  EXPECT_EQ(b.m_strComment, "Kommentar");
  EXPECT_EQ(b.m_strOwner, "Ingenieur");
  EXPECT_EQ(b.m_strCreationDate, "17.12.2026");
  EXPECT_EQ(b.m_strLastUser, "ich");
  EXPECT_EQ(b.m_nErrors, 2);
  EXPECT_EQ(b.m_nMaterialGroup, 3);
  EXPECT_EQ(b.m_nNorm, 7);
  EXPECT_EQ(b.m_nLaendercode, 49);
  EXPECT_EQ(b.m_nLKNorm, 4);
  EXPECT_EQ(b.m_bIsTemplate, 0);
  EXPECT_EQ(b.m_nPage, 5);
  EXPECT_EQ(b.m_strFreeText, "Frei");
  EXPECT_EQ(b.m_strPosDesc, "Dach über Garage");
  EXPECT_TRUE(b.m_bDickeLinie);
  CString text;
  b.GetAnnotationText(0, text);
  EXPECT_EQ(text, "System ok");
  b.GetAnnotationText(3, text);
  EXPECT_EQ(text, "Lasten geprüft");
  // An unknown index must empty the string, which still holds the text of index 3 from the call
  // before.
  b.GetAnnotationText(9, text);
  EXPECT_EQ(text, "");
  ASSERT_EQ(b.m_VarDef.GetEntryCount(), 1);
  ASSERT_EQ(b.m_PelagonData.m_Pages.GetCount(), 1);
  EXPECT_STREQ(b.m_PelagonData.m_Pages.GetAt(0), "{\\rtf1 Vortext}");
  EXPECT_EQ(b.m_PelagonData.isEmpty, 0);
  EXPECT_EQ(b.m_LKData.m_nLKNorm, 4);
  ASSERT_EQ(b.m_LKData.m_arrLastfaelle.GetSize(), 1);
  EXPECT_EQ(b.m_LUData.GetCount(), 1);
  // The document's colour goes into the shared table and not into the position's own colours. The
  // entry rgb4 lands at index 10, and RefreshSketchColours then puts the position's colour back
  // there.
  EXPECT_EQ(SketchColourTable[10], 0x123456u);
  EXPECT_NE(b.m_arrColours[10], 0x123456u);
  b.RefreshSketchColours();
  EXPECT_EQ(SketchColourTable[10], b.m_arrColours[10]);

  // Written into another document, the take-over element goes along.
  int other = TRELM_CreateDoc("other");
  b.WriteData(other);
  EXPECT_NE(TRELM_GetHandleByPath(other, "input\\lastUebernahme\\lu"), 0);
  EXPECT_NE(TRELM_GetHandleByPath(other, "input\\annotations"), 0);
  TRELM_CloseDoc(other);
  TRELM_CloseDoc(d);
}

TEST(CBaseDataDocument, WithoutInfoOnlyTheRootIsRead)
{
  int d = TRELM_CreateDoc("pos");
  int root = TRELM_GetRootElement(d);
  TRELM_SetString(root, "progname", "FREMD");
  TRELM_SetString(TRELM_AddChildElement(root, "input"), "freeText", "x");
  CTestPos p;
  // A value set beforehand tells an untouched field apart from one that was read or cleared.
  p.m_strFreeText = "alt";
  p.ReadData(d);
  EXPECT_EQ(p.m_strProgName, "FREMD");
  EXPECT_EQ(p.m_strFreeText, "alt");
  TRELM_CloseDoc(d);
}

TEST(CBaseDataDocument, StartTabAndDefaults)
{
  int d = TRELM_CreateDoc("pos");
  int root = TRELM_GetRootElement(d);
  // The mark is used up by the first query: that call returns the given default and removes the
  // attribute, and only afterwards does a remembered tab count.
  TRELM_SetInt(root, "bJustLoaded", 1);
  CTestPos p;
  p.m_hDoc = d;
  EXPECT_EQ(p.GetStartTab(4), 4);
  EXPECT_FALSE(TRELM_DoesAttributeExist(root, "bJustLoaded"));
  p.RememberTab(2);
  EXPECT_EQ(p.GetStartTab(4), 2);
  // Values other than the defaults, so that the reset can be seen.
  p.m_nPage = 9;
  p.m_strFreeText = "x";
  p.SetDefaults();
  EXPECT_EQ(p.m_nPage, 1);
  EXPECT_TRUE(p.m_strFreeText.IsEmpty());
  EXPECT_EQ(p.m_Parser.GetParent(), GetGlobalParser());
  TRELM_CloseDoc(d);
}

// ---- Results

class Results : public ::testing::Test
{
protected:
  void SetUp() override
  {
    doc = TRELM_CreateDoc("pos");
    result = TRELM_AddChildElement(TRELM_GetRootElement(doc), "result");
    TRELM_SetInt(result, "nNode", 3);
  }
  void TearDown() override { TRELM_CloseDoc(doc); }
  // Builds one series element by hand. The data is a flat list of floats, with pairs of x and
  // value for type 0 and three floats per record for the other types.
  int Series(int parent, const char* title, int type, std::vector<float> data, int resType = 0)
  {
    int e = TRELM_AddChildElement(parent, "s");
    TRELM_SetInt(e, "type", type);
    TRELM_SetString(e, "title", title);
    TRELM_SetString(e, "unit", "-");
    TRELM_SetInt(e, "resType", resType);
    int per = type == 0 ? 2 : 3;
    // Counts records, not floats: six floats of type 0 make 3. It is set before the data on
    // purpose, since a series with the two the other way round is skipped as damaged.
    TRELM_SetInt(e, "dataLength", static_cast<int>(data.size()) / per);
    TRELM_SetBinData(e, "data", static_cast<int>(data.size() * sizeof(float)), data.data(), 1);
    return e;
  }
  int doc = 0, result = 0;
  CTestPos pos;
};

TEST_F(Results, ExtremesHoldZero)
{
  struct Case
  {
    std::vector<float> values;
    float min, max;
  };
  // Zero always belongs to the range. Values 3 and 5 give a minimum of 0 and not 3, and -3 and -1
  // give a maximum of 0.
  const Case cases[] = {{{3, 5, -2}, -2, 5}, {{3, 5}, 0, 5}, {{-3, -1}, -3, 0}, {{2, 2}, 0, 2}};
  for (const Case& c : cases) {
    CBaseData::CResult r;
    // The index serves as x, so each value becomes one record of two floats.
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      r.m_arrData.Add(static_cast<float>(i));
      r.m_arrData.Add(c.values[i]);
    }
    r.ComputeExtremes();
    EXPECT_FLOAT_EQ(r.m_fMin, c.min);
    EXPECT_FLOAT_EQ(r.m_fMax, c.max);
  }
}

TEST_F(Results, SeriesAreReadWithTheirZeroCrossings)
{
  int group = TRELM_AddChildElement(result, "g");
  TRELM_SetString(group, "title", "Querkraft");
  // The values 2, -2 and 4 change sign twice, so two records are inserted and three become five.
  Series(group, "LK 1", 0, {0, 2, 1, -2, 2, 4}, -1);
  Series(result, "Ohne", 0, {0, 2, 1, 0}, -1);
  Series(result, "Einzeln", 0, {0, 2}, -1);
  int untitled = TRELM_AddChildElement(group, "u");
  Series(untitled, "Tief", 0, {0, 1, 1, 1});
  pos.ReadResults(doc);
  ASSERT_EQ(pos.m_arrResults.GetSize(), 4);
  const CBaseData::CResult& v = pos.m_arrResults[0];
  EXPECT_EQ(v.m_strFullTitle, "Querkraft\\LK 1");
  // The unit was written as "-", which is read as no unit.
  EXPECT_TRUE(v.m_strUnit.IsEmpty());
  EXPECT_EQ(v.m_nDigits, 2);
  EXPECT_TRUE(v.m_bPerNode);
  EXPECT_FLOAT_EQ(v.m_fMin, -2);
  EXPECT_FLOAT_EQ(v.m_fXMin, 1);
  EXPECT_FLOAT_EQ(v.m_fMax, 4);
  EXPECT_FLOAT_EQ(v.m_fXMax, 2);
  // Zero crossings at x = 0.5 and at x = 1 + 1 * 2 / 6.
  ASSERT_EQ(v.RecordCount(), 5);
  // The inserted record takes two floats at indices 2 and 3, the original point at x = 1 moves to
  // 4 and 5, and the second crossing starts at 6.
  EXPECT_FLOAT_EQ(v.m_arrData[2], 0.5f);
  EXPECT_FLOAT_EQ(v.m_arrData[3], 0.0f);
  EXPECT_FLOAT_EQ(v.m_arrData[6], 1.0f + 2.0f / 6.0f);
  // Depth first: an untitled group below a named one passes its path and a backslash.
  EXPECT_EQ(pos.m_arrResults[1].m_strFullTitle, "Querkraft\\\\Tief");
  EXPECT_EQ(pos.m_arrResults[2].RecordCount(), 2);  // touching zero is no crossing
  EXPECT_EQ(pos.m_arrResults[3].RecordCount(), 1);
}

// Each record holds x and two values that lie only 0.5 apart at a height of 100. The first value
// is set to 0 and the second is kept.
TEST_F(Results, ThinBandsOfTypeTwoLoseOneValue)
{
  CBaseData::CResult r;
  r.m_nType = 2;
  for (float x : {0.0f, 1.0f}) {
    r.m_arrData.Add(x);
    r.m_arrData.Add(100.0f);
    r.m_arrData.Add(100.5f);
  }
  r.InsertZeroCrossings();
  EXPECT_FLOAT_EQ(r.m_arrData[1], 0.0f);
  EXPECT_FLOAT_EQ(r.m_arrData[2], 100.5f);
}

TEST_F(Results, DamagedSeriesAreSkippedAndTheOthersKept)
{
  Series(result, "gut", 0, {0, 1, 1, 2});
  // Here the data comes before its length, although both would match: four floats for two records.
  int early = TRELM_AddChildElement(result, "s");
  TRELM_SetInt(early, "type", 0);
  TRELM_SetString(early, "title", "früh");
  const float data[4] = {0, 1, 1, 2};
  TRELM_SetBinData(early, "data", sizeof data, data, 1);
  TRELM_SetInt(early, "dataLength", 2);
  int longer = TRELM_AddChildElement(result, "s");
  TRELM_SetInt(longer, "type", 0);
  TRELM_SetString(longer, "title", "zu lang");
  // Claims two billion records for 16 bytes of data, so the length has to be checked against the
  // stored size before it is used.
  TRELM_SetInt(longer, "dataLength", 2000000000);
  TRELM_SetBinData(longer, "data", sizeof data, data, 1);
  Series(result, "auch gut", 0, {0, 3, 1, 4});
  // Empties the log so that only lines from the read below are counted.
  ClearMessageLog();
  pos.ReadResults(doc);
  ASSERT_EQ(pos.m_arrResults.GetSize(), 2);
  EXPECT_EQ(pos.m_arrResults[0].m_strTitle, "gut");
  EXPECT_EQ(pos.m_arrResults[1].m_strTitle, "auch gut");
  int logged = 0;
  // Each comparison adds 0 or 1; the read must log one line for each of the two damaged series.
  for (const std::string& line : GetMessageLogLines())
    logged += line.find("beschädigt") != std::string::npos;
  EXPECT_EQ(logged, 2);
}

TEST_F(Results, WrittenSeriesReadBack)
{
  CBaseData::CResult r;
  // The title path contains a backslash and the series is written directly below the result
  // element, so the full path has to survive without a group around it.
  r.m_strFullTitle = "Momente\\LK 2";
  r.m_strUnit = "kNm";
  r.m_nResType = 0;
  for (float f : {0.0f, 1.0f, 2.0f, 3.0f})
    r.m_arrData.Add(f);
  CBaseData::WriteResult(r, result);
  pos.ReadResults(doc);
  ASSERT_EQ(pos.m_arrResults.GetSize(), 1);
  EXPECT_EQ(pos.m_arrResults[0].m_strFullTitle, "Momente\\LK 2");
  // Four floats are two records. Both values, 1 and 3, are positive, so reading adds no zero
  // crossing and the count stays the same.
  EXPECT_EQ(pos.m_arrResults[0].RecordCount(), 2);
}

}  // namespace

/*
 * Plays the host against the roof module: a test names an action with typed parameters, sends it
 * as a call document through interfaceFunc and checks the returned number, the message boxes and
 * what changed in documents and dialog. Pointers travel as 64-bit numbers, so windows, strings and
 * vectors passed by address must live until the call returns. The HostEntry fixture supplies a
 * host window, a temporary working folder and position documents, and Create must run before a
 * test uses dlg. Further tests call the geometry transfer and the dialog class directly, and the
 * last group checks the sending side, where a module record builds and closes the call document.
 */
#include "host_entry.h"

#include "CDachDlg.h"
#include "CDachPreviewDlg.h"
#include "CMorvaneApp.h"
#include "CProgDB.h"
#include "dialog_test_support.h"
#include "host_tip.h"
#include "ostrel_test_support.h"
#include "RoofDialogHost.h"

#include <trelm.h>
#include <winapi_layer.h>
#include <winsys_layer.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

long long Addr(const void* p) { return roofdlg::AddressOf(p); }
// Function pointers do not convert to const void*, so they cannot go through Addr and are cast to
// an integer here.
long long FuncAddr(void (*f)(LPCTSTR)) { return static_cast<long long>(reinterpret_cast<std::intptr_t>(f)); }

using Param = roofdlg::CallParam;
using roofdlg::MakeCall;

// The order argument permutes the child elements while each parameter keeps its number, so a test
// can show that decoding does not depend on position.
long long Send(const char* action, const std::vector<Param>& params, const std::vector<int>& order = {})
{
  return roofdlg::SendCall(action, params, order);
}

// Global because the tip routine is a plain function pointer and has no object to store its calls
// in. SetUp empties it so that tips of an earlier test do not count.
std::vector<std::string> g_tips;
void RecordTip(LPCTSTR file) { g_tips.push_back(file); }
void ThrowingTip(LPCTSTR) { throw std::runtime_error("Tipp kaputt"); }

// Modules of the test calculation library (the framework's test library counts its calls).
void RegisterTestModule()
{
  // The initialiser of a static local runs once per process, so every Position call may ask for
  // the registration without adding the modules again.
  static const bool done = [] {
    ProgDBEntry calc;
    calc.m_strCalcDLLName = "PosTestCalc.dll";
    calc.m_strCalcProcName = "TEST_Calc";
    calc.m_dProgVersion = 9999.0;  // no newer-document warning for the roof writer's version
    GetProgDB().AddModule("TESTPOS", "A", calc);
    // The roof reader names the module after the roof type.
    ProgDBEntry mark = calc;
    // The copy was taken after library name and version were set, so TESTNORES differs from
    // TESTPOS in the called routine alone.
    mark.m_strCalcProcName = "TEST_Mark";  // leaves no result element
    for (const char* m : {"H1", "H2", "H3", "H4", "H5", "H6"}) {
      GetProgDB().AddModule("TESTPOS", m, calc);
      GetProgDB().AddModule("TESTNORES", m, mark);
    }
    return true;
  }();
  (void)done;
}

class HostEntry : public ::testing::Test
{
protected:
  // A calculation saves its sketch files in the current folder: each test in its own, so that
  // tests running at the same time never find each other's working files there.
  void SetUp() override
  {
    // The current folder belongs to the whole process. It is remembered before the switch so that
    // TearDown can restore it for the next test.
    m_previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    // A failure here skips the test body, but TearDown still runs, so its steps must cope with a
    // test that never created a dialog.
    ASSERT_TRUE(host.Open());
    g_tips.clear();
    SetShowRtfTipRoutine(nullptr);
  }
  void TearDown() override
  {
    SetShowRtfTipRoutine(nullptr);
    // The dialog goes before the host window that is its parent. Deleting null does nothing, which
    // covers tests without Create and the one that deletes the dialog itself and clears the
    // pointer.
    delete dlg;
    host.DestroyWindow();
    std::filesystem::current_path(m_previous);
  }
  std::filesystem::path m_previous;
  // Creates the dialog by the host command and turns the returned number back into a pointer. The
  // result is kept in dlg for TearDown to delete; a second call in one test would overwrite it and
  // leave the first dialog undeleted.
  CDachDlg* Create()
  {
    dlg = reinterpret_cast<CDachDlg*>(static_cast<std::intptr_t>(Send("CreateInputDlg", {{"CWnd*", Addr(&host)}})));
    return dlg;
  }
  // A position document of a test module in the temporary folder, holding a defaulted roof as
  // a saved position does.
  int Position(const char* name = "Dach1.vkx", const char* prog = "TESTPOS")
  {
    // The program and module names written below must already be registered for a calculation to
    // find its routine; H4 is registered for both test programs.
    RegisterTestModule();
    const int doc = TRELM_CreateDoc((dir / name).c_str());
    const int root = TRELM_GetRootElement(doc);
    TRELM_AddChildElement(root, "info");
    TRELM_AddChildElement(root, "input");
    // the roof of the shipped single-rafter example: the plausibility check before a
    // calculation passes it
    CDachData roof;
    // The example is needed just long enough to fill the model, so it is closed before the model
    // is redirected to the new document.
    const int example = TRELM_OpenDoc(OSTREL_SOURCE_ROOT "/examples/einzelsparren.vkx");
    roof.ReadDocument(example);
    TRELM_CloseDoc(example);
    roof.m_strProgName = prog;
    roof.m_strModuleName = "H4";
    roof.m_hDoc = doc;
    roof.WriteData(doc);
    // Ends the link between the local model and the document before the model goes out of scope;
    // the handle stays open in docs.
    roof.m_hDoc = 0;
    docs.push_back(doc);
    return doc;
  }
  // Runs after TearDown, so the dialog is already deleted when the documents it worked on are
  // closed.
  ~HostEntry() override
  {
    for (int d : docs)
      TRELM_CloseDoc(d);
  }

  // Declared ahead of the window and the handle list, so it is destroyed after them.
  TempFolder dir;
  CTestHostDlg host;
  CDachDlg* dlg = nullptr;
  std::vector<int> docs;
};

// ---- Call documents

struct BadCall
{
  const char* what;
  const char* action;
  // Decides what an unknown action does: with 1 the message box is expected, with 0 the call just
  // answers 0. The wrong-parameter cases all run with 1.
  int warn;
  std::vector<Param> params;
  // False leaves numOfParams out of the document altogether, which is reported as a wrong number
  // of parameters.
  bool withCount;
  int count;  // numOfParams written when withCount
  const char* message;  // null: no message box
};

TEST(InterfaceFunc, RefusesWrongCallsWithTheUntranslatedMessages)
{
  // In "parameter missing" the count says 2 but one parameter exists, so the count check passes
  // and the type check has to catch it. "wrong type text" lacks the star of "CWnd*", and
  // "silentcalc" shows that action names are compared with their case.
  const std::vector<BadCall> cases = {
      {"no count", "PreTranslateMessage", 1, {{"MSG*", 0}}, false, 0, "Wrong number of parameters!"},
      {"wrong type text", "SetData", 1, {{"CWnd", 0}, {"int", 0}}, true, 2, "Type mismatch!"},
      {"parameter missing", "SetData", 1, {{"CWnd*", 0}}, true, 2, "Type mismatch!"},
      {"unknown, warned", "Foo", 1, {}, true, 0, "Funktion 'Foo' nicht implementiert!"},
      {"unknown, silent", "Foo", 0, {}, true, 0, nullptr},
      {"case differs", "silentcalc", 1, {{"int", 0}}, true, 1, "Funktion 'silentcalc' nicht implementiert!"},
  };
  for (const BadCall& c : cases) {
    SCOPED_TRACE(c.what);
    MessageBoxRecorder boxes;
    // The last argument keeps MakeCall from writing the count, so that the case itself decides
    // whether there is one and what it says.
    const int doc = MakeCall(c.action, c.warn, c.params, {}, false);
    if (c.withCount)
      TRELM_SetInt(TRELM_GetRootElement(doc), "numOfParams", c.count);
    EXPECT_EQ(interfaceFunc(doc), 0);
    EXPECT_NE(TRELM_GetRootElement(doc), 0);  // the host's document stays open
    TRELM_CloseDoc(doc);
    if (c.message)
      EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message});
    else
      EXPECT_TRUE(boxes.Calls().empty());
  }
}

TEST(InterfaceFunc, DecodesParametersByTheirNumberNotTheirOrder)
{
  // 1LL << 40 needs more than 32 bits: its lower half is 0, so a value cut to int anywhere on the
  // way would come back as 0. The children stand in the order 2, 0, 1.
  const int doc = MakeCall("X", 0, {{"int", 10}, {"BOOL", 11}, {"CString*", 1LL << 40}}, {2, 0, 1});
  for (int n = 0; n < 3; ++n) {
    CString type;
    long long value = -1;
    GetInterfaceParam(doc, n, type, value);
    EXPECT_EQ(type, n == 0 ? "int" : n == 1 ? "BOOL" : "CString*");
    // Number 0 must give 10 and number 1 must give 11, wherever the elements stand in the
    // document.
    EXPECT_EQ(value, n == 2 ? (1LL << 40) : 10 + n);
  }
  CString type = "unchanged";
  long long value = 7;
  // The numbers run from 0 to 2, so 3 is missing and both outputs must keep what the caller put
  // in.
  GetInterfaceParam(doc, 3, type, value);
  EXPECT_EQ(type, "unchanged");
  EXPECT_EQ(value, 7);
  // A plain int attribute, as a 32-bit sender writes it, reads as the same number.
  TRELM_SetInt(TRELM_FindFirstChildWithAttr(TRELM_GetRootElement(doc), "num", "0"), "value", -5);
  GetInterfaceParam(doc, 0, type, value);
  EXPECT_EQ(value, -5);
  EXPECT_EQ(GetInterfaceParamCount(doc), 3);
  EXPECT_EQ(GetInterfaceAction(doc), "X");
  TRELM_CloseDoc(doc);
  // The handle is closed by now: reading from it has to give the empty action and a count of 0.
  EXPECT_EQ(GetInterfaceAction(doc), "");
  EXPECT_EQ(GetInterfaceParamCount(doc), 0);
}

TEST_F(HostEntry, AnAddressOfThisProcessTravelsIntactInAnyChildOrder)
{
  ASSERT_NE(Create(), nullptr);
  CString text = "Pos. 12: Sparren über der Garage";
  // With BOOL 1 the command takes the text from the caller's string into the model; the second
  // call, with 0, writes it back through another address and uses another child order.
  EXPECT_EQ(Send("PosAnnotation", {{"CWnd*", Addr(dlg)}, {"CString*", Addr(&text)}, {"BOOL", 1}}, {2, 0, 1}), 1);
  CString back;
  EXPECT_EQ(Send("PosAnnotation", {{"CWnd*", Addr(dlg)}, {"CString*", Addr(&back)}, {"BOOL", 0}}, {1, 2, 0}), 1);
  EXPECT_EQ(back, text);
  EXPECT_EQ(dlg->m_Data.m_strPosDesc, text);
}

// The exception must not leave interfaceFunc. The host gets 0, and the exception's text appears in
// the message box.
TEST_F(HostEntry, ACommandThatThrowsAnswersZeroWithItsMessage)
{
  ASSERT_NE(Create(), nullptr);
  EXPECT_EQ(Send("RegisterShowRtfTip", {{"TYPE_SHOWRTFTIP", FuncAddr(&ThrowingTip)}}), 1);
  MessageBoxRecorder boxes;
  // The page change of SetData shows the start page's tip, which throws.
  EXPECT_EQ(Send("SetData", {{"CWnd*", Addr(dlg)}, {"int", 0}}), 0);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Tipp kaputt"});
}

// ---- Export targets

TEST_F(HostEntry, ExportTargetsAreTheSixRoofModulesAndExportAcceptsEachOfThem)
{
  // The list starts with two entries, one of them a real target. The command has to replace them,
  // since appending would give 2 + 6 = 8 entries and H1 twice.
  vecExportToStruct targets = {{"X", "Y"}, {"DOZA", "H1"}};
  CString unused;
  // The second parameter carries the type text "anything" and the call still answers 1, so its
  // type is not checked.
  EXPECT_EQ(Send("CanExportTo", {{"vecExportToStruct*", Addr(&targets)}, {"anything", Addr(&unused)}}), 1);
  ASSERT_EQ(targets.size(), 6u);
  const int source = Position();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    EXPECT_EQ(targets[i].strProgName, "DOZA");
    // Index 0 must be H1 and index 5 must be H6, so the order of the list is fixed too.
    EXPECT_EQ(targets[i].strModuleName, CString("H") + CString(std::to_string(i + 1).c_str()));
    CString prog = targets[i].strProgName, module = targets[i].strModuleName;
    CString path = (dir / ("out" + std::to_string(i) + ".vkx")).c_str();
    EXPECT_EQ(Send("Export", {{"int", source}, {"CString*", Addr(&prog)}, {"CString*", Addr(&module)}, {"CString*", Addr(&path)}}),
              1)
        << module;
    // The answer 1 alone does not show which module was written, so the exported file is opened
    // and its root attribute compared.
    const int out = TRELM_OpenDoc(path);
    EXPECT_STREQ(TRELM_GetString(TRELM_GetRootElement(out), "modulename"), module.GetString());
    TRELM_CloseDoc(out);
  }
}

TEST_F(HostEntry, ExportToAnotherModuleAnswersZeroAndStillWritesTheFile)
{
  const int source = Position();
  CString prog = "DOZA", module = "H7", path = (dir / "h7.vkx").c_str();
  // The 0 means that H7 is no roof target. It does not mean that nothing was written, as the next
  // check shows.
  EXPECT_EQ(Send("Export", {{"int", source}, {"CString*", Addr(&prog)}, {"CString*", Addr(&module)}, {"CString*", Addr(&path)}}), 0);
  EXPECT_TRUE(std::filesystem::exists(path.GetString()));
  // The program code of the older key is no target either.
  prog = "DACH";
  module = "H1";
  // Calls the command without a call document, so the refusal is shown to come from the export and
  // not from decoding.
  EXPECT_EQ(ExportToRoofModule(source, prog, module, path), 0);
}

// A purlin roof with a left rafter of span 5.0, height 2.5, lower cantilever 0.5 and two supports.
void PurlinRoof(CDachData& d)
{
  d.m_Steu.dachtyp = 1;
  d.m_Syst.bauteil[0].l = 5.0;
  d.m_Syst.bauteil[0].h = 2.5;
  // Given as a formula whose value is 0.25 * 2 = 0.5. The tests check text and value separately,
  // because a transfer by value alone would lose the formula.
  d.m_Syst.bauteil[0].lku = "0.25*2";
  DACH_LagerType foot, ridge;
  foot.bauteil = 1;
  foot.art = 1;
  ridge.bauteil = 1;
  ridge.art = 2;
  ridge.x = 5.0;
  // The supports are held twice, in the list of the rafter and in the common SupportList. Both
  // carry part number 1 although the rafter has index 0, and a transfer has to renumber both
  // lists.
  d.m_Syst.bauteil[0].lager = {foot, ridge};
  d.m_Syst.SupportList = {foot, ridge};
}

TEST(RoofExport, APurlinRoofBecomesAValleyRafterWithTheRafterGeometry)
{
  CDachData d;
  PurlinRoof(d);
  // From type 1 to type 6: l = 5.0 is expected in both lh and ln, h = 2.5 in hn and the lku
  // formula in lkh.
  CarryRoofGeometry(d, 1, 6);
  const DACH_KehlType& k = d.m_Syst.kehl;
  EXPECT_DOUBLE_EQ(k.lh.GetValue(), 5.0);
  EXPECT_DOUBLE_EQ(k.ln.GetValue(), 5.0);
  EXPECT_DOUBLE_EQ(k.hn.GetValue(), 2.5);
  EXPECT_DOUBLE_EQ(k.lkh.GetValue(), 0.5);
  EXPECT_EQ(k.lkh.GetText(), "0.25*2");  // the formula comes along
  // PurlinRoof sets no value of 90, so this one is not carried over from the rafter.
  EXPECT_DOUBLE_EQ(k.a.GetValue(), 90.0);
  ASSERT_EQ(k.lager.size(), 2u);
  ASSERT_EQ(d.m_Syst.SupportList.size(), 2u);
  // The part number must change from 1 to the target type 6, in the list of the part and, below,
  // in the common list.
  for (const DACH_LagerType& s : k.lager)
    EXPECT_EQ(s.bauteil, 6);
  for (const DACH_LagerType& s : d.m_Syst.SupportList)
    EXPECT_EQ(s.bauteil, 6);
  EXPECT_DOUBLE_EQ(k.lager[1].x.GetValue(), 5.0);
}

TEST(RoofExport, AValleyRafterBecomesAHipWithTheMainRoofSpan)
{
  CDachData d;
  d.m_Steu.dachtyp = 6;
  // The four values differ from each other, so a mix-up shows. The 4.0 of lh is expected in lh,
  // lwt and lwf, the 2.0 of hn in hh, and the 3.0 of ln in none of the checked fields.
  d.m_Syst.kehl.lh = 4.0;
  d.m_Syst.kehl.ln = 3.0;
  d.m_Syst.kehl.hn = 2.0;
  d.m_Syst.kehl.lkh = 0.4;
  DACH_LagerType s;
  s.bauteil = 6;
  // Three supports at the source against one in the target and one in the common list: 3
  // afterwards means that the old entries were replaced, while appending would give 4.
  d.m_Syst.kehl.lager = {s, s, s};
  d.m_Syst.grat.lager = {s};
  d.m_Syst.SupportList = {s};
  CarryRoofGeometry(d, 6, 5);
  const DACH_GratType& g = d.m_Syst.grat;
  EXPECT_DOUBLE_EQ(g.lh.GetValue(), 4.0);
  EXPECT_DOUBLE_EQ(g.lwt.GetValue(), 4.0);
  EXPECT_DOUBLE_EQ(g.lwf.GetValue(), 4.0);
  EXPECT_DOUBLE_EQ(g.hh.GetValue(), 2.0);
  EXPECT_DOUBLE_EQ(g.lkh.GetValue(), 0.4);
  ASSERT_EQ(g.lager.size(), 3u);
  ASSERT_EQ(d.m_Syst.SupportList.size(), 3u);
  for (const DACH_LagerType& l : d.m_Syst.SupportList)
    EXPECT_EQ(l.bauteil, 5);
}

TEST(RoofExport, ATargetOfTheSameShapeKeepsItsGeometry)
{
  CDachData d;
  d.m_Syst.grat.lh = 3.0;
  DACH_LagerType s;
  s.bauteil = 5;
  d.m_Syst.grat.lager = {s};
  // Source and target are the same record here, so a transfer that first cleared the target would
  // lose the support.
  CarryRoofGeometry(d, 5, 5);
  EXPECT_DOUBLE_EQ(d.m_Syst.grat.lh.GetValue(), 3.0);
  EXPECT_EQ(d.m_Syst.grat.lager.size(), 1u);
}

TEST_F(HostEntry, ExportOfAPurlinRoofToALowerCaseValleyTarget)
{
  const int source = Position("pfette.vkx");
  {
    CDachData roof;
    // Reads the document first so that the parts PurlinRoof does not set are written back as they
    // were.
    roof.ReadData(source);
    roof.m_hDoc = source;
    PurlinRoof(roof);
    roof.WriteData(source);
  }
  const std::string before = [&] {
    unsigned char p[16];
    TRELM_GetFingerPrint(TRELM_GetHandleByPath(source, "input"), p);
    // A fingerprint is 16 raw bytes and may contain zeros, so the string is built with an explicit
    // length instead of ending at the first zero.
    return std::string(reinterpret_cast<char*>(p), 16);
  }();
  // Both names are in lower case. The export has to accept them and still store the module as
  // "H6", which the check on the reread file shows.
  CString prog = "doza", module = "h6", path = (dir / "kehl.vkx").c_str();
  EXPECT_EQ(Send("Export", {{"int", source}, {"CString*", Addr(&prog)}, {"CString*", Addr(&module)}, {"CString*", Addr(&path)}}), 1);
  unsigned char after[16];
  TRELM_GetFingerPrint(TRELM_GetHandleByPath(source, "input"), after);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(after), 16), before);  // the source is not touched

  const int out = TRELM_OpenDoc(path);
  ASSERT_NE(out, 0);
  CDachData back;
  back.ReadData(out);
  TRELM_CloseDoc(out);
  EXPECT_EQ(back.m_Steu.dachtyp, 6);
  EXPECT_EQ(back.m_strModuleName, "H6");
  EXPECT_DOUBLE_EQ(back.m_Syst.kehl.a.GetValue(), 90.0);
  EXPECT_DOUBLE_EQ(back.m_Syst.kehl.lh.GetValue(), 5.0);
  EXPECT_DOUBLE_EQ(back.m_Syst.kehl.ln.GetValue(), 5.0);
  // Without this check the loop below would pass on an empty list and prove nothing about the part
  // numbers.
  ASSERT_FALSE(back.m_Syst.SupportList.empty());
  for (const DACH_LagerType& l : back.m_Syst.SupportList)
    EXPECT_EQ(l.bauteil, 6);
}

// ---- The dialog through the host commands

TEST_F(HostEntry, CreateInputDlgGivesAHiddenRoofDialogOnTheHostWindow)
{
  ASSERT_NE(Create(), nullptr);
  EXPECT_STREQ(dlg->GetRuntimeClass()->m_lpszClassName, "CDachDlg");
  EXPECT_EQ(AsDachDlg(dlg), dlg);
  EXPECT_FALSE(dlg->IsWindowVisible());
  EXPECT_EQ(::GetParent(dlg->m_hWnd), host.m_hWnd);
  const auto& pages = dlg->m_TabCtrl.GetPages();
  ASSERT_EQ(pages.size(), 7u);
  // Six captions for seven pages: page 0 takes its caption from the model, so page i is compared
  // with captions[i - 1], for example page 1 with "Steuerwerte".
  const char* captions[] = {"Steuerwerte", "System", "Belastung", "Querschnitte", "Einzelpunkte", "Ergebnisse"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(pages[i].nPageId, i);
    if (i > 0) {
      EXPECT_EQ(pages[i].strCaption, captions[i - 1]);
    }
  }
  EXPECT_EQ(pages[0].strCaption, dlg->m_Data.GetPreliminaryTextTitle());
  EXPECT_EQ(dlg->m_TabCtrl.GetItemCount(), 7);
}

TEST_F(HostEntry, SetDataReadsADocumentOnceAndSelectsTheStartPageEachTime)
{
  ASSERT_NE(Create(), nullptr);
  const int doc = Position();
  TRELM_SetString(TRELM_GetHandleByPath(doc, "input"), "posDesc", "erste");
  EXPECT_EQ(Send("SetData", {{"CWnd*", Addr(dlg)}, {"int", doc}}), 1);
  EXPECT_EQ(dlg->m_Data.m_hDoc, doc);
  EXPECT_EQ(dlg->m_Data.m_strPosDesc, "erste");
  EXPECT_EQ(dlg->m_TabCtrl.GetCurrentPageId(), 2);

  // Leaves the start page, so that the next SetData has to bring page 2 back visibly.
  dlg->SelectTabPage(4, &dlg->m_TabCtrl);
  // Changes the document behind the dialog's back. A second SetData with the same handle keeps the
  // model, which protects unsaved input from being overwritten.
  TRELM_SetString(TRELM_GetHandleByPath(doc, "input"), "posDesc", "zweite");
  EXPECT_EQ(Send("SetData", {{"CWnd*", Addr(dlg)}, {"int", doc}}), 1);
  EXPECT_EQ(dlg->m_Data.m_strPosDesc, "erste");  // not read again
  EXPECT_EQ(dlg->m_TabCtrl.GetCurrentPageId(), 2);

  dlg->m_Data.m_strPosDesc = "im Dialog";
  // Handle 0 detaches the document but leaves the input in the model, and the command still
  // answers 1.
  EXPECT_EQ(Send("SetData", {{"CWnd*", Addr(dlg)}, {"int", 0}}), 1);
  EXPECT_EQ(dlg->m_Data.m_hDoc, 0);
  EXPECT_EQ(dlg->m_Data.m_strPosDesc, "im Dialog");
}

TEST_F(HostEntry, GetDataWritesOnlyTheDialogsOwnDocument)
{
  ASSERT_NE(Create(), nullptr);
  const int doc = Position("a.vkx");
  const int other = Position("b.vkx");
  // Copied into a string of its own, so that the later comparison does not depend on the library's
  // pointer staying valid.
  const std::string otherDesc = TRELM_GetString(TRELM_GetHandleByPath(other, "input"), "posDesc");
  ASSERT_EQ(SetDialogData(dlg, doc), 1);
  dlg->m_Data.m_strPosDesc = "neu";
  // A foreign handle is answered with 1 as well, so the host cannot read from the answer whether
  // anything was written.
  EXPECT_EQ(Send("GetData", {{"CWnd*", Addr(dlg)}, {"int", other}}), 1);
  EXPECT_EQ(TRELM_GetString(TRELM_GetHandleByPath(other, "input"), "posDesc"), otherDesc);
  // Guards the comparison before it: had the other document held "neu" from the start, it would
  // show nothing.
  EXPECT_NE(otherDesc, "neu");
  EXPECT_EQ(Send("GetData", {{"CWnd*", Addr(dlg)}, {"int", doc}}), 1);
  EXPECT_STREQ(TRELM_GetString(TRELM_GetHandleByPath(doc, "input"), "posDesc"), "neu");

  // The roof itself is written too (the pages show what the model holds before they store it).
  dlg->m_Data.m_Steu.dachtyp = 5;
  dlg->UpdateAllTabs(FALSE);
  // The default -1 separates a missing attribute from a stored 0, so this 0 really stands in the
  // document.
  EXPECT_EQ(TRELM_GetIntByPath(other, "input\\steu", "dachtyp", -1), 0);
  EXPECT_EQ(Send("GetData", {{"CWnd*", Addr(dlg)}, {"int", doc}}), 1);
  EXPECT_EQ(TRELM_GetIntByPath(doc, "input\\steu", "dachtyp", -1), 5);
  EXPECT_EQ(TRELM_GetIntByPath(other, "input\\steu", "dachtyp", -1), 0);
}

TEST_F(HostEntry, CreateEmptyDocLeavesTheDialogsModelAsItWas)
{
  ASSERT_NE(Create(), nullptr);
  const int doc = Position();
  ASSERT_EQ(SetDialogData(dlg, doc), 1);
  dlg->m_Data.m_strPosDesc = "Bestand";
  // These values exist in the model alone and were never written to the document, so losing them
  // while the empty document is made could not be repaired by reading again.
  dlg->m_Data.m_Syst.bauteil[0].l = 6.5;
  // The returned number is a new document handle, not a success flag. The caller owns it and
  // closes it below.
  const long long empty = Send("CreateEmptyDoc", {{"CWnd*", Addr(dlg)}});
  ASSERT_NE(empty, 0);
  const int h = static_cast<int>(empty);
  EXPECT_NE(h, doc);
  EXPECT_NE(TRELM_FindFirstChild(TRELM_GetRootElement(h), "input"), 0);
  EXPECT_STREQ(TRELM_GetString(TRELM_GetHandleByPath(h, "input"), "posDesc"), "");
  // The new document takes its program name from the position the dialog has loaded, although its
  // input is empty.
  EXPECT_STREQ(TRELM_GetString(TRELM_GetRootElement(h), "progname"), "TESTPOS");
  TRELM_CloseDoc(h);
  EXPECT_EQ(dlg->m_Data.m_hDoc, doc);
  EXPECT_EQ(dlg->m_Data.m_strPosDesc, "Bestand");
  EXPECT_DOUBLE_EQ(dlg->m_Data.m_Syst.bauteil[0].l.GetValue(), 6.5);
}

TEST_F(HostEntry, AnnotationsOfTheCurrentPage)
{
  ASSERT_NE(Create(), nullptr);
  // The command has no page parameter: the page that is current at the time of the call decides
  // whose text is written or read.
  dlg->SelectTabPage(3, &dlg->m_TabCtrl);
  CString text = "Lasten nach Gutachten";
  EXPECT_EQ(Send("Annotation", {{"CWnd*", Addr(dlg)}, {"CString*", Addr(&text)}, {"BOOL", 1}}), 1);
  CString back = "x";
  EXPECT_EQ(Send("Annotation", {{"CWnd*", Addr(dlg)}, {"CString*", Addr(&back)}, {"BOOL", 0}}), 1);
  EXPECT_EQ(back, text);
  dlg->SelectTabPage(4, &dlg->m_TabCtrl);
  // The string still holds the text of page 3, so an empty result proves that the command wrote
  // page 4's empty text and did not just leave the string alone.
  EXPECT_EQ(Send("Annotation", {{"CWnd*", Addr(dlg)}, {"CString*", Addr(&back)}, {"BOOL", 0}}), 1);
  EXPECT_EQ(back, "");
}

TEST_F(HostEntry, AWindowThatIsNoRoofDialogIsLeftAlone)
{
  CString text = "x";
  const int doc = Position();
  // For a window of another class the four commands that return a status answer 1 and do nothing.
  // CreateEmptyDoc returns a handle, so there the answer is 0, and a null window is treated the
  // same way.
  EXPECT_EQ(Send("SetData", {{"CWnd*", Addr(&host)}, {"int", doc}}), 1);
  EXPECT_EQ(Send("GetData", {{"CWnd*", Addr(&host)}, {"int", doc}}), 1);
  EXPECT_EQ(Send("Annotation", {{"CWnd*", Addr(&host)}, {"CString*", Addr(&text)}, {"BOOL", 0}}), 1);
  EXPECT_EQ(Send("PosAnnotation", {{"CWnd*", Addr(&host)}, {"CString*", Addr(&text)}, {"BOOL", 0}}), 1);
  EXPECT_EQ(text, "x");
  EXPECT_EQ(Send("CreateEmptyDoc", {{"CWnd*", Addr(&host)}}), 0);
  EXPECT_EQ(Send("CreateEmptyDoc", {{"CWnd*", 0}}), 0);
}

TEST_F(HostEntry, APreviewForAWindowThatIsNoRoofDialogIsRefused)
{
  ASSERT_NE(Create(), nullptr);
  // Emptied after Create, so that the single line expected below comes from the refused command.
  ClearMessageLog();
  const int windows = CountWindows();
  EXPECT_EQ(Send("CreatePreviewDlg", {{"CWnd*", Addr(&host)}, {"CWnd*", Addr(&host)}, {"BOOL", 0}}), 0);
  // An unchanged window count shows that no half-made preview window is left behind.
  EXPECT_EQ(CountWindows(), windows);
  const auto lines = GetMessageLogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("CreatePreviewDlg: kein Eingabedialog"), std::string::npos);
  MessageBoxRecorder boxes;
  // Two parameters instead of three: the count is refused before the windows are looked at.
  EXPECT_EQ(Send("CreatePreviewDlg", {{"CWnd*", Addr(&host)}, {"CWnd*", Addr(dlg)}}), 0);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Wrong number of parameters!"});
}

TEST_F(HostEntry, ThePreviewIsLinkedToTheMainDialogsData)
{
  ASSERT_NE(Create(), nullptr);
  // The flag may be any number, and each pass destroys its preview, so the links must also be set
  // up anew for a second and third preview of the same dialog.
  for (int flag : {0, 1, 7}) {
    CWnd* w = reinterpret_cast<CWnd*>(static_cast<std::intptr_t>(
        Send("CreatePreviewDlg", {{"CWnd*", Addr(&host)}, {"CWnd*", Addr(dlg)}, {"BOOL", flag}})));
    ASSERT_NE(w, nullptr) << flag;
    EXPECT_STREQ(w->GetRuntimeClass()->m_lpszClassName, "CDachPreviewDlg");
    EXPECT_TRUE(w->IsWindowVisible());
    EXPECT_EQ(w->GetParent(), &host);
    auto* preview = static_cast<CDachPreviewDlg*>(w);
    CDachData& d = dlg->m_Data;
    EXPECT_EQ(d.GetPreviewDialog(), static_cast<CDachPreviewDialog*>(preview));
    EXPECT_EQ(d.m_p3DControl, &preview->m_Page3D.m_Control);
    EXPECT_EQ(d.m_p2DControl, &preview->m_Page2D.m_Control);
    EXPECT_EQ(d.m_pResultControl, &preview->m_PageResu.m_Control);
    // The results page and the model must point to the same control, otherwise they would serve
    // different views.
    EXPECT_EQ(dlg->m_ResultsDlg.GetResultControl(), &preview->m_PageResu.m_Control);
    // as the host does: by the handle (the preview deletes itself with its window)
    ::DestroyWindow(w->GetSafeHwnd());
  }
}

TEST_F(HostEntry, APreviewDestroyedFirstLeavesTheDataWithoutLinks)
{
  ASSERT_NE(Create(), nullptr);
  const int doc = Position();
  ASSERT_EQ(Send("SetData", {{"CWnd*", Addr(dlg)}, {"int", doc}}), 1);
  CWnd* w = reinterpret_cast<CWnd*>(static_cast<std::intptr_t>(
      Send("CreatePreviewDlg", {{"CWnd*", Addr(&host)}, {"CWnd*", Addr(dlg)}, {"BOOL", 0}})));
  ASSERT_NE(w, nullptr);
  // the rafter count of the preview goes with the data exchange of the main dialog
  w->SetDlgItemText(CDachPreviewDlg::IDC_RAFTERS, "7");
  // GetData collects the preview's field together with the dialog's pages, so the 7 typed there
  // must arrive in the document.
  ASSERT_EQ(Send("GetData", {{"CWnd*", Addr(dlg)}, {"int", doc}}), 1);
  EXPECT_EQ(TRELM_GetInt(TRELM_GetHandleByPath(doc, "input\\steu"), "anzsparren3d"), 7);
  // as the host does: by the handle (the preview deletes itself with its window)
  ::DestroyWindow(w->GetSafeHwnd());
  CDachData& d = dlg->m_Data;
  // The preview object is gone with its window, so a link left in the model or the results page
  // would point to freed memory.
  EXPECT_EQ(d.GetPreviewDialog(), nullptr);
  EXPECT_EQ(d.m_p2DControl, nullptr);
  EXPECT_EQ(d.m_p3DControl, nullptr);
  EXPECT_EQ(d.m_pResultControl, nullptr);
  EXPECT_EQ(dlg->m_ResultsDlg.GetResultControl(), nullptr);
  // Drawing and saving must both still work once the links are null.
  d.RefreshPreview(nullptr);
  EXPECT_EQ(Send("GetData", {{"CWnd*", Addr(dlg)}, {"int", doc}}), 1);
}

TEST_F(HostEntry, APreviewOutlivingItsMainDialogDrawsNothing)
{
  ASSERT_NE(Create(), nullptr);
  auto* preview = reinterpret_cast<CDachPreviewDlg*>(static_cast<std::intptr_t>(
      Send("CreatePreviewDlg", {{"CWnd*", Addr(&host)}, {"CWnd*", Addr(dlg)}, {"BOOL", 0}})));
  ASSERT_NE(preview, nullptr);
  delete dlg;
  // Cleared because TearDown deletes dlg and would otherwise delete it a second time.
  dlg = nullptr;
  EXPECT_EQ(preview->GetData(), nullptr);
  CRect rc;
  preview->m_TabCtrl.GetItemRect(0, &rc);
  // A click makes the preview change its page while it has no data, and UpdateData then runs its
  // exchange in the same state.
  EXPECT_TRUE(AfxSimulateClick(&preview->m_TabCtrl, rc.CenterPoint()));
  EXPECT_EQ(preview->GetCurrentPage(), 0);
  preview->UpdateData(TRUE);
  // as the host does: by the handle (the preview deletes itself with its window)
  ::DestroyWindow(preview->GetSafeHwnd());
}

TEST_F(HostEntry, PreTranslateMessageReachesTheApplicationObject)
{
  ASSERT_NE(Create(), nullptr);
  MSG msg{};
  msg.hwnd = dlg->m_hWnd;
  msg.message = WM_MOUSEMOVE;
  // The command's answer is compared with a direct call on the same message, so the test does not
  // fix which value the application object gives.
  EXPECT_EQ(Send("PreTranslateMessage", {{"MSG*", Addr(&msg)}}), GetMorvaneApp().PreTranslateMessage(&msg));
  EXPECT_EQ(AfxGetApp(), &GetMorvaneApp());
}

TEST(MorvaneApp, TheRichEditLibraryLoadsFromTheWindowLayer)
{
  EXPECT_NE(GetMorvaneApp().m_hRichEdit, 0u);
  EXPECT_NE(::LoadLibraryA("msftedit.dll"), 0u);
}

// ---- Page change

TEST_F(HostEntry, TheTipOfTheSelectedPageGoesToTheHostsRoutine)
{
  ASSERT_NE(Create(), nullptr);
  // Registered after Create, so a tip shown while the dialog is built cannot get into the list,
  // and exactly one entry is expected.
  EXPECT_EQ(Send("RegisterShowRtfTip", {{"TYPE_SHOWRTFTIP", FuncAddr(&RecordTip)}}), 1);
  dlg->SelectTabPage(3, &dlg->m_TabCtrl);
  EXPECT_EQ(g_tips, std::vector<std::string>{"DachLastDlg.rtf"});
}

TEST_F(HostEntry, TheResultsPageCalculatesWhenItBecomesCurrent)
{
  ASSERT_NE(Create(), nullptr);
  const int doc = Position();
  const int root = TRELM_GetRootElement(doc);
  ASSERT_EQ(SetDialogData(dlg, doc), 1);
  // a table left from before: the page shows what this calculation gave, nothing older
  dlg->m_ResultTables.tables = {{1, "Auflager", "a.rtf", 163, 0, {{"Az", "4,33"}}}};
  SetShowRtfTipRoutine(&RecordTip);

  dlg->SelectTabPage(6, &dlg->m_TabCtrl);
  // The test routine counts its calls in the root element, so calcCount tells whether opening the
  // page really calculated.
  EXPECT_EQ(TRELM_GetInt(root, "calcCount"), 1);
  EXPECT_TRUE(dlg->m_ResultsDlg.GetStyle() & WS_VISIBLE);
  // the test routine's result holds no roof results: the model read none, and the page shows none
  EXPECT_TRUE(dlg->m_Data.m_Result.tables.empty());
  EXPECT_TRUE(dlg->m_ResultTables.tables.empty());
  EXPECT_EQ(dlg->m_ResultTables.strMessage, "gerechnet");
  EXPECT_EQ(dlg->m_ResultsDlg.m_Tree.GetCount(), 0);
  EXPECT_EQ(g_tips.back(), "DachResuDlg.rtf");
  const CString rtf = TRELM_GetCompleteFileName(doc);
  ASSERT_EQ(dlg->m_ResultsDlg.GetConnectionFiles().size(), 2u);
  // Cuts the four characters of ".vkx" from the full file name: Dach1.vkx gives Dach1.TirskL.vkx
  // and, for the other side, Dach1.TirskR.vkx.
  EXPECT_EQ(dlg->m_ResultsDlg.GetConnectionFiles()[0], rtf.Left(rtf.GetLength() - 4) + ".TirskL.vkx");
  EXPECT_EQ(dlg->m_ResultsDlg.GetConnectionFiles()[1], rtf.Left(rtf.GetLength() - 4) + ".TirskR.vkx");
  EXPECT_EQ(dlg->m_ResultsDlg.GetRefreshPreview(), 1);

  dlg->SelectTabPage(6, &dlg->m_TabCtrl);
  dlg->OnTabChanged();  // a host command's page change on the open results page
  // Still 1: neither choosing the open page again nor a repeated page change may calculate a
  // second time.
  EXPECT_EQ(TRELM_GetInt(root, "calcCount"), 1);

  dlg->SelectTabPage(3, &dlg->m_TabCtrl);
  EXPECT_FALSE(dlg->m_ResultsDlg.GetStyle() & WS_VISIBLE);
  // Coming back runs the calculation step again: with the result gone it calls the routine.
  TRELM_DeleteElement(TRELM_FindFirstChild(root, "result"));
  dlg->SelectTabPage(6, &dlg->m_TabCtrl);
  EXPECT_EQ(TRELM_GetInt(root, "calcCount"), 2);
  EXPECT_EQ(dlg->m_ResultsDlg.m_Tree.GetCount(), 0);
}

TEST_F(HostEntry, NoResultEndsOnTheSystemPage)
{
  ASSERT_NE(Create(), nullptr);
  const int doc = Position("Dach1.vkx", "TESTNORES");
  ASSERT_EQ(SetDialogData(dlg, doc), 1);
  dlg->SelectTabPage(6, &dlg->m_TabCtrl);
  EXPECT_EQ(TRELM_GetInt(TRELM_GetRootElement(doc), "called"), 11);  // the routine ran, with the report flag
  // Without a result there is nothing to show, so the dialog leaves the results page for page 2.
  EXPECT_EQ(dlg->m_TabCtrl.GetCurrentPageId(), 2);
}

TEST(DachDlg, ConnectionFilesReplaceOnlyTheFinalExtension)
{
  // The folder name contains ".vkx" as well, so replacing the first match would damage the path.
  // The next case has its extension in capitals.
  EXPECT_EQ(CDachDlg::ConnectionFile("/p/a.vkx/Dach.vkx", ".TirskL.vkx"), "/p/a.vkx/Dach.TirskL.vkx");
  EXPECT_EQ(CDachDlg::ConnectionFile("/p/Dach.VKX", ".TirskR.vkx"), "/p/Dach.TirskR.vkx");
}

TEST_F(HostEntry, HelpOpensTheDocumentOfThePageAndRoofType)
{
  ASSERT_NE(Create(), nullptr);
  ShellRequestRecorder shell;
  dlg->m_Data.m_Steu.dachtyp = 5;
  dlg->UpdateAllTabs(FALSE);
  dlg->SelectTabPage(2, &dlg->m_TabCtrl);
  HELPINFO info{};
  dlg->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  ASSERT_EQ(shell.Requests().size(), 1u);
  EXPECT_NE(shell.Requests()[0].file.find("help\\Velk-DOZA System Gratsparren.pdf"), std::string::npos);
  dlg->m_Data.m_Steu.dachtyp = 7;
  dlg->UpdateAllTabs(FALSE);
  dlg->SelectTabPage(3, &dlg->m_TabCtrl);
  dlg->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  // The count stays at 1, so page 3 with roof type 7 has no document and the help request opens
  // nothing.
  EXPECT_EQ(shell.Requests().size(), 1u);
  EXPECT_EQ(CDachDlg::GetHelpFile(3, 4), "help\\Velk-DOZA Belastung Kehlbalkendächer.pdf");
  // Page 9 does not exist among the seven pages and falls back to the general document.
  EXPECT_EQ(CDachDlg::GetHelpFile(9, 0), "help\\Velk-DOZA Anwendungsbereich und Programmleistungen.pdf");
}

TEST_F(HostEntry, ResizingRegistersTheTwoWindowsOnceThePagesExist)
{
  CDachDlg early;
  // Without a window there is nothing to lay out, so the call must return without registering
  // anything.
  early.RepositionControls();  // no window yet
  EXPECT_EQ(early.m_ResizeCtrl.GetCount(), 0);
  ASSERT_NE(Create(), nullptr);
  EXPECT_EQ(dlg->m_ResizeCtrl.GetCount(), 2);  // the start laid the pages out
  dlg->SetWindowPos(nullptr, 0, 0, 900, 700, SWP_NOZORDER);
  dlg->RepositionControls();
  // Resizing and a further call must not register the windows again, so the count stays at 2.
  EXPECT_EQ(dlg->m_ResizeCtrl.GetCount(), 2);
  CRect frame, page;
  RelativeWindowRect(dlg, dlg->GetDlgItem(CDachDlg::IDC_FRAME), frame);
  RelativeWindowRect(dlg, &dlg->m_ResultsDlg, page);
  // The results page has to cover the frame exactly, also after the change to 900 by 700.
  EXPECT_EQ(page, frame);
}

// ---- The sending side of a module record

TEST(ModuleRecord, CallsTheInterfaceOfItsModuleAndClosesTheCallDocument)
{
  ProgDBEntry e;
  e.m_strDLLName = "Morvane.dll";
  e.m_strProcName = "interfaceFunc";
  vecExportToStruct targets;
  CString unused;
  EXPECT_EQ(e.CallCanExportTo(&targets, &unused), 1);
  EXPECT_EQ(targets.size(), 6u);
  // The record keeps the library handle once the first call has loaded it.
  EXPECT_NE(e.m_hInterfaceLib, 0u);

  const int doc = ProgDBEntry::CreateCallDocument("Foo", TRUE);
  // Parameters are numbered from 0 in the order they are added, and the count grows with them:
  // "int" becomes 0, "BOOL" becomes 1 and numOfParams becomes 2.
  ProgDBEntry::AddInterfaceParam(doc, "int", 5);
  ProgDBEntry::AddInterfaceParam(doc, "BOOL", 1);
  const int root = TRELM_GetRootElement(doc);
  EXPECT_STREQ(TRELM_GetString(root, "action"), "Foo");
  EXPECT_EQ(TRELM_GetInt(root, "numOfParams"), 2);
  EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChildWithAttr(root, "num", "1"), "value"), 1);
  MessageBoxRecorder boxes;
  EXPECT_EQ(e.CallInterface(doc), 0);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Funktion 'Foo' nicht implementiert!"});
  // CallInterface closes the document it was given, unlike interfaceFunc, which leaves it open.
  // The handle must not be used after this call.
  EXPECT_EQ(TRELM_GetRootElement(doc), 0);
}

// Adds 40 to the parameter count so that the answer cannot be taken for a plain success value:
// CallSilentCalc sends one parameter, which gives 41.
long long HostRoutine(int hDoc) { return TRELM_GetInt(TRELM_GetRootElement(hDoc), "numOfParams") + 40; }

TEST(ModuleRecord, MissingLibrariesAndFunctionsAreToldAndAnswerZero)
{
  struct Case
  {
    const char* dll;
    const char* proc;
    long long result;
    const char* message;
  };
  ProgDBEntry::RegisterHostInterface("HostRoutine", &HostRoutine);
  // A missing library and a missing function have different messages. For the program itself the
  // registered name is looked up, and the name of the program is compared with its case.
  const std::vector<Case> cases = {
      {"Nirgends.dll", "interfaceFunc", 0, "Modul Nirgends.dll nicht gefunden"},
      {"Morvane.dll", "keineFunktion", 0, "Interface im Modul Morvane.dll nicht gefunden"},
      {"brevanix.exe", "HostRoutine", 41, nullptr},
      // A text of a descriptor is a name, never an address.
      {"brevanix.exe", "7FFF0000", 0, "Interface im Modul brevanix.exe nicht gefunden"},
      {"Brevanix.exe", "HostRoutine", 0, "Modul Brevanix.exe nicht gefunden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dll) + " " + c.proc);
    // A new record for each case, so that no library handle from the case before can answer for
    // it.
    ProgDBEntry e;
    e.m_strDLLName = c.dll;
    e.m_strProcName = c.proc;
    MessageBoxRecorder boxes;
    EXPECT_EQ(e.CallSilentCalc(0), c.result);
    if (c.message)
      EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message});
    else
      EXPECT_TRUE(boxes.Calls().empty());
  }
  // The registration is static and would outlive the test, so it is overwritten with null.
  ProgDBEntry::RegisterHostInterface("HostRoutine", nullptr);
}

}  // namespace

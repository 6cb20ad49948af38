// The frame every connection driver follows, run by a probe driver (a lap joint of kind 2) that
// uses the frame's steps; the design library's calculation is stood in for where a test needs a
// library that designs.
#include "CConnectionCalc.h"
#include "CConnectionCheck.h"

#include "connection_calc_test_support.h"

#include <gtest/gtest.h>

namespace {

// A check that finds the given messages for the lap joint, errors or notes.
struct ScriptedCheck : CConnectionCheck
{
  ScriptedCheck(std::vector<std::string> texts, BYTE nKind) : m_texts(std::move(texts)), m_nKind(nKind) {}
  BYTE CheckLapJoint(CPlausiMessageList* p, BOOL) override
  {
    for (const std::string& t : m_texts)
    {
      CPlausiMessages m;
      m.Set(m_nKind, t.c_str(), 2, 1, 1, 1);
      p->Add(m);
    }
    return m_texts.empty();
  }
  std::vector<std::string> m_texts;
  BYTE m_nKind;
};

class ProbeCalc : public CConnectionCalc
{
public:
  // The lap joint through the frame: loads from the data element, one value per load case and
  // fastener, the summary the largest of them.
  BYTE CalcLapJoint() override
  {
    FrameSpec spec;
    spec.nKind = 2;
    spec.required = required;
    TRELM_HANDLE hAnschluss = 0;
    session = BeginSession(spec, hAnschluss);
    if (!session)
      return FALSE;
    const int nCases = TransferLoads(session, m_hData, TRUE);
    PassPermanentShare(session, hAnschluss);
    if (!RunCalculation(session))
      return FALSE;
    WriteCaseCount(nCases);
    for (long lf = 0; lf <= nCases; ++lf)
      TRELM_SetDouble(FastenerNode(LoadCaseNode(lf), 0), "eta", 0.1 * lf);
    WriteSummary(0.1 * nCases);
    return CloseSession(session);
  }
  std::unique_ptr<CConnectionCheck> MakeCheck() override { return std::make_unique<ScriptedCheck>(messages, messageKind); }
  BOOL StartCalculation(int nSession, CString& strMessage) override
  {
    if (libraryDesigns)
      return TRUE;
    return CConnectionCalc::StartCalculation(nSession, strMessage);
  }

  // The frame's steps for the tests of one step.
  using CConnectionCalc::CheckReading;
  using CConnectionCalc::KcrPassing;
  using CConnectionCalc::MoistureReading;
  using CConnectionCalc::OpenSession;
  using CConnectionCalc::ReadCheckMode;
  using CConnectionCalc::ReadSessionSettings;
  using CConnectionCalc::SetupCallerMember;
  using CConnectionCalc::SizeFixed;

  std::vector<CString> required;
  std::vector<std::string> messages;
  BYTE messageKind = 1;   // 1 errors, 0 notes
  bool libraryDesigns = true;
  int session = 0;
};

class ConnectionFrame : public testing::Test
{
protected:
  // A lap joint, own ("TIRSK") or of the member program ("STAB", code 21), EN 1995 with the
  // German annex; load cases in the data element.
  void Prepare(bool own, const std::vector<double>& normalForces) { Prepare(d, own, normalForces); }
  void Prepare(CallDocument& d, bool own, const std::vector<double>& normalForces)
  {
    TRELM_SetString(d.input, "progname", own ? "TIRSK" : "STAB");
    TRELM_SetString(d.input, "modulename", "H2");
    TRELM_SetInt(d.input, "calc", 21);
    calc.m_hInput = d.input;
    calc.m_hData = d.data;
    calc.m_hResult = d.result;
    calc.m_strModuleName = "H2";
    calc.m_bOwnProgram = own;
    calc.SetNorm(2, 1);
    TRELM_SetInt(d.data, "Anzahl", static_cast<int>(normalForces.size()));
    int i = 0;
    for (double N : normalForces)
      CallDocument::Load(d.data, i++, N, 0, 0, 2, own);
  }
  int All() const { return TRELM_FindFirstChild(d.result, "all"); }

  CallDocument d;
  ProbeCalc calc;
};

TEST_F(ConnectionFrame, ConstructionAndBoltTable)
{
  CConnectionCalc c;
  EXPECT_TRUE(c.m_bOwnProgram);
  EXPECT_TRUE(c.m_strProgName.IsEmpty());
  EXPECT_TRUE(c.m_strModuleName.IsEmpty());
  EXPECT_EQ(c.m_nFirstMember[0], -2);
  // Tensile stress areas of ISO 898-1 in cm²: M 16 157 mm², M 24 353 mm², M 30 561 mm².
  EXPECT_EQ(c.m_strBoltNames[5], "M 16");
  EXPECT_EQ(c.m_dBoltAreas[5], 1.57);
  EXPECT_EQ(c.m_dBoltAreas[8], 3.53);
  EXPECT_EQ(c.m_dBoltAreas[10], 5.61);
  // The hanger stops without its connection and its weld, before the library is asked, with one
  // error naming them (the lap joint, dowel circle and plates calculate with "anschluss" alone).
  CallDocument doc;
  c.m_hInput = doc.input;
  c.m_hData = doc.data;
  c.m_hResult = doc.result;
  LibraryTrace trace;
  for (BYTE (CConnectionCalc::*driver)() :
       {&CConnectionCalc::CalcHanger})
    EXPECT_FALSE((c.*driver)());
  const int error = TRELM_GetFirstChild(doc.result);
  EXPECT_STREQ(TRELM_GetString(error, "Message"),
               "Die Eingabe ist unvollständig, es fehlt: input\\naht");
  EXPECT_EQ(TRELM_GetNextChild(error), 0);
  EXPECT_TRUE(trace.Lines().empty());
}

TEST_F(ConnectionFrame, SessionCallsInOrder)
{
  Prepare(false, {5, 0, 0});
  TRELM_SetDouble(d.anschluss, "AnteilG", 0.35);
  TRELM_SetInt(d.input, "nutzklasse", 1);
  TRELM_SetInt(d.input, "keinKCR", 1);
  LibraryTrace trace;
  ASSERT_TRUE(calc.CalcLapJoint());
  const std::vector<std::string> expected = {
      "HASKEL_StartSession",   "HASKEL_SetCode",          "HASKEL_SetDampness", "HASKEL_SetKCR",
      "HASKEL_DeleteAllLoads", "HASKEL_SetLoadcase2",     "HASKEL_SetLoadcase2", "HASKEL_SetPartofGforNAF",
      "HASKEL_CloseSession"};
  EXPECT_EQ(trace.Names(calc.session), expected);
  EXPECT_EQ(trace.Calls("HASKEL_StartSession", calc.session), (std::vector<std::string>{"2"}));
  EXPECT_EQ(trace.Calls("HASKEL_SetCode", calc.session), (std::vector<std::string>{"2 1"}));
  EXPECT_EQ(trace.Calls("HASKEL_SetDampness", calc.session), (std::vector<std::string>{"1"}));
  EXPECT_EQ(trace.Calls("HASKEL_SetKCR", calc.session), (std::vector<std::string>{"1"}));
  EXPECT_EQ(trace.Calls("HASKEL_SetPartofGforNAF", calc.session), (std::vector<std::string>{"0.35"}));
  EXPECT_EQ(calc.m_dAnteilG, 0.35);
  EXPECT_EQ(HASKEL_SetCode(calc.session, 2, 1), 0);   // closed
}

TEST_F(ConnectionFrame, RefusedDesignWritesTheLibrarysTextAndNoResults)
{
  for (bool own : {false, true})
  {
    CallDocument doc;
    Prepare(doc, own, {5});
    calc.SetNorm(0, 0);            // the library designs nothing after DIN 1052:1988
    calc.libraryDesigns = false;
    EXPECT_FALSE(calc.CalcLapJoint()) << own;
    ASSERT_EQ(CallDocument::Count(doc.result, "error"), 1) << own;
    EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(doc.result, "error"), "Message"),
                 "Funktion für DIN 1052:1988 nicht zugelassen");
    EXPECT_EQ(TRELM_FindFirstChild(doc.result, "all"), 0);
    EXPECT_EQ(TRELM_FindFirstChild(doc.result, "LF_0"), 0);
    EXPECT_EQ(TRELM_FindFirstChild(doc.result, "result"), 0);
    EXPECT_FALSE(TRELM_DoesAttributeExist(doc.result, "maxLF"));
    EXPECT_EQ(HASKEL_SetCode(calc.session, 2, 1), 0) << "the session is closed";
  }
}

TEST_F(ConnectionFrame, SecondCalculationReplacesResultsAndSummary)
{
  Prepare(false, {5, 3});
  ASSERT_TRUE(calc.CalcLapJoint());
  // The earlier calculation's results and summary go, the new ones stand alone.
  TRELM_SetInt(d.data, "Anzahl", 1);
  ASSERT_TRUE(calc.CalcLapJoint());
  EXPECT_EQ(CallDocument::Count(d.result, "all"), 1);
  ASSERT_EQ(CallDocument::Count(d.result, "result"), 1);
  const int summary = TRELM_FindFirstChild(d.result, "result");
  EXPECT_STREQ(TRELM_GetString(summary, "Short"), "max.");
  EXPECT_STREQ(TRELM_GetString(summary, "Long"), "Max. Ausnutzung");
  EXPECT_STREQ(TRELM_GetString(summary, "Unit"), " ");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(summary, "Value"), 0.1);
  EXPECT_EQ(TRELM_GetInt(All(), "maxLF"), 1);
  EXPECT_EQ(TRELM_FindFirstChild(All(), "LF_2"), 0);
  EXPECT_EQ(TRELM_GetDouble(TRELM_FindFirstChild(TRELM_FindFirstChild(All(), "LF_1"), "Erg_0"), "eta"), 0.1);

  // An own position keeps its results in the result element, with one summary too.
  CallDocument own;
  Prepare(own, true, {});
  ASSERT_TRUE(calc.CalcLapJoint());
  ASSERT_TRUE(calc.CalcLapJoint());
  EXPECT_EQ(CallDocument::Count(own.result, "result"), 1);
  EXPECT_EQ(CallDocument::Count(own.result, "LF_0"), 1);
  EXPECT_EQ(TRELM_FindFirstChild(own.result, "all"), 0);
}

TEST_F(ConnectionFrame, LoadCasesWithoutForce)
{
  struct Case
  {
    std::vector<double> forces;
    int maxLF;
  };
  // No force at all: only "LF_0"; a last case without force is not counted, one before a force is.
  const Case cases[] = {{{}, 0}, {{0, 0}, 0}, {{0, 4, 0}, 2}, {{4, 0, 2}, 3}};
  for (const Case& c : cases)
  {
    CallDocument doc;
    Prepare(doc, false, c.forces);
    ASSERT_TRUE(calc.CalcLapJoint());
    const int all = TRELM_FindFirstChild(doc.result, "all");
    EXPECT_EQ(TRELM_GetInt(all, "maxLF"), c.maxLF);
    int nodes = 0;
    for (int h = TRELM_GetFirstChild(all); h; h = TRELM_GetNextChild(h))
      ++nodes;
    EXPECT_EQ(nodes, c.maxLF + 1);
    EXPECT_NE(TRELM_FindFirstChild(all, "LF_0"), 0);
  }
}

TEST_F(ConnectionFrame, PlausibilityMessages)
{
  // An own position with plausibility errors is not calculated: the messages, no session, no
  // results.
  Prepare(true, {5});
  calc.messages = {"Erste Meldung", "Zweite Meldung"};
  {
    LibraryTrace trace;
    EXPECT_FALSE(calc.CalcLapJoint());
    EXPECT_TRUE(trace.Calls("HASKEL_StartCalculation").empty());
  }
  ASSERT_EQ(CallDocument::Count(d.result, "error"), 2);
  EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(d.result, "error"), "Message"), "Erste Meldung");
  EXPECT_EQ(TRELM_FindFirstChild(d.result, "LF_1"), 0);

  // With notes (warnings) alone it is calculated and keeps them.
  CallDocument noted;
  Prepare(noted, true, {5});
  calc.messageKind = 0;
  EXPECT_TRUE(calc.CalcLapJoint());
  ASSERT_EQ(CallDocument::Count(noted.result, "error"), 2);
  EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(noted.result, "error"), "Warnung"), 1);
  EXPECT_NE(TRELM_FindFirstChild(noted.result, "LF_1"), 0);

  // Another program's position stops before its session, at notes as well.
  CallDocument other;
  Prepare(other, false, {});
  LibraryTrace trace;
  EXPECT_FALSE(calc.CalcLapJoint());
  EXPECT_EQ(CallDocument::Count(other.result, "error"), 2);
  EXPECT_EQ(TRELM_FindFirstChild(other.result, "all"), 0);
  // Only the fastener groups of the check object opened their sessions (kind 0).
  for (const std::string& kind : trace.Calls("HASKEL_StartSession"))
    EXPECT_EQ(kind, "0");
}

TEST_F(ConnectionFrame, RequiredInputMissing)
{
  Prepare(false, {5});
  calc.required = {"Lasche"};
  LibraryTrace trace;
  EXPECT_FALSE(calc.CalcLapJoint());
  EXPECT_STREQ(TRELM_GetString(TRELM_GetFirstChild(d.result), "Message"),
               "Die Eingabe ist unvollständig, es fehlt: input\\Lasche");
  TRELM_DeleteElement(TRELM_GetFirstChild(d.result));
  TRELM_AddChildElement(d.input, "Lasche");
  TRELM_DeleteElement(d.anschluss);
  EXPECT_FALSE(calc.CalcLapJoint());
  EXPECT_STREQ(TRELM_GetString(TRELM_GetFirstChild(d.result), "Message"),
               "Die Eingabe ist unvollständig, es fehlt: input\\anschluss");
  EXPECT_EQ(TRELM_GetNextChild(TRELM_GetFirstChild(d.result)), 0);
  EXPECT_TRUE(trace.Lines().empty());
}

TEST_F(ConnectionFrame, CheckModeAndDesignTask)
{
  using R = ProbeCalc::CheckReading;
  struct Case
  {
    R reading;
    int nachweis;
    bool expected;
  };
  const Case cases[] = {{R::Nachweis, 1, true},  {R::Nachweis, 0, false},  {R::Inverted, 0, true},
                        {R::Inverted, 1, false}, {R::AlwaysSet, 0, true}, {R::None, 1, false}};
  for (const Case& c : cases)
  {
    TRELM_SetInt(d.anschluss, "Nachweis", c.nachweis);
    calc.m_bCheckMode = false;
    calc.ReadCheckMode(d.anschluss, c.reading, FALSE, FALSE);
    EXPECT_EQ(calc.m_bCheckMode, c.expected) << static_cast<int>(c.reading) << " " << c.nachweis;
  }
  TRELM_SetInt(d.anschluss, "BemAuf", 2);
  TRELM_SetInt(d.anschluss, "Nachweis", 0);
  calc.m_nDesignTask2 = 0;
  calc.ReadCheckMode(d.anschluss, R::Nachweis, TRUE, FALSE);
  EXPECT_EQ(calc.m_nDesignTask1, 2);
  EXPECT_EQ(calc.m_nDesignTask2, 0);
  EXPECT_EQ(calc.SizeFixed(), 0);   // the size is designed
  calc.ReadCheckMode(d.anschluss, R::Nachweis, TRUE, TRUE);
  EXPECT_EQ(calc.m_nDesignTask2, 2);
  TRELM_SetInt(d.anschluss, "BemAuf", 1);
  calc.ReadCheckMode(d.anschluss, R::Nachweis, TRUE, FALSE);
  EXPECT_EQ(calc.SizeFixed(), 1);
}

TEST_F(ConnectionFrame, ServiceClassAndCrackFactorPassed)
{
  using M = ProbeCalc::MoistureReading;
  using K = ProbeCalc::KcrPassing;
  struct Case
  {
    bool own;
    const char* feuchte;   // own positions: the text of "anschluss"
    int index;             // own positions by index, or "nutzklasse" of another program
    M moisture;
    K kcr;
    int keinKcr;
    std::string dampness, passedKcr;   // trace arguments; "" not passed
  };
  const Case cases[] = {
      {true, "nutzungsklasse 2", 0, M::ByText, K::Always, 1, "1", "1"},
      {true, "", 0, M::ByText, K::Always, 0, "0", "0"},
      {true, "Nutzungsklasse 9", 0, M::ByText, K::OwnOnly, 3, "0", "1"},
      {true, "", 2, M::ByIndex, K::Zero, 1, "2", "0"},
      {false, "", 2, M::ByText, K::Always, 1, "2", "1"},
      {false, "", -1, M::ByText, K::OwnOnly, 1, "0", ""},
  };
  calc.SetNorm(2, 1);
  for (const Case& c : cases)
  {
    CallDocument doc;
    calc.m_hInput = doc.input;
    calc.m_bOwnProgram = c.own;
    TRELM_SetString(doc.anschluss, "Feuchte", c.feuchte);
    if (c.moisture == M::ByIndex)
      TRELM_SetInt(doc.anschluss, "Feuchte", c.index);
    TRELM_SetInt(doc.input, "nutzklasse", c.index);
    TRELM_SetInt(c.own ? doc.anschluss : doc.input, "keinKCR", c.keinKcr);
    LibraryTrace trace;
    const int s = calc.OpenSession(2, calc.ReadSessionSettings(doc.anschluss, c.moisture, c.kcr));
    EXPECT_EQ(trace.Calls("HASKEL_SetDampness"), (std::vector<std::string>{c.dampness})) << c.feuchte;
    const std::vector<std::string> kcr = trace.Calls("HASKEL_SetKCR");
    EXPECT_EQ(kcr, c.passedKcr.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.passedKcr})
        << c.own << " " << static_cast<int>(c.kcr);
    HASKEL_CloseSession(s);
  }
}

TEST_F(ConnectionFrame, CallerSizesForTheFirstMember)
{
  const int child = TRELM_AddChildElement(d.input, "Hauptträger");
  TRELM_SetString(child, "Mat", "C24");
  TRELM_SetDouble(child, "b", 10.0);
  TRELM_SetDouble(child, "h", 20.0);
  TRELM_SetDouble(d.data, "b", 12.0);
  TRELM_SetDouble(d.data, "h", 24.0);
  calc.m_hInput = d.input;
  calc.m_hData = d.data;
  calc.SetNorm(2, 1);
  calc.m_bOwnProgram = true;
  calc.SetupCallerMember(0, "Hauptträger", 0);
  EXPECT_EQ(calc.m_Members[0].b.GetValue(), 10.0);
  calc.m_bOwnProgram = false;
  calc.SetupCallerMember(0, "Hauptträger", 0);
  EXPECT_EQ(calc.m_Members[0].b.GetValue(), 12.0);
  EXPECT_EQ(calc.m_Members[0].h.GetValue(), 24.0);
}

}  // namespace

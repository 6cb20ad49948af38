/*
 * Checks which per-type check CheckConnection runs for the "progname", "modulename" and "calc" of
 * an input element, and that CPlausiMessages survives copying. A recording subclass replaces the
 * ten per-type checks, so a run leaves behind the chosen name, the flag passed on and one message.
 * The fixture keeps one document per test, whose "input" element is passed as both input and data
 * element. One test uses the plain CConnectionCheck instead, to see its own result.
 */
#include "CConnectionCheck.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Records which per-type check the dispatch chose; each appends one note.
struct RecordingCheck : CConnectionCheck
{
  // The default -1 marks the three checks whose signature has no caller-data flag. FALSE goes with
  // the message added here.
  BYTE Note(CPlausiMessageList* p, const char* name, BOOL bCallerData = -1)
  {
    chosen = name;
    flag = bCallerData;
    // The list's Add takes a non-const reference, so the message has to be a named object and not
    // a temporary.
    CPlausiMessages m;
    m.Set(0, name, 2, 1, 4, 1);
    p->Add(m);
    return FALSE;
  }
  BYTE CheckHanger(CPlausiMessageList* p, BOOL b) override { return Note(p, "Hanger", b); }
  BYTE CheckLapJoint(CPlausiMessageList* p, BOOL b) override { return Note(p, "LapJoint", b); }
  BYTE CheckDowelCircle(CPlausiMessageList* p) override { return Note(p, "DowelCircle"); }
  BYTE CheckSplicePlates(CPlausiMessageList* p, BOOL b) override { return Note(p, "SplicePlates", b); }
  BYTE CheckSlottedPlate(CPlausiMessageList* p, BOOL b) override { return Note(p, "SlottedPlate", b); }
  BYTE CheckStepJoint(CPlausiMessageList* p) override { return Note(p, "StepJoint"); }
  BYTE CheckBeamSupport(CPlausiMessageList* p, BOOL b) override { return Note(p, "BeamSupport", b); }
  BYTE CheckRoofDetails(CPlausiMessageList* p, BOOL b) override { return Note(p, "RoofDetails", b); }
  BYTE CheckCrossPressure(CPlausiMessageList* p) override { return Note(p, "CrossPressure"); }
  BYTE CheckGluedRods(CPlausiMessageList* p, BOOL b) override { return Note(p, "GluedRods", b); }
  std::string chosen;
  // Stays -2 until a check runs, which keeps "nothing ran" apart from TRUE, FALSE and the -1 of
  // Note.
  BOOL flag = -2;
};

class Dispatch : public ::testing::Test
{
protected:
  void SetUp() override
  {
    doc = TRELM_CreateDoc("root");
    input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  }
  void TearDown() override { TRELM_CloseDoc(doc); }
  // Rewrites all three keys on each call, so no case sees values of the one before. The check is
  // new each time too: an empty result means that none was dispatched.
  std::string Run(const char* prog, const char* module, int calc = 0, BYTE* pResult = nullptr)
  {
    TRELM_SetString(input, "progname", prog);
    TRELM_SetString(input, "modulename", module);
    TRELM_SetInt(input, "calc", calc);
    RecordingCheck check;
    CPlausiMessageList list;
    const BYTE result = check.CheckConnection(input, input, &list, TRUE);
    if (pResult)
      *pResult = result;
    return check.chosen;
  }
  int doc = 0, input = 0;
};
}  // namespace

TEST_F(Dispatch, OwnPositionsByModuleName)
{
  // H10 must not be taken for H1 by its first characters, and "h1" shows that case counts. H11 has
  // no check.
  const std::pair<const char*, const char*> cases[] = {
      {"H1", "Hanger"},       {"H2", "LapJoint"},    {"H3", "DowelCircle"}, {"H4", "SplicePlates"},
      {"H5", "SlottedPlate"}, {"H6", "StepJoint"},   {"H7", "BeamSupport"}, {"H8", "RoofDetails"},
      {"H9", "CrossPressure"}, {"H10", "GluedRods"}, {"H11", ""},           {"h1", ""}};
  for (const auto& [module, check] : cases)
    EXPECT_EQ(Run("TIRSK", module), check) << module;
}

TEST_F(Dispatch, MemberProgramByCalcCode)
{
  // The module stays H1, which alone would mean the hanger, so 21 giving LapJoint shows that the
  // calc code decides here.
  const std::pair<int, const char*> cases[] = {{10, "Hanger"},       {21, "LapJoint"},     {22, "LapJoint"},
                                               {41, "SplicePlates"}, {42, "SplicePlates"}, {51, "SlottedPlate"},
                                               {53, "SlottedPlate"}, {71, "BeamSupport"},  {74, "BeamSupport"},
                                               {100, "GluedRods"},   {30, ""},             {0, ""}};
  for (const auto& [calc, check] : cases)
    EXPECT_EQ(Run("STAB", "H1", calc), check) << calc;
  EXPECT_EQ(Run("STAB", "H8", 10), "");  // roof details never come from the member program
}

TEST_F(Dispatch, RoofDetailsWhateverTheModule)
{
  TRELM_SetInt(input, "norm", 2);
  TRELM_SetInt(input, "NAD", 1);
  TRELM_SetString(input, "progname", "DOZA");
  TRELM_SetString(input, "modulename", "H3");
  RecordingCheck check;
  CPlausiMessageList list;
  // Called directly and not through Run, because the flag must be FALSE and the check is inspected
  // afterwards. Under TIRSK, H3 would choose the dowel circle.
  check.CheckConnection(input, input, &list, FALSE);
  EXPECT_EQ(check.chosen, "RoofDetails");
  EXPECT_EQ(check.flag, FALSE);
  EXPECT_EQ(check.GetNorm(), 2);
  EXPECT_EQ(check.GetNAD(), 1);
  EXPECT_FALSE(check.m_bOwnProgram);
  // Asserted, so that the test stops before list[0] is read from an empty list.
  ASSERT_EQ(list.GetSize(), 1);
  EXPECT_EQ(list[0].m_strText, "RoofDetails");
}

TEST_F(Dispatch, OtherProgramsAndMissingElementsRunNothing)
{
  // H1 and calc 10 would both choose the hanger under TIRSK or STAB, so only the program name can
  // stop the dispatch.
  for (const char* prog : {"HOLZ", "PEMLOR", "", "tirsk"})
    EXPECT_EQ(Run(prog, "H1", 10), "") << prog;
  RecordingCheck check;
  CPlausiMessageList list;
  // Note returns FALSE as well, so the empty name below is what shows that no check ran.
  EXPECT_EQ(check.CheckConnection(input, 0, &list, TRUE), FALSE);
  EXPECT_EQ(check.chosen, "");
}

TEST_F(Dispatch, ChecksNotBuiltYetFindNothing)
{
  TRELM_SetString(input, "progname", "DOZA");
  CConnectionCheck check;
  CPlausiMessageList list;
  // TRUE with an empty list means nothing was found, unlike the FALSE for a missing element.
  EXPECT_EQ(check.CheckConnection(input, input, &list, FALSE), TRUE);
  EXPECT_EQ(list.GetSize(), 0);
}

TEST(PlausiMessages, SetAndCopyKeepAllSixFields)
{
  CPlausiMessages m;
  EXPECT_TRUE(m.m_strText.IsEmpty());
  // The four codes 2, 3, 6 and 1 differ from one another, so two swapped fields would show.
  m.Set(1, "Es wurden nicht alle Abmessungen eingegeben!", 2, 3, 6, 1);
  CPlausiMessages copy(m), assigned;
  assigned = m;
  for (const CPlausiMessages* p : {&copy, &assigned}) {
    EXPECT_EQ(p->m_strText, "Es wurden nicht alle Abmessungen eingegeben!");
    EXPECT_EQ(p->m_nKind, 1);
    EXPECT_EQ(p->m_nSection, 2);
    EXPECT_EQ(p->m_nBlock, 3);
    EXPECT_EQ(p->m_nRow, 6);
    EXPECT_EQ(p->m_nColumn, 1);
  }
}

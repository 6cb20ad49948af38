// The transfer of members, fasteners and loads into a design session, seen through the design
// library's call trace; the steel strengths of a grade worked by hand.
#include "CConnectionCalc.h"
#include "CVerankerung.h"

#include "connection_calc_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <sstream>

namespace {

// Turns the text of one traced call into its numbers: words are split at blanks, and one that
// begins with a quotation mark is left out. A call with the arguments 3 8 20 0.5236 "NH" gives
// four numbers, so text arguments are checked apart with find. An unquoted word that is no number
// becomes 0, because atof reports no error.
std::vector<double> Numbers(const std::string& args)
{
  std::istringstream in(args);
  std::vector<double> v;
  std::string word;
  // The extraction skips blanks and never yields an empty word, so word[0] is a real character.
  // Empty arguments give an empty vector.
  while (in >> word)
    if (word[0] != '"')
      v.push_back(std::atof(word.c_str()));
  return v;
}

// A test gets its own call document, calculation and library session from this fixture, so no
// selection or norm carries over from one test to the next. Within a test the calculation is
// shared by the cases of a loop, which is why the loops set the norm, check flag and task anew.
class ConnectionTransfer : public TimberMaterials
{
protected:
  // The session is opened once the document and the calculation exist, as it is declared after
  // them. The norm 2 with annex 1 is the starting point; tests of other codes call SetNorm again
  // before they fill a group.
  ConnectionTransfer() : session(HASKEL_StartSession(2))
  {
    calc.SetNorm(2, 1);
    calc.m_hInput = d.input;
    calc.m_hData = d.data;
    calc.m_hResult = d.result;
  }
  // The destructor body runs before the members are destroyed, so the session closes while
  // document and calculation are still there.
  ~ConnectionTransfer() override { HASKEL_CloseSession(session); }

  // A nail group of two C24 members 4 and 8 cm thick, pre-drilled, 3 along and 2 across, with the
  // nail 3.8x100 selected.
  CVerbind& NailGroup(int g)
  {
    CVerbind& v = calc.m_Groups[g];
    // The steps go from the general to the particular: code, system and materials, then the kind,
    // then the thicknesses and pre-drilling, and only then the sizes. Durchm is an index into the
    // size list and can be looked up only once that list is filled.
    v.SetDesignCode(2, 1);
    v.SetConnectionSystem(10);
    v.SetMemberMaterials("C24", "C24");
    v.FillKindList(82);
    v.SelectKindByName("Nägel");
    v.Breite1 = 4.0;
    v.Breite2 = 8.0;
    v.bohr = 1;
    v.FillSizeList(true, false);
    // Stays -1 when the list has no 3.8x100. The tests then fail at the selection and don't go on
    // with some other nail.
    v.Durchm = -1;
    for (INT_PTR i = 0; i < v.m_arrSizes.GetSize(); ++i)
      if (v.m_arrSizes[i] == "3.8x100")
        v.Durchm = static_cast<int>(i);
    v.ValidateSelection(true);
    // Counts and distances are set after ValidateSelection, so the values here are the ones the
    // transfer sees, whatever the validation does to the group.
    v.AnzF = 3;
    v.AnzS = 2;
    // The five distances differ from one another, so a swapped argument shows in the trace. The
    // transfer is expected to pass them in this order: 5, 7, 3, 4, 2.
    v.aup.SetValue(5.0);
    v.arp.SetValue(7.0);
    v.aus.SetValue(3.0);
    v.ars.SetValue(4.0);
    v.min_abr.SetValue(2.0);
    return v;
  }

  CallDocument d;
  CConnectionCalc calc;
  int session;
};

TEST_F(ConnectionTransfer, MemberWithItsValues)
{
  // A C24 rafter 8/20 at 30° under EN 1995-1-1 with the German annex (EN 338 values, gamma_M 1.3):
  // 30° = 0.5236 rad.
  const int child = TRELM_AddChildElement(d.input, "sparren");
  TRELM_SetString(child, "Mat", "C24");
  TRELM_SetDouble(child, "b", 8.0);
  TRELM_SetDouble(child, "h", 20.0);
  TRELM_SetDouble(child, "WinkG", 30.0);
  // The element is read into member 1 of the calculation, while the transfer below sends it as
  // beam 3. The two numbers differ on purpose of the check: a mix-up of member index and beam
  // number would show in the first argument.
  calc.SetupMember(d.input, 1, "sparren", 0);
  LibraryTrace trace;
  calc.TransferMember(session, 1, 3);
  const std::vector<std::string> beam = trace.Calls("HASKEL_SetBeam");
  ASSERT_EQ(beam.size(), 1u);
  const std::vector<double> b = Numbers(beam[0]);
  // Beam number, width, depth and angle. The angle is entered in degrees and passed in radians: 30
  // · π / 180 = 0.5236.
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0], 3);
  EXPECT_EQ(b[1], 8);
  EXPECT_EQ(b[2], 20);
  EXPECT_NEAR(b[3], 0.5236, 1e-4);
  EXPECT_NE(beam[0].find("\"NH\""), std::string::npos);
  // The position in this array is the value's index in the library call. Value 9 is 0 for timber
  // and is filled only in the steel part of this test.
  const double expected[12] = {24, 14.5, 0.4, 21, 2.5, 4, 11000, 350, 4, 0, 1, 1.3};
  const std::vector<std::string> values = trace.Calls("HASKEL_SetBeamSSD");
  // Twelve calls, one per value, with beam, index and value as arguments. The assertion stops the
  // test here, so the loop can't read past the end of the vector.
  ASSERT_EQ(values.size(), 12u);
  for (int i = 0; i < 12; ++i)
  {
    const std::vector<double> v = Numbers(values[i]);
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[1], i);
    EXPECT_NEAR(v[2], expected[i], 1e-9) << i;
  }

  // An S235 flat bar: value 9 is the bending value (f_y) of a steel member.
  CBauteil& bar = calc.m_Members[2];
  // The bar is set up field by field without a document, so the 235 found below can only come from
  // ZulBieg or the grade.
  bar.Art = "Stahl";
  bar.Mat = "S235";
  bar.ZulBieg = 235.0;
  // The same trace object serves both transfers; without clearing, the twelve timber calls would
  // be counted with the steel ones.
  HASKEL_ClearTrace();
  calc.TransferMember(session, 2, 4);
  const std::vector<std::string> steel = trace.Calls("HASKEL_SetBeamSSD");
  ASSERT_EQ(steel.size(), 12u);
  EXPECT_EQ(Numbers(steel[0])[2], 235.0);
  EXPECT_EQ(Numbers(steel[9])[2], 235.0);
}

TEST_F(ConnectionTransfer, FastenerDesignByCheckFlagAndTask)
{
  NailGroup(0);
  ASSERT_GE(calc.m_Groups[0].Durchm, 0);
  // One row is a setting of check flag and task together with what the library must then receive.
  struct Case
  {
    bool check;
    int task;
    double along, across;   // counts passed
    bool distances;
  };
  // With the check flag on, the task has no influence: 3 by 2 and the distances are passed for
  // task 0 and for task 2. With it off, task 0 passes the counts without distances, and task 1
  // passes distances with a count of 1 by 1 in place of the group's 3 by 2. Task 2 with the flag
  // off opens the size and is tested separately.
  const Case cases[] = {{true, 0, 3, 2, true}, {true, 2, 3, 2, true}, {false, 0, 3, 2, false}, {false, 1, 1, 1, true}};
  for (const Case& c : cases)
  {
    calc.m_bCheckMode = c.check;
    calc.m_nDesignTask1 = c.task;
    LibraryTrace trace;
    calc.SetFastenerDesign(session, 0);
    // Nail 3.8x100 (type 27, grade code 12 of nails): d = 3.8 mm, c = "ln" 100 / 10 = 10.0 cm.
    const std::vector<std::string> group = trace.Calls("HASKEL_SetGroup");
    // The expected count of one call relies on the trace of this pass holding nothing of the pass
    // before.
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(Numbers(group[0]), (std::vector<double>{27, 3.8, c.along, c.across, 0, 12})) << c.check << c.task;
    EXPECT_EQ(trace.Calls("HASKEL_SetGroupWithIndex").size(), 1u);
    EXPECT_EQ(trace.Calls("HASKEL_SetFastenerDistances").size(), c.distances ? 1u : 0u);
    EXPECT_EQ(trace.Calls("HASKEL_SetFastenerDistancesWithIndex").size(), c.distances ? 1u : 0u);
    if (c.distances)
    {
      EXPECT_EQ(Numbers(trace.Calls("HASKEL_SetFastenerDistances")[0]), (std::vector<double>{5, 7, 3, 4, 2, 8}));
    }
    const std::vector<std::string> values = trace.Calls("HASKEL_SetFastenerValues");
    ASSERT_EQ(values.size(), 5u);
    // The five fastener values come as pairs of index and value, so entry 2 reads "value 2 is 10".
    EXPECT_EQ(Numbers(values[2]), (std::vector<double>{2, 10}));
    EXPECT_EQ(trace.Calls("HASKEL_SetSpuded"), (std::vector<std::string>{"1"}));
    // The size is fixed in these four cases, so no candidate sizes may reach the library.
    EXPECT_TRUE(trace.Calls("HASKEL_AddDiameterToDesign").empty());
  }
}

TEST_F(ConnectionTransfer, CandidatesOfEverySize)
{
  CVerbind& g = NailGroup(0);
  // Kept for the last check: the transfer goes through the sizes of this same group and must leave
  // its selection as it was.
  const int selected = g.Durchm;
  // Check flag off and task 2 is the setting in which the library gets a list of sizes to choose
  // from.
  calc.m_bCheckMode = false;
  calc.m_nDesignTask1 = 2;
  LibraryTrace trace;
  calc.SetFastenerDesign(session, 0);
  const std::vector<std::string> names = trace.Names();
  ASSERT_FALSE(names.empty());
  // The reset has to come first. Candidates are numbered from 0, and ones left from an earlier
  // design would shift or mix with the new list.
  EXPECT_EQ(names[0], "HASKEL_ResetDiameterToDesign");
  // The diameter is 0 because it is still open; type, counts and grade code are the same as for
  // the fixed nail.
  EXPECT_EQ(Numbers(trace.Calls("HASKEL_SetGroup")[0]), (std::vector<double>{27, 0, 3, 2, 0, 12}));
  EXPECT_EQ(trace.Calls("HASKEL_SetFastenerDistances").size(), 1u);
  // One candidate per size of the nail group (a nail has one type), numbered from 0.
  const std::vector<std::string> added = trace.Calls("HASKEL_AddDiameterToDesign");
  ASSERT_EQ(added.size(), static_cast<std::size_t>(g.m_arrSizes.GetSize()));
  // With a single size, the numbering would be checked for 0 alone.
  ASSERT_GE(added.size(), 2u);
  const std::vector<std::string> values = trace.Calls("HASKEL_SetDiameterToDesignValues");
  // Five values follow per candidate, in the order of the candidates. Candidate k therefore owns
  // the entries 5k to 5k + 4: for k = 3 these are 15 to 19, and its value 2 stands at 17.
  ASSERT_EQ(values.size(), 5 * added.size());
  for (std::size_t k = 0; k < added.size(); ++k)
  {
    const CString size = g.m_arrSizes[static_cast<INT_PTR>(k)];
    EXPECT_NE(added[k].find("\"" + std::string(size) + "\""), std::string::npos);
    EXPECT_EQ(Numbers(values[5 * k])[0], static_cast<double>(k));
    if (size == "3.8x100")
    {
      EXPECT_EQ(Numbers(added[k]), (std::vector<double>{3.8, 0}));
      EXPECT_EQ(Numbers(values[5 * k + 2]), (std::vector<double>{static_cast<double>(k), 2, 10}));
    }
  }
  EXPECT_EQ(trace.Calls("HASKEL_AddDiameterToDesignWithIndex").size(), added.size());
  EXPECT_EQ(names.back(), "HASKEL_SetSpudedWithIndex");
  EXPECT_EQ(g.Durchm, selected);   // the group keeps its selection
}

TEST_F(ConnectionTransfer, PlainFormsCarryGroupZeroOnly)
{
  // The splice and slotted-in plates address every group by its index; a plain call has no
  // group, so it carries group 0 alone (group 1 through it would overwrite group 0).
  struct Case
  {
    const char* module;
    int group;
    bool plain;
  };
  // Only H2 with group 0 may use the plain calls. The same module with group 1, and H4 and H5 even
  // with group 0, must do with the indexed ones.
  const Case cases[] = {{"H4", 0, false}, {"H5", 0, false}, {"H2", 1, false}, {"H2", 0, true}};
  for (const Case& c : cases)
  {
    NailGroup(c.group);
    calc.m_strModuleName = c.module;
    // Task 0 takes the path with a fixed size and task 2 the one with candidates, so both are
    // checked for stray plain calls.
    for (int task : {0, 2})
    {
      calc.m_bCheckMode = false;
      (c.group == 1 ? calc.m_nDesignTask2 : calc.m_nDesignTask1) = task;
      LibraryTrace trace;
      calc.SetFastenerDesign(session, c.group);
      const std::vector<std::string> names = trace.Names();
      ASSERT_FALSE(names.empty());
      // Every traced name without "WithIndex" counts as plain, including a reset of the
      // candidates. Only whether there are such calls matters, not how many.
      int plain = 0;
      for (const std::string& n : names)
        if (n.find("WithIndex") == std::string::npos)
          ++plain;
      EXPECT_EQ(plain > 0, c.plain) << c.module << " " << c.group << " " << task;
      EXPECT_EQ(Numbers(trace.Calls("HASKEL_SetGroupWithIndex")[0])[0], c.group);
    }
  }
}

TEST_F(ConnectionTransfer, SpecialDowelValues)
{
  // A ring connector under SIA 265 (test values): d1 = "dc" 6.5 * 10 = 65 mm, the bolt M12 gives
  // d2 = 12 mm and b = 12, a = "he" 1.5 * 10 = 15; the four minimum areas * 10.
  calc.SetNorm(3, 0);
  CVerbind& g = calc.m_Groups[0];
  g.SetDesignCode(3, 0);
  g.SetConnectionSystem(20);
  g.FillKindList(20);
  g.SelectKindByName("Ringdübel ");
  // The kind is found by a part of its name. The type list and then the size list are filled after
  // it, as both belong to the chosen kind.
  g.Typ = CConnectionBase::FindStringContaining(g.m_arrKinds, "bes. Bauart");
  g.RefreshTypeList(false);
  g.FillSizeList(true, false);
  ASSERT_EQ(g.m_arrSizes.GetSize(), 1);
  EXPECT_EQ(g.m_arrSizes[0], "65 mm");
  g.Durchm = 0;
  g.ValidateSelection(true);
  calc.m_bCheckMode = true;
  LibraryTrace trace;
  // The last argument tells that the size is fixed; the call with 0 further down passes nothing.
  calc.SetDowelValues(session, 0, 0, 1, 1);
  const std::vector<std::string> sia = trace.Calls("HASKEL_SetDowelSIA");
  ASSERT_EQ(sia.size(), 4u);
  // Index 3 with 14, that is an area of 1.4 times 10.
  EXPECT_EQ(Numbers(sia[3]), (std::vector<double>{3, 14}));
  EXPECT_EQ(trace.Calls("HASKEL_SetDowelSIAWithIndex").size(), 4u);
  EXPECT_TRUE(trace.Calls("HASKEL_SetBeam1988").empty());
  // Without the size fixed nothing of the dowel is passed.
  HASKEL_ClearTrace();
  calc.SetDowelValues(session, 0, 0, 1, 0);
  EXPECT_TRUE(trace.Lines().empty());

  HASKEL_ClearTrace();
  calc.SetFastenerDesign(session, 0);
  // The bolt diameter 12 appears here as the fifth number and again below as value 1. The counts 2
  // by 2 are not set in this test; they are what the group holds by itself.
  EXPECT_EQ(Numbers(trace.Calls("HASKEL_SetGroup")[0]), (std::vector<double>{22, 65, 2, 2, 12, 0}));
  const std::vector<std::string> values = trace.Calls("HASKEL_SetFastenerValues");
  ASSERT_EQ(values.size(), 5u);
  EXPECT_EQ(Numbers(values[0]), (std::vector<double>{0, 15}));
  EXPECT_EQ(Numbers(values[1]), (std::vector<double>{1, 12}));
  EXPECT_EQ(Numbers(values[3]), (std::vector<double>{3, 1.3}));   // the bolt hole "dA"

  // As candidates: the SIA values of each candidate.
  calc.m_bCheckMode = false;
  calc.m_nDesignTask1 = 2;
  HASKEL_ClearTrace();
  calc.SetFastenerDesign(session, 0);
  EXPECT_EQ(trace.Calls("HASKEL_AddDiameterToDesign").size(), 1u);
  const std::vector<std::string> candidate = trace.Calls("HASKEL_SetDiameterToDesignValuesSIA");
  ASSERT_EQ(candidate.size(), 4u);
  // A candidate's call has one number more in front: candidate 0, area 0, then 1.1 · 10 = 11.
  EXPECT_EQ(Numbers(candidate[0]), (std::vector<double>{0, 0, 11}));
}

TEST_F(ConnectionTransfer, DinOf1988BearingValues)
{
  calc.SetNorm(0, 0);
  CBauteil& m = calc.m_Members[0];
  // Six different values in the order in which they must be passed, so call i carries i + 1. Call
  // 4, for example, is beam 7, index 4 and BZS = 5.
  m.LE = 1;
  m.LZS = 2;
  m.LZM = 3;
  m.BE = 4;
  m.BZS = 5;
  m.BZM = 6;
  LibraryTrace trace;
  calc.SetDowelValues(session, 0, 0, 7, 1);
  const std::vector<std::string> v = trace.Calls("HASKEL_SetBeam1988");
  ASSERT_EQ(v.size(), 6u);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Numbers(v[i]), (std::vector<double>{7, static_cast<double>(i), i + 1.0}));
  // The newer codes pass nothing here.
  calc.SetNorm(2, 1);
  HASKEL_ClearTrace();
  calc.SetDowelValues(session, 0, 0, 7, 1);
  EXPECT_TRUE(trace.Lines().empty());
}

TEST_F(ConnectionTransfer, Loads)
{
  struct Load
  {
    double N, Q, M;
    int cls;
  };
  struct Case
  {
    const char* what;
    // Goes both to the helper that writes the load case and to the calculation, so the document
    // has the form the calculation expects to read.
    bool own;
    int norm;
    bool absolute;
    int count;                       // "Anzahl"
    std::vector<Load> loads;
    int result;
    std::vector<std::vector<double>> passed;   // N, Q, M, class
  };
  // In all rows the result is the index of the last load case with a force, plus one, and not the
  // number of cases passed. In the first row only case 0 has a force, so the result is 1, although
  // case 1 is passed as well and just the last one is dropped. The row without load cases has a
  // child in the document, but the count 0 rules.
  const Case cases[] = {
      {"a last case without force is left out", false, 2, true, 3, {{1, 0, 0, 2}, {0, 0, 0, 2}, {0, 0, 0, 2}}, 1,
       {{1, 0, 0, 2}, {0, 0, 0, 2}}},
      {"no load case", false, 2, true, 0, {{1, 0, 0, 2}}, 0, {}},
      {"a zero case before a force is passed", false, 2, false, 2, {{0, 0, 0, 3}, {0, 0, 4, 3}}, 2,
       {{0, 0, 0, 3}, {0, 0, 4, 3}}},
      {"class above 9 under EN 1995", false, 2, false, 1, {{1, 0, 0, 10}}, 1, {{1, 0, 0, 1}}},
      {"class above 9 under DIN 1052:1988", false, 0, false, 1, {{1, 0, 0, 10}}, 1, {{1, 0, 0, 10}}},
      {"own position, absolute shear", true, 2, true, 1, {{0, -2, 0, 4}}, 1, {{0, 2, 0, 4}}},
      {"own position, signed shear", true, 2, false, 1, {{0, -2, 0, 4}}, 1, {{0, -2, 0, 4}}},
  };
  for (const Case& c : cases)
  {
    // A new document per row; load cases of a longer row would otherwise still be there for a
    // shorter one.
    CallDocument doc;
    TRELM_SetInt(doc.data, "Anzahl", c.count);
    for (std::size_t i = 0; i < c.loads.size(); ++i)
      CallDocument::Load(doc.data, static_cast<int>(i), c.loads[i].N, c.loads[i].Q, c.loads[i].M, c.loads[i].cls,
                         c.own);
    calc.SetNorm(c.norm, 1);
    calc.m_bOwnProgram = c.own;
    LibraryTrace trace;
    EXPECT_EQ(calc.TransferLoads(session, doc.data, c.absolute ? 1 : 0), c.result) << c.what;
    const std::vector<std::string> names = trace.Names();
    ASSERT_FALSE(names.empty());
    // The old loads are deleted before anything else, also when no load case follows, so the
    // session can't keep loads of an earlier transfer.
    EXPECT_EQ(names[0], "HASKEL_DeleteAllLoads");
    const std::vector<std::string> passed = trace.Calls("HASKEL_SetLoadcase2");
    ASSERT_EQ(passed.size(), c.passed.size()) << c.what;
    for (std::size_t i = 0; i < passed.size(); ++i)
      EXPECT_EQ(Numbers(passed[i]), c.passed[i]) << c.what;
  }
}

TEST_F(ConnectionTransfer, DamagedLoadCountEndsAtTheLastLoadCase)
{
  // "Anzahl" 2·10⁹ with two load cases: the walk ends after "lasten_1", at once.
  TRELM_SetInt(d.data, "Anzahl", 2000000000);
  CallDocument::Load(d.data, 0, 3, 0, 0, 2, false);
  CallDocument::Load(d.data, 1, 0, 5, 0, 2, false);
  // Two names with the right beginning but no valid index. They must not raise the bound.
  TRELM_AddChildElement(d.data, "lasten_x");
  TRELM_AddChildElement(d.data, "lasten_-4");
  // The bound is the highest index plus one: "lasten_1" gives 2.
  EXPECT_EQ(CConnectionCalc::LoadCaseBound(d.data), 2);
  calc.m_bOwnProgram = false;
  LibraryTrace trace;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(calc.TransferLoads(session, d.data, 1), 2);
  // The limit is generous for two load cases, yet far too short for two billion lookups by name.
  // The steady clock is not moved by a change of the system time.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(trace.Calls("HASKEL_SetLoadcase2").size(), 2u);
  // A missing case inside the count is skipped; the count holds the later ones.
  TRELM_SetInt(d.input, "Anzahl", 3);
  CallDocument::Load(d.input, 2, 1, 0, 0, 2, false);
  // Only "lasten_2" exists here, so the bound is 3 with a single child: it follows the index and
  // not the number of children.
  EXPECT_EQ(CConnectionCalc::LoadCaseBound(d.input), 3);
  EXPECT_EQ(calc.TransferLoads(session, d.input, 1), 3);
  EXPECT_EQ(CConnectionCalc::LoadCaseBound(0), 0);
}

TEST_F(ConnectionTransfer, SteelStrengths)
{
  struct Case
  {
    int norm, loadClass;
    const char* grade;
    double r[6];
  };
  const double s3 = std::sqrt(3.0);
  // Under norm 0 the class picks the column of the table: 0 and 10 give the lower stresses, 11 the
  // higher ones, for St37 160 against 180. The other codes calculate from the yield strength of
  // the grade.
  const Case cases[] = {
      // DIN 1052:1988: the permissible stresses of the table, load case H and HZ.
      {0, 0, "Stahl St37", {160, 160, 160, 90, 210, 135}},
      {0, 10, "Stahl St52", {240, 240, 240, 135, 320, 170}},
      {0, 11, "Stahl St37", {180, 180, 180, 105, 240, 150}},
      {0, 11, "S355", {270, 270, 270, 155, 360, 190}},
      // EN 1993 (fyk 355): 355/1.1 = 322.73, 355/1.25 = 284.00, 355/(1.1·√3) = 186.33,
      // 0.95·355/1.1 = 306.59.
      {2, 0, "S355", {322.73, 322.73, 284.00, 186.33, 322.73, 306.59}},
      // DIN 18800 (fyk 360): 360/1.1 = 327.27, 360/(1.1·√3) = 188.95; result 6 0 for S355.
      {1, 0, "S355", {327.27, 327.27, 327.27, 188.95, 327.27, 0}},
      // DIN 18800 S235 (fyk 240): 0.95·240/1.1 = 207.27.
      {1, 0, "S235", {218.18, 218.18, 218.18, 125.97, 218.18, 207.27}},
      // SIA 263 S235 (fyk 235, fuk 360): 235/1.25 = 188.00, 0.9·360/1.25 = 259.20,
      // 235/(1.25·√3) = 108.54, 0.95·235/1.1 = 202.95.
      {3, 0, "S235", {188.00, 188.00, 259.20, 235 / (1.25 * s3), 188.00, 202.95}},
      // Another code: zeros.
      {7, 0, "S355", {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases)
  {
    calc.SetNorm(c.norm, 0);
    // No strength can be -9, so an entry the method fails to write is seen, even where 0 is
    // expected.
    double r[6] = {-9, -9, -9, -9, -9, -9};
    calc.GetSteelStrengths(c.loadClass, c.grade, r);
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(r[i], c.r[i], 0.005) << c.norm << " " << c.grade << " " << i;
  }
}

TEST_F(ConnectionTransfer, SupportMaterialsAndBoltSizes)
{
  // The laminated veneer lumber of the timber list, then the sheathing boards.
  CStringArray list;
  // An entry from before; the size check below holds only if the method empties the list first.
  list.Add("old");
  const int n = calc.ListSupportMaterials(list);
  CStringArray timber, boards;
  calc.ListMaterialsByNorm("Holz", "Natur- u. Brettschichtholz", timber, "H7", TRUE);
  calc.ListBoardMaterials(boards, TRUE);
  ASSERT_GT(boards.GetSize(), 0);
  // The returned count, the list's length and the sum of both source lists must agree, so no entry
  // is lost or doubled where they are joined.
  ASSERT_EQ(n, timber.GetSize() + boards.GetSize());
  ASSERT_EQ(list.GetSize(), n);
  for (INT_PTR i = 0; i < timber.GetSize(); ++i)
    EXPECT_EQ(list[i], timber[i]);
  for (INT_PTR i = 0; i < boards.GetSize(); ++i)
    EXPECT_EQ(list[timber.GetSize() + i], boards[i]);

  EXPECT_EQ(calc.m_strBoltNames[0], "M 6");
  EXPECT_EQ(calc.m_strBoltNames[10], "M 30");
  EXPECT_EQ(calc.m_dBoltAreas[3], 0.843);   // M 12, ISO 898-1: 84.3 mm²
  // Name and area are spoiled on purpose to show that ListBoltSizes writes the table afresh and
  // doesn't just fill it once. The areas are in cm², hence 0.843 for 84.3 mm².
  calc.m_strBoltNames[3] = "x";
  calc.m_dBoltAreas[3] = 0.0;
  calc.ListBoltSizes();
  EXPECT_EQ(calc.m_strBoltNames[3], "M 12");
  EXPECT_EQ(calc.m_dBoltAreas[6], 2.45);   // M 20: 245 mm²
}

TEST_F(ConnectionTransfer, FormedPartResultBlock)
{
  CAnkerDaten a;
  a.Anz1 = 6;
  a.Anz2 = 4;
  a.Herst = "Hersteller";
  a.Typ = "Winkel 90";
  a.VM1 = "Kammnagel 4,0x40";
  // The index becomes part of the attribute name: Fd[11] is read back as "Fd11", DirName[11] as
  // "DN11".
  a.Fd[11] = 2.5;
  a.Rd[11] = 5.0;
  a.rRd[11] = 0.5;
  a.DirName[11] = "F1";
  a.KLED[11] = 3;
  a.rRdv = 0.75;
  a.KLED_Rdv = 2;
  a.WriteResultBlock(d.result, "Formteil");
  // A changed value before the second write tells the two apart: one block with 7 means that the
  // existing block was overwritten, not left alone or added again.
  a.Anz1 = 7;
  a.WriteResultBlock(d.result, "Formteil");   // the same block again
  EXPECT_EQ(CallDocument::Count(d.result, "Formteil"), 1);
  const int h = TRELM_FindFirstChild(d.result, "Formteil");
  EXPECT_EQ(TRELM_GetInt(h, "Anz1"), 7);
  EXPECT_EQ(TRELM_GetInt(h, "Anz2"), 4);
  // The field VM1 is stored under the name "VM".
  EXPECT_STREQ(TRELM_GetString(h, "VM"), "Kammnagel 4,0x40");
  EXPECT_EQ(TRELM_GetDouble(h, "Fd11"), 2.5);
  EXPECT_EQ(TRELM_GetDouble(h, "rRd11"), 0.5);
  EXPECT_STREQ(TRELM_GetString(h, "DN11"), "F1");
  EXPECT_EQ(TRELM_GetInt(h, "KLED11"), 3);
  EXPECT_EQ(TRELM_GetDouble(h, "rRdv"), 0.75);
  EXPECT_EQ(TRELM_GetInt(h, "KLED_Rdv"), 2);
  // Not set by this test; the block writes it by itself. For the two attributes at the end only
  // their presence is checked, not a value.
  EXPECT_EQ(TRELM_GetInt(h, "konst"), 1);
  EXPECT_TRUE(TRELM_DoesAttributeExist(h, "nurH"));
  EXPECT_TRUE(TRELM_DoesAttributeExist(h, "Rk0"));
}

}  // namespace

/*
 * Exercises the command driver through recording host hooks and replaceable calculation steps,
 * then feeds damaged models to the real assembly and solution. The hooks append boxes, beeps and
 * window messages to globals that the fixture resets before each test, because both these and the
 * driver's own state outlive a test. Tests compare the recordings, the last error and the control
 * record read back from the store. The damage tests build a small solvable cantilever, alter one
 * record and expect the guard to turn the result into a reported error.
 */
#include "drovik_analysis.h"
#include "drovik_fixture.h"
#include "drovik_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace fx = drovik_fixture;

namespace {

// One recorded window message. The text is copied, because the line built in drovik_step_status
// lives on its stack and is gone once the call returns.
struct Sent {
  intptr_t window;
  unsigned message;
  uintptr_t wparam;
  std::string text; // of 0x401
  intptr_t lparam;
};

std::vector<std::string> g_boxes;
std::vector<unsigned> g_styles;
int g_beeps = 0;
int g_answer = DROVIK_IDYES;
std::vector<Sent> g_sent;
// Reply to message 0x406, which decides how many lines the driver blanks when the status display
// closes.
intptr_t g_line_count = 0;

int box(const char* text, const char*, unsigned style)
{
  g_boxes.emplace_back(text);
  g_styles.push_back(style);
  return g_answer;
}
void beep(unsigned, unsigned)
{
  ++g_beeps;
}
intptr_t send(intptr_t window, unsigned message, uintptr_t wparam, intptr_t lparam)
{
  Sent s{window, message, wparam, "", lparam};
  // Only 0x401 carries a text pointer; for other messages lparam is a plain number and must not be
  // read as one.
  if (message == 0x401)
    s.text = reinterpret_cast<const char*>(lparam);
  g_sent.push_back(s);
  return message == 0x406 ? g_line_count : 0;
}

// Steps the driver calls, replaced to watch its sequence.
int g_plausi_calls = 0;
// -99 means not called: the driver passes 1 before an analysis and 0 after clearing.
int g_plausi_arg = -99;
int g_linear_calls = 0;
void fake_plausi(int iterate)
{
  ++g_plausi_calls;
  g_plausi_arg = iterate;
}
// Leaves one record in EVLB, so the next run finds results and skips the check, and marks the
// working control record with 77 to follow it into the store.
void fake_linear()
{
  ++g_linear_calls;
  drovik_erg r = {};
  r.analysis = 1;
  dbm_put(DROVIK_CH_EVLB, 0, &r);
  drovik_ctl_rw().lin_outcome = 77;
}
// Changes the control record before the fatal end, so a test can tell whether the 55 was wrongly
// stored.
void fatal_linear()
{
  drovik_ctl_rw().lin_outcome = 55;
  drovik_fatal('X', "Es ist kein Stab definiert!");
  drovik_ctl_rw().lin_outcome = 66; // never reached
}
// Counterpart of fatal_linear: the 44 is expected in the store, because a fault does not count as
// stopped.
void faulting_linear()
{
  drovik_ctl_rw().lin_outcome = 44;
  drovik_fault(DROVIK_FAULT_ACCESS);
}

// Installs the hooks before each test and takes them out afterwards. Steps are replaced only by
// the tests that need it; the others run the real ones.
class DriverTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    g_boxes.clear();
    g_styles.clear();
    g_beeps = 0;
    g_answer = DROVIK_IDYES;
    g_sent.clear();
    g_line_count = 0;
    g_plausi_calls = 0;
    g_plausi_arg = -99;
    g_linear_calls = 0;
    drovik_host h = {box, beep, send};
    drovik_set_host(&h);
    // The message switch is a global of the driver, so a caption set by an earlier test would
    // otherwise still let boxes appear.
    drovik_messages_off();
    drovik_create(1);
  }
  void TearDown() override
  {
    // Makes the driver forget windows registered by the test; they would otherwise receive
    // messages in the next one.
    drovik_status(0, 0, 0, nullptr);
    drovik_set_steps(nullptr);
    drovik_set_host(nullptr);
    dbm_free();
  }
  // Reads the database directly rather than through drovik_ctl, so it shows what was really
  // stored.
  static drovik_ctrl stored_control()
  {
    drovik_ctrl c = {};
    dbm_get(DROVIK_CH_DROVIK, 1, &c);
    return c;
  }
};

TEST_F(DriverTest, QuestionsAndWarningsWithoutMessages)
{
  // Messages are off until a caption is set: a question is answered 0 without a beep, a
  // warning beeps and shows nothing.
  EXPECT_EQ(drovik_fatal('A', "Weiter?"), 0);
  EXPECT_EQ(g_beeps, 0);
  EXPECT_EQ(drovik_fatal('W', "Achtung"), 0);
  EXPECT_EQ(g_beeps, 1);
  EXPECT_EQ(drovik_fatal('w', "Achtung"), 0);
  EXPECT_EQ(g_beeps, 1);
  EXPECT_TRUE(g_boxes.empty());
  // A mode letter the driver does not know gives 0 with no beep and no box.
  EXPECT_EQ(drovik_fatal('Q', "unbekannt"), 0);
}

// With a caption set, the answer comes from the box: yes gives 1, no gives 0. Capital 'A' beeps
// and small 'a' does not, so the count stays at 1 through both later calls.
TEST_F(DriverTest, MessagesAfterCaption)
{
  EXPECT_EQ(drovik_fatal('I', "Drovik-Rechenkern"), 0);
  EXPECT_EQ(drovik_fatal('A', "Weiter?"), 1);
  EXPECT_EQ(g_beeps, 1);
  g_answer = DROVIK_IDNO;
  EXPECT_EQ(drovik_fatal('a', "Weiter?"), 0);
  EXPECT_EQ(g_beeps, 1);
  drovik_fatal('w', "Achtung");
  ASSERT_EQ(g_boxes.size(), 3u);
  EXPECT_EQ(g_styles[0], unsigned(DROVIK_MB_YESNO | DROVIK_MB_ICONQUESTION | DROVIK_MB_SYSTEMMODAL));
  // Third box, the warning; its OK button style adds no bits, so it does not appear in the
  // expected value.
  EXPECT_EQ(g_styles[2], unsigned(DROVIK_MB_ICONWARNING | DROVIK_MB_SYSTEMMODAL));
  drovik_messages_off();
}

TEST_F(DriverTest, FatalErrorEndsTheGuardedStepAtOnce)
{
  // Static, because the function must convert to a plain pointer and so cannot capture a local
  // variable.
  static bool reached;
  reached = false;
  int r = drovik_guarded(
      [](void*) {
        drovik_fatal('x', "Es ist kein Knoten definiert!");
        reached = true;
        return 0;
      },
      nullptr);
  EXPECT_EQ(r, -1);
  EXPECT_FALSE(reached);
  int code = 0;
  EXPECT_STREQ(drovik_last_error(&code), "Es ist kein Knoten definiert!");
  EXPECT_EQ(code, -1);
  // Outside a command the caller gets the code back.
  EXPECT_EQ(drovik_fatal('X', "Es ist kein Knoten definiert!"), -1);
}

// Six reports lead to four messages: two text lines, then 1 of 3 as 33 and 2 of 3 as 66. The
// repeated 33 and the report with total 0 send nothing.
TEST_F(DriverTest, StatusLinesAndProgress)
{
  drovik_status(1, 11, 22, nullptr);
  drovik_status(10, 3, 0, "Zeile");
  drovik_step_status("Lineare Berechnung", "", "Auflager");
  drovik_status(20, 1, 3, nullptr);
  drovik_status(20, 1, 3, nullptr); // same percentage: nothing sent
  drovik_status(21, 2, 3, nullptr);
  drovik_status(20, 5, 0, nullptr); // no total: nothing, and no division by zero
  ASSERT_EQ(g_sent.size(), 4u);
  EXPECT_EQ(g_sent[0].window, 11);
  EXPECT_EQ(g_sent[0].wparam, 3u);
  EXPECT_EQ(g_sent[0].text, "Zeile");
  // An empty middle part still leaves its blank in front of the colon.
  EXPECT_EQ(g_sent[1].text, "Lineare Berechnung : Auflager");
  EXPECT_EQ(g_sent[1].wparam, 0u);
  EXPECT_EQ(g_sent[2].window, 22);
  EXPECT_EQ(g_sent[2].message, 0x402u);
  EXPECT_EQ(g_sent[2].wparam, 33u);
  EXPECT_EQ(g_sent[3].wparam, 66u);

  g_sent.clear();
  g_line_count = 2;
  drovik_status(0, 0, 0, nullptr);
  ASSERT_EQ(g_sent.size(), 4u); // reset progress, ask the count, blank two lines
  EXPECT_EQ(g_sent[0].message, 0x402u);
  EXPECT_EQ(g_sent[0].wparam, 0u);
  EXPECT_EQ(g_sent[1].message, 0x406u);
  EXPECT_EQ(g_sent[3].wparam, 1u);
  EXPECT_EQ(g_sent[3].text, "");
  g_sent.clear();
  drovik_status(10, 0, 0, "weg");
  EXPECT_TRUE(g_sent.empty()); // windows forgotten

  // The band window is separate from the two status windows: type 50 sets it, 52 sends the
  // position and 51 forgets it, so only the 7 arrives.
  drovik_status(50, 33, 0, nullptr);
  drovik_status(52, 7, 0, nullptr);
  drovik_status(51, 0, 0, nullptr);
  drovik_status(52, 8, 0, nullptr);
  ASSERT_EQ(g_sent.size(), 1u);
  EXPECT_EQ(g_sent[0].window, 33);
  EXPECT_EQ(g_sent[0].lparam, 7);
}

// The windows are registered first, because type 1 would clear a request already made. The abort
// is taken before the new percentage is worked out, so the last message is the reset to 0 and not
// 25.
TEST_F(DriverTest, AbortEndsTheCalculation)
{
  drovik_status(1, 0, 22, nullptr);
  drovik_status(-1, 0, 0, nullptr);
  drovik_status(10, 0, 0, "ohne Abbruchprüfung"); // types 10 and 20 do not abort
  drovik_status(20, 1, 2, nullptr);
  static bool reached;
  reached = false;
  int r = drovik_guarded(
      [](void*) {
        drovik_status(21, 1, 4, nullptr);
        reached = true;
        return 0;
      },
      nullptr);
  EXPECT_EQ(r, -2);
  EXPECT_FALSE(reached);
  EXPECT_EQ(g_sent.back().message, 0x402u); // progress reset
  EXPECT_EQ(g_sent.back().wparam, 0u);
  // The request was consumed.
  EXPECT_EQ(drovik_guarded([](void*) { return drovik_status(11, 0, 0, "x"); }, nullptr), 1);
}

// The fake step leaves a result behind, which is what makes the second run skip the check while
// still calculating.
TEST_F(DriverTest, LinearCommandChecksOnlyWithoutResults)
{
  drovik_steps s = {fake_plausi, fake_linear, nullptr, nullptr};
  drovik_set_steps(&s);
  for (int lc = 1; lc <= 2; ++lc)
    fx::load_case(lc);
  fx::knot(1, 0, 0);
  fx::knot(2, 1, 0);
  drovik_stab m = {};
  m.nr = 1;
  dbm_put(DROVIK_CH_STAB, 1, &m);

  EXPECT_EQ(drovik_run(11), 0);
  EXPECT_EQ(g_plausi_calls, 1);
  EXPECT_EQ(g_plausi_arg, 1);
  EXPECT_EQ(g_linear_calls, 1);
  EXPECT_EQ(stored_control().lin_outcome, 77); // the working copy was stored back
  // EVLB was redefined with (1 member + 0 couplings + 2 nodes) · 2 load cases slots.
  EXPECT_EQ(dbm_chapter(DROVIK_CH_EVLB)->lrec, 224);
  // Both load cases are in the sorted index, as prepare_analysis sorts the chapter before the step
  // runs.
  EXPECT_EQ(dbm_chapter(DROVIK_CH_STLB)->nsrt, 2);

  EXPECT_EQ(drovik_run(11), 0);
  EXPECT_EQ(g_plausi_calls, 1); // results present: no second check
  EXPECT_EQ(g_linear_calls, 2);
}

// Fills each chapter from DYNA to EVDB and stores counts of 4 and 5, so that the zeros afterwards
// can only come from the command.
TEST_F(DriverTest, ClearCommandEmptiesTheResults)
{
  drovik_steps s = {fake_plausi, nullptr, nullptr, nullptr};
  drovik_set_steps(&s);
  drovik_erg r = {};
  for (int ic = DROVIK_CH_DYNA; ic <= DROVIK_CH_EVDB; ++ic)
    dbm_put(ic, 1, &r);
  drovik_ctrl c = stored_control();
  c.nl_first_count = 4;
  c.nl_final_count = 5;
  dbm_put(DROVIK_CH_DROVIK, 1, &c);
  EXPECT_EQ(drovik_run(10), 0);
  for (int ic = DROVIK_CH_DYNA; ic <= DROVIK_CH_EVDB; ++ic)
    EXPECT_EQ(dbm_count(ic), 0) << ic;
  EXPECT_EQ(stored_control().nl_first_count, 0);
  EXPECT_EQ(stored_control().nl_final_count, 0);
  EXPECT_EQ(g_plausi_arg, 0);
}

// Even an unknown command loads the control record and stores it back, so the bytes are compared
// to show that the round trip changes nothing.
TEST_F(DriverTest, UnknownCommandsDoNothing)
{
  unsigned char before[288], after[288];
  dbm_get(DROVIK_CH_DROVIK, 1, before);
  EXPECT_EQ(drovik_run(7), 0);
  EXPECT_EQ(drovik_run(14), 0);
  dbm_get(DROVIK_CH_DROVIK, 1, after);
  EXPECT_EQ(std::memcmp(before, after, 288), 0);
}

// The step sets 55 in the working copy before failing; reading 0 from the store proves that the
// copy was dropped.
TEST_F(DriverTest, FatalErrorKeepsTheStoredControlRecord)
{
  drovik_steps s = {fake_plausi, fatal_linear, nullptr, nullptr};
  drovik_set_steps(&s);
  EXPECT_EQ(drovik_run(11), -1);
  EXPECT_EQ(stored_control().lin_outcome, 0); // nothing stored back
  int code = 0;
  EXPECT_STREQ(drovik_last_error(&code), "Es ist kein Stab definiert!");
  EXPECT_EQ(code, -1);
}

TEST_F(DriverTest, FaultIsReportedAndTheControlRecordStored)
{
  // Turns boxes on, so the report of the fault can be counted: one box and one beep from warning
  // mode 'W'.
  drovik_fatal('I', "Drovik");
  drovik_steps s = {fake_plausi, faulting_linear, nullptr, nullptr};
  drovik_set_steps(&s);
  EXPECT_EQ(drovik_run(11), -1);
  EXPECT_EQ(stored_control().lin_outcome, 44);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], "Lese- oder Schreibzugriff auf eine unzulässige Speicheradresse");
  EXPECT_EQ(g_beeps, 1);
  drovik_messages_off();
}

// Each case runs under its own guard, which clears the flags, so an overflow is not mistaken for
// the division of the case before.
TEST_F(DriverTest, NonFiniteValuesAreFloatingPointFaults)
{
  struct Case {
    int (*step)(void*);
    const char* text;
  } const cases[] = {
      {[](void*) {
         // Volatile keeps the division at run time; folded by the compiler it would raise no flag
         // for drovik_nonfinite to read.
         volatile double zero = 0.0;
         double v = 1.0 / zero;
         return drovik_all_finite(&v, 1) ? 0 : drovik_nonfinite();
       },
       "Gleitkommafehler: Division durch Null"},
      {[](void*) {
         volatile double big = 1e308;
         // 1e309 is beyond the range of a double, so the product becomes infinite and raises the
         // overflow flag.
         double v = big * 10.0;
         return drovik_all_finite(&v, 1) ? 0 : drovik_nonfinite();
       },
       "Gleitkommafehler: größter positiver Exponent überschritten"},
      {[](void*) {
         // Assigning a quiet NaN raises neither flag, which leads to the general text.
         double v = std::numeric_limits<double>::quiet_NaN();
         return drovik_all_finite(&v, 1) ? 0 : drovik_nonfinite();
       },
       "Abbruch"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drovik_guarded(c.step, nullptr), -1) << c.text;
    EXPECT_STREQ(drovik_last_error(nullptr), c.text);
  }
}

// Uses the real steps. With no results stored, each command runs the check first, and the fatal
// error there ends it before the analysis starts.
TEST_F(DriverTest, AnEmptyModelEndsEveryAnalysisInTheCheck)
{
  for (int command : {11, 12, 13}) {
    drovik_create(1);
    EXPECT_EQ(drovik_run(command), -1) << command;
    int code = 0;
    EXPECT_STREQ(drovik_last_error(&code), "Es ist kein Querschnitt definiert!") << command;
    EXPECT_EQ(code, -1);
  }
}

// ---- Damaged or inconsistent record sets ---------------------------------------------------

class DamagedModelTest : public DriverTest {
protected:
  // A solved cantilever: clamped node 1, node 2 at x = 4, a tip load.
  void build()
  {
    // Starts from a new database, so one test can build the model again after each damage.
    drovik_create(1);
    fx::mate(1, 10000.0, 500.0);
    fx::quer(1, 1, 100.0, 80000.0, 20000.0, 300.0);
    fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid);
    fx::knot(1, 0.0, 0.0, 1);
    fx::knot(2, 4.0, 0.0);
    fx::stab(1, 1, 2, 1);
    fx::load_case(1);
    fx::node_load(2, 1, 0.0, 10.0);
    fx::finish();
  }
  static int solve_step(void*)
  {
    return fx::solve();
  }
  // Runs the assembly and solution under the guard and expects the driver's error.
  void expect_fault(const char* text)
  {
    EXPECT_EQ(drovik_guarded(solve_step, nullptr), -1);
    EXPECT_STREQ(drovik_last_error(nullptr), text);
    // drovik_guarded does not close the work arrays as drovik_run does, and the exception skipped
    // any closing in the step.
    drovik_work_close();
  }
  // Changes one stored record in place. R has to be named by the caller, because it cannot be
  // deduced from a lambda. A failed read leaves only this helper, not the test.
  template <class R> void edit(int ic, int nr, void (*change)(R&))
  {
    R r;
    ASSERT_TRUE(dbm_get(ic, nr, &r));
    change(r);
    dbm_put(ic, nr, &r);
  }
};

// Baseline for the tests below: the unedited model solves, so their errors come from the edit.
TEST_F(DamagedModelTest, IntactModelSolves)
{
  build();
  EXPECT_EQ(drovik_guarded(solve_step, nullptr), 1);
}

TEST_F(DamagedModelTest, EquationIndexOutsideTheSystem)
{
  build();
  // Two nodes with at most six equations each make no more than 12, so 3000 lies far outside.
  edit<drovik_knot>(DROVIK_CH_KNOT, 2, [](drovik_knot& k) { k.eq = 3000; });
  expect_fault("Lese- oder Schreibzugriff auf eine unzulässige Speicheradresse");
}

TEST_F(DamagedModelTest, NodesSharingEquations)
{
  build();
  // Index 0 lies inside the system, so a range check alone would not notice this one.
  edit<drovik_knot>(DROVIK_CH_KNOT, 2, [](drovik_knot& k) { k.eq = 0; });
  expect_fault("Lese- oder Schreibzugriff auf eine unzulässige Speicheradresse");
}

TEST_F(DamagedModelTest, BandWidthTooSmall)
{
  build();
  edit<drovik_ctrl>(DROVIK_CH_DROVIK, 1, [](drovik_ctrl& c) { c.band = 3; });
  expect_fault("Lese- oder Schreibzugriff auf eine unzulässige Speicheradresse");
}

TEST_F(DamagedModelTest, ProfileBeyondTheSystem)
{
  build();
  // Again more than the 12 equations two nodes can have, this time in the node's fwd field.
  edit<drovik_knot>(DROVIK_CH_KNOT, 1, [](drovik_knot& k) { k.fwd = 40; });
  expect_fault("Lese- oder Schreibzugriff auf eine unzulässige Speicheradresse");
}

TEST_F(DamagedModelTest, MissingSectionAndLoadRecords)
{
  build();
  // Only section 1 exists in the model, so the member refers to a record that is not there.
  edit<drovik_stab>(DROVIK_CH_STAB, 1, [](drovik_stab& s) { s.quer[0] = 9; });
  expect_fault("Lese- oder Schreibzugriff auf eine unzulässige Speicheradresse");
  build();
  edit<drovik_knot>(DROVIK_CH_KNOT, 2, [](drovik_knot& k) { k.nload = 5; });
  expect_fault("Lese- oder Schreibzugriff auf eine unzulässige Speicheradresse");
  build();
  edit<drovik_stab>(DROVIK_CH_STAB, 1, [](drovik_stab& s) { s.nseg = 41; });
  expect_fault("Lese- oder Schreibzugriff auf eine unzulässige Speicheradresse");
}

// For infinity any non-empty text is accepted, as the flag raised depends on the arithmetic it
// passes through. The NaN must give the general text, since it raises neither flag.
TEST_F(DamagedModelTest, NonFiniteInput)
{
  build();
  edit<drovik_last>(DROVIK_CH_LAST, 1, [](drovik_last& l) {
    l.p[2] = std::numeric_limits<double>::infinity();
  });
  EXPECT_EQ(drovik_guarded(solve_step, nullptr), -1);
  EXPECT_STRNE(drovik_last_error(nullptr), "");
  drovik_work_close();

  build();
  edit<drovik_mate>(DROVIK_CH_MATE, 1, [](drovik_mate& m) {
    m.E = std::numeric_limits<double>::quiet_NaN();
  });
  expect_fault("Abbruch");
}

TEST_F(DamagedModelTest, DamagedControlRecord)
{
  build();
  // The count no longer fits the number the model was finished with, while its nodes and members
  // are left alone.
  edit<drovik_ctrl>(DROVIK_CH_DROVIK, 1, [](drovik_ctrl& c) { c.ndof = 5; });
  expect_fault("Lese- oder Schreibzugriff auf eine unzulässige Speicheradresse");
}

} // namespace

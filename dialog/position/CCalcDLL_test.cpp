/*
 * Checks how CCalcDLL binds and calls calculation routines: as exports of a library, as host
 * routines registered by name, and on the paths where binding or the routine itself fails. The
 * fixture supplies a fresh position document; the library routine leaves its trace in the
 * document's "called" value, the host routine in a global counter. MessageBoxRecorder collects the
 * message boxes, so the tests can compare what the user is told. A loaded library outlives the
 * CCalcDLL objects, so tests that depend on its load state call CLibraryHandles::ReleaseAll
 * themselves.
 */
#include "CCalcDLL.h"

#include "CLibraryHandles.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

namespace {

int g_nHostCalls = 0;
// Adds the flag instead of one, so a call with flag 1 raises the counter by one and also proves
// that the flag arrived.
void HostRoutine(int, int nFlag) { g_nHostCalls += nFlag; }

class CCalcDLLTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    doc = TRELM_CreateDoc("position");
    root = TRELM_GetRootElement(doc);
  }
  void TearDown() override { TRELM_CloseDoc(doc); }
  int doc = 0, root = 0;
};

TEST_F(CCalcDLLTest, BindsALibraryRoutineByNameAndCallsIt)
{
  MessageBoxRecorder boxes;
  {
    CCalcDLL calc("PosTestCalc.dll", "TEST_Mark");
    ASSERT_TRUE(calc.IsBound());
    calc.Call(doc, 1);
  }
  // TEST_Mark leaves 10 plus the flag, so flag 1 gives 11.
  EXPECT_EQ(TRELM_GetInt(root, "called"), 11);
  EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(CCalcDLLTest, MissingLibraryOrRoutineIsToldAndTheCallRefuses)
{
  struct Case
  {
    const char* library;
    const char* routine;
    const char* message;
  };
  const Case cases[] = {
      {"Fehlt.dll", "TEST_Mark", "Die dll 'Fehlt.dll' wurde nicht gefunden!"},
      {"PosTestCalc.dll", "TEST_Fehlt", "Die Funktion 'TEST_Fehlt' in der dll 'PosTestCalc.dll' wurde nicht gefunden!"},
  };
  // every attempt tries again and tells it again
  for (int attempt = 0; attempt < 2; ++attempt)
    for (const Case& c : cases) {
      SCOPED_TRACE(attempt);
      MessageBoxRecorder boxes;
      CCalcDLL calc(c.library, c.routine);
      EXPECT_FALSE(calc.IsBound());
      calc.Call(doc, 1);
      // The constructor names what it could not find, then Call refuses because nothing is bound.
      // The assertion stops the test before the texts are indexed.
      ASSERT_EQ(boxes.Texts().size(), 2u);
      EXPECT_EQ(boxes.Texts()[0], c.message);
      EXPECT_EQ(boxes.Texts()[1], "Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!");
    }
  EXPECT_EQ(TRELM_GetInt(root, "called"), 0);
}

TEST_F(CCalcDLLTest, AnExceptionInsideTheRoutineIsCaughtAndTheLibraryKept)
{
  MessageBoxRecorder boxes;
  {
    CCalcDLL calc("PosTestCalc.dll", "TEST_Throw");
    calc.Call(doc, 1);
  }
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Fehler in der Rechenroutine.");
  // calc is already destroyed here, yet the module is still loaded; ReleaseAll then unloads it.
  EXPECT_NE(GetModuleHandleA("PosTestCalc.dll"), 0u);
  CLibraryHandles::ReleaseAll();
  EXPECT_EQ(GetModuleHandleA("PosTestCalc.dll"), 0u);
}

// The calculation library is loaded by the first calculation and kept for the next ones.
TEST_F(CCalcDLLTest, TwoCalculationsLoadTheLibraryOnce)
{
  // Starting from released handles makes the first pass load the library, whatever ran before. The
  // load counter keeps running, so it is compared with its value before the loop.
  CLibraryHandles::ReleaseAll();
  const int loads = OstrelLoadLibraryCount("PosTestCalc.dll");
  for (int i = 0; i < 2; ++i) {
    CCalcDLL calc("PosTestCalc.dll", "TEST_Mark");
    ASSERT_TRUE(calc.IsBound());
    calc.Call(doc, i);
    EXPECT_EQ(TRELM_GetInt(root, "called"), 10 + i);
  }
  EXPECT_EQ(OstrelLoadLibraryCount("PosTestCalc.dll"), loads + 1);
  CLibraryHandles::ReleaseAll();
}

TEST_F(CCalcDLLTest, HostRoutinesAreLookedUpByRegisteredNameNeverByAddress)
{
  CCalcDLL::RegisterHostRoutine("HostCalc", HostRoutine);
  g_nHostCalls = 0;
  {
    MessageBoxRecorder boxes;
    // The library name is compared without regard to case, but the routine name is an exact map
    // key: "hostcalc" below finds nothing.
    CCalcDLL calc("BREVANIX.EXE", "HostCalc");
    ASSERT_TRUE(calc.IsBound());
    calc.Call(doc, 1);
    EXPECT_EQ(g_nHostCalls, 1);
    EXPECT_TRUE(boxes.Calls().empty());
  }
  char address[32];
  std::snprintf(address, sizeof address, "%lx", reinterpret_cast<unsigned long>(&HostRoutine));
  for (const char* name : {static_cast<const char*>(address), "hostcalc", "nichts"}) {
    MessageBoxRecorder boxes;
    CCalcDLL calc("brevanix.exe", name);
    EXPECT_FALSE(calc.IsBound()) << name;
    calc.Call(doc, 1);
    // One box here, against two for a missing library: an unknown host name binds nothing
    // silently, and Call reports it.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!");
  }
  EXPECT_EQ(g_nHostCalls, 1);
  // The table of host routines is static, so removing the name also keeps it from reaching other
  // tests.
  CCalcDLL::RegisterHostRoutine("HostCalc", nullptr);
  EXPECT_FALSE(CCalcDLL("brevanix.exe", "HostCalc").IsBound());
}

}  // namespace

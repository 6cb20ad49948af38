/*
 * Checks how the exception is built, raised and shown. The first three tests look at fields and
 * text directly, so they need no message box. The last two create a MessageBoxRecorder before
 * calling the show functions and then read the recorded boxes, so an exception that shows nothing
 * appears as a missing entry.
 */
#include "C1Exception.h"

#include <windows.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

TEST(C1Exception, ConstructionFormsAndCode)
{
  C1Exception none;
  EXPECT_EQ(none.m_sText, "");
  EXPECT_EQ(none.m_iCode, 1);

  C1Exception msg("Kapitel SYST fehlt");
  EXPECT_EQ(msg.m_sText, "Kapitel SYST fehlt");
  EXPECT_EQ(msg.m_sPlace, "");
  EXPECT_EQ(msg.m_sExtra, "");
  EXPECT_EQ(msg.m_iCode, 1);

  C1Exception placed("Funktion für gewählte Norm nicht zugelassen", "C1BemessungBeton::CalcSchub");
  EXPECT_EQ(placed.m_sPlace, "C1BemessungBeton::CalcSchub");
  EXPECT_EQ(placed.m_iCode, 1);

  // the category decides the sign of the code; it is searched without case, anywhere
  EXPECT_EQ(C1Exception("x", "p", "debug").m_iCode, -1);
  EXPECT_EQ(C1Exception("x", "p", "DEBUG").m_iCode, -1);
  EXPECT_EQ(C1Exception("x", "p", "internal-Debug-check").m_iCode, -1);
  EXPECT_EQ(C1Exception("x", "p", "info").m_iCode, 1);
  // a place "debug" is not a category
  EXPECT_EQ(C1Exception("x", "debug").m_iCode, 1);

  C1Exception copy(C1Exception("iLast>=MAX_RECT-1", "C1Plot::PlotLast", "debug"));
  EXPECT_EQ(copy.m_sText, "iLast>=MAX_RECT-1");
  EXPECT_EQ(copy.m_sPlace, "C1Plot::PlotLast");
  EXPECT_EQ(copy.m_iCode, -1);
}

TEST(C1Exception, RaisingHelpers)
{
  EXPECT_THROW(ThrowText("t"), C1Exception);
  EXPECT_NO_THROW(ThrowIf(false, "t", "p"));
  EXPECT_NO_THROW(ThrowUnless(true, "t", "p"));
  // The fields are compared after catching, since EXPECT_THROW checks just the type; ADD_FAILURE
  // reports a ThrowIf that returns although its flag is true.
  try {
    ThrowIf(true, "C1DrovikX::SetStabzug, unzul. Parameter iStabzug", "C1DrovikX::SetStabzug");
    ADD_FAILURE();
  } catch (C1Exception e) {
    EXPECT_EQ(e.m_sText, "C1DrovikX::SetStabzug, unzul. Parameter iStabzug");
    EXPECT_EQ(e.m_sPlace, "C1DrovikX::SetStabzug");
  }
  EXPECT_THROW(ThrowUnless(false, "t", "p"), C1Exception);
}

TEST(C1Exception, ErrorBoxText)
{
  EXPECT_EQ(C1Exception("Meldung", "C1BemessungBeton::CalcSchub").GetBoxText(),
            "Meldung\nim Modul: C1BemessungBeton::CalcSchub\n\n");
  EXPECT_EQ(C1Exception("Kapitel SYST fehlt").GetBoxText(), "Kapitel SYST fehlt\n\n");
  // As a place, "debug" is ordinary text and is printed after "im Modul: ".
  EXPECT_EQ(C1Exception("x", "debug").GetBoxText(), "x\nim Modul: debug\n\n");
}

TEST(C1Exception, ShownOnlyForCodeOne)
{
  MessageBoxRecorder boxes;
  ShowC1Exception(C1Exception("Kapitel QUER fehlt", "C1DachInput"));
  ShowC1Exception(C1Exception("iLast>=MAX_RECT-1", "C1Plot::PlotLast", "debug"));
  ShowC1Exception(C1Exception("Kapitel SYST fehlt"));
  // Three exceptions give two boxes because the middle one carries code -1, so index 1 belongs to
  // the third call. ASSERT_EQ ends the test on a wrong count, before the entries are indexed.
  ASSERT_EQ(boxes.Calls().size(), 2u);
  EXPECT_EQ(boxes.Calls()[0].text, "Kapitel QUER fehlt\nim Modul: C1DachInput\n\n");
  // The mask keeps the button bits, so an icon flag would not affect the comparison.
  EXPECT_EQ(boxes.Calls()[0].type & MB_TYPEMASK, static_cast<unsigned>(MB_OK));
  EXPECT_EQ(boxes.Calls()[1].text, "Kapitel SYST fehlt\n\n");
}

TEST(C1Exception, CalcAbortedBox)
{
  MessageBoxRecorder boxes;
  ShowCalcAborted();
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text, "Berechnung abgebrochen");
}

/*
 * Checks the version test, the key probe and the name and text helpers, mostly against a recording
 * table that logs calls as "ordinal|key|length". The answer to the version query is set for each
 * case before CheckRtfVersion runs.
 */
#include "rtf_helpers.h"

#include "C1Exception.h"
#include "C1RTFX_test_support.h"

using namespace rtfx_test;

namespace
{
class RtfHelpersTest : public RtfxFixture
{
};
}  // namespace

TEST_F(RtfHelpersTest, VersionCheck)
{
  C1Ostrel& ostrel = MakeRun();
  UseRecording();
  struct Case
  {
    const char* answer;
    double version;
    bool passes;
  } cases[] = {
      {"V2.0", 2.0, true}, {"V4.10", 4.1, true}, {"V1.9", 1.9, false},
      {"", 0.0, false},    {"V", 0.0, false},    {"Vx.1", 0.0, false},
  };
  // Each refused version is tried twice: without stop it must answer false, with stop it must
  // throw.
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RtfVersionOfAnswer(c.answer), c.version) << c.answer;
    Rec().keyAnswer = c.answer;
    EXPECT_EQ(CheckRtfVersion(&ostrel, 2.0, false), c.passes) << c.answer;
    if (c.passes)
      continue;
    std::string text;
    try {
      CheckRtfVersion(&ostrel, 2.0, true);
    } catch (const C1Exception& e) {
      text = e.m_sText;
    }
    EXPECT_EQ(text, "ploven.dll ist nicht korrekt") << c.answer;
  }
  // The length 256 is the size of the answer buffer in CheckRtfVersion.
  EXPECT_EQ(Calls().front(), "23|Velk-Version/ploven|256");
  // the generator's own answer passes
  SetRtfGenerator(nullptr);
  EXPECT_TRUE(CheckRtfVersion(&ostrel, 2.0, true));
}

TEST_F(RtfHelpersTest, KeyProbeAndTemporaryNames)
{
  UseRecording();
  RtfKeyProbe("gets/Lister");
  EXPECT_EQ(Calls(), std::vector<std::string>{"23|gets/Lister|0"});
  const std::string folder = m_dir.string() + "/";
  EXPECT_EQ(std::string(GetTempName("")), folder);
  EXPECT_EQ(std::string(GetTempName("a.sdb")), folder + "a.sdb");
  EXPECT_EQ(Utf8CharCount("Maß"), 3);
  EXPECT_EQ(std::string(Utf8Left("Maßband", 3)), "Maß");
  EXPECT_EQ(std::string(Utf8Left("ab", 0)), "");
}

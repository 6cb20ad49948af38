// The common frame of the sketch operations: the colour table a context publishes, the opening
// of both controls as a prefix and the closing as a suffix of each operation's calls.
#include "connection_drawing_test_support.h"

#include "CRegSettings.h"
#include "ColourScheme.h"

#include <gtest/gtest.h>

namespace {

using ConnectionDrawFrame = SketchTest;

TEST_F(ConnectionDrawFrame, ContextPublishesTheSettingsColours)
{
  // The colour table is shared by all contexts, so it is zeroed first; a colour left by an earlier
  // context could otherwise satisfy the checks below.
  for (COLORREF& c : SketchColourTable.entries)
    c = 0;
  {
    CConnectionDraw draw;
    // No settings stored: the settings' defaults decide entries 1 to 12.
    const COLORREF expected[13] = {0x6F5E32, 0x876E3A, 0x876E3A, 0x876E3A, 0x808080, 0x808080, 0x808080,
                                   0x4521B4, 0x4521B4, 0x4521B4, 0xFF5A5A, 0x1E5584, 0x11E5584};
    // Entries 0 to 12 are compared one by one. Equal neighbours, such as 1 to 3 or 7 to 9, are
    // groups of entries with the same default.
    for (int i = 0; i < 13; ++i)
      EXPECT_EQ(SketchColourTable[i], expected[i]) << i;
    EXPECT_EQ(draw.m_dDrawScale, 1.0);
    EXPECT_EQ(draw.m_bShowAxes, FALSE);
    EXPECT_EQ(draw.m_fAxisY[1], 1.0f);
    EXPECT_EQ(draw.m_fOrigin[0], 0.0f);
    // A new context holds no 2D control. Open2D and Close test this pointer before they use it.
    EXPECT_EQ(draw.m_pPlavox2D, nullptr);
    EXPECT_TRUE(draw.m_bOwnProgram);
    EXPECT_TRUE(draw.m_bCheckMode);
  }
  // The setting is stored before the second context is built. This one value must reach entries 1
  // to 3, while entry 4 keeps its default 0x808080.
  GetRegSettings().SetIntValue("", "rgb6", 0x010203);
  CConnectionDraw draw;
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(SketchColourTable[i], 0x010203u) << i;
  EXPECT_EQ(SketchColourTable[4], 0x808080u);
}

// The expected opening of one operation.
struct FrameCase
{
  const char* name;
  ConnectionSketch sketch;
  // When false, another program's 3D opening shrinks to the single style call.
  bool bAlways;          // all six 3D steps also for other programs
  bool bGroupFirst;      // group 1 before option 45
  bool bStyleFirst;      // order 1, 2, 6, 3, 4, 5
  BOOL view[3];
  double textHeight;
  BOOL option2D;
  bool bInfoText;
};

// Expected values are written out here instead of being read from the drawing code's own table.
// The beam support's view flags hold for detail 0, the one DrawFrameCase passes. A new row also
// needs an entry in both arrays below, which are indexed by the sketch's enum value.
const FrameCase kCases[] = {
    {"hanger", ConnectionSketch::kHanger, false, true, false, {FALSE, TRUE, FALSE}, 5.0, TRUE, true},
    {"lap joint", ConnectionSketch::kLapJoint, false, false, false, {FALSE, TRUE, FALSE}, 5.0, TRUE, false},
    {"dowel circle", ConnectionSketch::kDowelCircle, true, false, true, {FALSE, TRUE, TRUE}, 5.0, TRUE, false},
    {"splice plates", ConnectionSketch::kSplicePlates, false, false, false, {FALSE, TRUE, TRUE}, 0.0, TRUE, false},
    {"slotted plate", ConnectionSketch::kSlottedPlate, false, false, false, {FALSE, TRUE, TRUE}, 5.0, TRUE, false},
    {"step joint", ConnectionSketch::kStepJoint, true, false, true, {FALSE, TRUE, FALSE}, 0.0, FALSE, false},
    {"beam support", ConnectionSketch::kBeamSupport, false, false, false, {FALSE, TRUE, FALSE}, 0.0, FALSE, false},
    {"glued rods", ConnectionSketch::kGluedRods, false, false, false, {FALSE, TRUE, TRUE}, 0.0, TRUE, false},
};

// Own positions by module; other programs by member-program code (none reaches the dowel circle
// or the step joint, which are then called on a prepared context).
const char* OwnModule(ConnectionSketch s)
{
  // The order must follow ConnectionSketch, since the enum value is the index; a value of 8 or
  // more would read past the end.
  static const char* modules[] = {"H1", "H2", "H3", "H4", "H5", "H6", "H7", "H10"};
  return modules[static_cast<int>(s)];
}
int MemberCode(ConnectionSketch s)
{
  // Same order as the modules above. A 0 marks an operation without a member code, and
  // DrawFrameCase branches on it.
  static const int codes[] = {10, 22, 0, 41, 51, 0, 71, 100};
  return codes[static_cast<int>(s)];
}

// Draws one operation with the frame's inputs: the hanger with detail -2, glued rods with their
// load element, the beam support with detail 0.
void DrawFrameCase(CConnectionDraw& draw, SketchControls& controls, const FrameCase& c, bool bOwn, bool b3D)
{
  SketchDocument doc(bOwn ? "TIRSK" : "STAB", bOwn ? OwnModule(c.sketch) : "H1");
  doc.Element("input/Lasten");
  const int code = MemberCode(c.sketch);
  controls.Attach(draw, true, b3D);
  // Own positions and coded member programs go through the dispatcher: a foreign lap joint stores
  // "calc" 22 and calls DrawConnection. A foreign dowel circle has code 0 and falls through to the
  // direct call below.
  if (bOwn || code != 0)
  {
    doc.Int("input", "calc", code);
    const long detail = c.sketch == ConnectionSketch::kHanger ? -2 : 0;
    draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), 1, 1, 0, 0, detail, 0);
    return;
  }
  draw.PrepareConnection(doc.Input(), doc.Input(), doc.Result(), 1, 0);
  // Cleared after the preparation, so that Open3D sees another program whatever the preparation
  // has set.
  draw.m_bOwnProgram = false;
  // Just two sketches have code 0, so the other branch can only be the step joint.
  if (c.sketch == ConnectionSketch::kDowelCircle)
    draw.DrawDowelCircle(1, 1, 0, 0);
  else
    draw.DrawStepJoint(1, 1, 0, 0, 0);
}

// Eight operations, own or other program, with or without 3D, give 32 runs. Only the start and end
// of each recording are compared; the drawing between them is left open.
TEST_F(ConnectionDrawFrame, OpeningAndClosingOfEveryOperation)
{
  for (const FrameCase& c : kCases)
    for (bool bOwn : {true, false})
      for (bool b3D : {true, false})
      {
        SCOPED_TRACE(std::string(c.name) + (bOwn ? " own" : " other") + (b3D ? " 2D+3D" : " 2D"));
        // New controls for each run, so that index 0 is the first call of this opening.
        SketchControls controls;
        CConnectionDraw draw;
        DrawFrameCase(draw, controls, c, bOwn, b3D);
        // Read after the context exists, because its construction publishes the colours.
        const double timber = static_cast<double>(SketchColourTable[8]);

        // 3D opening
        const RecordedCalls& c3 = controls.Calls3D();
        if (!b3D)
          EXPECT_TRUE(c3.empty());
        else
        {
          std::vector<RecordedCall> want;
          const RecordedCall style{kP3SetFont, {timber, FALSE, 14, c.textHeight}, {"Arial"}};
          if (bOwn || c.bAlways)
          {
            want.push_back({kP3SetBackColour, {0xFFFFFF}, {}});
            want.push_back({kP3BeginScene, {double(c.view[0]), double(c.view[1]), double(c.view[2])}, {}});
            // The full opening has seven calls either way. The style stands at index 2 when it
            // comes first, otherwise at index 6, after group and option.
            if (c.bStyleFirst)
              want.push_back(style);
            want.push_back({kP3AddMenuItem, {1, TRUE, FALSE}, {"Ansicht merken"}});
            want.push_back({kP3AddMenuItem, {2, TRUE, FALSE}, {"Ansicht wieder herstellen"}});
            const RecordedCall group{kP3SetGroup, {1, 0}, {}}, option{kP3SetOption45, {5}, {}};
            want.push_back(c.bGroupFirst ? group : option);
            want.push_back(c.bGroupFirst ? option : group);
            if (!c.bStyleFirst)
              want.push_back(style);
          }
          else
            want.push_back(style);
          // One call more than the opening, so that the closing refresh cannot be one of the
          // opening's own calls.
          ASSERT_GE(c3.size(), want.size() + 1) << Dump(c3);
          for (std::size_t i = 0; i < want.size(); ++i)
          {
            const std::vector<double>& n = want[i].numbers;
            EXPECT_EQ(c3[i].id, want[i].id) << i << "\n" << Dump(c3);
            EXPECT_EQ(c3[i].texts, want[i].texts) << i;
            // A fatal check, since the loop below indexes both number lists by the expected
            // length.
            ASSERT_EQ(c3[i].numbers.size(), n.size()) << i;
            for (std::size_t k = 0; k < n.size(); ++k)
              EXPECT_NEAR(c3[i].numbers[k], n[k], 1e-6) << i << " " << k;
          }
          // Each control records separately, so the order of the 3D refresh relative to the 2D
          // closing is not tested here.
          EXPECT_EQ(c3.back().id, kP3Refresh);
        }

        // 2D opening and closing
        const RecordedCalls& c2 = controls.Calls2D();
        // Five opening calls and two closing ones. This minimum also keeps the indices 5 and n - 3
        // below in range.
        ASSERT_GE(c2.size(), 7u) << Dump(c2);
        EXPECT_TRUE(ExpectCall(c2[0], kP2Clear, {}));
        EXPECT_TRUE(ExpectCall(c2[1], kP2SetViewOption, {double(c.option2D)}));
        EXPECT_TRUE(ExpectCall(c2[2], kP2SetObjectId, {1, 0}));
        EXPECT_TRUE(ExpectCall(c2[3], kP2SetStyle, {timber, 0, 0, FALSE}));
        EXPECT_TRUE(ExpectCall(c2[4], kP2SetOption28, {0}));
        if (c.bInfoText)
        {
          EXPECT_TRUE(ExpectCall(c2[5], kP2ShowInfoText, {1, 9}, {""}));
        }
        const std::size_t n = c2.size();
        EXPECT_TRUE(ExpectCall(c2[n - 2], kP2Refresh, {}));
        EXPECT_TRUE(ExpectCall(c2[n - 1], kP2SetViewWindow, {0, 0, 0, 0}));
        // The step joint closes with window, refresh, window, so the additional reset stands third
        // from the end.
        if (c.sketch == ConnectionSketch::kStepJoint)
        {
          EXPECT_TRUE(ExpectCall(c2[n - 3], kP2SetViewWindow, {0, 0, 0, 0}));
        }
      }
}

TEST_F(ConnectionDrawFrame, BeamSupportViewFlagsFollowTheDetail)
{
  // Details 0 to 3: (detail = 3, TRUE, detail neither 0 nor 2).
  const BOOL expected[4][3] = {{FALSE, TRUE, FALSE}, {FALSE, TRUE, TRUE}, {FALSE, TRUE, FALSE}, {TRUE, TRUE, TRUE}};
  for (long detail = 0; detail < 4; ++detail)
  {
    SketchControls controls;
    CConnectionDraw draw;
    controls.Attach(draw, true, true);
    // An own module is needed: for another program Open3D would set just the style for this
    // sketch, and there would be no view flags to find.
    SketchDocument doc("TIRSK", "H7");
    draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), 1, 0, 0, 0, detail, 0);
    const RecordedCall flags = Nth(controls.Calls3D(), kP3BeginScene, 0);
    EXPECT_TRUE(ExpectCall(flags, kP3BeginScene,
                           {double(expected[detail][0]), double(expected[detail][1]), double(expected[detail][2])}))
        << detail;
  }
}

TEST_F(ConnectionDrawFrame, ThreeDimensionalControlAloneOnAPreparedContext)
{
  // Prepared as the dispatcher would with a 3D control only: the opening and closing of the 3D
  // control run, and no 2D call is attempted.
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, false, true);
  // DrawHanger is called directly, so the flags are set by hand. Open3D needs both this flag and
  // the attached control.
  draw.m_bDraw3D = TRUE;
  draw.m_bDraw2D = FALSE;
  draw.DrawHanger(1, 1, 0, 0, -2, 0);
  EXPECT_TRUE(controls.Calls2D().empty());
  const RecordedCalls& c3 = controls.Calls3D();
  ASSERT_FALSE(c3.empty());
  // The hanger gets the full opening because a new context counts as the own program; otherwise
  // the first call would be the style.
  EXPECT_TRUE(ExpectCall(c3.front(), kP3SetBackColour, {0xFFFFFF}));
  EXPECT_EQ(c3.back().id, kP3Refresh);
}

}  // namespace

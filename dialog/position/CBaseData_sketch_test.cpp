// The standard entries of the sketch context menus.
#include "CBaseData.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PlavoxControl.h"
#include "sketch_menu.h"
#include "sketch_menu_test_support.h"
#include "sketch_test_support.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>
#include <trelm.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// A menu item reduced to the four fields these tests check. The defaulted comparison lets a whole
// menu be compared as one vector, and the field order matters because the tests fill it by
// position.
struct Entry
{
  std::string text;
  long command;
  BOOL enabled;
  BOOL checked;
  bool operator==(const Entry&) const = default;
};

// Googletest finds this operator through the namespace of Entry, so it has to stay beside the
// type. A failed comparison then prints readable items such as "Bemaßung zeichnen" 30 1 0.
std::ostream& operator<<(std::ostream& os, const Entry& e)
{
  return os << '"' << e.text << "\" " << e.command << ' ' << e.enabled << ' ' << e.checked;
}

// Keeps the order in which the items were added, so a comparison also checks the sequence of the
// menu.
std::vector<Entry> Entries(const std::vector<PlavoxMenuItem>& items)
{
  std::vector<Entry> out;
  for (const PlavoxMenuItem& m : items)
    out.push_back({m.text, m.command, m.enabled, m.checked});
  return out;
}

// The order of the flags here has no influence on the menu; AddEntries fixes that order itself.
const unsigned kRoofSet = SKETCH_MENU_DIMENSIONS | SKETCH_MENU_FONT_SIZE | SKETCH_MENU_LOADS |
                          SKETCH_MENU_ADDITIONAL_LOADS | SKETCH_MENU_SUPPORTS | SKETCH_MENU_SKETCH_TO_REPORT |
                          SKETCH_MENU_REINFORCEMENT;
} // namespace

TEST(SketchMenus, TwoDimensionalMenusByTheirEntries)
{
  TableSketchOptions options(1, 0, 0); // 2D switches on, 3D off
  // Two switches are off while the other 2D ones are on, so the expected check marks show that
  // each entry reads its own key.
  options.switches["bemassung2d"] = 0;
  options.switches["zlasten2d"] = 0;
  // The percentage is the 2D text scale times 100 without decimals, and the three entries share
  // the same prefix up to the backslash.
  const Entry font[] = {{"Schriftgröße (100%)\\(+) erhöhen", 40, TRUE, FALSE},
                        {"Schriftgröße (100%)\\zurücksetzen", 50, TRUE, FALSE},
                        {"Schriftgröße (100%)\\(-) verringern", 60, TRUE, FALSE}};
  struct Case
  {
    unsigned entries;
    std::vector<Entry> expected;
  } cases[] = {
      {SKETCH_MENU_DIMENSIONS, {{"Bemaßung zeichnen", 30, TRUE, FALSE}}},
      {SKETCH_MENU_FONT_SIZE, {font[0], font[1], font[2]}},
      // Without the font size there is no separator, whatever follows.
      {SKETCH_MENU_DIMENSIONS | SKETCH_MENU_SUPPORTS,
       {{"Bemaßung zeichnen", 30, TRUE, FALSE}, {"Auflager einzeichnen", 140, TRUE, TRUE}}},
      {kRoofSet,
       {{"Bemaßung zeichnen", 30, TRUE, FALSE},
        font[0],
        font[1],
        font[2],
        {"-------", 2048, FALSE, FALSE},
        {"Lasten einzeichnen", 100, TRUE, TRUE},
        {"Zusatzlasten einzeichnen", 130, TRUE, FALSE},
        {"Auflager einzeichnen", 140, TRUE, TRUE},
        {"Skizze in Ausgabedokument übernehmen", 150, TRUE, TRUE},
        {"Querschnittsverstärkung einzeichnen", 170, TRUE, TRUE}}},
      {0, {}},
  };
  for (const Case& c : cases)
  {
    // A new control for each case, since menu items accumulate in the control's model.
    CPlavox2D control;
    CBaseData::AddSketchMenu2D(&control, &options, c.entries);
    EXPECT_EQ(Entries(control.Model().MenuItems()), c.expected) << c.entries;
  }
  CBaseData::AddSketchMenu2D(nullptr, &options, kRoofSet);  // nothing to add to
}

TEST(SketchMenus, ThreeDimensionalMenuStartsWithThePerspectiveAndTakesThe3DValues)
{
  TableSketchOptions options(1, 0, 0); // 2D switches on, 3D off
  // Only this 3D switch is on. Loads are therefore checked and supports are not, although the 2D
  // switches of both are on; reading the 2D keys would show up as a wrong check mark.
  options.switches["lasten3d"] = 1;
  // The two scales differ so that the text proves which one was read: 1.5 * 100 gives 150%,
  // whereas the 2D scale would give 80%.
  options.scale2d = 0.8;
  options.scale3d = 1.5;
  CPlavox3D control;
  CBaseData::AddSketchMenu3D(&control, &options, SKETCH_MENU_FONT_SIZE | SKETCH_MENU_LOADS | SKETCH_MENU_SUPPORTS);
  // The first separator belongs to the perspective entries and is added whatever flags are passed.
  // The second follows the font size because loads and supports are still requested after it.
  const std::vector<Entry> expected = {{"Perspektive merken", 10, TRUE, FALSE},
                                       {"Perspektive wiederherstellen", 20, TRUE, FALSE},
                                       {"-------", 2048, FALSE, FALSE},
                                       {"Schriftgröße (150%)\\(+) erhöhen", 40, TRUE, FALSE},
                                       {"Schriftgröße (150%)\\zurücksetzen", 50, TRUE, FALSE},
                                       {"Schriftgröße (150%)\\(-) verringern", 60, TRUE, FALSE},
                                       {"-------", 2048, FALSE, FALSE},
                                       {"Lasten einzeichnen", 100, TRUE, TRUE},
                                       {"Auflager einzeichnen", 140, TRUE, FALSE}};
  EXPECT_EQ(Entries(control.Model().MenuItems()), expected);
  // A search with rfind limited to position 0 is a prefix test: it returns 0 only if the first
  // trace line starts with this text.
  EXPECT_EQ(control.Model().Trace().front().rfind("AddMenuItem(36) ", 0), 0u);
  CBaseData::AddSketchMenu3D(nullptr, &options, kRoofSet);
}

TEST(SketchMenus, ResultDocumentMenuAddsTheGraphicsCheckedByTheirSwitches)
{
  TableSketchOptions options(1, 0, 0); // 2D switches on, 3D off
  // These two keys belong to the graphics at indices 1 and 18, which are the only ones the loop
  // below expects to be checked.
  options.switches["skizzeresult_bome"] = 1;
  options.switches["skizzeresult_auflast"] = 1;
  CPlavox2D control;
  // The mask (1u << 19) - 1 sets bits 0 to 18, one for each graphic. With the dimensions entry in
  // front this makes 1 + 19 = 20 items.
  CBaseData::AddGraphicsToDocMenu(&control, &options, SKETCH_MENU_DIMENSIONS, (1u << 19) - 1);
  const std::vector<PlavoxMenuItem>& items = control.Model().MenuItems();
  // An assertion that stops the test, because the loop below indexes up to item 19.
  ASSERT_EQ(items.size(), 20u);
  EXPECT_EQ(items[0].command, 30);
  for (int i = 0; i < 19; ++i)
  {
    EXPECT_EQ(items[1 + i].command, 1030 + i);
    EXPECT_EQ(items[1 + i].checked, i == 1 || i == 18 ? TRUE : FALSE) << i;
  }
  EXPECT_EQ(items[1].text, "Geometriegrafik in Ergebnisdokument übernehmen");
  EXPECT_EQ(items[19].text, "Auflastgrafik in Ergebnisdokument übernehmen");
  CPlavox2D some;
  // Bits 0 and 17 alone give two adjacent items: graphics left out leave no gap, so graphic 17 is
  // item 1.
  CBaseData::AddGraphicsToDocMenu(&some, &options, 0, (1u << 0) | (1u << 17));
  ASSERT_EQ(some.Model().MenuItems().size(), 2u);
  EXPECT_EQ(some.Model().MenuItems()[1].text, "Normalkraftgrafik in Ergebnisdokument übernehmen");
  CBaseData::AddGraphicsToDocMenu(nullptr, &options, SKETCH_MENU_DIMENSIONS, 1);
}

// ---- Sketch pictures for the report, the highlighted object, status texts, axis ticks

namespace
{
// A position whose refresh calls are only counted, so a test can tell whether an export redrew the
// sketch. The plausibility answer is fixed and plays no part here.
class SketchPos : public CBaseData
{
public:
  bool CheckPlausibilityClassic(CStringArray&, int) override { return true; }
  void RefreshSketch2D(CWnd*) override { ++refreshed2D; }
  void RefreshSketch3D(CWnd*) override { ++refreshed3D; }
  int refreshed2D = 0, refreshed3D = 0;
};

} // namespace

TEST(SketchExport, PicturesUnderTheReportsNameInTheCurrentFolder)
{
  ScopedCurrentFolder cwd;
  TempFolder elsewhere;
  std::filesystem::create_directories(elsewhere / "Pos.v1");
  SketchPos pos;
  // Both the folder and the file name contain an extra dot. The report path ends in "Pos.v1/Dach
  // 1.a.rtf"; cutting after the last slash and then at the last dot leaves "Dach 1.a", to which
  // the suffix "2D.emf" is added.
  pos.m_hDoc = TRELM_CreateDoc((elsewhere / "Pos.v1/Dach 1.a.vkx").c_str());
  CPlavox2D c2;
  CPlavox3D c3;
  c2.Model().SetClientSize(900, 600);
  c3.Model().SetClientSize(900, 600);
  c2.DrawLine(0, 0, 1, 1);

  // Flag 0 and null controls give no name and save nothing.
  EXPECT_EQ(pos.ExportSketch2D(&c2, 0), "");
  EXPECT_EQ(pos.ExportSketch2D(nullptr, 1), "");
  EXPECT_EQ(pos.ExportSketch3D(nullptr, 1), "");
  // ExportSketch returns on an empty name before it refreshes anything, so the counters stay at
  // zero.
  EXPECT_EQ(pos.refreshed2D + pos.refreshed3D, 0);

  // The file name without its final extension: the folder's dot and the first dot stay.
  EXPECT_EQ(pos.ExportSketch2D(&c2, 1), "Dach 1.a2D.emf");
  EXPECT_EQ(pos.ExportSketch3D(&c3, 1), "Dach 1.a3D.bmp");
  EXPECT_EQ(pos.refreshed2D, 1);
  EXPECT_EQ(pos.refreshed3D, 1);
  const std::string emf = cwd.Read("Dach 1.a2D.emf"), bmp = cwd.Read("Dach 1.a3D.bmp");
  // The size is checked first because the signature occupies bytes 40 to 43 of the EMF header.
  ASSERT_GT(emf.size(), 44u);
  EXPECT_EQ(emf.substr(40, 4), " EMF");
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  // Reads the low 16 bits of a little-endian field. The casts stop sign extension: 900 is 0x0384,
  // and its low byte 0x84 would be negative as a signed char.
  auto le16 = [&](std::size_t at) { return static_cast<unsigned char>(bmp[at]) | static_cast<unsigned char>(bmp[at + 1]) << 8; };
  // In a BMP file, offset 18 holds the width, 22 the height and 28 the bits per pixel.
  EXPECT_EQ(le16(18), 900);
  EXPECT_EQ(le16(22), 600);
  EXPECT_EQ(le16(28), 24);

  // A folder in the picture's place: not written, no name.
  std::filesystem::remove(cwd / "Dach 1.a2D.emf");
  std::filesystem::create_directory(cwd / "Dach 1.a2D.emf");
  EXPECT_EQ(pos.ExportSketch2D(&c2, 1), "");
  EXPECT_TRUE(std::filesystem::is_directory(cwd / "Dach 1.a2D.emf"));

  // A document without a file name exports nothing.
  TRELM_CloseDoc(pos.m_hDoc);
  // This document's base name comes out empty, so GetSketchFileName returns an empty string and
  // the export stops there.
  pos.m_hDoc = TRELM_CreateDoc("root");
  EXPECT_EQ(pos.ExportSketch2D(&c2, 1), "");
  TRELM_CloseDoc(pos.m_hDoc);
}

TEST(SketchExport, APictureIsDrawnForTheWidthTheReportPrintsItAt)
{
  // The report prints the sketches 10 cm high: a control of 900 x 600 pixels prints 15 cm wide,
  // one of 800 x 400 20 cm; the control on screen keeps no printed width.
  class Recording : public SketchPos
  {
  public:
    // ExportSketch passes a null window to the refresh, so the control is reached through the
    // test's own pointer. The width has to be read here, because it is put back before the export
    // returns.
    void RefreshSketch2D(CWnd*) override { widthWhileDrawn = c2 ? c2->Model().PrintedWidth() : -1; }
    void RefreshSketch3D(CWnd*) override { widthWhileDrawn = c3 ? c3->Model().PrintedWidth() : -1; }
    CPlavox2D* c2 = nullptr;
    CPlavox3D* c3 = nullptr;
    double widthWhileDrawn = -1;
  };
  ScopedCurrentFolder cwd;
  TempFolder elsewhere;
  Recording pos;
  pos.m_hDoc = TRELM_CreateDoc((elsewhere / "Dach.vkx").c_str());
  CPlavox2D c2;
  CPlavox3D c3;
  // Set before the exports, otherwise the overrides would record -1.
  pos.c2 = &c2;
  pos.c3 = &c3;
  c2.Model().SetClientSize(800, 400);
  c3.Model().SetClientSize(900, 600);
  c2.DrawLine(0, 0, 1, 1);
  EXPECT_EQ(pos.ExportSketch3D(&c3, 1), "Dach3D.bmp");
  EXPECT_DOUBLE_EQ(pos.widthWhileDrawn, 15.0);
  EXPECT_EQ(c3.Model().PrintedWidth(), 0.0);
  EXPECT_EQ(pos.ExportSketch2D(&c2, 1), "Dach2D.emf");
  EXPECT_DOUBLE_EQ(pos.widthWhileDrawn, 20.0);
  EXPECT_EQ(c2.Model().PrintedWidth(), 0.0);
  TRELM_CloseDoc(pos.m_hDoc);
}

TEST(SketchHighlight, TheRememberedObjectGetsItsColourBack)
{
  SketchPos pos;
  CPlavox2D c;
  using Lines = std::vector<std::string>;
  // 0x4040C0 = 4210880; fill code 3 for an object drawn as an outline, 0 for a filled one.
  pos.HighlightSketchObject(&c, 5, FALSE, 0);
  EXPECT_EQ(Recolourings(c), (Lines{"5 4210880 1 3"}));
  // The colour passed is the one to restore later, not the one shown now; the highlight itself
  // always uses 0x4040C0.
  pos.HighlightSketchObject(&c, 7, TRUE, 0x123456);
  // Object 5 is restored first, with the colour 0 and the outline code 3 remembered from its own
  // call; only then is object 7 highlighted.
  EXPECT_EQ(Recolourings(c), (Lines{"5 0 0 3", "7 4210880 1 0"}));
  // Id 0 only restores; the object stays remembered.
  pos.HighlightSketchObject(&c, 0, FALSE, 0);
  // 1193046 is 0x123456. The fill code 0 comes from the remembered state of object 7, not from the
  // FALSE passed in this call.
  EXPECT_EQ(Recolourings(c), (Lines{"7 1193046 0 0"}));
  EXPECT_EQ(pos.m_nHighlightId, 7);
  pos.HighlightSketchObject(nullptr, 9, FALSE, 0);
  EXPECT_EQ(pos.m_nHighlightId, 7);
}

TEST(SketchStatusTexts, CalculatingAndNoResults)
{
  SketchPos pos;
  CPlavox2D c;
  c.DrawLine(0, 0, 1, 1);
  pos.ShowCalculatingText(&c);
  const auto& trace = c.Model().Trace();
  // Copies the last five trace entries, exactly the calls one status text makes.
  const std::vector<std::string> tail(trace.end() - 5, trace.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Clear(1)", "SetStyle(35) 0 0 3 0",
                                            "ShowInfoText(30) \"Position wird gerechnet... einen Moment bitte...\" 5 15",
                                            "Refresh(15)", "ShowInfoText(30) \" \" 5 15"}));
  pos.ShowNoResultsText(&c);
  // The text is third from the end, as the refresh and the blank text follow it.
  EXPECT_EQ(c.Model().Trace()[c.Model().Trace().size() - 3],
            "ShowInfoText(30) \"Es liegen keine Rechenergebnisse vor...\" 5 15");
  // A window that is not a CPlavox2D fails the dynamic_cast just as a null pointer does, and both
  // calls return without drawing.
  CWnd plain;
  pos.ShowNoResultsText(&plain);
  pos.ShowNoResultsText(nullptr);
}

TEST(SketchAxisTicks, StepsHalvedUntilEnoughFit)
{
  struct Case
  {
    double a, b;
    int n;
    std::vector<double> ticks;
  };
  // (0, 10, 5): step 10 gives 1 step, 5 gives 2, 2.5 gives 4, 1.25 gives 8 ≥ 5; ticks from
  // trunc(0 / 1.25 − 0.5) = 0 to trunc(10 / 1.25 + 0.5) = 8. (3, 3): a alone. (0, 1, 2): step 1
  // (10^0), 0.5 gives 2 ≥ 2.
  const Case cases[] = {{0, 10, 5, {0, 1.25, 2.5, 3.75, 5, 6.25, 7.5, 8.75, 10}},
                        {3, 3, 5, {3}},
                        {0, 1, 2, {0, 0.5, 1}}};
  for (const Case& c : cases)
  {
    // The leftover 99 must disappear, which shows that the vector is cleared and not appended to.
    std::vector<double> ticks{99};
    MakeAxisTicks(c.a, c.b, c.n, ticks);
    // Exact comparison works because the steps 1.25 and 0.5 and their multiples are exact in
    // binary; a case with a step like 0.1 would need a tolerance.
    EXPECT_EQ(ticks, c.ticks) << c.a << " " << c.b;
  }
}

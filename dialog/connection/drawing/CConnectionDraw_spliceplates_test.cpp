// The splice plate sketch on recorded calls: plate length and ends, beams, patterns and member end
// by arrangement, the edge distances that centre the rows, the plates and views by flags, the
// fields of counts still to be designed, the catalogue dowels and a member program's member end.
#include "spliceplates_test_support.h"

#include "ColourScheme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using SplicePlateSketch = SketchTest;

struct Layout
{
  double xL = 0, xR = 0;
  bool leftBeam = false;
  int patterns = 0, supports3D = 0, supports2D = 0;
  double chainStart = 0;   // x of the end distance at the right plate end
};

// The front plate is the 3D box from (xL, 0, dz) to (xR, -t, zt); each pattern drawn in 3D sets
// its own axes and then the global ones again.
Layout Read(const SpliceDrawn& d, double t)
{
  Layout l;
  for (const RecordedCall& c : OnlyCalls(d.c3, kP3DrawBox))
  {
    if (c.numbers.at(4) == -t && c.numbers.at(1) == 0)
    {
      l.xL = c.numbers[0];
      l.xR = c.numbers[3];
    }
    if (c.numbers.at(3) == -1)
      l.leftBeam = true;
  }
  l.patterns = Count(d.c3, kP3SetCoordinateSystem) / 2;
  l.supports3D = Count(d.c3, kP3DrawLoadArrow);
  l.supports2D = Count(d.c2, kP2DrawSupportSymbol);
  const RecordedCall chain = Nth(InGroup2D(d.c2, 7), kP2DrawDimension, 0);
  l.chainStart = chain.numbers.empty() ? 0 : chain.numbers[0];
  return l;
}

// Groups: arp_0 5, aup_0 6, nF_0 3: c_0 = 6·2/2 = 6; arp_1 4, aup_1 5, nF_1 2: c_1 = 2.5.
//  A ≤ 3: L = 2 (2 (arp_0 + c_0) + a) + 2 = 2 (22 + a) + 2, ends ±L/2; a 0 for A 0, 2, 4.
//  A > 3: e0 = 11, L = 22 + 2 + 2 (4 + 2.5) (+ a for A 5) = 37 (67), xL = -1 - 22 = -23.
//  The right chain starts at xR - arp_g: group 0 (arp 5) up to A 3, group 1 (arp 4) beyond.
//  Patterns left/right: 1/1, 2/2, 0/1, 0/2, 1/1, 1/2.
TEST_F(SplicePlateSketch, ArrangementsPlateLengthAndPatterns)
{
  struct Case
  {
    const char* name;
    int art;
    double distance;
    Layout want;
  } cases[] = {
      {"splice", 0, 30, {-23, 23, true, 2, 0, 0, 18}},
      {"splice with two patterns a side", 1, 30, {-53, 53, true, 4, 0, 0, 48}},
      {"one-sided splice", 2, 30, {-23, 23, false, 1, 2, 1, 18}},
      {"one-sided with two patterns", 3, 30, {-53, 53, false, 2, 2, 1, 48}},
      {"hinge", 4, 30, {-23, 14, true, 2, 0, 0, 10}},
      {"hinge with two patterns right", 5, 30, {-23, 44, true, 3, 0, 0, 40}},
      {"Art 12 as 2", 12, 30, {-23, 23, false, 1, 2, 1, 18}},
      {"Art 15 as 5", 15, 30, {-23, 44, true, 3, 0, 0, 40}},
      // a = 50: L = 2 (22 + 50) + 2 = 146
      {"no distance given", 1, 0, {-73, 73, true, 4, 0, 0, 68}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc("TIRSK", "H4");
    Splice s;
    s.art = c.art;
    s.distance = c.distance;
    SplicePosition(doc, s);
    const Layout l = Read(DrawSplice(doc, 1, 0, 0), 10);
    EXPECT_NEAR(l.xL, c.want.xL, 1e-5);
    EXPECT_NEAR(l.xR, c.want.xR, 1e-5);
    EXPECT_EQ(l.leftBeam, c.want.leftBeam);
    EXPECT_EQ(l.patterns, c.want.patterns);
    EXPECT_EQ(l.supports3D, c.want.supports3D);
    EXPECT_EQ(l.supports2D, c.want.supports2D);
    EXPECT_NEAR(l.chainStart, c.want.chainStart, 1e-5);
  }
}

// Steel plates carry the member end on one support only, whether the name says so (the old
// norm's "Stahl St37") or only the category does ("S235").
TEST_F(SplicePlateSketch, OneSupportUnderSteelPlates)
{
  for (const char* steel : {"S235", "Stahl St37"})
  {
    SCOPED_TRACE(steel);
    SketchDocument doc("TIRSK", "H4");
    Splice s;
    s.art = 2;
    s.plateMat = steel;
    s.plateCategory = 1;
    SplicePosition(doc, s);
    if (std::string(steel) == "Stahl St37")
      doc.Int("input", "Norm", 0);
    CConnectionDraw draw;
    EXPECT_EQ(Read(DrawSplice(doc, 0, 0, 0, 0, &draw), 10).supports3D, 1);
    EXPECT_EQ(std::string(draw.m_Members[1].Mat), steel);
  }
}

// Beam depth 24, plate depth 20: the rows are centred over the plate, ars = (20 - 4·(2 - 1))/2 = 8,
// measured from the plate's lower edge dz = (24 - 20)/2 = 2 (xRb = 23 + 1.5·20 = 53).
TEST_F(SplicePlateSketch, EdgeDistancesCentreTheRowsOnTheSharedDepth)
{
  for (BYTE f3 : {0, 1})
  {
    SCOPED_TRACE(int(f3));
    SketchDocument doc("TIRSK", "H4");
    Splice s;
    s.h = 24;
    SplicePosition(doc, s);
    CConnectionDraw draw;
    const SpliceDrawn d = DrawSplice(doc, 1, 0, f3, 0, &draw);
    EXPECT_DOUBLE_EQ(draw.m_Groups[0].ars.GetValue(), 8.0);
    EXPECT_DOUBLE_EQ(draw.m_Groups[1].ars.GetValue(), 8.0);
    EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 16), kP2DrawDimension, 0), kP2DrawDimension,
                           {53, 2, 53, 10, 10, 0, 9, 4, 1, 0, -1}, {""}));
  }
}

// hp 24 over h 20: dz -2, zt 22; the whole plate from xL -23 to xR 23 and the four beam edges
// under it dashed in 21 parts (the first part of (xL, 0)-(-1, 0) is 22/21 long).
TEST_F(SplicePlateSketch, PlateDeeperThanTheBeam)
{
  SketchDocument doc("TIRSK", "H4");
  Splice s;
  s.hp = 24;
  SplicePosition(doc, s);
  const SpliceDrawn d = DrawSplice(doc, 0, 0, 0);
  bool whole = false;
  for (const RecordedCall& c : OnlyCalls(d.c2, kP2DrawPolygon))
    whole = whole || ExpectCall(c, kP2DrawPolygon, {4, -23, 23, 23, -23, -2, -2, 22, 22});
  EXPECT_TRUE(whole);
  const RecordedCalls lines = OnlyCalls(d.c2, kP2DrawLine);
  auto has = [&](std::initializer_list<double> n) {
    for (const RecordedCall& c : lines)
      if (ExpectCall(c, kP2DrawLine, n))
        return true;
    return false;
  };
  EXPECT_TRUE(has({-23, 0, -23 + 22.0 / 21, 0}));
  EXPECT_TRUE(has({1, 0, 1 + 22.0 / 21, 0}));
  EXPECT_TRUE(has({-23, 20, -23 + 22.0 / 21, 20}));
  EXPECT_TRUE(has({1, 20, 1 + 22.0 / 21, 20}));
}

// yo = max(60, 2.5·20) = 60: the back plate's plan runs from -yo - 2t - b = -100 to -90, its
// contact line at -90; in 3D its box from (xL, b, dz) to (xR, b + t, zt).
TEST_F(SplicePlateSketch, OneOrTwoPlates)
{
  for (int plates : {1, 0})
  {
    SCOPED_TRACE(plates);
    SketchDocument doc("TIRSK", "H4");
    Splice s;
    s.plates = plates;
    SplicePosition(doc, s);
    const SpliceDrawn d = DrawSplice(doc, 0, 0, 0);
    const RecordedCalls boxes = OnlyCalls(d.c3, kP3DrawBox);
    ASSERT_EQ(boxes.size(), plates ? 4u : 3u);
    if (plates)
    {
      EXPECT_TRUE(ExpectCall(boxes[3], kP3DrawBox, {-23, 20, 0, 23, 30, 20, 1, 1}));
    }
    bool contact = false;
    for (const RecordedCall& c : OnlyCalls(d.c2, kP2DrawLine))
      contact = contact || ExpectCall(c, kP2DrawLine, {-23, -90, 23, -90});
    EXPECT_EQ(contact, plates != 0);
  }
}

TEST_F(SplicePlateSketch, ViewsAndTitlesByFlags)
{
  SketchDocument doc("TIRSK", "H4");
  SplicePosition(doc, Splice());
  const struct
  {
    const char* name;
    BYTE f2, f3;
    std::vector<std::string> titles, absent;
    int beamPolygons;   // front view, plan and cross-section of the beams
  } cases[] = {
      {"geometry", 0, 0, {"Ansicht", "Grundriss", "Querschnitt"}, {}, 5},
      {"loads", 1, 0, {"Ansicht"}, {"Grundriss", "Querschnitt"}, 2},
      {"results", 0, 1, {"Ansicht", "Querschnitt"}, {"Grundriss"}, 3},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const SpliceDrawn d = DrawSplice(doc, 0, c.f2, c.f3);
    const std::vector<std::string> texts = TextsOf(d.c2, kP2DrawText);
    for (const std::string& t : c.titles)
      EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    for (const std::string& t : c.absent)
      EXPECT_EQ(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    // beam outlines are the polygons of height b or h = 20 starting at x 1, xLb = -53 or, in the
    // cross-section, xS = xRb + 75 = 128
    int beams = 0;
    for (const RecordedCall& p : OnlyCalls(d.c2, kP2DrawPolygon))
      beams += (p.numbers[1] == 1 || p.numbers[1] == -53 || p.numbers[1] == 128) && p.numbers[7] - p.numbers[5] == 20;
    EXPECT_EQ(beams, c.beamPolygons);
  }
}

// Counts to design without results: fields of 2 aup along and 2 aus across in place of the
// patterns, from working counts 1 (c = aup: L = 2·2·(5 + 6) + 2 = 46 although nF_0 is 5);
// the right field of group 0 from 1 + arp_0 = 6 to 6 + 12 = 18, from h/2 - aus = 6 to 14, as thin
// boxes on both outer plate faces (y -t and b + t).
TEST_F(SplicePlateSketch, FieldsWhereTheCountsAreToBeDesigned)
{
  SketchDocument doc("TIRSK", "H4");
  Splice s;
  s.design = 1;
  s.task = 1;
  s.g[0].nF = 5;
  SplicePosition(doc, s);
  CConnectionDraw draw;
  const SpliceDrawn d = DrawSplice(doc, 0, 0, 0, 0, &draw);
  EXPECT_EQ(Count(d.c3, kP3SetCoordinateSystem), 0);
  const RecordedCalls boxes = OnlyCalls(d.c3, kP3DrawBox);
  ASSERT_GE(boxes.size(), 6u);
  EXPECT_TRUE(ExpectCall(boxes[2], kP3DrawBox, {-23, 0, 0, 23, -10, 20, 1, 1}));
  EXPECT_TRUE(ExpectCall(boxes[4], kP3DrawBox, {6, -10, 6, 18, -10.1, 14, 1, 1}));
  EXPECT_TRUE(ExpectCall(boxes[5], kP3DrawBox, {6, 30, 6, 18, 30.1, 14, 1, 1}));
  EXPECT_TRUE(ExpectCall(Nth(d.c3, kP3SetFont, 1), kP3SetFont, {double(SketchColourTable[7]), 0, 14, 5}, {"Arial"}));
  bool dash = false;
  for (const RecordedCall& c : OnlyCalls(d.c2, kP2DrawLine))
    dash = dash || ExpectCall(c, kP2DrawLine, {6, 6, 6 + 12.0 / 5, 6});
  EXPECT_TRUE(dash);
  EXPECT_EQ(draw.m_Groups[0].AnzF, 5);
}

// A diameter to design: a kind the dowel catalogue lists starts from the first size, another
// kind keeps its size.
TEST_F(SplicePlateSketch, CatalogueDowelsStartFromTheFirstSize)
{
  auto diameterToDesign = [](const char* kind, const char* size) {
    SketchDocument doc("TIRSK", "H4");
    Splice s;
    s.design = 1;
    s.task = 2;
    s.kind = kind;
    s.size = size;
    SplicePosition(doc, s);
    CConnectionDraw draw;
    DrawSplice(doc, 0, 0, 0, 0, &draw);
    return std::string(draw.m_Groups[0].SizeText(draw.m_Groups[0].Durchm));
  };
  // without a catalogue of dowels the size stays
  EXPECT_EQ(diameterToDesign("Stabdübel", "16 mm"), "16 mm");

  SketchDocument probe("TIRSK", "H4");
  SplicePosition(probe, Splice());
  CConnectionDraw first;
  DrawSplice(probe, 0, 0, 0, 0, &first);
  const std::string norm = static_cast<const char*>(first.GetMaterialNorm());
  const std::string db = (m_folder / "dowels.xml");
  {
    std::ofstream out(db);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
           "  <Kategorie Name=\"Verbindungsmittel\" Prioritaet=\"0\">\n"
           "    <Unterkategorie Name=\"Duebel\" Prioritaet=\"0\">\n"
           "      <Norm Name=\""
        << norm
        << "\" Prioritaet=\"0\">\n"
           "        <Objekt Name=\"Stabdübel S235\" Prioritaet=\"0\" />\n"
           "      </Norm>\n    </Unterkategorie>\n  </Kategorie>\n</root>\n";
  }
  ScopedEnv user("KINDRA_USER_DB", db.c_str());
  Reopen();
  EXPECT_EQ(diameterToDesign("Stabdübel", "16 mm"), "8 mm");
  EXPECT_EQ(diameterToDesign("Bolzen", "M 16"), "M 16");
}

// A member program's splice 0.1 m from the member's start: X = 46/200 = 0.23 > 0.1, so it draws
// as arrangement 2: no beams in 3D, no left patterns, the plates from -100·0.1 = -10 and the
// title of the splice; the fasteners in white.
TEST_F(SplicePlateSketch, MemberProgramAtTheMemberEnd)
{
  SketchDocument doc("STAB", "H1");
  doc.Int("input", "calc", 41).Double("input", "globalX", 0.1).Double("input", "TL", 5);
  SplicePosition(doc, Splice());
  const SpliceDrawn d = DrawSplice(doc, 0, 0, 0);
  const RecordedCalls boxes = OnlyCalls(d.c3, kP3DrawBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(ExpectCall(boxes[0], kP3DrawBox, {-10, 0, 0, 23, -10, 20, 1, 1}));
  EXPECT_TRUE(ExpectCall(boxes[1], kP3DrawBox, {-10, 20, 0, 23, 30, 20, 1, 1}));
  EXPECT_EQ(Count(d.c3, kP3SetCoordinateSystem) / 2, 1);
  const std::vector<std::string> texts = TextsOf(d.c3, kP3DrawText);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Laschenstoß"), texts.end());
}

}  // namespace

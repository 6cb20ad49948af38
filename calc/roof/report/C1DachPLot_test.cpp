// Tests of the roof pictures: load pictures, diagram pictures and the sketches, with the report
// generator's picture and paragraph entries recorded.
#include "C1DachPLot.h"

#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1Exception.h"
#include "C1LastTr.h"
#include "C1Plot.h"
#include "ZustandsLinie.h"
#include "debug_streams.h"
#include "plot_frontend.h"
#include "rtf_helpers.h"

#include <gtest/gtest.h>

#include "ostrel_test_support.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Collects what the plot front end passes to the generator's entries. The calls keep their order
// across all entries, each string led by the entry's number. The pictures hold one byte block per
// metafile, so pictures[0] belongs to the first "6" call, which need not be calls[0].
struct SRecorded
{
  std::vector<std::string> calls; // "6 16.0 6.0", "7 3 text", "9 file"
  std::vector<std::vector<unsigned char>> pictures;
};
// Global because the generator tables hold plain function pointers, which carry no object along.
// SetUp puts an empty record in its place, so each test counts from zero.
SRecorded g_rec;

int RecMetafile(HENHMETAFILE mf, double w, double h)
{
  char line[64];
  std::snprintf(line, sizeof line, "6 %.1f %.1f", w, h);
  g_rec.calls.push_back(line);
  // The first call, without a buffer, returns the size and the second copies the bytes. With its
  // own copy a test can look at the picture after ClosePlot, whatever becomes of the handle.
  const UINT n = GetEnhMetaFileBits(mf, 0, nullptr);
  std::vector<unsigned char> bytes(n);
  if (n)
    GetEnhMetaFileBits(mf, n, bytes.data());
  g_rec.pictures.push_back(bytes);
  return 1;
}
int RecPicture(const char* file, int, double w, double h)
{
  char line[512];
  std::snprintf(line, sizeof line, "9 %s %.1f %.1f", file, w, h);
  g_rec.calls.push_back(line);
  return 1;
}
int RecPictureFile(const char* file, int, double, double)
{
  g_rec.calls.push_back(std::string("19 ") + file);
  return 1;
}
const SPlotGenerator kRecorder = {RecMetafile, RecPicture, RecPictureFile};

int RecParagraph(int style, const char* text)
{
  g_rec.calls.push_back("7 " + std::to_string(style) + " " + text);
  return 1;
}

std::string OutputPath(const char* name)
{
  const fs::path folder = fs::path(OSTREL_BUILD_ROOT) / "tests" / "output";
  fs::create_directories(folder);
  return (folder / name).string();
}

// d1 is the distance along the rafter, X and Z the position of the point. Z grows downwards, so a
// ridge 5 m above the feet has Z = -5.
C1DachInput::AuflagerDef Support(const char* name, double d1, double X, double Z, bool v, bool h)
{
  C1DachInput::AuflagerDef a;
  a.desc = name;
  a.d1 = d1;
  a.d2 = X;
  a.d3 = Z;
  a.vertikal = v;
  a.horizontal = h;
  return a;
}

// A rafter roof of two 45-degree rafters, 5 m horizontal each, foot points held, the ridge
// joint free (the second rafter's last support is the shared ridge node).
class RoofPictures : public testing::Test
{
protected:
  // Replaces the process-wide generators and the debug stream, then builds the input, the roof on
  // it and the plot on both. TearDown has to undo each of these globals, or they would still point
  // at this test's objects when the next one starts.
  void SetUp() override
  {
    SetPlotGenerator(&kRecorder);
    // Starts from the generator in place and swaps the paragraph entry alone. It is a member
    // because its address is handed over and has to stay valid to the end of the test.
    m_rtf = GetRtfGenerator();
    m_rtf.pParagraph = RecParagraph;
    SetRtfGenerator(&m_rtf);
    g_rec = SRecorded();
    m_debugFile = m_tmp / "debug.txt";
    g_pDebug = std::fopen(m_debugFile.c_str(), "w");

    m_input = std::make_unique<C1DachInput>(nullptr);
    // Components count from 1, so index 0 stays unused and 8 entries give room for 1 to 7; a later
    // test fills number 5.
    m_input->m_Bauteile.SetSize(8);
    // A run of 5 m at 45 degrees gives the rafter length 5 * sqrt(2) = 7.0711 m, from which the
    // mirrored positions in the tests are measured.
    const double s = 5.0 * std::sqrt(2.0);
    for (int k = 1; k <= 2; ++k)
    {
      C1DachInput::BauteilDef& b = m_input->m_Bauteile[k];
      b.art = k;
      b.l = 5.0;
      b.lges = 5.0;
      b.h = 5.0;
      b.ls = s;
      b.alpha = 45.0;
      const double foot = k == 1 ? 0.0 : 10.0;
      b.Auflager.Add(Support(k == 1 ? "A" : "B", 0.0, foot, 0.0, true, true));
      b.Auflager.Add(Support("F", s, 5.0, -5.0, false, false));
    }
    m_dach = std::make_unique<C1Dach>(nullptr, nullptr, nullptr);
    m_dach->m_pInput = m_input.get();
    m_dach->m_nBauteile = 2;
    m_plot = std::make_unique<C1DachPLot>(nullptr, nullptr, m_dach.get(), m_input.get());
  }
  // g_pDebug is set back to null after closing because it outlives the fixture. The file is closed
  // here, before the members and with them m_tmp are destroyed.
  void TearDown() override
  {
    PlotFreeAll();
    SetPlotGenerator(nullptr);
    SetRtfGenerator(nullptr);
    if (g_pDebug)
      std::fclose(g_pDebug);
    g_pDebug = nullptr;
  }

  // Appends one entry to the roof's load list. With art 1 it is a line load from xa over the
  // length l, running from qa to qe; with art 2 a point load at xa with the components P1 and P3.
  // The plot holds a pointer to the roof, so loads can be added after SetUp has built it.
  void AddLoad(int comp, int action, int art, double xa, double l, double qa, double qe, const char* code,
               double P1 = 0.0, double P3 = 0.0)
  {
    C1Dach::LastDef L;
    L.iBauteil = comp, L.iEinw = action, L.iArt = art;
    L.xa = xa, L.l = l, L.qa = qa, L.qe = qe, L.P1 = P1, L.P3 = P3;
    L.sCode = code;
    m_dach->m_Lasten.Add(L);
  }

  std::string DebugText()
  {
    // The stream is still open for writing, so its buffer has to be flushed before the file is
    // read through a second stream.
    std::fflush(g_pDebug);
    std::ifstream in(m_debugFile);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // A line of the state-line store: array q (0 to 7), component j, action i.
  ZustandsLinie& Line(int q, int j, int i) { return m_dach->m_ZustandsLinien[C1Dach::ZustandsLinienIndex(q, j, i)]; }
  // Half a sine wave over the rafter in 11 points: about zero at both ends, with the peak at point
  // 5, x = 3.5355 m. The argument is thus the largest value of the line, which the threshold test
  // relies on.
  void Fill(ZustandsLinie& l, double peak)
  {
    const double s = 5.0 * std::sqrt(2.0);
    for (int k = 0; k <= 10; ++k)
      l.SetPunkt(k, s * k / 10.0, peak * std::sin(3.14159 * k / 10.0));
  }

  TempFolder m_tmp;
  fs::path m_debugFile;
  SRtfGenerator m_rtf{};
  std::unique_ptr<C1DachInput> m_input;
  std::unique_ptr<C1Dach> m_dach;
  std::unique_ptr<C1DachPLot> m_plot;
};
}

// An action can have entries in the list and still nothing to draw: the roof has 2 components, so
// a load on component 3 does not count. Either call sends one metafile with the bare system; the
// 160 x 60 mm arrive as 16.0 x 6.0.
TEST_F(RoofPictures, ActionWithoutLoadsGivesTheBareSystemAndNoOpenPicture)
{
  AddLoad(3, 1, 1, 0.0, 2.0, 1.0, 1.0, "SLZ"); // on a component that does not exist
  EXPECT_EQ(m_plot->PlotLast(1, 160, 60), 0);
  ASSERT_EQ(g_rec.calls.size(), 1u);
  EXPECT_EQ(g_rec.calls[0], "6 16.0 6.0");
  EXPECT_EQ(PlotGetEngine(), nullptr); // closed
  EXPECT_EQ(m_plot->PlotLast(2, 160, 60), 0); // no loads at all
  EXPECT_EQ(g_rec.calls.size(), 2u);
}

// Nothing reaches the report until ClosePlot, and in between the slot of component 1 can be read.
// The debug text is checked as well, down to the spacing of its columns.
TEST_F(RoofPictures, LoadPictureStaysOpenWithTheLoadsInTheSlots)
{
  AddLoad(1, 1, 1, 0.0, 5.0, 1.0, 1.0, "SLZ");
  EXPECT_EQ(m_plot->PlotLast(1, 160, 60), 1);
  EXPECT_TRUE(g_rec.calls.empty());
  ASSERT_NE(PlotGetEngine(), nullptr);
  const C1LastTr* c = PlotGetSlot(1);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->GetTrapezLastCount(), 1);
  EXPECT_EQ(c->m_TrapezLast[0].Lf, 1);
  EXPECT_EQ(c->m_TrapezLast[0].Marke, 1);
  EXPECT_EQ(c->m_Lastfall[1].cKlasse, 'g');
  EXPECT_EQ(m_plot->ClosePlot("", 160, 60), 1);
  EXPECT_EQ(g_rec.calls.size(), 1u);
  EXPECT_NE(DebugText().find("PlotLast iEinw= 1,  iBauteil= 1,  Code= SLZ,  Richtg= 1,   xa=  0.00,  xl=  5.00,  "
                             "qa=  1.00,  qe=  1.00"),
            std::string::npos)
      << DebugText();
}

TEST_F(RoofPictures, RightRafterLoadIsMirroredAndTheListKeepsItsValues)
{
  // s = 7.0711 m along the rafter; a load from 1 m over 2 m: drawn from s - 3 = 4.0711 m.
  AddLoad(2, 1, 1, 1.0, 2.0, -1.0, -3.0, "SGX");
  ASSERT_EQ(m_plot->PlotLast(1, 160, 60), 1);
  const C1LastTr* c = PlotGetSlot(2);
  ASSERT_EQ(c->GetTrapezLastCount(), 1);
  const C1TrapezLast& t = c->m_TrapezLast[0];
  EXPECT_NEAR(t.a, 5.0 * std::sqrt(2.0) - 3.0, 1e-9);
  EXPECT_NEAR(t.b, 2.0, 1e-12);
  // exchanged; "SGX" keeps the list's sign, under which the band drawn from the ridge points
  // the way the analysis applies the load
  EXPECT_DOUBLE_EQ(t.q1, -3.0);
  EXPECT_DOUBLE_EQ(t.q2, -1.0);
  EXPECT_EQ(t.Marke, 3);
  // The list has to stay as entered. If the mirrored start were written back, a second picture
  // would mirror it again, 7.0711 - (4.0711 + 2) = 1.0, and the load would change places from
  // picture to picture.
  EXPECT_DOUBLE_EQ(m_dach->m_Lasten[0].qa, -1.0);
  EXPECT_DOUBLE_EQ(m_dach->m_Lasten[0].qe, -3.0);
  EXPECT_DOUBLE_EQ(m_dach->m_Lasten[0].xa, 1.0);
}

// One FGS load becomes two entries, P3 = 4.0 with Marke 2 and P1 = 1.5 with Marke 3. The other two
// loads add a single entry between them, so three list entries give a count of 3 and not 4.
TEST_F(RoofPictures, PointLoadsByCode)
{
  AddLoad(1, 3, 2, 2.0, 0.0, 0.0, 0.0, "FGS", 1.5, 4.0);
  AddLoad(1, 3, 2, 3.0, 0.0, 0.0, 0.0, "FLS", 0.0, 2.5);
  AddLoad(1, 3, 2, 3.5, 0.0, 0.0, 0.0, "XYZ", 0.0, 2.5);
  ASSERT_EQ(m_plot->PlotLast(3, 160, 60), 1);
  const C1LastTr* c = PlotGetSlot(1);
  ASSERT_EQ(c->GetEinzelLastCount(), 3);
  EXPECT_DOUBLE_EQ(c->m_EinzelLast[0].P, 4.0);
  EXPECT_EQ(c->m_EinzelLast[0].Marke, 2);
  EXPECT_DOUBLE_EQ(c->m_EinzelLast[1].P, 1.5);
  EXPECT_EQ(c->m_EinzelLast[1].Marke, 3);
  EXPECT_DOUBLE_EQ(c->m_EinzelLast[2].P, 2.5);
  EXPECT_EQ(c->m_EinzelLast[2].Marke, 1);
}

// Supports become nodes counted from 1, in the order of the support list. The foot is held both
// ways and keeps its name; the ridge point, held in neither direction, still gets a node but loses
// the name "F".
TEST_F(RoofPictures, SupportsBecomeNodesWithTheirKinds)
{
  AddLoad(1, 1, 1, 0.0, 5.0, 1.0, 1.0, "SLZ");
  ASSERT_EQ(m_plot->PlotLast(1, 160, 60), 1);
  const C1LastTr* c1 = PlotGetSlot(1);
  const C1LastTr* c2 = PlotGetSlot(2);
  EXPECT_EQ(c1->m_nKnoten, 2);
  EXPECT_EQ(c1->GetKnotenName(1), "A");
  EXPECT_EQ(c1->GetKnotenTrans(1), 1);
  EXPECT_EQ(c1->GetKnotenDritt(1), 1);
  EXPECT_EQ(c1->GetKnotenName(2), ""); // neither vertical nor horizontal
  EXPECT_NEAR(c1->GetKnotenX(2), 5.0 * std::sqrt(2.0), 1e-9);
  // the right rafter is drawn from its upper end: its foot lies at the far end
  EXPECT_NEAR(c2->GetKnotenX(1), 5.0 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(c2->GetKnotenX(2), 0.0, 1e-9);
  // the last drawing redraws every member without loads, from its first support
  EXPECT_DOUBLE_EQ(m_plot->m_dEnden[2][0], 10.0);
  EXPECT_DOUBLE_EQ(m_plot->m_dEnden[2][2], 5.0);
}

// Probes each kind just above and just below its limit, which lies between 0.009 and 0.011 for the
// deflection wz (kind 4) and between 0.09 and 0.11 for N, Qz and My.
TEST_F(RoofPictures, DiagramThresholdsByKind)
{
  struct Case
  {
    int kind;
    double peak;
    bool made;
  } cases[] = {{4, 0.011, true}, {4, 0.009, false}, {1, 0.11, true}, {1, 0.09, false},
               {2, 0.11, true}, {2, 0.09, false}, {3, 0.11, true}, {3, 0.09, false}};
  for (const Case& c : cases)
  {
    // Emptied for each case, so that a line filled by an earlier case cannot make the picture.
    for (auto& l : m_dach->m_ZustandsLinien)
      l = ZustandsLinie();
    // The kinds 1 to 4 read the arrays 0 to 3, hence kind - 1; action 0 is the envelope.
    Fill(Line(c.kind - 1, 1, 0), c.peak);
    EXPECT_EQ(m_plot->PlotZx(0, c.kind, 0, "N  [kN] ", "1", 160, 60, 1), c.made) << c.kind << " " << c.peak;
  }
}

// The return value tells that a picture was made, not that it was inserted: with bReport 0 it is
// still true and the picture is closed. With bReport 1 the label goes out as a paragraph ahead of
// the metafile.
TEST_F(RoofPictures, DiagramWithReportFlagOffDrawsButInsertsNothing)
{
  Fill(Line(2, 1, 0), 5.0);
  EXPECT_TRUE(m_plot->PlotZx(0, 3, 0, "My [kNm]", "1", 160, 60, 0));
  EXPECT_TRUE(g_rec.calls.empty());
  EXPECT_EQ(PlotGetEngine(), nullptr);
  EXPECT_TRUE(m_plot->PlotZx(0, 3, 0, "My [kNm]", "1", 160, 60, 1));
  ASSERT_EQ(g_rec.calls.size(), 2u);
  EXPECT_EQ(g_rec.calls[0], "7 3 My [kNm]");
  EXPECT_EQ(g_rec.calls[1], "6 16.0 6.0");
}

// The positions are mirrored, the order of the points and their values are not: x = 1 becomes
// 6.0711 and x = 3 becomes 4.0711, so the fed line runs backwards in x, and point 1 keeps its 4.0.
TEST_F(RoofPictures, DiagramFeedsTheRightRafterMirrored)
{
  ZustandsLinie& l = Line(2, 2, 0);
  l.SetPunkt(0, 1.0, 2.0);
  l.SetPunkt(1, 3.0, 4.0);
  EXPECT_TRUE(m_plot->PlotZx(0, 3, 0, "My [kNm]", "1", 160, 60, 0));
  const ZustandsLinie* fed = PlotGetLine(2, 1);
  ASSERT_EQ(fed->GetAnz(), 2);
  EXPECT_NEAR(fed->GetX(0), static_cast<float>(5.0 * std::sqrt(2.0) - 1.0), 1e-6);
  EXPECT_NEAR(fed->GetZ(1), 4.0, 1e-6);
}

TEST_F(RoofPictures, TenthReinforcementIsDrawnAndAnEleventhRefused)
{
  // Ten lines per component, the additional cross-section counted from 1: component 1 has the
  // indices 10 to 19, so number 10 sits at 19. An eleventh would fall on 20, the first line of
  // component 2, which is why it has to be refused.
  ZustandsLinie& l = m_dach->m_ZustandsLinienC[10 * 1 + 9];
  Fill(l, 0.8);
  EXPECT_TRUE(m_plot->PlotZx(0, 6, 10, "", "1", 160, 60, 1));
  ASSERT_FALSE(g_rec.calls.empty());
  EXPECT_EQ(g_rec.calls.back(), "6 16.0 6.0");
  EXPECT_EQ(PlotGetLine(1, 1)->GetAnz(), 11);
  try
  {
    m_plot->PlotZx(0, 6, 11, "", "1", 160, 60, 1);
    FAIL() << "no exception";
  }
  catch (const C1Exception& e)
  {
    EXPECT_EQ(e.m_sText, "Parameter iZusatzQuerschnitt");
    EXPECT_EQ(e.m_sPlace, "C1DachPLot::PlotZx");
  }
  EXPECT_THROW(m_plot->PlotZx(-1, 1, 0, "", "1", 160, 60, 1), C1Exception);
}

// Component 5 exists in the input and has values, yet these neither cause a picture nor enter one:
// the first call returns false, and after component 1 has made a picture the line of component 5
// is still empty.
TEST_F(RoofPictures, ComponentsBeyondFourGetNoDiagrams)
{
  m_input->m_Bauteile[5].art = 5;
  m_input->m_Bauteile[5].Auflager.Add(Support("", 0.0, 2.0, -2.0, false, false));
  m_input->m_Bauteile[5].Auflager.Add(Support("", 2.0, 2.0, 0.0, false, false));
  m_dach->m_nBauteile = 5;
  Fill(Line(0, 5, 0), 10.0); // only component 5 carries values
  EXPECT_FALSE(m_plot->PlotZx(0, 1, 0, "N  [kN] ", "1", 160, 60, 1));
  Fill(Line(0, 1, 0), 10.0);
  EXPECT_TRUE(m_plot->PlotZx(0, 1, 0, "N  [kN] ", "1", 160, 60, 1));
  EXPECT_EQ(PlotGetLine(5, 1)->GetAnz(), 0);
}

TEST_F(RoofPictures, SketchFilesWhenSwitchedOnAndPresent)
{
  const fs::path sketch = m_tmp / "skizze.emf";
  // The temporary stream closes at the end of the statement, so the file is complete on disk when
  // PlotSystem looks for it. Its content does not matter, since the recorder takes just the path.
  std::ofstream(sketch) << "x";
  m_input->m_Ausg.skizze2d = 1;
  m_input->m_Ausg.skizze2d_datei = sketch.c_str();
  m_input->m_Ausg.skizze3d = 0;
  EXPECT_EQ(m_plot->PlotSystem(), 1);
  EXPECT_EQ(m_plot->PlotSystem3D(), 0);
  m_input->m_Ausg.skizze3d = 1;
  m_input->m_Ausg.skizze3d_datei = (m_tmp / "missing.emf").c_str();
  // The return value follows the switch and not the file: with the sketch missing it is still 1,
  // but no picture call is recorded.
  EXPECT_EQ(m_plot->PlotSystem3D(), 1);
  ASSERT_EQ(g_rec.calls.size(), 1u);
  EXPECT_EQ(g_rec.calls[0], "9 " + sketch.string() + " 0.0 10.0");
}

TEST_F(RoofPictures, PicturesAreDrawnInMemory)
{
  AddLoad(1, 1, 1, 0.0, 5.0, 1.0, 1.0, "SLZ");
  ASSERT_EQ(m_plot->PlotLast(1, 160, 60), 1);
  EXPECT_TRUE(PlotGetFileName().IsEmpty());
  EXPECT_TRUE(PlotGetFolder().IsEmpty());
  m_plot->ClosePlot("", 160, 60);
  ASSERT_EQ(g_rec.pictures.size(), 1u);
  EXPECT_FALSE(g_rec.pictures[0].empty());
  PlotFreeAll();
}

// Draws the load picture of a loaded roof into build/tests/output/roof_loads.emf and the moment
// diagram into roof_moments.emf, to be looked at (soffice --headless --convert-to pdf, pdftoppm).
TEST_F(RoofPictures, SamplePictures)
{
  AddLoad(1, 3, 1, 0.0, 7.07, 1.2, 1.2, "SPZ");
  AddLoad(1, 3, 1, 2.0, 3.0, 0.5, 2.0, "SLZ");
  AddLoad(1, 3, 2, 5.0, 0.0, 0.0, 0.0, "FGS", 1.0, 3.0);
  AddLoad(2, 3, 1, 0.0, 7.07, 0.6, 0.6, "SPZ");
  AddLoad(2, 3, 1, 1.0, 3.0, 1.0, 0.4, "SLZ");
  ASSERT_EQ(m_plot->PlotLast(3, 160, 60), 1);
  m_plot->ClosePlot("", 160, 60);
  ASSERT_EQ(g_rec.pictures.size(), 1u);
  {
    // Binary, so that no newline translation alters the metafile bytes.
    std::ofstream out(OutputPath("roof_loads.emf"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(g_rec.pictures[0].data()),
              static_cast<std::streamsize>(g_rec.pictures[0].size()));
  }
  Fill(Line(2, 1, 3), 6.5);
  Fill(Line(6, 1, 3), -2.0);
  Fill(Line(2, 2, 3), 3.0);
  ASSERT_TRUE(m_plot->PlotZx(3, 3, 0, "My [kNm]", "1", 160, 60, 1));
  ASSERT_EQ(g_rec.pictures.size(), 2u);
  std::ofstream out(OutputPath("roof_moments.emf"), std::ios::binary);
  out.write(reinterpret_cast<const char*>(g_rec.pictures[1].data()),
            static_cast<std::streamsize>(g_rec.pictures[1].size()));
}

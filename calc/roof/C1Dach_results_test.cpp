// Tests of the roof model's result nodes, record file and exported support reactions, on roofs
// written by the roof-input builder, with the model's records filled by the test or by a run of
// the analysis.
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "RoofInputBuilder.h"
#include "RoofTest.h"
#include "dbm.h"
#include "result_nodes.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Fixture for tests that go from input to written document: Rafter writes a one-rafter input, Read
// or Build turns it into the roof model, the test fills the model's records by hand or solves it
// with Run, and the writers' output is then looked up again in the same document through Root,
// Result, Count and Child.
class RoofResultsTest : public RoofTest
{
protected:
  RoofResultsTest() : RoofTest("roofresults") {}
  // the analysis over the sections the model set from the input (an 8/20 rafter)
  void Run()
  {
    // The exception text is recorded as a failure before rethrowing. The rethrow ends the test,
    // which would otherwise go on to check the results of a system that was never solved.
    try {
      m_drovik->CalcSystem(0);
    } catch (const C1Exception& x) {
      ADD_FAILURE() << "CalcSystem: " << x.m_sText;
      throw;
    }
  }
  // a single rafter of span 5 m at the pitch, supports "A" at 0 (held both ways) and "B" at 5
  RoofInputBuilder& Rafter(double alpha, double lku = 0.0, double lko = 0.0)
  {
    New(0);
    // The rise is derived from the run so that geometry and pitch agree: 5·tan 30° = 2.88675 at
    // 30°, and 0 for the flat rafter most tests use.
    const int r = m_b->Bauteil(1, 5.0, 5.0 * std::tan(alpha * M_PI / 180.0), alpha, lku, lko,
                               "Sparren");
    m_b->Lager(r, 1, 0.0, 1, 1, "A");
    m_b->Lager(r, 3, 5.0, 1, 0, "B");
    return *m_b;
  }
  int Root() const { return TRELM_GetRootElement(m_b->Doc()); }
  // Gives 0 as long as no writer has created the "result" node, which
  // NoResultSwitchWritesNoLoadsOrDetails relies on.
  int Result() const { return TRELM_FindFirstChild(Root(), "result"); }
  static int Count(int parent, const char* name)
  {
    int n = 0;
    for (int e = TRELM_FindFirstChild(parent, name); e > 0; e = TRELM_FindNextChild(e, name))
      ++n;
    return n;
  }
  // Walks down a backslash-separated path, matching one "desc" attribute per level: "Auflager
  // A\z-z\Extremal" takes three steps. The walk stops at the first level without a match and
  // returns that lookup's result, so callers test for 0 or for a value above 0.
  static int Child(int parent, const char* path)
  {
    int e = parent;
    std::string p(path);
    size_t at = 0;
    while (e > 0 && at <= p.size()) {
      const size_t bs = p.find('\\', at);
      const std::string name = p.substr(at, bs == std::string::npos ? std::string::npos : bs - at);
      e = TRELM_FindFirstChildWithAttr(e, "desc", name.c_str());
      if (bs == std::string::npos)
        break;
      at = bs + 1;
    }
    return e;
  }
};

// Builds a load record on component 1. Position and length are measured along the rafter. P1 and
// P3 are the values WriteResultLasten passes on as Px and Pz; they matter for point loads (art 2).
C1Dach::LastDef Last(int einw, int art, double x, double l, double qa, double qe,
                     const char* code, double P1 = 0.0, double P3 = 0.0)
{
  C1Dach::LastDef d;
  d.iBauteil = 1;
  d.iEinw = einw;
  d.iArt = art;
  d.xa = x;
  d.l = l;
  d.qa = qa;
  d.qe = qe;
  d.P1 = P1;
  d.P3 = P3;
  d.sCode = code;
  return d;
}
}  // namespace

TEST_F(RoofResultsTest, LoadsInDocumentCoordinates)
{
  // Both overhangs enter the expected values: the lower one (0.5) is subtracted when a position is
  // converted to document coordinates, and the upper one (0.4) extends the limit for load ends to
  // 5 + 0.4 = 5.4.
  Rafter(30.0, 0.5, 0.4);
  C1Dach& d = Read();
  // Read alone builds no model, so the action is defined here; its description is what
  // WriteResultLasten copies into einwDesc.
  m_drovik->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false);
  d.m_Lasten.Add(Last(1, 1, 1.0, 2.0, -1.0, -2.0, "SGZ"));
  d.m_Lasten.Add(Last(1, 1, 2.0, 0.0, -1.0, -1.0, "SGZ"));     // no length: left out
  d.m_Lasten.Add(Last(1, 2, 2.0, 0.0, 0.0, 0.0, "SPZ", 0.5, -3.0));  // a point load stays
  d.m_Lasten.Add(Last(51, 1, 5.0, 5.0, -1.0, -1.0, "SLZ"));   // beyond the end, unknown action
  d.WriteResultLasten();
  d.WriteResultLasten();  // a second write replaces the node
  ASSERT_EQ(Count(Result(), "lasten"), 1);
  const int lasten = TRELM_FindFirstChild(Result(), "lasten");
  EXPECT_STREQ(TRELM_GetString(lasten, "title"), "Lasten");
  ASSERT_EQ(Count(lasten, "last"), 3);
  // xa = 1.0·cos 30° − 0.5 = 0.36603, xl = 2.0·cos 30° = 1.73205
  const int l1 = TRELM_FindFirstChild(lasten, "last");
  EXPECT_EQ(TRELM_GetInt(l1, "einw"), 1);
  EXPECT_EQ(TRELM_GetInt(l1, "bauteil"), 1);
  EXPECT_EQ(TRELM_GetInt(l1, "art"), 1);
  EXPECT_STREQ(TRELM_GetString(l1, "einwDesc"), "Eigengewicht");
  EXPECT_STREQ(TRELM_GetString(l1, "richtg"), "SGZ");
  EXPECT_NEAR(TRELM_GetDouble(l1, "xa"), 0.36603, 1e-5);
  EXPECT_NEAR(TRELM_GetDouble(l1, "xl"), 1.73205, 1e-5);
  EXPECT_EQ(TRELM_GetDouble(l1, "qa"), -1.0);
  EXPECT_EQ(TRELM_GetDouble(l1, "qe"), -2.0);
  const int l2 = TRELM_FindNextChild(l1, "last");
  EXPECT_EQ(TRELM_GetInt(l2, "art"), 2);
  EXPECT_EQ(TRELM_GetDouble(l2, "xl"), 0.0);
  EXPECT_EQ(TRELM_GetDouble(l2, "Px"), 0.5);
  EXPECT_EQ(TRELM_GetDouble(l2, "Pz"), -3.0);
  // from 5·cos 30° − 0.5 = 3.830 to 10·cos 30° − 0.5 = 8.160, cut at l + lko = 5.4
  const int l3 = TRELM_FindNextChild(l2, "last");
  // Action 51 is not defined, so the description keeps its empty default, yet the load itself is
  // still written.
  EXPECT_STREQ(TRELM_GetString(l3, "einwDesc"), "");
  EXPECT_NEAR(TRELM_GetDouble(l3, "xl"), 5.4 - (5.0 * std::cos(30.0 * M_PI / 180.0) - 0.5),
              1e-9);
  // a component beyond the records is refused
  d.m_Lasten[0].iBauteil = 9;
  EXPECT_ANY_THROW(d.WriteResultLasten());
}

TEST_F(RoofResultsTest, NoResultSwitchWritesNoLoadsOrDetails)
{
  Rafter(0.0);
  C1Dach& d = Read();
  // With this switch at 0 ResultDoc returns no document, and both writers leave before opening a
  // node. That is why even the parent "result" is absent below.
  m_ostrel->m_Quick.m_iQuickModus = 0;
  // A load is present, so the missing output can only come from the switch and not from an empty
  // list.
  d.m_Lasten.Add(Last(1, 1, 1.0, 2.0, -1.0, -2.0, "SGZ"));
  d.WriteResultLasten();
  d.WriteResultTirsks();
  EXPECT_EQ(Result(), 0);
}

TEST_F(RoofResultsTest, StateLinesOfASimpleSpan)
{
  Rafter(0.0);
  C1Dach& d = Read();
  // One additional section makes the writer add one "Bemessung_Zusatz" node to the five fixed
  // ones.
  m_input->m_nQuerZus = 1;
  m_drovik->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false);
  // 5 m under 2 kN/m: My = q·l²/8 = 6.25 kNm at mid-span, 0 at the ends; the same line as the
  // envelope's maximum and minimum and as the action's
  for (size_t q : {2u, 6u})
    for (int slot : {0, 1}) {
      // The first index is the block: 0 to 3 hold the maxima and 4 to 7 the minima of the same
      // quantities, so 2 and 6 are the two My lines. Slot 0 is the envelope, slot 1 action 1.
      ZustandsLinie& z = d.m_ZustandsLinien[C1Dach::ZustandsLinienIndex(q, 1, slot)];
      z.AddPunkt(0.0, 0.0);
      z.AddPunkt(2.5, 6.25);
      z.AddPunkt(5.0, 0.0);
    }
  // the shear line differs between maximum and minimum: both go into the records
  d.m_ZustandsLinien[C1Dach::ZustandsLinienIndex(1, 1, 0)].AddPunkt(0.0, 5.0);
  d.m_ZustandsLinien[C1Dach::ZustandsLinienIndex(1, 1, 0)].AddPunkt(5.0, -5.0);
  // Block 5 = 1 + 4 is the minimum that belongs to the shear maximum in block 1. At x = 5 the pair
  // is -6 and -5, which the decoded record must show.
  d.m_ZustandsLinien[C1Dach::ZustandsLinienIndex(5, 1, 0)].AddPunkt(0.0, 4.0);
  d.m_ZustandsLinien[C1Dach::ZustandsLinienIndex(5, 1, 0)].AddPunkt(5.0, -6.0);
  // the utilisation; reinforcement 1 never above 0.01
  d.m_ZustandsLinienA[1].AddPunkt(0.0, 0.2);
  d.m_ZustandsLinienA[1].AddPunkt(5.0, 0.4);
  // The lines of additional sections are stored at 10·j + kind - 6; component 1 and the first such
  // kind, 6, give index 10.
  d.m_ZustandsLinienC[10].AddPunkt(0.0, 0.01);
  // the normal force within ±1e-4: title only
  d.m_ZustandsLinien[C1Dach::ZustandsLinienIndex(0, 1, 0)].AddPunkt(0.0, 0.00005);
  d.WriteResultZustandsLinien();

  const int zl = TRELM_FindFirstChild(Result(), "ZustandsLinien");
  EXPECT_STREQ(TRELM_GetString(zl, "title"), "Zustandslinien");
  const int ex = TRELM_FindFirstChild(zl, "Extremals");
  EXPECT_STREQ(TRELM_GetString(ex, "title"), "Extremalwerte");
  int n = 0;
  for (int c = TRELM_GetFirstChild(ex); c > 0; c = TRELM_GetNextChild(c))
    ++n;
  EXPECT_EQ(n, 6);  // 5 + one additional section
  ASSERT_EQ(Count(zl, "Einw"), 1);
  const int einw = TRELM_FindFirstChild(zl, "Einw");
  EXPECT_STREQ(TRELM_GetString(einw, "title"), "Eigengewicht");
  n = 0;
  for (int c = TRELM_GetFirstChild(einw); c > 0; c = TRELM_GetNextChild(c))
    ++n;
  // An action has the four kinds with slots only; the utilisation lines are kept per component,
  // not per action.
  EXPECT_EQ(n, 4);

  const int my = TRELM_FindFirstChild(ex, "My");
  EXPECT_STREQ(TRELM_GetString(my, "title"), "Biegemoment My");
  EXPECT_STREQ(TRELM_GetString(my, "unit"), "kNm");
  const int spl = TRELM_FindFirstChild(my, "spl");
  EXPECT_STREQ(TRELM_GetString(spl, "title"), "Sparren");
  EXPECT_EQ(TRELM_GetInt(spl, "type"), 2);
  EXPECT_EQ(TRELM_GetInt(spl, "dataLength"), 3);
  // A point is stored as x, minimum and maximum in float32, 12 bytes together, so three points
  // take 36. The maximum of the middle point starts at byte 12 + 8 = 20, where the bytes are
  // checked below.
  ASSERT_EQ(TRELM_GetBinDataLength(spl, "data"), 36);
  std::vector<unsigned char> bytes(36);
  TRELM_GetBinData(spl, "data", bytes.data());
  // little-endian float32: 6.25 is 0x40C80000
  EXPECT_EQ(bytes[20], 0x00);
  EXPECT_EQ(bytes[22], 0xC8);
  EXPECT_EQ(bytes[23], 0x40);
  const auto pts = DecodeCurveData(bytes.data(), 36);
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_EQ(pts[1].x, 2.5);
  EXPECT_EQ(pts[1].zMin, 0.0);  // the equal minimum line is dropped
  EXPECT_EQ(pts[1].zMax, 6.25);
  EXPECT_EQ(TRELM_GetInt(spl, "default"), 0);
  EXPECT_EQ(TRELM_GetBinDataLength(TRELM_FindFirstChild(TRELM_FindFirstChild(einw, "My"), "spl"),
                                   "data"),
            36);

  const int qz = TRELM_FindFirstChild(TRELM_FindFirstChild(ex, "Qz"), "spl");
  // Two points of 12 bytes each.
  std::vector<unsigned char> qb(24);
  ASSERT_EQ(TRELM_GetBinData(qz, "data", qb.data()), 24);
  const auto q = DecodeCurveData(qb.data(), 24);
  EXPECT_EQ(q[1].zMin, -6.0);
  EXPECT_EQ(q[1].zMax, -5.0);

  const int nx = TRELM_FindFirstChild(TRELM_FindFirstChild(ex, "N"), "spl");
  // The curve node exists although its values are too small for data. This differs from the
  // additional section and wz below, which get no "spl" node at all.
  ASSERT_GT(nx, 0);
  EXPECT_EQ(TRELM_GetBinDataLength(nx, "data"), 0);
  const int bem = TRELM_FindFirstChild(TRELM_FindFirstChild(ex, "Bemessung"), "spl");
  EXPECT_EQ(TRELM_GetInt(bem, "default"), 1);
  const int zus = TRELM_FindFirstChild(ex, "Bemessung_Zusatz");
  EXPECT_STREQ(TRELM_GetString(zus, "title"), "Ausnutzung: Zusatzquerschnitt 1");
  EXPECT_EQ(TRELM_FindFirstChild(zus, "spl"), 0);
  EXPECT_EQ(TRELM_FindFirstChild(TRELM_FindFirstChild(ex, "wz"), "spl"), 0);
}

TEST_F(RoofResultsTest, ConnectionDetails)
{
  Rafter(0.0);
  C1Dach& d = Read();
  // An empty list still produces the titled node, just without "tirsk" children.
  d.WriteResultTirsks();
  const int empty = TRELM_FindFirstChild(Result(), "tirsks");
  EXPECT_STREQ(TRELM_GetString(empty, "title"), "Einzelpunkte");
  EXPECT_EQ(Count(empty, "tirsk"), 0);
  for (int i = 0; i < 2; ++i) {
    C1Dach::EipuDef e;
    // The kinds start at 6 so that they differ from the list positions: the second detail must
    // report Index 7, its kind, and not 1.
    e.iArt = 6 + i;
    e.sEingabe.Format("input\\detail_%d", i);
    e.sLast.Format("details\\detail_input_%d", i);
    e.sErgebnis.Format("details\\detail_result_%d", i);
    d.m_Eipu.Add(e);
  }
  d.WriteResultTirsks();
  // Looked up afresh because the second write replaces the node. Had the empty one been left in
  // place, this lookup would find it first and the count would be 0.
  const int tirsks = TRELM_FindFirstChild(Result(), "tirsks");
  ASSERT_EQ(Count(tirsks, "tirsk"), 2);
  const int t2 = TRELM_FindNextChild(TRELM_FindFirstChild(tirsks, "tirsk"), "tirsk");
  EXPECT_STREQ(TRELM_GetString(t2, "hInput"), "input\\detail_1");
  EXPECT_STREQ(TRELM_GetString(t2, "hInputLoad"), "details\\detail_input_1");
  EXPECT_STREQ(TRELM_GetString(t2, "hResult"), "details\\detail_result_1");
  EXPECT_EQ(TRELM_GetInt(t2, "Index"), 7);
}

TEST_F(RoofResultsTest, RecordFileAndLoadCaseRecords)
{
  // The load case records must be rebuilt in both passes; only the file on disk depends on the
  // switch.
  for (bool file : {false, true}) {
    SCOPED_TRACE(file);
    Rafter(0.0);
    m_b->SetInt(m_b->Steu(), "drovik", file ? 1 : 0);
    C1Dach& d = Build();
    m_input->m_bDrovik = file;
    // WriteDrovikFile appends ".drovik.dvk" to this base name, so the file lands in the test's own
    // directory.
    m_ostrel->m_sFiledpf = (m_dir / "Dach").c_str();
    m_drovik->SetLastStrecke(1, 1, 0.0, -2000.0, -2.0, -2.0, "SGZ");
    m_drovik->SetLastStrecke(8, 1, 0.0, -2000.0, 0.5, 0.5, "SLZ");
    Run();
    d.WriteDrovikFile();
    const fs::path dvk = m_dir / "Dach.drovik.dvk";
    EXPECT_EQ(fs::exists(dvk), file);
    if (file) {
      std::ifstream f(dvk, std::ios::binary);
      char magic[8] = {};
      f.read(magic, 8);
      EXPECT_EQ(std::string(magic, 8), "VL-DROV ");
    }
    // These flags keep the loop from passing unnoticed when the table is empty or lacks one of the
    // two loaded actions.
    bool seenG = false, seenW = false;
    unsigned char r[160];
    for (int i = 1; i <= dbm_count(11); ++i) {
      ASSERT_EQ(dbm_get(11, i, r), i);
      // The fields are copied out of the raw record by byte offset: load case at 0, name from 8,
      // group at 144, class at 148. A change of the record layout has to be followed here.
      std::int32_t lf = 0, group = 0, cls = 0;
      std::memcpy(&lf, r, 4);
      std::memcpy(&group, r + 144, 4);
      std::memcpy(&cls, r + 148, 4);
      // Records are matched by action and not by position, so the test does not depend on how load
      // cases are numbered.
      const int a = m_drovik->m_Komb.GetLfEinw(lf);
      const std::string name(reinterpret_cast<const char*>(r + 8));
      if (a == 1) {
        seenG = true;
        EXPECT_EQ(name, "ständige Lasten");
        EXPECT_EQ(group, 1);
        EXPECT_EQ(cls, 0);
      }
      if (a == 8) {
        seenW = true;
        EXPECT_EQ(name, "Wind l, Rand,  min cp");
        EXPECT_EQ(group, 4);
        EXPECT_EQ(cls, 2);
      }
    }
    EXPECT_TRUE(seenG);
    EXPECT_TRUE(seenW);
    // Released from user to used, since the model, analysis and input hold plain pointers to the
    // objects freed after them. The next pass starts with a new builder.
    m_dach.reset();
    m_drovik.reset();
    m_input.reset();
    m_ostrel.reset();
    m_b.reset();
  }
}

TEST_F(RoofResultsTest, ExportedSupportReactions)
{
  Rafter(0.0);
  // The argument is the rafter spacing by which the exported reactions are divided.
  C1Dach& d = Build(0.8);
  // 5 m under 2 kN/m downwards: each support carries q·l/2 = 5 kN, per metre of roof
  // 5 / 0.8 = 6.25 kN/m; the reactions point along the load (negative)
  m_drovik->SetLastStrecke(1, 1, 0.0, -2000.0, -2.0, -2.0, "SGZ");
  Run();
  C1Dach::WriteExports(m_ostrel.get(), m_input.get(), &d);
  C1Dach::WriteExports(m_ostrel.get(), m_input.get(), &d);  // replaces the tree
  ASSERT_EQ(Count(Root(), "exports"), 1);
  const int ex = TRELM_FindFirstChild(Root(), "exports");
  const int a = Child(ex, "Auflager A\\z-z\\1: ständige Lasten");
  ASSERT_GT(a, 0);
  const int maxAz = TRELM_FindFirstChildWithAttr(a, "desc", "max Az");
  EXPECT_STREQ(TRELM_GetString(maxAz, "varName"), "maxAz_1");
  EXPECT_NEAR(TRELM_GetDouble(maxAz, "val"), -6.25, 1e-6);
  EXPECT_STREQ(TRELM_GetString(maxAz, "unit"), "kN/m");
  const int ext = Child(ex, "Auflager B\\z-z\\Extremal");
  ASSERT_GT(ext, 0);
  // Only the permanent load acts, so the "(g)" entry carries the whole reaction and "(min-g)"
  // stays 0.
  EXPECT_NEAR(TRELM_GetDouble(TRELM_FindFirstChildWithAttr(ext, "desc", "Bz (g)"), "val"), -6.25,
              1e-6);
  EXPECT_NEAR(TRELM_GetDouble(TRELM_FindFirstChildWithAttr(ext, "desc", "Bz (min-g)"), "val"),
              0.0, 1e-6);
  // no horizontal load: no x-x folder; actions without loads make no folder
  EXPECT_EQ(Child(ex, "Auflager A\\x-x"), 0);
  EXPECT_EQ(Child(ex, "Auflager A\\z-z\\2: Nutzlasten"), 0);
}

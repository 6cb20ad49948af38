// Tests of the roof calculation's entry points on position documents written by the roof-input
// builder: the whole run from the document to the report file and the result nodes, the
// chapter checks, the plausibility answer, and the design of a roof through the roof model.
#include "KorvelExports.h"

#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1DrovikXX.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "debug_streams.h"
#include "C1RTFX_test_support.h"
#include "RoofEntryTest.h"
#include "result_nodes.h"
#include "rtf_helpers.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const double kPi = 3.14159265358979;

class RoofCalcTest : public RoofEntryTest
{
protected:
  RoofCalcTest() : RoofEntryTest("roofcalc") {}
  // every output switch on but the fire check, which this calculation does not make yet
  void OhneBrandschutz()
  {
    for (const char* name :
         {"protSyst", "protLast", "protLastGen", "protQuer", "protKomb", "protAuflExtr",
          "protAuflEinw", "protAuflDesign", "protSchnittgrEinw", "protSchnittgrExtr", "protBemess",
          "protSognachweis", "plotLast", "plotQuer", "plotSchnittgrEinw", "plotSchnittgrExtr",
          "plotAusn"})
      TRELM_SetInt(m_b->Ausg(), name, 1);
    TRELM_SetInt(m_b->Ausg(), "protBrandschutz", 0);
  }
  void Last(const char* key, double v) { m_b->SetDouble(m_b->Last(), key, v); }
  // duo-pitch rafter roof l = 5 at 30°: feet "A", "B" held both ways (or only vertically),
  // ridge hinge
  void DuoPitch(bool bHorizontal = true)
  {
    New(2);
    const double h = 5.0 * std::tan(30.0 * kPi / 180.0);
    const int r1 = m_b->Bauteil(1, 5.0, h, 30.0);
    m_b->Lager(r1, 1, 0.0, 1, bHorizontal ? 1 : 0, "A");
    m_b->Lager(r1, 2, 5.0, 0, 0, "");
    const int r2 = m_b->Bauteil(2, 5.0, h, 30.0);
    m_b->Lager(r2, 1, 0.0, 1, bHorizontal ? 1 : 0, "B");
  }
  int Count(const char* name) const
  {
    int n = 0;
    for (int e = TRELM_FindFirstChild(Root(), name); e > 0; e = TRELM_FindNextChild(e, name))
      ++n;
    return n;
  }
  double Export(const std::string& folder, const char* desc) const
  {
    const int ex = TRELM_FindFirstChild(Root(), "exports");
    const int f = Child(ex, folder);
    EXPECT_GT(f, 0) << folder;
    const int v = f > 0 ? TRELM_FindFirstChildWithAttr(f, "desc", desc) : 0;
    EXPECT_GT(v, 0) << folder << " " << desc;
    return v > 0 ? TRELM_GetDouble(v, "val") : 0.0;
  }
  // the reaction of an action: the larger magnitude of its "max" and "min" entries (a variable
  // action's other extreme is 0, when it is absent)
  double Betrag(const std::string& folder, const char* letter) const
  {
    const std::string mx = std::string("max ") + letter, mn = std::string("min ") + letter;
    return std::max(std::fabs(Export(folder, mx.c_str())), std::fabs(Export(folder, mn.c_str())));
  }
  // the roof calculated through the roof model with the first debug stream in debug
  Run& CalcWithDebug(FILE* debug)
  {
    g_pDebug = debug;
    Run& r = Calc();
    g_pDebug = nullptr;
    return r;
  }
};
}  // namespace

// A missing chapter ends the run with its message before anything is calculated; the cross-
// sections are checked before the material.
TEST_F(RoofCalcTest, MissingChapterStopsTheRun)
{
  struct Case
  {
    bool syst, quer, mate;
    const char* message;
  };
  const Case cases[] = {{false, true, true, "Kapitel SYST fehlt"},
                        {true, false, false, "Kapitel QUER fehlt"},
                        {true, true, false, "Kapitel MATE fehlt"}};
  for (const Case& c : cases) {
    ClearMessageLog();
    if (c.syst) {
      DuoPitch();
    } else {
      New(2);
      TRELM_DeleteElement(m_b->Syst());
    }
    if (c.quer)
      m_b->Querschnitte();
    if (c.quer && !c.mate)
      TRELM_DeleteElement(TRELM_FindFirstChild(TRELM_FindFirstChild(m_b->Input(), "quer"), "material"));
    OhneBrandschutz();
    DACH_Calc(m_b->Doc(), 1);
    EXPECT_TRUE(LogHas(c.message)) << c.message;
    EXPECT_EQ(Count("result"), 0) << c.message;
    m_b.reset();
  }
}

// The three-hinged roof under g = 0.75 kN/m², sk 0.85, e = 0.8, through the whole run.
// Foot A, per metre of roof (reaction / e):
//   permanent: w = 0.75·0.8/cos 30° = 0.69282 kN/m on the plan; V = w·l = 3.46410 kN,
//   Az = 3.46410/0.8 = 4.33013 kN/m; H = w·l²/(2h) = 0.69282·25/(2·2.88675) = 3.0 kN,
//   Ax = 3.0/0.8 = 3.75 kN/m.
//   snow (action 3): s = 0.8·0.85 = 0.68 kN/m² on the plan, w = 0.68·0.8 = 0.544 kN/m:
//   V = 2.72 kN → 3.40 kN/m; H = 0.544·25/5.7735 = 2.35559 kN → 2.94449 kN/m.
TEST_F(RoofCalcTest, ThreeHingedRoofFromDocumentToReport)
{
  DuoPitch();
  m_b->Querschnitte(8.0, 20.0, 0.8);
  Last("g_l", 0.75);
  Last("g_r", 0.75);
  Last("sk", 0.85);
  TRELM_AddChildElement(Root(), "result");  // a stale result of an earlier run
  TRELM_AddChildElement(Root(), "result");
  OhneBrandschutz();
  // files of the user's that bear names of working files
  const char* const userFiles[] = {".emf", "querschnitt.emf", "x.z", "DORSEL_GammaPsi.rtf", "DORSEL_KombRegeln.rtf"};
  for (const char* f : userFiles)
    std::ofstream(m_dir / f) << "eigene Datei";
  DACH_Calc(m_b->Doc(), 1);
  ASSERT_FALSE(LogHas("fehlt")) << "run stopped";
  for (const std::string& l : GetMessageLogLines())
    ADD_FAILURE() << "message: " << l;

  EXPECT_EQ(Count("result"), 1);
  EXPECT_EQ(Count("exports"), 1);
  const double tol = 2e-3;
  EXPECT_NEAR(Betrag("Auflager A\\z-z\\1: ständige Lasten", "Az"), 4.33013, tol);
  EXPECT_NEAR(Betrag("Auflager A\\x-x\\1: ständige Lasten", "Ax"), 3.75, tol);
  EXPECT_NEAR(Betrag("Auflager A\\z-z\\3: Schnee Verteilung a", "Az"), 3.40, tol);
  EXPECT_NEAR(Betrag("Auflager A\\x-x\\3: Schnee Verteilung a", "Ax"), 2.94449, tol);

  // the report file, and the user's files as they were
  ASSERT_TRUE(fs::exists(ReportPath())) << ReportPath();
  std::ifstream in(ReportPath(), std::ios::binary);
  std::string head(6, '\0');
  in.read(head.data(), 6);
  EXPECT_EQ(head, "{\\rtf1");
  for (const char* f : userFiles) {
    std::ifstream user(m_dir / f);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(user), {}), "eigene Datei") << f;
  }
  const fs::path sample = fs::path(OSTREL_BUILD_ROOT) / "tests" / "output" / "roof_calc.rtf";
  fs::create_directories(sample.parent_path());
  fs::copy_file(ReportPath(), sample, fs::copy_options::overwrite_existing);
}

// Two runs give the same result nodes, whatever the second argument.
TEST_F(RoofCalcTest, SecondArgumentHasNoEffect)
{
  std::string out[2];
  for (int flag = 0; flag < 2; ++flag) {
    DuoPitch();
    m_b->Querschnitte();
    Last("g_l", 0.5);
    Last("g_r", 0.5);
    OhneBrandschutz();
    DACH_Calc(m_b->Doc(), flag);
    const int ex = TRELM_FindFirstChild(Root(), "exports");
    ASSERT_GT(ex, 0);
    const int a = Child(ex, "Auflager A\\z-z\\1: ständige Lasten");
    ASSERT_GT(a, 0);
    out[flag] = std::to_string(TRELM_GetDouble(TRELM_FindFirstChildWithAttr(a, "desc", "max Az"), "val"));
    m_b.reset();
  }
  EXPECT_EQ(out[0], out[1]);
}

// A sketch file that the dialog library did not make for this position stays where it is.
TEST_F(RoofCalcTest, ForeignSketchFileIsLeftAlone)
{
  const fs::path foreign = m_dir / "sub" / "wichtig.emf";
  fs::create_directories(foreign.parent_path());
  std::ofstream(foreign) << "x";
  const fs::path own = m_dir / "Dach2D.emf";
  std::ofstream(own) << "x";
  DuoPitch();
  m_b->Querschnitte();
  Last("g_l", 0.5);
  Last("g_r", 0.5);
  m_b->SetInt(m_b->Ausg(), "skizze2d", 0);
  TRELM_SetString(m_b->Steu(), "skizze2d_datei", foreign.c_str());
  TRELM_SetString(m_b->Steu(), "skizze3d_datei", own.c_str());
  OhneBrandschutz();
  DACH_Calc(m_b->Doc(), 1);
  EXPECT_TRUE(fs::exists(foreign));
  EXPECT_EQ(Count("result"), 1);
}

// Plausibility: 1 without sections (nothing checked), 1 for the sound roof, 0 when the feet
// are held only vertically (the roof slides apart); the document's result stays.
TEST_F(RoofCalcTest, PlausiAnswers)
{
  struct Case
  {
    bool quer, horizontal;
    int expected;
  };
  for (const Case& c : {Case{false, true, 1}, Case{true, true, 1}, Case{true, false, 0}}) {
    DuoPitch(c.horizontal);
    if (c.quer)
      m_b->Querschnitte();
    Last("g_l", 0.5);
    Last("g_r", 0.5);
    TRELM_AddChildElement(Root(), "result");
    int r = -1;
    DACH_Plausi(m_b->Doc(), &r);
    EXPECT_EQ(r, c.expected) << c.quer << c.horizontal;
    EXPECT_EQ(Count("result"), 1);
    m_b.reset();
  }
}

// A horizontal single rafter l = 4.0, e = 1.0, g = 1.0 kN/m², 8/20 C24, service class 1,
// check mode, designed through the roof model:
//   q_d = 1.35·1.0·1.0 = 1.35 kN/m, M_d = 1.35·4²/8 = 2.7 kNm, W = 8·20²/6 = 533.33 cm³,
//   σ_m,d = 2.7e6/533.33e3 = 5.0625 N/mm²; f_m,d = k_mod·f_m,k/γ_M = 0.6·24/1.3 = 11.0769
//   (k_h = 1 for h = 200 mm): utilisation 0.45703 at mid-span, the governing check.
//   The supports carry q_d·l/2 = 2.7 kN each.
TEST_F(RoofCalcTest, SingleRafterDesignedThroughTheRoofModel)
{
  New(0);
  const int r = m_b->Bauteil(1, 4.0, 0.0, 0.0);
  m_b->Lager(r, 1, 0.0, 1, 1, "A");
  m_b->Lager(r, 3, 4.0, 1, 0, "B");
  m_b->Querschnitte(8.0, 20.0, 1.0);
  Last("g_l", 1.0);
  Run& run = Calc();
  ASSERT_EQ(run.result, 1);
  C1DachInput& in = run.in;
  C1DrovikXX& drovik = run.drovik;
  double best = 0.0, xBest = -1.0;
  SOrt ort;
  for (int k = drovik.GetOrt(1, "Begin", ort); k > 0; k = drovik.GetOrt(1, "Next", ort)) {
    const SOrtErgebnis& e = ort.Ergebnis;
    const double a = std::max({e.Span1.Ausn, e.Span2.Ausn, e.Span3.Ausn});
    if (a > best) {
      best = a;
      xBest = ort.x;
    }
  }
  EXPECT_NEAR(best, 0.45703, 5e-3);
  EXPECT_NEAR(xBest, 2.0, 0.05);
  // check mode: the notch depth of the span slot is 0
  EXPECT_EQ(in.m_Quer[1].tKerbe, 0.0);
}

// The hip rafter of the shipped example (plan lh = lwt = lwf = 4, ridge 3 m high, 10/24 C24,
// e = 0.8) under g = 0.75 kN/m² and sk = 0.85 kN/m², check mode:
//   plan span l = 4·√2 = 5.65685 m, the faces' pitch atan(3/4) = 36.87°; each roof face loads the hip with
//   a plan width growing from 0 at the foot to 1.41421 m at the ridge (4 m² of plan per face),
//   so each action is a triangle over the span: dead load G = 0.75/cos 36.87° · 2 · 4
//   = 7.5 kN, snow μ1 = 0.8·(60 − 36.87)/30 = 0.61680, S = 0.61680·0.85·8 = 4.1942 kN.
//   Snow leading: W = 1.35·7.5 + 1.5·4.1942 = 16.4163 kN; with R_foot = W/3,
//   M(x) = W·x/3 − W·x³/(3·l²), largest at x = l/√3 = 3.26599 m (0.577 l):
//   M_d = 2·W·l/(9·√3) = 11.9145 kNm, against M(l/2) = W·l/8 = 11.6081 kNm at the sixth point
//   3/6 that the member's regular locations reach.
//   σm,d = 11.9145e6/(100·240²/6) = 12.411 N/mm², fm,d = 0.9·24/1.3 = 16.615 (k_h = 1):
//   bending utilisation 0.747.
TEST_F(RoofCalcTest, HipRafterIsDesignedAtItsFieldMomentMaximum)
{
  New(5);
  const int r = m_b->Bauteil(1, 4.0, 3.0, 0.0);
  for (const char* k : {"lh", "lwt", "lwf"})
    m_b->SetDouble(r, k, 4.0);
  m_b->SetDouble(r, "hh", 3.0);
  m_b->SetDouble(r, "lkh", 0.0);
  m_b->Lager(r, 1, 0.0, 1, 1, "A");
  m_b->Lager(r, 2, 4.0, 1, 0, "B");
  m_b->Querschnitte(10.0, 24.0, 0.8);
  Last("g_l", 0.75);
  Last("sk", 0.85);
  Run& run = Calc();
  ASSERT_EQ(run.result, 1);
  // the chain runs along the member: √(5.65685² + 3²) = √41 = 6.40312 m, the maximum at
  // 6.40312/√3 = 3.69685 m, the mid-span point at 3.20156 m
  const double l = std::sqrt(41.0), xMax = l / std::sqrt(3.0);
  SOrt ort, best;
  bool bFound = false, bMid = false;
  double mMid = 0.0;
  for (int k = run.drovik.GetOrt(1, "Begin", ort); k > 0; k = run.drovik.GetOrt(1, "Next", ort)) {
    if (std::fabs(ort.x - xMax) < 0.02 && ort.bMaxFeldM) {
      best = ort;
      bFound = true;
    }
    if (std::fabs(ort.x - l / 2.0) < 1e-3) {
      mMid = ort.Ergebnis.ZustandT.My;
      bMid = true;
    }
  }
  ASSERT_TRUE(bFound);
  const SAusnutzung& s1 = best.Ergebnis.Span1;
  EXPECT_NEAR(best.Ergebnis.ZustandT.My, 11.9145, 1e-3);
  EXPECT_NEAR(std::max(s1.AusnGx, s1.AusnStabi), 0.747, 1e-3);
  ASSERT_TRUE(bMid);
  EXPECT_NEAR(mMid, 11.6081, 1e-3);
}

// The design table prints the locations of a chain's largest strength utilisation (bending with
// stability, shear) and of its largest deflection utilisation, which the summary gives: here a
// valley rafter 10/24 under dead load, snow and wind, whose checks fail, so that the summary's
// verdict names a value the table shows.
TEST_F(RoofCalcTest, TheLargestUtilisationsArePrinted)
{
  New(6);
  const int r = m_b->Bauteil(1, 4.0, 3.0, 0.0);
  for (const char* k : {"lh", "ln"})
    m_b->SetDouble(r, k, 4.0);
  m_b->SetDouble(r, "hn", 3.0);
  m_b->SetDouble(r, "dhn", 0.0);
  m_b->SetDouble(r, "a", 90.0);
  m_b->SetDouble(r, "lkh", 0.0);
  m_b->Lager(r, 1, 0.0, 1, 1, "A");
  m_b->Lager(r, 2, 4.0, 1, 0, "B");
  m_b->Querschnitte(10.0, 24.0, 0.8);
  Last("g_l", 0.75);
  Last("g_r", 0.75);
  Last("sk", 0.85);
  Last("q", 0.65);
  Last("windBauH", 8.0);
  Last("windHausL", 12.0);
  TRELM_SetInt(m_b->Norm(), "berechneDubi0", 1);  // w_net,fin ≤ l/300
  m_b->SetDouble(m_b->Norm(), "zulF_Feld0", 300.0);
  Run& run = Calc();
  ASSERT_EQ(run.result, 1);
  double best[2] = {}, printed[2] = {};
  SOrt ort;
  for (int k = run.drovik.GetOrt(1, "Begin", ort); k > 0; k = run.drovik.GetOrt(1, "Next", ort)) {
    const SAusnutzung& s1 = ort.Ergebnis.Span1;
    const double a[2] = {std::max({s1.AusnGx, s1.AusnStabi, s1.AusnTau}), s1.AusnF};
    const bool gedruckt = ort.bAuflMitte || ort.bEinzelLastL || ort.bEinzelLastR ||
                          ort.bQuerSprungL || ort.bQuerSprungR || ort.bMaxFeldM || ort.bSonder;
    for (int i = 0; i < 2; ++i) {
      best[i] = std::max(best[i], a[i]);
      if (gedruckt)
        printed[i] = std::max(printed[i], a[i]);
    }
  }
  EXPECT_GT(best[0], 1.0);
  EXPECT_GT(best[1], 1.0);
  EXPECT_EQ(printed[0], best[0]);
  EXPECT_EQ(printed[1], best[1]);
}

// A collar-beam roof (rafters l = 4 at 45°, collar beam at 1.5 m height) under g = 0.5 kN/m²,
// e = 0.8: by symmetry each foot carries half the load, per metre of roof
// Az = (0.5/cos 45°)·4.0 = 2.82843 kN/m.
TEST_F(RoofCalcTest, CollarBeamRoofThroughTheWholeRun)
{
  New(3);
  const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.0, 0, 0, "");
  const int r2 = m_b->Bauteil(2, 4.0, 4.0, 45.0);
  m_b->Lager(r2, 1, 0.0, 1, 1, "B");
  m_b->Bauteil(3, 3.0, 1.5, 0.0);
  m_b->Querschnitte(8.0, 20.0, 0.8);
  Last("g_l", 0.5);
  Last("g_r", 0.5);
  OhneBrandschutz();
  DACH_Calc(m_b->Doc(), 1);
  for (const std::string& l : GetMessageLogLines())
    if (l.find("MessageBox") != std::string::npos)
      ADD_FAILURE() << l;
  EXPECT_EQ(Count("result"), 1);
  EXPECT_NEAR(Betrag("Auflager A\\z-z\\1: ständige Lasten", "Az"), 2.82843, 2e-3);
  EXPECT_NEAR(Betrag("Auflager B\\z-z\\1: ständige Lasten", "Bz"), 2.82843, 2e-3);
  EXPECT_TRUE(fs::exists(ReportPath()));
}

// Permissible deflections of a horizontal single rafter with supports 4.0 m apart and a lower
// cantilever of 1.2 m (the chain starts at the cantilever's tip):
//   span: 4.0/300 = 0.013333; cantilever: 1.2/150 = 0.008; a divisor of 0 is refused.
TEST_F(RoofCalcTest, PermissibleDeflection)
{
  New(0);
  const int r = m_b->Bauteil(1, 4.0, 0.0, 0.0, 1.2);
  m_b->Lager(r, 1, 0.0, 1, 1, "A");
  m_b->Lager(r, 3, 4.0, 1, 0, "B");
  m_b->Querschnitte(8.0, 20.0, 1.0);
  C1DachInput& in = ReadInput();
  C1Dach& dach = NewDach(NewDrovikXX());
  C1DrovikX& drovik = *m_drovik;
  BuildModel();
  drovik.CalcSystem(in.m_iArtKomb, false, false);
  const double TL = drovik.GetTL(1);
  ASSERT_NEAR(TL, 5.2, 1e-6);
  struct Case
  {
    int chain;
    double x, feld, krag, expected;
    const char* message;
  };
  const Case cases[] = {
      {1, 1.2 + 2.0, 300.0, 150.0, 4.0 / 300.0, nullptr},
      {1, 0.6, 300.0, 150.0, 1.2 / 150.0, nullptr},
      {10, 1.0, 300.0, 150.0, 0.0, "C1Dach::CalcZulF, unzul. Parameter iStabzug"},
      {1, 7.0, 300.0, 150.0, 0.0, "C1DrovikX::CalcZulF, StabZug2Stab"},
      {1, 3.2, 0.0, 150.0, 0.0, "C1Dach::CalcZulF; Durchbiegungsgrenze l/0 unzulässig"},
  };
  for (const Case& c : cases) {
    std::string thrown;
    double v = 0.0;
    try {
      v = dach.CalcZulF(c.chain, c.x, 1, c.feld, c.krag);
    } catch (const C1Exception& e) {
      thrown = static_cast<const char*>(e.m_sText);
    }
    if (c.message) {
      EXPECT_EQ(thrown, c.message) << c.x;
    } else {
      EXPECT_EQ(thrown, "") << c.x;
      EXPECT_NEAR(v, c.expected, 1e-6) << c.x;
    }
  }
}

namespace
{
std::string ReadAll(FILE* f)
{
  std::fflush(f);
  std::rewind(f);
  std::string s;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
    s.append(buf, n);
  return s;
}

int Occurrences(const std::string& s, const std::string& what)
{
  int n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1))
    ++n;
  return n;
}
}  // namespace

// Check mode: one pass without an iteration step, notch depth kept only in the notched slots.
// Design mode: one step, the largest section goes into the rafter's slots 1, 2 (with "t") and
// 5; situation 1 without its switch keeps 0.
TEST_F(RoofCalcTest, DesignIterationModes)
{
  for (int berart : {1, 0}) {
    New(0, 32, berart);
    const int r = m_b->Bauteil(1, 4.0, 0.0, 0.0);
    m_b->Lager(r, 1, 0.0, 1, 1, "A");
    m_b->Lager(r, 3, 4.0, 1, 0, "B");
    m_b->Querschnitte(8.0, 20.0, 1.0);
    TRELM_SetDouble(TRELM_FindFirstChild(m_b->Input(), "quer"), "t", 2.0);
    Last("g_l", 1.0);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Run& run = CalcWithDebug(f);
    const std::string log = ReadAll(f);
    std::fclose(f);
    const C1DachInput& in = run.in;
    if (berart == 1) {
      EXPECT_EQ(Occurrences(log, "Iterationsschritt"), 0);
      for (int s : {1, 3, 5, 6, 7, 8})
        EXPECT_EQ(in.m_Quer[s].tKerbe, 0.0) << s;
    } else {
      EXPECT_EQ(Occurrences(log, "Iterationsschritt 1"), 1);
      EXPECT_EQ(in.m_Quer[2].tKerbe, 2.0);
      EXPECT_EQ(in.m_Quer[1].tKerbe, 0.0);
      EXPECT_EQ(in.m_Quer[5].tKerbe, 0.0);
      EXPECT_NEAR(in.m_Quer[1].A2, in.m_Quer[5].A2, 1e-9);
      EXPECT_NEAR(in.m_Quer[1].A2, in.m_Quer[2].A2, 1e-9);
      EXPECT_GT(in.m_Quer[1].A2, 0.0);
    }
    SOrt ort;
    for (int k = run.drovik.GetOrt(1, "Begin", ort); k > 0; k = run.drovik.GetOrt(1, "Next", ort)) {
      if (!in.berechneDubi[1]) {
        EXPECT_EQ(ort.Ergebnis.zulfy[1], 0.0) << ort.x;
      }
    }
    m_b.reset();
  }
}

// The uplift run: skipped when no wind acts or neither zone is loaded; otherwise the variable
// roof loads are set just above 0 (0.001) and the system is calculated again.
TEST_F(RoofCalcTest, UpliftRunSkipsAndSettings)
{
  struct Case
  {
    std::vector<const char*> flags;
    bool run;
  };
  const Case cases[] = {{{"windLNicht", "windRNicht", "windGNicht"}, false},
                        {{"windRandNicht", "windMitteNicht"}, false},
                        {{"windRandNicht"}, true},
                        {{}, true}};
  for (const Case& c : cases) {
    DuoPitch();
    m_b->Querschnitte();
    Last("g_l", 0.5);
    Last("g_r", 0.5);
    Last("sk", 0.85);
    for (const char* f : c.flags)
      m_b->SetInt(m_b->Last(), f, 1);
    Run& run = CalcWithDebug(nullptr);
    run.dach.CalcSognachweis();
    const C1DachInput::InputTexteDef& t = run.in.m_Texte;
    if (c.run) {
      EXPECT_EQ(t.sk, 0.001);
      EXPECT_EQ(t.q_K1, 0.001);
      EXPECT_EQ(t.q_K2, 0.001);
    } else {
      EXPECT_EQ(t.sk, 0.85);
    }
    m_b.reset();
  }
}

// A number that is none reaching a result or the report stops the run: the document keeps no
// result, no export and no written node holding such a number, the report file of an earlier
// run stays as it was (nothing half-written) and no working file is left in the folder.
TEST_F(RoofCalcTest, ANumberThatIsNoneStopsTheRunAndLeavesNothingHalfWritten)
{
  DuoPitch();
  m_b->Querschnitte();
  Last("g_l", std::nan(""));
  Last("g_r", 0.5);
  OhneBrandschutz();
  {
    std::ofstream(ReportPath(), std::ios::binary) << "{\\rtf1 earlier}";
  }
  std::vector<fs::path> before;
  for (const auto& e : fs::directory_iterator(m_dir))
    before.push_back(e.path());
  DACH_Calc(m_b->Doc(), 1);
  EXPECT_TRUE(LogHas("Ergebnis ist keine Zahl"));
  EXPECT_EQ(Count("result"), 0);
  EXPECT_EQ(Count("exports"), 0);
  for (const char* name : {"export_einw", "details"})
    for (int e = TRELM_FindFirstChild(Root(), name); e > 0; e = TRELM_FindNextChild(e, name))
      EXPECT_EQ(std::string(NonFiniteNumberPath(e)), "") << name;
  EXPECT_EQ(ReportText(), "{\\rtf1 earlier}");
  std::vector<fs::path> after;
  for (const auto& e : fs::directory_iterator(m_dir))
    after.push_back(e.path());
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
}

// A report that the generator did not write ends the run on its failure path: the document
// keeps neither a "result" nor the "exports" of the run, so the position counts as not
// calculated.
TEST_F(RoofCalcTest, UnwrittenReportLeavesNoResult)
{
  DuoPitch();
  m_b->Querschnitte();
  Last("g_l", 0.5);
  Last("g_r", 0.5);
  rtfx_test::Rec() = rtfx_test::SRecording();
  rtfx_test::Rec().closeResult = 0;
  SetRtfGenerator(&rtfx_test::kRecording);
  OhneBrandschutz();
  DACH_Calc(m_b->Doc(), 1);
  SetRtfGenerator(nullptr);
  EXPECT_TRUE(LogHas("wurde nicht geschrieben."));
  EXPECT_EQ(Count("result"), 0);
  EXPECT_EQ(Count("exports"), 0);
}

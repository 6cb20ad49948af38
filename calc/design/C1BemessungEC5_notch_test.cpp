// Notched supports, web openings and support pressure of the EN 1995 design. Expected values
// are worked by hand from EN 1995-1-1 6.1.5 and 6.5.2 and the rules for beams with holes.
#include "C1BemessungEC5.h"

#include "C1Exception.h"
#include "timber_notch_records.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace
{
using timber_test::C24;  // γM 1.3

// service class 1, "mittel": kmod 0.8, so fv,d = 0.1 · 0.8 · 4.0 / 1.3 = 0.246154 kN/cm²
constexpr double kFvd = 0.1 * 0.8 * 4.0 / 1.3;

// 10/24 beam notched to he = 18 at c = 6 cm from the support's centre
SAuflagerAusklinkung Ausklinkung()
{
  SAuflagerAusklinkung a;
  a.h = 24.0;
  a.he = 18.0;
  a.b = 10.0;
  a.c = 6.0;
  return a;
}

// screws d = 8 mm, 20 kN tensile capacity, withdrawal parameter 10 N/mm² below 250 mm
SVerstaerkung Schrauben()
{
  SVerstaerkung v;
  v.iArt = 0;
  v.d = 8.0;
  v.Fzug = 20.0;
  v.fax1 = 10.0;
  v.fax2 = 12.0;
  v.fax2Steigung = 0.004;
  v.fax3 = 11.0;
  v.fax3Steigung = 0.002;
  return v;
}

// 12/40 beam with an opening 15 long and 6 deep, 17 below the top edge (17 above the bottom),
// 0.5 m from the support and 0.6 m from the end
SDurchbruch Durchbruch()
{
  SDurchbruch d;
  d.h = 40.0;
  d.b = 12.0;
  d.a = 15.0;
  d.hd = 6.0;
  d.hro = 17.0;
  d.la = 0.5;
  d.lv = 0.6;
  return d;
}

std::string Fehler(const std::function<void()>& f)
{
  try {
    f();
  } catch (const C1Exception& e) {
    return static_cast<const char*>(e.m_sText);
  }
  return "kein Fehler";
}
}  // namespace

// kv of EN 1995-1-1 eq. 6.62 with h = 240 mm, α = 18/24 = 0.75, x = c = 60 mm:
//   sqrt(α(1−α)) = 0.433013, 0.8 · 6/24 · sqrt(1/0.75 − 0.75²) = 0.175594,
//   denominator sqrt(240) · 0.608607 = 9.428448;
//   square notch (i → 0): kv = 5 / 9.428448 = 0.530307;
//   taper ib = 12 cm, i = 12 / 6 = 2: kv = 5 (1 + 1.1 · 2^1.5 / sqrt(240)) / 9.428448 = 0.636810;
//   glulam kn = 6.5: kv = 0.689399.
// τd = 1.5 · 10 / (10 · 18) = 0.083333 kN/cm², η = τd / (kv fv,d).
TEST(C1BemessungEC5Ausklinkung, UnreinforcedNotchByItsKv)
{
  struct Case
  {
    const char* art;
    double ib, kv;
  };
  const Case cases[] = {{"NH", 0.0, 0.530307}, {"NH", 12.0, 0.636810}, {"BS", 0.0, 0.689399}};
  for (const Case& c : cases) {
    MateHolz m = C24();
    m.Art = c.art;
    C1BemessungEC5 bem(m);
    SAuflagerAusklinkung a = Ausklinkung();
    a.ib = c.ib;
    EXPECT_EQ(bem.Calc_AuflagerAusklinkung(-10.0, 1, 3, 0, &a, nullptr), 1);
    EXPECT_DOUBLE_EQ(a.V, -10.0);
    EXPECT_EQ(a.KLED, 3);
    EXPECT_NEAR(a.tauD, 0.0833333, 1e-6);
    EXPECT_NEAR(a.eta, 0.0833333 / (c.kv * kFvd), 1e-5) << c.art << " " << c.ib;
  }
}

TEST(C1BemessungEC5Ausklinkung, SmallForceAndMissingRecord)
{
  C1BemessungEC5 bem(C24());
  SAuflagerAusklinkung a = Ausklinkung();
  a.eta = -1.0;
  EXPECT_EQ(bem.Calc_AuflagerAusklinkung(0.005, 1, 3, 0, &a, nullptr), 1);
  EXPECT_DOUBLE_EQ(a.eta, -1.0);
  EXPECT_DOUBLE_EQ(a.V, 0.0);
  EXPECT_EQ(bem.Calc_AuflagerAusklinkung(10.0, 1, 3, 0, nullptr, nullptr), 0);
}

// he/h = 10.8/24 = 0.45 is too shallow for the long load durations; for KLED 4 (kmod 0.9,
// fv,d = 0.276923) it is verified: kv = 0.412866, τd = 15 / 108 = 0.138889,
// η = 0.138889 / (0.412866 · 0.276923) = 1.214785.
TEST(C1BemessungEC5Ausklinkung, LimitsOfTheUnreinforcedNotch)
{
  C1BemessungEC5 bem(C24());
  auto run = [&](SAuflagerAusklinkung a, int nkl, int kled) {
    return Fehler([&] { bem.Calc_AuflagerAusklinkung(10.0, nkl, kled, 0, &a, nullptr); });
  };
  SAuflagerAusklinkung flach = Ausklinkung();
  flach.he = 10.8;
  EXPECT_EQ(run(flach, 1, 2), "he/h muss >0.5 sein");
  EXPECT_EQ(run(flach, 1, 4), "kein Fehler");
  bem.Calc_AuflagerAusklinkung(10.0, 1, 4, 0, &flach, nullptr);
  EXPECT_NEAR(flach.eta, 1.214785, 1e-5);

  struct Case
  {
    double h, he, b, c;
    int nkl;
    const char* text;
  };
  const Case cases[] = {
      {0.0, 18.0, 10.0, 6.0, 1, "Parameter h=0"},
      {24.0, 18.0, 0.0, 6.0, 1, "Parameter b=0"},
      {24.0, 18.0, 10.0, 0.0, 1, "Abstand Lagermitte -> Beginn der Voute c=0"},
      {24.0, 0.0, 10.0, 6.0, 1, "Resthöhe  he=0"},
      {24.0, 24.0, 10.0, 6.0, 1, "Dicke-Resthöhe h-he<0"},
      {24.0, 18.0, 10.0, 10.0, 1, "c muss < 0.4*h sein"},
      {24.0, 18.0, 10.0, 6.0, 3, "Bei Nutzklasse 3 muss Ausklinkung verstärkt werden"},
  };
  for (const Case& c : cases) {
    SAuflagerAusklinkung a = Ausklinkung();
    a.h = c.h;
    a.he = c.he;
    a.b = c.b;
    a.c = c.c;
    EXPECT_EQ(run(a, c.nkl, 3), c.text);
  }
  try {
    SAuflagerAusklinkung a = Ausklinkung();
    a.b = 0.0;
    bem.Calc_AuflagerAusklinkung(10.0, 1, 3, 0, &a, nullptr);
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sPlace, "C1BemessungEC5::Calc_AuflagerAusklinkung");
  }
}

// Two screws in the notch: α = 0.75, Ft,90,d = 1.3 · 10 · (3 · 0.25² − 2 · 0.25³) = 2.03125 kN;
// anchorage l = 10 · (24 − 18) = 60 mm, fax,d = 10 · 0.8 / 1.3 = 6.153846 N/mm²,
// per screw min(3.14159 · 6.153846 · 8 · 60, 20000) = 9279.77 N, Rd = 18.559547 kN,
// η = 0.109445. Spacing across the width: 0.25 · 8 · 1 + 0.6 · 8 = 6.8 cm <= 10.
TEST(C1BemessungEC5Ausklinkung, ReinforcedNotch)
{
  C1BemessungEC5 bem(C24());
  SAuflagerAusklinkung a = Ausklinkung();
  a.n = 2;
  const SVerstaerkung v = Schrauben();
  EXPECT_EQ(bem.Calc_AuflagerAusklinkung(10.0, 3, 3, 0, &a, &v), 1);  // class 3 is allowed
  a = Ausklinkung();
  a.n = 2;
  bem.Calc_AuflagerAusklinkung(10.0, 1, 3, 0, &a, &v);
  EXPECT_NEAR(a.Ft90d, 2.03125, 1e-9);
  EXPECT_NEAR(a.Rd, 18.559547, 1e-5);
  EXPECT_NEAR(a.eta, 0.109445, 1e-6);

  // three screws of 8 mm in a 5 cm width: 0.25 · 8 · 2 + 0.6 · 8 = 8.8 > 5
  a = Ausklinkung();
  a.n = 3;
  a.b = 5.0;
  EXPECT_EQ(Fehler([&] { bem.Calc_AuflagerAusklinkung(10.0, 1, 3, 0, &a, &v); }),
            "Mindestabstände der Verbindungsmittel können nicht eingehalten werden in "
            "C1BemessungEC5::Calc_AuflagerAusklinkung");
  // reinforcement announced but not given
  a = Ausklinkung();
  a.n = 2;
  EXPECT_EQ(Fehler([&] { bem.Calc_AuflagerAusklinkung(10.0, 1, 3, 0, &a, nullptr); }),
            "Verstärkung fehlt");
}

// Withdrawal parameters by anchorage band; bond strengths by band and timber group.
TEST(SVerstaerkung, ParametersByLengthAndTimber)
{
  SVerstaerkung s = Schrauben();
  EXPECT_DOUBLE_EQ(s.GetFax(100.0), 10.0);
  EXPECT_DOUBLE_EQ(s.GetFax(300.0), 12.0 - 300.0 * 0.004);
  EXPECT_DOUBLE_EQ(s.GetFax(600.0), 11.0 - 600.0 * 0.002);
  EXPECT_DOUBLE_EQ(s.GetFk1(100.0, "C24"), 0.0);

  SVerstaerkung r;
  r.iArt = 2;
  for (int band = 0; band < 3; ++band)
    for (int g = 0; g < 5; ++g)
      r.fk1[band][g] = 10.0 * band + g + 1.0;
  EXPECT_DOUBLE_EQ(r.GetFax(100.0), 0.0);
  struct Case
  {
    double l;
    const char* holz;
    double fk1;
  };
  const Case cases[] = {{100.0, "C24", 1.0},      {100.0, "Fichte", 1.0},  {300.0, "C 30", 12.0},
                        {300.0, "GL 24 h", 12.0}, {600.0, "GL 28 c", 22.0}, {600.0, "GL 28 h", 23.0},
                        {100.0, "GL 32 c", 3.0},  {100.0, "GL 32 h", 4.0},  {300.0, "GL 36 c", 14.0},
                        {500.0, "GL 36 h", 25.0}, {249.0, "GL 24 c", 1.0}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(r.GetFk1(c.l, c.holz), c.fk1) << c.holz << " " << c.l;
}

// Rectangular opening, unreinforced, C24 10·0.8/1.3: ft,90,d = 0.024615, fv,d = 0.246154,
// fm,d = 1.476923 kN/cm² (kh 1 for h = 40 > 15). Chords 12/17 above and below: X = 20,
// I = 2 · 12 · 17³ / 12 + 2 · 204 · 11.5² = 63784 cm⁴, Anet = 12 · 34 = 408 cm².
// V = 12 kN, M = 8 kNm: Mo = Mu = 0.01 · 12 · 0.5 · 15 / 2 = 0.45 kNm,
// so = 100 · 0.45 / (12 · 17² / 6) = 0.077855; σu = 100 · 8 · 20 / 63784 + 0.077855 = 0.328701,
// ηm = 0.328701 / 1.476923 = 0.222558; τd = 18 / 408 = 0.044118, ητ = 0.179228;
// Ft,M,d = 0.8 · 8 / 17 = 0.376471, Ft,V,d = 12 · 0.15 / 4 · (3 − 0.15²) = 1.339875,
// Ft,90,d = 1.716346; lt,90 = 0.5 · (6 + 40) = 23, kt,90 = 1:
// ηt,90 = 1.716346 / (0.5 · 23 · 12 · 0.024615) = 0.505265.
// Circular opening of diameter 6: no chord bending stress, hr = 17 + 0.9 = 17.9,
// Ft,M,d = 0.357542; ρ = 0.7 · 6 / 40 = 0.105, Ft,V,d = 12 · 0.105 / 4 · (3 − 0.105²) = 0.941527;
// lt,90 = 0.353 · 6 + 20 = 22.118: ηt,90 = 1.299069 / 3.266617 = 0.397675; ηm = 0.169844.
TEST(C1BemessungEC5Durchbruch, UnreinforcedOpenings)
{
  C1BemessungEC5 bem(C24());
  SDurchbruch d = Durchbruch();
  EXPECT_EQ(bem.Calc_Durchbruch(0.0, 12.0, 8.0, 0.0, 1, 3, 0, &d, nullptr), 1);
  EXPECT_NEAR(d.Mo, 0.45, 1e-12);
  EXPECT_NEAR(d.Mu, 0.45, 1e-12);
  EXPECT_NEAR(d.sigmaO, -0.328701, 1e-6);
  EXPECT_NEAR(d.sigmaU, 0.328701, 1e-6);
  EXPECT_NEAR(d.etaM, 0.222558, 1e-6);
  EXPECT_NEAR(d.tauD, 0.044118, 1e-6);
  EXPECT_NEAR(d.etaTau, 0.179228, 1e-6);
  EXPECT_NEAR(d.FtMd, 0.376471, 1e-6);
  EXPECT_NEAR(d.FtVd, 1.339875, 1e-9);
  EXPECT_NEAR(d.Ft90d, 1.716346, 1e-6);
  EXPECT_NEAR(d.etaT90, 0.505265, 1e-5);
  EXPECT_EQ(d.KLED, 3);

  SDurchbruch k = Durchbruch();
  k.iKreis = 1;
  k.a = 6.0;
  k.hd = 0.0;  // a circle is as deep as its diameter
  bem.Calc_Durchbruch(0.0, 12.0, 8.0, 0.0, 1, 3, 0, &k, nullptr);
  EXPECT_NEAR(k.FtMd, 0.357542, 1e-6);
  EXPECT_NEAR(k.FtVd, 0.941527, 1e-6);
  EXPECT_NEAR(k.etaT90, 0.397675, 1e-5);
  EXPECT_NEAR(k.etaM, 0.169844, 1e-5);

  // no forces: nothing computed, the utilisations cleared
  SDurchbruch leer = Durchbruch();
  leer.etaM = 5.0;
  EXPECT_EQ(bem.Calc_Durchbruch(0.0, 0.005, 0.005, 0.0, 1, 3, 0, &leer, nullptr), 1);
  EXPECT_DOUBLE_EQ(leer.etaM, 0.0);
  EXPECT_EQ(bem.Calc_Durchbruch(0.0, 12.0, 8.0, 0.0, 1, 3, 0, nullptr, nullptr), 0);
}

TEST(C1BemessungEC5Durchbruch, LimitsOfTheOpening)
{
  C1BemessungEC5 bem(C24());
  struct Case
  {
    void (*aendern)(SDurchbruch&);
    bool verstaerkt;
    const char* text;
  };
  const Case cases[] = {
      {[](SDurchbruch& d) { d.h = 0.0; }, false, "Parameter h=0"},
      {[](SDurchbruch& d) { d.b = 0.0; }, false, "Parameter b=0"},
      {[](SDurchbruch& d) { d.lv = 0.3; }, false, "Parameter lv < h"},
      {[](SDurchbruch& d) { d.la = 0.15; }, false, "Parameter la < h/2"},
      {[](SDurchbruch& d) { d.hro = 13.0; }, false, "Abstand vom oberen Rand hro < 0.35*h"},
      {[](SDurchbruch& d) { d.hro = 21.0; }, false, "Abstand vom unteren Rand hru < 0.35*h"},
      {[](SDurchbruch& d) { d.a = 17.0; }, false, "Lochlänge a > 0.40*h"},
      {[](SDurchbruch& d) { d.hd = 7.0; }, false, "Lochhdicke hd > 0.15*h"},
      {[](SDurchbruch& d) { d.lz = 0.5; }, false,
       "Abstand des Lochrandes zum nächsten Loch lz< .50*h bzw. lz<30 cm"},
      {[](SDurchbruch& d) { d.hro = 9.0; }, true, "Abstand vom oberen Rand hro < 0.25*h"},
      {[](SDurchbruch& d) { d.a = 41.0; }, true, "Lochlänge a > h"},
      {[](SDurchbruch& d) { d.hd = 13.0; d.hro = 12.0; }, true, "Lochdicke hd > 0.30*h"},
      {[](SDurchbruch& d) { d.lz = 0.35; }, true,
       "Abstand des Lochrandes zum nächsten Loch lz<h bzw. lz<30 cm"},
      {[](SDurchbruch& d) { d.b = 4.0; }, true,
       "Mindestabstände der Verstärkungsmittel können nicht eingehalten werden"},
      {[](SDurchbruch& d) { d.hro = 34.0; }, false,
       "Durchbruch liegt nicht innerhalb des Querschnitts"},
  };
  const SVerstaerkung v = Schrauben();
  for (const Case& c : cases) {
    SDurchbruch d = Durchbruch();
    d.n = c.verstaerkt ? 2 : 0;
    c.aendern(d);
    EXPECT_EQ(Fehler([&] { bem.Calc_Durchbruch(0.0, 12.0, 8.0, 0.0, 1, 3, 0, &d, &v); }),
              c.text);
  }

  // service class 3 needs reinforcement; the utilisations are stored all the same
  // (kmod 0.65: ft,90,d = 0.4 · 0.065 / 1.3 = 0.02, ηt,90 = 1.716346 / 2.76 = 0.621864)
  SDurchbruch d = Durchbruch();
  EXPECT_EQ(Fehler([&] { bem.Calc_Durchbruch(0.0, 12.0, 8.0, 0.0, 3, 3, 0, &d, nullptr); }),
            "Bei Nutzklasse 3 muss Durchbruch verstärkt werden");
  EXPECT_NEAR(d.etaT90, 0.621864, 1e-6);
}

// Reinforced by two screws anchored over l = 10 · 17 = 170 mm: withdrawal
// 3.14159 · 6.153846 · 8 · 170 = 26292.7 N exceeds the tensile capacity 20 kN, so
// Rd = 2 · 20 = 40 kN and ηt,90 = 1.716346 / 40 = 0.042909.
TEST(C1BemessungEC5Durchbruch, ReinforcedOpeningBoundByTheScrews)
{
  C1BemessungEC5 bem(C24());
  SDurchbruch d = Durchbruch();
  d.n = 2;
  const SVerstaerkung v = Schrauben();
  EXPECT_EQ(bem.Calc_Durchbruch(0.0, 12.0, 8.0, 0.0, 3, 3, 0, &d, &v), 1);
  d = Durchbruch();
  d.n = 2;
  bem.Calc_Durchbruch(0.0, 12.0, 8.0, 0.0, 1, 3, 0, &d, &v);
  EXPECT_NEAR(d.Rd, 40.0, 1e-9);
  EXPECT_NEAR(d.etaT90, 0.042909, 1e-6);
}

// Bearing of a 10/20 section: u = min(5, 3, 20) = 3, Aef = 10 · (20 + 6) = 260 cm²,
// fc,90,d = 0.1 · 0.8 · 2.5 / 1.3 = 0.153846, kc,90 = 1.25:
// η = (30 / 260) / (1.25 · 0.153846) = 0.6; glulam kc,90 = 1.5 gives 0.5.
TEST(C1BemessungEC5, SupportPressure)
{
  for (const auto& [art, eta] : {std::pair{"NH", 0.6}, std::pair{"BS", 0.5}}) {
    MateHolz m = C24();
    m.Art = art;
    C1BemessungEC5 bem(m);
    C1Quer q;
    q.Bemetyp = 3;
    q.SetW(1, 10.0);
    q.SetW(2, 20.0);
    bem.SetQuer(q);
    double out = 0.0;
    EXPECT_EQ(bem.CalcAuflagerpressung(-30.0, 0.0, 5.0, 3, 1, 0, out), 1);
    EXPECT_NEAR(out, eta, 1e-9) << art;
  }
  C1BemessungEC5 ohne(C24());
  double out = 0.0;
  EXPECT_THROW(ohne.CalcAuflagerpressung(30.0, 0.0, 5.0, 3, 1, 0, out), C1Exception);
}

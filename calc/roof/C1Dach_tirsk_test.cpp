// Tests of the timber-connection coupling of the roof model on roofs written by the roof-input
// builder: the load entries of the connection details, the report lines of support nodes and
// output points, the extra wind entries from the uplift forces, the connection module run
// through the probe library, and the entry point's handling of the coupling.
#include "KorvelExports.h"

#include "C1Dach.h"
#include "C1DachAusgabe.h"
#include "C1DachInput.h"
#include "C1DrovikXX.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "RoofEntryTest.h"
#include "rtf_helpers.h"
#include "wind_actions.h"

#include <trelm.h>
#include <windows.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const double kPi = 3.14159265358979;

class RoofCouplingTest : public RoofEntryTest
{
protected:
  RoofCouplingTest() : RoofEntryTest("roofcoupling") {}

  // rafter roof l = 5 at 30° (h = 2.88675), feet "A" and "B" held both ways, ridge hinge,
  // sections 8/20 (right rafter depth rd), e = 0.8, g = 0.5 kN/m² on both sides
  RoofInputBuilder& DuoPitch(double rd = 20.0)
  {
    New(2);
    const double h = 5.0 * std::tan(30.0 * kPi / 180.0);
    m_r1 = m_b->Bauteil(1, 5.0, h, 30.0);
    m_b->Lager(m_r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(m_r1, 2, 5.0, 0, 0, "");
    m_r2 = m_b->Bauteil(2, 5.0, h, 30.0);
    m_b->Lager(m_r2, 1, 0.0, 1, 1, "B");
    m_b->Querschnitte(8.0, 20.0, 0.8);
    TRELM_SetDouble(TRELM_FindFirstChild(m_b->Input(), "quer"), "rd", rd);
    Last("g_l", 0.5);
    Last("g_r", 0.5);
    return *m_b;
  }
  void Last(const char* key, double v) { m_b->SetDouble(m_b->Last(), key, v); }
  void Wind()
  {
    Last("windBauH", 8.0);
    Last("windHausL", 12.0);
    Last("q", 0.65);
    m_b->SetInt(m_b->Last(), "NormEC", 1);
  }
  // a connection detail of the input as the dialog library writes it
  void Detail(int index, const char* name)
  {
    const int input = m_b->Input();
    const int n = TRELM_GetInt(input, "Anzahl_Detail");
    const int d = TRELM_AddChildElement(input, ("detail_" + std::to_string(n)).c_str());
    TRELM_SetInt(d, "Index", index);
    TRELM_SetString(d, "Name", name);
    TRELM_SetInt(input, "Anzahl_Detail", n + 1);
  }
  // extra output points: the node switch and points (document component, horizontal position)
  // (the input reads them with the single points, which every roof document has)
  void Stellen(bool fuerAuflager, const std::vector<std::pair<int, double>>& points)
  {
    if (!TRELM_FindFirstChild(m_b->Input(), "eipu"))
      TRELM_AddChildElement(m_b->Input(), "eipu");
    const int e = TRELM_AddChildElement(m_b->Input(), "Detailschnittgroessen");
    TRELM_SetInt(e, "fuerAuflager", fuerAuflager ? 1 : 0);
    for (const auto& [bauteil, wert] : points) {
      const int s = TRELM_AddChildElement(e, "Stelle");
      TRELM_SetInt(s, "Bauteil", bauteil);
      TRELM_SetDouble(s, "Wert", wert);
    }
  }
  int Count(int parent, const char* name) const
  {
    int n = 0;
    for (int e = TRELM_FindFirstChild(parent, name); e > 0; e = TRELM_FindNextChild(e, name))
      ++n;
    return n;
  }
  int DetailInput(int i) const
  {
    const int details = TRELM_FindFirstChild(Root(), "details");
    return TRELM_FindFirstChild(details, ("detail_input_" + std::to_string(i)).c_str());
  }
  int DetailResult(int i) const
  {
    const int details = TRELM_FindFirstChild(Root(), "details");
    return TRELM_FindFirstChild(details, ("detail_result_" + std::to_string(i)).c_str());
  }
  static int Lasten(int detailInput, int n)
  {
    return TRELM_FindFirstChild(detailInput, ("lasten_" + std::to_string(n)).c_str());
  }
  static int CountLasten(int detailInput)
  {
    int n = 0;
    for (int e = TRELM_GetFirstChild(detailInput); e > 0; e = TRELM_GetNextChild(e))
      if (std::string(TRELM_GetElementName(e)).rfind("lasten_", 0) == 0)
        ++n;
    return n;
  }

  int m_r1 = 0, m_r2 = 0;
};

// The probe library's record of calls, read through the library the coupling loaded.
std::vector<std::string> ProbeCalls()
{
  const HMODULE h = LoadLibraryA("QuastelProbe.dll");
  if (!h)
    return {"probe not loaded"};
  using Fn = const char* (*)();
  const auto calls = reinterpret_cast<Fn>(GetProcAddress(h, "QuastelProbe_Calls"));
  std::vector<std::string> out;
  std::istringstream s(calls ? calls() : "");
  for (std::string l; std::getline(s, l);)
    out.push_back(l);
  FreeLibrary(h);
  return out;
}

void ProbeReset()
{
  const HMODULE h = LoadLibraryA("QuastelProbe.dll");
  ASSERT_NE(h, 0u);
  using Fn = void (*)();
  const auto reset = reinterpret_cast<Fn>(GetProcAddress(h, "QuastelProbe_Reset"));
  ASSERT_NE(reset, nullptr);
  reset();
  FreeLibrary(h);
}
}  // namespace

// Load entries per detail on a rafter roof with permanent loads (class 1), snow below 1000 m
// and wind (both class 4, "kurz"), no imposed or man loads: classes 1, 4 and 6 are examined
// (2 and 3 have no action, 5 never). Per class the situation-1 roles give 10 entries for a foot
// (N, Q, M and the two node reactions, max and min each), 8 for an intermediate support (no
// moment-led roles) and 10 for the ridge, whose four node-led ones stay empty. With the
// accidental snow the situation-2 roles double every count. Foot and intermediate support
// get the two extra wind entries of the uplift pairs on top ("Anzahl").
TEST_F(RoofCouplingTest, CouplingCounts)
{
  struct Case
  {
    bool zusatz;
    int foot, intermediate, ridge;
  };
  for (const Case& c : {Case{false, 30, 24, 30}, Case{true, 60, 48, 60}}) {
    DuoPitch();
    m_b->Lager(m_r1, 3, 2.5, 1, 0, "C");
    Last("sk", 0.85);
    Wind();
    if (c.zusatz)
      m_b->SetInt(m_b->Last(), "schneeZusatzBetrachtung", 1);
    Detail(6, "Fußpunkt A");
    Detail(8, "Zwischenauflager C");
    Detail(1, "First");
    Stellen(true, {{0, 2.0}});
    Run& run = Calc();
    run.dach.WriteTirskDetails();
    EXPECT_EQ(CountLasten(DetailInput(0)), c.foot) << c.zusatz;
    EXPECT_EQ(CountLasten(DetailInput(1)), c.intermediate) << c.zusatz;
    EXPECT_EQ(CountLasten(DetailInput(2)), c.ridge) << c.zusatz;
    run.dach.CalcTirskPositions();
    EXPECT_EQ(TRELM_GetInt(DetailInput(0), "Anzahl"), c.foot + 2);
    EXPECT_EQ(TRELM_GetInt(DetailInput(1), "Anzahl"), c.intermediate + 2);
    EXPECT_EQ(TRELM_GetInt(DetailInput(2), "Anzahl"), c.ridge);
    EXPECT_EQ(TRELM_GetInt(DetailInput(0), "Index"), 6);
    EXPECT_EQ(TRELM_GetInt(DetailInput(1), "Index"), 8);
    EXPECT_EQ(TRELM_GetInt(DetailInput(2), "Index"), 1);

    // nodes: left rafter 1 (A), 2 (C), 3 (ridge), right rafter 11 (B) and the shared ridge:
    // the highest node number 11 gives 11 node details after the three connection details,
    // then the output point; none of them has an entry
    ASSERT_EQ(run.drovik.m_nMaxKnot, 11);
    EXPECT_EQ(Count(Root(), "details"), 1);
    EXPECT_GT(DetailInput(14), 0);
    EXPECT_EQ(DetailInput(15), 0);
    ASSERT_EQ(run.dach.m_Eipu.GetSize(), 15);
    for (int i = 3; i < 15; ++i) {
      EXPECT_EQ(TRELM_GetInt(DetailInput(i), "Index"), 0) << i;
      EXPECT_TRUE(TRELM_DoesAttributeExist(DetailInput(i), "Anzahl")) << i;
      EXPECT_EQ(TRELM_GetInt(DetailInput(i), "Anzahl"), 0) << i;
      EXPECT_EQ(CountLasten(DetailInput(i)), 0) << i;
      EXPECT_EQ(run.dach.m_Eipu[i].hEingabe, 0) << i;
    }
    EXPECT_GT(run.dach.m_LastStellen.GetSize(), 0);

    if (!c.zusatz) {
      // blocks of 10 per class: 1 ("ständig", kled 0), 4 (snow alone, "kurz": kled 3; the
      // wind leaves class 4 with the national annex), 6 ("sehr kurz", kled 4: without the
      // catalogue no action is named wind, so no combination counts as short-term wind)
      const int kled[3] = {0, 3, 4};
      for (int n = 0; n < 30; ++n) {
        const int foot = Lasten(DetailInput(0), n);
        if (TRELM_GetInt(foot, "KombNr") > 0) {
          EXPECT_EQ(TRELM_GetInt(foot, "kled"), kled[n / 10]) << n;
        }
        // ridge: places 6 to 9 of each block are the node-led roles
        const int ridge = Lasten(DetailInput(2), n);
        if (n % 10 >= 6) {
          for (const char* key : {"N", "Q", "M", "Nk", "Qk", "Av", "Ah"})
            EXPECT_EQ(TRELM_GetDouble(ridge, key), 0.0) << n << key;
          EXPECT_EQ(TRELM_GetInt(ridge, "KombNr"), 0) << n;
          EXPECT_EQ(TRELM_GetInt(ridge, "kled"), 5) << n;
        } else {
          EXPECT_GT(TRELM_GetInt(ridge, "KombNr"), 0) << n;
        }
      }
      // the first foot entry of class 1 has its governing combination
      EXPECT_GT(TRELM_GetInt(Lasten(DetailInput(0), 0), "KombNr"), 0);
    }
    m_b.reset();
  }
}

// The three-hinged roof under g = 0.5 kN/m², e = 0.8, characteristic:
//   w = 0.5·0.8/cos 30° = 0.46188 kN/m on the plan, V = w·l = 2.30940 kN at each foot,
//   H = w·l²/(2h) = 0.46188·25/(2·2.88675) = 2.0 kN.
//   At the ridge end of the left rafter (no shear left at the crown by symmetry):
//   N = −H cos α = −1.73205 kN, Qz = −H sin α = −1.0 kN, My = 0.
//   At the left foot: N = −(V sin α + H cos α) = −(1.15470 + 1.73205) = −2.88675 kN.
//   Class 1 (permanent only): max of a negative value with γG,inf = 1.0, min with γG,sup = 1.35:
//   ridge N −1.73205 / −2.33827, Q −1.0 / −1.35; foot N −2.88675 / −3.89711 with the
//   reactions V, H (2.30940, 2.0) or 1.35 times them (3.11769, 2.7).
TEST_F(RoofCouplingTest, CouplingValues)
{
  DuoPitch(24.0);
  Detail(1, "First");
  Detail(2, "Kehlbalken 1 links");  // a rafter roof has no collar beam: no support
  Detail(6, "Fußpunkt A");
  Detail(7, "Fußpunkt B");
  Run& run = Calc();
  run.dach.WriteTirskDetails();
  run.dach.CalcTirskPositions();
  const double tol = 2e-3;

  const int ridge = DetailInput(0);
  const int nMax = Lasten(ridge, 0), nMin = Lasten(ridge, 1);
  EXPECT_NEAR(TRELM_GetDouble(nMax, "N"), -1.73205, tol);
  EXPECT_NEAR(TRELM_GetDouble(nMax, "Q"), -1.0, tol);
  EXPECT_NEAR(TRELM_GetDouble(nMax, "M"), 0.0, tol);
  EXPECT_NEAR(TRELM_GetDouble(nMin, "N"), -2.33827, tol);
  EXPECT_NEAR(TRELM_GetDouble(nMin, "Q"), -1.35, tol);
  EXPECT_NEAR(TRELM_GetDouble(Lasten(ridge, 2), "Q"), -1.0, tol);  // Q max
  EXPECT_NEAR(TRELM_GetDouble(Lasten(ridge, 3), "Q"), -1.35, tol);  // Q min
  for (int e : {nMax, nMin}) {
    EXPECT_EQ(TRELM_GetInt(e, "kled"), 0);
    EXPECT_GT(TRELM_GetInt(e, "KombNr"), 0);
  }
  // depths, not widths: the left rafter's section 1 (8/20) and the right rafter's (8/24)
  EXPECT_EQ(TRELM_GetDouble(ridge, "h_Sp"), 20.0);
  EXPECT_EQ(TRELM_GetDouble(ridge, "h_SpR"), 24.0);
  EXPECT_FALSE(TRELM_DoesAttributeExist(ridge, "h_Kb1"));

  // no support for the collar-beam connection: no entries, handed over all the same
  EXPECT_EQ(TRELM_GetInt(DetailInput(1), "Anzahl"), 0);
  EXPECT_EQ(CountLasten(DetailInput(1)), 0);
  EXPECT_EQ(run.dach.m_Eipu[1].iKnot, 0);

  // the feet: the right foot's horizontal reaction is turned to the left foot's sense, so
  // the symmetric roof gives both the same entries; only the two roles led by the (unturned)
  // horizontal reaction trade places, max at one foot being min at the other
  for (int i : {2, 3}) {
    const int foot = DetailInput(i);
    EXPECT_EQ(TRELM_GetDouble(foot, "h_Sp"), i == 2 ? 20.0 : 24.0) << i;
    const int a = Lasten(foot, 0), b = Lasten(foot, 1);
    EXPECT_NEAR(TRELM_GetDouble(a, "N"), -2.88675, tol) << i;
    EXPECT_NEAR(TRELM_GetDouble(b, "N"), -3.89711, tol) << i;
    EXPECT_NEAR(std::fabs(TRELM_GetDouble(a, "Av")), 2.30940, tol) << i;
    EXPECT_NEAR(std::fabs(TRELM_GetDouble(a, "Ah")), 2.0, tol) << i;
    EXPECT_NEAR(std::fabs(TRELM_GetDouble(b, "Av")), 3.11769, tol) << i;
    EXPECT_NEAR(std::fabs(TRELM_GetDouble(b, "Ah")), 2.7, tol) << i;
  }
  for (int n = 0; n < 10; ++n) {
    const int m = n < 8 ? n : 17 - n;
    for (const char* key : {"N", "Q", "M", "Av", "Ah"})
      EXPECT_NEAR(TRELM_GetDouble(Lasten(DetailInput(2), n), key),
                  TRELM_GetDouble(Lasten(DetailInput(3), m), key), 1e-6)
          << n << key;
  }

  // the records: kinds, support nodes (A node 1, B node 11), paths
  ASSERT_EQ(run.dach.m_Eipu.GetSize(), 4);
  EXPECT_EQ(run.dach.m_Eipu[2].iKnot, 1);
  EXPECT_EQ(run.dach.m_Eipu[3].iKnot, 11);
  EXPECT_EQ(run.dach.m_Eipu[3].iArt, 7);
  EXPECT_EQ(run.dach.m_Eipu[3].sEingabe, CString("input\\detail_3"));
  EXPECT_EQ(run.dach.m_Eipu[3].sLast, CString("details\\detail_input_3"));
  EXPECT_EQ(run.dach.m_Eipu[3].sErgebnis, CString("details\\detail_result_3"));
  EXPECT_EQ(run.dach.m_Eipu[3].hEingabe, TRELM_FindFirstChild(m_b->Input(), "detail_3"));
  // one reaction record for each foot, none for ridge and collar beam
  ASSERT_EQ(run.dach.m_EipuLager.GetSize(), 2);
  EXPECT_EQ(run.dach.m_EipuLager[0].iKnot, 1);
  EXPECT_EQ(run.dach.m_EipuLager[1].iKnot, 11);
  EXPECT_EQ(run.dach.m_EipuLager[0].dVertA, 0.0);
}

// A symmetric collar-beam roof (rafters l = 4 at 45°, the collar beam 1.5 m below the ridge,
// L = 2 · 1.5 = 3.0 m) whose collar beam carries g_K1 = 0.3 kN/m² · e 0.8 = 0.24 kN/m: each joint
// is written as the left one, the collar beam running from it towards the ridge's plumb line, so
// both get the same forces. The collar beam's shear next to the joint (x = 0.001 m from its end),
// in the permanent entry with γ_G,inf = 1.0: Qk = 0.24 · (1.5 − 0.001) = 0.35976 kN, downwards
// on the left joint (the frame's own sense there) and on the right one (its mirror image).
TEST_F(RoofCouplingTest, BothJointsOfASymmetricCollarBeamGetTheSameForces)
{
  New(3);
  m_r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0);
  m_b->Lager(m_r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(m_r1, 2, 4.0, 0, 0, "");
  m_r2 = m_b->Bauteil(2, 4.0, 4.0, 45.0);
  m_b->Lager(m_r2, 1, 0.0, 1, 1, "B");
  m_b->Bauteil(3, 3.0, 1.5, 0.0);
  m_b->Querschnitte(8.0, 20.0, 0.8);
  Last("g_l", 0.5);
  Last("g_r", 0.5);
  Last("g_K1", 0.3);
  Detail(2, "Kehlbalken 1 links");
  Detail(3, "Kehlbalken 1 rechts");
  Run& run = Calc();
  run.dach.WriteTirskDetails();
  run.dach.CalcTirskPositions();
  const int left = DetailInput(0), right = DetailInput(1);
  ASSERT_GT(CountLasten(left), 0);
  ASSERT_EQ(CountLasten(left), CountLasten(right));
  const int first = Lasten(left, 0);
  ASSERT_EQ(TRELM_GetInt(first, "kled"), 0);
  EXPECT_NEAR(TRELM_GetDouble(first, "Qk"), 0.35976, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(Lasten(right, 0), "Qk"), 0.35976, 1e-4);
  // the collar beam in compression: it pushes both rafters outwards
  EXPECT_LT(TRELM_GetDouble(first, "Nk"), 0.0);
  for (int n = 0; n < CountLasten(left); ++n)
    for (const char* key : {"N", "Q", "M", "Nk", "Qk"})
      EXPECT_NEAR(TRELM_GetDouble(Lasten(left, n), key), TRELM_GetDouble(Lasten(right, n), key), 1e-6)
          << n << key;
}

// The ridge detail of a purlin roof: the forces of both rafters on the ridge purlin. The roof
// of the purlin-roof tests (l = 4.0 at 30°, overhang 0.5, feet held both ways, g = 0.5 kN/m²,
// e = 0.8, characteristic) is symmetric, so the ridge node does not move sideways:
//   held vertically only: each rafter a beam held at foot and ridge, from each rafter
//     V_B = T_B·cos α + N_B·sin α = 0.7875·0.86603 + 0.46188·0.5 = 0.91291 kN pressing the
//     purlin down, together the ridge node's reaction 1.82583 kN; the horizontal shares
//     (−T_B·sin α + N_B·cos α = 0.00625 kN) are not taken by the support: "Ahl" = "Ahr" = 0.
//   held horizontally only: a three-hinged frame without crown shear, plan load
//     w = 0.4/cos 30° = 0.46188 kN/m over 4.5 m (W = 2.07846 kN at 1.75 from the foot),
//     rise h = 4·tan 30° = 2.30940: H = W·1.75/h = 1.575 kN pushing from each side towards
//     the ridge; the vertical forces are 0.
// Each entry is the dead load times γ = 1.0 or 1.35; "Nr", "Qr" are the right rafter's end
// forces, equal to the left one's by the symmetry (both read from foot to ridge, z below the
// rafter). Held vertically, γ = 1.35: N = 0.62351, Q = −1.06308 at the ridge, and
//   Avl = N·sin α − Q·cos α = 0.31176 + 0.92066 = 1.23242 = 1.35·0.91291.
TEST_F(RoofCouplingTest, PurlinReactionsAtTheRidge)
{
  struct Case
  {
    int vertikal, horizontal;
    double Av, Ah;
  };
  for (const Case& c : {Case{1, 0, 0.91291, 0.0}, Case{0, 1, 0.0, 1.575}}) {
    SCOPED_TRACE(testing::Message() << "held " << c.vertikal << c.horizontal);
    New(1);
    const double h = 4.0 * std::tan(30.0 * kPi / 180.0);
    const int r1 = m_b->Bauteil(1, 4.0, h, 30.0, 0.5);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(r1, 2, 4.0, c.vertikal, c.horizontal, "C");
    const int r2 = m_b->Bauteil(2, 4.0, h, 30.0, 0.5);
    m_b->Lager(r2, 1, 0.0, 1, 1, "B");
    m_b->Querschnitte(8.0, 20.0, 0.8);
    Last("g_l", 0.5);
    Last("g_r", 0.5);
    Detail(1, "First");
    Run& run = Calc();
    ASSERT_TRUE(run.dach.IsPfettendach());
    run.dach.WriteTirskDetails();
    const int ridge = DetailInput(0);
    int n = 0;
    for (int e = Lasten(ridge, 0); e > 0; e = Lasten(ridge, ++n)) {
      SCOPED_TRACE(n);
      if (TRELM_GetInt(e, "KombNr") == 0) {
        for (const char* key : {"Avl", "Ahl", "Avr", "Ahr", "Nr", "Qr"})
          EXPECT_EQ(TRELM_GetDouble(e, key), 0.0) << key;
        continue;
      }
      // γ read from the left rafter's share
      const double Avl = TRELM_GetDouble(e, "Avl"), Avr = TRELM_GetDouble(e, "Avr");
      const double Ahl = TRELM_GetDouble(e, "Ahl"), Ahr = TRELM_GetDouble(e, "Ahr");
      const double share = c.vertikal ? Avl / c.Av : Ahl / c.Ah;
      EXPECT_TRUE(std::fabs(share - 1.0) < 2e-3 || std::fabs(share - 1.35) < 2e-3) << share;
      // the right rafter is read 0.001 from its end, the left 0.00001 (at most
      // 1.35·q·0.001 = 0.00054 kN apart)
      EXPECT_NEAR(Avl, share * c.Av, 1e-4);
      EXPECT_NEAR(Avr, share * c.Av, 1e-3);
      EXPECT_NEAR(Ahl, share * c.Ah, 1e-4);
      EXPECT_NEAR(Ahr, share * c.Ah, 1e-3);
      EXPECT_NEAR(TRELM_GetDouble(e, "Nr"), TRELM_GetDouble(e, "N"), 1e-3);
      EXPECT_NEAR(TRELM_GetDouble(e, "Qr"), TRELM_GetDouble(e, "Q"), 1e-3);
    }
    EXPECT_GT(n, 0);
    m_b.reset();
  }
}

// Report lines of the support nodes and of an output point on the same roof (g only and no
// fire action, so classes 1 and 6 are examined): per supported node the four node-led roles of each class
// (8 lines: Av first, Ah second, both G times 1.0 or 1.35); the ridge node is not supported.
// The output point at x = 2.5 on the left rafter (mid-span of the plan):
//   N = −(V − w·x) sin α − H cos α = −0.57735 − 1.73205 = −2.30940 kN,
//   Qz = (V − w·x) cos α − H sin α = 1.0 − 1.0 = 0,
//   My = w·x·(l − x)/2 = 0.46188·2.5·2.5/2 = 1.44338 kNm,
//   six member-led roles per class: 12 lines, the component 1 in the first integer.
TEST_F(RoofCouplingTest, SupportNodeAndOutputPointLines)
{
  DuoPitch();
  TRELM_SetInt(m_b->Ausg(), "protBrandschutz", 0);
  Stellen(true, {{0, 2.5}});
  Run& run = Calc();
  run.dach.WriteTirskDetails();
  const double tol = 2e-3;
  int nA = 0, nB = 0, nStelle = 0;
  const auto& L = run.dach.m_LastStellen;
  for (int k = 0; k < L.GetSize(); ++k) {
    const C1Dach::LastStellenDef& s = L[k];
    EXPECT_TRUE(s.iKLED == 1 || s.iKLED == 6) << k;
    EXPECT_GT(s.iKomb, 0) << k;
    CString komb;
    komb.Format("Kombination %d", s.iKomb);
    EXPECT_EQ(s.sKomb, komb);
    if (!s.sName.IsEmpty()) {
      (s.sName == "A" ? nA : nB) += 1;
      EXPECT_EQ(s.iStab, 0);
      const double av = std::fabs(s.R1), ah = std::fabs(s.R2);
      EXPECT_TRUE(std::fabs(av - 2.30940) < tol || std::fabs(av - 3.11769) < tol) << av;
      EXPECT_NEAR(av / ah, 2.30940 / 2.0, 1e-3);
    } else {
      ++nStelle;
      EXPECT_EQ(s.iStab, 1);
      EXPECT_NEAR(s.x, 2.5, 1e-12);
      const double fa = std::fabs(s.N) / 2.30940;
      EXPECT_TRUE(std::fabs(fa - 1.0) < 1e-3 || std::fabs(fa - 1.35) < 1e-3) << s.N;
      EXPECT_NEAR(std::fabs(s.My), 1.44338 * fa, tol);
      EXPECT_NEAR(s.Qz, 0.0, tol);
    }
  }
  EXPECT_EQ(nA, 8);
  EXPECT_EQ(nB, 8);
  EXPECT_EQ(nStelle, 12);
}

// The support of each connection kind; an intermediate support of an older document's detail is
// found by the last character of the detail's name, on the left rafter first.
TEST_F(RoofCouplingTest, DetailSupports)
{
  DuoPitch();
  m_b->Lager(m_r1, 3, 2.5, 1, 0, "B");
  Run& run = Calc();
  struct Case
  {
    int art;
    const char* name;
    int bauteil;  // 0: none
    double x;
  };
  const Case cases[] = {{1, "First", 1, 5.0},       {6, "Fuß links", 1, 0.0},
                        {7, "Fuß rechts", 2, 0.0},  {2, "Kehlbalken", 0, 0.0},
                        {0, "B", 0, 0.0},           {8, "Zwischenauflager B", 1, 2.5},
                        {9, "Zwischenauflager Z", 0, 0.0}, {8, "", 0, 0.0}};
  for (const Case& c : cases) {
    int k = -1;
    const C1Dach::AuflagerDef* a = run.dach.FindDetailAuflager(c.art, c.name, &k);
    if (c.bauteil == 0) {
      EXPECT_EQ(a, nullptr) << c.art << c.name;
      EXPECT_EQ(k, 0);
    } else {
      ASSERT_NE(a, nullptr) << c.art << c.name;
      EXPECT_EQ(k, c.bauteil) << c.art << c.name;
      EXPECT_NEAR(a->x, c.x, 1e-9) << c.art << c.name;
    }
  }
  // The detail that names its support's member and place among that member's supports finds
  // it whatever its name says: the left rafter's third support, the intermediate one at 2.5;
  // its first is the foot, no support of a notch; the right rafter has no third.
  const struct
  {
    const char* name;
    int member, place, bauteil;
    double x;
  } placed[] = {{"Lager Pfette D", 1, 2, 1, 2.5}, {"Lager B", 1, 0, 0, 0.0}, {"Lager B", 2, 2, 0, 0.0}};
  for (const auto& c : placed) {
    int k = -1;
    const C1Dach::AuflagerDef* a = run.dach.FindDetailAuflager(8, c.name, &k, c.member, c.place);
    if (c.bauteil == 0) {
      EXPECT_EQ(a, nullptr) << c.member << " " << c.place;
      continue;
    }
    ASSERT_NE(a, nullptr) << c.member << " " << c.place;
    EXPECT_EQ(k, c.bauteil);
    EXPECT_NEAR(a->x, c.x, 1e-9);
  }
}

// The extra wind entries of a foot point from its reaction pair, filled as the uplift
// section fills it: dead reaction +10 kN → 0.9·10 = 9; the smallest middle-zone wind reaction
// −12 → ·1.5 = −18; U = max(0, 18 − 9) = 9, stored as vertical a = −9 (the edge zone lifts
// nothing: pair b 0). With α = 30° (sin = 1/2, cos = √3/2):
//   N = cos α·Ah − sin α·Av = 9/2 = 4.5, Q = cos α·Av + sin α·Ah = −9·√3/2 = −7.794229,
// the inverse of the support's resolution: Q cos α − N sin α = −6.75 − 2.25 = −9 = Av and
// N cos α + Q sin α = 3.897 − 3.897 = 0 = Ah, as for every other entry of the foot.
// The second entry (pair b) only without "windRandNicht".
TEST_F(RoofCouplingTest, ExtraWindEntriesFromTheUpliftPairs)
{
  for (bool randNicht : {false, true}) {
    DuoPitch();
    if (randNicht)
      m_b->SetInt(m_b->Last(), "windRandNicht", 1);
    Detail(6, "Fußpunkt A");
    Run& run = Calc();
    run.dach.WriteTirskDetails();
    const int n = CountLasten(DetailInput(0));
    ASSERT_GT(n, 0);
    const double perm[4] = {0.0, 0.0, 10.0, 10.0};
    const std::vector<C1DachAusgabe::SSogWind> wind = {{7, 0.0, -12.0}};
    C1DachAusgabe::SetEipuLager(run.dach, 1, C1DachAusgabe::CalcSogWerte(perm, wind, 1.35, 1.5, 1.0));
    ASSERT_EQ(run.dach.m_EipuLager.GetSize(), 1);
    EXPECT_NEAR(run.dach.m_EipuLager[0].dVertA, -9.0, 1e-12);
    run.dach.CalcTirskPositions();

    const int foot = DetailInput(0);
    EXPECT_EQ(TRELM_GetInt(foot, "Anzahl"), n + (randNicht ? 1 : 2));
    const int a = Lasten(foot, n);
    ASSERT_GT(a, 0);
    EXPECT_NEAR(TRELM_GetDouble(a, "N"), 4.5, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(a, "Q"), -9.0 * std::sqrt(3.0) / 2.0, 1e-9);
    EXPECT_EQ(TRELM_GetDouble(a, "M"), 0.0);
    EXPECT_EQ(TRELM_GetDouble(a, "Nk"), 0.0);
    EXPECT_EQ(TRELM_GetDouble(a, "Av"), -9.0);
    EXPECT_EQ(TRELM_GetDouble(a, "Ah"), 0.0);
    EXPECT_EQ(TRELM_GetInt(a, "kled"), 5);
    EXPECT_EQ(TRELM_GetInt(a, "KombNr"), 0);
    const int b = Lasten(foot, n + 1);
    if (randNicht) {
      EXPECT_EQ(b, 0);
    } else {
      ASSERT_GT(b, 0);
      EXPECT_EQ(TRELM_GetDouble(b, "N"), 0.0);
      EXPECT_EQ(TRELM_GetDouble(b, "Q"), 0.0);
      EXPECT_EQ(TRELM_GetInt(b, "kled"), 5);
    }
    m_b.reset();
  }
}

// A load entry: "kled" in the connection module's numbering (0 permanent … 3 short, 4 very
// short, 5 short/very short of wind with the German annex's mean k_mod). The roof's classes 1
// to 4 are 0 to 3 and its class 6 ("sehr kurz") 4; a short-term wind combination under the
// German annex (country code 1) is 5, also in class 4; an entry without a combination (the
// uplift entries, which are wind, and the empty ones) 5 under the annex, else 4. A negative
// combination number is a plain class. An entry of the same number is replaced.
TEST_F(RoofCouplingTest, LoadEntryClass)
{
  DuoPitch();
  Last("sk", 0.85);
  Wind();
  Run& run = Calc();
  // a short-term wind combination and one without wind, read with every load case acting (the
  // action categories have their names from the catalogue, which the tests go without: the
  // wind's category 7 gets its name here)
  C1Komb& komb = run.drovik.m_Komb;
  komb.m_Beiwerte.SetKategorie(7, "Windlasten", komb.m_Beiwerte.GetPsi(7, 1), komb.m_Beiwerte.GetPsi(7, 2),
                               komb.m_Beiwerte.GetPsi(7, 3));
  const std::string alle(C1KOMB_LF, '1');
  int iWind = 0, iOhne = 0;
  for (int k = 1; k <= komb.mKombAnz && k < C1KOMB_KOMB; ++k) {
    if (komb.IsWindKurz(k, alle.c_str()))
      iWind = iWind ? iWind : k;
    else if (komb.m_Komb[k].Anz > 0)
      iOhne = iOhne ? iOhne : k;
  }
  ASSERT_GT(iWind, 0);
  ASSERT_GT(iOhne, 0);
  const int parent = TRELM_AddChildElement(Root(), "probe");
  struct Case
  {
    int code, c, komb, kled;
  };
  const Case cases[] = {
      {1, 1, iOhne, 0}, {1, 2, iOhne, 1}, {1, 3, iOhne, 2}, {1, 4, iOhne, 3}, {1, 6, iOhne, 4},
      {1, 4, iWind, 5}, {1, 6, iWind, 5}, {1, 1, 0, 5},     {1, 6, 0, 5},     {1, 2, -1, 1},
      {0, 4, iOhne, 3}, {0, 4, iWind, 3}, {0, 6, iWind, 4}, {0, 1, 0, 4},     {0, 6, 0, 4},
  };
  for (const Case& k : cases) {
    run.in.m_iLaendercode = k.code;
    const int e = run.dach.CalcTirskSetLasten(parent, 7, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, k.c,
                                              k.komb, CString(alle.c_str()));
    ASSERT_GT(e, 0);
    EXPECT_EQ(TRELM_GetInt(e, "kled"), k.kled) << k.code << " " << k.c << " " << k.komb;
    EXPECT_EQ(TRELM_GetInt(e, "KombNr"), k.komb);
    EXPECT_EQ(TRELM_GetDouble(e, "Qk"), 5.0);
    EXPECT_EQ(TRELM_GetDouble(e, "Ah"), 7.0);
  }
  EXPECT_EQ(Count(parent, "lasten_7"), 1);
  EXPECT_EQ(run.dach.CalcTirskSetLasten(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, CString()), 0);
}

// The connection module: CreateWimbra, then CalculatePosition2 once per detail in order with
// (input element or 0, detail_input_i, detail_result_i, 1, 0), then DestroyWimbra; the module
// writes under detail_result_i. Without the module nothing is called and nothing reported.
TEST_F(RoofCouplingTest, ConnectionModuleCalls)
{
  DuoPitch();
  Detail(1, "First");
  Detail(6, "Fußpunkt A");
  Stellen(false, {{0, 2.5}});
  Run& run = Calc();
  ProbeReset();
  C1Dach::s_pszQuastelDll = "QuastelProbe.dll";
  run.dach.WriteTirskDetails();
  run.dach.CalcTirskPositions();
  std::vector<std::string> expected = {"CreateWimbra"};
  for (int i = 0; i < 3; ++i) {
    const int in = i < 2 ? TRELM_FindFirstChild(m_b->Input(), ("detail_" + std::to_string(i)).c_str()) : 0;
    if (i < 2) {
      ASSERT_GT(in, 0);
    }
    expected.push_back("CalculatePosition2 " + std::to_string(in) + " " +
                       std::to_string(DetailInput(i)) + " " + std::to_string(DetailResult(i)) + " 1 0");
    EXPECT_EQ(TRELM_GetInt(DetailResult(i), "probeAufruf"), i + 1) << i;
  }
  expected.push_back("DestroyWimbra");
  EXPECT_EQ(ProbeCalls(), expected);

  // no module: the details are written all the same
  ProbeReset();
  ClearMessageLog();
  C1Dach::s_pszQuastelDll = kNoConnectionModule;
  run.dach.WriteTirskDetails();
  run.dach.CalcTirskPositions();
  EXPECT_TRUE(ProbeCalls().empty());
  EXPECT_TRUE(GetMessageLogLines().empty());
  EXPECT_EQ(TRELM_GetInt(DetailInput(1), "Index"), 6);
  EXPECT_GT(TRELM_GetInt(DetailInput(1), "Anzahl"), 0);
  EXPECT_FALSE(TRELM_DoesAttributeExist(DetailResult(0), "probeAufruf"));
  EXPECT_EQ(Count(Root(), "details"), 1);
}

// A detail count of a damaged document beyond its detail documents (the largest int) gives the
// details the document holds and no more: no loop over two thousand million entries.
TEST_F(RoofCouplingTest, ADetailCountBeyondTheDetailDocumentsIsBoundedByThem)
{
  DuoPitch();
  Detail(1, "First");
  Detail(6, "Fußpunkt A");
  Run& run = Calc();
  for (const int count : {std::numeric_limits<int>::max(), 1, -5}) {
    TRELM_SetInt(m_b->Input(), "Anzahl_Detail", count);
    C1Dach::s_pszQuastelDll = kNoConnectionModule;
    run.dach.WriteTirskDetails();
    const int details = TRELM_FindFirstChild(Root(), "details");
    EXPECT_EQ(Count(details, "detail_input_0") + Count(details, "detail_input_1"), std::clamp(count, 0, 2)) << count;
    EXPECT_EQ(Count(details, "detail_input_2"), 0) << count;
  }
}

// Through the entry point: the uplift run and the fill of the reaction pairs happen whether
// or not the uplift table is printed, so a light roof under strong suction gets the same
// (lifting) extra wind entries with "protSognachweis" 0 and 1; the run completes silently
// without the connection module.
TEST_F(RoofCouplingTest, UpliftEntriesDoNotDependOnThePrintSwitch)
{
  std::string entries[2];
  for (int prot = 0; prot < 2; ++prot) {
    DuoPitch();
    Last("g_l", 0.1);
    Last("g_r", 0.1);
    Wind();
    Last("q", 1.5);
    TRELM_SetInt(m_b->Ausg(), "protSognachweis", prot);
    TRELM_SetInt(m_b->Ausg(), "protBrandschutz", 0);
    Detail(6, "Fußpunkt A");
    RunEntry();
    const int foot = DetailInput(0);
    const int n = TRELM_GetInt(foot, "Anzahl");
    ASSERT_GT(n, 2);
    const int a = Lasten(foot, n - 2);
    EXPECT_LT(TRELM_GetDouble(a, "Av"), -0.01) << prot;
    std::ostringstream s;
    for (int k = n - 2; k < n; ++k)
      for (const char* key : {"N", "Q", "Av", "Ah"})
        s << TRELM_GetDouble(Lasten(foot, k), key) << " ";
    entries[prot] = s.str();
    EXPECT_EQ(Count(Root(), "result"), 1);
    m_b.reset();
  }
  EXPECT_EQ(entries[0], entries[1]);
}

// An output point on a component the roof does not have ("Bauteil" 9) makes the coupling
// throw after the result and the exports were written: the run ends on its failure path and
// leaves neither, so the position is calculated again next time.
TEST_F(RoofCouplingTest, OutputPointOutsideTheComponentsFailsTheRun)
{
  DuoPitch();
  TRELM_SetInt(m_b->Ausg(), "protBrandschutz", 0);
  Stellen(false, {{9, 1.0}});
  DACH_Calc(m_b->Doc(), 1);
  EXPECT_TRUE(LogHas("C1Dach::TransformX; Parameter iBauteil ungültig"));
  EXPECT_EQ(Count(Root(), "result"), 0);
  EXPECT_EQ(Count(Root(), "exports"), 0);
  EXPECT_EQ(Count(Root(), "details"), 1);
}

// The sketch files the dialog library made for this position (report base name + "2D.emf" or
// "3D.bmp", here beside the document in the current folder) are removed after the run.
TEST_F(RoofCouplingTest, OwnSketchFilesAreRemoved)
{
  const fs::path s2 = m_dir / "Dach2D.emf", s3 = m_dir / "Dach3D.bmp";
  std::ofstream(s2) << "x";
  std::ofstream(s3) << "x";
  DuoPitch();
  TRELM_SetInt(m_b->Ausg(), "protBrandschutz", 0);
  m_b->SetInt(m_b->Ausg(), "skizze2d", 0);
  TRELM_SetString(m_b->Steu(), "skizze2d_datei", s2.c_str());
  TRELM_SetString(m_b->Steu(), "skizze3d_datei", "Dach3D.bmp");
  DACH_Calc(m_b->Doc(), 1);
  EXPECT_EQ(Count(Root(), "result"), 1);
  EXPECT_FALSE(fs::exists(s2));
  EXPECT_FALSE(fs::exists(s3));
}

// A purlin roof's ridge under wind suction (l = 4 at 30°, ridge purlin held vertically, g = 0.5,
// wind q = 0.65 on a house 8 m high): after the uplift run each rafter's share on the ridge
// purlin is checked for lifting, one extra entry per wind zone in which a rafter lifts. The
// shares come from the rafters' end forces, the uplift check of the node from its reactions:
// where the node lifts in a zone, the two rafters together lift at least as much (each takes the
// wind action that lifts it most), and the symmetric roof lifts both alike. Without the uplift
// run, and with a ridge held horizontally only, no entry is added.
TEST_F(RoofCouplingTest, TheRidgeOfAPurlinRoofTakesTheRaftersUpliftUnderWindSuction)
{
  for (const int vertikal : {1, 0}) {
    for (const bool sog : {true, false}) {
      SCOPED_TRACE(testing::Message() << "held vertically " << vertikal << ", uplift run " << sog);
      New(1);
      const double h = 4.0 * std::tan(30.0 * kPi / 180.0);
      const int r1 = m_b->Bauteil(1, 4.0, h, 30.0, 0.5);
      m_b->Lager(r1, 1, 0.0, 1, 1, "A");
      m_b->Lager(r1, 2, 4.0, vertikal, 1 - vertikal, "C");
      const int r2 = m_b->Bauteil(2, 4.0, h, 30.0, 0.5);
      m_b->Lager(r2, 1, 0.0, 1, 1, "B");
      m_b->Querschnitte(8.0, 20.0, 0.8);
      Last("g_l", 0.15);
      Last("g_r", 0.15);
      Wind();
      Detail(1, "First");
      Run& run = Calc();
      ASSERT_TRUE(run.dach.IsPfettendach());
      run.dach.WriteTirskDetails();
      const int ridge = DetailInput(0);
      const int n = CountLasten(ridge);
      ASSERT_GT(n, 0);
      double uplift[2] = {0.0, 0.0}; // the node's vertical uplift, middle and edge zone
      if (sog) {
        run.dach.CalcSognachweis();
        const int iKnot = run.dach.FindDetailAuflager(1, CString())->iKnoten;
        double perm[4];
        run.dach.GetAuflExtremEinw(iKnot, 1, perm[0], perm[1], perm[2], perm[3]);
        std::vector<C1DachAusgabe::SSogWind> wind;
        for (int i = 0; i < kWindEinwAnz; ++i) {
          const int e = GetWindEinwirkungen()[i].iEinw;
          SEinwirkung ew;
          double x7, n7, x9, n9;
          if (run.drovik.m_Komb.GetEinwirkung(e, ew) && ew.use && run.dach.GetAuflExtremEinw(iKnot, e, x7, n7, x9, n9))
            wind.push_back({e, n7, n9});
        }
        const C1DachAusgabe::SSogWerte w = C1DachAusgabe::CalcSogWerte(perm, wind, 1.35, 1.5, 1.0);
        uplift[0] = w.zone[0].UAv;
        uplift[1] = w.zone[1].UAv;
      }
      run.dach.CalcTirskPositions();
      const int added = TRELM_GetInt(ridge, "Anzahl") - n;
      if (!sog || !vertikal) {
        EXPECT_EQ(added, 0);
        m_b.reset();
        continue;
      }
      // the edge zone lifts this light roof at its ridge
      ASSERT_GT(uplift[1], 0.01);
      EXPECT_EQ(added, (uplift[0] > 1e-6 ? 1 : 0) + 1);
      const int e = Lasten(ridge, n + added - 1);
      ASSERT_GT(e, 0);
      const double Avl = TRELM_GetDouble(e, "Avl"), Avr = TRELM_GetDouble(e, "Avr");
      EXPECT_LT(Avl, 0.0);
      // (the right rafter is read 0.001 from its end, the left 0.00001, as every ridge entry)
      EXPECT_NEAR(Avl, Avr, 2e-3);
      EXPECT_LE(Avl + Avr, -uplift[1] + 2e-3);
      EXPECT_EQ(TRELM_GetInt(e, "KombNr"), 0);
      m_b.reset();
    }
  }
}

// Horizontal loads on the right rafter: the sense in which the analysis applies them, checked
// with the support reactions of a three-hinged roof, and the sense in which the load picture
// draws them.
#include "KorvelExports.h"

#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1DachPLot.h"
#include "C1DrovikXX.h"
#include "C1LastTr.h"
#include "C1Ostrel.h"
#include "RoofEntryTest.h"
#include "plot_frontend.h"
#include "plot_geometry.h"
#include "rtf_helpers.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
const double kPi = 3.14159265358979;

class RightRafterHorizontalTest : public RoofEntryTest
{
protected:
  RightRafterHorizontalTest() : RoofEntryTest("roofhorizontal") {}

  // A three-hinged duo-pitch roof: rafters 5.0 m on plan at 30°, feet "A" (left) and "B"
  // (right) held both ways, hinge at the ridge; spacing 1.0 m; one horizontal load of the
  // imposed action ("einwArt" 1) on the right rafter at 2.5 m on plan from its foot: a point
  // load (art 2) or a line load over 1.0 m (art 0), value 1.0, to the input's positive sense.
  void Roof(int art)
  {
    New(2);
    const double h = 5.0 * std::tan(30.0 * kPi / 180.0);
    const int r1 = m_b->Bauteil(1, 5.0, h, 30.0);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(r1, 2, 5.0, 0, 0, "");
    const int r2 = m_b->Bauteil(2, 5.0, h, 30.0);
    m_b->Lager(r2, 1, 0.0, 1, 1, "B");
    m_b->Querschnitte(8.0, 20.0, 1.0);
    const int z = TRELM_AddChildElement(m_b->Last(), "zusatzLast");
    m_b->SetInt(z, "art", art);
    m_b->SetInt(z, "richtg", 1);
    m_b->SetInt(z, "bauteil", 2);
    m_b->SetInt(z, "einwArt", 1);
    m_b->SetInt(z, "lastbreite", 0);
    m_b->SetDouble(z, "xa", art == 2 ? 2.5 : 2.0);
    m_b->SetDouble(z, "xl", art == 2 ? 0.0 : 1.0);
    m_b->SetDouble(z, "qa", 1.0);
    m_b->SetDouble(z, "qe", 1.0);
    // the report with its load pictures, without the fire check that this calculation lacks
    for (const char* name : {"protSyst", "protLast", "protAuflEinw", "plotLast"})
      m_b->SetInt(m_b->Ausg(), name, 1);
    m_b->SetInt(m_b->Ausg(), "protBrandschutz", 0);
  }

  // the reaction of the imposed action: its "max" entry when it is not 0, else its "min"
  double Reaction(const std::string& folder, const char* letter) const
  {
    const int ex = TRELM_FindFirstChild(Root(), "exports");
    const int f = Child(ex, folder);
    EXPECT_GT(f, 0) << folder;
    if (f <= 0)
      return 0.0;
    const std::string mx = std::string("max ") + letter, mn = std::string("min ") + letter;
    const int vmax = TRELM_FindFirstChildWithAttr(f, "desc", mx.c_str());
    const int vmin = TRELM_FindFirstChildWithAttr(f, "desc", mn.c_str());
    const double a = vmax > 0 ? TRELM_GetDouble(vmax, "val") : 0.0;
    const double b = vmin > 0 ? TRELM_GetDouble(vmin, "val") : 0.0;
    return std::fabs(a) >= std::fabs(b) ? a : b;
  }
};
}  // namespace

// Hand calculation for a horizontal force H in +X (pointing away from the ridge on the right
// rafter) at P = (7.5, 2.5·tan 30° = 1.4434) of the three-hinged roof A (0, 0), F (5, 2.8868),
// B (10, 0), with Av, Bv upwards:
//   moments about A: Bv·10 − H·1.4434 = 0 → Bv = +0.14434·H, Av = −0.14434·H;
// so foot A is lifted (a negative vertical reaction in the report's sense, where a positive one
// presses on the support) and foot B pressed. A force in −X would give the opposite signs.
//   point load: H = 1.0 kN at 2.5 m on plan;
//   line load 1.0 kN/m along the rafter from 2.0 to 3.0 m on plan: 1.0/cos 30° = 1.1547 m of
//   rafter, H = 1.1547 kN with its resultant at 2.5 m on plan: Bv = 0.16667 kN.
TEST_F(RightRafterHorizontalTest, AnalysisAppliesTheLoadsInGlobalX)
{
  struct Case
  {
    int art;
    double Bv;
  };
  for (const Case& c : {Case{2, 0.14434}, Case{0, 0.16667}}) {
    SCOPED_TRACE(c.art);
    Roof(c.art);
    DACH_Calc(m_b->Doc(), 1);
    EXPECT_NEAR(Reaction("Auflager A\\z-z\\2: Nutzlasten", "Az"), -c.Bv, 2e-3);
    EXPECT_NEAR(Reaction("Auflager B\\z-z\\2: Nutzlasten", "Bz"), c.Bv, 2e-3);
    m_b.reset();
  }
}

namespace
{
int NoPicture(HENHMETAFILE, double, double)
{
  return 1;
}
int NoFile(const char*, int, double, double)
{
  return 1;
}
const SPlotGenerator kNoReport = {NoPicture, NoFile, NoFile};

// The sense (+1 for +X, −1 for −X) of the arrow that the band drawer gives a horizontal
// concentrated load of the drawn value v on a member drawn from (0, 0) down to the right to
// (1000, 577) (internal units, y downwards), as the right rafter is drawn from its ridge: the
// band corners A (at the member) and B (away from it); a value of 0 or more has its head at A,
// a negative one at B.
int DrawnSense(double v)
{
  CPoint A, B, C, D;
  PlotLoadBandCorners(0, 0, 1000, 577, 13, 1, 10, 100, 100, A, B, C, D);
  const int toA = A.x > B.x ? 1 : -1;
  return v >= 0 ? toA : -toA;
}
}  // namespace

// Both loads act in +X in the analysis (above); the load picture draws both with arrows to +X.
TEST_F(RightRafterHorizontalTest, PictureShowsTheSenseOfTheAnalysis)
{
  for (int art : {2, 0}) {
    SCOPED_TRACE(art);
    Roof(art);
    Run& run = Calc();
    ASSERT_EQ(run.result, 1);
    SetPlotGenerator(&kNoReport);
    C1DachPLot plot(&run.o, nullptr, &run.dach, &run.in);
    ASSERT_EQ(plot.PlotLast(2, 160, 60), 1);
    const C1LastTr* right = PlotGetSlot(2);
    ASSERT_NE(right, nullptr);
    double drawn = 0.0;
    if (art == 2) {
      ASSERT_EQ(right->GetEinzelLastCount(), 1);
      EXPECT_EQ(right->m_EinzelLast[0].Marke, 3);  // horizontal
      drawn = right->m_EinzelLast[0].P;
    } else {
      ASSERT_EQ(right->GetTrapezLastCount(), 1);
      EXPECT_EQ(right->m_TrapezLast[0].Marke, 3);
      drawn = right->m_TrapezLast[0].q1;
    }
    EXPECT_NEAR(std::fabs(drawn), 1.0, 1e-9);
    EXPECT_EQ(DrawnSense(drawn), 1);
    PlotFreeAll();
    SetPlotGenerator(nullptr);
    m_b.reset();
  }
}

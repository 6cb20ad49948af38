// Fastener groups: defaults, catalogue lists per design code, layout and limits, the design session
// against values worked by hand from EN 1995-1-1, and the document form with its old form.
#include "CVerbind.h"

#include "timber_test_support.h"

#include <haskel.h>
#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const CStringArray& a)
{
  std::vector<std::string> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    out.push_back(std::string(a[i]));
  return out;
}

using Fasteners = TimberMaterials;

TEST_F(Fasteners, NewGroup)
{
  CVerbind g;
  EXPECT_GT(g.GetSession(), 0);
  EXPECT_EQ(g.m_nCode, 1);
  EXPECT_EQ(g.m_strNorm, "DIN 1052 Neu");
  EXPECT_EQ(g.m_strNailNorm, "DIN EN10230");
  EXPECT_EQ(g.m_strClass1, "NH");
  EXPECT_EQ(g.m_strClass2, "NH");
  EXPECT_EQ(g.AnzF, 2);
  EXPECT_EQ(g.AnzS, 2);
  EXPECT_EQ(g.Anz, 4);
  // The reset empties the flags; the next recount makes all four positions active.
  g.UpdateFastenerCount();
  EXPECT_EQ(g.AktiveVM.GetSize(), 4);
  EXPECT_EQ(g.aup.GetValue(), 2.0);
  EXPECT_EQ(g.min_aup.GetValue(), 0.0);
  ASSERT_EQ(g.m_arrMessages.GetSize(), 6);
  EXPECT_EQ(g.m_arrMessages[1], "Mehr als 30 Schrauben hintereinander dürfen nicht angesetzt werden!");

  g.SetDesignCode(0, 0);
  EXPECT_EQ(g.m_strNailNorm, "DIN 1052");
  g.SetDesignCode(2, 1);
  EXPECT_EQ(g.m_strNorm, "EC5");
  EXPECT_EQ(g.m_strNailNorm, "DIN EN10230");
  g.SetDesignCode(7, 0);
  EXPECT_EQ(g.m_strNorm, "EC5");

  CString name;
  int base = 0;
  CVerbind::GetGroupName(88, name, base);
  EXPECT_EQ(name, "Anchoring_left");
  EXPECT_EQ(base, 84);
  CVerbind::GetGroupName(185, name, base);
  EXPECT_EQ(name, "Gruppe");
  EXPECT_EQ(base, 185);

  g.SetMemberSize(true, 6.0, 20.0);
  g.SetMemberSize(true, -1, 12.0);
  EXPECT_EQ(g.Breite1, 6.0);
  EXPECT_EQ(g.Hoehe1, 12.0);
}

TEST_F(Fasteners, KindAndTypeLists)
{
  CVerbind g;
  struct Case
  {
    int base;
    std::vector<std::string> kinds;
  } cases[] = {
      {10, {"Bolzen", "Passbolzen", "Dübel bes. Bauart", "Schrauben"}},
      {20, {"Bolzen", "Passbolzen", "Stabdübel", "Dübel bes. Bauart", "Schrauben", "Eingeklebte Verbindungsmittel"}},
      {84, {"Schrauben"}},
      {121, {"Nägel", "Schrauben", "Klammern DIN 18182"}},
  };
  for (const Case& t : cases)
  {
    g.FillKindList(t.base);
    EXPECT_EQ(Names(g.m_arrKinds), t.kinds) << t.base;
  }
  // Design code 0: base code 100 has no kind at all; EC5 without annex drops the glued rods.
  g.SetDesignCode(0, 0);
  g.Typ = 3;
  g.FillKindList(100);
  EXPECT_EQ(g.m_arrKinds.GetSize(), 0);
  EXPECT_EQ(g.Typ, 0);
  g.SetDesignCode(2, 0);
  g.FillKindList(20);
  EXPECT_EQ(g.m_arrKinds.GetSize(), 5);

  // Screws under EC5, restricted: no general screws, the first product becomes type 0.
  g.FillKindList(84);
  g.Typ = 0;
  g.RefreshTypeList(true);
  EXPECT_EQ(g.m_arrTypes[0], "Fischer FPF-ZT ZPF");
  EXPECT_EQ(g.m_arrTypes.GetSize(), 5);
  g.SetDesignCode(1, 0);
  g.RefreshTypeList(true);
  EXPECT_EQ(g.m_arrTypes.GetSize(), 0);

  // SIA 265 with system 21: the half ring connector.
  g.SetDesignCode(3, 0);
  g.SetConnectionSystem(21);
  g.FillKindList(20);
  g.SelectKindByName("Halb-Ringdübel ");
  EXPECT_TRUE(g.IsSpecialDowel());
  EXPECT_EQ(Names(g.m_arrTypes), std::vector<std::string>{"Halb-Ringdübel "});
  EXPECT_EQ(g.GetConnectorTypeIndex(), 23);

  g.SetDesignCode(1, 0);
  g.FillKindList(82);
  g.SelectKindByName("Holzschrauben");
  EXPECT_TRUE(g.IsScrew());
  g.bohr = 1;
  g.SelectKindByName("nicht vorgeb. Nägel");
  EXPECT_TRUE(g.IsNail());
  EXPECT_EQ(g.bohr, 0);
  g.SelectKindByName("Paßbolzen");
  EXPECT_TRUE(g.IsFittedBolt());
  EXPECT_EQ(g.GetConnectorTypeIndex(), 25);
}

TEST_F(Fasteners, StapleDimensionsFromTheCatalogue)
{
  // The sample staples: wire 1.53 mm, length 64 mm, back 11.2 mm → 0.153, 6.4, 1.12 cm.
  CVerbind g;
  struct Case
  {
    const char* size;
    bool found;
    double d, l, b;   // cm
  } cases[] = {{"Muster 1.53x64", true, 0.153, 6.4, 1.12},
               {"Muster 2.0x80", true, 0.2, 8.0, 1.2},
               {"2.0x99", false, 0, 0, 0}};
  for (const Case& c : cases)
  {
    double d = -1, l = -1, b = -1;
    EXPECT_EQ(g.GetStapleDimensions(c.size, d, l, b), c.found) << c.size;
    EXPECT_NEAR(d, c.d, 1e-12) << c.size;
    EXPECT_NEAR(l, c.l, 1e-12) << c.size;
    EXPECT_NEAR(b, c.b, 1e-12) << c.size;
  }
}

TEST_F(Fasteners, SizesGradesAndRadius)
{
  CVerbind g;
  g.SetDesignCode(2, 0);
  g.FillKindList(20);
  g.SelectKindByName("Bolzen");
  g.FillSizeList(true, false);
  EXPECT_EQ(Names(g.m_arrSizes), (std::vector<std::string>{"M 12", "M 16", "M 20", "M 24"}));
  EXPECT_EQ(Names(g.m_arrSecuringBolts), std::vector<std::string>{" "});
  g.Durchm = 1;
  EXPECT_EQ(g.GetFastenerRadius(), 0.8);
  g.Fest = 5;
  int code = -1;
  EXPECT_EQ(g.GetSteelTensileStrength(code), 800.0);
  EXPECT_EQ(code, 5);
  CStringArray grades;
  g.GetSteelGrades(grades);
  EXPECT_EQ(grades.GetSize(), 6);

  g.SelectKindByName("Stabdübel");
  g.FillSizeList(true, false);
  g.Fest = 2;
  EXPECT_EQ(g.GetSteelTensileStrength(code), 510.0);
  EXPECT_EQ(code, 8);
  g.Durchm = 3;   // "16 mm"
  EXPECT_EQ(g.GetFastenerRadius(), 0.8);

  // Glued-in threaded rods, restricted, t1 = 30 and t2 = 25: up to "M 22".
  g.SetDesignCode(1, 0);
  g.FillKindList(20);
  g.SelectKindByName("Eingeklebte Gewindebolzen");
  g.Breite1 = 30;
  g.Breite2 = 25;
  g.FillSizeList(true, true);
  EXPECT_EQ(g.m_arrSizes[g.m_arrSizes.GetSize() - 1], "M 22");
  EXPECT_EQ(g.m_arrSizes.GetSize(), 7);

  // Nails from the material database: 4.2 x 100 has d = 4.2 mm.
  g.FillKindList(82);
  g.SelectKindByName("Nägel");
  g.Breite1 = 2.4;
  g.Breite2 = 8.0;
  g.bohr = 1;
  g.FillSizeList(true, false);
  int nail = -1;
  for (INT_PTR i = 0; i < g.m_arrSizes.GetSize(); ++i)
    if (g.m_arrSizes[i] == "4.2x100")
      nail = static_cast<int>(i);
  ASSERT_GE(nail, 0);
  g.Durchm = nail;
  EXPECT_NEAR(g.GetFastenerRadius() * 20.0, 4.2, 1e-9);
  double d1, d2, d3, d4, d5, d6;
  g.GetFastenerDimensions(d1, d2, d3, d4, d5, d6);
  EXPECT_EQ(d3, 10.0);
  EXPECT_NEAR(d6, 4.2, 1e-9);

  // Screw lengths of general screws.
  g.FillKindList(84);
  g.SelectKindByName("Schrauben");
  EXPECT_EQ(g.GetScrewLength(1.8, 0.6), 4.5);   // 1.8 + 4 * 0.6 = 4.2 -> 4.5
  EXPECT_EQ(g.GetScrewLength(3.7, 0.6), 0.0);   // 6.1 is beyond 6.0
}

TEST_F(Fasteners, Layout)
{
  CVerbind g;
  g.AnzF = 4;
  g.AnzS = 3;
  g.Layout = 2;
  g.UpdateFastenerCount();
  EXPECT_EQ(g.Anz, 11);
  g.RebuildActiveFlags();
  for (int row = 0; row <= 3; ++row)
    EXPECT_EQ(g.CountInRows(row), (std::vector<int>{0, 4, 7, 11})[row]);
  g.aup.SetValue(4.0);
  g.aus.SetValue(3.0);
  g.arp.SetValue(5.0);
  g.ComputeLocalPositions();
  ASSERT_EQ(g.KXR.GetSize(), 11);
  EXPECT_EQ(g.KXR[4], 5.0 + 2.0);   // the middle row shifted by aup / 2
  EXPECT_EQ(g.KYR[4], 0.0);
  EXPECT_EQ(g.KYR[0], -3.0);

  // Circle of six, the first point at (Versatz - R, 0).
  CVerbind c;
  c.Layout = 1;
  c.AnzF = 6;
  c.Radius.SetValue(10.0);
  c.SetOffset(20.0);
  ASSERT_EQ(c.KXR.GetSize(), 6);
  EXPECT_NEAR(c.KXR[0], 10.0, 1e-12);
  EXPECT_NEAR(c.KYR[0], 0.0, 1e-12);
  EXPECT_NEAR(c.KXR[3], 30.0, 1e-12);

  // Placement: the rotation is folded into 0..pi/2.
  g.SetPlacement(0.0, 1.0, 2.0, -2.0, true, true);
  EXPECT_NEAR(g.Alpha, M_PI - 2.0, 1e-15);
  EXPECT_EQ(g.KXG.GetSize(), 11);

  // Counts below 1 are taken as 1; a group without active positions has its centroid at (0, 0).
  CVerbind z;
  z.AnzF = 0;
  z.AnzS = -2;
  z.UpdateFastenerCount();
  EXPECT_EQ(z.AnzF, 1);
  EXPECT_EQ(z.AnzS, 1);
  EXPECT_EQ(z.Anz, 1);
  z.AnzF = 2;
  z.AnzS = 2;
  z.UpdateFastenerCount();
  for (INT_PTR i = 0; i < z.AktiveVM.GetSize(); ++i)
    z.AktiveVM[i] = false;
  z.ComputeCentroid();
  EXPECT_EQ(z.m_dCentroidX, 0.0);
  EXPECT_EQ(z.m_dCentroidY, 0.0);
  z.AktiveVM[3] = true;   // only the last position: (arp + aup, aus / 2)
  z.ComputeCentroid();
  EXPECT_EQ(z.m_dCentroidX, 2.0 + 2.0);
  EXPECT_EQ(z.m_dCentroidY, 1.0);

  // Joint thickness of system 23: 3 t1 + 2 t2.
  z.SetConnectionSystem(23);
  z.Breite1 = 4;
  z.Breite2 = 1;
  EXPECT_EQ(z.GetJointThickness(), 14.0f);
}

TEST_F(Fasteners, LimitsInARowAndNailThickness)
{
  CVerbind g;
  g.SetDesignCode(0, 0);
  g.FillKindList(84);
  g.SelectKindByName("Schrauben");
  g.m_arrSizes.RemoveAll();
  g.m_arrSizes.Add("8 mm");
  g.m_arrSizes.Add("12 mm");
  g.Durchm = 0;
  g.AnzF = 35;
  {
    MessageBoxRecorder boxes;
    EXPECT_EQ(g.MaxInRow(true, true), 30);
    g.Durchm = 1;
    EXPECT_EQ(g.MaxInRow(true, true), 12);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[1].text, "Mehr als zwölf Schrauben hintereinander dürfen nicht angesetzt werden!");
  }
  g.SetDesignCode(1, 0);
  EXPECT_EQ(g.MaxInRow(true, false), 35);

  // Nail 4.2 mm, design code 1, rho 350, softwood of 5 cm: 14 d = 58.8 mm and
  // (13 * 4.2 - 30) * 350 / 200 = 43.05 mm; 58.8 > 50 mm: too thin.
  CVerbind n;
  n.SetDesignCode(1, 0);
  n.SetConnectionSystem(10);
  n.SetMemberMaterials("C24", "C24");
  EXPECT_EQ(n.m_dRho1, 350.0);
  n.FillKindList(82);
  n.SelectKindByName("Nägel");
  n.m_arrSizes.RemoveAll();
  n.m_arrSizes.Add("4.2x100");
  n.Durchm = 0;
  n.Breite1 = 5.0;
  n.Breite2 = 8.0;
  EXPECT_TRUE(n.NailThicknessTooSmall());
  n.Breite1 = 6.0;
  n.Breite2 = 6.0;
  EXPECT_FALSE(n.NailThicknessTooSmall());
}

TEST_F(Fasteners, SpacingsFittedToWidthsAndLengths)
{
  // 12 mm bolts at 0° (EN 1995-1-1 Table 8.4): a1 = 6, a2 = 4.8, a3,t = 8.4, a4,t = 3.6 cm.
  CVerbind g;
  g.SetDesignCode(2, 0);
  g.SetConnectionSystem(20);
  g.SetMemberMaterials("C24", "C24");
  g.FillKindList(20);
  g.SelectKindByName("Bolzen");
  g.FillSizeList(true, false);
  g.SetInternalForces(CDouble(10.0), CDouble(0.0), CDouble(0.0));
  g.UpdateMinimumDistances(0);
  g.AnzS = 3;
  g.ApplyMinimumSpacings(20.0);
  EXPECT_NEAR(g.aup.GetValue(), 6.0, 1e-12);
  EXPECT_NEAR(g.aus.GetValue(), 4.8, 1e-12);
  EXPECT_NEAR(g.ars.GetValue(), (20.0 - 2 * 4.8) / 2.0, 1e-12);

  // Rows into 20 cm with a4 = 3.6 (mode 8: a4,t at 90° = 4 d = 4.8 cm is the most demanding):
  // (20 - 2 * 4.8) / 4.8 + 1 = 3.17 -> 3 rows, centred: ars = (20 - 2 * 4.8) / 2 = 5.2 cm.
  g.FitRowsToWidth(CDouble(20.0));
  EXPECT_EQ(g.AnzS, 3);
  EXPECT_NEAR(g.ars.GetValue(), 5.2, 1e-12);
  EXPECT_EQ(g.FitCount(20.0), 3);

  // A length whose quotient lies less than 0.0001 below a whole number counts as that number.
  g.aus.SetValue(5.0);
  const double abr = g.min_abr.GetValue();
  EXPECT_EQ(g.FitCountInLength(CDouble(2 * abr + 15.0 - 0.0004), true, false), 4);
  EXPECT_EQ(g.FitCountInLength(CDouble(2 * abr + 15.0 - 0.005), true, false), 3);
  EXPECT_EQ(g.FitCountInLength(CDouble(2 * abr + 15.0), true, false), 4);

  g.AnzF = 3;
  g.aup.SetValue(6.0);
  EXPECT_FALSE(g.IsLengthSufficient(CDouble(17.0)));
  EXPECT_TRUE(g.IsLengthSufficient(CDouble(18.0)));
  EXPECT_TRUE(g.IsLengthSufficient(CDouble(0.0)));
}

TEST_F(Fasteners, ForceToGrainRanges)
{
  CVerbind g;
  g.SetInternalForces(CDouble(0.0), CDouble(5.0), CDouble(0.0));
  EXPECT_NEAR(g.m_dAlphaMax1, M_PI / 2, 1e-15);
  EXPECT_NEAR(g.m_dAlphaMin2, M_PI / 2, 1e-15);
  g.SetMemberAngles(0.0, 0.3, true);
  g.SetInternalForces(CDouble(0.0), CDouble(5.0), CDouble(0.0));
  EXPECT_NEAR(g.m_dAlphaMax2, 0.3, 1e-12);
  EXPECT_NEAR(g.m_dAlphaMin2, 0.3, 1e-12);
  EXPECT_NEAR(g.m_dAlphaMax1, M_PI / 2, 1e-15);
  g.SetInternalForces(CDouble(1.0), CDouble(5.0), CDouble(2.0));
  EXPECT_NEAR(g.m_dAlphaMax1, M_PI / 2, 1e-15);
  EXPECT_EQ(g.m_dAlphaMin2, 0.0);
  EXPECT_EQ(g.m_Fx.GetValue(), 1.0);
}

// M12 4.6 bolts between two 12 mm steel plates in a C24 member of 100 mm under EC5.
void MakeBoltGroup(CVerbind& g)
{
  g.SetDesignCode(2, 0);
  g.SetConnectionSystem(21);
  g.SetMemberMaterials("S235", "C24");
  g.SetMemberSize(true, 1.2, 10.0);
  g.SetMemberSize(false, 10.0, 20.0);
  g.FillKindList(20);
  g.SelectKindByName("Bolzen");
  g.FillSizeList(true, false);
  g.Durchm = 0;
  g.Fest = 1;
}

TEST_F(Fasteners, DesignSession)
{
  CVerbind g;
  MakeBoltGroup(g);
  EXPECT_EQ(g.m_strClass1, "Stahl");
  EXPECT_TRUE(g.m_bSteelMember);
  EXPECT_EQ(g.m_strClass2, "NH");
  // Per shear plane 2.3 sqrt(My fh d) = 11.092 kN (My = 76745 Nmm, fh = 25.256 N/mm²); two
  // planes 22.185 kN; kmod 0.8 / gamma_M 1.3 gives 13.652 kN.
  double rk = 0.0;
  const double rd = g.CalcAllowedForce(0.8, 0.0, rk);
  EXPECT_NEAR(rk, 22.185, 0.001);
  EXPECT_NEAR(rd, 13.652, 0.001);
  EXPECT_NEAR(g.TensileStressArea(), 84.3, 1e-12);

  // Five bolts in a row at 6 cm along the grain: n_ef = 5^0.9 (60 / 156)^0.25 = 3.3522.
  g.AnzF = 5;
  g.AnzS = 1;
  g.aup.SetValue(6.0);
  g.SetInternalForces(CDouble(20.0), CDouble(0.0), CDouble(0.0));
  g.EffectiveNumber();
  EXPECT_NEAR(g.m_dNefAlong, 3.3522, 0.0001);
  EXPECT_EQ(g.m_dNefAcross, 1.0);

  // Minimum distances of 12 mm bolts at 0° (Table 8.4): a1 = 5 d = 6 cm, a2 = 4 d = 4.8 cm,
  // a3,t = max(7 d, 80 mm) = 8.4 cm, a4,t = 3 d = 3.6 cm.
  g.UpdateMinimumDistances(0);
  EXPECT_NEAR(g.min_aup.GetValue(), 6.0, 1e-12);
  EXPECT_NEAR(g.min_aus.GetValue(), 4.8, 1e-12);
  EXPECT_NEAR(g.min_arp.GetValue(), 8.4, 1e-12);
  EXPECT_NEAR(g.min_ars.GetValue(), 3.6, 1e-12);

  // Net sections with two rows of three bolts (hole 12 + 1 = 13 mm), rows 5 cm apart, 6 cm along.
  // The timber 10/20 (library member 0), rows in line: A_n = 10 (20 - 2 · 1.3) = 174 cm².
  // The plate 1.2/10 (member 1), rows staggered by 30 mm, EN 1993-1-1 6.2.2.2(4): zigzag
  // 1.2 (2 · 1.3 - 3² / (4 · 5)) = 2.58 cm² above the straight 1.2 · 1.3 = 1.56: A_n = 12 - 2.58.
  const double aus = g.aus.GetValue();
  g.AnzF = 3;
  g.AnzS = 2;
  g.aus.SetValue(5.0);
  double area = 0, deducted = 0;
  int holes = 0;
  ASSERT_EQ(g.CalcNetSection(0, 0, 0, 0), 1);
  ASSERT_TRUE(g.GetNetSection(area, deducted, holes));
  EXPECT_NEAR(area, 174.0, 1e-9);
  EXPECT_EQ(holes, 2);
  ASSERT_EQ(g.CalcNetSection(1, 1, 1, 30), 1);
  ASSERT_TRUE(g.GetNetSection(area, deducted, holes));
  EXPECT_NEAR(deducted, 2.58, 1e-9);
  EXPECT_NEAR(area, 12.0 - 2.58, 1e-9);
  g.AnzF = 5;
  g.AnzS = 1;
  g.aus.SetValue(aus);

  // A copy answers like its source from its own session.
  CVerbind copy(g);
  EXPECT_NE(copy.GetSession(), g.GetSession());
  double rk2 = 0.0;
  EXPECT_NEAR(copy.CalcAllowedForce(0.8, 0.0, rk2), rd, 1e-12);
  EXPECT_EQ(copy.m_Fx.GetValue(), 20.0);

  // The design finds the count along the grain for 40 kN: n = 4 gives 4^0.9 * 0.7875 * 13.652
  // = 3.4822 * 0.7875 * 13.652 = 37.4 kN, n = 5: 3.3522 * 13.652 = 45.8 kN.
  g.SetInternalForces(CDouble(40.0), CDouble(0.0), CDouble(0.0));
  g.AnzF = 1;
  EXPECT_TRUE(g.DesignGroup(0.8, 0.0, 20, 0, 0, 0));
  EXPECT_EQ(g.AnzF, 5);
  EXPECT_EQ(g.AnzS, 1);
}

TEST_F(Fasteners, DocumentRoundTrip)
{
  const TRELM_HANDLE doc = TRELM_CreateDoc("root");
  const TRELM_HANDLE input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  CVerbind g;
  MakeBoltGroup(g);
  g.AnzF = 3;
  g.AnzS = 2;
  g.aup = "3*2";
  g.aus.SetValue(4.8);
  g.arp.SetValue(8.4);
  g.Fest = 3;
  g.us = 1;
  g.usb.SetValue(5.8);
  g.UpdateFastenerCount();
  g.AktiveVM[2] = false;
  g.SetPlacement(1.0, 10.0, 5.0, 0.2, true, false);
  g.WriteToDocument(input, 121);
  const TRELM_HANDLE h = TRELM_FindFirstChild(input, "GruppeST");
  ASSERT_NE(h, 0);
  EXPECT_EQ(TRELM_GetInt(h, "Version"), 1);
  EXPECT_STREQ(TRELM_GetString(h, "AktiveVM"), "110111");

  CVerbind r;
  r.SetDesignCode(2, 0);
  r.SetConnectionSystem(21);
  r.SetMemberMaterials("S235", "C24");
  ASSERT_TRUE(r.ReadFromDocument(input, 121, true, true));
  EXPECT_EQ(r.AnzF, 3);
  EXPECT_EQ(r.AnzS, 2);
  EXPECT_EQ(r.Anz, 6);
  EXPECT_TRUE(r.IsBolt());
  EXPECT_EQ(r.Fest, 3);
  EXPECT_EQ(r.aup.m_strFormula, "3*2");
  EXPECT_EQ(r.aup.GetValue(), 6.0);
  EXPECT_EQ(r.aus.GetValue(), 4.8);
  EXPECT_EQ(r.Breite2, 10.0);
  EXPECT_EQ(r.us, 1);
  EXPECT_EQ(r.usb.GetValue(), 5.8);
  EXPECT_FALSE(r.AktiveVM[2]);
  EXPECT_TRUE(r.AktiveVM[3]);
  EXPECT_FALSE(r.m_bYPos);
  ASSERT_EQ(r.KXG.GetSize(), 6);
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_EQ(r.KXG[i], g.KXG[i]);
    EXPECT_EQ(r.KYR[i], g.KYR[i]);
  }
  EXPECT_EQ(r.CountActiveFasteners(), 5);
  EXPECT_FALSE(r.ReadFromDocument(input, 41, true, true));   // no "Gruppe1"
  TRELM_CloseDoc(doc);
}

// A group fresh from its reset holds no active flags yet; its first write must already store the
// flags of its four positions, so that the second write of the same group is the same.
TEST_F(Fasteners, FreshGroupWritesTheSameElementTwice)
{
  CVerbind g;
  std::string flags[2], prints[2];
  for (int i = 0; i < 2; ++i)
  {
    const TRELM_HANDLE doc = TRELM_CreateDoc("root");
    const TRELM_HANDLE input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
    g.WriteToDocument(input, 121);
    const TRELM_HANDLE h = TRELM_FindFirstChild(input, "GruppeST");
    ASSERT_NE(h, 0);
    flags[i] = TRELM_GetString(h, "AktiveVM");
    unsigned char buffer[TRELM_FINGERPRINT_SIZE] = {};
    TRELM_GetFingerPrint(h, buffer);
    prints[i].assign(reinterpret_cast<const char*>(buffer), sizeof buffer);
    TRELM_CloseDoc(doc);
  }
  EXPECT_EQ(flags[0], "1111");
  EXPECT_EQ(flags[1], "1111");
  EXPECT_EQ(prints[0], prints[1]);
}

// The attributes of an element as "name=value" lines, in document order.
std::vector<std::string> Attributes(TRELM_HANDLE h)
{
  std::vector<std::string> out;
  for (TRELM_HANDLE a = TRELM_GetFirstAttrHandle(h); a; a = TRELM_GetNextAttrHandle(a))
    out.push_back(std::string(TRELM_GetAttrNameByHandle(a)) + "=" + TRELM_GetStringByHandle(a));
  return out;
}

TEST_F(Fasteners, WritingTwiceGivesTheSameElement)
{
  // A new group has no active flags and no positions yet: the first write must already give
  // what every later one gives ("1111" for the two by two positions, the positions at the origin).
  CVerbind g;
  MakeBoltGroup(g);
  g.AktiveVM.RemoveAll();
  g.KXG.RemoveAll();
  g.KYG.RemoveAll();
  g.Alpha = 0.3;
  const TRELM_HANDLE doc = TRELM_CreateDoc("root");
  const TRELM_HANDLE first = TRELM_AddChildElement(TRELM_GetRootElement(doc), "first");
  const TRELM_HANDLE second = TRELM_AddChildElement(TRELM_GetRootElement(doc), "second");
  g.WriteToDocument(first, 121);
  g.WriteToDocument(second, 121);
  const TRELM_HANDLE a = TRELM_FindFirstChild(first, "GruppeST"), b = TRELM_FindFirstChild(second, "GruppeST");
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  EXPECT_STREQ(TRELM_GetString(a, "AktiveVM"), "1111");
  EXPECT_EQ(TRELM_GetDouble(a, "Alpha"), 0.0);
  EXPECT_EQ(Attributes(a), Attributes(b));
  TRELM_CloseDoc(doc);
}

TEST_F(Fasteners, OldDocumentForm)
{
  const TRELM_HANDLE doc = TRELM_CreateDoc("root");
  const TRELM_HANDLE input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  // Base code 82, design code 1: Bolzen, Passbolzen, Stabdübel, Dübel bes. Bauart (no connector
  // types in the shipped database), Nägel, Schrauben; the old list names "nicht vorgeb. Nägel"
  // at index 3 once the connector kind is replaced by its (empty) type list.
  const TRELM_HANDLE h = TRELM_AddChildElement(input, "GruppeSp1");
  TRELM_SetInt(h, "Version", 0);
  TRELM_SetInt(h, "Typ", 3);
  TRELM_SetInt(h, "bohr", 1);
  TRELM_SetInt(h, "AnzF", 2);
  TRELM_SetInt(h, "AnzS", 3);
  TRELM_SetInt(h, "Kreis", 1);
  TRELM_SetDouble(h, "abr", 3.5);
  TRELM_SetString(h, "AktiveVM", "");
  TRELM_SetInt(h, "Sys", 12);

  CVerbind g;
  g.SetDesignCode(1, 0);
  ASSERT_TRUE(g.ReadFromDocument(input, 82, true, false));
  EXPECT_TRUE(g.IsNail());
  EXPECT_EQ(g.bohr, 0);
  EXPECT_EQ(g.Layout, 1);
  EXPECT_EQ(g.AnzS, 1);
  EXPECT_EQ(g.Anz, 2);
  EXPECT_EQ(g.min_abr.GetValue(), 3.5);   // taken from "abr"
  EXPECT_EQ(g.AktiveVM.GetSize(), 2);
  EXPECT_TRUE(g.AktiveVM[0] && g.AktiveVM[1]);

  // Group code 70 always reads as system 10.
  const TRELM_HANDLE h70 = TRELM_AddChildElement(input, "Gruppe");
  TRELM_SetInt(h70, "Version", 1);
  TRELM_SetInt(h70, "Sys", 22);
  CVerbind s;
  ASSERT_TRUE(s.ReadFromDocument(input, 70, true, false));
  EXPECT_EQ(s.m_nSys, 10);
  TRELM_CloseDoc(doc);
}

// A glued-in rod of a restricted group (code 70, the notch's reinforcement) read before the
// member's widths are known keeps its stored size: the list restricted to widths 0 holds no rod.
TEST_F(Fasteners, ARestrictedGroupReadBeforeItsMembersKeepsItsSize)
{
  const TRELM_HANDLE doc = TRELM_CreateDoc("root");
  const TRELM_HANDLE input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  CVerbind g;
  g.SetDesignCode(2, 1);
  g.SetConnectionSystem(10);
  g.SetMemberMaterials("C24", "C24");
  g.FillKindList(70);
  bool bFound = false;
  for (g.Typ = 0; !bFound && g.Typ < g.m_arrKinds.GetSize(); ++g.Typ)
  {
    g.RefreshTypeList(false);
    for (g.Art = 0; !bFound && g.Art < g.m_arrTypes.GetSize(); ++g.Art)
      bFound = g.Type() == "Gewindebolzen";
  }
  ASSERT_TRUE(bFound);
  --g.Typ;
  --g.Art;
  g.FillSizeList(true, false);
  g.Durchm = -1;
  for (int i = 0; i < g.m_arrSizes.GetSize(); ++i)
    if (g.m_arrSizes[i] == "M 20")
      g.Durchm = i;
  ASSERT_GE(g.Durchm, 0);
  g.AnzF = 2;
  g.AnzS = 1;
  g.UpdateFastenerCount();
  g.Breite1 = g.Breite2 = 0.0;
  g.WriteToDocument(input, 70);

  CVerbind r;
  r.SetDesignCode(2, 1);
  r.SetConnectionSystem(10);
  r.SetMemberMaterials("C24", "C24");
  ASSERT_TRUE(r.ReadFromDocument(input, 70, true, false));
  EXPECT_EQ(r.SizeText(r.Durchm), CString("M 20"));
  EXPECT_NEAR(20.0 * r.GetFastenerRadius(), 20.0, 1e-9);
  TRELM_CloseDoc(doc);
}

// Counts of the document beyond the layout's limits: the group holds the limit (bounded work),
// the message names the count and the limit, and the document gets the count back as it was.
TEST_F(Fasteners, CountsBeyondTheLayoutsLimitsAreRefusedAndKept)
{
  const struct
  {
    int anzF, anzS;
    int heldF, heldS;    // the group's counts after reading
    const char* error;   // the plausibility message, empty when the counts are within the limits
  } cases[] = {
      {100, 10, 100, 10, ""},                                                // the largest rows allowed
      {65536, 1, 100, 1, "Anzahl Verbindungsmittel 65536 zu groß (höchstens 100)"},
      {4, 5000, 4, 100, "Anzahl Reihen 5000 zu groß (höchstens 100)"},
      {50, 50, 50, 20, "Anzahl Verbindungsmittel 50 × 50 zu groß (höchstens 1000)"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.anzF);
    const TRELM_HANDLE doc = TRELM_CreateDoc("root");
    const TRELM_HANDLE input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
    const TRELM_HANDLE h = TRELM_AddChildElement(input, "GruppeSp1");
    TRELM_SetInt(h, "Version", 1);
    TRELM_SetInt(h, "AnzF", c.anzF);
    TRELM_SetInt(h, "AnzS", c.anzS);
    TRELM_SetInt(h, "Layout", 0);
    CVerbind g;
    g.SetDesignCode(1, 0);
    ASSERT_TRUE(g.ReadFromDocument(input, 82, true, false));
    EXPECT_EQ(g.AnzF, c.heldF);
    EXPECT_EQ(g.AnzS, c.heldS);
    EXPECT_EQ(g.Anz, c.heldF * c.heldS);
    EXPECT_STREQ(g.CountError(), c.error);
    g.WriteToDocument(input, 82);
    EXPECT_EQ(TRELM_GetInt(h, "AnzF"), c.anzF);
    EXPECT_EQ(TRELM_GetInt(h, "AnzS"), c.anzS);
    TRELM_CloseDoc(doc);
  }
}

}  // namespace

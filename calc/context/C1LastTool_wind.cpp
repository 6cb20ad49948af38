#include "C1LastTool.h"

#include "C1Exception.h"

#include <algorithm>
#include <cmath>

namespace
{
void CheckProfileArgs(int iZone, int iGelanedeKategorie, double z)
{
  if (iZone < 0 || iZone > 3)
    throw C1Exception("C1LastTool::CalcWindlastQ; Parameter iZone");
  if (iGelanedeKategorie < 0 || iGelanedeKategorie > 5)
    throw C1Exception("C1LastTool::CalcWindlastQ; Parameter iGelanedeKategorie");
  if (z < 0.01)
    throw C1Exception("C1LastTool::CalcWindlastQ; Parameter z < 0 ");
  if (z > 300.0)
    throw C1Exception("C1LastTool::CalcWindlastQ; Parameter z > 300");
}
}  // namespace

double C1LastTool::CalcWindlastQ(int iZone, int iGelanedeKategorie, double z)
{
  CheckProfileArgs(iZone, iGelanedeKategorie, z);

  // Basic velocity pressure of wind zones 1 to 4, kN/m².
  static const double kQref[4] = {0.32, 0.39, 0.47, 0.56};
  const double q = kQref[iZone];
  const double r = z / 10.0;

  // Gust velocity-pressure profiles: constant near the ground, power law above.
  switch (iGelanedeKategorie) {
    case 0:  // terrain category I
      return q * (z <= 2.0 ? 1.9 : 2.6 * std::pow(r, 0.19));
    case 1:  // mixed profile of the coastal regions (I and II)
      if (z <= 4.0)
        return q * 1.8;
      return q * (z <= 50.0 ? 2.3 * std::pow(r, 0.27) : 2.6 * std::pow(r, 0.19));
    case 2:  // terrain category II
      return q * (z <= 4.0 ? 1.7 : 2.1 * std::pow(r, 0.24));
    case 3:  // mixed profile inland (II and III)
      if (z <= 7.0)
        return q * 1.5;
      return q * (z <= 50.0 ? 1.7 * std::pow(r, 0.37) : 2.1 * std::pow(r, 0.24));
    case 4:  // terrain category III
      return q * (z <= 8.0 ? 1.5 : 1.6 * std::pow(r, 0.31));
    default:  // terrain category IV
      return q * (z <= 16.0 ? 1.3 : 1.1 * std::pow(r, 0.40));
  }
}

double C1LastTool::CalcWindlastQ(int iZeile, double H)
{
  if (iZeile < 0 || iZeile > 7)
    throw C1Exception("C1LastTool::CalcWindlastQ; Parameter iZone");
  if (H < 0.01)
    throw C1Exception("C1LastTool::CalcWindlastQ; Parameter H < 0 ");
  if (H > 25.0)
    throw C1Exception("C1LastTool::CalcWindlastQ; Parameter H > 25");

  // Simplified velocity pressures for H <= 10, 10 < H <= 18 and 18 < H <= 25 m.
  static const double kQ[8][3] = {
    {0.50, 0.65, 0.75},  // zone 1, inland
    {0.65, 0.80, 0.90},  // zone 2, inland
    {0.85, 1.00, 1.10},  // zone 2, coast and Baltic islands
    {0.80, 0.95, 1.10},  // zone 3, inland
    {1.05, 1.20, 1.30},  // zone 3, coast and Baltic islands
    {0.95, 1.15, 1.30},  // zone 4, inland
    {1.25, 1.40, 1.55},  // zone 4, North Sea and Baltic coast and Baltic islands
    {1.40, 0.00, 0.00},  // zone 4, North Sea islands: only up to 10 m
  };
  // The North Sea islands have no simplified value above 10 m: a height out of range, not a
  // wind pressure of zero.
  if (iZeile == 7 && H > 10.0)
    throw C1Exception("C1LastTool::CalcWindlastQ; Parameter H > 10");
  const int col = H <= 10.0 ? 0 : (H <= 18.0 ? 1 : 2);
  return kQ[iZeile][col];
}

double C1LastTool::CalcWindlastQ(int iZone, int iGelanedeKategorie, double z, double c0,
                                 int iProfil)
{
  CheckProfileArgs(iZone, iGelanedeKategorie, z);
  // A non-positive orography factor has no meaning and would divide by zero.
  if (!(c0 > 0.0))
    throw C1Exception("C1LastTool::CalcWindlastQ; Parameter c0");

  static const double kVb0[4] = {22.5, 25.0, 27.5, 30.0};  // m/s, wind zones 1 to 4
  // Roughness length z0 and minimum height z_min (m) by terrain category.
  static const double kZ0[6] = {0.003, 0.01, 0.05, 0.3, 1.0, 0.003};
  static const double kZmin[6] = {1.0, 1.0, 2.0, 5.0, 10.0, 1.0};

  const double vb = kVb0[iZone];
  double z0 = kZ0[iGelanedeKategorie];
  const double zmin = kZmin[iGelanedeKategorie];
  const double ze = std::max(z, zmin);

  double cr = 0.19 * std::pow(z0 / 0.05, 0.07) * std::log(ze / z0);
  if (iProfil == 1) {
    // Power-law mean-wind profile: its own roughness length and exponent per category.
    static const double kZ0p[6] = {0.01, 0.05, 0.05, 0.3, 1.05, 0.0};
    static const double kAlpha[6] = {0.12, 0.16, 0.16, 0.22, 0.30, 0.12};
    if (iGelanedeKategorie != 5)
      z0 = kZ0p[iGelanedeKategorie];
    const double kr = 0.19 * std::pow(z0 / 0.05, 0.07);
    cr = kr * std::log(10.0 / z0) * std::pow(z / 10.0, kAlpha[iGelanedeKategorie]);
  }

  const double vm = cr * c0 * vb;
  const double Iv = 1.0 / (c0 * std::log(ze / z0));
  // Air density 1.25 kg/m³; N/m² to kN/m².
  return (1.0 + 7.0 * Iv) * 0.5 * 1.25 * vm * vm / 1000.0;
}

double C1LastTool::CalcWindAbschattungA(int n, double A1, double eta)
{
  if (n <= 1)
    throw C1Exception("parameter n  < 1", "C1LastTool::CalcWindAbschattungA");
  if (A1 <= 0.0001)
    throw C1Exception("parameter A1 < 0", "C1LastTool::CalcWindAbschattungA");
  return ((n - 2) * eta * eta + eta + 1.0) * A1;
}

double C1LastTool::CalcWindAbschattungEta(double x, double h, double phi)
{
  if (x <= 0.0001)
    throw C1Exception("parameter x < 0", "C1LastTool::CalcWindAbschattungEta");
  if (h <= 0.0001)
    throw C1Exception("parameter h < 0", "C1LastTool::CalcWindAbschattungEta");
  if (phi <= 0.99)
    throw C1Exception("parameter phi < 1", "C1LastTool::CalcWindAbschattungEta");

  const double r = x / h;
  static const double kLimit[9] = {25.0, 20.0, 12.5, 10.0, 8.0, 6.3, 5.0, 4.0, 3.2};
  static const double kEta[9] = {1.0, 0.9, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
  for (int i = 0; i < 9; ++i)
    if (r >= kLimit[i])
      return kEta[i];
  return 0.0;
}

double C1LastTool::CalcHilfswert(double n, double b, double c, double d, double e)
{
  return std::sqrt(15.0 / e) * n * b * (1.0 - c) / (0.3 * e * d);
}

int C1LastTool::ZeileVereinfacht(int iZone, int iGelanedeKategorie)
{
  // Table NA.B.3: zone 1 inland; zones 2 and 3 inland, coast and Baltic islands; zone 4 inland,
  // North Sea and Baltic coast and Baltic islands (its North Sea islands have no terrain code)
  static const int kBinnen[4] = {0, 1, 3, 5};
  static const int kKueste[4] = {-1, 2, 4, 6};
  if (iZone < 0 || iZone > 3)
    return -1;
  if (iGelanedeKategorie == 3)
    return kBinnen[iZone];
  if (iGelanedeKategorie == 1)
    return kKueste[iZone];
  return -1;
}

double C1LastTool::CalcWindlastQGebaeude(int iZone, int iGelanedeKategorie, double H, double c0,
                                         int f, int iProfil)
{
  if (f == 0 || (f == 1 && iProfil == 1)) {
    CheckProfileArgs(iZone, iGelanedeKategorie, H);
    // DIN EN 1991-1-4/NA NA.B.3.2 (DIN 1055-4 10.2): a building up to 25 m high may take the
    // simplified velocity pressure of its site over its whole height
    const int zeile = ZeileVereinfacht(iZone, iGelanedeKategorie);
    if (zeile >= 0 && H <= 25.0)
      return CalcWindlastQ(zeile, H);
    return CalcWindlastQ(iZone, iGelanedeKategorie, H);
  }
  return CalcWindlastQ(iZone, iGelanedeKategorie, H, c0, iProfil);
}

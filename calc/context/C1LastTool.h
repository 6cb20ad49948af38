// C1LastTool: snow and wind load values for the roof's load builder and the two load exports:
// ground snow loads and shape coefficients, velocity pressures, shielding and the external
// pressure coefficients c_pe of roofs and walls. Stateless; failures raise C1Exception.
#pragma once

class C1LastTool
{
public:
  C1LastTool() = delete;

  // Snow. Altitude A in m above sea level, angles in degrees, loads in kN/m².
  static double CalcSchneeMu1(double alpha, bool bSchneefang);
  static double CalcSchneeMu2(double alpha, bool bSchneefang);
  // iZone 0..4 (German zones 1, 1a, 2, 2a, 3 or the climatic zone number - 1); iNormEC 0 or 1;
  // iLand 1 selects the German zones under the Eurocode; iRegion the European climatic region.
  static double CalcSchneelastSK(int iZone, double A, int iNormEC, int iLand, int iRegion);

  // Velocity pressure in kN/m²; heights in m.
  // Gust profiles of the German annex: iZone 0..3 (wind zones 1..4), iGelanedeKategorie 0..5
  // (I, mixed coast, II, mixed inland, III, IV).
  static double CalcWindlastQ(int iZone, int iGelanedeKategorie, double z);
  // Simplified values for buildings up to 25 m; iZeile 0..7 is the row of the table.
  static double CalcWindlastQ(int iZeile, double H);
  // Peak velocity pressure of the Eurocode; c0 orography factor; iProfil 1: power-law profile.
  static double CalcWindlastQ(int iZone, int iGelanedeKategorie, double z, double c0, int iProfil);

  // The site's values as the roof's snow and wind input gives them, the same for its dialog (the
  // load exports) and its calculation. s_k of iZone at the altitude A: a site at sea level
  // (0 <= A < 0.01 m) is taken at 0.01 m.
  static double CalcSchneelastSKOrt(int iZone, double A, int iNormEC, int iLand, int iRegion);
  // q of a building of height H: the German rules (f 0: DIN 1055-4, or f and iProfil 1: the
  // German annex) take the simplified value of a mixed profile (inland, iGelanedeKategorie 3;
  // coast, 1) up to 25 m (Table NA.B.3; wind zone 1 has no coast) and the gust profile at H
  // otherwise; any other f the Eurocode's peak velocity pressure with c0 and iProfil.
  static double CalcWindlastQGebaeude(int iZone, int iGelanedeKategorie, double H, double c0, int f,
                                      int iProfil);
  // The row of the simplified values for a wind zone and a mixed profile, -1 where there is none.
  static int ZeileVereinfacht(int iZone, int iGelanedeKategorie);

  // Shielding of parallel frames or walls.
  static double CalcWindAbschattungA(int n, double A1, double eta);  // effective area
  static double CalcWindAbschattungEta(double x, double h, double phi);
  static double CalcHilfswert(double n, double b, double c, double d, double e);

  // Piecewise-linear interpolation in n points. iSogDruck 1 (pressure) counts a negative
  // neighbour of a positive value as 0, 2 (suction) a positive one; 0 interpolates plainly.
  static double Interpolier(double x, const double* xs, const double* ys, int n, int iSogDruck);
  // c_pe,1 and c_pe,10 at alpha, then the area rule c_pe,1 + (c_pe,10 - c_pe,1)·log10 A.
  static double CalcWindCP(double alpha, double A, const double* cp1, const double* cp10,
                           const double* xs, int n, int iSogDruck);

  // External pressure coefficients. iWindRichtg: wind direction; iSogDruck 1 pressure,
  // 2 suction; Bereich the zone letter; alpha the pitch in degrees; A the loaded area in m²;
  // NormEC 0 German tables, otherwise the Eurocode; NormNAD the national-annex code.
  // Duo-pitch: directions 1 and 2 perpendicular to the ridge, 3 parallel; zones F..J.
  static double CalcWindCPSatteldach(int iWindRichtg, int iSogDruck, char Bereich, double alpha,
                                     double A, int NormEC, int NormNAD);
  // Flat roof, zones F..I; h building height, hp parapet height, r radius of curved eaves (m),
  // alphaMansard angle of mansard eaves (degrees).
  static double CalcWindCPFlachdach(int iWindRichtg, int iSogDruck, char Bereich, double alpha,
                                    double A, double h, double hp, double r, double alphaMansard,
                                    int NormEC, int NormNAD);
  // Mono-pitch: direction 1 θ = 0°, 2 θ = 180°, 3 θ = 90°; iFTeil 1 / 2: zone F at the lower /
  // higher eave for θ = 90°.
  static double CalcWindCPultdach(int iWindRichtg, int iSogDruck, char Bereich, double alpha,
                                  double A, int iFTeil, int NormEC, int NormNAD);
  // Hipped roof, zones F..N, directions 1..3.
  static double CalcWindCPWalmdach(int iWindRichtg, int iSogDruck, char Bereich, double alpha,
                                   double A, int NormEC, int NormNAD);
  // Walls, zones A..E; hd = h/d.
  static double CalcWindCPWand(char Bereich, double A, double hd, int NormEC, int NormNAD);
};

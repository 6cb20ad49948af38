// Records of the reinforced-concrete design: the concrete and reinforcing-steel materials, and
// the inputs and results of the bending design, the section check, the shear and the crack
// design of C1BemessungBeton.
#pragma once

#include <afx.h>

// Concrete; strengths and moduli in N/mm², strains in per mille (negative in compression).
struct MateBeton
{
  CString Name = "C20/25";
  char cArt = 'N';  // 'N' normal, 'L' or 'l' lightweight concrete
  double fck = 20.0, fctm = 2.2, dWert3 = 0.28, eps_cu = -3.5, eps_c2 = -2.0, dWert6 = 0.0,
         Ecm = 29000.0, G = 12500.0, gamma_c = 1.5, gamma_ca = 1.3, alpha_t = 1e-05,
         n = 2.0,  // exponent of the parabola
         dWert13 = 1000.0, dWert14 = 0.35, dWert15 = 0.5, dWert16 = 0.75, dWert17 = 1.8,
         dWert18 = 3.0;
};

// Reinforcing steel; fyk, ftk and Es in N/mm², strains in per mille.
struct MateBetonstahl
{
  CString Name = "BSt 500S";
  double fyk = 500.0, ftk = 550.0, Es = 200000.0, eps_yd = 2.17, eps_ud = 20.0, dWert6 = 0.0;
  int iDukt = 1;  // ductility class
  double gamma_s = 1.15, gamma_sa = 1.0, dWert10 = 1.0;
};

// Bending settings (32 bytes): two ints of the DIN 1045 bending design and the diameter of the
// longitudinal bars (mm) of the DIN 1045 column links.
struct SBiegeAllg
{
  int i1 = 0, i2 = 2, i3 = 20;
  double d1 = 1.0, dStab = 10.0;
};

// General shear settings (32 bytes); dWinkel the angle of the links in degrees.
struct SSchubAllg
{
  int i1 = 1, i2 = 1;
  double dWinkel = 90.0;
  int i3 = 1, i4 = 0, i5 = 1, i6 = 0;
};

struct SSchubVors
{
  unsigned char b[136] = {};
};

// Action of the bending design: N kN (tension positive), M kNm; situation 2 accidental; axis 1
// bending about y, 2 about z.
struct BiegeEinwirkung
{
  double N = 0.0, M = 0.0;
  int iLastfall = 1;
  int iAchse = 1;
};

// Result of the bending design. dWert[k] holds result value k (1..9): 2 strain of the
// compressed edge, 3 strain of the tension layer, 5 mu_Eds, 6 xi (section check: 2, 3 and 6 are
// the top and bottom edge strains and the largest steel strain), 7 the compression-zone depth x
// (cm; section check: the ratio in %), 8 the lever arm z (cm), 9 z / d; dWert0 is the effective
// depth d (cm).
struct BetonDatenA
{
  double dWert0 = 0.0;
  double As = 0.0, As1 = 0.0, As2 = 0.0;  // cm²; part 1 bottom (left), part 2 top (right)
  double dWert[10] = {};
  double dDehnung = 0.0;
  int iSIA = 0;
  int iCode = 0;
  CString Text;
};

// Input of the section check.
struct MasqueEingabe
{
  double N = 0.0, My = 0.0, Mz = 0.0;
  double dZusatz1 = 0.0, dZusatz2 = 0.0;  // from method 2 on: the given reinforcement, cm²
  int iLastfall = 1;
  double dGrenze = 9.0;  // upper limit of the search (reinforcement ratio, %)
  double dErsatz1 = 0.0, dErsatz2 = 0.0;
};

// Result of the section check; dWert[k] is library value k (1..7): 1 load factor, 2 and 3 the
// curvatures about y and z (per mille per m), 4 and 5 the top and bottom edge strains, 6 the
// largest steel strain (per mille), 7 the compression-zone depth (cm).
struct BetonDatenB
{
  double As = 0.0;
  double Rho = 0.0;  // %
  double dWert[8] = {};
  int iStatus = 0;
  CString Text;
};

// Input of the shear design; dEinw[k] is action value k (1..7): 1 shear force, 2 the support
// value, 4 torsion Mx, 6 N, 7 the moment of the direction.
struct SchubEingabe
{
  double dEinw[8] = {};
  double dBiege = 0.0;  // the lever arm z of the bending design (cm)
  double dDruck = 0.0;
  int iLastfall = 1;
  int iWand = 0;
  double Asl1 = 0.0, Asl2 = 0.0;  // longitudinal reinforcement bottom and top, cm²
  double dWeitere[4] = {};
  int iAchse = 1;
  double dLetzt = 0.0;
};

// Result of the shear design; dWert[k] is result value k (1..16): 1 VEd, 2 VRd,c, 3 VRd,max
// (kN), 4 required links, 5 minimum links (cm²/m), 6 longitudinal torsion reinforcement (cm²),
// 8 and 9 the largest link spacings along and across (cm), 10 cot theta, 13 z, 14 rho_l.
struct BetonDatenC
{
  double dWert[17] = {};
  int iStatus = 0;
  int iCode = 0;
  int iDrei = 0;
  CString Text;
  void Reset() { *this = BetonDatenC(); }
};

// Input of the crack-width design; the zone arrays are in the order of zones 3, 1, 2.
struct RissEingabe
{
  unsigned char bLast = 0, bZwang = 0;
  double fct_eff = 0.0;  // N/mm², used above 0.01
  double wk = 0.3;       // mm
  int ds = 0;            // mm
  int n = 1;             // bars in a bundle
  int iArt[3] = {};      // 0 none, 1 bending restraint, 2 central restraint
  unsigned char bZone[3] = {};
  double My = 0.0, Mz = 0.0, N = 0.0;
  int iLastfall = 1;
  double dZusatz1 = 0.0, dZusatz2 = 0.0;  // the provided reinforcement, cm²
  double dKappe = 0.0;
};

struct RissErgebnis
{
  double sigma_s = 0.0;  // N/mm²
  int ds = 0;            // mm
  double My = 0.0, Mz = 0.0, N = 0.0;
  double As[3] = {};     // restraint reinforcement of zones 3, 1, 2, cm²
  double Wert[3] = {};
  double fct = 0.0;
};

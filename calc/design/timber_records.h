// Records of the timber checks: the check input of one position (SNachweisInput), the result
// of one check (NachweisErgebnis), the governing values (SHolzExtrem) and the fire data.
#pragma once

#include <afx.h>

// Forces in kN and kNm, deflections and lengths in m unless stated.
struct SNachweisInput
{
  double N = 0.0;  // negative in compression
  double My = 0.0, Mz = 0.0, Mx = 0.0;
  double Qz = 0.0, Qy = 0.0;
  double wz = 0.0, wy = 0.0;
  double wzZul = 0.0, wyZul = 0.0;  // permissible deflections
  double Iyw = 0.0, Izw = 0.0;      // second moments the deflections were computed with, cm⁴
  double sky = 0.0, skz = 0.0;      // buckling lengths
  double lKipp = 0.0;               // lateral-torsional buckling length, 0 when none
  double lFeld = 0.0;               // span
  double dWinkel = 0.0;             // angle to grain (degrees), DIN 1052:1988 only
  int iNachweisArt = 1;             // 1 ultimate limit state, 2 accidental situation
  int Nutzungsklasse = 1;
  int KLED = 3;
  int iLastfallHZ = 0;              // DIN 1052:1988 load case HZ
  int iAuflager = 0;                // nonzero at a support
  int iFeldTyp = 1;                 // 1 to 4: lateral-torsional buckling coefficient
  int iLastangriff = 0;             // where the loads act: 0 at the centroid, 1 on the top edge
  double dAnteilG = 0.0;            // share of the permanent load
  unsigned char bKurzSehrKurz = 0;  // combined class "kurz/sehr kurz" of the German annex
};

// Result of one timber check; stresses and strengths in kN/cm².
struct NachweisErgebnis
{
  double AusnSpann = 0.0;
  double AusnStabi = 0.0;
  double AusnSchub = 0.0;
  double AusnDubi = 0.0;
  double Ausn = 0.0;
  double Spannung = 0.0;  // summary stress
  double TauD = 0.0;      // design shear stress
  double kcy = 0.0, kcz = 0.0, kcrity = 0.0, kcritz = 0.0;
  double lambday = 0.0, lambdaz = 0.0, lambdaRelMy = 0.0, lambdaRelMz = 0.0;
  double kMod = 1.0;
  double dFaktor = 1.0;
  double gammaM = 1.0;
  double fmd = 0.0;  // design bending strength
  double fvd = 0.0;
  int iArt = 0;      // 0 none, 1 stress, 2 shear, 4 slenderness above 150, 99 no result
  CString sText;
  // glued-laminated checks
  double AusnBSH = 0.0;
  double AusnAlpha = 0.0;   // tapered edge
  double AusnAlphaZ = 0.0;  // tension side
  double AusnAlphaD = 0.0;  // compression side
  double AusnApM = 0.0;     // apex bending
  double AusnApT90 = 0.0;   // apex tension perpendicular to grain
  double SigmaAlpha1 = 0.0, SigmaAlpha2 = 0.0, SigmaC = 0.0, SigmaMap = 0.0, SigmaT90 = 0.0;
  double kmAlphaZ = 0.0, kmAlphaD = 0.0, kl = 0.0, kr = 0.0, kp = 0.0;
  // "Nicht nachweisbar" notes of a check that gave no result
  CString sHinweis;
};

// Governing values of one kind of check over every position examined.
struct SHolzExtrem
{
  double b = 0.0, h = 0.0;  // cm
  double N = 0.0, Mx = 0.0, My = 0.0, Mz = 0.0;
  double Qz = 0.0, Qy = 0.0;
  double wz = 0.0, wy = 0.0;
  double AusnSpann = 0.0, AusnStabi = 0.0, AusnSchub = 0.0, AusnDubi = 0.0;
  double dFrei = 0.0;
  double kcy = 0.0, kcz = 0.0;
  double omega = 0.0;
  double kcrity = 0.0, kcritz = 0.0;
  double lambday = 0.0, lambdaz = 0.0;
  double lambdaRelM = 0.0;
  int KLED = 0;
  double kMod = 0.0;
};

// Fire exposure and method after EN 1995-1-2.
struct BrandschutzDef
{
  double t = 60.0;        // fire duration, min
  double beta = 0.8;      // notional charring rate, mm/min
  int brandSeiten = 1;    // exposure case 0 to 7
  int modus = 1;          // 0 reduced dimensions, otherwise reduced properties
  bool geschuetzt = false;
  double tch = 0.0;       // start of charring behind the protection, min
  double tf = 0.0;        // failure time of the protection, min
  double ta = 0.0;        // time of return to the normal rate, min (computed)
  double k2 = 0.0;        // insulation factor
  double k3 = 2.0;        // factor of the increased rate after failure
  CString brandseitenDesc;
};

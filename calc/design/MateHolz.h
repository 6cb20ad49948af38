// Timber and steel material records of the design objects: MateHolz (limit-state timber
// standards), MateHolz1052 (DIN 1052:1988 admissible stresses) and MateStahl (steel).
#pragma once

#include <afx.h>

// Timber after the limit-state standards. Strengths and moduli in N/mm², rhok in kg/m³,
// gamma (unit weight) in kN/m³.
struct MateHolz
{
  CString Name = "S 10";
  double fmk = 24.0;
  double ft0k = 14.0;
  double ft90k = 0.2;
  double fc0k = 21.0;
  double fc90k = 5.0;
  double fvk = 2.5;
  double E0 = 11000.0;
  double E0_05 = 7400.0;
  double G = 690.0;
  double G_05 = 690.0;
  double rhok = 380.0;
  double gamma = 5.0;
  double gamma_mg = 1.3;  // γM of the fundamental combination
  double gamma_ma = 1.0;  // γM of the accidental combination
  double dReserve = 0.0;
  double kv = 1.0;        // shear-strength factor
  CString Art;            // kind text: "NH", "BS", "LH", "FSH", "OSB2", "OSB3", "OSB4"

  // The sixteen values by their 1-based number (1 fmk ... 16 kv); 0 outside 1 to 16.
  double Wert(int i) const;
};

// Timber after DIN 1052:1988: admissible stresses of load case H and HZ (N/mm²).
struct MateHolz1052
{
  CString Name = "NH II";
  double sigma_b = 10.0;
  double sigma_zp = 8.5;
  double sigma_zs = 0.05;
  double sigma_dp = 8.5;
  double sigma_ds = 2.0;
  double tau_q = 0.9;
  double tau_7 = 0.9;
  // load case HZ (with additional loads): 1.25 times the first set, stored rounded
  double sigma_bHZ = 12.5;
  double sigma_zpHZ = 10.6;
  double sigma_zsHZ = 0.06;
  double sigma_dpHZ = 10.6;
  double sigma_dsHZ = 2.5;
  double tau_qHZ = 1.1;
  double tau_7HZ = 1.1;
  double Ep = 10000.0;  // modulus parallel to grain
  double Es = 300.0;    // modulus perpendicular to grain
  double G = 500.0;
  double gamma = 1.3;   // taken as the unit weight by the design object
  double f19 = 1.0;
  double f20 = 1.0;
  CString Art;

  // The twenty values by their 1-based number; 0 outside 1 to 20.
  double Wert(int i) const;
};

// Steel of the steel design objects and of steel reinforcements.
struct MateStahl
{
  CString Name = "Baustahl St.37";
  double fyk = 240.0;      // N/mm²
  double E = 210000.0;     // N/mm²
  double G = 81000.0;      // N/mm²
  double gamma = 78.5;     // unit weight, kN/m³
  double gamma_m = 1.1;    // the three partial factors
  double gamma_m2 = 1.1;
  double gamma_m3 = 1.1;
  double alpha_t = 1.2e-5; // thermal expansion, 1/K
};

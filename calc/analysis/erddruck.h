// Earth pressure on a retaining wall: the coefficients for an inclined wall back, sloped terrain
// and wall friction, and the horizontal pressure over the wall height as a ZustandsLinie
// (depth from the top in m, pressure in kN/m²). Part of the line toolkit; the roof does not use it.
#pragma once

class ZustandsLinie;

// Angles in degrees: alpha the inclination of the wall back, beta the slope of the terrain,
// delta the wall-friction angle, phi the soil's friction angle. A coefficient whose denominator
// has a magnitude of 1e-5 or less is 0. Where a formula has no real value the slope cannot
// stand: CalcKah refuses terrain steeper than the friction angle, CalcK0 a slope with
// sin²beta > sin phi, both with a C1Exception.
double CalcKah(double alpha, double beta, double delta, double phi);  // active, horizontal
double CalcKch(double alpha, double beta, double delta, double phi);  // cohesion term
double CalcK0(double alpha, double beta, double betaLimit, double phi);  // at rest; betaLimit unused
// coefficient of a uniform surcharge on the terrain derived from K (both the same formula)
double CalcKph(double alpha, double beta, double K);
double CalcKph2(double alpha, double beta, double K);

// Pressure lines from depth 0 to the wall height H (m). The lowest layer of thickness hw (m)
// weighs gammaW, the soil above it gamma (kN/m³); c the cohesion, p the surcharge (kN/m²).
// Active pressure: never below the pressure of a friction angle of 40° when the soil is
// cohesive, and never negative at the top.
void CalcErddruckAktiv(double alpha, double beta, double delta, double phi, double H, double hw,
                       double gamma, double gammaW, double c, double p, ZustandsLinie& line);
// At-rest pressure, without cohesion; the ninth value takes no part.
void CalcErddruckRuhe(double alpha, double beta, double betaLimit, double phi, double H,
                      double hw, double gamma, double gammaW, double unused, double p,
                      ZustandsLinie& line);
// fa · A + fb · B at every point of either line into horizontal, and its vertical share
// horizontal · tan(alpha + delta) into vertical; both empty when there is nothing to add.
void CalcErddruckSumme(ZustandsLinie& A, ZustandsLinie& B, double fa, double fb, double alpha,
                       double delta, ZustandsLinie& horizontal, ZustandsLinie& vertical);

/*
 * Locates the largest or smallest result along a member by sampling it. SucheExtremStab offers
 * CalcXZ as a function of x, SucheExtrem steps along the length from peak to peak, and
 * SucheExtremIntervall samples an interval and narrows in on the first peak it meets. A position
 * of -1 means that no peak was found; the two ends serve only as neighbours for the comparison, so
 * an extreme lying there is not reported.
 */
#include "C1DrovikX.h"

#include "C1Exception.h"

#include <cmath>

namespace
{
// v lies beyond both neighbours by more than a relative 1e-7 (maximum: above, minimum: below)
bool IsSpitze(bool bMin, double v, double l, double r)
{
  auto jenseits = [bMin](double a, double b) {
    // The margin keeps rounding noise on a flat curve from passing as a peak.
    const double m = std::fabs(b) * 1e-7;
    return bMin ? a < b - m : a > b + m;
  };
  return jenseits(v, l) && jenseits(v, r);
}
}  // namespace

double C1DrovikX::SucheExtremIntervall(int iTyp, double xa, double xe, int iTiefe,
                                       const ExtremWertFn& f, double& wExtrem, int& iKomb,
                                       CString& sKomb)
{
  const bool bMin = iTyp == 2;
  const int n = 10;
  const double h = (xe - xa) / n;
  if (!(h > 0.0))
    return -1.0;
  int k[n + 1];
  CString s[n + 1];
  double w[n + 1];
  for (int i = 0; i <= n; ++i)
    w[i] = f(xa + i * h, k[i], s[i]);
  for (int i = 1; i < n; ++i) {
    if (!IsSpitze(bMin, w[i], w[i - 1], w[i + 1]))
      continue;
    double x = xa + i * h;
    wExtrem = w[i];
    iKomb = k[i];
    sKomb = s[i];
    // Started at depth 1 with L = 4, the step shrinks from 0.4 to 0.08 to 0.016.
    if (iTiefe < 3) {
      double wf = 0.0;
      int kf = 0;
      CString sf;
      const double xf = SucheExtremIntervall(iTyp, x - h, x + h, iTiefe + 1, f, wf, kf, sf);
      if (xf >= 0.0 && (bMin ? wf < wExtrem : wf > wExtrem)) {
        x = xf;
        wExtrem = wf;
        iKomb = kf;
        sKomb = sf;
      }
    }
    return x;
  }
  return -1.0;
}

int C1DrovikX::SucheExtrem(int iTyp, double L, const ExtremWertFn& f, double& xExtrem,
                           double& wExtrem, int& iKomb, CString& sKomb)
{
  const bool bMin = iTyp == 2;
  // Without a peak these start values go back to the caller; iKomb and sKomb stay untouched.
  wExtrem = bMin ? 9999999.0 : -9999999.0;
  xExtrem = -1.0;
  if (!(L > 0.001))
    return 0;
  int nVersuche = 0;
  double s = 0.0;
  for (;;) {
    double w = 0.0;
    int k = 0;
    CString p;
    const double x = SucheExtremIntervall(iTyp, s, L, 1, f, w, k, p);
    ++nVersuche;
    if (x < 0.0 || x > L)
      break;
    const bool besser = bMin ? w < wExtrem : w > wExtrem;
    if (besser) {
      xExtrem = x;
      wExtrem = w;
      iKomb = k;
      sKomb = p;
    } else if (nVersuche > 3) {
      break;
    }
    // The next scan starts 0.09 L past the peak: with L = 4 and x = 1.2 at 1.56.
    s = 0.9 * L / 10.0 + x;
    if (s > 0.999 * L)
      break;
  }
  return nVersuche;
}

int C1DrovikX::SucheExtremStab(int iTyp, int iKomponente, int iStab, int iKombArt,
                               int iSchalter1, int iSchalter2, double& xExtrem, double& wExtrem,
                               int& iKomb, CString& sKomb)
{
  if (iStab < 0 || iStab > 1000)
    ThrowText("C1DrovikX::SucheExtremStab, unzul. Parameter iStab");
  const int iModus = iTyp == 2 ? 2 : 1;
  auto f = [&](double x, int& k, CString& s) {
    k = 0;
    s.Empty();
    return CalcXZ(iModus, iKombArt, "Stab", iStab, x, iKomponente, iSchalter1, iSchalter2, &k,
                  &s);
  };
  return SucheExtrem(iTyp, Stab[iStab].L, f, xExtrem, wExtrem, iKomb, sKomb);
}

// Crack control of the concrete design object: the largest bar diameter under load and the
// minimum reinforcement of the restraint zones.
#include "C1BemessungBeton.h"

#include "C1Exception.h"
#include "numeric_helpers.h"

#include <ulmar.h>

#include <algorithm>
#include <cmath>

namespace
{
int Klasse(double wk)
{
  if (IsEqualTol(wk, 0.4))
    return 4;
  if (IsEqualTol(wk, 0.3))
    return 3;
  return 2;
}

// index of a zone in the input's and result's arrays (zones 3, 1, 2)
int ZoneIndex(int zone)
{
  return zone == 3 ? 0 : zone == 1 ? 1 : 2;
}
}  // namespace

int C1BemessungBeton::RissCalc(const RissEingabe& e, RissErgebnis& r)
{
  RefuseDIN1045("C1BemessungBeton::RissCalc");
  int best = 0;
  if (e.bLast)
    best = std::max(best, RissCalcLast(e, r));
  if (e.bZwang)
    for (int z = 1; z <= 3; ++z)
      best = std::max(best, RissCalcZwang(z, e, r));
  return best;
}

int C1BemessungBeton::RissCalcLast(const RissEingabe& e, RissErgebnis& r)
{
  RefuseDIN1045("C1BemessungBeton::RissCalcLast");
  const C1Quer& q = m_Quer;
  // 1
  const double h = q.GetH(), b = q.GetB();
  const bool acc = e.iLastfall == 2;
  const double fyd = m_Biege.fyk / (acc ? m_Biege.gamma_sa : m_Biege.gamma_s);
  // 2: the stress state of the given reinforcement
  const int art = iBiegeArt;
  iBiegeArt = 2;
  MasqueEingabe m;
  m.N = e.N;
  m.My = e.My;
  m.Mz = e.Mz;
  m.dZusatz1 = e.dZusatz1;
  m.dZusatz2 = e.dZusatz2;
  m.iLastfall = e.iLastfall;
  m.dGrenze = 9.0;
  BetonDatenB c;
  try {
    CalcMasque(m, c, 1);
  } catch (...) {
    iBiegeArt = art;
    throw;
  }
  iBiegeArt = art;
  // 3, 4
  double sigma = CalcSTAHL_SPANNUNG(c.dWert[6], fyd, m_Biege.eps_yd);
  double ds = 56.0;
  if (sigma > 0.0) {
    sigma = std::max(1.0, std::min(fyd, sigma));
    double dsStern = 0.0;
    CalcZWANG_TABELLE_LIM_DS(1, Klasse(e.wk), &dsStern, &sigma);
    ds = dsStern;
    // 5: modification by the tension zone; d is the effective depth of this section on its
    // tension face (the stored bending result may belong to another section)
    const double d = h - ((e.My < 0.0 ? q.d2 : q.d1));
    const double fctm = m_Beton.fctm;
    double k = 0.0, kc = 0.0, hcr = 0.0, fct0 = 3.0;
    if (iNorm == 6) {
      k = h <= 30.0 ? 1.0 : h >= 80.0 ? 0.65 : 1.0 - (h - 30.0) * 0.35 / 50.0;
      const double hs = h >= 1.0 ? 1.0 : h;
      const double k1 = e.N > 0.01 ? 2.0 * hs / (3.0 * h) : 1.5;
      kc = 0.4 * (1.0 - (e.N / (q.A * 0.001)) / (k1 * (h / hs) * fctm));
      const double e1 = std::max(c.dWert[4], c.dWert[5]), e2 = std::min(c.dWert[4], c.dWert[5]);
      const double rr = e2 > 0.0 ? 0.0 : e1 < 0.0 ? 1.0 : 1.0 - e1 / (e1 - e2);
      hcr = (1.0 - rr) * h;
      fct0 = 2.9;
    }
    double factor;
    if (iNormVar == 1 || iNorm == 3) {
      const double F2 =
          iNorm == 3 ? sigma * 0.0001 * (e.dZusatz1 + e.dZusatz2) /
                           ((h * 0.01 - d * 0.01) * 4.0 * 0.01 * b * fct0)
                     : (fctm / fct0) * kc * k * 0.01 * hcr / ((h - d) * 0.04);
      factor = std::max(fctm / fct0, F2);
    } else {
      factor = (fctm / fct0) * kc * 0.01 * hcr / ((h - d) * 0.02);
    }
    if (factor > 1.0)
      ds = dsStern * factor;
  }
  // 6
  r.sigma_s = sigma;
  r.ds = static_cast<int>(ds);
  r.My = e.My;
  r.Mz = e.Mz;
  r.N = e.N;
  return 1;
}

int C1BemessungBeton::RissCalcZwang(int zone, const RissEingabe& e, RissErgebnis& r)
{
  RefuseDIN1045("C1BemessungBeton::RissCalcZwang");
  const C1Quer& q = m_Quer;
  const int i = ZoneIndex(zone);
  // 2: nothing to design
  const double fctm = m_Beton.fctm;
  const int kind = e.iArt[i];
  if (kind == 0 || !e.bZone[i] || !e.bZwang || fctm <= 0.001 || e.ds <= 0)
    return 0;
  // 3
  if (std::fabs(e.My) > 0.1 && std::fabs(e.Mz) > 0.1)
    throw C1Exception("schiefe Biegung nicht möglich", "C1BemessungEC2::RissCalcZwang");
  // 1: the tension areas and zone depths
  double w[10];
  for (int k = 0; k < 10; ++k)
    w[k] = k < q.GetWerteSize() ? q.W(k) : 0.0;
  double o[7] = {};
  ::CalcQUER_FLAECHEN(q.iQuer, w, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6]);
  const double Act = zone == 1 ? o[2] : zone == 2 ? o[1] : o[0];
  const double v = zone == 1 ? o[5] : zone == 2 ? o[6] : std::min(o[3], o[4]);
  // 4
  double G = 0.0, wert = 0.0, A = 0.0;
  CalcZUGFLAECHE_I(q.iQuer, w, e.My, zone, kind, &G, &wert, &A);
  const double eps = CalcDehnungSchwerAchse(q.iQuer, A, w, e.My, zone, kind);
  // 5
  double fct = e.fct_eff > 0.01 ? e.fct_eff : fctm;
  // a central restraint takes its share of fctm; without a share the strength stays, so that
  // an unset value cannot design the zone with no reinforcement
  if (kind == 2 && e.bZone[i] && e.dKappe > 0.01)
    fct = e.dKappe * fctm;
  double k = v <= 30.0 ? 1.0 : v >= 80.0 ? 0.65 : 1.0 - (v - 30.0) * 0.35 / 50.0;
  if (iNorm == 3) {
    k = v <= 30.0 ? 0.8 : v >= 80.0 ? 0.5 : 0.8 - (v - 30.0) * 0.3 / 50.0;
    if (e.wk <= 0.2)
      k = 1.0;
  }
  // 6
  double kc;
  const double h = q.GetH();
  if (zone == 3) {
    double D = 1.5, B = 1.0;
    if (iNorm == 6)
      B = v / std::min(v, 100.0);
    else if (h > 100.0)
      D = 0.015 * h;
    kc = std::min(1.0, std::max(0.0, 0.4 * (1.0 + eps / (D * B))));
  } else {
    kc = iNorm == 6 ? std::max(0.5, 0.9 * eps) : iNorm == 3 ? std::max(0.5, 0.09 * eps) : 0.5;
  }
  if (kind == 2)
    kc = 1.0;
  // 7: the steel stress of the table for the bar diameter
  const float nds = static_cast<float>(std::sqrt(static_cast<double>(std::max(1, e.n))) * e.ds);
  double dsStern = nds * (iNorm == 3 ? 0.3 : 0.29) / (fct * 0.1);
  double sigma = 0.0;
  CalcZWANG_TABELLE_LIM_DS(2, Klasse(e.wk), &dsStern, &sigma);
  // 8
  double As = sigma > 0.0 ? kc * k * fct * Act / sigma : 0.0;
  if ((iNormVar == 1 || iNorm == 3) && kind == 2 && q.iQuer == 1 && q.d1 > 0.0 && sigma > 0.0) {
    const double bb = q.W(1), u = h / q.d1;
    const double V = u >= 30.0 ? 5.0 : u >= 5.0 ? (u - 5.0) * 2.5 / 25.0 + 2.5 : u / 2.0;
    const double F = iNorm == 3 ? G : (iNorm == 6 && zone != 3) ? Act : 0.0;
    As = std::min(As, 2.0 * std::max(V * q.d1 * bb * fct / sigma, k * fct * F / m_Biege.fyk));
  }
  // 9
  r.As[i] = As;
  r.Wert[i] = wert;
  r.fct = fct;
  return 1;
}

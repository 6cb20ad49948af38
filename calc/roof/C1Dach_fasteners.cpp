// C1Dach: the fasteners that join reinforcements to their members: per member the share of the
// shear the reinforcement takes, the design resistance of one fastener, the required and the
// chosen spacing, the force per fastener and the utilisation.
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Exception.h"
#include "debug_streams.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// whole decimetres from 0.1 m to below 10 m, whole metres from 10 m to below 100 m
double C1Dach::VerbMittelAbstand(double eErf)
{
  if (eErf < 0.1)
    return eErf;
  const double v = 100.0 * eErf;
  const int n = static_cast<int>(std::max(std::log10(v), 2.0)) - 1;
  const double schritt = std::pow(10.0, n);
  // the small allowance keeps a spacing like 2.3 from becoming 2.2 through its binary form
  return std::floor(v / schritt + 1e-9) * schritt / 100.0;
}

void C1Dach::CalcVerbindungsmittel()
{
  C1DachInput& in = *m_pInput;
  C1DrovikX& d = *m_pDrovik;
  for (VerbMittelErgebnisDef& r : m_VerbMittel)
    r = VerbMittelErgebnisDef();
  const int nZus = std::min<int>(10, static_cast<int>(m_VerbMittel.size()));
  for (int r = 0; r < nZus; ++r) {
    const C1DachInput::QuerZusDef& z = in.m_QuerZus[r];
    if (z.art <= 0 || !z.pQuer || z.R < 0.01)
      continue;
    const int c = z.bauteil;
    if (c < 1 || c > m_nBauteile || c >= DROVIKX_MAXSTABZUG)
      continue;
    // the section number under which the reinforcement went to the analysis (none in design
    // mode)
    int s = -1;
    for (int i = 0; i < static_cast<int>(m_QuerZusVonQuer.size()) && s < 0; ++i)
      if (m_QuerZusVonQuer[i] == r)
        s = i;
    if (s < 0)
      continue;
    // the stretch on the chain, as the sections were handed to the analysis
    double xa = z.pQuer->xa, xe = z.pQuer->xe;
    if (IsGratOderKehlsparren()) {
      const double sn = std::sin(in.m_dBeta);
      xa /= sn;
      xe /= sn;
    }
    const double a = TransformX(c, 0, xa, 1), b = TransformX(c, 0, xe, 1);
    const double gamma = z.gamma_m <= 0.001 ? 1.3 : z.gamma_m;
    VerbMittelErgebnisDef& erg = m_VerbMittel[r];

    for (int k = 1; k <= d.m_nMaxStab && k < VerbMittelErgebnisDef::kStaebe; ++k) {
      if (!d.IsFeldInStabzug(c, k))
        continue;
      double xl = 0.0, ll = 0.0, qa = 0.0, qe = 0.0;
      if (!d.TrapezAufStabzug(c, k, a, b - a, 1.0, 1.0, xl, ll, qa, qe))
        continue;
      const double L = d.Stab[k].L;
      if (L <= 0.0)
        continue;
      const double start = std::max(0.0, d.GetxGlobal(c, k, 0.0));

      // the largest shares of the reinforcement's section along the member
      double anteilQ = 0.0, anteilP = 0.0;
      for (int j = 0; j <= 10; ++j) {
        const double x = start + L * j / 10.0;
        C1Quer q1, q2, q3;
        int n1 = 0, n2 = 0, n3 = 0;
        d.GetQuerStabzug(c, x, q1, q2, q3, n1, n2, n3);
        const int idx = n3 == s ? 2 : n2 == s ? 1 : -1;
        if (idx < 0)
          continue;
        double t1[3], t2[3], t3[3], t4[3], t5[3], t6[3], V1 = 0, V2 = 0, V3 = 0, V4 = 0, V5 = 0;
        d.CalcTeilSchnittgr(c, x, t1, t2, t3, t4, t5, t6, &V1, &V2, &V3, &V4, &V5);
        anteilQ = std::max(anteilQ, t3[idx]);
        anteilP = std::max(anteilP, t2[idx]);
      }
      erg.Wert(2, k) = anteilQ;
      erg.Wert(5, k) = anteilP;

      double eMin = 999999.0;
      for (int art = 1; art <= 6; ++art) {
        // shear Qz (component 9) and Qy (8) at both member ends, each with its governing
        // combination of the kind
        double q = 0.0, p = 0.0;
        int komb[2] = {0, 0};
        CString muster[2];
        const double xs[2] = {0.001, L - 0.001};
        for (int e = 0; e < 2; ++e) {
          q += std::fabs(d.CalcXZ(0, art, "STAB", k, xs[e], 9, 1, 1, &komb[e], &muster[e]));
          int kp = 0;
          CString mp;
          p += std::fabs(d.CalcXZ(0, art, "STAB", k, xs[e], 8, 1, 1, &kp, &mp));
        }
        const double fluss = q / L * anteilQ;
        if (!(fluss > 0.0))
          continue;  // an infinite spacing never governs
        // kmod at the member's two ends, from the combination governing the shear there
        double kmod = 0.0;
        bool bKmod = false;
        const double xk[2] = {start + 0.01, start + L - 0.01};
        for (int e = 0; e < 2; ++e) {
          if (komb[e] < 1)
            continue;
          const double km = GetKmodOrt(c, xk[e], 1, komb[e], muster[e]);
          kmod = bKmod ? std::min(kmod, km) : km;
          bKmod = true;
        }
        if (!bKmod)
          continue;
        const double Rd = kmod * z.R / gamma;
        const double eErf = Rd / fluss;
        if (!(eErf < eMin))
          continue;
        eMin = eErf;
        const double eLim = std::min(eErf, b - a);
        const double eGew = VerbMittelAbstand(eLim);
        erg.Wert(0, k) = q;
        erg.Wert(1, k) = q / L;
        erg.Wert(3, k) = p;
        erg.Wert(4, k) = p / L;
        erg.Wert(6, k) = eLim;
        erg.Wert(7, k) = eGew;
        erg.Wert(8, k) = eGew * Rd / eLim;
        erg.Wert(9, k) = eGew / eLim;
        erg.Wert(10, k) = Rd;
      }
      if (g_pDebug && eMin < 999999.0)
        std::fprintf(g_pDebug, "Verbindungsmittel %d, Stab %d: erf.e=%8.3lf gew.e=%8.3lf\n", r + 1,
                     k, erg.Wert(6, k), erg.Wert(7, k));
    }
  }
}

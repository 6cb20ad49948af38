// C1Dach: the fire checks of the timber sections of the rafters and collar beams (EN 1995-1-2
// through the design object), in design mode with the sections enlarged until they pass.
#include "C1Dach.h"

#include "C1BemessungEC5.h"
#include "C1DrovikX.h"
#include "C1Exception.h"
#include "debug_streams.h"
#include "numeric_helpers.h"

#include <cmath>
#include <cstdio>

namespace
{
// the input's section slots of a component: primary (span), second (notched at the supports,
// only with a notch depth of at least 0.1 cm) and third (lower overhang); 0 where none
struct BrandSlots
{
  int P = 0, S = 0, T = 0;
};

BrandSlots SlotsVon(int k, double tKerbe)
{
  const bool kerbe = tKerbe >= 0.1;
  switch (k) {
  case 1: return {1, kerbe ? 2 : 0, 5};
  case 2: return {3, kerbe ? 4 : 0, 6};
  case 3: return {7, 0, 0};
  case 4: return {8, 0, 0};
  default: return {};
  }
}

// the chain's section at a location is the slot's section: same width, depth and notch
bool GleicherQuerschnitt(const C1Quer& a, const C1Quer& b)
{
  return a.iQuer == b.iQuer && IsEqualTol(a.GetB(), b.GetB()) && IsEqualTol(a.GetH(), b.GetH()) &&
         std::fabs(a.tKerbe - b.tKerbe) < 0.01;
}

// the depth of a section raised by 2 cm from its whole-number value; a designed depth is kept
// in the profile number, which the section set-up of the design object reads
void Vergroessern(C1Quer& q)
{
  const double h = std::trunc(q.W(2)) + 2.0;
  q.SetW(2, h);
  if (q.Nachweis >= 2 && q.iBemDim == 2)
    q.ProfNr = static_cast<int>(h);
}
}  // namespace

int C1Dach::CheckBrandschutz()
{
  C1DachInput& in = *m_pInput;
  const int code = in.m_iBemetyp;
  if (code == 6 || code == 23 || !in.m_Ausg.protBrandschutz)
    return 0;
  // the results of an earlier check go; slot 0 holds the fire input
  for (int s = 1; s < 20; ++s) {
    in.m_Brand[s] = QuerBrandDef();
    m_BrandOrt[s] = BrandOrtDef();
  }

  bool geprueft[20] = {};
  for (int k = 1; k <= m_nBauteile; ++k) {
    if (!IsBauteilVorhanden(k))
      continue;
    const BrandSlots sl = SlotsVon(k, in.m_dT);
    if (sl.P == 0)
      continue;
    for (int s : {sl.P, sl.S, sl.T})
      if (s > 0)
        in.m_Brand[s].Quer = in.m_Quer[s];
    geprueft[sl.P] = BrandschutzQuer(k, sl.P, true) != 0;
    if (sl.S)
      geprueft[sl.S] = BrandschutzQuer(k, sl.S, true) != 0;
    if (sl.T && Bauteil(k).lku >= 0.01 && !IsEqualTol(in.m_Quer[sl.T].A, in.m_Quer[sl.P].A))
      geprueft[sl.T] = BrandschutzQuer(k, sl.T, true) != 0;
  }

  if (in.m_iBerArt == 2) {
    // one piece of timber: the notched and overhang slots take the larger of their section
    // and the span's (compared by the gross area, so that a notch does not hide a deeper
    // section), and the results are verified again on the final sections
    auto angleichen = [&](int P, int s, double tKerbe) {
      QuerBrandDef& fP = in.m_Brand[P];
      QuerBrandDef& fS = in.m_Brand[s];
      if (IsEqualTol(fP.Quer.A2, fS.Quer.A2))
        return;
      const bool primaerGroesser = fP.Quer.A2 > fS.Quer.A2;
      C1Quer q = primaerGroesser ? fP.Quer : fS.Quer;
      q.tKerbe = primaerGroesser ? tKerbe : 0.0;
      m_pBemessung->InitQuer(q);
      const int ziel = primaerGroesser ? s : P;
      in.m_Quer[ziel] = q;
      in.m_Brand[ziel].Quer = q;
    };
    for (int k = 1; k <= m_nBauteile; ++k) {
      if (!IsBauteilVorhanden(k))
        continue;
      const BrandSlots sl = SlotsVon(k, in.m_dT);
      if (sl.P == 0)
        continue;
      if (sl.S && geprueft[sl.S])
        angleichen(sl.P, sl.S, in.m_dT);
      if (sl.T && geprueft[sl.T])
        angleichen(sl.P, sl.T, 0.0);
      for (int s : {sl.P, sl.S, sl.T})
        if (s > 0 && geprueft[s])
          BrandschutzQuer(k, s, false);
    }
  }
  return 1;
}

int C1Dach::BrandschutzQuer(int k, int iQuer, bool bSuche)
{
  if (iQuer == 0)
    return 0;
  C1DachInput& in = *m_pInput;
  C1DrovikX& d = *m_pDrovik;
  const bool bBemessen = in.m_iBerArt == 2;
  QuerBrandDef best = in.m_Brand[iQuer];
  BrandOrtDef bestOrt = m_BrandOrt[iQuer];
  double ausnMax = 0.0;

  if (bSuche) {
    bool bGefunden = false;
    SOrt ort;
    for (int r = d.GetOrt(k, "Begin", ort); r > 0; r = d.GetOrt(k, "Next", ort)) {
      const int bAufl = ort.bAuflMitte || ort.bAuflRand ? 1 : 0;
      C1Quer q1, q2;
      int n1 = 0, n2 = 0;
      d.GetQuerStabzugAt(k, ort.x, q1, q2, n1, n2);
      if (n1 == 0 || !GleicherQuerschnitt(q1, in.m_Quer[iQuer]) || d.m_Komb.mKombAnz < 1)
        continue;
      int iStab = 0;
      double xLoc = 0.0;
      if (!d.Stabzug2Stab(k, ort.x, iStab, xLoc))
        continue;
      for (int i = 1; i <= d.m_Komb.mKombAnz; ++i) {
        if (!d.m_Komb.IsBrandKomb(i))
          continue;
        for (const char* ext : {"max", "min"}) {
          double v[12];
          d.CalcXKomb(i, ext, "STAB", iStab, xLoc, 1, 1, v);
          QuerBrandDef r = in.m_Brand[iQuer];
          BrandOrtDef o;
          const double a = BrandschutzNachweis(k, iQuer, ort.x, bAufl, v[6], v[8], v[10], r, &o);
          // in design mode every location grows its own section: the largest section
          // governs, then the largest utilisation; the first of equal ones stays
          bool ersetzen = !bGefunden || a > ausnMax;
          if (bBemessen && bGefunden) {
            if (IsEqualTol(r.Quer.A2, best.Quer.A2))
              ersetzen = a > ausnMax;
            else
              ersetzen = r.Quer.A2 > best.Quer.A2;
          }
          if (ersetzen) {
            ausnMax = a;
            best = r;
            bestOrt = o;
            bGefunden = true;
          }
        }
      }
    }
    if (!bGefunden)
      return 1;  // no fire combination reaches the slot: its record stays empty
  } else {
    const QuerBrandDef& alt = in.m_Brand[iQuer];
    const BrandOrtDef& o = m_BrandOrt[iQuer];
    ausnMax = BrandschutzNachweis(k, iQuer, o.x, o.bAufl, alt.N, alt.Qz, alt.My, best, &bestOrt);
  }

  if (g_pDebug)
    std::fprintf(g_pDebug,
                 "\nBrandschutz: iBauteil=%d, x=%5.2lf, My=%8.2lf, Qz=%8.2lf, N=%8.2lf, Ausn=%5.2lf\n\n",
                 k, bestOrt.x, best.My, best.Qz, best.N, ausnMax);
  in.m_Brand[iQuer] = best;
  m_BrandOrt[iQuer] = bestOrt;
  return 1;
}

double C1Dach::BrandschutzNachweis(int k, int iQuer, double x, int bAufl, double N, double Qz,
                                   double My, QuerBrandDef& res, BrandOrtDef* pOrt)
{
  C1DachInput& in = *m_pInput;
  const QuerBrandDef& f = in.m_Brand[0];  // the fire input
  const int code = in.m_iBemetyp;
  C1Quer q = in.m_Brand[iQuer].Quer;

  SNachweisInput ni;
  ni.N = N;
  ni.Qz = Qz;
  ni.My = My;
  ni.iNachweisArt = 5;
  ni.Nutzungsklasse = in.nutzKlasse;
  ni.KLED = 5;  // accidental: kmod, γM and kdef are those of the fire situation
  ni.iAuflager = bAufl;
  ni.iLastangriff = 1;  // roof loads on the top edge
  double sky = Knicklaenge(k, x, 1, 1);
  double skz = Knicklaenge(k, x, 2, 1);
  if (k == 3)
    skz = in.k1skz;
  else if (k == 4)
    skz = in.k2skz;
  if (bAufl)
    sky = skz = 0.0;
  ni.sky = sky;
  ni.skz = skz;

  res.t = f.t;
  res.beta = f.beta;
  res.modus = f.modus;
  res.brandSeiten = f.brandSeiten;
  res.brandseitenDesc = f.brandseitenDesc;
  res.geschuetzt = f.geschuetzt;
  res.tch = f.tch;
  res.tf = f.tf;
  res.k2 = f.k2;
  res.k3 = f.k3;

  auto* ec5 = dynamic_cast<C1BemessungEC5*>(m_pBemessung);
  double ausn = 0.0;
  int status = 0;
  NachweisErgebnis e;
  if (ec5 && (code == 9 || code == 3)) {
    // the design object is left as it was found: section, fire record and switches
    const C1Quer quer0 = ec5->m_Quer;
    const BrandschutzDef brand0 = ec5->m_Brand;
    const int knicken0 = ec5->GetMitKnicken(), kippen0 = ec5->GetMitKippen();
    BrandschutzDef& b = ec5->GetBrandschutz();
    b.t = f.t;
    b.beta = f.beta;
    b.brandSeiten = f.brandSeiten;
    b.modus = f.modus;
    b.geschuetzt = f.geschuetzt;
    b.tch = f.tch;
    b.tf = f.tf;
    b.k2 = f.k2;
    b.k3 = f.k3;
    b.brandseitenDesc = f.brandseitenDesc;
    ec5->SetMitKnicken(1);
    ec5->SetMitKippen(1);

    ec5->SetQuer(q);
    ec5->GetQuer(q);
    status = ec5->CalcSpannungen(ni, e, true);
    ausn = e.Ausn;
    if (in.m_iBerArt == 2) {
      for (int n = 0; n < 1000 && (status > 0 || ausn > 1.0); ++n) {
        C1Quer g = q;
        Vergroessern(g);
        if (ec5->SetQuer(g) != 0) {
          ec5->SetQuer(q);  // refused: the last accepted section stays
          break;
        }
        ec5->GetQuer(q);
        status = ec5->CalcSpannungen(ni, e, true);
        ausn = e.Ausn;
      }
    }
    res.bRest = ec5->GetBNachweis(true);
    res.dRest = ec5->GetHNachweis(true);
    res.E0_05 = ec5->GetKmodFiZug(true) * ec5->m_Mate.E0_05;
    res.fmk = ec5->GetKmodFiBiegung(true) * ec5->m_Mate.fmk;

    ec5->m_Quer = quer0;
    ec5->m_Brand = brand0;
    ec5->SetMitKnicken(knicken0);
    ec5->SetMitKippen(kippen0);
  }
  res.bVersagt = status == 99 ? 1 : 0;
  res.Quer = q;
  res.N = N;
  res.Qz = Qz;
  res.My = My;
  res.Ausn = ausn;
  if (pOrt) {
    pOrt->x = x;
    pOrt->bAufl = bAufl;
    pOrt->iArt = e.iArt;
  }
  if (g_pDebug)
    std::fprintf(g_pDebug,
                 "Brandschutz: iStabzug=%1d, iQuer=%2d, x=%6.2lf, bAufl=%d, N=%7.2lf, Qz=%6.2lf, "
                 "My=%6.2lf, sky=%6.2lf, skz=%6.2lf,  ausn=%5.2lf\n",
                 k, iQuer, x, bAufl, N, Qz, My, sky, skz, ausn);
  return ausn;
}

// C1Dach: the calculation driver: model building, the soundness check, the calculation with its
// design locations and their dump.
#include "C1Dach.h"

#include "C1BemessungDIN1052.h"
#include "C1BemessungEC5.h"
#include "C1DrovikX.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "dbm.h"
#include "debug_streams.h"
#include "drovik_records.h"

#include <algorithm>
#include <cmath>

int C1Dach::BuildModel(bool& bBemessen)
{
  C1DachInput& in = *m_pInput;
  C1DrovikX& d = *m_pDrovik;
  // 1 design mode
  bBemessen = in.m_iBerArt == 2;
  // 2 kernel database
  if (d.Init(m_sDatenbank, 1) < 0)
    m_pOstrel->RaiseError("Datenbank wird nicht initialisiert");
  // 3 combination kinds of the deflection checks: 5 for check 0, 3 for checks 1 and 2; the
  // combinations of that rule are generated for them (rule 3 is not among the defaults, and a
  // check without its combinations would find no deflection)
  int n = 0;
  for (int c = 0; c < 3; ++c) {
    if (!in.berechneDubi[c] || n >= 5)
      continue;
    d.m_iDubi[n] = c == 0 ? 5 : 3;
    d.m_bDubiKriech[n] = in.kriechen[c];
    d.m_Komb.mRegelFlags[d.m_iDubi[n]] = 1;
    ++n;
  }
  d.m_nDubi = std::max(1, n);
  // 4, 5 safety concept, material, service class and the design object
  d.SetMate(1, m_pBemessung);
  d.m_iNutzungsklasse = in.nutzKlasse;
  d.m_iBemSchalter = in.negativF_relevant;  // 0: only downward deflections are checked
  // 6 switches of the timber designs
  if (in.m_iBemetyp == 3 || in.m_iBemetyp == 6 || in.m_iBemetyp == 9) {
    if (auto* h = dynamic_cast<C1BemessungHolz*>(m_pBemessung)) {
      h->SetMitKippen(0);
      h->SetMitKnicken(1);
    }
  }
  // 7 static system, cross-sections, actions, load cases
  BuildRoofSystem();
  SetQuerschnitte();
  WriteExportEinw();
  BuildLastfaelle(true);
  return 1;
}

int C1Dach::Calc(C1DachInput* pInput)
{
  m_pOstrel->SetProgressText("Berechnung");
  m_pInput = pInput;
  C1DachInput& in = *pInput;
  if (in.m_iBemetyp == 6) {
    const double f = in.nutzKlasse == 2 ? 0.8333 : in.nutzKlasse == 3 ? 0.75 : 1.0;
    in.m_Mate1988.Ep *= f;
    in.m_Mate1988.Es *= f;
    in.m_Mate1988.G *= f;
  }
  CreateBemessung();
  bool bBemessen = false;
  BuildModel(bBemessen);
  m_pOstrel->SetProgress(0);
  if (m_pDrovik->Plausi(g_pDebug) > 0)
    m_pOstrel->RaiseError("Fehler in Drovik-Datenbank");
  m_pDrovik->CalcSystem(in.m_iArtKomb, false, IsDebugUser() != 0);
  if (in.m_iBemetyp == 9 || in.m_iBemetyp == 3)
    m_pDrovik->m_Komb.SetKLED("kurz");
  SetzeBemessungsOrte();
  m_pOstrel->SetProgress(0);
  if (g_pDebug2) {
    std::fputs("\nSOrt nach Setzen der relevanten Stellen\n", g_pDebug2);
    DumpOrte(g_pDebug2);
  }
  DesignIteration(bBemessen);
  return 1;
}

namespace
{
// The kernel's own finding of an unsound system: a load case with status 2 or 8. The records
// are read in storage order: a run that stopped in the kernel's model check never sorted the
// load cases, and reading them through the sort index would only report invalid positions.
bool KernelFoundKinematic()
{
  const int n = dbm_capacity(DROVIK_CH_STLB);
  for (int i = 1; i <= n; ++i) {
    drovik_stlb s;
    if (dbm_get(DROVIK_CH_STLB, i, &s) && (s.status == 2 || s.status == 8))
      return true;
  }
  return false;
}
}  // namespace

int C1Dach::CalcPlausi(C1DachInput* pInput, CString* pRefusal)
{
  m_pInput = pInput;
  CreateBemessung();
  try {
    bool bBemessen = false;
    BuildModel(bBemessen);
    if (m_pDrovik->Plausi(g_pDebug) > 0)
      m_pOstrel->RaiseError("Fehler in Drovik-Datenbank");
    return m_pDrovik->CalcSystem(pInput->m_iArtKomb, true, false);
  } catch (const C1Exception& e) {
    // the linear run reports an unsound system by an exception; that finding is the answer
    // of this check; every other error is the calculation's refusal of the input, handed back
    // as the calculation would show it
    try {
      if (KernelFoundKinematic())
        return 0;
    } catch (...) {
    }
    if (pRefusal && e.m_iCode == 1)
      *pRefusal = e.m_sText;
    return 1;
  }
}

bool C1Dach::IsAuflagerOrt(int iStabzug, double x)
{
  SOrt ort;
  for (int r = m_pDrovik->GetOrt(iStabzug, "Begin", ort); r > 0;
       r = m_pDrovik->GetOrt(iStabzug, "Next", ort)) {
    if ((ort.bAuflMitte || ort.bAuflRand) && std::fabs(ort.x - x) <= 0.02)
      return true;
  }
  return false;
}

void C1Dach::SetzeBemessungsOrte()
{
  C1DrovikX& d = *m_pDrovik;
  for (int m = 1; m <= d.m_nMaxStab; ++m) {
    if (!d.Stab[m].use)
      continue;
    for (int f = 1; f <= d.m_nMaxStabzug && f < DROVIKX_MAXSTABZUG; ++f) {
      const SStabzug& z = d.Stabzug[f];
      if (!z.use || !z.bStab[m])
        continue;
      const double xa = z.xa[m], xe = z.xe[m];
      d.SetOrtAuflMitte(f, xa + 0.001, m);
      d.SetOrtAuflMitte(f, xe - 0.001, m);
      for (int i = 1; i <= d.m_nEinzelLast; ++i) {
        const SEinzelLast& p = d.m_EinzelLast[i];
        if (p.iStabzug != f)
          continue;
        if (!IsAuflagerOrt(f, p.x - 0.01))
          d.SetOrtEinzelLastL(f, p.x - 0.01, 0);
        if (!IsAuflagerOrt(f, p.x + 0.01))
          d.SetOrtEinzelLastR(f, p.x + 0.01, 0);
      }
      for (const auto& q : m_pInput->m_QuerZus) {
        if (q.art <= 0 || q.bauteil != f || !q.pQuer)
          continue;
        for (double p : {q.pQuer->xa, q.pQuer->xe}) {
          if (!IsAuflagerOrt(f, p - 0.01))
            d.SetOrtQuerSprungL(f, p - 0.01, 0);
          if (!IsAuflagerOrt(f, p + 0.01))
            d.SetOrtQuerSprungR(f, p + 0.01, 0);
        }
      }
      if (f <= 4) {
        const double L = d.Stab[m].L;
        const int n = static_cast<int>(std::min(6.0, 4.0 * L));
        for (int i = 1; i < n; ++i) {
          const double x = xa + i * L / 6.0;
          if (!IsAuflagerOrt(f, x))
            d.SetOrtX(f, x, 0);
        }
        SetzeFeldmomentOrt(f, m);
      }
    }
  }
}

void C1Dach::SetzeFeldmomentOrt(int iStabzug, int iStab)
{
  // The sixth points miss the field's moment maximum under a load that is not uniform (the
  // triangular loads of hip and valley rafters peak at 0.58 l or 0.42 l): the extreme of the
  // governing ultimate moment along the member is a design location of its own, which the
  // design table prints. A location within 5 mm of it takes the flag instead.
  C1DrovikX& d = *m_pDrovik;
  const SStabzug& z = d.Stabzug[iStabzug];
  double xBest = -1.0, wBest = 0.0;
  for (int typ : {1, 2}) {
    double x = -1.0, w = 0.0;
    int k = 0;
    CString s;
    d.SucheExtremStab(typ, 11, iStab, 1, 1, 1, x, w, k, s);
    if (x > 0.0 && x < d.Stab[iStab].L && std::fabs(w) > std::fabs(wBest) + 1e-9) {
      xBest = x;
      wBest = w;
    }
  }
  if (xBest < 0.0)
    return;
  const double x = z.xa[iStab] + xBest;
  int m = 0;
  double xl = 0.0;
  if (!d.Stabzug2Stab(iStabzug, x, m, xl) || m != iStab || IsAuflagerOrt(iStabzug, x))
    return;
  SOrt o;
  if (d.GetOrt(iStabzug, x, 0.005, o) > 0) {
    o.bMaxFeldM = 1;
    d.SetOrt(iStabzug, o);
  } else {
    d.SetOrtMaxFeldM(iStabzug, x, iStab);
  }
}

void C1Dach::DumpOrte(FILE* f)
{
  if (!f || !m_pDrovik)
    return;
  for (int k = 1; k <= m_nBauteile && k < DROVIKX_MAXSTABZUG; ++k) {
    SOrt o;
    for (int r = m_pDrovik->GetOrt(k, "Begin", o); r > 0; r = m_pDrovik->GetOrt(k, "Next", o)) {
      std::fputs("--------------------------------\n", f);
      std::fprintf(f, "x  = %10.5f \n", o.x);
      std::fprintf(f, "iFeld         %d \n", o.iStab);
      std::fprintf(f, "AuflMitte     %d \n", o.bAuflMitte);
      std::fprintf(f, "AuflRand      %d \n", o.bAuflRand);
      std::fprintf(f, "AuflSchubRand %d \n", 0);
      std::fprintf(f, "EinzelLastL   %d \n", o.bEinzelLastL);
      std::fprintf(f, "EinzelLastR   %d \n", o.bEinzelLastR);
      std::fprintf(f, "QuerSprungL   %d \n", o.bQuerSprungL);
      std::fprintf(f, "QuerSprungR   %d \n", o.bQuerSprungR);
      std::fprintf(f, "MaxFeldM      %d \n", o.bMaxFeldM);
      std::fprintf(f, "Name          %s \n", static_cast<const char*>(o.Name));
    }
  }
}

SStabzug C1Dach::GetStabzug(int iStabzug) const
{
  return m_pDrovik->Stabzug[iStabzug];
}

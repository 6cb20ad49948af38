// C1Dach: the cross-sections of the member chains: overhang, notched and span zones of the
// rafters, one section for every other component, then the reinforcements.
#include "C1Dach.h"

#include "C1Bemessung.h"
#include "C1BemessungHolz.h"
#include "C1BemessungStahl.h"
#include "C1DrovikX.h"
#include "C1Exception.h"
#include "debug_streams.h"

#include <algorithm>
#include <cmath>
#include <vector>

void C1Dach::SetQuerBauteil(int iStabzug, int iNr, C1Quer& q)
{
  const int code = m_pBemessung ? m_pBemessung->Bemetyp : q.Bemetyp;
  q.Bemetyp = code;
  const int r = m_pBemessung ? m_pBemessung->InitQuer(q) : 1;
  if (code == 22 && q.GetWerteSize() > 31) {
    q.A = q.W(1);
    q.A2 = q.W(1);
    q.Ix = q.W(19);
    q.Iy = q.W(30);
    q.Iz = q.W(31);
  }
  if (r != 0) {
    // a section the design object cannot complete still gives the kernel a stiffness
    q.A = 100.0;
    q.A2 = 100.0;
    q.Iy = q.Iz = q.Ix = 1000.0;
    q.Nachweis = 2;
  }
  q.Dump(g_pDebug2);
  if (code == 3 || code == 9 || code == 6)
    m_pDrovik->m_iQuerModus = 2;
  m_pDrovik->SetQuerStabzug(iStabzug, iNr, &q);
}

void C1Dach::SetQuerschnitte()
{
  C1DachInput& in = *m_pInput;
  const bool bemessen = in.m_iBerArt == 2;
  static const int span[8] = {0, 1, 3, 7, 8, 9, 10, 11};
  int j = 0;
  for (int k = 1; k <= m_nBauteile; ++k) {
    const BauteilDef& b = Bauteil(k);
    if (b.art == 0)
      continue;
    if (k > 2) {
      // the section reaches the chain's end: a hanger of an asymmetric roof is longer than
      // its input length
      C1Quer q = in.m_Quer[span[k]];
      q.xa = 0.0;
      q.xe = m_pDrovik->GetTL(k);
      SetQuerBauteil(k, 1, q);
      ++j;
      m_pDrovik->SetQuerschnitte2Drovik(k);
      continue;
    }
    const C1Quer& qs = in.m_Quer[k == 1 ? 1 : 3];
    C1Quer qn = in.m_Quer[k == 1 ? 2 : 4];
    if (qn.tKerbe < 0.01)
      qn = qs;
    const C1Quer& qo = bemessen ? qs : in.m_Quer[k == 1 ? 5 : 6];
    // An overhang of 0.01 or less gets no point in the chain (the static system drops it), so
    // the chain starts at the foot point while the support positions along the member still
    // count the overhang: shift them onto the chain, else its start is left without a section.
    const bool kragU = b.lku > 0.01, kragO = b.lko > 0.01;
    const double cosA = std::cos(b.alpha * M_PI / 180.0);
    const double x0 = !kragU && b.lku > 0.0 ? b.lku / cosA : 0.0;
    std::vector<double> p;
    const auto& A = b.Auflager;
    for (int i = 0; i < A.GetSize(); ++i)
      if (A[i].vertikal || A[i].horizontal)
        p.push_back(A[i].d1 - x0);
    const double L = b.ls - x0;
    if (k == 2 && IsPfettendach()) {
      const auto& A1 = Bauteil(1).Auflager;
      // the ridge purlin, unless the rafter has its own support there already
      const bool held = A1.GetSize() > 0 && (A1[A1.GetSize() - 1].vertikal || A1[A1.GetSize() - 1].horizontal);
      if (held && std::none_of(p.begin(), p.end(), [&](double x) { return std::fabs(x - L) < 0.001; }))
        p.push_back(L);
    }
    if ((kragU || kragO) && p.empty())
      throw CInvalidArgException();
    int D = 0;
    double eEnd = 0.0;
    auto add = [&](const C1Quer& src, double xa, double xe) {
      C1Quer q = src;
      q.xa = xa;
      q.xe = xe;
      SetQuerBauteil(k, ++D, q);
      eEnd = std::max(eEnd, xe);
    };
    if (kragU) {
      add(qo, 0.0, p[0] - 0.1);
      add(qn, p[0] - 0.1, p[0]);
    }
    for (size_t m = 0; m + 1 < p.size(); ++m) {
      add(qn, p[m], p[m] + 0.1);
      add(qs, p[m] + 0.1, p[m + 1] - 0.1);
      add(qn, p[m + 1] - 0.1, p[m + 1]);
    }
    if (p.size() == 1) {
      add(qn, p[0], p[0] + 0.1);
      add(qs, p[0] + 0.1, L);
    }
    if (kragO) {
      const double last = p.back();
      add(qn, last, last + 0.1);
      add(qo, last + 0.1, L);
    }
    if (eEnd + 0.001 < L)
      add(qs, eEnd, L);
    j += D;
    m_pDrovik->SetQuerschnitte2Drovik(k);
  }

  // reinforcements: additional sections of their own materials
  const int nZus = bemessen ? 0 : std::min(in.m_nQuerZus, 10);
  for (int l = 0; l < nZus; ++l) {
    C1DachInput::QuerZusDef& z = in.m_QuerZus[l];
    if (!z.pBem)
      continue;
    z.pBem->SetOstrel(m_pOstrel);
    if (z.art <= 0)
      continue;
    const int code = z.pBem->Bemetyp;
    if (code == 2 || code == 5 || code == 8) {
      if (auto* st = dynamic_cast<C1BemessungStahl*>(z.pBem))
        st->m_iSchalter[4] = 0;
    } else if (code == 3 || code == 6 || code == 9) {
      if (auto* h = dynamic_cast<C1BemessungHolz*>(z.pBem))
        h->SetMitZusatznachweis(false);
    }
    m_pDrovik->SetMate(z.art + 1, z.pBem);
  }
  for (int l = 0; l < nZus; ++l) {
    C1DachInput::QuerZusDef& z = in.m_QuerZus[l];
    const int nr = j + l + 1;
    m_QuerZusVonQuer[nr] = l;
    if (!z.pBem || !z.pQuer || z.art <= 0)
      continue;
    const int k = z.bauteil;
    double xa = z.pQuer->xa, xe = z.pQuer->xe;
    if (IsGratOderKehlsparren()) {
      const double s = std::sin(in.m_dBeta);
      xa /= s;
      xe /= s;
    }
    const double TL = m_pDrovik->GetTL(k);
    C1Quer q = *z.pQuer;
    q.xa = TransformX(k, 0, xa, 1);
    if (q.xa <= 0.0)
      q.xa = -0.01;
    q.xe = TransformX(k, 0, xe, 1);
    if (q.xe >= TL - 0.01)
      q.xe = TL + 0.01;
    q.iMate = z.art + 1;
    z.pBem->InitQuer(q);
    z.pBem->m_Quer = q;
    m_pDrovik->SetQuerStabzug(k, nr, &q);
    m_pDrovik->SetQuerschnitte2Drovik(k);
  }
}

namespace
{
double MaxI(C1DrovikX& d, int k, bool y)
{
  const double L = d.GetTL(k);
  double best = 0.0;
  for (int i = 0; i < 20; ++i) {
    C1Quer q[3];
    int n1 = 0, n2 = 0, n3 = 0;
    if (d.GetQuerStabzug(k, i * L / 20.0, q[0], q[1], q[2], n1, n2, n3) == 0)
      continue;
    for (int s = 0; s < 2; ++s) {
      if ((s == 0 ? n1 : n2) == 0)
        continue;
      best = std::max(best, y ? q[s].Iy : q[s].Iz);
    }
  }
  return best;
}
}  // namespace

double C1Dach::GetMaxIy(int k)
{
  return MaxI(*m_pDrovik, k, true);
}

double C1Dach::GetMaxIz(int k)
{
  return MaxI(*m_pDrovik, k, false);
}

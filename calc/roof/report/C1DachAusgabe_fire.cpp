// C1DachAusgabe: the fire design of the timber members and the fastener check of the
// cross-section reinforcements, as the roof model's follow-up steps stored them.
#include "C1DachAusgabe.h"

#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1DrovikX.h"
#include "C1Ostrel.h"
#include "numeric_helpers.h"

#include <algorithm>
#include <cstring>

int C1DachAusgabe::BauteilVonQuer(int s)
{
  // main, notch and cantilever section of the rafters, then the collar beams
  static const int kBauteil[9] = {0, 1, 1, 2, 2, 1, 2, 3, 4};
  return s >= 1 && s <= 8 ? kBauteil[s] : 0;
}

int C1DachAusgabe::WriteBrandschutz()
{
  if (!m_Input.m_Ausg.protBrandschutz)
    return 0;
  const int code = m_Input.m_iBemetyp;
  if (code != 9 && code != 3)
    return 1;
  const QuerBrandDef& f = m_Input.m_Brand[0];  // the fire input
  const auto& B = m_Input.m_Bauteile;
  m_Rtf.Liesformat(1701, 38);
  Zeile(1, {}, 150);
  Zeile(2, {f.t}, 150);
  Zeile(3, {f.beta}, 150);
  Zeile(4, {f.brandseitenDesc}, 150);
  if (f.geschuetzt) {
    Zeile(5, {}, 150);
    Zeile(6, {f.tch}, 150);
    Zeile(7, {f.tf}, 150);
    Zeile(9, {f.k2}, 150);
    Zeile(10, {f.k3}, 150);
    m_Rtf.EndTabelle();
  }
  Zeile(17, {}, 150);
  Zeile(f.modus == 0 ? 18 : 19, {}, 150);
  Zeile(29, {}, 150);
  Zeile(30, {}, 150);
  bool groesser = false, versagt = false;
  const int nQuer = std::min(m_Input.m_nQuer, 19);
  for (int s = 1; s <= nQuer; ++s) {
    const int c = BauteilVonQuer(s);
    if (c == 0 || c >= B.GetSize() || B[c].art == 0)
      continue;
    // a cantilever section like the main one, or no cantilever, has no row of its own
    if (s == 5 || s == 6) {
      const int haupt = s == 5 ? 1 : 3;
      if (IsEqualTol(m_Input.m_Quer[s].A, m_Input.m_Quer[haupt].A) || B[c].lku < 0.01)
        continue;
    }
    const QuerBrandDef& r = m_Input.m_Brand[s];
    if (r.Quer.A <= 0.01)
      continue;
    Zeile(31, {BauteilText(c), r.Quer.Name, r.N, r.Qz, r.My, r.bRest, r.dRest,
               static_cast<int>(r.E0_05), r.fmk, r.Ausn},
          150);
    groesser |= r.Quer.A > m_Input.m_Quer[s].A;
    versagt |= r.Ausn > 1.0 || r.bVersagt != 0;
  }
  m_Rtf.EndTabelle();
  if (groesser)
    Zeile(32, {}, 150);
  if (versagt)
    Zeile(34, {}, 150);
  return 1;
}

int C1DachAusgabe::WriteVerbindungsmittel()
{
  if (m_Input.m_nQuerZus <= 0)
    return 0;
  C1DrovikX& d = *m_Dach.m_pDrovik;
  const auto& B = m_Input.m_Bauteile;
  int n = 0;
  for (int m = 1; m <= 10; ++m) {
    const C1DachInput::QuerZusDef& z = m_Input.m_QuerZus[m - 1];
    if (z.art <= 0 || z.R < 0.01)
      continue;
    if (++n == 1) {
      m_Rtf.Liesformat(1001, 39);
      Zeile(1, {}, 150);
    }
    Zeile(2, {m}, 150);
    Zeile(std::strncmp(z.verbMittel, "C", 1) == 0 ? 4 : 3, {z.verbMittel, z.R}, 150);
    Zeile(10, {}, 150);
    Zeile(11, {}, 150);
    const int c = z.bauteil;
    const CString name = c >= 0 && c < B.GetSize() ? B[c].desc : CString();
    // the results are kept per member number for as many members as the store has room
    const bool bErg = m - 1 < static_cast<int>(m_Dach.m_VerbMittel.size());
    constexpr int kStaebe = C1Dach::VerbMittelErgebnisDef::kStaebe;
    for (int j = 1; bErg && j <= d.m_nMaxStab && j < kStaebe; ++j) {
      const C1Dach::VerbMittelErgebnisDef& e = m_Dach.m_VerbMittel[m - 1];
      if (c < 0 || c >= DROVIKX_MAXSTABZUG || !d.IsFeldInStabzug(c, j) || e.Wert(9, j) <= 0.001)
        continue;
      CString label;
      label.Format("%10s, %s %d", static_cast<const char*>(name),
                   static_cast<const char*>(Tr("Feld")), j);
      Zeile(12, {label, d.Stab[j].L, e.Wert(0, j), e.Wert(1, j), e.Wert(2, j), e.Wert(10, j),
                 e.Wert(6, j), e.Wert(7, j), e.Wert(8, j), e.Wert(9, j)},
            150);
    }
    m_Rtf.EndTabelle();
  }
  return 1;
}

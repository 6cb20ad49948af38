// C1Dach: the actions of the roof, their groups, the combination factors and the action export
// of the position document.
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Ostrel.h"
#include "wind_actions.h"

#include <trelm.h>

namespace
{
// The category of the roof's imposed loads: "Kategorie H - Dächer" of the list (EN 1990 with the
// German annex, table NA.A.1.1, and DIN 1055-100 table A.2: ψ0 = ψ1 = ψ2 = 0), added where the
// document's list lacks it, at the first free place after the categories the roof's other
// actions use (up to 12).
int KategorieDaecher(KombBeiwerteDef& k)
{
  int frei = 0;
  for (int c = 1; c < 50; ++c) {
    const CString name = k.GetName(c);
    if (name.Left(11) == "Kategorie H")
      return c;
    if (frei == 0 && c > 12 && name.IsEmpty())
      frei = c;
  }
  if (frei == 0)
    frei = 49;
  k.SetKategorie(frei, "Kategorie H - Dächer", 0.0, 0.0, 0.0);
  return frei;
}
}  // namespace

void C1Dach::WriteExportEinw()
{
  C1DachInput& in = *m_pInput;
  C1DrovikX& d = *m_pDrovik;
  const bool tief = in.m_Texte.schneeGelaendeH <= 1000.0;
  // the Eurocode's own list holds snow above 1000 m at 11 and up to 1000 m at 12
  const int sH = in.lknorm == 3 ? (tief ? 12 : 11) : (tief ? 8 : 9);
  const int mH = KategorieDaecher(in.m_KombBeiwerte);
  const int kH = tief ? 4 : 3;
  const int w = in.lknorm == 3 ? 9 : 7;
  struct Row { int nr; char art; int grp; int kled; int typ; const char* name; };
  const Row rows[] = {
      {1, 'g', 0, 0, 0, "ständige Lasten"},
      {2, 'q', 1, 3, 0, "Nutzlasten"},
      {3, 's', sH, kH, 1, "Schnee Verteilung a"},
      {4, 's', sH, kH, 1, "Schnee Verteilung b"},
      {5, 's', sH, kH, 1, "Schnee Verteilung c"},
      {6, 's', w, 4, 2, "Wind von links, Randzone, max. cp"},
      {7, 's', w, 4, 2, "Wind von links, Mittelzone, max. cp"},
      {8, 's', w, 4, 2, "Wind von links, Randzone, min. cp"},
      {9, 's', w, 4, 2, "Wind von links, Mittelzone, min cp"},
      {10, 's', w, 4, 2, "Wind von rechts, Randzone, max. cp"},
      {11, 's', w, 4, 2, "Wind von rechts, Mittelzone, max. cp"},
      {12, 's', w, 4, 2, "Wind von rechts, Randzone, min. cp"},
      {13, 's', w, 4, 2, "Wind von rechts, Mittelzone, min. cp"},
      {14, 's', w, 4, 2, "Wind auf Giebel, Randzone, max. cp"},
      {15, 's', w, 4, 2, "Wind auf Giebel, Mittelzone, max. cp"},
      {16, 's', w, 4, 2, "Wind auf Giebel, Randzone, min. cp"},
      {17, 's', w, 4, 2, "Wind auf Giebel, Mittelzone, min. cp"},
      {18, 'a', sH, kH, 1, "Schnee Verteilung a (2.3-fach)"},
      {19, 'a', sH, kH, 1, "Schnee Verteilung b (2.3-fach)"},
      {20, 'a', sH, kH, 1, "Schnee Verteilung c (2.3-fach)"},
      {21, 's', mH, 4, 3, "Mannlast auf Kragarm des linken Sparrens"},
      {22, 's', mH, 4, 3, "Mannlast auf Feld des linken Sparrens"},
      {23, 's', mH, 4, 3, "Mannlast auf Kragarm des rechten Sparrens"},
      {24, 's', mH, 4, 3, "Mannlast auf Feld des rechten Sparrens"},
      {25, 's', mH, 4, 3, "Mannlast auf  Kehlbalken 1"},
      {26, 's', mH, 4, 3, "Mannlast auf  Kehlbalken 2"},
      {28, 'a', sH, kH, 0, "Brandschutz"},
      {29, 's', w, 4, 2, "Wind von links, Randzone, max. cp"},
      {30, 's', w, 4, 2, "Wind von links, Mittelzone, max. cp"},
      {31, 's', w, 4, 2, "Wind von links, Randzone, min. cp"},
      {32, 's', w, 4, 2, "Wind von links, Mittelzone, min cp"},
      {33, 's', w, 4, 2, "Wind von rechts, Randzone, max. cp"},
      {34, 's', w, 4, 2, "Wind von rechts, Mittelzone, max. cp"},
      {35, 's', w, 4, 2, "Wind von rechts, Randzone, min. cp"},
      {36, 's', w, 4, 2, "Wind von rechts, Mittelzone, min. cp"},
  };
  const bool ij = HatWindIJFaelle();
  for (const Row& r : rows) {
    if (r.nr >= 18 && r.nr <= 20 && !in.m_Texte.schneeZusatzBetrachtung)
      continue;
    if (r.nr == 28 && !in.m_Ausg.protBrandschutz)
      continue;
    if (IsWindEinwGemischt(r.nr) && !ij)
      continue;
    // with the mixed cases the name says which coefficients I and J take
    const WindEinwDef* wind = FindWindEinw(r.nr);
    CString text(r.name);
    if (ij && wind && wind->iRichtg != 3)
      text += wind->iSogDruckIJ == 1 ? ", I/J max" : ", I/J min";
    const CString name = m_pOstrel ? m_pOstrel->SARNIK_TranslateX(text) : text;
    d.SetEinwirkung(r.nr, r.art, r.grp, r.kled, name, r.typ, r.nr == 28, false);
    if (r.nr == 28)
      d.SetLastEinzel(28, 1, 0.0, 0.0, 0.0, 0.01, "FGS");
  }
  d.m_Komb.m_Beiwerte = in.m_KombBeiwerte;
  // the imposed load of a roof does not act together with snow or wind (EN 1991-1-1 3.3.2(1)):
  // the man loads' group 3 excludes the snow group 1 and the wind group 2
  d.m_Komb.SetGruppenAusschluss(3, 1);
  d.m_Komb.SetGruppenAusschluss(3, 2);

  m_EinwGruppe.SetSize(50);
  for (int i = 0; i < 50; ++i) {
    int g = -1;
    if (i == 1)
      g = 0;
    else if (i == 2)
      g = 1;
    else if (i >= 3 && i <= 5)
      g = 2;
    else if (const WindEinwDef* wind = FindWindEinw(i))
      g = 2 + wind->iRichtg;
    else if (i >= 18 && i <= 20)
      g = 6;
    else if (i >= 21 && i <= 26)
      g = 7;
    m_EinwGruppe[i] = g;
  }

  if (!m_pOstrel || !m_pOstrel->m_hDoc)
    return;
  const int root = TRELM_GetRootElement(m_pOstrel->m_hDoc);
  if (!root)
    return;
  for (int old = TRELM_FindFirstChild(root, "export_einw"); old > 0;
       old = TRELM_FindFirstChild(root, "export_einw"))
    TRELM_DeleteElement(old);
  const int ex = TRELM_AddChildElement(root, "export_einw");
  const int lu = TRELM_AddChildElement(ex, "lastUeberlagerung");
  TRELM_SetInt(lu, "modus", 0);
  TRELM_SetInt(lu, "version", 2);
  TRELM_SetInt(lu, "lknorm", in.lknorm);
  d.m_Komb.WriteEinwirkung(TRELM_AddChildElement(lu, "einwirkungen"));
}

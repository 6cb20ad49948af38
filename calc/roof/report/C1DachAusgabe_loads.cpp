// C1DachAusgabe: the load sections of the roof report: "Belastung" with snow, wind, additional
// and man loads, the load widths, the protocol of generated loads and the combination rules.
#include "C1DachAusgabe.h"

#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1DrovikX.h"
#include "C1LastTool.h"
#include "C1Ostrel.h"
#include "numeric_helpers.h"
#include "rtf_helpers.h"

#include <algorithm>

// Writes the load chapters of the report, from the entered loads to the generated loads and the
// combination rules. Each section returns 0 before touching the report writer when its switch is
// off. Otherwise it loads a template block and addresses lines by slot number, and a number refers
// to the block loaded last, so moving a line past another Liesformat changes its text. The load
// and width sections rely mainly on the input, while the protocol and the combination rules read
// the model's generated loads and combinations, which must exist by then.
int C1DachAusgabe::WriteBelastung()
{
  if (!m_Input.m_Ausg.protLast)
    return 0;
  const auto& B = m_Input.m_Bauteile;
  // Indices 1 and 2 are read without a size check, so the component array must reach index 2 even
  // for a single rafter; only 3 and 4 are guarded.
  const C1DachInput::BauteilDef& b1 = B[1];
  const C1DachInput::BauteilDef& b2 = B[2];
  const C1DachInput::InputTexteDef& T = m_Input.m_Texte;
  const bool bKB1 = B.GetSize() > 3 && B[3].art == 3;
  const bool bKB2 = B.GetSize() > 4 && B[4].art == 4;

  // dead and imposed loads
  m_Rtf.Liesformat(2051, 20);
  Zeile(1);
  if (m_Dach.IsEinzelsparren() || m_Dach.IsGratOderKehlsparren()) {
    Zeile(12);
    Zeile(13, {T.g_l});
    if (b1.lku > 0.01)
      Zeile(14, {T.ga_krag_lu});
    if (b1.lko > 0.01)
      Zeile(15, {T.ga_krag_lo});
    // The larger side decides: 0.05 on the left with 0.30 on the right still prints the row, with
    // both values.
    for (int n = 1; n <= 20; ++n)
      if (std::max(T.ga_l[n], T.ga_r[n]) > 0.1)
        Zeile(16, {n, T.ga_l[n], T.ga_r[n]});
  } else {
    Zeile(2);
    Zeile(3, {T.g_l, T.g_r});
    if (b1.lku > 0.01 || b2.lku > 0.01)
      Zeile(4, {T.ga_krag_lu, T.ga_krag_ru});
    for (int n = 1; n <= 20; ++n)
      if (std::max(T.ga_l[n], T.ga_r[n]) > 0.1)
        Zeile(5, {n, T.ga_l[n], T.ga_r[n]});
    if (bKB1)
      Zeile(6, {B[3].desc, T.g_K1});
    if (bKB2)
      Zeile(6, {B[4].desc, T.g_K2});
    if (bKB1)
      Zeile(7, {B[3].desc, T.q_K1});
    if (bKB2)
      Zeile(7, {B[4].desc, T.q_K2});
  }
  m_Rtf.EndTabelle();

  // snow
  m_Rtf.Liesformat(2071, 30);
  // The cut is raised to 250 characters because the default of 200 would shorten a longer text.
  Zeile(T.NormEC == 0 ? 21 : 22, {}, 250);
  Zeile(1);
  Zeile(2, {T.schneeZoneDesc});
  Zeile(3, {T.schneeGelaendeH});
  Zeile(4, {T.sk});
  // the value calculated with is the user's own: the standard's beside it
  if (T.skEigen && T.skNorm > 0.0)
    Zeile(11, {T.skNorm});
  if (T.NormEC == 1) {
    Zeile(23, {T.schneeCe});
    Zeile(24, {T.schneeCt});
  }
  // the construction-stage factor stays 1.0: the input has no key of it
  if (!IsEqualTol(T.dFrei2, 1.0))
    Zeile(9, {T.dFrei2});
  if (!IsEqualTol(T.schneeAbminTraufe, 1.0))
    Zeile(10, {T.schneeAbminTraufe});
  // Index 0 is padding, so that the index equals the component number 1 or 2.
  const double gitter[3] = {0.0, T.schneeGitterL, T.schneeGitterR};
  const double sack[3] = {0.0, T.schneeAnsammHL, T.schneeAnsammHR};
  for (int i = 1; i <= 2; ++i) {
    // For a hip or valley rafter both passes run whatever the component kind, because they then
    // stand for the two adjoining roof planes, with pitch and name replaced below.
    if (B[i].art <= 0 && !m_Dach.IsGratOderKehlsparren())
      continue;
    CString name = B[i].desc;
    double alpha = B[i].alpha;
    if (m_Dach.IsGratOderKehlsparren()) {
      alpha = m_Dach.GetNeigung(1, i);
      name = i == 1 ? Tr("Hauptdach") : m_Dach.IsGratsparren() ? Tr("Walm") : Tr("Nebendach");
    }
    const bool bGitter = gitter[i] > 0.01;
    Zeile(5, {name, C1LastTool::CalcSchneeMu1(alpha, bGitter),
              C1LastTool::CalcSchneeMu2(alpha, bGitter)});
  }
  m_Rtf.EndTabelle();
  // EndTabelle does not load another block, so slots 6, 7, 25 and 8 below still come from the snow
  // block.
  for (int i = 1; i <= 2; ++i)
    if (B[i].art > 0 && gitter[i] > 0.01)
      Zeile(6, {B[i].desc, gitter[i]});
  for (int i = 1; i <= 2; ++i)
    if (B[i].art > 0 && sack[i] > 0.05) {
      const C1DachInput::VerwehungDef& s = m_Input.m_Verwehung[i];
      Zeile(7, {B[i].desc, sack[i]});
      Zeile(25, {s.gamma, s.mu, s.ls});
    }
  if (T.schneeZusatzBetrachtung)
    Zeile(8, {T.schneeCest});

  // wind
  m_Rtf.Liesformat(2181, 20);
  Zeile(1);
  Zeile(2, {T.windZoneDesc, T.windGelKatDesc});
  Zeile(3, {T.windBauH, T.windHausL});
  if (T.NormEC == 1)
    Zeile(12, {T.windCo});
  Zeile(4, {T.q});
  if (T.qEigen && T.qNorm > 0.0)
    Zeile(16, {T.qNorm});
  // the temporary-state factor stays 1.0: the input has no key of it
  if (!IsEqualTol(T.dFrei3, 1.0))
    Zeile(11, {T.dFrei3});
  for (int i = 1; i <= 2; ++i)
    if (B[i].art >= 1)
      Zeile(5, {B[i].desc, i == 1 ? T.unterWindLU : T.unterWindRU});
  // The order must match slots 6 to 10: the third switch, windGNicht, has index 2 and prints slot
  // 8.
  const bool nicht[5] = {T.windLNicht, T.windRNicht, T.windGNicht, T.windRandNicht,
                         T.windMitteNicht};
  for (int s = 0; s < 5; ++s)
    if (nicht[s])
      Zeile(6 + s);
  if (m_Dach.m_dE4 > 0.01)
    Zeile(13, {m_Dach.m_dE4});
  if (T.windHausB > 0.01)
    Zeile(14, {T.windHausB});
  if (T.windxaSparren > 0.01)
    Zeile(15, {T.windxaSparren});

  // additional loads
  const auto& Z = m_Input.m_ZusLasten;
  if (Z.GetSize() > 0) {
    m_Rtf.Liesformat(101, 20);
    Zeile(1);
    Zeile(3);
    for (int j = 0; j < Z.GetSize(); ++j) {
      const C1DachInput::ZusLastDef& z = Z[j];
      // The centred dash stays in cells that do not apply. A point load (art 2) fills only
      // position and qa, leaving xl and qe as dashes; a higher art leaves qa as a dash too.
      CString xa = "\\qc -", xl = "\\qc -", qa = "\\qc -", qe = "\\qc -";
      xa.Format("%5.2lf m", z.xa);
      if (z.art <= 1) {
        xl.Format("%5.2lf m", z.xl);
        const char* unit = z.lastbreite == 0 ? "%5.2lf kN/m²" : "%5.2lf kN/m ";
        qa.Format(unit, z.qa);
        qe.Format(unit, z.qe);
      } else if (z.art == 2) {
        // With lastbreite 0 the value is per metre of width, hence kN/m for a point load and kN/m²
        // for a distributed one.
        qa.Format(z.lastbreite == 0 ? "%5.2lf kN/m" : "%5.2lf kN  ", z.qa);
      }
      Zeile(4, {B[z.bauteil].desc, z.artDesc, z.richtgDesc, z.einwArtDesc, xa, xl, qa, qe});
    }
    m_Rtf.EndTabelle();
  }

  // man loads
  m_Rtf.Liesformat(101, 20);
  if (!m_Input.MannlastKragarm && !m_Input.MannlastFeld && !m_Input.MannlastKehlbalken)
    return 1;
  // Block 101 was loaded again above because without additional loads the wind block would still
  // be current, and slots 11 to 14 would pick its lines.
  Zeile(11);
  if (m_Input.MannlastKragarm)
    Zeile(12);
  if (m_Input.MannlastFeld)
    Zeile(13);
  if (m_Input.MannlastKehlbalken)
    Zeile(14);
  return 1;
}

// Needs the load switch and at least one entry, so no empty table appears. Positions are printed
// as entered, without TransformX, and each entry's component number must be a valid index.
int C1DachAusgabe::WriteLasteinflussbreiten()
{
  const auto& L = m_Input.m_LastBreiten;
  if (!m_Input.m_Ausg.protLast || L.GetSize() == 0)
    return 0;
  m_Rtf.Liesformat(121, 10);
  Zeile(1);
  Zeile(2, {m_Input.m_dE});
  Zeile(3);
  for (int j = 0; j < L.GetSize(); ++j) {
    const C1DachInput::LastBreiteDef& b = L[j];
    CString xa, xl;
    xa.Format("%6.2lf m", b.xa);
    xl.Format("%6.2lf m", b.xl);
    Zeile(4, {m_Input.m_Bauteile[b.bauteil].desc, xa, xl, b.iBreiteDesc});
  }
  m_Rtf.EndTabelle();
  return 1;
}

int C1DachAusgabe::WriteLastProtokoll()
{
  if (!m_Input.m_Ausg.protLastGen)
    return 0;
  const C1Komb& komb = m_Dach.m_pDrovik->m_Komb;
  const auto& lasten = m_Dach.m_Lasten;
  // An unknown code comes back unchanged and is printed as it is; only a real direction text goes
  // to the translator.
  auto richtung = [this](const CString& code, bool bEinzellast) {
    const CString text = RichtungsText(code, bEinzellast);
    return text == code ? text : Tr(text);
  };

  m_Rtf.Liesformat(301, 10);
  for (int k = 1; k <= 4; ++k)
    Zeile(k);
  bool bEinzel = false;
  // The nested loops group the rows by action, then component, then list order, without sorting
  // the model's loads. The list is scanned once per pair: 3 actions and 2 components mean 6
  // passes.
  for (int a = 1; a <= komb.mEinwAnz; ++a)
    for (int k = 1; k <= m_Dach.m_nBauteile; ++k)
      for (int j = 0; j < lasten.GetSize(); ++j) {
        const C1Dach::LastDef& l = lasten[j];
        if (l.iBauteil != k || l.iEinw != a)
          continue;
        // Point loads are only noted here; without one the second table and its heading are left
        // out.
        if (l.iArt == 2)
          bEinzel = true;
        if (l.iArt != 1)
          continue;
        const double xa = m_Dach.TransformX(k, 0, l.xa, 2);
        // The length is the difference of the transformed ends, so it fits the printed start: ends
        // at 1.00 and 3.50 give 2.50.
        const double xl = m_Dach.TransformX(k, 0, l.xa + l.l, 2) - xa;
        CString bauteil = m_Input.m_Bauteile[k].desc;
        bauteil.Replace("Holzbalkendecke", "Decke");
        Zeile(5, {KurzName(l.sEinw), bauteil, richtung(l.sCode, false), xa, xl, l.qa, l.qe});
      }
  m_Rtf.EndTabelle();
  if (!bEinzel)
    return 1;

  m_Rtf.Liesformat(311, 10);
  for (int k = 2; k <= 4; ++k)
    Zeile(k);
  for (int a = 1; a <= komb.mEinwAnz; ++a) {
    SEinwirkung e;
    if (!komb.GetEinwirkung(a, e) || e.use != 1)
      continue;
    for (int k = 1; k <= m_Dach.m_nBauteile; ++k)
      for (int j = 0; j < lasten.GetSize(); ++j) {
        const C1Dach::LastDef& l = lasten[j];
        if (l.iBauteil != k || l.iEinw != a || l.iArt != 2)
          continue;
        // point loads: first value along x, third along z; the position as stored
        Zeile(5, {l.sEinw, m_Input.m_Bauteile[k].desc, richtung(l.sCode, true), l.xa, l.P1,
                  l.P3});
      }
  }
  m_Rtf.EndTabelle();
  return 1;
}

int C1DachAusgabe::WriteKombinationsregeln()
{
  if (!m_Input.m_Ausg.protKomb || m_Input.m_iBemetyp == 6)
    return 0;
  const C1Komb& komb = m_Dach.m_pDrovik->m_Komb;
  m_Rtf.Liesformat(351, 27);
  Zeile(1);
  Zeile(3);
  // Combinations count from 1, so the last index allowed is C1KOMB_KOMB - 1.
  const int n = std::min(komb.mKombAnz, C1KOMB_KOMB - 1);
  for (int i = 1; i <= n; ++i) {
    const SKombination* p = komb.GetKombination(i);
    if (!p)
      continue;
    const SKombination k = *p;
    // Skipped combinations keep their numbers: if number 2 has Art 4, the table goes from 1 to 3.
    if (k.Art == 0 || k.Art == 4)
      continue;
    const CString relevant = Utf8Left(m_Rtf.GetSlot(k.Art == 1 ? 11 : k.Art == 2 ? 12 : 13), 30);
    int vorher = -1;
    bool bErste = true;
    for (int j = 1; j <= k.Anz && j < C1KOMB_LF; ++j) {
      const int a = komb.GetLfEinw(k.Lf[j]);
      // Neighbouring load cases of one action share a row, which shows the factors of the first.
      // Actions 1, 1, 3, 3, 2 give three rows; only neighbours are compared, so 1, 3, 1 also gives
      // three.
      if (a == vorher)
        continue;
      vorher = a;
      SEinwirkung e;
      komb.GetEinwirkung(a, e);
      // Find returns 0 only when the name begins with "Wind"; this matters for class 4 under
      // country code 1 alone.
      const bool bWind = komb.m_Beiwerte.GetName(e.Art).Find("Wind") == 0;
      const char* kled = "";
      switch (e.KLED) {
        case 1: kled = "ständig"; break;
        case 2: kled = "lang"; break;
        case 3: kled = "mittel"; break;
        case 4: kled = bWind && m_Input.m_iLaendercode == 1 ? "kurz/sehr kurz" : "kurz"; break;
        case 5:
        case 6: kled = "sehr kurz"; break;
        default: break;
      }
      CString nr;
      // Only the first row of a combination carries its number; the blank cells below mark the
      // rows that belong to it.
      if (bErste)
        nr.Format("%d", i);
      bErste = false;
      // An unlisted duration class leaves kled empty, and the cell stays blank without asking the
      // translator.
      Zeile(5, {Utf8Left(nr, 4), KurzName(e.desc), *kled ? Tr(kled) : CString(), k.ga_o[j],
                k.ga_u[j], k.ksi[j], relevant});
    }
  }
  m_Rtf.EndTabelle();
  return 1;
}

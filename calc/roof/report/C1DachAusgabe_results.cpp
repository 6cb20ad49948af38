// C1DachAusgabe: the result sections of the roof report: internal forces and deflections per
// action and as design extremes, the characteristic support reactions, the uplift check of the
// supports (which also stores the uplift forces for the connection design) and the design values
// at the locations the user chose.
#include "C1DachAusgabe.h"

#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1DrovikX.h"
#include "C1Ostrel.h"
#include "wind_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// the location flags that make a design location worth a table row; edge supports alone do not
bool IsDruckOrt(const SOrt& o)
{
  return o.bAuflMitte || o.bEinzelLastL || o.bEinzelLastR || o.bQuerSprungL || o.bQuerSprungR ||
         o.bMaxFeldM;
}

CString WertText(double v, double tol, const char* fmt)
{
  if (std::fabs(v) <= tol)
    return CString();
  CString s;
  s.Format(fmt, v);
  return s;
}
}  // namespace

// Walks the member's locations through the "Begin"/"Next" cursor and keeps those that map to a bar
// and carry a printable flag. Both tables of internal forces take their rows from here, so they
// list the same positions.
std::vector<C1DachAusgabe::SDruckOrt> C1DachAusgabe::DruckOrte(int i)
{
  std::vector<SDruckOrt> out;
  C1DrovikX& d = *m_Dach.m_pDrovik;
  // Far below a real position, so that a location at x = 0 still passes the distance test.
  double xLast = -999.9;
  SOrt o;
  for (int r = d.GetOrt(i, "Begin", o); r; r = d.GetOrt(i, "Next", o)) {
    SDruckOrt p;
    if (!d.Stabzug2Stab(i, o.x, p.iStab, p.xLoc))
      continue;
    // The distance counts from the last location kept, not the last one visited: after 2.5 the
    // location 2.5005 is dropped, while a skipped edge support does not suppress its neighbour.
    // The test relies on ascending x; a step backwards gives a negative difference and is dropped
    // too.
    if (o.x - xLast <= 0.001 || !IsDruckOrt(o))
      continue;
    xLast = o.x;
    p.ort = o;
    p.xA = m_Dach.TransformX(i, 0, o.x, 2);
    out.push_back(p);
  }
  return out;
}

// The replacement works on a copy, so the description in the input keeps its long form.
CString C1DachAusgabe::BauteilText(int i) const
{
  CString s = m_Input.m_Bauteile[i].desc;
  s.Replace("Holzbalkendecke", "Decke");
  return s;
}

std::vector<int> C1DachAusgabe::BerichtsBauteile() const
{
  std::vector<int> out;
  // Entry 0 is not reported, so the highest usable index is the array size minus 1. The smaller
  // limit keeps the loop inside the input array when the model counts more members.
  const int n = std::min<int>(m_Dach.m_nBauteile, static_cast<int>(m_Input.m_Bauteile.GetSize()) - 1);
  for (int i = 1; i <= n; ++i)
    if (m_Input.m_Bauteile[i].art != 0)
      out.push_back(i);
  return out;
}

int C1DachAusgabe::WriteSchnittgroessenEinw()
{
  if (!m_Input.m_Ausg.protSchnittgrEinw)
    return 0;
  C1DrovikX& d = *m_Dach.m_pDrovik;
  m_Rtf.Liesformat(421, 20);
  Zeile(1, {}, 160);
  for (int e = 1; e <= d.m_Komb.mEinwAnz; ++e) {
    SEinwirkung ew;
    // An action not in use gets neither heading nor table.
    if (!d.m_Komb.GetEinwirkung(e, ew) || !ew.use)
      continue;
    Zeile(3, {e, ew.desc});
    Zeile(4);
    for (int i : BerichtsBauteile()) {
      // Reset for each action and member, so every table names the member in its first row and
      // leaves the name empty below.
      bool first = true;
      for (const SDruckOrt& p : DruckOrte(i)) {
        // Zeroed for each location, so nothing carries over from the row before.
        double mx[12] = {}, mn[12] = {};
        d.CalcXEinw(e, "max", "stab", p.iStab, p.xLoc, 1, 1, mx);
        d.CalcXEinw(e, "min", "stab", p.iStab, p.xLoc, 1, 1, mn);
        // Each pair is minimum before maximum; the factor 1000 turns the deflection from m into
        // mm.
        Zeile(7, {first ? BauteilText(i) : CString(), p.xA, mn[6], mx[6], mn[8], mx[8], mn[10],
                  mx[10], mn[2] * 1000.0, mx[2] * 1000.0});
        first = false;
      }
    }
    m_Rtf.EndTabelle();
    m_Rtf.WriteLeer(1);
  }
  return 1;
}

int C1DachAusgabe::WriteSchnittgroessenExtrem()
{
  if (!m_Input.m_Ausg.protSchnittgrExtr)
    return 0;
  m_Rtf.Liesformat(401, 20);
  Zeile(1);
  // Clamped because it indexes kriechen: -1 reads entry 0 and 7 reads entry 4.
  const int c = std::clamp(m_Input.lastkombDubi, 0, 4);
  if (m_Input.kriechen[c])
    Zeile(2);
  Zeile(4);
  for (int i : BerichtsBauteile()) {
    bool first = true;
    for (const SDruckOrt& p : DruckOrte(i)) {
      // These extremes were stored at the location by the design run; unlike the table per action,
      // nothing is calculated here.
      const SOrtErgebnis& r = p.ort.Ergebnis;
      Zeile(7, {first ? BauteilText(i) : CString(), p.xA, r.ZustandEMin.N, r.ZustandEMax.N,
                r.ZustandEMin.Qz, r.ZustandEMax.Qz, r.ZustandEMin.My, r.ZustandEMax.My,
                r.VerformungMin.dz * 1000.0, r.VerformungMax.dz * 1000.0});
      first = false;
    }
  }
  m_Rtf.EndTabelle();
  return 1;
}

// The output switches first set a range of groups, then the wind and snow switches remove single
// groups from it. With all three output switches on, windMitteNicht and schneeZusatzBetrachtung
// set and windRandNicht off, the groups 1, 2, 3, 4, 7, 9, 11 and 12 remain.
bool C1DachAusgabe::IsAuflGruppeGedruckt(int g, const C1DachInput& in)
{
  const C1DachInput::AusgDef& a = in.m_Ausg;
  const C1DachInput::InputTexteDef& t = in.m_Texte;
  const int von = a.protAuflEinw ? 1 : 8;
  const int bis = a.protAuflDesign ? 12 : a.protAuflExtr ? 11 : 7;
  if (g < von || g > bis)
    return false;
  const bool mitte = t.windMitteNicht, rand = t.windRandNicht, s23 = t.schneeZusatzBetrachtung;
  switch (g) {
  case 4: return s23;
  case 5: return false;
  case 6: return !mitte;
  case 7:
  case 9: return !rand;
  // Dropped only when the middle zone alone is switched off; with both zones off the group stays.
  case 8: return !(mitte && !rand);
  case 10: return !((mitte && !rand) || !s23);
  case 11: return !(rand || !s23);
  default: return true;
  }
}

int C1DachAusgabe::WriteAuflagerreaktionen()
{
  const C1DachInput::AusgDef& a = m_Input.m_Ausg;
  if (!a.protAuflEinw && !a.protAuflExtr)
    return 0;
  C1DrovikX& d = *m_Dach.m_pDrovik;
  m_Rtf.Liesformat(871, 28);
  Zeile(1);
  Zeile(2);
  if (a.protAuflDesign)
    for (int k = 17; k <= 22; ++k)
      Zeile(k, {}, 150);
  Zeile(m_Dach.IsGratOderKehlsparren() ? 5 : 4);
  for (int n = 1; n <= d.m_nMaxKnot; ++n) {
    if (!d.IsAufl(n))
      continue;
    const CString name = m_Dach.GetAuflagerName(n);
    bool first = true;
    for (int g = 1; g <= 12; ++g) {
      if (!IsAuflGruppeGedruckt(g, m_Input))
        continue;
      double x7, n7, x9, n9;
      CString sMin7, sMax7, sMin9, sMax9;
      if (!m_Dach.GetAuflExtrem(n, g, m_Input.m_dE, x7, n7, x9, n9, sMin7, sMax7, sMin9, sMax9))
        continue;
      // groups 1 to 4 on lines 6 to 9, 6 to 12 on lines 10 to 16
      Zeile(g <= 4 ? g + 5 : g + 4, {first ? name : CString(), sMin7, sMax7, sMin9, sMax9});
      // Cleared only after a row is printed, so a group that is skipped does not use up the
      // support's name.
      first = false;
    }
  }
  m_Rtf.EndTabelle();
  return 1;
}

C1DachAusgabe::SSogWerte C1DachAusgabe::CalcSogWerte(const double perm[4],
                                                      const std::vector<SSogWind>& wind,
                                                      double gammaG, double gammaQ, double fG)
{
  SSogWerte w;
  // A permanent reaction that holds the support down is reduced, a lifting one is increased: with
  // fG 1 and gammaG 1.35, 2.0 becomes 1.80 and -1.0 becomes -1.35. The 0.9 is also passed to the
  // printed legend in WriteSognachweis, so both must change together.
  for (int k = 0; k < 4; ++k)
    w.G[k] = perm[k] * (perm[k] >= 0.0 ? 0.9 * fG : gammaG * fG);
  w.GAh = w.G[0];
  w.GAv = w.G[2];
  for (const SSogWind& s : wind) {
    // Actions missing from the wind table are ignored, whatever their reactions.
    const WindEinwDef* e = FindWindEinw(s.iEinw);
    if (!e)
      continue;
    SSogZone& z = w.zone[e->iZone == 2 ? 0 : 1];
    // The wind actions of a zone are not added up; the most negative one governs. With gammaQ 1.5,
    // -2.0 and -1.0 give -3.0.
    z.mAh = std::min(z.mAh, s.minAh * gammaQ);
    z.mAv = std::min(z.mAv, s.minAv * gammaQ);
  }
  for (SSogZone& z : w.zone) {
    // Uplift is positive here and is what the permanent load leaves over: 4.50 - 1.80 = 2.70. A
    // negative permanent reaction adds to it, so -1.35 without wind still gives 1.35.
    z.UAh = std::max(0.0, -z.mAh - w.GAh);
    z.UAv = std::max(0.0, -z.mAv - w.GAv);
    z.UA = std::sqrt(z.UAh * z.UAh + z.UAv * z.UAv);
  }
  return w;
}

CString C1DachAusgabe::SogText(double v)
{
  if (std::fabs(v) <= 0.0001)
    return CString("\\qc - ");
  CString s;
  s.Format("%10.2lf", v);
  return s;
}

int C1DachAusgabe::WriteSognachweis()
{
  C1DrovikX& d = *m_Dach.m_pDrovik;
  const bool code6 = m_Input.m_iBemetyp == 6;
  const double gammaG = code6 ? 1.0 : 1.35, gammaQ = code6 ? 1.1 : 1.5;
  const double fG = m_Input.FaktorEGSog;
  const C1DachInput::InputTexteDef& t = m_Input.m_Texte;
  // the uplift forces feed the connection design, so they are stored whether or not the table
  // is printed
  const bool bTabelle = m_Input.m_Ausg.protSognachweis != 0;
  if (bTabelle) {
    m_Rtf.Liesformat(901, 20);
    Zeile(1);
    Zeile(2, {0.9, gammaG});
    Zeile(3, {gammaQ});
    Zeile(4, {fG});
    Zeile(m_Input.sogMitcp1 ? 15 : 16);
    Zeile(5);
  }
  const CString strich("\\qc - ");
  for (int n = 1; n <= d.m_nMaxKnot; ++n) {
    if (!d.IsAufl(n))
      continue;
    double perm[4];
    // Action 1 supplies the permanent reactions, in the order largest and smallest Ah, then
    // largest and smallest Av.
    m_Dach.GetAuflExtremEinw(n, 1, perm[0], perm[1], perm[2], perm[3]);
    std::vector<SSogWind> wind;
    for (int i = 0; i < kWindEinwAnz; ++i) {
      const int e = GetWindEinwirkungen()[i].iEinw;
      SEinwirkung ew;
      if (!d.m_Komb.GetEinwirkung(e, ew) || !ew.use)
        continue;
      double x7, n7, x9, n9;
      // Only the smallest reactions are passed on, since they are the ones that can lift the
      // support.
      if (m_Dach.GetAuflExtremEinw(n, e, x7, n7, x9, n9))
        wind.push_back({e, n7, n9});
    }
    const SSogWerte w = CalcSogWerte(perm, wind, gammaG, gammaQ, fG);
    if (bTabelle) {
      const SSogZone& m = w.zone[0];
      const SSogZone& r = w.zone[1];
      Zeile(6, {m_Dach.GetAuflagerName(n), SogText(w.GAh), SogText(w.GAv), strich});
      // The zone switches hide rows only; both zones are still calculated and stored.
      if (!t.windMitteNicht)
        Zeile(7, {CString(), SogText(m.mAh), SogText(m.mAv), strich});
      if (!t.windRandNicht)
        Zeile(9, {CString(), SogText(r.mAh), SogText(r.mAv), strich});
      if (!t.windMitteNicht)
        Zeile(8, {CString(), SogText(m.UAh), SogText(m.UAv), SogText(m.UA)});
      if (!t.windRandNicht)
        Zeile(10, {CString(), SogText(r.UAh), SogText(r.UAv), SogText(r.UA)});
    }
    SetEipuLager(m_Dach, n, w);
  }
  // 0 means that no table was printed; the uplift forces are stored by then.
  if (!bTabelle)
    return 0;
  m_Rtf.EndTabelle();
  return 1;
}

// Overwrites the first record of the node and stops, so a second record of the same node keeps its
// values. The sign turns: an uplift of 2.70 is stored as -2.70. A node without a record changes
// nothing.
void C1DachAusgabe::SetEipuLager(C1Dach& dach, int iKnot, const SSogWerte& w)
{
  for (int k = 0; k < dach.m_EipuLager.GetSize(); ++k) {
    C1Dach::EipuLagerDef& e = dach.m_EipuLager[k];
    if (e.iKnot != iKnot)
      continue;
    // pair a is the middle zone, pair b the edge zone; uplift negative
    e.dVertB = -w.zone[1].UAv;
    e.dVertA = -w.zone[0].UAv;
    e.dHoriB = -w.zone[1].UAh;
    e.dHoriA = -w.zone[0].UAh;
    return;
  }
}

CString C1DachAusgabe::KledText(int iKLED) const
{
  // 5 is the short class of wind where it counts as "kurz/sehr kurz", as in the legend
  static const char* const kTexte[] = {"ständig", "lang",           "mittel",
                                       "kurz",    "kurz/sehr kurz", "sehr kurz"};
  // Checked before the table is indexed; a class such as 0 or 7 throws and ends the report instead
  // of printing a wrong name.
  if (iKLED < 1 || iKLED > 6)
    AfxThrowInvalidArgException();
  return Tr(kTexte[iKLED - 1]);
}

int C1DachAusgabe::WriteLastStellen()
{
  const C1DachInput::InputArraysDef& det = m_Input.m_Detail;
  const bool bStellen = det.Wert.GetSize() > 0;
  if (!det.fuerAuflager && !bStellen)
    return 0;
  const auto& L = m_Dach.m_LastStellen;
  if (FILE* f = m_Ostrel.m_pDebug) {
    std::fprintf(f, "\nm_LastStellen[] ausgeben\n");
    for (int k = 0; k < L.GetSize(); ++k) {
      const C1Dach::LastStellenDef& s = L[k];
      std::fprintf(f,
                   "x=%5.2lf, Auflname=%s, KLED=%d, N=%6.2lf, Qz=%6.2lf, My=%6.2lf, Av=%6.2lf, "
                   "Ah=%6.2lf, KombName=%s\n",
                   s.x, static_cast<const char*>(s.sName), s.iKLED, s.N, s.Qz, s.My, s.R1, s.R2,
                   static_cast<const char*>(s.sKomb));
    }
  }
  m_Rtf.Liesformat(1601, 30);
  Zeile(1, {}, 150);
  Zeile(2, {}, 150);
  if (det.fuerAuflager) {
    Zeile(11, {}, 150);
    Zeile(14, {}, 150);
    for (int k = 0; k < L.GetSize(); ++k) {
      const C1Dach::LastStellenDef& s = L[k];
      // One list holds both kinds of entry: those with a name belong to supports and are printed
      // here, those without one are chosen positions and follow in the second table.
      if (s.sName.IsEmpty())
        continue;
      // the reactions are kept as Av, Ah; the table shows Ah first
      Zeile(17, {s.sName, KledText(s.iKLED), WertText(s.R2, 0.001, "%7.2lf"),
                 WertText(s.R1, 0.001, "%7.2lf"), s.sKomb},
            150);
    }
    m_Rtf.EndTabelle();
  }
  if (bStellen) {
    static const char* const kBauteile[] = {"Sparren links", "Sparren rechts", "Kelhlbalken 1",
                                            "Kelhlbalken 2"};
    Zeile(21, {}, 150);
    Zeile(24, {}, 150);
    for (int k = 0; k < L.GetSize(); ++k) {
      const C1Dach::LastStellenDef& s = L[k];
      if (!s.sName.IsEmpty())
        continue;
      // A bar number outside 1 to 4 leaves the name cell empty, but the row is still printed.
      const CString bauteil =
          s.iStab >= 1 && s.iStab <= 4 ? Tr(kBauteile[s.iStab - 1]) : CString();
      Zeile(27, {bauteil, s.x, KledText(s.iKLED), WertText(s.N, 0.001, "%7.2lf"),
                 WertText(s.Qz, 0.001, "%7.2lf"), WertText(s.My, 0.001, "%7.2lf"), s.sKomb},
            150);
    }
    m_Rtf.EndTabelle();
  }
  return 1;
}

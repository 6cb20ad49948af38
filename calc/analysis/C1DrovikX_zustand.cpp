// State array of a design location: per combination kind and load-duration class the states
// with the largest and smallest internal forces, per deflection situation the states with the
// extreme deflections, and the states with the largest timber stress estimates, duplicates
// marked.
#include "C1DrovikX.h"

#include "C1Exception.h"
#include "debug_streams.h"
#include "numeric_helpers.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

// what an entry of a slot keeps
enum Wert { W_N, W_QY, W_QZ, W_MX, W_MY, W_MZ, W_WY, W_WZ, W_SIGMA, W_TAU };

// Describes what one position inside a slot holds. The position in kEben or kRaum is also the
// offset of the entry within its slot.
struct Eintrag
{
  Wert w;
  bool max;  // largest (true) or smallest
};

// The order matters. Force and deflection entries alternate largest and smallest, which the start
// values rely on through the parity of the index. The two stress entries come last, because the
// enumeration fills only the first P - 2.
const Eintrag kEben[10] = {{W_N, true},  {W_N, false},  {W_QZ, true}, {W_QZ, false},
                           {W_MY, true}, {W_MY, false}, {W_WZ, true}, {W_WZ, false},
                           {W_SIGMA, true}, {W_TAU, true}};
const Eintrag kRaum[18] = {{W_N, true},   {W_N, false},  {W_QY, true},  {W_QY, false},
                           {W_QZ, true},  {W_QZ, false}, {W_MX, true},  {W_MX, false},
                           {W_MY, true},  {W_MY, false}, {W_MZ, true},  {W_MZ, false},
                           {W_WY, true},  {W_WY, false}, {W_WZ, true},  {W_WZ, false},
                           {W_SIGMA, true}, {W_TAU, true}};

// Returns a reference into the state, so a const state has to be copied before it can be read
// through here.
double& Feld(ZustandX& z, Wert w)
{
  switch (w) {
    case W_N: return z.N;
    case W_QY: return z.Qy;
    case W_QZ: return z.Qz;
    case W_MX: return z.Mx;
    case W_MY: return z.My;
    case W_MZ: return z.Mz;
    case W_WY: return z.wy;
    case W_WZ: return z.wz;
    case W_SIGMA: return z.Gx;
    default: return z.Tau;
  }
}

// component of the result queries (1..12) for a force or a deflection
int Komponente(Wert w)
{
  switch (w) {
    case W_N: return 7;
    case W_QY: return 8;
    case W_QZ: return 9;
    case W_MX: return 10;
    case W_MY: return 11;
    case W_MZ: return 12;
    case W_WY: return 2;
    default: return 3;
  }
}

// Relies on the order of Wert: the six forces and moments come first, W_MZ last among them.
bool IsKraft(Wert w) { return w <= W_MZ; }
bool IsVerformung(Wert w) { return w == W_WY || w == W_WZ; }

// the candidate replaces the entry when it reaches its extreme; ties replace
void Ersetze(ZustandX& e, const ZustandX& c, const Eintrag& d)
{
  ZustandX cc(c);
  const double v = Feld(cc, d.w), alt = Feld(e, d.w);
  if (d.max ? v >= alt : v <= alt)
    e = c;
}

ZustandX Vorlage(bool max)
{
  ZustandX z;
  // A start value beyond the expected results, so that the first candidate replaces it. An entry
  // that finds no candidate keeps it together with KombNr 0.
  const double v = max ? -99999.0 : 99999.0;
  z.Mx = z.My = z.Qz = z.Qy = z.N = z.wy = z.wz = v;
  return z;
}

// The array counts from 0 while Komponente counts from 1: component 7, N, is r[6].
void Zustand(ZustandX& z, const double r[12])
{
  z.N = r[6];
  z.Qy = r[7];
  z.Qz = r[8];
  z.Mx = r[9];
  z.My = r[10];
  z.Mz = r[11];
  z.wy = r[1];
  z.wz = r[2];
}

} // namespace

// Number of load-duration columns for the design type. With a single column CalcZustandsArray does
// not ask which classes are present.
int C1DrovikX::AnzKLEDSpalten() const
{
  const int t = m_iBemetyp[1];
  return t == 3 ? 6 : (t == 9 || t == 23) ? 5 : 1;
}

// Marks by setting KombNr to 0 and removes nothing, so the index of an entry still tells its slot
// and quantity. The earlier entry survives. With N 10 and My -5 as reference, 10.09 and -5.04 make
// a duplicate, while My -5.06 does not.
void C1DrovikX::MarkiereDubletten()
{
  const int n = static_cast<int>(m_ZustandsArray.size());
  for (int i = 0; i < n; ++i) {
    ZustandX& a = m_ZustandsArray[i];
    // Unfilled entries and those already marked are no reference, so the tolerance does not creep
    // along a chain of similar states.
    if (a.KombNr == 0)
      continue;
    const double va[10] = {a.N, a.Qy, a.Qz, a.Mx, a.My, a.Mz, a.wy, a.wz, a.Gx, a.Tau};
    for (int j = i + 1; j < n; ++j) {
      ZustandX& b = m_ZustandsArray[j];
      if (b.KombNr == 0 || b.KLED != a.KLED || b.IndexDubi != a.IndexDubi ||
          b.KombArt != a.KombArt)
        continue;
      const double vb[10] = {b.N, b.Qy, b.Qz, b.Mx, b.My, b.Mz, b.wy, b.wz, b.Gx, b.Tau};
      bool gleich = true;
      for (int k = 0; k < 10 && gleich; ++k)
        gleich = IsInBand(vb[k], va[k], 0.01) != 0;
      if (gleich)
        b.KombNr = 0;
    }
  }
}

// Rebuilds m_ZustandsArray from scratch and returns its full length, with unfilled and marked
// entries included. Callers must skip those with KombNr 0.
int C1DrovikX::CalcZustandsArray(int iStab, double x, int iSchalter1, int iSchalter2,
                                 SOrtErgebnis* pOrt)
{
  const char* place = "C1DrovikX::CalcZustandsArray";
  m_Komb.UpdateRegelFlags();
  const bool din88 = m_iBemetyp[1] == 6 && !m_bZustandsArray;
  const int P = m_iSystemTyp == 1 ? 10 : 18;
  const Eintrag* eintrag = m_iSystemTyp == 1 ? kEben : kRaum;

  // slot table: rows 1..5 the combination kinds present, rows 6..6+m_nDubi the deflection
  // situations (the last one stays empty); columns the load-duration classes present
  const int nK = AnzKLEDSpalten();
  // With one deflection situation there are rows 1 to 7. If only kinds 1 and 3 are present and
  // there is one column, rows 1, 3, 6 and 7 give 4 slots, or 40 entries of a plane system.
  const int nZeilen = 6 + m_nDubi;
  std::vector<std::array<int, 7>> slot(nZeilen + 1);
  int nSlots = 0;
  for (int r = 1; r <= nZeilen; ++r) {
    // -1 means that the row and column have no slot.
    slot[r].fill(-1);
    if (r <= 5 && !m_Komb.IsRegelVorhanden(r))
      continue;
    for (int k = 1; k <= 6; ++k) {
      bool da;
      if (din88)
        da = k <= 2;
      else if (nK == 1)
        da = k == 1;
      else
        da = k <= nK && m_Komb.HasKLED(k == 6 ? 4 : k);
      if (da)
        slot[r][k] = nSlots++;
    }
  }
  m_ZustandsArray.assign(static_cast<size_t>(nSlots) * P, ZustandX());
  // P is even in both layouts, so the parity of i equals that of the offset within the slot.
  for (int i = 0; i < nSlots * P; ++i)
    m_ZustandsArray[i] = Vorlage(i % 2 == 0);

  if (din88) {
    // every state of the enumeration, by kind and by the combination flag
    int kombNr = 0;
    CString kombStr;
    double r[12];
    for (int nr = 1; NextSchnittgrKomb(nr, iStab, x, iSchalter1, iSchalter2, &kombNr, &kombStr,
                                       r) == 0;
         ++nr) {
      // NextSchnittgrKomb has applied the duplicate filter already
      if (kombNr == 0)
        continue;
      const SKombination* k = m_Komb.GetKombination(kombNr);
      const int art = k ? k->Art : 0;
      const int spalte = KombFlag(kombNr, kombStr) ? 2 : 1;
      if (art == 0)
        continue;
      // The kind is used directly as the row, so kind 6 lands in the first deflection row. A kind
      // without a slot throws.
      const int s = art < static_cast<int>(slot.size()) ? slot[art][spalte] : -1;
      ThrowUnless(s >= 0, "index<0", place);
      ZustandX c;
      Zustand(c, r);
      c.KombArt = art;
      c.KLED = spalte;
      c.KombNr = kombNr;
      c.KombStr = kombStr;
      c.IndexDubi = 0;
      // The enumeration delivers no stresses; the search below fills the last two entries.
      for (int e = 0; e < P - 2; ++e)
        Ersetze(m_ZustandsArray[s * P + e], c, eintrag[e]);
    }
  }

  SOrtErgebnis leer;
  const SOrtErgebnis& ort = pOrt ? *pOrt : leer;
  for (int r = 1; r <= nZeilen; ++r)
    for (int k = 1; k <= 6; ++k) {
      const int s = slot[r][k];
      if (s < 0)
        continue;
      for (int e = din88 ? P - 2 : 0; e < P; ++e) {
        const Eintrag& d = eintrag[e];
        const int modus = d.max ? 1 : 2;
        int komb = 0;
        CString muster;
        double gx = 0.0, tau = 0.0;
        int art = r;
        if (r <= 5) {
          IndexDubi = -1;
          if (IsKraft(d.w)) {
            // Forces are searched for kinds 1 and 2 only; the force entries of rows 3 to 5 stay
            // unfilled here.
            if (r > 2)
              continue;
            CalcXZ(modus, r, k, "STAB", iStab, x, Komponente(d.w), iSchalter1, iSchalter2,
                   &komb, &muster);
          } else if (!IsVerformung(d.w)) {
            // The stress maximum is taken over all classes and stored once, in the first column.
            if (k != 1)
              continue;
            double best = 0.0;
            for (int c = 1; c <= nK; ++c) {
              int kc = 0;
              CString sc;
              double sg = 0.0, ta = 0.0;
              const double v = CalcXZ(r, iStab, c, x, d.w == W_SIGMA ? 1 : 2, iSchalter1,
                                      iSchalter2, ort, &kc, &sc, &sg, &ta);
              if (kc != 0 && v >= best) {
                best = v;
                komb = kc;
                muster = sc;
                gx = sg;
                tau = ta;
              }
            }
          } else {
            continue;
          }
        } else {
          // Row 6 is situation 0. In the last row i equals m_nDubi, so nothing is searched.
          const int i = r - 6;
          IndexDubi = i;
          if (k != 1 || i >= m_nDubi || !IsVerformung(d.w))
            continue;
          art = m_iDubi[i];
          CalcXZ(modus, art, "STAB", iStab, x, Komponente(d.w), iSchalter1, iSchalter2, &komb,
                 &muster);
        }
        if (komb == 0)
          continue;
        double res[12];
        // The search names only the governing combination and its pattern. The whole state is
        // computed from them, so that the accompanying forces and deflections belong to the same
        // loading.
        CalcXKomb(komb, muster, "STAB", iStab, x, iSchalter1, iSchalter2, res);
        ZustandX c;
        Zustand(c, res);
        c.Gx = gx;
        c.Tau = tau;
        c.KombArt = art;
        // The class comes from the pattern, not from column k: a pattern with wind can carry class
        // 5 in column 1.
        c.KLED = m_Komb.GetKombKLED(komb, muster);
        c.KombNr = komb;
        c.KombStr = muster;
        c.IndexDubi = IndexDubi;
        Ersetze(m_ZustandsArray[s * P + e], c, d);
      }
    }

  // Runs once all slots are filled, since it compares across them. If one state gives both the
  // largest Qz and the largest My, the Qz entry comes first and keeps it.
  MarkiereDubletten();

  const int n = static_cast<int>(m_ZustandsArray.size());
  if (g_pDebug) {
    int dubletten = 0;
    for (const ZustandX& z : m_ZustandsArray)
      if (z.KombNr == 0)
        ++dubletten;
    std::fprintf(g_pDebug, "\nm_ZustandsArray    Anzzahl Dubletten=%d von %d Lastkombinationen\n",
                 dubletten, n);
    for (int i = 0; i < n; ++i) {
      const ZustandX& z = m_ZustandsArray[i];
      if (z.KombNr <= 0)
        continue;
      std::fprintf(g_pDebug,
                   "stab=%2d, xl=%6.3lf, i=%3d,  KombNr=%3d,  KombStr=%10s,  KombArt=%d,  KLED=%d, "
                   "IndexDubi=%d,  N=%8.2lf, My=%8.2lf, Mz=%8.2lf, Qz=%8.2lf,  Qy=%8.2lf, "
                   "wz=%8.5lf, wy=%8.5lf, Gx=%8.2lf,  Tau=%8.2lf\n",
                   iStab, x, i, z.KombNr, z.KombStr.Left(10).GetString(), z.KombArt, z.KLED,
                   z.IndexDubi, z.N, z.My, z.Mz, z.Qz, z.Qy, z.wz, z.wy, z.Gx, z.Tau);
    }
  }
  return n;
}

/*
 * Feeds the combination tables from lists instead of generating them. The Add methods only collect
 * entries; BuildKombinationen then clears the tables and turns the lists into actions, load cases
 * and combinations, with list indices from 0 becoming numbers from 1. The first accepted
 * combination switches list mode on, and from then on Calc and GetLastfall leave the tables
 * untouched.
 */
#include "C1KombX.h"

#include <algorithm>

void C1KombX::AddLoadCase(int index, int type)
{
  m_LoadCases.push_back({index, type});
}

bool C1KombX::AddLoadCombination(int type, int count, const int* indices, const double* factors)
{
  // Has to come before the copies: the arrays of SLoadCombination hold C1KOMB_LF values.
  if (count < 0 || count > C1KOMB_LF - 1 || (count > 0 && (!indices || !factors)))
    return false;
  SLoadCombination c;
  c.iTyp = type;
  c.iAnz = count;
  std::copy(indices, indices + count, c.iLf);
  std::copy(factors, factors + count, c.dFaktor);
  m_LoadCombinations.push_back(c);
  m_bListenModus = true;
  return true;
}

int C1KombX::Calc(int iArtKomb, int reserved)
{
  return m_bListenModus ? 1 : C1Komb::Calc(iArtKomb, reserved);
}

int C1KombX::GetLastfall(int iEinw, int b)
{
  return m_bListenModus ? iEinw : C1Komb::GetLastfall(iEinw, b);
}

int C1KombX::MapEinwirkung(int type) const
{
  if (type < 1 || type > 8)
    return -1;
  for (int i = 1; i < C1KOMB_EINW; ++i)
    if (m_Einw[i].use && m_Einw[i].Art == type)
      return i;
  return -1;
}

int C1KombX::BuildKombinationen()
{
  if (!m_bListenModus)
    return -1;
  Reset();
  ClearKombinationen();
  // Set after Reset, which zeroes it; with 1 here SetEinwirkung would turn the accidental types
  // into kind S.
  ArtKomb = 2;

  struct Typ
  {
    const char* name;
    char cArt;
    int AltGrp;
    bool bBrand;
  };
  static const Typ kTypen[9] = {
      {"", ' ', 0, false},          {"Eigengewicht", 'G', 0, false},
      {"Nutzlast links", 'S', 0, false}, {"Nutzlast rechts", 'S', 0, false},
      {"Winddruck", 'S', 1, false},  {"Windsog", 'S', 1, false},
      {"Feuer", 'A', 0, true},       {"Erdbeben", 'A', 0, false},
      {"Unfall", 'A', 0, false},
  };
  for (const SLoadCase& lc : m_LoadCases) {
    const int iEinw = lc.iIndex + 1;
    if (lc.iTyp < 1 || lc.iTyp > 8 || iEinw < 1 || iEinw >= C1KOMB_EINW || iEinw >= C1KOMB_LF)
      return -1;
    const Typ& t = kTypen[lc.iTyp];
    SetEinwirkung(iEinw, t.cArt, lc.iTyp, 1, t.name, t.AltGrp, t.bBrand, false, false);
    // the action's load case is the one with its own number
    SEinwirkung& e = m_Einw[iEinw];
    // Entered by hand because GetLastfall in list mode returns the number without filling the
    // tables.
    e.AnzLf = 1;
    e.Lf[1] = iEinw;
    SLastfall& l = m_Lf[iEinw];
    l.cArt = e.cArt;
    l.use = 1;
    l.iEinw = iEinw;
    l.iSub = lc.iTyp == 3 ? 2 : 1;
    l.KLED = e.KLED;
    mLfAnz = std::max(mLfAnz, iEinw);
  }

  int iKomb = 0;
  for (const SLoadCombination& src : m_LoadCombinations) {
    // Maps the list's type to a rule: 2 becomes rule 3, 4 becomes rule 5, and 5 to 7 share rule 2.
    static const int kRegel[8] = {0, 1, 3, 4, 5, 2, 2, 2};
    if (src.iTyp < 1 || src.iTyp > 7 || iKomb + 1 >= C1KOMB_KOMB)
      return -1;
    SKombination& c = m_Komb[++iKomb];
    c.Art = kRegel[src.iTyp];
    for (int j = 0; j < src.iAnz; ++j) {
      const int lf = src.iLf[j] + 1;
      if (lf < 1 || lf > mEinwAnz) {
        mKombAnz = iKomb;
        return -1;
      }
      ++c.Anz;
      c.Lf[c.Anz] = lf;
      // The list's factor is already complete, so both partial factors take it and ksi stays
      // neutral.
      c.ga_o[c.Anz] = c.ga_u[c.Anz] = src.dFaktor[j];
      c.ksi[c.Anz] = 1.0;
    }
    // Adds an accidental action without a load case, so HasAussergewEinw answers true even if the
    // list has no such load case.
    if (src.iTyp == 6 && mEinwAnz + 1 < C1KOMB_EINW)
      SetEinwirkung(mEinwAnz + 1, 'A', 6, 1, "", 1, false, false, false);
    mKombAnz = iKomb;
  }
  UpdateRegelFlags();
  FillKLEDTabelle();
  return 1;
}

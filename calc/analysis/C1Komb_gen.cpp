// Generation of the load combinations of every kind and rule, their clean-up and their texts.
#include "C1Komb.h"

#include "C1Exception.h"
#include "C1Ostrel.h"
#include "komb_arrays.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{
// Appends the printed values (any length) to the text.
template <class... Args>
void AppendPrinted(std::string& text, const char* format, Args... args)
{
  // snprintf returns the full length even when it had to cut the text. A length of 300 is
  // therefore printed again into a string of 301, with one place for the terminator, and 300
  // characters are appended.
  char part[256];
  const int n = std::snprintf(part, sizeof part, format, args...);
  if (n < 0)
    return;
  if (static_cast<std::size_t>(n) < sizeof part) {
    text.append(part, static_cast<std::size_t>(n));
    return;
  }
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), format, args...);
  text.append(big.data(), static_cast<std::size_t>(n));
}

const char* const kRegelNamen[7] = {"",      "Tragfähigkeit", "Außergewöhnliche Situation",
                                    "selten", "häufig",        "quasi-ständig",
                                    ""};

char PatternChar(const char* pattern, int lf)
{
  if (!pattern || lf < 0)
    return 0;
  for (int i = 0; i < lf; ++i)
    if (!pattern[i])
      return 0;
  return pattern[lf];
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// SKombination

SKombination& SKombination::operator=(const SKombination& other)
{
  if (this == &other)
    return *this;
  // KLED is not among the copied members, so code that moves a whole combination has to set it
  // separately. The arrays are copied in full, so nothing of the old content stays behind Anz.
  Art = other.Art;
  Anz = other.Anz;
  std::memcpy(Lf, other.Lf, sizeof(Lf));
  std::memcpy(ga_o, other.ga_o, sizeof(ga_o));
  std::memcpy(ga_u, other.ga_u, sizeof(ga_u));
  std::memcpy(ksi, other.ksi, sizeof(ksi));
  return *this;
}

// An empty combination has KLED 1 and not 0. SetLastKomb appends behind Anz, so a slot has to be
// cleared before it is filled again.
void SKombination::Clear()
{
  Art = 0;
  Anz = 0;
  KLED = 1;
  std::fill(std::begin(Lf), std::end(Lf), 0);
  std::fill(std::begin(ga_o), std::end(ga_o), 0.0);
  std::fill(std::begin(ga_u), std::end(ga_u), 0.0);
  std::fill(std::begin(ksi), std::end(ksi), 0.0);
}

// Closes the gaps in place: n does not run ahead of j, so no entry is overwritten before it has
// been read. With ksi 1.0, 0.0 and 0.7 and nonzero gammas, the third load case moves to position 2
// and Anz becomes 2. An entry goes when ksi is practically zero or when both gammas are.
void SKombination::RemoveNullLastfaelle()
{
  int n = 0;
  for (int j = 1; j <= Anz && j < C1KOMB_LF; ++j) {
    if (ksi[j] <= 0.001 || (ga_o[j] <= 0.001 && ga_u[j] <= 0.001))
      continue;
    ++n;
    Lf[n] = Lf[j];
    ga_o[n] = ga_o[j];
    ga_u[n] = ga_u[j];
    ksi[n] = ksi[j];
  }
  for (int j = n + 1; j < C1KOMB_LF; ++j) {
    Lf[j] = 0;
    ga_o[j] = ga_u[j] = ksi[j] = 0.0;
  }
  Anz = n;
}

// Gives the k-th of the 2^n on/off patterns, with k counted from 1 and the patterns running down
// from all ones. For n = 2, k = 1 gives 1 1, k = 2 gives 1 0 and k = 4 gives 0 0. out is filled
// from index 1 to n, so it needs n + 1 places.
int GetKombMuster(int n, int k, int* out)
{
  if (n < 0 || n > 30 || !out)
    return 0;
  const long long total = 1LL << n;
  if (k < 1 || k > total)
    return 0;
  const long long v = total - k;
  for (int j = 1; j <= n; ++j)
    out[j] = static_cast<int>((v >> (n - j)) & 1);
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Building blocks

int C1Komb::SetLastKomb(int iKomb, int iEinw, double ksi, double ga_o, double ga_u)
{
  if (iKomb >= C1KOMB_KOMB)
    throw C1Exception("C1Komb::SetLastKomb, zu viele Lastkombinationen", "C1Komb::SetLastKomb");
  if (iEinw >= C1KOMB_EINW)
    throw C1Exception("C1Komb::SetLastKomb, zu viele Einwirkungen", "C1Komb::SetLastKomb");
  if (iKomb < 1 || iEinw < 1 || !m_Einw[iEinw].use)
    return 0;
  const SEinwirkung& e = m_Einw[iEinw];
  if (e.AnzLf > C1KOMB_LF - 1)
    throw C1Exception("C1Komb::SetLastKomb, zu viele Lastfälle", "C1Komb::SetLastKomb");
  SKombination& c = m_Komb[iKomb];
  for (int j = 1; j <= e.AnzLf; ++j) {
    if (e.Lf[j] <= 0)
      continue;
    // a combination holds 79 positions: more would overwrite memory
    if (c.Anz >= C1KOMB_LF - 1)
      throw C1Exception("C1Komb::SetLastKomb, zu viele Lastfälle", "C1Komb::SetLastKomb");
    ++c.Anz;
    c.Lf[c.Anz] = e.Lf[j];
    c.ksi[c.Anz] = ksi;
    c.ga_o[c.Anz] = ga_o;
    c.ga_u[c.Anz] = ga_u;
  }
  return 1;
}

// Mode 0 is enough here, because GetKsiGamma looks at the mode for variable actions only. The
// generators call this before adding anything else, so the permanent load cases stand first in a
// combination.
void C1Komb::AddPermanent(int iKomb, int Art)
{
  for (int i = 1; i <= mGEinwAnz && i < C1KOMB_EINW; ++i) {
    double ksi, ga_o, ga_u;
    if (GetKsiGamma(Art, mGEinw[i], 0, ksi, ga_o, ga_u))
      SetLastKomb(iKomb, mGEinw[i], ksi, ga_o, ga_u);
  }
}

int C1Komb::InExcludedGroup(int iEinw, int iEinwAusschluss) const
{
  if (iEinwAusschluss < 1 || iEinwAusschluss >= C1KOMB_EINW || iEinw < 1 ||
      iEinw >= C1KOMB_EINW)
    return 0;
  // Group 0 means no group, so two ungrouped actions do not exclude each other.
  const int g = m_Einw[iEinwAusschluss].AltGrp;
  return (g > 0 && m_Einw[iEinw].AltGrp == g) ? 1 : 0;
}

// Puts all load cases up to mLfAnz into one combination without regard to exclusion groups, so
// Calc uses it only when there are none. Load case 1 keeps gamma in ga_u and acts under any
// pattern; the others drop to 0 when favourable.
int C1Komb::BuildAllLfKomb(int iKomb, int Art, double gamma)
{
  SKombination& c = m_Komb[iKomb];
  c.Clear();
  c.Art = Art;
  for (int lf = 1; lf <= mLfAnz && lf < C1KOMB_LF; ++lf) {
    ++c.Anz;
    c.Lf[c.Anz] = lf;
    c.ga_o[c.Anz] = gamma;
    c.ga_u[c.Anz] = lf == 1 ? gamma : 0.0;
    c.ksi[c.Anz] = 1.0;
  }
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Exclusion groups

int C1Komb::BuildAusschlussgruppen(int iLeit, int iAusschluss)
{
  // Row g lists the variable actions of group g from index 1, and the zeros behind them mark its
  // end. The result is the number of ways to take one action from each filled row: groups of 2 and
  // 3 actions give 6. With a leading action from the group of 2, its row shrinks to that action
  // and 3 ways remain.
  std::memset(Ausschlussgruppen, 0, sizeof(Ausschlussgruppen));
  int len[C1KOMB_EINW] = {0};
  const int excluded =
      (iAusschluss >= 1 && iAusschluss < C1KOMB_EINW) ? m_Einw[iAusschluss].AltGrp : 0;
  for (int i = 1; i <= mQEinwAnz && i < C1KOMB_EINW; ++i) {
    const int a = mQEinw[i];
    const int g = m_Einw[a].AltGrp;
    if (g <= 0 || g >= C1KOMB_EINW || (excluded > 0 && g == excluded))
      continue;
    if (len[g] < C1KOMB_EINW - 1)
      Ausschlussgruppen[g][++len[g]] = a;
  }
  if (iLeit >= 1 && iLeit < C1KOMB_EINW) {
    const int g = m_Einw[iLeit].AltGrp;
    if (g > 0 && g < C1KOMB_EINW) {
      std::fill(std::begin(Ausschlussgruppen[g]), std::end(Ausschlussgruppen[g]), 0);
      Ausschlussgruppen[g][1] = iLeit;
      len[g] = 1;
      // the groups that never act with the leading action's group stay out
      for (int h = 1; h < C1KOMB_EINW; ++h)
        if (IsGruppenAusschluss(g, h)) {
          std::fill(std::begin(Ausschlussgruppen[h]), std::end(Ausschlussgruppen[h]), 0);
          len[h] = 0;
        }
    }
  }
  long long n = 1;
  for (int g = 1; g < C1KOMB_EINW; ++g)
    if (len[g] > 0)
      n *= len[g];
  // more choices than combination slots cannot be built anyway; SetLastKomb reports it
  return static_cast<int>(std::min<long long>(n, C1KOMB_KOMB));
}

// Tells whether choice k, counted from 0, contains the action; ungrouped actions belong to every
// choice. It relies on the rows as BuildAusschlussgruppen last filled them and on
// MaxAusschlussGruppe from Calc.
int C1Komb::IsInAuswahl(int k, int iLeit, int iEinw) const
{
  if (iEinw < 1 || iEinw >= C1KOMB_EINW)
    return 0;
  const int g = m_Einw[iEinw].AltGrp;
  if (g <= 0)
    return 1;
  const int n = std::min(MaxAusschlussGruppe, C1KOMB_EINW - 1);
  if (n < 1)
    return 0;
  const int* rows[C1KOMB_EINW];
  for (int r = 0; r < n; ++r)
    rows[r] = &Ausschlussgruppen[r + 1][1];
  int chosen[C1KOMB_EINW] = {0};
  GetKombinationNr(k, n, C1KOMB_EINW - 1, rows, chosen);
  const int gLeit = (iLeit >= 1 && iLeit < C1KOMB_EINW) ? m_Einw[iLeit].AltGrp : 0;
  // An action of the leading action's group is refused even when chosen, because GenKombRegel adds
  // the leading action itself, with mode 1.
  for (int r = 0; r < n; ++r)
    if (chosen[r] == iEinw)
      return g != gLeit ? 1 : 0;
  return 0;
}

// Empties the rows of the groups marked in bGruppen and counts the choices again. The emptied rows
// are lost, so GenKombAuswahl refills them with BuildAusschlussgruppen for each set.
int C1Komb::LeereAusschlussgruppen(const std::vector<bool>& bGruppen)
{
  long long n = 1;
  for (int g = 1; g < C1KOMB_EINW; ++g) {
    if (g < static_cast<int>(bGruppen.size()) && bGruppen[g])
      std::fill(std::begin(Ausschlussgruppen[g]), std::end(Ausschlussgruppen[g]), 0);
    int len = 0;
    while (len + 1 < C1KOMB_EINW && Ausschlussgruppen[g][len + 1] != 0)
      ++len;
    if (len > 0)
      n *= len;
  }
  return static_cast<int>(std::min<long long>(n, C1KOMB_KOMB));
}

// Each entry of the result marks the groups to leave out in one pass of GenKombAuswahl. If groups
// 1, 2 and 3 are in use and group 1 excludes both others, the largest compatible sets are 1 alone
// and 2 with 3. The first entry then marks 2 and 3, the second marks 1.
std::vector<std::vector<bool>> C1Komb::GetGruppenAuslassungen() const
{
  // the groups in use that take part in an exclusion, the lowest first
  std::vector<int> x;
  for (int g = 1; g < C1KOMB_EINW; ++g) {
    bool belegt = false;
    for (int i = 1; i <= mQEinwAnz && i < C1KOMB_EINW && !belegt; ++i)
      belegt = m_Einw[mQEinw[i]].AltGrp == g;
    bool exklusiv = false;
    for (const auto& [a, b] : m_GruppenAusschluss)
      exklusiv |= a == g || b == g;
    if (belegt && exklusiv)
      x.push_back(g);
  }
  const int n = std::min<int>(static_cast<int>(x.size()), 16);
  if (n == 0)
    return {std::vector<bool>(C1KOMB_EINW, false)};
  auto vertraeglich = [&](unsigned m) {
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j)
        if ((m >> i & 1u) && (m >> j & 1u) && IsGruppenAusschluss(x[i], x[j]))
          return false;
    return true;
  };
  // every largest compatible set of groups, those holding the lower groups first
  std::vector<unsigned> sets;
  for (unsigned r = (1u << n); r-- > 0;) {
    unsigned m = 0;  // bit i of m is group x[i]; r orders the lowest group most significant
    for (int i = 0; i < n; ++i)
      if (r >> (n - 1 - i) & 1u)
        m |= 1u << i;
    if (!vertraeglich(m))
      continue;
    // Trying one more group at a time is enough, since each part of a compatible set is compatible
    // as well.
    bool groesster = true;
    for (int i = 0; i < n && groesster; ++i)
      if (!(m >> i & 1u) && vertraeglich(m | 1u << i))
        groesster = false;
    if (groesster)
      sets.push_back(m);
  }
  std::vector<std::vector<bool>> out;
  for (unsigned m : sets) {
    std::vector<bool> aus(C1KOMB_EINW, false);
    for (int i = 0; i < n; ++i)
      if (!(m >> i & 1u))
        aus[x[i]] = true;
    out.push_back(aus);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Generators

int C1Komb::GenKombAuswahl(int lastBefore, int Art)
{
  // exclusive groups: the choices of each largest compatible set of groups, the others left out
  int last = lastBefore;
  // No action leads here: all variable actions enter with mode 0. Numbering goes on from
  // lastBefore and the last slot used is returned, so calls can be chained as in Calc.
  for (const std::vector<bool>& aus : GetGruppenAuslassungen()) {
    BuildAusschlussgruppen(0, 0);
    const int n = LeereAusschlussgruppen(aus);
    for (int k = 0; k < n; ++k) {
      const int iKomb = ++last;
      if (iKomb >= C1KOMB_KOMB)
        throw C1Exception("C1Komb::SetLastKomb, zu viele Lastkombinationen", "C1Komb::GenKombAuswahl");
      AddPermanent(iKomb, Art);
      m_Komb[iKomb].Art = Art;
      for (int i = 1; i <= mQEinwAnz && i < C1KOMB_EINW; ++i) {
        const int a = mQEinw[i];
        const int g = m_Einw[a].AltGrp;
        if (g > 0 && g < C1KOMB_EINW && aus[g])
          continue;
        double ksi, ga_o, ga_u;
        if (IsInAuswahl(k, 0, a) && GetKsiGamma(Art, a, 0, ksi, ga_o, ga_u))
          SetLastKomb(iKomb, a, ksi, ga_o, ga_u);
      }
    }
  }
  return last;
}

// Fills slots from first on and hands back the last one used. Outside rule 5 each variable action
// leads in turn while the others accompany it, so 3 ungrouped actions give 3 combinations. Two
// groups of 2 actions that may act together leave 2 choices for each of the 4 leading actions,
// which gives 8. The slots must be clear, since load cases are appended.
int C1Komb::GenKombRegel(int Art, int iEinwAusschluss, int first, int& last)
{
  if (Art < 1 || Art > 6)
    return 0;
  const bool bGruppen = HasAusschlussgruppen();
  double ksi, ga_o, ga_u;

  if (Art == 5) {
    if (!bGruppen) {
      if (first + 1 >= C1KOMB_KOMB)
        throw C1Exception("C1Komb::SetLastKomb, zu viele Lastkombinationen", "C1Komb::GenKombRegel");
      AddPermanent(first, 5);
      for (int i = 1; i <= mQEinwAnz && i < C1KOMB_EINW; ++i)
        if (GetKsiGamma(5, mQEinw[i], 0, ksi, ga_o, ga_u))
          SetLastKomb(first, mQEinw[i], ksi, ga_o, ga_u);
      AddPermanent(first + 1, 5);
      m_Komb[first].Art = 5;
      m_Komb[first + 1].Art = 5;
      last = first + 1;
    } else {
      last = GenKombAuswahl(first - 1, 5);
    }
    return 1;
  }

  // Without variable actions the loop below would create nothing, yet the permanent actions still
  // need their one combination.
  if (mQEinwAnz < 1) {
    if (first >= C1KOMB_KOMB)
      throw C1Exception("C1Komb::SetLastKomb, zu viele Lastkombinationen", "C1Komb::GenKombRegel");
    AddPermanent(first, Art);
    m_Komb[first].Art = Art;
    last = first;
    return 1;
  }

  last = first - 1;
  for (int i = 1; i <= mQEinwAnz && i < C1KOMB_EINW; ++i) {
    const int leit = mQEinw[i];
    const int gLeit = m_Einw[leit].AltGrp;
    if (!bGruppen) {
      const int iKomb = ++last;
      if (iKomb >= C1KOMB_KOMB)
        throw C1Exception("C1Komb::SetLastKomb, zu viele Lastkombinationen", "C1Komb::GenKombRegel");
      AddPermanent(iKomb, Art);
      m_Komb[iKomb].Art = Art;
      if (GetKsiGamma(Art, leit, 1, ksi, ga_o, ga_u))
        SetLastKomb(iKomb, leit, ksi, ga_o, ga_u);
      for (int j = 1; j <= mQEinwAnz && j < C1KOMB_EINW; ++j) {
        const int a = mQEinw[j];
        // Without the test gLeit > 0 all ungrouped actions, having group 0 in common, would be
        // taken for one exclusive group and left out.
        if (a == leit || (gLeit > 0 && m_Einw[a].AltGrp == gLeit) ||
            IsGruppenAusschluss(gLeit, m_Einw[a].AltGrp))
          continue;
        if (GetKsiGamma(Art, a, 0, ksi, ga_o, ga_u))
          SetLastKomb(iKomb, a, ksi, ga_o, ga_u);
      }
    } else {
      if (!m_Einw[leit].use)
        continue;
      const int n = BuildAusschlussgruppen(leit, iEinwAusschluss);
      for (int k = 0; k < n; ++k) {
        const int iKomb = ++last;
        if (iKomb >= C1KOMB_KOMB)
          throw C1Exception("C1Komb::SetLastKomb, zu viele Lastkombinationen", "C1Komb::GenKombRegel");
        AddPermanent(iKomb, Art);
        m_Komb[iKomb].Art = Art;
        // A variable action that shares its group with the accidental action being combined does
        // not act, so its slot is filled without it.
        if (!InExcludedGroup(leit, iEinwAusschluss) && GetKsiGamma(Art, leit, 1, ksi, ga_o, ga_u))
          SetLastKomb(iKomb, leit, ksi, ga_o, ga_u);
        for (int j = 1; j <= mQEinwAnz && j < C1KOMB_EINW; ++j) {
          const int a = mQEinw[j];
          if (a == leit || !IsInAuswahl(k, leit, a))
            continue;
          if (GetKsiGamma(Art, a, 0, ksi, ga_o, ga_u))
            SetLastKomb(iKomb, a, ksi, ga_o, ga_u);
        }
      }
    }
  }
  return 1;
}

// Without groups, one combination holds all variable actions with a flat ksi. Rule 1 then adds one
// more for each variable action alone with ksi 1.0, so 3 variable actions give 1 + 3 = 4
// combinations.
int C1Komb::GenKombVereinfacht(int Art, int iEinwAusschluss, int first, int& last)
{
  if (Art < 1 || Art > 6)
    return 0;
  double ksi, ga_o, ga_u;
  if (!HasAusschlussgruppen()) {
    if (first >= C1KOMB_KOMB)
      throw C1Exception("C1Komb::SetLastKomb, zu viele Lastkombinationen", "C1Komb::GenKombVereinfacht");
    AddPermanent(first, Art);
    // Rule 5 gets no single-action combinations afterwards, so a lone variable action must have
    // its full 1.0 here. Under rule 1 the loop further down supplies that case.
    const double ksiAlle = (Art == 5 && mQEinwAnz <= 1) ? 1.0 : 0.9;
    for (int i = 1; i <= mQEinwAnz && i < C1KOMB_EINW; ++i)
      if (GetKsiGamma(Art, mQEinw[i], 0, ksi, ga_o, ga_u))
        SetLastKomb(first, mQEinw[i], ksiAlle, ga_o, ga_u);
    m_Komb[first].Art = Art;
    last = first;
  } else {
    last = GenKombAuswahl(first - 1, Art);
  }
  if (Art == 1) {
    for (int i = 1; i <= mQEinwAnz && i < C1KOMB_EINW; ++i) {
      const int a = mQEinw[i];
      const int iKomb = ++last;
      if (iKomb >= C1KOMB_KOMB)
        throw C1Exception("C1Komb::SetLastKomb, zu viele Lastkombinationen", "C1Komb::GenKombVereinfacht");
      AddPermanent(iKomb, 1);
      m_Komb[iKomb].Art = 1;
      if (!InExcludedGroup(a, iEinwAusschluss) && GetKsiGamma(1, a, 1, ksi, ga_o, ga_u))
        SetLastKomb(iKomb, a, 1.0, ga_o, ga_u);
    }
  }
  return 1;
}

// For kinds 2 to 5 mRegelFlags is input first and result afterwards: it selects rules, and
// UpdateRegelFlags then rewrites it. A rule from 1 to 5 that left no combination is therefore off
// in the next run unless its flag is set again.
int C1Komb::Calc(int iArtKomb, int /*reserved*/)
{
  if (!((iArtKomb >= 1 && iArtKomb <= 5) || iArtKomb == 11))
    throw C1Exception("C1Komb::Calc, unzul. Parameter ArtKomb1", "C1Komb::Calc");
  ArtKomb = iArtKomb;
  // a second run (the uplift run) must not append to the combinations of the first
  ClearKombinationen();
  mKombAnz = 0;

  // An action without load cases is marked unused, so GetKsiGamma and SetLastKomb refuse it. The
  // mark stays after the run.
  for (int i = 1; i < C1KOMB_EINW; ++i)
    if (m_Einw[i].AnzLf < 1)
      m_Einw[i].use = 0;
  // Both values must be ready before the generators run: IsInAuswahl takes MaxAusschlussGruppe as
  // the number of rows to choose from.
  VorhandeneAusschlussEinwirkungen = 0;
  MaxAusschlussGruppe = 0;
  for (int i = 1; i < C1KOMB_EINW; ++i) {
    const SEinwirkung& e = m_Einw[i];
    if (e.use && e.AltGrp > 0) {
      ++VorhandeneAusschlussEinwirkungen;
      MaxAusschlussGruppe = std::max(MaxAusschlussGruppe, e.AltGrp);
    }
  }
  const bool bGruppen = HasAusschlussgruppen();
  int last = 0;

  auto accidental = [&]() {
    for (int i = 1; i <= mAEinwAnz && i < C1KOMB_EINW; ++i) {
      const int a = mAEinw[i];
      // The rule 2 combinations are built anew for each accidental action, which is then appended
      // to every slot from first to last. With 2 accidental and 3 ungrouped variable actions this
      // gives 6.
      const int first = last + 1;
      GenKombRegel(2, a, first, last);
      double ksi, ga_o, ga_u;
      if (GetKsiGamma(2, a, 0, ksi, ga_o, ga_u))
        for (int k = first; k <= last; ++k)
          SetLastKomb(k, a, ksi, ga_o, ga_u);
    }
  };

  switch (iArtKomb) {
    case 1:
      if (!bGruppen) {
        BuildAllLfKomb(1, 1, 1.0);
        BuildAllLfKomb(2, 5, 1.0);
        last = 2;
      } else {
        last = GenKombAuswahl(0, 1);
        last = GenKombAuswahl(last, 5);
      }
      break;
    case 2:
    case 4:
    case 5:
      if (mRegelFlags[1])
        GenKombRegel(1, 0, last + 1, last);
      if (mRegelFlags[6])
        GenKombRegel(6, 0, last + 1, last);
      if (mRegelFlags[2])
        accidental();
      if (mRegelFlags[3])
        GenKombRegel(3, 0, last + 1, last);
      if (mRegelFlags[4])
        GenKombRegel(4, 0, last + 1, last);
      if (mRegelFlags[5])
        GenKombRegel(5, 0, last + 1, last);
      break;
    case 3:
      GenKombVereinfacht(1, 0, 1, last);
      if (mRegelFlags[2])
        accidental();
      GenKombVereinfacht(5, 0, last + 1, last);
      break;
    case 11:
      if (!bGruppen) {
        BuildAllLfKomb(1, 1, 2.0);
        last = 1;
      } else {
        last = GenKombAuswahl(0, 1);
      }
      break;
  }
  mKombAnz = last;

  // The clean-up comes before the flags, because it drops combinations and the flags are to show
  // the rules that remain.
  BereinigeKombinationen();
  UpdateRegelFlags();
  FillKLEDTabelle();
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Clean-up and flags

void C1Komb::BereinigeKombinationen()
{
  const int n = std::min(mKombAnz, C1KOMB_KOMB - 1);
  auto category = [this](int lf) {
    const int a = GetLfEinw(lf);
    return (a >= 1 && a < C1KOMB_EINW) ? m_Einw[a].Art : 0;
  };

  for (int k = 1; k <= n; ++k) {
    SKombination& c = m_Komb[k];
    // all load cases of one category act with the same combination factor
    for (int j = 1; j <= c.Anz && j < C1KOMB_LF; ++j) {
      // Raising in place does no harm: the maximum of a category stays the same when one member is
      // lifted to it. ksi 1.0 and 0.6 in one category both become 1.0.
      double m = c.ksi[j];
      for (int i = 1; i <= c.Anz && i < C1KOMB_LF; ++i)
        if (category(c.Lf[i]) == category(c.Lf[j]))
          m = std::max(m, c.ksi[i]);
      c.ksi[j] = m;
    }
    // Has to follow the raising, since a load case with ksi 0 may have been lifted by another of
    // its category and then stays. It also has to precede the comparison, or combinations could
    // differ only by load cases without effect.
    c.RemoveNullLastfaelle();
  }

  std::set<std::string> known;
  for (int k = 1; k <= n; ++k) {
    SKombination& c = m_Komb[k];
    if (c.Art == 0)
      continue;
    // Two combinations are the same when their texts are: factors equal to two decimals. The
    // text is only compared, so it is printed straight into one string.
    std::string sig;
    AppendPrinted(sig, "%d%d%d", c.Art, c.Anz, c.KLED);
    for (int j = 1; j <= c.Anz && j < C1KOMB_LF; ++j)
      AppendPrinted(sig, "%d%5.2f%5.2f%5.2f", c.Lf[j], c.ga_o[j], c.ga_u[j], c.ksi[j]);
    // insert reports false for a text already known, so the first of several equal combinations
    // stays. ksi 0.701 and 0.704 both print as 0.70 and count as equal.
    if (!known.insert(std::move(sig)).second) {
      c.Art = 0;
      c.Anz = 0;
      c.KLED = 0;
    }
  }

  // The deleted and the empty combinations leave no slot behind: an empty slot would be
  // numbered and skipped in the printed list, and evaluated as a combination with every result
  // zero, which takes the place of a design extreme that never changes sign.
  int kept = 0;
  for (int k = 1; k <= n; ++k) {
    const SKombination& c = m_Komb[k];
    if (c.Art == 0 || c.Anz < 1)
      continue;
    if (++kept != k) {
      SKombination& t = m_Komb[kept];
      t = c;
      // operator= does not carry KLED; without this line the slot would keep the class of its
      // former content.
      t.KLED = c.KLED;
    }
  }
  for (int k = kept + 1; k <= n; ++k)
    m_Komb[k].Clear();
  mKombAnz = kept;
}

int C1Komb::UpdateRegelFlags()
{
  for (int r = 1; r <= 5; ++r)
    mRegelFlags[r] = 0;
  for (int k = 1; k <= mKombAnz && k < C1KOMB_KOMB; ++k) {
    const int r = m_Komb[k].Art;
    if (r >= 1 && r <= 6)
      mRegelFlags[r] = 1;
  }
  return 1;
}

bool C1Komb::IsRegelVorhanden(int Art) const
{
  return Art >= 1 && Art <= 6 && mRegelFlags[Art] != 0;
}

void C1Komb::ClearKombinationen()
{
  // the combinations written so far; the others read as cleared already
  m_Komb.ForEach([](SKombination& c) { c.Clear(); });
}

// ---------------------------------------------------------------------------------------------
// Queries

SKombination* C1Komb::GetKombination(int iKomb)
{
  return (iKomb < 1 || iKomb > mKombAnz || iKomb >= C1KOMB_KOMB) ? nullptr : &m_Komb[iKomb];
}

const SKombination* C1Komb::GetKombination(int iKomb) const
{
  return (iKomb < 1 || iKomb > mKombAnz || iKomb >= C1KOMB_KOMB) ? nullptr : &m_Komb[iKomb];
}

bool C1Komb::IsBrandKomb(int iKomb) const
{
  const SKombination* c = GetKombination(iKomb);
  if (!c)
    return false;
  for (int j = 1; j <= c->Anz && j < C1KOMB_LF; ++j) {
    const SEinwirkung* e = GetEinwirkungPtr(GetLfEinw(c->Lf[j]));
    if (e && e->Brandlast)
      return true;
  }
  return false;
}

// One matching load case is enough. Besides the accidental kind, an action with
// bAussergewAlsSchnee counts too, so the answer does not depend on the rule of the combination.
bool C1Komb::IsAussergewKomb(int iKomb) const
{
  const SKombination* c = GetKombination(iKomb);
  if (!c)
    return false;
  for (int j = 1; j <= c->Anz && j < C1KOMB_LF; ++j) {
    const SEinwirkung* e = GetEinwirkungPtr(GetLfEinw(c->Lf[j]));
    if (e && (e->cArt == 'A' || e->cArt == 'a' || e->bAussergewAlsSchnee))
      return true;
  }
  return false;
}

bool C1Komb::HasNichtBemessen(int iKomb) const
{
  const SKombination* c = GetKombination(iKomb);
  if (!c)
    return false;
  for (int j = 1; j <= c->Anz && j < C1KOMB_LF; ++j) {
    const SEinwirkung* e = GetEinwirkungPtr(GetLfEinw(c->Lf[j]));
    if (e && e->NichtBemessen)
      return true;
  }
  return false;
}

// Changes the finished combinations, so it has to run after Calc, which builds the factors anew.
// With bNull false ga_u becomes 1.0 whatever the rule had given, so the call does not bring back
// an earlier value.
void C1Komb::SetGammaG(bool bNull, int lfAusnahme)
{
  for (int k = 1; k <= mKombAnz && k < C1KOMB_KOMB; ++k) {
    SKombination& c = m_Komb[k];
    for (int j = 1; j <= c.Anz && j < C1KOMB_LF; ++j) {
      const char kind = GetLfArt(c.Lf[j]);
      if ((kind == 'G' || kind == 'g') && c.Lf[j] != lfAusnahme)
        c.ga_u[j] = bNull ? 0.0 : 1.0;
    }
  }
}

const char* C1Komb::GetRegelName(int Art)
{
  return (Art >= 0 && Art <= 6) ? kRegelNamen[Art] : "";
}

// Goes by load case number and not by stored position, so the load cases appear in ascending order
// and once each. One that the pattern does not reach, or marks with anything but '1', reads as
// "günstig".
CString C1Komb::GetKombText(int iKomb, const char* pattern, const C1Ostrel* context,
                            const char* dialog, bool flag) const
{
  const SKombination* c = GetKombination(iKomb);
  if (!c)
    return CString();
  CString s = "(" + Word(GetRegelName(c->Art), context, dialog, flag) + ") ";
  const CString lfWord = Word("LF", context, dialog, flag);
  const CString unguenstig = Word("ungünstig", context, dialog, flag);
  const CString guenstig = Word("günstig", context, dialog, flag);
  for (int lf = 1; lf <= mLfAnz && lf < C1KOMB_LF; ++lf) {
    bool bIn = false;
    for (int j = 1; j <= c->Anz && j < C1KOMB_LF; ++j)
      if (c->Lf[j] == lf)
        bIn = true;
    if (!bIn)
      continue;
    s.AppendFormat("%s %d %s ", static_cast<const char*>(lfWord), lf,
                   static_cast<const char*>(PatternChar(pattern, lf) == '1' ? unguenstig
                                                                              : guenstig));
  }
  return s;
}

// Writes the combination as a sum in stored order, each load case with its gamma times ksi. With
// ga_o 1.5 and ksi 0.7, load case 3 prints as 1.05*(lc.3) when the pattern has '1' for it.
CString C1Komb::GetKombFormel(int iKomb, const char* pattern, const C1Ostrel* context,
                              const char* dialog, bool flag) const
{
  const SKombination* c = GetKombination(iKomb);
  if (!c)
    return CString();
  CString s = "(" + Word(GetRegelName(c->Art), context, dialog, flag) + ") ";
  for (int j = 1; j <= c->Anz && j < C1KOMB_LF; ++j) {
    const int lf = c->Lf[j];
    const double f = (PatternChar(pattern, lf) == '1' ? c->ga_o[j] : c->ga_u[j]) * c->ksi[j];
    s.AppendFormat(j < c->Anz ? "%4.2lf*(lc.%d) + " : "%4.2lf*(lc.%d)   ", f, lf);
  }
  return s;
}

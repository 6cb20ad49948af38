/*
 * Keeps the design locations of each member chain in a map keyed by the position rounded to 0.1
 * mm, so one position holds one record however often it is set. The single-flag setters build a
 * fresh record in SetOrtFlag, the multi-flag form fills one itself, and both end in SetOrt, which
 * checks the range and merges with a stored record. Reading goes by exact key, by a search outward
 * within a tolerance, or by a walk whose current key is kept per chain. A walk has to start with
 * Begin or End before Next and Prev find anything.
 */
#include "C1DrovikX.h"

#include "C1Exception.h"
#include "numeric_helpers.h"

int C1DrovikX::SetOrt(int iStabzug, SOrt& ort)
{
  CheckStabzug(iStabzug, "C1DrovikX::SetOrt");
  // Both chain ends count as inside; a position beyond them is refused with 0 and nothing is
  // stored.
  if (ort.x < 0.0 || ort.x > Stabzug[iStabzug].TL)
    return 0;
  // At 10000 steps per metre, 1.23456 m gives 12345.6 and so key 12346.
  const int k = RoundInt(ort.x * 10000.0);
  auto& m = m_Orte[iStabzug];
  auto it = m.find(k);
  ort.Ergebnis.Stabzug = iStabzug;
  if (it == m.end()) {
    m.emplace(k, ort);
    return 1;
  }
  // a location set again keeps every reason it was set for
  const SOrt& o = it->second;
  // The old flags are merged into the caller's record, which then replaces the stored one: its
  // name, member and results win, and the caller sees the merged flags too.
  ort.bAuflMitte |= o.bAuflMitte;
  ort.bAuflRand |= o.bAuflRand;
  ort.bMaxFeldM |= o.bMaxFeldM;
  ort.bEinzelLastL |= o.bEinzelLastL;
  ort.bEinzelLastR |= o.bEinzelLastR;
  ort.bQuerSprungL |= o.bQuerSprungL;
  ort.bQuerSprungR |= o.bQuerSprungR;
  ort.bVorgabe |= o.bVorgabe;
  it->second = ort;
  return 1;
}

int C1DrovikX::SetOrtFlag(int iStabzug, double x, int iStab, unsigned char SOrt::*flag)
{
  SOrt o;
  o.x = x;
  o.iStab = iStab;
  // A member number of 0 or less means unknown and is derived from the chain position; the local
  // position xl is not needed.
  if (iStab <= 0) {
    double xl;
    Stabzug2Stab(iStabzug, x, o.iStab, xl);
  }
  if (flag)
    o.*flag = 1;
  return SetOrt(iStabzug, o);
}

int C1DrovikX::SetOrtAuflMitte(int z, double x, int s) { return SetOrtFlag(z, x, s, &SOrt::bAuflMitte); }
int C1DrovikX::SetOrtAuflRand(int z, double x, int s) { return SetOrtFlag(z, x, s, &SOrt::bAuflRand); }
int C1DrovikX::SetOrtMaxFeldM(int z, double x, int s) { return SetOrtFlag(z, x, s, &SOrt::bMaxFeldM); }
int C1DrovikX::SetOrtEinzelLastL(int z, double x, int s) { return SetOrtFlag(z, x, s, &SOrt::bEinzelLastL); }
int C1DrovikX::SetOrtEinzelLastR(int z, double x, int s) { return SetOrtFlag(z, x, s, &SOrt::bEinzelLastR); }
int C1DrovikX::SetOrtQuerSprungL(int z, double x, int s) { return SetOrtFlag(z, x, s, &SOrt::bQuerSprungL); }
int C1DrovikX::SetOrtQuerSprungR(int z, double x, int s) { return SetOrtFlag(z, x, s, &SOrt::bQuerSprungR); }
int C1DrovikX::SetOrtVorgabe(int z, double x, int s) { return SetOrtFlag(z, x, s, &SOrt::bVorgabe); }
int C1DrovikX::SetOrtSonder(int z, double x, int s) { return SetOrtFlag(z, x, s, &SOrt::bSonder); }
int C1DrovikX::SetOrtX(int z, double x, int s) { return SetOrtFlag(z, x, s, nullptr); }

int C1DrovikX::SetOrtFlags(int iStabzug, double x, int iStab, bool b1, bool b2, bool b3,
                           bool b4, bool b5, bool b6, bool b7)
{
  CheckStabzug(iStabzug, "C1DrovikX::SetOrt");
  if (x < 0.0 || x > Stabzug[iStabzug].TL)
    return 0;
  SOrt o;
  o.x = x;
  o.iStab = iStab;
  if (iStab <= 0) {
    double xl;
    Stabzug2Stab(iStabzug, x, o.iStab, xl);
  }
  o.bAuflMitte = b1;
  o.bAuflRand = b2;
  o.bMaxFeldM = b3;
  o.bEinzelLastL = b4;
  o.bEinzelLastR = b5;
  o.bQuerSprungL = b6;
  o.bQuerSprungR = b7;
  o.bVorgabe = 1;
  return SetOrt(iStabzug, o);
}

int C1DrovikX::GetOrt(int iStabzug, double x, SOrt& ort) const
{
  CheckStabzug(iStabzug, "C1DrovikX::GetOrt");
  auto it = m_Orte[iStabzug].find(RoundInt(x * 10000.0));
  if (it == m_Orte[iStabzug].end())
    return 0;
  ort = it->second;
  return 1;
}

int C1DrovikX::GetOrt(int iStabzug, double x, double tol, SOrt& ort) const
{
  if (GetOrt(iStabzug, x, ort))
    return 1;
  const double s = tol * 0.001;
  // Nearer positions are tried first, the lower side before the upper. A tol of 0.01 gives steps
  // of 0.00001 m, and the last step lies just past tol.
  for (int k = 1; k <= 1001; ++k) {
    if (GetOrt(iStabzug, x - k * s, ort) || GetOrt(iStabzug, x + k * s, ort))
      return 1;
  }
  return 0;
}

int C1DrovikX::GetOrt(int iStabzug, const char* command, SOrt& ort)
{
  CheckStabzug(iStabzug, "C1DrovikX::GetOrt");
  const auto& m = m_Orte[iStabzug];
  if (m.empty() || !command)
    return 0;
  const CString c(command);
  // the map is ordered by descending key: begin() is the largest position
  auto found = m.end();
  if (c.CompareNoCase("Begin") == 0) {
    found = std::prev(m.end());
  } else if (c.CompareNoCase("End") == 0) {
    found = m.begin();
  } else if (c.CompareNoCase("Next") == 0 || c.CompareNoCase("Prev") == 0) {
    if (!m_bOrtWalk[iStabzug])
      return 0;
    // The walk is remembered by key and looked up on each call, so it yields 0 if that location is
    // gone.
    auto cur = m.find(m_iOrtWalk[iStabzug]);
    if (cur == m.end())
      return 0;
    if (c.CompareNoCase("Next") == 0) {
      // Next means a larger x, which is one entry back in this order. At either end the walk stays
      // where it was.
      if (cur == m.begin())
        return 0;
      found = std::prev(cur);
    } else {
      found = std::next(cur);
      if (found == m.end())
        return 0;
    }
  } else {
    return 0;
  }
  ort = found->second;
  m_iOrtWalk[iStabzug] = found->first;
  m_bOrtWalk[iStabzug] = true;
  return 1;
}

int C1DrovikX::GetAnzOrt(int iStabzug) const
{
  CheckStabzug(iStabzug, "C1DrovikX::GetAnzOrt");
  return static_cast<int>(m_Orte[iStabzug].size());
}

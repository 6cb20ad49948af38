// The sections of a plot slot: the section slots and stretch records, and the elevation of the
// member with its section stretches, supports and cross-sections.
#include "C1LastTr.h"

#include "C1Plot.h"
#include "C1Quer.h"
#include "plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
int T(double v)
{
  return static_cast<int>(v);
}

bool Near(double a, double b)
{
  // The tolerance is relative to the larger value: 24 and 24.02 match, 24 and 24.03 do not. Two
  // zeros match, but zero matches no other value.
  return std::fabs(a - b) <= 0.001 * std::max(std::fabs(a), std::fabs(b));
}

// Two sections that draw alike: shape, design code, profile and values within 0.1 %.
bool SameSection(const C1Quer& a, const C1Quer& b)
{
  // Name and the ends xa and xe are not compared, so slots that differ only in these join into one
  // stretch. The loop needs equal value counts to stay inside both sections.
  if (a.iQuer != b.iQuer || a.Bemetyp != b.Bemetyp || a.iProf != b.iProf || a.ProfAchse != b.ProfAchse ||
      a.GetWerteSize() != b.GetWerteSize())
    return false;
  for (int i = 1; i < a.GetWerteSize(); ++i)
    if (!Near(a.W(i), b.W(i)))
      return false;
  return true;
}
}

// Stores a trimmed copy, so the caller's section stays as it was. m_nQuer is the highest slot
// used, not a count; slots below it may be empty, and readers have to test for that.
int C1LastTr::SetQuer(int i, const C1Quer& q)
{
  if (i < 1 || i > kMaxQuer || q.iQuer < 1)
    return 0;
  auto copy = std::make_shared<C1Quer>(q);
  copy->Name.Trim();
  copy->Gruppe.Trim();
  copy->DBPath.Trim();
  // A steel section of 81 values keeps its widest flange as value 15 and its depth as value 12.
  if ((copy->Bemetyp == 2 || copy->Bemetyp == 5) && copy->GetWerteSize() >= 81)
  {
    copy->SetW(15, std::max({copy->W(10), copy->W(11), copy->W(15)}));
    copy->SetW(12, std::max({copy->W(12), copy->W(13), copy->W(14)}));
    // Cleared only after both maxima have been read. Storing a section again that went through
    // this changes nothing, as the maxima already sit in 15 and 12.
    for (int k : {10, 11, 13, 14})
      copy->SetW(k, 0.0);
  }
  m_Quer[i] = copy;
  m_nQuer = std::max(m_nQuer, i);
  return 1;
}

int C1LastTr::GetQuer(int i, C1Quer& q) const
{
  // On 0 the caller's q is left untouched.
  if (i < 1 || i > m_nQuer || !m_Quer[i])
    return 0;
  q = *m_Quer[i];
  return 1;
}

int C1LastTr::SetStelle(int i, int iArt, double w1, double w2, double w3, double w4)
{
  // m_nStelle is likewise the highest index; entries skipped below it are passed over when
  // drawing, by their iArt.
  if (i < 1 || i > 99 || (iArt != 1 && iArt != 2))
    return 0;
  m_Stelle[i].iArt = iArt;
  m_Stelle[i].w[0] = w1, m_Stelle[i].w[1] = w2, m_Stelle[i].w[2] = w3, m_Stelle[i].w[3] = w4;
  m_nStelle = std::max(m_nStelle, i);
  return 1;
}

// Draws the joined stretches along the member, then the supports and stretch records over them,
// and for kind 2 or 3 the cross-sections below. Stretches are collected first because the number
// of cross-sections sets the room for each.
int C1LastTr::PlotQuerschnitte(int iT, int lw, int x1, int y1, int x2, int y2, int kind, int /*flag*/)
{
  if (!m_pPlot)
    return 0;
  C1Plot& p = *m_pPlot;
  const double L = m_dL;
  const int strip = std::max(1, iT);
  const int D = T(0.8 * iT);

  // Stretches of equal sections.
  struct Stretch
  {
    int slot;
    C1Quer q;
  };
  std::vector<Stretch> stretches;
  for (int i = 1; i <= m_nQuer; ++i)
  {
    if (!m_Quer[i])
      continue;
    // Only the stretch before is compared, so equal sections with another between them stay apart.
    // The stretch keeps the slot and name of its first section: equal slots 1 and 2 followed by a
    // different 3 are labelled Q 1 and Q 3.
    if (!stretches.empty() && SameSection(stretches.back().q, *m_Quer[i]))
    {
      stretches.back().q.xe = m_Quer[i]->xe;
      continue;
    }
    stretches.push_back(Stretch{i, *m_Quer[i]});
  }
  for (std::size_t s = 0; s < stretches.size(); ++s)
  {
    const C1Quer& q = stretches[s].q;
    q.PlotLaengs(&p, x1, y1, x2, y2, L, strip, -strip / 2);
    if (s + 1 < stretches.size() && !SameSection(q, stretches[s + 1].q))
      q.PlotLaengsTeil(&p, x1, y1, x2, y2, L, strip, -strip / 2);
    CString name = q.Name;
    if (name.IsEmpty() && (kind == 2 || kind == 3))
      name.Format("Q %d", stretches[s].slot);
    if (!name.IsEmpty() && L > 0)
    {
      const double k = PlotDistance(x1, y1, x2, y2) / L;
      // A stretch that starts before the member is labelled from the member's start.
      const CPoint at = PlotPointOnLine(x1, y1, x2, y2, std::max(0.0, q.xa) * k + D, -strip);
      p.LabelAtPoint(at.x, at.y, PlotAngle(x1, y1, x2, y2), name, D, 0, 1, 0, 0, 0);
    }
    q.BemassLaengs(&p, x1, y1, x2, y2, L, iT, 2 * iT);
  }

  // Supports along the elevation.
  int size = T(0.03 * std::max(p.GetWidth(), p.GetHeight()));
  for (int i = 1; i <= m_nKnoten; ++i)
  {
    // The support sits at its share of the length: x = 4 on L = 8 is halfway. With L = 0 all fall
    // on the start.
    const double f = L > 0 ? m_Knoten[i].x / L : 0.0;
    PlotAuflager(i, T(x1 + (x2 - x1) * f), T(y1 + (y2 - y1) * f), size, size, iT, lw);
  }

  // Stretch records as small sections centred on their position.
  for (int i = 1; i <= m_nStelle; ++i)
  {
    const SStelle& st = m_Stelle[i];
    if (st.iArt != 1 && st.iArt != 2)
      continue;
    C1Quer small;
    small.iQuer = st.iArt == 1 ? 1 : 7;
    // w[0] is the centre in metres and w[1] the width in centimetres: 1.0 and 20 give 0.9 to 1.1.
    small.xa = st.w[0] - st.w[1] * 0.01 / 2;
    small.xe = st.w[0] + st.w[1] * 0.01 / 2;
    small.PlotLaengs(&p, x1, y1, x2, y2, L, strip / 2, -strip / 4);
  }

  // The cross-sections themselves below the elevation, one after the other.
  if (kind == 2 || kind == 3)
  {
    const int below = 4 * iT + T(0.1 * p.GetHeight());
    const double len = PlotDistance(x1, y1, x2, y2);
    const int n = static_cast<int>(stretches.size());
    for (int s = 0; s < n; ++s)
    {
      const C1Quer& q = stretches[s].q;
      const double extent = std::max(q.GetH(), q.GetB());
      const double room = 0.6 * len / std::max(1, n);
      // Each section gets an equal share of the member's length and fills at most 60 % of it, or
      // 15 % of the picture height if that is less. With len = 80000, four sections and height
      // 100000, room is 12000, so an extent of 24 gives a scale of 500.
      const double scale = extent > 0 ? std::min(room, 0.15 * p.GetHeight()) / extent : 0.0;
      RECT box;
      // Sections are centred in their shares: two of them stand at 0.25 and 0.75 of the length.
      q.PlotQuerschnitt(&p, scale, x1, y1, x2, y2, (s + 0.5) / std::max(1, n), iT, kind, below, &box);
    }
  }
  return 1;
}

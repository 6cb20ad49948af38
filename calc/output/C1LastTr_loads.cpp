// The load figure of a plot slot: the loads of the member in rows by load case, settlements,
// numbered dimension chains of the load positions, normal-force values and the extent marks.
#include "C1LastTr.h"

#include "C1BandPlacement.h"
#include "C1Plot.h"
#include "numeric_helpers.h"
#include "plot_formats.h"
#include "plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
int T(double v)
{
  return static_cast<int>(v);
}

constexpr int kStockNullPen = 8;

// One load position of the dimension chains: its row (the height of the row's base), start and
// length along the member, m.
struct SLastStelle
{
  double row;
  double start;
  double length;
};

struct SKette
{
  // 0 means not numbered yet; the numbers handed out start at 1.
  int number = 0;
  double row = 0.0;
  std::vector<SLastStelle> entries;
};

// An unknown letter keeps the class of the load before it, so the caller has to pass its last
// result back in.
int Klasse(char letter, int previous)
{
  switch (letter)
  {
  case 'G': case 'g': return 1;
  case 'Q': case 'q': case 'S': case 's': return 2;
  case 'A': case 'a': return 3;
  default: return previous;
  }
}

// Compares entry by entry, so both chains must already be sorted by start. The row plays no part,
// which lets chains of different rows share a number.
bool SameChain(const SKette& a, const SKette& b)
{
  if (a.entries.size() != b.entries.size())
    return false;
  for (std::size_t i = 0; i < a.entries.size(); ++i)
    if (!IsEqualTol(a.entries[i].start, b.entries[i].start) || !IsEqualTol(a.entries[i].length, b.entries[i].length))
      return false;
  return true;
}
}

// Orders load positions by row, then by start.
int CompareLastStelle(const void* a, const void* b)
{
  const SLastStelle& p = *static_cast<const SLastStelle*>(a);
  const SLastStelle& q = *static_cast<const SLastStelle*>(b);
  if (p.row < q.row)
    return -1;
  if (p.row > q.row)
    return 1;
  if (p.start < q.start)
    return -1;
  if (p.start > q.start)
    return 1;
  return 0;
}

// Writes n on a dot 8 % of the line's length past its end, moved sideways by offset: on a line of
// 1000 the dot sits at 1080. Half the text's width and height are taken off to centre the number
// on it.
int C1LastTr::PlotKettenNummer(int n, int x1, int y1, int x2, int y2, int h, int offset)
{
  if (!m_pPlot)
    return 0;
  C1Plot& p = *m_pPlot;
  const double l = PlotDistance(x1, y1, x2, y2);
  const CPoint P = PlotPointOnLine(x1, y1, x2, y2, 1.08 * l, offset);
  p.DrawPoint(P.x, P.y, T(1.2 * h), 1, 0, 0);
  CString text;
  text.Format("%d", n);
  p.SelectFont(h, 0.0, 0, 0);
  const int w = p.TextWidth(text, h);
  p.TextAt(P.x - w / 2, P.y - h / 2, text);
  p.PopFont();
  return 1;
}

// Works outward from the member: settlements first, then one row per load case, or a single row of
// all loads when nachLastfall is 0. The variable reached carries the height used so far from row
// to row, and stellen gathers positions for the dimension chains, which follow the last row. The
// last digit of typ picks what enters the chains: 1 point loads and moments, 2 stretch loads, 3
// both; from 10 on the chain numbers are left out. Gives 0 for art 0, otherwise 1, even without a
// plot.
int C1LastTr::PlotLasten(int iT, int x1, int y1, int x2, int y2, int art, int typ, int gemeinsamerMassstab,
                         int nachLastfall)
{
  if (art == 0)
    return 0;
  if (!m_pPlot)
    return 1;
  C1Plot& p = *m_pPlot;
  const int W = p.GetWidth();
  const int T8 = T(0.8 * iT);
  const int t1 = T(1.1 * iT), t2 = T(1.3 * t1);
  const double L = m_dL;
  const double len = PlotDistance(x1, y1, x2, y2);
  const bool vertical = m_iOrientierung == 2;

  // The base line of the loads, shifted to the loaded side.
  const int shift = m_iStielOben > 0 ? m_iStielOben + 2 * T8 : T8;
  // Negative offsets lie on the loaded side. The base line stands off the member by T8, or by
  // m_iStielOben + 2 * T8 where m_iStielOben is positive.
  const CPoint B1 = PlotPointOnLine(x1, y1, x2, y2, 0, -shift);
  const CPoint B2 = PlotPointOnLine(x1, y1, x2, y2, len, -shift);
  auto position = [&](int Feld, double a) { return Feld >= 1 && Feld <= kMaxKnoten ? m_Knoten[Feld].x + a : a; };

  // Common scale references.
  double R = 0.0, S = 0.0;
  // The references come from the loads as entered, over all load cases and before any cut at the
  // member ends. Without a common scale R and S stay 0.
  if (gemeinsamerMassstab)
  {
    for (INT_PTR k = 0; k < m_TrapezLast.GetSize(); ++k)
      R = std::max({R, std::fabs(m_TrapezLast[k].q1), std::fabs(m_TrapezLast[k].q2)});
    for (INT_PTR k = 0; k < m_TempLast.GetSize(); ++k)
      R = std::max(R, std::fabs(m_TempLast[k].Ke));
    for (INT_PTR k = 0; k < m_EinzelLast.GetSize(); ++k)
      S = std::max(S, std::fabs(m_EinzelLast[k].P));
  }

  C1BandPlacement placement(static_cast<int>(m_TrapezLast.GetSize() + m_EinzelLast.GetSize() +
                                             m_MomentLast.GetSize()) + 20 + 1);
  int symbol = 0;
  int reached = 0;  // largest height reached above the base line
  std::vector<SLastStelle> stellen;

  auto draw = [&](int number, int kind, const CString& s1, const CString& s2, double a, double e, double v1,
                  double v2, double ref, int K, int step, int gap, int fill, int side, int record) {
    SPlotLast d;
    // The load rectangles of the plot hold 98 symbols; further ones are drawn without the
    // overlap bookkeeping instead of ending the figure.
    d.iLast = number < MAX_RECT - 1 ? number : 0;
    d.iArt = kind;
    d.x1 = B1.x, d.y1 = B1.y, d.x2 = B2.x, d.y2 = B2.y;
    d.dLength = L;
    d.sText1 = s1, d.sText2 = s2;
    d.dStart = a, d.dExtent = e;
    d.dValue1 = v1, d.dValue2 = v2;
    d.dReference = ref;
    d.iMaxHeight = K;
    d.iStep = step;
    d.iGap = gap;
    d.iTextHeight = T8;
    d.pPlacement = &placement;
    d.iFill = fill;
    d.iSide = side;
    const int used = p.PlotLast(d);
    // record is the load's number in its own list, so loads of different types can carry the same
    // one.
    p.AddZeichenObj(3, record, -1, p.m_LastBand);
    return used;
  };

  // Settlements, before any row.
  for (int k = 1; k <= GetStsLastCount(); ++k)
  {
    // The load case is not tested, so settlements of case 0 appear too. They are drawn with number
    // 0, which keeps them out of the overlap search; the rows clear them through reached instead.
    int Lf, Feld, info;
    double wert;
    CString own;
    if (!GetStsLast(k, Lf, Feld, wert, own, info))
      continue;
    CString text = "ds=" + PlotFormatLoadValue(wert) + "cm";
    if (!own.IsEmpty())
      text = own;
    const double a = Feld >= 1 && Feld <= kMaxKnoten ? m_Knoten[Feld].x : 0.0;
    const int used = draw(0, 31, text, "", a, 0.0, wert, wert, R, T(1.5 * t1), T(1.5 * t2), 0, 1, 1, k);
    reached = std::max(reached, used + T(1.5 * t2));
  }

  // Rows.
  const int nRows = nachLastfall ? GetMaxLastfall() : 1;
  bool previousDrew = false;
  int fill = 1;
  for (int row = 1; row <= nRows; ++row)
  {
    // -1 makes inRow accept every load case. By load case the rows start at 1, so loads of case 0
    // get no row.
    const int Lf = nachLastfall ? row : -1;
    auto inRow = [&](int lf) { return Lf < 0 || lf == Lf; };
    if (nachLastfall && GetLastfallAnzahl(Lf) <= 0)
      continue;
    // With t2 = 572 a row starts 743 units beyond the height reached once the row before it has
    // drawn; the first row starts right at the height of the settlements.
    const int base = reached + (previousDrew ? T(1.3 * t2) : 0);
    bool drew = false;
    auto classOf = [&](int lf) {
      // fill outlives both load and row: a load case outside 0 to 99, or one with an unknown
      // letter, takes the class found last, at first 1.
      if (lf >= 0 && lf <= 99)
        fill = Klasse(m_Lastfall[lf].cKlasse, fill);
      return fill;
    };
    auto note = [&](int used, int K) {
      reached = std::max(reached, used + K);
      drew = true;
    };

    for (int k = 1; k <= GetTempLastCount(); ++k)
    {
      int lf, Feld, info;
      double a, b, Ke;
      CString own;
      if (!GetTempLast(k, lf, Feld, a, b, Ke, own, info) || !inRow(lf))
        continue;
      a = position(Feld, a);
      if (a > L)
        continue;
      // A stretch from 6 m over 4 m on an 8 m member is shortened to 2 m.
      if (a + b > L)
        b = L - a;
      CString text;
      // The value is cut to whole degrees: 12.9 is written as 12.
      text.Format("deltaT=%d Grad", T(Ke));
      if (!own.IsEmpty())
        text = own;
      note(draw(++symbol, 9, text, "", a, b, Ke, Ke, R, t1, t2, base, classOf(lf), 1, k), t1);
      if (typ % 10 >= 2)
        stellen.push_back(SLastStelle{static_cast<double>(base), a, b});
    }

    for (int k = 1; k <= GetTrapezLastCount(); ++k)
    {
      int lf, Feld, marke, info;
      double a, b, q1, q2;
      CString own;
      if (!GetTrapezLast(k, lf, Feld, a, b, q1, q2, own, marke, info) || !inRow(lf))
        continue;
      a = position(Feld, a);
      // The lower limit for b also keeps the interpolation below from dividing by 0.
      if (a > L || b < 0.01 || a + b < 0)
        continue;
      // Cut to the member, the values interpolated at the cuts.
      const double s0 = std::max(a, 0.0), e0 = std::min(a + b, L);
      // Example: a = -1, b = 4, q from 2 to 6 and L = 2 give s0 = 0 and e0 = 2, so v1 = 2 + 4 * 1
      // / 4 = 3 and v2 = 2 + 4 * 3 / 4 = 5.
      const double v1 = q1 + (q2 - q1) * (s0 - a) / b, v2 = q1 + (q2 - q1) * (e0 - a) / b;
      const int m = std::abs(marke);
      const int kind = (m >= 3 && m <= 6) ? m : m == 9 ? 19 : m == 2 ? 2 : 1;
      // The sign of marke selects the side and its absolute value the symbol; a negative one also
      // starts 2 * T8 further out.
      const int side = marke < 0 ? -1 : 1;
      const int gap = marke < 0 ? base + 2 * T8 : base;
      CString s1 = PlotFormatLoadValue(std::fabs(v1)), s2 = PlotFormatLoadValue(std::fabs(v2));
      if (!own.IsEmpty())
        s1 = own, s2.Empty();
      int K = T(0.8 * t1);
      if (kind == 19)
        K = T(1.3 * K);
      note(draw(++symbol, kind, s1, s2, s0, e0 - s0, v1, v2, R, K, t2, gap, classOf(lf), side, k), K);
      if (typ % 10 >= 2)
        stellen.push_back(SLastStelle{static_cast<double>(base), s0, e0 - s0});
    }

    for (int k = 1; k <= GetEinzelLastCount(); ++k)
    {
      int lf, Feld, marke, info;
      double c, P;
      CString own;
      if (!GetEinzelLast(k, lf, Feld, c, P, own, marke, info) || !inRow(lf))
        continue;
      c = position(Feld, c);
      double at = c, chainAt = c;
      // A load within 0.1 % of L counts as standing at the end. With L = 8 that is 7.992 to 8.008:
      // the symbol is drawn at 7.99, while the chain gets 8.00 and so ends exactly at L.
      if (std::fabs(c - L) <= 0.001 * L)
        at = L - 0.01, chainAt = L;
      else if (c > L)
        continue;
      const int m = std::abs(marke);
      // The same marke means another kind here than for a stretch load: 2 gives 12 instead of 2,
      // and values not listed give 11 instead of 1.
      const int kind = m == 3 ? 13 : m == 4 ? 14 : m == 5 ? 15 : m == 9 ? 19 : m == 2 ? 12 : 11;
      const int side = marke < 0 ? -1 : 1;
      const int gap = marke < 0 ? base + 2 * T8 : base;
      const CString text = own.IsEmpty() ? PlotFormatLoadValue(std::fabs(P)) : own;
      note(draw(++symbol, kind, text, "", at, 0.0, P, P, S, t2, t2, gap, classOf(lf), side, k), t2);
      if (typ % 10 == 1 || typ % 10 == 3)
        stellen.push_back(SLastStelle{static_cast<double>(base), chainAt, 0.0});
    }

    for (int k = 1; k <= GetMomentLastCount(); ++k)
    {
      int lf, Feld, info;
      double d, M;
      CString own;
      if (!GetMomentLast(k, lf, Feld, d, M, own, info) || !inRow(lf))
        continue;
      d = position(Feld, d);
      if (d > L)
        continue;
      const CString text = own.IsEmpty() ? PlotFormatLoadValue(std::fabs(M)) : own;
      // Moments do not enter R or S, so their reference is 0 even with a common scale.
      note(draw(++symbol, 21, text, "", d, 0.0, M, M, 0.0, t1, t2, base, classOf(lf), 1, k), t1);
      if (typ % 10 == 1 || typ % 10 == 3)
        stellen.push_back(SLastStelle{static_cast<double>(base), d, 0.0});
    }

    if (drew && nachLastfall)
    {
      // The name stands before the member's start by 9 % of the picture width, just beyond the top
      // of the row. It has to be placed before the next row raises reached.
      const CPoint at = PlotPointOnLine(B1.x, B1.y, B2.x, B2.y, -0.09 * W, -(0.4 * T8 + reached));
      p.LabelAtPoint(at.x, at.y, PlotAngle(x1, y1, x2, y2), m_Lastfall[Lf].Name, T(1.2 * T8), 0, 1, 1, 0, 0);
    }
    previousDrew = drew;
  }

  // Dimension chains of the load positions.
  if ((art == 1 || art == 2) && typ != 0 && !stellen.empty())
  {
    // Sorting by row first puts the entries of a row next to each other; the loop below opens a
    // new chain whenever the row changes and would otherwise split rows.
    std::qsort(stellen.data(), stellen.size(), sizeof(SLastStelle), CompareLastStelle);
    std::vector<SKette> chains;
    for (const SLastStelle& s : stellen)
    {
      if (chains.empty() || chains.back().row != s.row)
      {
        // At most 200 chains of 100 entries each are kept; what goes beyond that is not
        // dimensioned.
        if (chains.size() >= 200)
          break;
        chains.push_back(SKette{0, s.row, {}});
      }
      if (chains.back().entries.size() < 100)
        chains.back().entries.push_back(s);
    }
    int next = 0;
    for (std::size_t c = 0; c < chains.size(); ++c)
    {
      // A chain takes the number of an equal earlier one, otherwise the next free number: rows
      // loaded at 2 m, 2 m and 3 m get 1, 1 and 2.
      for (std::size_t e = 0; e < c && !chains[c].number; ++e)
        if (SameChain(chains[c], chains[e]))
          chains[c].number = chains[e].number;
      if (!chains[c].number)
        chains[c].number = ++next;
    }
    const double d = PlotDistance(m_iUntenX, m_iUntenY, x1, y1);
    const double scale = L > 0 ? len / L : 0.0;
    const int h8 = T8;
    for (const SKette& chain : chains)
    {
      // Chains with the same number fall on the same line. The offset counts from the shifted base
      // line, so m_iStielOben + 2 * T8 makes up for that shift where m_iStielOben is positive.
      // With T8 = 320, and d and m_iStielOben 0, chains 1 and 2 lie at 1120 and 1600.
      const int offset = T(chain.number * 1.5 * T8 + m_iStielOben + d + 2 * T8);
      if (typ < 10)
      {
        // beside its row on the loaded side (negative offsets lie there), and at the chain
        PlotKettenNummer(chain.number, B1.x, B1.y, B2.x, B2.y, h8, T(-chain.row - 0.5 * T8));
        PlotKettenNummer(chain.number, B1.x, B1.y, B2.x, B2.y, h8, offset);
      }
      auto dim = [&](double a, double b) {
        // Positions come in metres and are scaled to the drawn line, while the dimension text
        // keeps the metres.
        const CPoint A = PlotPointOnLine(B1.x, B1.y, B2.x, B2.y, a * scale, 0);
        const CPoint B = PlotPointOnLine(B1.x, B1.y, B2.x, B2.y, b * scale, 0);
        p.Bemassung(A.x, A.y, B.x, B.y, b - a, T8, offset, "");
      };
      // at is the furthest point dimensioned so far, so overlapping loads leave no gap to measure.
      // On 8 m, a stretch from 1 to 4 and a point load at 6 give 0-1, 1-4, 4-6 and 6-8; pieces up
      // to 0.01 are dropped.
      double at = 0.0;
      for (const SLastStelle& s : chain.entries)
      {
        if (s.start - at > 0.01)
          dim(at, s.start);
        at = std::max(at, s.start);
        if (s.length > 0.01)
        {
          dim(s.start, s.start + s.length);
          at = std::max(at, s.start + s.length);
        }
      }
      if (L - at > 0.01)
        dim(at, L);
    }
  }

  // Extent marks: invisible, they widen the picture so that the loads are not cut off.
  {
    // This must follow the rows, since reached is final only then; the mark leaves 4 * T8 beyond
    // the highest one.
    const CPoint top = PlotPointOnLine(B1.x, B1.y, B2.x, B2.y, 0, -(4 * T8 + reached));
    p.SelectStockPen2(kStockNullPen);
    p.Dot(x1, y1);
    p.Dot(top.x, top.y);
    p.PopPen();
  }

  // Normal forces.
  if (art == 3)
    for (int k = 1; k <= GetNormalKraftCount(); ++k)
    {
      int lf, Feld, info;
      double a, b, N1, N2;
      CString own;
      if (!GetNormalKraft(k, lf, Feld, a, b, N1, N2, own, info))
        continue;
      CString text;
      text.Format("%.1f", std::fabs(N1));
      // The text shows the absolute value, while N1 is passed with its sign.
      p.DrawAxialForce(x1, y1, x2, y2, L, text, N1, position(Feld, a), 3 * T8, 0.0, T8, 1);
      p.AddZeichenObj(3, k, -1, p.m_LastBand);
    }

  if (vertical)
  {
    // An upright member also gets an invisible mark 4 * T8 before its start, 1280 units with T8 =
    // 320.
    const CPoint before = PlotPointOnLine(x1, y1, x2, y2, -4 * T8, 0);
    const CPoint end = PlotPointOnLine(x1, y1, x2, y2, len - 4 * T8, 0);
    p.SelectStockPen2(kStockNullPen);
    p.Dot(x1, y1);
    p.Dot(before.x, before.y);
    p.MoveTo(x1, y1);
    p.LineTo(end.x, end.y);
    p.PopPen();
  }
  return 1;
}

// The member line of a plot slot with its supports, springs, bedding, column stubs, hinges and
// node dimensions, and the slot's node, bedding and hinge setters.
#include "C1LastTr.h"

#include "C1Plot.h"
#include "numeric_helpers.h"
#include "plot_geometry.h"

#include <algorithm>
#include <cmath>

namespace
{
int T(double v)
{
  // The cast cuts toward zero, not down: 22500.7 becomes 22500 and -0.9 becomes 0.
  return static_cast<int>(v);
}

constexpr int kStockNullPen = 8; // the plot core draws it with the white pen

// Sets an invisible mark: it widens the picture's extent only.
void Mark(C1Plot& p, int x, int y)
{
  p.SelectStockPen2(kStockNullPen);
  p.Dot(x, y);
  p.PopPen();
}

// The point at the fraction x / L from start to end.
CPoint NodePoint(int x1, int y1, int x2, int y2, double x, double L)
{
  // A length of zero or less puts each point on the start instead of dividing by zero.
  const double f = L > 0 ? x / L : 0.0;
  return CPoint(T(x1 + (x2 - x1) * f), T(y1 + (y2 - y1) * f));
}

// The quadrilateral around a segment, widened by w to both sides.
C1Rect Around(CPoint a, CPoint b, int w)
{
  const double l = PlotDistance(a.x, a.y, b.x, b.y);
  // The corners run along one side from a to b and back along the other, so the outline does not
  // cross itself.
  const CPoint p1 = PlotPointOnLine(a.x, a.y, b.x, b.y, 0, -w), p2 = PlotPointOnLine(a.x, a.y, b.x, b.y, l, -w);
  const CPoint p3 = PlotPointOnLine(a.x, a.y, b.x, b.y, l, w), p4 = PlotPointOnLine(a.x, a.y, b.x, b.y, 0, w);
  return C1Rect(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
}
}

// ---- Setters ---------------------------------------------------------------------------------

int C1LastTr::SetKnoten(int i, const Knotensatz& k)
{
  // Nodes count from 1 and index 0 is refused. The node count m_nKnoten is not touched here, so
  // the caller has to set it as well.
  if (i < 1 || i > kMaxKnoten)
    return 0;
  m_Knoten[i] = k;
  // The maxima only grow here. PlotSystemLinie reserves stub height as soon as one of them is
  // above zero.
  m_dMaxStielOben = std::max(m_dMaxStielOben, k.dStielOben);
  m_dMaxStielUnten = std::max(m_dMaxStielUnten, k.dStielUnten);
  return 1;
}

int C1LastTr::AddBettung(double a, double b, double k)
{
  // The member length must be set before this call. With a length of 5, a stretch from 4 over 1
  // fits, while one from 4.5 over 1 is refused.
  if (a < 0 || a + b > m_dL || m_nBettung >= 99)
    return 0;
  // The increment comes first, so entries fill 1 to 99 and the loops over them start at 1.
  m_Bettung[++m_nBettung] = SBettung{a, b, k};
  return 1;
}

int C1LastTr::AddGelenk(double x)
{
  if (x < 0 || x > m_dL || m_nGelenke >= 99)
    return 0;
  m_Gelenk[++m_nGelenke] = x;
  return 1;
}

CString C1LastTr::GetKnotenName(int i) const
{
  // The getters check the array range, not m_nKnoten, and answer an index outside it with an empty
  // or zero value.
  return i >= 1 && i <= kMaxKnoten ? m_Knoten[i].Name : CString();
}
int C1LastTr::GetKnotenTrans(int i) const
{
  return i >= 1 && i <= kMaxKnoten ? m_Knoten[i].iTrans : 0;
}
int C1LastTr::GetKnotenRot(int i) const
{
  return i >= 1 && i <= kMaxKnoten ? m_Knoten[i].iRot : 0;
}
int C1LastTr::GetKnotenDritt(int i) const
{
  return i >= 1 && i <= kMaxKnoten ? m_Knoten[i].iDritt : 0;
}
double C1LastTr::GetKnotenX(int i) const
{
  return i >= 1 && i <= kMaxKnoten ? m_Knoten[i].x : 0.0;
}
double C1LastTr::GetKnotenCz(int i) const
{
  return i >= 1 && i <= kMaxKnoten ? m_Knoten[i].cz : 0.0;
}
double C1LastTr::GetKnotenCm(int i) const
{
  return i >= 1 && i <= kMaxKnoten ? m_Knoten[i].cm : 0.0;
}

// ---- The member line ---------------------------------------------------------------------------

int C1LastTr::PlotSystemLinie(int flag, double sx, double sy, int iT, int lw, int& x1, int& y1, int& x2, int& y2)
{
  // The mode decides how much is drawn: -1 sets the extent marks at most, 0 adds the member line,
  // 1 the supports, and 2 or more the texts, bedding and dimensions. The steps depend on their
  // order, since labels and bedding deepen E and the dimensions are placed below it.
  if (!m_pPlot)
    return 1;
  C1Plot& p = *m_pPlot;
  const int W = p.GetWidth(), H = p.GetHeight();
  const bool horizontal = m_iOrientierung != 2, vertical = m_iOrientierung == 2;
  const bool detailed = m_iModus >= 2;

  // The two shares add up to 1 until the lower limit of 0.3 raises the smaller one. For sx = 3 and
  // sy = 1 they are 0.75 and 0.25, the latter raised to 0.3; with H = 100000 a horizontal member
  // then lies at y = 22500.
  const double s = std::fabs(sx) + std::fabs(sy);
  double rx = s > 0 ? std::fabs(sx) / s : 0.5, ry = s > 0 ? std::fabs(sy) / s : 0.5;
  rx = std::max(rx, 0.3);
  ry = std::max(ry, 0.3);
  // A set flag replaces the caller's end points with the standard position and hands them back
  // through the references; otherwise the passed points are used.
  if (flag)
  {
    if (vertical)
    {
      const int x0 = T(W / 2 - (ry - rx) * 0.5 * W);
      x1 = x2 = x0;
      y1 = H / 2;
      y2 = -H / 2;
    }
    else
    {
      const int y0 = T(-(ry - rx) * 0.5 * H);
      x1 = 0, y1 = y0, x2 = W, y2 = y0;
    }
  }
  // The marks come before the return for mode -1, so such a slot still takes up its width. With a
  // margin of 0.1 and W = 100000 they lie at -10000 and 110000.
  if (m_iOrientierung == 1 || m_iOrientierung == 2)
  {
    Mark(p, T(-m_dRand * W), 0);
    Mark(p, T((m_dRand + 1) * W), 0);
  }
  // Stubs are drawn at a fixed tenth of the picture height, not to scale: lengths of 3.0 and 2.5
  // both give 10000 for H = 100000.
  m_iStielOben = m_dMaxStielOben > 0 ? T(0.1 * H) : 0;
  m_iStielUnten = m_dMaxStielUnten > 0 ? T(0.1 * H) : 0;
  // The start point stands as the lowest point until a dimension replaces it below.
  m_iUntenX = x1, m_iUntenY = y1;
  if (m_iModus == -1)
    return 1;

  const double L = m_dL;
  const int n = m_nKnoten;
  const int labelOffsetX = T(0.02 * W), labelOffsetY = T(0.01 * W);
  int E = 0;     // depth reached by the placed texts below the label line
  int slot = 1;  // label slots, counted from 1

  // Node labels: spring and fixity texts.
  if (detailed && horizontal && n > 0)
  {
    const int h8 = T(0.8 * iT);
    p.SelectFont(h8, PlotAngleDeg(x1, y1, x2, y2), 1, 0);
    CPoint previous;
    for (int i = 1; i <= n; ++i)
    {
      const Knotensatz& k = m_Knoten[i];
      const CPoint P = NodePoint(x1, y1, x2, y2, k.x, L);
      const int lx = P.x + labelOffsetX, ly = P.y + labelOffsetY;
      if (i > 1)
        p.AddZeichenObj(1, i - 1, -1, Around(previous, P, T(0.3 * iT)));
      previous = P;
      CString rot, trans;
      // The limits keep negligible values out of the picture. A fixity must exceed 1.1, so 1.0
      // gives no text and 50 gives "Einspanngrad=50 %".
      if (k.iTrans == 2 && k.cz > 0.1)
        trans.Format("CZ=%d", T(k.cz));
      if (k.iRot == 2 && k.cm > 0.1)
        rot.Format("CM=%d", T(k.cm));
      if (k.iRot == 3 && k.cm > 1.1)
        rot.Format("Einspanngrad=%d %%", T(k.cm));
      for (const CString* text : {&rot, &trans})
      {
        if (text->IsEmpty())
          continue;
        // At the last node the rotation text is moved left by its own width, so that it ends where
        // it would otherwise begin and does not run past the member.
        int x = lx;
        if (i == n && text == &rot)
          x -= p.TextWidth(*text, h8);
        // Node texts and bedding texts share one slot count. A result of 0 leaves the depth E
        // unchanged.
        const int y = p.LabelInRow(slot++, x, ly + iT, *text, h8, 1, 0.08);
        if (y != 0)
          E = std::max(E, y - ly);
      }
    }
    p.PopFont();
  }

  // Elastic bedding: a band with spring bitmaps and the modulus.
  if (detailed && horizontal && m_nBettung > 0)
  {
    const int h8 = T(0.8 * iT);
    p.SelectFont(h8, 0.0, 0, 0);
    p.SelectPen(1, 0, 0, 1);
    double kmax = 0.0;
    // This keeps the modulus of largest magnitude with its sign, so moduli of one sign give ratios
    // between 0 and 1.
    for (int j = 1; j <= m_nBettung; ++j)
      if (std::fabs(m_Bettung[j].k) > std::fabs(kmax))
        kmax = m_Bettung[j].k;
    const int b = T(0.02 * W);
    for (int j = 1; j <= m_nBettung; ++j)
    {
      const SBettung& st = m_Bettung[j];
      const CPoint S = NodePoint(x1, y1, x2, y2, st.a, L), Q = NodePoint(x1, y1, x2, y2, st.a + st.b, L);
      const int xs = S.x, xe = Q.x, ys = S.y;
      p.Rectangle(xs, ys, xe, ys + b);
      // The stiffer the bedding, the closer the springs: the largest modulus gives 0.015 W, half
      // of it 0.03 W, and zero 0.045 W.
      const double spacing = kmax != 0 ? st.k / kmax * (0.015 * W - 0.045 * W) + 0.045 * W : 0.045 * W;
      double x = xs + 0.001 * W;
      // Both limits leave room for a whole bitmap of width b, within the stretch and before the
      // member end. x stays a double, so cutting the drawn position does not add up from spring to
      // spring.
      for (int count = 0; x <= xe - b && x <= x2 - b; ++count)
      {
        p.DrawBitmap("BITMAP_ELBA_FEDER", T(x), ys, T(x) + b, ys + b);
        // Without any modulus a single spring stands for the stretch. The test on the spacing also
        // prevents a loop that never advances.
        if (kmax == 0 || spacing <= 0)
          break;
        x += spacing;
      }
      CString text;
      text.Format("c=%d", RoundInt(st.k));
      const int ly = y1 + labelOffsetY;
      // Adding E places the modulus below the node texts already set.
      const int y = p.LabelInRow(slot++, xs, ly + iT + E, text, h8, 1, 0.08);
      if (y != 0)
        E = std::max(E, y - ly);
    }
    p.PopPen();
    p.PopFont();
  }

  // Supports and node names.
  if (n > 0)
  {
    int size = T(0.03 * std::max(W, H));
    if (vertical)
      size *= 2;
    for (int i = 1; i <= n; ++i)
    {
      const CPoint P = NodePoint(x1, y1, x2, y2, m_Knoten[i].x, L);
      // Supports are drawn before the member line, so the line lies on top of them.
      PlotAuflager(i, P.x, P.y, size, size, iT, lw);
      if (detailed && m_Knoten[i].iTrans > 0)
      {
        p.SelectFont(iT, 0.0, 1, 0);
        p.TextAt(P.x + labelOffsetX, P.y + labelOffsetY, m_Knoten[i].Name);
        p.PopFont();
      }
    }
  }

  // The member line.
  p.SelectPen(lw, 0, 0, 1);
  p.MoveTo(x1, y1);
  p.LineTo(x2, y2);
  p.PopPen();

  // Node and hinge dimensions.
  if (detailed)
  {
    // The first dimension row clears three text heights, the lower stubs and the placed texts.
    // With iT = 400, stubs of 10000 and E = 0 it lies at 11200.
    const int D = 3 * iT + m_iStielUnten + E;
    const int h8 = T(0.8 * iT);
    bool any = false;
    CPoint bottom(x1, y1);
    // A returned point (0, 0) counts as no dimension. Otherwise the span is added to the returned
    // start to get the end, and the last dimension kept determines the lowest point.
    auto keep = [&](CPoint start, CPoint a, CPoint b) {
      if (start.x == 0 && start.y == 0)
        return;
      bottom = CPoint(start.x + (b.x - a.x), start.y + (b.y - a.y));
      any = true;
    };
    for (int i = 1; i < n; ++i)
    {
      const Knotensatz &a = m_Knoten[i], &b = m_Knoten[i + 1];
      // A span is left out only if both of its nodes have neither a translation nor a rotation
      // kind.
      if (!(a.iTrans || a.iRot || b.iTrans || b.iRot))
        continue;
      const CPoint A = NodePoint(x1, y1, x2, y2, a.x, L), B = NodePoint(x1, y1, x2, y2, b.x, L);
      keep(p.Bemassung(A.x, A.y, B.x, B.y, std::fabs(b.x - a.x), h8, D, ""), A, B);
      p.AddZeichenObj(201, i, -1, p.m_LastFigure);
    }
    int offset = D;
    // With two nodes the span dimension already shows the full length, so the overall one starts
    // at three.
    if (n > 2)
    {
      offset = T(1.2 * iT + D);
      keep(p.Bemassung(x1, y1, x2, y2, L, h8, offset, ""), CPoint(x1, y1), CPoint(x2, y2));
    }
    for (int j = 1; j <= m_nGelenke; ++j)
    {
      const CPoint G = NodePoint(x1, y1, x2, y2, m_Gelenk[j], L);
      const int half = T(0.01 * W) / 2;
      p.DrawBitmap("BITMAP_GELE", G.x - half, G.y - half, G.x + half, G.y + half);
      p.AddZeichenObj(6, j, -1, C1Rect(G.x - half, G.y - half, G.x + half, G.y + half, 0));
      // Each hinge gets its own row, one text height below the previous one, measured from the
      // member start. With iT = 400, D = 1200 and three nodes, the overall row is at 1680 and the
      // hinges at 2080, 2480 and so on.
      offset += iT;
      keep(p.Bemassung(x1, y1, G.x, G.y, m_Gelenk[j], h8, offset, ""), CPoint(x1, y1), G);
      p.AddZeichenObj(206, j, -1, p.m_LastFigure);
    }
    if (any)
      m_iUntenX = bottom.x, m_iUntenY = bottom.y;
  }
  return 1;
}

// ---- Supports ----------------------------------------------------------------------------------

int C1LastTr::PlotAuflager(int i, int x, int y, int w, int h, int /*T*/, int lw)
{
  if (i < 1 || i > kMaxKnoten || m_iModus < 1 || !m_pPlot)
    return 1;
  C1Plot& p = *m_pPlot;
  const Knotensatz& k = m_Knoten[i];
  const int t = k.iTrans, g = k.iDritt;
  // A degree of fixity takes the same symbols as a rotational spring.
  const int r = k.iRot == 3 ? 2 : k.iRot;
  const bool first = i == 1, last = i == m_nKnoten;
  const bool vertical = m_iOrientierung == 2;
  int base = 0;
  bool free102 = false; // a free node with a positive third kind: bitmap 102 as it stands
  if (m_iModus == 1)
  {
    if (t >= 1)
    {
      base = g >= 1 ? 1 : g == 0 ? 2 : 0;
      // An end node held against rotation overrides the choice by third kind. A single node is
      // both first and last, and last wins.
      if (r == 1 && (first || last))
        base = last ? 4 : 3;
    }
    else if (t == 0 && g > 0)
      free102 = true;
  }
  else if (t == 1 || t == 2)
  {
    if (r == 0)
      base = g == 1 ? 1 : g == 0 ? 2 : 0;
    else if (r == 1)
    {
      // Only end nodes have sided symbols; an inner node held against rotation shares 7 and 8 with
      // the rotational spring.
      if (g == 1)
        base = last ? 4 : first ? 3 : 7;
      else if (g == 0)
        base = last ? 6 : first ? 5 : 8;
    }
    else if (r == 2)
      base = g == 1 ? 7 : g == 0 ? 8 : 0;
    // Base 0 stays 0, because the later steps read it as no matching support. A sprung support of
    // base 1 becomes number 151 on a horizontal member.
    if (t == 2 && base > 0)
      base += 50;
  }

  // Column stubs of a frame node on a horizontal member.
  if (m_iModus >= 2 && r == 4 && !vertical && (t == 1 || t == 2))
  {
    p.SelectPen(lw, 0, 0, 1);
    if (k.dStielOben > 0.01 && m_iStielOben > 0)
    {
      // y grows downward, so the upper stub ends at a smaller y. From y = 50000 with a stub of
      // 10000 and h = 3000, the end symbol fills 37000 to 40000.
      const int top = y - m_iStielOben;
      p.MoveTo(x, y);
      p.LineTo(x, top);
      const int c = T(0.2 * m_iStielOben) / 2, mid = (y + top) / 2;
      p.DrawBitmap("BITMAP_SCHNITTH", x - c, mid - c, x + c, mid + c);
      p.DrawAuflager(k.bObenFest ? 110 : 109, x - w / 2, top - h, x + w / 2, top);
    }
    if (k.dStielUnten > 0.01 && m_iStielUnten > 0)
    {
      const int bottom = y + m_iStielUnten;
      p.MoveTo(x, y);
      p.LineTo(x, bottom);
      const int c = T(0.2 * m_iStielUnten) / 2, mid = (y + bottom) / 2;
      p.DrawBitmap("BITMAP_SCHNITTH", x - c, mid - c, x + c, mid + c);
      p.DrawAuflager(k.bUntenFest ? 112 : 111, x - w / 2, bottom, x + w / 2, bottom + h);
    }
    p.PopPen();
  }

  // A support of base 0 on a bedded member in mode 1: a tick downward.
  if (base == 0 && !free102 && m_iModus == 1 && m_nBettung > 0 && !vertical)
  {
    p.SelectPen(1, 0, 0, 1);
    p.MoveTo(x, y);
    p.LineTo(x, T(y + 0.8 * h));
    p.PopPen();
  }

  int number = free102 ? 102 : base + (vertical ? 200 : 100);
  RECT box{x - w / 2, y, x + w / 2, y + h};
  // These vertical cases switch to numbers below 200 and must come before the box is chosen,
  // because they then hang below the node like the horizontal symbols.
  if (vertical && t == 0 && g == 1 && (r == 0 || r == 1))
    number = r == 1 ? 112 : 102;
  else if (number == 201 || number == 251)
    number = 101;
  if (number < 200)
  {
    // The sided symbols move beside the node and are centred on its height. For a node at 50000
    // and w = 3000, number 103 spans 47000 to 50000 across and 104 spans 50000 to 53000.
    if (number == 103 || number == 105)
      OffsetRect(&box, -w / 2, -h / 2);
    else if (number == 104 || number == 106)
      OffsetRect(&box, w / 2, -h / 2);
  }
  else if (number >= 203 && number <= 206)
  {
    // These symbols are centred on the node and enlarged: a size of 6000 becomes 9000, from 45500
    // to 54500 around 50000.
    const int w2 = T(1.5 * w), h2 = T(1.5 * h);
    box = RECT{x - w2 / 2, y - h2 / 2, x + w2 / 2, y + h2 / 2};
  }
  else
    box = RECT{x, y - h / 2, x + w, y + h / 2};
  p.DrawAuflager(number, box.left, box.top, box.right, box.bottom);
  p.AddZeichenObj(2, i, -1, C1Rect(box.left, box.top, box.right, box.bottom, 0));
  return 1;
}

int C1LastTr::PlotGelenkBitmap(int x, int y, int w, int h)
{
  // Unlike PlotAuflager, this returns 0 when nothing is drawn.
  if (m_iModus < 1 || !m_pPlot)
    return 0;
  m_pPlot->DrawBitmap("BITMAP_GELE", x - w / 2, y - h / 2, x + w / 2, y + h / 2);
  return 1;
}

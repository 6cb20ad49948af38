// The load drawing of a member: bands beside the member whose height follows the load, arrows
// of concentrated loads, moment arrows and settlement symbols, with their value labels kept clear
// of earlier bands.
#include "C1Plot.h"

#include "C1BandPlacement.h"
#include "C1Exception.h"
#include "numeric_helpers.h"
#include "plot_geometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Turns one load description into drawing calls. PlotLast converts member lengths to internal
// units, clips the load, derives the height at both ends, settles the gap and gets the corners
// from PlotLoadBandCorners; the kind in iArt then selects the draw method. The order of calls
// matters: a band that overlaps an earlier slot of m_LoadRects loses its labels, and m_LastBandEnd
// with m_dLastBandValue lets a continuing band drop a repeated start value. The labels go through
// LabelAlong and LabelAtPoint.
constexpr int kLabelMode = 1; // labels step outwards until they clear what is occupied

int T(double v)
{
  return static_cast<int>(v);
}

// The point at distance d from P towards Q, truncated.
CPoint Towards(CPoint P, CPoint Q, double d)
{
  const double l = PlotDistance(P.x, P.y, Q.x, Q.y);
  // Coinciding points give no direction and would divide by zero.
  if (l <= 0)
    return P;
  return CPoint(T(P.x + d * (Q.x - P.x) / l), T(P.y + d * (Q.y - P.y) / l));
}

// The fraction is not limited to 0..1: a larger one gives a point beyond Q.
CPoint Between(CPoint P, CPoint Q, double f)
{
  return CPoint(T(P.x + f * (Q.x - P.x)), T(P.y + f * (Q.y - P.y)));
}
}

int C1Plot::PlotLast(SPlotLast L)
{
  const int k = L.iArt;
  // Kind 10 belongs to neither group, and no draw branch below takes it.
  const bool distributed = k < 10, concentrated = k > 10;
  const double t = std::atan2(static_cast<double>(L.y1) - L.y2, static_cast<double>(L.x2) - L.x1);
  const double drawn = PlotDistance(L.x1, L.y1, L.x2, L.y2);
  // A member without length, drawn or given, has no scale along it: nothing can be placed.
  if (!(L.dLength > 0) || !(drawn > 0))
    return L.iGap;
  const double h = drawn / L.dLength; // internal units per length unit
  const int s = L.iSide == -1 ? -1 : 1;
  double va = L.dValue1, ve = L.dValue2, a = L.dStart, e = L.dExtent;
  const double length = L.dLength;
  CString text1 = L.sText1, text2 = L.sText2;

  // Distributed loads are clipped to the member, their values interpolated at the cut.
  if (distributed)
  {
    // The value is cut before the extent because it needs the old one: 1 to 4 from 4 over 3 on a
    // length of 5 gives ve = 1 + 3 * 1 / 3 = 2, then e = 1.
    if (a + e > length)
    {
      if (e != 0)
        ve = va + (ve - va) * (length - a) / e;
      e = length - a;
    }
    // A cut at the end shortened ve and e along the same slope, so the slope used here is still
    // that of the whole load. From -1 over 3 with 1 to 4, va becomes 2 and e becomes 2.
    if (a < 0)
    {
      if (e != 0)
        va = va - (ve - va) / e * a;
      e = e + a;
      a = 0;
    }
  }
  // A load wholly before the member leaves the clipping with a negative extent: start -3 and
  // extent 1 give a = 0, e = -2. Past the end, a start within 0.001 is still accepted.
  if (a + e < 0 || a > length + 0.001)
    return L.iGap;

  const int K = L.iMaxHeight;
  double w1 = 0, w2 = 0;
  if (concentrated)
  {
    const int W = m_iWidth;
    // a and e are in length units until S1 and S2 are formed, so text widths and picture shares
    // are divided by h.
    w1 = TextWidth(text1, L.iTextHeight) / h;
    a = a - W * 0.001 / h;
    // The given extent is replaced: a concentrated load takes a narrow strip plus the width of its
    // label.
    e = W * 0.004 / h + w1;
  }
  if (k == 21)
  {
    // Start and extent change by the same half height, so the far end stays where it was.
    a = a - K * 0.5 / h;
    e = e + K * 0.5 / h;
  }
  else if (k == 31)
    e = e + K / h;
  else if (k == 19)
  {
    // The stretch consists of the two label widths. Moving the start back by the width that comes
    // first puts the joint, where DrawTwoComponentLoad stands the vertical arrow, at the load's
    // position.
    w2 = TextWidth(text2, L.iTextHeight) / h;
    e = w1 + w2;
    if (ve > 0)
      a = a - w2;
    else if (ve < 0)
      a = a - w1;
  }

  const CPoint S1(T(L.x1 + h * a * std::cos(t)), T(L.y1 - h * a * std::sin(t)));
  const CPoint S2(T(L.x1 + h * (a + e) * std::cos(t)), T(L.y1 - h * (a + e) * std::sin(t)));

  // Heights of the band at its start and end.
  int h1 = K, h2 = K;
  const double R = L.dReference;
  if (R != 0)
  {
    // Value 2 with reference 4 and maximum height 400 gives 200. The sign is dropped here and
    // shows in the arrow direction; a value above the reference exceeds the maximum height.
    h1 = T(std::fabs(va) * K / R);
    h2 = T(std::fabs(ve) * K / R);
    // Small concentrated loads keep a readable arrow.
    if (k >= 11 && k <= 19 && h1 < 0.3 * K && h2 < 0.3 * K)
      h1 = T(0.3 * K);
    // Only h1 was raised above, so this copy also carries the minimum height over to h2.
    if (concentrated)
      h2 = h1;
  }
  else if (distributed && !IsEqualTol(va, ve))
  {
    const bool startLarger = std::fabs(va) > std::fabs(ve);
    const double larger = startLarger ? va : ve, smaller = startLarger ? ve : va;
    const double ratio = std::fabs(smaller / larger);
    // A reference to the height at the smaller value's end; the other end keeps the full K.
    int& hs = startLarger ? h2 : h1;
    hs = T(K * ratio);
    // With 0.5 against 10 the ratio is 0.05: the band runs to a point there and that end loses its
    // label.
    if (ratio <= 0.1)
    {
      hs = 0;
      (startLarger ? text2 : text1).Empty();
    }
  }

  // Gap and corners.
  int gap = L.iGap;
  CPoint A, B, C, D;
  if (gap == 0 || L.bForcePlacement)
  {
    if (L.iLast > 0 && L.pPlacement)
    {
      // Unforced placement asks for 0. Forced on side -1 it asks for 3.5 times the larger height,
      // 1050 for 200 and 300; on the other side for the given gap.
      const int asked = L.bForcePlacement ? (L.iSide == -1 ? T(3.5 * std::max(h1, h2)) : L.iGap) : 0;
      gap = L.pPlacement->Place(L.iLast, k, L.x1, L.y1, L.x2, L.y2, length, a, a + e, L.iStep, s, asked);
    }
    PlotLoadBandCorners(S1.x, S1.y, S2.x, S2.y, k, s, gap, h1, h2, A, B, C, D);
  }
  else
  {
    PlotLoadBandCorners(S1.x, S1.y, S2.x, S2.y, k, s, gap, h1, h2, A, B, C, D);
    if (L.iLast > 0)
    {
      // Checked before the slot is written and before the band is drawn, so a refused load leaves
      // no trace.
      if (L.iLast >= MAX_RECT - 1)
        throw C1Exception("iLast>=MAX_RECT-1", "C1Plot::PlotLast", "debug");
      // D comes before C so that the outline runs round the band and does not cross itself.
      const C1Rect outline(A.x, A.y, B.x, B.y, D.x, D.y, C.x, C.y);
      bool overlap = false;
      // Slot 0 means that no slot is used, hence the start at 1. Only lower slots are compared, so
      // loads have to be plotted in rising iLast.
      for (int j = 1; j < L.iLast && !overlap; ++j)
        overlap = outline.Intersects(m_LoadRects[j]);
      // Stored even when it overlaps, because the band is drawn all the same and later ones must
      // see it.
      m_LoadRects[L.iLast] = outline;
      if (overlap)
      {
        text1.Empty();
        text2.Empty();
      }
    }
  }
  // The two texts of kind 19 belong to different components, so equal values do not make one of
  // them redundant.
  if (IsEqualTol(va, ve) && k != 19)
    text2.Empty();

  const int th = L.iTextHeight;
  if (k == 6)
  {
    // One arrow at each end; the label runs along the member from each.
    const CPoint beyond(C.x + (C.x - A.x), C.y + (C.y - A.y));
    // In arrow mode P3 is unused and P4 only gives the label's direction. The second arrow has no
    // band after it, so beyond mirrors A at C: 0 and 1000 give 2000.
    DrawLoadBand(A, B, C, C, va, ve, text1, text2, th, L.iFill, 1);
    DrawLoadBand(C, D, beyond, beyond, va, ve, text1, text2, th, L.iFill, 1);
    SelectPen(0, 0, 0, 1);
    MoveTo(A.x, A.y);
    LineTo(C.x, C.y);
    PopPen();
    m_LastBand = C1Rect(C.x, C.y, D.x, D.y, D.x, D.y, C.x, C.y);
  }
  else
  {
    // Arrow mode 1, used for kinds 11 to 18, draws a single arrow at the start edge and no band.
    if (k < 9)
      DrawLoadBand(A, B, D, C, va, ve, text1, text2, th, L.iFill, 0);
    else if (k == 9)
      DrawLoadBandPlain(A, B, D, C, text1, th, L.iFill);
    else if (k >= 11 && k <= 18)
      DrawLoadBand(A, B, D, C, va, ve, text1, text2, th, L.iFill, 1);
    else if (k == 19)
      DrawTwoComponentLoad(A, B, D, C, va, ve, text1, text2, th, T(w1 * h), T(w2 * h), L.iFill);
    else if (k == 21)
      DrawMomentLoad(A, B, va, text1, th, L.iFill, t);
    else if (k == 31)
      DrawSettlement(A, B, va, text1, th, L.iFill, t);
    m_LastBand = C1Rect(A.x, A.y, B.x, B.y, D.x, D.y, C.x, C.y);
  }
  // 1 stands for 0, so a caller that passes the result back as iGap gets the given-gap branch, not
  // a new placement.
  return gap == 0 ? 1 : gap;
}

int C1Plot::DrawLoadBand(CPoint P1, CPoint P2, CPoint P3, CPoint P4, double dValue1, double dValue2,
                         const CString& sText1, const CString& sText2, int iTextHeight, int iFill, int bArrowMode)
{
  // The same flag decides about the pop at the end, which keeps the pen stack balanced.
  const bool pen = iFill >= 1 && iFill <= 3;
  if (pen)
    SelectPen(1, 0, 0, 1);
  SelectFillBrush(iFill);
  // A band that goes on from where the last one ended repeats no equal start value.
  const int close = T(m_iWidth * 0.001);
  bool showStart = true;
  // Must run before the two members are overwritten below. The ends count as joined within a
  // thousandth of the picture width in x and y.
  if (std::abs(P1.x - m_LastBandEnd.x) <= close && std::abs(P1.y - m_LastBandEnd.y) <= close)
    showStart = !IsEqualTol(dValue1, m_dLastBandValue);
  m_LastBandEnd = P4;
  m_dLastBandValue = dValue2;

  const double t = PlotAngle(P1.x, P1.y, P4.x, P4.y);
  const int o = T(m_iWidth * 0.01);
  if (!bArrowMode)
  {
    const POINT band[4] = {P1, P2, P3, P4};
    Polygon(band, 4);
    // A negative value swaps the end points, which turns the arrow round.
    if (dValue1 >= 0)
      Arrow(P1.x, P1.y, P2.x, P2.y, 'A', 1, iFill);
    else
      Arrow(P2.x, P2.y, P1.x, P1.y, 'A', 1, iFill);
    if (dValue2 >= 0)
      Arrow(P4.x, P4.y, P3.x, P3.y, 'A', 1, iFill);
    else
      Arrow(P3.x, P3.y, P4.x, P4.y, 'A', 1, iFill);
    // Equal values share one label centred on the band; otherwise each end gets its own, set
    // inwards by o.
    if (IsEqualTol(dValue1, dValue2))
    {
      if (iTextHeight > 0)
        LabelAlong(P1.x, P1.y, P4.x, P4.y, sText1, iTextHeight, kLabelMode, 0, 0, 0, 0);
    }
    else if (iTextHeight >= 1)
    {
      if (showStart)
        LabelAtPoint(P1.x, P1.y, t, sText1, iTextHeight, kLabelMode, 1, 0, o, 0);
      LabelAtPoint(P4.x, P4.y, t, sText2, iTextHeight, kLabelMode, 2, 0, -o, 0);
    }
  }
  else
  {
    if (dValue1 >= 0)
      Arrow(P1.x, P1.y, P2.x, P2.y, 'A', 2, iFill);
    else
      Arrow(P2.x, P2.y, P1.x, P1.y, 'A', 2, iFill);
    if (iTextHeight >= 1)
      LabelAtPoint(P1.x, P1.y, t, sText1, iTextHeight, kLabelMode, 1, 0, o, 0);
  }
  if (pen)
    PopPen();
  PopBrush();
  return 1;
}

int C1Plot::DrawLoadBandPlain(CPoint P1, CPoint P2, CPoint P3, CPoint P4, const CString& sText, int iTextHeight,
                              int iFill)
{
  const bool pen = iFill >= 1 && iFill <= 3;
  if (pen)
    SelectPen(1, 0, 0, 1);
  SelectFillBrush(iFill);
  const POINT band[4] = {P1, P2, P3, P4};
  Polygon(band, 4);
  const double t = PlotAngle(P1.x, P1.y, P4.x, P4.y), cs = std::cos(t), sn = std::sin(t);
  // The label's segment is shortened at both ends by 0.2 percent of the picture width.
  const int o = T(m_iWidth * 0.002);
  if (iTextHeight > 0)
    LabelAlong(T(P1.x + o * cs), T(P1.y - o * sn), T(P4.x - o * cs), T(P4.y + o * sn), sText, iTextHeight,
               kLabelMode, 0, 0, 0, 0);
  if (pen)
    PopPen();
  PopBrush();
  return 1;
}

int C1Plot::DrawMomentLoad(CPoint P1, CPoint P2, double dValue, const CString& sText, int iTextHeight, int iFill,
                           double dAngle)
{
  // The length of the start edge becomes the diameter of the moment circle.
  const int n = T(PlotDistance(P1.x, P1.y, P2.x, P2.y));
  const double half = n * 0.5;
  const int rop = SetCopyPen();
  SelectPen(1, 0, 0, 1);
  POINT head[4];
  const bool across = std::abs(P1.y - P2.y) >= 3;
  int R = 0, T0 = 0;
  if (across)
  {
    // The band's start edge stands across a flat member: the circle over it, the head on the right
    // for a positive moment.
    const int m = T((P1.y + P2.y) * 0.5);
    // R is taken from Lx plus n, not truncated on its own, so the width is exactly n: 10 with n =
    // 5 gives 7 and 12.
    const int Lx = T(P1.x - half);
    R = Lx + n;
    Arc(T(P2.x - half), P2.y, R, P1.y, R, m, Lx, m);
    // For n = 400 the head is 80 to either side and 200 long, so its tip reaches half a diameter
    // from the centre line.
    const int l = T(std::abs(R - Lx) * 0.2), w = T(l * 2.5);
    const int x = dValue >= 0 ? R : Lx;
    head[0] = POINT{x, m}, head[1] = POINT{x + l, m}, head[2] = POINT{x, m + w}, head[3] = POINT{x - l, m};
  }
  else
  {
    const int c = T((P1.x + P2.x) * 0.5);
    // The same figure turned by a quarter: the head sits at the lower end for a positive moment.
    T0 = T(P1.y - half);
    const int Bm = T0 + n;
    Arc(P2.x, T(P2.y - half), P1.x, Bm, c, T0, c, Bm);
    const int l = T(std::abs(Bm - T0) * 0.2), w = T(l * 2.5);
    const int y = dValue >= 0 ? Bm : T0;
    head[0] = POINT{c, y}, head[1] = POINT{c, y + l}, head[2] = POINT{c + w, y}, head[3] = POINT{c, y - l};
  }
  SelectFillBrush(iFill);
  Polygon(head, 4);
  PopBrush();
  if (iTextHeight > 0)
  {
    if (across)
      LabelAtPoint(R, P1.y, dAngle, sText, iTextHeight, kLabelMode, 0, 0, 0, 0);
    else
      LabelAtPoint(P1.x, T0, dAngle, sText, iTextHeight, kLabelMode, 1, 0, T(m_iWidth * 0.01), 0);
  }
  PopPen();
  RestoreRop(rop);
  return 1;
}

int C1Plot::DrawSettlement(CPoint P1, CPoint P2, double /*dValue*/, const CString& sText, int iTextHeight,
                           int /*iFill*/, double dAngle)
{
  const int n = T(PlotDistance(P1.x, P1.y, P2.x, P2.y));
  const double half = n * 0.5;
  const int rop = SetCopyPen();
  SelectPen(1, 0, 0, 1);
  const bool flat = P1.y == P2.y;
  RECT r;
  // Adding n after truncation keeps the symbol n wide across the edge even when half is a
  // fraction.
  if (flat)
    r = RECT{P2.x, T(P2.y - half), P1.x, T(P1.y - half) + n};
  else
    r = RECT{T(P2.x - half), P2.y, T(P1.x - half) + n, P1.y};
  DrawBitmap("BITMAP_SENKUNG", r.left, r.top, r.right, r.bottom);
  RestoreRop(rop);
  if (iTextHeight > 0)
    LabelAtPoint(r.right, r.bottom, dAngle, sText, iTextHeight, kLabelMode, flat ? 1 : 0, 0, 0, 0);
  PopPen();
  return 1;
}

int C1Plot::DrawTwoComponentLoad(CPoint P1, CPoint P2, CPoint P3, CPoint P4, double dValue1, double dValue2,
                                 const CString& sText1, const CString& sText2, int iTextHeight, int iWidth1,
                                 int iWidth2, int iFill)
{
  const double t = PlotAngle(P1.x, P1.y, P4.x, P4.y);
  const bool filled = iFill >= 1 && iFill <= 3;
  if (filled)
  {
    SelectFillBrush(iFill);
    const POINT band[4] = {P1, P2, P3, P4};
    Polygon(band, 4);
    SelectPen(1, 0, 0, 1);
  }
  // For a filled load this is the second push of the brush; the end pops once under filled and
  // once always.
  SelectFillBrush(iFill);
  const int n = T(PlotDistance(P1.x, P1.y, P2.x, P2.y));
  // The horizontal arrow is as long as the vertical one: r scales the stretch back to the start.
  const double r = iWidth2 != 0 ? static_cast<double>(n) / iWidth2 : 0.0;
  CPoint G, H, Q, Rp;
  if (dValue2 >= 0)
  {
    // G and H split the band at the joint and Q stops just short of it. With iWidth2 = 400 and n =
    // 200, r is 0.5 and the arrow is half of 396, or 198, long.
    G = Towards(P1, P4, iWidth2);
    H = Towards(P2, P3, iWidth2);
    Q = Between(P1, G, 0.99);
    Rp = Between(Q, P1, r);
  }
  else
  {
    // Mirrored: the first label's width comes first, and the horizontal arrow lies beyond the
    // joint towards P4.
    G = Towards(P1, P4, iWidth1);
    H = Towards(P2, P3, iWidth1);
    Q = Between(G, P4, 0.01);
    Rp = Between(Q, P4, r);
  }
  // A zero component gets no arrow here, unlike in DrawLoadBand, where 0 counts as positive.
  if (dValue1 > 0)
    Arrow(G.x, G.y, H.x, H.y, 'A', 2, iFill);
  else if (dValue1 < 0)
    Arrow(H.x, H.y, G.x, G.y, 'A', 2, iFill);
  if (dValue2 != 0)
    Arrow(Rp.x, Rp.y, Q.x, Q.y, 0, 2, iFill);
  if (iTextHeight > 0)
  {
    const int o = T(n * 0.3);
    // The labels run away from the joint in opposite directions, so they start apart. Values up to
    // 0.01 in size get an arrow but no label.
    const bool forward = dValue2 >= 0;
    if (std::fabs(dValue1) > 0.01)
      LabelAtPoint(G.x, G.y, t, sText1, iTextHeight, kLabelMode, forward ? 1 : 2, 0, forward ? o : -o, 0);
    if (std::fabs(dValue2) > 0.01)
      LabelAtPoint(Q.x, Q.y, t, sText2, iTextHeight, kLabelMode, forward ? 2 : 1, 0, forward ? -o : o, 0);
  }
  if (filled)
  {
    PopPen();
    PopBrush();
  }
  PopBrush();
  return 1;
}

// The symbols of the report pictures: arrows with filled heads, force arrows, markers, node
// symbols, right-angle markers, strips beside a segment and dimension lines with their value.
#include "C1Plot.h"

#include "numeric_helpers.h"
#include "plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// Serves only to turn the radians of the line angle into degrees for the font of a dimension line.
constexpr double kPi = 3.14159;
constexpr int kLabelMode = 1; // labels step outwards until they clear what is occupied

// The cast cuts towards zero, 2.9 to 2 and -2.9 to -2, so coordinates are truncated and not
// rounded.
int T(double v)
{
  return static_cast<int>(v);
}

// The label of a dimension line without a text of its own.
CString DimensionText(double value)
{
  char buffer[64];
  // The size without sign picks the format, while the signed value is printed. Below 1, two
  // decimals suffice if a hundred times the value is nearly whole: 0.25 stays "0.25", but 0.125
  // needs "0.125".
  const double a = std::fabs(value);
  if (a < 1)
    std::snprintf(buffer, sizeof buffer, IsNearInteger(value * 100, 0.001) ? "%4.2f" : "%5.3f", value);
  else if (a < 10000)
    std::snprintf(buffer, sizeof buffer, "%7.2f", value);
  else
    std::snprintf(buffer, sizeof buffer, "%8.1f", value);
  CString s(buffer);
  // The fixed field widths pad short numbers with blanks, which would shift a centred label.
  s.Trim();
  return s;
}
}

// Returns the previous mode for RestoreRop, or 0 when nothing is drawn, which RestoreRop takes as
// nothing to restore.
int C1Plot::SetCopyPen()
{
  if (!m_bZeichnen || !m_pDC)
    return 0;
  return ::SetROP2(m_pDC->m_hDC, R2_COPYPEN);
}

void C1Plot::RestoreRop(int iPrevious)
{
  if (m_bZeichnen && m_pDC && iPrevious)
    ::SetROP2(m_pDC->m_hDC, iPrevious);
}

// ---- Arrows --------------------------------------------------------------------------------------

namespace
{
// Tip, base point and half-width of the head of an arrow from (x1, y1) to (x2, y2); end 'A' puts
// the tip on the first point.
struct ArrowHead
{
  CPoint tip, from; // the line runs from `from` to `tip`
  double qx, qy;    // base point of the head
  double r;         // half-width of the head
  double sn, cs;    // sine and cosine of the arrow's angle
};

// The head is 0.4 of the length long and equally wide at either end. For a line of 2000, r = 400
// and the base lies 800 from the first point with 'A', otherwise 1200. Both factors count from the
// first point, whichever end carries the tip.
ArrowHead HeadOf(int x1, int y1, int x2, int y2, int iEnd)
{
  ArrowHead h{};
  const double l = PlotDistance(x1, y1, x2, y2);
  h.r = 0.2 * l;
  double f = 0.6;
  if (iEnd == 'A')
  {
    h.from = CPoint(x2, y2), h.tip = CPoint(x1, y1);
    f = 0.4;
  }
  else
    h.from = CPoint(x1, y1), h.tip = CPoint(x2, y2);
  // The angle counts upwards while y grows downwards, so the line runs along (cs, -sn) and (sn,
  // cs) is the direction across it.
  const double t = PlotAngle(x1, y1, x2, y2);
  h.sn = std::sin(t), h.cs = std::cos(t);
  h.qx = x1 + f * (x2 - x1);
  h.qy = y1 + f * (y2 - y1);
  return h;
}
}

int C1Plot::Arrow(int x1, int y1, int x2, int y2, int iEnd, int iPenWidth, int iFill)
{
  SelectPen(iPenWidth <= 0 ? 1 : iPenWidth, 0, 0, 1);
  const int rop = SetCopyPen();
  const ArrowHead h = HeadOf(x1, y1, x2, y2, iEnd);
  MoveTo(h.from.x, h.from.y);
  LineTo(h.tip.x, h.tip.y);
  const POINT head[3] = {{T(h.qx - h.r * h.sn), T(h.qy - h.r * h.cs)},
                         {h.tip.x, h.tip.y},
                         {T(h.qx + h.r * h.sn), T(h.qy + h.r * h.cs)}};
  // Popped before the head is filled, so the head is outlined with the caller's pen; ForceArrow
  // keeps its own pen for both polygons.
  PopPen();
  SelectFillBrush(iFill);
  Polygon(head, 3);
  PopBrush();
  RestoreRop(rop);
  return 1;
}

int C1Plot::ForceArrow(int x1, int y1, int x2, int y2, int iEnd, int iPenWidth, int iFill)
{
  SelectPen(iPenWidth <= 0 ? 1 : iPenWidth, 0, 0, 1);
  const int rop = SetCopyPen();
  const ArrowHead h = HeadOf(x1, y1, x2, y2, iEnd);
  MoveTo(h.from.x, h.from.y);
  LineTo(h.tip.x, h.tip.y);
  const POINT head[3] = {{T(h.qx - h.r * h.sn), T(h.qy - h.r * h.cs)},
                         {h.tip.x, h.tip.y},
                         {T(h.qx + h.r * h.sn), T(h.qy + h.r * h.cs)}};
  // The shaft is a filled strip of half-width 0.4 r from the head's base to the second point: for
  // a length of 1000, r = 200 and e = 80, making it 160 wide.
  const double e = 0.4 * h.r;
  const POINT shaft[4] = {{T(h.qx - e * h.sn), T(h.qy - e * h.cs)},
                          {T(x2 - e * h.sn), T(y2 - e * h.cs)},
                          {T(x2 + e * h.sn), T(y2 + e * h.cs)},
                          {T(h.qx + e * h.sn), T(h.qy + e * h.cs)}};
  SelectFillBrush(iFill);
  Polygon(head, 3);
  Polygon(shaft, 4);
  PopBrush();
  PopPen();
  RestoreRop(rop);
  // Keeps the outline of the shaft alone, without the head.
  m_LastBand = C1Rect(shaft[0].x, shaft[0].y, shaft[1].x, shaft[1].y, shaft[2].x, shaft[2].y, shaft[3].x, shaft[3].y);
  return 1;
}

// Places a force arrow along a member: dPos is scaled to internal units for the foot P, and the
// signed length c leads to E. Both calls pass 'A', so the order of the points decides where the
// head sits, at E for a value of 0 or more and at P for a negative one.
int C1Plot::DrawAxialForce(int x1, int y1, int x2, int y2, double dLength, const CString& sText, double dValue,
                           double dPos, int iHeight, double dReference, int iTextHeight, int iFill)
{
  const double t = PlotAngle(x1, y1, x2, y2);
  // A member of length 0 has no scale along it: the arrow stands on its start.
  const double k = dLength > 0 ? PlotDistance(x1, y1, x2, y2) / dLength : 0.0;
  // The arrow sits 2 % further along than its position, clear of a support symbol at the same place.
  const double a = dPos * 1.02 * k;
  // With a length of 5 drawn 10000 long, k = 2000 and position 2 lands 4080 along the member.
  const CPoint P(T(x1 + a * std::cos(t)), T(y1 - a * std::sin(t)));
  // Without a reference the arrow has the full iHeight whatever the value. With one, the sign
  // carries over: height 500, value -3 and reference 6 give -250, so E lies back towards the
  // member's start.
  const double c = dReference != 0 ? iHeight * dValue / dReference : iHeight;
  const CPoint E(T(P.x + c * std::cos(t)), T(P.y - c * std::sin(t)));
  const CPoint first = dValue >= 0 ? E : P;
  if (dValue >= 0)
    ForceArrow(E.x, E.y, P.x, P.y, 'A', 1, iFill);
  else
    ForceArrow(P.x, P.y, E.x, E.y, 'A', 1, iFill);
  // The label belongs to the head end; a text height of 0 or less leaves it out.
  if (iTextHeight > 0)
    LabelAtPoint(first.x, first.y, 0.0, sText, iTextHeight, kLabelMode, 2, 0, T(m_iWidth * -0.05), 0);
  return 1;
}

// ---- Markers and node symbols ----------------------------------------------------------------------

int C1Plot::DrawPoint(int x, int y, int iDiameter, int iStyle, int iColourIndex, COLORREF colour)
{
  if (iStyle < 0)
    return 1;
  // Resolved once, so that pen and brush get the same colour; the index -1 below passes it on
  // directly.
  const COLORREF c = ResolveColour(iColourIndex, colour);
  SelectPen(iStyle, -1, c, 1);
  SelectBrush(-1, c, nullptr);
  // Integer halving makes an odd diameter one unit smaller, 25 being drawn 24 across.
  const int half = iDiameter / 2;
  // An arc whose start and end coincide is a closed outline that leaves the inside as it was,
  // whereas style 0 fills the disc.
  if (iStyle >= 1)
    Arc(x - half, y - half, x + half, y + half, x + half, y + half, x + half, y + half);
  else
    Ellipse(x - half, y - half, x + half, y + half);
  PopPen();
  PopBrush();
  return 1;
}

int C1Plot::DrawKnoten(int x, int y, const CString& sText, int iTextHeight, double dAngle, int bTickLeft,
                       int bTickBelow, int bTickRight, int bTickAbove, int bFramed)
{
  const int c = TextWidth(sText, iTextHeight);
  // The text is centred on the point: half its height below the line of the label.
  const int centre = -(iTextHeight / 2);
  // Ticks are given for the unrotated symbol; the framed form turns them with its box, while the
  // disc form keeps them level whatever dAngle is.
  auto tick = [&](int ax, int ay, int bx, int by, bool rotate) {
    POINT p[2] = {{ax, ay}, {bx, by}};
    if (rotate)
      PlotRotatePoints(x, y, dAngle, p, 2);
    MoveTo(p[0].x, p[0].y);
    LineTo(p[1].x, p[1].y);
  };
  if (bFramed)
  {
    // The box is 1.2 times the text each way and a tick half its shorter side: text 20 wide and 30
    // high gives 24 by 36 and ticks of 12. The white fill hides lines meeting at the node, so the
    // label has to come after the polygon.
    const double cw = 1.2 * c, dh = 1.2 * iTextHeight;
    SelectPen(0, -1, RGB(0, 0, 0), 1);
    SelectStockBrush(WHITE_BRUSH);
    const int l = T(x - cw / 2), r = T(x + cw / 2), t = T(y - dh / 2), b = T(y + dh / 2);
    POINT box[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    PlotRotatePoints(x, y, dAngle, box, 4);
    Polygon(box, 4);
    LabelAtPoint(x, y, dAngle, sText, iTextHeight, 0, 0, 0, 0, centre);
    PopPen();
    PopBrush();
    const int n = T(0.5 * std::min(cw, dh));
    if (bTickLeft)
      tick(l, y, l - n, y, true);
    if (bTickBelow)
      tick(x, b, x, b + n, true);
    if (bTickRight)
      tick(r, y, r + n, y, true);
    if (bTickAbove)
      tick(x, t, x, t - n, true);
    return 1;
  }
  // The disc must hold the text in any direction, hence the larger of height and width. At a
  // height of 100 with a narrower text it is 140 across, and the ticks run from 70 to 112 from the
  // centre. The white disc goes first, then its outline, then the label.
  const int b = T(1.4 * std::max(iTextHeight, c));
  DrawPoint(x, y, b, 0, -1, RGB(255, 255, 255));
  DrawPoint(x, y, b, 1, 0, 0);
  LabelAtPoint(x, y, dAngle, sText, iTextHeight, 0, 0, 0, 0, centre);
  const double F = b / 2.0;
  const int f0 = T(F), f1 = T(1.6 * F);
  if (bTickLeft)
    tick(x - f0, y, x - f1, y, false);
  if (bTickBelow)
    tick(x, y + f0, x, y + f1, false);
  if (bTickRight)
    tick(x + f0, y, x + f1, y, false);
  if (bTickAbove)
    tick(x, y - f0, x, y - f1, false);
  return 1;
}

int C1Plot::DrawRightAngle(int x1, int y1, int x2, int y2, int px, int py, int iSize, int iQuadrant, int iStyle)
{
  if (iSize < 1 || iQuadrant < 1 || iQuadrant > 4 || iStyle < 1 || iStyle > 3)
    return 1;
  const double t = PlotAngle(x1, y1, x2, y2), cs = std::cos(t), sn = std::sin(t);
  const double s = iSize;
  // The signs of u and v choose the quadrant. For a horizontal direction and size 100, quadrant 1
  // puts M1 at (-100, 0) and M3 at (0, 100) from the corner; quadrant 3 puts them at (100, 0) and
  // (0, -100).
  const double u = iQuadrant <= 2 ? -s : s;
  const double v = iQuadrant == 1 || iQuadrant == 4 ? s : -s;
  const CPoint M1(T(px + u * cs), T(py + u * sn));
  const CPoint M2(T(M1.x + v * sn), T(M1.y + v * cs));
  const CPoint M3(T(px + v * sn), T(py + v * cs));
  if (iStyle == 1 || iStyle == 3)
  {
    const POINT square[4] = {{px, py}, {M1.x, M1.y}, {M2.x, M2.y}, {M3.x, M3.y}};
    Polygon(square, 4);
    // Leaves before any pen or brush is selected, so no pop is due.
    if (iStyle == 3)
      return 1;
  }
  // Stock object 0 is the white brush and 6 the white pen: the device selects each by its real
  // type, so the arc is drawn white on white over the square.
  SelectStockPen2(0);
  SelectStockBrush(6);
  // GDI sweeps counter-clockwise from start to end, so the ends swap between quadrants to keep the
  // pie to the quarter facing the corner; unswapped, it would cover the other three quarters.
  const CPoint from = iQuadrant == 1 || iQuadrant == 3 ? M3 : M1;
  const CPoint to = iQuadrant == 1 || iQuadrant == 3 ? M1 : M3;
  Pie(M2.x - iSize, M2.y - iSize, M2.x + iSize, M2.y + iSize, from.x, from.y, to.x, to.y);
  // The stock pen is still selected, so the two sides away from the corner are drawn over in it as
  // well.
  MoveTo(M1.x, M1.y);
  LineTo(M2.x, M2.y);
  LineTo(M3.x, M3.y);
  PopPen();
  PopBrush();
  return 1;
}

int C1Plot::DrawStrip(int x1, int y1, int x2, int y2, int iAlong, int iAcross, int iLength, int iWidth,
                      int iOrientation, CPoint& P1, CPoint& P2, CPoint& P3, CPoint& P4)
{
  // Negative sizes count as 0: the corners are still returned for orientations 1 and 2, but
  // nothing is filled.
  const int l = std::max(iLength, 0), w = std::max(iWidth, 0);
  POINT pts[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  if (iOrientation == 1 || iOrientation == 2)
  {
    // With iAlong 100, iAcross 0, length 300 and width 40, orientation 1 covers 100 to 400 along
    // and 0 to -40 across; orientation 2 covers 100 to 140 along and 0 to -300 across.
    const int d = iOrientation == 1 ? l : w; // along
    const int h = iOrientation == 1 ? w : l; // across
    P1 = PlotPointOnLine(x1, y1, x2, y2, iAlong, iAcross);
    P2 = PlotPointOnLine(x1, y1, x2, y2, iAlong, iAcross - h);
    P3 = PlotPointOnLine(x1, y1, x2, y2, iAlong + d, iAcross - h);
    P4 = PlotPointOnLine(x1, y1, x2, y2, iAlong + d, iAcross);
    pts[0] = P1, pts[1] = P2, pts[2] = P3, pts[3] = P4;
  }
  // Another orientation fills four points at the origin: nothing to see, but the box reaches it.
  if (l > 0 && w > 0)
    Polygon(pts, 4);
  return 1;
}

// Same strip with width and length in the opposite order of arguments, both plain ints, so a
// mix-up between the two entries compiles unnoticed.
int C1Plot::DrawStrip2(int x1, int y1, int x2, int y2, int iAlong, int iAcross, int iWidth, int iLength,
                       int iOrientation, CPoint& P1, CPoint& P2, CPoint& P3, CPoint& P4)
{
  return DrawStrip(x1, y1, x2, y2, iAlong, iAcross, iLength, iWidth, iOrientation, P1, P2, P3, P4);
}

// ---- Dimension lines -----------------------------------------------------------------------------------

CPoint C1Plot::Bemassung(int x1, int y1, int x2, int y2, double dValue, int iTextHeight, int iOffset,
                         const CString& sText)
{
  // A value of 0 or less is still drawn if it brings its own text; otherwise (0, 0) reports that
  // nothing was done.
  if (dValue <= 0 && sText.IsEmpty())
    return CPoint(0, 0);
  const double t = PlotAngle(x1, y1, x2, y2), sn = std::sin(t), cs = std::cos(t);
  // A positive offset moves a line running left to right downwards; exchanging its ends turns the
  // normal and moves it upwards.
  const CPoint S(T(x1 + iOffset * sn), T(y1 + iOffset * cs));
  const CPoint E(T(x2 + iOffset * sn), T(y2 + iOffset * cs));
  SelectPen(1, 0, 0, 1);
  MoveTo(S.x, S.y);
  LineTo(E.x, E.y);
  int J = T(0.6 * iTextHeight);
  const double l = PlotDistance(S.x, S.y, E.x, E.y);
  if (l <= 2 * J)
    J = T(l * 0.5);
  const int half = J / 2;
  // Each end gets a stroke of J to both sides across the line, one half as long along it, and a
  // dot.
  for (const CPoint& P : {S, E})
  {
    MoveTo(T(P.x - J * sn), T(P.y - J * cs));
    LineTo(T(P.x + J * sn), T(P.y + J * cs));
    MoveTo(T(P.x - half * cs), T(P.y + half * sn));
    LineTo(T(P.x + half * cs), T(P.y - half * sn));
    DrawPoint(P.x, P.y, T(0.6 * J), 0, 0, 0); // radius trunc(0.6 J) / 2
  }
  SelectFont(iTextHeight, t * 180.0 / kPi, 0, 0);
  const CString text = sText.IsEmpty() ? DimensionText(dValue) : sText;
  LabelAlong(S.x, S.y, E.x, E.y, text, iTextHeight, kLabelMode, 0, 0, 0, 0);
  // Has to follow LabelAlong, so that m_LastFigure takes what m_LastText holds after this label.
  m_LastFigure = m_LastText;
  PopFont();
  PopPen();
  return S;
}

// Both ends are put on iLevelY, so the line is horizontal however the measured points lie. The
// level already places it, hence offset 0, and the start is returned even if Bemassung drew
// nothing.
CPoint C1Plot::BemassungH(int x1, int /*y1*/, int x2, int /*y2*/, double dValue, int iTextHeight, int /*iLevelX*/,
                          int iLevelY, const CString& sText)
{
  Bemassung(x1, iLevelY, x2, iLevelY, dValue, iTextHeight, 0, sText);
  return CPoint(x1, iLevelY);
}

CPoint C1Plot::BemassungV(int /*x1*/, int y1, int /*x2*/, int y2, double dValue, int iTextHeight, int iLevelX,
                          int /*iLevelY*/, const CString& sText)
{
  Bemassung(iLevelX, y1, iLevelX, y2, dValue, iTextHeight, 0, sText);
  return CPoint(iLevelX, y1);
}

CPoint C1Plot::BemassungProj(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, double dValue,
                             int iTextHeight, int iOffset, int iSide, const CString& sText)
{
  const double tr = PlotAngle(x1, y1, x2, y2), ts = PlotAngle(x3, y3, x4, y4);
  // p is the part of segment 3-4 across the reference; taking it off point 4 leaves E, with 3-E
  // parallel to the reference. On a horizontal reference, (0, 0) to (300, -400) has length 500 and
  // p = 400, so E is (300, 0).
  const double p = PlotDistance(x3, y3, x4, y4) * std::sin(ts - tr);
  const CPoint E(T(x4 - p * std::sin(tr)), T(y4 + p * std::cos(tr)));
  // Side 2 measures the same stretch backwards, which puts the offset on its other side; any other
  // value draws nothing.
  if (iSide == 1)
    return Bemassung(x3, y3, E.x, E.y, dValue, iTextHeight, iOffset, sText);
  if (iSide == 2)
    return Bemassung(E.x, E.y, x3, y3, dValue, iTextHeight, iOffset, sText);
  return CPoint(0, 0);
}

CPoint C1Plot::BemassungProj2(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, double dValue,
                              int iTextHeight, int iOffset, int iSide, const CString& sText)
{
  const double tr = PlotAngle(x1, y1, x2, y2), ts = PlotAngle(x3, y3, x4, y4);
  // 1.57075 here, as these dimension lines have always been drawn.
  const double p = PlotDistance(x3, y3, x4, y4) * std::sin(1.57075 - (ts - tr));
  const CPoint E(T(x4 - p * std::cos(tr)), T(y4 + p * std::sin(tr)));
  if (iSide == 1)
    return Bemassung(x3, y3, E.x, E.y, dValue, iTextHeight, iOffset, sText);
  if (iSide == 2)
    return Bemassung(E.x, E.y, x3, y3, dValue, iTextHeight, iOffset, sText);
  return CPoint(0, 0);
}

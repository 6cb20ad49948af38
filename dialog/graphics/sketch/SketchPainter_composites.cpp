// SketchPainter: composite detail sketches: a row of fasteners through a plate, a bracket in
// section around a member, a linear distribution over a depth, and the dimensioned detail of an
// inclined member on its base with the regions beside it, in 2D and in 3D.
#include "SketchPainter.h"
#include "SketchPainter_text_internal.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"
#include "toolbox_pointlist.h"
#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace
{
constexpr COLORREF kWhite = 0xFFFFFF;
// COLORREF holds its bytes as 0x00BBGGRR, so this is a blue with C0 in the blue byte and not a
// red.
constexpr COLORREF kWaterColour = 0xC04040;
constexpr COLORREF kMemberColour = 0x808080;

XY Plus(XY p, double dx, double dy) { return XY{p.x + dx, p.y + dy}; }

Line2D Through(XY p1, XY p2)
{
  Line2D line;
  line.SetThroughPoints(p1, p2);
  return line;
}

// The first part of the detail's view set-up on a 2D control: the frame P-Q as an invisible
// line, the view fitted to it and the text height of the percent of the widened view's height;
// the drawing is left empty.
double FitDetailView(SketchPainter& p, CPlavox2D* c, XY P, XY Q, double percent)
{
  // The control is cleared first so that the extents come from the frame line alone.
  c->Clear();
  p.SetColourAndKind(c, kWhite, 4);
  c->DrawLine(P.x, P.y, Q.x, Q.y);
  c->UpdateExtents();
  c->SetViewWindow(0, 0, 0, 0);
  XY low = P, high = Q;
  // FitView gets pointers to the corner copies and widens them to the view, so P and Q themselves
  // stay as they were.
  p.FitView(c, &low, &high, TRUE);
  // With percent 2 and a fitted height of 118 the result is 2 * 4 * 118 * 0.01 = 9.44.
  return percent * 4 * std::fabs(high.y - low.y) * 0.01;
}

// The geometry of the detail (see ComputeSupportDetail) and its frame P-Q before the text height
// is added on top.
struct DetailLayout
{
  XY G[11], PA[8], PB[4];
  double size = 0;
  XY P, Q;
};
DetailLayout LayOutDetail(double a, double b, double c, double d, double e, double f)
{
  DetailLayout L;
  ComputeSupportDetail(L.G, L.PA, L.PB, a, b, c, d, e, f, &L.size);
  L.P = L.PA[2];
  // One text height of room is left above the upper load strip: for a = 100, b = 50, c = 30, d =
  // 0, e = 30° and f = 20 the frame runs from (-100, 0) to (40, 118).
  L.Q = XY{L.G[4].x, L.PB[3].y + L.size};
  return L;
}

// A length of the detail's centimetres written in metres.
std::string Metres(double centimetres) { return Number2(centimetres / 100) + " m"; }
} // namespace

// Heights are measured from the row's axis at start.y and multiplied by u, so side 1 turns the
// whole figure downwards. There is no saving or restoring of the style here: the plate's colour
// and width remain the painter's current style after the call.
void SketchPainter::DrawFastenerRow(CPlavox2D* c, int side, COLORREF colour, XY start,
                                    const std::vector<double>& spacings, double d, double b, double D,
                                    double extensionLeft, double extensionRight)
{
  if (!c)
    return;
  // The end lines reach past the plate by a quarter of the remaining distance: d = 1 and b = 0.4
  // give m = 0.4 + 0.6 / 4 = 0.55.
  const double px = start.x, py = start.y, u = side == 1 ? -1.0 : 1.0, m = b + std::fabs(d - b) / 4;
  if (extensionLeft != 0)
  {
    SetColourAndKind(c, 0, 1);
    c->DrawLine(px - extensionLeft, py + d * u, px - extensionLeft, py + (d - m) * u);
  }
  double x = px;
  for (double s : spacings)
  {
    // Spacings add up from the start point, which carries no fastener itself: start x 1 with
    // spacings 1 and 2 puts fasteners at 2 and 4.
    x += s;
    SetLineStyle(c, 0, 0, colour, 0);
    DrawFilledCircle(c, x, py, D);
    SetColourAndKind(c, 0, 1);
    c->DrawLine(x, py, x, py + d * u);
    SetFillColour(c, 0);
    DrawFilledCircle(c, x, py, 0.2 * D);
  }
  // Here x is the last fastener, or the start when there are no spacings, so the right extension
  // counts from there.
  if (extensionRight != 0)
  {
    SetColourAndKind(c, 0, 1);
    c->DrawLine(x + extensionRight, py + d * u, x + extensionRight, py + (d - m) * u);
  }
  SetLineStyle(c, 0, 0, colour, 0);
  // A negative extension draws its end line above but must not shorten the plate, hence the clamp
  // to 0. The plate fills the band from d - b to d: y 2.6 to 3 for start y 2, d 1 and b 0.4.
  DrawStyledRectangle(c, XY{px - std::max(0.0, extensionLeft), py + (d - b) * u},
                      XY{x + std::max(0.0, extensionRight), py + d * u});
  ApplyStyle(c);
}

void SketchPainter::DrawBracketSection(CPlavox2D* c, int kind, COLORREF colour, XY base, double A, double B,
                                       double C, double D, double E, XYVector memberOutline)
{
  if (!c)
    return;
  const double px = base.x, py = base.y;
  // Bit 0x10 mirrors the figure left to right; kinds 1 and 17 also turn the bracket downwards.
  const double sx = (kind & 0x10) ? -1.0 : 1.0, sy = (kind == 1 || kind == 17) ? -1.0 : 1.0;
  const double V = XYVectorMaxY(memberOutline) - XYVectorMinY(memberOutline);
  const double Dx = D * sx, Ex = E * sx;
  const XY P = base;
  const XY p1{px, py + A * sy}, p2{px + B * sx, p1.y}, p3{p2.x, p1.y - C * sy}, p4{px + Ex, p3.y}, p5{p4.x, py};
  const XY p7{px, py - 0.1 * V}, p8{px, py + 0.1 * V}, p9{px + Dx, p8.y}, p10{px + Dx, p7.y};
  const XY p11{px + 2 * Dx, p3.y}, p12{p11.x, p8.y}, p13{p11.x, p7.y}, p14{p11.x - Ex, p7.y}, p15{p14.x, p3.y};
  // For a kind other than these four both flags are false, and just the line from p2 to p3 and the
  // member are drawn.
  const bool angle = kind == 1 || kind == 17, channel = kind == 0 || kind == 16;
  if (angle || channel)
  {
    SetLineStyle(c, 0, 0, colour, 0);
    DrawPolygon(c, angle ? XYVector{P, p1, p2, p3, p4, p5} : XYVector{P, p1, p2, p3, p11, p13, p14, p15, p4, p5});
    SetLineStyle(c, 0, 0, 0, 0);
    DrawPolygon(c, angle ? XYVector{p7, p8, p9, p10} : XYVector{p7, p8, p12, p13});
  }
  SetColour(c, colour, FALSE);
  c->DrawLine(p2.x, p2.y, p3.x, p3.y);
  // The outline is a copy, so the caller's points stay unchanged. A factor of -1 acts on x and y
  // alike: the point (-0.5, -0.5) becomes (0.5, 0.5) before the move, a reflection through the
  // origin and not a mirror image.
  ScalePoints(memberOutline, 0, 0, sx);
  TranslatePoints2D(memberOutline, px + Dx, py);
  SetLineStyle(c, 0, 0, colour, 0);
  DrawPolygon(c, memberOutline);
}

void SketchPainter::DrawLinearDistribution(CPlavox2D* c, XY corner1, XY corner2, double value1, double value2,
                                           double length1, double length2, const char* text1, const char* text2,
                                           double textHeight)
{
  if (!c)
    return;
  const double x1 = corner1.x, y1 = corner1.y, x2 = corner2.x, y2 = corner2.y, W = x2 - x1;
  // The left fifth of the box is kept free for the two length dimensions, the second of them
  // standing e further in.
  const double e = 0.1 * W, xs = x1 + 0.2 * W;
  const bool sameSide = (value1 > 0 && value2 > 0) || (!(value1 > 0) && !(value2 > 0));
  // Values on one side overlap, so the larger one sets the extent; values on opposite sides add
  // up. A zero beside a positive value takes the sum, which gives the same number.
  const double g = sameSide ? std::max(std::fabs(value1), std::fabs(value2)) : std::fabs(value1) + std::fabs(value2);
  // The scales divide by both lengths and the lateral extent.
  if (length1 == 0 || length2 == 0 || g == 0)
    return;
  // The line through the two values runs on past length2 to length1, so its lateral travel grows
  // by length1 / length2. For 0 and 2 over lengths 3 and 1, a width of 8 gives sh = 8 / 6, and the
  // line ends exactly at xs.
  const double sv = (y2 - y1) / length1, sh = (x2 - xs) / (length1 / length2 * g);
  const double u1 = sh * value1, u2 = sh * value2, yL = y2 - sv * length2;
  // Positive values are drawn to the left of the reference line xr and negative ones to the right,
  // so xr moves right as far as positive values need. For 2 and -1 with sh = 8 / 9 it is xs + 16 /
  // 9, which puts D on xs.
  double xr = xs;
  if (u1 > 0 && u2 > 0)
    xr = x2;
  else if (u1 > 0)
    xr = xs + u1;
  else if (u2 > 0)
    xr = x2 - std::fabs(u1);
  const XY A{xr, y2}, B{xr, y1}, D{xr - u1, y2}, E{xr - u2, yL}, F{xr, yL};
  Line2D bottom;
  bottom.SetThroughPoints(x1, y1, x2, y1);
  const XY X = IntersectLines(Through(D, E), bottom);
  const std::string l1 = Number2(length1) + " m", l2 = Number2(length2) + " m";
  const SketchStyle entry = m_current;
  SaveStyle();
  SetColourAndKind(c, 0, 0);
  SetFillColourAndWidth(c, 0xD4D4D4, 0);
  DrawPolygon(c, XYVector{A, F, E, D});
  SetFillColourAndWidth(c, 0xC0C0C0, 0);
  DrawPolygon(c, XYVector{B, F, E, X});
  SetTextSize(c, static_cast<float>(textHeight), 16);
  DrawDimension(c, A.x, A.y, D.x, D.y, 0, -0.001, text1, 0, 0, 0);
  DrawDimension(c, E.x, E.y, F.x, F.y, 0, -0.001, text2, 0, 0, 0);
  if (e > 0)
  {
    DrawDimension(c, x1, y2, x1, y1, -0.001, 0, l1.c_str(), 0, 0, 0);
    DrawDimension(c, x1 + e, y2, x1 + e, yL, -0.001, 0, l2.c_str(), 0, 0, 0);
  }
  RestoreEntryStyle(c, entry);
}

// The points depend on each other in order: the member's axis G0-G1 comes first, then its far
// face, the base's right edge, the left edge, and last the levels b and c cut with the axis. PA
// and PB are anchors for dimensions and loads, derived from G.
void ComputeSupportDetail(XY (&G)[11], XY (&PA)[8], XY (&PB)[4], double a, double b, double c, double d, double e,
                          double f, double* textHeight)
{
  const double pi = std::numbers::pi;
  // At ±π/2 the tangent has no usable value, so an angle outside the open range counts as upright.
  // The sign is turned: d = 0.1 leans the top to the right, G1.x = 0.1003 for a = 1.
  const double phi = (d > -pi / 2 && d < pi / 2) ? -d : 0.0;
  const double tp = std::tan(phi);
  Line2D levelB, levelC, levelF;
  levelB.SetThroughPoints(0, b, 1, b);
  levelC.SetThroughPoints(0, c, 1, c);
  levelF.SetThroughPoints(0, f, 1, f);
  G[0] = XY{0, 0};
  G[1] = XY{-a * tp, a};
  G[2] = Plus(G[1], f * std::cos(phi), f * std::sin(phi));
  // The far face runs parallel to the axis down to the top of the base at level f.
  G[3] = IntersectLines(Through(G[2], Plus(G[2], tp, -1)), levelF);
  G[4] = XY{std::max(G[2].x, G[3].x) + 0.2 * a, f};
  G[5] = XY{G[4].x, 0};
  G[6] = XY{std::min(0.0, G[1].x) - 0.8 * a, 0};
  G[7] = XY{G[6].x, c};
  const Line2D member = Through(G[0], G[1]);
  G[9] = IntersectLines(member, levelB);
  G[10] = IntersectLines(member, levelC);
  // The vertical at G6 is the steep line through its two points; y is taken on the slope line.
  G[8] = IntersectLines(Through(G[9], Plus(G[9], -1, std::tan(e))), Through(G[6], XY{G[6].x, c}));
  PA[0] = XY{G[6].x - 0.1 * a, 0};
  PA[1] = XY{G[6].x - 0.1 * a, c};
  PA[2] = XY{G[6].x - 0.2 * a, 0};
  PA[3] = XY{G[6].x - 0.2 * a, b};
  PA[4] = G[3];
  PA[5] = Plus(G[3], 0, 0.1 * a);
  PA[6] = G[9];
  PA[7] = Plus(G[9], -0.1 * a, 0);
  // With d negative G2 lies above a, and a steep slope can lift G8 above both, so the strips start
  // at the highest of the three.
  const double t = std::max({a, G[2].y, G[8].y});
  PB[0] = XY{G[8].x, t};
  PB[1] = XY{G[9].x, t};
  PB[2] = XY{G[8].x, t + 0.1 * a};
  PB[3] = XY{G[9].x, t + 0.1 * a};
  if (textHeight)
    *textHeight = 0.08 * a;
}

XYPair SketchPainter::DrawSupportDetail(CPlavox2D* c, double a, double b, double cc, double d, double e,
                                        double load1, double load2, double f, long idB, long idC, long /*unused*/,
                                        long idAngle, long idLoad1, long idLoad2, BOOL dimensions, BOOL loads,
                                        double textPercent)
{
  if (!c)
    return XYPair{};
  const DetailLayout layout = LayOutDetail(a, b, cc, d, e, f);
  const auto& [G, PA, PB, size, P, frameTop] = layout;
  XY Q = frameTop;
  const SketchStyle entry = m_current;
  SaveStyle();
  const double h = FitDetailView(*this, c, P, Q, textPercent);
  SetTextSize(c, static_cast<float>(h), 16);
  // This removes the frame line used for measuring. The frame is drawn again with Q raised by the
  // text height, so that the extents include that room.
  c->Clear();
  Q.y += h;
  c->DrawLine(P.x, P.y, Q.x, Q.y);
  c->UpdateExtents();
  c->SetViewOption(TRUE);

  SetLineStyle(c, 0, 0, SketchColourTable[11], 0);
  // Painting order matters: this area reaches down to the base, the next one covers its part up to
  // level c, and the member goes over both.
  DrawPolygon(c, XYVector{G[0], G[6], G[8], G[9]});
  SetLineStyle(c, kWaterColour, 0, kWaterColour, 1);
  DrawPolygon(c, XYVector{G[0], G[6], G[7], G[10]});
  SetLineStyle(c, 0, 0, kMemberColour, 0);
  DrawPolygon(c, XYVector{G[0], G[1], G[2], G[3], G[4], G[5]});
  if (dimensions)
  {
    const std::string tc = Metres(cc), tb = Metres(b);
    const std::string te = Number2(RadToDeg(e)) + " \xC2\xB0";
    DrawDimensionAuto(c, PA[0].x, PA[0].y, PA[1].x, PA[1].y, tc.c_str(), idC, 0, 0);
    DrawDimensionAuto(c, PA[2].x, PA[2].y, PA[3].x, PA[3].y, tb.c_str(), idB, 0, 0);
    // The reference arm points left from G9; turning it by -e, counter-clockwise being positive,
    // gives (-cos e, sin e), the direction of the slope.
    DrawAngle(c, PA[6].x, PA[6].y, PA[7].x, PA[7].y, -e, te.c_str(), idAngle);
  }
  if (loads)
  {
    // Both strips share the larger load as their reference, so that 5 and 3 are drawn to one
    // scale.
    const double R = std::max(load1, load2);
    const std::string t1 = Number2(load1) + " kN/m\xC2\xB2", t2 = Number2(load2) + " kN/m\xC2\xB2";
    DrawAreaLoad(c, PB[0], PB[1], R, size, load1, load1, 0, idLoad1, t1.c_str(), "", -1);
    DrawAreaLoad(c, PB[2], PB[3], R, size, load2, load2, 0, idLoad2, t2.c_str(), "", -1);
  }
  c->UpdateExtents();
  RestoreEntryStyle(c, entry);
  return XYPair{P, Q};
}

XYPair SketchPainter::DrawSupportDetail3D(CPlavox3D* c, CPlavox2D* view, double a, double b, double cc, double d,
                                          double e, double load1, double load2, double f, BOOL dimensions,
                                          BOOL loads, double textPercent)
{
  if (!c)
    return XYPair{};
  const DetailLayout layout = LayOutDetail(a, b, cc, d, e, f);
  const auto& [G, PA, PB, size, P, frameTop] = layout;
  XY Q = frameTop;
  // A painter of its own takes the style changes, so the caller's current style is left alone.
  SketchPainter p;
  double h = 0;
  // The 2D control serves only to measure the text height. Without it h stays 0 and the returned Q
  // is not raised: (40, 118) instead of (40, 127.44).
  if (view)
  {
    h = FitDetailView(p, view, P, Q, textPercent);
    view->Clear();
  }
  p.m_current.textHeight = static_cast<float>(h);
  p.m_current.fontSize = 16;
  p.ApplyFont3D(c);
  Q.y += h;
  c->BeginScene(FALSE, TRUE, TRUE);
  c->SetBackColour(kWhite);
  const auto body = [&](COLORREF colour, const XYVector& outline) {
    p.m_current.colour = p.m_current.fillColour = colour;
    p.SetFont3D(c, static_cast<long>(colour));
    p.ExtrudeOutline3D(c, outline, 0, -a);
  };
  // Unlike in 2D, this body starts at level c, since solids sharing the same space could not
  // simply be painted over one another.
  body(SketchColourTable[12], XYVector{G[10], G[7], G[8], G[9]});
  body(kWaterColour, XYVector{G[0], G[6], G[7], G[10]});
  body(kMemberColour, XYVector{G[0], G[1], G[2], G[3], G[4], G[5]});
  if (dimensions)
  {
    const std::string tc = Metres(cc), tb = Metres(b);
    p.DrawText3D(c, MakePoint3DFromXY(PA[0], 0), MakePoint3DFromXY(PA[1], 0), tc.c_str());
    p.DrawText3D(c, MakePoint3DFromXY(PA[2], 0), MakePoint3DFromXY(PA[3], 0), tb.c_str());
  }
  if (loads)
  {
    const double R = std::max(load1, load2);
    const auto load = [&](XY from, XY to, double value) {
      const float v = static_cast<float>(value);
      // The stations go round the strip's rectangle, from the front edge at z = 0 to the back at
      // -a and forward again, with one value at all four corners for a uniform load.
      const LoadStation3DVector stations{{MakePoint3DFromXY(from, 0), v}, {MakePoint3DFromXY(from, -a), v},
                                         {MakePoint3DFromXY(to, -a), v}, {MakePoint3DFromXY(to, 0), v}};
      const std::string text = Number2(value) + " kN/m\xC2\xB2";
      p.DrawLineLoad3D(c, stations, R, 0.8 * size, MakePoint3D(0, -1, 0), text.c_str(), -1);
    };
    load(PB[0], PB[1], load1);
    load(PB[2], PB[3], load2);
  }
  return XYPair{P, Q};
}

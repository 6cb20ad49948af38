// SketchPainter: load figures: distributed and point loads drawn from primitives, the same
// through the 2D control's own load primitives, and the load figures of the 3D control.
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"
#include "toolbox_pointlist.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// As a COLORREF this is blue 0xFF, green 0xDA, red 0xB5: a light blue.
constexpr COLORREF kLoadFill = 0xFFDAB5;

// Later code reads the first character of these texts, so a null pointer must not get that far.
const char* OrEmpty(const char* text) { return text ? text : ""; }

// Head size in drawing units: percent of the figure size, the routine's default when negative.
double HeadSize(double size, double percent, double defaultPercent)
{
  // Zero is a valid percentage and gives a head of size 0; only a negative one selects the
  // default. Size 2 with -1 and a default of 35 gives 0.7.
  return size * (percent < 0 ? defaultPercent : percent) / 100.0;
}

// Differences beyond the fourth decimal do not count. The 3D caller passes only x and y, so points
// that differ in z alone are the same here.
bool SamePlanPoint(double x1, double y1, double x2, double y2)
{
  return IsEqualToDecimals(x1, x2, 4) && IsEqualToDecimals(y1, y2, 4);
}

// Saves the style, then stores and sets the fill style of a load figure: the load colour, kind 4,
// width 0 and the figure's fill colour.
void EnterLoadFillStyle(SketchPainter& p, CPlavox2D* c)
{
  // The caller must end with RestoreStyle, and must have checked the control, which is used below
  // without a test.
  p.SaveStyle();
  SketchStyle& s = p.Style();
  s.colour = s.loadColour;
  s.kind = 4;
  s.fillColour = kLoadFill;
  s.width = 0;
  c->SetStyle(static_cast<long>(s.loadColour), 4, 0, s.styleFlag);
}

// A function cannot return an array, so the struct carries it. The results are kept in named
// locals because the control receives pointers into them.
struct Floats3
{
  float v[3];
};
Floats3 ToFloats(const XYZ& p)
{
  return Floats3{{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)}};
}
} // namespace

// The figure is built with p1 at the origin and the stretch along x, then turned and moved into
// place as a whole. Fill and arrows are drawn twice, first under the object's mark and then
// without one. The angle is in radians and tips the ordinates away from the perpendicular.
void SketchPainter::DrawAreaLoad(CPlavox2D* c, XY p1, XY p2, double reference, double size, double value1,
                                 double value2, double angle, long objectId, const char* text1, const char* text2,
                                 double percent)
{
  // Equal points have no direction to turn the figure to.
  if (!c || (p1.x == p2.x && p1.y == p2.y))
    return;
  const double B = size, A = reference;
  const double H = HeadSize(B, percent, 35.0);
  // Value 1 and text 1 belong to the left end whatever the order of the points.
  if (p1.x > p2.x)
    std::swap(p1, p2);
  const double q1 = value1, q2 = value2;
  if (q1 == 0 && q2 == 0)
    return;
  const char* t1 = OrEmpty(text1);
  const char* t2 = OrEmpty(text2);
  // The caller's reference is the largest magnitude drawn, never 0 when something is drawn.
  const double h1 = std::fabs(q1) / A * 0.6 * B, h2 = std::fabs(q2) / A * 0.6 * B;
  // A value equal to the reference gets 0.4 B + 0.6 B = B, the full figure size; half the
  // reference gets 0.7 B.
  const double L = Distance2D(p1.x, p1.y, p2.x, p2.y);
  // Q0 to Q5, then the text positions E1, E2 and M, in the stretch's frame (p1 at the origin).
  XY pt[9] = {{0, 0}, {0, 0.2 * B}, {0, 0.4 * B + h1}, {L, 0}, {L, 0.2 * B}, {L, 0.4 * B + h2}};
  if (angle != 0)
  {
    // The ordinates lean towards p2 for a positive angle: with B = 1, a full load and pi/6, Q2
    // moves from (0, 1) to (0.5, 0.866).
    const XY d{std::sin(angle), std::cos(angle)};
    pt[1] = XY{0.2 * B * d.x, 0.2 * B * d.y};
    pt[2] = XY{(0.4 * B + h1) * d.x, (0.4 * B + h1) * d.y};
    pt[4] = XY{L + 0.2 * B * d.x, 0.2 * B * d.y};
    pt[5] = XY{L + (0.4 * B + h2) * d.x, (0.4 * B + h2) * d.y};
  }
  const double T = 0.1 * B, t = m_current.textHeight;
  const double w1 = c->GetTextWidth(t, t1), w2 = c->GetTextWidth(t, t2);
  pt[6] = XY{pt[2].x - w1 / 2, pt[2].y - T};
  pt[7] = XY{pt[5].x - w2 / 2, pt[5].y - T};
  pt[8] = XY{(pt[2].x + pt[5].x) / 2 - w1 / 2, (pt[2].y + pt[5].y) / 2 - T};
  // A text never passes the figure's height B.
  for (int i = 6; i < 9; ++i)
    if (pt[i].y + t > B)
      pt[i].y = B - t;
  // This has to follow the exchange of the ends. As p1 is now the left one, labels turned by this
  // angle never run from right to left.
  const double direction = DirectionAngle(p1.x, p1.y, p2.x, p2.y);
  RotateAndMovePointArray(pt, 9, direction, p1.x, p1.y);
  // The arrow ends are references because the sign of a load exchanges them below. The fill and
  // the outline use the points before that exchange, and the text positions are entries of their
  // own that it does not touch.
  XY& Q0 = pt[0];
  const XY Q1 = pt[1];
  XY& Q2 = pt[2];
  XY& Q3 = pt[3];
  const XY Q4 = pt[4];
  XY& Q5 = pt[5];

  EnterLoadFillStyle(*this, c);
  const XYVector trapezoid{Q1, Q2, Q5, Q4};
  SetObjectMark(c, objectId);
  DrawPolygon(c, trapezoid);
  c->SetObjectId(0, 0);
  ApplyStyle(c);
  DrawPolygon(c, trapezoid);
  SetObjectMark(c, objectId);
  SetKind(c, 0);
  c->DrawLine(Q1.x, Q1.y, Q2.x, Q2.y);
  c->DrawLine(Q4.x, Q4.y, Q5.x, Q5.y);
  c->DrawLine(Q2.x, Q2.y, Q5.x, Q5.y);
  c->SetObjectId(0, 0);
  ApplyStyle(c);
  // The edge facing the stretch is drawn in the fill colour, so only the two sides and the far
  // edge show as lines in the load colour.
  SetColourAndKind(c, kLoadFill, 1);
  c->DrawLine(Q1.x, Q1.y, Q4.x, Q4.y);
  SetLineStyle(c, m_current.loadColour, 0, m_current.loadColour, 0);
  // A positive load points at the stretch, a negative one away from it.
  if (q1 < 0)
    std::swap(Q0, Q2);
  // The ends are judged separately, so with values of opposite sign one arrow points at the
  // stretch and the other away from it.
  if (q2 < 0)
    std::swap(Q3, Q5);
  DrawArrowLine(c, Q2.x, Q2.y, Q0.x, Q0.y, H, objectId);
  DrawArrowLine(c, Q5.x, Q5.y, Q3.x, Q3.y, H, objectId);
  DrawArrowLine(c, Q2.x, Q2.y, Q0.x, Q0.y, H, 0);
  DrawArrowLine(c, Q5.x, Q5.y, Q3.x, Q3.y, H, 0);
  const COLORREF dimension = m_current.dimensionColour;
  // A label with an id takes the dimension colour, so that colour is exchanged for the load colour
  // while the labels are drawn and put back right after them.
  m_current.dimensionColour = m_current.loadColour;
  const double degrees = RadToDeg(direction);
  const int id = static_cast<int>(objectId);
  // Two texts stand at their own ends; a single one goes to the middle between them.
  if (*t1 && *t2)
  {
    DrawValueLabel(c, degrees, pt[6], t1, id);
    DrawValueLabel(c, degrees, pt[7], t2, id);
  }
  else
    DrawValueLabel(c, degrees, pt[8], *t1 ? t1 : t2, id);
  m_current.dimensionColour = dimension;
  RestoreStyle(c);
}

// The proportions are those of DrawAreaLoad: size 2, reference 10 and value 5 put the tail 0.8 +
// 0.6 = 1.4 from the point. The angle is in radians and turns the whole figure, label included.
void SketchPainter::DrawPointLoad(CPlavox2D* c, XY point, double reference, double size, double value,
                                  double angle, long objectId, const char* text, double percent)
{
  if (!c || value == 0)
    return;
  const double B = size, A = reference, q = value;
  const double H = HeadSize(B, percent, 35.0);
  const char* label = OrEmpty(text);
  const double h = std::fabs(q) / A * 0.6 * B;
  const double t = m_current.textHeight;
  XY pt[3] = {{0, 0}, {0, 0.4 * B + h}, {0, 0}};
  pt[2] = XY{pt[1].x - c->GetTextWidth(t, label) / 2, pt[1].y - 0.1 * B};
  // The limit applies before the rotation, because B is measured along the figure's own axis.
  if (pt[2].y + t > B)
    pt[2].y = B - t;
  RotateAndMovePointArray(pt, 3, angle, point.x, point.y);
  EnterLoadFillStyle(*this, c);
  SetLineStyle(c, m_current.loadColour, 0, m_current.loadColour, 0);
  // A negative value reverses the arrow only; the label was placed before and stays at the far
  // end.
  if (q < 0)
    std::swap(pt[0], pt[1]);
  DrawArrowLine(c, pt[1].x, pt[1].y, pt[0].x, pt[0].y, H, objectId);
  DrawArrowLine(c, pt[1].x, pt[1].y, pt[0].x, pt[0].y, H, 0);
  // With an id the label takes the dimension colour, else the current (load) colour.
  DrawValueLabel(c, RadToDeg(angle), pt[2], label, static_cast<int>(objectId));
  RestoreStyle(c);
}

// Unlike in DrawAreaLoad the angle is in degrees, and -1 stands for the slope of the line from p1
// to p2. The control draws the whole figure from one call.
void SketchPainter::DrawLineLoad(CPlavox2D* c, XY p1, XY p2, double reference, double size, double value1,
                                 double value2, double angle, long objectId, const char* text1, const char* text2,
                                 double percent)
{
  if (!c)
    return;
  const double B = size, A = reference;
  const double H = HeadSize(B, percent, 10.0);
  // Negative values count as 0, so a load is drawn only if at least one end is positive.
  double q1 = std::max(0.0, value1), q2 = std::max(0.0, value2);
  if (!(q1 > 0 || q2 > 0) || SamePlanPoint(p1.x, p1.y, p2.x, p2.y))
    return;
  // Without a positive reference the values are taken as lengths in drawing units. Otherwise 5 of
  // 10 at size 2 becomes 1.
  if (A > 0)
  {
    q1 = q1 / A * B;
    q2 = q2 / A * B;
  }
  // The lower limit keeps an arrow longer than its head, also at an end whose value is 0: size 2
  // with the default 10 percent gives H = 0.2 and at least 0.3.
  const double h1 = std::max(1.5 * H, q1), h2 = std::max(1.5 * H, q2);
  if (angle == -1)
    angle = RadToDeg(AtanRatio(p2.x - p1.x, p2.y - p1.y));
  const double a = DegToRad(angle);
  // The vector has the length of the head: angle 0 gives (0, -H), pointing along negative y, and
  // 90 gives (H, 0).
  double dx = H * std::sin(a), dy = -H * std::cos(a);
  // A component shorter than half the text height would hide the arrow's direction.
  const double t = m_current.textHeight / 2.0;
  if (dx != 0 && std::fabs(dx) < t)
    dx = t * std::sin(a);
  if (dy != 0 && std::fabs(dy) < t)
    dy = -t * std::cos(a);
  SaveStyle();
  SetObjectMark(c, objectId);
  SetLineStyle(c, m_current.loadColour, 0, m_current.loadColour, 0);
  c->DrawLineLoad(static_cast<float>(p1.x), static_cast<float>(p1.y), static_cast<float>(p2.x),
                  static_cast<float>(p2.y), static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(h1),
                  static_cast<float>(h2), OrEmpty(text1), OrEmpty(text2));
  // The mark is taken back before the style is restored, so later drawing does not belong to this
  // object.
  c->SetObjectId(0, 0);
  ApplyStyle(c);
  RestoreStyle(c);
}

void SketchPainter::DrawPointLoadArrow(CPlavox2D* c, XY point, double reference, double size, double value,
                                       double angle, long objectId, const char* text, double percent,
                                       BOOL doubleArrow, int labelPlacement)
{
  // The negated comparison also turns away a value that is not a number, which a test for <= 0
  // would let through.
  if (!c || !(value > 0))
    return;
  const double B = size, A = reference, q = value;
  const double H = HeadSize(B, percent, 10.0);
  const double L = std::max(1.5 * H, A > 0 ? q / A * B : q);
  // The second head needs one more head length. Its tip lies H behind the first and its arrow is H
  // shorter, so both tails end at the same place: with H = 0.2 and L = 1 the arrows are 1.2 and 1
  // long.
  const double total = doubleArrow ? L + H : L;
  if (angle == -1)
    angle = 0;
  const double a = DegToRad(angle);
  const double dx = H * std::sin(a), dy = -H * std::cos(a);
  const char* label = OrEmpty(text);
  const double W = c->GetTextWidth(m_current.textHeight, label), t = m_current.textHeight;
  // The label stands on the side the arrow comes from.
  XY at = point;
  // The angle is in degrees and compared exactly; at any angle other than these four the label
  // stays at the point itself.
  if (angle == 0)
    at = XY{point.x, point.y + total};
  else if (angle == 90)
    at = XY{point.x - W - total, point.y - t / 2};
  else if (angle == 180)
    at = XY{point.x - W / 2, point.y - t - total};
  else if (angle == 270)
    at = XY{point.x + total, point.y - t / 2};
  SaveStyle();
  SetObjectMark(c, objectId);
  SetLineStyle(c, m_current.loadColour, 0, m_current.loadColour, 0);
  // The control gets an empty text because the label is drawn separately, where its placement can
  // be chosen.
  c->DrawArrow(static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(dx),
               static_cast<float>(dy), static_cast<float>(total), "");
  if (doubleArrow)
  {
    const XY second = PointAtAngle(point.x, point.y, DegToRad(angle + 90), H);
    c->DrawArrow(static_cast<float>(second.x), static_cast<float>(second.y), static_cast<float>(dx),
                 static_cast<float>(dy), static_cast<float>(total - H), "");
  }
  if (*label)
    DrawTextCentered(c, at, labelPlacement, label, static_cast<int>(objectId));
  c->SetObjectId(0, 0);
  ApplyStyle(c);
  RestoreStyle(c);
}

void SketchPainter::DrawAreaLoad3D(CPlavox3D* c, XYZ p1, XYZ p2, double reference, double size, double value1,
                                   double value2, XYZ direction, const char* text1, const char* text2,
                                   double percent)
{
  if (!c || (value1 == 0 && value2 == 0) || SamePlanPoint(p1.x, p1.y, p2.x, p2.y))
    return;
  const double B = size, A = reference;
  const double H = HeadSize(B, percent, 20.0);
  double q1 = value1, q2 = value2;
  if (A > 0)
  {
    q1 = q1 / A * B;
    q2 = q2 / A * B;
  }
  // Values below 1.5 H, negative ones included, are raised to that length, so both ends get a
  // visible arrow.
  const double o1 = std::max(1.5 * H, q1), o2 = std::max(1.5 * H, q2);
  const Floats3 a = ToFloats(p1), b = ToFloats(p2), d = ToFloats(direction);
  c->DrawLoadFigure(a.v, b.v, d.v, static_cast<float>(H), static_cast<float>(o1), static_cast<float>(o2), 2,
                    OrEmpty(text1), OrEmpty(text2));
}

// The value only decides whether an arrow is drawn; its length is always the size.
void SketchPainter::DrawArrow3D(CPlavox3D* c, XYZ point, double /*unused*/, double size, double value,
                                XYZ direction, const char* text, double percent)
{
  if (!c || value == 0)
    return;
  const double H = HeadSize(size, percent, 20.0);
  const Floats3 p = ToFloats(point), d = ToFloats(direction);
  c->DrawArrow(p.v, d.v, static_cast<float>(H), static_cast<float>(size), OrEmpty(text));
}

void SketchPainter::DrawLoadArrow3D(CPlavox3D* c, XYZ point, XYZ axes, double length)
{
  if (!c)
    return;
  SaveStyle();
  // The font goes straight to the control and the painter's own settings stay as they are;
  // RestoreStyle3D closes the pair opened by SaveStyle.
  c->SetFont(static_cast<long>(m_current.symbolColour), m_current.fontFlag, m_current.fontFace,
             static_cast<short>(m_current.fontSize), m_current.textHeight);
  const Floats3 p = ToFloats(point);
  // The components of axes serve as switches: neither their sign nor their magnitude counts. (0,
  // 0, 5) gives the direction (0, 0, -1) and the reverse (0, 0, 1), and the length is passed on
  // negated.
  const float dir[3] = {axes.x != 0 ? -1.0f : 0.0f, axes.y != 0 ? -1.0f : 0.0f, axes.z != 0 ? -1.0f : 0.0f};
  const float reverse[3] = {axes.x != 0 ? 1.0f : 0.0f, axes.y != 0 ? 1.0f : 0.0f, axes.z != 0 ? 1.0f : 0.0f};
  c->DrawLoadArrow(p.v, dir, reverse, static_cast<float>(-length), TRUE);
  RestoreStyle3D(c);
}

// SketchPainter: dimension lines, angle marks and rotated outlines with their dimensions.
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace
{
// Lets callers pass no text: the control then gets an empty string instead of a null pointer.
const char* OrEmpty(const char* text) { return text ? text : ""; }
} // namespace

// Points that coincide exactly, or a null control, return before SaveStyle, so the saved-style
// slot stays as it was. An offset of zero or less becomes half the text height.
void SketchPainter::DrawDimension(CPlavox2D* c, double x1, double y1, double x2, double y2, double a, double b,
                                  const char* text, long objectId, double textOffset, short textPosition)
{
  if (!c || (x1 == x2 && y1 == y2))
    return;
  SaveStyle();
  if (textOffset <= 0)
    textOffset = m_current.textHeight / 2.0;
  // For a = -0.0001 both x values drop by 1.0001 and a becomes 1, which nets -0.0001 again. A
  // negative b goes through unchanged.
  if (a < 0)
  {
    // The control offsets the line by (a, b) from the moved points: the net x offset is a.
    x1 -= 1 - a;
    x2 -= 1 - a;
    a = 1.0;
  }
  c->SetObjectId(objectId, objectId != 0 ? 2 : 0);
  m_current.colour = m_current.dimensionColour;
  m_current.kind = 0;
  ApplyStyle(c);
  c->DrawDimension(x1, y1, x2, y2, a, b, m_current.textHeight, textOffset, OrEmpty(text), 2, FALSE, textPosition);
  // Without this reset, items drawn later would carry the same object id.
  c->SetObjectId(0, 0);
  RestoreStyle(c);
}

// The direction, compared to 4 decimals, selects the offsets: a horizontal line gets (0, -0.0001),
// a vertical one (-0.0001, 0), a slanted one both. A negative a then takes the shifting branch of
// DrawDimension.
void SketchPainter::DrawDimensionAuto(CPlavox2D* c, double x1, double y1, double x2, double y2, const char* text,
                                      long objectId, double textOffset, short textPosition)
{
  const double a = IsEqualToDecimals(y1, y2, 4) ? 0.0 : -0.0001;
  const double b = IsEqualToDecimals(x1, x2, 4) ? 0.0 : -0.0001;
  DrawDimension(c, x1, y1, x2, y2, a, b, text, objectId, textOffset, textPosition);
}

// Marks an angle in radians at the apex (x1, y1), with (x2, y2) ending the first leg. Null or
// empty text is replaced by the unsigned degrees with two decimals, while given text is used
// unchanged.
void SketchPainter::DrawAngle(CPlavox2D* c, double x1, double y1, double x2, double y2, double angle,
                              const char* text, long objectId)
{
  if (!c)
    return;
  const double degrees = RadToDeg(angle);
  // Angles under half a degree either way get no mark, and the style slot is not touched.
  if (degrees > -0.5 && degrees < 0.5)
    return;
  SaveStyle();
  // Every angle text of the sketches carries its unit, the written-out one as well.
  const std::string label = text && *text ? std::string(text)
                                          : std::string(FormatNumber(std::fabs(degrees), 2)) + "\xC2\xB0";
  // The second leg takes the length r of the first, so both ends lie on one circle about the apex.
  const double r = Distance2D(x1, y1, x2, y2);
  const double e = AtanRatio(y1 - y2, x2 - x1);
  const double theta = std::numbers::pi - (e + std::fabs(angle));
  // theta counts from the y axis, hence the cosine for y and the sine for x.
  double cy = r * std::cos(theta), cx = r * std::sin(theta);
  if (y1 < y2)
  {
    cx = -cx;
    cy = -cy;
  }
  if (angle < 0)
    cy = -cy;
  if (x2 < x1)
  {
    cx = -cx;
    cy = -cy;
  }
  const double ex = x1 + cx, ey = y1 + cy;
  const double ty = (y2 + ey) / 2;
  double tx = 0;
  // The arc cannot reach beyond x1 - r or x1 + r, so the text starts or ends there. With x1 = 0, r
  // = 5 and a text 2 wide on the left, tx is -7.
  if (cx < 0)
    tx = std::min({x2, ex, x1 - r}) - c->GetTextWidth(m_current.textHeight, label.c_str());
  else
    tx = std::max({x2, ex, x1 + r});
  if (x1 == x2)
    tx = x2;
  c->SetObjectId(objectId, objectId != 0 ? 2 : 0);
  m_current.colour = m_current.dimensionColour;
  m_current.kind = 0;
  ApplyStyle(c);
  m_current.fillColour = m_current.dimensionColour;
  m_current.width = 3;
  ApplyStyle(c);
  if (objectId == 0)
  {
    m_current.styleFlag = FALSE;
    ApplyStyle(c);
  }
  c->DrawLine(x1, y1, x2, y2);
  c->DrawLine(x1, y1, ex, ey);
  // The ends swap with the sign of the angle, because the arc depends on their order.
  if (angle < 0)
    c->DrawArc(x1, y1, ex, ey, x2, y2);
  else
    c->DrawArc(x1, y1, x2, y2, ex, ey);
  c->DrawText(tx, ty, 0.0, m_current.textHeight, label.c_str());
  c->SetObjectId(0, 0);
  RestoreStyle(c);
}

void SketchPainter::DrawOutlineDimensioned(CPlavox2D* c, XY centre, double angle, double width, double height)
{
  DrawOutlineDimensionedEx(c, centre, angle, width, height, FALSE, 0.0, "", 0, "", 0, "", 0);
}

// Draws the rotated rectangle in the style of entry, then the requested dimensions, each needing a
// positive id and a non-empty text.
void SketchPainter::DrawOutlineDimensionedEx(CPlavox2D* c, XY centre, double angle, double width, double height,
                                             BOOL dimensions, double offset, const char* text1, long id1,
                                             const char* text2, long id2, const char* text3, long id3)
{
  if (!c)
    return;
  // The dimensions below use the one saved-style slot themselves, so the style of entry is kept
  // here and put back into the slot before the final restore.
  const SketchStyle entry = m_current;
  SaveStyle();
  // u runs along the width and v along the height. At angle 0, centre (0, 0), size 4 × 2, the
  // corners are (2, 1), (-2, 1), (-2, -1), (2, -1).
  const XY u{std::cos(angle), std::sin(angle)}, v{-std::sin(angle), std::cos(angle)};
  const double w = width, h = height;
  const XY p1{centre.x + w / 2 * u.x + h / 2 * v.x, centre.y + w / 2 * u.y + h / 2 * v.y};
  const XY p2{p1.x - w * u.x, p1.y - w * u.y};
  const XY p3{p2.x - h * v.x, p2.y - h * v.y};
  const XY p4{p3.x + w * u.x, p3.y + w * u.y};
  DrawPolygon(c, XYVector{p1, p2, p3, p4});
  if (dimensions)
  {
    // The dimension lines move outwards by offset, below the p3-p4 edge and beyond the p4-p1 edge,
    // and turn with the outline.
    const XY q1{p3.x - offset * v.x, p3.y - offset * v.y};
    const XY q2{q1.x + w * u.x, q1.y + w * u.y};
    const XY q3{p4.x + offset * u.x, p4.y + offset * u.y};
    const XY q4{q3.x + h * v.x, q3.y + h * v.y};
    SetLineStyle(c, 0xC04040, 0, 0xC04040, 3);
    const auto given = [](const char* text, long id) { return id > 0 && text && *text; };
    if (given(text1, id1))
      DrawDimension(c, q1.x, q1.y, q2.x, q2.y, 0.0, -0.001, text1, id1, 0.0, 0);
    if (given(text2, id2))
      DrawDimension(c, q3.x, q3.y, q4.x, q4.y, -0.001, 0.0, text2, id2, 0.0, 0);
    // The angle is measured at p3 from a horizontal leg of 0.75 w, so a nearly unrotated outline
    // gets no mark.
    if (given(text3, id3))
      DrawAngle(c, p3.x, p3.y, p3.x + 0.75 * w, p3.y, angle, text3, id3);
  }
  m_saved = entry;
  RestoreStyle(c);
}

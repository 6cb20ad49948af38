// SketchPainter: support symbols with their labels, texts in the label style, messages in an
// empty drawing, point marks, triangles, styled rectangles and zigzag lines.
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"
#include "toolbox_pointlist.h"

#include <cmath>
#include <string>

namespace
{
// Turns points, angles and the current style in m_current into calls on the 2D control. The text
// routines meet in DrawLabelAt, which does not check the control for null, so its callers do that
// first. Several routines set the control's style directly and leave m_current alone, so the two
// can differ afterwards. ZigZagPoints draws nothing and only appends points to a list.
constexpr COLORREF kWhite = 0xFFFFFF;
}

void SketchPainter::DrawSupport(CPlavox2D* c, XY point, int kind, double angle, const char* label)
{
  if (!c || kind == 0)
    return;
  // Without a positive symbol size the symbol takes the size of the text.
  const double s = m_current.symbolSize > 0 ? m_current.symbolSize : m_current.textHeight;
  const double a = DegToRad(angle);
  // The offset points against the angle: 90 degrees with s = 1 gives about (0, -1).
  const double dx = -std::cos(a) * s, dy = -std::sin(a) * s;
  const double kindValue = kind == 1 ? 0.0 : kind == 2 ? -1.0 : 1.0;
  c->SetStyle(static_cast<long>(m_current.symbolColour), 0, 0, 0);
  c->DrawSupportSymbol(point.x, point.y, dx, dy, -1.0, kindValue, 0.0, TRUE);
  // The same symbol goes over the first one in colour 0 and width 3; this style stays set on the
  // control when there is no label.
  c->SetStyle(0, 0, 3, 0);
  c->DrawSupportSymbol(point.x, point.y, dx, dy, -1.0, kindValue, 0.0, TRUE);
  if (label && *label)
  {
    const double w = c->GetTextWidth(m_current.textHeight, label);
    // Centred on the point in x. With dy = -1 and text height 0.5 the label sits 1.8 - 0.5 = 1.3
    // above the point.
    DrawLabel(c, XY{point.x - w / 2, point.y - 1.8 * dy - m_current.textHeight}, label, 0);
  }
}

// A nonzero objectId tags the text with that id and switches to the dimension colour with the
// style flag set; 0 uses the current colour and flag.
void SketchPainter::DrawLabelAt(CPlavox2D* c, XY point, double angle, const char* text, int objectId)
{
  const BOOL flag = m_current.styleFlag;
  COLORREF colour = m_current.colour;
  if (objectId != 0)
  {
    m_current.styleFlag = 1;
    c->SetObjectId(objectId, 2);
    colour = m_current.dimensionColour;
  }
  else
    c->SetObjectId(0, 0);
  c->SetStyle(static_cast<long>(colour), m_current.kind, m_current.width, m_current.styleFlag);
  c->DrawText(point.x, point.y, angle, m_current.textHeight, text);
  // Clears the id so that later drawing is not tagged with it.
  c->SetObjectId(0, 0);
  m_current.styleFlag = flag != 0 ? 1 : 0;
}

void SketchPainter::DrawLabel(CPlavox2D* c, XY point, const char* text, int objectId)
{
  if (c)
    DrawLabelAt(c, point, 0.0, text, objectId);
}

void SketchPainter::DrawValueLabel(CPlavox2D* c, double angle, XY point, const char* text, int objectId)
{
  if (c)
    DrawLabelAt(c, point, angle, text, objectId);
}

// For a text 4 wide at x = 10, flag 2 moves the start to 6 and flag 32 to 8; both together add up
// to 4.
void SketchPainter::DrawTextCentered(CPlavox2D* c, XY point, int flags, const char* text, int objectId)
{
  if (!c)
    return;
  const double w = c->GetTextWidth(m_current.textHeight, text);
  if (flags & 2)
    point.x -= w;
  if (flags & 32)
    point.x -= w / 2;
  DrawLabel(c, point, text, objectId);
}

void SketchPainter::ShowMessage(CPlavox2D* c, const char* text, short position, BOOL show, int size)
{
  if (!c)
    return;
  c->SetStyle(kWhite, 4, 3, 0);
  c->DrawRectangle(0, 0, 1, 0);
  c->ShowInfoText(text, position, static_cast<short>(size == -1 ? m_current.fontSize : size));
  if (show)
    c->Refresh();
}

void SketchPainter::DrawPointMark(CPlavox2D* c, XY point, double size, BOOL withCoordinates, int colour,
                                  const char* label)
{
  if (!c)
    return;
  // Saved because the coordinate text changes the current text height below.
  SaveStyle();
  c->SetStyle(colour, m_current.kind, m_current.width, 0);
  c->DrawLine(point.x - size, point.y, point.x + size, point.y);
  c->DrawLine(point.x, point.y - size, point.x, point.y + size);
  if (withCoordinates)
  {
    m_current.textHeight = static_cast<float>(0.25 * size);
    const std::string text = std::string("(") + static_cast<const char*>(FormatNumber(point.x, 2)) + "," +
                             static_cast<const char*>(FormatNumber(point.y, 2)) + ") " + (label ? label : "");
    // The text uses the current colour, not the colour passed for the cross.
    DrawLabel(c, point, text.c_str(), 0);
  }
  RestoreStyle(c);
}

void SketchPainter::DrawPointMarks(CPlavox2D* c, const XYVector& points, double size, BOOL withCoordinates,
                                   int colour, const char* label)
{
  for (const XY& p : points)
    DrawPointMark(c, p, size, withCoordinates, colour, label);
}

// Tip (0, 0), direction 0, height 2 and base 1 give base corners (-2, -0.5) and (-2, 0.5).
void SketchPainter::DrawTriangleSymbol(CPlavox2D* c, XY tip, double direction, double height, double baseWidth)
{
  if (!c)
    return;
  const double a = DegToRad(direction);
  const double bx = tip.x - height * std::cos(a), by = tip.y - height * std::sin(a);
  const double hx = baseWidth / 2 * std::sin(a), hy = -baseWidth / 2 * std::cos(a);
  DrawPolygon(c, XYVector{tip, XY{bx + hx, by + hy}, XY{bx - hx, by - hy}});
}

void SketchPainter::DrawTriangleSymbolOfSize(CPlavox2D* c, XY tip, double direction, double size)
{
  DrawTriangleSymbol(c, tip, direction, size, size);
}

void SketchPainter::DrawStyledRectangle(CPlavox2D* c, XY corner1, XY corner2)
{
  if (!c)
    return;
  // At width 3 this pass is skipped, as the next one draws the same rectangle in that width.
  if (m_current.width != 3)
  {
    c->SetStyle(static_cast<long>(m_current.fillColour), m_current.kind, m_current.width, m_current.styleFlag);
    c->DrawRectangle(corner1.x, corner1.y, corner2.x, corner2.y);
  }
  c->SetStyle(static_cast<long>(m_current.colour), m_current.kind, 3, m_current.styleFlag);
  c->DrawRectangle(corner1.x, corner1.y, corner2.x, corner2.y);
  // Puts the control back to the current width after the pass in width 3.
  c->SetStyle(static_cast<long>(m_current.colour), m_current.kind, m_current.width, m_current.styleFlag);
}

// Appends count + 2 points: start, one peak per tooth, end. From (0, 0) to (0, 4) with count 2 and
// width 1, g is 2 and the peaks are (-0.5, 1) and (0.5, 3).
void ZigZagPoints(XYVector& out, XY start, XY end, int count, double width)
{
  // At least one tooth: with none the tooth length would divide by zero.
  if (count < 1)
    return;
  const double length = Distance2D(start.x, start.y, end.x, end.y);
  const double g = length / count;
  if (width <= 0)
    width = 2 * g;
  XYVector points{XY{0, 0}};
  for (int i = 0; i < count; ++i)
    points.push_back(XY{(i % 2 == 0 ? -width : width) / 2, (2 * i + 1) * g / 2});
  // The teeth were built along +y, so a quarter turn comes off the direction angle.
  RotateAndMovePoints(points, DirectionAngle(start.x, start.y, end.x, end.y) - 1.5707963267948966, start.x,
                      start.y);
  // Added after the rotation because end is already in drawing coordinates.
  points.push_back(end);
  out.insert(out.end(), points.begin(), points.end());
}

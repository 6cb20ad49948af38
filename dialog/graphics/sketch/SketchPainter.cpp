// SketchPainter: style memory, style setters, the view set-up of the 2D control and the
// completion of a drawing.
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"

#include <cmath>

namespace
{
// Used for helper geometry that shall count for the extents without being seen, and as the colour
// at which ClearWithFrame keeps its line a plain extent marker.
constexpr COLORREF kWhite = 0xFFFFFF;
}

// The copy is memberwise, so fontFace is copied as a pointer and both styles then refer to the
// same characters.
SketchStyle CopySketchStyle(const SketchStyle& from, SketchStyle& to)
{
  to = from;
  return to;
}

// Both slots are reset, so a RestoreStyle without an earlier SaveStyle gives the defaults. The
// registered profiles are kept.
void SketchPainter::InitSketchStyles()
{
  m_current.InitSketchStyle();
  m_saved.InitSketchStyle();
}

// The saved slot is only read here, so one SaveStyle can serve several restores. Without a control
// the current style stays as it is, too.
void SketchPainter::RestoreStyle(CPlavox2D* control)
{
  if (!control)
    return;
  m_current = m_saved;
  ApplyStyle(control);
  ApplyStyle(control);
}

void SketchPainter::RestoreStyle3D(CPlavox3D* control)
{
  if (!control)
    return;
  m_current = m_saved;
  ApplyFont3D(control);
  ApplyFont3D(control);
}

// Only colour, kind, width and style flag reach the 2D control. Fill colour, face, text height and
// sizes live in the painter alone, and a routine that needs them must read them from m_current.
void SketchPainter::ApplyStyle(CPlavox2D* control)
{
  if (control)
    control->SetStyle(static_cast<long>(m_current.colour), m_current.kind, m_current.width, m_current.styleFlag);
}

// The 3D control gets colour, font flag, face, size and text height. Kind, fill colour, width and
// the full-profile flag stay in the painter's memory.
void SketchPainter::ApplyFont3D(CPlavox3D* control)
{
  if (control)
    control->SetFont(static_cast<long>(m_current.colour), m_current.fontFlag, m_current.fontFace,
                     static_cast<short>(m_current.fontSize), m_current.textHeight);
}

// ---- 2D setters ------------------------------------------------------------------------------

void SketchPainter::SetColour(CPlavox2D* c, COLORREF colour, BOOL alsoFill)
{
  // As in the other setters, the value is stored before the control is tested, so a null control
  // still changes the painter's style.
  m_current.colour = colour;
  if (alsoFill)
    m_current.fillColour = colour;
  ApplyStyle(c);
}
void SketchPainter::SetColourAndKind(CPlavox2D* c, COLORREF colour, int kind)
{
  m_current.colour = colour;
  m_current.kind = kind;
  ApplyStyle(c);
}
void SketchPainter::SetLineStyle(CPlavox2D* c, COLORREF colour, int kind, COLORREF fillColour, int width)
{
  m_current.colour = colour;
  m_current.kind = kind;
  m_current.fillColour = fillColour;
  m_current.width = width;
  ApplyStyle(c);
}
void SketchPainter::SetKind(CPlavox2D* c, int kind)
{
  m_current.kind = kind;
  ApplyStyle(c);
}
void SketchPainter::SetFillColour(CPlavox2D* c, COLORREF colour)
{
  m_current.fillColour = colour;
  ApplyStyle(c);
}
void SketchPainter::SetFillColourAndWidth(CPlavox2D* c, COLORREF colour, int width)
{
  m_current.fillColour = colour;
  m_current.width = width;
  ApplyStyle(c);
}
void SketchPainter::SetWidth(CPlavox2D* c, int width)
{
  m_current.width = width;
  ApplyStyle(c);
}
void SketchPainter::SetFontFace(CPlavox2D* c, const char* face)
{
  // Only the pointer is kept. The string must live as long as the current style, or a saved copy
  // of it, can still be applied; a literal does.
  m_current.fontFace = face;
  ApplyStyle(c);
}
void SketchPainter::SetFontFaceAndHeight(CPlavox2D* c, const char* face, float height)
{
  m_current.fontFace = face;
  m_current.textHeight = height;
  ApplyStyle(c);
}
void SketchPainter::SetTextSize(CPlavox2D* c, float height, short size)
{
  m_current.textHeight = height;
  m_current.fontSize = size;
  ApplyStyle(c);
}
void SketchPainter::SetStyleFlag(CPlavox2D* c, BOOL flag)
{
  m_current.styleFlag = flag;
  ApplyStyle(c);
}

// ---- 3D setters ------------------------------------------------------------------------------

void SketchPainter::SetColour3D(CPlavox3D* c, COLORREF colour, BOOL alsoFill)
{
  m_current.colour = colour;
  if (alsoFill)
    m_current.fillColour = colour;
  ApplyFont3D(c);
}
void SketchPainter::SetColourAndKind3D(CPlavox3D* c, COLORREF colour, int kind)
{
  m_current.colour = colour;
  m_current.kind = kind;
  ApplyFont3D(c);
}
void SketchPainter::SetLineStyle3D(CPlavox3D* c, COLORREF colour, int kind, COLORREF fillColour, int width)
{
  m_current.colour = colour;
  m_current.kind = kind;
  m_current.fillColour = fillColour;
  m_current.width = width;
  ApplyFont3D(c);
}
void SketchPainter::SetKind3D(CPlavox3D* c, int kind)
{
  // The kind is no argument of SetFont, so this changes the memory only and the call below sends
  // the unchanged font values again.
  m_current.kind = kind;
  ApplyFont3D(c);
}
void SketchPainter::SetFillColour3D(CPlavox3D* c, COLORREF colour)
{
  m_current.fillColour = colour;
  ApplyFont3D(c);
}
void SketchPainter::SetFillColourAndWidth3D(CPlavox3D* c, COLORREF colour, int width)
{
  m_current.fillColour = colour;
  m_current.width = width;
  ApplyFont3D(c);
}
void SketchPainter::SetWidth3D(CPlavox3D* c, int width)
{
  m_current.width = width;
  ApplyFont3D(c);
}
void SketchPainter::SetFontFace3D(CPlavox3D* c, const char* face)
{
  m_current.fontFace = face;
  ApplyFont3D(c);
}
void SketchPainter::SetFontFaceAndHeight3D(CPlavox3D* c, const char* face, float height)
{
  m_current.fontFace = face;
  m_current.textHeight = height;
  ApplyFont3D(c);
}
void SketchPainter::SetTextHeight3D(CPlavox3D* c, float height, short size)
{
  m_current.textHeight = height;
  m_current.fontSize = size;
  ApplyFont3D(c);
}
void SketchPainter::SetFontFlag3D(CPlavox3D* c, BOOL flag)
{
  // The field is an unsigned char while BOOL is an int. Without the mapping to TRUE or FALSE a
  // value such as 256 would be cut to 0 and count as not set.
  m_current.fontFlag = flag ? TRUE : FALSE;
  ApplyFont3D(c);
}
void SketchPainter::SetBarFlag3D(CPlavox3D* c, BOOL flag)
{
  m_current.fullProfile = flag ? TRUE : FALSE;
  ApplyFont3D(c);
}

// ---- View and completion -----------------------------------------------------------------------

void ClearDrawing2D(CPlavox2D* control)
{
  if (control)
    control->Clear();
}

// Colour and kind stay changed in the current style afterwards, so the caller sets its own style
// before drawing on. Unlike the setters, a null control leaves the style untouched.
void SketchPainter::ClearWithFrame(CPlavox2D* c, XY corner1, XY corner2, long colour)
{
  if (!c)
    return;
  c->Clear();
  m_current.colour = static_cast<COLORREF>(colour);
  m_current.kind = 4;
  ApplyStyle(c);
  if (static_cast<COLORREF>(colour) != kWhite)
  {
    m_current.kind = 3;
    ApplyStyle(c);
  }
  // In white the line only fixes the extents to the rectangle of the two corners.
  c->DrawLine(corner1.x, corner1.y, corner2.x, corner2.y);
  c->UpdateExtents();
}

void SketchPainter::FitView(CPlavox2D* c, XY* low, XY* high, BOOL mark)
{
  if (!c)
  {
    if (low)
      *low = XY{};
    if (high)
      *high = XY{};
    return;
  }
  // The extents must be brought up to date before they are read below, or the fit would miss what
  // was drawn last.
  c->UpdateExtents();
  RECT rc{};
  c->GetControlClientRect(&rc);
  c->SetViewOption(FALSE);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  c->GetExtents(&x1, &y1, &x2, &y2);
  const double cw = rc.right - rc.left, ch = rc.bottom - rc.top;
  const double ew = std::fabs(x1 - x2), eh = std::fabs(y1 - y2);
  // A window without height, or extents without size, give no shape to fit: left as they are.
  if (cw > 0 && ch > 0 && (ew > 0 || eh > 0))
  {
    const double a = cw / ch;
    // A flat extent has no ratio; the infinite value leads to the else branch, which gives it the
    // height ew / a and avoids a division by zero.
    const double e = eh > 0 ? ew / eh : HUGE_VAL;
    if (a > e)
    {
      // The window is wider than the extents, so only x grows, half on each side. Window 400 x 200
      // and extents 6 x 6: a = 2, e = 1, grow = (6 * 2 - 6) / 2 = 3, and the width becomes 12.
      const double grow = (eh * a - ew) / 2;
      x1 -= grow;
      x2 += grow;
    }
    else
    {
      // The extents are the wider shape, so only y grows. Window 400 x 200 and extents 12 x 3: a =
      // 2, e = 4, grow = (12 / 2 - 3) / 2 = 1.5, and the height becomes 6.
      const double grow = (ew / a - eh) / 2;
      y1 -= grow;
      y2 += grow;
    }
  }
  if (mark)
  {
    // Kept in locals and not through SaveStyle, because the saved slot may hold a style that the
    // caller still wants to restore.
    const COLORREF colour = m_current.colour;
    const int kind = m_current.kind;
    m_current.colour = kWhite;
    m_current.kind = 4;
    ApplyStyle(c);
    c->DrawCircle(x1, y1, 0.0001);
    c->DrawCircle(x2, y2, 0.0001);
    m_current.colour = colour;
    m_current.kind = kind;
    ApplyStyle(c);
  }
  if (low)
    *low = XY{x1, y1};
  if (high)
    *high = XY{x2, y2};
}

// A white line between the corners sets the extents, FitView widens them to the window's shape,
// and the text height is taken from the widened height: 6 units at 4 percent give 0.24. White and
// kind 4 remain in the current style, so a style must be set before visible drawing.
double SketchPainter::SetupView(CPlavox2D* c, XY corner1, XY corner2, double percent, double* textHeight,
                                BOOL applyTextHeight, BOOL clear)
{
  if (!c)
    return 0.0;
  // Old content has to go first, or its extents would enter the fit. Without clear the view covers
  // the old drawing as well as the two corners.
  if (clear)
    c->Clear();
  m_current.colour = kWhite;
  m_current.kind = 4;
  ApplyStyle(c);
  c->DrawLine(corner1.x, corner1.y, corner2.x, corner2.y);
  c->UpdateExtents();
  c->SetViewWindow(0, 0, 0, 0);
  XY low, high;
  FitView(c, &low, &high, TRUE);
  const double t = std::fabs(high.y - low.y) * percent * 0.01;
  // The second clearing removes the helper line and the two dots of FitView, which have served
  // their purpose once the corners are read.
  if (clear)
    c->Clear();
  if (applyTextHeight)
  {
    m_current.textHeight = static_cast<float>(t);
    m_current.fontSize = 16;
    ApplyStyle(c);
  }
  if (textHeight)
    *textHeight = t;
  return t;
}

// Not a pure query: like the other three view getters it calls FitView with mark, so each call
// updates the extents, resets the view option and adds two dots to the drawing.
XY SketchPainter::GetViewMin(CPlavox2D* c)
{
  XY low, high;
  FitView(c, &low, &high, TRUE);
  return low;
}

XY SketchPainter::GetViewMax(CPlavox2D* c)
{
  XY low, high;
  FitView(c, &low, &high, TRUE);
  return high;
}

double SketchPainter::GetViewWidth(CPlavox2D* c)
{
  XY low, high;
  FitView(c, &low, &high, TRUE);
  return std::fabs(high.x - low.x);
}

double SketchPainter::GetViewHeight(CPlavox2D* c)
{
  XY low, high;
  FitView(c, &low, &high, TRUE);
  return std::fabs(high.y - low.y);
}

// Reads the extents as the control holds them, neither updated nor widened; call UpdateExtents
// first after drawing. Without a control the result is (0, 0).
XY SketchPainter::GetExtentMin(CPlavox2D* c)
{
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (c)
    c->GetExtents(&x1, &y1, &x2, &y2);
  return XY{x1, y1};
}

XY SketchPainter::GetExtentMax(CPlavox2D* c)
{
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (c)
    c->GetExtents(&x1, &y1, &x2, &y2);
  return XY{x2, y2};
}

void SketchPainter::UpdateExtents(CPlavox2D* c)
{
  if (c)
    c->UpdateExtents();
}

void SketchPainter::SetObjectMark(CPlavox2D* c, long id)
{
  if (!c)
    return;
  if (id != 0)
  {
    c->SetObjectId(id, 2);
    // The highlight goes straight to the control and not into m_current, so the closing call with
    // id 0 can bring the old style back through ApplyStyle. A style setter called in between would
    // replace the highlight.
    c->SetStyle(0xC04040, 0, 3, TRUE);
    return;
  }
  c->SetObjectId(0, 0);
  ApplyStyle(c);
}

double SketchPainter::GetTextWidth(CPlavox2D* c, const char* text, float height)
{
  if (!c)
    return 0.0;
  // The exact comparison is sound because -1 has an exact float value; other heights, 0 included,
  // are passed on.
  return c->GetTextWidth(height == -1.0f ? m_current.textHeight : height, text);
}

void SketchPainter::Refresh2D(CPlavox2D* c)
{
  if (!c)
    return;
  c->Refresh();
  c->SetViewWindow(0, 0, 0, 0);
}

void SketchPainter::Refresh3D(CPlavox3D* c)
{
  if (c)
    c->Refresh();
}

void SketchPainter::SetViewFlags3D(CPlavox3D* c, BOOL f1, BOOL f2, BOOL f3)
{
  if (c)
    c->BeginScene(f1, f2, f3);
}

void SetBackColour3D(CPlavox3D* control, long colour)
{
  if (control)
    control->SetBackColour(colour == -1 ? static_cast<long>(SketchBackgroundColour) : colour);
}

void ShowDrawingMessage(CPlavox2D* control, const char* text)
{
  if (!control)
    return;
  // A painter of its own keeps the caller's stored style unchanged. The control itself is left
  // with the style set below, so the caller must apply its own again.
  SketchPainter painter;
  control->Clear();
  painter.Style().colour = kWhite;
  painter.Style().kind = 3;
  painter.ApplyStyle(control);
  // After the clearing there is nothing to take extents from; this white diagonal gives the
  // drawing the unit square.
  control->DrawLine(0, 0, 1, 1);
  control->UpdateExtents();
  control->SetStyle(kWhite, 4, 3, FALSE);
  control->DrawRectangle(0, 0, 1, 0);
  control->ShowInfoText(text, 4, 16);
  painter.Refresh2D(control);
}

long SketchPainter::DefineProfile3D(CPlavox3D* c, const XYVector& outline)
{
  // An outline without points defines nothing; the control is not asked.
  if (!c || outline.empty())
    return 0;
  std::vector<float> pairs;
  for (const XY& p : outline)
  {
    pairs.push_back(static_cast<float>(p.x));
    pairs.push_back(static_cast<float>(p.y));
  }
  // The count is in points, not in floats: four corners make eight floats and a count of 4.
  const long id = c->DefineProfile(static_cast<long>(outline.size()), pairs.data());
  // The outline is kept in double precision beside the id. Each call appends an entry, even for an
  // outline registered before.
  m_profiles.push_back(ProfileEntry{id, outline});
  return id;
}

// Fills the rectangle course by course from the lowest y, cutting bricks at the right and top
// edges. Corners may come in any order. Course 0 starts with a full brick; after it the odd and
// even courses start with pieces of different length, so that the vertical joints are offset.
std::vector<BrickRect> BrickPattern(XY corner1, XY corner2, double courseHeight, double brickLength, double joint)
{
  std::vector<BrickRect> out;
  const double xlo = std::fmin(corner1.x, corner2.x), xhi = std::fmax(corner1.x, corner2.x);
  const double ylo = std::fmin(corner1.y, corner2.y), yhi = std::fmax(corner1.y, corner2.y);
  if (courseHeight == 0 || brickLength == 0)
    return out;
  // Zero has already returned an empty result, so only a negative length takes the default of
  // twice the course height.
  const double length = brickLength > 0 ? brickLength : 2 * courseHeight;
  // Steps that do not advance would never end.
  if (!(courseHeight + joint > 0) || !(length + joint > 0) || !std::isfinite(xlo + xhi + ylo + yhi))
    return out;
  const double width = xhi - xlo;
  // A width of whole bricks must count as whole despite rounding (1.2 / 0.4 is 2.9999...).
  double o0 = xlo + (width - std::trunc(width / length + 1e-9) * length) / 2;
  double o1 = o0 + length / 2;
  // A brick longer than the wall leaves no room for an offset, so each course becomes one piece
  // over the full width.
  if (brickLength > width)
    o0 = o1 = xhi;
  int course = 0;
  for (double y = ylo; y < yhi; ++course)
  {
    const double top = std::fmin(yhi, y + courseHeight);
    double end = course == 0 ? xlo + length : (course % 2 == 1 ? o0 : o1);
    for (double x = xlo; x < xhi;)
    {
      out.push_back(BrickRect{XY{x, y}, XY{std::fmin(xhi, end), top}});
      x = end + joint;
      // The uncut end is carried on; only the stored corner is limited to xhi.
      end += length + joint;
    }
    y = top + joint;
  }
  return out;
}

// Only the height is returned and no style is kept, but the control is cleared and left in white
// with kind 4. Rectangle 10 x 6 in a 400 x 200 window: x widens to 12, the height stays 6, and 5
// percent give 0.3.
double ViewScaleForRectangle(CPlavox2D* control, double x, double y, double percent)
{
  SketchPainter painter;
  return painter.SetupView(control, XY{x, y}, XY{0, 0}, percent, nullptr, FALSE, TRUE);
}

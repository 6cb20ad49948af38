/*
 * Turns the roof's input records into what the sketches draw, and opens the 2D and 3D views they
 * draw into. Loads, supports and reinforcements become plain annotation records with sizes,
 * angles, texts and object codes. Support names must already stand in the sorted copy when
 * WriteSupportLetters carries them back into the roof. The begin functions set up styles, then the
 * view, then what depends on the text height the view yields. Apart from the scratch field a
 * BarBuilder borrows, nothing here keeps state between calls.
 */
#include "roof_sketch_shared.h"

#include "CDachData.h"
#include "CPlavox2D.h"
#include "CPolyField.h"
#include "ColourScheme.h"
#include "ProportionTable.h"
#include "SketchPainter.h"
#include "toolbox_geometry.h"
#include "toolbox_builders.h"
#include "toolbox_numeric.h"
#include "toolbox_outlines.h"
#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// Neither the name nor what the support holds is compared, so two entries at one place that differ
// only there count as one support and share a letter.
bool SameSupport(const DACH_LagerType& a, const DACH_LagerType& b)
{
  return a.bauteil == b.bauteil && a.art == b.art && a.x.IsEqual(b.x);
}

XYZ Minus(XYZ a, XYZ b) { return MakePoint3D(a.x - b.x, a.y - b.y, a.z - b.z); }
double Dot(XYZ a, XYZ b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A vector of length zero comes back unchanged instead of being divided by zero.
XYZ Unit(XYZ v)
{
  const double l = std::sqrt(Dot(v, v));
  return l > 0 ? MakePoint3D(v.x / l, v.y / l, v.z / l) : v;
}
XYZ Cross(XYZ a, XYZ b)
{
  return MakePoint3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
} // namespace

// All rows enter the table before a result is written back, so no computed value can serve as
// input for another. With reference 2, base reference 4 and base value 10, a missing value becomes
// 2 / 4 × 10 = 5. The kept list is matched by address, not by number, and a kept row still enters
// the table, so it can be the base.
void ApplyProportions(const std::vector<ProportionRow>& rows, LPCTSTR base, const std::vector<const double*>& kept)
{
  ProportionTable table;
  table.Clear();
  table.SetMissingMarker(0);
  for (const ProportionRow& r : rows)
    table.AddRow(r.name, r.reference, *r.value);
  table.SelectBaseRow(base);
  for (const ProportionRow& r : rows)
    if (std::find(kept.begin(), kept.end(), r.value) == kept.end())
      *r.value = table.GetValue(r.name, false);
}

void DrawSegment(SketchPainter& p, CPlavox2D* c, XY a, XY b) { p.DrawLine(c, a.x, a.y, b.x, b.y); }

// The holds are compared with exactly 0 and 1; a pair with any other value matches no case and
// keeps kind 0 at 270°.
void SetSupportSymbol(SupportAnnotation& n, const DACH_LagerType& s)
{
  n.kind = 0;
  n.symbolAngle = 270.0;
  if (s.vertikal == 1 && s.horizontal == 1)
    n.kind = 2;
  else if (s.vertikal == 1 && s.horizontal == 0)
    n.kind = 1;
  else if (s.vertikal == 0 && s.horizontal == 1)
    n.kind = 1, n.symbolAngle = 0.0;
  n.direction = n.symbolAngle == 0.0 ? MakePoint3D(-1, 0, 0) : MakePoint3D(0, 1, 0);
}

std::vector<AdditionalLoadAnnotation> AdditionalLoadAnnotations(const std::vector<DACH_ZusatzLastType>& loads,
                                                                double phi, double& largest)
{
  const double halfPi = 1.5707963267948966;
  std::vector<AdditionalLoadAnnotation> out;
  largest = 0;
  // Loads beyond the maximum get no annotation and do not count towards the largest value.
  const std::size_t count = std::min(loads.size(), static_cast<std::size_t>(DACH_MAX_ZUSATZLASTEN));
  for (std::size_t k = 0; k < count; ++k)
  {
    const DACH_ZusatzLastType& z = loads[k];
    AdditionalLoadAnnotation l = AdditionalLoadAnnotationOf(z, static_cast<int>(k));
    const bool perMember = z.lastbreite != 0;
    CString unit;
    if (l.kind == 0 || l.kind == 1)
    {
      // For a pitch of 30° (0.524) direction 0 gives −0.524 and direction 1 gives 1.571 − 0.524 =
      // 1.047.
      l.angle = l.direction == 0 ? -phi : l.direction == 1 ? halfPi - phi : 0.0;
      unit = perMember ? " kN/m" : " kN/m²";
    }
    else if (l.kind == 2)
    {
      l.angle = l.direction == 1 ? -halfPi : l.direction == 2 ? -phi : 0.0;
      l.xl = 0;
      l.qe = 0;
      unit = perMember ? " kN" : " kN/m";
    }
    // This must come before the text and the maximum: an end value left in the record of a uniform
    // load would otherwise raise the largest value.
    if (l.kind == 0)
      l.qe = l.qa;
    const CString qa = FormatNumber(l.qa, 2);
    l.valueText = l.kind == 1 ? qa + "," + FormatNumber(l.qe, 2) + unit : qa + unit;
    largest = std::max({largest, std::fabs(l.qa), std::fabs(l.qe)});
    out.push_back(l);
  }
  return out;
}

SupportAnnotation SupportAnnotationOf(const DACH_LagerType& s, int index)
{
  SupportAnnotation n;
  n.index = index;
  n.member = s.bauteil;
  n.art = s.art;
  n.x = s.x.GetValue();
  return n;
}

AdditionalLoadAnnotation AdditionalLoadAnnotationOf(const DACH_ZusatzLastType& z, int k)
{
  AdditionalLoadAnnotation l;
  l.member = z.bauteil;
  l.kind = z.art;
  l.direction = z.richtg;
  l.xa = z.xa.GetValue();
  l.xl = z.xl.GetValue();
  l.qa = z.qa.GetValue();
  l.qe = z.qe.GetValue();
  l.objectCode = 0x2001 + k;
  return l;
}

std::vector<ReinforcementAnnotation> CollectReinforcementAnnotations(const std::vector<DACH_SubZusatzQuerType>& zusatz)
{
  std::vector<ReinforcementAnnotation> out;
  for (const DACH_SubZusatzQuerType& z : zusatz)
  {
    if (z.art == 0)
      continue;
    ReinforcementAnnotation r;
    r.member = z.bauteil;
    r.kind = z.art;
    r.xa = z.xa.GetValue();
    r.xl = z.xl.GetValue();
    // The section sizes are scaled by 1/100 while xa and xl stay as entered: a width of 8 gives b
    // 0.08 and, divided by 200, a half-width of 0.04.
    r.z = z.z.GetValue() / 100;
    r.b = z.b.GetValue() / 100;
    r.depth = z.d.GetValue() / 100;
    r.halfWidth = z.b.GetValue() / 200;
    r.profileSeries = z.profilSerie;
    r.profileName = z.profilName;
    // For kind 1 the catalogue outline replaces the entered depth and half-width, but not b. The
    // depth is the full height only if the outline reaches across y = 0, and the half-width, read
    // from the left side alone, assumes symmetry about x = 0. Kinds other than 1 and 2 are kept
    // with their entered sizes and get no outline here.
    if (r.kind == 1)
    {
      GetProfileOutline(r.profileSeries, r.profileName, 0, 0, r.outline, 1);
      // A profile the catalogue does not know has no outline and no size.
      r.depth = r.outline.empty() ? 0.0 : std::fabs(XYVectorMaxY(r.outline)) + std::fabs(XYVectorMinY(r.outline));
      r.halfWidth = r.outline.empty() ? 0.0 : std::fabs(XYVectorMinX(r.outline));
    }
    else if (r.kind == 2)
      r.outline = MakeXYVector4(MakePoint2D(r.b / 2, -r.depth / 2), MakePoint2D(r.b / 2, r.depth / 2),
                                MakePoint2D(-r.b / 2, r.depth / 2), MakePoint2D(-r.b / 2, -r.depth / 2));
    out.push_back(r);
  }
  return out;
}

// Counts in base 26 without a zero digit, hence the n − 1 in both steps. Place 27 becomes 28: 27 %
// 26 = 1 gives "B", 27 / 26 = 1 leaves 1, which puts "A" in front: "AB". A negative place is
// treated as 0 and gives "A".
CString SupportLetter(int n)
{
  if (n < 0)
    n = 0;
  std::string text;
  for (++n; n > 0; n = (n - 1) / 26)
    text.insert(text.begin(), static_cast<char>('A' + (n - 1) % 26));
  return CString(text.c_str());
}

// The marks "[" to "`" are the six characters between "Z" and "a", which is where counting on from
// "A" without a second letter ends up.
bool IsSupportLetter(const CString& name)
{
  const int n = name.GetLength();
  if (n == 1 && name[0] >= '[' && name[0] <= '`')
    return true;
  if (n < 1 || n > 3)
    return false;
  for (int i = 0; i < n; ++i)
    if (name[i] < 'A' || name[i] > 'Z')
      return false;
  return true;
}

// The trimmed copy only decides: a name of blanks counts as none, while a kept name is returned
// with its blanks. IsSupportLetter would be too wide a test here, as it also accepts capitals the
// user typed.
CString SupportName(const DACH_LagerType& s, const CString& letter)
{
  CString own = s.desc;
  own.Trim();
  // the user's text stays whatever it is, letters too; only none, or a mark an earlier
  // lettering gave after "Z", is lettered
  const bool bOldMark = own.GetLength() == 1 && own[0] >= '[' && own[0] <= '`';
  return own.IsEmpty() || bOldMark ? letter : s.desc;
}

void WriteSupportLetters(DACH_SystType& syst, const std::vector<DACH_LagerType>& sorted,
                         const std::vector<int>& annotationOf, std::vector<SupportAnnotation>& supports)
{
  // The roof's list is walked upwards and a later identical support overwrites the code. If
  // entries 0 and 3 are the same support, its annotations first get 256 and end with 259.
  for (std::size_t j = 0; j < syst.SupportList.size(); ++j)
  {
    DACH_LagerType& own = syst.SupportList[j];
    bool lettered = false;
    for (std::size_t i = 0; i < sorted.size(); ++i)
    {
      // annotationOf is read at the same index as sorted, so it must be at least as long.
      if (!SameSupport(own, sorted[i]))
        continue;
      if (!lettered)
        own.desc = sorted[i].desc, lettered = true;
      if (annotationOf[i] >= 0)
        supports[static_cast<std::size_t>(annotationOf[i])].objectCode = 256 + static_cast<int>(j);
    }
    if (std::vector<DACH_LagerType>* list = syst.MemberSupports(own.bauteil))
      for (DACH_LagerType& entry : *list)
        if (SameSupport(entry, own))
          entry.desc = own.desc;
  }
}

CString GustLabel(double textWidth, const CString& text, XY start, XY end)
{
  // Find gives −1 when there is no value part and 0 when the text already starts with it; in both
  // cases nothing can be cut off.
  const int value = text.Find("q= ");
  if (value <= 0 || textWidth <= Distance2D(start.x, start.y, end.x, end.y))
    return text;
  return text.Mid(value);
}

CString GustLabel(CPlavox2D* c, double textHeight, const CString& text, XY start, XY end)
{
  return c ? GustLabel(c->GetTextWidth(textHeight, text), text, start, end) : text;
}

// The main control must exist; only the secondary one may be null. The corners are copies, so the
// caller does not see the raised upper edge and has to add the returned height itself where it
// needs it.
double BeginRoofSketch2D(CDachData& d, SketchPainter& p, CPlavox2D* c, XY viewLow, XY viewHigh,
                         CPlavox2D* pSecondary)
{
  p.InitSketchStyles();
  double h = 0;
  p.SetupView(c, viewLow, viewHigh, 4 * d.m_Steu.grafik.schriftgrad2d, &h, TRUE, TRUE);
  viewHigh.y += h;  // room for the texts at the top
  p.ClearWithFrame(c, viewLow, viewHigh, 0xFFFFFF);
  c->SetViewOption(TRUE);
  c->DrawDimension(viewLow.x, viewLow.y, viewLow.x, viewLow.y, 0, 0, 0, 0, " ", 2, FALSE, 0);
  d.AddRoofMenu2D(c);
  if (pSecondary)
  {
    pSecondary->Clear();
    d.AddReducedMenu2D(pSecondary);
  }
  return h;
}

void DrawDimensionX(SketchPainter& p, CPlavox2D* c, XY p1, XY p2, const CString& text, long code)
{
  // Only the sign and axis of the tiny offset matter: negative in y puts the line below the
  // points, as negative in x puts it to the left in DrawDimensionY.
  p.DrawDimension(c, p1.x, p1.y, p2.x, p2.y, 0, -0.0001, text, code, 0, 0);
}

void DrawDimensionY(SketchPainter& p, CPlavox2D* c, XY p1, XY p2, const CString& text, long code)
{
  p.DrawDimension(c, p1.x, p1.y, p2.x, p2.y, -0.0001, 0, text, code, 0, 0);
}

void DrawReinforcementBars(SketchPainter& p, CPlavox2D* c, const std::vector<ReinforcementSketchItem>& items,
                           const SketchColourSet& colours)
{
  for (const ReinforcementSketchItem& r : items)
  {
    if (r.kind != 1 && r.kind != 2)
      continue;
    p.SetLineStyle(c, 0, 0, colours[r.kind == 2 ? 12 : 10], 0);
    // The bar is centred on the midpoint of its two points and turned along them, with their
    // distance as its length.
    p.DrawOutlineDimensioned(c, MidPoint(r.first.x, r.first.y, r.second.x, r.second.y),
                             DirectionAngle(r.first.x, r.first.y, r.second.x, r.second.y),
                             Distance2D(r.first.x, r.first.y, r.second.x, r.second.y), r.depth);
  }
}

// Each point is compared with its direct predecessor, so x values 0, 0.004 and 0.008 at one height
// give no segment at all. Skipped pairs do not use up the limit of six, so a segment's index need
// not be that of its first point. Writing i + 1 < size keeps an empty list from wrapping below
// zero.
XYPairVector FieldLoadSegments(const XYVector& points)
{
  XYPairVector segments;
  for (std::size_t i = 0; i + 1 < points.size() && segments.size() < 6; ++i)
  {
    const XY a = points[i], b = points[i + 1];
    if (std::fabs(a.x - b.x) <= 0.005 && std::fabs(a.y - b.y) <= 0.005)
      continue;
    segments.push_back({a, b});
  }
  return segments;
}

void DrawDimensionText3D(SketchPainter& p, CPlavox3D* c, XYZ p1, XYZ p2, const CString& text)
{
  if (std::hypot(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z) > 1e-9)
    p.DrawText3D(c, p1, p2, text);
}

double BeginRoofSketch3D(CDachData& d, SketchPainter& p, CPlavox3D* c, XY viewLow, XY viewHigh)
{
  p.InitSketchStyles();
  double t = 0;
  // The 2D control is used here only to work out the text height.
  if (d.m_p2DControl)
    p.SetupView(d.m_p2DControl, viewLow, viewHigh, 4.0 * d.m_Steu.grafik.schriftgrad3d, &t, FALSE, TRUE);
  p.SetTextHeight3D(c, static_cast<float>(t), 16);
  p.SetViewFlags3D(c, FALSE, TRUE, TRUE);
  if (d.m_p2DControl)
    d.m_p2DControl->SetViewOption(FALSE);
  SetBackColour3D(c, static_cast<long>(SketchBackgroundColour));
  return t;
}

// Start and end must differ, or the frame collapses. A bar along +x has across = −y and up = +z.
// The result is the shared scratch field, so it must be used or copied before the next bar is
// built.
CPolyField& BarBuilder::Section(XYZ start, XYZ end, const XYVector& points)
{
  const XYZ d = Unit(Minus(end, start));
  XYZ across = Cross(d, MakePoint3D(0, 0, 1));
  // The squared length is the squared sine of the angle to the vertical; below about 1e-6 the
  // cross product has no reliable direction, so the x axis is taken.
  across = Dot(across, across) > 1e-12 ? Unit(across) : MakePoint3D(1, 0, 0);
  const XYZ up = Unit(Cross(across, d));
  // The sweep's own section axes, from a bar of single-point sections.
  auto axis = [&](XY local) {
    // A section of one point at unit distance makes the first vertex, less the start, the world
    // direction of that local axis. Reading polygon 0 relies on each call replacing what the field
    // held.
    m_scratch.AddTaperedBar(start, end, XYVector{local}, XYVector{local});
    return Minus(m_scratch.GetPolygons()[0][0], start);
  };
  const XYZ ux = axis(MakePoint2D(1, 0)), uy = axis(MakePoint2D(0, 1));
  XYVector section;
  for (const XY p : points)
  {
    // The point is first placed in space by across and up, then projected onto the sweep's axes.
    // If the sweep's x ran against across, (0.04, 0.1) would become (−0.04, 0.1) and still stand
    // as meant.
    const XYZ v = MakePoint3D(p.x * across.x + p.y * up.x, p.x * across.y + p.y * up.y, p.x * across.z + p.y * up.z);
    section.push_back(MakePoint2D(Dot(v, ux), Dot(v, uy)));
  }
  m_scratch.AddBar(start, end, section);
  return m_scratch;
}

// With a1 < a2 and u1 < u2 the corners run clockwise, across pointing right and up pointing up;
// swapping one pair of limits reverses the winding.
CPolyField& BarBuilder::Bar(XYZ start, XYZ end, double a1, double a2, double u1, double u2)
{
  return Section(start, end,
                 XYVector{MakePoint2D(a1, u1), MakePoint2D(a1, u2), MakePoint2D(a2, u2), MakePoint2D(a2, u1)});
}

// SketchPainter: the face figure of coloured circles in 2D and of discs in 3D, the trapezoidal
// load with its two ordinates, and the chart of profile columns side by side.
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"
#include "toolbox_builders.h"
#include "toolbox_numeric.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// A COLORREF holds blue, green and red from the high byte down, so this is red 0xFC, green 0xA0,
// blue 0x3C: an orange.
constexpr COLORREF kFaceColour = 0x3CA0FC;

// The parts of the face in drawing order: offset of the centre and diameter in sizes, colour.
struct FacePart
{
  double dx, dy, diameter;
  COLORREF colour;
};
// The order matters because later discs cover earlier ones. The mouth reaches down to -0.1 - 0.3 =
// -0.4 sizes and its cover only to 0.07 - 0.35 = -0.28, which leaves the crescent. An entry added
// or moved here needs the same change in kFaceLayer, which is read with the same index.
constexpr FacePart kFace[7] = {
    {-0.34, 0.34, 0.45, 0},          {0.34, 0.34, 0.45, 0},          // ears
    {0, 0, 1.0, kFaceColour},                                        // face
    {0, -0.1, 0.6, 0x4040C0},                                        // mouth
    {0, 0.07, 0.7, kFaceColour},                                     // what covers the mouth but a crescent
    {-0.24, 0.2, 0.2, 0xC04040},     {0.24, 0.2, 0.2, 0xC04040},     // eyes
};
// How far each part stands out on both faces of the 3D figure, in steps of 0.003 sizes.
constexpr int kFaceLayer[7] = {-1, -1, 0, 1, 2, 3, 3};
} // namespace

void DrawFace2D(CPlavox2D* control, double x, double y, double size, BOOL clearFirst, BOOL showAtEnd)
{
  if (!control)
    return;
  SketchPainter painter;
  if (clearFirst)
    control->Clear();
  for (const FacePart& part : kFace)
  {
    // Line and fill get the same colour, so no part shows a rim.
    painter.SetLineStyle(control, part.colour, 0, part.colour, 0);
    painter.DrawFilledCircle(control, x + part.dx * size, y + part.dy * size, part.diameter * size);
  }
  if (showAtEnd)
    painter.Refresh2D(control);
}

// The style is not saved, so afterwards the painter holds the colour of the last part, the eyes.
void SketchPainter::DrawFace3D(CPlavox3D* c, XYZ centre, double size, BOOL beginScene, BOOL show)
{
  if (!c)
    return;
  if (beginScene)
  {
    c->BeginScene(FALSE, TRUE, TRUE);
    c->SetBackColour(SketchBackgroundColour);
  }
  const double d = 0.003 * size, z0 = centre.z;
  for (int i = 0; i < 7; ++i)
  {
    const FacePart& part = kFace[i];
    // Each part is a rod through the whole figure, lengthened by this amount at both ends. Ends in
    // one plane would compete for the same depth; the steps decide which part is seen, from the
    // front and from the back alike. For size 10 the cover has 2 × 0.03 = 0.06, so it runs from z0
    // + 3.46 to z0 - 0.06.
    const double out = kFaceLayer[i] * d;
    SetColour3D(c, part.colour, FALSE);
    const double x = centre.x + part.dx * size, y = centre.y + part.dy * size;
    // The front face lies 0.34 sizes before the centre's z, the back face at it.
    DrawRod3D(c, MakePoint3D(x, y, z0 + 0.34 * size + out), MakePoint3D(x, y, z0 - out),
              static_cast<float>(part.diameter * size), 28);
  }
  if (show)
    c->Refresh();
}

void SketchPainter::DrawTrapezoidLoad2D(CPlavox2D* c, XY p1, XY p2, double q1, double q2, double a, double b,
                                        double textHeight)
{
  if (!c)
    return;
  const double x1 = p1.x, x2 = p2.x, y2 = p2.y;
  const double W = std::fabs(x2 - x1), H = std::fabs(p2.y - p1.y);
  const CString T1 = FormatNumber(q1, 2), T2 = FormatNumber(q2, 2);
  // An ordinate that is not positive pulls its corner inwards, provided b > a. With W = 10, a = 1
  // and b = 2 the shift is 10 / 4 × 1 = 2.5.
  const double k1 = q1 <= 0 && b > a ? std::fabs(b - a) : 0.0;
  const double k2 = q2 <= 0 && b > a ? std::fabs(b - a) : 0.0;
  // The small substitute keeps the divisions below finite. The smaller of the two scales lets the
  // larger ordinate fill the height exactly: for 2 and 4 in H = 4 it is min(2, 1) = 1, giving
  // heights 2 and 4.
  const double t = q1 > 0 ? q1 : 0.001, u = q2 > 0 ? q2 : 0.001;
  const double scale = std::min(H / t, H / u), ht = scale * t, hu = scale * u;
  // A corner moves only for b > a, and b = 0 gives it no finite shift.
  const double w = b != 0 ? W / (2 * b) : 0.0;
  // This comes before SaveStyle, so the new text height is used for the label positions and still
  // holds after the call.
  SetTextSize(c, static_cast<float>(textHeight), 16);
  const XY K1{x1, y2}, K2{x2, y2}, K3{x2 - w * k2, y2 - hu}, K4{x1 + w * k1, y2 - ht};
  const double h = m_current.textHeight;
  // The labels are turned by 90 degrees and run along y, so a label starts its own width plus half
  // a text height before the corner.
  const XY L1{K4.x + h / 2, K4.y - GetTextWidth(c, T1, -1) - h / 2};
  const XY L2{K3.x + h / 2, K3.y - GetTextWidth(c, T2, -1) - h / 2};
  SaveStyle();
  SetLineStyle(c, 0, 0, 0xD4D4D4, 0);
  DrawPolygon(c, XYVector{K1, K2, K3, K4});
  // Divided by the scale this asks whether the ordinate exceeds 0.0011, which the substitute 0.001
  // does not; a value that was replaced gets no label.
  if (ht > 0.0011 * scale)
    DrawValueLabel(c, 90.0, L1, T1, 0);
  if (hu > 0.0011 * scale)
    DrawValueLabel(c, 90.0, L2, T2, 0);
  RestoreStyle(c);
}

// Column 0 is not drawn: its values are the heights shared by all profiles, and the other n - 1
// columns get one slot each. The columns are taken by value because they are scaled in place.
ColumnChartLayout ComputeColumnChart(XY p1, XY p2, std::vector<ChartColumn> columns, const double (&levels)[4])
{
  ColumnChartLayout out;
  const int n = static_cast<int>(columns.size());
  // The slot width divides by n - 1.
  if (n < 2)
    return out;
  const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
  const double W = std::fabs(x2 - x1), H = std::fabs(y2 - y1);
  const double slot = W / (n - 1), gap = 0.1 * slot, bar = 0.9 * slot;
  // Negative groups do not raise the count; if there are no others it stays 0 and both vectors are
  // empty.
  int groups = 0;
  for (const ChartColumn& column : columns)
    groups = std::max(groups, column.group + 1);
  std::vector<double> maxWidth(groups, 0.0), maxReference(groups, 0.0);
  for (const ChartColumn& column : columns)
  {
    const int g = column.group;
    if (g < 0)
      continue;
    maxWidth[g] = std::max(maxWidth[g], column.widthFraction);
    maxReference[g] = std::max(maxReference[g], column.reference);
    // While a group has no width, its reference serves as the divisor. Heights {0, 1, 2} with
    // width 0 and reference 2 are thus divided by 2.
    if (maxWidth[g] == 0)
      maxWidth[g] = maxReference[g];
  }
  for (ChartColumn& column : columns)
  {
    if (column.group < 0)
      continue;
    // A group without any width or reference keeps its numbers as they are.
    const double norm = maxWidth[column.group] != 0 ? maxWidth[column.group] : 1.0;
    // Group 0 is scaled to the height of the box, the other groups to the width of a bar. With H =
    // 4 and a divisor of 2 the heights {0, 1, 2} become {0, 2, 4}.
    const double factor = (column.group == 0 ? H : bar) / norm;
    column.widthFraction /= norm;
    column.offset /= norm;
    for (double& v : column.values)
      v *= factor;
  }
  if (groups > 0 && maxReference[0] != 0)
    for (double level : levels)
      out.referenceY.push_back(y2 - level / maxReference[0] * H);
  // This must follow the scaling loop, since the outlines need the scaled heights.
  const std::vector<double>& heights = columns[0].values;
  double x = x1 + gap / 2;
  // x advances in the loop header, so a column skipped for its negative group still uses up its
  // slot.
  for (int k = 1; k < n; ++k, x += gap + bar)
  {
    const ChartColumn& column = columns[k];
    if (column.group < 0)
      continue;
    // Each fraction below 1 indents the profile by half of what is missing: with a bar of 4.5 and
    // fractions 0.5 and 1 that is 0.5 × 4.5 / 2 = 1.125.
    const double base = x + (1 - column.widthFraction) * bar / 2 + (1 - column.secondWidthFraction) * bar / 2;
    const double shift = column.offset < 0 ? -column.offset * bar : 0.0;
    XYVector outline{{base + shift, y2}};
    // Values without a matching height, or heights without a value, are left out.
    const std::size_t count = std::min(column.values.size(), heights.size());
    for (std::size_t j = 0; j < count; ++j)
      outline.push_back(XY{base + column.values[j] + shift, y2 - heights[j]});
    outline.push_back(XY{base + shift, y1});
    out.outlines.push_back(outline);
    out.namePoints.push_back(XY{x + bar / 2, y2});
    out.names.push_back(column.name);
  }
  return out;
}

ColumnChartLayout SketchPainter::DrawColumnChart(CPlavox2D* c, XY p1, XY p2, const std::vector<ChartColumn>& columns,
                                                 double level1, double level2, double level3, double level4,
                                                 double /*unused1*/, double /*unused2*/, double textHeight)
{
  // The layout and the text size are settled before the control is tested, so a caller without a
  // control still gets the layout.
  const ColumnChartLayout layout = ComputeColumnChart(p1, p2, columns, {level1, level2, level3, level4});
  SetTextSize(c, static_cast<float>(textHeight), 16);
  if (!c || columns.size() < 2)
    return layout;
  SetColourAndKind(c, 0, 0);
  for (double y : layout.referenceY)
    c->DrawLine(p2.x, y, p1.x, y);
  const double h = m_current.textHeight;
  for (std::size_t i = 0; i < layout.outlines.size(); ++i)
  {
    // The style is set anew for each outline because the name drawn after the previous one changed
    // the colour.
    SetLineStyle(c, 0x808080, 0, 0xD4D4D4, 0);
    DrawPolygon(c, layout.outlines[i]);
    SetColour(c, 0, FALSE);
    DrawTextCentered(c, XY{layout.namePoints[i].x, layout.namePoints[i].y + h / 2}, 32, layout.names[i], 0);
  }
  return layout;
}

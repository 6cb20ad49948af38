// DrawStateLineDiagram: scaling, label stations, the band polygon and its placement.
#include "StateLineDiagram.h"

#include "CPlavox2D.h"
#include "SketchPainter.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"
#include "toolbox_pointlist.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
struct Label
{
  XY at;
  std::string text;
};

// The stations that carry a label on one line: the ends when their value exceeds 0.01, the
// inner stations that are strict peaks or troughs.
std::vector<std::size_t> LabelStations(const fXZZVector& values, bool smallest)
{
  const auto v = [&](std::size_t i) { return static_cast<double>(smallest ? values[i].zmin : values[i].zmax); };
  const std::size_t n = values.size();
  std::vector<std::size_t> out;
  if (std::fabs(v(0)) > 0.01)
    out.push_back(0);
  for (std::size_t i = 1; n >= 3 && i + 1 < n; ++i)
    if ((v(i) > v(i - 1) && v(i) > v(i + 1)) || (v(i) < v(i - 1) && v(i) < v(i + 1)))
      out.push_back(i);
  if (std::fabs(v(n - 1)) > 0.01)
    out.push_back(n - 1);
  return out;
}
} // namespace

void DrawStateLineDiagram(SketchPainter& painter, CPlavox2D* control, XY corner1, XY corner2, double angle,
                          const fXZZVector& values, int mode, COLORREF fill)
{
  if (!control || values.empty())
    return;
  const double xa = std::min(corner1.x, corner2.x), xb = std::max(corner1.x, corner2.x);
  const double ya = std::min(corner1.y, corner2.y), yb = std::max(corner1.y, corner2.y);
  const double W = xb - xa, H = yb - ya;
  double x0 = values.front().x, x1 = values.front().x, amplitude = 0;
  for (const fXZZ& s : values)
  {
    if (!std::isfinite(s.x) || !std::isfinite(s.zmin) || !std::isfinite(s.zmax))
      return;
    x0 = std::min(x0, static_cast<double>(s.x));
    x1 = std::max(x1, static_cast<double>(s.x));
    amplitude = std::max({amplitude, std::fabs(static_cast<double>(s.zmin)), std::fabs(static_cast<double>(s.zmax))});
  }
  // One station gives no length to scale; values all 0 lay the band on the axis.
  if (!(x1 > x0) || !std::isfinite(W + H + angle))
    return;
  const double xScale = W / (x1 - x0);
  const double valueScale = amplitude > 0 ? H / (2 * amplitude) : 0.0;

  // The working copy in local drawing units: positive values below the axis.
  struct Station
  {
    double x, smallest, largest;
  };
  const std::size_t n = values.size();
  std::vector<Station> work(n);
  for (std::size_t i = 0; i < n; ++i)
  {
    const fXZZ& s = values[mode == 2 ? n - 1 - i : i];
    const double x = mode == 2 ? x0 + x1 - s.x : s.x;
    work[i] = Station{(x - x0) * xScale, -s.zmin * valueScale, -s.zmax * valueScale};
  }

  std::vector<Label> labels;
  for (const bool smallest : {true, false})
  {
    XY previous{0, 0};
    for (const std::size_t i : LabelStations(values, smallest))
    {
      const Station& s = work[mode == 2 ? n - 1 - i : i];
      const XY at{s.x, smallest ? s.smallest : s.largest};
      std::string text(FormatNumber(smallest ? values[i].zmin : values[i].zmax, 2));
      // Labels too close to the previous one of the same line would cover it.
      if (std::fabs(at.x - previous.x) <= 0.05 * W && std::fabs(at.y - previous.y) <= 0.05 * H)
        text.clear();
      previous = at;
      labels.push_back(Label{at, std::move(text)});
    }
  }

  XYVector band{XY{0, 0}};
  for (const Station& s : work)
    band.push_back(XY{s.x, s.smallest});
  band.push_back(XY{W, 0});
  for (auto s = work.rbegin(); s != work.rend(); ++s)
    band.push_back(XY{s->x, s->largest});
  XYVector axis{XY{0, 0}, XY{W, 0}};
  XYVector marks;
  for (const Label& l : labels)
    marks.push_back(l.at);

  // Mode 2 turns about the right end of the axis, the plain diagram about its left end.
  const double shift = mode == 2 ? W : 0.0;
  for (XYVector* points : {&band, &axis, &marks})
  {
    TranslatePoints2D(*points, -shift, 0);
    RotateAndMovePoints(*points, angle, xa + shift, ya + H / 2);
  }

  // The point marks below use the one saved-style slot themselves, so the style of entry is
  // kept here and put back into the slot before the final restore.
  const SketchStyle entry = painter.Style();
  painter.SaveStyle();
  painter.SetLineStyle(control, 0, 0, fill, 0);
  painter.DrawPolygon(control, band);
  painter.SetLineStyle(control, 0, 1, 0xFFFFFF, 3);
  control->DrawLine(axis[0].x, axis[0].y, axis[1].x, axis[1].y);
  painter.SetColourAndKind(control, 0, 0);
  const double degrees = RadToDeg(angle);
  const double markSize = painter.Style().textHeight / 3.0;
  // A label begins beyond the arm of its point mark along the axis: drawn at the mark itself, the
  // cross would cover a leading minus sign and turn "-3.50" into "+3.50".
  const double textShift = 2.0 * markSize;
  for (std::size_t i = 0; i < labels.size(); ++i)
  {
    control->SetObjectId(0, 0);
    painter.ApplyStyle(control);
    control->DrawText(marks[i].x + textShift * std::cos(angle), marks[i].y + textShift * std::sin(angle), degrees,
                      painter.Style().textHeight, labels[i].text.c_str());
    control->SetObjectId(0, 0);
    painter.DrawPointMark(control, marks[i], markSize, FALSE, 0, "");
  }
  painter.Style() = entry;
  painter.SaveStyle();
  painter.RestoreStyle(control);
}

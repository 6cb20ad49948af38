// Test support of the step joint's drawings: a step joint position (kind, sides, mode, beam, struts
// and notch values) set in a document, drawn on recorded controls; the bars of a chart.
#pragma once

#include "connection_drawing_test_support.h"
#include "CConnectionDraw_stepjoint.h"

#include <cmath>

constexpr double kDeg = 3.14159265358979323846 / 180;

struct Step
{
  const char* art = "Stirnversatz";
  int oneSided = 1, check = 1;
  double B = 20, H = 24, lv = 20;
  double b = 20, h = 18, angle = 40, tvv = 3, tvh = 0;
  double b2 = 20, h2 = 18, angle2 = 30, tvv2 = 3, tvh2 = 0;
};

inline void StepPosition(const SketchDocument& doc, const Step& s)
{
  doc.Text("input/anschluss", "Art", s.art).Int("input/anschluss", "Einseitig", s.oneSided);
  doc.Int("input/anschluss", "Nachweis", s.check);
  doc.Double("input/balken", "b", s.B).Double("input/balken", "h", s.H).Double("input/balken", "lv", s.lv);
  doc.Text("input/balken", "Mat", "C24");
  doc.Double("input/strebe_0", "b", s.b).Double("input/strebe_0", "h", s.h).Double("input/strebe_0", "WinkG", s.angle);
  doc.Double("input/strebe_0", "tvv", s.tvv).Double("input/strebe_0", "tvh", s.tvh).Text("input/strebe_0", "Mat", "C24");
  if (!s.oneSided)
  {
    doc.Double("input/strebe_1", "b", s.b2).Double("input/strebe_1", "h", s.h2);
    doc.Double("input/strebe_1", "WinkG", s.angle2).Double("input/strebe_1", "tvv", s.tvv2);
    doc.Double("input/strebe_1", "tvh", s.tvh2).Text("input/strebe_1", "Mat", "C24");
  }
}

struct StepDrawn
{
  RecordedCalls c2, c3;
};

inline StepDrawn DrawStep(const SketchDocument& doc, BYTE f1, BYTE f2, BYTE f3, long detail = 0, long loadCase = 1)
{
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), loadCase, f1, f2, f3, detail, 0);
  return {controls.Calls2D(), controls.Calls3D()};
}

// The bar values of a chart with its line for 1 at (x, y): the rectangles from the zero line
// y - height, the bars of width w with gap 10, as fractions of the chart height.
inline std::vector<double> BarValues(const RecordedCalls& c2, double x, double y, double height, double w, int n)
{
  std::vector<double> values;
  for (int i = 0; i < n; ++i)
  {
    const double left = x + w / 2 + i * (w + 10);
    double v = -1;
    for (const RecordedCall& c : c2)
      if (c.id == kP2DrawRectangle && std::fabs(c.numbers.at(0) - left) < 1e-6 &&
          std::fabs(c.numbers.at(1) - (y - height)) < 1e-6)
        v = (c.numbers.at(3) - (y - height)) / height;
    values.push_back(v);
  }
  return values;
}

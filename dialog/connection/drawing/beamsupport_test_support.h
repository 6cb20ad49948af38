// Test form of the beam support sketches: a private part folder with a joist hanger, the fixture
// that draws a position, and queries for the polygons, arrows and chart of the recorded calls.
#pragma once

#include "CConnectionDraw_beamsupport.h"
#include "connection_drawing_test_support.h"

#include "ColourScheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A private part folder with one joist hanger that takes every force of its set "forces" 7:
// vertical, along the beam and lateral.
inline const char kTestHanger[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<root sortName=\"Balkenschuhe\" seriesName=\"BS Test\" sortPriority=\"0\" seriesPriority=\"0\" programs=\"0\" "
    "producer=\"Test\" pencil=\"0\" CTPos=\"0\" forces=\"7\" height=\"H\">\n"
    "  <type typeName=\"BST 60/100\" minnF1=\"4\" maxnF1=\"4\" minnF2=\"2\" maxnF2=\"2\" Teil=\"0\" nurH=\"0\" "
    "dn1=\"4\" ln1=\"40\" dn2=\"4\" ln2=\"40\" t=\"2\" A=\"0\" H=\"100\" B=\"60\">\n"
    "    <force directions=\"1\" name=\"Vertikal\" deponsign=\"0\"><value fc=\"1\" fd=\"1\" /></force>\n"
    "  </type>\n"
    "</root>\n";

class SupportSketchTest : public SketchTest
{
protected:
  SupportSketchTest() { m_parts.Write("test.sfp", kTestHanger); }

  // Draws the position with the test part folder (or the installation's with bShipped).
  void Draw(const SketchDocument& doc, BYTE f1, BYTE f2, BYTE f3, long detail, long lc = 1, bool with2D = true,
            bool with3D = true, bool bShipped = false)
  {
    CConnectionDraw draw;
    if (!bShipped)
      draw.m_strPartFolder = m_parts.Path().c_str();
    m_controls.Attach(draw, with2D, with3D);
    draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), lc, f1, f2, f3, detail, 0);
    m_b = draw.m_Members[0].b.GetValue();
    m_h = draw.m_Members[0].h.GetValue();
    m_b1 = draw.m_Members[1].b.GetValue();
    m_h1 = draw.m_Members[1].h.GetValue();
  }

  TempFolder m_parts;
  SketchControls m_controls;
  double m_b = 0, m_h = 0, m_b1 = 0, m_h1 = 0;   // members 0 and 1 after the call
};

inline void Hanger(const SketchDocument& doc, const char* series, const char* type)
{
  doc.Int("input/anschluss", "Art", 0);
  doc.Text("input/Formteil", "Art", "Balkenschuhe").Text("input/Formteil", "Reihe", series);
  doc.Text("input/Formteil", "Typ", type);
}

inline std::vector<long> ArrowGroups3D(const RecordedCalls& calls)
{
  std::vector<long> ids;
  long group = 0;
  for (const RecordedCall& c : calls)
  {
    if (c.id == kP3SetGroup)
      group = static_cast<long>(c.numbers[0]);
    if (c.id == kP3DrawArrow)
      ids.push_back(group);
  }
  return ids;
}

// The chart of a 2D call list: the frame line for 1 (x, y), the zero line's y, and the texts
// from the axis texts on (labels, values, title).
struct Chart
{
  bool found = false;
  double x = 0, y = 0, zeroY = 0;
  std::vector<std::string> texts;
};

inline Chart FindChart(const RecordedCalls& calls)
{
  Chart chart;
  for (std::size_t i = 0; i + 2 < calls.size(); ++i)
  {
    const RecordedCall &s = calls[i], &a = calls[i + 1], &b = calls[i + 2];
    if (s.id == kP2SetStyle && s.numbers == std::vector<double>{0, 0, 0, 0} && a.id == kP2DrawLine &&
        b.id == kP2DrawLine && a.numbers[1] == a.numbers[3] && b.numbers[1] == b.numbers[3] &&
        a.numbers[0] == b.numbers[0])
    {
      chart.found = true;
      chart.x = a.numbers[0];
      chart.y = a.numbers[1];
      chart.zeroY = b.numbers[1];
      for (std::size_t k = i + 3; k < calls.size(); ++k)
        if (calls[k].id == kP2DrawText)
          chart.texts.push_back(calls[k].texts[0]);
      return chart;
    }
  }
  return chart;
}

// The bar labels of a chart: every second text after "1" and "0" (value, label, ...), without the
// title.
inline std::vector<std::string> Labels(const Chart& c)
{
  std::vector<std::string> labels;
  for (std::size_t i = 3; i + 1 < c.texts.size(); i += 2)
    labels.push_back(c.texts[i]);
  return labels;
}

inline std::vector<std::string> Values(const Chart& c)
{
  std::vector<std::string> values;
  for (std::size_t i = 2; i + 1 < c.texts.size(); i += 2)
    values.push_back(c.texts[i]);
  return values;
}

// The polygons of a 2D call list as their x and y corner lists.
struct Polygon2D
{
  std::vector<double> xs, ys;
  bool operator==(const Polygon2D&) const = default;
};

inline std::vector<Polygon2D> Polygons(const RecordedCalls& calls)
{
  std::vector<Polygon2D> out;
  for (const RecordedCall& c : calls)
    if (c.id == kP2DrawPolygon && !c.numbers.empty())
    {
      const std::size_t n = static_cast<std::size_t>(c.numbers[0]);
      Polygon2D p;
      p.xs.assign(c.numbers.begin() + 1, c.numbers.begin() + 1 + n);
      p.ys.assign(c.numbers.begin() + 1 + n, c.numbers.begin() + 1 + 2 * n);
      out.push_back(p);
    }
  return out;
}

// The rectangle x1 … x2, y1 … y2 as the sketches draw it.
inline Polygon2D Rect(double x1, double x2, double y1, double y2) { return {{x1, x2, x2, x1}, {y1, y1, y2, y2}}; }

inline bool HasPolygon(const RecordedCalls& calls, const Polygon2D& p)
{
  for (const Polygon2D& q : Polygons(calls))
    if (q == p)
      return true;
  return false;
}

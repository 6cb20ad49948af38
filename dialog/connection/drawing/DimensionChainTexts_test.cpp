// The texts of the connection pictures in free boxes: in the report sketches of the glued rods,
// the splice plates and the lap joint every dimension of a chain keeps its own text, apart from
// the others and off the lines; a force's label stands clear of its arrow.
#include "connection_drawing_test_support.h"

#include "PlavoxRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Box = std::vector<PlavoxPoint>;

// Separating axes of two convex quadrilaterals (touching is no overlap).
bool Overlap(const Box& a, const Box& b)
{
  for (const Box* p : {&a, &b})
    for (std::size_t i = 0; i < p->size(); ++i)
    {
      const PlavoxPoint& e1 = (*p)[i];
      const PlavoxPoint& e2 = (*p)[(i + 1) % p->size()];
      const double nx = e1.y - e2.y, ny = e2.x - e1.x;
      double a1 = 1e300, a2 = -1e300, b1 = 1e300, b2 = -1e300;
      for (const PlavoxPoint& q : a)
        a1 = std::min(a1, q.x * nx + q.y * ny), a2 = std::max(a2, q.x * nx + q.y * ny);
      for (const PlavoxPoint& q : b)
        b1 = std::min(b1, q.x * nx + q.y * ny), b2 = std::max(b2, q.x * nx + q.y * ny);
      if (a2 <= b1 + 1e-9 || b2 <= a1 + 1e-9)
        return false;
    }
  return true;
}

// The box grown along the text by g at both ends.
Box Grown(const Box& b, double g)
{
  const double ux = b[1].x - b[0].x, uy = b[1].y - b[0].y, l = std::hypot(ux, uy);
  if (l <= 0)
    return b;
  const double dx = ux / l * g, dy = uy / l * g;
  return {{b[0].x - dx, b[0].y - dy}, {b[1].x + dx, b[1].y + dy}, {b[2].x + dx, b[2].y + dy}, {b[3].x - dx, b[3].y - dy}};
}

// A dimension as the control holds it: its dimension line (global) and the text it shows.
struct DimensionLine
{
  std::size_t item;
  PlavoxPoint a, b;
  std::string label;
};

// Two dimension lines on one straight line that meet or overlap: one chain.
bool SameChain(const DimensionLine& p, const DimensionLine& q)
{
  const double ux = p.b.x - p.a.x, uy = p.b.y - p.a.y, l = std::hypot(ux, uy);
  const double vx = q.b.x - q.a.x, vy = q.b.y - q.a.y, m = std::hypot(vx, vy);
  if (l <= 0 || m <= 0 || std::fabs(ux * vy - uy * vx) > 1e-6 * l * m)
    return false;
  const auto off = [&](const PlavoxPoint& r) { return std::fabs((r.x - p.a.x) * uy - (r.y - p.a.y) * ux) / l; };
  if (off(q.a) > 1e-6 || off(q.b) > 1e-6)
    return false;
  const auto at = [&](const PlavoxPoint& r) { return ((r.x - p.a.x) * ux + (r.y - p.a.y) * uy) / l; };
  const double q1 = std::min(at(q.a), at(q.b)), q2 = std::max(at(q.a), at(q.b));
  return q1 <= l + 1e-6 && q2 >= -1e-6;
}

class DimensionChainTexts : public SketchTest
{
};

TEST_F(DimensionChainTexts, EachSpanOfAChainHasItsOwnTextApartFromTheOthers)
{
  // The report's first picture of each example: its views with their dimension chains.
  for (const char* file : {"h10_gewindestangen", "h4_laschenstoss", "h2_blattverbindung"})
  {
    SCOPED_TRACE(file);
    SketchDocument doc(std::string(TIRSK_EXAMPLES) + "/" + file + ".vkx");
    const TRELM_HANDLE result = doc.Result() ? doc.Result() : doc.Element("result");
    SketchControls controls;
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    draw.DrawConnection(doc.Input(), doc.Input(), result, 1, 1, 0, 0, 0, 0);

    // The dimension calls as the call sink recorded them, and the items the control made of them.
    const int calls = Count(controls.Calls2D(), kP2DrawDimension);
    const CPlavoxModel2D& model = controls.Control2D().Model();
    std::vector<DimensionLine> dims;
    for (std::size_t i = 0; i < model.Items().size(); ++i)
    {
      const PlavoxItem2D& it = model.Items()[i];
      if (it.type != PlavoxItem2D::kDimension)
        continue;
      const PlavoxPoint o{it.numbers[0], it.numbers[1]};
      const PlavoxPoint a{it.points[0].x + o.x, it.points[0].y + o.y}, b{it.points[1].x + o.x, it.points[1].y + o.y};
      dims.push_back({i, a, b, PlavoxDimensionLabel(it.text, std::hypot(b.x - a.x, b.y - a.y))});
    }
    ASSERT_EQ(static_cast<int>(dims.size()), calls);
    ASSERT_GT(calls, 4);

    const PlavoxScene scene = PlavoxBuildScene2D(model);
    const PlavoxView2D view = PlavoxViewOf2D(model);
    // every dimension shows its text once, off every line
    std::vector<const PlavoxSceneItem*> texts(dims.size(), nullptr);
    for (std::size_t d = 0; d < dims.size(); ++d)
    {
      int shown = 0;
      for (const PlavoxSceneItem& it : scene.items)
        if (it.type == PlavoxSceneItem::kText && it.owner == static_cast<long>(dims[d].item))
        {
          texts[d] = &it;
          ++shown;
        }
      EXPECT_EQ(shown, 1) << dims[d].label;
    }
    for (std::size_t i : PlavoxTextsOnLines(scene))
      ADD_FAILURE() << "\"" << scene.items[i].text << "\" on a line";
    for (const auto& [i, j] : PlavoxOverlappingTexts(scene))
      ADD_FAILURE() << "\"" << scene.items[i].text << "\" over \"" << scene.items[j].text << "\"";
    // within a chain the texts keep a space apart (0.1 text heights at either end)
    int chained = 0;
    for (std::size_t p = 0; p < dims.size(); ++p)
      for (std::size_t q = p + 1; q < dims.size(); ++q)
      {
        if (!texts[p] || !texts[q] || !SameChain(dims[p], dims[q]))
          continue;
        ++chained;
        const Box bp = Grown(PlavoxTextBox(*texts[p]), 0.1 * texts[p]->height);
        const Box bq = Grown(PlavoxTextBox(*texts[q]), 0.1 * texts[q]->height);
        EXPECT_FALSE(Overlap(bp, bq)) << "\"" << dims[p].label << "\" and \"" << dims[q].label << "\" of one chain";
      }
    EXPECT_GT(chained, 0);
    EXPECT_GT(view.k, 0.0);
  }
}

TEST_F(DimensionChainTexts, AForcesLabelStandsClearOfItsArrow)
{
  // The glued rods' load pictures: "40.00 kN" and "60.00 kN" along the rods, "6.00 kN" and
  // "8.00 kN" across them; no arrow (nor any other line) runs through a label.
  SketchDocument doc(std::string(TIRSK_EXAMPLES) + "/h10_gewindestangen.vkx");
  const TRELM_HANDLE result = doc.Result() ? doc.Result() : doc.Element("result");
  for (long loadCase : {1L, 2L})
  {
    SCOPED_TRACE(loadCase);
    SketchControls controls;
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    draw.DrawConnection(doc.Input(), doc.Input(), result, loadCase, 0, 1, 0, 0, 0);
    ASSERT_GT(Count(controls.Calls2D(), kP2DrawArrow) + Count(controls.Calls2D(), kP2DrawScaledArrow), 0);
    const PlavoxScene scene = PlavoxBuildScene2D(controls.Control2D().Model());
    int labels = 0;
    for (const PlavoxSceneItem& it : scene.items)
      labels += it.type == PlavoxSceneItem::kText && it.text.find("kN") != std::string::npos ? 1 : 0;
    EXPECT_GE(labels, 2);
    for (std::size_t i : PlavoxTextsOnLines(scene))
      ADD_FAILURE() << "\"" << scene.items[i].text << "\" on a line";
  }
}

}  // namespace

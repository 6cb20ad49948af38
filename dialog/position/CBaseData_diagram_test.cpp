// Result diagrams: the 2D diagram's polygon, labels, marks and title, the 3D faces and their
// colours, value labels along a sloped member, the direction symbol, standard values by class.
#include "CBaseData.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"

#include <PlavoxControl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Result = CBaseData::CResult;

Result Series(int type, const std::vector<float>& data, const char* unit = "kN")
{
  Result r;
  r.m_nType = type;
  for (float v : data)
    r.m_arrData.Add(v);
  r.m_strTitle = "N";
  r.m_strUnit = unit;
  r.m_nDigits = 2;
  return r;
}

std::vector<std::string> Texts(CPlavox2D& c)
{
  std::vector<std::string> out;
  for (const PlavoxItem2D& it : c.Model().Items())
    if (it.type == PlavoxItem2D::kText)
      out.push_back(it.text);
  return out;
}

bool Has(const std::vector<std::string>& v, const std::string& s)
{
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(ResultDiagram, PolygonExtremesMarksAndTitle)
{
  // x, N: (0, 2), (1, -1), (2, 3), scaled by 2 about an offset of 10.
  Result r = Series(0, {0, 2, 1, -1, 2, 3});
  r.m_fScale = 2.0f;
  r.m_fOffset = 10.0f;
  r.m_arrMarks.Add(0.5f);   // N = (2 + -1) / 2 = 0.5 there
  CPlavox2D c;
  r.DrawDiagram(&c);
  const std::vector<PlavoxItem2D>& items = c.Model().Items();
  ASSERT_FALSE(items.empty());
  ASSERT_EQ(items[0].type, PlavoxItem2D::kPolygon);
  // Along the values 10 + 2 N = 14, 8, 16, then back along the base 10.
  const std::vector<PlavoxPoint>& p = items[0].points;
  ASSERT_EQ(p.size(), 6u);
  const double ys[6] = {14, 8, 16, 10, 10, 10};
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(p[i].y, ys[i], 1e-9) << i;
  const std::vector<std::string> t = Texts(c);
  EXPECT_TRUE(Has(t, "3.00 kN"));
  EXPECT_TRUE(Has(t, "-1.00 kN"));
  EXPECT_TRUE(Has(t, "0.50"));   // the mark
  EXPECT_TRUE(Has(t, "N (kN)"));
  // Ticks of the range -1 … 3 with at least 5 steps: step 0.5 → -1.00, -0.50, …, 3.00.
  EXPECT_TRUE(Has(t, "-1.00"));
  EXPECT_TRUE(Has(t, "2.50"));
  EXPECT_FALSE(Has(t, "3.50"));
  // Absolute values and no title.
  r.m_bAbsolut = 1;
  r.m_bShowTitle = 0;
  CPlavox2D a;
  r.DrawDiagram(&a);
  const std::vector<std::string> ta = Texts(a);
  EXPECT_TRUE(Has(ta, "1.00 kN"));
  EXPECT_FALSE(Has(ta, "-1.00 kN"));
  EXPECT_FALSE(Has(ta, "N (kN)"));
  r.DrawDiagram(nullptr);
}

// The title stands 2 text heights above the diagram's upper edge, with a positive scale and with a
// negative one. x, N: (0, 2), (1, -1), (2, 3) about an offset of 10; the value range with the base
// is -1 … 3, the text height 0.03 · 2 = 0.06:
//   scale  2: Y(-1) = 8, Y(3) = 16, upper edge 16, title at 16 + 2 · 0.06 = 16.12
//   scale -2: Y(-1) = 12, Y(3) = 4, upper edge 12, title at 12 + 2 · 0.06 = 12.12
TEST(ResultDiagram, TheTitleStandsAboveTheDiagramWhateverTheScalesSign)
{
  const struct
  {
    float scale;
    double top, title;
  } cases[] = {{2.0f, 16.0, 16.12}, {-2.0f, 12.0, 12.12}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.scale);
    Result r = Series(0, {0, 2, 1, -1, 2, 3});
    r.m_fScale = k.scale;
    r.m_fOffset = 10.0f;
    CPlavox2D c;
    r.DrawDiagram(&c);
    double top = -1e300, title = 0.0;
    int titles = 0;
    for (const PlavoxItem2D& it : c.Model().Items()) {
      if (it.type == PlavoxItem2D::kText && it.text == "N (kN)") {
        ASSERT_FALSE(it.points.empty());
        title = it.points[0].y;
        ++titles;
      } else if (it.type == PlavoxItem2D::kPolygon) {
        for (const PlavoxPoint& p : it.points)
          top = std::max(top, p.y);
      }
    }
    ASSERT_EQ(titles, 1);
    EXPECT_NEAR(top, k.top, 1e-6);
    EXPECT_NEAR(title, k.title, 1e-6);
  }
}

TEST(ResultDiagram, TwoValueRecordsLabelMaxAndMinWhereTheBandHasAWidth)
{
  struct Case
  {
    std::vector<float> data;
    bool min;
  } cases[] = {
    {{0, 2, -1, 1, 3, 0.5f}, true},   // Min -1 at x 0, the other value 2 there
    {{0, 1, 1, 1, 3, 2}, false},      // Min 1 at x 0 where both values are 1
  };
  for (const Case& k : cases) {
    Result r = Series(2, k.data);
    CPlavox2D c;
    r.DrawDiagram(&c);
    const std::vector<std::string> t = Texts(c);
    EXPECT_TRUE(Has(t, "Max=3.00 kN"));
    EXPECT_EQ(Has(t, k.min ? "Min=-1.00 kN" : "Min=1.00 kN"), k.min);
  }
}

TEST(ResultDiagram, FacesColouredByTheMeanOfNeighbouringValues)
{
  // (0, 2), (1, 1), (2, -4): means 1.5 (0xFF0000) and -1.5 (0x0000FF).
  Result r = Series(0, {0, 2, 1, 1, 2, -4});
  CPlavox3D c;
  r.Draw3D(&c);
  std::vector<COLORREF> faces, lines;
  for (const PlavoxItem3D& it : c.Model().Items())
    (it.type == PlavoxItem3D::kPolygon ? faces : lines).push_back(it.colour);
  EXPECT_EQ(faces, (std::vector<COLORREF>{0xFF0000, 0x0000FF}));
  EXPECT_EQ(lines, (std::vector<COLORREF>{0, 0}));
  const PlavoxItem3D& first = c.Model().Items()[0];
  ASSERT_EQ(first.points.size(), 4u);
  EXPECT_NEAR(first.points[2].z, 1.0, 1e-6);   // the value 1 at x 1
  EXPECT_NEAR(first.points[3].z, 2.0, 1e-6);
}

TEST(ResultDiagram, ValueLabelsAlongASlopedMember)
{
  // From (0, 0) to (4, 3): slope atan(3/4) = 36.87°.
  Result r = Series(0, {0, 0, 4, 3}, "");
  CPlavox2D c;
  r.DrawValueLabels(&c, TRUE, TRUE);
  EXPECT_EQ(Texts(c), (std::vector<std::string>{"0.000", "3.000", "36.87"}));
  EXPECT_NEAR(c.Model().Items()[0].numbers[0], std::atan2(3.0, 4.0) * 180.0 / 3.14159265358979323846, 1e-6);
  r.m_strUnit = "m";
  CPlavox2D u;
  r.DrawValueLabels(&u, TRUE, FALSE);
  EXPECT_EQ(Texts(u), (std::vector<std::string>{"0.000 m", "3.000 m"}));
}

TEST(ResultDiagram, DirectionSymbolByKind)
{
  struct Case
  {
    int kind;
    double value;
  } cases[] = {{1, 0.0}, {2, -1.0}, {3, 1.0}};
  for (const Case& k : cases) {
    CPlavox2D c;
    DrawDirectionSymbol(&c, 1.0, 2.0, 0.5, k.kind, 90.0);   // pointing along -0.5 (0, 1)
    const std::vector<PlavoxItem2D>& items = c.Model().Items();
    ASSERT_EQ(items.size(), 2u) << k.kind;
    EXPECT_EQ(items[0].style.colour, 0x4040C0u);
    EXPECT_EQ(items[1].style.colour, 0u);
    EXPECT_EQ(items[1].style.width, 3);
    for (const PlavoxItem2D& it : items) {
      EXPECT_NEAR(it.points[0].x, 1.0, 1e-12);
      EXPECT_NEAR(it.numbers[0], 0.0, 1e-12);
      EXPECT_NEAR(it.numbers[1], -0.5, 1e-12);
      EXPECT_EQ(it.numbers[2], -1.0);
      EXPECT_EQ(it.numbers[3], k.value) << k.kind;
    }
  }
  CPlavox2D none;
  DrawDirectionSymbol(&none, 0, 0, 1, 0, 0);
  EXPECT_TRUE(none.Model().Items().empty());
  DrawDirectionSymbol(nullptr, 0, 0, 1, 1, 0);
}

class StandardValuesPos : public CBaseData
{
public:
  bool CheckPlausibilityClassic(CStringArray&, int) override { return true; }
};

TEST(StandardValuesByClass, InterpolatedAndFactoredByTheNorm)
{
  // Kind 2, class 1, variant 0: x 1, 2, 3, 4, 5 with values 10 … 50 and 1 … 5; at x = 2.5 the
  // values are 25 and 2.5, times 1.4 for norm 1 and for norm 30 with country code 0.
  CStandardValuesRecord rec;
  rec.nKind = 2;
  rec.nClass = 1;
  rec.nVariant = 0;
  rec.nValues = 2;
  rec.dArgument = 2.5;
  for (int i = 0; i < 5; ++i) {
    rec.dXs[1][1][0][i] = i + 1;
    rec.dYs[1][1][0][0][i] = 10.0 * (i + 1);
    rec.dYs[1][1][0][1][i] = i + 1;
  }
  struct Case
  {
    int norm, country;
    double factor;
  } cases[] = {{0, 0, 1.0}, {1, 0, 1.4}, {30, 0, 1.4}, {30, 1, 1.0}};
  for (const Case& k : cases) {
    StandardValuesPos pos;
    pos.m_nNorm = k.norm;
    pos.m_nLaendercode = k.country;
    ASSERT_EQ(pos.GetStandardValuesByClass(rec), 2);
    EXPECT_NEAR(rec.dValues[0], 25.0 * k.factor, 1e-12) << k.norm << " " << k.country;
    EXPECT_NEAR(rec.dValues[1], 2.5 * k.factor, 1e-12);
  }
  StandardValuesPos pos;
  rec.nClass = 4;
  rec.dValues[0] = -7;
  EXPECT_EQ(pos.GetStandardValuesByClass(rec), 0);
  EXPECT_EQ(rec.dValues[0], -7.0);
}

}  // namespace

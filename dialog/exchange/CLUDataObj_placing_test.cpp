// Placing the reactions on the destination: point or line loads, directions by the user's
// choice, the load kind and the spacing, by the pair of source and destination kinds.
#include "CLUDataObj.h"

#include <gtest/gtest.h>

namespace {

struct Forces
{
  double max, min, g, maxG, minG;
};

CLUDataObj::LastDef Record(int d, const Forces& f)
{
  CLUDataObj::LastDef r;
  r.iRichtg = d;
  r.Amax.SetValue(f.max);
  r.Amin.SetValue(f.min);
  r.Ag.SetValue(f.g);
  r.AmaxG.SetValue(f.maxG);
  r.AminG.SetValue(f.minG);
  r.Mmax.SetValue(f.max);
  r.Mmin.SetValue(f.min);
  return r;
}

TEST(TakeOverPlacing, ByPairOfKinds)
{
  struct Case
  {
    const char* source;
    const char* destination;
    int choice, d;
    int einzel, strecken;
    double e;
    bool bLine;
    int direction, momentDirection, kind;
    Forces in, out;
    int choices;  // number of direction texts
  };
  const Forces f{3.0, -1.0, 1.0, 2.0, -2.0};
  const Case cases[] = {
      // a wall on the roof: line loads, kind 13, unscaled
      {"wand", "dozah3", 0, 2, 0, 0, 0.5, true, 0, -1, 13, f, f, 4},
      // a beam on the roof: kind 10, no scaling, z stays z
      {"stabh", "dozah3", 0, 2, 0, 0, 0.5, false, 2, -1, 10, f, f, 2},
      // a post on the roof turns z into x
      {"pemlor", "dozah3", 0, 2, 0, 0, 1.0, false, 0, -1, 10, f, f, 4},
      // a beam on the roof, choice 1, reaction in y: negated (-3, 1, -1, -2, 2), then the
      // maxima and minima exchanged: 1, -3, -1, 2, -2
      {"stabh", "dozah3", 1, 1, 0, 0, 1.0, false, 1, -1, 10, f, {1.0, -3.0, -1.0, 2.0, -2.0}, 2},
      // a roof on a roof keeps every direction and offers no choice
      {"dozah2", "dozah3", 3, 1, 1, 1, 0.5, false, 1, -1, 10, f, f, 0},
      {"dach", "dozah3", 0, 0, 0, 0, 0.5, false, 0, -1, 10, f, f, 0},
      // a concrete beam on a timber beam as line loads with e 0.5: forces times 1/0.5
      {"stabb1", "stabh", 0, 2, 0, 1, 0.5, true, 2, 2, 13, f, {6.0, -2.0, 2.0, 4.0, -4.0}, 4},
      // a roof on a post: scaled by e and point loads
      {"dozah2", "pemlorh", 0, 2, 0, 0, 0.5, false, 2, -1, 10, f, {1.5, -0.5, 0.5, 1.0, -1.0}, 4},
      // a roof on a beam: line loads unless point loads are asked for
      {"dozah2", "stabh", 1, 0, 0, 0, 0.5, true, 1, -1, 13, {3.0, -1.0, 1.0, 2.0, -2.0}, {1.0, -3.0, -1.0, 2.0, -2.0}, 2},
      {"dozah2", "stabh", 0, 2, 1, 0, 0.5, false, 2, -1, 10, f, {1.5, -0.5, 0.5, 1.0, -1.0}, 2},
  };
  for (const Case& c : cases) {
    CLUDataObj o;
    o.m_strProgModul = c.source;
    o.m_strProgModulDest = c.destination;
    o.m_iRichtung = c.choice;
    o.m_iEinzelLast = c.einzel;
    o.m_iStreckenLast = c.strecken;
    o.e = c.e;
    CLUDataObj::LastDef r = Record(c.d, c.in);
    const char* label = c.source;
    EXPECT_EQ(o.IsLineLoadTakeOver(), c.bLine) << label << " " << c.destination;
    EXPECT_TRUE(o.MapDirection(r));
    EXPECT_TRUE(o.SetLoadType(r));
    EXPECT_EQ(r.iRichtg, c.direction) << label << " " << c.destination;
    EXPECT_EQ(r.iRichtgM, c.momentDirection) << label << " " << c.destination;
    EXPECT_EQ(r.iLastTyp, c.kind) << label << " " << c.destination;
    const double expected[5] = {c.out.max, c.out.min, c.out.g, c.out.maxG, c.out.minG};
    for (int i = 0; i < 5; ++i)
      EXPECT_DOUBLE_EQ(r.Force(i).GetValue(), expected[i]) << label << " " << c.destination << " value " << i;
    EXPECT_EQ(o.m_arrRichtungTexts.GetSize(), c.choices) << label << " " << c.destination;
  }
}

TEST(TakeOverPlacing, MomentsReverseWithTheirForce)
{
  // a post on a beam, choice 1, reaction in x: force code -11 (y, reversed), moment code 10
  CLUDataObj o;
  o.m_strProgModul = "pemlorh";
  o.m_strProgModulDest = "stabh";
  o.m_iRichtung = 1;
  CLUDataObj::LastDef r = Record(0, {3.0, -1.0, 1.0, 2.0, -2.0});
  o.MapDirection(r);
  EXPECT_EQ(r.iRichtg, 1);
  EXPECT_EQ(r.iRichtgM, 0);
  EXPECT_DOUBLE_EQ(r.Amax.GetValue(), 1.0);
  EXPECT_DOUBLE_EQ(r.Mmax.GetValue(), 3.0);  // code 10 keeps the moments
  // choice 2 in x: -10 for the force, -11 for the moment; the moment turns about y while the
  // force lies in x, so it is not reversed
  o.m_iRichtung = 2;
  r = Record(0, {3.0, -1.0, 1.0, 2.0, -2.0});
  o.MapDirection(r);
  EXPECT_EQ(r.iRichtg, 0);
  EXPECT_EQ(r.iRichtgM, 1);
  EXPECT_DOUBLE_EQ(r.Amax.GetValue(), 1.0);
  EXPECT_DOUBLE_EQ(r.Amin.GetValue(), -3.0);
  EXPECT_DOUBLE_EQ(r.Mmax.GetValue(), 3.0);
  // a beam on a beam, choice 2 in x: -10/-10, both reversed
  o.m_strProgModul = "stabh";
  r = Record(0, {3.0, -1.0, 1.0, 2.0, -2.0});
  o.MapDirection(r);
  EXPECT_EQ(r.iRichtgM, 0);
  EXPECT_DOUBLE_EQ(r.Mmax.GetValue(), 1.0);
  EXPECT_DOUBLE_EQ(r.Mmin.GetValue(), -3.0);

  CStringArray texts;
  o.GetDirectionChoices(texts);
  ASSERT_EQ(texts.GetSize(), 4);
  EXPECT_EQ(texts[3], "Ax wirkt in negativer y-Richtg des Trägers");
}

TEST(TakeOverPlacing, ScaleForcesIgnoresAFactorOfAboutZero)
{
  CLUDataObj::LastDef r = Record(2, {3.0, -1.0, 1.0, 2.0, -2.0});
  r.ScaleForces(0.0005);
  EXPECT_DOUBLE_EQ(r.Amax.GetValue(), 3.0);
  r.ScaleForces(-2.0);
  EXPECT_DOUBLE_EQ(r.Amax.GetValue(), -6.0);
  EXPECT_DOUBLE_EQ(r.AminG.GetValue(), 4.0);
  EXPECT_DOUBLE_EQ(r.Mmax.GetValue(), 3.0);  // moments stay

  CLUDataObj o;
  o.m_strProgModul = "wand";
  o.m_strProgModulDest = "dozah3";
  o.xa.SetValue(1.5);
  o.xl.SetValue(2.0);
  CLUDataObj::LastDef t;
  EXPECT_TRUE(o.ApplyTakeOverSettings(&t));
  EXPECT_DOUBLE_EQ(t.xl.GetValue(), 2.0);
  EXPECT_EQ(t.iLastTyp, 13);
  EXPECT_FALSE(o.ApplyTakeOverSettings(nullptr));
}

}  // namespace

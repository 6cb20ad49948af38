#include "CPolyField.h"

#include "CPlavox3D.h"
#include "PlavoxControl.h"
#include "toolbox_builders.h"

#include "ostrel_test_support.h"
#include "winapi_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
const XYZ kP = MakePoint3D(0, 0, 0), kQ = MakePoint3D(1, 0, 0), kR = MakePoint3D(1, 1, 0), kS = MakePoint3D(0, 1, 0);
const XYZVector kTriangle = {kP, kQ, kR};
const XYZVector kSquare = {kP, kQ, kR, kS};

std::vector<std::string> CallsOf(const CPlavox3D& c, const std::string& name)
{
  std::vector<std::string> out;
  for (const std::string& line : c.Model().Trace())
    if (line.compare(0, name.size(), name) == 0)
      out.push_back(line);
  return out;
}

// A field of n one-point polygons at x = 0, 1, … (their x names them).
CPolyField Numbered(int n)
{
  CPolyField f;
  for (int i = 0; i < n; ++i)
    f.AddPolygon(XYZVector{MakePoint3D(i, 0, 0)});
  return f;
}

std::vector<double> Names(const CPolyField& f)
{
  std::vector<double> out;
  for (const XYZVector& p : f.GetPolygons())
    out.push_back(p[0].x);
  return out;
}
} // namespace

TEST(CPolyField, WithoutAControlTheFieldDrawsOnAWrapperItOwnsWithItsCopies)
{
  CPolyField* first = new CPolyField(nullptr, 0x0000FF, true);
  ASSERT_NE(first->GetControl(), nullptr);
  first->AddPolygon(kTriangle);
  CPolyField copy = *first;
  EXPECT_EQ(copy.GetControl(), first->GetControl());
  delete first; // the copy still holds the wrapper
  EXPECT_EQ(copy.Draw(nullptr, false, true), 0);
  EXPECT_EQ(copy.GetControl()->Model().Items().size(), 1u);
  // A field given a control keeps it and shares it with its copies; assignment takes it over.
  CPlavox3D control;
  CPolyField onControl(&control);
  EXPECT_EQ(onControl.GetControl(), &control);
  copy = onControl;
  EXPECT_EQ(copy.GetControl(), &control);
  onControl.AttachControl(nullptr);
  EXPECT_NE(onControl.GetControl(), &control);
  EXPECT_NE(onControl.GetControl(), nullptr);
}

TEST(CPolyField, AppendingKeepsTriangulatedOnlyWhenBothWere)
{
  struct Case
  {
    bool self, other, after;
  };
  const Case cases[] = {{false, true, false}, {true, false, false}, {true, true, true}, {false, false, false}};
  for (const Case& k : cases)
  {
    CPolyField self, other;
    other.AddPolygon(kTriangle);
    if (k.self)
      self.Triangulate();
    if (k.other)
      other.Triangulate();
    self.Append(other);
    EXPECT_EQ(self.IsTriangulated(), k.after) << k.self << k.other;
    EXPECT_EQ(self.GetPolygonCount(), 1);
    self.AppendTranslated(other, MakePoint3D(0, 0, 2));
    EXPECT_EQ(self.IsTriangulated(), k.after);
    EXPECT_DOUBLE_EQ(self.GetPolygons()[1][0].z, 2.0);
  }
  // Polygons added from outside clear the flag.
  CPolyField f;
  f.Triangulate();
  EXPECT_TRUE(f.IsTriangulated());
  f.AddPolygons(XYZVectorVector{kTriangle});
  EXPECT_FALSE(f.IsTriangulated());
}

TEST(CPolyField, RemovingPolygonsByIndexRange)
{
  struct Case
  {
    int first, last;
    std::vector<double> left;
  };
  const Case cases[] = {{2, 5, {0, 1, 2, 3}}, {-1, 0, {0, 1, 2, 3}}, {1, 2, {0, 3}}, {0, 3, {}}, {3, 3, {0, 1, 2}}};
  for (const Case& k : cases)
  {
    CPolyField f = Numbered(4);
    f.RemovePolygons(k.first, k.last);
    EXPECT_EQ(Names(f), k.left) << k.first << " " << k.last;
  }
  CPolyField f = Numbered(4);
  f.RemovePolygon(4);
  f.RemovePolygon(-1);
  f.RemovePolygon(1);
  EXPECT_EQ(Names(f), (std::vector<double>{0, 2, 3}));
  f.Clear();
  EXPECT_TRUE(f.IsEmpty());
}

TEST(CPolyField, TransformsOfEveryPoint)
{
  const double halfPi = std::acos(-1.0) / 2;
  struct Case
  {
    XYZ from;
    double ax, ay, az;
    XYZ to;
  };
  // About x first, then y, then z: (0, 1, 0) turned by x a quarter is (0, 0, 1), then by y a
  // quarter (1, 0, 0); the other order would give (0, 0, 1).
  const Case cases[] = {{MakePoint3D(1, 0, 0), 0, 0, halfPi, MakePoint3D(0, 1, 0)},
                        {MakePoint3D(0, 1, 0), halfPi, halfPi, 0, MakePoint3D(1, 0, 0)},
                        {MakePoint3D(1, 2, 3), 0, 0, 0, MakePoint3D(1, 2, 3)}};
  for (const Case& k : cases)
  {
    CPolyField f;
    XYZ p = k.from;
    p.tol = 0.5;
    f.AddPolygon(XYZVector{p});
    f.Rotate(k.ax, k.ay, k.az);
    const XYZ q = f.GetPolygons()[0][0];
    EXPECT_NEAR(q.x, k.to.x, 1e-15);
    EXPECT_NEAR(q.y, k.to.y, 1e-15);
    EXPECT_NEAR(q.z, k.to.z, 1e-15);
    EXPECT_EQ(q.tol, 0.0001);
  }
  // The quarter turn about z gives x exactly 0 (cos π/2 is rounded away).
  CPolyField f;
  f.AddPolygon(XYZVector{kQ});
  f.Rotate(0, 0, halfPi);
  EXPECT_EQ(f.GetPolygons()[0][0].x, 0.0);

  CPolyField g;
  g.AddPolygon(XYZVector{MakePoint3D(1, 2, 3)});
  EXPECT_EQ(g.Translate(MakePoint3D(1, 1, 1)), 1);
  g.MirrorX(0.5); // x 2 → -1
  g.MirrorY(1.0); // y 3 → -1
  EXPECT_EQ(g.Scale(MakePoint3D(2, 3, 0.5)), 1);
  const XYZ r = g.GetPolygons()[0][0];
  EXPECT_DOUBLE_EQ(r.x, -2.0);
  EXPECT_DOUBLE_EQ(r.y, -3.0);
  EXPECT_DOUBLE_EQ(r.z, 2.0);
}

TEST(CPolyField, TriangulationGivesClosedTrianglesThroughTheControl)
{
  CPlavox3D control;
  CPolyField f(&control);
  f.AddPolygon(kSquare);
  EXPECT_EQ(f.Triangulate(), 2);
  EXPECT_TRUE(f.IsTriangulated());
  for (const XYZVector& t : f.GetPolygons())
  {
    ASSERT_EQ(t.size(), 4u);
    EXPECT_DOUBLE_EQ(t[3].x, t[0].x);
    EXPECT_DOUBLE_EQ(t[3].y, t[0].y);
    EXPECT_DOUBLE_EQ(t[3].z, t[0].z);
  }
  // Coincident neighbours go first: the second point within 0.0001 of the first, then the first
  // as the neighbour of the equal last one; a polygon left with fewer than three points gives
  // nothing.
  CPlavox3D c2;
  CPolyField g(&c2);
  g.AddPolygon(XYZVector{kP, MakePoint3D(0.00005, 0, 0), kQ, kR, kS, kP});
  g.AddPolygon(XYZVector{kP, kQ, MakePoint3D(1, 0.00001, 0)});
  EXPECT_EQ(g.Triangulate(), 2);
  EXPECT_EQ(CallsOf(c2, "Triangulate(39)"), std::vector<std::string>{"Triangulate(39) 4 [1,0,0,1,1,0,0,1,0,0,0,0]"});
}

TEST(CPolyField, DrawingInFacesOrLines)
{
  struct Case
  {
    XYZVector polygon;
    bool lines;
    COLORREF colour;
    std::vector<std::string> calls;
  };
  // Lines mode leaves out the closing edge; the colour goes first unless the field has none.
  const Case cases[] = {
      {{kP}, true, CPolyField::kNoColour, {}},
      {kTriangle, true, CPolyField::kNoColour,
       {"DrawPolyline(2) 2 [0,0,0,1,0,0]", "DrawPolyline(2) 2 [1,0,0,1,1,0]"}},
      {kTriangle, false, 0x0000FF, {"SetFont(16) 255 1 \"\" 0 0", "DrawPolygonPtr(3) 3 [0,0,0,1,0,0,1,1,0] 1"}},
      {{}, false, 0x0000FF, {"SetFont(16) 255 1 \"\" 0 0"}},
  };
  for (const Case& k : cases)
  {
    CPlavox3D control;
    CPolyField f(&control, k.colour, true);
    f.AddPolygon(k.polygon);
    EXPECT_EQ(f.Draw(nullptr, k.lines, false), 0);
    EXPECT_EQ(control.Model().Trace(), k.calls);
  }
  // An empty field draws nothing and sets no colour; a control given to Draw is used instead.
  CPlavox3D own, other;
  CPolyField empty(&own, 0x0000FF, true);
  empty.Draw(nullptr, false, false);
  EXPECT_TRUE(own.Model().Trace().empty());
  CPolyField f(&own, 0x0000FF, false);
  f.AddPolygon(kTriangle);
  f.Draw(&other, false, false);
  EXPECT_TRUE(own.Model().Trace().empty());
  EXPECT_EQ(other.Model().Trace().front(), "SetFont(16) 255 0 \"\" 0 0");
  // The colour call changes only colour and reflection: the control's font stays.
  EXPECT_EQ(other.Model().FontFace(), "Arial");
}

TEST(CPolyField, MulticolouredDrawingTakesThePaletteInTurn)
{
  CPlavox3D control;
  CPolyField f(&control, 0x123456, true);
  for (int i = 0; i < 10; ++i)
    f.AddPolygon(kTriangle);
  f.DrawMulticoloured(nullptr);
  const std::vector<std::string> fonts = CallsOf(control, "SetFont(16)");
  ASSERT_EQ(fonts.size(), 10u);
  EXPECT_EQ(fonts[0], "SetFont(16) 128 1 \"\" 0 0");      // 0x80
  EXPECT_EQ(fonts[8], "SetFont(16) 16725895 1 \"\" 0 0"); // 0xFF3787
  EXPECT_EQ(fonts[9], fonts[0]);
  EXPECT_EQ(control.Model().Items().size(), 10u);
}

TEST(CPolyField, RefusedPolygonIsReportedOnlyWhenAskedAndDrawingGoesOn)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ScopedEnv developer("OSTRELUSER", "developer");
  for (bool showErrors : {true, false})
  {
    CPlavox3D control;
    CPolyField f(&control);
    f.AddPolygon(kTriangle);
    f.AddPolygon(XYZVector{kP, MakePoint3D(nan, 0, 0), kR});
    f.AddPolygon(kSquare);
    ClearMessageLog();
    MessageBoxRecorder boxes;
    EXPECT_EQ(f.Draw(nullptr, false, showErrors), 0);
    EXPECT_EQ(control.Model().Items().size(), 2u); // the polygons before and after it
    std::string log;
    for (const std::string& line : GetMessageLogLines())
      log += line + "\n";
    if (!showErrors)
    {
      EXPECT_TRUE(boxes.Calls().empty());
      EXPECT_EQ(log, "");
      continue;
    }
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].text, "DEBUG-MESSAGE: CPolyField::Draw(..) ==> Fehler in der Methode DrawPolygonPtr "
                                     "bei Polygon Nr. 1\nNachfolgend das Polygon!");
    EXPECT_NE(boxes.Calls()[0].type & MB_ICONERROR, 0u);
    EXPECT_NE(log.find("Nachfolgend das Polygon!"), std::string::npos);
    // The debug trace of the polygon: its three points.
    EXPECT_NE(boxes.Calls()[1].text.find("--- Dump of a XYZVector"), std::string::npos);
    EXPECT_NE(boxes.Calls()[1].text.find("[2] (1.0000,1.0000,0.0000)"), std::string::npos);
  }
}

TEST(CPolyField, StoredFormReadsBackBitForBit)
{
  const TRELM_HANDLE doc = TRELM_CreateDoc("test");
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  CPolyField f(nullptr, CPolyField::kNoColour, false);
  f.AddPolygon(XYZVector{MakePoint3D(0.1, -2.5, 1e-7), MakePoint3D(1.0 / 3.0, 4, 5)});
  f.AddPolygon(XYZVector{});
  // Two old fields of the name: Save leaves exactly the new one.
  TRELM_AddChildElement(root, "feld");
  TRELM_AddChildElement(root, "feld");
  ASSERT_EQ(f.Save(root, "feld"), 1);
  int count = 0;
  for (TRELM_HANDLE h = TRELM_FindFirstChild(root, "feld"); h; h = TRELM_FindNextChild(h, "feld"))
    ++count;
  EXPECT_EQ(count, 1);
  const TRELM_HANDLE stored = TRELM_FindFirstChild(root, "feld");
  EXPECT_EQ(TRELM_GetInt(stored, "istriangulated"), 0);
  EXPECT_EQ(TRELM_GetInt(stored, "rgbcolor"), static_cast<int>(0xFEFFFFFF));
  EXPECT_EQ(TRELM_GetInt(stored, "reflective"), 0);

  CPolyField g(nullptr, 0x123456, true);
  ASSERT_EQ(g.Load(root, "feld"), 1);
  EXPECT_EQ(g.GetColour(), CPolyField::kNoColour);
  EXPECT_FALSE(g.IsReflective());
  EXPECT_FALSE(g.IsTriangulated());
  ASSERT_EQ(g.GetPolygonCount(), 2);
  ASSERT_EQ(g.GetPolygons()[0].size(), 2u);
  EXPECT_TRUE(g.GetPolygons()[1].empty()); // a polygon without points stays one
  const XYZ p = g.GetPolygons()[0][1];
  EXPECT_EQ(p.x, 1.0 / 3.0);
  EXPECT_EQ(p.y, 4.0);
  EXPECT_EQ(g.GetPolygons()[0][0].z, 1e-7);
  EXPECT_EQ(p.tol, 0.0001);

  // A triangulated, reflective field in a colour keeps all three through the stored form.
  CPolyField t(nullptr, 0x40C0C0, true);
  t.AddPolygon(kSquare);
  t.Triangulate();
  ASSERT_EQ(t.Save(root, "dreiecke"), 1);
  CPolyField u;
  u.Load(root, "dreiecke");
  EXPECT_TRUE(u.IsTriangulated());
  EXPECT_TRUE(u.IsReflective());
  EXPECT_EQ(u.GetColour(), 0x40C0C0u);
  EXPECT_EQ(u.GetPolygonCount(), 2);
  TRELM_CloseDoc(doc);
}

TEST(CPolyField, SaveAndLoadFailuresLoseNothing)
{
  const TRELM_HANDLE doc = TRELM_CreateDoc("test");
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  CPolyField f;
  f.AddPolygon(kTriangle);
  ASSERT_EQ(f.Save(root, "feld"), 1);
  EXPECT_EQ(f.Save(0, "feld"), 0);
  EXPECT_EQ(f.Save(root, nullptr), 0);
  // A name the store refuses: 0, and the stored field is still there.
  EXPECT_EQ(f.Save(root, "kein name"), 0);
  EXPECT_NE(TRELM_FindFirstChild(root, "feld"), 0);
  // Loading a missing name leaves the field empty with its flags and colour.
  CPolyField g(nullptr, 0x00FF00, false);
  g.AddPolygon(kTriangle);
  g.Triangulate();
  EXPECT_EQ(g.Load(root, "fehlt"), 0);
  EXPECT_TRUE(g.IsEmpty());
  EXPECT_TRUE(g.IsTriangulated());
  EXPECT_EQ(g.GetColour(), 0x00FF00u);
  EXPECT_FALSE(g.IsReflective());
  TRELM_CloseDoc(doc);
}

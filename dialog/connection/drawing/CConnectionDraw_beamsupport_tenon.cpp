// CConnectionDraw: the beam support (H7) with a tenon (kind 3): a beam whose tenon sits in a
// mortise of the main beam, in elevation, in section with the beam pulled out, and in 3D with the
// mortise open at the top, the bottom, both or neither, with dimensions, loads and the chart.
#include "CConnectionDraw.h"
#include "CConnectionDraw_beamsupport.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace {

// Red sits in the lowest byte, so 0x4040C0 has red C0, green 40 and blue 40.
constexpr long kRed = 0x4040C0, kBlue = 0xC04040, kWhite = 0xFFFFFF, kBlack = 0;

// Sizes and label texts worked out once per drawing and then read by the views, the dimensions and
// the loads. The numbers have no initialisers, so DrawTenonSupport must fill them before it passes
// the struct on.
struct TenonValues
{
  // The "Stored" values keep the input as it was, with 0 for a size not given, beside the value
  // used for drawing. Labels, the shoulder test and the chart need to tell a given size from a
  // default.
  double b1, h1, h1Stored, b0, b0Stored, h0, dh, hz, bz, bzStored, tz, ao;
  // Derived positions: y runs up from the main beam's underside in 2D, while z runs down in 3D, so
  // a height y becomes z = -y. With the defaults ys is 23.33 and zb is -23.33, the same underside
  // of the tenon.
  double Lp, Lb, yb, u, ys, xB, xE, zt, zb, m1, m2;
  CString Lb1, Lh1, Lb0, Lh0, Ldh, Lhz, Lbz, Ltz, Lao, Lu;
  CString NL, ML, QL, VAL, AL;
};

// A face of the 3D control from its corners.
void Face(CPlavox3D& g, std::initializer_list<P3> corners)
{
  // Three floats per corner, in order around the outline, so an eight-corner face passes 24
  // values. The first corner is not repeated here, unlike in the polylines of Model3D.
  std::vector<float> p;
  for (const P3& c : corners)
    p.insert(p.end(), c.v, c.v + 3);
  g.DrawPolygonPtr(short(corners.size()), p.data(), TRUE);
}

// Elevation centred on x = 0. With the defaults the main beam spans -40 to 40 and 0 to 30, the
// dashed beam -8 to 8 and 10 to 30, and the tenon -8 to 8 and 23.33 to 30.
void ViewA(CConnectionDraw& c, const TenonValues& v)
{
  CPlavox2D& g = *c.m_pPlavox2D;
  const double Lp = v.Lp, h1 = v.h1, b0 = v.b0, yb = v.yb, h0 = v.h0, bz = v.bz, ys = v.ys, hz = v.hz;
  SupportRect2D(c, -Lp / 2, Lp / 2, 0, h1);
  c.DrawDashedLine(-b0 / 2, yb, b0 / 2, yb, 7, kBlack);
  c.DrawDashedLine(b0 / 2, yb, b0 / 2, yb + h0, 11, kBlack);
  c.DrawDashedLine(b0 / 2, yb + h0, -b0 / 2, yb + h0, 7, kBlack);
  c.DrawDashedLine(-b0 / 2, yb + h0, -b0 / 2, yb, 11, kBlack);
  g.DrawLine(-bz / 2, ys, bz / 2, ys);
  g.DrawLine(bz / 2, ys, bz / 2, ys + hz);
  g.DrawLine(bz / 2, ys + hz, -bz / 2, ys + hz);
  g.DrawLine(-bz / 2, ys + hz, -bz / 2, ys);
  SupportStyle2D(c, SketchColourTable[8]);
}

// Section with the beam pulled out to the right. With the defaults the main beam spans 120 to 140,
// its mortise starts at 135, the tenon spans 145 to 150 and the beam 150 to 200, cut off at half
// of Lb.
void ViewB(CConnectionDraw& c, const TenonValues& v)
{
  CPlavox2D& g = *c.m_pPlavox2D;
  const double xB = v.xB, b1 = v.b1, tz = v.tz, ys = v.ys, hz = v.hz, xE = v.xE;
  SupportRect2D(c, xB, xB + b1, 0, v.h1);
  SupportStyle2D(c, kBlack);
  g.DrawLine(xB + b1 - tz, ys, xB + b1, ys);
  g.DrawLine(xB + b1, ys, xB + b1, ys + hz);
  g.DrawLine(xB + b1, ys + hz, xB + b1 - tz, ys + hz);
  g.DrawLine(xB + b1 - tz, ys + hz, xB + b1 - tz, ys);
  SupportStyle2D(c, SketchColourTable[8]);
  SupportRect2D(c, xE, xE + v.Lb / 2, v.yb, v.yb + v.h0);
  SupportRect2D(c, xB + b1 + tz, xE, ys, ys + hz);
  // A tenon narrower than the beam leaves a shoulder at the beam's end.
  if (v.b0Stored > v.bzStored && v.bzStored != 0)
  {
    SupportStyle2D(c, kBlack);
    g.DrawLine(xE, ys, xE, ys + hz);
    SupportStyle2D(c, SketchColourTable[8]);
  }
  // DrawTenonSupport leaves this view out when loads are shown, and Loads then ends with the same
  // call, so a 2D drawing reaches one of the two.
  g.Graph2DDispatch55();
}

// Builds the main beam from single faces so that the mortise can be left open, and sets the beam
// 20 away from it along x. The three outer faces, the two mortise sides and its end face are the
// same in each case; the faces after them depend on where the mortise is open.
void Model3D(CConnectionDraw& c, const TenonValues& v)
{
  CPlavox3D& g = *c.m_pPlavox3D;
  const double b1 = v.b1, h1 = v.h1, Lp = v.Lp, Lb = v.Lb, b0 = v.b0, h0 = v.h0, yb = v.yb, tz = v.tz;
  const double zt = v.zt, zb = v.zb, m1 = v.m1, m2 = v.m2, bx = b1 - tz;
  Face(g, {{0, 0, 0}, {0, 0, -h1}, {0, Lp, -h1}, {0, Lp, 0}});
  Face(g, {{0, 0, 0}, {b1, 0, 0}, {b1, 0, -h1}, {0, 0, -h1}});
  Face(g, {{0, Lp, 0}, {b1, Lp, 0}, {b1, Lp, -h1}, {0, Lp, -h1}});
  // Lp is 5 * b0, so the beam of width b0 fills the middle fifth, from 2 * Lp / 5 to 3 * Lp / 5:
  // 32 to 48 for a width of 16.
  SupportBox3D(c, b1 + 20, 2 * Lp / 5, -yb, b1 + 20 + Lb, 2 * Lp / 5 + b0, -yb - h0);
  SupportBox3D(c, b1 + 20 - tz, m2, zt, b1 + 20, m1, zb);
  for (double y : {m2, m1})
    Face(g, {{b1, y, zt}, {bx, y, zt}, {bx, y, zb}, {b1, y, zb}});
  Face(g, {{bx, m1, zt}, {bx, m1, zb}, {bx, m2, zb}, {bx, m2, zt}});

  g.SetStyle(kBlack, FALSE, "Arial", 14, 5.0f);
  // Outline of the pulled-out beam's end on the main beam's front face, showing where it meets
  // that face. The fifth point repeats the first to close the line.
  const float seat[15] = {float(b1), float(2 * Lp / 5), float(-yb - h0), float(b1), float(3 * Lp / 5),
                          float(-yb - h0), float(b1), float(3 * Lp / 5), float(-yb), float(b1),
                          float(2 * Lp / 5), float(-yb), float(b1), float(2 * Lp / 5), float(-yb - h0)};
  g.DrawPolyline(5, seat);
  // Outline of the mortise's plan, drawn at the height of the top face even when the mortise is
  // closed there.
  const float mortise[15] = {float(b1), float(m1), float(-h1), float(b1), float(m2), float(-h1),
                             float(bx), float(m2), float(-h1), float(bx), float(m1), float(-h1),
                             float(b1), float(m1), float(-h1)};
  g.DrawPolyline(5, mortise);

  // Defaults give zt = -10 - 20 + 0 = -30 = -h1, open at the top. A tenon height of 30 then also
  // gives zb = 0, open at both ends.
  const bool openTop = zt == -h1, openBottom = zb == 0;
  // The outlines above set a line width of 5; the faces that follow need this style with width 0
  // again.
  auto fill = [&] { g.SetStyle(SketchColourTable[8], FALSE, "Arial", 14, 0.0f); };
  fill();
  // One outline cannot hold a hole, so the front face is split at Lp / 2 into two eight-corner
  // halves that wrap round the mortise from either side. With dh 5 and ao 2 the hole runs from zt
  // = -23 to zb = -16.33.
  if (!openTop && !openBottom)
    for (const auto& [y0, ym] : {std::pair{0.0, m1}, std::pair{Lp, m2}})
      Face(g, {{b1, y0, 0}, {b1, Lp / 2, 0}, {b1, Lp / 2, zb}, {b1, ym, zb}, {b1, ym, zt}, {b1, Lp / 2, zt},
               {b1, Lp / 2, -h1}, {b1, y0, -h1}});
  fill();
  if (!openTop)
  {
    Face(g, {{0, 0, -h1}, {b1, 0, -h1}, {b1, Lp, -h1}, {0, Lp, -h1}});
    // The mortise's ceiling, needed because the tenon starts below the top face.
    Face(g, {{bx, m1, zt}, {b1, m1, zt}, {b1, m2, zt}, {bx, m2, zt}});
  }
  else
  {
    // The halves now meet below the mortise alone, so six corners are enough. If the mortise is
    // open at the bottom too, zb is 0 and the strip between them shrinks to nothing.
    for (const auto& [y0, ym] : {std::pair{0.0, m1}, std::pair{Lp, m2}})
      Face(g, {{b1, y0, 0}, {b1, Lp / 2, 0}, {b1, Lp / 2, zb}, {b1, ym, zb}, {b1, ym, -h1}, {b1, y0, -h1}});
    // The top face with the mortise cut out of its front edge, which makes eight corners instead
    // of four.
    Face(g, {{0, 0, -h1}, {b1, 0, -h1}, {b1, m1, -h1}, {bx, m1, -h1}, {bx, m2, -h1}, {b1, m2, -h1},
             {b1, Lp, -h1}, {0, Lp, -h1}});
  }
  fill();
  if (!openBottom)
  {
    Face(g, {{0, 0, 0}, {b1, 0, 0}, {b1, Lp, 0}, {0, Lp, 0}});
    Face(g, {{bx, m1, zb}, {b1, m1, zb}, {b1, m2, zb}, {bx, m2, zb}});
  }
  else
  {
    // Mirror case of the open top: the halves meet above the mortise. With both ends open this
    // pair is drawn in addition to the one above.
    for (const auto& [y0, ym] : {std::pair{0.0, m1}, std::pair{Lp, m2}})
      Face(g, {{b1, y0, 0}, {b1, ym, 0}, {b1, ym, zt}, {b1, Lp / 2, zt}, {b1, Lp / 2, -h1}, {b1, y0, -h1}});
    Face(g, {{0, 0, 0}, {b1, 0, 0}, {b1, m1, 0}, {bx, m1, 0}, {bx, m2, 0}, {b1, m2, 0}, {b1, Lp, 0}, {0, Lp, 0}});
  }
  g.Refresh();
}

// Draws the dimension chains from two tables, one per view. The rows hold addresses of the labels
// in v, so v must outlive the loops. f3 tells that results are shown and drops the dh dimension
// when dh is 0.
void Dimensions(CConnectionDraw& c, const TenonValues& v, BYTE f3)
{
  const double b0 = v.b0, b1 = v.b1, h0 = v.h0, h1 = v.h1, Lp = v.Lp, Lb = v.Lb, xB = v.xB, xE = v.xE;
  const double yb = v.yb, ys = v.ys, hz = v.hz, tz = v.tz, bz = v.bz, dh = v.dh, zt = v.zt;
  static const CString kEmpty;
  if (c.m_bDraw2D && c.m_pPlavox2D)
  {
    // Groups 7 and 11 are of kind 0; the others of kind 2, drawn by the table.
    struct Row
    {
      SupportDim2D dim;
      long kind;
    };
    const Row rows[] = {
        {{2, -b0 / 2, 0, b0 / 2, 0, 0, -20, &v.Lb0}, 2},
        {{3, xB, 0, xB + b1, 0, 0, -10, &v.Lb1}, 2},
        {{4, Lp / 2, yb, Lp / 2, yb + h0, 10, 0, &v.Lh0}, 2},
        {{5, Lp / 2, 0, Lp / 2, h1, 20, 0, &v.Lh1}, 2},
        {{5, xB, 0, xB, h1, -10, 0, &v.Lh1}, 2},
        {{6, Lp / 2, h1 - dh, Lp / 2, h1, 10, 0, &v.Ldh, !f3 || dh != 0, 0, 1}, 2},
        {{7, Lp / 2, 0, Lp / 2, yb, 10, 0, &kEmpty, yb != 0, 0, -1}, 0},
        {{8, xB + b1 + tz, yb, xE, yb, 0, -10, &v.Ltz, true, 0, 1}, 2},
        {{9, xE, ys, xE, ys + hz, 20, 0, &v.Lhz}, 2},
        {{10, xE, ys + hz, xE, yb + h0, 20, 0, &v.Lao, true, 1, 1}, 2},
        {{11, xE, yb, xE, ys, 20, 0, &v.Lu, true, 1, -1}, 0},
        {{12, -bz / 2, 0, bz / 2, 0, 0, -10, &v.Lbz}, 2},
    };
    CPlavox2D& g = *c.m_pPlavox2D;
    // No row has the id 0, so the first row shown opens its group. Rows with the same id stand
    // next to each other, as both rows of id 5 do, and share one group; a hidden row opens none.
    long open = 0;
    for (const Row& r : rows)
    {
      const SupportDim2D& d = r.dim;
      if (!d.show)
        continue;
      if (d.id != open)
      {
        g.Graph2DDispatch21(d.id, r.kind);
        g.SetStyle(kBlack, 0, 0, TRUE);
        open = d.id;
      }
      g.DrawDimension(d.x1, d.y1, d.x2, d.y2, d.dx, d.dy, 9, 4, *d.text, d.k1, FALSE, d.k3);
    }
  }
  if (!c.m_bOwnProgram || !c.m_bDraw3D || !c.m_pPlavox3D)
    return;
  // Shared by the three height dimensions on the pulled-out beam's end, 9, 10 and 11, so that they
  // line up in one chain.
  const P3 P(b1 + 20, 3 * Lp / 5 + 10, 0);
  const SupportDim3D rows3D[] = {
      {9, {b1 + 20, 0, zt}, {b1 + 20, 0, zt + hz}, P, {0, 0, 1}, &v.Lhz},
      {10, {b1 + 20, 0, -yb - h0}, {b1 + 20, 0, zt}, P, {0, 0, 1}, &v.Lao, v.ao != 0},
      {11, {b1 + 20, 0, zt + hz}, {b1 + 20, 0, -yb}, P, {0, 0, 1}, &v.Lu, v.u != 0},
      {8, {b1, Lp / 2, -h1}, {b1 - tz, Lp / 2, -h1}, {0, Lp / 2, -h1 - 10}, {-1, 0, 0}, &v.Ltz},
      {12, {b1 + 20 - tz, (Lp - bz) / 2, -h1}, {b1 + 20 - tz, (Lp + bz) / 2, -h1}, {b1 + 20 - tz, 0, -h1 - 10},
       {0, 1, 0}, &v.Lbz},
      {3, {0, Lp, 0}, {b1, Lp, 0}, {0, Lp + 10, 0}, {1, 0, 0}, &v.Lb1},
      {5, {0, Lp, 0}, {0, Lp, -h1}, {-10, Lp, 0}, {0, 0, -1}, &v.Lh1},
      {4, {b1 + 20 + Lb, 3 * Lp / 5, -yb}, {0, 3 * Lp / 5, -yb - h0}, {b1 + 20 + Lb, 3 * Lp / 5 + 10, 0}, {0, 0, -1},
       &v.Lh0},
      {2, {b1 + 20 + Lb, 2 * Lp / 5, -yb}, {0, 3 * Lp / 5, -yb}, {b1 + 30 + Lb, 0, -yb}, {0, 1, 0}, &v.Lb0},
      {6, {b1, Lp, -h1}, {b1, Lp, -yb - h0}, {b1, Lp + 10, 0}, {0, 0, 1}, &v.Ldh, dh != 0},
  };
  // The line style after the first font and again before the main beam's width.
  CPlavox3D& g = *c.m_pPlavox3D;
  bool first = true;
  for (const SupportDim3D& r : rows3D)
  {
    if (!r.show)
      continue;
    if (r.id == 3)
      g.SetLineStyle(0, FALSE, 1, 1.0f);
    g.SetGroup(r.id, 0);
    g.SetStyle(0, FALSE, "Arial", 14, 5.0f);
    if (first)
      g.SetLineStyle(0, FALSE, 1, 1.0f);
    first = false;
    g.DrawDimension(r.from, r.to, r.through, r.dir, *r.text);
  }
}

// The loads; the sense and colour of each arrow follow the sign of the value it is labelled with.
void Loads(CConnectionDraw& c, const TenonValues& v, const SupportLoads& l)
{
  CPlavox2D* g2 = c.m_bDraw2D ? c.m_pPlavox2D : nullptr;
  CPlavox3D* g3 = c.m_bDraw3D ? c.m_pPlavox3D : nullptr;
  const double b1 = v.b1, h1 = v.h1, Lp = v.Lp;
  auto group3 = [&](long id) {
    if (g3)
      g3->SetGroup(id, 0);
  };
  // Uses g2 without a test, so callers check it first; group3 makes its own check.
  auto style2D = [&](long id, long kind, long colour) {
    g2->Graph2DDispatch21(id, kind);
    g2->SetStyle(colour, 0, 0, FALSE);
  };

  const bool nPos = l.N >= 0;
  // The arrows point away from both ends of the main beam for N >= 0 and towards them for a
  // negative N, and stand 50 or 20 off. For N = 2 and Lp = 80 the 3D arrows are at y = -50 and
  // 130.
  const double sN = nPos ? 1 : -1, e = nPos ? 50 : 20;
  // each beam force in its own direction, labelled with its magnitude; a force of zero is not drawn
  group3(13);
  if (g3 && l.N != 0)
  {
    g3->DrawArrow(P3(b1 / 2, -e, -h1 / 2), P3(0, -sN, 0), 3.0f, float(-30 * sN), v.NL);
    g3->DrawArrow(P3(b1 / 2, Lp + e, -h1 / 2), P3(0, sN, 0), 3.0f, float(-30 * sN), v.NL);
  }
  if (g2)
  {
    style2D(13, 2, nPos ? kRed : kBlue);
    if (l.N != 0)
    {
      g2->DrawArrow(float(Lp / 2 + e), float(h1 / 2), float(5 * sN), 0, 20, v.NL);
      g2->DrawArrow(float(-Lp / 2 - e), float(h1 / 2), float(-5 * sN), 0, 20, v.NL);
    }
    // These two lines do not depend on N and are drawn for a force of zero as well.
    g2->SetStyle(kWhite, 0, 0, FALSE);
    g2->DrawLine(-Lp / 2 - 50 - h1 / 2, h1 / 2, -Lp / 2 - 50, h1 / 2);
    g2->DrawLine(Lp / 2 + 50 + h1 / 2, h1 / 2, Lp / 2 + 50, h1 / 2);
  }

  const bool mPos = l.M >= 0;
  const double sM = mPos ? 1 : -1;
  group3(15);
  if (g3 && l.M != 0)
  {
    // Two arrowheads 6 apart in the same direction form the moment symbol, and the label goes to
    // the first. The other end gets the opposite pair, which makes four heads in all.
    g3->DrawArrow(P3(b1 / 2 + 10.5 * sM, -10, -h1 / 2), P3(sM, 0, 0), 3.0f, float(30 * sM), v.ML);
    g3->DrawArrow(P3(b1 / 2 + 16.5 * sM, -10, -h1 / 2), P3(sM, 0, 0), 3.0f, float(30 * sM), "");
    g3->DrawArrow(P3(b1 / 2 - 10.5 * sM, Lp + 10, -h1 / 2), P3(-sM, 0, 0), 3.0f, float(30 * sM), v.ML);
    g3->DrawArrow(P3(b1 / 2 - 16.5 * sM, Lp + 10, -h1 / 2), P3(-sM, 0, 0), 3.0f, float(30 * sM), "");
  }
  if (g2 && l.M != 0)
  {
    style2D(15, 2, mPos ? kBlue : kRed);
    g2->DrawScaledArrow(Lp / 2 + 50, h1 / 2, -5, 0, -0.6 * sM * h1, v.ML);
    g2->DrawScaledArrow(-Lp / 2 - 50, h1 / 2, 5, 0, 0.6 * sM * h1, v.ML);
  }

  const bool qPos = l.Q >= 0;
  // A positive Q points up in both views: direction -1 along z, which runs down, and +5 along y in
  // 2D.
  const double w = qPos ? -1 : 1;
  group3(14);
  if (g3 && l.Q != 0)
    g3->DrawArrow(P3(b1 / 2, Lp + 15, 15 * w - h1 / 2), P3(0, 0, w), 3.0f, float(-30 * w), v.QL);
  if (g2 && l.Q != 0)
  {
    style2D(14, 2, qPos ? kBlue : kRed);
    g2->DrawArrow(float(-Lp / 2 - 15), float(qPos ? h1 : 0), 0, float(-5 * w), 20, v.QL);
  }

  // The shear force at the other end balances the rest: with Q = 5 up and A = 3 down, 2 remains
  // and points down. Q = 3 and A = 5 give -2, which points up and is labelled 2.0 as well.
  const bool vPos = l.Q - l.A >= 0;
  const double sV = vPos ? 1 : -1;
  group3(1);
  if (g3 && l.Q != l.A)
    g3->DrawArrow(P3(b1 / 2, -15, 15 * sV - h1 / 2), P3(0, 0, sV), 3.0f, float(30 * sV), v.VAL);
  if (g2 && l.Q != l.A)
  {
    style2D(1, 0, vPos ? kBlue : kRed);
    g2->DrawArrow(float(Lp / 2 + 15), float(qPos ? 0 : h1), 0, float(-5 * sV), 20, v.VAL);
  }

  // Drawn for a support force of zero too. In 3D the arrow stands 15 below the tenon's underside,
  // at half its length, and points up; in 2D it stands above the main beam and points down.
  group3(16);
  if (g3)
    g3->DrawArrow(P3(b1 + 20 - v.tz / 2, Lp / 2, v.zt + v.hz + 15), P3(0, 0, -1), 3.0f, 30.0f, v.AL);
  if (g2)
  {
    style2D(16, 2, kBlue);
    g2->DrawArrow(0, float(h1 + 5), 0, -5, 20, v.AL);
    g2->Graph2DDispatch55();
  }
}

}  // namespace

// Fills the sizes and labels, then draws the views, dimensions, loads, chart and title in that
// order. f1 asks for dimensions, f2 for loads in place of the section view, and f3 for results,
// which bring the dimensions and the chart. Member 0 is the beam with the tenon, member 1 the main
// beam.
void DrawTenonSupport(CConnectionDraw& c, const BeamSupportFrame& f, BYTE f1, BYTE f2, BYTE f3)
{
  const CBauteil* m = c.m_Members;
  const TRELM_HANDLE in = c.m_hInput;
  TenonValues v;
  v.b1 = GivenSize(m[1].b, 20);
  v.h1Stored = m[1].h.GetValue();
  v.h1 = v.h1Stored != 0 ? v.h1Stored : 30;
  v.b0Stored = m[0].b.GetValue();
  v.b0 = v.b0Stored != 0 ? v.b0Stored : 16;
  v.h0 = GivenSize(m[0].h, 20);
  v.dh = TRELM_GetDouble(in, "Zapfen_dh");
  const double hzStored = TRELM_GetDouble(in, "Zapfen_h"), tzStored = TRELM_GetDouble(in, "Zapfen_t");
  v.bzStored = TRELM_GetDouble(in, "Zapfen_b");
  // A size of 0 counts as not given: the tenon then takes a third of the beam's height, 6.67 of
  // 20, the beam's full width, and a length of 5.
  v.hz = hzStored != 0 ? hzStored : v.h0 / 3;
  v.bz = v.bzStored != 0 ? v.bzStored : v.b0;
  v.tz = tzStored != 0 ? tzStored : 5;
  v.ao = TRELM_GetDouble(in, "Zapfen_ao");
  v.Lp = 5 * v.b0;
  v.Lb = 5 * v.h0;
  // dh is how far the beam's top lies below the main beam's top; a negative value lifts it above.
  // Heights 30 and 20 with dh = -10 give yb = 20 and a beam top at 40.
  v.yb = v.h1 - v.h0 - v.dh;
  // What is left of the beam below the tenon, 20 - 6.67 - 0 = 13.33 by default. It turns negative
  // when the tenon reaches below the beam: hz 28 and ao 12 give -20.
  v.u = v.h0 - v.hz - v.ao;
  v.ys = v.yb + v.u;
  v.xB = 1.5 * v.Lp;
  // One tenon length of gap plus the tenon itself: 120 + 20 + 2 * 5 = 150.
  v.xE = v.xB + v.b1 + 2 * v.tz;
  v.zt = -v.yb - v.h0 + v.ao;
  v.zb = v.zt + v.hz;
  v.m1 = (v.Lp - v.bz) / 2;
  v.m2 = (v.Lp + v.bz) / 2;
  // Takes the stored value, not the default drawn in its place, so a size not given is labelled
  // with its symbol.
  auto text = [](double stored, LPCTSTR symbol) { return Label2D(SizeLabel(stored, symbol, "%.0f"), "%.0f"); };
  v.Lb1 = text(m[1].b.GetValue(), "b");
  v.Lh1 = text(v.h1Stored, "h");
  v.Lb0 = text(v.b0Stored, "b");
  v.Lh0 = text(m[0].h.GetValue(), "h");
  v.Ldh = text(v.dh, "dh");
  v.Lhz = text(hzStored, "h");
  v.Lbz = text(v.bzStored, "b");
  v.Ltz = text(tzStored, "t");
  v.Lao = text(v.ao, "ho");
  v.Lu = text(hzStored, "hu");
  const SupportLoads& l = f.loads;
  v.NL = c.ArrowLabel(l.N);
  v.ML = c.ArrowLabel(l.M);
  v.QL = c.ArrowLabel(l.Q);
  v.VAL = c.ArrowLabel(l.Q - l.A);
  v.AL = c.ForceLabel(l.A, "A");

  const bool b2D = c.m_bDraw2D && c.m_pPlavox2D, b3D = c.m_bDraw3D && c.m_pPlavox3D;
  // Must come before the 3D drawing and be matched by Restore3D at the end, so no return may be
  // added in between.
  TurnSupport3D(c);
  if (b2D)
  {
    ViewA(c, v);
    if (!f2)
      ViewB(c, v);
  }
  if (b3D)
    Model3D(c, v);
  if (f1 || f3)
    Dimensions(c, v, f3);
  if (f2)
    Loads(c, v, l);
  // The chart lies three stored main beam heights down, but at least 20: a height of 24 gives -72,
  // one not stored gives -20. The code -4 selects the bars of the tenon checks.
  if (f3 && b2D)
    DrawSupportChart(c, SupportChartBars(c, f, -4), v.b0, std::min(-3 * v.h1Stored, -20.0), v.h1Stored);
  DrawSupportTitle(c, -v.h1 - 50, "Endauflager mit Zapfen");
  c.Restore3D();
}

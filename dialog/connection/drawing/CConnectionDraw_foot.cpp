// CConnectionDraw: the foot-purlin detail of the roof details: the rafter on the foot purlin
// turned into the pitch, the cleat under the rafter bearing on the purlin, the wall below and the
// two fasteners joining cleat and rafter, in elevation and 3D. The dimensions, forces and charts
// follow in the annotations file.
#include "CConnectionDraw_foot.h"

#include "CConnectionDraw.h"
#include "ConnectionColours.h"
#include "toolbox_utilities.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPi = 3.141592653589793;

// Splits the points into the separate x and y arrays that DrawPolygon takes; their order in the
// list is the order of the outline.
void Polygon(CPlavox2D& p, std::initializer_list<FootPoint> points)
{
  std::vector<double> xs, ys;
  for (const FootPoint& q : points)
  {
    xs.push_back(q.x);
    ys.push_back(q.y);
  }
  p.DrawPolygon(static_cast<long>(xs.size()), xs.data(), ys.data());
}

// A 3D face through the elevation points, each at its depth w: (x, w, y).
struct Corner
{
  FootPoint p;
  double w;
};

// Packs the corners as consecutive x, depth, height triples, so the elevation's y becomes the
// third coordinate. The count passed is corners, not floats: four corners fill twelve floats and
// pass 4.
void Face(CPlavox3D& g, std::initializer_list<Corner> corners)
{
  std::vector<float> v;
  for (const Corner& c : corners)
  {
    v.push_back(static_cast<float>(c.p.x));
    v.push_back(static_cast<float>(c.w));
    v.push_back(static_cast<float>(c.p.y));
  }
  g.DrawPolygonPtr(static_cast<short>(corners.size()), v.data(), TRUE);
}

// The band B–C over the depths w1..w2.
void Band(CPlavox3D& g, const FootPoint& b, const FootPoint& c, double w1, double w2)
{
  // The corners run round the rectangle, out along B and back along C; listing both w1 corners
  // before both w2 corners would make the outline cross itself.
  Face(g, {{b, w1}, {b, w2}, {c, w2}, {c, w1}});
}

void Line(CPlavox2D& p, const FootPoint& a, const FootPoint& b) { p.DrawLine(a.x, a.y, b.x, b.y); }

}  // namespace

// The order is fixed: reading fills the geometry's inputs and labels, Compute derives the points
// from them, and the views and annotations draw from those points. The annotations come last and
// take the geometry as non-const because they empty number-format labels while drawing.
void CConnectionDraw::DrawFootPurlinDetail(const RoofDetailElements& e, long, BYTE bDimensions, BYTE bForces,
                                           BYTE bResults, long)
{
  // The 2D control is required even for the 3D picture, since both drawing steps dereference it
  // untested; the 3D control is optional and tested where it is used.
  if (!m_pPlavox2D)
    return;
  FootGeometry g;
  ReadFootPurlinDetail(*this, e, bResults, g);
  g.Compute();
  DrawFootPurlinViews(*this, g);
  DrawFootPurlinAnnotations(*this, e, g, bDimensions, bForces, bResults);
}

// Members and fastener data come from the detail's own input in the own program and from the
// general input otherwise. The working values tv, ho, a1, a2 and l come from the detail's input in
// both cases.
void ReadFootPurlinDetail(CConnectionDraw& d, const RoofDetailElements& e, BYTE bResults, FootGeometry& g)
{
  const TRELM_HANDLE hFoot = e.hDetailInput;
  CVerbind& group = d.m_Groups[0];
  CBauteil& rafter = d.m_Members[0];
  CBauteil& purlin = d.m_Members[1];

  FootInput in;
  in.bCheck = e.bCheck;
  // The own program has no separate switch for the step: a non-zero tv means the rafter is
  // stepped. Otherwise "ver" decides, whatever tv holds.
  in.bStep = d.m_bOwnProgram ? TRELM_GetDouble(hFoot, "tv") != 0.0 : TRELM_GetInt(hFoot, "ver") != 0;
  d.SetGroupMembers(0, 1, 0);

  if (d.m_bOwnProgram)
  {
    d.SetupMember(hFoot, 0, "Sparren_Fuss", 0);
    d.SetupMember(hFoot, 1, "Fusspfette", 0);
    // With a step the thickness is twice its depth, so tv = 3 gives 6; without one it is ho as
    // stored.
    const double dThickness = in.bStep ? 2.0 * TRELM_GetDouble(hFoot, "tv") : TRELM_GetDouble(hFoot, "ho");
    group.SetMemberSize(true, dThickness, rafter.b.GetValue());
    d.SetupJointPart(0, 83, false, true, hFoot, "");
    group.SetMemberMaterials(rafter.Mat, rafter.Mat);
    group.UpdateMinimumDistances(8);
    group.ApplyMinimumSpacingsAtAngle();
    // Set after the minimum spacings, so the stored a2 and a1 are the last values written.
    group.aup.SetValue(TRELM_GetDouble(hFoot, "a2"));
    group.arp.SetValue(TRELM_GetDouble(hFoot, "a1"));
    group.FillSizeList(e.bCheck, false);
    if (!e.bCheck && bResults)
    {
      // the size the calculation chose; a size the list spells otherwise keeps its own text
      g.strDesignedSize = TRELM_GetString(e.hDesign, "v14");
      // The search needs the size list filled just above. A negative index means the size is not
      // listed, and FootFastenerLabel then prints strDesignedSize instead of a list entry.
      group.Durchm = FindStringNoCase(group.m_arrSizes, g.strDesignedSize);
      g.bDesignedSizeListed = group.Durchm >= 0;
    }
  }
  else
  {
    d.SetupRoofRafter(0, "h_Sp", "Mat_Sp", "Alpha_Sp");
    d.SetupMember(d.m_hInput, 1, "Fusspfette", 0);
    group.SetMemberSize(true, 4.0, rafter.b.GetValue());
    d.SetupJointPart(0, 83, false, true, 0, "");
    group.SetMemberMaterials(rafter.Mat, rafter.Mat);
    group.Typ = TRELM_GetInt(d.m_hInput, "VMTyp");
    group.RefreshTypeList(false);
    group.Art = TRELM_GetInt(d.m_hInput, "VMArt");
    group.FillSizeList(e.bCheck, false);
    group.Durchm = TRELM_GetInt(d.m_hInput, "Durchm");
    // The counts are fixed, not read; the fastener label likewise writes a constant "2 x ".
    group.Anz = 2;
    group.AnzF = 2;
    group.AnzS = 1;
    group.UpdateMinimumDistances(8);
    group.ApplyMinimumSpacingsAtAngle();
    group.aup.Assign(CDouble::CreateFromStore(d.m_hInput, "a2"));
    group.arp.Assign(CDouble::CreateFromStore(d.m_hInput, "a1"));
    group.Fest = TRELM_GetInt(d.m_hInput, "Fest");
    group.lad.SetValue(0.0);
    group.usb.SetValue(0.0);
    group.usd.SetValue(0.0);
    group.us = 0;
    group.dSB = TRELM_GetInt(d.m_hInput, "SiBo");
    group.SetOffset(0.0);
    group.SetOrigin(0.0, 0.0, 0.0, true, true);
  }

  in.tv = TRELM_GetDouble(hFoot, "tv");
  in.ho = TRELM_GetDouble(hFoot, "ho");
  in.a1 = TRELM_GetDouble(hFoot, "a1");
  in.a2 = TRELM_GetDouble(hFoot, "a2");
  in.l = TRELM_GetDouble(hFoot, "l");
  g.SetMembers(rafter, purlin);
  g.SetWorkingValues(in);
  group.FillKindList(83);
  if (d.m_bOwnProgram)
  {
    // Written after SetWorkingValues so the stored pair stands. StepDimension looks at which of
    // the two is zero: T = 0 with H = 12 selects dimension 82, T = 3 with H = 0 selects 54.
    g.T = in.tv;
    g.H = in.ho;
  }
  g.SetLabels(rafter, purlin, d.m_bOwnProgram, in);
}

// Draws the elevation, then the 3D model if there is a control for it, then the fasteners into
// both. It leaves the fastener group's counts and distances changed; the annotations afterwards
// use only its size list and index.
void DrawFootPurlinViews(CConnectionDraw& d, const FootGeometry& g)
{
  CPlavox2D& p = *d.m_pPlavox2D;
  const COLORREF* colours = GetConnectionColours();
  const FootPoint* R = g.R;
  const FootPoint* W = g.W;
  const FootPoint* P = g.P;
  const FootPoint* K = g.K;
  const FootPoint& O = g.R[4];

  // ---- Elevation
  p.SetStyle(colours[8], 0, 0, FALSE);
  Polygon(p, {R[0], R[1], R[2], R[3], R[4], R[5]});
  p.SetStyle(colours[5], 0, 0, FALSE);
  if (g.bWallFourCorners)
    Polygon(p, {g.A, W[1], W[2], W[3]});
  else
    Polygon(p, {g.A, W[1], W[2], W[3], W[4]});
  p.SetStyle(colours[8], 0, 0, FALSE);
  Polygon(p, {P[0], P[1], P[2], P[3]});
  // Colour 0 is black: the edge from A to P3 is drawn again over the finished polygons, as are
  // three cleat edges below.
  p.SetStyle(0, 0, 0, FALSE);
  Line(p, g.A, P[3]);
  p.SetStyle(colours[8], 0, 0, FALSE);
  Polygon(p, {K[0], K[1], K[2], K[3]});
  p.SetStyle(0, 0, 0, FALSE);
  Line(p, K[3], K[0]);
  Line(p, K[0], O);
  Line(p, O, K[2]);
  p.SetStyle(colours[8], 0, 0, FALSE);
  if (d.m_bOwnProgram)
  {
    const FootPoint& s = g.S0;
    // The rafter's cross-section as an upright rectangle, S0 being its lower left corner; the
    // annotations dimension its height and width from the same point.
    Polygon(p, {{s.x, s.y + g.hSp}, {s.x + g.bSp, s.y + g.hSp}, {s.x + g.bSp, s.y}, {s.x, s.y}});
  }

  // ---- 3D model
  if (d.m_pPlavox3D)
  {
    CPlavox3D& q = *d.m_pPlavox3D;
    // The rafter fills the depths 0 to b, while wall and purlin run two rafter heights past it on
    // both sides: b = 8 and hSp = 18 give -36 to 44. The annotations place the purlin's 3D
    // dimensions at -2 * hSp too, so a change to wLo must be made there as well.
    const double b = g.bSp, wLo = -2.0 * g.hSp, wHi = 2.0 * g.hSp + g.bSp;
    q.SetFont(colours[8], FALSE, "Arial", 14, 0.0f);
    for (double w : {0.0, b})
      Face(q, {{R[0], w}, {R[1], w}, {R[2], w}, {R[3], w}, {R[4], w}, {R[5], w}});
    Band(q, R[0], R[1], 0.0, b);
    Band(q, R[2], R[3], 0.0, b);
    Band(q, R[4], R[5], 0.0, b);
    Band(q, R[0], R[5], 0.0, b);
    Band(q, R[2], R[1], 0.0, b);

    // the 3D wall keeps its five corners: the moved W3 and the plain W4
    q.SetFont(colours[5], FALSE, "Arial", 14, 0.0f);
    Band(q, W[3], W[4], wLo, wHi);
    Band(q, W[1], W[2], wLo, wHi);
    Band(q, W[4], g.A, wLo, wHi);
    Band(q, W[1], g.A, wLo, wHi);
    Band(q, W[2], W[3], wLo, wHi);
    for (double w : {wLo, wHi})
      Face(q, {{g.A, w}, {W[1], w}, {W[2], w}, {W[3], w}, {W[4], w}});

    q.SetFont(colours[8], FALSE, "Arial", 14, 0.0f);
    Band(q, P[0], P[1], wLo, wHi);
    Band(q, P[2], P[3], wLo, wHi);
    Band(q, P[0], P[3], wLo, wHi);
    Band(q, P[2], P[1], wLo, wHi);
    for (double w : {wLo, wHi})
      Face(q, {{P[0], w}, {P[1], w}, {P[2], w}, {P[3], w}});

    for (double w : {0.0, b})
      Face(q, {{K[0], w}, {K[1], w}, {K[2], w}, {K[3], w}});
    Face(q, {{K[2], b}, {K[2], 0.0}, {O, 0.0}, {O, b}});
    Face(q, {{K[2], b}, {K[2], 0.0}, {K[3], 0.0}, {K[3], b}});
    q.Refresh();
  }
  p.Graph2DDispatch55();

  // ---- Fasteners, each drawn as a group of one
  if (d.m_bOwnProgram && TRELM_GetInt(d.m_hInput, "AnzFuss") == 0)
    return;
  CVerbind& group = d.m_Groups[0];
  group.SetDrawOffsets(0.0, 0.0, 0.0, 1.0, false);
  group.SetConnectionSystem(10);
  group.SetColour2D(static_cast<int>(colours[1]));
  group.SetColour3D(static_cast<int>(colours[1]));
  group.SetMemberAngles(0.0, 0.0, true);
  // With single counts and zero distances the group adds no spacing of its own, so the loop alone
  // places each fastener.
  group.AnzF = 1;
  group.AnzS = 1;
  group.arp.SetValue(0.0);
  group.ars.SetValue(0.0);
  group.aup.SetValue(0.0);
  group.aus.SetValue(0.0);
  group.SetOffset(0.0);
  // k is the distance along the rafter from P3: a1 = 6 and a2 = 10 put the fasteners at 6 and 16.
  for (double k : {g.a1, g.a1 + g.a2})
  {
    const double dCleat = g.CleatDepthAt(k);
    const double t = g.FastenerDepthAt(k);
    const FootPoint at = g.FastenerPoint(k);
    group.SetOrigin(-g.bSp / 2.0, g.hPf + g.l + k, 0.0, true, true);
    // The cleat's depth varies with k, so this size is set on each pass, less the part tv.
    group.SetMemberSize(true, dCleat - g.tv, g.bSp);
    // The exact comparison holds because the first k is a copy of a1. The rafter's size does not
    // depend on k, so setting it once is enough.
    if (k == g.a1)
      group.SetMemberSize(false, g.hSp, g.bSp);
    // A quarter turn added to the pitch sets the fastener square to the rafter: a pitch of 30
    // degrees gives 120.
    group.DrawSection(d.m_pPlavox2D, static_cast<float>(at.x), static_cast<float>(at.y), kHalfPi + g.alpha, true,
                      false);
    // The origin is set again because the 3D position counts from the cleat's end O, not from P3:
    // l = 30 and k = 6 give -24.
    group.SetOrigin(-g.bSp / 2.0, -g.l + k, 0.0, true, true);
    if (d.m_pPlavox3D)
      group.Draw3D(d.m_pPlavox3D, kPi, kHalfPi - g.alpha, t, d.m_bShowAxes != 0);
  }
}

// CConnectionDraw: the dowel circle (H3): a frame corner where an inclined beam passes between the
// two timbers of a two-part column and is joined to them by a circle of dowels about the corner
// point; front view, plan of the column, beam section and 3D, with dimensions, the internal
// forces of one load case and the utilisation chart.
#include "CConnectionDraw.h"
#include "CConnectionDraw_spliceplates.h"
#include "ConnectionDrawingTexts.h"
#include "PullArrow2D.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr long kRed = 0x4040C0, kBlue = 0xC04040;
const char* const kDiameter = "Ø";

// What the sketch reads and derives once: sizes (cm), the beam angle and the places of the views.
struct DowelCircleGeometry
{
  double bS = 10, hS = 110, bR = 20, hR = 110, r = 0;
  CString LbS, LhS, LbR, LhR, Lr;
  double w = 0, c = 1, s = 0, t = 0;
  double e = 0, T = 0, zb = 0, Ytop = 0, Y0 = 0, X0 = 0, yF = 0;
  int inputCount = 0;   // "AnzF" as read, before the design mode replaces it
  int drawnCount = 0;   // "AnzF" as drawn
  bool check = true;
  int task = 0;

  void Derive()
  {
    c = std::cos(w);
    s = std::sin(w);
    t = std::tan(w);
    e = hR / (2 * c);
    T = hS * t / 2;
    zb = -e - T - 30;
    Ytop = e + t * (hS / 2 + 30);
    Y0 = -Ytop - 75;
    X0 = hS + 110 + hS / 2;
    yF = -bR / 2 - bS;
  }
  // The top and bottom lines of the beam at x.
  double Top(double x) const { return x * t + e; }
  double Bottom(double x) const { return x * t - e; }
};

// The force arrows' length (cm): the arrow's label is 0.22 of it, the size of the other
// connections' force labels in the report.
constexpr double kForceArrow = 15.0;

// A moment in the view: three quarters of a circle about the centre, open towards the joint (to
// the left), its head at the end the moment turns to (counter-clockwise for a vector out of the
// view), and its label beside the circle at the arrows' label height.
void DrawMomentArc(CPlavox2D& p, double cx, double cy, double r, bool bCounterClockwise, LPCTSTR label)
{
  const double a0 = -0.75 * kPi, a1 = 0.75 * kPi;
  p.DrawArc(cx, cy, cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1));
  const double a = bCounterClockwise ? a1 : a0;
  const double sense = bCounterClockwise ? 1.0 : -1.0;
  const double ux = -sense * std::sin(a), uy = sense * std::cos(a);   // the tangent the head points along
  const double tx = cx + r * std::cos(a), ty = cy + r * std::sin(a);
  const double m = 0.25 * kForceArrow, w = 0.35 * m;
  const double bx = tx - m * ux, by = ty - m * uy;
  const double xs[3] = {tx, bx - w * uy, bx + w * uy}, ys[3] = {ty, by + w * ux, by - w * ux};
  p.DrawPolygon(3, xs, ys);
  p.DrawText(cx + r + 2.0, cy + 0.5 * r, 0.0, 0.22 * kForceArrow, label);
}

// Half the arm of the cross that marks the circle's centre: a quarter of the dowel's diameter
// (0.5 cm for no diameter known).
double CentreMark(double dowelRadius) { return dowelRadius > 0 ? dowelRadius / 2 : 0.5; }

// A designed count as an int: whole dowels only, nothing for values out of any sensible range.
int DesignedCount(double value)
{
  if (!std::isfinite(value) || value < 0 || value > 1000)
    return 0;
  return static_cast<int>(std::trunc(value));
}

void Quad(CPlavox3D* p, const P3& a, const P3& b, const P3& c, const P3& d)
{
  float pts[12];
  const P3* all[4] = {&a, &b, &c, &d};
  for (int i = 0; i < 4; ++i)
    std::copy(all[i]->v, all[i]->v + 3, pts + 3 * i);
  p->DrawPolygonPtr(4, pts, TRUE);
}

// The two column timbers (far one first in every pair of faces) and the beam as 18 faces.
void Members3D(CPlavox3D* p, const DowelCircleGeometry& g)
{
  const double x1 = -g.hS / 2, x2 = g.hS / 2, zb = g.zb;
  const double top1 = g.Top(x1) + 10, top2 = g.Top(x2) + 10;
  const double farIn = g.bR / 2, farOut = g.bR / 2 + g.bS, nearIn = -g.bR / 2, nearOut = -g.bR / 2 - g.bS;
  auto side = [&](double y) { Quad(p, P3(x1, y, zb), P3(x2, y, zb), P3(x2, y, top2), P3(x1, y, top1)); };
  side(farOut);
  side(farIn);
  side(nearOut);
  side(nearIn);
  const double timbers[2][2] = {{farIn, farOut}, {nearOut, nearIn}};
  for (const auto& y : timbers)
    Quad(p, P3(x1, y[0], top1), P3(x2, y[0], top2), P3(x2, y[1], top2), P3(x1, y[1], top1));
  for (const auto& y : timbers)
    Quad(p, P3(x1, y[0], zb), P3(x2, y[0], zb), P3(x2, y[1], zb), P3(x1, y[1], zb));
  for (double x : {x1, x2})
    for (const auto& y : timbers)
    {
      const double top = x == x1 ? top1 : top2;
      Quad(p, P3(x, y[0], zb), P3(x, y[1], zb), P3(x, y[1], top), P3(x, y[0], top));
    }
  // the beam
  const double xa = -g.hS / 2 - 10, xb = g.hS / 2 + 30, yb = g.bR / 2;
  for (double y : {yb, -yb})
    Quad(p, P3(xa, y, g.Bottom(xa)), P3(xb, y, g.Bottom(xb)), P3(xb, y, g.Top(xb)), P3(xa, y, g.Top(xa)));
  Quad(p, P3(xa, -yb, g.Top(xa)), P3(xb, -yb, g.Top(xb)), P3(xb, yb, g.Top(xb)), P3(xa, yb, g.Top(xa)));
  Quad(p, P3(xa, -yb, g.Bottom(xa)), P3(xb, -yb, g.Bottom(xb)), P3(xb, yb, g.Bottom(xb)), P3(xa, yb, g.Bottom(xa)));
  for (double x : {xa, xb})
    Quad(p, P3(x, -yb, g.Bottom(x)), P3(x, yb, g.Bottom(x)), P3(x, yb, g.Top(x)), P3(x, -yb, g.Top(x)));
}

}  // namespace

void CConnectionDraw::DrawDowelCircle(long nLoadCase, BYTE f1, BYTE f2, BYTE f3)
{
  Open3D(ConnectionSketch::kDowelCircle);
  Open2D(ConnectionSketch::kDowelCircle);
  CPlavox2D* p2 = m_bDraw2D ? m_pPlavox2D : nullptr;
  CPlavox3D* p3 = m_bDraw3D ? m_pPlavox3D : nullptr;
  auto style3 = [&](long colour) {
    if (p3)
      p3->SetStyle(colour, FALSE, "Arial", 14, 5.0f);
  };

  // Settings, elements and members.
  DowelCircleGeometry g;
  const TRELM_HANDLE hConnection = m_bOwnProgram && m_hInput ? TRELM_FindFirstChild(m_hInput, "anschluss") : 0;
  g.check = m_bOwnProgram ? TRELM_GetInt(hConnection, "Nachweis") != 0 : true;
  g.task = TRELM_GetInt(hConnection, "BemAuf");
  CString name;
  name.Format("lasten_%ld", nLoadCase - 1);
  const TRELM_HANDLE hLoads = m_hInput ? TRELM_FindFirstChild(m_hInput, name) : 0;
  name.Format("LF_%ld", nLoadCase);
  const TRELM_HANDLE hCase = m_hResult ? TRELM_FindFirstChild(m_hResult, name) : 0;
  TRELM_HANDLE hResults = 0;
  if (m_bOwnProgram)
  {
    hResults = hCase ? TRELM_FindFirstChild(hCase, "Erg_0") : 0;
    // The members before the joint part, which takes their materials.
    SetupMember(m_hInput, 0, "Stuetze", 0);
    SetupMember(m_hInput, 1, "Riegel", 0);
  }
  SetGroupMembers(0, 0, 1);
  SetupJointPart(0, 30, false, false, 0, "");
  CVerbind& group = m_Groups[0];

  // Labels and sizes.
  const CBauteil &column = m_Members[0], &beam = m_Members[1];
  const double storedBS = column.b.GetValue(), storedHS = column.h.GetValue();
  const double storedBR = beam.b.GetValue(), storedHR = beam.h.GetValue();
  g.LbS = SizeLabel(storedBS, "bS", "%.0f");
  g.LhS = SizeLabel(storedHS, "hS", "%.0f");
  g.LbR = SizeLabel(storedBR, "bR", "%.0f");
  g.LhR = SizeLabel(storedHR, "hR", "%.0f");
  g.r = group.Radius.GetValue();
  g.Lr = SizeLabel(g.r, "r", "%.1f");
  g.bS = storedBS != 0 ? storedBS : 10.0;
  g.hS = storedHS != 0 ? storedHS : 110.0;
  g.bR = storedBR != 0 ? storedBR : 20.0;
  g.hR = storedHR != 0 ? storedHR : 110.0;

  // Design mode: the designed count or diameter replaces the input's and stays in the group.
  g.inputCount = group.AnzF;
  if (!g.check)
  {
    if (!f3 && g.task == 1)
      group.AnzF = group.Anz = 1;
    else if (f3 && g.task == 1)
    {
      // the count chosen on the circle; the required one, a fraction, lies below it
      const int nChosen = DesignedCount(TRELM_GetInt(hResults, "gewn"));
      group.AnzF = group.Anz = nChosen > 0 ? nChosen : DesignedCount(TRELM_GetDouble(hResults, "erfn"));
    }
    else if (f3)
      group.Durchm = TRELM_GetInt(hResults, "Durchm");
  }
  g.drawnCount = group.AnzF;
  const bool openCount = !g.check && g.task == 1 && !f3;
  const bool openDiameter = !g.check && g.task == 2 && !f3;
  const bool geometryOnly = !f2 && !f3;

  g.w = beam.WinkG.GetValue() * kPi / 180.0;
  g.Derive();
  const double hS = g.hS, bS = g.bS, bR = g.bR, hR = g.hR, e = g.e, T = g.T, t = g.t, zb = g.zb, Ytop = g.Ytop,
               Y0 = g.Y0, X0 = g.X0, yF = g.yF, r = g.r;

  // Members in 3D, then the axis of the dowel circle.
  if (p3)
  {
    Members3D(p3, g);
    style3(0);
    const float axis[6] = {0, -50, 0, 0, 50, 0};
    p3->DrawPolyline(2, axis);
  }
  // Front view, plan of the column and section of the beam.
  if (p2)
  {
    DrawPolygon2D(p2, {{-hS / 2, e - T + 10}, {hS / 2, e + T + 10}, {hS / 2, zb}, {-hS / 2, zb}});
    if (geometryOnly)
    {
      DrawPolygon2D(p2, {{-hS / 2, Y0}, {hS / 2, Y0}, {hS / 2, Y0 - bS}, {-hS / 2, Y0 - bS}});
      DrawPolygon2D(p2, {{-hS / 2, Y0 - bS - bR}, {hS / 2, Y0 - bS - bR}, {hS / 2, Y0 - 2 * bS - bR},
                     {-hS / 2, Y0 - 2 * bS - bR}});
    }
    const double xa = -hS / 2 - 10, xb = hS / 2 + 30;
    DrawPolygon2D(p2, {{xa, g.Top(xa)}, {xb, Ytop}, {xb, g.Bottom(xb)}, {xa, g.Bottom(xa)}});
    if (geometryOnly)
      DrawPolygon2D(p2, {{X0 - bR / 2, Ytop}, {X0 + bR / 2, Ytop}, {X0 + bR / 2, Ytop - hR}, {X0 - bR / 2, Ytop - hR}});
    p2->SetStyle(0, 0, 3, FALSE);
    const int dashes = static_cast<int>(hS / 10 + 2);
    DrawDashedLine(-hS / 2, e - T, hS / 2, e + T, dashes, 0);
    DrawDashedLine(-hS / 2, -e - T, hS / 2, T - e, dashes, 0);
    p2->DrawLine(-hS / 2, e - T, -hS / 2, -e - T);
    p2->DrawLine(hS / 2, e + T, hS / 2, T - e);
    p2->SetStyle(0, 0, 0, FALSE);
    // the centre of the circle as a thin cross half a dowel's diameter across, so that it never
    // reads as a dowel of its own
    const double c = CentreMark(group.GetFastenerRadius());
    p2->DrawLine(-c, 0, c, 0);
    p2->DrawLine(0, -c, 0, c);
  }

  // Dowels: a plain circle where the count is still to be designed, else the group.
  if (openCount)
  {
    if (p2)
    {
      p2->SetStyle(0, 0, 3, FALSE);
      p2->DrawArc(0, 0, r, 0, r, 0);
      // the inner circles of several, the spacing across apart
      for (int k = 1; k < group.AnzS && r - k * group.aus.GetValue() > 0.0; ++k)
      {
        const double rk = r - k * group.aus.GetValue();
        p2->DrawArc(0, 0, rk, 0, rk, 0);
      }
    }
    if (p3)
    {
      style3(SketchColourTable[7]);
      p3->DrawCylinder(P3(0, yF - 0.1, 0), P3(0, 2 * bS + bR + 0.2, 0), float(r), float(r));
      style3(0);
    }
  }
  else
  {
    group.SetColour2D(SketchColourTable[1]);
    group.SetColour3D(SketchColourTable[1]);
    // The dowels of this connection lie on the circle whatever layout the document stored (the
    // calculation takes them so); a grid of spacings 0 would put them all at the centre.
    // Concentric circles (the count across) lie the spacing across inside one another.
    const int nCircles = std::max(1, group.AnzS);
    const double dApart = group.aus.GetValue();
    const CDouble outer = group.Radius;
    group.Layout = 1;
    group.SetOffset(0);
    group.SetMemberSize(true, bS, hS);
    group.SetMemberSize(false, bR, hR);
    for (int k = 0; k < nCircles; ++k)
    {
      if (k > 0 && !(r - k * dApart > 0.0))
        break;
      group.Radius.SetValue(r - k * dApart);
      group.ComputeLocalPositions();
      group.SetOrigin(0, 0, 0, true, true);
      if (p2)
        group.DrawPlan(p2, SketchColourTable[2]);
      group.SetOrigin(0, 0, 0, true, true);
      if (p3)
      {
        group.Draw3D(p3, kPi / 2, 0, 0, false);
        style3(0);
      }
    }
    group.Radius = outer;
    group.ComputeLocalPositions();
    group.SetOrigin(0, 0, 0, true, true);
  }

  // Internal forces of the load case.
  const double N = TRELM_GetDouble(hLoads, "Nb"), Q = TRELM_GetDouble(hLoads, "Qz"), M = TRELM_GetDouble(hLoads, "My");
  // each force in its own direction, labelled with its magnitude; a force of zero is not drawn
  const CString LN = ArrowLabel(N), LV = ArrowLabel(Q), LM = ArrowLabel(M);
  if (p3)
    p3->Refresh();
  if (p2)
    p2->Graph2DDispatch55();

  auto dimensionGroup = [&](long n) {
    Group3D(n);
    if (p2)
    {
      p2->Graph2DDispatch21(n, 2);
      p2->SetStyle(0, 0, 0, TRUE);
    }
  };
  auto dim2 = [&](double x1, double y1, double x2, double y2, double dx, double dy, LPCTSTR label, short align) {
    if (p2)
      p2->DrawDimension(x1, y1, x2, y2, dx, dy, 15, 8, label, 1, FALSE, align);
  };
  auto dim3 = [&](const P3& a, const P3& b, const P3& through, const P3& direction, LPCTSTR label) {
    if (p3)
      p3->DrawDimension(a, b, through, direction, label);
  };
  if (f1)
  {
    const double xo = g.w == 0 ? 40.0 : 60.0, xr = hS / 2 + 30;
    const CString LhS2 = Label2D(g.LhS, "%.0f"), LbS2 = Label2D(g.LbS, "%.0f"), LbR2 = Label2D(g.LbR, "%.0f"),
                  LhR2 = Label2D(g.LhR, "%.0f"), Lr2 = Label2D(g.Lr, "%.1f");
    dimensionGroup(3);
    dim3(P3(hS / 2, yF, zb), P3(-hS / 2, yF, zb), P3(0, yF - 10, zb), P3(-1, 0, 0), g.LhS);
    dim2(-hS / 2, zb, hS / 2, zb, 0, -17, LhS2, 0);
    if (geometryOnly)
      dim2(-hS / 2, Y0 - 2 * bS - bR, hS / 2, Y0 - 2 * bS - bR, 0, -17, LhS2, 0);
    dimensionGroup(2);
    dim3(P3(hS / 2, yF, zb), P3(-hS / 2, -bR / 2, zb), P3(hS / 2 + 10, 0, zb), P3(0, 1, 0), g.LbS);
    if (geometryOnly)
    {
      dim2(hS / 2, Y0, hS / 2, Y0 - bS, 20, 0, LbS2, 1);
      dim2(hS / 2, Y0 - bS - bR, hS / 2, Y0 - 2 * bS - bR, 20, 0, LbS2, -1);
    }
    dimensionGroup(4);
    dim3(P3(-hS / 2, -bR / 2, T - e), P3(-hS / 2, bR / 2, T - e), P3(hS / 2 + 40, 0, t * (hS / 2 + 15) - e),
         P3(0, 1, 0), g.LbR);
    if (geometryOnly)
      dim2(X0 - bR / 2, Ytop - hR, X0 + bR / 2, Ytop - hR, 0, -17, LbR2, 1);
    dimensionGroup(5);
    dim3(P3(xr, bR / 2, Ytop), P3(xr, bR / 2, g.Bottom(xr)), P3(hS / 2 + xo, bR / 2, t * (hS / 2 - xo) + e),
         P3(g.s, 0, -g.c), g.LhR);
    if (geometryOnly)
      dim2(X0 + bR / 2, Ytop - hR, X0 + bR / 2, Ytop, 17, 0, LhR2, 0);
    dim2(xr - g.s * hR, g.Bottom(xr) + g.c * hR, xr, g.Bottom(xr), 75 * g.c, 75 * g.s, LhR2, 0);
    if (r != 0)
    {
      dimensionGroup(6);
      dim3(P3(r, yF, 0), P3(0, yF, 0), P3(0, yF - 10, 0), P3(-1, 0, 0), g.Lr);
      dim3(P3(0, yF, 0), P3(-r, yF, 0), P3(0, yF - 10, 0), P3(-1, 0, 0), g.Lr);
      dim2(-r, 0, 0, 0, 0, -25 - r, Lr2, 0);
      dim2(0, 0, r, 0, 0, -25 - r, Lr2, 0);
    }

    // The dowel label, pointing at a dowel of the circle as drawn (an odd count has none at
    // (r, 0) when the circle is turned by half a pitch).
    dimensionGroup(7);
    const CString size = group.SizeText(group.Durchm);
    CString label;
    double px = r, py = 0;
    if (openCount)
      label = CString("n * ") + kDiameter + size;
    else
    {
      label = CString(kDiameter) + (openDiameter ? CString("?") : size);
      const int n = g.drawnCount;
      if (n % 2 != 0)
      {
        const double phi = (n + 1) * kPi / n;
        px = -r * std::cos(phi);
        py = -r * std::sin(phi);
      }
    }
    if (p2)
    {
      // the leader ends on the dowel's edge, not at its centre (on the plain circle where the count
      // is still to be designed, at the centre where the diameter is)
      double ex = px, ey = py;
      const double dx = hS / 2 + 35 - px, dy = -20 - py, l = std::hypot(dx, dy);
      const double R = openCount || openDiameter ? 0.0 : group.GetFastenerRadius();
      if (l > R && R > 0)
        ex += dx / l * R, ey += dy / l * R;
      p2->Graph2DDispatch9(ex, ey, hS / 2 + 35, -20, 0, 15, label);
    }
    if (p3)
    {
      const float leader[6] = {float(-px), float(yF - 0.1), float(py), float(10 - px), float(yF - 0.1 - 15),
                               float(py + 20)};
      p3->DrawPolyline(2, leader);
      p3->DrawText(leader + 3, label);
    }

    // The least overhang of the members beyond the dowel circle.
    if (g.check || f3)
    {
      double limit = std::min(hR, hS) / 2;
      if (group.IsDowel())
        limit -= 6 * 2 * group.GetFastenerRadius();
      else
      {
        group.UpdateMinimumDistances(8);
        limit -= group.min_arp.GetValue();
      }
      if (group.Radius.GetValue() > limit)
      {
        m_szText.Format(">= %.1lf", group.Radius - limit);
        dim2(-hS / 2, zb, -hS / 2 - 10, zb, 0, -17, m_szText, -1);
        dim2(-hS / 2, e - T + 10, -hS / 2, e - T, -30, 0, m_szText, 1);
      }
    }
  }
  if (p3)
    p3->Refresh();
  if (p2)
    p2->Graph2DDispatch55();

  // Titles of the views, or the forces and the chart.
  if (geometryOnly && p2)
  {
    p2->SetStyle(0, 0, 0, FALSE);
    const CString front = GetMessageText(112), plan = GetMessageText(129), section = GetMessageText(130);
    p2->DrawText(-hS / 2 - 75 - p2->GetTextWidth(25, front), -hR / 2, 0, 25, front);
    p2->DrawText(X0 - p2->GetTextWidth(25, plan) / 2, Y0 - bS - bR, 0, 25, plan);
    p2->DrawText(X0 - p2->GetTextWidth(25, section) / 2, Ytop - hR - 50, 0, 25, section);
  }
  if (f2)
  {
    const double k = hS / 18, xq = g.w != 0 ? 10.0 : 0.0;
    // In the view the forces act on the beam's end face E (its centre on the axis): the normal
    // force touches E along the axis, the shear force the top (downwards) or bottom face just
    // before the end, and the moment turns about the axis beyond them.
    const double xe = hS / 2 + 30, ex = xe, ey = t * xe, ux = g.c, uy = g.s;
    auto colour = [&](long c) {
      if (p2)
        p2->SetStyle(c, 0, 0, FALSE);
      style3(c);
    };
    // normal force along the beam, between hS/2 + 95 and hS/2 + 110: a tension pointing away
    // from the joint, a compression towards it
    if (N != 0)
    {
      const double sN = N >= 0 ? 1.0 : -1.0, L = N >= 0 ? 80.0 : 50.0;
      Group2D(8, 2, TRUE);
      colour(N >= 0 ? kRed : kBlue);
      if (p3)
        p3->DrawArrow(P3(L + hS / 2, 0, (L + hS / 2) * t), P3(sN, 0, sN * t), 3.0f, float(-30 * sN), LN);
      // a tension from E away, a compression onto E
      if (p2)
        DrawFaceForce2D(*p2, ex, ey, ux, uy, kForceArrow, N >= 0, LN);
    }
    Group3D(0);
    if (p2)
    {
      const double y = t * (hS / 2 + 90) + hS / 2 + 5;
      p2->Graph2DDispatch21(0, 0);
      p2->SetStyle(0xFFFFFF, 0, 0, FALSE);
      p2->DrawLine(hS / 2 + 90, y, hS / 2, y);
    }
    // bending moment
    if (M != 0)
    {
      const double sM = M >= 0 ? -1.0 : 1.0;
      Group2D(10, 2, TRUE);
      colour(M >= 0 ? kBlue : kRed);
      if (p3)
      {
        const double xm = hS / 2 + 40;
        p3->DrawArrow(P3(xm, 12 * sM, t * xm), P3(0, sM, 0), 3.0f, float(-30 * sM), LM);
        p3->DrawArrow(P3(xm, 18 * sM, t * xm), P3(0, sM, 0), 3.0f, float(-30 * sM), "");
      }
      // in the view a curved arrow about the beam's axis beyond the normal force, E + 27 along the
      // axis, turning counter-clockwise for a positive moment (its vector along −y, out of the view)
      if (p2)
        DrawMomentArc(*p2, ex + 27 * ux, ey + 27 * uy, 8.0, M >= 0, LM);
    }
    Group3D(9);
    // shear force across the beam
    if (Q != 0)
    {
      const double sQ = Q >= 0 ? 1.0 : -1.0, q = Q >= 0 ? 1.0 : 2.0;
      Group2D(9, 2, TRUE);
      colour(Q >= 0 ? kRed : kBlue);
      const double xa = xq * sQ / q + hS / 2 + 45;
      if (p3)
        p3->DrawArrow(P3(xa, 0, t * xa - 15 * sQ), P3(t * sQ, 0, -sQ), 3.0f, float(30 * sQ), LV);
      // onto the top face 4 before the end when downwards, onto the bottom face when upwards
      const double xs = xe - 4, ys = Q >= 0 ? g.Top(xs) : g.Bottom(xs);
      if (p2)
        p2->DrawArrow(float(xs), float(ys), float(sQ * k * t), float(-sQ * k), float(kForceArrow), LV);
    }
  }
  if (f3 && p2)
  {
    // the connection as a whole (load case 0): each bar over every load case, as each check
    // governs in its own
    const bool bWhole = nLoadCase == 0;
    const auto value = [&](LPCTSTR key) {
      return bWhole ? LargestOverLoadCases(m_hResult, "Erg_0", key) : TRELM_GetDouble(hResults, key);
    };
    const double values[3] = {bWhole ? LargestOverLoadCases(m_hResult, "", "mrF") : TRELM_GetDouble(hResults, "relF"),
                              value("rel_Schub0"), value("rel_Schub1")};
    const CString labels[3] = {Tr("Dübel"), Tr("Schub Stütze"), Tr("Schub Riegel")};
    DrawUtilisationChartEx(hS + 110, -Ytop, hR / 2 + Ytop, hS / 2, 3, values, Tr("Auslastungen"), labels, hS / 2, 15);
  }
  Close(ConnectionSketch::kDowelCircle);
}

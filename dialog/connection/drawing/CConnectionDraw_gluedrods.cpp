// CConnectionDraw: the end anchorage by glued-in rods (H10): the member with its grain, the rod
// grid in a front and a side view and in 3D, the dimension tables by grain direction, the loads of
// one load case and the chart of the utilisations over the load combinations.
#include "CConnectionDraw.h"
#include "CConnectionDraw_beamsupport.h"
#include "ConnectionDrawingTexts.h"
#include "PullArrow2D.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CVerbind.h"
#include "ColourScheme.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The member, the rod grid and the labels of one picture (cm).
struct GluedRodGeometry
{
  int faser = 0, nachweis = 0, bemAuf = 0, design = 0;
  bool open = false;     // design mode without results: the designed quantities are not known
  double b = 20, h = 20, ay = 10, az = 10, ayr = 0, azr = 0, lad = 15;
  int nY = 2, nZ = 2;
  double L = 0, y0 = 0, ye = 0, z0 = 0, ze = 0, G = 0;
  double S = 0;          // depth of the side view: L, b or h by grain direction
  // In the side view: where the rods end (beyond the member's end face at G + S), and the axis of
  // the rod row next above the middle (on the middle for an odd count); without drawn rods the
  // end face and its middle.
  double rodEnd = 0, rodRow = 0;
  // In the front view: the first rod of the top row as drawn, and its radius (0 where none is
  // drawn).
  double labelRodX = 0, labelRodY = 0, labelRodR = 0;
  CString Lb, Lh, Lay, Laz, Layr, Lazr, Llad, Lrod;
};

CString Label(double value, LPCTSTR symbol, LPCTSTR format) { return SizeLabel(value, symbol, format); }

// The segment count of a dashed line over the width w: half its whole centimetres, made odd.
int Segments(double w)
{
  const int n = int(std::trunc(w)) / 2;
  return n % 2 == 0 ? n + 1 : n;
}

// The gap between the front and the side view: room for the load arrows of the side view.
double ViewGap(const GluedRodGeometry& v, TRELM_HANDLE hLoads, BYTE f1, BYTE f2)
{
  if (!f2)
    return f1 ? std::max(3 * v.b, 50.0) : 2 * v.b;
  if (v.design == 1)
    return 100;
  double G = 10;
  for (TRELM_HANDLE l = hLoads ? TRELM_FindFirstChild(hLoads, "last") : 0; l; l = TRELM_FindNextChild(l, "last"))
    if (TRELM_GetInt(l, "Richtung") == 1)
      G += TRELM_GetInt(l, "art") == 0 ? 10 : 11.5;
  return std::max(G + 20, 50.0);
}

void Line3D(CPlavox3D& g, double x1, double y1, double z1, double x2, double y2, double z2)
{
  const float p[6] = {float(x1), float(y1), float(z1), float(x2), float(y2), float(z2)};
  g.DrawPolyline(2, p);
}

// The member as a box with a grain line per centimetre on the faces the grain runs along.
void Member3D(CConnectionDraw& c, const GluedRodGeometry& v)
{
  CPlavox3D& g = *c.m_pPlavox3D;
  const double b = v.b, h = v.h, L = v.L, e = 0.01;
  const int nb = int(std::trunc(b)), nh = int(std::trunc(h));
  switch (v.faser)
  {
  case 0:
    SupportBox3D(c, -L, -b / 2, -h / 2, 0, b / 2, h / 2);
    for (double z : {-h / 2 - e, h / 2 + e})
      for (int i = 0; i <= nb; ++i)
        Line3D(g, -L, i - b / 2, z, 0, i - b / 2, z);
    for (double y : {-b / 2 - e, b / 2 + e})
      for (int j = 0; j <= nh; ++j)
        Line3D(g, -L, y, j - h / 2, 0, y, j - h / 2);
    break;
  case 1:
    SupportBox3D(c, -b, -L / 2, -h / 2, 0, L / 2, h / 2);
    for (double z : {-h / 2 - e, h / 2 + e})
      for (int i = 0; i <= nb; ++i)
        Line3D(g, i - b, -L / 2, z, i - b, L / 2, z);
    for (double x : {-b - e, e})
      for (int j = 0; j <= nh; ++j)
        Line3D(g, x, -L / 2, j - h / 2, x, L / 2, j - h / 2);
    break;
  default:
    SupportBox3D(c, -h, -b / 2, -L / 2, 0, b / 2, L / 2);
    for (double y : {-b / 2 - e, b / 2 + e})
      for (int i = 0; i <= nh; ++i)
        Line3D(g, i - h, y, -L / 2, i - h, y, L / 2);
    for (double x : {-h - e, e})
      for (int j = 0; j <= nb; ++j)
        Line3D(g, x, j - b / 2, -L / 2, x, j - b / 2, L / 2);
    break;
  }
}

void Views2D(CConnectionDraw& c, const GluedRodGeometry& v)
{
  const double b = v.b, h = v.h, L = v.L, G = v.G;
  switch (v.faser)
  {
  case 0:
    SupportRect2D(c, -b / 2, b / 2, 0, h);
    SupportRect2D(c, G, G + L, 0, h);
    c.DrawDashedLine(G, -5, G, h + 5, Segments(h), 0);
    break;
  case 1:
    SupportRect2D(c, -L / 2, L / 2, 0, h);
    SupportRect2D(c, G, G + b, 0, h);
    c.DrawDashedLine(-L / 2, -5, -L / 2, h + 5, Segments(h), 0);
    c.DrawDashedLine(L / 2, -5, L / 2, h + 5, Segments(h), 0);
    break;
  default:
    SupportRect2D(c, -b / 2, b / 2, -L / 2, L / 2);
    SupportRect2D(c, G, G + h, -L / 2, L / 2);
    for (double y : {-L / 2, L / 2})
    {
      c.DrawDashedLine(-b / 2 - 5, y, b / 2 + 5, y, Segments(b), 0);
      c.DrawDashedLine(G - 5, y, G + h + 5, y, Segments(h), 0);
    }
    break;
  }
}

// ---- Dimensions ------------------------------------------------------------------------------

// The open design's spacing rows (design without results, rod numbers designed) carry "?*" with
// the spacing in place of the rows of the edge distances and spacings.
bool OpenRows(const GluedRodGeometry& v) { return v.open && v.bemAuf == 1; }

CString OpenSpacing(double spacing)
{
  CString s;
  s.Format("?*%.1lf", spacing);
  return s;
}

struct Dim3DRow
{
  long id;
  P3 a, b, on, dir;
  CString text;
  bool show = true;
};

// The 3D dimensions by grain direction in drawing order; the labels go to the control as they are.
std::vector<Dim3DRow> Dims3D(const GluedRodGeometry& v)
{
  const double B = v.b, H = v.h, L = v.L, y0 = v.y0, ye = v.ye, z0 = v.z0, ay = v.ay, az = v.az;
  const bool open = OpenRows(v), cross = v.nY > 1, rows = v.nZ > 1;
  const CString qy = OpenSpacing(ay), qz = OpenSpacing(az);
  std::vector<Dim3DRow> r;
  switch (v.faser)
  {
  case 0:
    r = {{2, {0, -B / 2, -H / 2}, {0, B / 2, -H / 2}, {0, 0, -H / 2 - 10}, {0, 1, 0}, v.Lb},
         {3, {0, B / 2, -H / 2}, {0, B / 2, H / 2}, {0, B / 2 + 10, 0}, {0, 0, 1}, v.Lh}};
    if (open)
      r.insert(r.end(), {{6, {0, -B / 2, -az}, {0, -B / 2, az}, {0, -B / 2 - 10, 0}, {0, 0, 1}, qz, rows},
                         {4, {0, -ay, H / 2}, {0, ay, H / 2}, {0, 0, H / 2 + 10}, {0, 1, 0}, qy, cross}});
    else
      r.insert(r.end(), {{7, {0, -B / 2, -H / 2}, {0, -B / 2, z0}, {0, -B / 2 - 10, 0}, {0, 0, 1}, v.Lazr},
                         {6, {0, -B / 2, z0}, {0, -B / 2, z0 + az}, {0, -B / 2 - 10, 0}, {0, 0, 1}, v.Laz, rows},
                         {5, {0, -B / 2, -H / 2}, {0, y0, H / 2}, {0, 0, H / 2 + 10}, {0, 1, 0}, v.Layr},
                         {4, {0, y0, H / 2}, {0, y0 + ay, H / 2}, {0, 0, H / 2 + 10}, {0, 1, 0}, v.Lay, cross}});
    break;
  case 1:
    r = {{2, {-B, -L / 2, -H / 2}, {0, -L / 2, -H / 2}, {0, -L / 2, -H / 2 - 10}, {1, 0, 0}, v.Lb},
         {3, {-B, -L / 2, -H / 2}, {-B, -L / 2, H / 2}, {-B - 10, -L / 2, 0}, {0, 0, 1}, v.Lh}};
    if (open)
      r.insert(r.end(), {{6, {0, -L / 2, -az}, {0, -L / 2, az}, {0, -L / 2 - 10, 0}, {0, 0, 1}, qz, rows},
                         {4, {0, -ay, H / 2}, {0, ay, H / 2}, {0, 0, H / 2 + 10}, {0, 1, 0}, qy, cross}});
    else
      r.insert(r.end(), {{7, {0, -L / 2, -H / 2}, {0, -L / 2, z0}, {0, -L / 2 - 10, 0}, {0, 0, 1}, v.Lazr},
                         {6, {0, -L / 2, z0}, {0, -L / 2, z0 + az}, {0, -L / 2 - 10, 0}, {0, 0, 1}, v.Laz, rows},
                         {4, {0, y0, H / 2}, {0, y0 + ay, H / 2}, {0, 0, H / 2 + 10}, {0, 1, 0}, v.Lay, cross}});
    break;
  default:
    r = {{2, {0, -B / 2, -L / 2}, {0, B / 2, -L / 2}, {0, 0, -L / 2 - 10}, {0, 1, 0}, v.Lb},
         {3, {-H, -B / 2, L / 2}, {0, -B / 2, -L / 2}, {0, -B / 2, -L / 2 - 10}, {1, 0, 0}, v.Lh}};
    if (open)
      r.insert(r.end(), {{4, {0, -ay, L / 2}, {0, ay, L / 2}, {0, -B / 2, L / 2 + 10}, {0, 1, 0}, qy, cross},
                         {6, {0, -B / 2, -az}, {0, -B / 2, az}, {0, -B / 2 - 10, L / 2}, {0, 0, 1}, qz, rows}});
    else
      r.insert(r.end(), {{5, {0, B / 2, -L / 2}, {0, ye, -L / 2}, {0, -B / 2, L / 2 + 10}, {0, 1, 0}, v.Layr},
                         {4, {0, ye, -L / 2}, {0, ye - ay, -L / 2}, {0, -B / 2, L / 2 + 10}, {0, 1, 0}, v.Lay, cross},
                         {6, {0, -B / 2, z0}, {0, -B / 2, z0 + az}, {0, -B / 2 - 10, L / 2}, {0, 0, 1}, v.Laz, rows}});
    break;
  }
  return r;
}

void Dimensions3D(CConnectionDraw& c, const GluedRodGeometry& v)
{
  CPlavox3D& g = *c.m_pPlavox3D;
  for (const Dim3DRow& r : Dims3D(v))
  {
    if (!r.show)
      continue;
    g.SetGroup(r.id, 0);
    g.DrawDimension(r.a, r.b, r.on, r.dir, r.text);
  }
  g.SetGroup(8, 0);
  Line3D(g, 10, v.ye, v.ze, 20, v.ye + 5, v.ze + 5);
  g.DrawText(P3(20, v.ye + 5, v.ze + 7), v.Lrod);
}

struct Dim2DRow
{
  long id;
  bool rod;   // rod dimensions: sizes 3 and 4, k 1; member dimensions 5 and 4, k 0
  double x1, y1, x2, y2, dx, dy;
  CString text;
  bool show = true;
};

// The 2D dimensions by grain direction in drawing order, with their 2D texts.
std::vector<Dim2DRow> Dims2D(const GluedRodGeometry& v)
{
  const double B = v.b, H = v.h, L = v.L, G = v.G, y0 = v.y0, ay = v.ay, az = v.az, lad = v.lad;
  const double zf = v.faser == 2 ? v.z0 : H / 2 + v.z0;   // the lowest rod row in the front view
  const bool open = OpenRows(v), cross = v.nY > 1, rows = v.nZ > 1;
  const CString qy = OpenSpacing(ay), qz = OpenSpacing(az);
  const CString b = Label2D(v.Lb, "%.0f"), h = Label2D(v.Lh, "%.0f"), tl = Label2D(v.Llad, "%.1f");
  const CString ty = Label2D(v.Lay, "%.1f"), tz = Label2D(v.Laz, "%.1f");
  const CString tyr = Label2D(v.Layr, "%.1f"), tzr = Label2D(v.Lazr, "%.1f");
  std::vector<Dim2DRow> r;
  // x of the front view's right side and of the side view's far side
  const double xf = v.faser == 1 ? L / 2 : B / 2, xs = G + v.S;
  switch (v.faser)
  {
  case 0:
  case 1:
    if (v.faser == 0)
      r = {{2, false, -B / 2, 0, B / 2, 0, 0, -17, b}};
    else
      r = {{2, false, G, 0, G + B, 0, 0, -17, b}};
    r.insert(r.end(), {{3, false, xf, 0, xf, H, 17, 0, h},
                       {3, false, xs, 0, xs, H, 27, 0, h},
                       {9, true, xs - lad, 0, xs, 0, 0, -7, tl}});
    if (open)
      r.insert(r.end(), {{4, true, -ay, 0, ay, 0, 0, -7, qy}, {6, true, xf, H / 2 - az, xf, H / 2 + az, 7, 0, qz}});
    else
    {
      if (v.faser == 0)
        r.push_back({5, true, -B / 2, 0, y0, 0, 0, -7, tyr});
      r.insert(r.end(), {{4, true, y0, 0, y0 + ay, 0, 0, -7, ty, cross},
                         {7, true, xf, 0, xf, zf, 7, 0, tzr},
                         {7, true, xs, 0, xs, zf, 17, 0, tzr},
                         {6, true, xf, zf, xf, zf + az, 7, 0, tz, rows},
                         {6, true, xs, zf, xs, zf + az, 17, 0, tz, rows}});
    }
    break;
  default:
    r = {{2, false, -B / 2, -L / 2, B / 2, -L / 2, 0, -17, b},
         {3, false, G, -L / 2, G + H, -L / 2, 0, -17, h},
         {9, true, G + H - lad, -L / 2, G + H, -L / 2, 0, -7, tl}};
    if (open)
      r.insert(r.end(), {{4, true, -ay, -L / 2, ay, -L / 2, 0, -7, qy}, {6, true, B / 2, -az, B / 2, az, 7, 0, qz}});
    else
      r.insert(r.end(), {{5, true, -B / 2, -L / 2, y0, -L / 2, 0, -7, tyr},
                         {4, true, y0, -L / 2, y0 + ay, -L / 2, 0, -7, ty, cross},
                         {6, true, B / 2, zf, B / 2, zf + az, 7, 0, tz, rows},
                         {6, true, xs, zf, xs, zf + az, 17, 0, tz, rows}});
    break;
  }
  return r;
}

// The rods' label in the front view: its leader from (x1, y1) to the text's place (x2, y2).
struct RodLeader
{
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The label 3 above the top face, 2 right of the rod it names: the first rod of the top row, its
// leader from the rod's edge (the rod field's upper left corner where the rods are still to be
// designed, the face's middle where no rod is drawn).
RodLeader RodLabelLeader(const GluedRodGeometry& v)
{
  // the front view's top face; the rod field's middle height
  const double top = v.faser == 2 ? v.L / 2 : v.h, yc = v.faser == 2 ? 0 : v.h / 2;
  double px = 0, py = top, r = 0;
  if (OpenRows(v))
    px = -v.ay, py = yc + v.az;   // the rod field's upper left corner
  else if (v.labelRodR > 0)
    px = v.labelRodX, py = v.labelRodY, r = v.labelRodR;
  RodLeader l;
  l.x2 = px + 2;
  l.y2 = top + 3;
  const double dx = l.x2 - px, dy = l.y2 - py, d = std::hypot(dx, dy);
  l.x1 = d > r ? px + r * dx / d : px;
  l.y1 = d > r ? py + r * dy / d : py;
  return l;
}

void Dimensions2D(CConnectionDraw& c, const GluedRodGeometry& v)
{
  CPlavox2D& g = *c.m_pPlavox2D;
  long open = -1;
  for (const Dim2DRow& r : Dims2D(v))
  {
    if (!r.show)
      continue;
    if (r.id != open)
    {
      // the edge distances are groups of their own kind
      g.Graph2DDispatch21(r.id, r.id == 5 || r.id == 7 ? 0 : 2);
      g.SetStyle(0, 0, 0, TRUE);
      open = r.id;
    }
    g.DrawDimension(r.x1, r.y1, r.x2, r.y2, r.dx, r.dy, r.rod ? 3 : 5, 4, r.text, short(r.rod ? 1 : 0), FALSE, 0);
  }
  g.Graph2DDispatch21(8, 2);
  g.SetStyle(0, 0, 0, TRUE);
  // the rods' label above the section, its leader from the edge of a rod of the top row
  const RodLeader leader = RodLabelLeader(v);
  g.DrawLeaderText(leader.x1, leader.y1, leader.x2, leader.y2, 0, 4, v.Lrod);
}

// ---- Loads -----------------------------------------------------------------------------------

// The running places of the load arrows: 3D (x, y, z) and 2D along x, along y, along z. In 2D
// each force acts on the member or its rods: the force along the rods from their ends away, the
// one across in the front view onto the section's left face, the one across in the side view onto
// the top face (downwards) or the bottom face (upwards) just inside the end; a further force of
// the same direction stands one step on.
struct LoadCursor
{
  double xA, yA, zA, X, XY, ZX;
};

constexpr double kArrow2D = 7.5;

void Arrow(CConnectionDraw& c, const GluedRodGeometry& v, LoadCursor& k, int direction, bool moment, double value,
           bool b2DDown)
{
  CPlavox2D* g2 = c.m_bDraw2D ? c.m_pPlavox2D : nullptr;
  CPlavox3D* g3 = c.m_bDraw3D ? c.m_pPlavox3D : nullptr;
  CString text;
  text.Format(moment ? "%.2lf kNm" : "%.2lf kN", value);
  const double Y = v.faser == 2 ? 0 : v.h / 2;
  // the side view's top and bottom faces
  const double top = v.faser == 2 ? v.L / 2 : v.h, bottom = v.faser == 2 ? -v.L / 2 : 0.0;
  const double step3 = moment ? 24.5 : 22.5, step2 = moment ? 11.5 : 10;
  const int arrows = moment ? 2 : 1;
  for (int i = 0; i < arrows; ++i)
  {
    // a moment's second head 1.5 behind the first, on the same shaft
    const CString& t = i == 0 ? text : CString();
    const double o3 = 2.0 * i, o2 = 1.5 * i;
    const float l2 = float(kArrow2D - o2);
    if (direction == 0)
    {
      if (g3)
        g3->DrawArrow(P3(k.xA + o3, 0, 0), P3(1, 0, 0), 1.0f, 15.0f, t);
      if (g2 && i == 0)
        DrawPullArrow2D(*g2, k.X - kArrow2D, v.rodRow, 1, 0, kArrow2D, t);
      else if (g2)
        g2->DrawArrow(float(k.X - o2), float(v.rodRow), 1, 0, l2, t);
    }
    else if (direction == 1)
    {
      if (g3)
        g3->DrawArrow(P3(0, k.yA + o3, 0), P3(0, 1, 0), 1.0f, 15.0f, t);
      if (g2)
        g2->DrawArrow(float(k.XY - o2), float(Y), 1, 0, l2, t);
    }
    else
    {
      if (g3)
        g3->DrawArrow(P3(0, 0, k.zA + o3), P3(0, 0, 1), 1.0f, 15.0f, t);
      if (g2)
        g2->DrawArrow(float(k.ZX), float(b2DDown ? top + o2 : bottom - o2), 0, b2DDown ? -1.0f : 1.0f, l2, t);
    }
  }
  double& a3 = direction == 0 ? k.xA : direction == 1 ? k.yA : k.zA;
  a3 += step3;
  if (direction == 0)
    k.X += step2;
  else if (direction == 1)
    k.XY -= step2;
  else
    k.ZX -= step2;
}

void Loads(CConnectionDraw& c, const GluedRodGeometry& v, TRELM_HANDLE hLoads, long kc)
{
  if (c.m_bDraw3D && c.m_pPlavox3D)
    c.m_pPlavox3D->SetStyle(0, FALSE, "Arial", 14, 2.5f);
  if (c.m_bDraw2D && c.m_pPlavox2D)
    c.m_pPlavox2D->SetStyle(0, 0, 0, FALSE);
  const double front = v.faser == 1 ? -v.L / 2 : -v.b / 2;   // the front view's left face
  LoadCursor k{32.5, v.b / 2 + 20, v.h / 2 + 20, v.rodEnd + kArrow2D, front, v.G + v.S - 4};
  TRELM_HANDLE l = hLoads ? TRELM_FindFirstChild(hLoads, "last") : 0;
  if (v.design == 0)
  {
    for (; l; l = TRELM_FindNextChild(l, "last"))
      Arrow(c, v, k, TRELM_GetInt(l, "Richtung"), TRELM_GetInt(l, "art") != 0, TRELM_GetDouble(l, "qa"), false);
    return;
  }
  for (long i = 0; l && i < kc; ++i)
    l = TRELM_FindNextChild(l, "last");
  if (!l)
    return;
  const struct
  {
    const char* key;
    int direction;
    bool moment;
  } forces[] = {{"N", 0, false}, {"Qy", 1, false}, {"Qz", 2, false}, {"Mx", 0, true}, {"My", 1, true}, {"Mz", 2, true}};
  for (const auto& f : forces)
  {
    const double value = TRELM_GetDouble(l, f.key);
    if (value != 0)
      Arrow(c, v, k, f.direction, f.moment, value, true);
  }
}

// ---- Chart -----------------------------------------------------------------------------------

// Calls f for the elements prefix + k (k from first to last, the first element of each name)
// among the parent's children, in document order: the stored counts bound the numbers, the
// children there are bound the work, whatever a damaged count says.
template <class F>
void ForNumbered(TRELM_HANDLE parent, const char* prefix, long first, long last, F f)
{
  if (!parent || last < first)
    return;
  const std::size_t n = std::strlen(prefix);
  for (TRELM_HANDLE e = TRELM_GetFirstChild(parent); e; e = TRELM_GetNextChild(e))
  {
    const char* name = TRELM_GetElementName(e);
    if (!name || std::strncmp(name, prefix, n) != 0)
      continue;
    char* end = nullptr;
    const long k = std::strtol(name + n, &end, 10);
    CString canonical;
    canonical.Format("%s%ld", prefix, k);
    if (end == name + n || *end != '\0' || canonical != name || k < first || k > last ||
        TRELM_FindFirstChild(parent, name) != e)
      continue;
    f(e);
  }
}

void Chart(CConnectionDraw& c, const GluedRodGeometry& v, TRELM_HANDLE hResults, long index)
{
  CPlavox2D* g2 = c.m_bDraw2D ? c.m_pPlavox2D : nullptr;
  if (g2)
    g2->Graph2DDispatch21(0, 0);
  double values[4] = {0, 0, 0, -1};
  const long count = TRELM_GetInt(hResults, "Anzahl");
  const long first = index == -1 ? 0 : index, last = index == -1 ? count - 1 : index;
  ForNumbered(hResults, "LK_", first, last, [&](TRELM_HANDLE hCase) {
    ForNumbered(hCase, "St_", 0, TRELM_GetInt(hCase, "AnzSt") - 1, [&](TRELM_HANDLE hRod) {
      values[0] = std::max(values[0], TRELM_GetDouble(hRod, "RelRax"));
      values[1] = std::max(values[1], TRELM_GetDouble(hRod, "RelRla"));
      values[2] = std::max(values[2], TRELM_GetDouble(hRod, "RelKomb"));
      if (v.faser == 0)
        values[3] = std::max(values[3], TRELM_GetDouble(hRod, "RelSigmaZ"));
    });
    if (v.faser != 0)
      values[3] = std::max(values[3], TRELM_GetDouble(hCase, "RelR90d"));
  });
  const CString labels[4] = {Tr("axial"), Tr("Scheren"), Tr("Komb."), Tr(v.faser == 0 ? "Zug par." : "Querz.")};
  const int n = values[3] == -1 ? 3 : 4;
  const double H = v.faser == 2 ? std::max(70.0, v.b + 70) : 70;
  if (g2)
    c.DrawUtilisationChartEx(0, -H, 20, 20, n, values, Tr("Auslastungen"), labels, 10, 8);
}

}  // namespace

void CConnectionDraw::DrawGluedRods(long nLoadCase, BYTE f1, BYTE f2, BYTE f3)
{
  TRELM_HANDLE hResults = 0;
  if (m_bOwnProgram)
  {
    const TRELM_HANDLE hLoads = m_hInput ? TRELM_FindFirstChild(m_hInput, "Lasten") : 0;
    if (!hLoads)
      return;
    m_hData = hLoads;
    hResults = m_hResult;
  }
  else
    hResults = m_hResult ? TRELM_FindFirstChild(m_hResult, "all") : 0;
  Open3D(ConnectionSketch::kGluedRods);
  Open2D(ConnectionSketch::kGluedRods);
  CPlavox2D* g2 = m_bDraw2D ? m_pPlavox2D : nullptr;
  CPlavox3D* g3 = m_bDraw3D ? m_pPlavox3D : nullptr;

  GluedRodGeometry v;
  const TRELM_HANDLE hConn = m_hInput ? TRELM_FindFirstChild(m_hInput, "anschluss") : 0;
  v.nachweis = TRELM_GetInt(hConn, "Nachweis");
  v.bemAuf = TRELM_GetInt(hConn, "BemAuf");
  // Grain along x, y, or (any other code) z.
  const int faser = TRELM_GetInt(hConn, "Faser");
  v.faser = faser == 0 || faser == 1 ? faser : 2;
  v.design = TRELM_GetInt(hConn, "Design");
  v.open = v.nachweis == 0 && !f3;

  CBauteil& member = m_Members[0];
  SetupMember(m_hInput, 0, "balken", 0);
  if (!m_bOwnProgram && f3)
  {
    member.b.SetValue(TRELM_GetDouble(m_hData, "b"));
    member.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  v.b = GivenSize(member.b, 20);
  v.h = GivenSize(member.h, 20);
  SetGroupMembers(0, 0, -1);
  CVerbind& g = m_Groups[0];
  g.SetConnectionSystem(v.faser == 0 ? 31 : 32);
  auto memberSizes = [&] {
    g.SetMemberSize(true, g.lad.GetValue(), v.h);
    g.SetMemberSize(false, 10, v.h);
  };
  memberSizes();
  SetupJointPart(0, 100, false, false, 0, "");

  if (v.nachweis == 0 && f3)
  {
    // The designed quantities replace the input.
    if (v.bemAuf == 0 || v.bemAuf == 1)
    {
      g.aup.SetValue(TRELM_GetDouble(hResults, "ay"));
      g.aus.SetValue(TRELM_GetDouble(hResults, "az"));
    }
    if (v.bemAuf == 1)
    {
      g.AnzF = int(TRELM_GetDouble(hResults, "AnzY"));
      g.AnzS = int(TRELM_GetDouble(hResults, "AnzZ"));
      g.arp.SetValue((v.b - g.aup.GetValue() * (g.AnzF - 1)) / 2);
      g.ars.SetValue(TRELM_GetDouble(hResults, "azr"));
    }
    else if (v.bemAuf != 0)
      g.Durchm = int(TRELM_GetDouble(hResults, "Durchm"));
  }

  v.ay = GivenSize(g.aup, 10);
  v.az = GivenSize(g.aus, 10);
  v.lad = GivenSize(g.lad, 15);
  // Counts not given draw two rods each way. The group takes a count of 0 read from the document
  // as 1; the stored counts decide, and the group draws the counts of the drawing.
  const TRELM_HANDLE hGroup = m_hInput ? TRELM_FindFirstChild(m_hInput, "Gruppe") : 0;
  const bool bCountsDesigned = v.nachweis == 0 && f3 && v.bemAuf == 1;
  const int storedF = bCountsDesigned ? g.AnzF : TRELM_GetInt(hGroup, "AnzF");
  const int storedS = bCountsDesigned ? g.AnzS : TRELM_GetInt(hGroup, "AnzS");
  v.nY = storedF > 0 ? g.AnzF : 2;
  v.nZ = storedS > 0 ? g.AnzS : 2;
  if (g.AnzF != v.nY || g.AnzS != v.nZ)
  {
    g.AnzF = v.nY;
    g.AnzS = v.nZ;
    g.ComputePositions();
  }
  if (v.open && v.bemAuf == 1)
    v.nY = v.nZ = 2;
  // The drawn member holds the drawn rods: the lengths across the grain take the drawn counts.
  v.L = v.faser == 0 ? (v.lad > v.b ? v.lad + 10 : 2 * v.b)
                     : v.faser == 1 ? v.ay * (v.nY - 1) + 20 : v.az * (v.nZ - 1) + 20;
  v.y0 = (1 - v.nY) * v.ay / 2;
  v.ye = (v.nY - 1) * v.ay / 2;
  v.z0 = (1 - v.nZ) * v.az / 2;
  v.ze = (v.nZ - 1) * v.az / 2;
  v.S = v.faser == 0 ? v.L : v.faser == 1 ? v.b : v.h;

  v.Lh = SizeLabel(member.h.GetValue(), "h", "%.0f");
  v.Lb = SizeLabel(member.b.GetValue(), "b", "%.0f");
  v.Lay = Label(g.aup.GetValue(), "ay", "%.1f");
  v.Laz = Label(g.aus.GetValue(), "az", "%.1f");
  v.Layr = Label(g.arp.GetValue(), "ayr", "%.1f");
  v.Lazr = Label(g.ars.GetValue(), "azr", "%.1f");
  v.Llad = Label(g.lad.GetValue(), "lad", "%.1f");
  v.Lrod = g.SizeText();
  if (v.open)
  {
    if (v.bemAuf == 0)
      v.Lazr = v.Laz = v.Layr = v.Lay = "?";
    else if (v.bemAuf == 1)
      v.Lrod = "n*" + v.Lrod;
    else
      v.Lrod = "\xC3\x98?";
  }

  // The member with its grain (rods along the grain: for own positions only; the member
  // program draws its member itself).
  if (g3 && (v.faser != 0 || m_bOwnProgram))
    Member3D(*this, v);
  v.G = ViewGap(v, m_hData, f1, f2);
  if (g2)
    Views2D(*this, v);

  // The rod group.
  const double globalX = TRELM_GetDouble(m_hInput, "globalX");
  if (m_bOwnProgram)
    g.SetDrawOffsets(0, 0, 0, 1.0, false);
  else
    g.SetDrawOffsets(globalX, 0, v.h * 0.005 + TRELM_GetDouble(m_hInput, "hz") * 0.01, 0.01, true);
  g.SetColour2D(int(SketchColourTable[1]));
  g.SetColour3D(int(SketchColourTable[1]));
  g.arp.SetValue((v.b - v.ay * (v.nY - 1)) / 2);
  g.Alpha = 0;
  // The grid is centred across the member: -arp - ay*(nY - 1)/2 = -b/2.
  g.SetOrigin(-v.b / 2, v.faser == 2 ? 0 : v.h / 2, 0, true, true);
  memberSizes();
  const bool openRods = v.open && v.bemAuf == 1;
  v.rodEnd = v.G + v.S;
  v.rodRow = v.faser == 2 ? 0 : v.h / 2;
  if (g2)
  {
    if (openRods)
    {
      const double yc = v.faser == 2 ? 0 : v.h / 2;
      DrawDashedLine(-v.ay, yc - v.az, v.ay, yc - v.az, 5, 0);
      DrawDashedLine(v.ay, yc - v.az, v.ay, yc + v.az, 5, 0);
      DrawDashedLine(v.ay, yc + v.az, -v.ay, yc + v.az, 5, 0);
      DrawDashedLine(-v.ay, yc + v.az, -v.ay, yc - v.az, 5, 0);
    }
    else
    {
      g.DrawPlan(g2, SketchColourTable[2]);
      // the first rod of the top row, for the rods' label
      if (g.KXG.GetSize() > 0 && g.KXG.GetSize() == g.KYG.GetSize())
      {
        v.labelRodX = g.KXG[0], v.labelRodY = g.KYG[0];
        for (INT_PTR i = 1; i < g.KXG.GetSize(); ++i)
          if (g.KYG[i] > v.labelRodY + 1e-9 || (std::fabs(g.KYG[i] - v.labelRodY) <= 1e-9 && g.KXG[i] < v.labelRodX))
            v.labelRodX = g.KXG[i], v.labelRodY = g.KYG[i];
        v.labelRodR = g.GetFastenerRadius();
      }
      const double ys = (v.faser == 2 ? 0 : v.h / 2) - g.ars.GetValue() - (g.AnzS - 1) * v.az / 2;
      g.DrawSection(g2, float(v.G + v.S + 10), float(ys), 0.0, false, false);
      if (g.AnzS > 0)
      {
        v.rodEnd = v.G + v.S + 10;
        v.rodRow = ys + g.ars.GetValue() + (g.AnzS / 2) * g.aus.GetValue();
      }
    }
    g2->Graph2DDispatch55();
  }
  if (g3)
  {
    if (openRods)
    {
      const double dz = m_bOwnProgram ? 0 : v.h / 2;
      g3->SetStyle(SketchColourTable[7], FALSE, "Arial", 14, 5.0f);
      SupportBox3D(*this, 0, -v.ay, -v.az + dz, 0.1, v.ay, v.az + dz);
    }
    else
    {
      g.SetOrigin(-v.b / 2, 0, 0, true, true);
      const double angle = !m_bOwnProgram && globalX == 0 ? kPi : 0.0;
      g.Draw3D(g3, angle, 0, -(v.lad - 10) / 2, m_bShowAxes != 0);
      g3->SetStyle(0, FALSE, "Arial", 14, 5.0f);
      g3->Refresh();
    }
  }

  if (f1)
  {
    if (g3)
      Dimensions3D(*this, v);
    if (g2)
      Dimensions2D(*this, v);
  }
  // load case n is the n-th load and result "LK_%ld" n - 1; -1 (the member program) every case,
  // but a picture with loads shows the first case's loads and chart
  long index = nLoadCase == -1 ? -1 : std::max(0L, nLoadCase - 1);
  if (f2)
  {
    if (index == -1)
      index = 0;
    Loads(*this, v, m_hData, index);
  }
  if (g3)
    g3->Refresh();
  if (g2)
    g2->Graph2DDispatch55();
  if (g3 && !m_bOwnProgram)
  {
    g3->SetStyle(0x808080, FALSE, "Arial", 14, float(TRELM_GetDouble(m_hInput, "TL") / 50));
    g3->DrawText(P3(0, 0, -v.h - 50), "Eingeklebte Endverankerung");
  }
  if (f3 && TRELM_GetInt(hResults, "Anzahl") > 0)
    Chart(*this, v, hResults, index);

  Close(ConnectionSketch::kGluedRods);
}

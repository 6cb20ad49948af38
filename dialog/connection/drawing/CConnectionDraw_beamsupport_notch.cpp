// CConnectionDraw: the beam support (H7) with a notched beam end (kind 2): the notch at the bottom
// or at the top over the support, its reinforcement by side plates or by fasteners across the
// notch, in elevation, cross-section and 3D, with dimensions, the load and the chart.
#include "CConnectionDraw.h"
#include "CConnectionDraw_beamsupport.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CVerbind.h"
#include "CVerstaerkung.h"
#include "ColourScheme.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr long kBlack = 0, kWhite = 0xFFFFFF, kLoadColour = 0xC04040;

struct NotchValues
{
  double b1, h1, t, c, le, he, lb, tb, tbStored;
  int TypN;
  bool top2D, top3D;   // the notch at the top: any non-zero code in 2D, code 1 in 3D
  double x1, L, x3, xB, d, m;
  bool h1Given, tGiven;
  CString Lb1, Lh1, Lt, Lc, Lle, Llb, AL;
  int brac, out;
  TRELM_HANDLE hGroup = 0;   // the fastener group's element
};

// The beam's side profile: cut down to he at the top, or up to d at the bottom.
void Profile(const NotchValues& v, bool bTop, double xs[6], double ys[6])
{
  const double x1 = v.x1, x3 = v.x3, le = v.le, h1 = v.h1;
  if (bTop)
  {
    const double px[6] = {0, x1, x1 + le, x3, x3, 0}, py[6] = {v.he, v.he, h1, h1, 0, 0};
    std::copy(px, px + 6, xs), std::copy(py, py + 6, ys);
  }
  else
  {
    const double px[6] = {0, x1, x1 + le, x3, x3, 0}, py[6] = {v.d, v.d, 0, 0, h1, h1};
    std::copy(px, px + 6, xs), std::copy(py, py + 6, ys);
  }
}

// The diameter of the group's fastener (cm). Reading limits the notch group's size list by member
// thicknesses the record does not hold, which can move the stored size index; the drawing takes
// the stored index against the full list.
double FastenerDiameter(CVerbind& group, TRELM_HANDLE hGroup)
{
  group.FillSizeList(true, false);
  const int stored = TRELM_GetInt(hGroup, "Durchm");
  const int kept = group.Durchm;
  group.Durchm = stored;
  if (stored < 0 || group.SizeText().IsEmpty())
    group.Durchm = kept;
  return 2 * group.GetFastenerRadius();
}

// The smallest odd number not below n.
int OddCount(int n) { return n % 2 != 0 ? n : n + 1; }

void Views2D(CConnectionDraw& c, const NotchValues& v)
{
  CPlavox2D& g = *c.m_pPlavox2D;
  double xs[6], ys[6];
  Profile(v, v.top2D, xs, ys);
  g.DrawPolygon(6, xs, ys);
  const double ySupport = v.top2D ? 0 : v.d;
  g.SetStyle(kBlack, 0, 0, FALSE);
  g.DrawRectangle(0, ySupport, v.t, ySupport - 1);
  g.SetStyle(SketchColourTable[5], 0, 0, FALSE);
  g.DrawRectangle(0, ySupport - 1, v.t, ySupport - 10);

  g.SetStyle(SketchColourTable[8], 0, 0, FALSE);
  g.DrawRectangle(v.xB, 0, v.xB + v.b1, v.h1);
  const double yNotch = v.top2D ? v.he : v.d;
  c.DrawDashedLine(v.xB, yNotch, v.xB + v.b1, yNotch, OddCount(std::max(0, int(v.b1 / 5))), kBlack);
  g.Graph2DDispatch55();
}

// The fasteners' own drawing: member sizes by the side they are driven from, minimum spacings
// over the beam's width, the plan of view B with the count across taken from the count along, and
// the single row of view A.
void GroupPlan2D(CConnectionDraw& c, CVerbind& group, const NotchValues& v)
{
  const bool fromTop = group.vonOben != 0;
  group.SetMemberSize(true, fromTop ? v.he : v.d, v.b1);
  group.SetMemberSize(false, fromTop ? v.d : v.he, v.b1);
  group.FillSizeList(true, true);
  group.SetConnectionSystem(10);
  group.SetColour2D(SketchColourTable[1]);
  group.SetInternalForces(CDouble(0.0), CDouble(0.0), CDouble(1.0));
  group.UpdateMinimumDistances(0);
  group.ApplyMinimumSpacings(v.b1);
  group.AnzS = group.AnzF;
  group.DrawSection(c.m_pPlavox2D, float(v.xB + v.b1), float(v.h1 / 2), kPi / 2, false, fromTop);
  group.AnzF = 1;
  group.DrawSection(c.m_pPlavox2D, float(v.x1), float(v.h1 / 2), -kPi / 2, true, !fromTop);
  group.AnzF = group.AnzS;
}

void Reinforcement2D(CConnectionDraw& c, CVerbind& group, const NotchValues& v)
{
  CPlavox2D& g = *c.m_pPlavox2D;
  const double x1 = v.x1, xB = v.xB, b1 = v.b1, h1 = v.h1, d = v.d;
  if (v.out != 0)
  {
    g.SetStyle(SketchColourTable[7], 0, 0, FALSE);
    g.DrawRectangle(x1, 0, x1 + v.lb, h1);
    g.DrawRectangle(xB - v.tb, 0, xB, h1);
    g.DrawRectangle(xB + b1, 0, xB + b1 + v.tb, h1);
    return;
  }
  g.SetStyle(SketchColourTable[1], 0, 0, FALSE);
  if (group.Typ < 2)
  {
    GroupPlan2D(c, group, v);
    return;
  }
  // Glued-in rods, reaching twice the notch depth into the beam from the notched side.
  const double f = FastenerDiameter(group, v.hGroup);
  const int n = group.AnzF;
  const double s = (b1 - (n - 1) * 4 * f) / 2;
  const double y1 = v.top2D ? h1 : 0;
  const double yA = v.top2D ? std::max(0.0, h1 - 2 * d) : std::min(h1, 2 * d);
  const double yB = v.top2D ? h1 - 2 * d : std::min(h1, 2 * d);
  g.DrawRectangle(x1 + 2 * f, y1, x1 + 3 * f, yA);
  for (int i = 0; i < n; ++i)
    g.DrawRectangle(xB + s + 3 * f * i - f / 2, y1, xB + s + 3 * f * i + f / 2, yB);
}

void Beam3D(CConnectionDraw& c, const NotchValues& v)
{
  CPlavox3D& g = *c.m_pPlavox3D;
  double xs[6], ys[6];
  Profile(v, v.top3D, xs, ys);
  float xz[12];
  for (int i = 0; i < 6; ++i)
    xz[2 * i] = float(xs[i]), xz[2 * i + 1] = float(ys[i]);
  const long id = g.DefineSection(6, xz);
  g.DrawExtrusion(P3(0, v.b1, 0), P3(0, 0, 0), id, id, 0.0f);

  const double z = v.top3D ? 0 : v.d;
  g.SetStyle(kBlack, FALSE, "Arial", 14, 0.0f);
  SupportBox3D(c, -5, -5, z, v.t, v.b1 + 5, z - 1);
  g.SetStyle(SketchColourTable[5], FALSE, "Arial", 14, 0.0f);
  SupportBox3D(c, -5, -5, z - 1, v.t, v.b1 + 5, z - 10);
}

void Reinforcement3D(CConnectionDraw& c, CVerbind& group, const NotchValues& v)
{
  CPlavox3D& g = *c.m_pPlavox3D;
  const double x1 = v.x1, b1 = v.b1, h1 = v.h1;
  if (v.out != 0)
  {
    g.SetStyle(SketchColourTable[7], FALSE, "Arial", 14, 0.0f);
    SupportBox3D(c, x1, 0, 0, x1 + v.lb, -v.tb, h1);
    SupportBox3D(c, x1, b1, 0, x1 + v.lb, b1 + v.tb, h1);
    return;
  }
  if (group.Typ != 0)
  {
    g.SetStyle(c.m_bOwnProgram ? long(SketchColourTable[1]) : kWhite, FALSE, "Arial", 14, 0.0f);
    const double f = FastenerDiameter(group, v.hGroup);
    const int n = group.AnzF;
    const double s = (b1 - (n - 1) * 3 * f) / 2;
    const double r = c.m_bOwnProgram ? f / 2 : 0.005 * f;
    // Into the beam from the notched side, as far as the 2D views show: twice the notch depth.
    const double reach = std::min(h1, 2 * v.d) + 0.2;
    const bool top = v.TypN != 0;
    for (int i = 0; i < n; ++i)
    {
      const P3 start(x1 + 2 * f, s + 3 * f * i, top ? h1 + 0.1 : -0.1);
      const P3 axis(0, 0, top ? -reach : reach);
      g.DrawCylinder(start, axis, float(r), float(r));
    }
    return;
  }
  // Bolts: the group draws itself, placed in metres for other programs.
  g.SetStyle(SketchColourTable[1], FALSE, "Arial", 14, 0.0f);
  const double G = TRELM_GetDouble(c.m_hInput, "globalX");
  if (c.m_bOwnProgram)
  {
    group.SetDrawOffsets(0, 0, 0, 1.0, true);
    group.SetColour3D(SketchColourTable[1]);
  }
  else
  {
    group.SetDrawOffsets(G + (G != 0 ? -0.015 : -0.005) * v.t, -b1 / 200, 0, 0.01, true);
    group.SetColour3D(kWhite);
  }
  group.SetMemberSize(true, h1 / 2, b1);
  group.SetMemberSize(false, h1 / 2, b1);
  group.SetConnectionSystem(10);
  group.SetInternalForces(CDouble(0.0), CDouble(0.0), CDouble(1.0));
  group.UpdateMinimumDistances(0);
  group.ApplyMinimumSpacings(b1);
  group.AnzS = group.AnzF;
  group.AnzF = 1;
  group.Alpha = 0;
  group.SetOrigin(x1, -b1 / 2, kPi, c.m_bOwnProgram || G == 0, true);
  group.Draw3D(&g, 3 * kPi / 2, kPi / 2, h1 / 2, false);
  group.AnzF = group.AnzS;
}

void Dimensions(CConnectionDraw& c, const NotchValues& v)
{
  const double x1 = v.x1, x3 = v.x3, xB = v.xB, b1 = v.b1, h1 = v.h1, t = v.t, he = v.he, d = v.d, le = v.le;
  const bool top = v.top2D, plates = v.brac != 0 && v.out != 0;
  const double p = top ? -25 : -15 - v.m;
  static const CString kEmpty;
  const SupportDim2D rows2D[] = {
      {301, xB, 0, xB + b1, 0, 0, -15, &v.Lb1},
      {302, xB + b1, 0, xB + b1, h1, 15, 0, &v.Lh1},
      {302, x3, 0, x3, h1, 15, 0, &v.Lh1},
      {303, t / 2, 0, x1, 0, 0, p, &v.Lc},
      {304, x1, 0, x1 + le, 0, 0, p, &v.Lle, le != 0, 1},
      {305, 0, top ? 0 : d, 0, top ? he : h1, -15, 0, &kEmpty},
      {1, 0, top ? he : 0, 0, top ? h1 : d, -15, 0, &kEmpty, v.h1Given, 0, short(top ? 0 : 1)},
      {306, 0, 0, t, 0, 0, top ? -40 : -30 - v.m, &v.Lt},
      {1, 0, 0, t / 2, 0, 0, p, &kEmpty, v.tGiven},
      {308, x1, 0, x1 + v.lb, 0, 0, p, &v.Llb, plates, 0, 1},
  };
  DrawSupportDimensions2D(c, rows2D, std::size(rows2D));
  if (plates && c.m_bDraw2D && c.m_pPlavox2D)
  {
    // The plates' thickness in millimetres on a leader from the plate.
    CPlavox2D& g = *c.m_pPlavox2D;
    g.Graph2DDispatch21(309, 2);
    g.SetStyle(kBlack, 0, 0, TRUE);
    CString text = "t=?mm";
    double underline = 14;
    if (v.tbStored != 0)
    {
      text.Format(Tr("t=%.1lfmm"), 10 * v.tbStored);
      underline = 20;
    }
    const double x = x1 + v.lb, y = h1 + 5;
    g.DrawText(x, y, 0, 5, text);
    g.DrawLine(x, y, x + underline, y);
    g.DrawLine(x, y, x1 + v.lb / 2, h1 - 5);
  }

  if (!c.m_bOwnProgram)
    return;
  const bool top3 = v.top3D;
  const double z0 = top3 ? he : (v.h1Given ? 0 : h1);
  const SupportDim3D rows3D[] = {
      {301, {x3, 0, 0}, {x3, b1, 0}, {x3 + 10, 0, 0}, {0, 1, 0}, &v.Lb1},
      {302, {x3, 0, 0}, {x3, 0, h1}, {x3 + 10, 0, 0}, {0, 0, 1}, &v.Lh1},
      {303, {t / 2, 0, h1}, {x1, 0, h1}, {0, 0, h1 + 10}, {1, 0, 0}, &v.Lc},
      {304, {x1, 0, h1}, {x1 + le, 0, h1}, {0, 0, h1 + 10}, {1, 0, 0}, &v.Lle, le != 0},
      {305, {0, 0, top3 ? 0 : d}, {0, 0, top3 ? he : h1}, {-15, 0, 0}, {0, 0, 1}, &kEmpty},
      {1, {0, 0, top3 ? he : 0}, {0, 0, h1}, {-15, 0, 0}, {0, 0, 1}, &kEmpty, v.h1Given},
      {306, {0, 0, z0}, {t, 0, 0}, {0, 0, top3 ? h1 + 20 : -10 - v.m}, {1, 0, 0}, &v.Lt},
      {1, {0, 0, z0}, {t / 2, 0, h1}, {0, 0, h1 + 10}, {1, 0, 0}, &kEmpty, v.tGiven},
  };
  DrawSupportDimensions3D(c, rows3D, std::size(rows3D), true, true);
}

}  // namespace

void DrawNotchedSupport(CConnectionDraw& c, const BeamSupportFrame& f, BYTE f1, BYTE f2, BYTE f3)
{
  const CBauteil& beam = c.m_Members[1];
  CVerstaerkung notch;
  CVerbind& group = *notch.m_pGroup;
  group.SetDesignCode(c.GetNorm(), c.GetNAD());
  group.SetConnectionSystem(10);
  group.SetMemberMaterials(beam.Mat, beam.Mat);
  group.FillKindList(70);
  ReadSupportNotch(c, notch);

  const bool b2D = c.m_bDraw2D && c.m_pPlavox2D, b3D = c.m_bDraw3D && c.m_pPlavox3D;
  NotchValues v;
  v.b1 = GivenSize(beam.b, 20);
  v.h1 = GivenSize(beam.h, 24);
  const double tStored = TRELM_GetDouble(f.hConnection, "AufT");
  v.t = tStored != 0 ? tStored : 24;
  v.TypN = TRELM_GetInt(f.hConnection, "TypN");
  v.top2D = v.TypN != 0;
  v.top3D = v.TypN == 1;
  v.c = GivenSize(notch.c, 20);
  v.le = notch.le.GetValue();
  v.he = GivenSize(notch.he, 15);
  v.lb = GivenSize(notch.lb, 5);
  v.tbStored = notch.tb.GetValue();
  v.tb = v.tbStored != 0 ? v.tbStored : 1.2;
  v.brac = notch.brac;
  const TRELM_HANDLE hNotch = c.m_hInput ? TRELM_FindFirstChild(c.m_hInput, "Ausklinkung") : 0;
  const TRELM_HANDLE hOwner = TRELM_GetInt(hNotch, "version") == 1 ? hNotch : c.m_hInput;
  v.hGroup = hOwner ? TRELM_FindFirstChild(hOwner, "Gruppe") : 0;
  v.out = notch.out;
  v.x1 = v.c + v.t / 2;
  v.L = v.le != 0 ? v.le : v.h1;
  v.x3 = v.x1 + 2 * v.L;
  v.xB = 1.5 * v.x3;
  v.d = v.h1 - v.he;
  v.m = std::max(0.0, 10 - v.d);
  // A size counts as given where its 2D dimension shows the measured length.
  v.h1Given = beam.h.GetValue() != 0 && b2D;
  v.tGiven = tStored != 0 && b2D;
  auto text = [](double stored, LPCTSTR symbol) { return Label2D(SizeLabel(stored, symbol, "%.0f"), "%.0f"); };
  v.Lb1 = text(beam.b.GetValue(), "b");
  v.Lh1 = text(beam.h.GetValue(), "h");
  v.Lt = text(tStored, "t");
  v.Lc = text(notch.c.GetValue(), "c");
  v.Lle = text(v.le, "le");
  v.Llb = text(notch.lb.GetValue(), "lr");
  v.AL = c.ForceLabel(f.loads.A, "A");

  if (b2D)
  {
    Views2D(c, v);
    if (v.brac != 0)
      Reinforcement2D(c, group, v);
  }
  if (b3D)
  {
    Beam3D(c, v);
    if (v.brac != 0)
      Reinforcement3D(c, group, v);
    c.m_pPlavox3D->Refresh();
  }
  if (f1 || f3)
    Dimensions(c, v);
  if (f2)
  {
    if (b2D)
    {
      c.m_pPlavox2D->Graph2DDispatch21(307, 2);
      c.m_pPlavox2D->SetStyle(kLoadColour, 0, 0, FALSE);
      c.m_pPlavox2D->DrawArrow(float(v.t / 2), float(v.h1 + 10), 0, -5, 20, v.AL);
    }
    if (b3D)
    {
      c.m_pPlavox3D->SetGroup(307, 0);
      c.m_pPlavox3D->DrawArrow(P3(v.t / 2, v.b1 / 2, v.h1 + 10), P3(0, 0, -1), 3.0f, 30.0f, v.AL);
    }
    if (b2D)
      c.m_pPlavox2D->Graph2DDispatch55();
  }
  if (f3 && b2D)
  {
    const SupportChart chart = SupportChartBars(c, f, -3);
    // centred under the beam: 40 for three bars, 70 for four, 15 more for each further one
    const double dShift = chart.n <= 3 ? 40.0 : 70.0 + 15.0 * (chart.n - 4);
    DrawSupportChart(c, chart, (v.xB + v.b1) / 2 - dShift, -4 * v.h1, v.h1);
  }
  DrawSupportTitle(c, v.h1 + 50, "Ausgeklinktes Endauflager");
}

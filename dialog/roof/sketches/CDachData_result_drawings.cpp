// CDachData: the result drawings of the roof preview's results page: the dispatcher by result
// code, the frame the drawings share, the state lines, the loads of an action and the connection
// detail, and the context menu of the results control.
#include "CDachData.h"

#include "C1Tetris.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "HipRafterSketchRecords.h"
#include "RoofDetailDrawer.h"
#include "RoofSketchRecords.h"
#include "SketchPainter.h"
#include "StateLineDiagram.h"
#include "sketch_menu.h"
#include "ValleyRafterGeometry.h"
#include "ValleyRafterSketchData.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"

#include <sarnik.h>
#include <trelm.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constinit RoofDetailDrawer s_pDetailDrawer = nullptr;

using Result = DACH_ResultType;

constexpr COLORREF kDiagramFill = 0xFFDAB5;
constexpr int kMemberBits[4] = {0x1, 0x2, 0x4, 0x8};

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachDraftResu", pszText); }

XY Moved(XY p, double dx, double dy) { return MakePoint2D(p.x + dx, p.y + dy); }

// Steps 2 to 7 of every result drawing: the view fitted to the corners, the text height of
// "schriftgrad2d" × 4 % of the view, one line of room above the region, the view option and the
// font-size menu. The text height.
double BeginResultDrawing(CDachData& d, SketchPainter& p, CPlavox2D* c, XY A, XY B)
{
  double h = 0;
  p.SetupView(c, A, B, 4.0 * d.m_Steu.grafik.schriftgrad2d, &h, FALSE, TRUE);
  p.SetTextSize(c, static_cast<float>(h), 16);
  p.ClearWithFrame(c, A, MakePoint2D(B.x, B.y + h), 0xFFFFFF);
  c->Graph2DDispatch2(TRUE);
  d.AddResultSketchMenu(c);
  return h;
}

// The title as the control's information text, then the drawing completed.
void EndResultDrawing(SketchPainter& p, CPlavox2D* c, const CString& title)
{
  p.ShowMessage(c, title, 36, FALSE, 25);
  p.Refresh2D(c);
}

// The member part of a title: the hip or valley rafter always, otherwise the one member selected.
CString MemberTitle(int nRoofType, int nMemberBits)
{
  if (nRoofType == 5)
    return Tr(" (Gratsparren)");
  if (nRoofType == 6)
    return Tr(" (Kehlsparren)");
  const CString floor = Tr(nRoofType == 1 || nRoofType == 2 ? "Holzbalkendecke" : "Kehlbalken");
  switch (nMemberBits)
  {
  case 0x1: return Tr(" (linker Sparren)");
  case 0x2: return Tr(" (rechter Sparren)");
  case 0x4: return " (" + floor + " 1)";
  case 0x8: return " (" + floor + " 2)";
  default: return "";
  }
}

bool Wanted(int nBits, int nValue) { return nBits == 0 || nBits == nValue; }

// A support of the elevation: where it stands, its symbol and its letter.
struct ElevationSupport
{
  XY point;
  int kind = 0;
  double angle = 0;  // degrees
  CString letter;
};

// The one member of a hip or valley roof seen from the side: its horizontal length l, height h,
// eaves part (the overhang's horizontal length), pitch (radians) and supports, the supports with
// x measured from the member's upper end towards the eaves (negative) and y on its axis.
struct SingleMemberElevation
{
  double l = 0, h = 0, eaves = 0, alpha = 0;
  std::vector<ElevationSupport> supports;
};

// The hip rafter from the section of its 2D sketch: the main roof's section scaled in x from the
// main rafter's plan length lh to the hip's plan length, the heights kept (both rise by hh).
SingleMemberElevation HipElevation(CDachData& d)
{
  HipRafterSketchAnnotations a;
  d.CollectHipRafterSketchAnnotations(a, false);
  a.mirrored = false;
  a.drawPlan = false;
  HipRafterSketchGeometry g;
  d.ComputeHipRafterGeometry(g, a, false);
  SingleMemberElevation e;
  e.l = a.lh / std::cos(a.aT);
  e.h = a.hh;
  e.eaves = a.lkh / std::cos(a.aT);
  e.alpha = a.hipTrueAngle;
  const double scale = a.lh != 0 ? -e.l / a.lh : 0.0;
  for (const SupportSketchItem& s : g.sectionSupports)
    e.supports.push_back({MakePoint2D(s.position.x * scale, s.position.y), s.kind, s.symbolAngle, s.letter});
  return e;
}

SingleMemberElevation ValleyElevation(CDachData& d);

// The pitch of the left member as the result drawings show it.
double LeftPitch(CDachData& d)
{
  switch (d.m_Steu.dachtyp)
  {
  case 5: return HipElevation(d).alpha;
  case 6: return ValleyElevation(d).alpha;
  default: return AtanRatio(d.m_Syst.bauteil[0].l.GetValue(), d.m_Syst.bauteil[0].h.GetValue());
  }
}
} // namespace

RoofDetailDrawer SetRoofDetailDrawer(RoofDetailDrawer drawer)
{
  const RoofDetailDrawer previous = s_pDetailDrawer;
  s_pDetailDrawer = drawer;
  return previous;
}

RoofDetailDrawer GetRoofDetailDrawer() { return s_pDetailDrawer; }

void CDachData::AddResultSketchMenu(CPlavox2D* pControl)
{
  CBaseData::AddSketchMenu2D(pControl, &m_Steu.grafik, SKETCH_MENU_FONT_SIZE);
}

void CDachData::ShowResultDrawing(int nCode)
{
  if (nCode == m_nShownDrawing)
    return;
  switch (static_cast<unsigned>(nCode) & 0xFF000000u)
  {
  case 0x01000000u: DrawStateLines(nCode); break;
  case 0x02000000u: DrawActionLoads(nCode); break;
  case 0x03000000u: DrawConnectionDetail(nCode); break;
  default: break;
  }
  m_nShownDrawing = nCode;
}

void CDachData::DrawConnectionDetail(int nCode)
{
  const int n = nCode & 0xFF;
  if (n == 0 || n > static_cast<int>(m_Result.connections.size()))
    return;
  const Result::ConnectionResult& entry = m_Result.connections[static_cast<std::size_t>(n - 1)];
  // A path that no longer resolves passes 0, which the drawing takes as missing input.
  auto handle = [this](const CString& path) { return m_hDoc && !path.IsEmpty() ? TRELM_GetHandleByPath(m_hDoc, path) : 0; };
  const int hInput = handle(entry.hInput), hData = handle(entry.hInputLoad), hResult = handle(entry.hResult);
  CPlavox2D* c = m_pResultControl;
  if (!c)
    return;
  SketchPainter p;
  BeginResultDrawing(*this, p, c, MakePoint2D(0, 0), MakePoint2D(100, 100));
  p.ShowMessage(c, "", 36, FALSE, 25);
  // The connection drawing sets its own view; the frame only prepared the text height and menu.
  c->Clear();
  if (const RoofDetailDrawer drawer = s_pDetailDrawer)
  {
    drawer(hInput, hData, hResult, c, m_p3DControl);
    c->Graph2DDispatch15();
  }
}

void CDachData::DrawStateLines(int nCode)
{
  const int kind = (nCode >> 20) & 0xF, members = (nCode >> 16) & 0xF, quantity = (nCode >> 8) & 0xFF,
            number = nCode & 0xFF;

  // The set: the extremal values, or an action (number 0 counts as the first).
  const Result::ResultDiagramSet* action = nullptr;
  const std::size_t actionIndex = static_cast<std::size_t>(std::max(number, 1) - 1);
  if (actionIndex < m_Result.actionSets.size())
    action = &m_Result.actionSets[actionIndex];
  const Result::ResultDiagramSet* set = kind == 1 ? &m_Result.extremal
                                        : kind == 2 ? action
                                                    : (m_Result.extremal.bPresent ? &m_Result.extremal : action);
  if (!set)
    return;
  const bool extremal = set == &m_Result.extremal;

  // The diagram: the first wanted and present quantity, else an additional design section.
  static const int kQuantityBits[5] = {0x01, 0x02, 0x04, 0x08, 0x10};
  const Result::ResultDiagram* diagram = nullptr;
  for (int i = 0; i < 5 && !diagram; ++i)
    if (Wanted(quantity, kQuantityBits[i]) && set->diagrams[i].bPresent)
      diagram = &set->diagrams[i];
  if (!diagram && extremal && Wanted(quantity, 0x20) && !set->extra.empty())
  {
    const std::size_t k = static_cast<std::size_t>(std::max(number, 1) - 1);
    if (k < set->extra.size())
      diagram = &set->extra[k];
  }
  if (!diagram)
    return;

  // The members drawn and their frames; the first collar beam alone stands lower.
  const int type = m_Steu.dachtyp;
  const bool allMembers = type >= 1 && type <= 4;
  bool drawn[4];
  for (int i = 0; i < 4; ++i)
    drawn[i] = (i == 0 || allMembers) && Wanted(members, kMemberBits[i]) && diagram->curves[i].bPresent;
  if (!(drawn[0] || drawn[1] || drawn[2] || drawn[3]))
    return;
  const double alphaL = LeftPitch(*this);
  const double alphaR = AtanRatio(m_Syst.bauteil[1].l.GetValue(), m_Syst.bauteil[1].h.GetValue());
  struct Frame
  {
    XY a, b;
    double angle;
    int side;
  };
  const Frame frames[4] = {{MakePoint2D(-170, 0), MakePoint2D(-20, 75), alphaL, 1},
                           {MakePoint2D(20, 75), MakePoint2D(170, 0), -alphaR, 2},
                           {MakePoint2D(-40, members != 0 ? 0 : 50), MakePoint2D(40, members != 0 ? 50 : 100), 0, 1},
                           {MakePoint2D(-50, 0), MakePoint2D(50, 50), 0, 1}};

  // The region of the drawn frames, high enough for the turned rafter diagrams.
  XY low = MakePoint2D(1e300, 1e300), high = MakePoint2D(-1e300, -1e300);
  for (int i = 0; i < 4; ++i)
    if (drawn[i])
    {
      low = MakePoint2D(std::min({low.x, frames[i].a.x, frames[i].b.x}), std::min({low.y, frames[i].a.y, frames[i].b.y}));
      high = MakePoint2D(std::max({high.x, frames[i].a.x, frames[i].b.x}), std::max({high.y, frames[i].a.y, frames[i].b.y}));
    }
  if (drawn[0])
    high.y = std::max(high.y, 75 + 150 * std::sin(alphaL));
  if (drawn[1])
    high.y = std::max(high.y, 75 + 150 * std::sin(alphaR));

  CString title = Tr("Zustandslinien");
  title += extremal ? Tr(" der Extremalwerte") : " " + set->strTitle;
  title += " " + diagram->strTitle + MemberTitle(type, members);
  if (!diagram->strUnit.IsEmpty())
    title += " (" + diagram->strUnit + ")";

  CPlavox2D* c = m_pResultControl;
  if (!c)
    return;
  SketchPainter p;
  BeginResultDrawing(*this, p, c, low, high);
  for (int i = 0; i < 4; ++i)
    if (drawn[i])
    {
      fXZZVector points;
      for (const Result::ResultPoint& q : diagram->curves[i].points)
        points.push_back(fXZZ{q.x, q.zmin, q.zmax});
      DrawStateLineDiagram(p, c, frames[i].a, frames[i].b, frames[i].angle, points, frames[i].side, kDiagramFill);
    }
  EndResultDrawing(p, c, title);
}

void CDachData::DrawActionLoads(int nCode)
{
  const int members = (nCode >> 16) & 0xF;
  const int actionNumber = (nCode >> 8) & 0xFF, loadNumber = nCode & 0xFF;
  const std::size_t actionIndex = static_cast<std::size_t>(std::max(actionNumber, 1) - 1);
  if (actionIndex >= m_Result.actions.size())
    return;
  const Result::ResultAction& action = m_Result.actions[actionIndex];

  // The working list: one load of each wanted member, or all of them.
  struct Entry
  {
    int member;  // 0 left rafter (hip, valley), 1 right rafter, 2 and 3 the collar beams
    Result::ResultLoad load;
  };
  std::vector<Entry> work;
  for (int m = 0; m < 4; ++m)
  {
    if (!Wanted(members, kMemberBits[m]))
      continue;
    const std::vector<Result::ResultLoad>& list = action.loads[m];
    if (loadNumber == 0)
      for (const Result::ResultLoad& l : list)
        work.push_back({m, l});
    else if (loadNumber <= static_cast<int>(list.size()))
      work.push_back({m, list[static_cast<std::size_t>(loadNumber - 1)]});
    else
      return;
  }

  const int type = m_Steu.dachtyp;
  CString title = action.strText;
  if (loadNumber != 0)
  {
    CString number;
    number.Format("%d", loadNumber);
    title += "  -" + Tr("Last") + " " + number + "- ";
  }
  title += MemberTitle(type, members);

  // The system: the left member from its upper end O = (0, 0) down to the eaves.
  const bool rafterRoof = type >= 1 && type <= 4;
  const DACH_BauteilType* b = m_Syst.bauteil;
  const bool drawn[4] = {true, rafterRoof, rafterRoof && b[2].exist, rafterRoof && b[3].exist};
  double l1 = b[0].l.GetValue(), h1 = b[0].h.GetValue(), lku1 = b[0].lku.GetValue();
  const double lko1 = type == 0 ? b[0].lko.GetValue() : 0.0;
  double alphaL = AtanRatio(l1, h1);
  double rafterAngleL = DegToRad(b[0].alpha.GetValue());
  std::vector<ElevationSupport> supports;
  if (type == 5 || type == 6)
  {
    SingleMemberElevation e = type == 5 ? HipElevation(*this) : ValleyElevation(*this);
    l1 = e.l, h1 = e.h, lku1 = e.eaves, alphaL = e.alpha, rafterAngleL = e.alpha;
    supports = std::move(e.supports);
  }
  const double l2 = b[1].l.GetValue(), lku2 = b[1].lku.GetValue();
  const double alphaR = AtanRatio(l2, b[1].h.GetValue());
  const double rafterAngleR = DegToRad(b[1].alpha.GetValue());
  const double LL = l1 + lku1 + lko1, LR = l2 + lku2;
  const XY O = MakePoint2D(0, 0);
  const XY EL = MakePoint2D(-LL, -TanTimes(alphaL, LL)), ER = MakePoint2D(LR, -TanTimes(alphaR, LR));
  const XY SL = MakePoint2D(-(l1 + lko1), -TanTimes(alphaL, l1 + lko1)), SR = MakePoint2D(l2, -TanTimes(alphaR, l2));
  XY collarLeft[2], collarRight[2];
  for (int k = 0; k < 2; ++k)
  {
    const double h = b[2 + k].h.GetValue();
    collarLeft[k] = MakePoint2D(-CotTimes(alphaL, h), -h);
    collarRight[k] = MakePoint2D(CotTimes(alphaR, h), -h);
  }
  // Sizes in shares of the roof's size m, halfway between its largest height and length, so that
  // symbols and load figures keep their share of the picture whatever the span.
  const double m = (std::max(h1, b[1].h.GetValue()) + std::max(l1, l2)) / 2;
  const double symbolSize = 0.05 * m, loadHeight = 0.12 * m, spacing = 0.15 * m;
  const double rightEnd = drawn[1] ? ER.x : 0.0;

  // The supports of the rafter roofs from their sketch: on the rafters' axes (half the vertical
  // depth above the undersides the sketch measures from), at the collar beams' level.
  if (type >= 0 && type <= 4)
  {
    RoofSketchAnnotations a;
    CollectRoofSketchAnnotations(a, false);
    RoofSketchGeometry g;
    ComputeRoofGeometry(g, a, false);
    for (const SupportSketchItem& s : g.supports)
    {
      XY at = s.position;
      if (s.member == 3 || s.member == 4)
        at.y = -b[s.member - 1].h.GetValue();
      else if (s.member == 1)
        at.y += a.ldVertical / 2;
      else if (s.member == 2)
        at.y += a.rdVertical / 2;
      supports.push_back({at, s.kind, s.symbolAngle, s.letter});
    }
  }

  CPlavox2D* c = m_pResultControl;
  if (!c)
    return;
  SketchPainter p;
  BeginResultDrawing(*this, p, c, EL, MakePoint2D(rightEnd, 0.24 * m));

  p.SetColourAndKind(c, 0, 1);
  p.DrawLine(c, O.x, O.y, EL.x, EL.y);
  if (drawn[1])
    p.DrawLine(c, O.x, O.y, ER.x, ER.y);
  for (int k = 0; k < 2; ++k)
    if (drawn[2 + k])
      p.DrawLine(c, collarLeft[k].x, collarLeft[k].y, collarRight[k].x, collarRight[k].y);

  p.Style().symbolSize = symbolSize;
  for (const ElevationSupport& s : supports)
    p.DrawSupport(c, s.point, s.kind, s.angle, s.letter);

  // The largest value scales every load; a point load perpendicular to the roof (code 5) has its
  // Px reversed. A drawing of zero loads is scaled by 1 so that nothing divides by 0.
  double M = 0;
  for (Entry& e : work)
  {
    Result::ResultLoad& l = e.load;
    if (l.art == 2 && l.richtg == 5)
      l.Px = -l.Px;
    if (l.art == 1)
      M = std::max({M, std::fabs(l.qa), std::fabs(l.qe)});
    else if (l.art == 2)
      M = std::max({M, std::fabs(l.Px), std::fabs(l.Pz)});
  }
  if (M < 1e-9)
    M = 1.0;

  C1Tetris labels[5];  // one per member, the last for loads on the horizontal projection
  const double halfPi = std::numbers::pi / 2;
  for (const Entry& e : work)
  {
    const Result::ResultLoad& l = e.load;
    const bool projection = l.richtg == 6;
    XY start, end;
    double r1 = 0, r2 = 0;
    if (projection)
    {
      start = e.member == 1 ? MakePoint2D(SR.x - l.xa, 0) : MakePoint2D(SL.x + l.xa, 0);
      end = Moved(start, e.member == 1 ? -l.xl : l.xl, 0);
      r1 = EL.x, r2 = rightEnd;
    }
    else if (e.member == 0)
    {
      start = Moved(SL, l.xa, TanTimes(alphaL, l.xa));
      end = Moved(start, l.xl, TanTimes(alphaL, l.xl));
      r1 = EL.x, r2 = 0;
    }
    else if (e.member == 1)
    {
      start = Moved(SR, -l.xa, TanTimes(alphaR, l.xa));
      end = Moved(start, -l.xl, TanTimes(alphaR, l.xl));
      r1 = 0, r2 = ER.x;
    }
    else
    {
      const int k = e.member - 2;
      start = Moved(collarLeft[k], l.xa, 0);
      end = Moved(start, l.xl, 0);
      r1 = collarLeft[k].x, r2 = collarRight[k].x;
    }
    const double from = std::min(r1, r2);
    const double d = labels[projection ? 4 : e.member].AddBand(r1, r2, start.x - from, end.x - from,
                                                               loadHeight + spacing, spacing);
    if (projection || e.member >= 2)
      start = Moved(start, 0, d), end = Moved(end, 0, d);
    else
    {
      const double s = e.member == 0 ? -1.0 : 1.0, a = e.member == 0 ? rafterAngleL : rafterAngleR;
      const double dx = l.richtg == 2 ? s * std::sin(a) * d : 0.0, dy = std::cos(a) * d;
      start = Moved(start, dx, dy), end = Moved(end, dx, dy);
    }

    if (l.art == 1)
    {
      double angle = 0;
      if (l.richtg == 1)
        angle = e.member == 0 ? alphaL : e.member == 1 ? -alphaR : 0.0;
      else if (l.richtg == 2)
        angle = e.member == 0 ? alphaL - halfPi : e.member == 1 ? halfPi - alphaR : 0.0;
      const CString textA = FormatNumber(std::fabs(l.qa), 2) + " kN/m", textE = FormatNumber(std::fabs(l.qe), 2) + " kN/m";
      if (e.member == 1)
        p.DrawAreaLoad(c, start, end, M, loadHeight, l.qe, l.qa, angle, 0, textE, textA, -1);
      else
        p.DrawAreaLoad(c, start, end, M, loadHeight, l.qa, l.qe, angle, 0, textA, textE, -1);
    }
    else if (l.art == 2)
    {
      double angleX = 0, angleZ = 0;
      if (l.richtg == 4)
        angleX = e.member == 1 ? 3 * halfPi : halfPi;
      else if (l.richtg == 5)
      {
        angleX = e.member == 0 ? alphaL - halfPi : halfPi - alphaR;
        angleZ = e.member == 0 ? alphaL : -alphaR;
      }
      p.DrawPointLoad(c, start, M, loadHeight, l.Px, angleX, 0, FormatNumber(std::fabs(l.Px), 2) + " kN", -1);
      p.DrawPointLoad(c, start, M, loadHeight, l.Pz, angleZ, 0, FormatNumber(std::fabs(l.Pz), 2) + " kN", -1);
    }
  }

  EndResultDrawing(p, c, title);
}

namespace
{
// The valley rafter from its sketch data and plan: its plan length from the wall corner to the
// valley point, the secondary roof's height hn, the overhang in proportion, and the supports at
// their entered positions along the main roof taken over onto the valley in the same proportion.
SingleMemberElevation ValleyElevation(CDachData& d)
{
  ValleyRafterSketchData data;
  PrepareValleyRafterSketchData(d, data, false);
  ValleyRafterGeometry g;
  ComputeValleyRafterGeometry(g, data, false);
  SingleMemberElevation e;
  e.l = Distance2D(g.wallCornerB.x, g.wallCornerB.y, g.valleyPoint.x, g.valleyPoint.y);
  e.h = data.hn;
  const double scale = data.valleyRun != 0 ? e.l / data.valleyRun : 0.0;
  e.eaves = data.lkh * scale;
  e.alpha = AtanRatio(e.l, e.h);
  const double LL = e.l + e.eaves;
  for (const SketchSupportEntry& s : data.supports)
  {
    const double x = -LL + s.x * scale + e.eaves;
    e.supports.push_back({MakePoint2D(x, TanTimes(e.alpha, x)), s.kind, s.symbolAngle, s.letter});
  }
  return e;
}
} // namespace

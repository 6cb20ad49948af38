// CConnectionDraw: the lap joint (H2): two members of one section, each halved over the lap and
// laid over the other, in front view, plan view, cross-section and 3D, with the fastener group,
// the placeholder of a pattern still to be designed and the reinforcement at the shoulders. The
// dimensions, loads and charts follow in the annotation file.
#include "CConnectionDraw.h"
#include "CConnectionDraw_lapjoint.h"
#include "ConnectionDrawingTexts.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CVerstaerkung.h"
#include "ColourScheme.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kEps = 0.1f;   // the 3D lines lie this far outside the members' faces

struct Line2D
{
  // A dashed entry reaches DrawDashedLine with this count; a 0 goes to plain DrawLine in the solid
  // style.
  int dashes;   // 0 solid, else the number of segments of a dashed line
  double x1, y1, x2, y2;
};
struct Shoulders
{
  // Both lists are in sheet coordinates. The front view runs from y = 0 to hw; the plan already
  // contains the shift yl, so its lines can be drawn without further offset.
  std::vector<Line2D> front, plan;
};

// The shoulder extension of a drawing code.
float Extension(int code, float bw, float hw)
{
  // Codes 10 and 20 have square shoulders and fall to 0, which makes xL equal 3 bw and xR equal
  // xB. The codes 11 and 12 extend by a part of the height, 21 and 22 by a part of the width.
  switch (code)
  {
  case 11: return hw / 2;
  case 12: return hw / 3;
  case 21: return bw / 2;
  case 22: return bw / 3;
  default: return 0.0f;
  }
}

// The two 3D joint polylines of a drawing code.
std::vector<std::vector<P3>> JointLines(const LapJointGeometry& g)
{
  const double e = kEps, bw = g.bw, hw = g.hw, c = g.c, m = g.m, xL = g.xL, xB = g.xB, s = g.s, b3 = 3 * g.bw;
  // Lines are pushed 0.1 beyond the faces so that they don't coincide with the member's surfaces:
  // a height of 20 gives lo = -0.1 and hi = 20.1.
  const double lo = -e, hi = hw + e, front = -e, back = bw + e;
  switch (g.code)
  {
  case 10:
    // The codes 10 to 12 split the members at half width, y = c. The first line climbs the front
    // shoulder, follows the split along the top to xB and descends at the back; the second returns
    // along the underside.
    return {{{xL, front, lo}, {xL, front, hi}, {xL, c, hi}, {xB, c, hi}, {xB, back, hi}, {xB, back, lo}},
            {{xB, back, lo}, {xB, c, lo}, {xL, c, lo}, {xL, front, lo}}};
  case 11:
    // The shoulders lean over the height: the left one runs from b3 at the bottom to b3 + s at the
    // top, the right one from xB at the bottom to xB - s at the top.
    return {{{b3 + s, front, hi}, {b3, front, lo}, {b3, c, lo}, {xB, c, lo}, {xB, back, lo}, {xB - s, back, hi}},
            {{b3 + s, front, hi}, {b3 + s, c, hi}, {xB - s, c, hi}, {xB - s, back, hi}}};
  case 12:
    // The shoulders are pointed: their tips lie at half height m, at b3 and xB, and both upper and
    // lower edges are set back by s.
    return {{{b3 + s, front, hi},
             {b3, front, m},
             {b3 + s, front, lo},
             {b3 + s, c, lo},
             {xB - s, c, lo},
             {xB - s, back, lo},
             {xB, back, m},
             {xB - s, back, hi}},
            {{b3 + s, front, hi}, {b3 + s, c, hi}, {xB - s, c, hi}, {xB - s, back, hi}}};
  case 21:
    // From here on the split lies at half height, z = m. The shoulders are skewed over the width:
    // b3 and xB at the front face become b3 + s and xB - s at the back.
    return {{{b3 + s, back, lo}, {b3, front, lo}, {b3, front, m}, {xB, front, m}, {xB, front, hi}, {xB - s, back, hi}},
            {{xB - s, back, hi}, {xB - s, back, m}, {b3 + s, back, m}, {b3 + s, back, lo}}};
  case 22:
    // The same point as in code 12, but turned into the width: the tips lie at y = c, the edges at
    // the front and back faces are set back by s.
    return {{{b3 + s, front, lo},
             {b3, c, lo},
             {b3 + s, back, lo},
             {b3 + s, back, m},
             {xB - s, back, m},
             {xB - s, back, hi},
             {xB, c, hi},
             {xB - s, front, hi}},
            {{xB - s, front, hi}, {xB - s, front, m}, {b3 + s, front, m}, {b3 + s, front, lo}}};
  default:   // 20
    // With s = 0 the names xL and b3 mean the same place, as do xR and xB, so the square shoulders
    // need no separate corner points.
    return {{{xL, back, lo}, {xL, front, lo}, {xL, front, m}, {xB, front, m}, {xB, front, hi}, {xB, back, hi}},
            {{xL, back, lo}, {xL, back, m}, {xB, back, m}, {xB, back, hi}}};
  }
}

// The shoulder lines of the front and the plan view of a drawing code.
Shoulders ShoulderLines(const LapJointGeometry& g)
{
  const double hw = g.hw, bw = g.bw, c = g.c, m = g.m, xL = g.xL, xR = g.xR, xB = g.xB, b3 = 3 * g.bw, yl = g.yl;
  // Plan lines shared by the codes 11 and 12. From above, the top edges at xL and xR are visible
  // and solid; the parts reaching out to b3 and xB lie lower under the other half and are dashed.
  const std::vector<Line2D> oblique = {{0, xL, yl, xL, yl + c},       {0, xR, yl + c, xR, yl + bw},
                                       {0, xL, yl + c, xR, yl + c},   {5, b3, yl, b3, yl + c},
                                       {5, xB, yl + c, xB, yl + bw},  {5, b3, yl + c, xL, yl + c},
                                       {5, xR, yl + c, xB, yl + c}};
  switch (g.code)
  {
  case 10:
    // The front half hides the shoulder at xB in the front view, hence its dashes; in the plan
    // both shoulders are visible and joined by the split at half width.
    return {{{0, xL, 0, xL, hw}, {11, xB, 0, xB, hw}},
            {{0, xL, yl, xL, yl + c}, {0, xB, yl + c, xB, yl + bw}, {0, xL, yl + c, xB, yl + c}}};
  case 11: return {{{0, b3, 0, xL, hw}, {11, xB, 0, xR, hw}}, oblique};
  case 12: return {{{0, xL, 0, b3, m}, {0, b3, m, xL, hw}, {5, xR, 0, xB, m}, {5, xB, m, xR, hw}}, oblique};
  case 21:
    // The front view shows the edges of the front face, b3 and xB, as solid lines. The ends of the
    // skew at the back face, xL and xR, are hidden.
    return {{{0, b3, 0, b3, m}, {0, xB, m, xB, hw}, {0, b3, m, xB, m}, {5, xL, 0, xL, m}, {5, xR, m, xR, hw}},
            {{0, xB, yl, xR, yl + bw}, {11, b3, yl, xL, yl + bw}}};
  case 22:
    // Here the front face carries the set-back edges xL and xR, so these are solid, while the tips
    // at half width lie behind the face and are dashed.
    return {{{0, xL, 0, xL, m},
             {0, xR, m, xR, hw},
             {0, xL, m, xR, m},
             {5, b3, 0, b3, m},
             {5, xB, m, xB, hw},
             {5, b3, m, xL, m},
             {5, xB, m, xR, m}},
            {{0, xR, yl, xB, yl + c},
             {0, xB, yl + c, xR, yl + bw},
             {5, xL, yl, b3, yl + c},
             {5, b3, yl + c, xL, yl + bw}}};
  default:   // 20
    return {{{0, xL, 0, xL, m}, {0, xB, m, xB, hw}, {0, xL, m, xB, m}}, {{0, xB, yl, xB, yl + bw}, {11, xL, yl, xL, yl + bw}}};
  }
}

void Rect2D(CPlavox2D* p, double x1, double x2, double y1, double y2)
{
  // The corners go round the rectangle in order; pairing the x and y values differently would
  // cross the edges.
  const double xs[4] = {x1, x2, x2, x1};
  const double ys[4] = {y1, y1, y2, y2};
  p->DrawPolygon(4, xs, ys);
}

// The second corner may be the lower one: callers pass y from 0 to -tb, for example, to let a
// plate grow outwards from the front face.
void Box3D(CPlavox3D* p, double x1, double y1, double z1, double x2, double y2, double z2)
{
  const float c[6] = {float(x1), float(y1), float(z1), float(x2), float(y2), float(z2)};
  p->DrawBox(c, TRUE, TRUE);
}

// For a non-zero value the result is the format text itself, not the formatted number; a zero
// value gives the translated symbol.
CString Label(double value, LPCTSTR format, LPCTSTR symbol) { return value != 0.0 ? CString(format) : Tr(symbol); }

}  // namespace

// Reduces a stored code to the six that the drawing switches know. 0 counts as 10 and an unknown
// value such as 15 becomes 20, which is also the default branch of JointLines and ShoulderLines.
int LapDrawingCode(int nCode)
{
  switch (nCode)
  {
  case 0:
  case 10: return 10;
  case 11:
  case 12:
  case 20:
  case 21:
  case 22: return nCode;
  default: return 20;
  }
}

// Input, designed values and reinforcement are read into g first, because the annotation needs
// them for every nDetail. The drawing sizes and the sketch itself follow for nDetail 0 alone.
void CConnectionDraw::DrawLapJoint(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail)
{
  Open3D(ConnectionSketch::kLapJoint);
  Open2D(ConnectionSketch::kLapJoint);
  // A null pointer means that this view isn't drawn. The drawing blocks below test p2 and p3
  // rather than the flags, so a new block needs the same test.
  CPlavox2D* p2 = m_bDraw2D ? m_pPlavox2D : nullptr;
  CPlavox3D* p3 = m_bDraw3D ? m_pPlavox3D : nullptr;

  LapJointGeometry g;
  CString name;
  g.hConnection = m_hInput ? TRELM_FindFirstChild(m_hInput, "anschluss") : 0;
  g.check = TRELM_GetInt(g.hConnection, "Nachweis") != 0;
  g.task = TRELM_GetInt(g.hConnection, "BemAuf");
  // The own program's results hold the load cases directly; with another program they lie one
  // level deeper, under "all".
  const TRELM_HANDLE hResults = m_bOwnProgram ? m_hResult : (m_hResult ? TRELM_FindFirstChild(m_hResult, "all") : 0);
  // Loads are numbered from 0 and results from 1: load case 1 reads "lasten_0" and "LF_1". Load
  // case 0 stands for the whole connection.
  name.Format("lasten_%ld", nLoadCase - 1);
  g.hLoads = m_hData ? TRELM_FindFirstChild(m_hData, name) : 0;
  name.Format("LF_%ld", nLoadCase);
  g.hCase = hResults ? TRELM_FindFirstChild(hResults, name) : 0;
  g.hResultBlock = g.hCase ? TRELM_FindFirstChild(g.hCase, "Erg_0") : 0;
  g.hResults = hResults;
  g.wholeConnection = nLoadCase == 0;
  g.S = TRELM_GetInt(g.hConnection, "Schnitt");
  // Lying means split at half height, standing split at half width. The test may precede the
  // replacement of S = 0 by 10 further down, since both values are below 20.
  g.lying = g.S > 19;

  SetupMember(m_hInput, 0, "balken", 0);
  CBauteil& member = m_Members[0];
  // The calling program's section must replace the stored one before B and H are read and before
  // the group is set up from the member.
  if (!m_bOwnProgram && f3)
  {
    member.b.SetValue(TRELM_GetDouble(m_hData, "b"));
    member.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  g.B = member.b.GetValue();
  g.H = member.h.GetValue();

  SetGroupMembers(0, 0, 0);
  SetupJointPart(0, 20, g.lying, g.lying, 0, "");
  CVerbind& group = m_Groups[0];
  if (f3 && !g.check)
  {
    // Once designed values have been read, the edge distance is recomputed to centre the rows in
    // the height: h = 24 with 3 rows 6 apart gives (24 - 2 * 6) / 2 = 6.
    if (ReadDesignedGroupValues(group, g.hResultBlock, g.task))
      group.ars.SetValue((member.h - (group.AnzS - 1) * group.aus.GetValue()) * 0.5);
  }
  g.A = TRELM_GetDouble(g.hConnection, "Abstand");
  g.G = TRELM_GetInt(g.hConnection, "Gruppen");

  CVerstaerkung reinforcement;
  // g merely borrows the local object. That holds because both calls of the annotation happen
  // before this method returns; g must not be kept longer.
  g.pReinforcement = &reinforcement;
  {
    CVerbind& r = *reinforcement.m_pGroup;
    r.SetDesignCode(GetNorm(), GetNAD());
    r.SetConnectionSystem(10);
    r.SetMemberMaterials(member.Mat, member.Mat);
    r.FillKindList(70);
    // Both sides get half the height, as the reinforcement's fasteners are measured from
    // mid-depth: h = 24 gives 12 on either side.
    r.SetMemberSize(true, member.h / 2.0, g.B);
    r.SetMemberSize(false, member.h / 2.0, g.B);
    const TRELM_HANDLE hDoc = m_hInput ? TRELM_GetDocument(m_hInput) : 0;
    const double version = hDoc ? TRELM_GetDouble(TRELM_GetRootElement(hDoc), "version") : 0.0;
    reinforcement.ReadFromDocument(m_hInput, version, "Verstaerkung", TRUE);
  }

  // Charts and other details leave here without the drawing sizes: bw, hw, L1, the x positions and
  // the labels in g have not been computed at this point.
  if (nDetail != 0)
  {
    DrawLapJointAnnotation(*this, g, f1, f2, f3, nDetail);
    return;
  }

  // Labels, then the drawing sizes in their order.
  g.Lb = Label(g.B, "%.0lf", "b");
  g.Lb2 = Label(g.B, "%.1lf", "b/2");
  g.Lh = Label(g.H, "%.0lf", "h");
  g.Lh2 = Label(g.H, "%.1lf", "h/2");
  g.La = Label(g.A, "%.0lf", "a");
  g.Llad = group.lad.GetValue() != 0.0 ? CString() : Tr("lad");
  g.Lf = "%.1f";
  // The sketch uses whole centimetres: 17.5 is drawn as 17. A missing size is drawn as 20, while
  // its label shows the symbol because Label looks at the unchanged B or H.
  g.bw = float(g.B != 0 ? std::trunc(g.B) : 20.0);
  g.hw = float(g.H != 0 ? std::trunc(g.H) : 20.0);
  g.c = g.bw / 2;
  g.m = g.hw / 2;
  g.a = float(g.A != 0 ? g.A : 50.0);
  // The distance between two groups applies to standing laps with a group at both ends; otherwise
  // it must be 0, or it would lengthen the lap.
  if (g.S > 19 || g.G == 0)
    g.a = 0;
  // Places the plan below the front view, further down for high members: hw = 20 gives -60, hw =
  // 40 gives -100.
  g.yl = std::min(-60.0f, -2.5f * g.hw);
  g.ld = float(group.lad.GetValue() != 0 ? group.lad.GetValue() : (g.S < 20 ? g.bw / 2 : g.hw / 2));
  // Half the length of the fastener pattern: 3 fasteners 6 apart give 6, a single one gives 0. An
  // unset count takes 30 as placeholder.
  g.q = float(group.AnzF != 0 ? (group.AnzF - 1) * group.aup.GetValue() / 2 : 30.0);

  // Placeholders of what is still to be designed, then the lap length.
  bool alternative = false;
  // Applies to a design that has no results to show yet. It has to come before L1, which reads arp
  // and aup from the group.
  if (!g.check && !f3)
  {
    if (g.task == 1)
      alternative = true;
    else if (g.task == 0)
      group.ApplyMinimumSpacingsAtAngle();
    else if (g.task == 2)
      group.Durchm = 0;
  }
  const double pair = g.G == 1 ? g.a : 0.0;
  // End distances plus pattern, plus the centre distance of two groups. With arp = 8, q = 6 and
  // one group L1 = 28; with two groups and a = 50 it is 78, and the centres at xL + 14 and xR - 14
  // are 50 apart. The alternative form matches the dashed field, which is 2 aup long.
  g.L1 = float(alternative ? 2 * (group.aup.GetValue() + group.arp.GetValue()) + pair
                           : 2 * (group.arp.GetValue() + g.q) + pair);

  // S itself is changed, not just the drawing code, because g is handed on to the annotation.
  if (g.S == 0)
    g.S = 10;
  g.code = LapDrawingCode(g.S);
  g.s = Extension(g.code, g.bw, g.hw);
  const float b3 = 3 * g.bw;
  // The lap xR - xL equals L1 whatever the extension. With bw = hw = 20, code 11 and L1 = 28: s =
  // 10, xL = 70, xB = 108, xR = 98 and xE = 168.
  g.xL = b3 + g.s;
  g.xB = b3 + g.L1 + 2 * g.s;
  g.xR = g.xB - g.s;
  g.xE = g.xB + b3;
  g.xC = g.xE + std::max(b3, 50.0f);
  g.xS = f2 ? g.xE + 80 : g.xC;

  const double globalX = TRELM_GetDouble(m_hInput, "globalX"), hz = TRELM_GetDouble(m_hInput, "hz");
  if (p3 && !m_bOwnProgram)
  {
    // The sketch in cm placed in metres at the connection in the calling model, z down.
    const P3 origin(globalX - g.L1 / 200.0 - 0.03 * g.bw, -g.bw / 200.0, (g.hw + hz) * 0.01);
    // The y offset centres the width on the calling model's axis. As z is reversed, the sketch's
    // top hw lands at hz / 100 and its bottom at (hw + hz) / 100.
    p3->SetCoordinateSystem(origin, P3(0.01, 0, 0), P3(0, 0.01, 0), P3(0, 0, -0.01), FALSE);
  }

  const bool standingCode = g.code < 20;
  const double c = g.c, m = g.m, bw = g.bw, hw = g.hw, yl = g.yl, xL = g.xL, xR = g.xR, xE = g.xE, xS = g.xS;
  // 3D joint lines
  if (p3)
  {
    p3->SetStyle(0, FALSE, "Arial", 14, 5.0f);
    for (const std::vector<P3>& line : JointLines(g))
    {
      // DrawPolyline takes a flat list of x, y, z triples, so the number of points passed is a
      // third of the list's length.
      std::vector<float> pts;
      for (const P3& p : line)
        pts.insert(pts.end(), p.v, p.v + 3);
      p3->DrawPolyline(short(line.size()), pts.data());
    }
    // This style also has to hold for the member's box further down, which is drawn without
    // setting one.
    p3->SetStyle(SketchColourTable[8], FALSE, "Arial", 14, 5.0f);
  }
  // 2D outlines and shoulder lines
  if (p2)
  {
    // With f3 the view that looks straight at the fastener pattern remains: the front view for
    // standing laps, the plan for lying ones. f2 drops the plan and the section.
    const bool front = standingCode || !f3, plan = standingCode ? !f2 && !f3 : !f2, section = !f2 && !f3;
    if (front)
      Rect2D(p2, 0, xE, 0, hw);
    if (plan)
      Rect2D(p2, 0, xE, yl, yl + bw);
    if (section)
    {
      Rect2D(p2, xS, xS + bw, 0, hw);
      p2->SetStyle(0, 0, 0, FALSE);
      if (standingCode)
        p2->DrawLine(xS + c, 0, xS + c, hw);
      else
        p2->DrawLine(xS, m, xS + bw, m);
    }
    auto lines = [&](const std::vector<Line2D>& view) {
      // Remembers whether the solid style is still in force. A dashed line clears it, so the next
      // solid line sets its style again.
      bool solid = false;
      for (const Line2D& l : view)
      {
        if (l.dashes)
        {
          DrawDashedLine(l.x1, l.y1, l.x2, l.y2, l.dashes, 0);
          solid = false;
          continue;
        }
        if (!solid)
          p2->SetStyle(0, 0, 0, FALSE);
        solid = true;
        p2->DrawLine(l.x1, l.y1, l.x2, l.y2);
      }
    };
    const Shoulders shoulders = ShoulderLines(g);
    if (front)
      lines(shoulders.front);
    if (plan)
      lines(shoulders.plan);
  }
  // One box covers both members, since the joint lines already show the split. In a calling
  // program no body is drawn.
  if (p3 && m_bOwnProgram)
    Box3D(p3, 0, 0, 0, xE, bw, hw);
  if (p2)
  {
    p2->Graph2DDispatch55();
    p2->Graph2DDispatch21(1, 0);
    p2->SetStyle(0, 0, 0, FALSE);
    if (!(g.lying && f3))
      p2->DrawText(0, hw + 5, 0, 9.0, GetMessageText(112));
    if (!f2 && (!f3 || g.lying))
      p2->DrawText(0, yl + bw + 5, 0, 9.0, GetMessageText(113));
    if (!f2 && !f3)
      p2->DrawText(f1 ? xS - 5 : xS - 10, hw + 5, 0, 9.0, GetMessageText(115));
  }

  // Fasteners: a dashed field where a pattern of open count goes, else the group.
  const double arp = group.arp.GetValue(), aup = group.aup.GetValue(), aus = group.aus.GetValue();
  if (g.OpenCount(f3))
  {
    auto field = [&](double x1, double x2, double y1, double y2) {
      DrawDashedLine(x1, y1, x2, y1, 5, 0);
      DrawDashedLine(x2, y1, x2, y2, 5, 0);
      DrawDashedLine(x2, y2, x1, y2, 5, 0);
      DrawDashedLine(x1, y2, x1, y1, 5, 0);
    };
    if (p3)
      p3->SetStyle(SketchColourTable[7], FALSE, "Arial", 14, 5.0f);
    if (!g.lying)
    {
      // The field starts arp behind the shoulder and is 2 aup long. With xL = 60, arp = 8 and aup
      // = 6 it spans 68 to 80, ending arp before xR = 88 when there is one group.
      if (p2)
        field(xL + arp, xL + arp + 2 * aup, m - aus, m + aus);
      if (p3)
      {
        // In 3D the field is a plate 0.1 thick on the outside of the front face, repeated on the
        // back face.
        Box3D(p3, xL + arp, 0, m - aus, xL + arp + 2 * aup, -kEps, m + aus);
        Box3D(p3, xL + arp, bw, m - aus, xL + arp + 2 * aup, bw + kEps, m + aus);
      }
      if (g.G == 1)
      {
        // The second field mirrors the first, measured backwards from the right shoulder.
        if (p2)
          field(xR - arp - 2 * aup, xR - arp, m - aus, m + aus);
        if (p3)
        {
          Box3D(p3, xR - arp, 0, m - aus, xR - arp - 2 * aup, -kEps, m + aus);
          Box3D(p3, xR - arp, bw, m - aus, xR - arp - 2 * aup, bw + kEps, m + aus);
        }
      }
    }
    else
    {
      if (p2 && !f2)
        field(xL + arp, xL + arp + 2 * aup, yl + c - aus, yl + c + aus);
      if (p3)
      {
        // For a lying lap the plates sit on the underside and the top, as the fasteners run
        // vertically.
        Box3D(p3, xL + arp, c - aus, 0, xL + arp + 2 * aup, c + aus, -kEps);
        Box3D(p3, xL + arp, c - aus, hw, xL + arp + 2 * aup, c + aus, hw + kEps);
      }
    }
    if (p3)
      p3->SetStyle(0, FALSE, "Arial", 14, 5.0f);
  }
  else if (group.m_arrSizes.GetSize() > 0)
  {
    // Length between the outermost shoulder points, L1 + 2 s. Half of it plus 3 bw, in metres, is
    // subtracted from globalX below, which brings the middle of the joint to the connection's
    // position.
    const double xA = g.xB - 3 * g.bw;
    if (!m_bOwnProgram)
    {
      group.SetDrawOffsets(globalX - xA / 200 - 0.03 * bw, g.lying ? bw / 200 : -bw / 200,
                           g.lying ? 0.0 : (hw + hz) * 0.01, 0.01, true);
      group.SetColour3D(0xFFFFFF);
    }
    else
    {
      group.SetDrawOffsets(0, 0, 0, 1.0, false);
      group.SetColour3D(SketchColourTable[2]);
    }
    group.SetColour2D(SketchColourTable[1]);
    group.SetOffset(0);
    const double lad = group.lad.GetValue();
    const bool axes = m_bShowAxes != 0;
    if (!g.lying)
    {
      group.SetOrigin(xL, m, 0, true, true);
      // A glued group takes its length lad as the thickness on both sides; other fasteners take
      // half the width.
      const double t = group.IsGlued() ? lad : c;
      group.SetMemberSize(true, t, hw);
      group.SetMemberSize(false, t, hw);
      if (p2 && !f2 && !f3)
      {
        group.DrawSection(p2, float(xL), float(yl + c), -kPi / 2, true, true);
        group.DrawSection(p2, float(xS + c), 0.0f, 0.0, false, false);
      }
      if (p2)
        group.DrawPlan(p2, SketchColourTable[2]);
      // The origin stays in the group until it is set again. The 3D drawing needs x negated and
      // the direction flag turned round, so this must come after DrawPlan and before Draw3D.
      group.SetOrigin(-xL, m, 0, false, true);
      if (p3)
        group.Draw3D(p3, kPi / 2, 0, c, axes);
      if (g.G == 1)
      {
        // The same group object draws the second pattern, now from xR back into the lap; its
        // direction flags are therefore the reverse of the first one's.
        group.SetOrigin(xR, m, 0, false, true);
        if (p2 && !f2 && !f3)
          group.DrawSection(p2, float(xR), float(yl + c), kPi / 2, true, false);
        if (p2)
          group.DrawPlan(p2, SketchColourTable[2]);
        group.SetOrigin(-xR, m, 0, true, true);
        if (p3)
          group.Draw3D(p3, kPi / 2, 0, c, axes);
      }
    }
    else
    {
      group.SetOrigin(xL, yl + c, 0, true, true);
      const double t = group.IsGlued() ? lad : m;
      group.SetMemberSize(true, t, bw);
      group.SetMemberSize(false, t, bw);
      if (p2 && !f2)
      {
        if (!f3)
        {
          group.DrawSection(p2, float(xR), float(m), kPi / 2, true, false);
          group.DrawSection(p2, float(xS), float(m), -kPi / 2, false, false);
        }
        group.DrawPlan(p2, SketchColourTable[2]);
      }
      else if (p2)
      {
        group.SetOrigin(xL, c, 0, true, true);
        group.DrawSection(p2, float(xL), float(m), -kPi / 2, true, false);
      }
      // Takes the plan's shift yl out again: the 3D body lies at y = 0 to bw, so its middle is c.
      group.SetOrigin(xL, c, 0, true, true);
      if (p3)
        group.Draw3D(p3, 3 * kPi / 2, kPi / 2, m, axes);
    }
  }

  // Reinforcement at the shoulders.
  if (reinforcement.brac != 0)
  {
    if (reinforcement.out != 0)
    {
      // Unset plate sizes are drawn as 10 long and 2 thick.
      const double lb = reinforcement.lb.GetValue() != 0 ? reinforcement.lb.GetValue() : 10.0;
      const double tb = reinforcement.tb.GetValue() != 0 ? reinforcement.tb.GetValue() : 2.0;
      if (p2)
      {
        p2->SetStyle(SketchColourTable[7], 0, 0, FALSE);
        if (!f3)
        {
          // The plates lie outside the lap, from xR to the right and from xL to the left, over the
          // full height; the plan shows their thickness tb beyond both side faces.
          p2->DrawRectangle(xR, 0, xR + lb, hw);
          p2->DrawRectangle(xL - lb, 0, xL, hw);
        }
        if (!f2)
        {
          p2->DrawRectangle(xR, yl, xR + lb, yl - tb);
          p2->DrawRectangle(xR, yl + bw, xR + lb, yl + bw + tb);
          p2->DrawRectangle(xL - lb, yl, xL, yl - tb);
          p2->DrawRectangle(xL - lb, yl + bw, xL, yl + bw + tb);
        }
      }
      if (p3)
      {
        p3->SetStyle(SketchColourTable[7], FALSE, "Arial", 14, 0.0f);
        Box3D(p3, xR, 0, 0, xR + lb, -tb, hw);
        Box3D(p3, xR, bw, 0, xR + lb, bw + tb, hw);
        Box3D(p3, xL, 0, 0, xL - lb, -tb, hw);
        Box3D(p3, xL, bw, 0, xL - lb, bw + tb, hw);
      }
    }
    else
    {
      CVerbind& r = *reinforcement.m_pGroup;
      // The count is stored along the member but drawn across the width, so the two counts are
      // exchanged for the drawing: AnzF = 2 becomes one column of 2 rows. The end of this branch
      // turns it back.
      r.AnzS = r.AnzF;
      r.AnzF = 1;
      // Replaces the sizes set on reading by the drawn ones, which also exist when the member has
      // no size yet.
      r.SetMemberSize(true, hw / 2, bw);
      r.SetMemberSize(false, hw / 2, bw);
      r.SetConnectionSystem(10);
      // A fixed force, not that of the load case. It must be set before the minimum distances are
      // updated, and these before the spacings across bw are applied.
      r.SetInternalForces(CDouble(1.0), CDouble(0.0), CDouble(0.0));
      r.UpdateMinimumDistances(6);
      r.ApplyMinimumSpacings(bw);
      r.SetOffset(0);
      if (p2)
      {
        p2->SetStyle(SketchColourTable[1], 0, 0, FALSE);
        r.SetColour2D(SketchColourTable[1]);
        if (!f3)
        {
          r.DrawSection(p2, float(xL), float(m), kPi / 2, true, true);
          r.DrawSection(p2, float(xR), float(m), 3 * kPi / 2, true, false);
        }
        if (!f2)
        {
          r.SetOffset(0);
          // The direction flags are opposite to those of the joint's own fasteners: the
          // reinforcement runs from the shoulders away from the lap.
          r.SetOrigin(xL, yl + c, 0, false, true);
          r.DrawPlan(p2, SketchColourTable[2]);
          r.SetOrigin(xR, yl + c, 0, true, true);
          r.DrawPlan(p2, SketchColourTable[2]);
        }
      }
      if (p3)
      {
        p3->SetStyle(SketchColourTable[2], FALSE, "Arial", 14, 0.0f);
        r.SetColour3D(SketchColourTable[2]);
        if (r.Typ == 0)
        {
          // Direction flag of the right shoulder; the left one takes !k, so the two rows run in
          // opposite directions.
          bool k = true;
          if (m_bOwnProgram)
            r.SetDrawOffsets(0, 0, 0, 1.0, false);
          else
          {
            const double xA = g.xB - 3 * g.bw;
            r.SetDrawOffsets(globalX - xA / 200 - 0.03 * bw, bw / 200, 0, 0.01, true);
            r.SetColour3D(0xFFFFFF);
            k = globalX == 0;
          }
          r.SetOrigin(xR, -c, 0, k, true);
          r.Draw3D(p3, 3 * kPi / 2, kPi / 2, m, false);
          r.SetOrigin(xL, -c, 0, !k, true);
          r.Draw3D(p3, 3 * kPi / 2, kPi / 2, m, false);
        }
        else
        {
          // Other kinds as rods through the full depth, 3 d outside each shoulder, 4 d apart.
          const double d = 2 * r.GetFastenerRadius();
          if (!m_bOwnProgram)
            p3->SetStyle(0xFFFFFF, FALSE, "Arial", 14, 0.0f);
          // Centres the row in the width: bw = 20 and two rods with d = 1.2 give a pitch of 4.8
          // and y0 = 7.6, hence rods at 7.6 and 12.4.
          const double pitch = 4 * d, y0 = (bw - (r.AnzS - 1) * pitch) / 2;
          // The radius is converted to metres here for a calling program, whereas the positions
          // stay in cm and rely on the coordinate system set above.
          const float radius = float(m_bOwnProgram ? 0.5 * d : 0.005 * d);
          for (int i = 0; i < r.AnzS; ++i)
          {
            // Starting at -0.1, the extra 0.2 lets the rod project 0.1 at both ends: hw = 20 gives
            // -0.1 to 20.1.
            const P3 axis(0, 0, hw + 0.2);
            p3->DrawCylinder(P3(xR + 3 * d, y0 + i * pitch, -kEps), axis, radius, radius);
            p3->DrawCylinder(P3(xL - 3 * d, y0 + i * pitch, -kEps), axis, radius, radius);
          }
        }
      }
      // Puts the count back along the member before the annotation, which reaches this group
      // through g.
      r.AnzF = r.AnzS;
      r.AnzS = 1;
    }
  }

  if (p3)
    p3->Refresh();
  if (p2)
    p2->Graph2DDispatch55();
  // Comes last because it relies on the finished sizes and labels in g and on the reinforcement,
  // which ends with this method.
  DrawLapJointAnnotation(*this, g, f1, f2, f3, nDetail);
}

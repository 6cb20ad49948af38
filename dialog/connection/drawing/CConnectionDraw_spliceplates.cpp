// CConnectionDraw: the splice plates (H4): a beam cut at a joint and joined across it by plates
// on one or both faces, fastened on both sides of the joint (a splice with one pattern group, or
// a hinge with group 0 left and group 1 right of the joint), in front view, plan view,
// cross-section and 3D. The dimensions, loads and charts follow in the annotation file.
#include "CConnectionDraw.h"
#include "CConnectionDraw_spliceplates.h"
#include "ConnectionDrawingTexts.h"

#include "CMateHandler.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"

#include <afxcoll.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The corners go round the outline, so the x values reach DrawPolygon as x1, x2, x2, x1 and the y
// values as y1, y1, y2, y2.
void Rect2D(CPlavox2D* p, double x1, double y1, double x2, double y2)
{
  DrawPolygon2D(p, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

void Box3D(CPlavox3D* p, double x1, double y1, double z1, double x2, double y2, double z2)
{
  const float c[6] = {float(x1), float(y1), float(z1), float(x2), float(y2), float(z2)};
  p->DrawBox(c, TRUE, TRUE);
}

// Patterns left and right of the joint by the drawn arrangement.
std::pair<int, int> PatternCounts(int V)
{
  switch (V)
  {
  case 0: return {1, 1};
  case 1: return {2, 2};
  case 2: return {0, 1};
  case 3: return {0, 2};
  case 5: return {1, 2};
  // V 4 lands here and gets one pattern on each side, as does a V above 5, which the member-end
  // shift by 2 can produce. A negative V draws none.
  default: return V > 3 ? std::pair<int, int>{1, 1} : std::pair<int, int>{0, 0};
  }
}

// The edge distance that centres the rows across the grain over the depth d.
void CentreRows(CVerbind& group, double d)
{
  // Half of what the rows leave free: depth 30, aus 6 and 3 rows span 12, so ars becomes 9. AnzS
  // and aus must already have their final values.
  group.ars.SetValue((d - group.aus.GetValue() * (group.AnzS - 1)) * 0.5);
}

}  // namespace

void DrawPolygon2D(CPlavox2D* p, std::initializer_list<std::pair<double, double>> points)
{
  // CPlavox2D takes the coordinates as two parallel arrays. Both vectors are local, so the
  // pointers hold only until this function returns.
  std::vector<double> xs, ys;
  for (const auto& q : points)
  {
    xs.push_back(q.first);
    ys.push_back(q.second);
  }
  p->DrawPolygon(long(xs.size()), xs.data(), ys.data());
}

// Works in a fixed order: read settings and results, settle both fastener groups, fill in default
// sizes, derive the coordinates, then draw beams, plates, fasteners and annotations. f3 takes over
// designed values from the results, f2 leaves out the cross-section, and the plan view needs both
// off. A non-zero nDetail yields no sketch, only charts at most.
void CConnectionDraw::DrawSplicePlates(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail)
{
  Open3D(ConnectionSketch::kSplicePlates);
  Open2D(ConnectionSketch::kSplicePlates);
  // A view that is switched off becomes a null pointer, so direct drawing through p2 or p3 has to
  // stay behind a test of it.
  CPlavox2D* p2 = m_bDraw2D ? m_pPlavox2D : nullptr;
  CPlavox3D* p3 = m_bDraw3D ? m_pPlavox3D : nullptr;

  // Settings and elements.
  SpliceGeometry s;
  s.hConnection = m_hInput ? TRELM_FindFirstChild(m_hInput, "anschluss") : 0;
  s.design = TRELM_GetInt(s.hConnection, "Nachweis") != 0;
  s.task = TRELM_GetInt(s.hConnection, "BemAuf");
  CString name;
  // Load elements count from 0 but result elements from 1: load case 1 reads "lasten_0" and
  // "LF_1".
  name.Format("lasten_%ld", nLoadCase - 1);
  s.hLoads = m_hData ? TRELM_FindFirstChild(m_hData, name) : 0;
  name.Format("LF_%ld", nLoadCase);
  // A member program keeps its results one level deeper, under "all".
  const TRELM_HANDLE hResults = m_bOwnProgram ? m_hResult : (m_hResult ? TRELM_FindFirstChild(m_hResult, "all") : 0);
  s.hCase = hResults ? TRELM_FindFirstChild(hResults, name) : 0;
  s.hResults = hResults;
  s.wholeConnection = nLoadCase == 0;
  s.hResults0 = s.hCase ? TRELM_FindFirstChild(s.hCase, "Erg_0") : 0;
  s.hResults1 = s.hCase ? TRELM_FindFirstChild(s.hCase, "Erg_1") : 0;

  // Members and joint parts.
  SetupMember(m_hInput, 0, "balken", 0);
  // The plates may be of steel: their materials from timber and steel, as the check and the
  // calculation take them.
  SetupMember(m_hInput, 1, "lasche", 1);
  CBauteil &beam = m_Members[0], &plate = m_Members[1];
  // With results, a member program's section replaces the stored one. This has to come before the
  // shared depth and the default sizes, which are both taken from the beam.
  if (!m_bOwnProgram && f3)
  {
    beam.b.SetValue(TRELM_GetDouble(m_hData, "b"));
    beam.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  for (int k = 0; k < 2; ++k)
  {
    SetGroupMembers(k, 1, 0);
    SetupJointPart(k, 40, false, false, 0, "");
  }
  CVerbind* groups[2] = {&m_Groups[0], &m_Groups[1]};

  // The rows are centred over the depth the plate and the beam share, the smaller of both (the
  // edge distances are measured from the plate's lower edge, and the calculation takes it so).
  const double depth = std::min(beam.h.GetValue(), plate.h.GetValue());
  const TRELM_HANDLE results[2] = {s.hResults0, s.hResults1};
  for (int k = 0; k < 2; ++k)
  {
    CVerbind& v = *groups[k];
    const TRELM_HANDLE e = results[k];
    // Without results, or for a plain check, the stored group is only centred. With results, task
    // 0 takes all four distances, ars included, so it must not be centred again. Task 1 takes the
    // counts and any other task the diameter index; both centre afterwards, because ars depends on
    // AnzS.
    if (!f3 || !s.design)
      CentreRows(v, depth);
    else if (s.task == 0)
    {
      v.aup.SetValue(TRELM_GetDouble(e, "aup"));
      v.aus.SetValue(TRELM_GetDouble(e, "aus"));
      v.arp.SetValue(TRELM_GetDouble(e, "arp"));
      v.ars.SetValue(TRELM_GetDouble(e, "ars"));
    }
    else
    {
      if (s.task == 1)
      {
        v.AnzF = TRELM_GetInt(e, "AnzF");
        v.AnzS = TRELM_GetInt(e, "AnzS");
      }
      else
        v.Durchm = TRELM_GetInt(e, "Durchm");
      CentreRows(v, depth);
    }
  }
  const double storedA = TRELM_GetDouble(s.hConnection, "Abstand");
  s.np = TRELM_GetInt(s.hConnection, "Anzahl");
  s.A = TRELM_GetInt(s.hConnection, "Art");
  // Values from 10 on fold back by 10, so 13 is handled as 3. V starts equal to A and may be
  // shifted at a member end further down.
  if (s.A >= 10)
    s.A -= 10;
  s.V = s.A;
  s.hb = beam.h.GetValue();
  // The chart picture leaves before any coordinate is derived, so the chart code cannot count on
  // the geometry in s here. Close has to be called on this path too. Detail -1 draws the charts
  // even without f3.
  if (nDetail != 0)
  {
    if (p2 && (f3 || nDetail == -1))
      DrawSpliceCharts(*this, s, nDetail);
    Close(ConnectionSketch::kSplicePlates);
    return;
  }
  s.sketched = true;

  // Runs before the diameter index is reset and before defaults replace missing sizes, so the
  // labels are built while the groups and members still hold their own values.
  BuildSpliceLabels(*this, s, f3);

  // A diameter to design: dowels of the catalogue start from its first size.
  CVerbind& g0 = *groups[0];
  if (s.design && s.task == 2 && !f3)
  {
    CStringArray dowels;
    GetMateHandler().ListObjects("Verbindungsmittel", "Duebel", GetMaterialNorm(), dowels);
    const CString kind = g0.Kind();
    // The kind counts as a dowel when a catalogue name contains it. The empty test is needed
    // because Find with an empty string would match the first name.
    for (INT_PTR i = 0; i < dowels.GetSize(); ++i)
      if (!kind.IsEmpty() && dowels[i].Find(kind) >= 0)
      {
        g0.Durchm = 0;
        break;
      }
  }

  // Sizes with their defaults.
  const double storedB = beam.b.GetValue(), storedH = beam.h.GetValue();
  // tb keeps the stored thickness, zero included, while t is the thickness that is drawn. A zero
  // size falls back to 20 for width and depths, 10 for the plate thickness and 50 for the spacing.
  s.tb = plate.b.GetValue();
  s.b = float(storedB != 0 ? storedB : 20.0);
  s.t = float(s.tb != 0 ? s.tb : 10.0);
  s.h = float(storedH != 0 ? storedH : 20.0);
  s.hp = float(plate.h.GetValue() != 0 ? plate.h.GetValue() : 20.0);
  s.a = float(storedA != 0 ? storedA : 50.0);
  s.lad = g0.lad.GetValue() != 0 ? g0.lad.GetValue() : s.t;
  // Distance of the plan view below the front view: 60 up to a beam depth of 24, then 2.5 times
  // the depth, so 75 for h 30.
  s.yo = std::max(60.0f, 2.5f * s.h);
  // These arrangements have no spacing between patterns, so the default of 50 must be cleared as
  // well before the plate length is formed.
  if (s.A == 0 || s.A == 2 || s.A == 4)
    s.a = 0;

  // Working counts and pattern lengths.
  for (int k = 0; k < 2; ++k)
  {
    s.nF[k] = groups[k]->AnzF;
    s.nS[k] = groups[k]->AnzS;
  }
  if (s.design && !f3)
  {
    if (s.task == 1)
    {
      s.nF[0] = s.nS[0] = s.nF[1] = s.nS[1] = 1;
      s.Ll = "%.0f";
    }
    else if (s.task == 0)
      s.Ll = "%.0f";
  }
  for (int k = 0; k < 2; ++k)
  {
    const double aup = groups[k]->aup.GetValue();
    // Half the length of a pattern: 3 fasteners at aup 6 give 6, and a count of zero gives 30. An
    // open field is drawn 2 * aup long, so its half is aup whatever the count.
    s.c[k] = s.nF[k] != 0 ? aup * (s.nF[k] - 1) / 2 : 30.0;
    if (s.OpenField(f3))
      s.c[k] = aup;
  }
  const double arp0 = g0.arp.GetValue(), arp1 = groups[1]->arp.GetValue();
  if (s.A <= 3)
  {
    // Symmetric about the joint, with a gap of 2 between the beams. For arp 8, c 6 and a 50 each
    // side takes 2 * 14 + 50 = 78, so L is 158 and the plate runs from -79 to 79.
    s.L = 2 * (2 * (arp0 + s.c[0]) + s.a) + 2;
    s.xL = -s.L / 2;
    s.xR = s.L / 2;
  }
  else
  {
    // The two sides differ here: group 0 sets the left length, group 1 the right. With arp 8, c 6
    // on the left and arp 7, c 5 on the right, L is 28 + 2 + 24 = 54, from -29 to 25; A 5 adds the
    // spacing on the right.
    const double e0 = arp0 + s.c[0];
    s.L = 2 * e0 + 2 + 2 * (arp1 + s.c[1]) + (s.A == 5 ? s.a : 0.0);
    s.xL = -1 - 2 * e0;
    s.xR = s.xL + s.L;
  }

  // At a member program's member end the plates stop there: the left beam and its patterns go.
  const double globalX = TRELM_GetDouble(m_hInput, "globalX"), hz = TRELM_GetDouble(m_hInput, "hz");
  if (!m_bOwnProgram)
  {
    // Half the plate length, converted from the sketch's centimetres to the metres of globalX: L
    // 158 gives 0.79. A joint nearer than that to either member end shifts V by 2, so 0 becomes 2
    // and 1 becomes 3, the arrangements without a left beam.
    s.X = s.L / 200;
    if (s.X > globalX || globalX > TRELM_GetDouble(m_hInput, "TL") - s.X)
      s.V = s.A + 2;
  }
  // V is final from here on. The pattern counts, the group on the right and the beams follow V,
  // whereas the plate length above was formed from A.
  const int V = s.V;
  const double b = s.b, h = s.h, t = s.t, hp = s.hp, yo = s.yo;
  // Centres the plate on the beam depth: h 30 and hp 20 give 5 to 25. A plate deeper than the beam
  // makes dz negative.
  s.dz = float((h - hp) / 2);
  s.zt = float(s.dz + hp);
  const double dz = s.dz, zt = s.zt;
  s.xLb = s.xL - 1.5 * b;
  s.xRb = s.xR + 1.5 * b;
  s.xS = s.xRb + 75;
  // Centre of the whole package in the cross-section. Two plates leave it at the middle of the
  // beam; one plate shifts it by t / 2 towards that plate. With xS 184, b 20 and t 4 the package
  // spans 180 to 204 and xc is 192. yc and yd do the same for the plan view and for 3D.
  s.xc = s.np ? s.xS + b / 2 : s.xS + (b - t) / 2;
  s.yc = s.np ? -yo - (t + b / 2) : -yo - (t + b) / 2;
  s.yd = s.np ? b / 2 : (b - t) / 2;
  s.g = V > 3 ? 1 : 0;
  std::tie(s.nL, s.nR) = PatternCounts(V);
  const double xL = s.xL, xR = s.xR, xLb = s.xLb, xRb = s.xRb, xS = s.xS;
  const bool leftBeam = V < 2 || V > 3, geometryOnly = !f2 && !f3;
  const long timber = SketchColourTable[8];
  // Both style helpers use p2 without testing it, so call them only where the 2D view is open.
  auto black = [&] {
    p2->SetStyle(0, 0, 0, FALSE);
    p2->Graph2DDispatch28(0);
  };
  auto timberStyle = [&] {
    p2->SetStyle(timber, 0, 0, FALSE);
    p2->Graph2DDispatch28(0);
  };

  // Beams.
  if (p3 && m_bOwnProgram)
    Box3D(p3, 1, 0, 0, xRb, b, h);
  if (p2)
  {
    Rect2D(p2, 1, 0, xRb, h);
    if (geometryOnly)
      Rect2D(p2, 1, -yo - t - b, xRb, -yo - t);
  }
  if (leftBeam)
  {
    if (p3 && m_bOwnProgram)
      Box3D(p3, xLb, 0, 0, -1, b, h);
    if (p2)
    {
      Rect2D(p2, xLb, 0, -1, h);
      if (geometryOnly)
        Rect2D(p2, xLb, -yo - t - b, -1, -yo - t);
    }
  }

  // Plates.
  const double x1 = !m_bOwnProgram && V > 1 && s.X > globalX ? -100 * globalX : xL;
  if (p3)
    Box3D(p3, x1, 0, dz, xR, -t, zt);
  if (p2)
  {
    if (geometryOnly)
    {
      Rect2D(p2, xL, -yo - t, xR, -yo);
      black();
      p2->DrawLine(xL, -yo - t, xR, -yo - t);
    }
    timberStyle();
    // The plate shows through the gap between the beams. For V above 1 the part left of the joint
    // is filled too, which in V 2 and 3 has no beam.
    Rect2D(p2, -1, dz, 1, zt);
    if (V > 1)
      Rect2D(p2, xL, dz, -1, zt);
    // A deeper plate covers the beam's edges, so it is filled over its whole length first and the
    // edges are then put back as dashed lines. The black outline comes last so that no fill covers
    // it.
    if (hp > h)
    {
      Rect2D(p2, xL, dz, xR, zt);
      DrawDashedLine(xL, 0, -1, 0, 21, 0);
      DrawDashedLine(1, 0, xR, 0, 21, 0);
      DrawDashedLine(xL, h, -1, h, 21, 0);
      DrawDashedLine(1, h, xR, h, 21, 0);
    }
    black();
    p2->DrawLine(xL, dz, xR, dz);
    p2->DrawLine(xR, dz, xR, zt);
    p2->DrawLine(xL, zt, xR, zt);
    p2->DrawLine(xL, zt, xL, dz);
    timberStyle();
  }
  if (s.np)
  {
    if (p3)
      Box3D(p3, x1, b, dz, xR, b + t, zt);
    if (p2 && geometryOnly)
    {
      Rect2D(p2, xL, -yo - 2 * t - b, xR, -yo - t - b);
      black();
      p2->DrawLine(xL, -yo - b - t, xR, -yo - b - t);
      timberStyle();
    }
  }
  if (p2)
  {
    DrawDashedLine(1, 0, 1, h, 7, 0);
    if (leftBeam)
      DrawDashedLine(-1, 0, -1, h, 7, 0);
    p2->SetStyle(timber, 0, 0, FALSE);
  }
  // Cross-section.
  if (p2 && !f2)
  {
    Rect2D(p2, xS, 0, xS + b, h);
    Rect2D(p2, xS - t, dz, xS, zt);
    black();
    p2->DrawLine(xS, dz, xS, zt);
    timberStyle();
    if (s.np)
    {
      Rect2D(p2, xS + b, dz, xS + b + t, zt);
      black();
      p2->DrawLine(xS + b, dz, xS + b, zt);
      timberStyle();
    }
  }
  // View titles.
  if (p2)
  {
    p2->Graph2DDispatch21(1, 0);
    p2->SetStyle(0, 0, 0, FALSE);
    p2->Graph2DDispatch55();
    const double top = std::max(h, hp) + 5;
    p2->DrawText(xLb, top, 0, 9, GetMessageText(112));
    if (!f2)
    {
      if (!f3)
        p2->DrawText(xLb, 5 - yo, 0, 9, GetMessageText(113));
      p2->DrawText(xS - 10, top, 0, 9, GetMessageText(115));
    }
  }

  // Fasteners: fields where the counts are still to be designed, else the patterns.
  if (s.OpenField(f3))
  {
    // The outline reaches aus above and below the beam's mid-depth: h 30 and aus 6 give 9 to 21.
    auto field = [&](int k, double xa, double xb) {
      const double aus = groups[k]->aus.GetValue();
      const double y1 = h / 2 - aus, y2 = h / 2 + aus;
      if (p2)
      {
        DrawDashedLine(xa, y1, xb, y1, 5, 0);
        DrawDashedLine(xb, y1, xb, y2, 5, 0);
        DrawDashedLine(xb, y2, xa, y2, 5, 0);
        DrawDashedLine(xa, y2, xa, y1, 5, 0);
      }
      if (p3)
      {
        p3->SetStyle(SketchColourTable[7], FALSE, "Arial", 14, 5.0f);
        Box3D(p3, xa, -t, y1, xb, -t - 0.1, y2);
        Box3D(p3, xa, b + t, y1, xb, b + t + 0.1, y2);
        p3->SetStyle(0, FALSE, "Arial", 14, 5.0f);
      }
    };
    const CVerbind& right = *groups[s.g];
    const double arpG = right.arp.GetValue(), aupG = right.aup.GetValue();
    const double aup0 = g0.aup.GetValue();
    // The near field starts one edge distance from the beam end: arp 8 and aup 6 give 9 to 21. The
    // far fields are measured back from the plate ends. The conditions on V mirror the pattern
    // counts, so a new arrangement has to be added in both places.
    field(s.g, 1 + arpG, 1 + arpG + 2 * aupG);
    if (V == 1 || V == 3 || V == 5)
      field(s.g, xR - arpG - 2 * aupG, xR - arpG);
    if (leftBeam)
      field(0, -1 - arp0 - 2 * aup0, -1 - arp0);
    if (V == 1)
      field(0, xL + arp0, xL + arp0 + 2 * aup0);
  }
  else if (g0.m_arrSizes.GetSize() > 0)
  {
    for (CVerbind* v : groups)
    {
      v->SetConnectionSystem(s.np ? 20 : 10);
      // Glued fasteners are given their own lad as the first member size, the others the plate
      // thickness.
      v->SetMemberSize(true, v->IsGlued() ? v->lad.GetValue() : t, hp);
      v->SetMemberSize(false, b, h);
      if (m_bOwnProgram)
      {
        v->SetDrawOffsets(0, 0, 0, 1.0, false);
        v->SetColour3D(SketchColourTable[2]);
      }
      else
      {
        // In a member program the drawing is scaled by 0.01 from centimetres to metres and moved
        // to the joint's place on the member; b 20 gives an offset of -0.1, half the width.
        v->SetDrawOffsets(globalX, -b / 200, (h + hz) * 0.01, 0.01, true);
        v->SetColour3D(0xFFFFFF);
      }
      v->SetColour2D(SketchColourTable[1]);
      v->SetOffset(0);
    }
    struct Pattern
    {
      int group;
      bool drawn;
      double x;
      bool xpos;
      double angle;   // of the plan
      bool face;      // the face the plan is drawn from; screws with two plates also the other
      double angle3D, depth3D, x3D;
    };
    // Order: right near the joint, right at the plate end, left near the joint, left at the plate
    // end. The first entry is always drawn, and the cross-section relies on that. Where angle3D is
    // kPi / 2, x3D is the mirror image of x: 1 becomes -1 and xL becomes xR, which fits because
    // two left patterns occur only with V 1, whose plate is symmetric.
    const Pattern patterns[] = {
        {s.g, true, 1, true, -kPi / 2, false, kPi / 2, s.yd, -1},
        {s.g, s.nR == 2, xR, false, kPi / 2, true, -kPi / 2, -s.yd, xR},
        {0, s.nL >= 1, -1, false, kPi / 2, true, -kPi / 2, -s.yd, -1},
        {0, s.nL == 2, xL, true, -kPi / 2, false, kPi / 2, s.yd, xR},
    };
    if (p2)
    {
      bool first = true;
      for (const Pattern& q : patterns)
      {
        if (!q.drawn)
          continue;
        CVerbind& v = *groups[q.group];
        // Patterns on one side, and in a splice on both, share one group object, so the origin has
        // to be set anew before each is drawn. The 3D loop sets it again with its own x.
        v.SetOrigin(q.x, h / 2, 0, q.xpos, true);
        v.DrawPlan(p2, SketchColourTable[2]);
        // One pattern is enough for the cross-section, which looks along the beam.
        if (first && !f2)
          v.DrawSection(p2, float(s.xc), float(f3 || !m_bOwnProgram ? dz : 0.0), 0.0, false, false);
        first = false;
        if (geometryOnly)
        {
          v.DrawSection(p2, float(q.x), float(s.yc), q.angle, true, q.face);
          if (v.IsScrew() && s.np)
            v.DrawSection(p2, float(q.x), float(s.yc), q.angle, true, !q.face);
        }
      }
    }
    if (p3)
      for (const Pattern& q : patterns)
      {
        if (!q.drawn)
          continue;
        CVerbind& v = *groups[q.group];
        v.SetOrigin(q.x3D, h / 2, 0, false, true);
        v.Draw3D(p3, q.angle3D, 0, q.depth3D, m_bShowAxes != 0);
      }
  }
  if (p3)
    p3->SetStyle(0, FALSE, "Arial", 14, 5.0f);

  // The member end of a one-sided splice.
  if ((V == 2 || V == 3) && (m_bOwnProgram || p2))
  {
    if (p3)
    {
      // The support stands under the plate's lower edge at its left end, in the middle of the
      // plate's thickness.
      p3->DrawSupport(P3(xL, -t / 2, dz), P3(0, 0, -1), P3(0, 0, 0), -30.0f, FALSE);
      // Steel plates carry the member end on the front support alone; the steel names of the
      // current norms ("S235") do not name the category, so it is asked as well.
      if (s.np && !IsSteel(1) && plate.Mat.Find("Stahl") < 0)
        p3->DrawSupport(P3(xL, b + t / 2, dz), P3(0, 0, -1), P3(0, 0, 0), -30.0f, FALSE);
    }
    if (p2)
    {
      p2->SetStyle(0, 0, 3, FALSE);
      p2->Graph2DDispatch28(0);
      p2->Graph2DDispatch45(xL, dz, 0, 5.0, -1.0, -1.0, 0, FALSE);
      DrawDashedLine(1, dz, 1, zt, 5, 0);
    }
  }

  // Needs the finished geometry in s, so it follows all the coordinate steps.
  DrawSpliceAnnotation(*this, s, f1, f2, f3);
  if (p2)
    p2->Graph2DDispatch55();
  if (p3 && !m_bOwnProgram)
  {
    p3->SetStyle(0x808080, FALSE, "Arial", 14, float(TRELM_GetDouble(m_hInput, "TL") / 50));
    // The title sits 50 below the deeper of beam and plate, at -80 for h 30 and hp 20, and its
    // height grows with the member: TL 250 gives 5.
    p3->DrawText(P3(0, 0, -std::max(h, hp) - 50), V > 3 ? "Gelenk m. Laschen" : "Laschenstoß");
  }
  if (p2 && f3)
    DrawSpliceCharts(*this, s, nDetail);
  Close(ConnectionSketch::kSplicePlates);
}

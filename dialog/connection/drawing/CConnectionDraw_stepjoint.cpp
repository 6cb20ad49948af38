// CConnectionDraw: the step joint (H6): a strut, or two struts on opposite faces, fitted into a
// notch of the beam, in eight kinds of notch: the side view with the cross-sections beside it,
// the members as bodies of plane faces in 3D, and the dimension chains. The forces and the chart
// follow in the loads file.
#include "CConnectionDraw.h"
#include "CConnectionDraw_stepjoint.h"
#include "ConnectionDrawingTexts.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Moves p along d by f times its length. The callers rely on the scale, as in 3 * h along the unit
// vector u or h / 2 along a slope vector that is not of unit length.
V2 Add(V2 p, V2 d, double f = 1.0) { return {p.x + f * d.x, p.y + f * d.y}; }

// Two directions point the same way on one line.
bool SameDirection(V2 a, V2 b, V2 c, V2 d)
{
  // The cross product equals lu * lv * sin of the angle between the segments, so dividing the
  // tolerance by the lengths makes the test independent of their size. The positive dot product
  // rules out segments that run in opposite directions.
  const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  // A segment without length has no direction, so it matches nothing, and the caller never merges
  // it into the strut's lower edge.
  if (lu < 1e-12 || lv < 1e-12)
    return false;
  return std::fabs(ux * vy - uy * vx) < 1e-9 * lu * lv && ux * vx + uy * vy > 0;
}

// The position in this table is the kind number, which the switch in BuildStepProfile and every
// test on kind depend on. Reordering or inserting a name changes the geometry drawn for it.
const char* const kKinds[] = {"Stirnversatz",           "Fersenversatz",           "Brustversatz",
                              "Rückversatz",            "Doppelter Stirnversatz",  "Doppelter Fersenversatz",
                              "Stirn-Fersenversatz",    "Brust-Fersenversatz"};

// Faces and lines of the 3D bodies: a side-view point at a place across the beam.
struct Bodies
{
  // Borrowed, not owned. The methods use it unchecked, so a Bodies may only be made where the 3D
  // view is known to exist, as in the p3 block of DrawStepJoint.
  CPlavox3D* p3;

  // The side view's y becomes the third coordinate (up), while the place across the beam becomes
  // the second. Line and Across use the same mapping, so faces and edges meet exactly.
  void Face(const std::vector<V2>& pts, double y) const
  {
    std::vector<float> v;
    for (const V2& p : pts)
      v.insert(v.end(), {float(p.x), float(y), float(p.y)});
    p3->DrawPolygonPtr(short(pts.size()), v.data(), TRUE);
  }
  // A face along the segment a-b across the width from y1 to y2.
  void Across(V2 a, V2 b, double y1, double y2) const
  {
    // The corners run round the rectangle: a and b at y1, then b and a at y2. Swapping the last
    // two would make the outline cross itself.
    const float v[12] = {float(a.x), float(y1), float(a.y), float(b.x), float(y1), float(b.y),
                         float(b.x), float(y2), float(b.y), float(a.x), float(y2), float(a.y)};
    p3->DrawPolygonPtr(4, v, TRUE);
  }
  void Line(const std::vector<V2>& pts, double y) const
  {
    std::vector<float> v;
    for (const V2& p : pts)
      v.insert(v.end(), {float(p.x), float(y), float(p.y)});
    p3->DrawPolyline(short(pts.size()), v.data());
  }
};

// The edges of a strut outline for its 3D faces: the notch edges (F-T of kinds 2 and 7 split at
// S; the first segment S-T kept apart), the lower edge (from the point before E where that edge
// runs along u), the far end and the upper edge.
struct StrutEdges
{
  std::vector<std::pair<V2, V2>> notch;
  std::pair<V2, V2> first, lower, farEnd, upper;
};

// For kind 1 the strut end F, S, T, R gives the edges F-S, S-T and T-R. T-R runs along the strut
// axis, so it joins the lower edge, which becomes T-P4. S-T becomes first, and only F-S is left in
// notch.
StrutEdges EdgesOf(const StepJointProfile& p)
{
  StrutEdges e;
  std::vector<std::pair<V2, V2>> edges;
  for (std::size_t i = 0; i + 1 < p.end.size(); ++i)
  {
    const V2 a = p.end[i], b = p.end[i + 1];
    // In these kinds the end goes straight from F to T, but S lies on the same line, since both
    // are set off with the slope tan(a / 2). The split yields a separate S-T edge, which the
    // search for the first segment below needs to find.
    if ((p.kind == 2 || p.kind == 7) && i == 0)
    {
      edges.push_back({a, p.S});
      edges.push_back({p.S, b});
    }
    else
      edges.push_back({a, b});
  }
  const V2 E = p.end.back();
  e.lower = {E, p.P4};
  // Holds for the kinds whose last notch edge is parallel to the axis, such as 1, 5, 6 and 7.
  // Merging gives one plane face instead of two coplanar ones, and the pop keeps that edge from
  // being drawn again with the notch.
  if (!edges.empty() && SameDirection(edges.back().first, edges.back().second, E, p.P4))
  {
    e.lower.first = edges.back().first;
    edges.pop_back();
  }
  e.farEnd = {p.P4, p.P5};
  e.upper = {p.P5, p.end.front()};
  for (const auto& s : edges)
  {
    // The edge points are copies of S and T, so a tiny tolerance is enough. It holds for a
    // mirrored profile too, because there the points and the end list are flipped alike.
    const bool isFirst = std::fabs(s.first.x - p.S.x) < 1e-12 && std::fabs(s.first.y - p.S.y) < 1e-12 &&
                         std::fabs(s.second.x - p.T.x) < 1e-12 && std::fabs(s.second.y - p.T.y) < 1e-12;
    if (isFirst)
      e.first = s;
    else
      e.notch.push_back(s);
  }
  return e;
}

}  // namespace

// The end runs from the upper edge over the notch to the base point E. Adding the lower far corner
// before the upper one carries on round the strut, and the closing side back to the first point is
// the upper edge.
std::vector<V2> StepJointProfile::Outline() const
{
  std::vector<V2> out = end;
  out.push_back(P4);
  out.push_back(P5);
  return out;
}

std::vector<std::pair<V2, V2>> StepJointProfile::NotchLines() const
{
  std::vector<std::pair<V2, V2>> lines;
  if (frontLine)
    lines.push_back({F, S});
  // Written as i + 1 < size() because size() - 1 would wrap round for an empty beam list, which is
  // what a default profile has.
  for (std::size_t i = 0; i + 1 < beam.size(); ++i)
    lines.push_back({beam[i], beam[i + 1]});
  return lines;
}

// Divides by sin a, tan(a / 2) and, in some kinds, tan a, so the angle must have passed
// StepJointAngleDrawable first. Each case sets the beam points from left to right along the face
// and the strut end from its upper side to its base point. The code after the switch relies on
// both orders.
StepJointProfile BuildStepProfile(int kind, double l, double t, double t2, double h, double a, double H)
{
  StepJointProfile p;
  p.kind = kind;
  const double s = std::sin(a), ta = std::tan(a), th = std::tan(a / 2);
  p.T = {l, H - t};
  // For kinds 1 and 5 the front face S-T stands square to the strut axis; for the others it halves
  // the obtuse angle between strut and beam. With a = 45 degrees, l = 25 and t = 3, S.x is 25 - 3
  // = 22 in the first case and 25 - 1.24 = 23.76 in the second.
  p.S = (kind == 1 || kind == 5) ? V2{l - t * ta, H} : V2{l - t * th, H};
  const V2 S = p.S, T = p.T;
  switch (kind)
  {
  // The back T-R follows the strut axis, so the notch has a right angle at T. With a = 45 degrees,
  // l = 25, t = 3, h = 20 and H = 24 the points are S (22, 24), T (25, 21) and R (28, 24). The
  // strut covers h / sin a = 28.28 of the beam face, which places F that far before R.
  case 1:
    p.R = {l + t / ta, H};
    p.F = {p.R.x - h / s, H};
    p.beam = {S, T, p.R};
    p.end = {p.F, S, T, p.R};
    p.frontLine = true;
    break;
  case 2:
    p.R = {l + t / th, H};
    // G lies on the line T-R, which is square to S-T, and is h / 2 higher than T. That also puts
    // it h / 2 below the strut axis line through T, measured across the strut.
    p.G = {l + h / (2 * th), H - t + h / 2};
    p.F = {S.x - h / 2 * th, H + h / 2};
    p.beam = {S, T, p.R};
    p.end = {p.F, T, p.G};
    break;
  case 3:
    p.R = {l + t / th, H};
    p.G = {l + (h - t) / (2 * th), H - t + (h - t) / 2};
    p.F = {p.R.x + (t / 2 - h) / s, H};
    p.beam = {S, T, p.R};
    p.end = {p.F, S, T, p.G};
    p.frontLine = true;
    break;
  case 4:
    // M halves the strut's footprint h / sin a on the beam face. The second front face M-T2 has
    // the same slope as S-T, so the two teeth are parallel.
    p.M = {S.x + h / (2 * s), H};
    p.T2 = {p.M.x + t2 * th, H - t2};
    p.R = {S.x + h / s, H};
    p.beam = {S, T, p.M, p.T2, p.R};
    p.end = p.beam;
    break;
  case 5:
    p.R1 = {l + t / ta, H};
    // The second tooth starts where the first one ends: its front R1-T2 is square to the strut
    // axis and its back T2-R2 follows the axis. F is then measured back from R2 by the whole
    // footprint.
    p.T2 = {p.R1.x + t2 * ta, H - t2};
    p.R2 = {p.T2.x + t2 / ta, H};
    p.F = {p.R2.x - h / s, H};
    p.beam = {S, T, p.R1, p.T2, p.R2};
    p.end = {p.F, S, T, p.R1, p.T2, p.R2};
    p.frontLine = true;
    break;
  case 6:
    // Worked backwards: R follows from the footprint behind S, T2 lies t2 deep on the strut's
    // lower edge through R, and Q is where the square front of that tooth meets the beam face.
    p.R = {S.x + h / s, H};
    p.T2 = {p.R.x - t2 / ta, H - t2};
    p.Q = {p.T2.x - t2 * ta, H};
    p.beam = {S, T, p.Q, p.T2, p.R};
    p.end = p.beam;
    break;
  case 7:
    p.R1 = {l + t / th, H};
    p.T2 = {p.R1.x + t2 * ta, H - t2};
    p.R2 = {p.T2.x + t2 / ta, H};
    p.F = Add(T, V2{-th, 1}, h / 2);
    p.beam = {S, T, p.R1, p.T2, p.R2};
    p.end = {p.F, T, p.R1, p.T2, p.R2};
    break;
  // A kind outside 1 to 7 is drawn as kind 0, and the profile's own kind is reset to match, so
  // that EdgesOf does not treat it differently.
  default:
    p.kind = 0;
    p.R = {S.x + h / s, H};
    p.beam = {S, T, p.R};
    p.end = p.beam;
    break;
  }
  p.u = {std::cos(a), std::sin(a)};
  p.n = {-std::sin(a), std::cos(a)};
  // The strut is drawn three times its depth long, measured from the base point. This needs the
  // end list to finish with E. The normal points to the upper side, so P5 closes the strut at its
  // true depth h.
  p.P4 = Add(p.end.back(), p.u, 3 * h);
  p.P5 = Add(p.P4, p.n, h);
  // For kind 0 this is the footprint h / sin a, 28.28 for h = 20 at 45 degrees, whatever t is. For
  // kind 1 it is only the notch itself, 28 - 22 = 6 in the example there.
  p.w = p.beam.back().x - S.x;
  return p;
}

// Expects the same l, t, h, a and H that p was built with. The point order is kept, so the beam
// list still runs from left to right, now along the bottom face.
StepJointProfile MirrorStepProfile(const StepJointProfile& p, double l, double t, double h, double a, double H)
{
  StepJointProfile m = p;
  const auto flip = [H](V2& v) { v.y = H - v.y; };
  // Points that the kind does not have turn from (0, 0) into (0, H) here, so a zero test cannot
  // tell whether a point of a mirrored profile is in use.
  for (V2* v : {&m.S, &m.T, &m.R, &m.F, &m.G, &m.M, &m.T2, &m.Q, &m.R1, &m.R2, &m.P4, &m.P5})
    flip(*v);
  for (V2& v : m.beam)
    flip(v);
  for (V2& v : m.end)
    flip(v);
  // The directions are flipped without the shift by H. P4 to P5 therefore stays h * n, and
  // stepping along u still leads away from the beam, as the dimensions of the second strut need.
  m.u.y = -m.u.y;
  m.n.y = -m.n.y;
  if (m.kind == 2)
  {
    // The point {l, t} is the mirrored tip T. The end list holds its own copy of F, so its first
    // entry has to be replaced as well.
    m.F = Add(V2{l, t}, V2{-std::tan(a / 2), -1}, h / 2);
    m.end.front() = m.F;
  }
  return m;
}

int StepJointKind(const CString& strArt)
{
  for (int i = 0; i < 8; ++i)
    if (strArt == kKinds[i])
      return i;
  // An unknown text gives the same 0 as the first name, so a caller cannot tell the two apart.
  return 0;
}

bool StepJointAngleDrawable(int kind, double dDegrees)
{
  // Written as a negated range so that a NaN angle is refused as well.
  if (!(dDegrees > 1.0 && dDegrees < 179.0))
    return false;
  // These kinds use tan a, which grows without bound near 90 degrees. At 89.6 degrees it is about
  // 143, so for kind 1 a notch 3 deep would put S some 430 cm from the tip. An angle exactly 0.5
  // away from 90 still passes.
  const bool heel = kind == 1 || kind == 5 || kind == 6 || kind == 7;
  return !(heel && std::fabs(dDegrees - 90.0) < 0.5);
}

void CConnectionDraw::DrawStepJoint(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail)
{
  Open3D(ConnectionSketch::kStepJoint);
  Open2D(ConnectionSketch::kStepJoint);
  // Either view may be off. The geometry is worked out all the same, and every drawing step tests
  // its own pointer.
  CPlavox2D* p2 = m_bDraw2D ? m_pPlavox2D : nullptr;
  CPlavox3D* p3 = m_bDraw3D ? m_pPlavox3D : nullptr;

  StepJointGeometry g;
  TRELM_HANDLE hConnection = 0, hBeam = 0, hStrut[2] = {0, 0};
  // Only the own program reads the connection's input here and takes the results from the top
  // handle. Otherwise g keeps its defaults, one-sided and check, and the results come from the
  // "all" child.
  if (m_bOwnProgram)
  {
    hConnection = m_hInput ? TRELM_FindFirstChild(m_hInput, "anschluss") : 0;
    hBeam = m_hInput ? TRELM_FindFirstChild(m_hInput, "balken") : 0;
    hStrut[0] = m_hInput ? TRELM_FindFirstChild(m_hInput, "strebe_0") : 0;
    hStrut[1] = m_hInput ? TRELM_FindFirstChild(m_hInput, "strebe_1") : 0;
    g.oneSided = TRELM_GetInt(hConnection, "Einseitig") != 0;
    SetupMember(m_hInput, 0, "balken", 0);
    SetupMember(m_hInput, 1, "strebe_0", 0);
    if (!g.oneSided)
      SetupMember(m_hInput, 2, "strebe_1", 0);
    g.check = TRELM_GetInt(hConnection, "Nachweis") != 0;
    g.hResults = m_hResult;
  }
  else
    g.hResults = m_hResult ? TRELM_FindFirstChild(m_hResult, "all") : 0;
  CString name;
  name.Format("LF_%ld", nLoadCase);
  g.hCase = g.hResults ? TRELM_FindFirstChild(g.hResults, name) : 0;
  g.kind = StepJointKind(TRELM_GetString(hConnection, "Art"));

  const CBauteil& beam = m_Members[0];
  const CBauteil& strut = m_Members[1];
  const CBauteil& strut2 = m_Members[2];
  // An angle of exactly 0 counts as not given and is drawn as 45 degrees.
  const double angle1 = strut.WinkG.GetValue() != 0 ? strut.WinkG.GetValue() : 45.0;
  const double angle2 = strut2.WinkG.GetValue() != 0 ? strut2.WinkG.GetValue() : 45.0;
  // The second angle matters only with two struts. If one of them cannot be drawn, the whole
  // sketch is left out, not just that strut.
  bool drawable = StepJointAngleDrawable(g.kind, angle1) && (g.oneSided || StepJointAngleDrawable(g.kind, angle2));
  if (!drawable && nDetail == 0 && OstrelDeveloperMode())
  {
    CString line;
    line.Format("Versatz: Strebenwinkel %.2f / %.2f bei Art %d nicht zeichenbar; nur das Diagramm", angle1, angle2,
                g.kind);
    WriteMessageLog("CConnectionDraw", line);
  }

  if (nDetail == 0 && drawable)
  {
    // Labels: the symbol of a size not given, "?" for a notch value still to be designed.
    const auto size3 = [](double v, LPCTSTR symbol) { return v != 0 ? CString("%.0f") : Tr(symbol); };
    const CString LB3 = size3(beam.b.GetValue(), "b"), LH3 = size3(beam.h.GetValue(), "h");
    const CString LB2 = beam.b.GetValue() != 0 ? CString() : Tr("b");
    const CString LH2 = beam.h.GetValue() != 0 ? CString() : Tr("h");
    const CString Lb3 = size3(strut.b.GetValue(), "b"), Lh3 = size3(strut.h.GetValue(), "h");
    const CString Lb3b = size3(strut2.b.GetValue(), "b"), Lh3b = size3(strut2.h.GetValue(), "h");
    const double in[5] = {TRELM_GetDouble(hStrut[0], "tvv"), TRELM_GetDouble(hStrut[0], "tvh"),
                          TRELM_GetDouble(hBeam, "lv"), TRELM_GetDouble(hStrut[1], "tvv"),
                          TRELM_GetDouble(hStrut[1], "tvh")};
    const char* const resultKeys[5] = {"tv1v", "tv1h", "lv1v", "tv2v", "tv2h"};
    const char* const symbols[5] = {"tvv", "tvh", "lv", "tvv", "tvh"};
    const char* const formats[5] = {"%.1f", "%.1f", "%.0f", "%.1f", "%.1f"};
    double res[5];
    CString label[5];
    for (int i = 0; i < 5; ++i)
    {
      res[i] = TRELM_GetDouble(g.hCase, resultKeys[i]);
      label[i] = "?";
      if (g.check)
        label[i] = in[i] != 0 ? CString(formats[i]) : Tr(symbols[i]);
      // Comes after the check labels on purpose: with results shown, the result value or its
      // symbol replaces whatever the input gave.
      if (f3)
        label[i] = res[i] != 0 ? CString(formats[i]) : Tr(symbols[i]);
    }
    // The values drawn: design defaults, the input or the results.
    const double defaults[5] = {3, 3, 25, 3, 3};
    // These stand when neither results nor a check of the own program supply values, and then the
    // rear notch is 4 deep. Where a supplied value is 0, the defaults above apply instead, with 3
    // for the rear notch.
    double v[5] = {3, 4, 25, 3, 4};
    if (f3)
      for (int i = 0; i < 5; ++i)
        v[i] = res[i] != 0 ? res[i] : defaults[i];
    else if (g.check && m_bOwnProgram)
      for (int i = 0; i < 5; ++i)
        v[i] = in[i] != 0 ? in[i] : defaults[i];
    const double t = v[0], t2 = v[1], l = v[2], tb = v[3], t2b = v[4];

    const auto orDefault = [](double x, double d) { return x != 0 ? x : d; };
    const double B = orDefault(beam.b.GetValue(), 20), H = orDefault(beam.h.GetValue(), 24);
    const double b = orDefault(strut.b.GetValue(), 20), h = orDefault(strut.h.GetValue(), 20);
    const double b2 = orDefault(strut2.b.GetValue(), 20), h2 = orDefault(strut2.h.GetValue(), 20);
    const double a = angle1 * 2 * kPi / 360, a2 = angle2 * 2 * kPi / 360;
    g.B = B;
    g.H = H;
    g.p1 = BuildStepProfile(g.kind, l, t, t2, h, a, H);
    const StepJointProfile& P = g.p1;
    const bool two = !g.oneSided;
    if (two)
      g.p2 = MirrorStepProfile(BuildStepProfile(g.kind, l, tb, t2b, h2, a2, H), l, tb, h2, a2, H);
    const StepJointProfile& Q = g.p2;
    // The length grows with the wider notch opening, so that beam remains behind it. With l = 25
    // and an opening of 28.28, L is 87.5 + 28.28 = 115.78, and the cross-sections start 100
    // further right.
    g.L = 3.5 * l + (two ? std::max(P.w, Q.w) : P.w);
    const double L = g.L, X0 = L + 100;
    // The two sides of each strut across the beam. For B = 20 and b = 16 they are -2 and -18,
    // which leaves 2 on either side.
    const double y1 = -(B - b) / 2, y2 = -(B + b) / 2, y1b = -(B - b2) / 2, y2b = -(B + b2) / 2;

    // 2D members, the notch lines in black outside any group, the cross-sections
    std::vector<V2> outline = {{0, 0}};
    // The outline goes round once: the bottom face from left to right through the second notch, up
    // the far end, then back along the top. That is why the upper beam points are added in
    // reverse.
    if (two)
      outline.insert(outline.end(), Q.beam.begin(), Q.beam.end());
    outline.push_back({L, 0});
    outline.push_back({L, H});
    outline.insert(outline.end(), P.beam.rbegin(), P.beam.rend());
    outline.push_back({0, H});
    const auto polygon = [&](const std::vector<V2>& pts) {
      std::vector<double> xs, ys;
      for (const V2& p : pts)
      {
        xs.push_back(p.x);
        ys.push_back(p.y);
      }
      p2->DrawPolygon(long(pts.size()), xs.data(), ys.data());
    };
    const auto rect = [&](double x, double y, double w, double hh) {
      polygon({{x, y}, {x + w, y}, {x + w, y + hh}, {x, y + hh}});
    };
    if (p2)
    {
      polygon(P.Outline());
      polygon(outline);
      if (two)
        polygon(Q.Outline());
      p2->Graph2DDispatch21(0, 0);
      p2->SetStyle(0, 0, 0, FALSE);
      p2->Graph2DDispatch28(0);
      for (const StepJointProfile* s : {&P, &Q})
      {
        if (s == &Q && !two)
          break;
        for (const auto& seg : s->NotchLines())
          p2->DrawLine(seg.first.x, seg.first.y, seg.second.x, seg.second.y);
      }
      // Returns to group 1 and the timber colour after the black lines, before the cross-sections
      // are drawn.
      p2->Graph2DDispatch21(1, 0);
      p2->SetStyle(SketchColourTable[8], 0, 0, FALSE);
      p2->Graph2DDispatch28(0);
      if (!f2 && !f3)
      {
        rect(X0, 0, B, H);
        rect(X0, 2.5 * H, b, h);
      }
    }

    // 3D bodies of plane faces, the beam across -B ... 0, each strut centred in it
    if (p3)
    {
      const Bodies d{p3};
      const auto timber = [&] { p3->SetStyle(SketchColourTable[8], FALSE, "Arial", 14, 5.0f); };
      // Draws one strut with its notch in the beam, except for the S-T faces and the strut's far
      // end, which follow later through firstSegment and its returned edges. Notch faces of the
      // beam span its full width, those of the strut only ya to yb.
      const auto strutBody = [&](const StepJointProfile& s, double ya, double yb, bool outsideGroup) {
        const StrutEdges e = EdgesOf(s);
        // Starts at 1 because the segment S-T is left to firstSegment; starting at 0 would draw
        // that face twice.
        for (std::size_t i = 1; i + 1 < s.beam.size(); ++i)
          d.Across(s.beam[i], s.beam[i + 1], 0, -B);
        for (const auto& seg : e.notch)
          d.Across(seg.first, seg.second, ya, yb);
        d.Across(e.lower.first, e.lower.second, ya, yb);
        d.Across(e.upper.first, e.upper.second, ya, yb);
        d.Face(s.Outline(), ya);
        d.Face(s.Outline(), yb);
        std::vector<V2> line;
        if (s.frontLine)
          line.push_back(s.F);
        line.insert(line.end(), s.beam.begin(), s.beam.end());
        p3->SetStyle(0, FALSE, "Arial", 14, 5.0f);
        if (outsideGroup)
          p3->SetGroup(0, 0);
        d.Line(line, ya);
        d.Line(line, yb);
        if (outsideGroup)
          p3->SetGroup(1, 0);
        // Back to the timber style after the black lines, since the callers go on drawing faces
        // straight away.
        timber();
      };
      // the faces along the first segment S-T of a notch, across the beam and across the strut
      const auto firstSegment = [&](const StepJointProfile& s, double ya, double yb) {
        d.Across(s.beam[0], s.beam[1], 0, -B);
        const StrutEdges e = EdgesOf(s);
        d.Across(e.first.first, e.first.second, ya, yb);
        return e;
      };
      d.Across({0, 0}, {0, H}, 0, -B);
      strutBody(P, y1, y2, false);
      d.Face(outline, 0);
      d.Face(outline, -B);
      if (two)
        strutBody(Q, y1b, y2b, true);
      d.Across({L, 0}, {L, H}, 0, -B);
      // The top face is drawn in two pieces, up to S and from the last notch point on, so that the
      // notch stays open. The bottom face is split the same way with a second strut and is a
      // single face without one.
      d.Across({0, H}, P.S, 0, -B);
      d.Across(P.beam.back(), {L, H}, 0, -B);
      const StrutEdges e1 = firstSegment(P, y1, y2);
      d.Across(e1.farEnd.first, e1.farEnd.second, y1, y2);
      if (two)
      {
        d.Across({0, 0}, Q.S, 0, -B);
        d.Across(Q.beam.back(), {L, 0}, 0, -B);
        const StrutEdges e2 = firstSegment(Q, y1b, y2b);
        d.Across(e2.farEnd.first, e2.farEnd.second, y1b, y2b);
        p3->SetStyle(0, FALSE, "Arial", 14, 5.0f);
        p3->Refresh();
      }
      else
        d.Across({0, 0}, {L, 0}, 0, -B);
    }

    // Dimensions: each selects its group; the cross-sections' 2D ones are left out with results.
    const long kind2D = f3 ? 0 : 2;
    bool dimStyle = false;
    // Sets the 3D dimension style once, at the first dimension. Both the second strut's block and
    // the general one call it, and the flag turns the later call into a no-op.
    const auto beginDims = [&] {
      if (dimStyle || !p3)
        return;
      dimStyle = true;
      p3->SetStyle(0, FALSE, "Arial", 14, 5.0f);
      p3->Graph3DDispatch19(0, FALSE, 1, 1.0f);
    };
    const auto dim3 = [&](long group, const P3& first, const P3& second, const P3& line, const P3& dir,
                          const CString& text) {
      if (!p3)
        return;
      p3->SetGroup(group, 0);
      p3->DrawDimension(first, second, line, dir, text);
    };
    // where a text does not fit between its extension lines: 0 beyond the end it reads towards
    // first, 1 that end, -1 the end it reads from
    const auto dim2 = [&](long group, double xa, double ya, double xb, double yb, double dx, double dy,
                          const CString& text, short depth, short beyond = 0) {
      if (!p2)
        return;
      p2->Graph2DDispatch21(group, kind2D);
      p2->SetStyle(0, 0, 0, FALSE);
      p2->DrawDimension(xa, ya, xb, yb, dx, dy, 10, 5, text, depth, FALSE, beyond);
    };
    const auto at = [](V2 p, double y) { return P3(p.x, y, p.y); };
    // Kinds 4 to 7 have a second tooth. For the others t2 does not enter the profile, so its
    // dimension is left out.
    const bool doubleNotch = g.kind >= 4;
    const bool sections2D = !f3;
    const CString Lt = label[0], Lt2 = label[1], Ll = label[2], Ltb = label[3], Lt2b = label[4];

    if (two)
    {
      // The negative height makes the rectangle hang down from -1.5 * H, so the second strut's
      // section grows away from the beam's section above it.
      if (p2 && !f2 && !f3)
        rect(X0, -1.5 * H, b2, -h2);
      if (p2)
        p2->Graph2DDispatch55();
      if (f1)
      {
        beginDims();
        dim3(5, P3(0, -B, 0), P3(0, -B, tb), P3(-10, -B, 0), P3(0, 0, 1), Ltb);
        dim3(9, at(Q.P4, y1b), at(Q.P4, y2b), at(Add(Q.P4, Q.u, 10), -B), P3(0, -1, 0), Lb3b);
        dim3(10, at(Q.P4, y1b), at(Q.P5, y1b), at(Add(Q.P5, Q.u, 10), y1b), P3(h2 * Q.n.x, 0, h2 * Q.n.y), Lh3b);
        dim2(5, 0, 0, 0, tb, -10, 0, Label2D(Ltb, "%.1f"), 1);
        // the second strut's section below the beam's: its texts below it, where they leave
        // their lines, never up towards the beam's section
        if (sections2D)
        {
          dim2(9, X0, -1.5 * H, X0 + b2, -1.5 * H, 0, -h2 - 10, Label2D(Lb3b, "%.0f"), 0, -1);
          dim2(10, X0 + b2, -1.5 * H, X0 + b2, -1.5 * H - h2, 10, 0, Label2D(Lh3b, "%.0f"), 0, -1);
        }
        if (doubleNotch)
        {
          dim3(11, P3(0, -B, 0), P3(0, -B, t2b), P3(L + 10, -B, 0), P3(0, 0, 1), Lt2b);
          dim2(11, L, 0, L, t2b, 10, 0, Label2D(Lt2b, "%.1f"), 1);
        }
      }
    }
    if (p2)
      p2->Graph2DDispatch55();
    if (p3)
      p3->Refresh();

    if (f1)
    {
      beginDims();
      dim3(2, P3(0, 0, 0), P3(0, -B, 0), P3(L + 10, 0, 0), P3(0, -1, 0), LB3);
      dim3(3, P3(L, 0, 0), P3(L, 0, H), P3(L + 10, 0, 0), P3(0, 0, 1), LH3);
      dim3(4, P3(0, -B, H - t), P3(0, -B, H), P3(-10, -B, H - t), P3(0, 0, 1), Lt);
      dim3(7, at(P.P4, y1), at(P.P4, y2), at(Add(P.P4, P.u, 10), -B), P3(0, -1, 0), Lb3);
      dim3(8, at(P.P4, y1), at(P.P5, y1), at(Add(P.P5, P.u, 10), y1), P3(h * P.n.x, 0, h * P.n.y), Lh3);
      // The sections stand one above the other, the strut's over the beam's: each section's
      // texts beside it, where they leave their lines away from the other section (the beam's
      // width to the left below it, its depth below its lower end; the strut's width over it, to
      // the left, and its depth above its upper end), none in the gap between them.
      if (sections2D)
      {
        dim2(2, X0, 0, X0 + B, 0, 0, -10, LB2, 0, -1);
        dim2(3, X0 + B, 0, X0 + B, H, 10, 0, LH2, 0, -1);
        dim2(7, X0, 2.5 * H + h, X0 + b, 2.5 * H + h, 0, 10, Label2D(Lb3, "%.0f"), 0, -1);
        dim2(8, X0 + b, 2.5 * H, X0 + b, 2.5 * H + h, 10, 0, Label2D(Lh3, "%.0f"), 0, 1);
      }
      dim2(4, 0, H, 0, H - t, -10, 0, Label2D(Lt, "%.1f"), 1);
      if (doubleNotch)
      {
        dim3(12, P3(0, -B, H - t2), P3(0, -B, H), P3(L + 10, -B, H - t2), P3(0, 0, 1), Lt2);
        dim2(12, L, H, L, H - t2, 10, 0, Label2D(Lt2, "%.1f"), 1);
      }
      // The length l runs from the beam's end at x = 0 to the notch tip T, not to the edge S on
      // the beam face.
      dim3(6, P3(0, 0, H), P3(l, 0, H), P3(0, -B - 10, H), P3(1, 0, 0), Ll);
      dim2(6, l, 0, 0, 0, 0, -10, Label2D(Ll, "%.0f"), 0);
    }
    // black again after the dimension stage, whether or not it drew anything
    if (p3)
      p3->SetStyle(0, FALSE, "Arial", 14, 5.0f);
    // Set even when both views are off, because it vouches for the geometry in g and not for
    // anything visible.
    g.drawn = true;
  }
  if (f2 && g.drawn)
    DrawStepJointLoads(*this, g, nLoadCase);
  // The chart also runs when the members were not drawn. Then p1, p2 and L still hold their
  // defaults, and only the kind, the flags and the result handles are filled.
  if (f3 || nDetail != 0)
    DrawStepJointChart(*this, g, nLoadCase);
  // Reached on every path, as the function has no early return. One added above would leave the
  // sketch opened at the start without its Close.
  Close(ConnectionSketch::kStepJoint);
}

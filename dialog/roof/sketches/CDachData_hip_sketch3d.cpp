// CDachData: the spatial sketch of the hip rafter: the hip and its mirror image, the main rafters
// beside it, the ridge purlin, the jack rafters, the purlins and posts of the supports, the
// reinforcements, the eaves outline and the labels. Members are swept as bars and trimmed by
// planes that are never drawn.
#include "CDachData.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CPolyField.h"
#include "HipRafterSketchRecords.h"
#include "SketchPainter.h"
#include "roof_sketch_shared.h"
#include "sketch_menu.h"
#include "toolbox_builders.h"
#include "toolbox_pointlist.h"
#include "toolbox_utilities.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr COLORREF kPlaneColour = 0x14040C0;
constexpr COLORREF kHipColour = 0x417D;
constexpr COLORREF kPurlinColour = 0x64B4;
constexpr COLORREF kEaveColour = 0x808080;

const unsigned kHipMenu3D = SKETCH_MENU_DIMENSIONS | SKETCH_MENU_FONT_SIZE | SKETCH_MENU_SUPPORTS |
                            SKETCH_MENU_SKETCH_TO_REPORT | SKETCH_MENU_REINFORCEMENT;

XYZ At(XY p, double z) { return MakePoint3DFromXY(p, z); }
// A vertical quadrilateral over the segment p1–p2 from z1 up to z2.
XYZVector VerticalPlane(XY p1, XY p2, double z1, double z2)
{
  return XYZVector{At(p1, z1), At(p2, z1), At(p2, z2), At(p1, z2)};
}
} // namespace

void CDachData::AddHipMenu3D(CPlavox3D* pControl)
{
  if (pControl)
    CBaseData::AddSketchMenu3D(pControl, &m_Steu.grafik, kHipMenu3D);
}

void CDachData::DrawHipRafterSketch3D()
{
  const DACH_GrafikType& opt = m_Steu.grafik;
  HipRafterSketchAnnotations a;
  CollectHipRafterSketchAnnotations(a, true);
  const bool mirrored = a.mirrored;
  a.mirrored = false;
  HipRafterSketchGeometry g;
  ComputeHipRafterGeometry(g, a, opt.lasten3d == 0);
  CPlavox3D* c = m_p3DControl;
  if (!c)
    return;

  SketchPainter p;
  BeginRoofSketch3D(*this, p, c, g.viewLow, g.viewHigh);
  AddHipMenu3D(c);

  CPolyField scratch(nullptr, CPolyField::kNoColour);
  CPolyField hip(c, kHipColour), mainRafters(c, a.colours[3]), ridge(c, kPurlinColour), jacks(c, a.colours[3]);
  CPolyField supports(c, kPurlinColour), steel(c, a.colours[11]), timber(c, a.colours[13]);
  CPolyField planes1(c, kPlaneColour), planes2(c, kPlaneColour), planes3(c, kPlaneColour), planes4(c, kPlaneColour);
  BarBuilder bars(scratch);

  const double pi = std::numbers::pi;
  const double M = a.extent, qb = a.qb, qd = a.qd;
  const double tanH = std::tan(a.aH), tanF = std::tan(a.aF), tanT = std::tan(a.aT);
  const double z0 = -a.qdVertH / 2;
  const double zRidgePurlin = -a.qdVertH;
  const double zEave = z0 - a.hh - a.lkhTanH;
  const double rx = -a.hipTrueAngle, rz = -(pi / 2 - a.aT);
  auto placeLikeHip = [&](CPolyField& f) {
    f.Rotate(rx, 0, rz);
    f.Translate(MakePoint3D(0, 0, z0));
  };
  auto axisHeight = [&](double x) { return z0 - x * tanH; };

  // The hip: along y, then turned down to its plan direction at its true inclination.
  hip.Append(bars.Centred(MakePoint3D(0, -M / 2, 0), MakePoint3D(0, a.hipTrueLength, 0), qb, qd));
  placeLikeHip(hip);
  XYZ axisEnds[2] = {MakePoint3D(0, -M / 2, 0), MakePoint3D(0, a.hipTrueLength, 0)};
  RotatePoints3D(axisEnds, 2, rx, 0, rz);
  TranslatePointArray3D(axisEnds, 2, 0, 0, z0);
  const XYZ S = axisEnds[0], E = axisEnds[1];

  // The first main rafter beside the hip's lower edge, and the ridge purlin under the rafters.
  CPolyField mainRafter(c, a.colours[3]);
  mainRafter.Append(bars.Centred(MakePoint3D(-M / 2, -a.dT - qb / 2, M / 2 * tanH + z0),
                                 MakePoint3D(g.hipTip.x, -a.dT - qb / 2, zEave), qb, qd));
  ridge.Append(bars.Centred(At(g.ridgeEnd3D, zRidgePurlin - qd / 2), At(g.hipTop, zRidgePurlin - qd / 2), qb, qd));

  // The cutting planes.
  const double zLow = z0 - M / 2, zHigh = M / 2;
  const XYZVector ridgeCentre = VerticalPlane(g.hipEndEdgeCentre, g.ridgeEnd3D, zLow, zHigh);
  planes1.AddPolygon(ridgeCentre);
  planes1.AddPolygon(VerticalPlane(MakePoint2D(g.ridgeBandLeftTop.x, -a.dT), MakePoint2D(g.hipLowerEdgeTop.x, -a.dT),
                                   zLow, zHigh));
  planes2.AddPolygon(ridgeCentre);
  planes3.AddPolygon(ridgeCentre);
  planes3.AddPolygon(VerticalPlane(g.hipTop, g.hipTip, zLow, zHigh));
  planes4.AddPolygon(XYZVector{S, E, MakePoint3D(E.x, E.y + M / 2, E.z)});

  CutReferencePoint atTip;
  atTip.x = g.hipTip.x, atTip.y = g.hipTip.y, atTip.z = zRidgePurlin;
  hip.CutWithField(planes1, atTip, false, false);
  mainRafter.CutWithField(planes2, atTip, false, false);

  // Reinforcements against the hip's side face, from xa over xl along the hip's true length.
  if (opt.querschnittsverst3d && opt.berart == 1)
    for (const ReinforcementSketchItem& r : g.reinforcements)
    {
      if (r.kind != 1 && r.kind != 2)
        continue;
      const double k = a.hipTrueLength / (a.lkh + a.lh);
      const double t4 = (a.lh - r.xa) * k, t6 = r.xl * k;
      XYVector section = r.outline;
      RotatePoints(section, 0, 0, pi);
      const double zr = qd / 2 - XYVectorMaxY(section) - r.z;
      scratch.AddBar(MakePoint3D(-qb / 2 - r.halfWidth, t4 - t6, zr), MakePoint3D(-qb / 2 - r.halfWidth, t4, zr),
                     section);
      placeLikeHip(scratch);
      (r.kind == 1 ? steel : timber).Append(scratch);
    }

  // The main rafters at the spacing qb + e.
  mainRafters.Append(mainRafter);
  for (int i = 1, n = DachRafterPairs(m_Steu.anzsparren3d); i < n; ++i)
    mainRafters.AppendTranslated(mainRafter, MakePoint3D(0, -i * (qb + a.e), 0));

  // Jack rafters of the main roof and of the hip end, and the hip end's centre rafter.
  for (const XYPair& j : g.mainJacks)
    jacks.Append(bars.Centred(At(j.p1, axisHeight(j.p1.x)), At(j.p2, zEave), 0.75 * qb, 0.75 * qd));
  for (const XYPair& j : g.hipEndJacks)
    jacks.Append(bars.Centred(At(j.p1, axisHeight(j.p1.x)), At(j.p2, zEave), qb, qd));
  jacks.Append(bars.Centred(At(g.hipTop, zRidgePurlin), At(g.hipEndEdgeCentre, zEave), qb, qd));

  // Purlins and posts of the supports by their construction "ausb".
  if (opt.auflager3d)
    for (const SupportSketchItem& s : g.planSupports)
    {
      if (std::fabs(s.x - a.lh) < 1e-9 && s.ausb != 1)
        continue;
      const double ox = s.dx, oy = s.dy;
      const XY P = MakePoint2D(s.position.x - ox, s.position.y + oy);
      const double zs = z0 - (a.lh - s.x) * tanH;
      const double underside = -a.qdVertH / 2;  // the rafters' underside against their axis
      if (s.ausb == 2 || s.ausb == 5)
      {
        // Along the ridge, its top under the rafters and its face towards +x at P.x; "across"
        // of a bar towards −y is −x.
        CPolyField& purlin = bars.Bar(MakePoint3D(P.x, P.y + M / 2, zs), MakePoint3D(P.x, g.ridgeEnd3D.y, zs), 0, qd,
                                      underside - qd, underside);
        purlin.Translate(MakePoint3D(ox, 0, oy));
        CutReferencePoint keep;
        keep.x = P.x, keep.y = g.ridgeEnd3D.y, keep.z = zRidgePurlin;
        purlin.CutWithField(planes3, keep, true, false);
        supports.Append(purlin);
      }
      if (s.ausb == 2 || s.ausb == 3)
      {
        CPolyField& purlin = bars.Centred(MakePoint3D(P.x + M / 2, P.y + M / 2 * tanF, zs),
                                          MakePoint3D(-M / 2, P.y - (a.lh - s.x + M / 2) * tanF, zs), qd / 2, qd);
        purlin.Translate(MakePoint3D(0, ox * tanT - qd / 4, oy - (qd + a.qdVertH) / 2));
        CutReferencePoint keep;
        keep.x = 0.01, keep.y = P.y - (a.lh - s.x) * tanF, keep.z = zRidgePurlin;
        purlin.CutWithField(planes3, keep, true, false);
        purlin.CutWithField(planes4, keep, true, false);
        supports.Append(purlin);
      }
      if (s.ausb == 1)
        supports.Append(bars.Centred(MakePoint3D(P.x, P.y, zs), MakePoint3D(P.x, P.y, zEave), qd, qd));
    }

  // Both sides of the ridge line; the hip the 2D sketch shows in colour 2.
  const COLORREF shown = a.colours[2], other = a.colours[3];
  hip.SetColour(mirrored ? other : shown);
  for (CPolyField* f : {&hip, &mainRafters, &ridge, &jacks, &supports, &steel, &timber})
    f->Draw(c, false, false);
  hip.SetColour(mirrored ? shown : other);
  for (CPolyField* f : {&hip, &mainRafters, &jacks, &supports, &steel, &timber})
  {
    f->MirrorX(0);
    f->Draw(c, false, false);
  }

  // The eaves outline.
  p.SetColour3D(c, kEaveColour, FALSE);
  p.DrawLine3D(c, At(g.otherEaveEnd3D, zEave), At(g.otherHipTip, zEave));
  p.DrawLine3D(c, At(g.otherHipTip, zEave), At(g.hipEndEdgeCentre, zEave));
  p.DrawLine3D(c, At(g.hipEndEdgeCentre, zEave), At(g.hipTip, zEave));
  p.DrawLine3D(c, At(g.hipTip, zEave), At(g.eaveEnd3D, zEave));

  if (opt.bemassung3d)
  {
    const double sx = mirrored ? -1.0 : 1.0;
    const double yL = std::max(g.hipEndEdgeCentre.y, g.hipTip.y), zL = zEave - 2 * a.dimensionSpacing;
    auto label = [&](XYZ p1, XYZ p2, const CString& text) { DrawDimensionText3D(p, c, p1, p2, text); };
    label(MakePoint3D(sx * g.lhDimStart.x, yL, zL), MakePoint3D(sx * g.lhDimEnd.x, yL, zL), a.txtLh);
    label(MakePoint3D(sx * g.lhDimEnd.x, yL, zL), MakePoint3D(sx * g.lkhDimEnd.x, yL, zL), a.txtLkh);
    label(MakePoint3D(sx * g.lkhDimEnd.x, 0, zL), MakePoint3D(sx * g.lkhDimEnd.x, a.lwt, zL), a.txtLwt);
    label(MakePoint3D(sx * g.hipTop.x, g.hipTop.y, zL), MakePoint3D(sx * g.hipEndEdgeCentre.x, g.hipEndEdgeCentre.y, zL),
          a.txtLwf);
    label(MakePoint3D(sx * g.lkhDimEnd.x, a.lwt - a.sh, zEave), MakePoint3D(sx * g.lkhDimEnd.x, a.lwt, zEave),
          a.txtSh);
    label(MakePoint3D(0, a.lwf, zEave), MakePoint3D(0, a.lwf, z0), a.txtHh);
  }
  p.Refresh3D(c);
}

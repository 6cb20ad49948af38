/*
 * Builds the roof around a valley rafter as coloured solid bars and draws it with its eaves
 * outline and dimensions. The drawing routine computes the geometry unmirrored and hands it to the
 * model builder, which makes overlong bars, trims them with cutting planes and mirrors the
 * finished sets last. All heights come from one small set of levels, so bars, planes and dimension
 * lines fit together. Valley rafter B and its reinforcements share one placement and so stay
 * aligned.
 */
#include "ValleyRafterSketch.h"

#include "CDachData.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "SketchPainter.h"
#include "roof_sketch_shared.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_utilities.h"
#include "toolbox_pointlist.h"
#include "toolbox_time.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr COLORREF kPlaneColour = 0x14040C0;
// COLORREF keeps red in its lowest byte: 0x417D is red 125, green 65, blue 0, a brown that sets
// valley rafter B apart from the other timber.
constexpr COLORREF kValleyBColour = 0x417D;
constexpr COLORREF kSupportColour = 0x64B4;
constexpr COLORREF kEavesColour = 0x808080;

XYZ At(XY p, double z) { return MakePoint3DFromXY(p, z); }

// The point names one side of a cutting plane, and keep tells whether the part on that side stays
// or goes.
CutReferencePoint Reference(XY p, double z, bool keep)
{
  CutReferencePoint r;
  r.x = p.x, r.y = p.y, r.z = z, r.keep = keep;
  return r;
}

// The levels of the model: the rafter axes at the eaves, the secondary ridge, the ridge purlin's
// axis.
struct Levels
{
  double ze, zs, zp;
};

// Heights count from z = 0, with the main rafters' axes meeting dv / 2 below it. The ridge
// purlin's top touches the rafters' underside at -dv. With dv = qd = 0.2, dhn = 0, hn = 3 and a
// drop of 0.5: ze = -3.6, zs = -0.1, zp = -0.3.
Levels LevelsOf(const ValleyRafterSketchData& d)
{
  const double dv = d.depthVertical;
  return {-dv / 2 - d.dhn - d.hn - d.overhangDrop, -dv / 2 - d.dhn, -dv - d.qd / 2};
}

double Distance3DOf(XY a, double za, XY b, double zb)
{
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (za - zb) * (za - zb));
}

// The vertical side plane of a valley rafter along one of its edge lines in plan.
XYZVector SidePlane(const Line2D& edge, double zLow, double zHigh)
{
  // Three corners fix the plane, so the edge needs a length and zLow must differ from zHigh.
  const XY a = edge.GetStartPoint(), b = edge.GetEndPoint();
  return XYZVector{At(a, zHigh), At(b, zHigh), At(b, zLow)};
}
} // namespace

// Tilt is the arc sine of rise over true length, turn the arc tangent of the plan offsets. A rise
// of 3 over a plan length of 4 gives a true length of 5 and a tilt of 36.87°. Absolute values drop
// the direction, so the caller supplies the signs, as valley rafter A does.
ValleyRafterTurns ValleyRafterAngles(const ValleyRafterSketchData& d, const ValleyRafterGeometry& g)
{
  const Levels z = LevelsOf(d);
  const XY V = g.valleyPoint, P1 = g.outlinePoints[1], P4 = g.outlinePoints[4];
  ValleyRafterTurns t;
  t.tiltB = ArcSinRatio(std::fabs(z.zs - z.ze), Distance3DOf(V, z.zs, P4, z.ze));
  t.turnB = AtanRatio(std::fabs(P4.y - V.y), std::fabs(P4.x - V.x));
  t.tiltA = ArcSinRatio(std::fabs(z.zs - z.ze), Distance3DOf(V, z.zs, P1, z.ze));
  t.turnA = AtanRatio(std::fabs(P1.y - V.y), std::fabs(P1.x - V.x));
  return t;
}

// Expects a field built along y with its origin at the eaves end. The turn must come before the
// shift: it acts about the origin, which is still the bar's end at that moment.
void PlaceOnValleyB(const ValleyRafterSketchData& d, const ValleyRafterGeometry& g, CPolyField& field)
{
  const ValleyRafterTurns t = ValleyRafterAngles(d, g);
  const XY P4 = g.outlinePoints[4];
  field.Rotate(t.tiltB, 0, t.turnB);
  field.Translate(MakePoint3D(P4.x, P4.y, LevelsOf(d).ze + d.qd / 2));
}

// g must be computed without mirroring even when d.mirrorX is set, because the flag here only
// mirrors the finished sets.
ValleyRafterModel BuildValleyRafterModel(const ValleyRafterSketchData& d, const ValleyRafterGeometry& g,
                                         CPlavox3D* c, bool withSupports, bool withReinforcements)
{
  const double S = d.sketchScale, phi = d.pitchMain, psi = d.pitchSecondary, dv = d.depthVertical;
  const double qb = d.qb, qd = d.qd, pi = std::numbers::pi;
  const XY* P = g.outlinePoints;
  const XY V = g.valleyPoint, J = g.valleyAValleyBJoint, K = g.valleyBValleyAJoint;
  // xr is the ridge axis in plan. top is the overrun by which bars and planes reach past their
  // joints, so that each cut goes right through.
  const double xr = (P[7].x + P[8].x) / 2, top = 0.5 * S;
  const auto [ze, zs, zp] = LevelsOf(d);

  ValleyRafterModel m;
  // The colours must stand in the order of the ValleyRafterModel indices, which address the sets
  // below.
  const COLORREF timber = d.colours[3];
  for (COLORREF colour : {timber, timber, kValleyBColour, timber, timber, timber, timber, timber, kSupportColour,
                          d.colours[11], d.colours[13]})
    m.sets.emplace_back(c, colour, true);
  // These references are taken after the last set is added, so no later growth can invalidate
  // them.
  CPolyField& ridgePurlin = m.sets[ValleyRafterModel::kRidgePurlin];
  CPolyField& secondaryRidge = m.sets[ValleyRafterModel::kSecondaryRidge];
  CPolyField& valleyB = m.sets[ValleyRafterModel::kValleyB];
  CPolyField& valleyA = m.sets[ValleyRafterModel::kValleyA];
  CPolyField& farRafters = m.sets[ValleyRafterModel::kFarRafters];
  CPolyField& nearRafters = m.sets[ValleyRafterModel::kNearRafters];
  CPolyField& secondary = m.sets[ValleyRafterModel::kSecondaryRafters];
  CPolyField& secondaryMirrored = m.sets[ValleyRafterModel::kSecondaryRaftersMirrored];
  CPolyField& supports = m.sets[ValleyRafterModel::kSupports];

  // The builder works in this one field: a finished bar has to be copied or appended before the
  // next is built.
  CPolyField scratch(nullptr, CPolyField::kNoColour);
  BarBuilder bars(scratch);
  // Every member qb wide and qd deep, at right angles to its axis.
  auto member = [&](XYZ start, XYZ end) -> CPolyField& { return bars.Centred(start, end, qb, qd); };

  // 3. The cutting planes, never drawn.
  CPolyField ridgePlane(c, kPlaneColour), valleyPlanes(c, kPlaneColour), axisPlane(c, kPlaneColour);
  CPolyField mainRoofPlane(c, kPlaneColour), junctionPlanes(c, kPlaneColour);
  ridgePlane.AddPolygon({MakePoint3D(xr, P[7].y, top), MakePoint3D(xr, P[14].y, top),
                         MakePoint3D(xr, P[14].y, zp - top)});
  valleyPlanes.AddPolygon({At(V, top), At(P[4], top), At(P[4], ze)});
  valleyPlanes.AddPolygon({At(V, top), At(P[1], top), At(P[1], ze)});
  axisPlane.AddPolygon({MakePoint3D(P[8].x, 0, top), MakePoint3D(d.gableOffset, 0, top),
                        MakePoint3D(d.gableOffset, 0, zp - top)});
  // The plane through the near slope's rafter axes, from the ridge down to the eaves.
  mainRoofPlane.AddPolygon({MakePoint3D(P[7].x, P[7].y, -dv / 2), At(P[5], ze), At(P[16], ze)});
  junctionPlanes.AddPolygon({At(K, top), At(J, top), At(J, zp - top)});
  junctionPlanes.AddPolygon({MakePoint3D(J.x, J.y - top, -d.dhn), MakePoint3D(J.x, J.y + top, -d.dhn),
                             MakePoint3D(K.x, J.y + top, qd / 2 - d.dhn)});

  // 4. The main ridge purlin.
  ridgePurlin.Append(member(MakePoint3D(xr, P[7].y, zp), MakePoint3D(xr, P[13].y, zp)));

  // 5. Rafters of both main slopes: one bar cut at the ridge, copied along the roof.
  {
    // The bar starts past the ridge on its own slope line: with top = 2 and a 45° pitch, 2 beyond
    // the ridge and 2 above its axis.
    CPolyField first = member(MakePoint3D(xr - top, P[13].y - qb / 2, top * std::tan(phi) - dv / 2),
                              MakePoint3D(0, P[13].y - qb / 2, ze));
    first.CutWithField(ridgePlane, Reference(MakePoint2D(0, 0), zs, true), false, false);
    const int n = static_cast<int>(g.mainRafters.size());
    // Taking off one width sets the first and last rafter flush with the roof's ends: 10.1 long,
    // qb = 0.1 and n = 10 give a step of 1 and eleven rafters. With n = 0 the single first rafter
    // remains.
    const double step = n > 0 ? (std::fabs(P[10].y - P[11].y) - qb) / n : 0.0;
    nearRafters.Append(first);
    for (int i = 1; i <= n; ++i)
      nearRafters.AppendTranslated(first, MakePoint3D(0, -step * i, 0));
    // The far slope is copied before the valley cut, so its rafters stay whole.
    farRafters.Append(nearRafters);
    farRafters.MirrorX(xr);
    nearRafters.CutWithField(valleyPlanes, Reference(g.gableMid, zs, false), false, true);
  }

  // 6. The secondary ridge beam.
  secondaryRidge.Append(member(At(g.ridgeAtRidgeStrip, zs - dv / 2), At(g.gableMid, zs - dv / 2)));

  // 7. Rafters of both secondary slopes: one bar cut at the secondary axis, copied from the gable
  // towards V, mirrored to the other slope, both turned to the secondary roof's direction.
  {
    const double x0 = d.gableOffset - qb / 2;
    CPolyField first =
        member(MakePoint3D(x0, d.ln + d.lkh, ze), MakePoint3D(x0, -top, zs + top * std::tan(psi)));
    // This reference lies on the overrun beyond the axis, hence keep is false; the main rafter's
    // cut names the side that stays.
    first.CutWithField(axisPlane, Reference(MakePoint2D(0, -top), ze, false), false, false);
    const int count = static_cast<int>(g.secondaryRafters.size());
    const double step = count > 0 ? (Distance2D(V.x, V.y, g.gableMid.x, g.gableMid.y) - qb) / count : 0.0;
    secondary.Append(first);
    // Unlike the main rafters, this makes count bars, not count + 1: the place at V stays empty. A
    // length of 4.1 with qb = 0.1 and count = 4 puts them at 0, 1, 2 and 3 from the gable.
    for (int i = 1; i < count; ++i)
      secondary.AppendTranslated(first, MakePoint3D(-step * i, 0, 0));
    secondaryMirrored.Append(secondary);
    secondaryMirrored.MirrorY(0);
    // Spacing, axis cut and mirroring need the slopes parallel to x; the valley cuts below need
    // them in their final direction.
    for (CPolyField* f : {&secondary, &secondaryMirrored})
      f->Rotate(0, 0, -(pi / 2 - d.a));
    secondaryRidge.CutWithField(mainRoofPlane, Reference(g.gableMid, zs, true), true, false);
    // The same planes as for the near main rafters, but here the gable side stays.
    secondary.CutWithField(valleyPlanes, Reference(g.gableMid, zs, true), false, false);
    secondaryMirrored.CutWithField(valleyPlanes, Reference(g.gableMid, zs, true), false, false);
  }

  // 8. The valley rafters, built along y and turned onto their axes; they meet in the junction.
  const ValleyRafterTurns t = ValleyRafterAngles(d, g);
  valleyB.Append(member(MakePoint3D(0, 0, 0), MakePoint3D(0, Distance2D(P[4].x, P[4].y, V.x, V.y) + S, 0)));
  PlaceOnValleyB(d, g, valleyB);
  // A is built towards negative y, so both its angles are negated. The extra S carries each valley
  // rafter past V for the junction planes to trim.
  valleyA.Append(member(MakePoint3D(0, 0, 0), MakePoint3D(0, -(Distance2D(P[1].x, P[1].y, V.x, V.y) + S), 0)));
  valleyA.Rotate(-t.tiltA, 0, -t.turnA);
  valleyA.Translate(MakePoint3D(P[1].x, P[1].y, ze + qd / 2));
  valleyB.CutWithField(junctionPlanes, Reference(P[4], ze, true), true, false);
  valleyA.CutWithField(junctionPlanes, Reference(P[1], ze, true), true, false);
  // The jack rafters end at the valley rafters' faces towards the main roof, the secondary
  // rafters at their faces towards the secondary roof.
  {
    const double low = zp - top;
    CPolyField mainFaces(nullptr, CPolyField::kNoColour), faceA(nullptr, CPolyField::kNoColour),
        faceB(nullptr, CPolyField::kNoColour);
    mainFaces.AddPolygon(SidePlane(g.valleyBMinus, low, top));
    mainFaces.AddPolygon(SidePlane(g.valleyAPlus, low, top));
    faceA.AddPolygon(SidePlane(g.valleyAMinus, low, top));
    faceB.AddPolygon(SidePlane(g.valleyBPlus, low, top));
    // The earlier cut ended these rafters at the valley axes; this one takes them back to the
    // faces, removing the side where J lies.
    nearRafters.CutWithField(mainFaces, Reference(J, ze, false), true, true);
    secondary.CutWithField(faceA, Reference(g.gableMid, zs, true), true, false);
    secondaryMirrored.CutWithField(faceB, Reference(g.gableMid, zs, true), true, false);
  }

  // 9. Reinforcements beside valley rafter B, from xa over xl along its true length.
  if (withReinforcements)
  {
    // f converts lengths along the plan run into true lengths, and adding lkh counts them from the
    // eaves end. With a true length of 6 over 0.5 + 4.5, f = 1.2: xa = 1 and xl = 2 reach from 1.8
    // to 4.2.
    const double f = Distance3DOf(P[4], ze, V, zs) / (d.lkh + d.valleyRun);
    for (const ReinforcementFigure& r : g.reinforcementFigures)
    {
      if (r.kind != 1 && r.kind != 2)
        continue;
      XYVector section = r.outline;
      RotatePoints(section, 0, 0, pi);
      // Measured after the half turn, so that the section's highest point lies r.z below the
      // rafter's top at qd / 2.
      const double z0 = qd / 2 - XYVectorMaxY(section) - r.z;
      const double x = -qb / 2 - r.halfWidth;
      bars.Section(MakePoint3D(x, (r.xa + d.lkh) * f, z0), MakePoint3D(x, (r.xa + d.lkh + r.xl) * f, z0), section);
      PlaceOnValleyB(d, g, scratch);
      m.sets[r.kind == 1 ? ValleyRafterModel::kSteel : ValleyRafterModel::kTimber].Append(scratch);
    }
  }

  // 10. Purlins and posts at the supports by their construction "ausb".
  if (withSupports)
  {
    const Line2D gable = g.gableLine;
    // The same direction as the turned secondary ridge: a = 90° gives 0, a line parallel to x.
    const double cotGable = CotTimes(pi - d.a, 1.0);
    auto toGable = [&](XY p) {
      Line2D along;
      along.SetThroughPoints(p, MakePoint2D(p.x + top, p.y + top * cotGable));
      return IntersectLines(along, gable);
    };
    for (const SupportFigure& s : g.planSupportFigures)
    {
      const int k = s.ausb;
      // A support at x = lh gets no purlin whatever its "ausb"; only a post (1) is built there.
      if (std::fabs(s.x - d.lh) < 1e-9 && k != 1)
        continue;
      const XY Q = s.position;
      const double zq = ze + (d.lkh + s.x) * std::tan(phi);
      const double x1 = Q.x + s.dx - qd, x2 = Q.x + s.dx;
      // Both purlin parts start from the edge A to B on valley rafter B's line, so with "ausb" 2
      // they meet in a mitre.
      const XY A = g.valleyLineB.PointAtX(x1), B = g.valleyLineB.PointAtX(x2);
      auto purlin = [&](const XYVector& plan) {
        bars.Section(MakePoint3D(0, 0, zq + qd / 2), MakePoint3D(0, 0, zq - qd / 2), plan);
        // Lowers the purlin from the rafter axis to below the rafter: with qd = 0.2 and dv = 0.24
        // its axis lies 0.22 down and its top 0.12, at the underside. dy shifts it further.
        scratch.Translate(MakePoint3D(0, 0, s.dy - (qd + dv) / 2));
        supports.Append(scratch);
      };
      if (k == 2 || k == 5)
        purlin(XYVector{A, B, MakePoint2D(x2, P[5].y), MakePoint2D(x1, P[5].y)});
      if (k == 2 || k == 4)
        purlin(XYVector{A, B, toGable(B), toGable(A)});
      if (k == 1)
        supports.Append(member(At(Q, zq), At(Q, ze)));
    }
  }

  // 12. The model as the plan shows it.
  if (d.mirrorX)
    for (CPolyField& f : m.sets)
      f.MirrorX(0);
  return m;
}

void DrawValleyRafterSketch3D(CDachData& roof)
{
  const DACH_GrafikType& opt = roof.m_Steu.grafik;
  ValleyRafterSketchData d;
  PrepareValleyRafterSketchData(roof, d, true);
  const bool mirrored = d.mirrorX;
  // Cleared before the geometry is computed, since the mirroring follows once at the end: by
  // modelData for the bars, by sx for lines and texts.
  d.mirrorX = false;
  ValleyRafterGeometry g;
  ComputeValleyRafterGeometry(g, d, opt.lasten3d == 0);
  CPlavox3D* c = roof.m_p3DControl;
  if (!c)
    return;

  SketchPainter p;
  BeginRoofSketch3D(roof, p, c, g.extentMin, g.extentMax);
  roof.AddRoofMenu3D(c);

  const StopWatch start;
  ValleyRafterSketchData modelData = d;
  modelData.mirrorX = mirrored;
  ValleyRafterModel model =
      BuildValleyRafterModel(modelData, g, c, opt.auflager3d != 0, opt.querschnittsverst3d && opt.berart == 1);
  StopWatchReport(start, false);
  for (CPolyField& f : model.sets)
    f.Draw(c, false, false);

  // The eaves outline and the dimension texts, mirrored with the model.
  const double sx = mirrored ? -1.0 : 1.0;
  const double ze = LevelsOf(d).ze, zs = LevelsOf(d).zs;
  auto at = [&](XY q, double z) { return MakePoint3D(sx * q.x, q.y, z); };
  const XY* P = g.outlinePoints;
  p.SetColour3D(c, kEavesColour, FALSE);
  for (const auto& [a, b] : {std::pair{P[16], P[1]}, {P[1], P[2]}, {P[3], P[4]}, {P[4], P[5]}, {P[11], P[10]}})
    p.DrawLine3D(c, at(a, ze), at(b, ze));
  if (opt.bemassung3d)
  {
    // a length not entered as text is the measured one, in metres as in the 2D sketch
    auto text = [&](int k) { return d.dimensionTexts[k].IsEmpty() ? CString("%.2f m") : d.dimensionTexts[k]; };
    DrawDimensionText3D(p, c, at(g.dimRidgeBottom, ze), at(g.dimWallBottom, ze), text(0));
    DrawDimensionText3D(p, c, at(g.dimWallBottom, ze), at(g.dimEavesBottom, ze), text(2));
    DrawDimensionText3D(p, c, at(g.dimGableMid, ze), at(g.dimGableWallB, ze), text(1));
    DrawDimensionText3D(p, c, at(g.dimGableMid, zs - d.hn), at(g.dimGableMid, zs), text(3));
    // zs lies dhn below -dv / 2, so this measures dhn, and the line before it hn.
    DrawDimensionText3D(p, c, at(g.dimGableMid, zs), at(g.dimGableMid, -d.depthVertical / 2), text(5));
  }
  p.Refresh3D(c);
}

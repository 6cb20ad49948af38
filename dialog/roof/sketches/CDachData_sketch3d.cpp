// CDachData: the spatial sketch of a rafter roof: the cross-section of the 2D sketch extruded to
// solid members and repeated along the roof, with snow guards, supports, dimension texts, loads,
// reinforcements and additional loads on the first rafter pair.
#include "CDachData.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CPolyField.h"
#include "PlavoxControl.h"
#include "RoofSketchRecords.h"
#include "SketchPainter.h"
#include "roof_sketch_shared.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr COLORREF kBlack = 0;
// The working field's colour: the pyramids of the supports give it their own.
constexpr COLORREF kOwnColour = 0xFEFFFFFF;

// Puts a point of the 2D sketch at depth z; x and y stay as they are, so whatever is built from it
// lines up with the 2D drawing.
XYZ At(XY p, double z) { return MakePoint3DFromXY(p, z); }

// A member's outline as a prism from z = +front to z = −back; swept towards −z the section keeps
// its x, so the prism stands where the outline lies in the 2D sketch.
void AddPrism(CPolyField& field, const XYVector& outline, double front, double back)
{
  // `back` is a distance, not a coordinate: front = back = 0.05 gives a prism from z = 0.05 to z =
  // −0.05.
  field.AddBar(MakePoint3D(0, 0, front), MakePoint3D(0, 0, -back), outline);
}
} // namespace

// Builds the first pair around z = 0 with the outlines of the 2D geometry, adds its supports,
// texts and loads, and only then recolours the member fields and moves them backwards to draw the
// further pairs. That order matters: the member fields stay filled until the last loop, and their
// colours change once the first pair is drawn.
void CDachData::DrawSketch3D()
{
  const DACH_GrafikType& opt = m_Steu.grafik;
  RoofSketchAnnotations a;
  CollectRoofSketchAnnotations(a, m_Steu.previewauflager == 1);
  RoofSketchGeometry g;
  ComputeRoofGeometry(g, a, opt.lasten3d && opt.zlasten3d);
  // The check has to come before BeginRoofSketch3D, which takes its text height from the 2D
  // control and leaves that control cleared. Without a 3D control the 2D sketch therefore stays
  // intact.
  CPlavox3D* c = m_p3DControl;
  if (!c)
    return;

  SketchPainter p;
  // t scales all text heights of the sketch; without a 2D control it leads to a height of 0.
  const double t = BeginRoofSketch3D(*this, p, c, g.viewLow, g.viewHigh);
  AddRoofMenu3D(c);

  // One field per member, kept alive for the whole method because the loop over the further pairs
  // reuses it. A member that does not exist leaves its field empty.
  CPolyField leftRafter(c, a.colours[2]), rightRafter(c, a.colours[2]);
  CPolyField collar1(c, a.colours[6]), collar2(c, a.colours[6]), hanger1(c, a.colours[6]), hanger2(c, a.colours[6]);
  CPolyField leftGuard(c, a.colours[9]), rightGuard(c, a.colours[9]);
  CPolyField work(c, kOwnColour);

  const int n = DachRafterPairs(m_Steu.anzsparren3d);
  const double e = a.e;
  // Half widths across the roof: left and right rafter, then first and second collar beam.
  const double h1 = a.lb / 2, h2 = a.rb / 2, h3 = a.k1b / 2, h4 = a.k2b / 2;
  // The front face of the wider rafter, so that texts and supports are not hidden behind it.
  const double zFront = std::max(h1, h2);
  // The back face of the wider rafter in the last pair: widths of 0.10 m, n = 3 and e = 0.80 m
  // give −0.05 − 2 × 0.80 = −1.65.
  const double zFar = std::min(-h1, -h2) - (n - 1) * e;

  // Members of the first pair.
  auto member = [&](bool exists, CPolyField& field, const XYVector& outline, double h) {
    if (!exists)
      return;
    // The same distance to both sides centres the member on z = 0, the plane in which the first
    // pair's loads are drawn.
    AddPrism(field, outline, h, h);
    field.Draw(c, false, false);
  };
  const XY* o1 = g.collar1Outline;
  const XY* o2 = g.collar2Outline;
  const XY* hg1 = g.hanger1Outline;
  const XY* hg2 = g.hanger2Outline;
  member(a.hasLeftRafter, leftRafter, MakeXYVector4(g.leftRidgeBottom, g.leftEaveBottom, g.leftEaveTop, g.leftRidgeTop),
         h1);
  member(a.hasRightRafter, rightRafter,
         MakeXYVector4(g.rightRidgeBottom, g.rightEaveBottom, g.rightEaveTop, g.rightRidgeTop), h2);
  member(a.hasCollar1, collar1, MakeXYVector4(o1[0], o1[1], o1[2], o1[3]), h3);
  member(a.hasCollar2, collar2, MakeXYVector4(o2[0], o2[1], o2[2], o2[3]), h4);
  // A hanger has no width of its own here: it takes the half width of the collar beam with the
  // same number.
  member(a.hasHanger1, hanger1, MakeXYVector6(hg1[0], hg1[1], hg1[2], hg1[3], hg1[4], hg1[5]), h3);
  member(a.hasHanger2, hanger2, MakeXYVector6(hg2[0], hg2[1], hg2[2], hg2[3], hg2[4], hg2[5]), h4);
  if (a.hasTie)
  {
    // The tie is a plain line and not a field, so it appears at the first pair only.
    p.SetColourAndKind3D(c, kBlack, 0);
    p.DrawLine3D(c, At(g.leftFootSupport, 0), At(g.rightFootSupport, 0));
  }
  // The snow guards run from the front of the first pair to the back of the last.
  auto guard = [&](bool exists, CPolyField& field, const XY* s, double h) {
    if (!exists)
      return;
    // With h = 0.05, n = 3 and e = 0.80 the back distance is 1.65. One prism covers all pairs,
    // which is why the guards are left out of the loop at the end.
    AddPrism(field, MakeXYVector4(s[0], s[1], s[2], s[3]), h, h + (n - 1) * e);
    field.Draw(c, false, false);
  };
  guard(a.hasLeftSnowGuard, leftGuard, g.leftSnowGuard, h1);
  guard(a.hasRightSnowGuard, rightGuard, g.rightSnowGuard, h2);

  // Supports: pyramids at a pair's front, or beams along the whole roof.
  const double s = a.supportBeamSize;
  // Cross-section of a support beam, centred on its axis; the axis is shifted below to bring an
  // edge to the support point.
  const XYVector square = MakeXYVector4(MakePoint2D(-s / 2, -s / 2), MakePoint2D(-s / 2, s / 2),
                                        MakePoint2D(s / 2, s / 2), MakePoint2D(s / 2, -s / 2));
  auto pyramids = [&](double z) {
    for (const SupportSketchItem& item : g.supports)
    {
      // `work` is shared by all supports and restraints, so it is emptied and coloured anew each
      // time; otherwise the previous body would be drawn again.
      work.Clear();
      work.SetColour(kOwnColour);
      work.AddPyramidTip(At(item.position, z), item.direction, item.kind, a.supportSymbolSize3D);
      work.Draw(c, false, false);
    }
  };
  // Also read in the loop over the further pairs, where symbols are repeated; beams already reach
  // the last pair. A previewauflager other than 0 or 1 draws neither.
  const bool supportSymbols = opt.auflager3d && m_Steu.previewauflager == 0;
  if (supportSymbols)
    pyramids(zFront);
  else if (opt.auflager3d && m_Steu.previewauflager == 1)
    for (const SupportSketchItem& item : g.supports)
    {
      // A beam on member 1 moves by half its side towards +x, one on member 2 towards −x, so that
      // its edge meets the support point. With art 2 on member 1 and a right rafter present it
      // stays centred.
      double x = item.position.x;
      if (item.member == 1 && !(item.art == 2 && a.hasRightRafter))
        x += s / 2;
      else if (item.member == 2)
        x -= s / 2;
      // Puts the top of the beam at the support's height: a side of 0.22 m sets the axis 0.11 m
      // lower.
      const double y = item.position.y - s / 2;
      work.Clear();
      work.SetColour(a.colours[3]);
      // Starting 0.001 behind zFront keeps the beam's end face from coinciding with the rafter's
      // front face.
      work.AddTaperedBar(MakePoint3D(x, y, zFront - 0.001), MakePoint3D(x, y, zFar), square, square);
      work.Draw(c, false, false);
    }

  // Dimension texts along the 2D sketch's dimension lines, on the front face.
  p.SetTextHeight3D(c, static_cast<float>(1.4 * t), 16);
  if (opt.bemassung3d)
  {
    auto text = [&](XY p1, XY p2, const CString& s) { DrawDimensionText3D(p, c, At(p1, zFront), At(p2, zFront), s); };
    if (a.hasLeftRafter)
    {
      text(g.leftChainEave, g.leftChainFoot, a.txtLku);
      text(g.leftChainFoot, g.leftChainUpper, a.txtLl);
      text(g.leftChainUpper, g.leftChainRidge, a.txtLko);
      text(g.leftHeightTop, g.leftHeightBottom, a.txtLh);
    }
    if (a.hasRightRafter)
    {
      text(g.rightChainEave, g.rightChainFoot, a.txtRku);
      text(g.rightChainFoot, g.rightChainUpper, a.txtRl);
      text(g.rightChainUpper, g.rightChainRidge, a.txtRko);
      text(g.rightHeightTop, g.rightHeightBottom, a.txtRh);
    }
    if (a.hasCollar1)
      text(g.collar1HeightTop, g.collar1HeightBottom, a.txtK1h);
    if (a.hasCollar2)
      text(g.collar2HeightTop, g.collar2HeightBottom, a.txtK2h);
    if (opt.auflager3d)
      for (const SupportSketchItem& item : g.supports)
        text(item.dimensionStart, item.dimensionEnd, FormatNumber(item.x, 2) + " m");
  }

  // Loads on the first pair; directions in degrees, 0 downwards, 90 along +x.
  const double R = a.loadReference, B = a.loadBandHeight, B3 = a.loadBandHeight3D;
  const XYZ down = UnitVectorFromAngle(0);
  if (opt.lasten3d)
  {
    auto load = [&](XY p1, XY p2, double value, XYZ direction, const CString& text) {
      // The value is passed for both ends, which makes the load uniform.
      p.DrawAreaLoad3D(c, At(p1, 0), At(p2, 0), R, B3, value, value, direction, text, "", -1);
    };
    auto fieldLoads = [&](const XYVector& points, const double (&values)[6], const CString* const (&texts)[6]) {
      const XYPairVector segments = FieldLoadSegments(points);
      // Values are counted by the segments that remain, not by points: FieldLoadSegments passes
      // over nearly coincident points, so x = 0, 1, 1.002, 3 gives two segments, and the second
      // takes values[1]. At most six segments may result.
      for (std::size_t k = 0; k < segments.size(); ++k)
        load(segments[k].p1, segments[k].p2, values[k], down, *texts[k]);
    };
    // the gust's name only where it fits along its figure, as in the 2D sketch
    const double gustWidth = CPlavoxModel2D::TextWidth(1.4 * t, static_cast<LPCTSTR>(a.txtGust));
    load(g.gustLineStart, g.gustLineEnd, a.gustPressure, UnitVectorFromAngle(90),
         GustLabel(gustWidth, a.txtGust, g.gustLineStart, g.gustLineEnd));
    // Reference and values are 1, so the height of the snow figure does not depend on the snow
    // load.
    p.DrawAreaLoad3D(c, At(g.snowLineStart, 0), At(g.snowLineEnd, 0), 1.0, B3, 1.0, 1.0, down, a.txtSk, "", -1);
    if (a.hasLeftRafter)
    {
      load(g.leftDeadLoadStart, g.leftDeadLoadEnd, a.gL, down, a.txtGL);
      load(g.leftLowerCantileverLoadStart, g.leftLowerCantileverLoadEnd, a.gaKragLu, down, a.txtGaKragLu);
      load(g.leftUpperCantileverLoadStart, g.leftUpperCantileverLoadEnd, a.gaKragLo, down, a.txtGaKragLo);
      const double values[6] = {a.gaL1, a.gaL2, a.gaL3, a.gaL4, a.gaL5, a.gaL6};
      const CString* const texts[6] = {&a.txtGaL1, &a.txtGaL2, &a.txtGaL3, &a.txtGaL4, &a.txtGaL5, &a.txtGaL6};
      fieldLoads(g.leftFieldPoints, values, texts);
      // At right angles to the rafter, pointing up and outwards: a slope of 30° gives 210°, the
      // direction (−0.5, 0.87). The right side mirrors it with 180° − 30° = 150°.
      const XYZ fromBelow = UnitVectorFromAngle(RadToDeg(a.la) + 180.0);
      load(g.leftLowerUnderWindStart, g.leftLowerUnderWindEnd, a.underWindLeftLower, fromBelow, a.txtUnderWind1);
      load(g.leftUpperUnderWindStart, g.leftUpperUnderWindEnd, a.underWindLeftUpper, fromBelow, a.txtUnderWind3);
      // A triangle falling from 1 to 0; the flag decides which end has the peak.
      if (a.hasLeftDrift)
        p.DrawAreaLoad3D(c, At(g.leftDriftStart, 0), At(g.leftDriftEnd, 0), 1.0, B, a.leftDriftAtEave ? 1 : 0,
                         a.leftDriftAtEave ? 0 : 1, down, a.txtLeftDrift, "", -1);
    }
    if (a.hasRightRafter)
    {
      load(g.rightDeadLoadStart, g.rightDeadLoadEnd, a.gR, down, a.txtGR);
      load(g.rightLowerCantileverLoadStart, g.rightLowerCantileverLoadEnd, a.gaKragRu, down, a.txtGaKragRu);
      const double values[6] = {a.gaR1, a.gaR2, a.gaR3, a.gaR4, a.gaR5, a.gaR6};
      const CString* const texts[6] = {&a.txtGaR1, &a.txtGaR2, &a.txtGaR3, &a.txtGaR4, &a.txtGaR5, &a.txtGaR6};
      fieldLoads(g.rightFieldPoints, values, texts);
      load(g.rightLowerUnderWindStart, g.rightLowerUnderWindEnd, a.underWindRightLower,
           UnitVectorFromAngle(180.0 - RadToDeg(a.ra)), a.txtUnderWind2);
      // Points and values are both swapped compared with the left side, so with the flag set the
      // peak again lies at the drift's start point.
      if (a.hasRightDrift)
        p.DrawAreaLoad3D(c, At(g.rightDriftEnd, 0), At(g.rightDriftStart, 0), 1.0, B, a.rightDriftAtEave ? 0 : 1,
                         a.rightDriftAtEave ? 1 : 0, down, a.txtRightDrift, "", -1);
    }
    if (a.hasCollar1)
    {
      load(g.collar1DeadLoadStart, g.collar1DeadLoadEnd, a.gK1, down, a.txtGK1);
      load(g.collar1LiveLoadStart, g.collar1LiveLoadEnd, a.qK1, down, a.txtQK1);
    }
    if (a.hasCollar2)
    {
      load(g.collar2DeadLoadStart, g.collar2DeadLoadEnd, a.gK2, down, a.txtGK2);
      load(g.collar2LiveLoadStart, g.collar2LiveLoadEnd, a.qK2, down, a.txtQK2);
    }
  }

  // Reinforcements in front of their member.
  if (opt.querschnittsverst3d && opt.berart == 1)
    for (const ReinforcementSketchItem& r : g.reinforcements)
    {
      if (r.kind != 1 && r.kind != 2)
        continue;
      CPolyField bar(c, a.colours[r.kind == 2 ? 13 : 11]);
      // Sets the bar's axis half its width ahead of the front face plus a gap of 0.001: halfWidth
      // 0.03 and zFront 0.05 give 0.081.
      const double z = r.halfWidth + zFront + 0.001;
      bar.AddTaperedBar(At(r.first, z), At(r.second, z), r.outline, r.outline);
      bar.Draw(c, false, false);
    }

  // Additional loads: the direction of the member's code, reversed for a negative value.
  if (opt.zlasten3d)
    for (const AdditionalLoadSketchItem& l : g.additionalLoads)
    {
      const double pi = std::numbers::pi;
      // Radians, indexed by the direction code: 0 vertical, 1 horizontal towards the other side of
      // the roof, 2 at right angles to the rafter. Other codes and members keep the load's own
      // angle.
      const double onLeft[3] = {0.0, pi / 2, a.la}, onRight[3] = {0.0, -pi / 2, -a.ra};
      double angle = l.angle;
      if (l.member == 1 && l.direction >= 0 && l.direction <= 2)
        angle = onLeft[l.direction];
      else if (l.member == 2 && l.direction >= 0 && l.direction <= 2)
        angle = onRight[l.direction];
      XYZ direction = UnitVectorFromAngle(RadToDeg(angle));
      // The sign goes into the direction and the amounts are drawn as magnitudes: a vertical −3
      // becomes an upward arrow of size 3.
      if (l.qa < 0)
        direction = MakePoint3D(-direction.x, -direction.y, -direction.z);
      if (l.kind == 2)
        p.DrawArrow3D(c, At(l.first, 0), a.additionalLoadReference, B, std::fabs(l.qa), direction, l.valueText, -1);
      else
        p.DrawAreaLoad3D(c, At(l.first, 0), At(l.second, 0), a.additionalLoadReference, B3, std::fabs(l.qa),
                         std::fabs(l.qe), direction, l.valueText, l.secondText, -1);
    }

  // The non-sway collar-beam roof is held level at its collar beams.
  if (a.isNonSwayCollarRoof)
  {
    auto restraint = [&](XY point, double z) {
      // The tip touches the front face of the collar beam; the restraint is drawn at the first
      // pair only.
      work.Clear();
      work.SetColour(kOwnColour);
      work.AddPyramidTip(At(point, z), MakePoint3D(-1, 0, 0), 1, a.supportSymbolSize3D);
      work.Draw(c, false, false);
    };
    if (a.hasCollar1)
      restraint(g.collar1Centre, h3);
    if (a.hasCollar2)
      restraint(g.collar2Centre, h4);
  }

  // The further pairs behind the first, in the lighter colours.
  leftRafter.SetColour(a.colours[3]);
  rightRafter.SetColour(a.colours[3]);
  for (CPolyField* f : {&collar1, &collar2, &hanger1, &hanger2})
    f->SetColour(a.colours[7]);
  for (int i = 1; i < n; ++i)
  {
    for (CPolyField* f : {&leftRafter, &rightRafter, &collar1, &collar2, &hanger1, &hanger2})
    {
      // The shift adds up, since the fields are never reset: each pass moves them by one more e,
      // to −0.80 and then −1.60. Translating by i × e here would spread the pairs unevenly.
      f->Translate(MakePoint3D(0, 0, -e));
      f->Draw(c, false, false);
    }
    // The pyramids are rebuilt on each call, so they need the full offset from zFront: 0.05,
    // −0.75, −1.55.
    if (supportSymbols)
      pyramids(zFront - i * e);
  }
  p.Refresh3D(c);
}

#include "ValleyRafterSketch.h"

#include "CDachData.h"
#include "CPlavox2D.h"
#include "SketchPainter.h"
#include "roof_sketch_shared.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"
#include "toolbox_pointlist.h"

#include <sarnik.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace
{
constexpr COLORREF kBlack = 0;
constexpr COLORREF kLightGrey = 0xC0C0C0;
constexpr COLORREF kPurlinGrey = 0x808080;

// The span loads ga1 … ga6: a seventh and further span draws nothing.
constexpr std::size_t kSpanLoads = 6;

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachDraftKS", pszText); }


// A load figure's scale: the largest value of the drawing, 1 when there is none (every value 0),
// so that the figure stays finite.
double LoadScale(double largest) { return largest < 1e-9 ? 1.0 : largest; }

// A length's dimension text in metres, as the supports' dimensions have it: one unit, named, in
// the whole sketch. An entered text stays.
CString Metres(const CString& entered, double length)
{
  return entered.IsEmpty() ? FormatNumber(std::fabs(length), 2) + " m" : entered;
}

// A uniform load figure from p1 to p2 with its text over its lower end, where its middle has no
// room: the rafter's own load, whose middle lies under the main roof's ridge beam in the section.
// The text's place is the one the figure gives a text at an end (its own text left empty).
void DrawAreaLoadTextAtLowerEnd(SketchPainter& p, CPlavox2D* c, XY p1, XY p2, double reference, double size,
                                double value, double angle, long code, const CString& text)
{
  p.DrawAreaLoad(c, p1, p2, reference, size, value, value, angle, code, "", "", -1);
  if (!c || text.IsEmpty() || value == 0 || reference == 0 || (p1.x == p2.x && p1.y == p2.y))
    return;
  if (p1.x > p2.x)
    std::swap(p1, p2);
  const bool lowerAtLeft = p1.y <= p2.y;
  const double B = size, h = std::fabs(value) / reference * 0.6 * B, t = p.Style().textHeight;
  const double L = Distance2D(p1.x, p1.y, p2.x, p2.y), w = c->GetTextWidth(t, text);
  const double along = lowerAtLeft ? 0.0 : L, lift = 0.4 * B + h;
  XY at[1] = {angle != 0 ? XY{along + lift * std::sin(angle) - w / 2, lift * std::cos(angle) - 0.1 * B}
                         : XY{along - w / 2, lift - 0.1 * B}};
  if (at[0].y + t > B)
    at[0].y = B - t;
  const double direction = DirectionAngle(p1.x, p1.y, p2.x, p2.y);
  RotateAndMovePointArray(at, 1, direction, p1.x, p1.y);
  SketchStyle& style = p.Style();
  const COLORREF dimension = style.dimensionColour;
  style.dimensionColour = style.loadColour;
  p.DrawValueLabel(c, RadToDeg(direction), at[0], text, static_cast<int>(code));
  style.dimensionColour = dimension;
}

// The part of the segment r farther than D from the line through a and b, on the side of its
// end farther from it; none when the whole segment lies within D.
std::optional<XYPair> BeyondBand(const XYPair& r, XY a, XY b, double D)
{
  const double L = Distance2D(a.x, a.y, b.x, b.y);
  if (D <= 0 || L <= 0)
    return r;
  auto distance = [&](XY q) { return ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) / L; };
  double d1 = distance(r.p1), d2 = distance(r.p2);
  const double side = std::fabs(d2) >= std::fabs(d1) ? (d2 >= 0 ? 1.0 : -1.0) : (d1 >= 0 ? 1.0 : -1.0);
  d1 *= side, d2 *= side;
  if (d1 <= D && d2 <= D)
    return std::nullopt;
  if (d1 >= D && d2 >= D)
    return r;
  const double k = (D - d1) / (d2 - d1);
  const XY cut{r.p1.x + k * (r.p2.x - r.p1.x), r.p1.y + k * (r.p2.y - r.p1.y)};
  return d1 > D ? XYPair{r.p1, cut} : XYPair{cut, r.p2};
}

// A vertical dimension drawn upwards, so that its text reads from bottom to top as every other
// vertical text of the sketches.
void DrawDimensionUp(SketchPainter& p, CPlavox2D* c, XY a, XY b, const CString& text, long code)
{
  if (a.y > b.y)
    std::swap(a, b);
  // A line off the vertical by rounding alone is drawn vertical: its text would else turn round.
  if (std::fabs(b.x - a.x) <= 1e-6 * std::fabs(b.y - a.y))
    b.x = a.x;
  DrawDimensionY(p, c, a, b, Metres(text, b.y - a.y), code);
}
} // namespace

void DrawValleyRafterSketch2D(CDachData& roof, CPlavox2D* control, bool dialogMode)
{
  const DACH_GrafikType& opt = roof.m_Steu.grafik;
  ValleyRafterSketchData d;
  PrepareValleyRafterSketchData(roof, d, false);
  if (dialogMode)
    d.planView = false;
  ValleyRafterGeometry g;
  ComputeValleyRafterGeometry(g, d, opt.lasten2d == 0 || dialogMode);

  const SketchControlScope scope(roof.m_p2DControl, control);
  CPlavox2D* c = roof.m_p2DControl;
  if (!c)
    return;

  SketchPainter p;
  const double h = BeginRoofSketch2D(roof, p, c, g.extentMin, g.extentMax, dialogMode ? control : nullptr);
  const CString title = Tr("Kehlsparren");
  const double s = d.mirrorX ? -1.0 : 1.0, pi = std::numbers::pi, angleOffset = d.mirrorX ? pi : 0.0;
  const double phi = d.pitchMain, S = d.sketchScale;
  const XY* P = g.outlinePoints;
  p.Style().symbolSize = d.symbolSize;

  auto polygon = [&](COLORREF fill, const XYVector& points) {
    p.SetLineStyle(c, kBlack, 0, fill, 0);
    p.DrawPolygon(c, points);
  };

  if (d.planView)
  {
    p.SetColourAndKind(c, kLightGrey, 2);
    for (const XYPairVector* rafters : {&g.mainRafters, &g.secondaryRafters})
      for (const XYPair& r : *rafters)
        DrawSegment(p, c, r.p1, r.p2);
    // The ridge strip of the main roof.
    p.SetLineStyle(c, kBlack, 4, d.colours[1], 0);
    p.DrawPolygon(c, MakeXYVector4(P[7], P[8], P[13], P[14]));
    p.SetColourAndKind(c, kBlack, 0);
    DrawSegment(p, c, P[7], P[14]);
    DrawSegment(p, c, P[8], P[13]);
    // Eaves, walls and the plan's cut edges.
    p.SetColourAndKind(c, kLightGrey, 0);
    for (const auto& [a, b] : {std::pair{P[16], P[1]}, {P[1], P[2]}, {P[3], P[4]}, {P[4], P[5]}, {P[10], P[11]}})
      DrawSegment(p, c, a, b);
    p.SetColourAndKind(c, kBlack, 1);
    for (const auto& [a, b] : {std::pair{P[9], P[12]}, {P[15], g.wallCornerA}, {g.wallCornerA, g.gableWallA},
                               {g.gableWallB, g.wallCornerB}, {g.wallCornerB, P[6]}})
      DrawSegment(p, c, a, b);
    p.SetColourAndKind(c, kLightGrey, 3);
    for (const auto& [a, b] : {std::pair{P[11], P[16]}, {P[10], P[5]}, {P[2], P[3]}})
      DrawSegment(p, c, a, b);

    // Purlins of the intermediate supports: parallel to the secondary eaves up to the gable
    // ("ausb" 2 and 4), across the main roof to its plan edge (2 and 5).
    p.SetLineStyle(c, kPurlinGrey, 0, kPurlinGrey, 0);
    const Line2D gable = LineThrough(P[2], P[3]);
    const double slope = -std::tan(pi / 2 - s * d.a);
    for (const SupportFigure& f : g.planSupportFigures)
    {
      if (f.art != 3)
        continue;
      const XY q = f.position;
      if (f.ausb == 2 || f.ausb == 4)
        DrawSegment(p, c, q, IntersectLines(LineThrough(q, MakePoint2D(q.x + 1, q.y + slope)), gable));
      if (f.ausb == 2 || f.ausb == 5)
        DrawSegment(p, c, q, MakePoint2D(q.x, P[6].y));
    }

    // The ridge with valley rafter A, and valley rafter B, the member calculated.
    polygon(d.colours[1], XYVector{g.ridgeCornerPlus, g.ridgeCornerMinus, g.ridgeValleyBJoint, g.valleyAValleyBJoint,
                                   g.valleyBValleyAJoint, g.valleyACornerPlus, g.valleyACornerMinus,
                                   g.valleyARidgeJoint});
    polygon(d.colours[0], XYVector{g.ridgeValleyBJoint, g.valleyBCornerPlus, g.valleyBCornerMinus,
                                   g.valleyBValleyAJoint, g.valleyAValleyBJoint});
    if (opt.auflager2d)
      for (const SupportFigure& f : g.planSupportFigures)
        p.DrawSupport(c, f.position, f.kind, f.symbolAngle, f.letter);
    if (opt.bemassung2d)
    {
      DrawDimensionX(p, c, g.dimRidgeBottom, g.dimWallBottom,
                     Metres(d.dimensionTexts[0], g.dimWallBottom.x - g.dimRidgeBottom.x), 0x15);
      DrawDimensionX(p, c, g.dimWallBottom, g.dimEavesBottom,
                     Metres(d.dimensionTexts[2], g.dimEavesBottom.x - g.dimWallBottom.x), 0x17);
      // The gable's dimension twice as far out as the others: its text stands between its line
      // and the plan, clear of the plan's rafter lines.
      const XY out = MakePoint2D(g.dimGableMid.x - g.gableMid.x, g.dimGableMid.y - g.gableMid.y);
      DrawDimensionUp(p, c, Moved(g.dimGableMid, out.x, out.y), Moved(g.dimGableWallB, out.x, out.y),
                      d.dimensionTexts[1], 0x16);
      if (d.mirrorX)
        p.DrawAngle(c, g.angleMarkCorner.x, g.angleMarkCorner.y, g.angleMarkLow.x, g.angleMarkLow.y, d.a,
                    d.dimensionTexts[4], 25);
    }
  }

  if (d.sectionView)
  {
    // The main roof's rafters behind the valley rafter end short of its load figure and the
    // figure's text (a load band's height and a text's over the rafter), which stand before them
    // in the system sketch: a text there would otherwise cross them and was placed below the
    // rafter, its leader across it. The loads page keeps them whole.
    const double clear = opt.lasten2d && !dialogMode ? d.loadBandHeight + 1.2 * p.Style().textHeight : 0.0;
    p.SetColourAndKind(c, kLightGrey, 2);
    for (const XYPair& r : g.sectionRafters)
      if (const std::optional<XYPair> part = BeyondBand(r, g.dimValleyEaves, g.dimValleyTop, clear))
        DrawSegment(p, c, part->p1, part->p2);
    p.SetColourAndKind(c, kLightGrey, 0);
    DrawSegment(p, c, g.eavesRight, g.farEavesLevel);
    p.SetColourAndKind(c, kBlack, 1);
    DrawSegment(p, c, g.wallRight, g.eavesLevelEnd);
    p.SetColourAndKind(c, kLightGrey, 3);
    DrawSegment(p, c, g.farApexLevel, g.farLowerEndLevel);
    polygon(d.colours[1], MakeXYVector4(g.rightUpperStart, g.ridgeBandUpperJoint, g.valleyCutFoot, g.rightLowerStart));
    polygon(d.colours[1], MakeXYVector4(g.rightUpperStart, g.rightLowerStart, g.leftLowerEnd, g.leftUpperEnd));
    polygon(d.colours[1],
            MakeXYVector4(g.ridgeBandUpperJoint, g.ridgeBandEndUpper, g.ridgeBandEndLower, g.ridgeBandLowerJoint));
    polygon(d.colours[0], MakeXYVector4(g.ridgeBandUpperJoint, g.rightUpperEnd, g.rightLowerEnd, g.valleyCutFoot));

    if (opt.bemassung2d)
    {
      DrawDimensionUp(p, c, g.dimChainWall, g.dimChainSecondaryRidge, d.dimensionTexts[3], 0x18);
      DrawDimensionUp(p, c, g.dimChainSecondaryRidge, g.dimChainApex, d.dimensionTexts[5], 0x1a);
      if (opt.auflager2d)
        for (const SupportFigure& f : g.sectionSupportFigures)
          DrawDimensionX(p, c, f.dimensionStart, f.dimensionEnd, FormatNumber(f.x, 2) + " m", f.objectCode);
    }

    if (opt.querschnittsverst2d && opt.berart == 1)
      DrawReinforcementBars(p, c, g.reinforcementFigures, d.colours);

    const double B = d.loadBandHeight;
    if (opt.lasten2d)
    {
      const double R = LoadScale(d.maxLoad);
      auto load = [&](XY p1, XY p2, double value, double angle, long code, const CString& text) {
        p.DrawAreaLoad(c, p1, p2, R, B, value, value, angle, code, text, "", -1);
      };
      DrawAreaLoadTextAtLowerEnd(p, c, g.dimValleyEaves, g.dimValleyTop, R, B, d.g_l, -s * phi, 0x1000,
                                 d.loadTexts[0]);
      load(g.dimOverhangEaves, g.dimOverhangWall, d.ga_krag_lu, -s * phi, 0x1010, d.loadTexts[7]);
      load(g.windStart, g.windEnd, d.underWindExtent, -s * pi, 0x1037, d.underWindText);
      // The gust pressure named where its text fits along the figure, else its value alone (the
      // long text stood far off its figure, its leader across the height's dimension).
      load(g.snowAxisLow, g.snowAxisTop, d.q, pi - angleOffset, 0x1035,
           GustLabel(c, p.Style().textHeight, d.gustText, g.snowAxisLow, g.snowAxisTop));
      load(g.snowStart, g.snowEnd, d.maxLoad, 0, 0x1036, d.snowText);
      for (std::size_t i = 0; i + 1 < g.supportLabelPoints.size() && i < kSpanLoads; ++i)
        load(g.supportLabelPoints[i], g.supportLabelPoints[i + 1], d.ga_l[i], -s * phi, 0x1001 + static_cast<long>(i),
             d.loadTexts[1 + i]);
      // The figure's first value belongs to its left end: the drift is highest at the eaves end
      // (driftEnd) or at the top, on whichever side the sketch draws them.
      if (d.driftHeightGiven)
      {
        const bool highAtLeft = d.driftAtEaves == (g.driftEnd.x < g.driftStart.x);
        p.DrawAreaLoad(c, g.driftStart, g.driftEnd, 1.0, B, highAtLeft ? 1 : 0, highAtLeft ? 0 : 1, 0, 0x1040, "",
                       d.driftText, -1);
      }
    }

    // Additional loads: qa belongs to the end nearer the eaves (first), qe to the far one.
    if (opt.zlasten2d)
    {
      const double R = LoadScale(d.maxAdditionalLoad);
      for (const LoadFigure& l : g.loadFigures)
      {
        if (l.kind == 2)
          p.DrawPointLoad(c, l.first, R, B, l.qa, s * l.angle, l.objectCode, l.valueText, -1);
        else
        {
          const bool nearAtLeft = l.first.x <= l.second.x;
          p.DrawAreaLoad(c, l.first, l.second, R, B, nearAtLeft ? l.qa : l.qe, nearAtLeft ? l.qe : l.qa, s * l.angle,
                         l.objectCode, l.valueText, l.secondText, -1);
        }
      }
    }

    if (opt.auflager2d)
      for (const SupportFigure& f : g.sectionSupportFigures)
        p.DrawSupport(c, f.position, f.kind, f.symbolAngle, f.letter);
  }

  p.SetColour(c, kBlack, FALSE);
  p.SetTextSize(c, static_cast<float>(1.1 * h), 16);
  p.ShowMessage(c, title, 36, FALSE, 25);
  if (d.planView)
    p.DrawTextCentered(c, g.planTitle, d.mirrorX ? 2 : 1, Tr("Draufsicht"), 0);
  if (d.sectionView && !dialogMode)
    p.DrawTextCentered(c, g.sectionTitle, d.mirrorX ? 1 : 2, Tr("Schnitt durch Hauptdach"), 0);
  p.Refresh2D(c);
  (void)S;
}

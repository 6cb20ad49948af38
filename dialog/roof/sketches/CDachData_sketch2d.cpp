// CDachData: the plane sketch of a rafter roof with its members, loads, reinforcements,
// additional loads, supports and dimensions, and the roof sketches' context menus.
#include "CDachData.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "RoofSketchRecords.h"
#include "ValleyRafterSketch.h"
#include "roof_sketch_shared.h"
#include "SketchPainter.h"
#include "sketch_menu.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"

#include <sarnik.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr COLORREF kBlack = 0;

// The rafter roof's full entry set. AddRoofMenu2D and AddRoofMenu3D both pass it, so an option
// added here turns up in the 2D and the 3D context menu alike.
const unsigned kRoofMenu = SKETCH_MENU_DIMENSIONS | SKETCH_MENU_FONT_SIZE | SKETCH_MENU_LOADS |
                           SKETCH_MENU_ADDITIONAL_LOADS | SKETCH_MENU_SUPPORTS | SKETCH_MENU_SKETCH_TO_REPORT |
                           SKETCH_MENU_REINFORCEMENT;
// The set for a page's own control: dimensions and text size only, without the switches for loads,
// supports, reinforcements or the report.
const unsigned kReducedMenu = SKETCH_MENU_DIMENSIONS | SKETCH_MENU_FONT_SIZE;

// Looks the German source text up in this dialog's translation table. The German wording is the
// key, so changing a literal passed in here also changes what is looked up.
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachDraft", pszText); }

// The field loads of one rafter: the k-th segment carries the k-th of the six field values.
void DrawFieldLoads(SketchPainter& p, CPlavox2D* c, const XYVector& points, const double (&values)[6],
                    const CString* const (&texts)[6], long firstCode, double reference, double size, double angle)
{
  // The index k counts the segments returned, not the fields between supports. Where two points
  // lie almost together (3 mm, say) their pair is left out, and the next segment takes value, text
  // and code of field 1. Codes run on from firstCode: three segments from 0x1001 give 0x1001 to
  // 0x1003. Both arrays hold six entries, so this loop relies on getting at most six segments.
  const XYPairVector segments = FieldLoadSegments(points);
  for (std::size_t k = 0; k < segments.size(); ++k)
    p.DrawAreaLoad(c, segments[k].p1, segments[k].p2, reference, size, values[k], values[k], angle,
                   firstCode + static_cast<long>(k), *texts[k], "", -1);
}
} // namespace

// Hands over the address of this roof's own sketch options, so the menu works on the same record
// that DrawSketch2D reads. A null control is accepted.
void CDachData::AddRoofMenu2D(CPlavox2D* pControl)
{
  CBaseData::AddSketchMenu2D(pControl, &m_Steu.grafik, kRoofMenu);
}

void CDachData::AddRoofMenu3D(CPlavox3D* pControl)
{
  CBaseData::AddSketchMenu3D(pControl, &m_Steu.grafik, kRoofMenu);
}

void CDachData::AddReducedMenu2D(CPlavox2D* pControl)
{
  CBaseData::AddSketchMenu2D(pControl, &m_Steu.grafik, kReducedMenu);
}

// Chooses the drawing routine by roof type: 0 to 4 share the rafter sketch, 5 and 6 have their
// own. With another type nothing is drawn and the control keeps its former content.
void CDachData::DrawRoofSketch2D(CPlavox2D* pControl, BOOL bSecondaryControl)
{
  const int type = m_Steu.dachtyp;
  if (type >= 0 && type <= 4)
    DrawSketch2D(pControl, bSecondaryControl);
  else if (type == 5)
    DrawHipRafterSketch2D(pControl, bSecondaryControl);
  else if (type == 6)
    DrawValleyRafterSketch2D(*this, pControl, bSecondaryControl != FALSE);
}

// Works in two stages: first the annotations (values, texts, colours, which members exist) and
// from them the geometry, then the drawing from these two records alone. Figures are painted in
// the order of the code, so loads, supports and dimensions come after the filled members.
// bSecondaryControl marks a page's own control, which gets the reduced menu and shows additional
// loads even when their option is off.
void CDachData::DrawSketch2D(CPlavox2D* pControl, BOOL bSecondaryControl)
{
  const DACH_GrafikType& opt = m_Steu.grafik;
  RoofSketchAnnotations a;
  CollectRoofSketchAnnotations(a, false);
  RoofSketchGeometry g;
  ComputeRoofGeometry(g, a, opt.lasten2d && opt.zlasten2d);

  // For the length of this call m_p2DControl is the given control, and the registered one comes
  // back on every return. With a null pControl the registered control stays and is drawn into, so
  // c must be read after this line.
  const SketchControlScope scope(m_p2DControl, pControl);
  CPlavox2D* c = m_p2DControl;
  // Checked only now because collecting the annotations also writes the support letters into the
  // system's list. That has to happen even when there is no control to draw on.
  if (!c)
    return;

  SketchPainter p;
  CString title;
  // Must run before any figure: it sets up view and menus, and the text height that the gust label
  // reads further down follows from the view height.
  BeginRoofSketch2D(*this, p, c, g.viewLow, g.viewHigh, bSecondaryControl ? pControl : nullptr);
  // Indexed by dachtyp, so the order must stay that of roof types 0 to 4.
  static const LPCTSTR kTitles[] = {"Einzelsparren", "Pfettendach", "Sparrendach", "Kehlbalkendach (verschieblich)",
                                    "Kehlbalkendach (unverschieblich)"};
  // DrawSketch2D can also be called directly with another type. The title then stays empty instead
  // of reading past the table.
  if (m_Steu.dachtyp >= 0 && m_Steu.dachtyp <= 4)
    title = Tr(kTitles[m_Steu.dachtyp]);

  // Members: filled in their colour, outlined in black.
  auto member = [&](bool exists, const XYVector& outline, COLORREF fill) {
    // The caller builds the outline before this check, so the points of an absent member are read
    // too, just not drawn.
    if (!exists)
      return;
    p.SetLineStyle(c, kBlack, 0, fill, 0);
    p.DrawPolygon(c, outline);
  };
  member(a.hasLeftRafter, MakeXYVector4(g.leftRidgeBottom, g.leftEaveBottom, g.leftEaveTop, g.leftRidgeTop),
         a.colours[0]);
  member(a.hasRightRafter, MakeXYVector4(g.rightRidgeBottom, g.rightEaveBottom, g.rightEaveTop, g.rightRidgeTop),
         a.colours[0]);
  member(a.hasCollar1, MakeXYVector4(g.collar1Outline[0], g.collar1Outline[1], g.collar1Outline[2], g.collar1Outline[3]),
         a.colours[4]);
  member(a.hasCollar2, MakeXYVector4(g.collar2Outline[0], g.collar2Outline[1], g.collar2Outline[2], g.collar2Outline[3]),
         a.colours[4]);
  const XY* h1 = g.hanger1Outline;
  const XY* h2 = g.hanger2Outline;
  member(a.hasHanger1, MakeXYVector6(h1[0], h1[1], h1[2], h1[3], h1[4], h1[5]), a.colours[4]);
  member(a.hasHanger2, MakeXYVector6(h2[0], h2[1], h2[2], h2[3], h2[4], h2[5]), a.colours[4]);
  if (a.hasTie)
  {
    p.SetColourAndKind(c, kBlack, 0);
    p.DrawLine(c, g.leftFootSupport.x, g.leftFootSupport.y, g.rightFootSupport.x, g.rightFootSupport.y);
  }
  auto snowGuard = [&](bool exists, const XY* s) {
    if (!exists)
      return;
    p.SetLineStyle(c, a.colours[8], 0, a.colours[8], 0);
    p.DrawPolygon(c, MakeXYVector4(s[0], s[1], s[2], s[3]));
  };
  snowGuard(a.hasLeftSnowGuard, g.leftSnowGuard);
  snowGuard(a.hasRightSnowGuard, g.rightSnowGuard);

  // Loads.
  const double R = a.loadReference, B = a.loadBandHeight, pi = std::numbers::pi;
  if (opt.lasten2d)
  {
    // A uniform load: the same value at both ends, measured against the common reference R, so
    // that the figures can be compared with each other.
    auto load = [&](XY p1, XY p2, double value, double angle, long code, const CString& text) {
      p.DrawAreaLoad(c, p1, p2, R, B, value, value, angle, code, text, "", -1);
    };
    load(g.gustLineStart, g.gustLineEnd, a.gustPressure, 2 * pi, 0x1035,
         GustLabel(c, p.Style().textHeight, a.txtGust, g.gustLineStart, g.gustLineEnd));
    // Snow goes in as 1 against a reference of 1, so its figure has the same height for every sk.
    // Only the text tells the value.
    p.DrawAreaLoad(c, g.snowLineStart, g.snowLineEnd, 1.0, B, 1.0, 1.0, 0, 0x1036, a.txtSk, "", -1);
    if (a.hasLeftRafter)
    {
      // The left rafter's loads take the slope angle as it is, the right one's take it negated,
      // since that side is mirrored.
      load(g.leftDeadLoadStart, g.leftDeadLoadEnd, a.gL, a.la, 0x1000, a.txtGL);
      load(g.leftLowerCantileverLoadStart, g.leftLowerCantileverLoadEnd, a.gaKragLu, a.la, 0x1010, a.txtGaKragLu);
      load(g.leftUpperCantileverLoadStart, g.leftUpperCantileverLoadEnd, a.gaKragLo, a.la, 0x1011, a.txtGaKragLo);
      // Values and texts are parallel arrays: entry k of both belongs to the same field and must
      // be kept in the same order.
      const double values[6] = {a.gaL1, a.gaL2, a.gaL3, a.gaL4, a.gaL5, a.gaL6};
      const CString* const texts[6] = {&a.txtGaL1, &a.txtGaL2, &a.txtGaL3, &a.txtGaL4, &a.txtGaL5, &a.txtGaL6};
      DrawFieldLoads(p, c, g.leftFieldPoints, values, texts, 0x1001, R, B, a.la);
      load(g.leftLowerUnderWindStart, g.leftLowerUnderWindEnd, a.underWindLeftLower, -pi, 0x1037, a.txtUnderWind1);
      load(g.leftUpperUnderWindStart, g.leftUpperUnderWindEnd, a.underWindLeftUpper, -pi, 0x1039, a.txtUnderWind3);
      // Drifted snow is a triangle from 1 to 0, with the peak at the start point if it lies at the
      // eave, otherwise at the end point.
      if (a.hasLeftDrift)
        p.DrawAreaLoad(c, g.leftDriftStart, g.leftDriftEnd, 1.0, B, a.leftDriftAtEave ? 1 : 0,
                       a.leftDriftAtEave ? 0 : 1, 0, 0x1040, a.txtLeftDrift, "", -1);
    }
    if (a.hasRightRafter)
    {
      load(g.rightDeadLoadStart, g.rightDeadLoadEnd, a.gR, -a.ra, 0x1012, a.txtGR);
      load(g.rightLowerCantileverLoadStart, g.rightLowerCantileverLoadEnd, a.gaKragRu, -a.ra, 0x1030, a.txtGaKragRu);
      const double values[6] = {a.gaR1, a.gaR2, a.gaR3, a.gaR4, a.gaR5, a.gaR6};
      const CString* const texts[6] = {&a.txtGaR1, &a.txtGaR2, &a.txtGaR3, &a.txtGaR4, &a.txtGaR5, &a.txtGaR6};
      DrawFieldLoads(p, c, g.rightFieldPoints, values, texts, 0x1020, R, B, -a.ra);
      load(g.rightLowerUnderWindStart, g.rightLowerUnderWindEnd, a.underWindRightLower, -pi, 0x1038,
           a.txtUnderWind2);
      // The line is passed from end to start, so the two values swap and the text moves to the
      // second slot. The peak still belongs to the start point when the drift lies at the eave.
      if (a.hasRightDrift)
        p.DrawAreaLoad(c, g.rightDriftEnd, g.rightDriftStart, 1.0, B, a.rightDriftAtEave ? 0 : 1,
                       a.rightDriftAtEave ? 1 : 0, 0, 0x1041, "", a.txtRightDrift, -1);
    }
    if (a.hasCollar1)
    {
      load(g.collar1DeadLoadStart, g.collar1DeadLoadEnd, a.gK1, 0, 0x1031, a.txtGK1);
      load(g.collar1LiveLoadStart, g.collar1LiveLoadEnd, a.qK1, 0, 0x1032, a.txtQK1);
    }
    if (a.hasCollar2)
    {
      load(g.collar2DeadLoadStart, g.collar2DeadLoadEnd, a.gK2, 0, 0x1033, a.txtGK2);
      load(g.collar2LiveLoadStart, g.collar2LiveLoadEnd, a.qK2, 0, 0x1034, a.txtQK2);
    }
  }

  // Reinforcements: a bar of their length and depth along the member.
  if (opt.querschnittsverst2d && opt.berart == 1)
    DrawReinforcementBars(p, c, g.reinforcements, a.colours);

  // Additional loads; on the right rafter the line runs from its end, so the values swap.
  if (bSecondaryControl || opt.zlasten2d)
    for (const AdditionalLoadSketchItem& l : g.additionalLoads)
    {
      // Additional loads have a reference of their own, apart from R, so their heights do not
      // compare with those of the dead loads.
      const double R2 = a.additionalLoadReference;
      // A point load uses only its first point and qa; second point and qe play no part.
      if (l.kind == 2)
        p.DrawPointLoad(c, l.first, R2, B, l.qa, l.angle, l.objectCode, l.valueText, -1);
      else if (l.member == 2)
      {
        // The text is written anew because its values must follow the reversed line. With qa = 1
        // and qe = 2 a kind 1 load reads "  2.00,  1.00". Kind 0 shows a single value.
        CString text;
        if (l.kind == 1)
          text.Format("%6.2lf,%6.2lf", l.qe, l.qa);
        else if (l.kind == 0)
          text.Format("%6.2lf", l.qa);
        p.DrawAreaLoad(c, l.second, l.first, R2, B, l.qe, l.qa, l.angle, l.objectCode, text, "", -1);
      }
      else
        p.DrawAreaLoad(c, l.first, l.second, R2, B, l.qa, l.qe, l.angle, l.objectCode, l.valueText, l.secondText, -1);
    }

  // Supports with their letters.
  p.Style().symbolSize = a.supportSymbolSize;
  // The symbol size above is set outside this condition because the collar beam restraints at the
  // end use it too, even with supports switched off.
  if (opt.auflager2d)
    for (const SupportSketchItem& s : g.supports)
      p.DrawSupport(c, s.position, s.kind, s.symbolAngle, s.letter);

  // Dimensions and slope angles. A rafter's span has its text above its line, between the chain
  // and the roof: below it the supports' dimension rows stand a spacing apart, too close for a
  // text, which then crossed its own line.
  auto spanDimension = [&](XY p1, XY p2, const CString& text, long code) {
    p.DrawDimension(c, p1.x, p1.y, p2.x, p2.y, 0, 0.0001, text, code, 0, 0);
  };
  if (opt.bemassung2d)
  {
    if (a.hasLeftRafter)
    {
      // Cantilever, span and upper cantilever share their end points, so the three dimensions form
      // one unbroken chain from eave to ridge.
      DrawDimensionX(p, c, g.leftChainEave, g.leftChainFoot, a.txtLku, 2);
      spanDimension(g.leftChainFoot, g.leftChainUpper, a.txtLl, 1);
      DrawDimensionX(p, c, g.leftChainUpper, g.leftChainRidge, a.txtLko, 3);
      DrawDimensionY(p, c, g.leftHeightTop, g.leftHeightBottom, a.txtLh, 4);
      p.DrawAngle(c, g.leftAngleVertex.x, g.leftAngleVertex.y, g.leftAngleEnd.x, g.leftAngleEnd.y, a.la, a.txtLa, 5);
    }
    if (a.hasRightRafter)
    {
      DrawDimensionX(p, c, g.rightChainEave, g.rightChainFoot, a.txtRku, 8);
      spanDimension(g.rightChainFoot, g.rightChainUpper, a.txtRl, 7);
      DrawDimensionX(p, c, g.rightChainUpper, g.rightChainRidge, a.txtRko, 9);
      DrawDimensionY(p, c, g.rightHeightTop, g.rightHeightBottom, a.txtRh, 10);
      p.DrawAngle(c, g.rightAngleVertex.x, g.rightAngleVertex.y, g.rightAngleEnd.x, g.rightAngleEnd.y, -a.ra,
                  a.txtRa, 11);
    }
    if (a.hasCollar1)
      DrawDimensionY(p, c, g.collar1HeightTop, g.collar1HeightBottom, a.txtK1h, 13);
    if (a.hasCollar2)
      DrawDimensionY(p, c, g.collar2HeightTop, g.collar2HeightBottom, a.txtK2h, 14);
    // The positions need both options: without the support symbols their dimensions would point at
    // nothing, while the members' dimensions remain.
    if (opt.auflager2d)
      for (const SupportSketchItem& s : g.supports)
        DrawDimensionX(p, c, s.dimensionStart, s.dimensionEnd, FormatNumber(s.x, 2) + " m", s.objectCode);
  }

  // The non-sway collar-beam roof is held level at its collar beams.
  if (a.isNonSwayCollarRoof)
  {
    // These restraints do not depend on auflager2d, as they belong to the structural system and
    // not to the entered supports. They carry no letter.
    if (a.hasCollar1)
      p.DrawSupport(c, g.collar1Centre, 1, 0.0, "");
    if (a.hasCollar2)
      p.DrawSupport(c, g.collar2Centre, 1, 0.0, "");
  }

  // The title is sent also when empty, and the refresh comes last so that it covers everything
  // drawn before.
  p.ShowMessage(c, title, 36, FALSE, 25);
  p.Refresh2D(c);
}

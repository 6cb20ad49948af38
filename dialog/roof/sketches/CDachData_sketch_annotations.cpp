// CDachData: the annotations of the rafter-roof sketches: flags, sizes with proportional
// defaults, loads, supports with their letters, reinforcements, additional loads and texts.
#include "CDachData.h"

#include "RoofSketchRecords.h"
#include "roof_sketch_shared.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"

#include <sarnik.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Members that do not exist carry this size, so that the proportions never derive it.
constexpr double kAbsent = 0.00001;

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachDraft", pszText); }

CString Number(double v) { return FormatNumber(v, 2); }

// A length's dimension text: its key while nothing is entered, else the metres.
CString LengthText(double v, LPCTSTR pszKey) { return v == 0.0 ? CString(pszKey) : Number(v) + " m"; }
// Expects radians, so slopes must already be converted from degrees. An exact 0 gives the key,
// while the tiny size of an absent member is not 0 and reads "0.00°" instead. The two escaped
// bytes are the degree sign in UTF-8.
CString AngleText(double v, LPCTSTR pszKey) { return v == 0.0 ? CString(pszKey) : Number(RadToDeg(v)) + "\xC2\xB0"; }

// Kind and symbol angle (degrees) of a support from its held directions.
void SupportKind(const DACH_LagerType& s, double ll, int& kind, double& angle)
{
  // Kind 0 stands for a support held in neither direction, which gets no annotation later. The
  // angle of 270 also stays for supports that are held vertically.
  kind = 0;
  angle = 270.0;
  if (s.vertikal == 0 && s.horizontal == 1)
  {
    // Held only horizontally, the symbol lies on its side: 180 on the left rafter, 0 on the right
    // one. On a collar beam the position decides, with the left span ll as the dividing line.
    kind = 1;
    if (s.bauteil == 1)
      angle = 180.0;
    else if (s.bauteil == 2)
      angle = 0.0;
    else
      angle = s.x.GetValue() > ll ? 180.0 : 0.0;
  }
  else if (s.vertikal == 1 && s.horizontal == 0)
    kind = 1;
  else if (s.vertikal == 1 && s.horizontal == 1)
    kind = 2;
}

} // namespace

// Fills the record in numbered steps that build on each other: texts are made before defaults
// replace the zeros, slopes follow the completed sizes, and supports and loads use those slopes.
// It also changes the roof itself, because the support letters are written back into m_Syst.
void CDachData::CollectRoofSketchAnnotations(RoofSketchAnnotations& a, bool bSupportsAtUnderside)
{
  const DACH_BauteilType* m = m_Syst.bauteil;
  const DACH_LastType& last = m_Last;
  const DACH_QuerType& q = m_Quer;

  // 1. Colours and flags.
  InitSketchColours(a.colours);
  a.roofType = m_Steu.dachtyp;
  a.isSingleRafter = a.roofType == 0;
  a.isPurlinRoof = a.roofType == 1;
  a.isRafterRoof = a.roofType == 2;
  a.isNonSwayCollarRoof = a.roofType == 4;
  a.isSwayCollarRoof = a.roofType == 3;
  a.isHipRafter = a.roofType == 5;
  a.isValleyRafter = a.roofType == 6;
  a.hasLeftRafter = m[0].exist;
  // A single rafter (type 0) hides the right rafter and both collar beams even when their data
  // still says they exist.
  a.hasRightRafter = m[1].exist && a.roofType != 0;
  a.hasCollar1 = m[2].exist && a.roofType != 0;
  a.hasCollar2 = m[3].exist && a.roofType != 0;
  // Depends on hasCollar1 from above, so a hanger cannot outlive its collar beam.
  a.hasHanger1 = m[2].aufhaengung != 0 && a.hasCollar1;
  a.hasHanger2 = m[3].aufhaengung != 0 && a.hasCollar2;
  a.hasTie = a.roofType == 2 && m_Syst.zugBand_EModul > 0 && m_Syst.zugBand_Flaeche > 0;
  a.supportsAtUnderside = bSupportsAtUnderside;
  a.hasLeftSnowGuard = last.schneeGitterL > 0 && a.hasLeftRafter;
  a.hasRightSnowGuard = last.schneeGitterR > 0 && a.hasRightRafter;
  a.hasLeftDrift = last.schneeAnsammHL > 0 && a.hasLeftRafter;
  a.hasRightDrift = last.schneeAnsammHR > 0 && a.hasRightRafter;
  a.leftDriftAtEave = last.schneeAnsammSL == 0;
  a.rightDriftAtEave = last.schneeAnsammSR == 0;

  // 2. Sizes in metres (sections are entered in cm).
  if (a.hasLeftRafter)
  {
    // The slope is still in degrees here and becomes radians in step 4. Section sizes are divided
    // by 100, so 8 cm becomes 0.08 m.
    a.lb = q.lb.GetValue() / 100, a.ld = q.ld.GetValue() / 100, a.la = m[0].alpha.GetValue();
    a.ll = m[0].l.GetValue(), a.lh = m[0].h.GetValue(), a.lku = m[0].lku.GetValue(), a.lko = m[0].lko.GetValue();
    a.lg = last.schneeGitterL.GetValue(), a.lDriftHeight = last.schneeAnsammHL.GetValue();
  }
  else
    a.lb = a.ld = a.la = a.ll = a.lh = a.lku = a.lko = a.lg = a.lDriftHeight = kAbsent;
  if (a.hasRightRafter)
  {
    a.rb = q.rb.GetValue() / 100, a.rd = q.rd.GetValue() / 100, a.ra = m[1].alpha.GetValue();
    a.rl = m[1].l.GetValue(), a.rh = m[1].h.GetValue(), a.rku = m[1].lku.GetValue(), a.rko = m[1].lko.GetValue();
    a.rg = last.schneeGitterR.GetValue(), a.rDriftHeight = last.schneeAnsammHR.GetValue();
  }
  else
    a.rb = a.rd = a.ra = a.rl = a.rh = a.rku = a.rko = a.rg = a.rDriftHeight = kAbsent;
  if (a.hasCollar1)
    a.k1b = q.k1b.GetValue() / 100, a.k1d = q.k1d.GetValue() / 100, a.k1h = m[2].h.GetValue();
  else
    a.k1b = a.k1d = a.k1h = kAbsent;
  if (a.hasCollar2)
    a.k2b = q.k2b.GetValue() / 100, a.k2d = q.k2d.GetValue() / 100, a.k2h = m[3].h.GetValue();
  else
    a.k2b = a.k2d = a.k2h = kAbsent;
  a.e = q.e.GetValue();
  // Unlike e, this size has no row in the proportions table, so it stays 0 when nothing is
  // entered.
  a.t = q.t.GetValue() / 100;
  // These copies must be taken before step 3 clears the depths. With berart 0 and a collar depth
  // of 16 cm at a span of 5 m, k1ad keeps 0.16 while k1d falls back to the proportional 0.14.
  a.k1ab = a.k1b, a.k1ad = a.k1d, a.k2ab = a.k2b, a.k2ad = a.k2d;

  // 3. Without a check of given sections the depths count as not entered.
  if (m_Steu.grafik.berart == 0)
    a.ld = a.rd = a.k1d = a.k2d = 0;

  // 4. Slopes in radians; none on a side without span and height.
  a.la = DegToRad(a.la);
  a.ra = DegToRad(a.ra);
  // Clearing the slope makes its text show the key "la". An absent rafter is not caught here,
  // because its sizes are 0.00001 rather than 0.
  if (a.ll == 0 && a.lh == 0)
    a.la = 0;
  if (a.rl == 0 && a.rh == 0)
    a.ra = 0;

  // 5. Dimension texts from the values as entered.
  a.txtLku = LengthText(a.lku, "lku"), a.txtLl = LengthText(a.ll, "ll"), a.txtLko = LengthText(a.lko, "lko");
  // All these texts have to be made before step 6, or proportional defaults would appear as if the
  // user had entered them.
  a.txtLh = LengthText(a.lh, "lh"), a.txtLa = AngleText(a.la, "la"), a.txtLg = LengthText(a.lg, "lg");
  a.txtRku = LengthText(a.rku, "rku"), a.txtRl = LengthText(a.rl, "rl"), a.txtRko = LengthText(a.rko, "rko");
  a.txtRh = LengthText(a.rh, "rh"), a.txtRa = AngleText(a.ra, "ra"), a.txtRg = LengthText(a.rg, "rg");
  a.txtK1h = LengthText(a.k1h, "k1h"), a.txtK2h = LengthText(a.k2h, "k2h");

  // 6. Sizes not entered, in proportion to one that is (the rafter span first). The rafters'
  // width rows take 0.18 and their depth rows 0.08, the reverse of the collar-beam rows.
  ApplyProportions({{"ll", 5, &a.ll},       {"lh", 4, &a.lh},       {"lb", 0.18, &a.lb},   {"ld", 0.08, &a.ld},
                    {"rl", 5, &a.rl},       {"rh", 4, &a.rh},       {"rb", 0.18, &a.rb},   {"rd", 0.08, &a.rd},
                    {"k1b", 0.08, &a.k1b},  {"k1d", 0.14, &a.k1d},  {"k1h", 2, &a.k1h},    {"k2b", 0.08, &a.k2b},
                    {"k2d", 0.14, &a.k2d},  {"k2h", 3, &a.k2h},     {"e", 0.8, &a.e},      {"k1ab", 0.08, &a.k1ab},
                    {"k1ad", 0.14, &a.k1ad}, {"k2ab", 0.08, &a.k2ab}, {"k2ad", 0.14, &a.k2ad}},
                   "ll", {&a.lh, &a.rh});

  // 7. Slopes from the sizes.
  a.la = AtanRatio(a.ll, a.lh);
  // Replaces the entered slope by the one that span and height give, so the entered angle survives
  // only in its text. A span of 5 with a height of 5 gives 45°.
  a.ra = AtanRatio(a.rl, a.rh);

  // 8. Derived lengths and the collar-beam junctions.
  const double halfPi = std::numbers::pi / 2;
  // The depth measured along a vertical cut: 0.20 m at 30° gives 0.20 / cos 30° = 0.231 m.
  a.ldVertical = a.ld / std::cos(a.la);
  a.lTotal = a.lku + a.ll + a.lko;
  // The rise covers both cantilevers as well as the span: 0.5 + 4 m at 30° rises 4.5 · tan 30° =
  // 2.60 m.
  a.lRise = TanTimes(a.la, a.lTotal);
  // The cosine of the complement is the sine of the slope, so this is ld · sin α, and the next
  // line is ld · cos α. For 0.20 m at 30° they are 0.10 and 0.173.
  a.ldSin = CosTimes(halfPi - a.la, a.ld);
  a.ldCos = SinTimes(halfPi - a.la, a.ld);
  a.rdVertical = a.rd / std::cos(a.ra);
  a.rTotal = a.rku + a.rl + a.rko;
  a.rRise = TanTimes(a.ra, a.rTotal);
  a.rdSin = CosTimes(halfPi - a.ra, a.rd);
  a.rdCos = SinTimes(halfPi - a.ra, a.rd);
  // The junction lies k1h below the rafter's upper end, which is a horizontal run of k1h / tan α
  // back from it. With ll = 5, lko = 0, 45° and k1h = 2 this gives 5 - 2 = 3.
  a.k1xLeft = (a.lko + a.ll) - CotTimes(a.la, a.k1h);
  a.k1xRight = (a.rko + a.rl) - CotTimes(a.ra, a.k1h);
  a.k2xLeft = (a.lko + a.ll) - CotTimes(a.la, a.k2h);
  a.k2xRight = (a.rko + a.rl) - CotTimes(a.ra, a.k2h);

  // 9. Loads; six field loads a side ("ga_7_l" and "ga_7_r" are not shown).
  if (a.hasLeftRafter)
  {
    a.gL = last.g_l.GetValue();
    // The order of the pointers ties ga_l[0] to gaL1 and so on up to ga_l[5] and gaL6.
    double* fields[] = {&a.gaL1, &a.gaL2, &a.gaL3, &a.gaL4, &a.gaL5, &a.gaL6};
    for (int i = 0; i < 6; ++i)
      *fields[i] = last.ga_l[i].GetValue();
    a.gaKragLu = last.ga_krag_lu.GetValue();
    a.gaKragLo = last.ga_krag_lo.GetValue();
  }
  if (a.hasRightRafter)
  {
    a.gR = last.g_r.GetValue();
    double* fields[] = {&a.gaR1, &a.gaR2, &a.gaR3, &a.gaR4, &a.gaR5, &a.gaR6};
    for (int i = 0; i < 6; ++i)
      *fields[i] = last.ga_r[i].GetValue();
    a.gaKragRu = last.ga_krag_ru.GetValue();
  }
  if (a.hasCollar1)
    a.gK1 = last.g_K1.GetValue(), a.qK1 = last.q_K1.GetValue();
  if (a.hasCollar2)
    a.gK2 = last.g_K2.GetValue(), a.qK2 = last.q_K2.GetValue();
  a.sk = last.sk.GetValue();
  a.gustPressure = last.q.GetValue();
  a.underWindLeftLower = a.hasLeftRafter ? last.unterWindLU + a.lku : 0.0;
  a.underWindRightLower = a.hasRightRafter ? last.unterWindRU + a.rku : 0.0;
  // Only a single rafter has an upper under-wind length; on the other roofs it is 0.
  a.underWindLeftUpper = a.hasLeftRafter && a.isSingleRafter ? last.unterWindLO + a.lko : 0.0;
  a.loadReference = 0;
  for (double v : {a.gL, a.gaL1, a.gaL2, a.gaL3, a.gaL4, a.gaL5, a.gaL6, a.gaKragLu, a.gaKragLo, a.gR, a.gaR1,
                   a.gaR2, a.gaR3, a.gaR4, a.gaR5, a.gaR6, a.gaKragRu, a.gK1, a.qK1, a.gK2, a.qK2, a.sk,
                   a.gustPressure, a.underWindLeftLower, a.underWindRightLower, a.underWindLeftUpper})
    a.loadReference = std::max(a.loadReference, std::fabs(v));

  // 10. Supports, sorted by member and position, with their letters.
  {
    // Works on a sorted copy, so the order of the roof's own list is untouched by the sorting and
    // the letters need a separate write-back below.
    std::vector<DACH_LagerType> sorted = m_Syst.SupportList;
    SortSupports(sorted);
    // Indexed by bauteil - 1, so the order must stay left rafter, right rafter, first and second
    // collar beam.
    const bool memberExists[] = {a.hasLeftRafter, a.hasRightRafter, a.hasCollar1, a.hasCollar2};
    std::vector<int> annotationOf(sorted.size(), -1);  // the annotation appended for a sorted support
    int counter = 0;
    double leftFoot = 0, leftRidge = 0, rightFoot = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i)
    {
      DACH_LagerType& s = sorted[i];
      SupportAnnotation n = SupportAnnotationOf(s, static_cast<int>(i) + 1);
      SupportKind(s, a.ll, n.kind, n.symbolAngle);
      n.direction = MakePoint3D(0, 1, 0);
      if (n.symbolAngle == 0.0)
        n.direction = MakePoint3D(-1, 0, 0);
      else if (n.symbolAngle == 180.0)
        n.direction = MakePoint3D(1, 0, 0);
      // Feet are A on the left and B on the right. On a single rafter the others run on from B;
      // elsewhere the ridge is C and the rest start at D. The counter also advances for supports
      // the user named, so with intermediates at 1.5, 3.0 and 4.0 the first is D even if the other
      // two carry names.
      if (s.art == 1)
        n.letter = s.bauteil == 1 ? "A" : s.bauteil == 2 ? "B" : "";
      else if (a.isSingleRafter)
        n.letter = SupportLetter(1 + counter++);
      else if (s.art == 2)
        n.letter = "C";
      else
        n.letter = SupportLetter(3 + counter++);
      // a support the user named keeps its name; only the others are lettered
      n.letter = SupportName(s, n.letter);
      // Set before the test for an annotation, so a free support is lettered too: the unheld ridge
      // joint of a rafter roof still becomes C.
      s.desc = n.letter;
      // Splits t into t · sin α and t · cos α, the components at right angles to the rafter.
      // Supports on collar beams get no such offset.
      if (bSupportsAtUnderside && s.bauteil == 1)
        n.dx = SinTimes(a.la, a.t), n.dy = CosTimes(a.la, a.t);
      else if (bSupportsAtUnderside && s.bauteil == 2)
        n.dx = SinTimes(a.ra, a.t), n.dy = CosTimes(a.ra, a.t);
      // The range check must come first, as it guards the index into memberExists.
      const bool appended = s.bauteil >= 1 && s.bauteil <= 4 && memberExists[s.bauteil - 1] && n.kind != 0;
      if (appended)
      {
        // Has to be read before push_back, while the size still equals the index the new
        // annotation will get.
        annotationOf[i] = static_cast<int>(a.supports.size());
        a.supports.push_back(n);
      }
      // An intermediate support without an annotation gives no position either, but feet and
      // ridges go on, since they mark the ends of the rafter.
      if (!appended && s.art == 3)
        continue;
      switch (s.bauteil)
      {
      // The ridge position is moved by half of ld · sin α: x = 5, ld = 0.18 and 30° give 5 + 0.18
      // · 0.5 / 2 = 5.045. If several feet or ridges exist, the last in sorted order counts.
      case 1:
        if (s.art == 1)
          leftFoot = n.x;
        else if (s.art == 2)
          leftRidge = n.x + a.ldSin / 2;
        else if (s.art == 3)
          a.leftPositions.push_back(n.x);
        break;
      // The ridge support is passed over here, because the right end is computed from span and
      // cantilever after the loop.
      case 2:
        if (s.art == 1)
          rightFoot = n.x;
        else if (s.art == 3)
          a.rightPositions.push_back(n.x);
        break;
      case 3: a.collar1Positions.push_back(n.x); break;
      case 4: a.collar2Positions.push_back(n.x); break;
      default: break;
      }
    }
    // The letters go back into the roof's supports.
    WriteSupportLetters(m_Syst, sorted, annotationOf, a.supports);
    // The end positions are added whether or not a support was found; without one they are 0 and
    // merge with an equal entry below.
    a.leftPositions.insert(a.leftPositions.begin(), leftFoot);
    a.leftPositions.push_back(leftRidge);
    a.rightPositions.insert(a.rightPositions.begin(), rightFoot);
    a.rightPositions.push_back(a.rl + a.rko + a.rdSin / 2);
    if (a.hasCollar1)
      a.leftPositions.push_back(a.k1xLeft), a.rightPositions.push_back(a.k1xRight);
    if (a.hasCollar2)
      a.leftPositions.push_back(a.k2xLeft), a.rightPositions.push_back(a.k2xRight);
    for (std::vector<double>* list : {&a.leftPositions, &a.rightPositions})
    {
      // std::unique drops only neighbouring duplicates, hence the sort first. The comparison is
      // exact, so positions that differ by rounding both stay.
      std::stable_sort(list->begin(), list->end());
      list->erase(std::unique(list->begin(), list->end()), list->end());
    }
  }

  // 11. Reinforcements.
  a.reinforcements = CollectReinforcementAnnotations(q.zusatz);

  // 12. Additional loads.
  a.additionalLoadReference = 0;
  // Loads past the limit are ignored, so with 2000 entered only the first 100 are annotated.
  const std::size_t nLoads = std::min(last.zusatz.size(), static_cast<std::size_t>(DACH_MAX_ZUSATZLASTEN));
  for (std::size_t k = 0; k < nLoads; ++k)
  {
    const DACH_ZusatzLastType& z = last.zusatz[k];
    AdditionalLoadAnnotation l = AdditionalLoadAnnotationOf(z, static_cast<int>(k));
    const bool right = l.member == 2;
    if (l.kind == 0 || l.kind == 1)
    {
      // For line loads, direction 0 turns the load by the slope and direction 1 by the slope less
      // a right angle, mirrored on the right rafter: at 35° on the left, 35° and -55°. Other
      // directions keep the angle the record came with.
      if (l.direction == 0 && (l.member == 1 || right))
        l.angle = right ? -a.ra : a.la;
      else if (l.direction == 1 && (l.member == 1 || right))
        l.angle = right ? halfPi - a.ra : a.la - halfPi;
    }
    else if (l.kind == 2)
    {
      // Point loads number their directions differently: 1 is a quarter turn and 2 follows the
      // slope.
      if (l.direction == 1)
        l.angle = right ? -halfPi : halfPi;
      else if (l.direction == 2)
        l.angle = right ? -a.ra : a.la;
      // A point load has neither a length nor an end value, so whatever was entered for them is
      // dropped.
      l.xl = 0;
      l.qe = 0;
    }
    if (l.kind == 0)
    {
      // A uniform load is treated as a trapezoid with equal ends: -1.2 gives qe = -1.2 and the
      // text "1.20 kN/m".
      l.qe = l.qa;
      l.valueText = Number(std::fabs(l.qa)) + " kN/m";
    }
    else if (l.kind == 1)
      l.valueText = Number(std::fabs(l.qa)) + "," + Number(std::fabs(l.qe)) + " kN/m";
    else if (l.kind == 2)
      l.valueText = Number(std::fabs(l.qa)) + " kN";
    // The sign is turned only after the text is made; a horizontal point load of 5 reads "5.00 kN"
    // and is kept as -5. The reference below takes magnitudes, so it is not affected.
    if (l.direction == 1 && l.kind == 2)
      l.qa = -l.qa, l.qe = -l.qe;
    a.additionalLoadReference = std::max({a.additionalLoadReference, std::fabs(l.qa), std::fabs(l.qe)});
    a.additionalLoads.push_back(l);
  }

  // 13. Load texts.
  const std::pair<CString*, double> texts[] = {
      {&a.txtGL, a.gL},       {&a.txtGaL1, a.gaL1},   {&a.txtGaL2, a.gaL2},         {&a.txtGaL3, a.gaL3},
      {&a.txtGaL4, a.gaL4},   {&a.txtGaL5, a.gaL5},   {&a.txtGaL6, a.gaL6},         {&a.txtGaKragLu, a.gaKragLu},
      {&a.txtGaKragLo, a.gaKragLo}, {&a.txtGR, a.gR}, {&a.txtGaR1, a.gaR1},         {&a.txtGaR2, a.gaR2},
      {&a.txtGaR3, a.gaR3},   {&a.txtGaR4, a.gaR4},   {&a.txtGaR5, a.gaR5},         {&a.txtGaR6, a.gaR6},
      {&a.txtGaKragRu, a.gaKragRu}, {&a.txtGK1, a.gK1}, {&a.txtQK1, a.qK1},         {&a.txtGK2, a.gK2},
      {&a.txtQK2, a.qK2}};
  // The table copied the load values when it was built, so it must stand after step 9. Texts show
  // magnitudes without a sign.
  for (const auto& [text, value] : texts)
    *text = Number(std::fabs(value));
  a.txtSk = Tr("char. Schneelast sk = ") + Number(std::fabs(a.sk));
  a.txtGust = CString("q= ") + Number(std::fabs(a.gustPressure));
  // The left slope alone chooses the long caption: at 35° the translated words precede "q= 0.65",
  // at 25° only "q= 0.65" remains.
  if (RadToDeg(a.la) > 30)
    a.txtGust = Tr("Böengeschw.druck ") + a.txtGust;
  a.txtUnderWind1.Empty(), a.txtUnderWind2.Empty(), a.txtUnderWind3.Empty();
  // Made for both sides regardless of the drift flags; a side without a rafter would read
  // "h=0.00m".
  a.txtLeftDrift = Tr("Schneesack (h=") + Number(a.lDriftHeight) + "m)";
  a.txtRightDrift = Tr("Schneesack (h=") + Number(a.rDriftHeight) + "m)";

  // 14. Sizes in proportion to the roof's extent.
  const double L = std::max(std::max(a.lh, a.rh), std::max(a.ll, a.rl));
  // The largest span or height of both sides; an absent side, at 0.00001, cannot win against a
  // real one. An extent of 5 m gives support symbols of 0.25 m and load bands of 0.6 m.
  a.extent = L;
  a.supportSymbolSize = a.supportSymbolSize3D = 0.05 * L;
  a.snowGuardThickness = 0.005 * L;
  a.snowGuardHeight = 0.045 * L;
  // The one size here that follows the left rafter's depth instead of the extent.
  a.supportBeamSize = a.ld;
  a.dimensionSpacing = 0.09 * L;
  a.loadLineGap = 0.03 * L;
  a.loadBandHeight = 0.12 * L;
  a.loadBandHeight3D = 0.12 * 0.66 * L;
  a.underWindOffset = 0.09 * L;
  a.viewMargin = 0.15 * L;
}

/*
 * Turns a roof position into the record of numbers and texts that the valley-rafter pictures draw
 * from. The steps build on each other: raw inputs become metres and radians, zeros then take
 * reference values, and only after that are the main pitch, the scale and the derived lengths
 * computed. Supports and additional loads need that pitch, so they come later. The roof is not
 * only read, since the support letters are written back into it.
 */
#include "ValleyRafterSketchData.h"

#include "CDachData.h"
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
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachDraftKS", pszText); }

CString Number(double v) { return FormatNumber(v, 2); }

} // namespace

void PrepareValleyRafterSketchData(CDachData& roof, ValleyRafterSketchData& d, bool supportOffset)
{
  const DACH_KehlType& kehl = roof.m_Syst.kehl;
  const DACH_LastType& last = roof.m_Last;
  const double halfPi = std::numbers::pi / 2;

  // 1. Colours and flags.
  InitSketchColours(d.colours);
  d.mirrorX = d.planView = d.sectionView = true;
  d.supportOffset = supportOffset;
  d.driftHeightGiven = last.schneeAnsammHL > 0;
  d.driftAtEaves = last.schneeAnsammSL == 0;

  // 2. Inputs; sections are entered in cm, and without the check of given sections the depth
  // counts as not entered.
  d.lh = kehl.lh.GetValue(), d.ln = kehl.ln.GetValue(), d.lkh = kehl.lkh.GetValue();
  d.hn = kehl.hn.GetValue(), d.a = DegToRad(kehl.a.GetValue()), d.dhn = kehl.dhn.GetValue();
  d.qb = roof.m_Quer.lb.GetValue() / 100;
  // A zero here makes step 3 put in 0.18 m, even if the position holds a depth of 24 cm.
  d.qd = roof.m_Steu.grafik.berart == 0 ? 0.0 : roof.m_Quer.ld.GetValue() / 100;
  d.t = roof.m_Quer.t.GetValue() / 100;
  // Not zero, so the reference 1.0 in step 3 never replaces it.
  d.e = 0.8;
  d.driftHeight = last.schneeAnsammHL.GetValue();

  // 3. Values not entered (0) take their reference values through the fixed base row.
  double base = 1.0;
  // The base equals its own reference, so the other references act as absolute values: an entered
  // lh of 6 does not stretch a missing ln beyond 3. An entered 0 cannot be told from a missing
  // value.
  ApplyProportions({{"XX", 1.0, &base},
                    {"lh", 5.0, &d.lh},
                    {"ln", 3.0, &d.ln},
                    {"lkh", 0.0, &d.lkh},
                    {"hn", 3.5, &d.hn},
                    {"a", halfPi, &d.a},
                    {"dhn", 0.0, &d.dhn},
                    {"qb", 0.06, &d.qb},
                    {"qd", 0.18, &d.qd},
                    {"t", 0.0, &d.t},
                    {"e", 1.0, &d.e}},
                   "XX");
  d.lkh2 = d.lkh;

  // 4. Pitch of the main roof.
  d.pitchMain = AtanRatio(d.lh, d.dhn + d.hn);
  const double phi = d.pitchMain;

  // 5. Loads.
  d.g_l = last.g_l.GetValue();
  for (int i = 0; i < 6; ++i)
    d.ga_l[i] = last.ga_l[i].GetValue();
  d.ga_krag_lu = last.ga_krag_lu.GetValue();
  d.sk = last.sk.GetValue();
  d.q = last.q.GetValue();
  d.underWindExtent = last.unterWindLU.GetValue() + d.lkh;
  d.maxLoad = 0;
  for (double v : {d.g_l, d.ga_l[0], d.ga_l[1], d.ga_l[2], d.ga_l[3], d.ga_l[4], d.ga_l[5], d.ga_krag_lu, d.sk, d.q,
                   d.underWindExtent})
    d.maxLoad = std::max(d.maxLoad, std::fabs(v));

  // 6. Supports in sorted order: A at the foot, B, C, … for the others; an intermediate support
  // that holds nothing is neither drawn nor lettered.
  {
    // Sorting a copy leaves the order of the roof's own list alone; entryOf maps each sorted
    // support to its drawn entry, with -1 for one left out.
    std::vector<DACH_LagerType> sorted = roof.m_Syst.SupportList;
    CDachData::SortSupports(sorted);
    std::vector<int> entryOf(sorted.size(), -1);
    d.supports.clear();
    int counter = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i)
    {
      DACH_LagerType& s = sorted[i];
      SketchSupportEntry n = SupportAnnotationOf(s, static_cast<int>(i) + 1);
      n.ausb = s.ausb;
      SetSupportSymbol(n, s);
      // Skipping before the counter moves keeps the letters free of gaps.
      if (s.art == 3 && n.kind == 0)
        continue;
      // Each foot support proposes "A" without advancing the counter, so two feet share it and the
      // next other support still gets "B".
      n.letter = SupportName(s, s.art == 1 ? CString("A") : SupportLetter(1 + counter++));
      s.desc = n.letter;
      if (supportOffset)
        n.dx = CosTimes(phi, d.t), n.dy = SinTimes(phi, d.t);
      entryOf[i] = static_cast<int>(d.supports.size());
      d.supports.push_back(n);
    }
    WriteSupportLetters(roof.m_Syst, sorted, entryOf, d.supports);
  }

  // 7. Reinforcements of steel and timber.
  d.reinforcements = CollectReinforcementAnnotations(roof.m_Quer.zusatz);

  // 8. Additional loads: the arrow's direction, the values and their text.
  d.additionalLoads = AdditionalLoadAnnotations(last.zusatz, phi, d.maxAdditionalLoad);

  // 9. Texts.
  for (CString& text : d.dimensionTexts)
    text.Empty();
  // Texts show magnitudes: a load of -1.25 reads "1.25".
  d.loadTexts[0] = Number(std::fabs(d.g_l));
  for (int i = 0; i < 6; ++i)
    d.loadTexts[1 + i] = Number(std::fabs(d.ga_l[i]));
  d.loadTexts[7] = Number(std::fabs(d.ga_krag_lu));
  d.snowText = Tr("char. Schneelast sk = ") + Number(std::fabs(d.sk));
  d.gustText = CString("q= ") + Number(std::fabs(d.q));
  if (RadToDeg(phi) > 30)
    d.gustText = Tr("Böengeschw.druck ") + d.gustText;
  d.underWindText.Empty();
  d.driftText = Tr("Schneesack (h=") + Number(d.driftHeight) + "m)";

  // 10. The scale and its multiples.
  const double S = LargestOf(3, d.lh, d.ln, d.dhn + d.hn);
  d.sketchScale = S;
  d.gableOffset = 0.9 * S;
  d.planMargin = 0.4 * S;
  d.symbolSize = 0.05 * S;
  d.dimensionGap = 0.15 * S;
  d.sectionGap = 0.4 * S;
  d.ridgeExtension = 0.9 * S;
  d.loadBandHeight = 0.17 * S;
  d.labelRowStep = 0.15 * S;
  d.loadLineGap = 0.07 * S;
  d.angleMarkOffset = 0.2 * S;
  d.extension3D = 0.5 * S;
  d.viewMargin = 0.15 * S;

  // 11. Derived values.
  d.widthA = d.ln / std::sin(d.a);
  d.overhangA = d.lkh / std::sin(d.a);
  // A skewed secondary roof lengthens one side by the amount it shortens the other; at 90° both
  // equal gableOffset.
  d.eavesLengthA = (d.widthA + d.overhangA) * std::cos(d.a) + d.gableOffset;
  d.eavesLengthB = d.gableOffset - (d.widthA + d.overhangA) * std::cos(d.a);
  d.valleyRun = CotTimes(phi, d.hn);
  const double run = d.lkh + d.valleyRun;
  // With the defaults run is 5 and the width 3, giving π/2 − atan(3 / 5) = 1.0304.
  d.valleyPlanAngle = halfPi - AtanRatio(run, CotTimes(d.a, run) + d.widthA + d.overhangA);
  d.pitchSecondary = AtanRatio(d.ln, d.hn);
  d.overhangDrop = TanTimes(phi, d.lkh);
  d.depthVertical = d.qd / std::cos(phi);
}

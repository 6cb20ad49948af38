// CDachData: the annotations of the hip-rafter sketches: the hip's plan and height values with
// proportional defaults, angles and derived lengths, loads and their texts, supports with their
// letters, reinforcements, additional loads and the sizes in proportion to the roof's extent.
#include "CDachData.h"

#include "HipRafterSketchRecords.h"
#include "roof_sketch_shared.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"

#include <sarnik.h>

#include <algorithm>
#include <cmath>

namespace
{
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachDraftGS", pszText); }

CString Number(double v) { return FormatNumber(v, 2); }

// A length's dimension text: its key while nothing is entered, else the metres.
CString LengthText(double v, LPCTSTR pszKey) { return v == 0.0 ? CString(pszKey) : Number(v) + " m"; }
} // namespace

void CDachData::CollectHipRafterSketchAnnotations(HipRafterSketchAnnotations& a, bool bSupportsAtUnderside)
{
  const DACH_GratType& hip = m_Syst.grat;
  const DACH_LastType& last = m_Last;

  // 1. Colours and flags.
  InitSketchColours(a.colours);
  a.mirrored = a.drawPlan = a.drawSection = true;
  a.supportsAtUnderside = bSupportsAtUnderside;
  a.hasDrift = last.schneeAnsammHL > 0;
  a.driftAtEave = last.schneeAnsammSL == 0;

  // 2. Values (sections are entered in cm); without a check of given sections the depth counts
  // as not entered.
  a.lh = hip.lh.GetValue(), a.lwt = hip.lwt.GetValue(), a.lwf = hip.lwf.GetValue();
  a.hh = hip.hh.GetValue(), a.lkh = hip.lkh.GetValue();
  a.sh = a.lwt / 5;
  a.qb = m_Quer.lb.GetValue() / 100;
  a.qd = m_Quer.ld.GetValue() / 100;
  a.t = m_Quer.t.GetValue() / 100;
  a.e = 0.8;
  a.driftHeight = last.schneeAnsammHL.GetValue();
  if (m_Steu.grafik.berart == 0)
    a.qd = 0;

  // 3. Dimension texts from the values as entered.
  a.txtLh = LengthText(a.lh, "lh"), a.txtLwt = LengthText(a.lwt, "lwt"), a.txtLwf = LengthText(a.lwf, "lwf");
  a.txtHh = LengthText(a.hh, "hh"), a.txtLkh = LengthText(a.lkh, "lkh"), a.txtSh = LengthText(a.sh, "sh");

  // 4. Values not entered, in proportion to one that is (the span first). An overhang or notch
  // has the reference 0 and so stays 0; "e" is always known, so with nothing entered it is the
  // base: lh = 5 × 0.8 = 4.
  ApplyProportions({{"lh", 5, &a.lh}, {"lwt", 4, &a.lwt}, {"lwf", 4, &a.lwf}, {"hh", 4, &a.hh}, {"lkh", 0, &a.lkh},
                    {"sh", 1, &a.sh}, {"qb", 0.06, &a.qb}, {"qd", 0.18, &a.qd}, {"t", 0, &a.t}, {"e", 1, &a.e}},
                   "lh");

  // 5. Angles and derived lengths.
  a.aT = AtanRatio(a.lh, a.lwt);
  a.aF = AtanRatio(a.lh, a.lwt - a.lwf);
  a.aH = AtanRatio(a.lh, a.hh);
  a.lkhTanT = TanTimes(a.aT, a.lkh);
  a.qbVertT = a.qb / std::cos(a.aT);
  a.qdVertH = a.qd / std::cos(a.aH);
  a.qbSinT = SinTimes(a.aT, a.qb / 2);
  a.qbCosT = CosTimes(a.aT, a.qb / 2);
  a.dT = a.qb / (2 * std::cos(a.aT)) - TanTimes(a.aT, a.qb / 2);
  a.dF = TanTimes(a.aT, a.lkh) - TanTimes(a.aF, a.lkh);
  a.lkhTanH = TanTimes(a.aH, a.lkh);
  a.qdSinH = SinTimes(a.aH, a.qd / 2);
  a.qdCosH = CosTimes(a.aH, a.qd / 2);
  a.hipPlanLength = (a.lkh + a.lh) / std::cos(a.aT);
  a.hipTrueLength = Hypot(a.hipPlanLength, a.lkhTanH + a.hh);
  a.hipTrueAngle = ArcCosRatio(a.hipPlanLength, a.hipTrueLength);

  // 6. Loads; the wind from below reaches over the overhang.
  a.g = last.g_l.GetValue();
  double* fields[] = {&a.ga1, &a.ga2, &a.ga3, &a.ga4, &a.ga5, &a.ga6};
  for (int i = 0; i < 6; ++i)
    *fields[i] = last.ga_l[i].GetValue();
  a.gaKrag = last.ga_krag_lu.GetValue();
  a.sk = last.sk.GetValue();
  a.gustPressure = last.q.GetValue();
  a.underWind = last.unterWindLU + a.lkh;
  a.loadReference = 0;
  for (double v : {a.g, a.ga1, a.ga2, a.ga3, a.ga4, a.ga5, a.ga6, a.gaKrag, a.sk, a.gustPressure, a.underWind})
    a.loadReference = std::max(a.loadReference, std::fabs(v));

  // 7. Sizes in proportion to the extent.
  const double M = LargestOf(3, a.lh, a.lwf, a.lwt);
  a.extent = M;
  a.planCutDepth = 0.5 * M;
  a.otherSideLength = 0.35 * M;
  a.supportSymbolSize = 0.04 * M;
  a.dimensionSpacing = 0.07 * M;
  a.sectionGap = 0.5 * M;
  a.loadLineGap = 0.02 * M;
  a.loadBandHeight = 0.08 * M;
  a.underWindOffset = 0.03 * M;
  a.titleGap = 0.1 * M;
  a.extension3D = 0.5 * M;
  a.viewMargin = 0.1 * M;

  // 8. Load texts (magnitudes).
  CString* texts[] = {&a.txtGa1, &a.txtGa2, &a.txtGa3, &a.txtGa4, &a.txtGa5, &a.txtGa6};
  for (int i = 0; i < 6; ++i)
    *texts[i] = Number(std::fabs(*fields[i]));
  a.txtG = Number(std::fabs(a.g));
  a.txtGaKrag = Number(std::fabs(a.gaKrag));
  a.txtSk = Tr("char. Schneelast sk = ") + Number(std::fabs(a.sk));
  a.txtGust = CString("q= ") + Number(std::fabs(a.gustPressure));
  if (RadToDeg(a.aH) > 30)
    a.txtGust = Tr("Böengeschw.druck ") + a.txtGust;
  a.txtUnderWind.Empty();
  a.txtDrift = Tr("Schneesack (h=") + Number(a.driftHeight) + "m)";

  // 9. Supports, sorted along the hip from the foot, with their letters: A at a foot, B, C, …
  // for the others in order.
  {
    std::vector<DACH_LagerType> sorted = m_Syst.SupportList;
    SortSupports(sorted);
    std::vector<int> annotationOf(sorted.size(), -1);  // the annotation appended for a sorted support
    int counter = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i)
    {
      DACH_LagerType& s = sorted[i];
      SupportAnnotation n = SupportAnnotationOf(s, static_cast<int>(i) + 1);
      n.ausb = s.ausb;
      SetSupportSymbol(n, s);
      n.letter = SupportName(s, s.art == 1 ? CString("A") : SupportLetter(1 + counter++));
      s.desc = n.letter;
      if (bSupportsAtUnderside)
        n.dx = SinTimes(a.aH, a.t), n.dy = CosTimes(a.aH, a.t);
      // An intermediate support that holds nothing is lettered but not drawn.
      if (s.art == 3 && n.kind == 0)
        continue;
      annotationOf[i] = static_cast<int>(a.supports.size());
      a.supports.push_back(n);
    }
    WriteSupportLetters(m_Syst, sorted, annotationOf, a.supports);
  }

  // 10. Reinforcements.
  a.reinforcements = CollectReinforcementAnnotations(m_Quer.zusatz);

  // 11. Additional loads: angles of the load direction against the section's normal, signed
  // values; the unit by what the load refers to ("lastbreite" 0 the running metre, else the member).
  a.additionalLoads = AdditionalLoadAnnotations(last.zusatz, a.aH, a.additionalLoadReference);
}

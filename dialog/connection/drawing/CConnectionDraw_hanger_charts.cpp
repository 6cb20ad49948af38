// CConnectionDraw: the hanger's further pictures: the static system of the bearing plate (a beam on
// the two rods under the timber's pressure) and the utilisation charts of its checks.
#include "CConnectionDraw.h"
#include "CConnectionDraw_hanger.h"
#include "ConnectionDrawingTexts.h"

#include "CPlavox2D.h"
#include "ColourScheme.h"

#include <iterator>
#include <vector>

namespace {

// Each result key with the key of its governing load case.
struct CheckKey
{
  const char* result;
  const char* loadCase;
};
// GoverningCases holds its load case numbers in the order of this table and finds them by index.
// Each check named in the chart rows or in kExtremeChecks needs an entry here, since an unknown
// key yields no element and the chart is then not drawn.
const CheckKey kCheckKeys[] = {
    {"relSigmaQuer2", "mass1"}, {"relSigma2", "mass2"},  {"relSchub2", "mass3"},      {"relSigmaQuer0", "mass4"},
    {"relSigmaQuer1", "mass5"}, {"relSigma0", "mass6"},  {"relSchub0", "mass7"},      {"relSigma3", "mass8"},
    {"relSchub3", "mass9"},     {"rel_N_Blz", "mass10"}, {"relSigma5", "mass11"},     {"relSigma4", "mass12"},
    {"relN_Verb", "mass13"},    {"relSigma1", "mass16"},
};

// One bar: its result key (null: the constant 1.0), label, and whether it needs the cross timber.
struct Bar
{
  const char* key;
  const char* label;
  bool crossOnly;
};
struct ChartRow
{
  long detail;
  std::vector<Bar> bars;
  const char* title;
};
const std::vector<ChartRow>& ChartRows()
{
  // Built once, on the first call. DrawHangerChart uses the row it finds without a null test, so
  // the codes 0 to 11 must all stay present.
  static const std::vector<ChartRow> rows = {
      {0, {{"relSigma0", "Biegung", false}, {"relSchub0", "Schub", false}}, "Auslastung"},
      {1, {{"relSigma2", "Biegung", false}, {"relSchub2", "Schub", false}}, "Auslastung"},
      {2, {{"relSigma3", "Sigma", false}, {"relSchub3", "Tau", false}}, "Auslastung"},
      {3, {{"relSigma4", "Sigma", false}}, "Auslastung"},
      {4, {{"relSigmaQuer0", "unten", false}, {"relSigmaQuer1", "oben", true}}, "Auslastung Querpressung"},
      {5, {{"relSigmaQuer2", "Querpr.", false}}, "Auslastung"},
      {6, {{"relSigma5", "Sigma", false}}, "Auslastung Schweissnaht"},
      {7, {{"relSigma2", "Biegung", false}, {"relSchub2", "Schub", false}, {"relSigmaQuer2", "Querpr.", false}},
       "Auslastung"},
      {8,
       {{"relSigma0", "Biegung", false},
        {"relSchub0", "Schub", false},
        {"relSigmaQuer0", "Querpr. unten", false},
        {"relSigmaQuer1", "Querpr. oben", true}},
       "Auslastungen"},
      {9, {{"relSigma1", "Zug", false}, {nullptr, "Querpr.", false}}, "Auslastungen"},
      {10, {{"relN_Verb", "Abscheren", false}}, "Auslastung"},
      {11, {{"rel_N_Blz", "Zug", false}}, "Auslastung"},
  };
  return rows;
}

// The checks of the extreme value, in the order they are compared.
const char* const kExtremeChecks[] = {"relSigma0",     "relSchub0",     "relSigma2",     "relSchub2", "relSigma3",
                                      "relSchub3",     "relSigma4",     "relSigmaQuer0", "relSigmaQuer1",
                                      "relSigmaQuer2", "relSigma5",     "relSigma1",     "relN_Verb", "rel_N_Blz"};

// The results hold one child per load case, named by its number: 2 gives "LF_2". A null result
// handle gives 0, which callers take as "no results".
TRELM_HANDLE LoadCaseElement(TRELM_HANDLE hResults, long nLoadCase)
{
  if (!hResults)
    return 0;
  CString name;
  name.Format("LF_%ld", nLoadCase);
  return TRELM_FindFirstChild(hResults, name);
}

// The governing load cases of the checks by result key.
class GoverningCases
{
public:
  // With bExtra each check gets the load case number stored under its own "mass" key, so bars of
  // one chart can come from different load cases; otherwise all checks share nLoadCase.
  GoverningCases(TRELM_HANDLE hResults, long nLoadCase, bool bExtra) : m_hResults(hResults)
  {
    for (const CheckKey& k : kCheckKeys)
      m_cases.push_back(bExtra ? TRELM_GetInt(hResults, k.loadCase) : nLoadCase);
    // A negative number stands for the same load case without its sign, so -3 reads "LF_3". Stored
    // governing numbers are used as they are.
    if (!bExtra && nLoadCase < 0)
      for (long& c : m_cases)
        c = -nLoadCase;
  }
  // The element of a check's load case (0 when missing).
  TRELM_HANDLE Element(const char* key) const
  {
    // The comparison goes through CString to compare the text of the keys, not their addresses.
    for (size_t i = 0; i < std::size(kCheckKeys); ++i)
      if (CString(kCheckKeys[i].result) == key)
        return LoadCaseElement(m_hResults, m_cases[i]);
    return 0;
  }

private:
  TRELM_HANDLE m_hResults;
  std::vector<long> m_cases;
};

}  // namespace

void DrawHangerPlateDiagram(CConnectionDraw& c, const HangerValues& v, long nLoadCase)
{
  CPlavox2D* p = c.m_bDraw2D ? c.m_pPlavox2D : nullptr;
  if (!p)
    return;
  p->Clear();
  p->Graph2DDispatch2(FALSE);
  p->Graph2DDispatch21(1, 0);
  p->SetStyle(SketchColourTable[1], 0, 0, FALSE);
  p->Graph2DDispatch28(0);
  // The load element serves purely as a condition here. The picture is already cleared, so without
  // loads or results it stays empty instead of showing an earlier diagram.
  const TRELM_HANDLE hCase = v.hLoads ? LoadCaseElement(v.hResults, nLoadCase) : 0;
  if (!hCase)
    return;

  // The system as the calculation took it, so that the dimensions read the report's values: the
  // span between the bolts "l", with the bolt through the beam the load over the whole plate,
  // otherwise over the load length "c" in its middle.
  const double L = v.rawL1 / 10, t = v.rawT1 / 10;
  const bool bore = v.bore == 1;
  const double w = TRELM_GetDouble(hCase, "l");
  // The negated comparisons also turn away NaN. A span wider than the plate would make the
  // overhang a negative.
  if (!(L > 0.0) || !(t > 0.0) || !(w > 0.0) || w > L)
    return;
  // Overhang beyond each rod: a 32 cm plate with a span of 25.4 gives 3.3, so the supports stand
  // at 3.3 and 28.7.
  const double a = (L - w) / 2;
  // The load length is capped at the plate length, which keeps the load's left edge cb from
  // falling below 0.
  const double b = bore ? L : std::min(L, TRELM_GetDouble(hCase, "c"));
  p->DrawRectangle(0, 0, L, t);
  p->SetStyle(0, 0, 3, FALSE);
  p->Graph2DDispatch45(a, 0, 0, 1.0, -1.0, -1.0, 0, FALSE);
  p->Graph2DDispatch45(a + w, 0, 0, 1.0, -1.0, 0, 0, FALSE);
  p->Graph2DDispatch55();

  const bool din = c.GetNorm() == 0;
  const char* q = din ? "q" : "qd";
  const char* g = din ? "g" : "gd";
  const double cb = (L - b) / 2;
  if (bore)
    p->Graph2DDispatch23(0, float(t), float(L), float(t), 0, -1.0f, float(t), float(t), q, q);
  else
  {
    // The pressure is drawn one plate thickness higher than the plate's own load, so that the two
    // do not overlap.
    p->Graph2DDispatch23(float(cb), float(2 * t), float(cb + b), float(2 * t), 0, -1.0f, float(t), float(t), q, q);
    p->Graph2DDispatch23(0, float(t), float(L), float(t), 0, -1.0f, float(v.rawT1 / 50), float(v.rawT1 / 50), g, g);
  }
  p->Graph2DDispatch55();

  // Draws one dimension line per piece, all at the same offset below the plate. The two sizes
  // scale with the plate thickness in mm.
  auto chain = [&](double offset, std::vector<std::pair<double, double>> pieces) {
    for (const auto& [x1, x2] : pieces)
      p->DrawDimension(x1, 0, x2, 0, 0, offset, v.rawT1 / 30, v.rawT1 / 40, "", 1, FALSE, 0);
  };
  const std::vector<std::pair<double, double>> rods = {{0, a}, {a + w, L}, {a, a + w}};
  // Chains stack downwards by one thickness each. For t = 3 they lie at -3 and -6 with the bolt
  // through the beam, and at -3, -6 and -9 otherwise, where the load's chain comes first.
  double offset = -t;
  if (!bore)
  {
    chain(offset, {{0, cb}, {cb + b, L}, {cb, cb + b}});
    offset -= t;
  }
  chain(offset, rods);
  chain(offset - t, {{0, L}});
  p->Graph2DDispatch15();
  p->Graph2DDispatch34(0.0, 0.0, 0.0, 0.0);
}

void DrawHangerChart(CConnectionDraw& c, const HangerValues& v, long nLoadCase, long nDetail, bool bExtra)
{
  CPlavox2D* p = c.m_bDraw2D ? c.m_pPlavox2D : nullptr;
  if (!p)
    return;
  const GoverningCases cases(v.hResults, nLoadCase, bExtra);
  const CBauteil* m = c.m_Members;
  // Tests the stored sizes, because the defaulted ones in v would hide a missing entry. The cross
  // timber counts only when there is one. This comes before the clearing, so an incomplete
  // position leaves the existing picture as it is.
  const bool sized = m[1].b.GetValue() != 0 && m[1].h.GetValue() != 0 && m[0].b.GetValue() != 0 &&
                     m[0].h.GetValue() != 0 && ((m[2].b.GetValue() != 0 && m[2].h.GetValue() != 0) || v.cross == 0) &&
                     v.rawB0 != 0 && v.rawT0 != 0 && v.rawB1 != 0 && v.rawT1 != 0;
  if (!sized)
    return;
  // For another program's position the chart is added to the picture already there, hence no
  // clearing and the shift to the right below.
  if (c.m_bOwnProgram)
  {
    p->Clear();
    p->Graph2DDispatch2(FALSE);
    p->Graph2DDispatch21(1, 0);
    p->SetStyle(0, 0, 3, FALSE);
    p->Graph2DDispatch28(0);
    p->ShowInfoText("", 1, 9);
  }
  // With depths h2 = 20, h0 = 24 and h1 = 24 the chart starts at 44 * 8 + 12 = 364.
  const double x = c.m_bOwnProgram ? 0.0 : (v.h2 + v.h0) * 8 + v.h1 * 0.5;

  if (nDetail >= 0 && nDetail <= 11)
  {
    const ChartRow* row = nullptr;
    for (const ChartRow& r : ChartRows())
      if (r.detail == nDetail)
        row = &r;
    std::vector<double> values;
    std::vector<CString> labels;
    for (const Bar& bar : row->bars)
    {
      // Skipping before both push_back calls keeps values and labels parallel; the bar count
      // follows from values.
      if (bar.crossOnly && !v.cross)
        continue;
      if (bar.key)
      {
        const TRELM_HANDLE h = cases.Element(bar.key);
        if (!h)
          return;   // a governing load case without results: nothing drawn, no closing
        values.push_back(TRELM_GetDouble(h, bar.key));
      }
      else
        values.push_back(1.0);
      labels.push_back(Tr(bar.label));
    }
    c.DrawUtilisationChart(x, 0.0, 10.0, 3.0, int(values.size()), values.data(), Tr(row->title), labels.data(),
                           10.0);
  }
  else if (nDetail == 12)
  {
    double maximum = 0.0;
    for (const char* key : kExtremeChecks)
    {
      // Without a cross timber this check is passed over before its load case is looked up, so
      // missing results for it do not stop the chart.
      if (CString(key) == "relSigmaQuer1" && !v.cross)
        continue;
      const TRELM_HANDLE h = cases.Element(key);
      // One check without results drops the whole chart, so that no maximum over just part of the
      // checks is shown.
      if (!h)
        return;
      const double value = TRELM_GetDouble(h, key);
      if (value >= maximum)
        maximum = value;
    }
    const CString labels[1] = {Tr("Extremal")};
    if (c.m_bOwnProgram)
      c.DrawUtilisationChart(x, 0.0, 10.0, 3.0, 1, &maximum, Tr("Auslastung"), labels, 10.0);
    else
      c.DrawUtilisationChartEx(x, 0.0, 90.0, 20.0, 1, &maximum, Tr("Auslastung"), labels, 30.0, 15.0);
  }
  // Also reached for a detail code outside 0 to 12, which adds no chart.
  p->Graph2DDispatch15();
  p->Graph2DDispatch34(0.0, 0.0, 0.0, 0.0);
}

// The roof's plausibility check: every finding of the roof input as an error or warning that
// points at its page, grid cell or button, then the stability pre-check of the calculation
// library and the state of the single points.
#include "CDachData.h"

#include "CConnectionCheck.h"
#include "CLibraryHandles.h"
#include "CPlauCtrlV2.h"
#include "DachInputFaults.h"
#include "document_numbers.h"
#include "toolbox_numeric.h"

#include <ploven.h>
#include <sarnik.h>
#include <winapi_layer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace
{
const int E = CPlauCtrlV2::KindError;
const int W = CPlauCtrlV2::KindWarning;
const double kDegToRad = 0.017453292519943295;

// control ids of the input pages
enum
{
  GRID_COLLARBEAMS = 13121,
  GRID_ROOFLOADS = 24026,
  GRID_COLLARLOADS = 24027,
  GRID_RAFTERSECTIONS = 24046,
  GRID_COLLARSECTIONS = 24080,
  GRID_SPACING = 24081,
  GRID_SINGLEPOINTS = 24140,
  BUTTON_OUTPUT = 24092,
  BUTTON_SNOWWIND = 24114,
  BUTTON_ADDITIONAL = 24112,
  BUTTON_WIDTHS = 24113
};

CString Tr(LPCTSTR pszText)
{
  return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachData", pszText);
}

class CRoofCheck
{
public:
  CRoofCheck(CDachData& d, CPlauCtrlV2& p) : r(d), plau(p) {}
  void Run();

private:
  // a message at a page, or at a grid cell of the page
  void Add(int nKind, const CString& strText, int nTab, int nGrid = 0, int nRow = -1, int nCol = -1)
  {
    COstrelGridCtrl* pGrid = nGrid && r.GetInputDialog() ? r.GetInputDialog()->GetGridControl(nGrid) : nullptr;
    plau.AddMessage(nKind, strText, nTab, pGrid, nRow, nCol);
  }
  // a message at a button of a page, pressed when jumped to
  void AddButton(int nKind, const CString& strText, int nTab, int nButton)
  {
    CWnd* pButton = r.GetInputDialog() ? r.GetInputDialog()->GetButtonControl(nButton) : nullptr;
    if (pButton)
      plau.AddGridMessage(nKind, strText, nTab, pButton, 1);
    else
      plau.AddMessage(nKind, strText, nTab, nullptr, -1, -1);
  }

  struct RafterTexts
  {
    LPCTSTR foot, invalid, outside, spacing;
  };
  // The support rules of a rafter or of the hip or valley rafter; counts the restrained supports.
  // bPlaces false: the member's span is not valid, its supports' places are not checked against it.
  void CheckSupports(const std::vector<DACH_LagerType>& list, double dLength, const RafterTexts& t, int nOutsideKind,
                     int& nInter, bool bPlaces);
  // The geometry values of the members in their ranges; false for each member (by art) whose
  // values are not, so that what follows from them (its supports' places) is not checked.
  void CheckGeometry(bool bValid[7]);
  void CheckCollarBeam(int k);
  void CheckLoads();
  void CheckSiteLoads();
  void CheckLoadValues();
  void CheckSections();
  void CheckWidths();
  void CheckReinforcements();
  // false when the check ends at once
  bool CheckSinglePoints(bool& bConnections);
  void CheckNumbers();
  void CheckCounts();
  void CheckMemberNumbers();
  void CheckConnectionDetails();
  // The purlins of the checked single points name materials of the catalogue.
  void CheckDetailMaterials();

  CString Beam() const { return Tr((r.m_Steu.dachtyp == 1 || r.m_Steu.dachtyp == 2) ? "Holzbalkendecke" : "Kehlbalken"); }
  CString BeamText(int k, LPCTSTR pszText) const { return Beam() + Tr(CString(k == 1 ? " 1" : " 2") + pszText); }
  // The hip and valley rafter is the one member of its roof, with the left rafter's section and
  // dead load: its messages name it.
  bool HipOrValley() const { return r.m_Steu.dachtyp == 5 || r.m_Steu.dachtyp == 6; }
  bool LeftMemberExists() const { return r.m_Syst.bauteil[0].exist || HipOrValley(); }
  CString LeftText(LPCTSTR pszRafterText, LPCTSTR pszText) const
  {
    return HipOrValley() ? DachMemberLabel(r.m_Steu.dachtyp, r.m_Steu.dachtyp) + Tr(pszText) : Tr(pszRafterText);
  }

  CDachData& r;
  CPlauCtrlV2& plau;
  int nFoot = 0, nRidge = 0, nInterLeft = 0, nInterRight = 0;
};

// The message for a load value that cannot be, or an empty text: no finite number (a hand-edited
// document, a formula gone wrong), or negative where the field has no direction of its own.
CString ImpossibleLoad(const CDouble& value, const CString& strName, bool bSigned)
{
  const double v = value.GetValue();
  if (!std::isfinite(v))
    return strName + Tr(" ist keine Zahl");
  if (!bSigned && v < 0.0)
    return strName + " < 0";
  return CString();
}

void SpacingMessages(std::vector<double> positions, const std::function<void()>& add)
{
  std::sort(positions.begin(), positions.end());
  for (size_t i = 1; i < positions.size(); ++i)
    if (std::fabs(positions[i] - positions[i - 1]) < 0.1)
      add();
}

// Counts of the document's lists beyond what the calculation takes: a member carries at most
// ten points of its frame model, at most ten reinforcements have a section of their own, and the
// work of the analysis and of the sketch labels grows with the square of the additional loads
// (two thousand of them ran for minutes), so more than a hundred are refused as implausible.
// Each message with its list: 0 supports, 1 additional loads, 2 reinforcements.
std::vector<std::pair<int, CString>> CountMessages(const CDachData& r)
{
  constexpr int kMostSupports = 10, kMostLoads = DACH_MAX_ZUSATZLASTEN, kMostReinforcements = 10;
  std::vector<std::pair<int, CString>> out;
  const auto tooMany = [&](int nList, const CString& strPrefix, LPCTSTR pszWhat, std::size_t n, int nMost) {
    if (n <= static_cast<std::size_t>(nMost))
      return;
    CString text;
    text.Format("%s%s %zu %s (%s %d)", static_cast<LPCTSTR>(strPrefix), static_cast<LPCTSTR>(Tr(pszWhat)), n,
                static_cast<LPCTSTR>(Tr("zu groß")), static_cast<LPCTSTR>(Tr("höchstens")), nMost);
    out.emplace_back(nList, text);
  };
  const DACH_SystType& s = r.m_Syst;
  const struct
  {
    const std::vector<DACH_LagerType>& list;
    LPCTSTR pszMember;
  } members[] = {{s.bauteil[0].lager, "Linker Sparren"}, {s.bauteil[1].lager, "Rechter Sparren"},
                 {s.bauteil[2].lager, "Kehlbalken 1"},   {s.bauteil[3].lager, "Kehlbalken 2"},
                 {s.grat.lager, "Gratsparren"},          {s.kehl.lager, "Kehlsparren"}};
  for (const auto& m : members)
    tooMany(0, Tr(m.pszMember) + ": ", "Anzahl Lager", m.list.size(), kMostSupports);
  tooMany(1, "", "Anzahl Zusatzlasten", r.m_Last.zusatz.size(), kMostLoads);
  const auto nReinforcements = std::count_if(r.m_Quer.zusatz.begin(), r.m_Quer.zusatz.end(),
                                             [](const DACH_SubZusatzQuerType& z) { return z.art > 0; });
  tooMany(2, "", "Anzahl Querschnittsverstärkungen", static_cast<std::size_t>(nReinforcements), kMostReinforcements);
  return out;
}

void CRoofCheck::CheckSupports(const std::vector<DACH_LagerType>& list, double dLength, const RafterTexts& t,
                               int nOutsideKind, int& nInter, bool bPlaces)
{
  std::vector<double> positions;
  for (const DACH_LagerType& s : list) {
    if (!s.vertikal && !s.horizontal) {
      if (s.art == 1)
        Add(E, Tr(t.foot), 2);
      else if (s.art == 3)
        Add(E, Tr(t.invalid), 2);
      continue;
    }
    if (s.art == 1)
      ++nFoot;
    else if (s.art == 2)
      ++nRidge;
    else if (s.art == 3)
      ++nInter;
    const double x = s.x.GetValue();
    positions.push_back(x);
    if (bPlaces && s.art == 3 && (x <= 0.0 || x >= dLength))
      Add(nOutsideKind, Tr(t.outside), 2);
  }
  if (bPlaces)
    SpacingMessages(positions, [&] { Add(E, Tr(t.spacing), 2); });
}

// A geometry value as a message gives it: up to four significant digits, no trailing zeros.
CString GeometryValue(double v)
{
  CString text;
  text.Format("%.4g", v);
  return text;
}

void CRoofCheck::CheckGeometry(bool bValid[7])
{
  const DACH_SystType& s = r.m_Syst;
  const int type = r.m_Steu.dachtyp;
  const DachInputFaults& faults = r.InputFaults();
  for (int i = 0; i < 7; ++i)
    bValid[i] = true;
  // lower and upper bound, each open or closed; bUpper false for none
  struct Range
  {
    double lower;
    bool bLowerOpen;
    bool bUpper;
    double upper;
    bool bUpperOpen;
    LPCTSTR unit;
  };
  const auto check = [&](int nArt, LPCTSTR pszKey, const CDouble& value, const Range& range) {
    // a missing key or a value that is no number is named as such already
    if (faults.NamesMemberKey(nArt, pszKey)) {
      bValid[nArt] = false;
      return;
    }
    const double v = value.GetValue();
    const bool bBelow = range.bLowerOpen ? !(v > range.lower) : !(v >= range.lower);
    const bool bAbove = range.bUpper && (range.bUpperOpen ? !(v < range.upper) : !(v <= range.upper));
    if (!bBelow && !bAbove && std::isfinite(v))
      return;
    bValid[nArt] = false;
    // a number that is not finite is named by the check of every number ("keine Zahl")
    if (!std::isfinite(v))
      return;
    const CString u = range.unit;
    CString text = DachMemberLabel(nArt, type) + ": " + DachGeometryName(nArt, pszKey) + " = " + GeometryValue(v) + u;
    if (range.bUpper)
      text += Tr(" liegt nicht zwischen ") + GeometryValue(range.lower) + u + Tr(" und ") + GeometryValue(range.upper) + u;
    else if (range.bLowerOpen)
      text += Tr(" muss größer als ") + GeometryValue(range.lower) + u + Tr(" sein");
    else
      text += Tr(" darf nicht kleiner als ") + GeometryValue(range.lower) + u + Tr(" sein");
    Add(E, text, 2);
  };
  const Range positive = {0.0, true, false, 0.0, false, " m"};
  const Range notNegative = {0.0, false, false, 0.0, false, " m"};
  const Range pitch = {0.0, true, true, 90.0, true, "°"};
  if (type >= 0 && type <= 4) {
    for (int i = 0; i < (type == 0 ? 1 : 2); ++i) {
      const DACH_BauteilType& b = s.bauteil[i];
      if (!b.exist)
        continue;
      check(i + 1, "l", b.l, positive);
      check(i + 1, "alpha", b.alpha, pitch);
    }
    // a collar beam or joist floor lies below the ridge, above the lower of the two rafters' feet
    if (type >= 1 && bValid[1] && bValid[2]) {
      const double rise = std::min(s.bauteil[0].l.GetValue() * std::tan(s.bauteil[0].alpha.GetValue() * kDegToRad),
                                   s.bauteil[1].l.GetValue() * std::tan(s.bauteil[1].alpha.GetValue() * kDegToRad));
      for (int k = 1; k <= 2; ++k)
        if (s.bauteil[k + 1].exist)
          check(k + 2, "h", s.bauteil[k + 1].h, {0.0, true, true, RoundToDecimals(rise, 3), false, " m"});
    }
  } else if (type == 5) {
    const DACH_GratType& g = s.grat;
    check(5, "lh", g.lh, positive);
    check(5, "lwt", g.lwt, positive);
    check(5, "lwf", g.lwf, notNegative);
    check(5, "hh", g.hh, positive);
    check(5, "lkh", g.lkh, notNegative);
  } else if (type == 6) {
    const DACH_KehlType& k = s.kehl;
    check(6, "lh", k.lh, positive);
    check(6, "ln", k.ln, positive);
    check(6, "hn", k.hn, positive);
    check(6, "dhn", k.dhn, notNegative);
    check(6, "lkh", k.lkh, notNegative);
    check(6, "a", k.a, {10.0, false, true, 170.0, false, "°"});
  }
}

void CRoofCheck::CheckCollarBeam(int k)
{
  const DACH_BauteilType& b = r.m_Syst.bauteil[k + 1];
  const double l = b.l.GetValue();
  std::vector<double> positions;
  for (const DACH_LagerType& s : b.lager) {
    if (!s.vertikal && !s.horizontal) {
      Add(E, BeamText(k, ": Ungültige Lagerdefinition. Horiz. und Vert. Lagerung sind nicht vorhanden."), 2);
      continue;
    }
    const double x = s.x.GetValue();
    positions.push_back(x);
    if (s.art == 3 && (x < 0.0 || x > RoundToDecimals(l, 2)))
      Add(E, BeamText(k, ": Lager liegt nicht auf ") + Beam() + " (0 <= x <= " + FormatNumber(l, 2) + ")", 2);
  }
  SpacingMessages(positions, [&] { Add(E, BeamText(k, ": Lager müssen min. 10cm auseinander liegen"), 2); });
}

void CRoofCheck::CheckLoadValues()
{
  const DACH_SystType& s = r.m_Syst;
  const DACH_LastType& l = r.m_Last;
  auto atGrid = [&](const CDouble& v, const CString& name, bool bSigned, int nGrid, int nRow, int nCol) {
    const CString text = ImpossibleLoad(v, name, bSigned);
    if (!text.IsEmpty())
      Add(E, text, 3, nGrid, nRow, nCol);
  };
  auto atButton = [&](const CDouble& v, const CString& name, bool bSigned, int nButton) {
    const CString text = ImpossibleLoad(v, name, bSigned);
    if (!text.IsEmpty())
      AddButton(E, text, 3, nButton);
  };
  atButton(l.sk, Tr("Schneelast s_k"), false, BUTTON_SNOWWIND);
  atButton(l.q, Tr("Böengeschwindigkeitsdruck q"), false, BUTTON_SNOWWIND);
  // negative self-weights have their own message below ("Kein Eigengewicht angegeben")
  const CString left = Tr("Linker Sparren: "), right = Tr("Rechter Sparren: ");
  if (s.bauteil[0].exist) {
    atGrid(l.g_l, left + Tr("Eigengewicht"), true, GRID_ROOFLOADS, 1, 3);
    for (int i = 0; i < 7; ++i)
      atGrid(l.ga_l[i], left + Tr("Ausbaulast Feld ") + FormatNumber(i + 1, 0), false, GRID_ROOFLOADS, -1, 3);
    atGrid(l.ga_krag_lu, left + Tr("Ausbaulast Kragarm unten"), false, GRID_ROOFLOADS, -1, 3);
    atGrid(l.ga_krag_lo, left + Tr("Ausbaulast Kragarm oben"), false, GRID_ROOFLOADS, -1, 3);
  }
  if (s.bauteil[1].exist) {
    atGrid(l.g_r, right + Tr("Eigengewicht"), true, GRID_ROOFLOADS, 1, 4);
    for (int i = 0; i < 7; ++i)
      atGrid(l.ga_r[i], right + Tr("Ausbaulast Feld ") + FormatNumber(i + 1, 0), false, GRID_ROOFLOADS, -1, 4);
    atGrid(l.ga_krag_ru, right + Tr("Ausbaulast Kragarm unten"), false, GRID_ROOFLOADS, -1, 4);
  }
  for (int k = 1; k <= 2; ++k)
    if (s.bauteil[k + 1].exist) {
      atGrid(k == 1 ? l.g_K1 : l.g_K2, BeamText(k, ": Eigengewicht"), true, GRID_COLLARLOADS, 1, k + 1);
      atGrid(k == 1 ? l.q_K1 : l.q_K2, BeamText(k, ": Nutzlast"), false, GRID_COLLARLOADS, -1, k + 1);
    }
  // the values of additional loads carry their direction in their sign
  for (const DACH_ZusatzLastType& z : l.zusatz) {
    atButton(z.qa, Tr("Zusatzlast: Lastwert qa"), true, BUTTON_ADDITIONAL);
    atButton(z.qe, Tr("Zusatzlast: Lastwert qe"), true, BUTTON_ADDITIONAL);
  }
}

// The codes of the snow and wind page's lists, and the user's own s_k and q against the site's:
// a code outside its list is no zone at all, an own value below the standard's is named with it.
void CRoofCheck::CheckSiteLoads()
{
  DACH_LastType& l = r.m_Last;
  const auto code = [&](LPCTSTR pszWhat, int nCode, int nLast) {
    if (nCode >= 0 && nCode <= nLast)
      return true;
    CString text;
    text.Format(Tr("%s: Code %d ist keiner der Tabelle (0 bis %d)"), static_cast<LPCTSTR>(Tr(pszWhat)), nCode,
                nLast);
    AddButton(E, text, 3, BUTTON_SNOWWIND);
    return false;
  };
  bool bCodes = code("Lastnorm", l.NormEC, 1);
  if (l.NormEC == 1)
    bCodes = code("Nationales Dokument", l.NormNAD, 1) && bCodes;
  const bool bGerman = l.NormEC != 1 || l.NormNAD == 1;
  bCodes = code("Schneelastzone", l.schneeZone, 4) && bCodes;
  bCodes = code("Windzone", l.iWindZone, 3) && bCodes;
  bCodes = code("Geländekategorie", l.windGelKat, bGerman ? 5 : 4) && bCodes;
  if (!bCodes)
    return;
  const DachSiteLoads site = r.UpdateSiteLoads();
  const auto below = [&](LPCTSTR pszText, const CDouble& value, int nMark, double dSite) {
    const double v = value.GetValue();
    if (nMark != 1 || !(dSite > 0.0) || !(v < dSite - 1e-9))
      return;
    // two decimals as the report prints them, three where those would read the same
    const int nDigits = RoundToDecimals(v, 2) == RoundToDecimals(dSite, 2) ? 3 : 2;
    CString text;
    text.Format(Tr(pszText), nDigits, v, nDigits, dSite);
    AddButton(W, text, 3, BUTTON_SNOWWIND);
  };
  below("Schneelast: eigener Wert sk = %.*f kN/m² liegt unter dem Wert der Lastnorm sk = %.*f kN/m²", l.sk,
        l.skEigen, site.sk);
  below("Böengeschwindigkeitsdruck: eigener Wert q = %.*f kN/m² liegt unter dem Wert der Lastnorm q = %.*f "
        "kN/m²",
        l.q, l.qEigen, site.q);
}

void CRoofCheck::CheckLoads()
{
  const DACH_SystType& s = r.m_Syst;
  const DACH_LastType& l = r.m_Last;
  const int type = r.m_Steu.dachtyp;
  CheckLoadValues();
  if (LeftMemberExists() && l.g_l.GetValue() <= 0.0)
    Add(E, LeftText("Linker Sparren: Kein Eigengewicht angegeben", ": Kein Eigengewicht angegeben"), 3, GRID_ROOFLOADS,
        1, 3);
  if (s.bauteil[1].exist && l.g_r.GetValue() <= 0.0)
    Add(E, Tr("Rechter Sparren: Kein Eigengewicht angegeben"), 3, GRID_ROOFLOADS, 1, 4);
  if (s.bauteil[2].exist && l.g_K1.GetValue() <= 0.0)
    Add(E, BeamText(1, ": Kein Eigengewicht angegeben"), 3, GRID_COLLARLOADS, 1, 2);
  if (s.bauteil[3].exist && l.g_K2.GetValue() <= 0.0)
    Add(E, BeamText(2, ": Kein Eigengewicht angegeben"), 3, GRID_COLLARLOADS, 1, 3);
  if (l.schneeGelaendeH.GetValue() <= 0.0)
    AddButton(E, Tr("Geländehöhe für Schneelast muß angegeben werden"), 3, BUTTON_SNOWWIND);
  if (l.windBauH.GetValue() <= 0.0)
    AddButton(E, Tr("Gebäudehöhe für Windlast muß angegeben werden"), 3, BUTTON_SNOWWIND);
  if (l.windHausL.GetValue() <= 0.0)
    AddButton(E, Tr("Gebäudelänge für Windlast muß angegeben werden"), 3, BUTTON_SNOWWIND);
  if (l.windRandNicht && l.windMitteNicht)
    AddButton(W, Tr("Wind ist deaktiviert (Rand- und Mittelzone als nicht erforderlich angegeben)."), 3,
              BUTTON_SNOWWIND);
  if (l.windLNicht && l.windRNicht && l.windGNicht)
    AddButton(W, Tr("Wind ist deaktiviert (Alle Windrichtungen als nicht erforderlich angegeben)."), 3,
              BUTTON_SNOWWIND);
  CheckSiteLoads();
  if (type < 0 || type > 4)
    return;
  const bool bFloor = type == 1 || type == 2;
  // a row typed without its member would be stored with member 0 and calculated on nothing
  for (std::size_t i = 0; i < l.zusatz.size(); ++i)
    if (l.zusatz[i].bauteil <= 0) {
      CString text;
      text.Format(Tr("Zusatzlasten: Zeile %d: kein Bauteil gewählt"), static_cast<int>(i) + 1);
      AddButton(E, text, 3, BUTTON_ADDITIONAL);
    }
  for (std::size_t i = 0; i < l.einzug.size(); ++i)
    if (l.einzug[i].bauteil <= 0) {
      CString text;
      text.Format(Tr("Lasteinzugsbreiten: Zeile %d: kein Bauteil gewählt"), static_cast<int>(i) + 1);
      AddButton(E, text, 3, BUTTON_WIDTHS);
    }
  for (const DACH_ZusatzLastType& z : l.zusatz) {
    CString prefix;
    double lower = -0.01, upper = 0.01;
    switch (z.bauteil) {
    case 1:
      prefix = Tr("Linker Sparren ");
      lower = -s.bauteil[0].lku.GetValue() - 0.01;
      upper = s.bauteil[0].l.GetValue() + 0.01 + (type == 0 ? s.bauteil[0].lko.GetValue() : 0.0);
      break;
    case 2:
      prefix = Tr("Rechter Sparren ");
      lower = -s.bauteil[1].lku.GetValue() - 0.01;
      upper = s.bauteil[1].l.GetValue() + 0.01;
      break;
    case 3:
    case 4:
      prefix = Tr(z.bauteil == 3 ? (bFloor ? "Holzbalkendecke 1 " : "Kehlbalken 1 ")
                                 : (bFloor ? "Holzbalkendecke 2 " : "Kehlbalken 2 "));
      upper = s.bauteil[z.bauteil - 1].l.GetValue() + 0.01;
      break;
    default: break;
    }
    const double xa = z.xa.GetValue(), xe = xa + z.xl.GetValue();
    if (xa < lower || xa > upper)
      AddButton(E, prefix + Tr("Zusatzlast: Lastangriffspunkt liegt außerhalb"), 3, BUTTON_ADDITIONAL);
    if (z.art != 2 && (xe < lower || xe > upper))
      AddButton(E, prefix + Tr("Zusatzlast: Lastlänge geht über das Dach hinaus"), 3, BUTTON_ADDITIONAL);
  }
  int counts[5] = {};
  for (const DACH_EinzugType& e : l.einzug)
    if (e.bauteil >= 1 && e.bauteil <= 4)
      ++counts[e.bauteil];
  if (std::any_of(counts + 1, counts + 5, [](int n) { return n > 1; }))
    AddButton(E, Tr("Jedem Bauteil darf max. nur eine Lasteinzugsbreite zugewiesen werden"), 3, BUTTON_WIDTHS);
}

void CRoofCheck::CheckSections()
{
  const DACH_SystType& s = r.m_Syst;
  const DACH_QuerType& q = r.m_Quer;
  const bool bGiven = r.m_Steu.grafik.berart == 1;
  const bool ex[4] = {LeftMemberExists(), s.bauteil[1].exist, s.bauteil[2].exist, s.bauteil[3].exist};
  if (ex[0] && q.lb.GetValue() <= 0.0)
    Add(E, LeftText("Linker Sparren: Keine Breite angegeben", ": Keine Breite angegeben"), 4, GRID_RAFTERSECTIONS, 1, 2);
  if (ex[1] && q.rb.GetValue() <= 0.0)
    Add(E, Tr("Rechter Sparren: Keine Breite angegeben"), 4, GRID_RAFTERSECTIONS, 1, 3);
  if (ex[2] && q.k1b.GetValue() <= 0.0)
    Add(E, BeamText(1, ": Keine Breite angegeben"), 4, GRID_COLLARSECTIONS, 1, 2);
  if (ex[3] && q.k2b.GetValue() <= 0.0)
    Add(E, BeamText(2, ": Keine Breite angegeben"), 4, GRID_COLLARSECTIONS, 1, 3);
  if (bGiven) {
    if (ex[0] && q.ld.GetValue() <= 0.0)
      Add(E, LeftText("Linker Sparren: Keine Dicke angegeben", ": Keine Dicke angegeben"), 4, GRID_RAFTERSECTIONS, 2,
          2);
    if (ex[1] && q.rd.GetValue() <= 0.0)
      Add(E, Tr("Rechter Sparren: Keine Dicke angegeben"), 4, GRID_RAFTERSECTIONS, 2, 3);
    if (ex[2] && q.k1d.GetValue() <= 0.0)
      Add(E, BeamText(1, ": Keine Dicke angegeben"), 4, GRID_COLLARSECTIONS, 2, 2);
    if (ex[3] && q.k2d.GetValue() <= 0.0)
      Add(E, BeamText(2, ": Keine Dicke angegeben"), 4, GRID_COLLARSECTIONS, 2, 3);
  }
  if (r.m_Steu.dachtyp != 5 && r.m_Steu.dachtyp != 6 && q.e.GetValue() <= 0.0)
    Add(E, Tr("Kein Sparrenabstand angegeben"), 4, GRID_SPACING, 1, 2);
  if (!bGiven)
    return;
  if (q.t.GetValue() < 0.0)
    Add(E, Tr("Aufklauung ist ungültig"), 4, GRID_SPACING, 2, 2);
  // the notch against each depth: greater than its stored value, or equal as a whole
  // (a depth not given is named above, not compared)
  auto notch = [&](bool bTest, const CDouble& depth, const CString& greater, const CString& equal) {
    if (!bTest || depth.GetValue() <= 0.0)
      return;
    if (q.t > depth)
      Add(E, greater, 4, GRID_SPACING, 2, 2);
    if (q.t.IsEqual(depth))
      Add(E, equal, 4, GRID_SPACING, 2, 2);
  };
  notch(true, q.ld,
        LeftText("Linker Sparren: Aufklauung ist größer als Sparrendicke", ": Aufklauung ist größer als Sparrendicke"),
        LeftText("Linker Sparren: Aufklauung ist gleich der Sparrendicke", ": Aufklauung ist gleich der Sparrendicke"));
  notch(ex[1], q.rd, Tr("Rechter Sparren: Aufklauung ist größer als Sparrendicke"),
        Tr("Rechter Sparren: Aufklauung ist gleich der Sparrendicke"));
  notch(ex[2], q.k1d, BeamText(1, ": Aufklauung ist größer als Balkendicke"),
        BeamText(1, ": Aufklauung ist gleich der Balkendicke"));
  notch(ex[3], q.k2d, BeamText(2, ": Aufklauung ist größer als Balkendicke"),
        BeamText(2, ": Aufklauung ist gleich der Balkendicke"));
}

void CRoofCheck::CheckWidths()
{
  const DACH_QuerType& q = r.m_Quer;
  const DACH_EipuType& e = r.m_Eipu;
  const int type = r.m_Steu.dachtyp;
  for (int k = 1; k <= 2; ++k) {
    const bool bOnePiece = !r.IsTwoPartCollarBeam(k - 1);
    if ((type == 3 || type == 4) && r.m_Syst.bauteil[k + 1].exist && bOnePiece && e.kehlbalken[k - 1].chk != 0) {
      const CDouble& kb = k == 1 ? q.k1b : q.k2b;
      if (q.lb.IsNotEqual(q.rb))
        Add(E, Tr("Linker/Rechter Sparren: Beide Sparren müssen die gleiche Breite haben"), 4, GRID_RAFTERSECTIONS, 1,
            2);
      if (q.lb.IsNotEqual(kb) || q.rb.IsNotEqual(kb))
        Add(E, BeamText(k, ": Breite muß gleich der Sparrenbreite sein"), 4, GRID_COLLARSECTIONS, 1, k + 1);
    }
  }
  if (type >= 1 && type <= 4 && e.first.first_chk != 0 && q.lb.IsNotEqual(q.rb))
    Add(E, Tr("Linker/Rechter Sparren: Beide Sparren müssen wegen des Firstanschlusses die gleiche Breite haben"), 4,
        GRID_RAFTERSECTIONS, 1, 2);
  // the bolt of each foot the roof has (the right rafter's on the roofs of two rafters only, as the
  // foot details are written), against a width given (one not given is named above)
  if (e.fuss.fuss_chk != 0 && e.fuss.FusspktTyp == 1) {
    const bool bRightFoot = type >= 1 && type <= 4;
    if (q.lb.GetValue() > 0.0 && q.lb.GetValue() - 7.2 < -0.0001)
      Add(E,
          HipOrValley() ? Tr("Der ") + DachMemberLabel(type, type) +
                              Tr(" muss aufgrund des Bolzens am Fußpunkt eine Mindestbreite von 7,2 cm haben.")
                        : Tr("Der linke Sparren muss aufgrund des Bolzens am Fußpunkt eine Mindestbreite von 7,2 cm haben."),
          4, GRID_RAFTERSECTIONS, 1, 2);
    if (bRightFoot && q.rb.GetValue() > 0.0 && q.rb.GetValue() - 7.2 < -0.0001)
      Add(E, Tr("Der rechte Sparren muss aufgrund des Bolzens am Fußpunkt eine Mindestbreite von 7,2 cm haben."), 4,
          GRID_RAFTERSECTIONS, 1, 3);
  }
}

void CRoofCheck::CheckReinforcements()
{
  const DACH_SystType& s = r.m_Syst;
  for (int k = 1; k <= 2; ++k) {
    if (r.m_Eipu.kehlbalken[k - 1].chk == 0 || r.m_Quer.zusatz.empty())
      continue;
    const double hk = s.bauteil[k + 1].h.GetValue();
    const double dL = (s.bauteil[0].h.GetValue() - hk) / std::tan(s.bauteil[0].alpha.GetValue() * kDegToRad);
    const double dR = (s.bauteil[1].h.GetValue() - hk) / std::tan(s.bauteil[1].alpha.GetValue() * kDegToRad);
    for (const DACH_SubZusatzQuerType& z : r.m_Quer.zusatz) {
      if (z.bauteil != 1 && z.bauteil != 2)
        continue;
      const double d = z.bauteil == 1 ? dL : dR;
      const double xa = z.xa.GetValue(), xe = xa + z.xl.GetValue();
      if (xa - d < -0.001 && xe - d > 0.001) {
        CString text;
        text.Format("Mindestens eine Verstärkung kollidiert mit dem Kehlbalkenanschluss %d %s.", k,
                    z.bauteil == 1 ? "links" : "rechts");
        Add(W, Tr(text), 5, GRID_RAFTERSECTIONS, k + 1, 2);
      }
    }
  }
}

// Every number of the input is finite and of a magnitude a roof can have (lengths in m, loads in
// kN/m², moduli in kN/m²): a hand-edited document with "nan", "inf" or 1e300 is refused before
// the calculation, which would otherwise run on or print such a number.
void CRoofCheck::CheckNumbers()
{
  constexpr int kMostMessages = 20;
  if (const TRELM_HANDLE input = TRELM_FindFirstChild(TRELM_GetRootElement(r.m_hDoc), "input"))
    for (const CString& text : ImpossibleInputNumbers(input, "input", kMostMessages, Tr))
      Add(E, text, 1);
}

void CRoofCheck::CheckCounts()
{
  static const int kTabs[] = {2, 3, 4};
  for (const auto& [nList, text] : CountMessages(r))
    Add(E, text, kTabs[nList]);
}

// A support naming a member the roof has no number for and a member of a type it does not know
// come from a damaged document: the model keeps them as they were, the calculation would go on
// without them, so each is an error.
void CRoofCheck::CheckMemberNumbers()
{
  const std::vector<DACH_LagerType>& list = r.m_Syst.SupportList;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!r.m_Syst.MemberSupports(list[i].bauteil)) {
      CString text;
      text.Format("%s %zu: %s %d %s", static_cast<LPCTSTR>(Tr("Lager")), i + 1, static_cast<LPCTSTR>(Tr("Bauteil")),
                  list[i].bauteil, static_cast<LPCTSTR>(Tr("ist nicht vorhanden")));
      Add(E, text, 2);
    }
  const DachKeptElements& unknown = r.m_Syst.unbekannt;
  for (std::size_t i = 0; i < unknown.Count(); ++i) {
    CString text;
    text.Format("%s %d", static_cast<LPCTSTR>(Tr("Bauteil unbekannter Art")), unknown.GetInt(i, "art"));
    Add(E, text, 2);
  }
}

bool CRoofCheck::CheckSinglePoints(bool& bConnections)
{
  const DACH_EipuType& e = r.m_Eipu;
  const bool bSidesDiffer = r.GetSymmetry() == 0;
  struct Point
  {
    bool bExamined;
    int nState;
    int nColumn;
    LPCTSTR pszPlace;
  };
  bool bInter = false;
  for (const DACH_LagerType& s : r.m_Syst.SupportList)
    bInter = bInter || (s.art == 3 && s.vertikal == 1);
  const Point points[9] = {
      {e.first.first_chk == 1, e.first.first_edit, 1, "am First"},
      {e.kehlbalken[0].chk == 1, e.kehlbalken[0].edit_l, 2, "am Kehlbalken 1 links"},
      {e.kehlbalken[0].chk == 1 && bSidesDiffer, e.kehlbalken[0].edit_r, 3, "am Kehlbalken 1 rechts"},
      {e.kehlbalken[1].chk == 1, e.kehlbalken[1].edit_l, 4, "am Kehlbalken 2 links"},
      {e.kehlbalken[1].chk == 1 && bSidesDiffer, e.kehlbalken[1].edit_r, 5, "am Kehlbalken 2 rechts"},
      {e.zwischen.zwischen_chk == 1 && bInter, e.zwischen.zwischen_edit_l, 6, "am Zwischenlager links"},
      {e.zwischen.zwischen_chk == 1 && bInter && bSidesDiffer, e.zwischen.zwischen_edit_r, 7, "am Zwischenlager rechts"},
      {e.fuss.fuss_chk == 1, e.fuss.fuss_edit0, 8, "am Fußpunkt links"},
      {e.fuss.fuss_chk == 1 && bSidesDiffer, e.fuss.fuss_edit1, 9, "am Fußpunkt rechts"}};
  for (const Point& p : points) {
    if (!p.bExamined || (p.nState != 0 && p.nState != 2))
      continue;
    CString text;
    if (p.nState == 0)
      text.Format("Geometrie des Einzelpunktes %s nicht definiert.", p.pszPlace);
    else
      text.Format("Nach der Definition des Einzelpunktes %s wurden hierfür relevante Systemdaten geändert.", p.pszPlace);
    Add(E, Tr(text), 5, GRID_SINGLEPOINTS, 0, p.nColumn);
    bConnections = false;
    if (p.nColumn == 9)
      return false;
  }
  return true;
}

void CRoofCheck::Run()
{
  DACH_SystType& s = r.m_Syst;
  const int type = r.m_Steu.dachtyp;

  // 1 a blank before the extension makes a file name the host cannot handle
  const CString strFile = TRELM_GetCompleteFileName(r.m_hDoc);
  if (strFile.Find(" .vkx") >= 0)
    Add(E, Tr("Ungültiger Positionsname (letzes Zeichen ist ein Leerzeichen)"), 1);

  CheckNumbers();
  CheckCounts();
  CheckMemberNumbers();

  // fastener counts beyond the layout's limits: the groups hold the limit, the calculation does
  // not start
  const auto countError = [&](const CVerbind& v) {
    const CString text = v.CountError();
    if (!text.IsEmpty())
      Add(E, Tr(text), 5);
  };
  r.m_Eipu.ForEachVerbind(countError);
  r.m_Eipu.ForEachVerankerung([&](const CVerankerung& v) { countError(v.m_Screws); });
  for (const DACH_SubZusatzQuerType& z : r.m_Quer.zusatz)
    countError(z.verbMittel);

  // the keys the input lacks and the values that are no number, as the document was read
  for (const CString& text : r.InputFaults().errors)
    Add(E, text, 2);
  bool bGeometry[7];
  CheckGeometry(bGeometry);

  // 2 derived values the checks rely on
  r.ComputeRafterRises();
  r.ComputeCollarBeamLengths();
  r.UpdateSupportPositions();
  // the member lists the checks walk follow the support list with its updated positions
  r.DistributeSupports();

  // 3, 4 rafters: their supports lie along a valid span only
  if (bGeometry[1] && s.bauteil[0].exist && s.bauteil[0].l.GetValue() <= 0.01)
    Add(E, Tr("Linker Sparren: Sparrenlänge = 0"), 2);
  CheckSupports(s.bauteil[0].lager, s.bauteil[0].l.GetValue(),
                {"Linker Sparren: Fußlager muß vertikal und/oder horizontal gelagert sein",
                 "Linker Sparren: Ungültige Lagerdefinition. Horiz. und Vert. Lagerung sind nicht vorhanden.",
                 "Linker Sparren: Zwischenlager müssen zwischen Fusspunkt und First liegen",
                 "Linker Sparren: Lager müssen min. 10cm auseinander liegen"},
                E, nInterLeft, bGeometry[1]);
  if (type != 0 && s.bauteil[1].exist) {
    if (bGeometry[2] && s.bauteil[1].l.GetValue() <= 0.01)
      Add(E, Tr("Rechter Sparren: Sparrenlänge = 0"), 2);
    CheckSupports(s.bauteil[1].lager, s.bauteil[1].l.GetValue(),
                  {"Rechter Sparren: Fußlager muß vertikal und/oder horizontal gelagert sein",
                   "Rechter Sparren: Ungültige Lagerdefinition. Horiz. und Vert. Lagerung sind nicht vorhanden.",
                   "Rechter Sparren: Zwischenlager müssen zwischen Fusspunkt und First liegen",
                   "Rechter Sparren: Lager müssen min. 10cm auseinander liegen"},
                  E, nInterRight, bGeometry[2]);
  }

  // 5 collar beams
  if (type >= 1 && type <= 4)
    for (int k = 1; k <= 2; ++k)
      if (s.bauteil[k + 1].exist && bGeometry[k + 2])
        CheckCollarBeam(k);

  // 6 a purlin roof needs a ridge support, intermediate supports on both rafters, or floor beams
  // held on both sides of their middle
  if (type == 1 && nRidge == 0 && (nInterLeft == 0 || nInterRight == 0)) {
    bool left = false, right = false;
    for (int k = 2; k <= 3; ++k) {
      if (!s.bauteil[k].exist)
        continue;
      const double half = s.bauteil[k].l.GetValue() / 2.0;
      for (const DACH_LagerType& l : s.bauteil[k].lager) {
        left = left || l.x.GetValue() < half;
        right = right || l.x.GetValue() > half;
      }
    }
    if (!(left && right))
      Add(E, Tr("Sparren: Es ist kein Firstlager bzw. nicht genügend Zwischenlager definiert."), 2);
  }

  // 7 hip or valley rafter
  if (type == 5)
    CheckSupports(s.grat.lager, s.grat.lh.GetValue(),
                  {"Gratsparren: Fußlager muß vertikal und/oder horizontal gelagert sein",
                   "Gratsparren: Ungültige Lagerdefinition. Horiz. und Vert. Lagerung sind nicht vorhanden.",
                   "Gratsparren: Zwischenlager müssen zwischen Fusspunkt und First liegen",
                   "Gratsparren: Lager müssen min. 10cm auseinander liegen"},
                  W, nInterLeft, bGeometry[5]);
  if (type == 6) {
    CheckSupports(s.kehl.lager, s.kehl.ln.GetValue(),
                  {"Kehlsparren: Fußlager muß vertikal und/oder horizontal gelagert sein",
                   "Kehlsparren: Ungültige Lagerdefinition. Horiz. und Vert. Lagerung sind nicht vorhanden.",
                   "Kehlsparren: Zwischenlager müssen zwischen Fusspunkt und First liegen",
                   "Kehlsparren: Lager müssen min. 10cm auseinander liegen"},
                  W, nInterLeft, bGeometry[6]);
  }

  // 8 numbers of supports
  if (type == 0 && nRidge == 0)
    Add(E, Tr("Kein Firstlager definiert"), 2);
  if ((type == 5 || type == 6) && nRidge == 0 && nInterLeft == 0)
    Add(E, Tr("Zu wenig Lager definiert"), 2);
  if ((type == 0 || type == 5 || type == 6) && nFoot == 0)
    Add(E, Tr("Kein Fusslager definiert"), 2);
  if (type >= 1 && type <= 4 && nFoot < 2)
    Add(E, Tr("Nicht genügend Fusslager definiert"), 2);

  // 9 loads, sections, widths, reinforcements
  CheckLoads();
  CheckSections();
  CheckWidths();
  CheckReinforcements();

  // 10 the fire check does not cover composed sections: it is switched off
  if ((r.m_nNorm == 3 || r.m_nNorm == 4) && !r.m_Quer.zusatz.empty() && r.m_Ausg.protBrandschutz) {
    AddButton(W,
              Tr("Brandschutznachweis kann nicht bei zusammengesetzten Querschnitten durchgeführt werden und wurde "
                 "deaktiviert!"),
              1, BUTTON_OUTPUT);
    r.m_Ausg.protBrandschutz = 0;
    r.m_User = r.m_Ausg;
    r.m_Ausg.vorgabe = 0;
  }

  // 11
  if ((type == 3 || type == 4) && !s.bauteil[2].exist && !s.bauteil[3].exist)
    Add(E, Tr("Beim Kehlbalkendach muß mindestens ein Kehlbalken definiert sein."), 2, GRID_COLLARBEAMS, 1, 1);

  // 12 the calculation library's pre-check, for an input without errors (warnings let the user
  // start the calculation): the generated system's stability and whatever the calculation's
  // reading of the input refuses, in the calculation's words
  if (plau.CountKind(CPlauCtrlV2::KindError) == 0) {
    r.WriteDocument(r.m_hDoc);
    CString refusal;
    const int nResult = CallDachPlausi(r.m_hDoc, "korvel.dll", &refusal);
    if (nResult == 0)
      Add(E, Tr("Das generierte System ist verschieblich"), 2);
    else if (nResult == 2)
      Add(E, refusal, 2);
  }

  // 13 single points designed as connection details
  if (!r.m_Steu.eipu) {
    bool bConnections = true;
    char buffer[260] = {};
    if (const HMODULE h = CLibraryHandles::Get("Ploven.dll"))
      if (auto query = reinterpret_cast<PLOVEN_KEYVALUE>(GetProcAddress(h, MAKEINTRESOURCEA(PLOVEN_ORD_KEYVALUE))))
        query("Velk-Version/ploven.dll", buffer, sizeof buffer);
    buffer[sizeof buffer - 1] = 0;
    if (!DachReportLibraryVersionOK(buffer)) {
      Add(E, Tr("ploven.dll Version 4.08 oder höher erforderlich."), 5, GRID_SINGLEPOINTS, 0, 1);
      bConnections = false;
    }
    // a purlin material the catalogue lacks has no strengths to design the connection with
    CheckDetailMaterials();
    if (!CheckSinglePoints(bConnections))
      return;
    if (bConnections)
      CheckConnectionDetails();
  }
}

void CRoofCheck::CheckDetailMaterials()
{
  const DACH_EipuType& e = r.m_Eipu;
  const bool bSidesDiffer = r.GetSymmetry() == 0;
  bool bInter = false;
  for (const DACH_LagerType& s : r.m_Syst.SupportList)
    bInter = bInter || (s.art == 3 && s.vertikal == 1);
  struct Member
  {
    bool bExamined;
    const CBauteil& member;
    int nColumn;
    LPCTSTR pszPlace;
  };
  const Member members[] = {
      {e.first.first_chk == 1 && r.m_strModuleName == "H2", e.first.bauteil[DACH_FIRST_PFETTE], 1, "Firstpunkt"},
      {e.zwischen.zwischen_chk == 1 && bInter, e.zwischen.bauteil[DACH_PFETTE_L], 6, "Zwischenlager links"},
      {e.zwischen.zwischen_chk == 1 && bInter && bSidesDiffer, e.zwischen.bauteil[DACH_PFETTE_R], 7,
       "Zwischenlager rechts"},
      {e.fuss.fuss_chk == 1, e.fuss.bauteil[DACH_PFETTE_L], 8, "Fußpunkt links"},
      {e.fuss.fuss_chk == 1 && bSidesDiffer, e.fuss.bauteil[DACH_PFETTE_R], 9, "Fußpunkt rechts"}};
  for (const Member& m : members) {
    if (!m.bExamined || r.IsCatalogueMaterial(m.member))
      continue;
    CString text;
    text.Format(Tr("%s: Das Material '%s' der Pfette ist im Materialkatalog nicht vorhanden."), Tr(m.pszPlace),
                static_cast<LPCTSTR>(m.member.Mat));
    Add(E, text, 5, GRID_SINGLEPOINTS, 0, m.nColumn);
  }
}

void CRoofCheck::CheckConnectionDetails()
{
  const int input = TRELM_FindFirstChild(TRELM_GetRootElement(r.m_hDoc), "input");
  const CString module = r.m_strModuleName;
  // a symmetric two-sided roof has its right-hand details checked by the left ones
  const bool bOneSide = module == "H4" || module == "H5" || module == "H6" ||
                        (std::fabs(r.m_Syst.bauteil[0].alpha - r.m_Syst.bauteil[1].alpha) < 0.001 &&
                         std::fabs(r.m_Quer.ld - r.m_Quer.rd) < 0.0001);
  CConnectionCheck check;
  CPlausiMessageList list;
  for (int h = TRELM_GetFirstChild(input); h; h = TRELM_GetNextChild(h)) {
    if (CString(TRELM_GetElementName(h)).Find("detail_") < 0)
      continue;
    const int nIndex = TRELM_GetInt(h, "Index");
    if (bOneSide && (nIndex == 3 || nIndex == 5 || nIndex == 7))
      continue;
    list.RemoveAll();
    check.CheckConnection(h, h, &list, FALSE);
    DachAddConnectionMessages(plau, nIndex, list,
                              r.GetInputDialog() ? r.GetInputDialog()->GetGridControl(GRID_SINGLEPOINTS) : nullptr);
  }
}
}  // namespace

void DachAddConnectionMessages(CPlauCtrlV2& plau, int nIndex, const CPlausiMessageList& list, COstrelGridCtrl* pGrid)
{
  static const char* const kPrefixes[8] = {"Zwischenlager: ",      "Firstpunkt: ",          "Kehlbalken 1 links: ",
                                           "Kehlbalken 1 rechts: ", "Kehlbalken 2 links: ",  "Kehlbalken 2 rechts: ",
                                           "Fußpunkt links: ",      "Fußpunkt rechts: "};
  const CString prefix = Tr(kPrefixes[nIndex >= 1 && nIndex <= 7 ? nIndex : 0]);
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const CPlausiMessages& m = list[i];
    // an error says so by its kind ("Fehler: Firstpunkt: …"); a note of the connection check is
    // shown as a warning, so it names itself
    const bool bError = m.m_nKind != 0;
    plau.AddMessage(bError ? E : W, prefix + (bError ? CString() : Tr("Hinweis: ")) + m.m_strText, 5, pGrid,
                    std::min(nIndex, 8), 2);
  }
}

bool DachReportLibraryVersionOK(LPCTSTR pszVersion)
{
  return std::strtod(pszVersion ? pszVersion : "", nullptr) - 4.08 >= -0.0001;
}

int CallDachPlausi(int hDoc, LPCTSTR pszLibrary, CString* pRefusal)
{
  using PlausiFn = void (*)(int, int*);
  using PlausiTextFn = void (*)(int, int*, char*, int);
  int nResult = 1;
  if (pRefusal)
    pRefusal->Empty();
  const HMODULE h = CLibraryHandles::Get(pszLibrary);
  if (!h)
    return nResult;
  if (pRefusal)
    if (auto fn = reinterpret_cast<PlausiTextFn>(GetProcAddress(h, "DACH_PlausiText"))) {
      char text[1024] = {};
      fn(hDoc, &nResult, text, static_cast<int>(sizeof text));
      text[sizeof text - 1] = 0;
      *pRefusal = text;
      // a refusal without its text would read as no finding
      if (nResult == 2 && pRefusal->IsEmpty())
        *pRefusal = "Berechnung abgebrochen";
      return nResult;
    }
  if (auto fn = reinterpret_cast<PlausiFn>(GetProcAddress(h, "DACH_Plausi")))
    fn(hDoc, &nResult);
  return nResult == 2 ? 1 : nResult;
}

std::vector<CString> CDachData::CountErrors() const
{
  std::vector<CString> out;
  for (const auto& m : CountMessages(*this))
    out.push_back(m.second);
  return out;
}

bool CDachData::CheckPlausibility(CPlauCtrlV2& plau, int nIgnored)
{
  (void)nIgnored;
  plau.Clear();
  if (m_pInputDlg) {
    plau.m_pMainDlg = m_pInputDlg->GetMainDialog();
    plau.m_pTabCtrl = m_pInputDlg->GetTabControl();
  }
  CRoofCheck(*this, plau).Run();
  return plau.CountKind(CPlauCtrlV2::KindError) == 0;
}

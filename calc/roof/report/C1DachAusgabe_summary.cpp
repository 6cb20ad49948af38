// C1DachAusgabe: the plain-text summary of the roof result that the position document keeps
// under "result" as "message": sections, utilisations, deflections, a failed fire design and the
// closing verdict of every check kind of a member that fails, which "result" also keeps as
// "nicht_erfuellt".
#include "C1DachAusgabe.h"

#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1DrovikX.h"
#include "C1Ostrel.h"

#include <trelm.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Lines 2 to 5, 7 to 10, 12 to 15 and 17 to 20 are a member's: its name as the report gives it,
// padded so that the values of a block stand one below the other.
const char* const kTexte[23] = {
    nullptr,
    "Querschnitte:     ",
    "%s: %s",
    "%s: %s",
    "%s: %s",
    "%s: %s",
    "Spannungsausnutzungen: ",
    "%s: %6.2lf",
    "%s: %6.2lf",
    "%s: %6.2lf",
    "%s: %6.2lf",
    "Verformungen           ",
    "%s: %7.2lf mm",
    "%s: %7.2lf mm",
    "%s: %7.2lf mm",
    "%s: %7.2lf mm",
    "Ausnutzung infolge Verformung",
    "%s: %6.2lf",
    "%s: %6.2lf",
    "%s: %6.2lf",
    "%s: %6.2lf",
    "Brandschutz wird nicht erfüllt",
    "Nachweis nicht erfüllt: %s %s %.2lf",
};

// The name padded with blanks to nWidth characters (UTF-8 characters, not bytes).
CString Padded(const CString& strName, int nWidth)
{
  int n = 0;
  for (const char* p = strName; *p; ++p)
    if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80)
      ++n;
  CString s = strName;
  for (; n < nWidth; ++n)
    s += ' ';
  return s;
}

// The deflection the summary lists with the deflection utilisation: that of the situation whose
// check governs it (0 quasi-permanent final, 1 characteristic final, 2 characteristic
// instantaneous), named as the report's deflection table names it.
const char* const kVerformungNamen[3] = {"w_fin quasi-ständig", "w_fin", "w_inst"};

// the largest (or smallest) value of a state line; 0 for a line without points
double Extrem(const ZustandsLinie& z, bool bMax)
{
  double v = 0.0;
  for (int i = 0; i < z.GetAnz(); ++i)
    v = i == 0 ? z.GetZ(i) : bMax ? std::max(v, z.GetZ(i)) : std::min(v, z.GetZ(i));
  return v;
}
}  // namespace

CString C1DachAusgabe::SummaryZeile(int n, const std::vector<C1RTFX::SWert>& values)
{
  const CString t = C1Ostrel::TranslateCtx("dach", kTexte[n], false);
  CString s = C1RTFX::FormatChecked(t, values);
  s.TrimRight();
  return s + "\n";
}

bool C1DachAusgabe::IsBrandVersagt() const
{
  static const int kSlots[5][3] = {{0, 0, 0}, {1, 2, 5}, {3, 4, 6}, {7, 0, 0}, {8, 0, 0}};
  for (int c = 1; c <= 4; ++c) {
    if (m_Input.m_Bauteile[c].art == 0)
      continue;
    for (int s : kSlots[c])
      if (s > 0 && (m_Input.m_Brand[s].Ausn > 1.0 || m_Input.m_Brand[s].bVersagt))
        return true;
  }
  return false;
}

CString C1DachAusgabe::SummaryText(CString* pNichtErfuellt)
{
  const auto& B = m_Input.m_Bauteile;
  if (B.GetSize() < 5)
    AfxThrowInvalidArgException();
  static const int kQuer[5] = {0, 1, 3, 7, 8};
  bool da[5] = {};
  CString name[5];
  double U[5] = {}, D[5] = {}, w[5] = {};
  const bool brand = m_Input.m_Ausg.protBrandschutz != 0;
  for (int c = 1; c <= 4; ++c) {
    da[c] = B[c].art != 0;
    if (!da[c])
      continue;
    // the sizing design ends with the fire design's section, where the fire check left one
    name[c] = m_Input.m_Quer[kQuer[c]].Name;
    const CString& fire = m_Input.m_Brand[kQuer[c]].Quer.Name;
    if (m_Input.m_iBerArt == 2 && brand && !fire.IsEmpty())
      name[c] = fire;
  }
  // the deflection of the check that governs each member's deflection utilisation, and its name;
  // without the situations (DIN 1052:1988) the largest deflection, unnamed
  CString wName[5];
  const std::vector<int> sit = DubiSituationen();
  const bool bSituationen = m_Input.m_iBemetyp != 6 && !sit.empty() && m_Dach.m_pDrovik;
  if (da[1])
    for (int c = 1; c <= 4; ++c) {
      const size_t nA = m_Dach.m_ZustandsLinienA.size(), nB = m_Dach.m_ZustandsLinienB.size();
      U[c] = static_cast<size_t>(c) < nA ? Extrem(m_Dach.m_ZustandsLinienA[c], true) : 0.0;
      D[c] = static_cast<size_t>(c) < nB ? Extrem(m_Dach.m_ZustandsLinienB[c], true) : 0.0;
      const size_t iMax = C1Dach::ZustandsLinienIndex(3, c, 0);
      const size_t iMin = C1Dach::ZustandsLinienIndex(7, c, 0);
      const auto& L = m_Dach.m_ZustandsLinien;
      const double wmax = iMax < L.size() ? Extrem(L[iMax], true) : 0.0;
      const double wmin = iMin < L.size() ? Extrem(L[iMin], false) : 0.0;
      w[c] = std::fabs(wmax) > std::fabs(wmin) ? wmax : wmin;
      if (!m_Input.negativF_relevant)
        w[c] = std::max(wmax, 0.0);
      if (!bSituationen || !da[c] || B[c].art > 4)
        continue;
      double ausn = 0.0;
      SOrt o;
      C1DrovikX& d = *m_Dach.m_pDrovik;
      for (int r = d.GetOrt(c, "Begin", o); r; r = d.GetOrt(c, "Next", o))
        for (size_t k = 0; k < sit.size() && k < 3; ++k) {
          // the records follow the situations in use, as in the report's deflection table
          const SVerformung& v = o.Ergebnis.Verformung[k];
          if (v.Ausn > ausn) {
            ausn = v.Ausn;
            w[c] = v.dz * 1000.0;
            wName[c] = kVerformungNamen[sit[k]];
          }
        }
    }
  // the members by the names the report gives them ("Gratsparren", "Kehlbalken 1", "Decke 1")
  // (a member without a name in the document by its place)
  static const char* const kPlatz[5] = {"", "Sparren links", "Sparren rechts", "Kehlbalken 1", "Kehlbalken 2"};
  CString label[5], label2[5];
  for (int c = 1; c <= 4; ++c)
    if (da[c]) {
      CString n = BauteilText(c);
      if (n.IsEmpty())
        n = C1Ostrel::TranslateCtx("dach", kPlatz[c], false);
      label[c] = Padded(n, 14);
      label2[c] = Padded(n, 15);
    }
  CString s = SummaryZeile(1);
  for (int c = 1; c <= 4; ++c)
    if (da[c])
      s += SummaryZeile(1 + c, {label[c], name[c]});
  // the utilisations as the design table prints them, rounded up
  for (int c = 1; c <= 4; ++c) {
    U[c] = Aufgerundet(U[c], 2);
    D[c] = Aufgerundet(D[c], 2);
  }
  s += SummaryZeile(6);
  for (int c = 1; c <= 4; ++c)
    if (da[c])
      s += SummaryZeile(6 + c, {label2[c], U[c]});
  if (brand && IsBrandVersagt())
    s += SummaryZeile(21);
  s += SummaryZeile(16);
  for (int c = 1; c <= 4; ++c)
    if (da[c])
      s += SummaryZeile(16 + c, {label2[c], D[c]});
  s += SummaryZeile(11);
  for (int c = 1; c <= 4; ++c)
    if (da[c]) {
      CString z = SummaryZeile(11 + c, {label2[c], w[c]});
      // "Sparren links  :   15.92 mm w_inst": the deflection the utilisation above was taken of
      if (!wName[c].IsEmpty()) {
        z.TrimRight('\n');
        z += " " + wName[c] + "\n";
      }
      s += z;
    }
  // the verdict: one closing line per check kind of a member that fails, the stresses and the
  // deflection each with its own utilisation
  CString versagt;
  const CString spannung = C1Ostrel::TranslateCtx("dach", "Spannungen", false);
  const CString verformung = C1Ostrel::TranslateCtx("dach", "Verformung", false);
  for (int c = 1; c <= 4; ++c) {
    if (!da[c])
      continue;
    for (const auto& [pszKind, u] : {std::pair<const CString*, double>{&spannung, U[c]}, {&verformung, D[c]}})
      if (IsNichtErfuellt(u)) {
        const CString z = SummaryZeile(22, {BauteilText(c), *pszKind, u});
        s += z;
        versagt += z;
      }
  }
  if (brand && IsBrandVersagt())
    versagt += SummaryZeile(21);
  if (pNichtErfuellt)
    *pNichtErfuellt = versagt;
  return s;
}

int C1DachAusgabe::WriteSummary()
{
  CString versagt;
  const CString text = SummaryText(&versagt);
  const TRELM_HANDLE doc = m_Ostrel.m_hDoc;
  if (!doc)
    return 1;
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  TRELM_HANDLE result = TRELM_FindFirstChild(root, "result");
  if (!result)
    result = TRELM_AddChildElement(root, "result");
  TRELM_SetString(result, "message", text);
  if (!versagt.IsEmpty())
    TRELM_SetString(result, "nicht_erfuellt", versagt);
  return 1;
}

CString C1DachAusgabe::DetailSummaryText(CString* pNichtErfuellt, CString* pHinweise) const
{
  CString lines, versagt, hinweise;
  for (int i = 0; i < m_Dach.m_Eipu.GetSize(); ++i) {
    const C1Dach::EipuDef& e = m_Dach.m_Eipu[i];
    const int nCalc = e.hEingabe ? TRELM_GetInt(e.hEingabe, "calc") : 0;
    if (nCalc < 1 || nCalc > 4 || !e.hErgebnis)
      continue;
    // a detail the connection module never saw (the module not installed) has no entries at all
    const TRELM_HANDLE hResult = TRELM_FindFirstChild(e.hErgebnis, "result");
    const bool bSeen = hResult || TRELM_FindFirstChild(e.hErgebnis, "all") || TRELM_FindFirstChild(e.hErgebnis, "error");
    if (!bSeen)
      continue;
    // the detail's name as its chapter of the report heads it
    CString name = TRELM_GetString(e.hEingabe, "extName");
    if (name.IsEmpty())
      name = TRELM_GetString(e.hEingabe, "Name");
    CString z;
    // the connection module's 1e9 is a check it could not compute, as "--" in its own charts
    const double u = hResult ? TRELM_GetDouble(hResult, "Value") : NAN;
    if (std::isfinite(u) && std::fabs(u) < 1e9) {
      const double shown = Aufgerundet(u, 2);
      z.Format("%s: %.2lf\n", static_cast<LPCTSTR>(name), shown);
      lines += z;
      if (IsNichtErfuellt(u)) {
        z.Format("Nachweis nicht erfüllt: %s %.2lf\n", static_cast<LPCTSTR>(name), shown);
        versagt += z;
      }
    } else {
      // a detail that could not be calculated, or one of whose checks could not be, is not verified
      z.Format("%s: --\n", static_cast<LPCTSTR>(name));
      lines += z;
      z.Format("Nachweis nicht erfüllt: %s --\n", static_cast<LPCTSTR>(name));
      versagt += z;
    }
    // A notch over a purlin whose anchor is not designed leaves the support's uplift to the
    // builder; the foot purlin's bolt ties its rafter down.
    if (nCalc != 3)
      continue;
    const TRELM_HANDLE hAnker = TRELM_FindFirstChild(e.hEingabe, "Verankerung");
    const bool bAnchored = TRELM_GetInt(e.hEingabe, "eipu") == 1 ? TRELM_GetInt(e.hEingabe, "rechneAnker") != 0
                                                                  : hAnker && TRELM_GetInt(hAnker, "nach") != 0;
    if (bAnchored)
      continue;
    double uplift = 0.0;
    for (int j = 0; j < m_Dach.m_EipuLager.GetSize(); ++j)
      if (m_Dach.m_EipuLager[j].iKnot == e.iKnot)
        uplift = std::min({uplift, m_Dach.m_EipuLager[j].dVertA, m_Dach.m_EipuLager[j].dVertB});
    if (uplift < -0.005) {
      z.Format("Hinweis: abhebende Kraft an %s %.2lf kN ist zu verankern\n", static_cast<LPCTSTR>(name), -uplift);
      hinweise += z;
    }
  }
  if (pNichtErfuellt)
    *pNichtErfuellt = versagt;
  if (pHinweise)
    *pHinweise = hinweise;
  if (lines.IsEmpty() && hinweise.IsEmpty())
    return CString();
  return (lines.IsEmpty() ? CString() : CString("Anschlussdetails:\n") + lines) + versagt + hinweise;
}

int C1DachAusgabe::WriteDetailSummary()
{
  CString versagt, hinweise;
  const CString text = DetailSummaryText(&versagt, &hinweise);
  const TRELM_HANDLE doc = m_Ostrel.m_hDoc;
  if (!doc || text.IsEmpty())
    return 1;
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  TRELM_HANDLE result = TRELM_FindFirstChild(root, "result");
  if (!result)
    result = TRELM_AddChildElement(root, "result");
  TRELM_SetString(result, "message", CString(TRELM_GetString(result, "message")) + text);
  if (!versagt.IsEmpty())
    TRELM_SetString(result, "nicht_erfuellt", CString(TRELM_GetString(result, "nicht_erfuellt")) + versagt);
  if (!hinweise.IsEmpty())
    TRELM_SetString(result, "hinweis", hinweise);
  return 1;
}

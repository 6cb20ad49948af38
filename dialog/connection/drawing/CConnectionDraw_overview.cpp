// CConnectionDraw: the overview of the roof details: a chart with one bar per detail kind, the
// largest utilisation found over all details of that kind.
#include "CConnectionDraw.h"

#include "CPlavox2D.h"
#include "CVerankerung.h"
#include "ConnectionDrawingTexts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

enum Kind
{
  kRidge,
  kCollar,
  kNotch,
  kFoot,
  kKinds
};

struct KindRow
{
  const char* count;   // own positions: the count in the input element
  const char* name;    // own positions: the numbered detail
  const char* label;
};
const KindRow kRows[kKinds] = {
    {"AnzFirst", "First_%ld", "Firstp."},
    {"AnzKehlb", "Kehlb_%ld", "Kehlb."},
    {"AnzAuskl", "Auskl_%ld", "Auskl."},
    {"AnzFuss", "Fuss_%ld", "Fu\xc3\x9fp."},
};

TRELM_HANDLE Child(TRELM_HANDLE h, const char* pszName) { return h ? TRELM_FindFirstChild(h, pszName) : 0; }

// One detail as the overview reads it: its input, the element its anchor results lie under and
// the results of load case 0.
struct DetailSource
{
  TRELM_HANDLE hInput = 0;
  TRELM_HANDLE hResult = 0;
  TRELM_HANDLE hL = 0;
};

// The running maxima of one overview and what decides which values count.
class OverviewCollector
{
public:
  OverviewCollector(bool bOwn, bool bCheck, long nLoadCase, TRELM_HANDLE hConnection, TRELM_HANDLE hPosition)
      : m_bOwn(bOwn), m_bCheck(bCheck), m_nLoadCase(nLoadCase), m_hConnection(hConnection), m_hPosition(hPosition)
  {
  }

  double Max(int kind) const { return m_max[kind]; }

  void Add(int kind, const DetailSource& d, CAnkerDaten* pSharedNotch)
  {
    switch (kind)
    {
    case kRidge: AddRidge(d); break;
    case kCollar: AddCollar(d); break;
    case kNotch: AddNotch(d, pSharedNotch); break;
    case kFoot: AddFoot(d); break;
    default: break;
    }
  }

private:
  void Take(int kind, double v)
  {
    // A value that is not a number never becomes a maximum.
    if (v > m_max[kind])
      m_max[kind] = v;
  }
  void Take(int kind, TRELM_HANDLE h, std::initializer_list<const char*> keys)
  {
    for (const char* key : keys)
      Take(kind, TRELM_GetDouble(h, key));
  }

  // The anchor's utilisation and the cross tension beside it, at load case 0 and when the anchor
  // is designed. Own positions take the cross tension only while the anchor holds.
  void AnchorTerm(int kind, const CAnkerDaten& a, TRELM_HANDLE hQ)
  {
    if (!a.nach || m_nLoadCase != 0)
      return;
    if (!m_bOwn)
    {
      Take(kind, a.rRdv);
      Take(kind, hQ, {"rel_R90d_H", "rel_R90d_N"});
      return;
    }
    double m = a.rRdv;
    bool bNumber = !std::isnan(m);
    for (double r : a.rRd)
    {
      bNumber = bNumber && !std::isnan(r);
      m = std::max(m, r);
    }
    Take(kind, m);
    if (bNumber && m <= 1.0)
      Take(kind, hQ, {"rel_R90d_H", "rel_R90d_N"});
  }

  void AddRidge(const DetailSource& d)
  {
    if (!Child(d.hL, "links"))
    {
      Take(kRidge, Child(d.hL, "VG_0"), {"rel_Sigma1", "rel_Schub1", "relF", "rel_Sigma0", "rel_Schub0"});
      return;
    }
    CAnkerDaten left, right;
    left.ReadFromDocument(d.hInput, "Verankerung_links");
    right.ReadFromDocument(d.hInput, "Verankerung_rechts");
    left.ReadFastenerResult(d.hResult, "Anker_links");
    right.ReadFastenerResult(d.hResult, "Anker_rechts");
    const struct
    {
      const char* side;
      const CAnkerDaten* anchor;
    } sides[] = {{"links", &left}, {"rechts", &right}};
    for (const auto& s : sides)
    {
      const TRELM_HANDLE hS = Child(d.hL, s.side);
      Take(kRidge, hS, {"v46", "v47"});
      if (m_bCheck)
        Take(kRidge, hS, {"v34", "v30", "v36", "v32"});
      if (m_bOwn)
        Take(kRidge, hS, {"flrS", "flrT"});
      AnchorTerm(kRidge, *s.anchor, Child(hS, "QZ"));
    }
  }

  void AddCollar(const DetailSource& d)
  {
    const TRELM_HANDLE g3 = Child(d.hL, "VG_3"), g1 = Child(d.hL, "VG_1");
    Take(kCollar, g3, {"rel_Sigma1", "rel_Schub1", "relF"});
    // A collar beam of two parts has no second group; the part count stays with the detail's
    // input where the connection element does not give it.
    const int nParts = m_hConnection && TRELM_DoesAttributeExist(m_hConnection, "Teile1")
                           ? TRELM_GetInt(m_hConnection, "Teile1")
                           : TRELM_GetInt(d.hInput, "Teile");
    if (nParts == 0)
    {
      Take(kCollar, g1, {"rel_Sigma1", "rel_Schub1", "relF"});
      Take(kCollar, g3, {"rel_Sigma0", "rel_Schub0"});
      Take(kCollar, g1, {"rel_Sigma0", "rel_Schub0"});
    }
    else
      Take(kCollar, g3, {"rel_Sigma0", "rel_Schub0"});
  }

  void AddNotch(const DetailSource& d, CAnkerDaten* pShared)
  {
    CAnkerDaten own;
    CAnkerDaten& a = pShared ? *pShared : own;
    a.ReadFromDocument(d.hInput, "Verankerung");
    a.ReadFastenerResult(d.hResult, "Anker");
    Take(kNotch, d.hL, {"v46", "v47"});
    if (m_bCheck)
      Take(kNotch, d.hL, {"v34", "v30", "v36", "v32"});
    if (m_bOwn || m_bCheck)
      Take(kNotch, d.hL, {"flrS", "flrT"});
    AnchorTerm(kNotch, a, Child(d.hL, "QZ"));
  }

  void AddFoot(const DetailSource& d)
  {
    Take(kFoot, d.hL, {"v64", "v65", "relRv", "relRh", "relPv"});
    if (!m_bCheck)
    {
      Take(kFoot, d.hL, {"v66", "v67"});
      return;
    }
    // The cleat of own positions is the position's; a roof point has its own.
    const double tv = TRELM_GetDouble(Child(m_bOwn ? m_hPosition : d.hInput, "Knagge"), "tv");
    if (tv == 0.0)
      Take(kFoot, d.hL, {"v50", "v51", "v68", "v66", "v67"});
    else
    {
      Take(kFoot, d.hL, {"v50", "v51", "v66", "v67"});
      Take(kFoot, TRELM_GetDouble(d.hL, "v52") / tv);
    }
  }

  bool m_bOwn, m_bCheck;
  long m_nLoadCase;
  TRELM_HANDLE m_hConnection, m_hPosition;
  double m_max[kKinds] = {0.0, 0.0, 0.0, 0.0};
};

}  // namespace

void CConnectionDraw::DrawRoofOverview(const RoofDetailElements& e, long nLoadCase, BYTE, BYTE, BYTE, long)
{
  OverviewCollector collect(m_bOwnProgram, e.bCheck, nLoadCase, e.hConnection, m_hInput);
  double values[kKinds];
  CString labels[kKinds];
  int n = 0;
  auto bar = [&](int kind) {
    values[n] = collect.Max(kind);
    labels[n] = Tr(kRows[kind].label);
    ++n;
  };

  if (m_bOwnProgram)
  {
    for (int kind = 0; kind < kKinds; ++kind)
    {
      const long nCount = TRELM_GetInt(m_hInput, kRows[kind].count);
      if (nCount == 0)
        continue;
      // One anchor record serves all notch details in turn.
      CAnkerDaten notch;
      // A damaged count can be near any size: the details end at the first number that has
      // neither an input nor a result.
      for (long i = 0; i < nCount; ++i)
      {
        CString strName;
        strName.Format(kRows[kind].name, i);
        DetailSource d;
        d.hInput = Child(m_hInput, strName);
        d.hResult = Child(m_hResult, strName);
        if (!d.hInput && !d.hResult)
          break;
        d.hL = Child(d.hResult, "LF_0");
        collect.Add(kind, d, kind == kNotch ? &notch : nullptr);
      }
      bar(kind);
    }
  }
  else
  {
    // The roof's connection details are its "tirsk" entries, each naming its input and result.
    const TRELM_HANDLE hDoc = m_hInput ? TRELM_GetDocument(m_hInput) : 0;
    const TRELM_HANDLE hRoot = hDoc ? TRELM_GetRootElement(hDoc) : 0;
    const TRELM_HANDLE hTirsks = Child(Child(hRoot, "result"), "tirsks");
    auto resolve = [&](TRELM_HANDLE hEntry, const char* pszKey) -> TRELM_HANDLE {
      const CString strPath = TRELM_GetString(hEntry, pszKey);
      return strPath.IsEmpty() ? 0 : TRELM_GetHandleByPath(hDoc, strPath);
    };
    for (TRELM_HANDLE t = Child(hTirsks, "tirsk"); t; t = TRELM_FindNextChild(t, "tirsk"))
    {
      DetailSource d;
      d.hInput = resolve(t, "hInput");
      if (!d.hInput)
        continue;
      const int nCalc = TRELM_GetInt(d.hInput, "calc");
      if (nCalc < 1 || nCalc > 4)
        continue;
      d.hResult = Child(resolve(t, "hResult"), "all");
      d.hL = Child(d.hResult, "LF_0");
      collect.Add(nCalc - 1, d, nullptr);
    }
    for (int kind = 0; kind < kKinds; ++kind)
      if (collect.Max(kind) != 0.0)
        bar(kind);
  }

  CPlavox2D& g = *m_pPlavox2D;
  g.SetStyle(0xFFFFFF, 0, 0, FALSE);
  g.DrawRectangle(5, -30, 7, 55);
  DrawUtilisationChartEx(0, 0, 15, 10, n, values, Tr("Max. Auslastungen aller..."), labels, 15, 6);
}

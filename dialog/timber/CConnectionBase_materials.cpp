// CConnectionBase: the material look-ups of the connection objects (timber, boards, steel) and the
// modification factor kmod and the partial safety factor gamma_M by norm.
#include "CConnectionBase.h"

#include "CMateHandler.h"

#include <sarnik.h>

#include <cstdlib>
#include <cstring>

namespace {

// Answers which material names may be offered for a connection, which kind code a name has, and
// which kmod and gamma_M follow from it. The look-ups start from m_nNorm, m_nNAD or m_strMatNorm
// and go through one shared material handler. The property Art links the two halves: FindKindCode
// gets it from timber, then boards, then optionally steel, and the later norms pick their factors
// by it. Norm and annex, and for kmod also m_nFeuchte with its list m_arrFeuchte, have to be set
// before asking.
const char* const kTimberCat = "Holz";
const char* const kTimberSub = "Natur- u. Brettschichtholz";
const char* const kBoardCat = "Sonstige";
const char* const kBoardSub = "Beplankungen";
const char* const kApproval = "Zulassung";

double ToNumber(const CString& s)
{
  // atof gives 0.0 for empty or non-numeric text, and GetMaterialValue and GetGammaM read 0.0 as
  // "no value".
  return std::atof(s);
}

CMateObj Lookup(LPCTSTR pszCat, LPCTSTR pszSub, LPCTSTR pszNorm, LPCTSTR pszName)
{
  return GetMateHandler().GetMaterial(pszCat, pszSub, pszNorm, pszName);
}

// Calls f for every board of a norm in database order until it returns true.
template <typename F>
bool ForEachBoard(LPCTSTR pszNorm, F f)
{
  CStringArray arr;
  GetMateHandler().ListObjects(kBoardCat, kBoardSub, pszNorm, arr);
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
  {
    if (arr[i].IsEmpty())
      continue;
    CMateObj m = Lookup(kBoardCat, kBoardSub, pszNorm, arr[i]);
    // f only sees objects that were found, so callbacks need no IsFound test of their own. Listing
    // callbacks return false to go on; searching ones return true, which makes the first hit win.
    if (m.IsFound() && f(m))
      return true;
  }
  return false;
}

bool IsOneOf(const CString& s, std::initializer_list<const char*> list)
{
  // Whole texts are compared, so "SP" does not match "SP5"; every variant of a kind has to be
  // listed.
  for (const char* p : list)
    if (s == p)
      return true;
  return false;
}

// An annex outside 0 to 7 gives an empty text. Both lists then drop the entries bound to a
// particular annex and keep those marked "0".
CString AnnexDigit(int nNAD)
{
  if (nNAD < 0 || nNAD > 7)
    return CString();
  CString s;
  s.Format("%d", nNAD);
  return s;
}

// Rows of kmod: load-duration classes 0 to 5 for one service class.
using KmodRow = double[6];
// Stands for a service class in which a board kind gets no strength: kmod becomes 0 and no error
// is raised.
const KmodRow kZero = {0, 0, 0, 0, 0, 0};

double FromRows(int nDuration, int nService, const double* nk1, const double* nk2, const double* nk3)
{
  // There is no range check here. GetKmod lets only durations 0 to 5 through, since a row holds
  // six values, and any service index other than 0 or 1 reads the third row.
  const double* row = nService == 0 ? nk1 : (nService == 1 ? nk2 : nk3);
  return row[nDuration];
}

}  // namespace

CString CConnectionBase::TimberNormByCode() const
{
  switch (m_nNorm)
  {
  case 0: return "DIN 1052";
  case 1: return "DIN 1052 Neu";
  case 2: return m_nNAD == 1 ? "EC5 NA (DE)" : "EC5";
  default: return "SIA 265:2003";
  }
}

const CString& CConnectionBase::MoistureClass() const
{
  // The returned text is compared literally in GetKmod, so the entries of m_arrFeuchte act as
  // keys; rewording one changes the factor chosen.
  if (m_nFeuchte < 0 || m_nFeuchte >= m_arrFeuchte.GetSize())
    AfxThrowInvalidArgException();
  return m_arrFeuchte[m_nFeuchte];
}

// Keeps strName if the norm knows it and otherwise replaces it with the first non-empty candidate,
// so strName is both input and result.
void CConnectionBase::SelectMaterialCategory(CString& strName, int nKind, LPCTSTR pszModule)
{
  CString strCat, strSub, strNorm;
  if (nKind == 0)
  {
    strCat = kTimberCat;
    strSub = kTimberSub;
    strNorm = m_strMatNorm;
  }
  else if (nKind == 1)
  {
    if (m_nNorm == 0)
    {
      // DIN 1052:1988 knows two steels and no database.
      if (strName != "Stahl St37" && strName != "Stahl St52")
        strName = "Stahl St37";
      return;
    }
    strCat = "Stahl";
    strSub = "Baustahl";
    strNorm = m_nNorm == 1 ? "DIN 18800" : (m_nNorm == 2 ? "EC 3" : (m_nNorm == 3 ? "SIA 263:2003" : ""));
  }
  // A known name returns before the list is built, so the filter by pszModule only decides which
  // replacement is taken.
  if (Lookup(strCat, strSub, strNorm, strName).IsFound())
    return;
  CStringArray arr;
  if (nKind == 0)
    ListMaterialsByNorm(strCat, strSub, arr, pszModule, FALSE);
  else
    GetMateHandler().ListObjects(strCat, strSub, strNorm, arr);
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (!arr[i].IsEmpty())
    {
      strName = arr[i];
      return;
    }
  // No candidate at all: the name stays as it is and the caller's checks report the material.
}

int CConnectionBase::ListMaterialsByNorm(LPCTSTR pszCategory, LPCTSTR pszSubcategory, CStringArray& arrList,
                                         LPCTSTR pszModule, BOOL bFshOnly)
{
  const CString cat(pszCategory), sub(pszSubcategory);
  const bool bAnnexDE = m_nNorm == 2 && m_nNAD == 1;
  CString strNorm;
  if (cat == "Holz")
  {
    const char* t[] = {"DIN 1052", "DIN 1052 Neu", bAnnexDE ? "EC5 NA (DE)" : "EC5", "SIA 265:2003"};
    // Any norm other than 0, 1 or 2 takes the last entry, which also keeps the index inside the
    // array.
    strNorm = t[(m_nNorm >= 0 && m_nNorm <= 2) ? m_nNorm : 3];
  }
  else if (cat == "Beton" || sub == "Betonstahl")
  {
    const char* t[] = {"DIN 1045", "DIN 1045-1", bAnnexDE ? "EC2 NA (DE)" : "EC2", "SIA 262:2003"};
    strNorm = t[(m_nNorm >= 0 && m_nNorm <= 2) ? m_nNorm : 3];
  }
  else if (cat == "Stahl")
  {
    const char* t[] = {"DIN 18800", "DIN 18800", bAnnexDE ? "EC3 NA (DE)" : "EC 3", "SIA 263:2003"};
    strNorm = t[(m_nNorm >= 0 && m_nNorm <= 2) ? m_nNorm : 3];
  }

  CStringArray all;
  GetMateHandler().ListObjects(pszCategory, pszSubcategory, strNorm, all);
  arrList.RemoveAll();
  const CString strAnnex = AnnexDigit(m_nNAD);
  const bool bH3 = pszModule && std::strcmp(pszModule, "H3") == 0;
  for (INT_PTR i = 0; i < all.GetSize(); ++i)
  {
    if (all[i].IsEmpty())
      continue;
    // The object is fetched only when a filter has to read its properties; otherwise the name is
    // enough and the look-up per entry is saved.
    const bool bNeedObject = bH3 || m_nNorm == 2 || bFshOnly;
    if (bNeedObject)
    {
      const CMateObj m = Lookup(pszCategory, pszSubcategory, strNorm, all[i]);
      const CString art = m.GetProperty("Art");
      if (bH3 && art != "BS")
        continue;
      if (m_nNorm == 2)
      {
        const CString nad = m.GetProperty("NAD");
        // An empty NAD or "0" fits every annex. An object with NAD "2" is kept under annex 2 and
        // dropped under annex 0.
        if (!nad.IsEmpty() && nad != "0" && nad != strAnnex)
          continue;
      }
      // Together with module H3 this leaves nothing, because no object can be both "BS" and "FSH".
      if (bFshOnly && art != "FSH")
        continue;
    }
    arrList.Add(all[i]);
  }
  return static_cast<int>(arrList.GetSize());
}

int CConnectionBase::ListTimberMaterials(CStringArray& arrList, LPCTSTR pszModule)
{
  return ListMaterialsByNorm(kTimberCat, kTimberSub, arrList, pszModule, FALSE);
}

void CConnectionBase::ListBoardMaterials(CStringArray& arrList, BOOL bShOnly)
{
  arrList.RemoveAll();
  GetMateHandler().OpenStandardDb(1);
  GetMateHandler().OpenUserDb(1);
  const CString strAnnex = AnnexDigit(m_nNAD);
  // Shows one modal box per rejected entry, again on each call, and the listing waits until it is
  // closed.
  const auto report = [](const CString& art, const CString& name) {
    CString text;
    text.Format(SARNIK_Translate("Ostrel Eingabe", "statik_i_tirskholz", "FAMILYBASE",
                                 "Ungültiger Eintrag 'Art' für die Beplankung in der Materialdatenbank: Art=%s für %s"),
                art.GetString(), name.GetString());
    AfxMessageBox(text, MB_OK);
  };
  // Several objects can share one long name, as ListBoardThicknesses shows by collecting over all
  // of them. Comparing with the last entry merges neighbours only, so this relies on equal names
  // following each other.
  const auto add = [&](const CString& name) {
    if (!bShOnly && arrList.GetSize() > 0 && arrList[arrList.GetSize() - 1] == name)
      return;
    arrList.Add(name);
  };

  ForEachBoard(m_strMatNorm, [&](const CMateObj& m) {
    const CString art = m.GetProperty("Art");
    const CString name = m.GetProperty("lang");
    if (bShOnly)
    {
      if (IsOneOf(art, {"SH1", "SH"}))
        add(name);
      return false;
    }
    // Only norms 1 and 2 restrict the kinds here; under the other norms each board of the norm is
    // listed.
    if (m_nNorm == 1)
    {
      if (!IsOneOf(art, {"GK", "SH1", "SH", "O2", "O3", "O4", "SP", "XF"}))
      {
        report(art, name);
        return false;
      }
    }
    else if (m_nNorm == 2)
    {
      if (!IsOneOf(art, {"GK", "SH1", "SH", "O2", "O3", "O4", "ZS", "SP4", "SP5", "SP6", "SP7", "FHL", "FH1",
                         "FH2", "XF"}))
      {
        report(art, name);
        return false;
      }
      const CString nad = m.GetProperty("NAD");
      // Stricter than ListMaterialsByNorm: a board with an empty NAD is dropped. The kind is
      // tested first, so a wrong Art is reported even for a board of another annex.
      if (nad != "0" && (strAnnex.IsEmpty() || nad != strAnnex))
        return false;
    }
    add(name);
    return false;
  });

  // Approved boards follow those of the norm, with one set of kinds for all norms and no annex
  // test.
  ForEachBoard(kApproval, [&](const CMateObj& m) {
    const CString art = m.GetProperty("Art");
    const CString name = m.GetProperty("lang");
    if (bShOnly)
    {
      if (IsOneOf(art, {"SH1", "SH"}))
        add(name);
      return false;
    }
    if (!IsOneOf(art, {"GK", "SH1", "SH", "O2", "O3", "O4", "SP", "XF"}))
    {
      report(art, name);
      return false;
    }
    add(name);
    return false;
  });
}

CString CConnectionBase::FindKindCode(LPCTSTR pszName, bool bSteelStep, bool* pSteel)
{
  // Cleared first, so the caller reads a defined value on every return path.
  if (pSteel)
    *pSteel = false;
  {
    const CMateObj m = Lookup(kTimberCat, kTimberSub, m_strMatNorm, pszName);
    if (m.IsFound())
      return m.GetProperty("Art");
  }
  CString art;
  // Boards are matched by their property "lang", not by the name they are listed under. The ||
  // below searches the approvals only when the norm has no match.
  const auto byLongName = [&](const CMateObj& m) {
    if (m.GetProperty("lang") != pszName)
      return false;
    art = m.GetProperty("Art");
    return true;
  };
  if (ForEachBoard(m_strMatNorm, byLongName) || ForEachBoard(kApproval, byLongName))
    return art;
  if (bSteelStep)
  {
    CString strSteelNorm;
    if (m_strMatNorm == "DIN 1052 Neu")
      strSteelNorm = "DIN 18800";
    else if (m_strMatNorm == "EC5")
      strSteelNorm = "EC 3";
    else if (m_strMatNorm == "EC5 NA (DE)")
      strSteelNorm = "EC3 NA (DE)";
    if (Lookup("Stahl", "Baustahl", strSteelNorm, pszName).IsFound())
    {
      // The fixed code "Stahl" is returned in place of the object's own Art; GetGammaM tests for
      // exactly this text.
      if (pSteel)
        *pSteel = true;
      return "Stahl";
    }
  }
  return CString();
}

// Unlike FindKindCode, this searches boards before timber, takes the timber norm from m_nNorm
// rather than m_strMatNorm, and does not look for steel.
CString CConnectionBase::GetMaterialKindCode(LPCTSTR pszName)
{
  CString art;
  const auto byLongName = [&](const CMateObj& m) {
    if (m.GetProperty("lang") != pszName)
      return false;
    art = m.GetProperty("Art");
    return true;
  };
  if (ForEachBoard(m_strMatNorm, byLongName) || ForEachBoard(kApproval, byLongName))
    return art;
  const CMateObj m = Lookup(kTimberCat, kTimberSub, TimberNormByCode(), pszName);
  if (m.IsFound())
    return m.GetProperty("Art");
  return CString();
}

int CConnectionBase::ListBoardThicknesses(LPCTSTR pszLongName, CStringArray& arrList, BOOL bAllow10)
{
  arrList.RemoveAll();
  const auto addThicknesses = [&](const CString& d) {
    // The first number and every number after a blank.
    int pos = 0;
    while (pos >= 0 && pos < d.GetLength())
    {
      CString s;
      s.Format("%.1lf mm", std::atof(d.Mid(pos)));
      arrList.Add(s);
      // With "12 15" the first pass adds "12.0 mm", the blank at 2 moves pos to 3, the second pass
      // adds "15.0 mm", and the failed Find ends the loop.
      const int blank = d.Find(' ', pos);
      pos = blank < 0 ? -1 : blank + 1;
    }
  };
  ForEachBoard(m_strMatNorm, [&](const CMateObj& m) {
    if (m.GetProperty("lang") == pszLongName)
      addThicknesses(m.GetProperty("d"));
    return false;
  });
  if (arrList.GetSize() == 0)
    ForEachBoard(kApproval, [&](const CMateObj& m) {
      if (m.GetProperty("lang") != pszLongName)
        return false;
      const CString d = m.GetProperty("d");
      // atof reads only the first number, so without bAllow10 a board with "10 12.5" is left out
      // as a whole, including its 12.5.
      if (!bAllow10 && std::atof(d) == 10.0)
        return false;
      addThicknesses(d);
      return false;
    });
  return static_cast<int>(arrList.GetSize());
}

void CConnectionBase::FindBoardByThickness(CMateObj& mate, LPCTSTR pszLongName, LPCTSTR pszThickness)
{
  CString t(pszThickness);
  // Undoes the format of ListBoardThicknesses: the last three characters " mm" go, then a trailing
  // ".0". "18.0 mm" becomes "18", while "12.5 mm" becomes "12.5".
  t = t.Left(t.GetLength() >= 3 ? t.GetLength() - 3 : 0);
  if (t.Right(2) == ".0")
    t = t.Left(t.GetLength() - 2);
  // Reset before the search, so that a miss leaves an object that is not found instead of the
  // caller's previous board.
  mate = CMateObj();
  const auto match = [&](const CMateObj& m) {
    if (m.GetProperty("lang") != pszLongName || m.GetProperty("d").Find(t) < 0)
      return false;
    mate = m;
    return true;
  };
  if (!ForEachBoard(m_strMatNorm, match))
    ForEachBoard(kApproval, match);
}

double CConnectionBase::GetMaterialValue(LPCTSTR pszName, LPCTSTR pszKey)
{
  double v = 0.0;
  const auto first = [&](const CMateObj& m) {
    if (m.GetProperty("lang") != pszName)
      return false;
    v = ToNumber(m.GetProperty(pszKey));
    return true;
  };
  ForEachBoard(m_strMatNorm, first);
  // Zero moves the search on, from the norm's boards to the approvals and then to timber. A
  // property that really is 0 is therefore treated like a missing one, and an unknown name ends as
  // 0.0.
  if (v == 0.0)
    ForEachBoard(kApproval, first);
  if (v == 0.0)
    v = ToNumber(Lookup(kTimberCat, kTimberSub, TimberNormByCode(), pszName).GetProperty(pszKey));
  return v;
}

double CConnectionBase::GetGammaM(LPCTSTR pszName)
{
  bool bSteel = false;
  const CString art = FindKindCode(pszName, true, &bSteel);
  if (m_nNorm == 0)
    return 1.0;
  if (m_nNorm == 3)
    return art == "BS" ? 1.5 : 1.7;

  // The property of the object that gave the kind: a steel object, else the timber or board one.
  const auto property = [&](LPCTSTR key) -> double {
    // These norm names mirror the steel step of FindKindCode. Change both together, or this
    // look-up misses the object that set bSteel.
    if (bSteel)
    {
      const CString norm = m_strMatNorm == "DIN 1052 Neu" ? "DIN 18800"
                           : m_strMatNorm == "EC5"       ? "EC 3"
                                                         : "EC3 NA (DE)";
      return ToNumber(Lookup("Stahl", "Baustahl", norm, pszName).GetProperty(key));
    }
    const CMateObj m = Lookup(kTimberCat, kTimberSub, m_strMatNorm, pszName);
    if (m.IsFound())
      return ToNumber(m.GetProperty(key));
    double v = 0.0;
    const auto byLongName = [&](const CMateObj& b) {
      if (b.GetProperty("lang") != pszName)
        return false;
      v = ToNumber(b.GetProperty(key));
      return true;
    };
    if (!ForEachBoard(m_strMatNorm, byLongName))
      ForEachBoard(kApproval, byLongName);
    return v;
  };

  double g = 0.0;
  if (m_nNorm == 2 && m_nNAD == 5)
  {
    // The start value also serves solid timber and unknown names: C24 gets 1.5, GL24h (kind BS)
    // 1.45 and OSB/3 (kind O3) 1.4. Only steel reads the database, so only steel can reach the
    // fallback below with 0.
    g = 1.5;
    if (art == "Stahl")
      g = property("gamma_m");
    if (art == "BS")
      g = 1.45;
    else if (IsOneOf(art, {"LVL", "SH", "SH1", "O2", "O3", "O4"}))
      g = 1.4;
    return g == 0.0 ? 1.3 : g;
  }
  if (m_nNorm == 1 || m_nNorm == 2)
  {
    // Steel keeps its factor under another key than timber and boards. The fallback 1.3 covers
    // unknown names and keeps GetKmodOverGammaM from dividing by zero.
    g = property(art == "Stahl" ? "gamma_m" : "gamma_mg");
    return g == 0.0 ? 1.3 : g;
  }
  return 1.3;
}

double CConnectionBase::GetKmod(int nDuration, LPCTSTR pszName, BOOL bFlag)
{
  if (m_nNorm == 0)
  {
    // DIN 1052:1988: the load-case factor on the permissible stresses, then the moisture step.
    double v = 1.0;
    // This norm uses durations 10 to 13; any other value leaves the factor at 1.0.
    if (nDuration == 10 || nDuration == 11)
      v = 2.0;
    else if (nDuration == 12)
      v = bFlag ? 1.25 : 1.5;
    else if (nDuration == 13)
      v = 1.25;
    // Returns before MoistureClass, so this material gets no moisture step and an invalid
    // m_nFeuchte does not throw for it.
    if (CString(pszName) == "LH mG C")
      return v;
    const CString& cls = MoistureClass();
    if (cls == "trocken")
      return v;
    // With duration 13 this gives 1.25 * 5 / 6 = 1.042; the remaining classes take 2/3, so
    // duration 10 gives 2.0 * 2 / 3 = 1.333.
    if (cls == "allseitig bewittert (kein Gerüst)" || cls == "Gleichgewichtsfeuchte > 18%")
      return v * 5.0 / 6.0;
    return v * 2.0 / 3.0;
  }

  // Without the steel step a steel name gets an empty kind and ends at kmod 1.0.
  const CString art = FindKindCode(pszName, false, nullptr);
  const CString& cls = MoistureClass();
  if (m_nNorm == 3)
  {
    if (!IsOneOf(art, {"NH", "LH", "BS", "SH", "SH1"}))
      return 1.0;
    if (nDuration == 0)
      return cls == "Feuchteklasse 2" ? 0.8 : 0.6;
    if (nDuration == 1)
      return cls == "Feuchteklasse 1" ? 1.4 : (cls == "Feuchteklasse 2" ? 1.12 : 0.84);
    return 1.0;
  }

  int nService = -1;
  if (cls == "Nutzungsklasse 1")
    nService = 0;
  else if (cls == "Nutzungsklasse 2")
    nService = 1;
  else if (cls == "Nutzungsklasse 3")
    nService = 2;
  // Guards the row access in FromRows: duration 6 or an unknown class text returns 1.0.
  if (nService < 0 || nDuration < 0 || nDuration > 5)
    return 1.0;

  if (m_nNorm == 1)
  {
    // DIN 1052:2008, Tabelle F.1; class 5 (short/very short, wind) is the mean of classes 3 and 4.
    static const KmodRow solid1 = {0.60, 0.70, 0.80, 0.90, 1.10, 1.00}, solid3 = {0.50, 0.55, 0.65, 0.70, 0.90, 0.80};
    static const KmodRow gk1 = {0.20, 0.40, 0.60, 0.80, 1.10, 0.95}, gk2 = {0.15, 0.30, 0.45, 0.60, 0.80, 0.70};
    static const KmodRow sp1 = {0.30, 0.45, 0.65, 0.85, 1.10, 0.975}, sp2 = {0.20, 0.30, 0.45, 0.60, 0.80, 0.70};
    static const KmodRow osb1 = {0.40, 0.50, 0.70, 0.90, 1.10, 1.00}, osb2 = {0.30, 0.40, 0.55, 0.70, 0.90, 0.80};
    const CString name(pszName);
    if (IsOneOf(art, {"NH", "LH", "BS", "SH", "SH1"}))
      return FromRows(nDuration, nService, solid1, solid1, solid3);
    // Boards of kind FH are told apart by name. "MBH.LA2" does not contain "HB.LA2", so the two
    // tests cannot both match.
    if (art == "GK" || (art == "FH" && name.Find("MBH.LA2") >= 0))
      return FromRows(nDuration, nService, gk1, gk2, kZero);
    if (art == "SP" || (art == "FH" && name.Find("HB.LA2") >= 0))
      return FromRows(nDuration, nService, sp1, sp2, kZero);
    if (art == "O2")
      return FromRows(nDuration, nService, osb1, kZero, kZero);
    if (IsOneOf(art, {"O3", "O4"}))
      return FromRows(nDuration, nService, osb1, osb2, kZero);
    if (art == "XF")
      return FromRows(nDuration, nService, gk1, gk2, gk2);
    return 1.0;
  }

  if (m_nNorm != 2)
    return 1.0;
  // EN 1995-1-1, Table 3.1 for classes 0 to 4; class 5 is the mean of classes 3 and 4.
  static const KmodRow solid1 = {0.60, 0.70, 0.80, 0.90, 1.10, 1.00}, solid3 = {0.50, 0.55, 0.65, 0.70, 0.90, 0.80};
  static const KmodRow p1 = {0.30, 0.45, 0.65, 0.85, 1.10, 0.975}, p2 = {0.20, 0.30, 0.45, 0.60, 0.80, 0.70};
  static const KmodRow o1 = {0.40, 0.50, 0.70, 0.90, 1.10, 1.00}, o2 = {0.30, 0.40, 0.55, 0.70, 0.90, 0.80};
  static const KmodRow f1 = {0.20, 0.40, 0.60, 0.80, 1.10, 0.95}, f2 = {0.15, 0.30, 0.45, 0.60, 0.80, 0.70};
  // Zero for classes 0 to 2, so these boards count only for short loads here; class 5 is (0.45 +
  // 0.80) / 2 = 0.625.
  static const KmodRow mh2 = {0, 0, 0, 0.45, 0.80, 0.625};
  double k = 1.0;
  // The search for "SH" accepts any kind containing it, so further SH variants fall under solid
  // timber without being listed.
  if (IsOneOf(art, {"NH", "LH", "BS", "LV", "FSH"}) || art.Find("SH") >= 0)
    k = FromRows(nDuration, nService, solid1, solid1, solid3);
  else if (IsOneOf(art, {"O2", "SP4", "FHL"}))
    k = FromRows(nDuration, nService, p1, kZero, kZero);
  else if (IsOneOf(art, {"SP5", "FH1", "FH2"}) || (art == "ZS" && m_nNAD == 1))
    k = FromRows(nDuration, nService, p1, p2, kZero);
  else if (art == "SP6")
    k = FromRows(nDuration, nService, o1, kZero, kZero);
  else if (IsOneOf(art, {"O3", "O4", "SP7"}))
    k = FromRows(nDuration, nService, o1, o2, kZero);
  else if (IsOneOf(art, {"ML", "FM1", "FM2"}))
    k = FromRows(nDuration, nService, f1, kZero, kZero);
  else if (IsOneOf(art, {"MH", "FM3", "FM4"}))
    k = FromRows(nDuration, nService, f1, mh2, kZero);
  else if (art == "GK" && m_nNAD == 1)
    k = FromRows(nDuration, nService, f1, f2, kZero);
  else if (art == "XF")
    k = FromRows(nDuration, nService, f1, f2, f2);
  else if (art.Find("FM") >= 0)
    k = nDuration <= 2 ? FromRows(nDuration, nService, f1, kZero, kZero) : 1.0;
  // Caps the Italian annex: C24 in duration class 4 drops from 1.10 to 1.00, while smaller values
  // stay.
  if (m_nNAD == 5 && k >= 1.0)
    k = 1.0;
  return k;
}

double CConnectionBase::GetKmodOverGammaM(int nDuration, LPCTSTR pszName, BOOL bKmodOnly)
{
  if (bKmodOnly)
    return GetKmod(nDuration, pszName, TRUE);
  // The flag differs between the two calls and matters only for m_nNorm 0 with duration 12, where
  // it selects 1.25 or 1.5. For C24 under EC5, duration 2 and service class 1, the quotient is 0.8
  // / 1.3 = 0.615.
  return GetKmod(nDuration, pszName, FALSE) / GetGammaM(pszName);
}

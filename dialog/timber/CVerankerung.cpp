// CVerankerung: lifecycle, set-up, document form, kind-dependent texts and the dialog lists.
#include "CVerankerung.h"

#include <cmath>
#include <limits>

namespace {

// The three tables share one index, the position 0 to 8, so a new position needs an entry in each.
// This one names the child of the input element that holds the anchor choice.
const char* const kSelectionNames[9] = {"Verankerung", "Verankerung_links", "Verankerung_rechts",
                                        "AnkerZL",     "AnkerZR",           "AnkerFL",
                                        "AnkerFR",     "AnkerFiL",          "AnkerFiR"};
// Positions 0 to 2 have no stored notch depth; their null entry makes reading and writing skip the
// key.
const char* const kNotchKeys[9] = {nullptr, nullptr, nullptr, "necEZL", "necEZR", "necEFL", "necEFR", "necEFiL", "necEFiR"};
// Positions 0 and 3 share the element "Anker", and from 4 on there is no result element, so a
// valid position can still yield null here.
const char* const kResultNames[9] = {"Anker", "Anker_links", "Anker_rechts", "Anker", nullptr,
                                     nullptr, nullptr,       nullptr,        nullptr};

// Must guard each lookup that uses a position from outside, because the tables have exactly nine
// entries.
bool ValidPosition(int n)
{
  return n >= 0 && n <= 8;
}

// Exact, case-sensitive search that returns the first match. The screw selection code turns the -1
// into index 0.
int IndexOf(const CStringArray& arr, LPCTSTR psz)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (arr[i] == psz)
      return static_cast<int>(i);
  return -1;
}

// The joint thickness of the purlin seen along an inclined rafter: the smaller of its height over
// cos(alpha) and its width over sin(alpha); a zero divisor leaves only the other bound.
double PurlinThickness(double hp, double bp, double alpha)
{
  // With hp = 20, bp = 10 and alpha = 30 degrees (passed in radians) the bounds are 20 / 0.866 =
  // 23.09 and 10 / 0.5 = 20, so the result is 20. At alpha = 0 the second bound is infinite and hp
  // remains.
  const double c = std::cos(alpha), s = std::sin(alpha);
  const double inf = std::numeric_limits<double>::infinity();
  const double t1 = std::fabs(c) > 1e-12 ? hp / c : inf;
  const double t2 = std::fabs(s) > 1e-12 ? bp / s : inf;
  const double t = t1 < t2 ? t1 : t2;
  // Sine and cosine are never both near zero, so two infinite bounds mean a non-finite angle: NaN
  // fails both comparisons above, and hp is returned.
  return std::isfinite(t) ? t : hp;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CAnkerDaten

void CAnkerDaten::Reset()
{
  Art.Empty();
  Herst.Empty();
  Reihe.Empty();
  Typ.Empty();
  VM1.Empty();
  VM2.Empty();
  hor = false;
  nach = true;
  konst = true;
  Teil = WithPartial = false;
  // By default the four F and H flags are set and the two M flags are not. ReadFromDocument
  // replaces them as soon as it finds the element.
  F1vorh = F2vorh = H1vorh = H2vorh = 1;
  M1vorh = M2vorh = 0;
  for (int i = 0; i < kDirections; ++i)
  {
    KLED[i] = 0;
    Fd[i] = Rk[i] = Rd[i] = rRd[i] = 0.0;
    DirName[i].Empty();
  }
  KLED_Rdv = 0;
  Anz1 = Anz2 = 0;
  Geom = 0;
  max = 0;
  nurH = 0;
  rRdv = 0.0;
}

// Reads the choice only; the results come from ReadFastenerResult. If the parent or the element is
// missing, the object keeps its present values, so callers that want defaults must set them first.
void CAnkerDaten::ReadFromDocument(TRELM_HANDLE hParent, LPCTSTR pszName)
{
  const TRELM_HANDLE h = hParent ? TRELM_FindFirstChild(hParent, pszName) : 0;
  if (!h)
    return;
  Art = TRELM_GetString(h, "Art");
  Reihe = TRELM_GetString(h, "Reihe");
  Typ = TRELM_GetString(h, "Typ");
  Geom = TRELM_GetInt(h, "Geom");
  hor = TRELM_GetInt(h, "hor") != 0;
  nach = TRELM_GetInt(h, "nach") != 0;
  max = TRELM_GetInt(h, "max");
  F1vorh = TRELM_GetInt(h, "F1vorh");
  F2vorh = TRELM_GetInt(h, "F2vorh");
  H1vorh = TRELM_GetInt(h, "H1vorh");
  H2vorh = TRELM_GetInt(h, "H2vorh");
  M1vorh = TRELM_GetInt(h, "M1vorh");
  M2vorh = TRELM_GetInt(h, "M2vorh");
}

// Takes over a stored result. Typ is overwritten as well, while Art and Reihe stay as the choice
// left them. A missing element changes nothing.
void CAnkerDaten::ReadFastenerResult(TRELM_HANDLE hElement, LPCTSTR pszName)
{
  const TRELM_HANDLE h = hElement ? TRELM_FindFirstChild(hElement, pszName) : 0;
  if (!h)
    return;
  Anz1 = TRELM_GetInt(h, "Anz1");
  Anz2 = TRELM_GetInt(h, "Anz2");
  WithPartial = TRELM_GetInt(h, "WithPartial") != 0;
  Teil = TRELM_GetInt(h, "Teil") != 0;
  Herst = TRELM_GetString(h, "Herst");
  Typ = TRELM_GetString(h, "Typ");
  // The first fastener is stored under "VM" without a digit, unlike the member's name.
  VM1 = TRELM_GetString(h, "VM");
  VM2 = TRELM_GetString(h, "VM2");
  for (int i = 0; i < kDirections; ++i)
  {
    CString key;
    // The keys carry the direction index: i = 6 reads Fd6, Rk6, Rd6, rRd6, DN6 and KLED6.
    key.Format("Fd%i", i);
    Fd[i] = TRELM_GetDouble(h, key);
    key.Format("Rk%i", i);
    Rk[i] = TRELM_GetDouble(h, key);
    key.Format("Rd%i", i);
    Rd[i] = TRELM_GetDouble(h, key);
    key.Format("rRd%i", i);
    rRd[i] = TRELM_GetDouble(h, key);
    key.Format("DN%i", i);
    DirName[i] = TRELM_GetString(h, key);
    key.Format("KLED%i", i);
    KLED[i] = TRELM_GetInt(h, key);
  }
  KLED_Rdv = TRELM_GetInt(h, "KLED_Rdv");
  rRdv = TRELM_GetDouble(h, "rRdv");
  konst = TRELM_GetInt(h, "konst") != 0;
  nurH = TRELM_GetInt(h, "nurH");
}

// Writes the same thirteen keys that ReadFromDocument reads, so the two must change together.
// Result values are not stored here.
void CAnkerDaten::WriteToDocument(TRELM_HANDLE hParent, LPCTSTR pszName) const
{
  if (!hParent)
    return;
  // An existing element is reused, so repeated saving adds no second one; ReadFromDocument would
  // see the first only.
  TRELM_HANDLE h = TRELM_FindFirstChild(hParent, pszName);
  if (!h)
    h = TRELM_AddChildElement(hParent, pszName);
  if (!h)
    return;
  TRELM_SetString(h, "Art", Art);
  TRELM_SetString(h, "Reihe", Reihe);
  TRELM_SetString(h, "Typ", Typ);
  TRELM_SetInt(h, "Geom", Geom);
  TRELM_SetInt(h, "hor", hor ? 1 : 0);
  TRELM_SetInt(h, "nach", nach ? 1 : 0);
  TRELM_SetInt(h, "max", max);
  TRELM_SetInt(h, "F1vorh", F1vorh);
  TRELM_SetInt(h, "F2vorh", F2vorh);
  TRELM_SetInt(h, "H1vorh", H1vorh);
  TRELM_SetInt(h, "H2vorh", H2vorh);
  TRELM_SetInt(h, "M1vorh", M1vorh);
  TRELM_SetInt(h, "M2vorh", M2vorh);
}

// ---------------------------------------------------------------------------------------------
// CVerankerung: lifecycle

CVerankerung::CVerankerung()
{
  Reset();
}

CVerankerung::CVerankerung(LPCTSTR pszPartFolder) : m_Catalogue(pszPartFolder)
{
  Reset();
}

// Delegating to the default constructor gives the members that CopyFrom does not cover a defined
// state first.
CVerankerung::CVerankerung(const CVerankerung& other) : CVerankerung()
{
  CopyFrom(other);
}

CVerankerung& CVerankerung::operator=(const CVerankerung& other)
{
  if (this != &other)
    CopyFrom(other);
  return *this;
}

// No document is closed here. The handles are shared between copies, and the document remains the
// business of the code that opened it.
CVerankerung::~CVerankerung() = default;

// Leaves m_Base alone, so the design code and moisture class set earlier survive a reset.
void CVerankerung::Reset()
{
  m_hInput = m_hLoads = m_hResults = m_hSinglePoint = m_hAnker = m_hAnkerResult = 0;
  FixedSelection = true;
  RoofDetailMode = true;
  m_nPosition = 0;
  m_nLoadCases = 0;
  NotchDepth = 0.0;
  m_bWidthError = false;
  m_Rafter.Reset();
  m_Purlin.Reset();
  m_Screws.Reset();
  m_Anker.Reset();
  m_Catalogue.Reset();
  m_CrossTension.Reset();
}

// Lowest of three copy levels: it copies the state but none of this class's six document handles.
// Assign adds five of them and CopyFrom the last, m_hInput. A new data member belongs here, a new
// handle in one of the other two.
void CVerankerung::CopyInputs(const CVerankerung& other)
{
  // The design code and moisture class travel with the copy so that it designs as the original.
  m_Base.SetNorm(other.m_Base.GetNorm(), other.m_Base.GetNAD());
  m_Base.m_nFeuchte = other.m_Base.m_nFeuchte;
  m_Screws = other.m_Screws;
  m_Anker.CopyFrom(other.m_Anker);
  m_Catalogue = other.m_Catalogue;
  m_CrossTension = other.m_CrossTension;
  FixedSelection = other.FixedSelection;
  RoofDetailMode = other.RoofDetailMode;
  m_nPosition = other.m_nPosition;
  m_nLoadCases = other.m_nLoadCases;
  NotchDepth = other.NotchDepth;
  m_bWidthError = other.m_bWidthError;
  m_Rafter.Assign(other.m_Rafter);
  m_Purlin.Assign(other.m_Purlin);
}

// The target keeps its own m_hInput, so its ReadFromDocument and WriteToDocument go on using its
// own input element, while loads, results and anchor handles are those of the source.
void CVerankerung::Assign(const CVerankerung& other)
{
  if (this == &other)
    return;
  CopyInputs(other);
  m_hLoads = other.m_hLoads;
  m_hResults = other.m_hResults;
  m_hSinglePoint = other.m_hSinglePoint;
  m_hAnker = other.m_hAnker;
  m_hAnkerResult = other.m_hAnkerResult;
}

// The full copy behind the copy constructor and the assignment operator. Both objects then write
// to the same input element.
void CVerankerung::CopyFrom(const CVerankerung& other)
{
  if (this == &other)
    return;
  Assign(other);
  m_hInput = other.m_hInput;
}

// ---------------------------------------------------------------------------------------------
// set-up

void CVerankerung::Init(bool bFixedSelection, bool bRoofDetailMode, int nCode, int nAnnex, int nPosition,
                        double dNotchDepth, LPCTSTR pszMoistureClass, int nLoadCases)
{
  FixedSelection = bFixedSelection;
  RoofDetailMode = bRoofDetailMode;
  // The design code is held in three places, m_Base, the catalogue and the screws, which must
  // agree.
  m_Base.SetNorm(nCode, nAnnex);
  m_Catalogue.SetDesignCode(nCode, nAnnex);
  m_Screws.SetConnectionSystem(10);
  m_Screws.SetDesignCode(nCode, nAnnex);
  m_nPosition = nPosition;
  NotchDepth = dNotchDepth;
  // The list has to be filled before the text can be looked up in it. Index 0 stays in force if
  // the text is null or not found; the comparison ignores case.
  m_Base.ListMoistureClasses();
  m_Base.m_nFeuchte = 0;
  if (pszMoistureClass)
    for (INT_PTR i = 0; i < m_Base.m_arrFeuchte.GetSize(); ++i)
      if (m_Base.m_arrFeuchte[i].CompareNoCase(pszMoistureClass) == 0)
      {
        m_Base.m_nFeuchte = static_cast<int>(i);
        break;
      }
  // A negative count becomes 0.
  m_nLoadCases = nLoadCases < 0 ? 0 : nLoadCases;
}

// Needs the position from Init. It can add an element to the results even when it returns false,
// for example when only hLoads is missing, and the handles stay set in that case.
bool CVerankerung::AttachDocument(TRELM_HANDLE hSinglePoint, TRELM_HANDLE hInput, TRELM_HANDLE hLoads,
                                  TRELM_HANDLE hResults)
{
  m_hSinglePoint = hSinglePoint;
  m_hInput = hInput;
  m_hLoads = hLoads;
  m_hResults = hResults;
  // Clears what an earlier call found; for a position outside 0 to 3 nothing below would replace
  // it.
  m_hAnker = m_hAnkerResult = 0;
  // Position 3 is looked up as "Verankerung" here, not under its name "AnkerZL" in
  // kSelectionNames. Positions 4 to 8 find no result element, so the call returns false for them.
  static const char* const kAttachNames[4] = {"Verankerung", "Verankerung_links", "Verankerung_rechts", "Verankerung"};
  if (m_nPosition >= 0 && m_nPosition <= 3)
  {
    if (m_hInput)
      m_hAnker = TRELM_FindFirstChild(m_hInput, kAttachNames[m_nPosition]);
    if (m_hResults)
    {
      const char* pszResult = kResultNames[m_nPosition];
      m_hAnkerResult = TRELM_FindFirstChild(m_hResults, pszResult);
      if (!m_hAnkerResult)
        m_hAnkerResult = TRELM_AddChildElement(m_hResults, pszResult);
    }
  }
  if (!(m_hSinglePoint && m_hInput && m_hLoads && m_hResults && m_hAnkerResult))
    return false;
  // A missing selection element is accepted for position 3 or if "eipu" is set at the single
  // point.
  return m_hAnker != 0 || m_nPosition == 3 || TRELM_GetInt(m_hSinglePoint, "eipu") != 0;
}

// NotchDepth must be known before this call, and a later change of it takes effect in the screws
// and the catalogue only after calling this again.
void CVerankerung::SetGeometry(CBauteil rafter, CBauteil purlin)
{
  m_Rafter.Assign(rafter);
  m_Purlin.Assign(purlin);
  const double alpha = m_Rafter.WinkR;
  // The screws and the catalogue see the rafter above its notch only.
  m_Rafter.h.DecreaseBy(NotchDepth);
  // The flag has opposite senses: the rafter is false for the catalogue but true for the screws,
  // and the purlin the other way round.
  m_Catalogue.SetMember(false, m_Rafter);
  m_Screws.SetMemberSize(true, m_Rafter.b.GetValue(), m_Rafter.h.GetValue());
  // Restores the full height for m_Rafter itself. With a height of 20 and a notch of 3 the calls
  // above work with 17, and m_Rafter ends at 20 again.
  m_Rafter.h.IncreaseBy(NotchDepth);
  m_Screws.SetMemberSize(false, PurlinThickness(m_Purlin.h.GetValue(), m_Purlin.b.GetValue(), alpha),
                         m_Purlin.h.GetValue());
  m_Screws.SetMemberMaterials(m_Rafter.Mat, m_Purlin.Mat);
  m_Catalogue.SetMember(true, m_Purlin);
}

// Changes the code in all three holders at once, as Init does, but leaves position, notch depth
// and number of load cases as they are.
void CVerankerung::SetDesignCode(int nCode, int nAnnex)
{
  m_Base.SetNorm(nCode, nAnnex);
  m_Catalogue.SetDesignCode(nCode, nAnnex);
  m_Screws.SetDesignCode(nCode, nAnnex);
}

void CVerankerung::SetExpressionContext(COstrelParser* pParser)
{
  m_Screws.SetExpressionContext(pParser);
  m_Catalogue.SetExpressionContext(pParser);
}

LPCTSTR CVerankerung::SelectionElementName(int nPosition)
{
  return ValidPosition(nPosition) ? kSelectionNames[nPosition] : nullptr;
}

LPCTSTR CVerankerung::NotchKey(int nPosition)
{
  return ValidPosition(nPosition) ? kNotchKeys[nPosition] : nullptr;
}

LPCTSTR CVerankerung::ResultElementName(int nPosition)
{
  return ValidPosition(nPosition) ? kResultNames[nPosition] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// document form

void CVerankerung::ReadFromDocument(double dVersion)
{
  // A nonzero switch, "Dach" in roof detail mode and "eipu" otherwise, makes the stored choice be
  // ignored in favour of the defaults below. Without an input element it counts as 0.
  const int nOff = m_hInput ? TRELM_GetInt(m_hInput, RoofDetailMode ? "Dach" : "eipu") : 0;
  const double dThreshold = RoofDetailMode ? 2011.03 : 2013.11;
  // The version must be above the threshold, not equal to it. A document of version 2012.05 is
  // read in roof detail mode but gets the default anchor in the other mode.
  if (dVersion > dThreshold && nOff == 0 && ValidPosition(m_nPosition))
  {
    m_Anker.ReadFromDocument(m_hInput, kSelectionNames[m_nPosition]);
    if (kNotchKeys[m_nPosition] && m_hInput)
      NotchDepth = TRELM_GetDouble(m_hInput, kNotchKeys[m_nPosition]);
  }
  else
  {
    m_Anker.Art = "Sparrenpfettenanker";
    m_Anker.Reihe = "Strong-Tie SPF";
    m_Anker.Typ = "SPF170";
    // Only outside roof detail mode, and with an input element, do the two switches come from the
    // document.
    if (RoofDetailMode || !m_hInput)
    {
      m_Anker.hor = false;
      m_Anker.nach = true;
    }
    else
    {
      m_Anker.hor = TRELM_GetInt(m_hInput, "horizontal") != 0;
      m_Anker.nach = TRELM_GetInt(m_hInput, "rechneAnker") != 0;
    }
  }
  m_Catalogue.SelectPartType(m_Anker.Art, m_Anker.Reihe, m_Anker.Typ, false, !m_Anker.hor);

  // Code and system flag are set before the screws are read. The lists are then rebuilt whether or
  // not a stored screw was found.
  m_Screws.SetDesignCode(m_Base.GetNorm(), m_Base.GetNAD());
  m_Screws.SetSystemFlag(1);
  const bool bFound = m_hInput && ValidPosition(m_nPosition) &&
                      m_Screws.ReadFromDocument(m_hInput, GroupCode(m_nPosition), true, true);
  m_Screws.FillKindList(84);
  m_Screws.Typ = 0;
  m_Screws.RefreshTypeList(true);
  // Without a stored screw the first type and first size are taken, with a count of one. Art is
  // set before FillSizeList because the size list belongs to the chosen type.
  if (!bFound)
  {
    m_Screws.SetConnectionSystem(10);
    m_Screws.Art = 0;
    m_Screws.FillSizeList(true, true);
    m_Screws.Durchm = 0;
    m_Screws.Anz = m_Screws.AnzF = m_Screws.AnzS = 1;
    m_Screws.UpdateMinimumDistances(8);
    m_Screws.ApplyMinimumSpacingsAtAngle();
  }
}

void CVerankerung::WriteToDocument()
{
  // Without an input element or a valid position nothing is written, and the caller is not told.
  if (!m_hInput || !ValidPosition(m_nPosition))
    return;
  m_Anker.WriteToDocument(m_hInput, kSelectionNames[m_nPosition]);
  if (kNotchKeys[m_nPosition])
    TRELM_SetDouble(m_hInput, kNotchKeys[m_nPosition], NotchDepth);
  // The group code must be the one ReadFromDocument uses, otherwise the screws are not found
  // again.
  m_Screws.WriteToDocument(m_hInput, GroupCode(m_nPosition));
}

// ---------------------------------------------------------------------------------------------
// kind-dependent texts

CString CVerankerung::GetTypeText() const
{
  if (!IsScrew())
    return m_Anker.Reihe;
  // The text is looked up by index, so the type list must have been filled. An empty list throws
  // even for index 0.
  if (m_Screws.Art < 0 || m_Screws.Art >= m_Screws.m_arrTypes.GetSize())
    AfxThrowInvalidArgException();
  return m_Screws.m_arrTypes[m_Screws.Art];
}

CString CVerankerung::GetSizeText() const
{
  if (!IsScrew())
    return m_Anker.Typ;
  // Durchm indexes the sizes of the current Art and is valid only as long as that list is not
  // refilled for another type.
  if (m_Screws.Durchm < 0 || m_Screws.Durchm >= m_Screws.m_arrSizes.GetSize())
    AfxThrowInvalidArgException();
  return m_Screws.m_arrSizes[m_Screws.Durchm];
}

// For a formed part only the text is stored; SelectProduct or SelectSeries makes the catalogue
// follow. For screws Durchm keeps its old index in the refilled size list, so the size has to be
// set afterwards.
void CVerankerung::SetTypeText(LPCTSTR psz)
{
  if (!IsScrew())
  {
    m_Anker.Reihe = psz;
    return;
  }
  const int n = IndexOf(m_Screws.m_arrTypes, psz);
  m_Screws.Art = n < 0 ? 0 : n;
  m_Screws.FillSizeList(true, true);
}

void CVerankerung::SetSizeText(LPCTSTR psz)
{
  if (!IsScrew())
  {
    m_Anker.Typ = psz;
    return;
  }
  // An unknown size falls back to the first one.
  const int n = IndexOf(m_Screws.m_arrSizes, psz);
  m_Screws.Durchm = n < 0 ? 0 : n;
}

bool CVerankerung::IsInclined() const
{
  return IsScrew() || m_Catalogue.HasPencilFlag();
}

void CVerankerung::GetAnchorDimensions(double& d1, double& d2)
{
  if (!IsScrew())
  {
    m_Catalogue.GetPlateDimensions(d1, d2);
    return;
  }
  // For screws only the sixth and third of the six outputs are used, in that order.
  double o1 = 0, o2 = 0, o3 = 0, o4 = 0, o5 = 0, o6 = 0;
  m_Screws.GetFastenerDimensions(o1, o2, o3, o4, o5, o6);
  d1 = o6;
  d2 = o3;
}

// ---------------------------------------------------------------------------------------------
// lists

void CVerankerung::ListKinds(CStringArray& arr, bool bSecondList)
{
  // ListSorts leaves the array untouched when a list has no entry, so arr may keep its former
  // contents. List 1 contains "Schrauben" even when the part folder is empty.
  m_Catalogue.ListSorts(bSecondList ? 5 : 1, arr);
}

// Offers only series with at least one matching type, by trying ListTypes on each candidate.
int CVerankerung::ListSeries(LPCTSTR pszKind, CStringArray& arr)
{
  arr.RemoveAll();
  const CString kind(pszKind);
  // For screws, ListTypes changes Art and refills the size list on each call, so the user's
  // selection is kept here and put back below.
  const int nSavedType = m_Screws.Art, nSavedSize = m_Screws.Durchm;
  if (kind == "Schrauben")
  {
    m_Screws.FillKindList(84);
    m_Screws.RefreshTypeList(true);
    arr.Copy(m_Screws.m_arrTypes);
  }
  else
    m_Catalogue.ListSuitableSeries(kind, arr, !m_Anker.hor);
  CStringArray types;
  // Runs backwards so that RemoveAt does not shift entries still to be tested. The catalogue's
  // blank marker for "nothing suitable" is dropped too.
  for (INT_PTR i = arr.GetSize() - 1; i >= 0; --i)
  {
    const CString series = arr[i];
    if (series == " " || ListTypes(kind, series, types) == 0)
      arr.RemoveAt(i);
  }
  if (kind == "Schrauben")
  {
    // The order matters: type first, then its size list, then the index into that list.
    m_Screws.Art = nSavedType;
    m_Screws.FillSizeList(true, true);
    m_Screws.Durchm = nSavedSize;
  }
  // An empty result becomes one blank entry and the function returns 1, so callers must look for "
  // " rather than a count of 0. ListTypes, in contrast, returns 0.
  if (arr.GetSize() == 0)
    arr.Add(" ");
  return static_cast<int>(arr.GetSize());
}

// For screws this alters the selection: Art moves to the series asked for, or to the first if it
// is unknown. A caller that wants to keep its selection must save it as ListSeries does.
int CVerankerung::ListTypes(LPCTSTR pszKind, LPCTSTR pszSeries, CStringArray& arr)
{
  arr.RemoveAll();
  if (CString(pszKind) == "Schrauben")
  {
    const int n = IndexOf(m_Screws.m_arrTypes, pszSeries);
    m_Screws.Art = n < 0 ? 0 : n;
    m_Screws.FillSizeList(true, true);
    arr.Copy(m_Screws.m_arrSizes);
  }
  else
  {
    m_Catalogue.ListTypesMatching(pszKind, pszSeries, arr, !m_Anker.hor);
    // the catalogue marks an empty list with a single blank
    if (arr.GetSize() == 1 && arr[0] == " ")
      arr.RemoveAll();
  }
  return static_cast<int>(arr.GetSize());
}

// Stores kind and series but not m_Anker.Typ; for a formed part the catalogue picks a type itself,
// such as "SPA 170" for "SPA Standard".
void CVerankerung::SelectSeries(LPCTSTR pszKind, LPCTSTR pszSeries)
{
  m_Anker.Art = pszKind;
  m_Anker.Reihe = pszSeries;
  if (!IsScrew())
  {
    m_Catalogue.SelectSeries(pszKind, pszSeries, !m_Anker.hor);
    return;
  }
  const int n = IndexOf(m_Screws.m_arrTypes, pszSeries);
  m_Screws.Art = n < 0 ? 0 : n;
  m_Screws.FillSizeList(true, true);
  // The old index belonged to the previous type's sizes, so the first size is taken.
  m_Screws.Durchm = 0;
}

bool CVerankerung::SelectProduct(LPCTSTR pszKind, LPCTSTR pszSeries, LPCTSTR pszType, bool bForce)
{
  // The three texts are stored before the catalogue is asked, so they stay changed even if it
  // refuses the part and false is returned.
  m_Anker.Art = pszKind;
  m_Anker.Reihe = pszSeries;
  m_Anker.Typ = pszType;
  if (!IsScrew())
    return m_Catalogue.SelectPartType(pszKind, pszSeries, pszType, bForce, !m_Anker.hor);
  // Type before size: SetTypeText refills the list that SetSizeText searches. Unknown texts fall
  // back to the first entry, which is why screws always report true.
  SetTypeText(pszSeries);
  SetSizeText(pszType);
  return true;
}

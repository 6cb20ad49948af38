// CConnectionBase: construction, design code, the common input block, member preparation and the
// stateless formulas of the connection objects.
#include "CConnectionBase.h"

#include "CBauteil.h"
#include "toolbox_utilities.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Keeps the state the connection calculations share, above all the design norm, its annex and the
// moisture class, and supplies formulas that need no object. SetNorm is the hub: it turns the two
// numbers into the norm texts and rebuilds the class list. ReadCommonInput calls it before looking
// up the moisture class, and ReadMember passes the same norm on to a member's lists and strengths.
// The common input therefore has to be read, or SetNorm called, before members are read. The
// formulas at the end are static and touch none of this state.
const double kPlateThicknesses[] = {5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 60, 80};
// The constructor copies both tables in this order, so a position here is also the index in the
// member array.
const double kPlateWidths[] = {160, 180, 200, 220, 240, 250, 260, 280, 300, 320, 340, 350, 360, 380,
                               400, 450, 500, 550, 600, 650, 700, 750, 800, 900, 1000, 1100, 1200};

}  // namespace

// A new object has norm 0 but an empty class list, so m_nFeuchte refers to nothing until SetNorm
// has run. The strings with a backslash are RTF control words for alignment, font, subscript and
// colour.
CConnectionBase::CConnectionBase()
    : m_nReserved1(0),
      m_pPlavox3D(nullptr),
      m_pPlavox2D(nullptr),
      m_nReserved2(0),
      m_bDraw2D(0),
      m_bDraw3D(0),
      m_nReserved3(0),
      m_nKeinKCR(0),
      m_nNorm(0),
      m_nNAD(0),
      m_nVerfahren(1),
      m_nFeuchte(0),
      m_nPageNr(1),
      m_dAnteilG(0.0),
      m_strVmNorm("DIN EN10230"),
      m_strMatNorm("DIN 1052"),
      m_strLeft("\\ql"),
      m_strRight("\\qr"),
      m_strCenter("\\qc"),
      m_strSymbol("\\f2"),
      m_strSub("\\sub"),
      m_strWarn("\\cf6")
{
  m_arrFeuchte.RemoveAll();
  for (double d : kPlateThicknesses)
    m_arrPlateThickness.Add(d);
  for (double d : kPlateWidths)
    m_arrPlateWidth.Add(d);
}

// Nothing to free by hand: the two drawing pointers are not owned, and the arrays and strings
// release themselves.
CConnectionBase::~CConnectionBase() = default;

void CConnectionBase::SetNorm(int nNorm, int nNAD)
{
  m_nNorm = nNorm;
  m_nNAD = nNAD;
  switch (nNorm)
  {
  case 0:
    m_strMatNorm = "DIN 1052";
    m_strVmNorm = m_strMatNorm;
    break;
  case 1:
    m_strMatNorm = "DIN 1052 Neu";
    m_strVmNorm = "DIN EN10230";
    break;
  case 2:
    // Only annex 1 has its own catalogue text; any other annex number uses plain "EC5".
    m_strMatNorm = nNAD == 1 ? "EC5 NA (DE)" : "EC5";
    m_strVmNorm = "DIN EN10230";
    break;
  case 3:
    m_strMatNorm = "SIA 265:2003";
    m_strVmNorm = m_strMatNorm;
    break;
  default:
    // An unknown norm keeps the previous texts, while its number is stored and the class list ends
    // up empty.
    break;
  }
  // Comes last because the list is chosen by m_nNorm, which must already hold the new number.
  ListMoistureClasses();
}

void CConnectionBase::ListMoistureClasses()
{
  m_arrFeuchte.RemoveAll();
  switch (m_nNorm)
  {
  case 0:
    for (const char* s : {"trocken", "allseitig bewittert (kein Gerüst)", "Gleichgewichtsfeuchte > 18%",
                          "dauernd im Wasser stehend", "noch nicht halbtrockenes Gerüst"})
      m_arrFeuchte.Add(s);
    break;
  case 1:
  case 2:
    for (const char* s : {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"})
      m_arrFeuchte.Add(s);
    break;
  case 3:
    for (const char* s : {"Feuchteklasse 1", "Feuchteklasse 2", "Feuchteklasse 3"})
      m_arrFeuchte.Add(s);
    break;
  default:
    break;
  }
  // The five classes of DIN 1052:1988 against the three of the newer norms: an index left over
  // from the old list would make the next kmod look-up fail.
  const int n = static_cast<int>(m_arrFeuchte.GetSize());
  // Index 4 from the 1988 list becomes 2 in a list of three. With an empty list the index is 0, so
  // readers of m_arrFeuchte still have to check its size.
  if (m_nFeuchte >= n)
    m_nFeuchte = n > 0 ? n - 1 : 0;
  if (m_nFeuchte < 0)
    m_nFeuchte = 0;
}

void CConnectionBase::ReadCommonInput(TRELM_HANDLE hInput, double dVersion, BOOL bMoistureAsIndex)
{
  // Documents up to version 2.3 always start at page 1, whatever they contain.
  m_nPageNr = dVersion <= 2.3 ? 1 : TRELM_GetInt(hInput, "pageNr");
  const int nNAD = TRELM_GetInt(hInput, "NAD");
  const int nNorm = TRELM_GetInt(hInput, "Norm");
  // Must precede the moisture class: the text is searched in the list built here, and the default
  // text depends on the norm.
  SetNorm(nNorm, nNAD);
  m_nVerfahren = TRELM_GetInt(hInput, "Verfahren");

  const TRELM_HANDLE hAnschluss = hInput ? TRELM_FindFirstChild(hInput, "anschluss") : 0;
  if (hAnschluss)
  {
    m_nKeinKCR = TRELM_GetInt(hAnschluss, "keinKCR");
    if (bMoistureAsIndex)
      m_nFeuchte = TRELM_GetInt(hAnschluss, "Feuchte");
    else
    {
      CString strClass = TRELM_GetString(hAnschluss, "Feuchte");
      // An empty text stands for the norm's first class, the counterpart of the empty text
      // WriteCommonInput stores when its index is outside the list.
      if (strClass.IsEmpty())
        strClass = m_nNorm == 0 ? "trocken" : (m_nNorm == 3 ? "Feuchteklasse 1" : "Nutzungsklasse 1");
      m_nFeuchte = FindStringNoCase(m_arrFeuchte, strClass);
    }
    // A text that is not in the list gives -1, which becomes the first class, for instance when a
    // class name of another norm is found.
    if (m_nFeuchte == -1)
      m_nFeuchte = 0;
  }
  // Stands outside the block above, so the share is assigned even without an "anschluss" child,
  // while the moisture class then keeps its value.
  m_dAnteilG = TRELM_GetDouble(hAnschluss, "AnteilG");
}

// The caller must have created the "anschluss" child beforehand. Without it only the four values
// of the input element are written. The moisture flag has to match the one used for reading, since
// index and text share the key "Feuchte".
void CConnectionBase::WriteCommonInput(TRELM_HANDLE hInput, BOOL bMoistureAsIndex)
{
  TRELM_SetInt(hInput, "pageNr", m_nPageNr);
  TRELM_SetInt(hInput, "Norm", m_nNorm);
  TRELM_SetInt(hInput, "NAD", m_nNAD);
  TRELM_SetInt(hInput, "Verfahren", m_nVerfahren);
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(hInput, "anschluss");
  if (!hAnschluss)
    return;
  if (bMoistureAsIndex)
    TRELM_SetInt(hAnschluss, "Feuchte", m_nFeuchte);
  else if (m_nFeuchte >= 0 && m_nFeuchte < m_arrFeuchte.GetSize())
    TRELM_SetString(hAnschluss, "Feuchte", m_arrFeuchte[m_nFeuchte]);
  else
    // No class at that index: an empty text reads back as the norm's first class.
    TRELM_SetString(hAnschluss, "Feuchte", "");
  TRELM_SetDouble(hAnschluss, "AnteilG", m_dAnteilG);
  TRELM_SetInt(hAnschluss, "keinKCR", m_nKeinKCR);
}

// The order matters: the document supplies material name and section, the lists are then built for
// the current norm with nOption as the material set, and the strengths come last because under EC5
// they depend on the section. Formulas are dropped, so the member holds plain numbers.
void CConnectionBase::ReadMember(TRELM_HANDLE hElement, CBauteil& member, LPCTSTR pszKey, LPCTSTR pszModule,
                                 int nOption)
{
  SelectMaterialCategory(member.Mat, 0, pszModule);
  member.ReadFromDocument(hElement, pszKey, FALSE);
  member.FillCategoryLists(nOption, m_nNorm, m_nNAD);
  member.FillSubcategoryList();
  member.LoadStrengthValues(m_strMatNorm);
}

// ---- formulas and small utilities ----------------------------------------------------------------

int CConnectionBase::FindValueIndex(const CArray<double, double>& arrValues, double dValue, double dTolerance)
{
  // The first match wins. The comparison is strict, so a tolerance of 0 finds nothing, not even an
  // equal value; 12.2 with tolerance 0.5 finds the entry 12.
  for (INT_PTR i = 0; i < arrValues.GetSize(); ++i)
    if (std::fabs(arrValues[i] - dValue) < dTolerance)
      return static_cast<int>(i);
  return -1;
}

int CConnectionBase::FindStringContaining(const CStringArray& arrTexts, LPCTSTR pszText)
{
  // Looks for pszText inside the entries, case-sensitively: "klasse 2" finds "Nutzungsklasse 2".
  for (INT_PTR i = 0; i < arrTexts.GetSize(); ++i)
    if (arrTexts[i].Find(pszText) >= 0)
      return static_cast<int>(i);
  return -1;
}

int CConnectionBase::OddCount(double a, double b)
{
  // Cuts off the fraction, then raises an even count by one: 7.9 gives 7, 8.2 gives 9 and 0.4
  // gives 1. b must not be 0.
  const int n = static_cast<int>(a / b);
  return (n % 2 != 0) ? n : n + 1;
}

double CConnectionBase::ForceFromMomentAndShear(double V, double M, double e)
{
  // The factor 100 turns kNm into kNcm to suit a lever arm in cm. With M = 2, e = 20 and V = 5 the
  // result is 10 + 3 = 13 kN; the signs of M and V are dropped.
  return std::fabs(M) * 100.0 / e + 0.6 * std::fabs(V);
}

double CConnectionBase::PointDistance3D(double x1, double y1, double z1, double x2, double y2, double z2)
{
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

bool CConnectionBase::IntersectLinesByAngle(double x1, double y1, double dAngle1, double x2, double y2,
                                            double dAngle2, double& x, double& y)
{
  x = y = 0.0;
  if (dAngle1 == dAngle2)
    return false;
  // t is the distance along the second line from (x2, y2), found by putting that line's point into
  // the equation of the first. Angles are in radians. A line through (0, 0) at 45° and one through
  // (4, 0) at 135° give t = 2.83 and the point (2, 2).
  const double t = ((x2 - x1) * std::tan(dAngle1) + (y1 - y2)) /
                   (std::sin(dAngle2) - std::cos(dAngle2) * std::tan(dAngle1));
  x = x2 + t * std::cos(dAngle2);
  y = y2 + t * std::sin(dAngle2);
  return true;
}

double CConnectionBase::NormalAngle(double x1, double y1, double x2, double y2)
{
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double kHalfPi = 1.5707963267948966;
  // A vertical line has the normal angle 0; -1 marks two coincident points, which have no
  // direction.
  if (dx == 0.0)
    return dy == 0.0 ? -1.0 : 0.0;
  if (dy == 0.0)
    return kHalfPi;
  const double a = std::atan(dy / dx);
  // Turning by a quarter circle against the sign of the slope keeps the result between -90° and
  // 90°: a slope of 45° gives -45°, one of -45° gives 45°.
  return ((dx > 0) == (dy > 0)) ? a - kHalfPi : a + kHalfPi;
}

double CConnectionBase::MaxShearStress(double V, double b, double h)
{
  // The peak of a rectangular section is 1.5 V / A, and 10 converts kN/cm² to MN/m². V = 10 on 10
  // by 20 cm gives 0.75.
  return std::fabs(V) * 1.5 * 10.0 / (b * h);
}

double CConnectionBase::AxialPlusBendingStress(double N, double A, double M, double W)
{
  return N * 1000.0 / A + M * 10.0 / W;
}

int CConnectionBase::ParseLoadCaseFactors(LPCTSTR pszText, double* pFactors, int* pCases)
{
  constexpr int kMaxText = 199;
  constexpr int kMaxNumber = 11;
  constexpr int kGroups = kMaxLoadCases;
  constexpr int kPerGroup = 50;

  // Cleared before the null check, so the caller's arrays are defined even when there is no text.
  for (int i = 0; i < kMaxLoadCases; ++i)
  {
    pFactors[i] = 0.0;
    pCases[i] = 0;
  }
  float groupFactor[kGroups] = {};
  int groupCases[kGroups][kPerGroup] = {};
  int groupCount[kGroups] = {};
  if (!pszText)
    return 0;

  // The buffer starts with a blank so that "+" right after a reset adds no number.
  char number[kMaxNumber + 2] = " ";
  int nLen = 1;
  int nGroup = 0;
  const auto reset = [&] {
    number[0] = ' ';
    number[1] = 0;
    nLen = 1;
  };
  const auto append = [&] {
    // Numbers beyond the group's capacity are dropped without an error.
    if (nGroup < kGroups && groupCount[nGroup] < kPerGroup)
      groupCases[nGroup][groupCount[nGroup]++] = std::atoi(number);
  };

  const size_t nText = std::min<size_t>(std::strlen(pszText), kMaxText);
  for (size_t i = 0; i < nText && nGroup < kGroups; ++i)
  {
    const char c = pszText[i];
    if ((c >= '0' && c <= '9') || c == '.' || c == ',')
    {
      // Keeps eleven characters of a number and ignores the rest, which leaves room for the
      // leading blank and the closing zero.
      if (nLen < kMaxNumber + 1)
      {
        number[nLen++] = c == ',' ? '.' : c;
        number[nLen] = 0;
      }
    }
    else if (c == '*')
    {
      // The number before "*" is the factor; those ended by "+" or ")" are case numbers. In "1.35
      // * (1 + 2) + 1.5 * (3)" group 0 gets 1.35 with cases 1 and 2, and group 1 gets 1.5 with
      // case 3. Blanks and "(" are skipped.
      groupFactor[nGroup] = static_cast<float>(std::atof(number));
      reset();
    }
    else if (c == '+')
    {
      if (!(nLen == 1 && number[0] == ' '))
        append();
      reset();
    }
    else if (c == ')')
    {
      // Empty brackets add case 0 here, which the range check below discards.
      append();
      reset();
      ++nGroup;
    }
  }

  int nAssigned = 0;
  for (int g = 0; g < kGroups; ++g)
  {
    // A group without a factor ends the evaluation, and the groups after it are not used.
    if (groupFactor[g] == 0.0f)
      break;
    for (int k = 0; k < groupCount[g]; ++k)
    {
      const int n = groupCases[g][k];
      if (n < 1 || n > kMaxLoadCases)
        continue;
      // A case named twice keeps the later factor but counts twice in the result. The factor went
      // through float, so compare it with a tolerance.
      pFactors[n - 1] = groupFactor[g];
      pCases[n - 1] = n;
      ++nAssigned;
    }
  }
  return nAssigned;
}

int CConnectionBase::AppendChar(char* pBuffer, char c, int& nPos)
{
  // The buffer needs room for the character and a new closing zero, that is at least nPos + 2
  // bytes; no length is checked here.
  pBuffer[nPos] = c;
  pBuffer[nPos + 1] = 0;
  ++nPos;
  return 0;
}

void CConnectionBase::SetIntTriple(IntTriple& rec, int n1, int n2, int n3)
{
  rec.n1 = n1;
  rec.n2 = n2;
  rec.n3 = n3;
}

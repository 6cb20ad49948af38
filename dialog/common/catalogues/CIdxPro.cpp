// CIdxPro: one section object of the cross-section library, calculated and centred before every
// read.
#include "CStdProfile.h"

#include <murtle.h>
#include <tolva.h>
#include <windows.h>
#include <zanvo.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Ordinal 2 of the section-value service, bound once.
MURTLE_SectionValuesProc MurtleValues()
{
  // Initialised on the first call only: a failure to find the library or the ordinal is remembered
  // as null and not tried again. The module is not freed here, so the pointer stays usable.
  static MURTLE_SectionValuesProc proc = [] {
    const HMODULE h = LoadLibraryA("Murtle.dll");
    return h ? reinterpret_cast<MURTLE_SectionValuesProc>(GetProcAddress(h, MAKEINTRESOURCEA(2))) : nullptr;
  }();
  return proc;
}

} // namespace

// A handle of -1 stands for "no section"; Create reports success only for handles of 0 and above.
CIdxPro::CIdxPro() : m_hSection(-1), m_bPrepared(0) {}

// Builds a separate section from the source's lines, so later changes to one do not reach the
// other. A source without a section gives an object without one.
CIdxPro::CIdxPro(const CIdxPro& other) : m_hSection(-1), m_bPrepared(0)
{
  if (other.m_hSection < 0)
    return;
  Create(0);
  const int n = ZANVO_PRO_GetnWLine(other.m_hSection);
  for (int j = 0; j < n; ++j)
  {
    ZANVOdefWLine line{};
    ZANVOdefWLineParam param{};
    int group = -1;
    ZANVO_PRO_GetWLine(other.m_hSection, j, &line);
    ZANVO_PRO_GetWLineGroup(other.m_hSection, j, &group);
    ZANVO_PRO_GetWLineParam(other.m_hSection, j, &param);
    // AddWLine returns the line's index in the new section; group and parameters must go to that
    // k, not to the source's j.
    const int k = ZANVO_PRO_AddWLine(m_hSection, &line);
    ZANVO_PRO_SetWLineGroup(m_hSection, k, k, group);
    ZANVO_PRO_SetWLineParam(m_hSection, k, &param);
  }
  // A rolled shape is more than its midlines: it is copied too, so that the copy has the same
  // values as its source.
  ZANVOdefCalcParams b1{}, b2{};
  const int shape = ZANVO_PRO_GetCalcType(other.m_hSection, &b1, &b2);
  if (shape >= 0)
    ZANVO_PRO_SetCalcType(m_hSection, shape, &b1, &b2);
  Recalculate();
}

// Takes over the handle, not the section: afterwards both objects work on the same section, unlike
// after copy construction. The destructor deletes nothing, so either object can go without taking
// the section from the other.
CIdxPro& CIdxPro::operator=(const CIdxPro& other)
{
  m_hSection = other.m_hSection;
  m_bPrepared = other.m_bPrepared;
  return *this;
}

CIdxPro::~CIdxPro() = default;

// Replaces the held handle without deleting the section behind it; DeleteSection does that.
BOOL CIdxPro::Create(int nFlag)
{
  m_bPrepared = 0;
  m_hSection = ZANVO_PRO_Create();
  ZANVO_PRO_Init(m_hSection, nFlag);
  return m_hSection >= 0;
}

void CIdxPro::SetSection(int hSection)
{
  m_hSection = hSection;
  CenterSection();
}

// The value and contour getters call this first, so they see the lines as they are now, but a read
// can thereby shift the section's coordinates. Calculation precedes centring because centring
// reads calculated values.
void CIdxPro::Recalculate()
{
  m_bPrepared = 0;
  ZANVO_PRO_Calculate(m_hSection);
  CenterSection();
}

void CIdxPro::DeleteSection()
{
  m_bPrepared = 0;
  ZANVO_PRO_Delete(m_hSection);
  m_hSection = -1;
}

// Forgets the handle and leaves the section alive for whoever else holds it.
void CIdxPro::Reset()
{
  m_bPrepared = 0;
  m_hSection = -1;
}

void CIdxPro::CenterSection()
{
  m_bPrepared = 0;
  const MURTLE_SectionValuesProc values = MurtleValues();
  double v[24] = {};
  // Without the service, a section or a zero return code the section stays where it is, and the
  // caller is not told.
  if (!values || m_hSection < 0 || values(m_hSection, v) != 0)
    return;
  // The section moves by the negative offsets: v[4] = 2.5 and v[5] = 0.004 give a move by (-2.5,
  // -0.004), as one offset above 0.01 is enough. The results then belong to the old position,
  // hence the second calculation. Offsets within 0.01 cause no move, so repeated reads do not keep
  // shifting it.
  if (std::fabs(v[4]) > 0.01 || std::fabs(v[5]) > 0.01)
  {
    ZANVO_PRO_Move(m_hSection, -v[4], -v[5]);
    ZANVO_PRO_Calculate(m_hSection);
  }
}

int CIdxPro::Draw(HDC hTarget, const RECT* pPlacement, int nFlags)
{
  m_bPrepared = 0;
  return Tolva_DrawSection(m_hSection, hTarget, pPlacement, nFlags);
}

BOOL CIdxPro::GetGrossValues(GqsRecord& gqs)
{
  // Cleared before the read, so that after FALSE the caller holds default values instead of those
  // of an earlier section.
  gqs = GqsRecord();
  Recalculate();
  ZANVOdefGqs g{};
  if (ZANVO_PRO_GetResultGqs(m_hSection, &g) != 0)
    return FALSE;
  CopyRecord(gqs, g);
  return TRUE;
}

BOOL CIdxPro::GetShapeValues(SqsRecord& sqs)
{
  sqs = SqsRecord();
  sqs.Ptyp = -1;
  Recalculate();
  ZANVOdefSqs s{};
  const int r = ZANVO_PRO_GetResultSqs(m_hSection, &s);
  CopyRecord(sqs, s);
  return r == 0;
}

int CIdxPro::GetThinWalledElements(CArray<TqeRecord, const TqeRecord&>& arrElements)
{
  Recalculate();
  arrElements.RemoveAll();
  // A negative count from the library is treated as 0 and gives an empty list.
  const int n = std::max(0, ZANVO_PRO_GetnTqe(m_hSection, 0));
  for (int e = 0; e < n; ++e)
  {
    ZANVOdefTqe t{};
    ZANVO_PRO_GetResultTqe(m_hSection, 0, e, &t);
    TqeRecord r;
    CopyRecord(r, t);
    arrElements.Add(r);
  }
  return n;
}

int CIdxPro::GetThinWalledSection(TqsRecord& tqs)
{
  tqs = TqsRecord();
  Recalculate();
  ZANVOdefTqs t{};
  ZANVO_PRO_GetResultTqs(m_hSection, 0, &t);
  CopyRecord(tqs, t);
  return std::max(0, ZANVO_PRO_GetnTqs(m_hSection));
}

int CIdxPro::GetThinWalledElementCount()
{
  Recalculate();
  return std::max(0, ZANVO_PRO_GetnTqe(m_hSection, 0));
}

CString CIdxPro::GetSummaryText()
{
  GqsRecord g;
  GetGrossValues(g);
  CString s;
  // Iy is the second moment about the y axis, ∫z² dA (Azz), and Iz = ∫y² dA (Ayy).
  s.Format("A=%.2lf Iy=%.2lf Iz=%.2lf It=%.2lf ym=%.2lf zm=%.2lf phi=%.2lf", g.A, g.Azz, g.Ayy, g.Ito + g.Itg, g.ym,
           g.zm, g.phi);
  return s;
}

int CIdxPro::GetContour(CArray<double, double>& arrX, CArray<double, double>& arrY, int nPointsPerArc)
{
  arrX.RemoveAll();
  arrY.RemoveAll();
  Recalculate();
  int n = 0;
  // The first call passes no buffer and only asks for the number of points; the second fills a
  // buffer of that size. A failure or a count of 0 returns with both arrays already emptied.
  if (ZANVO_PRO_GetDrawingPoints(m_hSection, nullptr, &n) != 0 || n <= 0)
  {
    AfxMessageBox("GetContour::GetDrawingPoints failed", MB_OK);
    return 0;
  }
  std::vector<ZANVOdefDrawPt> pts(static_cast<size_t>(n));
  ZANVO_PRO_GetDrawingPoints(m_hSection, pts.data(), &n);
  CArray<double, double> x, y;
  CArray<int, int> kinds;
  for (int i = 0; i < n; ++i)
  {
    x.Add(pts[i].x);
    y.Add(pts[i].y);
    kinds.Add(pts[i].kind);
  }
  OutlinePolygon(x, y, kinds, arrX, arrY, nPointsPerArc);
  return static_cast<int>(arrX.GetSize());
}

BOOL CIdxPro::LoadFromCatalogue(LPCTSTR pszCatalogue, LPCTSTR pszFolder, LPCTSTR pszProfile)
{
  m_bPrepared = 0;
  if (m_hSection < 0)
    Create(0);
  ProfileDbRegistry& reg = GetProfileDbRegistry();
  const int db = reg.Open(pszCatalogue, 0);
  if (db < 0)
    return FALSE;
  // Folder "A" and profile "B" give "\A\B"; without a folder the path is "\B".
  CString strProject;
  if (pszFolder && *pszFolder)
    strProject.Format("\\%s\\%s", pszFolder, pszProfile);
  else
    strProject.Format("\\%s", pszProfile);
  const BOOL bOk = ZANVO_DB_GetProject(db, strProject, m_hSection) == 0;
  reg.Release(db);
  return bOk;
}

BOOL CIdxPro::SaveToCatalogue(LPCTSTR pszCatalogue, LPCTSTR pszFolder, LPCTSTR pszProfile)
{
  m_bPrepared = 0;
  ProfileDbRegistry& reg = GetProfileDbRegistry();
  int db = reg.Open(pszCatalogue, 2);
  if (db < 0)
    db = reg.Open(pszCatalogue, 3);
  if (db < 0)
    return FALSE;
  CString strProject;
  if (pszFolder && *pszFolder)
    strProject.Format("%s\\%s", pszFolder, pszProfile);
  else
    strProject.Format("\\%s", pszProfile);
  // An entry of the same name is deleted first, so saving again replaces it. Its return value is
  // ignored because on a first save there is nothing to delete; adding and saving decide the
  // result.
  ZANVO_DB_DeleteProject(db, strProject);
  const bool bAdded = ZANVO_DB_AddProject(db, strProject, m_hSection) == 0;
  ZANVO_DB_SetProject(db, strProject, m_hSection);
  const bool bSaved = ZANVO_DB_Save(db, pszCatalogue) == 0;
  reg.Release(db);
  return bAdded && bSaved;
}

BOOL CIdxPro::WriteProfileRecord(TRELM_HANDLE hElement, LPCTSTR pszCatalogue, LPCTSTR pszFolder, LPCTSTR pszProfile)
{
  GqsRecord gqs;
  SqsRecord sqs;
  // Only the gross values decide whether a record is written; without them the element stays
  // untouched.
  if (!GetGrossValues(gqs))
    return FALSE;
  GetShapeValues(sqs);
  CArray<TqeRecord, const TqeRecord&> arrElements;
  GetThinWalledElements(arrElements);
  CArray<CStdProfile::CProfileData::SBlechRadien, const CStdProfile::CProfileData::SBlechRadien&> arrRadii;
  for (INT_PTR i = 0; i < arrElements.GetSize(); ++i)
  {
    CStdProfile::CProfileData::SBlechRadien r;
    r.r0 = arrElements[i].r0;
    r.r1 = arrElements[i].r1;
    r.r2 = arrElements[i].r2;
    r.r3 = arrElements[i].r3;
    arrRadii.Add(r);
  }
  WriteProfileRecordValues(hElement, pszProfile, pszCatalogue, pszFolder, gqs, sqs.Ptyp, sqs, arrRadii);
  return TRUE;
}

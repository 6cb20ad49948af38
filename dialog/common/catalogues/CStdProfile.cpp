/*
 * Keeps a catalogue of standard cross-sections read from profile databases and answers queries
 * about their names, values, outlines and library sections. Most queries first call
 * RefreshIfChanged, which reads the databases at first use and reads them again when the user
 * catalogue's fingerprint changes. Each folder that holds profiles becomes a series, and callers
 * address a profile by series index and profile index, which hold until the next reload. Geometry
 * is loaded per profile on first demand, from the cache document or else calculated by the section
 * library. Database handles are shared through a counting registry, so each Open needs its
 * Release.
 */
#include "CStdProfile.h"

#include "CExecProg.h"
#include "CRegistry.h"
#include "StartupLog.h"
#include "toolbox_folders.h"
#include "toolbox_utilities.h"

#include <sarnik.h>
#include <trelm.h>
#include <zanvo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <deque>
#include <filesystem>
#include <vector>

// The records of the dialog library and of the cross-section library share one byte layout.
static_assert(sizeof(SqsRecord) == sizeof(ZANVOdefSqs), "shape values");
// LoadGeometry copies a library record byte for byte into a block that Shape reads back as
// SqsRecord. Equal size alone would not reveal two fields that had changed places, so single
// offsets are compared too.
static_assert(offsetof(SqsRecord, tu) == offsetof(ZANVOdefSqs, tu), "shape values");
static_assert(offsetof(SqsRecord, bo) == offsetof(ZANVOdefSqs, bo), "shape values");
static_assert(sizeof(TqsRecord) == sizeof(ZANVOdefTqs), "thin-walled values");
static_assert(offsetof(TqsRecord, It) == offsetof(ZANVOdefTqs, It1), "thin-walled values");
static_assert(sizeof(GqsRecord) == sizeof(ZANVOdefGqs), "gross values");
static_assert(sizeof(TqeRecord) == sizeof(ZANVOdefTqe), "thin-walled element");

namespace {

CString Tr(LPCTSTR pszText)
{
  return CString(SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "StdProfile", pszText));
}

void Log(LPCTSTR pszText)
{
  StartupLog().Write(pszText);
}

CString Trimmed(const char* psz)
{
  CString s(psz);
  s.Trim();
  return s;
}

// Reads the record out of a raw byte block by copying, since the block need not be aligned for
// doubles. The block must hold at least sizeof(SqsRecord) bytes.
SqsRecord Shape(const unsigned char* pBlock)
{
  SqsRecord s;
  std::memcpy(&s, pBlock, sizeof s);
  return s;
}

// The profile's values moved to its reference point (y0, z0), as they are kept.
void MoveToReference(GqsRecord& gqs, unsigned char* pSqsBlock, double& y0, double& z0)
{
  // The offsets are saved before gqs.y0 and gqs.z0 are cleared, because the caller still needs
  // them to shift the outline points. With y0 = 10, a ym of 12 becomes 2 and a y1 of 4 becomes -6.
  y0 = gqs.y0;
  z0 = gqs.z0;
  gqs.y0 = gqs.z0 = 0.0;
  gqs.ym -= y0;
  gqs.zm -= z0;
  SqsRecord s = Shape(pSqsBlock);
  s.y1 -= y0;
  s.z1 -= z0;
  s.y2 -= y0;
  s.z2 -= z0;
  s.y3 -= y0;
  s.z3 -= z0;
  s.y4 -= y0;
  s.z4 -= z0;
  s.y5 -= y0;
  s.z5 -= z0;
  std::memcpy(pSqsBlock, &s, sizeof s);
}

} // namespace

// ---- free functions ----------------------------------------------------------------------------

void SplitText(const CString& strText, char chSeparator, CStringArray& arrParts)
{
  arrParts.RemoveAll();
  if (strText.IsEmpty())
    return;
  CString strRest = strText;
  for (;;)
  {
    const int n = strRest.Find(chSeparator);
    if (n < 0)
      break;
    arrParts.Add(strRest.Left(n));
    strRest = strRest.Mid(n + 1);
    strRest.Trim();
  }
  arrParts.Add(strRest);
}

CString GetUserProfileFolder()
{
  CRegistry reg;
  CString strValue;
  if (reg.Connect(HKEY_CURRENT_USER) && reg.Open("software\\Ostrel\\Quillet", KEY_ALL_ACCESS))
    reg.GetStringValue("userProfil", strValue);
  reg.Close();
  // The stored value may name the catalogue file itself. Its file name is cut off so that callers
  // can append it again: "C:/data/userProfil.qzw" becomes "C:/data". Without a stored value the
  // installation folder is used.
  strValue.Replace("\\userProfil.qzw", "");
  strValue.Replace("/userProfil.qzw", "");
  if (strValue.IsEmpty())
    return GetInstallRootDir();
  return strValue;
}

void OutlinePolygon(const CArray<double, double>& arrX, const CArray<double, double>& arrY,
                    const CArray<int, int>& arrKinds, CArray<double, double>& arrOutX, CArray<double, double>& arrOutY,
                    int nPointsPerArc)
{
  // The results are cleared before the input is read, so an output array must not be one of the
  // input arrays.
  arrOutX.RemoveAll();
  arrOutY.RemoveAll();
  const INT_PTR n = std::min({arrX.GetSize(), arrY.GetSize(), arrKinds.GetSize()});
  for (INT_PTR i = 0; i < n; ++i)
  {
    const int kind = arrKinds[i];
    if (kind == -1 || kind == 0 || kind == 1)
    {
      arrOutX.Add(arrX[i]);
      arrOutY.Add(arrY[i]);
    }
    else if ((kind == 2 || kind == -2) && i > 0 && i + 1 < n)
    {
      // For an arc the entry holds the centre, the entry before it the start point and the entry
      // after it the end point. The radius is therefore measured to the previous entry, and an arc
      // at either end of the list is skipped.
      const double cx = arrX[i], cy = arrY[i];
      const double r = std::hypot(arrX[i - 1] - cx, arrY[i - 1] - cy);
      const double a1 = std::atan2(arrY[i - 1] - cy, arrX[i - 1] - cx);
      const double a2 = std::atan2(arrY[i + 1] - cy, arrX[i + 1] - cx);
      // The sign of the divisor carries the direction of turn into the step. With 4 points per arc
      // it is 5 for kind 2 and -5 for kind -2. A quarter arc of kind 2 from 0 to 90 degrees gets
      // points at 18, 36, 54 and 72 degrees; its two ends come from their own entries.
      const int divisor = (nPointsPerArc + 1) * kind / 2;   // integer division, towards zero
      if (divisor == 0)
        continue;
      const double step = std::fabs(std::fabs(a1) - std::fabs(a2)) / divisor;
      for (int k = 1; k <= nPointsPerArc; ++k)
      {
        arrOutX.Add(cx + r * std::cos(a1 + k * step));
        arrOutY.Add(cy + r * std::sin(a1 + k * step));
      }
    }
  }
}

void WriteProfileRecordValues(TRELM_HANDLE hElement, LPCTSTR pszName, LPCTSTR pszCatalogue, LPCTSTR pszFolder,
                              const GqsRecord& g, int nType, const SqsRecord& s,
                              const CArray<CStdProfile::CProfileData::SBlechRadien,
                                           const CStdProfile::CProfileData::SBlechRadien&>& arrRadii)
{
  TRELM_SetString(hElement, "profName", pszName);
  TRELM_SetString(hElement, "DBPath", pszCatalogue);
  TRELM_SetString(hElement, "folder", pszFolder);
  const struct
  {
    const char* name;
    double value;
  } values[] = {{"A", g.A},     {"Ito", g.Ito}, {"Itg", g.Itg}, {"y0", g.y0},   {"z0", g.z0},   {"Ayy", g.Ayy},
                {"Ayz", g.Ayz}, {"Azz", g.Azz}, {"Ayw", g.Ayw}, {"Azw", g.Azw}, {"Aww", g.Aww}, {"phi", g.phi},
                {"ym", g.ym},   {"zm", g.zm},   {"Byy", g.Byy}, {"Bzz", g.Bzz}, {"Bww", g.Bww}, {"Ptyp", double(nType)},
                {"hs", s.hs},   {"ts", s.ts},   {"bo", s.bo},   {"to", s.to},   {"bu", s.bu},   {"tu", s.tu}};
  // The profile type travels in the same table as the measured values and is therefore written as
  // a double.
  for (const auto& v : values)
    TRELM_SetDouble(hElement, v.name, v.value);
  for (INT_PTR i = 0; i < arrRadii.GetSize(); ++i)
  {
    // One child element per sheet, in the order of the array. A profile without radii gets no such
    // child.
    const TRELM_HANDLE b = TRELM_AddChildElement(hElement, "blech");
    TRELM_SetDouble(b, "r0", arrRadii[i].r0);
    TRELM_SetDouble(b, "r1", arrRadii[i].r1);
    TRELM_SetDouble(b, "r2", arrRadii[i].r2);
    TRELM_SetDouble(b, "r3", arrRadii[i].r3);
  }
}

// ---- OutlineWalker ----------------------------------------------------------------------------

OutlineWalker::OutlineWalker(const CArray<double, double>& x, const CArray<double, double>& y,
                             const CArray<int, int>& kinds)
    : m_x(x), m_y(y), m_kinds(kinds)
{
}

// Yields the outline piece by piece: 1 for a line, 2 for an arc, 0 at the end. The position
// reached is kept in m_cx and m_cy between calls, since a line entry stores just its end point.
// The centre cx, cy is written for arcs alone and keeps its old value otherwise.
int OutlineWalker::NextSegment(double& x1, double& y1, double& x2, double& y2, double& cx, double& cy)
{
  const INT_PTR n = std::min({m_x.GetSize(), m_y.GetSize(), m_kinds.GetSize()});
  while (m_i < n)
  {
    const INT_PTR i = m_i++;
    switch (m_kinds[i])
    {
    // A start entry moves the position without yielding a segment, so the loop goes on to the next
    // entry.
    case 0:
      m_cx = m_x[i];
      m_cy = m_y[i];
      continue;
    case 1:
      x1 = m_cx;
      y1 = m_cy;
      x2 = m_cx = m_x[i];
      y2 = m_cy = m_y[i];
      return 1;
    case 2:
    case -2:
    {
      if (i + 1 >= n)
        return 0;
      cx = m_x[i];
      cy = m_y[i];
      double sx = m_cx, sy = m_cy, ex = m_x[i + 1], ey = m_y[i + 1];
      m_cx = ex;
      m_cy = ey;
      // The entry after the centre is the arc's end point and has been used up here. Without this
      // step the next call would take it for a segment of its own.
      ++m_i;
      // Arcs of kind -2 are handed out with their ends exchanged, so that both kinds reach the
      // caller with the same sense of turn. The stored position was set to the true end before the
      // exchange, so the following segment still starts in the right place.
      if (m_kinds[i] == -2)
      {
        std::swap(sx, ex);
        std::swap(sy, ey);
      }
      x1 = sx;
      y1 = sy;
      x2 = ex;
      y2 = ey;
      return 2;
    }
    // Any other kind, -1 among them, ends the walk. The index has already moved on, so a caller
    // has to stop at the first 0 and not ask again.
    default:
      return 0;
    }
  }
  return 0;
}

// ---- ProfileDbRegistry ------------------------------------------------------------------------

ProfileDbRegistry::~ProfileDbRegistry()
{
  // Closes each database still registered, whatever its count.
  for (const auto& [h, path] : m_pathOf)
    ZANVO_DB_Close(h);
}

int ProfileDbRegistry::Open(LPCTSTR pszPath, int nMode)
{
  std::string key(pszPath ? pszPath : "");
  // Both spellings of the separator lead to one key, so "C:\a\x.qzw" and "C:/a/x.qzw" share a
  // handle. Upper and lower case are not evened out.
  std::replace(key.begin(), key.end(), '\\', '/');
  const auto it = m_handleOf.find(key);
  if (it != m_handleOf.end())
  {
    // A file that is already open keeps the mode of its first opening; nMode has no effect here.
    ++m_count[it->second];
    return it->second;
  }
  const int h = ZANVO_DB_Open(key.c_str(), nMode);
  // A failed opening is not remembered, so a later call tries the file again.
  if (h < 0)
    return -1;
  m_handleOf[key] = h;
  m_pathOf[h] = key;
  m_count[h] = 1;
  return h;
}

// Gives back one use of a handle and returns the number of uses left. After two calls of Open for
// one file, the first Release returns 1 and the second closes the database and returns 0. A handle
// the registry does not know is closed at once.
int ProfileDbRegistry::Release(int hDb)
{
  const auto it = m_count.find(hDb);
  if (it != m_count.end() && it->second > 1)
    return --it->second;
  ZANVO_DB_Close(hDb);
  if (it != m_count.end())
  {
    // The path is needed to find the entry in m_handleOf, so that entry goes first and the path
    // after it.
    m_handleOf.erase(m_pathOf[hDb]);
    m_pathOf.erase(hDb);
    m_count.erase(it);
  }
  return 0;
}

// ---- CProfileData -----------------------------------------------------------------------------

CStdProfile::CProfileData::CProfileData()
    : m_dCacheDblVersion(0.0), m_nCacheModuleType(0), m_nCacheModuleVersion(0), m_nCacheModuleRevision(0),
      m_hDb(-1), m_nExtra(0), m_nProfileType(-1), m_bGeometryLoaded(false)
{
  std::memset(m_SqsBlock, 0, sizeof m_SqsBlock);
}

CStdProfile::CProfileData::~CProfileData() = default;

// Builds the path inside the database. m_strFolder carries its own leading backslash, or is empty
// for profiles at the root: "\Reihe" and "P1" give "\Reihe\P1", an empty folder gives "\P1".
CString CStdProfile::CProfileData::ProjectPath() const
{
  return m_strFolder + "\\" + m_strName;
}

// Fills the members once and serves later calls from them; the output pointers that are null are
// skipped. False means that no outline could be had. The flag stays unset in that case, so the
// next call tries again.
bool CStdProfile::CProfileData::LoadGeometry(ProfileCacheReader* pReader, CArray<double, double>* pX,
                                             CArray<double, double>* pY, CArray<int, int>* pKinds, GqsRecord* pGqs,
                                             SqsRecord* pSqs)
{
  if (!m_bGeometryLoaded)
  {
    const int s = ZANVO_PRO_Create();
    ZANVO_DB_GetProject(m_hDb, ProjectPath(), s);
    GqsRecord gqs;
    // This block is later copied with the size of m_SqsBlock, so the two sizes must stay equal,
    // and a shape record must fit into them.
    unsigned char sqs[184] = {};
    CArray<SBlechRadien, const SBlechRadien&> radii;
    CArray<double, double> x, y;
    CArray<int, int> kinds;
    int nType = -1;
    if (!LoadProfileCache(pReader, nType, gqs, sqs, radii, x, y, kinds))
    {
      // The failed read may have filled some of the variables, so everything is reset before the
      // values are calculated afresh.
      gqs = GqsRecord();
      std::memset(sqs, 0, sizeof sqs);
      radii.RemoveAll();
      x.RemoveAll();
      y.RemoveAll();
      kinds.RemoveAll();
      int n = 0;
      // The first call passes no buffer and asks just for the number of points; the second one
      // fills a buffer of that size.
      if (ZANVO_PRO_GetDrawingPoints(s, nullptr, &n) != 0 || n <= 0)
      {
        ZANVO_PRO_Delete(s);
        return false;
      }
      std::vector<ZANVOdefDrawPt> pts(static_cast<size_t>(n));
      ZANVO_PRO_GetDrawingPoints(s, pts.data(), &n);
      for (int i = 0; i < n; ++i)
      {
        x.Add(pts[i].x);
        y.Add(pts[i].y);
        kinds.Add(pts[i].kind);
      }
      // The result calls below depend on this calculation, whereas the drawing points were already
      // taken from the uncalculated section.
      ZANVO_PRO_Calculate(s);
      ZANVOdefSqs zs{};
      ZANVO_PRO_GetResultSqs(s, &zs);   // Ptyp -1 when the section has no shape values
      std::memcpy(sqs, &zs, sizeof zs);
      nType = zs.Ptyp;
      ZANVOdefGqs zg{};
      ZANVO_PRO_GetResultGqs(s, &zg);
      CopyRecord(gqs, zg);
      // Sheet radii and the torsion constant with fillets are worked out just for a section with
      // exactly one thin-walled part. Otherwise the radii stay empty and Ito keeps the value of
      // the gross record.
      if (ZANVO_PRO_GetnTqs(s) == 1)
      {
        double rmax = 0.0;
        const int ne = ZANVO_PRO_GetnTqe(s, 0);
        for (int e = 0; e < ne; ++e)
        {
          ZANVOdefTqe t{};
          ZANVO_PRO_GetResultTqe(s, 0, e, &t);
          SBlechRadien r;
          r.r0 = t.r0;
          r.r1 = t.r1;
          r.r2 = t.r2;
          r.r3 = t.r3;
          radii.Add(r);
          // The largest radius over all elements is collected along the way, because the torsion
          // calculation takes a single radius for the whole section.
          rmax = std::max({rmax, t.r0, t.r1, t.r2, t.r3});
        }
        ZANVOdefTqs zt{};
        ZANVO_PRO_GetResultTqs(s, 0, &zt);
        TqsRecord tqs;
        CopyRecord(tqs, zt);
        ComputeTorsionConstantWithFillets(Shape(sqs), tqs, rmax);
        gqs.Ito = tqs.It;
      }
    }
    double y0 = 0.0, z0 = 0.0;
    // Values from the cache and calculated values both pass through here, so the cache has to
    // supply them still unshifted, with y0 and z0 filled in.
    MoveToReference(gqs, sqs, y0, z0);
    ZANVO_PRO_Delete(s);
    // The members are written after the last point of failure, so they are replaced together or
    // not at all. The outline gets the same shift as the values; with y0 = 10 a point at 4 is kept
    // at -6.
    m_arrX.RemoveAll();
    m_arrY.RemoveAll();
    for (INT_PTR i = 0; i < x.GetSize(); ++i)
    {
      m_arrX.Add(x[i] - y0);
      m_arrY.Add(y[i] - z0);
    }
    m_arrKinds.Copy(kinds);
    m_nProfileType = nType;
    m_Gqs = gqs;
    std::memcpy(m_SqsBlock, sqs, sizeof m_SqsBlock);
    m_arrRadii.Copy(radii);
    m_bGeometryLoaded = true;
  }
  if (pX)
    pX->Copy(m_arrX);
  if (pY)
    pY->Copy(m_arrY);
  if (pKinds)
    pKinds->Copy(m_arrKinds);
  if (pGqs)
    *pGqs = m_Gqs;
  if (pSqs)
    std::memcpy(pSqs, m_SqsBlock, sizeof(SqsRecord));
  return true;
}

// Returns the number of elements, or 0 if the section does not have exactly one thin-walled part;
// pElements is then left as it was. The section is calculated anew at each call, and the values
// are not moved to the reference point.
int CStdProfile::CProfileData::GetThinWalledElements(CArray<TqeRecord, const TqeRecord&>* pElements)
{
  const int s = ZANVO_PRO_Create();
  ZANVO_DB_GetProject(m_hDb, ProjectPath(), s);
  ZANVO_PRO_Calculate(s);
  int n = 0;
  if (ZANVO_PRO_GetnTqs(s) == 1)
  {
    n = ZANVO_PRO_GetnTqe(s, 0);
    if (pElements)
    {
      pElements->RemoveAll();
      for (int e = 0; e < n; ++e)
      {
        ZANVOdefTqe t{};
        ZANVO_PRO_GetResultTqe(s, 0, e, &t);
        TqeRecord r;
        CopyRecord(r, t);
        pElements->Add(r);
      }
    }
  }
  ZANVO_PRO_Delete(s);
  return n;
}

// Returns how many thin-walled parts the section has, with a negative answer counted as 0. The
// record describes the first part alone, so a caller has to look at the count before relying on
// it.
int CStdProfile::CProfileData::GetThinWalledSection(TqsRecord& tqs)
{
  const int s = ZANVO_PRO_Create();
  ZANVO_DB_GetProject(m_hDb, ProjectPath(), s);
  ZANVO_PRO_Calculate(s);
  const int n = std::max(0, ZANVO_PRO_GetnTqs(s));
  ZANVOdefTqs zt{};
  ZANVO_PRO_GetResultTqs(s, 0, &zt);
  CopyRecord(tqs, zt);
  ZANVO_PRO_Delete(s);
  return n;
}

// Returns 0 only when reading, opening, adding and saving all succeed. The target is opened
// directly and not through the registry, so a caller that holds the same file there should release
// it first, as EditUserProfile does. pszFolder needs its leading backslash.
int CStdProfile::CProfileData::CopyToCatalogue(LPCTSTR pszCatalogue, LPCTSTR pszFolder, BOOL bCreate)
{
  const int s = ZANVO_PRO_Create();
  int nResult = -1;
  if (ZANVO_DB_GetProject(m_hDb, ProjectPath(), s) == 0)
  {
    const int db = ZANVO_DB_Open(pszCatalogue, bCreate ? 3 : 2);
    if (db >= 0)
    {
      const CString strProject = CString(pszFolder) + "\\" + m_strName;
      if (ZANVO_DB_AddProject(db, strProject, s) == 0 && ZANVO_DB_Save(db, pszCatalogue) == 0)
        nResult = 0;
      ZANVO_DB_Close(db);
    }
  }
  ZANVO_PRO_Delete(s);
  return nResult;
}

void CStdProfile::CProfileData::Preload()
{
  // The reader belongs to this call and not to the catalogue, so its document has to be closed
  // here; CloseCache would not reach it.
  ProfileCacheReader reader;
  LoadGeometry(&reader);
  if (reader.hDoc)
    TRELM_CloseDoc(reader.hDoc);
  m_nExtra = 0;
}

// ---- CStdProfile ------------------------------------------------------------------------------

CStdProfile::CStdProfile() : m_bLoaded(0), m_hStandardDb(-1), m_hUserDb(-1), m_pCache(nullptr)
{
  Log("CStdProfile():34");
  // Just the paths are set here. The databases are opened by the first query, through
  // RefreshIfChanged.
  m_strStandardPath = GetInstallRootDir() + "/profil.qzw";
  m_strUserPath = GetUserProfileFolder() + "/userProfil.qzw";
  Log("CStdProfile():41");
  m_pCache = new ProfileCacheReader;
}

CStdProfile::~CStdProfile()
{
  if (m_bLoaded)
  {
    ClearCatalogue();
    CloseCache();
  }
  else if (m_pCache && m_pCache->hDoc)
    CloseCache();
  delete m_pCache;
  // ClearCatalogue leaves this list empty, so nothing is deleted twice when the catalogue was
  // loaded.
  for (INT_PTR i = 0; i < m_arrFurther.GetSize(); ++i)
    delete m_arrFurther[i];
}

// Sets the handles to 0 after closing, which makes a second call harmless.
void CStdProfile::CloseCache()
{
  if (m_pCache && m_pCache->hDoc)
  {
    TRELM_CloseDoc(m_pCache->hDoc);
    m_pCache->hDoc = m_pCache->hRoot = m_pCache->hInfo = 0;
  }
}

// Only the user catalogue is watched for changes, yet a change rebuilds the whole list. Indexes
// and CProfileData pointers obtained earlier are void after that, so a method has to call this
// before it looks up a profile, not after.
void CStdProfile::RefreshIfChanged()
{
  if (m_bLoaded)
  {
    CFingerPrint now;
    GetFileFingerPrint(m_strUserPath, now);
    if (now == m_UserFingerPrint)
      return;
    ClearCatalogue();
  }
  ReadProfileDatabases(TRUE);
  m_bLoaded = 1;
}

BOOL CStdProfile::IsUserCatalogueChanged()
{
  CFingerPrint now;
  GetFileFingerPrint(m_strUserPath, now);
  return now != m_UserFingerPrint;
}

// Frees the profiles and series and gives each open handle back to the registry. Further
// catalogues leave the list as well and have to be added again. The cache document stays open;
// closing it is left to CloseCache.
void CStdProfile::ClearCatalogue()
{
  for (INT_PTR i = 0; i < m_arrSeries.GetSize(); ++i)
  {
    for (INT_PTR j = 0; j < m_arrSeries[i]->GetSize(); ++j)
      delete (*m_arrSeries[i])[j];
    delete m_arrSeries[i];
  }
  m_arrSeries.RemoveAll();
  m_arrSeriesNames.RemoveAll();
  ProfileDbRegistry& reg = GetProfileDbRegistry();
  if (m_hStandardDb >= 0)
    reg.Release(m_hStandardDb);
  if (m_hUserDb >= 0)
    reg.Release(m_hUserDb);
  for (INT_PTR i = 0; i < m_arrFurther.GetSize(); ++i)
  {
    if (m_arrFurther[i]->hDb >= 0)
      reg.Release(m_arrFurther[i]->hDb);
    delete m_arrFurther[i];
  }
  m_arrFurther.RemoveAll();
  // ReadProfileDatabases opens a catalogue only if its handle is -1, so without this reset the
  // next read would work with released handles.
  m_hStandardDb = m_hUserDb = -1;
  m_bLoaded = 0;
}

// Switches to other files without reading them; the next query does that. The cache document is
// closed even if no catalogue was loaded.
void CStdProfile::UseCatalogueFiles(LPCTSTR pszStandardPath, LPCTSTR pszUserPath)
{
  if (m_bLoaded)
    ClearCatalogue();
  CloseCache();
  m_strStandardPath = pszStandardPath;
  m_strUserPath = pszUserPath;
}

void CStdProfile::ReadProfileDatabases(BOOL bIncludeRootProfiles)
{
  ProfileDbRegistry& reg = GetProfileDbRegistry();
  Log("CStdProfile():132 start reading profil.qzw");
  INT_PTR nStart;
  bool bStandardNew = false;
  if (m_hStandardDb == -1)
  {
    m_hStandardDb = reg.Open(m_strStandardPath, 0);
    bStandardNew = true;
  }
  // nStart is the first position to be read in the order standard, user, further catalogues. On
  // the first load it is 0 and everything is read. When AddCatalogue calls with both main
  // catalogues open and two further entries, 2 + (2 - 1) = 3 selects the last one, the entry just
  // added.
  nStart = bStandardNew ? 0 : 1;
  Log("CStdProfile():134 start reading userProfil.qzw");
  // The fingerprint is taken before the file is opened, so a change made during the reading is
  // still noticed by the next RefreshIfChanged.
  GetFileFingerPrint(m_strUserPath, m_UserFingerPrint);
  if (m_hUserDb == -1)
  {
    m_hUserDb = reg.Open(m_strUserPath, 0);
    Log("CStdProfile():136 finish reading qzw");
  }
  else
  {
    Log("CStdProfile():136 finish reading qzw");
    // Only a catalogue just added is read.
    if (!bStandardNew)
      nStart = 2 + std::max<INT_PTR>(0, m_arrFurther.GetSize() - 1);
  }
  Log("CStdProfile():144");
  for (INT_PTR i = 0; i < m_arrFurther.GetSize(); ++i)
    if (m_arrFurther[i]->hDb == -1)
      m_arrFurther[i]->hDb = reg.Open(m_arrFurther[i]->strPath, 0);
  Log("CStdProfile():150");

  std::vector<int> handles{m_hStandardDb, m_hUserDb};
  for (INT_PTR i = 0; i < m_arrFurther.GetSize(); ++i)
    handles.push_back(m_arrFurther[i]->hDb);
  for (size_t c = static_cast<size_t>(nStart); c < handles.size(); ++c)
  {
    const int db = handles[c];
    if (db < 0)
      continue;
    // Folders are visited breadth first, beginning with the root, which is the empty path. The
    // order of the series follows from this: those of outer folders come before those of nested
    // ones.
    std::deque<CString> folders{CString()};
    while (!folders.empty())
    {
      const CString strFolder = folders.front();
      folders.pop_front();
      CStringArray arrProjects;
      char name[ZANVO_MAX_PATH];
      // The answer -1 ends the listing, 0 marks a profile and any other value a folder.
      for (int r = ZANVO_DB_GetFirstFolderMember(db, strFolder, name); r != -1; r = ZANVO_DB_GetNextFolderMember(db, name))
      {
        if (r != 0)
          folders.push_back(strFolder + "\\" + name);
        else if (!strFolder.IsEmpty() || bIncludeRootProfiles)
          arrProjects.Add(name);
      }
      // A folder that holds nothing but other folders makes no series, so a series created here
      // has at least one profile.
      if (arrProjects.IsEmpty())
        continue;
      CSeries* pSeries = new CSeries;
      for (INT_PTR i = 0; i < arrProjects.GetSize(); ++i)
      {
        CProfileData* p = new CProfileData;
        p->m_strName = Trimmed(arrProjects[i]);
        p->m_strFolder = Trimmed(strFolder);
        p->m_hDb = db;
        pSeries->Add(p);
      }
      CString strName;
      // Profiles at the root have no folder to name their series, so the file path without its
      // ending serves instead: "C:/data/own.qzw" gives "C:/data/own". Otherwise the leading
      // backslash is dropped and "\A\B" gives "A\B"; CreateSectionByName puts it back to form the
      // path.
      if (strFolder.IsEmpty())
      {
        char path[ZANVO_MAX_PATH];
        ZANVO_DB_GetFilePath(db, path);
        strName = path;
        if (strName.Right(4).CompareNoCase(".qzw") == 0)
          strName = strName.Left(strName.GetLength() - 4);
      }
      else
        strName = strFolder.Mid(1);
      // Series and names are added in step, since one index is used for both arrays.
      m_arrSeries.Add(pSeries);
      m_arrSeriesNames.Add(strName);
    }
  }
  Log("CStdProfile():215");
}

// Adds a catalogue to the list and returns its handle, or -1 if it could not be opened. A path
// already listed, compared without regard to case, is not added twice; its present handle is
// returned.
int CStdProfile::AddCatalogue(LPCTSTR pszPath, BOOL bIncludeRootProfiles)
{
  for (INT_PTR i = 0; i < m_arrFurther.GetSize(); ++i)
    if (m_arrFurther[i]->strPath.CompareNoCase(pszPath) == 0)
      return m_arrFurther[i]->hDb;
  // The standard and user catalogues first, so that the new one is read on its own.
  if (!m_bLoaded)
    RefreshIfChanged();
  CFurtherCatalogue* p = new CFurtherCatalogue{-1, CString(pszPath)};
  m_arrFurther.Add(p);
  ReadProfileDatabases(bIncludeRootProfiles);
  return p->hDb;
}

int CStdProfile::RemoveCatalogue(int hDb)
{
  if (hDb < 0)
    return -1;
  GetProfileDbRegistry().Release(hDb);
  for (INT_PTR i = 0; i < m_arrFurther.GetSize(); ++i)
    if (m_arrFurther[i]->hDb == hDb)
    {
      delete m_arrFurther[i];
      m_arrFurther.RemoveAt(i);
      break;
    }
  return 1;
}

// Returns 1 for a path that is not listed, just as after a removal, and -1 for one that is listed
// but was not opened.
int CStdProfile::RemoveCatalogueByPath(LPCTSTR pszPath)
{
  for (INT_PTR i = 0; i < m_arrFurther.GetSize(); ++i)
    if (m_arrFurther[i]->strPath.CompareNoCase(pszPath) == 0)
    {
      if (m_arrFurther[i]->hDb < 0)
        return -1;
      return RemoveCatalogue(m_arrFurther[i]->hDb);
    }
  return 1;
}

bool CStdProfile::ValidIndexes(int nSeries, int nProfile) const
{
  return nSeries >= 0 && nSeries < m_arrSeries.GetSize() && nProfile >= 0 &&
         nProfile < m_arrSeries[nSeries]->GetSize();
}

CStdProfile::CProfileData* CStdProfile::GetProfile(int nSeries, int nProfile)
{
  return ValidIndexes(nSeries, nProfile) ? (*m_arrSeries[nSeries])[nProfile] : nullptr;
}

bool CStdProfile::IsStandardSeries(int nSeries) const
{
  // Looking at the first profile is enough, because the profiles of a series come from one
  // database.
  return nSeries >= 0 && nSeries < m_arrSeries.GetSize() && m_arrSeries[nSeries]->GetSize() > 0 &&
         (*m_arrSeries[nSeries])[0]->m_hDb == m_hStandardDb;
}

// The answer -1 covers three cases: no profile, geometry that cannot be loaded, and a section
// without shape values.
int CStdProfile::TypeOf(CProfileData* p)
{
  return p && p->LoadGeometry(m_pCache) ? p->m_nProfileType : -1;
}

// Any handle that is neither the user's nor that of a further catalogue is answered with the
// standard path.
CString CStdProfile::CataloguePathOf(int hDb) const
{
  if (hDb == m_hUserDb)
    return m_strUserPath;
  for (INT_PTR i = 0; i < m_arrFurther.GetSize(); ++i)
    if (m_arrFurther[i]->hDb == hDb)
      return m_arrFurther[i]->strPath;
  return m_strStandardPath;
}

int CStdProfile::GetSeriesNames(CStringArray& arrNames)
{
  RefreshIfChanged();
  arrNames.Copy(m_arrSeriesNames);
  return static_cast<int>(arrNames.GetSize());
}

int CStdProfile::GetSeriesIndex(LPCTSTR pszSeries)
{
  RefreshIfChanged();
  for (INT_PTR i = 0; i < m_arrSeriesNames.GetSize(); ++i)
    if (m_arrSeriesNames[i].CompareNoCase(pszSeries) == 0)
      return static_cast<int>(i);
  return -1;
}

int CStdProfile::GetProfileCount(int nSeries)
{
  RefreshIfChanged();
  return nSeries >= 0 && nSeries < m_arrSeries.GetSize() ? static_cast<int>(m_arrSeries[nSeries]->GetSize()) : 0;
}

void CStdProfile::GetNamesByIndex(int nSeries, int nProfile, CString& strSeries, CString& strProfile)
{
  RefreshIfChanged();
  strSeries.Empty();
  strProfile.Empty();
  if (nSeries >= 0 && nSeries < m_arrSeries.GetSize())
  {
    strSeries = m_arrSeriesNames[nSeries];
    if (nProfile >= 0 && nProfile < m_arrSeries[nSeries]->GetSize())
      strProfile = (*m_arrSeries[nSeries])[nProfile]->m_strName;
  }
}

// Both indexes are -1 when the series is unknown; with a known series and an unknown profile only
// nProfile is. Names are compared without regard to case. Of several series with the same name the
// first is taken, of several profiles in it the last.
void CStdProfile::LocateProfile(LPCTSTR pszSeries, LPCTSTR pszProfile, int& nSeries, int& nProfile)
{
  RefreshIfChanged();
  nSeries = nProfile = -1;
  for (INT_PTR i = 0; i < m_arrSeriesNames.GetSize(); ++i)
    if (m_arrSeriesNames[i].CompareNoCase(pszSeries) == 0)
    {
      nSeries = static_cast<int>(i);
      break;
    }
  if (nSeries < 0)
    return;
  const CSeries& s = *m_arrSeries[nSeries];
  for (INT_PTR j = 0; j < s.GetSize(); ++j)
    if (s[j]->m_strName.CompareNoCase(pszProfile) == 0)
      nProfile = static_cast<int>(j);
}

BOOL CStdProfile::ProfileExists(LPCTSTR pszSeries, LPCTSTR pszProfile)
{
  int s, p;
  LocateProfile(pszSeries, pszProfile, s, p);
  return s >= 0 && p >= 0;
}

int CStdProfile::ListSeriesProfiles(int nSeries, CStringArray& arrNames, int nType)
{
  RefreshIfChanged();
  arrNames.RemoveAll();
  if (nSeries < 0 || nSeries >= m_arrSeries.GetSize())
    return 0;
  const CSeries& s = *m_arrSeries[nSeries];
  const bool bStandard = IsStandardSeries(nSeries);
  // A standard series is judged by its first profile, so it is listed whole or not at all and just
  // one geometry has to be loaded. In other catalogues types may be mixed within a series, so each
  // profile is asked. With nType -1 no geometry is needed.
  const int nFirstType = nType != -1 && bStandard && s.GetSize() > 0 ? TypeOf(s[0]) : -1;
  for (INT_PTR j = 0; j < s.GetSize(); ++j)
    if (nType == -1 || (bStandard ? nFirstType : TypeOf(s[j])) == nType)
      arrNames.Add(s[j]->m_strName);
  return static_cast<int>(arrNames.GetSize());
}

int CStdProfile::GetProfileNames(LPCTSTR pszSeries, CStringArray& arrNames, int nType)
{
  const int nSeries = GetSeriesIndex(pszSeries);
  if (nSeries < 0)
  {
    arrNames.RemoveAll();
    return 0;
  }
  return ListSeriesProfiles(nSeries, arrNames, nType);
}

// Outside the standard catalogue bAny decides whether one matching profile is enough or all must
// match: with 2 hits among 5 profiles the series is listed only if bAny is set. Here -1 is no
// wildcard; it matches profiles without a type.
int CStdProfile::GetSeriesNamesOfType(CStringArray& arrNames, int nType, BOOL bAny)
{
  RefreshIfChanged();
  arrNames.RemoveAll();
  for (INT_PTR i = 0; i < m_arrSeries.GetSize(); ++i)
  {
    const CSeries& s = *m_arrSeries[i];
    if (s.GetSize() == 0)
      continue;
    bool bListed;
    if (IsStandardSeries(static_cast<int>(i)))
      bListed = TypeOf(s[0]) == nType;
    else
    {
      int nHits = 0;
      for (INT_PTR j = 0; j < s.GetSize(); ++j)
        nHits += TypeOf(s[j]) == nType ? 1 : 0;
      bListed = bAny ? nHits > 0 : nHits == s.GetSize();
    }
    if (bListed)
      arrNames.Add(m_arrSeriesNames[i]);
  }
  return static_cast<int>(arrNames.GetSize());
}

// Returns the profile type; the path comes back through pPath, which is left alone on failure.
int CStdProfile::GetProfileDbPath(int nSeries, int nProfile, CString* pPath)
{
  RefreshIfChanged();
  CProfileData* p = GetProfile(nSeries, nProfile);
  if (!p || !p->LoadGeometry(m_pCache))
    return -1;
  if (pPath)
  {
    char path[ZANVO_MAX_PATH];
    ZANVO_DB_GetFilePath(p->m_hDb, path);
    *pPath = Trimmed(path);
  }
  return p->m_nProfileType;
}

BOOL CStdProfile::GetProfileValues(int nSeries, int nProfile, GqsRecord* pGqs, SqsRecord* pSqs,
                                   CArray<CProfileData::SBlechRadien, const CProfileData::SBlechRadien&>* pRadii)
{
  RefreshIfChanged();
  CProfileData* p = GetProfile(nSeries, nProfile);
  if (!p || !p->LoadGeometry(m_pCache, nullptr, nullptr, nullptr, pGqs, pSqs))
    return FALSE;
  // The radii are appended, so a caller that reuses its array has to empty it first.
  if (pRadii)
    pRadii->Append(p->m_arrRadii);
  return TRUE;
}

BOOL CStdProfile::GetOutline(int nSeries, int nProfile, CArray<double, double>& arrX, CArray<double, double>& arrY,
                             CArray<int, int>& arrKinds)
{
  RefreshIfChanged();
  CProfileData* p = GetProfile(nSeries, nProfile);
  return p && p->LoadGeometry(m_pCache, &arrX, &arrY, &arrKinds) ? TRUE : FALSE;
}

// Reduces the outline to points marked 1 where a contour starts and 2 where it continues, with
// each arc replaced by its chord. Input kinds 0, 1, 2, 1 give three points marked 1, 2, 2. An
// outline of fewer than two entries gives 0.
int CStdProfile::GetOutlineSegments(int nSeries, int nProfile, CArray<double, double>& arrX,
                                    CArray<double, double>& arrY, CArray<int, int>& arrSegmentKinds)
{
  arrX.RemoveAll();
  arrY.RemoveAll();
  arrSegmentKinds.RemoveAll();
  CArray<double, double> x, y;
  CArray<int, int> kinds;
  if (!GetOutline(nSeries, nProfile, x, y, kinds) || x.GetSize() < 2)
    return 0;
  const INT_PTR n = std::min({x.GetSize(), y.GetSize(), kinds.GetSize()});
  for (INT_PTR i = 0; i < n; ++i)
  {
    const int k = kinds[i];
    if (k == 0 || k == 1 || k == -1)
    {
      arrX.Add(x[i]);
      arrY.Add(y[i]);
      arrSegmentKinds.Add(k == 0 ? 1 : 2);
    }
    else if ((k == 2 || k == -2) && i + 1 < n)
    {
      // The arc's centre is dropped; its end point continues the outline.
      ++i;
      arrX.Add(x[i]);
      arrY.Add(y[i]);
      arrSegmentKinds.Add(2);
    }
  }
  return static_cast<int>(arrX.GetSize());
}

int CStdProfile::GetOutlinePolygon(int nSeries, int nProfile, CArray<double, double>& arrX,
                                   CArray<double, double>& arrY, int nPointsPerArc)
{
  arrX.RemoveAll();
  arrY.RemoveAll();
  CArray<double, double> x, y;
  CArray<int, int> kinds;
  if (!GetOutline(nSeries, nProfile, x, y, kinds))
    return 0;
  OutlinePolygon(x, y, kinds, arrX, arrY, nPointsPerArc);
  return static_cast<int>(arrX.GetSize());
}

int CStdProfile::GetThinWalledElements(int nSeries, int nProfile, CArray<TqeRecord, const TqeRecord&>* pElements)
{
  RefreshIfChanged();
  CProfileData* p = GetProfile(nSeries, nProfile);
  return p ? p->GetThinWalledElements(pElements) : 0;
}

int CStdProfile::GetThinWalledSection(int nSeries, int nProfile, TqsRecord& tqs)
{
  RefreshIfChanged();
  CProfileData* p = GetProfile(nSeries, nProfile);
  return p ? p->GetThinWalledSection(tqs) : 0;
}

int CStdProfile::LoadProject(int hDb, LPCTSTR pszPath, int hSection) const
{
  return hDb >= 0 ? ZANVO_DB_GetProject(hDb, pszPath, hSection) : -1;
}

// Returns a calculated section that the caller owns and has to give back with DeleteSection, or -1
// if no catalogue has the profile. Without a series name the profile is searched for by its name
// alone.
int CStdProfile::CreateSectionByName(LPCTSTR pszSeries, LPCTSTR pszProfile, int hDb)
{
  RefreshIfChanged();
  // The first catalogue that has the profile wins. A handle passed in takes the place of the
  // standard catalogue, which is then not searched unless it is listed elsewhere.
  std::vector<int> order{hDb >= 0 ? hDb : m_hStandardDb, m_hUserDb};
  for (INT_PTR i = 0; i < m_arrFurther.GetSize(); ++i)
    order.push_back(m_arrFurther[i]->hDb);
  const int s = ZANVO_PRO_Create();
  const CString strSeries(pszSeries ? pszSeries : "");
  for (int db : order)
  {
    if (db < 0)
      continue;
    bool bLoaded;
    if (!strSeries.IsEmpty())
      bLoaded = LoadProject(db, "\\" + strSeries + "\\" + pszProfile, s) >= 0;
    else
    {
      char path[ZANVO_MAX_PATH];
      bLoaded = ZANVO_DB_FindFirstMember(db, pszProfile, path) != 0 && LoadProject(db, path, s) >= 0;
    }
    if (bLoaded)
    {
      ZANVO_PRO_Calculate(s);
      return s;
    }
  }
  ZANVO_PRO_Delete(s);
  return -1;
}

int CStdProfile::CreateSectionByIndex(int nSeries, int nProfile, int hDb, int)
{
  RefreshIfChanged();
  CProfileData* p = GetProfile(nSeries, nProfile);
  if (!p)
    return -1;
  const int s = ZANVO_PRO_Create();
  // A handle passed in replaces the profile's own database, while the path inside stays the same,
  // so the other catalogue must use the same folder and name.
  if (LoadProject(hDb >= 0 ? hDb : p->m_hDb, p->ProjectPath(), s) < 0)
  {
    ZANVO_PRO_Delete(s);
    return -1;
  }
  ZANVO_PRO_Calculate(s);
  return s;
}

BOOL CStdProfile::DeleteSection(int hSection)
{
  return ZANVO_PRO_Delete(hSection) == hSection && hSection >= 0;
}

BOOL CStdProfile::WriteProfileElement(int nSeries, int nProfile, TRELM_HANDLE hElement)
{
  RefreshIfChanged();
  CProfileData* p = GetProfile(nSeries, nProfile);
  GqsRecord gqs;
  SqsRecord sqs;
  if (!p || !p->LoadGeometry(m_pCache, nullptr, nullptr, nullptr, &gqs, &sqs))
    return FALSE;
  // The catalogue that holds the profile, so that a reader of the record finds it again.
  WriteProfileRecordValues(hElement, p->m_strName, CataloguePathOf(p->m_hDb), p->m_strFolder, gqs,
                           p->m_nProfileType, sqs, p->m_arrRadii);
  return TRUE;
}

// Lets the profile calculation fill a temporary document and reads the result out as rows. The
// rows are appended to the four arrays, which stay equal in step but are not emptied here. Returns
// the number of rows added, 17 or 0.
int CStdProfile::WriteProfileValueTable(int nSeries, int nProfile, CStringArray& arrLabels, CStringArray& arrSymbols,
                                        CArray<double, double>& arrValues, CStringArray& arrUnits)
{
  RefreshIfChanged();
  if (!ValidIndexes(nSeries, nProfile))
    return 0;
  const TRELM_HANDLE doc = TRELM_CreateDoc("nolberg.vkx");
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  const TRELM_HANDLE rec =
      TRELM_AddChildElement(TRELM_AddChildElement(TRELM_AddChildElement(root, "input"), "profile"), "nolberg");
  WriteProfileElement(nSeries, nProfile, rec);
  // The input record has to be complete before this call, and the result element can be looked for
  // only after it. If there is none, no row is added.
  OpenProfileDatabase(doc);
  const TRELM_HANDLE result = TRELM_FindFirstChild(root, "result");
  int nRows = 0;
  if (result)
  {
    const struct
    {
      // The attr column is the attribute read from the result. Symbols and units contain RTF
      // control words for subscripts and superscripts, so they are meant for a display that
      // understands them.
      const char *label, *symbol, *attr, *unit;
    } rows[] = {
        {"Querschnittsfläche", "A", "A", "cm\\super 2\\nosupersub "},
        {"Trägheitsmoment y", "I\\sub y\\nosupersub ", "Iy", "cm\\super 4\\nosupersub "},
        {"Trägheitsmoment z", "I\\sub z\\nosupersub ", "Iz", "cm\\super 4\\nosupersub "},
        {"Widerstandsmoment y", "W\\sub y\\nosupersub ", "Wy", "cm\\super 3\\nosupersub "},
        {"Widerstandsmoment z", "W\\sub z\\nosupersub ", "Wz", "cm\\super 3\\nosupersub "},
        {"Breite oben", "b\\sub o\\nosupersub ", "bo", "mm"},
        {"Breite unten", "b\\sub u\\nosupersub ", "bu", "mm"},
        {"Höhe", "h", "h", "mm"},
        {"Flanschdicke oben", "t\\sub o\\nosupersub ", "to", "mm"},
        {"Flanschdicke unten", "t\\sub u\\nosupersub ", "tu", "mm"},
        {"Stegdicke", "s", "s", "mm"},
        {"Torsionswiderstand", "I\\sub t\\nosupersub ", "It", "cm\\super 4\\nosupersub "},
        {"Plastisches Moment y", "M\\sub ply\\nosupersub ", "Mply", "kNm"},
        {"Plastisches Moment z", "M\\sub plz\\nosupersub ", "Mplz", "kNm"},
        {"Plastische Normalkraft", "N\\sub pl\\nosupersub ", "Npl", "kN"},
        {"Plastische Querkraft y", "Q\\sub ply\\nosupersub ", "Qply", "kN"},
        {"Plastische Querkraft z", "Q\\sub plz\\nosupersub ", "Qplz", "kN"},
    };
    for (const auto& r : rows)
    {
      arrLabels.Add(Tr(r.label));
      arrSymbols.Add(r.symbol);
      arrValues.Add(TRELM_GetDouble(result, r.attr));
      arrUnits.Add(r.unit);
      ++nRows;
    }
  }
  TRELM_CloseDoc(doc);
  return nRows;
}

int CStdProfile::WriteSeriesSorted(int nSeries, TRELM_HANDLE hParent, LPCTSTR pszChild)
{
  RefreshIfChanged();
  if (nSeries < 0 || nSeries >= m_arrSeries.GetSize())
    return 0;
  std::vector<std::pair<double, int>> order;
  const CSeries& s = *m_arrSeries[nSeries];
  for (INT_PTR j = 0; j < s.GetSize(); ++j)
  {
    // The area is the sort key and is known only once the geometry has been loaded.
    s[j]->LoadGeometry(m_pCache);
    order.push_back({s[j]->m_Gqs.A, static_cast<int>(j)});
  }
  // Sorts by rising area. Stable sorting keeps profiles of equal area in catalogue order: areas
  // 28, 20, 28 give the indexes 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [a, j] : order)
    WriteProfileElement(nSeries, j, TRELM_AddChildElement(hParent, pszChild));
  return static_cast<int>(order.size());
}

int CStdProfile::EditUserProfile(int nSeries, int nProfile, BOOL bOfferCopyOfStandard, BOOL bOfferCopyOfOutside,
                                 LPCTSTR pszCatalogue)
{
  RefreshIfChanged();
  CProfileData* p = GetProfile(nSeries, nProfile);
  // The copy is offered only for a profile that lies outside the user catalogue. Cancel leaves
  // before anything has been closed; No skips the copy but still opens the editor.
  if (p && ((bOfferCopyOfStandard && p->m_hDb == m_hStandardDb) || (bOfferCopyOfOutside && p->m_hDb != m_hUserDb)))
  {
    CString strQuestion;
    strQuestion.Format(Tr("Es wird jetzt die Benutzer-Profildatenbank mit\ndem Querschnittseditor Velk-QUER "
                          "geöffnet.\n\nSoll eine Kopie des Profils '%s' aus\nder Reihe '%s' angelegt werden?"),
                       static_cast<LPCTSTR>(p->m_strName), static_cast<LPCTSTR>(m_arrSeriesNames[nSeries]));
    const int nAnswer = AfxMessageBox(strQuestion, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (nAnswer == IDCANCEL)
      return -1;
    if (nAnswer == IDYES)
    {
      // The user catalogue is released because CopyToCatalogue opens and writes the same file. The
      // profile itself stays usable, as it comes from another database. The handle is then set to
      // -1 so that ClearCatalogue does not release it a second time.
      if (m_hUserDb >= 0)
        GetProfileDbRegistry().Release(m_hUserDb);
      m_hUserDb = -1;
      // A user catalogue that does not exist yet is made for the copy.
      std::error_code ec;
      const BOOL bCreate = !std::filesystem::exists(std::string(m_strUserPath), ec);
      if (p->CopyToCatalogue(m_strUserPath, "\\Eigene Profile", bCreate) != 0)
        AfxMessageBox(Tr("Das Profil konnte nicht in die Benutzer-Profildatenbank kopiert werden."), MB_OK | MB_ICONERROR);
    }
  }
  // Everything is closed before the editor starts, so that it does not meet files held open here.
  // From this point p is deleted and must not be used.
  ClearCatalogue();
  const CString strEditor = GetInstallRootDir() + "/prog/trunvel.exe";
  const CString strTarget = pszCatalogue && *pszCatalogue ? CString(pszCatalogue) : GetUserProfileFolder() + "/userProfil.qzw";
  // The call waits for the editor to end, so the refresh that follows reads what was saved there.
  const int nExit = RunProgramAndWait({strEditor, strTarget}, 1);
  RefreshIfChanged();
  return nExit;
}

int CStdProfile::CopyProfileToCatalogue(int nSeries, int nProfile, LPCTSTR pszCatalogue, LPCTSTR pszFolder,
                                        BOOL bCreate)
{
  // No refresh happens here, so the indexes must come from an earlier query; before the first one
  // there is no profile and the result is -1.
  CProfileData* p = GetProfile(nSeries, nProfile);
  return p ? p->CopyToCatalogue(pszCatalogue, pszFolder, bCreate) : -1;
}

int CStdProfile::RegisterProfile(LPCTSTR pszSeries, LPCTSTR pszProfile, LPCTSTR pszCatalogue, int hDb,
                                 LPCTSTR pszProjectPath)
{
  // The section is built before the target is opened, so an unknown profile leaves the target
  // catalogue untouched.
  const int s = CreateSectionByName(pszSeries, pszProfile, hDb);
  if (s < 0)
    return -1;
  int db = ZANVO_DB_Open(pszCatalogue, 2);
  if (db < 0)
    db = ZANVO_DB_Open(pszCatalogue, 1);
  if (db < 0)
  {
    ZANVO_PRO_Delete(s);
    return -1;
  }
  CString strProject;
  const CString strPath(pszProjectPath ? pszProjectPath : "");
  if (!strPath.IsEmpty())
  {
    CStringArray arrParts;
    SplitText(strPath, '\\', arrParts);
    CString strFolder;
    // The last part is the profile's name, so only the parts before it become folders, from the
    // outside inwards: "A\B\P" makes "\A" and then "\A\B". The path is expected without a leading
    // backslash.
    for (INT_PTR i = 0; i + 1 < arrParts.GetSize(); ++i)
    {
      strFolder += "\\" + arrParts[i];
      ZANVO_DB_MakeFolder(db, strFolder);
    }
    strProject.Format("\\%s", static_cast<LPCTSTR>(strPath));
  }
  else
    strProject.Format("\\%s", pszProfile);
  // An entry already stored under this path is removed first, so that the new one takes its place.
  // The answer is ignored, since there may be nothing to remove.
  ZANVO_DB_DeleteProject(db, strProject);
  const bool bOk = ZANVO_DB_AddProject(db, strProject, s) == 0;
  ZANVO_PRO_Delete(s);
  const bool bSaved = ZANVO_DB_Save(db, nullptr) == 0;
  ZANVO_DB_Close(db);
  // Section and database are given back whatever happened before; success is reported only if both
  // adding and saving worked.
  return bOk && bSaved ? 0 : -1;
}

// Stores the profile directly under the root of the catalogue, so no folders have to be made. An
// entry of the same name is replaced.
int CStdProfile::RegisterProfileAtRoot(LPCTSTR pszSeries, LPCTSTR pszProfile, LPCTSTR pszCatalogue)
{
  const int s = CreateSectionByName(pszSeries, pszProfile, -1);
  if (s < 0)
    return -1;
  const int db = ZANVO_DB_Open(pszCatalogue, 1);
  if (db < 0)
  {
    ZANVO_PRO_Delete(s);
    return -1;
  }
  const CString strProject = CString("\\") + pszProfile;
  ZANVO_DB_DeleteProject(db, strProject);
  const bool bOk = ZANVO_DB_AddProject(db, strProject, s) == 0;
  ZANVO_PRO_Delete(s);
  const bool bSaved = ZANVO_DB_Save(db, nullptr) == 0;
  ZANVO_DB_Close(db);
  return bOk && bSaved ? 0 : -1;
}

int CStdProfile::RefreshAndAnswer(LPCTSTR, LPCTSTR, int, int)
{
  // The arguments play no part; the call just brings the catalogue up to date and answers with a
  // fixed value.
  RefreshIfChanged();
  return 2;
}

// ---- the library's catalogue -----------------------------------------------------------------

ProfileDbRegistry& GetProfileDbRegistry()
{
  static ProfileDbRegistry theRegistry;
  return theRegistry;
}

CStdProfile& GetProfileCatalogue()
{
  // The registry outlives the catalogue, which releases its handles there.
  GetProfileDbRegistry();
  static CStdProfile theCatalogue;
  return theCatalogue;
}

namespace {
// Built when the library is loaded, after the material catalogue.
struct ProfileCatalogueAtLoad
{
  // This only sets the paths and creates the cache reader. No database is read while the library
  // is loading.
  ProfileCatalogueAtLoad() { GetProfileCatalogue(); }
} g_ProfileCatalogueAtLoad;
} // namespace

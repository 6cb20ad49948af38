// The profile cache: outlines and section values of a catalogue's profiles, precomputed in a
// document beside the catalogue ("profil.qzw": "profil.v2.qzb"). Only read, never written. Its
// info element holds the fingerprint of the catalogue file it was made from
// ("catalogueFingerprint", 16 bytes); a cache of another state of the catalogue is not used.
#include "CStdProfile.h"

#include "StartupLog.h"

#include <trelm.h>
#include <winapi_layer.h>
#include <zanvo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

constexpr int kPointBytes = 24;
constexpr int kGqsBytes = 136;
constexpr int kSqsBytes = 152;
constexpr int kSqsBlockBytes = 184;
constexpr int kRadiusBytes = 32;

double LittleDouble(const unsigned char* p)
{
  double d;
  std::memcpy(&d, p, sizeof d);   // the platform is little-endian like the file
  return d;
}

int LittleInt(const unsigned char* p)
{
  std::int32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Whether every double of the bytes [from, to) is finite.
bool FiniteDoubles(const unsigned char* p, int from, int to)
{
  for (int i = from; i + 8 <= to; i += 8)
    if (!std::isfinite(LittleDouble(p + i)))
      return false;
  return true;
}

// Whether the cache document was made from the catalogue file as it is now.
bool MadeFromThisCatalogue(TRELM_HANDLE hInfo, const CString& strCatalogue)
{
  unsigned char stored[TRELM_FINGERPRINT_SIZE], current[TRELM_FINGERPRINT_SIZE];
  return hInfo && TRELM_GetBinDataLength(hInfo, "catalogueFingerprint") == TRELM_FINGERPRINT_SIZE &&
         TRELM_GetBinDataEx(hInfo, "catalogueFingerprint", stored, sizeof stored) &&
         TRELM_GetFingerPrintOfFile(strCatalogue, current) && std::memcmp(stored, current, sizeof stored) == 0;
}

CString ValidName(const CString& strText)
{
  return CString(TRELM_MakeValidElementName(strText));
}

TRELM_HANDLE FindProfileElement(TRELM_HANDLE hFolder, const CString& strElement, const CString& strProfile)
{
  for (TRELM_HANDLE h = TRELM_FindFirstChild(hFolder, strElement); h; h = TRELM_FindNextChild(h, strElement))
    if (CString(TRELM_GetString(h, "profName")).CompareNoCase(strProfile) == 0)
      return h;
  return 0;
}

} // namespace

bool CStdProfile::CProfileData::LoadProfileCache(ProfileCacheReader* pReader, int& nType, GqsRecord& gqs,
                                                 unsigned char* pSqsBlock,
                                                 CArray<SBlechRadien, const SBlechRadien&>& arrRadii,
                                                 CArray<double, double>& arrX, CArray<double, double>& arrY,
                                                 CArray<int, int>& arrKinds)
{
  StartupLog log;
  log.Write("CStdProfile():1042");
  ProfileCacheReader privateReader;
  ProfileCacheReader& r = pReader ? *pReader : privateReader;
  struct CloseOwn
  {
    ProfileCacheReader& r;
    bool own;
    ~CloseOwn()
    {
      if (own && r.hDoc)
        TRELM_CloseDoc(r.hDoc);
    }
  } closeOwn{r, pReader == nullptr};

  if (!r.hDoc)
  {
    r.hDb = m_hDb;
    char path[ZANVO_MAX_PATH];
    ZANVO_DB_GetFilePath(m_hDb, path);
    const CString strPath(path);
    if (strPath.GetLength() < 4)
      return false;
    r.strPath = strPath.Left(strPath.GetLength() - 3) + "v2.qzb";
  }
  CString strName = m_strName;
  strName.Replace("/", "");
  CStringArray arrParts;
  for (int start = 0;;)
  {
    const CString strPart = strName.Tokenize("\\", start);
    if (start < 0)
      break;
    arrParts.Add(strPart);
  }
  if (arrParts.IsEmpty())
    return false;
  CString strElement = ValidName(arrParts[arrParts.GetSize() - 1]);
  CString strFolder = m_strFolder;
  strFolder.Replace("\\", "");
  const CString strFolderElement = ValidName(strFolder);

  if (!r.hDoc)
  {
    std::error_code ec;
    if (r.strPath == r.strRefused || !std::filesystem::exists(std::string(r.strPath), ec))
      return false;
    r.hDoc = TRELM_OpenDoc(r.strPath);
    if (!r.hDoc)
    {
      // A damaged cache only costs the time of computing the values; it is not tried again.
      r.strRefused = r.strPath;
      WriteMessageLog("CStdProfile", "The profile cache " + r.strPath + " cannot be read; the section values are computed.");
      return false;
    }
    // A catalogue edited after its cache was made would otherwise keep the cache's values.
    char catalogue[ZANVO_MAX_PATH];
    ZANVO_DB_GetFilePath(r.hDb, catalogue);
    if (!MadeFromThisCatalogue(TRELM_FindFirstChild(TRELM_GetRootElement(r.hDoc), "info"), catalogue))
    {
      TRELM_CloseDoc(r.hDoc);
      r.hDoc = 0;
      r.strRefused = r.strPath;
      WriteMessageLog("CStdProfile", "The profile cache " + r.strPath +
                                         " was not made from its catalogue as it is now; the section values are computed.");
      return false;
    }
  }
  r.hRoot = TRELM_GetRootElement(r.hDoc);
  if (!r.hInfo)
  {
    r.hInfo = TRELM_FindFirstChild(r.hRoot, "info");
    if (r.hInfo)
    {
      m_dCacheDblVersion = TRELM_GetDouble(r.hInfo, "dblversion");
      m_strCacheModuleName = TRELM_GetString(r.hInfo, "modulename");
      m_nCacheModuleType = TRELM_GetInt(r.hInfo, "moduletype");
      m_nCacheModuleVersion = TRELM_GetInt(r.hInfo, "moduleversion");
      m_nCacheModuleRevision = TRELM_GetInt(r.hInfo, "modulerevision");
    }
  }
  const TRELM_HANDLE hFolder = TRELM_FindFirstChild(r.hRoot, strFolderElement);
  if (!hFolder)
    return false;
  TRELM_HANDLE hProfile = FindProfileElement(hFolder, strElement, m_strName);
  if (!hProfile)
  {
    strElement.Replace("_", "");
    hProfile = FindProfileElement(hFolder, strElement, m_strName);
  }
  if (!hProfile)
    return false;

  // Records are taken at most at the reader's length; an entry whose records are too short or
  // whose outline is not whole counts as damaged and the values are computed instead.
  const int nPointBytes = TRELM_GetBinDataLength(hProfile, "drawingPoints");
  const int nGqs = TRELM_GetBinDataLength(hProfile, "Gqs");
  const int nSqs = TRELM_GetBinDataLength(hProfile, "Sqs");
  if (nPointBytes <= 0 || nPointBytes % kPointBytes != 0 || nGqs < kGqsBytes || nSqs < kSqsBytes)
  {
    WriteMessageLog("CStdProfile", "The profile cache " + r.strPath + " holds a damaged entry for '" + m_strName +
                                       "'; its section values are computed.");
    return false;
  }
  // Everything is read and checked before any output is touched: a value that is not finite
  // marks the entry as damaged like a short record.
  std::vector<unsigned char> points(static_cast<size_t>(nPointBytes));
  TRELM_GetBinDataEx(hProfile, "drawingPoints", points.data(), nPointBytes);
  unsigned char gqsBytes[kGqsBytes];
  TRELM_GetBinDataEx(hProfile, "Gqs", gqsBytes, kGqsBytes);
  unsigned char sqsBlock[kSqsBlockBytes] = {};
  TRELM_GetBinDataEx(hProfile, "Sqs", sqsBlock, kSqsBlockBytes);
  const int nRadiusBytes = TRELM_GetBinDataLength(hProfile, "blechradien");
  std::vector<unsigned char> radii(static_cast<size_t>(std::max(nRadiusBytes, 0)));
  if (nRadiusBytes >= kRadiusBytes)
    TRELM_GetBinDataEx(hProfile, "blechradien", radii.data(), nRadiusBytes);
  bool finite = FiniteDoubles(gqsBytes, 0, kGqsBytes) && FiniteDoubles(sqsBlock, 8, kSqsBytes);
  for (int i = 0; finite && i < nPointBytes / kPointBytes; ++i)
    finite = FiniteDoubles(points.data() + i * kPointBytes, 0, 16);
  for (int i = 0; finite && nRadiusBytes >= kRadiusBytes && i < nRadiusBytes / kRadiusBytes; ++i)
    finite = FiniteDoubles(radii.data() + i * kRadiusBytes, 0, kRadiusBytes);
  if (!finite)
  {
    WriteMessageLog("CStdProfile", "The profile cache " + r.strPath + " holds a value that is not a number for '" +
                                       m_strName + "'; its section values are computed.");
    return false;
  }
  arrX.RemoveAll();
  arrY.RemoveAll();
  arrKinds.RemoveAll();
  for (int i = 0; i < nPointBytes / kPointBytes; ++i)
  {
    const unsigned char* p = points.data() + i * kPointBytes;
    arrX.Add(LittleDouble(p));
    arrY.Add(LittleDouble(p + 8));
    arrKinds.Add(LittleInt(p + 16));
  }
  std::memcpy(&gqs, gqsBytes, kGqsBytes);
  std::memcpy(pSqsBlock, sqsBlock, kSqsBlockBytes);
  if (nRadiusBytes >= kRadiusBytes)
  {
    arrRadii.RemoveAll();
    for (int i = 0; i < nRadiusBytes / kRadiusBytes; ++i)
    {
      SBlechRadien b;
      std::memcpy(&b, radii.data() + i * kRadiusBytes, kRadiusBytes);
      arrRadii.Add(b);
    }
  }
  nType = LittleInt(pSqsBlock + 4);
  log.Write("CStdProfile():1238");
  return true;
}

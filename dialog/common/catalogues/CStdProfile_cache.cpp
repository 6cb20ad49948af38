// The profile cache: outlines and section values of a catalogue's profiles, precomputed in a
// document beside the catalogue ("profil.qzw": "profil.v2.qzb"). Only read, never written.
#include "CStdProfile.h"

#include "StartupLog.h"

#include <trelm.h>
#include <winapi_layer.h>
#include <zanvo.h>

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
  std::vector<unsigned char> points(static_cast<size_t>(nPointBytes));
  TRELM_GetBinDataEx(hProfile, "drawingPoints", points.data(), nPointBytes);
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
  TRELM_GetBinDataEx(hProfile, "Gqs", &gqs, kGqsBytes);
  std::memset(pSqsBlock, 0, kSqsBlockBytes);
  TRELM_GetBinDataEx(hProfile, "Sqs", pSqsBlock, kSqsBlockBytes);
  const int nRadiusBytes = TRELM_GetBinDataLength(hProfile, "blechradien");
  if (nRadiusBytes >= kRadiusBytes)
  {
    std::vector<unsigned char> radii(static_cast<size_t>(nRadiusBytes));
    TRELM_GetBinDataEx(hProfile, "blechradien", radii.data(), nRadiusBytes);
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

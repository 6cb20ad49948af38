// CStdProfile: the profile catalogue of the dialog library: the steel profiles of the standard,
// the user and any further catalogue of the cross-section library, read into series, with
// their section values, outlines and sheet radii (computed, or read from the profile cache).
// CIdxPro wraps one section object of the library; ProfileDbRegistry shares catalogue handles.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>
#include <windows.h>

#include <trelm.h>

#include "CFingerPrint.h"
#include "SectionRecords.h"

#include <cstring>
#include <map>
#include <string>

// Gross values of a section, 136 bytes (the library's layout; lengths in cm).
struct GqsRecord
{
  double A = 0.0, Ito = 0.0, Itg = 0.0, y0 = 0.0, z0 = 0.0;
  double Ayy = 0.0, Ayz = 0.0, Azz = 0.0, Ayw = 0.0, Azw = 0.0, Aww = 0.0;
  double phi = 0.0, ym = 0.0, zm = 0.0, Byy = 0.0, Bzz = 0.0, Bww = 0.0;
};
static_assert(sizeof(GqsRecord) == 136, "GqsRecord is the library's 136-byte record");

// One thin-walled element, 192 bytes: its first four doubles are the radii r0 to r3.
struct TqeRecord
{
  double r0 = 0.0, r1 = 0.0, r2 = 0.0, r3 = 0.0;
  double values32[20] = {};
};
static_assert(sizeof(TqeRecord) == 192, "TqeRecord is the library's 192-byte record");

// The state of the profile cache of one catalogue object (see CStdProfile::CProfileData::
// LoadProfileCache).
struct ProfileCacheReader
{
  int hDb = -1;                 // catalogue of the profile that led to the cache path
  TRELM_HANDLE hDoc = 0;        // the cache document, 0 while none is open
  TRELM_HANDLE hRoot = 0;
  TRELM_HANDLE hInfo = 0;
  CString strPath;
  CString strRefused;           // a cache file found damaged: not tried again
};

// Walks an outline of x, y and kind arrays segment by segment.
class OutlineWalker
{
public:
  OutlineWalker(const CArray<double, double>& x, const CArray<double, double>& y, const CArray<int, int>& kinds);
  // 1: a line from (x1, y1) to (x2, y2); 2: an arc about (cx, cy) from (x1, y1) to (x2, y2)
  // (kind -2 gives start and end exchanged); 0 at the end or at another kind.
  int NextSegment(double& x1, double& y1, double& x2, double& y2, double& cx, double& cy);

private:
  const CArray<double, double>& m_x;
  const CArray<double, double>& m_y;
  const CArray<int, int>& m_kinds;
  INT_PTR m_i = 0;
  double m_cx = 0.0, m_cy = 0.0;   // the current point
};

class CStdProfile
{
public:
  class CProfileData
  {
  public:
    struct SBlechRadien
    {
      double r0 = 0.0, r1 = 0.0, r2 = 0.0, r3 = 0.0;
    };

    CProfileData();
    virtual ~CProfileData();
    CProfileData(const CProfileData&) = delete;
    CProfileData& operator=(const CProfileData&) = delete;

    // Loads the geometry on first use (false when the library cannot give the outline, and the
    // next use tries again) and copies out what is asked for.
    bool LoadGeometry(ProfileCacheReader* pReader, CArray<double, double>* pX = NULL, CArray<double, double>* pY = NULL,
                      CArray<int, int>* pKinds = NULL, GqsRecord* pGqs = NULL, SqsRecord* pSqs = NULL);
    // The profile from the cache: true when found and all outputs filled.
    bool LoadProfileCache(ProfileCacheReader* pReader, int& nType, GqsRecord& gqs, unsigned char* pSqsBlock,
                          CArray<SBlechRadien, const SBlechRadien&>& arrRadii, CArray<double, double>& arrX,
                          CArray<double, double>& arrY, CArray<int, int>& arrKinds);
    int GetThinWalledElements(CArray<TqeRecord, const TqeRecord&>* pElements);
    int GetThinWalledSection(TqsRecord& tqs);
    // Copies the profile's project into another catalogue below the folder; 0, -1 on failure.
    int CopyToCatalogue(LPCTSTR pszCatalogue, LPCTSTR pszFolder, BOOL bCreate);
    void Preload();
    CString ProjectPath() const;   // folder, backslash, name

    double m_dCacheDblVersion;
    CString m_strCacheModuleName;
    int m_nCacheModuleType, m_nCacheModuleVersion, m_nCacheModuleRevision;
    CString m_strName;
    CString m_strFolder;
    int m_hDb;
    CArray<double, double> m_arrX, m_arrY;   // outline, empty until the geometry is loaded
    CArray<int, int> m_arrKinds;
    CArray<double, double> m_arrExtra1, m_arrExtra2;
    int m_nExtra;
    int m_nProfileType;
    GqsRecord m_Gqs;
    unsigned char m_SqsBlock[184];           // the shape values; the first 152 bytes are handed out
    CArray<SBlechRadien, const SBlechRadien&> m_arrRadii;
    bool m_bGeometryLoaded;
  };

  typedef CArray<CProfileData*, CProfileData*> CSeries;

  // construction: nothing is read before the first use
  CStdProfile();
  virtual ~CStdProfile();
  CStdProfile(const CStdProfile&) = delete;
  CStdProfile& operator=(const CStdProfile&) = delete;

  // catalogues
  void RefreshIfChanged();
  void ClearCatalogue();
  void ReadProfileDatabases(BOOL bIncludeRootProfiles);
  int AddCatalogue(LPCTSTR pszPath, BOOL bIncludeRootProfiles);
  int RemoveCatalogue(int hDb);
  int RemoveCatalogueByPath(LPCTSTR pszPath);
  BOOL IsUserCatalogueChanged();
  void CloseCache();
  // Reads the catalogues from these files from now on (the installation's and the user's by
  // default); the ones read so far are let go.
  void UseCatalogueFiles(LPCTSTR pszStandardPath, LPCTSTR pszUserPath);
  const CString& GetStandardCataloguePath() const { return m_strStandardPath; }
  const CString& GetUserCataloguePath() const { return m_strUserPath; }
  int GetStandardCatalogueHandle() const { return m_hStandardDb; }
  int GetUserCatalogueHandle() const { return m_hUserDb; }

  // series and profiles
  int GetSeriesNames(CStringArray& arrNames);
  int GetSeriesIndex(LPCTSTR pszSeries);
  int GetProfileCount(int nSeries);
  void GetNamesByIndex(int nSeries, int nProfile, CString& strSeries, CString& strProfile);
  void LocateProfile(LPCTSTR pszSeries, LPCTSTR pszProfile, int& nSeries, int& nProfile);
  BOOL ProfileExists(LPCTSTR pszSeries, LPCTSTR pszProfile);
  int ListSeriesProfiles(int nSeries, CStringArray& arrNames, int nType);
  int GetProfileNames(LPCTSTR pszSeries, CStringArray& arrNames, int nType);
  int GetSeriesNamesOfType(CStringArray& arrNames, int nType, BOOL bAny);

  // values and outlines
  int GetProfileDbPath(int nSeries, int nProfile, CString* pPath);
  BOOL GetProfileValues(int nSeries, int nProfile, GqsRecord* pGqs, SqsRecord* pSqs,
                        CArray<CProfileData::SBlechRadien, const CProfileData::SBlechRadien&>* pRadii);
  BOOL GetOutline(int nSeries, int nProfile, CArray<double, double>& arrX, CArray<double, double>& arrY,
                  CArray<int, int>& arrKinds);
  int GetOutlineSegments(int nSeries, int nProfile, CArray<double, double>& arrX, CArray<double, double>& arrY,
                         CArray<int, int>& arrSegmentKinds);
  int GetOutlinePolygon(int nSeries, int nProfile, CArray<double, double>& arrX, CArray<double, double>& arrY,
                        int nPointsPerArc);
  int GetThinWalledElements(int nSeries, int nProfile, CArray<TqeRecord, const TqeRecord&>* pElements);
  int GetThinWalledSection(int nSeries, int nProfile, TqsRecord& tqs);

  // section objects of the library
  int CreateSectionByName(LPCTSTR pszSeries, LPCTSTR pszProfile, int hDb);
  int CreateSectionByIndex(int nSeries, int nProfile, int hDb, int nUnused);
  BOOL DeleteSection(int hSection);

  // document forms
  BOOL WriteProfileElement(int nSeries, int nProfile, TRELM_HANDLE hElement);
  // The labelled value table of the profile-data library; the rows' symbols and units carry
  // rich-text control words.
  int WriteProfileValueTable(int nSeries, int nProfile, CStringArray& arrLabels, CStringArray& arrSymbols,
                             CArray<double, double>& arrValues, CStringArray& arrUnits);
  int WriteSeriesSorted(int nSeries, TRELM_HANDLE hParent, LPCTSTR pszChild);

  // the user catalogue and other catalogues
  // Runs the cross-section editor ("prog/trunvel.exe" below the installation root, started
  // from an argument vector) on the user catalogue or the given one, first offering a copy of
  // the profile; reads the catalogues again afterwards. The editor's exit code, -1 when the
  // user cancelled.
  int EditUserProfile(int nSeries, int nProfile, BOOL bOfferCopyOfStandard, BOOL bOfferCopyOfOutside,
                      LPCTSTR pszCatalogue);
  int CopyProfileToCatalogue(int nSeries, int nProfile, LPCTSTR pszCatalogue, LPCTSTR pszFolder, BOOL bCreate);
  int RegisterProfile(LPCTSTR pszSeries, LPCTSTR pszProfile, LPCTSTR pszCatalogue, int hDb, LPCTSTR pszProjectPath);
  int RegisterProfileAtRoot(LPCTSTR pszSeries, LPCTSTR pszProfile, LPCTSTR pszCatalogue);
  // Takes four arguments it does not use, refreshes the catalogue and returns 2.
  int RefreshAndAnswer(LPCTSTR pszUnused1, LPCTSTR pszUnused2, int nUnused3, int nUnused4);

  CProfileData* GetProfile(int nSeries, int nProfile);   // null for indexes out of range

private:
  struct CFurtherCatalogue
  {
    int hDb;
    CString strPath;
  };
  bool ValidIndexes(int nSeries, int nProfile) const;
  bool IsStandardSeries(int nSeries) const;
  int TypeOf(CProfileData* p);
  CString CataloguePathOf(int hDb) const;
  int LoadProject(int hDb, LPCTSTR pszPath, int hSection) const;

  int m_bLoaded;
  CArray<CSeries*, CSeries*> m_arrSeries;
  CStringArray m_arrSeriesNames;
  CString m_strStandardPath;
  CString m_strUserPath;
  int m_hStandardDb;
  int m_hUserDb;
  CFingerPrint m_UserFingerPrint;
  CArray<CFurtherCatalogue*, CFurtherCatalogue*> m_arrFurther;
  ProfileCacheReader* m_pCache;
};

// Catalogue handles shared by all catalogue objects, counted and closed at the last release.
class ProfileDbRegistry
{
public:
  ProfileDbRegistry() = default;
  ~ProfileDbRegistry();
  ProfileDbRegistry(const ProfileDbRegistry&) = delete;
  ProfileDbRegistry& operator=(const ProfileDbRegistry&) = delete;

  int Open(LPCTSTR pszPath, int nMode);   // -1 when the catalogue cannot be opened
  int Release(int hDb);                   // the new count, 0 when closed

private:
  std::map<std::string, int> m_handleOf;
  std::map<int, std::string> m_pathOf;
  std::map<int, int> m_count;
};

// One section object of the cross-section library.
class CIdxPro
{
public:
  CIdxPro();
  CIdxPro(const CIdxPro& other);   // a new section object with the source's lines (and shape)
  CIdxPro& operator=(const CIdxPro& other);   // both then share one section object
  virtual ~CIdxPro();              // leaves the section object alone

  BOOL Create(int nFlag);
  void SetSection(int hSection);
  void Recalculate();
  void DeleteSection();
  void Reset();
  void CenterSection();
  int Draw(HDC hTarget, const RECT* pPlacement, int nFlags = 0);
  int GetSection() const { return m_hSection; }

  BOOL GetGrossValues(GqsRecord& gqs);
  BOOL GetShapeValues(SqsRecord& sqs);
  int GetThinWalledElements(CArray<TqeRecord, const TqeRecord&>& arrElements);
  int GetThinWalledSection(TqsRecord& tqs);
  int GetThinWalledElementCount();
  CString GetSummaryText();
  int GetContour(CArray<double, double>& arrX, CArray<double, double>& arrY, int nPointsPerArc);
  BOOL LoadFromCatalogue(LPCTSTR pszCatalogue, LPCTSTR pszFolder, LPCTSTR pszProfile);
  BOOL SaveToCatalogue(LPCTSTR pszCatalogue, LPCTSTR pszFolder, LPCTSTR pszProfile);
  BOOL WriteProfileRecord(TRELM_HANDLE hElement, LPCTSTR pszCatalogue, LPCTSTR pszFolder, LPCTSTR pszProfile);

private:
  int m_hSection;
  BYTE m_bPrepared;   // reset by every operation: the section is calculated and centred anew
};

// Copies one record of the cross-section library into the dialog library's record of the same
// layout (or back).
template <typename To, typename From>
inline void CopyRecord(To& to, const From& from)
{
  static_assert(sizeof(To) == sizeof(From), "records of one layout");
  std::memcpy(static_cast<void*>(&to), static_cast<const void*>(&from), sizeof to);
}

// The polygon of an outline (x, y, kinds) with arcs resolved into n points each.
void OutlinePolygon(const CArray<double, double>& arrX, const CArray<double, double>& arrY,
                    const CArray<int, int>& arrKinds, CArray<double, double>& arrOutX,
                    CArray<double, double>& arrOutY, int nPointsPerArc);
// Splits a text at a separator (the rest trimmed before each search); empty text, empty list.
void SplitText(const CString& strText, char chSeparator, CStringArray& arrParts);
// The user profile folder: the registry value "userProfil" of "software\Ostrel\Quillet"
// without "\userProfil.qzw", else the installation root.
CString GetUserProfileFolder();
// Records of a profile written as the attributes of one element (see the catalogue's profile
// record): values from the records given.
void WriteProfileRecordValues(TRELM_HANDLE hElement, LPCTSTR pszName, LPCTSTR pszCatalogue, LPCTSTR pszFolder,
                              const GqsRecord& gqs, int nType, const SqsRecord& sqs,
                              const CArray<CStdProfile::CProfileData::SBlechRadien,
                                           const CStdProfile::CProfileData::SBlechRadien&>& arrRadii);

// The library's profile catalogue and catalogue registry, built when the library is loaded.
CStdProfile& GetProfileCatalogue();
ProfileDbRegistry& GetProfileDbRegistry();

#include "CPosConverter.h"

#include "toolbox_folders.h"

#include <trelm.h>

#include <sys/stat.h>

namespace {

constexpr int kMissing = -999999;
// The older roof program, whose dialog library calculates the older standards.
constexpr const char* kOlderRoofProgram = "PRANDEL";

bool FileExists(const CString& path)
{
  struct stat st;
  return ::stat(path, &st) == 0;
}

// Rewrites a roof document for the older roof program: program, standard 5, sub-module by roof type.
void WriteOlderRoof(int hDoc)
{
  int root = TRELM_GetRootElement(hDoc);
  int roofType = TRELM_GetIntByPath(hDoc, "input\\steu", "dachtyp", kMissing);
  TRELM_SetString(root, "progname", kOlderRoofProgram);
  TRELM_SetIntByPath(hDoc, "info", "norm", 5);
  TRELM_SetString(root, "modulename", CPosConverter::RoofModuleOfType(roofType));
}

}  // namespace

class CPosConverter::CRoofConverter : public CPosConverter::CBaseConverter
{
public:
  explicit CRoofConverter(const CPosConverter& owner) : m_owner(owner) {}
  void Convert(LPCTSTR pszPath) override
  {
    int hDoc = TRELM_OpenDoc(pszPath);
    if (!hDoc)
      return;
    int norm = TRELM_GetIntByPath(hDoc, "info", "norm", kMissing);
    CString library = m_owner.GetInstallRoot() + "/prog/Sutlow.dll";
    if (FileExists(library) && norm != 3 && norm != 4 && norm != 5 && norm != 32) {
      WriteOlderRoof(hDoc);
      TRELM_SaveDoc(hDoc);
    }
    TRELM_CloseDoc(hDoc);
  }

private:
  const CPosConverter& m_owner;
};

class CPosConverter::CLegacyRoofConverter : public CPosConverter::CBaseConverter
{
public:
  void Convert(LPCTSTR pszPath) override
  {
    int hDoc = TRELM_OpenDoc(pszPath);
    if (!hDoc)
      return;
    WriteOlderRoof(hDoc);
    TRELM_SaveDoc(hDoc);
    TRELM_CloseDoc(hDoc);
  }
};

class CPosConverter::CNullConverter : public CPosConverter::CBaseConverter
{
};

CString CPosConverter::RoofModuleOfType(int nRoofType)
{
  switch (nRoofType) {
  case 0: return "H4";  // single rafter
  case 1: return "H2";  // purlin roof
  case 2: return "H3";  // rafter roof
  case 3:
  case 4: return "H1";  // collar-beam roofs
  case 5: return "H5";  // hip rafter
  case 6: return "H6";  // valley rafter
  default: return "";
  }
}

CPosConverter::CPosConverter() : m_strInstallRoot(GetInstallRootDir())
{
  // The current roof program without and with the sub-modules of the older roof types. Its
  // valley-rafter sub-module H6 exists only in the current program, so it is not converted.
  Register("DOZA", std::make_unique<CRoofConverter>(*this));
  for (const char* m : {"H1", "H2", "H3", "H4", "H5"})
    Register(CString("DOZA") + m, std::make_unique<CRoofConverter>(*this));
  // The older roof program's earlier code.
  Register("DACH", std::make_unique<CLegacyRoofConverter>());
  for (const char* m : {"H1", "H2", "H3", "H4", "H5", "H6"})
    Register(CString("DACH") + m, std::make_unique<CLegacyRoofConverter>());
}

CPosConverter::~CPosConverter() = default;

void CPosConverter::Register(LPCTSTR pszKey, std::unique_ptr<CBaseConverter> converter)
{
  m_map[CString(pszKey)] = std::move(converter);
}

bool CPosConverter::IsRegistered(LPCTSTR pszProgName, LPCTSTR pszModuleName) const
{
  CString key;
  key.Format("%s%s", pszProgName ? pszProgName : "", pszModuleName ? pszModuleName : "");
  return m_map.count(key) != 0;
}

bool CPosConverter::Convert(LPCTSTR pszPath, LPCTSTR pszProgName, LPCTSTR pszModuleName, LPCTSTR pszVersion)
{
  CString key;
  key.Format("%s%s", pszProgName ? pszProgName : "", pszModuleName ? pszModuleName : "");
  auto it = m_map.find(key);
  if (it == m_map.end())
    return false;
  it->second->m_strVersion = pszVersion ? pszVersion : "";
  it->second->Convert(pszPath);
  return true;
}

void MarkPositionModularised(int hDoc)
{
  int root = TRELM_GetRootElement(hDoc);
  int info = TRELM_FindFirstChild(root, "info");
  if (info)
    TRELM_SetInt(info, "bModularisieren", 1);
}

CPosConverter& GetPosConverter()
{
  static CPosConverter converter;
  return converter;
}

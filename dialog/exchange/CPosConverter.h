// CPosConverter: rewrites position documents of older program and sub-module names in place,
// so that the module register finds them; one global instance. The kinds of converter and the
// keys they serve are one table (CPosConverter.cpp); most serve other programs of the suite.
#pragma once

#include <afx.h>

#include <map>
#include <memory>

class CPosConverter
{
public:
  // Base of every converter: converts the document at a path (the base does nothing).
  class CBaseConverter
  {
  public:
    virtual ~CBaseConverter() = default;
    virtual void Convert(LPCTSTR pszPath) { (void)pszPath; }
    CString m_strVersion;  // version text of the document being converted
  };
  // The current roof program: to the older roof program when its library is installed and the
  // document's standard is one that only the older program calculates.
  class CRoofConverter;
  // The older roof program's earlier code: always to the older roof program.
  class CLegacyRoofConverter;
  // Older timber-connection kinds: their two-letter sub-module to the connection type H1 to H7.
  class CTimberJointConverter;
  // A corbel position, split into a corbel and a beam position where it holds both.
  class CCorbelConverter;
  // Crane runways written before the Eurocode version: "DIN" appended to the sub-module.
  class CCraneRunwayConverter;
  // Program, sub-module, mark and guard described by a row of the table: the footings, the
  // strip footing, the retaining wall, the wall, steel, the members marked converted, the
  // section design, punching shear and the four guarded kinds.
  class CModuleConverter;
  // Keys registered so that they are known, with nothing to change.
  class CNullConverter;

  // The roof's sub-module of a roof type ("dachtyp"); empty for an unknown type.
  static CString RoofModuleOfType(int nRoofType);

  CPosConverter();
  ~CPosConverter();
  CPosConverter(const CPosConverter&) = delete;
  CPosConverter& operator=(const CPosConverter&) = delete;

  // True when a converter is registered for program + module (it ran on the file).
  bool Convert(LPCTSTR pszPath, LPCTSTR pszProgName, LPCTSTR pszModuleName, LPCTSTR pszVersion);
  bool IsRegistered(LPCTSTR pszProgName, LPCTSTR pszModuleName) const;
  // The kind of converter registered for program + module ("CFootingConverter"), empty when none.
  CString GetConverterKind(LPCTSTR pszProgName, LPCTSTR pszModuleName) const;
  int GetKeyCount() const { return static_cast<int>(m_map.size()); }
  // The folder below which the older roof program's library is looked for (the install root);
  // tests point it elsewhere.
  void SetInstallRoot(LPCTSTR pszRoot) { m_strInstallRoot = pszRoot; }
  const CString& GetInstallRoot() const { return m_strInstallRoot; }

private:
  struct Registered
  {
    std::unique_ptr<CBaseConverter> converter;
    CString kind;
  };
  void Register(LPCTSTR pszKey, LPCTSTR pszKind, std::unique_ptr<CBaseConverter> converter);

  std::map<CString, Registered> m_map;
  CString m_strInstallRoot;
};

// Sets "bModularisieren" 1 on the "info" child of the document's root.
void MarkPositionModularised(int hDoc);

// The library's converter.
CPosConverter& GetPosConverter();

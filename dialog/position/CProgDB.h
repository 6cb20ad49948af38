// CProgDB: the module register. It knows every calculation module of the suite installed
// beside the host, read from the plug-in descriptors "pi/*.pi" and a built-in list.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>
#include <windows.h>

#include "ValueTypes.h"

#include <map>
#include <vector>

class CWnd;

// One module record; texts empty and numbers 0 unless a descriptor says otherwise.
class ProgDBEntry
{
public:
  ProgDBEntry();
  ProgDBEntry(const ProgDBEntry& other) = default;
  ProgDBEntry& operator=(const ProgDBEntry& other) = default;

  // Installation test by program type, against the program folder of the install root.
  bool IsInstalled(LPCTSTR pszInstallRoot) const;
  bool IsInstalled() const;
  CString GetModuleDisplayName() const;
  CString GetProgGroup() const;

  // ---- Call documents to the module's interface function ("DLLName", "ProcName")
  // A call document of the action; 0 when the store gives none. The caller hands it to
  // CallInterface, which closes it.
  static int CreateCallDocument(LPCTSTR pszAction, BOOL bWarn);
  // Appends parameter "numOfParams" with its type text and value (64 bits: an address fits).
  static void AddInterfaceParam(int hCallDoc, LPCTSTR pszType, long long nValue);
  // Runs the call document through the interface function and closes it in every case; 0 when
  // the library or the function is missing (told to the user).
  long long CallInterface(int hCallDoc);
  // Interface functions of the host program, named in a descriptor by "ProcName" with the
  // library "brevanix.exe"; a null function removes the name.
  static void RegisterHostInterface(LPCTSTR pszName, long long (*pFunc)(int));

  long long CallPreTranslateMessage(MSG* pMsg);
  long long CallCreateInputDlg(CWnd* pHost);
  long long CallCreatePreviewDlg(CWnd* pHost, CWnd* pInputDlg, const BOOL* pbFlag);
  long long CallSetData(CWnd* pInputDlg, int hDoc);
  long long CallGetData(CWnd* pInputDlg, int hDoc);
  long long CallCreateEmptyDoc(CWnd* pInputDlg);
  long long CallSilentCalc(int hDoc);
  long long CallAnnotation(CWnd* pInputDlg, CString* pText, BOOL bSet);
  long long CallPosAnnotation(CWnd* pInputDlg, CString* pText, BOOL bSet);
  long long CallRegisterShowRtfTip(void (*pRoutine)(LPCTSTR));
  long long CallCanExportTo(vecExportToStruct* pTargets, CString* pUnused);
  long long CallExport(int hSource, CString* pProgName, CString* pModuleName, CString* pPath);

  CString m_strShortProgName;    // "shortProgName"
  CString m_strProgDisplayName;  // "progName", translated
  CString m_strProgName;         // "progName" as written
  CString m_strShortModuleName;  // "shortModuleName" (edition)
  CString m_strModuleName;       // "moduleName", translated
  CString m_strProgGroup;        // "progGroup", translated
  CString m_strProgGroupNew;     // "progGroupNew", translated
  CString m_strMaterialGroup;
  CString m_strDefaultTemplate;
  CString m_strPlugInExt;        // program type 6
  CString m_strPlugInExe;
  CString m_strPlugInTemplate;
  CString m_strProjectPath;
  CString m_strVersionDoc;
  CStringArray m_arrFileMasks;   // "%s" stands for the position's base name
  CStringArray m_arrContextMenuTexts;
  CStringArray m_arrContextMenuCommands;
  CString m_strCalcDLLName, m_strCalcProcName;
  CString m_strRtfDLLName, m_strRtfProcName;
  CString m_strDLLName, m_strProcName;
  int m_nIcon = 0;               // resource id; -1 the plug-in program's first icon
  int m_nProgType = 0;           // 0 interface library, 1 free text, 2 older module, 4 preliminary text, 6 plug-in program
  int m_bNeverDeleteWnds = 0;
  int m_bInvisiblePos = 0;
  int m_bModularisieren = 0;
  int m_bUserPlugIn = 0;
  int m_bNoQuotation = 0;
  int m_bIncSubDir = 0;
  int m_bOnlyForUpdate = 0;
  double m_dProgVersion = 0.01;
  long long m_nDescriptorTime = 0;  // last write of the descriptor, 0 unknown
  CWnd* m_pInputWnd = nullptr;
  CWnd* m_pPreviewWnd = nullptr;
  HMODULE m_hInterfaceLib = 0;  // filled by the host entry on first use
  void* m_pInterfaceFunc = nullptr;
};

class CProgDB
{
public:
  // The register of this installation, or of the installation below another root (tests).
  CProgDB();
  explicit CProgDB(LPCTSTR pszInstallRoot);
  ~CProgDB();
  CProgDB(const CProgDB&) = delete;
  CProgDB& operator=(const CProgDB&) = delete;

  // ---- Queries
  ProgDBEntry* FindModule(LPCTSTR pszProgName, LPCTSTR pszModuleName) const;
  ProgDBEntry* GetPositionFileType(LPCTSTR pszPath) const;
  POSITION GetStartPosition() const;
  void GetNextModule(POSITION& pos, ProgDBEntry*& pEntry) const;
  int GetCount() const { return static_cast<int>(m_mapModules.size()); }
  const CString& GetInstallRoot() const { return m_strInstallRoot; }

  // ---- Icons: image-list indices of the modules' icons, the list built on first use.
  int GetModuleIconIndex(int nIconId);
  const std::vector<int>& CreateModuleImageList();

  // ---- Maintenance
  void AddModule(LPCTSTR pszShortProgName, LPCTSTR pszShortModuleName, const ProgDBEntry& templ);
  // Writes a descriptor for a plug-in program record (type 6) from "pi/Plugin_pi.vor".
  BOOL WritePluginTemplate(const ProgDBEntry& entry, LPCTSTR pszFileName) const;

private:
  void ReadPlugins();
  void AddBuiltInModules();
  ProgDBEntry* ReadDescriptor(LPCTSTR pszPath) const;

  CString m_strInstallRoot;
  std::map<CString, ProgDBEntry*> m_mapModules;  // key: short program + short module name
  std::map<int, int> m_mapIcons;                 // icon id -> image-list index
  std::vector<int> m_imageList;                  // the icon ids in image-list order
  bool m_bImageListBuilt = false;
};

// The library's register, built at its first use.
CProgDB& GetProgDB();

// The icon resource id of a descriptor's "iconName"; 101 for an unknown name.
int GetIconResourceId(LPCTSTR pszIconName);
// The base name of an older module's program file.
CString NormaliseModuleName(LPCTSTR pszProgName);

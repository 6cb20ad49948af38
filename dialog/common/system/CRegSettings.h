// CRegSettings: the program settings of the library (launcher and host keys of the registry, the
// report generator's printout values, the suite version) with typed accessors for settings kept
// as texts in sections below the host key.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <windows.h>

#include <functional>

class CRegSettings
{
public:
  // ---- Construction: every member from its built-in default, then from the registry, the
  // report generator and the project-centre descriptor; the trace goes to the start-up log
  // beside the user's settings. The destructor saves only when the save flag is set (nothing sets it).
  CRegSettings();
  ~CRegSettings();
  CRegSettings(const CRegSettings&) = delete;
  CRegSettings& operator=(const CRegSettings&) = delete;

  // ---- Typed settings: texts in the key base key + "\" + section (the empty section is the
  // base key itself). A read gives the default unless a stored text parses ("%ld", "%lg"); a
  // missing key is not created. A root path given replaces the base key for that call.
  void GetIntValue(LPCTSTR pszSection, LPCTSTR pszName, int& nValue, int nDefault);
  void GetIntValue(LPCTSTR pszSection, LPCTSTR pszName, int* pnValue, int nDefault) { GetIntValue(pszSection, pszName, *pnValue, nDefault); }
  int GetIntValue(LPCTSTR pszSection, LPCTSTR pszName, int nDefault);
  void GetDoubleValue(LPCTSTR pszSection, LPCTSTR pszName, double& dValue, double dDefault);
  void GetDoubleValue(LPCTSTR pszSection, LPCTSTR pszName, double* pdValue, double dDefault) { GetDoubleValue(pszSection, pszName, *pdValue, dDefault); }
  void GetStringValue(LPCTSTR pszSection, LPCTSTR pszName, CString& strValue, LPCTSTR pszDefault,
                      LPCTSTR pszRootPath = NULL);
  // Writes create the key when missing; a key that can be neither opened nor created gives the
  // message "Fehler beim Anlegen des Registry-Schlüssels '%s' in '%s'" and stores nothing.
  void SetStringValue(LPCTSTR pszSection, LPCTSTR pszName, LPCTSTR pszValue, LPCTSTR pszRootPath = NULL);
  void SetIntValue(LPCTSTR pszSection, LPCTSTR pszName, int nValue);
  void SetDoubleValue(LPCTSTR pszSection, LPCTSTR pszName, double dValue);
  void SetBaseKey(LPCTSTR pszKey) { BaseKey = pszKey; }

  // ---- Project folder and recent projects
  // A project folder that exists: ProjectDir, else the machine-wide one, else the folder the
  // user picks in the project-folder browser, else (cancelled) the user's documents folder.
  CString ChooseProjectDir();
  int MakeProjectPath(CString& strPath);         // ProjectDir + "/" in front; 1
  // Removes ProjectDir and the separator after it from a path below it (without regard to case).
  bool MakeProjectRelative(CString& strPath);
  void AddRecentProject(LPCTSTR pszPath);        // first in the list, later equal entries removed
  int GetRecentProjects(CStringArray& arrProjects);

  // The project-folder browser the library shows when it must ask (CProjectBrowser unless a
  // caller or test puts another in its place); without one the user counts as having cancelled.
  // Returns the one it replaces.
  using ProjectFolderChooser = std::function<BOOL(LPCTSTR pszTitle, CString& strFolder)>;
  static ProjectFolderChooser SetProjectFolderChooser(ProjectFolderChooser chooser);

  // ---- Other operations
  void Save();
  // Appends the files of a support request (report template, user material document, user
  // profile catalogue, and unless "bAddInfo" is 0 the exported registry keys, the ini file and
  // the listing "version.dat" of the installation, written to the current folder).
  void CollectSystemInfo(CStringList& files);

  // ---- Members (mirroring the registry values and report-generator keys of their names)
  CString ProjectDir;
  CString BaseKey;          // root path of the typed settings
  CString Lister;           // the program that shows finished reports
  CString DocAppender;      // program folder + "/sorbel.exe"
  CString Vorlage;          // report template
  CString Customer0, Customer1, Customer2, Customer3, Customer4;  // printout header lines
  CString LastProject2005;
  CString Name;
  CString usermatdoc;
  CString defaultNorm;
  CStringArray projectLRU;  // newest first
  int mainWinRectX1, mainWinRectY1, mainWinRectX2, mainWinRectY2;
  int mainSplitterPos, leftSplitterPos, leftTopSplitterPos;
  int dispFlags;
  int animFlag;
  int posListCol;
  int CreatePosWithVText;
  BOOL bSaveSettings;       // save flag
  BOOL bShowInfoScreen;
  double progVersion;       // suite version

private:
  CString KeyPath(LPCTSTR pszSection, LPCTSTR pszRootPath) const;
  BOOL ReadText(LPCTSTR pszSection, LPCTSTR pszName, CString& strText, LPCTSTR pszRootPath = NULL);
  CString* CustomerLine(int i);
};

// The one settings object of the library, made at its first use.
CRegSettings& GetRegSettings();

// Replaces the first registry reference "[$key\value]" of a path by the value it names
// (HKEY_LOCAL_MACHINE when the reference holds "HLM\", else HKEY_CURRENT_USER); a value that
// cannot be read gives the empty text. A path without a complete reference stays as it is.
void ExpandRegistryReference(CString& strPath);

// Appends a listing of a folder tree: the folder's path, a line "\t%-18s%9s %s" (last write in
// local time "%d/%m/%y %H:%M:%S", size, name) per file, then the same for every subfolder.
void ListFileVersions(LPCTSTR pszFolder, CStringList& lines);

// Writes a registry key with its values and subkeys to a file in the text form of registry
// exports ("[HKEY_CURRENT_USER\SOFTWARE\OSTREL]", "name"="text", dword:…, hex:…). FALSE, and no
// file, when the key does not exist or the file cannot be written.
BOOL ExportRegistryKey(HKEY hRoot, LPCTSTR pszSubkey, LPCTSTR pszFile);

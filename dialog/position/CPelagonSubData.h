// CPelagonSubData: the document-editor data of a position ("Pelagon" below "input"): the RTF
// page, the macro script with its script session, table and search defaults, and the editor's
// exported and input values. The calculation and printout of the page live in the editor folder.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

#include <map>
#include <string>
#include <vector>

class CBaseData;

// The page buffers of the editor; each holds an RTF text with its terminating zero, with a read
// position per buffer for the control that streams a buffer in. Every index outside the lists
// raises CInvalidArgException.
class RtfBufferList
{
public:
  RtfBufferList() = default;
  RtfBufferList(const RtfBufferList&) = delete;
  RtfBufferList& operator=(const RtfBufferList&) = delete;

  int GetSize() const { return static_cast<int>(m_buffers.size()); }
  int GetCount() const { return GetSize(); }
  char* GetAt(int i);
  const char* GetAt(int i) const;
  int GetSizeAt(int i) const;
  char* Add(int nSize);          // an uninitialised buffer of that size, appended
  char* AddCopy(const void* pBytes, int nSize);
  // Stores a copy of the bytes as buffer i, growing the list with empty buffers.
  void SetAt(int i, const void* pBytes, int nSize);
  // Frees every buffer; the read positions are kept.
  void RemoveAll();
  // Deep copies of the other list's buffers in place of this list's.
  void Assign(const RtfBufferList& other);
  // One buffer holding the bytes of all buffers in order.
  void Join();

  // ---- Read positions
  void ResetReadPosition(int i);  // 0, growing the list of positions
  int GetReadPosition(int i) const;
  void SetReadPosition(int i, int nPosition);

private:
  std::vector<std::vector<char>> m_buffers;
  std::vector<int> m_readPositions;
};

// An exported or input value of the editor.
struct CVariableDef
{
  CString desc, varName, unit;
  double val = 0.0;
  void Read(int hElement);
  void Write(int hElement) const;
};

// Defaults of a new editor table.
struct CTableProp
{
  CTableProp();
  void Read(int hElement);
  void Write(int hElement) const;
  int nCol = 7, nRow = 2, nWidth = 160;
  CArray<int, int> colWidths;  // twips
  CStringArray defaultTexts;
};

class CPelagonSubData
{
public:
  CPelagonSubData();
  virtual ~CPelagonSubData();
  CPelagonSubData(const CPelagonSubData&) = delete;
  CPelagonSubData& operator=(const CPelagonSubData&) = delete;

  // ---- Document form ("Pelagon" below "input")
  // Reads the editor data (the page list is emptied first), loads the macros quietly and, with an
  // owner, runs the event OnInitDocument.
  void Read(int hElement);
  // Writes the editor data and its export values into the exports tree; with an owner, runs the
  // event OnExitDocument.
  void Write(int hElement, int hExports);
  void Clear();
  void SetOwner(CBaseData* pOwner) { m_pOwner = pOwner; }

  // ---- Macros
  // Loads the maker's and the user's macro file and the document's script into the session.
  // Quiet: errors are not shown and the result is 1. Otherwise the first faulty file or the
  // script is handed to the user for correction once and the result is 0.
  int LoadMacroFiles(int bQuiet);
  // Runs a document event: 1 OnInitDocument, 2 OnExitDocument, 3 OnStartCalculation,
  // 4 OnEndCalculation, each with the title and folder of the owner's position file.
  void RunDocumentMacro(int nEvent);
  int GetScriptSession() const { return m_hScriptSession; }

  // ---- Calculation (the editor's document calculation)
  // The owner's imported values as variables of its table; unless bRegisterOnly, the page's
  // formulas are evaluated again.
  void RegisterImportedValues(int bRegisterOnly);
  // The owner's variable definitions again, then the imported values and the page's formulas.
  void RecalculateVariables();

  RtfBufferList m_Pages;
  CTableProp m_TableProp;
  CString searchStr, replaceStr;
  int bWord = 0, bCase = 0, bDirection = 1;
  CString lastPath, lastObj;
  std::map<CString, int> m_mapPathCheck;
  int iPage = 1;
  CArray<CVariableDef, const CVariableDef&> m_arrExportValues;
  CArray<CVariableDef, const CVariableDef&> m_arrInputValues;
  int isEmpty = 1;
  int m_bRecalcPending = 0;
  int m_bChanged = 0;
  int m_nCurrentPage = 0;
  void* m_pSubDlg = nullptr;  // the editor sub-dialog showing the data, set by the tab
  CBaseData* m_pOwner = nullptr;
  int m_hScriptSession = 0;   // owned: started by the constructor, ended by the destructor
  CString m_strScript;

private:
  void ReadImportedValues(int hImportValues);
};

// Places an exported value in the exports tree: path parts become "folder" children.
void ExportValueToTree(int hParent, LPCTSTR pszPath, LPCTSTR pszDesc, LPCTSTR pszVarName, double dVal, LPCTSTR pszUnit);

// ---- Macro files
// The maker's and the user's macro file (settings "ostrelMacroFile" and "userMacroFile" of the
// section "Pelagon"; by default "VBScriptOstrel.bas" and "VBScriptUSER.bas" in the install root).
void GetMacroFilePaths(CString& strMakerFile, CString& strUserFile);
// Hands the file's text (empty when there is none) to the script engine's editor with the title
// and place, and saves what comes back in its place; a failed save keeps the old file (logged).
// 1 when the file was written.
int EditMacroFile(int hSession, LPCTSTR pszPath, LPCTSTR pszTitle, int nLine, int nColumn);

// ---- The editor's document calculation and printout
// Empties the owner's variable table, registers the imported values, runs the calculation
// events around the evaluation of the page's formulas and evaluates the export values (an export
// value whose variable does not evaluate without warning is removed). Needs an owner; returns 1.
// A page beyond its limits is not calculated (0): the reason goes to pRefusal where given, else
// into a message box.
int CalculateDocument(RtfBufferList& pages, unsigned long crFormula, CPelagonSubData* pData,
                      CString* pRefusal = nullptr);
// Writes the page as the RTF printout: path without its last four characters + ".rtf", opened
// with the open flag, numbered from nFirstPage, with "V " and the version text in the page header
// (none for null). TRUE when the file was written.
BOOL ExportDocumentRtf(LPCTSTR pszPath, int bOpen, int nFirstPage, LPCTSTR pszVersion, RtfBufferList& pages);
// Rewrites buffer 0 for the printout under the template: colours, fonts and styles renumbered
// to the template's tables (extended by the page's own entries), the page's header dropped, hidden
// text and page-break markers made RTF. Fills the extended tables as "{\fonttbl…}{\colortbl…}
// {\stylesheet…}" when a pointer is given.
void PrepareForTemplate(LPCTSTR pszTemplate, RtfBufferList& pages, CString* pHeaderTables = nullptr);

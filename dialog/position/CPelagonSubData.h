// CPelagonSubData: the document-editor data of a position ("Pelagon" below "input"): the RTF
// page, the macro script, table and search defaults, and the editor's exported and input values.
// The editor's own calculation and dialogs build on it.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

#include <map>
#include <string>
#include <vector>

class CBaseData;

// The page buffers of the editor; each holds an RTF text with its terminating zero.
class RtfBufferList
{
public:
  RtfBufferList() = default;
  RtfBufferList(const RtfBufferList&) = delete;
  RtfBufferList& operator=(const RtfBufferList&) = delete;

  int GetCount() const { return static_cast<int>(m_buffers.size()); }
  char* GetBuffer(int i);        // an index outside the list raises CInvalidArgException
  int GetBufferSize(int i) const;
  char* Add(int nSize);          // an uninitialised buffer of that size, appended
  char* AddCopy(const void* pBytes, int nSize);
  void RemoveAll();
  void Assign(const RtfBufferList& other);

private:
  std::vector<std::vector<char>> m_buffers;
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

  void Read(int hElement);
  void Write(int hElement, int hExports);
  void Clear();
  // Registers the values the owning position imports as editor variables (none until the
  // editor's formulas exist).
  void RegisterImportedValues(int nFlag) { (void)nFlag; }
  void SetOwner(CBaseData* pOwner) { m_pOwner = pOwner; }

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
  CString m_strScript;
};

// Places an exported value in the exports tree: path parts become "folder" children.
void ExportValueToTree(int hParent, LPCTSTR pszPath, LPCTSTR pszDesc, LPCTSTR pszVarName, double dVal, LPCTSTR pszUnit);
// Recalculates the editor document; up to 9 is success.
int CalculateDocument(RtfBufferList& pages, unsigned long crText, CPelagonSubData* pData, int nPage);
// Writes the editor page as an RTF file.
BOOL ExportDocumentRtf(LPCTSTR pszPath, int r, int nPage, int nFlag, RtfBufferList& pages);

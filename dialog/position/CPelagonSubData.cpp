#include "CPelagonSubData.h"

#include <trelm.h>

#include <cstdio>
#include <cstring>

// ---- RtfBufferList

char* RtfBufferList::GetBuffer(int i)
{
  if (i < 0 || i >= GetCount())
    AfxThrowInvalidArgException();
  return m_buffers[i].data();
}

int RtfBufferList::GetBufferSize(int i) const
{
  if (i < 0 || i >= GetCount())
    AfxThrowInvalidArgException();
  return static_cast<int>(m_buffers[i].size());
}

char* RtfBufferList::Add(int nSize)
{
  m_buffers.emplace_back(nSize > 0 ? nSize : 0);
  return m_buffers.back().data();
}

char* RtfBufferList::AddCopy(const void* pBytes, int nSize)
{
  char* p = Add(nSize);
  if (nSize > 0 && pBytes)
    std::memcpy(p, pBytes, nSize);
  return p;
}

void RtfBufferList::RemoveAll() { m_buffers.clear(); }

void RtfBufferList::Assign(const RtfBufferList& other)
{
  if (this != &other)
    m_buffers = other.m_buffers;
}

// ---- CVariableDef, CTableProp

void CVariableDef::Read(int e)
{
  desc = TRELM_GetString(e, "desc");
  varName = TRELM_GetString(e, "varName");
  val = TRELM_GetDouble(e, "val");
  unit = TRELM_GetString(e, "unit");
}

void CVariableDef::Write(int e) const
{
  TRELM_SetString(e, "desc", desc);
  TRELM_SetString(e, "varName", varName);
  TRELM_SetDouble(e, "val", val);
  TRELM_SetString(e, "unit", unit);
}

CTableProp::CTableProp()
{
  for (int w : {2835, 850, 283, 2948, 397, 964, 737})
    colWidths.Add(w);
}

namespace {
// Counts from documents are kept to what a table can hold.
constexpr int kMaxCount = 10000;
}  // namespace

void CTableProp::Read(int e)
{
  nCol = TRELM_GetInt(e, "nCol");
  nRow = TRELM_GetInt(e, "nRow");
  nWidth = TRELM_GetInt(e, "nWidth");
  if (nCol < 0 || nCol > kMaxCount)
    nCol = 0;
  colWidths.SetSize(nCol);
  for (int i = 0; i < nCol; ++i) {
    CString name;
    name.Format("colWidth_%ld", static_cast<long>(i));
    colWidths[i] = TRELM_GetInt(e, name);
  }
  int n = TRELM_GetInt(e, "numOfDefaultText");
  if (n < 0 || n > kMaxCount)
    n = 0;
  defaultTexts.SetSize(n);
  for (int i = 0; i < n; ++i) {
    CString name;
    name.Format("defaultText_%ld", static_cast<long>(i));
    defaultTexts[i] = TRELM_GetString(e, name);
  }
}

void CTableProp::Write(int e) const
{
  TRELM_SetInt(e, "nCol", nCol);
  TRELM_SetInt(e, "nRow", nRow);
  TRELM_SetInt(e, "nWidth", nWidth);
  for (int i = 0; i < colWidths.GetSize(); ++i) {
    CString name;
    name.Format("colWidth_%ld", static_cast<long>(i));
    TRELM_SetInt(e, name, colWidths[i]);
  }
  TRELM_SetInt(e, "numOfDefaultText", static_cast<int>(defaultTexts.GetSize()));
  for (int i = 0; i < defaultTexts.GetSize(); ++i) {
    CString name;
    name.Format("defaultText_%ld", static_cast<long>(i));
    TRELM_SetString(e, name, defaultTexts[i]);
  }
}

// ---- CPelagonSubData

CPelagonSubData::CPelagonSubData() = default;
CPelagonSubData::~CPelagonSubData() = default;

void CPelagonSubData::Clear()
{
  m_arrExportValues.RemoveAll();
  m_arrInputValues.RemoveAll();
  m_Pages.RemoveAll();
  isEmpty = 1;
  m_strScript.Empty();
  iPage = 1;
}

void CPelagonSubData::Read(int e)
{
  if (!e)
    return;
  iPage = TRELM_GetIntWithDefault(e, "iPage", 1, 0);
  int n = TRELM_GetBinDataLength(e, "rtfData");
  if (n > 0) {
    char* p = m_Pages.Add(n + 1);
    TRELM_GetBinDataEx(e, "rtfData", p, n);
    p[n] = '\0';  // a page always ends with its zero, even from a damaged document
  } else {
    m_Pages.AddCopy("", 1);
  }
  int s = TRELM_GetBinDataLength(e, "VBScript");
  if (s > 0) {
    std::string script(s, '\0');
    TRELM_GetBinDataEx(e, "VBScript", script.data(), s);
    m_strScript = script.c_str();
  }
  isEmpty = TRELM_GetInt(e, "isEmpty");
  if (int t = TRELM_FindFirstChild(e, "tableProp"))
    m_TableProp.Read(t);
  if (int t = TRELM_FindFirstChild(e, "searchReplaceSettings")) {
    searchStr = TRELM_GetString(t, "searchStr");
    replaceStr = TRELM_GetString(t, "replaceStr");
    bWord = TRELM_GetInt(t, "bWord");
    bCase = TRELM_GetInt(t, "bCase");
    bDirection = TRELM_GetInt(t, "bDirection");
  }
  if (int t = TRELM_FindFirstChild(e, "matImportSettings")) {
    lastPath = TRELM_GetString(t, "lastPath");
    lastObj = TRELM_GetString(t, "lastObj");
    for (int c = TRELM_FindFirstChild(t, "pathCheck"); c; c = TRELM_FindNextChild(c, "pathCheck"))
      m_mapPathCheck[CString(TRELM_GetString(c, "path"))] = TRELM_GetInt(c, "check");
  }
  int ev = TRELM_FindFirstChild(e, "exportValues");
  for (int c = TRELM_FindFirstChild(ev, "exportValue"); c; c = TRELM_FindNextChild(c, "exportValue")) {
    CVariableDef v;
    v.Read(c);
    m_arrExportValues.Add(v);
  }
  int iv = TRELM_FindFirstChild(e, "inputValues");
  for (int c = TRELM_FindFirstChild(iv, "inputValue"); c; c = TRELM_FindNextChild(c, "inputValue")) {
    CVariableDef v;
    v.Read(c);
    m_arrInputValues.Add(v);
  }
}

void CPelagonSubData::Write(int e, int hExports)
{
  if (!e)
    return;
  TRELM_SetInt(e, "iPage", iPage);
  if (m_Pages.GetCount() > 0) {
    // The stored page excludes nothing: its bytes with the terminating zero.
    TRELM_SetBinData(e, "rtfData", m_Pages.GetBufferSize(0), m_Pages.GetBuffer(0), 1);
  }
  TRELM_SetBinData(e, "VBScript", m_strScript.GetLength(), (LPCTSTR)m_strScript, 1);
  TRELM_SetInt(e, "isEmpty", isEmpty);
  TRELM_DeleteAllElements(e, "tableProp");
  m_TableProp.Write(TRELM_AddChildElement(e, "tableProp"));
  TRELM_DeleteAllElements(e, "searchReplaceSettings");
  int t = TRELM_AddChildElement(e, "searchReplaceSettings");
  TRELM_SetString(t, "searchStr", searchStr);
  TRELM_SetString(t, "replaceStr", replaceStr);
  TRELM_SetInt(t, "bWord", bWord);
  TRELM_SetInt(t, "bCase", bCase);
  TRELM_SetInt(t, "bDirection", bDirection);
  TRELM_DeleteAllElements(e, "matImportSettings");
  t = TRELM_AddChildElement(e, "matImportSettings");
  TRELM_SetString(t, "lastPath", lastPath);
  TRELM_SetString(t, "lastObj", lastObj);
  for (const auto& [path, check] : m_mapPathCheck) {
    int c = TRELM_AddChildElement(t, "pathCheck");
    TRELM_SetString(c, "path", path);
    TRELM_SetInt(c, "check", check);
  }
  TRELM_DeleteAllElements(e, "exportValues");
  t = TRELM_AddChildElement(e, "exportValues");
  for (int i = 0; i < m_arrExportValues.GetSize(); ++i)
    m_arrExportValues[i].Write(TRELM_AddChildElement(t, "exportValue"));
  TRELM_DeleteAllElements(e, "inputValues");
  t = TRELM_AddChildElement(e, "inputValues");
  for (int i = 0; i < m_arrInputValues.GetSize(); ++i)
    m_arrInputValues[i].Write(TRELM_AddChildElement(t, "inputValue"));
  for (int i = 0; i < m_arrExportValues.GetSize(); ++i) {
    const CVariableDef& v = m_arrExportValues[i];
    ExportValueToTree(hExports, TRELM_MakeValidElementName(v.desc), v.desc.IsEmpty() ? v.varName : v.desc, v.varName,
                      v.val, v.unit);
  }
}

void ExportValueToTree(int hParent, LPCTSTR pszPath, LPCTSTR pszDesc, LPCTSTR pszVarName, double dVal, LPCTSTR pszUnit)
{
  if (!hParent)
    return;
  CString path = pszPath ? pszPath : "";
  int at = path.Find('\\');
  if (at < 0) {
    int c = TRELM_FindFirstChildWithAttr(hParent, "desc", pszDesc);
    if (!c)
      c = TRELM_AddChildElement(hParent, "value");
    TRELM_SetString(c, "desc", pszDesc);
    TRELM_SetString(c, "varName", pszVarName);
    TRELM_SetDouble(c, "val", dVal);
    TRELM_SetString(c, "unit", pszUnit);
    return;
  }
  CString folder = path.Left(at);
  int c = TRELM_FindFirstChildWithAttr(hParent, "desc", folder);
  if (!c)
    c = TRELM_AddChildElement(hParent, "folder");
  TRELM_SetString(c, "desc", folder);
  ExportValueToTree(c, path.Mid(at + 1), pszDesc, pszVarName, dVal, pszUnit);
}

int CalculateDocument(RtfBufferList& pages, unsigned long, CPelagonSubData*, int)
{
  // The editor's formulas are evaluated by its own calculation; a page without them is final.
  return pages.GetCount() == 1 ? 0 : 10;
}

BOOL ExportDocumentRtf(LPCTSTR pszPath, int, int, int, RtfBufferList& pages)
{
  if (pages.GetCount() != 1 || !pszPath)
    return FALSE;
  FILE* f = std::fopen(pszPath, "wb");
  if (!f)
    return FALSE;
  const char* text = pages.GetBuffer(0);
  std::fwrite(text, 1, std::strlen(text), f);
  return std::fclose(f) == 0;
}

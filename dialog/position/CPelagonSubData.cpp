/*
 * Keeps the data of a text page with its table, search and import settings, exported and input
 * values and macro script, and moves it between memory and a document element. Read restores the
 * data, then loads the macros into the script session and runs the opening event; Write stores the
 * data, copies the exported values into a separate tree and runs the closing event. The macros
 * come from two files and the document's own script, in that order. RtfBufferList holds the raw
 * page bytes, with read positions kept apart from them.
 */
#include "CPelagonSubData.h"

#include "CBaseData.h"
#include "CRegSettings.h"
#include "toolbox_folders.h"

#include <file_save.h>
#include <trelm.h>
#include <vospa.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// ---- RtfBufferList

char* RtfBufferList::GetAt(int i)
{
  if (i < 0 || i >= GetSize())
    AfxThrowInvalidArgException();
  return m_buffers[i].data();
}

const char* RtfBufferList::GetAt(int i) const
{
  if (i < 0 || i >= GetSize())
    AfxThrowInvalidArgException();
  return m_buffers[i].data();
}

int RtfBufferList::GetSizeAt(int i) const
{
  if (i < 0 || i >= GetSize())
    AfxThrowInvalidArgException();
  return static_cast<int>(m_buffers[i].size());
}

// The new buffer is filled with zeros; a size of 0 or less gives an empty one, whose pointer must
// not be written through.
char* RtfBufferList::Add(int nSize)
{
  m_buffers.emplace_back(nSize > 0 ? nSize : 0);
  return m_buffers.back().data();
}

// With a null source the buffer keeps its full size, filled with zeros.
char* RtfBufferList::AddCopy(const void* pBytes, int nSize)
{
  char* p = Add(nSize);
  if (nSize > 0 && pBytes)
    std::memcpy(p, pBytes, nSize);
  return p;
}

// Grows the list when needed: index 3 in a list of one gives four buffers, with 1 and 2 empty. A
// null source or a size of 0 or less empties the buffer.
void RtfBufferList::SetAt(int i, const void* pBytes, int nSize)
{
  if (i < 0)
    AfxThrowInvalidArgException();
  if (i >= GetSize())
    m_buffers.resize(i + 1);
  const char* p = static_cast<const char*>(pBytes);
  m_buffers[i].assign(p, p + (p && nSize > 0 ? nSize : 0));
}

void RtfBufferList::RemoveAll() { m_buffers.clear(); }

// Copies the bytes only; the read positions of this list stay as they were.
void RtfBufferList::Assign(const RtfBufferList& other)
{
  if (this != &other)
    m_buffers = other.m_buffers;
}

// Leaves exactly one buffer, an empty one if the list was empty. Sizes 3 and 2 become one buffer
// of 5, with terminating zeros inside kept.
void RtfBufferList::Join()
{
  std::vector<char> all;
  for (const auto& b : m_buffers)
    all.insert(all.end(), b.begin(), b.end());
  m_buffers.clear();
  m_buffers.push_back(std::move(all));
}

// The only method that creates a read position. GetReadPosition and SetReadPosition throw for an
// index that was never reset, whether or not a buffer exists there.
void RtfBufferList::ResetReadPosition(int i)
{
  if (i < 0)
    AfxThrowInvalidArgException();
  if (i >= static_cast<int>(m_readPositions.size()))
    m_readPositions.resize(i + 1, 0);
  m_readPositions[i] = 0;
}

int RtfBufferList::GetReadPosition(int i) const
{
  if (i < 0 || i >= static_cast<int>(m_readPositions.size()))
    AfxThrowInvalidArgException();
  return m_readPositions[i];
}

void RtfBufferList::SetReadPosition(int i, int nPosition)
{
  if (i < 0 || i >= static_cast<int>(m_readPositions.size()))
    AfxThrowInvalidArgException();
  m_readPositions[i] = nPosition;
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

// Seven default widths, in force until Read replaces the list.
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
  // A count out of range counts as none and is not cut to the limit: 10001 columns become 0, and
  // the width list ends up empty.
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
  // Writes as many widths as the list holds, while Read fetches nCol of them; the two must agree
  // for all widths to return.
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

CPelagonSubData::CPelagonSubData() : m_hScriptSession(VOSPA_StartSession()) {}

// The session belongs to this object from construction to destruction.
CPelagonSubData::~CPelagonSubData()
{
  VOSPA_EndSession(m_hScriptSession);
}

// Resets page, values and script. The table, search and import settings are left alone.
void CPelagonSubData::Clear()
{
  m_arrExportValues.RemoveAll();
  m_arrInputValues.RemoveAll();
  m_Pages.RemoveAll();
  isEmpty = 1;
  m_strScript.Empty();
  iPage = 1;
}

// Restores the data first and runs the macros last, as the opening event may need the script just
// read. Exported and input values are added to those already held; Clear empties both lists.
void CPelagonSubData::Read(int e)
{
  if (!e)
    return;
  iPage = TRELM_GetIntWithDefault(e, "iPage", 1, 0);
  // A second read replaces the page: the editor works with exactly one.
  m_Pages.RemoveAll();
  int n = TRELM_GetBinDataLength(e, "rtfData");
  if (n > 0) {
    std::vector<char> bytes(n);
    TRELM_GetBinDataEx(e, "rtfData", bytes.data(), n);
    if (bytes.back() != '\0')
      bytes.push_back('\0');  // a page always ends with its zero, even from a damaged document
    m_Pages.AddCopy(bytes.data(), static_cast<int>(bytes.size()));
  } else {
    // An empty page is a single zero byte, so there is always a page 0 to work with.
    m_Pages.AddCopy("", 1);
  }
  int s = TRELM_GetBinDataLength(e, "VBScript");
  if (s > 0) {
    std::string script(s, '\0');
    TRELM_GetBinDataEx(e, "VBScript", script.data(), s);
    m_strScript = script.c_str();
  }
  isEmpty = TRELM_GetInt(e, "isEmpty");
  // A missing child element leaves the present settings unchanged, here and in the two blocks
  // below.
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
  // The values move into the owner's definitions, so without an owner they are not read.
  if (m_pOwner)
    ReadImportedValues(TRELM_FindFirstChild(e, "importValues"));
  int iv = TRELM_FindFirstChild(e, "inputValues");
  for (int c = TRELM_FindFirstChild(iv, "inputValue"); c; c = TRELM_FindNextChild(c, "inputValue")) {
    CVariableDef v;
    v.Read(c);
    m_arrInputValues.Add(v);
  }
  // Loaded quietly, so a macro error opens no editor while a document is being read. Event 1 is
  // OnInitDocument.
  LoadMacroFiles(1);
  RunDocumentMacro(1);
}

// Older documents kept their imported values here; they move into the owner's variable
// definitions, each source path once.
void CPelagonSubData::ReadImportedValues(int hImportValues)
{
  CVarDef& defs = m_pOwner->m_VarDef;
  for (int c = TRELM_FindFirstChild(hImportValues, "importValue"); c; c = TRELM_FindNextChild(c, "importValue")) {
    auto entry = std::make_unique<CVarDef::CVarDefImpVal>();
    entry->impVal.Read(c);
    bool present = false;
    for (int i = 0; i < defs.GetEntryCount() && !present; ++i) {
      // Definitions of another kind give a null pointer and are passed over. Paths are compared
      // without regard to case.
      const auto* old = dynamic_cast<const CVarDef::CVarDefImpVal*>(defs.GetEntry(i));
      present = old && old->impVal.varPath.CompareNoCase(entry->impVal.varPath) == 0;
    }
    // The index equal to the count appends, and the entry's ownership passes to the definitions.
    if (!present)
      defs.SetEntry(defs.GetEntryCount(), std::move(entry));
  }
}

// Stores everything Read restores, except the imported values, and then exports to hExports, which
// may be 0: the export then does nothing.
void CPelagonSubData::Write(int e, int hExports)
{
  if (!e)
    return;
  TRELM_SetInt(e, "iPage", iPage);
  if (m_Pages.GetSize() > 0) {
    // The stored page excludes nothing: its bytes with the terminating zero.
    TRELM_SetBinData(e, "rtfData", m_Pages.GetSizeAt(0), m_Pages.GetAt(0), 1);
  }
  TRELM_SetBinData(e, "VBScript", m_strScript.GetLength(), (LPCTSTR)m_strScript, 1);
  TRELM_SetInt(e, "isEmpty", isEmpty);
  // Each child element is deleted before it is added again, so repeated writing does not pile up
  // copies.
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
  // The imported values of older documents were moved into the variable definitions by Read.
  TRELM_DeleteAllElements(e, "importValues");
  for (int i = 0; i < m_arrExportValues.GetSize(); ++i) {
    const CVariableDef& v = m_arrExportValues[i];
    // A value without a description is shown under its variable name.
    ExportValueToTree(hExports, TRELM_MakeValidElementName(v.desc), v.desc.IsEmpty() ? v.varName : v.desc, v.varName,
                      v.val, v.unit);
  }
  // Event 2 is OnExitDocument; it runs after all data has been stored.
  RunDocumentMacro(2);
}

// ---- Macros

void GetMacroFilePaths(CString& strMakerFile, CString& strUserFile)
{
  CString root = GetInstallRootDir();
  if (root.IsEmpty() || root.Right(1) != "/")
    root += "/";
  GetRegSettings().GetStringValue("Pelagon", "ostrelMacroFile", strMakerFile, root + "VBScriptOstrel.bas");
  GetRegSettings().GetStringValue("Pelagon", "userMacroFile", strUserFile, root + "VBScriptUSER.bas");
}

namespace {

// The session's last error: its text (empty for none) and place.
CString LastScriptError(int hSession, int& nLine, int& nColumn)
{
  const char* text = VOSPA_GetLastError(hSession, &nLine, &nColumn);
  return text ? text : "";
}

}  // namespace

// Clears the session and loads the maker's file, the user's file and the document's script. Quiet
// loading passes over errors and returns 1. Otherwise the first error opens the editor and gives
// 0, even after a correction: the corrected text is not loaded here, so a further call is needed.
int CPelagonSubData::LoadMacroFiles(int bQuiet)
{
  VOSPA_ClearSession(m_hScriptSession);
  CString files[2];
  GetMacroFilePaths(files[0], files[1]);
  int line = 0, column = 0;
  for (const CString& file : files) {
    VOSPA_LoadMacroFile(m_hScriptSession, file);
    const CString error = LastScriptError(m_hScriptSession, line, column);
    if (!bQuiet && !error.IsEmpty()) {
      EditMacroFile(m_hScriptSession, file, error, line, column);
      return 0;
    }
  }
  VOSPA_AddMacro(m_hScriptSession, m_strScript);
  const CString error = LastScriptError(m_hScriptSession, line, column);
  if (!bQuiet && !error.IsEmpty()) {
    if (const char* corrected = VOSPA_EditMacro(m_hScriptSession, m_strScript, error, line, column))
      m_strScript = corrected;
    return 0;
  }
  return 1;
}

// Calls the macro named after the event, numbered from 1, with the document's title and folder.
// For "/p/ab.xml" and event 1 the call is OnInitDocument( "ab", "/p").
void CPelagonSubData::RunDocumentMacro(int nEvent)
{
  static const char* const kEvents[] = {"OnInitDocument", "OnExitDocument", "OnStartCalculation",
                                        "OnEndCalculation"};
  if (!m_pOwner || nEvent < 1 || nEvent > 4)
    return;
  const CString name = TRELM_GetCompleteFileName(m_pOwner->m_hDoc);
  // Both kinds of separator count, and the later one wins. Without one the result is -1: the whole
  // name becomes the title and the folder stays empty.
  const int cut = std::max(name.ReverseFind('/'), name.ReverseFind('\\'));
  CString title = name.Mid(cut + 1);
  // Takes off four characters for a dot and a three-letter extension; shorter names give an empty
  // title.
  title = title.Left(std::max(0, title.GetLength() - 4));
  CString folder = cut >= 0 ? name.Left(cut) : CString();
  // The names become string literals of the call: a quote in them is written doubled.
  title.Replace("\"", "\"\"");
  folder.Replace("\"", "\"\"");
  CString call;
  call.Format("%s( \"%s\", \"%s\")", kEvents[nEvent - 1], (LPCTSTR)title, (LPCTSTR)folder);
  VOSPA_Execute(m_hScriptSession, call);
}

// Returns 1 only if the editor delivered a text and it was saved. A file that cannot be opened
// starts as empty text, so a new macro file can be created this way.
int EditMacroFile(int hSession, LPCTSTR pszPath, LPCTSTR pszTitle, int nLine, int nColumn)
{
  if (!pszPath || !*pszPath)
    return 0;
  std::string text;
  if (FILE* f = std::fopen(pszPath, "rb")) {
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
      text.append(buf, n);
    std::fclose(f);
  }
  const char* corrected = VOSPA_EditMacro(hSession, text.c_str(), pszTitle ? pszTitle : "", nLine, nColumn);
  if (!corrected)
    return 0;
  // Written beside the file and renamed over it: a failed write keeps the user's macros.
  return OstrelSaveFile(pszPath, corrected, "Pelagon") ? 1 : 0;
}

// Follows the path one component per call: "A\B\x" finds or creates folder A, in it folder B, and
// there the value. The last component is not used itself; the value is identified by pszDesc.
void ExportValueToTree(int hParent, LPCTSTR pszPath, LPCTSTR pszDesc, LPCTSTR pszVarName, double dVal, LPCTSTR pszUnit)
{
  if (!hParent)
    return;
  CString path = pszPath ? pszPath : "";
  int at = path.Find('\\');
  if (at < 0) {
    // An entry with the same description is updated in place, so exporting again adds no second
    // one.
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
  // The rest after the backslash is shorter each time, so the recursion ends at the last
  // component.
  ExportValueToTree(c, path.Mid(at + 1), pszDesc, pszVarName, dVal, pszUnit);
}


// CVarDef's document cache and the finder of the source positions of taken-over values.
#include "CVarDef.h"

#include "module_kinds.h"

#include <trelm.h>

#include <cstring>

// The cache owns its handles: callers must neither close them nor use them after it is gone. A 0
// is the mark of a path that did not open and has nothing to close.
CVarDef::CXMLDocOptimizer::~CXMLDocOptimizer()
{
  CString path;
  int hDoc = 0;
  for (POSITION pos = m_docs.GetStartPosition(); pos;) {
    m_docs.GetNextAssoc(pos, path, hDoc);
    if (hDoc)
      TRELM_CloseDoc(hDoc);
  }
  m_docs.RemoveAll();
}

int CVarDef::CXMLDocOptimizer::GetDocument(LPCTSTR pszPath)
{
  // The table size may be set only while the map is empty.
  if (m_docs.GetCount() == 0)
    m_docs.InitHashTable(103);
  const CString path = pszPath ? pszPath : "";
  int hDoc = 0;
  if (m_docs.Lookup(path, hDoc))
    return hDoc;
  hDoc = path.IsEmpty() ? 0 : TRELM_OpenDoc(path);
  // A failure is stored as well, so a missing file is tried once and not for every entry that
  // names it.
  m_docs.SetAt(path, hDoc);
  return hDoc;
}

// Appends to both arrays, and a source named by two entries is listed twice. arrChanged can be
// shorter than arrPaths, because a source that cannot be compared gives no flag; the two must not
// be read by the same index.
void CVarDef::CImpValPosListFinder::FindSourcePositions(LPCTSTR pszPath, CStringArray& arrPaths,
                                                       CArray<int, int>& arrChanged)
{
  const CString path = pszPath ? pszPath : "";
  if (path.GetLength() < 4 || path.Right(4).CompareNoCase(".vkx") != 0)
    return;
  const int root = TRELM_GetRootElement(GetDocument(path));
  const int vardef = TRELM_FindFirstChild(TRELM_FindFirstChild(root, "input"), "vardef");
  for (int entry = TRELM_GetFirstChild(vardef); entry; entry = TRELM_GetNextChild(entry)) {
    if (CString(TRELM_GetString(entry, "type")) != "6")
      continue;
    const CString varPath = TRELM_GetString(entry, "varPath");
    if (varPath.IsEmpty())
      continue;
    // "Pfette\Auflager A\" gives "Pfette"; a path without a backslash is the name itself.
    const int slash = varPath.Find('\\');
    const CString name = slash >= 0 ? varPath.Left(slash) : varPath;
    const CString source = name + ".vkx";
    arrPaths.Add(source);
    // As the refresh of a taken-over value: a source outside the project folder is not opened.
    if (!IsPlainPositionName(name))
      continue;
    const int sourceRoot = TRELM_GetRootElement(GetDocument(source));
    const int input = TRELM_FindFirstChild(sourceRoot, "input");
    const int info = TRELM_FindFirstChild(sourceRoot, "info");
    if (!input || !info)
      continue;
    unsigned char now[TRELM_FINGERPRINT_SIZE];
    unsigned char stored[TRELM_FINGERPRINT_SIZE] = {};
    TRELM_GetFingerPrint(input, now);
    const bool bSameLength = TRELM_GetBinDataLength(info, "input_fingerprint") == TRELM_FINGERPRINT_SIZE;
    if (bSameLength)
      TRELM_GetBinDataEx(info, "input_fingerprint", stored, TRELM_FINGERPRINT_SIZE);
    // 0 needs a stored fingerprint of the right length and equal bytes; a missing one or one of
    // another length counts as changed.
    arrChanged.Add(bSameLength && std::memcmp(now, stored, TRELM_FINGERPRINT_SIZE) == 0 ? 0 : 1);
  }
}

/*
 * Builds a call document and owns its handle: the constructor creates it, Add appends to its root
 * and the destructor closes it.
 */
#include "CallDocument.h"

#include <trelm.h>

CallDocument::CallDocument(const char* pszAction, bool bWarn) : m_hDoc(TRELM_CreateDoc("dummy"))
{
  const int root = TRELM_GetRootElement(m_hDoc);
  TRELM_SetString(root, "action", pszAction);
  if (bWarn)
    TRELM_SetInt(root, "NotImplementedWarning", 1);
}

CallDocument::~CallDocument()
{
  if (m_hDoc)
    TRELM_CloseDoc(m_hDoc);
}

void CallDocument::Add(const char* pszType, long long nValue)
{
  const int root = TRELM_GetRootElement(m_hDoc);
  const int param = TRELM_AddChildElement(root, "param");
  if (!param)
    return;
  // The stored count is the next number: at 2, the new parameter gets "num" 2 and the count
  // becomes 3.
  const int n = TRELM_GetInt(root, "numOfParams");
  TRELM_SetInt(param, "num", n);
  TRELM_SetString(param, "type", pszType);
  TRELM_SetInt64(param, "value", nValue);
  TRELM_SetInt(root, "numOfParams", n + 1);
}

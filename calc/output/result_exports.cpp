#include "result_exports.h"

#include <afx.h>

#include <cstring>

void WriteExports(TRELM_HANDLE element, const char* path, const char* desc, const char* varName,
                  double value, const char* unit)
{
  const char* p = path ? path : "";
  const char* d = desc ? desc : "";
  TRELM_HANDLE parent = element;
  // one folder level per backslash
  for (const char* bs = std::strchr(p, '\\'); bs; bs = std::strchr(p, '\\')) {
    const CString folder(p, static_cast<int>(bs - p));
    TRELM_HANDLE child = TRELM_FindFirstChildWithAttr(parent, "desc", folder);
    if (!child) {
      child = TRELM_AddChildElement(parent, "folder");
      TRELM_SetString(child, "desc", folder);
    }
    parent = child;
    p = bs + 1;
  }
  TRELM_HANDLE v = TRELM_FindFirstChildWithAttr(parent, "desc", d);
  if (!v)
    v = TRELM_AddChildElement(parent, "value");
  TRELM_SetString(v, "desc", d);
  TRELM_SetString(v, "varName", varName ? varName : "");
  TRELM_SetDouble(v, "val", value);
  TRELM_SetString(v, "unit", unit ? unit : "");
}

void WriteExports(TRELM_HANDLE element, const char* path, const char* desc, const char* varName,
                  float value, const char* unit)
{
  WriteExports(element, path, desc, varName, static_cast<double>(value), unit);
}

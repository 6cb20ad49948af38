// The timber member program's calculation function for the entry tests: it records the flag it
// was called with in the document's root ("calcFuncFlag") and throws when the root asks for it
// ("calcFuncThrows").
#include <trelm.h>

#include <stdexcept>

extern "C" __attribute__((visibility("default"))) void calcFunc(int hDoc, unsigned char bFlag)
{
  const int root = TRELM_GetRootElement(hDoc);
  TRELM_SetInt(root, "calcFuncFlag", bFlag);
  if (TRELM_GetInt(root, "calcFuncThrows"))
    throw std::runtime_error("calcFunc");
}

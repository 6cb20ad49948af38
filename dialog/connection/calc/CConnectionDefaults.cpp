#include "CConnectionDefaults.h"

CConnectionDefaults::CConnectionDefaults() = default;

CConnectionDefaults::~CConnectionDefaults() = default;

BOOL CConnectionDefaults::FillDefaults(TRELM_HANDLE, TRELM_HANDLE, TRELM_HANDLE)
{
  return FALSE;
}

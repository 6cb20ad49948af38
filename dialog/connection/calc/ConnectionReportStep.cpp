#include "ConnectionReportStep.h"

BOOL WriteConnectionReport(TRELM_HANDLE, TRELM_HANDLE, TRELM_HANDLE, BYTE, int)
{
  return TRUE;
}

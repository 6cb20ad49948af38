// CConnectionReport: the report of a timber post on a timber sill (H9 and the post program).
#include "CConnectionReport.h"

bool CConnectionReport::WriteReportCrossPressure(BYTE bAppend, int)
{
  OpenReport("Name=Velk-Tirsk/H9%cTitel=Querpressung%cVersion=  %s%c%c", bAppend);
  CloseReport(bAppend);
  return true;
}

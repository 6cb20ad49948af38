// CConnectionReport: the dowel circle's report (H3): a post and a rail joined at a frame corner
// by dowels on a circle.
#include "CConnectionReport.h"

bool CConnectionReport::WriteReportDowelCircle(BYTE bAppend, int)
{
  return WriteFrameOnly("Name=Velk-Tirsk/H3%cTitel=Dübelkreis%cVersion=  %s%c%c", 5, bAppend);
}

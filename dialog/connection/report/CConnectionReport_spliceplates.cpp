// CConnectionReport: the splice plates' report (H4): a beam spliced by one-sided or two-sided
// plates with one fastener group, or a hinged and a rigid group.
#include "CConnectionReport.h"

bool CConnectionReport::WriteReportSplicePlates(BYTE bAppend, int)
{
  return WriteFrameOnly("Name=Velk-Tirsk/H4%cTitel=Laschenstoß%cVersion=  %s%c%c", 5, bAppend);
}

#include "CConnectionReport.h"
void CConnectionReport::WriteRoofDetailsResults(int, int, long) {}

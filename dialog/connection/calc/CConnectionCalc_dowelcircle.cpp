// CConnectionCalc: the dowel circle (H3).
#include "CConnectionCalc.h"

BYTE CConnectionCalc::CalcDowelCircle() { return FALSE; }

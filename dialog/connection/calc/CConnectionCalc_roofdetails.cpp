#include "CConnectionCalc.h"

BYTE CConnectionCalc::CalcRoofDetails() { return FALSE; }

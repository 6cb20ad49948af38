// CConnectionReport: the beam support's checks of a notched support and of a tenon.
#include "CConnectionReport.h"

void CConnectionReport::WriteBeamSupportNotch(bool) {}

void CConnectionReport::WriteBeamSupportTenon(bool) {}

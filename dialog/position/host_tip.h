// The library's one tip routine: registered by the host, called with the RTF tip file of the
// page or result table that becomes visible.
#pragma once

#include "HostInterface.h"

// A later registration replaces the earlier one; null removes it.
void SetShowRtfTipRoutine(TYPE_SHOWRTFTIP pRoutine);
TYPE_SHOWRTFTIP GetShowRtfTipRoutine();
// Hands the file to the routine; false (nothing done) while none is registered.
bool ShowRtfTip(LPCTSTR pszRtfFile);

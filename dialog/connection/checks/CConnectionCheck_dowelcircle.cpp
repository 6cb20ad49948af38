// CConnectionCheck: the dowel circle (H3).
#include "CConnectionCheck.h"

BYTE CConnectionCheck::CheckDowelCircle(CPlausiMessageList* pMessages) { return Empty(pMessages); }

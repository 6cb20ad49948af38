/*
 * Holds one routine pointer, null until a host sets it; tip requests go through it, a null file as
 * empty text.
 */
#include "host_tip.h"

namespace {
TYPE_SHOWRTFTIP g_pShowRtfTip = nullptr;
}

void SetShowRtfTipRoutine(TYPE_SHOWRTFTIP pRoutine) { g_pShowRtfTip = pRoutine; }

TYPE_SHOWRTFTIP GetShowRtfTipRoutine() { return g_pShowRtfTip; }

bool ShowRtfTip(LPCTSTR pszRtfFile)
{
  if (!g_pShowRtfTip)
    return false;
  g_pShowRtfTip(pszRtfFile ? pszRtfFile : "");
  return true;
}

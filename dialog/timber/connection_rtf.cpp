/*
 * Keeps one process-wide pointer to the report table in use; it is never null, because setting
 * null selects the library's table.
 */
#include "connection_rtf.h"

namespace {

// Filled by position, so the order must follow SConnectionRtf's fields.
const SConnectionRtf kPloven = {PLOVEN_1,  PLOVEN_2,  PLOVEN_7,  PLOVEN_9,  PLOVEN_11, PLOVEN_12,
                                PLOVEN_14, PLOVEN_17, PLOVEN_18, PLOVEN_19, PLOVEN_35, PLOVEN_41};
const SConnectionRtf* g_pRtf = &kPloven;

}  // namespace

const SConnectionRtf& GetConnectionRtf() { return *g_pRtf; }

void SetConnectionRtf(const SConnectionRtf* pRtf) { g_pRtf = pRtf ? pRtf : &kPloven; }

CString RtfEscape(LPCTSTR pszText)
{
  return CString(PlovenLiteralText(pszText ? pszText : "").c_str());
}

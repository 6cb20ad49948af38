// The rich edit control of this layer (classes "RichEdit20A", "RICHEDIT50W", "RichEdit"): it keeps
// the rich text streamed into it and the plain text read from it.
#pragma once

#include <windows.h>

#include <cstdint>

#define RICHEDIT_CLASSA "RichEdit20A"
#define RICHEDIT_CLASS RICHEDIT_CLASSA
#define MSFTEDIT_CLASS "RICHEDIT50W"

#define EM_CANPASTE (WM_USER + 50)
#define EM_EXGETSEL (WM_USER + 52)
#define EM_EXLIMITTEXT (WM_USER + 53)
#define EM_EXSETSEL (WM_USER + 55)
#define EM_GETCHARFORMAT (WM_USER + 58)
#define EM_GETEVENTMASK (WM_USER + 59)
#define EM_GETPARAFORMAT (WM_USER + 61)
#define EM_SETBKGNDCOLOR (WM_USER + 67)
#define EM_SETCHARFORMAT (WM_USER + 68)
#define EM_SETEVENTMASK (WM_USER + 69)
#define EM_SETPARAFORMAT (WM_USER + 71)
#define EM_SETTARGETDEVICE (WM_USER + 72)
#define EM_STREAMIN (WM_USER + 73)
#define EM_STREAMOUT (WM_USER + 74)
#define EM_GETTEXTRANGE (WM_USER + 75)

#define SF_TEXT 0x0001
#define SF_RTF 0x0002
#define SF_RTFNOOBJS 0x0003
#define SFF_SELECTION 0x8000

#define ENM_NONE 0x00000000
#define ENM_CHANGE 0x00000001
#define ENM_UPDATE 0x00000002
#define ENM_SELCHANGE 0x00080000

#define SCF_DEFAULT 0x0000
#define SCF_SELECTION 0x0001
#define SCF_ALL 0x0004

// The stream callback hands out (or takes) up to cb bytes and reports the count in *pcb; a
// non-zero result stops the stream. The cookie is pointer-sized.
typedef DWORD(CALLBACK* EDITSTREAMCALLBACK)(std::uintptr_t dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb);

typedef struct _editstream
{
  std::uintptr_t dwCookie;
  DWORD dwError;
  EDITSTREAMCALLBACK pfnCallback;
} EDITSTREAM;

typedef struct _charrange
{
  LONG cpMin;
  LONG cpMax;
} CHARRANGE;

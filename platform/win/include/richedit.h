// The rich edit control of this layer (classes "RichEdit20A", "RICHEDIT50W", "RichEdit"): a text
// model of paragraphs, runs and table rows, read from and written as RTF, worked by its messages.
#pragma once

#include <windows.h>

#include <cstdint>

// Gives code that works a rich edit control the window class names, message numbers, flag bits and
// structures they share. A caller fills a structure and passes its address with a message. In the
// format structures a mask says which fields count, so one property can change while the others
// stay. Text and RTF move through a callback that is handed one buffer at a time, and news for the
// parent travels in structures that begin with an NMHDR.
#define RICHEDIT_CLASSA "RichEdit20A"
#define RICHEDIT_CLASS RICHEDIT_CLASSA
#define MSFTEDIT_CLASS "RICHEDIT50W"

// Numbers from WM_USER up belong to the window class that receives them, so these have their
// meaning only when sent to a rich edit control.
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
#define EM_GETOLEINTERFACE (WM_USER + 60)
#define EM_GETSELTEXT (WM_USER + 62)
#define EM_SETOLECALLBACK (WM_USER + 70)
#define EM_REDO (WM_USER + 84)
#define EM_CANREDO (WM_USER + 85)
#define EM_SETTEXTEX (WM_USER + 97)
#define EM_GETZOOM (WM_USER + 224)
#define EM_SETZOOM (WM_USER + 225)

#define SF_TEXT 0x0001
#define SF_RTF 0x0002
// Shares its bits with the two formats above (1 | 2 = 3), so a test for SF_TEXT or SF_RTF alone
// also matches it; compare the whole format value.
#define SF_RTFNOOBJS 0x0003
// A flag added to a format: SF_RTF | SFF_SELECTION is 0x8002, the selection as RTF.
#define SFF_SELECTION 0x8000

#define ENM_NONE 0x00000000
#define ENM_CHANGE 0x00000001
#define ENM_UPDATE 0x00000002
#define ENM_SELCHANGE 0x00080000
#define ENM_KEYEVENTS 0x00010000
#define ENM_MOUSEEVENTS 0x00020000

#define EN_MSGFILTER 0x0700
#define EN_SELCHANGE 0x0702

#define SEL_EMPTY 0x0000
#define SEL_TEXT 0x0001
#define SEL_MULTICHAR 0x0004

#define SCF_DEFAULT 0x0000
#define SCF_SELECTION 0x0001
#define SCF_ALL 0x0004
#define SCF_USEUIRULES 0x0008

// EM_SETTEXTEX
#define ST_DEFAULT 0
#define ST_KEEPUNDO 1
#define ST_SELECTION 2

// Character format: mask bits and effects.
#define CFM_BOLD 0x00000001
#define CFM_ITALIC 0x00000002
#define CFM_UNDERLINE 0x00000004
#define CFM_STRIKEOUT 0x00000008
#define CFM_HIDDEN 0x00000100
// Covers both effect bits, CFE_SUBSCRIPT and CFE_SUPERSCRIPT (0x10000 | 0x20000), because the two
// exclude each other and are set or cleared together.
#define CFM_SUBSCRIPT 0x00030000
#define CFM_SUPERSCRIPT CFM_SUBSCRIPT
#define CFM_UNDERLINETYPE 0x00800000
#define CFM_BACKCOLOR 0x04000000
#define CFM_CHARSET 0x08000000
#define CFM_FACE 0x20000000
#define CFM_COLOR 0x40000000
#define CFM_SIZE 0x80000000
#define CFM_EFFECTS (CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR | CFM_STRIKEOUT)
#define CFM_ALL2 (CFM_EFFECTS | CFM_SIZE | CFM_FACE | CFM_CHARSET | CFM_HIDDEN | CFM_SUBSCRIPT | \
                  CFM_BACKCOLOR | CFM_UNDERLINETYPE)

#define CFE_BOLD 0x00000001
#define CFE_ITALIC 0x00000002
#define CFE_UNDERLINE 0x00000004
#define CFE_STRIKEOUT 0x00000008
#define CFE_HIDDEN 0x00000100
#define CFE_SUBSCRIPT 0x00010000
#define CFE_SUPERSCRIPT 0x00020000
#define CFE_AUTOBACKCOLOR CFM_BACKCOLOR
// Same bit as CFM_COLOR: in dwMask it says that the colour counts, in dwEffects that it is the
// automatic one and not crTextColor.
#define CFE_AUTOCOLOR CFM_COLOR

#define CFU_UNDERLINENONE 0
#define CFU_UNDERLINE 1
#define CFU_UNDERLINEWAVE 8

#define LF_FACESIZE_RICH 32

// All four names stand for one layout, so cbSize cannot tell a CHARFORMAT from a CHARFORMAT2 here.
typedef struct _charformat2a
{
  UINT cbSize;
  DWORD dwMask;
  DWORD dwEffects;
  // 20 twips make a point, so 12-point text has 240.
  LONG yHeight; // twips
  LONG yOffset;
  COLORREF crTextColor;
  BYTE bCharSet;
  BYTE bPitchAndFamily;
  // Holds 31 bytes of name and the closing zero.
  char szFaceName[LF_FACESIZE_RICH];
  WORD wWeight;
  SHORT sSpacing;
  COLORREF crBackColor;
  DWORD lcid;
  DWORD dwReserved;
  SHORT sStyle;
  WORD wKerning;
  BYTE bUnderlineType;
  BYTE bAnimation;
  BYTE bRevAuthor;
  BYTE bUnderlineColor;
} CHARFORMAT2A, CHARFORMAT2, CHARFORMATA, CHARFORMAT;

// Paragraph format: mask bits, alignments and numberings.
#define PFM_STARTINDENT 0x00000001
#define PFM_RIGHTINDENT 0x00000002
#define PFM_OFFSET 0x00000004
#define PFM_ALIGNMENT 0x00000008
#define PFM_TABSTOPS 0x00000010
#define PFM_NUMBERING 0x00000020
#define PFM_SPACEBEFORE 0x00000040
#define PFM_SPACEAFTER 0x00000080
#define PFM_LINESPACING 0x00000100
#define PFM_STYLE 0x00000400
#define PFM_NUMBERINGSTYLE 0x00002000
#define PFM_NUMBERINGTAB 0x00004000
#define PFM_NUMBERINGSTART 0x00008000
#define PFM_ALL2 (PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS | PFM_NUMBERING | \
                  PFM_SPACEBEFORE | PFM_SPACEAFTER | PFM_LINESPACING | PFM_STYLE | PFM_NUMBERINGSTYLE |       \
                  PFM_NUMBERINGTAB | PFM_NUMBERINGSTART)

#define PFA_LEFT 1
#define PFA_RIGHT 2
#define PFA_CENTER 3
#define PFA_JUSTIFY 4

#define PFN_BULLET 1
#define PFN_ARABIC 2
#define PFN_LCLETTER 3
#define PFN_UCLETTER 4
#define PFN_LCROMAN 5
#define PFN_UCROMAN 6

// Zero, so it cannot be tested as a bit; compare the whole style value.
#define PFNS_PAREN 0x0000
#define PFNS_PARENS 0x0100
#define PFNS_PERIOD 0x0200
#define PFNS_PLAIN 0x0300

#define MAX_TAB_STOPS 32

typedef struct _paraformat2
{
  UINT cbSize;
  DWORD dwMask;
  WORD wNumbering;
  WORD wEffects;
  LONG dxStartIndent; // twips
  LONG dxRightIndent;
  // Indent of the lines after the first, relative to the first: a start of 360 with an offset of
  // 360 puts them at 720.
  LONG dxOffset;
  WORD wAlignment;
  // Number of entries used in rgxTabs, at most MAX_TAB_STOPS.
  SHORT cTabCount;
  LONG rgxTabs[MAX_TAB_STOPS];
  LONG dySpaceBefore;
  LONG dySpaceAfter;
  LONG dyLineSpacing;
  SHORT sStyle; // -1 standard, -2 … -10 headings 1 to 9
  BYTE bLineSpacingRule;
  BYTE bOutlineLevel;
  WORD wShadingWeight;
  WORD wShadingStyle;
  WORD wNumberingStart;
  WORD wNumberingStyle;
  WORD wNumberingTab;
  WORD wBorderSpace;
  WORD wBorderWidth;
  WORD wBorders;
} PARAFORMAT2, PARAFORMAT;

#ifndef CP_ACP
#define CP_ACP 0
#endif

typedef struct _settextex
{
  DWORD flags;
  UINT codepage; // CP_ACP (UTF-8 here) or 1200 (UTF-16)
} SETTEXTEX;

// The stream callback hands out (or takes) up to cb bytes and reports the count in *pcb; a
// non-zero result stops the stream. The cookie is pointer-sized.
typedef DWORD(CALLBACK* EDITSTREAMCALLBACK)(std::uintptr_t dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb);

typedef struct _editstream
{
  // Wide enough for an object's address, which a 32-bit DWORD would cut on a 64-bit system.
  std::uintptr_t dwCookie;
  DWORD dwError;
  EDITSTREAMCALLBACK pfnCallback;
} EDITSTREAM;

// cpMax is the position after the last character, so 3 to 7 holds four characters and equal ends
// mean a bare caret.
typedef struct _charrange
{
  LONG cpMin;
  LONG cpMax;
} CHARRANGE;

typedef struct _textrangea
{
  CHARRANGE chrg;
  LPSTR lpstrText; // UTF-8, room for the range's text and its end
} TEXTRANGEA, TEXTRANGE;

// EN_SELCHANGE to the parent.
typedef struct _selchange
{
  // Must stay first: the parent receives the address as an NMHDR and casts it once the code is
  // known.
  NMHDR nmhdr;
  CHARRANGE chrg;
  WORD seltyp;
} SELCHANGE;

// EN_MSGFILTER to the parent before a key reaches the control; a non-zero answer consumes it.
typedef struct _msgfilter
{
  NMHDR nmhdr;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
} MSGFILTER;

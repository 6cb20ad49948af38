// The drawing part of the Windows API subset beyond libEMF's metafile GDI: device contexts of
// windows, text measured from one fixed font-metrics table, the drawing helpers of the user
// interface (rectangles, edges, frame controls, formatted text), system colours and metrics,
// regions, clipping and bitmaps as far as the system needs them.
//
// A window's device context is a metafile context that nobody keeps: what is painted into it is
// dropped, unless the window is painted into a real metafile (SaveWindowAsMetafile). Text extents
// do not depend on the fonts of the machine: every face has the widths of one table, scaled to the
// font's height (a few fixed-pitch faces have one width for every character).
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// libEMF implements these for its metafiles without keeping the state this layer needs (the
// selected font for text extents, a stack for SaveDC, regions and bitmaps, text as UTF-8); callers
// reach this layer's versions by the usual names, which forward to libEMF.
HGDIOBJ WINAPI OstrelSelectObject(HDC dc, HGDIOBJ object);
INT WINAPI OstrelSaveDC(HDC dc);
BOOL WINAPI OstrelRestoreDC(HDC dc, INT level);
BOOL WINAPI OstrelDeleteObject(HGDIOBJ object);
INT WINAPI OstrelGetObjectA(HGDIOBJ object, INT size, LPVOID buffer);
BOOL WINAPI OstrelGetTextExtentPoint32A(HDC dc, LPCSTR text, INT length, LPSIZE size);
BOOL WINAPI OstrelGetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
BOOL WINAPI OstrelTextOutA(HDC dc, INT x, INT y, LPCSTR text, INT length);
BOOL WINAPI OstrelExtTextOutA(HDC dc, INT x, INT y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                              const INT* dx);
COLORREF WINAPI OstrelSetTextColor(HDC dc, COLORREF colour);
COLORREF WINAPI OstrelSetBkColor(HDC dc, COLORREF colour);
INT WINAPI OstrelSetBkMode(HDC dc, INT mode);

#ifdef __cplusplus
}
#endif

#define SelectObject OstrelSelectObject
#define SaveDC OstrelSaveDC
#define RestoreDC OstrelRestoreDC
#define DeleteObject OstrelDeleteObject
#define GetObjectA OstrelGetObjectA
#undef GetObject
#define GetObject OstrelGetObjectA
#define GetTextExtentPoint32A OstrelGetTextExtentPoint32A
#undef GetTextExtentPoint32
#define GetTextExtentPoint32 OstrelGetTextExtentPoint32A
#define GetTextMetricsA OstrelGetTextMetricsA
#undef GetTextMetrics
#define GetTextMetrics OstrelGetTextMetricsA
#define TextOutA OstrelTextOutA
#undef TextOut
#define TextOut OstrelTextOutA
#define ExtTextOutA OstrelExtTextOutA
#undef ExtTextOut
#define ExtTextOut OstrelExtTextOutA
#define SetTextColor OstrelSetTextColor
#define SetBkColor OstrelSetBkColor
#define SetBkMode OstrelSetBkMode

#ifndef DrawText
#define DrawText DrawTextA
#endif
#ifndef DrawTextEx
#define DrawTextEx DrawTextExA
#endif
#ifndef GetTextExtentPoint
#define GetTextExtentPoint GetTextExtentPointA
#endif
#ifndef GetTextExtentExPoint
#define GetTextExtentExPoint GetTextExtentExPointA
#endif
#ifndef CreateFontIndirect
#define CreateFontIndirect CreateFontIndirectA
#endif
#ifndef CreateFont
#define CreateFont CreateFontA
#endif
#ifndef LoadBitmap
#define LoadBitmap LoadBitmapA
#endif
#ifndef LoadImage
#define LoadImage LoadImageA
#endif
#ifndef GetCharWidth32
#define GetCharWidth32 GetCharWidth32A
#endif
#ifndef GetTextFace
#define GetTextFace GetTextFaceA
#endif
#ifndef CreateEnhMetaFile
#define CreateEnhMetaFile CreateEnhMetaFileA
#endif
#ifndef GetEnhMetaFile
#define GetEnhMetaFile GetEnhMetaFileA
#endif

#ifndef SM_CXFOCUSBORDER
#define SM_CXFOCUSBORDER 83
#define SM_CYFOCUSBORDER 84
#endif
#ifndef COLOR_HOTLIGHT
#define COLOR_HOTLIGHT 26
#endif
#ifndef COLOR_GRADIENTACTIVECAPTION
#define COLOR_GRADIENTACTIVECAPTION 27
#define COLOR_GRADIENTINACTIVECAPTION 28
#endif
#ifndef COLOR_MENUHILIGHT
#define COLOR_MENUHILIGHT 29
#define COLOR_MENUBAR 30
#endif

#ifdef __cplusplus

#include <string>

// The metrics of the fixed table for a font (what GetTextMetrics reports for it), and the width
// of a UTF-8 text in it, for layers that measure without a device context.
TEXTMETRICA FontTableMetrics(const LOGFONTA& font);
int FontTableTextWidth(const LOGFONTA& font, const char* text, int length);
// The font a device context has selected (the default font of a new context when none was).
LOGFONTA CurrentDCFont(HDC dc);
// What a stock font object stands for (DEFAULT_GUI_FONT is "MS Shell Dlg" of 8 points).
bool StockFontLogFont(HGDIOBJ object, LOGFONTA* font);
// A device context that draws nowhere, width × height pixels, released with DeleteDC.
HDC CreateNullDC(int width, int height);
// UTF-8 to UTF-16 (what metafiles hold), invalid bytes taken as Latin-1.
std::u16string Utf8ToUtf16(const char* text, int length);

#endif

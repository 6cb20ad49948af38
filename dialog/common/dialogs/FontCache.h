// FontCache: the library's fonts, each created once and handed to every dialog that asks for the
// same face, style, height and weight; and bold, italic, normal-weight or double-height copies of
// a control's current font.
#pragma once

#include <afxwin.h>

class FontCache
{
public:
  // The font of that description ("%s-%d-%d-%d-%d": face, italic, underline, height, weight),
  // created on the first request; it lives until the library is unloaded.
  static CFont* GetFont(LPCTSTR pszFace, BOOL bItalic, BOOL bUnderline, int nHeight, int nWeight);

  // Give the window the cached font that matches its current font except weight 700, italic,
  // weight 400 or twice the height; redrawn. A window without a font of its own starts from the
  // system's default dialog font.
  static void SetBoldFont(CWnd* pWnd);
  static void SetItalicFont(CWnd* pWnd);
  static void SetNormalWeightFont(CWnd* pWnd);
  static void SetDoubleHeightFont(CWnd* pWnd);

  // The number of fonts created so far.
  static int GetCount();
};

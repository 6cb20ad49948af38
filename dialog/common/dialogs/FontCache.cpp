/*
 * Hands out shared fonts from one map keyed by their description. The styling functions read a
 * control's current font, change one property and ask GetFont for the result, so equal requests
 * end at the same CFont. The map owns the fonts: a caller must not delete one, or the map would
 * hand out a dead pointer.
 */
#include "FontCache.h"

#include <afxcoll.h>

namespace
{
// The map owns its fonts and deletes them with itself when the library is unloaded.
struct FontMap
{
  CMapStringToPtr map;
  ~FontMap()
  {
    POSITION pos = map.GetStartPosition();
    while (pos)
    {
      CString key;
      void* pFont = nullptr;
      // Moves pos on and sets it to null after the last entry, which ends the loop.
      map.GetNextAssoc(pos, key, pFont);
      delete static_cast<CFont*>(pFont);
    }
    map.RemoveAll();
  }
};

FontMap& Fonts()
{
  static FontMap fonts;
  return fonts;
}

bool CurrentLogFont(CWnd* pWnd, LOGFONT& lf)
{
  if (!pWnd || !pWnd->m_hWnd)
    return false;
  HGDIOBJ hFont = static_cast<HGDIOBJ>(pWnd->SendMessage(WM_GETFONT));
  // A control that was never given a font answers WM_GETFONT with null.
  if (!hFont)
    hFont = ::GetStockObject(DEFAULT_GUI_FONT);
  return hFont && ::GetObjectA(hFont, sizeof lf, &lf) == static_cast<int>(sizeof lf);
}

enum class Variant
{
  Bold,
  Italic,
  NormalWeight,
  DoubleHeight
};

void SetVariant(CWnd* pWnd, Variant variant)
{
  LOGFONT lf{};
  if (!CurrentLogFont(pWnd, lf))
    return;
  BOOL bItalic = lf.lfItalic ? TRUE : FALSE;
  int nHeight = lf.lfHeight;
  int nWeight = lf.lfWeight;
  // The other properties stay as they are, so styles add up: bold followed by italic gives bold
  // italic.
  switch (variant)
  {
  case Variant::Bold: nWeight = FW_BOLD; break;
  case Variant::Italic: bItalic = TRUE; break;
  case Variant::NormalWeight: nWeight = FW_NORMAL; break;
  // The sign is kept, -12 becomes -24, and a further call doubles again.
  case Variant::DoubleHeight: nHeight *= 2; break;
  }
  // When no font can be made, the control keeps its present one.
  if (CFont* pFont = FontCache::GetFont(lf.lfFaceName, bItalic, lf.lfUnderline ? TRUE : FALSE, nHeight, nWeight))
    pWnd->SetFont(pFont, TRUE);
}
}

CFont* FontCache::GetFont(LPCTSTR pszFace, BOOL bItalic, BOOL bUnderline, int nHeight, int nWeight)
{
  CString key;
  // Arial, upright, not underlined, height -12, weight 700 gives "Arial-0-0--12-700". Flags are
  // reduced to 0 or 1, so any nonzero value finds the same entry.
  key.Format("%s-%d-%d-%d-%d", pszFace ? pszFace : "", bItalic ? 1 : 0, bUnderline ? 1 : 0, nHeight, nWeight);
  void* pFound = nullptr;
  if (Fonts().map.Lookup(key, pFound))
    return static_cast<CFont*>(pFound);
  CFont* pFont = new CFont;
  if (!pFont->CreateFont(nHeight, 0, 0, 0, nWeight, static_cast<BYTE>(bItalic ? 1 : 0),
                         static_cast<BYTE>(bUnderline ? 1 : 0), 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, pszFace ? pszFace : ""))
  {
    // A failed font is not stored, so the next request tries again.
    delete pFont;
    return nullptr;
  }
  Fonts().map.SetAt(key, pFont);
  return pFont;
}

void FontCache::SetBoldFont(CWnd* pWnd) { SetVariant(pWnd, Variant::Bold); }
void FontCache::SetItalicFont(CWnd* pWnd) { SetVariant(pWnd, Variant::Italic); }
void FontCache::SetNormalWeightFont(CWnd* pWnd) { SetVariant(pWnd, Variant::NormalWeight); }
void FontCache::SetDoubleHeightFont(CWnd* pWnd) { SetVariant(pWnd, Variant::DoubleHeight); }

int FontCache::GetCount() { return static_cast<int>(Fonts().map.GetCount()); }

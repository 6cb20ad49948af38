// ConnectionDrawingTexts: the label helpers every connection sketch uses: translation of sketch
// texts, size and dimension labels, and lookups in lists that come from documents.
#pragma once

#include <afx.h>
#include <afxcoll.h>

// A sketch text in the user's language.
CString Tr(LPCTSTR pszText);
// The label of a size: the number format when the stored size is given (not 0), else the
// translated symbol (the drawing then uses the size's default).
CString SizeLabel(double dStored, LPCTSTR pszSymbol, LPCTSTR pszFormat);
// The text of a 2D dimension: empty when the label is its number format (the control then writes
// the measured length), else the label (a symbol, "?").
CString Label2D(LPCTSTR pszLabel, LPCTSTR pszFormat);
// Entry i of a list, or an empty text for an index outside it (damaged documents carry any index).
CString ListEntry(const CStringArray& arrList, int i);

// A point or direction of the 3D control.
struct P3
{
  P3(double x, double y, double z) : v{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)} {}
  operator const float*() const { return v; }
  float v[3];
};

// Shared pieces of the plot tests: a device context that draws nowhere and a drawing context
// whose text measuring gives fixed sizes, so that placement does not depend on fonts.
#pragma once

#include "C1Plot.h"

#include <string>
#include <vector>

struct NullDC
{
  CDC dc;
  NullDC() { dc.Attach(CreateNullDC(1000, 1000)); }
  ~NullDC() { DeleteDC(dc.Detach()); }
};

class FixedPlot : public C1Plot
{
public:
  using C1Plot::C1Plot;

  // Every character is charWidth wide, every line textHeight high (internal units).
  int DrawText(const CString& sText, RECT& r, UINT nFormat) override
  {
    (void)nFormat;
    if (sText.IsEmpty())
      return 0;
    CString s = sText;
    s.Trim();
    r.right = r.left + charWidth * s.GetLength();
    r.bottom = r.top + (s.IsEmpty() ? 0 : textHeight);
    return 1;
  }
  bool DrawBitmap(const CString& sName, int l, int t, int r, int b) override
  {
    asked.push_back(static_cast<const char*>(sName));
    return recordOnly ? true : C1Plot::DrawBitmap(sName, l, t, r, b);
  }
  // the plot as if the bitmap library were missing (the handle itself is the process's)
  void DropBitmapLibrary() { m_hBitmapLib = 0; }

  int charWidth = 100;
  int textHeight = 100;
  bool recordOnly = false;
  std::vector<std::string> asked;
};

// CTitleTip: the tip the kit shows over a cell whose text does not fit it (or whose grid gives a
// tip text of its own). Without a screen it keeps what it would show.
#pragma once

#include <afxwin.h>

class CTitleTip : public CWnd {
  DECLARE_DYNAMIC(CTitleTip)
 public:
  CTitleTip() = default;
  ~CTitleTip() override;

  BOOL Create(CWnd* pParentWnd);
  // Shows the text over the rectangle (client coordinates of the parent), unless it fits the
  // rectangle and was not asked for explicitly.
  void Show(CRect rectTitle, LPCTSTR lpszTitleText, int xoffset = 0, LPRECT lpHoverRect = nullptr,
            const LOGFONT* lpLogFont = nullptr, BOOL bForce = FALSE);
  void Hide();
  BOOL IsShown() const { return m_bShown; }
  CString GetShownText() const { return m_strTitle; }
  CRect GetHoverRect() const { return m_rectHover; }

 protected:
  CWnd* m_pParentWnd = nullptr;
  CRect m_rectHover;
  CString m_strTitle;
  BOOL m_bShown = FALSE;
};

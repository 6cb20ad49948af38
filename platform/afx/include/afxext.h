// CControlBar and CToolBar: a bar of command buttons at the top of a window without a screen; the
// buttons keep their style, check and enabled state, a click sends the command to the owner, and
// the bar answers the toolbar messages (TB_CHECKBUTTON, TB_ISBUTTONCHECKED, TB_ENABLEBUTTON …).
#pragma once

#include <afxwin.h>
#include <commctrl.h>

#include <vector>

#define ID_SEPARATOR 0
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF
#define AFX_IDW_TOOLBAR 0xE800

#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_SIZE_DYNAMIC 0x0080L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)

#define TBBS_BUTTON TBSTYLE_BUTTON
#define TBBS_SEPARATOR TBSTYLE_SEP
#define TBBS_CHECKBOX TBSTYLE_CHECK
#define TBBS_CHECKED 0x0100
#define TBBS_DISABLED 0x0400

// A toolbar resource declared in code: the button image size and the commands left to right,
// ID_SEPARATOR for a bar.
void AFXAPI AfxRegisterToolBarResource(UINT nIDResource, int cxButton, int cyButton, const std::vector<UINT>& commands);

class CControlBar : public CWnd {
 public:
  void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
  DWORD GetBarStyle() const { return m_dwStyle; }
  // The bar's height for the layout of its parent (pixels).
  virtual int GetBarHeight() const = 0;

 protected:
  DWORD m_dwStyle = 0;
};

class CToolBar : public CControlBar {
 public:
  // ---- Creation
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
  BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                CRect rcBorders = CRect(0, 0, 0, 0), UINT nID = AFX_IDW_TOOLBAR);
  // The buttons of a registered resource in place of the present ones; FALSE for an unknown id.
  BOOL LoadToolBar(UINT nIDResource);
  BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

  // ---- Buttons (indices count the separators; outside the range nothing happens, -1 / 0 answers)
  int GetCount() const { return static_cast<int>(m_buttons.size()); }
  int CommandToIndex(UINT nIDFind) const;
  UINT GetItemID(int nIndex) const;
  // The button's rectangle in the bar's client coordinates; empty outside the range.
  void GetItemRect(int nIndex, LPRECT lpRect) const;
  UINT GetButtonStyle(int nIndex) const;
  void SetButtonStyle(int nIndex, UINT nStyle);
  // A separator's image index is its width in pixels.
  void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
  void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
  BOOL EnableButton(UINT nID, BOOL bEnable = TRUE);
  BOOL IsButtonEnabled(UINT nID) const;
  BOOL IsButtonChecked(UINT nID) const;

  int GetBarHeight() const override;

  // ---- For tests: the tool-tip text the owner gives a button (TTN_NEEDTEXT with the command as
  // the tool id), as the tip would show it.
  CString GetButtonToolTip(UINT nID);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Button {
    UINT id = 0;
    UINT style = 0;   // TBBS_ / TBSTYLE_ bits
    UINT state = TBSTATE_ENABLED;
    int image = 0;    // for a separator its width
  };
  void Click(int nIndex);
  int IndexAt(CPoint point) const;

  std::vector<Button> m_buttons;
  int m_cxButton = 23, m_cyButton = 22; // image + 7 pixels each way
};

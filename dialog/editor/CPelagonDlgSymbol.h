// CPelagonDlgSymbol: the modeless palette of Greek letters and special characters of the font
// "Symbol" beside the editor; its buttons insert their character into the editor control.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "CPelagonRichEditCtrl.h"

class CPelagonDlgSymbol : public CDialog
{
public:
  enum
  {
    IDD = 11513,
    IDC_SIZE_OFFSET = 1001,
    IDC_SPIN = 1003,
    IDC_FIRST_SYMBOL = 11570,
    IDC_LAST_SYMBOL = 11714,
    kSymbolCount = IDC_LAST_SYMBOL - IDC_FIRST_SYMBOL + 1,
  };

  // pCtrl: the editor control the buttons insert into; pShown: the editor dialog's flag that
  // the palette is shown (Cancel clears it); neither owned, both may be null.
  CPelagonDlgSymbol(COleRichEditCtrl* pCtrl, int* pShown, CWnd* pOwner);
  ~CPelagonDlgSymbol() override;

  // Makes the modeless window with the editor dialog as owner and parent.
  BOOL Create(CWnd* pParent);
  // The character code of a button id in the font "Symbol" ('\0' outside the range), and the
  // button's caption: that code as a character of the text (UTF-8).
  static char SymbolOfButton(int nId);
  static CString SymbolCaption(int nId);

  CSpinButtonCtrl m_Spin;
  int m_nSizeOffset = 0;  // points added to the selection's height
  CBtnInsertSymbol m_Buttons[kSymbolCount];
  CWnd* m_pOwnerDlg;
  COleRichEditCtrl* m_pCtrl;
  int* m_pShown;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()
};

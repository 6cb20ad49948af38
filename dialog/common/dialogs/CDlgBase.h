// CDlgBase: the base of every tab page and sub-dialog of a module dialog, with a resize helper,
// a table of tool tips and the context-menu commands of the sketches it shows.
#pragma once

#include "CResizeCtrl.h"
#include "sketch_menu.h"

#include <afxwin.h>

#include <vector>

class CBaseData;

class CDlgBase : public CDialog
{
  DECLARE_DYNAMIC(CDlgBase)

public:
  explicit CDlgBase(UINT nIDTemplate, CWnd* pParent = NULL);
  ~CDlgBase() override;

  // ---- What a page adds to the framework's dialog
  // Gives the page the data object it edits.
  virtual void SetData(CBaseData* pData) = 0;
  // Remember and restore the view of a 3D sketch page; nothing on other pages.
  virtual void SavePerspective() {}
  virtual void RestorePerspective() {}

  // ---- Tool tips: the texts are not copied and must live as long as the dialog
  void AddToolTip(UINT nControlId, LPCTSTR pszText);
  void SetToolTip(UINT nControlId, LPCTSTR pszText);  // replaces every text of that control
  void RemoveToolTip(UINT nControlId);
  void ToolTipsOn() { EnableToolTips(TRUE); }
  void ToolTipsOff() { EnableToolTips(FALSE); }

  // The 3D sketch's context-menu command: 10 and 20 save and restore the view, the others switch
  // a 3D option or change the 3D text scale; true when the command was one of these.
  bool OnSketchMenu3D(int nCommand, CSketchOptions* pOptions);

  CResizeCtrl m_ResizeCtrl;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  // The text request of a tool tip whose id is a control's window.
  afx_msg BOOL OnToolTipNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

private:
  struct ToolTipEntry
  {
    UINT nControlId;
    LPCTSTR pszText;
  };
  std::vector<ToolTipEntry> m_arrToolTips;  // in the order added
};

// CDlgBase: the base of every tab page and sub-dialog of a module dialog, with a resize helper,
// a table of tool tips and the context-menu commands of the sketches it shows.
#pragma once

#include "CResizeCtrl.h"

#include <afxwin.h>

#include <vector>

class CBaseData;

// The sketch and output options of a position that the sketch context menus switch, reached by
// their document keys ("bemassung2d", "lasten3d", "skizzeresult_geom" …). The record of a module
// (the roof's DACH_GrafikType) implements it.
class CSketchOptions
{
public:
  // The 0/1 switch stored under the key, null when the record has none.
  virtual int* GetSketchSwitch(LPCTSTR pszKey) = 0;
  // The text scale "schriftgrad2d" or "schriftgrad3d" (factor, 1 = normal size).
  virtual double* GetSketchTextScale(bool b3D) = 0;

protected:
  ~CSketchOptions() = default;
};

// The 2D sketch's context-menu command: switches the 2D or result option the command stands for,
// or changes the 2D text scale; true when the command was one of these (the caller redraws).
bool ToggleSketchOption(int nCommand, CSketchOptions* pOptions);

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

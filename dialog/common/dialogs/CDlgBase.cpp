/*
 * Gives the pages of a module dialog their tool tips and the commands of the 3D sketch menu. The
 * tips are kept as pairs of control id and text; the framework asks for a text by notification
 * when a tip is about to show, and the first matching pair answers.
 */
#include "CDlgBase.h"

#include <commctrl.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CDlgBase, CDialog)

BEGIN_MESSAGE_MAP(CDlgBase, CDialog)
  ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFFFFFFu, OnToolTipNeedText)
END_MESSAGE_MAP()

CDlgBase::CDlgBase(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CDlgBase::~CDlgBase() = default;

BOOL CDlgBase::OnInitDialog() { return CDialog::OnInitDialog(); }

void CDlgBase::OnOK() { CDialog::OnOK(); }

void CDlgBase::OnCancel() { CDialog::OnCancel(); }

// Appends without looking for an older entry; as the search stops at the first match, a second
// text for a control shows only once the first is removed.
void CDlgBase::AddToolTip(UINT nControlId, LPCTSTR pszText)
{
  EnableToolTips(TRUE);
  m_arrToolTips.push_back(ToolTipEntry{nControlId, pszText});
}

void CDlgBase::SetToolTip(UINT nControlId, LPCTSTR pszText)
{
  // Removes all older entries first, otherwise the new text would stay hidden behind them.
  RemoveToolTip(nControlId);
  AddToolTip(nControlId, pszText);
}

void CDlgBase::RemoveToolTip(UINT nControlId)
{
  m_arrToolTips.erase(std::remove_if(m_arrToolTips.begin(), m_arrToolTips.end(),
                                     [&](const ToolTipEntry& e) { return e.nControlId == nControlId; }),
                      m_arrToolTips.end());
}

BOOL CDlgBase::OnToolTipNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
{
  (void)nID;
  NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
  // Only with TTF_IDISHWND is idFrom a window handle that GetDlgCtrlID can resolve.
  if (!pInfo || !(pInfo->uFlags & TTF_IDISHWND))
    return FALSE;
  const UINT nControlId = static_cast<UINT>(::GetDlgCtrlID(static_cast<HWND>(pNMHDR->idFrom)));
  pInfo->szText[0] = 0;
  // Points to the emptied buffer, so a control without an entry gets an empty text.
  pInfo->lpszText = pInfo->szText;
  for (const ToolTipEntry& e : m_arrToolTips)
    if (e.nControlId == nControlId)
    {
      pInfo->lpszText = const_cast<LPSTR>(e.pszText ? e.pszText : "");
      break;
    }
  if (pResult)
    *pResult = 0;
  return TRUE;
}

bool CDlgBase::OnSketchMenu3D(int nCommand, CSketchOptions* pOptions)
{
  // The two view commands come first and do not use pOptions, which may be null for them.
  if (nCommand == SKETCH_CMD_SAVE_PERSPECTIVE)
  {
    SavePerspective();
    return true;
  }
  if (nCommand == SKETCH_CMD_RESTORE_PERSPECTIVE)
  {
    RestorePerspective();
    return true;
  }
  return ToggleSketchOption3D(nCommand, pOptions);
}

#include "CDlgBase.h"

#include <commctrl.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CDlgBase, CDialog)

BEGIN_MESSAGE_MAP(CDlgBase, CDialog)
  ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFFFFFFu, OnToolTipNeedText)
END_MESSAGE_MAP()

namespace
{
// The commands both sketch menus share and the switch each one flips, 2D and 3D.
struct SketchSwitch
{
  int nCommand;
  LPCTSTR pszKey2D;
  LPCTSTR pszKey3D;
};

const SketchSwitch kSwitches[] = {
    {30, "bemassung2d", "bemassung3d"},
    {70, "koecherloch2d", "koecherloch3d"},
    {80, "grundwasser2d", "grundwasser3d"},
    {90, "schichten2d", "schichten3d"},
    {100, "lasten2d", "lasten3d"},
    {110, "hlasten2d", "hlasten3d"},
    {120, "vlasten2d", "vlasten3d"},
    {130, "zlasten2d", "zlasten3d"},
    {140, "auflager2d", "auflager3d"},
    {150, "skizze2d", "skizze3d"},
    {160, "erdreich2d", "erdreich3d"},
    {170, "querschnittsverst2d", "querschnittsverst3d"},
    {180, "fundtransparent2d", "fundtransparent3d"},
};

// The result sketch's switches, commands 1030 to 1046 in this order (2D only).
const LPCTSTR kResultSwitches[] = {
    "skizzeresult_geom",        "skizzeresult_bome",        "skizzeresult_bewe",       "skizzeresult_stue",
    "skizzeresult_gebr",        "skizzeresult_stand",       "skizzeresult_beme",       "skizzeresult_spann_kopf",
    "skizzeresult_spann_fuss",  "skizzeresult_spann_mitte", "skizzeresult_schub_kopf", "skizzeresult_schub_fuss",
    "skizzeresult_schub_mitte", "skizzeresult_druck_kopf",  "skizzeresult_druck_fuss", "skizzeresult_druck_mitte",
    "skizzeresult_druck_zusatz",
};

bool Flip(CSketchOptions* pOptions, LPCTSTR pszKey)
{
  int* pSwitch = pOptions->GetSketchSwitch(pszKey);
  if (!pSwitch)
    return false;
  *pSwitch = *pSwitch ? 0 : 1;
  return true;
}

// Commands 40, 50 and 60 on the text scale: raised by 0.1, reset to 1, lowered by 0.1 (back to
// 1 when that makes it negative).
bool ChangeTextScale(int nCommand, CSketchOptions* pOptions, bool b3D)
{
  double* pScale = pOptions->GetSketchTextScale(b3D);
  if (!pScale)
    return false;
  if (nCommand == 40)
    *pScale += 0.1;
  else if (nCommand == 50)
    *pScale = 1.0;
  else
  {
    *pScale -= 0.1;
    if (*pScale < 0.0)
      *pScale = 1.0;
  }
  return true;
}

bool SketchCommand(int nCommand, CSketchOptions* pOptions, bool b3D)
{
  if (!pOptions)
    return false;
  if (nCommand == 40 || nCommand == 50 || nCommand == 60)
    return ChangeTextScale(nCommand, pOptions, b3D);
  for (const SketchSwitch& s : kSwitches)
    if (s.nCommand == nCommand)
      return Flip(pOptions, b3D ? s.pszKey3D : s.pszKey2D);
  constexpr int nResults = static_cast<int>(sizeof kResultSwitches / sizeof kResultSwitches[0]);
  if (!b3D && nCommand >= 1030 && nCommand < 1030 + nResults)
    return Flip(pOptions, kResultSwitches[nCommand - 1030]);
  return false;
}
}

bool ToggleSketchOption(int nCommand, CSketchOptions* pOptions)
{
  return SketchCommand(nCommand, pOptions, false);
}

CDlgBase::CDlgBase(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CDlgBase::~CDlgBase() = default;

BOOL CDlgBase::OnInitDialog() { return CDialog::OnInitDialog(); }

void CDlgBase::OnOK() { CDialog::OnOK(); }

void CDlgBase::OnCancel() { CDialog::OnCancel(); }

void CDlgBase::AddToolTip(UINT nControlId, LPCTSTR pszText)
{
  EnableToolTips(TRUE);
  m_arrToolTips.push_back(ToolTipEntry{nControlId, pszText});
}

void CDlgBase::SetToolTip(UINT nControlId, LPCTSTR pszText)
{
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
  if (!pInfo || !(pInfo->uFlags & TTF_IDISHWND))
    return FALSE;
  const UINT nControlId = static_cast<UINT>(::GetDlgCtrlID(static_cast<HWND>(pNMHDR->idFrom)));
  pInfo->szText[0] = 0;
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
  if (nCommand == 10)
  {
    SavePerspective();
    return true;
  }
  if (nCommand == 20)
  {
    RestorePerspective();
    return true;
  }
  return SketchCommand(nCommand, pOptions, true);
}

/*
 * Shows the progress of work that runs on the same thread as the window, so messages are handled
 * just when the work calls in. Create disables the owner and opens the window; the position calls
 * and CheckCancelButton first empty the message queue, then act. A press on cancel merely sets a
 * flag, which the work has to fetch through CheckCancelButton and obey. Range and step are kept in
 * members as well as in the bar, so they can be set before the window exists.
 */
#include "CProgressDlg.h"

#include "StringTable.h"

#include <sarnik.h>

#include <algorithm>

namespace
{
enum : UINT
{
  IDC_PROGRESS = 11000,
  IDC_PERCENT = 11001,
  IDC_STATUS = 11002,
};

const char kApp[] = "Ostrel Eingabe";
const char kLib[] = "zaduro_v_ovovuv";
const char kCls[] = "ProgressDlg";

void RegisterTemplate()
{
  // The static's initializer runs once, so further dialogs do not register the template again.
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CProgressDlg::IDD;
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
    t.caption = "Fortschritt";
    t.cx = 200;
    t.cy = 58;
    t.items = {
        {PROGRESS_CLASSA, "", IDC_PROGRESS, WS_BORDER, 7, 7, 186, 10},
        {"STATIC", " 0 %", IDC_PERCENT, SS_LEFT, 7, 21, 30, 8},
        {"STATIC", "", IDC_STATUS, SS_LEFT, 40, 21, 153, 8},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, 75, 37, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}

CProgressDlg::CProgressDlg(UINT nCaptionID) : CDialog(IDD), m_nCaptionID(nCaptionID ? nCaptionID : 505)
{
  RegisterTemplate();
}

// Covers a dialog that goes out of scope while still open: without this the owner would stay
// disabled.
CProgressDlg::~CProgressDlg()
{
  if (m_hWnd)
  {
    ReEnableOwner();
    CDialog::DestroyWindow();
  }
}

BOOL CProgressDlg::Create(CWnd* pParent)
{
  // The owner is the top-level window of the parent (of the main window without one).
  CWnd* pFrom = pParent ? pParent : AfxGetMainWnd();
  m_hOwner = pFrom && pFrom->m_hWnd ? ::GetAncestor(pFrom->m_hWnd, GA_ROOT) : 0;
  // An owner that is already disabled is left alone and not remembered, so closing this window
  // does not enable what someone else had disabled.
  if (m_hOwner && ::IsWindowEnabled(m_hOwner))
  {
    ::EnableWindow(m_hOwner, FALSE);
    m_bOwnerDisabled = true;
  }
  if (!CDialog::Create(IDD, m_hOwner ? CWnd::FromHandle(m_hOwner) : NULL))
  {
    ReEnableOwner();
    return FALSE;
  }
  return TRUE;
}

void CProgressDlg::ReEnableOwner()
{
  if (m_bOwnerDisabled && m_hOwner && ::IsWindow(m_hOwner))
    ::EnableWindow(m_hOwner, TRUE);
  m_bOwnerDisabled = false;
}

BOOL CProgressDlg::DestroyWindow()
{
  // Must come before the window is destroyed: with its owner still disabled, Windows would
  // activate some other window instead.
  ReEnableOwner();
  return CDialog::DestroyWindow();
}

void CProgressDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROGRESS, m_Progress);
}

BOOL CProgressDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate(kApp, kLib, kCls, m_hWnd);
  // Brings values set before Create into the bar, which did not exist then.
  m_Progress.SetRange(static_cast<short>(m_nLower), static_cast<short>(m_nUpper));
  m_Progress.SetStep(m_nStep);
  m_Progress.SetPos(m_nLower);
  CString strCaption;
  LoadResourceString(m_nCaptionID, strCaption);
  SetWindowText(SARNIK_Translate(kApp, kLib, kCls, strCaption));
  return TRUE;
}

void CProgressDlg::OnCancel()
{
  // The window stays open; the operation looks at the flag when it can stop.
  m_bCancel = true;
}

void CProgressDlg::PumpPendingMessages()
{
  MSG msg;
  while (::PeekMessageA(&msg, 0, 0, 0, PM_REMOVE))
  {
    // PM_REMOVE has taken the quit message out of the queue, so it is posted again; returning at
    // once keeps this loop from fetching it a second time.
    if (msg.message == WM_QUIT)
    {
      // The application's request to end belongs to its own message loop.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    // Gives the dialog its keyboard handling, such as Tab and Escape; a message handled here must
    // not be dispatched again.
    if (m_hWnd && ::IsDialogMessageA(m_hWnd, &msg))
      continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

void CProgressDlg::SetRange(int nLower, int nUpper)
{
  m_nLower = nLower;
  m_nUpper = nUpper;
  if (m_Progress.m_hWnd)
    m_Progress.SetRange(static_cast<short>(nLower), static_cast<short>(nUpper));
}

int CProgressDlg::SetStep(int nStep)
{
  const int nPrevious = m_nStep;
  m_nStep = nStep;
  if (m_Progress.m_hWnd)
    m_Progress.SetStep(nStep);
  return nPrevious;
}

int CProgressDlg::SetProgressPos(int nPos)
{
  PumpPendingMessages();
  // Tested after the messages were dispatched, because a handler may have closed the window
  // meanwhile. Without a bar the result is 0.
  if (!m_Progress.m_hWnd)
    return 0;
  const int nPrevious = m_Progress.SetPos(nPos);
  UpdatePercent(nPos);
  return nPrevious;
}

int CProgressDlg::OffsetProgressPos(int nDelta)
{
  PumpPendingMessages();
  if (!m_Progress.m_hWnd)
    return 0;
  const int nPrevious = m_Progress.OffsetPos(nDelta);
  UpdatePercent(nPrevious + nDelta);
  return nPrevious;
}

int CProgressDlg::StepIt()
{
  PumpPendingMessages();
  if (!m_Progress.m_hWnd)
    return 0;
  const int nPrevious = m_Progress.StepIt();
  UpdatePercent(nPrevious + m_nStep);
  return nPrevious;
}

void CProgressDlg::SetStatusText(LPCTSTR pszText)
{
  if (m_hWnd)
    SetDlgItemText(IDC_STATUS, pszText ? pszText : "");
}

bool CProgressDlg::CheckCancelButton()
{
  PumpPendingMessages();
  const bool bCancel = m_bCancel;
  // Cleared on reading, so one press is reported once; a caller that ignores the result loses it.
  m_bCancel = false;
  return bCancel;
}

CString CProgressDlg::PercentText(int nPos) const
{
  int nPercent = 0;
  // The product is widened so that a large range cannot overflow it, and the division drops the
  // fraction: position 1 of 0 to 3 gives 33. An empty range would divide by zero and is decided by
  // the position alone.
  if (m_nUpper != m_nLower)
    nPercent = static_cast<int>(static_cast<long long>(nPos - m_nLower) * 100 / (m_nUpper - m_nLower));
  else
    nPercent = nPos >= m_nUpper ? 100 : 0;
  // A position past either end of the range shows that end.
  nPercent = std::clamp(nPercent, 0, 100);
  CString strText;
  strText.Format("%d%c", nPercent, '%');
  return strText;
}

void CProgressDlg::UpdatePercent(int nPos)
{
  if (!m_hWnd)
    return;
  const CString strText = PercentText(nPos);
  CString strShown;
  GetDlgItemText(IDC_PERCENT, strShown);
  // Many positions can share one percentage, so the text is set just when it changes, which avoids
  // needless repainting.
  if (strShown != strText)
    SetDlgItemText(IDC_PERCENT, strText);
}

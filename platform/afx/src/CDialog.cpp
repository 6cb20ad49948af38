/*
 * Runs dialogs built from registered templates, modal or modeless. Either way CreateFrom makes the
 * window under a creation hook, and AfxDlgProc turns WM_INITDIALOG into a call of OnInitDialog,
 * which fills the controls. OnOK and OnCancel finish through EndDialog. DoModal disables the
 * owner, takes its result from AnswerModalDialog and destroys the window, whereas a modeless
 * dialog is only hidden when it ends. AfxSetDialogAnswerer plugs in a callable that answers modal
 * dialogs in place of a user.
 */
#include "afxwin.h"

#include <string>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd), m_nIDTemplate(nIDTemplate) {}

CDialog::~CDialog() {
  // A handle that is mapped to another object is not this object's to destroy.
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  UNUSED_ALWAYS(wParam);
  UNUSED_ALWAYS(lParam);
  if (message == WM_INITDIALOG)
    if (CDialog* p = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd))) return p->OnInitDialog();
  return FALSE;
}

BOOL CDialog::CreateFrom(const DialogTemplate& dialogTemplate, CWnd* pParentWnd, bool modal) {
  if (m_hWnd) return FALSE;
  if (pParentWnd) m_pParentWnd = pParentWnd;
  m_bModal = modal;
  // The dialog's own window is the first one made below; the creation hook hands it to this object.
  AfxHookWindowCreate(this);
  const HWND h = CreateDialogFromTemplate(dialogTemplate, HwndOf(m_pParentWnd), AfxDlgProc, reinterpret_cast<LPARAM>(this));
  AfxUnhookWindowCreate();
  // A window that was made but not attached to this object counts as a failure too.
  return h != 0 && m_hWnd == h;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_nIDTemplate = nIDTemplate;
  if (!m_nIDHelp) m_nIDHelp = nIDTemplate;
  const DialogTemplate* t = FindDialogTemplate(nIDTemplate);
  if (!t) {
    WriteMessageLog("Dialog", (std::string("no dialog template ") + std::to_string(nIDTemplate)).c_str());
    return FALSE;
  }
  return CreateFrom(*t, pParentWnd, false);
}

BOOL CDialog::CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* pParentWnd) {
  return CreateFrom(dialogTemplate, pParentWnd, false);
}

INT_PTR CDialog::DoModal() {
  const DialogTemplate* t = FindDialogTemplate(m_nIDTemplate);
  if (!t) {
    WriteMessageLog("Dialog", (std::string("no dialog template ") + std::to_string(m_nIDTemplate)).c_str());
    return -1;
  }
  // The style changes go to a copy, so the registered template stays as it is for the next use.
  DialogTemplate modal = *t;
  modal.style |= WS_VISIBLE;
  modal.style &= ~WS_CHILD;
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  const HWND owner = parent && parent->m_hWnd ? ::GetAncestor(parent->m_hWnd, GA_ROOT) : 0;
  // Only an owner that this call disabled is enabled again. Under a nested dialog it may already
  // be disabled and has to stay so.
  const bool reenable = owner && ::IsWindowEnabled(owner);
  if (reenable) ::EnableWindow(owner, FALSE);
  INT_PTR result = -1;
  if (CreateFrom(modal, parent, true)) {
    AfxPumpMessages();
    result = AnswerModalDialog(m_hWnd);
    DestroyWindow();
  }
  m_bModal = FALSE;
  // The owner may have been destroyed while the dialog ran.
  if (reenable && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
  return result;
}

void CDialog::EndDialog(int nResult) {
  if (!m_hWnd) return;
  ::EndDialog(m_hWnd, nResult);
  // The window outlives this call: DoModal destroys a modal one once it has the result.
  if (!m_bModal) ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // Input that fails the exchange leaves the dialog open, with no result set.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
  if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
  if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return FALSE;
  // A page inside a dialog leaves the keys to the dialog, which walks into its pages.
  if ((GetStyle() & WS_CHILD) && (GetExStyle() & WS_EX_CONTROLPARENT)) return FALSE;
  return ::IsDialogMessageA(m_hWnd, pMsg);
}

namespace {
AfxDialogAnswerer& AfxAnswerer() {
  static auto* answerer = new AfxDialogAnswerer;
  return *answerer;
}
}  // namespace

AfxDialogAnswerer AFXAPI AfxSetDialogAnswerer(AfxDialogAnswerer answerer) {
  AfxDialogAnswerer old = std::move(AfxAnswerer());
  AfxAnswerer() = std::move(answerer);
  if (AfxAnswerer()) {
    SetDialogAnswerer([](HWND hDlg) -> INT_PTR {
      CDialog* d = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hDlg));
      // The copy keeps the callable alive even if it installs another answerer while it runs.
      const AfxDialogAnswerer answer = AfxAnswerer();
      if (!d || !answer) return IDCANCEL;
      return answer(*d);
    });
  } else {
    SetDialogAnswerer({});
  }
  return old;
}

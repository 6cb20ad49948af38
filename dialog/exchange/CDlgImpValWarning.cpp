#include "CDlgImpValWarning.h"

#include <afxwin_controls.h>
#include <sarnik.h>

#include <vector>

namespace {

void RegisterTemplate()
{
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CDlgImpValWarning::IDD;
    t.caption = "Wertübernahme";
    t.cx = 300;
    t.cy = 160;
    t.items = {
        {"STATIC", "Folgende Werte konnten nicht aktualisiert werden:", 0xFFFF, 0, 7, 7, 286, 10},
        {"LISTBOX", "", CDlgImpValWarning::IDC_LIST, WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_EXTENDEDSEL, 7, 20, 286, 110},
        {"BUTTON", "Übernahme entfernen", CDlgImpValWarning::IDC_REMOVE, WS_TABSTOP, 7, 138, 80, 14},
        {"BUTTON", "Alle entfernen", CDlgImpValWarning::IDC_REMOVE_ALL, WS_TABSTOP, 92, 138, 70, 14},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 190, 138, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 243, 138, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgImpValWarning, CDialog)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_REMOVE_ALL, OnRemoveAll)
END_MESSAGE_MAP()

CDlgImpValWarning::CDlgImpValWarning() : CDialog(IDD, nullptr) { RegisterTemplate(); }

BOOL CDlgImpValWarning::OnInitDialog()
{
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "zaduro_v_ovovuv", "ImpValWarning", m_hWnd);
  FillList();
  return TRUE;
}

void CDlgImpValWarning::FillList()
{
  // The list is reached by its messages: the window GetDlgItem hands out is no list box object.
  CWnd* list = GetDlgItem(IDC_LIST);
  if (!list)
    return;
  list->SendMessage(LB_RESETCONTENT, 0, 0);
  for (int i = 0; i < m_arrTexts.GetSize(); ++i)
    list->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(m_arrTexts[i])));
}

void CDlgImpValWarning::OnRemove()
{
  CWnd* list = GetDlgItem(IDC_LIST);
  if (!list)
    return;
  const int n = static_cast<int>(list->SendMessage(LB_GETSELCOUNT, 0, 0));
  if (n <= 0)
    return;
  std::vector<int> sel(n);
  list->SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(sel.data()));
  for (int i : sel)
    if (i >= 0 && i < m_arrTexts.GetSize())
      m_arrTexts[i].Empty();
  FillList();
}

void CDlgImpValWarning::OnRemoveAll()
{
  for (int i = 0; i < m_arrTexts.GetSize(); ++i)
    m_arrTexts[i].Empty();
  EndDialog(IDOK);
}

#include "CPelagonMatDlg.h"

#include "CPelagonSubData.h"
#include "TreePaths.h"
#include "editor_dialog_texts.h"

#include <GridCtrl.h>

namespace
{
void RegisterTemplate()
{
  static const bool registered = [] {
    using D = CPelagonMatDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Datenbank Import";
    t.cx = 460;
    t.cy = 260;
    t.items = {
        {WC_TREEVIEWA, "", D::IDC_TREE,
         WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 7, 7, 160, 226},
        {"STATIC", "", D::IDC_TITLE, SS_LEFT, 175, 7, 278, 10},
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID, WS_TABSTOP | WS_BORDER, 175, 20, 278, 180},
        {"STATIC",
         "Für den links gewählten Datenbankeintrag können auf der rechten Seite die gewünschten Werte aktiviert "
         "werden. Diese werden dann als Tabelle ins Dokument eingefügt.",
         D::IDC_HINT, SS_LEFT, 175, 205, 278, 24},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 349, 239, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 403, 239, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}  // namespace

BEGIN_MESSAGE_MAP(CPelagonMatDlg, CDialog)
  ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChanged)
END_MESSAGE_MAP()

CPelagonMatDlg::CPelagonMatDlg(CPelagonSubData* pData, CWnd* pParent) : CDialog(IDD, pParent), m_pData(pData)
{
  RegisterTemplate();
}

CPelagonMatDlg::~CPelagonMatDlg() = default;

void CPelagonMatDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TREE, m_Tree);
  DDX_Control(pDX, IDC_GRID, m_Grid);
  DDX_Text(pDX, IDC_TITLE, m_strTitle);
}

BOOL CPelagonMatDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  TranslateEditorDialog(*this, "MatDlg");
  return TRUE;
}

void CPelagonMatDlg::Exchange(int bSave) { (void)bSave; }
void CPelagonMatDlg::ShowItem(HTREEITEM hItem) { (void)hItem; }
void CPelagonMatDlg::FillTree() {}
void CPelagonMatDlg::FreeItemTexts() {}

void CPelagonMatDlg::OnSelChanged(NMHDR* pHdr, LRESULT* pResult)
{
  (void)pHdr;
  if (pResult)
    *pResult = 0;
}

void CPelagonMatDlg::OnOK()
{
  Exchange(1);
  FreeItemTexts();
  EndDialog(IDOK);
}

void CPelagonMatDlg::OnCancel()
{
  FreeItemTexts();
  EndDialog(IDCANCEL);
}

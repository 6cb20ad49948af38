/*
 * Shows the geometry of a roof in six grids and moves it between them and CDachData. The
 * constructor ties every grid to the page, OnInitDialog attaches the roof data and links the
 * grids, and from then on UpdateData decides by roof type which grids are visible and runs each
 * one's exchange. Grids can refill each other through the page, as changed rafters do with the
 * supports. Sorting the supports is a store, a sort of the list and a reload.
 */
#include "CDachSystDlg.h"

#include "CDachData.h"

#include <sarnik.h>

#include <initializer_list>

namespace {

void RegisterTemplate()
{
  static const bool registered = [] {
    using D = CDachSystDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.cx = 400;
    t.cy = 260;
    // The rafter, hip and valley grids share their place: one of them shows for a roof type.
    t.items = {
        {GRIDCTRL_CLASSNAME, "", D::IDC_RAFTERS, WS_TABSTOP | WS_BORDER, 4, 4, 196, 100},
        {GRIDCTRL_CLASSNAME, "", D::IDC_HIP, WS_TABSTOP | WS_BORDER, 4, 4, 196, 100},
        {GRIDCTRL_CLASSNAME, "", D::IDC_VALLEY, WS_TABSTOP | WS_BORDER, 4, 4, 196, 140},
        {GRIDCTRL_CLASSNAME, "", D::IDC_COLLARBEAMS, WS_TABSTOP | WS_BORDER, 204, 4, 192, 50},
        {GRIDCTRL_CLASSNAME, "", D::IDC_TIE, WS_TABSTOP | WS_BORDER, 204, 58, 192, 40},
        {GRIDCTRL_CLASSNAME, "", D::IDC_SUPPORTS, WS_TABSTOP | WS_BORDER, 4, 148, 392, 90},
        {"BUTTON", "Lager sortieren", D::IDC_SORT, WS_TABSTOP, 4, 242, 70, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

}  // namespace

CString DachSystText(LPCTSTR pszText) { return DachPageText("DachSyst", pszText); }

IMPLEMENT_DYNAMIC(CDachSystDlg, CDlgBaseDach)

BEGIN_MESSAGE_MAP(CDachSystDlg, CDlgBaseDach)
  ON_BN_CLICKED(CDachSystDlg::IDC_SORT, OnSortSupports)
END_MESSAGE_MAP()

CDachSystDlg::CDachSystDlg(CWnd* pParent) : CDlgBaseDach(IDD, pParent)
{
  RegisterTemplate();
  // The grids need the page pointer before their first edit, since a changed geometry grid refills
  // m_Grid02 through it.
  for (CDachSystGridBase* g : std::initializer_list<CDachSystGridBase*>{&m_Grid01, &m_Grid02, &m_Grid03, &m_Grid04,
                                                                        &m_Grid05, &m_Grid06}) {
    g->m_pPage = this;
    g->UseHeaderStrip(true);
  }
}

CDachSystDlg::~CDachSystDlg() = default;

void CDachSystDlg::DoDataExchange(CDataExchange* pDX)
{
  CDlgBaseDach::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RAFTERS, m_Grid01);
  DDX_Control(pDX, IDC_SUPPORTS, m_Grid02);
  DDX_Control(pDX, IDC_COLLARBEAMS, m_Grid03);
  DDX_Control(pDX, IDC_TIE, m_Grid04);
  DDX_Control(pDX, IDC_HIP, m_Grid05);
  DDX_Control(pDX, IDC_VALLEY, m_Grid06);
}

BOOL CDachSystDlg::OnInitDialog()
{
  CDlgBaseDach::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", "DachSyst", m_hWnd);
  AttachGrid(&m_Grid01, m_pData);
  AttachGrid(&m_Grid02, m_pData);
  AttachGrid(&m_Grid03, m_pData);
  AttachGrid(&m_Grid04, m_pData);
  AttachGrid(&m_Grid05, m_pData);
  AttachGrid(&m_Grid06, m_pData);
  LinkGrids(6, &m_Grid01, &m_Grid02, &m_Grid03, &m_Grid04, &m_Grid05, &m_Grid06);
  return FALSE;
}

BOOL CDachSystDlg::UpdateData(BOOL bSave)
{
  // Until OnInitDialog has attached the grids there is nothing to exchange, so an early call just
  // reports success.
  if (!m_pData || !m_hWnd || !m_Grid01.m_pData)
    return TRUE;
  const int type = m_pData->m_Steu.dachtyp;
  // For types 0 to 6 exactly one of the three grids on the shared place is visible: rafters for 0
  // to 4, hip for 5, valley for 6. Hidden grids are exchanged below all the same.
  ShowGrid(m_Grid01, type >= 0 && type <= 4);
  ShowGrid(m_Grid05, type == 5);
  ShowGrid(m_Grid06, type == 6);
  ShowGrid(m_Grid03, type >= 1 && type <= 4);
  ShowGrid(m_Grid04, type == 2);
  ShowGrid(m_Grid02, true);
  const bool bStore = bSave != FALSE;
  m_Grid01.ExchangeData(bStore);
  m_Grid02.ExchangeData(bStore);
  m_Grid03.ExchangeData(bStore);
  m_Grid04.ExchangeData(bStore);
  m_Grid05.ExchangeData(bStore);
  m_Grid06.ExchangeData(bStore);
  if (!bStore) {
    // once more, so that the collar-beam lengths follow the rafters just loaded
    m_Grid03.ExchangeData(true);
    m_Grid03.ExchangeData(false);
  }
  return CDlgBaseDach::UpdateData(bSave);
}

void CDachSystDlg::OnSortSupports()
{
  if (!m_pData)
    return;
  // Cell edits are stored before the sort; the reload afterwards rebuilds the mapping from rows to
  // supports, which the sort makes stale.
  UpdateData(TRUE);
  CDachData::SortSupports(m_pData->m_Syst.SupportList);
  UpdateData(FALSE);
  m_pData->RefreshPreview(nullptr);
}

/*
 * Runs the tab page on which the connection points to be calculated are chosen. The grids are
 * attached to the roof data itself, not to a copy. UpdateData first lets ShowControls decide what
 * is visible from the design code, the mode in m_Steu.eipu and the points chosen, then exchanges
 * the grids of that mode. The two buttons open further editors on the same data.
 */
#include "CDachEipuDlg.h"

#include "CDachAddForcesDlg.h"
#include "CDachData.h"
#include "CMateHandler.h"
#include "FontCache.h"

#include <sarnik.h>

namespace
{
void RegisterTemplate()
{
  static const bool registered = [] {
    using D = CDachEipuDlg;
    DialogTemplate t;
    t.id = D::IDD;
    // A child window without caption, because the page is embedded in the roof dialog instead of
    // popping up.
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.cx = 633;
    t.cy = 154;
    // The single-points grids stand beside each other; the connection-point grid takes the place
    // of the first in the connection-detail mode.
    t.items = {
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID01, WS_TABSTOP | WS_BORDER, 4, 4, 150, 100},
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID02, WS_TABSTOP | WS_BORDER, 158, 4, 150, 46},
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID03, WS_TABSTOP | WS_BORDER, 158, 54, 200, 50},
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID05, WS_TABSTOP | WS_BORDER, 362, 4, 130, 60},
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID06, WS_TABSTOP | WS_BORDER, 496, 4, 130, 46},
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID07, WS_TABSTOP | WS_BORDER, 4, 4, 220, 130},
        {"BUTTON", "Materialeditor", D::IDC_MATERIALEDITOR, WS_TABSTOP, 4, 138, 70, 14},
        {"BUTTON", "Zus. Schnittgrößenausgabe", D::IDC_ADDFORCES, WS_TABSTOP, 80, 138, 100, 14},
        {"STATIC", "Einzelpunktnachweise werden nicht für den EC5 unterstützt.", D::IDC_HINT_EC5, 0, 230, 20, 300,
         10},
        {"STATIC", "Einzelpunktnachweise werden nicht für die DIN1052 (1988) unterstützt.", D::IDC_HINT_DIN1988, 0,
         230, 4, 300, 10},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

void Show(CWnd* pWnd, bool bShow)
{
  // GetDlgItem may give null and a grid may have no window yet; both are passed over.
  if (pWnd && pWnd->m_hWnd)
    pWnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}
}  // namespace

CString DachEipuText(LPCTSTR pszText) { return DachPageText("DachEipu", pszText); }

IMPLEMENT_DYNAMIC(CDachEipuDlg, CDlgBaseDach)

BEGIN_MESSAGE_MAP(CDachEipuDlg, CDlgBaseDach)
  ON_BN_CLICKED(CDachEipuDlg::IDC_MATERIALEDITOR, OnMaterialEditor)
  ON_BN_CLICKED(CDachEipuDlg::IDC_ADDFORCES, OnAddForces)
END_MESSAGE_MAP()

CDachEipuDlg::CDachEipuDlg(CWnd* pParent) : CDlgBaseDach(IDD, pParent)
{
  RegisterTemplate();
  // The grids learn their page here, before their windows exist, so that it is known in whatever
  // they do later.
  for (CDachEipuGridBase* g : std::initializer_list<CDachEipuGridBase*>{&m_Grid01, &m_Grid02, &m_Grid03, &m_Grid05,
                                                                        &m_Grid06, &m_Grid07}) {
    g->m_pPage = this;
    g->UseHeaderStrip(true);
  }
}

CDachEipuDlg::~CDachEipuDlg() = default;

void CDachEipuDlg::DoDataExchange(CDataExchange* pDX)
{
  CDlgBaseDach::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID01, m_Grid01);
  DDX_Control(pDX, IDC_GRID02, m_Grid02);
  DDX_Control(pDX, IDC_GRID03, m_Grid03);
  DDX_Control(pDX, IDC_GRID05, m_Grid05);
  DDX_Control(pDX, IDC_GRID06, m_Grid06);
  DDX_Control(pDX, IDC_GRID07, m_Grid07);
}

BOOL CDachEipuDlg::OnInitDialog()
{
  CDlgBaseDach::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", "DachEipu", m_hWnd);
  AttachGrid(&m_Grid01, m_pData);
  AttachGrid(&m_Grid02, m_pData);
  AttachGrid(&m_Grid03, m_pData);
  AttachGrid(&m_Grid05, m_pData);
  AttachGrid(&m_Grid06, m_pData);
  AttachGrid(&m_Grid07, m_pData);
  // The count must match the pointers after it. m_Grid07 is left out because it is shown in the
  // other mode, not together with these five.
  LinkGrids(5, &m_Grid01, &m_Grid02, &m_Grid03, &m_Grid05, &m_Grid06);
  FontCache::SetBoldFont(GetDlgItem(IDC_HINT_EC5));
  FontCache::SetBoldFont(GetDlgItem(IDC_HINT_DIN1988));
  ShowControls();
  // FALSE tells the dialog manager not to set the focus to the first control.
  return FALSE;
}

bool CDachEipuDlg::IsCodeAccepted() const
{
  // No data counts as code 0, which is not accepted.
  const int code = m_pData ? m_pData->m_nNorm : 0;
  return code == 3 || code == 4 || code == 32;
}

void CDachEipuDlg::ShowControls()
{
  if (!m_pData || !m_hWnd)
    return;
  const bool accepted = IsCodeAccepted();
  const DACH_EipuType& e = m_pData->m_Eipu;
  const bool single = m_pData->m_Steu.eipu;
  Show(GetDlgItem(IDC_HINT_DIN1988), !accepted);
  Show(GetDlgItem(IDC_HINT_EC5), false);
  Show(GetDlgItem(IDC_MATERIALEDITOR), accepted);
  Show(GetDlgItem(IDC_ADDFORCES), true);
  const int type = m_pData->m_Steu.dachtyp;
  const bool collarType = type >= 1 && type <= 4;
  // A collar beam needs three things: its check is set, its member exists and the roof type is 1
  // to 4. With type 2, the second check set and member 3 present the grid shows; with type 5 it
  // does not.
  const bool grid03 = (e.kehlbalken[0].chk && m_pData->m_Syst.bauteil[2].exist && collarType) ||
                      (e.kehlbalken[1].chk && m_pData->m_Syst.bauteil[3].exist && collarType);
  Show(&m_Grid01, accepted && single);
  Show(&m_Grid02, accepted && single && e.first.first_chk);
  Show(&m_Grid03, accepted && single && grid03);
  Show(&m_Grid05, accepted && single && e.fuss.fuss_chk);
  Show(&m_Grid06, accepted && single && e.zwischen.zwischen_chk);
  Show(&m_Grid07, accepted && !single);
}

BOOL CDachEipuDlg::UpdateData(BOOL bSave)
{
  // Before the window exists and the grids are attached there is nothing to exchange, which counts
  // as success.
  if (!m_pData || !m_hWnd || !m_Grid01.m_pData)
    return TRUE;
  ShowControls();
  const bool bStore = bSave != FALSE;
  // Just the grids of the current mode are exchanged, so cells left over from the other mode
  // cannot overwrite the data. Store the page before switching m_Steu.eipu, or the wrong set of
  // grids is stored.
  if (m_pData->m_Steu.eipu) {
    m_Grid01.ExchangeData(bStore);
    m_Grid02.ExchangeData(bStore);
    m_Grid03.ExchangeData(bStore);
    m_Grid05.ExchangeData(bStore);
    m_Grid06.ExchangeData(bStore);
  } else {
    m_Grid07.ExchangeData(bStore);
  }
  return CDlgBaseDach::UpdateData(bSave);
}

void CDachEipuDlg::OnMaterialEditor()
{
  if (!m_pData)
    return;
  // The input on the page is stored before the editor opens and loaded again afterwards, so
  // nothing typed is lost and the grids show the data as it stands then.
  UpdateData(TRUE);
  // The editor is a program of its own; when it cannot be started the handler says so itself.
  CMateHandler& m = GetMateHandler();
  m.OpenMaterialEditor("Verbindungsmittel", "Nagel", "DIN 1052 Neu", m_pData->m_Eipu.first.first_verb, 0);
  UpdateData(FALSE);
  Invalidate();
}

void CDachEipuDlg::OnAddForces()
{
  if (!m_pData)
    return;
  // The dialog works on the roof data directly; any ending but OK puts these values back.
  const DACH_DetailSchnittgroessenType copy = m_pData->m_Detail;
  CDachAddForcesDlg dlg;
  dlg.SetData(m_pData);
  if (dlg.DoModal() != IDOK)
    m_pData->m_Detail = copy;
}

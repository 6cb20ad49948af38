/*
 * Hosts four child pages in one tabbed window and keeps them in step with a shared CDachData. A
 * click on a tab and a call of SelectPage both end in ShowPage, which stores the hidden pages,
 * loads the shown one and has the roof data draw it or write its report. The rafter count, the
 * supports list and the sketch menus change m_Steu and then ask for RefreshPreview, so no drawing
 * is done here. The roof data holds pointers to this window and its sketch controls, and Unlink
 * must take them back before those are destroyed.
 */
#include "CDachPreviewDlg.h"

#include "CDachData.h"
#include "CRegSettings.h"
#include "host_tip.h"
#include "sketch_menu.h"
#include "toolbox_calcdocument.h"

#include <sarnik.h>

#include <cctype>
#include <cstdlib>

namespace {

const char kContext[] = "DachPreview";
CString Tr(LPCTSTR pszText) { return DachPageText(kContext, pszText); }

const char* const kTabs[4] = {"3D - Ansicht", "2D - Ansicht", "Vorschau Ausgabe", "Ergebnis Ausgabe"};
const char* const kTips[4] = {"Dach3DDlg.rtf", "Dach2DDlg.rtf", "DachRtfDlg.rtf", "DachResuDlg.rtf"};

void RegisterPage(UINT nId, const std::vector<DialogItemTemplate>& items)
{
  DialogTemplate t;
  t.id = nId;
  t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
  t.cx = 284;
  t.cy = 214;
  t.items = items;
  RegisterDialogTemplate(t);
}

void RegisterTemplates()
{
  // The initialiser of a function-local static runs once, so a second preview finds the templates
  // registered and does not register them again.
  static const bool registered = [] {
    using D = CDachPreviewDlg;
    RegisterPage(CDachPreviewDlg3D::IDD, {});
    RegisterPage(CDachPreviewDlg2D::IDD, {});
    // The rich edit is the one page control that comes from a template; the three sketch controls
    // are created in the OnInitDialog of their pages.
    RegisterPage(CDachPreviewDlgRTF::IDD, {{RICHEDIT_CLASSA, "", CDachPreviewDlgRTF::IDC_CONTROL,
                                           WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 2, 2, 280, 210}});
    RegisterPage(CDachPreviewDlgResu::IDD, {});
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Vorschau";
    t.style = WS_POPUP | WS_CAPTION | WS_THICKFRAME | DS_SETFONT;
    t.cx = 300;
    t.cy = 260;
    t.items = {
        {"STATIC", "Sparren:", D::IDC_RAFTERS_LABEL, 0, 4, 6, 34, 10},
        {"EDIT", "", D::IDC_RAFTERS, WS_TABSTOP | WS_BORDER | ES_NUMBER, 40, 4, 24, 12},
        {"STATIC", "Auflager:", D::IDC_SUPPORTS_LABEL, 0, 72, 6, 36, 10},
        {"COMBOBOX", "", D::IDC_SUPPORTS, WS_TABSTOP | CBS_DROPDOWNLIST, 110, 4, 60, 60},
        {"BUTTON", "bearbeiten", D::IDC_EDIT, WS_TABSTOP | BS_PUSHBUTTON, 186, 3, 50, 14},
        {"BUTTON", "drucken", D::IDC_PRINT, WS_TABSTOP | BS_PUSHBUTTON, 242, 3, 50, 14},
        {WC_TABCONTROLA, "Tab1", D::IDC_TAB, WS_TABSTOP, 4, 22, 292, 234},
        {"STATIC", "", D::IDC_FRAME, 0, 8, 38, 284, 214},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

void OpenPreviewHelp() { DachOpenHelp(kContext, "help\\Velk-DOZA Vorschau.pdf"); }

}  // namespace

// ---- Pages

BEGIN_MESSAGE_MAP(CDachPreviewPage, CDlgBaseDach)
  ON_WM_SIZE()
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, OpenPreviewHelp(); *pResult = TRUE; return TRUE;)
END_MESSAGE_MAP()

BOOL CDachPreviewPage::OnInitDialog()
{
  CDlgBaseDach::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", kContext, m_hWnd);
  return TRUE;
}

void CDachPreviewPage::OnSize(UINT nType, int cx, int cy)
{
  (void)nType, (void)cx, (void)cy;
  PlaceControlInside();
}

// Works out the free rectangle in pixels and leaves the move itself to the page's PlaceControl. It
// runs on every size message and once more at the end of each page's OnInitDialog, when the
// control exists.
void CDachPreviewPage::PlaceControlInside()
{
  if (!m_hWnd)
    return;
  CRect inset(0, 0, 2, 2);
  // MapDialogRect turns dialog units into pixels of the dialog's font. With base units of 8 by 16
  // pixels, 2 units become 2*8/4 = 4 across and 2*16/8 = 4 down.
  MapDialogRect(&inset);
  CRect rc;
  GetClientRect(&rc);
  // DeflateRect takes the inset off both sides: at 4 pixels a page 100 wide leaves 92 for the
  // control. A page too small for its margins keeps the control where it was.
  rc.DeflateRect(inset.right, inset.bottom);
  if (rc.Width() > 0 && rc.Height() > 0)
    PlaceControl(rc);
}

CDachPreviewDlg3D::CDachPreviewDlg3D() : CDachPreviewPage(IDD) {}
// The menu handler given in OnInitDialog captures this page, so the event sink is emptied while
// the page's members still exist.
CDachPreviewDlg3D::~CDachPreviewDlg3D() { m_Control.SetEventSink({}); }

BOOL CDachPreviewDlg3D::OnInitDialog()
{
  CDachPreviewPage::OnInitDialog();
  CRect rc;
  GetClientRect(&rc);
  m_Control.Create(rc, this, IDC_CONTROL);
  m_Control.SetMenuHandler([this](long nCommand) { OnSketchMenu(nCommand); });
  PlaceControlInside();
  return TRUE;
}

void CDachPreviewDlg3D::PlaceControl(const CRect& rect)
{
  m_Control.MoveControl(rect.left, rect.top, rect.Width(), rect.Height());
}

// The helper changes the graphic settings in place, and the redraw follows only if it returns
// true. Without data the command is dropped.
void CDachPreviewDlg3D::OnSketchMenu(long nCommand)
{
  if (m_pData && OnSketchMenu3D(static_cast<int>(nCommand), &m_pData->m_Steu.grafik))
    m_pData->RefreshPreview(nullptr);
}

// Copies the camera of the 3D control into the roof data. The stored view is cleared first, so a
// control that reports no values leaves an empty vector, which RestorePerspective takes as "no
// view stored".
void CDachPreviewDlg3D::SavePerspective()
{
  if (!m_pData)
    return;
  std::vector<float>& view = m_pData->m_Steu.grafik.perspektive3d;
  view.clear();
  const long count = m_Control.GetViewValueCount();
  if (count <= 0)
    return;
  // GetViewValues writes through a bare pointer, so the vector must have its full length before
  // the call.
  view.assign(static_cast<std::size_t>(count), 0.0f);
  m_Control.GetViewValues(view.data());
}

void CDachPreviewDlg3D::RestorePerspective()
{
  if (!m_pData)
    return;
  // the roof type's camera first, so that a stored view of the user's is not replaced by it
  m_pData->ApplySketchCamera();
  const std::vector<float>& view = m_pData->m_Steu.grafik.perspektive3d;
  if (!view.empty())
    m_Control.SetViewValues(static_cast<long>(view.size()), view.data());
  // A hidden 3D page is not drawn here; ShowPage asks for the drawing when the page is next shown.
  // m_pPreview is set by the preview's constructor, and without it nothing is redrawn.
  if (m_pPreview && m_pPreview->GetCurrentPage() == CDachPreviewDlg::PAGE_3D)
    m_pData->DrawRoofSketch3D();
}

CDachPreviewDlg2D::CDachPreviewDlg2D() : CDachPreviewPage(IDD) {}
CDachPreviewDlg2D::~CDachPreviewDlg2D() { m_Control.SetEventSink({}); }

BOOL CDachPreviewDlg2D::OnInitDialog()
{
  CDachPreviewPage::OnInitDialog();
  CRect rc;
  GetClientRect(&rc);
  m_Control.Create(rc, this, IDC_CONTROL);
  // Of a click only the object's code is used; the position and the two flags are dropped.
  m_Control.SetEventHandlers([this](long nCode, double, double, BOOL, BOOL) { OnObjectClicked(nCode); },
                             [this](long nCommand) { OnSketchMenu(nCommand); });
  PlaceControlInside();
  UpdateData(FALSE);
  return TRUE;
}

void CDachPreviewDlg2D::PlaceControl(const CRect& rect)
{
  m_Control.MoveControl(rect.left, rect.top, rect.Width(), rect.Height());
}

void CDachPreviewDlg2D::OnSketchMenu(long nCommand)
{
  if (m_pData && ToggleSketchOption(static_cast<int>(nCommand), &m_pData->m_Steu.grafik))
    m_pData->RefreshPreview(nullptr);
}

void CDachPreviewDlg2D::OnObjectClicked(long nCode)
{
  if (m_pData)
    m_pData->SelectSketchObject(0, static_cast<int>(nCode));
}

CDachPreviewDlgRTF::CDachPreviewDlgRTF() : CDachPreviewPage(IDD) {}

// DDX_Control attaches m_Control to the window made from the template. This happens within the
// base OnInitDialog, so the control can be used right after that call.
void CDachPreviewDlgRTF::DoDataExchange(CDataExchange* pDX)
{
  CDachPreviewPage::DoDataExchange(pDX);
  DDX_Control(pDX, static_cast<int>(IDC_CONTROL), m_Control);
}

BOOL CDachPreviewDlgRTF::OnInitDialog()
{
  CDachPreviewPage::OnInitDialog();
  if (m_Control.m_hWnd)
    m_Control.SetWindowText("");
  PlaceControlInside();
  return TRUE;
}

void CDachPreviewDlgRTF::PlaceControl(const CRect& rect)
{
  // A size message can come before the exchange has attached the control, and there is no window
  // to move then.
  if (m_Control.m_hWnd)
    m_Control.MoveWindow(&rect);
}

CDachPreviewDlgResu::CDachPreviewDlgResu() : CDachPreviewPage(IDD) {}
CDachPreviewDlgResu::~CDachPreviewDlgResu() { m_Control.SetEventSink({}); }

BOOL CDachPreviewDlgResu::OnInitDialog()
{
  CDachPreviewPage::OnInitDialog();
  CRect rc;
  GetClientRect(&rc);
  m_Control.Create(rc, this, IDC_CONTROL);
  // The empty first handler leaves clicks on drawn objects without effect here; the menu still
  // works.
  m_Control.SetEventHandlers({}, [this](long nCommand) { OnSketchMenu(nCommand); });
  PlaceControlInside();
  UpdateData(FALSE);
  return TRUE;
}

void CDachPreviewDlgResu::PlaceControl(const CRect& rect)
{
  m_Control.MoveControl(rect.left, rect.top, rect.Width(), rect.Height());
}

void CDachPreviewDlgResu::OnSketchMenu(long nCommand)
{
  if (!m_pData || !ToggleSketchOption(static_cast<int>(nCommand), &m_pData->m_Steu.grafik))
    return;
  // the drawing is drawn anew with the changed option
  m_pData->m_nShownDrawing = -1;
  m_pData->RefreshPreview(nullptr);
}

// ---- The preview

IMPLEMENT_DYNAMIC(CDachPreviewDlg, CDlgBaseDach)

BEGIN_MESSAGE_MAP(CDachPreviewDlg, CDlgBaseDach)
  ON_WM_SIZE()
  ON_WM_DESTROY()
  ON_NOTIFY(TCN_SELCHANGE, CDachPreviewDlg::IDC_TAB, OnTabSelChange)
  ON_EN_CHANGE(CDachPreviewDlg::IDC_RAFTERS, OnRaftersChanged)
  ON_CBN_SELCHANGE(CDachPreviewDlg::IDC_SUPPORTS, OnSupportsChanged)
  ON_BN_CLICKED(CDachPreviewDlg::IDC_EDIT, OnEditReport)
  ON_BN_CLICKED(CDachPreviewDlg::IDC_PRINT, OnPrintReport)
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, *pResult = pThis->OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam)); return TRUE;)
END_MESSAGE_MAP()

CDachPreviewDlg::CDachPreviewDlg(CWnd* pParent) : CDlgBaseDach(IDD, pParent)
{
  // The base class has only been given the template's number, so the templates must be registered
  // before anyone calls Create.
  RegisterTemplates();
  m_Page3D.m_pPreview = this;
}

// Unlink comes first, while the page controls it compares addresses with are still there.
// DestroyWindow then leads to OnDestroy, whose own Unlink finds no data and returns. If
// PostNcDestroy started the deletion, the handle is already null and the window part is skipped.
CDachPreviewDlg::~CDachPreviewDlg()
{
  Unlink();
  if (m_hWnd) {
    // the window goes with the object: no second deletion from its last message
    m_bAutoDelete = false;
    DestroyWindow();
  }
}

void CDachPreviewDlg::DoDataExchange(CDataExchange* pDX)
{
  CDlgBaseDach::DoDataExchange(pDX);
  DDX_Control(pDX, static_cast<int>(IDC_TAB), m_TabCtrl);
}

// The report page is left out because it reads nothing from the data itself: ShowPage has
// ShowOutput write into its control.
void CDachPreviewDlg::SetData(CBaseData* pData)
{
  CDlgBaseDach::SetData(pData);
  m_Page3D.SetData(pData);
  m_Page2D.SetData(pData);
  m_PageResu.SetData(pData);
}

CDialog* CDachPreviewDlg::Page(int nPage)
{
  switch (nPage) {
    case PAGE_3D: return &m_Page3D;
    case PAGE_2D: return &m_Page2D;
    case PAGE_REPORT: return &m_PageRTF;
    case PAGE_RESULTS: return &m_PageResu;
    default: return nullptr;
  }
}

BOOL CDachPreviewDlg::OnInitDialog()
{
  CDlgBaseDach::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", kContext, m_hWnd);
  if (CWnd* frame = GetDlgItem(static_cast<int>(IDC_FRAME)))
    frame->ShowWindow(SW_HIDE);
  const UINT templates[4] = {CDachPreviewDlg3D::IDD, CDachPreviewDlg2D::IDD, CDachPreviewDlgRTF::IDD,
                            CDachPreviewDlgResu::IDD};
  // Tab index, PAGE_ number and place in the template, caption and tip arrays must agree, because
  // GetCurSel is handed to ShowPage without translation.
  for (int i = 0; i < 4; ++i) {
    Page(i)->Create(templates[i], this);
    m_TabCtrl.InsertItem(i, Tr(kTabs[i]));
  }
  // Selecting a tab by code sends no TCN_SELCHANGE, so the page has to be shown by an explicit
  // call.
  m_TabCtrl.SetCurSel(PAGE_2D);
  // This call records the margins, so it must come while the tab control and the frame still stand
  // where the template put them.
  LayoutPages();
  ShowPage(PAGE_2D, 0);
  m_Page3D.SetFocus();

  const char* const tips[4] = {"Sparren:", "Auflager:", "bearbeiten", "drucken"};
  const UINT tipIds[4] = {IDC_RAFTERS_LABEL, IDC_SUPPORTS_LABEL, IDC_EDIT, IDC_PRINT};
  for (int i = 0; i < 4; ++i) {
    m_strTips[i] = Tr(tips[i]);
    AddToolTip(tipIds[i], m_strTips[i]);
  }
  ToolTipsOn();
  // the list is reached by its messages: GetDlgItem gives a plain window object, not a combo box
  if (CWnd* supports = GetDlgItem(static_cast<int>(IDC_SUPPORTS))) {
    supports->SendMessage(CB_RESETCONTENT, 0, 0);
    // The position in the list is the value stored in previewauflager: 0 for "Symbol", 1 for
    // "Pfette". A new order would change the meaning of stored values.
    supports->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(Tr("Symbol"))));
    supports->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(Tr("Pfette"))));
  }
  // The list must be filled by now, since an entry that does not exist cannot be selected.
  UpdateData(FALSE);
  return TRUE;
}

// Moves the rafter count and the supports' choice between the controls and m_Steu. Without data or
// a window it reports success and changes nothing.
BOOL CDachPreviewDlg::UpdateData(BOOL bSave)
{
  if (!m_pData || !m_hWnd)
    return TRUE;
  DACH_SteuType& steu = m_pData->m_Steu;
  CWnd* supports = GetDlgItem(static_cast<int>(IDC_SUPPORTS));
  if (bSave) {
    CString text;
    GetDlgItemText(static_cast<int>(IDC_RAFTERS), text);
    // Text that is empty or holds anything but digits leaves the stored count as it was: "3a" does
    // not become 3.
    bool digits = !text.IsEmpty();
    for (int i = 0; i < text.GetLength(); ++i)
      digits = digits && std::isdigit(static_cast<unsigned char>(text[i]));
    // More than six digits are replaced by the maximum before atoi could overflow. Shorter numbers
    // are brought into range by DachRafterPairs in the next step: "25" gives 20 and "0" gives 1.
    if (digits)
      steu.anzsparren3d = text.GetLength() > 6 ? DACH_MAX_SPARREN3D : std::atoi(text);
    steu.anzsparren3d = DachRafterPairs(steu.anzsparren3d);
    const int nSel = supports ? static_cast<int>(supports->SendMessage(CB_GETCURSEL, 0, 0)) : -1;
    // CB_GETCURSEL gives -1 when nothing is selected, and the stored choice then stays.
    if (nSel >= 0)
      steu.previewauflager = nSel;
  } else {
    // SetDlgItemText raises EN_CHANGE at once. With the flag set OnRaftersChanged returns, so
    // loading does not store the value again or start a redraw.
    m_bLoading = true;
    CString text;
    text.Format("%d", steu.anzsparren3d);
    SetDlgItemText(static_cast<int>(IDC_RAFTERS), text);
    if (supports)
      supports->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(steu.previewauflager), 0);
    m_bLoading = false;
  }
  return CDlgBaseDach::UpdateData(bSave);
}

int CDachPreviewDlg::GetCurrentPage() { return m_TabCtrl.m_hWnd ? m_TabCtrl.GetCurSel() : -1; }

// Switches the page from code. A number outside 0 to 3 or the page already selected does nothing,
// so a caller cannot use it to force a redraw.
void CDachPreviewDlg::SelectPage(int nPage, int nRedraw)
{
  if (!m_hWnd || nPage < 0 || nPage > 3)
    return;
  const int current = GetCurrentPage();
  if (nPage == current)
    return;
  // The results page is never remembered: from 2D to the results PreviousPage gives 1, and going
  // on to 3D leaves it at 1.
  if (current != PAGE_RESULTS && current >= 0)
    m_nPreviousPage = current;
  m_TabCtrl.SetCurSel(nPage);
  ShowPage(nPage, nRedraw);
}

void CDachPreviewDlg::OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult)
{
  (void)pNMHDR;
  // When the notification arrives the tab control already has its new selection, so the page being
  // left can only be taken from m_nShownPage.
  const int page = GetCurrentPage();
  if (m_nShownPage >= 0 && m_nShownPage != PAGE_RESULTS && m_nShownPage != page)
    m_nPreviousPage = m_nShownPage;
  ShowPage(page, 1);
  if (pResult)
    *pResult = 0;
}

void CDachPreviewDlg::Restore3DPerspective()
{
  if (m_hWnd)
    m_Page3D.RestorePerspective();
}

void CDachPreviewDlg::ShowPage(int nPage, int nRedraw)
{
  if (nPage < 0 || nPage > 3)
    return;
  ShowRtfTip(Tr(kTips[nPage]));
  for (int i = 0; i < 4; ++i) {
    CDialog* page = Page(i);
    if (!page->m_hWnd)
      continue;
    page->ShowWindow(i == nPage ? SW_SHOW : SW_HIDE);
    // The pages being hidden store their values, and the one being shown loads them.
    page->UpdateData(i == nPage ? FALSE : TRUE);
  }
  m_nShownPage = nPage;
  CDachInputDialog* input = m_pData ? m_pData->GetInputDialog() : nullptr;
  if (nPage == PAGE_REPORT) {
    // the calculation behind the report may pump messages: no second switch meanwhile
    if (m_bShowingReport)
      return;
    // From here to the reset a nested call for the report page returns above, so ShowOutput is not
    // entered twice.
    m_bShowingReport = true;
    if (GetCurrentPage() != PAGE_REPORT)
      m_TabCtrl.SetCurSel(PAGE_REPORT);
    if (m_pData) {
      // The input tabs are stored first, so the report is calculated from what the grids show,
      // including cells not stored yet.
      if (input)
        input->UpdateAllTabs(TRUE);
      m_PageRTF.m_Control.SetBackgroundColor(FALSE,
                                             static_cast<COLORREF>(GetRegSettings().GetIntValue("", "rgb3", 0xFFFFFF)));
      m_pData->ShowOutput(&m_PageRTF.m_Control);
    }
    // Messages handled during the calculation may have moved the tab or shown another page, so
    // selection and visibility are set once more.
    m_TabCtrl.SetCurSel(PAGE_REPORT);
    for (int i = 0; i < 4; ++i)
      if (Page(i)->m_hWnd)
        Page(i)->ShowWindow(i == PAGE_REPORT ? SW_SHOW : SW_HIDE);
    m_PageRTF.UpdateData(FALSE);
    if (m_PageRTF.m_Control.m_hWnd)
      m_PageRTF.m_Control.SetFocus();
    m_bShowingReport = false;
  }
  if (nPage == PAGE_RESULTS && input) {
    input->UpdateAllTabs(TRUE);
    // A tab click passes 1 and takes the main dialog along to its results; SelectPage with 0
    // leaves the main dialog on its tab.
    if (nRedraw)
      input->SelectTabPage(6);
  }
  const int type = m_pData ? m_pData->m_Steu.dachtyp : 0;
  // Types 5 and 6 have no rafter count or supports to choose. Without data the type counts as 0,
  // and the controls appear on the 3D page.
  const bool above = nPage == PAGE_3D && type != 5 && type != 6;
  for (UINT id : {IDC_RAFTERS_LABEL, IDC_RAFTERS, IDC_SUPPORTS_LABEL, IDC_SUPPORTS})
    if (CWnd* w = GetDlgItem(static_cast<int>(id)))
      w->ShowWindow(above ? SW_SHOW : SW_HIDE);
  for (UINT id : {IDC_EDIT, IDC_PRINT})
    if (CWnd* w = GetDlgItem(static_cast<int>(id)))
      w->ShowWindow(nPage == PAGE_REPORT ? SW_SHOW : SW_HIDE);
  Invalidate();
  // The report page is complete after ShowOutput; the other three get their drawing from this
  // refresh.
  if (nPage != PAGE_REPORT && m_pData)
    m_pData->RefreshPreview(nullptr);
}

void CDachPreviewDlg::OnSize(UINT nType, int cx, int cy)
{
  (void)nType, (void)cx, (void)cy;
  LayoutPages();
}

// Stretches the tab control, the frame and the pages with the window. Before the tab control is
// attached, as in early size messages, it does nothing.
void CDachPreviewDlg::LayoutPages()
{
  if (!m_TabCtrl.m_hWnd)
    return;
  CWnd* frame = GetDlgItem(static_cast<int>(IDC_FRAME));
  CRect client;
  GetClientRect(&client);
  // the tab control and the frame keep the margins they have in the resource
  CRect tab, inner;
  m_TabCtrl.GetWindowRect(&tab);
  ScreenToClient(&tab);
  if (frame) {
    frame->GetWindowRect(&inner);
    ScreenToClient(&inner);
  } else {
    inner = tab;
  }
  // The two rectangles hold distances to the client edges, not positions, and are taken once. With
  // a client width of 600 and a tab ending at 584 the right margin is 16, so at a width of 800 the
  // tab ends at 784.
  if (!m_bLayoutAnchored) {
    m_rcMargins = CRect(tab.left, tab.top, client.right - tab.right, client.bottom - tab.bottom);
    m_rcFrameMargins = CRect(inner.left, inner.top, client.right - inner.right, client.bottom - inner.bottom);
    m_bLayoutAnchored = true;
  }
  tab = CRect(m_rcMargins.left, m_rcMargins.top, client.right - m_rcMargins.right, client.bottom - m_rcMargins.bottom);
  inner = CRect(m_rcFrameMargins.left, m_rcFrameMargins.top, client.right - m_rcFrameMargins.right,
                client.bottom - m_rcFrameMargins.bottom);
  // A window smaller than its margins, for example a minimised one, keeps the last layout.
  if (tab.Width() <= 0 || tab.Height() <= 0 || inner.Width() <= 0 || inner.Height() <= 0)
    return;
  m_TabCtrl.MoveWindow(&tab);
  if (frame)
    frame->MoveWindow(&inner);
  // The pages are children of the dialog and not of the tab control, so the frame's rectangle fits
  // them without conversion.
  for (int i = 0; i < 4; ++i)
    if (Page(i)->m_hWnd)
      Page(i)->MoveWindow(&inner);
}

void CDachPreviewDlg::OnRaftersChanged()
{
  // The change message also comes while UpdateData fills the field, and such a change must not be
  // stored.
  if (m_bLoading || !m_pData)
    return;
  UpdateData(TRUE);
  m_pData->RefreshPreview(nullptr);
}

void CDachPreviewDlg::OnSupportsChanged()
{
  if (m_bLoading || !m_pData)
    return;
  UpdateData(TRUE);
  m_pData->RefreshPreview(nullptr);
}

void CDachPreviewDlg::OnEditReport()
{
  // The file at this path is opened, not the text held by the rich edit control.
  if (m_pData)
    ShowRtfOutput(m_pData->GetRtfPath());
}

void CDachPreviewDlg::OnPrintReport()
{
  if (m_pData)
    PrintDocumentFile(m_pData->GetRtfPath());
}

BOOL CDachPreviewDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
  (void)pHelpInfo;
  OpenPreviewHelp();
  return TRUE;
}

// Each link is compared with this preview's own address before it is cleared, so a link that
// another preview has taken over stays. It may be called repeatedly: SetData(nullptr) at the end
// makes the next call return at once.
void CDachPreviewDlg::Unlink()
{
  if (!m_pData)
    return;
  CDachData& d = *m_pData;
  if (d.GetPreviewDialog() == this)
    d.SetPreviewDialog(nullptr);
  if (d.m_p3DControl == &m_Page3D.m_Control)
    d.LinkSketchControl3D(nullptr);
  // a later control at this address is another control: it gets its camera
  if (d.m_pCameraControl == &m_Page3D.m_Control) {
    d.m_pCameraControl = nullptr;
    d.m_nCameraRoofType = -1;
  }
  if (d.m_p2DControl == &m_Page2D.m_Control)
    d.m_p2DControl = nullptr;
  if (d.m_pResultControl == &m_PageResu.m_Control)
    d.m_pResultControl = nullptr;
  if (CDachInputDialog* input = d.GetInputDialog())
    input->ForgetResultControl(&m_PageResu.m_Control);
  SetData(nullptr);
}

void CDachPreviewDlg::OnDestroy()
{
  // WM_DESTROY reaches the parent before its children are destroyed, so the sketch controls still
  // exist while their links are released.
  Unlink();
  CDlgBaseDach::OnDestroy();
}

void CDachPreviewDlg::PostNcDestroy()
{
  CDlgBaseDach::PostNcDestroy();
  // This is the window's last message. Nothing may touch the object after the deletion, so it has
  // to remain the last statement.
  if (m_bAutoDelete)
    delete this;
}

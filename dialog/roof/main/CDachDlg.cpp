/*
 * Runs the tabbed input dialog for a roof position. The constructor hands the roof pages and the
 * results page a pointer to one shared model, m_Data, and OnInitDialog creates their windows
 * later, so most steps first check that a window exists. Each tab change ends in OnTabChanged,
 * which saves the hidden pages into the model, loads the shown one and calculates when the results
 * page opens. The results are then copied into m_ResultTables, which the results page reads
 * through its own pointer. The remaining methods let other code focus grid cells, find controls,
 * lay out the pages and open help.
 */
#include "CDachDlg.h"

#include "CPlavox2D.h"  // the result control is passed on as a window
#include "host_tip.h"
#include "toolbox_shell.h"
#include "toolbox_time.h"

#include <sarnik.h>
#include <trelm.h>

#include <utility>

namespace {

void RegisterTemplate()
{
  // The initialiser of a function-local static runs on the first call only, so further dialogs do
  // not register the template again.
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CDachDlg::IDD;
    // A hidden child: the host parents and shows it.
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.cx = 420;
    t.cy = 290;
    t.items = {
        {WC_TABCONTROLA, "", CDachDlg::IDC_TAB, WS_TABSTOP, 4, 4, 412, 282},
        {"STATIC", "", CDachDlg::IDC_FRAME, 0, 8, 20, 404, 262, 0, true},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// Indexed by page id, so the order must follow the PAGE_ constants: PAGE_LAST is 3 and gives
// "DachLastDlg.rtf".
const char* const kTipFiles[CDachDlg::PAGE_COUNT] = {"common_stdValDlg.rtf", "DachSteuDlg.rtf", "DachSystDlg.rtf",
                                                     "DachLastDlg.rtf",      "DachQuerDlg.rtf", "DachEipuDlg.rtf",
                                                     "DachResuDlg.rtf"};

// Accepts null, so the result of RoofPage can be passed in unchecked.
bool HasWindow(const CWnd* pWnd) { return pWnd && pWnd->m_hWnd; }

}  // namespace

CString DachDlgText(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachDlg", pszText); }

IMPLEMENT_DYNCREATE(CDachDlg, CMainDlgBase)

BEGIN_MESSAGE_MAP(CDachDlg, CMainDlgBase)
  ON_WM_SIZE()
  ON_NOTIFY(TCN_SELCHANGE, IDC_TAB, OnTabSelChange)
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, *pResult = pThis->OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam)); return TRUE;)
END_MESSAGE_MAP()

CDachDlg::CDachDlg(CWnd* pParent) : CMainDlgBase(IDD, pParent)
{
  // All members are complete when this body runs, so the pages can take the address of m_Data
  // although it is declared after them.
  RegisterTemplate();
  m_VarDefDlg.SetPosition(&m_Data);
  m_ResultsDlg.SetData(&m_Data);
  m_ResultsDlg.SetResultTables(&m_ResultTables);
  m_SteuDlg.SetData(&m_Data);
  m_SystDlg.SetData(&m_Data);
  m_LastDlg.SetData(&m_Data);
  m_QuerDlg.SetData(&m_Data);
  m_EipuDlg.SetData(&m_Data);
  m_Data.SetInputDialog(this);
}

CDachDlg::~CDachDlg()
{
  // a preview the host keeps open draws nothing of this data any more
  if (CDachPreviewDialog* preview = m_Data.GetPreviewDialog())
    preview->ForgetData();
  m_Data.SetPreviewDialog(nullptr);
  // These controls are members of the preview's pages, so the pointers are cleared here and not
  // deleted.
  m_Data.m_p2DControl = m_Data.m_pResultControl = nullptr;
  m_Data.m_p3DControl = nullptr;
  m_ResultsDlg.SetResultControl(nullptr);
  m_Data.SetInputDialog(nullptr);
  // The window goes while the pages and the model still exist. Members are destroyed after this
  // body in reverse order, m_Data before the pages.
  if (m_hWnd)
    DestroyWindow();
}

void CDachDlg::DoDataExchange(CDataExchange* pDX)
{
  CMainDlgBase::DoDataExchange(pDX);
  // Binds m_TabCtrl to the tab window made from the template; OnInitDialog can add pages only
  // after this.
  DDX_Control(pDX, IDC_TAB, m_TabCtrl);
}

// Page ids 0 and 6 also give null, because the variable page and the results page are not roof
// pages; callers handle those two themselves.
CDialog* CDachDlg::RoofPage(int nPageId)
{
  switch (nPageId) {
    case PAGE_STEU: return &m_SteuDlg;
    case PAGE_SYST: return &m_SystDlg;
    case PAGE_LAST: return &m_LastDlg;
    case PAGE_QUER: return &m_QuerDlg;
    case PAGE_EIPU: return &m_EipuDlg;
    default: return nullptr;
  }
}

void CDachDlg::ExchangePage(int nPageId, BOOL bSave)
{
  CDialog* dlg = RoofPage(nPageId);
  // Covers both an id without a roof page and a page not yet created, so callers may loop over ids
  // at any time.
  if (!HasWindow(dlg))
    return;
  switch (nPageId) {
    case PAGE_STEU: m_SteuDlg.ExchangeData(bSave); break;
    case PAGE_SYST: m_SystDlg.UpdateData(bSave); break;
    case PAGE_LAST: m_LastDlg.UpdateData(bSave); break;
    case PAGE_QUER: m_QuerDlg.UpdateData(bSave); break;
    case PAGE_EIPU: m_EipuDlg.UpdateData(bSave); break;
    default: dlg->UpdateData(bSave); break;
  }
}

namespace {

// The controls the plausibility messages name and the page that holds them (an id may stand
// for other controls on other pages).
struct PageControlEntry
{
  int nControlId;
  int nPageId;
};
const PageControlEntry kPageControls[] = {
    {CDachSystDlg::IDC_RAFTERS, CDachDlg::PAGE_SYST},     {CDachSystDlg::IDC_SUPPORTS, CDachDlg::PAGE_SYST},
    {CDachSystDlg::IDC_COLLARBEAMS, CDachDlg::PAGE_SYST}, {CDachSystDlg::IDC_TIE, CDachDlg::PAGE_SYST},
    {CDachSystDlg::IDC_HIP, CDachDlg::PAGE_SYST},         {CDachSystDlg::IDC_VALLEY, CDachDlg::PAGE_SYST},
    {CDachSteuDlg::IDC_AUSGABE, CDachDlg::PAGE_STEU},
    {CDachLastDlg::IDC_ROOFLOADS, CDachDlg::PAGE_LAST},   {CDachLastDlg::IDC_COLLARLOADS, CDachDlg::PAGE_LAST},
    {CDachLastDlg::IDC_ADDITIONAL, CDachDlg::PAGE_LAST},  {CDachLastDlg::IDC_WIDTHS, CDachDlg::PAGE_LAST},
    {CDachLastDlg::IDC_SNOWWIND, CDachDlg::PAGE_LAST},
    {CDachQuerDlg::IDC_RAFTERS, CDachDlg::PAGE_QUER},     {CDachQuerDlg::IDC_COLLARBEAMS, CDachDlg::PAGE_QUER},
    {CDachQuerDlg::IDC_SPACING, CDachDlg::PAGE_QUER},     {CDachQuerDlg::IDC_REINFORCEMENT, CDachDlg::PAGE_QUER},
    {CDachEipuDlg::IDC_GRID07, CDachDlg::PAGE_EIPU},
};

}  // namespace

CWnd* CDachDlg::PageControl(int nControlId)
{
  // The first entry with the id decides. If its page has no window the answer is null, and later
  // entries are not tried.
  for (const PageControlEntry& e : kPageControls)
    if (e.nControlId == nControlId) {
      CDialog* page = RoofPage(e.nPageId);
      return HasWindow(page) ? page->GetDlgItem(nControlId) : nullptr;
    }
  return nullptr;
}

COstrelGridCtrl* CDachDlg::GetGridControl(int nControlId)
{
  // The cast separates grids from other controls: a control that is no grid gives null here and is
  // returned by GetButtonControl instead.
  return dynamic_cast<COstrelGridCtrl*>(PageControl(nControlId));
}

CWnd* CDachDlg::GetButtonControl(int nControlId)
{
  CWnd* control = PageControl(nControlId);
  return dynamic_cast<COstrelGridCtrl*>(control) ? nullptr : control;
}

BOOL CDachDlg::UpdateAllTabs(BOOL bSaveAndValidate)
{
  // Only the dialog's own exchange sets the return value; what the pages report is dropped.
  // Without a window the result is TRUE.
  const BOOL result = m_hWnd ? UpdateData(bSaveAndValidate) : TRUE;
  if (HasWindow(&m_VarDefDlg))
    m_VarDefDlg.ExchangeData(bSaveAndValidate);
  // Covers ids 1 to 5. The variable page and the results page have no entry in RoofPage and are
  // exchanged separately.
  for (int page = PAGE_STEU; page <= PAGE_EIPU; ++page)
    ExchangePage(page, bSaveAndValidate);
  if (HasWindow(&m_ResultsDlg))
    m_ResultsDlg.UpdateData(bSaveAndValidate);
  if (CDachPreviewDialog* preview = m_Data.GetPreviewDialog())
    preview->ExchangePreview(bSaveAndValidate);
  // the model holds what the pages show: a key the document lacked has the value shown for it
  if (bSaveAndValidate && m_hWnd)
    m_Data.AcceptShownInput();
  return result;
}

BOOL CDachDlg::OnInitDialog()
{
  // The base class comes first because its data exchange attaches m_TabCtrl, which AddPage below
  // needs.
  CMainDlgBase::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", "DachDlg", m_hWnd);
  m_VarDefDlg.Create(CDlgVarDef::IDD, this);
  m_SteuDlg.Create(CDachSteuDlg::IDD, this);
  m_SystDlg.Create(CDachSystDlg::IDD, this);
  m_LastDlg.Create(CDachLastDlg::IDD, this);
  m_QuerDlg.Create(CDachQuerDlg::IDD, this);
  m_EipuDlg.Create(CDachEipuDlg::IDD, this);
  m_ResultsDlg.Create(CCommonResultsDlg::IDD, this);
  m_TabCtrl.AddPage(PAGE_VARDEF, m_Data.GetPreliminaryTextTitle());
  const char* const captions[] = {"Steuerwerte", "System", "Belastung", "Querschnitte", "Einzelpunkte", "Ergebnisse"};
  // The captions start at page 1, since page 0 takes its title from the model: page 4 reads
  // captions[3], "Querschnitte".
  for (int page = PAGE_STEU; page <= PAGE_RESULTS; ++page)
    m_TabCtrl.AddPage(page, DachDlgText(captions[page - 1]));
  // Size messages that came before the pages existed were ignored, so the first layout is made
  // here.
  RepositionControls();
  if (m_Data.HasPreliminaryText())
    m_VarDefDlg.SetFocus();
  else if (HasWindow(&m_SystDlg))
    m_SystDlg.SetFocus();
  // FALSE tells the framework that the focus has been set here, so it does not move it to the
  // first control.
  return FALSE;
}

void CDachDlg::OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult)
{
  (void)pNMHDR;
  OnTabChanged();
  *pResult = 0;
}

void CDachDlg::OnTabChanged()
{
  // Switched off while pages are exchanged and results rebuilt; both branches at the end switch it
  // on again, so a new early return would have to do so too.
  m_ResultsDlg.SetRefreshPreview(0);
  // The page's own state: the host may keep the whole dialog hidden for a while.
  const bool resultsWereVisible = HasWindow(&m_ResultsDlg) && (m_ResultsDlg.GetStyle() & WS_VISIBLE) != 0;
  const int current = m_TabCtrl.GetCurrentPageId();
  CDachPreviewDialog* preview = m_Data.GetPreviewDialog();
  // Leaving the results page: the preview goes back to the page it showed before its results.
  if (resultsWereVisible && current != PAGE_RESULTS && preview)
    preview->SelectPage(1, 1);

  // The current page is loaded from the model and each other page is saved into it. With the
  // results page current (6), all of 0 to 5 are saved, so the calculation below sees the latest
  // input.
  for (int page = PAGE_VARDEF; page <= PAGE_EIPU; ++page) {
    if (page == current)
      ShowRtfTip(DachDlgText(kTipFiles[page]));
    CDialog* dlg = page == PAGE_VARDEF ? &m_VarDefDlg : RoofPage(page);
    if (!HasWindow(dlg))
      continue;
    dlg->ShowWindow(page == current ? SW_SHOW : SW_HIDE);
    if (page == PAGE_VARDEF)
      m_VarDefDlg.ExchangeData(page == current ? 0 : 1);
    else
      ExchangePage(page, page == current ? FALSE : TRUE);
  }
  if (HasWindow(&m_ResultsDlg)) {
    m_ResultsDlg.ShowWindow(current == PAGE_RESULTS ? SW_SHOW : SW_HIDE);
    m_ResultsDlg.UpdateData(current == PAGE_RESULTS ? FALSE : TRUE);
  }

  // A results page still showing another position's tables counts as just opened.
  const bool otherPosition = std::exchange(m_bResultsOfOtherPosition, false);
  // Calculates only when the page has just opened. A repeated call while it stays visible takes
  // the other branch, unless ForgetShownResults has marked the tables as another position's.
  if (current == PAGE_RESULTS && (!resultsWereVisible || otherPosition)) {
    if (preview)
      preview->SelectPage(3, 0);
    m_Data.ShowCalculatingText(m_Data.m_pResultControl);
    const StopWatch start;
    const CalcOutcome outcome = m_Data.Calculate(1, 1);
    if (preview)
      preview->SelectPage(3, 0);
    StopWatchReport(start, false);
    if (outcome.bNoResult || outcome.bCancelled)
      SelectTabPage(PAGE_SYST, &m_TabCtrl);
    // Must come before FillTree, which works on the tables copied here.
    TakeResultTables();
    // A failed outcome still fills the tree if the input has not changed.
    if (outcome.bOK || !m_Data.IsInputChanged())
      m_ResultsDlg.FillTree(1);
    else
      m_ResultsDlg.ShowNoResults();
    const CString position = TRELM_GetCompleteFileName(m_Data.m_hDoc);
    m_ResultsDlg.SetConnectionFiles(0, {ConnectionFile(position, ".TirskL.vkx"), ConnectionFile(position, ".TirskR.vkx")});
    ShowRtfTip(DachDlgText(kTipFiles[PAGE_RESULTS]));
    m_ResultsDlg.SetRefreshPreview(1);
    m_Data.m_nShownDrawing = -1;
    m_Data.RefreshPreview(nullptr);
  } else {
    if (m_Data.m_nSelResult != -1)
      m_Data.m_nSelResult = -1;
    m_ResultsDlg.SetRefreshPreview(1);
    // Redraws only on leaving the results page; a switch between two input pages skips this.
    if (resultsWereVisible && current != PAGE_RESULTS) {
      m_Data.m_nShownDrawing = -1;
      m_Data.RefreshPreview(nullptr);
    }
  }
}

void CDachDlg::ForgetShownResults()
{
  // SetDialogData calls this before it reads the new document and ends with OnTabChanged, where
  // the flag set below forces a calculation even if the results page was already visible.
  m_ResultTables.strMessage.Empty();
  m_ResultTables.tables.clear();
  m_ResultsDlg.ClearResults();
  m_bResultsOfOtherPosition = true;
}

void CDachDlg::TakeResultTables()
{
  m_ResultTables.strMessage = m_Data.m_Result.strMessage;
  // The results page holds a pointer to m_ResultTables, so the contents are replaced and the
  // object stays the same.
  m_ResultTables.tables.clear();
  m_ResultTables.tables.reserve(m_Data.m_Result.tables.size());
  for (const DACH_ResultType::ResultTable& t : m_Data.m_Result.tables) {
    ResultTable table;
    table.nId = t.nCode;
    table.strName = t.strPath;
    table.strTipFile = t.strContext;
    table.nIconId = t.nIcon;
    table.bVisible = t.nFlag;
    table.rows = t.rows;
    m_ResultTables.tables.push_back(std::move(table));
  }
}

// The suffix test ignores case: "haus.VKX" with ".TirskL.vkx" gives "haus.TirskL.vkx". A path
// without the suffix just gets the extension appended.
CString CDachDlg::ConnectionFile(const CString& strPosition, LPCTSTR pszExtension)
{
  // Only the final extension: a folder named "a.vkx" stays as it is.
  if (strPosition.GetLength() >= 4 && strPosition.Right(4).CompareNoCase(".vkx") == 0)
    return strPosition.Left(strPosition.GetLength() - 4) + pszExtension;
  return strPosition + pszExtension;
}

void CDachDlg::OnSize(UINT nType, int cx, int cy)
{
  CMainDlgBase::OnSize(nType, cx, cy);
  // Harmless during creation, as RepositionControls returns until the pages exist.
  RepositionControls();
}

void CDachDlg::RepositionControls()
{
  // The pages exist once the start has created them; the system page is the first roof page,
  // the variable-definition page stands in while the roof pages are absent.
  const CWnd* firstPage = &m_SystDlg;
  if (!m_hWnd || !HasWindow(firstPage) || !HasWindow(&m_TabCtrl))
    return;
  CWnd* frame = GetDlgItem(IDC_FRAME);
  if (!frame)
    return;
  // Measured once, from the layout before the first Resize; later calls reuse these margins.
  if (!m_bResizeRegistered) {
    CRect tab, box;
    RelativeWindowRect(this, &m_TabCtrl, tab);
    RelativeWindowRect(this, frame, box);
    const int a = tab.left, c = tab.top, b = box.top;
    m_ResizeCtrl.AddControl(&m_TabCtrl, 0, 0, 100, 100, a, a, -a, -a);
    // With the tab at 4,4 and the frame's top at 20, the frame gets left 2*4 = 8, top (20-4)+4 =
    // 20, and 8 off the right and bottom edges.
    m_ResizeCtrl.AddControl(frame, 0, 0, 100, 100, 2 * a, (b - c) + a, -2 * a, -2 * a);
    m_bResizeRegistered = true;
  }
  CRect client;
  GetClientRect(&client);
  m_ResizeCtrl.Resize(client);
  CRect area;
  // Read after Resize, so the pages get the frame's new rectangle.
  RelativeWindowRect(this, frame, area);
  CWnd* pages[] = {&m_VarDefDlg, &m_SteuDlg, &m_SystDlg, &m_LastDlg, &m_QuerDlg, &m_EipuDlg, &m_ResultsDlg};
  // Hidden pages are placed too, so a tab change only has to show them. The flags keep the
  // stacking order and the active window.
  for (CWnd* page : pages)
    if (HasWindow(page))
      page->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// The roof type matters only for the system, load and cross-section pages. Page 3 with type 4
// gives the Kehlbalken load document, and type 7 gives an empty name. An unknown page id gives the
// general document.
CString CDachDlg::GetHelpFile(int nPageId, int nRoofType)
{
  switch (nPageId) {
    case PAGE_VARDEF: return "help\\Vortexttabellen und Pelagon Vortexte.pdf";
    case PAGE_STEU: return "help\\Velk-DOZA Steuerwerte.pdf";
    case PAGE_SYST:
      switch (nRoofType) {
        case 0: return "help\\Velk-DOZA System Einzelsparren.pdf";
        case 1: return "help\\Velk-DOZA System Pfettendach.pdf";
        case 2: return "help\\Velk-DOZA System Sparrendach.pdf";
        case 3:
        case 4: return "help\\Velk-DOZA System Kehlbalkendach.pdf";
        case 5: return "help\\Velk-DOZA System Gratsparren.pdf";
        case 6: return "help\\Velk-DOZA System Kehlsparren.pdf";
        default: return "";
      }
    case PAGE_LAST:
      if (nRoofType == 1 || nRoofType == 2)
        return "help\\Velk-DOZA Belastung Sparren- und Pfettendach.pdf";
      if (nRoofType == 3 || nRoofType == 4)
        return "help\\Velk-DOZA Belastung Kehlbalkendächer.pdf";
      if (nRoofType == 0 || nRoofType == 5 || nRoofType == 6)
        return "help\\Velk-DOZA Belastung Einzelsparren.pdf";
      return "";
    case PAGE_QUER:
      if (nRoofType == 1 || nRoofType == 2)
        return "help\\Velk-DOZA Querschnitte Sparren- und Pfettendächer.pdf";
      if (nRoofType == 3 || nRoofType == 4)
        return "help\\Velk-DOZA Querschnitte Kehlbalkendächer.pdf";
      if (nRoofType == 0 || nRoofType == 5 || nRoofType == 6)
        return "help\\Velk-DOZA Querschnitte Einzelsparren.pdf";
      return "";
    case PAGE_EIPU: return "help\\Velk-DOZA Einzelpunkte.pdf";
    case PAGE_RESULTS: return "help\\Velk-DOZA Ergebnisse.pdf";
    default: return "help\\Velk-DOZA Anwendungsbereich und Programmleistungen.pdf";
  }
}

BOOL CDachDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
  (void)pHelpInfo;
  // Without a tab window the id is -1, which leads to the general document.
  const CString file = GetHelpFile(m_TabCtrl.m_hWnd ? m_TabCtrl.GetCurrentPageId() : -1, m_Data.m_Steu.dachtyp);
  if (!file.IsEmpty())
    OpenDataFile(DachDlgText(file));
  return TRUE;
}

int CDachDlg::SelectTabPage(int nPage)
{
  // This overload comes from CMainDlgBase; the using-declaration in the header keeps it visible
  // beside the override.
  SelectTabPage(nPage, &m_TabCtrl);
  return 1;
}

int CDachDlg::SetFocusCell(DachInputGrid grid, int nRow, int nColumn)
{
  COstrelGridCtrlDach* target = nullptr;
  switch (grid) {
    case DACH_GRID_RAFTERS: target = &m_SystDlg.m_Grid01; break;
    case DACH_GRID_SUPPORTS: target = &m_SystDlg.m_Grid02; break;
    case DACH_GRID_COLLARBEAMS: target = &m_SystDlg.m_Grid03; break;
    case DACH_GRID_HIP: target = &m_SystDlg.m_Grid05; break;
    case DACH_GRID_VALLEY: target = &m_SystDlg.m_Grid06; break;
    case DACH_GRID_ROOFLOADS: target = &m_LastDlg.m_Grid01; break;
    case DACH_GRID_COLLARLOADS: target = &m_LastDlg.m_Grid02; break;
    default: return 0;
  }
  // Returns 0 for an unknown grid or one without a window, and 1 once the cell has been given the
  // focus. The tab is not changed here.
  if (!HasWindow(target))
    return 0;
  target->FocusCell(nRow, nColumn);
  return 1;
}

int CDachDlg::OpenSnowWindDialog(int nGrid, int nRow, int nColumn)
{
  (void)nGrid;
  // The load page is selected before its dialog opens. nGrid is ignored, and the page is passed 1
  // whatever the caller gave.
  SelectTabPage(PAGE_LAST);
  m_LastDlg.OpenSnowWindDialog(1, nRow, nColumn);
  return 1;
}

void CDachDlg::ExchangeVariablePage(BOOL bSave)
{
  // Exchanges this page alone and does nothing before its window exists; 1 moves the controls into
  // the model, 0 the other way.
  if (HasWindow(&m_VarDefDlg))
    m_VarDefDlg.ExchangeData(bSave);
}

int CDachDlg::OpenAdditionalLoadsDialog(int nGrid, int nRow, int nColumn)
{
  (void)nGrid;
  SelectTabPage(PAGE_LAST);
  // As in OpenSnowWindDialog, the grid number is fixed at 1; only row and column come from the
  // caller.
  m_LastDlg.OpenAdditionalLoadsDialog(1, nRow, nColumn);
  return 1;
}

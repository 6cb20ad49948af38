/*
 * Runs a rich text page editor as a child dialog with two toolbars and moves its page between the
 * edit control and m_pData->m_Pages. ExchangeDocument loads or saves the page; CalculatePage
 * writes the control's text to m_Pages, has it calculated there and reads it back, so the control
 * must already hold the current page. Selection changes arrive in OnNotify, and UpdateFormatState
 * then copies the format at the selection into members and toolbar buttons. The constructor
 * registers the dialog's resources in code, which has to happen before CreateChild builds the
 * window.
 */
#include "CPelagonSubDlg.h"

#include "CBaseData.h"
#include "CPelagonDlgSymbol.h"
#include "CPelagonSubData.h"
#include "CProgressDlg.h"
#include "CRegSettings.h"
#include "ImpVal.h"
#include "StringTable.h"
#include "import_values.h"
#include "toolbox_numeric.h"

#include <sarnik.h>
#include <text_utf8.h>
#include <trelm.h>

#include <cstring>
#include <algorithm>

namespace {

// The German text is itself the lookup key. Code that compares against a translated list entry,
// such as "Seitenbreite", must pass the same literal through Tr again.
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_Pelagon", "SubDlg", pszText); }

// Command texts (tool tips and the progress caption) by command id.
const struct
{
  // Same number as the toolbar command, because OnNotify looks up the tool tip by the button's id.
  // The texts are stored untranslated and go through Tr only when shown.
  UINT id;
  const char* text;
} kStrings[] = {
  {11503, "[Strg-F] Markierung Fett"},
  {11504, "[Strg-K] Markierung Kursiv"},
  {11505, "[Strg-U] Markierung unterstrichen"},
  {11526, "[Strg-+] Markierung tiefgestellt"},
  {11527, "[Strg-*] Markierung hochgestellt"},
  {11525, "[F9] Markierung Formel"},
  {40049, "Sonderzeichen"},
  {11529, "[Strg-X] Ausschneiden"},
  {11535, "[Strg-C] Kopieren Zwischenablage"},
  {11536, "[Strg-V] Einfügen Zwischenablage"},
  {11537, "[Strg-Z] Zurück"},
  {11538, "Wiederherstellen"},
  {11539, "Suchen"},
  {11540, "Suchen und Ersetzen"},
  {11541, "Neue Tabelle einfügen"},
  {11542, "Markierte Tabelle ändern"},
  {40011, "Einstellungen"},
  {11545, "Übersicht aller Formeln"},
  {11544, "[F5] Dokument berechnen"},
  {40050, "Einfügen"},
  {40033, "Öffnet die Onlinehilfe"},
  {11522, "Formatvorlage"},
  {11524, "Texthöhe"},
  {11506, "[Strg-L] Absatz linksbündig"},
  {11507, "[Strg-E] Absatz zentrisch"},
  {11509, "[Strg-R] Absatz rechtsbündig"},
  {11528, "Blocksatz"},
  {11530, "Zeilenabstand"},
  {11531, "Aufzählung"},
  {11532, "Stichpunkte"},
  {11533, "Einrücken"},
  {11534, "Ausrücken"},
  {11546, "Ansicht zoomen"},
  {40003, "Öffnet den Dialog 'Visual Basic Scripting'"},
  {11547, "Lastübernahme"},
  {40044, "Dokument berechnen und Ergebnisdokument öffnen"},
  {40051, "Berechne aktuelles Dokument"},
};

// "Seitenbreite" is added ahead of these, so each entry's list index is one higher than its index
// here: "50 %" is 1 and "100 %" is 9. ApplyZoom reads the number with atoi, so it must come first
// in the text.
const char* const kZoomEntries[] = {"50 %",  "60 %",  "70 %",  "75 %",  "80 %",  "85 %",  "90 %",  "95 %",  "100 %",
                                    "105 %", "110 %", "115 %", "120 %", "125 %", "130 %", "140 %", "150 %", "200 %"};

void RegisterResources()
{
  // A function-local static runs the lambda once per process, however many dialogs are
  // constructed.
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CPelagonSubDlg::IDD;
    t.style = WS_CHILD | DS_SETFONT;
    t.cx = 531;
    t.cy = 306;
    t.fontFace = "MS Sans Serif";
    t.pointSize = 8;
    // Only the bitmap button comes from the template; OnInitDialog creates the editor and both
    // toolbars.
    t.items = {{"BUTTON", "", CPelagonSubDlg::IDC_BITMAP_BUTTON, BS_PUSHBUTTON | BS_BITMAP, 515, 2, 14, 12}};
    RegisterDialogTemplate(t);
    // The order of the ids matters here and in the second bar: OnInitDialog sets check styles by
    // position, so inserting or removing an entry means adjusting the index ranges there.
    AfxRegisterToolBarResource(CPelagonSubDlg::IDR_TOOLBAR1, 16, 15,
                               {ID_SEPARATOR, 11529, 11535, 11536, 11537, 11538, ID_SEPARATOR, 11539, 11540, ID_SEPARATOR,
                                11541, 11542, ID_SEPARATOR, 40011, 11545, ID_SEPARATOR, 11544, ID_SEPARATOR, 11525,
                                11503, 11504, 11505, 11526, 11527, 40049, ID_SEPARATOR, 40050, ID_SEPARATOR, 40033});
    AfxRegisterToolBarResource(CPelagonSubDlg::IDR_TOOLBAR2, 16, 15,
                               {ID_SEPARATOR, 11522, ID_SEPARATOR, 11524, ID_SEPARATOR, 11506, 11507, 11509, 11528,
                                ID_SEPARATOR, 11530, 11531, 11532, 11533, 11534, ID_SEPARATOR, 11546, ID_SEPARATOR, 40003,
                                11547, 40044});
    std::vector<ACCEL> keys = {{FVIRTKEY, 0, VK_F5, 11544},
                               {FVIRTKEY | FSHIFT, 0, VK_F5, 40052},
                               {FVIRTKEY, 0, VK_F9, 40034},
                               {FVIRTKEY, 0, VK_F3, 40035},
                               {FVIRTKEY | FALT, 0, VK_F3, 40042},
                               {FVIRTKEY | FALT, 0, 'M', 40043},
                               {FVIRTKEY | FALT, 0, 'S', 40051},
                               {FVIRTKEY | FCONTROL, 0, VK_RETURN, 40001},
                               {FVIRTKEY, 0, VK_F1, 40033}};
    // Alt+0 to Alt+5 give 40036 to 40041 and Alt+6 to Alt+9 give 40045 to 40048. The gap skips
    // 40042 to 40044, which other commands use: Alt+6 is 40045 + 6 - 6 = 40045.
    for (int k = 0; k <= 9; ++k)
      keys.push_back({FVIRTKEY | FALT, 0, static_cast<WORD>('0' + k), static_cast<WORD>(k <= 5 ? 40036 + k : 40045 + k - 6)});
    RegisterAcceleratorResource(CPelagonSubDlg::IDR_ACCELERATORS, keys);
    for (const auto& s : kStrings)
      SetResourceString(s.id, s.text);
    return true;
  }();
  (void)registered;
}

std::unique_ptr<IEditorDialog> MakeEditorDialog(CWnd* pParent) { return std::make_unique<CPelagonSubDlg>(pParent); }

// The tab of the position framework creates the editor through this factory.
const bool g_factoryRegistered = [] {
  SetEditorDialogFactory(&MakeEditorDialog);
  return true;
}();

}  // namespace

// Font sizes in points, offered in the height combo; UpdateFormatState converts the control's
// height to the same unit.
const int CPelagonSubDlg::kHeights[13] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 36};

CPelagonSubDlg::CPelagonSubDlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterResources(); }

// The symbol dialog goes before this window because it was created with this dialog as parent and
// holds pointers to m_Edit and m_bSymbolDlgShown. The window is destroyed here rather than left to
// the base class, since messages sent meanwhile still reach this class's overrides only while this
// destructor runs.
CPelagonSubDlg::~CPelagonSubDlg()
{
  if (m_hAccel)
    DestroyAcceleratorTable(m_hAccel);
  if (m_hAutoTextDoc)
    TRELM_CloseDoc(m_hAutoTextDoc);
  DestroySymbolDialog();
  if (m_hWnd)
    DestroyWindow();
}

BOOL CPelagonSubDlg::CreateChild(CWnd* pParent)
{
  if (!Create(IDD, pParent))
    return FALSE;
  // A child window of the tab, known there by the dialog's number.
  SetDlgCtrlID(IDD);
  return TRUE;
}

// Null while no data is attached, and also when the data has no owner, so callers must check.
CBaseData* CPelagonSubDlg::Owner() const { return m_pData ? m_pData->m_pOwner : nullptr; }

// Screen coordinates, or (0, 0) if the cursor position can't be read.
CPoint CPelagonSubDlg::CursorPoint() const
{
  POINT pt{0, 0};
  GetCursorPos(&pt);
  return CPoint(pt);
}

// ---- Set-up

BOOL CPelagonSubDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  m_btnBitmap.SubclassDlgItem(IDC_BITMAP_BUTTON, this);
  // ES_NOHIDESEL keeps the selection visible while a toolbar combo has the focus, and
  // ES_WANTRETURN lets Enter start a new line instead of pressing the dialog's default button.
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                      ES_NOHIDESEL | ES_WANTRETURN;
  // The 10 x 10 rectangle is only a placeholder; RecalculateLayout below gives the control its
  // real size.
  if (m_Edit.Create(style, CRect(0, 0, 10, 10), this, IDC_EDITOR))
    m_Edit.ResetToTemplate();
  RecalculateLayout();

  const DWORD barStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP;
  if (m_wndToolBar1.CreateEx(this, TBSTYLE_FLAT, barStyle) && m_wndToolBar1.LoadToolBar(IDR_TOOLBAR1)) {
    m_wndToolBar1.ShowWindow(SW_SHOW);
    m_wndToolBar1.SetBarStyle(CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
  }
  if (m_wndToolBar2.CreateEx(this, TBSTYLE_FLAT, barStyle) && m_wndToolBar2.LoadToolBar(IDR_TOOLBAR2)) {
    m_wndToolBar2.ShowWindow(SW_SHOW);
    m_wndToolBar2.SetBarStyle(CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
    // Needs the loaded bar, because the combos take over the places of existing buttons.
    SetupToolbarCombos();
  }
  RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0);

  // Positions count the separators: 18 … 24 of the first bar, 5 … 8 of the second.
  for (int i = 18; i <= 24; ++i)
    m_wndToolBar1.SetButtonStyle(i, TBBS_CHECKBOX);
  // These four are the alignment buttons 11506, 11507, 11509 and 11528; the range in the first bar
  // runs from 11525 to 40049.
  for (int i = 5; i <= 8; ++i)
    m_wndToolBar2.SetButtonStyle(i, TBBS_CHECKBOX);

  // m_bEmbedded is evaluated while the window is being set up, so it must be set before
  // CreateChild; a later change reaches neither this button nor the bitmap button.
  m_wndToolBar2.EnableButton(40044, m_bEmbedded == 0);
  EnableToolTips(TRUE);
  m_hAccel = LoadAccelerators(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDR_ACCELERATORS));
  if (m_bEmbedded && m_btnBitmap.m_hWnd)
    m_btnBitmap.ShowWindow(SW_HIDE);
  return TRUE;
}

// Turns three buttons of the second bar into gaps and lays a combo box over each. The lists are
// filled only after all three combos exist, so if one can't be created they all stay empty.
void CPelagonSubDlg::SetupToolbarCombos()
{
  struct
  {
    UINT id;
    int width;
    CComboBox* combo;
    // The height combo is CBS_DROPDOWN so that its text can be a size outside the list, or blank
    // for mixed sizes; the other two accept list entries only.
    DWORD kind;
  } combos[] = {{ID_STYLE_COMBO, 90, &m_wndToolBar2.m_cbStyle, CBS_DROPDOWNLIST},
                {ID_HEIGHT_COMBO, 40, &m_wndToolBar2.m_cbHeight, CBS_DROPDOWN},
                {ID_ZOOM_COMBO, 90, &m_wndToolBar2.m_cbZoom, CBS_DROPDOWNLIST}};
  for (auto& c : combos) {
    const int index = m_wndToolBar2.CommandToIndex(c.id);
    // For a separator the last argument is its width in pixels. This must come before GetItemRect,
    // which then returns the widened gap.
    m_wndToolBar2.SetButtonInfo(index, c.id, TBBS_SEPARATOR, c.width);
    CRect rc;
    m_wndToolBar2.GetItemRect(index, &rc);
    rc.top += 2;
    rc.bottom += 800;  // the height of the open list
    if (!c.combo->Create(WS_CHILD | WS_VISIBLE | CBS_AUTOHSCROLL | CBS_HASSTRINGS | c.kind, rc, &m_wndToolBar2, c.id))
      return;
    c.combo->SetFont(GetFont());
    c.combo->ShowWindow(SW_SHOW);
  }
  CComboBox& style = m_wndToolBar2.m_cbStyle;
  // The list index doubles as the style number in m_nStyle: 0 is "Standard", 1 to 9 are the
  // headings.
  style.AddString(Tr("Standard"));
  for (int i = 1; i <= 9; ++i) {
    CString text;
    text.Format("%s %d", static_cast<LPCTSTR>(Tr("Überschrift")), i);
    style.AddString(text);
  }
  style.SetCurSel(0);
  for (int h : kHeights) {
    CString text;
    text.Format("%ld", static_cast<long>(h));
    m_wndToolBar2.m_cbHeight.AddString(text);
  }
  CComboBox& zoom = m_wndToolBar2.m_cbZoom;
  zoom.AddString(Tr("Seitenbreite"));
  for (const char* z : kZoomEntries)
    zoom.AddString(z);
  // The setting stores the list index, not the percentage, so reordering the entries changes what
  // a saved value means. The default 9 is "100 %".
  zoom.SetCurSel(GetRegSettings().GetIntValue("Pelagon", "iZoom", 9));
}

void CPelagonSubDlg::RecalculateLayout()
{
  // WM_SIZE can arrive before OnInitDialog has created the editor.
  if (!m_Edit.m_hWnd)
    return;
  // The controls are registered on the first call that finds the editor in place; later calls only
  // resize.
  if (m_Resize.GetCount() == 0) {
    m_Resize.AddControl(&m_Edit, 0, 0, 100, 100, 5, 50, -5, -5);
    if (m_btnBitmap.m_hWnd)
      m_Resize.AddControl(&m_btnBitmap, 100, 0, 100, 0, -20, 0, 0, 20);
  }
  CRect rc;
  GetClientRect(&rc);
  m_Resize.Resize(rc);
  CComboBox& zoom = m_wndToolBar2.m_cbZoom;
  if (zoom.m_hWnd) {
    CString text;
    zoom.GetWindowText(text);
    // Only the page width zoom depends on the window size, so a fixed percentage is left alone.
    if (text == Tr("Seitenbreite"))
      ApplyZoom();
  }
}

void CPelagonSubDlg::ApplyZoom()
{
  CComboBox& zoom = m_wndToolBar2.m_cbZoom;
  if (!zoom.m_hWnd || !m_Edit.m_hWnd)
    return;
  const int index = zoom.GetCurSel();
  if (index < 0)
    return;
  CString text;
  zoom.GetLBText(index, text);
  int percent = 0;
  if (text == Tr("Seitenbreite")) {
    CRect rc;
    m_Edit.GetRect(&rc);
    // A width of 650 counts as 100 percent and fractions are dropped: 975 gives 150, 600 gives 92.
    percent = static_cast<int>(rc.Width() / 650.0 * 100.0);
  } else {
    // atoi stops at the blank, so "75 %" gives 75. Text without a leading number gives 0 and fails
    // the range check.
    percent = atoi(text);
    if (percent < 11 || percent > 249)
      return;
  }
  m_Edit.SetZoomPercent(percent);
}

// ---- Page exchange and calculation

int CPelagonSubDlg::ExchangeDocument(int bSave)
{
  // Returns 1 on every path, even when there is nothing to exchange, so the result doesn't tell
  // whether a page was moved. A nonzero bSave goes from control to data, zero from data to
  // control.
  if (!m_pData || !m_Edit.m_hWnd)
    return 1;
  if (bSave) {
    UpdateData(TRUE);
    long start = 0, end = 0;
    m_Edit.GetSel(start, end);
    // The emptiness test needs the whole text selected; the user's selection is kept in start and
    // end and restored before streaming.
    m_Edit.SetSel(0, -1);
    // Nothing but the final paragraph mark selected: the page is empty.
    const CString all = m_Edit.GetSelText();
    m_pData->isEmpty = (all.IsEmpty() || all == "\r" || all == "\r\n" || all == "\n") ? 1 : 0;
    m_Edit.SetSel(start, end);
    m_Edit.StreamOut(m_pData->m_Pages, FALSE);
    if (m_wndToolBar2.m_cbZoom.m_hWnd)
      GetRegSettings().SetIntValue("Pelagon", "iZoom", m_wndToolBar2.m_cbZoom.GetCurSel());
    return 1;
  }
  m_Edit.StreamIn(m_pData->m_Pages, FALSE);
  if (m_pData->m_bRecalcPending) {
    // The page goes out and back in over the whole text, which gives the control its text anew
    // without touching the user's clipboard.
    RtfBufferList copy;
    m_Edit.StreamOut(copy, FALSE);
    m_Edit.SetSel(0, -1);
    m_Edit.StreamIn(copy, TRUE);
    // CalculatePage calls back with bSave = 1 and so takes the branch above, never this one. A
    // pending page is calculated twice, here and again once RecalculateVariables has run.
    CalculatePage();
    m_pData->m_bRecalcPending = 0;
  }
  m_pData->RecalculateVariables();
  CalculatePage();
  ApplyZoom();
  m_Edit.Invalidate();
  m_Edit.EnableWindow(TRUE);
  if (m_wndToolBar1.m_hWnd)
    m_wndToolBar1.EnableWindow(TRUE);
  if (m_wndToolBar2.m_hWnd)
    m_wndToolBar2.EnableWindow(TRUE);
  UpdateData(FALSE);
  return 1;
}

// Overwrites m_Pages with the control's text, so calling it before the page has been streamed in
// would lose the stored page. If the progress window can't be created, the calculation runs
// without it.
void CPelagonSubDlg::CalculatePage()
{
  if (!m_pData || !m_Edit.m_hWnd)
    return;
  // Kept as character positions, because streaming the result in replaces the text. If results
  // change the length of earlier text, the restored selection covers different characters.
  long start = 0, end = 0;
  m_Edit.GetSel(start, end);
  CProgressDlg progress(ID_PROGRESS_CAPTION);
  const BOOL shown = progress.Create(this);
  if (shown) {
    progress.SetStep(1);
    // Four steps: window created, page written out, calculation done, page read back.
    progress.SetRange(0, 4);
    progress.StepIt();
  }
  m_Edit.StreamOut(m_pData->m_Pages, FALSE);
  if (shown)
    progress.StepIt();
  // Without an owner nothing is calculated and the page just makes the round trip.
  if (m_pData->m_pOwner)
    CalculateDocument(m_pData->m_Pages, m_Edit.m_crFormula, m_pData);
  if (shown)
    progress.StepIt();
  m_Edit.StreamIn(m_pData->m_Pages, FALSE);
  if (shown) {
    progress.StepIt();
    progress.DestroyWindow();
  }
  m_Edit.SetFocus();
  m_Edit.SetSel(start, end);
  ApplyZoom();
  // Stores the calculated text as the control now holds it and updates isEmpty.
  ExchangeDocument(1);
  RegisterTakeOverCommands(m_Edit.m_arrTakeOverCommands);
  Invalidate();
}

// Accepts commands of exactly three parts separated by '|', the first being LT in any case.
// "LT|a|b" gives varPath "a" and varName "b"; "LT|a" is skipped. It runs after every calculation,
// so the same command is handed over repeatedly.
void CPelagonSubDlg::RegisterTakeOverCommands(const CStringArray& arrCommands)
{
  CBaseData* owner = Owner();
  if (!owner)
    return;
  for (int i = 0; i < arrCommands.GetSize(); ++i) {
    CStringArray parts;
    SplitString(arrCommands[i], '|', parts);
    if (parts.GetSize() != 3 || parts[0].CompareNoCase("LT") != 0)
      continue;
    ImpVal value;
    value.varPath = parts[1];
    value.varName = parts[2];
    value.Refresh();
    AddImportedValueToVarDef(owner, value);
  }
}

// ---- Format state

void CPelagonSubDlg::SetToolbarCheck(CToolBar& bar, UINT nId, BOOL bCheck)
{
  // TB_CHECKBUTTON addresses the button by command id, unlike SetButtonStyle, which takes a
  // position. The state sits in the low word of lParam.
  if (bar.m_hWnd)
    bar.SendMessage(TB_CHECKBUTTON, nId, MAKELONG(bCheck ? TRUE : FALSE, 0));
}

BOOL CPelagonSubDlg::IsToolbarChecked(CToolBar& bar, UINT nId)
{
  // A bar that hasn't been created counts as unchecked.
  return bar.m_hWnd && bar.SendMessage(TB_ISBUTTONCHECKED, nId) ? TRUE : FALSE;
}

// The masks say which attributes are valid for the selection. Bold, italic, underline, script,
// face and colour keep their last state when their bit is missing, while height, numbering, style,
// indents and line spacing fall back to a blank, 0 or -1.
void CPelagonSubDlg::UpdateFormatState()
{
  if (!m_Edit.m_hWnd)
    return;
  DWORD mask = 0, effects = 0;
  COLORREF colour = 0, back = 0;
  CString face;
  LONG height = 0;
  m_Edit.GetCharFormat(mask, effects, colour, back, face, height, FALSE);
  if (mask & CFM_BOLD)
    m_bBold = (effects & CFE_BOLD) ? 1 : 0;
  if (mask & CFM_ITALIC)
    m_bItalic = (effects & CFE_ITALIC) ? 1 : 0;
  if (mask & CFM_UNDERLINE)
    m_bUnderline = (effects & CFE_UNDERLINE) ? 1 : 0;
  SetToolbarCheck(m_wndToolBar1, 11503, m_bBold);
  SetToolbarCheck(m_wndToolBar1, 11504, m_bItalic);
  SetToolbarCheck(m_wndToolBar1, 11505, m_bUnderline);
  // CFM_SUBSCRIPT combines the subscript and superscript bits, so both must be present; a plain
  // nonzero test would pass with just one.
  if ((mask & CFM_SUBSCRIPT) == CFM_SUBSCRIPT) {
    m_bSubscript = (effects & CFE_SUBSCRIPT) ? 1 : 0;
    m_bSuperscript = (effects & CFE_SUPERSCRIPT) ? 1 : 0;
    SetToolbarCheck(m_wndToolBar1, 11526, m_bSubscript);
    SetToolbarCheck(m_wndToolBar1, 11527, m_bSuperscript);
  }
  if (mask & CFM_FACE) {
    m_bSymbol = face == "Symbol" ? 1 : 0;
    SetToolbarCheck(m_wndToolBar1, 40049, m_bSymbol);
  }
  CComboBox& heightCombo = m_wndToolBar2.m_cbHeight;
  if (heightCombo.m_hWnd) {
    CString text;
    // The height is in twips, 20 to a point: 240 shows as 12, and 210 is cut to 10. Without the
    // size bit the text stays empty and blanks the combo.
    if (mask & CFM_SIZE)
      text.Format("%ld", static_cast<long>(height / 20));
    heightCombo.SetWindowText(text);
  }
  if (mask & CFM_COLOR) {
    // A formula is recognised by its colour alone, so any text in m_crFormula counts as one.
    m_bFormula = colour == m_Edit.m_crFormula ? 1 : 0;
    SetToolbarCheck(m_wndToolBar1, 11525, m_bFormula);
  }

  WORD alignment = 0, numbering = 0, numberingStyle = 0, numberingTab = 0;
  SHORT tabCount = 0, paraStyle = 0;
  LONG tabs[MAX_TAB_STOPS] = {};
  LONG startIndent = 0, offset = 0, rightIndent = 0, spaceBefore = 0, lineSpacing = 0, spaceAfter = 0;
  BYTE lineRule = 0;
  const DWORD pmask = m_Edit.GetParaFormat(alignment, tabCount, tabs, numbering, numberingStyle, numberingTab, startIndent,
                                           offset, rightIndent, spaceBefore, lineRule, lineSpacing, spaceAfter, paraStyle);
  m_nNumbering = (pmask & PFM_NUMBERING) ? numbering : 0;
  // Value 1 is the plain bullet; other kinds of numbering leave the button unchecked.
  if (m_wndToolBar2.m_hWnd)
    SetToolbarCheck(m_wndToolBar2, 11532, m_nNumbering == 1);
  if (pmask & PFM_ALIGNMENT) {
    switch (alignment) {
    case PFA_LEFT: m_nAlignment = 0; break;
    case PFA_CENTER: m_nAlignment = 1; break;
    case PFA_RIGHT: m_nAlignment = 2; break;
    case PFA_JUSTIFY: m_nAlignment = 3; break;
    default: m_nAlignment = -1; break;
    }
    const UINT buttons[4] = {11506, 11507, 11509, 11528};
    // At most one button matches; with m_nAlignment at -1 all four are cleared.
    for (int i = 0; i < 4 && m_wndToolBar2.m_hWnd; ++i)
      SetToolbarCheck(m_wndToolBar2, buttons[i], m_nAlignment == i);
  }
  // Built-in styles are negative, starting at -1 for normal text. So -1 becomes index 0,
  // "Standard", and -3 becomes 2, the second heading. With -1 as the result, the combo shows no
  // selection.
  m_nStyle = (pmask & PFM_STYLE) ? (paraStyle < 0 ? -paraStyle : paraStyle) - 1 : -1;
  if (m_wndToolBar2.m_cbStyle.m_hWnd)
    m_wndToolBar2.m_cbStyle.SetCurSel(m_nStyle);
  m_nStartIndent = (pmask & PFM_STARTINDENT) ? startIndent : 0;
  m_nOffset = (pmask & PFM_OFFSET) ? offset : 0;
  // Steps of 10 starting at 20: 20 gives 0, 30 gives 1, 40 gives 2. An unset spacing of 0 also
  // gives 0, and -1 means the control reported none.
  if (pmask & PFM_LINESPACING)
    m_nLineSpacing = lineSpacing == 0 ? 0 : lineSpacing / 10 - 2;
  else
    m_nLineSpacing = -1;
}

// ---- Messages

BOOL CPelagonSubDlg::PreTranslateMessage(MSG* pMsg)
{
  if (!pMsg || !m_hWnd)
    return FALSE;
  // Covers the dialog and all its child windows. The message is consumed, so the control under the
  // cursor never sees the button release.
  if (pMsg->message == WM_RBUTTONUP && (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
    const CPoint pt = CursorPoint();
    ShowContextMenu(pt.x, pt.y);
    return TRUE;
  }
  // Commands go to the first toolbar's window, so the shortcuts do nothing until that bar exists.
  // Tried before the base class, so a key in the table doesn't also get normal dialog handling.
  if (m_hAccel && m_wndToolBar1.m_hWnd && TranslateAccelerator(m_wndToolBar1.m_hWnd, m_hAccel, pMsg))
    return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

BOOL CPelagonSubDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (!hdr)
    return FALSE;
  if (hdr->code == EN_SELCHANGE && hdr->idFrom == IDC_EDITOR) {
    UpdateFormatState();
    return TRUE;
  }
  if (hdr->code == TTN_NEEDTEXTA || hdr->code == TTN_NEEDTEXTW) {
    UINT_PTR id = hdr->idFrom;
    const UINT flags = hdr->code == TTN_NEEDTEXTA ? reinterpret_cast<NMTTDISPINFOA*>(lParam)->uFlags
                                                  : reinterpret_cast<NMTTDISPINFOW*>(lParam)->uFlags;
    // A tool tip may identify its tool by window handle instead of command id; the handle is
    // turned into the control's id so that both kinds use the same lookup.
    if ((flags & TTF_IDISHWND) || ::IsWindow(static_cast<HWND>(id)))
      id = static_cast<UINT_PTR>(::GetDlgCtrlID(static_cast<HWND>(id)));
    CString text;
    if (id)
      text = Tr(LoadResourceString(static_cast<UINT>(id)).Left(255));
    if (hdr->code == TTN_NEEDTEXTA) {
      auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
      // Cut to 79 bytes, never inside a character.
      int n = std::min(text.GetLength(), 79);
      // Steps back while the first byte to be cut off is a UTF-8 continuation byte. If "ü"
      // occupies bytes 78 and 79, n goes from 79 to 78 and the whole letter is dropped.
      while (n > 0 && n < text.GetLength() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
      std::memcpy(info->szText, static_cast<LPCTSTR>(text), static_cast<size_t>(n));
      info->szText[n] = 0;
    } else {
      auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
      const std::u16string wide = Utf16OfUtf8(static_cast<LPCTSTR>(text));
      // szText holds 80 characters, which leaves one for the terminating zero.
      const size_t n = std::min<size_t>(wide.size(), 79);
      for (size_t i = 0; i < n; ++i)
        info->szText[i] = static_cast<WCHAR>(wide[i]);
      info->szText[n] = 0;
    }
    // Raises the tip in the window order without moving, resizing or activating it, so the editor
    // keeps the focus.
    if (hdr->hwndFrom)
      ::SetWindowPos(hdr->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
    if (pResult)
      *pResult = 0;
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, pResult);
}

LRESULT CPelagonSubDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
  case WM_SIZE: {
    // The base class handles the new size first; the editor and bars are then laid out from the
    // updated client area.
    const LRESULT r = CDialog::WindowProc(message, wParam, lParam);
    RecalculateLayout();
    if (m_wndToolBar1.m_hWnd)
      RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0);
    return r;
  }
  case WM_SHOWWINDOW: {
    const LRESULT r = CDialog::WindowProc(message, wParam, lParam);
    OnShowEditor(wParam != 0);
    return r;
  }
  case WM_MOUSEWHEEL:
    if ((LOWORD(wParam) & MK_CONTROL) && m_wndToolBar2.m_cbZoom.m_hWnd && m_Edit.m_hWnd) {
      CString text;
      text.Format("%ld %%", static_cast<long>(m_Edit.GetZoomPercent()));
      m_wndToolBar2.m_cbZoom.SetWindowText(text);
      return 0;
    }
    break;
  default: break;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

// ---- Symbol dialog

void CPelagonSubDlg::ShowSymbolDialog()
{
  if (!m_hWnd)
    return;
  // Created on first use and then kept, so later calls only show it again. If creation fails the
  // object is deleted, and the next call starts afresh.
  if (!m_pSymbolDlg) {
    // The dialog keeps pointers into this object and must not outlive it.
    m_pSymbolDlg = new CPelagonDlgSymbol(&m_Edit, &m_bSymbolDlgShown, this);
    if (!m_pSymbolDlg->Create(this)) {
      DestroySymbolDialog();
      return;
    }
  }
  m_bSymbolDlgCreated = 1;
  m_bSymbolDlgShown = 1;
  m_pSymbolDlg->ShowWindow(SW_SHOW);
}

// Makes the symbol dialog follow the editor's visibility. Hiding leaves m_bSymbolDlgShown
// untouched, so the dialog comes back with the editor only if it was open before.
void CPelagonSubDlg::OnShowEditor(bool bShow)
{
  if (!m_pSymbolDlg || !m_pSymbolDlg->m_hWnd)
    return;
  if (!bShow)
    m_pSymbolDlg->ShowWindow(SW_HIDE);
  else if (m_bSymbolDlgShown)
    m_pSymbolDlg->ShowWindow(SW_SHOW);
}

// May be called repeatedly, since the pointer is cleared at the end. The window is destroyed
// before its object is deleted.
void CPelagonSubDlg::DestroySymbolDialog()
{
  if (!m_pSymbolDlg)
    return;
  if (m_pSymbolDlg->m_hWnd)
    m_pSymbolDlg->DestroyWindow();
  delete m_pSymbolDlg;
  m_pSymbolDlg = nullptr;
  m_bSymbolDlgCreated = 0;
}

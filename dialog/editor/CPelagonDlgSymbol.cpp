/*
 * Shows a palette of buttons for inserting special characters into a rich-edit control, with a
 * number for enlarging their text height. The window is created modeless, and closing it only
 * hides it and clears the caller's shown flag, so it can be displayed again. Each button is bound
 * to the target control and to the size offset of this dialog. Position and offset are read from
 * the registry settings at creation and saved when the window is destroyed.
 */
#include "CPelagonDlgSymbol.h"

#include "CRegSettings.h"
#include "FontCache.h"
#include "editor_dialog_texts.h"

namespace
{
void RegisterTemplate()
{
  static const bool registered = [] {
    using D = CPelagonDlgSymbol;
    DialogTemplate t;
    t.id = D::IDD;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
    t.caption = "  Sonderzeichen einfügen";
    // Room for 15 columns and 10 rows on a grid of 14 units, giving 224 by 180. Button k = 16
    // falls in column 1 of row 1, at x = 21 and y = 40.
    t.cx = 15 * 14 + 14;
    t.cy = 10 * 14 + 40;
    // The spin control must directly follow the edit field: UDS_AUTOBUDDY takes the preceding
    // window as its partner.
    t.items = {
        {"STATIC", "Texthöhe der Sonderzeichen vergrößern um ", 0xFFFF, SS_LEFT, 7, 9, 150, 8},
        {"EDIT", "", D::IDC_SIZE_OFFSET, WS_TABSTOP | WS_BORDER | ES_NUMBER, 160, 7, 24, 12},
        {UPDOWN_CLASSA, "", D::IDC_SPIN, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 184, 7, 10,
         12},
    };
    // the buttons in rows of 15
    for (int k = 0; k < D::kSymbolCount; ++k)
      t.items.push_back({"BUTTON", "", D::IDC_FIRST_SYMBOL + k, WS_TABSTOP, 7 + 14 * (k % 15), 26 + 14 * (k / 15), 13,
                         13});
    t.items.push_back({"BUTTON", "OK", IDOK, WS_TABSTOP, 7, t.cy - 18, 50, 14, 0, true});
    t.items.push_back({"BUTTON", "Schließen", IDCANCEL, WS_TABSTOP, t.cx - 57, t.cy - 18, 50, 14});
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}  // namespace

BEGIN_MESSAGE_MAP(CPelagonDlgSymbol, CDialog)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CPelagonDlgSymbol::CPelagonDlgSymbol(COleRichEditCtrl* pCtrl, int* pShown, CWnd* pOwner)
  : CDialog(IDD, pOwner), m_pOwnerDlg(pOwner), m_pCtrl(pCtrl), m_pShown(pShown)
{
  RegisterTemplate();
}

CPelagonDlgSymbol::~CPelagonDlgSymbol() = default;

BOOL CPelagonDlgSymbol::Create(CWnd* pParent) { return CDialog::Create(IDD, pParent); }

// Maps consecutive ID ranges to character codes: 11570 to 11595 are a to z, the next 26 are A to
// Z, and 11622 to 11713 are the codes 0xA1 to 0xFC. An ID outside the palette gives 0, which
// SymbolCaption turns into an empty text.
char CPelagonDlgSymbol::SymbolOfButton(int nId)
{
  if (nId < IDC_FIRST_SYMBOL || nId > IDC_LAST_SYMBOL)
    return '\0';
  if (nId <= 11595)
    return static_cast<char>('a' + (nId - 11570));
  if (nId <= 11621)
    return static_cast<char>('A' + (nId - 11596));
  if (nId <= 11713)
    return static_cast<char>(nId - 11622 + 0xA1);
  return '^';
}

CString CPelagonDlgSymbol::SymbolCaption(int nId)
{
  // The cast keeps codes from 0xA1 positive where char is signed; otherwise the comparison and
  // shift below would go wrong.
  const unsigned char c = static_cast<unsigned char>(SymbolOfButton(nId));
  if (c == 0)
    return CString();
  // the character code of the font, as the text's UTF-8
  char text[3] = {static_cast<char>(c), 0, 0};
  if (c >= 0x80)
  {
    // Two bytes are enough for codes up to 0xFF: 0xA1 becomes 0xC2 0xA1, and the third element
    // stays the terminator.
    text[0] = static_cast<char>(0xC0 | (c >> 6));
    text[1] = static_cast<char>(0x80 | (c & 0x3F));
  }
  return CString(text);
}

void CPelagonDlgSymbol::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SPIN, m_Spin);
  for (int k = 0; k < kSymbolCount; ++k)
    DDX_Control(pDX, IDC_FIRST_SYMBOL + k, m_Buttons[k]);
  DDX_Text(pDX, IDC_SIZE_OFFSET, m_nSizeOffset);
}

BOOL CPelagonDlgSymbol::OnInitDialog()
{
  CRegSettings& settings = GetRegSettings();
  // Read before the base call so that its transfer finds the stored offset.
  settings.GetIntValue("Pelagon", "symbolH", m_nSizeOffset, 2);
  CDialog::OnInitDialog();
  TranslateEditorDialog(*this, "DlgSymbol");
  CFont* font = FontCache::GetFont("Symbol", FALSE, FALSE, 18, 400);
  for (int k = 0; k < kSymbolCount; ++k)
  {
    // Passes the address of the offset, not its present value. The buttons are attached to their
    // windows by the base call, so this loop can't run earlier.
    m_Buttons[k].Bind(m_pCtrl, this, &m_nSizeOffset);
    if (font)
      m_Buttons[k].SetFont(font);
    m_Buttons[k].SetWindowText(SymbolCaption(IDC_FIRST_SYMBOL + k));
  }
  const int x = settings.GetIntValue("Pelagon", "symbolDlgPosX", 300);
  const int y = settings.GetIntValue("Pelagon", "symbolDlgPosY", 200);
  SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The range comes before the position, because the control limits a position to its range.
  m_Spin.SetRange(0, 32);
  m_Spin.SetPos(m_nSizeOffset);
  UpdateData(FALSE);
  return TRUE;
}

// Does nothing so that Enter doesn't close the palette. The base version would hide it without
// clearing the shown flag.
void CPelagonDlgSymbol::OnOK() {}

void CPelagonDlgSymbol::OnCancel()
{
  if (m_pShown)
    *m_pShown = 0;
  // The window survives, so nothing is saved here; that waits for OnDestroy.
  ShowWindow(SW_HIDE);
}

void CPelagonDlgSymbol::OnDestroy()
{
  // The child controls still exist at this point, so the last typed offset can be fetched before
  // it is saved.
  UpdateData(TRUE);
  CRect rc;
  GetWindowRect(&rc);
  CRegSettings& settings = GetRegSettings();
  settings.SetIntValue("Pelagon", "symbolDlgPosX", rc.left);
  settings.SetIntValue("Pelagon", "symbolDlgPosY", rc.top);
  settings.SetIntValue("Pelagon", "symbolH", m_nSizeOffset);
  CDialog::OnDestroy();
}

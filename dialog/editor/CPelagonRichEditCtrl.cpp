#include "CPelagonRichEditCtrl.h"

#include "formula_text.h"

#include <sarnik.h>

#include <string>

namespace
{
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_Pelagon", "RichEditCtrl", pszText); }

// The diameter sign of the font "Symbol".
const char* const kDiameter = "\xC3\x86";  // character 198
}

CPelagonRichEditCtrl::CPelagonRichEditCtrl() : m_crFormula(kFormulaColour)
{
  InitFormulaCharTables();
}

CPelagonRichEditCtrl::~CPelagonRichEditCtrl() = default;

namespace
{
// Puts the two markers around the selection; an empty selection gets the message instead.
void EncloseSelection(CPelagonRichEditCtrl& ctrl, const char* pszStart, const char* pszEnd, const char* pszMessage)
{
  long nStart = 0;
  long nEnd = 0;
  if (!ctrl.GetSelection(nStart, nEnd)) {
    ::MessageBoxA(ctrl.m_hWnd, Tr(pszMessage), AfxGetAppName(), MB_OK);
    return;
  }
  const long nStartLen = static_cast<long>(std::string(pszStart).size());
  const long nEndLen = static_cast<long>(std::string(pszEnd).size());
  // A marker never joins a formula: typed behind formula-coloured text it would become part of it.
  auto insert = [&](long at, const char* marker, long length) {
    ctrl.SetSelection(at, at);
    ctrl.ReplaceSelection(marker);
    ctrl.SetSelection(at, at + length);
    DWORD mask = 0, effects = 0;
    COLORREF colour = 0, back = 0;
    CString face;
    LONG height = 0;
    ctrl.GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    if (!(mask & CFM_COLOR) || (!(effects & CFE_AUTOCOLOR) && colour == ctrl.m_crFormula))
      ctrl.SetTextColour(RGB(0, 0, 0), FALSE);
  };
  insert(nEnd, pszEnd, nEndLen);
  insert(nStart, pszStart, nStartLen);
  ctrl.SetSelection(nStart, nEnd + nStartLen + nEndLen);
}
}

void CPelagonRichEditCtrl::MarkSumRange()
{
  EncloseSelection(*this, "/*S+*/", "/*S-*/", "Bitte markieren Sie zunächst den Bereich, der aufsummiert werden soll");
}

void CPelagonRichEditCtrl::HideSelection()
{
  EncloseSelection(*this, "/*", "*/", "Bitte markieren Sie zunächst den zu verbergenden Text");
}

void CPelagonRichEditCtrl::SetFormulaColor(BOOL bOn)
{
  SetTextColour(bOn ? m_crFormula : RGB(0, 0, 0), FALSE);
  SetFocus();
}

void CPelagonRichEditCtrl::ConvertSymbolEscapes()
{
  InitFormulaCharTables();
  CSearchParams find;
  find.bSilent = TRUE;
  find.strFind = "$SYMBOL_D$";
  while (FindText(find)) {
    SetFaceName("Symbol", FALSE);
    ReplaceSelection(kDiameter);
  }
  CSearchParams begin = find;
  begin.strFind = "$FC2$";
  CSearchParams end = find;
  end.strFind = "$FC0$";
  while (FindText(begin)) {
    long s = 0, e = 0;
    GetSelection(s, e);
    ReplaceSelection("");
    if (!FindText(end))
      break;  // an unclosed mark stays plain text
    long t = 0, u = 0;
    GetSelection(t, u);
    ReplaceSelection("");
    SetSelection(s, t);
    SetTextColour(m_crFormula, FALSE);
    SetSelection(t, t);
  }
  CSearchParams right = find;
  right.strFind = "$R$";
  while (FindText(right)) {
    ReplaceSelection("");
    SetAlignment(PFA_RIGHT);
  }
  CString strText;
  GetWindowText(strText);
  ParseTakeOverCommands(strText);
}

BEGIN_MESSAGE_MAP(CBtnInsertSymbol, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

void CBtnInsertSymbol::Bind(COleRichEditCtrl* pCtrl, CWnd* pSymbolDlg, const int* pSizeOffset)
{
  m_pCtrl = pCtrl;
  m_pSymbolDlg = pSymbolDlg;
  m_pSizeOffset = pSizeOffset;
}

void CBtnInsertSymbol::InsertSymbol()
{
  if (!m_pCtrl || !m_pCtrl->m_hWnd)
    return;
  DWORD mask = 0, effects = 0;
  COLORREF colour = 0, back = 0;
  CString face;
  LONG height = 200;
  m_pCtrl->GetCharFormat(mask, effects, colour, back, face, height, FALSE);
  if (m_pSymbolDlg && m_pSymbolDlg->m_hWnd)
    m_pSymbolDlg->UpdateData(TRUE);
  const int offset = m_pSizeOffset ? *m_pSizeOffset : 0;
  CString caption;
  GetWindowText(caption);
  long p = 0, e = 0;
  m_pCtrl->GetSelection(p, e);
  m_pCtrl->SetSelection(p, p);
  m_pCtrl->ReplaceSelection(caption);
  m_pCtrl->SetSelection(p, p + 1);
  m_pCtrl->SetFaceName("Symbol", FALSE);
  m_pCtrl->SetCharHeight(height + 20 * offset, FALSE);
  m_pCtrl->SetSelection(p + 1, p + 1);
  m_pCtrl->SetFaceName("Arial", FALSE);
  m_pCtrl->SetCharHeight(height, FALSE);
}

void CPelagonRichEditCtrl::ParseTakeOverCommands(const CString& strText, CStringArray& arrCommands)
{
  // A command name longer than this is not one.
  constexpr std::size_t kMaxName = 31;
  arrCommands.RemoveAll();
  const std::string s = strText.str();
  for (std::size_t at = s.find("$C_"); at != std::string::npos; at = s.find("$C_", at + 1)) {
    const std::size_t nameStart = at + 3;
    const std::size_t open = s.find('(', nameStart);
    if (open == std::string::npos || open - nameStart > kMaxName)
      continue;
    std::string command = s.substr(nameStart, open - nameStart);
    bool complete = false;
    std::size_t i = open + 1;
    while (i < s.size()) {
      if (s[i] == ')') {
        complete = true;
        break;
      }
      if (s[i] != '"') {
        ++i;
        continue;
      }
      const std::size_t close = s.find('"', i + 1);
      if (close == std::string::npos)
        break;
      command += '|';
      command.append(s, i + 1, close - i - 1);
      i = close + 1;
    }
    if (!complete)
      continue;
    arrCommands.Add(command.c_str());
    at = i;
  }
}

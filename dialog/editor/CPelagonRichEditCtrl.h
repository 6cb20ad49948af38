// CPelagonRichEditCtrl: the text control of the document editor with its formulas. The formula
// text operations work on the page buffers alone and are static, so that the calculation runs
// without a window: the scanner that finds the formulas of a page, their classification and
// evaluation, and the take-over commands of a text. The markup operations work on the control.
#pragma once

#include <afxcmn.h>
#include <afxcoll.h>

#include "CFormula.h"
#include "COleRichEditCtrl.h"

class COstrelParser;
class RtfBufferList;

// The one step budget that all the script calls of a page's calculation share (the document
// events and every formula), set while the outermost of these objects lives.
class CPageScriptBudget
{
public:
  static constexpr long kPageScriptSteps = 10000000;
  // The steps of a calculation: kPageScriptSteps unless a test lowered them (0 restores them).
  static long PageSteps();
  static void SetPageSteps(long steps);
  explicit CPageScriptBudget(int hSession);
  ~CPageScriptBudget();
  CPageScriptBudget(const CPageScriptBudget&) = delete;
  CPageScriptBudget& operator=(const CPageScriptBudget&) = delete;

private:
  int m_hSession;
};

class CPelagonRichEditCtrl : public COleRichEditCtrl
{
public:
  CPelagonRichEditCtrl();
  ~CPelagonRichEditCtrl() override;

  // ---- Markup of the selection
  // "/*S+*/" … "/*S-*/" around the selection (a sum range); "/*" … "*/" (hidden text).
  void MarkSumRange();
  void HideSelection();
  // The selection in the formula colour (on) or black.
  void SetFormulaColor(BOOL bOn);
  // After a load of text: "$SYMBOL_D$" becomes the diameter sign of "Symbol", "$FC2$"…"$FC0$"
  // formula-coloured text, "$R$" a right-aligned paragraph; then the take-over commands are read.
  void ConvertSymbolEscapes();
  void OnTextStreamedIn() override { ConvertSymbolEscapes(); }

  // ---- Recognition
  // Appends a record for every formula of buffer 0: each run of text in the formula colour, cut
  // at paragraph and table-row ends. With nMost of 0 or more the reading stops once the list
  // holds that many records.
  static void ParseFormulas(const RtfBufferList& pages, CFormulaList& list, unsigned long crFormula, int nMost = -1);
  // Fills kind, name, expression, result text, decimals and value place from the plain text;
  // returns the kind.
  static int ClassifyFormula(CFormula& formula);

  // ---- Evaluation
  // Evaluates every formula of buffer 0 in text order in the table (a table of its own for this
  // call when none is given; the parent, when given, becomes the table's parent) and writes the
  // new formula texts into the page, all under one step budget of the script session; 1. A page
  // beyond the limits of its tables or formulas (PageLimitMessage) is left as it is: 0, the
  // formulas found in the list, none evaluated.
  static int EvaluatePageFormulas(RtfBufferList& pages, unsigned long crFormula, CFormulaList& list, int hSession,
                                   COstrelParser* pParent, COstrelParser* pTable);
  // Evaluates one record: its functions, its value, its variable and its error mark; returns 1.
  static int EvaluateFormulas(CFormulaList& list, int nIndex, int hSession, COstrelParser* pTable);
  // Rewrites one record's expression: SUMME and the functions written with "@".
  static void EvaluateFunction(CFormulaList& list, int nIndex, int hSession, COstrelParser* pTable);

  // ---- Take-over commands ("$C_name("a","b")" becomes "name|a|b")
  static void ParseTakeOverCommands(const CString& strText, CStringArray& arrCommands);
  void ParseTakeOverCommands(const CString& strText) { ParseTakeOverCommands(strText, m_arrTakeOverCommands); }

  CStringArray m_arrTakeOverCommands;
  unsigned long m_crFormula;
};

// A button of the symbol palette: its click puts its caption in "Symbol" at the bound control's
// selection, enlarged by the palette's size offset (points), and the caret behind it in "Arial".
class CBtnInsertSymbol : public CButton
{
public:
  // The palette (its data are taken over before each insertion) and its size offset may be null:
  // the offset is then 0.
  void Bind(COleRichEditCtrl* pCtrl, CWnd* pSymbolDlg = nullptr, const int* pSizeOffset = nullptr);
  void InsertSymbol();

protected:
  afx_msg void OnClicked() { InsertSymbol(); }
  DECLARE_MESSAGE_MAP()

  COleRichEditCtrl* m_pCtrl = nullptr;
  CWnd* m_pSymbolDlg = nullptr;
  const int* m_pSizeOffset = nullptr;
};

// Splices the records' texts into buffer 0, last record first; the new text becomes the only
// buffer of the list.
void ApplyFormulaTexts(RtfBufferList& pages, const CFormulaList& list);

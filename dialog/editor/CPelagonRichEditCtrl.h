// CPelagonRichEditCtrl: the text control of the document editor with its formulas. The formula
// text operations work on the page buffers alone and are static, so that the calculation runs
// without a window: the scanner that finds the formulas of a page, their classification and
// evaluation, and the take-over commands of a text.
#pragma once

#include <afxcmn.h>
#include <afxcoll.h>

#include "CFormula.h"

class COstrelParser;
class RtfBufferList;

class CPelagonRichEditCtrl : public CRichEditCtrl
{
public:
  CPelagonRichEditCtrl();
  ~CPelagonRichEditCtrl() override;

  // ---- Recognition
  // Appends a record for every formula of buffer 0: each run of text in the formula colour, cut
  // at paragraph and table-row ends.
  static void ParseFormulas(const RtfBufferList& pages, CFormulaList& list, unsigned long crFormula);
  // Fills kind, name, expression, result text, decimals and value place from the plain text;
  // returns the kind.
  static int ClassifyFormula(CFormula& formula);

  // ---- Evaluation
  // Evaluates every formula of buffer 0 in text order in the table (a table of its own for this
  // call when none is given; the parent, when given, becomes the table's parent) and writes the
  // new formula texts into the page.
  static void EvaluatePageFormulas(RtfBufferList& pages, unsigned long crFormula, CFormulaList& list, int hSession,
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

// Splices the records' texts into buffer 0, last record first; the new text becomes the only
// buffer of the list.
void ApplyFormulaTexts(RtfBufferList& pages, const CFormulaList& list);

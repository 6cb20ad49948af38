// CFormula: one formula of an editor page, as the scanner finds it and the evaluation rewrites
// it: its kind, RTF text and place, its parts and its result.
#pragma once

#include <afx.h>

#include "COstrelParser.h"

#include <vector>

struct CFormula
{
  enum Kind
  {
    KindNone = 0,        // not a formula
    KindNumber = 1,      // a number alone
    KindDefinition = 2,  // name = expression or value
    KindResult = 3,      // expression = result field
    KindNamedResult = 4  // name = expression = result field
  };

  int kind = KindNone;
  CString text;            // the formula's RTF text; after evaluation its new text
  int start = -1;          // its range in the page text, end excluded
  int end = -1;
  int valuePos = -1;       // the displayed value inside text; -1: none
  int valueLen = -1;
  std::vector<int> symbolSwitches;  // entering (negative) and leaving (positive) the Symbol font
  CString plainText;
  CString name, expression, resultText;
  CString unit;
  int decimals = 2;
  int arialFont = -1;      // font numbers; -1 when the page has no such font
  int symbolFont = -1;
  COstrelParser::CParserWarning warning;  // empty before evaluation
  int inSumRange = 0;
};

using CFormulaList = std::vector<CFormula>;

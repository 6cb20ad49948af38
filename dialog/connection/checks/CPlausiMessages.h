// CPlausiMessages: one finding of a timber-connection plausibility check: the catalogue text,
// error or note, and the four codes of the input it concerns.
#pragma once

#include <afx.h>
#include <afxtempl.h>

class CPlausiMessages
{
public:
  CPlausiMessages() = default;
  CPlausiMessages(const CPlausiMessages& other) = default;
  CPlausiMessages& operator=(const CPlausiMessages& other) = default;

  void Set(BYTE nKind, LPCTSTR pszText, int nSection, int nBlock, int nRow, int nColumn)
  {
    m_nKind = nKind;
    m_strText = pszText ? pszText : "";
    m_nSection = nSection;
    m_nBlock = nBlock;
    m_nRow = nRow;
    m_nColumn = nColumn;
  }

  CString m_strText;
  BYTE m_nKind = 0;    // 1 error, 0 note
  int m_nSection = 0;  // 2 members, plates, welds and fasteners; 3 loads
  int m_nBlock = 0;    // input block of the section, numbered per connection type
  int m_nRow = 0;      // input row of the block
  int m_nColumn = 0;   // 1 for inputs of members and fasteners, 0 for the loads
};

using CPlausiMessageList = CArray<CPlausiMessages, CPlausiMessages&>;

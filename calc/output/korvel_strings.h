// korvel_strings: the calculation library's string table, the German template lines of the
// report and a few plain labels (the latter begin with the byte 0x01), by string id.
#pragma once

#include <afx.h>

struct SKorvelString
{
  UINT nID;
  const char* pszText;
};

// The text of a string id; false (text emptied) for an id the table does not hold.
bool LoadKorvelString(UINT nID, CString& strText);

// Every entry of the table in ascending id order, and their number.
const SKorvelString* GetKorvelStrings(int& count);

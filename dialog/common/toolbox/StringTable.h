// The library's string table: texts of resource ids (dialog captions, titles) in German, the
// source language; callers translate them.
#pragma once

#include <afx.h>

// The text of a string id; false (text emptied) for an id the table does not hold.
bool LoadResourceString(UINT nID, CString& strText);

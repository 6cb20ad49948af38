/*
 * Searches a fixed table for an id and copies its text out, or empties the caller's string if
 * nothing matches.
 */
#include "StringTable.h"

namespace
{
struct StringEntry
{
  UINT nID;
  const char* pszText;
};

const StringEntry kStrings[] = {
    {505, "Fortschritt"},  // default caption of the progress dialog
};
}

bool LoadResourceString(UINT nID, CString& strText)
{
  for (const StringEntry& e : kStrings)
    if (e.nID == nID)
    {
      strText = e.pszText;
      return true;
    }
  strText.Empty();
  return false;
}

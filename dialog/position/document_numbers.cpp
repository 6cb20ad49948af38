// The check of a document's input numbers, shared by the roof and the connection positions.
#include "document_numbers.h"

#include <cmath>
#include <utility>

std::vector<CString> ImpossibleInputNumbers(TRELM_HANDLE hElement, LPCTSTR pszPath, int nMost,
                                            const std::function<CString(LPCTSTR)>& tr, int nDepth)
{
  std::vector<CString> messages;
  if (!hElement || nMost <= 0)
    return messages;
  struct Level
  {
    TRELM_HANDLE h;
    CString path;
    int depth;
  };
  std::vector<Level> stack{{hElement, pszPath ? pszPath : "", 0}};
  while (!stack.empty() && static_cast<int>(messages.size()) < nMost)
  {
    Level level = std::move(stack.back());
    stack.pop_back();
    for (TRELM_HANDLE a = TRELM_GetFirstAttrHandle(level.h); a && static_cast<int>(messages.size()) < nMost;
         a = TRELM_GetNextAttrHandle(a))
    {
      // a whole number stored as one ("h" of 2147483647) is of no building's size either
      const int type = TRELM_GetAttrTypeByHandle(a);
      // a number of the file that is none ("2a") is kept as its text
      if (TRELM_HoldsNoNumberByHandle(a))
      {
        CString text;
        text.Format("%s\\%s: '%s' %s", static_cast<LPCTSTR>(level.path), TRELM_GetAttrNameByHandle(a),
                    TRELM_GetStringByHandle(a), static_cast<LPCTSTR>(tr("ist keine Zahl")));
        messages.push_back(text);
        continue;
      }
      if (type != TRELM_TYPE_DOUBLE && type != TRELM_TYPE_INT)
        continue;
      const double v = type == TRELM_TYPE_INT ? static_cast<double>(TRELM_GetIntByHandle(a)) : TRELM_GetDoubleByHandle(a);
      if (std::isfinite(v) && std::fabs(v) <= kLargestInputNumber)
        continue;
      CString text;
      text.Format("%s\\%s: %s", static_cast<LPCTSTR>(level.path), TRELM_GetAttrNameByHandle(a),
                  static_cast<LPCTSTR>(tr(std::isfinite(v) ? "Zahl zu groß" : "keine Zahl")));
      messages.push_back(text);
    }
    if (level.depth >= nDepth)
      continue;
    // Children in document order: pushed last to first.
    std::vector<TRELM_HANDLE> children;
    for (TRELM_HANDLE c = TRELM_GetFirstChild(level.h); c; c = TRELM_GetNextChild(c))
      children.push_back(c);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      stack.push_back({*it, level.path + "\\" + TRELM_GetElementName(*it), level.depth + 1});
  }
  return messages;
}

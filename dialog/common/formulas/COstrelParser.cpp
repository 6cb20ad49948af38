#include "COstrelParser.h"

#include "FormulaEvaluator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <vector>

namespace
{
// Longest parent chain that is followed; a chain that loops back on itself ends there instead
// of running forever.
constexpr int kMaxChain = 64;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

CString ShortNameOf(const CString& strFullName)
{
  int n = strFullName.ReverseFind('\\');
  return n < 0 ? strFullName : strFullName.Mid(n + 1);
}

CString GroupPathOf(const CString& strFullName)
{
  int n = strFullName.ReverseFind('\\');
  return n < 0 ? CString() : strFullName.Left(n);
}

// The text the visible variables are ordered by: full name, description, unit and value.
CString SortKey(const COstrelParser::CVariable& var)
{
  CString strKey;
  strKey.Format("%s|%s|%s|%16.16le", static_cast<LPCTSTR>(var.m_strFullName),
                static_cast<LPCTSTR>(var.m_strDescription), static_cast<LPCTSTR>(var.m_strUnit), var.m_dValue);
  return strKey;
}

// Unsigned byte order, as strcmp compares.
bool KeyLess(const CString& a, const CString& b)
{
  return std::strcmp(a, b) < 0;
}

CString DisplayLine(const COstrelParser::CVariable& var)
{
  CString strFirst = var.m_strDescription;
  CString strPath = GroupPathOf(var.m_strFullName);
  if (!strPath.IsEmpty())
    strFirst = strPath + "\\" + var.m_strDescription;
  CString strLine;
  strLine.Format("%s\t(%s=%lg %s)", static_cast<LPCTSTR>(strFirst), static_cast<LPCTSTR>(var.m_strShortName),
                 var.m_dValue, static_cast<LPCTSTR>(var.m_strUnit));
  return strLine;
}

bool Contains(const CStringArray& arr, const CString& str)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (arr[i] == str)
      return true;
  return false;
}

// Every variable visible from the table, ordered as formulas see them: the one that sorts
// last wins among those of one short name.
std::vector<const COstrelParser::CVariable*> VisibleVariables(const COstrelParser& table)
{
  std::vector<const COstrelParser*> chain;
  for (const COstrelParser* p = &table; p && static_cast<int>(chain.size()) < kMaxChain; p = p->m_pParent)
    chain.push_back(p);
  std::vector<const COstrelParser::CVariable*> vars;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
  {
    POSITION pos = (*it)->m_mapVariables.GetStartPosition();
    while (pos)
    {
      CString strKey;
      void* pValue = nullptr;
      (*it)->m_mapVariables.GetNextAssoc(pos, strKey, pValue);
      vars.push_back(static_cast<const COstrelParser::CVariable*>(pValue));
    }
  }
  std::vector<std::pair<CString, const COstrelParser::CVariable*>> keyed;
  keyed.reserve(vars.size());
  for (const COstrelParser::CVariable* v : vars)
    keyed.emplace_back(SortKey(*v), v);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return KeyLess(a.first, b.first); });
  for (size_t i = 0; i < keyed.size(); ++i)
    vars[i] = keyed[i].second;
  return vars;
}

bool LookupInChain(const void* context, const std::string& strName, double& dValue)
{
  const COstrelParser::CVariable* pVar = static_cast<const COstrelParser*>(context)->FindVisible(strName.c_str());
  if (!pVar)
    return false;
  dValue = pVar->m_dValue;
  return true;
}

} // namespace

COstrelParser* GetGlobalParser()
{
  static COstrelParser theGlobalParser;
  return &theGlobalParser;
}

namespace
{
// The global table is built when the library is loaded, before the other global objects.
struct GlobalParserAtLoad
{
  GlobalParserAtLoad() { GetGlobalParser(); }
} g_GlobalParserAtLoad;
} // namespace

COstrelParser::COstrelParser() : m_mapVariables(10)
{
  m_mapVariables.InitHashTable(137);
}

COstrelParser::COstrelParser(const COstrelParser& other) : COstrelParser()
{
  CopyFrom(other);
}

COstrelParser& COstrelParser::operator=(const COstrelParser& other)
{
  if (this != &other)
  {
    Clear();
    CopyFrom(other);
  }
  return *this;
}

COstrelParser::~COstrelParser()
{
  Clear();
  m_Warnings.RemoveAll();
}

void COstrelParser::Clear()
{
  POSITION pos = m_mapVariables.GetStartPosition();
  while (pos)
  {
    CString strKey;
    void* pValue = nullptr;
    m_mapVariables.GetNextAssoc(pos, strKey, pValue);
    delete static_cast<CVariable*>(pValue);
  }
  m_mapVariables.RemoveAll();
  m_mapVariables.InitHashTable(137);
}

void COstrelParser::CopyFrom(const COstrelParser& other)
{
  if (&other == this)
    return;
  m_pParent = other.m_pParent;
  POSITION pos = other.m_mapVariables.GetStartPosition();
  while (pos)
  {
    CString strKey;
    void* pValue = nullptr;
    other.m_mapVariables.GetNextAssoc(pos, strKey, pValue);
    const CVariable* pSource = static_cast<const CVariable*>(pValue);
    void* pOld = nullptr;
    if (m_mapVariables.Lookup(pSource->m_strShortName, pOld))
      delete static_cast<CVariable*>(pOld);
    m_mapVariables.SetAt(pSource->m_strShortName, new CVariable(*pSource));
  }
}

void COstrelParser::SetVariable(LPCTSTR pszFullName, LPCTSTR pszDescription, LPCTSTR pszUnit, double dValue)
{
  CString strFullName(pszFullName ? pszFullName : "");
  CString strShortName = ShortNameOf(strFullName);
  void* pValue = nullptr;
  CVariable* pVar = nullptr;
  if (m_mapVariables.Lookup(strShortName, pValue))
  {
    pVar = static_cast<CVariable*>(pValue);
    if (std::fabs(pVar->m_dValue - dValue) > 1e-8)
    {
      CString strText;
      strText.Format("%s wird überschrieben mit %.2lf", static_cast<LPCTSTR>(strShortName), dValue);
      m_Warnings.Add(CParserWarning(1, strText));
    }
  }
  else
  {
    pVar = new CVariable;
    m_mapVariables.SetAt(strShortName, pVar);
  }
  pVar->m_strShortName = strShortName;
  pVar->m_strFullName = strFullName;
  pVar->m_strDescription = pszDescription ? pszDescription : "";
  pVar->m_strUnit = pszUnit ? pszUnit : "";
  pVar->m_dValue = dValue;
}

const COstrelParser::CVariable* COstrelParser::FindVisible(const char* pszShortName) const
{
  // Each table holds at most one variable of a short name; among the tables of the chain the
  // one whose full name, description, unit and value text sorts last is seen.
  const CVariable* pBest = nullptr;
  int nDepth = 0;
  for (const COstrelParser* p = this; p && nDepth < kMaxChain; p = p->m_pParent, ++nDepth)
  {
    void* pValue = nullptr;
    if (!p->m_mapVariables.Lookup(pszShortName, pValue))
      continue;
    const CVariable* pVar = static_cast<const CVariable*>(pValue);
    if (!pBest || KeyLess(SortKey(*pBest), SortKey(*pVar)))
      pBest = pVar;
  }
  return pBest;
}

bool COstrelParser::Evaluate(LPCTSTR pszText, double& dResult)
{
  std::string strText(pszText ? pszText : "");
  NormalizeFormulaText(strText);
  m_Warnings.RemoveAll();
  try
  {
    FormulaEvaluator evaluator(std::move(strText));
    evaluator.SetSymbolLookup(&LookupInChain, this);
    try
    {
      double dValue = evaluator.Evaluate();
      for (size_t i = 0; i < evaluator.m_Messages.size(); ++i)
        m_Warnings.Add(CParserWarning(evaluator.m_Codes[i], evaluator.m_Messages[i].c_str()));
      dResult = dValue;
      return true;
    }
    catch (const std::exception& e)
    {
      for (size_t i = 0; i < evaluator.m_Messages.size(); ++i)
        m_Warnings.Add(CParserWarning(evaluator.m_Codes[i], evaluator.m_Messages[i].c_str()));
      if (evaluator.m_Messages.empty())
        m_Warnings.Add(CParserWarning(4, e.what()));
      return false;
    }
  }
  catch (const std::exception& e)
  {
    m_Warnings.Add(CParserWarning(4, e.what()));
  }
  catch (...)
  {
    m_Warnings.Add(CParserWarning(4, "Unknown error"));
  }
  return false;
}

int COstrelParser::CollectVariables(CStringArray& arrFullNames, CStringArray& arrDescriptions,
                                    CStringArray& arrUnits, CArray<double, double>& arrValues) const
{
  std::vector<const CVariable*> vars = VisibleVariables(*this);
  for (const CVariable* v : vars)
  {
    arrFullNames.Add(v->m_strFullName);
    arrDescriptions.Add(v->m_strDescription);
    arrUnits.Add(v->m_strUnit);
    arrValues.Add(v->m_dValue);
  }
  return static_cast<int>(vars.size());
}

void COstrelParser::ListVariables(CStringArray& arrLines, CStringArray& arrListedNames) const
{
  for (const CVariable* v : VisibleVariables(*this))
  {
    if (Contains(arrListedNames, v->m_strShortName))
      continue;
    arrListedNames.Add(v->m_strShortName);
    arrLines.Add(DisplayLine(*v));
  }
}

void COstrelParser::ListGroups(CStringArray& arrLines, CStringArray& arrKeys) const
{
  for (const CVariable* v : VisibleVariables(*this))
  {
    CString strPath = GroupPathOf(v->m_strFullName);
    CString strKey, strLine;
    if (strPath.IsEmpty())
    {
      strKey = v->m_strFullName;
      strLine = DisplayLine(*v);
    }
    else
    {
      strKey = strPath + "\\";
      strLine = strPath;
    }
    if (Contains(arrKeys, strKey))
      continue;
    arrKeys.Add(strKey);
    arrLines.Add(strLine);
  }
}

void COstrelParser::ListGroupMembers(LPCTSTR pszGroup, CStringArray& arrLines, CStringArray& arrKeys) const
{
  CString strGroup(pszGroup ? pszGroup : "");
  for (const CVariable* v : VisibleVariables(*this))
  {
    if (GroupPathOf(v->m_strFullName) + "\\" != strGroup)
      continue;
    if (Contains(arrKeys, v->m_strShortName))
      continue;
    arrKeys.Add(v->m_strShortName);
    arrLines.Add(DisplayLine(*v));
  }
}

void NormalizeFormulaText(std::string& s)
{
  if (s.find('.') != std::string::npos)
  {
    static const char* const ops[][2] = {
        {".LT.", "<"},   {".lt.", "<"},   {".LE.", "<="},    {".le.", "<="},    {".EQ.", "=="},
        {".eq.", "=="},  {".NE.", "!="},  {".ne.", "!="},    {".GT.", ">"},     {".gt.", ">"},
        {".GE.", ">="},  {".ge.", ">="},  {".AND.", "&&"},   {".and.", "&&"},   {".OR.", "||"},
        {".or.", "||"},  {".FALSE.", "0"}, {".false.", "0"}, {".TRUE.", "1"},   {".true.", "1"}};
    // The result of replacing each operator in turn, in one pass: an operator takes its
    // occurrences from left to right where no operator before it in the table took a character
    // (a replacement holds no letter or point, so it never forms a new occurrence). Replacing in
    // place one occurrence at a time moved the rest of the text each time.
    constexpr size_t kNone = static_cast<size_t>(-1);
    std::vector<size_t> opAt(s.size(), kNone);   // the operator that starts at a character
    std::vector<char> taken(s.size(), 0);
    for (size_t k = 0; k < sizeof ops / sizeof ops[0]; ++k)
    {
      const size_t nFrom = std::strlen(ops[k][0]);
      for (size_t pos = s.find(ops[k][0]); pos != std::string::npos; pos = s.find(ops[k][0], pos))
      {
        bool free = true;
        for (size_t i = pos; i < pos + nFrom && free; ++i)
          free = !taken[i];
        if (!free)
        {
          ++pos;
          continue;
        }
        opAt[pos] = k;
        std::fill(taken.begin() + static_cast<std::ptrdiff_t>(pos), taken.begin() + static_cast<std::ptrdiff_t>(pos + nFrom), 1);
        pos += nFrom;
      }
    }
    std::string replaced;
    replaced.reserve(s.size());
    for (size_t i = 0; i < s.size();)
    {
      if (opAt[i] != kNone)
      {
        replaced += ops[opAt[i]][1];
        i += std::strlen(ops[opAt[i]][0]);
      }
      else
        replaced += s[i++];
    }
    s.swap(replaced);
  }

  // One pass for the rest: decimal commas become points; signs get blanks round them, except
  // a sign that follows an "e" or "E" right after a digit (the exponent of a number such as
  // 1e-5) and the sign of the operators "+=" and "-="; a point at the start or after anything
  // but a digit, and any "#", become "0.".
  std::string out;
  out.reserve(s.size() + 8);
  char prev = 0;
  for (size_t i = 0; i < s.size(); ++i)
  {
    char c = s[i];
    if (c == ',')
      c = '.';
    if (c == '-' || c == '+')
    {
      bool bExponent = i >= 2 && (s[i - 1] == 'e' || s[i - 1] == 'E') && IsDigit(s[i - 2]);
      bool bAssignment = i + 1 < s.size() && s[i + 1] == '=';
      if (bExponent || bAssignment)
        out += c;
      else
      {
        out += ' ';
        out += c;
        out += ' ';
      }
      prev = c;
      continue;
    }
    if (c == '.' && !IsDigit(prev))
      out += "0.";
    else if (c == '#')
      out += "0.";
    else
      out += c;
    prev = c;
  }
  s.swap(out);
}

void NormalizeFormulaText(CString& strText)
{
  std::string s(static_cast<LPCTSTR>(strText));
  NormalizeFormulaText(s);
  strText = s.c_str();
}

void SortStringArrayQsort(CStringArray& arr, int bAscending)
{
  if (arr.GetSize() == 0)
    return;
  std::vector<CString> texts;
  texts.reserve(static_cast<size_t>(arr.GetSize()));
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    texts.push_back(arr[i]);
  std::sort(texts.begin(), texts.end(), [bAscending](const CString& a, const CString& b) {
    return bAscending == 1 ? KeyLess(a, b) : KeyLess(b, a);
  });
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    arr[i] = texts[static_cast<size_t>(i)];
}

namespace
{
// A total order for doubles: NaN after every number, so that sorting never misbehaves.
bool DoubleLess(double a, double b)
{
  if (std::isnan(a))
    return false;
  if (std::isnan(b))
    return true;
  return a < b;
}
} // namespace

void SortDoubleArrayQsort(CArray<double, double>& arr, int bDescending)
{
  if (arr.GetSize() == 0)
    return;
  double* p = arr.GetData();
  if (bDescending == 1)
    std::sort(p, p + arr.GetSize(), [](double a, double b) { return DoubleLess(b, a); });
  else
    std::sort(p, p + arr.GetSize(), DoubleLess);
}

void SortIntArrayQsort(CArray<int, int>& arr, int bDescending)
{
  if (arr.GetSize() == 0)
    return;
  int* p = arr.GetData();
  if (bDescending == 1)
    std::sort(p, p + arr.GetSize(), [](int a, int b) { return a > b; });
  else
    std::sort(p, p + arr.GetSize());
}

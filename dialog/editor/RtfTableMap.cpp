/*
 * Splits one header table of an RTF text into entries of text, key and number, and writes such a
 * table back as group text. Parse walks the table with the virtual NextEntry and passes the pieces
 * through EntryText, GetEntryNumber and GetEntryKey to AddEntry, which fills the parallel vectors
 * and the key map. The table kinds differ in where an entry ends and where its number stands.
 * RenumberReferences works apart from the maps: given old and new numbers, it rewrites the
 * references in a text.
 */
#include "RtfTableMap.h"

#include "CPelagonSubData.h"
#include "formula_text.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// ---- CRtfTableMap

void CRtfTableMap::Parse(const RtfBufferList& pages, LPCTSTR pszGroupWord, int& nStart, int& nEnd)
{
  Parse(CString(PageText(pages).c_str()), pszGroupWord, nStart, nEnd);
}

// Nothing is cleared first: entries join those the map already holds, and colour numbers, taken
// from GetCount, go on from there.
void CRtfTableMap::Parse(const CString& strText, LPCTSTR pszGroupWord, int& nStart, int& nEnd)
{
  nStart = strText.Find(pszGroupWord);
  nEnd = -1;
  if (nStart < 0)
    return;
  int pos = nStart + static_cast<int>(std::strlen(pszGroupWord));
  for (bool first = true;; first = false) {
    const int old = pos;
    const bool further = NextEntry(strText, pos);
    const CString entry = EntryText(strText.Mid(old, pos - old));
    if (first && !further) {
      // A table without entries: nothing but its closing brace.
      CString rest = entry;
      rest.Trim();
      // Colours step past the closing brace and yield "}", fonts and styles stop at it and yield
      // blanks or nothing; either way the empty table must not become an entry.
      if (rest.IsEmpty() || rest == "}") {
        nEnd = pos;
        return;
      }
    }
    AddEntry(GetEntryNumber(GetCount(), entry), entry, GetEntryKey(entry));
    if (!further || pos <= old)
      break;
  }
  // One more step from the last entry leads to the table's end: behind the closing brace for
  // colours, onto it for fonts and styles.
  NextEntry(strText, pos);
  nEnd = pos;
}

int CRtfTableMap::AddEntry(int nNumber, const CString& strText, const CString& strKey)
{
  CString key = strKey;
  // A third "Arial" becomes "Arial__": the suffix grows until the key is free, so Lookup of the
  // plain name finds the entry added first.
  while (m_mapKeys.count(key))
    key += "_";
  const int index = GetCount();
  m_arrTexts.push_back(strText);
  m_arrKeys.push_back(key);
  m_arrNumbers.push_back(nNumber);
  // RenumberEntry reaches the entry through the vectors by its index, so the entry must be in all
  // three before this call.
  RenumberEntry(index, nNumber);
  m_mapKeys[key] = index;
  return index;
}

int CRtfTableMap::Lookup(const CString& strKey) const
{
  const auto it = m_mapKeys.find(strKey);
  return it == m_mapKeys.end() ? -1 : it->second;
}

void CRtfTableMap::FormatGroup(CString& strOut, LPCTSTR pszWord) const
{
  strOut = pszWord;
  strOut += " ";
  for (const CString& t : m_arrTexts)
    strOut += t;
  strOut += "}";
}

// A digit must stand directly behind the word, which keeps "\f" from matching "\fswiss": in
// "{\f1\fswiss Arial;}" the result is 1.
int CRtfTableMap::NumberAfter(const CString& strEntry, LPCTSTR pszWord)
{
  const std::string s = strEntry.str(), word = pszWord;
  for (std::size_t at = s.find(word); at != std::string::npos; at = s.find(word, at + 1)) {
    const std::size_t d = at + word.size();
    if (d < s.size() && IsDigit(s[d]) && !IsEscapedAt(s, at)) {
      int n = 0;
      // At most nine digits are read, so n cannot overflow an int.
      for (std::size_t k = d; k < s.size() && k < d + 9 && IsDigit(s[k]); ++k)
        n = n * 10 + (s[k] - '0');
      return n;
    }
  }
  return -1;
}

// Passes over the same places as NumberAfter, so the number replaced is the one that was read. A
// text without the numbered word stays as it is, and the number is then kept in m_arrNumbers
// alone.
void CRtfTableMap::RenumberWord(int nIndex, int nNumber, LPCTSTR pszWord)
{
  std::string s = m_arrTexts.at(nIndex).str();
  const std::string word = pszWord;
  for (std::size_t at = s.find(word); at != std::string::npos; at = s.find(word, at + 1)) {
    const std::size_t d = at + word.size();
    if (d < s.size() && IsDigit(s[d]) && !IsEscapedAt(s, at)) {
      std::size_t e = d;
      while (e < s.size() && IsDigit(s[e]))
        ++e;
      s.replace(d, e - d, std::to_string(nNumber));
      break;
    }
  }
  m_arrTexts[nIndex] = s.c_str();
  m_arrNumbers[nIndex] = nNumber;
}

int CRtfTableMap::SmallestFreeNumber(int nFirst) const
{
  const std::set<int> used(m_arrNumbers.begin(), m_arrNumbers.end());
  int n = nFirst;
  while (used.count(n))
    ++n;
  return n;
}

bool CRtfTableMap::NextGroupEntry(const CString& strText, int& nPos)
{
  const std::string& s = strText.str();
  const int len = static_cast<int>(s.size());
  const int a = strText.Find('{', nPos), b = strText.Find('}', nPos);
  if (b < 0) {
    nPos = len;
    return false;
  }
  if (a < 0 || b < a) {
    nPos = b;
    return false;
  }
  int depth = 0, i = a;
  for (; i < len; ++i) {
    if (IsEscapedAt(s, i))
      continue;
    if (s[i] == '{')
      ++depth;
    else if (s[i] == '}' && --depth == 0)
      break;
  }
  nPos = i < len ? i + 1 : len;
  // Looks ahead for the result: a "{" before the next "}" begins another entry. Otherwise nPos
  // moves on to the table's brace, so blanks behind the last group belong to its text.
  const int a2 = strText.Find('{', nPos), b2 = strText.Find('}', nPos);
  if (a2 >= 0 && (b2 < 0 || a2 < b2))
    return true;
  if (b2 >= 0)
    nPos = b2;
  return false;
}

CString CRtfTableMap::GroupEntryKey(const CString& strEntry)
{
  // The entry's own "{" is skipped; otherwise it would be taken for the nested group below and the
  // name erased with it.
  const int open = strEntry.Find('{');
  CString plain;
  RtfToPlainText(plain, open >= 0 ? strEntry.Mid(open + 1) : strEntry, 0, nullptr);
  std::string s = plain.str();
  // "{\f2\fnil{\*\panose 0202}Times New Roman;}" has arrived here as "{0202}Times New Roman;}".
  // The nested group goes first, so that the first "}" left is the entry's own and the name
  // remains.
  const std::size_t nested = s.find('{');
  if (nested != std::string::npos) {
    int depth = 0;
    std::size_t i = nested;
    for (; i < s.size(); ++i) {
      if (s[i] == '{')
        ++depth;
      else if (s[i] == '}' && --depth == 0)
        break;
    }
    s.erase(nested, i < s.size() ? i - nested + 1 : std::string::npos);
  }
  const std::size_t close = s.find('}');
  if (close != std::string::npos)
    s.erase(close);
  std::string key;
  for (char c : s)
    if (c != ';')
      key += c;
  return key.c_str();
}

// ---- Colours: entries end with ";", numbered by their place

void CRtfColorTable::Format(CString& strOut) const { FormatGroup(strOut, "\\colortbl"); }

int CRtfColorTable::GetFreeNumber() const { return GetCount(); }

// In " ;\red0\green0\blue0;}" the first call ends behind the first ";" and returns true, the
// second ends behind the other and returns false, a third steps past the brace.
bool CRtfColorTable::NextEntry(const CString& strText, int& nPos) const
{
  const int a = strText.Find(';', nPos), b = strText.Find('}', nPos);
  if (b < 0) {
    nPos = strText.GetLength();
    return false;
  }
  if (a < 0 || b < a) {
    nPos = b + 1;
    return false;
  }
  nPos = a + 1;
  const int a2 = strText.Find(';', nPos), b2 = strText.Find('}', nPos);
  return a2 >= 0 && b2 >= 0 && a2 < b2;
}

int CRtfColorTable::GetEntryNumber(int nIndex, const CString&) const { return nIndex; }

CString CRtfColorTable::GetEntryKey(const CString& strEntry) const
{
  // The automatic colour is nothing but its ";", so it needs a name of its own to be looked up.
  CString key = strEntry;
  key.Remove(';');
  key.Trim();
  return key.IsEmpty() ? CString("default") : key;
}

void CRtfColorTable::RenumberEntry(int nIndex, int nNumber) { m_arrNumbers.at(nIndex) = nNumber; }

// ---- Fonts: brace groups numbered by "\f"

void CRtfFontTable::Format(CString& strOut) const { FormatGroup(strOut, "\\fonttbl"); }

int CRtfFontTable::GetFreeNumber() const { return SmallestFreeNumber(0); }

bool CRtfFontTable::NextEntry(const CString& strText, int& nPos) const
{
  const std::string& s = strText.str();
  const std::size_t len = s.size();
  const auto blanks = [&s, len](std::size_t i) {
    while (i < len && (s[i] == ' ' || s[i] == '\r' || s[i] == '\n'))
      ++i;
    return i;
  };
  std::size_t i = blanks(static_cast<std::size_t>(std::max(nPos, 0)));
  if (i >= len || s[i] == '}') {
    // the table's end: no entry here
    nPos = static_cast<int>(std::min(i, len));
    return false;
  }
  // A group to its closing brace; a font without braces to its ";" (or to the table's end).
  const bool group = s[i] == '{';
  int depth = 0;
  for (; i < len; ++i) {
    const char c = s[i];
    // Passing over the character behind a backslash keeps escaped braces and ";" out of the count.
    // With a backslash at the very end i runs beyond len, hence the min below.
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (depth == 0)
        break;  // the table's own brace, not the entry's
      // A font without braces may hold a nested group, as in "\f0\froman{\*\panose 0202}Times;":
      // that brace brings depth back to 0 but must not end the entry, hence the test of group.
      if (--depth == 0 && group) {
        ++i;
        break;
      }
    } else if (c == ';' && depth == 0 && !group) {
      ++i;
      break;
    }
  }
  nPos = static_cast<int>(std::min(i, len));
  const std::size_t next = blanks(std::min(i, len));
  return next < len && s[next] != '}';
}

CString CRtfFontTable::EntryText(const CString& strRead) const
{
  const std::string& s = strRead.str();
  // Blanks before the font stay outside the new braces. An empty read passes unchanged, as Parse
  // must still recognise a table without entries.
  const std::size_t b = s.find_first_not_of(" \r\n");
  if (b == std::string::npos || s[b] == '{' || s[b] == '}')
    return strRead;
  return (s.substr(0, b) + "{" + s.substr(b) + "}").c_str();
}

int CRtfFontTable::GetEntryNumber(int, const CString& strEntry) const
{
  const int n = NumberAfter(strEntry, "\\f");
  return n < 0 ? 0 : n;
}

CString CRtfFontTable::GetEntryKey(const CString& strEntry) const { return GroupEntryKey(strEntry); }

void CRtfFontTable::RenumberEntry(int nIndex, int nNumber) { RenumberWord(nIndex, nNumber, "\\f"); }

// ---- Styles: brace groups numbered by "\s" (0 without one)

void CRtfStyleTable::Format(CString& strOut) const { FormatGroup(strOut, "\\stylesheet"); }

// Starts at 1, as 0 stands for a style without "\s".
int CRtfStyleTable::GetFreeNumber() const { return SmallestFreeNumber(1); }

bool CRtfStyleTable::NextEntry(const CString& strText, int& nPos) const { return NextGroupEntry(strText, nPos); }

int CRtfStyleTable::GetEntryNumber(int, const CString& strEntry) const
{
  const int n = NumberAfter(strEntry, "\\s");
  return n < 0 ? 0 : n;
}

CString CRtfStyleTable::GetEntryKey(const CString& strEntry) const
{
  CString key = GroupEntryKey(strEntry);
  key.Trim();
  return key;
}

void CRtfStyleTable::RenumberEntry(int nIndex, int nNumber) { RenumberWord(nIndex, nNumber, "\\s"); }

// ---- References

std::string RenumberReferences(const std::vector<int>& oldNumbers, const std::vector<int>& newNumbers,
                               const std::string& word, const std::string& text, int nGroupStart, int nGroupEnd)
{
  std::string out;
  out.reserve(text.size() + 64);
  const bool bounded = nGroupStart >= 0 && nGroupEnd >= 0;
  std::size_t i = 0;
  // i marks the first character not yet copied. The search runs over the old text and not over
  // out, so with 0 to 4 and 1 to 0 an "\f1" turned into "\f0" does not go on to "\f4".
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, i)) {
    out.append(text, i, at - i);
    const std::size_t after = at + word.size();
    i = after;
    out += word;
    const bool exempt = bounded && static_cast<int>(at) >= nGroupStart && static_cast<int>(at) <= nGroupEnd;
    if (exempt || IsEscapedAt(text, at))
      continue;
    std::size_t digits = 0;
    int n = 0;
    while (digits < 3 && after + digits < text.size() && IsDigit(text[after + digits])) {
      n = n * 10 + (text[after + digits] - '0');
      ++digits;
    }
    if (digits == 0)
      continue;
    // There is no break on a hit, so the last of equal old numbers wins; the shorter list limits
    // the search.
    int match = -1;
    for (std::size_t k = 0; k < oldNumbers.size() && k < newNumbers.size(); ++k)
      if (oldNumbers[k] == n)
        match = static_cast<int>(k);
    if (match < 0)
      continue;
    out += std::to_string(newNumbers[match]);
    i = after + digits;
  }
  out.append(text, i, std::string::npos);
  return out;
}

void RenumberReferences(const std::vector<int>& oldNumbers, const std::vector<int>& newNumbers, LPCTSTR pszWord,
                        RtfBufferList& pages, int nGroupStart, int nGroupEnd)
{
  if (pages.GetSize() < 1)
    return;
  // The bounds are offsets into the present text of buffer 0, so they must be taken before
  // anything else changes it.
  const std::string text = RenumberReferences(oldNumbers, newNumbers, pszWord, PageText(pages), nGroupStart, nGroupEnd);
  pages.SetAt(0, text.c_str(), static_cast<int>(text.size() + 1));
}

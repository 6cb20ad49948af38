// CRtfTableMap: one header table of an RTF text (colours, fonts or styles) as entries with their
// RTF number, unchanged text and matching key; the subclasses know how each table is written.
// RenumberReferences rewrites the numbers after a control word throughout a text.
#pragma once

#include <afx.h>

#include <map>
#include <string>
#include <vector>

class RtfBufferList;

class CRtfTableMap
{
public:
  CRtfTableMap() = default;
  virtual ~CRtfTableMap() = default;

  // ---- What differs between the tables
  // The table as group text: the group word, the entry texts and the closing brace.
  virtual void Format(CString& strOut) const = 0;
  // The number a new entry gets.
  virtual int GetFreeNumber() const = 0;
  // Moves nPos to the end of the next entry; true when a further entry follows.
  virtual bool NextEntry(const CString& strText, int& nPos) const = 0;
  virtual int GetEntryNumber(int nIndex, const CString& strEntry) const = 0;
  virtual CString GetEntryKey(const CString& strEntry) const = 0;
  // Gives the entry's text the new number.
  virtual void RenumberEntry(int nIndex, int nNumber) = 0;
  // The text an entry is kept as, from the text it was read from.
  virtual CString EntryText(const CString& strRead) const { return strRead; }

  // ---- Reading and building
  // Reads the group of buffer 0 that begins with the group word ("\\colortbl", "\\fonttbl",
  // "\\stylesheet"); start and end are its bounds in the text, both -1 when there is none.
  void Parse(const RtfBufferList& pages, LPCTSTR pszGroupWord, int& nStart, int& nEnd);
  void Parse(const CString& strText, LPCTSTR pszGroupWord, int& nStart, int& nEnd);
  // Appends an entry (its key made unique with "_") and returns its index.
  int AddEntry(int nNumber, const CString& strText, const CString& strKey);
  // The entry index of a key, -1 when absent.
  int Lookup(const CString& strKey) const;

  int GetCount() const { return static_cast<int>(m_arrTexts.size()); }
  const CString& GetText(int i) const { return m_arrTexts.at(i); }
  const CString& GetKey(int i) const { return m_arrKeys.at(i); }
  int GetNumber(int i) const { return m_arrNumbers.at(i); }

protected:
  // The entries' texts joined after the group word, closed by "}".
  void FormatGroup(CString& strOut, LPCTSTR pszWord) const;
  // The number directly after the first occurrence of the word that is followed by a digit; -1.
  static int NumberAfter(const CString& strEntry, LPCTSTR pszWord);
  // Gives the entry the new number after the word.
  void RenumberWord(int nIndex, int nNumber, LPCTSTR pszWord);
  // The smallest number from nFirst that no entry has.
  int SmallestFreeNumber(int nFirst) const;
  // The next entry of a table whose entries are brace groups.
  static bool NextGroupEntry(const CString& strText, int& nPos);
  // The key of a brace-group entry: its plain text without the first nested group, to the next
  // "}", without ";".
  static CString GroupEntryKey(const CString& strEntry);

  std::vector<CString> m_arrTexts;
  std::vector<CString> m_arrKeys;
  std::vector<int> m_arrNumbers;
  std::map<CString, int> m_mapKeys;
};

class CRtfColorTable : public CRtfTableMap
{
public:
  void Format(CString& strOut) const override;
  int GetFreeNumber() const override;
  bool NextEntry(const CString& strText, int& nPos) const override;
  int GetEntryNumber(int nIndex, const CString& strEntry) const override;
  CString GetEntryKey(const CString& strEntry) const override;
  void RenumberEntry(int nIndex, int nNumber) override;
};

// Fonts: brace groups numbered by "\\f"; a font may also stand without braces, ended by its ";"
// (a table of one font is often written so). Such an entry is kept in braces, so that it stands
// as the others do in a table it is added to.
class CRtfFontTable : public CRtfTableMap
{
public:
  void Format(CString& strOut) const override;
  int GetFreeNumber() const override;
  bool NextEntry(const CString& strText, int& nPos) const override;
  int GetEntryNumber(int nIndex, const CString& strEntry) const override;
  CString GetEntryKey(const CString& strEntry) const override;
  void RenumberEntry(int nIndex, int nNumber) override;
  CString EntryText(const CString& strRead) const override;
};

class CRtfStyleTable : public CRtfTableMap
{
public:
  void Format(CString& strOut) const override;
  int GetFreeNumber() const override;
  bool NextEntry(const CString& strText, int& nPos) const override;
  int GetEntryNumber(int nIndex, const CString& strEntry) const override;
  CString GetEntryKey(const CString& strEntry) const override;
  void RenumberEntry(int nIndex, int nNumber) override;
};

// Rewrites buffer 0: outside the group bounds (none exempt when one is -1), up to three digits
// after each occurrence of the control word that stand in the old numbers become the new number
// of the last matching entry.
void RenumberReferences(const std::vector<int>& oldNumbers, const std::vector<int>& newNumbers, LPCTSTR pszWord,
                        RtfBufferList& pages, int nGroupStart, int nGroupEnd);
// The same on a text.
std::string RenumberReferences(const std::vector<int>& oldNumbers, const std::vector<int>& newNumbers,
                               const std::string& word, const std::string& text, int nGroupStart, int nGroupEnd);

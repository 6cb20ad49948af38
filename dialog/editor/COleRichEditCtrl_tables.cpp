// The table rows of the editor's RTF text: building a table, finding its rows, writing a row back
// and replacing column borders. Plain text work on the RTF, without the control.
#include "COleRichEditCtrl.h"

#include "CPelagonSubData.h"

#include <cctype>
#include <string>

namespace {

const char* const kTableHead =
  "{\\rtf1\\ansi\\ansicpg1252{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
  "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"
  "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\f1\\fs20";
const char* const kRowHead = "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The position of the next "\cell" that is not "\cellx", from at on.
std::size_t NextCellEnd(const std::string& s, std::size_t at)
{
  // The character behind the five of "\cell" decides: an x makes it a border such as "\cellx1000",
  // and the search goes on one character further. A "\cell" at the very end of the text counts as
  // a cell end.
  for (std::size_t p = s.find("\\cell", at); p != std::string::npos; p = s.find("\\cell", p + 1))
    if (p + 5 >= s.size() || s[p + 5] != 'x')
      return p;
  return std::string::npos;
}

void RemoveAll(std::string& s, const std::string& what)
{
  // After the erase the following text moves up to p, so the search resumes at p without a step
  // forward.
  for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what, p))
    s.erase(p, what.size());
}

// The text of the control's selection as one string.
std::string SelectionRtf(COleRichEditCtrl& ctrl, RtfBufferList& list)
{
  ctrl.StreamOut(list, TRUE);
  return std::string(list.GetAt(0), static_cast<std::size_t>(list.GetSizeAt(0)));
}

void StreamBackOverSelection(COleRichEditCtrl& ctrl, RtfBufferList& list, const std::string& rtf)
{
  // StreamIn takes a list of exactly one buffer, so the buffer read by SelectionRtf has to go
  // before the new one is added.
  list.RemoveAll();
  list.AddCopy(rtf.data(), static_cast<int>(rtf.size()));
  ctrl.StreamIn(list, TRUE);
}

}  // namespace

COleRichEditCtrl::CRtfTableRow& COleRichEditCtrl::CRtfTableRow::operator=(const CRtfTableRow& other)
{
  // Without this test a self-assignment would empty m_arrCells before copying from it.
  if (this == &other)
    return *this;
  m_bDeleted = other.m_bDeleted;
  m_nCells = other.m_nCells;
  m_arrBorders.Copy(other.m_arrBorders);
  m_arrCells.RemoveAll();
  for (int i = 0; i < other.m_arrCells.GetSize(); ++i)
    m_arrCells.Add(other.m_arrCells.GetAt(i));
  m_strProperties = other.m_strProperties;
  m_nStart = other.m_nStart;
  m_nEnd = other.m_nEnd;
  return *this;
}

void COleRichEditCtrl::CRtfTableRow::ToRtf(CString& strOut) const
{
  std::string out = "\\trowd" + m_strProperties.str();
  for (int i = 0; i < m_arrBorders.GetSize(); ++i)
    out += "\\cellx" + std::to_string(m_arrBorders[i]);
  out += "\\pard\\intbl";
  // Writes the stored cells, not m_nCells of them; a caller that changes the cells must keep them
  // in step with m_arrBorders.
  for (int i = 0; i < m_arrCells.GetSize(); ++i)
    out += m_arrCells.GetAt(i).str() + "\\cell";
  out += "\\row";
  strOut = out.c_str();
}

void COleRichEditCtrl::BuildTableRtf(int nRows, int nColumns, const CArray<int, int>& arrWidths,
                                     const CStringArray& arrTexts, CString& strOut)
{
  std::string out = kTableHead;
  // Counts across the rows: with 3 columns the second row starts at text 3.
  int k = 0;
  for (int r = 0; r < nRows; ++r) {
    out += kRowHead;
    int border = 0;
    for (int c = 0; c < nColumns; ++c) {
      // Turns widths into right borders: 1000, 500, 500 gives 1000, 1500, 2000. A missing width
      // adds 0 and repeats the border before it.
      border += c < arrWidths.GetSize() ? arrWidths[c] : 0;
      out += "\\cellx" + std::to_string(border);
    }
    out += "\\pard\\intbl";
    for (int c = 0; c < nColumns; ++c, ++k) {
      const std::string text = k < arrTexts.GetSize() ? arrTexts.GetAt(k).str() : std::string();
      // The space ends the control word before it, so the text is not read as part of that word.
      // It stays in the cell when ParseTableRows reads the row back.
      out += text.empty() ? std::string("\\cell") : " " + text + "\\cell";
    }
    out += "\\row";
  }
  out += "\\par}";
  strOut = out.c_str();
}

int COleRichEditCtrl::ParseTableRows(const CString& strRtf, CRtfTableRowArray& arrRows)
{
  arrRows.RemoveAll();
  const std::string s = strRtf.str();
  if (s.find("\\nestcell") != std::string::npos)
    return -1;
  // End of the text consumed so far. Each step below searches from here or moves it forward; an
  // incomplete row ends the scan, and the complete rows before it are kept.
  std::size_t at = 0;
  for (;;) {
    const std::size_t start = s.find("\\trowd", at);
    if (start == std::string::npos)
      break;
    CRtfTableRow row;
    row.m_nStart = static_cast<int>(start);
    const std::size_t firstBorder = s.find("\\cellx", start);
    if (firstBorder == std::string::npos)
      break;
    row.m_strProperties = s.substr(start + 6, firstBorder - start - 6).c_str();
    const std::size_t intbl = s.find("\\intbl", firstBorder);
    if (intbl == std::string::npos)
      break;
    // The cells start behind the digits of the last border.
    at = firstBorder;
    // Takes the borders in front of "\intbl" and leaves at behind the digits of the last one,
    // where the first cell starts.
    for (std::size_t b = firstBorder; b != std::string::npos && b < intbl; b = s.find("\\cellx", b + 6)) {
      std::size_t d = b + 6;
      while (d < s.size() && IsDigit(s[d]))
        ++d;
      // A border without digits or with more than 9 counts as 0, which keeps stoi within the range
      // of int.
      row.m_arrBorders.Add(d > b + 6 && d - b - 6 <= 9 ? std::stoi(s.substr(b + 6, d - b - 6)) : 0);
      at = d;
    }
    row.m_nCells = static_cast<int>(row.m_arrBorders.GetSize());
    // A "\cellx" met inside a cell opens one more level, which the next cell end closes.
    bool cut = false;
    // The number of borders sets how many cells are read, so a row with two borders and one
    // "\cell" is incomplete.
    while (row.m_arrCells.GetSize() < row.m_nCells) {
      std::size_t end = NextCellEnd(s, at);
      std::size_t border = s.find("\\cellx", at);
      int depth = 0;
      while (end != std::string::npos && border != std::string::npos && border < end) {
        ++depth;
        border = s.find("\\cellx", border + 6);
      }
      while (depth > 0 && end != std::string::npos) {
        --depth;
        end = NextCellEnd(s, end + 5);
      }
      if (end == std::string::npos) {
        cut = true;
        break;
      }
      std::string content = s.substr(at, end - at);
      // The first cell starts right behind the borders and so still holds "\pard\intbl"; ToRtf
      // writes that part itself.
      RemoveAll(content, "\\pard\\intbl");
      row.m_arrCells.Add(content.c_str());
      at = end + 5;
    }
    if (cut)
      break;
    // "\row" does not match inside "\trowd", where a t follows the backslash.
    const std::size_t rowEnd = s.find("\\row", at);
    if (rowEnd == std::string::npos)
      break;
    row.m_nEnd = static_cast<int>(rowEnd + 4);
    arrRows.Add(row);
    at = rowEnd;
  }
  return static_cast<int>(arrRows.GetSize());
}

void COleRichEditCtrl::RebuildSelectedTableRows()
{
  RtfBufferList list;
  std::string rtf = SelectionRtf(*this, list);
  CRtfTableRowArray rows;
  // Without rows, or with a nested table, the control is left untouched.
  if (ParseTableRows(rtf.c_str(), rows) <= 0)
    return;
  // From the last row to the first: a replacement of another length shifts only the text behind
  // it, so the positions of the rows still to come stay valid.
  for (int i = static_cast<int>(rows.GetSize()) - 1; i >= 0; --i) {
    const CRtfTableRow& row = rows[i];
    CString text;
    // A deleted row leaves text empty, which cuts the row out of the RTF.
    if (!row.m_bDeleted)
      row.ToRtf(text);
    rtf.replace(static_cast<std::size_t>(row.m_nStart), static_cast<std::size_t>(row.m_nEnd - row.m_nStart),
                text.str());
  }
  StreamBackOverSelection(*this, list, rtf);
}

CString COleRichEditCtrl::ReplaceColumnWidths(const CString& strRtf, const CArray<int, int>& arrOld,
                                              const CArray<int, int>& arrNew)
{
  // One pass: each "cellx" with its whole number becomes the new border of the first old border
  // of that value, so that a replaced border is never replaced again and "cellx100" never
  // matches the start of "cellx1000".
  const std::string s = strRtf.str();
  std::string out;
  out.reserve(s.size());
  // Start of the input not yet copied to out. It moves only when a border is replaced, so
  // everything else is carried over unchanged.
  std::size_t at = 0;
  for (std::size_t p = s.find("cellx"); p != std::string::npos; p = s.find("cellx", p + 5)) {
    std::size_t d = p + 5;
    while (d < s.size() && IsDigit(s[d]))
      ++d;
    // A "cellx" without a number or with more than 9 digits stays as it is.
    if (d == p + 5 || d - p - 5 > 9)
      continue;
    const long value = std::stol(s.substr(p + 5, d - p - 5));
    // Old values without a partner in arrNew are ignored.
    for (int i = 0; i < arrOld.GetSize() && i < arrNew.GetSize(); ++i) {
      if (arrOld[i] != value)
        continue;
      // Copies up to and including "cellx"; the old digits are skipped by setting at to d.
      out.append(s, at, p + 5 - at);
      out += std::to_string(static_cast<long>(arrNew[i]));
      at = d;
      break;
    }
  }
  out.append(s, at, std::string::npos);
  return CString(out.c_str());
}

void COleRichEditCtrl::ReplaceColumnWidths(const CArray<int, int>& arrOld, const CArray<int, int>& arrNew)
{
  long nStart = 0;
  long nEnd = 0;
  GetSel(nStart, nEnd);
  RtfBufferList list;
  const std::string rtf = SelectionRtf(*this, list);
  StreamBackOverSelection(*this, list, ReplaceColumnWidths(rtf.c_str(), arrOld, arrNew).str());
  // Only border numbers were exchanged, so the character positions saved before the streaming
  // still fit the text.
  SetSel(nStart, nEnd);
  SetFocus();
}

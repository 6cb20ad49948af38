// Test support: a recording report-generator table for the connection code. Every call becomes
// one line ("7|-3|Lastfall 1", "11|3|5.00 5.00 5.00", "17|@2|3.25", "18|\ql A",
// "9|TirskGeomGraf.emf|15.00|0.00|exists"), and a table laid out again or ended in the middle
// of a row is flagged, since a missing cell shifts every later one.
#pragma once

#include "connection_rtf.h"

#include <afx.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// The table holds plain function pointers, which carry no object, so the static functions reach
// the recorder through s_pActive. One recorder at a time may therefore be alive: the end of a
// second one would clear the pointer and restore the library for the first as well.
class RtfRecorder
{
public:
  RtfRecorder()
  {
    // Set before the table goes in, so that a recording function never meets a null s_pActive; the
    // destructor undoes both in reverse order.
    s_pActive = this;
    SetConnectionRtf(&kTable);
  }
  ~RtfRecorder()
  {
    SetConnectionRtf(nullptr);
    s_pActive = nullptr;
  }
  // A copy's destructor would take the table away while the first recorder is still in use.
  RtfRecorder(const RtfRecorder&) = delete;
  RtfRecorder& operator=(const RtfRecorder&) = delete;

  const std::vector<std::string>& Lines() const { return m_lines; }
  // The lines that start with the ordinal and "|".
  std::vector<std::string> Lines(int nOrdinal) const
  {
    std::vector<std::string> out;
    // The "|" belongs to the prefix, so that ordinal 1 does not also match "11|" or "17|".
    const std::string prefix = std::to_string(nOrdinal) + "|";
    for (const std::string& l : m_lines)
      if (l.rfind(prefix, 0) == 0)
        out.push_back(l);
    return out;
  }
  bool Has(const std::string& line) const
  {
    for (const std::string& l : m_lines)
      if (l == line)
        return true;
    return false;
  }
  // Index of the first line equal to the text at or after nFrom, or -1.
  int Find(const std::string& line, int nFrom = 0) const
  {
    // Passing the last hit plus one finds the next equal line, which lets a test check the order
    // of lines.
    for (size_t i = static_cast<size_t>(nFrom); i < m_lines.size(); ++i)
      if (m_lines[i] == line)
        return static_cast<int>(i);
    return -1;
  }
  // Set when a table was laid out again or ended with a row begun.
  bool BrokenRow() const { return m_bBrokenRow; }
  // The header block of the last open call, NULs and all.
  const std::string& HeaderBlock() const { return m_header; }
  // Column count and position in the row stay, so a table under way is still followed correctly;
  // the header block and the inserted paths stay as well.
  void Clear()
  {
    m_lines.clear();
    m_bBrokenRow = false;
  }

private:
  static std::string Num(double d)
  {
    CString s;
    s.Format("%.2f", d);
    return s.GetString();
  }
  // A null text is recorded like an empty one, as std::string cannot be built from null.
  static std::string Text(const char* p) { return p ? p : ""; }
  static std::string Picture(const char* file, double w, double h)
  {
    // The name alone goes into the line, so that expectations do not depend on a directory.
    // Existence is tested at the moment of the call, so a temporary file deleted afterwards still
    // reads "exists".
    const std::filesystem::path p(Text(file));
    return p.filename().string() + "|" + Num(w) + "|" + Num(h) + "|" +
           (std::filesystem::exists(p) ? "exists" : "missing");
  }
  void Add(const std::string& line) { m_lines.push_back(line); }
  void Cell()
  {
    // Counts round the row: with 3 columns, 3 cells lead back to 0 and a fourth gives 1. Outside a
    // table the column count is 0 and cells are not counted, which also avoids a division by zero.
    if (m_nColumns > 0)
      m_nInRow = (m_nInRow + 1) % m_nColumns;
  }
  void EndOfLayout()
  {
    // Anything but 0 means a row was begun and not filled. The flag stays set until Clear, while
    // the position restarts for the next layout.
    if (m_nInRow != 0)
      m_bBrokenRow = true;
    m_nInRow = 0;
  }

  static int Open(const char* file, int a, int b, int page, const char* block)
  {
    std::string header;
    // The block is a run of NUL-terminated strings closed by an empty one. Each step skips a
    // string and its NUL, so "a\0b\0\0" is kept as all five characters.
    if (block)
      for (const char* p = block; *p; p += std::strlen(p) + 1)
        header.append(p).push_back('\0');
    header.push_back('\0');
    s_pActive->m_header = header;
    s_pActive->Add("1|" + Text(file) + "|" + std::to_string(a) + "|" + std::to_string(b) + "|" +
                   std::to_string(page));
    return 1;
  }
  static int Close(int f)
  {
    s_pActive->Add("2|" + std::to_string(f));
    return 1;
  }
  static int Paragraph(int style, const char* text)
  {
    s_pActive->Add("7|" + std::to_string(style) + "|" + Text(text));
    return 1;
  }
  static int Picture9(const char* file, int, double w, double h)
  {
    s_pActive->Add("9|" + Picture(file, w, h));
    return 1;
  }
  static int BeginTable(int n, const double* widths)
  {
    std::string line = "11|" + std::to_string(n) + "|";
    for (int i = 0; i < n; ++i)
      line += (i ? " " : "") + Num(widths[i]);
    // Checks the previous layout before its column count is replaced; afterwards the cell position
    // would be measured against the wrong width.
    s_pActive->EndOfLayout();
    s_pActive->m_nColumns = n;
    s_pActive->Add(line);
    return 1;
  }
  static int RowStyle(int style)
  {
    s_pActive->Add("12|" + std::to_string(style));
    return 1;
  }
  static int EndTable()
  {
    s_pActive->EndOfLayout();
    s_pActive->m_nColumns = 0;
    s_pActive->Add("14");
    return 1;
  }
  static int NumberCell(const char* templ, double value)
  {
    s_pActive->Cell();
    s_pActive->Add("17|" + Text(templ) + "|" + Num(value));
    return 1;
  }
  static int TextCell(const char* text)
  {
    s_pActive->Cell();
    s_pActive->Add("18|" + Text(text));
    return 1;
  }
  static int Picture19(const char* file, int, double w, double h)
  {
    s_pActive->Cell();
    s_pActive->Add("19|" + Picture(file, w, h));
    return 1;
  }
  static int InsertRtf(const char* file, const char* text, int a, int b)
  {
    // The line shows the file name only; the path as passed goes to InsertedPaths, where a test
    // can find the file itself.
    const std::filesystem::path p(Text(file));
    s_pActive->m_insertedPaths.push_back(p.string());
    s_pActive->Add("35|" + p.filename().string() + "|" + Text(text) + "|" + std::to_string(a) + "|" +
                   std::to_string(b) + "|" + (std::filesystem::exists(p) ? "exists" : "missing"));
    return 1;
  }
  static int CommandLine(const char* text)
  {
    s_pActive->Add("41|" + Text(text));
    return 1;
  }

public:
  // Full paths of the files inserted with operation 35.
  const std::vector<std::string>& InsertedPaths() const { return m_insertedPaths; }

private:
  static inline RtfRecorder* s_pActive = nullptr;
  // Filled by position, so the order must match SConnectionRtf; being static, it outlives each
  // recorder whose table is in use.
  static constexpr SConnectionRtf kTable = {&Open,       &Close,     &Paragraph,  &Picture9,
                                            &BeginTable, &RowStyle,  &EndTable,   &NumberCell,
                                            &TextCell,   &Picture19, &InsertRtf,  &CommandLine};
  std::vector<std::string> m_lines;
  std::vector<std::string> m_insertedPaths;
  std::string m_header;
  int m_nColumns = 0;
  // Cells written in the current row, from 0 to m_nColumns - 1.
  int m_nInRow = 0;
  bool m_bBrokenRow = false;
};

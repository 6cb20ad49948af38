// CRtfReport: the one report being written: its page header, then the body in call order
// (paragraphs, tables of cells, pictures, inserted RTF files). Kept in memory and written to
// its file as a whole, so that a report is never left half-written.
#pragma once

#include "CRtfTables.h"

#include <string>
#include <string_view>
#include <vector>

class CRtfPicture;

class CRtfReport {
public:
  // The page header's entries, from the caller's header block.
  struct Header {
    std::string name, titel, version;            // RTF fragments
    std::string freeText, position;              // plain texts: the free text, the description
    bool noLogo = false;                         // no customer lines
    bool noHead = false;                         // no page header at all
    std::vector<std::string> customerLines;      // printout header lines of the settings
  };
  // Reads a block of NUL-terminated "key=value" entries closed by an empty entry.
  static Header ParseHeaderBlock(const char* block);

  CRtfReport(std::string path, int firstPage, Header header);

  // Construction.
  // Takes the body of an existing report file in front of what follows (appending).
  bool TakeOver(std::string_view existingRtf, std::string& error);
  // True when the file's folder takes a new file and no link or folder holds the report's name.
  bool CanWrite(std::string& error) const;

  // Body.
  void Paragraph(int style, std::string_view text);
  void Raw(std::string_view rtf);
  bool BeginTable(int columns, const double* widthsCm, std::string& error);
  void SetRowStyle(int style);
  void EndTable();
  void TextCell(std::string_view text);
  void NumberCell(std::string_view templ, double value);
  void PictureParagraph(const CRtfPicture& picture, double widthCm, double heightCm);
  void PictureCell(const CRtfPicture& picture, double widthCm, double heightCm);
  bool InsertRtf(std::string_view rtf, std::string& error);
  // The caller's own header tables (font, colour, style table groups) for the numbers its
  // raw text uses.
  bool SetHeaderTables(std::string_view groups, std::string& error);

  // Document form.
  std::string Compose() const;
  bool Write(std::string& error) const;  // through a temporary file beside the target

  const std::string& Path() const { return m_path; }
  bool InTable() const { return m_inTable; }

private:
  std::string PathError() const;
  void Cell(std::string_view content, const char* defaultAlign, bool bPicture = false);
  void CompleteRow();
  void InterruptTable();
  void EndRowBlock(bool bWithNext = false);
  // True when a heading led the paragraphs kept.
  bool KeepLead(bool bBlankLinesJoin);
  bool KeepTableWithNext();
  // A table (the rows from..to) of at most a block's rows, without pictures.
  bool IsShortTable(std::size_t from, std::size_t to) const;
  // Every cell of the rows from..to keeps with the next.
  void KeepCells(std::size_t from, std::size_t to);
  void AppendHeader(std::string& out) const;

  std::string m_path;
  int m_firstPage;
  Header m_header;
  CRtfTables m_tables;
  std::string m_body;
  // Where the body ended after a paragraph kept with the next one (a heading, or an empty
  // paragraph after it): an empty paragraph right there keeps with the next one too, so that a
  // heading and its blank line never stand alone at a page's foot.
  std::size_t m_keepEnd = std::string::npos;
  // The empty paragraphs that end the body (from where they start to where they end): left out
  // of the file, so that blank lines after a full last page never make a blank page of their own.
  std::size_t m_blankFrom = std::string::npos;
  std::size_t m_blankEnd = std::string::npos;

  // Table state: the layout of the current rows, the cells written into the open row.
  bool m_inTable = false;
  std::vector<long> m_cellx;  // right cell borders, twips from the left margin
  int m_rowStyle = 0;
  bool m_rowOpen = false;
  std::size_t m_cellsInRow = 0;
  bool m_bodyRowSeen = false;  // a heading row repeats on new pages only at a table's top

  // The block of rows being written: rows with text up to an empty row or the table's end (a
  // check's lines down to its verdict, a table's head with its rows). At its end its rows are
  // kept with each other on one page; a long one, or one with pictures, keeps its first and last
  // three rows and each of its checks (a row with text in its first cell begins one, as
  // "Biegung und Schub:" over the lines of that check) whole.
  struct BlockRow {
    std::vector<std::size_t> cells;  // the offsets of its cells' paragraph words
    bool bHead = false;              // its first cell holds text
    bool bPicture = false;           // a cell holds a picture
  };
  std::vector<BlockRow> m_blockRows;
  BlockRow m_row;
  bool m_rowFilled = false;  // a cell of the open row holds text or a picture
  // The table written since the last paragraph: where its first row starts and where its last
  // row ended (a picture right after it keeps with its rows).
  std::size_t m_tableFrom = std::string::npos;
  std::size_t m_tableEnd = std::string::npos;
  // That table's first row kept with a heading right before it, and each of its rows with text
  // has a label of its own in its first cell: a list of values under a heading (a load case's
  // forces), not a check (whose lines under its head row end in the verdict).
  bool m_tableUnderHeading = false;
  bool m_tableValueList = false;
  // The list of values under a heading that the paragraphs since the last table row follow
  // directly (where its first row starts and where its last row ends): short, it keeps with
  // those paragraphs and the table they lead into, so that a heading's values never stand at a
  // page's foot apart from the check they lead into.
  std::size_t m_leadTableFrom = std::string::npos;
  std::size_t m_leadTableEnd = std::string::npos;
  // The paragraphs written since the last table row, picture or raw text: they keep with a
  // table's first row or a picture that follows (the offsets of their paragraph words, whether
  // each has text, whether it keeps with the next already and whether it is a heading).
  struct LeadParagraph {
    std::size_t words;
    bool bText, bKeeps, bHeading;
  };
  std::vector<LeadParagraph> m_lead;
  std::size_t m_leadEnd = std::string::npos;
};

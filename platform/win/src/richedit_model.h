// The text model of the rich edit control: paragraphs of formatted characters and table rows,
// one character position per character, paragraph end and cell end, with its RTF reader and writer.
#pragma once

#include <richedit.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace winlayer::rich
{
// The characters that stand for the marks in the text of positions.
constexpr char32_t kParaChar = U'\r';
constexpr char32_t kCellChar = 0x07;

struct CharFormat
{
  std::string face = "Arial";
  int charset = 0;   // 2 for a symbol font
  int height = 200;  // twips
  bool bold = false;
  bool italic = false;
  int underline = 0; // 0 none, 1 single, 2 wave
  bool strike = false;
  bool sub = false;
  bool super = false;
  bool hidden = false;
  bool autoColor = true;
  COLORREF color = 0;
  bool autoBack = true;
  COLORREF back = 0xFFFFFF;
  bool operator==(const CharFormat&) const = default;
};

struct ParaFormat
{
  int alignment = 1; // PFA_…
  int startIndent = 0;  // twips, first line
  int offset = 0;       // twips, the following lines from the first
  int rightIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
  int lineRule = 0;
  int lineSpacing = 0;
  std::vector<int> tabs;
  int numbering = 0; // PFN_…
  int numberingStyle = 0;
  int numberingTab = 0;
  int numberingStart = 1;
  int style = -1; // -1 standard, -2 … -10 headings 1 to 9
  // Table: the paragraph is in a cell; a cell end that closes a row carries the row's borders
  // ("\cellx", twips) and its properties (the words between "\trowd" and the first "\cellx").
  bool inTable = false;
  bool rowEnd = false;
  std::vector<int> borders;
  std::string rowProps;
  bool operator==(const ParaFormat&) const = default;
};

enum class Kind : std::uint8_t
{
  Char,
  Para,
  Cell
};

struct Item
{
  char32_t ch = 0;
  Kind kind = Kind::Char;
  std::uint32_t cf = 0; // index into the document's character formats
  std::uint32_t pf = 0; // marks: index into the paragraph formats
};

// A text (or a fragment of one): the items and the final paragraph, which has no mark item.
struct Document
{
  std::vector<CharFormat> cfs{CharFormat{}};
  std::vector<ParaFormat> pfs{ParaFormat{}};
  std::vector<Item> items;
  std::uint32_t endCf = 0;
  std::uint32_t endPf = 0;

  std::uint32_t Intern(const CharFormat& f);
  std::uint32_t Intern(const ParaFormat& f);
  int Length() const { return static_cast<int>(items.size()); }

  // The paragraph holding a position: its first item and its mark (Length() for the final one).
  int ParaStart(int pos) const;
  int ParaMark(int pos) const;
  const ParaFormat& ParaAt(int mark) const { return pfs[mark < Length() ? items[mark].pf : endPf]; }
  void SetParaAt(int mark, const ParaFormat& f);
  // The format typed text takes at a caret there.
  const CharFormat& InsertionFormat(int pos) const;

  // The items s … e as a document of their own; its final paragraph has the format of the
  // paragraph that holds e.
  Document Slice(int s, int e) const;
  void Erase(int s, int e);
  // Inserts the fragment's items (its final paragraph takes the format of the one it lands in);
  // returns the number of positions inserted.
  int Insert(int at, const Document& fragment);
  // A last paragraph mark becomes the final paragraph.
  void DropFinalMark();

  // The text of s … e as UTF-8, paragraph and cell ends written as given.
  std::string Text(int s, int e, const char* paraEnd, const char* cellEnd) const;
};

// A document of plain UTF-8 text in one format: line feeds (CR LF, CR or LF) end paragraphs.
Document DocumentOfText(const std::string& text, const CharFormat& cf, const ParaFormat& pf);

// RTF reading: text as UTF-8, unknown words skipped. The text's last paragraph mark is kept.
Document ReadRtf(const std::string& rtf);
// RTF writing in the dialect the editor reads.
std::string WriteRtf(const Document& doc);
}

// C1RTFX: the writer of the printed calculation document. It loads blocks of template lines of
// the library's string table, formats them with a section's values and writes paragraphs, table
// rows, footnotes and annotations through the report generator.
#pragma once

#include <afx.h>

#include <vector>

class C1Ostrel;

class C1RTFX
{
public:
  // One table column of a loaded template row.
  struct SSpalten
  {
    CString text;      // replacement of the next cell text of this column (SetZelle), once
    int width = 0;     // mm; below -5 the cell is left-aligned
    int style = 0;     // style of the row that defined the column
    int emphasis = 0;  // above 0: the next text of this cell is bold, once
    CString footnote;  // footnote of the next text of this cell, once
    bool printed = false;  // a column without it is left out of the row
  };

  // The format of one loaded template line.
  struct SZeilen
  {
    int kind = 0;   // 1 paragraph, 11 table row with its own columns, 13 row repeating them
    int style = 0;  // the generator's paragraph or row style
    bool plain = false;  // a plain label without trailer
    std::vector<SSpalten> columns;
  };

  // One value for a slot's conversions: an int (%d), a double (%f, %lf, %e, %g) or a text (%s).
  class SWert
  {
  public:
    enum EArt { Int, Double, Text };
    SWert(int value) : m_eArt(Int), m_i(value) {}
    SWert(double value) : m_eArt(Double), m_d(value) {}
    SWert(const char* value) : m_eArt(Text), m_s(value) {}
    SWert(const CString& value) : m_eArt(Text), m_s(value) {}

    EArt m_eArt;
    int m_i = 0;
    double m_d = 0.0;
    CString m_s;
  };

  static constexpr int kSlots = 50;  // slots 0 to 49; a block has at most 49 lines

  // construction; a null run context raises C1Exception ("debug")
  explicit C1RTFX(C1Ostrel* pOstrel);
  ~C1RTFX();  // closes a report left open
  C1RTFX(const C1RTFX&) = delete;
  C1RTFX& operator=(const C1RTFX&) = delete;

  // the report
  // posDesc, the position's description, goes into the page header beside the free text.
  bool rtf_open(int nPage, const char* freeText, const char* posDesc = "");
  bool WriteAnmerkung(const char* key, int nBefore, int nAfter);
  int WriteLeer(int n);
  bool Close(int flag);  // false without an open report or when the file was not written
  // Drops the open report without writing it: a run that stops leaves no half-written report.
  void Discard();
  bool ReopenRtf(int mode);
  int CheckRtfFileOpen(const char* path);

  // template lines
  int Liesformat(int first, int n);
  // Loads the given stored lines as the block that starts at id first (line k into slot and row
  // k; an empty text stands for an id without entry). Liesformat loads the string table's lines so.
  int LiesformatText(int first, const std::vector<CString>& lines);
  CString TranslateZeile(const char* line) const;
  static int FindPlatzhalterEnde(const char* line);
  static int ConvertPlatzhalter(CString& token);
  static CString ReplacePlatzhalter(const char* line, int start, int end, const char* replacement);

  // lines and tables
  // Formats slot k, cut to its first `cut` characters, with the values into the current line.
  void FormatZeile(int slot, const std::vector<SWert>& values = {}, int cut = 200);
  // The checked formatting of every report line: a conversion takes the next value only when its
  // type matches; a conversion without a matching value, an unknown or an incomplete one is
  // written as it stands; "%%" is a percent sign. Numbers always use a decimal point.
  static CString FormatChecked(const char* format, const std::vector<SWert>& values);
  bool WriteZeile(int unused);
  int EndTabelle();
  bool SetFussnote(int row, int column, const char* footnote);
  bool SetZelle(int row, int column, const char* text);
  bool SetFett(int row, int column, int code);
  int SetFett2(int row, int column);
  int SetFett6(int row, int column);
  int SetSpalteDrucken(int column, bool printed);
  int WriteLeerZellen(int n);
  // The first 100 characters of a slot without leading blanks and with a line feed, into a
  // buffer of the given size.
  int GetZeile(int slot, char* buffer, int size) const;

  // queries
  int GetOpenLevel() const { return m_iOpen; }
  int GetAnf() const { return m_iAnf; }
  const CString& GetSlot(int slot) const;
  const SZeilen* GetRow(int row) const;  // null outside the loaded block's rows 1 to n

  CString m_sFormat[kSlots];  // the loaded, converted template lines
  CString m_sZeile;           // the current line that a section formats and WriteZeile writes

private:
  SSpalten* Cell(int row, int column);
  void ShowMessage(const CString& text) const;
  CString LockedFileText(const CString& path) const;

  C1Ostrel* m_pOstrel = nullptr;  // not owned
  int m_iOpen = 0;                // reports opened through this writer and not closed
  int m_iAnf = 0;                 // first id of the block loaded last
  std::vector<SZeilen> m_Zeilen;  // rows 0 to n of the loaded block; row 0 stays empty
};

// Translation of one text with explicit contexts into a buffer of the given length: 0 for an
// empty text; the text itself in developer mode. Returns the length of the buffer's text.
int TranslateText(const char* application, const char* library, const char* cls, const char* text,
                  char* buffer, int length);
// A template line translated cell by cell, with its trailer.
CString TranslateZeileCtx(const char* application, const char* library, const char* cls,
                          const char* line);
// The same into a buffer; returns the length of the buffer's text, 0 for an empty line.
int TranslateZeileCtxN(const char* application, const char* library, const char* cls,
                       const char* line, char* buffer, int length);

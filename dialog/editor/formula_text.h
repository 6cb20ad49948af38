// Text helpers of the editor's formulas: the character classes and Greek letter names, the page
// text of a page list, the colour table, the plain text of an RTF fragment and the tests that
// classify the parts of a formula.
#pragma once

#include <afx.h>

#include <string>
#include <vector>

class RtfBufferList;

// The formula colour RGB(7,13,255).
constexpr unsigned long kFormulaColour = 7ul | (13ul << 8) | (255ul << 16);

// Builds the character classes and the Greek names once (thread-safe); every user calls it first.
void InitFormulaCharTables();

enum FormulaCharClass
{
  CharClassName,        // 0-9 A-Z a-z _
  CharClassExpression,  // the name characters and . , ; + * - / ^ ( ) < > ! & | @ and the blank
  CharClassResult,      // 0-9 . , # -
  CharClassNumber       // 0-9 . , -
};
bool IsFormulaChar(char c, FormulaCharClass cls);
// The Greek name of a letter written in the Symbol font ("sigma" for 's'); empty for others.
const char* GetGreekName(unsigned char c);

// ---- Page texts
// The text of buffer i (up to its first zero byte); empty without such a buffer.
std::string PageText(const RtfBufferList& pages, int i = 0);
// Makes the text, with its terminating zero, the only buffer of the list.
void SetPageText(RtfBufferList& pages, const std::string& text);

// The most a page the editor calculates or prints may hold: entries of its colour table or its
// font table, and formulas. A page beyond them is refused as a whole (its calculation would run
// for minutes), its text kept as it is.
constexpr int kMostPageTableEntries = 1000;
constexpr int kMostPageFormulas = 2000;
// The number of entries of the header table that begins with the group word ("\\colortbl":
// entries end with ";", "\\fonttbl": one brace group each, or a font without braces ended by
// its ";") in buffer 0; 0 without the table.
int CountPageTableEntries(const RtfBufferList& pages, const char* pszGroupWord);
// The message of a page beyond the table limits (the font table with the printout fonts the
// calculation would add), or of one with more than kMostPageFormulas formulas (nFormulas, -1 when
// not counted yet); empty for a page within them.
CString PageLimitMessage(const RtfBufferList& pages, int nFormulas = -1);

// Reads a number at the start of the text as the system writes numbers (decimal point, whatever
// the locale); false when none starts there. With bWhole the rest may hold only blanks.
bool ReadNumber(const std::string& text, double& value, bool bWhole);

// ---- RTF
// True when the character at i is escaped by an odd number of backslashes before it.
bool IsEscapedAt(const std::string& text, std::size_t i);
// The colours of the colour table of buffer 0 (red + 256 green + 65536 blue), by RTF number.
void GetColorTable(const RtfBufferList& pages, std::vector<unsigned long>& colours);
// The readable text of an RTF fragment: control words, bracketed parts and the hide markers
// dropped, cell ends made blanks, "\\'hh" and "\\uN" escapes decoded to UTF-8. With symbol
// switches (the positions where the text enters (negative) and leaves (positive) the Symbol font,
// offset being the fragment's position in the whole text), letters in the Symbol font are
// written as their Greek names.
void RtfToPlainText(CString& strOut, const CString& strFragment, int nOffset, const std::vector<int>* pSwitches);

// ---- The tests of a formula's parts. Each trims its argument; when it passes, the argument is
// replaced by the part that passed.
// The longest run of class characters at the start (leading blanks skipped) or at the end
// (trailing blanks dropped); true when it is not empty.
bool ExtractCharRun(CString& strText, FormulaCharClass cls, bool bFromEnd);
bool IsExpressionText(CString& strText);
bool IsVariableName(CString& strText);
bool IsResultField(CString& strText);
// The decimals a result field asks for: the digits after the point of a number, else the "#"
// after the first "#.", 2 when there is no "#.".
int GetResultDecimals(const CString& strResult);

// A text that is not RTF, made safe to stand in RTF by the report generator's one routine:
// backslashes and braces escaped, control characters dropped.
CString RtfEscaped(const CString& strText);
// The UTF-8 text cut to at most nMostChars characters, "…" standing for the rest.
CString CutText(const char* pszText, int nMostChars);
// An RTF text whose characters beyond ASCII are written as the page's code page 1252 escapes
// ("\\'e4"), or as "\\uN?" where that code page lacks them; ASCII stays as it is.
CString RtfAnsiEscaped(const CString& strText);
// Adds the fonts Arial and Symbol, which the printout of diameter signs and Greek letters needs,
// to the page's font table (a table made when the page has none); false when both were there.
// The page's own fonts keep their numbers; one written without braces is put in braces.
bool AddPrintoutFonts(RtfBufferList& pages);
// How many of the two the page lacks (0 to 2).
int MissingPrintoutFonts(const RtfBufferList& pages);

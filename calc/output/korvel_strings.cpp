#include "korvel_strings.h"

#include <algorithm>
#include <iterator>

namespace
{
// Lines as stored: the body (cells separated by "|", "@" placeholders, RTF control words), blanks,
// then the trailer "#Z<row>  #V<kind><style><widths>". The row number of every line is its
// place in the block the report loads it with. Keep the table sorted by id.
constexpr SKorvelString kStrings[] = {
    // Abmessungen (block 21, 30 lines)
    {21, "Abmessungen                                                                      #Z1  #V 1 002"},
    {22, "@AAAAAAAAAAAAAAAAAAAAAAAA |   \\f2 a \\f1=| @FFF.F Grad|                         #Z2  #V11 001-50-15 25 70"},
    {23, "    |        | |    |        ||    |        | |Auflager|vertikal |horizontal     #Z3  #V11 000-12 15  5-12 15  5-12 15  3 16 25 25"},
    {24, "lku=|@FF.FF m| |hku=|@FF.FF m||sku=|@FF.FF m| |\\qc @A  |     @A   |     @A      #Z4  #V13"},
    // Querschnittsverstärkungen (block 231, 3 lines)
    {231, "Querschnittsverstärkungen                       #Z1  #V1  002"},
    {232, "\\qc Nr |Bauteil | xa [m]|xl [m]| |             #Z2  #V11 001 10-40 15 15  5-75"},
    {233, "\\qc @I |@AAAAAA | @FF.FF|@FF.FF| |\\ql @A      #Z3  #V13                   "},
    // combination kinds of the combination rules (plain labels with their reference numbers)
    {361, "\x01Tragfähigkeit                                                              11"},
    {362, "\x01" "Außergew. Situation                                                        12"},
    {363, "\x01Gebrauchstauglichkeit                                                      13"},
    // Statisch konstruktiver Brandschutz (block 1701, 38 lines)
    {1702, "Branddauer: %5.1lf min                                                                      #Z2  #V 1 000"},
};

static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const SKorvelString& a, const SKorvelString& b) {
                               return a.nID < b.nID;
                             }),
              "the string table must be sorted by id");
}  // namespace

bool LoadKorvelString(UINT nID, CString& strText)
{
  const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), nID,
                                   [](const SKorvelString& e, UINT id) { return e.nID < id; });
  if (it != std::end(kStrings) && it->nID == nID) {
    strText = it->pszText;
    return true;
  }
  strText.Empty();
  return false;
}

const SKorvelString* GetKorvelStrings(int& count)
{
  count = static_cast<int>(std::size(kStrings));
  return kStrings;
}

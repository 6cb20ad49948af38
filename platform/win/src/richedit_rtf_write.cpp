// The RTF writer of the rich edit control, in the dialect the document editor's text code reads:
// fonts and colours numbered in the order of first use (colour 0 automatic, 1 black), paragraph
// ends "\par" with CR LF, every control word ended by a blank before text.
#include "richedit_model.h"

#include <text_utf8.h>

#include <algorithm>
#include <map>
#include <utility>

namespace winlayer::rich
{
namespace
{
// The Windows-1252 byte of a code point, or 0 when the code page has none.
unsigned char Cp1252Byte(char32_t cp)
{
  // Built once, on the first call, by turning Cp1252CodePoint around. ASCII is left out, so the 0
  // for "none" is never a table entry.
  static const std::map<char32_t, unsigned char> table = [] {
    std::map<char32_t, unsigned char> t;
    for (int b = 0x80; b <= 0xFF; ++b)
      t[Cp1252CodePoint(static_cast<unsigned char>(b))] = static_cast<unsigned char>(b);
    return t;
  }();
  const auto it = table.find(cp);
  return it == table.end() ? 0 : it->second;
}

class Writer
{
public:
  explicit Writer(const Document& doc) : m_doc(doc) {}

  std::string Write()
  {
    // RTF puts the tables before the text, so fonts and colours are gathered first. Body then
    // finds the same numbers again; an entry first met there would be missing from the header.
    CollectTables();
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031{\\fonttbl";
    for (std::size_t i = 0; i < m_fonts.size(); ++i)
      out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset" + std::to_string(m_fonts[i].second) + " " +
             m_fonts[i].first + ";}";
    // The lone semicolon is the empty entry 0, so m_colors[0] is read back as colour 1.
    out += "}\r\n{\\colortbl ;";
    for (COLORREF c : m_colors)
      out += "\\red" + std::to_string(GetRValue(c)) + "\\green" + std::to_string(GetGValue(c)) + "\\blue" +
             std::to_string(GetBValue(c)) + ";";
    out += "}\r\n";
    if (m_headings)
    {
      out += "{\\stylesheet{ Normal;}";
      for (int k = 1; k <= 9; ++k)
        out += "{\\s" + std::to_string(k) + " heading " + std::to_string(k) + ";}";
      out += "}\r\n";
    }
    out += "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1 \r\n";
    // Body appends to the header in m_out, which is then moved out to the caller, so a Writer is
    // good for one Write.
    m_out.swap(out);
    Body();
    m_out += "}\r\n";
    return std::move(m_out);
  }

private:
  void CollectTables()
  {
    m_colors.push_back(RGB(0, 0, 0));
    auto useCf = [&](std::uint32_t cf) {
      const CharFormat& f = m_doc.cfs[cf];
      FontNumber(f);
      if (!f.autoColor)
        ColourNumber(f.color);
      if (!f.autoBack)
        ColourNumber(f.back);
    };
    for (const Item& it : m_doc.items)
    {
      useCf(it.cf);
      if (it.kind != Kind::Char && m_doc.pfs[it.pf].style <= -2)
        m_headings = true;
    }
    // The paragraph behind the last mark has no mark item; its formats are endCf and endPf.
    useCf(m_doc.endCf);
    if (m_doc.pfs[m_doc.endPf].style <= -2)
      m_headings = true;
  }

  int FontNumber(const CharFormat& f)
  {
    const std::pair<std::string, int> key{f.face, f.charset};
    const auto it = std::find(m_fonts.begin(), m_fonts.end(), key);
    if (it != m_fonts.end())
      return static_cast<int>(it - m_fonts.begin());
    m_fonts.push_back(key);
    return static_cast<int>(m_fonts.size() - 1);
  }

  // Numbers are index + 1 because 0 means automatic: black at index 0 gives 1, the next new colour
  // is appended at index 1 and gives 2.
  int ColourNumber(COLORREF c)
  {
    const auto it = std::find(m_colors.begin(), m_colors.end(), c);
    if (it != m_colors.end())
      return static_cast<int>(it - m_colors.begin()) + 1;
    m_colors.push_back(c);
    return static_cast<int>(m_colors.size());
  }

  // The blank is only owed, not written, since a following backslash ends the word as well: bold,
  // italic and then x give "\b\i x".
  void Word(const std::string& w)
  {
    m_out += w;
    m_space = true;
  }

  // For output that ends by itself; a blank behind it would be read as text.
  void Symbol(const std::string& s)
  {
    m_out += s;
    m_space = false;
  }

  void Plain(char c)
  {
    if (m_space)
      m_out += ' ';
    m_space = false;
    m_out += c;
  }

  // Writes only what differs from m_cur, the format in force at the end of the output. Before the
  // first call nothing is in force, so font and size are written regardless.
  void Switch(const CharFormat& to)
  {
    CharFormat& cur = m_cur;
    if (!m_started || cur.face != to.face || cur.charset != to.charset)
      Word("\\f" + std::to_string(FontNumber(to)));
    // Twips to half-points, rounded: 240 gives \fs24, 165 gives \fs17.
    if (!m_started || cur.height != to.height)
      Word("\\fs" + std::to_string((to.height + 5) / 10));
    if (cur.autoColor != to.autoColor || (!to.autoColor && cur.color != to.color))
      Word("\\cf" + std::to_string(to.autoColor ? 0 : ColourNumber(to.color)));
    if (cur.autoBack != to.autoBack || (!to.autoBack && cur.back != to.back))
      Word("\\highlight" + std::to_string(to.autoBack ? 0 : ColourNumber(to.back)));
    if (cur.bold != to.bold)
      Word(to.bold ? "\\b" : "\\b0");
    if (cur.italic != to.italic)
      Word(to.italic ? "\\i" : "\\i0");
    if (cur.underline != to.underline)
      Word(to.underline == 2 ? "\\ulwave" : to.underline == 1 ? "\\ul" : "\\ulnone");
    if (cur.strike != to.strike)
      Word(to.strike ? "\\strike" : "\\strike0");
    if (cur.sub != to.sub || cur.super != to.super)
      Word(to.sub ? "\\sub" : to.super ? "\\super" : "\\nosupersub");
    if (cur.hidden != to.hidden)
      Word(to.hidden ? "\\v" : "\\v0");
    cur = to;
    m_started = true;
  }

  void Char(const Item& it)
  {
    const CharFormat& f = m_doc.cfs[it.cf];
    Switch(f);
    const char32_t c = it.ch;
    if (c == U'\\' || c == U'{' || c == U'}')
    {
      Symbol(std::string("\\") + static_cast<char>(c));
      return;
    }
    if (c == U'\t')
      return Word("\\tab");
    if (c == 0x0B)
      return Word("\\line");
    if (c == 0x0C)
      return Word("\\page");
    if (c == 0xA0)
      return Symbol("\\~");
    if (c >= 0x20 && c < 0x80)
      return Plain(static_cast<char>(c));
    static const char* hex = "0123456789abcdef";
    unsigned char b = 0;
    if (f.charset == 2 && c < 0x100)
      b = static_cast<unsigned char>(c);
    else if (c >= 0x80)
      b = Cp1252Byte(c);
    if (b)
    {
      Symbol(std::string("\\'") + hex[b >> 4] + hex[b & 15]);
      return;
    }
    auto unicode = [&](unsigned v) {
      Symbol("\\u" + std::to_string(static_cast<int>(static_cast<short>(v))) + "?");
    };
    if (c > 0xFFFF)
    {
      const unsigned v = static_cast<unsigned>(c) - 0x10000;
      unicode(0xD800 + (v >> 10));
      unicode(0xDC00 + (v & 0x3FF));
    }
    else if (c >= 0x20)
      unicode(static_cast<unsigned>(c));
  }

  void ParaWords(const ParaFormat& pf, bool inTable)
  {
    // \pard resets the paragraph properties, so just the values that differ from the defaults need
    // to follow. It leaves character formatting alone, which keeps m_cur valid across paragraphs.
    Word(inTable ? "\\pard\\intbl" : "\\pard");
    if (pf.numbering)
    {
      static const char* kinds[] = {"", "", "\\pndec", "\\pnlcltr", "\\pnucltr", "\\pnlcrm", "\\pnucrm"};
      if (pf.numbering == PFN_BULLET)
        Symbol("{\\*\\pn\\pnlvlblt\\pnindent" + std::to_string(pf.numberingTab) + "{\\pntxtb\\'b7}}");
      else
      {
        const char* after = pf.numberingStyle == PFNS_PERIOD ? "." : pf.numberingStyle == PFNS_PLAIN ? "" : ")";
        const std::string before = pf.numberingStyle == PFNS_PARENS ? "{\\pntxtb (}" : "";
        // Keeps the index inside kinds; bullets were handled above.
        const int kind = std::clamp(pf.numbering, 2, 6);
        Symbol("{\\*\\pn\\pnlvlbody" + std::string(kinds[kind]) + "\\pnstart" + std::to_string(pf.numberingStart) +
               "\\pnindent" + std::to_string(pf.numberingTab) + before + "{\\pntxta " + after + "}}");
      }
    }
    if (pf.style <= -2 && pf.style >= -10)
      Word("\\s" + std::to_string(-pf.style - 1));
    if (pf.alignment == PFA_RIGHT)
      Word("\\qr");
    else if (pf.alignment == PFA_CENTER)
      Word("\\qc");
    else if (pf.alignment == PFA_JUSTIFY)
      Word("\\qj");
    // offset places the later lines relative to the first, while RTF places the first relative to
    // the rest: startIndent 360 with offset 360 gives \li720 and \fi-360.
    const int li = pf.startIndent + pf.offset;
    const int fi = -pf.offset;
    if (fi)
      Word("\\fi" + std::to_string(fi));
    if (li)
      Word("\\li" + std::to_string(li));
    if (pf.rightIndent)
      Word("\\ri" + std::to_string(pf.rightIndent));
    if (pf.spaceBefore)
      Word("\\sb" + std::to_string(pf.spaceBefore));
    if (pf.spaceAfter)
      Word("\\sa" + std::to_string(pf.spaceAfter));
    // With \slmult1 a single line is 240, so rule 5 counts twentieths of a line (20 * 12 = 240).
    // With \slmult0 the sign decides: positive is a minimum height, negative an exact one.
    switch (pf.lineRule)
    {
    case 1:
      Word("\\sl360\\slmult1");
      break;
    case 2:
      Word("\\sl480\\slmult1");
      break;
    case 3:
      Word("\\sl" + std::to_string(pf.lineSpacing) + "\\slmult0");
      break;
    case 4:
      Word("\\sl-" + std::to_string(pf.lineSpacing) + "\\slmult0");
      break;
    case 5:
      Word("\\sl" + std::to_string(pf.lineSpacing * 12) + "\\slmult1");
      break;
    default:
      break;
    }
    for (int t : pf.tabs)
      Word("\\tx" + std::to_string(t));
  }

  // The index of the next paragraph or cell mark at or after from, or Length() when only the
  // unmarked last paragraph is left.
  int MarkOf(int from) const
  {
    int i = from;
    while (i < m_doc.Length() && m_doc.items[i].kind == Kind::Char)
      ++i;
    return i;
  }

  // The cell end that closes the table paragraphs starting at from, or -1 when none does.
  int CellMarkFrom(int from) const
  {
    for (int m = MarkOf(from); m < m_doc.Length(); m = MarkOf(m + 1))
    {
      const Item& it = m_doc.items[m];
      if (it.kind == Kind::Cell)
        return m;
      // A cell may hold several paragraphs, so marks inside the table are passed over; one outside
      // it means that no cell is open here.
      if (!m_doc.pfs[it.pf].inTable)
        return -1;
    }
    return -1;
  }

  void Paragraph(int from, int mark, bool inTable)
  {
    const ParaFormat& pf = m_doc.ParaAt(mark);
    ParaWords(pf, inTable);
    for (int i = from; i < mark; ++i)
      Char(m_doc.items[i]);
    // The mark has a character format of its own, which must be in force before \par or \cell.
    Switch(mark < m_doc.Length() ? m_doc.cfs[m_doc.items[mark].cf] : m_doc.cfs[m_doc.endCf]);
    if (mark < m_doc.Length() && m_doc.items[mark].kind == Kind::Cell)
      Word("\\cell");
    else
    {
      Symbol("\\par\r\n");
    }
  }

  // The row starting at from; returns the position behind its last cell end.
  int Row(int from)
  {
    // Collected before anything is written, because the \cellx words need the cell count and the
    // row end's borders ahead of the cell text.
    std::vector<std::pair<int, int>> paras;
    int cells = 0;
    int at = from;
    const ParaFormat* rowEnd = nullptr;
    while (at < m_doc.Length() && CellMarkFrom(at) >= 0)
    {
      const int mark = MarkOf(at);
      paras.emplace_back(at, mark);
      at = mark + 1;
      if (m_doc.items[mark].kind == Kind::Cell)
      {
        ++cells;
        const ParaFormat& pf = m_doc.pfs[m_doc.items[mark].pf];
        if (pf.rowEnd)
        {
          rowEnd = &pf;
          break;
        }
      }
    }
    std::vector<int> borders = rowEnd ? rowEnd->borders : std::vector<int>{};
    // Cells beyond the borders known get 2000 twips each.
    borders.resize(static_cast<std::size_t>(cells), 0);
    // Borders must rise from left to right; one that doesn't is set 2000 behind its neighbour:
    // 1000, 0, 0 becomes 1000, 3000, 5000.
    for (int k = 0; k < cells; ++k)
      if (borders[static_cast<std::size_t>(k)] <= (k ? borders[static_cast<std::size_t>(k - 1)] : 0))
        borders[static_cast<std::size_t>(k)] = (k ? borders[static_cast<std::size_t>(k - 1)] : 0) + 2000;
    Word("\\trowd" + (rowEnd ? rowEnd->rowProps : std::string()));
    for (int b : borders)
      Word("\\cellx" + std::to_string(b));
    for (const auto& [s, m] : paras)
      Paragraph(s, m, true);
    Symbol("\\row\r\n");
    return at;
  }

  void Body()
  {
    int at = 0;
    while (at < m_doc.Length())
    {
      if (CellMarkFrom(at) >= 0)
      {
        at = Row(at);
        continue;
      }
      const int mark = MarkOf(at);
      // Leaves at on the start of the last paragraph, which is written below the loop. When the
      // text ends in a mark, that paragraph is empty.
      if (mark >= m_doc.Length())
        break;
      Paragraph(at, mark, false);
      at = mark + 1;
    }
    Paragraph(at, m_doc.Length(), false);
  }

  const Document& m_doc;
  std::vector<std::pair<std::string, int>> m_fonts;
  std::vector<COLORREF> m_colors; // from colour 1 on
  bool m_headings = false;
  std::string m_out;
  bool m_space = false;
  bool m_started = false;
  CharFormat m_cur;
};
}

std::string WriteRtf(const Document& doc)
{
  Writer w(doc);
  return w.Write();
}
}

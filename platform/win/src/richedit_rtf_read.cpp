// The RTF reader of the rich edit control: header tables, character and paragraph words, numbering,
// table rows and escapes; what it does not know it skips.
#include "richedit_model.h"

#include <text_utf8.h>

#include <cstdlib>
#include <map>
#include <optional>

namespace winlayer::rich
{
namespace
{
// Where the text and words of the current group go. It is part of State, so a nested group
// inherits it and the closing brace ends it.
enum class Dest
{
  Body,
  Skip,
  FontTable,
  ColorTable,
  Numbering,     // {\*\pn …}
  NumberingText, // {\pntxta …} inside it
};

struct FontEntry
{
  std::string face;
  int charset = 0;
};

// What a group keeps; a closing brace brings the outer state back.
struct State
{
  // Copied into each new group, which is how inner groups stay in Skip or FontTable until the
  // brace that closes the destination.
  Dest dest = Dest::Body;
  CharFormat cf;
  ParaFormat pf;
  int li = 0; // \li and \fi, turned into start indent and offset at the paragraph's end
  int fi = 0;
  int uc = 1;
  int font = -1; // font table: the entry being read
  int charset = 0;
  std::string text;
};

class Reader
{
public:
  explicit Reader(const std::string& rtf) : m_rtf(rtf) {}

  // For one call per Reader: the document is moved out at the end.
  Document Read()
  {
    // A base state below the document's own group, so Top() is valid even before the first brace.
    m_states.push_back(State{});
    m_states.back().cf.height = 240; // RTF's default of 12 points
    std::size_t i = 0;
    const std::size_t n = m_rtf.size();
    while (i < n)
    {
      const char c = m_rtf[i];
      if (c == '{')
      {
        State inner = m_states.back();
        // text gathers one group's characters; inherited text would turn up again in the inner
        // font or numbering entry.
        inner.text.clear();
        m_states.push_back(inner);
        ++i;
        continue;
      }
      if (c == '}')
      {
        CloseGroup();
        ++i;
        // The document ends with its outermost group; what follows (a line end, a zero) is not text.
        if (m_states.size() <= 1)
          break;
        continue;
      }
      if (c == '\\')
      {
        i = ControlWord(i);
        continue;
      }
      // Line ends in the file only break up long lines; paragraphs come from \par.
      if (c == '\r' || c == '\n' || c == 0)
      {
        ++i;
        continue;
      }
      // Text bytes: UTF-8 sequences stay whole.
      std::size_t len = 1;
      const unsigned char u = static_cast<unsigned char>(c);
      if (u >= 0xC0)
        while (i + len < n && (static_cast<unsigned char>(m_rtf[i + len]) & 0xC0) == 0x80)
          ++len;
      const std::u32string cp = Utf32OfUtf8(m_rtf.substr(i, len));
      for (char32_t ch : cp)
        Text(ch);
      i += len;
    }
    State& s = m_states.front();
    m_doc.endCf = m_doc.Intern(Resolve(s.cf));
    m_doc.endPf = m_doc.Intern(Para(s));
    return std::move(m_doc);
  }

private:
  State& Top() { return m_states.back(); }

  CharFormat Resolve(const CharFormat& cf) const { return cf; }

  // Computed when a mark is made, because \li and \fi may come in either order. \li500 \fi-300
  // gives startIndent 200 and offset 300: the first line begins at 200 and the others hang 300
  // further in.
  ParaFormat Para(const State& s) const
  {
    ParaFormat pf = s.pf;
    pf.offset = -s.fi;
    pf.startIndent = s.li + s.fi;
    return pf;
  }

  void CloseGroup()
  {
    if (m_states.size() <= 1)
      return;
    // Moved out before the pop, since the pop destroys the state and the code below still passes
    // parts of it to the outer group.
    State inner = std::move(m_states.back());
    m_states.pop_back();
    State& outer = m_states.back();
    // Catches an entry that lacks its closing ";". One that has it was stored by Text already,
    // which set font back to -1.
    if (inner.dest == Dest::FontTable && inner.font >= 0 && !inner.text.empty())
      AddFont(inner);
    if (inner.dest == Dest::NumberingText && outer.dest == Dest::Numbering)
    {
      // A period wins over a parenthesis. "(" is only remembered, so {\pntxtb (}{\pntxta )} gives
      // PFNS_PARENS, whereas ")" alone gives PFNS_PAREN.
      const bool period = inner.text.find('.') != std::string::npos;
      const bool paren = inner.text.find(')') != std::string::npos;
      if (period)
        outer.pf.numberingStyle = PFNS_PERIOD;
      else if (paren)
        outer.pf.numberingStyle = m_parenBefore ? PFNS_PARENS : PFNS_PAREN;
      if (inner.text.find('(') != std::string::npos)
        m_parenBefore = true;
    }
    // The closing brace would discard the group's state, so the numbering is carried over by hand;
    // other paragraph fields are left as the outer group had them.
    if (inner.dest == Dest::Numbering && outer.dest == Dest::Body)
    {
      outer.pf.numbering = inner.pf.numbering;
      outer.pf.numberingStart = inner.pf.numberingStart;
      outer.pf.numberingTab = inner.pf.numberingTab;
      outer.pf.numberingStyle = inner.pf.numberingStyle;
    }
  }

  // Stores "Arial;" as "Arial". Clearing text and font afterwards lets a table without inner
  // braces go straight on to its next entry.
  void AddFont(State& s)
  {
    std::string face = s.text;
    while (!face.empty() && (face.back() == ';' || face.back() == ' '))
      face.pop_back();
    while (!face.empty() && face.front() == ' ')
      face.erase(face.begin());
    m_fonts[s.font] = FontEntry{face, s.charset};
    s.text.clear();
    s.font = -1;
  }

  // Every character passes here, whether plain, escaped or named by a word, and the group's
  // destination decides whether it is dropped, collected or added to the document.
  void Text(char32_t ch)
  {
    State& s = Top();
    if (s.dest == Dest::Skip || s.dest == Dest::Numbering)
      return;
    if (s.dest == Dest::FontTable || s.dest == Dest::NumberingText)
    {
      AppendUtf8CodePoint(s.text, ch);
      if (s.dest == Dest::FontTable && ch == U';' && s.font >= 0)
        AddFont(s);
      return;
    }
    if (s.dest == Dest::ColorTable)
    {
      if (ch == U';')
      {
        // A ";" ends an entry. One without colour words, as at the start of "{\colortbl ;\red0…",
        // stands for the automatic colour and is kept as an empty optional, so that later indexes
        // stay right.
        m_colors.push_back(m_colorSet ? std::optional<COLORREF>(RGB(m_red, m_green, m_blue)) : std::nullopt);
        m_red = m_green = m_blue = 0;
        m_colorSet = false;
      }
      return;
    }
    if (m_skip > 0)
    {
      --m_skip;
      return;
    }
    m_doc.items.push_back(Item{ch, Kind::Char, m_doc.Intern(Resolve(s.cf)), 0});
  }

  // The paragraph format hangs on the mark that ends the paragraph or cell, so words such as \qr
  // work anywhere before it. \intbl is implied for a cell.
  void Mark(Kind kind)
  {
    State& s = Top();
    if (s.dest != Dest::Body)
      return;
    ParaFormat pf = Para(s);
    if (kind == Kind::Cell)
      pf.inTable = true;
    m_doc.items.push_back(Item{kind == Kind::Para ? kParaChar : kCellChar, kind, m_doc.Intern(Resolve(s.cf)),
                               m_doc.Intern(pf)});
  }

  void EndRow()
  {
    // Looks back for the row's last cell mark and stops at a paragraph end, beyond which no cell
    // belongs to this row.
    for (auto it = m_doc.items.rbegin(); it != m_doc.items.rend(); ++it)
    {
      if (it->kind == Kind::Para)
        break;
      if (it->kind != Kind::Cell)
        continue;
      // A copy is changed and interned anew. Formats are shared by index, so altering the stored
      // one would turn other cells with the same format into row ends.
      ParaFormat pf = m_doc.pfs[it->pf];
      pf.rowEnd = true;
      pf.borders = m_borders;
      pf.rowProps = m_rowProps;
      it->pf = m_doc.Intern(pf);
      break;
    }
  }

  // Inside the font table \f opens an entry; in the body it selects one, and an unknown number
  // leaves the current font as it is.
  void Font(State& s, int n)
  {
    if (s.dest == Dest::FontTable)
    {
      s.font = n;
      s.text.clear();
      s.charset = 0;
      return;
    }
    const auto it = m_fonts.find(n);
    if (it != m_fonts.end())
    {
      s.cf.face = it->second.face;
      s.cf.charset = it->second.charset;
    }
  }

  void Colour(bool& isAuto, COLORREF& colour, int n)
  {
    // Index 0, a number outside the table and an empty entry all mean automatic; colour then keeps
    // its old value, which isAuto overrides.
    if (n <= 0 || n >= static_cast<int>(m_colors.size()) || !m_colors[static_cast<std::size_t>(n)])
    {
      isAuto = true;
      return;
    }
    isAuto = false;
    colour = *m_colors[static_cast<std::size_t>(n)];
  }

  // A control word or symbol at i; returns the position behind it.
  std::size_t ControlWord(std::size_t i)
  {
    // start stays on the backslash and is handed to Word, which needs it to cut the row properties
    // out of the source.
    const std::size_t n = m_rtf.size();
    const std::size_t start = i;
    ++i;
    if (i >= n)
      return i;
    const char e = m_rtf[i];
    State& s = Top();
    if (e == '\\' || e == '{' || e == '}')
    {
      Text(static_cast<unsigned char>(e));
      return i + 1;
    }
    if (e == '\'')
    {
      if (i + 2 < n)
      {
        const std::string hex = m_rtf.substr(i + 1, 2);
        char* end = nullptr;
        const long v = std::strtol(hex.c_str(), &end, 16);
        if (end && *end == 0 && hex.size() == 2)
        {
          // A symbol font's bytes are its own glyphs, not Windows-1252.
          const unsigned char b = static_cast<unsigned char>(v);
          const bool symbol = s.dest == Dest::Body && s.cf.charset == 2;
          Text(symbol ? static_cast<char32_t>(b) : Cp1252CodePoint(b));
        }
      }
      // Skips the quote and two digits even if they are not valid hex. Near the end this can
      // exceed n, which simply ends the loop in Read.
      return i + 3;
    }
    if (e == '*')
    {
      // "\*\pn" is the one destination of this kind that is read; the others are skipped.
      std::size_t j = i + 1;
      while (j < n && (m_rtf[j] == ' ' || m_rtf[j] == '\r' || m_rtf[j] == '\n'))
        ++j;
      // The character after "\pn" is compared too, so that longer words such as \pntext do not
      // match. Returning j leaves \pn itself to be read as the next word.
      if (m_rtf.compare(j, 4, "\\pn\\") == 0 || m_rtf.compare(j, 4, "\\pn ") == 0 || m_rtf.compare(j, 4, "\\pn{") == 0)
        return j;
      s.dest = Dest::Skip;
      return i + 1;
    }
    if (e == '~')
    {
      Text(0xA0);
      return i + 1;
    }
    if (e == '_')
    {
      Text(U'-');
      return i + 1;
    }
    if (e == '\r' || e == '\n')
    {
      Mark(Kind::Para);
      return i + 1;
    }
    if (!((e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z')))
      return i + 1; // "\-" and other symbols we do not keep
    std::size_t j = i;
    while (j < n && ((m_rtf[j] >= 'a' && m_rtf[j] <= 'z') || (m_rtf[j] >= 'A' && m_rtf[j] <= 'Z')))
      ++j;
    const std::string word = m_rtf.substr(i, j - i);
    std::size_t k = j;
    if (k < n && (m_rtf[k] == '-' || (m_rtf[k] >= '0' && m_rtf[k] <= '9')))
    {
      ++k;
      while (k < n && m_rtf[k] >= '0' && m_rtf[k] <= '9')
        ++k;
    }
    const bool hasNumber = k > j;
    const int num = hasNumber ? std::atoi(m_rtf.substr(j, k - j).c_str()) : 0;
    // One space belongs to the word as its delimiter; in "\b0  ist" the second space is text.
    if (k < n && m_rtf[k] == ' ')
      ++k;
    Word(s, word, hasNumber, num, start);
    return k;
  }

  void Word(State& s, const std::string& w, bool hasNum, int num, std::size_t at)
  {
    // "\b" and "\b1" switch on, "\b0" switches off.
    const bool on = !hasNum || num != 0;
    // Destinations first.
    if (w == "fonttbl")
    {
      s.dest = Dest::FontTable;
      return;
    }
    if (w == "colortbl")
    {
      s.dest = Dest::ColorTable;
      return;
    }
    if (w == "stylesheet" || w == "info" || w == "pict" || w == "object" || w == "header" || w == "footer" ||
        w == "headerl" || w == "headerr" || w == "footerl" || w == "footerr" || w == "pntext" || w == "footnote" ||
        w == "listtable" || w == "listoverridetable" || w == "themedata" || w == "colorschememapping" ||
        w == "latentstyles" || w == "datastore" || w == "xmlnstbl" || w == "rsidtbl" || w == "generator" ||
        w == "listtext" || w == "fldinst")
    {
      s.dest = Dest::Skip;
      return;
    }
    if (w == "pn")
    {
      s.dest = Dest::Numbering;
      // Defaults for a \pn group without further words: 1, 2, 3 with nothing around the number.
      s.pf.numbering = PFN_ARABIC;
      s.pf.numberingStart = 1;
      s.pf.numberingStyle = PFNS_PLAIN;
      m_parenBefore = false;
      return;
    }
    if (s.dest == Dest::Skip)
      return;
    if (s.dest == Dest::FontTable)
    {
      if (w == "f")
        Font(s, num);
      else if (w == "fcharset")
        s.charset = num;
      return;
    }
    if (s.dest == Dest::ColorTable)
    {
      // Makes \red0\green0\blue0 an explicit black instead of the automatic colour.
      m_colorSet = true;
      if (w == "red")
        m_red = num;
      else if (w == "green")
        m_green = num;
      else if (w == "blue")
        m_blue = num;
      return;
    }
    if (s.dest == Dest::Numbering || s.dest == Dest::NumberingText)
    {
      if (w == "pnlvlblt")
        s.pf.numbering = PFN_BULLET;
      else if (w == "pndec")
        s.pf.numbering = PFN_ARABIC;
      else if (w == "pnlcltr")
        s.pf.numbering = PFN_LCLETTER;
      else if (w == "pnucltr")
        s.pf.numbering = PFN_UCLETTER;
      else if (w == "pnlcrm")
        s.pf.numbering = PFN_LCROMAN;
      else if (w == "pnucrm")
        s.pf.numbering = PFN_UCROMAN;
      else if (w == "pnstart")
        s.pf.numberingStart = num;
      else if (w == "pnindent")
        s.pf.numberingTab = num;
      else if (w == "pntxta" || w == "pntxtb")
        s.dest = Dest::NumberingText;
      return;
    }
    // The body.
    if (w == "par")
      Mark(Kind::Para);
    else if (w == "cell")
      Mark(Kind::Cell);
    else if (w == "row")
      EndRow();
    else if (w == "nestcell")
      Text(U'\t'); // a nested table's cells stay text of their outer cell
    else if (w == "line")
      Text(0x0B);
    else if (w == "page")
      Text(0x0C);
    else if (w == "tab")
      Text(U'\t');
    else if (w == "emdash")
      Text(0x2014);
    else if (w == "endash")
      Text(0x2013);
    else if (w == "lquote")
      Text(0x2018);
    else if (w == "rquote")
      Text(0x2019);
    else if (w == "ldblquote")
      Text(0x201C);
    else if (w == "rdblquote")
      Text(0x201D);
    else if (w == "bullet")
      Text(0x2022);
    else if (w == "u" && hasNum)
    {
      Text(static_cast<char32_t>(num < 0 ? num + 65536 : num));
      m_skip = s.uc;
    }
    else if (w == "uc")
      s.uc = num;
    else if (w == "plain")
    {
      CharFormat cf;
      cf.height = 240;
      // Looked up now rather than at \deff, which comes before the font table and so cannot find
      // its font yet.
      const auto it = m_fonts.find(m_defaultFont);
      if (it != m_fonts.end())
      {
        cf.face = it->second.face;
        cf.charset = it->second.charset;
      }
      s.cf = cf;
    }
    else if (w == "deff")
      m_defaultFont = num;
    else if (w == "f")
      Font(s, num);
    else if (w == "fs")
      s.cf.height = num * 10;
    else if (w == "b")
      s.cf.bold = on;
    else if (w == "i")
      s.cf.italic = on;
    else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulth" || w == "uldash" || w == "ulw")
      s.cf.underline = on ? 1 : 0;
    else if (w == "ulwave")
      s.cf.underline = on ? 2 : 0;
    else if (w == "ulnone")
      s.cf.underline = 0;
    else if (w == "strike")
      s.cf.strike = on;
    else if (w == "sub")
    {
      s.cf.sub = on;
      s.cf.super = false;
    }
    else if (w == "super")
    {
      s.cf.super = on;
      s.cf.sub = false;
    }
    else if (w == "nosupersub")
      s.cf.sub = s.cf.super = false;
    else if (w == "v")
      s.cf.hidden = on;
    else if (w == "cf")
      Colour(s.cf.autoColor, s.cf.color, num);
    else if (w == "highlight" || w == "cb" || w == "chcbpat")
      Colour(s.cf.autoBack, s.cf.back, num);
    else if (w == "pard")
    {
      // li and fi live outside ParaFormat and need a reset of their own, or old indents would come
      // back through Para.
      s.pf = ParaFormat{};
      s.li = s.fi = 0;
    }
    else if (w == "ql")
      s.pf.alignment = PFA_LEFT;
    else if (w == "qr")
      s.pf.alignment = PFA_RIGHT;
    else if (w == "qc")
      s.pf.alignment = PFA_CENTER;
    else if (w == "qj")
      s.pf.alignment = PFA_JUSTIFY;
    else if (w == "li")
      s.li = num;
    else if (w == "fi")
      s.fi = num;
    else if (w == "ri")
      s.pf.rightIndent = num;
    else if (w == "sb")
      s.pf.spaceBefore = num;
    else if (w == "sa")
      s.pf.spaceAfter = num;
    else if (w == "sl")
    {
      // Kept because \slmult follows as a separate word and needs the value again; until it comes,
      // \sl counts as a multiple.
      m_sl = num;
      LineSpacing(s, 1);
    }
    else if (w == "slmult")
      LineSpacing(s, num);
    else if (w == "tx")
    {
      // PARAFORMAT2 has room for MAX_TAB_STOPS tabs; further ones are dropped.
      if (s.pf.tabs.size() < MAX_TAB_STOPS)
        s.pf.tabs.push_back(num);
    }
    else if (w == "s")
      s.pf.style = num >= 1 && num <= 9 ? -(num + 1) : -1;
    else if (w == "intbl")
      s.pf.inTable = true;
    else if (w == "trowd")
    {
      m_borders.clear();
      m_rowProps.clear();
      // Six characters are "\trowd" itself. Everything up to the first \cellx is kept as raw
      // source, so "\trowd\trgaph28\cellx1000" yields "\trgaph28" without its words being
      // understood.
      m_propsFrom = at + 6;
      m_inRowHead = true;
    }
    else if (w == "cellx")
    {
      // Only the first \cellx closes the head; the later ones just add their right edge to
      // m_borders, which stays valid until the next \trowd.
      if (m_inRowHead)
      {
        m_rowProps = m_rtf.substr(m_propsFrom, at - m_propsFrom);
        m_inRowHead = false;
      }
      m_borders.push_back(num);
    }
  }

  void LineSpacing(State& s, int mult)
  {
    const int v = m_sl;
    if (v == 0)
    {
      s.pf.lineRule = 0;
      s.pf.lineSpacing = 0;
    }
    else if (mult)
    {
      // \sl is in 240ths of a line: 360 gives rule 1 and 30 twentieths, 276 gives rule 5 and 23.
      s.pf.lineRule = v == 240 ? 0 : v == 360 ? 1 : v == 480 ? 2 : 5;
      s.pf.lineSpacing = v / 12; // twentieths of a line
    }
    else
    {
      // Without \slmult the value is in twips: positive is a minimum (rule 3), negative an exact
      // height (rule 4) stored without its sign.
      s.pf.lineRule = v > 0 ? 3 : 4;
      s.pf.lineSpacing = v > 0 ? v : -v;
    }
  }

  // Only a reference, so the string must outlive the Reader; ReadRtf sees to that by keeping the
  // Reader local.
  const std::string& m_rtf;
  Document m_doc;
  std::vector<State> m_states;
  std::map<int, FontEntry> m_fonts;
  int m_defaultFont = 0;
  std::vector<std::optional<COLORREF>> m_colors;
  int m_red = 0, m_green = 0, m_blue = 0;
  bool m_colorSet = false;
  int m_skip = 0;
  int m_sl = 0;
  bool m_parenBefore = false;
  std::vector<int> m_borders;
  std::string m_rowProps;
  std::size_t m_propsFrom = 0;
  bool m_inRowHead = false;
};
}

Document ReadRtf(const std::string& rtf)
{
  Reader r(rtf);
  return r.Read();
}
}

/*
 * Holds the numbered font, colour and style tables of an RTF document and writes them as its
 * header groups. A font or colour number is the entry's position in its vector, so entries are
 * replaced or appended but not removed or reordered; a style carries its number itself. The
 * constructor loads the fixed entries, the find, add and set methods extend or overwrite them, and
 * AppendTables turns the result into text. ParagraphStyleWords works from the fixed style list
 * alone, so changes made in a CRtfTables object do not reach it.
 */
#include "CRtfTables.h"

#include <algorithm>
#include <cctype>

namespace {

struct FixedStyle {
  int number;
  const char* kind;
  const char* definition;
  const char* name;
};

// Text 10 pt; headings bold with space above, kept with the next paragraph.
const FixedStyle kFixedStyles[] = {
  {kStyleNormal, "s", "\\ql\\f0\\fs20", "Normal"},
  {kStyleHeading1, "s", "\\ql\\sb360\\sa120\\keepn\\outlinelevel0\\b\\f0\\fs28", "heading 1"},
  {kStyleHeading2, "s", "\\ql\\sb240\\sa120\\keepn\\outlinelevel1\\b\\f0\\fs24", "heading 2"},
  {kStyleHeading3, "s", "\\ql\\sb180\\sa60\\keepn\\outlinelevel2\\b\\f0\\fs20", "heading 3"},
  {kStyleBold, "s", "\\ql\\b\\f0\\fs20", "Ostrel Fett"},
  {kStyleAnnotation, "s", "\\ql\\sb60\\sa60\\i\\f0\\fs20", "Ostrel Anmerkung"},
  {kStyleHeader, "s", "\\ql\\f0\\fs16", "header"},
  {kStyleFootnoteText, "s", "\\ql\\f0\\fs20", "footnote text"},
  {kStyleFootnoteReference, "cs", "\\super", "footnote reference"},
};

// Compares without regard to case, byte by byte; the casts are needed because tolower is undefined
// for negative char values, which bytes above 127 can be.
bool SameName(std::string_view a, std::string_view b)
{
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

CRtfTables::CRtfTables()
{
  // Font 1 is the text font too: the report templates return from the Symbol font with \f1.
  m_fonts = {{"\\fswiss\\fcharset0", "Arial"},
             {"\\fswiss\\fcharset0", "Arial"},
             {"\\ftech\\fcharset2", "Symbol"},
             {"\\fmodern\\fcharset0", "Courier New"}};
  // The classic 16-colour table: 1 black, 2 blue, … 6 red (the warning colour), … 16 silver.
  const int rgb[][3] = {{0, 0, 0},     {0, 0, 255},   {0, 255, 255}, {0, 255, 0},
                        {255, 0, 255}, {255, 0, 0},   {255, 255, 0}, {255, 255, 255},
                        {0, 0, 128},   {0, 128, 128}, {0, 128, 0},   {128, 0, 128},
                        {128, 0, 0},   {128, 128, 0}, {128, 128, 128}, {192, 192, 192}};
  // The automatic entry takes number 0, which shifts the rows of rgb up by one: {255, 0, 0} is row
  // 5 and becomes colour 6.
  m_colours.push_back(Colour{true, 0, 0, 0});
  for (const auto& c : rgb) m_colours.push_back(Colour{false, c[0], c[1], c[2]});
  for (const auto& s : kFixedStyles) m_styles.push_back(Style{s.number, s.kind, s.definition, s.name});
}

// The first match wins and its props stay as they are, so "arial" gives 0 although font 1 has the
// same name.
int CRtfTables::FindOrAddFont(const std::string& props, const std::string& name)
{
  for (std::size_t i = 0; i < m_fonts.size(); ++i)
    if (SameName(m_fonts[i].name, name)) return static_cast<int>(i);
  m_fonts.push_back(Font{props, name});
  return static_cast<int>(m_fonts.size() - 1);
}

int CRtfTables::FindOrAddColour(int red, int green, int blue)
{
  // Starts behind the automatic entry 0. The automatic test below also skips gaps left by
  // SetColour, which hold 0, 0, 0 and would otherwise pass for black.
  for (std::size_t i = 1; i < m_colours.size(); ++i) {
    const Colour& c = m_colours[i];
    if (!c.automatic && c.red == red && c.green == green && c.blue == blue) return static_cast<int>(i);
  }
  m_colours.push_back(Colour{false, red, green, blue});
  return static_cast<int>(m_colours.size() - 1);
}

int CRtfTables::FindStyle(std::string_view name) const
{
  for (const Style& s : m_styles)
    if (SameName(s.name, name)) return s.number;
  return -1;
}

int CRtfTables::AddStyle(const std::string& kind, const std::string& definition,
                         const std::string& name)
{
  int next = 20;  // room above the fixed numbers
  // The highest fixed number is 16, so the first added style gets 20 and the next 21; after
  // SetStyle has brought in a style 30, the next is 31.
  for (const Style& s : m_styles) next = std::max(next, s.number + 1);
  m_styles.push_back(Style{next, kind, definition, name});
  return next;
}

void CRtfTables::SetStyleDefinition(int number, const std::string& definition)
{
  for (Style& s : m_styles)
    if (s.number == number) s.definition = definition;
}

void CRtfTables::SetFont(int number, const Font& font)
{
  if (number < 0) return;
  const auto n = static_cast<std::size_t>(number);
  if (n >= m_fonts.size()) m_fonts.resize(n + 1, m_fonts.front());
  m_fonts[n] = font;
}

void CRtfTables::SetColour(int number, const Colour& colour)
{
  if (number < 0) return;
  const auto n = static_cast<std::size_t>(number);
  if (n >= m_colours.size()) m_colours.resize(n + 1, Colour{true, 0, 0, 0});
  m_colours[n] = colour;
}

void CRtfTables::SetStyle(const Style& style)
{
  // Number and kind must both match, so a paragraph style and a character style may share a
  // number.
  for (Style& s : m_styles)
    if (s.number == style.number && s.kind == style.kind) {
      s = style;
      return;
    }
  m_styles.push_back(style);
}

void CRtfTables::AppendTables(std::string& out) const
{
  out += "{\\fonttbl";
  for (std::size_t i = 0; i < m_fonts.size(); ++i)
    out += "{\\f" + std::to_string(i) + m_fonts[i].props + ' ' + m_fonts[i].name + ";}";
  out += "}\n{\\colortbl";
  for (const Colour& c : m_colours) {
    // An automatic colour is written as a bare semicolon, which still counts as an entry and keeps
    // the later numbers right.
    if (!c.automatic)
      out += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
             std::to_string(c.blue);
    out += ';';
  }
  out += "}\n{\\stylesheet";
  for (const Style& s : m_styles) {
    out += '{';
    // The \* mark lets a reader that does not know the style kind skip the whole group.
    if (s.kind != "s") out += "\\*";
    out += '\\' + s.kind + std::to_string(s.number) + s.definition + ' ' + s.name + ";}";
  }
  out += "}\n";
}

std::string ParagraphStyleWords(int rtfStyle)
{
  // Only paragraph styles qualify: 16 is a character style, so it gets the words of Normal below,
  // as an unknown number does.
  for (const auto& s : kFixedStyles)
    if (s.number == rtfStyle && std::string_view(s.kind) == "s")
      return std::string("\\s") + std::to_string(s.number) + s.definition;
  return "\\s0\\ql\\f0\\fs20";
}

/*
 * Turns RTF source into something a report can take in, in two ways. ExtractRtfBody cuts a whole
 * document down to one brace group, merges its fonts, colours and styles into the report's
 * CRtfTables and rewrites the numbers in the text to match. ApplyHeaderTables instead loads bare
 * table groups into CRtfTables under the numbers they already carry. Both split the input with
 * Tokenise and collect the tables with ReadTables before touching CRtfTables, so a rejected input
 * leaves the tables as they were.
 */
#include "rtf_insert.h"

#include "CRtfTables.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace {

// One lexical piece of the source. The raw views of consecutive tokens join up to the exact input,
// which is why copying raw reproduces untouched content. Both views point into the string given to
// Tokenise, so that string must outlive the tokens.
struct Token {
  enum Type { Open, Close, Word, Symbol, Text, Binary } type;
  std::string_view raw;   // as written, with the word's delimiter blank
  std::string_view name;  // control word name
  bool hasParam = false;
  long param = 0;
};

// Plain ASCII ranges, so the locale has no influence and bytes above 0x7F never count as part of a
// control word.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits the source in one pass without checking that braces balance; callers do that with
// GroupEnd or a depth count. It returns false for a lone backslash at the end or a \bin length
// that runs past the input, and tokens may then be partly filled.
bool Tokenise(std::string_view s, std::vector<Token>& tokens)
{
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '{' || c == '}') {
      tokens.push_back(Token{c == '{' ? Token::Open : Token::Close, s.substr(i, 1), {}, false, 0});
      ++i;
    } else if (c == '\\') {
      if (i + 1 >= s.size()) return false;
      const char n = s[i + 1];
      if (IsLetter(n)) {
        std::size_t j = i + 1;
        while (j < s.size() && IsLetter(s[j])) ++j;
        Token t{Token::Word, {}, s.substr(i + 1, j - i - 1), false, 0};
        std::size_t p = j;
        if (p < s.size() && s[p] == '-') ++p;
        // At most ten digits are read, which bounds the number handed to strtol. For "\li-360 x"
        // the parameter is -360, raw is "\li-360 " and "x" starts the next token. A minus sign
        // with no digit after it stays outside the word and becomes text.
        std::size_t digits = p;
        while (digits < s.size() && IsDigit(s[digits]) && digits - p < 10) ++digits;
        if (digits > p) {
          t.hasParam = true;
          t.param = std::strtol(std::string(s.substr(j, digits - j)).c_str(), nullptr, 10);
          j = digits;
        }
        // One blank ends a control word and belongs to it. A second blank is already document
        // text.
        if (j < s.size() && s[j] == ' ') ++j;
        t.raw = s.substr(i, j - i);
        tokens.push_back(t);
        i = j;
        // The bytes after \binN are raw data that may contain braces or backslashes. Taking
        // exactly N of them as one token keeps them from being read as groups or words.
        if (t.name == "bin" && t.hasParam && t.param > 0) {
          const auto len = static_cast<std::size_t>(t.param);
          if (len > s.size() - i) return false;
          tokens.push_back(Token{Token::Binary, s.substr(i, len), {}, false, 0});
          i += len;
        }
      } else if (n == '\'') {
        // A hex escape such as \'e4 is four characters long; the minimum keeps a truncated one at
        // the end of the input within bounds.
        const std::size_t len = std::min<std::size_t>(4, s.size() - i);
        tokens.push_back(Token{Token::Symbol, s.substr(i, len), {}, false, 0});
        i += len;
      } else {
        // Covers \\, \{ and \}, so an escaped brace never becomes an Open or Close token and
        // cannot upset the depth counts.
        tokens.push_back(Token{Token::Symbol, s.substr(i, 2), {}, false, 0});
        i += 2;
      }
    } else {
      std::size_t j = i;
      while (j < s.size() && s[j] != '\\' && s[j] != '{' && s[j] != '}') ++j;
      tokens.push_back(Token{Token::Text, s.substr(i, j - i), {}, false, 0});
      i = j;
    }
  }
  return true;
}

// The index of the Close token that ends the group opened at tokens[open].
std::size_t GroupEnd(const std::vector<Token>& t, std::size_t open)
{
  // Starts at zero because tokens[open] itself raises the depth to one. If the group is never
  // closed the result is t.size(), which callers can test for or use as a loop end.
  int depth = 0;
  for (std::size_t i = open; i < t.size(); ++i) {
    if (t[i].type == Token::Open) ++depth;
    else if (t[i].type == Token::Close && --depth == 0) return i;
  }
  return t.size();
}

// The first control word of the group opened at tokens[open], looking past "\*".
std::string_view GroupWord(const std::vector<Token>& t, std::size_t open, bool& starred)
{
  starred = false;
  for (std::size_t i = open + 1; i < t.size(); ++i) {
    if (t[i].type == Token::Symbol && t[i].raw == "\\*") { starred = true; continue; }
    // Blanks and line breaks between the brace and the word are skipped. Anything else that comes
    // first, such as real text or a nested group, gives an empty name, which matches no table or
    // header group.
    if (t[i].type == Token::Text && t[i].raw.find_first_not_of(" \r\n\t") == std::string_view::npos)
      continue;
    return t[i].type == Token::Word ? t[i].name : std::string_view();
  }
  return {};
}

const std::set<std::string_view> kHeaderGroups = {
  "fonttbl", "colortbl", "stylesheet", "info", "listtable", "listoverridetable", "revtbl",
  "rsidtbl", "filetbl", "header", "headerl", "headerr", "headerf", "footer", "footerl",
  "footerr", "footerf", "pgdsctbl", "xmlnstbl", "generator", "latentstyles", "themedata",
  "colorschememapping", "datastore", "defchp", "defpap", "mmathPr", "userprops", "pnseclvl",
  "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "ftncn", "aftncn", "docvar", "template",
  "wgrffmtfilter", "passwordhash", "protusertbl", "listpicture", "fchars", "lchars",
  "background", "pgptbl", "stylesheet"};

// Document and section formatting: the report's own applies.
const std::set<std::string_view> kDocumentWords = {
  "rtf", "ansi", "mac", "pc", "pca", "ansicpg", "deff", "adeff", "fet", "deftab", "widowctrl",
  "aenddoc", "aendnotes", "enddoc", "endnotes", "landscape", "facingp", "gutter", "rtlgutter",
  "titlepg", "headery", "footery", "linex", "cols", "colsx", "colno", "colsr", "colw",
  "linebetcol", "endnhere", "formshade", "htmautsp", "nouicompat", "jexpand", "psz", "horzdoc",
  "vertdoc", "noxlattoyen", "expshrtn", "noultrlspc", "dntblnsbdb", "nospaceforul", "lytprtmet",
  "ltrsect", "rtlsect", "linemod", "linestarts", "linerestart", "lineppage", "linecont",
  "vertalt", "vertalb", "vertalc", "vertalj", "lnongrid", "useltbaln", "alntblind",
  "lytcalctblwd", "lyttblrtgr", "lnbrkrule", "nobrkwrptbl", "snaptogridincell", "wrppunct",
  "asianbrkrule", "newtblstyruls", "nogrowautofit", "usenormstyforlist", "noindnmbrts",
  "felnbrelev", "nocxsptable", "indrlsweleven", "noafcnsttbl", "afelev", "utinl", "hwelev",
  "spltpgpar", "notcvasp", "notbrkcnstfrctbl", "notvatxbx", "krnprsnet", "cachedcolbal",
  "validatexml", "showplaceholdtext", "ignoremixedcontent", "saveinvalidxml", "showxmlerrors",
  "donotembedsysfont", "donotembedlingdata", "trackmoves", "trackformatting", "allowfieldendsel",
  "jcompress", "margmirror", "binfsxn", "binsxn"};

const char* const kDocumentPrefixes[] = {"pgn", "ftn", "aftn", "sftn", "saftn", "marg",
                                         "paper", "sbk", "dg", "view", "rsid", "stshf",
                                         "deflang", "adeflang", "theme", "hyph", "sect",
                                         "pgbrdr"};

// Matches by exact name, by the ending "sxn" or by a prefix. The prefixes take in whole families:
// "marg" covers \margl and \margr, "sect" covers \sectd. A new prefix also drops any formatting
// word that happens to begin with it.
bool IsDocumentWord(std::string_view name)
{
  if (kDocumentWords.count(name)) return true;
  if (name.size() > 3 && name.substr(name.size() - 3) == "sxn") return true;
  for (const char* p : kDocumentPrefixes)
    if (name.substr(0, std::char_traits<char>::length(p)) == p) return true;
  return false;
}

// The words in these three sets carry an index into a table, so CopyRenumbered must translate
// their parameter. A word missing here would keep the file's number and point at an unrelated
// entry of the report.
const std::set<std::string_view> kFontWords = {"f", "af"};
const std::set<std::string_view> kColourWords = {
  "cf", "cb", "chcbpat", "chcfpat", "highlight", "clcbpat", "clcfpat", "clcbpatraw",
  "clcfpatraw", "cbpat", "cfpat", "brdrcf", "trcbpat", "trcfpat", "ulc"};
const std::set<std::string_view> kStyleWords = {"s", "cs", "ds", "ts", "sbasedon", "snext", "slink"};

// From the file's own numbers to the report's. ExtractRtfBody fills it completely before any text
// is copied.
struct Maps {
  std::map<long, int> fonts, colours, styles;
};

// Appends a word with its parameter replaced; keeps the delimiter blank.
void AppendRenumbered(std::string& out, const Token& t, long value)
{
  out += '\\';
  out += t.name;
  out += std::to_string(value);
  if (!t.raw.empty() && t.raw.back() == ' ') out += ' ';
}

// Copies tokens [from, to) with fonts, colours and styles renumbered.
void CopyRenumbered(const std::vector<Token>& t, std::size_t from, std::size_t to, const Maps& maps,
                    std::string& out)
{
  // With fonts mapping 2 to 5, "\f2 " comes out as "\f5 ". An index word without a parameter is
  // copied unchanged, as is everything else.
  for (std::size_t i = from; i < to; ++i) {
    const Token& k = t[i];
    if (k.type == Token::Word && k.hasParam) {
      if (kFontWords.count(k.name)) {
        const auto it = maps.fonts.find(k.param);
        // A font the file never defined falls back to entry 0, as does an unknown colour below.
        AppendRenumbered(out, k, it != maps.fonts.end() ? it->second : 0);
        continue;
      }
      if (kColourWords.count(k.name)) {
        const auto it = maps.colours.find(k.param);
        AppendRenumbered(out, k, it != maps.colours.end() ? it->second : 0);
        continue;
      }
      if (kStyleWords.count(k.name)) {
        const auto it = maps.styles.find(k.param);
        // An unknown style has no neutral entry to fall back on, so the word is left out.
        if (it != maps.styles.end()) AppendRenumbered(out, k, it->second);
        continue;
      }
    }
    out += k.raw;
  }
}

std::string Trim(std::string s)
{
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return std::string();
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Works for entries in their own braces and for entries written straight into the table, because
// \fN starts an entry and the semicolon ends it. "{\f0\fswiss\fcharset0 Arial;}" gives number 0,
// props "\fswiss\fcharset0" and name "Arial". If a number occurs twice, the later entry wins.
void ReadFontTable(const std::vector<Token>& t, std::size_t open, std::size_t close,
                   std::map<long, CRtfTables::Font>& fonts)
{
  long number = -1;
  std::string props, name;
  int nested = 0;  // depth of groups inside an entry that hold no name (\*\panose, \*\falt)
  int depth = 0;
  for (std::size_t i = open + 1; i < close; ++i) {
    const Token& k = t[i];
    if (k.type == Token::Open) {
      ++depth;
      bool starred = false;
      GroupWord(t, i, starred);
      // A starred group starts the skipping and groups inside it deepen it, so each Close can
      // simply count back. Plain entry groups leave the counter at zero, and their contents are
      // read.
      if (starred || nested > 0) ++nested;
      continue;
    }
    if (k.type == Token::Close) {
      --depth;
      if (nested > 0) --nested;
      continue;
    }
    if (nested > 0) continue;
    if (k.type == Token::Word) {
      if (k.name == "f" && k.hasParam) {
        number = k.param;
        props.clear();
        name.clear();
      } else if (k.name == "fnil" || k.name == "froman" || k.name == "fswiss" ||
                 k.name == "fmodern" || k.name == "fscript" || k.name == "fdecor" ||
                 k.name == "ftech" || k.name == "fbidi" || k.name == "fcharset" ||
                 k.name == "fprq") {
        props += '\\';
        props += k.name;
        if (k.hasParam) props += std::to_string(k.param);
      }
      continue;
    }
    if (k.type == Token::Symbol && k.raw != "\\*") {
      // Escapes stay in their written form, so a name with \'e4 remains valid RTF when it is
      // written out again.
      name += std::string(k.raw);
      continue;
    }
    if (k.type == Token::Text) {
      for (char c : k.raw) {
        if (c == ';') {
          if (number >= 0) fonts[number] = CRtfTables::Font{props, Trim(name)};
          name.clear();
        } else {
          name += c;
        }
      }
    }
  }
}

// An entry's number is its position, counted by semicolons. "{\colortbl;\red255\green0\blue0;}"
// gives entry 0 with no components, which stays automatic, and entry 1 as 255, 0, 0.
void ReadColourTable(const std::vector<Token>& t, std::size_t open, std::size_t close,
                     std::map<long, CRtfTables::Colour>& colours)
{
  long index = 0;
  CRtfTables::Colour c{true, 0, 0, 0};
  for (std::size_t i = open + 1; i < close; ++i) {
    const Token& k = t[i];
    if (k.type == Token::Word && k.hasParam) {
      if (k.name == "red") { c.red = static_cast<int>(k.param); c.automatic = false; }
      if (k.name == "green") { c.green = static_cast<int>(k.param); c.automatic = false; }
      if (k.name == "blue") { c.blue = static_cast<int>(k.param); c.automatic = false; }
    } else if (k.type == Token::Text) {
      for (char ch : k.raw) {
        if (ch != ';') continue;
        colours[index++] = c;
        // Resetting here keeps components from leaking into the next entry and makes an empty
        // entry automatic.
        c = CRtfTables::Colour{true, 0, 0, 0};
      }
    }
  }
}

// The defaults describe an entry that names no number: paragraph style 0. The range holds token
// indexes, so it is meaningful only with the token vector it was read from.
struct StyleEntry {
  long number = 0;
  std::string kind = "s";
  std::size_t defFrom = 0, defTo = 0;  // token range of the entry's content
  std::string name;
};

void ReadStyleSheet(const std::vector<Token>& t, std::size_t open, std::size_t close,
                    std::vector<StyleEntry>& styles)
{
  for (std::size_t i = open + 1; i < close; ++i) {
    if (t[i].type != Token::Open) continue;
    const std::size_t end = GroupEnd(t, i);
    StyleEntry e;
    e.defFrom = i + 1;
    e.defTo = end;
    int depth = 0;
    for (std::size_t k = i + 1; k < end; ++k) {
      const Token& w = t[k];
      if (w.type == Token::Open) ++depth;
      if (w.type == Token::Close) --depth;
      // Words and text in nested groups are not part of the entry's own number or name.
      if (depth > 0) continue;
      if (w.type == Token::Word && w.hasParam &&
          (w.name == "s" || w.name == "cs" || w.name == "ds" || w.name == "ts")) {
        e.kind = std::string(w.name);
        e.number = w.param;
      } else if (w.type == Token::Text) {
        // The semicolon ends the name. If the piece has none, substr takes all of it, so a name
        // broken up by escapes is joined together.
        const auto semi = w.raw.find(';');
        e.name += std::string(w.raw.substr(0, semi));
      } else if (w.type == Token::Symbol && w.raw != "\\*") {
        e.name += std::string(w.raw);  // an escaped character of the name
      }
    }
    e.name = Trim(e.name);
    styles.push_back(e);
    i = end;
  }
}

// The font, colour and style tables among the groups that open in tokens [from, to).
void ReadTables(const std::vector<Token>& t, std::size_t from, std::size_t to,
                std::map<long, CRtfTables::Font>& fonts, std::map<long, CRtfTables::Colour>& colours,
                std::vector<StyleEntry>& styles)
{
  // Jumping to the end of each group means that only groups at the outer level of the range are
  // looked at. ExtractRtfBody therefore starts at 1, inside the document's brace, while
  // ApplyHeaderTables starts at 0.
  for (std::size_t i = from; i < to; ++i) {
    if (t[i].type != Token::Open) continue;
    bool starred = false;
    const std::string_view word = GroupWord(t, i, starred);
    const std::size_t end = GroupEnd(t, i);
    if (word == "fonttbl") ReadFontTable(t, i, end, fonts);
    else if (word == "colortbl") ReadColourTable(t, i, end, colours);
    else if (word == "stylesheet") ReadStyleSheet(t, i, end, styles);
    i = end;
  }
}

// The definition words of a style entry: its formatting, renumbered; no number, name or groups.
std::string StyleDefinition(const std::vector<Token>& t, const StyleEntry& e, const Maps& maps)
{
  std::string out;
  int depth = 0;
  for (std::size_t k = e.defFrom; k < e.defTo; ++k) {
    const Token& w = t[k];
    if (w.type == Token::Open) { ++depth; continue; }
    if (w.type == Token::Close) { --depth; continue; }
    if (depth > 0 || w.type != Token::Word) continue;
    // The entry's own number is passed to CRtfTables separately and must not appear a second time
    // in the definition.
    if (w.name == e.kind && w.hasParam && w.param == e.number) continue;
    std::string word;
    CopyRenumbered(t, k, k + 1, maps, word);
    // Only control words are joined here, and the next one's backslash already ends the word
    // before it, so the delimiter is not needed.
    if (!word.empty() && word.back() == ' ') word.pop_back();
    out += word;
  }
  return out;
}

}  // namespace

// The resulting body uses the numbers of the given tables and is only meaningful together with
// them. On failure body is empty and error holds the reason. Since body is cleared before rtf is
// read, rtf must not be a view into body.
bool ExtractRtfBody(std::string_view rtf, CRtfTables& tables, std::string& body, std::string& error)
{
  body.clear();
  std::vector<Token> t;
  const auto start = rtf.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || rtf.substr(start, 5) != "{\\rtf") {
    error = "keine RTF-Datei";
    return false;
  }
  if (!Tokenise(rtf.substr(start), t) || t.empty()) {
    error = "beschädigte RTF-Datei";
    return false;
  }
  // The document ends at the brace matching its first one. Later tokens are ignored, and a missing
  // brace is refused.
  const std::size_t docEnd = GroupEnd(t, 0);
  if (docEnd >= t.size()) {
    error = "unvollständige RTF-Datei";
    return false;
  }

  // The file's tables.
  std::map<long, CRtfTables::Font> fonts;
  std::map<long, CRtfTables::Colour> colours;
  std::vector<StyleEntry> styles;
  ReadTables(t, 1, docEnd, fonts, colours, styles);

  // Map them onto the report's tables.
  Maps maps;
  // Fonts, colours and the styles below must all be mapped before StyleDefinition or the body loop
  // runs, because both look up these maps.
  for (const auto& [n, f] : fonts) maps.fonts[n] = tables.FindOrAddFont(f.props, f.name.empty() ? "Arial" : f.name);
  for (const auto& [n, c] : colours) maps.colours[n] = c.automatic ? 0 : tables.FindOrAddColour(c.red, c.green, c.blue);
  std::vector<std::pair<const StyleEntry*, int>> added;
  for (const StyleEntry& e : styles) {
    if (e.name.empty()) continue;
    const int ours = tables.FindStyle(e.name);
    // A style the report already has under this name keeps the report's definition; the file's
    // formatting for it is not used.
    if (ours >= 0) {
      maps.styles[e.number] = ours;
    } else {
      const int n = tables.AddStyle(e.kind, std::string(), e.name);
      maps.styles[e.number] = n;
      added.emplace_back(&e, n);
    }
  }
  // A second pass, because \sbasedon or \snext may name a style that comes later in the sheet. Its
  // number is known only once the loop above has finished. The stored pointers stay valid since
  // styles no longer grows.
  for (const auto& [e, n] : added) {
    std::string def = StyleDefinition(t, *e, maps);
    // A definition must not carry characters that end the entry early.
    def.erase(std::remove(def.begin(), def.end(), ';'), def.end());
    tables.SetStyleDefinition(n, def);
  }

  // The body.
  std::string out = "{";
  bool openParagraph = false;
  // True until the first real content or formatting. During that time starred groups count as
  // header data; afterwards they are kept, since they can belong to the text.
  bool preamble = true;
  for (std::size_t i = 1; i < docEnd; ++i) {
    const Token& k = t[i];
    if (k.type == Token::Open) {
      bool starred = false;
      const std::string_view word = GroupWord(t, i, starred);
      const std::size_t end = GroupEnd(t, i);
      if (kHeaderGroups.count(word) || (preamble && starred)) {
        i = end;
        continue;
      }
      preamble = false;
      // A nested group may end paragraphs or hold text of its own.
      for (std::size_t j = i; j <= end; ++j) {
        if (t[j].type == Token::Word && (t[j].name == "par" || t[j].name == "row" ||
                                         t[j].name == "sect"))
          openParagraph = false;
        else if (t[j].type == Token::Text &&
                 t[j].raw.find_first_not_of(" \r\n\t") != std::string_view::npos)
          openParagraph = true;
      }
      std::string group;
      CopyRenumbered(t, i, end + 1, maps, group);
      out += group;
      i = end;
      continue;
    }
    if (k.type == Token::Word) {
      // Must come before IsDocumentWord, whose "sect" prefix would drop the word and run two
      // sections' text together. A paragraph end takes its place.
      if (k.name == "sect") {
        out += "\\par ";
        openParagraph = false;
        continue;
      }
      if (IsDocumentWord(k.name)) continue;
      preamble = false;
      if (k.name == "par" || k.name == "row" || k.name == "page") openParagraph = false;
      CopyRenumbered(t, i, i + 1, maps, out);
      continue;
    }
    if (k.type == Token::Text) {
      if (k.raw.find_first_not_of("\r\n") == std::string_view::npos) continue;  // no content in RTF
      if (k.raw.find_first_not_of(" \t") == std::string_view::npos) {
        // Blanks between header words are dropped, but later ones may separate words and are kept.
        // They do not open a paragraph.
        if (!preamble) out += k.raw;
        continue;
      }
      preamble = false;
      openParagraph = true;
    } else if (k.type == Token::Symbol && k.raw != "\\*") {
      preamble = false;
      openParagraph = true;
    }
    out += k.raw;
  }
  // Ends a last paragraph the file left open, so that what follows the insert does not continue on
  // its line.
  if (openParagraph) out += "\\par";
  out += "}\n";
  body = std::move(out);
  return true;
}

// Expects table groups side by side, without an enclosing document group. Unlike ExtractRtfBody it
// keeps each entry's number, and it also sets styles that have no name.
bool ApplyHeaderTables(std::string_view groups, CRtfTables& tables, std::string& error)
{
  std::vector<Token> t;
  if (!Tokenise(groups, t)) {
    error = "beschädigte Kopftabellen";
    return false;
  }
  // Stopping at the first negative depth matters: in "}{" the counts would cancel out to zero
  // although the braces do not match.
  int depth = 0;
  for (const Token& k : t) {
    if (k.type == Token::Open) ++depth;
    else if (k.type == Token::Close && --depth < 0) break;
  }
  if (depth != 0) {
    error = "unvollständige Kopftabellen";
    return false;
  }

  // Bounds the slots that input can ask for. Entries above it are skipped without an error;
  // negative font numbers were already left out by ReadFontTable, while styles need their own
  // check.
  constexpr long kMaxNumber = 1024;
  std::map<long, CRtfTables::Font> fonts;
  std::map<long, CRtfTables::Colour> colours;
  std::vector<StyleEntry> styles;
  ReadTables(t, 0, t.size(), fonts, colours, styles);

  for (const auto& [n, f] : fonts)
    if (n <= kMaxNumber) tables.SetFont(static_cast<int>(n), CRtfTables::Font{f.props, f.name.empty() ? "Arial" : f.name});
  for (const auto& [n, c] : colours)
    if (n <= kMaxNumber) tables.SetColour(static_cast<int>(n), c);
  for (const StyleEntry& e : styles) {
    if (e.number < 0 || e.number > kMaxNumber) continue;
    // The definition keeps its words and their numbers (the given tables are the report's own);
    // data, destinations and the entry's own number are left out.
    std::string def;
    int level = 0;
    for (std::size_t k = e.defFrom; k < e.defTo; ++k) {
      const Token& w = t[k];
      if (w.type == Token::Open) { ++level; continue; }
      if (w.type == Token::Close) { --level; continue; }
      if (level > 0 || w.type != Token::Word) continue;
      if (w.name == e.kind && w.hasParam && w.param == e.number) continue;
      // \bin has to go because its data token is not copied, and a reader would otherwise take the
      // following characters as that data.
      if (w.name == "bin" || w.name == "rtf" || kHeaderGroups.count(w.name) || IsDocumentWord(w.name))
        continue;
      def += '\\';
      def += w.name;
      if (w.hasParam) def += std::to_string(w.param);
    }
    tables.SetStyle(CRtfTables::Style{static_cast<int>(e.number), e.kind, def, e.name});
  }
  return true;
}

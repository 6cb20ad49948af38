/*
 * Reads and rewrites the RTF of pages: plain text from fragments, tests of a formula's parts,
 * table limits, colours and the fonts a printout needs. Character tables, built once on first use,
 * serve the class tests and the Greek names, so code that reads Tables() directly calls
 * InitFormulaCharTables first. RtfToPlainText resolves control words through ControlEnd and
 * AppendControlText, and CRtfTableMap takes its group keys from it; in turn the printout font
 * functions parse the font table with CRtfFontTable. PageLimitMessage counts the fonts
 * AddPrintoutFonts would add before they are added.
 */
#include "formula_text.h"

#include "CPelagonSubData.h"
#include "RtfTableMap.h"

#include <ploven.h>
#include <text_utf8.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Both tables are indexed by the unsigned byte, cls first by the class. BuildTables leaves "" in
// greek where a byte has no name, so readers need no null test.
struct CharTables
{
  bool cls[4][256] = {};
  const char* greek[256] = {};
};

CharTables& Tables()
{
  static CharTables tables;
  return tables;
}

void BuildTables()
{
  CharTables& t = Tables();
  for (int c = 0; c < 256; ++c) {
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    t.cls[CharClassName][c] = digit || letter || c == '_';
    // Builds on the name class set one line above, so that line must come first.
    t.cls[CharClassExpression][c] = t.cls[CharClassName][c] || std::strchr(".,;+*-/^()<>!&| @", c) != nullptr;
    t.cls[CharClassResult][c] = digit || std::strchr(".,#-", c) != nullptr;
    t.cls[CharClassNumber][c] = digit || std::strchr(".,-", c) != nullptr;
    if (c == 0) {
      for (int k = 0; k < 4; ++k)
        t.cls[k][0] = false;  // strchr finds the terminating zero
    }
    t.greek[c] = "";
  }
  static const char* const upper[26] = {"ALPHA", "BETA", "CHI", "DELTA", "EPSILON", "PHI", "GAMMA", "ETA", "IOTA",
                                        "THETA", "KAPPA", "LAMBDA", "MU", "NU", "OMICRON", "PI", "THETA", "RHO",
                                        "SIGMA", "TAU", "UPSILON", "sigma", "OMEGA", "XI", "PSI", "ZETA"};
  static const char* const lower[26] = {"alpha", "beta", "chi", "delta", "epsilon", "phi", "gamma", "eta", "iota",
                                        "phi", "kappa", "lambda", "mu", "nu", "omicron", "pi", "theta", "rho",
                                        "sigma", "tau", "upsilon", "pi", "omega", "xi", "psi", "zeta"};
  // Runs after the loop above, which sets every name to "". The mapping is not one to one: "J" and
  // "Q" both give "THETA", "f" and "j" both "phi".
  for (int i = 0; i < 26; ++i) {
    t.greek['A' + i] = upper[i];
    t.greek['a' + i] = lower[i];
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& s)
{
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b]))
    ++b;
  while (e > b && IsBlank(s[e - 1]))
    --e;
  return s.substr(b, e - b);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The end of the control word or symbol at s[i] (a backslash): a control word runs to the next
// blank or line end (included) or to a "{" (excluded); "\\'hh" takes four characters and the other
// control symbols two.
std::size_t ControlEnd(const std::string& s, std::size_t i)
{
  if (i + 1 >= s.size())
    return s.size();
  const char n = s[i + 1];
  if (n == '\'')
    return std::min(s.size(), i + 4);
  if (!IsLetter(n))
    return i + 2;
  // A backslash does not stop the run, so "\f0\fs20 text" is passed over in one go up to the "t".
  // The blank or line end that closes the word belongs to it and does not show in the text.
  std::size_t j = i + 1;
  while (j < s.size() && s[j] != ' ' && s[j] != '\r' && s[j] != '\n' && s[j] != '{')
    ++j;
  if (j < s.size() && s[j] == ' ')
    ++j;
  else if (j < s.size() && s[j] == '\r')
    j += (j + 1 < s.size() && s[j + 1] == '\n') ? 2 : 1;
  else if (j < s.size() && s[j] == '\n')
    ++j;
  return j;
}

// What a control word or symbol stands for in plain text.
void AppendControlText(std::string& out, const std::string& s, std::size_t i, std::size_t end, std::size_t& next)
{
  next = end;
  const char n = i + 1 < s.size() ? s[i + 1] : '\0';
  if (n == '\'') {
    // Two hex digits; anything less stands for nothing.
    unsigned b = 0;
    const char* from = s.c_str() + std::min(s.size(), i + 2);
    const char* to = s.c_str() + std::min(s.size(), i + 4);
    // Both digits must be hex: "\'e4" gives U+00E4 in UTF-8, while "\'4" at the end of the text
    // gives nothing.
    const auto r = std::from_chars(from, to, b, 16);
    if (r.ec == std::errc() && r.ptr == to && to - from == 2)
      AppendUtf8CodePoint(out, Cp1252CodePoint(static_cast<unsigned char>(b)));
    return;
  }
  if (n == '~') {
    out += ' ';
    return;
  }
  if (n == 'u' && i + 2 < s.size() && (IsDigit(s[i + 2]) || s[i + 2] == '-')) {
    long cp = std::strtol(s.c_str() + i + 2, nullptr, 10);
    // RTF writes numbers above 32767 as negative 16-bit values: -3913 stands for 61623.
    if (cp < 0)
      cp += 65536;
    // Zero would cut the text short as a C string, and half of a surrogate pair has no UTF-8 form;
    // both are left out.
    if (cp > 0 && cp < 0x110000 && !(cp >= 0xD800 && cp <= 0xDFFF))
      AppendUtf8CodePoint(out, static_cast<char32_t>(cp));
    // The word ends at its digits; one fallback character follows it.
    std::size_t j = i + 2;
    if (j < s.size() && s[j] == '-')
      ++j;
    while (j < s.size() && IsDigit(s[j]))
      ++j;
    if (j < s.size() && s[j] == ' ')
      ++j;
    if (j < s.size() && s[j] != '\\' && s[j] != '{' && s[j] != '}')
      ++j;
    next = j;
  }
}

}  // namespace

void InitFormulaCharTables()
{
  static std::once_flag once;
  std::call_once(once, BuildTables);
}

bool IsFormulaChar(char c, FormulaCharClass cls)
{
  InitFormulaCharTables();
  // The cast keeps bytes from 0x80 on from becoming negative indexes where char is signed.
  return Tables().cls[cls][static_cast<unsigned char>(c)];
}

const char* GetGreekName(unsigned char c)
{
  InitFormulaCharTables();
  return Tables().greek[c];
}

// ---- Page texts

std::string PageText(const RtfBufferList& pages, int i)
{
  if (i < 0 || i >= pages.GetSize())
    return std::string();
  const char* p = pages.GetAt(i);
  const int n = pages.GetSizeAt(i);
  // Ends at the first zero or at the stored size, so a buffer without a terminator is read no
  // further than that size.
  return std::string(p, strnlen(p, static_cast<std::size_t>(n)));
}

void SetPageText(RtfBufferList& pages, const std::string& text)
{
  pages.RemoveAll();
  pages.AddCopy(text.c_str(), static_cast<int>(text.size() + 1));
}

bool ReadNumber(const std::string& text, double& value, bool bWhole)
{
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i]))
    ++i;
  if (i < text.size() && text[i] == '+')
    ++i;
  const std::size_t sign = i < text.size() && text[i] == '-' ? i + 1 : i;
  // from_chars would also read "inf" and "nan", so a digit, or a point with a digit behind it, is
  // demanded first.
  if (sign >= text.size() || !(IsDigit(text[sign]) || (text[sign] == '.' && sign + 1 < text.size() && IsDigit(text[sign + 1]))))
    return false;
  double v = 0;
  const auto r = std::from_chars(text.data() + i, text.data() + text.size(), v, std::chars_format::general);
  if (r.ec != std::errc())
    return false;
  // Without bWhole "12.5 kN" gives 12.5, with it the "k" makes the read fail. value is written on
  // success alone.
  if (bWhole)
    for (const char* p = r.ptr; p < text.data() + text.size(); ++p)
      if (!IsBlank(*p))
        return false;
  value = v;
  return true;
}

// ---- RTF

bool IsEscapedAt(const std::string& s, std::size_t i)
{
  // Pairs of backslashes are escaped backslashes, so an odd count means that the last one escapes
  // s[i]. In "\\f1" the second backslash has one before it and therefore begins no control word.
  std::size_t n = 0;
  while (i > n && s[i - 1 - n] == '\\')
    ++n;
  return n % 2 == 1;
}

int CountPageTableEntries(const RtfBufferList& pages, const char* pszGroupWord)
{
  const std::string text = PageText(pages);
  const std::string word = pszGroupWord;
  std::size_t at = text.find(word);
  while (at != std::string::npos && IsEscapedAt(text, at))
    at = text.find(word, at + 1);
  if (at == std::string::npos)
    return 0;
  // Colours count at their ";", the automatic one included; styles and fonts in groups count at
  // the opening brace, fonts without braces at their ";".
  const bool bGroups = word != "\\colortbl";
  const bool bFonts = word == "\\fonttbl";
  // The table's group began at the brace before the word; it ends where its depth comes back.
  // A font may also stand without braces, ended by its ";" ("{\\fonttbl\\f0\\froman Times;}").
  int depth = 1, count = 0;
  bool braceless = false;  // within a font without braces
  for (std::size_t i = at + word.size(); i < text.size() && depth > 0; ++i) {
    const char c = text[i];
    // Must come before the backslash test, whose continue would pass over the "\f" that begins
    // such a font. Once set, a nested group such as "{\*\panose 0202}" is not counted as a font.
    if (bFonts && depth == 1 && !braceless && c != '{' && c != '}' && c != ' ' && c != '\r' && c != '\n')
      braceless = true;
    if (c == '\\') {
      ++i;  // an escaped character, or the first letter of a control word
      continue;
    }
    if (c == '{') {
      if (depth == 1 && bGroups && !braceless)
        ++count;
      ++depth;
    } else if (c == '}') {
      if (--depth == 0 && braceless)
        ++count;  // one without its ";" before the table's end
    } else if (c == ';' && depth == 1 && (!bGroups || braceless)) {
      ++count;
      braceless = false;
    }
  }
  return count;
}

CString PageLimitMessage(const RtfBufferList& pages, int nFormulas)
{
  // The limits are tried in turn and the first one exceeded gives the message; an empty string
  // means that none is.
  struct Table
  {
    const char* word;
    const char* name;
  };
  for (const Table& t : {Table{"\\colortbl", "Farbtabelle"}, Table{"\\fonttbl", "Schriftartentabelle"}}) {
    const int n = CountPageTableEntries(pages, t.word);
    if (n > kMostPageTableEntries) {
      CString text;
      text.Format("Die Seite wird nicht gerechnet: ihre %s hat %d Einträge, höchstens %d sind möglich.", t.name, n,
                  kMostPageTableEntries);
      return text;
    }
  }
  // The calculation adds the fonts of the printout: they count before they are added, so that no
  // page is pushed beyond the limit.
  const int fonts = CountPageTableEntries(pages, "\\fonttbl"), added = MissingPrintoutFonts(pages);
  // A page one font below the limit that lacks both Arial and Symbol would end one above it, so it
  // is refused although its own table fits.
  if (fonts + added > kMostPageTableEntries) {
    CString text;
    text.Format("Die Seite wird nicht gerechnet: ihre Schriftartentabelle hat %d Einträge, mit den Schriften des "
                "Ausdrucks (Arial, Symbol) wären es %d, höchstens %d sind möglich.",
                fonts, fonts + added, kMostPageTableEntries);
    return text;
  }
  if (nFormulas > kMostPageFormulas) {
    CString text;
    text.Format("Die Seite wird nicht gerechnet: sie hat mehr als %d Formeln (höchstens %d sind möglich).",
                kMostPageFormulas, kMostPageFormulas);
    return text;
  }
  return CString();
}

void GetColorTable(const RtfBufferList& pages, std::vector<unsigned long>& colours)
{
  colours.clear();
  const std::string text = PageText(pages);
  const std::size_t at = text.find("\\colortbl");
  if (at == std::string::npos)
    return;
  const std::size_t from = at + 9;
  std::size_t end = text.find('}', from);
  if (end == std::string::npos)
    end = text.size();
  // A missing word counts as 0, so the automatic colour becomes 0 and still takes its place, which
  // keeps the list in step with the numbers behind "\cf".
  auto number = [](const std::string& entry, const char* word) {
    const std::size_t p = entry.find(word);
    return p == std::string::npos ? 0L : std::strtol(entry.c_str() + p + std::strlen(word), nullptr, 10);
  };
  for (std::size_t p = from; p < end;) {
    const std::size_t semi = text.find(';', p);
    if (semi == std::string::npos || semi >= end)
      break;
    const std::string entry = text.substr(p, semi - p);
    const unsigned long r = static_cast<unsigned long>(number(entry, "\\red")) & 0xFF;
    const unsigned long g = static_cast<unsigned long>(number(entry, "\\green")) & 0xFF;
    const unsigned long b = static_cast<unsigned long>(number(entry, "\\blue")) & 0xFF;
    // Red sits in the lowest byte: 7, 13 and 255 give 7 + 3328 + 16711680 = 16715015.
    colours.push_back(r + 256 * g + 65536 * b);
    p = semi + 1;
  }
}

void RtfToPlainText(CString& strOut, const CString& strFragment, int nOffset, const std::vector<int>* pSwitches)
{
  InitFormulaCharTables();
  std::string s = strFragment.str();

  // The last "]" of the fragment: a "[" behind it closes nowhere (searched for once, not at every
  // "[").
  const std::size_t lastClose = s.rfind(']');
  const auto closing = [&s, lastClose](std::size_t i) {
    return lastClose == std::string::npos || lastClose < i ? std::string::npos : s.find(']', i);
  };

  // 1. Letters in the Symbol font become their Greek names.
  if (pSwitches && !pSwitches->empty() && s.size() < 10000) {
    // The mask keeps the length of s but blanks out control words and bracketed parts, so that
    // their letters do not become Greek names.
    std::string mask = s;
    for (std::size_t i = 0; i < mask.size();) {
      std::size_t end = i + 1;
      if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] != '\\') {
        end = ControlEnd(s, i);
      } else if (s[i] == '[') {
        const std::size_t close = closing(i);
        end = close == std::string::npos ? i + 1 : close + 1;
        if (close == std::string::npos) {
          ++i;
          continue;
        }
      } else {
        ++i;
        continue;
      }
      for (std::size_t k = i; k < end; ++k)
        mask[k] = ' ';
      i = end;
    }
    const std::vector<int>& sw = *pSwitches;
    std::string out;
    std::size_t k = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      // The switches count positions in the text the fragment was taken from, where it begins at
      // nOffset. This step therefore comes before any removal, which would shift them.
      const long p = nOffset + static_cast<long>(i);
      // k stops at the first switch at or behind p, so sw[k - 1] is the last one before it, and a
      // negative one begins Symbol text. With -10 and 20 the characters 11 to 20 are replaced, an
      // "a" by "alpha". The switches must rise in absolute value; behind the last one nothing is
      // replaced.
      while (k < sw.size() && std::labs(sw[k]) < p)
        ++k;
      const char* greek = Tables().greek[static_cast<unsigned char>(mask[i])];
      if (k < sw.size() && k > 0 && sw[k - 1] < 0 && *greek)
        out += greek;
      else
        out += s[i];
    }
    s = std::move(out);
  }

  // 2. Cell ends separate words.
  for (std::size_t at = s.find("\\cell "); at != std::string::npos; at = s.find("\\cell ", at + 1))
    s[at + 4] = ' ';

  // 3. Control words and bracketed parts go; braces and everything else stay.
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '\\' && i + 1 < s.size() && s[i + 1] == '\\') {
      out += '\\';
      i += 2;
    } else if (c == '\\') {
      std::size_t next = i + 1;
      AppendControlText(out, s, i, ControlEnd(s, i), next);
      i = next;
    } else if (c == '[') {
      // A closed part goes with its brackets, so "q[kN/m]" becomes "q"; an unclosed "[" stays as
      // text.
      const std::size_t close = closing(i);
      if (close == std::string::npos) {
        out += c;
        ++i;
      } else {
        i = close + 1;
      }
    } else {
      out += c;
      ++i;
    }
  }

  // 4. The hide markers, "/*" in one pass, then "*/" (so "/**/" leaves nothing and "*/*" a "*").
  for (const char* marker : {"/*", "*/"}) {
    std::string kept;
    kept.reserve(out.size());
    for (std::size_t i = 0; i < out.size();) {
      if (out.compare(i, 2, marker) == 0) {
        i += 2;
        // what the erasing joined may form the marker again: "//**" loses both
        while (!kept.empty() && i < out.size() && kept.back() == marker[0] && out[i] == marker[1]) {
          kept.pop_back();
          ++i;
        }
        continue;
      }
      kept += out[i++];
    }
    out = std::move(kept);
  }
  strOut = out.c_str();
}

// ---- Tests of a formula's parts

bool ExtractCharRun(CString& strText, FormulaCharClass cls, bool bFromEnd)
{
  // strText is replaced even when the run is empty, so the tests below work on copies. Blanks at
  // the chosen end are skipped: "2*b_w" read from its end as a name gives "b_w".
  InitFormulaCharTables();
  const std::string s = strText.str();
  const bool* table = Tables().cls[cls];
  if (!bFromEnd) {
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ')
      ++b;
    std::size_t e = b;
    while (e < s.size() && table[static_cast<unsigned char>(s[e])])
      ++e;
    strText = s.substr(b, e - b).c_str();
  } else {
    std::size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ')
      --e;
    std::size_t b = e;
    while (b > 0 && table[static_cast<unsigned char>(s[b - 1])])
      --b;
    strText = s.substr(b, e - b).c_str();
  }
  return !strText.IsEmpty();
}

bool IsExpressionText(CString& strText)
{
  CString e = Trimmed(strText.str()).c_str();
  if (!ExtractCharRun(e, CharClassExpression, false))
    return false;
  strText = e;
  return true;
}

bool IsVariableName(CString& strText)
{
  const CString x = Trimmed(strText.str()).c_str();
  CString upper = x;
  upper.MakeUpper();
  if (upper.Find("SUMME") >= 0)
    return false;
  CString e = x, n = x;
  ExtractCharRun(e, CharClassExpression, false);
  // The trailing name must be at least as long as the leading expression: "a+b" has 1 against 3
  // and fails, "h_1" passes. GetAt(0) is reached with a run that is not empty.
  if (!ExtractCharRun(n, CharClassName, true) || n.GetLength() < e.GetLength() || IsDigit(n.GetAt(0)))
    return false;
  strText = n;
  return true;
}

bool IsResultField(CString& strText)
{
  const CString x = Trimmed(strText.str()).c_str();
  // e stays the whole text when no expression run opens it, as with "#.##", so what stands behind
  // the field counts too: "#.## kN" has 7 against 4 and fails, "12,5" passes.
  CString e = x, run = x, r = x;
  if (ExtractCharRun(run, CharClassExpression, false))
    e = run;
  if (!ExtractCharRun(r, CharClassResult, false) || r.GetLength() < e.GetLength())
    return false;
  strText = r;
  return true;
}

int GetResultDecimals(const CString& strResult)
{
  // A number sets its own places: "12,50" gives 2 and "12" gives 0. A pattern such as "#.###"
  // gives 3, and a text with neither gets 2. The comma is turned first, as ReadNumber knows the
  // point alone.
  std::string r = strResult.str();
  for (char& c : r)
    if (c == ',')
      c = '.';
  double v = 0;
  if (ReadNumber(r, v, false)) {
    const std::size_t point = r.find('.');
    if (point == std::string::npos)
      return 0;
    int n = 0;
    for (std::size_t i = point + 1; i < r.size() && IsDigit(r[i]); ++i)
      ++n;
    return n;
  }
  const std::size_t at = r.find("#.");
  if (at == std::string::npos)
    return 2;
  int n = 0;
  for (std::size_t i = at + 2; i < r.size() && r[i] == '#'; ++i)
    ++n;
  return n;
}

CString RtfEscaped(const CString& strText)
{
  return PlovenLiteralText(strText.str()).c_str();
}

CString CutText(const char* pszText, int nMostChars)
{
  const std::string_view text = pszText ? pszText : "";
  int chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
      continue;  // within a character
    // Continuation bytes are not counted, so the cut falls between characters. With nMostChars 3
    // "abcd" becomes "abc…" and "abc" stays; the ellipsis comes on top of the limit.
    if (chars++ == nMostChars)
      return (std::string(text.substr(0, i)) + "\u2026").c_str();
  }
  return std::string(text).c_str();
}

CString RtfAnsiEscaped(const CString& strText)
{
  // Backslashes and braces pass unchanged, so control words in the text stay control words; only
  // characters from 0x80 on are rewritten.
  const std::string& in = strText.str();
  if (std::all_of(in.begin(), in.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return strText;
  std::string out;
  static const char* const hex = "0123456789abcdef";
  const auto unit = [&out](long u) {
    if (u > 32767)
      u -= 65536;
    out += "\\u" + std::to_string(u) + "?";
  };
  for (const char32_t cp : Utf32OfUtf8(in)) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    int byte = -1;
    for (int b = 0x80; b <= 0xFF && byte < 0; ++b)
      if (Cp1252CodePoint(static_cast<unsigned char>(b)) == cp)
        byte = b;
    if (byte >= 0) {
      out += "\\'";
      out += hex[byte >> 4];
      out += hex[byte & 0xF];
    } else if (cp <= 0xFFFF) {
      unit(static_cast<long>(cp));
    } else {
      const char32_t v = cp - 0x10000;
      unit(static_cast<long>(0xD800 + (v >> 10)));
      unit(static_cast<long>(0xDC00 + (v & 0x3FF)));
    }
  }
  return out.c_str();
}

namespace {

// Whether something other than groups and blanks stands in [from, to) outside groups: a table
// entry without braces.
bool HasBracelessEntry(const std::string& text, std::size_t from, std::size_t to)
{
  int depth = 0;
  for (std::size_t i = from; i < to && i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      --depth;
    } else if (c == '\\') {
      // Outside groups a control word already belongs to a font without braces. Within a group the
      // next character is passed over, as it may be an escaped brace.
      if (depth == 0)
        return true;
      ++i;
    } else if (depth == 0 && c != ' ' && c != '\r' && c != '\n') {
      return true;
    }
  }
  return false;
}

// Whether the font table holds the printout's fonts.
void FindPrintoutFonts(const CRtfFontTable& table, bool& arial, bool& symbol)
{
  arial = symbol = false;
  for (int i = 0; i < table.GetCount(); ++i) {
    CString key = table.GetKey(i);
    // Letter case and the "_" that AddEntry puts behind repeated names are taken away, so "ARIAL_"
    // counts as Arial while "Arial Narrow" does not.
    key.MakeLower();
    key.Remove('_');
    arial = arial || key == "arial";
    symbol = symbol || key == "symbol";
  }
}

}  // namespace

int MissingPrintoutFonts(const RtfBufferList& pages)
{
  CRtfFontTable table;
  int start = -1, end = -1;
  table.Parse(pages, "\\fonttbl", start, end);
  bool arial = false, symbol = false;
  FindPrintoutFonts(table, arial, symbol);
  // A page without a font table lacks both. AddPrintoutFonts uses the same test, so this count
  // matches the entries it adds.
  return (arial ? 0 : 1) + (symbol ? 0 : 1);
}

bool AddPrintoutFonts(RtfBufferList& pages)
{
  CRtfFontTable table;
  int start = -1, end = -1;
  table.Parse(pages, "\\fonttbl", start, end);
  bool arial = false, symbol = false;
  FindPrintoutFonts(table, arial, symbol);
  if (arial && symbol)
    return false;
  std::vector<int> numbers;
  for (int i = 0; i < table.GetCount(); ++i)
    numbers.push_back(table.GetNumber(i));
  // Each number handed out is noted at once, or Arial and Symbol would get the same one: with just
  // 0 in use they get 1 and 2.
  const auto freeNumber = [&numbers] {
    int n = 0;
    while (std::find(numbers.begin(), numbers.end(), n) != numbers.end())
      ++n;
    numbers.push_back(n);
    return std::to_string(n);
  };
  std::string entries;
  if (!arial)
    entries += "{\\f" + freeNumber() + "\\fswiss\\fcharset0 Arial;}";
  if (!symbol)
    entries += "{\\f" + freeNumber() + "\\fnil\\fcharset2 Symbol;}";
  std::string text = PageText(pages);
  const std::size_t words = start >= 0 ? static_cast<std::size_t>(start) + std::strlen("\\fonttbl") : 0;
  if (start >= 0 && end >= 0 && HasBracelessEntry(text, words, static_cast<std::size_t>(end))) {
    // A font written without braces ("{\\fonttbl\\f0\\froman Times;}", the form of a table of
    // one font) is put in braces, as it must stand beside others (behind groups a reader loses
    // it); the new entries open the table, the page's own follow with their numbers.
    std::string rebuilt = entries;
    for (int i = 0; i < table.GetCount(); ++i)
      rebuilt += table.GetText(i).str();
    // end lies on the table's closing brace, which therefore stays. The fonts keep their numbers,
    // so the references in the page need no change.
    text.replace(words, static_cast<std::size_t>(end) - words, rebuilt);
  } else if (start >= 0) {
    // the new entries open the table
    text.insert(words, entries);
  } else {
    // a page without a font table gets one before its first group (the colour table), else
    // after its header words
    std::size_t at = text.find('{', 1);
    if (at == std::string::npos)
      at = text.rfind('}') == std::string::npos ? text.size() : text.rfind('}');
    text.insert(at, "{\\fonttbl" + entries + "}");
  }
  SetPageText(pages, text);
  return true;
}

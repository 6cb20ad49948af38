#include "printout_rtf.h"

#include <set>
#include <string_view>

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Groups that belong to a document's header and have no place in a body.
const std::set<std::string_view> kHeaderGroups = {
  "fonttbl", "colortbl", "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
  "footerr", "footerf", "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "pgdsctbl", "xmlnstbl",
  "themedata", "colorschememapping", "datastore", "latentstyles", "defchp", "defpap", "template"};

// Destinations: words that send the rest of their group somewhere else than the text.
const std::set<std::string_view> kDestinations = {
  "fonttbl", "colortbl", "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
  "footerr", "footerf", "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "pgdsctbl", "xmlnstbl",
  "themedata", "colorschememapping", "datastore", "latentstyles", "defchp", "defpap", "template", "generator",
  "pict", "object", "objdata", "objclass", "objname", "result", "field", "fldinst", "fldrslt", "footnote",
  "annotation", "atnid", "atnauthor", "atnref", "atndate", "atrfstart", "atrfend", "bkmkstart", "bkmkend", "xe",
  "tc", "txe", "rxe", "comment", "author", "title", "subject", "keywords", "doccomm", "operator", "company",
  "manager", "category", "hlinkbase", "pntext", "pntxta", "pntxtb", "listtext", "shp", "shpinst", "shptxt",
  "shppict", "nonshppict", "sp", "sn", "sv", "nesttableprops", "nonesttables", "blipuid", "panose", "falt",
  "fname", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "mmathPr", "userprops", "docvar",
  "passwordhash", "protusertbl", "listpicture", "fchars", "lchars", "background", "pgptbl", "wgrffmtfilter",
  "ud", "upr", "private", "buptim", "creatim", "printim", "revtim", "xmlopen", "xmlclose", "xmlattrname",
  "xmlattrvalue", "formfield", "datafield", "ffname", "ffdeftext", "ffformat", "ffhelptext", "ffstattext",
  "ffentrymcr", "ffexitmcr", "ffl", "mhtmltag", "htmltag", "factoidname", "oldcprops", "oldpprops", "oldsprops",
  "oldtprops", "pn", "pnseclvl", "sectnum", "dptxbxtext", "do", "gridtbl", "tcn"};

struct Word {
  std::string_view name;
  bool hasParam = false;
  long long param = 0;  // held within ±1e12 (more digits are out of range anyway)
  std::size_t end = 0;  // behind the word and its delimiter blank
};

// A parameter a reader takes: a signed 32-bit number; "\\u" a UTF-16 unit, signed or not.
bool ParamInRange(const Word& w)
{
  if (!w.hasParam)
    return true;
  if (w.name == "u")
    return w.param >= -32768 && w.param <= 65535;
  return w.param >= -2147483648LL && w.param <= 2147483647LL;
}

Word ReadWord(const std::string& s, std::size_t i)
{
  Word w;
  std::size_t j = i + 1;
  while (j < s.size() && IsLetter(s[j]))
    ++j;
  w.name = std::string_view(s).substr(i + 1, j - i - 1);
  std::size_t p = j;
  const bool negative = p < s.size() && s[p] == '-';
  if (negative)
    ++p;
  std::size_t d = p;
  long long value = 0;
  for (; d < s.size() && IsDigit(s[d]); ++d)
    if (value < 1000000000000LL)
      value = value * 10 + (s[d] - '0');
  if (d > p) {
    w.hasParam = true;
    w.param = negative ? -value : value;
    j = d;
  }
  if (j < s.size() && s[j] == ' ')
    ++j;
  w.end = j;
  return w;
}

// The end of the group that opens at i (behind its "}"), or the text's end.
std::size_t GroupEnd(const std::string& s, std::size_t i)
{
  int depth = 0;
  for (std::size_t k = i; k < s.size(); ++k) {
    const char c = s[k];
    if (c == '\\') {
      if (k + 1 < s.size() && IsLetter(s[k + 1])) {
        const Word w = ReadWord(s, k);
        if (w.name == "bin" && w.hasParam && w.param > 0)
          k = std::min(s.size(), w.end + static_cast<std::size_t>(w.param)) - 1;
        else
          k = w.end - 1;
      } else {
        ++k;
      }
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth == 0) {
      return k + 1;
    }
  }
  return s.size();
}

// The first control word of the group at i, looking past "\*".
std::string_view FirstWord(const std::string& s, std::size_t i)
{
  std::size_t k = i + 1;
  if (s.compare(k, 2, "\\*") == 0)
    k += 2;
  while (k < s.size() && (s[k] == ' ' || s[k] == '\r' || s[k] == '\n'))
    ++k;
  if (k + 1 < s.size() && s[k] == '\\' && IsLetter(s[k + 1]))
    return ReadWord(s, k).name;
  return {};
}

// Something dropped after a control word without its delimiter would join the word with what
// follows ("\\ansi" and "Text" make "\\ansiText"): the word gets its blank.
void Delimit(std::string& out)
{
  std::size_t k = out.size();
  while (k > 0 && IsDigit(out[k - 1]))
    --k;
  if (k > 0 && k < out.size() && out[k - 1] == '-')
    --k;
  const std::size_t letters = k;
  while (k > 0 && IsLetter(out[k - 1]))
    --k;
  if (k == letters || k == 0 || out[k - 1] != '\\')
    return;
  std::size_t slashes = 0;
  while (k > slashes && out[k - 1 - slashes] == '\\')
    ++slashes;
  if (slashes % 2 == 1)
    out += ' ';
}

// Words of a document's header before its first text.
const std::set<std::string_view> kHeaderWords = {
  "rtf", "ansi", "mac", "pc", "pca", "ansicpg", "deff", "adeff", "deflang", "deflangfe", "adeflang", "fbidis",
  "nouicompat", "stshfdbch", "stshfloch", "stshfhich", "stshfbi"};

}  // namespace

std::size_t RtfDocumentHeaderEnd(const std::string& s)
{
  const auto blanks = [&s](std::size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\r' || s[i] == '\n'))
      ++i;
    return i;
  };
  std::size_t i = blanks(0);
  if (s.compare(i, 5, "{\\rtf") != 0)
    return 0;
  ++i;
  for (;;) {
    i = blanks(i);
    if (i + 1 < s.size() && s[i] == '\\' && IsLetter(s[i + 1])) {
      const Word w = ReadWord(s, i);
      if (!kHeaderWords.count(w.name))
        return i;
      i = w.end;
    } else if (i < s.size() && s[i] == '{') {
      const std::string_view first = FirstWord(s, i);
      if (!kHeaderGroups.count(first) && first != "generator")
        return i;
      i = GroupEnd(s, i);
    } else {
      return i;
    }
  }
}

std::string CheckedRtfBody(const std::string& s, bool& bChanged)
{
  bChanged = false;
  std::string out;
  out.reserve(s.size() + 16);
  int depth = 0;
  bool groupStart = false;  // nothing but "\*" since the last "{"
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '{') {
      if (kHeaderGroups.count(FirstWord(s, i))) {
        i = GroupEnd(s, i);
        bChanged = true;
        Delimit(out);
        continue;
      }
      out += c;
      ++depth;
      ++i;
      groupStart = true;
      continue;
    }
    if (c == '}') {
      if (depth == 0) {
        bChanged = true;  // it would close the printout itself
      } else {
        out += c;
        --depth;
      }
      ++i;
      groupStart = false;
      continue;
    }
    if (c == '\\' && i + 1 < s.size() && IsLetter(s[i + 1])) {
      const Word w = ReadWord(s, i);
      if (w.name == "bin") {
        const std::size_t data = w.hasParam && w.param > 0 ? static_cast<std::size_t>(w.param) : 0;
        i = std::min(s.size(), w.end + data);
        bChanged = true;
        Delimit(out);
        continue;
      }
      // a word a reader cannot take: a number beyond its range
      if (w.name == "rtf" || (kDestinations.count(w.name) && !groupStart) || !ParamInRange(w)) {
        i = w.end;
        bChanged = true;
        Delimit(out);
        continue;
      }
      out.append(s, i, w.end - i);
      i = w.end;
      groupStart = false;
      continue;
    }
    if (c == '\\' && i + 1 < s.size() && s[i + 1] == '*') {
      if (!groupStart) {
        bChanged = true;  // an ignorable destination that does not open its group
        Delimit(out);
      } else {
        out += "\\*";
      }
      i += 2;
      continue;
    }
    if (c == '\\') {
      const std::size_t n = i + 1 < s.size() ? (s[i + 1] == '\'' ? 4 : 2) : 1;
      if (n == 1) {
        out += "\\\\";  // a lone backslash at the end is a character
        bChanged = true;
      } else if (n == 4 && !(i + 3 < s.size() && IsHex(s[i + 2]) && IsHex(s[i + 3]))) {
        // "\\'" stands for the byte of two hex digits; without them it is no RTF and would take
        // what follows (a brace) as its digits: the two characters go, what follows stays
        bChanged = true;
        Delimit(out);
        i += 2;
        continue;
      } else {
        out.append(s, i, std::min(n, s.size() - i));
      }
      i += n;
      groupStart = false;
      continue;
    }
    out += c;
    if (c != ' ' && c != '\r' && c != '\n')
      groupStart = false;
    ++i;
  }
  if (depth > 0)
    bChanged = true;
  out.append(static_cast<std::size_t>(depth), '}');
  return out;
}

std::string WithoutControlWord(const std::string& s, const std::string& name)
{
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '\\' && i + 1 < s.size() && IsLetter(s[i + 1])) {
      const Word w = ReadWord(s, i);
      if (w.name == name && !w.hasParam) {
        i = w.end;
        if (i < s.size() && (IsLetter(s[i]) || IsDigit(s[i]) || s[i] == ' ' || s[i] == '-'))
          Delimit(out);
        continue;
      }
      out.append(s, i, w.end - i);
      i = w.end;
      continue;
    }
    if (s[i] == '\\' && i + 1 < s.size()) {
      out.append(s, i, 2);
      i += 2;
      continue;
    }
    out += s[i++];
  }
  return out;
}

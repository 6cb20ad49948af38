#include "rtf_text.h"

#include <text_utf8.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The report's Symbol font (its font table's \\f2).
const int kSymbolFont = 2;

// Unicode code points of the Windows-1252 bytes 0x80..0x9F (0 where the byte is unassigned).
const char32_t kCp1252High[32] = {
  0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
  0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// The Windows-1252 byte of a code point, or -1.
int Cp1252Byte(char32_t cp)
{
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp >= 0xA0 && cp <= 0xFF) return static_cast<int>(cp);
  // The table index is the byte's offset from 0x80: U+2013 stands at index 22 and gives 0x96. Zero
  // entries are passed over, as they mark unassigned bytes and not the code point 0.
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] != 0 && kCp1252High[i] == cp) return 0x80 + i;
  return -1;
}

char32_t Cp1252ToUnicode(unsigned char b)
{
  // An unassigned byte keeps its own number, 0x81 becoming U+0081, so the table's 0 is not handed
  // out as a character.
  if (b >= 0x80 && b < 0xA0) return kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : b;
  return b;
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when it is not valid UTF-8.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp)
{
  const auto b0 = static_cast<unsigned char>(text[i]);
  std::size_t len;
  char32_t min;
  // The lead byte gives the length, the first bits and the smallest value that needs this length.
  // For E2 89 A4 the bits grow from 0x2 to 0x89 to 0x2264, the sign "less or equal". Continuation
  // bytes, C0, C1 and anything above F4 cannot start a sequence.
  if (b0 >= 0xC2 && b0 <= 0xDF) { len = 2; cp = b0 & 0x1F; min = 0x80; }
  else if (b0 >= 0xE0 && b0 <= 0xEF) { len = 3; cp = b0 & 0x0F; min = 0x800; }
  else if (b0 >= 0xF0 && b0 <= 0xF4) { len = 4; cp = b0 & 0x07; min = 0x10000; }
  else return 0;
  // Must come before the loop, which reads len - 1 further bytes.
  if (i + len > text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Refuses overlong forms (E0 80 80 would give 0), values above the Unicode range and lone
  // surrogates.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

void AppendHexByte(std::string& out, int b)
{
  static const char* hex = "0123456789abcdef";
  out += "\\'";
  out += hex[(b >> 4) & 0xF];
  out += hex[b & 0xF];
}

void AppendUnicodeUnit(std::string& out, int unit)
{
  // RTF writes \u with a signed 16-bit number, followed by the fallback character.
  if (unit > 32767) unit -= 65536;
  out += "\\u";
  out += std::to_string(unit);
  out += '?';
}

void AppendCodePoint(std::string& out, char32_t cp)
{
  const int b = Cp1252Byte(cp);
  if (b >= 0x80) {
    AppendHexByte(out, b);
  } else if (cp <= 0xFFFF) {
    AppendUnicodeUnit(out, static_cast<int>(cp));
  } else {
    const char32_t v = cp - 0x10000;
    AppendUnicodeUnit(out, static_cast<int>(0xD800 + (v >> 10)));
    AppendUnicodeUnit(out, static_cast<int>(0xDC00 + (v & 0x3FF)));
  }
}

// Appends the non-ASCII character at text[i]; returns the bytes it took.
std::size_t AppendNonAscii(std::string& out, std::string_view text, std::size_t i)
{
  char32_t cp = 0;
  const std::size_t len = DecodeUtf8(text, i, cp);
  if (len == 0) {
    // Only the one byte is taken, so decoding starts afresh at the next. In "Ma\xE4 ung" the E4
    // announces three bytes, but a blank follows, and it becomes \'e4.
    AppendHexByte(out, static_cast<unsigned char>(text[i]));
    return 1;
  }
  AppendCodePoint(out, cp);
  return len;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// True when out ends in a control word without its delimiter ("\cf6", "\b").
bool EndsInControlWord(const std::string& out)
{
  // Scans backwards over the digits, a minus sign, the letters and then the backslash. The minus
  // counts only when digits follow it.
  std::size_t j = out.size();
  while (j > 0 && IsDigit(out[j - 1])) --j;
  if (j > 0 && j < out.size() && out[j - 1] == '-') --j;
  std::size_t k = j;
  while (k > 0 && IsAsciiLetter(out[k - 1])) --k;
  if (k == j || k == 0 || out[k - 1] != '\\') return false;
  // An even run of backslashes is made of escaped pairs, so "\\cf6" with two of them is printed
  // text and needs no delimiter.
  std::size_t slashes = 0;
  while (k > slashes && out[k - 1 - slashes] == '\\') ++slashes;
  return slashes % 2 == 1;
}

}  // namespace

void AppendRtfText(std::string& out, std::string_view text, bool lineBreaks)
{
  // Groups opened by this fragment and not yet closed; a "}" at depth 0 would close a group of the
  // surrounding document.
  int depth = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const auto uc = static_cast<unsigned char>(c);
    if (c == '\\') {
      if (i + 1 >= text.size()) {
        out += "\\\\";
        ++i;
        continue;
      }
      const char n = text[i + 1];
      if (static_cast<unsigned char>(n) >= 0x80) {
        out += "\\\\";  // a backslash before a non-ASCII character is a plain backslash
        ++i;
        continue;
      }
      if (n == '\'') {
        out.append(text.substr(i, 2));
        i += 2;
        for (int k = 0; k < 2 && i < text.size() && IsHex(text[i]); ++k) out += text[i++];
        continue;
      }
      if (IsAsciiLetter(n)) {
        std::size_t j = i + 1;
        while (j < text.size() && IsAsciiLetter(text[j])) ++j;
        // The minus belongs to the control word only when a digit follows. A delimiting blank is
        // left in the text and copied by a later pass.
        if (j < text.size() && text[j] == '-' && j + 1 < text.size() && IsDigit(text[j + 1])) ++j;
        while (j < text.size() && IsDigit(text[j])) ++j;
        out.append(text.substr(i, j - i));
        // A footnote's text takes the report's footnote paragraph, as word processors write it.
        if (text.substr(i, j - i) == "\\footnote") out += "\\pard\\plain\\s7\\ql\\f0\\fs20";
        i = j;
        continue;
      }
      out.append(text.substr(i, 2));  // control symbol: \{ \} \\ \~ \- \* …
      i += 2;
      continue;
    }
    if (c == '{') {
      ++depth;
      out += c;
      ++i;
      continue;
    }
    if (c == '}') {
      if (depth > 0) {
        --depth;
        out += c;
      } else {
        out += "\\}";
      }
      ++i;
      continue;
    }
    if (uc >= 0x80) {
      i += AppendNonAscii(out, text, i);
      continue;
    }
    if (lineBreaks) {
      // The blank ends the control word, so that following letters are not read as part of it.
      // Since "\r" is dropped below, "\r\n" gives a single \line.
      if (c == '\n') { out += "\\line "; ++i; continue; }
      if (c == '\t') { out += "\\tab "; ++i; continue; }
      if (c == '\r' || uc < 0x20) { ++i; continue; }
    }
    out += c;
    ++i;
  }
  out.append(static_cast<std::size_t>(depth), '}');
}

std::string RtfText(std::string_view text, bool lineBreaks)
{
  std::string out;
  out.reserve(text.size() + 16);
  AppendRtfText(out, text, lineBreaks);
  return out;
}

void AppendRtfLiteral(std::string& out, std::string_view text)
{
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes would be negative, fall below 0x20 and be dropped without
    // this cast.
    const auto uc = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (c == '\t' || c == '\n') {
      out += ' ';
    } else if (uc >= 0x20 && uc != 0x7F) {
      out += c;
    }
  }
}

bool IsSafeRtfFragment(std::string_view text)
{
  static const std::string_view kRefused[] = {
      "bin", "rtf", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
      "footerf", "info", "field", "fldinst", "pict", "object", "objdata", "fonttbl", "colortbl",
      "stylesheet", "listtable", "listoverridetable", "revtbl", "xe", "tc", "txe", "sp", "shp",
      "shpinst", "nonshppict", "datafield", "docvar", "template", "themedata", "do"};
  int depth = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      // Checked at each brace, as "}{" also sums to zero but closes a group it did not open.
      if (--depth < 0) return false;
    } else if (c == '\\') {
      // a backslash that ends the text escapes what follows it in the report
      if (i + 1 >= text.size()) return false;
      const char n = text[i + 1];
      if (n == '*') return false;
      // a hex escape is \' with two hex digits; a broken one is no valid RTF
      if (n == '\'') {
        if (i + 3 >= text.size() || !IsHex(text[i + 2]) || !IsHex(text[i + 3])) return false;
        i += 4;
        continue;
      }
      if (IsAsciiLetter(n)) {
        std::size_t j = i + 1;
        while (j < text.size() && IsAsciiLetter(text[j])) ++j;
        // Letters only, compared as a whole: a number after the word does not hide it ("\bin999"
        // is still "bin"), while "binx" is another word.
        const std::string_view word = text.substr(i + 1, j - i - 1);
        for (const std::string_view refused : kRefused)
          if (word == refused) return false;
        i = j;
        continue;
      }
      // Skips the symbol with its backslash, so "\{" and "\}" do not change the depth.
      i += 2;
      continue;
    }
    ++i;
  }
  return depth == 0;
}

void AppendRtfPlain(std::string& out, std::string_view text)
{
  std::string literal;
  AppendRtfLiteral(literal, text);
  std::size_t i = 0;
  while (i < literal.size()) {
    if (static_cast<unsigned char>(literal[i]) >= 0x80) {
      i += AppendNonAscii(out, literal, i);
    } else {
      out += literal[i];
      ++i;
    }
  }
}

namespace {
// The control word whose backslash stands at text[i]: its letters, its number (with its sign;
// empty when it has none) and where the text goes on (after the space that ends it).
struct ControlWord {
  std::string_view word, number;
  std::size_t end = 0;
};
// Expects a letter after the backslash, which both callers check. A minus without digits gives the
// number "-". The views point into text and live no longer than it does.
ControlWord ReadControlWord(std::string_view text, std::size_t i)
{
  std::size_t j = i + 1;
  while (j < text.size() && IsAsciiLetter(text[j])) ++j;
  std::size_t p = j;
  if (p < text.size() && text[p] == '-') ++p;
  while (p < text.size() && IsDigit(text[p])) ++p;
  ControlWord cw{text.substr(i + 1, j - i - 1), text.substr(j, p - j), p};
  if (cw.end < text.size() && text[cw.end] == ' ') ++cw.end;
  return cw;
}
} // namespace

std::string StripRtfControls(std::string_view text)
{
  std::string out;
  std::size_t i = 0;
  int skipFallback = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '{' || c == '}') { ++i; continue; }
    if (c != '\\') {
      if (skipFallback > 0) { --skipFallback; ++i; continue; }
      out += c;
      ++i;
      continue;
    }
    if (i + 1 >= text.size()) break;
    const char n = text[i + 1];
    if (n == '\\' || n == '{' || n == '}') { out += n; i += 2; continue; }
    if (n == '\'' && i + 3 < text.size() && IsHex(text[i + 2]) && IsHex(text[i + 3])) {
      const int b = std::stoi(std::string(text.substr(i + 2, 2)), nullptr, 16);
      AppendUtf8CodePoint(out, Cp1252ToUnicode(static_cast<unsigned char>(b)));
      i += 4;
      continue;
    }
    if (IsAsciiLetter(n)) {
      const ControlWord cw = ReadControlWord(text, i);
      // std::stol throws when it finds no digits, hence the tests for an empty number and a lone
      // minus.
      if (cw.word == "u" && !cw.number.empty() && cw.number != "-") {
        long v = std::stol(std::string(cw.number));
        // Undoes the signed 16-bit form: -3 stands for 65533.
        if (v < 0) v += 65536;
        AppendUtf8CodePoint(out, static_cast<char32_t>(v));
        skipFallback = 1;
      } else if (cw.word == "tab") {
        out += ' ';
      }
      i = cw.end;
      continue;
    }
    // Other control symbols, such as "\~" and "\*", go together with their backslash and leave no
    // text.
    i += 2;
  }
  return out;
}

bool OnlySymbolFontText(std::string_view text)
{
  // the font of each group, from the fragment's start (the text font) inwards
  std::vector<int> fonts{0};
  bool any = false;
  int skipFallback = 0;
  // False ends the whole check: a character that is not blank was printed in another font. Blanks
  // pass in any font and do not count as printed.
  const auto printed = [&](char c) {
    if (c == ' ') return true;
    any = true;
    return fonts.back() == kSymbolFont;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // A group inherits the current font, and its end brings the outer one back: in "{\f2 \'a3}
    // 1.00" the "1" is in font 0 again and the answer is false. The first entry is not popped, so
    // back() stays valid.
    if (c == '{') { fonts.push_back(fonts.back()); ++i; continue; }
    if (c == '}') { if (fonts.size() > 1) fonts.pop_back(); ++i; continue; }
    if (c == '\r' || c == '\n') { ++i; continue; }
    if (c != '\\') {
      ++i;
      if (skipFallback > 0) { --skipFallback; continue; }
      if (!printed(c)) return false;
      continue;
    }
    if (i + 1 >= text.size()) break;
    const char n = text[i + 1];
    if (n == '\\' || n == '{' || n == '}' || n == '~' || n == '\'') {
      // The 'x' stands for any character that is not blank; only "\~", the non-breaking space,
      // counts as one.
      if (!printed(n == '~' ? ' ' : 'x')) return false;
      i += n == '\'' ? 4 : 2;
      continue;
    }
    if (IsAsciiLetter(n)) {
      const ControlWord cw = ReadControlWord(text, i);
      if (cw.word == "f") fonts.back() = cw.number.empty() ? 0 : std::atoi(std::string(cw.number).c_str());
      else if (cw.word == "plain") fonts.back() = 0;
      else if (cw.word == "u" && !cw.number.empty()) {
        if (!printed('x')) return false;
        skipFallback = 1;
      } else if (cw.word == "tab" || cw.word == "line") {
        printed(' ');
      }
      i = cw.end;
      continue;
    }
    i += 2;
  }
  return any;
}

std::string FormatFixed(double value, int decimals)
{
  if (decimals < 0) decimals = 0;
  // The largest double has 309 digits before the point, so the up to nine decimals of a number
  // template fit. A result too long for the buffer gives "***".
  char buf[512];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (res.ec != std::errc()) return "***";
  std::string s(buf, res.ptr);
  // A text without a digit from 1 to 9 is a rounded zero: -0.001 with two decimals gives "-0.00"
  // and loses its sign. The test for a finite value keeps the sign of "-inf", which has no such
  // digit either.
  if (!s.empty() && s[0] == '-' && s.find_first_of("123456789") == std::string::npos &&
      std::isfinite(value))
    s.erase(0, 1);
  return s;
}

std::string FormatNumberTemplate(std::string_view templ, double value)
{
  std::string out;
  for (std::size_t i = 0; i < templ.size(); ++i) {
    if (templ[i] == '@' && i + 1 < templ.size() && IsDigit(templ[i + 1])) {
      // Looks at the output so far, so "\cf6@1" with 2.5 becomes "\cf6 2.5" and not the control
      // word "\cf62".
      if (EndsInControlWord(out)) out += ' ';
      // One digit is read: "@12" gives the value with one decimal, followed by a "2".
      out += FormatFixed(value, templ[i + 1] - '0');
      ++i;
    } else {
      out += templ[i];
    }
  }
  return out;
}

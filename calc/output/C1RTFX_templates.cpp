// Template lines: translation cell by cell, placeholders into printf conversions, and the loading
// of a block of lines into the writer's slots and row formats.
#include "C1RTFX.h"

#include "C1Ostrel.h"
#include "debug_streams.h"
#include "korvel_strings.h"

#include <sarnik.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// First part of the context that TranslateZeile looks texts up in; the library name and "rtf"
// complete it, and a text found under a different library does not count.
const char kAusgabe[] = "Ostrel Ausgabe";

// The int in up to three characters from `start` (leading blanks, a sign, digits); 0 when there
// is none, as for a group of blanks.
int IntOf3(const CString& text, int start)
{
  // The group may be shorter than three characters at the end of a line; whatever is there is
  // read. Digits stop at the first other character, so " 1 " gives 1 and " -5" gives -5, but "- 5"
  // gives 0 because the blank follows the sign.
  const CString part = text.Mid(start, 3);
  const char* p = part;
  while (*p == ' ')
    ++p;
  int sign = 1;
  if (*p == '-' || *p == '+') {
    sign = *p == '-' ? -1 : 1;
    ++p;
  }
  int value = 0;
  while (*p >= '0' && *p <= '9')
    value = value * 10 + (*p++ - '0');
  return sign * value;
}

// Copies at most length - 1 bytes and always terminates the buffer, unless there is none or its
// length is not positive. The text is UTF-8, so a cut moves back while the first dropped byte is a
// continuation byte: "ä" with length 2 leaves an empty string, not half a character.
void CopyToBuffer(const CString& text, char* buffer, int length)
{
  if (!buffer || length <= 0)
    return;
  int n = std::min(text.GetLength(), length - 1);
  // never leave half a UTF-8 sequence at the end of a cut text
  while (n > 0 && n < text.GetLength() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
    --n;
  std::memcpy(buffer, static_cast<const char*>(text), static_cast<size_t>(n));
  buffer[n] = 0;
}

// Empty cells skip the lookup, and a debug user gets the source text back, so templates can be
// read in their stored wording.
CString TranslateCell(const char* application, const char* library, const char* cls,
                      const CString& text)
{
  if (text.IsEmpty())
    return CString();
  if (IsDebugUser())
    return text;
  return CString(SARNIK_Translate(application, library, cls, text));
}
}  // namespace

// Returns the bytes that ended up in the buffer, not the length of the full translation: "Support"
// in a buffer of 5 gives "Supp" and 4. The buffer is emptied first, so a null or empty text leaves
// an empty string behind.
int TranslateText(const char* application, const char* library, const char* cls, const char* text,
                  char* buffer, int length)
{
  if (buffer && length > 0)
    buffer[0] = 0;
  if (!text || !*text)
    return 0;
  CopyToBuffer(TranslateCell(application, library, cls, text), buffer, length);
  return buffer && length > 0 ? static_cast<int>(std::strlen(buffer)) : 0;
}

CString TranslateZeileCtx(const char* application, const char* library, const char* cls,
                          const char* line)
{
  CString text(line);
  // The loop below merges neighbouring separators, so an intentionally empty cell is first given
  // blanks. "a||b" thus stays three cells instead of collapsing into two.
  text.Replace("||", "|  |");
  CString trailer;
  // The trailer is set aside before the cells are split, so its row number, kind and widths never
  // reach the translation.
  const int z = text.Find("#Z");
  if (z >= 0) {
    trailer = text.Mid(z);
    text = text.Left(z);
  }
  CString result;
  bool first = true;
  int pos = 0;
  const int len = text.GetLength();
  while (pos < len) {
    // consecutive separators count as one
    while (pos < len && text[pos] == '|')
      ++pos;
    if (pos >= len)
      break;
    int end = text.Find('|', pos);
    if (end < 0)
      end = len;
    CString piece = text.Mid(pos, end - pos);
    // Catalogue keys carry no padding; the blanks around a cell go before the lookup and a uniform
    // " | " is put back between cells.
    piece.Trim(' ');
    const CString translated = TranslateCell(application, library, cls, piece);
    if (!first)
      result += " | ";
    // An empty cell is written as four blanks and so keeps its place between the separators.
    result += translated.IsEmpty() ? CString("    ") : translated;
    first = false;
    pos = end;
  }
  // These blanks keep the text apart from the trailer. LiesformatText cuts one character before
  // "#Z" and relies on it being a blank.
  result += CString(' ', 17);
  result += trailer;
  return result;
}

int TranslateZeileCtxN(const char* application, const char* library, const char* cls,
                       const char* line, char* buffer, int length)
{
  if (buffer && length > 0)
    buffer[0] = 0;
  if (!line || !*line)
    return 0;
  CopyToBuffer(TranslateZeileCtx(application, library, cls, line), buffer, length);
  return buffer && length > 0 ? static_cast<int>(std::strlen(buffer)) : 0;
}

CString C1RTFX::TranslateZeile(const char* line) const
{
  const CString library = "Statik_o_" + m_pOstrel->m_LocFileName;
  return TranslateZeileCtx(kAusgabe, library, "rtf", line);
}

// Gives the index of the last character of the first placeholder, or -1 without one. The letter
// after '@' sets the run: I, F, otherwise A, so a lone '@' ends at itself. One point may join an F
// run: "ab @FF.FF m" gives 8. A run reaching the end of the line gives the line's length, one past
// its last index, which Mid and ReplacePlatzhalter both accept.
int C1RTFX::FindPlatzhalterEnde(const char* line)
{
  const std::string s(line ? line : "");
  const size_t at = s.find('@');
  if (at == std::string::npos)
    return -1;
  const char next = at + 1 < s.size() ? s[at + 1] : 0;
  const char letter = (next == 'I' || next == 'F') ? next : 'A';
  bool pointAllowed = letter == 'F' && s.find('.') != std::string::npos;
  for (size_t i = at + 1; i < s.size(); ++i) {
    if (s[i] == letter)
      continue;
    if (pointAllowed && s[i] == '.') {
      pointAllowed = false;
      continue;
    }
    return static_cast<int>(i) - 1;
  }
  return static_cast<int>(s.size());
}

// The width is the whole token with its '@' and point, so the value takes the room the placeholder
// had: "@FF.FF" becomes "%6.2lf". Without a point the decimals equal the length, "@FFF" giving
// "%4.4lf". The result names the value type: 0 int, 1 double, 2 text, -1 for no placeholder, with
// the token unchanged. "@A" is tested first, so it wins in a mixed token.
int C1RTFX::ConvertPlatzhalter(CString& token)
{
  const int length = token.GetLength();
  if (token.Find("@A") >= 0) {
    token = "%s";
    return 2;
  }
  if (token.Find("@F") >= 0) {
    const int point = token.Find('.');
    const int decimals = point >= 0 ? length - point - 1 : length;
    token.Format("%%%d.%dlf", length, decimals);
    return 1;
  }
  if (token.Find("@I") >= 0) {
    token.Format("%%%dd", length);
    return 0;
  }
  if (token.Find('@') >= 0) {  // a lone "@" stands for a text
    token = "%s";
    return 2;
  }
  return -1;
}

// Both ends are inclusive: in "ab@FFcd" the positions 2 to 4 are replaced. A start of 0 or less
// keeps nothing in front, and an end at or past the last character, or a negative one, appends
// nothing behind.
CString C1RTFX::ReplacePlatzhalter(const char* line, int start, int end, const char* replacement)
{
  const CString text(line);
  CString result = start > 0 ? text.Left(start) : CString();
  result += replacement;
  if (end >= 0 && end < text.GetLength() - 1)
    result += text.Mid(end + 1);
  return result;
}

// Slot k receives the string with id first + k - 1, so block 21 has string 22 in slot 2. The count
// is clamped to the slots available, and ids of 0 or less are not looked up but still take their
// slot as empty lines.
int C1RTFX::Liesformat(int first, int n)
{
  std::vector<CString> lines(static_cast<size_t>(std::clamp(n, 0, kSlots - 1)));
  for (size_t k = 0; k < lines.size(); ++k) {
    const int id = first + static_cast<int>(k);
    if (id > 0)
      LoadKorvelString(static_cast<UINT>(id), lines[k]);
  }
  return LiesformatText(first, lines);
}

int C1RTFX::LiesformatText(int first, const std::vector<CString>& lines)
{
  m_iAnf = first;
  // slots 1 to 49 take a block; lines beyond them are not loaded
  const int n = std::min(static_cast<int>(lines.size()), kSlots - 1);
  m_Zeilen.clear();
  // Index 0 stays unused, so that row k and slot k belong to the same template line. Slots are
  // emptied as well, or lines of a longer earlier block would remain behind a shorter one.
  m_Zeilen.resize(static_cast<size_t>(n) + 1);
  for (CString& slot : m_sFormat)
    slot.Empty();

  for (int k = 1; k <= n; ++k) {
    const CString& stored = lines[static_cast<size_t>(k - 1)];
    if (stored.IsEmpty())
      continue;
    CString line = TranslateZeile(stored);
    line.TrimRight(' ');
    // The added blanks form width groups that read as 0 and are skipped below, so they create no
    // columns.
    line += CString(' ', 9);

    SZeilen& row = m_Zeilen[static_cast<size_t>(k)];
    const int z = line.Find("#Z");
    const int v = line.Find("#V");
    if (v < 0) {
      // a plain label: its leading 0x01 goes, nothing is converted
      row = SZeilen();
      row.plain = true;
      m_sFormat[k] = line.Mid(1);
      continue;
    }

    // Everything after "#V" sits at fixed positions, three characters each: "#V11 002- 5- 9" has
    // kind 11, style 2 and the widths -5 and -9. Moving a character in a template shifts all of
    // these fields.
    const int kind = IntOf3(line, v + 2);
    const int style = IntOf3(line, v + 5);
    const CString widths = line.Mid(v + 8);
    const CString trailer = z >= 0 ? line.Mid(z) : CString();
    // "#Z1  " takes five characters before "#V", so v - 6 ends the body one blank before the
    // trailer. The trailer goes back on unconverted at the end, since WriteZeile finds the row by
    // it.
    CString body = v >= 6 ? line.Left(v - 6) : CString();

    // Each pass replaces the first placeholder with a conversion that contains no '@', so the loop
    // ends. Later positions shift with the replacement and are therefore searched afresh.
    while (body.Find('@') >= 0) {
      const int start = body.Find('@');
      const int end = FindPlatzhalterEnde(body);
      CString token = body.Mid(start, end - start + 1);
      ConvertPlatzhalter(token);
      body = ReplacePlatzhalter(body, start, end, token);
    }

    std::vector<SSpalten> columns;
    if (kind == 11) {
      for (int g = 0; g + 3 <= widths.GetLength(); g += 3) {
        CString group = widths.Mid(g, 3);
        // A sign followed by a blank would read as 0 and lose the column, so "- 5" is turned into
        // " -5" first.
        if (group.Find("- ") >= 0)
          group = CString(" -") + group.Mid(2, 1);
        const int width = IntOf3(group, 0);
        if (width == 0)
          continue;
        SSpalten column;
        column.width = width;
        column.style = style;
        column.printed = true;
        columns.push_back(column);
      }
    }
    // A kind 13 row, or a kind 11 row without widths, takes the columns of the nearest earlier
    // kind 11 row of this block. The copied columns keep that row's style, while the row itself
    // keeps its own. With no such row, the columns stay empty.
    if ((kind == 11 && columns.empty()) || kind == 13) {
      for (int j = k - 1; j >= 1; --j) {
        const SZeilen& earlier = m_Zeilen[static_cast<size_t>(j)];
        if (earlier.kind == 11 && !earlier.columns.empty()) {
          columns = earlier.columns;
          break;
        }
      }
    }
    row.kind = kind;
    row.style = style;
    row.plain = false;
    row.columns = std::move(columns);
    m_sFormat[k] = body + trailer;
  }
  return 1;
}

// The one font-metrics table of the layer. Every proportional face measures with the same widths
// per character, in thousandths of the em size, so that a layout comes out the same on every
// machine; faces of fixed pitch give every character 0.6 em. Bold text is 7 % wider.
#include "winapi_window_internal.h"
#include <windows.h>

#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace
{
enum : int
{
  kNarrow = 250,
  kSemi = 333,
  kNormal = 556,
  kWide = 667,
  kExtra = 833,
  kFixed = 600,
};

int AsciiUnits(unsigned c)
{
  // All digits share one width, so columns of numbers line up.
  if (c >= '0' && c <= '9')
    return kNormal;
  switch (c)
  {
  case ' ': case '!': case '\'': case ',': case '.': case ':': case ';': case 'I': case 'i': case 'j': case 'l':
  case '|': case '[': case ']': case 'f': case 't': case '/': case '\\':
    return kNarrow;
  case '"': case '(': case ')': case '-': case '*': case '`': case 'r': case '{': case '}': case 'J':
    return kSemi;
  case 'A': case 'B': case 'C': case 'D': case 'G': case 'H': case 'K': case 'N': case 'O': case 'Q': case 'R':
  case 'S': case 'U': case 'V': case 'X': case 'Y': case '&':
    return kWide;
  case 'M': case 'W': case 'm': case 'w': case '%': case '@':
    return kExtra;
  // The capitals E, F, L, P, T and Z end here too, along with most small letters.
  default:
    return kNormal;
  }
}

// Latin-1 letters measure like their base letters.
int Units(unsigned cp)
{
  // Control characters take no room.
  if (cp < 32)
    return 0;
  if (cp < 128)
    return AsciiUnits(cp);
  if (cp >= 0xC0 && cp <= 0xFF)
  {
    // One entry for each code point from 0xC0 to 0xFF: 0xC4 (Ä) has index 4, an 'A', and so
    // measures kWide.
    static const char base[] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy";
    const char b = base[cp - 0xC0];
    // 'x' and '/' stand at the multiplication and division signs; measured as itself, '/' would
    // come out narrow.
    return (b == 'x' || b == '/') ? kNormal : AsciiUnits(static_cast<unsigned char>(b));
  }
  if (cp < 0x3000)
    return kNormal;
  // From 0x3000 on, where the East Asian blocks begin, a character fills the whole em.
  return 1000;
}

bool IsFixedPitch(const LOGFONTA& lf)
{
  // The two low bits hold the pitch, the upper ones the family.
  if ((lf.lfPitchAndFamily & 3) == FIXED_PITCH)
    return true;
  // Faces known by name count as fixed even when the caller left the pitch open.
  const char* fixed[] = {"Courier", "Courier New", "Lucida Console", "Consolas", "Terminal", "Fixedsys"};
  for (const char* f : fixed)
    if (strcasecmp(lf.lfFaceName, f) == 0)
      return true;
  return false;
}

// A negative height is the em size itself, a positive one the cell height, and zero asks for a
// default.
int EmSize(const LOGFONTA& lf)
{
  if (lf.lfHeight < 0)
    return static_cast<int>(-lf.lfHeight);
  if (lf.lfHeight > 0)
  {
    // A positive height is the cell height, about 1.15 em.
    const int em = static_cast<int>((lf.lfHeight * 100 + 57) / 115);
    // A cell height of 16 gives (1600 + 57) / 115 = 14.
    return em > 0 ? em : 1;
  }
  return 11;
}

// With an em of 11 an 'A' takes (667 * 11 + 500) / 1000 = 7 pixels; in bold its 713 units give 8.
int AdvanceOf(const LOGFONTA& lf, int em, unsigned cp)
{
  int units = IsFixedPitch(lf) ? (cp < 32 ? 0 : kFixed) : Units(cp);
  if (lf.lfWeight >= FW_SEMIBOLD && units > 0)
    units = units * 107 / 100;
  if (units == 0)
    return 0;
  const int px = (units * em + 500) / 1000;
  // A character that has a width stays at least one pixel wide, however small the font.
  return px > 0 ? px : 1;
}

// The next code point of a UTF-8 text; a byte that starts no valid sequence is taken as Latin-1.
unsigned NextCodePoint(const unsigned char* s, int length, int& at)
{
  const unsigned c = s[at];
  const int extra = (c >= 0xF0 && c < 0xF8) ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  // A sequence cut off by the end of the text is not decoded; its first byte is taken alone.
  if (extra > 0 && at + extra < length)
  {
    bool ok = true;
    for (int i = 1; ok && i <= extra; ++i)
      ok = (s[at + i] & 0xC0) == 0x80;
    if (ok)
    {
      // Keeps the payload bits of the lead byte: mask 0x1F for one following byte, 0x0F for two,
      // 0x07 for three.
      unsigned cp = c & (0x3Fu >> extra);
      for (int i = 1; i <= extra; ++i)
        cp = (cp << 6) | (s[at + i] & 0x3Fu);
      at += extra + 1;
      return cp;
    }
  }
  // Each call moves at least one byte on, which is what ends the callers' loops. They must call
  // only while at is below length.
  at += 1;
  return c;
}
}

TEXTMETRICA FontTableMetrics(const LOGFONTA& lf)
{
  const int em = EmSize(lf);
  TEXTMETRICA tm{};
  // The ascent is rounded to the nearest pixel and the descent up. An em of 11 gives 10 + 3 = 13
  // pixels of height, 2 of them internal leading.
  tm.tmAscent = (em * 91 + 50) / 100;
  tm.tmDescent = (em * 21 + 99) / 100;
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = tm.tmHeight - em;
  tm.tmExternalLeading = 0;
  tm.tmAveCharWidth = AdvanceOf(lf, em, 'x');
  tm.tmMaxCharWidth = AdvanceOf(lf, em, 'W');
  // Weight 0 means "don't care" and is reported as normal.
  tm.tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 32;
  tm.tmLastChar = static_cast<char>(255);
  tm.tmDefaultChar = '?';
  tm.tmBreakChar = ' ';
  tm.tmItalic = lf.lfItalic;
  tm.tmUnderlined = lf.lfUnderline;
  tm.tmStruckOut = lf.lfStrikeOut;
  // The bit is set for variable pitch (the Windows convention).
  tm.tmPitchAndFamily = static_cast<BYTE>((IsFixedPitch(lf) ? 0 : TMPF_FIXED_PITCH) | TMPF_TRUETYPE |
                                          (lf.lfPitchAndFamily & 0xF0));
  tm.tmCharSet = lf.lfCharSet;
  return tm;
}

int FontTableTextWidth(const LOGFONTA& lf, const char* text, int length)
{
  if (!text)
    return 0;
  // A negative length means that the text runs to its terminator.
  if (length < 0)
    length = static_cast<int>(std::strlen(text));
  const int em = EmSize(lf);
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  int width = 0;
  // Adds the rounded advance of each character, the same numbers FontTableAdvances gives, so
  // measured and placed text agree.
  for (int at = 0; at < length;)
    width += AdvanceOf(lf, em, NextCodePoint(s, length, at));
  return width;
}

// The advance of each code point of a UTF-8 text, for the layers that place text.
void winlayer::FontTableAdvances(const LOGFONTA& lf, const char* text, int length, std::u16string* wide,
                                 std::vector<int>* dx)
{
  // Either output may be null; results are appended to what the other already holds. The text
  // itself must not be null, and length must be its real length.
  const int em = EmSize(lf);
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  for (int at = 0; at < length;)
  {
    const unsigned cp = NextCodePoint(s, length, at);
    const int adv = AdvanceOf(lf, em, cp);
    // Beyond 0xFFFF a character needs two UTF-16 units: U+1F600 leaves v = 0xF600 and becomes D83D
    // DE00.
    if (cp >= 0x10000)
    {
      const unsigned v = cp - 0x10000;
      if (wide)
      {
        *wide += static_cast<char16_t>(0xD800 + (v >> 10));
        *wide += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
      }
      if (dx)
      {
        dx->push_back(adv);
        // The second unit advances by nothing, which keeps dx at one entry per UTF-16 unit.
        dx->push_back(0);
      }
      continue;
    }
    if (wide)
      *wide += static_cast<char16_t>(cp);
    if (dx)
      dx->push_back(adv);
  }
}

std::u16string Utf8ToUtf16(const char* text, int length)
{
  std::u16string out;
  if (!text)
    return out;
  if (length < 0)
    length = static_cast<int>(std::strlen(text));
  // Any font will do here, since the advances are not asked for.
  LOGFONTA lf{};
  winlayer::FontTableAdvances(lf, text, length, &out, nullptr);
  return out;
}

// Finds a stock font by comparing handles; font may be null when only the answer matters. An
// unknown handle leaves font untouched.
bool StockFontLogFont(HGDIOBJ object, LOGFONTA* font)
{
  struct Stock
  {
    int id;
    const char* face;
    LONG height;
    LONG weight;
    BYTE pitch;
  };
  static const Stock stock[] = {
      {DEFAULT_GUI_FONT, "MS Shell Dlg", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS},
      {ANSI_VAR_FONT, "MS Sans Serif", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS},
      {SYSTEM_FONT, "System", -13, FW_BOLD, VARIABLE_PITCH | FF_SWISS},
      {DEVICE_DEFAULT_FONT, "System", -13, FW_BOLD, VARIABLE_PITCH | FF_SWISS},
      {ANSI_FIXED_FONT, "Courier", -13, FW_NORMAL, FIXED_PITCH | FF_MODERN},
      {OEM_FIXED_FONT, "Terminal", -12, FW_NORMAL, FIXED_PITCH | FF_MODERN},
      {SYSTEM_FIXED_FONT, "Fixedsys", -15, FW_NORMAL, FIXED_PITCH | FF_MODERN},
  };
  for (const Stock& s : stock)
    if (GetStockObject(s.id) == object)
    {
      if (font)
      {
        // Zeroing first also terminates the face name, as strncpy stops one short of the array's
        // end.
        std::memset(font, 0, sizeof *font);
        font->lfHeight = s.height;
        font->lfWeight = s.weight;
        font->lfCharSet = DEFAULT_CHARSET;
        font->lfPitchAndFamily = s.pitch;
        std::strncpy(font->lfFaceName, s.face, LF_FACESIZE - 1);
      }
      return true;
    }
  return false;
}

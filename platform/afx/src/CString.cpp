/*
 * Implements a byte string over a std::string, with edits in place, methods such as Mid and
 * Tokenize that return new strings, and printf-style formatting. Positions and lengths count
 * bytes, so an umlaut in UTF-8 counts as two. FormatArgs sends typed arguments through
 * FormatTyped, while FormatV rewrites the format with WindowsFormatToC and hands the va_list to
 * vsnprintf. Both routes share ParseSpec and run inside a CLocaleScope. Writing through a buffer
 * from GetBuffer needs ReleaseBuffer afterwards to set the length.
 */
#include "afx.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <ostream>
#include <vector>

namespace {

// A fixed ASCII set instead of isspace, so trimming does not depend on the locale and bytes of
// UTF-8 letters do not match.
bool IsSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Second byte of a two-byte UTF-8 sequence led by 0xC3 (U+00C0..U+00FF): the Latin-1 letters.
// Upper case U+00C0..U+00DE (without × U+00D7) maps to lower case 0x20 above it; ß and ÿ stay.
bool IsLatin1Upper(unsigned char c2) { return c2 >= 0x80 && c2 <= 0x9E && c2 != 0x97; }
// The upper-case range moved up by 0x20. 0xB7 is the division sign, and 0xBF (ÿ) is left out
// because its capital lies outside this block.
bool IsLatin1Lower(unsigned char c2) { return c2 >= 0xA0 && c2 <= 0xBE && c2 != 0xB7; }

// Reads one case-folded byte at p[i] for CompareNoCase: lower-cases ASCII, and the second byte
// of an upper-case Latin-1 letter.
unsigned char FoldedByte(const unsigned char* p, size_t i) {
  unsigned char c = p[i];
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // Ä is C3 84 and ä is C3 A4: the second byte 0x84 becomes 0xA4, and the lead byte is the same
  // for both.
  if (i > 0 && p[i - 1] == 0xC3 && IsLatin1Upper(c)) return static_cast<unsigned char>(c + 0x20);
  return c;
}

// strcmp promises just the sign of its result; this pins it to -1, 0 or 1.
int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Length in bytes of the UTF-8 sequence that starts with c (1 for a byte that does not lead one).
size_t Utf8SequenceLength(unsigned char c) {
  if (c >= 0xF0 && c <= 0xF7) return 4;
  // Bytes from 0xF8 up reach this test too and count as single bytes.
  if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

// The "C" locale for number formatting, made once; uselocale switches it for this thread only.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

// Switches to the C locale for a block and puts the thread's earlier one back at its end, also
// when an exception leaves the block. Where a German locale prints 3,5 for %.1f, this gives 3.5.
// If the locale could not be made, both steps do nothing. Copying is barred because a copy would
// restore a second time.
class CLocaleScope {
 public:
  CLocaleScope() : m_old(CLocale() ? uselocale(CLocale()) : static_cast<locale_t>(0)) {}
  ~CLocaleScope() {
    if (m_old) uselocale(m_old);
  }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t m_old;
};

void AppendPrintf(std::string& out, const char* spec, ...) {
  char small[256];
  va_list ap;
  va_start(ap, spec);
  va_list ap2;
  // The first vsnprintf uses up ap, so a copy is taken beforehand for a possible second pass.
  va_copy(ap2, ap);
  int n = vsnprintf(small, sizeof small, spec, ap);
  va_end(ap);
  if (n < 0) {
    va_end(ap2);
    return;
  }
  // n leaves out the terminator: 255 characters still fit the 256 bytes, 256 need the second pass
  // with a buffer of 257.
  if (static_cast<size_t>(n) < sizeof small) {
    out.append(small, static_cast<size_t>(n));
  } else {
    std::vector<char> big(static_cast<size_t>(n) + 1);
    vsnprintf(big.data(), big.size(), spec, ap2);
    out.append(big.data(), static_cast<size_t>(n));
  }
  va_end(ap2);
}

// The size of the argument as the format names it. "I32" and "w" are accepted and leave None.
enum class Length { None, Char, Short, Long, LongLong, Size, LongDouble };

// One parsed conversion. width and prec hold digits written in the format; with a star flag the
// number comes from the arguments instead, and these fields stay 0.
struct Spec {
  std::string flags;
  bool hasWidth = false, widthStar = false, hasPrec = false, precStar = false;
  int width = 0, prec = 0;
  Length length = Length::None;
  char conv = 0;
};

// Parses one conversion after '%'; returns the position after it, or nullptr when the text
// does not form a conversion (it is then copied as it stands).
const char* ParseSpec(const char* p, Spec& s) {
  while (*p && std::strchr("-+ #0'", *p)) s.flags += *p++;
  if (*p == '*') {
    s.hasWidth = s.widthStar = true;
    ++p;
  } else if (*p >= '0' && *p <= '9') {
    s.hasWidth = true;
    while (*p >= '0' && *p <= '9') s.width = s.width * 10 + (*p++ - '0');
  }
  if (*p == '.') {
    // Set before any digits are read, so a lone "." means precision 0, as in "%.f".
    s.hasPrec = true;
    ++p;
    if (*p == '*') {
      s.precStar = true;
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') s.prec = s.prec * 10 + (*p++ - '0');
    }
  }
  // Longer modifiers are tested before their own beginnings: "hh" before "h", "I64" before "I".
  // Otherwise "%I64d" would stop at the 'I' and find '6' where the conversion letter belongs.
  if (p[0] == 'h' && p[1] == 'h') { s.length = Length::Char; p += 2; }
  else if (p[0] == 'h') { s.length = Length::Short; p += 1; }
  else if (p[0] == 'l' && p[1] == 'l') { s.length = Length::LongLong; p += 2; }
  else if (p[0] == 'l') { s.length = Length::Long; p += 1; }
  else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') { s.length = Length::LongLong; p += 3; }
  else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') { s.length = Length::None; p += 3; }
  else if (p[0] == 'I') { s.length = Length::Size; p += 1; }
  else if (p[0] == 'q' || p[0] == 'j') { s.length = Length::LongLong; p += 1; }
  else if (p[0] == 'z' || p[0] == 't') { s.length = Length::Size; p += 1; }
  else if (p[0] == 'L') { s.length = Length::LongDouble; p += 1; }
  else if (p[0] == 'w') { p += 1; }
  // strchr also finds the terminator, so the end of the text has to be ruled out first.
  if (!*p || !std::strchr("diouxXcCsSfFeEgGaApn", *p)) return nullptr;
  s.conv = *p++;
  return p;
}

// Built on one string (a conversion is short enough to stay in the string itself), as every
// formatted number passes here.
std::string BuildSpec(const Spec& s, int width, int prec, const char* lengthAndConv) {
  // Rebuilds the conversion with the length of the value really passed: flags "0", width 5 and
  // "lld" give "%05lld". A negative width from a star comes out as "%-5lld", which aligns left as
  // C prescribes.
  std::string r(1, '%');
  r += s.flags;
  // Enough for any 32-bit int, which takes at most 11 characters with its sign.
  char digits[16];
  if (s.hasWidth) r.append(digits, std::to_chars(digits, digits + sizeof digits, width).ptr);
  if (s.hasPrec) {
    r += '.';
    r.append(digits, std::to_chars(digits, digits + sizeof digits, prec).ptr);
  }
  r += lengthAndConv;
  return r;
}

long long AsSigned(const afx_detail::FormatArg* a) {
  // A missing argument counts as 0. A real number loses its fraction, and text or a pointer yields
  // its address.
  if (!a) return 0;
  switch (a->kind) {
    case afx_detail::FormatArg::Signed: return a->i;
    case afx_detail::FormatArg::Unsigned: return static_cast<long long>(a->u);
    case afx_detail::FormatArg::Real: return static_cast<long long>(a->d);
    default: return static_cast<long long>(reinterpret_cast<std::intptr_t>(a->p));
  }
}

double AsReal(const afx_detail::FormatArg* a) {
  if (!a) return 0.0;
  switch (a->kind) {
    case afx_detail::FormatArg::Real: return a->d;
    case afx_detail::FormatArg::Signed: return static_cast<double>(a->i);
    case afx_detail::FormatArg::Unsigned: return static_cast<double>(a->u);
    // An address has no meaning as a real number, so it prints as 0.
    default: return 0.0;
  }
}

// Typed formatting: every conversion is given a value of the C type it names, whatever the caller
// passed, so a mismatch prints a converted value instead of reading stray memory.
void FormatTyped(std::string& out, const char* fmt, const afx_detail::FormatArg* args, int nArgs) {
  int next = 0;
  // Hands out the arguments in order, then nullptr once they are used up, which the conversions
  // below treat as 0 or empty text.
  auto take = [&]() -> const afx_detail::FormatArg* { return next < nArgs ? &args[next++] : nullptr; };
  const char* p = fmt;
  while (*p) {
    if (*p != '%') {
      // Copies plain text in one piece up to the next '%'.
      const char* q = std::strchr(p, '%');
      size_t n = q ? static_cast<size_t>(q - p) : std::strlen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      p += 2;
      continue;
    }
    Spec s;
    const char* after = ParseSpec(p + 1, s);
    if (!after) {
      // Copies just the '%'; what follows is scanned again as ordinary text, so "50%!" comes out
      // unchanged.
      out += *p++;
      continue;
    }
    p = after;
    int width = s.width, prec = s.prec;
    // Star width, star precision and value are taken in this order, as printf expects its
    // arguments.
    if (s.widthStar) width = static_cast<int>(AsSigned(take()));
    if (s.precStar) prec = static_cast<int>(AsSigned(take()));
    const afx_detail::FormatArg* a = take();
    switch (s.conv) {
      case 'd':
      case 'i': {
        long long v = AsSigned(a);
        switch (s.length) {
          // The value is cut to the named size and then printed as 64 bits: 300 under %hhd becomes
          // 44, and 4294967295 under %d becomes -1.
          case Length::Char: v = static_cast<signed char>(v); break;
          case Length::Short: v = static_cast<short>(v); break;
          case Length::LongLong:
          case Length::Size: break;
          default: v = static_cast<std::int32_t>(v); break;  // int and Windows long: 32 bits
        }
        AppendPrintf(out, BuildSpec(s, width, prec, "lld").c_str(), v);
        break;
      }
      case 'o':
      case 'u':
      case 'x':
      case 'X': {
        // Going through the signed value keeps the bits: -1 fills all 64, the 32-bit cut leaves
        // 4294967295, and %x prints ffffffff.
        unsigned long long v = static_cast<unsigned long long>(AsSigned(a));
        switch (s.length) {
          case Length::Char: v = static_cast<unsigned char>(v); break;
          case Length::Short: v = static_cast<unsigned short>(v); break;
          case Length::LongLong:
          case Length::Size: break;
          default: v = static_cast<std::uint32_t>(v); break;
        }
        const char conv[4] = {'l', 'l', s.conv, 0};
        AppendPrintf(out, BuildSpec(s, width, prec, conv).c_str(), v);
        break;
      }
      case 'c':
      case 'C': {
        // A zero character is kept as a NUL byte in the result, because AppendPrintf appends by
        // length.
        int v = static_cast<unsigned char>(AsSigned(a));
        AppendPrintf(out, BuildSpec(s, width, prec, "c").c_str(), v);
        break;
      }
      case 's':
      case 'S': {
        if (a && (a->kind == afx_detail::FormatArg::Text || a->kind == afx_detail::FormatArg::Pointer)) {
          const char* t = a->s ? a->s : "(null)";
          AppendPrintf(out, BuildSpec(s, width, prec, "s").c_str(), t);
        } else if (a && a->kind == afx_detail::FormatArg::Real) {
          // A number given to %s is printed as a number, without the width or flags of the format.
          AppendPrintf(out, "%g", a->d);
        } else if (a) {
          AppendPrintf(out, "%lld", AsSigned(a));
        } else {
          // A missing argument prints as empty text but is still padded to the width.
          AppendPrintf(out, BuildSpec(s, width, prec, "s").c_str(), "");
        }
        break;
      }
      case 'p': {
        const void* v = a && (a->kind == afx_detail::FormatArg::Text || a->kind == afx_detail::FormatArg::Pointer)
                            ? a->p
                            : reinterpret_cast<const void*>(static_cast<std::intptr_t>(AsSigned(a)));
        AppendPrintf(out, BuildSpec(s, width, prec, "p").c_str(), v);
        break;
      }
      case 'n':
        // The argument has already been taken above, so the conversions after it still get their
        // own.
        break;  // never writes through an argument
      default: {  // f F e E g G a A
        // A length such as "L" is left out, because the value passed is a plain double.
        const char conv[2] = {s.conv, 0};
        AppendPrintf(out, BuildSpec(s, width, prec, conv).c_str(), AsReal(a));
        break;
      }
    }
  }
}

// Rewrites the Windows length modifiers of a format for the C library: "l" on an integer
// conversion means 32 bits there, "I64" means 64 bits; "%n" is dropped.
std::string WindowsFormatToC(const char* fmt) {
  std::string r;
  const char* p = fmt;
  while (*p) {
    if (*p != '%') {
      r += *p++;
      continue;
    }
    if (p[1] == '%') {
      // Stays doubled, since vsnprintf reads the result as a format again.
      r += "%%";
      p += 2;
      continue;
    }
    Spec s;
    const char* after = ParseSpec(p + 1, s);
    if (!after) {
      r += *p++;
      continue;
    }
    if (s.conv == 'n') {
      p = after;
      continue;
    }
    std::string spec = "%" + s.flags;
    // A star stays a star: vsnprintf takes the number from the va_list itself.
    if (s.widthStar) spec += "*";
    else if (s.hasWidth) spec += std::to_string(s.width);
    if (s.hasPrec) spec += s.precStar ? std::string(".*") : "." + std::to_string(s.prec);
    bool integer = std::strchr("diouxX", s.conv) != nullptr;
    switch (s.length) {
      case Length::Char: spec += "hh"; break;
      case Length::Short: spec += "h"; break;
      // "%ld" becomes "%d", while "%lf" keeps its 'l'. In the same way "%I64u" turns into "%llu".
      case Length::Long: if (!integer) spec += "l"; break;
      case Length::LongLong: spec += "ll"; break;
      case Length::Size: spec += "z"; break;
      case Length::LongDouble: spec += "L"; break;
      case Length::None: break;
    }
    // To the C library 'S' and 'C' would mean wide characters, so they become the narrow forms.
    spec += s.conv == 'S' ? 's' : (s.conv == 'C' ? 'c' : s.conv);
    r += spec;
    p = after;
  }
  return r;
}

}  // namespace

CString::CString(LPCSTR psz) {
  if (psz) m_str = psz;
}

CString::CString(LPCSTR pch, int nLength) {
  // Takes nLength bytes as they are: pch needs no terminator, and NUL bytes inside the range are
  // kept. Null, zero or a negative length gives an empty string.
  if (pch && nLength > 0) m_str.assign(pch, static_cast<size_t>(nLength));
}

CString::CString(const unsigned char* psz) : CString(reinterpret_cast<LPCSTR>(psz)) {}

CString::CString(char ch, int nRepeat) {
  if (nRepeat > 0) m_str.assign(static_cast<size_t>(nRepeat), ch);
}

CString& CString::operator=(LPCSTR psz) {
  if (!psz) m_str.clear();
  else m_str.assign(psz);  // assign copes with a pointer into the own text
  return *this;
}

CString& CString::operator=(char ch) {
  m_str.assign(1, ch);
  return *this;
}

CString& CString::operator=(const unsigned char* psz) { return *this = reinterpret_cast<LPCSTR>(psz); }

char CString::GetAt(int nIndex) const {
  // An index equal to the length is refused too, so the terminator cannot be read this way.
  if (nIndex < 0 || nIndex >= GetLength()) AfxThrowInvalidArgException();
  return m_str[static_cast<size_t>(nIndex)];
}

void CString::SetAt(int nIndex, char ch) {
  if (nIndex < 0 || nIndex >= GetLength()) AfxThrowInvalidArgException();
  m_str[static_cast<size_t>(nIndex)] = ch;
}

void CString::Append(LPCSTR pch, int nLength) {
  if (pch && nLength > 0) m_str.append(pch, static_cast<size_t>(nLength));
}

int CString::Compare(LPCSTR psz) const {
  // A null pointer compares like an empty string, and strcmp stops at the first NUL byte.
  return Sign(std::strcmp(m_str.c_str(), psz ? psz : ""));
}

int CString::CompareNoCase(LPCSTR psz) const {
  const unsigned char* a = reinterpret_cast<const unsigned char*>(m_str.c_str());
  const unsigned char* b = reinterpret_cast<const unsigned char*>(psz ? psz : "");
  // Cannot run past either text: if one ends first, its 0 differs from the other's byte and
  // decides the result, so "ab" sorts before "abc".
  for (size_t i = 0;; ++i) {
    unsigned char ca = a[i] ? FoldedByte(a, i) : 0;
    unsigned char cb = b[i] ? FoldedByte(b, i) : 0;
    if (ca != cb) return ca < cb ? -1 : 1;
    if (!ca) return 0;
  }
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - (nFirst < 0 ? 0 : nFirst)); }

CString CString::Mid(int nFirst, int nCount) const {
  const int n = GetLength();
  if (nFirst < 0) nFirst = 0;
  if (nCount < 0) nCount = 0;
  if (nFirst >= n) return CString();
  // Written as a subtraction because nFirst + nCount could overflow for a huge nCount. The test
  // above guarantees that n - nFirst is positive.
  if (nCount > n - nFirst) nCount = n - nFirst;
  if (nFirst == 0 && nCount == n) return *this;
  return CString(m_str.c_str() + nFirst, nCount);
}

CString CString::Left(int nCount) const {
  if (nCount < 0) nCount = 0;
  if (nCount >= GetLength()) return *this;
  return CString(m_str.c_str(), nCount);
}

CString CString::Right(int nCount) const {
  if (nCount < 0) nCount = 0;
  const int n = GetLength();
  if (nCount >= n) return *this;
  return CString(m_str.c_str() + (n - nCount), nCount);
}

CString CString::SpanIncluding(LPCSTR pszCharSet) const {
  // A null set matches nothing, so the result is empty; in SpanExcluding the same null set stops
  // nowhere and returns the text up to its first NUL byte.
  return Left(static_cast<int>(std::strspn(m_str.c_str(), pszCharSet ? pszCharSet : "")));
}

CString CString::SpanExcluding(LPCSTR pszCharSet) const {
  return Left(static_cast<int>(std::strcspn(m_str.c_str(), pszCharSet ? pszCharSet : "")));
}

CString CString::Tokenize(LPCSTR pszTokens, int& iStart) const {
  // iStart carries the position from call to call. It becomes -1 when no token is left, and
  // calling again with that value throws, so loops have to test it.
  if (iStart < 0) AfxThrowInvalidArgException();
  const int n = GetLength();
  if (!pszTokens || !*pszTokens) {
    // No separators: the rest is the one token. Moving iStart past it lets the caller's loop end.
    if (iStart < n) {
      CString rest = Mid(iStart);
      iStart = n + 1;
      return rest;
    }
  } else if (iStart < n) {
    const char* psz = m_str.c_str() + iStart;
    // Leading separators are skipped, so empty tokens do not appear. For "a;;b" with ";" the first
    // call returns "a" and sets iStart to 2; the second skips one more, returns "b" and sets 5;
    // the third gives -1.
    int nIncluding = static_cast<int>(std::strspn(psz, pszTokens));
    if (iStart + nIncluding < n) {
      int nFrom = iStart + nIncluding;
      int nUntil = static_cast<int>(std::strcspn(m_str.c_str() + nFrom, pszTokens));
      iStart = nFrom + nUntil + 1;
      return Mid(nFrom, nUntil);
    }
  }
  iStart = -1;
  return CString();
}

CString& CString::MakeUpper() {
  for (size_t i = 0; i < m_str.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(m_str[i]);
    if (c >= 'a' && c <= 'z') {
      m_str[i] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && i + 1 < m_str.size() && IsLatin1Lower(static_cast<unsigned char>(m_str[i + 1]))) {
      // ö is C3 B6 and becomes C3 96, so the length stays the same. The extra step over the second
      // byte keeps it from being looked at as a character of its own.
      m_str[i + 1] = static_cast<char>(static_cast<unsigned char>(m_str[i + 1]) - 0x20);
      ++i;
    }
  }
  return *this;
}

CString& CString::MakeLower() {
  for (size_t i = 0; i < m_str.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(m_str[i]);
    if (c >= 'A' && c <= 'Z') {
      m_str[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < m_str.size() && IsLatin1Upper(static_cast<unsigned char>(m_str[i + 1]))) {
      m_str[i + 1] = static_cast<char>(static_cast<unsigned char>(m_str[i + 1]) + 0x20);
      ++i;
    }
  }
  return *this;
}

CString& CString::MakeReverse() {
  std::string r;
  r.reserve(m_str.size());
  size_t end = m_str.size();
  // Walk the characters from the back: a character starts at a byte that is not a continuation.
  while (end > 0) {
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(m_str[start]) & 0xC0) == 0x80 && end - start < 4) --start;
    // The lead byte must announce as many bytes as were gathered. For "aä", bytes 61 C3 A4, the
    // walk stops at C3, which announces 2 and has 2, so the pair is copied whole and the result is
    // "äa".
    size_t len = Utf8SequenceLength(static_cast<unsigned char>(m_str[start]));
    if (len != end - start) {  // not a well-formed sequence: take the last byte alone
      start = end - 1;
    }
    r.append(m_str, start, end - start);
    end = start;
  }
  m_str.swap(r);
  return *this;
}

int CString::Replace(char chOld, char chNew) {
  if (chOld == chNew) return 0;
  int count = 0;
  for (char& c : m_str)
    if (c == chOld) {
      c = chNew;
      ++count;
    }
  return count;
}

int CString::Replace(LPCSTR pszOld, LPCSTR pszNew) {
  // An empty search text would match at every position without moving on, so it is refused.
  if (!pszOld || !*pszOld) return 0;
  // Copies, so both arguments may point into this string. A null pszNew deletes the matches.
  const std::string from(pszOld), to(pszNew ? pszNew : "");
  std::string r;
  int count = 0;
  size_t pos = 0;
  for (;;) {
    size_t hit = m_str.find(from, pos);
    if (hit == std::string::npos) break;
    r.append(m_str, pos, hit - pos);
    r += to;
    // The search goes on behind the match in the old text, so inserted text is not searched again:
    // replacing "a" with "aa" ends, and "aaa" with "aa" replaced by "b" gives "ba" and a count of
    // 1.
    pos = hit + from.size();
    ++count;
  }
  if (count) {
    r.append(m_str, pos, std::string::npos);
    m_str.swap(r);
  }
  return count;
}

int CString::Remove(char ch) {
  size_t before = m_str.size();
  std::erase(m_str, ch);
  return static_cast<int>(before - m_str.size());
}

int CString::Insert(int nIndex, char ch) {
  if (nIndex < 0) nIndex = 0;
  if (nIndex > GetLength()) nIndex = GetLength();
  m_str.insert(static_cast<size_t>(nIndex), 1, ch);
  return GetLength();
}

int CString::Insert(int nIndex, LPCSTR psz) {
  if (nIndex < 0) nIndex = 0;
  if (nIndex > GetLength()) nIndex = GetLength();
  // The temporary copy lets psz point into this string.
  if (psz) m_str.insert(static_cast<size_t>(nIndex), std::string(psz));
  return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
  if (nIndex < 0) nIndex = 0;
  if (nCount < 0) nCount = 0;
  const int n = GetLength();
  if (nIndex < n) {
    // Cuts the count to what is left, again by subtraction to avoid overflow. An index at or past
    // the end removes nothing.
    if (nCount > n - nIndex) nCount = n - nIndex;
    m_str.erase(static_cast<size_t>(nIndex), static_cast<size_t>(nCount));
  }
  return GetLength();
}

// The right side goes first, so that TrimLeft has fewer bytes to move to the front.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char chTarget) { return TrimRight(chTarget).TrimLeft(chTarget); }
CString& CString::Trim(LPCSTR pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < m_str.size() && IsSpace(static_cast<unsigned char>(m_str[i]))) ++i;
  m_str.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(char chTarget) {
  size_t i = 0;
  while (i < m_str.size() && m_str[i] == chTarget) ++i;
  m_str.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(LPCSTR pszTargets) {
  if (!pszTargets || !*pszTargets) return *this;
  // The loop also tests the character itself, because strchr would find a NUL byte in the text as
  // the terminator of pszTargets.
  size_t i = 0;
  while (i < m_str.size() && std::strchr(pszTargets, m_str[i]) && m_str[i]) ++i;
  m_str.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  size_t n = m_str.size();
  while (n > 0 && IsSpace(static_cast<unsigned char>(m_str[n - 1]))) --n;
  m_str.resize(n);
  return *this;
}

CString& CString::TrimRight(char chTarget) {
  size_t n = m_str.size();
  while (n > 0 && m_str[n - 1] == chTarget) --n;
  m_str.resize(n);
  return *this;
}

CString& CString::TrimRight(LPCSTR pszTargets) {
  // Without targets the text stays as it is; blanks are removed just by the overload without
  // arguments.
  if (!pszTargets || !*pszTargets) return *this;
  size_t n = m_str.size();
  while (n > 0 && m_str[n - 1] && std::strchr(pszTargets, m_str[n - 1])) --n;
  m_str.resize(n);
  return *this;
}

int CString::Find(char ch, int nStart) const {
  if (nStart < 0 || nStart >= GetLength() || ch == 0) return -1;
  size_t pos = m_str.find(ch, static_cast<size_t>(nStart));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(LPCSTR pszSub, int nStart) const {
  // Unlike the search for a character, a start equal to the length is allowed, and an empty pszSub
  // is found there.
  if (!pszSub || nStart < 0 || nStart > GetLength()) return -1;
  size_t pos = m_str.find(pszSub, static_cast<size_t>(nStart));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
  if (ch == 0) return -1;
  size_t pos = m_str.rfind(ch);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(LPCSTR pszCharSet) const {
  if (!pszCharSet || !*pszCharSet) return -1;
  size_t pos = m_str.find_first_of(pszCharSet);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

void CString::FormatArgs(bool bAppend, LPCTSTR pszFormat, const afx_detail::FormatArg* args, int nArgs) {
  // The result is built apart and stored at the end, so an argument may point into this string's
  // own text, also when it is being replaced.
  std::string out;
  {
    CLocaleScope c;
    FormatTyped(out, pszFormat ? pszFormat : "", args, nArgs);
  }
  if (bAppend) m_str += out;
  else m_str.swap(out);
}

void CString::FormatV(LPCTSTR pszFormat, va_list args) {
  std::string out;
  {
    CLocaleScope c;
    std::string fmt = WindowsFormatToC(pszFormat ? pszFormat : "");
    va_list ap;
    // Each pass formats from a fresh copy, as vsnprintf uses up the list it gets. An error or
    // empty output leaves an empty string.
    va_copy(ap, args);
    char small[256];
    int n = vsnprintf(small, sizeof small, fmt.c_str(), ap);
    va_end(ap);
    if (n > 0 && static_cast<size_t>(n) < sizeof small) {
      out.assign(small, static_cast<size_t>(n));
    } else if (n > 0) {
      std::vector<char> big(static_cast<size_t>(n) + 1);
      va_copy(ap, args);
      vsnprintf(big.data(), big.size(), fmt.c_str(), ap);
      va_end(ap);
      out.assign(big.data(), static_cast<size_t>(n));
    }
  }
  m_str.swap(out);
}

void CString::AppendFormatV(LPCTSTR pszFormat, va_list args) {
  // Formatted into a separate string first, so arguments that point into this one stay valid until
  // the append.
  CString s;
  s.FormatV(pszFormat, args);
  m_str += s.m_str;
}

LPTSTR CString::GetBuffer() { return m_str.data(); }

LPTSTR CString::GetBuffer(int nMinBufLength) {
  // Growing changes the length itself: after GetBuffer(260) on "ab" GetLength gives 260, until
  // ReleaseBuffer cuts the text at its first NUL. The pointer is good until the string next
  // changes its size.
  if (nMinBufLength > GetLength()) m_str.resize(static_cast<size_t>(nMinBufLength), '\0');
  return m_str.data();
}

LPTSTR CString::GetBufferSetLength(int nNewLength) {
  // Shortens as well as grows; new bytes are zero, and a negative length counts as 0.
  m_str.resize(static_cast<size_t>(nNewLength < 0 ? 0 : nNewLength), '\0');
  return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength) {
  if (nNewLength < 0) {
    // A negative length means that the text ends at the first NUL. The string's own terminator
    // bounds the search even if the caller filled the whole buffer.
    m_str.resize(std::strlen(m_str.c_str()));
  } else if (static_cast<size_t>(nNewLength) <= m_str.size()) {
    m_str.resize(static_cast<size_t>(nNewLength));
  }
}

void CString::Preallocate(int nLength) {
  if (nLength > 0) m_str.reserve(static_cast<size_t>(nLength));
}

CString operator+(const CString& a, const CString& b) {
  CString r(a);
  // Appends the std::string itself, so NUL bytes inside b are kept.
  r.m_str += b.m_str;
  return r;
}

CString operator+(const CString& a, LPCSTR b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(LPCSTR a, const CString& b) {
  // A null a starts the result as an empty string.
  CString r(a);
  r += b;
  return r;
}

CString operator+(const CString& a, char b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(char a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

std::ostream& operator<<(std::ostream& os, const CString& s) { return os << s.str(); }

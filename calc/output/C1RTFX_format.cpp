// The checked formatting of report lines: printf conversions filled only with values of their
// own type, so that a translated template with a stray or cut conversion prints as text.
#include "C1RTFX.h"

#include <charconv>
#include <cstring>

namespace
{
// Widths and precisions above this come from no template; such a conversion is printed as text.
constexpr int kMaxWidth = 1024;

struct SConversion
{
  CString spec;  // the conversion rebuilt for CString::Format ("%-6.2f")
  char type = 0; // 'd' int, 'f' double, 's' text
  int length = 0;  // characters of the conversion in the format, from its '%'
};

// Parses the conversion at p (p[0] == '%'); false for an unknown or incomplete one.
bool ParseConversion(const char* p, SConversion& c)
{
  const char* q = p + 1;
  CString flags;
  while (*q && std::strchr("-+ #0", *q))
    flags += *q++;
  long width = -1;
  if (*q >= '0' && *q <= '9') {
    width = 0;
    while (*q >= '0' && *q <= '9') {
      width = width * 10 + (*q++ - '0');
      if (width > kMaxWidth)
        return false;
    }
  }
  long precision = -1;
  if (*q == '.') {
    ++q;
    precision = 0;
    while (*q >= '0' && *q <= '9') {
      precision = precision * 10 + (*q++ - '0');
      if (precision > kMaxWidth)
        return false;
    }
  }
  if (q[0] == 'l' && q[1] == 'l')
    q += 2;
  else if (*q == 'l' || *q == 'h' || *q == 'L')
    ++q;
  char conv = *q;
  if (!conv)
    return false;
  switch (conv) {
    case 'd':
    case 'i': c.type = 'd'; conv = 'd'; break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G': c.type = 'f'; break;
    case 's': c.type = 's'; break;
    default: return false;
  }
  // the numbers written directly: every value of every report line passes here
  c.spec = "%" + flags;
  char digits[24];
  if (width >= 0) {
    *std::to_chars(digits, digits + sizeof digits - 1, width).ptr = '\0';
    c.spec += digits;
  }
  if (precision >= 0) {
    *std::to_chars(digits, digits + sizeof digits - 1, precision).ptr = '\0';
    c.spec += '.';
    c.spec += digits;
  }
  c.spec += conv;
  c.length = static_cast<int>(q + 1 - p);
  return true;
}

bool Matches(const SConversion& c, const C1RTFX::SWert& v)
{
  switch (c.type) {
    case 'd': return v.m_eArt == C1RTFX::SWert::Int;
    case 'f': return v.m_eArt == C1RTFX::SWert::Double;
    default: return v.m_eArt == C1RTFX::SWert::Text;
  }
}
}  // namespace

CString C1RTFX::FormatChecked(const char* format, const std::vector<SWert>& values)
{
  CString out;
  size_t next = 0;
  const char* p = format ? format : "";
  while (*p) {
    if (*p != '%') {
      const char* q = std::strchr(p, '%');
      const int n = q ? static_cast<int>(q - p) : static_cast<int>(std::strlen(p));
      out.Append(p, n);
      p += n;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      p += 2;
      continue;
    }
    SConversion c;
    if (!ParseConversion(p, c) || next >= values.size() || !Matches(c, values[next])) {
      out += '%';  // the rest of the conversion follows as plain text
      ++p;
      continue;
    }
    const SWert& v = values[next++];
    CString piece;
    // CString::Format prints in the "C" locale, so numbers keep their decimal point
    if (c.type == 'd')
      piece.Format(c.spec, v.m_i);
    else if (c.type == 'f') {
      piece.Format(c.spec, v.m_d);
      // a small negative value that rounds to 0 at the precision prints as 0, never "-0.00"
      if (v.m_d < 0.0 && std::strpbrk(piece.GetString(), "123456789") == nullptr)
        piece.Format(c.spec, 0.0);
    }
    else
      piece.Format(c.spec, v.m_s);
    out += piece;
    p += c.length;
  }
  return out;
}

// CString: the framework's text type. It holds UTF-8 bytes (GetLength counts bytes); Format follows
// printf in the "C" locale whatever the process locale is. Included by afx.h.
#pragma once

#include <windows.h>

#include <cstdarg>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <type_traits>

// g++ passes a class object through '...' by hidden reference, so a CString handed to printf,
// a C-style log function or va_arg as "%s" would print garbage. Make every such call a warning in
// code that uses CString: pass (LPCTSTR)s or GetString() there (CString::Format takes CString).
#pragma GCC diagnostic warning "-Wconditionally-supported"

#ifndef _T
#define _T(x) x
#endif
#ifndef AFXAPI
#define AFXAPI
#endif

[[noreturn]] void AFXAPI AfxThrowInvalidArgException();

class CString;

namespace afx_detail {

// One argument of CString::Format, sorted by what printf can take from it.
struct FormatArg {
  enum Kind { Signed, Unsigned, Real, Text, Pointer };
  Kind kind;
  union {
    long long i;
    unsigned long long u;
    double d;
    const char* s;
    const void* p;
  };
};

template <class T>
FormatArg MakeFormatArg(const T& v) {
  using U = std::remove_cv_t<std::remove_reference_t<T>>;
  FormatArg a;
  if constexpr (std::is_array_v<U>) {
    a.kind = FormatArg::Text;
    a.s = reinterpret_cast<const char*>(&v[0]);
  } else if constexpr (std::is_same_v<U, std::string>) {
    a.kind = FormatArg::Text;
    a.s = v.c_str();
  } else if constexpr (std::is_class_v<U> && std::is_convertible_v<const U&, const char*>) {
    // CString and anything else that reads as text.
    a.kind = FormatArg::Text;
    a.s = static_cast<const char*>(v);
  } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
    a.kind = FormatArg::Pointer;
    a.p = nullptr;
  } else if constexpr (std::is_pointer_v<U>) {
    using P = std::remove_cv_t<std::remove_pointer_t<U>>;
    if constexpr (std::is_same_v<P, char> || std::is_same_v<P, unsigned char> ||
                  std::is_same_v<P, signed char> || std::is_void_v<P>) {
      a.kind = FormatArg::Text;  // %s reads it as text, %p as an address
      a.s = reinterpret_cast<const char*>(v);
    } else {
      a.kind = FormatArg::Pointer;
      a.p = reinterpret_cast<const void*>(v);
    }
  } else if constexpr (std::is_enum_v<U>) {
    a.kind = FormatArg::Signed;
    a.i = static_cast<long long>(v);
  } else if constexpr (std::is_same_v<U, bool>) {
    a.kind = FormatArg::Signed;
    a.i = v ? 1 : 0;
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
    a.kind = FormatArg::Signed;
    a.i = static_cast<long long>(v);
  } else if constexpr (std::is_integral_v<U>) {
    a.kind = FormatArg::Unsigned;
    a.u = static_cast<unsigned long long>(v);
  } else if constexpr (std::is_floating_point_v<U>) {
    a.kind = FormatArg::Real;
    a.d = static_cast<double>(v);
  } else {
    static_assert(std::is_arithmetic_v<U>, "CString::Format: argument type not printable");
  }
  return a;
}

}  // namespace afx_detail

class CString {
 public:
  // Construction
  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString(LPCSTR psz);                      // a null pointer gives the empty text
  CString(LPCSTR pch, int nLength);          // the first nLength bytes
  CString(const unsigned char* psz);
  explicit CString(char ch, int nRepeat = 1);
  ~CString() = default;

  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(LPCSTR psz);
  CString& operator=(char ch);
  CString& operator=(const unsigned char* psz);

  // Length and access
  int GetLength() const { return static_cast<int>(m_str.size()); }
  BOOL IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  char GetAt(int nIndex) const;              // outside 0..length-1 raises CInvalidArgException
  void SetAt(int nIndex, char ch);
  template <std::integral I>
  char operator[](I nIndex) const { return GetAt(static_cast<int>(nIndex)); }
  operator LPCTSTR() const { return m_str.c_str(); }
  LPCTSTR GetString() const { return m_str.c_str(); }

  // Concatenation
  CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
  CString& operator+=(LPCSTR psz) { if (psz) m_str += psz; return *this; }
  CString& operator+=(char ch) { m_str += ch; return *this; }
  void Append(LPCSTR psz) { *this += psz; }
  void Append(LPCSTR pch, int nLength);
  void AppendChar(char ch) { m_str += ch; }

  // Comparison: Compare is a byte comparison; CompareNoCase folds ASCII and the Latin-1 letters
  // (ä ö ü …) first. Both give -1, 0 or 1.
  int Compare(LPCSTR psz) const;
  int CompareNoCase(LPCSTR psz) const;

  // Extraction; counts and starts are clamped to the text.
  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Left(int nCount) const;
  CString Right(int nCount) const;
  CString SpanIncluding(LPCSTR pszCharSet) const;
  CString SpanExcluding(LPCSTR pszCharSet) const;
  // The next token after iStart; iStart moves past it, or becomes -1 when none is left.
  CString Tokenize(LPCSTR pszTokens, int& iStart) const;

  // Case and order: ASCII letters and the Latin-1 letters in UTF-8 (ä ↔ Ä, é ↔ É; ß stays).
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();                   // by characters, so UTF-8 stays valid

  // Editing; each returns a count or the new length as the framework does.
  int Replace(char chOld, char chNew);
  int Replace(LPCSTR pszOld, LPCSTR pszNew);
  int Remove(char ch);
  int Insert(int nIndex, char ch);
  int Insert(int nIndex, LPCSTR psz);
  int Delete(int nIndex, int nCount = 1);

  // Trimming: white space is the ASCII set (blank, tab, line feed, vertical tab, form feed, return).
  CString& Trim();
  CString& Trim(char chTarget);
  CString& Trim(LPCSTR pszTargets);
  CString& TrimLeft();
  CString& TrimLeft(char chTarget);
  CString& TrimLeft(LPCSTR pszTargets);
  CString& TrimRight();
  CString& TrimRight(char chTarget);
  CString& TrimRight(LPCSTR pszTargets);

  // Searching: positions are byte offsets, -1 when not found.
  int Find(char ch, int nStart = 0) const;
  int Find(LPCSTR pszSub, int nStart = 0) const;
  int ReverseFind(char ch) const;
  int FindOneOf(LPCSTR pszCharSet) const;

  // Formatting with printf conversions in the "C" locale. Windows conventions hold: %ld, %lu, %lx
  // take 32 bits, %I64d and %lld 64 bits; a CString argument is taken as its text.
  template <class... Args>
  void Format(LPCTSTR pszFormat, const Args&... args) {
    const afx_detail::FormatArg a[sizeof...(Args) + 1] = {afx_detail::MakeFormatArg(args)...};
    FormatArgs(false, pszFormat, a, static_cast<int>(sizeof...(Args)));
  }
  template <class... Args>
  void AppendFormat(LPCTSTR pszFormat, const Args&... args) {
    const afx_detail::FormatArg a[sizeof...(Args) + 1] = {afx_detail::MakeFormatArg(args)...};
    FormatArgs(true, pszFormat, a, static_cast<int>(sizeof...(Args)));
  }
  // For callers that forward their own variable arguments.
  void FormatV(LPCTSTR pszFormat, va_list args);
  void AppendFormatV(LPCTSTR pszFormat, va_list args);

  // Buffer access: the buffer holds at least nMinBufLength bytes and a terminating zero;
  // ReleaseBuffer(-1) takes the length up to the first zero.
  LPTSTR GetBuffer();
  LPTSTR GetBuffer(int nMinBufLength);
  LPTSTR GetBufferSetLength(int nNewLength);
  void ReleaseBuffer(int nNewLength = -1);
  void Preallocate(int nLength);
  void FreeExtra() { m_str.shrink_to_fit(); }

  const std::string& str() const { return m_str; }

  friend CString operator+(const CString& a, const CString& b);
  friend CString operator+(const CString& a, LPCSTR b);
  friend CString operator+(LPCSTR a, const CString& b);
  friend CString operator+(const CString& a, char b);
  friend CString operator+(char a, const CString& b);

 private:
  void FormatArgs(bool bAppend, LPCTSTR pszFormat, const afx_detail::FormatArg* args, int nArgs);

  std::string m_str;
};

inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, LPCSTR b) { return a.Compare(b) == 0; }
inline bool operator==(LPCSTR a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, LPCSTR b) { return !(a == b); }
inline bool operator!=(LPCSTR a, const CString& b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, LPCSTR b) { return a.Compare(b) < 0; }
inline bool operator<(LPCSTR a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator>(const CString& a, LPCSTR b) { return a.Compare(b) > 0; }
inline bool operator>(LPCSTR a, const CString& b) { return b.Compare(a) < 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator<=(const CString& a, LPCSTR b) { return a.Compare(b) <= 0; }
inline bool operator<=(LPCSTR a, const CString& b) { return b.Compare(a) >= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
inline bool operator>=(const CString& a, LPCSTR b) { return a.Compare(b) >= 0; }
inline bool operator>=(LPCSTR a, const CString& b) { return b.Compare(a) <= 0; }

std::ostream& operator<<(std::ostream& os, const CString& s);

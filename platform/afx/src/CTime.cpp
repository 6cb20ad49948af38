/*
 * Converts between calendar fields, time_t and text for CTime, and formats CTimeSpan. The field
 * getters and Format go through GetLocalTm, while FormatGmt uses GetGmtTm; both formatters end in
 * FormatTm, which uses a fixed C locale so that names do not follow the process locale.
 */
#include "afx.h"

#include <locale.h>

namespace {

// Created on first use and kept for the life of the process.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

// strftime_l returns 0 when the result does not fit the buffer, so overlong output becomes an
// empty string.
CString FormatTm(const struct tm& t, LPCTSTR pszFormat) {
  if (!pszFormat || !*pszFormat) return CString();
  char buf[512];
  size_t n = strftime_l(buf, sizeof buf, pszFormat, &t, CLocale());
  return CString(buf, static_cast<int>(n));
}

}  // namespace

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
  struct tm t = {};
  t.tm_year = nYear - 1900;
  t.tm_mon = nMonth - 1;
  t.tm_mday = nDay;
  t.tm_hour = nHour;
  t.tm_min = nMin;
  t.tm_sec = nSec;
  t.tm_isdst = nDST;
  // mktime reads the fields as local time and normalises them, so 32 January becomes 1 February. A
  // negative nDST lets it determine summer time. Its error value is -1, so the second before the
  // epoch is rejected too.
  m_time = mktime(&t);
  if (m_time == static_cast<time_t>(-1)) AfxThrowInvalidArgException();
}

CTime CTime::GetCurrentTime() { return CTime(time(nullptr)); }

struct tm* CTime::GetLocalTm(struct tm* ptm) const {
  if (!ptm) return nullptr;
  return localtime_r(&m_time, ptm);
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const {
  if (!ptm) return nullptr;
  return gmtime_r(&m_time, ptm);
}

int CTime::GetYear() const { struct tm t; return GetLocalTm(&t) ? t.tm_year + 1900 : 0; }
int CTime::GetMonth() const { struct tm t; return GetLocalTm(&t) ? t.tm_mon + 1 : 0; }
int CTime::GetDay() const { struct tm t; return GetLocalTm(&t) ? t.tm_mday : 0; }
int CTime::GetHour() const { struct tm t; return GetLocalTm(&t) ? t.tm_hour : 0; }
int CTime::GetMinute() const { struct tm t; return GetLocalTm(&t) ? t.tm_min : 0; }
int CTime::GetSecond() const { struct tm t; return GetLocalTm(&t) ? t.tm_sec : 0; }
// tm_wday starts at 0 for Sunday, so Sunday is 1 here and 0 is left for failure.
int CTime::GetDayOfWeek() const { struct tm t; return GetLocalTm(&t) ? t.tm_wday + 1 : 0; }

CString CTime::Format(LPCTSTR pszFormat) const {
  struct tm t;
  if (!GetLocalTm(&t)) return CString();
  return FormatTm(t, pszFormat);
}

CString CTime::FormatGmt(LPCTSTR pszFormat) const {
  struct tm t;
  if (!GetGmtTm(&t)) return CString();
  return FormatTm(t, pszFormat);
}

CString CTimeSpan::Format(LPCTSTR pszFormat) const {
  CString r;
  if (!pszFormat) return r;
  for (const char* p = pszFormat; *p; ++p) {
    // A percent sign at the very end has no code after it and is copied as text.
    if (*p != '%' || !p[1]) {
      r += *p;
      continue;
    }
    CString part;
    switch (*++p) {
      case 'D': part.Format("%lld", static_cast<long long>(GetDays())); break;
      case 'H': part.Format("%02d", GetHours()); break;
      case 'M': part.Format("%02d", GetMinutes()); break;
      case 'S': part.Format("%02d", GetSeconds()); break;
      case '%': part = '%'; break;
      // Unknown codes stay visible with their percent sign, so "%x" remains "%x".
      default: part = CString('%') + *p; break;
    }
    r += part;
  }
  return r;
}

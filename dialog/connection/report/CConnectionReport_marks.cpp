// The marks of exceeded utilisations, the load-duration class texts, the cross-tension lines and
// the quotients of stored results that several connection reports write.
#include "CConnectionReport.h"

#include "toolbox_numeric.h"

#include <trelm.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>

bool CConnectionReport::UtilisationExceeded(double dValue)
{
  // as the roof's report decides: a utilisation at its limit is met, one above it is not (the
  // tolerance only absorbs the rounding of a value designed to the limit); NaN is not met
  return !(dValue <= 1.0 + 1e-9);
}

double CConnectionReport::RequiredValue(double dValue, int nDecimals)
{
  // a required size is printed rounded up, so that what the report asks for is enough
  return RoundUpToDecimals(dValue, nDecimals);
}

CString CConnectionReport::UtilisationMark(double dValue)
{
  return UtilisationExceeded(dValue) ? CString("\\cf6 >") : CString("{\\f2 £}");
}

namespace {

// The format with its first floating-point conversion (the utilisation's) printed as "--": a
// value the calculation could not compute.
CString WithoutValue(LPCTSTR pszFormat)
{
  static const std::regex kValue(R"(%[-+ #0-9.]*l?[fFeEgG])");
  const std::string format = pszFormat;
  return CString(std::regex_replace(format, kValue, "--", std::regex_constants::format_first_only).c_str());
}

// The utilisation as the format shows it: rounded up to the decimals of its first floating
// conversion, so that no printed utilisation is below the one computed.
double Shown(LPCTSTR pszFormat, double dValue)
{
  static const std::regex kValue(R"(%[-+ #0-9]*(\.([0-9]+))?l?[fFeEgG])");
  std::cmatch m;
  if (!pszFormat || !std::regex_search(pszFormat, m, kValue))
    return dValue;
  return RoundUpToDecimals(dValue, m[2].matched ? std::atoi(m[2].str().c_str()) : 6);
}

}  // namespace

double CConnectionReport::ShownUtilisation(double dValue, int nDecimals)
{
  return RoundUpToDecimals(dValue, nDecimals);
}

CString CConnectionReport::UtilisationLine(LPCTSTR pszFormat, double dValue)
{
  if (NotComputed(dValue))
    return Fmt(WithoutValue(pszFormat), UtilisationMark(dValue).GetString());
  return Fmt(pszFormat, Shown(pszFormat, dValue), UtilisationMark(dValue).GetString());
}

CString CConnectionReport::UtilisationCellText(double dValue)
{
  if (NotComputed(dValue))
    return CString("\\qc \\cf6 --");
  return Fmt(UtilisationExceeded(dValue) ? "\\qc \\cf6 %.3lf" : "\\qc %.3lf", ShownUtilisation(dValue));
}

void CConnectionReport::UtilisationCell(double dValue)
{
  TextCell(UtilisationCellText(dValue));
}

CString CConnectionReport::MarkedUtilisation(LPCTSTR pszFormat, double dValue)
{
  CString format = pszFormat;
  if (UtilisationExceeded(dValue))
  {
    const bool bAligned = format.Left(4) == "\\ql " || format.Left(4) == "\\qc ";
    format = bAligned ? format.Left(4) + "\\cf6 " + format.Mid(4) : "\\cf6 " + format;
  }
  if (NotComputed(dValue))
    return Fmt(WithoutValue(format));
  return Fmt(format, Shown(format, dValue));
}

CString CConnectionReport::CheckedUtilisation(LPCTSTR pszFormat, double dValue)
{
  return MarkedUtilisation(pszFormat, dValue) + " " + UtilisationMark(dValue) + " 1.00";
}

CString CConnectionReport::KledText(int nClass)
{
  static const char* const kTexts[] = {"ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz/sehr kurz (Wind)"};
  if (nClass < 0 || nClass > 5)
    return CString();
  return CString(kTexts[nClass]);
}

CString CConnectionReport::CrossTensionLine(double dForce, int nClass)
{
  return Fmt("F{\\sub t, d} = %.2lf kN, KLED = %s", dForce, KledText(nClass).GetString());
}

void CConnectionReport::WriteCrossTensionLines(TRELM_HANDLE hNode, LPCTSTR pszKeyFormat)
{
  for (int i = 0; i <= 5; ++i)
  {
    const double d = TRELM_GetDouble(hNode, Fmt(pszKeyFormat, i));
    if (d > 0.001)
      Paragraph(0, CrossTensionLine(d, i));
  }
}

CString CConnectionReport::FiniteValue(LPCTSTR pszFormat, double dValue, bool bValid)
{
  if (bValid && std::isfinite(dValue))
    return Fmt(pszFormat, dValue);
  // the conversion goes, "--" stands in its place; "%%" stays a single percent sign
  CString out;
  bool bReplaced = false;
  for (const char* p = pszFormat; *p; ++p)
  {
    if (*p != '%')
    {
      out += *p;
      continue;
    }
    if (p[1] == '%')
    {
      out += '%';
      ++p;
      continue;
    }
    const char* q = p + 1;
    while (*q && !std::strchr("fFeEgGaA", *q))
      ++q;
    if (!*q || bReplaced)
    {
      out += *p;
      continue;
    }
    out += "--";
    bReplaced = true;
    p = q;
  }
  return out;
}

CString CConnectionReport::Quotient(LPCTSTR pszFormat, double dNumerator, double dDivisor)
{
  if (dDivisor == 0.0)
    return FiniteValue(pszFormat, 0.0, false);
  return FiniteValue(pszFormat, dNumerator / dDivisor);
}

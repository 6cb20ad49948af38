// C1DachAusgabe: construction, opening the report and the common way of writing a template line.
#include "C1DachAusgabe.h"

#include "C1Ostrel.h"
#include "C1Dach.h"
#include "C1DachInput.h"
#include "numeric_helpers.h"

#include <cmath>

// Opens the report and gives its sections a common way to write: a section loads a block of
// template lines, then passes slot numbers and values to Zeile, which formats and writes one line.
// The text helpers shorten or look up strings without touching the report, and translation goes
// through the translator held by reference.
C1DachAusgabe::C1DachAusgabe(int iArt, C1Ostrel& ostrel, C1RTFX& rtf, C1Dach& dach,
                             C1DachInput& input)
  : m_iArt(iArt), m_Ostrel(ostrel), m_Rtf(rtf), m_Dach(dach), m_Input(input)
{
}

int C1DachAusgabe::OpenRtf()
{
  m_Rtf.rtf_open(m_Input.nPage, m_Input.freeText, m_Input.posDesc);
  // the table has no ids below 21: every slot is empty before the first section
  m_Rtf.Liesformat(1, 10);
  return 1;
}

bool C1DachAusgabe::Zeile(int k, const std::vector<C1RTFX::SWert>& values, int cut)
{
  m_Rtf.FormatZeile(k, values, cut);
  return m_Rtf.WriteZeile(1);
}

double C1DachAusgabe::Aufgerundet(double u, int nStellen)
{
  // Rounding goes up, never to nearest: 1.0001 at three decimals becomes 1.001, so IsNichtErfuellt
  // still sees the excess.
  return RoundUp(u, nStellen);
}

CString C1DachAusgabe::Tr(const char* text) const
{
  return m_Ostrel.SARNIK_TranslateX(text);
}

CString C1DachAusgabe::KurzName(const CString& desc)
{
  static const char* const kErsatz[][2] = {
      {"Wind von links", "Wind links"}, {"Wind von rechts", "Wind rechts"},
      {"Wind auf Giebel", "Wind Giebel"}, {"max. cp", "max"}, {"min. cp", "min"},
      {"max cp", "max"}, {"min cp", "min"},
  };
  CString s = desc;
  // Every pair is applied in turn to the same string, so "Wind von links max. cp" becomes "Wind
  // links max".
  for (const auto& r : kErsatz)
    s.Replace(r[0], r[1]);
  return s;
}

CString C1DachAusgabe::RichtungsText(const CString& code, bool bEinzellast)
{
  struct SRichtung
  {
    const char* code;
    const char* linie;
    const char* punkt;
  };
  static const SRichtung kRichtungen[] = {
      {"SGZ", "vertikal", "vertikal"},       {"SPZ", "vert./proj.", "vert./proj"},
      {"SGX", "horizontal", "horizontal"},   {"SLZ", "senkrecht", "senkrecht"},
      {"SLX", "parallel", "parallel"},       {"FGS", "vert./hor.", "vert./hor."},
      {"FLS", "senkr./paral.", "senkr./paral."},
  };
  for (const SRichtung& r : kRichtungen)
    if (code == r.code)
      return bEinzellast ? r.punkt : r.linie;
  // WriteLastProtokoll compares the result with the code to detect this case.
  return code;
}

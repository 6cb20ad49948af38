// C1DachAusgabe: the report object of one roof calculation: opens the report and writes its
// sections from the roof input and the calculated roof model through the report writer.
#pragma once

#include "C1RTFX.h"

#include <afx.h>

#include <vector>

class C1Ostrel;
class C1Dach;
class C1DachInput;

class C1DachAusgabe
{
public:
  // construction; the four objects stay the caller's and must outlive the report object
  C1DachAusgabe(int iArt, C1Ostrel& ostrel, C1RTFX& rtf, C1Dach& dach, C1DachInput& input);
  C1DachAusgabe(const C1DachAusgabe&) = delete;
  C1DachAusgabe& operator=(const C1DachAusgabe&) = delete;

  // the report: opened with the input's page number and free text, every slot left empty
  int OpenRtf();

  // sections: 1 when written, 0 when the switch or the data left them out
  int WriteAbmessungen();
  int WriteMaterial();
  int WriteQuerschnitte();
  int WriteBelastung();
  int WriteLasteinflussbreiten();
  int WriteLastProtokoll();
  int WriteKombinationsregeln();

  // The action's description shortened for narrow cells ("Wind von links" to "Wind links",
  // "max. cp" to "max" ...).
  static CString KurzName(const CString& desc);
  // The direction text of a load code (translated by the caller); other codes as they are.
  static CString RichtungsText(const CString& code, bool bEinzellast);

private:
  // Slot k of the loaded block, cut to `cut` characters, formatted with the values and written.
  bool Zeile(int k, const std::vector<C1RTFX::SWert>& values = {}, int cut = 200);
  CString Tr(const char* text) const;
  // the spring of a support as a report cell: "%10d kN/m", empty for 0, rigid for -1
  CString FederText(double feder, bool bTranslate) const;
  void WriteBauteilAbmessungen(int i);

  int m_iArt;
  C1Ostrel& m_Ostrel;
  C1RTFX& m_Rtf;
  C1Dach& m_Dach;
  C1DachInput& m_Input;
};

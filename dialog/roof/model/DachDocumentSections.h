// The roof input's document sections below "input": control values with the standard and fire
// settings ("steu"), output switches ("ausg"), system ("syst"), loads ("last") and cross-sections
// with their reinforcements ("quer"). The readers convert older documents; the writers rebuild.
#pragma once

#include "DACH_Records.h"

#include <afx.h>

#include <trelm.h>

// ---- Store helpers shared by the roof's document writers

// A child added to the element; a refusal of the store is counted (DachStoreFailures) so that
// the document writer can tell a complete input from a partial one.
TRELM_HANDLE DachAddChild(TRELM_HANDLE hParent, LPCTSTR pszName);
TRELM_HANDLE DachFindOrAddChild(TRELM_HANDLE hParent, LPCTSTR pszName);
// The number of refused additions since the last reset.
int& DachStoreFailures();
CString DachGetString(TRELM_HANDLE h, LPCTSTR pszName);

// ---- Control values, standard, fire and output settings ("steu", "norm", "brand", "ausg")

// The sketch and output options of "steu" and the standard codes of its child "norm".
void ReadGraphicsFlags(DACH_GrafikType& g, TRELM_HANDLE hInput);
void WriteGraphicsFlags(DACH_GrafikType& g, TRELM_HANDLE hInput);
// The second group of "steu" (roof type, single-point settings); "eipu" only from 2013.12 on.
void ReadControlValues(DACH_SteuType& s, TRELM_HANDLE hInput, double dVersion);
// Sketch options, control values and the standard settings.
void WriteControlSection(DACH_SteuType& s, TRELM_HANDLE hInput, int nDesignCode);
// The standard name that the calculation library reads from "steu" for a design code.
LPCTSTR DachStandardText(int nDesignCode);
void ReadStandardSettings(DACH_NormType& n, TRELM_HANDLE hSteu, double dVersion);
void WriteStandardSettings(DACH_NormType& n, TRELM_HANDLE hSteu, int nDesignCode);
// False when "norm" has no child "brand" (nothing read).
bool ReadFireSection(DACH_BrandType& b, TRELM_HANDLE hNorm);
void ReadReportFlags(DACH_AusgType& a, TRELM_HANDLE hParent, LPCTSTR pszName);
void WriteReportFlags(DACH_AusgType& a, TRELM_HANDLE hParent, LPCTSTR pszName);

// ---- System ("syst")

void ReadSystemSection(DACH_SystType& s, TRELM_HANDLE hInput, int nRoofType);
void WriteSystemSection(DACH_SystType& s, TRELM_HANDLE hInput, int nRoofType);
void ReadMember(DACH_BauteilType& b, TRELM_HANDLE hMember);
void WriteMember(DACH_BauteilType& b, TRELM_HANDLE hMember, int nRoofType);
void ReadHipRafterMember(DACH_GratType& g, TRELM_HANDLE hMember);
void WriteHipRafterMember(DACH_GratType& g, TRELM_HANDLE hMember);
void ReadValleyRafterMember(DACH_KehlType& k, TRELM_HANDLE hMember);
void WriteValleyRafterMember(DACH_KehlType& k, TRELM_HANDLE hMember);
// "Fußlager", "Firstlager", "Zwischenlager" by support kind; null for another kind.
LPCTSTR DachSupportKindText(int nKind);

// ---- Loads ("last")

void ReadLoadSection(DACH_LastType& l, TRELM_HANDLE hInput);
// The number of additional loads written.
int WriteLoadSection(DACH_LastType& l, TRELM_HANDLE hInput);
void WriteAdditionalLoad(DACH_ZusatzLastType& z, TRELM_HANDLE hLoad);

// ---- Cross-sections and reinforcements ("quer", "querZus")

void ReadCrossSectionSection(DACH_QuerType& q, TRELM_HANDLE hInput, int nDesignCode, int nCountry);
void WriteCrossSectionSection(DACH_QuerType& q, TRELM_HANDLE hInput, int nDesignCode);
void ReadReinforcement(DACH_SubZusatzQuerType& z, TRELM_HANDLE hElement, int nDesignCode, int nCountry);
void WriteReinforcement(DACH_SubZusatzQuerType& z, TRELM_HANDLE hElement, int nDesignCode);
// Kind, type and size index of a reinforcement's fastener group kept inside their lists (0 for
// an empty list); older documents store indices that today's lists may not hold.
void ClampFastenerSelection(CVerbind& v);

// ---- Single points ("eipu")

// The design-code index and annex flag of the single points' objects for the roof's design code:
// 1 for code 4, 2 for 3 and 32 (32 with the annex flag), 3 for 14, else 0.
void DachObjectCode(int nDesignCode, int& nCode, int& nAnnexFlag);
// The catalogue's standard of the members' strength values for that index and flag ("EC5 NA
// (DE)", "EC5", "DIN 1052 Neu", "SIA 265:2003"; empty for another index).
LPCTSTR DachStrengthStandard(int nCode, int nAnnexFlag);

// Reads the ridge, collar-beam, foot and intermediate points with their members, fastener
// groups and anchorages; what the document does not hold keeps its value.
void ReadSinglePoints(DACH_EipuType& e, TRELM_HANDLE hInput, double dVersion, int nDesignCode, int nK1nt, int nK2nt);
void WriteSinglePoints(DACH_EipuType& e, TRELM_HANDLE hInput);
// The three texts a fastener designation is split into ("Nagel"/"Duebel", type, size).
void DachSplitDesignation(const CString& strDesignation, CString& str1, CString& str2, CString& str3);

// ---- Extra output points ("Detailschnittgroessen")

// Without the element, or with one that holds no "Stelle", the record gets one entry: member -1
// at 0 (the flag "fuerAuflager" is read all the same).
void ReadDetailForces(DACH_DetailSchnittgroessenType& d, TRELM_HANDLE hInput);
// Nothing when the list is empty; entries with member -1 are left out. A member list shorter
// than the position list raises the framework's invalid-argument exception.
void WriteDetailForces(DACH_DetailSchnittgroessenType& d, TRELM_HANDLE hInput);

// StandardTables: fixed engineering tables of the dialog library: names of the design standards
// by number, the density factor of timber kinds, the soil bedding list, masonry strength values
// and the hole diameters and gauges of angle profiles.
#pragma once

#include <afx.h>

class CWnd;

// The name of a design standard number as stored in position documents; numbers 30 to 32 name
// their German national annex when bEurocodeName is false. Unknown numbers give "DIN 1045-1".
LPCTSTR GetStandardName(int nStandard, BOOL bEurocodeName);
CString GetStandardNameText(int nStandard, BOOL bEurocodeName);

// The density factor of a timber kind ("NH", "BS", "LH", "FSH", compared case-sensitively) with
// its density rho (kg/m³) for the standard number; size is the reference size of the formula
// used for the Eurocode numbers 3 and 32 when no kind rule matches. A density of 0 or below
// gives 0 (no factor). The country code of the roof's callers does not change the factor.
double TimberDensityFactor(LPCTSTR kind, double rho, int nStandard, double size);
double TimberDensityFactor(LPCTSTR kind, double rho, int nStandard, int nCountry, double size);

// The soil bedding list: entries 1 to 17 with their menu text (soil, a blank, a tab and the range)
// and the middle of the range in MN/m². Other ids (0: no choice) give an empty text and 0.
constexpr int kSoilBeddingCount = 17;
CString SoilBeddingEntryText(int id);
double SoilBeddingValue(int id);

// A masonry strength value (MN/m²) of the tables of the standard number 9 ("DIN 1053") or of the
// other family: the series, the strength value and four selectors choose the table and the cell
// (in the other family's thin-bed column the fourth selector picks one of two step rows). Cells
// that the built-in tables do not hold give 0, the value of a combination that is not allowed.
double MasonryStrengthValue(int nStandard, int nSeries, double dStrength, int nSel1, int nSel2,
                            int nSel3, int nSel4);

// Hole diameters and gauge distances (mm) of an angle profile, keyed by the digits of its name
// ("L 20x3" is 203); five zeros for a key the table does not hold.
void AngleHoleGauges(LPCTSTR profileName, double& dDiameter1, double& dDiameter2, double& dGauge1,
                     double& dGauge2, double& dGaugeLeg2);

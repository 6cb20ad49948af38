// The value texts of the internal-force diagrams (ZustandsLinie::DrawDiagram): fewer decimals
// the larger the value, trimmed; never "-0.00". With bRoundUp (a utilisation) the value is
// rounded up to the decimals shown, as the report's tables and summary show utilisations.
#pragma once

#include <afx.h>

CString DiagramLabelText(double v, bool bRoundUp = false);

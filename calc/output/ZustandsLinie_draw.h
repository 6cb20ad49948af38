// The value texts of the internal-force diagrams (ZustandsLinie::DrawDiagram): fewer decimals
// the larger the value, trimmed.
#pragma once

#include <afx.h>

CString DiagramLabelText(double v);

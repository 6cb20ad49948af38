// TimberStandardName: the standard name under which the material catalogue lists the timber of a
// design code and national annex (the cross-section tab, the single points and the model use it).
#pragma once

#include <afx.h>

// nAnnex is the position's national-annex index (0 Germany, 1 France, 2 Great Britain); it counts
// for code 32 only. An unlisted code or annex gives "DIN1052_2004".
CString TimberStandardName(int nDesignCode, int nAnnex);

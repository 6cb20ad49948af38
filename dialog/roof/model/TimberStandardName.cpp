/*
 * Maps a design code, and for code 32 also the annex index, to a fixed name: 32 with annex 1 gives
 * "EC5 NA (F)".
 */
#include "TimberStandardName.h"

CString TimberStandardName(int nDesignCode, int nAnnex)
{
  switch (nDesignCode) {
  case 3: return "EC5";
  case 4: return "DIN 1052 Neu";
  case 5: return "DIN 1052";
  case 14: return "SIA 265:2003";
  case 32:
    switch (nAnnex) {
    case 0: return "EC5 NA (DE)";
    case 1: return "EC5 NA (F)";
    case 2: return "EC5 NA (GB)";
    default: return "DIN1052_2004";
    }
  default: return "DIN1052_2004";
  }
}

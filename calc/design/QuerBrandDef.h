// QuerBrandDef: the fire-design record of one cross-section slot of the roof: the fire input of
// the section and the results the roof's fire checks store there.
#pragma once

#include "C1Quer.h"

#include <afx.h>

struct QuerBrandDef
{
  int iFrei = 0;
  double t = 60.0;        // fire duration, min
  double beta = 0.8;      // charring ratio, mm/min
  int modus = 1;          // 0 reduced dimensions, otherwise reduced properties
  int brandSeiten = 1;    // exposure case
  // results of the fire check
  double bRest = 0.0, dRest = 0.0;  // residual width and depth, cm
  double N = 0.0, My = 0.0, Qz = 0.0;
  double Ausn = 0.0;
  double E0_05 = 0.0, fmk = 0.0;    // N/mm²
  int bVersagt = 0;
  CString brandseitenDesc;
  C1Quer Quer;            // the final fire cross-section
  bool geschuetzt = false;
  double tch = 0.0, tf = 0.0;  // min
  double k2 = 1.0, k3 = 2.0;
};

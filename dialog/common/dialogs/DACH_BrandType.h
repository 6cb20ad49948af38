// DACH_BrandType: the fire-resistance settings of a timber member after DIN EN 1995-1-2 (document
// element "brand" with its child "tch"), edited by the fire-resistance dialog. The roof keeps one
// in its standard settings; its document form belongs to the roof's data model.
#pragma once

#include "CDouble.h"

#include <afx.h>

struct DACH_BrandType
{
  // The cladding values start as 0, 0, 30, 0.65, 1, 30, 30, 26; the rest by SetDefaults.
  DACH_BrandType();
  // The codes 3 and 0, class, exposure and protection 0, the method 1, k2 1.0 and k3 2.0, and tch a
  // copy of tf; beta, tf, the exposure text and the cladding values stay.
  void SetDefaults();

  // copies of the position's design standard and national annex codes, set by the dialog's opener
  // (not stored)
  int nNorm;
  int nLaendercode;

  int brandKlasse;         // fire resistance class: position in "R 30" … "R 180"
  int brandSeiten;         // exposure: position 0 to 7 in the exposure list
  int geschuetzt;          // the member is protected by a cladding
  int modus;               // 0 reduced cross-section, 1 reduced properties
  CDouble beta;            // charring rate, mm/min
  CString brandseitenDesc; // the untranslated text of the chosen exposure
  CDouble tch;             // start of charring, min
  CDouble tf;              // failure time of the protection, min
  CDouble k2;              // insulation factor of the protection
  CDouble k3;              // factor of the charring rate after the protection failed

  // element "tch": the cladding
  int typ;                 // 0 timber cladding, 1 gypsum boards, 2 rock-fibre batts
  int typGips;             // gypsum board type: 0 type A or H, 1 type F
  double tp0;              // thickness of the timber cladding, mm
  double beta0;            // charring rate of the timber cladding, mm/min
  int nL;                  // number of gypsum layers
  double tp1;              // thickness of one gypsum board, mm
  double tp2;              // thickness of the rock-fibre batts, mm
  double rho;              // density of the rock-fibre batts, kg/m³
};

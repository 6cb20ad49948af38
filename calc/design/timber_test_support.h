// Test support of the timber designs: the materials, rectangles and check positions their tests
// share.
#pragma once

#include "C1BemessungHolz.h"
#include "MateHolz.h"

namespace timber_test
{
// C24 after EN 338 (unit weight 4.2 kN/m³ after EN 1991-1-1) with the partial factor γM of the
// fundamental combination; γM of the accidental combination 1.0
inline MateHolz C24(double gammaM = 1.3)
{
  MateHolz m;
  m.Name = "C24";
  m.Art = "NH";
  m.fmk = 24.0;
  m.ft0k = 14.0;
  m.ft90k = 0.4;
  m.fc0k = 21.0;
  m.fc90k = 2.5;
  m.fvk = 4.0;
  m.E0 = 11000.0;
  m.E0_05 = 7400.0;
  m.G = 690.0;
  m.G_05 = 460.0;
  m.rhok = 350.0;
  m.gamma = 4.2;
  m.gamma_mg = gammaM;
  m.gamma_ma = 1.0;
  return m;
}

// GL24h after EN 14080
inline MateHolz GL24h()
{
  MateHolz m;
  m.Name = "GL24h";
  m.Art = "BS";
  m.fmk = 24.0;
  m.ft0k = 19.2;
  m.ft90k = 0.5;
  m.fc0k = 24.0;
  m.fc90k = 2.5;
  m.fvk = 3.5;
  m.E0 = 11500.0;
  m.E0_05 = 9600.0;
  m.G = 650.0;
  m.G_05 = 540.0;
  m.rhok = 385.0;
  m.gamma = 5.0;
  m.gamma_mg = 1.3;
  m.gamma_ma = 1.0;
  return m;
}

// the rectangle b/h (cm) of the design code bemetyp
inline C1Quer Rechteck(int bemetyp, double b, double h)
{
  C1Quer q;
  q.Bemetyp = bemetyp;
  q.SetW(1, b);
  q.SetW(2, h);
  return q;
}

// the rectangle b/h (cm) as the section of the design
inline void SetSection(C1BemessungHolz& bem, double b, double h)
{
  C1Quer q = Rechteck(bem.Bemetyp, b, h);
  bem.SetQuer(q);
}

// a position in service class nkl under a medium-term load, fundamental combination
inline SNachweisInput Medium(int nkl = 1)
{
  SNachweisInput in;
  in.Nutzungsklasse = nkl;
  in.KLED = 3;
  in.iNachweisArt = 1;
  return in;
}
}  // namespace timber_test

#include "C1LastTool.h"

#include "C1Exception.h"

namespace
{
struct HipRow
{
  double cp1[6];
  double cp10[6];
};

// Hipped roofs, grid 5, 15, 30, 45, 60, 75; German and Eurocode tables alike except where
// an Eurocode row is given. Zones I to N use these rows for pressure and suction; zone J has
// c_pe,10 = −1.0 and zone G c_pe,1 = −1.5 at 15° and 30° in both (EN 1991-1-4 Table 7.5).
const double kHipGrid[6] = {5, 15, 30, 45, 60, 75};
const HipRow kHipDruck[9] = {
  {{-2.5, 0.2, 0.5, 0.7, 0.7, 0.8}, {-1.7, 0.2, 0.5, 0.7, 0.7, 0.8}},          // F
  {{-2.0, 0.2, 0.7, 0.7, 0.7, 0.8}, {-1.2, 0.2, 0.7, 0.7, 0.7, 0.8}},          // G
  {{-1.2, 0.2, 0.4, 0.6, 0.7, 0.8}, {-0.6, 0.2, 0.4, 0.6, 0.7, 0.8}},          // H
  {{-0.3, -0.5, -0.4, -0.3, -0.3, -0.3}, {-0.3, -0.5, -0.4, -0.3, -0.3, -0.3}},  // I
  {{-0.6, -1.5, -1.2, -0.6, -0.6, -0.6}, {-0.6, -1.0, -0.7, -0.6, -0.6, -0.6}},  // J
  {{-0.6, -2.0, -0.5, -0.3, -0.3, -0.3}, {-0.6, -1.2, -0.5, -0.3, -0.3, -0.3}},  // K
  {{-2.0, -2.0, -2.0, -2.0, -2.0, -2.0}, {-1.2, -1.4, -1.4, -1.3, -1.2, -1.2}},  // L
  {{-1.2, -1.2, -1.2, -1.2, -0.4, -0.4}, {-0.6, -0.6, -0.8, -0.8, -0.4, -0.4}},  // M
  {{-0.4, -0.3, -0.2, -0.2, -0.2, -0.2}, {-0.4, -0.3, -0.2, -0.2, -0.2, -0.2}},  // N
};
// The Eurocode gives F, G and H an upper value of +0.0 at 5°.
const HipRow kHipDruckEc[3] = {
  {{0.0, 0.2, 0.5, 0.7, 0.7, 0.8}, {0.0, 0.2, 0.5, 0.7, 0.7, 0.8}},  // F
  {{0.0, 0.2, 0.7, 0.7, 0.7, 0.8}, {0.0, 0.2, 0.7, 0.7, 0.7, 0.8}},  // G
  {{0.0, 0.2, 0.4, 0.6, 0.7, 0.8}, {0.0, 0.2, 0.4, 0.6, 0.7, 0.8}},  // H
};

// Suction of zones F, G and H over the whole grid: the suction values of the table at 5°,
// 15° and 30°, -0.0 at 45° and the only (positive) values at 60° and 75°, so that suction
// keeps its uplift on both sides of the 15° to 30° range instead of turning into pressure.
const HipRow kHipSog[3] = {
  {{-2.5, -2.0, -1.5, 0.0, 0.7, 0.8}, {-1.7, -0.9, -0.5, 0.0, 0.7, 0.8}},  // F
  {{-2.0, -1.5, -1.5, 0.0, 0.7, 0.8}, {-1.2, -0.8, -0.5, 0.0, 0.7, 0.8}},  // G
  {{-1.2, -0.3, -0.2, 0.0, 0.7, 0.8}, {-0.6, -0.3, -0.2, 0.0, 0.7, 0.8}},  // H
};

// Walls over h/d = 0.25, 1, 5: German and Eurocode rows of zones A to E.
struct WallRow
{
  double cp1[3];
  double cp10[3];
};
const double kWallGrid[3] = {0.25, 1.0, 5.0};
const WallRow kWallDin[5] = {
  {{-1.4, -1.4, -1.7}, {-1.2, -1.2, -1.4}},
  {{-1.1, -1.1, -1.1}, {-0.8, -0.8, -0.8}},
  {{-0.5, -0.5, -0.7}, {-0.5, -0.5, -0.5}},
  {{1.0, 1.0, 1.0}, {0.7, 0.8, 0.8}},
  {{-0.5, -0.5, -0.7}, {-0.3, -0.5, -0.5}},
};
const WallRow kWallEc[5] = {
  {{-1.4, -1.4, -1.4}, {-1.2, -1.2, -1.2}},
  {{-1.1, -1.1, -1.1}, {-0.8, -0.8, -0.8}},
  {{-0.5, -0.5, -0.5}, {-0.5, -0.5, -0.5}},
  {{1.0, 1.0, 1.0}, {0.7, 0.8, 0.8}},
  {{-0.3, -0.5, -0.7}, {-0.3, -0.5, -0.7}},
};
}  // namespace

double C1LastTool::CalcWindCPWalmdach(int iWindRichtg, int iSogDruck, char Bereich, double alpha,
                                      double A, int NormEC, int NormNAD)
{
  (void)NormNAD;
  // The zones turn with the wind: directions 1 to 3 share the tables.
  if (iWindRichtg < 1 || iWindRichtg > 3)
    return 0.0;
  if (iSogDruck != 1 && iSogDruck != 2)
    return 0.0;
  if (Bereich < 'F' || Bereich > 'N')
    return 0.0;
  const bool ec = NormEC != 0;
  const int k = Bereich - 'F';

  const HipRow* row = &kHipDruck[k];
  if (k <= 2)
    row = iSogDruck == 2 ? &kHipSog[k] : (ec ? &kHipDruckEc[k] : &kHipDruck[k]);
  // The area is not checked: up to 1 m² gives c_pe,1.
  return CalcWindCP(alpha, A, row->cp1, row->cp10, kHipGrid, 6, iSogDruck);
}

double C1LastTool::CalcWindCPWand(char Bereich, double A, double hd, int NormEC, int NormNAD)
{
  // The German annex keeps its wall values under the Eurocode too.
  const bool ec = NormEC != 0 && NormNAD != 1;
  if (A <= 0.0001)
    throw C1Exception("A > 0.0001", "C1LastTool::CalcWindCPSatteldach; parameter A < 0");
  if (Bereich < 'A' || Bereich > 'E')
    return 0.0;
  const WallRow& row = (ec ? kWallEc : kWallDin)[Bereich - 'A'];
  // Plain linear interpolation over h/d.
  return CalcWindCP(hd, A, row.cp1, row.cp10, kWallGrid, 3, 0);
}

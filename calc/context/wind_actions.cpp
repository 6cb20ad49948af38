/*
 * Keeps the wind actions in one constant table that both the search by number and the test for
 * mixed cases read.
 */
#include "wind_actions.h"

namespace
{
const WindEinwDef kWind[kWindEinwAnz] = {
    {6, 1, 1, 1, 1},  {7, 1, 2, 1, 1},  {8, 1, 1, 2, 2},  {9, 1, 2, 2, 2},
    {10, 2, 1, 1, 1}, {11, 2, 2, 1, 1}, {12, 2, 1, 2, 2}, {13, 2, 2, 2, 2},
    {14, 3, 1, 1, 1}, {15, 3, 2, 1, 1}, {16, 3, 1, 2, 2}, {17, 3, 2, 2, 2},
    {29, 1, 1, 1, 2}, {30, 1, 2, 1, 2}, {31, 1, 1, 2, 1}, {32, 1, 2, 2, 1},
    {33, 2, 1, 1, 2}, {34, 2, 2, 1, 2}, {35, 2, 1, 2, 1}, {36, 2, 2, 2, 1},
};
}  // namespace

const WindEinwDef* GetWindEinwirkungen()
{
  return kWind;
}

const WindEinwDef* FindWindEinw(int iEinw)
{
  for (const WindEinwDef& w : kWind)
    if (w.iEinw == iEinw)
      return &w;
  return nullptr;
}

bool IsWindEinwGemischt(int iEinw)
{
  const WindEinwDef* w = FindWindEinw(iEinw);
  // An unknown number gives false. Action 29 has the cases 1 and 2 and is mixed; action 6 has 1
  // and 1.
  return w && w->iSogDruck != w->iSogDruckIJ;
}

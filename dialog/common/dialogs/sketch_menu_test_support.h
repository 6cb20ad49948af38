// Sketch options for the tests: every switch of the menu tables in a map, set to the values given,
// and the two text scales.
#pragma once

#include "sketch_menu.h"

#include <map>
#include <string>

class TableSketchOptions : public CSketchOptions
{
public:
  TableSketchOptions(int on2D, int on3D, int onResult)
  {
    for (const SketchMenuSwitch& s : SketchMenuSwitches())
    {
      switches[s.pszKey2D] = on2D;
      switches[s.pszKey3D] = on3D;
    }
    for (const SketchResultGraphic& g : SketchResultGraphics())
      switches[g.pszKey] = onResult;
  }
  int* GetSketchSwitch(LPCTSTR pszKey) override
  {
    auto it = switches.find(pszKey);
    return it == switches.end() ? nullptr : &it->second;
  }
  double* GetSketchTextScale(bool b3D) override { return b3D ? &scale3d : &scale2d; }

  std::map<std::string, int> switches;
  double scale2d = 1.0, scale3d = 1.0;
};

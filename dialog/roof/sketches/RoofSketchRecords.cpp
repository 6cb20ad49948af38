#include "RoofSketchRecords.h"

#include "ColourScheme.h"

void InitSketchColours(SketchColourSet& set)
{
  set[0] = SketchColourTable[8];
  set[1] = 0x6FA5CE;
  set[2] = 0x0064B4;
  set[3] = 0x010096DC;
  set[4] = SketchSchemeColourB;
  set[5] = 0x01B3FE;
  set[6] = 0x0064B4;
  set[7] = 0x010096DC;
  set[8] = 0x808080;
  set[9] = 0x01C0C0C0;
  set[10] = SketchSchemeColourA;
  set[11] = SketchSchemeColourA;
  set[12] = 0x01B3FE;
  set[13] = 0x0096DC;
}

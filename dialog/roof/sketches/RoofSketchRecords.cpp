/*
 * Provides the starting values of a roof sketch: colours read at the moment of the call, and
 * geometry items filled from their annotations.
 */
#include "RoofSketchRecords.h"

#include "ColourScheme.h"

void InitSketchColours(SketchColourSet& set)
{
  // Entries 0, 4, 10 and 11 come from shared colours, so a set filled before a scheme reload keeps
  // the old ones until it is filled again.
  set[0] = SketchColourTable[8];
  set[1] = 0x6FA5CE;
  set[2] = 0x0064B4;
  // Read as 0x00BBGGRR: blue 0, green 0x64 = 100, red 0xB4 = 180.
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

SupportSketchItem MakeSketchItem(const SupportAnnotation& s)
{
  SupportSketchItem item;
  item.index = s.index, item.member = s.member, item.kind = s.kind, item.art = s.art, item.ausb = s.ausb;
  item.letter = s.letter, item.symbolAngle = s.symbolAngle, item.direction = s.direction;
  item.x = s.x, item.dx = s.dx, item.dy = s.dy, item.objectCode = s.objectCode;
  return item;
}

ReinforcementSketchItem MakeSketchItem(const ReinforcementAnnotation& r)
{
  ReinforcementSketchItem item;
  item.member = r.member, item.kind = r.kind, item.xa = r.xa, item.xl = r.xl, item.z = r.z, item.b = r.b;
  item.depth = r.depth, item.halfWidth = r.halfWidth, item.profileSeries = r.profileSeries;
  item.profileName = r.profileName, item.outline = r.outline;
  return item;
}

AdditionalLoadSketchItem MakeSketchItem(const AdditionalLoadAnnotation& l)
{
  // As in the other two overloads, fields are assigned one by one, so a field added to both
  // records keeps its default in the item until it is copied here too.
  AdditionalLoadSketchItem item;
  item.member = l.member, item.kind = l.kind, item.direction = l.direction, item.xa = l.xa, item.xl = l.xl;
  item.qa = l.qa, item.qe = l.qe, item.angle = l.angle, item.objectCode = l.objectCode;
  item.valueText = l.valueText, item.secondText = l.secondText;
  return item;
}

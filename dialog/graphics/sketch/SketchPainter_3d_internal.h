// Helpers shared by the painter's 3D routines (not part of the painter's interface): points as
// float triples, outlines registered as profiles, and round profiles under the full-profile flag.
#pragma once

#include "ValueTypes.h"

class CPlavox3D;

// A point as the three floats the control reads.
struct Floats3
{
  float v[3];
  const float* data() const { return v; }
};
inline Floats3 ToFloats3(XYZ p)
{
  return Floats3{{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)}};
}

// The points of a round profile: as asked, or half as many (rounded down) without the
// full-profile flag; below 1 no profile can be drawn.
inline int RoundProfileCount(int requested, bool fullProfile) { return fullProfile ? requested : requested / 2; }
// A profile id as the bars take it: negated without the full-profile flag (the reduced detail).
inline long BarProfileId(long id, bool fullProfile) { return fullProfile ? id : -id; }

// Registers the outline's points as x, y float pairs; the control's id.
long DefineOutline3D(CPlavox3D* control, const XYVector& outline);
// Registers count points on a circle of the radius, point k at the angle 2πk / count.
long DefineCircleProfile3D(CPlavox3D* control, double radius, int count);

// The six faces of a prism between two quadrilaterals given in the same turning sense: the top,
// the bottom (reversed) and the four sides.
XYZVectorVector PrismFaces(const XYZ (&bottom)[4], const XYZ (&top)[4]);

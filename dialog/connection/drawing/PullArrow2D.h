// DrawPullArrow2D, DrawFaceForce2D: a force on a member's face in a 2D picture. A pull is drawn
// from the face away with its label beside the shaft (behind the arrow's tail, where an arrow's
// own label goes, the member stands); a push onto the face with its label behind the tail.
#pragma once

#include "CPlavox2D.h"

#include <algorithm>
#include <cmath>

// The arrow from (x, y) on the face along (ux, uy) for length drawing units, its head at the far
// end. The label has the height of an arrow's label (0.22 of the length) and keeps 0.15 of the
// length off the shaft: over a flat arrow (30 degrees to the horizontal or less) at its head
// end (from the tip on where the arrow points left; ending at the tip where it points right, but
// never starting nearer the face than the gap), and to the right of a steep arrow, beside the
// shaft's middle (to its left for side -1, ending there). A label grows to the right and
// upwards when it prints larger than drawn: over a flat arrow the head end keeps the shaft's
// length of room between it and the member.
inline void DrawPullArrow2D(CPlavox2D& p, double x, double y, double ux, double uy, double length, LPCTSTR label,
                            int side = 1)
{
  const double l = std::hypot(ux, uy);
  if (!(l > 0) || !(length > 0))
    return;
  ux /= l;
  uy /= l;
  const double tx = x + ux * length, ty = y + uy * length;
  p.DrawArrow(float(tx), float(ty), float(ux), float(uy), float(length), "");
  if (!label || !*label)
    return;
  const double h = 0.22 * length, gap = 0.15 * length;
  if (std::fabs(uy) <= 0.5 + 1e-9)
  {
    const double left = ux >= 0 ? std::max(x + gap, tx - p.GetTextWidth(h, label)) : tx;
    p.DrawText(left, std::max(y, ty) + gap, 0.0, h, label);
  }
  else if (side >= 0)
    p.DrawText(std::max(x, tx) + gap, (y + ty) / 2 - h / 2, 0.0, h, label);
  else
    p.DrawText(std::min(x, tx) - gap - p.GetTextWidth(h, label), (y + ty) / 2 - h / 2, 0.0, h, label);
}

// A force on a member's face at (x, y), (ux, uy) the face's outward direction: a pull from the
// face away (as DrawPullArrow2D), a push onto it, the head on the face and the label behind the
// tail, away from the member.
inline void DrawFaceForce2D(CPlavox2D& p, double x, double y, double ux, double uy, double length, bool pull,
                            LPCTSTR label)
{
  if (pull)
    DrawPullArrow2D(p, x, y, ux, uy, length, label);
  else
    p.DrawArrow(float(x), float(y), float(-ux), float(-uy), float(length), label);
}

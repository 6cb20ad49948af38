// FootGeometry: sizes, outlines and fastener points of the foot-purlin detail drawing.
#include "FootGeometry.h"

#include "CBauteil.h"
#include "ConnectionDrawingTexts.h"

#include <cmath>

namespace {

// Turns stored member and connection sizes into the working dimensions, outline points and label
// texts of a foot-purlin drawing. SetMembers must run before SetWorkingValues, whose wall width
// needs alpha and bPf, and both before Compute, which reads only those fields. The fastener
// methods need the working values but not Compute's points. Labels come from the stored sizes
// instead, so a defaulted size is drawn at its default yet labelled with its symbol. OrDefault
// replaces only an exact 0; a negative size passes through.
double OrDefault(double dValue, double dDefault) { return dValue != 0.0 ? dValue : dDefault; }

}  // namespace

void FootGeometry::SetMembers(const CBauteil& rafter, const CBauteil& purlin)
{
  bSp = OrDefault(rafter.b.GetValue(), 10.0);
  hSp = OrDefault(rafter.h.GetValue(), 20.0);
  bPf = OrDefault(purlin.b.GetValue(), 14.0);
  hPf = OrDefault(purlin.h.GetValue(), 14.0);
  const double pitch = rafter.WinkG.GetValue();   // degrees
  // Replacing a pitch of 0 also keeps tan(alpha), a divisor in Compute, from being 0.
  alpha = pitch != 0.0 ? pitch * 0.017453292519943295 : 0.7853981633974483;
}

void FootGeometry::SetWorkingValues(const FootInput& in)
{
  step = in.bStep;
  // Either branch leaves exactly one of tv and ho nonzero; the cleat's end depth in Compute relies
  // on this.
  if (in.bCheck && !step)
  {
    // a cleat without step: the rafter is not cut back, the cleat's end stands ho high
    tv = 0.0;
    ho = OrDefault(in.ho, 3.0);
  }
  else
  {
    // the step as built: the checks take the stored depth, the depth the design requires is a
    // result of its own ("v52") and never drawn in its place
    ho = 0.0;
    tv = OrDefault(in.tv, 3.0);
  }
  a1 = OrDefault(in.a1, 10.0);
  a2 = OrDefault(in.a2, 10.0);
  l = OrDefault(in.l, 30.0);
  const double w = std::sin(alpha) * bPf;
  // With wWall at least sin(alpha)·bPf, W[4] cannot rise above the purlin corner A.
  wWall = w >= 24.0 ? w : 24.0;
}

void FootGeometry::SetLabels(const CBauteil& rafter, const CBauteil& purlin, bool bOwn, const FootInput& stored)
{
  textBSp = ::SizeLabel(rafter.b.GetValue(), "b", "%.0f");
  textHSp = ::SizeLabel(rafter.h.GetValue(), "h", "%.0f");
  textBPf = ::SizeLabel(purlin.b.GetValue(), "b", "%.0f");
  textHPf = ::SizeLabel(purlin.h.GetValue(), "h", "%.0f");
  if (bOwn)
    textL = ::SizeLabel(stored.l, "l", "%.0f");
  else
    textL = ::SizeLabel(stored.a1 != 0.0 && stored.a2 != 0.0 ? 1.0 : 0.0, "l", "%.0f");
  textE = ::SizeLabel(stored.tv, "e", "%.0f");
  textH = ::SizeLabel(stored.ho, "h", "%.0f");
  textA1 = ::SizeLabel(stored.a1, "a1", "%.0f");
  textA2 = ::SizeLabel(stored.a2, "a2", "%.0f");
}

FootPoint FootGeometry::Point(double s, double t) const
{
  const double c = std::cos(alpha), sn = std::sin(alpha);
  return {s * c - t * sn, s * sn + t * c};
}

void FootGeometry::Compute()
{
  // The rafter runs a further l past the purlin's far face at -(hPf + l).
  const double sLow = -(hPf + 2.0 * l);
  R[0] = Point(sLow, hSp - tv);
  R[1] = Point(l, hSp - tv);
  R[2] = Point(l, -tv);
  R[3] = Point(0.0, -tv);
  R[4] = Point(0.0, 0.0);
  R[5] = Point(sLow, 0.0);

  A = Point(-(hPf + l), 0.0);
  P[0] = A;
  P[1] = Point(-(hPf + l), -bPf);
  P[2] = Point(-l, -bPf);
  P[3] = Point(-l, 0.0);

  K[0] = P[3];
  K[1] = R[4];
  // With a step, the end is 2·tv deep, so its upper half meets the step face R[4]-R[3]; without
  // one it is ho deep.
  K[2] = Point(0.0, -(2.0 * tv + ho));
  K[3] = P[2];

  const double sn = std::sin(alpha), tn = std::tan(alpha);
  W[1] = P[1];
  W[2] = {W[1].x, W[1].y - 20.0};
  W[3] = {W[1].x - wWall, W[1].y - 20.0};
  // This height puts W[4] on the rafter's underside line through A, which falls by tn per unit to
  // the left.
  W[4] = {W[1].x - wWall, A.y - (wWall - sn * bPf) * tn};
  W3Plain = W[3];
  bWallFourCorners = W[3].y > W[4].y;
  // W[3] slides along the base to that line; W[4] then lies below the base.
  if (bWallFourCorners)
    W[3].x = A.x + (W[3].y - A.y) / tn;

  S0 = {R[2].x + 1.5 * l * std::cos(alpha), R[2].y};
  E = {(R[1].x + R[2].x) / 2.0, (R[1].y + R[2].y) / 2.0};
}

double FootGeometry::CleatDepthAt(double k) const
{
  // Linear from bPf at k = 0 to the end depth at k = l: with the defaults, k = 15 gives 14 -
  // 8·15/30 = 10.
  return bPf - (bPf - (2.0 * tv + ho)) * k / l;
}

double FootGeometry::FastenerDepthAt(double k) const
{
  // Mean of the rafter's top edge, t = hSp - tv, and the cleat's lower edge, t = -depth: (17 -
  // 10)/2 = 3.5 at k = 15.
  return (hSp - tv - CleatDepthAt(k)) / 2.0;
}

FootPoint FootGeometry::FastenerPoint(double k) const
{
  return Point(-l + k, FastenerDepthAt(k));
}

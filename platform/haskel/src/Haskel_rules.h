// The fastener rules of the fastener-group layer (EN 1995-1-1 and DIN 1052), on the fields of a
// session's group 0 and its members 1 (the first, head side) and 0 (the second), for the group
// engine of the connection kinds, which asks them on a fastener-group session it builds.
#pragma once

#include "Haskel_session.h"

#include <utility>
#include <vector>

namespace haskel {

bool IsNail(const Session& s);
bool IsStaple(const Session& s);
bool IsScrew(const Session& s);
bool IsBoltLike(const Session& s);
// Nails and staples up to 8 mm and screws up to 6 mm: the nail rules of 8.3.
bool NailRules(const Session& s);
bool Supported(const Session& s);
bool IsSteel(const Member& m);
bool IsTimber(const Member& m);
// Tensile strength of a steel grade code (N/mm²), 0 for an unknown one.
double Fu(int grade);
// An angle folded into 0 … pi/2 (radians).
double Fold(double a);
// The diameter of the lateral capacity (mm): a screw's d_ef = 1.1 d_1, 8.7.1(3), 0 when d_1 is
// not known; the diameter otherwise.
double LateralDiameter(const Session& s);
// Pointside penetration (mm) of a nail or screw into the point-side member, or its thickness.
double PointSide(const Session& s, const Member& head, const Member& point);
// Characteristic yield moment of the session's fastener (Nmm), 0 when unknown.
double YieldMoment(const Session& s);
// Embedment strength (N/mm²) of a timber member at the force-to-grain angle, 0 when unknown.
double Embedment(const Session& s, const Member& m, double alpha);
// The Johansen capacity of one shear plane (N) at the force-to-grain angles alpha − angle of
// members 1 and 0; 0 with *status set when the rule does not answer.
double LateralPerPlane(const Session& s, double alpha, int* status);
// Minimum spacings (mm) at one force-to-grain angle: a1, a2, a3,t, a3,c, a4,t, a4,c.
bool Spacings(const Session& s, const Member& m, double alpha, double out[6]);
// Positions about the centroid (cm), the polar moment (cm²) and the largest resultant fastener
// force (kN) of the elastic distribution of the session's Fx, Fy (kN) and M (kNm).
void Positions(const Session& s, std::vector<std::pair<double, double>>& p);
double PolarMoment(const Session& s);
double MaxLoading(const Session& s);
// Tensile stress area of a bolt of the diameter (mm²), 0 outside the table.
double BoltStressArea(double d);
// Characteristic axial capacity of a screw (N), 8.7.2: the smallest of withdrawal, head
// pull-through and tension; 0 for other fasteners. bRope: a part not known counts as 0.
double AxialCapacity(const Session& s, bool bRope = false);
// Effective number of one row along the grain at the force-to-grain angle (radians).
double EffectiveAlong(const Session& s, double alpha);

}  // namespace haskel

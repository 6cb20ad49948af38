// The group engine of the connection kinds: one fastener group joining a middle member and one
// or two side members, its fastener forces, capacities, effective numbers, net sections and its
// design by spacings, count or size, after EN 1995-1-1 section 8 on the fastener rules.
#pragma once

#include <string>
#include <vector>

namespace haskel {

struct Group;
struct Session;

// One group of a connection: the library members it joins and what is asked of it.
struct GroupJoint
{
  int group = 0;        // library group index
  int middle = 0;       // library member in the middle (the point side of nails)
  int side = 0;         // library member at the side (the head side), one per side
  int sides = 1;        // 2: a side member on either side, fastened from both sides
  int check = 1;        // 1: counts, spacings and size as passed; 0: designed by the task
  int task = 0;         // 0 spacings, 1 count, 2 size
  int system = 0;       // the fastener rules' system (11, 21, 22 with steel); 0: by the sides
};

// The action on the group in one load case. Rows run along the grain of the reference member
// (the middle one); the force is given in that frame.
struct GroupLoad
{
  double along = 0.0, across = 0.0;   // kN, the whole group
  double moment = 0.0;                // kNcm about the centroid
  // A force |leverForce| at a lever arm (arp + (AnzF - 1) aup / 2) leverFactor from the
  // centroid adds its moment; the arm follows the counts and spacings being designed (kN).
  double leverForce = 0.0;
  double leverFactor = 0.0;
  double angleMiddle = 0.0;           // force-to-grain angle in the middle member, rad
  double angleSide = 0.0;             // … in the side members
  double angleReference = 0.0;        // … for the effective number along the row
  int loadClass = 0;
};

struct GroupCaseResult
{
  double Fmax = 0.0;       // largest fastener force per shear plane, kN
  double Rd = 0.0;         // design resistance per fastener and shear plane, kN
  double relF = 0.0;
  double erfn = 0.0;       // required number of fasteners
  double nefAlong = 0.0, nefAcross = 0.0;
};

// The group as designed, and its results per load case (0-based).
struct GroupDesign
{
  bool present = false;
  double d = 0.0;          // mm
  std::string size;        // the candidate's size text when the size was designed
  int nAlong = 0, nAcross = 0;
  double aup = 0.0, arp = 0.0, aus = 0.0, ars = 0.0;   // cm
  double A[2] = {}, I[2] = {}, W[2] = {};   // net sections: 0 the middle member, 1 the sides together
  std::vector<GroupCaseResult> cases;
};

// Designs or checks the group of the joint over the loads; false with the reason in message.
bool DesignGroup(const Session& s, const GroupJoint& joint, const std::vector<GroupLoad>& loads, GroupDesign& out,
                 std::string& message);

// Hole diameter deducted from a net section (cm): bolts d + 1 mm, dowels and pre-drilled
// fasteners d, nails and screws up to 6 mm without pre-drilling nothing.
double HoleDeduction(const Group& g);

}  // namespace haskel

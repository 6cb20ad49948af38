// PlaneFrameRef: a small independent plane-frame solver from beam theory (direct stiffness with
// axial, bending and optional shear deformation), the reference of the roof model's tests.
#pragma once

#include <map>
#include <stdexcept>
#include <vector>

class PlaneFrameRef
{
public:
  // Member load kinds; positions along the member from its start node.
  enum LoadKind {
    VerticalPerLength,      // global Z, per unit member length
    VerticalPerProjection,  // global Z, per unit horizontal projection
    HorizontalPerLength,    // global X, per unit member length
    Perpendicular,          // local z
    Axial                   // local x
  };
  struct Forces { double N = 0.0, Q = 0.0, M = 0.0; };  // tension, dM/dx, sagging positive
  struct Vec3 { double X = 0.0, Z = 0.0, M = 0.0; };

  // X to the right, Z downwards; rotations and moments about Y (turning Z into X)
  void AddNode(int id, double X, double Z);
  void SetSupport(int id, bool holdX, bool holdZ, bool holdR = false, double kX = 0.0,
                  double kZ = 0.0, double kR = 0.0);
  // node support kinds: 1 held both ways, 2 vertically only, 3 horizontally only, 4 free
  void SetSupportKind(int id, int kind);
  // member-end kinds: 0 and 7 rigid, 5 moment hinge, 6 hinge without axial force, 8 hinge
  // without shear force; As 0 leaves out the shear deformation
  void AddMember(int id, int nodeStart, int nodeEnd, double E, double A, double I, double G = 0.0,
                 double As = 0.0, int kindStart = 0, int kindEnd = 0);
  // trapezoidal load qa..qe from a over len (len < 0: to the member end)
  void AddMemberLoad(int member, LoadKind kind, double qa, double qe, double a = 0.0,
                     double len = -1.0);
  // point load at a along the member: global (X, Z) or local (x, z) components
  void AddPointLoad(int member, double a, double P1, double P2, bool local);
  void AddNodeLoad(int id, double FX, double FZ, double MY);

  // throws std::runtime_error for a kinematic system
  void Solve();

  Vec3 Reaction(int id) const;       // support force on the structure, global
  Vec3 Displacement(int id) const;   // global
  Forces At(int member, double x) const;
  double Length(int member) const;

private:
  struct Node { double X, Z; bool hold[3] = {}; double k[3] = {}; Vec3 load; };
  struct Piece { double a, b, px0, px1, pz0, pz1; };  // local, per member length
  struct Point { double a, Px, Pz; };
  struct Member {
    int ni, nj; double E, A, I, G, As; int kindI, kindJ;
    std::vector<Piece> pieces; std::vector<Point> points;
    double L = 0, c = 0, s = 0;
    double endI[3] = {}, endJ[3] = {};  // forces on the member, local
  };
  std::map<int, Node> m_nodes;
  std::map<int, Member> m_members;
  std::map<int, int> m_index;
  std::vector<double> m_d, m_residual;

  void Prepare(Member& m) const;
  void LocalStiffness(const Member& m, double K[6][6], double F[6]) const;
  void Condense(const Member& m, double K[6][6], double F[6], bool rel[6]) const;
};

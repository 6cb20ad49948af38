// PlaneFrameRef: element matrices from the cantilever flexibility, fixed-end forces by virtual
// work, member-end releases by static condensation, dense solution of the node equations.
#include "PlaneFrameRef.h"

#include <algorithm>
#include <cmath>

namespace {

// Value at x of a load running linearly from q0 at a to q1 at b; for example Lin(1, 0, 4, 2, 6) =
// 2 + 4 * 1 / 4 = 3. A piece without length gives q0 instead of a division by zero. x is not
// clamped, so the callers clip it to the piece first.
double Lin(double x, double a, double b, double q0, double q1)
{
  return b > a ? q0 + (q1 - q0) * (x - a) / (b - a) : q0;
}

// Gauss-Legendre, 5 points on [-1, 1]
const double kGx[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                       0.9061798459386640};
// Five points integrate polynomials up to degree 9 exactly. A linear load gives a cubic moment,
// and times the lever arm that is degree 4, so the integrals in LocalStiffness carry no quadrature
// error as long as no load begins or ends inside an interval.
const double kGw[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                       0.4786286704993665, 0.2369268850561891};

// Inverse as adjugate over determinant. A must be regular, and B must be a different array,
// because entries of A are read after B has been partly written.
void Invert3(const double A[3][3], double B[3][3])
{
  const double det = A[0][0] * (A[1][1] * A[2][2] - A[1][2] * A[2][1]) -
                     A[0][1] * (A[1][0] * A[2][2] - A[1][2] * A[2][0]) +
                     A[0][2] * (A[1][0] * A[2][1] - A[1][1] * A[2][0]);
  B[0][0] = (A[1][1] * A[2][2] - A[1][2] * A[2][1]) / det;
  B[0][1] = (A[0][2] * A[2][1] - A[0][1] * A[2][2]) / det;
  B[0][2] = (A[0][1] * A[1][2] - A[0][2] * A[1][1]) / det;
  B[1][0] = (A[1][2] * A[2][0] - A[1][0] * A[2][2]) / det;
  B[1][1] = (A[0][0] * A[2][2] - A[0][2] * A[2][0]) / det;
  B[1][2] = (A[0][2] * A[1][0] - A[0][0] * A[1][2]) / det;
  B[2][0] = (A[1][0] * A[2][1] - A[1][1] * A[2][0]) / det;
  B[2][1] = (A[0][1] * A[2][0] - A[0][0] * A[2][1]) / det;
  B[2][2] = (A[0][0] * A[1][1] - A[0][1] * A[1][0]) / det;
}

}  // namespace

// Adding an id again replaces the node and with it its supports and loads. Members take their
// length and direction from the nodes when they are added, so nodes come first and a later move
// does not reach them.
void PlaneFrameRef::AddNode(int id, double X, double Z)
{
  Node n{};
  n.X = X;
  n.Z = Z;
  m_nodes[id] = n;
}

// Replaces earlier holds and springs of the node, in contrast to AddNodeLoad, which adds up. A
// spring acts in a direction that is not held; in a held one the displacement is zero and the
// spring has no effect. An unknown id throws from at().
void PlaneFrameRef::SetSupport(int id, bool holdX, bool holdZ, bool holdR, double kX, double kZ,
                               double kR)
{
  Node& n = m_nodes.at(id);
  n.hold[0] = holdX;
  n.hold[1] = holdZ;
  n.hold[2] = holdR;
  n.k[0] = kX;
  n.k[1] = kZ;
  n.k[2] = kR;
}

// Kind 1 holds X and Z, kind 2 Z alone, kind 3 X alone; other values hold neither.
void PlaneFrameRef::SetSupportKind(int id, int kind)
{
  SetSupport(id, kind == 1 || kind == 3, kind == 1 || kind == 2);
}

void PlaneFrameRef::AddMember(int id, int nodeStart, int nodeEnd, double E, double A, double I,
                              double G, double As, int kindStart, int kindEnd)
{
  Member m{};
  m.ni = nodeStart;
  m.nj = nodeEnd;
  m.E = E;
  m.A = A;
  m.I = I;
  m.G = G;
  m.As = As;
  m.kindI = kindStart;
  m.kindJ = kindEnd;
  // Runs before the member is stored, so a missing node or a zero length throws and leaves
  // m_members as it was.
  Prepare(m);
  m_members[id] = m;
}

void PlaneFrameRef::Prepare(Member& m) const
{
  const Node& a = m_nodes.at(m.ni);
  const Node& b = m_nodes.at(m.nj);
  m.L = std::hypot(b.X - a.X, b.Z - a.Z);
  if (m.L <= 0.0)
    throw std::runtime_error("member of zero length");
  // Direction cosines from start to end. From (0, 0) to (3, -4), a member rising to the right as Z
  // points down, L = 5, c = 0.6 and s = -0.8.
  m.c = (b.X - a.X) / m.L;
  m.s = (b.Z - a.Z) / m.L;
}

double PlaneFrameRef::Length(int member) const
{
  return m_members.at(member).L;
}

// Turns a load into local x and z parts once, so that the later integrations know a single kind of
// piece. It runs from qa at a to qe at a + len; a negative len means up to the member's end.
void PlaneFrameRef::AddMemberLoad(int member, LoadKind kind, double qa, double qe, double a,
                                  double len)
{
  Member& m = m_members.at(member);
  const double b = len < 0.0 ? m.L : a + len;
  // per unit member length in global X, Z or local x, z
  double gx = 0, gz = 0, lx = 0, lz = 0;
  switch (kind) {
  case VerticalPerLength: gz = 1.0; break;
  // The load is given per horizontal metre, and a metre of member covers |c| of it. With c = 0.8,
  // s = -0.6 and q = 1 this gives 0.8 per metre of member, split into fx = -0.48 and fz = 0.64.
  case VerticalPerProjection: gz = std::fabs(m.c); break;
  case HorizontalPerLength: gx = 1.0; break;
  case Perpendicular: lz = 1.0; break;
  case Axial: lx = 1.0; break;
  }
  // local x = (c, s), local z = (-s, c) in (X, Z)
  const double fx = lx + gx * m.c + gz * m.s;
  const double fz = lz - gx * m.s + gz * m.c;
  // The end b is stored unclipped, since qe belongs to it. On a member with L = 4, a load from 0
  // at 2 to 4 at 6 still has the value 2 at the member's end; the integrations clip the range and
  // keep the slope.
  m.pieces.push_back({a, b, fx * qa, fx * qe, fz * qa, fz * qe});
}

// P1 and P2 are the parts along local x and z, or along global X and Z when local is false, which
// are then rotated. The position a is measured from the start and has to lie within the member.
void PlaneFrameRef::AddPointLoad(int member, double a, double P1, double P2, bool local)
{
  Member& m = m_members.at(member);
  if (local)
    m.points.push_back({a, P1, P2});
  else
    m.points.push_back({a, P1 * m.c + P2 * m.s, -P1 * m.s + P2 * m.c});
}

void PlaneFrameRef::AddNodeLoad(int id, double FX, double FZ, double MY)
{
  Node& n = m_nodes.at(id);
  n.load.X += FX;
  n.load.Z += FZ;
  n.load.M += MY;
}

// Delivers the member's equations, end forces = K * end displacements + F, in local axes with the
// order x, z, rotation at the start and then at the end. F holds the end forces under the loads
// with both ends clamped. Releases are not considered here; Condense works them in afterwards.
void PlaneFrameRef::LocalStiffness(const Member& m, double K[6][6], double F[6]) const
{
  const double L = m.L, EA = m.E * m.A, EI = m.E * m.I;
  const double GAs = m.G * m.As;
  // flexibility of the cantilever clamped at the start, for forces at its tip
  double f[3][3] = {};
  f[0][0] = L / EA;
  // Bending part plus shear part; GAs = 0 stands for a member without shear deformation, so the
  // term is dropped instead of dividing by zero.
  f[1][1] = L * L * L / (3.0 * EI) + (GAs > 0.0 ? L / GAs : 0.0);
  // Negative because a positive rotation moves the points further along the member towards
  // negative z. The same sign convention gives the -L in Gm and the minus signs in the moments
  // below.
  f[1][2] = f[2][1] = -L * L / (2.0 * EI);
  f[2][2] = L / EI;
  double k[3][3];
  Invert3(f, k);
  // Rigid-body motion of the tip when the start moves: its z displacement is that of the start
  // minus L times the start rotation. Stiffness sees just the difference between the real tip
  // motion and this one.
  const double Gm[3][3] = {{1, 0, 0}, {0, 1, -L}, {0, 0, 1}};
  double kG[3][3] = {}, GkG[3][3] = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int r = 0; r < 3; ++r)
        kG[i][j] += k[i][r] * Gm[r][j];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int r = 0; r < 3; ++r)
        GkG[i][j] += Gm[r][i] * kG[r][j];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // With the tip forces k * (uj - Gm * ui) and the start forces from equilibrium, the four
      // blocks are Gm' k Gm, -Gm' k, -k Gm and k. k is symmetric, so the upper right block is the
      // transposed lower left one.
      K[i][j] = GkG[i][j];
      K[i][j + 3] = -kG[j][i];
      K[i + 3][j] = -kG[i][j];
      K[i + 3][j + 3] = k[i][j];
    }

  // tip displacement of the loaded cantilever by virtual work, then the tip forces that
  // cancel it, then the start forces by equilibrium
  std::vector<double> cuts = {0.0, L};
  // Every start and end of a load becomes a cut, so each interval has a smooth integrand. Clamping
  // keeps loads that reach past the member from adding intervals outside it.
  for (const Piece& p : m.pieces) {
    cuts.push_back(std::clamp(p.a, 0.0, L));
    cuts.push_back(std::clamp(p.b, 0.0, L));
  }
  for (const Point& p : m.points)
    cuts.push_back(std::clamp(p.a, 0.0, L));
  std::sort(cuts.begin(), cuts.end());
  // Internal forces of the cantilever at x from the loads between x and the tip.
  auto inner = [&](double x, double& N, double& Q, double& M) {
    N = Q = M = 0.0;
    for (const Piece& p : m.pieces) {
      const double lo = std::max(x, p.a), hi = std::min(L, p.b);
      if (hi <= lo)
        continue;
      const double mid = 0.5 * (lo + hi);
      const double x0 = Lin(lo, p.a, p.b, p.px0, p.px1), x1 = Lin(hi, p.a, p.b, p.px0, p.px1);
      const double z0 = Lin(lo, p.a, p.b, p.pz0, p.pz1), z1 = Lin(hi, p.a, p.b, p.pz0, p.pz1);
      const double zm = Lin(mid, p.a, p.b, p.pz0, p.pz1);
      N += 0.5 * (hi - lo) * (x0 + x1);
      Q += 0.5 * (hi - lo) * (z0 + z1);
      // Simpson's rule, exact here because linear load times linear arm is quadratic. For z = 2
      // over 0 to 3 and x = 0: 3 / 6 * (0 + 4 * 1.5 * 2 + 3 * 2) = 9, the same as 2 * 3 * 3 / 2.
      M -= (hi - lo) / 6.0 * ((lo - x) * z0 + 4.0 * (mid - x) * zm + (hi - x) * z1);
    }
    for (const Point& p : m.points)
      if (p.a > x) {
        N += p.Px;
        Q += p.Pz;
        M -= (p.a - x) * p.Pz;
      }
  };
  double d0[3] = {};
  for (size_t c = 0; c + 1 < cuts.size(); ++c) {
    const double lo = cuts[c], hi = cuts[c + 1];
    // Loads that start or end at the same place give equal cuts and empty intervals.
    if (hi - lo <= 0.0)
      continue;
    for (int g = 0; g < 5; ++g) {
      const double x = 0.5 * (lo + hi) + 0.5 * (hi - lo) * kGx[g];
      const double w = 0.5 * (hi - lo) * kGw[g];
      double N, Q, M;
      inner(x, N, Q, M);
      d0[0] += w * N / EA;
      // The virtual unit force at the tip has the moment -(L - x) and the shear 1. A uniform q
      // gives M = -q (L - x)^2 / 2 and so the known tip deflection q L^4 / (8 EI).
      d0[1] += w * (-(L - x) * M / EI + (GAs > 0.0 ? Q / GAs : 0.0));
      d0[2] += w * M / EI;
    }
  }
  double Fj[3] = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      Fj[i] -= k[i][j] * d0[j];
  double sx = 0, sz = 0, sm = 0;  // load resultants and their moment about the start
  for (const Piece& p : m.pieces) {
    const double lo = std::max(0.0, p.a), hi = std::min(L, p.b);
    if (hi <= lo)
      continue;
    const double mid = 0.5 * (lo + hi);
    const double z0 = Lin(lo, p.a, p.b, p.pz0, p.pz1), z1 = Lin(hi, p.a, p.b, p.pz0, p.pz1);
    sx += 0.5 * (hi - lo) * (Lin(lo, p.a, p.b, p.px0, p.px1) + Lin(hi, p.a, p.b, p.px0, p.px1));
    sz += 0.5 * (hi - lo) * (z0 + z1);
    sm += (hi - lo) / 6.0 * (lo * z0 + 4.0 * mid * Lin(mid, p.a, p.b, p.pz0, p.pz1) + hi * z1);
  }
  for (const Point& p : m.points) {
    sx += p.Px;
    sz += p.Pz;
    sm += p.a * p.Pz;
  }
  F[3] = Fj[0];
  F[4] = Fj[1];
  F[5] = Fj[2];
  // The start forces balance the tip forces and the loads. For a uniform q = 1 on L = 4: Fj[1] =
  // -2, F[1] = 2 - 4 = -2 and F[2] = -Fj[2] - 8 + 8 = -Fj[2], the symmetric clamped beam.
  F[0] = -Fj[0] - sx;
  F[1] = -Fj[1] - sz;
  F[2] = -Fj[2] + L * Fj[1] + sm;
}

// Eliminates the released end components, whose force is zero, from K and F and reports them in
// rel. Kind 5 frees the rotation, 6 the rotation and local x, 8 the rotation and local z; other
// kinds stay rigid. Without shear, in units of EI / L, a hinge at the far end turns the near
// rotation stiffness 4 into 4 - 2 * 2 / 4 = 3.
void PlaneFrameRef::Condense(const Member& m, double K[6][6], double F[6], bool rel[6]) const
{
  auto mark = [&](int kind, int o) {
    rel[o] = kind == 6;
    rel[o + 1] = kind == 8;
    rel[o + 2] = kind == 5 || kind == 6 || kind == 8;
  };
  mark(m.kindI, 0);
  mark(m.kindJ, 3);
  double scale = 0.0;
  for (int i = 0; i < 6; ++i)
    scale = std::max(scale, std::fabs(K[i][i]));
  for (int b = 0; b < 6; ++b) {
    if (!rel[b])
      continue;
    const double piv = K[b][b];
    // An earlier release can already have used up the stiffness of this one: with kind 6 at both
    // ends, eliminating local x at the start leaves zero for local x at the end. Such a row is
    // just cleared, as dividing by it would fill K with rounding noise.
    if (std::fabs(piv) > 1e-12 * scale) {
      for (int i = 0; i < 6; ++i) {
        if (i == b)
          continue;
        const double f = K[i][b] / piv;
        for (int j = 0; j < 6; ++j)
          K[i][j] -= f * K[b][j];
        F[i] -= f * F[b];
      }
    }
    for (int j = 0; j < 6; ++j)
      K[b][j] = K[j][b] = 0.0;
    F[b] = 0.0;
  }
}

// Assembles and solves the node equations, then goes back to the members for their end forces.
// Displacement, Reaction and At read what is stored here, so it has to run before them and again
// after any change to nodes, members or loads. Repeated calls start from scratch.
void PlaneFrameRef::Solve()
{
  m_index.clear();
  int n = 0;
  for (auto& [id, node] : m_nodes)
    m_index[id] = n++;
  const int N = 3 * n;
  std::vector<double> K(N * N, 0.0), P(N, 0.0);
  // Rotation from global to local components, the same for both ends. Displacements go to local
  // axes with R, forces and stiffness return with its transpose.
  auto T = [](const Member& m, double R[6][6]) {
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        R[i][j] = 0.0;
    for (int o = 0; o < 6; o += 3) {
      R[o][o] = m.c;
      R[o][o + 1] = m.s;
      R[o + 1][o] = -m.s;
      R[o + 1][o + 1] = m.c;
      R[o + 2][o + 2] = 1.0;
    }
  };
  for (auto& [id, node] : m_nodes) {
    const int o = 3 * m_index[id];
    P[o] += node.load.X;
    P[o + 1] += node.load.Z;
    P[o + 2] += node.load.M;
    for (int r = 0; r < 3; ++r)
      K[(o + r) * N + o + r] += node.k[r];
  }
  for (auto& [id, m] : m_members) {
    double k[6][6], f[6], R[6][6];
    bool rel[6];
    LocalStiffness(m, k, f);
    Condense(m, k, f, rel);
    T(m, R);
    int dof[6];
    for (int r = 0; r < 3; ++r) {
      dof[r] = 3 * m_index.at(m.ni) + r;
      dof[r + 3] = 3 * m_index.at(m.nj) + r;
    }
    for (int i = 0; i < 6; ++i) {
      double fg = 0.0;
      for (int a = 0; a < 6; ++a)
        fg += R[a][i] * f[a];
      // F holds what clamped ends would have to supply, so it moves to the load side with the
      // opposite sign.
      P[dof[i]] -= fg;
      for (int j = 0; j < 6; ++j) {
        double kg = 0.0;
        for (int a = 0; a < 6; ++a)
          for (int b = 0; b < 6; ++b)
            kg += R[a][i] * k[a][b] * R[b][j];
        K[dof[i] * N + dof[j]] += kg;
      }
    }
  }
  // free degrees of freedom; a free rotation that no member stiffens (only hinged ends) is
  // left out with zero displacement
  std::vector<int> freeDof;
  double scale = 0.0;
  for (int i = 0; i < N; ++i)
    scale = std::max(scale, std::fabs(K[i * N + i]));
  for (auto& [id, node] : m_nodes) {
    const int o = 3 * m_index[id];
    for (int r = 0; r < 3; ++r) {
      if (node.hold[r])
        continue;
      if (r == 2 && std::fabs(K[(o + 2) * N + o + 2]) <= 1e-12 * scale)
        continue;
      freeDof.push_back(o + r);
    }
  }
  const int F = static_cast<int>(freeDof.size());
  std::vector<double> A(F * F), b(F);
  for (int i = 0; i < F; ++i) {
    b[i] = P[freeDof[i]];
    for (int j = 0; j < F; ++j)
      A[i * F + j] = K[freeDof[i] * N + freeDof[j]];
  }
  for (int c = 0; c < F; ++c) {
    // Takes the largest remaining entry of the column as pivot. If even that is negligible against
    // the largest stiffness, the structure can move without resistance and the solution stops with
    // an exception.
    int p = c;
    for (int r = c + 1; r < F; ++r)
      if (std::fabs(A[r * F + c]) > std::fabs(A[p * F + c]))
        p = r;
    if (std::fabs(A[p * F + c]) <= 1e-10 * scale)
      throw std::runtime_error("kinematic system");
    if (p != c) {
      for (int j = 0; j < F; ++j)
        std::swap(A[c * F + j], A[p * F + j]);
      std::swap(b[c], b[p]);
    }
    for (int r = c + 1; r < F; ++r) {
      const double f = A[r * F + c] / A[c * F + c];
      for (int j = c; j < F; ++j)
        A[r * F + j] -= f * A[c * F + j];
      b[r] -= f * b[c];
    }
  }
  std::vector<double> x(F);
  for (int c = F - 1; c >= 0; --c) {
    double s = b[c];
    for (int j = c + 1; j < F; ++j)
      s -= A[c * F + j] * x[j];
    x[c] = s / A[c * F + c];
  }
  // Held directions and the rotations left out keep the displacement zero.
  m_d.assign(N, 0.0);
  for (int i = 0; i < F; ++i)
    m_d[freeDof[i]] = x[i];

  // member end forces from the full local equations: released components recovered first
  m_residual.assign(N, 0.0);
  for (auto& [id, node] : m_nodes) {
    const int o = 3 * m_index[id];
    m_residual[o] -= node.load.X;
    m_residual[o + 1] -= node.load.Z;
    m_residual[o + 2] -= node.load.M;
    for (int r = 0; r < 3; ++r)
      m_residual[o + r] += node.k[r] * m_d[o + r];
  }
  for (auto& [id, m] : m_members) {
    double k[6][6], f[6], R[6][6];
    LocalStiffness(m, k, f);
    T(m, R);
    int dof[6];
    for (int r = 0; r < 3; ++r) {
      dof[r] = 3 * m_index.at(m.ni) + r;
      dof[r + 3] = 3 * m_index.at(m.nj) + r;
    }
    double u[6] = {};
    for (int a = 0; a < 6; ++a)
      for (int j = 0; j < 6; ++j)
        u[a] += R[a][j] * m_d[dof[j]];
    bool rel[6];
    double kc[6][6], fc[6];
    std::copy(&k[0][0], &k[0][0] + 36, &kc[0][0]);
    std::copy(f, f + 6, fc);
    // Works on copies because rel is the one result needed here; the rows of the released
    // components in k and f have to stay intact for the recovery below.
    Condense(m, kc, fc, rel);
    // released displacements from the released rows being free of force
    std::vector<int> rb;
    for (int i = 0; i < 6; ++i)
      if (rel[i])
        rb.push_back(i);
    const int nb = static_cast<int>(rb.size());
    if (nb > 0) {
      std::vector<double> Bm(nb * nb), rhs(nb);
      for (int i = 0; i < nb; ++i) {
        // A released row states 0 = k * u + f, so the known displacements and the load term move
        // to the right-hand side.
        rhs[i] = -f[rb[i]];
        for (int j = 0; j < 6; ++j)
          if (!rel[j])
            rhs[i] -= k[rb[i]][j] * u[j];
        for (int j = 0; j < nb; ++j)
          Bm[i * nb + j] = k[rb[i]][rb[j]];
      }
      // least-squares-free elimination; a zero pivot (mechanism of the released ends) keeps 0
      std::vector<double> ub(nb, 0.0);
      // piv[c] is the row that serves column c, which spares swapping rows; -1 marks a column
      // without a usable pivot.
      std::vector<int> piv(nb, -1);
      for (int c = 0; c < nb; ++c) {
        int p = -1;
        double best = 0.0;
        for (int r = 0; r < nb; ++r) {
          bool used = false;
          for (int q = 0; q < c; ++q)
            used |= piv[q] == r;
          if (!used && std::fabs(Bm[r * nb + c]) > best) {
            best = std::fabs(Bm[r * nb + c]);
            p = r;
          }
        }
        if (p < 0 || best <= 1e-12 * std::fabs(k[0][0] + k[2][2]))
          continue;
        piv[c] = p;
        // Clears the column in all other rows, above and below, so each unknown can be read off
        // its own row without back substitution.
        for (int r = 0; r < nb; ++r) {
          if (r == p)
            continue;
          const double fct = Bm[r * nb + c] / Bm[p * nb + c];
          for (int j = 0; j < nb; ++j)
            Bm[r * nb + j] -= fct * Bm[p * nb + j];
          rhs[r] -= fct * rhs[p];
        }
      }
      for (int c = 0; c < nb; ++c)
        if (piv[c] >= 0)
          ub[c] = rhs[piv[c]] / Bm[piv[c] * nb + c];
      // At a released component the member's end moves differently from the node, so the node's
      // value in u is replaced by the member's own.
      for (int i = 0; i < nb; ++i)
        u[rb[i]] = ub[i];
    }
    double e[6];
    for (int i = 0; i < 6; ++i) {
      e[i] = f[i];
      for (int j = 0; j < 6; ++j)
        e[i] += k[i][j] * u[j];
      // Zero by definition of the release; setting it removes the rounding rest.
      if (rel[i])
        e[i] = 0.0;
    }
    for (int r = 0; r < 3; ++r) {
      m.endI[r] = e[r];
      m.endJ[r] = e[r + 3];
    }
    for (int i = 0; i < 6; ++i) {
      double g = 0.0;
      for (int a = 0; a < 6; ++a)
        g += R[a][i] * e[a];
      m_residual[dof[i]] += g;
    }
  }
}

// Force of the support on the node: a node load FZ = 10 on a held node that carries nothing else
// gives Z = -10. Needs a preceding Solve.
PlaneFrameRef::Vec3 PlaneFrameRef::Reaction(int id) const
{
  const int o = 3 * m_index.at(id);
  return {m_residual[o], m_residual[o + 1], m_residual[o + 2]};
}

PlaneFrameRef::Vec3 PlaneFrameRef::Displacement(int id) const
{
  const int o = 3 * m_index.at(id);
  return {m_d[o], m_d[o + 1], m_d[o + 2]};
}

// Internal forces at x from the end forces at the start and the loads left of x, with tension
// positive in N. A simply supported beam with q = 1 and L = 4 has endI[1] = -2, so at x = 2 Q = 2
// - 2 = 0 and M = 4 - 2 = 2, which is q L^2 / 8.
PlaneFrameRef::Forces PlaneFrameRef::At(int member, double x) const
{
  const Member& m = m_members.at(member);
  Forces r;
  r.N = -m.endI[0];
  r.Q = -m.endI[1];
  r.M = -m.endI[2] - x * m.endI[1];
  for (const Piece& p : m.pieces) {
    const double lo = std::max(0.0, p.a), hi = std::min(x, p.b);
    if (hi <= lo)
      continue;
    const double mid = 0.5 * (lo + hi);
    const double z0 = Lin(lo, p.a, p.b, p.pz0, p.pz1), z1 = Lin(hi, p.a, p.b, p.pz0, p.pz1);
    r.N -= 0.5 * (hi - lo) * (Lin(lo, p.a, p.b, p.px0, p.px1) + Lin(hi, p.a, p.b, p.px0, p.px1));
    r.Q -= 0.5 * (hi - lo) * (z0 + z1);
    r.M -= (hi - lo) / 6.0 *
           ((x - lo) * z0 + 4.0 * (x - mid) * Lin(mid, p.a, p.b, p.pz0, p.pz1) + (x - hi) * z1);
  }
  // The comparison is strict, so at the load itself the values just before the jump are returned.
  for (const Point& p : m.points)
    if (p.a < x) {
      r.N -= p.Px;
      r.Q -= p.Pz;
      r.M -= (x - p.a) * p.Pz;
    }
  return r;
}

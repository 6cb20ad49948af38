// Span data of a member chain from its supports: span type, span length, buckling length of a
// beam and admissible deflection.
#include "C1DrovikX.h"

#include "C1Exception.h"
#include "drovik.h"
#include "numeric_helpers.h"

#include <cmath>

// Finds the span around a position x on a member chain and derives span length, buckling length,
// admissible deflection and span type from it. Support stiffness per node and direction comes from
// the support records, and 0.0 stands for a free node, a bad index or a direction other than 1 or
// 2. The three length methods share one walk along the chain, while the span type looks only at
// the member under x and its neighbours. Span length and span type are cached by chain, rounded
// position and direction, so a support changed later does not alter an answer already stored.
double C1DrovikX::FederWert(int iKnot, int iRichtung)
{
  const int dof = iRichtung == 1 ? 2 : iRichtung == 2 ? 1 : -1;
  if (dof < 0 || iKnot < 0 || iKnot >= DROVIKX_MAXKNOT || Knot[iKnot].iGele <= 0)
    return 0.0;
  drovik_gele g;
  if (!RecGele(&g, Knot[iKnot].iGele, 2))
    return 0.0;
  return g.c[dof];
}

bool C1DrovikX::FeldGrenzen(int iStabzug, double x, int iRichtung, int& A, int& B, double& L)
{
  int iStab;
  double xl;
  if (!Stabzug2Stab(iStabzug, x, iStab, xl))
    return false;
  auto gestuetzt = [&](int k) { return std::fabs(FederWert(k, iRichtung)) >= 0.01; };
  A = Stab[iStab].ika;
  // Walks back until a node is supported or the chain ends. Chain 0 at x = 3 starts at node 2,
  // which is free, and steps back to node 1. Node 0 is a valid node here, hence p >= 0.
  for (int p = NextKnotInStabzug(iStabzug, A, 2); !gestuetzt(A) && p >= 0;
       p = NextKnotInStabzug(iStabzug, A, 2))
    A = p;
  B = A;
  // Starting from A rather than the member's end is enough, since the nodes passed on the way back
  // are unsupported.
  for (int n = NextKnotInStabzug(iStabzug, B, 1); n >= 0; n = NextKnotInStabzug(iStabzug, B, 1)) {
    B = n;
    if (gestuetzt(B))
      break;
  }
  const double dx = Knot[B].x - Knot[A].x, dy = Knot[B].y - Knot[A].y,
               dz = Knot[B].z - Knot[A].z;
  // Straight distance between the end nodes, not the sum of member lengths.
  L = std::sqrt(dx * dx + dy * dy + dz * dz);
  return true;
}

double C1DrovikX::CalcFeldL(int iStabzug, double x, int iRichtung)
{
  if (iStabzug < 0 || iStabzug > 9)
    ThrowText("C1DrovikX::CalcFeldL, unzul. Parameter iStabzug");
  CalcFeldLKey key;
  key.iStabzug = iStabzug;
  // Steps of 0.1 mm for x in metres: 3.00004 gives 30000 like 3.0, while 3.001 gives 30010.
  key.xKey = RoundInt(x * 10000.0);
  key.iTyp = iRichtung;
  CalcFeldLData cached;
  if (m_CalcFeldL.Lookup(key, cached))
    return cached.dFeldL;
  int A, B;
  double L;
  if (!FeldGrenzen(iStabzug, x, iRichtung, A, B, L))
    ThrowText("C1DrovikX::CalcFELDL, StabZug2Stab");
  m_CalcFeldL[key].dFeldL = L;
  return L;
}

double C1DrovikX::CalcSkTraeger(int iStabzug, double x, int iRichtung)
{
  if (iStabzug < 0 || iStabzug > 9)
    ThrowText("unzul. Parameter iStabzug in C1DrovikX::CalcSkTraeger");
  int A, B;
  double L;
  if (!FeldGrenzen(iStabzug, x, iRichtung, A, B, L))
    ThrowText("StabZug2Stab in C1DrovikX::CalcSkTraeger");
  // an end free in this direction makes the beam a cantilever
  if (FederWert(A, iRichtung) == 0.0 || FederWert(B, iRichtung) == 0.0)
    return 2.0 * L;
  return L;
}

double C1DrovikX::CalcZulF(int iStabzug, double x, int iRichtung, double dTeilerFeld,
                           double dTeilerKrag, bool bMehrStab)
{
  if (iStabzug < 0 || iStabzug > 9)
    ThrowText("C1DrovikX::CalcZulF, unzul. Parameter iStabzug");
  int A, B;
  double L;
  if (!FeldGrenzen(iStabzug, x, iRichtung, A, B, L))
    ThrowText("C1DrovikX::CalcZulF, StabZug2Stab");
  double cA = FederWert(A, iRichtung), cB = FederWert(B, iRichtung);
  // A node joining several members counts as held, so a 3 m beam ending on a post gets 3 /
  // dTeilerFeld instead of 3 / dTeilerKrag.
  if (bMehrStab) {
    if (AnzStabAnKnot(A) > 1)
      cA = 1.0;
    if (AnzStabAnKnot(B) > 1)
      cB = 1.0;
  }
  // Exact zero means free; a spring of 0.005 ends no span, yet is not a cantilever end.
  if (cA == 0.0 || cB == 0.0)
    return L / dTeilerKrag;
  return L / dTeilerFeld;
}

int C1DrovikX::CalcFeldTyp(int iStabzug, double x, int iRichtung)
{
  CalcFeldTypKey key;
  key.iStabzug = iStabzug;
  key.xKey = RoundInt(x * 10000.0);
  key.iTyp = iRichtung;
  CalcFeldTypData cached;
  if (m_CalcFeldTyp.Lookup(key, cached))
    return cached.iFeldTyp;
  int iStab;
  double xl;
  if (!Stabzug2Stab(iStabzug, x, iStab, xl))
    ThrowText("C1DrovikX::CalcFeldTyp, StabZug2Stab");
  const SStab& s = Stab[iStab];
  const double a = std::fabs(FederWert(s.ika, iRichtung));
  const double b = std::fabs(FederWert(s.ike, iRichtung));
  // Unlike in the span walk, node 0 does not count as a neighbour.
  const bool vor = NextKnotInStabzug(iStabzug, s.ika, 2) >= 1;
  const bool nach = NextKnotInStabzug(iStabzug, s.ike, 1) >= 1;
  int typ;
  if (vor && nach)
    typ = 3;  // inner member of a continuous run
  else if (vor || nach)
    typ = 4;  // end member of a continuous run
  else if (a > 0.5 && b > 0.5)
    typ = 1;  // single member supported at both ends
  else
    typ = 2;
  m_CalcFeldTyp[key].iFeldTyp = typ;
  return typ;
}

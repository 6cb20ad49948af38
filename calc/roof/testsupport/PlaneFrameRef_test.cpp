// Checks of the reference plane-frame solver against closed forms of beam theory.
#include "PlaneFrameRef.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double E = 1.0e7, A = 0.01, I = 1.0e-4;

TEST(PlaneFrameRef, CantileverTipLoad)
{
  const double L = 3.0, P = 2.0;
  PlaneFrameRef f;
  f.AddNode(1, 0, 0);
  f.AddNode(2, L, 0);
  f.SetSupport(1, true, true, true);
  f.AddMember(1, 1, 2, E, A, I);
  f.AddNodeLoad(2, 0, P, 0);
  f.Solve();
  EXPECT_NEAR(f.Displacement(2).Z, P * L * L * L / (3 * E * I), 1e-12);
  EXPECT_NEAR(f.Reaction(1).Z, -P, 1e-9);
  EXPECT_NEAR(f.At(1, 0.0).M, -P * L, 1e-9);  // hogging at the clamp
  EXPECT_NEAR(f.At(1, L / 3).Q, P, 1e-9);  // Q = dM/dx with M = -P (L - x)
}

TEST(PlaneFrameRef, CantileverWithShearDeformation)
{
  const double L = 2.0, P = 1.5, G = 5.0e5, As = 0.008;
  PlaneFrameRef f;
  f.AddNode(1, 0, 0);
  f.AddNode(2, L, 0);
  f.SetSupport(1, true, true, true);
  f.AddMember(1, 1, 2, E, A, I, G, As);
  f.AddNodeLoad(2, 0, P, 0);
  f.Solve();
  EXPECT_NEAR(f.Displacement(2).Z, P * L * L * L / (3 * E * I) + P * L / (G * As), 1e-12);
}

TEST(PlaneFrameRef, ProppedCantileverUniformLoad)
{
  const double L = 5.0, q = 1.2;
  PlaneFrameRef f;
  f.AddNode(1, 0, 0);
  f.AddNode(2, L, 0);
  f.SetSupport(1, true, true, true);
  f.SetSupportKind(2, 2);
  f.AddMember(1, 1, 2, E, A, I);
  f.AddMemberLoad(1, PlaneFrameRef::Perpendicular, q, q);
  f.Solve();
  EXPECT_NEAR(f.Reaction(2).Z, -3 * q * L / 8, 1e-9);
  EXPECT_NEAR(f.Reaction(1).Z, -5 * q * L / 8, 1e-9);
  EXPECT_NEAR(f.At(1, 0.0).M, -q * L * L / 8, 1e-9);
}

TEST(PlaneFrameRef, FixedPortalUnderSwayLoad)
{
  // columns h with I, beam L with 2I: k = Ib h / (Ic L)
  const double h = 3.0, L = 6.0, H = 10.0, k = 2.0 * h / L;
  PlaneFrameRef f;
  f.AddNode(1, 0, 0);
  f.AddNode(2, 0, -h);
  f.AddNode(3, L, -h);
  f.AddNode(4, L, 0);
  f.SetSupport(1, true, true, true);
  f.SetSupport(4, true, true, true);
  f.AddMember(1, 1, 2, E, 100.0, I);
  f.AddMember(2, 2, 3, E, 100.0, 2 * I);
  f.AddMember(3, 4, 3, E, 100.0, I);
  f.AddNodeLoad(2, H, 0, 0);
  f.Solve();
  const double mBase = H * h * (3 * k + 1) / (2 * (6 * k + 1));
  const double mTop = H * h * 3 * k / (2 * (6 * k + 1));
  // the closed forms leave out the axial strain of the members
  EXPECT_NEAR(std::fabs(f.Reaction(1).M), mBase, 1e-4);
  EXPECT_NEAR(std::fabs(f.Reaction(4).M), mBase, 1e-4);
  EXPECT_NEAR(std::fabs(f.At(2, 0.0).M), mTop, 1e-4);
  EXPECT_NEAR(f.Reaction(1).X + f.Reaction(4).X, -H, 1e-9);
  EXPECT_NEAR(f.Reaction(1).X, -H / 2, 1e-4);
}

TEST(PlaneFrameRef, ThreeHingedFrameWithProjectedLoad)
{
  // symmetric rafters l = 5, rise h, ridge hinge, vertical load w per horizontal projection
  const double l = 5.0, h = 2.88675, w = 0.46188;
  PlaneFrameRef f;
  f.AddNode(1, 0, 0);
  f.AddNode(2, l, -h);
  f.AddNode(3, 2 * l, 0);
  f.SetSupportKind(1, 1);
  f.SetSupportKind(3, 1);
  f.AddMember(1, 1, 2, E, A, I, 0, 0, 0, 5);
  f.AddMember(2, 3, 2, E, A, I);
  for (int m = 1; m <= 2; ++m)
    f.AddMemberLoad(m, PlaneFrameRef::VerticalPerProjection, w, w);
  f.Solve();
  EXPECT_NEAR(f.Reaction(1).Z, -w * l, 1e-9);
  EXPECT_NEAR(f.Reaction(1).X, w * l * l / (2 * h), 1e-6);
  const double Lm = f.Length(1), c = l / Lm, s = h / Lm;
  const double H = w * l * l / (2 * h), V = w * l;
  EXPECT_NEAR(f.At(1, Lm / 2).M, w * l * l / 8, 1e-9);
  EXPECT_NEAR(f.At(1, 1e-9).N, -(H * c + V * s), 1e-6);
  EXPECT_NEAR(f.At(1, 1e-9).Q, V * c - H * s, 1e-6);
  EXPECT_NEAR(f.At(1, Lm).M, 0.0, 1e-9);
}

TEST(PlaneFrameRef, ReleasesAndTrapezoidalLoad)
{
  // simply supported beam of two members with a moment hinge at mid-span held by a prop:
  // the hinge makes each half simply supported; triangular load on the first half
  const double L = 2.0, q = 3.0;
  PlaneFrameRef f;
  f.AddNode(1, 0, 0);
  f.AddNode(2, L, 0);
  f.AddNode(3, 2 * L, 0);
  f.SetSupportKind(1, 1);
  f.SetSupportKind(2, 2);
  f.SetSupportKind(3, 2);
  f.AddMember(1, 1, 2, E, A, I, 0, 0, 0, 5);
  f.AddMember(2, 2, 3, E, A, I);
  f.AddMemberLoad(1, PlaneFrameRef::VerticalPerLength, 0.0, q);
  f.Solve();
  EXPECT_NEAR(f.Reaction(1).Z, -q * L / 6, 1e-9);
  EXPECT_NEAR(f.Reaction(3).Z, 0.0, 1e-9);
  EXPECT_NEAR(f.At(2, 0.5).M, 0.0, 1e-9);
  // a member end without axial force (kind 6) leaves a horizontal load to the other support
  PlaneFrameRef g;
  g.AddNode(1, 0, 0);
  g.AddNode(2, L, 0);
  g.AddNode(3, 2 * L, 0);
  g.SetSupportKind(1, 1);
  g.SetSupportKind(2, 2);
  g.SetSupportKind(3, 1);
  g.AddMember(1, 1, 2, E, A, I, 0, 0, 6, 0);
  g.AddMember(2, 2, 3, E, A, I);
  g.AddNodeLoad(2, 4.0, 0, 0);
  g.Solve();
  EXPECT_NEAR(g.Reaction(1).X, 0.0, 1e-9);
  EXPECT_NEAR(g.Reaction(3).X, -4.0, 1e-9);
}

TEST(PlaneFrameRef, MechanismIsRefused)
{
  PlaneFrameRef f;
  f.AddNode(1, 0, 0);
  f.AddNode(2, 4, 0);
  f.SetSupportKind(1, 2);
  f.SetSupportKind(2, 2);
  f.AddMember(1, 1, 2, E, A, I);
  EXPECT_THROW(f.Solve(), std::runtime_error);
}

}  // namespace

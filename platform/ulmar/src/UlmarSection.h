// Inner section model of the concrete library: the shape as horizontal strips of the bending
// direction, the material laws of EN 1992-1-1 and the integration of a plane strain state.
#pragma once

#include <vector>

namespace ulmar
{
// width of the section over its depth; z from the compressed (top) face downwards, cm
struct Strips
{
  double h = 0.0;
  std::vector<double> z0, dz, b0, b1;  // strip top, thickness, widths at its top and bottom
  bool Build(int iForm, const double* w, int axis, int n = 200);
  void Mirror();  // upside down, for the other sign of the moment
  double Area() const;
  double Centroid() const;  // from the top, cm
  double WidthAt(double z) const;
};

struct Layer
{
  double z = 0.0;   // depth from the top, cm
  double As = 0.0;  // cm²
};

// parabola-rectangle law of the concrete and bilinear steel, strains in per mille, tension
// positive; stresses in N/mm², compression negative
struct Material
{
  double fcd = 0.0, eps_c2 = -2.0, eps_cu = -3.5, n = 2.0;
  double fyd = 0.0, Es = 200000.0, eps_ud = 20.0;
  double Concrete(double eps) const;
  double Steel(double eps) const;
};

// forces of the strain plane eps(z) = e0 + k z: normal force (kN, tension positive) and moment
// about depth zRef (kNm, positive with tension below zRef); k in per mille per cm
void Integrate(const Strips& s, const std::vector<Layer>& layers, const Material& m, double e0,
               double k, double zRef, double& N, double& M, bool concreteOnly = false);

// the ultimate strain state of the section (compression at the top) that carries N, as top
// and bottom strains; false when N is outside the section's range
bool UltimateState(const Strips& s, const std::vector<Layer>& layers, const Material& m,
                   double N, double& eTop, double& eBot);
}  // namespace ulmar

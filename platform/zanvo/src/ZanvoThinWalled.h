// Thin-walled analysis of the cross-section library: walls as midlines with a thickness, joined
// where they meet; connected parts, the St. Venant torsion of open walls and closed cells, and
// for open parts the shear centre and the sectorial values by the theory of thin-walled bars.
#pragma once

#include <vector>

namespace zanvo {

struct Wall
{
  double y1 = 0.0, z1 = 0.0, y2 = 0.0, z2 = 0.0;
  double t = 0.0;
  double r[4] = {0.0, 0.0, 0.0, 0.0};   // radii reported with the element
};

struct ThinWalledPart
{
  std::vector<int> elements;   // indexes into ThinWalledModel::elements
  int cells = 0;               // closed cells of the part
  double A = 0.0;              // Σ l·t
  double yc = 0.0, zc = 0.0;   // centroid of the midlines
  double Ayy = 0.0, Azz = 0.0, Ayz = 0.0;   // about (yc, zc), thin-walled (Σ over t·ds)
  double It1 = 0.0;            // Σ l·t³/3 of the walls
  double It2 = 0.0;            // closed cells (Bredt, with the shear flows of all cells)
  double ym = 0.0, zm = 0.0;   // shear centre (the centroid for parts with cells)
  double Iw = 0.0;             // warping constant about the shear centre (0 with cells)
  double Bww = 0.0;            // ∫ω(y²+z²) t ds about the centroid
};

struct ThinWalledModel
{
  std::vector<Wall> elements;  // the walls cut where another wall meets them inside
  std::vector<ThinWalledPart> parts;
};

// Walls of zero length or thickness are left out.
ThinWalledModel AnalyseThinWalled(const std::vector<Wall>& walls);

} // namespace zanvo

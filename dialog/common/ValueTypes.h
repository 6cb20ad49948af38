// ValueTypes: the small value types the dialog library passes geometry in: plane and space
// points and their ordered lists.
#pragma once

#include <vector>

// A point in the plane.
struct XY
{
    double x = 0.0;
    double y = 0.0;
};

// A point in space with the tolerance used when points are compared; every point the system
// makes from coordinates carries 0.0001.
struct XYZ
{
    double tol = 0.0001;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

typedef std::vector<XY> XYVector;
typedef std::vector<XYZ> XYZVector;

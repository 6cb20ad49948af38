// PlavoxDepthOrder: the order in which a painter draws the faces and lines of a 3D scene so that
// each shows as the eye sees it: a binary space partition of the faces, faces that cross another
// face's plane split there, walked far to near for a view along -z.
#pragma once

#include "PlavoxControl.h"

#include <cstddef>
#include <vector>

struct PlavoxDepthPiece
{
  // Camera frame: x to the right, y up, z towards the viewer (orthographic view along -z).
  std::vector<PlavoxPoint3> points;
  // A face: edge i (point i to point i + 1, the last back to the first) lies on an edge of the
  // original face (true) or on a cut made by the partition (false). Empty for a line.
  std::vector<bool> edges;
  bool face = false;
  std::size_t source = 0;   // the caller's number of the face or line it comes from
};

// The pieces far to near: faces (three or more points) partition the space, lines (two points)
// are split by the faces' planes and drawn after a face they lie in. Faces without area are
// drawn as their outline.
std::vector<PlavoxDepthPiece> PlavoxDepthOrder(const std::vector<PlavoxDepthPiece>& pieces);

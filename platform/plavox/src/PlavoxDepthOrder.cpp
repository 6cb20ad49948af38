// PlavoxDepthOrder: a binary space partition of a scene's faces. Each node holds a face whose
// plane splits the others; the walk draws the side turned away from the viewer first, then the
// node's own faces and the lines in its plane, then the side turned towards the viewer. Exact for
// any arrangement (faces that cross or overlap cyclically are cut where needed).
#include "PlavoxDepthOrder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace
{
using P3 = PlavoxPoint3;

P3 Lerp(const P3& a, const P3& b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; }
double Dot(const P3& a, const P3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Plane
{
  P3 n;        // unit normal
  double d = 0; // n . p on the plane
  double Distance(const P3& p) const { return Dot(n, p) - d; }
};

// The plane of a face by Newell's normal through its centroid; false for a face without area.
bool PlaneOf(const std::vector<P3>& pts, double eps, Plane& plane)
{
  P3 n{0, 0, 0}, c{0, 0, 0};
  for (std::size_t i = 0; i < pts.size(); ++i)
  {
    const P3& a = pts[i];
    const P3& b = pts[(i + 1) % pts.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
    c = {c.x + a.x, c.y + a.y, c.z + a.z};
  }
  const double len = std::sqrt(Dot(n, n));
  // twice the area against the scene's size: a sliver below the tolerance has no plane
  if (!(len > eps * eps) || pts.size() < 3)
    return false;
  const double k = 1.0 / static_cast<double>(pts.size());
  plane.n = {n.x / len, n.y / len, n.z / len};
  plane.d = Dot(plane.n, {c.x * k, c.y * k, c.z * k});
  return true;
}

enum Side
{
  kOn = 0,
  kFront = 1,
  kBack = 2,
  kSpanning = 3,
};

int Classify(const Plane& plane, const std::vector<P3>& pts, double eps)
{
  int side = kOn;
  for (const P3& p : pts)
  {
    const double s = plane.Distance(p);
    if (s > eps)
      side |= kFront;
    else if (s < -eps)
      side |= kBack;
  }
  return side;
}

// Splits a face that spans the plane into its front and back parts; the edge flags follow the
// original edges, the new edges along the plane are cuts.
void SplitFace(const Plane& plane, const PlavoxDepthPiece& f, double eps, PlavoxDepthPiece& front,
               PlavoxDepthPiece& back)
{
  front = back = PlavoxDepthPiece();
  front.face = back.face = true;
  front.source = back.source = f.source;
  std::vector<bool> onF, onB;
  const std::size_t n = f.points.size();
  const auto put = [](PlavoxDepthPiece& piece, std::vector<bool>& on, const P3& p, bool edge, bool bOn) {
    piece.points.push_back(p);
    piece.edges.push_back(edge);
    on.push_back(bOn);
  };
  for (std::size_t i = 0; i < n; ++i)
  {
    const std::size_t j = (i + 1) % n;
    const P3& a = f.points[i];
    const P3& b = f.points[j];
    const double da = plane.Distance(a), db = plane.Distance(b);
    const bool edge = i < f.edges.size() ? f.edges[i] : true;
    const bool aOn = std::fabs(da) <= eps;
    if (da >= -eps)
      put(front, onF, a, edge, aOn);
    if (da <= eps)
      put(back, onB, a, edge, aOn);
    if ((da > eps && db < -eps) || (da < -eps && db > eps))
    {
      const P3 x = Lerp(a, b, da / (da - db));
      put(front, onF, x, edge, true);
      put(back, onB, x, edge, true);
    }
  }
  // an edge with both ends on the plane runs along the cut
  for (PlavoxDepthPiece* piece : {&front, &back})
  {
    const std::vector<bool>& on = piece == &front ? onF : onB;
    const std::size_t m = piece->points.size();
    for (std::size_t k = 0; k < m; ++k)
      if (on[k] && on[(k + 1) % m])
        piece->edges[k] = false;
  }
}

void SplitLine(const Plane& plane, const PlavoxDepthPiece& l, double eps, PlavoxDepthPiece& front,
               PlavoxDepthPiece& back)
{
  front = back = l;
  const double da = plane.Distance(l.points[0]), db = plane.Distance(l.points[1]);
  const P3 x = Lerp(l.points[0], l.points[1], da / (da - db));
  (da > eps ? front : back).points[1] = x;
  (da > eps ? back : front).points[0] = x;
}

struct Node
{
  bool hasPlane = false;
  Plane plane;
  std::vector<PlavoxDepthPiece> faces, lines;
  std::unique_ptr<Node> front, back;
};

// The splitter among a few candidates spread over the list: the fewest faces cut, then the most
// even division.
std::size_t ChooseSplitter(const std::vector<PlavoxDepthPiece>& faces, const std::vector<Plane>& planes, double eps)
{
  const std::size_t n = faces.size();
  if (n <= 2)
    return 0;
  const std::size_t kCandidates = 5;
  std::size_t best = 0;
  double bestScore = 0;
  for (std::size_t c = 0; c < std::min(kCandidates, n); ++c)
  {
    const std::size_t k = c * (n - 1) / std::max<std::size_t>(1, std::min(kCandidates, n) - 1);
    long cuts = 0, nFront = 0, nBack = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
      if (i == k)
        continue;
      const int s = Classify(planes[k], faces[i].points, eps);
      cuts += s == kSpanning ? 1 : 0;
      nFront += s == kFront ? 1 : 0;
      nBack += s == kBack ? 1 : 0;
    }
    const double score = 8.0 * static_cast<double>(cuts) + std::fabs(static_cast<double>(nFront - nBack));
    if (c == 0 || score < bestScore)
      best = k, bestScore = score;
  }
  return best;
}

std::unique_ptr<Node> Build(std::vector<PlavoxDepthPiece> faces, std::vector<Plane> planes, double eps)
{
  auto node = std::make_unique<Node>();
  if (faces.empty())
    return node;
  const std::size_t k = ChooseSplitter(faces, planes, eps);
  node->hasPlane = true;
  node->plane = planes[k];
  std::vector<PlavoxDepthPiece> front, back;
  std::vector<Plane> frontPlanes, backPlanes;
  for (std::size_t i = 0; i < faces.size(); ++i)
  {
    if (i == k)
    {
      node->faces.push_back(std::move(faces[i]));
      continue;
    }
    const int s = Classify(node->plane, faces[i].points, eps);
    if (s == kOn)
      node->faces.push_back(std::move(faces[i]));
    else if (s == kFront)
      front.push_back(std::move(faces[i])), frontPlanes.push_back(planes[i]);
    else if (s == kBack)
      back.push_back(std::move(faces[i])), backPlanes.push_back(planes[i]);
    else
    {
      PlavoxDepthPiece f, b;
      SplitFace(node->plane, faces[i], eps, f, b);
      if (f.points.size() >= 3)
        front.push_back(std::move(f)), frontPlanes.push_back(planes[i]);
      if (b.points.size() >= 3)
        back.push_back(std::move(b)), backPlanes.push_back(planes[i]);
    }
  }
  faces.clear();
  planes.clear();
  if (!front.empty())
    node->front = Build(std::move(front), std::move(frontPlanes), eps);
  if (!back.empty())
    node->back = Build(std::move(back), std::move(backPlanes), eps);
  return node;
}

void InsertLine(Node* node, PlavoxDepthPiece line, double eps)
{
  while (node->hasPlane)
  {
    const int s = Classify(node->plane, line.points, eps);
    if (s == kOn)
    {
      node->lines.push_back(std::move(line));
      return;
    }
    if (s == kSpanning)
    {
      PlavoxDepthPiece f, b;
      SplitLine(node->plane, line, eps, f, b);
      if (!node->front)
        node->front = std::make_unique<Node>();
      InsertLine(node->front.get(), std::move(f), eps);
      line = std::move(b);
      if (!node->back)
        node->back = std::make_unique<Node>();
      node = node->back.get();
      continue;
    }
    std::unique_ptr<Node>& next = s == kFront ? node->front : node->back;
    if (!next)
      next = std::make_unique<Node>();
    node = next.get();
  }
  node->lines.push_back(std::move(line));
}

void Walk(const Node* node, std::vector<PlavoxDepthPiece>& out)
{
  if (!node)
    return;
  // the viewer looks along -z: it is in front of a plane whose normal points towards +z
  const bool viewerInFront = !node->hasPlane || node->plane.n.z >= 0;
  Walk(viewerInFront ? node->back.get() : node->front.get(), out);
  out.insert(out.end(), node->faces.begin(), node->faces.end());
  out.insert(out.end(), node->lines.begin(), node->lines.end());
  Walk(viewerInFront ? node->front.get() : node->back.get(), out);
}
} // namespace

std::vector<PlavoxDepthPiece> PlavoxDepthOrder(const std::vector<PlavoxDepthPiece>& pieces)
{
  // the tolerance of "on a plane": a millionth of the scene's size
  double size = 0;
  bool any = false;
  P3 lo{0, 0, 0}, hi{0, 0, 0};
  for (const PlavoxDepthPiece& p : pieces)
    for (const P3& q : p.points)
    {
      if (!any)
        lo = hi = q, any = true;
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
    }
  size = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
  const double eps = std::max(size, 1e-12) * 1e-6;

  std::vector<PlavoxDepthPiece> faces, lines;
  std::vector<Plane> planes;
  for (const PlavoxDepthPiece& p : pieces)
  {
    Plane plane;
    if (p.face && p.points.size() >= 3 && PlaneOf(p.points, eps, plane))
    {
      PlavoxDepthPiece f = p;
      f.edges.resize(f.points.size(), true);
      faces.push_back(std::move(f));
      planes.push_back(plane);
      continue;
    }
    // lines and faces without area: their segments
    const std::size_t n = p.points.size();
    const std::size_t segments = p.face ? (n >= 2 ? n : 0) : (n >= 2 ? n - 1 : 0);
    for (std::size_t i = 0; i < segments; ++i)
    {
      PlavoxDepthPiece l;
      l.source = p.source;
      l.points = {p.points[i], p.points[(i + 1) % n]};
      lines.push_back(std::move(l));
    }
  }
  std::unique_ptr<Node> root = Build(std::move(faces), std::move(planes), eps);
  for (PlavoxDepthPiece& l : lines)
    InsertLine(root.get(), std::move(l), eps);
  std::vector<PlavoxDepthPiece> out;
  Walk(root.get(), out);
  return out;
}

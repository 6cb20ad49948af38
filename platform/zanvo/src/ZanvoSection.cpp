/*
 * Keeps a section's definition, either a shape with its dimensions and an offset or a list of wall
 * lines, and turns it into result tables on demand. Changes that can alter the values set m_dirty,
 * and Values then rebuilds contours and walls from the definition. The contours give area, moments
 * and plastic values, while the walls go to AnalyseThinWalled for the It, Iw, ym and zm values. A
 * shape number of 0 or more selects the shape; SetGroup and SetParam then refuse, and AddLine
 * switches to lines.
 */
#include "ZanvoSection.h"

#include "ZanvoContour.h"
#include "ZanvoShapes.h"
#include "ZanvoThinWalled.h"

#include <algorithm>
#include <cmath>

namespace zanvo {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The plate of a wall: its rectangle about the midline, counter-clockwise.
bool WallContour(const Wall& w, Contour& c)
{
  const double l = std::hypot(w.y2 - w.y1, w.z2 - w.z1);
  // Written as negations so that NaN fails too. The length must not be zero, as the next step
  // divides by it.
  if (!(l > 0.0) || !(w.t > 0.0))
    return false;
  // Half the thickness along the normal to the left of the wall. A wall from (0, 0) to (10, 0)
  // with t = 2 gets (0, 1), so its corners run (0, -1), (10, -1), (10, 1), (0, 1).
  const double ny = -(w.z2 - w.z1) / l * w.t / 2, nz = (w.y2 - w.y1) / l * w.t / 2;
  return MakeRoundedPolygon({{{w.y1 - ny, w.z1 - nz}, 0}, {{w.y2 - ny, w.z2 - nz}, 0},
                             {{w.y2 + ny, w.z2 + nz}, 0}, {{w.y1 + ny, w.z1 + nz}, 0}},
                            c);
}

struct Geometry
{
  double A = 0.0, yc = 0.0, zc = 0.0, Ayy = 0.0, Azz = 0.0, Ayz = 0.0, By = 0.0, Bz = 0.0;
  double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0, perimeter = 0.0;
  double phi = 0.0, I1 = 0.0, I2 = 0.0, Wy = 0.0, Wz = 0.0;
};

bool ComputeGeometry(const std::vector<Contour>& contours, Geometry& g)
{
  const AreaMoments m0 = Integrate(contours, {0.0, 0.0});
  // Leaves g untouched on failure. NaN, an empty list and a net clockwise outline all end here.
  if (!(m0.A > 0.0) || !std::isfinite(m0.A))
    return false;
  g.A = m0.A;
  g.yc = m0.Sy / m0.A;
  g.zc = m0.Sz / m0.A;
  // The centroid is known only after the first pass, so the moments about it take a second one.
  const AreaMoments m = Integrate(contours, {g.yc, g.zc});
  g.Ayy = m.Iyy;
  g.Azz = m.Izz;
  g.Ayz = m.Iyz;
  g.By = m.By;
  g.Bz = m.Bz;
  Extents(contours, g.ymin, g.ymax, g.zmin, g.zmax);
  g.perimeter = Perimeter(contours);
  // Principal axes: I(φ) = Azz·cos²φ + Ayy·sin²φ - 2·Ayz·sinφ·cosφ is largest at φ.
  g.phi = 0.5 * std::atan2(-2.0 * g.Ayz, g.Azz - g.Ayy);
  // With Azz = 10, Ayy = 4 and Ayz = 4 the mean is 7 and the radius hypot(3, 4) = 5, so I1 = 12
  // and I2 = 2; their sum stays 14.
  const double mean = 0.5 * (g.Azz + g.Ayy);
  const double rad = std::hypot(0.5 * (g.Azz - g.Ayy), g.Ayz);
  g.I1 = mean + rad;
  g.I2 = mean - rad;
  // The farther edge governs: with zc = 3 in a height from 0 to 10, ez is 7, which gives the
  // smaller of the two moduli.
  const double ez = std::max(g.zmax - g.zc, g.zc - g.zmin), ey = std::max(g.ymax - g.yc, g.yc - g.ymin);
  g.Wy = ez > 0 ? g.Azz / ez : 0.0;
  g.Wz = ey > 0 ? g.Ayy / ey : 0.0;
  return true;
}

void Plastic(const std::vector<Contour>& contours, ZANVOdefPlastic& p)
{
  std::vector<std::vector<Pt>> polys;
  for (const Contour& c : contours)
    polys.push_back(Flatten(c, kPi / 360.0));   // arcs in steps of half a degree
  p.Wply = PlasticModulus(polys, true, p.zpl);
  p.Wplz = PlasticModulus(polys, false, p.ypl);
}

ZANVOdefTqs MakeTqs(const Geometry& g, double it1, double it2, double iw, double ym, double zm,
                    const ZANVOdefPlastic& pl, int elements)
{
  ZANVOdefTqs t{};
  t.ymin = g.ymin;
  t.ymax = g.ymax;
  t.zmin = g.zmin;
  t.zmax = g.zmax;
  t.yc = g.yc;
  t.zc = g.zc;
  t.Iyz = g.Ayz;
  t.alpha = g.phi;
  t.I1 = g.I1;
  t.I2 = g.I2;
  t.A = g.A;
  t.It1 = it1;
  t.It2 = it2;
  t.Iw = iw;
  t.ym = ym;
  t.zm = zm;
  t.Wy = g.Wy;
  t.Wz = g.Wz;
  t.nElements = elements;
  // The names cross over here: Ayy is ∫y² dA, the moment about the z axis, and Azz the one about
  // the y axis.
  t.Iz = g.Ayy;
  t.Iy = g.Azz;
  t.Wply = pl.Wply;
  t.Wplz = pl.Wplz;
  t.perimeter = g.perimeter;
  return t;
}

ZANVOdefTqe MakeTqe(const Wall& w)
{
  ZANVOdefTqe e{};
  e.r0 = w.r[0];
  e.r1 = w.r[1];
  e.r2 = w.r[2];
  e.r3 = w.r[3];
  e.y1 = w.y1;
  e.z1 = w.z1;
  e.y2 = w.y2;
  e.z2 = w.z2;
  e.t = w.t;
  e.length = std::hypot(w.y2 - w.y1, w.z2 - w.z1);
  e.A = e.length * w.t;
  e.It = e.length * w.t * w.t * w.t / 3.0;
  return e;
}

bool FiniteLine(const ZANVOdefWLine& l)
{
  return std::isfinite(l.y1) && std::isfinite(l.z1) && std::isfinite(l.y2) && std::isfinite(l.z2) &&
         std::isfinite(l.t);
}

} // namespace

void Section::SetData(const SectionData& data)
{
  m_data = data;
  m_dirty = true;
}

void Section::Init(int type)
{
  m_data = SectionData{};
  m_data.type = type;
  m_dirty = true;
}

bool Section::SetShape(int shape, const ZANVOdefCalcParams* block1, const ZANVOdefCalcParams* block2)
{
  if (shape < 0)
  {
    m_data.shape = ZANVO_SHAPE_NONE;
    m_data.block1 = block1 ? *block1 : ZANVOdefCalcParams{};
    m_data.block2 = block2 ? *block2 : ZANVOdefCalcParams{};
    m_dirty = true;
    return true;
  }
  if (!block1)
    return false;
  // Built only to see whether the dimensions make a shape, before anything in m_data changes. The
  // offset is kept, so a new shape stays where the old one was placed.
  ShapeModel probe;
  if (!BuildShape(shape, block1->v, probe))
    return false;
  m_data.shape = shape;
  m_data.block1 = *block1;
  m_data.block2 = block2 ? *block2 : ZANVOdefCalcParams{};
  m_data.lines.clear();
  m_dirty = true;
  return true;
}

int Section::AddLine(const ZANVOdefWLine& line)
{
  if (!FiniteLine(line))
    return -1;
  if (m_data.shape >= 0)
  {
    // The lines now define the section; the shape's placement goes with it.
    m_data.shape = ZANVO_SHAPE_NONE;
    m_data.offsetY = m_data.offsetZ = 0.0;
  }
  SectionLine l;
  l.line = line;
  m_data.lines.push_back(l);
  m_dirty = true;
  return static_cast<int>(m_data.lines.size()) - 1;
}

bool Section::SetGroup(int first, int last, int group)
{
  if (m_data.shape >= 0 || first < 0 || last < first || last >= static_cast<int>(m_data.lines.size()))
    return false;
  // Both ends are included. m_dirty stays as it is, since Values never reads a line's group.
  for (int i = first; i <= last; ++i)
    m_data.lines[i].group = group;
  return true;
}

bool Section::SetParam(int line, const ZANVOdefWLineParam& param)
{
  if (m_data.shape >= 0 || line < 0 || line >= static_cast<int>(m_data.lines.size()))
    return false;
  m_data.lines[line].param = param;
  m_dirty = true;
  return true;
}

void Section::Move(double dy, double dz)
{
  if (!std::isfinite(dy) || !std::isfinite(dz))
    return;
  if (m_data.shape >= 0)
  {
    m_data.offsetY += dy;
    m_data.offsetZ += dz;
  }
  for (SectionLine& l : m_data.lines)
  {
    l.line.y1 += dy;
    l.line.y2 += dy;
    l.line.z1 += dz;
    l.line.z2 += dz;
  }
  m_dirty = true;
}

std::vector<SectionLine> Section::Lines() const
{
  if (m_data.shape < 0)
    return m_data.lines;
  std::vector<SectionLine> out;
  ShapeModel shape;
  if (!BuildShape(m_data.shape, m_data.block1.v, shape))
    return out;
  for (const Wall& w : shape.walls)
  {
    SectionLine l;
    l.line = {w.y1 + m_data.offsetY, w.z1 + m_data.offsetZ, w.y2 + m_data.offsetY, w.z2 + m_data.offsetZ, w.t};
    for (int k = 0; k < 4; ++k)
      l.param.r[k] = w.r[k];
    out.push_back(l);
  }
  return out;
}

const SectionResults* Section::Values()
{
  if (!m_dirty)
    return m_results.get();
  // Cleared before the work starts, so a definition without values is tried once and its null
  // result is kept until the next change.
  m_dirty = false;
  // Pointers returned by earlier calls end here, so callers must not keep one across a change of
  // the section.
  m_results.reset();

  auto res = std::make_unique<SectionResults>();
  std::vector<Contour> contours;
  std::vector<Wall> walls;
  ShapeModel shape;
  // A shape that cannot be built leaves shaped false, and the values then come from the lines, if
  // there are any.
  const bool shaped = m_data.shape >= 0 && BuildShape(m_data.shape, m_data.block1.v, shape);
  if (shaped)
  {
    contours = shape.contours;
    for (Contour& c : contours)
      Translate(c, m_data.offsetY, m_data.offsetZ);
    for (Wall w : shape.walls)
    {
      w.y1 += m_data.offsetY;
      w.y2 += m_data.offsetY;
      w.z1 += m_data.offsetZ;
      w.z2 += m_data.offsetZ;
      walls.push_back(w);
    }
  }
  else
  {
    for (const SectionLine& l : m_data.lines)
    {
      Wall w;
      w.y1 = l.line.y1;
      w.z1 = l.line.z1;
      w.y2 = l.line.y2;
      w.z2 = l.line.z2;
      w.t = l.line.t;
      for (int k = 0; k < 4; ++k)
        w.r[k] = l.param.r[k];
      Contour c;
      // Contour and wall are added together, so a line without length or thickness is missing from
      // both lists.
      if (WallContour(w, c))
      {
        contours.push_back(c);
        walls.push_back(w);
      }
    }
  }
  Geometry g;
  if (contours.empty() || !ComputeGeometry(contours, g))
    return nullptr;

  const ThinWalledModel tw = AnalyseThinWalled(walls);
  res->parts = static_cast<int>(tw.parts.size());
  // ym and zm start at the centroid and stay there unless there is exactly one part or the shape
  // puts them at its origin, as several parts have no single point to take.
  double it1 = 0.0, it2 = 0.0, iw = 0.0, bww = 0.0, ym = g.yc, zm = g.zc;
  for (const ThinWalledPart& p : tw.parts)
  {
    it1 += p.It1;
    it2 += p.It2;
    iw += p.Iw;
  }
  if (tw.parts.size() == 1)
  {
    ym = tw.parts[0].ym;
    zm = tw.parts[0].zm;
    bww = tw.parts[0].Bww;
  }
  if (shaped)
  {
    // The shape's own values replace the sums over the walls, whereas iw from the walls stands
    // unless the shape is closed.
    it1 = shape.It1;
    it2 = shape.It2;
    if (shape.centreAtOrigin)
    {
      ym = m_data.offsetY;
      zm = m_data.offsetZ;
    }
    if (shape.closed)
      iw = bww = 0.0;
  }
  Plastic(contours, res->plastic);
  if (shaped)
    ShapeShearAreas(m_data.shape, m_data.block1.v, g.A, res->plastic.Avy, res->plastic.Avz);
  else
  {
    res->plastic.Avy = res->plastic.Avz = 0.0;
    for (const Wall& w : tw.elements)
    {
      const double l = std::hypot(w.y2 - w.y1, w.z2 - w.z1);
      // Area of the wall times the square of its direction cosine: a wall at 45° with l = 10 and t
      // = 1 gives 5 to each direction.
      res->plastic.Avy += w.t * (w.y2 - w.y1) * (w.y2 - w.y1) / l;
      res->plastic.Avz += w.t * (w.z2 - w.z1) * (w.z2 - w.z1) / l;
    }
  }

  ZANVOdefGqs& q = res->gqs;
  q.A = g.A;
  q.Ito = it1;
  q.Itg = it2;
  q.y0 = g.yc;
  q.z0 = g.zc;
  q.Ayy = g.Ayy;
  q.Ayz = g.Ayz;
  q.Azz = g.Azz;
  q.Ayw = 0.0;
  q.Azw = 0.0;
  q.Aww = iw;
  q.phi = g.phi;
  q.ym = ym;
  q.zm = zm;
  q.Byy = g.By;
  q.Bzz = g.Bz;
  q.Bww = bww;

  res->hasShape = shaped;
  if (shaped)
  {
    res->sqs = shape.sqs;
    double* pairs[5][2] = {{&res->sqs.y1, &res->sqs.z1}, {&res->sqs.y2, &res->sqs.z2},
                           {&res->sqs.y3, &res->sqs.z3}, {&res->sqs.y4, &res->sqs.z4},
                           {&res->sqs.y5, &res->sqs.z5}};
    for (auto& p : pairs)
    {
      *p[0] += m_data.offsetY;
      *p[1] += m_data.offsetZ;
    }
    // Replaces the fifth pair, which the loop has just shifted, with the point reported as ym and
    // zm in the other tables.
    res->sqs.y5 = ym;
    res->sqs.z5 = zm;
  }
  else
  {
    res->sqs = ZANVOdefSqs{};
    res->sqs.Ptyp = -1;
  }

  res->tqs.push_back(MakeTqs(g, it1, it2, iw, ym, zm, res->plastic, static_cast<int>(tw.elements.size())));
  std::vector<ZANVOdefTqe> all;
  for (const Wall& w : tw.elements)
    all.push_back(MakeTqe(w));
  res->tqe.push_back(all);
  // A single part would only repeat entry 0. tqs and tqe grow in step, so one index serves both.
  if (tw.parts.size() > 1)
  {
    for (const ThinWalledPart& p : tw.parts)
    {
      std::vector<Contour> pc;
      std::vector<ZANVOdefTqe> pe;
      for (int e : p.elements)
      {
        Contour c;
        if (WallContour(tw.elements[e], c))
          pc.push_back(c);
        pe.push_back(MakeTqe(tw.elements[e]));
      }
      Geometry pg;
      // When a part yields no area, pg keeps its zeros and the part still gets its row.
      ComputeGeometry(pc, pg);
      ZANVOdefPlastic pp{};
      Plastic(pc, pp);
      res->tqs.push_back(MakeTqs(pg, p.It1, p.It2, p.Iw, p.ym, p.zm, pp, static_cast<int>(p.elements.size())));
      res->tqe.push_back(pe);
    }
  }
  for (const Contour& c : contours)
    AppendDrawingPoints(c, res->points);
  m_results = std::move(res);
  return m_results.get();
}

bool IsValidSectionData(const SectionData& data)
{
  if (data.shape >= 0)
  {
    ShapeModel probe;
    if (!BuildShape(data.shape, data.block1.v, probe))
      return false;
  }
  if (!std::isfinite(data.offsetY) || !std::isfinite(data.offsetZ))
    return false;
  // Lines are checked even when a shape is set, though only their coordinates and thickness; a
  // thickness of zero passes and WallContour drops the line later.
  for (const SectionLine& l : data.lines)
    if (!FiniteLine(l.line))
      return false;
  return true;
}

} // namespace zanvo

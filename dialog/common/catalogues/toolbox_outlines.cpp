/*
 * Turns catalogue profiles into point outlines and measures, and builds contours of a few
 * parametric section forms. Calls by name are first resolved to a series and profile index and
 * then share the path of the calls by index: the catalogue's polygon is scaled and moved, and its
 * extent gives width and height. The form builders need no catalogue and compute their points from
 * the arguments alone. The wall section instead creates an object in the cross-section library,
 * whose handle passes to the caller.
 */
#include "toolbox_outlines.h"

#include "CStdProfile.h"

#include <zanvo.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The outline of a catalogue profile at a scale (percent) about the origin, then moved.
void Outline(CStdProfile& cat, int nSeries, int nProfile, double x, double y, XYVector& out, double dScale)
{
  out.clear();
  if (nSeries < 0 || nProfile < 0)
    return;
  CArray<double, double> ax, ay;
  cat.GetOutlinePolygon(nSeries, nProfile, ax, ay, 3);
  // Scaling acts about the origin and the shift is added unscaled: at 1000 % a coordinate of 5
  // with x = 2 becomes 5 * 10 + 2 = 52.
  const double f = dScale / 100.0;
  for (INT_PTR i = 0; i < ax.GetSize() && i < ay.GetSize(); ++i)
    out.push_back({ax[i] * f + x, ay[i] * f + y});
}

// The extent of values from their magnitudes, as the sketches measure it.
double Extent(double lo, double hi)
{
  // With equal signs the range lies on one side of zero and the magnitudes are subtracted,
  // otherwise added: 2 to 5 gives 3, -2 to 5 gives 7. Zero counts as not negative.
  return (lo < 0) == (hi < 0) ? std::fabs(std::fabs(lo) - std::fabs(hi)) : std::fabs(lo) + std::fabs(hi);
}

void OutlineExtent(const XYVector& out, double& w, double& h)
{
  w = h = 0.0;
  if (out.empty())
    return;
  double xmin = out[0].x, xmax = out[0].x, ymin = out[0].y, ymax = out[0].y;
  for (const XY& p : out)
  {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  w = Extent(xmin, xmax);
  h = Extent(ymin, ymax);
}

int ExtentByIndex(CStdProfile& cat, int nSeries, int nProfile, double* pWidth, double* pHeight, double* pThird)
{
  // Zeroed before the index check, so the requested outputs are defined even when -1 is returned.
  for (double* p : {pWidth, pHeight, pThird})
    if (p)
      *p = 0.0;
  if (nSeries < 0 || nProfile < 0)
    return -1;
  XYVector out;
  // Catalogue coordinates are cm, so 1000 % gives mm: a 10 cm wide profile measures 100.
  Outline(cat, nSeries, nProfile, 0, 0, out, 1000.0);
  double w, h;
  OutlineExtent(out, w, h);
  if (pWidth)
    *pWidth = w;
  if (pHeight)
    *pHeight = h;
  if (pThird)
  {
    // The library section exists only while the third value is fetched; if it cannot be made, the
    // output keeps its zero.
    const int s = cat.CreateSectionByIndex(nSeries, nProfile, -1, 0);
    if (s >= 0)
    {
      // The results are read after this calculation. The lowest fibre has a negative z, so zmin =
      // -10 cm becomes 100 mm.
      ZANVO_PRO_Calculate(s);
      ZANVOdefTqs t{};
      *pThird = ZANVO_PRO_GetResultTqs(s, 0, &t) < 0 ? 0.0 : t.zmin * -10.0;
      cat.DeleteSection(s);
    }
  }
  return cat.GetProfileDbPath(nSeries, nProfile, NULL);
}

void Locate(CStdProfile& cat, LPCTSTR pszSeries, LPCTSTR pszProfile, int& s, int& p)
{
  cat.LocateProfile(pszSeries, pszProfile, s, p);
  // A missing profile in a known series counts as wholly unknown, so both indices turn negative
  // together.
  if (s < 0 || p < 0)
    s = p = -1;
}

// The running middle of the non-zero radii: m = first, then m = min + (max - min)/2.
double MiddleRadius(const CArray<CStdProfile::CProfileData::SBlechRadien, const CStdProfile::CProfileData::SBlechRadien&>& r)
{
  // Each radius pulls the value halfway towards itself, so the order matters and the result is no
  // average: 4, 8, 10 ends at 8, but 10, 8, 4 at 6.5. Without any non-zero radius the result is 0.
  bool first = true;
  double m = 0.0;
  for (INT_PTR i = 0; i < r.GetSize(); ++i)
    for (double e : {r[i].r0, r[i].r1, r[i].r2, r[i].r3})
    {
      if (e == 0.0)
        continue;
      if (first)
        m = e;
      else
        m = std::min(m, e) + (std::max(m, e) - std::min(m, e)) * 0.5;
      first = false;
    }
  return m;
}

void Set(double* p, double v)
{
  if (p)
    *p = v;
}

} // namespace

void GetProfileOutlinePoints(int nSeries, int nProfile, double x, double y, XYVector& outline, double dScale)
{
  Outline(GetProfileCatalogue(), nSeries, nProfile, x, y, outline, dScale);
}

void GetProfileOutline(LPCTSTR pszSeries, LPCTSTR pszProfile, double x, double y, XYVector& outline, double dScale)
{
  int s, p;
  Locate(GetProfileCatalogue(), pszSeries, pszProfile, s, p);
  GetProfileOutlinePoints(s, p, x, y, outline, dScale);
}

int GetProfileSectionExtent(LPCTSTR pszSeries, LPCTSTR pszProfile, double* pWidth, double* pHeight, double* pThird)
{
  int s, p;
  Locate(GetProfileCatalogue(), pszSeries, pszProfile, s, p);
  return ExtentByIndex(GetProfileCatalogue(), s, p, pWidth, pHeight, pThird);
}

double GetProfileThirdValue(LPCTSTR pszSeries, LPCTSTR pszProfile)
{
  double t = 0.0;
  GetProfileSectionExtent(pszSeries, pszProfile, NULL, NULL, &t);
  return t;
}

int GetProfileExtentByIndex(int nSeries, int nProfile, double* pWidth, double* pHeight, double* pThird)
{
  return ExtentByIndex(GetProfileCatalogue(), nSeries, nProfile, pWidth, pHeight, pThird);
}

double GetProfileThirdValueByIndex(int nSeries, int nProfile)
{
  double t = 0.0;
  GetProfileExtentByIndex(nSeries, nProfile, NULL, NULL, &t);
  return t;
}

void GetProfileOutlineSize(int nSeries, int nProfile, double size[2])
{
  XYVector out;
  GetProfileOutlinePoints(nSeries, nProfile, 0, 0, out, 1000.0);
  OutlineExtent(out, size[0], size[1]);
  // The outline is already in mm; this further factor turns a 100 mm width into 1000.
  size[0] *= 10;
  size[1] *= 10;
}

void GetProfileOutlineSizeByName(LPCTSTR pszSeries, LPCTSTR pszProfile, double size[2])
{
  int s, p;
  Locate(GetProfileCatalogue(), pszSeries, pszProfile, s, p);
  GetProfileOutlineSize(s, p, size);
}

int GetSheetProfileValues(int nSeries, int nProfile, double* p1, double* p2, double* p3, double* p4, double* p5,
                          double* p6, double* pRadius)
{
  CStdProfile& cat = GetProfileCatalogue();
  const int nType = cat.GetProfileDbPath(nSeries, nProfile, NULL);
  if (nType == 0)
  {
    GqsRecord g;
    SqsRecord q;
    CArray<CStdProfile::CProfileData::SBlechRadien, const CStdProfile::CProfileData::SBlechRadien&> radii;
    cat.GetProfileValues(nSeries, nProfile, &g, &q, &radii);
    // hs is the height between the flanges: 200 - 2 * 8.5 = 183 for the IPE 200. The outline
    // branch below puts the full height into p3, so read it together with the returned type.
    Set(p1, q.ts * 10);
    Set(p2, q.bo * 10);
    Set(p3, q.hs * 10);
    Set(p4, q.to * 10);
    Set(p5, q.bu * 10);
    Set(p6, q.tu * 10);
    Set(pRadius, MiddleRadius(radii) * 10);
  }
  else
  {
    XYVector out;
    GetProfileOutlinePoints(nSeries, nProfile, 0, 0, out, 1000.0);
    double w, h;
    OutlineExtent(out, w, h);
    // The remaining outputs keep the caller's values here. Negative indices give an empty outline
    // and therefore two zeros.
    Set(p2, w);
    Set(p3, h);
  }
  return nType;
}

int GetSheetProfileValuesByName(LPCTSTR pszSeries, LPCTSTR pszProfile, double* p1, double* p2, double* p3, double* p4,
                                double* p5, double* p6, double* pRadius)
{
  int s, p;
  Locate(GetProfileCatalogue(), pszSeries, pszProfile, s, p);
  return GetSheetProfileValues(s, p, p1, p2, p3, p4, p5, p6, pRadius);
}

int GetSpecialProfileSizes(int nSeries, int nProfile, double* pHeight, double* pWidth, double* pThickness)
{
  CStdProfile& cat = GetProfileCatalogue();
  const int nType = cat.GetProfileDbPath(nSeries, nProfile, NULL);
  if (nType == 5)
  {
    SqsRecord q;
    cat.GetProfileValues(nSeries, nProfile, NULL, &q, NULL);
    Set(pHeight, q.hs * 10);
    Set(pWidth, (q.bo + q.ts) * 10);
    Set(pThickness, q.ts * 10);
  }
  else
  {
    XYVector out;
    GetProfileOutlinePoints(nSeries, nProfile, 0, 0, out, 1000.0);
    double w, h;
    OutlineExtent(out, w, h);
    Set(pHeight, h);
    Set(pWidth, w);
  }
  return nType;
}

int GetSpecialProfileSizesByName(LPCTSTR pszSeries, LPCTSTR pszProfile, double* pHeight, double* pWidth,
                                 double* pThickness)
{
  int s, p;
  Locate(GetProfileCatalogue(), pszSeries, pszProfile, s, p);
  return GetSpecialProfileSizes(s, p, pHeight, pWidth, pThickness);
}

void MakeRectanglePoints(XYVector& outline, double x, double y, double w, double h)
{
  outline = {{x - w / 2, y + h / 2}, {x + w / 2, y + h / 2}, {x + w / 2, y - h / 2}, {x - w / 2, y - h / 2}};
}

void MakeSymbolOutline(XYVector& outline, int nKind, int nCount, double dSize)
{
  outline.clear();
  if (nKind == 0)
  {
    const int n = nCount < 1 ? 28 : nCount;
    for (int i = 0; i < n; ++i)
      outline.push_back({dSize * std::cos(2 * kPi * i / n), dSize * std::sin(2 * kPi * i / n)});
  }
  else if (nKind == 1)
  {
    // A cross of pointed arms 0.3 wide with chamfered inner corners, one arm (pointing up)
    // turned four times: its points (a, 2a), (a, b), (0, c), (-a, b), (-a, 2a).
    const double a = 0.15 * dSize, b = 0.35 * dSize, c = 0.45 * dSize;
    const XY arm[5] = {{a, 2 * a}, {a, b}, {0.0, c}, {-a, b}, {-a, 2 * a}};
    for (int q = 0; q < 4; ++q)
    {
      // Rounding makes the factors exactly 0, 1 or -1, as the computed cosine of pi/2 is not quite
      // zero. The edge from one arm's last point (-a, 2a) to the next arm's first (-2a, a) is the
      // chamfer.
      const double ca = std::round(std::cos(q * kPi / 2)), sa = std::round(std::sin(q * kPi / 2));
      for (const XY& p : arm)
        outline.push_back({p.x * ca - p.y * sa, p.x * sa + p.y * ca});
    }
  }
}

void MakeISectionOutline(XYVector& o, double x, double y, double w, double h, double tf, double tw, double c)
{
  // F is the distance from the centre to a flange's inner face: h = 20 and tf = 1 give 10 - 1 = 9.
  const double W = w / 2, H = h / 2, T = tw / 2, F = H - tf;
  o = {{x - W, y - H},     {x + W, y - H},     {x + W, y - F},     {x + T + c, y - F},
       {x + T, y - F + c}, {x + T, y + F - c}, {x + T + c, y + F}, {x + W, y + F},
       {x + W, y + H},     {x - W, y + H},     {x - W, y + F},     {x - T - c, y + F},
       {x - T, y + F - c}, {x - T, y - F + c}, {x - T - c, y - F}, {x - W, y - F}};
}

void MakeISectionOutlineAt(XYVector& o, XY centre, double w, double h, double tf, double tw, double c)
{
  MakeISectionOutline(o, centre.x, centre.y, w, h, tf, tw, c);
}

void MakeTwoWebOutline(XYVector& o, double x, double y, double w, double h, double tf, double tw, double c,
                       double offset)
{
  const double W = w / 2, H = h / 2, F = H - tf;
  const double outer = W - offset;   // outer faces of the webs
  const double inner = outer - tw;   // their inner faces
  o = {{x - W, y - H},         {x + W, y - H},         {x + W, y - F},         {x + outer + c, y - F},
       {x + outer, y - F + c}, {x + outer, y + F - c}, {x + outer + c, y + F}, {x + W, y + F},
       {x + W, y + H},         {x - W, y + H},         {x - W, y + F},         {x - outer - c, y + F},
       {x - outer, y + F - c}, {x - outer, y - F + c}, {x - outer - c, y - F}, {x - W, y - F}};
  // One vector holds three parts, told apart by index: 0 to 15 the outer contour, 16 the centre,
  // 17 to 21 the opening. With w = 10, offset = 2 and tw = 0.6 the webs lie between 2.4 and 3 on
  // each side.
  o.push_back({x, y});
  o.push_back({x - inner, y - F});
  o.push_back({x + inner, y - F});
  o.push_back({x + inner, y + F});
  o.push_back({x - inner, y + F});
  o.push_back({x - inner, y - F});
}

void MakeTwoWebOutlineAt(XYVector& o, XY centre, double w, double h, double tf, double tw, double c, double offset)
{
  MakeTwoWebOutline(o, centre.x, centre.y, w, h, tf, tw, c, offset);
}

void MakeUnequalISectionOutline(XYVector& o, XY m, double bo, double bu, double hw, double tu, double to, double tw,
                                double c)
{
  const double x = m.x, T = tw / 2;
  // hw excludes the flanges, so m.y need not be the middle of the total height: hw = 18, tu = 1.5
  // and to = 1 about 0 run from -10.5 to 10.
  const double zb = m.y - hw / 2 - tu;   // bottom of the section
  const double z1 = zb + tu, z2 = z1 + hw, zt = z2 + to;
  const double O = bo / 2, U = bu / 2;
  o = {{x - U, zb},     {x + U, zb},     {x + U, z1},     {x + T + c, z1}, {x + T, z1 + c}, {x + T, z2 - c},
       {x + T + c, z2}, {x + O, z2},     {x + O, zt},     {x - O, zt},     {x - O, z2},     {x - T - c, z2},
       {x - T, z2 - c}, {x - T, z1 + c}, {x - T - c, z1}, {x - U, z1}};
}

int MakeWallSection(double h, double tw, double bo, double to, double bu, double tu, double offset)
{
  const int s = ZANVO_PRO_Create();
  if (s < 0)
    return s;
  ZANVO_PRO_Init(s, 0);
  // The web spans the whole distance between the flange lines, so the wall areas simply add up: 20
  // * 0.5 + 2 * 10 * 1 = 30.
  const ZANVOdefWLine web{offset, 0.0, offset, h, tw};
  if (ZANVO_PRO_AddWLine(s, &web) < 0)
  {
    // Both failure exits after creation delete the section first, so a negative result leaves no
    // handle to release.
    ZANVO_PRO_Delete(s);
    return -1;
  }
  if (bo > 0)
  {
    const ZANVOdefWLine top{-bo / 2, h, bo / 2, h, to};
    ZANVO_PRO_AddWLine(s, &top);
  }
  if (bu > 0)
  {
    const ZANVOdefWLine bottom{-bu / 2, 0.0, bu / 2, 0.0, tu};
    ZANVO_PRO_AddWLine(s, &bottom);
  }
  if (ZANVO_PRO_Calculate(s) != 1)
  {
    ZANVO_PRO_Delete(s);
    return -1;
  }
  ZANVOdefGqs g{};
  ZANVO_PRO_GetResultGqs(s, &g);
  // The centroid comes from the first calculation; the second one brings the results in line with
  // the moved section.
  ZANVO_PRO_Move(s, -g.y0, -g.z0);
  ZANVO_PRO_Calculate(s);
  return s;
}

// CPolyField: construction, the polygon list, transforms, triangulation through the control,
// drawing and the stored form.
#include "CPolyField.h"

#include "CPlavox3D.h"
#include "DumpContext.h"
#include "sketch3d.h"
#include "toolbox_builders.h"
#include "toolbox_numeric.h"
#include "toolbox_pointlist.h"

#include <cmath>

namespace
{
// The colours of DrawMulticoloured, polygon i taking entry i mod 9.
constexpr COLORREF kPalette[9] = {0x80, 0x8000, 0x800000, 0x40C0C0, 0x64B4, 0xC0C0C0, 0x3CA0FC, 0xFFFF00, 0xFF3787};

// Removes every point that coincides with the one before it (cyclically) within that point's
// tolerance in each coordinate.
void RemoveCoincidentNeighbours(XYZVector& points)
{
  // The index advances only when the neighbour stays, so a run of coincident points collapses into
  // its first. At the last point the neighbour is point 0, which is then the one erased: A B C D A
  // becomes B C D A. The comparison is strict, so a tolerance of 0 removes nothing, not even
  // identical points.
  std::size_t i = 0;
  while (points.size() > 1 && i < points.size())
  {
    const std::size_t j = (i + 1) % points.size();
    const XYZ& a = points[i];
    const XYZ& b = points[j];
    if (std::fabs(a.x - b.x) < a.tol && std::fabs(a.y - b.y) < a.tol && std::fabs(a.z - b.z) < a.tol)
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(j));
    else
      ++i;
  }
}

// Draws one filled polygon; false when the control refuses it.
bool DrawFace(CPlavox3D* c, const XYZVector& polygon)
{
  CArray<float, float> floats;
  const int n = XYZVectorToFloatArray(polygon, floats);
  // A conversion result below 1 counts as success without calling the control, so Draw reports no
  // error for it.
  return n < 1 || c->DrawPolygonPtr(static_cast<short>(n), floats.GetData(), TRUE) != FALSE;
}
} // namespace

// ---- Construction ------------------------------------------------------------------------------

CPolyField::CPolyField(CPlavox3D* control, COLORREF colour, bool reflective)
    : m_nColour(colour), m_bReflective(reflective)
{
  AttachControl(control);
}

void CPolyField::AttachControl(CPlavox3D* control)
{
  // A control passed in is only borrowed and must outlive its use here. With null the field falls
  // back to its own wrapper, so m_pControl is set either way.
  if (control)
  {
    m_pControl = control;
    return;
  }
  // A wrapper of no window: drawing on it shows nothing. Kept while any copy of the field lives.
  if (!m_pOwnControl)
    m_pOwnControl = std::make_shared<CPlavox3D>();
  m_pControl = m_pOwnControl.get();
}

// ---- Adding and removing -----------------------------------------------------------------------

void CPolyField::AddPolygon(const XYZVector& polygon)
{
  m_Polygons.push_back(polygon);
  // The new polygon may have any number of points, so the field no longer counts as triangulated.
  m_bTriangulated = false;
}

void CPolyField::AddPolygons(const XYZVectorVector& polygons)
{
  m_Polygons.insert(m_Polygons.end(), polygons.begin(), polygons.end());
  m_bTriangulated = false;
}

void CPolyField::Append(const CPolyField& other)
{
  const XYZVectorVector copy = other.m_Polygons; // the other may be this field
  m_Polygons.insert(m_Polygons.end(), copy.begin(), copy.end());
  // The flag survives only if both sides had it. After Clear it is false, so appending a
  // triangulated field to a cleared one leaves it false.
  m_bTriangulated = m_bTriangulated && other.m_bTriangulated;
}

void CPolyField::AppendTranslated(const CPolyField& other, XYZ offset)
{
  // The offset is applied to a copy, which leaves the other field's points unmoved and lets a
  // field be appended to itself.
  XYZVectorVector copy = other.m_Polygons;
  for (XYZVector& polygon : copy)
    TranslatePoints(polygon, offset);
  m_Polygons.insert(m_Polygons.end(), copy.begin(), copy.end());
  m_bTriangulated = m_bTriangulated && other.m_bTriangulated;
}

void CPolyField::Clear()
{
  m_Polygons.clear();
  m_bTriangulated = false;
}

void CPolyField::RemovePolygon(int index)
{
  // An index out of range is ignored. The triangulated flag stays, since removal does not alter
  // the remaining polygons.
  if (index >= 0 && index < GetPolygonCount())
    m_Polygons.erase(m_Polygons.begin() + index);
}

void CPolyField::RemovePolygons(int first, int last)
{
  // A range that is partly outside is refused as a whole, not clipped.
  if (first < 0 || last >= GetPolygonCount() || first > last)
    return;
  // The end of erase is exclusive, hence the + 1: first 2 and last 4 remove three polygons.
  m_Polygons.erase(m_Polygons.begin() + first, m_Polygons.begin() + last + 1);
}

COLORREF CPolyField::SetColour(COLORREF colour)
{
  m_nColour = colour;
  return m_nColour;
}

// ---- Transforms ----------------------------------------------------------------------------------

int CPolyField::Translate(XYZ offset)
{
  for (XYZVector& polygon : m_Polygons)
    TranslatePoints(polygon, offset);
  return GetPolygonCount();
}

void CPolyField::MirrorX(double x0)
{
  // Reflection in the plane x = x0: with x0 = 5, 3 becomes 7. The order of the points is kept, so
  // the polygons' sense of rotation is reversed.
  for (XYZVector& polygon : m_Polygons)
    for (XYZ& p : polygon)
      p.x = 2 * x0 - p.x;
}

void CPolyField::MirrorY(double y0)
{
  for (XYZVector& polygon : m_Polygons)
    for (XYZ& p : polygon)
      p.y = 2 * y0 - p.y;
}

void CPolyField::Rotate(double ax, double ay, double az)
{
  for (XYZVector& polygon : m_Polygons)
    RotatePoints3D(polygon.data(), static_cast<int>(polygon.size()), ax, ay, az);
}

int CPolyField::Scale(XYZ factors)
{
  for (XYZVector& polygon : m_Polygons)
    ScalePoints3D(polygon, MakePoint3D(0, 0, 0), factors);
  return GetPolygonCount();
}

// ---- Triangulation and drawing ---------------------------------------------------------------

int CPolyField::Triangulate()
{
  XYZVectorVector result;
  // Each polygon is taken by value, so the cleaning does not touch the stored list while it is
  // being walked.
  for (XYZVector polygon : m_Polygons)
  {
    RemoveCoincidentNeighbours(polygon);
    // What has fewer than three distinct neighbours left spans no area and is dropped from the
    // field.
    if (polygon.size() < 3)
      continue;
    // A fresh list for each polygon, because TriangulatePolygon may leave its list as it was; an
    // old one would then add the previous triangles again.
    XYZVectorVector triangles;
    TriangulatePolygon(m_pControl, polygon, &triangles);
    // The first corner is repeated at the end so that DrawSegments3D, which joins each point to
    // the next, draws all three sides.
    for (const XYZVector& t : triangles)
      result.push_back(XYZVector{t[0], t[1], t[2], t[0]});
  }
  // The original polygons are replaced for good, and one that yielded no triangles is gone. The
  // returned count is the number of triangles.
  m_Polygons = result;
  m_bTriangulated = true;
  return GetPolygonCount();
}

int CPolyField::Draw(CPlavox3D* control, bool linesOnly, bool showErrors)
{
  // A control given here serves this call only and is not attached.
  CPlavox3D* c = control ? control : m_pControl;
  if (!c || m_Polygons.empty())
    return 0;
  // With kNoColour no SetFont call is made, so this method sets neither colour nor reflection on
  // the control.
  if (m_nColour != kNoColour)
    c->SetFont(static_cast<long>(m_nColour), m_bReflective, "", 0, 0.0f);
  for (std::size_t i = 0; i < m_Polygons.size(); ++i)
  {
    if (linesOnly)
    {
      DrawSegments3D(c, m_Polygons[i]);
      continue;
    }
    // A refused polygon does not end the loop: after the message and the dump the next one is
    // drawn.
    if (DrawFace(c, m_Polygons[i]) || !showErrors)
      continue;
    AfxMessageBox("DEBUG-MESSAGE: CPolyField::Draw(..) ==> Fehler in der Methode DrawPolygonPtr bei Polygon Nr. " +
                      IntToString(static_cast<int>(i), 10) + "\nNachfolgend das Polygon!",
                  MB_OK | MB_ICONERROR);
    DumpContext dc;
    dc.SetFlagsQuiet();
    DumpXYZVector(m_Polygons[i], dc);
  }
  return 0;
}

void CPolyField::DrawMulticoloured(CPlavox3D* control)
{
  CPlavox3D* c = control ? control : m_pControl;
  if (!c)
    return;
  for (std::size_t i = 0; i < m_Polygons.size(); ++i)
  {
    // Polygon 9 starts again at entry 0. The field's own colour is neither used nor changed, but
    // its reflective flag applies.
    c->SetFont(static_cast<long>(kPalette[i % 9]), m_bReflective, "", 0, 0.0f);
    DrawFace(c, m_Polygons[i]);
  }
}

// ---- Stored form ---------------------------------------------------------------------------------

int CPolyField::Save(TRELM_HANDLE parent, const char* name) const
{
  if (!parent || !name)
    return 0;
  // The old children go only once the new one is complete, so a failure loses nothing.
  std::vector<TRELM_HANDLE> old;
  // The handles are collected before the new child is added, as it bears the same name and would
  // otherwise be found and deleted with the old ones.
  for (TRELM_HANDLE h = TRELM_FindFirstChild(parent, name); h; h = TRELM_FindNextChild(h, name))
    old.push_back(h);
  const TRELM_HANDLE e = TRELM_AddChildElement(parent, name);
  if (!e)
    return 0;
  // The colour as an int, so that 0xFEFFFFFF reads back bit for bit.
  bool ok = TRELM_SetInt(e, "istriangulated", m_bTriangulated ? 1 : 0) &&
            TRELM_SetInt(e, "rgbcolor", static_cast<int>(m_nColour)) &&
            TRELM_SetInt(e, "reflective", m_bReflective ? 1 : 0);
  // The first failed write clears ok, which ends both loops and leads to the clean-up below.
  for (std::size_t i = 0; ok && i < m_Polygons.size(); ++i)
  {
    const TRELM_HANDLE g = TRELM_AddChildElement(e, "polygon");
    ok = g != 0;
    for (std::size_t k = 0; ok && k < m_Polygons[i].size(); ++k)
    {
      // Only x, y and z are stored, not the point's tolerance; after Load it is whatever
      // MakePoint3D sets.
      const XYZ& q = m_Polygons[i][k];
      const TRELM_HANDLE p = TRELM_AddChildElement(g, "p");
      ok = p && TRELM_SetDouble(p, "x", q.x) && TRELM_SetDouble(p, "y", q.y) && TRELM_SetDouble(p, "z", q.z);
    }
  }
  if (!ok)
  {
    // The half-written element is removed and the old children are still in place.
    TRELM_DeleteElement(e);
    return 0;
  }
  for (TRELM_HANDLE h : old)
    TRELM_DeleteElement(h);
  return 1;
}

int CPolyField::Load(TRELM_HANDLE parent, const char* name)
{
  // Cleared before the lookup: if the element is not found, the field is left without polygons but
  // keeps its colour and flags.
  m_Polygons.clear();
  const TRELM_HANDLE e = parent && name ? TRELM_FindFirstChild(parent, name) : 0;
  if (!e)
    return 0;
  m_bTriangulated = TRELM_GetInt(e, "istriangulated") != 0;
  m_nColour = static_cast<COLORREF>(TRELM_GetInt(e, "rgbcolor"));
  m_bReflective = TRELM_GetInt(e, "reflective") != 0;
  for (TRELM_HANDLE g = TRELM_FindFirstChild(e, "polygon"); g; g = TRELM_FindNextChild(g, "polygon"))
  {
    XYZVector polygon;
    for (TRELM_HANDLE p = TRELM_FindFirstChild(g, "p"); p; p = TRELM_FindNextChild(p, "p"))
      polygon.push_back(MakePoint3D(TRELM_GetDouble(p, "x"), TRELM_GetDouble(p, "y"), TRELM_GetDouble(p, "z")));
    // A polygon without points is kept as an empty one, so the indices match those that were
    // saved.
    m_Polygons.push_back(polygon);
  }
  return 1;
}

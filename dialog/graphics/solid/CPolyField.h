// CPolyField: a set of planar 3D polygons drawn as one body on the 3D graphics control: the
// members, supports and fasteners of the 3D sketches, built by sweeps, moved, cut by the faces
// of other fields, drawn in one colour and kept in documents.
#pragma once

#include "ValueTypes.h"

#include <trelm.h>
#include <windows.h>

#include <memory>

class CPlavox3D;
class CSBEbene;
class CSBPunkt;

// The side a cut keeps: with keep set the part of a field on the point's side of the cutting
// plane, otherwise the part on the other side.
struct CutReferencePoint
{
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  bool keep = true;
};

class CPolyField
{
public:
  static constexpr COLORREF kNoColour = 0xFEFFFFFF; // drawing keeps the control's colour

  // ---- Construction and assignment. A null control is replaced by a wrapper attached to no
  //      window, owned by the field and shared with its copies (the last copy releases it).
  explicit CPolyField(CPlavox3D* control = nullptr, COLORREF colour = kNoColour, bool reflective = true);
  CPolyField(const CPolyField& other) = default;
  // Control, flags and colour, then copies of the other's polygons.
  CPolyField& operator=(const CPolyField& other) = default;
  void AttachControl(CPlavox3D* control);
  CPlavox3D* GetControl() const { return m_pControl; }

  // ---- Adding and removing polygons. Polygons from outside clear the triangulated flag;
  //      appending keeps it only when both fields were triangulated.
  void AddPolygon(const XYZVector& polygon);
  void AddPolygons(const XYZVectorVector& polygons);
  void Append(const CPolyField& other);
  void AppendTranslated(const CPolyField& other, XYZ offset);
  void Clear();
  // Indices from 0; an index at or beyond the count does nothing.
  void RemovePolygon(int index);
  // first … last inclusive; nothing when first < 0 or last is at or beyond the count.
  void RemovePolygons(int first, int last);

  // ---- Queries
  XYZVectorVector GetPolygons() const { return m_Polygons; }
  int GetPolygonCount() const { return static_cast<int>(m_Polygons.size()); }
  bool IsEmpty() const { return m_Polygons.empty(); }
  bool IsTriangulated() const { return m_bTriangulated; }
  bool IsReflective() const { return m_bReflective; }
  COLORREF GetColour() const { return m_nColour; }
  COLORREF SetColour(COLORREF colour);

  // ---- Transforms of every point (the triangulated flag stays)
  int Translate(XYZ offset);  // the polygon count
  void MirrorX(double x0);    // x := 2·x0 − x; the turning sense of the polygons reverses
  void MirrorY(double y0);
  // Radians about the origin: first about x, then y, then z (right-handed).
  void Rotate(double ax, double ay, double az);
  int Scale(XYZ factors);     // per axis about the origin; the polygon count

  // ---- Triangulation and drawing (a null control argument: the field's own)
  // Every polygon becomes the control's triangles, each closed (p, q, r, p); the new count.
  int Triangulate();
  // Lines mode draws the edges without the closing one. A polygon the control refuses is passed
  // over (with showErrors: a message box and its points in the debug trace); returns 0.
  int Draw(CPlavox3D* control, bool linesOnly, bool showErrors);
  // Each polygon filled in a colour of its own from a palette of nine.
  void DrawMulticoloured(CPlavox3D* control);

  // ---- Stored form: a child element of the name with "istriangulated", "rgbcolor" and
  //      "reflective", children "polygon" with children "p" holding "x", "y", "z".
  // Replaces every child of that name by the field; 1, or 0 with the old children kept when the
  // new element cannot be written completely.
  int Save(TRELM_HANDLE parent, const char* name) const;
  // The polygons of the first child of the name replace the field's; without one the field is
  // left empty with its flags and colour. 1 when the child was read.
  int Load(TRELM_HANDLE parent, const char* name);

  // ---- Swept solids. Each replaces the polygons (except where it refuses at once) and returns
  //      the new count; sections are open x-y outlines placed across the axis from start to end.
  // Side faces, then the start and the end section closed by their first point; 0 (and an empty
  // field) unless the counts are equal or one section is a single point.
  int AddTaperedBar(XYZ start, XYZ end, const XYVector& startSection, const XYVector& endSection);
  int AddBar(XYZ start, XYZ end, const XYVector& section);
  int AddRectangularBar(XYZ start, XYZ end, double b, double h);
  // The faces between two outlines as they are given; 0 for an outline without points.
  int AddLoft(const XYZVector& a, const XYZVector& b);
  // A square pyramid with its apex at the tip and its base at tip − size·direction; kind 1 adds
  // a plate below the base; kind 0 leaves the field empty. Colour 0x4040C0 for every other kind.
  int AddPyramidTip(XYZ tip, XYZ direction, int kind, double size);
  // A bolt along p1–p2 with nut and washer beyond p1; 0 and the field as it was for d ≤ 0 or
  // p1 = p2.
  int AddBolt(XYZ p1, XYZ p2, double d, double e);
  // A hexagon bolt of a tabulated size (12, 16, 20, 22, 24, 27, 30, 36 or the index 0 to 7) and
  // table set (0: thick washer under the nut, otherwise washers under head and nut), head at
  // p1 and nut at p2, scaled to the diameter D when D > 0; 0 and the field as it was otherwise.
  int AddHexBolt(int size, int set, XYZ p1, XYZ p2, double D);
  // Wheels on the x axis through the centre, sized from the profile register ("Rollen",
  // "Spurkranz") divided by the divisor; 0 and the field as it was for a divisor of 0.
  int AddDoubleFlangedWheel(XYZ centre, const char* profile, int segments, double divisor);
  int AddSingleFlangedWheel(XYZ centre, const char* profile, int segments, double divisor);

  // ---- Cutting by planes. The field is triangulated and every triangle clipped; afterwards it
  //      is not triangulated. closeSections adds the outlines that the cuts leave in a plane.
  // By the plane of every face of the other field: perFace false one after the other on the
  // same result, perFace true each on a copy of the field as it was, the pieces gathered.
  void CutWithField(CPolyField other, CutReferencePoint reference, bool closeSections, bool perFace);
  void CutWithPolygon(const XYZVector& face, CutReferencePoint reference, bool closeSections);
  void CutWithPlane(const CSBEbene& plane, CutReferencePoint reference, bool closeSections);
  // The part of the triangle (origin, origin + axis 1, origin + axis 2) on the kept side; empty
  // when no corner is kept.
  static XYZVector CutPolygonWithPlane(const CSBEbene& triangle, const CSBEbene& plane, CutReferencePoint reference);
  // Closed outlines chained from the polygon edges that lie in the plane.
  XYZVectorVector SectionOutlines(const CSBEbene& plane) const;
  void RemoveDuplicatePolygons();
  // Removes the points lying on the segment between the last kept point and the next one.
  static void RemoveCollinearPoints(XYZVector& points);

private:
  // Replaces the polygons by the sweep faces between b and t; the count, or 0 when they do not fit.
  int SetSweepFaces(XYZVector b, XYZVector t);
  // A field for one piece of a composite body: this field's control and colour, reflective.
  CPolyField Piece() const;
  // The tread and one or both flanges of a wheel from the profile register's series.
  int AddWheel(XYZ centre, const char* series, const char* profile, int segments, double divisor, bool bothFlanges);

  CPlavox3D* m_pControl = nullptr;
  bool m_bTriangulated = false;
  XYZVectorVector m_Polygons;
  COLORREF m_nColour = kNoColour;
  bool m_bReflective = true;
  std::shared_ptr<CPlavox3D> m_pOwnControl; // the wrapper the field made itself, if any
};

// Sorts ascending, or descending when ascending is false.
void SortIndexList(std::vector<int>& list, bool ascending);
void SwapGeometryPoints(CSBPunkt& a, CSBPunkt& b);

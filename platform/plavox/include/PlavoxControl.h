// Plavox: the 2D and 3D graphics controls of the sketches as device-independent models. A
// control is driven by late-bound calls (dispatch id, typed arguments); it keeps a display list,
// a text trace of every call, its context-menu entries and its client size, and renders through
// PlavoxRender.h.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// ---- Arguments of one dispatch call --------------------------------------------------------

struct PlavoxArg
{
  enum Kind
  {
    kLong,      // long, short and BOOL
    kDouble,    // double and float
    kText,      // 8-bit (UTF-8) text
    kValues,    // array of doubles or floats read by the control
    kOutDouble, // double* the control writes
    kOutFloats, // float buffer the control fills
  };
  Kind kind = kLong;
  long l = 0;
  double d = 0.0;
  std::string text;
  std::vector<double> values;
  double* outDouble = nullptr;
  float* outFloats = nullptr;
};

// The typed arguments of one call, in order; built by the wrappers with the chained adders.
class PlavoxArgs
{
public:
  PlavoxArgs& Long(long v);
  PlavoxArgs& Double(double v);
  PlavoxArgs& Text(const char* v);
  PlavoxArgs& Doubles(const double* v, std::size_t count);
  PlavoxArgs& Floats(const float* v, std::size_t count);
  PlavoxArgs& OutDouble(double* v);
  PlavoxArgs& OutFloats(float* v);

  std::size_t Count() const { return m_args.size(); }
  const PlavoxArg& At(std::size_t i) const { return m_args[i]; }
  // Typed reads: a missing argument reads as 0, "" or an empty array.
  long GetLong(std::size_t i) const;
  double GetDouble(std::size_t i) const;
  std::string GetText(std::size_t i) const;
  const std::vector<double>& GetValues(std::size_t i) const;
  // The arguments as the trace writes them, separated by blanks.
  std::string Format() const;

private:
  std::vector<PlavoxArg> m_args;
};

// ---- Dispatch ids ----------------------------------------------------------------------------

enum PlavoxDispatch2D : long
{
  kP2Clear = 1,
  kP2SetViewOption = 2,
  kP2DrawLine = 3,
  kP2DrawPolygon = 5,
  kP2DrawRectangle = 6,
  kP2DrawText = 7,
  kP2DrawLeaderText = 9,
  kP2DrawDimension = 11,
  kP2Refresh = 15,
  kP2Move = 16,
  kP2SetObjectId = 21,
  kP2DrawArrow = 22,
  kP2DrawLineLoad = 23,
  kP2DrawArc = 24,
  kP2SetOption28 = 28,
  kP2DrawCircle = 29,
  kP2ShowInfoText = 30,
  kP2GetTextWidth = 31,
  kP2SetViewWindow = 34,
  kP2SetStyle = 35,
  kP2AddMenuItem = 53,
  kP2RecolourObject = 37,
  kP2SaveEmf = 38,
  kP2SetLocalSystem = 39,
  kP2DrawScaledArrow = 40,
  kP2DrawSupportSymbol = 45,
  kP2GetExtents = 51,
  kP2UpdateExtents = 55,
};

enum PlavoxDispatch3D : long
{
  kP3Refresh = 1,
  kP3DrawPolyline = 2,
  kP3DrawPolygon = 3,
  kP3DrawBox = 4,
  kP3DefineProfile = 5,
  kP3DrawBar = 6,
  kP3Move = 7,
  kP3SetCoordinateSystem = 11,
  kP3SetBackColour = 12,
  kP3DrawArrow = 13,
  kP3DrawLoadFigure = 14,
  kP3DrawLineLoad = 15,
  kP3SetFont = 16,
  kP3DrawText = 17,
  kP3DrawAlignedText = 18,
  kP3SetLineStyle = 19,
  kP3DrawLoadArrow = 22,
  kP3BeginScene = 23,
  kP3GetViewValueCount = 30,
  kP3GetViewValues = 31,
  kP3SetViewValues = 32,
  kP3SaveBitmap = 33,
  kP3AddMenuItem = 36,
  kP3DrawCylinder = 37,
  kP3SetTexts = 38,
  kP3Triangulate = 39,
  kP3GetTriangles = 40,
  kP3SetGroup = 42,
  kP3SetOption45 = 45,
};

// ---- Common part of both controls -------------------------------------------------------------

// The label of a dimension of a measured length: a text that is exactly one number conversion
// "%[.digits][l]f" with plain text around it ("%%" a percent sign) is that format applied to the
// length; an empty text is the length with "%.2f"; every other text is shown as it stands.
std::string PlavoxDimensionLabel(const std::string& text, double length);

struct PlavoxMenuItem
{
  std::string text;
  long command = 0;
  BOOL enabled = TRUE;
  BOOL checked = FALSE;
};

// A point of the plane and of space as the display lists keep them.
struct PlavoxPoint
{
  double x = 0.0;
  double y = 0.0;
};
struct PlavoxPoint3
{
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

class CPlavoxModel
{
public:
  virtual ~CPlavoxModel() = default;

  // One late-bound call; the result is the call's return value (0 for calls without one).
  // Unknown ids are traced and otherwise ignored.
  double Invoke(long dispid, const PlavoxArgs& args);

  // The trace: one line per call, "Name(id) arguments"; the oldest half is dropped once it
  // holds 200000 lines.
  const std::vector<std::string>& Trace() const { return m_trace; }
  void ClearTrace() { m_trace.clear(); }

  // A receiver of every call with its full arguments, handed the call after its trace line and
  // before the control acts on it; an empty function removes it (none by default).
  using CallSink = std::function<void(long dispid, const PlavoxArgs& args)>;
  void SetCallSink(CallSink sink) { m_sink = std::move(sink); }

  // The context-menu entries; Clear of the 2D control empties them with the drawing.
  const std::vector<PlavoxMenuItem>& MenuItems() const { return m_menu; }
  void ClearMenu() { m_menu.clear(); }

  // The size of the control's window in pixels (the pictures are rendered at that size).
  SIZE ClientSize() const { return m_client; }
  void SetClientSize(int width, int height);

  // The width the picture is printed at, in centimetres (0: none known): its texts then print
  // at a readable size (see PlavoxPrintedTextRange).
  void SetPrintedWidth(double cm) { m_printedWidth = cm > 0 ? cm : 0.0; }
  double PrintedWidth() const { return m_printedWidth; }

  virtual const char* DispatchName(long dispid) const = 0;

protected:
  virtual double Dispatch(long dispid, const PlavoxArgs& args) = 0;
  // Drops a primitive with a coordinate that is not finite, with a diagnostic in the message log.
  bool AllFinite(const char* source, long dispid, const std::vector<double>& values) const;

  std::vector<PlavoxMenuItem> m_menu;

private:
  std::vector<std::string> m_trace;
  CallSink m_sink;
  SIZE m_client{640, 480};
  double m_printedWidth = 0.0;
};

// ---- 2D control --------------------------------------------------------------------------------

struct PlavoxStyle2D
{
  COLORREF colour = 0;
  long kind = 0;  // 0 texts and dimensions, 1 axes, 2 dashed, 3 lines, 4 fills
  long width = 0; // 3 means outline only for closed shapes
  BOOL flag = FALSE;
};

struct PlavoxItem2D
{
  enum Type
  {
    kLine,
    kPolygon,
    kRectangle,
    kText,
    kLeaderText,
    kDimension,
    kArrow,
    kScaledArrow,
    kLineLoad,
    kArc,
    kCircle,
    kSupport,
    kInfoText,
  };
  Type type = kLine;
  PlavoxStyle2D style;
  long objectId = 0;
  long objectKind = 0;              // as announced with the id; 3: the user may drag it
  std::vector<PlavoxPoint> points; // global drawing coordinates
  std::vector<double> numbers;     // the call's further numbers (directions already global)
  std::string text;
  std::string text2;
};

struct PlavoxTextRange;

class CPlavoxModel2D : public CPlavoxModel
{
public:
  const char* DispatchName(long dispid) const override;

  const std::vector<PlavoxItem2D>& Items() const { return m_items; }
  const PlavoxStyle2D& Style() const { return m_style; }
  long ObjectId() const { return m_objectId; }
  BOOL ViewOption() const { return m_viewOption; }
  // The view window set by SetViewWindow; all zeros: the view follows the extents.
  const double* ViewWindow() const { return m_view; }
  // The extents as GetExtents reports them (updated by UpdateExtents); false when empty.
  bool Extents(double& x1, double& y1, double& x2, double& y2) const;
  // The extents of everything in the display list, reported or not.
  bool AllExtents(double& x1, double& y1, double& x2, double& y2) const;
  // The extents of the items as drawn with their texts held within a range of heights.
  bool ExtentsWith(const PlavoxTextRange& texts, double& x1, double& y1, double& x2, double& y2) const;

  // Width of a text at a height in drawing units, from the fixed metrics table of the layer.
  static double TextWidth(double height, const std::string& text);

protected:
  double Dispatch(long dispid, const PlavoxArgs& args) override;

private:
  PlavoxPoint ToGlobal(double x, double y) const;
  PlavoxPoint DirToGlobal(double dx, double dy) const;
  double LengthToGlobal(double length) const;
  void Add(PlavoxItem2D item);

  std::vector<PlavoxItem2D> m_items;
  PlavoxStyle2D m_style;
  long m_objectId = 0;
  long m_objectKind = 0;
  BOOL m_viewOption = FALSE;
  double m_view[4] = {0, 0, 0, 0};
  double m_local[6] = {0, 0, 1, 0, 0, 1}; // origin, x axis, y axis
  bool m_haveLive = false;
  double m_live[4] = {0, 0, 0, 0};
  bool m_haveExt = false;
  double m_ext[4] = {0, 0, 0, 0};
};

// ---- 3D control --------------------------------------------------------------------------------

struct PlavoxItem3D
{
  enum Type
  {
    kPolygon,  // a planar face; bars, boxes and cylinders are kept as their faces
    kPolyline,
    kText,
  };
  Type type = kPolygon;
  long source = 0; // dispatch id of the call that made it
  COLORREF colour = 0;
  long group = 0;
  std::vector<PlavoxPoint3> points;
  std::string text;
  double textHeight = 0.0; // drawing units; 0: the font size in pixels
  int fontSize = 16;
  // The call that made the item (every item of one call has the same number).
  long owner = 0;
  // How a text stands at its point: kAtPoint from it (along its direction when it has a second
  // point), kBeyond wholly beyond it as seen from the point `from` (an arrow's label beyond the
  // tail), kDimension along its dimension line from ends[0] to ends[1], centred, on the side of
  // ends[2] (the line's first end moved by the gap towards the text), or beyond an end of the
  // line where it does not fit between them.
  enum Anchor
  {
    kAtPoint,
    kBeyond,
    kDimension,
  };
  Anchor anchor = kAtPoint;
  PlavoxPoint3 from;
  std::vector<PlavoxPoint3> ends;
  // a line the texts of its own call may touch (a dimension line and its ticks)
  bool ownLinesFree = false;
};

// The camera of the 3D pictures: looking from an azimuth and an elevation (degrees) about the
// axis drawn upwards, z (2), y (1) or −z (3). With y up the picture is the z-up one of the frame
// turned a quarter about x, so that +z comes towards the viewer; with −z up (a model whose z
// points downwards) the frame is turned half about x, y and z reversed, so nothing is mirrored.
constexpr int kPlavoxUpY = 1, kPlavoxUpZ = 2, kPlavoxUpMinusZ = 3;

struct PlavoxCamera
{
  double azimuth = -55.0;
  double elevation = 28.0;
  int up = 2;
};

class CPlavoxModel3D : public CPlavoxModel
{
public:
  const char* DispatchName(long dispid) const override;

  const std::vector<PlavoxItem3D>& Items() const { return m_items; }
  COLORREF BackColour() const { return m_back; }
  COLORREF Colour() const { return m_colour; }
  // The view as the preview stores it ("perspektive3d"): up axis, azimuth and elevation, the
  // floats of GetViewValues and SetViewValues.
  const PlavoxCamera& Camera() const { return m_camera; }
  void SetCamera(const PlavoxCamera& camera) { m_camera = camera; }
  // The font of what follows as SetFont left it; a text height of 0 means the font size in pixels.
  BOOL Reflective() const { return m_reflective; }
  const std::string& FontFace() const { return m_face; }
  int FontSize() const { return m_fontSize; }
  double TextHeight() const { return m_textHeight; }
  std::size_t ProfileCount() const { return m_profiles.size(); }
  BOOL SceneFlag(int i) const { return m_scene[i]; }

  // Triangles of a planar polygon (ear clipping in its plane), three points a triangle.
  static std::vector<PlavoxPoint3> TriangulatePolygon(const std::vector<PlavoxPoint3>& polygon);
  // The section frame of a bar along d (any length): profile x along unit(y × d), profile y along
  // d × x, with x = (1, 0, 0) when d is parallel to y; turned by the bar's angle (degrees) about d.
  // A bar in the horizontal plane so stands upright (profile y up), and a bar along -z shows its
  // profile mirrored in x.
  static void SectionFrame(const PlavoxPoint3& d, double angle, PlavoxPoint3& ux, PlavoxPoint3& uy);

protected:
  double Dispatch(long dispid, const PlavoxArgs& args) override;

private:
  PlavoxPoint3 ToGlobal(const PlavoxPoint3& p) const;
  PlavoxPoint3 DirToGlobal(const PlavoxPoint3& d) const;
  void AddFace(long source, std::vector<PlavoxPoint3> points);
  void AddLine(long source, std::vector<PlavoxPoint3> points);
  void AddText(long source, const PlavoxPoint3& at, const std::string& text);
  void AddArrow(long source, const PlavoxPoint3& tip, const PlavoxPoint3& direction, double length,
                const std::string& text);
  void AddSweep(long source, const PlavoxPoint3& start, const PlavoxPoint3& end, long profileA, long profileB,
                double angle);
  // A dimension from the call's points p1, p2, line point and direction (local coordinates).
  void AddDimension(long source, const PlavoxArgs& args);
  // A dimension line from → to (local) with a tick at each end, along u, leaning towards n, for a
  // text of height h; lines its own texts may touch.
  void AddDimensionLine(long source, const PlavoxPoint3& from, const PlavoxPoint3& to, const PlavoxPoint3& u,
                        const PlavoxPoint3& n, double h);
  // A text along the segment from → to (global), centred on it or beyond an end, on the side of
  // the point side.
  void AddTextAlong(long source, const PlavoxPoint3& from, const PlavoxPoint3& to, const PlavoxPoint3& side,
                    const std::string& text);

  std::vector<PlavoxItem3D> m_items;
  std::vector<std::vector<PlavoxPoint>> m_profiles; // id = index + 1
  std::vector<PlavoxPoint3> m_triangles;
  COLORREF m_back = RGB(255, 255, 255);
  COLORREF m_colour = 0;
  BOOL m_reflective = FALSE;
  std::string m_face = "Arial";
  int m_fontSize = 16;
  double m_textHeight = 0.0;
  long m_group = 0;
  long m_call = 0; // the number of the current call, for the items it makes
  BOOL m_scene[3] = {FALSE, FALSE, FALSE};
  bool m_local = false;
  PlavoxPoint3 m_origin, m_axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  PlavoxCamera m_camera;
};

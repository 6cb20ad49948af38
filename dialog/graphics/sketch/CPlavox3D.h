// CPlavox3D: the window that wraps the 3D graphics control of the sketches; every operation is
// one late-bound call of the control by dispatch id; points are float triples x, y, z.
#pragma once

#include <afxwin.h>

#include <functional>
#include <memory>

class CPlavoxModel3D;
class PlavoxArgs;

class CPlavox3D : public CWnd
{
public:
  // ---- Construction: as for the 2D control, a window is optional.
  CPlavox3D();
  ~CPlavox3D() override;
  BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE);

  CPlavoxModel3D& Model() const { return *m_model; }
  void GetControlClientRect(LPRECT lpRect) const;

  // ---- Operations of the control (dispatch id in brackets)
  void Refresh();                                                            // 1
  void DrawPolyline(short count, const float* points);                       // 2
  // FALSE when the control refuses the polygon (fewer than three points, a coordinate that is
  // not finite); never throws.
  BOOL DrawPolygonPtr(short count, const float* points, BOOL flag);          // 3
  void DrawBox(const float* corners, BOOL flag1, BOOL flag2);                // 4: six floats
  long DefineProfile(long count, const float* xy);                           // 5
  void DrawBar(const float* start, const float* end, long startProfile, long endProfile, float angle); // 6
  void SetCoordinateSystem(const float* origin, const float* xAxis, const float* yAxis, const float* zAxis,
                           BOOL global);                                     // 11
  void SetBackColour(long colour);                                           // 12
  void DrawArrow(const float* point, const float* direction, float headSize, float length, LPCTSTR text); // 13
  void DrawLoadFigure(const float* p1, const float* p2, const float* direction, float headSize, float ordinate1,
                      float ordinate2, long mode, LPCTSTR text1, LPCTSTR text2); // 14
  void DrawLineLoad(long count, const float* points, const float* direction, float arrowSize,
                    const float* ordinates, LPCTSTR text);                   // 15
  void SetFont(long colour, BOOL flag, LPCTSTR face, short size, float height); // 16
  void DrawText(const float* point, LPCTSTR text);                           // 17
  void DrawAlignedText(const float* p1, const float* p2, const float* up, const float* direction,
                       LPCTSTR text);                                        // 18
  void SetLineStyle(long colour, BOOL flag, short kind, float width);        // 19
  void DrawLoadArrow(const float* point, const float* direction, const float* reverse, float length,
                     BOOL flag);                                             // 22
  void BeginScene(BOOL flag1, BOOL flag2, BOOL flag3);                       // 23
  BOOL SaveBitmap(LPCTSTR path);                                             // 33: FALSE when not written
  void AddMenuItem(LPCTSTR text, long command, BOOL enabled, BOOL checked);  // 36
  void DrawCylinder(const float* start, const float* axis, float startRadius, float endRadius); // 37
  void SetTexts(BOOL flag, LPCTSTR text1, LPCTSTR text2, LPCTSTR text3);     // 38
  long Triangulate(long count, const float* points);                         // 39
  long GetTriangles(float* buffer);                                          // 40
  // The view values of the perspective commands: their count, the values (up axis, azimuth,
  // elevation) and a stored view taken back (FALSE for one of another form).
  long GetViewValueCount();                                                  // 30
  long GetViewValues(float* buffer);                                         // 31
  BOOL SetViewValues(long count, const float* values);                       // 32
  void SetGroup(long id, long kind);                                         // 42
  long SetOption45(long value);                                              // 45

  // The same operations by the names other parts of the suite know them by.
  long DefineSection(long count, const float* xy) { return DefineProfile(count, xy); }
  void DrawExtrusion(const float* start, const float* end, long a, long b, float angle) { DrawBar(start, end, a, b, angle); }
  void SetStyle(long colour, BOOL flag, LPCTSTR face, short size, float height) { SetFont(colour, flag, face, size, height); }
  void DrawDimension(const float* p1, const float* p2, const float* through, const float* direction, LPCTSTR text)
  {
    DrawAlignedText(p1, p2, through, direction, text);
  }
  void Graph3DDispatch19(long colour, BOOL flag, short kind, float width) { SetLineStyle(colour, flag, kind, width); }
  void DrawSupport(const float* point, const float* direction, const float* second, float length, BOOL flag)
  {
    DrawLoadArrow(point, direction, second, length, flag);
  }
  void SetViewFlags(BOOL f1, BOOL f2, BOOL f3) { BeginScene(f1, f2, f3); }
  void Graph3DDispatch42(long id, long kind) { SetGroup(id, kind); }
  long Graph3DDispatch45(long value) { return SetOption45(value); }

  // ---- A PNG of the view at the client size.
  BOOL SavePng(LPCTSTR path);

  // ---- Events and placement. The hosting dialog installs its sink when it initialises and
  // clears it before its controls go; without a sink clicks and menus do nothing.
  using EventSink = std::function<void(long nEvent, const PlavoxArgs& args)>;
  void SetEventSink(EventSink sink) { m_sink = std::move(sink); }
  bool HasEventSink() const { return static_cast<bool>(m_sink); }
  // Hands an event to the sink (for callers without a window); nothing without a sink.
  void FireEvent(long nEvent, const PlavoxArgs& args);
  // The sink for the menu-command handler of event 1 (empty: no sink).
  using MenuCommandHandler = std::function<void(long nCommand)>;
  void SetMenuHandler(MenuCommandHandler onMenu);
  // Moves the window (when there is one) and gives the control that client size.       // 7
  void MoveControl(long left, long top, long width, long height);

private:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  double Call(long dispid, const class PlavoxArgs& args);
  void SyncClientSize() const;

  EventSink m_sink;

  std::unique_ptr<CPlavoxModel3D> m_model;
};

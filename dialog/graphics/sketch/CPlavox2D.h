// CPlavox2D: the window that wraps the 2D graphics control of the sketches; every operation is
// one late-bound call of the control by dispatch id.
#pragma once

#include <afxwin.h>

#include <functional>
#include <memory>

class CPlavoxModel2D;
class PlavoxArgs;

class CPlavox2D : public CWnd
{
public:
  // ---- Construction: the control exists from the start; a window is optional (without one the
  // control still draws, measures texts and saves its pictures at its own client size).
  CPlavox2D();
  // Wraps a control model it does not own (the report's graph over the process's one 2D graph);
  // the model must outlive this object.
  explicit CPlavox2D(CPlavoxModel2D& shared);
  ~CPlavox2D() override;
  BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE);

  CPlavoxModel2D& Model() const { return *m_model; }
  // The client rectangle of the window, or of the control's own size when there is no window.
  void GetControlClientRect(LPRECT lpRect) const;

  // ---- Operations of the control (dispatch id in brackets)
  void Clear();                                                         // 1: drawing and menu entries
  void SetViewOption(BOOL bOn);                                         // 2
  void DrawLine(double x1, double y1, double x2, double y2);            // 3
  void DrawPolygon(long count, const double* xs, const double* ys);     // 5
  void DrawRectangle(double x1, double y1, double x2, double y2);       // 6
  void DrawText(double x, double y, double angle, double height, LPCTSTR text); // 7
  void DrawLeaderText(double x1, double y1, double x2, double y2, double angle, double height,
                      LPCTSTR text);                                    // 9
  void DrawDimension(double x1, double y1, double x2, double y2, double a, double b, double textHeight,
                     double textOffset, LPCTSTR text, short s1, BOOL flag, short textPosition); // 11
  void Refresh();                                                       // 15
  void SetObjectId(long id, long kind);                                 // 21
  void DrawArrow(float x, float y, float dx, float dy, float length, LPCTSTR text); // 22
  void DrawLineLoad(float x1, float y1, float x2, float y2, float dx, float dy, float ordinate1,
                    float ordinate2, LPCTSTR text1, LPCTSTR text2);     // 23
  void DrawArc(double cx, double cy, double xs, double ys, double xe, double ye); // 24
  void SetOption28(long value);                                         // 28
  void DrawCircle(double cx, double cy, double radius);                 // 29
  void ShowInfoText(LPCTSTR text, short placement, short fontSize);     // 30
  double GetTextWidth(double height, LPCTSTR text);                     // 31
  void SetViewWindow(double x1, double y1, double x2, double y2);       // 34
  void SetStyle(long colour, long kind, long width, BOOL flag);         // 35
  void AddMenuItem(LPCTSTR text, long command, BOOL enabled, BOOL checked); // 53
  void RecolourObject(long id, long colour, BOOL flag, long fillCode);  // 37
  BOOL SaveEmf(LPCTSTR path);                                           // 38: FALSE when not written
  void SetLocalSystem(double x0, double y0, double ax, double ay, double bx, double by); // 39
  void DrawScaledArrow(double x, double y, double dx, double dy, double length, LPCTSTR text); // 40
  void DrawSupportSymbol(double x, double y, double dx, double dy, double a, double kindValue, double c,
                         BOOL flag);                                    // 45
  void GetExtents(double* x1, double* y1, double* x2, double* y2);      // 51
  void UpdateExtents();                                                 // 55

  // The same operations by the names other parts of the suite know them by.
  void Graph2DDispatch2(BOOL bOn) { SetViewOption(bOn); }
  void Graph2DDispatch9(double x1, double y1, double x2, double y2, double angle, double height, LPCTSTR text)
  {
    DrawLeaderText(x1, y1, x2, y2, angle, height, text);
  }
  void Graph2DDispatch15() { Refresh(); }
  void Graph2DDispatch21(long id, long kind) { SetObjectId(id, kind); }
  void Graph2DDispatch23(float x1, float y1, float x2, float y2, float dx, float dy, float o1, float o2,
                         LPCTSTR t1, LPCTSTR t2)
  {
    DrawLineLoad(x1, y1, x2, y2, dx, dy, o1, o2, t1, t2);
  }
  void Graph2DDispatch28(long value) { SetOption28(value); }
  void Graph2DDispatch34(double x1, double y1, double x2, double y2) { SetViewWindow(x1, y1, x2, y2); }
  void Graph2DDispatch37(long id, long colour, BOOL flag, long fillCode) { RecolourObject(id, colour, flag, fillCode); }
  void Graph2DDispatch39(double x0, double y0, double ax, double ay, double bx, double by)
  {
    SetLocalSystem(x0, y0, ax, ay, bx, by);
  }
  void Graph2DDispatch45(double x, double y, double dx, double dy, double a, double kindValue, double c, BOOL flag)
  {
    DrawSupportSymbol(x, y, dx, dy, a, kindValue, c, flag);
  }
  void Graph2DDispatch55() { UpdateExtents(); }

  // ---- Pictures beyond the control's own: PNG and SVG of the drawing at the client size.
  BOOL SavePng(LPCTSTR path);
  BOOL SaveSvg(LPCTSTR path);

  // ---- Events and placement. The hosting dialog installs its sink when it initialises and
  // clears it before its controls go; without a sink clicks and menus do nothing.
  using EventSink = std::function<void(long nEvent, const PlavoxArgs& args)>;
  void SetEventSink(EventSink sink) { m_sink = std::move(sink); }
  bool HasEventSink() const { return static_cast<bool>(m_sink); }
  // Hands an event to the sink (for callers without a window); nothing without a sink.
  void FireEvent(long nEvent, const PlavoxArgs& args);
  // The sink for the usual two handlers: event 3 to the object-click handler, event 7 to the
  // menu-command handler (either may be empty).
  using ObjectClickHandler = std::function<void(long nCode, double x, double y, BOOL b1, BOOL b2)>;
  using MenuCommandHandler = std::function<void(long nCommand)>;
  void SetEventHandlers(ObjectClickHandler onClick, MenuCommandHandler onMenu);
  // Moves the window (when there is one) and gives the control that client size.       // 16
  void MoveControl(long left, long top, long width, long height);

  // ---- Dragging: a left-button press on an object announced movable (kind 3 with its id) and
  // its release elsewhere fire event 2 with the displacement in drawing units (dx, dy), after
  // the press's event 3.
  void Graph2DDispatch17(BOOL bOn) { Call(17, PlavoxArgsOfFlag(bOn)); }                  // 17

private:
  static const PlavoxArgs& PlavoxArgsOfFlag(BOOL bOn);
  void BeginDrag(long nCode, double x, double y);
  bool EndDrag(LPARAM lParam);
  struct Drag
  {
    bool active = false;
    double x = 0.0, y = 0.0;  // drawing units
  } m_drag;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  double Call(long dispid, const class PlavoxArgs& args);
  void SyncClientSize() const;

  EventSink m_sink;

  std::unique_ptr<CPlavoxModel2D> m_owned;  // empty when the model is shared
  CPlavoxModel2D* m_model;
};

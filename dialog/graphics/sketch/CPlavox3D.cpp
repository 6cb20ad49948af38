// CPlavox3D: each operation packs its arguments for one dispatch call of the 3D control.
#include "CPlavox3D.h"

#include "PlavoxControl.h"
#include "PlavoxEvents.h"
#include "PlavoxRender.h"

namespace
{
constexpr const char* kClassName = "Plavox3D";

// Runs before each creation, yet registers just the first time: once the lookup finds the name it
// returns true at once, so a second control in the same process does not fail on a duplicate
// class.
bool RegisterControlClass(const char* name)
{
  WNDCLASS wc{};
  if (::GetClassInfoA(0, name, &wc))
    return true;
  wc.lpfnWndProc = ::DefWindowProcA;
  wc.lpszClassName = name;
  return AfxRegisterClass(&wc) != FALSE;
}

// A point or vector argument: three floats, or none for a null pointer.
std::size_t Three(const float* p) { return p ? 3 : 0; }
} // namespace

// The model is made with the object and not with the window, so m_model is never null and the
// operations work before Create or without it.
CPlavox3D::CPlavox3D() : m_model(std::make_unique<CPlavoxModel3D>()) {}

// Defaulted here because the header only forward-declares CPlavoxModel3D, and unique_ptr needs the
// complete type to delete it.
CPlavox3D::~CPlavox3D() = default;

BOOL CPlavox3D::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
  if (!RegisterControlClass(kClassName))
    return FALSE;
  if (!CWnd::Create(kClassName, "", dwStyle, rect, pParentWnd, nID))
    return FALSE;
  SyncClientSize();
  return TRUE;
}

// Falls back to the model's size when there is no window or the query fails. The fallback starts
// at 0, 0, so right and bottom are then the width and height. A null pointer is ignored.
void CPlavox3D::GetControlClientRect(LPRECT lpRect) const
{
  if (!lpRect)
    return;
  if (m_hWnd && ::GetClientRect(m_hWnd, lpRect))
    return;
  *lpRect = RECT{0, 0, m_model->ClientSize().cx, m_model->ClientSize().cy};
}

// Copies the window's present client size into the model. Without a window it changes nothing, so
// a size given by MoveControl stays. It can be const because only the model behind the pointer
// changes.
void CPlavox3D::SyncClientSize() const
{
  RECT rc;
  if (m_hWnd && ::GetClientRect(m_hWnd, &rc))
    m_model->SetClientSize(rc.right - rc.left, rc.bottom - rc.top);
}

// Results come back as a double whatever their meaning; callers cut them to long or compare them
// with 0. An exception from Invoke passes through here, and DrawPolygonPtr is the only caller that
// stops it.
double CPlavox3D::Call(long dispid, const PlavoxArgs& args)
{
  return m_model->Invoke(dispid, args);
}

void CPlavox3D::Refresh() { Call(kP3Refresh, PlavoxArgs()); }
void CPlavox3D::DrawPolyline(short count, const float* points)
{
  // Three floats per point, so count 4 reads 12. The test for count > 0 comes before the cast
  // because a negative count would turn into a huge size_t. The count itself is sent unchanged
  // even when no floats go with it.
  const std::size_t n = count > 0 && points ? static_cast<std::size_t>(count) * 3 : 0;
  Call(kP3DrawPolyline, PlavoxArgs().Long(count).Floats(points, n));
}
BOOL CPlavox3D::DrawPolygonPtr(short count, const float* points, BOOL flag)
{
  const std::size_t n = count > 0 && points ? static_cast<std::size_t>(count) * 3 : 0;
  // The try also covers the packing of the arguments, so an exception there ends in FALSE just
  // like a polygon the control refuses.
  try
  {
    return Call(kP3DrawPolygon, PlavoxArgs().Long(count).Floats(points, n).Long(flag)) != 0 ? TRUE : FALSE;
  }
  catch (...)
  {
    return FALSE;
  }
}
void CPlavox3D::DrawBox(const float* corners, BOOL flag1, BOOL flag2)
{
  Call(kP3DrawBox, PlavoxArgs().Floats(corners, corners ? 6 : 0).Long(flag1).Long(flag2));
}
long CPlavox3D::DefineProfile(long count, const float* xy)
{
  // Two floats per point here, not three: count 3 reads six values.
  const std::size_t n = count > 0 && xy ? static_cast<std::size_t>(count) * 2 : 0;
  return static_cast<long>(Call(kP3DefineProfile, PlavoxArgs().Long(count).Floats(xy, n)));
}
void CPlavox3D::DrawBar(const float* start, const float* end, long startProfile, long endProfile, float angle)
{
  Call(kP3DrawBar, PlavoxArgs()
                       .Floats(start, Three(start))
                       .Floats(end, Three(end))
                       .Long(startProfile)
                       .Long(endProfile)
                       .Double(angle));
}
void CPlavox3D::SetCoordinateSystem(const float* origin, const float* xAxis, const float* yAxis, const float* zAxis,
                                    BOOL global)
{
  Call(kP3SetCoordinateSystem, PlavoxArgs()
                                   .Floats(origin, Three(origin))
                                   .Floats(xAxis, Three(xAxis))
                                   .Floats(yAxis, Three(yAxis))
                                   .Floats(zAxis, Three(zAxis))
                                   .Long(global));
}
void CPlavox3D::SetBackColour(long colour) { Call(kP3SetBackColour, PlavoxArgs().Long(colour)); }
void CPlavox3D::DrawArrow(const float* point, const float* direction, float headSize, float length, LPCTSTR text)
{
  Call(kP3DrawArrow, PlavoxArgs()
                         .Floats(point, Three(point))
                         .Floats(direction, Three(direction))
                         .Double(headSize)
                         .Double(length)
                         .Text(text));
}
void CPlavox3D::DrawLoadFigure(const float* p1, const float* p2, const float* direction, float headSize,
                               float ordinate1, float ordinate2, long mode, LPCTSTR text1, LPCTSTR text2)
{
  Call(kP3DrawLoadFigure, PlavoxArgs()
                              .Floats(p1, Three(p1))
                              .Floats(p2, Three(p2))
                              .Floats(direction, Three(direction))
                              .Double(headSize)
                              .Double(ordinate1)
                              .Double(ordinate2)
                              .Long(mode)
                              .Text(text1)
                              .Text(text2));
}
void CPlavox3D::DrawLineLoad(long count, const float* points, const float* direction, float arrowSize,
                             const float* ordinates, LPCTSTR text)
{
  // One count sizes two arrays: count 4 reads 12 floats from points and 4 from ordinates. Each
  // pointer is tested on its own, so a missing array is sent empty while the other still goes in
  // full.
  const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
  Call(kP3DrawLineLoad, PlavoxArgs()
                            .Long(count)
                            .Floats(points, points ? 3 * n : 0)
                            .Floats(direction, Three(direction))
                            .Double(arrowSize)
                            .Floats(ordinates, ordinates ? n : 0)
                            .Text(text));
}
void CPlavox3D::SetFont(long colour, BOOL flag, LPCTSTR face, short size, float height)
{
  Call(kP3SetFont, PlavoxArgs().Long(colour).Long(flag).Text(face).Long(size).Double(height));
}
void CPlavox3D::DrawText(const float* point, LPCTSTR text)
{
  Call(kP3DrawText, PlavoxArgs().Floats(point, Three(point)).Text(text));
}
void CPlavox3D::DrawAlignedText(const float* p1, const float* p2, const float* up, const float* direction,
                                LPCTSTR text)
{
  Call(kP3DrawAlignedText, PlavoxArgs()
                               .Floats(p1, Three(p1))
                               .Floats(p2, Three(p2))
                               .Floats(up, Three(up))
                               .Floats(direction, Three(direction))
                               .Text(text));
}
void CPlavox3D::SetLineStyle(long colour, BOOL flag, short kind, float width)
{
  Call(kP3SetLineStyle, PlavoxArgs().Long(colour).Long(flag).Long(kind).Double(width));
}
void CPlavox3D::DrawLoadArrow(const float* point, const float* direction, const float* reverse, float length,
                              BOOL flag)
{
  Call(kP3DrawLoadArrow, PlavoxArgs()
                             .Floats(point, Three(point))
                             .Floats(direction, Three(direction))
                             .Floats(reverse, Three(reverse))
                             .Double(length)
                             .Long(flag));
}
void CPlavox3D::BeginScene(BOOL flag1, BOOL flag2, BOOL flag3)
{
  Call(kP3BeginScene, PlavoxArgs().Long(flag1).Long(flag2).Long(flag3));
}
BOOL CPlavox3D::SaveBitmap(LPCTSTR path)
{
  // WindowProc does not follow size changes, so the window may have been resized since the last
  // synchronisation; without this step the picture could have the old size.
  SyncClientSize();
  return Call(kP3SaveBitmap, PlavoxArgs().Text(path)) != 0 ? TRUE : FALSE;
}
void CPlavox3D::AddMenuItem(LPCTSTR text, long command, BOOL enabled, BOOL checked)
{
  Call(kP3AddMenuItem, PlavoxArgs().Text(text).Long(command).Long(enabled).Long(checked));
}
void CPlavox3D::DrawCylinder(const float* start, const float* axis, float startRadius, float endRadius)
{
  Call(kP3DrawCylinder, PlavoxArgs()
                            .Floats(start, Three(start))
                            .Floats(axis, Three(axis))
                            .Double(startRadius)
                            .Double(endRadius));
}
void CPlavox3D::SetTexts(BOOL flag, LPCTSTR text1, LPCTSTR text2, LPCTSTR text3)
{
  Call(kP3SetTexts, PlavoxArgs().Long(flag).Text(text1).Text(text2).Text(text3));
}
long CPlavox3D::Triangulate(long count, const float* points)
{
  const std::size_t n = count > 0 && points ? static_cast<std::size_t>(count) * 3 : 0;
  return static_cast<long>(Call(kP3Triangulate, PlavoxArgs().Long(count).Floats(points, n)));
}
long CPlavox3D::GetTriangles(float* buffer)
{
  // Only the address goes to the control, with no capacity, so the caller must provide a buffer
  // that is large enough before calling.
  return static_cast<long>(Call(kP3GetTriangles, PlavoxArgs().OutFloats(buffer)));
}
long CPlavox3D::GetViewValueCount() { return static_cast<long>(Call(kP3GetViewValueCount, PlavoxArgs())); }
long CPlavox3D::GetViewValues(float* buffer)
{
  return static_cast<long>(Call(kP3GetViewValues, PlavoxArgs().OutFloats(buffer)));
}
BOOL CPlavox3D::SetViewValues(long count, const float* values)
{
  // The count is not sent as an argument of its own; the length of the float array carries it. A
  // null pointer or a count of 0 or less gives an empty array.
  return Call(kP3SetViewValues, PlavoxArgs().Floats(values, count > 0 && values ? static_cast<std::size_t>(count) : 0)) != 0
             ? TRUE
             : FALSE;
}
void CPlavox3D::SetGroup(long id, long kind) { Call(kP3SetGroup, PlavoxArgs().Long(id).Long(kind)); }
long CPlavox3D::SetOption45(long value)
{
  return static_cast<long>(Call(kP3SetOption45, PlavoxArgs().Long(value)));
}

BOOL CPlavox3D::SavePng(LPCTSTR path)
{
  SyncClientSize();
  // The PNG is built straight from the model's scene, not through Call. The path is tested first,
  // so a null path returns FALSE without building anything.
  return path && PlavoxWritePng(PlavoxBuildScene3D(*m_model), path) ? TRUE : FALSE;
}

// ---- Events and placement

void CPlavox3D::FireEvent(long nEvent, const PlavoxArgs& args)
{
  // a copy: the sink may replace itself while it runs
  if (EventSink sink = m_sink)
    sink(nEvent, args);
}

void CPlavox3D::SetMenuHandler(MenuCommandHandler onMenu)
{
  // An empty handler must clear the sink instead of being wrapped: the wrapper would count as a
  // sink, so WindowProc would open the menu and the choice would then call an empty function,
  // which throws.
  if (!onMenu)
  {
    m_sink = nullptr;
    return;
  }
  // The handler is moved into the sink, which then owns it and replaces one set by SetEventSink.
  // Events other than the menu command are dropped.
  m_sink = [onMenu = std::move(onMenu)](long nEvent, const PlavoxArgs& a) {
    if (nEvent == kP3EventMenuCommand)
      onMenu(a.GetLong(0));
  };
}

void CPlavox3D::MoveControl(long left, long top, long width, long height)
{
  if (m_hWnd)
    ::MoveWindow(m_hWnd, static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
                 static_cast<int>(height), TRUE);
  Call(kP3Move, PlavoxArgs().Long(left).Long(top).Long(width).Long(height));
}

LRESULT CPlavox3D::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_RBUTTONUP && m_sink)
  {
    const long command = PlavoxTrackContextMenu(*m_model, m_hWnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    // 0 stands for no choice, so a menu entry with command 0 would never be reported.
    if (command)
      FireEvent(kP3EventMenuCommand, PlavoxArgs().Long(command));
    // Returning here keeps the click from the default procedure, which would follow it with
    // WM_CONTEXTMENU.
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

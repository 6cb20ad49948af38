// CPlavox2D: each operation packs its arguments for one dispatch call of the 2D control.
#include "CPlavox2D.h"

#include "PlavoxControl.h"
#include "PlavoxEvents.h"
#include "PlavoxRender.h"

namespace
{
constexpr const char* kClassName = "Plavox2D";

// Create calls this before making the window, which needs the class name to be known to Windows.
bool RegisterControlClass(const char* name)
{
  WNDCLASS wc{};
  if (::GetClassInfoA(0, name, &wc))
    return true;
  // MFC puts its own procedure in front of this one when the window is created, so messages reach
  // WindowProc first and those it passes on end here.
  wc.lpfnWndProc = ::DefWindowProcA;
  wc.lpszClassName = name;
  return AfxRegisterClass(&wc) != FALSE;
}
} // namespace

// m_model is set from m_owned, so m_owned has to be declared before it in the class.
CPlavox2D::CPlavox2D() : m_owned(std::make_unique<CPlavoxModel2D>()), m_model(m_owned.get()) {}

// The model is only pointed to, so the caller must keep it alive for as long as this control uses
// it.
CPlavox2D::CPlavox2D(CPlavoxModel2D& shared) : m_model(&shared) {}

CPlavox2D::~CPlavox2D() = default;

// The size is copied to the model last, as there is no client area before the window exists. On
// failure the model keeps the size it had.
BOOL CPlavox2D::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
  if (!RegisterControlClass(kClassName))
    return FALSE;
  if (!CWnd::Create(kClassName, "", dwStyle, rect, pParentWnd, nID))
    return FALSE;
  SyncClientSize();
  return TRUE;
}

// Without a window, or when Windows cannot give the rectangle, the answer is the model's own size
// placed at (0, 0). A null pointer is ignored.
void CPlavox2D::GetControlClientRect(LPRECT lpRect) const
{
  if (!lpRect)
    return;
  if (m_hWnd && ::GetClientRect(m_hWnd, lpRect))
    return;
  *lpRect = RECT{0, 0, m_model->ClientSize().cx, m_model->ClientSize().cy};
}

// Clicks, drags and the three save methods call this first, so that pixels and pictures are worked
// out for the window's present size. Without a window the model's size is left alone, so a control
// that was never created can still save.
void CPlavox2D::SyncClientSize() const
{
  RECT rc;
  if (m_hWnd && ::GetClientRect(m_hWnd, &rc))
    m_model->SetClientSize(rc.right - rc.left, rc.bottom - rc.top);
}

// The way from the operations below to the model. Arguments carry no names, so their order and
// types must match what Invoke expects for that dispid. GetTextWidth and SaveEmf use the returned
// number; the drawing calls drop it.
double CPlavox2D::Call(long dispid, const PlavoxArgs& args)
{
  return m_model->Invoke(dispid, args);
}

void CPlavox2D::Clear() { Call(kP2Clear, PlavoxArgs()); }
void CPlavox2D::SetViewOption(BOOL bOn) { Call(kP2SetViewOption, PlavoxArgs().Long(bOn)); }
void CPlavox2D::DrawLine(double x1, double y1, double x2, double y2)
{
  Call(kP2DrawLine, PlavoxArgs().Double(x1).Double(y1).Double(x2).Double(y2));
}
void CPlavox2D::DrawPolygon(long count, const double* xs, const double* ys)
{
  // With a count that is not positive, or with either array missing, no coordinate is read.
  // Otherwise both arrays must hold at least count values.
  const std::size_t n = count > 0 && xs && ys ? static_cast<std::size_t>(count) : 0;
  Call(kP2DrawPolygon, PlavoxArgs().Long(count).Doubles(xs, n).Doubles(ys, n));
}
void CPlavox2D::DrawRectangle(double x1, double y1, double x2, double y2)
{
  Call(kP2DrawRectangle, PlavoxArgs().Double(x1).Double(y1).Double(x2).Double(y2));
}
void CPlavox2D::DrawText(double x, double y, double angle, double height, LPCTSTR text)
{
  Call(kP2DrawText, PlavoxArgs().Double(x).Double(y).Double(angle).Double(height).Text(text));
}
void CPlavox2D::DrawLeaderText(double x1, double y1, double x2, double y2, double angle, double height,
                               LPCTSTR text)
{
  Call(kP2DrawLeaderText,
       PlavoxArgs().Double(x1).Double(y1).Double(x2).Double(y2).Double(angle).Double(height).Text(text));
}
void CPlavox2D::DrawDimension(double x1, double y1, double x2, double y2, double a, double b, double textHeight,
                              double textOffset, LPCTSTR text, short s1, BOOL flag, short textPosition)
{
  // The short and BOOL values travel as longs behind the text; moving one of them would shift the
  // position of those after it.
  Call(kP2DrawDimension, PlavoxArgs()
                             .Double(x1)
                             .Double(y1)
                             .Double(x2)
                             .Double(y2)
                             .Double(a)
                             .Double(b)
                             .Double(textHeight)
                             .Double(textOffset)
                             .Text(text)
                             .Long(s1)
                             .Long(flag)
                             .Long(textPosition));
}
void CPlavox2D::Refresh() { Call(kP2Refresh, PlavoxArgs()); }
void CPlavox2D::SetObjectId(long id, long kind) { Call(kP2SetObjectId, PlavoxArgs().Long(id).Long(kind)); }
void CPlavox2D::DrawArrow(float x, float y, float dx, float dy, float length, LPCTSTR text)
{
  // The floats are widened to double but keep float precision, so 0.1f does not arrive as 0.1.
  // DrawScaledArrow takes doubles from the start.
  Call(kP2DrawArrow, PlavoxArgs().Double(x).Double(y).Double(dx).Double(dy).Double(length).Text(text));
}
void CPlavox2D::DrawLineLoad(float x1, float y1, float x2, float y2, float dx, float dy, float ordinate1,
                             float ordinate2, LPCTSTR text1, LPCTSTR text2)
{
  Call(kP2DrawLineLoad, PlavoxArgs()
                            .Double(x1)
                            .Double(y1)
                            .Double(x2)
                            .Double(y2)
                            .Double(dx)
                            .Double(dy)
                            .Double(ordinate1)
                            .Double(ordinate2)
                            .Text(text1)
                            .Text(text2));
}
void CPlavox2D::DrawArc(double cx, double cy, double xs, double ys, double xe, double ye)
{
  Call(kP2DrawArc, PlavoxArgs().Double(cx).Double(cy).Double(xs).Double(ys).Double(xe).Double(ye));
}
void CPlavox2D::SetOption28(long value) { Call(kP2SetOption28, PlavoxArgs().Long(value)); }
void CPlavox2D::DrawCircle(double cx, double cy, double radius)
{
  Call(kP2DrawCircle, PlavoxArgs().Double(cx).Double(cy).Double(radius));
}
void CPlavox2D::ShowInfoText(LPCTSTR text, short placement, short fontSize)
{
  Call(kP2ShowInfoText, PlavoxArgs().Text(text).Long(placement).Long(fontSize));
}
double CPlavox2D::GetTextWidth(double height, LPCTSTR text)
{
  return Call(kP2GetTextWidth, PlavoxArgs().Double(height).Text(text));
}
void CPlavox2D::SetViewWindow(double x1, double y1, double x2, double y2)
{
  Call(kP2SetViewWindow, PlavoxArgs().Double(x1).Double(y1).Double(x2).Double(y2));
}
void CPlavox2D::SetStyle(long colour, long kind, long width, BOOL flag)
{
  Call(kP2SetStyle, PlavoxArgs().Long(colour).Long(kind).Long(width).Long(flag));
}
void CPlavox2D::AddMenuItem(LPCTSTR text, long command, BOOL enabled, BOOL checked)
{
  Call(kP2AddMenuItem, PlavoxArgs().Text(text).Long(command).Long(enabled).Long(checked));
}
void CPlavox2D::RecolourObject(long id, long colour, BOOL flag, long fillCode)
{
  Call(kP2RecolourObject, PlavoxArgs().Long(id).Long(colour).Long(flag).Long(fillCode));
}
BOOL CPlavox2D::SaveEmf(LPCTSTR path)
{
  // The picture is made from the model's size, so that has to be brought up to date before the
  // call.
  SyncClientSize();
  return Call(kP2SaveEmf, PlavoxArgs().Text(path)) != 0 ? TRUE : FALSE;
}
void CPlavox2D::SetLocalSystem(double x0, double y0, double ax, double ay, double bx, double by)
{
  Call(kP2SetLocalSystem, PlavoxArgs().Double(x0).Double(y0).Double(ax).Double(ay).Double(bx).Double(by));
}
void CPlavox2D::DrawScaledArrow(double x, double y, double dx, double dy, double length, LPCTSTR text)
{
  Call(kP2DrawScaledArrow, PlavoxArgs().Double(x).Double(y).Double(dx).Double(dy).Double(length).Text(text));
}
void CPlavox2D::DrawSupportSymbol(double x, double y, double dx, double dy, double a, double kindValue, double c,
                                  BOOL flag)
{
  Call(kP2DrawSupportSymbol,
       PlavoxArgs().Double(x).Double(y).Double(dx).Double(dy).Double(a).Double(kindValue).Double(c).Long(flag));
}
void CPlavox2D::GetExtents(double* x1, double* y1, double* x2, double* y2)
{
  // The method returns nothing itself: the four results come back through the pointers, which must
  // stay valid during the call.
  Call(kP2GetExtents, PlavoxArgs().OutDouble(x1).OutDouble(y1).OutDouble(x2).OutDouble(y2));
}
void CPlavox2D::UpdateExtents() { Call(kP2UpdateExtents, PlavoxArgs()); }

BOOL CPlavox2D::SavePng(LPCTSTR path)
{
  SyncClientSize();
  // A null path gives FALSE before any scene is built. Unlike SaveEmf, this does not go through
  // Call but hands a scene built from the model straight to the writer.
  return path && PlavoxWritePng(PlavoxBuildScene2D(*m_model), path) ? TRUE : FALSE;
}

BOOL CPlavox2D::SaveSvg(LPCTSTR path)
{
  SyncClientSize();
  return path && PlavoxWriteSvg(PlavoxBuildScene2D(*m_model), path) ? TRUE : FALSE;
}

// ---- Events and placement

void CPlavox2D::FireEvent(long nEvent, const PlavoxArgs& args)
{
  // a copy: the sink may replace itself while it runs
  if (EventSink sink = m_sink)
    sink(nEvent, args);
}

// Packs both handlers into the single sink that FireEvent calls, replacing the one before. Either
// may be empty, which is why each is tested when its event arrives. Events of other kinds, such as
// kP2EventObjectMoved, are ignored by this sink.
void CPlavox2D::SetEventHandlers(ObjectClickHandler onClick, MenuCommandHandler onMenu)
{
  // WindowProc takes mouse clicks whenever a sink is set. A sink around two empty handlers would
  // swallow them without effect, so none is kept.
  if (!onClick && !onMenu)
  {
    m_sink = nullptr;
    return;
  }
  m_sink = [onClick = std::move(onClick), onMenu = std::move(onMenu)](long nEvent, const PlavoxArgs& a) {
    // The positions 0 to 4 are the order in which WindowProc packs the event: code, x, y and two
    // flags.
    if (nEvent == kP2EventObjectClicked && onClick)
      onClick(a.GetLong(0), a.GetDouble(1), a.GetDouble(2), a.GetLong(3) ? TRUE : FALSE, a.GetLong(4) ? TRUE : FALSE);
    else if (nEvent == kP2EventMenuCommand && onMenu)
      onMenu(a.GetLong(0));
  };
}

// The model is told the new place even when there is no window to move.
void CPlavox2D::MoveControl(long left, long top, long width, long height)
{
  if (m_hWnd)
    ::MoveWindow(m_hWnd, static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
                 static_cast<int>(height), TRUE);
  Call(kP2Move, PlavoxArgs().Long(left).Long(top).Long(width).Long(height));
}

// Turns mouse messages into events. The release of the left button is offered to EndDrag first and
// goes on to the default handling when no drag was running; presses and right clicks are taken
// just when a sink is set.
LRESULT CPlavox2D::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_LBUTTONUP && EndDrag(lParam))
    return 0;
  if (message == WM_LBUTTONDOWN && m_sink)
  {
    SyncClientSize();
    // The macros keep the sign of the coordinates, which LOWORD and HIWORD would lose for
    // positions left of or above the client area.
    const PlavoxPoint pixel{static_cast<double>(GET_X_LPARAM(lParam)), static_cast<double>(GET_Y_LPARAM(lParam))};
    const long code = PlavoxHitTest2D(*m_model, pixel);
    const PlavoxPoint at = PlavoxViewOf2D(*m_model).ToDrawing(pixel);
    // The drag is recorded before the event goes out, because the sink may run any code, including
    // code that handles further messages.
    BeginDrag(code, at.x, at.y);
    FireEvent(kP2EventObjectClicked, PlavoxArgs().Long(code).Double(at.x).Double(at.y).Long(FALSE).Long(FALSE));
    return 0;
  }
  if (message == WM_RBUTTONUP && m_sink)
  {
    const long command = PlavoxTrackContextMenu(*m_model, m_hWnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    // A command of 0 sends no event. The message ends here either way, since the default handling
    // of a right button release would go on to send WM_CONTEXTMENU.
    if (command)
      FireEvent(kP2EventMenuCommand, PlavoxArgs().Long(command));
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

// ---- Dragging

const PlavoxArgs& CPlavox2D::PlavoxArgsOfFlag(BOOL bOn)
{
  // Built once and kept until the program ends, so the returned reference stays valid; a reference
  // to a local object would not.
  static const PlavoxArgs on = PlavoxArgs().Long(TRUE), off = PlavoxArgs().Long(FALSE);
  return bOn ? on : off;
}

// The start is kept in drawing coordinates. Pressing on something that cannot be moved sets active
// to false, which also ends a drag whose release never arrived.
void CPlavox2D::BeginDrag(long nCode, double x, double y)
{
  m_drag.active = PlavoxIsMovable2D(*m_model, nCode);
  m_drag.x = x;
  m_drag.y = y;
}

// True means the release belonged to a drag and is used up, even when nothing moved.
bool CPlavox2D::EndDrag(LPARAM lParam)
{
  if (!m_drag.active)
    return false;
  // Cleared before the event is fired, so that a release handled while the sink runs cannot end
  // the same drag twice.
  m_drag.active = false;
  SyncClientSize();
  const PlavoxPoint pixel{static_cast<double>(GET_X_LPARAM(lParam)), static_cast<double>(GET_Y_LPARAM(lParam))};
  const PlavoxPoint at = PlavoxViewOf2D(*m_model).ToDrawing(pixel);
  const double dx = at.x - m_drag.x, dy = at.y - m_drag.y;
  // Releasing on the pixel of the press, with the view unchanged, maps to the same point and gives
  // exactly 0, so a plain click sends no move.
  if (dx == 0.0 && dy == 0.0)
    return true;
  // Carries the shift alone: from (2, 3) to (2.5, 3) it is 0.5 and 0. The object's code went out
  // with the click event at the press.
  FireEvent(kP2EventObjectMoved, PlavoxArgs().Double(dx).Double(dy));
  return true;
}

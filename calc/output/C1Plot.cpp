/*
 * Sets up the scale of a picture and manages what is shared while it is drawn: GDI objects, text
 * measuring and occupied areas. Init has to succeed first, because it fixes m_dScale, which the
 * pen, font and text methods use to turn internal units into device units. A Select call builds a
 * request, FindOrAdd finds or creates the matching table entry and pushes its index on the stack
 * of that kind, and SelectEntry makes it current. The Pop calls step back down the same stack.
 * Each successful Init empties the table, the stacks and the records of drawn objects, so pointers
 * and indexes from before it no longer hold.
 */
#include "C1Plot.h"

#include "C1Exception.h"
#include "C1LibraryHandles.h"
#include "numeric_helpers.h"
#include "plot_colours.h"

#include <cmath>

namespace
{
constexpr int kStockNullPen = 8;  // NULL_PEN
constexpr int kStockWhitePen = 6; // WHITE_PEN
}

// The constructor drops the result of Init. When Init refuses the arguments, the object keeps the
// start values listed here, with m_iInit still at -1, so GetInitCount tells the two cases apart.
C1Plot::C1Plot(CDC* pDC, double dWorldWidth, double dWorldHeight, int iDeviceWidth, int iDeviceHeight, double dFactor,
               double dTextFactor, double dLineFactor, int bZeichnen)
    : m_dLastBandValue(0.0), m_hBitmapLib(0), m_pDC(nullptr), m_pMeasureDC(nullptr), m_iWidth(10000), m_iHeight(10000),
      m_iTextUnit(0), m_iLineUnit(0), m_dFactor(1.0), m_dScale(1.0), m_iMinX(100000), m_iMaxX(-100000),
      m_iMinY(100000), m_iMaxY(-100000), m_dOriginX(0.0), m_dOriginY(0.0), m_bZeichnen(0),
      m_iInit(-1), nGDI(-1), m_pPen(nullptr), m_pBrush(nullptr), m_pFont(nullptr), iPenStack(-1), iBrushStack(-1),
      iFontStack(-1), m_nRectCapacity(501), m_iLastRect(-1), m_Rects(501), m_ZeichenObj(10), m_nZeichenObj(0)
{
  // Set before Init so that the colour table is defined even when Init returns early.
  DefaultPlotFarben(m_Farben);
  for (RECT& r : m_LabelRects)
    r = RECT{0, 0, 0, 0};
  Init(pDC, dWorldWidth, dWorldHeight, iDeviceWidth, iDeviceHeight, dFactor, dTextFactor, dLineFactor, bZeichnen);
}

C1Plot::~C1Plot()
{
  // Goes first because it still selects stock objects into the measuring context, which is closed
  // just below.
  ReleaseGdiTable();
  if (m_pMeasureDC)
  {
    // Detach takes the handle away from the CDC, whose destructor would otherwise delete it.
    // CloseEnhMetaFile then ends the context and yields a metafile handle, which has to be deleted
    // separately.
    const HDC dc = m_pMeasureDC->Detach();
    if (HENHMETAFILE mf = CloseEnhMetaFile(dc))
      DeleteEnhMetaFile(mf);
    delete m_pMeasureDC;
  }
  // The list holds bare pointers, and RemoveAll frees only its nodes, so the objects are deleted
  // one by one beforehand.
  POSITION pos = m_ZeichenObj.GetHeadPosition();
  while (pos)
    delete m_ZeichenObj.GetNext(pos);
  m_ZeichenObj.RemoveAll();
}

int C1Plot::Init(CDC* pDC, double W, double H, int w, int h, double dFactor, double dTextFactor, double dLineFactor,
                 int bZeichnen)
{
  if (!pDC || !pDC->m_hDC)
    return 0;
  // Sizes that leave no side to scale by would divide by zero below: refuse them unchanged.
  {
    // Works on copies to try out the derivation of a missing side from the other three values. For
    // example W = 12, H = 0 on 1200 x 600 gives th = 600 * 12 / 1200 = 6.
    double tw = W, th = H;
    int tdw = w, tdh = h;
    if (th <= 0 && tdw >= 1)
      th = tdh * tw / tdw;
    if (tw <= 0 && tdh >= 1)
      tw = tdw * th / tdh;
    if (tdw < 1 && th > 0)
      tdw = static_cast<int>(tdh * tw / th);
    if (tdh < 1 && tw > 0)
      tdh = static_cast<int>(tdw * th / tw);
    // Written as a negated conjunction so that NaN is refused too, since every comparison with it
    // is false. The 2.0e9 limit keeps a world side times 10000 within an int.
    if (!(tw > 0 && th > 0 && tdw >= 1 && tdh >= 1 && tw * 10000 < 2.0e9 && th * 10000 < 2.0e9))
      return 0;
  }
  // Counts from -1, so the first accepted call sees 0 and is the one that reads the colours and
  // gets the library. Refused calls are not counted.
  ++m_iInit;
  m_pDC = pDC;
  m_bZeichnen = bZeichnen;

  m_nRectCapacity = 501;
  m_iLastRect = -1;
  m_Rects.assign(501, C1Rect());
  POSITION pos = m_ZeichenObj.GetHeadPosition();
  while (pos)
    delete m_ZeichenObj.GetNext(pos);
  m_ZeichenObj.RemoveAll();
  m_nZeichenObj = 0;
  for (C1Rect& r : m_LoadRects)
    r.Clear();
  for (RECT& r : m_LabelRects)
    r = RECT{0, 0, 0, 0};

  if (dTextFactor <= 0)
    dTextFactor = 4;
  if (dLineFactor <= 0)
    dLineFactor = 1;
  m_dFactor = dFactor;

  if (m_iInit == 0)
  {
    int widths[16];
    PlotReadFarben(widths, m_Farben);
    m_hBitmapLib = C1LibraryHandles::Get("Jaspen.dll");
  }

  m_iWidth = m_iHeight = 10000;
  ReleaseGdiTable();
  nGDI = -1;
  // The stacks hold indexes into the table that was just cleared, and the current pointers refer
  // to its deleted objects, so both have to be reset with it.
  iPenStack = iBrushStack = iFontStack = -1;
  m_pPen = nullptr;
  m_pBrush = nullptr;
  m_pFont = nullptr;

  if (m_bZeichnen)
  {
    if (!m_pMeasureDC)
    {
      // A null file name makes the metafile live in memory. It is created once and kept for later
      // Init calls until the destructor closes it.
      const HDC measure = CreateEnhMetaFileA(0, nullptr, nullptr, nullptr);
      if (measure)
      {
        m_pMeasureDC = new CDC;
        m_pMeasureDC->Attach(measure);
      }
    }
    if (m_pMeasureDC)
      m_pMeasureDC->SetBkMode(TRANSPARENT);
    m_pDC->SetBkMode(TRANSPARENT);
  }

  m_iMinX = 100000, m_iMaxX = -100000, m_iMinY = 100000, m_iMaxY = -100000;
  // The origin returns to zero here, so SetOrigin has to be called after Init.
  m_dOriginX = m_dOriginY = 0.0;

  // Repeats the derivation tried out above, now on the real parameters. The divisors cannot be
  // zero, because such input was refused there.
  if (H <= 0)
    H = h * W / w;
  if (W <= 0)
    W = w * H / h;
  if (w < 1)
    w = static_cast<int>(h * W / H);
  if (h < 1)
    h = static_cast<int>(w * H / W);
  int G, d;
  // The direction with more world units per device unit governs, so the whole world area fits, and
  // the other side is stretched to the device's proportions. For 12 x 6 on 1200 x 300, 0.01 < 0.02
  // lets the height govern: m_iHeight = 60000 and m_iWidth = 60000 * 1200 / 300 = 240000.
  if (W / w < H / h)
  {
    m_iHeight = static_cast<int>(H * 10000);
    m_iWidth = static_cast<int>(static_cast<long long>(m_iHeight) * w / h);
    G = m_iHeight;
    d = h;
  }
  else
  {
    m_iWidth = static_cast<int>(W * 10000);
    m_iHeight = static_cast<int>(static_cast<long long>(m_iWidth) * h / w);
    G = m_iWidth;
    d = w;
  }
  // The governing side always maps to about 1000 device units, whatever iDeviceWidth and
  // iDeviceHeight are. For 12 x 6 on 1200 x 600, G = 120000 and d = 1200, so the scale is 1/120, a
  // text factor of 4 gives a text unit of 400 and a line factor of 1 a line unit of 100.
  m_dScale = G > 0 ? 1000.0 / G : 1.0;
  m_iTextUnit = static_cast<int>(G * dTextFactor / d);
  m_iLineUnit = static_cast<int>(G * dLineFactor / d);
  return 1;
}

// ---- GDI table -------------------------------------------------------------------------------

COLORREF C1Plot::ResolveColour(int iColourIndex, COLORREF colour) const
{
  // An index outside the table, such as -1, is the way to ask for the explicit colour.
  return iColourIndex >= 0 && iColourIndex <= 15 ? m_Farben[iColourIndex] : colour;
}

namespace
{
// Compares only the fields that matter for the kind. Patterns are compared by address, not by
// content.
bool SameRequest(const C1Plot::GdiEntry& a, const C1Plot::GdiEntry& b)
{
  if (a.kind != b.kind)
    return false;
  switch (a.kind)
  {
  case -1:
  case -2: return a.stockIndex == b.stockIndex;
  case 1: return a.width == b.width && a.colour == b.colour && a.solid == b.solid;
  case 2: return a.colour == b.colour && a.pattern == b.pattern;
  case 3:
    return a.height == b.height && IsEqualTol(a.angle, b.angle) && a.bold == b.bold && a.underline == b.underline;
  default: return false;
  }
}
}

// Both limits are tested before anything is changed, so an exception leaves table and stack as
// they were. A full table still serves requests that match an existing entry. Repeated requests
// share an entry but each takes a stack place, so every Select needs its own Pop.
int C1Plot::FindOrAdd(const GdiEntry& request, const char* place, const char* fullText, int& top, int* stack,
                      const char* stackText)
{
  int index = -1;
  for (int i = 0; i <= nGDI && index < 0; ++i)
  {
    // A stock null pen is kept as the white pen: look for what was made of it.
    GdiEntry probe = request;
    if (probe.kind == -1 && probe.stockIndex == kStockNullPen)
      probe.stockIndex = kStockWhitePen;
    if (SameRequest(m_GDI[i], probe) || SameRequest(m_GDI[i], request))
      index = i;
  }
  if (index < 0 && nGDI >= MAX_GDI - 1)
    throw C1Exception(fullText, place, "debug");
  if (top + 1 >= MAX_GDI)
    throw C1Exception(stackText, place, "debug");
  if (index < 0)
  {
    // Growing the vector can move the entries, which is why the stacks and the callers work with
    // indexes. The CPen, CBrush and CFont objects themselves stay where they are.
    m_GDI.push_back(request);
    index = ++nGDI;
    CreateGdiObject(m_GDI[index]);
  }
  stack[++top] = index;
  return index;
}

void C1Plot::CreateGdiObject(GdiEntry& e)
{
  switch (e.kind)
  {
  case -1:
    if (e.stockIndex == kStockNullPen)
      e.stockIndex = kStockWhitePen;
    e.pen = new CPen;
    e.pen->Attach(::GetStockObject(e.stockIndex));
    break;
  case -2:
    e.brush = new CBrush;
    e.brush->Attach(::GetStockObject(e.stockIndex));
    break;
  case 1:
    e.pen = new CPen;
    e.pen->CreatePen(e.solid ? PS_SOLID : PS_DASH, e.width, e.colour);
    break;
  case 2:
    e.brush = new CBrush;
    if (e.pattern && e.pattern->m_hObject)
      e.brush->Attach(::CreatePatternBrush(static_cast<HBITMAP>(e.pattern->m_hObject)));
    else
      e.brush->CreateSolidBrush(e.colour);
    break;
  case 3:
    if (IsEqualTol(e.angle, 180.0))
      e.angle = 0.0;
    e.font = new CFont;
    // Escapement and orientation are given in tenths of a degree, so 45 degrees becomes 450.
    e.font->CreateFont(e.height, 0, static_cast<int>(e.angle * 10), static_cast<int>(e.angle * 10),
                       e.bold ? 700 : 0, FALSE, static_cast<BYTE>(e.underline ? 1 : 0), FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       "Arial");
    break;
  default: break;
  }
}

// The current pointer is updated even when not drawing; only the selection into a device context
// depends on m_bZeichnen. A font also goes to the measuring context, so that DrawText measures
// with the font in use.
void C1Plot::SelectEntry(const GdiEntry& e)
{
  if (e.pen)
  {
    m_pPen = e.pen;
    if (m_bZeichnen && m_pDC)
      ::SelectObject(m_pDC->m_hDC, e.pen->m_hObject);
  }
  else if (e.brush)
  {
    m_pBrush = e.brush;
    if (m_bZeichnen && m_pDC)
      ::SelectObject(m_pDC->m_hDC, e.brush->m_hObject);
  }
  else if (e.font)
  {
    m_pFont = e.font;
    if (m_bZeichnen)
    {
      if (m_pDC)
        ::SelectObject(m_pDC->m_hDC, e.font->m_hObject);
      if (m_pMeasureDC)
        ::SelectObject(m_pMeasureDC->m_hDC, e.font->m_hObject);
    }
  }
}

void C1Plot::ReleaseGdiTable()
{
  if (nGDI < 0)
    return;
  // Nothing of the table may stay selected when it goes.
  if (m_bZeichnen)
    for (CDC* dc : {m_pDC, m_pMeasureDC})
      if (dc && dc->m_hDC)
      {
        ::SelectObject(dc->m_hDC, ::GetStockObject(BLACK_PEN));
        ::SelectObject(dc->m_hDC, ::GetStockObject(WHITE_BRUSH));
        ::SelectObject(dc->m_hDC, ::GetStockObject(SYSTEM_FONT));
      }
  for (int i = 0; i <= nGDI; ++i)
  {
    GdiEntry& e = m_GDI[i];
    // Stock objects belong to the system. Detaching them keeps the wrapper's destructor from
    // deleting them, while the objects created for the other kinds are destroyed with their
    // wrappers.
    if (e.kind < 0)
    {
      if (e.pen)
        e.pen->Detach();
      if (e.brush)
        e.brush->Detach();
    }
    delete e.pen;
    delete e.brush;
    delete e.font;
  }
  m_GDI.clear();
  nGDI = -1;
}

// The reference is good only until a Select call adds an entry or Init clears the table.
const C1Plot::GdiEntry& C1Plot::GetGdiEntry(int i) const
{
  static const GdiEntry kLeer;
  return i >= 0 && i <= nGDI ? m_GDI[static_cast<std::size_t>(i)] : kLeer;
}

CPen* C1Plot::SelectPen(int iWidth, int iColourIndex, COLORREF colour, int bSolid)
{
  GdiEntry r;
  r.kind = 1;
  // Truncated to whole device units: at a scale of 1/120 a width of 900 becomes 7, and 100 becomes
  // 0, which GDI draws one pixel wide.
  r.width = m_bZeichnen ? static_cast<int>(iWidth * m_dScale) : iWidth;
  r.colour = ResolveColour(iColourIndex, colour);
  r.solid = bSolid;
  const int i = FindOrAdd(r, "C1Plot::SelectPen", "nGDI>=MAX_GDI-1", iPenStack, m_PenStack, "iPenStack>=MAX_GDI");
  SelectEntry(m_GDI[i]);
  return m_pPen;
}

CBrush* C1Plot::SelectBrush(int iColourIndex, COLORREF colour, CBitmap* pPattern)
{
  GdiEntry r;
  r.kind = 2;
  r.colour = ResolveColour(iColourIndex, colour);
  r.pattern = pPattern;
  const int i =
      FindOrAdd(r, "C1Plot::SelectBrush", "nGDIk>=MAX_GDI-1", iBrushStack, m_BrushStack, "iBrushStack>=MAX_GDI");
  SelectEntry(m_GDI[i]);
  return m_pBrush;
}

CFont* C1Plot::SelectFont(int iHeight, double dAngleDeg, int bBold, int bUnderline)
{
  GdiEntry r;
  r.kind = 3;
  // Unlike the pen width, the height is scaled even when not drawing.
  r.height = static_cast<int>(iHeight * m_dScale);
  r.angle = dAngleDeg;
  r.bold = bBold;
  r.underline = bUnderline;
  // A font asked for at 180° is the one made at 0°.
  if (IsEqualTol(r.angle, 180.0))
    r.angle = 0.0;
  const int i = FindOrAdd(r, "C1Plot::SelectFont", "nGDI>=MAX_GDI-1", iFontStack, m_FontStack, "iFontStack>=MAX_GDI");
  SelectEntry(m_GDI[i]);
  return m_pFont;
}

CPen* C1Plot::SelectStockPen2(int iStockIndex)
{
  GdiEntry r;
  r.kind = -1;
  r.stockIndex = iStockIndex;
  const int i =
      FindOrAdd(r, "C1Plot::SelectStockPen2", "nGDI>=MAX_GDI-1", iPenStack, m_PenStack, "iPenStack>=MAX_GDI");
  SelectEntry(m_GDI[i]);
  return m_pPen;
}

CBrush* C1Plot::SelectStockBrush(int iStockIndex)
{
  GdiEntry r;
  r.kind = -2;
  r.stockIndex = iStockIndex;
  const int i = FindOrAdd(r, "C1Plot::SelectStockBrush", "nGDI>=MAX_GDI-1", iBrushStack, m_BrushStack,
                          "iBrushStack>=MAX_GDI");
  SelectEntry(m_GDI[i]);
  return m_pBrush;
}

CPen* C1Plot::SelectLinePen(int bThin, int iColourIndex, int bSolid)
{
  // The colour 0 passed here counts only when iColourIndex lies outside the colour table.
  return SelectPen(bThin ? m_iLineUnit : 0, iColourIndex, 0, bSolid);
}

CBrush* C1Plot::SelectFillBrush(int iFillKind)
{
  return SelectBrush(iFillKind == 1 ? 8 : 14, 0, nullptr);
}

CFont* C1Plot::SelectFontUnits(double dHeight, double dAngleDeg, int bBold, int bUnderline)
{
  // dHeight counts text units: 4 with a text unit of 400 asks for 1600 internal units, which
  // SelectFont turns into 13 device units at a scale of 1/120.
  return SelectFont(static_cast<int>(dHeight * m_iTextUnit), dAngleDeg, bBold, bUnderline);
}

// Selects the entry below the top again. The lowest entry is never popped: with one entry or none,
// the call returns null and changes nothing. The dropped entry stays in the table for reuse.
// PopBrush and PopFont work the same way.
CPen* C1Plot::PopPen()
{
  if (iPenStack < 1)
    return nullptr;
  --iPenStack;
  SelectEntry(m_GDI[m_PenStack[iPenStack]]);
  return m_pPen;
}

CBrush* C1Plot::PopBrush()
{
  if (iBrushStack < 1)
    return nullptr;
  --iBrushStack;
  SelectEntry(m_GDI[m_BrushStack[iBrushStack]]);
  return m_pBrush;
}

CFont* C1Plot::PopFont()
{
  if (iFontStack < 1)
    return nullptr;
  --iFontStack;
  SelectEntry(m_GDI[m_FontStack[iFontStack]]);
  return m_pFont;
}

double C1Plot::GetFontAngle() const
{
  return iFontStack >= 0 ? m_GDI[m_FontStack[iFontStack]].angle : 0.0;
}

// ---- Coordinates and text measuring ------------------------------------------------------------

CRect C1Plot::ToDevice(const RECT& r) const
{
  return CRect(Dev(r.left), Dev(r.top), Dev(r.right), Dev(r.bottom));
}

CPoint C1Plot::WorldToInternal(double x, double y) const
{
  // Point and origin are truncated separately, so a point equal to the origin gives exactly 0.
  // With x = 1.25 and an origin of 1 the result is 12500 - 10000 = 2500.
  return CPoint(static_cast<int>(static_cast<int>(x * 10000) - static_cast<int>(m_dOriginX * 10000)),
                static_cast<int>(static_cast<int>(y * 10000) - static_cast<int>(m_dOriginY * 10000)));
}

int C1Plot::DrawText(const CString& sText, RECT& r, UINT nFormat)
{
  if (sText.IsEmpty())
    return 0;
  CString s = sText;
  s.Trim();
  // The rectangle goes to device units and back, so results come in steps of one device unit: at
  // 1/120, a measured 50 comes back as about 6000. Without a measuring context r stays unchanged,
  // yet the result is still 1.
  if (m_bZeichnen && m_pMeasureDC && m_dScale > 0)
  {
    CRect d = ToDevice(r);
    m_pMeasureDC->DrawText(s, &d, nFormat);
    r.left = static_cast<int>(d.left / m_dScale);
    r.top = static_cast<int>(d.top / m_dScale);
    r.right = static_cast<int>(d.right / m_dScale);
    r.bottom = static_cast<int>(d.bottom / m_dScale);
  }
  return 1;
}

int C1Plot::TextWidth(const CString& sText, int iHeight)
{
  // Pushes a plain, unrotated font for the measurement; PopFont then brings back the font that was
  // on top before, if there was one.
  SelectFont(iHeight, 0.0, 0, 0);
  RECT r{0, 0, 1000, 1000};
  DrawText(sText, r, DT_CALCRECT);
  PopFont();
  return r.right - r.left;
}

UINT C1Plot::AlignFlags(int iAlign) const
{
  // The three known alignments include DT_CALCRECT, which makes DrawText adjust the rectangle
  // instead of writing the text.
  switch (iAlign)
  {
  case 0: return DT_CALCRECT | DT_CENTER;
  case 1: return DT_CALCRECT;
  case 2: return DT_CALCRECT | DT_RIGHT;
  default: return 0;
  }
}

void C1Plot::Widen(int x, int y)
{
  // The tests are independent because a first point has to set both ends: from the start values, x
  // = 5000 becomes minimum and maximum alike.
  if (x < m_iMinX)
    m_iMinX = x;
  if (x > m_iMaxX)
    m_iMaxX = x;
  if (y < m_iMinY)
    m_iMinY = y;
  if (y > m_iMaxY)
    m_iMaxY = y;
}

// ---- Occupied rectangles and drawing objects ----------------------------------------------------

int C1Plot::AddRect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int bReset)
{
  const C1Rect rect(x1, y1, x2, y2, x3, y3, x4, y4);
  if (bReset)
  {
    // A reset compares only with the first rectangle of the old set, then stores the new one as
    // the sole occupant whether or not they overlap.
    const bool overlap = !m_Rects.empty() && rect.Intersects(m_Rects[0]);
    m_iLastRect = 0;
    m_Rects.assign(static_cast<std::size_t>(m_nRectCapacity), C1Rect());
    if (m_Rects.empty())
      m_Rects.resize(1);
    m_Rects[0] = rect;
    return overlap ? 1 : 0;
  }
  // An overlapping rectangle is reported but not stored, so a caller can try another place. With
  // m_iLastRect at -1 nothing is compared and the first rectangle lands in slot 0.
  for (int i = 0; i <= m_iLastRect && i < static_cast<int>(m_Rects.size()); ++i)
    if (rect.Intersects(m_Rects[static_cast<std::size_t>(i)]))
      return 1;
  ++m_iLastRect;
  // Slots 0 to 500 exist at first; index 501 raises the capacity to 521.
  if (m_iLastRect >= m_nRectCapacity)
  {
    m_nRectCapacity += 20;
    m_Rects.resize(static_cast<std::size_t>(m_nRectCapacity));
  }
  m_Rects[static_cast<std::size_t>(m_iLastRect)] = rect;
  return 0;
}

int C1Plot::AddZeichenObj(int iArt, int iRow, int iCol, const C1Rect& rect)
{
  // The list owns the object from here on; the next successful Init or the destructor deletes it.
  auto* obj = new C1ZeichenObj;
  obj->m_Rect = rect;
  obj->iArt = iArt;
  obj->iRow = iRow;
  obj->iCol = iCol;
  m_ZeichenObj.AddTail(obj);
  ++m_nZeichenObj;
  return 1;
}

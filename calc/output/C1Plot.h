// C1Plot: the drawing context of one report picture. It maps world coordinates to integer
// internal and device units, owns the pens, brushes and fonts of the picture with a stack for
// each, keeps the bounding box and the outlines of what was drawn, and measures texts.
#pragma once

#include "C1Rect.h"

#include <afxtempl.h>
#include <afxwin.h>

#include <vector>

#define MAX_GDI 1000
#define MAX_RECT 100
#define MAX_LABEL_RECT 100

class C1Plot
{
public:
  // One distinct pen, brush or font of the picture; equal requests share an entry.
  struct GdiEntry
  {
    int kind = 0;        // -1 stock pen, -2 stock brush, 1 pen, 2 brush, 3 font
    int stockIndex = 0;  // stock object number of the kinds -1 and -2
    int width = 0;       // pen width, device units (internal units when not drawing)
    COLORREF colour = 0;
    CBitmap* pattern = nullptr; // brush pattern, borrowed; null for a solid brush
    int height = 0;      // font height, device units
    double angle = 0.0;  // font escapement, degrees
    int bold = 0;
    int underline = 0;
    int solid = 0;       // pen: non-zero solid, zero dashed
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
  };

  // construction; the output device context is borrowed and never closed here
  C1Plot(CDC* pDC, double dWorldWidth, double dWorldHeight, int iDeviceWidth, int iDeviceHeight,
         double dFactor, double dTextFactor, double dLineFactor, int bZeichnen);
  virtual ~C1Plot();
  C1Plot(const C1Plot&) = delete;
  C1Plot& operator=(const C1Plot&) = delete;

  // 1, or 0 when the device context or its handle is missing (nothing changes then)
  int Init(CDC* pDC, double dWorldWidth, double dWorldHeight, int iDeviceWidth, int iDeviceHeight, double dFactor,
           double dTextFactor, double dLineFactor, int bZeichnen);

  // pens, brushes and fonts; a colour index 0..15 takes the colour table's colour
  CPen* SelectPen(int iWidth, int iColourIndex, COLORREF colour, int bSolid);
  CBrush* SelectBrush(int iColourIndex, COLORREF colour, CBitmap* pPattern);
  CFont* SelectFont(int iHeight, double dAngleDeg, int bBold, int bUnderline);
  CPen* SelectStockPen2(int iStockIndex);
  CBrush* SelectStockBrush(int iStockIndex);
  CPen* SelectLinePen(int bThin, int iColourIndex, int bSolid);
  CBrush* SelectFillBrush(int iFillKind);
  CFont* SelectFontUnits(double dHeight, double dAngleDeg, int bBold, int bUnderline);
  CPen* PopPen();
  CBrush* PopBrush();
  CFont* PopFont();

  // coordinates
  CRect ToDevice(const RECT& rInternal) const;
  CPoint WorldToInternal(double x, double y) const;
  int Dev(int v) const { return static_cast<int>(v * m_dScale); }

  // text measuring on the private metafile: 0 for an empty text; the rectangle in internal units
  virtual int DrawText(const CString& sText, RECT& rInternal, UINT nFormat);
  int TextWidth(const CString& sText, int iHeight);

  // primitives (internal units; the world forms convert and forward); all return 1
  int MoveTo(int x, int y);
  int MoveToWorld(double x, double y);
  int LineTo(int x, int y);
  int LineToWorld(double x, double y);
  int Dot(int x, int y);
  int DrawLine(int x1, int y1, int x2, int y2, int iWidth, int iColourIndex, COLORREF colour);
  int Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
  int ArcWorld(double l, double t, double r, double b, double xs, double ys, double xe, double ye);
  int Ellipse(int l, int t, int r, int b, int iUnused = 0);
  int EllipseWorld(double l, double t, double r, double b, int iUnused = 0);
  int Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
  int Polygon(const POINT* pts, int n);
  int PolygonWorld(const double* xs, const double* ys, int n);
  int Rectangle(int l, int t, int r, int b);
  int DrawFrame(double f);
  int DrawBorder(double fl, double fb, double fr, double ft);

  // bitmaps of the bitmap library
  virtual bool DrawBitmap(const CString& sName, int l, int t, int r, int b);
  int DrawAuflager(int iKind, int l, int t, int r, int b);
  CBitmap* LoadPattern(const CString& sName); // the caller owns the bitmap

  // occupied rectangles: 1 when the quadrilateral overlaps an occupied one
  int AddRect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int bReset = 0);

  // labels and texts
  bool TextAt(int x, int y, const CString& sText);
  bool TextAtWorld(double x, double y, const CString& sText);
  bool LabelAlong(int Sx, int Sy, int Ex, int Ey, const CString& sText, int iHeight, int iMode, int iAlign, int bBold,
                  int oA, int oC);
  bool LabelAtPoint(int x, int y, double dAngle, const CString& sText, int iHeight, int iMode, int iAlign, int bBold,
                    int oA, int oC);
  int LabelInRow(int iRow, int x, int y, const CString& sText, int iStep, int iAlign, double m);
  int AddZeichenObj(int iArt, int iRow, int iCol, const C1Rect& rect);

  // queries
  int GetTextUnit() const { return m_iTextUnit; }
  int GetLineUnit() const { return m_iLineUnit; }
  double GetScale() const { return m_dScale; }
  int GetWidth() const { return m_iWidth; }
  int GetHeight() const { return m_iHeight; }
  bool IsDrawing() const { return m_bZeichnen != 0; }
  CRect GetBoundingBox() const { return CRect(m_iMinX, m_iMinY, m_iMaxX, m_iMaxY); }
  CPoint GetPosition() const { return m_Pos; }
  int GetInitCount() const { return m_iInit; }
  COLORREF GetColour(int i) const { return i >= 0 && i < 16 ? m_Farben[i] : 0; }
  int GetGdiCount() const { return nGDI + 1; }
  const GdiEntry& GetGdiEntry(int i) const { return m_GDI[i]; }
  int GetPenStackTop() const { return iPenStack; }
  int GetBrushStackTop() const { return iBrushStack; }
  int GetFontStackTop() const { return iFontStack; }
  CPen* GetCurrentPen() const { return m_pPen; }
  CBrush* GetCurrentBrush() const { return m_pBrush; }
  CFont* GetCurrentFont() const { return m_pFont; }
  double GetFontAngle() const; // degrees of the font on top of the stack, 0 when empty
  HMODULE GetBitmapLibrary() const { return m_hBitmapLib; }
  int GetRectCapacity() const { return m_nRectCapacity; }
  int GetLastRectIndex() const { return m_iLastRect; }
  const C1Rect& GetOccupiedRect(int i) const { return m_Rects[static_cast<std::size_t>(i)]; }
  const RECT& GetLabelRect(int i) const { return m_LabelRects[i]; }
  int GetZeichenObjCount() const { return m_nZeichenObj; }
  const CList<C1ZeichenObj*, C1ZeichenObj*>& GetZeichenObjList() const { return m_ZeichenObj; }
  void SetOrigin(double ox, double oy) { m_dOriginX = ox, m_dOriginY = oy; }

  // outlines of the last drawn figure, load band, bitmap and text
  C1Rect m_LastFigure;
  C1Rect m_LastBand;
  C1Rect m_LastBitmap;
  C1Rect m_LastText;
  // load rectangles indexed by the load drawing's iLast
  C1Rect m_LoadRects[MAX_RECT];
  // end point and end value of the last load band (for the label rule of the load drawing)
  CPoint m_LastBandEnd;
  double m_dLastBandValue;

protected:
  HMODULE m_hBitmapLib; // the bitmap library "Jaspen.dll"; 0 when it is missing

private:
  void Widen(int x, int y);
  int FindOrAdd(const GdiEntry& request, const char* place, const char* fullText, int& top, int* stack,
                const char* stackText);
  void CreateGdiObject(GdiEntry& e);
  void SelectEntry(const GdiEntry& e);
  void ReleaseGdiTable();
  COLORREF ResolveColour(int iColourIndex, COLORREF colour) const;
  UINT AlignFlags(int iAlign) const;

  CDC* m_pDC;         // output, borrowed
  CDC* m_pMeasureDC;  // memory metafile for measuring texts, owned
  int m_iWidth;       // picture extent, internal units
  int m_iHeight;
  int m_iTextUnit;    // internal units
  int m_iLineUnit;
  double m_dFactor;   // stored only
  double m_dScale;    // device units per internal unit
  CPoint m_Pos;
  int m_iMinX, m_iMaxX, m_iMinY, m_iMaxY;
  double m_dOriginX, m_dOriginY; // world units
  int m_bZeichnen;
  int m_iInit;
  COLORREF m_Farben[16];
  int nGDI;
  RECT m_LabelRects[MAX_LABEL_RECT];
  GdiEntry m_GDI[MAX_GDI];
  CPen* m_pPen;
  CBrush* m_pBrush;
  CFont* m_pFont;
  int iPenStack, iBrushStack, iFontStack;
  int m_PenStack[MAX_GDI], m_BrushStack[MAX_GDI], m_FontStack[MAX_GDI];
  int m_nRectCapacity;
  int m_iLastRect;
  std::vector<C1Rect> m_Rects;
  CList<C1ZeichenObj*, C1ZeichenObj*> m_ZeichenObj;
  int m_nZeichenObj;
};

// C1Plot: the drawing context of one report picture. It maps world coordinates to integer
// internal and device units, owns the pens, brushes and fonts of the picture with a stack for
// each, keeps the bounding box and the outlines of what was drawn, and measures texts.
#pragma once

#include "C1Rect.h"

#include <afxtempl.h>
#include <afxwin.h>

#include <vector>

class C1BandPlacement;

#define MAX_GDI 1000
#define MAX_RECT 100
#define MAX_LABEL_RECT 100

// One load of a member as the load drawing takes it (C1Plot::PlotLast); lengths along the
// member in the unit of the member length, everything else in internal units.
struct SPlotLast
{
  int iLast = 0;            // slot among the load rectangles; 0: no overlap bookkeeping
  int iArt = 0;             // load kind: below 10 distributed, 11 and up concentrated
  int x1 = 0, y1 = 0;       // member start
  int x2 = 0, y2 = 0;       // member end
  double dLength = 0.0;     // member length
  CString sText1, sText2;   // labels of the start and the end value
  double dValue1 = 0.0;     // load value at the start and at the end of the load
  double dValue2 = 0.0;
  double dStart = 0.0;      // start of the load from the member start
  double dExtent = 0.0;     // length of the load
  int iGap = 0;             // distance of the band from the member; 0 asks the band placement
  int iStep = 0;            // step handed to the band placement
  int iMaxHeight = 0;       // band height of the reference value
  double dReference = 0.0;  // value drawn with the maximum height; 0 scales the two values
  int iTextHeight = 0;      // label height; 0 or less writes no labels
  C1BandPlacement* pPlacement = nullptr; // borrowed
  int iFill = 0;            // fill kind of the band (SelectFillBrush)
  int iSide = 0;            // -1: the other side of the member
  int bForcePlacement = 0;  // non-zero asks the band placement even with a gap
};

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

  // symbols: arrows, markers, node symbols and dimension lines (internal units; all return 1
  // unless stated)
  int Arrow(int x1, int y1, int x2, int y2, int iEnd, int iPenWidth, int iFill);
  int ForceArrow(int x1, int y1, int x2, int y2, int iEnd, int iPenWidth, int iFill);
  int DrawAxialForce(int x1, int y1, int x2, int y2, double dLength, const CString& sText, double dValue,
                     double dPos, int iHeight, double dReference, int iTextHeight, int iFill);
  int DrawPoint(int x, int y, int iDiameter, int iStyle, int iColourIndex, COLORREF colour);
  int DrawKnoten(int x, int y, const CString& sText, int iTextHeight, double dAngle, int bTickLeft, int bTickBelow,
                 int bTickRight, int bTickAbove, int bFramed);
  int DrawRightAngle(int x1, int y1, int x2, int y2, int px, int py, int iSize, int iQuadrant, int iStyle);
  int DrawStrip(int x1, int y1, int x2, int y2, int iAlong, int iAcross, int iLength, int iWidth, int iOrientation,
                CPoint& P1, CPoint& P2, CPoint& P3, CPoint& P4);
  int DrawStrip2(int x1, int y1, int x2, int y2, int iAlong, int iAcross, int iWidth, int iLength, int iOrientation,
                 CPoint& P1, CPoint& P2, CPoint& P3, CPoint& P4);
  // The start of the dimension line, or (0, 0) with nothing drawn for a value <= 0 without text.
  CPoint Bemassung(int x1, int y1, int x2, int y2, double dValue, int iTextHeight, int iOffset, const CString& sText);
  CPoint BemassungH(int x1, int y1, int x2, int y2, double dValue, int iTextHeight, int iLevelX, int iLevelY,
                    const CString& sText);
  CPoint BemassungV(int x1, int y1, int x2, int y2, double dValue, int iTextHeight, int iLevelX, int iLevelY,
                    const CString& sText);
  // The segment (x3, y3)-(x4, y4) projected on the direction of (x1, y1)-(x2, y2) (Proj) or on its
  // normal (Proj2); side 1 or 2, else (0, 0) and nothing drawn.
  CPoint BemassungProj(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, double dValue,
                       int iTextHeight, int iOffset, int iSide, const CString& sText);
  CPoint BemassungProj2(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, double dValue,
                        int iTextHeight, int iOffset, int iSide, const CString& sText);

  // loads of a member: the gap used (1 for 0), the gap argument when the load misses the member
  int PlotLast(SPlotLast load);
  int DrawLoadBand(CPoint P1, CPoint P2, CPoint P3, CPoint P4, double dValue1, double dValue2,
                   const CString& sText1, const CString& sText2, int iTextHeight, int iFill, int bArrowMode);
  int DrawLoadBandPlain(CPoint P1, CPoint P2, CPoint P3, CPoint P4, const CString& sText, int iTextHeight,
                        int iFill);
  int DrawMomentLoad(CPoint P1, CPoint P2, double dValue, const CString& sText, int iTextHeight, int iFill,
                     double dAngle);
  int DrawSettlement(CPoint P1, CPoint P2, double dValue, const CString& sText, int iTextHeight, int iFill,
                     double dAngle);
  int DrawTwoComponentLoad(CPoint P1, CPoint P2, CPoint P3, CPoint P4, double dValue1, double dValue2,
                           const CString& sText1, const CString& sText2, int iTextHeight, int iWidth1, int iWidth2,
                           int iFill);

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
  // entry i of the table (an empty one outside 0 to GetGdiCount() - 1)
  const GdiEntry& GetGdiEntry(int i) const;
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
  HMODULE m_hBitmapLib; // the bitmap library "Jaspen.dll" (kept for the process); 0 when it is missing

private:
  void Widen(int x, int y);
  int SetCopyPen();            // the previous raster operation (0 when not drawing)
  void RestoreRop(int iPrevious);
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
  std::vector<GdiEntry> m_GDI;  // nGDI + 1 entries, at most MAX_GDI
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

// CFormedPart: the front and side views and the solid model of the selected type, drawn from the
// geometry elements of its part file, and the vertical extent of the views.
#include "CFormedPart.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ConnectionColours.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The corners of an "area": three or four; a triangle's fourth corner is 0, 0.
int AreaCorners(TRELM_HANDLE hArea)
{
  return TRELM_GetInt(hArea, "n") == 3 ? 3 : 4;
}

// The front and side views fill the steel in the steel colour and draw over the fill what must
// stand out from it: the outlines and the bend line in a dark pen, the holes filled with the
// picture's white background inside a dark rim.
constexpr long kContrastPen = RGB(0, 0, 0);
constexpr long kHoleFill = RGB(255, 255, 255);

// The style of the 2D control: kind 0 solid, 1 dash-dotted axis, 3 lines; width 3 draws a closed
// shape as its outline only, 0 fills it.
constexpr long kKindFill = 0, kKindAxis = 1, kKindLine = 3;
constexpr long kWidthFilled = 0, kWidthOutline = 3;

// A hole of radius r at (x, y): a disc of the background, then its rim as two half arcs.
void DrawHole(CPlavox2D* pControl, double x, double y, double r)
{
  pControl->SetStyle(kHoleFill, kKindFill, kWidthFilled, FALSE);
  pControl->DrawCircle(x, y, r);
  pControl->SetStyle(kContrastPen, kKindLine, kWidthOutline, FALSE);
  pControl->DrawArc(x, y, x + r, y, x - r, y);
  pControl->DrawArc(x, y, x - r, y, x + r, y);
}

// A geometry's "fastener" with mirror="y" draws its holes mirrored about the x axis: a part whose
// hole rows are measured away from a bend into the member below it (-1), else as they stand (1).
double MirrorSign(TRELM_HANDLE hFastener)
{
  return CString(TRELM_GetString(hFastener, "mirror")) == "y" ? -1.0 : 1.0;
}

}  // namespace

bool CFormedPart::OpenGeometry(LPCTSTR pszElement, GeometryScope& scope)
{
  scope = GeometryScope();
  CFormedPartFileData d;
  if (!FindSeries(m_Selection.strSeries, d))
    return false;
  scope.hDoc = TRELM_OpenDoc(d.strPath);
  if (!scope.hDoc)
    return false;
  const TRELM_HANDLE hRoot = TRELM_GetRootElement(scope.hDoc);
  for (TRELM_HANDLE t = TRELM_FindFirstChild(hRoot, "type"); t; t = TRELM_FindNextChild(t, "type"))
    if (m_Selection.strType == TRELM_GetString(t, "typeName"))
    {
      scope.hType = t;
      break;
    }
  const TRELM_HANDLE hCommon = TRELM_FindFirstChild(hRoot, "common");
  scope.hGeometry = hCommon ? TRELM_FindFirstChild(hCommon, pszElement) : 0;
  if (!scope.hType || !scope.hGeometry)
  {
    CloseGeometry(scope);
    return false;
  }
  // The variables read the type's values through the type element: it is lent for the definition.
  scope.hSavedType = m_hType;
  m_hType = scope.hType;
  DefineFormulaVariables(scope.hGeometry, false);
  m_hType = scope.hSavedType;
  return true;
}

void CFormedPart::CloseGeometry(GeometryScope& scope)
{
  if (scope.hDoc)
    TRELM_CloseDoc(scope.hDoc);
  scope = GeometryScope();
}

double CFormedPart::EvaluateCoordinate(TRELM_HANDLE h, LPCTSTR pszKey)
{
  CDouble v = CDouble::CreateFromStore(h, pszKey);
  v.m_pParser = &m_Variables;
  return v.GetValue();
}

void CFormedPart::HolePositions(TRELM_HANDLE hType, const CString& strIndex, CArray<double, double>& xs,
                                CArray<double, double>& ys, CArray<double, double>& ds)
{
  xs.RemoveAll();
  ys.RemoveAll();
  ds.RemoveAll();
  const TRELM_HANDLE hHoles = TRELM_FindFirstChild(hType, "holes");
  if (!hHoles)
    return;
  const bool bPartial = TRELM_GetInt(hType, "Teil") == 1 && m_Selection.nF1 == 1;
  const bool bMain = strIndex == "main";
  for (TRELM_HANDLE h = TRELM_FindFirstChild(hHoles, strIndex); h; h = TRELM_FindNextChild(h, strIndex))
  {
    const double x = EvaluateCoordinate(h, "x"), y = EvaluateCoordinate(h, "y"), d = EvaluateCoordinate(h, "d");
    const double xAlt = -(x + EvaluateCoordinate(h, "OffsetX")), yAlt = y + EvaluateCoordinate(h, "OffsetY");
    const int nSwitch = TRELM_GetInt(h, "Switch");
    bool bAtPosition, bAtAlternative;
    if (bPartial)
    {
      // Partial nailing: the holes of the part's own pattern stay, the others move to their
      // alternative positions when switched.
      const bool bOwn = TRELM_GetInt(h, "Teil") == 1;
      bAtPosition = bOwn;
      bAtAlternative = bOwn ? (nSwitch == 0 && bMain) : nSwitch == 1;
    }
    else
    {
      bAtPosition = true;
      bAtAlternative = bMain;
    }
    if (bAtPosition)
    {
      xs.Add(x);
      ys.Add(y);
      ds.Add(d);
    }
    if (bAtAlternative)
    {
      xs.Add(xAlt);
      ys.Add(yAlt);
      ds.Add(d);
    }
  }
}

void CFormedPart::DrawPart2D(CPlavox2D* pControl, bool bFront, double dScale)
{
  if (!pControl)
    return;
  GeometryScope scope;
  if (!OpenGeometry(bFront ? "geo2DF" : "geo2DS", scope))
    return;
  const double f = dScale / 10.0;   // mm in the file, cm drawn
  const long colour = static_cast<long>(GetConnectionColours()[kColourSteel]);

  // The areas filled, then their outlines over every fill, so that an area drawn over another
  // keeps its edges.
  std::vector<std::vector<double>> outlines;
  pControl->SetStyle(colour, kKindFill, kWidthFilled, FALSE);
  for (TRELM_HANDLE a = TRELM_FindFirstChild(scope.hGeometry, "area"); a; a = TRELM_FindNextChild(a, "area"))
  {
    const int n = AreaCorners(a);
    std::vector<double> xy(2 * n);
    const char* xk[] = {"x1", "x2", "x3", "x4"};
    const char* yk[] = {"y1", "y2", "y3", "y4"};
    for (int k = 0; k < n; ++k)
    {
      xy[k] = EvaluateCoordinate(a, xk[k]) * f;
      xy[n + k] = EvaluateCoordinate(a, yk[k]) * f;
    }
    pControl->DrawPolygon(n, xy.data(), xy.data() + n);
    outlines.push_back(std::move(xy));
  }
  if (!outlines.empty())
    pControl->SetStyle(kContrastPen, kKindLine, kWidthOutline, FALSE);
  for (const std::vector<double>& xy : outlines)
  {
    const long n = static_cast<long>(xy.size() / 2);
    pControl->DrawPolygon(n, xy.data(), xy.data() + n);
  }

  // The bend line as an axis over the fill.
  pControl->SetStyle(kContrastPen, kKindAxis, 0, FALSE);
  for (TRELM_HANDLE l = TRELM_FindFirstChild(scope.hGeometry, "line"); l; l = TRELM_FindNextChild(l, "line"))
    pControl->DrawLine(EvaluateCoordinate(l, "x1") * f, EvaluateCoordinate(l, "y1") * f, EvaluateCoordinate(l, "x2") * f, EvaluateCoordinate(l, "y2") * f);

  CArray<double, double> xs, ys, ds;
  for (TRELM_HANDLE h = TRELM_FindFirstChild(scope.hGeometry, "fastener"); h;
       h = TRELM_FindNextChild(h, "fastener"))
  {
    HolePositions(scope.hType, TRELM_GetString(h, "Index"), xs, ys, ds);
    const double sy = MirrorSign(h);
    for (INT_PTR k = 0; k < xs.GetSize(); ++k)
      DrawHole(pControl, xs[k] * f, sy * ys[k] * f, ds[k] / 2.0 * f);
  }
  CloseGeometry(scope);
}

void CFormedPart::DrawPart3D(CPlavox3D* pControl, double dScale, bool bCorrection)
{
  if (!pControl)
    return;
  GeometryScope scope;
  if (!OpenGeometry("geo3D", scope))
    return;
  const double f = dScale / 10.0;
  const long colour = static_cast<long>(GetConnectionColours()[kColourSteel]);
  pControl->SetFont(colour, FALSE, "Arial", 14, 0.0f);

  const auto point = [this, f](TRELM_HANDLE h, const char* kx, const char* ky, const char* kz, float* p) {
    p[0] = static_cast<float>(EvaluateCoordinate(h, kx) * f);
    p[1] = static_cast<float>(EvaluateCoordinate(h, ky) * f);
    p[2] = static_cast<float>(EvaluateCoordinate(h, kz) * f);
  };

  for (TRELM_HANDLE pr = TRELM_FindFirstChild(scope.hGeometry, "profile"); pr;
       pr = TRELM_FindNextChild(pr, "profile"))
  {
    float P[3], Q[3];
    point(pr, "xa", "ya", "za", P);
    point(pr, "xe", "ye", "ze", Q);
    for (TRELM_HANDLE a = TRELM_FindFirstChild(pr, "area"); a; a = TRELM_FindNextChild(a, "area"))
    {
      const int n = AreaCorners(a);
      float xy[8] = {0, 0, 0, 0, 0, 0, 0, 0};
      const char* xk[] = {"x1", "x2", "x3", "x4"};
      const char* yk[] = {"y1", "y2", "y3", "y4"};
      for (int k = 0; k < n; ++k)
      {
        xy[2 * k] = static_cast<float>(EvaluateCoordinate(a, xk[k]) * f);
        xy[2 * k + 1] = static_cast<float>(EvaluateCoordinate(a, yk[k]) * f);
      }
      const long id = pControl->DefineProfile(n, xy);
      const float correction = bCorrection ? static_cast<float>(TRELM_GetDouble(a, "correction")) : 0.0f;
      pControl->DrawBar(P, Q, id, id, correction);
      pControl->Refresh();
    }
  }

  for (TRELM_HANDLE c = TRELM_FindFirstChild(scope.hGeometry, "circle"); c; c = TRELM_FindNextChild(c, "circle"))
  {
    const double xa = EvaluateCoordinate(c, "xa"), ya = EvaluateCoordinate(c, "ya"), za = EvaluateCoordinate(c, "za");
    const double dx = EvaluateCoordinate(c, "xe") - xa, dy = EvaluateCoordinate(c, "ye") - ya, dz = EvaluateCoordinate(c, "ze") - za;
    const float rh = static_cast<float>(EvaluateCoordinate(c, "rh") * f), r = static_cast<float>(EvaluateCoordinate(c, "r") * f);
    // The rim first, a tenth of the length long and set back by 0.1 scaled cm, then the body.
    const float rimStart[3] = {static_cast<float>(xa * f - 0.1 * dScale), static_cast<float>(ya * f),
                               static_cast<float>(za * f)};
    const float rimAxis[3] = {static_cast<float>(dx * dScale / 100.0), static_cast<float>(dy * dScale / 100.0),
                              static_cast<float>(dz * dScale / 100.0)};
    pControl->DrawCylinder(rimStart, rimAxis, rh, rh);
    const float start[3] = {static_cast<float>(xa * f), static_cast<float>(ya * f), static_cast<float>(za * f)};
    const float axis[3] = {static_cast<float>(dx * f), static_cast<float>(dy * f), static_cast<float>(dz * f)};
    pControl->DrawCylinder(start, axis, r, r);
  }

  // Fasteners in cm, unscaled: every caller draws the model at scale 1.
  CArray<double, double> xs, ys, ds;
  for (TRELM_HANDLE h = TRELM_FindFirstChild(scope.hGeometry, "fastener"); h;
       h = TRELM_FindNextChild(h, "fastener"))
  {
    const CString index = TRELM_GetString(h, "Index");
    const CString dir = TRELM_GetString(h, "dir");
    const double b = (index == "main" ? m_Main : m_Sub).b.GetValue();
    const float e = static_cast<float>(b / 2.0 + 0.01);
    HolePositions(scope.hType, index, xs, ys, ds);
    const double sy = MirrorSign(h);
    for (INT_PTR k = 0; k < xs.GetSize(); ++k)
    {
      const double r = ds[k] / 20.0;
      float ring[50];
      for (int i = 0; i < 25; ++i)
      {
        const double t = 2.0 * i * kPi / 25.0;
        ring[2 * i] = static_cast<float>(r * std::cos(t));
        ring[2 * i + 1] = static_cast<float>(r * std::sin(t));
      }
      const long id = pControl->DefineProfile(25, ring);
      const float u = static_cast<float>(xs[k] / 10.0), v = static_cast<float>(sy * ys[k] / 10.0);
      float A[3], B[3];
      if (dir == "x")
      {
        A[0] = -e, A[1] = u, A[2] = v;
        B[0] = e, B[1] = u, B[2] = v;
      }
      else if (dir == "y")
      {
        A[0] = u, A[1] = -e, A[2] = v;
        B[0] = u, B[1] = e, B[2] = v;
      }
      else
      {
        A[0] = u, A[1] = v, A[2] = -e;
        B[0] = u, B[1] = v, B[2] = e;
      }
      pControl->DrawBar(A, B, id, id, 0.0f);
    }
  }
  CloseGeometry(scope);
}

void CFormedPart::GetVerticalExtent(double& dLowest, double& dHighest)
{
  dLowest = dHighest = 0.0;
  const char* views[] = {"geo2DF", "geo2DS"};
  for (const char* view : views)
  {
    GeometryScope scope;
    if (!OpenGeometry(view, scope))
      continue;
    const auto take = [&](double y) {
      dLowest = std::min(dLowest, y);
      dHighest = std::max(dHighest, y);
    };
    for (TRELM_HANDLE a = TRELM_FindFirstChild(scope.hGeometry, "area"); a; a = TRELM_FindNextChild(a, "area"))
    {
      take(EvaluateCoordinate(a, "y1"));
      take(EvaluateCoordinate(a, "y2"));
      take(EvaluateCoordinate(a, "y3"));
      take(AreaCorners(a) == 4 ? EvaluateCoordinate(a, "y4") : 0.0);
    }
    for (TRELM_HANDLE l = TRELM_FindFirstChild(scope.hGeometry, "line"); l; l = TRELM_FindNextChild(l, "line"))
    {
      take(EvaluateCoordinate(l, "y1"));
      take(EvaluateCoordinate(l, "y2"));
    }
    CloseGeometry(scope);
  }
  dLowest /= 10.0;
  dHighest /= 10.0;
}

// The ridge detail's views: the 2D elevation of rafters, plates or purlin, anchors and board, the
// section through the plates, the 3D model and the plate fastener fields.
#include "CConnectionDraw.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ConnectionColours.h"
#include "RidgeGeometry.h"
#include "RoofDetailElements.h"

#include <cmath>
#include <utility>
#include <vector>

namespace
{
// A polygon of the elevation as the 2D control takes it.
void Polygon2D(CPlavox2D& g, std::initializer_list<RidgePoint> points)
{
  std::vector<double> xs, ys;
  for (const RidgePoint& p : points)
  {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  g.DrawPolygon(static_cast<long>(xs.size()), xs.data(), ys.data());
}

// A filled shape: in the current fill style, then its outline in black.
template <class Draw> void FilledThenOutlined(CPlavox2D& g, Draw draw)
{
  draw();
  g.SetStyle(0, 0, 3, FALSE);
  draw();
}

// The faces of the 3D model: points of the elevation at a depth w, written (x, w, y).
class Faces3D
{
public:
  explicit Faces3D(CPlavox3D& c) : m_c(c) {}
  // An outline of the elevation at the depth w.
  void Outline(std::initializer_list<RidgePoint> points, double w)
  {
    std::vector<float> v;
    for (const RidgePoint& p : points)
      Push(v, p, w);
    Face(v);
  }
  // The face swept by the edge A-B from w1 to w2 ("band": A, A', B', B; "strip": A, B, B', A').
  void Band(RidgePoint a, RidgePoint b, double w1, double w2) { Quad({{a, w1}, {a, w2}, {b, w2}, {b, w1}}); }
  void Strip(RidgePoint a, RidgePoint b, double w1, double w2) { Quad({{a, w1}, {b, w1}, {b, w2}, {a, w2}}); }

private:
  static void Push(std::vector<float>& v, RidgePoint p, double w)
  {
    v.push_back(static_cast<float>(p.x));
    v.push_back(static_cast<float>(w));
    v.push_back(static_cast<float>(p.y));
  }
  void Quad(std::initializer_list<std::pair<RidgePoint, double>> corners)
  {
    std::vector<float> v;
    for (const auto& [p, w] : corners)
      Push(v, p, w);
    Face(v);
  }
  void Face(const std::vector<float>& v) { m_c.DrawPolygonPtr(static_cast<short>(v.size() / 3), v.data(), TRUE); }
  CPlavox3D& m_c;
};

void Box3D(CPlavox3D& c, double x1, double w1, double y1, double x2, double w2, double y2)
{
  const float corners[6] = {static_cast<float>(x1), static_cast<float>(w1), static_cast<float>(y1),
                            static_cast<float>(x2), static_cast<float>(w2), static_cast<float>(y2)};
  c.DrawBox(corners, TRUE, TRUE);
}
} // namespace

void CConnectionDraw::DrawRidgeViews(const RoofDetailElements& e, const RidgeGeometry& g, BYTE f3, long nDetail)
{
  CPlavox2D& p2 = *m_pPlavox2D;
  const COLORREF* colours = GetConnectionColours();
  const long fill = static_cast<long>(colours[8]);
  const bool full = nDetail == 1;
  const bool plates = m_Members[2].Exist == 1, board = m_Members[3].Exist == 1;
  const bool steel = IsSteel(4);
  const double sL = std::sin(g.alphaL), cL = std::cos(g.alphaL), sR = std::sin(g.alphaR), cR = std::cos(g.alphaR);
  const double tL = std::tan(g.alphaL), tR = std::tan(g.alphaR);
  const double wL = g.hL / sL, wR = g.hR / sR;   // horizontal widths of the rafters
  // The rafter anchors exist under the newer German and the European codes, without an annex
  // beyond the German one.
  const bool anchors = (m_nNorm == 1 || m_nNorm == 2) && m_nNAD <= 1;
  const TRELM_HANDLE hAnchorIn = m_bOwnProgram ? e.hDetailInput : m_hInput;
  const TRELM_HANDLE hAnchorResult = m_bOwnProgram ? e.hDetailResult : e.hResultRoot;

  // ---- 2D elevation
  p2.Graph2DDispatch21(21, 0);
  p2.SetStyle(fill, 0, 0, FALSE);
  if (full)
    FilledThenOutlined(p2, [&] { Polygon2D(p2, {g.P0, g.P1, g.P2, g.P3}); });
  p2.SetStyle(fill, 0, 0, FALSE);
  if (full)
    FilledThenOutlined(p2, [&] { Polygon2D(p2, {g.Q0, g.Q1, g.Q2, g.Q3}); });
  p2.SetStyle(fill, 0, 0, FALSE);
  if (plates)
  {
    // The left side view shows the plate over the left rafter only.
    const double xTopR = full ? g.xTopR : g.xTopL + wL, xBottomR = full ? g.xBottomR : g.xBottomL + wL;
    FilledThenOutlined(p2, [&] {
      Polygon2D(p2, {{g.xTopL, g.yTop}, {xTopR, g.yTop}, {xBottomR, g.yBottom}, {g.xBottomL, g.yBottom}});
    });
    // The rafter undersides hidden behind the plate, up to the plate's top or the plumb cuts.
    RidgePoint eL{g.xTopL + wL, g.yTop}, eR{g.xTopR - wR, g.yTop};
    if (g.yTop > g.yA - g.hL / cL)
    {
      eL = g.P2;
      eR = g.Q2;
    }
    DrawDashedLine(g.xBottomL + wL, g.yBottom, eL.x, eL.y, 7, 0);
    if (full)
    {
      DrawDashedLine(g.xBottomR - wR, g.yBottom, eR.x, eR.y, 7, 0);
      DrawDashedLine(g.xA, eL.y, g.xA, eR.y, 3, 0);
    }
  }
  else
  {
    if (!steel)
      FilledThenOutlined(p2, [&] { p2.DrawRectangle(g.xTopL, g.yBottom, g.xTopR, g.yPurlin); });
    else
    {
      // The notches are cut out of the rafters over a steel purlin.
      p2.SetStyle(0xFFFFFF, 0, 0, FALSE);
      p2.DrawRectangle(g.xTopL, g.yPurlin, g.xTopL + g.tvL / sL, g.yPurlin - g.tvL / cL);
      p2.DrawRectangle(g.xTopR, g.yPurlin, g.xTopR - g.tvR / sR, g.yPurlin - g.tvR / cR);
    }
    if (anchors)
    {
      DrawAnchorage2D(hAnchorIn, hAnchorResult, g.xTopL, g.yPurlin, 1, f3);
      DrawAnchorage2D(hAnchorIn, hAnchorResult, g.xTopR, g.yPurlin, 2, f3);
    }
    if (steel)
    {
      // The section's outline mirrored, its reference corner at the purlin's top left.
      const CBauteil& purlin = m_Members[4];
      const INT_PTR n = std::min(purlin.OutlineX.GetSize(), purlin.OutlineY.GetSize());
      std::vector<double> xs, ys;
      for (INT_PTR i = 0; i < n; ++i)
      {
        xs.push_back(-purlin.OutlineX[i]);
        ys.push_back(purlin.OutlineY[i]);
      }
      p2.SetStyle(static_cast<long>(purlin.GetMaterialColour()), 0, 0, FALSE);
      p2.Graph2DDispatch39(g.xTopL + purlin.OutlineOffsetX, g.yPurlin - purlin.OutlineOffsetY, 1.0, 0.0, 0.0, 1.0);
      FilledThenOutlined(p2, [&] { p2.DrawPolygon(static_cast<long>(n), xs.data(), ys.data()); });
      p2.Graph2DDispatch39(0.0, 0.0, 1.0, 0.0, 0.0, 1.0);
    }
  }
  if (full && board)
  {
    p2.SetStyle(fill, 0, 0, FALSE);
    FilledThenOutlined(p2, [&] { p2.DrawRectangle(g.xA - 2.5, g.yBoard, g.xA + 2.5, g.yA); });
  }
  if (full && plates)
  {
    // The section along the ridge: the two plates on the faces of the right rafter.
    const double x = g.xSection;
    p2.SetStyle(fill, 0, 0, FALSE);
    p2.DrawRectangle(x - g.bLa, g.yTop, x, g.yBottom);
    p2.DrawRectangle(x + g.bR, g.yTop, x + g.bR + g.bLa, g.yBottom);
    p2.DrawRectangle(x, g.yA, x + g.bR, g.Q3.y);
    p2.SetStyle(0, 0, 0, FALSE);
    p2.DrawLine(x, g.yA, x + g.bR, g.yA);
    p2.DrawLine(x, g.yTop, x, g.yBottom);
    p2.DrawLine(x + g.bR, g.yTop, x + g.bR, g.yBottom);
    p2.DrawLine(x, g.Q0.y, x + g.bR, g.Q0.y);
    DrawDashedLine(x, g.yBoard, x + g.bR, g.yBoard, 5, 0);
  }

  // ---- 3D model
  const double d0 = static_cast<float>((g.bL - g.bR) / 2.0);   // centres the right rafter on the left one
  if (m_pPlavox3D)
  {
    CPlavox3D& p3 = *m_pPlavox3D;
    Faces3D f(p3);
    const double bL = g.bL, bR = g.bR;
    p3.SetFont(fill, FALSE, "Arial", 14, 0.0f);
    if (plates)
    {
      for (double w : {0.0, bL})
        f.Outline({g.P0, g.P1, g.P2, g.P3}, w);
      for (double w : {d0, d0 + bR})
        f.Outline({g.Q0, g.Q1, g.Q2, g.Q3}, w);
      f.Band(g.P3, g.P2, 0.0, bL);
      f.Band(g.Q3, g.Q2, d0, d0 + bR);
    }
    else
    {
      for (double w : {0.0, bL})
        f.Outline({g.P0, g.P1, g.P2, g.N1, g.N2, g.N3, g.P3}, w);
      for (double w : {d0, d0 + bR})
        f.Outline({g.Q0, g.Q1, g.Q2, g.M1, g.M2, g.M3, g.Q3}, w);
      f.Band(g.P3, g.N3, 0.0, bL);
      f.Band(g.N1, g.P2, 0.0, bL);
      f.Band(g.N2, g.N3, 0.0, bL);
      f.Band(g.Q3, g.M3, d0, d0 + bR);
      f.Band(g.M1, g.Q2, d0, d0 + bR);
      f.Band(g.M2, g.M3, d0, d0 + bR);
    }
    f.Band(g.P0, g.P1, 0.0, bL);
    f.Band(g.Q0, g.Q1, d0, d0 + bR);
    f.Band(g.P3, g.P0, 0.0, bL);
    f.Band(g.Q3, g.Q0, d0, d0 + bR);
    if (board)
      Box3D(p3, g.xA - 2.5, -2.0 * g.dz, g.yA, g.xA + 2.5, bL + 2.0 * g.dz, g.yBoard);
    if (plates)
    {
      const RidgePoint tl{g.xTopL, g.yTop}, tr{g.xTopR, g.yTop}, br{g.xBottomR, g.yBottom}, bl{g.xBottomL, g.yBottom};
      for (double w : {-g.bLa, 0.0, bL + g.bLa, bL})
        f.Outline({tl, tr, br, bl}, w);
      f.Strip(tl, tr, -g.bLa, 0.0);
      f.Strip(tl, tr, bL, bL + g.bLa);
      f.Strip(bl, br, -g.bLa, 0.0);
      f.Strip(bl, br, bL, bL + g.bLa);
      f.Strip(tl, bl, -g.bLa, bL + g.bLa);
      f.Strip(tr, br, -g.bLa, bL + g.bLa);
    }
    else if (!steel)
      Box3D(p3, g.xTopL, -2.0 * g.dz, g.yPurlin, g.xTopR, bL + 2.0 * g.dz, g.yBottom);
    else
    {
      const CBauteil& purlin = m_Members[4];
      const long colour = static_cast<long>(purlin.GetMaterialColour());
      p3.Graph3DDispatch42(0, colour);
      const long id = p3.DefineProfile(static_cast<long>(purlin.OutlinePoints.GetSize() / 2), purlin.OutlinePoints.GetData());
      p3.SetFont(colour, FALSE, "Arial", 14, 5.0f);
      const double x = g.xTopL + purlin.OutlineOffsetX, y = g.yPurlin - purlin.OutlineOffsetY;
      const float start[3] = {static_cast<float>(x), static_cast<float>(-2.0 * g.dz), static_cast<float>(y)};
      const float end[3] = {static_cast<float>(x), static_cast<float>(bL + 2.0 * g.dz), static_cast<float>(y)};
      p3.DrawExtrusion(start, end, id, id, 0.0f);
      if (anchors)
      {
        DrawAnchorage3D(hAnchorIn, hAnchorResult, g.xTopL, 0.0, g.yPurlin, 1, f3);
        DrawAnchorage3D(hAnchorIn, hAnchorResult, g.xTopR, 0.0, g.yPurlin, 2, f3);
        DrawAnchorage3D(hAnchorIn, hAnchorResult, g.xTopL, bL, g.yPurlin, 5, f3);
        DrawAnchorage3D(hAnchorIn, hAnchorResult, g.xTopR, d0 + bR, g.yPurlin, 6, f3);
      }
    }
    p3.Refresh();
  }
  p2.Graph2DDispatch55();

  // ---- Fastener fields of the plates
  if ((TRELM_GetInt(m_hInput, "AnzFirst") != 0 || !m_bOwnProgram) && plates)
  {
    CVerbind& vg = m_Groups[0];
    if (!e.bCheck && !f3 && g.designTask == 1)
    {
      // The count is still to be designed: the middle 60 % of each rafter's part of the plate,
      // outlined dashed.
      const double t = 0.2 * (g.yTop - g.yBottom), y1 = g.yBottom + t, y2 = g.yTop - t;
      const RidgePoint a1{g.xBottomL + t / tL + 0.2 * wL, y1}, a2{g.xBottomL + t / tL + 0.8 * wL, y1};
      const RidgePoint a3{g.xTopL - t / tL + 0.8 * wL, y2}, a4{g.xTopL - t / tL + 0.2 * wL, y2};
      const RidgePoint b1{g.xBottomR - t / tR - 0.2 * wR, y1}, b2{g.xBottomR - t / tR - 0.8 * wR, y1};
      const RidgePoint b3{g.xTopR + t / tR - 0.8 * wR, y2}, b4{g.xTopR + t / tR - 0.2 * wR, y2};
      for (const auto& field : {std::vector<RidgePoint>{a1, a2, a3, a4}, std::vector<RidgePoint>{b1, b2, b3, b4}})
        for (std::size_t i = 0; i < 4; ++i)
          DrawDashedLine(field[i].x, field[i].y, field[(i + 1) % 4].x, field[(i + 1) % 4].y, 5, 0);
      if (m_pPlavox3D)
      {
        Faces3D f(*m_pPlavox3D);
        const double front = -g.bLa - 0.1, back = g.bL + g.bLa + 0.1;
        for (const auto& field : {std::vector<RidgePoint>{a1, a2, a3, a4}, std::vector<RidgePoint>{b1, b2, b3, b4}})
          for (double w : {front, back})
          {
            m_pPlavox3D->SetFont(static_cast<long>(colours[7]), FALSE, "Arial", 14, 5.0f);
            f.Outline({field[0], field[1], field[2], field[3]}, w);
          }
      }
    }
    else if (vg.m_arrSizes.GetSize() > 0)
    {
      const double y = g.yBottom + 0.5 * g.hLa;
      vg.SetDrawOffsets(0.0, 0.0, 0.0, 1.0, true);
      vg.SetConnectionSystem(20);
      vg.SetColour2D(static_cast<int>(colours[1]));
      vg.SetColour3D(static_cast<int>(colours[1]));
      vg.SetMemberSize(true, g.bLa, g.hLa);
      vg.SetMemberSize(false, g.bL, g.hL);
      vg.SetMemberAngles(0.0, g.alphaL, true);
      vg.UpdateMinimumDistances(8);
      vg.ApplyMinimumSpacingsAtAngle();
      const double x0 =
          (g.xBottomL + g.xTopL + wL) / 2.0 - (vg.AnzF - 1) / 2.0 * vg.aup.GetValue() - vg.arp.GetValue();
      vg.SetOffset(0.0);
      vg.SetOrigin(x0, y, 0.0, true, true);
      vg.DrawPlan(&p2, colours[2]);
      vg.SetOrigin(-x0, y, 0.0, false, true);
      if (m_pPlavox3D)
        vg.Draw3D(m_pPlavox3D, M_PI / 2.0, M_PI, -0.5 * g.bL, m_bShowAxes);
      if (full)
      {
        vg.SetMemberSize(false, g.bR, g.hR);
        vg.SetMemberAngles(0.0, g.alphaR, true);
        vg.UpdateMinimumDistances(8);
        vg.ApplyMinimumSpacingsAtAngle();
        vg.SetOffset(0.0);
        const double x1 =
            (g.xBottomR + g.xTopR - wR) / 2.0 + (vg.AnzF - 1) / 2.0 * vg.aup.GetValue() + vg.arp.GetValue();
        vg.SetOrigin(x1, y, 0.0, false, true);
        vg.DrawPlan(&p2, colours[2]);
        vg.SetOrigin(-x1, y, 0.0, true, true);
        if (m_pPlavox3D)
          vg.Draw3D(m_pPlavox3D, M_PI / 2.0, M_PI, -0.5 * g.bL, m_bShowAxes);
      }
    }
  }
  p2.Graph2DDispatch15();
}

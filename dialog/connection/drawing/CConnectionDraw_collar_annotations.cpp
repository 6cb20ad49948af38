// CConnectionDraw: the layers over the collar-beam detail's views: the dimension chains of the
// members, plates and fastener spacings with the fastener-size labels and the rafter's angle,
// the five internal forces as arrows, and the utilisation charts of rafter, collar beam and plates.
#include "CConnectionDraw.h"
#include "CollarGeometry.h"
#include "ConnectionDrawingTexts.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr long kBlue = 0xC04040;
constexpr long kRed = 0x4040C0;
constexpr long kWhite = 0xFFFFFF;

// How far out the second of two parallel chains stands, the first standing 10 out: beyond the
// first by more than a text row at the size the report prints it (the charts below widen the
// picture, so its texts are larger in drawing units), so that each chain's texts keep their row.
constexpr double kSecondChain = 45.0;

// One 3D dimension with its tag (none below 0).
struct Dim3
{
  CConnectionDraw& draw;
  void operator()(long nTag, P3 from, P3 to, P3 through, P3 direction, LPCTSTR pszText) const
  {
    if (nTag >= 0)
      draw.Group3D(nTag);
    draw.m_pPlavox3D->DrawDimension(from, to, through, direction, pszText);
  }
};

// One 2D dimension: the tag (none below 0), the points, the offset of the dimension line, the
// first size (the second is 5), the text and the first and last trailing values.
struct Dim2
{
  CConnectionDraw& draw;
  void operator()(long nTag, double x1, double y1, double x2, double y2, double ox, double oy, double dSize,
                  LPCTSTR pszText, short k1 = 0, short k3 = 0) const
  {
    if (nTag >= 0)
      draw.m_pPlavox2D->Graph2DDispatch21(nTag, 2);
    draw.m_pPlavox2D->DrawDimension(x1, y1, x2, y2, ox, oy, dSize, 5.0, pszText, k1, FALSE, k3);
  }
};

// A fastener-size label at the end of its leader.
void Leader3D(CPlavox3D& q, const P3& from, const P3& tip, LPCTSTR pszLabel)
{
  const float leader[6] = {from.v[0], from.v[1], from.v[2], tip.v[0], tip.v[1], tip.v[2]};
  q.DrawPolyline(2, leader);
  q.DrawText(tip, pszLabel);
}

CString MemberText2D(const CString& strLabel) { return Label2D(strLabel, "%.0f"); }

}  // namespace

void CConnectionDraw::DrawCollarBeamAnnotations(const RoofDetailElements& e, const CollarGeometry& g,
                                                BYTE bDimensions, BYTE bForces, BYTE bResults, long nCode)
{
  CPlavox2D& p = *m_pPlavox2D;
  const bool b3D = m_bDraw3D && m_pPlavox3D;
  const bool bCounted = !m_bOwnProgram || TRELM_GetInt(m_hInput, "AnzKehlb") != 0;
  const CVerbind& g0 = m_Groups[0];
  const CVerbind& g1 = m_Groups[1];
  const double c = std::cos(g.alpha), s = std::sin(g.alpha), t = std::tan(g.alpha);
  const double hKb = g.hKb, h2 = 2.0 * hKb, bSp = g.bSp, bKb = g.bKb, bLa = g.bLa, dLa = g.dLa;
  const double ars0 = g0.ars.GetValue(), aup0 = g0.aup.GetValue(),
               aus0 = g0.aus.GetValue();
  const double arp1 = g1.arp.GetValue(), ars1 = g1.ars.GetValue(), aup1 = g1.aup.GetValue(),
               aus1 = g1.aus.GetValue();
  const CollarPoint* S = g.S;
  const CollarPoint* C = g.C;
  const int nF0 = g.nF0, nS0 = g.nS0, nF1 = g.nF1, nS1 = g.nS1;
  // The plates' lengths need the rafter's depth and angle as given and group 1 laid out.
  const bool bPlateLengths = m_Members[0].h.GetValue() != 0.0 && m_Members[0].WinkG.GetValue() != 0.0 &&
                             g1.AnzF != 0 && g1.AnzS != 0;
  const CString label0 = g.SizeLabel(0, g0), label1 = g.SizeLabel(1, g1);

  // ---- Dimensions
  if (bDimensions && bCounted)
  {
    if (b3D)
    {
      CPlavox3D& q = *m_pPlavox3D;
      const Dim3 dim{*this};
      // A group's end distance and row spacing across the beam on the outside at depth −w.
      const auto rows3D = [&](long nTag, double w, double z, double aus, int nS, double dx, const CString& text) {
        const P3 side(g.xPlate - dx, -w, 0), up(0, 0, 1);
        if (nS > 0)
          dim(1, {g.xPlate, -w, hKb}, {g.xPlate, -w, z}, side, up, text);
        if (nS > 1)
          dim(nTag, {g.xPlate, -w, z}, {g.xPlate, -w, z + aus}, side, up, text);
      };
      q.SetFont(0, FALSE, "Arial", 14, 5.0f);
      q.Graph3DDispatch19(0, FALSE, 1, 1.0f);
      dim(32, {S[1].x, bSp, S[1].y}, {S[2].x, bSp, S[2].y}, {S[1].x + 10 * c, bSp, S[1].y + 10 * s}, {s, 0, -c},
          g.textHSp);
      dim(33, {S[2].x, 0, S[2].y}, {S[2].x, bSp, S[2].y}, {S[2].x + 10 * c, 0, S[2].y + 10 * s}, {0, 1, 0},
          g.textBSp);
      if (g.nTeile == 0)
      {
        if (bPlateLengths && !g.HidesSpacings(1))
        {
          const CString text = g.SpacingText(1, false);
          Group3D(1);
          dim(-1, {g.xIn2 - g.hSp / s, -bLa, h2}, {g.xPlateEnd, -bLa, h2}, {g.xIn2, -bLa, h2 + 10}, {1, 0, 0}, text);
          dim(-1, {g.xPlate, -bLa, hKb}, {g.xPlateEnd, -bLa, h2}, {g.xIn2, -bLa, hKb - 10}, {1, 0, 0}, text);
        }
        const double x1 = C[1].x, x2 = C[2].x, yL = hKb + dLa, yU = h2 - dLa, wF = bKb + bLa;
        dim(37, {x1, bKb, hKb}, {x2, bKb, h2}, {x1 + 10, bKb, hKb}, {0, 0, 1}, g.textHKb);
        dim(38, {x1, 0, hKb}, {x1, bKb, hKb}, {x1 + 10, bKb, hKb}, {0, 1, 0}, g.textBKb);
        dim(34, {x1, 0, yL}, {x2, 0, yU}, {x1 + 10, 0, hKb}, {0, 0, 1}, g.textHLa);
        dim(35, {x1, -bLa, yL}, {x1, 0, yL}, {x1 + 10, bKb, yL}, {0, 1, 0}, g.textBLa);
        dim(34, {x1, wF, yL}, {x2, wF, yU}, {x1 + 10, wF, hKb}, {0, 0, 1}, g.textHLa);
        dim(35, {x1, bKb, yL}, {x1, wF, yL}, {x1 + 10, bKb, yL}, {0, 1, 0}, g.textBLa);
        if (!g.HidesSpacings(1))
        {
          const CString text = g.SpacingText(1, true);
          const double z1 = hKb + ars1, xLast = g.xCol1 + (nF1 - 1) * aup1;
          const P3 line(0, -20, z1), along(1, 0, 0);
          if (nF1 > 1)
            dim(94, {g.xCol1, 0, z1}, {g.xCol1 + aup1, 0, z1}, line, along, text);
          if (nF1 > 2)
            dim(94, {g.xCol1 + (nF1 - 2) * aup1, 0, z1}, {xLast, 0, z1}, line, along, text);
          if (nF1 > 0)
            dim(95, {xLast, 0, z1}, {g.xPlateEnd, 0, z1}, line, along, text);
          rows3D(96, bLa, z1, aus1, nS1, 10, text);
        }
        if (nS1 != 0 && nF1 != 0)
        {
          q.SetFont(0, FALSE, "Arial", 14, 5.0f);
          const double a = nF1 >= 2 ? aus1 : 0.0;
          Leader3D(q, P3(g.xIn2 + a, -bLa, 1.5 * hKb), P3(g.xIn2 + a + 10, -bLa - 10, 1.5 * hKb + 10), label1);
        }
      }
      else
      {
        const double x1 = C[1].x, x2 = C[2].x, wF = bSp + bKb;
        dim(37, {x1, 0, hKb}, {x2, 0, h2}, {x1 + 10, 0, hKb}, {0, 0, 1}, g.textHKb);
        dim(38, {x1, -bKb, hKb}, {x1, 0, hKb}, {x1 + 10, bKb, hKb}, {0, 1, 0}, g.textBKb);
        dim(37, {x1, wF, hKb}, {x2, wF, h2}, {x1 + 10, wF, hKb}, {0, 0, 1}, g.textHKb);
        dim(38, {x1, bSp, hKb}, {x1, wF, hKb}, {x1 + 10, bKb, hKb}, {0, 1, 0}, g.textBKb);
      }
      if (nS0 != 0 && nF0 != 0)
      {
        q.SetFont(0, FALSE, "Arial", 14, 5.0f);
        // Outside the beam half only for the plain two-part beam.
        const double w = g.nTeile == 1 ? bKb : bLa;
        Leader3D(q, P3(g.xAxis, -w, 1.5 * hKb), P3(g.xAxis - 10, -w - 10, 1.5 * hKb + 10), label0);
      }
      if (!g.HidesSpacings(0))
      {
        const CString text = g.SpacingText(0, true);
        const double z0 = hKb + ars0, w = g.nTeile != 0 ? bKb : bLa;
        const P3 line(0, -20, z0), along(1, 0, 0);
        if (nF0 > 1)
          dim(91, {g.xCol0, 0, z0}, {g.xCol0 + aup0, 0, z0}, line, along, text);
        if (nF0 > 2)
          dim(91, {g.xCol0 + (nF0 - 2) * aup0, 0, z0}, {g.xCol0 + (nF0 - 1) * aup0, 0, z0}, line, along, text);
        if (nF0 > 0)
          dim(92, {g.xPlate, 0, z0}, {g.xCol0, 0, z0}, line, along, text);
        rows3D(93, w, z0, aus0, nS0, 20, text);
      }
    }

    const Dim2 dim{*this};
    // A group's end distance and row spacing at the plates' lower corner on the outer face.
    const auto rows2D = [&](long nTag, double ars, double aus, int nS, double ox, const CString& text) {
      if (nS > 0)
        dim(1, g.xPlate, hKb, g.xPlate, hKb + ars, ox, 0, 5, text, 1);
      if (nS > 1)
        dim(nTag, g.xPlate, hKb + ars, g.xPlate, hKb + ars + aus, ox, 0, 5, text, 1);
    };
    // The chains of the fastener pictures: across the rows at x and along them from x0.
    const auto chainAcross = [&](double x, int nS, double ars, double aus) {
      if (nS > 0)
        dim(-1, x, hKb, x, hKb + ars, -10, 0, 3, "", 1);
      if (nS > 2)
        dim(-1, x, hKb + ars + aus, x, hKb + ars + 2 * aus, -10, 0, 3, "", 1);
      if (nS == 2)
        dim(-1, x, hKb + ars, x, hKb + ars + aus, -10, 0, 3, "", 1);
    };
    const auto chainAlong = [&](double x0, int nF, double aup) {
      if (nF > 2)
        dim(-1, x0 + aup, hKb, x0 + 2 * aup, hKb, 0, -10, 3, "", 1);
      if (nF == 2)
        dim(-1, x0, hKb, x0 + aup, hKb, 0, -10, 3, "", 1);
    };
    p.SetStyle(0, 0, 0, TRUE);
    if (nCode == 2)
    {
      const double xS = g.xSection, yLow = S[3].y, xE = g.xEnd;
      // The fastener chain under the collar beam stands below the rafter's lower end, its texts
      // clear of the rafter and of its angle; the plates' lower length a text row further down.
      const double yChain = std::min(hKb - 10.0, S[3].y - 3.0), yLower = yChain - 16.0;
      dim(32, S[0].x, S[0].y, S[3].x, S[3].y, -10 * c, -10 * s, 5, MemberText2D(g.textHSp));
      dim(33, xS, yLow, xS + bSp, yLow, 0, -10, 5, MemberText2D(g.textBSp));
      if (g.nTeile == 0)
      {
        if (!g.HidesSpacings(1))
        {
          const CString text = g.SpacingText(1, false);
          p.Graph2DDispatch21(1, 0);
          if (bPlateLengths)
          {
            // the upper edge's length above the rafter's drawn end, its line clear of the rafter;
            // the lower edge's a text row below the fastener chain
            const double yUpper = g.yP2;
            dim(-1, g.u2, yUpper, g.xPlateEnd, yUpper, 0, g.yTopSp + 10 - yUpper, 5, text, 1);
            dim(-1, g.xPlate, h2, g.xPlateEnd, h2, 0, yLower - h2, 5, text, 1);
          }
        }
        dim(34, xE, hKb + dLa, xE, h2 - dLa, 10, 0, 5, MemberText2D(g.textHLa));
        dim(35, xS - bLa, yLow, xS, yLow, 0, -10, 5, MemberText2D(g.textBLa));
        dim(-1, xS + bSp, yLow, xS + bSp + bLa, yLow, 0, -10, 5, MemberText2D(g.textBLa));
        // the beam's depth a text row beyond the plates' (10 out): its text clear of theirs
        dim(37, xE, hKb, xE, h2, kSecondChain, 0, 5, MemberText2D(g.textHKb));
        if (!g.HidesSpacings(1))
        {
          const CString text = g.SpacingText(1, false);
          const double xR = g.xPlateEnd - arp1, oy = yChain - h2;
          if (nF1 > 1)
            dim(94, xR - (nF1 - 1) * aup1, h2, xR - (nF1 - 2) * aup1, h2, 0, oy, 5, text, 1);
          if (nF1 > 2)
            dim(94, xR, h2, xR - aup1, h2, 0, oy, 5, text, 1);
          if (nF1 > 0)
            dim(95, xR, h2, g.xPlateEnd, h2, 0, oy, 5, text, 1, 1);
          rows2D(96, ars1, aus1, nS1, -10, text);
        }
        if (nS1 != 0 && nF1 != 0)
        {
          p.Graph2DDispatch21(1, 0);
          const double a = nF1 >= 2 ? aus1 : 0.0;
          p.Graph2DDispatch9(g.xIn2 + a, 1.5 * hKb, g.xIn2 + a + 10, h2 + 3, 0.0, 5.0, label1);
        }
      }
      else
      {
        dim(37, xE, hKb, xE, h2, 10, 0, 5, MemberText2D(g.textHKb));
        dim(38, xS - bKb, yLow, xS, yLow, 0, -10, 5, MemberText2D(g.textBKb));
        dim(-1, xS + bSp, yLow, xS + bSp + bKb, yLow, 0, -10, 5, MemberText2D(g.textBKb));
      }
      if (!g.HidesSpacings(0))
      {
        const CString text = g.SpacingText(0, false);
        const double oy = yChain - h2;
        if (nF0 > 1)
          dim(91, g.xCol0, h2, g.xCol0 + aup0, h2, 0, oy, 5, text, 1);
        // In the side view the last spacing is added only from four fasteners in a row on.
        if (nF0 > 3)
          dim(91, g.xCol0 + (nF0 - 2) * aup0, h2, g.xCol0 + (nF0 - 1) * aup0, h2, 0, oy, 5, text, 1);
        if (nF0 > 0)
          dim(92, g.xPlate, h2, g.xCol0, h2, 0, oy, 5, text, 1);
        // from the rafter's last column to the collar beam's first: the chain runs unbroken
        if (nF0 > 0 && g.nTeile == 0 && !g.HidesSpacings(1) && nF1 > 0)
        {
          const double xFrom = g.xCol0 + (nF0 - 1) * aup0, xTo = g.xPlateEnd - arp1 - (nF1 - 1) * aup1;
          if (xTo > xFrom + 1e-9)
            dim(92, xFrom, h2, xTo, h2, 0, oy, 5, text, 1);
        }
        // the rafter group's rows a text row beyond the plate group's (10 out)
        rows2D(93, ars0, aus0, nS0, -kSecondChain, text);
      }
      if (nS0 != 0 && nF0 != 0)
      {
        p.Graph2DDispatch21(1, 0);
        p.Graph2DDispatch9(g.xAxis, 1.5 * hKb, g.xAxis - 20, h2 + 3, 0.0, 5.0, label0);
      }
      // The rafter's angle at its lower inner corner.
      p.Graph2DDispatch21(39, 2);
      p.DrawLine(S[3].x, S[3].y, S[3].x + 20, S[3].y);
      p.SetStyle(0, 0, 3, TRUE);
      p.DrawArc(S[3].x, S[3].y, S[3].x + 20, S[3].y, S[3].x + 20 * c, S[3].y + 20 * s);
    }
    else if (nCode == 32)
    {
      // Group 0's chains at the rafter's outer face.
      const double x = hKb / t, minx = g0.minxg;
      chainAcross(x, g0.AnzS, ars0, aus0);
      if (g0.AnzF > 0)
        dim(-1, x, hKb, minx, hKb, 0, -10, 3, "", 1);
      chainAlong(minx, g0.AnzF, aup0);
    }
    else if (nCode == 64)
    {
      // Group 1's chains counted back from the plates' end.
      const double xL = g.xLastCol1;
      chainAcross(xL - arp1, g1.AnzS, ars1, aus1);
      if (g1.AnzF > 0)
        dim(-1, g.xCol1 + (nF1 - 1) * aup1, h2, g.xPlateEnd, h2, 0, -hKb - 10, 3, "", 1, 1);
      chainAlong(xL, g1.AnzF, aup1);
    }
  }

  // ---- Forces of the load case
  if (bForces && nCode == 2 && bCounted)
  {
    const bool bOwn = m_bOwnProgram;
    const TRELM_HANDLE hLoad = e.hLoad;
    const double N = TRELM_GetDouble(hLoad, bOwn ? "N_Kb" : "N");
    const double Q = TRELM_GetDouble(hLoad, bOwn ? "Q_Kb" : "Q");
    const double M = TRELM_GetDouble(hLoad, bOwn ? "M_Kb" : "M");
    const double Nk = TRELM_GetDouble(hLoad, bOwn ? "Nk_Kb" : "Nk");
    const double Qk = TRELM_GetDouble(hLoad, bOwn ? "Qk_Kb" : "Qk");
    // The middle of the rafter's lower end face.
    const double mx = (S[0].x + S[3].x) / 2.0, my = (S[0].y + S[3].y) / 2.0, wMid = bSp / 2.0;
    const auto arrow = [&](long nTag, long nColour, double x, double y, double dx, double dy, P3 dir3, double len3,
                           const CString& text) {
      p.Graph2DDispatch21(nTag, 2);
      p.SetStyle(nColour, 0, 0, TRUE);
      p.DrawArrow(static_cast<float>(x), static_cast<float>(y), static_cast<float>(dx), static_cast<float>(dy), 15.0f,
                  text);
      if (b3D)
      {
        Group3D(nTag);
        m_pPlavox3D->DrawArrow(P3(x, wMid, y), dir3, 3.0f, static_cast<float>(len3), text);
      }
    };
    // A shear arrow along an end face (from a to b): its head on the corner it points past, its
    // shaft on the face's line beyond that corner.
    const auto onto = [](const CollarPoint& a, const CollarPoint& b, double dx, double dy) {
      return dx * (b.x - a.x) + dy * (b.y - a.y) > 0 ? a : b;
    };
    // each force in its own direction, labelled with its magnitude; a force of zero is not drawn
    if (N != 0)
    {
      // Rafter N at the middle of its end face: a compression ends on it, a tension leaves it.
      const double k = N < 0 ? 1.0 : -1.0, d = N < 0 ? 0.0 : 15.0;
      arrow(40, N < 0 ? kBlue : kRed, mx - d * c, my - d * s, 2 * k * c, 2 * k * s, {2 * k * c, 0, 2 * k * s}, 15 * k,
            ArrowLabel(N));
    }
    if (Q != 0)
    {
      const double k = Q < 0 ? 1.0 : -1.0;
      const CollarPoint corner = onto(S[0], S[3], 2 * k * s, -2 * k * c);
      arrow(41, Q < 0 ? kRed : kBlue, corner.x, corner.y, 2 * k * s, -2 * k * c, {2 * k * s, 0, -2 * k * c}, 15 * k,
            ArrowLabel(Q));
    }
    if (M != 0)
    {
      const double k = M >= 0 ? 1.0 : -1.0, w = M >= 0 ? bSp : 0.0;
      const long nColour = M >= 0 ? kBlue : kRed;
      const CString text = ArrowLabel(M);
      if (b3D)
      {
        // A double arrow along the depth.
        Group3D(42);
        m_pPlavox3D->DrawArrow(P3(mx - 10 * c, w, my - 10 * s), P3(0, k, 0), 3.0f, static_cast<float>(15 * k), text);
        m_pPlavox3D->DrawArrow(P3(mx - 10 * c, w + 6 * k, my - 10 * s), P3(0, k, 0), 3.0f, static_cast<float>(15 * k),
                               "");
      }
      p.Graph2DDispatch21(42, 2);
      const double px = M >= 0 ? mx - 45 * c : S[0].x - 35 * c, py = M >= 0 ? my - 45 * s : S[3].y - 35 * s;
      const double r = g.hSp / 2.0 + 10.0;
      p.SetStyle(kWhite, 0, 3, FALSE);
      p.DrawArc(px, py, px - r * s, py + r * c, px + r * s, py - r * c);
      p.SetStyle(nColour, 0, 0, FALSE);
      p.DrawScaledArrow(px, py, 2 * c, 2 * s, k * g.hSp / 2.0, text);
    }
    // the collar beam's at its drawn end: N from the middle of the end face, V along it
    if (Nk != 0)
    {
      const double k = Nk < 0 ? -1.0 : 1.0, d = Nk < 0 ? 0.0 : 15.0;
      arrow(43, Nk < 0 ? kBlue : kRed, g.xEnd + d, 1.5 * hKb, 2 * k, 0, {k, 0, 0}, -15 * k, ArrowLabel(Nk));
    }
    if (Qk != 0)
    {
      const double k = Qk < 0 ? 1.0 : -1.0;
      const CollarPoint corner = onto(C[1], C[2], 0, 2 * k);
      arrow(44, Qk < 0 ? kRed : kBlue, corner.x, corner.y, 0, 2 * k, {0, 0, k}, 15 * k, ArrowLabel(Qk));
    }
  }

  // ---- Utilisation charts
  if (nCode == 2 && bResults == kRoofResults)
  {
    const TRELM_HANDLE vg1 = e.hLoadCaseResult ? TRELM_FindFirstChild(e.hLoadCaseResult, "VG_1") : 0;
    const TRELM_HANDLE vg3 = e.hLoadCaseResult ? TRELM_FindFirstChild(e.hLoadCaseResult, "VG_3") : 0;
    p.Graph2DDispatch55();
    if (b3D)
      m_pPlavox3D->Refresh();
    // each chart with a bar for every check the report makes: the fasteners, the member's net
    // section in bending and shear and, where it is checked, the member's splitting; the charts
    // 30 apart, below the chains under the collar beam
    const double yChart = std::min(g.yChart, std::min(hKb - 10.0, S[3].y - 3.0) - 16.0 - 45.0);
    double x = -50.0;
    const auto chart = [&](std::vector<double> values, std::vector<CString> labels, LPCTSTR title,
                           TRELM_HANDLE hSplit) {
      double split = 0.0;
      if (SplittingBar(hSplit, split))
        values.push_back(split), labels.push_back("Spalt.");
      for (CString& l : labels)
        l = Tr(l);
      const int n = static_cast<int>(values.size());
      DrawUtilisationChartEx(x, yChart, 15, 10, n, values.data(), Tr(title), labels.data(), 15, 6);
      x += (n + 1) * 10.0 + (n - 1) * 15.0 + 30.0;
    };
    const auto split = [](TRELM_HANDLE h, LPCTSTR key) { return h ? TRELM_FindFirstChild(h, key) : 0; };
    const auto get = [](TRELM_HANDLE h, LPCTSTR key) { return TRELM_GetDouble(h, key); };
    chart({get(vg3, "relF"), get(vg3, "rel_Sigma1"), get(vg3, "rel_Schub1")}, {"Verb.", "Sigma", "Tau"}, "Sparren",
          split(vg3, "Spalt_Mitte"));
    if (g.nTeile != 0)
      chart({get(vg3, "rel_Sigma0"), get(vg3, "rel_Schub0")}, {"Sigma", "Tau"}, "Kehlbalken", split(vg3, "Spalt_Seite"));
    else
    {
      chart({get(vg1, "relF"), get(vg1, "rel_Sigma1"), get(vg1, "rel_Schub1")}, {"Verb.", "Sigma", "Tau"},
            "Kehlbalken", split(vg1, "Spalt_Mitte"));
      // Each plate takes both groups: the larger of their checks (group 0's when equal); its
      // splitting the larger of both connections'.
      const auto larger = [&](LPCTSTR key) { return std::max(get(vg3, key), get(vg1, key)); };
      std::vector<double> plates{larger("rel_Sigma0"), larger("rel_Schub0")};
      std::vector<CString> labels{"Sigma", "Tau"};
      double a = 0.0, b = 0.0;
      const bool bA = SplittingBar(split(vg3, "Spalt_Seite"), a), bB = SplittingBar(split(vg1, "Spalt_Seite"), b);
      if (bA || bB)
        plates.push_back(bA && bB ? std::max(a, b) : bA ? a : b), labels.push_back("Spalt.");
      chart(plates, labels, "Laschen", 0);
    }
    if (!m_bOwnProgram)
    {
      p.Graph2DDispatch21(0, 0);
      p.SetStyle(kWhite, 0, 0, FALSE);
      p.DrawLine(0, yChart - 20, 10, yChart - 20);
    }
  }
}

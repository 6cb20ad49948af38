// CConnectionDraw: the slotted-in plate's dimension chains (edge distances and row spacing, plate
// thickness, height, length and protrusion, member section, distances along the member, distance
// of the two fields) and the fastener labels, in 3D and in 2D.
#include "CConnectionDraw.h"
#include "CConnectionDraw_slottedplate.h"
#include "ConnectionDrawingTexts.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"

namespace {

// How far apart two parallel chains beside the side view stand.
constexpr double kChainRow = 13.5;

const P3 kX(1, 0, 0), kMinusX(-1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1), kMinusZ(0, 0, -1);

struct Dimensioner
{
  CPlavox2D* p2;
  CPlavox3D* p3;

  void Group3(long n) const
  {
    if (p3)
      p3->SetGroup(n, 0);
  }
  void Dim3(const P3& a, const P3& b, const P3& line, const P3& dir, LPCTSTR label) const
  {
    if (p3)
      p3->DrawDimension(a, b, line, dir, label);
  }
  void Group2(long n, long kind) const
  {
    if (p2)
      p2->Graph2DDispatch21(n, kind);
  }
  void Style2(BOOL flag = FALSE) const
  {
    if (p2)
      p2->SetStyle(0, 0, 0, flag);
  }
  void Dim2(double x1, double y1, double x2, double y2, double dx, double dy, LPCTSTR label, short s,
            short al) const
  {
    if (p2)
      p2->DrawDimension(x1, y1, x2, y2, dx, dy, 6, 4, label, s, FALSE, al);
  }
};

// A label loses its number format before a 2D dimension.
void Empty(CString& label, LPCTSTR format) { label = Label2D(label, format); }

// The fastener label of a group: "M" sizes as they stand, other sizes behind the diameter sign;
// "? * " in front while the count is open.
struct DowelEdge
{
  double x, y;
};

// Where a fastener label's leader ends: on the edge of the group's dowel nearest to the field
// point (x, y) as drawn, on the side towards the text at (tx, ty); the field point itself where
// the group holds no drawn dowel near it (within two spacings). The group keeps the positions of
// the field it was drawn in last; the fields on either side of the joint (x = 0) mirror each
// other, so a dowel of the other field counts mirrored.
DowelEdge LeaderTipOnADowel(CVerbind& group, double x, double y, double tx, double ty)
{
  const double reach = 2 * std::max({group.aup.GetValue(), group.aus.GetValue(), 1.0});
  double best = reach, cx = 0, cy = 0;
  for (INT_PTR i = 0; i < group.KXG.GetSize() && i < group.KYG.GetSize(); ++i)
  {
    const double kx = group.KXG[i] * x > 0 ? group.KXG[i] : -group.KXG[i], ky = group.KYG[i];
    const double dist = std::hypot(kx - x, ky - y);
    if (dist < best)
      best = dist, cx = kx, cy = ky;
  }
  if (best >= reach)
    return {x, y};
  const double dx = tx - cx, dy = ty - cy, l = std::hypot(dx, dy), r = group.GetFastenerRadius();
  if (l <= r)
    return {cx, cy};
  return {cx + dx / l * r, cy + dy / l * r};
}

CString FastenerLabel(const CVerbind& group, bool symbolic)
{
  const CString size = ListEntry(group.m_arrSizes, group.Durchm);
  CString label = symbolic ? "? * " : "";
  if (size.GetLength() > 0 && size[0] == 'M')
    return label + size;
  return label + CString("Ø") + size;
}

}  // namespace

void DrawSlottedPlateDimensions(CConnectionDraw& draw, SlottedPlateGeometry& g, bool f3)
{
  const Dimensioner d{draw.m_bDraw2D ? draw.m_pPlavox2D : nullptr, draw.m_bDraw3D ? draw.m_pPlavox3D : nullptr};
  CVerbind& G = draw.m_Groups[g.g];
  CVerbind& G0 = draw.m_Groups[0];
  const double BW = g.BW, BH = g.BH, x0 = g.x0, x1 = g.x1, XL = g.XL, XR = g.XR, xC = g.xC, e8 = g.e8;
  const double zp = g.zp, zs = g.zs, zt = zs + g.PH / 10, ph = g.PH / 10, pt = g.PT / 20;
  const double yP = g.fpos * BW - pt;
  const double arpg = G.arp.GetValue(), abrg = G.abr.GetValue(), arsg = G.ars.GetValue(), aupg = G.aup.GetValue(),
               ausg = G.aus.GetValue();
  const double arp0 = G0.arp.GetValue(), abr0 = G0.abr.GetValue(), ars0 = G0.ars.GetValue(), aup0 = G0.aup.GetValue(),
               aus0 = G0.aus.GetValue();
  const bool symbolic = g.Symbolic(f3), system2 = g.system == 2;
  const double arq = G0.AnzS == 0 ? BH / 2 : arsg;
  CString& Lau = g.Lau[g.g];
  CString& Lar = g.Lar[g.g];

  // 1. edge distances and row spacing across the member
  if (!symbolic)
  {
    const double xe = 1 + arpg;
    d.Group3(15);
    if (G.AnzS > 1)
      d.Dim3(P3(xe, 0, arq), P3(xe, 0, arsg + ausg), P3(xe, -20, 0), kZ, Lau);
    d.Dim3(P3(xe, 0, 0), P3(xe, 0, arq), P3(xe, -20, 0), kZ, Lar);
    if (system2)
    {
      const double xl = -1 - arp0;
      d.Group3(21);
      d.Dim3(P3(xl, 0, 0), P3(xl, 0, ars0), P3(xl, -20, 0), kZ, g.Lar[0]);
      if (G0.AnzS > 1)
        d.Dim3(P3(xl, 0, ars0), P3(xl, 0, ars0 + aus0), P3(xl, -20, 0), kZ, g.Lau[0]);
    }
    d.Group2(15, 2);
    d.Style2();
    for (int k = 0; k < 2; ++k)
    {
      Empty(g.Lau[k], "%.1f");
      Empty(g.Lar[k], "%.1f");
    }
    d.Dim2(XR, 0, XR, arq, 10, 0, Lar, 1, -1);
    if (G.AnzS > 1)
      d.Dim2(XR, arq, XR, arsg + ausg, 10, 0, Lau, 1, 0);
    // the top row's edge distance closes the chain at the member's upper edge
    const double zTop = G.AnzS > 1 ? arsg + (G.AnzS - 1) * ausg : arq;
    if (BH > zTop + 1e-9)
      d.Dim2(XR, zTop, XR, BH, 10, 0, "", 1, 1);
    if (system2)
    {
      d.Group2(21, 2);
      d.Dim2(XL, 0, XL, ars0, -10, 0, g.Lar[0], 1, 1);
      if (G0.AnzS > 1)
        d.Dim2(XL, ars0, XL, ars0 + aus0, -10, 0, g.Lau[0], 1, 0);
    }
  }

  // 2. plate thickness, under the first plate of the cross-section
  d.Group3(2);
  d.Dim3(P3(x0, yP, zt), P3(x0, g.fpos * BW + pt, zt), P3(XR + 20, yP, zt), kY, g.Lb_P);
  Empty(g.Lb_P, "%.1f");
  d.Group2(2, 2);
  d.Style2();
  d.Dim2(xC - g.foff * BW - pt, 0, xC - g.foff * BW + pt, 0, 0, -10, g.Lb_P, 1, 0);

  // 3. plate height
  d.Group3(3);
  d.Dim3(P3(x0, yP, zt), P3(x0, yP, zs), P3(XR + 20, yP, zt), kMinusZ, g.Lh_P);
  Empty(g.Lh_P, "%.0f");
  d.Group2(3, 2);
  d.Style2();
  d.Dim2(xC + BW / 2, zp, xC + BW / 2, zp + ph, 10, 0, g.Lh_P, 0, 0);
  // right of the side view a text row beyond the rows' chain (10 out), the member's height a
  // further row out: each chain's texts in their own row
  d.Dim2(XR + 10, zp, XR + 10, zp + ph, 3.5 + kChainRow, 0, g.Lh_P, 0, 0);
  if (g.system != 1)
    d.Dim2(XL, zp, XL, zp + ph, -10 - e8, 0, g.Lh_P, 0, 0);

  // 4. plate length
  if (f3 || (g.Ll != Tr("l") && g.check))
  {
    const double xs = g.system == 1 ? 1 - g.PA : x0;
    d.Group3(1);
    d.Dim3(P3(xs, yP, zs), P3(x1, -g.PT / 10, zs), P3(x0, -10, zs), kX, g.Ll);
    d.Group2(1, 0);
    d.Style2();
    d.Dim2(xs, 0, x1, 0, 0, -30, Label2D(g.Ll, "%.1f"), 1, 0);
  }

  // 5. member width; 6. member height
  d.Group3(5);
  d.Dim3(P3(x0, 0, BH), P3(x0, BW, BH), P3(XR + 10, BW, BH), kY, g.Lb_B);
  d.Group3(6);
  Empty(g.Lb_B, "%.0f");
  d.Group2(5, 2);
  d.Style2();
  d.Dim2(xC - BW / 2, 0, xC + BW / 2, 0, 0, -25, g.Lb_B, 0, 0);
  d.Group2(6, 2);
  d.Style2();
  d.Dim3(P3(x0, BW, BH), P3(x0, BW, 0), P3(XR + 10, BW, BH), kMinusZ, g.Lh_B);
  Empty(g.Lh_B, "%.0f");
  d.Dim2(XR + 10, 0, XR + 10, BH, 3.5 + 2 * kChainRow, 0, g.Lh_B, 0, 0);
  if (g.system != 1)
    d.Dim2(XL, 0, XL, BH, -20 - e8, 0, g.Lh_B, 0, 0);
  d.Dim2(xC + BW / 2, 0, xC + BW / 2, BH, 20, 0, g.Lh_B, 0, 0);

  // 7. distances along the member
  if (g.nF[g.g] * g.nS[g.g] != 0)
  {
    const bool open = g.OpenSpacings(f3);
    g.La1 = open ? "?" : "%.1f";
    g.La2 = g.La1;
    CString& Lag = g.g == 1 ? g.La2 : g.La1;
    // while the spacings are open every chain goes to group 1, and the "+" groups are left out
    const bool collapse = !g.check && g.task == 0;
    const auto star3 = [&](long n) { d.Group3(collapse ? 1 : n); };
    const auto star2 = [&](long n) { d.Group2(collapse ? 1 : n, collapse ? 0 : 2); };
    const auto plus3 = [&](long n) {
      if (!collapse)
        d.Group3(n);
    };
    const auto plus2 = [&](long n) {
      if (!collapse)
        d.Group2(n, 2);
    };
    star3(18);
    d.Dim3(P3(1, 0, zt), P3(1 + arpg, 0, zs), P3(x0, 0, -10), kX, Lag);
    if (system2)
    {
      plus3(23);
      d.Dim3(P3(-1 - arp0, 0, zs), P3(-1, 0, zt), P3(x0, 0, -10), kX, g.La1);
    }
    star2(18);
    d.Style2();
    Empty(g.La1, "%.1f");
    Empty(g.La2, "%.1f");
    d.Dim2(1, 0, 1 + arpg, 0, 0, -10, Lag, 1, 0);
    plus2(20);
    // on the fastener chain's line: the chain runs on to the plate's end
    d.Dim2(x1 - abrg, 0, x1, 0, 0, -10, "", 1, 1);
    if (system2)
    {
      plus2(23);
      d.Dim2(-1, 0, -1 - arp0, 0, 0, -10, g.La1, 1, 0);
      d.Group2(24, 2);
      d.Dim2(x0, 0, x0 + abr0, 0, 0, -20, "", 1, 0);
    }
    if (symbolic)
    {
      draw.m_szText.Format("?*%.1lf", aupg);
      const CString alongG = draw.m_szText;
      draw.m_szText.Format("?*%.1lf", aup0);
      const CString along0 = draw.m_szText;
      draw.m_szText.Format("?*%.1lf", ausg);
      const CString acrossG = draw.m_szText;
      draw.m_szText.Format("?*%.1lf", aus0);
      const CString across0 = draw.m_szText;
      d.Group3(17);
      d.Dim3(P3(1 + arpg + 2 * aupg, 0, zs), P3(1 + arpg, 0, zs), P3(x0, 0, -10), kMinusX, alongG);
      if (system2)
      {
        d.Group3(22);
        d.Dim3(P3(-1 - arp0, 0, zs), P3(-1 - arp0 - 2 * aup0, 0, zs), P3(x0, 0, -10), kMinusX, along0);
      }
      d.Group2(17, 2);
      d.Style2(TRUE);
      d.Dim2(1 + arpg, 0, 1 + arpg + 2 * aupg, 0, 0, -10, alongG, 1, 1);
      if (system2)
      {
        d.Group2(22, 2);
        d.Dim2(-1 - arp0 - 2 * aup0, 0, -1 - arp0, 0, 0, -10, along0, 1, -1);
      }
      d.Group3(15);
      d.Dim3(P3(x1, 0, BH / 2 - ausg), P3(x1, 0, BH / 2 + ausg), P3(XR + 10, 0, zt), kZ, acrossG);
      if (system2)
      {
        d.Group3(21);
        d.Dim3(P3(x0, 0, BH / 2 - aus0), P3(x0, 0, BH / 2 + aus0), P3(XL - 10, 0, zt), kZ, across0);
      }
      d.Group2(15, 2);
      d.Style2(TRUE);
      d.Dim2(XR, BH / 2 + ausg, XR, BH / 2 - ausg, 10, 0, acrossG, 1, -1);
      if (system2)
      {
        d.Group2(21, 2);
        d.Dim2(XL, BH / 2 + aus0, XL, BH / 2 - aus0, -10, 0, across0, 1, -1);
      }
    }
    else
    {
      if (g.nF[g.g] != 1)
      {
        star3(17);
        d.Dim3(P3(1 + arpg + aupg, 0, zs), P3(1 + arpg, 0, zs), P3(x0, 0, -10), kX, Lag);
        star2(17);
        d.Style2();
        d.Dim2(1 + arpg, 0, 1 + arpg + aupg, 0, 0, -10, Lag, 1, 1);
      }
      if (system2 && g.nF[0] != 1)
      {
        star3(22);
        d.Dim3(P3(-1 - arp0 - aup0, 0, zs), P3(-1 - arp0, 0, zs), P3(x0, 0, -10), kX, g.La1);
        star2(22);
        d.Style2();
        d.Dim2(-1 - arp0 - aup0, 0, -1 - arp0, 0, 0, -10, g.La1, 1, -1);
      }
    }
    d.Group3(1);
    d.Group2(1, 0);
    d.Style2();
  }

  // 8. plate protrusion of the end anchorage
  d.Group3(16);
  d.Group2(16, 2);
  d.Style2();
  if (g.system == 1)
  {
    d.Dim3(P3(x0, yP, zt), P3(1, 0, zt), P3(x0, 0, -10), kX, g.La_P);
    Empty(g.La_P, "%.1f");
    d.Dim2(1 - g.PA, 0, 1, 0, 0, -10, g.La_P, 1, -1);
  }

  // 9. distance of the two fields of a bending-stiff side
  if (!g.hinged)
  {
    const double hA0 = symbolic ? aup0 : aup0 * (g.nF[0] - 1) / 2;
    const double hAg = symbolic ? aupg : aupg * (g.nF[g.g] - 1) / 2;
    double xa, xb;
    if (g.system == 0)
    {
      xb = -1 - arp0 - hA0;
      xa = xb - g.A;
    }
    else
    {
      xb = 1 + arpg + hAg;
      xa = xb + g.A;
    }
    d.Group3(9);
    if (g.system == 0)
      d.Dim3(P3(xa, 0, zt), P3(xb, 0, zt), P3(x0, 0, BH + 10), kX, g.L_A);
    else
      d.Dim3(P3(xb, 0, zt), P3(xa, 0, zt), P3(x0, 0, BH + 10), kX, g.L_A);
    Empty(g.L_A, "%.0f");
    d.Group2(9, 2);
    d.Style2();
    d.Dim2(xa, 0, xb, 0, 0, g.system == 0 ? -10 : -20, g.L_A, 0, 0);
  }

  if (d.p3)
    d.p3->SetStyle(0, FALSE, "Arial", 14, 5.0f);

  // 11. fastener labels: a leader from the field to a text above the member
  const double zF = zs + g.PH / 20;
  struct Leader
  {
    double xF;
    CVerbind* group;
  };
  Leader leaders[2] = {{1 + arpg + g.A, &G}, {-1 - arp0, &G0}};
  const int nLeaders = system2 ? 2 : 1;
  const auto line3 = [&](double xF) {
    if (!d.p3)
      return;
    const float pts[6] = {float(xF), 0.0f, float(zF), float(xF - 5), -10.0f, float(BH + 5)};
    d.p3->DrawPolyline(2, pts);
  };
  if (g.OpenDiameter(f3))
  {
    d.Group3(13);
    for (int i = 0; i < nLeaders; ++i)
    {
      line3(leaders[i].xF);
      if (d.p3)
        d.p3->DrawText(P3(leaders[i].xF - 5, -10, BH + 5), "?");
    }
    d.Group2(13, 0);
    d.Style2(TRUE);
    for (int i = 0; i < nLeaders; ++i)
      if (d.p2)
        d.p2->Graph2DDispatch9(leaders[i].xF, zF, leaders[i].xF + 5, BH + 5, 0, 9, "?");
  }
  else if (G0.m_arrSizes.GetSize() > 0)
  {
    for (int i = 0; i < nLeaders; ++i)
    {
      const double xF = leaders[i].xF;
      const CString label = FastenerLabel(*leaders[i].group, symbolic);
      line3(xF);
      d.Group3(13);
      if (d.p3)
        d.p3->DrawText(P3(xF - 5, -10, BH + 5), label);
      d.Group2(13, 0);
      d.Style2(TRUE);
      if (d.p2)
      {
        const DowelEdge tip = LeaderTipOnADowel(*leaders[i].group, xF, zF, xF + 5, BH + 5);
        d.p2->Graph2DDispatch9(tip.x, tip.y, xF + 5, BH + 5, 0, 6, label);
      }
    }
  }
}

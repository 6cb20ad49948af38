// CConnectionDraw: the beam support (H7) on a sill (kind 1): one or two beams across or ending on
// a sill on a continuous bed, or a post on a sill over a short support, in two views and 3D, with
// dimensions, loads and the chart.
#include "CConnectionDraw.h"
#include "CConnectionDraw_beamsupport.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr long kRed = 0x4040C0, kBlue = 0xC04040, kWhite = 0xFFFFFF, kBlack = 0;

// Drawing values worked out once by DrawSillSupport and only read by the drawing functions below.
// The sizes already hold their defaults, while the texts come from the stored values, so a size
// can be drawn at 24 and still be labelled "b".
struct SillValues
{
  // b1 and h1 belong to the sill (member 1), b0 and h0 to the beam or post on it (member 0).
  double b1, h1, b0, h0, Abst, AufT, ZaB;
  int TypC, Eine;
  // View A shows the sill from x = s to s + u; xB is the left edge of the sill in view B.
  double s, u, xB;
  CString Lb1, Lh1, Lb0, Lh0, LAbst, LAufT;   // dimension texts (empty: the measured length)
  CString NL, ML, QL, AL;
};

// Where the sill starts and how long it is drawn. Arrangements outside 0 to 4 take the row of the
// beams ending on the sill with a gap (as codes 2 and 3).
void SillPlacement(SillValues& v)
{
  // Flush arrangements start the sill at x = 0, the edge of the first beam; the others let it run
  // 30 past the beam. With one beam, h0 = 20 and code 2, the sill goes from -30 to 50.
  const bool bFlush = v.TypC == 0 || v.TypC == 1;
  if (v.TypC == 4)
    v.s = 0, v.u = 2 * v.h0 + v.Abst + 30;
  else if (v.Eine != 0)
    v.s = bFlush ? 0 : -30, v.u = bFlush ? v.h0 + 30 : v.h0 + 60;
  else
    v.s = bFlush ? 0 : -30, v.u = bFlush ? 2 * v.h0 + v.Abst + 30 : 2 * v.h0 + v.Abst + 60;
  // Needs the final u. Twice the length keeps view B clear of view A, and short sills still get
  // 200: u = 110 gives 220, u = 80 gives 200.
  v.xB = std::max(2 * v.u, 200.0);
}

// Takes the stored size, not the defaulted one, so a size that was not given shows its symbol
// instead of a number nobody entered.
CString Text(double dStored, LPCTSTR pszSymbol)
{
  return Label2D(SizeLabel(dStored, pszSymbol, "%.1f"), "%.1f");
}

// Draws with whatever style is current, so the caller has to set the line colour first.
void Outline(CConnectionDraw& c, double x1, double x2, double h)
{
  CPlavox2D& g = *c.m_pPlavox2D;
  g.DrawLine(x1, h, x2, h);
  g.DrawLine(x1, h, x1, 0);
  g.DrawLine(x1, 0, x2, 0);
  g.DrawLine(x2, h, x2, 0);
}

// The bed or support under the sill: a black edge and a grey body.
void Bed2D(CConnectionDraw& c, double x1, double x2)
{
  // The style is left at table entry 8 at the end, and both views rely on it: the shapes they fill
  // right after this call set no style of their own.
  SupportStyle2D(c, kBlack);
  SupportRect2D(c, x1, x2, 0, -2);
  SupportStyle2D(c, SketchColourTable[5]);
  SupportRect2D(c, x1, x2, -2, -10);
  SupportStyle2D(c, SketchColourTable[8]);
}

void ViewA(CConnectionDraw& c, const SillValues& v)
{
  CPlavox2D& g = *c.m_pPlavox2D;
  // Left edge of the post: the support length plus the clear distance, measured from the sill's
  // end, as s is 0 for code 4.
  const double s = v.s, u = v.u, h1 = v.h1, x = v.AufT + v.Abst;
  SupportStyle2D(c, SketchColourTable[8]);
  SupportRect2D(c, s, s + u, 0, h1);
  if (v.TypC == 4)
  {
    // Abst does double duty for the post: it is the clear distance to the support and also the
    // height to which the post is drawn.
    SupportRect2D(c, x, x + v.h0, h1, h1 + v.Abst);
    if (v.ZaB != 0)
    {
      // The tenon reaches a third of the sill height down, from 20 to 13.3 for h1 = 20. Dashes and
      // gaps alternate, so an odd segment count ends on a dash: 3 segments give 2 lines, 5 give 3.
      c.DrawDashedLine(x, h1, x, 2 * h1 / 3, 3, kBlack);
      c.DrawDashedLine(x, 2 * h1 / 3, x + v.h0, 2 * h1 / 3, 5, kBlack);
      c.DrawDashedLine(x + v.h0, 2 * h1 / 3, x + v.h0, h1, 3, kBlack);
    }
    Bed2D(c, s, s + v.AufT);
  }
  else
  {
    // The continuous bed extends 10 past both ends of the sill, unlike the post's support, which
    // is only AufT long.
    Bed2D(c, s - 10, s + u + 10);
    SupportRect2D(c, 0, v.b0, h1, h1 + v.h0);
    if (v.Eine == 0)
      SupportRect2D(c, v.Abst + v.b0, v.Abst + 2 * v.b0, h1, h1 + v.h0);
  }
  SupportStyle2D(c, kBlack);
  g.DrawLine(s, 0, s, h1);
  g.DrawLine(s, h1, s + u, h1);
  g.DrawLine(s + u, 0, s + u, h1);
  g.DrawLine(s, 0, s + u, 0);
}

void ViewB(CConnectionDraw& c, const SillValues& v)
{
  CPlavox2D& g = *c.m_pPlavox2D;
  const double xB = v.xB, b1 = v.b1, h1 = v.h1;
  if (v.TypC == 4)
  {
    SupportStyle2D(c, SketchColourTable[8]);
    SupportRect2D(c, xB, xB + b1, 0, h1);
    SupportRect2D(c, xB + (b1 - v.b0) / 2, xB + (b1 + v.b0) / 2, h1, h1 + v.Abst);
    SupportStyle2D(c, kBlack);
    Outline(c, xB, xB + b1, h1);
    if (v.ZaB != 0)
    {
      // The tenon is centred in the sill width: b1 = 24 and ZaB = 8 put its sides at xB + 8 and xB
      // + 16.
      const double xl = xB + (b1 - v.ZaB) / 2, xr = xB + (b1 + v.ZaB) / 2;
      c.DrawDashedLine(xl, h1, xl, 2 * h1 / 3, 3, kBlack);
      c.DrawDashedLine(xr, h1, xr, 2 * h1 / 3, 3, kBlack);
      c.DrawDashedLine(xl, 2 * h1 / 3, xr, 2 * h1 / 3, 5, kBlack);
    }
  }
  else if (v.TypC >= 0 && v.TypC <= 3)
  {
    Bed2D(c, xB - 10, xB + b1 + 10);
    SupportRect2D(c, xB, xB + b1, 0, h1);
    // Across the sill (0, 2) the beam passes on both sides, ending on it (1, 3) it starts there.
    const bool bAcross = v.TypC == 0 || v.TypC == 2;
    SupportRect2D(c, bAcross ? xB - 2 * b1 : xB, xB + 3 * b1, h1, h1 + v.h0);
    SupportStyle2D(c, kBlack);
    Outline(c, xB, xB + b1, h1);
  }
  else
  {
    // Codes outside 0 to 4 draw nothing in this view, although view A shows them as beams on the
    // sill.
    g.Graph2DDispatch55();
    return;
  }
  SupportStyle2D(c, SketchColourTable[8]);
  g.Graph2DDispatch55();
}

// Expects the system turned by TurnSupport3D, where z points down: the sill fills z 0 to h1, beams
// and post stand at negative z and the bed starts at h1.
void Sketch3D(CConnectionDraw& c, const SillValues& v)
{
  CPlavox3D& g = *c.m_pPlavox3D;
  const double s = v.s, u = v.u, b1 = v.b1, h1 = v.h1, b0 = v.b0, h0 = v.h0, x = v.AufT + v.Abst;
  // Changes the style without putting it back, so it is called after the sill and the members on
  // it have been drawn.
  auto bed = [&](double x2) {
    g.SetStyle(kBlack, FALSE, "Arial", 14, 5.0f);
    SupportBox3D(c, s - 10, -10, h1, x2, b1 + 10, h1 + 2);
    g.SetStyle(SketchColourTable[5], FALSE, "Arial", 14, 5.0f);
    SupportBox3D(c, s - 10, -10, h1 + 2, x2, b1 + 10, h1 + 12);
  };
  SupportBox3D(c, s, 0, 0, s + u, b1, h1);
  if (v.TypC == 4)
  {
    SupportBox3D(c, x, (b1 - b0) / 2, 0, x + h0, (b1 + b0) / 2, -v.Abst);
    bed(s + v.AufT);
  }
  else if (v.TypC >= 0 && v.TypC <= 3)
  {
    const double y1 = v.TypC == 0 || v.TypC == 2 ? -2 * b1 : 0;
    // In other programs the beams are left out of the 3D sketch; the sill and its bed are still
    // drawn.
    if (c.m_bOwnProgram)
    {
      SupportBox3D(c, 0, y1, 0, b0, 3 * b1, -h0);
      if (v.Eine == 0)
        SupportBox3D(c, v.Abst + b0, y1, 0, v.Abst + 2 * b0, 3 * b1, -h0);
    }
    bed(s + u + 10);
  }
  g.Refresh();
}

void Dimensions(CConnectionDraw& c, const SillValues& v, BYTE f3)
{
  const double s = v.s, u = v.u, b1 = v.b1, h1 = v.h1, b0 = v.b0, h0 = v.h0, A = v.Abst, T = v.AufT, xB = v.xB;
  const bool post = v.TypC == 4, viewB = !f3, two = v.Eine == 0;
  // The flag after the text pointer decides whether a row is drawn. Group numbers are shared
  // between arrangements: 205 is the support length for a post but the beam height otherwise. The
  // rows point into v, which must outlive the drawing call.
  const SupportDim2D rows2D[] = {
      {202, xB, 0, xB + b1, 0, 0, -20, &v.Lb1, viewB},
      {203, xB + b1, 0, xB + b1, h1, 20, 0, &v.Lh1, viewB},
      {203, s + u, 0, s + u, h1, 20, 0, &v.Lh1},
      {206, xB + (b1 - b0) / 2, h1 + A, xB + (b1 + b0) / 2, h1 + A, 0, -20, &v.Lb0, post && viewB},
      {207, T + A, h1 + A, T + A + h0, h1 + A, 0, -20, &v.Lh0, post},
      {208, s + T, h1 + A, s + T + A, h1 + A, 0, -20, &v.LAbst, post, 1},
      {205, s, 0, s + T, 0, 0, -20, &v.LAufT, post},
      {204, 0, h0 + h1 + 30, b0, h0 + h1 + 30, 0, -20, &v.Lb0, !post},
      {205, 0, h1, 0, h0 + h1, -20, 0, &v.Lh0, !post},
      {208, b0, h0 + h1 + 30, b0 + A, h0 + h1 + 30, 0, -20, &v.LAbst, !post && two, 1},
  };
  DrawSupportDimensions2D(c, rows2D, std::size(rows2D));
  if (!c.m_bOwnProgram)
    return;
  // P is the far edge of the post, k the margin beside it: b1 = 24 and b0 = 16 leave 4 on each
  // side.
  const double P = T + A + h0, k = (b1 - b0) / 2;
  const SupportDim3D rows3D[] = {
      {202, {s + u, 0, 0}, {s + u, b1, 0}, {s + u + 10, 0, 0}, {0, 1, 0}, &v.Lb1},
      {203, {s + u, 0, 0}, {s + u, 0, h1}, {s + u + 10, 0, 0}, {0, 0, 1}, &v.Lh1},
      {206, {P, k, -A}, {P, k + b0, -A}, {P + 10, 0, -A}, {0, 1, 0}, &v.Lb0, post},
      {207, {T + A, k, -A}, {P, k, -A}, {0, k - 10, -A}, {1, 0, 0}, &v.Lh0, post},
      {208, {T, k, -A}, {T + A, k, -A}, {0, k - 10, -A}, {1, 0, 0}, &v.LAbst, post},
      {205, {s, b1, h1}, {s + T, b1, h1}, {0, b1, -10}, {1, 0, 0}, &v.LAufT, post},
      {204, {0, 3 * b1, 0}, {b0, 3 * b1, 0}, {0, 3 * b1 + 10, 0}, {1, 0, 0}, &v.Lb0, !post},
      {205, {0, 3 * b1, -h0}, {b0, 3 * b1, 0}, {0, 3 * b1 + 10, 0}, {0, 0, 1}, &v.Lh0, !post},
      {208, {b0, 3 * b1, 0}, {A + b0, 3 * b1, 0}, {0, 3 * b1 + 10, 0}, {1, 0, 0}, &v.LAbst, !post && two},
  };
  DrawSupportDimensions3D(c, rows3D, std::size(rows3D), false, true);
}

// The loads; the sense and colour of each arrow follow the sign of the value it is labelled with.
void Loads(CConnectionDraw& c, const SillValues& v, const SupportLoads& l)
{
  // Either pointer may be null here, so each use is guarded. style2D has no check of its own and
  // may be called only when g2 is set.
  CPlavox2D* g2 = c.m_bDraw2D ? c.m_pPlavox2D : nullptr;
  CPlavox3D* g3 = c.m_bDraw3D ? c.m_pPlavox3D : nullptr;
  const double s = v.s, u = v.u, b1 = v.b1, h1 = v.h1;
  auto open = [&](long id) {
    if (g3)
      g3->SetGroup(id, 0);
  };
  auto style2D = [&](long id, long colour) {
    g2->Graph2DDispatch21(id, 2);
    g2->SetStyle(colour, 0, 0, FALSE);
  };
  if (v.TypC == 4)
  {
    const bool nPos = l.N >= 0;
    // The sign turns the arrow and e moves its start: for u = 110 a positive N starts at 160
    // pointing right, a negative one at 130 pointing left.
    const double sN = nPos ? 1 : -1, e = nPos ? 50 : 20;
    open(211);
    // each beam force in its own direction, labelled with its magnitude; a force of zero is not drawn
    if (g3 && l.N != 0)
      g3->DrawArrow(P3(s + u + e, b1 / 2, h1 / 2), P3(sN, 0, 0), 3.0f, float(-30 * sN), v.NL);
    if (g2)
    {
      style2D(211, nPos ? kRed : kBlue);
      if (l.N != 0)
        g2->DrawArrow(float(s + u + e), float(h1 / 2), float(5 * sN), 0, 20, v.NL);
      g2->SetStyle(kWhite, 0, 0, FALSE);
      g2->DrawLine(s - 50 - h1 / 2, -20, s + u + 50, -20);
    }
    const bool mPos = l.M >= 0;
    const double sM = mPos ? 1 : -1;
    open(213);
    if (g3 && l.M != 0)
    {
      // Two arrows 6 apart in the same direction stand for the moment; only the first carries the
      // label, so it is not written twice.
      g3->DrawArrow(P3(s + u + 7.5, b1 / 2 + 10.5 * sM, h1 / 2), P3(0, sM, 0), 3.0f, float(30 * sM), v.ML);
      g3->DrawArrow(P3(s + u + 7.5, b1 / 2 + 16.5 * sM, h1 / 2), P3(0, sM, 0), 3.0f, float(30 * sM), "");
    }
    if (g2 && l.M != 0)
    {
      style2D(213, mPos ? kBlue : kRed);
      g2->DrawScaledArrow(s + u + 50, h1 / 2, -5, 0, -sM * h1 / 2, v.ML);
    }
    const bool qPos = l.Q >= 0;
    // w is a direction along the 3D z axis, which points down, so the 2D arrow takes the opposite
    // sign: a positive Q gives w = -1 and points up in both sketches.
    const double w = qPos ? -1 : 1;
    open(212);
    if (g3 && l.Q != 0)
      g3->DrawArrow(P3(s + u + 15, b1 / 2, h1 / 2 + 15 * w), P3(0, 0, w), 3.0f, float(-30 * w), v.QL);
    if (g2 && l.Q != 0)
    {
      style2D(212, qPos ? kBlue : kRed);
      g2->DrawArrow(float(s + u + 15), float(qPos ? h1 : 0), 0, float(-5 * w), 20, v.QL);
    }
    // Unlike N, M and Q, the support force is drawn even when it is zero.
    open(214);
    if (g3)
      g3->DrawArrow(P3(s + v.h0 / 2, b1 / 2, -h1 - 10), P3(0, 0, 1), 3.0f, 30.0f, v.AL);
    if (g2)
    {
      style2D(214, kBlue);
      g2->DrawArrow(float(s + v.h0 / 2), float(h1 + 10), 0, -5, 20, v.AL);
    }
  }
  else
  {
    // The support force is each beam's own (the cross pressure is checked under each beam with
    // it): onto the top face of every beam on the sill, the second Abst beyond the first.
    open(214);
    const int beams = v.Eine == 0 ? 2 : 1;
    for (int i = 0; i < beams; ++i)
    {
      const double x = v.b0 / 2 + i * (v.Abst + v.b0);
      if (g3)
        g3->DrawArrow(P3(x, b1 / 2, -v.h0 - 20), P3(0, 0, 1), 3.0f, 30.0f, v.AL);
      if (g2)
      {
        style2D(214, kBlue);
        g2->DrawArrow(float(x), float(h1 + v.h0), 0, -5, 20, v.AL);
      }
    }
  }
  if (g2)
    g2->Graph2DDispatch55();
}

}  // namespace

// Fills the values, then draws: f1 asks for the dimensions, f2 for the loads, f3 for the chart,
// which brings the dimensions with it.
void DrawSillSupport(CConnectionDraw& c, const BeamSupportFrame& f, BYTE f1, BYTE f2, BYTE f3)
{
  const CBauteil* m = c.m_Members;
  SillValues v;
  v.b1 = GivenSize(m[1].b, 24);
  v.h1 = GivenSize(m[1].h, 20);
  v.b0 = GivenSize(m[0].b, 16);
  v.h0 = GivenSize(m[0].h, 20);
  // The raw values are kept beside the defaulted ones because the labels below must still tell
  // whether a size was given.
  const double abst = TRELM_GetDouble(f.hConnection, "Abst"), auft = TRELM_GetDouble(f.hConnection, "AufT");
  v.Abst = abst != 0 ? abst : 40;
  v.AufT = auft != 0 ? auft : 20;
  // No default here: zero means no tenon.
  v.ZaB = TRELM_GetDouble(f.hConnection, "ZaB");
  v.TypC = TRELM_GetInt(f.hConnection, "TypC");
  v.Eine = TRELM_GetInt(f.hConnection, "Eine");
  // Reads h0, Abst, TypC and Eine, so it must follow them and come before any drawing.
  SillPlacement(v);
  v.Lb1 = Text(m[1].b.GetValue(), "b");
  v.Lh1 = Text(m[1].h.GetValue(), "h");
  v.Lb0 = Text(m[0].b.GetValue(), "b");
  v.Lh0 = Text(m[0].h.GetValue(), "h");
  v.LAbst = Text(abst, "l");
  v.LAufT = Text(auft, "t");
  v.NL = c.ArrowLabel(f.loads.N);
  v.ML = c.ArrowLabel(f.loads.M);
  v.QL = c.ArrowLabel(f.loads.Q);
  v.AL = c.ForceLabel(f.loads.A, "A");

  const bool b2D = c.m_bDraw2D && c.m_pPlavox2D, b3D = c.m_bDraw3D && c.m_pPlavox3D;
  // Must come before all 3D output, the title included; Restore3D at the end undoes it, so no
  // early return may slip in between.
  TurnSupport3D(c);
  if (b2D)
  {
    ViewA(c, v);
    // Loads and chart use the space to the right of view A, so the second view gives way to
    // either.
    if (!f2 && !f3)
      ViewB(c, v);
  }
  if (b3D)
    Sketch3D(c, v);
  if (f1 || f3)
    Dimensions(c, v, f3);
  if (f2)
    Loads(c, v, f.loads);
  // The chart starts at 1.5 times the sill length and is as high as the sill with what stands on
  // it: 20 + 20 = 40 for default beams, 40 + 20 = 60 for a default post.
  if (f3 && b2D)
    DrawSupportChart(c, SupportChartBars(c, f, -2), 1.5 * v.u, 0, v.TypC == 4 ? v.Abst + v.h1 : v.h0 + v.h1);
  DrawSupportTitle(c, -v.h0 - 50, "Auflager auf Schwelle");
  c.Restore3D();
}

// CConnectionDraw: the lap joint's second half: dimension chains with the fastener and
// reinforcement labels, the loads of the load case, the 3D title, the utilisation chart and the
// closing.
#include "CConnectionDraw.h"
#include "CConnectionDraw_lapjoint.h"
#include "ConnectionDrawingTexts.h"
#include "PullArrow2D.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CVerstaerkung.h"

#include <algorithm>

namespace {

// COLORREF values, stored as 0x00bbggrr, so the low byte C0 makes kRed red. For the normal force
// red marks tension and blue compression; moment and shear use blue for zero and above, red for
// below.
constexpr long kRed = 0x4040C0, kBlue = 0xC04040;

const P3 kX(1, 0, 0), kY(0, 1, 0), kMinusY(0, -1, 0), kZ(0, 0, 1);

// The calls of the dimension stage on both controls.
struct Annotator
{
  CConnectionDraw& c;
  // Null when that control is not drawn. The methods test this themselves, so callers need no
  // guard around them, but a direct call through p2 or p3 does.
  CPlavox2D* p2;
  CPlavox3D* p3;

  // Selects group k itself and leaves it selected, so later direct p3 calls land in k until
  // another SetGroup.
  void Dim3(long k, const P3& a, const P3& b, const P3& line, const P3& dir, LPCTSTR label) const
  {
    if (!p3)
      return;
    p3->SetGroup(k, 0);
    p3->DrawDimension(a, b, line, dir, label);
  }
  // Dim2 and Leader2 name no group, so they go into the one selected here last. Call this before
  // them, and again when the next dimension belongs elsewhere.
  void Group2(long k, long kind, BOOL w) const
  {
    if (!p2)
      return;
    p2->Graph2DDispatch21(k, kind);
    p2->SetStyle(0, 0, 0, w);
  }
  void Dim2(double x1, double y1, double x2, double y2, double dx, double dy, LPCTSTR text, short s = 0,
            short al = 0) const
  {
    if (p2)
      p2->DrawDimension(x1, y1, x2, y2, dx, dy, 7, 4, text, s, FALSE, al);
  }
  void Leader2(double xp, double yp, double xt, double yt, LPCTSTR text) const
  {
    if (p2)
      p2->Graph2DDispatch9(xp, yp, xt, yt, 0, 7, text);
  }
  // A 3D leader: the line, then the text at its end.
  void Leader3(const P3& from, const P3& to, LPCTSTR text) const
  {
    if (!p3)
      return;
    Line3(from, to);
    p3->DrawText(to, text);
  }
  void Line3(const P3& from, const P3& to) const
  {
    if (!p3)
      return;
    // The polyline takes its points as one flat run of x, y, z, hence six floats for two points.
    const float pts[6] = {from.v[0], from.v[1], from.v[2], to.v[0], to.v[1], to.v[2]};
    p3->DrawPolyline(2, pts);
  }
};

// The value goes to Dim2's last parameter: a distance of 14 gives -1, 14.5 gives 0. NearSpacing
// has the same limit with the opposite sign, so a short end distance and the short spacing next to
// it do not get the same placement.
short NearEnd(double distance) { return distance <= 14 ? short(-1) : short(0); }
short NearSpacing(double distance) { return distance <= 14 ? short(1) : short(0); }

// A negative Durchm counts as the first size in the list.
CString SizeText(const CVerbind& g) { return ListEntry(g.m_arrSizes, g.Durchm < 0 ? 0 : g.Durchm); }

void Dimensions(const Annotator& d, LapJointGeometry& g, CVerbind& group, bool f3)
{
  CConnectionDraw& c = d.c;
  const double bw = g.bw, hw = g.hw, cc = g.c, m = g.m, yl = g.yl, xL = g.xL, xR = g.xR, xE = g.xE, a = g.a;
  const double arp = group.arp.GetValue(), ars = group.ars.GetValue(), aup = group.aup.GetValue(),
               aus = group.aus.GetValue();
  const int nF = group.AnzF, nS = group.AnzS, nA = group.Anz;
  const bool openSpacings = g.OpenSpacings(f3), openCount = g.OpenCount(f3), openDiameter = g.OpenDiameter(f3);
  const bool sizes = group.m_arrSizes.GetSize() > 0;
  // The 2D label of each spacing still to be found; otherwise empty. The 3D dimensions use g.Lf
  // for the same purpose.
  const CString t = openSpacings ? "?" : "";
  const CString Lb = Label2D(g.Lb, "%.0lf"), Lh = Label2D(g.Lh, "%.0lf"), Lb2 = Label2D(g.Lb2, "%.1lf"),
                Lh2 = Label2D(g.Lh2, "%.1lf"), La = Label2D(g.La, "%.0lf");

  d.Dim3(2, P3(0, bw, hw), P3(0, 0, hw), P3(xE + 10, 0, hw), kMinusY, g.Lb);
  d.Dim3(3, P3(0, 0, 0), P3(0, 0, hw), P3(xE + 10, 0, hw), kZ, g.Lh);
  const CString size = SizeText(group);
  // Sizes beginning with M are written without a diameter sign. The length test comes first so
  // that an empty size is not indexed.
  const bool metric = size.GetLength() > 0 && size[0] == 'M';

  if (!g.lying)
  {
    d.Dim3(4, P3(xR, 0, hw), P3(xR, cc, hw), P3(xR, bw, hw + 10), kY, g.Lb2);
    d.Group2(2, 2, TRUE);
    if (!f3)
    {
      d.Dim2(g.xS, 0, g.xS + bw, 0, 0, -12, Lb);
      d.Dim2(xE, yl, xE, yl + bw, 10, 0, Lb);
      d.Dim2(0, yl, 0, yl + bw, -10, 0, Lb);
    }
    d.Group2(3, 2, TRUE);
    if (!f3)
      d.Dim2(g.xS + bw, 0, g.xS + bw, hw, 12, 0, Lh);
    d.Dim2(xE, 0, xE, hw, 10, 0, Lh);
    d.Dim2(0, 0, 0, hw, -10, 0, Lh);
    if (!f3)
    {
      d.Group2(4, 0, FALSE);
      d.Dim2(xL, yl, xL, yl + cc, -30, 0, Lb2, 1);
      if (group.IsGlued())
      {
        d.Group2(14, 2, TRUE);
        d.Dim2(xR, yl + cc, xR, yl + cc + g.ld, 10, 0, g.Llad, 1);
      }
    }
    // With no width read, group 8 is not even selected, so it stays empty in both controls.
    if (g.B != 0)
    {
      if (d.p3)
        d.p3->SetGroup(8, 0);
      d.Group2(8, 0, FALSE);
      if (g.code == 11 || g.code == 12)
      {
        // Code 11 gives hw / 2 and code 12 gives hw / 3; with hw 20 that is 10 and about 6.67. The
        // 3D dimension runs right from xR, the 2D one left from xL.
        const double e = hw / (g.code - 9);
        if (d.p3)
          d.p3->DrawDimension(P3(xR, bw, hw), P3(xR + e, bw, hw), P3(xR, bw, hw + 10), kX, "%.1f");
        if (!f3)
          d.Dim2(xL, 0, xL - e, 0, 0, yl - 10, "", 1);
      }
    }
    // Has to come before the first Dim3 below that takes g.Lf as its label.
    if (openSpacings)
      g.Lf = "?";
    if (nA != 0)
    {
      d.Dim3(5, P3(xL, 0, hw), P3(xL + arp, 0, hw), P3(xR, 0, hw + 10), kX, g.Lf);
      d.Group2(5, 0, FALSE);
      d.Dim2(xL, 0, xL + arp, 0, 0, -10, t, 1, NearEnd(arp));
      if (openCount)
      {
        c.m_szText.Format("?*%.1lf", aup);
        // Copied because m_szText is formatted again for the other direction a few lines below.
        const CString along = c.m_szText;
        d.Dim3(6, P3(xL + arp, 0, hw), P3(xL + arp + 2 * aup, 0, hw), P3(xR, 0, hw + 10), kX, along);
        d.Group2(6, 2, FALSE);
        d.Dim2(xL + arp, 0, xL + arp + 2 * aup, 0, 0, -10, along, 1, 1);
        c.m_szText.Format("?*%.1lf", aus);
        const CString across = c.m_szText;
        // The number of rows is open, so the span is two spacings centred on the axis m: with m 10
        // and aus 4 it runs from 6 to 14.
        d.Dim3(15, P3(xR - arp, 0, m - aus), P3(xR - arp, 0, m + aus), P3(xR - arp, -10, 0), kZ, across);
        d.Group2(15, 2, FALSE);
        d.Dim2(xR, m - aus, xR, m + aus, 10, 0, across, 1);
      }
      else
      {
        d.Dim3(1, P3(xR - arp, 0, 0), P3(xR - arp, 0, ars), P3(xR - arp, -10, 0), kZ, g.Lf);
        // A single fastener along has no spacing to dimension; the same holds for nS across.
        if (nF != 1)
          d.Dim3(6, P3(xL + arp, 0, hw), P3(xL + arp + aup, 0, hw), P3(xR, 0, hw + 10), kX, g.Lf);
        if (nS != 1)
          d.Dim3(15, P3(xR - arp, 0, ars), P3(xR - arp, 0, ars + aus), P3(xR - arp, -10, 0), kZ, g.Lf);
        const double dq = openSpacings ? 10 : (g.G == 0 && nF > 1 ? 20 : 10);
        d.Group2(1, 0, FALSE);
        d.Dim2(xR, 0, xR, ars, dq, 0, t, 1, NearEnd(ars));
        if (nF != 1)
        {
          d.Group2(6, 2, FALSE);
          d.Dim2(xL + arp, 0, xL + arp + aup, 0, 0, -10, t, 1, NearSpacing(aup));
        }
        if (nS != 1)
        {
          d.Group2(15, 2, FALSE);
          d.Dim2(xR, ars, xR, ars + aus, dq, 0, t, 1, NearSpacing(aus));
        }
      }
    }
    if (g.G == 1)
    {
      // Centre of the first pattern: xL 60, arp 10, three fasteners at aup 8 give 60 + 10 + 8 =
      // 78, and with a 50 the dimension ends at 128.
      double p1 = xL + arp + (nF - 1) * aup / 2;
      if (nF == 0)
        p1 += 30;
      // With an open count the drawn span is two spacings long, so its centre lies one spacing on:
      // from 70 to 82 at aup 6 with nF 1 that is 76.
      if (openCount)
        p1 += aup;
      const double p2 = p1 + a;
      d.Dim3(7, P3(p1, 0, hw), P3(p2, 0, hw), P3(xL, 0, -10), kX, g.La);
      d.Group2(7, 2, TRUE);
      d.Dim2(p1, 0, p2, 0, 0, -20, La, 1);
    }
    if (!g.check)
    {
      // Without verification the whole lap length is dimensioned only with f3; with verification
      // it also needs fasteners, a pattern distance and a size list.
      if (f3)
      {
        d.Dim3(12, P3(xL, 0, hw), P3(xR, 0, hw + 10), P3(xL, 0, -20), kX, "%.1f");
        d.Group2(12, 0, TRUE);
        d.Dim2(xL, 0, xR, 0, 0, -30, "", 1);
      }
    }
    else if (nA * g.A != 0 && sizes)
    {
      d.Dim3(12, P3(xL, 0, hw), P3(xR, 0, hw + 10), P3(xL, 0, -20), kX, "%.0lf");
      d.Group2(12, 0, TRUE);
      // With f3 the chain hangs below the elevation at y 0, otherwise below the plan at yl.
      if (f3)
        d.Dim2(xL, 0, xR, 0, 0, -30, "", 1);
      else
        d.Dim2(xL, yl, xR, yl, 0, -15, "", 1);
    }
    if (d.p3)
      d.p3->SetStyle(0, FALSE, "Arial", 14, 5.0f);
    // The leader points at the first fastener column, moved on by a to the second pattern when
    // there is one.
    double xq = xL + arp + a;
    // Tested before the size list, so an open diameter shows "?" even when sizes are available.
    if (openDiameter)
    {
      if (d.p3)
        d.p3->SetGroup(13, 0);
      d.Leader3(P3(xq, 0, m), P3(xq - 5, -10, hw + 5), "?");
      d.Group2(13, 0, TRUE);
      d.Leader2(xq, m, xq + 5, hw + 5, "?");
    }
    else if (sizes)
    {
      // Moves the leader on to the middle of the two spacings drawn for an open count.
      if (openCount)
        xq += aup;
      d.Line3(P3(xq, 0, m), P3(xq - 5, -10, hw + 15));
      CString label = openCount ? "? * " : "";
      // No fastener count here, unlike the lying lap, whose label starts with nS * nF.
      label += metric ? size : CString("Ø") + size;
      if (d.p3)
      {
        d.p3->SetGroup(13, 0);
        d.p3->DrawText(P3(xq - 5, -10, hw + 15), label);
      }
      d.Group2(13, 0, TRUE);
      d.Leader2(xq, m, xq + 5, hw + 15, label);
    }
    // The reinforcement below is drawn for lying laps only.
    return;
  }

  // lying laps
  d.Dim3(4, P3(xL, 0, 0), P3(xL, 0, m), P3(xL, -10, hw), kZ, g.Lh2);
  d.Group2(2, 2, TRUE);
  if (!f3)
    d.Dim2(g.xC, 0, g.xC + bw, 0, 0, -10, Lb);
  d.Dim2(0, yl, 0, yl + bw, -10, 0, Lb);
  d.Group2(3, 2, TRUE);
  if (!f3)
  {
    d.Dim2(g.xC + bw, 0, g.xC + bw, hw, 10, 0, Lh);
    d.Dim2(0, 0, 0, hw, -10, 0, Lh);
    d.Group2(4, 0, FALSE);
    // The end face is dimensioned as two parts that meet at m, so both labels read Lh2; the lower
    // one changes its text placement when hw is below 30.
    d.Dim2(xE, 0, xE, m, 10, 0, Lh2, 1, hw < 30 ? short(-1) : short(0));
    d.Dim2(xE, m, xE, hw, 10, 0, Lh2, 1);
    if (group.IsGlued())
    {
      d.Group2(14, 2, TRUE);
      d.Dim2(xR, m, xR, m + g.ld, 10, 0, g.Llad, 1);
    }
  }
  if (g.B != 0)
  {
    if (d.p3)
      d.p3->SetGroup(8, 0);
    d.Group2(8, 0, FALSE);
    if (g.code == 21 || g.code == 22)
    {
      // The counterpart of the standing lap's extension, taken from the width: code 21 gives bw /
      // 2, code 22 gives bw / 3.
      const double e = bw / (g.code - 19);
      if (d.p3)
        d.p3->DrawDimension(P3(xR, cc, hw), P3(xR + e, cc, hw), P3(xR, bw + 10, hw), kX, "%.1f");
      // With f3 the extension is dimensioned at the plan's lower edge yl, otherwise at the
      // elevation's base.
      const double y = f3 ? yl : 0, dy = f3 ? -20 : -15;
      d.Dim2(xL, y, xL - e, y, 0, dy, "", 1, -1);
    }
  }
  if (openSpacings)
    g.Lf = "?";
  if (nA != 0)
  {
    d.Dim3(5, P3(xL, bw, hw), P3(xL + arp, bw, hw), P3(xL, -10, hw), kX, g.Lf);
    d.Group2(5, 0, FALSE);
    d.Dim2(xL, 0, xL + arp, 0, 0, yl - 10, t, 1, NearEnd(arp));
    if (openCount)
      d.Dim2(xE, yl, xE, yl + cc - aus, 10, 0, t, 1, NearEnd(ars));
    else
      d.Dim2(xE, yl, xE, yl + ars, 10, 0, t, 1, NearEnd(ars));
    if (openCount)
    {
      c.m_szText.Format("?*%.1lf", aup);
      const CString along = c.m_szText;
      d.Dim3(6, P3(xL + arp, bw, hw), P3(xL + arp + 2 * aup, bw, hw), P3(xL, -10, hw), kX, along);
      d.Group2(6, 0, FALSE);
      d.Dim2(xL + arp, 0, xL + arp + 2 * aup, 0, 0, yl - 10, along, 1);
      c.m_szText.Format("?*%.1lf", aus);
      d.Dim2(xE, yl + cc - aus, xE, yl + cc + aus, 10, 0, CString(c.m_szText), 1);
    }
    else
    {
      if (nF != 1)
      {
        d.Dim3(6, P3(xL + arp, bw, hw), P3(xL + arp + aup, bw, hw), P3(xL, -10, hw), kX, g.Lf);
        d.Group2(6, 0, FALSE);
        d.Dim2(xL + arp, 0, xL + arp + aup, 0, 0, yl - 10, t, 1);
      }
      if (nS != 1)
      {
        d.Group2(15, 0, FALSE);
        d.Dim2(xE, yl + ars, xE, yl + ars + aus, 10, 0, t, 1);
      }
    }
  }
  // The 3D length appears for every verification, whereas the 2D one below also needs fasteners
  // and a size list unless f3 is set or the diameter is open.
  if (g.check || g.task == 2 || f3)
    d.Dim3(12, P3(xL, 0, 0), P3(xR, 0, 0), P3(xL, 0, -10), kX, "%.1f");
  d.Group2(12, 0, TRUE);
  if (f3)
    d.Dim2(xL, yl, xR, yl, 0, -20, "", 1);
  else if ((g.check && nA != 0 && sizes) || (!g.check && g.task == 2))
    d.Dim2(xL, 0, xR, 0, 0, -15, "", 1);
  if (d.p3)
    d.p3->SetStyle(0, FALSE, "Arial", 14, 5.0f);
  if (openDiameter)
  {
    const double xq = xL + arp + a;
    if (d.p3)
      d.p3->SetGroup(13, 0);
    d.Leader3(P3(xq, cc, hw), P3(xq - 5, cc - 10, 1.5 * hw), "?");
    d.Group2(13, 0, TRUE);
    d.Leader2(xq, yl + cc, xq + 35, yl - cc, "?");
  }
  else if (sizes)
  {
    // Unlike the standing lap's leader, this one starts at the middle of the lap: xL 60 and xR 96
    // give 78. An open count moves it on by one spacing.
    double xm = (xL + xR) / 2;
    if (openCount)
      xm += aup;
    const double xt = xL + arp + a - 5;
    d.Line3(P3(xm, cc, hw), P3(xt, cc - 10, 1.5 * hw));
    CString label;
    if (metric)
    {
      if (openCount)
        label = CString("? * ") + size;
      else
        label.Format("%i %s", nS * nF, static_cast<LPCTSTR>(size));
    }
    else
    {
      if (openCount)
        label = "? * ";
      else
        label.Format("%i ", nS * nF);
      label += CString("Ø ") + size;
    }
    if (d.p3)
    {
      d.p3->SetGroup(13, 0);
      d.p3->DrawText(P3(xt, cc - 10, 1.5 * hw), label);
    }
    d.Group2(13, 0, TRUE);
    d.Leader2(xm, yl + cc, xm - 10, yl + 1.25 * bw, label);
  }

  // Dereferenced without a test, so pReinforcement must be set for every lying lap, even one
  // without reinforcement, which is told by brac 0.
  const CVerstaerkung& r = *g.pReinforcement;
  if (r.brac == 0)
    return;
  if (r.out != 0)
  {
    const double lb = r.lb.GetValue(), tb = r.tb.GetValue();
    const double lb1 = lb != 0 ? lb : 10.0, tb1 = tb != 0 ? tb : 2.0;
    CString Lt = "t=?";
    if (tb != 0)
      Lt.Format("t = %.1lf mm", 10 * tb);
    const CString length = lb != 0 ? "" : "?";
    const double xl = xR + lb1 / 2;
    d.Group2(17, 0, TRUE);
    // Starts in the middle of the plate's thickness, just outside the member's edge yl + bw.
    d.Leader2(xl, yl + bw + tb1 / 2, xl + 20, yl + 1.25 * bw, Lt);
    d.Group2(16, 0, TRUE);
    d.Dim2(xR, yl, xR + lb1, yl, 0, -10, length, 1);
    d.Dim3(16, P3(xR, 0, hw), P3(xR + lb1, 0, hw), P3(xL, -10, hw), kX, lb != 0 ? "%.1f" : "?");
    if (d.p3)
      d.p3->SetGroup(17, 0);
    d.Leader3(P3(xl, 0, hw), P3(xR + lb1, cc, hw + 10), Lt);
    return;
  }
  // With out 0 the reinforcement consists of fasteners, and m_pGroup must point to their group.
  const CVerbind& R = *r.m_pGroup;
  const double rarp = R.arp.GetValue(), rars = R.ars.GetValue(), raus = R.aus.GetValue();
  // The reinforcing fasteners stand rarp beyond the shoulder xR. AnzF counts them across the
  // width, from rars on at spacing raus, so one fastener needs no spacing dimension.
  const double xa = xR + rarp;
  const CString rsize = SizeText(R);
  CString Li;
  if (rsize.GetLength() > 0 && rsize[0] == 'M')
    Li.Format("%i %s", R.AnzF, static_cast<LPCTSTR>(rsize));
  else
    Li.Format("%i %s %s", R.AnzF, "Ø", static_cast<LPCTSTR>(rsize));
  d.Group2(13, 0, TRUE);
  d.Leader2(xa, yl + cc, xa + 20, yl + 1.25 * bw, Li);
  d.Dim2(xR, yl, xa, yl, 0, -10, "", 1);
  d.Dim2(xE, yl, xE, yl + rars, 25, 0, "", 1, NearEnd(rars));
  if (R.AnzF != 1)
  {
    d.Group2(1, 0, FALSE);
    d.Dim2(xE, yl + rars, xE, yl + rars + raus, 25, 0, "", 1);
  }
  d.Dim3(1, P3(xR, 0, hw), P3(xa, 0, hw), P3(xL, -10, hw), kX, "");
  if (d.p3)
    d.p3->SetGroup(1, 0);
  d.Leader3(P3(xa, cc, hw), P3(xa + 10, cc, hw + 10), Li);
}

// Draws normal force, moment and shear in that order into groups 9, 11 and 10, each as a pair of
// opposed arrows at the two member ends. It changes g.yl and g.xR for whatever runs after it: the
// 3D title is centred with xR, and the lying lap's chart hangs 100 below yl.
void Loads(const Annotator& d, LapJointGeometry& g)
{
  CConnectionDraw& c = d.c;
  g.yl = 0;
  const bool own = c.m_bOwnProgram;
  // The load keys depend on the host: Nb, Qz and My in the own program, otherwise N, Q and M.
  const double N = TRELM_GetDouble(g.hLoads, own ? "Nb" : "N"), Q = TRELM_GetDouble(g.hLoads, own ? "Qz" : "Q"),
               M = TRELM_GetDouble(g.hLoads, own ? "My" : "M");
  // each force in its own direction, labelled with its magnitude; a force of zero is not drawn
  const CString LN = c.ArrowLabel(N), LV = c.ArrowLabel(Q), LM = c.ArrowLabel(M);
  if (g.code == 11 || g.code == 12 || g.code == 21 || g.code == 22)
    g.xR = g.xB;
  const double xE = g.xE, cc = g.c, m = g.m, hw = g.hw;
  auto arrow3 = [&](const P3& at, const P3& dir, double length, LPCTSTR label) {
    if (d.p3)
      d.p3->DrawArrow(at, dir, 3.0f, float(length), label);
  };
  if (N != 0)
  {
    // The length carries the sign of sN for both arrows: N 6 starts the left one at x -50 with
    // direction -1 and length -30, N -6 at -20 with direction 1 and length 30.
    const double sN = N >= 0 ? -1.0 : 1.0, dN = N >= 0 ? 50.0 : 20.0;
    if (d.p3)
      d.p3->SetGroup(9, 0);
    arrow3(P3(-dN, cc, m), P3(sN, 0, 0), 30 * sN, LN);
    arrow3(P3(xE + dN, cc, m), P3(-sN, 0, 0), 30 * sN, LN);
    if (d.p2)
    {
      d.p2->Graph2DDispatch21(9, 2);
      d.p2->SetStyle(N >= 0 ? kRed : kBlue, 0, 0, FALSE);
      // on the members' end faces: a tension from the face away, a compression onto it
      DrawFaceForce2D(*d.p2, xE, m, 1, 0, 20, N >= 0, LN);
      DrawFaceForce2D(*d.p2, 0, m, -1, 0, 20, N >= 0, LN);
    }
  }
  if (d.p3)
    d.p3->SetGroup(11, 0);
  if (d.p2)
  {
    d.p2->Graph2DDispatch21(11, 2);
    d.p2->SetStyle(0xFFFFFF, 0, 0, FALSE);
    // Drawn in white whether or not there is a moment, and for lying laps too.
    d.p2->DrawLine(-50 - m, m, -50, m);
  }
  // A moment is shown for standing laps only, as two arrows 6 apart along y at each end. The
  // second has an empty label so that the value appears once per end.
  if (!g.lying && M != 0)
  {
    const double sM = M >= 0 ? 1.0 : -1.0;
    arrow3(P3(-10, cc + 12 * sM, m), P3(0, sM, 0), 30 * sM, LM);
    arrow3(P3(-10, cc + 18 * sM, m), P3(0, sM, 0), 30 * sM, "");
    arrow3(P3(xE + 10, cc - 12 * sM, m), P3(0, -sM, 0), 30 * sM, LM);
    arrow3(P3(xE + 10, cc - 18 * sM, m), P3(0, -sM, 0), 30 * sM, "");
    if (d.p2)
    {
      d.p2->SetStyle(M >= 0 ? kBlue : kRed, 0, 0, FALSE);
      d.p2->DrawScaledArrow(xE + 50, m, -5, 0, -10 * sM, LM);
      d.p2->DrawScaledArrow(-50, m, 5, 0, 10 * sM, LM);
    }
  }
  // Ends the function, so anything to be drawn regardless of the shear force belongs above this
  // line.
  if (Q == 0)
    return;
  const double sQ = Q >= 0 ? 1.0 : -1.0;
  if (d.p3)
    d.p3->SetGroup(10, 0);
  arrow3(P3(-15, cc, m + 15 * sQ), P3(0, 0, sQ), 30 * sQ, LV);
  arrow3(P3(xE + 15, cc, m - 15 * sQ), P3(0, 0, -sQ), 30 * sQ, LV);
  if (d.p2)
  {
    d.p2->Graph2DDispatch21(10, 2);
    d.p2->SetStyle(Q >= 0 ? kBlue : kRed, 0, 0, FALSE);
    // across the members just inside their ends, onto the face they come from: a downward force
    // onto the top face, an upward one onto the bottom face
    constexpr double kInset = 4.0;
    d.p2->DrawArrow(float(xE - kInset), float(Q >= 0 ? hw : 0.0), 0.0f, float(-5 * sQ), 20.0f, LV);
    d.p2->DrawArrow(float(kInset), float(Q >= 0 ? 0.0 : hw), 0.0f, float(5 * sQ), 20.0f, LV);
  }
}

// Shows the utilisations as bars, three for a standing lap and three or four for a lying one. The
// standing branch returns before g.pReinforcement is touched.
void Chart(CConnectionDraw& c, const LapJointGeometry& g, bool sketched)
{
  CPlavox2D* p2 = c.m_bDraw2D ? c.m_pPlavox2D : nullptr;
  // Without a sketch there is nothing to centre the chart on, so it is placed about the origin.
  const double xE = sketched ? g.xE : 0.0, yl = sketched ? g.yl : 0.0;
  // A bar is the check's largest utilisation: for the connection as a whole over every load case
  // (each check governs in its own), else in the picture's case.
  const TRELM_HANDLE e = g.hResultBlock;
  auto get = [&](const char* key) {
    return g.wholeConnection ? LargestOverLoadCases(g.hResults, "Erg_0", key) : TRELM_GetDouble(e, key);
  };
  const CString labels3[3] = {Tr("Verb."), Tr("Sigma"), Tr("Tau")};
  if (!g.lying)
  {
    const double values[3] = {get("relF"), get("rel_Sigma0"), get("rel_Schub0")};
    if (p2)
      c.DrawUtilisationChartEx(xE / 2 - 55, -100, 30, 20, 3, values, Tr("Auslastungen"), labels3, 10, 10);
    return;
  }
  const CVerstaerkung& r = *g.pReinforcement;
  // Reads checks stored on the load case itself, one level above the Erg_0 block that get reads.
  auto fromCase = [&](const char* key) {
    return g.wholeConnection ? LargestOverLoadCases(g.hResults, "", key) : TRELM_GetDouble(g.hCase, key);
  };
  // a reinforced halved end carries no check of the unreinforced notch ("relZug", "relQ_A"): its
  // bars show what counts, the reinforcement and the residual section's shear
  const bool reinforced = r.brac != 0;
  // One bar stands for several checks and shows the worst: relF 0.2 and relKomb 0.45 with the
  // others lower give 0.45.
  double values[4] = {std::max({get("relF"), reinforced ? 0.0 : get("relZug"), get("relKomb"), get("relPressung")}),
                      std::max(get("rel_Sigma0"), get("rel_Sigma1")),
                      std::max(reinforced ? fromCase("relTd_v") : get("relQ_A"), get("rel_Schub0")), 0.0};
  CString labels[4] = {labels3[0], labels3[1], labels3[2], ""};
  if (reinforced)
  {
    labels[3] = Tr("Verst.");
    // Outer plates show the larger of their two checks, 0.25 and 0.1 giving 0.25; reinforcing
    // fasteners have the single value rel_Rad.
    values[3] = r.out != 0 ? std::max(fromCase("rel_tefd"), fromCase("rel_st0d")) : fromCase("rel_Rad");
  }
  else
  {
    labels[3] = Tr("Querz.");
    values[3] = fromCase("relTd");
  }
  // The fourth bar is passed on only for norm 2 with annex 1; otherwise the count of 3 leaves
  // values[3] undrawn. The chart starts 15 further left to make room for it.
  const bool four = c.GetNorm() == 2 && c.GetNAD() == 1;
  if (p2)
    c.DrawUtilisationChartEx(four ? xE / 2 - 65 : xE / 2 - 50, yl - 100, 30, 20, four ? 4 : 3, values,
                             Tr("Auslastungen"), labels, 10, 10);
}

}  // namespace

// nDetail 0 means the sketch was drawn and allows dimensions, loads and title; -1 brings the chart
// even without f3. Dimensions must come before Loads, which sets g.yl to 0 and may move g.xR: the
// plan's dimensions would otherwise land on the elevation.
void DrawLapJointAnnotation(CConnectionDraw& c, LapJointGeometry& g, BYTE f1, BYTE f2, BYTE f3, long nDetail)
{
  // A control that is switched off becomes null here, which is what the Annotator methods test
  // for.
  const Annotator d{c, c.m_bDraw2D ? c.m_pPlavox2D : nullptr, c.m_bDraw3D ? c.m_pPlavox3D : nullptr};
  const bool sketched = nDetail == 0;
  if (sketched)
  {
    if (f1)
      Dimensions(d, g, c.m_Groups[0], f3 != 0);
    if (f2)
      Loads(d, g);
    if (d.p3 && !c.m_bOwnProgram)
    {
      // The text height grows with the input's TL: 250 gives 5.
      d.p3->SetStyle(0x808080, FALSE, "Arial", 14, float(TRELM_GetDouble(c.m_hInput, "TL") / 50));
      d.p3->DrawText(P3((g.xL + g.xR) / 2, 0, -g.hw - 50), g.lying ? "Gerbergelenk" : "Stehendes Blatt");
    }
  }
  if (f3 || nDetail == -1)
    Chart(c, g, sketched);
  // Reached for every combination of flags and detail, so a call that draws nothing is closed as
  // well.
  c.Close(ConnectionSketch::kLapJoint);
}

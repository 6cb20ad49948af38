// The splice plates' annotation: the labels, the dimension chains of members, plates and
// fastener patterns in 2D and 3D, the fastener label, the internal forces of the load case and the
// utilisation charts.
#include "CConnectionDraw.h"
#include "CConnectionDraw_spliceplates.h"
#include "ConnectionDrawingTexts.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"

#include <algorithm>
#include <cstring>

namespace {

// Colours hold red in the lowest byte, as a Windows COLORREF does: 0x4040C0 has C0 for red,
// 0xC04040 has it for blue.
constexpr long kRed = 0x4040C0, kBlue = 0xC04040;

// How far apart two parallel chains beside a view stand.
constexpr double kChainRow = 13.5;

// The calls of one dimension group on both controls.
struct Dimensioner
{
  CConnectionDraw& c;
  // Null when that view is not drawn. The methods below test for it, so the chains can be written
  // once for both controls.
  CPlavox2D* p2;
  CPlavox3D* p3;

  // Passes the label on unchanged: the 3D control formats the measured length itself, so it needs
  // "%.0f" where the 2D one needs an empty text.
  void Dim3(long group, const P3& a, const P3& b, const P3& through, const P3& direction, LPCTSTR label) const
  {
    if (!p3)
      return;
    p3->SetGroup(group, 0);
    p3->DrawDimension(a, b, through, direction, label);
  }
  // Selects the 2D group; a label that is a number format becomes empty (the control writes the
  // measured length) and stays so for the later dimensions that share it.
  void Group2D(long group, long kind, CString& label) const
  {
    // Without a 2D control the label keeps its format. With one, the caller's own string is
    // emptied, so a 3D dimension that needs the format has to be drawn before this call. Symbols
    // such as "b" and the "?" of a design are no formats and pass unchanged.
    if (!p2)
      return;
    p2->Graph2DDispatch21(group, kind);
    p2->SetStyle(0, 0, 0, TRUE);
    if (label == "%.0f" || label == "%.1f")
      label.Empty();
  }
  void Dim2(double x1, double y1, double x2, double y2, double dx, double dy, LPCTSTR label, short s1 = 0,
            short s2 = 0) const
  {
    if (p2)
      p2->DrawDimension(x1, y1, x2, y2, dx, dy, 9, 4, label, s1, FALSE, s2);
  }
};

// The size with a diameter sign unless it is a metric thread: "M 12" stays, "12 mm" becomes "Ø12
// mm". Where the count is still open, "? * " goes in front of either.
CString FastenerLabel(const CVerbind& v, bool open)
{
  const CString size = v.SizeText(v.Durchm), prefix = open ? "? * " : "";
  return size.Left(1) == "M" ? prefix + size : prefix + "Ø" + size;
}

// Thickness, depth and width of plates and beam. In 2D the front view uses x and z directly, the
// plan lies below it from -yo downwards, and the cross-section starts at xS. With f3 set the
// plan's dimensions are left out.
void SizeChains(const Dimensioner& d, SpliceGeometry& s, bool f3)
{
  const double b = s.b, h = s.h, t = s.t, dz = s.dz, zt = s.zt, xR = s.xR, xRb = s.xRb, xS = s.xS, yo = s.yo;
  // The 3D dimensions come first because Group2D below empties the number formats in these shared
  // labels.
  d.Dim3(2, P3(xR, 0, dz), P3(xR, -t, dz), P3(xR + 20, -t, dz), P3(0, -1, 0), s.Lt);
  d.Dim3(3, P3(xR, -t, zt), P3(xR, -t, dz), P3(xR + 20, -t, dz), P3(0, 0, -1), s.Lhp);
  d.Dim3(5, P3(xRb, 0, 0), P3(xRb, b, 0), P3(xRb + 10, 0, 0), P3(0, 1, 0), s.Lb);
  d.Dim3(6, P3(xR, 0, h), P3(xRb, 0, 0), P3(xRb + 10, 0, 0), P3(0, 0, -1), s.Lh);

  d.Group2D(2, 2, s.Lt);
  if (!f3)
  {
    // The plan stacks downwards from -yo: front plate, beam, back plate. With yo 60, t 10 and b 20
    // these are -60 to -70, -70 to -90 and -90 to -100; the last exists only when np is not 0.
    d.Dim2(xRb, -yo - t, xRb, -yo, 10, 0, s.Lt);
    if (s.np)
      d.Dim2(xRb, -yo - 2 * t - b, xRb, -yo - t - b, 10, 0, s.Lt);
  }
  d.Dim2(xS - t, 0, xS, 0, 0, -10, s.Lt);
  if (s.np)
    d.Dim2(xS + b, 0, xS + b + t, 0, 0, -10, s.Lt);
  // The chains beside a view stand a text row apart (its gap, its text as the report prints it
  // and the ticks of the next line), so that each text stays in its own chain's row.
  d.Group2D(3, 2, s.Lhp);
  // Right of the front view the rows stand at 10, 23.5 and 37: fastener rows, plate depth, beam
  // depth. A chain added here needs a row of its own.
  d.Dim2(xRb, dz, xRb, zt, 10 + kChainRow, 0, s.Lhp);
  d.Dim2(xS - t, dz, xS - t, zt, -12, 0, s.Lhp);
  d.Dim2(xS + b + t, dz, xS + b + t, zt, 12, 0, s.Lhp);
  d.Group2D(5, 2, s.Lb);
  if (!f3)
    d.Dim2(xRb, -yo - t - b, xRb, -yo - t, 10, 0, s.Lb);
  d.Dim2(xS, 0, xS + b, 0, 0, -10, s.Lb);
  d.Group2D(6, 2, s.Lh);
  d.Dim2(xRb, 0, xRb, h, 10 + 2 * kChainRow, 0, s.Lh);
  d.Dim2(xS + b + t, 0, xS + b + t, h, 12 + kChainRow, 0, s.Lh);
}

// Draws the dimension chains and then the fastener label, working from the labels in s and
// changing them on the way. V decides what appears: 4 and 5 add a left chain of group 0, and 1, 3
// and 5 add the distance between two patterns.
void Chains(const Dimensioner& d, SpliceGeometry& s, BYTE f3)
{
  CConnectionDraw& c = d.c;
  const int V = s.V;
  const double b = s.b, h = s.h, t = s.t, dz = s.dz, zt = s.zt, xL = s.xL, xR = s.xR, xLb = s.xLb, xRb = s.xRb,
               yo = s.yo, a = s.a;
  const bool open = s.OpenField(f3);
  SizeChains(d, s, f3 != 0);

  // plate length
  if ((V < 2 || V > 3) && s.Ll != Tr("l"))
  {
    // Replaces the format before either control sees it. Once results exist the length is known
    // and the format stays.
    if (s.design && !f3)
      s.Ll = "?";
    d.Dim3(4, P3(xR, 0, dz), P3(xL, 0, dz), P3(xR, -t - 20, dz), P3(-1, 0, 0), s.Ll);
    d.Group2D(4, 0, s.Ll);
    // With results there is no plan to dimension, so the length goes under the front view at -30,
    // below the fastener rows at -10 and the pattern distance at -20.
    if (f3)
      d.Dim2(xL, 0, xR, 0, 0, -30, s.Ll);
    else
      d.Dim2(xL, -yo - 2 * t - b, xR, -yo - 2 * t - b, 0, -15, s.Ll);
  }

  // the chain of the group right of the joint
  const int g = s.g;
  const CVerbind& G = c.m_Groups[g];
  const double arp = G.arp.GetValue(), aup = G.aup.GetValue(), aus = G.aus.GetValue(), ars = G.ars.GetValue();
  // A count of 0 leaves no fastener to measure to. Counts still to be designed get here with
  // working counts of 1, so the open chain is drawn.
  if (s.nS[g] * s.nF[g] != 0)
  {
    // In arrangement 4 the right chain drops to -25 while the left one stays at -10, so the two do
    // not share a row.
    const double o = V == 4 ? -25.0 : -10.0;
    d.Dim3(7, P3(xR, -t, dz), P3(xR - arp, -t, dz), P3(xR, -t, dz - 10), P3(-1, 0, 0), s.Lf);
    d.Group2D(7, 2, s.Lf);
    d.Dim2(xR - arp, 0, xR, 0, 0, o, s.Lf, 1, 1);
    if (open)
    {
      // The open field is two spacings long and two wide, centred on h/2. With xR 23, arp 5, aup
      // 6, aus 4 and h 20 it runs from x 6 to 18 and from z 6 to 14, labelled "?*6.0" and "?*4.0".
      c.m_szText.Format("?*%.1lf", aup);
      // Copied because m_szText is formatted again for the spacing across, while Group2D wants a
      // string it may change.
      CString text = c.m_szText;
      d.Dim3(8, P3(xR - arp - 2 * aup, -t, dz), P3(xR - arp, -t, dz), P3(xR, -t, dz - 10), P3(-1, 0, 0), text);
      d.Group2D(8, 2, text);
      d.Dim2(xR - arp - 2 * aup, 0, xR - arp, 0, 0, o, text, 1, -1);
      c.m_szText.Format("?*%.1lf", aus);
      text = c.m_szText;
      d.Dim3(16, P3(xR, -t, h / 2 - aus), P3(xR, -t, h / 2 + aus), P3(xR + 10, -t, dz), P3(0, 0, 1), text);
      d.Group2D(16, 0, text);
      d.Dim2(xRb, h / 2 - aus, xRb, h / 2 + aus, 10, 0, text, 1, -1);
    }
    else
    {
      if (s.nF[g] != 1)
      {
        // The second point is the last but one fastener, counted from the joint: arp 5, aup 6, nF
        // 3 and a 0 give 1 + 5 + 6 = 12, one spacing short of xR - arp = 23 - 5 = 18. The 2D line
        // reaches the same x from the plate end.
        d.Dim3(8, P3(xR - arp, -t, dz), P3(1 + arp + aup * (s.nF[g] - 2) + a, -t, dz), P3(xR, -t, dz - 10),
               P3(-1, 0, 0), s.Lf);
        d.Group2D(8, 2, s.Lf);
        d.Dim2(xR - arp - aup, 0, xR - arp, 0, 0, o, s.Lf, 1, -1);
      }
      d.Dim3(16, P3(xR, -t, dz), P3(xR, -t, dz + ars), P3(xR + 10, -t, dz), P3(0, 0, 1), s.Lf);
      d.Group2D(16, 0, s.Lf);
      d.Dim2(xRb, dz, xRb, dz + ars, 10, 0, s.Lf, 1, -1);
      if (s.nS[g] != 1)
      {
        d.Dim3(15, P3(xR, -t, dz + ars), P3(xR, -t, dz + ars + aus), P3(xR + 10, -t, dz), P3(0, 0, 1), s.Lf);
        d.Group2D(15, 2, s.Lf);
        d.Dim2(xRb, dz + ars, xRb, dz + ars + aus, 10, 0, s.Lf, 1, 0);
      }
      // the top row's edge distance closes the chain at the plate's upper edge
      const double zTop = dz + ars + (s.nS[g] - 1) * aus;
      // With dz 0, ars 8, aus 4 and two rows, zTop is 12 and the chain closes with 8 up to zt 20.
      // The tolerance keeps rounding from producing a dimension of no length.
      if (zt > zTop + 1e-9)
      {
        d.Group2D(15, 2, s.Lf);
        d.Dim2(xRb, zTop, xRb, zt, 10, 0, s.Lf, 1, 1);
      }
    }
  }

  // the left chain of a hinge
  const CVerbind& G0 = c.m_Groups[0];
  const double arp0 = G0.arp.GetValue(), aup0 = G0.aup.GetValue(), aus0 = G0.aus.GetValue(),
               ars0 = G0.ars.GetValue();
  if (V > 3 && s.nS[0] * s.nF[0] != 0)
  {
    // Uses LfLeft, a separate copy, because the right chain has already emptied Lf when 2D is
    // drawn; this first 3D dimension still needs the format.
    d.Dim3(17, P3(xL, -t, dz), P3(xL + arp0, -t, dz), P3(xR, -t, dz - 10), P3(-1, 0, 0), s.LfLeft);
    d.Group2D(17, 2, s.LfLeft);
    d.Dim2(xL, 0, xL + arp0, 0, 0, -10, s.LfLeft, 1, -1);
    if (open)
    {
      c.m_szText.Format("?*%.1lf", aup0);
      CString text = c.m_szText;
      d.Dim3(18, P3(xL + arp0 + 2 * aup0, -t, dz), P3(xL + arp0, -t, dz), P3(xR, -t, dz - 10), P3(-1, 0, 0), text);
      d.Group2D(18, 2, text);
      d.Dim2(xL + arp0, 0, xL + arp0 + 2 * aup0, 0, 0, -10, text, 1, 1);
      c.m_szText.Format("?*%.1lf", aus0);
      text = c.m_szText;
      d.Dim3(19, P3(xL, -t, h / 2 - aus0), P3(xL, -t, h / 2 + aus0), P3(xL - 10, -t, dz), P3(0, 0, 1), text);
      d.Group2D(19, 0, text);
      d.Dim2(xLb, h / 2 - aus0, xLb, h / 2 + aus0, -10, 0, text, 1, -1);
    }
    else
    {
      if (s.nF[0] != 1)
      {
        d.Dim3(18, P3(xL + arp0, -t, dz), P3(xL + arp0 + aup0, -t, dz), P3(xR, -t, dz - 10), P3(-1, 0, 0),
               s.LfLeft);
        d.Group2D(18, 2, s.LfLeft);
        d.Dim2(xL + arp0, 0, xL + arp0 + aup0, 0, 0, -10, s.LfLeft, 1, 1);
      }
      d.Dim3(19, P3(xR, -t, dz), P3(xL, -t, dz + ars0), P3(xL - 10, -t, dz), P3(0, 0, 1), s.LfLeft);
      d.Group2D(19, 0, s.LfLeft);
      d.Dim2(xLb, dz, xLb, dz + ars0, -10, 0, s.LfLeft, 1, 1);
      if (s.nS[0] != 1)
      {
        d.Dim3(20, P3(xL, -t, dz + ars0), P3(xL, -t, dz + ars0 + aus0), P3(xL - 10, -t, dz), P3(0, 0, 1),
               s.LfLeft);
        d.Group2D(20, 2, s.LfLeft);
        d.Dim2(xLb, dz + ars0, xLb, dz + ars0 + aus0, -10, 0, s.LfLeft, 1, -1);
      }
    }
  }

  // glue depth
  if (G0.IsGlued() && !f3)
  {
    // Measured in the plan from the beam's side faces outwards into the plates: with yo 60, t 10
    // and lad 10 the first runs from -70 to -60.
    d.Group2D(14, 2, s.Llad);
    d.Dim2(xR, -yo - t, xR, -yo - t + s.lad, 10, 0, s.Llad, 1, 0);
    d.Dim2(xR, -yo - t - b, xR, -yo - t - b - s.lad, 10, 0, s.Llad, 1, 0);
  }

  // distance of the two patterns of one side
  if (V == 1 || V == 3 || V == 5)
  {
    // Half the pattern's length, so xa and xb are pattern centres. With arp 5, aup 6, nF 3 and a
    // 30: k = 6, xb = 12, xa = 42.
    const double k = aup * (s.nF[g] - 1) / 2;
    double xa = 1 + arp + k + a, xb = 1 + arp + k;
    if (open)
    {
      // An open field reaches aup to either side of its centre, but the working count of 1 makes k
      // zero, so the half length is added here.
      xa += aup;
      xb += aup;
    }
    d.Dim3(9, P3(xa, 0, dz), P3(xb, 0, dz), P3(xR, -t - 10, dz), P3(-1, 0, 0), s.La);
    d.Group2D(9, 2, s.La);
    d.Dim2(xa, 0, xb, 0, 0, -20, s.La, 1, 0);
  }

  // fastener label
  if (d.p3)
    d.p3->SetGroup(13, 0);
  if (d.p2)
  {
    d.p2->Graph2DDispatch21(13, 0);
    d.p2->SetStyle(0, 0, 0, TRUE);
  }
  const CVerbind& G1 = c.m_Groups[1];
  const double arp1 = G1.arp.GetValue();
  // The fastener pointed at: up to arrangement 3 the one nearest the joint in the outer right
  // pattern, for a hinge the first one left of the joint. xf1 is group 1's fastener next to the
  // right plate end.
  double xf = V <= 3 ? 1 + arp0 + a : -1 - arp0, xf1 = xR - arp1;
  double xt = xf - 5, xt1 = xf1 - 5;
  const double zm = dz + s.hp / 2, zText = zt + 5, u = V == 4 ? -15.0 : 0.0;
  auto line3 = [&](double xa, double ya, double za, double xb, double yb, double zb) {
    if (d.p3)
    {
      const float pts[6] = {float(xa), float(ya), float(za), float(xb), float(yb), float(zb)};
      d.p3->DrawPolyline(2, pts);
    }
  };
  // A diameter still to be designed has no size to print, so "?" takes its place until there are
  // results.
  if (s.design && s.task == 2 && !f3)
  {
    line3(xf, -t, zm, xt, -t - 10, zText);
    if (d.p3)
      d.p3->DrawText(P3(xt + u, -t - 10, zText), "?");
    if (V > 3)
    {
      line3(xf1, -t, zm, xt1 + u, -t - 10, zText);
      if (d.p3)
        d.p3->DrawText(P3(xt1, -t - 10, zText), "?");
    }
    if (d.p2)
    {
      d.p2->Graph2DDispatch9(xf, zm, xt + 10 + u, zText, 0, 9, "?");
      if (V > 3)
        d.p2->Graph2DDispatch9(xf1, zm, xt1 + 10, zText, 0, 9, "?");
    }
  }
  else if (G0.m_arrSizes.GetSize() > 0)
  {
    if (open)
    {
      if (V <= 3)
      {
        // Moves the leader from the field's edge to its middle: with arp 5, aup 6 and a 0 from x 6
        // to 12, in a field from 6 to 18. For a hinge both leaders move left, since both start at
        // the right edge of their field.
        xf += aup0;
        xt += aup0;
      }
      else
      {
        const double aup1 = G1.aup.GetValue();
        xf -= aup0;
        xt -= aup0;
        xf1 -= aup1;
        xt1 -= aup1;
      }
    }
    const double tb = s.tb, yb = s.np ? b + t : b;
    line3(xf, -tb, zm, xt + u, -tb - 10, zText);
    if (V > 3)
      line3(xf1, -tb, zm, xt1, -tb - 10, zText);
    const CString text0 = FastenerLabel(G0, open);
    if (d.p3)
      d.p3->DrawText(P3(xt + u, -yb, zText), text0);
    if (d.p2)
      d.p2->Graph2DDispatch9(xf, zm, xt + 10 + u, zText, 0, 9, text0);
    if (V > 3)
    {
      const CString text1 = FastenerLabel(G1, open);
      if (d.p3)
        d.p3->DrawText(P3(xt1, -yb, zText), text1);
      if (d.p2)
        d.p2->Graph2DDispatch9(xf1, zm, xt1 + 10, zText, 0, 9, text1);
    }
  }
}

// Draws axial force, shear force and moment at the right beam end and, where there is a left beam,
// at the left end with the 2D arrows reversed, so that the two ends balance. The load node's keys
// differ between the own program and the others.
void Loads(const Dimensioner& d, SpliceGeometry& s)
{
  CConnectionDraw& c = d.c;
  const bool own = c.m_bOwnProgram;
  const double N = TRELM_GetDouble(s.hLoads, own ? "Nb" : "N"), Q = TRELM_GetDouble(s.hLoads, own ? "Qz" : "Q"),
               M = TRELM_GetDouble(s.hLoads, own ? "My" : "M");
  // each force in its own direction, labelled with its magnitude; a force of zero is not drawn
  const CString LN = c.ArrowLabel(N), LV = c.ArrowLabel(Q), LM = c.ArrowLabel(M);
  const int V = s.V;
  const double b = s.b, h = s.h, xLb = s.xLb, xRb = s.xRb;
  // The sign rule is reversed between the forces: a positive N is red, but a positive Q or M is
  // blue.
  const long nColour = N >= 0 ? kRed : kBlue, qColour = Q < 0 ? kRed : kBlue, mColour = M < 0 ? kRed : kBlue;
  // Selects the group on both controls and sets the 2D colour; it has to run before the arrows of
  // each force.
  auto group = [&](long n, long colour) {
    if (d.p3)
      d.p3->SetGroup(n, 0);
    if (d.p2)
    {
      d.p2->Graph2DDispatch21(n, 2);
      d.p2->SetStyle(colour, 0, 0, FALSE);
    }
  };
  auto arrow3 = [&](const P3& at, const P3& dir, double length, LPCTSTR label) {
    if (d.p3)
      d.p3->DrawArrow(at, dir, 3.0f, float(length), label);
  };
  // With xRb 53, a tension has its 2D arrow head at 73 pointing outwards and its tail on the end
  // face; a compression has its head at 53 pointing inwards.
  const double sN = N >= 0 ? -1.0 : 1.0, e = N >= 0 ? 50.0 : 20.0;
  // In the view each force acts on a beam's free end (the end faces at xLb and xRb, the axis at
  // h/2): a tension from the end face away, a compression onto it; the shear force onto the top
  // face (downwards) or the bottom face (upwards) just before the end.
  const double reach = 20.0, inset = 4.0, tip = N >= 0 ? reach : 0.0;
  // A hinge (V 4 or 5) shows no moment. In a design only the arrangements with two patterns a side
  // show one.
  const bool moments = (V == 1 || V == 3 || (!s.design && V < 4)) && M != 0;
  const bool left = V < 2 || V > 3;

  if (N != 0)
  {
    group(10, nColour);
    arrow3(P3(xRb + e, b / 2, h / 2), P3(sN, 0, 0), 30 * sN, LN);
    if (d.p2)
      d.p2->DrawArrow(float(xRb + tip), float(h / 2), float(-5 * sN), 0.0f, float(reach), LN);
  }
  if (moments)
  {
    const double m = M < 0 ? 1.0 : -1.0;
    group(12, mColour);
    // Two arrows on one axis, 6 apart, form the double arrow of a moment; only the first carries
    // the label.
    arrow3(P3(xRb + 10, b / 2 + 12 * m, h / 2), P3(0, m, 0), -30 * m, LM);
    arrow3(P3(xRb + 10, b / 2 + 18 * m, h / 2), P3(0, m, 0), -30 * m, "");
    if (d.p2)
      d.p2->DrawScaledArrow(xRb + 50, h / 2, -5, 0, 13 * m, LM);
  }
  if (Q != 0)
  {
    // A positive Q pushes down on the top face here and up on the bottom face at the left end; a
    // negative one swaps both.
    const double q = Q < 0 ? 1.0 : -1.0;
    group(11, qColour);
    arrow3(P3(xRb + 15, b / 2, h / 2 + 15 * q), P3(0, 0, q), -30 * q, LV);
    if (d.p2)
      d.p2->DrawArrow(float(xRb - inset), float(Q < 0 ? 0.0 : h), 0.0f, float(5 * q), float(reach), LV);
  }
  if (!left)
    return;
  if (N != 0)
  {
    group(10, nColour);
    arrow3(P3(xLb - e, b / 2, h / 2), P3(sN, 0, 0), 30 * sN, LN);
    if (d.p2)
      d.p2->DrawArrow(float(xLb - tip), float(h / 2), float(5 * sN), 0.0f, float(reach), LN);
  }
  if ((V == 1 || (!s.design && V < 4)) && M != 0)
  {
    // The sign is opposite to that of the right end: M -2 gives a scaled arrow of 13 there and -13
    // here.
    const double m = M < 0 ? -1.0 : 1.0;
    group(12, mColour);
    arrow3(P3(xLb - 10, b / 2 + 12 * m, h / 2), P3(0, m, 0), 30 * m, LM);
    arrow3(P3(xLb - 10, b / 2 + 18 * m, h / 2), P3(0, m, 0), 30 * m, "");
    if (d.p2)
    {
      d.p2->SetStyle(0xFFFFFF, 0, 0, FALSE);
      d.p2->DrawLine(xLb - 50 - h / 2, h, -50 - h / 2, 0);
      // The white line changed the style, so the moment's colour is set again for the arrow.
      d.p2->SetStyle(mColour, 0, 0, FALSE);
      d.p2->DrawScaledArrow(xLb - 50, h / 2, 5, 0, 13 * m, LM);
    }
  }
  if (Q != 0)
  {
    const double q2 = Q < 0 ? -1.0 : 1.0;
    group(11, qColour);
    arrow3(P3(xLb - 15, b / 2, h / 2 + 15 * q2), P3(0, 0, q2), 30 * q2, LV);
    if (d.p2)
      d.p2->DrawArrow(float(xLb + inset), float(Q < 0 ? h : 0.0), 0.0f, float(5 * q2), float(reach), LV);
  }
}

CString FastenerChartTitle(const CVerbind& v)
{
  if (v.IsScrew())
    return Tr("Schrauben");
  if (v.IsGlued())
    return Tr("Verb.M.");
  return Tr(v.Kind());
}

}  // namespace

// Works from the values as stored, not from the defaults in s, so that a size of 0 is named by its
// symbol although it is drawn at its default. Has to run before each annotation, because drawing
// empties the formats.
void BuildSpliceLabels(CConnectionDraw& draw, SpliceGeometry& s, BYTE f3)
{
  const CBauteil &beam = draw.m_Members[0], &plate = draw.m_Members[1];
  const CVerbind& g0 = draw.m_Groups[0];
  const double distance = TRELM_GetDouble(s.hConnection, "Abstand");
  s.Lh = SizeLabel(beam.h.GetValue(), "h", "%.0f");
  s.Lb = SizeLabel(beam.b.GetValue(), "b", "%.0f");
  s.Lhp = SizeLabel(plate.h.GetValue(), "h", "%.0f");
  s.Lt = SizeLabel(plate.b.GetValue(), "b", "%.0f");
  s.La = SizeLabel(distance, "a", "%.0f");
  s.Llad = g0.lad.GetValue() != 0 ? CString() : Tr("lad");
  // The plate length counts as known when no factor is zero. Arrangements 0 and 2 need only the
  // counts, the others the distance as well: A 1 with distance 0 gives "l", and Chains then draws
  // no length.
  const double given = s.A == 0 || s.A == 2 ? double(g0.AnzS) * g0.AnzF : g0.AnzF * distance * g0.AnzS;
  s.Ll = given != 0 ? CString("%.0f") : Tr("l");
  s.Lf = s.design && !f3 && s.task == 0 ? CString("?") : CString("%.1f");
  s.LfLeft = s.Lf;
}

// Turns the drawing flags into null pointers for the Dimensioner. The geometry is not const
// because the chains rewrite its labels.
void DrawSpliceAnnotation(CConnectionDraw& draw, SpliceGeometry& s, BYTE f1, BYTE f2, BYTE f3)
{
  const Dimensioner d{draw, draw.m_bDraw2D ? draw.m_pPlavox2D : nullptr, draw.m_bDraw3D ? draw.m_pPlavox3D : nullptr};
  if (f1)
    Chains(d, s, f3);
  if (f2)
    Loads(d, s);
}

// Puts the charts for beam, plates and fasteners side by side. Beam and plates show the larger
// value of both groups, while the fasteners get one chart per group.
void DrawSpliceCharts(CConnectionDraw& draw, const SpliceGeometry& s, long nDetail)
{
  CPlavox2D* p2 = draw.m_bDraw2D ? draw.m_pPlavox2D : nullptr;
  if (!p2)
    return;
  const TRELM_HANDLE e0 = s.hCase ? TRELM_FindFirstChild(s.hCase, "Erg_0") : 0;
  const TRELM_HANDLE e1 = s.hCase ? TRELM_FindFirstChild(s.hCase, "Erg_1") : 0;
  // A bar is the check's largest utilisation of both groups: for the connection as a whole over
  // every load case (the plates may govern in another case than the fasteners), else in the
  // picture's case.
  const auto value = [&](TRELM_HANDLE hGroup, const char* group, const char* key) {
    // The group handle counts only for a single load case; for the whole connection the search
    // starts at the node above the cases and finds the group by name. The absolute value makes
    // bars of signed results.
    return s.wholeConnection ? LargestOverLoadCases(s.hResults, group, key) : std::fabs(TRELM_GetDouble(hGroup, key));
  };
  auto larger = [&](const char* key) { return std::max(value(e0, "Erg_0", key), value(e1, "Erg_1", key)); };
  const double yo = nDetail != 0 ? 0.0 : s.yo;
  // The charts' base line: with yo 60 and hb 20 it is -80 under the full sketch (detail 0), 0 for
  // detail -1 and -20 for other details.
  const double y0 = nDetail == -1 ? 0.0 : -yo - s.hb;
  const double hb = s.hb;
  const CString twoLabels[2] = {Tr("Sigma"), Tr("Tau")};
  const double beam[2] = {larger("rel_Sigma0"), larger("rel_Schub0")};
  draw.DrawUtilisationChartEx(-100, y0, hb, 20, 2, beam, Tr("Balken"), twoLabels, 10, 9);
  const double plates[2] = {larger("rel_Sigma1"), larger("rel_Schub1")};
  draw.DrawUtilisationChartEx(0, y0, hb, 20, 2, plates, Tr(s.np ? "Laschen" : "Lasche"), twoLabels, 10, 9);
  const CString oneLabel[1] = {Tr("rel.F")};
  const double f0[1] = {value(e0, "Erg_0", "relF")};
  draw.DrawUtilisationChartEx(100, y0, hb, 20, 1, f0, FastenerChartTitle(draw.m_Groups[0]), oneLabel, 10, 9);
  if (s.V > 3)
  {
    // Group 1 has fasteners of its own only in a hinge. A chart with one bar is 40 wide, so the
    // one at 100 ends at 140 and leaves 175 free.
    const double f1[1] = {value(e1, "Erg_1", "relF")};
    draw.DrawUtilisationChartEx(175, y0, hb, 20, 1, f1, FastenerChartTitle(draw.m_Groups[1]), oneLabel, 10, 9);
  }
  p2->Graph2DDispatch34(0, 0, 0, 0);
}

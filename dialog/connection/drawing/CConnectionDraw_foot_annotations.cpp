// CConnectionDraw: the foot-purlin detail's dimension chains, fastener label, force arrows at the
// rafter's upper end and utilisation charts of rafter, cleat and fasteners.
#include "CConnectionDraw_foot.h"

#include "CConnectionDraw.h"
#include "ConnectionDrawingTexts.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"

#include <cmath>

namespace {

constexpr long kRed = 0x4040C0;
constexpr long kBlue = 0xC04040;
constexpr long kWhite = 0xFFFFFF;

// How far below the purlin's underside the two chains along the rafter stand. The cleat length l
// is the near one: its text, wider than the room between the bolts' extension lines, stands
// beyond the cleat's end, where the bolt chain (purlin | a1 | a2) ends short of it, and 20 down,
// clear of the step depth's text at that end. The bolt chain is the far one, a text row further
// out: its narrow spans' texts move beyond its ends or along it, with no other chain's extension
// line and no other row beyond it.
constexpr double kCleatChain = 20.0, kBoltChain = 55.0;

FootPoint Plus(const FootPoint& a, const FootPoint& b, double f = 1.0) { return {a.x + f * b.x, a.y + f * b.y}; }

// (B, w): the elevation point at the depth w.
P3 At(const FootPoint& b, double w) { return P3(b.x, w, b.y); }

// The text of a 2D dimension; a number format is emptied for the rest of the drawing, so the
// control writes the measured length and a second use stays empty.
CString Use2D(CString& label)
{
  label = Label2D(label, "%.0f");
  return label;
}

// Which of the cleat end height (82) and the step depth (54) is dimensioned; 0 for neither.
long StepDimension(const FootGeometry& g, bool bCheck, bool bResults, bool b3D, bool bOwn)
{
  const long nByStored = g.T == 0.0 && g.H != 0.0 ? 82 : (g.T != 0.0 && g.H == 0.0 ? 54 : 0);
  if (!bResults)
  {
    if (!bCheck)
      return 54;
    return nByStored != 0 ? nByStored : (g.step ? 54 : 82);
  }
  if (b3D || bCheck || bOwn)
    return nByStored;
  return 54;
}

}  // namespace

long FootStepDimension(const FootGeometry& g, bool bCheck, bool bResults, bool b3D, bool bOwn)
{
  return StepDimension(g, bCheck, bResults, b3D, bOwn);
}

CString FootFastenerLabel(const FootGeometry& g, const CVerbind& group, bool bCheck, bool bResults)
{
  if (!bCheck && !bResults)
    return "\xC3\x98 = ?";
  // a designed size the list does not hold is named as the calculation wrote it
  if (!g.bDesignedSizeListed)
    return "2 x " + g.strDesignedSize;
  return "2 x " + ListEntry(group.m_arrSizes, group.Durchm > 0 ? group.Durchm : 0);
}

void DrawFootPurlinAnnotations(CConnectionDraw& d, const RoofDetailElements& e, FootGeometry& g, BYTE bDimensions,
                               BYTE bForces, BYTE bResults)
{
  CPlavox2D& p = *d.m_pPlavox2D;
  CPlavox3D* q = d.m_pPlavox3D;
  const bool bOwn = d.m_bOwnProgram;
  const bool bDrawn = !bOwn || TRELM_GetInt(d.m_hInput, "AnzFuss") != 0;
  const double c = std::cos(g.alpha), s = std::sin(g.alpha);
  const FootPoint u{c, s}, n{-s, c};
  const FootPoint* R = g.R;
  const FootPoint& O = g.R[4];
  const FootPoint F1 = Plus(g.P[3], u, g.a1), F2 = Plus(g.P[3], u, g.a1 + g.a2);

  if (bDimensions && bDrawn)
  {
    if (q)
    {
      const double w = -2.0 * g.hSp;
      q->SetFont(0, FALSE, "Arial", 14, 5.0f);
      q->Graph3DDispatch19(0, FALSE, 1, 1.0f);
      const P3 across(s, 0.0, c), along(c, 0.0, s);
      const auto dim = [&](long id, const P3& a, const P3& b, const P3& through, const P3& dir, const CString& t) {
        q->Graph3DDispatch42(id, 0);
        q->DrawDimension(a, b, through, dir, t);
      };
      dim(51, At(R[1], g.bSp), At(R[2], g.bSp), At(Plus(R[1], u, 10.0), g.bSp), across, g.textHSp);
      dim(52, At(R[2], 0.0), At(R[2], g.bSp), At(Plus(R[2], u, 10.0), g.bSp), P3(0.0, 1.0, 0.0), g.textBSp);
      const long nStep = StepDimension(g, e.bCheck, bResults == kRoofResults, true, bOwn);
      if (nStep == 82)
        dim(82, At(O, 0.0), At(g.K[2], 0.0), P3(0.0, -10.0, 0.0), across, g.textH);
      else if (nStep == 54)
        dim(54, At(O, 0.0), At(R[3], 0.0), P3(0.0, -10.0, 0.0), across, g.textE);
      dim(55, At(g.P[3], 0.0), At(F1, 0.0), At(Plus(g.P[3], n, -(g.bPf + kBoltChain)), 0.0), along, g.textA1);
      dim(56, At(F1, 0.0), At(F2, 0.0), At(Plus(F1, n, -(g.bPf + kBoltChain)), 0.0), along, g.textA2);
      dim(57, At(g.P[3], 0.0), At(O, 0.0), At(Plus(g.P[3], n, -(g.bPf + kCleatChain)), 0.0), along, g.textL);
      dim(58, At(g.A, w), At(g.P[1], w), At(g.A, w - 10.0), across, g.textBPf);
      dim(59, At(g.P[1], w), At(g.P[2], w), At(g.P[1], w - 10.0), along, g.textHPf);
    }

    p.SetStyle(0, 0, 0, FALSE);
    const auto dim = [&](const FootPoint& a, const FootPoint& b, double d1, double d2, short k, CString& label) {
      p.DrawDimension(a.x, a.y, b.x, b.y, d1, d2, 5.0, 5.0, Use2D(label), 0, FALSE, k);
    };
    const double bolts = g.bPf + kBoltChain, cleat = g.bPf + kCleatChain;
    p.Graph2DDispatch21(51, 2);
    dim(R[1], R[2], 10.0 * c, 10.0 * s, 0, g.textHSp);
    if (bOwn)
    {
      const FootPoint& s0 = g.S0;
      dim({s0.x + g.bSp, s0.y + g.hSp}, {s0.x + g.bSp, s0.y}, 10.0, 0.0, 0, g.textHSp);
      p.Graph2DDispatch21(52, 2);
      dim(s0, {s0.x + g.bSp, s0.y}, 0.0, -10.0, 0, g.textBSp);
      p.Graph2DDispatch21(53, 2);
      const FootPoint& r5 = R[5];
      p.DrawLine(r5.x, r5.y, r5.x + 20.0, r5.y);
      p.SetStyle(0, 0, 3, TRUE);
      p.DrawArc(r5.x, r5.y, r5.x + 20.0, r5.y, r5.x + 20.0 * c, r5.y + 20.0 * s);
    }
    // the design's pictures without results dimension the step as the input's do
    const long nStep = StepDimension(g, e.bCheck, bResults == kRoofResults, false, bOwn);
    if (nStep == 82)
    {
      p.Graph2DDispatch21(82, 2);
      dim(g.K[2], O, 10.0 * c, 10.0 * s, -1, g.textH);
    }
    else if (nStep == 54)
    {
      p.Graph2DDispatch21(54, 2);
      dim(R[3], O, 10.0 * c, 10.0 * s, -1, g.textE);
    }
    p.Graph2DDispatch21(55, 2);
    dim(g.P[3], F1, bolts * s, -bolts * c, 0, g.textA1);
    p.Graph2DDispatch21(56, 2);
    dim(F1, F2, bolts * s, -bolts * c, 0, g.textA2);
    p.Graph2DDispatch21(57, 2);
    dim(g.P[3], O, cleat * s, -cleat * c, 0, g.textL);
    p.Graph2DDispatch21(58, 2);
    dim(g.A, g.P[1], -10.0 * c, -10.0 * s, 0, g.textBPf);
    p.Graph2DDispatch21(59, 2);
    dim(g.A, g.P[3], bolts * s, -bolts * c, 0, g.textHPf);

    // The fastener label reads along the rafter above its top face, just past the upper bolt,
    // its leader from the bolt where the bolt leaves the rafter's top face.
    const CString strLabel = FootFastenerLabel(g, d.m_Groups[0], e.bCheck, bResults != 0);
    const double sBolt = -g.l + g.a1 + g.a2, tTop = g.hSp - g.tv;
    const FootPoint bolt = g.Point(sBolt, tTop), at = g.Point(sBolt + 4.0, tTop + 6.0);
    p.DrawLeaderText(bolt.x, bolt.y, at.x, at.y, g.alpha * 57.29577951308232, 5.0, strLabel);
    if (q)
    {
      q->SetFont(0, FALSE, "Arial", 14, 5.0f);
      q->DrawText(P3(at.x, g.bSp / 2.0, at.y), strLabel);
    }
  }

  if (bForces && bDrawn)
  {
    const double N = TRELM_GetDouble(e.hLoad, bOwn ? "N_Fu" : "N");
    const double V = TRELM_GetDouble(e.hLoad, bOwn ? "Q_Fu" : "Q");
    const double M = TRELM_GetDouble(e.hLoad, bOwn ? "M_Fu" : "M");
    const double half = g.bSp / 2.0;

    // each force in its own direction, labelled with its magnitude; a force of zero is not drawn
    // normal force along the rafter at its upper end: a tension leaves the end face's middle, a
    // compression ends on it
    double gs = N >= 0.0 ? 1.0 : -1.0;
    CString label = d.ArrowLabel(N);
    FootPoint at = N >= 0.0 ? Plus(g.E, u, 15.0) : g.E;
    p.Graph2DDispatch21(60, 2);
    p.SetStyle(N >= 0.0 ? kRed : kBlue, 0, 0, TRUE);
    if (N != 0.0)
      p.DrawArrow(static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(2.0 * gs * c),
                  static_cast<float>(2.0 * gs * s), 15.0f, label);
    if (q && N != 0.0)
    {
      const FootPoint at3 = Plus(g.E, u, N >= 0.0 ? 55.0 : 35.0);
      q->Graph3DDispatch42(60, 0);
      q->DrawArrow(At(at3, half), P3(2.0 * gs * c, 0.0, 2.0 * gs * s), 3.0f, static_cast<float>(-15.0 * gs), label);
    }

    // shear force square to the rafter, along the end face onto the corner it points past
    gs = V >= 0.0 ? 1.0 : -1.0;
    label = d.ArrowLabel(V);
    const FootPoint& base = V >= 0.0 ? R[2] : R[1];
    at = V >= 0.0 ? R[1] : R[2];
    p.Graph2DDispatch21(61, 2);
    p.SetStyle(V >= 0.0 ? kBlue : kRed, 0, 0, TRUE);
    if (V != 0.0)
      p.DrawArrow(static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(2.0 * gs * s),
                  static_cast<float>(-2.0 * gs * c), 15.0f, label);
    if (q && V != 0.0)
    {
      q->Graph3DDispatch42(61, 0);
      q->DrawArrow(At(Plus(base, u, 30.0), half), P3(2.0 * gs * s, 0.0, -2.0 * gs * c), 3.0f,
                   static_cast<float>(-15.0 * gs), label);
    }

    // moment: a double arrow along its vector in 3D, an arc with a turning arrow in 2D
    gs = M >= 0.0 ? -1.0 : 1.0;
    label = d.ArrowLabel(M);
    if (q && M != 0.0)
    {
      const double depth = M >= 0.0 ? 0.0 : g.bSp;
      const FootPoint at3 = Plus(g.E, u, 20.0);
      q->Graph3DDispatch42(62, 0);
      q->DrawArrow(At(at3, depth), P3(0.0, gs, 0.0), 3.0f, static_cast<float>(-15.0 * gs), label);
      q->DrawArrow(At(at3, depth - 6.0 * gs), P3(0.0, gs, 0.0), 3.0f, static_cast<float>(-15.0 * gs), "");
    }
    const FootPoint C = Plus(g.E, u, 35.0);
    const long colour = M >= 0.0 ? kBlue : kRed;
    p.Graph2DDispatch21(62, 2);
    p.SetStyle(colour, 0, 0, FALSE);
    if (M != 0.0)
      p.DrawScaledArrow(C.x, C.y, -2.0 * c, -2.0 * s, gs * g.hSp / 2.0, label);
    p.SetStyle(colour, 0, 3, FALSE);
  }

  if (bResults == kRoofResults)
  {
    p.Graph2DDispatch55();
    if (q)
      q->Refresh();
    const TRELM_HANDLE h = e.hLoadCaseResult;
    // below the chains along the rafter, the bolt chain's texts clear of the values
    const double x0 = R[0].x, y = -170.0;
    const auto chart = [&](double x, double gap, LPCTSTR title, std::initializer_list<const char*> labels,
                           std::initializer_list<double> values) {
      CString texts[4];
      double v[4] = {0.0, 0.0, 0.0, 0.0};
      int i = 0;
      for (const char* t : labels)
        texts[i++] = Tr(t);
      i = 0;
      for (double value : values)
        v[i++] = value;
      d.DrawUtilisationChartEx(x, y, 30.0, 10.0, i, v, Tr(title), texts, gap, 10.0);
    };
    const auto value = [&](const char* key) { return TRELM_GetDouble(h, key); };
    // each chart 20 to 30 clear of the next, its labels in one row
    chart(x0, 25.0, "Sparren", {"Sigma", "Tau"}, {value("v64"), value("v65")});
    // a birdsmouth has no cleat: its chart is the notch's, the notch face under N, the depth the
    // calculation found against the one built ("rel.e", with a stored depth) and the depth
    // against the one allowed
    const double tv = TRELM_GetDouble(e.hDetailInput, "tv");
    // its bars 40 apart: each label of three ("rel.e" between "Druck" and "Tiefe") in one row
    // under its bar, at the size the picture prints it
    const auto notch = [&](double x) {
      if (tv != 0.0)
        chart(x, 30.0, "Einschnitt", {"Druck", "rel.e", "Tiefe"}, {value("v68"), value("v52") / tv, value("relTv")});
      else
        chart(x, 30.0, "Einschnitt", {"Druck", "Tiefe"}, {value("v68"), value("relTv")});
    };
    if (e.bCheck && !g.step)
    {
      chart(x0 + 85.0, 25.0, "Verbindungsmittel", {"Zug", "Pressg.", "Absch."},
            {value("v50"), value("v51"), value("v68")});
      chart(x0 + 200.0, 25.0, "Knagge", {"Sigma", "Tau"}, {value("v66"), value("v67")});
    }
    else if (e.bCheck)
    {
      chart(x0 + 85.0, 25.0, "Bolzen", {"Zug", "Pressg."}, {value("v50"), value("v51")});
      notch(x0 + 150.0);
    }
    else if (!g.step)
      chart(x0 + 160.0, 25.0, "Knagge", {"Sigma", "Tau"}, {value("v66"), value("v67")});
    else
      notch(x0 + 85.0);
    // the rafter's seat on the purlin: its seat face, its plumb face, the purlin under the seat
    // and the purlin's side face under the plumb face
    const double xSeat = !e.bCheck && g.step ? 210.0 : e.bCheck ? 275.0 : 235.0;
    chart(x0 + xSeat, 25.0, "Auflager", {"Sitz", "Stirn", "Pfette", "Pf.Seite"},
          {value("relRv"), value("relRh"), value("relPv"), value("relPh")});
    if (!bOwn)
    {
      p.Graph2DDispatch21(0, 0);
      p.SetStyle(kWhite, 0, 0, FALSE);
      p.DrawLine(0.0, -205.0, 10.0, -205.0);
    }
  }
}

// The ridge detail's annotations: dimension chains with the size labels, the forces at the ridge
// as coloured arrows and the utilisation charts of the plate or purlin joint.
#include "CConnectionDraw.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CVerankerung.h"
#include "ConnectionDrawingTexts.h"
#include "RidgeGeometry.h"
#include "RoofDetailElements.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Puts dimensions, force arrows and utilisation charts onto a ridge drawing whose geometry has
// been read and whose views have been drawn. Separate flags switch on the dimensions and the
// forces; the charts follow when roof results are shown for detail 1. Within the dimensions the 3D
// view is served before the 2D one, because the 2D labels are rewritten in the shared
// RidgeGeometry on their way out. The charts read the load case's result records and take only
// their position from the geometry.
constexpr long kBlue = 0xC04040;
constexpr long kRed = 0x4040C0;

void Dimension3D(CPlavox3D& c, const P3& p1, const P3& p2, const P3& p3, const P3& p4, LPCTSTR pszText)
{
  c.DrawDimension(p1, p2, p3, p4, pszText);
}

// A 2D dimension with the sizes 5 and 5 unless given.
void Dimension2D(CPlavox2D& c, RidgePoint a, RidgePoint b, double ox, double oy, LPCTSTR pszText, short k1 = 0,
                 BOOL k2 = FALSE, short k3 = 0, double s1 = 5.0, double s2 = 5.0)
{
  // The control wants the two sizes ahead of the text; the wrapper takes them last so that they
  // can have defaults.
  c.DrawDimension(a.x, a.y, b.x, b.y, ox, oy, s1, s2, pszText, k1, k2, k3);
}

// The label of a 2D dimension: a given size loses its number format for the rest of the drawing
// (the control writes the measured length), a missing one keeps its symbol.
const CString& Text2D(CString& label)
{
  // The result is written back into the caller's string, here a member of RidgeGeometry. The 3D
  // dimensions need the unchanged labels and therefore have to be drawn earlier.
  label = Label2D(label, "%.0f");
  return label;
}

} // namespace

// Tells whether a side gets a bar, and its height in dValue. On false dValue is left untouched. A
// missing anchor record, or one with a text in "Grund", still gets its bar, but with NaN instead
// of a ratio.
bool CConnectionDraw::AnchorageBar(TRELM_HANDLE hAnchor, TRELM_HANDLE hCrossTension, double& dValue)
{
  if (TRELM_GetInt(hAnchor, "konst") != 0)
    return false;
  if (!hAnchor || TRELM_GetString(hAnchor, "Grund")[0] != '\0')
  {
    dValue = NAN;
    return true;
  }
  // The largest of rRdv and rRd0 to rRd11 counts.
  double u = TRELM_GetDouble(hAnchor, "rRdv");
  for (int i = 0; i < 12; ++i)
  {
    CString key;
    key.Format("rRd%i", i);
    u = std::max(u, TRELM_GetDouble(hAnchor, key));
  }
  // Cross tension is looked at only while the anchor itself stays within 1.0: an anchor at 0.7
  // with cross tension at 0.9 gives 0.9, an anchor at 1.2 stays 1.2 whatever the cross tension.
  if (u <= 1.0)
    u = std::max(u, std::max(TRELM_GetDouble(hCrossTension, "rel_R90d_H"), TRELM_GetDouble(hCrossTension, "rel_R90d_N")));
  dValue = u;
  return true;
}

// Builds the one text that the 2D and the 3D view both write at the fasteners. On false strLabel
// is not set, so callers must test the return value before using it.
bool CConnectionDraw::RidgeFastenerLabel(const RoofDetailElements& e, const RidgeGeometry& g, BYTE f3,
                                         CString& strLabel) const
{
  const CVerbind& vg = m_Groups[0];
  const bool open = !e.bCheck && !f3;
  const bool sizes = vg.m_arrSizes.GetSize() > 0;
  // The order of the cases matters: an open design is answered first, with a question mark for
  // what is not known yet, and for task 1 the size follows it. bSizeOutsideList holds back the
  // label only in the last case.
  if (open && g.designTask == 2)
    strLabel = "?";
  else if (open && g.designTask == 1 && sizes)
    strLabel = "?*" + vg.SizeText(vg.Durchm);
  else if (sizes && !g.bSizeOutsideList)
    strLabel = vg.SizeText(vg.Durchm);
  else
    return false;
  return true;
}

// Needs the 2D control; the 3D control may be null and is then skipped. Detail 1 gets everything
// the flags ask for, detail 16 only its spacing chains. g is not const because the 2D labels in it
// are changed.
void CConnectionDraw::DrawRidgeAnnotations(const RoofDetailElements& e, RidgeGeometry& g, long nLoadCase, BYTE f1,
                                           BYTE f2, BYTE f3, long nDetail)
{
  CPlavox2D& p2 = *m_pPlavox2D;
  const bool plates = m_Members[2].Exist == 1, board = m_Members[3].Exist == 1;
  // The own program may have a position without this detail; then neither dimensions nor forces
  // are drawn. The charts do not depend on this.
  const bool drawn = !m_bOwnProgram || TRELM_GetInt(m_hInput, "AnzFirst") != 0;
  const double sL = std::sin(g.alphaL), cL = std::cos(g.alphaL), sR = std::sin(g.alphaR), cR = std::cos(g.alphaR);
  const double dz2 = 2.0 * g.dz;
  CVerbind& vg = m_Groups[0];
  const CBauteil& left = m_Members[0];
  const CBauteil& right = m_Members[1];
  const CBauteil& plate = m_Members[2];
  // The plate edges are dimensioned once the rafters and the plate are fully given.
  const bool edges = left.h.GetValue() != 0.0 && right.h.GetValue() != 0.0 && left.WinkG.GetValue() != 0.0 &&
                     right.WinkG.GetValue() != 0.0 && plate.h.GetValue() != 0.0;
  const bool labels = plates && left.b.GetValue() != 0.0 && plate.b.GetValue() != 0.0 && g.nF != 0 && g.nS != 0;
  // Outside a check and without results the notch depth is still to be designed, so its dimension
  // shows "?" in place of the number.
  const bool notchOpen = !e.bCheck && !f3;
  // Anchor and label points of the fastener labels: the middle of each rafter's part of the plate.
  const double yMid = (g.yBottom + g.yTop) / 2.0;
  // A level cut through a rafter of depth h is h / sin(pitch) long, so half of that leads from the
  // rafter's edge to its middle. With h = 20 and a pitch of 30 degrees the cut is 40 long and the
  // shift 20. The right side is mirrored, hence the minus.
  const RidgePoint aL{(g.xBottomL + g.xTopL) / 2.0 + 0.5 * g.hL / sL, yMid};
  const RidgePoint aR{(g.xBottomR + g.xTopR) / 2.0 - 0.5 * g.hR / sR, yMid};
  const RidgePoint tL{aL.x - 10.0, g.yTop + 10.0}, tR{aR.x + 10.0, g.yTop + 10.0};

  // ---- Dimensions
  if (f1 && drawn)
  {
    if (m_pPlavox3D && nDetail == 1)
    {
      CPlavox3D& p3 = *m_pPlavox3D;
      p3.SetFont(0, FALSE, "Arial", 14, 5.0f);
      p3.Graph3DDispatch19(0, FALSE, 1, 1.0f);
      const double bL = g.bL, bR = g.bR, bLa = g.bLa;
      // A point (x, y) of the 2D view becomes P3(x, depth, y) in 3D: the middle coordinate runs
      // through the rafter's width, the last one is the height.
      const RidgePoint pL = g.P3, q0 = g.Q0, qR = g.Q3;
      p3.Graph3DDispatch42(22, 0);
      // The last vector is the direction measured. (sL, 0, -cL) runs down the end face, square to
      // the rafter's axis (cL, sL); the third point moves the dimension 10 outwards along that
      // axis.
      Dimension3D(p3, P3(0, bL, 0), P3(pL.x, bL, pL.y), P3(-10 * cL, bL, -10 * sL), P3(sL, 0, -cL), g.textHL);
      p3.Graph3DDispatch42(25, 0);
      Dimension3D(p3, P3(pL.x, 0, pL.y), P3(pL.x, bL, pL.y), P3(pL.x - 10 * cL, 0, pL.y - 10 * sL), P3(0, 1, 0),
                  g.textBL);
      p3.Graph3DDispatch42(23, 0);
      Dimension3D(p3, P3(q0.x, bR, q0.y), P3(qR.x, bR, qR.y), P3(q0.x + 10 * cR, bR, q0.y - 10 * sR),
                  P3(-sR, 0, -cR), g.textHR);
      p3.Graph3DDispatch42(25, 0);
      Dimension3D(p3, P3(qR.x, 0, qR.y), P3(qR.x, bR, qR.y), P3(qR.x + 10 * cR, 0, qR.y - 10 * sR), P3(0, 1, 0),
                  g.textBR);
      if (plates)
      {
        const double xb = g.xBottomR, xt = g.xTopR, yb = g.yBottom, yt = g.yTop;
        p3.Graph3DDispatch42(26, 0);
        Dimension3D(p3, P3(xb, 0, yb), P3(xt, 0, yt), P3(xb + 10, 0, 0), P3(0, 0, 1), g.textHLa);
        p3.Graph3DDispatch42(24, 0);
        Dimension3D(p3, P3(xb, -bLa, yb), P3(xb, 0, yb), P3(xb + 10, 0, yb), P3(0, 1, 0), g.textBLa);
        // The same two sizes again for the second plate, which lies behind the rafter from bR to
        // bR + bLa; the first one lies in front, from -bLa to 0.
        p3.Graph3DDispatch42(26, 0);
        Dimension3D(p3, P3(xb, bR + bLa, yb), P3(xt, bR + bLa, yt), P3(xb + 10, bR + bLa, 0), P3(0, 0, 1),
                    g.textHLa);
        p3.Graph3DDispatch42(24, 0);
        Dimension3D(p3, P3(xb, bR, yb), P3(xb, bR + bLa, yb), P3(xb + 10, 0, yb), P3(0, 1, 0), g.textBLa);
        p3.Graph3DDispatch42(1, 0);
        if (edges)
        {
          Dimension3D(p3, P3(g.xTopL, -bLa, yt), P3(xt, -bLa, yt), P3(g.xTopL, -dz2 - 5, yt), P3(1, 0, 0), "");
          Dimension3D(p3, P3(g.xBottomL, bR, yb), P3(xb, bR, yb), P3(xb + 10, -dz2 - 5, yb), P3(1, 0, 0), "");
        }
        if (labels)
        {
          p3.SetFont(0, FALSE, "Arial", 14, 5.0f);
          const P3 a3L(aL.x, -bLa, aL.y), t3L(tL.x, -bLa - 10, tL.y);
          const P3 a3R(aR.x, -bLa, aR.y), t3R(tR.x, -bLa - 10, tR.y);
          // The control takes the two points of the leader as six floats in a row, the anchor
          // first and the text point after it.
          const float lineL[6] = {a3L.v[0], a3L.v[1], a3L.v[2], t3L.v[0], t3L.v[1], t3L.v[2]};
          const float lineR[6] = {a3R.v[0], a3R.v[1], a3R.v[2], t3R.v[0], t3R.v[1], t3R.v[2]};
          p3.DrawPolyline(2, lineL);
          p3.DrawPolyline(2, lineR);
          CString t;
          if (RidgeFastenerLabel(e, g, f3, t))
          {
            p3.DrawText(t3L, t);
            p3.DrawText(t3R, t);
          }
        }
      }
      else
      {
        const double xl = g.xTopL, xr = g.xTopR, yb = g.yBottom, yp = g.yPurlin;
        p3.Graph3DDispatch42(102, 0);
        Dimension3D(p3, P3(xl, -dz2, yb), P3(xl, -dz2, yp), P3(xl - 10, -dz2, 0), P3(0, 0, 1), g.textHPf);
        p3.Graph3DDispatch42(103, 0);
        Dimension3D(p3, P3(xl, -dz2, yb), P3(xr, -dz2, yb), P3(xl, -dz2, yb - 10), P3(1, 0, 0), g.textBPf);
        p3.Graph3DDispatch42(104, 0);
        // The notch depth is measured square to the rafter, from the purlin's upper corner into
        // the rafter. A depth of 3 at a pitch of 30 degrees ends 1.5 further in and 2.6 lower.
        Dimension3D(p3, P3(xl, -dz2, yp), P3(xl + sL * g.tvL, -dz2, yp - cL * g.tvL), P3(xl, -dz2 - 10, yp),
                    P3(sL, 0, -cL), notchOpen ? CString("?") : g.textTvL);
        p3.Graph3DDispatch42(104, 0);
        Dimension3D(p3, P3(xr, -dz2, yp), P3(xr - sR * g.tvR, -dz2, yp - cR * g.tvR), P3(xr, -dz2 - 10, yp),
                    P3(-sR, 0, -cR), notchOpen ? CString("?") : g.textTvR);
      }
      if (board)
      {
        p3.Graph3DDispatch42(1, 0);
        Dimension3D(p3, P3(g.xA, -dz2, g.yBoard), P3(g.xA, -dz2, g.yA), P3(g.xA - 10, -dz2, 0), P3(0, 0, 1),
                    g.textHR);
        Dimension3D(p3, P3(g.xA - 2.5, -dz2, g.yA), P3(g.xA + 2.5, -dz2, g.yA), P3(g.xA - 2.5, -dz2, g.yA + 10),
                    P3(1, 0, 0), g.textBR);
      }
      p3.Refresh();
    }

    p2.SetStyle(0, 0, 0, TRUE);
    if (nDetail == 16)
    {
      // The spacing chains of the left plate's fasteners alone, from where the views left the group.
      const double x0 = -vg.maxxg, ars = vg.ars.GetValue(), aus = vg.aus.GetValue(), aup = vg.aup.GetValue();
      const double xb = g.xBottomL, yb = g.yBottom;
      const auto chain = [&](RidgePoint a, RidgePoint b, double ox, double oy, short k3) {
        Dimension2D(p2, a, b, ox, oy, "", 1, FALSE, k3, 3.0, 5.0);
      };
      if (vg.AnzS > 0)
        chain({xb, yb}, {xb, yb + ars}, -10, 0, 0);
      // The spacing is shown once, away from the edge distance if there are enough rows. With ars
      // = 3, aus = 5 and four rows the chains run from 0 to 3 and from 8 to 13 above the plate's
      // lower edge; with two rows the only spacing, from 3 to 8, follows the edge distance
      // directly and gets another k3. The columns below are handled alike with aup.
      if (vg.AnzS > 2)
        chain({xb, yb + ars + aus}, {xb, yb + ars + 2 * aus}, -10, 0, 0);
      if (vg.AnzS == 2)
        chain({xb, yb + ars}, {xb, yb + ars + aus}, -10, 0, -1);
      if (vg.AnzF > 0)
        chain({xb, yb}, {x0, yb}, 0, -10, 0);
      if (vg.AnzF > 2)
        chain({x0 + aup, yb}, {x0 + 2 * aup, yb}, 0, -10, 0);
      if (vg.AnzF == 2)
        chain({x0, yb}, {x0 + aup, yb}, 0, -10, 0);
    }
    else if (nDetail == 1)
    {
      CString t;
      // The label is asked for only if the group can be labelled at all, and t is used only when
      // it was filled.
      if (labels && RidgeFastenerLabel(e, g, f3, t))
      {
        p2.Graph2DDispatch9(aL.x, aL.y, tL.x, tL.y, 0, 5, t);
        p2.Graph2DDispatch9(aR.x, aR.y, tR.x, tR.y, 0, 5, t);
      }
      p2.Graph2DDispatch21(22, 2);
      Dimension2D(p2, g.P0, g.P3, -10 * cL, -10 * sL, Text2D(g.textHL));
      p2.Graph2DDispatch21(23, 2);
      Dimension2D(p2, g.Q3, g.Q0, 10 * cR, -10 * sR, Text2D(g.textHR));
      p2.Graph2DDispatch21(24, 2);
      if (plates)
      {
        // A cross section beside the view: plate, rafter, plate in one row. With bLa = 3 and bR =
        // 8 the three dimensions run from 0 to 8, from -3 to 0 and from 8 to 11, counted from
        // xSection.
        const double x = g.xSection, y = g.Q3.y;
        Dimension2D(p2, {x, y}, {x + g.bR, y}, 0, -10, Text2D(g.textBR));
        Dimension2D(p2, {x - g.bLa, y}, {x, y}, 0, -10, Text2D(g.textBLa));
        Dimension2D(p2, {x + g.bR, y}, {x + g.bR + g.bLa, y}, 0, -10, Text2D(g.textBLa));
        p2.Graph2DDispatch21(25, 2);
        p2.Graph2DDispatch21(26, 2);
        Dimension2D(p2, {g.xBottomR, g.yBottom}, {g.xBottomR, g.yTop}, 10, 0, Text2D(g.textHLa));
        p2.Graph2DDispatch21(1, 2);
        if (edges)
        {
          // Both chains below the drawing, a row of text apart (the levels -10 and -35), so that
          // each text stands under its own line: the plates' lower edge next to the drawing, its
          // extension lines short and clear of the rafters' depth texts; the upper, shorter edge
          // below it, its extension lines between those.
          Dimension2D(p2, {g.xTopL, g.yTop}, {g.xTopR, g.yTop}, 0, -g.yTop - 35, "");
          // The offset counts from the edge itself, so taking off the edge's own height leaves a
          // fixed level: yBottom = 12 gives an offset of -22 and a line at -10.
          Dimension2D(p2, {g.xBottomL, g.yBottom}, {g.xBottomR, g.yBottom}, 0, -g.yBottom - 10, "");
        }
      }
      else
      {
        p2.Graph2DDispatch21(1, 0);
        // With a ridge board the purlin's width dimension moves 15 further down.
        const double below = board ? 25.0 : 10.0;
        p2.Graph2DDispatch21(103, 2);
        // Measured at the height yA but drawn under the purlin: the offset first cancels yA -
        // yBottom. With yA = 30, yBottom = 10 and no board it is -30, which puts the line at 0, 10
        // under the purlin.
        Dimension2D(p2, {g.xTopL, g.yA}, {g.xTopR, g.yA}, 0, -(g.yA - g.yBottom + below), Text2D(g.textBPf));
        p2.Graph2DDispatch21(102, 2);
        // Starting at xA, the offset xA + 20 puts the line at 2 * xA + 20. With the left rafter's
        // end at 0 and a symmetrical ridge at xA = 50 that is 120, 20 beyond the right end.
        Dimension2D(p2, {g.xA, g.yPurlin}, {g.xA, g.yBottom}, g.xA + 20, 0, Text2D(g.textHPf), 1);
        // Both labels are converted up front, so the members of g change even when "?" is written
        // instead of them.
        const CString notchL = Text2D(g.textTvL), notchR = Text2D(g.textTvR);
        p2.Graph2DDispatch21(104, 2);
        Dimension2D(p2, {g.xTopL, g.yPurlin}, {g.xTopL + sL * g.tvL, g.yPurlin - cL * g.tvL}, -10 * cL, -10 * sL,
                    notchOpen ? CString("?") : notchL, 1);
        p2.Graph2DDispatch21(105, 2);
        Dimension2D(p2, {g.xTopR, g.yPurlin}, {g.xTopR - sR * g.tvR, g.yPurlin - cR * g.tvR}, 10 * cR, -10 * sR,
                    notchOpen ? CString("?") : notchR, 1);
      }
      if (board)
      {
        p2.Graph2DDispatch21(1, 0);
        // The offset cancels xA, so the line always stands at x = -10, left of the rafter's end.
        Dimension2D(p2, {g.xA, g.yA}, {g.xA, g.yBoard}, -(g.xA + 10), 0, Text2D(g.textHR), 1);
        // The board's width above the ridge: below the drawing it would lie within the chains there.
        Dimension2D(p2, {g.xA - 2.5, g.yA}, {g.xA + 2.5, g.yA}, 0, 10, "");
      }
      // Pitch marks at the lower end cuts; the pitch values are not written.
      p2.Graph2DDispatch21(27, 2);
      p2.DrawLine(g.P3.x, g.P3.y, g.P3.x + 20, g.P3.y);
      p2.SetStyle(0, 0, 3, TRUE);
      // The arc has the radius 20 of the level line and ends on the rafter's slope.
      p2.DrawArc(g.P3.x, g.P3.y, g.P3.x + 20, g.P3.y, g.P3.x + 20 * cL, g.P3.y + 20 * sL);
      p2.Graph2DDispatch21(30, 2);
      p2.DrawLine(g.Q3.x, g.Q3.y, g.Q3.x - 20, g.Q3.y);
      // Start and end are swapped against the left side, slope first and level line second, so
      // that both arcs turn the same way, counter-clockwise.
      p2.DrawArc(g.Q3.x, g.Q3.y, g.Q3.x - 20 * cR, g.Q3.y + 20 * sR, g.Q3.x - 20, g.Q3.y);
      p2.Graph2DDispatch55();
    }
  }

  // ---- Forces at the ridge
  if (f2 && nDetail == 1 && drawn)
  {
    struct Arrow
    {
      double x, y, dx, dy;
      long colour;
    };
    // The callers give the two record keys and a function that places the arrow from the force's
    // sign. The position it returns is the arrow's head, and the shaft of 15 lies behind it,
    // against the direction (dx, dy).
    const auto draw = [&](LPCTSTR pszOwn, LPCTSTR pszRoof, LPCTSTR pszSymbol, long nTag, auto place) {
      // in its own direction, labelled with its magnitude; a force of zero is not drawn
      const double v = TRELM_GetDouble(e.hLoad, m_bOwnProgram ? pszOwn : pszRoof);
      const CString label = ArrowLabel(v);
      const bool negative = v < 0.0;
      // s turns the direction with the sign: 1 for a negative force, -1 otherwise. The place
      // functions multiply their direction by it, and the 3D arrow takes it into its length.
      const double s = negative ? 1.0 : -1.0;
      const Arrow a = place(negative, s);
      p2.Graph2DDispatch21(nTag, 2);
      p2.SetStyle(a.colour, 0, 0, TRUE);
      if (v == 0.0)
        return;
      p2.DrawArrow(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.dx),
                   static_cast<float>(a.dy), 15.0f, label);
      if (m_pPlavox3D)
      {
        // In 3D the arrow lies in the middle of the left rafter's width, at the same place and
        // with the same tag as in 2D.
        m_pPlavox3D->Graph3DDispatch42(nTag, 0);
        m_pPlavox3D->DrawArrow(P3(a.x, g.bL / 2.0, a.y), P3(a.dx, 0, a.dy), 3.0f, static_cast<float>(15.0 * s), label);
      }
    };
    // Each rafter's forces on its lower end face, as the other load pictures draw them: the
    // normal force at the face's middle, a compression ending on it, a tension leaving it; the
    // shear along the face, its head on the corner it points past.
    const RidgePoint mL{(g.P0.x + g.P3.x) / 2.0, (g.P0.y + g.P3.y) / 2.0};
    const RidgePoint mR{(g.Q0.x + g.Q3.x) / 2.0, (g.Q0.y + g.Q3.y) / 2.0};
    // Picks the end of the face from which the direction runs along it to the other end. With the
    // head there the shaft stays outside the face. For P0 = (0, 0), P3 = (10, -17) and a direction
    // of (1, -1.7) the product is positive and P0 is taken; the opposite direction takes P3.
    const auto onto = [](const RidgePoint& a, const RidgePoint& b, double dx, double dy) {
      return dx * (b.x - a.x) + dy * (b.y - a.y) > 0 ? a : b;
    };
    draw("N_Fi", "N", "N", 28, [&](bool neg, double s) {
      // A compression has its head on the face and points up the rafter. For a tension the head
      // moves 15 out and the direction turns round, so the tail is on the face.
      const double d = neg ? 0.0 : 15.0;
      return Arrow{mL.x - d * cL, mL.y - d * sL, 2 * s * cL, 2 * s * sL, neg ? kBlue : kRed};
    });
    draw("Q_Fi", "Q", "V", 29, [&](bool neg, double s) {
      const double dx = 2 * s * sL, dy = -2 * s * cL;
      const RidgePoint c = onto(g.P0, g.P3, dx, dy);
      return Arrow{c.x, c.y, dx, dy, neg ? kRed : kBlue};
    });
    // With plates the left rafter's two forces are all that is drawn; the right rafter and the
    // support forces belong to the purlin joint.
    if (!plates)
    {
      // Mirrored against the left rafter: towards the ridge the axis runs along (-cR, sR), so the
      // signs of x change.
      draw("Nr_Fi", "Nr", "N", 102, [&](bool neg, double s) {
        const double d = neg ? 0.0 : 15.0;
        return Arrow{mR.x + d * cR, mR.y - d * sR, -2 * s * cR, 2 * s * sR, neg ? kBlue : kRed};
      });
      draw("Qr_Fi", "Qr", "V", 101, [&](bool neg, double s) {
        const double dx = -2 * s * sR, dy = -2 * s * cR;
        const RidgePoint c = onto(g.Q0, g.Q3, dx, dy);
        return Arrow{c.x, c.y, dx, dy, neg ? kRed : kBlue};
      });
      // Support forces under the notch seats and beside the notches.
      const double f = board ? 15.0 : 0.0;
      draw("Avl_Fi", "Avl", "Av", 97, [&](bool neg, double) {
        // The level seat of a notch is tv / sin(pitch) long, and the arrow stands under its
        // middle: tv = 3 at 30 degrees gives a seat of 6 and a shift of 3. The head is 22 below
        // the purlin for an upward force and 40 for a downward one, so the shaft covers 22 to 37
        // or 25 to 40 and both keep clear of the purlin.
        return Arrow{g.xTopL + 0.5 * g.tvL / sL, g.yBottom - (neg ? 40.0 : 22.0) - f, 0, neg ? -2.0 : 2.0,
                     neg ? kRed : kBlue};
      });
      draw("Avr_Fi", "Avr", "Av", 98, [&](bool neg, double) {
        return Arrow{g.xTopR - 0.5 * g.tvR / sR, g.yBottom - (neg ? 40.0 : 22.0) - f, 0, neg ? -2.0 : 2.0,
                     neg ? kRed : kBlue};
      });
      draw("Ahl_Fi", "Ahl", "Ah", 99, [&](bool neg, double) {
        // The notch's upright face is tv / cos(pitch) high, and the arrow points at its middle
        // height. It stands outside the rafter, whose level width hL / sL is taken off first; the
        // head is then 5 away when pointing inwards and 23 away when pointing outwards.
        return Arrow{g.xTopL - g.hL / sL - (neg ? 23.0 : 5.0), g.yPurlin - 0.5 * g.tvL / cL, neg ? -2.0 : 2.0, 0,
                     neg ? kRed : kBlue};
      });
      draw("Ahr_Fi", "Ahr", "Ah", 100, [&](bool neg, double) {
        return Arrow{g.xTopR + g.hR / sR + (neg ? 23.0 : 5.0), g.yPurlin - 0.5 * g.tvR / cR, neg ? 2.0 : -2.0, 0,
                     neg ? kRed : kBlue};
      });
    }
  }

  // ---- Utilisations
  if (nDetail == 1 && f3 == kRoofResults)
    DrawRidgeCharts(e, g, nLoadCase);
}

// Whether the result has a "links" record decides the layout: without it the charts of the plate
// joint in one row, with it those of the purlin joint in two rows and, for load case 0, the
// anchorage.
void CConnectionDraw::DrawRidgeCharts(const RoofDetailElements& e, const RidgeGeometry& g, long nLoadCase)
{
  CPlavox2D& p2 = *m_pPlavox2D;
  const TRELM_HANDLE hVG = TRELM_FindFirstChild(e.hLoadCaseResult, "VG_0");
  p2.Graph2DDispatch55();
  if (m_pPlavox3D)
    m_pPlavox3D->Refresh();
  double yc = g.P3.y - 55.0;
  // yc is captured by reference, so changing it moves the charts that follow. Values and labels
  // are copies and must have the same count, since only the number of values is passed on. The bar
  // labels are translated here, the title has to come ready.
  const auto chart = [&](double x, std::vector<double> values, std::vector<CString> labels, CString title) {
    for (CString& l : labels)
      l = Tr(l);
    DrawUtilisationChartEx(x, yc, 15.0, 10.0, static_cast<int>(values.size()), values.data(), title, labels.data(),
                           15.0, 6.0);
  };
  const auto read = [](TRELM_HANDLE h, std::initializer_list<const char*> keys) {
    std::vector<double> v;
    for (const char* k : keys)
      v.push_back(TRELM_GetDouble(h, k));
    return v;
  };

  const TRELM_HANDLE hL = TRELM_FindFirstChild(e.hLoadCaseResult, "links");
  if (!hL)
  {
    // the rafter's and the plates' charts with their splitting where the report checks it
    const CVerbind& vg = m_Groups[0];
    chart(0.0, read(hVG, {"relF"}), {"rel.F"}, ListEntry(vg.m_arrKinds, vg.Typ));
    std::vector<double> rafter = read(hVG, {"rel_Sigma1", "rel_Schub1"}), plates = read(hVG, {"rel_Sigma0", "rel_Schub0"});
    std::vector<CString> rafterLabels{"Sigma", "Tau"}, plateLabels{"Sigma", "Tau"};
    double split = 0.0;
    // Value and label are added together, so a splitting that gives no bar leaves the chart with
    // two matching entries.
    if (SplittingBar(TRELM_FindFirstChild(hVG, "Spalt_Mitte"), split))
      rafter.push_back(split), rafterLabels.push_back("Spalt.");
    if (SplittingBar(TRELM_FindFirstChild(hVG, "Spalt_Seite"), split))
      plates.push_back(split), plateLabels.push_back("Spalt.");
    chart(50.0, rafter, rafterLabels, Tr("Sparren"));
    // 30 beyond the rafter's chart
    const double n = static_cast<double>(rafter.size());
    // The start depends on the number of bars before it: two bars put the plates' chart at 125, a
    // third one for the splitting moves it to 150.
    chart(50.0 + (n + 1) * 10.0 + (n - 1) * 15.0 + 30.0, plates, plateLabels, Tr("Laschen"));
  }
  else
  {
    const TRELM_HANDLE hR = TRELM_FindFirstChild(e.hLoadCaseResult, "rechts");
    const bool steel = IsSteel(4);
    const double xc = g.span / 2.0;
    // Steel adds the flange chart between the rafters' charts, and the left one makes room for it.
    // With a span of 200 the left chart starts at 42.5 for timber and at -67.5 for steel, where
    // the flanges follow at -7.5; the right one stays at 112.5.
    const double d = 57.5 + (steel ? 110.0 : 0.0);
    // Left pair first, then right, in the order of the four bar labels.
    const auto both = [&](const char* k1, const char* k2) {
      return std::vector<double>{TRELM_GetDouble(hL, k1), TRELM_GetDouble(hL, k2), TRELM_GetDouble(hR, k1),
                                 TRELM_GetDouble(hR, k2)};
    };
    chart(xc - d, read(hL, {"v46", "v47"}), {"Sigma", "Tau"}, Tr("li. Sparren"));
    if (steel)
      chart(xc - 107.5, both("flrS", "flrT"), {"li.Sigma", "li.Tau.", "re.Sigma", "re.Tau"}, Tr("Flansche Pfette"));
    chart(xc + 12.5, read(hR, {"v46", "v47"}), {"Sigma", "Tau"}, Tr("re. Sparren"));
    // The notches' pressures, checked in a design as in a check, in a row of their own below,
    // centred under the ridge.
    const double yRafters = yc;
    // The old height is kept in yRafters because the anchorage chart goes back to the first row
    // later.
    yc -= 60.0;
    if (steel)
    {
      chart(xc - 67.5, read(hL, {"v30", "v34"}), {"vert.", "hor."}, Tr("Pressg. li. Sp."));
      chart(xc + 22.5, read(hR, {"v30", "v34"}), {"vert.", "hor."}, Tr("Pressg. re. Sp."));
    }
    else
    {
      chart(xc - 122.5, read(hL, {"v30", "v34"}), {"vert.", "hor."}, Tr("Pressg. li. Sp."));
      chart(xc - 47.5, {TRELM_GetDouble(hL, "v32"), TRELM_GetDouble(hL, "v36"), TRELM_GetDouble(hR, "v32"),
                        TRELM_GetDouble(hR, "v36")},
            {"li.v.", "li.h.", "re.v.", "re.h."}, Tr("Pressungen Pfette"));
      chart(xc + 77.5, read(hR, {"v30", "v34"}), {"vert.", "hor."}, Tr("Pressg. re. Sp."));
    }

    // The anchorage is shown only for load case 0, and its chart needs a side that is selected for
    // design.
    if (nLoadCase == 0)
    {
      // Which sides have an anchor to design.
      bool fl = false, fr = false;
      if (m_bOwnProgram)
      {
        fl = TRELM_GetInt(TRELM_FindFirstChild(e.hDetailInput, "Verankerung_links"), "nach") != 0;
        fr = TRELM_GetInt(TRELM_FindFirstChild(e.hDetailInput, "Verankerung_rechts"), "nach") != 0;
      }
      else if (TRELM_GetInt(m_hInput, "eipu") == 1)
      {
        fl = TRELM_GetInt(m_hInput, "rechneAnker_li") != 0;
        fr = TRELM_GetInt(m_hInput, "rechneAnker_re") != 0;
      }
      else
      {
        // One record reads both selections: a missing one keeps what the other left.
        CAnkerDaten anchor;
        anchor.ReadFromDocument(m_hInput, "Verankerung_links");
        fl = anchor.nach;
        anchor.ReadFromDocument(m_hInput, "Verankerung_rechts");
        fr = anchor.nach;
      }
      if (fl || fr)
      {
        // a side whose anchorage is only constructive has no check and so no bar
        const TRELM_HANDLE hResults = m_bOwnProgram ? e.hDetailResult : e.hResultRoot;
        std::vector<double> values;
        std::vector<CString> labels;
        double u = 0.0;
        // A side not selected is not read at all. Each bar brings its own label, so a single
        // remaining side still stands under the right name.
        if (fl && AnchorageBar(TRELM_FindFirstChild(hResults, "Anker_links"), TRELM_FindFirstChild(hL, "QZ"), u))
          values.push_back(u), labels.push_back("li.");
        if (fr && AnchorageBar(TRELM_FindFirstChild(hResults, "Anker_rechts"), TRELM_FindFirstChild(hR, "QZ"), u))
          values.push_back(u), labels.push_back("re.");
        // beside the rafters' charts, in their row
        const double yPressures = yc;
        yc = yRafters;
        // Both sides may have dropped out in AnchorageBar; then no empty chart with a bare title
        // appears.
        if (!values.empty())
          chart(xc + 82.5, values, labels, Tr("Verank."));
        // The lower row's height has to come back, as the closing line below is placed from yc.
        yc = yPressures;
      }
    }
  }
  if (!m_bOwnProgram)
  {
    p2.Graph2DDispatch21(0, 0);
    p2.SetStyle(0xFFFFFF, 0, 0, FALSE);
    p2.DrawLine(0.0, yc - 20.0, 10.0, yc - 20.0);
  }
}

// CConnectionDraw: the rafter's notch at the middle purlin of the roof details: the rafter seated
// on a timber or steel purlin with its birdsmouth cut, the rafter-purlin anchor, and by the flags
// the dimensions, the forces at the connection and the utilisation charts.
#include "CConnectionDraw.h"
#include "ConnectionColours.h"
#include "ConnectionDrawingTexts.h"
#include "RoofDetailElements.h"
#include "CVerankerung.h"
#include "toolbox_geometry.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// The values are in COLORREF order, 0x00BBGGRR, so the low byte C0 makes this one red and the high
// byte makes the next one blue.
constexpr long kRed = 0x4040C0;
constexpr long kBlue = 0xC04040;
constexpr long kWhite = 0xFFFFFF;

// A point of the side elevation, x horizontal and y upwards. In the 3D helpers its y becomes z,
// and the 3D y runs across the rafter's width.
struct Pt
{
  double x = 0.0, y = 0.0;
};

// Splits the points into two parallel arrays, because the control takes the x and y values
// separately. The corners must follow the outline in order.
void Polygon(CPlavox2D& p, std::initializer_list<Pt> points)
{
  std::vector<double> xs, ys;
  for (const Pt& q : points)
  {
    xs.push_back(q.x);
    ys.push_back(q.y);
  }
  p.DrawPolygon(static_cast<long>(xs.size()), xs.data(), ys.data());
}

// A 3D face through elevation points at the depth y across the rafter: (x, y, z).
void Face(CPlavox3D& g, std::initializer_list<Pt> points, double y)
{
  // Three floats per point, packed without gaps, while the count handed to the control is that of
  // points, not floats.
  std::vector<float> v;
  for (const Pt& q : points)
  {
    v.push_back(static_cast<float>(q.x));
    v.push_back(static_cast<float>(y));
    v.push_back(static_cast<float>(q.y));
  }
  g.DrawPolygonPtr(static_cast<short>(points.size()), v.data(), TRUE);
}

// Sweeps the elevation edge a-b across the depths y1 to y2 as one quad. The corners go a at y1, a
// at y2, b at y2, b at y1, so that the outline does not cross itself.
void Band(CPlavox3D& g, const Pt& a, const Pt& b, double y1, double y2)
{
  const float v[12] = {static_cast<float>(a.x), static_cast<float>(y1), static_cast<float>(a.y),
                       static_cast<float>(a.x), static_cast<float>(y2), static_cast<float>(a.y),
                       static_cast<float>(b.x), static_cast<float>(y2), static_cast<float>(b.y),
                       static_cast<float>(b.x), static_cast<float>(y1), static_cast<float>(b.y)};
  g.DrawPolygonPtr(4, v, TRUE);
}

// Only an exact zero counts as not entered; a negative value passes through unchanged.
double OrDefault(double dValue, double dDefault) { return dValue != 0.0 ? dValue : dDefault; }

// The 2D text of a label: a number format is emptied so the control writes the measured length.
CString Use2D(CString& label)
{
  // The caller's own label is changed, not a copy. Anything that still needs the number format,
  // such as the 3D dimensions, has to be drawn before the label comes through here.
  label = Label2D(label, "%.1f");
  label = Label2D(label, "%.0f");
  return label;
}

}  // namespace

// Everything hangs on the geometry worked out once near the top: the points P (rafter), Q
// (purlin), N (notch) and S (cross-section) serve the 2D and 3D drawing, the dimensions and the
// forces alike. Without a 2D control nothing is drawn, not even in 3D; without a 3D control the 2D
// picture is still complete.
void CConnectionDraw::DrawNotchDetail(const RoofDetailElements& e, long nLoadCase, BYTE bDimensions, BYTE bForces,
                                      BYTE bResults, long)
{
  if (!m_pPlavox2D)
    return;
  CPlavox2D& p = *m_pPlavox2D;
  CPlavox3D* q = m_pPlavox3D;
  const COLORREF* colours = GetConnectionColours();
  const TRELM_HANDLE hDetail = e.hDetailInput;
  // Decides where input and results are read from, under which keys, and whether the cross-section
  // and the pitch angle are drawn.
  const bool bOwn = m_bOwnProgram;
  const bool bCheck = e.bCheck;

  // ---- Members, notch depth, labels
  if (bOwn)
    SetupMember(hDetail, 0, "Sparren_Auskl", 0);
  else
    SetupRoofRafter(0, "h_Sp", "Mat_Sp", "Alpha_Sp");
  SetupMember(hDetail, 1, "Mittelpfette", 1);
  const CBauteil& rafter = m_Members[0];
  const CBauteil& purlin = m_Members[1];
  // Sizes of zero are replaced for the geometry only, by 10/20 for the rafter and 14/14 for the
  // purlin. The labels further down are built from the stored values, not from these.
  const double bR = OrDefault(rafter.b.GetValue(), 10.0), hR = OrDefault(rafter.h.GetValue(), 20.0);
  const double bP = OrDefault(purlin.b.GetValue(), 14.0), hP = OrDefault(purlin.h.GetValue(), 14.0);
  const double pitch = rafter.WinkG.GetValue();
  // A pitch of zero is drawn as 45 degrees (pi/4). The notch length divides by the sine, so a zero
  // angle must not get through.
  const double alpha = pitch != 0.0 ? DegToRad(pitch) : 0.7853981633974483;
  const double s = std::sin(alpha), c = std::cos(alpha), t = std::tan(alpha);
  const double dAusklink = bOwn ? TRELM_GetDouble(hDetail, "Ausklink") : 0.0;
  // The notch depth, measured at right angles to the rafter's lower edge. A design run with
  // results takes the designed depth; otherwise it is the entered one, where the own program draws
  // 3 for an entry of zero.
  double tv = 0.0;
  if (bResults && !bCheck)
    tv = TRELM_GetDouble(e.hDesign, "v38");
  else if (bOwn)
    tv = OrDefault(dAusklink, 3.0);
  else
    tv = CDouble::CreateFromStore(m_hInput, "t").GetValue();

  CString textBR = SizeLabel(rafter.b.GetValue(), "b", "%.0f");
  CString textHR = SizeLabel(rafter.h.GetValue(), "h", "%.0f");
  CString textBP = SizeLabel(purlin.b.GetValue(), "b", "%.0f");
  CString textHP = SizeLabel(purlin.h.GetValue(), "h", "%.0f");
  // A depth that was not entered is labelled with a letter instead of a number. As the open case
  // below writes a question mark instead, the letter shows up only in a check.
  CString textTv = (!bResults || bCheck) && bOwn && dAusklink == 0.0 ? Tr("e") : CString("%.1f");

  // Governs only the anchor's label and its utilisation chart. Whether the anchors themselves are
  // drawn depends on the design code, see bAnchorsDrawn.
  bool bAnchor = false;
  const TRELM_HANDLE hAnchorage = TRELM_FindFirstChild(bOwn ? hDetail : m_hInput, "Verankerung");
  if (bOwn)
    bAnchor = TRELM_GetInt(hAnchorage, "nach") != 0;
  else if (TRELM_GetInt(m_hInput, "eipu") == 1)
    bAnchor = TRELM_GetInt(m_hInput, "rechneAnker") != 0;
  else
  {
    CAnkerDaten anchor;
    anchor.ReadFromDocument(m_hInput, "Verankerung");
    bAnchor = anchor.nach;
  }
  const TRELM_HANDLE hAnchorResult = TRELM_FindFirstChild(bOwn ? e.hDetailResult : e.hResultRoot, "Anker");
  const bool bSteel = IsSteel(1);
  const bool bAnchorsDrawn = (GetNorm() == 1 || GetNorm() == 2) && GetNAD() <= 1;

  // ---- Geometry: the rafter's lower edge on y = x·tan through the origin
  const Pt P0{-3.0 * bP, hR / c - 3.0 * bP * t};
  // Both rafter ends are cut square: P1 to P2 is hR times (s, -c). With bP 14, hR 20 and 45
  // degrees, P1 is (41.86, 70.14) and P2 is (56, 56), which are 20 apart.
  const Pt P1{4.0 * bP - hR * s, hR / c + (4.0 * bP - hR * s) * t};
  const Pt P2{4.0 * bP, 4.0 * bP * t};
  const Pt P3{-3.0 * bP + hR * s, (-3.0 * bP + hR * s) * t};
  // The plumb height of the notch's inner corner above the lower edge: a depth of 3 at 45 degrees
  // gives 3 / 0.7071 = 4.24.
  const double y0 = tv / c;
  // The purlin's upper left corner sits in the notch's inner corner, so its top face lies on the
  // seat at y0.
  const Pt Q0{0.0, y0}, Q1{bP, y0}, Q2{bP, y0 - hP}, Q3{0.0, y0 - hP};
  // The horizontal seat runs from N2 to N1, where it meets the lower edge: x tan = tv / c gives x
  // = tv / s, 4.24 for a depth of 3 at 45 degrees. The plumb cut runs from N2 down to N3 at the
  // origin.
  const Pt N1{tv / s, y0}, N2{0.0, y0}, N3{0.0, 0.0};
  const Pt E{(P1.x + P2.x) / 2.0, (P1.y + P2.y) / 2.0};
  // The rafter's cross-section stands to the right of the elevation, its foot level with P2.
  const Pt S0{8.75 * bP, 4.0 * bP * t};
  const Pt S1{S0.x + bR, S0.y}, S2{S0.x + bR, S0.y + hR}, S3{S0.x, S0.y + hR};

  // ---- Main drawing
  p.SetStyle(colours[8], 0, 0, FALSE);
  // In 2D the rafter is drawn whole, without its notch. What is drawn next has to come after it to
  // cover the cut-out: the timber purlin, or a white patch for steel.
  Polygon(p, {P0, P1, P2, P3});
  if (!bSteel)
  {
    Polygon(p, {Q0, Q1, Q2, Q3});
    p.SetStyle(0, 0, 0, FALSE);
    p.DrawLine(Q0.x, Q0.y, Q1.x, Q1.y);
    p.DrawLine(Q1.x, Q1.y, Q2.x, Q2.y);
    p.DrawLine(Q2.x, Q2.y, Q3.x, Q3.y);
    p.DrawLine(Q3.x, Q3.y, Q0.x, Q0.y);
  }
  else
  {
    p.SetStyle(kWhite, 0, 0, FALSE);
    // The rectangle's diagonal is the rafter's lower edge. Its upper half is exactly the notch
    // triangle N1-N2-N3, and the lower half lies outside the rafter.
    p.DrawRectangle(0.0, y0, tv / s, 0.0);
  }
  p.SetStyle(colours[8], 0, 0, FALSE);
  if (bOwn)
    Polygon(p, {S0, S1, S2, S3});
  if (bAnchorsDrawn)
    DrawAnchorage2D(e.hDetailInput, e.hDetailResult, 0.0, y0, -1, bResults);
  if (bSteel)
  {
    // Bounded by the shorter of the two arrays, so the loop cannot read past either.
    const int n = static_cast<int>(std::min(purlin.OutlineX.GetSize(), purlin.OutlineY.GetSize()));
    std::vector<double> xs, ys;
    for (int i = 0; i < n; ++i)
    {
      xs.push_back(-purlin.OutlineX[i]);
      ys.push_back(purlin.OutlineY[i]);
    }
    p.SetStyle(static_cast<long>(purlin.GetMaterialColour()), 0, 0, FALSE);
    // Places the profile, given in its own coordinates, at the seat. The matching call after the
    // two polygons puts the origin back to (0, 0); without it the later 2D drawing would be
    // shifted too.
    p.Graph2DDispatch39(purlin.OutlineOffsetX, y0 - purlin.OutlineOffsetY, 1.0, 0.0, 0.0, 1.0);
    p.DrawPolygon(n, xs.data(), ys.data());
    p.SetStyle(0, 0, 3, FALSE);
    p.DrawPolygon(n, xs.data(), ys.data());
    p.Graph2DDispatch39(0.0, 0.0, 1.0, 0.0, 0.0, 1.0);
  }
  if (q)
  {
    q->SetFont(colours[8], FALSE, "Arial", 14, 0.0f);
    // Unlike the 2D outline, both side faces follow the notch through N1, N2 and N3.
    for (double y : {0.0, bR})
      Face(*q, {P0, P1, P2, N1, N2, N3, P3}, y);
    Band(*q, P0, P1, 0.0, bR);
    // The lower edge is closed in two pieces, P2 to N1 and N3 to P3, which leaves the notch's
    // mouth free.
    Band(*q, P2, N1, 0.0, bR);
    Band(*q, N3, P3, 0.0, bR);
    Band(*q, P0, P3, 0.0, bR);
    Band(*q, P2, P1, 0.0, bR);
    if (!bSteel)
    {
      // The purlin runs across the rafter and stands out by hR on either side: from -20 to 30 for
      // a rafter 10/20.
      Band(*q, Q0, Q3, -hR, bR + hR);
      Band(*q, Q1, Q2, -hR, bR + hR);
      Band(*q, Q0, Q1, -hR, bR + hR);
      Band(*q, Q3, Q2, -hR, bR + hR);
      Face(*q, {Q0, Q1, Q2, Q3}, -hR);
      Face(*q, {Q0, Q1, Q2, Q3}, bR + hR);
    }
    else
    {
      const long colour = static_cast<long>(purlin.GetMaterialColour());
      q->Graph3DDispatch42(0, colour);
      // OutlinePoints holds x and y in turn, hence half its size as the number of points.
      const long id = q->DefineProfile(static_cast<long>(purlin.OutlinePoints.GetSize() / 2),
                                       purlin.OutlinePoints.GetData());
      q->SetFont(colour, FALSE, "Arial", 14, 5.0f);
      // The leading :: is needed because the local point P3 hides the type of the same name.
      const ::P3 from(purlin.OutlineOffsetX, -hR, y0 - purlin.OutlineOffsetY);
      const ::P3 to(purlin.OutlineOffsetX, bR + hR, y0 - purlin.OutlineOffsetY);
      q->DrawExtrusion(from, to, id, id, 0.0f);
    }
    q->Refresh();
    if (bAnchorsDrawn)
    {
      DrawAnchorage3D(e.hDetailInput, e.hDetailResult, 0.0, 0.0, y0, -1, bResults);
      DrawAnchorage3D(e.hDetailInput, e.hDetailResult, 0.0, bR, y0, -5, bResults);
    }
  }
  p.Graph2DDispatch55();

  // With no notches counted in the own program's input, the members are still drawn but the
  // dimensions and forces are left out.
  const bool bDrawn = !bOwn || TRELM_GetInt(m_hInput, "AnzAuskl") != 0;
  // Neither checked nor designed yet: the depth has no final value, and its dimension shows a
  // question mark.
  const bool bOpen = !bCheck && !bResults;

  // ---- Dimensions
  if (bDimensions && bDrawn)
  {
    // The 3D dimensions must come first, as they need the number formats that Use2D takes out of
    // the same labels for 2D. The numbers 71 to 76 mark the same size in both views.
    if (q)
    {
      q->SetFont(0, FALSE, "Arial", 14, 5.0f);
      q->Graph3DDispatch19(0, FALSE, 1, 1.0f);
      const auto dim = [&](long id, const ::P3& a, const ::P3& b, const ::P3& through, const ::P3& dir, LPCTSTR text) {
        q->Graph3DDispatch42(id, 0);
        q->DrawDimension(a, b, through, dir, text);
      };
      dim(71, ::P3(P1.x, bR, P1.y), ::P3(P2.x, bR, P2.y), ::P3(P1.x + 10.0 * c, bR, P1.y + 10.0 * s), ::P3(s, 0.0, -c), textHR);
      dim(72, ::P3(P2.x, 0.0, P2.y), ::P3(P2.x, bR, P2.y), ::P3(P2.x + 10.0 * c, bR, P2.y + 10.0 * s), ::P3(0.0, 1.0, 0.0),
          textBR);
      dim(74, ::P3(0.0, 0.0, y0), ::P3(tv * s, 0.0, y0 - tv * c), ::P3(-15.0, -10.0, y0 + 10.0), ::P3(s, 0.0, -c),
          bOpen ? CString("?") : textTv);
      dim(75, ::P3(Q3.x, -hR, Q3.y), ::P3(Q2.x, -hR, Q2.y), ::P3(Q2.x, -hR - 10.0, Q2.y), ::P3(1.0, 0.0, 0.0), textBP);
      dim(76, ::P3(Q1.x, -hR, Q1.y), ::P3(Q2.x, -hR, Q2.y), ::P3(Q2.x, -hR - 10.0, Q2.y), ::P3(0.0, 0.0, -1.0), textHP);
    }
    p.SetStyle(0, 0, 0, FALSE);
    const auto dim = [&](const Pt& a, const Pt& b, double dx, double dy, LPCTSTR text, short s1, short k) {
      p.DrawDimension(a.x, a.y, b.x, b.y, dx, dy, 5.0, 5.0, text, s1, FALSE, k);
    };
    p.Graph2DDispatch21(71, 2);
    dim(P1, P2, -10.0 * c, -10.0 * s, Use2D(textHR), 0, 0);
    if (bOwn)
    {
      dim(S1, S2, 10.0, 0.0, Use2D(textHR), 0, 0);
      p.Graph2DDispatch21(72, 2);
      dim(S3, S2, 0.0, -hR - 10.0, Use2D(textBR), 0, 0);
      p.Graph2DDispatch21(73, 2);
      p.DrawLine(P3.x, P3.y, P3.x + 20.0, P3.y);
      p.SetStyle(0, 0, 3, TRUE);
      p.DrawArc(P3.x, P3.y, P3.x + 20.0, P3.y, P3.x + 20.0 * c, P3.y + 20.0 * s);
    }
    p.Graph2DDispatch21(74, 2);
    // The foot of the perpendicular from the notch's inner corner to the lower edge. For a depth
    // of 3 at 45 degrees it runs from (0, 4.24) to (2.12, 2.12), a length of 3.
    const Pt depth{Q0.x + tv * s, Q0.y - tv * c};
    if (bOpen)
      dim(Q0, depth, -10.0 * c, -10.0 * s, "?", 0, -1);
    else
      dim(Q0, depth, -10.0 * c, -10.0 * s, Use2D(textTv), 1, -1);
    p.Graph2DDispatch21(75, 2);
    dim(Q3, Q2, 0.0, -10.0, Use2D(textBP), 0, 0);
    p.Graph2DDispatch21(76, 2);
    dim(Q1, Q2, 10.0, 0.0, Use2D(textHP), 0, 0);
    if (bResults && bAnchor)
    {
      // The conditional applies to the whole && chain: the fixed type is shown only for a check
      // outside the own program with "eipu" set; otherwise the type comes from the anchor's
      // result.
      const CString strType = !bOwn && TRELM_GetInt(m_hInput, "eipu") != 0 && bCheck
                                  ? CString("SPF170")
                                  : CString(TRELM_GetString(hAnchorResult, "Typ"));
      p.SetStyle(0, 0, 0, FALSE);
      // the anchor's label beside the members, with a leader back to the anchor where it moves
      p.DrawLeaderText(3.0, y0 + 3.0, 3.0, y0 + 3.0, 0.0, 5.0, strType);
    }
  }

  // ---- Forces
  if (bForces && bDrawn)
  {
    const TRELM_HANDLE h = e.hLoad;
    const double half = bR / 2.0;
    const auto arrow2 = [&](long id, long colour, double x, double y, double dx, double dy, const CString& text) {
      p.Graph2DDispatch21(id, 2);
      p.SetStyle(colour, 0, 0, TRUE);
      p.DrawArrow(static_cast<float>(x), static_cast<float>(y), static_cast<float>(dx), static_cast<float>(dy), 15.0f,
                  text);
    };
    // Does nothing without a 3D control, so the forces below need no test of their own.
    const auto arrow3 = [&](long id, const ::P3& at, const ::P3& dir, double length, LPCTSTR text) {
      if (!q)
        return;
      q->Graph3DDispatch42(id, 0);
      q->DrawArrow(at, dir, 3.0f, static_cast<float>(length), text);
    };

    // each force in its own direction, labelled with its magnitude; a force of zero is not drawn
    const double N = TRELM_GetDouble(h, bOwn ? "N_A" : "N");
    double sg = N >= 0.0 ? 1.0 : -1.0;
    CString label = ArrowLabel(N);
    // at the middle of the rafter's end face: a tension leaves it, a compression ends on it
    double L = N >= 0.0 ? 15.0 : 0.0, L3 = N >= 0.0 ? 55.0 : 35.0;
    if (N != 0.0)
    {
      arrow2(77, N >= 0.0 ? kRed : kBlue, E.x + L * c, E.y + L * s, 2.0 * sg * c, 2.0 * sg * s, label);
      arrow3(77, ::P3(E.x + L3 * c, half, E.y + L3 * s), ::P3(2.0 * sg * c, 0.0, 2.0 * sg * s), -15.0 * sg, label);
    }

    const double Q = TRELM_GetDouble(h, bOwn ? "Q_A" : "Q");
    sg = Q >= 0.0 ? 1.0 : -1.0;
    label = ArrowLabel(Q);
    // along the end face, its head on the corner it points past (the upper one for a shear
    // downwards), its shaft on the face's line beyond it
    const Pt& K = Q >= 0.0 ? P2 : P1;
    const Pt& onto = Q >= 0.0 ? P1 : P2;
    if (Q != 0.0)
    {
      arrow2(78, Q >= 0.0 ? kBlue : kRed, onto.x, onto.y, 2.0 * sg * s, -2.0 * sg * c, label);
      arrow3(78, ::P3(K.x + 30.0 * c, half, K.y + 30.0 * s), ::P3(2.0 * sg * s, 0.0, -2.0 * sg * c), 15.0 * sg,
             label);
    }

    const double M = TRELM_GetDouble(h, bOwn ? "M_A" : "M");
    sg = M >= 0.0 ? 1.0 : -1.0;
    label = ArrowLabel(M);
    const long mColour = M >= 0.0 ? kBlue : kRed;
    // The moment's two arrowheads start at the face they point away from: at y 0 and 6 for a
    // positive moment, at bR and bR - 6 for a negative one. The second carries no text, so the
    // value is not written twice.
    const double yAcross = M >= 0.0 ? 0.0 : bR;
    if (M != 0.0)
    {
      arrow3(79, ::P3(E.x + 20.0 * c, yAcross, E.y + 20.0 * s), ::P3(0.0, -sg, 0.0), 15.0 * sg, label);
      arrow3(79, ::P3(E.x + 20.0 * c, yAcross + 6.0 * sg, E.y + 20.0 * s), ::P3(0.0, -sg, 0.0), 15.0 * sg, "");
    }
    const Pt Z{E.x + 35.0 * c, E.y + 35.0 * s};
    p.Graph2DDispatch21(79, 2);
    p.SetStyle(mColour, 0, 0, FALSE);
    if (M != 0.0)
      p.DrawScaledArrow(Z.x, Z.y, -2.0 * c, -2.0 * s, -sg * hR / 2.0, label);
    p.SetStyle(mColour, 0, 3, FALSE);

    const double Av = TRELM_GetDouble(h, bOwn ? "A_A" : "Av");
    sg = Av >= 0.0 ? -1.0 : 1.0;
    label = ArrowLabel(Av);
    // over the seat, on the rafter's top face: pressing onto it, or lifting it away from it
    L = Av >= 0.0 ? 0.0 : 15.0;
    // xv is the middle of the seat and yv the top edge above it. For depth 3, hR 20 and 45 degrees
    // that is 2.12 and 28.28 + 2.12 = 30.41, and a lifting force starts 15 higher.
    const double xv = tv / (2.0 * s), yv = hR / c + xv * t + L;
    if (Av != 0.0)
    {
      arrow2(80, kRed, xv, yv, 0.0, 2.0 * sg, label);
      arrow3(80, ::P3(xv, half, yv), ::P3(0.0, 0.0, sg), 15.0, label);
    }

    const double Ah = TRELM_GetDouble(h, bOwn ? "A_Ah" : "Ah");
    sg = Ah >= 0.0 ? 1.0 : -1.0;
    label = ArrowLabel(Ah);
    L = Ah >= 0.0 ? 10.0 : 28.0;
    // Level with the middle of the plumb cut, half of y0, and to the left of the purlin.
    const double xh = -3.0 * hP - L, yh = y0 - tv / (2.0 * c);
    if (Ah != 0.0)
    {
      arrow2(81, Ah >= 0.0 ? kBlue : kRed, xh, yh, 2.0 * sg, 0.0, label);
      arrow3(81, ::P3(xh, half, yh), ::P3(sg, 0.0, 0.0), 15.0, label);
    }
  }

  // ---- Utilisations
  if (bResults == kRoofResults)
  {
    p.Graph2DDispatch55();
    if (q)
      q->Refresh();
    const TRELM_HANDLE h = e.hLoadCaseResult;
    const double yMin = std::min({Q2.y, P3.y, P2.y, P0.y});
    // 65 below the lowest point: the purlin's width below it, whose text may stand beyond its
    // chain, keeps a row clear of the charts' values
    const double y = yMin - 65.0;
    double x = P0.x;
    // Draws one chart of at most two bars, the size of the local arrays, and needs as many labels
    // as values. x moves on by 75 only when a chart is drawn, so a skipped one leaves no gap.
    const auto chart = [&](LPCTSTR title, std::initializer_list<const char*> labels,
                           std::initializer_list<double> values) {
      CString texts[2];
      double v[2] = {0.0, 0.0};
      int i = 0;
      for (const char* l : labels)
        texts[i++] = Tr(l);
      i = 0;
      for (double value : values)
        v[i++] = value;
      DrawUtilisationChartEx(x, y, 25.0, 10.0, i, v, Tr(title), texts, 15.0, 8.0);
      x += 75.0;
    };
    const auto value = [&](const char* key) { return TRELM_GetDouble(h, key); };
    chart("Sparren", {"Sigma", "Tau"}, {value("v46"), value("v47")});
    // The contact pressures are shown for a check only, and those of the purlin only if it is
    // timber; a steel purlin gets its flange's bending and shear instead.
    if (bCheck)
    {
      chart("Pressg. Sp.", {"vert.", "hor."}, {value("v30"), value("v34")});
      if (!bSteel)
        chart("Pressg. Pf.", {"vert.", "hor."}, {value("v32"), value("v36")});
    }
    if (bSteel)
      chart("Flansch", {"Bieg.", "Schub"}, {value("flrS"), value("flrT")});
    // an anchorage that is only constructive has no check and so no bar
    double u = 0.0;
    // The anchorage has a bar only for load case 0; u receives the bar's value within the
    // condition itself.
    if (bAnchor && nLoadCase == 0 && AnchorageBar(hAnchorResult, TRELM_FindFirstChild(h, "QZ"), u))
      chart("Verank.", {"max."}, {u});
    if (!bOwn)
    {
      // white marks that keep the picture's frame clear of the texts at its edges: above the
      // rafter's upper end, where its depth's text may stand beyond the drawing, and below the
      // charts
      p.Graph2DDispatch21(0, 0);
      p.SetStyle(kWhite, 0, 0, FALSE);
      p.DrawLine(P1.x, P1.y + 25.0, P1.x + 10.0, P1.y + 25.0);
      p.DrawLine(0.0, yMin - 95.0, 10.0, yMin - 95.0);
    }
  }
}

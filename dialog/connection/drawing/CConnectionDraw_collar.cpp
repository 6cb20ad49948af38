// CConnectionDraw: the collar-beam detail of the roof details: a one- or two-part collar beam on
// the rafter, joined directly or by two side plates, read into the context and drawn in side
// view, section and 3D with its two fastener groups or the placeholders of groups still to be
// designed. The dimensions, forces and charts follow in the annotations file.
#include "CConnectionDraw.h"
#include "CollarGeometry.h"
#include "ConnectionColours.h"
#include "ConnectionDrawingTexts.h"
#include "RoofDetailElements.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// One 3D face of four corners (x, w, y).
void Face(CPlavox3D& g, std::initializer_list<P3> corners)
{
  float v[12];
  int i = 0;
  for (const P3& p : corners)
    for (float f : p.v)
      v[i++] = f;
  g.DrawPolygonPtr(4, v, TRUE);
}

void Polygon(CPlavox2D& g, std::initializer_list<CollarPoint> points)
{
  double xs[4], ys[4];
  int i = 0;
  for (const CollarPoint& p : points)
  {
    xs[i] = p.x;
    ys[i++] = p.y;
  }
  g.DrawPolygon(i, xs, ys);
}

// The group's rows centred on the collar beam's depth.
void CentreRows(CVerbind& group, double dDepth)
{
  group.ars.SetValue((dDepth - (group.AnzS - 1) * group.aus.GetValue()) / 2.0);
}

// A group's designed values from its result block by the group's design task.
void TakeDesign(CVerbind& group, TRELM_HANDLE hResult, int nTask, int& nF, int& nS)
{
  switch (nTask)
  {
  case 0:
    group.aup.SetValue(TRELM_GetDouble(hResult, "aup"));
    group.aus.SetValue(TRELM_GetDouble(hResult, "aus"));
    break;
  case 1:
    // Within the layout's limits, as counts read from the document are: a damaged result must
    // not lay out (and draw) billions of fasteners.
    group.AnzF = TRELM_GetInt(hResult, "AnzF");
    group.AnzS = TRELM_GetInt(hResult, "AnzS");
    group.LimitCounts();
    nF = group.AnzF;
    nS = group.AnzS;
    group.Anz = group.AnzF * group.AnzS;
    break;
  case 2: group.Durchm = TRELM_GetInt(hResult, "Durchm"); break;
  default: break;
  }
}

}  // namespace

void CConnectionDraw::DrawCollarBeamDetail(const RoofDetailElements& e, long nLoadCase, BYTE bDimensions,
                                           BYTE bForces, BYTE bResults, long nCode)
{
  (void)nLoadCase;
  if (!m_pPlavox2D)
    return;
  nCode = std::labs(nCode);
  CollarGeometry g;
  ReadCollarBeamDetail(e, bResults, g);
  g.ComputeGeometry(nCode);
  g.ComputeDerived(m_Groups[0], m_Groups[1]);
  DrawCollarBeamViews(g, nCode);
  DrawCollarBeamAnnotations(e, g, bDimensions, bForces, bResults, nCode);
}

void CConnectionDraw::ReadCollarBeamDetail(const RoofDetailElements& e, BYTE bResults, CollarGeometry& g)
{
  const TRELM_HANDLE hDetail = e.hDetailInput;
  CVerbind& g0 = m_Groups[0];
  CVerbind& g1 = m_Groups[1];
  CBauteil& rafter = m_Members[0];
  CBauteil& collar = m_Members[1];
  CBauteil& plates = m_Members[2];

  g.nTaskK = TRELM_GetInt(hDetail, "BemAufK");
  g.nTaskS = TRELM_GetInt(hDetail, "BemAufS");
  g.bOpen[0] = g.bOpen[1] = !e.bCheck && !bResults;
  g0.SetConnectionSystem(20);
  g1.SetConnectionSystem(20);
  // Own positions keep "Teile" per detail: a two-part beam joins both groups to its halves.
  g.nTeile = TRELM_GetInt(hDetail, "Teile");
  const int nSide = g.nTeile != 0 ? 1 : 2;
  SetGroupMembers(0, nSide, 0);
  SetGroupMembers(1, nSide, 1);

  const bool bEipu = TRELM_GetInt(m_hInput, "eipu") == 1;
  if (m_bOwnProgram)
  {
    SetupMember(hDetail, 0, "Sparren_Kehl", 0);
    SetupMember(hDetail, 1, "Kehlbalken", 0);
    SetupMember(hDetail, 2, "Laschen", 0);
    SetupJointPart(0, 82, false, false, hDetail, "");
    SetupJointPart(1, 82, false, false, hDetail, "");
  }
  else
  {
    SetupRoofRafter(0, "h_Sp", "Mat_Sp", "Alpha_Sp");
    // The designed depth of the collar beam comes with the results: one for the lower collar-beam
    // points (index below 4), one for the upper ones.
    collar.b.SetValue(TRELM_GetDouble(m_hInput, "b_Kb"));
    if (bResults)
      collar.h.SetValue(TRELM_GetDouble(m_hData, TRELM_GetInt(m_hData, "Index") < 4 ? "h_Kb1" : "h_Kb2"));
    else
      collar.h.SetValue(TRELM_GetDouble(m_hInput, "h_Kb"));
    collar.Mat = TRELM_GetString(m_hInput, "Mat_Kb");
    collar.WinkG.SetValue(0.0);
    collar.WinkR = 0.0;
    SetupMemberMaterial(1, 0);
    plates.b.Assign(CDouble::CreateFromStore(m_hInput, "b_La"));
    plates.h.Assign(CDouble::CreateFromStore(m_hInput, "h_La"));
    plates.Mat = collar.Mat;
    plates.WinkG.SetValue(0.0);
    plates.WinkR = 0.0;
    SetupMemberMaterial(2, 0);
    SetupJointPart(0, 82, false, false, 0, "");
    SetupJointPart(1, 82, false, false, 0, "");
    if (g.nTeile != 0)
    {
      g0.SetMemberMaterials(collar.Mat, rafter.Mat);
      g0.lad.Assign(collar.b);
    }
    else
    {
      g0.SetMemberMaterials(plates.Mat, rafter.Mat);
      g1.SetMemberMaterials(plates.Mat, collar.Mat);
      g0.lad.Assign(plates.b);
      g1.lad.Assign(plates.b);
    }

    if (bEipu)
    {
      SelectRoofFastener(g0, "VMTyp", "VMArt", "VMDurchm");
      SelectRoofFastener(g1, "VMTypK", "VMArtK", "VMDurchmK");
      for (CVerbind* v : {&g0, &g1})
        v->Anz = v->AnzF = v->AnzS = v->Fest = v->dSB = 0;
    }
    else
    {
      const bool bCheckInput = TRELM_GetInt(m_hInput, "Nachweis") != 0;
      g0.ReadFromDocument(m_hInput, 82, bCheckInput, true);
      g1.ReadFromDocument(m_hInput, 83, bCheckInput, true);
    }
    for (CVerbind* v : {&g0, &g1})
    {
      v->UpdateMinimumDistances(8);
      if (bEipu)
        v->ApplyMinimumSpacingsAtAngle();
      else
        CentreRows(*v, collar.h.GetValue());
    }
    for (CVerbind* v : {&g0, &g1})
    {
      v->usb.SetValue(0.0);
      v->usd.SetValue(0.0);
      v->us = 0;
      v->SetOffset(0.0);
      v->SetOrigin(0.0, 0.0, 0.0, true, true);
    }
  }

  g.SetMembers(rafter, collar, plates);
  g.SetCounts(g0, g1);

  // The designed values of a calculated detail not being checked.
  if (!e.bCheck && bResults)
  {
    TakeDesign(g1, TRELM_FindFirstChild(e.hDesign, "VG_1"), g.nTaskK, g.nF1, g.nS1);
    TakeDesign(g0, TRELM_FindFirstChild(e.hDesign, "VG_3"), g.nTaskS, g.nF0, g.nS0);
  }
  if (m_bOwnProgram || bEipu)
  {
    CentreRows(g0, collar.h.GetValue());
    if (g.nTeile == 0)
      CentreRows(g1, collar.h.GetValue());
  }
  g.ComputePlates(g1);
}

void CConnectionDraw::DrawCollarBeamViews(const CollarGeometry& g, long nCode)
{
  CPlavox2D& p = *m_pPlavox2D;
  const COLORREF* colours = GetConnectionColours();
  const double s = std::sin(g.alpha), t = std::tan(g.alpha);
  const double hKb = g.hKb, h2 = 2.0 * hKb, inner = g.hSp / s;
  const double yP1 = g.yP1, yP2 = g.yP2, u1 = g.u1, u2 = g.u2, xP = g.xP;

  // ---- Side view
  if (nCode == 2)
  {
    p.SetStyle(colours[8], 0, 0, FALSE);
    Polygon(p, {g.S[0], g.S[1], g.S[2], g.S[3]});
  }
  Polygon(p, {g.C[0], g.C[1], g.C[2], g.C[3]});
  p.SetStyle(0, 0, 0, FALSE);
  if (g.nTeile != 0)
  {
    // The halves lie in front of the rafter: its inner face is hidden behind them.
    DrawDashedLine(g.xIn1, hKb, g.xIn2, h2, 5, 0);
    p.DrawLine(hKb / t, hKb, h2 / t, h2);
    p.DrawLine(hKb / t, hKb, g.xIn1, hKb);
    p.DrawLine(h2 / t, h2, g.xIn2, h2);
  }
  else
  {
    if (nCode == 2 || nCode == 32)
    {
      DrawDashedLine(u1 + inner, yP1, u2 + inner, yP2, 5, 0);
      p.DrawLine(g.xIn1, hKb, u1 + inner, yP1);
      p.DrawLine(g.xIn2, h2, u2 + inner, yP2);
      p.DrawLine(u1, yP1, u2, yP2);
    }
    if (nCode == 2 || nCode == 64)
    {
      const double cut = nCode == 64 ? hKb / s : 0.0;
      p.DrawLine(u1 + cut, yP1, xP, yP1);
      p.DrawLine(u2 + cut, yP2, xP, yP2);
      p.DrawLine(xP, yP1, xP, yP2);
    }
  }

  // ---- Section along the collar beam
  if (nCode == 2)
  {
    const double xS = g.xSection, xR = xS + g.bSp, yLow = g.S[3].y;
    p.SetStyle(colours[8], 0, 0, FALSE);
    Polygon(p, {{xS, yLow}, {xS, g.yTopSp}, {xR, g.yTopSp}, {xR, yLow}});
    // Plates (single beam) or beam halves (two-part) on both faces of the rafter.
    const double w = g.nTeile != 0 ? g.bKb : g.bLa;
    const double y1 = g.nTeile != 0 ? hKb : yP1, y2 = g.nTeile != 0 ? h2 : yP2;
    Polygon(p, {{xS - w, y1}, {xS - w, y2}, {xS, y2}, {xS, y1}});
    Polygon(p, {{xR, y1}, {xR, y2}, {xR + w, y2}, {xR + w, y1}});
    p.SetStyle(0, 0, 0, FALSE);
    if (g.nTeile == 0)
    {
      p.DrawLine(xS, hKb, xR, hKb);
      p.DrawLine(xS, h2, xR, h2);
    }
    p.DrawLine(xS - w, y1, xS - w, y2);
    p.DrawLine(xR + w, y1, xR + w, y2);
    p.DrawLine(xS - w, y1, xS, y1);
    p.DrawLine(xR, y1, xR + w, y1);
    p.DrawLine(xS - w, y2, xS, y2);
    p.DrawLine(xR, y2, xR + w, y2);
    p.DrawLine(xS, hKb, xS, h2);
    p.DrawLine(xR, hKb, xR, h2);
  }

  // ---- 3D model: the same bodies for every code
  const bool b3D = m_bDraw3D && m_pPlavox3D;
  if (b3D)
  {
    CPlavox3D& q = *m_pPlavox3D;
    q.SetFont(colours[8], FALSE, "Arial", 14, 0.0f);
    const double bSp = g.bSp;
    const auto at = [](const CollarPoint& pt, double w) { return P3(pt.x, w, pt.y); };
    const CollarPoint* S = g.S;
    Face(q, {at(S[0], 0), at(S[1], 0), at(S[2], 0), at(S[3], 0)});
    Face(q, {at(S[0], bSp), at(S[1], bSp), at(S[2], bSp), at(S[3], bSp)});
    Face(q, {at(S[0], 0), at(S[0], bSp), at(S[1], bSp), at(S[1], 0)});
    Face(q, {at(S[2], 0), at(S[2], bSp), at(S[3], bSp), at(S[3], 0)});
    Face(q, {at(S[0], 0), at(S[0], bSp), at(S[3], bSp), at(S[3], 0)});
    Face(q, {at(S[2], 0), at(S[2], bSp), at(S[1], bSp), at(S[1], 0)});
    const double xE = g.xEnd;
    if (g.nTeile == 0)
    {
      const double bKb = g.bKb, bLa = g.bLa, x1 = g.xIn1, x2 = g.xIn2;
      // The collar beam from the rafter's inner face; no face against the rafter.
      Face(q, {{x1, 0, hKb}, {xE, 0, hKb}, {xE, 0, h2}, {x2, 0, h2}});
      Face(q, {{x1, bKb, hKb}, {xE, bKb, hKb}, {xE, bKb, h2}, {x2, bKb, h2}});
      Face(q, {{x1, 0, hKb}, {xE, 0, hKb}, {xE, bSp, hKb}, {x1, bSp, hKb}});
      Face(q, {{x2, 0, h2}, {xE, 0, h2}, {xE, bSp, h2}, {x2, bSp, h2}});
      Face(q, {{xE, 0, hKb}, {xE, bKb, hKb}, {xE, bKb, h2}, {xE, 0, h2}});
      // The plates; their faces against the rafter are not drawn.
      const double wN = -bLa, wF = bSp + bLa;
      Face(q, {{u1, wN, yP1}, {xP, wN, yP1}, {xP, wN, yP2}, {u2, wN, yP2}});
      Face(q, {{u1, wF, yP1}, {xP, wF, yP1}, {xP, wF, yP2}, {u2, wF, yP2}});
      Face(q, {{u1, wN, yP1}, {xP, wN, yP1}, {xP, 0, yP1}, {u1, 0, yP1}});
      Face(q, {{u2, wN, yP2}, {xP, wN, yP2}, {xP, 0, yP2}, {u2, 0, yP2}});
      Face(q, {{u1, bSp, yP1}, {xP, bSp, yP1}, {xP, wF, yP1}, {u1, wF, yP1}});
      Face(q, {{u2, bSp, yP2}, {xP, bSp, yP2}, {xP, wF, yP2}, {u2, wF, yP2}});
      Face(q, {{xP, wN, yP1}, {xP, 0, yP1}, {xP, 0, yP2}, {xP, wN, yP2}});
      Face(q, {{u1, wN, yP1}, {u1, 0, yP1}, {u2, 0, yP2}, {u2, wN, yP2}});
      Face(q, {{xP, bSp, yP1}, {xP, wF, yP1}, {xP, wF, yP2}, {xP, bSp, yP2}});
      Face(q, {{u1, bSp, yP1}, {u1, wF, yP1}, {u2, wF, yP2}, {u2, bSp, yP2}});
    }
    else
    {
      const double bKb = g.bKb, o1 = hKb / t, o2 = h2 / t, wF = bSp + bKb;
      for (double w : {-bKb, 0.0, wF, bSp})
        Face(q, {{o1, w, hKb}, {xE, w, hKb}, {xE, w, h2}, {o2, w, h2}});
      Face(q, {{o1, -bKb, hKb}, {xE, -bKb, hKb}, {xE, 0, hKb}, {o1, 0, hKb}});
      Face(q, {{o2, -bKb, h2}, {xE, -bKb, h2}, {xE, 0, h2}, {o2, 0, h2}});
      Face(q, {{o1, bSp, hKb}, {xE, bSp, hKb}, {xE, wF, hKb}, {o1, wF, hKb}});
      Face(q, {{o2, bSp, h2}, {xE, bSp, h2}, {xE, wF, h2}, {o2, wF, h2}});
      Face(q, {{xE, -bKb, hKb}, {xE, 0, hKb}, {xE, 0, h2}, {xE, -bKb, h2}});
      Face(q, {{o1, -bKb, hKb}, {o1, 0, hKb}, {o2, 0, h2}, {o2, -bKb, h2}});
      Face(q, {{xE, bSp, hKb}, {xE, wF, hKb}, {xE, wF, h2}, {xE, bSp, h2}});
      Face(q, {{o1, bSp, hKb}, {o1, wF, hKb}, {o2, wF, h2}, {o2, bSp, h2}});
      q.Refresh();
    }
  }

  // ---- Fastener groups, or the placeholders of groups whose count is still to be designed
  p.UpdateExtents();
  if (!m_bOwnProgram || TRELM_GetInt(m_hInput, "AnzKehlb") != 0)
  {
    const auto placeholder = [&](double xa, double xb, double xc, double xd, double ya, double yb, double wN,
                                 double wF) {
      DrawDashedLine(xa, ya, xb, ya, 5, 0);
      DrawDashedLine(xb, ya, xc, yb, 5, 0);
      DrawDashedLine(xc, yb, xd, yb, 5, 0);
      DrawDashedLine(xd, yb, xa, ya, 5, 0);
      if (!b3D)
        return;
      for (double w : {wN, wF})
      {
        m_pPlavox3D->SetFont(colours[7], FALSE, "Arial", 14, 5.0f);
        Face(*m_pPlavox3D, {{xa, w, ya}, {xb, w, ya}, {xc, w, yb}, {xd, w, yb}});
      }
    };
    const auto draw = [&](CVerbind& v, double angle, double x0, bool bX, double t1, double h1, double t0, double h0) {
      v.SetDrawOffsets(0, 0, 0, 1.0, false);
      v.SetColour2D(colours[1]);
      v.SetColour3D(colours[1]);
      v.SetMemberAngles(0, angle, true);
      v.UpdateMinimumDistances(8);
      v.SetOffset(0);
      v.SetOrigin(x0, 1.5 * hKb, 0, bX, true);
      v.SetMemberSize(true, t1, h1);
      v.SetMemberSize(false, t0, h0);
      v.DrawPlan(m_pPlavox2D, colours[2]);
      if (b3D)
        v.Draw3D(m_pPlavox3D, -kHalfPi, 0, -g.bSp / 2, m_bShowAxes);
    };
    if (nCode == 2 || nCode == 32)
    {
      if (g.bOpen[0] && g.nTaskS == 1)
      {
        // The middle 60 % of the rafter's width and of the collar beam's depth.
        const double ta = 1.2 * hKb / t, tb = 1.8 * hKb / t, in1 = 0.2 * inner, in2 = 0.8 * inner;
        const double w = g.nTeile != 0 ? g.bKb : g.bLa;
        placeholder(ta + in1, ta + in2, tb + in2, tb + in1, 1.2 * hKb, 1.8 * hKb, -w - 0.1, g.bSp + w + 0.1);
      }
      else if (g.nTeile != 0)
        draw(m_Groups[0], g.alpha, g.xOrigin0, true, g.bKb, g.hKb, g.bSp, g.hSp);
      else
        draw(m_Groups[0], g.alpha, g.xOrigin0, true, g.bLa, g.hLa, g.bSp, g.hSp);
    }
    if (g.nTeile == 0 && (nCode == 2 || nCode == 64))
    {
      if (g.bOpen[1] && g.nTaskK == 1)
      {
        const double x2 = g.xIn2 + 2.0 * m_Groups[1].aus.GetValue();
        placeholder(g.xIn2, x2, x2, g.xIn2, 1.2 * hKb, 1.8 * hKb, -g.bLa - 0.1, g.bSp + g.bLa + 0.1);
      }
      else
        draw(m_Groups[1], 0.0, g.xIn2 + g.lLa, false, g.bLa, g.hLa, g.bKb, g.hKb);
    }
  }
  p.UpdateExtents();
  if (b3D)
    m_pPlavox3D->Refresh();
}

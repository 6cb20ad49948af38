// CConnectionDraw: the step joint's forces (beam and struts) of one load case and its chart of
// the utilisations of the notches and of the beam's net section.
#include "CConnectionDraw.h"
#include "CConnectionDraw_stepjoint.h"
#include "ConnectionDrawingTexts.h"
#include "PullArrow2D.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"

namespace {

constexpr long kRed = 0x4040C0, kBlue = 0xC04040;

}  // namespace

void DrawStepJointLoads(CConnectionDraw& draw, const StepJointGeometry& g, long nLoadCase)
{
  CPlavox2D* p2 = draw.m_bDraw2D ? draw.m_pPlavox2D : nullptr;
  CPlavox3D* p3 = draw.m_bDraw3D ? draw.m_pPlavox3D : nullptr;
  CString name;
  name.Format("lasten_%ld", nLoadCase - 1);
  const TRELM_HANDLE hLoads = draw.m_hInput ? TRELM_FindFirstChild(draw.m_hInput, name) : 0;
  const double Nb = TRELM_GetDouble(hLoads, "Nb"), Qz = TRELM_GetDouble(hLoads, "Qz"),
               My = TRELM_GetDouble(hLoads, "My"), N1 = TRELM_GetDouble(hLoads, "N1"),
               N2 = TRELM_GetDouble(hLoads, "N2");
  // each force in its own direction, labelled with its magnitude; a force of zero is not drawn
  const CString LNb = draw.ArrowLabel(Nb), LQz = draw.ArrowLabel(Qz), LMy = draw.ArrowLabel(My),
                LN1 = draw.ArrowLabel(N1), LN2 = draw.ArrowLabel(N2);
  const double L = g.L, B = g.B, H = g.H;

  const auto group = [&](long n, long colour) {
    if (p3)
      p3->SetGroup(n, 0);
    if (p2)
    {
      p2->Graph2DDispatch21(n, 2);
      p2->SetStyle(colour, 0, 0, FALSE);
    }
  };
  const auto arrow3 = [&](const P3& point, const P3& dir, double length, LPCTSTR text) {
    if (p3)
      p3->DrawArrow(point, dir, 3.0f, float(length), text);
  };

  // beam: axial force on the far end face, from it away in tension, onto it in compression
  if (Nb != 0)
  {
    const double s = Nb >= 0 ? 1 : -1, d = Nb >= 0 ? 50 : 20;
    group(13, Nb >= 0 ? kRed : kBlue);
    arrow3(P3(L + d, -B / 2, H / 2), P3(s, 0, 0), -30 * s, LNb);
    if (p2)
      DrawFaceForce2D(*p2, L, H / 2, 1, 0, 20, Nb >= 0, LNb);
  }
  // moment as a double arrow across the beam
  if (My != 0)
  {
    const double s = My >= 0 ? -1 : 1;
    group(15, My >= 0 ? kBlue : kRed);
    arrow3(P3(L + 10, -B / 2 + 12 * s, H / 2), P3(0, s, 0), -30 * s, LMy);
    arrow3(P3(L + 10, -B / 2 + 18 * s, H / 2), P3(0, s, 0), -30 * s, "");
    if (p2)
      p2->DrawScaledArrow(L + 50, H / 2, -5, 0, 10 * s, LMy);
  }
  // shear force just inside the far end, onto the face it comes from: downwards onto the top
  // face, upwards onto the bottom face
  if (Qz != 0)
  {
    const double s = Qz >= 0 ? -1 : 1, y0 = Qz >= 0 ? H : 0;
    group(14, Qz >= 0 ? kBlue : kRed);
    arrow3(P3(L + 15, -B / 2, H / 2 + 15 * s), P3(0, 0, s), -30 * s, LQz);
    if (p2)
      p2->DrawArrow(float(L - 4), float(y0), 0, float(5 * s), 20, LQz);
  }
  // struts: along the axis on the middle of the far end, from it away when positive, onto it
  // when negative
  const auto strutForce = [&](long n, double N, const StepJointProfile& p, const CString& label) {
    if (N == 0)
      return;
    const double s = N >= 0 ? 1 : -1, d = N >= 0 ? 50 : 20;
    const V2 m{(p.P4.x + p.P5.x) / 2, (p.P4.y + p.P5.y) / 2};
    group(n, N >= 0 ? kRed : kBlue);
    arrow3(P3(m.x + d * p.u.x, -B / 2, m.y + d * p.u.y), P3(s * p.u.x, 0, s * p.u.y), -30 * s, label);
    if (p2)
      DrawFaceForce2D(*p2, m.x, m.y, p.u.x, p.u.y, 20, N >= 0, label);
  };
  strutForce(16, N1, g.p1, LN1);
  if (!g.oneSided)
    strutForce(17, N2, g.p2, LN2);
}

void DrawStepJointChart(CConnectionDraw& draw, const StepJointGeometry& g, long nLoadCase)
{
  if (!draw.m_bDraw2D || !draw.m_pPlavox2D)
    return;
  // The decisive load cases of the design for the summary load case 0.
  TRELM_HANDLE eS = g.hCase, eT = g.hCase, eV1 = g.hCase, eV2 = g.hCase;
  if (nLoadCase == 0)
  {
    const auto decisive = [&](LPCTSTR key) {
      CString name;
      name.Format("LF_%ld", long(TRELM_GetInt(g.hResults, key)));
      return g.hResults ? TRELM_FindFirstChild(g.hResults, name) : TRELM_HANDLE(0);
    };
    eS = decisive("LFS");
    eT = decisive("LFT");
    eV1 = decisive("LFV1");
    eV2 = decisive("LFV2");
  }
  const double x0 = g.L + 50;
  const CString title = Tr("Auslastungen Nettoquerschnitt");
  double values[4] = {0, 0, 0, 0};
  if (g.check)
  {
    const TRELM_HANDLE e = g.hCase;
    if (g.oneSided)
    {
      const CString labels[3] = {Tr("tv"), Tr("Sigma"), Tr("Tau")};
      values[0] = TRELM_GetDouble(e, "relN1");
      values[1] = TRELM_GetDouble(e, "relSigmaNM");
      values[2] = TRELM_GetDouble(e, "relTau");
      draw.DrawUtilisationChartEx(x0, 0, 50, 30, 3, values, title, labels, 10, 7);
    }
    else
    {
      const CString labels[4] = {Tr("tv1"), Tr("tv2"), Tr("Sigma"), Tr("Tau")};
      values[0] = TRELM_GetDouble(e, "relN1");
      values[1] = TRELM_GetDouble(e, "relN2");
      values[2] = TRELM_GetDouble(e, "relSigmaNM");
      values[3] = TRELM_GetDouble(e, "relTau");
      draw.DrawUtilisationChartEx(x0, -50, 100, 30, 4, values, title, labels, 10, 7);
    }
    return;
  }
  // Design: the notch depth found over the permitted one (a depth of 0 where none is permitted).
  const double hB = draw.m_Members[0].h.GetValue(), alpha = draw.m_Members[1].WinkG.GetValue();
  const double tzul = CConnectionBase::AllowedStepDepth(hB, alpha, !g.oneSided);
  const bool rear = g.kind >= 4;
  const auto notch = [&](TRELM_HANDLE e, LPCTSTR front, LPCTSTR back) {
    return tzul > 0 ? TRELM_GetDouble(e, rear ? back : front) / tzul : 0.0;
  };
  if (g.oneSided)
  {
    const CString labels[3] = {Tr("tv"), Tr("Sigma"), Tr("Tau")};
    values[0] = notch(eV1, "tv1v", "tv1h");
    values[1] = TRELM_GetDouble(eS, "relSigmaNM");
    values[2] = TRELM_GetDouble(eT, "relTau");
    draw.DrawUtilisationChartEx(x0, 0, 50, 30, 3, values, title, labels, 10, 7);
  }
  else
  {
    const CString labels[4] = {Tr("tv1"), Tr("tv2"), Tr("Sigma"), Tr("Tau")};
    values[0] = notch(eV1, "tv1v", "tv1h");
    values[1] = notch(eV2, "tv2v", "tv2h");
    values[2] = TRELM_GetDouble(eS, "relSigmaNM");
    values[3] = TRELM_GetDouble(eT, "relTau");
    draw.DrawUtilisationChartEx(x0, 0, 50, 30, 4, values, title, labels, 10, 7);
  }
}

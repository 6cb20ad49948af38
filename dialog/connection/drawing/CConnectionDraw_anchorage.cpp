// CConnectionDraw: the rafter anchor at one support of a roof detail, placed in 2D and in 3D.
#include "CConnectionDraw.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CVerankerung.h"
#include "ConnectionDrawingTexts.h"

#include <cmath>
#include <memory>

// Places one rafter anchor of a roof detail in the 2D and 3D pictures. Both drawing methods read
// the notch depth, resolve the side code to members and signs, and let PrepareAnchorage build a
// fresh anchorage from the context's members and document nodes. They then set a local system at
// the support, let the anchorage draw itself in it and return the control to its global system.
// Without an anchor to calculate nothing is drawn.
AnchorageSide ClassifyAnchorageSide(long nSide, bool b3D)
{
  // Codes 5, 8 and -5 have a meaning of their own in 3D only; in 2D they fall to the last branch
  // and count as right, with rafter 1.
  AnchorageSide s;
  if (nSide == 1 || nSide == 4 || (b3D && (nSide == 5 || nSide == 8)))
    s = {nSide, nSide, 1, 0, 4, true};
  else if (nSide == -1 || (b3D && nSide == -5))
    s = {nSide, nSide == -1 ? 1 : 5, 0, 0, 1, nSide == -1};
  else
    s = {nSide, nSide, 2, 1, 4, false};
  // The signs follow the resolved side, not the caller's code: -1 takes those of side 1, and -5 in
  // 3D those of side 5.
  const long k = s.side;
  s.sX = k == 2 || k == 3 || k == 6 || k == 7 ? -1.0 : 1.0;
  s.sY = k < 5 ? -1.0 : 1.0;
  s.sZ = k == 3 || k == 4 || k == 7 || k == 8 ? -1.0 : 1.0;
  return s;
}

LPCTSTR AnchorageResultBlock(TRELM_HANDLE hDetailResult, long nSide, bool b3D)
{
  // A block "Anker" wins over any side code.
  if (hDetailResult && TRELM_FindFirstChild(hDetailResult, "Anker"))
    return "Anker";
  const bool bLeft = nSide == 1 || nSide == 4 || (b3D && (nSide == 5 || nSide == 8));
  return bLeft ? "Anker_links" : "Anker_rechts";
}

namespace {

// The rafter's height, width and inclination as the placement takes them.
struct RafterShape
{
  double h, b, alpha;
};

// Zero is replaced by height 20, width 10 and 45 degrees (atan(1) in radians), so a rafter stored
// with inclination 0 is placed at 45 degrees.
RafterShape ShapeOf(const CBauteil& rafter)
{
  const double h = rafter.h.GetValue(), b = rafter.b.GetValue(), a = rafter.WinkR;
  return {h != 0.0 ? h : 20.0, b != 0.0 ? b : 10.0, a != 0.0 ? a : std::atan(1.0)};
}

}  // namespace

// Builds the anchorage of the support from the context's members and the detail's nodes; null
// when no anchor is to be designed (and so drawn) there.
std::unique_ptr<CVerankerung> CConnectionDraw::PrepareAnchorage(TRELM_HANDLE hDetailInput, TRELM_HANDLE hDetailResult,
                                                                const AnchorageSide& side, bool b3D, double dNotch,
                                                                BYTE bResults)
{
  auto anchorage = m_strPartFolder.IsEmpty() ? std::make_unique<CVerankerung>()
                                             : std::make_unique<CVerankerung>(m_strPartFolder);
  anchorage->Init(m_bCheckMode, m_bOwnProgram, GetNorm(), GetNAD(), side.position, dNotch, "", 0);
  anchorage->SetGeometry(m_Members[side.rafter], m_Members[side.second]);
  // Attaching can add the side's empty result block, even when the calculate flag then ends the
  // preparation with null.
  anchorage->AttachDocument(m_hInput, m_bOwnProgram ? hDetailInput : m_hInput, m_hData, hDetailResult);
  const TRELM_HANDLE hDoc = m_hInput ? TRELM_GetDocument(m_hInput) : 0;
  const double dVersion = hDoc ? TRELM_GetDouble(TRELM_GetRootElement(hDoc), "version") : 0.0;
  anchorage->ReadFromDocument(dVersion);
  if (!anchorage->GetCalculateFlag())
    return nullptr;
  if (bResults)
  {
    // Looked up after attaching, because a single anchorage (-1) finds its block only once "Anker"
    // exists; by side code alone it would get "Anker_rechts".
    const LPCTSTR pszBlock = AnchorageResultBlock(hDetailResult, side.code, b3D);
    anchorage->m_Anker.ReadFastenerResult(hDetailResult, pszBlock);
    // A designed formed part is drawn as the result names it; the input's selection (possibly
    // none in design mode) only where nothing was designed.
    const TRELM_HANDLE hBlock = hDetailResult ? TRELM_FindFirstChild(hDetailResult, pszBlock) : 0;
    const CString strKind = TRELM_GetString(hBlock, "Art"), strType = TRELM_GetString(hBlock, "Typ");
    // Screws keep what ReadFastenerResult took over; only a formed part with a named type replaces
    // the selection.
    if (!strKind.IsEmpty() && strKind != "Schrauben" && !strType.IsEmpty())
    {
      anchorage->m_Anker.Art = strKind;
      anchorage->m_Anker.Reihe = TRELM_GetString(hBlock, "Reihe");
      anchorage->m_Anker.Typ = strType;
      anchorage->m_Catalogue.SelectPartType(anchorage->m_Anker.Art, anchorage->m_Anker.Reihe, strType, false,
                                            !anchorage->m_Anker.hor);
    }
  }
  return anchorage;
}

void CConnectionDraw::DrawAnchorage2D(TRELM_HANDLE hDetailInput, TRELM_HANDLE hDetailResult, double x, double y,
                                      long nSide, BYTE bResults)
{
  // Takes the raw code, since -1 reads another notch than the side 1 it is later placed as.
  const double t = GetNotchDepth(hDetailInput, hDetailResult, nSide, bResults);
  const AnchorageSide side = ClassifyAnchorageSide(nSide, false);
  std::unique_ptr<CVerankerung> anchorage = PrepareAnchorage(hDetailInput, hDetailResult, side, false, t, bResults);
  if (!anchorage || !m_pPlavox2D)
    return;
  const RafterShape r = ShapeOf(m_Members[side.rafter]);
  // L is the rafter depth left above the notch: 24 - 4 = 20.
  const double s = std::sin(r.alpha), c = std::cos(r.alpha), L = r.h - t;
  double o[2] = {x, y}, ex[2], ey[2];
  if (anchorage->IsInclined())
  {
    // The origin moves by L across the rafter and the x axis points back to the support. Side 1 at
    // 30 degrees with L = 20 turns (100, 50) into (90, 67.32), with x axis (0.5, -0.866).
    const long k = side.side;
    if (k == 1)
      o[0] = x - L * s, o[1] = y + L * c, ex[0] = s, ex[1] = -c, ey[0] = -c, ey[1] = -s;
    else if (k == 2)
      o[0] = x + L * s, o[1] = y + L * c, ex[0] = -s, ex[1] = -c, ey[0] = c, ey[1] = s;
    else if (k == 3)
      o[0] = x - L * s, o[1] = y - L * c, ex[0] = s, ex[1] = c, ey[0] = -c, ey[1] = s;
    else
      o[0] = x + L * s, o[1] = y - L * c, ex[0] = -s, ex[1] = c, ey[0] = c, ey[1] = -s;
  }
  else if (anchorage->IsHorizontal())
    ex[0] = 0, ex[1] = 1, ey[0] = side.bLeft ? -1 : 1, ey[1] = 0;
  else
    ex[0] = side.bLeft ? -1 : 1, ex[1] = 0, ey[0] = 0, ey[1] = 1;
  CPlavox2D& g = *m_pPlavox2D;
  g.Graph2DDispatch39(o[0], o[1], ex[0], ex[1], ey[0], ey[1]);
  anchorage->DrawPlan(&g, true);
  // Restores the unrotated system, or later parts of the sketch would land in the anchor's axes.
  g.Graph2DDispatch39(0, 0, 1, 0, 0, 1);
  g.Graph2DDispatch55();
}

void CConnectionDraw::DrawAnchorage3D(TRELM_HANDLE hDetailInput, TRELM_HANDLE hDetailResult, double x, double y,
                                      double z, long nSide, BYTE bResults)
{
  const double t = GetNotchDepth(hDetailInput, hDetailResult, nSide, bResults);
  const AnchorageSide side = ClassifyAnchorageSide(nSide, true);
  std::unique_ptr<CVerankerung> anchorage = PrepareAnchorage(hDetailInput, hDetailResult, side, true, t, bResults);
  if (!anchorage || !m_bDraw3D || !m_pPlavox3D)
    return;
  const bool bInclined = anchorage->IsInclined();
  // An inclined anchor is drawn once, in the sense of negative y.
  if (bInclined && side.side > 4)
    return;
  const RafterShape r = ShapeOf(m_Members[side.rafter]);
  const double sa = std::sin(r.alpha), ca = std::cos(r.alpha), L = r.h - t;
  const double sX = side.sX, sY = side.sY, sZ = side.sZ;
  // Axes of an upright anchor; the branches below replace what differs.
  P3 origin(x, y, z), ax(0, sY, 0), ay(sX, 0, 0), az(0, 0, sZ);
  if (bInclined)
  {
    // An inclined anchor sits at half the rafter width, whatever y was passed. A screw starts at
    // the support itself, another part L across the rafter from it: (10, 30) in x and z becomes
    // (0, 47.32) for side 1, 30 degrees and L = 20.
    origin = anchorage->IsScrew() ? P3(x, r.b / 2, z) : P3(x - sX * sa * L, r.b / 2, z + sZ * ca * L);
    ax = P3(sX * sa, 0, -sZ * ca);
    ay = P3(0, 1, 0);
    az = P3(-sX * ca, 0, -sZ * sa);
  }
  else if (anchorage->IsHorizontal())
  {
    ay = P3(0, 0, -sX);
    az = P3(-sZ, 0, 0);
  }
  CPlavox3D& g = *m_pPlavox3D;
  g.SetCoordinateSystem(origin, ax, ay, az, FALSE);
  anchorage->Draw3D(&g);
  // The control returns to its global system on TRUE whatever the axes say.
  g.SetCoordinateSystem(P3(0, 0, 0), P3(1, 0, 0), P3(0, 1, 0), P3(0, 0, 0.1), TRUE);
  g.Refresh();
}

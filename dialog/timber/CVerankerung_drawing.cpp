// CVerankerung: the plan and the solid model of the anchorage, a formed part from its part file
// or the screw of the screw group.
#include "CVerankerung.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ConnectionColours.h"

#include <algorithm>
#include <cmath>

void CVerankerung::DrawPlan(CPlavox2D* pControl, bool bFront)
{
  if (!pControl)
    return;
  if (!IsScrew())
  {
    m_Catalogue.DrawPart2D(pControl, bFront, 1.0);
    return;
  }
  double d1, d2, length, d4, d5, d6;
  m_Screws.GetFastenerDimensions(d1, d2, length, d4, d5, d6);
  pControl->SetStyle(static_cast<long>(GetConnectionColours()[kColourSteel]), 1, 0, FALSE);
  pControl->DrawLine(0.0, 0.0, length, 0.0);
}

void CVerankerung::Draw3D(CPlavox3D* pControl)
{
  if (!pControl)
    return;
  if (!IsScrew())
  {
    m_Catalogue.DrawPart3D(pControl, 1.0, false);
    return;
  }
  m_Screws.Set3DDrawFlag(true);
  m_Screws.SetColour3D(static_cast<int>(GetConnectionColours()[kColourSteel]));
  m_Screws.arp.SetValue(0.0);
  m_Screws.SetOffset(0.0);
  m_Screws.SetOrigin(0.0, 0.0, 0.0, true, true);
  // The screw's shift puts it through the middle of the rafter and purlin seat below the notch.
  const double a = m_Rafter.WinkR;
  const double hr = m_Rafter.h.GetValue(), hp = m_Purlin.h.GetValue(), bp = m_Purlin.b.GetValue();
  const double seat = std::min(hp / std::cos(a), bp / std::sin(a));
  const double z = (hr + seat - NotchDepth) * 0.5 - (hr - NotchDepth);
  m_Screws.Draw3D(pControl, 0.0, 0.0, z, false);
}

// C1Dach: the pitch of a component or, for the hip and valley rafter, of a roof face.
#include "C1Dach.h"

#include "numeric_helpers.h"

#include <cmath>

double C1Dach::GetNeigung(int k, int iFlaeche) const
{
  if (!m_pInput || k < 1 || k > m_nBauteile)
    return 0.0;
  if (!IsGratOderKehlsparren())
    return m_pInput->m_Bauteile[k].alpha;
  // the faces' heights and horizontal runs as the input reader derived them from the geometry
  const double* g = m_pInput->m_dGeo;
  if (iFlaeche == 1 && std::fabs(g[0]) > 0.0)
    return Rad2Grad(std::atan(g[4] / g[0]));
  if (iFlaeche == 2 && std::fabs(g[1]) > 0.0)
    return Rad2Grad(std::atan(g[4] / g[1]));
  return 0.0;
}

// CollarGeometry: sizes, counts, outlines and label texts of the collar-beam detail drawing.
#include "CollarGeometry.h"

#include "CBauteil.h"
#include "CVerbind.h"
#include "ConnectionDrawingTexts.h"

#include <cmath>

namespace {

// Only exactly 0 counts as not given; a negative size passes through unchanged.
double OrDefault(double dValue, double dDefault) { return dValue != 0.0 ? dValue : dDefault; }

}  // namespace

// nTeile must be set before this call, since it picks the default collar width of 6 or 10. The
// other Compute methods build on the sizes and pitch set here.
void CollarGeometry::SetMembers(const CBauteil& rafter, const CBauteil& collar, const CBauteil& plates)
{
  const double b0 = rafter.b.GetValue(), h0 = rafter.h.GetValue();
  const double b1 = collar.b.GetValue(), h1 = collar.h.GetValue();
  const double b2 = plates.b.GetValue(), h2 = plates.h.GetValue();
  const double pitch = rafter.WinkG.GetValue();   // degrees
  bSp = OrDefault(b0, 10.0);
  hSp = OrDefault(h0, 20.0);
  bKb = OrDefault(b1, nTeile != 0 ? 6.0 : 10.0);
  hKb = OrDefault(h1, 18.0);
  bLa = OrDefault(b2, 6.0);
  hLa = OrDefault(h2, 12.0);
  // Degrees times pi/180, so 30 gives 0.5236. A pitch of 0 becomes 45°, which also keeps the later
  // divisions by tan and sin of alpha away from zero.
  alpha = pitch != 0.0 ? pitch * 0.017453292519943295 : 0.7853981633974483;

  // The leading :: is needed because the member SizeLabel hides the free function here. The raw
  // values go in, not the defaulted ones, so a defaulted size shows its symbol.
  textBSp = ::SizeLabel(b0, "b", "%.0f");
  textHSp = ::SizeLabel(h0, "h", "%.0f");
  textBKb = ::SizeLabel(b1, "b", "%.0f");
  textHKb = ::SizeLabel(h1, "h", "%.0f");
  textBLa = ::SizeLabel(b2, "b", "%.0f");
  textHLa = ::SizeLabel(h2, "h", "%.0f");
}

void CollarGeometry::SetCounts(const CVerbind& group0, const CVerbind& group1)
{
  nF0 = group0.AnzF;
  nS0 = group0.AnzS;
  nF1 = group1.AnzF;
  nS1 = group1.AnzS;
  // The placeholder of a count still to be designed stands for one fastener.
  if (bOpen[1] && nTaskK == 1)
    nF1 = nS1 = 1;
  if (bOpen[0] && nTaskS == 1)
    nF0 = nS0 = 1;
}

void CollarGeometry::ComputePlates(const CVerbind& group1)
{
  // The collar beam lies between the heights hKb and 2·hKb; with hKb 18 and hLa 12 the inset is 3
  // and the plates run from 21 to 33.
  dLa = (hKb - hLa) / 2.0;
  yP1 = hKb + dLa;
  yP2 = 2.0 * hKb - dLa;
  const double t = std::tan(alpha);
  u1 = yP1 / t;
  u2 = yP2 / t;
  // Without plates lLa still matters, because ComputeGeometry derives the drawn beam end from it.
  if (nTeile != 0)
    lLa = 2.0 * hLa;
  else
  {
    const double arp = group1.arp.GetValue(), aup = group1.aup.GetValue(), aus = group1.aus.GetValue();
    lLa = (nF1 - 1) * aup + 2.0 * arp;
    if (lLa <= 0.0)
      lLa = 2.0 * hLa;
    // The plate's upper corner stands back by the slope over half its depth, less the rows.
    lLa -= (0.5 * hLa - (nS1 - 1) * 0.5 * aus) / t;
    if (bOpen[1] && nTaskK == 1)
      lLa += arp;
  }
}

// Run this after ComputePlates, as xEnd needs lLa. The rafter's outer face passes through the
// origin, so its x at height y is y / t; the inner face lies hSp / s further right.
void CollarGeometry::ComputeGeometry(long nCode)
{
  const double t = std::tan(alpha), s = std::sin(alpha), c = std::cos(alpha);
  xIn1 = hKb / t + hSp / s;
  xIn2 = 2.0 * hKb / t + hSp / s;
  yTopSp = 4.0 * hKb;
  S[0] = {0.0, 0.0};
  S[1] = {yTopSp / t, yTopSp};
  S[2] = {yTopSp / t + hSp * s, yTopSp - hSp * c};
  S[3] = {hSp * s, -hSp * c};
  xEnd = xIn2 + 1.5 * lLa > S[2].x ? xIn2 + 1.5 * lLa : S[2].x;
  xSection = xEnd + 100.0;
  xP = xIn2 + lLa;

  C[0] = {hKb / t, hKb};
  C[1] = {xEnd, hKb};
  C[2] = {xEnd, 2.0 * hKb};
  C[3] = {2.0 * hKb / t, 2.0 * hKb};
  if (nCode == 32)
  {
    C[1].x = xIn1;
    C[2].x = xIn2;
  }
  else if (nCode == 64)
  {
    // Cut back parallel to the rafter, hKb inside its outer face.
    C[0].x += hKb / s;
    C[3].x += hKb / s;
  }
}

// Needs the inner-face points and S[3] from ComputeGeometry, and the counts from SetCounts.
void CollarGeometry::ComputeDerived(const CVerbind& group0, const CVerbind& group1)
{
  const double t = std::tan(alpha), s = std::sin(alpha);
  const double arp0 = group0.arp.GetValue(), aup0 = group0.aup.GetValue(), aus0 = group0.aus.GetValue();
  const double arp1 = group1.arp.GetValue(), aup1 = group1.aup.GetValue(), aus1 = group1.aus.GetValue();
  // The rafter's axis at mid-depth of the collar beam, back by half the rows and the end distance.
  xOrigin0 = (xIn1 + xIn2) / 2.0 - 0.5 * hSp / s - (nF0 - 1) * aup0 / 2.0 - arp0;
  // The same value as u1 from ComputePlates.
  xPlate = (hKb + dLa) / t;
  xAxis = 1.5 * hKb / t + 0.5 * hSp / s;
  xCol0 = xOrigin0 + arp0 - 0.5 * (nS0 - 1) * aus0 / t;
  xCol1 = (xIn1 + xIn2) / 2.0 + 0.5 * (nS1 - 1) * aus1 / t + arp1;
  xPlateEnd = xIn2 + lLa;
  xLastCol1 = xPlateEnd - arp1 - (group1.AnzF - 1) * aup1;
  yChart = S[3].y - 55.0;
}

CString CollarGeometry::SpacingText(int nGroup, bool b3D) const
{
  // Masking with 1 keeps the index inside the two-element bOpen.
  if (bOpen[nGroup & 1] && Task(nGroup) == 0)
    return "?";
  return b3D ? CString("%.1f") : CString();
}

CString CollarGeometry::SizeLabel(int nGroup, const CVerbind& group) const
{
  // An index outside the list gives an empty text, so an open count then shows just "?*".
  const CString size = ListEntry(group.m_arrSizes, group.Durchm);
  if (bOpen[nGroup & 1] && Task(nGroup) == 2)
    return "?";
  if (bOpen[nGroup & 1] && Task(nGroup) == 1)
    return "?*" + size;
  return size;
}

// CVerbind: the layout: position counts, active flags, local and placed positions, the centroid,
// limits of fasteners one behind the other, nail thicknesses and the joint thickness.
#include "CVerbind.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Keeps the layout of a fastener group: counts and active flags, local and placed positions,
// centroid, fitting of spacings and counts, and thickness rules. Data flows from the counts and
// spacings through ComputeLocalPositions, which fills KXR and KYR, to ComputePositions, which
// turns, mirrors and moves them into KXG and KYG. Flags and positions share one order, row by row,
// so a single index serves both. After a change of count or spacing the positions must be
// recomputed in that sequence. LimitCounts caps the stored counts and remembers the refused values
// for CountError.
void CVerbind::LimitCounts()
{
  m_nRefusedAnzF = m_nRefusedAnzS = 0;
  if (AnzF > kMaxInRow)
  {
    m_nRefusedAnzF = AnzF;
    AnzF = kMaxInRow;
  }
  if (AnzS > kMaxRows)
  {
    m_nRefusedAnzS = AnzS;
    AnzS = kMaxRows;
  }
  // Both counts are within their own limits here, yet their product may still be too large. Only
  // the rows are then reduced, never below 1, and a row count refused above is kept as the one to
  // report.
  if (static_cast<long long>(AnzF) * AnzS > kMaxFasteners)
  {
    if (m_nRefusedAnzS == 0)
      m_nRefusedAnzS = AnzS;
    AnzS = std::max(1, kMaxFasteners / std::max(1, AnzF));
  }
}

// Describes the outcome of the last LimitCounts. A refused number per row is reported before a
// refused number of rows, and the product limit comes last.
CString CVerbind::CountError() const
{
  CString text;
  if (m_nRefusedAnzF > 0)
    text.Format("Anzahl Verbindungsmittel %d zu groß (höchstens %d)", m_nRefusedAnzF, kMaxInRow);
  else if (m_nRefusedAnzS > kMaxRows || m_nRefusedAnzS == AnzS)
    text.Format("Anzahl Reihen %d zu groß (höchstens %d)", m_nRefusedAnzS, kMaxRows);
  else if (m_nRefusedAnzS > 0)
    text.Format("Anzahl Verbindungsmittel %d × %d zu groß (höchstens %d)", AnzF, m_nRefusedAnzS,
                kMaxFasteners);
  return text;
}

void CVerbind::UpdateFastenerCount()
{
  // Counts below 1 describe no group; they are taken as 1 (also in the stored counts).
  AnzF = std::max(1, AnzF);
  // In layout 2 every second row has one fastener less: AnzF = 4 and AnzS = 3 give 4 * 2 + 1 * 3 =
  // 11. Layout 1 is a circle and ignores AnzS.
  AnzS = std::max(1, AnzS);
  if (Layout == 0)
    Anz = AnzF * AnzS;
  else if (Layout == 1)
    Anz = AnzF;
  else
    Anz = AnzF * (AnzS - AnzS / 2) + (AnzS / 2) * (AnzF - 1);
  // Flags are refilled only when there are too few, and then all become active, so earlier
  // inactive choices are lost. Surplus flags stay, which is why CountActiveFasteners also stops at
  // Anz.
  if (AktiveVM.GetSize() < Anz)
  {
    AktiveVM.RemoveAll();
    for (int i = 0; i < Anz; ++i)
      AktiveVM.Add(true);
  }
}

void CVerbind::RebuildActiveFlags()
{
  AktiveVM.RemoveAll();
  for (int i = 0; i < AnzS; ++i)
    for (int j = 0; j < AnzF; ++j)
    {
      // The same position is skipped in ComputeLocalPositions; the two loops must stay alike or
      // flags would belong to the wrong fasteners.
      if (Layout == 2 && i % 2 == 1 && j == AnzF - 1)
        continue;
      AktiveVM.Add(true);
    }
}

// Number of flags before row n, which is also the index of that row's first flag. In layout 2 with
// AnzF = 4, two rows give 4 + 3 = 7. A circle with flags has no rows and gives -1.
int CVerbind::CountInRows(int n) const
{
  if (AktiveVM.GetSize() == 0 || Layout == 0)
    return n * AnzF;
  if (Layout == 2)
  {
    int sum = 0;
    for (int i = 0; i < n; ++i)
      sum += (i % 2 == 0) ? AnzF : AnzF - 1;
    return sum;
  }
  return -1;
}

// For a circle with flags both bounds are -1, so the loop does not run and the result is 0.
int CVerbind::CountActiveInRow(int nRow) const
{
  const int from = CountInRows(nRow), to = CountInRows(nRow + 1);
  int n = 0;
  for (int k = std::max(0, from); k < to && k < AktiveVM.GetSize(); ++k)
    if (AktiveVM[k])
      ++n;
  return n;
}

int CVerbind::CountActiveFasteners() const
{
  int n = 0;
  for (int k = 0; k < Anz && k < AktiveVM.GetSize(); ++k)
    if (AktiveVM[k])
      ++n;
  return n;
}

CString CVerbind::GetActiveFlagsText() const
{
  CString s;
  for (INT_PTR k = 0; k < AktiveVM.GetSize(); ++k)
    s += AktiveVM[k] ? "1" : "0";
  return s;
}

// Places the group in its own axes, with x from the end distance plus Versatz and y centred on the
// rows. The extents start from the first point, not from 0, so a group lying wholly on one side
// gets true limits.
void CVerbind::ComputeLocalPositions()
{
  UpdateFastenerCount();
  KXR.RemoveAll();
  KYR.RemoveAll();
  maxxr = maxyr = minxr = minyr = 0.0;
  const auto add = [this](double x, double y) {
    if (KXR.GetSize() == 0)
    {
      maxxr = minxr = x;
      maxyr = minyr = y;
    }
    maxxr = std::max(maxxr, x);
    minxr = std::min(minxr, x);
    maxyr = std::max(maxyr, y);
    minyr = std::min(minyr, y);
    KXR.Add(x);
    KYR.Add(y);
  };
  const double a = aup.GetValue(), s = aus.GetValue(), r0 = arp.GetValue();
  if (Layout == 1)
  {
    const double R = Radius.GetValue();
    for (int i = 0; i < AnzF; ++i)
    {
      // The first point lies at Versatz - R on the x axis; with four fasteners the second lies at
      // (Versatz, -R).
      const double phi = 2.0 * M_PI * i / Anz;
      add(Versatz - R * std::cos(phi), -R * std::sin(phi));
    }
    return;
  }
  for (int i = 0; i < AnzS; ++i)
    for (int j = 0; j < AnzF; ++j)
    {
      // With exactly one of the two angles set, the rows are slanted about the middle one: three
      // rows at s = 4 and 45° shift by -4, 0 and 4.
      double shift = 0.0;
      if (Layout == 2)
      {
        if (i % 2 == 1)
        {
          if (j == AnzF - 1)
            continue;
          shift = a / 2.0;
        }
      }
      else if (m_dAngle1 != 0.0 && m_dAngle2 == 0.0)
        shift = s * (i + (1.0 - AnzS) / 2.0) / std::tan(m_dAngle1);
      else if (m_dAngle1 == 0.0 && m_dAngle2 != 0.0)
        shift = s * (i + (1.0 - AnzS) / 2.0) / std::tan(m_dAngle2);
      add(a * j + r0 + Versatz + shift, s * (i - (AnzS - 1) / 2.0));
    }
}

// Turns each local position by Alpha, then applies the signs of the two directions, then adds the
// origin. It reads KXR and KYR as they stand, so ComputeLocalPositions must have run after the
// latest change.
void CVerbind::ComputePositions()
{
  UpdateFastenerCount();
  KXG.RemoveAll();
  KYG.RemoveAll();
  maxxg = maxyg = minxg = minyg = 0.0;
  const double sx = m_bXPos ? 1.0 : -1.0, sy = m_bYPos ? 1.0 : -1.0;
  const double c = std::cos(Alpha), s = std::sin(Alpha);
  for (int i = 0; i < Anz && i < KXR.GetSize() && i < KYR.GetSize(); ++i)
  {
    const double X = KXR[i], Y = KYR[i];
    const double x = xref + sx * (c * X - s * Y);
    const double y = yref + sy * (s * X + c * Y);
    if (KXG.GetSize() == 0)
    {
      maxxg = minxg = x;
      maxyg = minyg = y;
    }
    maxxg = std::max(maxxg, x);
    minxg = std::min(minxg, x);
    maxyg = std::max(maxyg, y);
    minyg = std::min(minyg, y);
    KXG.Add(x);
    KYG.Add(y);
  }
}

// SetOrigin already places the group, but from the old local positions, so both steps are repeated
// with the new offset.
void CVerbind::SetPlacement(double dOffset, double x0, double y0, double dAngle, bool bX, bool bY)
{
  Versatz = dOffset;
  SetOrigin(x0, y0, dAngle, bX, bY);
  ComputeLocalPositions();
  ComputePositions();
}

void CVerbind::SetOrigin(double x0, double y0, double dAngle, bool bX, bool bY)
{
  xref = x0;
  yref = y0;
  m_bXPos = bX;
  m_bYPos = bY;
  // The angle is folded to at most 90°, for example 120° to 60° and -30° to 30°; the direction is
  // carried by bX and bY instead.
  Alpha = std::fabs(dAngle);
  if (Alpha > M_PI / 2.0)
    Alpha = M_PI - Alpha;
  ComputePositions();
}

// Updates the local positions only; the placed ones keep their values until ComputePositions or
// SetOrigin runs.
void CVerbind::SetOffset(double dOffset)
{
  Versatz = dOffset;
  ComputeLocalPositions();
}

// Averages the active positions only. A 2 by 2 grid with both spacings 4 and arp 3 gives (5, 0);
// with the last fastener inactive it gives about (4.33, -0.67). A circle gives 0, 0.
void CVerbind::ComputeCentroid()
{
  if (Layout != 0 && Layout != 2)
  {
    m_dCentroidX = m_dCentroidY = 0.0;
    return;
  }
  const double a = aup.GetValue(), s = aus.GetValue();
  double sx = 0.0, sy = 0.0;
  int n = 0;
  for (int i = 0; i < AnzS; ++i)
  {
    int count = AnzF;
    double c = 0.0;
    if (Layout == 2 && i % 2 == 1)
    {
      count = AnzF - 1;
      c = a / 2.0;
    }
    else if (Layout == 0)
    {
      if (std::fabs(m_dAngle1) < 0.0001 && m_dAngle2 != 0.0)
        c = s * i / std::tan(m_dAngle2);
      else if (m_dAngle1 != 0.0 && std::fabs(m_dAngle2) < 0.0001)
        c = s * i / std::tan(m_dAngle1);
    }
    const int first = CountInRows(i);
    for (int k = 0; k < count; ++k)
    {
      const int flag = first + k;
      if (flag < 0 || flag >= AktiveVM.GetSize() || !AktiveVM[flag])
        continue;
      sy += s * i;
      sx += a * k + c;
      ++n;
    }
  }
  if (n == 0)
  {
    // No active position: no centroid to speak of; the origin of the local grid.
    m_dCentroidX = m_dCentroidY = 0.0;
    return;
  }
  m_dCentroidX = arp.GetValue() + sx / n;
  m_dCentroidY = sy / n - s * (AnzS - 1) / 2.0;
}

// Takes over the current minimums, so they must be up to date. The row spacing is set before ars,
// which depends on it: width 20 with three rows at 5 leaves 5 on each side.
void CVerbind::ApplyMinimumSpacings(double dWidth)
{
  abr.Assign(min_abr);
  aup.Assign(min_aup);
  aus.Assign(min_aus);
  arp.Assign(min_arp);
  // The rows centred in the width.
  ars.SetValue((dWidth - (AnzS - 1) * aus.GetValue()) / 2.0);
}

void CVerbind::ApplyMinimumSpacingsAtAngle()
{
  abr.Assign(min_abr);
  const double a = m_dAngle1;
  if (a != 0.0)
  {
    // In effect aup becomes the larger of up and us * s, and aus the larger of us and up * s. At
    // 30° with up = 10 and us = 3 this gives aup = 10 and aus = 5.
    const double up = min_aup.GetValue(), us = min_aus.GetValue();
    const double c = std::cos(a), s = std::sin(a);
    if (up > up * c && up > us * s)
      aup.Assign(min_aup);
    else
      aup.SetValue(std::max(up * c, us * s));
    if (us > up * s && us > us * c)
      aus.Assign(min_aus);
    else
      aus.SetValue(std::max(up * s, us * c));
    // Hoehe1 / s is the length of the slanted line across the member; the fasteners are centred on
    // it.
    arp.SetValue((Hoehe1 / s - aup.GetValue() * (AnzF - 1)) / 2.0);
    ars.SetValue((Hoehe2 - aus.GetValue() * (AnzS - 1)) / 2.0);
    return;
  }
  aup.Assign(min_aup);
  aus.Assign(min_aus);
  arp.Assign(min_arp);
  ars.SetValue((std::min(Hoehe1, Hoehe2) - aus.GetValue() * (AnzS - 1)) / 2.0);
}

// Spreads the rows over the width left between the edge distances: width 20, ars 4 and four rows
// give 4. The new spacing stays stored even when the result is false; the minimums are refreshed
// before the comparison.
bool CVerbind::FitSpacing(double dWidth)
{
  // Needs two rows at least: with one row there is no spacing to fit.
  if (AnzS < 2)
    return false;
  aus.SetValue((dWidth - 2.0 * ars.GetValue()) / (AnzS - 1));
  UpdateMinimumDistances(8);
  return !(aus.GetValue() < min_aus.GetValue());
}

// Counterpart of FitSpacing: the row spacing is kept and the edge distance takes what remains on
// each side.
bool CVerbind::FitEndDistance(double dWidth)
{
  ars.SetValue((dWidth - aus.GetValue() * (AnzS - 1)) / 2.0);
  UpdateMinimumDistances(8);
  return !(ars.GetValue() < min_ars.GetValue());
}

int CVerbind::FitCount(double dWidth) const
{
  // The small deductions keep an exact fit from being lost to rounding: width 20, min_ars 4 and
  // aus 4 give just over 4, which truncates to 4 rows.
  const int n = static_cast<int>((dWidth - 2.0 * (min_ars.GetValue() - 0.00001)) / (aus.GetValue() - 0.00001) + 1.0);
  return std::max(0, n);
}

void CVerbind::FitRowsToWidth(const CDouble& width)
{
  const double w = width.GetValue();
  UpdateMinimumDistances(8);
  // The fraction is cut off and the remainder goes to the edges: width 22 with min_ars 4 and aus 4
  // gives 4 rows and ars 5. UpdateFastenerCount must follow at once, as it raises a count below 1
  // before ars is computed.
  AnzS = static_cast<int>((w - 2.0 * min_ars.GetValue()) / aus.GetValue() + 1.0);
  UpdateFastenerCount();
  ars.SetValue((w - (AnzS - 1) * aus.GetValue()) / 2.0);
  UpdateMinimumDistances(8);
  ComputeLocalPositions();
  ComputePositions();
}

// Returns how many fit but stores no count. The flags choose which minimum distance is deducted at
// both ends and which spacing divides the rest.
int CVerbind::FitCountInLength(const CDouble& length, bool bFromEndDistance, bool bParallel)
{
  UpdateMinimumDistances(8);
  const double L = length.GetValue();
  const double q = bFromEndDistance ? (L - 2.0 * min_abr.GetValue()) / aus.GetValue()
                                    : (L - 2.0 * min_ars.GetValue()) / (bParallel ? aup.GetValue() : aus.GetValue());
  int n = static_cast<int>(q + 1.0);
  // A quotient just below a whole number counts as that number.
  if (std::fabs(n - q) < 0.0001)
    ++n;
  return std::max(0, n);
}

// A length or spacing of 0 counts as not given and passes. Otherwise one spacing per fastener is
// needed, so two at 4 need 8.
bool CVerbind::IsLengthSufficient(const CDouble& length) const
{
  const double L = length.GetValue(), need = aup.GetValue() * AnzF;
  return !(L != 0.0 && need != 0.0 && L < need);
}

// Returns the count capped by the design code and leaves AnzF and AnzS unchanged. A limit of -1
// means that no limit applies, as for screws under code 3.
int CVerbind::MaxInRow(bool bAlong, bool bWarn)
{
  const int n = bAlong ? AnzF : AnzS;
  int limit = -1;
  int message = 0;
  const bool boltLike = IsBolt() || IsDowel() || IsFittedBolt();
  if (m_nCode == 0)
  {
    if (boltLike)
      limit = 12, message = 1;
    else if (IsScrew())
    {
      // Reads the leading number of the size text, so "8 mm" gives 8. Product screws take their
      // diameter from the property ds instead.
      double d = std::atof(SizeText());
      if (IsProductScrew())
        d = std::atof(GetMateHandler().GetMaterial("Verbindungsmittel", "Schrauben", Type(), SizeText()).GetProperty("ds"));
      if (d < 10.0)
        limit = 30, message = 2;
      else
        limit = 12, message = 3;
    }
    else
      limit = 10, message = 4;
  }
  else if (m_nCode == 3)
  {
    if (boltLike)
      limit = 10, message = 5;
    else if (!IsScrew())
      limit = 6, message = 6;
  }
  if (limit < 0 || n <= limit)
    return n;
  // Messages are numbered from 1, and one that is not in the list is passed over without a box.
  if (bWarn && message - 1 < m_arrMessages.GetSize())
    AfxMessageBox(m_arrMessages[message - 1], MB_OK);
  return limit;
}

// Applies to nails and to screws up to 6 mm. Thicknesses are held in cm and compared in mm, and a
// member counts only if it is timber.
bool CVerbind::NailThicknessTooSmall()
{
  const double d = GetFastenerRadius() * 20.0;
  if (!(IsNail() || (IsScrew() && d <= 6.0)))
    return false;
  double m, term1, term2;
  if (m_nCode == 1 || m_nCode == 2)
  {
    // With d = 4 and density 380 the values are 56 and 22 * 380 / 200 = 41.8, so the member needs
    // 56 mm.
    m = 14.0 * d;
    term1 = (13.0 * d - 30.0) * m_dRho1 / 200.0;
    term2 = (13.0 * d - 30.0) * m_dRho2 / 200.0;
  }
  else
  {
    // With d = 4 this gives 4 * 6.2 = 24.8, just above the fixed lower bound of 24.
    m = d * (0.8 * d + 3.0);
    term1 = term2 = 24.0;
  }
  return (std::max(m, term1) > 10.0 * Breite1 && IsTimberGrade(true)) ||
         (std::max(m, term2) > 10.0 * Breite2 && IsTimberGrade(false));
}

// Adds up the members according to the system: with 6 and 4 it gives 10 for system 10, 22 for 12,
// 26 for 23 and 16 by default. The drawings treat a result of 0 as no thickness given.
float CVerbind::GetJointThickness() const
{
  const double t1 = Breite1, t2 = Breite2;
  switch (m_nSys)
  {
  case 10: case 11: case 31: case 32: return static_cast<float>(t1 + t2);
  case 12: return static_cast<float>(3 * t1 + t2);
  case 23: return static_cast<float>(3 * t1 + 2 * t2);
  default: return static_cast<float>(2 * t1 + t2);
  }
}

// Values of the roof model computed from its other values: support positions, minimum depths,
// reinforcement resistances, symmetry, charring rate, load standard and the order of lists.
#include "CDachData.h"

#include "CMateHandler.h"
#include "StandardTables.h"
#include "TimberStandardName.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
constexpr double kDegToRad = 0.017453292519943295;

// Truncation toward zero to an integer, as a double.
double Trunc(double x)
{
  return static_cast<double>(static_cast<long long>(x));
}

// Packs a position into 24 bits for the sort keys: bit 23 is set for p >= 0, and the bits below
// hold the magnitude in whole thousandths. 1.5 gives 0x800000 | 1500. Negative positions therefore
// sort before zero and positive ones, and among themselves the one nearer zero comes first. The
// magnitude must stay below 8388.608 or it runs into the sign bit.
uint32_t PositionBits(double p)
{
  const uint32_t s = p >= 0.0 ? 1u : 0u;
  return (s << 23) | static_cast<uint32_t>(std::fabs(p) * 1000.0);
}
}  // namespace

// The annex numbers do not follow the country codes: 1 maps to 3 while 2 stays 2. An unlisted
// country gets 0.
int DachAnnexOfCountry(int nLaendercode)
{
  switch (nLaendercode) {
  case 0: return 1;  // NA (DE)
  case 1: return 3;  // NA (F)
  case 2: return 2;  // NA (GB)
  default: return 0;
  }
}

int CDachData::ConnectionAnnex() const
{
  // Only standard 32 is combined with a national annex; under every other one the country code is
  // ignored.
  return m_nNorm == 32 ? DachAnnexOfCountry(m_nLaendercode) : 0;
}

// ---- Supports

void CDachData::UpdateSupportPositions()
{
  // Only supports of art 1 and 2 are placed here, at the start and at the far end of the member;
  // the others keep the x they hold.
  for (DACH_LagerType& s : m_Syst.SupportList) {
    CDouble x;
    if (s.art == 1) {
      x.SetValue(0.0);
    } else if (s.art == 2) {
      if (m_Steu.dachtyp == 5) {
        x = m_Syst.grat.lh;
      } else if (m_Steu.dachtyp == 6) {
        const DACH_KehlType& k = m_Syst.kehl;
        const double hn = k.hn.GetValue(), dhn = k.dhn.GetValue(), lh = k.lh.GetValue();
        // x becomes hn / tan φ with tan φ = (hn + dhn) / lh: hn = 3, dhn = 1 and lh = 8 give tan φ
        // = 0.5 and x = 6. When lh rounds to zero, a fixed angle just under 90° avoids the
        // division, and x comes out close to 0.
        const double phi = std::round(lh * 1e10) == 0.0 ? 1.5707963093416042 : std::atan((hn + dhn) / lh);
        x.SetValue(hn * std::cos(phi) / std::sin(phi));
      } else {
        // each rafter's ridge support at that rafter's own length: the right rafter of a purlin
        // roof may be shorter than the left one
        const int m = s.bauteil >= 1 && s.bauteil <= 4 ? s.bauteil - 1 : 0;
        // A support naming none of the members 1 to 4 takes the length of the first one.
        x = m_Syst.bauteil[m].l;
      }
    } else {
      continue;
    }
    s.x = x;
    // Set after the assignment, so that the value refers to this model's parser whatever x carried
    // before.
    s.x.m_pParser = &m_Parser;
  }
}

// The member a support is sorted under: its own, or for one naming no member of the roof the one
// the document held it under, so that it keeps its place among that member's supports.
static uint32_t SortMember(const DACH_LagerType& s)
{
  const int m = s.bauteil >= 1 && s.bauteil <= 6 ? s.bauteil : s.bauteilDokument;
  // Anything outside 0 to 15 becomes 15, because the sort key has only its top four bits for the
  // member; such supports sort last.
  return static_cast<uint32_t>(m >= 0 && m <= 15 ? m : 15);
}

// Orders by member first and by position within the member. Member 2 at 1.5 gives the key
// 0x208005DC. Positions that agree in their whole thousandths count as equal.
bool CDachData::SupportLess(const DACH_LagerType& a, const DACH_LagerType& b)
{
  const uint32_t ka = (SortMember(a) << 28) | PositionBits(a.x.GetValue());
  const uint32_t kb = (SortMember(b) << 28) | PositionBits(b.x.GetValue());
  return ka < kb;
}

void CDachData::SortSupports(std::vector<DACH_LagerType>& supports)
{
  // The sort has to be stable: supports with equal keys keep their order, so sorting a list again
  // does not move them.
  std::stable_sort(supports.begin(), supports.end(), SupportLess);
}

// Like the support key, but with art in bits 24 to 27 between member and position. The order
// member, art, position holds only while both numbers fit into four bits.
static uint32_t LoadKey(const DACH_ZusatzLastType& l)
{
  return (static_cast<uint32_t>(l.bauteil) << 28) | (static_cast<uint32_t>(l.art) << 24) | PositionBits(l.xa.GetValue());
}

void CDachData::SortLoads(std::vector<DACH_ZusatzLastType>& loads)
{
  std::stable_sort(loads.begin(), loads.end(),
                   [](const DACH_ZusatzLastType& a, const DACH_ZusatzLastType& b) { return LoadKey(a) < LoadKey(b); });
}

// Rebuilds the lists of the members from SupportList. They hold copies in the order of
// SupportList, so a later change to the list reaches them only through another call. A support for
// which SupportHome gives null goes into none of them.
void CDachData::DistributeSupports()
{
  for (int id = 1; id <= 6; ++id)
    m_Syst.MemberSupports(id)->clear();
  for (const DACH_LagerType& s : m_Syst.SupportList)
    if (std::vector<DACH_LagerType>* list = m_Syst.SupportHome(s))
      list->push_back(s);
}

void CDachData::ComputeRafterRises()
{
  const int nType = m_Steu.dachtyp;
  if (nType < 0 || nType > 4)
    return;  // hip and valley rafters have their own plan values
  // A single rafter (type 0) has one side only; the other types handled here have two.
  for (int i = 0; i < (nType == 0 ? 1 : 2); ++i) {
    DACH_BauteilType& b = m_Syst.bauteil[i];
    const double l = b.l.GetValue(), alpha = b.alpha.GetValue();
    // Without a usable length and a pitch strictly between 0° and 90° the stored rise stays as it
    // is.
    if (!std::isfinite(l) || !std::isfinite(alpha) || l <= 0.0 || alpha <= 0.0 || alpha >= 90.0)
      continue;
    const double h = l * std::tan(alpha * kDegToRad);
    // The length is the horizontal run, so 5 at 45° gives a rise of 5. The value is rewritten only
    // when it is off by more than 1e-6; the negated comparison also replaces a stored NaN.
    if (!(std::fabs(b.h.GetValue() - h) <= 1e-6))
      b.h.SetValue(h);
  }
}

void CDachData::ComputeCollarBeamLengths()
{
  const double a1 = m_Syst.bauteil[0].alpha.GetValue() * kDegToRad;
  const double a2 = m_Syst.bauteil[1].alpha.GetValue() * kDegToRad;
  // A pitch of 0 on either side (not yet entered) has no finite length; the plausibility check
  // reports the pitch, and the document keeps a length of 0 rather than an infinite one.
  const bool bFlat = std::tan(a1) <= 1e-9 || std::tan(a2) <= 1e-9;
  for (int i = 2; i < 4; ++i) {
    const double h = m_Syst.bauteil[i].h.GetValue();
    // The beam lies h below the point where the rafters meet and reaches h / tan α to each side: h
    // = 1 with 45° on both sides gives a length of 2.
    m_Syst.bauteil[i].l.SetValue(bFlat ? 0.0 : h / std::tan(a1) + h / std::tan(a2));
  }
}

// ---- Minimum depths of the single points

void CDachData::GetRafterPitches(double& dLeft, double& dRight) const
{
  dLeft = m_Syst.bauteil[0].alpha.GetValue() * kDegToRad;
  dRight = m_Syst.bauteil[1].alpha.GetValue() * kDegToRad;
  // Hip and valley roofs have one inclined rafter, so both sides get its pitch, in radians like
  // the values replaced.
  if (m_strModuleName == "H5") {
    dLeft = dRight = DachHipPitch(m_Syst.grat);
  } else if (m_strModuleName == "H6") {
    dLeft = dRight = DachValleyPitch(m_Syst.kehl);
  }
}

// Pitch of the hip line in radians, from its rise over the diagonal of the two plan runs. lh = 3,
// lwt = 4 and hh = 5 give a plan length of 5 and a pitch of 45°.
double DachHipPitch(const DACH_GratType& g)
{
  const double lh = g.lh.GetValue(), lwt = g.lwt.GetValue();
  const double plan = std::sqrt(lh * lh + lwt * lwt);
  const double pitch = std::atan(g.hh.GetValue() / plan);
  // Both tests are needed: with a plan length of 0, a positive rise still gives a finite 90°,
  // while 0 / 0 gives NaN. Either case returns 0.
  return std::isfinite(pitch) && plan > 0.0 ? pitch : 0.0;
}

// Pitch of the valley line in radians. With lh = 8, hn = 3, dhn = 1, ln = 6 and a = 90°, d is 2
// and bb is 6, so beta is 45°, the plan length about 8.49 and the pitch about 19.5°. Degenerate
// input returns 0.
double DachValleyPitch(const DACH_KehlType& k)
{
  const double lh = k.lh.GetValue(), ln = k.ln.GetValue(), hn = k.hn.GetValue(), dhn = k.dhn.GetValue();
  const double a = k.a.GetValue() * kDegToRad;
  // the part of the main roof's run above the secondary roof's ridge: dh_n / tan φ with
  // tan φ = (dh_n + h_n) / l_h
  const double d = dhn + hn != 0.0 ? dhn * lh / (dhn + hn) : 0.0;
  const double bb = lh - d;
  // the valley line's angle to the main roof's eaves; with a = 90° and equal runs 45°
  const double beta = std::atan(bb / (ln / std::sin(a) + bb / std::tan(a)));
  const double plan = bb / std::sin(beta);
  const double pitch = std::atan(hn / plan);
  return std::isfinite(pitch) && plan > 0.0 ? pitch : 0.0;
}

void CDachData::ComputeMinimumDepths()
{
  DACH_QuerType& q = m_Quer;
  // Every depth starts at 8 and is only ever raised below, so the largest demand of all
  // connections wins whatever their order.
  q.min_ld = q.min_rd = q.min_k1d = q.min_k2d = 8.0;
  double aL = 0, aR = 0;
  GetRafterPitches(aL, aR);
  const double plate = std::max(8.0, 4.0 * q.t.GetValue());
  auto raiseRafters = [&](double min_arp) {
    // Adding 1 before truncating gives the next whole number above the needed depth, also when
    // that is whole already. A spacing of 6 at 45° needs 8.49 and gives 9.
    q.min_ld = std::max(q.min_ld, Trunc(2.0 * min_arp * std::sin(aL) + 1.0));
    q.min_rd = std::max(q.min_rd, Trunc(2.0 * min_arp * std::sin(aR) + 1.0));
  };
  double arp = 0, aup = 0, ars = 0, aus = 0;

  if (m_Eipu.first.first_chk) {
    // With this part present the plate thickness decides the depth and the fastener is not
    // consulted.
    if (m_Eipu.first.bauteil[0].Exist) {
      q.min_ld = std::max(q.min_ld, plate);
      q.min_rd = std::max(q.min_rd, plate);
    } else {
      GetFastenerMinimumSpacings(0, m_Eipu.first.first_verb, arp, aup, ars, aus);
      raiseRafters(arp);
    }
  }
  for (int c = 0; c < 2; ++c) {
    const DACH_EipuKehlbalkenType& k = m_Eipu.kehlbalken[c];
    if (!k.chk)
      continue;
    // The place numbers are 1 and 2 for the first collar beam, 3 and 4 for the second: odd for
    // as_verb, even for ak_verb. GetFastenerMinimumSpacings picks the member size by them.
    GetFastenerMinimumSpacings(1 + 2 * c, k.as_verb, arp, aup, ars, aus);
    raiseRafters(arp);
    double D = Trunc(2.0 * ars + 1.0);
    if (!IsTwoPartCollarBeam(c)) {
      GetFastenerMinimumSpacings(2 + 2 * c, k.ak_verb, arp, aup, ars, aus);
      D = std::max(D, Trunc(2.0 * ars + 1.0));
    }
    double& target = c == 0 ? q.min_k1d : q.min_k2d;
    target = std::max(target, D);
  }
  if (m_Eipu.zwischen.zwischen_chk || m_Eipu.fuss.fuss_chk) {
    q.min_ld = std::max(q.min_ld, plate);
    q.min_rd = std::max(q.min_rd, plate);
  }
}

void CDachData::GetFastenerMinimumSpacings(int nPlace, const CString& strFastener, double& min_arp,
                                           double& min_aup, double& min_ars, double& min_aus)
{
  // Zeros are the result for a fastener not found. In ComputeMinimumDepths they yield a depth of
  // 1, which the lower limit of 8 overrides.
  min_arp = min_aup = min_ars = min_aus = 0.0;
  CVerbind v;
  const int code = (m_nNorm == 3 || m_nNorm == 32) ? 2 : (m_nNorm == 4 ? 1 : 0);
  v.SetDesignCode(code, ConnectionAnnex());
  v.SetConnectionSystem(20);
  v.m_strNailNorm = "DIN EN10230";
  v.SetMemberMaterials(m_Quer.material, m_Quer.material);
  v.SetMemberSize(true, 5.0, 12.0);
  // Only the odd places take the real collar beam section, and only when nt is 2; otherwise the 5
  // by 12 set before stays.
  if (m_Quer.k1nt == 2 && nPlace == 1)
    v.SetMemberSize(true, m_Quer.k1b.GetValue(), m_Quer.k1d.GetValue());
  else if (m_Quer.k2nt == 2 && nPlace == 3)
    v.SetMemberSize(true, m_Quer.k2b.GetValue(), m_Quer.k2d.GetValue());
  v.SetMemberSize(false, m_Quer.lb.GetValue(), m_Quer.ld.GetValue());

  const bool bNail = strFastener.Left(2) == "Ng";
  CString kind;
  if (nPlace == 0) {
    v.FillKindList(81);
    kind = "Nicht vorgeb. Nägel";
  } else {
    v.FillKindList(82);
    const int blank = strFastener.Find(' ');
    // Names other than nails are split at the first blank: "X 12" gives the kind "X ", blank
    // included, and the size "12 mm". A nail name serves whole as the size.
    kind = bNail ? CString("Nicht vorgeb. Nägel") : (blank >= 0 ? strFastener.Left(blank + 1) : strFastener);
  }
  v.SelectKindByName(kind);
  v.FillSizeList(true, false);
  v.bohr = 0;
  CString size;
  if (bNail) {
    size = strFastener;
  } else {
    const int blank = strFastener.Find(' ');
    size = (blank >= 0 ? strFastener.Mid(blank + 1) : CString()) + " mm";
  }
  v.Durchm = -1;
  for (int i = 0; i < v.m_arrSizes.GetSize(); ++i)
    if (v.m_arrSizes[i].CompareNoCase(size) == 0) {
      v.Durchm = i;
      break;
    }
  // A size the list does not hold leaves the spacings at their defaults (and the depths at theirs).
  if (v.Durchm < 0)
    return;
  v.UpdateMinimumDistances(8);
  min_arp = v.min_arp.GetValue();
  min_aup = v.min_aup.GetValue();
  min_ars = v.min_ars.GetValue();
  min_aus = v.min_aus.GetValue();
}

// ---- Reinforcements

void CDachData::GetReinforcedSection(int nIndex, double& dWidth, double& dDepth)
{
  // An index outside the list throws instead of returning a size.
  if (nIndex < 0 || nIndex >= static_cast<int>(m_Quer.zusatz.size()))
    AfxThrowInvalidArgException();
  const DACH_SubZusatzQuerType& z = m_Quer.zusatz[nIndex];
  // A negative start lies on the overhang, where the rafters have their own section (the K
  // values). Collar beams make no such distinction.
  const bool bOverhang = z.xa.GetValue() < 0.0;
  switch (z.bauteil) {
  case 1:
    dWidth = (bOverhang ? m_Quer.lbK : m_Quer.lb).GetValue();
    dDepth = (bOverhang ? m_Quer.ldK : m_Quer.ld).GetValue();
    break;
  case 2:
    dWidth = (bOverhang ? m_Quer.rbK : m_Quer.rb).GetValue();
    dDepth = (bOverhang ? m_Quer.rdK : m_Quer.rd).GetValue();
    break;
  case 3:
    dWidth = m_Quer.k1b.GetValue();
    dDepth = m_Quer.k1d.GetValue();
    break;
  case 4:
    dWidth = m_Quer.k2b.GetValue();
    dDepth = m_Quer.k2d.GetValue();
    break;
  default:
    break;
  }
}

void CDachData::ComputeReinforcementValues()
{
  for (int i = 0; i < static_cast<int>(m_Quer.zusatz.size()); ++i) {
    double width = 0, depth = 0;
    GetReinforcedSection(i, width, depth);
    DACH_SubZusatzQuerType& z = m_Quer.zusatz[i];
    CVerbind& v = z.verbMittel;
    if (v.m_arrKinds.GetSize() == 0 || v.m_arrTypes.GetSize() == 0 || v.m_arrSizes.GetSize() == 0)
      return;
    v.AnzF = v.MinimumNumber();
    v.AnzS = 1;
    v.Anz = v.AnzF;
    v.UpdateMinimumDistances(0);
    v.ApplyMinimumSpacingsAtAngle();
    v.SetInternalForces(CDouble(0.0), CDouble(10.0), CDouble(0.0));
    v.ValidateSelection(true);
    v.dSB = 0;
    v.Fest = 0;
    double dFirst = 1.1;
    // R carries the same factor that is stored as gamma_m, so dividing R by gamma_m gives back the
    // allowed force.
    z.R = 1.1 * v.CalcAllowedForce(1.0, 1.0, dFirst);
    z.gamma_m = 1.1;
  }
}

// ---- Symmetry, charring rate, load standard

int CDachData::GetSymmetry()
{
  // These roofs are reported as 2 without comparing the two sides.
  if (m_strModuleName == "H4" || m_strModuleName == "H5" || m_strModuleName == "H6")
    return 2;
  const bool bPitch = std::fabs(m_Syst.bauteil[0].alpha - m_Syst.bauteil[1].alpha) < 0.001;
  const bool bDepth = std::fabs(m_Quer.ld - m_Quer.rd) < 0.0001;
  // Pitch and depth must both agree within their tolerances; a difference in width does not count.
  return (bPitch && bDepth) ? 1 : 0;
}

CString CDachData::GetMaterialStandardName() const
{
  return TimberStandardName(m_nNorm, m_nLaendercode);
}

void CDachData::UpdateCharringRate()
{
  CMateObj mate;
  CString object = m_Quer.material;
  GetMateHandler().GetMaterial(mate, "Holz", "Natur- u. Brettschichtholz", GetMaterialStandardName(), object);
  // A material unknown under the current standard leaves the charring rate as it is. Otherwise the
  // rate is overwritten, which is why ReadDocument calls this only when it is 0.
  if (!mate.IsFound())
    return;
  const CString kind = mate.GetProperty("Art");
  const double rho = std::atof(mate.GetProperty("rho"));
  m_Steu.norm.brand.beta.SetValue(TimberDensityFactor(kind, rho, m_nNorm, m_nLaendercode, 2.001));
}

void CDachData::SyncLoadStandard(int nDesignCode)
{
  switch (nDesignCode) {
  case 4: m_nLKNorm = 0; break;
  case 3: m_nLKNorm = 3; break;
  case 14: m_nLKNorm = 2; break;
  case 32: m_nLKNorm = 4; break;
  // Any other design code keeps the load standard chosen before, which is still passed on to
  // m_LKData.
  default: break;
  }
  m_LKData.SetNorm(m_nLKNorm);
}

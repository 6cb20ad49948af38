// The roof data's operations on the single points of the extended mode: fasteners that fit in a
// row, the minimum member depths the connection geometry asks for, the symmetric copy of the left
// points to the right and the catalogue standards of the connection members.
#include "CDachData.h"
#include "CMateHandler.h"
#include "TimberStandardName.h"

#include <algorithm>
#include <cmath>

namespace
{
// Works on one roof data object whose ridge, collar beam, intermediate and foot connections hold
// their own fastener groups and depth minima. Fastener counts come from a length, an end distance
// and a spacing, where -1 says no limit is known and 0 says nothing fits. The depth updates first
// store a minimum at the connection, and ComputeMinimumMemberDepths then condenses the stored
// values into the limits of rafters and collar beams, so it has to run after them. The material
// queries go through one catalogue lookup, keyed by category, subcategory and design standard.
constexpr double kDegToRad = 0.017453292519943295;
// Below this sine a pitch counts as flat: no length along the rafter is known.
constexpr double kFlatSine = 1e-9;
// The smallest member depth a connection ever asks for, cm.
constexpr double kMinDepth = 8.0;

// The whole-number part; a value a rounding error below a whole number (sin 30° is not exactly
// 0.5) counts as that number.
double Trunc(double x)
{
  return std::trunc(x + 1e-9);
}

// The smaller of two counts where -1 means "no limit known".
int SmallerLimit(int a, int b)
{
  if (a < 0)
    return b;
  if (b < 0)
    return a;
  return std::min(a, b);
}
}  // namespace

// ---- Fasteners in a row

int CDachData::FastenersInLength(double L, double e, double s)
{
  // The negated test also rejects a NaN spacing, which a plain s <= 0 would let through to the
  // division.
  if (!(s > 0.0) || !std::isfinite(L) || !std::isfinite(e) || !std::isfinite(s))
    return -1;
  // The end distance is lost at both ends, and n fasteners need n - 1 gaps, hence the + 1. With L
  // = 20, e = 3 and s = 5 this gives 14 / 5 + 1 = 3.8, so 3 fit; a result of 3.99995 is lifted to
  // 4 below.
  const double v = (L - 2.0 * e) / s + 1.0;
  double n = std::floor(v);
  // a count that misses the next whole number only by rounding of the entered lengths still fits
  if (n + 1.0 - v < 0.0001)
    n += 1.0;
  // A length shorter than both end distances can turn the count negative, which becomes 0, since
  // -1 is reserved for "no limit". The cap comes before the cast because converting a double
  // beyond the int range is undefined.
  return n < 0.0 ? 0 : static_cast<int>(std::min(n, 1.0e6));
}

// Counts along the line that cuts the rafter at the pitch angle, so its length is depth / sin.
// Distances measured square to the edge are stretched by the same factor, and the larger
// requirement governs. Depth 16 at 30° gives L = 32; with min_arp 5, min_ars 3, aup 5 and min_aus
// 2, e = max(5, 6) = 6 and s = max(5, 4) = 5, so 20 / 5 + 1 = 5 fit.
int CDachData::FastenersAlongRafter(double dDepth, double dPitch, double min_arp, double min_ars, double aup,
                                    double min_aus)
{
  const double sa = std::sin(dPitch * kDegToRad);
  if (!(sa > kFlatSine))
    return -1;
  const double L = dDepth / sa;
  const double e = std::max(min_arp, min_ars / sa);
  const double s = std::max(aup, min_aus / sa);
  return FastenersInLength(L, e, s);
}

// Flag 0 counts along the rafter, flag 1 across the connected part; unsupported combinations give
// -1. This is not a pure query: groups with a chosen fastener get their minimum distances
// recomputed, and the ridge group also takes over member size and angles.
int CDachData::MaxFastenersPerRow(int nGroup, int nFlag)
{
  auto SidePitchDegrees = [this](int nSide) {
    double aL = 0, aR = 0;
    GetRafterPitches(aL, aR);
    return (nSide == 0 ? aL : aR) / kDegToRad;
  };
  // Has to run before along or across, as both read the distances it updates.
  auto refresh = [](CVerbind& v) {
    // a group without a chosen fastener has no distances to compute: it keeps its minima
    if (v.HasSelection())
      v.UpdateMinimumDistances(8);
  };
  auto along = [](const CVerbind& v, double depth, double pitchDeg) {
    return FastenersAlongRafter(depth, pitchDeg, v.min_arp.GetValue(), v.min_ars.GetValue(), v.aup.GetValue(),
                                v.min_aus.GetValue());
  };
  auto across = [](const CVerbind& v, double L) {
    return FastenersInLength(L, v.min_ars.GetValue(), v.aus.GetValue());
  };

  if (nGroup == 0) {
    CVerbind& v = m_Eipu.first.verb;
    if (nFlag == 1) {
      refresh(v);
      return across(v, m_Eipu.first.bauteil[DACH_FIRST_LASCHE].h.GetValue());
    }
    if (nFlag != 0)
      return -1;
    // The right side first, so that the group is left set up for the left rafter, as prepared.
    int nRight = -1;
    // With symmetry 2 the right rafter is left out; nRight stays -1 and SmallerLimit returns the
    // left count alone.
    const bool bTwoRafters = GetSymmetry() != 2;
    auto side = [&](int nSide) {
      const double pitch = SidePitchDegrees(nSide);
      const CDouble& b = nSide == 0 ? m_Quer.lb : m_Quer.rb;
      const CDouble& d = nSide == 0 ? m_Quer.ld : m_Quer.rd;
      v.SetMemberSize(false, b.GetValue(), d.GetValue());
      v.SetMemberAngles(0.0, pitch, false);
      refresh(v);
      return along(v, d.GetValue(), pitch);
    };
    if (bTwoRafters)
      nRight = side(1);
    return SmallerLimit(side(0), nRight);
  }
  if (nGroup < 1 || nGroup > 8)
    return -1;

  // Groups 1 to 4 sit at the rafter of the points 2 to 5, groups 5 to 8 at their collar beam.
  const int nPoint = nGroup <= 4 ? nGroup + 1 : nGroup - 3;
  // Points 2 and 3 belong to the first collar beam, 4 and 5 to the second, odd points being on the
  // right. Group 7, for example, maps to point 4: second beam, left side, verb[2].
  const int c = nPoint <= 3 ? 0 : 1;
  const bool bRight = nPoint == 3 || nPoint == 5;
  DACH_EipuKehlbalkenType& k = m_Eipu.kehlbalken[c];
  const double collarDepth = (c == 0 ? m_Quer.k1d : m_Quer.k2d).GetValue();
  if (nGroup <= 4) {
    CVerbind& v = k.verb[bRight ? 1 : 0];
    refresh(v);
    if (nFlag == 0)
      return along(v, (bRight ? m_Quer.rd : m_Quer.ld).GetValue(), SidePitchDegrees(bRight ? 1 : 0));
    return nFlag == 1 ? across(v, collarDepth) : -1;
  }
  CVerbind& v = k.verb[bRight ? 3 : 2];
  if (nFlag != 1)
    return -1;
  refresh(v);
  const double plate = (bRight ? k.la_r_h : k.la_l_h).GetValue();
  // The fasteners must fit in both the plate and the collar beam, so the smaller height sets the
  // length.
  return across(v, std::min(plate, collarDepth));
}

// ---- Minimum member depths

void CDachData::ComputeMinimumMemberDepths()
{
  // Connections that are switched off add nothing, though their stored minima remain. The rafter
  // limits start at kMinDepth and can only grow from the ridge through the collar beams and
  // intermediate supports to the foot.
  DACH_QuerType& q = m_Quer;
  const DACH_EipuType& e = m_Eipu;
  double left = kMinDepth, right = kMinDepth, k1 = kMinDepth, k2 = kMinDepth;
  if (e.first.first_chk) {
    left = std::max(kMinDepth, e.first.first_min_ld);
    right = std::max(kMinDepth, e.first.first_min_rd);
  }
  for (int c = 0; c < 2; ++c) {
    const DACH_EipuKehlbalkenType& kb = e.kehlbalken[c];
    if (!kb.chk)
      continue;
    left = std::max(left, kb.min_ld);
    right = std::max(right, kb.min_rd);
    // both connections of a collar beam bound its depth, the left one as much as the right
    (c == 0 ? k1 : k2) = std::max({kMinDepth, kb.min_kld, kb.min_krd});
  }
  if (e.zwischen.zwischen_chk) {
    left = std::max(left, e.zwischen.zwischen_min_d0);
    right = std::max(right, e.zwischen.zwischen_min_d1);
  }
  if (e.fuss.fuss_chk) {
    left = std::max(left, e.fuss.fuss_min_d0);
    right = std::max(right, e.fuss.fuss_min_d1);
  }
  q.min_ld = left;
  q.min_rd = right;
  q.min_k1d = k1;
  q.min_k2d = k2;
}

// With a ridge plate present both sides are set from their notch depths and nSide and dPitch play
// no part; otherwise just the given side changes. The member limits stay as they were until
// ComputeMinimumMemberDepths runs.
void CDachData::UpdateRidgeMinimum(int nSide, double dPitch)
{
  DACH_EipuFirstType& f = m_Eipu.first;
  if (f.bauteil[DACH_FIRST_LASCHE].Exist) {
    f.first_min_ld = std::max(kMinDepth, 4.0 * f.first_tvl.GetValue());
    f.first_min_rd = std::max(kMinDepth, 4.0 * f.first_tvr.GetValue());
    return;
  }
  const CVerbind& v = f.verb;
  const double sa = std::sin(dPitch * kDegToRad);
  // Height of the fastener row including both end distances, projected by the sine; the + 1 before
  // truncation keeps the result above the exact need. Three fasteners with aup 5 and min_arp 6 at
  // 30° give 5 + 6 + 1 = 12.
  const double d = Trunc((v.AnzF - 1) * v.aup.GetValue() * sa + 2.0 * v.min_arp.GetValue() * sa + 1.0);
  (nSide == 0 ? f.first_min_ld : f.first_min_rd) = d;
}

// Twice the notch depth, but not below kMinDepth: a notch of 3 gives 8, one of 5 gives 10. It too
// leaves the member limits untouched.
void CDachData::UpdateFootMinimum(int nSide)
{
  DACH_EipuFussType& f = m_Eipu.fuss;
  (nSide == 0 ? f.fuss_min_d0 : f.fuss_min_d1) =
      std::max(kMinDepth, 2.0 * (nSide == 0 ? f.fuss_tv0 : f.fuss_tv1).GetValue());
}

// Returns true only if a new minimum was stored and the member limits were recomputed. Even points
// lie on the left, odd ones on the right; 6 and 7 are the foot, 8 and 9 the intermediate support.
// At point 8 a depth of 16 with t = 5 falls short of 20, so 20 is stored.
bool CDachData::ApplyNotchMinimum(int nPoint, double t)
{
  if (nPoint < 6 || nPoint > 9 || m_Steu.grafik.berart != 0)
    return false;
  const int nSide = (nPoint == 6 || nPoint == 8) ? 0 : 1;
  const double depth = (nSide == 0 ? m_Quer.ld : m_Quer.rd).GetValue();
  if (!(depth < 4.0 * t))
    return false;
  if (nPoint >= 8)
    (nSide == 0 ? m_Eipu.zwischen.zwischen_min_d0 : m_Eipu.zwischen.zwischen_min_d1) = std::max(kMinDepth, 4.0 * t);
  else
    (nSide == 0 ? m_Eipu.fuss.fuss_min_d0 : m_Eipu.fuss.fuss_min_d1) = std::max(kMinDepth, 2.0 * t);
  ComputeMinimumMemberDepths();
  return true;
}

// ---- Symmetric roofs

void CDachData::SymmetrizeSinglePoints()
{
  // Overwrites right-hand values without asking, so it is limited to symmetry 1 and skips these
  // three modules.
  if (GetSymmetry() != 1 || m_strModuleName == "H4" || m_strModuleName == "H5" || m_strModuleName == "H6")
    return;
  DACH_EipuType& e = m_Eipu;
  DACH_SteuType& s = m_Steu;
  for (int c = 0; c < 2; ++c) {
    DACH_EipuKehlbalkenType& k = e.kehlbalken[c];
    k.la_r_b.Assign(k.la_l_b);
    k.la_r_h.Assign(k.la_l_h);
    // Index 0 and 1 are the rafter groups left and right, 2 and 3 the collar beam groups, matching
    // the lookup in MaxFastenersPerRow.
    k.verb[1] = k.verb[0];
    k.verb[3] = k.verb[2];
    k.edit_r = k.edit_l;
    k.min_rd = k.min_ld;
    k.min_krd = k.min_kld;
  }
  s.bemaufs11 = s.bemaufs10;
  s.bemaufk11 = s.bemaufk10;
  s.bemaufs21 = s.bemaufs20;
  s.bemaufk21 = s.bemaufk20;

  DACH_EipuFussType& f = e.fuss;
  f.bauteil[DACH_PFETTE_R] = f.bauteil[DACH_PFETTE_L];
  f.fuss_l1.Assign(f.fuss_l0);
  f.fuss_tv1.Assign(f.fuss_tv0);
  f.fuss_ho1.Assign(f.fuss_ho0);
  f.fuss_a11.Assign(f.fuss_a10);
  f.fuss_a21.Assign(f.fuss_a20);
  f.verb[1] = f.verb[0];
  f.fuss_versatz1 = f.fuss_versatz0;
  f.fuss_edit1 = f.fuss_edit0;
  f.verankerung[1].CopyFrom(f.verankerung[0]);
  // Set after the copy, so that the right anchorage ends up with its own position whatever
  // CopyFrom brought along.
  f.verankerung[1].SetPositionIndex(6);

  DACH_EipuZwischenType& z = e.zwischen;
  z.bauteil[DACH_PFETTE_R] = z.bauteil[DACH_PFETTE_L];
  z.zwischen_tv_r.Assign(z.zwischen_tv_l);
  z.zwischen_edit_r = z.zwischen_edit_l;
  z.verankerung[1].CopyFrom(z.verankerung[0]);
  z.verankerung[1].SetPositionIndex(4);

  // Comes last because the copied min_rd and min_krd feed the member limits.
  ComputeMinimumMemberDepths();
}

// ---- Queries

bool CDachData::HasVerticalRidgeSupport() const
{
  return std::any_of(m_Syst.SupportList.begin(), m_Syst.SupportList.end(),
                     [](const DACH_LagerType& l) { return l.art == 2 && l.vertikal == 1; });
}

bool CDachData::IsTwoPartCollarBeam(int nBeam) const
{
  return (nBeam == 0 ? m_Quer.k1nt : m_Quer.k2nt) == 2;
}

int CDachData::CountIntermediateSupports() const
{
  // All three branches name existing vectors of one type, so the reference binds to the chosen
  // list without copying it.
  const std::vector<DACH_LagerType>& list = m_strModuleName == "H5"   ? m_Syst.grat.lager
                                            : m_strModuleName == "H6" ? m_Syst.kehl.lager
                                                                      : m_Syst.bauteil[0].lager;
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](const DACH_LagerType& l) { return l.art == 3; }));
}

// Depths are cut to whole numbers before comparing, so 3.7 and 4.2 yield 4. Intermediate notches
// count in any case, foot notches only where their versatz flag is set, and ridge notches only in
// module H2 with a vertical ridge support.
int CDachData::GetMaxNotchDepth() const
{
  const DACH_EipuType& e = m_Eipu;
  double t = Trunc(std::max(e.zwischen.zwischen_tv_l.GetValue(), e.zwischen.zwischen_tv_r.GetValue()));
  auto raise = [&t](const CDouble& v) { t = std::max(t, Trunc(v.GetValue())); };
  if (e.fuss.fuss_versatz0)
    raise(e.fuss.fuss_tv0);
  if (e.fuss.fuss_versatz1)
    raise(e.fuss.fuss_tv1);
  if (m_strModuleName == "H2" && HasVerticalRidgeSupport()) {
    raise(e.first.first_tvl);
    raise(e.first.first_tvr);
  }
  return static_cast<int>(t);
}

// Replaces the contents of names. An index outside its list falls back to the timber default
// texts, so a member with empty category lists can still be looked up.
void CDachData::ListConnectionMaterials(const CBauteil& member, CStringArray& names) const
{
  names.RemoveAll();
  const bool known = member.Kat >= 0 && member.Kat < member.Categories.GetSize();
  const CString category = known ? member.Categories[member.Kat] : CString("Holz");
  const CString sub = member.UKat >= 0 && member.UKat < member.Subcategories.GetSize() ? member.Subcategories[member.UKat]
                                                                                    : CString("Natur- u. Brettschichtholz");
  CMateHandler& m = GetMateHandler();
  m.OpenStandardDb(1);
  m.OpenUserDb(1);
  m.ListObjects(category, sub, GetMaterialStandard(m_nNorm, m_nLaendercode, member.Kat != 0), names);
}

// Ignores case; an empty catalogue list makes every material unknown.
bool CDachData::IsCatalogueMaterial(const CBauteil& member) const
{
  CStringArray names;
  ListConnectionMaterials(member, names);
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
    if (names[i].CompareNoCase(member.Mat) == 0)
      return true;
  return false;
}

CString CDachData::DefaultPurlinTimber() const
{
  CBauteil timber;
  timber.Kat = 0;
  timber.UKat = 0;
  CStringArray names;
  ListConnectionMaterials(timber, names);
  if (names.GetSize() == 0)
    return m_Quer.material;
  // The outer loop runs over the wishes, so the cross-section material wins wherever it stands in
  // the list, before C24 and finally the first entry. The catalogue's own spelling is returned.
  for (const CString& wanted : {m_Quer.material, CString("C24")})
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
      if (names[i].CompareNoCase(wanted) == 0)
        return names[i];
  return names[0];
}

// The annex matters for code 32 here: annex 1 with timber gives "EC5 NA (F)". An annex outside 0
// to 2 leaves both switches and ends in the same fallback as an unlisted code.
CString CDachData::GetMaterialStandard(int nDesignCode, int nAnnex, bool bSteel)
{
  switch (nDesignCode) {
  case 5: return bSteel ? "DIN 18800" : "DIN 1052";
  case 4: return bSteel ? "DIN 18800" : "DIN 1052 Neu";
  case 3: return bSteel ? "EC 3" : "EC5";
  case 14: return bSteel ? "SIA 263:2003" : "SIA 265:2003";
  case 32:
    // each national annex reads its own catalogue values
    switch (nAnnex) {
    case 0: return bSteel ? "EC3 NA (DE)" : "EC5 NA (DE)";
    case 1: return bSteel ? "EC3 NA (F)" : "EC5 NA (F)";
    case 2: return bSteel ? "EC3 NA (GB)" : "EC5 NA (GB)";
    default: break;
    }
    break;
  default: break;
  }
  return bSteel ? CString("DIN 18800") : TimberStandardName(nDesignCode, nAnnex);
}

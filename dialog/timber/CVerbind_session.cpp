// CVerbind: the design session: the transfer of the group into its design-library session and the
// wrappers that each ask the library one question.
#include "CVerbind.h"

#include <haskel.h>

#include <cstdlib>

namespace {

// Reads a material property as a number; atof stops at the first character that doesn't fit, so
// text without a leading number gives 0.0.
double Prop(const CMateObj& m, LPCTSTR key)
{
  return std::atof(m.GetProperty(key));
}

}  // namespace

// Sends the group's current fields to the session. Queries call it first so that changes to the
// public members reach the library; forces are not included and go through SendForces afterwards.
// nDistanceMode affects only the spacing call near the end.
void CVerbind::PrepareSession(int nDistanceMode)
{
  const int s = m_hSession;
  HASKEL_SetCode(s, m_nCode, m_nAnnex);
  HASKEL_DefineSystemValues(s, m_nSys, m_nSysFlag != 0 ? 1 : 0, Layout, Radius.GetValue());
  HASKEL_SetBeam(s, 1, Breite1, Hoehe1, m_strClass1, m_dAngle1);
  HASKEL_SetBeam(s, 0, Breite2, Hoehe2, m_strClass2, m_dAngle2);

  // The two tables run in parallel: the position is the library's property index, so entries must
  // not be reordered. "fvk" fills both 5 and 8, matching "tau_q" and "tau_a"; the nullptr sends
  // 0.0.
  static const char* const kNew[] = {"fmk", "ft0k", "ft90k", "fc0k", "fc90k", "fvk", "E0", "rho", "fvk", "fyk"};
  static const char* const kOld[] = {"sigma_b", "sigma_zp", "sigma_zs", "sigma_dp", "sigma_ds",
                                     "tau_q",   "Ep",       nullptr,    "tau_a",    "fyk"};
  // The library numbers the first member 1 and the second member 0.
  for (int member : {1, 0})
  {
    const CMateObj& m = member == 1 ? m_Mat1 : m_Mat2;
    for (int i = 0; i < 10; ++i)
    {
      const char* key = m_nCode == 0 ? kOld[i] : kNew[i];
      HASKEL_SetBeamSSD(s, member, i, key ? Prop(m, key) : 0.0);
    }
    HASKEL_SetBeamSSD(s, member, 10, 1.0);
    // The mean density, for the slip modulus.
    HASKEL_SetBeamSSD(s, member, 11, Prop(m, "rhomean"));
  }

  if (m_nCode == 0)
  {
    // Completes the property names below: a bolt reads "fwb_e_blz", other fasteners "fwb_e_sd".
    const CString suffix = IsBolt() ? "blz" : "sd";
    for (int member : {1, 0})
    {
      const CMateObj& m = member == 1 ? m_Mat1 : m_Mat2;
      HASKEL_SetBeam1988(s, member, 0, Prop(m, "sigma_le"));
      HASKEL_SetBeam1988(s, member, 1, Prop(m, "sigma_lzs"));
      HASKEL_SetBeam1988(s, member, 2, Prop(m, "sigma_lzm"));
      HASKEL_SetBeam1988(s, member, 3, Prop(m, "fwb_e_" + suffix));
      HASKEL_SetBeam1988(s, member, 4, Prop(m, "fwb_zs_" + suffix));
      HASKEL_SetBeam1988(s, member, 5, Prop(m, "fwb_zm_" + suffix));
    }
    if (IsSpecialDowel())
    {
      // An index outside the size list, such as -1, throws before the connector is loaded.
      if (Durchm < 0 || Durchm >= m_arrSizes.GetSize())
        AfxThrowInvalidArgException();
      const CMateObj c = LoadConnector();
      HASKEL_SetDowel1988(s, 0, Prop(c, "zul.N1_30"));
      HASKEL_SetDowel1988(s, 1, Prop(c, "zul.N1_60"));
      HASKEL_SetDowel1988(s, 2, Prop(c, "zul.N1_90"));
      HASKEL_SetDowel1988(s, 3, Prop(c, "minA_30") * 10.0);
      HASKEL_SetDowel1988(s, 4, Prop(c, "minA_90") * 10.0);
    }
  }
  if (m_nCode == 3)
  {
    // Unlike the check for code 0, an empty size list passes here, as does a group without a
    // selection.
    if (HasSelection() && (Durchm < 0 || Durchm >= m_arrSizes.GetSize()) && m_arrSizes.GetSize() > 0)
      AfxThrowInvalidArgException();
    const CMateObj c = LoadConnector();
    HASKEL_SetDowelSIA(s, 0, Prop(c, "minA_30_S") * 10.0);
    HASKEL_SetDowelSIA(s, 1, Prop(c, "minA_30_M") * 10.0);
    HASKEL_SetDowelSIA(s, 2, Prop(c, "minA_90_S") * 10.0);
    HASKEL_SetDowelSIA(s, 3, Prop(c, "minA_90_M") * 10.0);
  }

  const int nType = HasSelection() ? GetConnectorTypeIndex() : 25;
  double dDiameter = 0.0, dHole = 0.0;
  if (IsSpecialDowel())
  {
    const CString size = SizeText();
    CString name = size;
    // A size like "65 mm" loses three characters, the blank and the unit, and is looked up as the
    // type name directly followed by "65".
    if (size.Right(2) == "mm")
      name = Type() + size.Left(size.GetLength() - 3);
    dDiameter = Prop(GetMateHandler().GetMaterial("Verbindungsmittel", "Duebel", m_strNorm, name), "dc") * 10.0;
    // The radius is in cm, so the factor 20 gives a diameter in mm: 0.8 becomes 16. For other
    // fasteners this value is the diameter itself and dHole stays 0.
    dHole = GetFastenerRadius() * 20.0;
  }
  else
    dDiameter = GetFastenerRadius() * 20.0;

  double o1, o2, o3, o4, o5, o6;
  // o4 and o6 are not passed on; slots 3 and 4 take the bolt hole and lad instead.
  GetFastenerDimensions(o1, o2, o3, o4, o5, o6);
  HASKEL_SetFastenerValues(s, 0, o1);
  HASKEL_SetFastenerValues(s, 1, o2);
  HASKEL_SetFastenerValues(s, 2, o3);
  HASKEL_SetFastenerValues(s, 3, m_dBoltHole);
  HASKEL_SetFastenerValues(s, 4, lad.GetValue());
  HASKEL_SetFastenerValues(s, 5, o5);
  HASKEL_SetWasher(s, us, usb.GetValue(), usd.GetValue());
  int nGrade = 0;
  // Called for the grade code it writes to nGrade; the returned strength is not needed here.
  GetSteelTensileStrength(nGrade);
  HASKEL_SetGroup(s, nType, dDiameter, AnzF, AnzS, dHole, nGrade);
  HASKEL_SetFastenerDistances(s, aup.GetValue(), arp.GetValue(), aus.GetValue(), ars.GetValue(), min_abr.GetValue(),
                              nDistanceMode);
  HASKEL_SetSpuded(s, bohr);
}

namespace {

void SendForces(int s, const CDouble& fx, const CDouble& fy, const CDouble& m)
{
  HASKEL_FAST_SetInternalForces(s, fx.GetValue(), fy.GetValue(), m.GetValue());
}

}  // namespace

// Lets the library choose the counts and takes them over into AnzF and AnzS. For example, 40 kN on
// M12 bolts in one row needs five, since four carry about 37.4 kN.
bool CVerbind::DesignGroup(double d1, double d2, int a, int b, int c, int d)
{
  PrepareSession(8);
  SendForces(m_hSession, m_Fx, m_Fy, m_M);
  int st = 0;
  const int ok1 = HASKEL_FAST_DesignGroup(m_hSession, d1, d2, a, b, AnzS, AnzF, c, d, &st);
  const int ok2 = HASKEL_FAST_GetNumberOfFasteners(m_hSession, &AnzF, &AnzS, &st);
  // The recount must precede EffectiveNumber, which prepares the session again with the new
  // counts.
  UpdateFastenerCount();
  EffectiveNumber();
  return ok1 != 0 && ok2 != 0;
}

// Sends no forces, as the question concerns the fastener pattern.
double CVerbind::PolarMoment(int a, int b)
{
  PrepareSession(8);
  double v = 0.0;
  HASKEL_FAST_Ip(m_hSession, a, b, &v, nullptr);
  return v;
}

double CVerbind::MaxLoading()
{
  PrepareSession(8);
  double v = 0.0;
  HASKEL_FAST_Max_Loading(m_hSession, &v, nullptr);
  return v;
}

// Leaves its results in m_dNefAlong and m_dNefAcross and returns the library's own return value.
// Five 12 mm bolts spaced 6 cm along the grain give 5^0.9 * (60 / 156)^0.25 = 3.3522.
int CVerbind::EffectiveNumber()
{
  PrepareSession(8);
  SendForces(m_hSession, m_Fx, m_Fy, m_M);
  double along = 0.0, across = 0.0;
  const int r = HASKEL_FAST_EffectiveNumber(m_hSession, &along, &across, nullptr);
  m_dNefAlong = along;
  m_dNefAcross = across;
  return r;
}

unsigned char CVerbind::CalculateGroup(double d1, double d2, int a, int b)
{
  PrepareSession(8);
  SendForces(m_hSession, m_Fx, m_Fy, m_M);
  EffectiveNumber();
  const unsigned char r = HASKEL_FAST_CalculateGroup(m_hSession, d1, d2, a, b, nullptr);
  // With a moment, the plain counts replace the effective numbers, less 15 % once either count
  // exceeds two: 3 by 2 gives 2.55 along and 1.7 across. This happens after the library's
  // calculation, so r is unaffected.
  if (m_M.GetValue() != 0.0)
  {
    m_dNefAcross = AnzS;
    m_dNefAlong = AnzF;
    if (AnzF > 2 || AnzS > 2)
    {
      m_dNefAcross *= 0.85;
      m_dNefAlong *= 0.85;
    }
  }
  return r;
}

int CVerbind::MinimumNumber()
{
  PrepareSession(8);
  int n = 0;
  HASKEL_FAST_MinimumNumber(m_hSession, &n, nullptr);
  return n;
}

// nMember uses the library's numbering, 1 for the first member and 0 for the second.
double CVerbind::CalcMinThickness(int nMember)
{
  PrepareSession(8);
  SendForces(m_hSession, m_Fx, m_Fy, m_M);
  double t = 0.0;
  HASKEL_FAST_CalcMinT(m_hSession, nMember, &t, nullptr);
  return t;
}

bool CVerbind::IsThicknessSufficient(bool bFirst)
{
  const double t = CalcMinThickness(bFirst ? 1 : 0);
  // A width exactly equal to the minimum is sufficient.
  return t <= (bFirst ? Breite1 : Breite2);
}

// The mode must reach both the session and the query. min_abr is an output here but also an input
// of PrepareSession, so the new value is sent with the next query.
void CVerbind::UpdateMinimumDistances(int nDistanceMode)
{
  PrepareSession(nDistanceMode);
  SendForces(m_hSession, m_Fx, m_Fy, m_M);
  double a1 = 0, a3 = 0, a2 = 0, a4 = 0, ab = 0;
  // The library's order is a1, a3, a2, a4, which is why arp is filled before aus.
  HASKEL_FAST_MinimumDistances(m_hSession, &a1, &a3, &a2, &a4, &ab, nDistanceMode, nullptr);
  min_aup.SetValue(a1);
  min_arp.SetValue(a3);
  min_aus.SetValue(a2);
  min_ars.SetValue(a4);
  min_abr.SetValue(ab);
}

int CVerbind::CalcNetSection(int nMember, int nStaggered, int nRule, int nOffset)
{
  PrepareSession(8);
  SendForces(m_hSession, m_Fx, m_Fy, m_M);
  return HASKEL_FAST_CalcNetSection(m_hSession, nMember, nStaggered, nRule, nOffset, nullptr);
}

// Reads the result CalcNetSection left in this session, so that call must come first. Two 13 mm
// holes in a 10 by 20 cm timber give 10 * (20 - 2 * 1.3) = 174 cm².
bool CVerbind::GetNetSection(double& dArea, double& dDeducted, int& nHoles)
{
  return HASKEL_FAST_GetNetSection(m_hSession, &dArea, &dDeducted, &nHoles, nullptr) == 1;
}

// The library's first result goes out through dFirst, the second is returned.
double CVerbind::CalcRaxd(double dValue, double& dFirst)
{
  PrepareSession(8);
  SendForces(m_hSession, m_Fx, m_Fy, m_M);
  double second = 0.0;
  dFirst = 0.0;
  HASKEL_FAST_CalcRaxd(m_hSession, dValue, &dFirst, &second, nullptr);
  return second;
}

double CVerbind::DisplacementModulus(int a, int b)
{
  PrepareSession(8);
  SendForces(m_hSession, m_Fx, m_Fy, m_M);
  double v = 0.0;
  HASKEL_FAST_DisplacementModulus(m_hSession, a, b, &v, nullptr);
  return v;
}

// Returns the design value and puts the characteristic one in dFirst: with d1 = 0.8, 22.185 kN
// becomes 22.185 * 0.8 / 1.3 = 13.652 kN.
double CVerbind::CalcAllowedForce(double d1, double d2, double& dFirst)
{
  PrepareSession(8);
  SendForces(m_hSession, m_Fx, m_Fy, m_M);
  double last = 0.0;
  dFirst = 0.0;
  HASKEL_FAST_CalcAllowedForce(m_hSession, d1, d2, &dFirst, &last, nullptr);
  return last;
}

// The result is in mm², 84.3 for an M12 bolt.
double CVerbind::TensileStressArea()
{
  PrepareSession(8);
  double v = 0.0;
  HASKEL_FAST_TensileStressArea(m_hSession, &v, nullptr);
  return v;
}

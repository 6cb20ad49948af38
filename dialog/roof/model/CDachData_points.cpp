// The preparation of a single point's connection objects before its detail dialog opens: the
// fastener groups, anchorages and members brought in line with the roof's sections and code.
#include "CDachData.h"

#include "DachDocumentSections.h"

#include <cmath>

namespace
{
constexpr LPCTSTR kServiceClass = "Nutzungsklasse 1";
constexpr double kDegToRad = 0.017453292519943295;

// What every step of one point shares: its edit flag and the roof's code and sections.
struct PointContext
{
  bool bSteps;     // the point is not in its edited state (flag 1)
  bool bDefaults;  // the point was never edited (flag 0)
  int nCode, nAnnex;
  bool bCheck;     // "Nachweis": the entered sections are checked
  double t;        // notch depth, cm
  CString mat;

  // Fastener kind, type and size lists and minimum distances of a group whose members, system
  // and angles are set; the kind and type defaults go in before the type list is refreshed.
  void FillLists(CVerbind& v, int nKinds, int nDefaultType, bool bSizeFlag) const
  {
    v.FillKindList(nKinds);
    v.SetSystemFlag(1);
    if (bDefaults)
      v.Typ = nDefaultType, v.Art = 0;
    v.RefreshTypeList(false);
    v.FillSizeList(bSizeFlag, false);
    if (bDefaults)
      v.Durchm = 0;
    v.UpdateMinimumDistances(0);
  }
};

void InitAnchorage(CVerankerung& a, const PointContext& c, int nPosition)
{
  a.Init(c.bCheck, false, c.nCode, c.nAnnex, nPosition, c.t, kServiceClass, 0);
}
}  // namespace

void CDachData::PreparePoint(int nPoint)
{
  if (nPoint < 1 || nPoint > 9)
    return;
  DACH_EipuType& e = m_Eipu;
  int* pFlag = nullptr;
  switch (nPoint) {
  case 1: pFlag = &e.first.first_edit; break;
  case 2: pFlag = &e.kehlbalken[0].edit_l; break;
  case 3: pFlag = &e.kehlbalken[0].edit_r; break;
  case 4: pFlag = &e.kehlbalken[1].edit_l; break;
  case 5: pFlag = &e.kehlbalken[1].edit_r; break;
  case 6: pFlag = &e.fuss.fuss_edit0; break;
  case 7: pFlag = &e.fuss.fuss_edit1; break;
  case 8: pFlag = &e.zwischen.zwischen_edit_l; break;
  default: pFlag = &e.zwischen.zwischen_edit_r; break;
  }
  PointContext c;
  c.bSteps = *pFlag != 1;
  c.bDefaults = *pFlag == 0;
  int nAnnexFlag = 0;
  DachObjectCode(m_nNorm, c.nCode, nAnnexFlag);
  c.nAnnex = ConnectionAnnex();
  c.bCheck = e.Nachweis != 0;
  c.t = m_Quer.t.GetValue();
  c.mat = m_Quer.material;

  const bool bGiven = m_Steu.grafik.berart == 1;
  const double ld = bGiven ? m_Quer.ld.GetValue() : m_Quer.min_ld;
  const double rd = bGiven ? m_Quer.rd.GetValue() : m_Quer.min_rd;
  const double lb = m_Quer.lb.GetValue(), rb = m_Quer.rb.GetValue();
  const double alphaL = m_Syst.bauteil[0].alpha.GetValue(), alphaR = m_Syst.bauteil[1].alpha.GetValue();

  if (nPoint == 1) {
    DACH_EipuFirstType& f = e.first;
    CBauteil& plate = f.bauteil[DACH_FIRST_LASCHE];
    CBauteil& purlin = f.bauteil[DACH_FIRST_PFETTE];
    if (m_strModuleName == "H2") {
      // purlin roof: the ridge purlin carries the rafters through their anchorages
      if (c.bSteps) {
        for (int s = 0; s < 2; ++s) {
          f.verankerung[s].SetHorizontal(false);
          InitAnchorage(f.verankerung[s], c, 7 + s);
        }
        plate.Exist = 1;
      }
      if (c.bDefaults) {
        purlin.b.SetValue(20.0);
        purlin.h.SetValue(24.0);
        // a name of the catalogue, so that the detail dialog shows and keeps it
        purlin.Mat = DefaultPurlinTimber();
        f.first_tvl.SetValue(c.t);
        f.first_tvr.SetValue(c.t);
        f.verankerung[0].SetCalculate(false);
        f.verankerung[1].SetCalculate(false);
      }
    } else if (c.bSteps) {
      // ridge plates nailed to both rafters
      CVerbind& v = f.verb;
      plate.Exist = 0;
      v.SetDesignCode(c.nCode, c.nAnnex);
      if (c.bDefaults) {
        plate.b.SetValue(4.0);
        plate.h.SetValue(12.0);
      }
      v.SetConnectionSystem(20);
      v.SetMemberSize(true, plate.b.GetValue(), plate.h.GetValue());
      v.SetMemberSize(false, lb, ld);
      v.SetMemberMaterials(c.mat, c.mat);
      v.SetMemberAngles(0.0, alphaL, false);
      c.FillLists(v, 81, 0, c.bCheck || m_Steu.bemauff != 2);
      if (c.bDefaults) {
        // the counts first: the spacings are laid out for them
        v.AnzF = 1, v.AnzS = 1, v.Fest = 0;
        v.ApplyMinimumSpacingsAtAngle();
      }
    }
    purlin.LoadSteelSection();
  } else if (nPoint <= 5) {
    const int beam = nPoint <= 3 ? 0 : 1;
    const bool bLeft = nPoint % 2 == 0;
    DACH_EipuKehlbalkenType& k = e.kehlbalken[beam];
    CVerbind& atRafter = k.verb[bLeft ? 0 : 1];
    CVerbind& atBeam = k.verb[bLeft ? 2 : 3];
    if (c.bSteps) {
      atRafter.SetDesignCode(c.nCode, c.nAnnex);
      atBeam.SetDesignCode(c.nCode, c.nAnnex);
      CDouble& plateB = bLeft ? k.la_l_b : k.la_r_b;
      CDouble& plateH = bLeft ? k.la_l_h : k.la_r_h;
      if (c.bDefaults) {
        plateB.SetValue(5.0);
        plateH.SetValue(12.0);
      }
      const bool bPlates = !IsTwoPartCollarBeam(beam);
      const double kb = (beam == 0 ? m_Quer.k1b : m_Quer.k2b).GetValue();
      const double kd = beam == 0 ? (bGiven ? m_Quer.k1d.GetValue() : m_Quer.min_k1d)
                                  : (bGiven ? m_Quer.k2d.GetValue() : m_Quer.min_k2d);
      const int rafterSwitch = beam == 0 ? (bLeft ? m_Steu.bemaufs10 : m_Steu.bemaufs11)
                                         : (bLeft ? m_Steu.bemaufs20 : m_Steu.bemaufs21);
      const int beamSwitch = beam == 0 ? (bLeft ? m_Steu.bemaufk10 : m_Steu.bemaufk11)
                                       : (bLeft ? m_Steu.bemaufk20 : m_Steu.bemaufk21);
      auto prepare = [&](CVerbind& v, double t1, double h1, double t0, double h0, double dAngle, int nSwitch,
                         int nAlong) {
        v.SetConnectionSystem(20);
        v.SetMemberSize(true, t1, h1);
        v.SetMemberSize(false, t0, h0);
        v.SetMemberMaterials(c.mat, c.mat);
        v.SetMemberAngles(0.0, dAngle, false);
        c.FillLists(v, 82, 1, c.bCheck || nSwitch != 2);
        if (c.bDefaults) {
          v.AnzF = nAlong, v.AnzS = 1;
          v.ApplyMinimumSpacings(kd);
          v.Fest = 0;
        }
      };
      // the rafter-side group joins the plate (or, for a two-part beam, the beam itself) to the rafter
      prepare(atRafter, bPlates ? plateB.GetValue() : kb, bPlates ? plateH.GetValue() : kd, bLeft ? lb : rb,
              bLeft ? ld : rd, bLeft ? alphaL : alphaR, rafterSwitch, 1);
      if (bPlates)
        prepare(atBeam, plateB.GetValue(), plateH.GetValue(), kb, kd, 0.0, beamSwitch, 2);
    }
  } else if (nPoint <= 7) {
    const int side = nPoint - 6;
    DACH_EipuFussType& f = e.fuss;
    CBauteil& purlin = f.bauteil[side == 0 ? DACH_PFETTE_L : DACH_PFETTE_R];
    CVerankerung& anchor = f.verankerung[side];
    CVerbind& v = f.verb[side];
    purlin.LoadSteelSection();
    if (c.bSteps) {
      InitAnchorage(anchor, c, 5 + side);
      v.SetDesignCode(c.nCode, c.nAnnex);
    }
    if (c.bDefaults) {
      anchor.SetCalculate(false);
      anchor.SetHorizontal(false);
      (side == 0 ? f.fuss_versatz0 : f.fuss_versatz1) = true;
      purlin.b.SetValue(14.0);
      purlin.h.SetValue(14.0);
      (side == 0 ? f.fuss_l0 : f.fuss_l1).SetValue(50.0);
      (side == 0 ? f.fuss_tv0 : f.fuss_tv1).SetValue(c.t);
      (side == 0 ? f.fuss_ho0 : f.fuss_ho1).SetValue(0.0);
      (side == 0 ? f.fuss_a10 : f.fuss_a11).SetValue(10.0);
      (side == 0 ? f.fuss_a20 : f.fuss_a21).SetValue(30.0);
    }
    if (c.bSteps) {
      const double width = side == 0 ? lb : rb;
      v.SetConnectionSystem(10);
      v.SetMemberSize(true, 4.0, width);
      v.SetMemberSize(false, width, side == 0 ? ld : rd);
      v.SetMemberMaterials(c.mat, c.mat);
      v.SetMemberAngles(0.0, 0.0, false);
      c.FillLists(v, 83, 0, c.bCheck);
      v.AnzF = 2, v.AnzS = 1;
      if (c.bDefaults)
        v.Fest = 0;
    }
  } else {
    const int side = nPoint - 8;
    DACH_EipuZwischenType& z = e.zwischen;
    CBauteil& purlin = z.bauteil[side == 0 ? DACH_PFETTE_L : DACH_PFETTE_R];
    CVerankerung& anchor = z.verankerung[side];
    purlin.LoadSteelSection();
    if (c.bDefaults) {
      anchor.SetCalculate(false);
      anchor.SetHorizontal(false);
      purlin.b.SetValue(14.0);
      purlin.h.SetValue(14.0);
      (side == 0 ? z.zwischen_tv_l : z.zwischen_tv_r).SetValue(c.t);
    }
    if (c.bSteps)
      InitAnchorage(anchor, c, 3 + side);
  }
  SetupPointMembers(nPoint);
}

void CDachData::SetupPointMembers(int nPoint)
{
  const CString codeName = m_nNorm == 4 ? "DIN 1052 Neu" : "EC5";
  const int nCode = m_nNorm == 4 ? 1 : 2;
  const int nAnnex = ConnectionAnnex();
  double pitchL = 0, pitchR = 0;  // radians
  GetRafterPitches(pitchL, pitchR);

  auto rafter = [&](CBauteil& b, double width, double depth, double pitch) {
    b.Reset();
    b.Exist = 1;
    b.FillCategoryLists(0, nCode, nAnnex);
    b.FillSubcategoryList();
    b.b.SetValue(width);
    b.h.SetValue(depth);
    b.Mat = m_Quer.material;
    b.WinkG.SetValue(pitch / kDegToRad);
    b.WinkR = pitch;
    b.FillCategoryLists(0, nCode, nAnnex);
    b.FillSubcategoryList();
    b.LoadStrengthValues(codeName);
  };
  CBauteil left, right;
  rafter(left, m_Quer.lb.GetValue(), m_Quer.ld.GetValue(), pitchL);
  rafter(right, m_Quer.rb.GetValue(), m_Quer.rd.GetValue(), pitchR);

  DACH_EipuType& e = m_Eipu;
  if (nPoint == 1) {
    e.first.bauteil[DACH_FIRST_SPARREN_L] = left;
    e.first.bauteil[DACH_FIRST_SPARREN_R] = right;
    e.first.verankerung[0].SetGeometry(left, e.first.bauteil[DACH_FIRST_PFETTE]);
    e.first.verankerung[1].SetGeometry(right, e.first.bauteil[DACH_FIRST_PFETTE]);
    return;
  }
  // the foot (6, 7) and intermediate (8, 9) points: the side's rafter and its anchorage
  if (nPoint < 6 || nPoint > 9)
    return;  // the collar-beam connections need only the two rafters
  const int side = (nPoint - 6) % 2;
  CBauteil* members = nPoint <= 7 ? e.fuss.bauteil : e.zwischen.bauteil;
  CVerankerung& anchor = (nPoint <= 7 ? e.fuss.verankerung : e.zwischen.verankerung)[side];
  members[side == 0 ? DACH_SPARREN_L : DACH_SPARREN_R] = side == 0 ? left : right;
  anchor.SetGeometry(side == 0 ? left : right, members[side == 0 ? DACH_PFETTE_L : DACH_PFETTE_R]);
}

// CDachData: a new position set up as the shipped examples are (standard, output, checked
// sections, classic single points, the supports of its roof type), and the supports a roof type
// needs when a position changes its type.
#include "CDachData.h"

namespace {

// A support at x held as given; a held direction is a rigid spring (-1), since 0 reads back as
// free.
DACH_LagerType Support(int nMember, int nKind, double x, int nVertical, int nHorizontal)
{
  DACH_LagerType s;
  s.bauteil = nMember;
  s.art = nKind;
  s.x.SetValue(x);
  s.vertikal = nVertical;
  s.horizontal = nHorizontal;
  s.feder_cv.SetValue(nVertical ? -1.0 : 0.0);
  s.feder_ch.SetValue(nHorizontal ? -1.0 : 0.0);
  return s;
}

void SetMember(CBauteil& m, double b, double h, const char* pszMaterial, int nExist)
{
  m.Exist = nExist;
  m.b = b;
  m.h = h;
  m.Mat = pszMaterial;
}

}  // namespace

void CDachData::SetShippedStandards()
{
  m_nNorm = 32;  // EN 1995-1-1 with the German annex
  m_nLaendercode = 0;
  m_Steu.norm.nutzKlasse = 0;  // service class 1 (the document counts from 0)
  // the German annex's deflection limits, each situation checked: quasi-permanent final
  // (w_net,fin) l/300, characteristic final (w_fin) l/200, characteristic initial (w_inst)
  // l/300; cantilevers l_k/150, l_k/100, l_k/150
  DACH_NormType& n = m_Steu.norm;
  const double feld[3] = {300.0, 200.0, 300.0}, krag[3] = {150.0, 100.0, 150.0};
  int* check[3] = {&n.berechneDubi0, &n.berechneDubi1, &n.berechneDubi2};
  CDouble* limits[3][4] = {{&n.zulF_Feld0, &n.zulF_Kragarm0, &n.zulF_Kehlbalken10, &n.zulF_Kehlbalken20},
                           {&n.zulF_Feld1, &n.zulF_Kragarm1, &n.zulF_Kehlbalken11, &n.zulF_Kehlbalken21},
                           {&n.zulF_Feld2, &n.zulF_Kragarm2, &n.zulF_Kehlbalken12, &n.zulF_Kehlbalken22}};
  for (int k = 0; k < 3; ++k) {
    *check[k] = 1;
    limits[k][0]->SetValue(feld[k]);
    limits[k][1]->SetValue(krag[k]);
    limits[k][2]->SetValue(feld[k]);
    limits[k][3]->SetValue(feld[k]);
  }
  m_Steu.grafik.berart = 1;  // check the given sections
  m_Quer.material = "C24";   // the name of the material catalogue
  // the snow and wind loads of EN 1991 with the German annex
  m_Last.NormEC = 1;
  m_Last.NormNAD = 1;
  // the output "optimal" with the system, the loads and the combinations switched on: the full
  // calculation, as an engineer files it (the user's own choice)
  m_Ausg = m_Vorgabe[2];
  m_Ausg.protSyst = 1;
  m_Ausg.protLast = 1;
  m_Ausg.protKomb = 1;
  m_Ausg.vorgabe = 0;
  // the load-combination data of the standard
  SyncLoadStandard(m_nNorm);
}

void CDachData::SetRoofTypeSupports()
{
  // Feet held both ways; the single rafter's top, the purlin roof's ridge purlins and the hip's
  // and valley's ridge vertically; the rafter and collar-beam roofs rest on their feet alone,
  // their ridge support given free (the rafters hold each other in the ridge joint). The ridge
  // supports' places follow the spans.
  std::vector<DACH_LagerType>& list = m_Syst.SupportList;
  list.clear();
  switch (m_Steu.dachtyp) {
  case 0:
    list = {Support(1, 1, 0.0, 1, 1), Support(1, 2, 0.0, 1, 0)};
    break;
  case 1:
    list = {Support(1, 1, 0.0, 1, 1), Support(1, 2, 0.0, 1, 0), Support(2, 1, 0.0, 1, 1), Support(2, 2, 0.0, 1, 0)};
    break;
  case 2:
  case 3:
  case 4:
    list = {Support(1, 1, 0.0, 1, 1), Support(1, 2, 0.0, 0, 0), Support(2, 1, 0.0, 1, 1)};
    break;
  case 5:
  case 6:
    list = {Support(m_Steu.dachtyp, 1, 0.0, 1, 1), Support(m_Steu.dachtyp, 2, 0.0, 1, 0)};
    break;
  default:
    break;
  }
  UpdateSupportPositions();
  DistributeSupports();
}

void CDachData::SetClassicSinglePoints(const ClassicPoints& p)
{
  // Each point gives only its fastener and is laid out by the connection module; every point is
  // marked as edited, so that the check does not ask for it. The members and depths the points
  // are built with stand in the document, which the calculation takes as they stand.
  m_Steu.eipu = true;
  DACH_EipuType& e = m_Eipu;
  const char* const timber = "C24";
  if (p.ridge) {
    e.first.first_chk = 1;
    e.first.first_edit = 1;
    e.first.first_VerExist_l = e.first.first_VerExist_r = p.ridgeAnchorage ? 1 : 0;
    // the purlin roof's rafters notched 2 cm over a ridge purlin 20/24, the others' joined by
    // plates 5/12 nailed to both rafters
    if (m_Steu.dachtyp == 1) {
      SetMember(e.first.bauteil[DACH_FIRST_PFETTE], 20.0, 24.0, timber, 1);
      e.first.first_tvl = 2.0;
      e.first.first_tvr = 2.0;
    } else {
      SetMember(e.first.bauteil[DACH_FIRST_LASCHE], 5.0, 12.0, timber, 1);
    }
  }
  if (p.collar) {
    // one collar beam, joined to each rafter through plates 5/12
    m_Quer.k1nt = 1;
    DACH_EipuKehlbalkenType& k = e.kehlbalken[0];
    k.chk = 1;
    k.edit_l = k.edit_r = 1;
    k.la_l_b = k.la_r_b = 5.0;
    k.la_l_h = k.la_r_h = 12.0;
  }
  if (p.foot) {
    // on foot purlins 14/14 in a birdsmouth 3 cm deep; the fasteners 10 cm from the edge and
    // 30 cm apart over a length of 50 cm
    DACH_EipuFussType& f = e.fuss;
    f.fuss_chk = 1;
    f.FusspktTyp = 1;
    f.fuss_edit0 = f.fuss_edit1 = 1;
    SetMember(f.bauteil[DACH_PFETTE_L], 14.0, 14.0, timber, 0);
    SetMember(f.bauteil[DACH_PFETTE_R], 14.0, 14.0, timber, 0);
    f.fuss_tv0 = f.fuss_tv1 = 3.0;
    f.fuss_a10 = f.fuss_a11 = 10.0;
    f.fuss_a20 = f.fuss_a21 = 30.0;
    f.fuss_l0 = f.fuss_l1 = 50.0;
  }
  // The middle purlins, which the wind lifts, are anchored: the single points take the sample
  // formed parts' rafter-to-purlin anchors of cf/sfp (the catalogue holds no other series of
  // them); the ridge purlin's anchors see no uplift and no pull and stay constructive.
  if (p.intermediate) {
    // middle purlins 14/24, the rafters notched 2 cm over them
    DACH_EipuZwischenType& z = e.zwischen;
    z.zwischen_chk = 1;
    z.zwischen_edit_l = z.zwischen_edit_r = 1;
    z.ZwischenpktVerExist = 1;
    SetMember(z.bauteil[DACH_PFETTE_L], 14.0, 24.0, timber, 0);
    SetMember(z.bauteil[DACH_PFETTE_R], 14.0, 24.0, timber, 0);
    z.zwischen_tv_l = z.zwischen_tv_r = 2.0;
  }
  // the rafters' net section at their supports: the deepest notch the points are built with, as
  // the single points' dialog sets it
  if (p.foot || p.intermediate || (p.ridge && m_Steu.dachtyp == 1))
    m_Quer.t = GetMaxNotchDepth();
}

CDachData::ClassicPoints CDachData::ClassicPointsOfRoofType(int nRoofType)
{
  ClassicPoints p;
  p.ridge = nRoofType >= 1 && nRoofType <= 4;     // the ridge joint of two rafters
  p.collar = nRoofType == 3 || nRoofType == 4;    // the collar-beam joints
  p.foot = nRoofType >= 1 && nRoofType <= 6;      // the feet on their purlins
  p.ridgeAnchorage = nRoofType == 1;              // the ridge purlin's anchors
  return p;
}

void CDachData::SetNewPosition(int nRoofType)
{
  SetDefaults();
  m_Steu.dachtyp = nRoofType;
  // the members of the type, their geometry left to the user: the rafters (with collar beam 1
  // on a collar-beam roof), or the hip or valley rafter
  if (nRoofType >= 0 && nRoofType <= 4) {
    m_Syst.bauteil[0].exist = true;
    m_Syst.bauteil[1].exist = nRoofType != 0;
    m_Syst.bauteil[2].exist = nRoofType == 3 || nRoofType == 4;
  }
  m_Syst.grat.exist = nRoofType == 5;
  m_Syst.kehl.exist = nRoofType == 6;
  SetShippedStandards();
  SetRoofTypeSupports();
  SetClassicSinglePoints(ClassicPointsOfRoofType(nRoofType));
}

std::vector<CString> CDachData::FitSupportsToRoofType()
{
  std::vector<CString> changes;
  const int type = m_Steu.dachtyp;
  // the members that carry the roof: the rafters, or the hip or valley rafter
  std::vector<int> members;
  if (type == 0)
    members = {1};
  else if (type >= 1 && type <= 4)
    members = {1, 2};
  else if (type == 5 || type == 6)
    members = {type};
  // a purlin roof, the single rafter, the hip and the valley rest on a ridge support held
  // vertically; the rafter and collar-beam roofs' ridge holds nothing
  const bool ridgeHolds = type == 0 || type == 1 || type == 5 || type == 6;
  std::vector<DACH_LagerType>& list = m_Syst.SupportList;
  for (int m : members) {
    bool foot = false, ridge = false;
    for (DACH_LagerType& s : list) {
      if (s.bauteil != m)
        continue;
      if (s.art == 1)
        foot = true;
      if (s.art != 2)
        continue;
      ridge = true;
      if (ridgeHolds && !s.vertikal) {
        s.vertikal = 1;
        s.feder_cv.SetValue(-1.0);
        changes.push_back(MemberSupportText(m, "Firstlager") + ": vertikal gehalten");
      } else if (!ridgeHolds && (s.vertikal || s.horizontal)) {
        s.vertikal = s.horizontal = 0;
        s.feder_cv.SetValue(0.0);
        s.feder_ch.SetValue(0.0);
        changes.push_back(MemberSupportText(m, "Firstlager") + ": frei (die Sparren halten sich im First)");
      }
    }
    if (!foot) {
      list.push_back(Support(m, 1, 0.0, 1, 1));
      changes.push_back(MemberSupportText(m, "Fußlager") + " hinzugefügt");
    }
    // the rafter and collar-beam roofs need one ridge support on the left rafter, the others one
    // on each member
    if (!ridge && (ridgeHolds || m == 1)) {
      list.push_back(Support(m, 2, 0.0, ridgeHolds ? 1 : 0, 0));
      changes.push_back(MemberSupportText(m, "Firstlager") + " hinzugefügt");
    }
  }
  SortSupports(list);
  UpdateSupportPositions();
  DistributeSupports();
  return changes;
}

CString CDachData::MemberSupportText(int nMember, LPCTSTR pszSupport) const
{
  const int type = m_Steu.dachtyp;
  CString member;
  switch (nMember) {
  case 1: member = type == 0 ? "Sparren" : "Sparren links"; break;
  case 2: member = "Sparren rechts"; break;
  case 5: member = "Gratsparren"; break;
  case 6: member = "Kehlsparren"; break;
  default: member = "Bauteil"; break;
  }
  return member + " " + pszSupport;
}

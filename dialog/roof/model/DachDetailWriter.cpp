#include "DachDetailWriter.h"

#include "CDachData.h"
#include "DachDocumentSections.h"

#include <algorithm>
#include <cmath>

namespace
{
const double kDegToRad = 0.017453292519943295;

void WriteD(TRELM_HANDLE h, LPCTSTR key, const CDouble& v)
{
  CDouble copy(v);
  copy.WriteToStore(h, key);
}

void WritePlain(TRELM_HANDLE h, LPCTSTR key, double d)
{
  CDouble v(d);
  v.WriteToStore(h, key);
}

// A length the document holds is the user's; the single point's fixed value fills only one it
// leaves open (a new roof, an older document: not above 0).
CDouble Given(const CDouble& v, double dFixed)
{
  return v.GetValue() > 0.0 ? v : CDouble(dFixed);
}

// The member the document holds, for the detail: its section and timber kept, the single point's
// fixed ones filling what is open. The roof's own member stays as it is.
CBauteil Filled(const CBauteil& m, double b, double h, const CString& strMaterial)
{
  CBauteil out(m);
  out.b = Given(m.b, b);
  out.h = Given(m.h, h);
  if (out.Mat.IsEmpty()) {
    out.Mat = strMaterial;
    out.Kat = 0;
  }
  return out;
}
}  // namespace

// ---- Common parts

bool CDachDetailWriter::IsClassic() const
{
  return m_pRoof->m_Steu.eipu;
}

CString CDachDetailWriter::Module() const
{
  return m_pRoof->m_strModuleName;
}

TRELM_HANDLE CDachDetailWriter::AddDetail(TRELM_HANDLE hInput, int& nDetail)
{
  m_strBuffer.Format("detail_%i", nDetail++);
  return TRELM_AddChildElement(hInput, m_strBuffer);
}

void CDachDetailWriter::WriteDetailHeader(TRELM_HANDLE h)
{
  const CDachData& r = *m_pRoof;
  TRELM_SetString(h, "progname", "DOZA");
  TRELM_SetString(h, "modulename", Module());
  if (r.m_nNorm == 5)
    return;
  if (r.m_nNorm == 4 || r.m_nNorm == 3 || r.m_nNorm == 32) {
    TRELM_SetInt(h, "norm", r.m_nNorm == 4 ? 1 : 2);
    TRELM_SetInt(h, "NAD", r.m_nNorm == 32 ? 1 : 0);
  }
  TRELM_SetInt(h, "nutzklasse", r.m_Steu.norm.nutzKlasse);
  TRELM_SetString(h, "Mat_Sp", r.m_Quer.material);
  TRELM_SetInt(h, "Pos", r.m_Eipu.SaveAs);
  TRELM_SetInt(h, "Version", 1);
  for (LPCTSTR key : {"IFi", "IKb", "IAk", "IFu"})
    TRELM_SetInt(h, key, 0);
  TRELM_SetInt(h, "keinKCR", r.m_Steu.norm.kcrIrrevant);
  TRELM_SetInt(h, "eipu", IsClassic() ? 1 : 0);
  TRELM_SetInt(h, "Nachweis", IsClassic() ? 0 : r.m_Eipu.Nachweis);
}

void CDachDetailWriter::WriteIdentity(TRELM_HANDLE h, int nCalc, LPCTSTR pszName, LPCTSTR pszExtName, int nIndex)
{
  TRELM_SetInt(h, "calc", nCalc);
  TRELM_SetString(h, "Name", pszName);
  TRELM_SetString(h, "extName", pszExtName);
  TRELM_SetInt(h, "Index", nIndex);
}

void CDachDetailWriter::WriteDepth(TRELM_HANDLE h, LPCTSTR pszKey, int nMember)
{
  const DACH_QuerType& q = m_pRoof->m_Quer;
  const CDouble* input[4] = {&q.ld, &q.rd, &q.k1d, &q.k2d};
  const double required[4] = {q.min_ld, q.min_rd, q.min_k1d, q.min_k2d};
  if (m_pRoof->m_Steu.grafik.berart == 1 || IsClassic())
    WriteD(h, pszKey, *input[nMember]);
  else
    WritePlain(h, pszKey, required[nMember]);
}

void CDachDetailWriter::WriteAnchorage(CVerankerung& v, TRELM_HANDLE h, int nPosition)
{
  const int nOld = v.GetPositionIndex();
  v.SetPositionIndex(nPosition);
  v.AttachDocument(h, h, h, 0);
  v.WriteToDocument();
  v.SetPositionIndex(nOld);
}

void CDachDetailWriter::WriteGroupAtMembers(const CVerbind& group, TRELM_HANDLE h, int nCode, double t1, double h1,
                                            double t2, double h2)
{
  CVerbind g(group);
  g.SetMemberSize(true, t1, h1);
  g.SetMemberSize(false, t2, h2);
  g.WriteToDocument(h, nCode);
}

double CDachDetailWriter::HipInclination() const
{
  return DachHipPitch(m_pRoof->m_Syst.grat) / kDegToRad;
}

double CDachDetailWriter::ValleyInclination() const
{
  return DachValleyPitch(m_pRoof->m_Syst.kehl) / kDegToRad;
}

void CDachDetailWriter::TakeTimber(CBauteil& m, const CString& strMaterial)
{
  m.Mat = strMaterial;
  m.Kat = 0;
}

void CDachDetailWriter::WriteMember(CBauteil& m, TRELM_HANDLE h, LPCTSTR pszKey) const
{
  int n = 0, annex = 0;
  DachObjectCode(m_pRoof->m_nNorm, n, annex);
  if (!m.Mat.IsEmpty() && m.FillCategoryLists(1, n, annex) > 0 && m.FillSubcategoryList() > 0)
    m.LoadStrengthValues(DachStrengthStandard(n, annex));
  m.WriteToDocument(h, pszKey);
}

// ---- Ridge point

int CDachRidgeDetailWriter::WriteRidgePointDetail(TRELM_HANDLE hInput, int n)
{
  CDachData& r = *m_pRoof;
  DACH_EipuFirstType& f = r.m_Eipu.first;
  if (f.first_chk != 1)
    return n;
  const TRELM_HANDLE h = AddDetail(hInput, n);
  if (!h)
    return n;
  const bool bPurlinRoof = Module() == "H2";
  // the ridge's form follows the roof: plates nailed to the rafters, or the purlin roof's
  // rafters notched over the ridge purlin; the plates are of the rafters' timber
  CBauteil strap = f.bauteil[DACH_FIRST_LASCHE];
  CBauteil purlin = f.bauteil[DACH_FIRST_PFETTE];
  if (!bPurlinRoof) {
    if (IsClassic())
      strap = Filled(strap, 5.0, 12.0, r.m_Quer.material);
    strap.Exist = 1;
    purlin.Exist = 0;
    TakeTimber(strap, r.m_Quer.material);
  } else {
    if (IsClassic())
      purlin = Filled(purlin, 20.0, 24.0, r.m_Quer.material);
    strap.Exist = 0;
    purlin.Exist = 1;
  }
  WriteDetailHeader(h);
  WriteIdentity(h, 1, "Firstpunkt", "Firstpunkt", 1);
  WriteD(h, "b_Sp", r.m_Quer.lb);
  WriteDepth(h, "h_Sp", 0);
  WriteDepth(h, "h_SpR", 1);
  WriteD(h, "Alpha_Sp", r.m_Syst.bauteil[0].alpha);
  WriteD(h, "Alpha_SpR", r.m_Syst.bauteil[1].alpha);
  TRELM_SetString(h, "Mat_SpR", r.m_Quer.material);
  if (!bPurlinRoof) {
    TRELM_SetInt(h, "BemAuf", IsClassic() ? 1 : r.m_Steu.bemauff);
    if (IsClassic()) {
      TRELM_SetInt(h, "VMTyp", 0);
      TRELM_SetInt(h, "VMDurchm", f.first_verb_idx);
    } else {
      // the plate is the group's first member, the left rafter its second
      WriteGroupAtMembers(f.verb, h, 81, strap.b.GetValue(), strap.h.GetValue(), r.m_Quer.lb.GetValue(),
                          TRELM_GetDouble(h, "h_Sp"));
    }
  } else {
    WriteD(h, "tvl", IsClassic() ? Given(f.first_tvl, 2.0) : f.first_tvl);
    WriteD(h, "tvr", IsClassic() ? Given(f.first_tvr, 2.0) : f.first_tvr);
    if (IsClassic()) {
      TRELM_SetInt(h, "rechneAnker_li", f.first_VerExist_l);
      TRELM_SetInt(h, "rechneAnker_re", f.first_VerExist_r);
      TRELM_SetInt(h, "horizontal", 0);
    } else {
      WriteAnchorage(f.verankerung[0], h, 1);
      WriteAnchorage(f.verankerung[1], h, 2);
    }
  }
  WriteMember(purlin, h, "Firstpfette");
  WriteMember(strap, h, "Firstlasche");
  return n;
}

// ---- Collar beams

int CDachCollarBeamDetailWriter::WriteCollarBeamDetails(TRELM_HANDLE hInput, int n)
{
  for (int c = 0; c < 2; ++c) {
    if (m_pRoof->m_Eipu.kehlbalken[c].chk != 1)
      continue;
    for (int side = 0; side < 2; ++side)
      if (const TRELM_HANDLE h = AddDetail(hInput, n))
        WriteCollarBeamDetail(h, 2 * c + side + 1);
  }
  return n;
}

void CDachCollarBeamDetailWriter::PrepareCollarBeamFastenerGroup(CVerbind& v)
{
  const CDachData& r = *m_pRoof;
  const int nCode = r.m_nNorm == 4 ? 1 : (r.m_nNorm == 3 || r.m_nNorm == 32) ? 2 : 0;
  v.SetDesignCode(nCode, r.m_nNorm == 32 ? 1 : 0);
  v.SetConnectionSystem(20);
  v.m_strNailNorm = "DIN EN10230";
  v.SetMemberMaterials(r.m_Quer.material, r.m_Quer.material);
  v.FillKindList(82);
}

namespace
{
// The list indices of a classic fastener designation: nails by their size index, other kinds by
// matching type and size texts (the size text without its last three characters, the unit).
void LookUpFastener(CVerbind& v, TRELM_HANDLE h, const CString& strDesignation, int nSizeIndex, LPCTSTR pszTyp,
                    LPCTSTR pszArt, LPCTSTR pszDurchm)
{
  if (strDesignation.Find("Ng") >= 0) {
    TRELM_SetInt(h, pszTyp, static_cast<int>(v.m_arrKinds.GetSize()) - 2);
    TRELM_SetInt(h, pszArt, 0);
    TRELM_SetInt(h, pszDurchm, nSizeIndex);
    return;
  }
  v.Typ = 3;
  v.RefreshTypeList(false);
  for (int i = 0; i < static_cast<int>(v.m_arrTypes.GetSize()); ++i) {
    v.Art = i;
    v.FillSizeList(true, false);
    for (int j = 0; j < static_cast<int>(v.m_arrSizes.GetSize()); ++j) {
      const CString& size = v.m_arrSizes[j];
      if (v.m_arrTypes[i] + size.Left(std::max(0, size.GetLength() - 3)) == strDesignation) {
        TRELM_SetInt(h, pszTyp, 3);
        TRELM_SetInt(h, pszArt, i);
        TRELM_SetInt(h, pszDurchm, j);
      }
    }
  }
}
}  // namespace

void CDachCollarBeamDetailWriter::WriteCollarBeamDetail(TRELM_HANDLE h, int nConnection)
{
  CDachData& r = *m_pRoof;
  const int c = (nConnection - 1) / 2;
  const bool bLeft = (nConnection - 1) % 2 == 0;
  DACH_EipuKehlbalkenType& k = r.m_Eipu.kehlbalken[c];
  const DACH_QuerType& q = r.m_Quer;
  const bool bTwoParts = r.IsTwoPartCollarBeam(c);
  const CDouble& kb = c == 0 ? q.k1b : q.k2b;
  const CDouble& kd = c == 0 ? q.k1d : q.k2d;
  // the plates of a one-piece collar beam: the document's, the single point's 5/12 where it
  // holds none
  const CDouble plateB = IsClassic() ? Given(bLeft ? k.la_l_b : k.la_r_b, 5.0) : (bLeft ? k.la_l_b : k.la_r_b);
  const CDouble plateH = IsClassic() ? Given(bLeft ? k.la_l_h : k.la_r_h, 12.0) : (bLeft ? k.la_l_h : k.la_r_h);

  WriteDetailHeader(h);
  WriteD(h, "b_La", plateB);
  WriteD(h, "h_La", plateH);
  if (IsClassic()) {
    TRELM_SetInt(h, "BemAufS", 1);
    TRELM_SetInt(h, "BemAufK", 1);
  } else {
    const DACH_SteuType& s = r.m_Steu;
    const int bemS[4] = {s.bemaufs10, s.bemaufs11, s.bemaufs20, s.bemaufs21};
    const int bemK[4] = {s.bemaufk10, s.bemaufk11, s.bemaufk20, s.bemaufk21};
    TRELM_SetInt(h, "BemAufS", bemS[nConnection - 1]);
    TRELM_SetInt(h, "BemAufK", bemK[nConnection - 1]);
  }
  const bool bFloor = Module() == "H2" || Module() == "H3";
  m_strBuffer.Format("%s %d %s", bFloor ? "Decke" : "Kehlbalken", c + 1, bLeft ? "links" : "rechts");
  const CString strName = m_strBuffer;
  WriteIdentity(h, 2, strName, strName, nConnection + 1);
  TRELM_SetString(h, "Mat_Kb", q.material);
  WriteD(h, "b_Sp", bLeft ? q.lb : q.rb);
  WriteDepth(h, "h_Sp", bLeft ? 0 : 1);
  WriteD(h, "Alpha_Sp", r.m_Syst.bauteil[bLeft ? 0 : 1].alpha);
  WriteD(h, "b_Kb", kb);
  WriteDepth(h, "h_Kb", 2 + c);
  // 0: the one collar beam the roof has, joined through plates; 1: the two halves of a two-part
  // collar beam, each fastened to the rafter directly
  TRELM_SetInt(h, "Teile", bTwoParts ? 1 : 0);

  if (IsClassic()) {
    CVerbind v;
    PrepareCollarBeamFastenerGroup(v);
    v.SetMemberSize(true, bTwoParts ? kb.GetValue() : plateB.GetValue(), bTwoParts ? 12.0 : plateH.GetValue());
    const double width = q.lb.GetValue() < q.rb.GetValue() ? q.lb.GetValue() : q.rb.GetValue();
    v.SetMemberSize(false, width, (bLeft ? q.ld : q.rd).GetValue());
    LookUpFastener(v, h, k.as_verb, k.as_verb_idx, "VMTyp", "VMArt", "VMDurchm");
    if (k.ak_verb.Find("Ng") < 0)
      v.SetMemberSize(false, kb.GetValue(), kd.GetValue());
    LookUpFastener(v, h, k.ak_verb, k.ak_verb_idx, "VMTypK", "VMArtK", "VMDurchmK");
    // the single point's bolts are of class 4.6 (index 1), on both sides
    TRELM_SetInt(h, "Fest", 1);
    TRELM_SetInt(h, "FestK", 1);
  } else {
    // verb: [0] rafter side left, [1] rafter side right, [2] collar-beam side left, [3] right;
    // the plates (a two-part collar beam's half) join the rafter and the collar beam
    const double jointB = bTwoParts ? kb.GetValue() : plateB.GetValue();
    const double jointH = bTwoParts ? TRELM_GetDouble(h, "h_Kb") : plateH.GetValue();
    WriteGroupAtMembers(k.verb[bLeft ? 0 : 1], h, 82, jointB, jointH, (bLeft ? q.lb : q.rb).GetValue(),
                        TRELM_GetDouble(h, "h_Sp"));
    if (bTwoParts)
      WriteGroupAtMembers(k.verb[bLeft ? 2 : 3], h, 83, 0.0, 0.0, 0.0, 0.0);
    else
      WriteGroupAtMembers(k.verb[bLeft ? 2 : 3], h, 83, jointB, jointH, kb.GetValue(), TRELM_GetDouble(h, "h_Kb"));
  }
}

// ---- Foot points

int CDachFootPointDetailWriter::WriteFootPointDetails(TRELM_HANDLE hInput, int n)
{
  if (m_pRoof->m_Eipu.fuss.fuss_chk != 1)
    return n;
  const CString module = Module();
  const int nSides = (module == "H4" || module == "H5" || module == "H6") ? 1 : 2;
  for (int side = 0; side < nSides; ++side)
    if (const TRELM_HANDLE h = AddDetail(hInput, n))
      WriteFootPointDetail(h, side);
  return n;
}

void CDachFootPointDetailWriter::WriteFootPointDetail(TRELM_HANDLE h, int nSide)
{
  CDachData& r = *m_pRoof;
  DACH_EipuFussType& f = r.m_Eipu.fuss;
  const DACH_QuerType& q = r.m_Quer;
  const bool bLeft = nSide == 0;
  const bool bFootPurlin = f.FusspktTyp == 1;
  const bool bSingle = Module() == "H5" || Module() == "H6";
  const CBauteil& given = f.bauteil[bLeft ? DACH_PFETTE_L : DACH_PFETTE_R];
  CBauteil purlin = IsClassic() ? Filled(given, 14.0, 14.0, q.material) : given;
  WriteDetailHeader(h);
  if (bFootPurlin)
    m_strBuffer = bSingle ? "Fußpunkt" : bLeft ? "Fußpunkt links" : "Fußpunkt rechts";
  else
    m_strBuffer = bSingle ? "Auskl. Fuß" : bLeft ? "Auskl. Fuß links" : "Auskl. Fuß rechts";
  const CString strName = m_strBuffer;
  WriteIdentity(h, bFootPurlin ? 4 : 3, strName, strName, bLeft ? 6 : 7);

  if (bFootPurlin) {
    if (IsClassic()) {
      // the single point's birdsmouth: the document's geometry, its fixed values where the
      // document holds none (a birdsmouth 3 cm deep: its seat and plumb face bear the rafter's
      // support force at an angle to the grain (6.16), which 2 cm leave overloaded in steep roofs)
      WriteD(h, "a1", Given(bLeft ? f.fuss_a10 : f.fuss_a11, 10.0));
      WriteD(h, "a2", Given(bLeft ? f.fuss_a20 : f.fuss_a21, 30.0));
      WriteD(h, "l", Given(bLeft ? f.fuss_l0 : f.fuss_l1, 50.0));
      WriteD(h, "tv", Given(bLeft ? f.fuss_tv0 : f.fuss_tv1, 3.0));
      WritePlain(h, "ho", 0.0);
      TRELM_SetInt(h, "ver", 1);
      for (LPCTSTR key : {"VMTyp", "Durchm", "SiBo"})
        TRELM_SetInt(h, key, 0);
      // bolts of 4.6 (class index 1), the lowest class of EN 1993-1-8 Table 3.1
      TRELM_SetInt(h, "Fest", 1);
    } else {
      WriteD(h, "a1", bLeft ? f.fuss_a10 : f.fuss_a11);
      WriteD(h, "a2", bLeft ? f.fuss_a20 : f.fuss_a21);
      WriteD(h, "l", bLeft ? f.fuss_l0 : f.fuss_l1);
      WriteD(h, "tv", bLeft ? f.fuss_tv0 : f.fuss_tv1);
      WriteD(h, "ho", bLeft ? f.fuss_ho0 : f.fuss_ho1);
      TRELM_SetInt(h, "ver", (bLeft ? f.fuss_versatz0 : f.fuss_versatz1) ? 1 : 0);
      const CVerbind& g = f.verb[nSide];
      TRELM_SetInt(h, "VMTyp", g.Typ);
      TRELM_SetInt(h, "Durchm", g.Durchm);
      TRELM_SetInt(h, "SiBo", g.dSB);
      // designed bolts are at least of 4.6 (class index 1), the lowest class of EN 1993-1-8
      // Table 3.1, as the classic single point's; a check takes the class the document holds
      TRELM_SetInt(h, "Fest", r.m_Eipu.Nachweis ? g.Fest : std::max(g.Fest, 1));
    }
  } else if (!IsClassic()) {
    WriteD(h, "t", bLeft ? f.fuss_tv0 : f.fuss_tv1);
  }
  WriteMember(purlin, h, bFootPurlin ? "Fusspfette" : "Mittelpfette");
  WriteD(h, "b_Sp", bLeft ? q.lb : q.rb);
  WriteDepth(h, "h_Sp", bLeft ? 0 : 1);
  double alpha = r.m_Syst.bauteil[bLeft ? 0 : 1].alpha.GetValue();
  if (bLeft && Module() == "H5")
    alpha = HipInclination();
  else if (bLeft && Module() == "H6")
    alpha = ValleyInclination();
  WritePlain(h, "Alpha_Sp", alpha);
  if (!bFootPurlin) {
    if (IsClassic()) {
      TRELM_SetInt(h, "rechneAnker", f.FusspktVerExist);
      TRELM_SetInt(h, "horizontal", f.FusspktVerHori);
    } else {
      WriteAnchorage(f.verankerung[nSide], h, 0);
    }
  }
}

// ---- Intermediate supports

int CDachIntermediateDetailWriter::WriteIntermediateSupportDetail(TRELM_HANDLE hInput, int n)
{
  CDachData& r = *m_pRoof;
  DACH_EipuZwischenType& z = r.m_Eipu.zwischen;
  if (z.zwischen_chk != 1)
    return n;
  const CString module = Module();
  const bool bHip = module == "H5", bValley = module == "H6";

  // the supports that get a detail, each with the side it belongs to and where the document
  // holds it: the member element and its place among that member's supports, by which the
  // calculation hands the detail its loads (its description is the user's text, no key)
  struct Selected
  {
    DACH_LagerType support;
    bool bRight;
    int nMember, nPlace;
  };
  std::vector<Selected> selected;
  auto take = [&](const std::vector<DACH_LagerType>& list, int nMember, bool bSort, bool bRidgeToo, bool bRight) {
    std::vector<Selected> own;
    for (std::size_t i = 0; i < list.size(); ++i)
      own.push_back({list[i], bRight, nMember, static_cast<int>(i)});
    if (bSort)
      std::stable_sort(own.begin(), own.end(),
                       [](const Selected& a, const Selected& b) { return CDachData::SupportLess(a.support, b.support); });
    for (const Selected& s : own)
      if (s.support.art == 3 || (bRidgeToo && s.support.art == 2))
        selected.push_back(s);
  };
  if (bHip)
    take(r.m_Syst.grat.lager, 5, true, true, false);
  else if (bValley)
    take(r.m_Syst.kehl.lager, 6, true, true, false);
  else {
    take(r.m_Syst.bauteil[0].lager, r.m_Syst.bauteil[0].art, true, module == "H4", false);
    take(r.m_Syst.bauteil[1].lager, r.m_Syst.bauteil[1].art, false, false, true);
  }

  const bool bLetters = module == "H4" || bHip || bValley;
  int nWritten = 0;
  for (const Selected& sel : selected) {
    const TRELM_HANDLE h = AddDetail(hInput, n);
    if (!h)
      continue;
    const bool bRight = sel.bRight;
    m_strBuffer.Format("Lager %s", (LPCTSTR)sel.support.desc);
    const CString strName = m_strBuffer;
    if (bLetters && !bRight)
      m_strBuffer.Format("Lager %c", 'B' + nWritten);
    const CString strExt = m_strBuffer;
    // the middle purlin the document holds; where it holds none, the single point's 14/24 (the
    // anchor's nails pull across its grain, which a 14 cm deep purlin cannot take from a roof
    // the wind lifts)
    const CBauteil& given = z.bauteil[(bRight || bValley) ? DACH_PFETTE_R : DACH_PFETTE_L];
    CBauteil purlin = IsClassic() ? Filled(given, 14.0, 24.0, r.m_Quer.material) : given;
    WriteDetailHeader(h);
    WriteIdentity(h, 3, strName, strExt, 8 + nWritten);
    TRELM_SetInt(h, "LagerBauteil", sel.nMember);
    TRELM_SetInt(h, "LagerNr", sel.nPlace);
    ++nWritten;
    const DACH_QuerType& q = r.m_Quer;
    WriteD(h, "b_Sp", bRight ? q.rb : q.lb);
    WriteDepth(h, "h_Sp", bRight ? 1 : 0);
    if (bHip)
      WritePlain(h, "Alpha_Sp", HipInclination());
    else if (bValley)
      WritePlain(h, "Alpha_Sp", ValleyInclination());
    else
      WriteD(h, "Alpha_Sp", r.m_Syst.bauteil[bRight ? 1 : 0].alpha);
    const CDouble& tv = bRight ? z.zwischen_tv_r : z.zwischen_tv_l;
    WriteD(h, "t", IsClassic() ? Given(tv, 2.0) : tv);
    if (IsClassic()) {
      TRELM_SetInt(h, "rechneAnker", z.ZwischenpktVerExist);
      TRELM_SetInt(h, "horizontal", z.ZwischenpktVerHori);
    } else {
      WriteAnchorage(z.verankerung[bRight ? 1 : 0], h, 0);
    }
    WriteMember(purlin, h, "Mittelpfette");
  }
  return n;
}

int WriteConnectionDetails(CDachData& roof, TRELM_HANDLE hInput)
{
  CDachRidgeDetailWriter ridge;
  CDachCollarBeamDetailWriter collar;
  CDachFootPointDetailWriter foot;
  CDachIntermediateDetailWriter intermediate;
  ridge.SetRoof(&roof);
  collar.SetRoof(&roof);
  foot.SetRoof(&roof);
  intermediate.SetRoof(&roof);
  int n = ridge.WriteRidgePointDetail(hInput, 0);
  n = collar.WriteCollarBeamDetails(hInput, n);
  n = foot.WriteFootPointDetails(hInput, n);
  return intermediate.WriteIntermediateSupportDetail(hInput, n);
}

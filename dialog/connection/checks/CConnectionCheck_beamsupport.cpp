// CConnectionCheck: the support of a beam (H7) in its four forms by "Art" of "anschluss": 0 a
// formed steel part, 1 cross pressure on a beam or sill, 2 a notched end (reinforced or not),
// 3 a tenon.
#include "CConnectionCheck.h"

#include "CVerbind.h"
#include "CVerstaerkung.h"
#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

BYTE CConnectionCheck::CheckBeamSupport(CPlausiMessageList* pMessages, BOOL bCallerData)
{
  m_bOwnProgram = m_strProgName == "TIRSK";
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  if (!hAnschluss)
    return FALSE;
  ListMoistureClasses();
  m_nFeuchte = m_bOwnProgram ? std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")))
                             : TRELM_GetInt(m_hInput, "nutzklasse");
  m_dAnteilG = TRELM_GetDouble(hAnschluss, "AnteilG");
  const int nArt = TRELM_GetInt(hAnschluss, "Art");
  if (nArt < 0 || nArt > 3)
    return Empty(pMessages);
  SetupMember(m_hInput, 0, "balken_0", 0);
  SetupMember(m_hInput, 1, "balken_1", 0);
  if (!m_bOwnProgram && bCallerData)
  {
    CBauteil& m = m_Members[nArt == 2 ? 1 : 0];
    m.b.SetValue(TRELM_GetDouble(m_hData, "b"));
    m.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  const bool bLoads = m_bOwnProgram || bCallerData;
  if (bLoads)
    LoadCaseCount(pMessages);
  switch (nArt)
  {
  case 0:
    CheckFormedPartSupport(pMessages, bLoads);
    break;
  case 1:
    CheckBeamCrossPressure(pMessages, hAnschluss, bLoads);
    break;
  case 2:
    if (!CheckNotchedSupport(pMessages, hAnschluss, bLoads))
      return FALSE;
    break;
  default:
    CheckTenon(pMessages, bLoads);
    break;
  }
  return Empty(pMessages);
}

void CConnectionCheck::TestSupportShare(CPlausiMessageList* pMessages)
{
  if (m_nNorm == 2 && m_nNAD == 3 && (m_dAnteilG < 0.0 || m_dAnteilG > 1.0))
    AddMessage(pMessages, 207, 3, 0, 0, 0);
}

bool CConnectionCheck::AnySupportLoad(const std::vector<LPCTSTR>& own, const std::vector<LPCTSTR>& other) const
{
  const std::vector<LPCTSTR>& keys = m_bOwnProgram ? own : other;
  const int nCount = LoadCaseBound(m_hData);
  for (int i = 0; i < nCount; ++i)
  {
    const TRELM_HANDLE h = LoadCase(i);
    if (!h)
      continue;
    for (LPCTSTR key : keys)
      if (TRELM_GetDouble(h, key) != 0.0)
        return true;
  }
  return false;
}

void CConnectionCheck::CheckFormedPartSupport(CPlausiMessageList* pMessages, bool bLoads)
{
  const CBauteil& main = m_Members[1];
  const CBauteil& secondary = m_Members[0];
  if (main.h.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, MemberIndex(main), 1, 2, 0, 6);
  if (main.b.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, MemberIndex(main), 0, 2, 0, 4);
  if (secondary.h.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, MemberIndex(secondary), 1, 2, 1, 6);
  if (secondary.b.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, MemberIndex(secondary), 0, 2, 1, 4);
  if (main.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 0, 14, 1);
  if (secondary.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 1, 14, 1);
  if (m_bOwnProgram)
  {
    // The parts' approvals take the density at 460 kg/m³ at most.
    if (main.rho > 460.0)
      AddMessage(pMessages, 218, 2, 0, 14, 1, 0);
    if (secondary.rho > 460.0)
      AddMessage(pMessages, 218, 2, 1, 14, 1, 0);
    NoteKerto(pMessages, {{1, {2, 0, 14}}, {0, {2, 1, 14}}});
  }
  TestSupportShare(pMessages);
  if (bLoads && !AnySupportLoad({"Az", "Ax", "Ay"}, {"A", "Ax", "Ay"}))
    AddMessage(pMessages, 3, 3, 3, 0, 0);
}

void CConnectionCheck::CheckBeamCrossPressure(CPlausiMessageList* pMessages, TRELM_HANDLE hAnschluss, bool bLoads)
{
  const CBauteil& support = m_Members[1];
  const CBauteil& beam = m_Members[0];
  const int nTypC = TRELM_GetInt(hAnschluss, "TypC");
  const bool bSill = nTypC == 4;
  if (support.h.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, MemberIndex(support), 1, 2, 4, 6);
  if (support.b.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, MemberIndex(support), 0, 2, 4, 4);
  if (beam.h.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, MemberIndex(beam), 1, 2, 5, 6);
  // On a sill the contact is the support depth; on a beam the beam's width.
  if (bSill && TRELM_GetDouble(hAnschluss, "AufT") == 0.0)
    AddMissingSize(pMessages, KeyOf(hAnschluss, "AufT"), 2, 4, 3);
  if (!bSill && beam.b.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, MemberIndex(beam), 0, 2, 5, 4);
  if (support.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 4, 14, 1);
  if (beam.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 5, 14, 1);
  if ((TRELM_GetInt(hAnschluss, "Eine") == 0 || bSill) && !(TRELM_GetDouble(hAnschluss, "Abst") > 0.0))
    AddMessage(pMessages, 83, 2, 5, 0, 1);
  NoteKerto(pMessages, {{1, {2, 4, 14}}, {0, {2, 5, 14}}});
  if (m_nNorm == 2 && m_nNAD == 3 && bSill && support.h.GetValue() > 40.0)
    AddMessage(pMessages, 206, 2, 4, 6, 1);
  TestSupportShare(pMessages);
  if (bLoads && !AnySupportLoad({"Nb", "Qz", "My", "Az"}, {"N", "Q", "M", "A"}))
    AddMessage(pMessages, 3, 3, 6, 0, 0);
}

bool CConnectionCheck::CheckNotchedSupport(CPlausiMessageList* pMessages, TRELM_HANDLE hAnschluss, bool bLoads)
{
  if (!TRELM_FindFirstChild(m_hInput, "Ausklinkung"))
    return false;
  CVerstaerkung notch;
  CVerbind& g = *notch.m_pGroup;
  g.SetDesignCode(m_nNorm, m_nNAD);
  g.SetConnectionSystem(10);
  notch.ReadFromDocument(m_hInput, 0.0, "Ausklinkung", TRUE);
  const double aufT = TRELM_GetDouble(hAnschluss, "AufT");
  const CBauteil& beam = m_Members[1];
  const double h = beam.h.GetValue(), b = beam.b.GetValue();
  const double c = notch.c.GetValue(), he = notch.he.GetValue(), le = notch.le.GetValue();
  if (h == 0.0)
    AddMissingMemberSize(pMessages, 1, 1, 2, 7, 6);
  if (b == 0.0)
    AddMissingMemberSize(pMessages, 1, 0, 2, 7, 4);
  if (beam.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 7, 14, 1);
  if (aufT == 0.0)
    AddMissingSize(pMessages, KeyOf(hAnschluss, "AufT"), 2, 8, 3);
  if (c == 0.0)
    AddMissingSize(pMessages, "Ausklinkung\\c", 2, 8, 33);
  if (he == 0.0)
    AddMissingSize(pMessages, "Ausklinkung\\he", 2, 8, 34);
  if (c < aufT / 2.0)
    AddMessage(pMessages, 216, 2, 8, 33, 1);
  if (h <= he)
    AddMessage(pMessages, 217, 2, 8, 34, 1);
  if (m_bOwnProgram)
  {
    NoteKerto(pMessages, {{1, {2, 7, 14}}});
    if (he != 0.0 && c / he > 1.0)
      AddMessage(pMessages, 204, 2, 8, 33, 1, 0);
  }
  if (h - he <= 0.001)
    AddMessage(pMessages, 219, 2, 8, 34, 1);
  if (m_nNorm == 2)
  {
    if (m_nNAD == 3 && c > he)
      AddMessage(pMessages, 230, 2, 8, 33, 1);
    // The German annex limits the cut to 24°.
    if (m_nNAD == 1 && le != 0.0 && std::atan((h - he) / le) * 180.0 / kPi > 24.0)
      AddMessage(pMessages, 117, 2, 8, 35, 1);
  }
  if (notch.brac == 0)
  {
    if (m_nFeuchte == 2)
      AddMessage(pMessages, 222, 2, 9, 18, 1);
  }
  else if (notch.out != 0)
  {
    if (notch.tb.GetValue() == 0.0)
      AddMissingSize(pMessages, "Ausklinkung\\tb", 2, 9, 20);
    if (notch.lb.GetValue() == 0.0)
      AddMissingSize(pMessages, "Ausklinkung\\lb", 2, 9, 21);
  }
  else
  {
    CDouble zero, one;
    zero.SetValue(0.0);
    one.SetValue(1.0);
    g.SetMemberMaterials(beam.Mat, beam.Mat);
    g.SetInternalForces(zero, one, zero);
    g.UpdateMinimumDistances(8);
    if (2.0 * g.min_ars.GetValue() + g.min_aus.GetValue() > b)
      AddMessage(pMessages, 220, 2, 9, 5, 1);
    if (g.AnzF <= 0)
      AddMessage(pMessages, 221, 2, 9, 5, 1);
    if (g.IsGlued())
    {
      const double d = 20.0 * g.GetFastenerRadius();   // mm
      const double lmin = std::max(0.5 * d * d, 10.0 * d) / 10.0;   // cm
      if (lmin > std::min(he, h - he))
        AddMessage(pMessages, 174, 2, 9, 2, 1);
    }
  }
  if (!bLoads)
    return true;
  const bool bOwn = m_bOwnProgram;
  const bool bLeft = TRELM_GetInt(hAnschluss, "TypN") == 0;
  const int nCount = LoadCaseBound(m_hData);
  int nLoads = 0;
  for (int i = 0; i < nCount; ++i)
  {
    const TRELM_HANDLE hCase = LoadCase(i);
    if (!hCase)
      continue;
    const double A = TRELM_GetDouble(hCase, bOwn ? "Az" : "A");
    if (A == 0.0)
      continue;
    ++nLoads;
    int nClass = TRELM_GetInt(hCase, bOwn ? "HZ" : "kled");
    if (m_nNorm != 0 && nClass > 9)
      nClass = 1;
    const bool bOwnSide = (A > 0.0 && bLeft) || (A < 0.0 && !bLeft);
    if (m_nNorm == 1 && nClass <= 3 && notch.brac == 0 && bOwnSide)
    {
      if (h != 0.0 && he / h < 0.5)
        AddMessage(pMessages, 223, 2, 8, 34, 1);
      if (c > 0.4 * h)
        AddMessage(pMessages, 224, 2, 8, 33, 1);
    }
  }
  if (nLoads == 0)
    AddMessage(pMessages, 3, 3, 10, 0, 0);
  return true;
}

void CConnectionCheck::CheckTenon(CPlausiMessageList* pMessages, bool bLoads)
{
  const CBauteil& main = m_Members[1];
  const CBauteil& secondary = m_Members[0];
  const double ao = TRELM_GetDouble(m_hInput, "Zapfen_ao"), ht = TRELM_GetDouble(m_hInput, "Zapfen_h");
  const double t = TRELM_GetDouble(m_hInput, "Zapfen_t"), bt = TRELM_GetDouble(m_hInput, "Zapfen_b");
  const double dh = TRELM_GetDouble(m_hInput, "Zapfen_dh");
  const double h1 = main.h.GetValue(), b1 = main.b.GetValue();
  const double h0 = secondary.h.GetValue(), b0 = secondary.b.GetValue();
  // The overhangs: below the tenon on the secondary beam; above and below the mortise in the main beam.
  const double au = h0 - ao - ht;
  const double aoMain = ao + dh, auMain = h1 - dh - ao - ht;
  const auto outside = [](double v, double lo, double hi) { return v < lo || v > hi; };
  NoteKerto(pMessages, {{1, {2, 11, 2}}, {0, {2, 12, 2}}});

  if (m_nNorm == 0)
  {
    // The grades as the material catalogue names them ("NH S10") and with a space ("NH S 10").
    const auto solid = [](CString mat) {
      mat.Remove(' ');
      return mat == "NHS10" || mat == "NHMS10" || mat == "NHS13";
    };
    if (!solid(main.Mat))
      AddMessage(pMessages, 48, 2, 11, 14, 1);
    if (!solid(secondary.Mat))
      AddMessage(pMessages, 48, 2, 12, 14, 1);
    if (au == 0.0 || ao == 0.0)
      AddMessage(pMessages, 49, 2, 13, 27, 1);
    if (h1 > 30.0)
      AddMessage(pMessages, 50, 2, 11, 6, 1);
    if (aoMain > auMain)
      AddMessage(pMessages, 51, 2, 13, 27, 1);
    if (b1 != 0.0 && outside(h1 / b1, 1.5, 2.5))
      AddMessage(pMessages, 52, 2, 11, 4, 1);
    if (h1 / 3.0 > auMain)
      AddMessage(pMessages, 53, 2, 13, 27, 1);
    if (ht > h1 / 3.0)
      AddMessage(pMessages, 54, 2, 13, 6, 1);
    if (t > bt)
      AddMessage(pMessages, 57, 2, 13, 13, 1);
    if (t > b1)
      AddMessage(pMessages, 57, 2, 13, 13, 1);
    if (ao == au)
    {
      if (ht < h0 / 6.0)
        AddMessage(pMessages, 56, 2, 13, 6, 1);
      else if (ht > h0 / 3.0)
        AddMessage(pMessages, 60, 2, 13, 6, 1);
      if (h0 > 24.0)
        AddMessage(pMessages, 50, 2, 12, 6, 1);
      if (t < 4.0)
      {
        if (m_bOwnProgram)
          AddMessage(pMessages, 59, 2, 13, 13, 1, 0);
      }
      else if (t > 6.0)
        AddMessage(pMessages, 57, 2, 13, 13, 1);
      if (bt != 0.0 && outside(h1 / bt, 1.5, 2.5))
        AddMessage(pMessages, 52, 2, 11, 4, 1);
      if (t > bt / 2.0)
        AddMessage(pMessages, 57, 2, 13, 13, 1);
    }
    else if (ao > au)
    {
      if (ht < h0 / 6.0)
        AddMessage(pMessages, 56, 2, 13, 6, 1);
      if (t > bt / 2.0)
        AddMessage(pMessages, 57, 2, 13, 13, 1);
      if (t > 6.0)
        AddMessage(pMessages, 57, 2, 13, 13, 1);
      if (h0 > 24.0)
        AddMessage(pMessages, 50, 2, 12, 6, 1);
      if (bt != 0.0 && outside(h0 / bt, 1.5, 2.5))
        AddMessage(pMessages, 52, 2, 12, 4, 1);
    }
    else
    {
      if (h0 > 30.0)
        AddMessage(pMessages, 50, 2, 12, 6, 1);
      if (std::fabs(ao + ht - 2.0 * h0 / 3.0) > 0.1)
        AddMessage(pMessages, 58, 2, 13, 6, 1);
      if (m_bOwnProgram && (t < 4.0 || t > 6.0))
        AddMessage(pMessages, 59, 2, 13, 13, 1, 0);
      if (t / 2.0 > (ao + ht) / 3.0)
        AddMessage(pMessages, 57, 2, 13, 13, 1);
    }
  }
  else if (m_nNorm == 1 || (m_nNorm == 2 && m_nNAD == 1))
  {
    if (h0 > 30.0)
      AddMessage(pMessages, 65, 2, 12, 6, 1);
    if (t > 6.0 || t < 1.5)
      AddMessage(pMessages, 64, 2, 13, 13, 1);
    if (b0 != 0.0 && outside(h0 / b0, 1.5, 2.5))
      AddMessage(pMessages, 52, 2, 12, 4, 1);
    if (au > ao)
      AddMessage(pMessages, 66, 2, 13, 27, 1);
    if (h0 != 0.0 && au / h0 > 1.0 / 3.0)
      AddMessage(pMessages, 187, 2, 13, 27, 1);
    if (ht < h0 / 6.0)
      AddMessage(pMessages, 56, 2, 13, 6, 1);
    if (t / 2.0 > 0.4 * h0)
      AddMessage(pMessages, 67, 2, 13, 13, 1);
  }

  const struct
  {
    double value;
    CString key;
    int nBlock, nRow;
  } sizes[] = {{h1, m_strSizeKeys[1][1], 11, 6}, {b1, m_strSizeKeys[1][0], 11, 4},
               {h0, m_strSizeKeys[0][1], 12, 6}, {b0, m_strSizeKeys[0][0], 12, 4},
               {ht, "Zapfen_h", 13, 6},          {bt, "Zapfen_b", 13, 4},
               {t, "Zapfen_t", 13, 13}};
  for (const auto& s : sizes)
    if (s.value == 0.0)
      AddMissingSize(pMessages, s.key, 2, s.nBlock, s.nRow);
  if (main.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 11, 14, 1);
  if (secondary.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 12, 14, 1);
  // The tenon must bear on the main beam.
  const double x = h1 - h0 - dh + au;
  if (x > h1)
    AddMessage(pMessages, 6, 2, 13, 28, 1);
  if (x <= 0.0)
    AddMessage(pMessages, 6, 2, 13, 28, 1);
  if (bt > b0)
    AddMessage(pMessages, 46, 2, 13, 4, 1);
  if (ht > h0)
    AddMessage(pMessages, 47, 2, 13, 6, 1);
  if (bLoads && !AnySupportLoad({"Nb", "Qz", "My", "Az"}, {"N", "Q", "M", "A"}))
    AddMessage(pMessages, 3, 3, 14, 0, 0);
}

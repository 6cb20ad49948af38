// CConnectionCalc: the support of a beam (H7, and the member program's codes 71 to 74): a formed
// steel part, cross pressure on a supporting beam or sill, a notched end support, or a tenon,
// chosen by "Art" of "anschluss".
#include "CConnectionCalc.h"

#include "CVerbind.h"
#include "CVerstaerkung.h"
#include "connection_store.h"

#include <haskel.h>

#include <algorithm>

namespace {

using connection_store::Indexed;

// The getters' message pointer: their texts are not read.
// Initial-exec: the library is loaded at run time, and the leak checker cannot walk a TLS
// block allocated on first use.
__attribute__((tls_model("initial-exec"))) thread_local const char* g_pszMessage = nullptr;

}  // namespace

// Order matters here: the required input and the plausibility check can stop the driver before
// anything is opened, then the results node and m_Support are filled, because every branch writes
// through the first and opens its session with the second. Each branch opens and closes its own
// session.
BYTE CConnectionCalc::CalcBeamSupport()
{
  // The empty list makes "anschluss" the only required child; what a single branch needs beyond
  // that, such as "Ausklinkung", is tested in the branch itself.
  const TRELM_HANDLE hAnschluss = FindRequiredInput({});
  if (!hAnschluss)
    return FALSE;
  if (!CheckPlausibility())
    return FALSE;
  OpenResultsNode(FALSE);
  m_Support = ReadSessionSettings(hAnschluss, MoistureReading::ByText, KcrPassing::Always);
  switch (TRELM_GetInt(hAnschluss, "Art"))
  {
  case 0:
    return CalcFormedPartSupport();
  case 1:
    return CalcBeamCrossPressure(hAnschluss);
  case 2:
    return CalcEndSupport(hAnschluss);
  case 3:
    return CalcTenon(hAnschluss);
  // An "Art" outside 0 to 3 counts as calculated: no session is opened and no load case is
  // written.
  default:
    return TRUE;
  }
}

// Relies on m_Support being filled beforehand by CalcBeamSupport. The caller owns the returned
// session and must end it with CloseSession, unless RunSupportSession has failed.
int CConnectionCalc::OpenSupportSession(int nKind)
{
  const int nSession = HASKEL_StartSession(nKind);
  HASKEL_SetCode(nSession, m_nNorm, m_nNAD);
  // Only a positive value switches the factor on; 0 and the -1 for "not passed" both reach the
  // library as 0.
  HASKEL_SetKCR(nSession, m_Support.nKcr > 0 ? 1 : 0);
  HASKEL_SetDampness(nSession, m_Support.nClass);
  return nSession;
}

// Children missing from the numbering are skipped, so a vector index is not a case number, while
// *pLast counts by the child's number. With only "lasten_0" and "lasten_2" present and loaded, the
// vector has 2 entries and *pLast is 3.
std::vector<CConnectionCalc::SupportLoad> CConnectionCalc::ReadSupportLoads(int* pLast) const
{
  static const LPCTSTR kOwn[] = {"Nb", "Qz", "My", "Az"};
  static const LPCTSTR kOther[] = {"N", "Q", "M", "A"};
  // Own positions and other programs store the same four values under different keys; both lists
  // must keep the order N, Q, M, A, since the callers pick forces by index.
  const LPCTSTR* keys = m_bOwnProgram ? kOwn : kOther;
  std::vector<SupportLoad> loads;
  *pLast = 0;
  const int nBound = LoadCaseBound(m_hData);
  for (int i = 0; i < nBound; ++i)
  {
    const TRELM_HANDLE h = TRELM_FindFirstChild(m_hData, Indexed("lasten_%ld", i));
    if (!h)
      continue;
    SupportLoad l;
    bool bForce = false;
    for (int k = 0; k < 4; ++k)
    {
      l.f[k] = TRELM_GetDouble(h, keys[k]);
      // A NaN compares unequal to 0 and therefore counts as a force, so a damaged case is not
      // dropped as empty.
      bForce = bForce || l.f[k] != 0.0;
    }
    l.nClass = SessionClass(TRELM_GetInt(h, m_bOwnProgram ? "HZ" : "kled"));
    l.bForce = bForce;
    // Marks the child at the upper bound, loaded or not; if that child is missing, no entry
    // carries the mark.
    l.bLast = i == nBound - 1;
    if (bForce)
      *pLast = i + 1;
    loads.push_back(l);
  }
  return loads;
}

// Call it once members, values and loads are in the session. On FALSE the session is already
// closed by RunCalculation, so callers return at once without CloseSession, and no case count is
// written.
BOOL CConnectionCalc::RunSupportSession(int nSession, TRELM_HANDLE hAnschluss, int nCases)
{
  PassPermanentShare(nSession, hAnschluss);
  if (!RunCalculation(nSession))
    return FALSE;
  WriteCaseCount(nCases);
  return TRUE;
}

// The loads go in as N, Q, M and A, and the results are written by the routine shared with the
// post on a sill. Member 0 is the one that takes the caller's width and height for another
// program's position; member 1 comes from the input as it is.
BYTE CConnectionCalc::CalcBeamCrossPressure(TRELM_HANDLE hAnschluss)
{
  const int nSession = OpenSupportSession(9);
  SetupCallerMember(0, "balken_0", 0);
  SetupMember(m_hInput, 1, "balken_1", 0);
  TransferMember(nSession, 1, 1);
  TransferMember(nSession, 0, 0);
  const int nTypC = TRELM_GetInt(hAnschluss, "TypC");
  // The library's type numbers leave out 3 here: "TypC" 0 and 1 become 1 and 2, while 2 and 3
  // become 4 and 5.
  const int nType = nTypC < 2 ? nTypC + 1 : nTypC + 2;
  HASKEL_PRESS_SetValues(nSession, nType, TRELM_GetInt(hAnschluss, "Eine") != 0 ? 1 : 0,
                         TRELM_GetDouble(hAnschluss, "Abst"), TRELM_GetDouble(hAnschluss, "SAbst"),
                         TRELM_GetDouble(hAnschluss, "ZaB"), TRELM_GetDouble(hAnschluss, "AufT"), 0);
  HASKEL_DeleteAllLoads(nSession);
  int nCases = 0;
  // The loads are read once, before the first pass, so nCases is final when the loop ends. An
  // empty case in the middle is still passed to hold its place in the numbering; only an empty one
  // at the upper bound is left out. Forces of 10, 0, 0 pass two cases and give nCases 1.
  for (const SupportLoad& l : ReadSupportLoads(&nCases))
    if (l.bForce || !l.bLast)
      HASKEL_SetLoadcase(nSession, l.f[0], l.f[1], l.f[2], l.f[3], 0.0, l.nClass);
  if (!RunSupportSession(nSession, hAnschluss, nCases))
    return FALSE;

  // Results must be fetched while the session is open, hence before CloseSession. The order of the
  // four values is free, as only their maximum is used.
  const CrossPressureGoverning g = WriteCrossPressureResults(nSession, m_hResults, nCases);
  const double governing[4] = {g.dBeam, g.dCross, g.dSill, g.dSection};
  if (!m_bOwnProgram)
    WriteSummary(*std::max_element(governing, governing + 4));
  return CloseSession(nSession);
}

// Three variants share this path: no reinforcement, boards outside, or screws inside. The variant
// decides what is passed before the calculation and which result groups are read and enter the
// utilisation afterwards.
BYTE CConnectionCalc::CalcEndSupport(TRELM_HANDLE hAnschluss)
{
  const TRELM_HANDLE hNotch = TRELM_FindFirstChild(m_hInput, "Ausklinkung");
  if (!hNotch)
    return FALSE;
  CVerstaerkung notch;
  notch.ReadFromDocument(m_hInput, 0.0, "Ausklinkung", FALSE);
  const bool bBraced = notch.brac == 1;
  // The outside flag counts only for a reinforced notch; a leftover "out" without "brac" is
  // ignored.
  const bool bOutside = bBraced && notch.out == 1;
  CStringArray materials;
  if (bOutside)
  {
    // A board outside the list has no values: stop before the session rather than read past it.
    const int nMaterials = ListSupportMaterials(materials);
    if (notch.Mat < 0 || notch.Mat >= nMaterials)
    {
      CString text;
      text.Format("Verstärkungsmaterial %d ist nicht vorhanden", notch.Mat);
      TRELM_SetString(TRELM_AddChildElement(m_hResult, "error"), "Message", text);
      return FALSE;
    }
  }
  const int nSession = OpenSupportSession(12);
  SetupCallerMember(1, "balken_1", 0);
  // The notched beam is member 1 in the context but member 0 in this session, which has no second
  // member.
  TransferMember(nSession, 1, 0);
  const double le = notch.le.GetValue();
  HASKEL_SUPPORT_SetSupportValues(nSession, TRELM_GetInt(hAnschluss, "TypN") != 0 ? 1 : 0, notch.c.GetValue(), le,
                                  notch.he.GetValue(), TRELM_GetDouble(hAnschluss, "AufT"));
  if (bOutside)
  {
    const CString board = materials[notch.Mat];
    HASKEL_SUPPORT_SetOutsideBracingValues(nSession, GetMaterialKindCode(board), notch.lb.GetValue(),
                                           notch.tb.GetValue(), GetMaterialValue(board, "ft0k"));
  }
  else if (bBraced)
  {
    // The screws as fastener group 1, in the notched beam on both sides.
    CVerbind& g = m_Groups[1];
    g.SetDesignCode(m_nNorm, m_nNAD);
    g.SetConnectionSystem(10);
    g.SetMemberMaterials(m_Members[1].Mat, m_Members[1].Mat);
    g.ReadFromDocument(hNotch, 70, true, false);
    const CBauteil& beam = m_Members[1];
    g.SetMemberSize(true, beam.b.GetValue(), beam.h.GetValue());
    g.SetMemberSize(false, beam.b.GetValue(), beam.h.GetValue());
    // The size index read from the input is kept across FillSizeList and put back, so the values
    // fetched below belong to the entered size whatever filling the list does to the index.
    const int nSize = g.Durchm;
    g.FillSizeList(true, false);
    g.Durchm = nSize;
    int nGrade = 0;
    g.GetSteelTensileStrength(nGrade);
    // Doubles the radius to a diameter and scales it by ten: a radius of 0.4 gives 8.
    const double d = 20.0 * g.GetFastenerRadius();
    // A negative diameter: the screws come from below.
    HASKEL_SetInsideBracingValues(nSession, g.GetConnectorTypeIndex(), g.vonOben == 1 ? d : -d, g.AnzF, nGrade);
    // Their length: the side of the crack they reach into depends on it.
    double dims[6] = {};
    g.GetFastenerDimensions(dims[0], dims[1], dims[2], dims[3], dims[4], dims[5]);
    HASKEL_SetInsideBracingValues2(nSession, dims[2], dims[1]);
    SetFastenerDesign(nSession, 1);
  }
  HASKEL_DeleteAllLoads(nSession);
  int nLast = 0;
  const std::vector<SupportLoad> loads = ReadSupportLoads(&nLast);
  int nCases = 0;
  // Only the support force matters here, so the count is taken from it and not from nLast, which
  // also reacts to N, Q and M. Every entry is passed, an empty last one included. Support forces
  // of 12, 0, 8, 0 pass four cases and give nCases 3.
  for (std::size_t i = 0; i < loads.size(); ++i)
  {
    HASKEL_SUPPORT_SetLoadcase(nSession, loads[i].f[3], loads[i].nClass);
    if (loads[i].f[3] != 0.0)
      nCases = static_cast<int>(i) + 1;
  }
  if (!RunSupportSession(nSession, hAnschluss, nCases))
    return FALSE;

  // Case 0 holds the governing values, so the loop runs once even when no case has a support
  // force.
  for (long lf = 0; lf <= nCases; ++lf)
  {
    const TRELM_HANDLE h = LoadCaseNode(lf);
    double w[9] = {};
    HASKEL_SUPPORT_GetResultsWithoutBracing(nSession, lf, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6], &w[7],
                                            &w[8], &g_pszMessage);
    const LPCTSTR withoutKeys[] = {"Td", "zTd", "kv", "rTd", "sc90d", "rsc90d", "Aeff", "kc90", "Az"};
    for (int k = 0; k < 9; ++k)
      TRELM_SetDouble(h, withoutKeys[k], w[k]);
    // u collects the largest utilisation of the case, starting with "rsc90d". The shear value
    // "rTd" joins only without reinforcement; a reinforced notch uses "rTd_v" in its place.
    double u = w[5];
    if (!bBraced)
      u = std::max(u, w[3]);
    else
    {
      // the reinforced notch's residual section in shear, k_v = 1 (DIN EN 1995-1-1/NA, NCI to 6.5.2)
      double v[3] = {};
      HASKEL_SUPPORT_GetResultsReinforcedShear(nSession, lf, &v[0], &v[1], &v[2], &g_pszMessage);
      const LPCTSTR keys[] = {"Td_v", "zTd_v", "rTd_v"};
      connection_store::WriteNumbers(h, keys, v);
      u = std::max(u, v[2]);
    }
    // Without a length "le" there is no cut-fibre check: its keys are not written and u stays as
    // it is.
    if (le != 0.0)
    {
      double c[5] = {};
      HASKEL_SUPPORT_GetResultsCuttedFibre(nSession, lf, &c[0], &c[1], &c[2], &c[3], &c[4], &g_pszMessage);
      const LPCTSTR keys[] = {"Md", "rel_RmAlphad", "fmd", "fvd", "kmAlpha"};
      connection_store::WriteNumbers(h, keys, c);
      u = std::max(u, c[1]);
    }
    if (bOutside)
    {
      double o[5] = {};
      HASKEL_SUPPORT_GetResultsWithOutsideBracing(nSession, lf, &o[0], &o[1], &o[2], &o[3], &o[4], &g_pszMessage);
      const LPCTSTR keys[] = {"Ft90d", "tefd", "rtefd", "st0d", "rst0d"};
      connection_store::WriteNumbers(h, keys, o);
      u = std::max({u, o[2], o[4]});
    }
    else if (bBraced)
    {
      double o[3] = {};
      HASKEL_SUPPORT_GetResultsWithInsideBracing(nSession, lf, &o[0], &o[1], &o[2], &g_pszMessage);
      const LPCTSTR keys[] = {"Ft90d", "Rad", "rRad"};
      connection_store::WriteNumbers(h, keys, o);
      u = std::max(u, o[2]);
    }
    // Only the governing case feeds the summary; for the other cases u is computed but not stored.
    if (lf == 0 && !m_bOwnProgram)
      WriteSummary(u);
  }
  return CloseSession(nSession);
}

// The tenon's dimensions come from the input element itself, while "anschluss" serves only for the
// permanent share. The members swap places on transfer: context member 1 becomes library member 0
// and the other way round.
BYTE CConnectionCalc::CalcTenon(TRELM_HANDLE hAnschluss)
{
  const int nSession = OpenSupportSession(7);
  SetupCallerMember(0, "balken_0", 0);
  SetupMember(m_hInput, 1, "balken_1", 0);
  TransferMember(nSession, 1, 0);
  TransferMember(nSession, 0, 1);
  HASKEL_TENON_SetTenonValues(nSession, TRELM_GetDouble(m_hInput, "Zapfen_b"), TRELM_GetDouble(m_hInput, "Zapfen_h"),
                              TRELM_GetDouble(m_hInput, "Zapfen_t"), TRELM_GetDouble(m_hInput, "Zapfen_ao"),
                              TRELM_GetDouble(m_hInput, "Zapfen_dh"));
  HASKEL_DeleteAllLoads(nSession);
  int nCases = 0;
  for (const SupportLoad& l : ReadSupportLoads(&nCases))
    if (l.bForce || !l.bLast)
      HASKEL_TENON_SetLoadcase(nSession, l.f[0], l.f[1], l.f[2], l.f[3], l.nClass);
  if (!RunSupportSession(nSession, hAnschluss, nCases))
    return FALSE;

  int decisive[4] = {};   // LFL, LFZ, LFHS, LFHT
  // The governing values stay 0 unless the library names one of the written cases.
  double governing[4] = {};   // rel_Loch, rel_Zapfen, rel_Sigma, rel_Schub
  for (long lf = 0; lf <= nCases; ++lf)
  {
    const TRELM_HANDLE h = LoadCaseNode(lf);
    // The decisive case numbers have to be known before any case is compared with them, so they
    // are fetched in the first pass.
    if (lf == 0)
    {
      HASKEL_GetDecisiveLC(nSession, &decisive[0], &decisive[1], &decisive[2], &decisive[3], &g_pszMessage);
      int k = 0;
      for (LPCTSTR key : {"LFL", "LFZ", "LFHS", "LFHT"})
        TRELM_SetInt(h, key, decisive[k++]);
    }
    double t[6] = {}, hole[8] = {}, area[4] = {}, st[8] = {};
    HASKEL_TENON_GetResultsTenon(nSession, lf, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &g_pszMessage);
    HASKEL_TENON_GetResultsMainBeamHole(nSession, lf, &hole[0], &hole[1], &hole[2], &hole[3], &hole[4], &hole[5],
                                        &hole[6], &hole[7], &g_pszMessage);
    HASKEL_TENON_GetResultsMainBeamArea(nSession, lf, &area[0], &area[1], &area[2], &area[3], &g_pszMessage);
    HASKEL_GetResultsMainBeamStresses(nSession, lf, &st[0], &st[1], &st[2], &st[3], &st[4], &st[5], &st[6], &st[7],
                                      &g_pszMessage);
    const LPCTSTR tenonKeys[] = {"m_f_KZ", "m_f_KA", "m_f_KU", "m_f_KV", "m_f_zulQ", "rel_Zapfen"};
    const LPCTSTR holeKeys[] = {"m_f_TauNull", "m_f_KTau", "m_f_KL", "m_f_KZL", "m_f_KR", "m_f_KS", "m_f_ZulFL", "rel_Loch"};
    const LPCTSTR areaKeys[] = {"Netto_A", "Netto_I", "Netto_W", "m_f_QFlaeche"};
    const LPCTSTR stressKeys[] = {"Sigma", "Schub", "rel_Sigma", "rel_Schub", "SigmaOL", "SigmaOR", "SigmaUL", "SigmaUR"};
    for (int k = 0; k < 6; ++k)
      TRELM_SetDouble(h, tenonKeys[k], t[k]);
    for (int k = 0; k < 8; ++k)
      TRELM_SetDouble(h, holeKeys[k], hole[k]);
    for (int k = 0; k < 4; ++k)
      TRELM_SetDouble(h, areaKeys[k], area[k]);
    for (int k = 0; k < 8; ++k)
      TRELM_SetDouble(h, stressKeys[k], st[k]);
    // Same order as decisive and governing: hole, tenon, bending stress, shear stress. With
    // decisive numbers 2, 1, 2, 1, "rel_Loch" is taken from case 2 and "rel_Zapfen" from case 1. A
    // number above nCases matches no pass and leaves its value at 0.
    const double values[4] = {hole[7], t[5], st[2], st[3]};
    for (int k = 0; k < 4; ++k)
      if (lf == decisive[k])
        governing[k] = values[k];
  }
  // Must follow the loop: its first pass wrote case 0's own utilisations under these four keys,
  // and they are replaced here by those of the decisive cases.
  const TRELM_HANDLE hFirst = LoadCaseNode(0);
  TRELM_SetDouble(hFirst, "rel_Zapfen", governing[1]);
  TRELM_SetDouble(hFirst, "rel_Loch", governing[0]);
  TRELM_SetDouble(hFirst, "rel_Sigma", governing[2]);
  TRELM_SetDouble(hFirst, "rel_Schub", governing[3]);
  if (!m_bOwnProgram)
    WriteSummary(*std::max_element(governing, governing + 4));
  return CloseSession(nSession);
}

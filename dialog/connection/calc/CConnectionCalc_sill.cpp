// CConnectionCalc: a timber post on a timber sill (connection type H9 and the post program): the
// sill's cross pressure designed in a session of the design library, or a steel post base
// chosen from the catalogue of formed parts.
#include "CConnectionCalc.h"

#include "CFormedPart.h"
#include "CVerankerung.h"
#include "post_base.h"
#include "toolbox_utilities.h"
#include "connection_store.h"

#include <haskel.h>

#include <algorithm>

namespace {

using connection_store::Indexed;

// The getters' message pointer: their texts are not read.
// Initial-exec: the library is loaded at run time, and the leak checker cannot walk a TLS
// block allocated on first use.
__attribute__((tls_model("initial-exec"))) thread_local const char* g_pszMessage = nullptr;

// k_mod of the post program's formed parts by load-duration class: service class 3 (index 2)
// and the others. Class 5, short/very short of wind, counts as short: the parts' resistances
// know no combined class, and short is the safe side.
double PostBaseKmod(int nClass, int nService)
{
  static const double kWet[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
  static const double kDry[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
  const double* row = nService == 2 ? kWet : kDry;
  if (nClass == 5)
    return row[3];
  if (nClass >= 4 && nClass <= 9)
    return row[4];
  return row[std::clamp(nClass, 0, 3)];
}

}  // namespace

int CConnectionCalc::SessionClass(int nClass) const
{
  return (m_nNorm != 0 && nClass > 9) ? 1 : nClass;
}

std::unique_ptr<CFormedPart> CConnectionCalc::MakeFormedPart()
{
  return std::make_unique<CFormedPart>();
}

void CConnectionCalc::DesignFormedPartCase(CFormedPart& part, const double pForces[6], double dKmod, int nClass,
                                           int nService)
{
  part.DesignLoadCase(pForces[0], pForces[1], pForces[2], pForces[3], pForces[4], pForces[5], dKmod, dKmod, 1.3, 1.3,
                      nClass, nService);
}

void CConnectionCalc::ReadFormedPartResults(const CFormedPart& part, CAnkerDaten& sel)
{
  const CFormedPart::FormedPartResults& r = part.m_Decisive;
  for (int i = 0; i < CAnkerDaten::kDirections; ++i)
  {
    sel.Fd[i] = r.force[i];
    sel.Rk[i] = r.fc[i];
    sel.Rd[i] = r.fd[i];
    sel.rRd[i] = r.rel[i];
    sel.DirName[i] = r.names[i];
    sel.KLED[i] = r.kled[i];
  }
  sel.rRdv = r.relTotal;
  sel.KLED_Rdv = r.kledDecisive;
  const CFormedPart::FormedPartSelection& s = part.GetSelection();
  sel.Herst = r.strProducer;
  sel.VM1 = r.strType1;
  sel.VM2 = r.strType2;
  sel.Anz1 = s.nF1;
  sel.Anz2 = s.nF2;
  sel.nurH = s.nurH;
  sel.Typ = part.GetTypeName();
}

std::vector<CConnectionCalc::SillLoad> CConnectionCalc::ReadSillLoads(TRELM_HANDLE hData, int nCount, int* pLast) const
{
  std::vector<SillLoad> loads;
  for (int i = 0; i < nCount; ++i)
  {
    const TRELM_HANDLE h = TRELM_FindFirstChild(hData, Indexed("lasten_%ld", i));
    if (!h)
      continue;
    const double Az = TRELM_GetDouble(h, "Az");
    if (Az != 0.0)
      *pLast = i + 1;
    else if (i == nCount - 1)
      continue;
    loads.push_back({Az, SessionClass(TRELM_GetInt(h, "kled"))});
  }
  return loads;
}

CConnectionCalc::CrossPressureGoverning CConnectionCalc::WriteCrossPressureResults(int nSession, TRELM_HANDLE hNode,
                                                                                  int nCases)
{
  int decisive[4] = {};
  // A value of another kind must never be shown as a stress or utilisation: the governing values
  // stay 0 unless a decisive case is one of the written cases.
  CrossPressureGoverning governing = {};
  for (long lf = 0; lf <= nCases; ++lf)
  {
    const TRELM_HANDLE h = FindOrAddChild(hNode, Indexed("LF_%ld", lf));
    if (lf == 0)
    {
      HASKEL_PRESS_GetDecisiveLC(nSession, &decisive[0], &decisive[1], &decisive[2], &decisive[3], &g_pszMessage);
      int k = 0;
      for (LPCTSTR key : {"v01", "v02", "v03", "v04"})
        TRELM_SetInt(h, key, decisive[k++]);
    }
    double b[4] = {}, st[4] = {}, sec[4] = {}, cp[3] = {};
    HASKEL_PRESS_GetResultsBeams(nSession, 0, lf, &b[0], &b[1], &b[2], &b[3], &g_pszMessage);
    HASKEL_PRESS_GetResultsCillStresses(nSession, lf, &st[0], &st[1], &st[2], &st[3], &g_pszMessage);
    HASKEL_PRESS_GetResultsCillSection(nSession, lf, &sec[0], &sec[1], &sec[2], &sec[3], &g_pszMessage);
    HASKEL_PRESS_GetResultsCrossPressure(nSession, lf, &cp[0], &cp[1], &cp[2], &g_pszMessage);
    const struct
    {
      LPCTSTR key;
      double value;
    } values[] = {{"v08", b[0]},  {"v12", b[1]},   {"v14", b[2]},   {"v19", b[3]},  {"v05", st[0]},
                  {"v09", st[1]}, {"v06", st[2]},  {"v10", st[3]},  {"v15", sec[0]}, {"v16", sec[1]},
                  {"v17", sec[2]}, {"v13", sec[3]}, {"v07", cp[0]},  {"v11", cp[1]},  {"v18", cp[2]}};
    for (const auto& v : values)
      TRELM_SetDouble(h, v.key, v.value);
    if (lf == decisive[0])
      governing.dCross = cp[1];
    if (lf == decisive[1])
      governing.dBeam = b[1];
    if (lf == decisive[2])
      governing.dSill = st[1];
    if (lf == decisive[3])
      governing.dSection = st[3];
  }
  const TRELM_HANDLE hFirst = FindOrAddChild(hNode, "LF_0");
  TRELM_SetDouble(hFirst, "v12", governing.dBeam);
  TRELM_SetDouble(hFirst, "v11", governing.dCross);
  TRELM_SetDouble(hFirst, "v09", governing.dSill);
  TRELM_SetDouble(hFirst, "v10", governing.dSection);
  return governing;
}

BYTE CConnectionCalc::DesignCrossPressure(TRELM_HANDLE hNode, int nType, BOOL bSingle, double dDistance,
                                          double dMortise, const std::vector<SillLoad>& loads, int nCases,
                                          double* pGoverning)
{
  if (pGoverning)
    *pGoverning = 0.0;
  const int nSession = HASKEL_StartSession(9);
  HASKEL_SetCode(nSession, m_nNorm, m_nNAD);
  HASKEL_SetKCR(nSession, 0);
  HASKEL_SetDampness(nSession, std::max(0, m_nFeuchte));
  TransferMember(nSession, 0, 0);
  TransferMember(nSession, 1, 1);
  HASKEL_PRESS_SetValues(nSession, nType, bSingle ? 1 : 0, dDistance, 0.0, dMortise, 0.0, 0);
  HASKEL_DeleteAllLoads(nSession);
  for (const SillLoad& l : loads)
    HASKEL_SetLoadcase(nSession, 0.0, 0.0, 0.0, l.dAz, 0.0, l.nClass);
  HASKEL_SetPartofGforNAF(nSession, m_dAnteilG);
  const TRELM_HANDLE hSaved = m_hResults;
  m_hResults = hNode;
  if (!RunCalculation(nSession))
  {
    m_hResults = hSaved;
    return FALSE;
  }
  m_hResults = hSaved;

  const CrossPressureGoverning governing = WriteCrossPressureResults(nSession, hNode, nCases);
  if (pGoverning)
    *pGoverning = governing.dCross;
  return CloseSession(nSession);
}

BYTE CConnectionCalc::CalcCrossPressure()
{
  const TRELM_HANDLE hAnschluss = m_hInput ? TRELM_FindFirstChild(m_hInput, "anschluss") : 0;
  if (!hAnschluss || !m_hResult)
    return FALSE;
  ListMoistureClasses();
  const CString strFeuchte = TRELM_GetString(hAnschluss, "Feuchte");
  const int nArt = TRELM_GetInt(hAnschluss, "Art");
  m_hResults = m_hResult;
  const int nCount = LoadCaseBound(m_hInput);

  if (nArt != 0)
  {
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, strFeuchte));
    SetupMember(m_hInput, 0, "Stuetze1", 0);
    SetupMember(m_hInput, 1, "Schwelle", 0);
    int m = 0;
    const std::vector<SillLoad> loads = ReadSillLoads(m_hInput, nCount, &m);
    TRELM_SetInt(m_hResult, "v32", m);
    m_dAnteilG = TRELM_GetDouble(hAnschluss, "AnteilG");
    return DesignCrossPressure(m_hResult, TRELM_GetInt(hAnschluss, "Typ") == 1 ? 3 : 0,
                               TRELM_GetInt(hAnschluss, "Eine") != 0, TRELM_GetDouble(hAnschluss, "Abstand"),
                               TRELM_GetDouble(hAnschluss, "Zapfen"), loads, m, nullptr);
  }

  // A steel post base from the catalogue; its service class is -1 for a text not in the list.
  const std::unique_ptr<CFormedPart> pPart = MakeFormedPart();
  CFormedPart& part = *pPart;
  part.SetDesignCode(m_nNorm, m_nNAD);
  const int nService = FindStringNoCase(m_arrFeuchte, strFeuchte);
  m_nFeuchte = nService;
  // k_mod of solid softwood; a class the list does not have takes the wettest one, the safe side.
  const auto SolidTimberKmod = [this, nService](int nClass) {
    m_nFeuchte = nService >= 0 ? nService : static_cast<int>(m_arrFeuchte.GetSize()) - 1;
    const double k = m_nFeuchte >= 0 ? GetKmod(nClass, "C24", FALSE) : 0.0;
    m_nFeuchte = nService;
    return k;
  };
  CAnkerDaten sel;
  sel.ReadFromDocument(m_hInput, "Formteil");
  SetupMember(m_hInput, 0, "Stuetze1", 0);
  part.SetMember(true, m_Members[0]);
  part.SelectPartType(sel.Art, sel.Reihe, sel.Typ, false, true);
  for (int d = 0; d < 6; ++d)
    part.SetSignedDirection(d, false);

  int m = 0;
  const auto pass = [&] {
    for (int i = 0; i < nCount; ++i)
    {
      FindOrAddChild(m_hResult, Indexed("LF_%ld", i + 1));
      const TRELM_HANDLE h = TRELM_FindFirstChild(m_hInput, Indexed("lasten_%ld", i));
      if (!h)
        continue;
      double Ax = TRELM_GetDouble(h, "Ax"), Ay = TRELM_GetDouble(h, "Ay"), Az = TRELM_GetDouble(h, "Az");
      double Mx = TRELM_GetDouble(h, "Mx"), My = TRELM_GetDouble(h, "My");
      if (Ax != 0.0 || Ay != 0.0 || Az != 0.0 || Mx != 0.0 || My != 0.0)
        m = i + 1;
      else if (i == nCount - 1)
        continue;
      // Only the directions the part takes: compression (F1), uplift (F2), horizontal and moments.
      if (sel.F1vorh == 0)
        Az = std::min(0.0, Az);
      if (sel.F2vorh == 0)
        Az = std::max(0.0, Az);
      if (sel.H1vorh == 0)
        Ax = 0.0;
      if (sel.H2vorh == 0)
        Ay = 0.0;
      if (sel.M1vorh == 0)
        Mx = 0.0;
      if (sel.M2vorh == 0)
        My = 0.0;
      const int nClass = SessionClass(TRELM_GetInt(h, "kled"));
      const double forces[6] = {Az, Ax, Ay, Mx, My, 0.0};
      DesignFormedPartCase(part, forces, SolidTimberKmod(nClass == 5 ? 3 : nClass), nClass, nService);
    }
  };
  pass();
  ReadFormedPartResults(part, sel);
  // A part whose capacity depends on the sign of a force that acts both ways is designed again
  // with that direction signed.
  bool bSigned[6] = {};
  bool bAny = false;
  for (int j = 0; j < CAnkerDaten::kDirections; ++j)
    if (sel.rRd[j] != 0.0 && sel.rRd[(j + 6) % 12] != 0.0 && part.IsSignDependent(j))
      bSigned[j % 6] = bAny = true;
  if (bAny)
  {
    part.ClearResults();
    for (int d = 0; d < 6; ++d)
      part.SetSignedDirection(d, bSigned[d]);
    pass();
    ReadFormedPartResults(part, sel);
  }
  sel.WriteResultBlock(m_hResult, "Formteil");
  TRELM_SetInt(m_hResult, "v32", m);
  CStringArray notes;
  part.ReadPartNotes(notes);
  for (INT_PTR i = 0; i < notes.GetSize(); ++i)
    TRELM_SetString(m_hResult, Indexed("Note%ld", static_cast<long>(i)), notes[i]);
  TRELM_SetInt(m_hResult, "NumberOfNotes", static_cast<int>(notes.GetSize()));
  return TRUE;
}

BYTE CConnectionCalc::CalcPostOnSill()
{
  if (!m_hInput || !m_hData || !m_hResult)
    return FALSE;
  const TRELM_HANDLE hAll = FindOrAddChild(m_hResult, "all");
  if (TRELM_GetInt(m_hInput, "calc") == 0)
    return FALSE;
  const int nArt = TRELM_GetInt(m_hInput, "art");
  // Only a post base (0) and direct contact (1) are designed; nothing else may read as a design.
  if (nArt != 0 && nArt != 1)
  {
    TRELM_SetString(TRELM_AddChildElement(m_hResult, "error"), "Message", "Unbekannte Art des Stützenfußes");
    return FALSE;
  }
  ListMoistureClasses();
  m_nFeuchte = TRELM_GetInt(m_hInput, "nutzklasse");
  m_hResults = hAll;

  // The post: member 0.
  SetupPostProgramMember(*this, m_hInput, 0);
  const CBauteil& post = m_Members[0];

  const int nCount = LoadCaseBound(m_hData);
  int K = 0;
  if (nArt == 1)
  {
    SetupPostProgramMember(*this, m_hInput, 1);
    const std::vector<SillLoad> loads = ReadSillLoads(m_hData, nCount, &K);
    m_dAnteilG = 0.0;
    double dGoverning = 0.0;
    // The post at the sill's end spreads on one side only.
    if (!DesignCrossPressure(hAll, TRELM_GetInt(m_hInput, "Rand") == 1 ? 0 : 3, TRUE, 0.0, 0.0, loads, K,
                             &dGoverning))
      return FALSE;
    TRELM_DeleteAllElements(m_hResult, "result");
    const TRELM_HANDLE hSummary = TRELM_AddChildElement(m_hResult, "result");
    TRELM_SetString(hSummary, "Short", "rel. Querpr.");
    TRELM_SetString(hSummary, "Long", "Max. Ausnutzung Schwellenquerpressung");
    TRELM_SetDouble(hSummary, "Value", dGoverning);
    TRELM_SetString(hSummary, "Unit", " ");
    TRELM_SetInt(hAll, "v32", K);
    return TRUE;
  }

  // A steel post base from the catalogue.
  bool flags[6];
  PostBaseDirections(m_hInput, flags);
  const std::unique_ptr<CFormedPart> pPart = MakeFormedPart();
  CFormedPart& part = *pPart;
  PreparePostBaseCatalogue(part, m_nNorm, m_nNAD, flags, post);
  CString sort, serie, type;
  PostBaseChoice(part, m_hInput, sort, serie, type);
  // A post base that is not in the catalogue designs nothing: it must not read as a pass.
  const auto blank = [](CString s) { return s.Trim().IsEmpty(); };
  if (blank(sort) || blank(serie) || blank(type) ||
      !part.SelectPartType(sort, serie, type, false, true) || !part.HasSelectedType())
  {
    TRELM_SetString(TRELM_AddChildElement(m_hResult, "error"), "Message", "Der Stützenfuß ist nicht im Katalog");
    return FALSE;
  }
  for (int i = 0; i < nCount; ++i)
  {
    const TRELM_HANDLE h = TRELM_FindFirstChild(m_hData, Indexed("lasten_%ld", i));
    if (!h)
      continue;
    const double Ax = TRELM_GetDouble(h, "Ax"), Ay = TRELM_GetDouble(h, "Ay"), Az = TRELM_GetDouble(h, "Az");
    const double Mx = TRELM_GetDouble(h, "Mx"), My = TRELM_GetDouble(h, "My");
    if (Ax != 0.0 || Ay != 0.0 || Az != 0.0 || Mx != 0.0 || My != 0.0)
      K = i + 1;
    else if (i == nCount - 1)
      continue;
    const int nClass = TRELM_GetInt(h, "kled") > 9 ? 1 : TRELM_GetInt(h, "kled");
    // The post program's axes: its My turns about the part's first moment axis.
    const double forces[6] = {Az, Ax, Ay, My, Mx, 0.0};
    DesignFormedPartCase(part, forces, PostBaseKmod(nClass, m_nFeuchte), nClass, m_nFeuchte);
  }
  CAnkerDaten sel;
  ReadFormedPartResults(part, sel);
  sel.WriteResultBlock(m_hResult, "all");
  TRELM_DeleteAllElements(m_hResult, "result");
  double dMax = std::max(0.0, sel.rRdv);
  for (double r : sel.rRd)
    dMax = std::max(dMax, r);
  const TRELM_HANDLE hSummary = TRELM_AddChildElement(m_hResult, "result");
  TRELM_SetString(hSummary, "Short", "max. Ausn.");
  TRELM_SetString(hSummary, "Long", "Max. Ausnutzung Stahlformteil");
  TRELM_SetDouble(hSummary, "Value", dMax);
  TRELM_SetString(hSummary, "Unit", " ");
  TRELM_SetInt(hAll, "v32", K);
  return TRUE;
}

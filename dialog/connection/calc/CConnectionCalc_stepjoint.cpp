// CConnectionCalc: the step joint (H6): one or two struts ("strebe_0", "strebe_1") notched into a
// beam ("balken"), designed by the library's step-joint session with its own load transfer.
#include "CConnectionCalc.h"

#include <haskel.h>

#include <functional>
#include <vector>

namespace {

// The step-joint kinds by their index in the library.
const LPCTSTR kStepKinds[] = {"Stirnversatz",           "Fersenversatz",          "Brustversatz",
                              "Rückversatz",            "Doppelter Stirnversatz", "Doppelter Fersenversatz",
                              "Stirn-Fersenversatz",    "Brust-Fersenversatz"};

// The load keys in the order of the library's load case (Nb, Qz, My, N1, N2).
const LPCTSTR kLoadKeys[] = {"Nb", "Qz", "My", "N1", "N2"};

// One getter of a load case: its keys in output order (null: the output is not written) and,
// for the geometry, the key of the fifth output on the result element.
struct StepRow
{
  std::vector<LPCTSTR> keys;
  std::function<int(int, int, double*, const char**)> get;
};

std::vector<StepRow> CaseRows()
{
  std::vector<StepRow> rows = {
      {{"A", nullptr, "W", "h", "e", "FaktorHZ"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_NOTCH_GetResultsMBSection(s, lf, o, o + 1, o + 2, o + 3, o + 4, o + 5, m);
       }},
      {{"SigmaNM", "Tau", "relSigmaNM", "relTau", "SigmaOL", "SigmaOR", "SigmaUL", "SigmaUR"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_GetResultsMainBeamStresses(s, lf, o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6, o + 7, m);
       }}};
  for (int brace = 1; brace <= 2; ++brace)
  {
    rows.push_back({{brace == 1 ? "Sigma1v" : "Sigma2v", brace == 1 ? "Sigma1h" : "Sigma2h",
                     brace == 1 ? "Scher1v" : "Scher2v", brace == 1 ? "Scher1h" : "Scher2h",
                     brace == 1 ? "zSA1" : "zSA2", brace == 1 ? "zSA1h" : "zSA2h"},
                    [brace](int s, int lf, double* o, const char** m) {
                      return HASKEL_NOTCH_GetResultsBraceStresses(s, brace, lf, o, o + 1, o + 2, o + 3, o + 4, o + 5, m);
                    }});
  }
  for (int brace = 1; brace <= 2; ++brace)
  {
    rows.push_back({{brace == 1 ? "relN1" : "relN2", brace == 1 ? "zulN1" : "zulN2", brace == 1 ? "zulN1v" : "zulN2v",
                     brace == 1 ? "zulN1h" : "zulN2h"},
                    [brace](int s, int lf, double* o, const char** m) {
                      return HASKEL_NOTCH_GetResultsBraceForces(s, brace, lf, o, o + 1, o + 2, o + 3, m);
                    }});
  }
  return rows;
}

// The utilisations that decide a load case's "ok".
const LPCTSTR kOkKeys[] = {"relSigmaNM", "relTau", "relN1", "relN2"};

}  // namespace

BYTE CConnectionCalc::CalcStepJoint()
{
  FrameSpec spec;
  spec.nKind = 6;
  spec.required = {"balken", "strebe_0", "strebe_1"};
  spec.bPlausibility = false;
  spec.bResultElementAlways = true;
  spec.bReadTask = false;
  spec.eKcr = KcrPassing::OwnOnly;
  TRELM_HANDLE hAnschluss = 0;
  const int nSession = BeginSession(spec, hAnschluss);
  if (!nSession)
    return FALSE;

  // Members: 0 the beam, 1 and 2 the struts; no fastener group.
  const LPCTSTR names[] = {"balken", "strebe_0", "strebe_1"};
  for (int i = 0; i < 3; ++i)
  {
    SetupMember(m_hInput, i, names[i], 0);
    TransferMember(nSession, i, i);
  }

  int nKind = 0;
  const CString art = TRELM_GetString(hAnschluss, "Art");
  for (int k = 0; k < static_cast<int>(std::size(kStepKinds)); ++k)
    if (art == kStepKinds[k])
      nKind = k;
  HASKEL_NOTCH_SetType(nSession, TRELM_GetInt(hAnschluss, "Einseitig") != 0 ? 1 : 0, nKind, m_bCheckMode ? 1 : 0);
  const TRELM_HANDLE hStrut0 = TRELM_FindFirstChild(m_hInput, "strebe_0");
  const TRELM_HANDLE hStrut1 = TRELM_FindFirstChild(m_hInput, "strebe_1");
  HASKEL_NOTCH_SetValues(nSession, TRELM_GetDouble(hStrut0, "tvv"), TRELM_GetDouble(hStrut0, "tvh"),
                         TRELM_GetDouble(hStrut1, "tvv"), TRELM_GetDouble(hStrut1, "tvh"),
                         TRELM_GetDouble(TRELM_FindFirstChild(m_hInput, "balken"), "lv"));

  // Loads under the same keys for every position; the count is the last case with a force.
  HASKEL_DeleteAllLoads(nSession);
  int nCases = 0;
  const int nBound = LoadCaseBound(m_hInput);
  for (int i = 0; i < nBound; ++i)
  {
    CString name;
    name.Format("lasten_%ld", static_cast<long>(i));
    const TRELM_HANDLE h = TRELM_FindFirstChild(m_hInput, name);
    if (!h)
      continue;
    double v[5];
    bool bForce = false;
    for (int k = 0; k < 5; ++k)
    {
      v[k] = TRELM_GetDouble(h, kLoadKeys[k]);
      bForce = bForce || v[k] != 0.0;
    }
    HASKEL_SetLoadcase(nSession, v[0], v[1], v[2], v[3], v[4], SessionClass(TRELM_GetInt(h, "HZ")));
    if (bForce)
      nCases = i + 1;
  }
  PassPermanentShare(nSession, hAnschluss);
  if (!RunCalculation(nSession))
    return FALSE;

  WriteCaseCount(nCases);
  const std::vector<StepRow> rows = CaseRows();
  const TRELM_HANDLE hFirst = LoadCaseNode(0);
  for (int lf = 0; lf <= nCases; ++lf)
  {
    const TRELM_HANDLE hCase = LoadCaseNode(lf);
    const char* pszMessage = nullptr;
    for (const StepRow& row : rows)
    {
      double out[8] = {};
      row.get(nSession, lf, out, &pszMessage);
      for (std::size_t k = 0; k < row.keys.size(); ++k)
        if (row.keys[k])
          TRELM_SetDouble(hCase, row.keys[k], out[k]);
    }
    bool bOk = true;
    for (LPCTSTR key : kOkKeys)
      bOk = bOk && !(TRELM_GetDouble(hCase, key) > 1.0);
    TRELM_SetInt(hCase, "ok", bOk ? 1 : 0);
    if (!bOk)
      TRELM_SetInt(hFirst, "ok", 0);
    for (int brace = 1; brace <= 2; ++brace)
    {
      double g[5] = {};
      HASKEL_NOTCH_GetResultsBraceGeometry(nSession, brace, lf, &g[0], &g[1], &g[2], &g[3], &g[4], &pszMessage);
      const LPCTSTR keys1[] = {"tv1v", "tv1h", "lv1v", "lv1h"};
      const LPCTSTR keys2[] = {"tv2v", "tv2h", "lv2v", "lv2h"};
      for (int k = 0; k < 4; ++k)
        TRELM_SetDouble(hCase, brace == 1 ? keys1[k] : keys2[k], g[k]);
      TRELM_SetDouble(m_hResults, brace == 1 ? "exlv1h" : "exlv2h", g[4]);
    }
  }
  int decisive[4] = {};
  const char* pszMessage = nullptr;
  HASKEL_GetDecisiveLC(nSession, &decisive[0], &decisive[1], &decisive[2], &decisive[3], &pszMessage);
  const LPCTSTR decisiveKeys[] = {"LFS", "LFT", "LFV1", "LFV2"};
  for (int k = 0; k < 4; ++k)
    TRELM_SetInt(m_hResults, decisiveKeys[k], decisive[k]);
  double dMaxDepth = 0.0;
  HASKEL_NOTCH_GetResultsAllowedDepth(nSession, &dMaxDepth, &pszMessage);
  TRELM_SetDouble(m_hResults, "maxtv", dMaxDepth);
  return CloseSession(nSession);
}

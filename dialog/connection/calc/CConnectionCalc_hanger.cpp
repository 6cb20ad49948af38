// CConnectionCalc: the hanger (H1): a beam hung from a post by two steel straps welded to a
// pressure plate, a screw bolt through the plate and the fasteners of the straps on the post.
#include "CConnectionCalc.h"

#include "bolt_sizes.h"

#include <haskel.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <functional>
#include <vector>

namespace {

// One getter of a load case and the keys its outputs go to, in output order.
struct HangerRow
{
  std::vector<LPCTSTR> keys;
  std::function<int(int, int, double*, const char**)> get;
};

const std::vector<HangerRow>& HangerRows()
{
  static const std::vector<HangerRow> kRows = {
      {{"Druckfl", "NettoA1", "NettoI1", "NettoW1"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsHBSection(s, lf, o, o + 1, o + 2, o + 3, m);
       }},
      {{"Sigma0", "relSigma0", "Schub0", "relSchub0"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsHBStressesS(s, lf, o, o + 1, o + 2, o + 3, m);
       }},
      {{"SigmaQuer1", "relSigmaQuer1", "SigmaQuer0", "relSigmaQuer0"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsHBStressesC(s, lf, o, o + 1, o + 2, o + 3, m);
       }},
      {{"NettoA0", "NettoI0", "NettoW0"},
       [](int s, int lf, double* o, const char** m) { return HASKEL_HANG_GetResultsCBSection(s, lf, o, o + 1, o + 2, m); }},
      {{"Sigma2", "relSigma2", "Schub2", "relSchub2"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsCBStressesS(s, lf, o, o + 1, o + 2, o + 3, m);
       }},
      {{"SigmaQuer2", "relSigmaQuer2"},
       [](int s, int lf, double* o, const char** m) { return HASKEL_HANG_GetResultsCBStressesC(s, lf, o, o + 1, m); }},
      // "ok" is the int first output; it is written as an int below.
      {{"ok", "NettoA4", "x_Druck", "FaktorHZH", "Sigma1", "relSigma1", "Schub1", "relSchub1"},
       [](int s, int lf, double* o, const char** m) {
         int ok = 0;
         const int r = HASKEL_HANG_GetResultsKP(s, lf, &ok, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6, o + 7, m);
         o[0] = ok != 0 ? 1.0 : 0.0;
         return r;
       }},
      {{"Sigma3", "relSigma3", "Schub3", "relSchub3"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsPPStresses(s, lf, o, o + 1, o + 2, o + 3, m);
       }},
      {{"Last", "Last2", "Auflager", "Moment"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsPPForces(s, lf, o, o + 1, o + 2, o + 3, m);
       }},
      {{"bm", "c", "l", "Schubfl", "NettoA2", "NettoI2", "NettoW2"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsPPSection(s, lf, o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6, m);
       }},
      {{"Sigma4", "relSigma4", "Schub4", "relSchub4"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsSMPStresses(s, lf, o, o + 1, o + 2, o + 3, m);
       }},
      {{"exz", "M_La", "NettoA3", "NettoI3", "NettoW3"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsSMPSection(s, lf, o, o + 1, o + 2, o + 3, o + 4, m);
       }},
      {{"A_Naht", "Sigma5", "zulSigma", "relSigma5"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsWeldingLine(s, lf, o, o + 1, o + 2, o + 3, m);
       }},
      {{"N_Blz", "zulN_Blz", "rel_N_Blz"},
       [](int s, int lf, double* o, const char** m) { return HASKEL_HANG_GetResultsScrewBolt(s, lf, o, o + 1, o + 2, m); }},
      {{"N_Verb", "Zugkraft", "zulN_Verb", "zulN_H", "relN_Verb", "relZug", "relKomb", "NH"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsFastener(s, lf, o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6, o + 7, m);
       }},
      // block shear of the post at the fasteners, EN 1995-1-1 8.2.3(5), Annex A
      {{"Fbs_Ed", "Fbs_Rd", "rel_Block", "Anet_t", "Anet_v", "t_ef"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsBlockShear(s, lf, o, o + 1, o + 2, o + 3, o + 4, o + 5, m);
       }},
      // the post across the grain under a strap from the straps' eccentricity, EN 1995-1-1 6.1.5
      {{"D_Druck", "SigmaQuerHS", "zulQuerHS", "relQuerHS", "N_Zug"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsPostPressure(s, lf, o, o + 1, o + 2, o + 3, o + 4, m);
       }},
      // the design self-weights of the pressure plate, one bolt and one strap (kN), their gamma_G
      {{"G_Platte", "G_Bolzen", "G_Lasche", "gamma_G"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_HANG_GetResultsSelfWeights(s, lf, o, o + 1, o + 2, o + 3, m);
       }},
  };
  return kRows;
}

// The utilisations of a load case; its largest is the case's utilisation.
const LPCTSTR kHangerUtilisations[] = {"relSigma0", "relSchub0", "relSigmaQuer1", "relSigmaQuer0", "relSigma2",
                                       "relSchub2", "relSigmaQuer2", "relSigma1",     "relSchub1",     "relSigma3",
                                       "relSchub3", "relSigma4",     "relSchub4",     "relSigma5",     "rel_N_Blz",
                                       "relN_Verb", "relZug",        "relKomb",       "rel_Block",     "relQuerHS"};

// The utilisation of a check that cannot be computed, as the design library writes it.
constexpr double kNotVerified = 1e9;

// The cross timber's bending and shear at the hanger: its own internal forces there, "Nq", "Qq"
// and "Mq" of the load case, and the results the library computes from them.
const LPCTSTR kCrossForceKeys[] = {"Nq", "Qq", "Mq"};
const LPCTSTR kCrossBendingKeys[] = {"Sigma1", "relSigma1", "Schub1", "relSchub1"};

// A load case holds the cross timber's forces when it has any of them; one it lacks reads as 0
// as every load value does. Other programs pass none.
bool CrossForcesGiven(TRELM_HANDLE hLoads, bool bOwnProgram)
{
  return bOwnProgram && std::any_of(std::begin(kCrossForceKeys), std::end(kCrossForceKeys),
                                    [&](LPCTSTR k) { return TRELM_DoesAttributeExist(hLoads, k) != 0; });
}

// The governing load case (from 1) of a cross-timber check: the first one not verified, else the
// first of the largest among the cases that hold it; 0 when none does.
int CrossDecisiveCase(TRELM_HANDLE hResults, int nCases, LPCTSTR pszKey)
{
  int nBest = 0;
  double dBest = -1.0;
  for (int lf = 1; lf <= nCases; ++lf)
  {
    CString name;
    name.Format("LF_%ld", static_cast<long>(lf));
    const TRELM_HANDLE h = TRELM_FindFirstChild(hResults, name);
    if (!h || !TRELM_DoesAttributeExist(h, pszKey))
      continue;
    const double v = TRELM_GetDouble(h, pszKey);
    if (!(v < kNotVerified))
      return lf;
    if (v > dBest)
    {
      dBest = v;
      nBest = lf;
    }
  }
  return nBest;
}

}  // namespace

void CConnectionCalc::FillBoltTable()
{
  static_assert(kBoltSizes == kBoltSizeCount);
  for (int i = 0; i < kBoltSizes; ++i)
  {
    m_strBoltNames[i] = BoltSizeName(i);
    m_dBoltAreas[i] = BoltStressAreaAt(i);
  }
}

double CConnectionCalc::BoltArea(const CString& strBolt) const
{
  return BoltStressArea(strBolt);
}

BYTE CConnectionCalc::CalcHanger()
{
  FrameSpec spec;
  spec.nKind = 1;
  spec.required = {"naht"};
  spec.eCheck = CheckReading::AlwaysSet;
  spec.bReadTask = false;
  TRELM_HANDLE hAnschluss = 0;
  const int nSession = BeginSession(spec, hAnschluss);
  if (!nSession)
    return FALSE;
  // Group 0 joins a steel strap (no member record) and the post.
  SetGroupMembers(0, -1, 1);
  DefineSystem(nSession, 21, 0, 0.0);

  // Members: 0 the hung beam, 1 the post, 2 the cross timber.
  SetupCallerMember(0, "balken_0", 0);
  SetupMember(m_hInput, 1, "balken_1", 0);
  SetupMember(m_hInput, 2, "balken_2", 0);
  for (int i = 0; i < 3; ++i)
    TransferMember(nSession, i, i);

  // Steel grades of the straps (plate 0) and the pressure plate (plate 1).
  const TRELM_HANDLE hPlate[2] = {TRELM_FindFirstChild(m_hInput, "blech_0"), TRELM_FindFirstChild(m_hInput, "blech_1")};
  CString grade[2];
  for (int i = 0; i < 2; ++i)
  {
    grade[i] = TRELM_GetString(hPlate[i], "Mat");
    SelectMaterialCategory(grade[i], 1, "H1");
  }
  double s[2][6] = {}, s11[2][6] = {};
  for (int i = 0; i < 2; ++i)
  {
    GetSteelStrengths(0, grade[i], s[i]);
    GetSteelStrengths(11, grade[i], s11[i]);
  }

  // Weld of the straps: its strength for class 0 and class 11.
  const TRELM_HANDLE hNaht = TRELM_FindFirstChild(m_hInput, "naht");
  HASKEL_HANG_SetWeldingLine(nSession, TRELM_GetDouble(hNaht, "aw"), TRELM_GetDouble(hNaht, "al"), s[0][5], s11[0][5]);

  // Screw bolt: the diameter behind the first two characters of its name ("M 16": 16).
  const CString bolt = TRELM_GetString(hAnschluss, "Bolzen");
  const double d = bolt.GetLength() > 2 ? std::atof(static_cast<LPCTSTR>(bolt) + 2) : 0.0;
  const int nHole = TRELM_GetInt(hAnschluss, "Bohrung");
  const double fb = m_nNorm == 0 ? 11.2 : s[0][2];
  HASKEL_HANG_SetScrewBolt(nSession, TRELM_GetInt(hAnschluss, "Querholz") != 0 ? 1 : 0, nHole, d, BoltArea(bolt), fb);

  // Plates: the straps (library plate 1) and the pressure plate (library plate 0), sizes in mm.
  for (int i = 0; i < 2; ++i)
  {
    const int nLibPlate = i == 0 ? 1 : 0;
    HASKEL_HANG_SetSteelPlate(nSession, nLibPlate, TRELM_GetDouble(hPlate[i], "b"), TRELM_GetDouble(hPlate[i], "h"),
                              TRELM_GetDouble(hPlate[i], "l"), s[i][2], s[i][1], s[i][0], s[i][3]);
    if (i == 0)
    {
      // The group's first member is the strap: its thickness and width in cm.
      CVerbind& g = m_Groups[0];
      g.Breite1 = TRELM_GetDouble(hPlate[0], "h") / 10.0;
      g.Hoehe1 = TRELM_GetDouble(hPlate[0], "b") / 10.0;
      g.SetConnectionSystem(21);
      SetupJointPart(0, 10, true, nHole == 1, 0, grade[0]);
    }
    if (m_nNorm == 0)
      HASKEL_HANG_SetSteelPlate1988(nSession, nLibPlate, s11[i][2], s11[i][1], s11[i][0], s11[i][3]);
  }
  SetDowelValues(nSession, 1, 0, 1, 1);
  SetFastenerDesign(nSession, 0);

  // Loads: every existing case is passed; the count runs to the last one with any value.
  HASKEL_DeleteAllLoads(nSession);
  static const LPCTSTR kOwnKeys[8] = {"Nb", "Qz", "My", "Ab", "Nq", "Qq", "Mq", "Aq"};
  static const LPCTSTR kOtherKeys[4] = {"N", "Q", "M", "A"};
  int nCases = 0;
  std::vector<bool> crossGiven;   // per case passed, in the library's order
  const int nBound = LoadCaseBound(m_hData);
  for (int i = 0; i < nBound; ++i)
  {
    CString name;
    name.Format("lasten_%ld", static_cast<long>(i));
    const TRELM_HANDLE h = TRELM_FindFirstChild(m_hData, name);
    if (!h)
      continue;
    double v[8] = {};
    for (int k = 0; k < (m_bOwnProgram ? 8 : 4); ++k)
      v[k] = TRELM_GetDouble(h, m_bOwnProgram ? kOwnKeys[k] : kOtherKeys[k]);
    int nClass = TRELM_GetInt(h, m_bOwnProgram ? "HZ" : "kled");
    if (m_nNorm != 0 && nClass > 9)
      nClass = 1;
    HASKEL_HANG_SetLoadcase(nSession, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], nClass);
    crossGiven.push_back(CrossForcesGiven(h, m_bOwnProgram));
    if (std::any_of(v, v + 8, [](double x) { return !(x == 0.0); }))
      nCases = i + 1;
  }
  PassPermanentShare(nSession, hAnschluss);
  if (!RunCalculation(nSession))
    return FALSE;

  // The cross timber's bending and shear need its own forces at the hanger; without them the
  // library's values are those of no load and verify nothing. Where the bolt passes the cross
  // timber ("Bohrung" 2) the connection weakens it and the check is due: a case without the
  // forces reads as not verified. Otherwise the cross timber is a member of its own design, and a
  // case without its forces has no such check.
  const bool bCross = TRELM_GetInt(hAnschluss, "Querholz") != 0;
  const bool bCrossDue = bCross && nHole == 2;
  const std::size_t nPassed = std::min(crossGiven.size(), static_cast<std::size_t>(nCases));
  const auto caseHolds = [&](int lf) {
    if (!bCross)
      return true;
    const auto first = crossGiven.begin(), last = crossGiven.begin() + static_cast<std::ptrdiff_t>(nPassed);
    // load case 0 is the governing one: not verified when one case is, left out when none holds it
    if (lf == 0)
      return bCrossDue ? std::all_of(first, last, [](bool b) { return b; })
                       : std::any_of(first, last, [](bool b) { return b; });
    return static_cast<std::size_t>(lf) <= nPassed ? static_cast<bool>(crossGiven[lf - 1]) : true;
  };

  WriteCaseCount(nCases);
  for (int lf = 0; lf <= nCases; ++lf)
  {
    const TRELM_HANDLE hCase = LoadCaseNode(lf);
    const bool bCrossForces = caseHolds(lf);
    for (const HangerRow& row : HangerRows())
    {
      double out[8] = {};
      const char* pszMessage = nullptr;
      row.get(nSession, lf, out, &pszMessage);
      for (std::size_t k = 0; k < row.keys.size(); ++k)
      {
        const CString key = row.keys[k];
        if (!bCrossForces && std::any_of(std::begin(kCrossBendingKeys), std::end(kCrossBendingKeys),
                                         [&](LPCTSTR c) { return key == c; }))
        {
          // nor what an earlier calculation left there
          TRELM_DeleteAttr(hCase, key);
          continue;
        }
        if (key == "ok")
          TRELM_SetInt(hCase, "ok", out[k] != 0.0 ? 1 : 0);
        else
          TRELM_SetDouble(hCase, key, out[k]);
      }
    }
    if (!bCrossForces && bCrossDue)
    {
      TRELM_SetDouble(hCase, "relSigma1", kNotVerified);
      TRELM_SetDouble(hCase, "relSchub1", kNotVerified);
    }
    double dUtilisation = 0.0;
    for (LPCTSTR key : kHangerUtilisations)
      dUtilisation = std::max(dUtilisation, TRELM_GetDouble(hCase, key));
    if (lf == 0 && !m_bOwnProgram)
      WriteSummary(dUtilisation);
  }

  // The governing load cases of the sixteen checks.
  int mass[16] = {};
  const char* pszMessage = nullptr;
  HASKEL_HANG_GetDecisiveLC1(nSession, &mass[0], &mass[1], &mass[2], &mass[3], &mass[4], &mass[5], &mass[6], &mass[7],
                             &pszMessage);
  HASKEL_HANG_GetDecisiveLC2(nSession, &mass[8], &mass[9], &mass[10], &mass[11], &mass[12], &mass[13], &mass[14],
                             &mass[15], &pszMessage);
  // the cross timber's bending (8) and shear (9) among the cases that hold them
  if (bCross)
  {
    const int nBending = CrossDecisiveCase(m_hResults, nCases, "relSigma1");
    const int nShear = CrossDecisiveCase(m_hResults, nCases, "relSchub1");
    if (nBending > 0)
      mass[7] = nBending;
    if (nShear > 0)
      mass[8] = nShear;
  }
  for (int i = 0; i < 16; ++i)
  {
    CString key;
    key.Format("mass%d", i + 1);
    TRELM_SetInt(m_hResults, key, mass[i]);
  }
  return CloseSession(nSession);
}

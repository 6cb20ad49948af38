// CConnectionCalc: the jointed cross-section of the timber member program (modules "Q1", "Q2"):
// up to three parts "Q1", "Q2", "Q3" joined along the member by one row of fasteners; the section
// values under "QW", the load-case results under "lasten_%ld".
#include "CConnectionCalc.h"

#include "CMateHandler.h"
#include "CStdProfile.h"
#include "SectionRecords.h"
#include "toolbox_utilities.h"

#include <haskel.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// One getter: its keys in output order and the call on (session, load case, outputs, message).
struct Row
{
  // Key k names output k of the getter. A row may hold at most 8 keys, the size of the buffer in
  // WriteRow.
  std::vector<LPCTSTR> keys;
  // WriteRow drops the returned code and the message, so a getter can report a problem only
  // through the values it leaves.
  std::function<int(int, int, double*, const char**)> get;
};

// The pointers o, o + 1 and so on must stay in the order of the keys, since nothing else ties a
// value to its name. The section values do not depend on a load case, so the second argument is
// unnamed and unused.
const std::vector<Row>& SectionRows()
{
  static const std::vector<Row> rows = {
      {{"A", "An", "EAn", "EAnz", "Iy", "Iz"},
       [](int s, int, double* o, const char** m) {
         return HASKEL_CONNECT_GetResultsTotalSection(s, o, o + 1, o + 2, o + 3, o + 4, o + 5, m);
       }},
      {{"A1", "A1n", "Iy1", "Iy1n", "Iz1", "Iz1n", "Sy1", "Sz1"},
       [](int s, int, double* o, const char** m) {
         return HASKEL_CONNECT_GetResults1ForSection1(s, o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6, o + 7, m);
       }},
      {{"tz", "Tauz", "SigmaSy1", "SigmaRy1", "SigmaSz1", "SigmaRz1"},
       [](int s, int, double* o, const char** m) {
         return HASKEL_CONNECT_GetResults2ForSection1(s, o, o + 1, o + 2, o + 3, o + 4, o + 5, m);
       }},
      {{"Cy", "Cz", "Gammay", "Gammaz", "y1", "z1"},
       [](int s, int, double* o, const char** m) {
         return HASKEL_CONNECT_GetResults3ForSection1(s, o, o + 1, o + 2, o + 3, o + 4, o + 5, m);
       }},
      {{"A2", "A2n", "Iy2", "Iy2n", "Iz2", "Iz2n"},
       [](int s, int, double* o, const char** m) {
         return HASKEL_CONNECT_GetResults1ForSection2(s, o, o + 1, o + 2, o + 3, o + 4, o + 5, m);
       }},
      {{"Sy2", "Sy2o", "Sy2u", "Sz2", "Sz2o", "Sz2u"},
       [](int s, int, double* o, const char** m) {
         return HASKEL_CONNECT_GetResults2ForSection2(s, o, o + 1, o + 2, o + 3, o + 4, o + 5, m);
       }},
      {{"ty", "Tauy", "SigmaSy2", "SigmaRy2", "SigmaRy2u", "SigmaSz2", "SigmaRz2", "SigmaRz2u"},
       [](int s, int, double* o, const char** m) {
         return HASKEL_CONNECT_GetResults3ForSection2(s, o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6, o + 7, m);
       }},
      {{"Gammay2", "Gammaz2", "y2", "z2"},
       [](int s, int, double* o, const char** m) {
         return HASKEL_CONNECT_GetResults4ForSection2(s, o, o + 1, o + 2, o + 3, m);
       }},
      {{"A3", "A3n", "Iy3", "Iy3n", "Iz3", "Iz3n", "Sy3", "Sz3"},
       [](int s, int, double* o, const char** m) {
         return HASKEL_CONNECT_GetResults1ForSection3(s, o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6, o + 7, m);
       }},
      {{"ty3", "tz3", "SigmaSy3", "SigmaRy3", "SigmaSz3", "SigmaRz3"},
       [](int s, int, double* o, const char** m) {
         return HASKEL_CONNECT_GetResults2ForSection3(s, o, o + 1, o + 2, o + 3, o + 4, o + 5, m);
       }},
      {{"Cy3", "Cz3", "Gammay3", "Gammaz3", "y3", "z3"},
       [](int s, int, double* o, const char** m) {
         return HASKEL_CONNECT_GetResults3ForSection3(s, o, o + 1, o + 2, o + 3, o + 4, o + 5, m);
       }}};
  return rows;
}

const std::vector<Row>& CaseRows()
{
  // A lambda builds the table once, on the first call, because the rows of the three parts come
  // from loops and cannot stand in one initialiser list.
  static const std::vector<Row> rows = [] {
    std::vector<Row> r = {{{"Tauy", "Tauz", "rTauy", "rTauz", "ty", "ty3", "tz", "tz3"},
                           [](int s, int lc, double* o, const char** m) {
                             return HASKEL_CONNECT_GetResultsLCShear(s, lc, o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6,
                                                                     o + 7, m);
                           }}};
    // Row p holds the keys of part p, counted from 0 as the library call takes it: p = 1 writes
    // "SSy2" to "RSz2u".
    static const LPCTSTR stress[3][6] = {{"SSy1", "RSy1o", "RSy1u", "SSz1", "RSz1o", "RSz1u"},
                                         {"SSy2", "RSy2o", "RSy2u", "SSz2", "RSz2o", "RSz2u"},
                                         {"SSy3", "RSy3o", "RSy3u", "SSz3", "RSz3o", "RSz3u"}};
    static const LPCTSTR rel[3][6] = {{"rSSy1", "rRSy1o", "rRSy1u", "rSSz1", "rRSz1o", "rRSz1u"},
                                      {"rSSy2", "rRSy2o", "rRSy2u", "rSSz2", "rRSz2o", "rRSz2u"},
                                      {"rSSy3", "rRSy3o", "rRSy3u", "rSSz3", "rRSz3o", "rRSz3u"}};
    // The part number is captured by value, because the getters are called long after the loop
    // variable is gone.
    for (int p = 0; p < 3; ++p)
      r.push_back({std::vector<LPCTSTR>(stress[p], stress[p] + 6), [p](int s, int lc, double* o, const char** m) {
                     return HASKEL_CONNECT_GetResultsLCStresses(s, lc, p, o, o + 1, o + 2, o + 3, o + 4, o + 5, m);
                   }});
    // A second loop keeps the output order: the stresses of all three parts come before the first
    // ratio.
    for (int p = 0; p < 3; ++p)
      r.push_back({std::vector<LPCTSTR>(rel[p], rel[p] + 6), [p](int s, int lc, double* o, const char** m) {
                     return HASKEL_CONNECT_GetResultsLCRelStresses(s, lc, p, o, o + 1, o + 2, o + 3, o + 4, o + 5, m);
                   }});
    r.push_back({{"Rdm", "Rdm3"}, [](int s, int lc, double* o, const char** m) {
                   return HASKEL_CONNECT_GetResultsLCFastener(s, lc, o, o + 1, m);
                 }});
    return r;
  }();
  return rows;
}

// Writes one row to a node. The buffer starts at zero, so an output the getter leaves untouched is
// written as 0 and its key still exists.
void WriteRow(TRELM_HANDLE h, const Row& row, int nSession, int lc)
{
  double out[8] = {};
  const char* pszMessage = nullptr;
  row.get(nSession, lc, out, &pszMessage);
  for (std::size_t k = 0; k < row.keys.size(); ++k)
    TRELM_SetDouble(h, row.keys[k], out[k]);
}

// The position of a text in a list, without regard to case; 0 when it is not there.
int IndexOrFirst(const CStringArray& list, const CString& text) { return std::max(0, FindStringNoCase(list, text)); }

}  // namespace

// Reads the parts, the fastener and the loads from the input tree, passes them to one library
// session and writes the results. It returns FALSE without an "Anschluss" node or when the
// calculation is refused, otherwise what CloseSession returns.
BYTE CConnectionCalc::CalcMemberConnection()
{
  const TRELM_HANDLE hA = m_hInput ? TRELM_FindFirstChild(m_hInput, "Anschluss") : 0;
  if (!hA)
    return FALSE;
  // The node is created before the session starts, so it exists, without values, even after a
  // refused calculation.
  const TRELM_HANDLE hQW = FindOrAddChild(m_hResult, "QW");
  const int nType = TRELM_GetInt(hA, "Typ");
  const double dSpacing = TRELM_GetDouble(hA, "Abstand");

  const int nSession = HASKEL_StartSession(110);
  HASKEL_SetCode(nSession, m_nNorm, m_nNAD);
  HASKEL_SetDampness(nSession, TRELM_GetInt(hA, "Feuchte"));

  // The parts; a steel one takes its profile's values.
  const LPCTSTR names[3] = {"Q1", "Q2", "Q3"};
  // Only "Q1" under type 6 and "Q2" under type 5 are set up differently. These are the same parts
  // that are asked for steel when the connection system is chosen below.
  const int sets[3] = {nType == 6 ? 1 : 0, nType == 5 ? 1 : 0, 0};
  for (int i = 0; i < 3; ++i)
  {
    // All three parts are set up and later transferred whatever the type; the type decides only
    // which of them the fastener group refers to.
    SetupMember(m_hInput, i, names[i], sets[i]);
    m_Members[i].LoadSteelSection();
  }
  CStdProfile profiles;
  SqsRecord sqs[2];
  bool bProfile[2] = {};
  // Only the first two parts can carry a rolled profile. A "Breitflachstahl" is skipped and so
  // keeps its own width and height as its size in the fastener group.
  for (int i = 0; i < 2; ++i)
  {
    CBauteil& m = m_Members[i];
    if (!IsSteel(i) || m.Pfami == "Breitflachstahl")
      continue;
    bProfile[i] = true;
    // Set before the TransferMember loop below, so that the member is handed over with this kind.
    m.Art = "Stahl";
    GqsRecord gqs;
    CArray<CStdProfile::CProfileData::SBlechRadien, const CStdProfile::CProfileData::SBlechRadien&> radii;
    // gqs is needed only in this pass, while sqs outlives the loop because the slot sizes below
    // read the web from it.
    profiles.GetProfileValues(m.ProfF, m.ProfN, &gqs, &sqs[i], &radii);
    // The largest of the four radii in record k, or 0 when the profile has fewer records, so both
    // calls below are valid for a profile with none.
    const auto largest = [&](int k) {
      if (k >= radii.GetSize())
        return 0.0;
      const auto& r = radii[k];
      return std::max({r.r0, r.r1, r.r2, r.r3});
    };
    // The records hold cm; the library takes the profile's geometry in mm.
    HASKEL_SetBeamProfileGeometry(nSession, i, sqs[i].ts * 10.0, m.to * 10.0, m.tu * 10.0, largest(0) * 10.0,
                                  largest(1) * 10.0);
    // Unlike the geometry above, these values go over without the factor 10, and Bzz comes before
    // Byy.
    HASKEL_CONNECT_SetBeamProfileSectionValues(nSession, i, gqs.A, gqs.Bzz, gqs.Byy, m.OutlineOffsetX,
                                               m.OutlineOffsetY);
  }
  HASKEL_CONNECT_SetBeamTopDistance(nSession, TRELM_GetDouble(hA, "e"));
  for (int i = 0; i < 3; ++i)
    TransferMember(nSession, i, i);

  // Fastener group 0 by the section type: the members' materials and slot sizes.
  CVerbind& g = m_Groups[0];
  g.SetDesignCode(m_nNorm, m_nNAD);
  g.aup.SetValue(dSpacing);
  g.AnzF = g.AnzS = 1;
  // The size of part i as a pair. A profile counts with its web, ts by hs, unless turned. A part
  // of 10 by 20 gives (10, 20) upright and (20, 10) turned. The test i < 2 also keeps the index
  // inside bProfile, which has two entries.
  const auto size = [&](int i, bool bTurned) {
    const CBauteil& m = m_Members[i];
    if (!bTurned && i < 2 && bProfile[i])
      return std::pair<double, double>(sqs[i].ts, sqs[i].hs);
    return bTurned ? std::pair<double, double>(m.h.GetValue(), m.b.GetValue())
                   : std::pair<double, double>(m.b.GetValue(), m.h.GetValue());
  };
  std::pair<double, double> slot0, slot1;
  if (nType == 5)
  {
    // Type 5 mirrors type 6: the part that may be steel is "Q2" here and "Q1" there, and in both
    // it takes the slot set with false. System 11 stands for the steel case, 10 for the others.
    g.SetConnectionSystem(IsSteel(1) ? 11 : 10);
    g.SetMemberMaterials(m_Members[1].Mat, m_Members[0].Mat);
    g.SetMemberSize(true, size(0, false).first, size(0, false).second);
    g.SetMemberSize(false, size(1, false).first, size(1, false).second);
  }
  else
  {
    if (nType == 6 || nType == 2)
    {
      // Type 2 shares this branch but keeps system 10 whatever the material of "Q1".
      g.SetConnectionSystem(nType == 6 && IsSteel(0) ? 11 : 10);
      g.SetMemberMaterials(m_Members[0].Mat, m_Members[0].Mat);
      slot0 = size(1, false);
      slot1 = size(0, false);
    }
    else if (nType == 4)
    {
      // The taller of "Q1" and "Q3" ("Q3" when equal) beside "Q2", with "Q1"'s width.
      const int nTall = m_Members[0].h.GetValue() > m_Members[2].h.GetValue() ? 0 : 2;
      g.SetConnectionSystem(10);
      g.SetMemberMaterials(m_Members[nTall].Mat, m_Members[1].Mat);
      slot0 = size(1, true);
      // With "Q1" 20 high and "Q3" 24 high, nTall is 2 and the slot becomes 24 by the width of
      // "Q1".
      slot1 = {m_Members[nTall].h.GetValue(), m_Members[0].b.GetValue()};
    }
    else
    {
      // The remaining types take "Q1" and "Q2" turned, height first, so a profile's web size is
      // not used here.
      g.SetConnectionSystem(10);
      g.SetMemberMaterials(m_Members[0].Mat, m_Members[0].Mat);
      slot0 = size(1, true);
      slot1 = size(0, true);
    }
    g.SetMemberSize(false, slot1.first, slot1.second);
    g.SetMemberSize(true, slot0.first, slot0.second);
  }

  // Order matters: each index is looked up in the list filled just before it, and the kind is
  // chosen before the types are listed, the type before the sizes.
  g.FillKindList(120);
  // A name the list does not hold gives entry 0 without any message, here and for the type and
  // size below.
  g.Typ = IndexOrFirst(g.m_arrKinds, TRELM_GetString(hA, "Verbind"));
  g.RefreshTypeList(false);
  g.Art = IndexOrFirst(g.m_arrTypes, TRELM_GetString(hA, "VMArt"));
  g.FillSizeList(true, false);
  g.Durchm = IndexOrFirst(g.m_arrSizes, TRELM_GetString(hA, "Durchm"));
  g.bohr = TRELM_GetInt(hA, "Bohr");
  HASKEL_CONNECT_SetType(nSession, nType, TRELM_GetInt(hA, "Zustand"), m_strModuleName == "Q2" ? 1 : 0,
                         TRELM_GetDouble(hA, "l"), TRELM_GetDouble(hA, "lz"));

  // IndexOrFirst returns 0 for an empty list too, so the index is checked before use; the type is
  // then an empty text.
  const CString type = g.Art >= 0 && g.Art < g.m_arrTypes.GetSize() ? g.m_arrTypes[g.Art] : CString();
  const CString sizeText = g.SizeText();
  if (m_nNorm == 3)
  {
    // The catalogue name is the type followed by the size without its last three characters, so
    // "12 mm" adds "12". The lower bound 0 covers a size text shorter than that.
    const CMateObj dowel = GetMateHandler().GetMaterial("Verbindungsmittel", "Duebel", m_strMatNorm,
                                                        type + sizeText.Left(std::max(0, sizeText.GetLength() - 3)));
    const LPCTSTR keys[4] = {"minA_30_S", "minA_30_M", "minA_90_S", "minA_90_M"};
    // A property that is not a number is read by atof as 0 and passed as 0.
    for (int k = 0; k < 4; ++k)
      HASKEL_SetDowelSIA(nSession, k, std::atof(dowel.GetProperty(keys[k])) * 10.0);
  }

  // The fastener's dimensions from its catalogue record: a special dowel's connector diameter
  // and its heights, a nail's, staple's or screw's length and a screw's head (cm).
  const double D = 20.0 * g.GetFastenerRadius();
  double d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0, d6 = 0;
  g.GetFastenerDimensions(d1, d2, d3, d4, d5, d6);
  // A plain fastener passes only its diameter D, where the factor 20 doubles the radius and
  // multiplies by 10: 0.6 gives 12. D2 and the three values stay 0 unless a branch below sets
  // them.
  double D1 = D, D2 = 0.0, V[3] = {};
  if (g.IsSpecialDowel())
  {
    // For a special dowel the connector's diameter takes first place and D moves to second.
    D1 = d6;
    D2 = D;
    V[0] = d1;
    V[1] = d2;
  }
  else if (g.IsNail() || g.IsStaple())
    V[2] = d3;
  else if (g.IsProductScrew())
  {
    V[1] = d2;
    V[2] = d3;
  }
  int nGrade = 0;
  g.GetSteelTensileStrength(nGrade);
  HASKEL_CONNECT_SetFastener(nSession, g.GetConnectorTypeIndex(), D1, D2, nGrade, dSpacing,
                             TRELM_GetInt(m_hInput, "Verfahren") != 0 ? 1 : 0);
  // The position in this array is the index the library receives, so the order must not change.
  // The bolt hole is passed only for a special dowel.
  const double values[5] = {V[0], V[1], V[2], g.IsSpecialDowel() ? g.m_dBoltHole : 0.0, g.lad.GetValue()};
  for (int k = 0; k < 5; ++k)
    HASKEL_SetFastenerValues(nSession, k, values[k]);
  HASKEL_SetSpuded(nSession, g.bohr);

  // Loads: a trailing case without forces is left out; m the last case with a force.
  HASKEL_DeleteAllLoads(nSession);
  // An upper bound for the index, not a count: numbers without a node are skipped below, and the
  // library receives the remaining cases without gaps.
  const int nBound = LoadCaseBound(m_hInput);
  int nPassed = 0, m = 0;
  for (int i = 0; i < nBound; ++i)
  {
    CString name;
    name.Format("lasten_%ld", static_cast<long>(i));
    const TRELM_HANDLE h = TRELM_FindFirstChild(m_hInput, name);
    if (!h)
      continue;
    const LPCTSTR keys[5] = {"N", "Qy", "Qz", "My", "Mz"};
    double f[5];
    bool bForce = false;
    for (int k = 0; k < 5; ++k)
    {
      f[k] = TRELM_GetDouble(h, keys[k]);
      bForce = bForce || f[k] != 0.0;
    }
    // Only the last index is dropped when empty. An empty case before it is still passed, which
    // keeps the numbering of the cases after it.
    if (!bForce && i == nBound - 1)
      continue;
    HASKEL_CONNECT_SetLoadcase(nSession, f[0], f[1], f[2], f[3], f[4], TRELM_GetInt(h, "kled"));
    // nPassed counts from 1 and m takes its value at the last case with a force. With a force in
    // case 0 and none in cases 1 and 2, cases 0 and 1 are passed, nPassed ends at 2 and m at 1.
    ++nPassed;
    if (bForce)
      m = nPassed;
  }
  // A design the library refuses has no results: its outputs would read as a section without
  // utilisation.
  m_hResults = m_hResult;
  if (!RunCalculation(nSession))
    return FALSE;

  for (const Row& row : SectionRows())
    WriteRow(hQW, row, nSession, 0);
  // Runs from 0 to m inclusive, so one loaded input case "lasten_0" gives the result nodes
  // "lasten_0" and "lasten_1". Without any force only "lasten_0" is written.
  for (int lc = 0; lc <= m; ++lc)
  {
    CString name;
    name.Format("lasten_%ld", static_cast<long>(lc));
    const TRELM_HANDLE hCase = FindOrAddChild(m_hResult, name);
    for (const Row& row : CaseRows())
      WriteRow(hCase, row, nSession, lc);
    double kmod = 0.0;
    int nLF = 0, n = 0;
    const char* pszMessage = nullptr;
    // n is the number of value pairs read in the loop below; it starts at 0, so if the library
    // leaves it untouched no pair is written.
    HASKEL_CONNECT_GetResultsLCOthers(nSession, lc, &kmod, &nLF, &n, &pszMessage);
    TRELM_SetDouble(hCase, "kmod", kmod);
    TRELM_SetInt(hCase, "LF", nLF);
    TRELM_SetInt(hCase, "NrSz", n);
    // The same count is written twice, once for the "Sz" keys and once for the "rSz" keys: n = 2
    // writes "Sz0", "rSz0", "Sz1" and "rSz1".
    TRELM_SetInt(hCase, "NrrSz", n);
    for (int j = 0; j < n; ++j)
    {
      double sigma = 0.0, rel = 0.0;
      HASKEL_CONNECT_GetResultsLCTwoAxis(nSession, lc, j, &sigma, &rel, &pszMessage);
      CString key;
      key.Format("Sz%i", j);
      TRELM_SetDouble(hCase, key, sigma);
      key.Format("rSz%i", j);
      TRELM_SetDouble(hCase, key, rel);
    }
  }
  // The session is closed only after the last getter, as every getter above reads from it.
  return CloseSession(nSession);
}

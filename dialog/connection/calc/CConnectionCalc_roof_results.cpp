// CConnectionCalc: the result tree of the roof details, written from one table per library getter:
// each key with its type and the getter's output position, the tables grouped by the level of
// the tree they are written at (detail node, load-case node "LF_%ld", group node "VG_%d", side
// node "links" / "rechts"). The roof module's details and the own roof-detail positions write
// the same keys from these tables.
#include "CConnectionCalc.h"
#include "connection_store.h"

#include <haskel.h>

#include <algorithm>
#include <cstddef>

namespace {

enum class Type
{
  Double,
  Int,
  Text,
  SizeIndex   // a size text, written as the index of the group's size list
};

struct Key
{
  const char* name;
  Type type;
  int position;   // output position of the getter, from 1
};

// The outputs of one getter call by position (1 …); texts beside the numbers.
struct Outputs
{
  double v[17] = {};
  const char* text[17] = {};
  int n[17] = {};
  unsigned char b = 0;
};

// ---- fastener-group block ("VG_0", "VG_3", "VG_1"), library group g
const Key kFastenerForces[] = {{"maxFd", Type::Double, 1}, {"Rd", Type::Double, 2}, {"relF", Type::Double, 3}};
const Key kFastenerGeometry[] = {{"db", Type::Double, 1},      {"Durchm", Type::SizeIndex, 2}, {"erfn", Type::Double, 3},
                                 {"AnzF", Type::Int, 4},       {"AnzS", Type::Int, 5},         {"AnzEffF", Type::Double, 6},
                                 {"AnzEffS", Type::Double, 7}};
const Key kSectionSide[] = {{"A_Seite", Type::Double, 1}, {"I_Seite", Type::Double, 2}, {"W_Seite", Type::Double, 3}};
const Key kSectionMiddle[] = {{"A_Mitte", Type::Double, 1}, {"I_Mitte", Type::Double, 2}, {"W_Mitte", Type::Double, 3}};
const Key kStressesSide[] = {{"Sigma0", Type::Double, 1}, {"Schub0", Type::Double, 2}, {"rel_Sigma0", Type::Double, 3},
                             {"rel_Schub0", Type::Double, 4}};
const Key kStressesMiddle[] = {{"Sigma1", Type::Double, 1}, {"Schub1", Type::Double, 2}, {"rel_Sigma1", Type::Double, 3},
                               {"rel_Schub1", Type::Double, 4}};
const Key kDistances[] = {{"aup", Type::Double, 1}, {"arp", Type::Double, 2}, {"aus", Type::Double, 3}, {"ars", Type::Double, 4}};

// ---- ridge: load-case node (plates) and detail node (purlin)
const Key kRidgeAngles[] = {{"vw1", Type::Double, 1}, {"vw2", Type::Double, 2}, {"vw3", Type::Double, 3}};
const Key kRidgeForces[] = {{"v23", Type::Double, 1}, {"v24", Type::Double, 2}, {"v25", Type::Double, 3}};
const Key kRidgeLoadcasesLeft[] = {{"LFS_l", Type::Int, 1}, {"LFT_l", Type::Int, 2}};
const Key kRidgeLoadcasesRight[] = {{"LFS_r", Type::Int, 1}, {"LFT_r", Type::Int, 2}};
// detail node of a steel purlin (ridge and notch)
const Key kFlangeGeometry[] = {{"fll", Type::Double, 1}, {"flw", Type::Double, 2}, {"flA", Type::Double, 3},
                               {"flW", Type::Double, 4}, {"flI", Type::Double, 5}};

// ---- the notched rafter: side node (ridge) or load-case node (notch at the middle purlin)
const Key kNotch[] = {{"v15", Type::Int, 1}, {"v38", Type::Double, 2}, {"v39", Type::Double, 3}, {"v43", Type::Double, 4}};
const Key kNotchGeometry[] = {{"v40", Type::Double, 1}, {"v41", Type::Double, 2}, {"v42", Type::Double, 3},
                              {"v44", Type::Double, 4}, {"v45", Type::Double, 5}, {"v46", Type::Double, 6},
                              {"v47", Type::Double, 7}};
const Key kNotchStresses[] = {{"v30", Type::Double, 1}, {"v31", Type::Double, 2}, {"v32", Type::Double, 3},
                              {"v33", Type::Double, 4}, {"v34", Type::Double, 5}, {"v35", Type::Double, 6},
                              {"v36", Type::Double, 7}, {"v37", Type::Double, 8}};
const Key kNotchAreas[] = {{"AefRv", Type::Double, 1}, {"AefRh", Type::Double, 2}, {"AefPv", Type::Double, 3},
                           {"AefPh", Type::Double, 4}};
const Key kFlangeStresses[] = {{"flH", Type::Double, 1}, {"flV", Type::Double, 2}, {"flM", Type::Double, 3},
                               {"flS", Type::Double, 4}, {"flT", Type::Double, 5}, {"flrS", Type::Double, 6},
                               {"flrT", Type::Double, 7}};
// detail node of the notch at the middle purlin
const Key kRecessLoadcases[] = {{"LFS", Type::Int, 1}, {"LFT", Type::Int, 2}};

// ---- collar beam: load-case node
const Key kCollarAngles[] = {{"vw4", Type::Double, 1}, {"vw5", Type::Double, 2}, {"vw6", Type::Double, 3}};
const Key kCollarForceRafter[] = {{"v26", Type::Double, 1}};
const Key kCollarForceCollar[] = {{"v28", Type::Double, 1}};

// ---- foot purlin: detail node and load-case node
const Key kBaseLoadcases[] = {{"LFSpS", Type::Int, 1}, {"LFSpT", Type::Int, 2}, {"LFKnS", Type::Int, 3},
                              {"LFKnZ", Type::Int, 4}, {"LFKnA", Type::Int, 5}, {"LFKnU", Type::Int, 6}};
const Key kBaseFastener[] = {{"v14", Type::Text, 1},   {"v17", Type::Int, 2},    {"v50", Type::Double, 3},
                             {"v68", Type::Double, 4}, {"v48", Type::Double, 5}, {"v49", Type::Double, 6},
                             {"v51", Type::Double, 7}};
const Key kBaseCleat[] = {{"v52", Type::Double, 1}, {"v53", Type::Double, 2}, {"v54", Type::Double, 3},
                          {"v55", Type::Double, 4}, {"v56", Type::Double, 5}, {"v62", Type::Double, 6},
                          {"v63", Type::Double, 7}, {"v66", Type::Double, 8}, {"v67", Type::Double, 9}};
const Key kBaseRafter[] = {{"v57", Type::Double, 1}, {"v58", Type::Double, 2}, {"v59", Type::Double, 3},
                           {"v60", Type::Double, 4}, {"v61", Type::Double, 5}, {"v64", Type::Double, 6},
                           {"v65", Type::Double, 7}};

// the rafter's seat on the foot purlin, per check (rafter seat face, rafter plumb face, purlin
// under the seat, purlin's side face under the plumb face): the force on the face (at load case 0
// that of the check's own case), area, stress, strength and utilisation
const Key kBaseSeat[] = {{"Fv_Fu", Type::Double, 1},  {"Fh_Fu", Type::Double, 2},  {"FPv_Fu", Type::Double, 3},
                         {"FPh_Fu", Type::Double, 4}, {"AefRv", Type::Double, 5},  {"AefRh", Type::Double, 6},
                         {"AefPv", Type::Double, 7},  {"AefPh", Type::Double, 8},  {"SigRv", Type::Double, 9},
                         {"SigRh", Type::Double, 10}, {"SigPv", Type::Double, 11}, {"SigPh", Type::Double, 12},
                         {"fRv", Type::Double, 13},   {"fRh", Type::Double, 14},   {"fPv", Type::Double, 15},
                         {"fPh", Type::Double, 16}};
const Key kBaseSeatUtilisation[] = {{"relRv", Type::Double, 1}, {"relRh", Type::Double, 2}, {"relPv", Type::Double, 3},
                                    {"relPh", Type::Double, 4}};
const Key kBaseSeatCases[] = {{"LFSiRv", Type::Int, 1}, {"LFSiRh", Type::Int, 2}, {"LFSiPv", Type::Int, 3},
                              {"LFSiPh", Type::Int, 4}};
// the birdsmouth's depth, the depth allowed and their ratio
const Key kBaseDepth[] = {{"zulTv", Type::Double, 2}, {"relTv", Type::Double, 3}};

// The utilisations of each detail that its summary takes at load case 0.
const char* const kGroupUtilisations[] = {"relF", "rel_Sigma0", "rel_Schub0", "rel_Sigma1", "rel_Schub1"};
const char* const kNotchUtilisations[] = {"v46", "v47", "v30", "v32", "v34", "v36"};
const char* const kFlangeUtilisations[] = {"flrS", "flrT"};
const char* const kFootUtilisations[] = {"v50",   "v68",   "v51",   "v66",   "v67",   "v64",
                                         "v65",   "relRv", "relRh", "relPv", "relPh", "relTv"};

// Writes the keys of a table from the outputs; sizeIndex turns a size text into "Durchm".
template <std::size_t N, class SizeIndex>
void Write(TRELM_HANDLE h, const Key (&keys)[N], const Outputs& o, SizeIndex sizeIndex)
{
  for (const Key& k : keys)
  {
    const int p = k.position;
    switch (k.type)
    {
    case Type::Double:
      TRELM_SetDouble(h, k.name, o.v[p]);
      break;
    case Type::Int:
      TRELM_SetInt(h, k.name, o.n[p]);
      break;
    case Type::Text:
      TRELM_SetString(h, k.name, o.text[p] ? o.text[p] : "");
      break;
    case Type::SizeIndex:
      TRELM_SetInt(h, k.name, sizeIndex(o.text[p]));
      break;
    }
  }
}

template <std::size_t N>
void Write(TRELM_HANDLE h, const Key (&keys)[N], const Outputs& o)
{
  Write(h, keys, o, [](const char*) { return -1; });
}

template <std::size_t N>
double Largest(TRELM_HANDLE h, const char* const (&keys)[N], double dStart)
{
  double d = dStart;
  for (const char* k : keys)
    d = std::max(d, TRELM_GetDouble(h, k));
  return d;
}

// The getters' message pointer: the keys are written as the library returns them.
// Initial-exec: the library is loaded at run time, and the leak checker cannot walk a TLS
// block allocated on first use.
__attribute__((tls_model("initial-exec"))) thread_local const char* g_pszMessage = nullptr;

// ---- the getters, each filling the outputs in its order
Outputs FastenerForces(int s, int i, int g)
{
  Outputs o;
  HASKEL_ROOF_GetResultsFastenerForces(s, i, g, &o.v[1], &o.v[2], &o.v[3], &g_pszMessage);
  return o;
}

Outputs FastenerGeometry(int s, int i, int g)
{
  Outputs o;
  HASKEL_ROOF_GetResultsFastenerGeometry(s, i, g, &o.v[1], &o.text[2], &o.v[3], &o.n[4], &o.n[5], &o.v[6], &o.v[7],
                                         &g_pszMessage);
  return o;
}

Outputs Section(int s, int i, int g, int part)
{
  Outputs o;
  HASKEL_GetResultsDiameterSectionWithIndex(s, i, g, part, &o.v[1], &o.v[2], &o.v[3], &g_pszMessage);
  return o;
}

Outputs BeamStresses(int s, int i, int g, int part)
{
  Outputs o;
  HASKEL_ROOF_GetResultsBeamStresses(s, i, g, part, &o.v[1], &o.v[2], &o.v[3], &o.v[4], &g_pszMessage);
  return o;
}

Outputs Distances(int s, int i, int g)
{
  Outputs o;
  HASKEL_GetResultsDiameterDistancesWithIndex(s, i, g, &o.v[1], &o.v[2], &o.v[3], &o.v[4], &g_pszMessage);
  return o;
}

Outputs FlangeGeometry(int s)
{
  Outputs o;
  HASKEL_ROOF_GetResultsSteelFlangeGeometry(s, &o.v[1], &o.v[2], &o.v[3], &o.v[4], &o.v[5], &g_pszMessage);
  return o;
}

Outputs FlangeStresses(int s, int i)
{
  Outputs o;
  HASKEL_ROOF_GetResultsSteelFlangeStresses(s, i, &o.v[1], &o.v[2], &o.v[3], &o.v[4], &o.v[5], &o.v[6], &o.v[7],
                                            &g_pszMessage);
  return o;
}

// The notched rafter's four getters, of the ridge's side (0, 1) or of the notch (-1).
void WriteNotchedRafter(TRELM_HANDLE h, int s, int i, int side, bool bSteel)
{
  Outputs notch, geometry, stresses, areas;
  if (side < 0)
  {
    HASKEL_RECESS_GetResultsNotch(s, i, &notch.b, &notch.v[2], &notch.v[3], &notch.v[4], &g_pszMessage);
    HASKEL_RECESS_GetResultsGeometry(s, i, &geometry.v[1], &geometry.v[2], &geometry.v[3], &geometry.v[4],
                                     &geometry.v[5], &geometry.v[6], &geometry.v[7], &g_pszMessage);
    HASKEL_RECESS_GetResultsStresses(s, i, &stresses.v[1], &stresses.v[2], &stresses.v[3], &stresses.v[4],
                                     &stresses.v[5], &stresses.v[6], &stresses.v[7], &stresses.v[8], &g_pszMessage);
    HASKEL_RECESS_GetResultsAreas(s, i, &areas.v[1], &areas.v[2], &areas.v[3], &areas.v[4], &g_pszMessage);
  }
  else
  {
    HASKEL_RIDGE_GetResultsNotch(s, i, side, &notch.b, &notch.v[2], &notch.v[3], &notch.v[4], &g_pszMessage);
    HASKEL_RIDGE_GetResultsGeometry(s, i, side, &geometry.v[1], &geometry.v[2], &geometry.v[3], &geometry.v[4],
                                    &geometry.v[5], &geometry.v[6], &geometry.v[7], &g_pszMessage);
    HASKEL_RIDGE_GetResultsStresses(s, i, side, &stresses.v[1], &stresses.v[2], &stresses.v[3], &stresses.v[4],
                                    &stresses.v[5], &stresses.v[6], &stresses.v[7], &stresses.v[8], &g_pszMessage);
    HASKEL_RIDGE_GetResultsAreas(s, i, side, &areas.v[1], &areas.v[2], &areas.v[3], &areas.v[4], &g_pszMessage);
  }
  notch.n[1] = notch.b;   // a byte, stored as an int
  Write(h, kNotch, notch);
  Write(h, kNotchGeometry, geometry);
  Write(h, kNotchStresses, stresses);
  Write(h, kNotchAreas, areas);
  if (bSteel)
    Write(h, kFlangeStresses, FlangeStresses(s, i));
}

// The torsion per load-duration class k: "MTk_0" the left (or only) rafter's, "MTk_1" the right's.
void WriteTorsion(TRELM_HANDLE hDetail, int nSession)
{
  for (int k = 0; k <= 5; ++k)
  {
    double left = 0.0, right = 0.0;
    HASKEL_ROOF_GetResultsTorsion(nSession, k, &left, &right, &g_pszMessage);
    CString name;
    name.Format("MT%d_0", k);
    TRELM_SetDouble(hDetail, name, left);
    name.Format("MT%d_1", k);
    TRELM_SetDouble(hDetail, name, right);
  }
}

double NotchUtilisation(TRELM_HANDLE h, bool bSteel, double dStart)
{
  const double d = Largest(h, kNotchUtilisations, dStart);
  // A steel purlin's flange carries the rafter as well.
  return bSteel ? Largest(h, kFlangeUtilisations, d) : d;
}

}  // namespace

// ---- the fastener-group block

namespace {

// Splitting of library group g's middle member (part 0, node "Spalt_Mitte") and of one side
// member (part 1, "Spalt_Seite") by the force across their grain, EN 1995-1-1 8.1.4, as children
// of the group's node; the larger ratio is returned.
double WriteGroupSplitting(TRELM_HANDLE h, int s, int i, int g)
{
  static const char* const kNodes[2] = {"Spalt_Mitte", "Spalt_Seite"};
  double largest = 0.0;
  for (int part = 0; part < 2; ++part)
  {
    double v[connection_store::kSplitValues] = {};
    HASKEL_ROOF_GetResultsSplitting(s, i, g, part, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                                    &g_pszMessage);
    connection_store::WriteSplitting(connection_store::FindOrAdd(h, kNodes[part]), v);
    largest = std::max(largest, v[2]);
  }
  return largest;
}

// The block of library group g under the node; nGroup the context's group for the size index;
// the splitting ratio its members reach.
template <class SizeIndex>
double WriteGroupBlock(TRELM_HANDLE h, int s, int i, int g, SizeIndex sizeIndex)
{
  Write(h, kFastenerForces, FastenerForces(s, i, g));
  Write(h, kFastenerGeometry, FastenerGeometry(s, i, g), sizeIndex);
  Write(h, kSectionSide, Section(s, i, g, 1));
  Write(h, kSectionMiddle, Section(s, i, g, 0));
  Write(h, kStressesSide, BeamStresses(s, i, g, 1));
  Write(h, kStressesMiddle, BeamStresses(s, i, g, 0));
  Write(h, kDistances, Distances(s, i, g));
  return WriteGroupSplitting(h, s, i, g);
}

}  // namespace

// ---- the details

double CConnectionCalc::WriteRidgeResults(int nSession, int nCases, bool bPlates, bool bSteel)
{
  const TRELM_HANDLE hDetail = m_hResults;
  TRELM_SetInt(hDetail, "v10", nCases);
  if (!bPlates)
  {
    for (int side : {1, 0})
    {
      Outputs o;
      HASKEL_RIDGE_GetResultsLoadcases(nSession, side, &o.n[1], &o.n[2], &g_pszMessage);
      if (side == 1)
        Write(hDetail, kRidgeLoadcasesLeft, o);
      else
        Write(hDetail, kRidgeLoadcasesRight, o);
    }
    WriteTorsion(hDetail, nSession);
    if (bSteel)
      Write(hDetail, kFlangeGeometry, FlangeGeometry(nSession));
  }

  const auto sizeIndex = [this](const char* size) { return SizeIndexOf(0, size); };
  double dUtilisation = 0.0;
  for (long i = 0; i <= nCases; ++i)
  {
    const TRELM_HANDLE hCase = LoadCaseNode(i);
    if (!m_bDetailCounts)
      TRELM_SetInt(hCase, "v10", nCases);
    if (bPlates)
    {
      Outputs angles, forces;
      HASKEL_RIDGE_GetResultsAngles(nSession, i, &angles.v[1], &angles.v[2], &angles.v[3], &g_pszMessage);
      Write(hCase, kRidgeAngles, angles);
      TRELM_SetInt(hCase, "v16", 1);
      HASKEL_RIDGE_GetResultsForces(nSession, i, &forces.v[1], &forces.v[2], &forces.v[3], &g_pszMessage);
      Write(hCase, kRidgeForces, forces);
      const TRELM_HANDLE hGroup = FindOrAddChild(hCase, "VG_0");
      const double dSplit = WriteGroupBlock(hGroup, nSession, i, 0, sizeIndex);
      if (i == 0)
        dUtilisation = std::max(dSplit, Largest(hGroup, kGroupUtilisations, dUtilisation));
      continue;
    }
    // side 1 the left rafter, side 0 the right one
    for (int side : {1, 0})
    {
      const TRELM_HANDLE hSide = FindOrAddChild(hCase, side == 1 ? "links" : "rechts");
      WriteNotchedRafter(hSide, nSession, i, side, bSteel);
      if (i == 0)
        dUtilisation = NotchUtilisation(hSide, bSteel, dUtilisation);
    }
  }
  return dUtilisation;
}

double CConnectionCalc::WriteCollarBeamResults(int nSession, int nCases)
{
  double dUtilisation = 0.0;
  if (m_bDetailCounts)
    TRELM_SetInt(m_hResults, "v71", nCases);
  for (long i = 0; i <= nCases; ++i)
  {
    const TRELM_HANDLE hCase = LoadCaseNode(i);
    if (!m_bDetailCounts)
      TRELM_SetInt(hCase, "v71", nCases);
    TRELM_SetInt(hCase, "v18", 1);
    TRELM_SetInt(hCase, "v20", 1);
    Outputs angles, rafter, collar;
    HASKEL_COLLAR_GetResultsAngles(nSession, i, &angles.v[1], &angles.v[2], &angles.v[3], &g_pszMessage);
    Write(hCase, kCollarAngles, angles);
    HASKEL_COLLAR_GetResultsForces(nSession, i, 1, &rafter.v[1], &g_pszMessage);
    Write(hCase, kCollarForceRafter, rafter);
    HASKEL_COLLAR_GetResultsForces(nSession, i, 2, &collar.v[1], &g_pszMessage);
    Write(hCase, kCollarForceCollar, collar);
    // "VG_3" the rafter's connection (library group 1, context group 0), "VG_1" the collar
    // beam's (library group 2, context group 1); both nodes exist before either is filled.
    const TRELM_HANDLE hCollar = FindOrAddChild(hCase, "VG_1");
    const TRELM_HANDLE hRafter = FindOrAddChild(hCase, "VG_3");
    const double dSplitRafter =
        WriteGroupBlock(hRafter, nSession, i, 1, [this](const char* size) { return SizeIndexOf(0, size); });
    const double dSplitCollar =
        WriteGroupBlock(hCollar, nSession, i, 2, [this](const char* size) { return SizeIndexOf(1, size); });
    if (i == 0)
      dUtilisation = std::max({dSplitRafter, dSplitCollar,
                               Largest(hCollar, kGroupUtilisations, Largest(hRafter, kGroupUtilisations, dUtilisation))});
  }
  return dUtilisation;
}

double CConnectionCalc::WriteNotchResults(int nSession, int nCases, bool bSteel)
{
  const TRELM_HANDLE hDetail = m_hResults;
  Outputs cases;
  HASKEL_RECESS_GetResultsLoadcases(nSession, &cases.n[1], &cases.n[2], &g_pszMessage);
  Write(hDetail, kRecessLoadcases, cases);
  if (bSteel)
    Write(hDetail, kFlangeGeometry, FlangeGeometry(nSession));
  if (m_bDetailCounts)
  {
    TRELM_SetInt(hDetail, "v70", nCases);
    WriteTorsion(hDetail, nSession);
  }
  double dUtilisation = 0.0;
  for (long i = 0; i <= nCases; ++i)
  {
    const TRELM_HANDLE hCase = LoadCaseNode(i);
    WriteNotchedRafter(hCase, nSession, i, -1, bSteel);
    if (!m_bDetailCounts)
      TRELM_SetInt(hCase, "v70", nCases);
    if (i == 0)
      dUtilisation = NotchUtilisation(hCase, bSteel, dUtilisation);
  }
  return dUtilisation;
}

double CConnectionCalc::WriteFootPurlinResults(int nSession, int nCases)
{
  const TRELM_HANDLE hDetail = m_hResults;
  Outputs cases;
  HASKEL_BASE_GetResultsLoadcases(nSession, &cases.n[1], &cases.n[2], &cases.n[3], &cases.n[4], &cases.n[5],
                                  &cases.n[6], &g_pszMessage);
  Write(hDetail, kBaseLoadcases, cases);
  if (m_bDetailCounts)
    TRELM_SetInt(hDetail, "v69", nCases);
  double dUtilisation = 0.0;
  for (long i = 0; i <= nCases; ++i)
  {
    const TRELM_HANDLE hCase = LoadCaseNode(i);
    Outputs fastener, cleat, rafter;
    HASKEL_BASE_GetResultsFastener(nSession, i, &fastener.text[1], &fastener.n[2], &fastener.v[3], &fastener.v[4],
                                   &fastener.v[5], &fastener.v[6], &fastener.v[7], &g_pszMessage);
    Write(hCase, kBaseFastener, fastener);
    TRELM_SetInt(hCase, "v22", 1);
    HASKEL_BASE_GetResultsCleat(nSession, i, &cleat.v[1], &cleat.v[2], &cleat.v[3], &cleat.v[4], &cleat.v[5],
                                &cleat.v[6], &cleat.v[7], &cleat.v[8], &cleat.v[9], &g_pszMessage);
    Write(hCase, kBaseCleat, cleat);
    HASKEL_BASE_GetResultsRafter(nSession, i, &rafter.v[1], &rafter.v[2], &rafter.v[3], &rafter.v[4], &rafter.v[5],
                                 &rafter.v[6], &rafter.v[7], &g_pszMessage);
    Write(hCase, kBaseRafter, rafter);
    Outputs seat, seatRel, seatCases, depth;
    double F[4] = {}, A[4] = {}, sigma[4] = {}, f[4] = {}, rel[4] = {};
    int nCase[4] = {};
    HASKEL_BASE_GetResultsSeat(nSession, i, F, A, sigma, f, rel, nCase, &g_pszMessage);
    for (int k = 0; k < 4; ++k)
    {
      seat.v[1 + k] = F[k];
      seat.v[5 + k] = A[k];
      seat.v[9 + k] = sigma[k];
      seat.v[13 + k] = f[k];
      seatRel.v[1 + k] = rel[k];
      seatCases.n[1 + k] = nCase[k];
    }
    Write(hCase, kBaseSeat, seat);
    Write(hCase, kBaseSeatUtilisation, seatRel);
    HASKEL_BASE_GetResultsDepth(nSession, i, &depth.v[1], &depth.v[2], &depth.v[3], &g_pszMessage);
    Write(hCase, kBaseDepth, depth);
    if (i == 0)
      Write(hDetail, kBaseSeatCases, seatCases);
    if (!m_bDetailCounts)
      TRELM_SetInt(hCase, "v69", nCases);
    if (i == 0)
      dUtilisation = Largest(hCase, kFootUtilisations, dUtilisation);
  }
  return dUtilisation;
}

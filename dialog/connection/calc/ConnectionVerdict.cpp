// The verdict of a calculated own connection position.
#include "ConnectionVerdict.h"

#include "toolbox_numeric.h"

#include <cctype>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <strings.h>

namespace {

// The design library's utilisation of a check it could not compute (a resistance of 0 against a
// force); it and anything that is no number is not verified.
constexpr double kNotComputed = 1e9;

bool Computed(double value) { return std::isfinite(value) && std::fabs(value) < kNotComputed; }

// A utilisation of exactly 1.0 passes; anything above it, or one not computed, fails.
bool Fails(double value) { return Computed(value) ? std::fabs(value) > 1.0 : true; }

std::string Line(const std::string& where, const char* name, double value)
{
  if (!Computed(value))
    return where + name + " nicht nachgewiesen";
  // shown rounded up, as the report shows it: a failing check never reads 1.000
  char text[64];
  std::snprintf(text, sizeof text, " = %.3f > 1.00", RoundUpToDecimals(std::fabs(value), 3));
  return where + name + text;
}

// A utilisation of a load case that counts only where its load case holds no value under
// `unless` (the notch's own shear: a reinforced notch hands its tension to the reinforcement).
struct CaseKey
{
  const char* name;
  const char* unless = nullptr;
};

// What a connection kind keeps as its checks.
struct KindChecks
{
  const char* module;  // nullptr: a kind not in the table
  int art;             // the kind (ConnectionKind::art); kEveryKind for every kind of the module
  bool relNames;       // every "rel…"/"Rel…" of a load case and its records is a utilisation
  CaseKey caseKeys[7];  // further utilisations of a load case and its records (to the first empty)
  bool formedPart;     // the directions of the formed part's block "Formteil" of the result
  bool roofDetails;    // the own roof details' load cases under "First_n", "Kehlb_n", … and anchors
  // "rel…" of a load case and its records left out where the load case itself holds a value under
  // `unless` (to the first empty)
  CaseKey replaced[4] = {};
  // the jointed section of the timber member program: its load cases "lasten_n", and every key
  // of one beginning with "r" and a capital (the shear "rTauy"/"rTauz", the parts' centre and
  // edge stresses "rSSy1" … "rRSz3u", the biaxial bending "rSz<j>") a utilisation
  bool memberSection = false;
};

constexpr int kEveryKind = -1;

const KindChecks kKinds[] = {
    // the hanger, lap joint, dowel circle, splice and slotted plates, step joint and glued-in rods
    // ("Rel…" of their "LK_n") name their utilisations "rel…"
    {"H1", kEveryKind, true, {}, false, false},
    // the lap joint: a reinforced halved end (its residual shear "relTd_v" written) leaves out
    // the unreinforced notch's shear with k_v, "relTd" and the lying seat's "relQ_A", and V over
    // the resistance from it, "relZug": the reinforcement carries the tension at the notch corner
    // (DIN EN 1995-1-1/NA, NCI to 6.5)
    {"H2", kEveryKind, true, {}, false, false, {{"relTd", "relTd_v"}, {"relQ_A", "relTd_v"}, {"relZug", "relTd_v"}}},
    {"H3", kEveryKind, true, {}, false, false},
    {"H4", kEveryKind, true, {}, false, false},
    // the slotted plates with an end plate (system 1): the welds to it as well, "rSR" at the edge
    // and "rSM" in the middle (EN 1993-1-8 4.5.3)
    {"H5", 1, true, {{"rSR"}, {"rSM"}}, false, false},
    {"H5", kEveryKind, true, {}, false, false},
    {"H6", kEveryKind, true, {}, false, false},
    {"H10", kEveryKind, true, {}, false, false},
    // the roof details: each detail's load cases with its numbered keys (kDetails), its anchors
    {"H8", kEveryKind, true, {}, false, true},
    // the beam support in a formed part: the part's directions and their interaction, and the
    // members' tension perpendicular to the grain ("Querzug": "rel_R90d_H", "rel_R90d_N")
    {"H7", 0, true, {}, true, false},
    // the beam support over cross pressure: "v09" (stress from N and M), "v10" (shear), "v11"
    // and "v12" (cross pressure of the two checks)
    {"H7", 1, false, {{"v09"}, {"v10"}, {"v11"}, {"v12"}}, false, false},
    // the notched end: cross pressure, the notch's shear (unreinforced, with k_v), the cut
    // fibres, the glued-on boards' glue line and tension or the inner reinforcement's tension, and
    // a reinforced notch's residual section in shear (k_v = 1)
    {"H7", 2, false,
     {{"rsc90d"}, {"rTd", "Ft90d"}, {"rel_RmAlphad"}, {"rtefd"}, {"rst0d"}, {"rRad"}, {"rTd_v"}}, false, false},
    // the tenon: the tenon, the main beam's cross tension at the mortise, its stress and shear
    {"H7", 3, false, {{"rel_Zapfen"}, {"rel_Loch"}, {"rel_Sigma"}, {"rel_Schub"}}, false, false},
    // the post on a sill: a steel post base from the catalogue, or the sill's cross pressure
    {"H9", 0, false, {}, true, false},
    {"H9", kEveryKind, false, {{"v09"}, {"v10"}, {"v11"}, {"v12"}}, false, false},
    // the timber member program's jointed section (both its modules): the parts' shear and
    // stresses, and the fasteners' resultant force over R_d of the joints of parts 2 and 3 ("Rdm",
    // "Rdm3")
    {"HOLZ", kEveryKind, false, {{"Rdm"}, {"Rdm3"}}, false, false, {}, true},
};

// A kind not in the table (no module, or one of another program): every "rel…" it keeps.
const KindChecks kOtherKind = {nullptr, kEveryKind, true, {}, false, true};

const KindChecks& ChecksOf(const ConnectionKind& kind)
{
  for (const KindChecks& k : kKinds)
    if (kind.module == k.module && (k.art == kEveryKind || k.art == kind.art))
      return k;
  return kOtherKind;
}

// The own roof details' utilisations under numbered keys, by the detail's kind (its element's
// name): the notch at the purlin and the ridge's notches ("v30", "v32", "v34", "v36" bearing and
// the rafter's remaining section, "v46", "v47" its bending and shear, "flrS", "flrT" a steel
// purlin's flange), the foot point ("v50" the bolt in tension, "v68" in shear, "v51" the washer's
// bearing, "v64" to "v67" the rafter's and the cleat's stresses); the groups and the collar beam
// keep "rel…" alone.
struct DetailKeys
{
  const char* prefix;
  CaseKey keys[8];
};

const DetailKeys kDetails[] = {
    {"First_", {{"v30"}, {"v32"}, {"v34"}, {"v36"}, {"v46"}, {"v47"}, {"flrS"}, {"flrT"}}},
    {"Kehlb_", {}},
    {"Auskl_", {{"v30"}, {"v32"}, {"v34"}, {"v36"}, {"v46"}, {"v47"}, {"flrS"}, {"flrT"}}},
    {"Fuss_", {{"v50"}, {"v68"}, {"v51"}, {"v64"}, {"v65"}, {"v66"}, {"v67"}}},
};

// What the walk over the checks finds: the failing ones, one line each, and the largest
// utilisation (NaN once a utilisation was not computed: then nothing is verified).
struct Checks
{
  explicit Checks(const KindChecks& k) : kind(k) {}

  const KindChecks& kind;
  const DetailKeys* detail = nullptr;  // the roof detail being walked
  TRELM_HANDLE loadCase = 0;           // the load case being walked
  std::string lines;
  double largest = 0.0;
  int found = 0;  // utilisations looked at

  void Take(const std::string& where, const char* name, double value)
  {
    ++found;
    if (Fails(value))
      lines += Line(where, name, value) + "\n";
    if (!Computed(value))
      largest = std::nan("");
    else if (!std::isnan(largest))
      largest = std::fmax(largest, std::fabs(value));
  }

  bool IsUtilisation(TRELM_HANDLE h, const char* name) const
  {
    for (const CaseKey& key : kind.replaced)
      if (key.name && loadCase && std::strcmp(name, key.name) == 0 && TRELM_DoesAttributeExist(loadCase, key.unless))
        return false;
    // "rel…" of most types, "Rel…" of the glued-in rods
    if (kind.relNames && strncasecmp(name, "rel", 3) == 0)
      return true;
    if (kind.memberSection && name[0] == 'r' && std::isupper(static_cast<unsigned char>(name[1])))
      return true;
    for (const CaseKey& key : kind.caseKeys)
      if (key.name && std::strcmp(name, key.name) == 0)
        return !key.unless || !TRELM_DoesAttributeExist(h, key.unless);
    if (detail)
      for (const CaseKey& key : detail->keys)
        if (key.name && std::strcmp(name, key.name) == 0)
          return true;
    return false;
  }
};

// The utilisations of an element and its children, under the name of their load case.
void Utilisations(TRELM_HANDLE h, const std::string& where, Checks& checks)
{
  for (TRELM_HANDLE a = TRELM_GetFirstAttrHandle(h); a; a = TRELM_GetNextAttrHandle(a))
  {
    const char* name = TRELM_GetAttrNameByHandle(a);
    if (!name || TRELM_GetAttrTypeByHandle(a) != TRELM_TYPE_DOUBLE || !checks.IsUtilisation(h, name))
      continue;
    checks.Take(where, name, TRELM_GetDoubleByHandle(a));
  }
  for (TRELM_HANDLE c = TRELM_GetFirstChild(h); c; c = TRELM_GetNextChild(c))
    Utilisations(c, where + TRELM_GetElementName(c) + ": ", checks);
}

// The utilisations of a load case and its records.
void CaseUtilisations(TRELM_HANDLE hCase, const std::string& where, Checks& checks)
{
  checks.loadCase = hCase;
  Utilisations(hCase, where, checks);
  checks.loadCase = 0;
}

// The load cases of an element: "LF_n", whose case 0 repeats the governing case (the cases from
// 1 are enough where they exist), and the glued-in rods' combinations "LK_n", every one a case of
// its own from 0 on (named from 1, "Kollektiv 1" for "LK_0").
void LoadCases(TRELM_HANDLE h, const std::string& where, Checks& checks)
{
  // the timber member program names its load cases' results as its input loads, "lasten_n"
  const std::string prefix = checks.kind.memberSection ? "lasten_" : "LF_";
  bool bCases = false;
  for (TRELM_HANDLE c = TRELM_GetFirstChild(h); c; c = TRELM_GetNextChild(c))
  {
    const char* name = TRELM_GetElementName(c);
    if (name && std::strncmp(name, prefix.c_str(), prefix.size()) == 0 && std::strcmp(name + prefix.size(), "0") != 0)
    {
      bCases = true;
      CaseUtilisations(c, where + "Lastfall " + (name + prefix.size()) + ": ", checks);
    }
    else if (name && std::strncmp(name, "LK_", 3) == 0)
    {
      bCases = true;
      CaseUtilisations(c, where + "Kollektiv " + std::to_string(std::atol(name + 3) + 1) + ": ", checks);
    }
  }
  if (!bCases)
    if (const TRELM_HANDLE c0 = TRELM_FindFirstChild(h, (prefix + "0").c_str()))
      CaseUtilisations(c0, where, checks);
}

// A block of a formed part from the catalogue (the beam support's or the post base's "Formteil",
// a roof detail's anchor): the utilisation "rRd<i>" of each direction the part carries a design
// force in (the rows of its report's table; a force without a design resistance is not verified),
// and "rRdv" of the directions' interaction (-1.0: the part has none).
void FormedPart(TRELM_HANDLE hParent, const char* block, const std::string& where, Checks& checks)
{
  constexpr int kDirections = 12;
  const TRELM_HANDLE h = TRELM_FindFirstChild(hParent, block);
  if (!h)
    return;
  const std::string at = where + block + ": ";
  for (int i = 0; i < kDirections; ++i)
  {
    const std::string n = std::to_string(i), name = "rRd" + n;
    const double F = TRELM_GetDouble(h, ("Fd" + n).c_str());
    if (!(std::fabs(F) > 0.001) && std::isfinite(F))
      continue;
    const double R = TRELM_GetDouble(h, ("Rd" + n).c_str());
    checks.Take(at, name.c_str(), R != 0.0 ? TRELM_GetDouble(h, name.c_str()) : kNotComputed);
  }
  const double interaction = TRELM_GetDouble(h, "rRdv");
  if (!(std::fabs(interaction + 1.0) <= 1e-4))
    checks.Take(at, "rRdv", interaction);
}

Checks WalkChecks(TRELM_HANDLE hResult, const ConnectionKind& kind)
{
  Checks checks(ChecksOf(kind));
  for (TRELM_HANDLE h = TRELM_FindFirstChild(hResult, "result"); h; h = TRELM_FindNextChild(h, "result"))
    checks.Take("", TRELM_GetString(h, "Long"), TRELM_GetDouble(h, "Value"));
  LoadCases(hResult, "", checks);
  if (checks.kind.formedPart)
    FormedPart(hResult, "Formteil", "", checks);
  // a roof's detail keeps its load cases and anchors under "all", the keys those of its kind
  if (kind.module == "DOZA")
  {
    const TRELM_HANDLE all = TRELM_FindFirstChild(hResult, "all");
    if (all && kind.art >= 1 && kind.art <= static_cast<int>(std::size(kDetails)))
    {
      checks.detail = &kDetails[kind.art - 1];
      LoadCases(all, "", checks);
      checks.detail = nullptr;
      for (const char* anchor : {"Anker", "Anker_links", "Anker_rechts"})
        FormedPart(all, anchor, "", checks);
    }
    return checks;
  }
  // the own roof details keep their load cases under each detail, and the anchors of the notch
  // at the purlin and of the ridge against uplift their formed parts
  if (checks.kind.roofDetails)
    for (TRELM_HANDLE c = TRELM_GetFirstChild(hResult); c; c = TRELM_GetNextChild(c))
    {
      const char* name = TRELM_GetElementName(c);
      for (const DetailKeys& detail : kDetails)
        if (name && std::strncmp(name, detail.prefix, std::strlen(detail.prefix)) == 0)
        {
          const std::string where = std::string(name) + ": ";
          checks.detail = &detail;
          LoadCases(c, where, checks);
          checks.detail = nullptr;
          for (const char* anchor : {"Anker", "Anker_links", "Anker_rechts"})
            FormedPart(c, anchor, where, checks);
        }
    }
  return checks;
}

}  // namespace

ConnectionKind ConnectionKindOf(TRELM_HANDLE hInput)
{
  ConnectionKind kind;
  const char* prog = TRELM_GetString(hInput, "progname");
  if (prog && std::strcmp(prog, "DOZA") == 0)
  {
    kind.module = "DOZA";
    kind.art = TRELM_GetInt(hInput, "calc");
    return kind;
  }
  // the timber member program's two modules keep one kind of result
  if (prog && std::strcmp(prog, "HOLZ") == 0)
  {
    kind.module = "HOLZ";
    return kind;
  }
  if (const char* module = TRELM_GetString(hInput, "modulename"))
    kind.module = module;
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(hInput, "anschluss");
  // the slotted plates' kinds are their systems (the plate in the member, with an end plate, …)
  kind.art = TRELM_GetInt(hAnschluss, kind.module == "H5" ? "System" : "Art");
  return kind;
}

std::string FailingConnectionChecks(TRELM_HANDLE hResult, const ConnectionKind& kind)
{
  return WalkChecks(hResult, kind).lines;
}

double LargestConnectionUtilisation(TRELM_HANDLE hResult, const ConnectionKind& kind)
{
  const Checks checks = WalkChecks(hResult, kind);
  return checks.found > 0 ? checks.largest : std::nan("");
}

void WriteConnectionVerdict(TRELM_HANDLE hResult, const ConnectionKind& kind)
{
  const Checks checks = WalkChecks(hResult, kind);
  std::string lines = checks.lines;
  while (!lines.empty() && lines.back() == '\n')
    lines.pop_back();
  TRELM_SetString(hResult, "nicht_erfuellt", lines.c_str());
  // a largest utilisation that was not computed is left out (the verdict lines name it), and so
  // is one of a result without utilisations
  if (checks.found > 0 && std::isfinite(checks.largest))
    TRELM_SetDouble(hResult, "max_ausnutzung", checks.largest);
  else
    TRELM_DeleteAttr(hResult, "max_ausnutzung");
}

// CConnectionDefaults: the roof program's details in the one H8 position document beside the
// roof's document: created from the template on the first call, one detail element added or
// updated per call.
#include "CConnectionDefaults.h"

#include "CFileSystem.h"
#include "CVerankerung.h"
#include "connection_store.h"

#include <windows.h>
#include <working_files.h>

#include <cmath>

namespace {

using connection_store::Indexed;
using connection_store::FindOrAdd;
using connection_store::CopyNumber;

// Ties one kind of detail to its storage in the "input" element: an int attribute holding how many
// there are and the name pattern of the numbered children. An "AnzFirst" of 2 therefore stands for
// the children "First_0" and "First_1".
struct DetailKind
{
  LPCTSTR counter, pattern;
};
// The report bits of an own roof-detail position: materials 1, load pictures 2, geometry 4,
// result pictures 8.
constexpr int kAllRoofDetailOutput = 1 | 2 | 4 | 8;

// By the roof's "calc" 1 to 4.
const DetailKind kKinds[4] = {{"AnzFirst", "First_%ld"}, {"AnzKehlb", "Kehlb_%ld"}, {"AnzAuskl", "Auskl_%ld"},
                              {"AnzFuss", "Fuss_%ld"}};

// The detail's name: the ridge's fixed one, the collar beam's by its index and roof module, the
// notch's external name, the foot point's own name.
CString DetailName(TRELM_HANDLE hInput, int nCalc)
{
  // The returned text is also the search key RoofDetail uses to find a detail again. Changing a
  // wording here would make the next call add a second element beside the one already stored under
  // the old name.
  switch (nCalc)
  {
  case 1:
    return "Firstpunkt";
  case 2:
  {
    // Index 2 to 5 covers two levels with two sides each: integer division by 2 gives the level,
    // the remainder the side. Index 3 gives 3 / 2 = 1 and an odd remainder, so "Kehlbalken 1
    // rechts"; index 4 gives "Kehlbalken 2 links". Outside this range the name is empty.
    const int n = TRELM_GetInt(hInput, "Index");
    if (n < 2 || n > 5)
      return CString();
    const CString module = TRELM_GetString(hInput, "modulename");
    const bool bCeiling = module == "H2" || module == "H3";
    CString s;
    s.Format("%s %d %s", bCeiling ? "Decke" : "Kehlbalken", n / 2, n % 2 == 0 ? "links" : "rechts");
    return s;
  }
  case 3:
    return TRELM_GetString(hInput, "extName");
  default:
    return TRELM_GetString(hInput, "Name");
  }
}

// The default anchor of a single point: the catalogue's rafter-purlin anchor.
void WriteDefaultAnchor(TRELM_HANDLE hDetail, LPCTSTR pszName, bool bCalculate, bool bHorizontal)
{
  // Kind, series and type are fixed here; only the two switches differ between calls, and the
  // ridge passes false for the horizontal one.
  CAnkerDaten a;
  a.Art = "Sparrenpfettenanker";
  a.Reihe = "SPA Standard";
  a.Typ = "SPA 170";
  a.nach = bCalculate;
  a.hor = bHorizontal;
  a.WriteToDocument(hDetail, pszName);
}

}  // namespace

// Checks everything that can fail without a document first, so those exits have nothing to close.
// After that it opens the existing position or the template and hands over to RoofDetail, which
// fills, saves and closes it.
BYTE CConnectionDefaults::DefaultsRoofDetails()
{
  const CString base = CallerBase();
  if (base.IsEmpty())
    return FALSE;
  Target t;
  t.strPath = base + "_TIRSK_H8.vkx";
  // Only a plain file of that name is the roof's detail position: a link is neither opened (it
  // may lead to another position) nor written through.
  if (const char* reason = OstrelNoFileReason(t.strPath))
  {
    MessageBoxA(0, "Die Position " + t.strPath + " " + reason + "; sie wird nicht geschrieben.", nullptr, MB_OK);
    return FALSE;
  }
  // Has to be asked before anything is saved under this path. The answer selects the source below
  // and later tells RoofDetail whether the stored counters describe real details.
  const bool bExisted = CFileSystem().FileExists(t.strPath);
  const double dVersion = ModuleVersion("H8");
  // An existing position is opened itself, so details from earlier calls survive. The template
  // serves only the first call, and since saving goes to t.strPath, the template file is not
  // overwritten.
  const CString source = bExisted ? t.strPath : TemplatePath("H8");
  if (dVersion < 0.0 || source.IsEmpty())
    return FALSE;
  t.hDoc = TRELM_OpenDoc(source);
  t.hRoot = TRELM_GetRootElement(t.hDoc);
  t.hInput = FindOrAdd(t.hRoot, "input");
  // A failed open ends here as well as a missing element, hence the separate check of the document
  // handle before closing it.
  if (!t.hInput)
  {
    if (t.hDoc)
      TRELM_CloseDoc(t.hDoc);
    return FALSE;
  }
  // Set on an existing position too, so its version follows the current module. RoofDetail reads
  // the value back from the root and passes it on for reading the anchorages.
  TRELM_SetDouble(t.hRoot, "version", dVersion);
  return RoofDetail(t, bExisted);
}

// Takes over the open target: the head is written first, then at most one detail is added or
// updated, then the counters, and SaveTarget ends the work. The norm and service class set here
// are used by the later steps, so they must come before FillRoofDetail and ServiceClassText.
BYTE CConnectionDefaults::RoofDetail(Target& t, bool bExisted)
{
  const TRELM_HANDLE hIn = t.hInput;
  // Counters are taken only from a position that already existed; one made from the template
  // starts at 0 whatever the template holds. A negative stored value also counts as 0, because the
  // count becomes a child index below.
  int counts[4] = {};
  for (int k = 0; k < 4; ++k)
    counts[k] = bExisted ? std::max(0, TRELM_GetInt(hIn, kKinds[k].counter)) : 0;
  TRELM_SetString(hIn, "progname", "TIRSK");
  TRELM_SetString(hIn, "modulename", "H8");
  TRELM_SetString(hIn, "type", "H8");
  // The resulting members m_nNorm and m_nNAD are what gets written, and the anchorages are set up
  // with them as well. The roof spells its key "norm", the detail position "Norm".
  SetNorm(TRELM_GetInt(m_hInput, "norm"), TRELM_GetInt(m_hInput, "NAD"));
  TRELM_SetInt(hIn, "Norm", m_nNorm);
  TRELM_SetInt(hIn, "NAD", m_nNAD);
  TRELM_SetInt(hIn, "Verfahren", 1);
  TRELM_SetInt(hIn, "Dach", 0);
  // A new position reports what the roof's chapter does and its input besides: materials, load
  // pictures, geometry and result pictures; a position's own choice stays.
  if (!TRELM_DoesAttributeExist(hIn, "Ausgabe"))
    TRELM_SetInt(hIn, "Ausgabe", kAllRoofDetailOutput);
  // The list must be filled for the norm set above before ServiceClassText looks up m_nFeuchte in
  // it for "anschluss".
  ListMoistureClasses();
  m_nFeuchte = TRELM_GetInt(m_hInput, "nutzklasse");

  const int nCalc = TRELM_GetInt(m_hInput, "calc");
  // The range check also guards the index into kKinds. With another "calc", such as 7, no detail
  // is touched, but the head, counters and "anschluss" are still written and the document is
  // saved.
  if (nCalc >= 1 && nCalc <= 4)
  {
    const int k = nCalc - 1;
    // A detail is found by the name it stores.
    const CString name = DetailName(m_hInput, nCalc);
    TRELM_HANDLE hDetail = 0;
    // Only children below the stored count are compared, and the first match wins. A number
    // without a child is skipped.
    for (int i = 0; i < counts[k] && !hDetail; ++i)
    {
      const TRELM_HANDLE h = TRELM_FindFirstChild(hIn, Indexed(kKinds[k].pattern, i));
      if (h && name == TRELM_GetString(h, "Name"))
        hDetail = h;
    }
    // The old count is the index of the new child and is then raised: with one ridge stored, the
    // next would be "First_1" and the count 2.
    if (!hDetail)
      hDetail = FindOrAdd(hIn, Indexed(kKinds[k].pattern, counts[k]++));
    TRELM_SetString(hDetail, "progname", "TIRSK");
    TRELM_SetString(hDetail, "modulename", "H8");
    // A collar beam whose index gives no name keeps whatever "Name" the element has; the other
    // kinds store their name even when it is empty.
    if (nCalc != 2 || !name.IsEmpty())
      TRELM_SetString(hDetail, "Name", name);
    FillRoofDetail(hDetail, nCalc, TRELM_GetDouble(t.hRoot, "version"));
  }

  // Written after the detail so that a newly added one is included. All four are written on each
  // call, which also gives a new position its zeros.
  for (int k = 0; k < 4; ++k)
    TRELM_SetInt(hIn, kKinds[k].counter, counts[k]);
  for (LPCTSTR key : {"IFi", "IKb", "IAk", "IFu"})
    TRELM_SetInt(hIn, key, 0);
  const TRELM_HANDLE hA = FindOrAdd(hIn, "anschluss");
  TRELM_SetString(hA, "Feuchte", ServiceClassText());
  TRELM_SetInt(hA, "Nachweis", TRELM_GetInt(m_hInput, "Nachweis"));
  return SaveTarget(t);
}

// Loads the roof's values into the shared slots m_Members and m_Groups and writes them from there
// into the detail. Member 0 is the rafter in each case, while the meaning of slots 1 to 3 and of
// the groups changes with the kind, so a slot must be set up in its own case before it is used.
void CConnectionDefaults::FillRoofDetail(TRELM_HANDLE hDetail, int nCalc, double dVersion)
{
  const bool bEipu = TRELM_GetInt(m_hInput, "eipu") == 1;
  const bool bCheck = TRELM_GetInt(m_hInput, "Nachweis") != 0;
  SetupRoofRafter(0, "h_Sp", "Mat_Sp", "Alpha_Sp");
  CBauteil& rafter = m_Members[0];
  // The anchorage of a rafter (kind 0 the notch, 1 and 2 the ridge's sides) on its purlin: its
  // input read from the roof's element and written into the detail.
  const auto anchorage = [&](int nKind, int nRafter, int nPurlin, double dDepth) {
    CVerankerung a;
    a.Init(true, false, m_nNorm, m_nNAD, nKind, dDepth, "Nutzungsklasse 1", 0);
    a.AttachDocument(m_hInput, m_hInput, m_hData, 0);
    a.SetGeometry(m_Members[nRafter], m_Members[nPurlin]);
    a.ReadFromDocument(dVersion);
    // The same object is now pointed at the detail, so the values just read from the roof are
    // written there. Attaching it before the read would take the detail's old values instead.
    a.AttachDocument(hDetail, hDetail, hDetail, 0);
    a.WriteToDocument();
  };
  int nLoads = 0;
  switch (nCalc)
  {
  case 1:
  {
    SetupRoofRafter(1, "h_SpR", "Mat_SpR", "Alpha_SpR");
    SetupMember(m_hInput, 2, "Firstlasche", 0);
    SetupMember(m_hInput, 3, "Firstpfette", 1);
    m_Members[0].WriteToDocument(hDetail, "Sparren_links");
    m_Members[1].WriteToDocument(hDetail, "Sparren_rechts");
    m_Members[2].WriteToDocument(hDetail, "Firstlasche");
    m_Members[3].WriteToDocument(hDetail, "Firstpfette");
    const CBauteil& plate = m_Members[2];
    // Decides between two forms of ridge: with plates a fastener group and only N and Q are
    // stored, without them two anchorages on the ridge purlin and the additional load components
    // of both sides.
    const bool bPlates = plate.Exist != 0;
    if (bPlates)
    {
      CVerbind& g = m_Groups[0];
      // The plate is the group's first member, the rafter its second, as the calculation reads them.
      SetGroupMembers(0, 2, 0);
      SetupJointPart(0, 81, false, false, 0, "");
      g.SetConnectionSystem(20);
      g.SetMemberAngles(rafter.WinkR, 0.0, true);
      if (bEipu)
      {
        SelectRoofFastener(g, "VMTyp", "VMArt", "VMDurchm");
        g.Anz = g.AnzF = g.AnzS = 0;
        g.ReadFromDocument(m_hInput, 81, bCheck, true);
      }
      g.UpdateMinimumDistances(8);
      g.Fest = 0;
      g.lad.SetValue(plate.b.GetValue());
      g.dSB = 0;
      g.SetOrigin(0.0, 0.0, 0.0, true, true);
      g.WriteToDocument(hDetail, 81);
    }
    const double tvl = TRELM_GetDouble(m_hInput, "tvl"), tvr = TRELM_GetDouble(m_hInput, "tvr");
    TRELM_SetDouble(hDetail, "Ausklink_links", tvl);
    TRELM_SetDouble(hDetail, "Ausklink_rechts", tvr);
    if (!bPlates)
    {
      anchorage(1, 0, 3, tvl);
      anchorage(2, 1, 3, tvr);
      if (bEipu)
      {
        WriteDefaultAnchor(hDetail, "Verankerung_links", TRELM_GetInt(m_hInput, "rechneAnker_li") != 0, false);
        WriteDefaultAnchor(hDetail, "Verankerung_rechts", TRELM_GetInt(m_hInput, "rechneAnker_re") != 0, false);
      }
    }
    TRELM_SetInt(hDetail, "BemAuf", TRELM_GetInt(m_hInput, "BemAuf"));
    // The assignment inside the call also sets nLoads for CopyRoofLoads on the next line; the
    // other cases use the same form.
    TRELM_SetInt(hDetail, "AnzahlFi", nLoads = TRELM_GetInt(m_hData, "Anzahl"));
    CopyRoofLoads(hDetail, nLoads,
                  bPlates ? std::vector<std::pair<LPCTSTR, LPCTSTR>>{{"N_Fi", "N"}, {"Q_Fi", "Q"}}
                          : std::vector<std::pair<LPCTSTR, LPCTSTR>>{{"N_Fi", "N"},     {"Q_Fi", "Q"},
                                                                      {"Nr_Fi", "Nr"},   {"Qr_Fi", "Qr"},
                                                                      {"Avl_Fi", "Avl"}, {"Avr_Fi", "Avr"},
                                                                      {"Ahl_Fi", "Ahl"}, {"Ahr_Fi", "Ahr"}},
                  "KLED_Fi");
    break;
  }
  case 2:
  {
    const int nParts = TRELM_GetInt(m_hInput, "Teile");
    CBauteil& collar = m_Members[1];
    CBauteil& plates = m_Members[2];
    collar.b = CDouble::CreateFromStore(m_hInput, "b_Kb");
    collar.h = CDouble::CreateFromStore(m_hData, TRELM_GetInt(m_hData, "Index") > 3 ? "h_Kb2" : "h_Kb1");
    collar.Mat = TRELM_GetString(m_hInput, "Mat_Kb");
    collar.WinkG.SetValue(0.0);
    collar.WinkR = 0.0;
    if (nParts == 0)
    {
      plates.b = CDouble::CreateFromStore(m_hInput, "b_La");
      plates.h = CDouble::CreateFromStore(m_hInput, "h_La");
      plates.Mat = collar.Mat;
    }
    else
    {
      // The plates are written below whatever "Teile" says, so without them their slot is set to
      // zero size and no material.
      plates.b.SetValue(0.0);
      plates.h.SetValue(0.0);
      plates.Mat.Empty();
    }
    plates.WinkG.SetValue(0.0);
    plates.WinkR = 0.0;
    SetupMemberMaterial(1, 0);
    SetupMemberMaterial(2, 0);
    rafter.WriteToDocument(hDetail, "Sparren_Kehl");
    collar.WriteToDocument(hDetail, "Kehlbalken");
    plates.WriteToDocument(hDetail, "Laschen");
    TRELM_SetInt(hDetail, "Teile", nParts);

    CVerbind& g0 = m_Groups[0];
    CVerbind& g1 = m_Groups[1];
    // Member that is fastened to the rafter by group 0: the plates when "Teile" is 0, otherwise
    // the collar beam itself.
    const int k = nParts == 0 ? 2 : 1;
    SetGroupMembers(0, k, 0);
    SetGroupMembers(1, k, 1);
    SetupJointPart(0, 82, false, false, 0, "");
    SetupJointPart(1, 82, false, false, 0, "");
    g0.SetConnectionSystem(20);
    g1.SetConnectionSystem(20);
    if (bEipu)
    {
      SelectRoofFastener(g0, "VMTyp", "VMArt", "VMDurchm");
      SelectRoofFastener(g1, "VMTypK", "VMArtK", "VMDurchmK");
      g0.ReadFromDocument(m_hInput, 82, bCheck, true);
      g1.ReadFromDocument(m_hInput, 83, bCheck, true);
    }
    for (CVerbind* g : {&g0, &g1})
      if (!(g->IsDowel() || g->IsNail() || g->IsScrew() || g->IsGlued()))
        g->Fest = 1;
    const CBauteil& joined = nParts == 0 ? plates : collar;
    // The spacings of group 0 are set to their minimums here, before the centring below uses them
    // to work out the edge distances.
    if (bEipu)
    {
      g0.UpdateMinimumDistances(8);
      g0.aup.SetValue(g0.min_aup.GetValue());
      g0.aus.SetValue(g0.min_aus.GetValue());
      g1.UpdateMinimumDistances(8);
      g1.ApplyMinimumSpacingsAtAngle();
    }
    // Group 0 centred on the rafter's cut along the collar beam and across the joined member.
    const double s = std::sin(rafter.WinkR);
    // Length of the rafter's depth measured along the horizontal collar beam: 22 at 30° gives 22 /
    // 0.5 = 44. A flat rafter would divide by zero, so its plain depth is used.
    const double cut = s != 0.0 ? rafter.h.GetValue() / s : rafter.h.GetValue();
    g0.arp.SetValue((cut - g0.aup.GetValue() * (g0.AnzF - 1)) / 2.0);
    // Half of what the rows leave free: depth 20 with three rows at 6 gives (20 - 6 · 2) / 2 = 4
    // on either side.
    g0.ars.SetValue((joined.h.GetValue() - g0.aus.GetValue() * (g0.AnzS - 1)) / 2.0);
    g0.lad.SetValue(joined.b.GetValue());
    g0.WriteToDocument(hDetail, 82);
    g1.WriteToDocument(hDetail, 83);
    TRELM_SetInt(hDetail, "BemAufK", TRELM_GetInt(m_hInput, "BemAufK"));
    TRELM_SetInt(hDetail, "BemAufS", TRELM_GetInt(m_hInput, "BemAufS"));
    TRELM_SetInt(hDetail, "Anzahl", nLoads = TRELM_GetInt(m_hData, "Anzahl"));
    CopyRoofLoads(hDetail, nLoads, {{"N_Kb", "N"}, {"Q_Kb", "Q"}, {"M_Kb", "M"}, {"Nk_Kb", "Nk"}, {"Qk_Kb", "Qk"}},
                  "KLED_Kb");
    break;
  }
  case 3:
  {
    m_Members[1].ReadFromDocument(m_hInput, "Mittelpfette", TRUE);
    SetupMemberMaterial(1, 1);
    rafter.WriteToDocument(hDetail, "Sparren_Auskl");
    m_Members[1].WriteToDocument(hDetail, "Mittelpfette");
    const CDouble t = CDouble::CreateFromStore(m_hInput, "t");
    anchorage(0, 0, 1, t.GetValue());
    if (bEipu)
      WriteDefaultAnchor(hDetail, "Verankerung", TRELM_GetInt(m_hInput, "rechneAnker") != 0,
                         TRELM_GetInt(m_hInput, "horizontal") != 0);
    CopyNumber(m_hInput, "t", hDetail, "Ausklink");
    TRELM_SetInt(hDetail, "AnzahlAk", nLoads = TRELM_GetInt(m_hData, "Anzahl"));
    CopyRoofLoads(hDetail, nLoads, {{"N_A", "N"}, {"Q_A", "Q"}, {"M_A", "M"}, {"A_A", "Av"}, {"A_Ah", "Ah"}}, "KLED_A");
    break;
  }
  // RoofDetail lets only 1 to 4 through, so this branch is the foot point, kind 4.
  default:
  {
    SetupMember(m_hInput, 1, "Fusspfette", 0);
    rafter.WriteToDocument(hDetail, "Sparren_Fuss");
    m_Members[1].WriteToDocument(hDetail, "Fusspfette");
    CVerbind& g = m_Groups[0];
    SetGroupMembers(0, 0, 1);
    SetupJointPart(0, 83, false, true, 0, "");
    g.SetConnectionSystem(10);
    g.SetMemberMaterials(rafter.Mat, rafter.Mat);
    SelectRoofFastener(g, "VMTyp", "VMArt", "Durchm");
    // The number of fasteners is fixed at two in a single row and not read from the roof.
    g.Anz = g.AnzF = 2;
    g.AnzS = 1;
    g.UpdateMinimumDistances(8);
    g.ApplyMinimumSpacingsAtAngle();
    // The roof's own distances come last, after the minimum spacings are applied, so that they are
    // the ones written.
    g.aup = CDouble::CreateFromStore(m_hInput, "a2");
    g.arp = CDouble::CreateFromStore(m_hInput, "a1");
    g.Fest = TRELM_GetInt(m_hInput, "Fest");
    g.dSB = TRELM_GetInt(m_hInput, "SiBo");
    g.WriteToDocument(hDetail, 86);
    for (LPCTSTR key : {"tv", "ho", "l", "a1", "a2"})
      CopyNumber(m_hInput, key, hDetail, key);
    TRELM_SetInt(hDetail, "AnzahlFu", nLoads = TRELM_GetInt(m_hData, "Anzahl"));
    CopyRoofLoads(hDetail, nLoads, {{"N_Fu", "N"}, {"Q_Fu", "Q"}, {"M_Fu", "M"}}, "KLED_Fu");
    break;
  }
  }
  // The kind of the detail, for checking an own position's details one by one.
  TRELM_SetInt(hDetail, "calc", nCalc);
}

void CConnectionDefaults::CopyRoofLoads(TRELM_HANDLE hDetail, int nLoads,
                                       const std::vector<std::pair<LPCTSTR, LPCTSTR>>& keys, LPCTSTR pszClass)
{
  int nChildren = 0;
  for (TRELM_HANDLE c = TRELM_GetFirstChild(m_hData); c; c = TRELM_GetNextChild(c))
    ++nChildren;
  // Bounded by the children really present, so an oversized "Anzahl" cannot run on: a count of 5
  // with two children stops after index 1. All children are counted, not just loads, so a missing
  // number still has to be skipped below.
  for (int i = 0; i < std::min(nLoads, nChildren); ++i)
  {
    const CString name = Indexed("lasten_%ld", i);
    const TRELM_HANDLE hTo = FindOrAdd(hDetail, name);
    const TRELM_HANDLE hFrom = TRELM_FindFirstChild(m_hData, name);
    if (!hFrom || !hTo)
      continue;
    // Each pair names the detail's key first and the roof's key second, the reverse of
    // CopyNumber's argument order.
    for (const auto& [to, from] : keys)
      CopyNumber(hFrom, from, hTo, to);
    TRELM_SetInt(hTo, pszClass, TRELM_GetInt(hFrom, "kled"));
  }
}

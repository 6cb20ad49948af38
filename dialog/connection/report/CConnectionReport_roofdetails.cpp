// The roof-details report: ridges, collar beams, notches at a purlin and foot points, each with
// its chapter, input section and results; all details of an own position in one report, or the
// one detail the roof program appends to its open report.
#include "CConnectionReport.h"

#include "ConnectionPicture.h"
#include "connection_rtf.h"
#include "toolbox_utilities.h"

#include <trelm.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The kinds in the order they are written.
struct RoofKind
{
  LPCTSTR count;      // input int of an own position
  LPCTSTR pattern;    // detail child
  LPCTSTR index;      // current-index int of the input
  // Collar beams are known under the numbers 2 and 3, and only 2 stands in the table; KindOf maps
  // the other.
  int nKind;          // kind number of the input section
  // Index of the user's text that is written ahead of each detail of this kind.
  int nAnnotation;
};
// The position in this table also decodes the roof's "calc", which counts the rows from 1: calc 3
// is the third row, the notch, although its kind number is 4. Reordering the rows changes what the
// roof's documents select.
constexpr RoofKind kRoofKinds[] = {{"AnzFirst", "First_%ld", "IFi", 1, 2},
                                   {"AnzKehlb", "Kehlb_%ld", "IKb", 2, 3},
                                   {"AnzAuskl", "Auskl_%ld", "IAk", 4, 5},
                                   {"AnzFuss", "Fuss_%ld", "IFu", 5, 6}};

// Returns the row of a kind, or nullptr for a number that is not in the table, which callers have
// to test. Kind 3 shares the row of kind 2.
const RoofKind* KindOf(int nKind)
{
  if (nKind == 3)
    nKind = 2;
  for (const RoofKind& k : kRoofKinds)
    if (k.nKind == nKind)
      return &k;
  return nullptr;
}

// Bits of the input's "Ausgabe", tested one by one: a value of 5 prints materials and geometry but
// no load pictures. Values from 8 upwards also turn on the result pictures.
constexpr int kBitMaterials = 1, kBitLoadPictures = 2, kBitGeometry = 4;

}  // namespace

// Runs through the kinds in table order and writes input and results for each of their details. An
// own position may hold several of each kind; the roof hands over one. The detail handles and
// settings are kept in members, which the section methods read.
bool CConnectionReport::WriteReportRoofDetails(BYTE bAppend, int nReport)
{
  OpenReport("Name=Velk-Tirsk/H8%cTitel=Dachdetails%cVersion=  %s%c%c", bAppend);
  // When appending, the caller's report is already open. Otherwise nothing can be written unless
  // OpenReport succeeded.
  if (!bAppend && !m_bOpened)
    return true;
  // The roof hands its details over under a module name of its own; the shared sections write
  // them as roof details.
  m_strModuleName = "H8";
  // Of these texts, 0 belongs to the variable block, 1 stands before the details, 2, 3, 5 and 6 go
  // with the kinds, and 7 closes the report.
  ReadAnnotations(8);
  // Starts at zero, so a "calc" outside 1 to 4 produces a report without details.
  long counts[4] = {};
  if (m_bOwnProgram)
  {
    const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
    m_nRoofOutput = TRELM_GetInt(m_hInput, "Ausgabe");
    m_bRoofResultPictures = m_nRoofOutput >= 8;
    // annotation 0 belongs to the variable block and goes without it
    const TRELM_HANDLE hFiles =
        m_hInputDoc ? TRELM_FindFirstChild(TRELM_GetRootElement(m_hInputDoc), "rtfFiles") : 0;
    if (!hFiles || TRELM_GetBinDataLength(hFiles, "vardef") <= 0)
      m_arrAnnotations[0].Empty();
    WriteVariableBlock();
    for (int k = 0; k < 4; ++k)
      counts[k] = std::max(0, TRELM_GetInt(m_hInput, kRoofKinds[k].count));
    m_nVerfahren = TRELM_GetInt(m_hInput, "Verfahren");
    // The moisture class is stored as text and looked up in the list. A negative index from the
    // search becomes 0, the first entry.
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
    m_nKeinKCR = TRELM_GetInt(hAnschluss, "keinKCR");
    m_bCheckMode = TRELM_GetInt(hAnschluss, "Nachweis") != 0;
  }
  else
  {
    const int nCalc = TRELM_GetInt(m_hInput, "calc");
    // The one detail is expressed as a count of 1 in its kind's row, so the loop below serves both
    // callers: calc 1 fills counts[0], the ridge.
    if (nCalc >= 1 && nCalc <= 4)
      counts[nCalc - 1] = 1;
    m_nVerfahren = 1;
    // No output bit is set for the roof, so the geometry drawing, the material blocks and the load
    // pictures are left out, while the result pictures are switched on separately.
    m_nRoofOutput = 0;
    m_bRoofResultPictures = true;
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));
    m_nKeinKCR = TRELM_GetInt(m_hInput, "keinKCR");
    m_bCheckMode = TRELM_GetInt(m_hInput, "Nachweis") != 0;
  }
  if (!Annotation(1).IsEmpty())
    Paragraph(0, Annotation(1));

  for (int k = 0; k < 4; ++k)
  {
    const RoofKind& kind = kRoofKinds[k];
    // The index in the input is changed while the details are written, so the user's current one
    // is kept and put back after the loop.
    const int nSaved = TRELM_GetInt(m_hInput, kind.index);
    for (long i = 0; i < counts[k]; ++i)
    {
      if (m_bOwnProgram)
      {
        // WriteRoofDetailsInput finds its detail again through this index, so it has to be set
        // before the sections are called.
        TRELM_SetInt(m_hInput, kind.index, static_cast<int>(i));
        const CString name = Fmt(kind.pattern, i);
        m_hRoofDetail = TRELM_FindFirstChild(m_hInput, name);
        m_hRoofLoads = m_hData ? TRELM_FindFirstChild(m_hData, name) : 0;
        m_hRoofResult = m_hResult ? TRELM_FindFirstChild(m_hResult, name) : 0;
        // A notch without its anchorage input or result was not calculated: it is left out and
        // the next one follows.
        if (kind.nKind == 4 && (!TRELM_FindFirstChild(m_hRoofDetail, "Verankerung") ||
                                !TRELM_FindFirstChild(m_hRoofResult, "Anker")))
          continue;
        Paragraph(-2, RtfEscape(TRELM_GetString(m_hRoofDetail, "Name")));
      }
      else
      {
        m_hRoofDetail = m_hInput;
        m_hRoofLoads = m_hData;
        // The roof's input, data and result nodes describe a single detail, so no child is looked
        // up by name.
        m_hRoofResult = ResultNode();
        Paragraph(-2, RtfEscape(TRELM_GetString(m_hInput, "extName")));
      }
      // Has to be set before SetupRoofDetail, which takes the designed spacings from this node.
      m_hRoofDecisive = TRELM_FindFirstChild(m_hRoofResult, "LF_0");
      // The members and fastener groups are built first, then the design is taken over, then the
      // sections print. A detail relies on this setup rather than on what the one before it left.
      SetupRoofDetail(kind.nKind);
      TakeRoofDesign(kind.nKind);
      if (!Annotation(kind.nAnnotation).IsEmpty())
        Paragraph(0, Annotation(kind.nAnnotation));
      WriteRoofDetailsInput(nReport, kind.nKind);
      WriteRoofDetailsResults(nReport, kind.nKind, i);
    }
    // Also reached after a skipped notch, since its continue stays inside the inner loop.
    TRELM_SetInt(m_hInput, kind.index, nSaved);
  }

  if (!Annotation(7).IsEmpty())
    Paragraph(0, Annotation(7));
  CloseReport(bAppend);
  return true;
}

// Finds a load case by its number as results and tables show it, counted from 1: number 1 is the
// node lasten_0. Returns 0 when the detail has no loads.
TRELM_HANDLE CConnectionReport::RoofLoadCase(long n) const
{
  return m_hRoofLoads ? TRELM_FindFirstChild(m_hRoofLoads, Fmt("lasten_%ld", n - 1)) : 0;
}

// An own position marks its keys with a suffix for the kind, the roof's document does not: "N"
// with "_Fi" is read as "N_Fi" in the first case and as "N" in the second.
CString CConnectionReport::RoofKey(LPCTSTR pszKey, LPCTSTR pszSuffix) const
{
  return m_bOwnProgram ? CString(pszKey) + pszSuffix : CString(pszKey);
}

// ---- Members and fastener groups

void CConnectionReport::SetupRoofDetail(int nKind)
{
  // The slots in m_Members depend on the kind. A ridge uses 0 left rafter, 1 right rafter, 2
  // plates, 3 purlin; a collar beam 0 rafter, 1 collar beam, 2 plates; a notch or foot point 0
  // rafter, 1 purlin. The report sections address the members by these numbers.
  const TRELM_HANDLE hDetail = m_hRoofDetail;
  const bool bOwn = m_bOwnProgram;
  // Marks a detail from the roof whose fastener is given by a few single keys. Without it, the
  // roof's detail reads whole fastener groups from the document.
  const bool bEipu = !bOwn && TRELM_GetInt(m_hInput, "eipu") == 1;
  // Notches and foot points set no design task, so without this reset they would carry the tasks
  // of the detail written before them.
  m_nDesignTask1 = m_nDesignTask2 = 0;
  if (nKind == 1)
  {
    m_nDesignTask1 = std::max(1, TRELM_GetInt(hDetail, "BemAuf"));
    if (bOwn)
    {
      SetupMember(hDetail, 0, "Sparren_links", 0);
      SetupMember(hDetail, 1, "Sparren_rechts", 0);
    }
    else
    {
      SetupRoofRafter(0, "h_Sp", "Mat_Sp", "Alpha_Sp");
      SetupRoofRafter(1, "h_SpR", "Mat_SpR", "Alpha_SpR");
    }
    // Both the plates and the purlin are set up. Whether the plates exist then decides which type
    // of ridge is reported, here and in the sections.
    SetupMember(hDetail, 2, "Firstlasche", 0);
    SetupMember(hDetail, 3, "Firstpfette", 1);
    if (m_Members[2].Exist != 0)
    {
      CVerbind& g = m_Groups[0];
      g.SetConnectionSystem(20);
      SetGroupMembers(0, 2, 0);
      SetupJointPart(0, 81, false, false, bOwn ? hDetail : 0, "");
      if (bEipu)
      {
        // the single point's one fastener, as the calculation passed it
        SelectRoofFastener(g, "VMTyp", "VMArt", "VMDurchm");
        // One fastener is assumed in each count, so the group is defined before its minimum
        // distances are worked out.
        g.Anz = g.AnzF = g.AnzS = 1;
        g.Fest = 0;
        g.bohr = 0;
      }
      else if (!bOwn)
        g.ReadFromDocument(m_hInput, 81, m_bCheckMode, true);
      // The minimum distances are updated once fastener and members are known. Only a detail from
      // the roof goes on to apply the minima at the angle; an own one skips that step.
      g.UpdateMinimumDistances(8);
      if (!bOwn)
        g.ApplyMinimumSpacingsAtAngle();
    }
  }
  else if (nKind == 2 || nKind == 3)
  {
    m_nDesignTask1 = TRELM_GetInt(hDetail, "BemAufS");
    m_nDesignTask2 = TRELM_GetInt(hDetail, "BemAufK");
    // A value of 0 means a one-piece collar beam joined by plates; other values mean a two-part
    // collar beam that is fastened to the rafter itself.
    const bool bPlates = TRELM_GetInt(hDetail, "Teile") == 0;
    if (bOwn)
    {
      SetupMember(hDetail, 0, "Sparren_Kehl", 0);
      SetupMember(hDetail, 1, "Kehlbalken", 0);
      SetupMember(hDetail, 2, "Laschen", 0);
    }
    else
    {
      SetupRoofRafter(0, "h_Sp", "Mat_Sp", "Alpha_Sp");
      CBauteil& collar = m_Members[1];
      CBauteil& plates = m_Members[2];
      collar.b = CDouble::CreateFromStore(m_hInput, "b_Kb");
      // The roof stores two collar beam heights, and the data's index picks one: index 3 reads
      // h_Kb1, index 4 reads h_Kb2.
      collar.h = CDouble::CreateFromStore(m_hData, TRELM_GetInt(m_hData, "Index") < 4 ? "h_Kb1" : "h_Kb2");
      collar.Mat = TRELM_GetString(m_hInput, "Mat_Kb");
      // The collar beam lies level. The angle is held in two fields, WinkG and WinkR, and both are
      // set so that they agree.
      collar.WinkG.SetValue(0.0);
      collar.WinkR = 0.0;
      plates.b = CDouble::CreateFromStore(m_hInput, "b_La");
      plates.h = CDouble::CreateFromStore(m_hInput, "h_La");
      // The roof's input is read for one grade only, which the plates share with the collar beam.
      plates.Mat = collar.Mat;
      plates.WinkG.SetValue(0.0);
      plates.WinkR = 0.0;
      SetupMemberMaterial(1, 0);
      SetupMemberMaterial(2, 0);
    }
    // The member that the fasteners pass into besides the rafter. With plates, group 0 joins
    // plates and rafter, and group 1 plates and collar beam. Without them the collar beam takes
    // the place of the plates in group 0, the only group the input section then prints.
    const int k = bPlates ? 2 : 1;
    for (int n = 0; n < 2; ++n)
    {
      m_Groups[n].SetConnectionSystem(20);
      SetGroupMembers(n, k, n);
      SetupJointPart(n, 82, false, false, bOwn ? hDetail : 0, "");
    }
    if (bEipu)
    {
      SelectRoofFastener(m_Groups[0], "VMTyp", "VMArt", "VMDurchm");
      SelectRoofFastener(m_Groups[1], "VMTypK", "VMArtK", "VMDurchmK");
      // the class the calculation designed with
      m_Groups[0].Fest = RoofCollarFastenerClass(m_Groups[0], "Fest");
      m_Groups[1].Fest = RoofCollarFastenerClass(m_Groups[1], "FestK");
    }
    else if (!bOwn)
    {
      m_Groups[0].ReadFromDocument(m_hInput, 82, m_bCheckMode, true);
      m_Groups[1].ReadFromDocument(m_hInput, 83, m_bCheckMode, true);
    }
    for (int n = 0; n < 2; ++n)
    {
      m_Groups[n].UpdateMinimumDistances(8);
      if (bEipu)
      {
        // The single fastener has no spacings or counts from the user, so the minima at the angle
        // become its spacings and both counts are 1.
        m_Groups[n].ApplyMinimumSpacingsAtAngle();
        m_Groups[n].AnzF = m_Groups[n].AnzS = 1;
      }
    }
  }
  else if (nKind == 4)
  {
    if (bOwn)
      SetupMember(hDetail, 0, "Sparren_Auskl", 0);
    else
      SetupRoofRafter(0, "h_Sp", "Mat_Sp", "Alpha_Sp");
    SetupMember(hDetail, 1, "Mittelpfette", 1);
  }
  else if (nKind == 5)
  {
    if (bOwn)
      SetupMember(hDetail, 0, "Sparren_Fuss", 0);
    else
      SetupRoofRafter(0, "h_Sp", "Mat_Sp", "Alpha_Sp");
    SetupMember(hDetail, 1, "Fusspfette", 0);
    const double tv = CDouble::CreateFromStore(hDetail, "tv").GetValue();
    // An own position tells a notched foot by a depth other than 0, the roof by its flag "ver".
    // WriteRoofDetailsInput repeats this test, and the two must agree or the labels would not fit
    // the joint.
    const bool bNotched = bOwn ? tv != 0.0 : TRELM_GetInt(hDetail, "ver") != 0;
    CVerbind& g = m_Groups[0];
    SetGroupMembers(0, 0, 1);
    SetupJointPart(0, 83, false, true, bOwn ? hDetail : 0, "");
    // A notched foot has no cleat whose height could be used, so the size is twice the notch
    // depth: 3 cm gives 6 cm. Otherwise the cleat's upper height counts; the width is the rafter's
    // in both cases.
    g.SetMemberSize(false, bNotched ? 2.0 * tv : CDouble::CreateFromStore(hDetail, "ho").GetValue(),
                    m_Members[0].b.GetValue());
    if (!bOwn)
    {
      SelectRoofFastener(g, "VMTyp", "VMArt", "Durchm");
      g.Layout = 2;
      // The roof's foot point is set to two fasteners, AnzF 2 by AnzS 1.
      g.Anz = g.AnzF = 2;
      g.AnzS = 1;
      // the class the calculation designed with: 4.6 where the document names none
      g.Fest = TRELM_GetIntWithDefault(m_hInput, "Fest", 1, 0);
      g.dSB = TRELM_GetInt(m_hInput, "SiBo");
    }
    g.UpdateMinimumDistances(8);
    if (!bOwn)
    {
      // the minima at the angle, then the roof's own edge distance and spacing, as calculated
      g.ApplyMinimumSpacingsAtAngle();
      // Set after the minima on purpose: in the opposite order the minima would replace them. The
      // input section later prints a1 from arp and a2 from aup for the roof's details.
      g.arp.SetValue(CDouble::CreateFromStore(m_hInput, "a1").GetValue());
      g.aup.SetValue(CDouble::CreateFromStore(m_hInput, "a2").GetValue());
    }
  }
  // The spacings the design used, as its governing case holds them (ridge plates: "VG_0"; the
  // collar beam: "VG_3" at the rafter, "VG_1" at the collar beam), so that the report prints
  // what was designed.
  const auto designed = [this](int nGroup, LPCTSTR pszNode) {
    const TRELM_HANDLE h = m_hRoofDecisive ? TRELM_FindFirstChild(m_hRoofDecisive, pszNode) : 0;
    // Without a node or a positive spacing the group keeps what was set up above. Written as a
    // negated comparison, the test also turns away a value that is not a number.
    if (!h || !(TRELM_GetDouble(h, "aup") > 0.0))
      return;
    CVerbind& g = m_Groups[nGroup];
    g.aup.SetValue(TRELM_GetDouble(h, "aup"));
    g.arp.SetValue(TRELM_GetDouble(h, "arp"));
    g.aus.SetValue(TRELM_GetDouble(h, "aus"));
    g.ars.SetValue(TRELM_GetDouble(h, "ars"));
  };
  if (nKind == 1 && m_Members[2].Exist != 0)
    designed(0, "VG_0");
  else if (nKind == 2 || nKind == 3)
  {
    designed(0, "VG_3");
    designed(1, "VG_1");
  }
}

// ---- Input sections

// The members' material blocks, each grade once.
void CConnectionReport::WriteMemberMaterials(std::initializer_list<int> members)
{
  // Grades already printed. The blocks keep the order of the members, so rafters that share one
  // grade give one block at the first rafter's place.
  std::vector<CString> written;
  for (const int n : members)
  {
    const CString& mat = m_Members[n].Mat;
    if (std::find(written.begin(), written.end(), mat) != written.end())
      continue;
    written.push_back(mat);
    WriteMaterialBlock(mat);
    // Six empty cells are one blank row of the six-column material table.
    WriteEmptyLines(6);
  }
}

// Writes the input of the current detail. With nReport 0 the members, materials, forces and load
// pictures of ridge, collar beam and foot point are left out and the fastener data stay; a notch
// keeps its member table. An unknown kind writes nothing.
void CConnectionReport::WriteRoofDetailsInput(int nReport, int nKind)
{
  const RoofKind* pKind = KindOf(nKind);
  if (!pKind)
    return;
  // The handles are found again from the input's index, so in an own position that index decides
  // which detail is printed.
  if (m_bOwnProgram)
  {
    // the current detail by the input's index of its kind
    const CString name = Fmt(pKind->pattern, static_cast<long>(TRELM_GetInt(m_hInput, pKind->index)));
    m_hRoofDetail = TRELM_FindFirstChild(m_hInput, name);
    m_hRoofLoads = m_hData ? TRELM_FindFirstChild(m_hData, name) : 0;
  }
  const TRELM_HANDLE hDetail = m_hRoofDetail;
  const CString moisture =
      m_nFeuchte >= 0 && m_nFeuchte < m_arrFeuchte.GetSize() ? Tr(m_arrFeuchte[m_nFeuchte]) : CString();
  const CString slope = Tr("Dachneigung") + ":";
  const auto member = [&](int n, LPCTSTR pszLabel, bool bTwoPart, bool bAngle) {
    // the member row writes its own alignment
    m_Members[n].WriteRtfSection(Tr(pszLabel) + ":", moisture, bTwoPart, bAngle, slope);
  };
  const auto headings = [&](bool bMethod, LPCTSTR pszSection) {
    Paragraph(-2, Tr("Eingabedaten"));
    Paragraph(-3, Tr(pszSection) + ":");
    Paragraph(0, "");
    if (bMethod)
    {
      BeginTable({4.75, 10.25});
      TextCell(Label("Art der Berechnung"));
      TextCell(PlainLabel(m_bCheckMode ? "Nachweis" : "Bemessung"));
      WriteDesignCodeLine(nKind == 4 ? FALSE : TRUE);
      WriteEmptyLines(2);
      EndTable();
    }
  };
  // Writes the note on the reduced tensile stress for two settings only: norm 2 with national
  // annex 1 cites NA 8.1.6, norm 1 cites DIN 1052. With other settings it writes nothing, not even
  // the blank lines.
  const auto reductionNote = [&](LPCTSTR pszWhat) {
    LPCTSTR pszRule = m_nNorm == 2 && m_nNAD == 1 ? "NA 8.1.6" : m_nNorm == 1 ? "DIN 1052 11.1.2" : nullptr;
    if (!pszRule)
      return;
    Paragraph(0, "");
    // Tr receives the sentence with its insertions already made, so the translation has to exist
    // for each combination of part and rule.
    Paragraph(0, Tr(Fmt("Die zulässige Zugspannung für die %s wird in der Berechnung entsprechend %s um ein Drittel "
                        "abgemindert.",
                        pszWhat, pszRule)));
    Paragraph(0, "");
  };
  const bool bFull = nReport != 0;
  const bool bGeometry = (m_nRoofOutput & kBitGeometry) != 0;
  const bool bMaterials = (m_nRoofOutput & kBitMaterials) != 0;
  // A calculated design's input and load pictures draw the design, not the "?" of the input.
  const int nDesign = !m_bCheckMode && m_hRoofDecisive ? kPictureDesign : 0;
  const auto loadPictures = [&](int nDetail, long nLast, int nForceKind, double dWidth) {
    // The callers pass forces() as an argument. It is evaluated before this body runs, so the
    // table of forces stands above the pictures and is written even when the pictures are switched
    // off.
    if (m_nRoofOutput & kBitLoadPictures)
      WriteLoadPictures(m_hInput, m_hRoofLoads, m_hResult, nDetail, nLast, nForceKind, dWidth, 0.0, nDesign);
    Paragraph(0, "");
  };
  // Returns the number of load cases, not of printed rows, because the pictures go by case number.
  const auto forces = [&]() -> long {
    Paragraph(0, "");
    Paragraph(-3, Tr("Schnittgrößen") + ":");
    const long n = WriteRoofForcesTable(nKind);
    Paragraph(0, "");
    return n;
  };

  if (nKind == 1)
  {
    const bool bPlates = m_Members[2].Exist != 0;
    if (bGeometry && bFull)
      WriteGeometryGraphic(1, nDesign, 0.0, 10.0);
    if (bFull)
    {
      headings(true, "Geometrie und Art der Berechnung");
      BeginTable({4.75, 4.5, 5.75});
      member(0, "Linker Sparren", false, true);
      member(1, "Rechter Sparren", false, true);
      if (bPlates)
        member(2, "Firstlaschen", true, false);
      else
      {
        member(3, "Firstpfette", false, false);
        // The depths are input only when an existing notch is checked. In a design they are a
        // result and appear with the checks.
        if (m_bCheckMode)
        {
          // The table has three columns: three empty cells make a blank row, and the single one
          // after each depth fills the third column.
          WriteEmptyLines(3);
          TextCell(Label("Ausklinkungstiefe links"));
          TextCell(Fmt("\\ql t{\\sub v} = %.1lf cm",
                       m_bOwnProgram ? TRELM_GetDouble(hDetail, "Ausklink_links")
                                     : CDouble::CreateFromStore(hDetail, "tvl").GetValue()));
          WriteEmptyLines(1);
          TextCell(Label("Ausklinkungstiefe rechts"));
          TextCell(Fmt("\\ql t{\\sub v} = %.1lf cm",
                       m_bOwnProgram ? TRELM_GetDouble(hDetail, "Ausklink_rechts")
                                     : CDouble::CreateFromStore(hDetail, "tvr").GetValue()));
          WriteEmptyLines(1);
        }
      }
      EndTable();
      Paragraph(0, "");
      if (bMaterials)
      {
        Paragraph(-3, Tr("Material") + ":");
        reductionNote("Firstlaschen");
        BeginMaterialTable();
        // The last slot follows the type of ridge: 2 for the plates, 3 for the purlin.
        WriteMemberMaterials({0, 1, bPlates ? 2 : 3});
      }
      else
        BeginMaterialTable();
    }
    else
      BeginMaterialTable();
    if (bPlates)
      WriteFastenerSection(0, -1.0, true, false, false);
    // Closes the table opened in whichever of the three branches above was taken. Each of them has
    // to open one, because the fastener section writes its rows into it.
    EndTable();
    if (bFull)
      loadPictures(1, forces() + 1, 1, 10.0);
  }
  else if (nKind == 2 || nKind == 3)
  {
    const int nParts = TRELM_GetInt(hDetail, "Teile");
    if (bGeometry && bFull)
      WriteGeometryGraphic(-2, nDesign, 0.0, 10.0);
    if (bFull)
    {
      headings(true, "Geometrie und Art der Berechnung");
      BeginTable({4.75, 4.5, 5.75});
      member(0, "Sparren", false, true);
      m_Members[1].WriteRtfSection(
          Fmt("%s %s", Tr("Kehlbalken").GetString(), Tr(nParts == 0 ? "einteilig" : "zweiteilig").GetString()),
          moisture, nParts != 0, false, slope);
      if (nParts == 0)
        member(2, "Laschen", true, false);
      EndTable();
      Paragraph(0, "");
      if (bMaterials)
      {
        Paragraph(-3, Tr("Material") + ":");
        reductionNote(nParts == 0 ? "Laschen" : "Kehlbalken");
        BeginMaterialTable();
        if (nParts == 0)
          WriteMemberMaterials({0, 1, 2});
        else
          WriteMemberMaterials({0, 1});
        EndTable();
      }
    }
    // The fasteners get a table of their own here, since the material table above exists only in
    // the full report and is closed there.
    BeginMaterialTable();
    TextCell(Label("Verbindungsmittel"));
    WriteEmptyLines(5);
    // Plates have two joints, the collar beam's in group 1 and the rafter's in group 0. A two-part
    // collar beam has the rafter's joint alone.
    if (nParts == 0)
    {
      // the label has a row of its own, the fastener rows begin at the left
      TextCell(Fmt("\\ql        %s:", Tr("am Kehlbalken").GetString()));
      WriteEmptyLines(5);
      WriteFastenerSection(1, -1.0, false, true, false);
    }
    TextCell(Fmt("\\ql        %s:", Tr("am Sparren").GetString()));
    WriteEmptyLines(5);
    WriteFastenerSection(0, -1.0, false, false, false);
    EndTable();
    if (bFull)
      loadPictures(-2, forces() + 1, 3, 10.0);
  }
  else if (nKind == 4)
  {
    const double dWidth = m_bOwnProgram ? 10.0 : 5.0;
    if (bGeometry)
      WriteGeometryGraphic(8, bFull ? nDesign : 1, 0.0, dWidth);
    // Unlike the other kinds, a notch keeps its headings and member table in the short report;
    // only the lines on the method of calculation are dropped.
    headings(bFull, bFull ? "Geometrie und Art der Berechnung" : "Geometrie");
    BeginTable({4.75, 4.5, 5.75});
    member(0, "Sparren", false, true);
    member(1, "Pfette", false, false);
    WriteEmptyLines(3);
    if (m_bCheckMode)
    {
      TextCell(Label("Ausklinkung"));
      TextCell(Fmt("\\ql e = %.1lf cm", m_bOwnProgram ? TRELM_GetDouble(hDetail, "Ausklink")
                                                       : CDouble::CreateFromStore(hDetail, "t").GetValue()));
      WriteEmptyLines(1);
    }
    EndTable();
    Paragraph(0, "");
    if (bFull && bMaterials)
    {
      Paragraph(-3, Tr("Material") + ":");
      BeginMaterialTable();
      WriteMemberMaterials({0, 1});
      EndTable();
    }
    if (bFull)
      loadPictures(8, forces(), 6, dWidth);
  }
  else if (nKind == 5)
  {
    const double tv = CDouble::CreateFromStore(hDetail, "tv").GetValue();
    const bool bNotched = m_bOwnProgram ? tv != 0.0 : TRELM_GetInt(hDetail, "ver") != 0;
    const CVerbind& g = m_Groups[0];
    if (bGeometry)
      WriteGeometryGraphic(4, bFull ? nDesign : 1, 0.0, 10.0);
    if (bFull)
    {
      headings(true, "Geometrie und Art der Berechnung");
      BeginTable({4.75, 4.5, 5.75});
      member(0, "Sparren", false, true);
      member(1, "Fußpfette", false, false);
      EndTable();
      Paragraph(0, "");
    }
    if (bFull && bMaterials)
    {
      Paragraph(-3, Tr("Material") + ":");
      BeginMaterialTable();
      WriteMemberMaterials({0, 1});
    }
    else
      BeginMaterialTable();
    // Fills the last five cells of a six-column row. The first cell is written before each call,
    // either the group's label or a blank, so a call without it would shift the table.
    const auto valueRow = [&](LPCTSTR pszLabel, LPCTSTR pszSymbol, double dValue) {
      TextCell(Label(pszLabel));
      TextCell(pszSymbol);
      TextCell("\\qc =");
      TextCell(Fmt(Tr("\\ql %.1lf"), dValue));
      TextCell("\\ql cm");
    };
    // An own position prints the distances of its document. The roof's are taken from the group,
    // where SetupRoofDetail stored them or the governing case replaced them.
    const double a1 = m_bOwnProgram ? CDouble::CreateFromStore(hDetail, "a1").GetValue() : g.arp.GetValue();
    const double a2 = m_bOwnProgram ? CDouble::CreateFromStore(hDetail, "a2").GetValue() : g.aup.GetValue();
    // a birdsmouth has no cleat: its rows name the notch the bolts tie down
    TextCell(Label(bNotched ? "Einschnitt" : "Knagge"));
    valueRow("Randabstand der Verb.mittel", "\\ql a\\sub 1", a1);
    WriteEmptyLines(1);
    valueRow("Abstand der Verb.mittel", "\\ql a\\sub 2", a2);
    WriteEmptyLines(1);
    valueRow(bNotched ? "Anschlusslänge" : "Länge der Knagge", "\\ql l", CDouble::CreateFromStore(hDetail, "l").GetValue());
    if (m_bCheckMode)
    {
      WriteEmptyLines(1);
      if (bNotched)
      {
        valueRow("Ausklinkung Sparren", "\\ql e", tv);
        WriteEmptyLines(1);
        TextCell(Label("Bolzen"));
        TextCell("\\ql " + g.SizeText(g.Durchm));
        // Blank, label and size are three cells; three more complete the row of six.
        WriteEmptyLines(3);
      }
      else
      {
        valueRow("Höhe oben", "\\ql h\\sub o", CDouble::CreateFromStore(hDetail, "ho").GetValue());
        EndTable();
        // Fastener and diameter are texts without symbol and unit, so they go into a table of
        // three columns. The rows after it have to keep to that width, which bThreeColumns
        // records.
        BeginTable({4.75, 5.0, 4.75});
        WriteEmptyLines(1);
        TextCell(Label("Verbindungsmittel"));
        if (g.IsSpecialDowel())
          TextCell(Fmt("\\ql %s %s", Tr("Dübel bes. Bauart").GetString(), Tr(g.Type()).GetString()));
        else
          TextCell(Fmt("\\ql %s", Tr(g.Kind()).GetString()));
        WriteEmptyLines(1);
        TextCell(Label("Durchmesser"));
        TextCell("\\ql " + g.SizeText(g.Durchm));
      }
    }
    // The strength grade of the bolt; an index outside the list has no text.
    static const char* const kGrades[] = {"3.6", "4.6", "4.8", "5.6", "5.8", "8.8"};
    // The blank first cell of the row with the strength grade, needed in the six-column table as
    // well as in the one with three columns.
    WriteEmptyLines(1);
    TextCell(Label(g.IsSpecialDowel() ? "Festigkeit Sicherungsbolzen"
                                      : m_bCheckMode ? "Festigkeit" : "Festigkeit Bolzen"));
    // Fest is an index into the list: 1 prints 4.6, which is also the default SetupRoofDetail uses
    // for the roof's foot point.
    TextCell(CString("\\ql ") + (g.Fest >= 0 && g.Fest <= 5 ? kGrades[g.Fest] : ""));
    // Only a cleat in check mode has changed to the narrower table; the other cases are still in
    // the table with six columns.
    const bool bThreeColumns = m_bCheckMode && !bNotched;
    if (m_bCheckMode && g.IsSpecialDowel())
    {
      WriteEmptyLines(1);
      TextCell(Label("Durchm. Sicherungsbolzen"));
      TextCell("\\ql " + g.SecuringBoltText());
    }
    else if (!bThreeColumns)
      WriteEmptyLines(3);   // the six-column row is completed
    EndTable();
    if (bFull)
      loadPictures(4, forces() + 1, 4, 10.0);
  }
}

// Describes the table by data for each kind, then fills it in one loop. Returns the number of load
// cases in the loads, including those without a row, and 0 for an unknown kind without writing
// anything.
long CConnectionReport::WriteRoofForcesTable(int nKind)
{
  struct Column
  {
    LPCTSTR key;    // nullptr: an empty cell
    // Selects the unit: kNm for a moment, kN for a force.
    bool bMoment;
  };
  std::vector<Column> columns;
  std::vector<LPCTSTR> headings;
  std::vector<double> widths;
  // The suffix and the count's key apply to an own position, which stores them per kind. The
  // roof's data use plain keys and "Anzahl".
  LPCTSTR pszSuffix = "";
  LPCTSTR pszCount = "";
  size_t nTested = 0;   // the first columns that decide whether a row has a load
  bool bAnyNonZero = false;
  const CString classHeading = Fmt("\\qc %s", Tr(m_nNorm == 3 ? "Lastfallart" : "Einwirkungsdauer").GetString());
  if (nKind == 1)
  {
    pszSuffix = "_Fi";
    pszCount = "AnzahlFi";
    nTested = 2;
    if (m_Members[2].Exist != 0)
    {
      widths = {1.0, 2.0, 2.0, 4.0};
      headings = {"\\qc N\\sub li,d", "\\qc V\\sub li,d"};
      columns = {{"N", false}, {"Q", false}};
    }
    else
    {
      // A ridge with a purlin prints two lines per load case, left rafter above right. The two
      // empty headings are the last cell of the first line and the first cell of the second: with
      // the case number and duration class around them, 1 + 10 + 1 cells fill two rows of six.
      widths = {1.0, 2.0, 2.0, 2.0, 2.0, 4.0};
      headings = {"\\qc N\\sub li,d", "\\qc V\\sub li,d", "\\qc A\\sub v,li,d", "\\qc A\\sub h,li,d", "", "",
                  "\\qc N\\sub re,d", "\\qc V\\sub re,d", "\\qc A\\sub v,re,d", "\\qc A\\sub h,re,d"};
      // Keeps the order of the headings above, with nullptr for the two empty cells, so both lists
      // have to be changed together.
      columns = {{"N", false},     {"Q", false},  {"Avl", false}, {"Ahl", false}, {nullptr, false},
                 {nullptr, false}, {"Nr", false}, {"Qr", false},  {"Avr", false}, {"Ahr", false}};
    }
  }
  else if (nKind == 2 || nKind == 3)
  {
    pszSuffix = "_Kb";
    pszCount = "Anzahl";
    nTested = 5;
    widths = {1.0, 2.0, 2.0, 2.0, 2.0, 2.0, 4.0};
    headings = {"\\qc N\\sub 1,d", "\\qc V\\sub 1,d", "\\qc M\\sub 1,d", "\\qc N\\sub 2,d", "\\qc V\\sub 2,d"};
    columns = {{"N", false}, {"Q", false}, {"M", true}, {"Nk", false}, {"Qk", false}};
  }
  else if (nKind == 4)
  {
    pszSuffix = "_A";
    pszCount = "AnzahlAk";
    // At a notch a single value other than 0 keeps the row, without a threshold: 0.0005 kN is
    // enough here, while the other kinds need 0.001 in one of their tested columns.
    bAnyNonZero = true;
    widths = {1.0, 2.0, 2.0, 2.0, 2.0, 2.0, 4.0};
    headings = {"\\qc N\\sub d", "\\qc V\\sub d", "\\qc M\\sub d", "\\qc A\\sub vd", "\\qc A\\sub hd"};
    columns = {{"N", false}, {"Q", false}, {"M", true}, {"Av", false}, {"Ah", false}};
  }
  else if (nKind == 5)
  {
    pszSuffix = "_Fu";
    pszCount = "AnzahlFu";
    nTested = 3;
    widths = {1.0, 2.0, 2.0, 2.0, 4.0};
    headings = {"\\qc N\\sub d", "\\qc V\\sub d", "\\qc M\\sub d"};
    columns = {{"N", false}, {"Q", false}, {"M", true}};
  }
  else
    return 0;
  // The own notch names its support forces "A_A" and "A_Ah".
  const auto key = [&](LPCTSTR pszKey) -> CString {
    // RoofKey would form "Av_A" here, which is not the name an own position uses, so both support
    // forces are caught before the suffix is added.
    if (nKind == 4 && m_bOwnProgram && CString(pszKey) == "Av")
      return "A_A";
    if (nKind == 4 && m_bOwnProgram && CString(pszKey) == "Ah")
      return "A_Ah";
    return RoofKey(pszKey, pszSuffix);
  };

  // The widths are chosen at run time, so the table is opened with a count and a pointer. That
  // count has to match the cells written per row: case number, values and duration class.
  GetConnectionRtf().pBeginTable(static_cast<int>(widths.size()), widths.data());
  RowStyle(1);
  TextCell(Fmt("\\qc %s", Tr("LF").GetString()));
  for (LPCTSTR h : headings)
    TextCell(h);
  TextCell(classHeading);
  RowStyle(0);
  const long n = m_bOwnProgram ? TRELM_GetInt(m_hRoofLoads, pszCount) : TRELM_GetInt(m_hData, "Anzahl");
  for (long i = 0; i < n; ++i)
  {
    const TRELM_HANDLE h = m_hRoofLoads ? TRELM_FindFirstChild(m_hRoofLoads, Fmt("lasten_%ld", i)) : 0;
    std::vector<double> values;
    // An empty column gets the value 0, which keeps values and columns on the same index and
    // cannot make a row count as loaded.
    for (const Column& c : columns)
      values.push_back(c.key ? TRELM_GetDouble(h, key(c.key)) : 0.0);
    bool bLoad = false;
    if (bAnyNonZero)
      bLoad = std::any_of(values.begin(), values.end(), [](double v) { return v != 0.0; });
    else
      for (size_t k = 0; k < nTested && k < values.size(); ++k)
        bLoad = bLoad || std::fabs(values[k]) >= 0.001;
    if (!bLoad)
      continue;
    // Prints the case's own number, so gaps show where unloaded cases were left out: lasten_2 is
    // case 3 even if it is the first row.
    TextCell(Fmt("\\qc %i", static_cast<int>(i + 1)));
    for (size_t k = 0; k < columns.size(); ++k)
    {
      if (!columns[k].key)
        TextCell("");
      else
        TextCell(Fmt(columns[k].bMoment ? "\\qc %.2lf kNm" : "\\qc %.2lf kN", values[k]));
    }
    // The duration class has its own key per source: for a ridge "KLED_Fi" in an own position, and
    // "kled" in the roof's data.
    WriteLoadClassLine(TRELM_GetInt(h, m_bOwnProgram ? key("KLED") : CString("kled")));
  }
  EndTable();
  return n;
}

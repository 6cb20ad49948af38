// CConnectionReport: the slotted-in steel plate's report (H5): one or two plates slotted into a
// beam's end, fastened by dowel-type fasteners in one or two groups, hinged or bending-stiff,
// with the end plate's welds of System 1.
#include "CConnectionReport.h"

#include "ConnectionPicture.h"
#include "connection_rtf.h"
#include "toolbox_utilities.h"

#include <trelm.h>

#include <algorithm>
#include <cmath>

namespace {

// Output bits of an own position ("Ausgabe").
constexpr int kBitMaterials = 1 << 0;
// The bits are tested one by one, so values add up: an "Ausgabe" of 12 is 4 + 8 and asks for the
// geometry picture and the decisive case, without materials or load pictures.
constexpr int kBitLoadPictures = 1 << 1;
constexpr int kBitGeometry = 1 << 2;
constexpr int kBitDecisive = 1 << 3;

// The design task's heading.
LPCTSTR DesignTaskText(int nTask)
{
  // A value other than 0 or 1 falls through to the diameter. The texts are German keys that the
  // callers pass on to Tr or PlainLabel, so changing the wording here also changes the lookup key.
  return nTask == 0 ? "Bemessung der erforderlichen Abstände"
         : nTask == 1 ? "Bemessung der erforderlichen Anzahl"
                      : "Bemessung des erforderlichen Durchmessers";
}

}  // namespace

// Fills the layout members from the "anschluss" node. The group count, the hinged or bending-stiff
// branch and the eccentricities depend on them, so this has to run before the passes.
void CConnectionReport::ReadSlottedPlateLayout()
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  // The node stores a flag and not a count: 0 stands for one plate, 1 for two.
  m_bTwoPlates = TRELM_GetInt(hAnschluss, "Anz_Bleche") != 0;
  m_nSlottedSystem = TRELM_GetInt(hAnschluss, "System");
  // An own position stores the joint type as text, an embedding program as a number. The text must
  // match exactly; a different or empty string counts as bending-stiff.
  if (m_bOwnProgram)
    m_bHinged = TRELM_GetString(hAnschluss, "Art") == CString("Gelenkiger Anschluss");
  else
    m_bHinged = TRELM_GetInt(hAnschluss, "Art") == 0;
}

// Lever arm in cm for the shear force, which WriteSlottedPlatePass turns into a moment. Outside
// System 1 it is zero, so the "inVM" setting then adds nothing. It reads group 0, whose distances
// must have been set up before.
double CConnectionReport::SlottedGroupEccentricity() const
{
  // Worked case for System 1: a = 20 mm, arp = 8 cm and three fasteners 6 cm apart give 20 / 10 +
  // 8 + 2 · 6 / 2 = 16 cm.
  if (m_nSlottedSystem != 1)
    return 0.0;
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const TRELM_HANDLE hPlate = TRELM_FindFirstChild(m_hInput, "blech");
  const CVerbind& g = m_Groups[0];
  // the plate's offset (mm) and the group's centre from its end distance (cm)
  double e = TRELM_GetDouble(hPlate, "a") / 10.0 + g.arp.GetValue() + (g.AnzF - 1) * g.aup.GetValue() / 2.0;
  // With two groups the reference point moves on by half the distance between them: an "Abstand"
  // of 10 turns the 16 cm into 21 cm.
  if (!m_bHinged)
    e += TRELM_GetDouble(hAnschluss, "Abstand") / 2.0;
  return e;
}

// Lever arm in cm for the axial force when the plate does not sit at mid-height. The beam's height
// is in cm and the plate's in mm, hence the division by 10.
double CConnectionReport::SlottedPlateEccentricity() const
{
  const int nMittig = TRELM_GetInt(TRELM_FindFirstChild(m_hInput, "anschluss"), "Mittig");
  if (nMittig == 0)
    return 0.0;
  // the gap between plate and beam height (cm) halved, to the one or the other side
  const double y = m_Members[0].h.GetValue() - TRELM_GetDouble(TRELM_FindFirstChild(m_hInput, "blech"), "h") / 10.0;
  // A beam of 24 cm and a plate of 200 mm leave y = 4 cm, so "Mittig" 1 gives +2 cm and other
  // non-zero values give −2 cm. The sign carries through to the group's moment.
  return nMittig == 1 ? y / 2.0 : -y / 2.0;
}

double CConnectionReport::SlottedEccentricityMoment(TRELM_HANDLE hCase)
{
  // the calculation stores the moment between the groups in kNcm; the report shows kNm
  return TRELM_GetDouble(TRELM_FindFirstChild(hCase, "Erg_1"), "exM") / 100.0;
}

// Runs the report from opening to closing. The order matters: mode and design task first, then
// beam and groups, then the layout, because the input section and the passes read these members
// and do not receive them as arguments.
bool CConnectionReport::WriteReportSlottedPlate(BYTE bAppend, int nReport)
{
  OpenReport("Name=Velk-Tirsk/H5%cTitel=Schlitzblech%cVersion=  %s%c%c", bAppend);
  // Without an opened report there is nothing to write to, and the method still returns true. When
  // appending, this check is skipped.
  if (!bAppend && !m_bOpened)
    return true;
  ReadAnnotations(5);
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  m_bCheckMode = TRELM_GetInt(hAnschluss, "Nachweis") != 0;
  m_nDesignTask1 = TRELM_GetInt(hAnschluss, "BemAuf");
  // Stays true for an embedding program, which therefore gets a single pass over the decisive
  // case. Just an own position can ask for one pass per load case.
  bool bDecisive = true;
  bool bPicture = false;
  if (m_bOwnProgram)
  {
    m_nSlottedOutput = TRELM_GetInt(m_hInput, "Ausgabe");
    bDecisive = (m_nSlottedOutput & kBitDecisive) != 0;
  }
  else
  {
    // With no bits set, WriteSlottedPlateInput leaves out the geometry picture, the material block
    // and the load pictures, even when the full input section is asked for.
    m_nSlottedOutput = 0;
    Paragraph(-2, RtfEscape(TRELM_GetString(m_hInput, "Name")));
    if (m_strModuleName == "H2" || m_strModuleName == "H3")
      Paragraph(0, Tr("(Es wird ausschließlich die x-z-Ebene betrachtet.)"));
    bPicture = TRELM_GetInt(m_hInput, "Grafik") != 0;
  }

  m_nVerfahren = m_bOwnProgram ? TRELM_GetInt(m_hInput, "Verfahren") : 1;
  m_nKeinKCR = TRELM_GetInt(hAnschluss, "keinKCR");
  SetupMember(m_hInput, 0, "balken", 0);
  // An embedding program supplies the beam's size in its data node. It has to replace the values
  // from SetupMember before the loop below hands the height to the groups.
  if (!m_bOwnProgram)
  {
    m_Members[0].b.SetValue(TRELM_GetDouble(m_hData, "b"));
    m_Members[0].h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  // Both groups are prepared even if the layout uses one, since the input section centres the rows
  // of both and the geometry picture is drawn for two.
  for (int g = 0; g < 2; ++g)
  {
    SetGroupMembers(g, 0, -1);
    m_Groups[g].SetMemberSize(false, 10.0, m_Members[0].h.GetValue());
    SetupJointPart(g, 50, false, false, 0, "");
  }
  if (m_bOwnProgram)
    WriteVariableBlock();

  // Needed here although the input section reads the layout again: the passes and the closing
  // notes below rely on the system and the joint type.
  ReadSlottedPlateLayout();
  if (!bAppend && nReport == 0)
    Paragraph(0, "");
  WriteSlottedPlateInput(static_cast<BYTE>(nReport != 0));

  // which forces the load cases have, for the closing notes
  const TRELM_HANDLE hRoot = ResultNode();
  // Load cases and results are numbered differently: the loads are "lasten_0" to "lasten_(maxLF −
  // 1)", their results "LF_1" to "LF_maxLF". "LF_0" holds the decisive case.
  const long nMax = TRELM_GetInt(hRoot, "maxLF");
  bool bShear = false, bAxial = false;
  for (long j = 0; j < nMax; ++j)
  {
    const TRELM_HANDLE h = TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", j));
    // The key names depend on the program: "Qz" and "Nb" in an own position, "Q" and "N"
    // otherwise. One load case with a non-zero force is enough to set the flag, whatever its sign.
    bShear = bShear || TRELM_GetDouble(h, m_bOwnProgram ? "Qz" : "Q") != 0.0;
    bAxial = bAxial || TRELM_GetDouble(h, m_bOwnProgram ? "Nb" : "N") != 0.0;
  }

  // Running maximum in kNm that the passes share by reference. It is printed for the bending-stiff
  // group of System 2 and again in the closing notes of System 0.
  double dMaxEx = 0.0;
  // With three load cases the decisive mode makes one pass and the other mode three. With no load
  // case min(0, 1) gives 0, so no pass is made at all.
  const long nLast = bDecisive ? std::min(nMax, 1L) : nMax;
  for (long n = 1; n <= nLast; ++n)
    WriteSlottedPlatePass(n, bDecisive, dMaxEx);

  if (bAxial || bShear)
  {
    Paragraph(0, "");
    Paragraph(0, Tr("Hinweis:"));
    // The moment between the groups is a closing note in System 0 alone; System 2 prints it within
    // the pass. The small threshold keeps a moment that would show as 0.00 out of the list.
    const bool bMoment = dMaxEx > 0.0001 && m_nSlottedSystem == 0;
    // Shear opens a list, to which the axial force and the moment add their items. With axial
    // force alone a single sentence replaces the list, and the moment is then not mentioned.
    if (bShear)
    {
      Paragraph(0, Tr("Bei der Berechnung wurden nicht berücksichtigt:"));
      if (bAxial)
        Paragraph(0, Tr("- die zweiachsige Biegung im Nettoquerschnitt infolge der Normalkraft,"));
      Paragraph(0, Tr("- die Torsion im Nettoquerschnitt infolge der Querkraft,"));
      if (bMoment)
        Paragraph(0, Fmt(Tr("- das zwischen den Gruppen entstehende Exzentrizitätsmoment in Höhe von %.2lf kNm."), dMaxEx));
    }
    else
      Paragraph(0, Tr("Bei der Berechnung wurde die zweiachsige Biegung im Nettoquerschnitt infolge der Normalkraft "
                      "nicht berücksichtigt:"));
    Paragraph(0, "");
  }

  // WritePicture is called either way; the request for views changes just the fifth and eighth
  // values of the structure. These are filled by position, so a reordered structure would shift
  // them silently.
  const bool bViews = !m_bOwnProgram && bPicture;
  const SConnectionPicture picture{m_hInput, m_hData, m_hResult, 0, bViews ? 1 : 0, 0, 1, bViews ? 1 : -1, 0};
  WritePicture(picture, "TirskGeomGraf.emf", 15.0, 0.0, false);
  if (!Annotation(4).IsEmpty())
    Paragraph(0, Annotation(4));
  CloseReport(bAppend);
  return true;
}

// Writes one load case: for each group its forces, the design result and the fastener table, then
// the end plate in System 1. The parameter n counts from 1 and dMaxEx carries the largest moment
// from pass to pass.
void CConnectionReport::WriteSlottedPlatePass(long n, bool bDecisive, double& dMaxEx)
{
  const TRELM_HANDLE hRoot = ResultNode();
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const TRELM_HANDLE hPlate = TRELM_FindFirstChild(m_hInput, "blech");
  const bool b1988 = m_nNorm == 0;
  if (n == 1)
    Paragraph(-2, Tr(m_bCheckMode ? "Nachweis" : DesignTaskText(m_nDesignTask1)) + ":");
  // The two handles are not const because the decisive mode redirects them to "lasten_0" and
  // "LF_0" inside the loop. The end plate and the last maximum after the loop then read the
  // redirected case.
  TRELM_HANDLE hLoads = TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", n - 1));
  TRELM_HANDLE hCase = TRELM_FindFirstChild(hRoot, Fmt("LF_%ld", n));
  // Taken before the groups, because the bending-stiff group prints the value. Moments of 300 and
  // 200 kNcm in two load cases show 3.00 kNm in both passes, since the maximum never drops.
  dMaxEx = std::max(dMaxEx, SlottedEccentricityMoment(hCase));

  // In Systems 0 and 1 a bending-stiff joint has two groups as well, but one block of results is
  // written for them, from "Erg_0".
  const int nGroups = m_nSlottedSystem == 2 ? 2 : 1;
  for (int g = 0; g < nGroups; ++g)
  {
    // System 2: group 0 hinged, group 1 bending-stiff
    const bool bGroupHinged = m_nSlottedSystem == 2 ? g == 0 : m_bHinged;
    if (m_nSlottedSystem == 2)
    {
      if (g == 0)
      {
        Paragraph(0, Fmt("- %s:", Tr("gelenkige Gruppe").GetString()));
        Paragraph(0, "");
      }
      else
      {
        Paragraph(0, "");
        Paragraph(0, Fmt("- %s:", Tr("biegesteife Gruppe").GetString()));
        Paragraph(0, "");
        Paragraph(0, Fmt("%s: M{\\sub d} = %.2lf kNm", Tr("Exzentrizitätsmoment").GetString(), dMaxEx));
        Paragraph(0, "");
      }
    }

    // the group's forces from the load case (kN, kNm)
    const double e = SlottedGroupEccentricity(), ez = SlottedPlateEccentricity();
    const double N = TRELM_GetDouble(hLoads, m_bOwnProgram ? "Nb" : "N");
    const double Q = TRELM_GetDouble(hLoads, m_bOwnProgram ? "Qz" : "Q");
    const double My = TRELM_GetDouble(hLoads, m_bOwnProgram ? "My" : "M");
    const bool bWithShear = TRELM_GetInt(hAnschluss, "inVM") != 0;
    CVerbind& group = m_Groups[g];
    // A bending-stiff group gets 0.6 of the axial force, the effective shear from the results and
    // no moment of its own: N = 10 and effQ = 7.5 give the forces (6, 7.5, 0).
    if (!bGroupHinged)
      group.SetInternalForces(CDouble(0.6 * N), CDouble(TRELM_GetDouble(hCase, "effQ")), CDouble(0.0));
    else
    {
      // The eccentricities are in cm, so dividing by 100 yields kNm. With N = 10, ez = 2 and My =
      // 1.5 the check gives 0.2 + 1.5 = 1.7 kNm; in design mode My is left out and 0.2 remains.
      double M = N * ez / 100.0 + (m_bCheckMode ? My : 0.0);
      // Adds the shear force's share: Q = 5 at e = 16 cm gives 0.8 kNm, which brings the 1.7 kNm
      // to 2.5 kNm.
      if (bWithShear)
        M += Q * e / 100.0;
      group.SetInternalForces(CDouble(N), CDouble(Q), CDouble(M));
    }
    group.EffectiveNumber();

    TRELM_HANDLE hGroup = TRELM_FindFirstChild(hCase, Fmt("Erg_%d", g));
    // The results come from "LF_0" from here on, and the load case heading is dropped because the
    // values no longer belong to the numbered case n.
    if (bDecisive)
    {
      hLoads = TRELM_FindFirstChild(m_hData, "lasten_0");
      hCase = TRELM_FindFirstChild(hRoot, "LF_0");
      hGroup = TRELM_FindFirstChild(hCase, Fmt("Erg_%d", g));
    }
    else
      Paragraph(-3, Fmt("%s %i", Tr("Lastfall").GetString(), static_cast<int>(n)));
    if (TRELM_GetInt(hLoads, m_bOwnProgram ? "HZ" : "kled") >= 10)
      Paragraph(0, Tr("Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T2 3.2 und DIN 1052 T1 5.1.6 "
                      "erhöht."));
    if (m_nKeinKCR == 1)
      Paragraph(0, Tr("Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe nicht "
                      "berücksichtigt."));

    // the group's forces
    BeginTable({7.5, 1.5, 0.5, 1.5, 1.25});
    RowStyle(0);
    // Writes the five cells that the table's widths call for. Cells are placed by their sequence,
    // so a row with one cell too few would shift whatever follows it.
    const auto row = [&](LPCTSTR pszLabel, const CString& symbol, double dValue, LPCTSTR pszUnit) {
      TextCell(Label(pszLabel));
      TextCell(symbol);
      TextCell("\\qc =");
      NumberCell("@2", dValue);
      TextCell(pszUnit);
    };
    row("Effektive Querkraft", b1988 ? Fmt("\\ql %s %s", Tr("eff.").GetString(), "Q") : CString("\\ql V{\\sub d}"),
        TRELM_GetDouble(hGroup, "effQ"), "\\ql kN");
    const bool bAngleRow = !bGroupHinged;
    if (bAngleRow)
      row("Kraft-Faser-Winkel", "\\ql \\f2 a", TRELM_GetDouble(hGroup, "KFW2"), "\\ql °");
    // The force means different things: for a bending-stiff group it is the force on the whole
    // group, for a hinged one the largest force in a single fastener. The label changes along with
    // it.
    row(bAngleRow ? "Kraft je Gruppe" : "max. Kraft im Verbindungsmittel",
        b1988 ? Fmt("\\ql %s", Tr("vorh. F").GetString()) : CString("\\ql F{\\sub d}"), TRELM_GetDouble(hGroup, "vorhF"),
        "\\ql kN");
    EndTable();
    Paragraph(0, "");

    // Utilisation of the group. In design mode a value above 1 means the search ended at its
    // limit, so the texts below then speak of the possible maximum and not of the required value.
    const double dRel = TRELM_GetDouble(hGroup, "relF");
    if (!m_bCheckMode)
    {
      if (m_nDesignTask1 == 0)
      {
        Paragraph(0, Tr(dRel > 1.0 ? "Max. mögliche Abstände" : "Erforderliche Abstände") + ":");
        // A spacing between fasteners exists just from two in a line on; with one, the line is
        // left out. The end distance below is printed regardless.
        if (TRELM_GetInt(hGroup, "AnzF") > 1)
          Paragraph(0, Fmt(" - %s: a{\\sub 1} = %.1lf cm", Tr("untereinander parallel zur Faser").GetString(),
                           TRELM_GetDouble(hGroup, "aup")));
        Paragraph(0, Fmt(" - %s: a{\\sub 1,t} = %.1lf cm", Tr("zum Rand parallel zur Faser").GetString(),
                         TRELM_GetDouble(hGroup, "arp")));
        if (TRELM_GetInt(hGroup, "AnzS") > 1)
          Paragraph(0, Fmt(" - %s: a{\\sub 2} = %.1lf cm", Tr("untereinander senkrecht zur Faser").GetString(),
                           TRELM_GetDouble(hGroup, "aus")));
      }
      else if (m_nDesignTask1 == 1)
      {
        Paragraph(0, Tr(dRel > 1.0 ? "Max. mögliche Anzahl" : "Erforderliche Anzahl") + ": \r\n");
        Paragraph(0, Fmt(" - %s: n{\\sub p} = %i", Tr("parallel zur Faser").GetString(), TRELM_GetInt(hGroup, "AnzF")));
        Paragraph(0, Fmt(" - %s: n{\\sub s} = %i", Tr("senkrecht zur Faser").GetString(), TRELM_GetInt(hGroup, "AnzS")));
      }
      else if (dRel > 1.0)
        Paragraph(0, Tr("Die Bemessung wurde beim maximal möglichen Durchmesser abgebrochen."));
      Paragraph(0, "");
    }

    // the fastener and net-section table
    WriteFastenerCountLines(TRUE, -10, "H5");
    // When the diameter is being designed, the size index comes from the results; otherwise it is
    // the one entered for the group.
    const int nSize = !m_bCheckMode && m_nDesignTask1 == 2 ? TRELM_GetInt(hGroup, "Durchm") : group.Durchm;
    TextCell("\\qc " + RtfEscape(group.SizeText(nSize)));
    const double dEffective = TRELM_GetDouble(hGroup, "AnzEffF") * TRELM_GetDouble(hGroup, "AnzEffS");
    TextCell(Fmt("\\qc %.2lf", dEffective));
    TextCell(Fmt("\\qc %.2lf", TRELM_GetDouble(hGroup, "Rd")));
    // a single bolt under DIN 1052:1988 carries at most half its allowed force
    const bool bSingleBolt = b1988 && (group.IsBolt() || group.IsFittedBolt() || group.IsGlued()) && dEffective < 2.0;
    const double dRelAbs = std::fabs(dRel);
    bool bWarning = false;
    // The stricter limit for a single bolt: 0.6 is coloured here although it is below 1, while
    // exactly 0.5 is not. The warning text waits in a flag because it must follow the end of the
    // table.
    if (bSingleBolt && dRelAbs > 0.5)
    {
      TextCell(Fmt("\\qc \\cf6 %.3lf", ShownUtilisation(dRelAbs)));
      bWarning = true;
    }
    else
      TextCell(Fmt(dRelAbs > 1.0 ? "\\qc \\cf6 %.3lf" : "\\qc %.3lf", ShownUtilisation(dRelAbs)));
    const double dPlate = TRELM_GetDouble(hPlate, "b");   // mm
    // in centimetres like the timber's width below it: the column's one unit row reads [cm]
    TextCell(Fmt("\\qc %.2lf", dPlate / 10.0));
    // the plates' net section and its utilisations ("_Seite" and the steel's "…0" keys), then the
    // timber beside the plates ("_Mitte" and the timber's "…1" keys)
    for (const char* key : {"A_Seite", "I_Seite", "W_Seite"})
      TextCell(Fmt("\\qc %.1lf", TRELM_GetDouble(hGroup, key)));
    // The absolute value is needed before the comparison with 1.0: a stored −1.25 would otherwise
    // pass as being under the limit.
    FormatValueCell(std::fabs(TRELM_GetDouble(hGroup, "rel_Sigma0")), 1.0);
    FormatValueCell(std::fabs(TRELM_GetDouble(hGroup, "rel_Schub0")), 1.0);
    // Skips the columns for size, number, resistance and utilisation, so that the timber's values
    // stand under those of the plate. Four blanks and six values fill the ten columns.
    WriteEmptyLines(4);
    // Timber left beside the plates, in cm: a 16 cm beam with one 10 mm plate keeps 15.0 cm, with
    // two plates 14.0 cm.
    TextCell(Fmt("\\qc %.1lf", m_Members[0].b.GetValue() - (m_bTwoPlates ? 2.0 : 1.0) * dPlate / 10.0));
    for (const char* key : {"A_Mitte", "I_Mitte", "W_Mitte"})
      TextCell(Fmt("\\qc %.1lf", TRELM_GetDouble(hGroup, key)));
    FormatValueCell(std::fabs(TRELM_GetDouble(hGroup, "rel_Sigma1")), 1.0);
    FormatValueCell(std::fabs(TRELM_GetDouble(hGroup, "rel_Schub1")), 1.0);
    EndTable();
    if (bWarning)
    {
      Paragraph(0, "");
      Paragraph(0, Tr(group.IsBolt() ? "Anschluss mit nur einem Bolzen nicht möglich, da Auslastung größer als 50%!"
                                     : "Anschluss mit nur einem Passbolzen nicht möglich, da Auslastung größer als 50%!"));
      Paragraph(0, "");
    }
    Paragraph(0, "");
    WriteSlottedBlockShear(hGroup);
    WriteLapSplitting(hGroup);
  }

  // Comes after the loop because the end plate belongs to the load case and not to a group, and
  // because hCase then already points to the decisive case where that is wanted.
  if (m_nSlottedSystem == 1)
    WriteSlottedEndPlate(hCase);
  // Repeated since hCase may have moved to "LF_0" during the loop; its moment would otherwise be
  // missing from the closing notes.
  dMaxEx = std::max(dMaxEx, SlottedEccentricityMoment(hCase));
  Paragraph(0, "");
}

void CConnectionReport::WriteSlottedBlockShear(TRELM_HANDLE hGroup)
{
  // EN 1995-1-1 8.2.3(5), Annex A: the timber beside the plates tearing out as a block at the group
  if (!TRELM_DoesAttributeExist(hGroup, "rel_Block") || TRELM_GetDouble(hGroup, "Fbs_Ed") == 0.0)
    return;
  Paragraph(0, Tr("Block- und Scherbruch des Holzes (EN 1995-1-1, 8.2.3(5), Anhang A):"));
  BeginTable({5.0, 1.75, 0.5, 1.5, 1.5, 1.5});
  // Five cells and one blank complete the six columns. The format has to hold exactly one
  // placeholder for a double. The last row is written separately, as CheckCells takes over after
  // the equals sign.
  const auto row = [&](LPCTSTR pszLabel, LPCTSTR pszSymbol, LPCTSTR pszFormat, double v, LPCTSTR pszUnit) {
    TextCell(Label(pszLabel));
    TextCell(pszSymbol);
    TextCell("\\qc =");
    TextCell(Fmt(pszFormat, v));
    TextCell(pszUnit);
    WriteEmptyLines(1);
  };
  row("Nettozugfläche je Holzteil", "\\ql A{\\sub net,t}", "\\ql %.0lf", TRELM_GetDouble(hGroup, "Anet_t"), "\\ql mm²");
  row("Nettoscherfläche je Holzteil", "\\ql A{\\sub net,v}", "\\ql %.0lf", TRELM_GetDouble(hGroup, "Anet_v"),
      "\\ql mm²");
  row("Wirksame Dicke", "\\ql t{\\sub ef}", "\\ql %.1lf", TRELM_GetDouble(hGroup, "t_ef"), "\\ql mm");
  row("Kraft in Faserrichtung", "\\ql F{\\sub bs,Ed}", "\\ql %.2lf", TRELM_GetDouble(hGroup, "Fbs_Ed"), "\\ql kN");
  row("Blockscherwiderstand", "\\ql F{\\sub bs,Rd}", "\\ql %.2lf", TRELM_GetDouble(hGroup, "Fbs_Rd"), "\\ql kN");
  const double v = TRELM_GetDouble(hGroup, "rel_Block");
  TextCell(Label("Ausnutzung"));
  TextCell(Fmt("\\ql %s F", Tr("rel.").GetString()));
  TextCell("\\qc =");
  CheckCells(v);
  EndTable();
  Paragraph(0, "");
}

// Prints weld stresses and utilisations already stored in the load case's node; nothing is
// calculated here beyond absolute values. The table has two columns, so a row without a label
// starts with an empty cell.
void CConnectionReport::WriteSlottedEndPlate(TRELM_HANDLE hCase)
{
  const TRELM_HANDLE hPlate = TRELM_FindFirstChild(m_hInput, "blech");
  Paragraph(-4, Tr(m_bTwoPlates ? "Anschluss der Schlitzbleche an die Stirnplatte:"
                                : "Anschluss des Schlitzbleches an die Stirnplatte:"));
  BeginTable({7.5, 5.0});
  RowStyle(0);
  const auto V = [&](LPCTSTR key) { return TRELM_GetDouble(hCase, key); };
  TextCell(Label("Schweißnahtdicke"));
  TextCell(Fmt("\\ql a{\\sub w} = %.0lf mm", V("aw")));
  TextCell(Label("Schweißnahtlänge"));
  // Each plate has two welds as long as the plate is high, which makes 2 x 200 mm for one plate
  // and 4 x 200 mm for two.
  TextCell(Fmt(m_bTwoPlates ? "\\ql l{\\sub w} = 4 x %.0lf mm" : "\\ql l{\\sub w} = 2 x %.0lf mm",
               TRELM_GetDouble(hPlate, "h")));
  TextCell(Label("Spannungen"));
  TextCell(Fmt("\\ql {\\f2 s}{\\sub Rand,{\\f2 ^}} = %.2lf kN/cm²", V("SR")));
  TextCell("");
  TextCell(Fmt("\\ql {\\f2 s}{\\sub Mitte,{\\f2 ^}} = %.2lf kN/cm²", V("SM")));
  TextCell("");
  TextCell(Fmt("\\ql {\\f2 t}{\\sub Mitte,||} = %.2lf kN/cm²", V("T")));
  TextCell("");
  TextCell(Fmt("\\ql {\\f2 s}{\\sub Mitte,v} = %.2lf kN/cm²", V("SVM")));
  WriteEmptyLines(2);
  TextCell(Label("Auslastungen"));
  TextCell(CheckedUtilisation("\\ql rel. {\\f2 s}{\\sub Rand,v} = %.3lf", std::fabs(V("rSR"))));
  TextCell("");
  TextCell(CheckedUtilisation("\\ql rel. {\\f2 s}{\\sub Mitte,v} = %.3lf", std::fabs(V("rSM"))));
  EndTable();
  Paragraph(0, "");
  Paragraph(0, Tr("Durch die Stirnplatte zu übertragende Schnittgrößen") + ":");
  Paragraph(0, Fmt("\\ql N = %.2lf kN", V("N")));
  Paragraph(0, Fmt("\\ql Q = %.2lf kN", V("Q")));
  Paragraph(0, Fmt("\\ql M = %.2lf kNm", V("M")));
}

// Writes the input section. With bFull unset, the headings, the beam, the materials, the
// annotation and the loads are left out, while the plate and the fasteners remain.
void CConnectionReport::WriteSlottedPlateInput(BYTE bFull)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const TRELM_HANDLE hPlate = TRELM_FindFirstChild(m_hInput, "blech");
  ListMoistureClasses();
  // An own position stores the moisture class by name, which is looked up in the list filled just
  // above; other programs store its index. A negative result becomes class 0.
  if (m_bOwnProgram)
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  else
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));
  ReadSlottedPlateLayout();
  const CString classText = MoistureClassText();
  // Beam height in cm, used to split what the rows leave free equally between both edges: 24 cm
  // with two rows 8 cm apart gives (24 − 8) / 2 = 8 cm.
  const double h = m_Members[0].h.GetValue();
  // the rows centred in the beam (in memory only)
  for (CVerbind& g : m_Groups)
    g.ars.SetValue((h - g.aus.GetValue() * (g.AnzS - 1)) / 2.0);

  // with the diameter to design the pictures show the first size
  const bool bDiameterTask = !m_bCheckMode && m_nDesignTask1 == 2;
  // Swaps the size index for 0 while draw runs, then puts both stored values back, so that the
  // text sections after a picture see the entered size again. Without a diameter task it merely
  // calls draw.
  const auto withFirstSize = [&](int nGroups, auto draw) {
    int saved[2] = {m_Groups[0].Durchm, m_Groups[1].Durchm};
    if (bDiameterTask)
      for (int g = 0; g < nGroups; ++g)
        m_Groups[g].Durchm = 0;
    draw();
    m_Groups[0].Durchm = saved[0];
    m_Groups[1].Durchm = saved[1];
  };
  if (bFull && (m_nSlottedOutput & kBitGeometry))
    withFirstSize(2, [&] { WriteGeometryGraphic(1, 0, 0.0, 15.0); });

  if (bFull)
  {
    WriteInputHeadings();
  }
  BeginTable({4.75, 10.25});
  RowStyle(0);
  if (bFull)
  {
    TextCell(Label("Art der Berechnung"));
    TextCell(PlainLabel(m_bCheckMode ? "Nachweis" : DesignTaskText(m_nDesignTask1)));
    WriteDesignCodeLine(TRUE);
  }
  TextCell(Label("Anzahl der Schlitzbleche"));
  TextCell(m_bTwoPlates ? "\\ql 2" : "\\ql 1");
  TextCell(Label("Verbindungsmittel"));
  // In System 2 the hinged group is always there, and the joint type tells whether one or two
  // bending-stiff groups accompany it. In the other systems it tells whether there is one group or
  // two.
  if (m_nSlottedSystem == 2)
  {
    TextCell(PlainLabel("eine gelenkige Gruppe"));
    TextCell("");
    TextCell(PlainLabel(m_bHinged ? "eine biegesteife Gruppe" : "zwei biegesteife Gruppen"));
  }
  else if (m_nSlottedSystem == 1)
    TextCell(PlainLabel(m_bHinged ? "eine Gruppe" : "zwei Gruppen"));
  else
    TextCell(PlainLabel(m_bHinged ? "eine Gruppe je Seite" : "zwei Gruppen je Seite"));
  WriteEmptyLines(2);
  if (bFull)
  {
    // The beam's section needs three columns. Afterwards the two-column layout is started again,
    // because the plate's rows below are written in pairs of cells.
    BeginTable({4.75, 4.5, 5.75});
    RowStyle(0);
    m_Members[0].WriteRtfSection(Tr("Nachzuweisendes Bauteil") + ":", classText, FALSE, FALSE, "");
    BeginTable({4.75, 10.25});
    RowStyle(0);
    WriteEmptyLines(2);
  }
  TextCell(Label(m_bTwoPlates ? "Schlitzbleche" : "Schlitzblech"));
  TextCell(Fmt("\\ql d/h = %.1lf/%.1lf mm", TRELM_GetDouble(hPlate, "b"), TRELM_GetDouble(hPlate, "h")));
  TextCell("");
  TextCell("\\ql " + RtfEscape(TRELM_GetString(hPlate, "Mat")));
  EndTable();
  Paragraph(0, "");

  if (bFull && !Annotation(2).IsEmpty())
  {
    Paragraph(0, Annotation(2));
    Paragraph(0, "");
  }
  if (bFull && (m_nSlottedOutput & kBitMaterials))
  {
    Paragraph(-3, Tr("Material") + ":");
    if (m_nFeuchte != 0 && m_nNorm == 0)
    {
      Paragraph(0, Tr("Die zulässigen Spannungen sind nach DIN 1052 T1 5.1.7 abgemindert."));
      Paragraph(0, "");
    }
    BeginMaterialTable();
    RowStyle(0);
    WriteMaterialBlock(m_Members[0].Mat);
    WriteEmptyLines(6);
    WriteSteelPropertyBlock(TRELM_GetString(hPlate, "Mat"));
  }
  else
  {
    // The table has to be opened without the material block too, since the fastener rows below are
    // written into it.
    BeginMaterialTable();
    RowStyle(0);
  }

  // the fasteners, under a heading row of their own so that every row keeps its six cells
  const int nGroups = m_nSlottedSystem == 2 ? 2 : 1;
  TextCell(Label("Verbindungsmittel"));
  WriteEmptyLines(5);
  for (int g = 0; g < nGroups; ++g)
  {
    if (m_nSlottedSystem == 2)
    {
      TextCell(Label(g == 0 ? "Gelenkige Gruppe" : "Biegesteife Gruppe"));
      WriteEmptyLines(5);
    }
    // A distance of −1 tells the fastener section that there is none to show. That holds for the
    // hinged group of System 2 and wherever m_bHinged leaves no second group to measure to.
    const bool bNoDistance = m_bHinged || (m_nSlottedSystem == 2 && g == 0);
    WriteFastenerSection(g, bNoDistance ? -1.0 : TRELM_GetDouble(hAnschluss, "Abstand"), false, true, false);
    const CVerbind& group = m_Groups[g];
    // Bearing strengths are listed just under DIN 1052:1988 and for dowel-type fasteners. The
    // middle timber exists only between two plates, so its line depends on their number.
    if (m_nNorm == 0 && (group.IsBolt() || group.IsFittedBolt() || group.IsDowel()))
    {
      m_Members[0].WriteRtfBearingStrength(FALSE, TRUE, Tr("Seitenholz:"));
      if (m_bTwoPlates)
        m_Members[0].WriteRtfBearingStrength(FALSE, FALSE, Tr("Mittelholz:"));
    }
  }
  EndTable();
  Paragraph(0, "");

  if (bFull)
  {
    WriteLoadClassSection(m_bHinged && !m_bCheckMode, Tr("Schnittgrößen") + ":");
    if (m_nSlottedOutput & kBitLoadPictures)
      withFirstSize(1, [&] {
        WriteLoadPictures(m_hInput, m_hData, m_hResult, 1, TRELM_GetInt(ResultNode(), "maxLF"), 0, 15.0, 0.0);
      });
    Paragraph(0, "");
  }
}

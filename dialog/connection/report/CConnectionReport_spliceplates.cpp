// CConnectionReport: the splice plates' report (H4): a beam spliced by one-sided or two-sided
// plates with one fastener group, or a hinged and a rigid group.
#include "CConnectionReport.h"

#include "connection_rtf.h"
#include "toolbox_utilities.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One splice kind ("Art" less 10 from 10 on): its texts, the groups the report shows and the group
// that gets the distance between the groups (-1 none).
struct SpliceKind
{
  const char* joint;
  const char* groups;
  // The number of groups written out, not the number in the joint: kinds 1 and 3 name two groups
  // in their text but have 1 here, so one result block stands for both.
  int nGroups;
  int nDistanceGroup;
};

// The row's position is the kind, so the order of the rows must not change. "Art" 15 becomes kind
// 5: two groups, with the distance given to group 1. A kind outside 0 to 5 gets empty texts, one
// group and no distance, so callers can use the result without a check of their own.
SpliceKind KindOf(int nKind)
{
  static const SpliceKind kKinds[6] = {{"Stoß", "einer Verbindungsmittelgruppe", 1, -1},
                                       {"Stoß", "zwei Verbindungsmittelgruppen", 1, 0},
                                       {"Verlängerung", "einer Verbindungsmittelgruppe", 1, -1},
                                       {"Verlängerung", "zwei Verbindungsmittelgruppen", 1, 0},
                                       {"Gelenk", "zwei Verbindungsmittelgruppen", 2, -1},
                                       {"Gelenk", "zwei Verbindungsmittelgruppen", 2, 1}};
  if (nKind >= 0 && nKind < 6)
    return kKinds[nKind];
  return {"", "", 1, -1};
}

// "Art" 14 and 4 both give 4. Ten is taken off once and nothing is clamped: 17 gives 7, which
// KindOf answers with its fallback row.
int SpliceKindCode(TRELM_HANDLE hAnschluss)
{
  const int n = TRELM_GetInt(hAnschluss, "Art");
  return n >= 10 ? n - 10 : n;
}

}  // namespace

// Sets up both groups and members, writes the input section, then one result block per load case
// and shown group, and ends with the note on what was left out. The setup must come first, because
// WriteSplicePlatesInput reads the check mode, the design task and the groups from the members set
// here. Both ways out return true; the early one has written no section and does not reach
// CloseReport.
bool CConnectionReport::WriteReportSplicePlates(BYTE bAppend, int nReport)
{
  bool bPictureFlag = false;
  if (!OpenJointReport("Name=Velk-Tirsk/H4%cTitel=Laschenstoß%cVersion=  %s%c%c", bAppend, bPictureFlag))
    return true;
  const bool bDecisive = (m_nJointOutput & kJointDecisive) != 0;
  const TRELM_HANDLE hRoot = ResultNode();
  SetupMember(m_hInput, 1, "lasche", 1);
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  // the splice plates verify a given layout with "Nachweis" 0
  m_bCheckMode = TRELM_GetInt(hAnschluss, "Nachweis") == 0;
  m_nDesignTask1 = m_nDesignTask2 = TRELM_GetInt(hAnschluss, "BemAuf");
  m_nKeinKCR = TRELM_GetInt(hAnschluss, "keinKCR");
  // the system the groups' kinds and types are listed for: two-sided or one-sided plates
  const int nSystem = TRELM_GetInt(hAnschluss, "Anzahl") != 0 ? 20 : 10;
  // Both groups are set up even where the kind shows one, since the diameters saved below and the
  // input section's diameter switch access both.
  for (int g = 0; g < 2; ++g)
  {
    m_Groups[g].SetConnectionSystem(nSystem);
    SetGroupMembers(g, 1, 0);
    SetupJointPart(g, 40, false, false, 0, "");
  }
  if (m_bOwnProgram)
    WriteVariableBlock();

  const int nKind = SpliceKindCode(hAnschluss);
  const SpliceKind kind = KindOf(nKind);
  if (!bAppend && !nReport)
    Paragraph(0, "");
  WriteSplicePlatesInput(nReport ? 1 : 0);

  // a transverse force in any load case brings the closing note
  const long nMax = TRELM_GetInt(hRoot, "maxLF");
  bool bTransverse = false;
  // Loads are numbered from 0 and results from 1, so "lasten_0" belongs to "LF_1". The scan covers
  // every load case even when the decisive one alone is reported; without load data the note stays
  // out.
  for (long i = 0; i < nMax && m_hData; ++i)
    if (TRELM_GetDouble(TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", i)), m_bOwnProgram ? "Qz" : "Q") != 0.0)
      bTransverse = true;

  // Saved because the load case loop overwrites Durchm when the diameter is being designed.
  const int nDiameters[2] = {m_Groups[0].Durchm, m_Groups[1].Durchm};
  // Kept outside the loop because the closing note needs it afterwards. It is read from "Erg_1"
  // even for kinds that show group 0 alone. With exM 120 and then 80 kNcm it is 1.20 kNm in both
  // cases; starting from 0, a negative exM leaves it unchanged.
  double M = 0.0;   // the largest eccentricity moment so far, kNm
  for (long k = 1; k <= nMax; ++k)
  {
    if (k == 1)
      Paragraph(-2, Tr(JointTaskText()) + ":");
    // The decisive result is stored as "LF_0". k is reset after the heading test above, which
    // still has to see 1, and the heading for a numbered load case is skipped. With "maxLF" 0 the
    // loop is not entered, so no decisive result is written either.
    if (bDecisive)
      k = 0;
    else if (nReport)
    {
      Paragraph(0, "");
      Paragraph(-3, Fmt("%s %i", Tr("Nachweis für Lastfall").GetString(), static_cast<int>(k)));
    }
    const TRELM_HANDLE hCase = TRELM_FindFirstChild(hRoot, Fmt("LF_%ld", k));
    const TRELM_HANDLE hGroups[2] = {TRELM_FindFirstChild(hCase, "Erg_0"), TRELM_FindFirstChild(hCase, "Erg_1")};
    // the load class is the caller's load's; the decisive pass has none
    const TRELM_HANDLE hLoads = k > 0 && m_hData ? TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", k - 1)) : 0;
    if (TRELM_GetInt(hLoads, m_bOwnProgram ? "HZ" : "kled") >= 10)
      Paragraph(0, Tr("Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T2 3.2 und DIN 1052 T1 "
                      "5.1.6 erhöht."));
    if (m_nKeinKCR == 1)
      Paragraph(0, Tr("Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe nicht "
                      "berücksichtigt."));
    // "exM" is the transverse force times the group's eccentricity in kNcm
    M = std::max(M, TRELM_GetDouble(hGroups[1], "exM") / 100.0);

    for (int g = 0; g < kind.nGroups; ++g)
    {
      const TRELM_HANDLE R = hGroups[g];
      if (nKind == 4 || nKind == 5)
      {
        if (g == 0)
          Paragraph(0, Fmt("- %s:", Tr("gelenkige Gruppe").GetString()));
        else
        {
          Paragraph(0, "");
          Paragraph(0, Fmt("- %s:", Tr("biegesteife Gruppe").GetString()));
          Paragraph(0, "");
          // M already includes this load case, since it is updated before the group loop.
          Paragraph(0, Fmt("%s: M{\\sub d} = %.2lf kNm", Tr("Exzentrizitätsmoment").GetString(), M));
        }
        Paragraph(0, "");
      }
      // Kinds 0 and 2 have a single group, and in kind 4 the rigid group is the one split this
      // way. Kinds 1 and 3 show an effective force per group instead, chosen by bEffective below.
      if (nKind == 0 || nKind == 2 || (nKind == 4 && g == 1))
      {
        Paragraph(0, Tr("Aufteilung der Einwirkungen über das polare Trägheitsmoment") + ":");
        Paragraph(0, "");
      }
      const bool bEffective = nKind == 1 || nKind == 3;
      BeginTable({5.5, 1.5, 0.5, 1.5, 1.25});
      WriteJointForceRows(R, bEffective, bEffective ? "Kraft je Gruppe" : "Max. Kraft im Verbindungsmittel");
      EndTable();
      Paragraph(0, "");
      if (!m_bCheckMode)
      {
        WriteJointDesignSummary(R, g, TRELM_GetDouble(R, "relF"), false);
        Paragraph(0, "");
      }
      // Durchm is an index into the diameter list. In design task 2 every load case can bring its
      // own, so it is taken from this result before the row is written; otherwise the saved
      // selection is put back.
      m_Groups[g].Durchm = !m_bCheckMode && m_nDesignTask1 == 2 ? TRELM_GetInt(R, "Durchm") : nDiameters[g];

      WriteFastenerCountLines(1, 10, "H4");
      // The cells fill two rows of ten: first the diameter, count, resistance and ratio with the
      // plate's section, then the beam's section under the plate's. A cell added or dropped here
      // shifts everything after it.
      const CBauteil &beam = m_Members[0], &plate = m_Members[1];
      TextCell("\\qc " + JointDiameterText(g));
      // The effective number of fasteners is the product of both directions: 1.8 * 2.0 is printed
      // as 3.60.
      TextCell(Fmt("\\qc %.2lf", TRELM_GetDouble(R, "AnzEffF") * TRELM_GetDouble(R, "AnzEffS")));
      TextCell(Fmt("\\qc %.1lf", TRELM_GetDouble(R, "Rd")));
      // The second argument is the limit the ratio is held against: 0.42 is printed plainly, while
      // 1.05 comes out coloured.
      FormatValueCell(TRELM_GetDouble(R, "relF"), 1.0);
      TextCell(Fmt("\\qc %.1lf/%.1lf", plate.b.GetValue(), plate.h.GetValue()));
      TextCell(Fmt("\\qc %.1lf", TRELM_GetDouble(R, "A_Seite")));
      TextCell(Fmt("\\qc %.1lf", TRELM_GetDouble(R, "I_Seite")));
      TextCell(Fmt("\\qc %.1lf", TRELM_GetDouble(R, "W_Seite")));
      FormatValueCell(TRELM_GetDouble(R, "rel_Sigma1"), 1.0);
      FormatValueCell(TRELM_GetDouble(R, "rel_Schub1"), 1.0);
      // First cell of the beam's row, under the diameter. It is written empty for other fasteners
      // so that the three blanks and the beam's values stay in their columns.
      TextCell(m_Groups[g].IsSpecialDowel() ? Fmt("\\qc %s", RtfEscape(TRELM_GetString(R, "db")).GetString())
                                            : CString());
      WriteEmptyLines(3);
      TextCell(Fmt("\\qc %.1lf/%.1lf", beam.b.GetValue(), beam.h.GetValue()));
      TextCell(Fmt("\\qc %.1lf", TRELM_GetDouble(R, "A_Mitte")));
      TextCell(Fmt("\\qc %.1lf", TRELM_GetDouble(R, "I_Mitte")));
      TextCell(Fmt("\\qc %.1lf", TRELM_GetDouble(R, "W_Mitte")));
      FormatValueCell(TRELM_GetDouble(R, "rel_Sigma0"), 1.0);
      FormatValueCell(TRELM_GetDouble(R, "rel_Schub0"), 1.0);
      EndTable();
      // the member, and timber plates each by their share of the force across the grain
      const TRELM_HANDLE hPlates = TRELM_FindFirstChild(R, "Spalt_Lasche");
      // The member gets a label when a block for the plates follows; alone it needs none.
      WriteLapSplitting(R, hPlates ? "Vorh. Bauteil" : nullptr);
      if (hPlates)
        WriteLapSplitting(hPlates, TRELM_GetInt(hAnschluss, "Anzahl") != 0 ? "Laschen, je Lasche" : "Lasche");
    }
    // Needed to end the decisive pass: k was set to 0, so the loop's increment would bring it back
    // to 1 and the same block would be written again without end.
    if (bDecisive)
      break;
  }

  if (bTransverse)
  {
    Paragraph(0, "");
    Paragraph(0, Tr("Hinweis:"));
    Paragraph(0, Tr("Bei der Berechnung wurde nicht berücksichtigt:"));
    Paragraph(0, Tr("- die Laschentorsion infolge der Querkraft"));
    // Kinds 4 and 5 already print the moment with the rigid group. For exM 50 kNcm the line reads
    // 0.50 kNm; the small bound keeps a zero moment out.
    if (std::fabs(M) > 0.0001 && (nKind == 0 || nKind == 1))
      Paragraph(0, Fmt(Tr("- das zwischen den Gruppen entstehende Exzentrizitätsmoment in Höhe von %.2lf kNm"), M));
  }

  WriteJointClosingPicture(bPictureFlag, 15.0);
  CloseReport(bAppend);
  return true;
}

// With bInput 0 this is reduced to the kind of joint, the plates and the fasteners; the pictures,
// the beam, the design code, the notes and the loads need bInput 1. It also sets m_nFeuchte, which
// the choice of the materials note depends on.
void CConnectionReport::WriteSplicePlatesInput(BYTE bInput)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const int nKind = SpliceKindCode(hAnschluss);
  const SpliceKind kind = KindOf(nKind);
  const bool bTwoSided = TRELM_GetInt(hAnschluss, "Anzahl") != 0;
  ListMoistureClasses();
  // Stays 0 when another program calls, which turns off the pictures, the materials block and the
  // load table together, as each tests a bit of it.
  int nOutput = 0;
  if (m_bOwnProgram)
  {
    nOutput = m_nJointOutput;
    // A negative search result falls back to the first class, index 0.
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  }
  else
    m_nFeuchte = std::max(0, static_cast<int>(TRELM_GetInt(m_hInput, "nutzklasse")));
  const bool bMaterials = (nOutput & kJointMaterials) && bInput;

  // the designed diameters are not known before the calculation: the pictures show the first
  const bool bDesignDiameter = !m_bCheckMode && m_nDesignTask1 == 2;
  const int nDiameters[2] = {m_Groups[0].Durchm, m_Groups[1].Durchm};
  // Calls come in pairs: true selects index 0 for a picture, false restores the saved indices.
  // Without the second call the rest of the report would go on with the first diameter. Outside
  // diameter design both do nothing.
  const auto firstDiameters = [&](bool bFirst) {
    if (!bDesignDiameter)
      return;
    for (int g = 0; g < 2; ++g)
      m_Groups[g].Durchm = bFirst ? 0 : nDiameters[g];
  };
  if ((nOutput & kJointPictures) && bInput)
  {
    firstDiameters(true);
    WriteGeometryGraphic(0, 0, 0.0, 15.0);
    firstDiameters(false);
  }
  if (bInput)
  {
    if (!Annotation(1).IsEmpty())
      Paragraph(0, Annotation(1));
    Paragraph(-2, Tr("Eingabedaten"));
  }
  Paragraph(-3, Tr("Geometrie und Art der Berechnung") + ":");
  Paragraph(0, "");

  BeginTable({4.75, 10.25});
  TextCell(Label("Art der Laschenverbindung"));
  const CString joint = *kind.joint ? Tr(kind.joint) : CString();
  const CString groups = *kind.groups ? Tr(kind.groups) : CString();
  // the groups on a line of their own: the whole kind is longer than its column
  TextCell(Fmt("\\ql %s", joint.GetString()) +
           Fmt(" %s\\line ", Tr(bTwoSided ? "mit zweiseitiger Lasche und" : "mit einseitiger Lasche und").GetString()) +
           groups);
  const auto category = [](const CBauteil& m) {
    return m.Kat >= 0 && m.Kat < m.Categories.GetSize() ? Tr(m.Categories[m.Kat]) : CString();
  };
  if (bInput)
  {
    TextCell(Label("Art der Berechnung"));
    TextCell(PlainLabel(JointTaskText()));
    WriteDesignCodeLine(1);
    WriteEmptyLines(2);
    BeginTable({4.75, 4.5, 5.75});
    RowStyle(0);
    WriteEmptyLines(3);
    m_Members[0].WriteRtfSection(Tr("Vorh. Bauteil:"), category(m_Members[0]), FALSE, FALSE, "");
    WriteEmptyLines(1);
  }
  WriteEmptyLines(2);
  BeginTable({4.75, 4.5, 5.75});
  RowStyle(0);
  m_Members[1].WriteRtfSection(Tr(bTwoSided ? "Laschen" : "Lasche") + ":", category(m_Members[1]), FALSE, FALSE, "");
  EndTable();
  Paragraph(0, "");

  if (bInput)
    WriteAnnotationBlock(2);
  if (bMaterials)
  {
    Paragraph(-3, Tr("Materialien") + ":");
    // At most one note is written, and the moisture note is tested first. The note on one-sided
    // plates applies to norm 1, or to norm 2 with annex 1.
    const char* pszNote = nullptr;
    if (m_nNorm == 0 && m_nFeuchte != 0)
      pszNote = "Die zulässigen Spannungen sind nach DIN 1052 T1 5.1.7 abgemindert.";
    else if (!bTwoSided && (m_nNorm == 1 || (m_nNorm == 2 && m_nNAD == 1)))
    {
      // the factor the calculation applied to a plate on one side: 0.4 where a glued connector
      // or a dowel lets the plate bend freely, 2/3 otherwise
      const auto dowelType = [](const CVerbind& v) { return v.IsGlued() || v.IsDowel() || v.IsSpecialDowel(); };
      // The second group's fasteners count from kind 4 on, where that group has its own section in
      // the report.
      const bool bDowels = dowelType(m_Groups[0]) || (nKind > 3 && dowelType(m_Groups[1]));
      if (m_nNorm == 1)
        pszNote = bDowels ? "Die zulässige Zugspannung für die Lasche wird in der Berechnung entsprechend DIN 1052 "
                            "11.1.2 mit dem Faktor 0,4 abgemindert."
                          : "Die zulässige Zugspannung für die Lasche wird in der Berechnung entsprechend DIN 1052 "
                            "11.1.2 um ein Drittel abgemindert.";
      else
        pszNote = bDowels ? "Die zulässige Zugspannung für die Lasche wird in der Berechnung entsprechend NA 8.1.6 "
                            "mit dem Faktor 0,4 abgemindert."
                          : "Die zulässige Zugspannung für die Lasche wird in der Berechnung entsprechend NA 8.1.6 "
                            "um ein Drittel abgemindert.";
    }
    if (pszNote)
    {
      Paragraph(0, Tr(pszNote));
      Paragraph(0, "");
    }
  }
  BeginMaterialTable();
  if (bMaterials)
    WriteMemberMaterials({0, 1});
  const CBauteil &beam = m_Members[0], &plate = m_Members[1];

  // One group under the heading in its first row; two groups each under its own label row. The
  // section's first cell is its label's place, so every label stands on a row of its own.
  const bool bTwoGroups = kind.nGroups == 2;
  // A label row is one label and five blanks, which fills the table's six columns.
  if (bTwoGroups)
  {
    TextCell(Label("Verbindungsmittel"));
    WriteEmptyLines(5);
  }
  for (int g = 0; g < kind.nGroups; ++g)
  {
    if (bTwoGroups)
    {
      TextCell(Label(g == 0 ? "Gelenkige Gruppe" : "Biegesteife Gruppe"));
      WriteEmptyLines(5);
    }
    // The value -1 means no distance is passed. "Abstand" 12.5 goes to group 0 in kinds 1 and 3,
    // to group 1 in kind 5, and to neither in kinds 0, 2 and 4.
    const double dDistance = kind.nDistanceGroup == g ? TRELM_GetDouble(hAnschluss, "Abstand") : -1.0;
    WriteFastenerSection(g, dDistance, !bTwoGroups, true, false);
    const CVerbind& v = m_Groups[g];
    if (m_nNorm == 0 && (v.IsBolt() || v.IsFittedBolt() || v.IsDowel()))
    {
      const BOOL bOneSided = bTwoSided ? FALSE : TRUE;
      beam.WriteRtfBearingStrength(bOneSided, FALSE, "Vorh. Bauteil:");
      // The plate gets its own line if it is of one of these three material kinds and differs from
      // the beam; with equal material the beam's line covers both.
      if ((plate.Art == "NH" || plate.Art == "LH" || plate.Art == "BS") && plate.Mat != beam.Mat)
        plate.WriteRtfBearingStrength(bOneSided, TRUE, "Lasche:");
    }
  }
  EndTable();
  Paragraph(0, "");
  if (bInput)
  {
    WriteLoadClassSection(false, Tr("Schnittgrößen:"));
    if (nOutput & kJointLoadTable)
    {
      firstDiameters(true);
      WriteLoadPictures(m_hInput, m_hData, m_hResult, 0, TRELM_GetInt(ResultNode(), "maxLF"), 0, 15.0, 0.0);
      firstDiameters(false);
    }
    Paragraph(0, "");
  }
}

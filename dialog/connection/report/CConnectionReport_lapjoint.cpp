// CConnectionReport: the lap joint's report (H2): a beam lapped standing or lying, its halves
// joined by one fastener group, optionally with a reinforcement against cross tension; and the
// parts the splice plates' report shares with it.
#include "CConnectionReport.h"

#include "CVerstaerkung.h"
#include "ConnectionPicture.h"
#include "connection_rtf.h"
#include "toolbox_utilities.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace {

// The fastener's Fest is the position in these lists: 2 prints "4.8" among the bolt grades, 1
// prints "BSt500" among the rebar grades. Inserting an entry anywhere but at the end changes the
// grade printed for positions that already hold an index.
const char* const kBoltGrades[] = {"3.6", "4.6", "4.8", "5.6", "5.8", "8.8"};
const char* const kRebarGrades[] = {"BSt420", "BSt500"};

// The text of a lap kind ("Schnitt"), null outside the list.
const char* LapKindText(int nCut)
{
  // Kinds below 20 are standing laps, those from 20 on lying ones. The writers repeat that split
  // as nCut > 19, so a new kind has to be numbered on the proper side of it as well as named here.
  switch (nCut)
  {
  case 10: return "Gerades stehendes Blatt";
  case 11: return "Schräges stehendes Blatt";
  case 12: return "Stehendes Blatt mit Gratschnitt";
  case 20: return "Gerades liegendes Blatt";
  case 21: return "Schräges liegendes Blatt";
  case 22: return "Liegendes Blatt mit Gratschnitt";
  default: return nullptr;
  }
}

// N is deduced from the array, so the bound follows the list when grades are added. An index
// outside it, negative ones included, is logged and gives an empty string, and the caller's cell
// is still written.
template <size_t N>
CString ListEntry(const char* const (&list)[N], int nIndex)
{
  if (nIndex >= 0 && nIndex < static_cast<int>(N))
    return list[nIndex];
  OutputDebugStringA("Verbindungsbericht: Festigkeitsindex außerhalb der Liste");
  return CString();
}

// The board material of an outside reinforcement: its index in the norm's timber followed by its
// boards; empty outside that list.
CString BracingBoard(CConnectionReport& r, int nIndex)
{
  // The index counts through both lists as if they were one: with three timbers, index 2 is the
  // last timber and index 3 the first board. Changing the order or the arguments of the two list
  // calls makes stored indices name other materials.
  CStringArray timber, boards, materials;
  r.ListMaterialsByNorm("Holz", "Natur- u. Brettschichtholz", timber, "H7", TRUE);
  r.ListBoardMaterials(boards, TRUE);
  materials.Append(timber);
  materials.Append(boards);
  if (nIndex >= 0 && nIndex < materials.GetSize())
    return materials[nIndex];
  OutputDebugStringA(CConnectionReport::Fmt("Verbindungsbericht: Verstärkungsmaterial %d außerhalb der Liste", nIndex));
  return CString();
}

}  // namespace

// ---- Parts shared with the splice plates

bool CConnectionReport::OpenJointReport(LPCTSTR pszHeader, BYTE bAppend, bool& bPictureFlag)
{
  // A report of its own ends here if it could not be opened. An appended one goes on without that
  // test.
  OpenReport(pszHeader, bAppend);
  if (!bAppend && !m_bOpened)
    return false;
  ReadAnnotations(5);
  bPictureFlag = false;
  // The own program chooses its output by the bits in "Ausgabe". Another caller gets the decisive
  // case alone, which later means one pass over LF_0, and its name is printed as the chapter
  // heading.
  if (m_bOwnProgram)
    m_nJointOutput = TRELM_GetInt(m_hInput, "Ausgabe");
  else
  {
    Paragraph(-2, RtfEscape(TRELM_GetString(m_hInput, "Name")));
    if (m_strModuleName == "H2" || m_strModuleName == "H3")
      Paragraph(0, Tr("(Es wird ausschließlich die x-z-Ebene betrachtet.)"));
    bPictureFlag = TRELM_GetInt(m_hInput, "Grafik") != 0;
    m_nJointOutput = kJointDecisive;
  }
  // The own program's "Verfahren" comes from its input, for other callers it is fixed at 1.
  m_nVerfahren = m_bOwnProgram ? TRELM_GetInt(m_hInput, "Verfahren") : 1;
  SetupMember(m_hInput, 0, "balken", 0);
  if (!m_bOwnProgram)
  {
    // Another caller's cross-section stands in the data record. It has to be set after
    // SetupMember, which fills the member from the input record, so that these two values are the
    // ones that remain for the net width and the bending table.
    m_Members[0].b.SetValue(TRELM_GetDouble(m_hData, "b"));
    m_Members[0].h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  return true;
}

// An empty annotation leaves out the blank paragraph too, so a caller needs no test of its own and
// no gap appears in the report.
void CConnectionReport::WriteAnnotationBlock(int i)
{
  if (Annotation(i).IsEmpty())
    return;
  Paragraph(0, Annotation(i));
  Paragraph(0, "");
}

// The result depends on m_bCheckMode and m_nDesignTask1, so both have to be read from the input
// before the first call. A task other than 0 or 1 counts as the design of the diameter. The text
// is untranslated; callers pass it through Tr or a label function.
const char* CConnectionReport::JointTaskText() const
{
  if (m_bCheckMode)
    return "Nachweis";
  switch (m_nDesignTask1)
  {
  case 0: return "Bemessung der erforderlichen Abstände";
  case 1: return "Bemessung der erforderlichen Anzahl";
  default: return "Bemessung des erforderlichen Durchmessers";
  }
}

// The text follows the group's present Durchm. During a design the caller therefore has to store
// the designed index in the group first, otherwise the diameter of the input is printed. A group
// number outside 0 to 4 gives an empty string.
CString CConnectionReport::JointDiameterText(int nGroup) const
{
  if (nGroup < 0 || nGroup >= 5)
    return CString();
  const CVerbind& g = m_Groups[nGroup];
  if (g.Durchm < 0 || g.Durchm >= g.m_arrSizes.GetSize())
    OutputDebugStringA(Fmt("Verbindungsbericht: Durchmesserindex %d außerhalb der Liste", g.Durchm));
  return g.SizeText(g.Durchm);
}

// Writes rows of five cells into a table the caller has opened with five columns and closes
// afterwards. With bEffective two rows, the effective shear force and the angle between force and
// grain, come before the fastener force; without it there is the force row alone.
void CConnectionReport::WriteJointForceRows(TRELM_HANDLE hRecord, bool bEffective, LPCTSTR pszForceLabel)
{
  const bool b1988 = m_nNorm == 0;
  if (bEffective)
  {
    TextCell(Label("Effektive Querkraft"));
    TextCell(Fmt("\\ql %s %s", Tr("eff.").GetString(), b1988 ? "Q" : "V{\\sub d}"));
    TextCell("\\qc =");
    NumberCell("@2", TRELM_GetDouble(hRecord, "effQ"));
    TextCell("\\ql kN");
    TextCell(Label("Kraft-Faser-Winkel"));
    TextCell("\\ql \\f2 a");
    TextCell("\\qc =");
    NumberCell("@2", TRELM_GetDouble(hRecord, "KFW2"));
    TextCell("\\ql °");
  }
  TextCell(Label(pszForceLabel));
  TextCell(b1988 ? PlainLabel("vorh. F") : CString("\\ql F{\\sub d}"));
  TextCell("\\qc =");
  NumberCell("@2", TRELM_GetDouble(hRecord, "vorhF"));
  TextCell("\\ql kN");
}

// A utilisation above 1.0 means that the design ended without meeting the check, so the same
// values are headed as the largest possible instead of the required ones: 0.8 gives "Erforderliche
// Abstände", 1.2 gives "Max. mögliche Abstände". For the diameter task the method also changes the
// group's Durchm.
void CConnectionReport::WriteJointDesignSummary(TRELM_HANDLE hGroupRecord, int nGroup, double dUtilisation,
                                                bool bLapJoint)
{
  const bool bOver = dUtilisation > 1.0;
  const TRELM_HANDLE R = hGroupRecord;
  const char* const pszIndent = bLapJoint ? " - " : "- ";
  switch (m_nDesignTask1)
  {
  case 0:
    Paragraph(0, Tr(bOver ? "Max. mögliche Abstände" : "Erforderliche Abstände") + ":");
    // A distance between fasteners exists only with at least two of them in that direction. With
    // AnzF 1 and AnzS 2 the a1 line is left out, while the edge distance a1,t and a2 are printed.
    if (TRELM_GetInt(R, "AnzF") > 1)
      Paragraph(0, Fmt(" - %s: a{\\sub 1} = %.1lf cm", Tr("untereinander parallel zur Faser").GetString(),
                       TRELM_GetDouble(R, "aup")));
    Paragraph(0, Fmt(" - %s: a{\\sub 1,t} = %.1lf cm", Tr("zum Rand parallel zur Faser").GetString(),
                     TRELM_GetDouble(R, "arp")));
    if (TRELM_GetInt(R, "AnzS") > 1)
      Paragraph(0, Fmt(" - %s: a{\\sub 2} = %.1lf cm", Tr("untereinander senkrecht zur Faser").GetString(),
                       TRELM_GetDouble(R, "aus")));
    break;
  case 1:
    Paragraph(0, Tr(bOver ? "Max. mögliche Anzahl" : "Erforderliche Anzahl") + ": \r\n");
    Paragraph(0, Fmt("%s%s: n{\\sub p} = %i", pszIndent, Tr("parallel zur Faser").GetString(),
                     static_cast<int>(TRELM_GetInt(R, "AnzF"))));
    Paragraph(0, Fmt("%s%s: n{\\sub s} = %i", pszIndent, Tr("senkrecht zur Faser").GetString(),
                     static_cast<int>(TRELM_GetInt(R, "AnzS"))));
    break;
  default:
  {
    // The designed index goes into the group before its text is asked for, because
    // JointDiameterText reads it there. It stays in the group after the return; the lap joint's
    // writer sets Durchm anew before its tables.
    m_Groups[nGroup].Durchm = TRELM_GetInt(R, "Durchm");
    const CString diameter = JointDiameterText(nGroup);
    if (bOver)
    {
      Paragraph(0, Tr("Die Bemessung wurde beim maximal möglichen Durchmesser abgebrochen."));
      Paragraph(0, Fmt("%s: %s\r\n", Tr("Max. möglicher Durchmesser").GetString(), diameter.GetString()));
    }
    else
      Paragraph(0, Fmt("%s: %s\r\n", Tr("Erforderlicher Durchmesser").GetString(), diameter.GetString()));
    if (m_Groups[nGroup].IsSpecialDowel())
    {
      const CString db = RtfEscape(TRELM_GetString(R, "db"));
      if (bLapJoint)
        Paragraph(0, Fmt("Durchmesser Sicherungsbolzen: %s\r\n", db.GetString()));
      else
        Paragraph(0, Fmt("%s: %s\r\n", Tr("Durchmesser Sicherungsbolzen").GetString(), db.GetString()));
    }
    break;
  }
  }
}

// The picture is written after the checks, with annotation 4 below it if there is one. For the own
// program bPictureFlag has no effect: the first flag stays 0 and the detail -1, whereas another
// caller with the flag set gets 1 and 0.
void CConnectionReport::WriteJointClosingPicture(bool bPictureFlag, double dWidth)
{
  Paragraph(0, "");
  // another caller asking for the picture gets the overview; the own positions the plain geometry
  const bool bOverview = !m_bOwnProgram && bPictureFlag;
  const SConnectionPicture picture{m_hInput, m_hData, m_hResult, 0, bOverview ? 1 : 0, 0, 1, bOverview ? 0 : -1, 0};
  WritePicture(picture, "TirskGeomGraf.emf", dWidth, 0.0, false);
  if (!Annotation(4).IsEmpty())
    Paragraph(0, Annotation(4));
}

// ---- The lap joint's check tables

void CConnectionReport::CheckCells(double dValue)
{
  // Fills the last three cells of a six-cell row: value, comparison, limit. The caller has to have
  // written label, symbol and equals sign before. A value of exactly 1.0 counts as met, 1.001 is
  // printed with ">" and coloured.
  FormatValueCell(dValue, 1.0);
  TextCell(UtilisationExceeded(dValue) ? "\\qc >" : "\\qc \\f2 £");
  TextCell("\\qc 1.00");
}

// Writes three tables for a lying lap: fastener shear, net section and pressure across the grain.
// The fastener force comes from the case record, the resistances and utilisations from the group
// record. Each row has to come to six cells, which the lambdas below take care of.
void CConnectionReport::WriteLyingLapTables(TRELM_HANDLE hCase, TRELM_HANDLE hGroupRecord)
{
  const bool b1988 = m_nNorm == 0;
  const TRELM_HANDLE R = hGroupRecord;
  const CString rel = Tr("rel.");
  // the six cells of a row: label, symbol, "=", value, unit or the empty cells, or the check cells
  const auto row = [&](LPCTSTR pszLabel, const CString& symbol, const CString& value, LPCTSTR pszUnit, int nEmpty) {
    TextCell(Label(pszLabel));
    TextCell(symbol);
    TextCell("\\qc =");
    TextCell(value);
    // A row with a unit passes nEmpty 1, one without a unit passes 2. Either way the row ends at
    // six cells; any other pairing would shift the rows after it.
    if (pszUnit)
      TextCell(pszUnit);
    WriteEmptyLines(nEmpty);
  };
  const auto checkRow = [&](LPCTSTR pszLabel, const CString& symbol, double v) {
    TextCell(Label(pszLabel));
    TextCell(symbol);
    TextCell("\\qc =");
    CheckCells(v);
  };
  // A reinforced halved end (its residual section's shear stored) carries the tension
  // perpendicular to the grain at the notch corner by the reinforcement and checks its residual
  // section with k_v = 1 (DIN EN 1995-1-1/NA, NCI to 6.5): the unreinforced notch's checks print
  // their values as information, uncoloured and marked as not governing.
  const bool bReinforced = TRELM_DoesAttributeExist(hCase, "relTd_v") != 0;
  // Set by notchRow when it prints a value as information, and read after the table to decide
  // whether the "*)" footnote is needed.
  bool bNotGoverning = false;
  const auto notchRow = [&](LPCTSTR pszLabel, const CString& symbol, double v) {
    if (!bReinforced)
    {
      checkRow(pszLabel, symbol, v);
      return;
    }
    // Here the comparison and the limit give way to the footnote mark and an empty cell, so the
    // row keeps its six cells without stating a verdict. A value that was not computed appears as
    // "--".
    bNotGoverning = true;
    TextCell(Label(pszLabel));
    TextCell(symbol);
    TextCell("\\qc =");
    TextCell(NotComputed(v) ? CString("\\qc --") : Fmt("\\qc %.3lf", ShownUtilisation(v)));
    TextCell("\\qc *)");
    TextCell("");
  };
  const auto table = [&](LPCTSTR pszHeading) {
    Paragraph(0, Tr(pszHeading));
    BeginTable({5.0, 1.75, 0.5, 1.5, 1.5, 1.5});
  };
  const auto endTable = [&] {
    EndTable();
    Paragraph(0, "");
  };
  const auto value = [](LPCTSTR pszFormat, double v) { return Fmt(pszFormat, v); };

  table("Nachweis der Verbindungsmittel auf Abscheren:");
  row("max. Scherkraft i. d. Verb.-m.", b1988 ? PlainLabel("vorh. F") : CString("\\ql F{\\sub d}"),
      value("\\qc %.2lf", TRELM_GetDouble(hCase, "vorhF")), "\\qc kN", 1);
  row("Durchmesser", "\\ql d", "\\qc " + JointDiameterText(0), nullptr, 2);
  // this label carries its colon in the text
  TextCell(PlainLabel("effektive Anzahl:"));
  TextCell("\\ql n{\\sub eff}");
  TextCell("\\qc =");
  // The effective number is the product of both directions: 1.8 along the grain times 2.0 across
  // it prints 3.60.
  TextCell(value("\\qc %.2lf", TRELM_GetDouble(R, "AnzEffF") * TRELM_GetDouble(R, "AnzEffS")));
  WriteEmptyLines(2);
  row("aufnehmbare Scherkraft", "\\ql R{\\sub d}", value("\\qc %.2lf", TRELM_GetDouble(R, "Rd")), "\\qc kN", 1);
  checkRow("Auslastung", Fmt("\\ql %s R{\\sub d}", rel.GetString()), TRELM_GetDouble(R, "relF"));
  endTable();

  table("Nachweis der Spannung im Nettoquerschnitt:");
  row("Nettoquerschnitt", "\\ql A{\\sub n}", value("\\qc %.1lf", TRELM_GetDouble(R, "A_Seite")), "\\qc cm²", 1);
  row("Normalspannung", "\\ql {\\f2 s}{\\sub 0,d}", value("\\qc %.3lf", TRELM_GetDouble(R, "Sigma0")), "\\qc N/mm²", 1);
  checkRow("Auslastung inf. Normalkraft", Fmt("\\ql %s {\\f2 s}{\\sub 0,d}", rel.GetString()),
           TRELM_GetDouble(R, "rel_Sigma0"));
  endTable();

  table("Nachweis des Blattes unter Querdruck:");
  const double relPressure = TRELM_GetDouble(R, "relPressung");
  // With a negligible pressure the governing force is shown as zero instead of the stored one: a
  // utilisation of 0.00005 prints 0.00, one of 0.2 prints a stored Qz of 3.456 as 3.46.
  row("Maßgebende Querkraft", b1988 ? PlainLabel("vorh. Q") : CString("\\ql V{\\sub d}"),
      relPressure < 0.0001 ? CString("\\qc 0.00") : value("\\qc %.2lf", TRELM_GetDouble(R, "Qz")), "\\qc kN", 1);
  checkRow("Querpressung Holz",
           Fmt("\\ql %s %s", rel.GetString(), b1988 ? "{\\f2 s}{\\sub s}" : "{\\f2 s}{\\sub c,90,d}"), relPressure);
  const double relNotch = TRELM_GetDouble(R, "relQ_A");
  // The value -1.0 marks a result without this check, and the row is then left out. It is a marker
  // and must not reach the utilisation cells.
  if (relNotch != -1.0)
    notchRow("Schub in der Ausklinkung", Fmt("\\ql %s %s", rel.GetString(), b1988 ? "Q" : "{\\f2 t}{\\sub d}"),
             relNotch);
  // "zulZug" is the unreinforced notch's shear resistance k_v f_v,d k_cr b h_ef / 1.5 (kN) and
  // "relZug" the shear force over it (EN 1995-1-1 6.5.2)
  row("Tragfähigkeit Ausklinkung", b1988 ? PlainLabel("zul. Q") : CString("\\ql R{\\sub v,d}"),
      value("\\qc %.2lf", TRELM_GetDouble(R, "zulZug")), "\\qc kN", 1);
  notchRow("Querkraft in der Ausklinkung", Fmt("\\ql %s %s", rel.GetString(), b1988 ? "Q" : "V{\\sub d}"),
           TRELM_GetDouble(R, "relZug"));
  const CVerbind& g = m_Groups[0];
  const double relCombined = TRELM_GetDouble(R, "relKomb");
  // A combined utilisation belongs to screws and glued fasteners. For these 0.0 means that there
  // is no combination to show; for other kinds a stored value is ignored.
  if ((g.IsScrew() || g.IsGlued()) && relCombined != 0.0)
    checkRow("Kombinierte Beanspruchung", Fmt("\\ql %s{\\f2 s}{\\sub k}", rel.GetString()), relCombined);
  endTable();
  if (bNotGoverning)
  {
    Paragraph(0, Tr("*) bei Verstärkung nicht maßgebend"));
    Paragraph(0, "");
  }
}

// Reads the reinforcement from the input again into a local object and takes its check values from
// the case record. The lap joint's writer calls it for lying laps under norm 2 with annex 1. The
// group gets its design code and connection system before the document is read.
void CConnectionReport::WriteLapCrossTension(TRELM_HANDLE hCase)
{
  CVerstaerkung bracing;
  CVerbind& bg = *bracing.m_pGroup;
  bg.SetDesignCode(m_nNorm, m_nNAD);
  bg.SetConnectionSystem(10);
  bracing.ReadFromDocument(m_hInput, 0.0, "Verstaerkung", FALSE);
  bg.SetMemberMaterials(m_Members[0].Mat, m_Members[0].Mat);

  Paragraph(0, Tr("Nachweis des Blattes unter Querzug:"));
  Paragraph(0, "");
  // Without a reinforcement the section consists of its heading alone, and no table is opened.
  if (bracing.brac == 0)
    return;
  // The note does not end the section: a reinforcement that was entered is still printed with its
  // full table, even if the unreinforced lap would do.
  if (TRELM_GetDouble(hCase, "relTd") <= 1.0)
  {
    Paragraph(0, Tr("Die Querzugverstärkung ist nicht erforderlich, da rel. {\\f2 t}{\\sub d} {\\f2 £} 1.0."));
    Paragraph(0, "");
  }
  Paragraph(0, Tr(bracing.out ? "  - mit außen liegender Querzugverstärkung:" : "  - mit innen liegender Querzugverstärkung:"));
  BeginTable({5.0, 1.75, 0.5, 1.5, 1.5, 1.5});
  const CString rel = Tr("rel.");
  const auto row = [&](LPCTSTR pszLabel, LPCTSTR pszSymbol, LPCTSTR pszFormat, LPCTSTR pszKey, LPCTSTR pszUnit) {
    TextCell(Label(pszLabel));
    TextCell(pszSymbol);
    TextCell("\\qc =");
    TextCell(Fmt(pszFormat, TRELM_GetDouble(hCase, pszKey)));
    TextCell(pszUnit);
    WriteEmptyLines(1);
  };
  const auto checkRow = [&](LPCTSTR pszLabel, LPCTSTR pszSymbol, LPCTSTR pszKey, bool bColoured) {
    const double v = TRELM_GetDouble(hCase, pszKey);
    TextCell(Label(pszLabel));
    TextCell(Fmt("\\ql %s %s", rel.GetString(), pszSymbol));
    TextCell("\\qc =");
    // shown rounded up; a utilisation at its limit is met, as the verdict decides
    TextCell(Fmt(bColoured && UtilisationExceeded(v) ? "\\ql \\cf6 %.3lf" : "\\ql %.3lf", ShownUtilisation(v)));
    // The comparison uses the stored value and not the rounded one beside it, so rounding up for
    // display cannot turn a met check into an exceeded one.
    TextCell(UtilisationExceeded(v) ? "\\qc >" : "\\qc \\f2 £");
    TextCell("\\qc 1.00");
  };
  row("Maßgebende Querkraft", "\\ql V{\\sub d}", "\\ql %.2lf", "Vd", "\\ql kN");
  row("Maßgebende Zugkraft", "\\ql F{\\sub t,90,d}", "\\ql %.2lf", "Ft90d", "\\ql kN");
  if (bracing.out)
  {
    row("Klebefugenspannung", "\\ql t{\\sub ef,d}", "\\ql %.3lf", "tefd", "\\ql N/mm²");
    checkRow("Ausnutzung Klebefuge", "t{\\sub ef,d}", "rel_tefd", true);
    row("Zug in der Verstärkung", "\\ql {\\f2 s}{\\sub t,0,d}", "\\ql %.3lf", "st0d", "\\ql N/mm²");
    checkRow("Ausnutzung Verstärkung", "{\\f2 s}{\\sub t,0,d}", "rel_st0d", true);
    // the boards' material: the norm's timber, then its boards
    const CString board = BracingBoard(*this, bracing.Mat);
    // LVL boards (kind "FSH"): the face veneers' grain is the one that carries the tension
    const bool bVeneer = !board.IsEmpty() && GetMaterialKindCode(board) == "FSH";
    // Label, direction and four empty cells complete the six columns.
    TextCell(Label(bVeneer ? "Faserrichtung Deckfurniere" : "Faserrichtung"));
    TextCell(PlainLabel("vertikal"));
    WriteEmptyLines(4);
  }
  else
  {
    // An inside reinforcement is checked by its resistance R_a,d alone, where outside boards have
    // the glue line and the board's tension as two separate checks.
    row("Zug Verstärkungsmittel", "\\ql R{\\sub a,d}", "\\ql %.2lf", "Rad", "\\ql kN");
    checkRow("Ausnutzung Verst.-mittel", "R{\\sub a,d}", "rel_Rad", true);
  }
  // the residual section of the reinforced halved end in shear, k_v = 1 (DIN EN 1995-1-1/NA,
  // NCI to 6.5.2); a result of an earlier version has none to print
  if (TRELM_DoesAttributeExist(hCase, "relTd_v"))
  {
    // Example: a stress of 1.500 N/mm² against 1.3846 N/mm² gives 1.0833, which is shown rounded
    // up as 1.084, coloured and with ">".
    row("Schub im Restquerschnitt", "\\ql {\\f2 t}{\\sub d}", "\\ql %.3lf", "Td_v", "\\ql N/mm²");
    row("zul. Schubspannung", "\\ql k{\\sub cr} f{\\sub v,d}", "\\ql %.3lf", "zulTd_v", "\\ql N/mm²");
    checkRow("Ausnutzung Schub", "{\\f2 t}{\\sub d}", "relTd_v", true);
  }
  EndTable();
  Paragraph(0, "");
}

// Writes the splitting check from the case record alone, so it serves standing and lying laps
// alike. A non-null pszMember is translated and added to the heading, to tell several members'
// tables apart.
void CConnectionReport::WriteLapSplitting(TRELM_HANDLE hCase, LPCTSTR pszMember)
{
  // EN 1995-1-1 8.1.4 (8.4): a member split by the force its fasteners take across the grain;
  // nothing to show without such a force. Under the German annex's rule (NCI to 8.1.4, its factor
  // k_s stored) F_90,Rd = k_s k_r (6.5 + 18 h_e²/h²) (t_ef h)^0.8 f_t,90,d with its factors.
  if (!TRELM_DoesAttributeExist(hCase, "rel_Spalt") || TRELM_GetDouble(hCase, "FvEd") == 0.0)
    return;
  // the annex's rule, or its exemption beyond h_e/h = 0.7 (F_90,Rd -1)
  const bool bAnnexRule = TRELM_GetDouble(hCase, "ks_Spalt") > 0.0;
  Paragraph(0, "");
  // The exemption is recognised by its negative F90Rd and not by k_s, so it gets the annex's
  // heading even if no positive k_s is stored with it.
  const CString heading = bAnnexRule || TRELM_GetDouble(hCase, "F90Rd") < 0.0
                              ? Tr("Aufspalten durch Kräfte rechtwinklig zur Faser (DIN EN 1995-1-1/NA, NCI zu 8.1.4)")
                              : Tr("Aufspalten durch Kräfte rechtwinklig zur Faser (EN 1995-1-1, 8.1.4)");
  Paragraph(0, pszMember ? heading + ", " + Tr(pszMember) + ":" : heading + ":");
  BeginTable({6.25, 1.75, 0.5, 1.5, 1.5, 1.5});
  const auto row = [&](LPCTSTR pszLabel, LPCTSTR pszSymbol, double v, LPCTSTR pszUnit) {
    TextCell(Label(pszLabel));
    TextCell(pszSymbol);
    TextCell("\\qc =");
    TextCell(Fmt("\\ql %.2lf", v));
    TextCell(pszUnit);
    WriteEmptyLines(1);
  };
  row("Dicke", "\\ql b", TRELM_GetDouble(hCase, "b_Spalt"), "\\ql cm");
  row("Höhe", "\\ql h", TRELM_GetDouble(hCase, "h_Spalt"), "\\ql cm");
  row("Abstand vom beanspruchten Rand", "\\ql h{\\sub e}", TRELM_GetDouble(hCase, "he_Spalt"), "\\ql cm");
  row("Kraft rechtwinklig zur Faser", "\\ql F{\\sub v,Ed}", TRELM_GetDouble(hCase, "FvEd"), "\\ql kN");
  // A negative F90Rd is a marker and no force. The table has to be closed before the sentence, and
  // the return keeps the marker from being printed as a resistance.
  if (TRELM_GetDouble(hCase, "F90Rd") < 0.0)
  {
    // the German annex's NCI to 8.1.4: no check with the farthest fastener beyond 0.7 h
    EndTable();
    Paragraph(0, Tr("h{\\sub e}/h > 0,7: kein Nachweis erforderlich (NCI zu 8.1.4)."));
    Paragraph(0, "");
    return;
  }
  if (bAnnexRule)
  {
    // The factors have no unit and need three decimals, for example 1.528302 as 1.528, so they use
    // their own row form. The effective depth is a length and goes through the ordinary row again.
    const auto factor = [&](LPCTSTR pszLabel, LPCTSTR pszSymbol, double v) {
      TextCell(Label(pszLabel));
      TextCell(pszSymbol);
      TextCell("\\qc =");
      TextCell(Fmt("\\ql %.3lf", v));
      TextCell("");
      WriteEmptyLines(1);
    };
    factor("Beiwert Anschlusslänge", "\\ql k{\\sub s}", TRELM_GetDouble(hCase, "ks_Spalt"));
    factor("Beiwert Verbindungsmittelreihen", "\\ql k{\\sub r}", TRELM_GetDouble(hCase, "kr_Spalt"));
    row("Wirksame Anschlusstiefe", "\\ql t{\\sub ef}", TRELM_GetDouble(hCase, "tef_Spalt"), "\\ql cm");
  }
  row("Spaltwiderstand", "\\ql F{\\sub 90,Rd}", TRELM_GetDouble(hCase, "F90Rd"), "\\ql kN");
  const double v = TRELM_GetDouble(hCase, "rel_Spalt");
  TextCell(Label("Ausnutzung"));
  TextCell(Fmt("\\ql %s F", Tr("rel.").GetString()));
  TextCell("\\qc =");
  // the utilisation under the values above it, its verdict beside it where the units stand
  TextCell(MarkedUtilisation("\\ql %.3lf", v));
  // Comparison and limit share this one cell, unlike in the other check rows, and the empty cell
  // after it completes the six columns. Example: 6.00 kN over 13.2356 kN is 0.45332, shown as
  // 0.454 with the limit 1.00 beside it.
  TextCell("\\ql " + UtilisationMark(v) + " 1.00");
  TextCell("");
  EndTable();
  Paragraph(0, "");
}

// Shows how the shear force is carried by bending over the lap's length. Eccentricity, moment and
// utilisation come from the group record, while area and section modulus are computed here from
// the member's present b and h.
void CConnectionReport::WriteLapBending(TRELM_HANDLE hGroupRecord)
{
  const CBauteil& m = m_Members[0];
  const double b = m.b.GetValue(), h = m.h.GetValue();
  Paragraph(0, Tr("Aufgrund der Länge des Blattes erfolgt die Abtragung der Querkraft über Biegung:"));
  BeginTable({5.0, 1.5, 0.5, 1.5, 1.0, 1.5});
  const auto row = [&](LPCTSTR pszLabel, LPCTSTR pszSymbol, LPCTSTR pszEquals, double v, LPCTSTR pszUnit) {
    TextCell(Label(pszLabel));
    TextCell(pszSymbol);
    TextCell(pszEquals);
    NumberCell("@2", v);
    TextCell(pszUnit);
    WriteEmptyLines(1);
  };
  // The stored eccentricity carries a sign, the table shows its size: -2.5 prints 2.50 cm. The
  // moment below is treated in the same way.
  row("Exzentrizität Querkraft", "\\ql e\\sub Q", "\\qc =", std::fabs(TRELM_GetDouble(hGroupRecord, "exQ")), "\\ql cm");
  // Each half is h/2 high, so its centre lies h/4 from the beam's axis: 24 cm gives 6.00 cm.
  row("Exzentrizität Normalkraft", "\\ql e\\sub N", "\\qc ", h / 4.0, "\\ql cm");
  // "exM" is the shear force times its eccentricity in kNcm
  row("Exzentrizitätsmoment", "\\ql M", "\\qc =", std::fabs(TRELM_GetDouble(hGroupRecord, "exM")) / 100.0, "\\ql kNm");
  // Area and modulus are those of one half, b wide and h/2 high. For a beam 12/24 that is 12 · 12
  // = 144 cm² and 12 · 12² / 6 = 288 cm³.
  row("Querschnittsfläche", "\\ql A", "\\qc =", SectionArea(b, h / 2.0), "\\ql cm²");
  row("Widerstandsmoment", "\\ql W", "\\qc =", SectionModulus(b, h / 2.0), "\\ql cm³");
  const double rel = TRELM_GetDouble(hGroupRecord, "rel_Sigma1");
  TextCell(Label("Auslastung Spannung"));
  TextCell("\\ql {\\f2 s}{\\sub rel}");
  TextCell("\\qc =");
  NumberCell("@3", ShownUtilisation(rel));
  TextCell(UtilisationExceeded(rel) ? "\\qc >" : "\\qc \\f2 £");
  TextCell("\\ql 1.00");
  EndTable();
  Paragraph(0, "");
}

// ---- The writer

bool CConnectionReport::WriteReportLapJoint(BYTE bAppend, int nReport)
{
  // The order matters from here to the end: the opening sets the output bits and the member, then
  // the joint's settings and its group are read, then the input section is written, and only then
  // the passes over the load cases, which rely on all of them.
  bool bPictureFlag = false;
  // If the report could not be opened, nothing is written or closed, and the result is still true.
  if (!OpenJointReport("Name=Velk-Tirsk/H2%cTitel=Blattverbindung%cVersion=  %s%c%c", bAppend, bPictureFlag))
    return true;
  const bool bDecisive = (m_nJointOutput & kJointDecisive) != 0;
  const TRELM_HANDLE hRoot = ResultNode();
  if (m_bOwnProgram)
    WriteVariableBlock();

  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  // The mode and the task have to be known before WriteLapJointInput, which prints the task and
  // chooses the picture's diameter by them.
  m_bCheckMode = TRELM_GetInt(hAnschluss, "Nachweis") != 0;
  m_nDesignTask1 = TRELM_GetInt(hAnschluss, "BemAuf");
  const int nCut = TRELM_GetInt(hAnschluss, "Schnitt");
  const bool bLying = nCut > 19;
  m_nKeinKCR = TRELM_GetInt(hAnschluss, "keinKCR");
  // the lap's halves joined in single shear: the system the group's kinds and types are listed for
  m_Groups[0].SetConnectionSystem(10);
  SetGroupMembers(0, 0, 0);
  SetupJointPart(0, 20, bLying, bLying, 0, "");

  if (!bAppend && !nReport)
    Paragraph(0, "");
  WriteLapJointInput(nReport ? 1 : 0);

  const long nMax = TRELM_GetInt(hRoot, "maxLF");
  // The diameter of the input is kept, because a diameter design overwrites the group's index in
  // each pass.
  const int nDiameter = m_Groups[0].Durchm;
  for (long k = 1; k <= nMax; ++k)
  {
    // The chapter heading is tested before k is set to 0 below, so the decisive pass gets it as
    // well.
    if (k == 1)
      Paragraph(-2, Tr(JointTaskText()) + ":");
    // The decisive case is stored as LF_0. The loop is entered with k = 1 and turned to 0 here, so
    // with maxLF 5 there is one pass over LF_0, and with maxLF 0 none at all.
    if (bDecisive)
      k = 0;
    else if (nReport)
      Paragraph(-3, Fmt("%s %i", Tr("Lastfall").GetString(), static_cast<int>(k)));
    const TRELM_HANDLE hCase = TRELM_FindFirstChild(hRoot, Fmt("LF_%ld", k));
    const TRELM_HANDLE hGroup = TRELM_FindFirstChild(hCase, "Erg_0");
    // the loads are the caller's; the decisive pass has none
    const TRELM_HANDLE hLoads = k > 0 && m_hData ? TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", k - 1)) : 0;
    // Load records count from 0 and results from 1: LF_1 takes its class from lasten_0. The own
    // program keeps the class under "HZ", another caller under "kled".
    if (TRELM_GetInt(hLoads, m_bOwnProgram ? "HZ" : "kled") >= 10)
      Paragraph(0, Tr("Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T2 3.2 und DIN 1052 T1 "
                      "5.1.6 erhöht."));
    if (m_nKeinKCR == 1)
      Paragraph(0, Tr("Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe nicht "
                      "berücksichtigt."));
    if (!bLying)
    {
      // With two groups the effective shear force and its angle are shown and the force is
      // labelled per group; otherwise the single row gives the largest force in a fastener.
      const bool bGroups = TRELM_GetInt(hAnschluss, "Gruppen") != 0;
      BeginTable({5.5, 1.5, 0.5, 1.5, 1.25});
      WriteJointForceRows(hCase, bGroups, bGroups ? "Kraft je Gruppe" : "max. Kraft im Verbindungsmittel");
      TextCell(Label("Nettobreite des Balkens"));
      TextCell("\\ql b\\sub n");
      TextCell("\\qc =");
      // Each half of a standing lap keeps half the beam's width: 12 cm gives 6.00 cm.
      NumberCell("@2", m_Members[0].b.GetValue() / 2.0);
      TextCell("\\ql cm");
      EndTable();
      Paragraph(0, "");
    }
    if (!m_bCheckMode)
    {
      // "zulZug" is the notch's shear resistance in kN, its utilisation "relZug"; a reinforced
      // halved end (its residual shear "relTd_v" stored) leaves the unreinforced notch out
      double u = TRELM_GetDouble(hGroup, "relF");
      if (bLying)
      {
        // A lying lap's design is judged by its largest utilisation. With relF 0.5, relPressung
        // 0.2 and relZug 0.7 it is 0.7, so the values are headed as required ones. Only ratios may
        // enter here; the resistance "zulZug" in kN would make each design look exceeded.
        u = std::max({u, TRELM_GetDouble(hGroup, "relKomb"), TRELM_GetDouble(hGroup, "relPressung")});
        if (!TRELM_DoesAttributeExist(hCase, "relTd_v"))
          u = std::max(u, TRELM_GetDouble(hGroup, "relZug"));
      }
      WriteJointDesignSummary(hGroup, 0, u, true);
      Paragraph(0, "");
    }
    // This has to stand after the design summary, which may have changed the index, and before the
    // tables, which print it. In a diameter design each case shows its own result, otherwise the
    // input's diameter is put back.
    m_Groups[0].Durchm = !m_bCheckMode && m_nDesignTask1 == 2 ? TRELM_GetInt(hGroup, "Durchm") : nDiameter;
    if (!bLying)
    {
      // This call opens the nine-column table that EndTable closes below. The nine cells between
      // them have to keep the order of its columns.
      WriteFastenerCountLines(1, 9, "H2");
      TextCell("\\qc " + JointDiameterText(0));
      TextCell(Fmt("\\qc %.2lf", TRELM_GetDouble(hGroup, "AnzEffF") * TRELM_GetDouble(hGroup, "AnzEffS")));
      TextCell(Fmt("\\qc %.2lf", TRELM_GetDouble(hGroup, "Rd")));
      FormatValueCell(TRELM_GetDouble(hGroup, "relF"), 1.0);
      TextCell(Fmt("\\qc %.1lf", TRELM_GetDouble(hGroup, "A_Seite")));
      TextCell(Fmt("\\qc %.1lf", TRELM_GetDouble(hGroup, "I_Seite")));
      TextCell(Fmt("\\qc %.1lf", TRELM_GetDouble(hGroup, "W_Seite")));
      FormatValueCell(TRELM_GetDouble(hGroup, "rel_Sigma0"), 1.0);
      FormatValueCell(TRELM_GetDouble(hGroup, "rel_Schub0"), 1.0);
      EndTable();
      Paragraph(0, "");
    }
    else
    {
      WriteLyingLapTables(hCase, hGroup);
      if (m_nNorm == 2 && m_nNAD == 1)
        WriteLapCrossTension(hCase);
      // A nonzero eccentricity in the results is the sign that the shear force is carried by
      // bending. Its direction does not matter here.
      if (TRELM_GetDouble(hGroup, "exQ") != 0.0)
        WriteLapBending(hGroup);
    }
    WriteLapSplitting(hCase);
    // Needed for the loop to end: k is 0 at this point, and the next step would make it 1 and
    // start the same pass again.
    if (bDecisive)
      break;
  }
  // the note belongs to the checks: none without a load case
  if (!bLying && nMax >= 1)
  {
    Paragraph(0, "");
    Paragraph(0, Tr("Hinweis:"));
    Paragraph(0, Tr("Bei der Berechnung wurde die Torsion im Nettoquerschnitt infolge von exzentrischen Querkräften "
                    "im Bereich des Blattes nicht berücksichtigt."));
  }

  WriteJointClosingPicture(bPictureFlag, 7.0);
  CloseReport(bAppend);
  return true;
}

// ---- The input section

void CConnectionReport::WriteLapJointInput(BYTE bInput)
{
  // Called with bInput 0 it writes a short form: the kind of lap, the task, the fasteners and the
  // reinforcement. Pictures, member, materials and loads belong to the full form.
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const int nCut = TRELM_GetInt(hAnschluss, "Schnitt");
  const bool bLying = nCut > 19;
  ListMoistureClasses();
  // Stays 0 for another caller, whatever m_nJointOutput holds, so the geometry picture, the
  // material block and the load pictures are left out there.
  int nOutput = 0;
  if (m_bOwnProgram)
  {
    nOutput = m_nJointOutput;
    // The own program stores the moisture class as text, which is looked up in the listed classes;
    // another caller stores its number. A negative result becomes class 0 in both cases.
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  }
  else
    m_nFeuchte = std::max(0, static_cast<int>(TRELM_GetInt(m_hInput, "nutzklasse")));
  const bool bMaterials = (nOutput & kJointMaterials) && bInput;

  if ((nOutput & kJointPictures) && bInput)
  {
    // the designed diameter is not known before the calculation: the picture shows the first
    const bool bDesignDiameter = !m_bCheckMode && m_nDesignTask1 == 2;
    const int nDiameter = m_Groups[0].Durchm;
    if (bDesignDiameter)
      m_Groups[0].Durchm = 0;
    WriteGeometryGraphic(0, 0, 0.0, 15.0);
    // The index has to be put back: WriteReportLapJoint takes its copy of the input's diameter
    // after this method has returned.
    m_Groups[0].Durchm = nDiameter;
  }
  if (bInput)
  {
    if (!Annotation(1).IsEmpty())
      Paragraph(0, Annotation(1));
    Paragraph(-2, Tr("Eingabedaten"));
    Paragraph(-3, Tr("Geometrie und Art der Berechnung") + ":");
    Paragraph(0, "");
  }

  BeginTable({4.75, 10.25});
  TextCell(Label("Art des Blattes"));
  if (const char* pszKind = LapKindText(nCut))
    TextCell(PlainLabel(pszKind));
  else
    TextCell(Label("Art des Blattes"));
  TextCell(Label("Art der Berechnung"));
  TextCell(PlainLabel(JointTaskText()));
  if (bInput)
  {
    WriteDesignCodeLine(1);
    BeginTable({4.75, 4.5, 5.75});
    RowStyle(0);
    WriteEmptyLines(3);
    const CBauteil& m = m_Members[0];
    CString category;
    // An index outside the list leaves the category empty.
    if (m.Kat >= 0 && m.Kat < m.Categories.GetSize())
      category = m.Categories[m.Kat];
    m.WriteRtfSection(Tr("Nachzuweisendes Bauteil:"), Tr(category), FALSE, FALSE, "");
    EndTable();
    Paragraph(0, "");
    WriteAnnotationBlock(2);
  }

  if (bMaterials)
  {
    Paragraph(-3, Tr("Material") + ":");
    const char* pszNote = nullptr;
    // At most one note is chosen. Under norm 0 it depends on a moisture class other than 0, under
    // norm 2 on annex 1, and under norm 1 it is always given.
    if (m_nNorm == 0 && m_nFeuchte != 0)
      pszNote = "Die zulässigen Spannungen sind nach DIN 1052 T1 5.1.7 abgemindert.";
    else if (m_nNorm == 2 && m_nNAD == 1)
      pszNote = "Die zulässige Zugspannung wird in der Berechnung entsprechend NA 8.1.6 um ein Drittel abgemindert.";
    else if (m_nNorm == 1)
      pszNote = "Die zulässige Zugspannung wird in der Berechnung entsprechend DIN 1052 11.1.2 um ein Drittel "
                "abgemindert.";
    if (pszNote)
    {
      Paragraph(0, Tr(pszNote));
      Paragraph(0, "");
    }
  }
  // the value's column is the wider here (a lap joint's fastener values are longer); the unit's
  // holds "MN/m²" on one line
  BeginTable({4.75, 5.0, 1.5, 0.5, 2.0, 1.75});
  if (bMaterials)
  {
    WriteMaterialBlock(m_Members[0].Mat);
    WriteEmptyLines(6);
  }

  // The distance counts for a standing lap with "Gruppen" set to 1. In the other cases -1.0 tells
  // the fastener section that there is none.
  const double dDistance =
      !bLying && TRELM_GetInt(hAnschluss, "Gruppen") == 1 ? TRELM_GetDouble(hAnschluss, "Abstand") : -1.0;
  WriteFastenerSection(0, dDistance, true, true, false);
  const CVerbind& g = m_Groups[0];
  if (m_nNorm == 0 && (g.IsBolt() || g.IsFittedBolt() || g.IsDowel()))
    m_Members[0].WriteRtfBearingStrength(TRUE, TRUE, " ");

  // the reinforcement against cross tension
  CVerstaerkung bracing;
  // The reinforcement is set up with the same steps as in WriteLapCrossTension. A change to one
  // has to be made in the other, or the input section and the check would describe different
  // reinforcements.
  CVerbind& bg = *bracing.m_pGroup;
  bg.SetDesignCode(m_nNorm, m_nNAD);
  bg.SetConnectionSystem(10);
  bracing.ReadFromDocument(m_hInput, 0.0, "Verstaerkung", FALSE);
  bg.SetMemberMaterials(m_Members[0].Mat, m_Members[0].Mat);
  if (bracing.brac)
  {
    TextCell(Label("Querzugverstärkung"));
    TextCell(PlainLabel(bracing.out ? "außen liegend" : "innen liegend"));
    // From here on the first column stays blank and the entries begin in the second. Five empty
    // cells are therefore four to finish this row and one for the first column of the next.
    // Example for outside boards: 7 + 6 + 6 + 5 cells make 24, four full rows of six.
    WriteEmptyLines(5);
    if (bracing.out)
    {
      const CString board = BracingBoard(*this, bracing.Mat);
      TextCell(Fmt("\\ql %s", RtfEscape(board).GetString()));
      WriteEmptyLines(5);
      TextCell(PlainLabel("Dicke"));
      TextCell("\\ql t");
      TextCell("=");
      TextCell(Fmt("%.1lf", bracing.tb.GetValue()));
      TextCell("\\ql cm");
      WriteEmptyLines(1);
      TextCell(PlainLabel("Breite"));
      TextCell("\\ql b");
      TextCell("=");
      TextCell(Fmt("%.1lf", bracing.lb.GetValue()));
      TextCell("\\ql cm");
    }
    else
    {
      const CString type = bg.Type();
      const bool bThreaded = type.Find("Gewindebolzen") >= 0;
      if (bg.IsGlued())
        TextCell(Fmt("\\ql %s %s", Tr(type == "Gewindebolzen" ? "Eingeklebte" : "Eingeklebter").GetString(),
                     Tr(type).GetString()));
      else
        TextCell(PlainLabel(type));
      WriteEmptyLines(5);
      TextCell(Label("Durchmesser"));
      TextCell("\\ql d");
      TextCell("=");
      const CString size = bg.SizeText();
      // For these kinds the last three characters are cut from the size and the unit goes into its
      // own column: a text "16 mm" would become "16" and "mm". Bolts, screws and threaded rods
      // keep the whole text, such as "M 12", and an empty unit cell. The lower bound of 0 covers
      // texts shorter than three characters.
      if (!bg.IsBolt() && !bg.IsScrew() && !bThreaded)
      {
        TextCell(Fmt("\\ql %s", size.Left(std::max(0, size.GetLength() - 3)).GetString()));
        TextCell("\\ql mm");
      }
      else
      {
        TextCell(Fmt("\\ql %s", size.GetString()));
        WriteEmptyLines(1);
      }
      // The blank first column of the next row, needed for screws too, which go straight on to the
      // number.
      WriteEmptyLines(1);
      if (!bg.IsScrew())
      {
        // Bolts and threaded rods take the bolt grades, the remaining kinds the rebar grades.
        // Screws get no grade row at all.
        const CString grade = !bg.IsBolt() && !bThreaded ? ListEntry(kRebarGrades, bg.Fest) : ListEntry(kBoltGrades, bg.Fest);
        TextCell(Fmt("\\ql %s %s", Tr("Festigkeitsklasse").GetString(), grade.GetString()));
        WriteEmptyLines(5);
      }
      TextCell(Label("Anzahl"));
      TextCell("\\ql n");
      TextCell("=");
      NumberCell("@0", bg.Anz);
      // The number has no unit; this cell completes the last row before the table is closed.
      WriteEmptyLines(1);
    }
  }
  EndTable();
  Paragraph(0, "");
  if (bInput)
  {
    WriteLoadClassSection(false, Tr("Schnittgrößen:"));
    // The load pictures are tied to their output bit, the load class section above them is written
    // in each full form.
    if (nOutput & kJointLoadTable)
      WriteLoadPictures(m_hInput, m_hData, m_hResult, 0, TRELM_GetInt(ResultNode(), "maxLF"), 0, 15.0, 0.0);
    Paragraph(0, "");
  }
}

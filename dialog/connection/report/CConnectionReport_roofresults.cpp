// The result sections of the roof-details report: ridge with plates, purlin ridge, collar beam,
// notch and foot point, from the results the roof-detail calculation stored per detail.
#include "CConnectionReport.h"

#include "ConnectionPicture.h"
#include "connection_rtf.h"
#include "toolbox_geometry.h"

#include <trelm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Nails from this density on are pre-drilled (kg/m³).
constexpr double kPreDrillDensity = 500.0;

}  // namespace

// Overwrites just the fields that belong to the design task: 0 takes the four spacings, 1 the
// counts, any other value the size index. What the task does not cover stays as it was in the
// group, so the later tables mix designed and entered values as intended.
void CConnectionReport::TakeRoofGroupDesign(CVerbind& g, TRELM_HANDLE hGroup, int nTask)
{
  // Without a result node the group keeps the values it already has.
  if (!hGroup)
    return;
  if (nTask == 0)
  {
    g.aup.SetValue(TRELM_GetDouble(hGroup, "aup"));
    g.aus.SetValue(TRELM_GetDouble(hGroup, "aus"));
    g.arp.SetValue(TRELM_GetDouble(hGroup, "arp"));
    g.ars.SetValue(TRELM_GetDouble(hGroup, "ars"));
  }
  else if (nTask == 1)
  {
    // the counts are stored as numbers; a part of a fastener is none. Every position of the
    // designed group is set, within the layout's limits.
    g.AnzF = static_cast<int>(std::trunc(TRELM_GetDouble(hGroup, "AnzF")));
    g.AnzS = static_cast<int>(std::trunc(TRELM_GetDouble(hGroup, "AnzS")));
    // The limits come first, so that the position flags and the total are derived from counts
    // already cut to what the layout allows.
    g.LimitCounts();
    g.RebuildActiveFlags();
    g.UpdateFastenerCount();
  }
  else
  {
    // the size's index in the group's list; a size the list does not hold (-1) reads empty,
    // never as the input's
    g.Durchm = TRELM_GetInt(hGroup, "Durchm");
  }
}

// Carries the design's outcome from the decisive result node into m_Groups. The tables and picture
// captions read size and counts from there, so this has to run before the result sections are
// written if they are to show the designed fasteners. Kinds 4 and 5 take nothing over.
void CConnectionReport::TakeRoofDesign(int nKind)
{
  const TRELM_HANDLE hNode = m_hRoofDecisive;
  // In check mode nothing was designed, and the entered values have to stand.
  if (m_bCheckMode || !hNode)
    return;
  // The ridge has a fastener group only when member 2, the plate, exists; the purlin ridge has
  // none.
  if (nKind == 1 && m_Members[2].Exist != 0)
    TakeRoofGroupDesign(m_Groups[0], TRELM_FindFirstChild(hNode, "VG_0"), m_nDesignTask1);
  else if (nKind == 2 || nKind == 3)
  {
    // group 0 joins the rafter ("VG_3"), group 1 the collar beam to the plates ("VG_1")
    TakeRoofGroupDesign(m_Groups[0], TRELM_FindFirstChild(hNode, "VG_3"), m_nDesignTask1);
    // "Teile" 0 means the collar beam is joined through plates. In the other cases there is no
    // second connection, and group 1 is left alone.
    if (TRELM_GetInt(m_hRoofDetail, "Teile") == 0)
      TakeRoofGroupDesign(m_Groups[1], TRELM_FindFirstChild(hNode, "VG_1"), m_nDesignTask2);
  }
}

// The detail number selects the drawing. In this file 1 is used for the ridge, 4 for the foot
// point, 8 for the notch and -2 for the collar beam; 16, 32 and 64 are used for the fastener
// arrangements of the ridge, of the rafter connection and of the collar beam to its plates.
void CConnectionReport::WriteRoofPicture(int nDetail, double dWidth)
{
  const SConnectionPicture picture{m_hInput, m_hData, m_hResult, 0, 1, 0, 1, nDetail, 0};
  WritePicture(picture, "TirskGeomGraf.emf", dWidth, 0.0, false);
}

// Fills five cells, so it fits only the five-column value tables of the ridge and the collar beam.
// The label is written as given: callers pass it through Label() or add the alignment code
// themselves.
void CConnectionReport::WriteRoofValueRow(LPCTSTR pszLabel, LPCTSTR pszSymbol, double dValue, LPCTSTR pszUnit)
{
  TextCell(pszLabel);
  TextCell(pszSymbol);
  TextCell("\\qc =");
  NumberCell("@2", dValue);
  TextCell(pszUnit);
}

// Fills the four columns of the foot point's tables, the third being an empty spacer between the
// two value columns. A null label leaves the first cell blank, which marks a line as continuing
// the check above it. Unlike WriteRoofValueRow, it applies Label() itself.
void CConnectionReport::WriteRoofCheckLine(LPCTSTR pszLabel, const CString& left, const CString& right)
{
  TextCell(pszLabel ? Label(pszLabel) : CString());
  TextCell(left);
  TextCell("");
  TextCell(right);
}

// Holds the text only; each caller tests m_nKeinKCR == 1 before printing it.
CString CConnectionReport::NoKcrNote()
{
  return Tr("Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe nicht berücksichtigt.");
}

// Lists the torsional moments stored under "MT<i>_<k>", where i also selects the load duration
// text and k tells two values of the same class apart. Both values of a class may appear, as two
// lines with the same KLED.
void CConnectionReport::WriteRoofTorsion(TRELM_HANDLE hNode, LPCTSTR pszHeading)
{
  bool bTorsion = false;
  // This first pass uses the same 0.001 kNm threshold as the printing pass below, so the heading
  // is never left without a line under it. The magnitude is tested because a moment may turn
  // either way; the printed value keeps its sign.
  for (int i = 0; i <= 5; ++i)
    for (int k = 0; k < 2; ++k)
      bTorsion = bTorsion || std::fabs(TRELM_GetDouble(hNode, Fmt("MT%i_%i", i, k))) > 0.001;
  if (!bTorsion)
    return;
  Paragraph(0, "");
  Paragraph(0, Tr(pszHeading));
  for (int i = 0; i <= 5; ++i)
    for (int k = 0; k < 2; ++k)
    {
      const double mt = TRELM_GetDouble(hNode, Fmt("MT%i_%i", i, k));
      if (std::fabs(mt) > 0.001)
        Paragraph(0, Fmt("M{\\sub t, d} = %.3lf kNm, KLED = %s", mt, KledText(i).GetString()));
    }
}

// Puts the design's outcome into words above the fastener table. nTask has the same meaning as in
// TakeRoofGroupDesign, and nGroup is needed only to tell whether the counts are per side.
void CConnectionReport::WriteRoofDesignResults(TRELM_HANDLE hNode, int nTask, int nGroup)
{
  // A utilisation above 1 means that even the design's last result does not carry the force. The
  // values are then worded as the largest possible instead of the required ones: relF 1.20 gives
  // "Max. mögliche", 0.95 gives "Erforderliche".
  const bool bExceeded = TRELM_GetDouble(hNode, "relF") > 1.0;
  // the counts are stored as numbers; a part of a fastener is none
  const int nF = static_cast<int>(std::trunc(TRELM_GetDouble(hNode, "AnzF")));
  const int nS = static_cast<int>(std::trunc(TRELM_GetDouble(hNode, "AnzS")));
  if (nTask == 1)
  {
    // nails and screws are counted per side
    const CVerbind& g = m_Groups[nGroup];
    const bool bSide = g.IsNail() || g.IsScrew();
    CString h, v;
    if (bExceeded)
    {
      h = bSide ? "Max. mögliche Anzahl je Seite horizontal" : "Max. mögliche Anzahl horizontal";
      v = bSide ? "Max. mögliche Anzahl je Seite vertikal" : "Max. mögliche Anzahl vertikal";
    }
    else
    {
      h = bSide ? "Erforderliche Anzahl je Seite horizontal" : "Erforderliche Anzahl horizontal";
      v = bSide ? "Erforderliche Anzahl je Seite vertikal" : "Erforderliche Anzahl vertikal";
    }
    Paragraph(0, Fmt("%s: n{\\sub h} = %i", Tr(h).GetString(), nF));
    Paragraph(0, Fmt("%s: n{\\sub v} = %i", Tr(v).GetString(), nS));
    Paragraph(0, "");
  }
  else if (nTask == 0)
  {
    Paragraph(0, Fmt("%s:", Tr(bExceeded ? "Max. mögliche Abstände" : "Erforderliche Abstände").GetString()));
    // A spacing between fasteners exists only with at least two in that direction, while the edge
    // distance applies to a single one as well. With nF = 1 and nS = 3 the lines are a1,t and a2,
    // without a1.
    if (nF > 1)
      Paragraph(0, Fmt(" - %s: a{\\sub 1} = %.1lf cm", Tr("untereinander horizontal").GetString(),
                       TRELM_GetDouble(hNode, "aup")));
    Paragraph(0, Fmt(" - %s: a{\\sub 1,t} = %.1lf cm", Tr("zum Rand horizontal").GetString(),
                     TRELM_GetDouble(hNode, "arp")));
    if (nS > 1)
      Paragraph(0, Fmt(" - %s: a{\\sub 2} = %.1lf cm", Tr("untereinander vertikal").GetString(),
                       TRELM_GetDouble(hNode, "aus")));
    Paragraph(0, "");
  }
  else
  {
    // The designed size is not repeated here; it stands in the fastener table, which reads it from
    // the group.
    if (bExceeded)
      Paragraph(0, Tr("Die Bemessung wurde beim maximal möglichen Durchmesser abgebrochen."));
    Paragraph(0, "");
  }
}

// Writes two rows of ten cells after the count lines: first the fastener values and the side
// member nFirst, then the middle member nSecond. As the second row adds six cells of its own,
// secondCells must hold exactly four, or its columns no longer line up with the first row. The
// third of them is the resistance.
void CConnectionReport::WriteRoofFastenerTable(int nCode, TRELM_HANDLE hNode, int nFirst, double dForce,
                                               int nSecond, std::initializer_list<CString> secondCells)
{
  const auto V = [&](LPCTSTR key) { return TRELM_GetDouble(hNode, key); };
  // Code -10 stands for the collar beam to plates connection, group 1; any other code reads group
  // 0.
  const CVerbind& g = m_Groups[nCode == -10 ? 1 : 0];
  WriteFastenerCountLines(TRUE, nCode, "H8");
  TextCell("\\qc " + g.SizeText(g.Durchm));
  // The effective numbers per direction can be fractions, hence the two decimals: 2 by 1.75 prints
  // 3.50.
  TextCell(Fmt("\\qc %.2lf", V("AnzEffS") * V("AnzEffF")));
  // DIN 1052:1988 heads the column "zul F": the allowed force, none in the second row
  const bool b1988 = m_nNorm == 0;
  TextCell(Fmt("\\qc %.2lf", b1988 ? V("Rd") : dForce));
  UtilisationCell(V("relF"));
  TextCell(Fmt("\\qc %.1lf/%.1lf", m_Members[nFirst].b.GetValue(), m_Members[nFirst].h.GetValue()));
  TextCell(Fmt("\\qc %.1lf", V("A_Seite")));
  TextCell(Fmt("\\qc %.1lf", V("I_Seite")));
  TextCell(Fmt("\\qc %.1lf", V("W_Seite")));
  UtilisationCell(V("rel_Sigma0"));
  UtilisationCell(V("rel_Schub0"));
  int nCell = 0;
  // Under the 1988 standard the resistance already stands in the first row, so the third cell here
  // (index 2) is blanked. The counter moves only when b1988 is true, because the && stops before
  // it otherwise; all cells are then written as passed.
  for (const CString& c : secondCells)
    TextCell(b1988 && nCell++ == 2 ? CString() : c);
  TextCell(Fmt("\\qc %.1lf/%.1lf", m_Members[nSecond].b.GetValue(), m_Members[nSecond].h.GetValue()));
  TextCell(Fmt("\\qc %.1lf", V("A_Mitte")));
  TextCell(Fmt("\\qc %.1lf", V("I_Mitte")));
  TextCell(Fmt("\\qc %.1lf", V("W_Mitte")));
  UtilisationCell(V("rel_Sigma1"));
  UtilisationCell(V("rel_Schub1"));
  EndTable();
}

// Selects the section by the kind of detail: 1 ridge, 2 and 3 collar beam, 4 notch, 5 foot point.
// The closing verdict follows whichever section ran, so a section may return early without losing
// it.
void CConnectionReport::WriteRoofDetailsResults(int nReport, int nKind, long nDetail)
{
  if (nKind == 1)
    WriteRoofRidgeResults(nReport, nDetail);
  else if (nKind == 2 || nKind == 3)
    WriteRoofCollarResults(nReport);
  else if (nKind == 4)
  {
    // The last argument selects the rafter: 0 for the single notch here, 1 and 2 for the left and
    // right rafter of the purlin ridge.
    WriteNotchAndAnchorageChecks(nDetail, m_nKeinKCR, 0);
    if (nReport == 0)
    {
      WriteRoofPicture(8, 10.0);
      Paragraph(0, "");
    }
  }
  else if (nKind == 5)
    WriteRoofFootResults(nReport);
  // A roof's detail whose largest utilisation exceeds 1 fails as a member does: its chapter
  // closes with the verdict the summary gives.
  const TRELM_HANDLE hSummary = m_bOwnProgram ? 0 : TRELM_FindFirstChild(m_hResult, "result");
  // In the own program there is no summary node to read, so the value stays 0 and no verdict is
  // written.
  const double u = hSummary ? TRELM_GetDouble(hSummary, "Value") : 0.0;
  // The small margin keeps a utilisation of 1 that carries a rounding error, such as 1.0000000001,
  // from being reported as failed.
  if (u > 1.0 + 1e-9)
  {
    // a check that could not be computed is not verified: "--", as the summary prints it
    Paragraph(0, "");
    // The name comes from the input and is escaped, as a brace or backslash in it would otherwise
    // act as RTF control code.
    const CString name = RtfEscape(TRELM_GetString(m_hInput, "extName"));
    if (NotComputed(u))
      Paragraph(0, Fmt("\\b \\cf6 %s: %s --\\cf0 \\b0", Tr("Nachweis nicht erfüllt").GetString(), name.GetString()));
    else
      Paragraph(0, Fmt("\\b \\cf6 %s: %s %.2lf\\cf0 \\b0", Tr("Nachweis nicht erfüllt").GetString(), name.GetString(),
                       ShownUtilisation(u, 2)));
  }
}

// Two different layouts share this method. Without member 2 it writes the purlin ridge, which is a
// notch check per rafter, and returns; with it, the plate connection with its forces, fastener
// table, splitting checks and notes.
void CConnectionReport::WriteRoofRidgeResults(int nReport, long nDetail)
{
  const TRELM_HANDLE hNode = m_hRoofDecisive;
  const auto V = [&](LPCTSTR key) { return TRELM_GetDouble(hNode, key); };
  if (m_Members[2].Exist == 0)
  {
    // the purlin ridge: both rafters notched onto the purlin
    const bool bLeft = WriteNotchAndAnchorageChecks(nDetail, m_nKeinKCR, 1);
    Paragraph(0, "");
    Paragraph(0, "");
    const bool bRight = WriteNotchAndAnchorageChecks(nDetail, m_nKeinKCR, 2);
    const TRELM_HANDLE hLeft = TRELM_FindFirstChild(TRELM_FindFirstChild(hNode, "links"), "QZ");
    const TRELM_HANDLE hRight = TRELM_FindFirstChild(TRELM_FindFirstChild(hNode, "rechts"), "QZ");
    // One side above 1 is enough to ask for reinforcement. The forces listed below are then those
    // of both sides, as both rafters hang on the same purlin.
    if ((bLeft || bRight) &&
        (TRELM_GetDouble(hLeft, "rel_R90d_H") > 1.0 || TRELM_GetDouble(hRight, "rel_R90d_H") > 1.0))
    {
      Paragraph(0, Tr("Für die Pfette ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu bemessen "
                      "ist:"));
      for (int i = 0; i <= 5; ++i)
      {
        const CString key = Fmt("Ft90d_H_V%i", i);
        // Left and right are added within the same load duration class: 1.20 and 0.80 kN give one
        // line with 2.00 kN. Classes without a force worth printing are dropped.
        const double d = TRELM_GetDouble(hLeft, key) + TRELM_GetDouble(hRight, key);
        if (d > 0.001)
          Paragraph(0, CrossTensionLine(d, i));
      }
    }
    if (nReport == 0)
    {
      WriteRoofPicture(1, 10.0);
      Paragraph(0, "");
    }
    // The torsional moments are read from the detail's result node, not from the decisive node
    // that the notch checks above use.
    WriteRoofTorsion(m_hRoofResult, "Die Pfette ist für die Aufnahme der folgenden Torsionsmomente (Werte je "
                                     "Sparrenpaar) nachzuweisen:");
    return;
  }

  // the ridge with plates
  const TRELM_HANDLE hGroup = TRELM_FindFirstChild(hNode, "VG_0");
  if (m_bCheckMode)
    Paragraph(-3, Tr("Nachweis") + ":");
  else
    Paragraph(-3, Tr(m_nDesignTask1 == 1 ? "Bemessung der erforderlichen Anzahl"
                                         : "Bemessung des erforderlichen Durchmessers"));
  if (m_nKeinKCR == 1)
    Paragraph(0, NoKcrNote());
  BeginTable({5.0, 1.5, 0.5, 1.5, 1.25});
  RowStyle(0);
  WriteRoofValueRow(Label("Horizontalkraft"), "\\ql H", V("v23"), "\\ql kN");
  WriteRoofValueRow(Label("Vertikalkraft"), "\\ql V", V("v24"), "\\ql kN");
  // The results hold angles in radians, so 0.5236 prints as 30 degrees.
  WriteRoofValueRow(Label("Kraft-Faser-Winkel Sp."), "\\ql \\f2 a", RadToDeg(V("vw1")), "\\ql °");
  WriteRoofValueRow(Label("Kraft-Faser-Winkel La."), "\\ql \\f2 a", RadToDeg(V("vw3")), "\\ql °");
  WriteRoofValueRow(Label("Resultierende Kraft"), Fmt("\\ql %s:", Tr("vorh. F").GetString()), V("v25"), "\\ql kN");
  EndTable();
  Paragraph(0, "");
  // Only designed counts are spelled out above the table; a designed diameter shows in the table's
  // size cell.
  if (!m_bCheckMode && m_nDesignTask1 == 1)
    WriteRoofDesignResults(hGroup, 1, 0);
  // The plate, member 2, is the side member in the first row, and the left rafter, member 0,
  // stands for the middle member in the second.
  WriteRoofFastenerTable(10, hGroup, 2, TRELM_GetDouble(hGroup, "maxFd"), 0,
                         {"", "", Fmt("\\qc %.2lf", TRELM_GetDouble(hGroup, "Rd")), ""});
  WriteLapSplitting(TRELM_FindFirstChild(hGroup, "Spalt_Mitte"), "Sparren");
  WriteLapSplitting(TRELM_FindFirstChild(hGroup, "Spalt_Seite"), "Firstlasche, je Lasche");
  // Report type 0 always gets the drawing of the whole detail. The other types get the fastener
  // arrangement with its caption, and only when result pictures are switched on.
  if (m_bRoofResultPictures || nReport == 0)
  {
    Paragraph(0, "");
    if (nReport != 0)
    {
      Paragraph(0, Tr("Anordnung der Verbindungsmittel") + ":");
      WriteRoofPicture(16, 10.0);
    }
    else
      WriteRoofPicture(1, 10.0);
  }
  Paragraph(0, "");
  // A 0 here means the fastener type cannot be used for this ridge, so the pre-drilling notes
  // below would have no subject and are skipped.
  if (TRELM_GetInt(hNode, "v16") == 0)
  {
    Paragraph(0, Tr("Die Ausführung des Firstanschlusses mit diesem Verbindungsmitteltyp ist nicht möglich."));
    return;
  }
  if (m_Groups[0].IsNail())
  {
    const auto note = [&](LPCTSTR pszText) {
      Paragraph(0, Tr(pszText));
      Paragraph(0, "");
    };
    // A dense plate concerns all nails, as they all pass through it, so the general note replaces
    // the one for the left rafter. The right rafter is tested on its own: with a plate of 420 and
    // both rafters of 550 kg/m³, the left and the right note both appear.
    if (m_Members[2].rho > kPreDrillDensity)
      note("Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Nägel wie gewählt ohne Vorbohren zu "
           "verwenden. Die Nägel sind vorzubohren.");
    else if (m_Members[0].rho > kPreDrillDensity)
      note("Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Nägel am linken Sparren wie gewählt ohne "
           "Vorbohren zu verwenden. Die Nägel sind vorzubohren.");
    if (m_Members[1].rho > kPreDrillDensity)
      note("Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Nägel am rechten Sparren wie gewählt ohne "
           "Vorbohren zu verwenden. Die Nägel sind vorzubohren.");
  }
}

// Writes one block per connection, then the pictures. With plates ("Teile" 0) there are two
// blocks, with "Teile" 1 only the one at the rafter, and with higher values the loop does not run
// and only the pictures can follow.
void CConnectionReport::WriteRoofCollarResults(int nReport)
{
  const TRELM_HANDLE hNode = m_hRoofDecisive;
  const int nParts = TRELM_GetInt(m_hRoofDetail, "Teile");
  const bool bPlates = nParts == 0;
  const auto fastenerCount = [](const CVerbind& g) { return g.AnzF * g.AnzS; };
  // connection 2 (group 1, collar beam to plates) first, then connection 1 (group 0, at the rafter)
  for (int nConnection = 2; nConnection >= 1 && nParts <= 1; --nConnection)
  {
    if (nConnection == 2 && !bPlates)
      continue;
    // Connection, group and result node must stay paired as in TakeRoofDesign: connection 2 is
    // group 1 with "VG_1", connection 1 is group 0 with "VG_3". Each group also has its own design
    // task.
    const int nGroup = nConnection == 2 ? 1 : 0;
    CVerbind& g = m_Groups[nGroup];
    const TRELM_HANDLE hGroup = TRELM_FindFirstChild(hNode, nConnection == 2 ? "VG_1" : "VG_3");
    const int nTask = nGroup == 0 ? m_nDesignTask1 : m_nDesignTask2;
    LPCTSTR pszHeading = nConnection == 2 ? "Anschluss Kehlbalken - Laschen"
                         : bPlates        ? "Anschluss Sparren - Lasche"
                                          : "Anschluss Sparren - Kehlbalken";
    Paragraph(-3, Tr(pszHeading) + ":");
    LPCTSTR pszMode = m_bCheckMode ? "Nachweis"
                      : nTask == 0 ? "Bemessung der erforderlichen Abstände"
                      : nTask == 1 ? "Bemessung der erforderlichen Anzahl"
                                   : "Bemessung des erforderlichen Durchmessers";
    Paragraph(0, Fmt("(%s)", Tr(pszMode).GetString()));
    if (m_nKeinKCR == 1)
      Paragraph(0, NoKcrNote());
    Paragraph(0, "");
    BeginTable({5.0, 1.5, 0.5, 1.5, 1.25});
    RowStyle(0);
    WriteRoofValueRow(Label("Resultierende Kraft"), PlainLabel("vorh. F"),
                      TRELM_GetDouble(hNode, nConnection == 2 ? "v28" : "v26"), "\\ql kN");
    // The collar beam to plates connection shows a single angle. At the rafter the force meets two
    // grain directions, so the angle to the plate or collar beam and the angle to the rafter are
    // both given.
    if (nConnection == 2)
      WriteRoofValueRow(Label("Kraft-Faser-Winkel"), "\\ql \\f2 a", RadToDeg(TRELM_GetDouble(hNode, "vw6")), "\\ql °");
    else
    {
      WriteRoofValueRow(Fmt("\\ql %s %s:", Tr("Kraft-Faser-Winkel").GetString(),
                            Tr(bPlates ? "Lasche" : "Kehlb.").GetString()),
                        "\\ql \\f2 a", RadToDeg(TRELM_GetDouble(hNode, "vw5")), "\\ql °");
      WriteRoofValueRow(Fmt("\\ql %s %s:", Tr("Kraft-Faser-Winkel").GetString(), Tr("Sparren").GetString()),
                        "\\ql \\f2 a", RadToDeg(TRELM_GetDouble(hNode, "vw4")), "\\ql °");
    }
    EndTable();
    Paragraph(0, "");
    if (!m_bCheckMode)
      WriteRoofDesignResults(hGroup, nTask, nGroup);
    // the second row's first cells: the special dowel's bolt size when its diameter was designed
    const bool bDowelSize = !m_bCheckMode && nTask == 2 && g.IsSpecialDowel();
    // The side member is the plate if there is one, otherwise the collar beam itself. The table
    // rows are therefore plate and collar beam, plate and rafter, or collar beam and rafter.
    const int nFirst = bPlates ? 2 : 1;
    // the force of the most loaded fastener over its resistance: the quotient the utilisation is
    const CString dowel = bDowelSize ? Fmt("\\qc M%.0lf", TRELM_GetDouble(hGroup, "db")) : CString();
    const CString rd = Fmt("\\qc %.2lf", TRELM_GetDouble(hGroup, "Rd"));
    WriteRoofFastenerTable(nConnection == 2 ? -10 : 10, hGroup, nFirst, TRELM_GetDouble(hGroup, "maxFd"),
                           nConnection == 2 ? 1 : 0, {dowel, "", rd, ""});
    // splitting of the middle member and of one of the two side members of this connection
    WriteLapSplitting(TRELM_FindFirstChild(hGroup, "Spalt_Mitte"), nConnection == 2 ? "Kehlbalken" : "Sparren");
    WriteLapSplitting(TRELM_FindFirstChild(hGroup, "Spalt_Seite"),
                      nConnection == 2 || bPlates ? "Lasche, je Lasche" : "Kehlbalken, je Teil");
    const int nOther = nConnection == 2 ? 1 : 0;
    // One dense member of the two is enough, and a single note covers the whole connection. Screws
    // are included here, whereas the ridge notes apply to nails only.
    if ((g.IsNail() || g.IsScrew()) &&
        (m_Members[nFirst].rho > kPreDrillDensity || m_Members[nOther].rho > kPreDrillDensity))
    {
      Paragraph(0, Tr("Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Verbindungsmittel wie gewählt "
                      "ohne Vorbohren zu verwenden. Die Verbindungsmittel sind vorzubohren."));
      Paragraph(0, "");
    }
    if (nConnection == 2)
      Paragraph(0, "");
  }

  if (!(m_bRoofResultPictures || nReport == 0))
    return;
  Paragraph(0, "");
  if (nReport != 0)
  {
    const CVerbind& g0 = m_Groups[0];
    // The count is the product of both directions from the group, so 2 by 3 fasteners are
    // captioned as 6 times the size.
    Paragraph(0, Fmt("%s (%i * %s):",
                     Tr(bPlates ? "Anordnung der Verbindungsmittel Sparren-Lasche" : "Anordnung der Verbindungsmittel")
                         .GetString(),
                     fastenerCount(g0), g0.SizeText(g0.Durchm).GetString()));
    WriteRoofPicture(32, 10.0);
    if (bPlates)
    {
      const CVerbind& g1 = m_Groups[1];
      Paragraph(0, "");
      Paragraph(0, "");
      Paragraph(0, "");
      Paragraph(0, Fmt("%s (%i * %s):", Tr("Anordnung der Verbindungsmittel Kehlbalken-Lasche").GetString(),
                       fastenerCount(g1), g1.SizeText(g1.Durchm).GetString()));
      WriteRoofPicture(64, 10.0);
    }
  }
  else
  {
    WriteRoofPicture(-2, 10.0);
    Paragraph(0, "");
  }
}

// Writes the foot point from top to bottom: the cleat's fasteners or the notch face, the seat on
// the purlin, the bolt, the washer, the net sections of cleat and rafter, then the closing notes.
// bNotched decides throughout between a birdsmouth and a cleat. Many resistances are not stored
// but worked back from a force or stress and its utilisation.
void CConnectionReport::WriteRoofFootResults(int nReport)
{
  const TRELM_HANDLE hNode = m_hRoofDecisive;
  const TRELM_HANDLE hRes = m_hRoofResult;
  const TRELM_HANDLE hDetail = m_hRoofDetail;
  const auto V = [&](LPCTSTR key) { return TRELM_GetDouble(hNode, key); };
  const double tv = CDouble::CreateFromStore(hDetail, "tv").GetValue();
  // Outside the own program the stored switch decides, not the depth. A notched detail can
  // therefore have a depth of 0, which is why divisions by tv are guarded separately.
  const bool bNotched = m_bOwnProgram ? tv != 0.0 : TRELM_GetInt(hDetail, "ver") != 0;
  const double b = m_Members[0].b.GetValue(), h = m_Members[0].h.GetValue();
  const double bP = m_Members[1].b.GetValue();
  // the loads of a decisive case, by its number in the result node
  const auto load = [&](LPCTSTR pszCase, LPCTSTR pszKey) {
    // The result node counts load cases from 1 while the nodes are numbered from 0: case 3 is read
    // from "lasten_2". The own program keeps them under the detail, otherwise they lie under the
    // data node.
    const TRELM_HANDLE hCase =
        TRELM_FindFirstChild(m_bOwnProgram ? hDetail : m_hData,
                             Fmt("lasten_%ld", static_cast<long>(TRELM_GetInt(hRes, pszCase)) - 1));
    return TRELM_GetDouble(hCase, RoofKey(pszKey, "_Fu"));
  };
  const CVerbind& g = m_Groups[0];
  // The bolt's distances come from the detail in the own program and from the edge distance and
  // spacing of group 0 otherwise.
  const double a1 = m_bOwnProgram ? CDouble::CreateFromStore(hDetail, "a1").GetValue() : g.arp.GetValue();
  const double a2 = m_bOwnProgram ? CDouble::CreateFromStore(hDetail, "a2").GetValue() : g.aup.GetValue();
  // the bolt's lever arms: the load's eccentricity on the purlin and the distance of the bolt
  const double eN = (bP - tv) / 2.0;
  const double eV = a1 + a2 - V("v48");
  // Moment balance: the force times its eccentricity is taken up by the bolt over eV. With 10 kN,
  // eN = 5.5 cm and eV = 11 cm the bolt gets 5 kN. Without a lever arm the result is NAN, so it
  // must be printed through FiniteValue or Quotient, as the lines below do.
  const auto boltForce = [&](double N) { return eV != 0.0 ? std::fabs(N) * eN / eV : NAN; };

  Paragraph(-3, Tr(m_bCheckMode ? "Nachweis" : "Bemessung") + ":");
  if (m_nKeinKCR == 1)
    Paragraph(0, NoKcrNote());
  const auto line = [&](LPCTSTR pszLabel, const CString& left, const CString& right) {
    WriteRoofCheckLine(pszLabel, left, right);
  };
  BeginTable({4.75, 4.75, 1.75, 4.75});
  if (!m_bCheckMode)
  {
    // The permitted depth is a quarter of the rafter's depth: 4.0 cm for a rafter of 16 cm.
    line("Erf. Einschnitttiefe", Fmt("\\ql erf. t{\\sub v} = %.1lf cm", RequiredValue(V("v52"), 1)),
         Fmt("\\ql zul. t{\\sub v} = %.1lf cm", 0.25 * h));
    line("Erf. Bolzendurchmesser", Fmt("\\ql %s", RtfEscape(TRELM_GetString(hNode, "v14")).GetString()), "");
    WriteEmptyLines(4);
  }

  // shear of the fasteners or pressure in the notch
  const double NA = std::fabs(load("LFKnA", "N"));
  // Forces are in kN and sections in cm, so the factor 10 turns kN/cm² into N/mm²: 30 kN on 8 by 3
  // cm gives 12.5 N/mm². For a cleat the resistance is the force divided by its utilisation: 12 kN
  // at 0.80 means 15 kN.
  line(bNotched ? "Einschnitt" : "Abscheren Verb.", Fmt("\\ql N{\\sub d} = %.2lf kN", NA),
       bNotched ? FiniteValue("\\ql {\\f2 s}{\\sub c,0,d} = %.3lf N/mm²", 10.0 * NA / (b * tv), b * tv != 0.0)
                : Quotient("\\ql R{\\sub d} = %.2lf kN", NA, V("v68")));
  if (!bNotched)
    line(nullptr, "", UtilisationLine("\\ql rel. R{\\sub d} = %.3lf %s 1.00", V("v68")));
  else
  {
    // the notch face under N ("v68", sigma over f_c,0,d), then the depth against the quarter of
    // the rafter's depth it may have: both are checks of the detail, designed or checked
    const double A = b * tv;
    line(nullptr, Fmt("\\ql A = %.1lf cm²", A), Quotient("\\ql f{\\sub c,0,d} = %.3lf N/mm²", 10.0 * NA / A, V("v68")));
    line(nullptr, "", UtilisationLine("\\ql rel. {\\f2 s}{\\sub c,0,d} = %.3lf %s 1.00", V("v68")));
    line(nullptr, Fmt("\\ql zul. t{\\sub v} = %.1lf cm", V("zulTv")),
         UtilisationLine("\\ql rel. t{\\sub v} = %.3lf %s 1.00", V("relTv")));
    // the depth the faces need against the one built: the chart's bar "rel.e"
    if (tv != 0.0)
      line(nullptr, Fmt("\\ql erf. t{\\sub v} / t{\\sub v} = %.2lf / %.1lf cm", V("v52"), tv),
           UtilisationLine("\\ql rel. e = %.3lf %s 1.00", V("v52") / tv));
  }
  WriteEmptyLines(4);

  // the rafter's seat on the purlin: the seat face (and the plumb face of a birdsmouth) at an
  // angle to the rafter's grain, the purlin across its grain under the seat (and on its side
  // face under the plumb face); each with the force of the case whose stress stands beside it,
  // the seat pressed only by a force downwards
  const auto pressing = [&](LPCTSTR key) { return std::max(0.0, V(key)); };
  // The horizontal force presses a face whichever way it acts, so its magnitude is shown.
  const auto across = [&](LPCTSTR key) { return std::fabs(V(key)); };
  // The right-hand column belongs to the plumb face, which only a birdsmouth has; with a cleat it
  // stays empty.
  const auto pair = [&](LPCTSTR pszLabel, const CString& left, const CString& right) {
    line(pszLabel, left, bNotched ? right : CString());
  };
  pair("Pressung Sparren", Fmt("\\ql F{\\sub v,d} = %.2lf kN", pressing("Fv_Fu")),
       Fmt("\\ql F{\\sub h,d} = %.2lf kN", across("Fh_Fu")));
  pair(nullptr, Fmt("\\ql A{\\sub ef} = %.2lf cm²", V("AefRv")), Fmt("\\ql A{\\sub ef} = %.2lf cm²", V("AefRh")));
  pair(nullptr, Fmt("\\ql {\\f2 s}{\\sub c,{\\f2 a},v,d} = %.3lf N/mm²", V("SigRv")),
       Fmt("\\ql {\\f2 s}{\\sub c,{\\f2 a},h,d} = %.3lf N/mm²", V("SigRh")));
  pair(nullptr, Fmt("\\ql f{\\sub c,{\\f2 a},v,d} = %.3lf N/mm²", V("fRv")),
       Fmt("\\ql f{\\sub c,{\\f2 a},h,d} = %.3lf N/mm²", V("fRh")));
  pair(nullptr, UtilisationLine("\\ql rel. {\\f2 s}{\\sub c,{\\f2 a},v,d} = %.3lf %s 1.00", V("relRv")),
       UtilisationLine("\\ql rel. {\\f2 s}{\\sub c,{\\f2 a},h,d} = %.3lf %s 1.00", V("relRh")));
  WriteEmptyLines(4);
  // The purlin's block is left out when no strength is stored for it.
  if (V("fPv") > 0.0)
  {
    pair("Pressung Fußpfette", Fmt("\\ql F{\\sub v,d} = %.2lf kN", pressing("FPv_Fu")),
         Fmt("\\ql F{\\sub h,d} = %.2lf kN", across("FPh_Fu")));
    pair(nullptr, Fmt("\\ql A{\\sub ef} = %.2lf cm²", V("AefPv")), Fmt("\\ql A{\\sub ef} = %.2lf cm²", V("AefPh")));
    pair(nullptr, Fmt("\\ql {\\f2 s}{\\sub c,90,v,d} = %.3lf N/mm²", V("SigPv")),
         Fmt("\\ql {\\f2 s}{\\sub c,90,h,d} = %.3lf N/mm²", V("SigPh")));
    // The stored strength already contains k_c,90, so it is printed as the product and must not be
    // multiplied again.
    pair(nullptr, Fmt("\\ql k{\\sub c,90} f{\\sub c,90,d} = %.3lf N/mm²", V("fPv")),
         Fmt("\\ql k{\\sub c,90} f{\\sub c,90,d} = %.3lf N/mm²", V("fPh")));
    pair(nullptr, UtilisationLine("\\ql rel. {\\f2 s}{\\sub c,90,v,d} = %.3lf %s 1.00", V("relPv")),
         UtilisationLine("\\ql rel. {\\f2 s}{\\sub c,90,h,d} = %.3lf %s 1.00", V("relPh")));
    WriteEmptyLines(4);
  }

  // the bolt in tension
  const double NZ = load("LFKnZ", "N");
  const double VZ = boltForce(NZ);
  // Dividing by 100 turns kNcm into kNm: 5.5 cm times 10 kN is 0.55 kNm. The moment keeps the sign
  // of N, while the bolt force below uses its magnitude.
  line("Bolzen auf Zug", Fmt("\\ql e{\\sub N} = %.1lf cm", eN), Fmt("\\ql M{\\sub e} = %.2lf kNm", eN * NZ / 100.0));
  line(nullptr, Fmt("\\ql e{\\sub V} = %.1lf cm", eV), FiniteValue("\\ql V{\\sub d} = %.2lf kN", VZ));
  line(nullptr, Quotient("\\ql R{\\sub ax,d} = %.2lf kN", VZ, V("v50")),
       UtilisationLine("\\ql rel. R{\\sub ax,d} = %.3lf %s 1.00", V("v50")));
  WriteEmptyLines(4);

  // the washer
  const double VU = boltForce(load("LFKnU", "N"));
  // The washer has its own decisive load case, so its bolt force can differ from the one in the
  // tension check. Without a net area the stress is NAN and both lines below have to cope with it.
  const double sigma = V("v49") != 0.0 ? 10.0 * VU / V("v49") : NAN;
  line("Pressung U-Scheibe", FiniteValue("\\ql V{\\sub d} = %.2lf kN", VU), Fmt("\\ql A = %.2lf cm²", V("v49")));
  line(nullptr, FiniteValue("\\ql {\\f2 s}{\\sub c,90,d} = %.3lf N/mm²", sigma),
       Quotient("\\ql f{\\sub c,90,d} = %.3lf N/mm²", sigma, V("v51")));
  line(nullptr, "", UtilisationLine("\\ql rel. {\\f2 s}{\\sub c,90,d} = %.3lf %s 1.00", V("v51")));
  if (!m_bCheckMode)
  {
    // the designed washer by its size: a square of side a around the bolt's hole of d + 1 mm
    const CString bolt = TRELM_GetString(hNode, "v14");
    // Only a name such as "M12" yields a diameter; any other text gives 0, and the washer's size
    // line is left out.
    const double d = bolt.Left(1) == "M" ? std::atof(bolt.Mid(1).GetString()) : 0.0;
    // The net area is converted to mm² and the hole added back before taking the root. For M12 the
    // hole of 13 mm has 132.7 mm²; with a net area of 23.67 cm² the sum is about 2500 mm², so a =
    // 50 mm.
    const double a = std::sqrt(100.0 * V("v49") + M_PI * (d + 1.0) * (d + 1.0) / 4.0);
    if (d > 0.0 && V("v49") > 0.0)
      line(nullptr, "", Fmt("\\ql %s a = %.0lf mm", Tr("Vierkantscheibe").GetString(), a));
  }
  EndTable();
  Paragraph(0, "");

  // the cleat's net section; a birdsmouth has no cleat
  const double NS = load("LFKnS", "N");
  // Normal stress and shear of the cleat both use the force of the same case, LFKnS.
  if (!bNotched)
  {
    Paragraph(0, Fmt("\\ul %s:\\ul0", Tr("Nachweis im Nettoquerschnitt der Knagge").GetString()));
    BeginTable({4.75, 4.75, 1.75, 4.75});
    line("Nettoquerschnittswerte", Fmt("\\ql A{\\sub n} = %.2lf cm²", V("v53")), Fmt("\\ql W{\\sub n} = %.2lf cm³", V("v55")));
    WriteEmptyLines(4);
    line("Spannung aus N und M", Fmt("\\ql N{\\sub d} = %.2lf kN", NS), Fmt("\\ql {\\f2 s}{\\sub N+M,d} = %.3lf N/mm²", V("v62")));
    line(nullptr, Fmt("\\ql M{\\sub d} = %.2lf kNm", V("v56")),
         UtilisationLine("\\ql rel. {\\f2 s}{\\sub N+M,d} = %.3lf %s 1.00", V("v66")));
    WriteEmptyLines(4);
    line("Schubspannung", FiniteValue("\\ql Q{\\sub d} = %.2lf kN", boltForce(NS)),
         Fmt("\\ql {\\f2 t}{\\sub d} = %.3lf N/mm²", V("v63")));
    // The shear strength is again the stress divided by its utilisation, so 1.2 N/mm² at 0.60
    // means 2.0 N/mm².
    line(nullptr, "", Quotient("\\ql f{\\sub v,d} = %.3lf N/mm²", V("v63"), V("v67")));
    line(nullptr, "", UtilisationLine("\\ql rel. {\\f2 t}{\\sub v,d} = %.3lf %s 1.00", V("v67")));
    EndTable();
  }

  // the notched rafter; its normal stress is |N|/A_n + |M|/W_n (sigma_N+M,d, the axial stress
  // alone where M is 0), its utilisation the interaction of both parts
  Paragraph(0, Fmt("\\ul %s:\\ul0", Tr("Nachweis des eingeschnittenen Sparrens").GetString()));
  BeginTable({4.75, 4.75, 1.75, 4.75});
  // What the notch leaves of the rafter: a depth of 16 cm with a 3 cm notch gives 13 cm.
  line("Nettoquerschnittswerte", Fmt("\\ql h{\\sub n} = %.1lf cm", h - tv), Fmt("\\ql A{\\sub n} = %.2lf cm²", V("v57")));
  line(nullptr, "", Fmt("\\ql W{\\sub n} = %.2lf cm³", V("v59")));
  WriteEmptyLines(4);
  line("Spannung aus N und M", Fmt("\\ql N{\\sub d} = %.2lf kN", load("LFSpS", "N")),
       Fmt("\\ql {\\f2 s}{\\sub N+M,d} = %.3lf N/mm²", V("v60")));
  line(nullptr, Fmt("\\ql M{\\sub d} = %.2lf kNm", load("LFSpS", "M")),
       UtilisationLine("\\ql rel. {\\f2 s}{\\sub N+M,d} = %.3lf %s 1.00", V("v64")));
  WriteEmptyLines(4);
  // Shear has its own decisive case, LFSpT, so Q need not belong to the N and M printed above,
  // which come from LFSpS.
  line("Schubspannung", Fmt("\\ql Q{\\sub d} = %.2lf kN", load("LFSpT", "Q")),
       Fmt("\\ql {\\f2 t}{\\sub d} = %.3lf N/mm²", V("v61")));
  line(nullptr, "", Quotient("\\ql f{\\sub v,d} = %.3lf N/mm²", V("v61"), V("v65")));
  line(nullptr, "", UtilisationLine("\\ql rel. {\\f2 t}{\\sub v,d} = %.3lf %s 1.00", V("v65")));
  EndTable();

  if (!m_bCheckMode && V("v51") > 1.0)
  {
    // no washer of the catalogue carries the force: the net area it needs is the area of the
    // largest one times its utilisation
    Paragraph(0, "");
    // For example, 40 cm² at a utilisation of 1.30 asks for 52 cm². The translated text is itself
    // the format string, so every translation must keep the one %.1lf.
    Paragraph(0, Fmt(Tr("Aufgrund der Querpressung des Holzes ist eine Unterlegscheibe mit einer Nettofläche von "
                        "mindestens %.1lf cm² erforderlich."),
                     RequiredValue(V("v49") * V("v51"), 1)));
  }
  // This note depends only on the stored result and appears in check mode as well as after a
  // design.
  if (TRELM_GetInt(hNode, "v13") != 0)
    Paragraph(0, Tr("Der Sparren ist zur Aufnahme der auftretenden Auflagerkräfte zu verankern."));
  if (nReport == 0)
  {
    WriteRoofPicture(4, 10.0);
    Paragraph(0, "");
  }
}

// CConnectionReport: the report of a timber post on a timber sill (H9 and the post program): a
// steel post base from the catalogue of formed parts, or the sill's cross pressure.
#include "CConnectionReport.h"

#include "CFormedPart.h"
#include "CVerankerung.h"
#include "connection_rtf.h"
#include "post_base.h"
#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>

namespace {

// Output bits of an own position ("Ausgabe").
constexpr int kBitMaterials = 1 << 0;
constexpr int kBitLoadPictures = 1 << 1;
constexpr int kBitGeometry = 1 << 2;
// Unlike the other bits this one is read straight from "Ausgabe", and only for own positions. The
// post program always reports the decisive case.
constexpr int kBitDecisive = 1 << 3;

}  // namespace

// Gathers the kind of connection and the steel part from one of two sources, then opens the
// report, writes the input section and makes one pass per load case, or a single one. It returns
// false only when the connection node or the result node is missing, before a report is opened; a
// report that was not opened still gives true.
bool CConnectionReport::WriteReportCrossPressure(BYTE bAppend, int nReport)
{
  // The design code is the caller's: an own position's "Norm", the post program's "norm" with
  // "NAD", so that the catalogue below is the one its calculation chose from.
  CAnkerDaten part;
  // 0 is a post base made of a steel part; any other value leads to the check of the sill's cross
  // pressure.
  int nKind = 0;
  bool bDecisive = true;
  if (m_bOwnProgram)
  {
    const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
    if (!hAnschluss)
      return false;
    nKind = TRELM_GetInt(hAnschluss, "Art");
    m_nVerfahren = TRELM_GetInt(m_hInput, "Verfahren");
    part.ReadFromDocument(m_hInput, "Formteil");
    // Comes after the input, since maker and type are supplied by the calculation's results.
    part.ReadFastenerResult(m_hResult, "Formteil");
    bDecisive = (TRELM_GetInt(m_hInput, "Ausgabe") & kBitDecisive) != 0;
  }
  else
  {
    if (!ResultNode())
      return false;
    nKind = TRELM_GetInt(m_hInput, "art");
    // The post has to be set up first, because the catalogue is prepared for its section and
    // material.
    SetupPostProgramMember(*this, m_hInput, 0);
    const CBauteil& post = m_Members[0];
    m_nVerfahren = 1;
    // the post base the calculation designed, by the stored indices
    bool flags[6];
    PostBaseDirections(m_hInput, flags);
    CFormedPart catalogue;
    PreparePostBaseCatalogue(catalogue, m_nNorm, m_nNAD, flags, post);
    // An index has a meaning only within the catalogue it was taken from. With another norm,
    // annex, set of directions or post, the same index could name a different part.
    PostBaseChoice(catalogue, m_hInput, part.Art, part.Reihe, part.Typ);
    part.ReadFastenerResult(m_hResult, "all");
  }

  OpenReport("Name=Velk-Tirsk/H9%cTitel=Querpressung%cVersion=  %s%c%c", bAppend);
  // no report of its own and none to append to: nothing to write into
  if (!bAppend && !m_bOpened)
    return true;
  ReadAnnotations(5);
  if (m_bOwnProgram)
    WriteVariableBlock();

  // Also sets up the members, so it runs before the checks.
  WriteCrossPressureInput(nReport);

  // With 0 the loop does not run: the report then has its input section but neither the check
  // heading nor a check, and is still closed below.
  const long nMax = TRELM_GetInt(ResultNode(), "v32");
  for (long n = 1; n <= nMax; ++n)
  {
    if (n == 1 && nReport != 0)
      WriteCheckHeader();
    // Stays 0 for the decisive case, whose number is then looked up in the results of case 0. Only
    // an own position that reports all its load cases passes the running number on.
    long k = 0;
    if (m_bOwnProgram && !bDecisive && nKind != 0)
    {
      k = n;
      Paragraph(-3, Fmt("%s %i", Tr("Lastfall").GetString(), static_cast<int>(n)));
    }
    Paragraph(0, "");
    if (nKind == 0)
      WritePostBaseSection(part);
    else
      WriteSillPressureSection(bDecisive, k, nReport);
    // the post base and the decisive case are written once
    if (bDecisive || nKind == 0)
      break;
  }

  if (m_bOwnProgram && !Annotation(4).IsEmpty())
    Paragraph(0, Annotation(4));
  CloseReport(bAppend);
  return true;
}

// Names the part, writes the table of its utilisations and ends with the notes and at most one of
// two verdicts.
void CConnectionReport::WritePostBaseSection(const CAnkerDaten& part)
{
  Paragraph(-4, Tr("Nachweis des Stützenfußes mit Stahlformteilen") + ":");
  BeginTable({4.75, 10.0});
  RowStyle(0);
  const CString maker = RtfEscape(part.Herst);
  TextCell(Label("Art"));
  TextCell(Fmt("\\ql %s %s", maker.GetString(), Tr(part.Art).GetString()));
  TextCell(Label("Reihe"));
  TextCell(Fmt("\\ql %s", RtfEscape(part.Reihe).GetString()));
  TextCell(Label("Typ"));
  TextCell(Fmt(Tr("\\ql %s"), RtfEscape(part.Typ).GetString()));
  for (const CString& fastener : {part.VM1, part.VM2})
  {
    // A part may have one, two or no fastener texts; an empty one gets no rows.
    if (fastener.IsEmpty())
      continue;
    TextCell(Label("Verbindungsmittel"));
    TextCell(Fmt("\\ql %s %s", maker.GetString(), RtfEscape(fastener).GetString()));
    TextCell(Label("Anzahl"));
    TextCell(PlainLabel("nach Zulassung"));
  }
  WriteEmptyLines(2);
  BeginTable({14.75});
  RowStyle(0);
  TextCell(Label("Für die jeweils maßgebenden Kollektive ergibt sich gemäß der Zulassung"));
  // The largest utilisation of the table, which decides on the verdict below.
  const double dMax = WriteFormedPartTable(part);

  // the post's density decides on pre-drilling
  if (m_bOwnProgram)
    m_Members[0].ReadFromDocument(m_hInput, "Stuetze1", FALSE);
  else
    m_Members[0].Mat = TRELM_GetString(m_hInput, "Mat_col");
  // Must follow the reading of the material and precede the verdict, which uses the density rho.
  SetupMemberMaterial(0, 0);

  const int nNotes = TRELM_GetInt(m_hResult, "NumberOfNotes");
  for (int i = 0; i < nNotes; ++i)
  {
    // The notes are free text, so characters with a meaning in RTF have to be escaped.
    Paragraph(0, RtfEscape(TRELM_GetString(m_hResult, Fmt("Note%i", i))));
    Paragraph(0, "");
  }
  // Exactly 1.0 still passes. The order matters: a post of C50 (430 kg/m³) at 1.05 gets only this
  // message, at 0.9 only the one on pre-drilling, and C30 (380 kg/m³) at 0.9 gets neither.
  if (dMax > 1.0)
  {
    Paragraph(0, "\\b " + Tr("Die Ausführung des Stützenfußes ist mit dem gewählten Stahlteil nicht möglich."));
    Paragraph(0, "");
  }
  else if (m_Members[0].rho > 420.0)
  {
    Paragraph(0, "\\b " + Tr("Gemäß Zulassung müssen die Verbindungsmittel vorgebohrt werden."));
    Paragraph(0, "");
  }
}

// Writes two checks one after the other: the sill across the grain and the post along it. n is the
// load case, or 0 for the decisive one.
void CConnectionReport::WriteSillPressureSection(bool bDecisive, long n, int nReport)
{
  TRELM_HANDLE hCase = ResultCase(n);
  // A load case without results ends the table and leaves an empty paragraph, so that the next
  // pass starts cleanly.
  if (!hCase)
  {
    EndTable();
    Paragraph(0, "");
    return;
  }
  if (nReport != 0)
    Paragraph(-4, Tr("Nachweis der Querpressung der Schwelle") + ":");
  if (bDecisive)
  {
    // Case 0 holds the numbers of the decisive cases and not their values, so the node is fetched
    // again with the number found.
    n = TRELM_GetInt(hCase, "v01");
    if (nReport != 0)
      Paragraph(0, Fmt("%s: %i", Tr("Maßgebender Lastfall").GetString(), static_cast<int>(n)));
    hCase = ResultCase(n);
    if (nReport == 0)
    {
      // Load cases count from 1 and their nodes from 0: decisive case 1 reads "lasten_0".
      const TRELM_HANDLE hLoads = m_hData ? TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", n - 1)) : 0;
      Paragraph(0, Fmt("%s:: A{\\sub z,d} = %.2lf kN", Tr("Maßgebende Auflagerkraft").GetString(),
                       TRELM_GetDouble(hLoads, "Az")));
    }
  }
  // "v18" is the factor k_c,90, "v07" the stress and "v11" the utilisation. The strength is worked
  // back from them: 0.64 / (0.25 * 1.5) = 1.7067, printed as 1.71.
  WriteCrossPressureRows(hCase, Fmt("\\ql A{\\sub ef} = %.1lf cm²", TRELM_GetDouble(hCase, "v13")), "v18", "v07",
                         "v11", "\\ql rel. {\\f2 s}{\\sub c,90,d} = %.3lf");

  // the post's end in compression parallel to the grain (EN 1995-1-1 6.1.4): its section, stress,
  // the strength behind the utilisation (stress / utilisation) and the utilisation, on its own
  // decisive load case
  TRELM_HANDLE hPost = ResultCase(n);
  if (nReport != 0)
    Paragraph(-4, Tr("Nachweis der Druckspannung der Stütze") + ":");
  if (bDecisive)
  {
    // The post may be governed by another load case than the sill, so its number comes from "v02"
    // and not from "v01".
    const long nPost = TRELM_GetInt(ResultCase(0), "v02");
    if (nReport != 0)
      Paragraph(0, Fmt("%s: %i", Tr("Maßgebender Lastfall").GetString(), static_cast<int>(nPost)));
    hPost = ResultCase(nPost);
  }
  const double dStress = TRELM_GetDouble(hPost, "v08"), dRel = TRELM_GetDouble(hPost, "v12");
  BeginTable({0.5, 5.0, 5.5});
  RowStyle(0);
  // The first of the three columns is an indent, so each row starts with an empty cell.
  WriteEmptyLines(1);
  TextCell(Label("Querschnittsfläche"));
  TextCell(Fmt("\\ql A = %.1lf cm²", TRELM_GetDouble(hPost, "v14")));
  WriteEmptyLines(1);
  TextCell(Label("Vorh. Druckspannung"));
  TextCell(Fmt("\\ql {\\f2 s}{\\sub c,0,d} = %.2lf N/mm²", dStress));
  WriteEmptyLines(1);
  TextCell(Label("Zul. Druckspannung"));
  // A stress of 0.6378 at a utilisation of 0.04387 gives 14.54 N/mm².
  TextCell(Quotient("\\ql f{\\sub c,0,d} = %.2lf N/mm²", dStress, dRel));
  WriteEmptyLines(1);
  TextCell(Label("Auslastung Druck"));
  TextCell(CheckedUtilisation("\\ql rel. {\\f2 s}{\\sub c,0,d} = %.3lf", dRel));
  EndTable();
  Paragraph(0, "");
}

// Writes the input data in a full form, or for nReport 0 in a short one that ends after the sill's
// section. Both forms set up the members that the later checks use.
void CConnectionReport::WriteCrossPressureInput(int nReport)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const bool bFull = nReport != 0;

  // 1. to 3. the options, the class, the geometry picture and the kind
  const CString className = ReadReportClass(hAnschluss, 0);
  if ((m_nBeamOutput & kBitGeometry) && bFull)
    WriteGeometryGraphic(0, 0, 0.0, 15.0);
  // The post program keeps the kind in the input node itself, under a key in small letters, and
  // needs no "anschluss" node.
  const int nKind = m_bOwnProgram ? TRELM_GetInt(hAnschluss, "Art") : TRELM_GetInt(m_hInput, "art");

  // 4. headings and the kind of connection
  if (!bFull)
  {
    // In the short report WriteSillPressureSection leaves its heading out, so it is written here,
    // ahead of the sill's data.
    if (nKind == 1)
    {
      Paragraph(0, "");
      Paragraph(-4, Tr("Nachweis der Querpressung der Schwelle") + ":");
    }
    Paragraph(0, "");
  }
  else
  {
    if (!Annotation(1).IsEmpty())
      Paragraph(0, Annotation(1));
    Paragraph(-2, Tr("Eingabedaten"));
    Paragraph(-3, Tr("Geometrie und Art der Berechnung") + ":");
    Paragraph(0, "");
    BeginTable({4.75, 10.25});
    RowStyle(0);
    TextCell(Label("Art des Anschlusses"));
    // the post program keeps the edge post as "Rand" 1
    const int nType = m_bOwnProgram ? TRELM_GetInt(hAnschluss, "Typ") : (TRELM_GetInt(m_hInput, "Rand") == 1 ? 0 : 1);
    // The kind is asked before the type, since a post base is named the same for an edge and a
    // middle post. An unknown type gives an empty cell, which keeps the row at two cells.
    if (nKind == 0)
      TextCell(PlainLabel("Stützenfuß mit Stahlformteil"));
    else if (nType == 0 || nType == 1)
      TextCell(PlainLabel(nType == 0 ? "Randstütze über Querpressung" : "Mittelstütze über Querpressung"));
    else
      WriteEmptyLines(1);
    TextCell(Label("Art der Berechnung"));
    TextCell(PlainLabel("Nachweis"));
    WriteDesignCodeLine(0);
    EndTable();
    if (!Annotation(2).IsEmpty())
      Paragraph(0, Annotation(2));
  }

  // 5. to 9. the members
  if (m_bOwnProgram)
  {
    // Slot 0 is the post and slot 1 the sill in both branches; the sections, materials and checks
    // rely on these places.
    SetupMember(m_hInput, 0, "Stuetze1", 0);
    SetupMember(m_hInput, 1, "Schwelle", 0);
  }
  else
  {
    SetupPostProgramMember(*this, m_hInput, 1);
    SetupPostProgramMember(*this, m_hInput, 0);
  }
  BeginTable({4.75, 10.25});
  RowStyle(0);
  BeginTable({4.75, 4.5, 5.75});
  RowStyle(0);
  // The sill matters only for cross pressure. With a post base it is left out, and the short
  // report then shows neither member.
  if (nKind == 1)
    m_Members[1].WriteRtfSection(Tr("Schwelle:"), className, FALSE, FALSE, "");
  if (bFull)
    m_Members[0].WriteRtfSection(Tr("Stütze:"), className, FALSE, FALSE, "");
  if (nKind == 1 && m_bOwnProgram && TRELM_GetDouble(hAnschluss, "Zapfen") != 0.0)
  {
    TextCell(Label("Zapfenbreite"));
    TextCell(Fmt("\\ql b = %.1lf cm", TRELM_GetDouble(hAnschluss, "Zapfen")));
    // Fills the third column of the row begun with the label.
    WriteEmptyLines(1);
  }
  // The short report stops here, without materials, support forces or load pictures.
  if (!bFull)
  {
    EndTable();
    return;
  }
  BeginTable({4.75, 10.25});
  RowStyle(0);
  WriteEmptyLines(2);
  // The spacing applies only to a row of posts, which is the case when "Eine" is 0.
  if (m_bOwnProgram && TRELM_GetInt(hAnschluss, "Eine") == 0 && nKind == 1)
  {
    TextCell(Label("Stützenabstand"));
    TextCell(Fmt("\\ql l = %.1lf cm", TRELM_GetDouble(hAnschluss, "Abstand")));
  }
  EndTable();

  // 10. the materials
  if (m_nBeamOutput & kBitMaterials)
  {
    Paragraph(0, "");
    Paragraph(-3, Tr("Materialien") + ":");
    BeginMaterialTable();
    RowStyle(0);
    const CString mat0 = m_Members[0].Mat, mat1 = m_Members[1].Mat;
    WriteMaterialBlock(mat0);
    // The sill's material gets its own block only if the sill is checked and differs from the post
    // in material.
    if (nKind == 1 && mat0 != mat1)
    {
      WriteEmptyLines(6);
      WriteMaterialBlock(mat1);
    }
    EndTable();
    Paragraph(0, "");
  }

  // 11. and 12. the support forces
  if (!Annotation(3).IsEmpty())
    Paragraph(0, Annotation(3));
  Paragraph(-3, Tr("Auflagerkräfte") + ":");
  const CString lf = "\\qc " + Tr("LF"), duration = "\\qc " + Tr("Einwirkungsdauer");
  // the components the post base carries; the others print as 0
  bool flags[6] = {true, true, true, true, true, true};
  if (nKind == 0)
  {
    if (m_bOwnProgram)
    {
      const TRELM_HANDLE hPart = TRELM_FindFirstChild(m_hInput, "Formteil");
      int k = 0;
      // The order of the keys fixes the meaning of the flags: 0 and 1 vertical, 2 and 3
      // horizontal, 4 and 5 moments. The columns below depend on it.
      for (LPCTSTR key : {"F1vorh", "F2vorh", "H1vorh", "H2vorh", "M1vorh", "M2vorh"})
        flags[k++] = TRELM_GetInt(hPart, key) != 0;
    }
    else
      PostBaseDirections(m_hInput, flags);
    BeginTable({1.0, 2.0, 2.0, 2.0, 2.0, 2.0, 4.0});
    RowStyle(1);
    for (const CString& heading : {lf, CString("\\qc F\\sub z,d"), CString("\\qc F\\sub x,d"),
                                   CString("\\qc F\\sub y,d"), CString("\\qc M\\sub x,d"), CString("\\qc M\\sub y,d"),
                                   duration})
      TextCell(heading);
  }
  else
  {
    BeginTable({1.0, 2.0, 4.0});
    RowStyle(1);
    TextCell(lf);
    TextCell("\\qc A\\sub d,1");
    TextCell(duration);
  }
  RowStyle(0);
  // Bounds both this table and the load pictures. The pictures test all six components, so in a
  // cross pressure report a case with "Ax" alone has a picture but no row.
  const int nCount = LoadCaseBound(m_hData);
  for (int i = 0; i < nCount; ++i)
  {
    const TRELM_HANDLE h = m_hData ? TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", static_cast<long>(i))) : 0;
    const auto value = [&](LPCTSTR key) { return TRELM_GetDouble(h, key); };
    const auto force = [&](bool bPresent, LPCTSTR key) {
      TextCell(bPresent ? Fmt("\\qc %.2lf kN", value(key)) : CString("\\qc 0.00 kN"));
    };
    if (nKind == 0)
    {
      // All six components count, whether the part carries them or not. A case with only a moment
      // therefore has a row even where the moment prints as 0.00.
      bool bLoaded = false;
      for (LPCTSTR key : {"Ax", "Ay", "Az", "Mx", "My", "Mz"})
        bLoaded = bLoaded || std::fabs(value(key)) >= 0.001;
      if (!bLoaded)
        continue;
      TextCell(Fmt("\\qc %i", i + 1));
      // The two vertical flags share one column, so either of them is enough to print the force.
      force(flags[0] || flags[1], "Az");
      force(flags[2], "Ax");
      force(flags[3], "Ay");
      TextCell(flags[4] ? Fmt("\\qc %.2lf kNm", value("Mx")) : CString("\\qc 0.00 kNm"));
      TextCell(flags[5] ? Fmt("\\qc %.2lf kNm", value("My")) : CString("\\qc 0.00 kNm"));
    }
    else
    {
      // Cross pressure depends on the vertical force alone, so other components do not bring a
      // case into this table.
      if (std::fabs(value("Az")) < 0.001)
        continue;
      TextCell(Fmt("\\qc %i", i + 1));
      force(true, "Az");
    }
    // classes above 9 count from 10; a class without a name leaves the cell empty
    const int nClass = TRELM_GetInt(h, "kled");
    // For example 12 is looked up as 12 - 9 = 3, "kurz", while 7 has no name.
    const CString name = KledText(nClass > 9 ? nClass - 9 : nClass);
    TextCell("\\ql " + (name.IsEmpty() ? CString() : Tr(name)));
  }
  EndTable();
  Paragraph(0, "");

  // 13. the load pictures
  if (m_nBeamOutput & kBitLoadPictures)
    WriteLoadPictures(m_hInput, m_hData, m_hResult, 0, nCount, 5, 5.0, 0.0);
  Paragraph(0, "");
}

// CConnectionReport: the beam support's report (H7): a beam resting at its end on a formed steel
// part, on a sill or a support over cross pressure, in a notch or on a tenon of a main beam. This
// file holds the frame, the input section and the checks of the formed part and of cross pressure.
#include "CConnectionReport.h"

#include "CCrossTensionResult.h"
#include "CVerankerung.h"
#include "CVerbind.h"
#include "CVerstaerkung.h"
#include "ConnectionPicture.h"
#include "connection_rtf.h"
#include "toolbox_numeric.h"
#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Output bits of an own position ("Ausgabe").
constexpr int kBitMaterials = 1 << 0;
constexpr int kBitLoadPictures = 1 << 1;
constexpr int kBitGeometry = 1 << 2;
constexpr int kBitDecisive = 1 << 4;

const char* const kKindTitles[] = {"mit Stahlformteil", "über Querpressung", "mit Ausklinkung", "mit Zapfen"};
const char* const kVariants[] = {"Randbalken Mittelauflager", "Randbalken Endauflager", "Mittelbalken Mittelauflager",
                                 "Mittelbalken Endauflager", "Auflagerpressung"};

}  // namespace

TRELM_HANDLE CConnectionReport::ResultCase(long n) const
{
  return TRELM_FindFirstChild(ResultNode(), Fmt("LF_%ld", n));
}

void CConnectionReport::ReadBeamPart(CAnkerDaten& part) const
{
  part.Reset();
  part.ReadFromDocument(m_hInput, "Formteil");
  part.ReadFastenerResult(ResultNode(), "Formteil");
}

// ---- The writer

bool CConnectionReport::WriteReportBeamSupport(BYTE bAppend, int nReport)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  if (!hAnschluss)
    return false;
  const int nKind = TRELM_GetInt(hAnschluss, "Art");
  OpenReport("Name=Velk-Tirsk/H7%cTitel=Balkenauflager%cVersion=  %s%c%c", bAppend);
  // no report of its own and none to append to: nothing to write into
  if (!bAppend && !m_bOpened)
    return true;

  bool bDecisive = true;
  if (m_bOwnProgram)
    bDecisive = (TRELM_GetInt(m_hInput, "Ausgabe") & kBitDecisive) != 0;
  else
  {
    Paragraph(-2, RtfEscape(TRELM_GetString(m_hInput, "Name")));
    if ((m_strModuleName == "H2" || m_strModuleName == "H3") && nKind != 0)
      Paragraph(0, Tr("(Es wird ausschließlich die x-z-Ebene betrachtet.)"));
    if (!ResultNode())
    {
      // nothing calculated: the report that was opened here is closed all the same
      CloseReport(bAppend);
      return false;
    }
  }

  m_nVerfahren = m_bOwnProgram ? TRELM_GetInt(m_hInput, "Verfahren") : 1;
  SetupMember(m_hInput, 0, "balken_0", 0);
  if (!m_bOwnProgram)
    m_Members[0].h.SetValue(TRELM_GetDouble(m_hData, "h"));
  ReadAnnotations(5);
  if (m_bOwnProgram)
    WriteVariableBlock();

  WriteBeamSupportInput(nReport);

  switch (nKind)
  {
  case 0:
    WriteBeamSupportFormedPart();
    break;
  case 1:
    WriteBeamSupportCrossPressure(bDecisive, TRELM_GetInt(hAnschluss, "TypC"));
    break;
  case 2:
    WriteBeamSupportNotch(bDecisive);
    break;
  case 3:
    WriteBeamSupportTenon(bDecisive);
    break;
  default:
    break;
  }

  // the connection as a whole
  Paragraph(0, "");
  const SConnectionPicture picture{m_hInput, m_hData, m_hResult, 0, 0, 0, 1, -1 - nKind, 0};
  WritePicture(picture, "TirskGeomGraf.emf", 7.0, 0.0, false);
  Paragraph(0, "");

  if (m_bOwnProgram && nReport != 0 && !Annotation(4).IsEmpty())
    Paragraph(0, Annotation(4));
  CloseReport(bAppend);
  return true;
}

// ---- The input section

CString CConnectionReport::ReadReportClass(TRELM_HANDLE hAnschluss, int nOtherOutput)
{
  ListMoistureClasses();
  if (m_bOwnProgram)
  {
    m_nBeamOutput = TRELM_GetInt(m_hInput, "Ausgabe");
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  }
  else
  {
    m_nBeamOutput = nOtherOutput;
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));
  }
  // a class index beyond the norm's list names no class
  return m_nFeuchte < m_arrFeuchte.GetSize() ? Tr(m_arrFeuchte[m_nFeuchte]) : CString();
}

void CConnectionReport::WriteBeamSupportInput(int nReport)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const bool bFull = nReport != 0;

  // 1. the options and the class
  const CString className = ReadReportClass(hAnschluss, TRELM_GetInt(m_hInput, "Grafik") != 0 ? kBitGeometry : 0);

  // 2. to 4. kind, variant, geometry picture and the supporting member
  const int nKind = TRELM_GetInt(hAnschluss, "Art");
  const int nTypC = TRELM_GetInt(hAnschluss, "TypC");
  if (m_nBeamOutput & kBitGeometry)
    WriteGeometryGraphic(nKind, 0, 0.0, 15.0);
  SetupMember(m_hInput, 1, "balken_1", 0);

  // 5. and 6. headings, the kind and the variant
  if (bFull)
  {
    if (!Annotation(1).IsEmpty())
      Paragraph(0, Annotation(1));
    Paragraph(-2, Tr("Eingabedaten"));
    Paragraph(-3, Tr("Geometrie und Art der Berechnung") + ":");
  }
  Paragraph(0, "");
  BeginTable({4.75, 10.25});
  RowStyle(0);
  TextCell(Label("Balkenauflager"));
  // an unknown kind or variant keeps its row whole with an empty cell
  TextCell(nKind >= 0 && nKind <= 3 ? PlainLabel(kKindTitles[nKind]) : CString());
  if (nKind == 1)
  {
    TextCell(Label("Art des Anschlusses"));
    TextCell(nTypC >= 0 && nTypC <= 4 ? PlainLabel(kVariants[nTypC]) : CString());
  }

  // 7. the supported beam's size as the calling program has it
  if (!m_bOwnProgram)
  {
    CBauteil& beam = m_Members[nKind == 2 ? 1 : 0];
    beam.b.SetValue(TRELM_GetDouble(m_hData, "b"));
    beam.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }

  // 8. kind of calculation
  if (bFull)
  {
    TextCell(Label("Art der Berechnung"));
    TextCell(PlainLabel("Nachweis"));
    WriteDesignCodeLine(0);
    WriteEmptyLines(2);
    EndTable();
    if (!Annotation(2).IsEmpty())
      Paragraph(0, Annotation(2));
  }
  else
    EndTable();
  BeginTable({4.75, 10.25});
  RowStyle(0);

  // 9. and 10. the members
  const char* const label1 = nKind == 1 ? "Schwelle" : nKind == 2 ? "Balken" : "Hauptträger";
  const char* const label0 = nKind == 1 ? (nTypC == 4 ? "Stütze" : "Balken") : "Nebenträger";
  if (bFull || nKind == 1)
  {
    BeginTable({4.75, 4.5, 5.75});
    RowStyle(0);
    m_Members[1].WriteRtfSection(Tr(label1) + ":", className, FALSE, FALSE, "");
  }
  if (nKind != 2)
  {
    if (bFull)
    {
      // a blank row between the members; the support data's labels fit the second column
      WriteEmptyLines(3);
      BeginTable({4.75, 4.75, 6.5});
      RowStyle(0);
      m_Members[0].WriteRtfSection(Tr(label0) + ":", className, FALSE, FALSE, "");
      WriteEmptyLines(3);
    }
    else
    {
      BeginTable({4.75, 4.75, 6.5});
      RowStyle(0);
    }
  }

  // 11. the support data: a group label, a label and a value per row
  if (nKind == 0)
  {
    CAnkerDaten part;
    ReadBeamPart(part);
    TextCell(Label("Stahlformteil"));
    TextCell(Label("Hersteller"));
    TextCell(Fmt("\\ql %s", RtfEscape(part.Herst).GetString()));
    const struct
    {
      const char* label;
      const CString& value;
    } rows[] = {{"Art", part.Art}, {"Reihe", part.Reihe}, {"Typ", part.Typ}};
    for (const auto& row : rows)
    {
      WriteEmptyLines(1);
      TextCell(Label(row.label));
      TextCell(Fmt("\\ql %s", RtfEscape(row.value).GetString()));
    }
    WriteEmptyLines(1);
    TextCell(Label("Verbindungsmittel"));
    TextCell(Fmt("\\ql %s %s", RtfEscape(part.Herst).GetString(), RtfEscape(part.VM1).GetString()));
    if (!part.VM2.IsEmpty())
    {
      WriteEmptyLines(2);
      TextCell(Fmt("\\ql %s %s", RtfEscape(part.Herst).GetString(), RtfEscape(part.VM2).GetString()));
    }
  }
  else if (nKind == 1)
  {
    const auto row = [&](const char* label, LPCTSTR format, LPCTSTR key) {
      WriteEmptyLines(1);
      TextCell(Label(label));
      TextCell(Fmt(format, TRELM_GetDouble(hAnschluss, key)));
    };
    if (nTypC == 4)
    {
      row("Auflager", "\\ql t = %.1lf cm", "AufT");
      row("Abstand Stütze - Auflager", "\\ql l = %.1lf cm", "Abst");
    }
    else
    {
      if (TRELM_GetInt(hAnschluss, "Eine") == 0)
        row("Balkenabstand", "\\ql l = %.1lf cm", "Abst");
      row("Abst. Schw. - Last a. Balken", "\\ql l = %.1lf cm", "SAbst");
    }
  }
  else if (nKind == 2)
  {
    CVerstaerkung notch;
    notch.ReadFromDocument(m_hInput, TRELM_GetDouble(TRELM_GetRootElement(m_hInputDoc), "version"), "Ausklinkung",
                           FALSE);
    CVerbind& g = *notch.m_pGroup;
    g.SetDesignCode(m_nNorm, m_nNAD);
    g.SetConnectionSystem(10);
    g.SetMemberMaterials(m_Members[1].Mat, m_Members[1].Mat);
    if (!bFull)
    {
      BeginTable({4.75, 4.5, 5.75});
      RowStyle(0);
    }
    // label and value in the first two columns
    TextCell(Label("Auflager"));
    TextCell(Fmt("\\ql t = %.1lf cm", TRELM_GetDouble(hAnschluss, "AufT")));
    WriteEmptyLines(1);
    TextCell(Label("Ausklinkung"));
    TextCell(Fmt("\\ql c = %.1lf cm", notch.c.GetValue()));
    WriteEmptyLines(2);
    TextCell(Fmt("\\ql h{\\sub e} = %.1lf cm", notch.he.GetValue()));
    WriteEmptyLines(2);
    TextCell(Fmt("\\ql l{\\sub e} = %.1lf cm", notch.le.GetValue()));
    WriteEmptyLines(1);
    BeginTable({4.75, 10.25});
    RowStyle(0);
    TextCell(Label("Verstärkung"));
    if (notch.brac == 0)
      TextCell(PlainLabel("nicht vorhanden"));
    else if (notch.out != 0)
    {
      CStringArray materials, boards;
      ListMaterialsByNorm("Holz", "Natur- u. Brettschichtholz", materials, "H7", 1);
      ListBoardMaterials(boards, 1);
      materials.Append(boards);
      const CString board = notch.Mat >= 0 && notch.Mat < materials.GetSize() ? materials[notch.Mat] : CString();
      TextCell(Fmt("\\ql 2 x %s, b/t=%.1lf/%.1lfmm", RtfEscape(board).GetString(), notch.lb.GetValue(),
                   notch.tb.GetValue()));
    }
    else
    {
      // the reinforcing fasteners: a rod type on a row of its own, screws with their direction
      const bool bRods = g.IsGlued();
      if (bRods)
      {
        TextCell(PlainLabel(g.Type()));
        WriteEmptyLines(1);
      }
      static const char* const kBoltGrades[] = {"3.6", "4.6", "4.8", "5.6", "5.8", "8.8"};
      static const char* const kRodGrades[] = {"BSt420", "BSt500"};
      CString grade;
      if (g.IsBolt() || g.IsThreadedRod())
        grade = g.Fest >= 0 && g.Fest < 6 ? kBoltGrades[g.Fest] : "";
      else if (bRods)
        grade = g.Fest >= 0 && g.Fest < 2 ? kRodGrades[g.Fest] : "";
      TextCell(Fmt("\\ql %i x %s %s  %s", g.CountActiveFasteners(), Tr(g.Kind()).GetString(),
                   RtfEscape(g.SizeText(g.Durchm)).GetString(), grade.GetString()));
      if (g.IsScrew())
      {
        WriteEmptyLines(1);
        TextCell(PlainLabel(g.vonOben ? "von der Balkenoberseite her eingeschraubt"
                                      : "von der Balkenunterseite her eingeschraubt"));
      }
    }
  }
  else if (nKind == 3)
  {
    const auto row = [&](const char* group, const char* label, LPCTSTR format, LPCTSTR key) {
      if (group)
        TextCell(Label(group));
      else
        WriteEmptyLines(1);
      TextCell(Label(label));
      TextCell(Fmt(format, TRELM_GetDouble(m_hInput, key)));
    };
    row("Zapfen", "Breite", "\\ql b = %.1lf cm", "Zapfen_h");
    row(nullptr, "Länge", "\\ql l = %.1lf cm", "Zapfen_b");
    row(nullptr, "Tiefe", "\\ql t = %.1lf cm", "Zapfen_t");
    WriteEmptyLines(3);
    row("Lage des Zapfens", "Abstand v. OK NT", "\\ql h{\\sub o} = %.1lf cm", "Zapfen_ao");
    WriteEmptyLines(3);
    row("Höhenversatz der Träger", "Oberkante", "\\ql d{\\sub h} = %.1lf cm", "Zapfen_dh");
  }

  // 12. and 13. the materials
  EndTable();
  Paragraph(0, "");
  if (bFull && (m_nBeamOutput & kBitMaterials))
  {
    Paragraph(-3, "\\ql " + Tr("Materialien") + ":");
    if (m_nFeuchte != 0 && m_nNorm == 0)
    {
      Paragraph(0, Tr("Die zulässigen Spannungen sind nach DIN 1052 T1 5.1.7 abgemindert."));
      Paragraph(0, "");
    }
    const auto block = [&](const CString& material) {
      BeginMaterialTable();
      RowStyle(0);
      WriteMaterialBlock(material);
      EndTable();
      Paragraph(0, "");
    };
    const CString mat1 = m_Members[1].Mat, mat0 = m_Members[0].Mat;
    block(mat1);
    if (nKind != 2 && mat0 != mat1)
      block(mat0);
    Paragraph(0, "");
  }

  // 14. to 18. the internal forces
  int nRows = 0;
  if (bFull)
  {
    if (!Annotation(3).IsEmpty())
      Paragraph(0, Annotation(3));
    Paragraph(-3, "\\ql " + Tr("Schnittgrößen") + ":");
    if (m_nNorm == 0)
      WriteLoadClassLegend();
    nRows = BeamSupportRowCount(nKind, nTypC);
    WriteBeamSupportLoads(nKind, nTypC, nRows);
    if (m_nBeamOutput & kBitLoadPictures)
    {
      const double dWidth = nKind == 1 ? (nTypC == 4 ? 10.0 : 5.0) : 15.0;
      WriteLoadPictures(m_hInput, m_hData, m_hResult, nKind, nRows, 2, dWidth, 0.0);
    }
  }

  // 19. the tenon hole under SIA 265
  Paragraph(0, "");
  if (nKind == 3 && m_nNorm == 3)
  {
    Paragraph(0, Tr("Hinweis:"));
    Paragraph(0, Tr("Der Nachweis des Zapfenloches wird nicht geführt. Die SIA 265:2003 enthält keine Hinweise "
                    "hierauf."));
  }
}

int CConnectionReport::BeamSupportRowCount(int nKind, int nTypC) const
{
  const bool bInternal = nKind == 3 || (nKind == 1 && nTypC == 4);
  const char* const kA = m_bOwnProgram ? "Az" : "A";
  const char* const kN = m_bOwnProgram ? "Nb" : "N";
  const char* const kQ = m_bOwnProgram ? "Qz" : "Q";
  const char* const kM = m_bOwnProgram ? "My" : "M";
  const int nCount = LoadCaseBound(m_hData);
  int nRows = 0;
  for (int i = 0; i < nCount; ++i)
  {
    const TRELM_HANDLE h = m_hData ? TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", static_cast<long>(i))) : 0;
    if (!h)
      continue;
    bool bCounts = TRELM_GetDouble(h, kA) != 0.0 || TRELM_GetDouble(h, "Ax") != 0.0 || TRELM_GetDouble(h, "Ay") != 0.0;
    if (bInternal)
      bCounts = bCounts || TRELM_GetDouble(h, kN) != 0.0 || TRELM_GetDouble(h, kQ) != 0.0 ||
                TRELM_GetDouble(h, kM) != 0.0;
    if (bCounts)
      nRows = i + 1;
  }
  return nRows;
}

void CConnectionReport::WriteBeamSupportLoads(int nKind, int nTypC, int nRows)
{
  const char* const kA = m_bOwnProgram ? "Az" : "A";
  const char* const kN = m_bOwnProgram ? "Nb" : "N";
  const char* const kQ = m_bOwnProgram ? "Qz" : "Q";
  const char* const kM = m_bOwnProgram ? "My" : "M";
  const char* const kClass = m_bOwnProgram ? "HZ" : "kled";
  const CString duration = "\\qc " + Tr(m_nNorm == 3 ? "Lastfallart" : "Einwirkungsdauer");
  const CString lf = "\\qc " + Tr("LF");

  // the columns: heading cell, key and whether it is a moment
  struct Column
  {
    CString heading;
    const char* key;
    bool bMoment;
  };
  std::vector<Column> columns;
  std::vector<double> widths = {1.0};
  bool bOldNorm = false;
  const bool bInternal = nKind == 3 || (nKind == 1 && nTypC == 4 && TRELM_GetDouble(TRELM_FindFirstChild(m_hInput, "anschluss"), "ZaB") != 0.0);
  if (nKind == 0)
  {
    CAnkerDaten part;
    ReadBeamPart(part);
    columns.push_back({"\\qc A\\sub z,d", kA, false});
    if (part.Rd[2] > 0.01 || part.Rd[8] > 0.01)
      columns.push_back({"\\qc A\\sub x,d", "Ax", false});
    if (part.Rd[1] > 0.01 || part.Rd[7] > 0.01)
      columns.push_back({"\\qc A\\sub y,d", "Ay", false});
  }
  else if (bInternal)
  {
    bOldNorm = m_nNorm == 0;
    columns.push_back({bOldNorm ? "\\qc N" : "\\qc N\\sub d", kN, false});
    columns.push_back({bOldNorm ? "\\qc Q" : "\\qc V\\sub d", kQ, false});
    columns.push_back({bOldNorm ? "\\qc M" : "\\qc M\\sub d", kM, true});
    columns.push_back({bOldNorm ? "\\qc A" : "\\qc A\\sub d", kA, false});
  }
  else
  {
    bOldNorm = nKind == 1 && m_nNorm == 0;
    columns.push_back({bOldNorm ? "\\qc A" : "\\qc A\\sub d", kA, false});
  }
  for (size_t i = 0; i < columns.size(); ++i)
    widths.push_back(2.0);
  widths.push_back(bOldNorm ? 1.0 : 4.0);

  GetConnectionRtf().pBeginTable(static_cast<int>(widths.size()), widths.data());
  RowStyle(1);
  TextCell(lf);
  for (const Column& c : columns)
    TextCell(c.heading);
  TextCell(bOldNorm ? CString("\\qc H/HZ") : duration);
  RowStyle(0);
  for (int i = 0; i < nRows; ++i)
  {
    const TRELM_HANDLE h = m_hData ? TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", static_cast<long>(i))) : 0;
    TextCell(Fmt("\\qc %i", i + 1));
    for (const Column& c : columns)
      TextCell(Fmt(c.bMoment ? "\\qc %.2lf kNm" : "\\qc %.2lf kN", TRELM_GetDouble(h, c.key)));
    int nClass = TRELM_GetInt(h, kClass);
    if (m_nNorm != 0 && nClass > 9)
      nClass = 1;
    WriteLoadClassLine(nClass);
  }
  EndTable();
  Paragraph(0, "");
}

// ---- The formed part (kind 0)

double CConnectionReport::WriteFormedPartTable(const CAnkerDaten& part)
{
  BeginTable({1.25, 3.06, 3.06, 3.06, 3.06, 1.26});
  RowStyle(1);
  for (const char* heading : {"\\qc Rtg.", "\\qc F\\sub d", "\\qc R\\sub k", "\\qc R\\sub d", "\\qc rel. R\\sub d",
                              "\\qc KLED"})
    TextCell(Tr(heading));
  RowStyle(0);
  double dMax = 0.0;
  int nRows = 0;
  for (int i = 0; i < CAnkerDaten::kDirections; ++i)
  {
    if (!(part.Fd[i] > 0.001))
      continue;
    // the direction's last letter as its subscript: Fz reads F with the subscript z
    const CString name = RtfEscape(part.DirName[i]);
    const int n = name.GetLength();
    TextCell(n > 0 ? Fmt("\\qc %s{\\sub %s}", name.Left(n - 1).GetString(), name.Mid(n - 1).GetString())
                   : CString("\\qc "));
    TextCell(Fmt("\\qc %.2lf kN", part.Fd[i]));
    TextCell(Fmt("\\qc %.2lf kN", part.Rk[i]));
    TextCell(Fmt("\\qc %.2lf kN", part.Rd[i]));
    UtilisationCell(part.rRd[i]);
    TextCell(Fmt("\\qc %i", part.KLED[i]));
    dMax = std::max(dMax, part.rRd[i]);
    ++nRows;
  }
  // -1.0 marks a part without an interaction of its directions
  if (nRows > 1 && !IsWithinRelTolerance(part.rRdv, -1.0, 0.0001))
  {
    TextCell("\\qc " + Tr("Überl."));
    WriteEmptyLines(3);
    UtilisationCell(part.rRdv);
    TextCell(Fmt("\\qc %i", part.KLED_Rdv));
    dMax = std::max(dMax, part.rRdv);
  }
  EndTable();
  Paragraph(0, Tr("KLED: 0 = ständig, 1 = lang, 2 = mittel, 3 = kurz, 4 = sehr kurz, 5 = kurz / sehr kurz"));
  Paragraph(0, "");
  return dMax;
}

void CConnectionReport::WriteBeamSupportFormedPart()
{
  CAnkerDaten part;
  ReadBeamPart(part);
  WriteCheckHeader();
  Paragraph(0, "");

  CString need = Tr("Erforderliche Verbindungsmittel:");
  if (part.WithPartial)
    need += " " + Tr(part.Teil ? "Teilausnagelung gem. Zulassung" : "Vollausnagelung gem. Zulassung");
  else
  {
    need += Fmt(" %i %s ", part.Anz1, RtfEscape(part.VM1).GetString());
    if (!part.VM2.IsEmpty())
      need += Tr("und") + Fmt(" %i %s ", part.Anz2, RtfEscape(part.VM2).GetString());
    need += Tr("gem. Zulassung");
  }
  Paragraph(0, need);

  Paragraph(0, "");
  BeginTable({14.75});
  RowStyle(0);
  TextCell(Label("Gemäß der Zulassung ergibt sich"));
  const double dMax = WriteFormedPartTable(part);
  if (dMax > 1.0)
  {
    Paragraph(0, Fmt(("\\b " + Tr("Das Auflager mit %s %s ist nicht möglich.")).GetString(),
                     RtfEscape(part.Herst).GetString(), RtfEscape(part.Typ).GetString()));
    Paragraph(0, "");
  }
  WriteFormedPartCrossTension();

  // torsion of the main beam
  const TRELM_HANDLE hDecisive = ResultCase(0);
  bool bTorsion = false;
  for (int i = 0; i < 6; ++i)
    bTorsion = bTorsion || std::fabs(TRELM_GetDouble(hDecisive, Fmt("maxEMoment%i", i))) > 0.001 ||
               std::fabs(TRELM_GetDouble(hDecisive, Fmt("minEMoment%i", i))) > 0.001;
  if (bTorsion)
  {
    Paragraph(0, "");
    Paragraph(0, Tr("Der Hauptträger ist für die Aufnahme der folgenden Torsionsmomente nachzuweisen:"));
    for (int i = 0; i < 6; ++i)
      for (const char* key : {"maxEMoment%i", "minEMoment%i"})
      {
        const double m = TRELM_GetDouble(hDecisive, Fmt(key, i));
        if (std::fabs(m) > 0.001)
          Paragraph(0, Fmt("M{\\sub t, d} = %.3lf kNm, KLED = %s", m, KledText(i).GetString()));
      }
  }

  Paragraph(0, "");
  const int nNotes = TRELM_GetInt(m_hResult, "NumberOfNotes");
  for (int i = 0; i < nNotes; ++i)
    Paragraph(0, RtfEscape(TRELM_GetString(m_hResult, Fmt("Note%i", i))));
}

namespace {

// One member's cross-tension check in one load case.
struct CrossTensionRow
{
  long nCase = 0;
  double Ft = 0.0, R = 0.0, rel = 0.0;
};

// A member's cross-tension checks over the load cases, and the largest force of each
// load-duration class that a reinforcement would have to take.
struct MemberCrossTension
{
  std::vector<CrossTensionRow> rows;
  double V[6] = {};
};

}  // namespace

void CConnectionReport::WriteFormedPartCrossTension()
{
  // Every load case's own check ("LF_n"; a result of an earlier version only has "LF_0"), each
  // under its load case: every check the verdict counts stands in the report, whatever the part's
  // own verdict.
  const long nMax = TRELM_GetInt(ResultNode(), "maxLF");
  MemberCrossTension members[2];
  bool bAny = false;
  const auto take = [&](long n) {
    const TRELM_HANDLE hCase = ResultCase(n);
    if (!TRELM_FindFirstChild(hCase, "Querzug"))
      return;
    bAny = true;
    CCrossTensionResult q;
    q.ReadFromDocument(hCase, "Querzug");
    const struct
    {
      double kein, Ft, R, rel;
      const double* V;
    } c[2] = {{q.kein_H, q.Ft90d_H, q.R90d_H, q.rel_R90d_H, q.Ft90d_H_V}, {q.kein_N, q.Ft90d_N, q.R90d_N, q.rel_R90d_N, q.Ft90d_N_V}};
    for (int m = 0; m < 2; ++m)
    {
      MemberCrossTension& g = members[m];
      // a capacity not computed asks for no reinforcement: its check is not verified
      if (!NotComputed(c[m].rel))
        for (int v = 0; v < 6; ++v)
          g.V[v] = std::max(g.V[v], c[m].V[v]);
      if (c[m].kein == 0.0)
        g.rows.push_back({n, c[m].Ft, c[m].R, c[m].rel});
    }
  };
  for (long n = 1; n <= nMax; ++n)
    take(n);
  if (!bAny)
    take(0);

  if (!members[0].rows.empty() || !members[1].rows.empty())
    Paragraph(0, Tr("Nachweis des Querzuges infolge der Verankerung:"));
  const char* const labels[2] = {"Hauptträger", "Nebenträger"};
  for (int m = 0; m < 2; ++m)
  {
    const MemberCrossTension& g = members[m];
    if (g.rows.empty())
    {
      Paragraph(0, Tr(Fmt("Für den %s ist kein Querzugnachweis erforderlich.", labels[m])));
      continue;
    }
    bool bFailed = false, bNotComputed = false;  // a computed check above 1.0; one not computed
    BeginTable({4.75, 1.75, 0.5, 1.5, 1.25, 0.5, 1.75, 0.5, 1.5, 1.25});
    for (std::size_t i = 0; i < g.rows.size(); ++i)
    {
      const CrossTensionRow& row = g.rows[i];
      RowStyle(0);
      // a force above its resistance, or one not verified, colours the value and the limit side
      const bool bRowFailed = UtilisationExceeded(row.rel);
      bFailed = bFailed || (bRowFailed && !NotComputed(row.rel));
      bNotComputed = bNotComputed || NotComputed(row.rel);
      const CString mark = bRowFailed ? "\\cf6 " : "";
      TextCell(i == 0 ? Label(labels[m]) : CString());
      TextCell("\\ql F{\\sub t,90d}");
      TextCell("=");
      NumberCell(mark + "@2", row.Ft);
      TextCell("\\ql kN");
      TextCell(bRowFailed ? "\\cf6 >" : "\\f2 £");
      TextCell("\\ql " + mark + "R{\\sub t,90d}");
      TextCell(mark + "=");
      NumberCell(mark + "@2", row.R);
      TextCell("\\ql " + mark + "kN");
      // the utilisation with its verdict, under its load case
      TextCell(nMax > 1 && row.nCase > 0 ? Fmt("\\ql (%s %ld)", Tr("Lastfall").GetString(), row.nCase) : CString());
      TextCell(Fmt("\\ql %s F{\\sub t,90d}", Tr("rel.").GetString()));
      TextCell("=");
      TextCell(MarkedUtilisation("\\ql %.3lf", row.rel));
      TextCell("");
      TextCell(bRowFailed ? "\\cf6 >" : "\\f2 £");
      TextCell(bRowFailed ? "\\ql \\cf6 1.00" : "\\ql 1.00");
      WriteEmptyLines(3);
    }
    EndTable();
    if (bNotComputed)
      Paragraph(0, "\\cf6 " + Tr("Die Querzugtragfähigkeit ist nicht berechenbar: nicht nachgewiesen."));
    if (bFailed)
    {
      Paragraph(0, Tr(Fmt("Für den %s ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu bemessen "
                          "ist:",
                          labels[m])));
      for (int v = 0; v < 6; ++v)
        if (g.V[v] > 0.001)
          Paragraph(0, CrossTensionLine(g.V[v], v));
      Paragraph(0, "");
    }
  }
}

// ---- Cross pressure (kind 1)

void CConnectionReport::WriteCrossPressureRows(TRELM_HANDLE hCase, const CString& area, LPCTSTR pszFactor,
                                               LPCTSTR pszStress, LPCTSTR pszUtil, LPCTSTR pszUtilFormat)
{
  const double dStress = TRELM_GetDouble(hCase, pszStress);
  const double dUtil = TRELM_GetDouble(hCase, pszUtil);
  const double dFactor = TRELM_GetDouble(hCase, pszFactor);
  BeginTable({0.5, 5.0, 5.5});
  RowStyle(0);
  WriteEmptyLines(1);
  TextCell(Label("Wirksame Querdruckfläche"));
  TextCell(area);
  WriteEmptyLines(1);
  TextCell(Label("Querdruckbeiwert"));
  TextCell(Fmt("\\ql k{\\sub c,90} = %.2lf", dFactor));
  WriteEmptyLines(1);
  TextCell(Label("Vorh. Querdruckspannung"));
  TextCell(Fmt("\\ql {\\f2 s}{\\sub c,90,d} = %.2lf N/mm²", dStress));
  WriteEmptyLines(1);
  TextCell(Label("Zul. Querdruckspannung"));
  // the design strength behind the utilisation: stress / (utilisation · k_c,90)
  TextCell(Quotient("\\ql f{\\sub c,90,d} = %.2lf N/mm²", dStress, dUtil * dFactor));
  WriteEmptyLines(1);
  TextCell(Label("Auslastung Querdruck"));
  TextCell(CheckedUtilisation(pszUtilFormat, dUtil));
  EndTable();
  Paragraph(0, "");
}

void CConnectionReport::WriteBeamSupportCrossPressure(bool bDecisive, int nTypC)
{
  const TRELM_HANDLE hNode = ResultNode();
  const TRELM_HANDLE hDecisive = ResultCase(0);
  const long nPasses = bDecisive ? 1 : TRELM_GetInt(hNode, "maxLF");
  // In decisive-case mode each check takes its own load case from "LF_0".
  const auto caseOf = [&](long nPass, const char* key, bool bParagraph) {
    long n = nPass;
    if (bDecisive)
    {
      n = TRELM_GetInt(hDecisive, key);
      if (bParagraph)
        Paragraph(0, Fmt("%s: %i", Tr("Maßgebender Lastfall").GetString(), static_cast<int>(n)));
    }
    return n;
  };
  // the header also stands over a report without load cases
  WriteCheckHeader();
  for (long nPass = 1; nPass <= nPasses; ++nPass)
  {
    if (!bDecisive)
      Paragraph(-3, Fmt("%s %i", Tr("Lastfall").GetString(), static_cast<int>(nPass)));
    Paragraph(0, "");

    Paragraph(-4, Tr(nTypC == 4 ? "Nachweis der Querpressung des Balkens" : "Nachweis der Querpressung der Schwelle") +
                      ":");
    long n = caseOf(nPass, "v01", true);
    TRELM_HANDLE hCase = ResultCase(n);
    WriteCrossPressureRows(hCase, Fmt("\\ql %s = %.1lf cm²", "A{\\sub ef}", TRELM_GetDouble(hCase, "v13")), "v18",
                           "v07", "v11", "\\ql rel. {\\f2 s}{\\sub c,90,d} = %.3lf");
    if (nTypC != 4)
    {
      Paragraph(-4, Tr("Nachweis der Querpressung des Balkens") + ":");
      hCase = ResultCase(caseOf(nPass, "v02", true));
      WriteCrossPressureRows(hCase, Fmt("\\ql %s = %.1lf cm²", "A{\\sub ef}", TRELM_GetDouble(hCase, "v14")),
                             "v19", "v08", "v12", "\\ql rel. {\\f2 s}{\\sub c,90,d} = %.3lf");
      // with a span the sill is designed in bending (6.1.6) and shear (6.1.7) under the beams'
      // load as well: checks of the position that are printed with it
      if (TRELM_GetDouble(TRELM_FindFirstChild(m_hInput, "anschluss"), "SAbst") > 0.0)
      {
        Paragraph(-4, Tr("Nachweis der Schwelle") + ":");
        WriteStressChecks(bDecisive, nPass, {"v03", "v05", "v09", "v04", "v06", "v10"}, true);
      }
      continue;
    }

    // the beam under the post: its net section and stresses
    Paragraph(0, "");
    Paragraph(0, "");
    Paragraph(-4, Tr("Nachweis des Balkens") + ":");
    BeginTable({5.0, 1.0, 0.5, 1.5, 1.25});
    RowStyle(0);
    const struct
    {
      const char* label;
      const char* symbol;
      const char* key;
      const char* unit;
    } net[] = {{"Nettoquerschnitt", "\\ql A\\sub n", "v15", "\\ql cm²"},
               {"Nettoträgheitsmoment", "\\ql I\\sub n", "v16", "\\ql cm\\super 4"},
               {"Nettowiderstandsmoment", "\\ql W\\sub n", "v17", "\\ql cm³"}};
    for (const auto& row : net)
    {
      TextCell(Label(row.label));
      TextCell(row.symbol);
      TextCell("\\qc =");
      NumberCell("@1", TRELM_GetDouble(hCase, row.key));
      TextCell(row.unit);
    }
    EndTable();
    Paragraph(0, "");
    WriteStressChecks(bDecisive, nPass, {"v03", "v05", "v09", "v04", "v06", "v10"}, true);
  }
}

void CConnectionReport::WriteStressChecks(bool bDecisive, long nPass, const StressCheckKeys& keys, bool bBending)
{
  const TRELM_HANDLE hDecisive = ResultCase(0);
  BeginTable({4.25, 3.5, 3.75, 4.5});
  RowStyle(0);
  const auto check = [&](LPCTSTR pszCase, LPCTSTR pszText, LPCTSTR pszStress, LPCTSTR pszStrength, bool bStrength,
                         LPCTSTR pszStressKey, LPCTSTR pszRelKey) {
    const long n = bDecisive ? TRELM_GetInt(hDecisive, pszCase) : nPass;
    const TRELM_HANDLE hCase = ResultCase(n);
    const double dStress = TRELM_GetDouble(hCase, pszStressKey), dRel = TRELM_GetDouble(hCase, pszRelKey);
    // the load case of the row in decisive-case mode
    CString label = Tr(pszText);
    if (bDecisive)
      label += Fmt(" (%s %i)", Tr("LF").GetString(), static_cast<int>(n));
    TextCell("\\ql " + label + ":");
    TextCell(Fmt("\\ql %s = %.2lf N/mm²", pszStress, dStress));
    // the strength behind the utilisation: stress / utilisation (none to show without a stress)
    TextCell(bStrength && !(dStress == 0.0 && dRel == 0.0)
                 ? Quotient(Fmt("\\ql %s = %%.2lf N/mm²", pszStrength), dStress, dRel)
                 : CString());
    TextCell(CheckedUtilisation(Fmt("\\ql rel. %s = %%.3lf", pszStress), dRel));
  };
  if (bBending)
    check(keys.caseN, "Biegespannung", "{\\f2 s}{\\sub m,d}", "f{\\sub m,d}", true, keys.stressN, keys.relN);
  else
    check(keys.caseN, "Spannung aus N und M", "{\\f2 s}{\\sub N+M,d}", "", false, keys.stressN, keys.relN);
  check(keys.caseQ, "Schubspannung", "{\\f2 t}{\\sub d}", "f{\\sub v,d}", true, keys.stressQ, keys.relQ);
  EndTable();
  Paragraph(0, "");
}

// CConnectionReport: the step joint's report (H6): one strut, or two from both sides, let into a
// notched beam with a single or a double step; per load case the step checks of each strut and
// the net section of the beam.
#include "CConnectionReport.h"

#include "ConnectionPicture.h"
#include "connection_rtf.h"
#include "toolbox_utilities.h"

#include <trelm.h>

#include <algorithm>
#include <cmath>

namespace {

// Output bits of an own position ("Ausgabe").
constexpr int kBitGeometry = 1 << 0;
// Each bit switches one part of the report. kBitDecisive is different: it replaces the loop over
// the load cases by a single pass over the decisive ones.
constexpr int kBitLoadPictures = 1 << 1;
constexpr int kBitNetSection = 1 << 4;
constexpr int kBitDecisive = 1 << 5;

// A load case without any force: every one of its five forces exactly 0.0.
bool WithoutForces(TRELM_HANDLE hLoads)
{
  // The comparison is exact, so a force of 0.001 keeps the case. The load case passes and the
  // internal-force table share this test, so a case skipped in one is also left out of the other.
  for (const char* key : {"Nb", "Qz", "My", "N1", "N2"})
    if (TRELM_GetDouble(hLoads, key) != 0.0)
      return false;
  return true;
}

}  // namespace

// Reads the members and settings first, because the allowed depth and the later Write methods work
// from these fields, then writes input, load case passes and closing picture in that order. Both
// return paths give true, so the result does not tell whether anything was written.
bool CConnectionReport::WriteReportStepJoint(BYTE bAppend, int nReport)
{
  SetupMember(m_hInput, 0, "balken", 0);
  SetupMember(m_hInput, 1, "strebe_0", 0);
  SetupMember(m_hInput, 2, "strebe_1", 0);
  m_Members[1].Index = 1;
  m_Members[2].Index = 2;
  // the struts' numbers belong to this report only
  struct IndexReset
  {
    CBauteil* p1;
    CBauteil* p2;
    // Runs on the early return below as well, so the numbers 1 and 2 do not stay on the members
    // after this report.
    ~IndexReset() { p1->Index = p2->Index = 0; }
  } const indexReset{&m_Members[1], &m_Members[2]};

  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  if (m_bOwnProgram)
  {
    m_nStepOutput = TRELM_GetInt(m_hInput, "Ausgabe");
    // A negative index, as for a text not in the list, becomes 0, so m_nFeuchte is not negative
    // from here on.
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  }
  else
  {
    // Outside the own program no "Ausgabe" is read. With the decisive bit alone there is one pass,
    // without geometry, load pictures or net section.
    m_nStepOutput = kBitDecisive;
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));
  }
  m_nVerfahren = TRELM_GetInt(m_hInput, "Verfahren");
  m_nKeinKCR = TRELM_GetInt(hAnschluss, "keinKCR");
  m_nStepType = StepJointType(TRELM_GetString(hAnschluss, "Art"));
  m_bStepTwoStruts = TRELM_GetInt(hAnschluss, "Einseitig") == 0;
  m_bCheckMode = TRELM_GetInt(hAnschluss, "Nachweis") != 0;

  OpenReport("Name=Velk-Tirsk/H6%cTitel=Versatz%cVersion=  %s%c%c", bAppend);
  // Only a report that starts a document stops here when it was not opened; in append mode writing
  // goes on whatever m_bOpened says.
  if (!bAppend && !m_bOpened)
    return true;
  // the one allowed depth of report, check and calculation
  const double dAllowed =
      AllowedStepDepth(m_Members[0].h.GetValue(), m_Members[1].WinkG.GetValue(), m_bStepTwoStruts);
  ReadAnnotations(5);
  if (m_bOwnProgram)
    WriteVariableBlock();
  if (!bAppend && nReport == 0)
    Paragraph(0, "");
  // Report number 0 gets the short input part: the type of step and, in check mode, the given
  // depths. Any other number gets the full one.
  WriteStepJointInput(static_cast<BYTE>(nReport != 0));
  WriteStepJointPasses(dAllowed);

  Paragraph(0, "");
  const SConnectionPicture picture{m_hInput, m_hInput, m_hResult, 0, 0, 0, 1, 1, 0};
  WritePicture(picture, "TirskGeomGraf.emf", 7.0, 0.0, false);
  Paragraph(0, "");
  if (!Annotation(4).IsEmpty())
    Paragraph(0, Annotation(4));
  CloseReport(bAppend);
  return true;
}

// Load cases count from 1 in the results but from 0 in the input, so "LF_1" belongs to "lasten_0".
// With "maxLF" below 1 nothing is written, not even the heading.
void CConnectionReport::WriteStepJointPasses(double dAllowed)
{
  const long nMax = TRELM_GetInt(ResultNode(), "maxLF");
  if (nMax < 1)
    return;
  const bool bDecisive = (m_nStepOutput & kBitDecisive) != 0;
  // In decisive mode n = 1 is just the single turn of the loop; the case numbers actually reported
  // are read from "LFV1" and "LFV2" further down.
  const long nLast = bDecisive ? 1 : nMax;
  for (long n = 1; n <= nLast; ++n)
  {
    if (n == 1)
      Paragraph(-2, Tr(m_bCheckMode ? "Nachweis" : "Bemessung") + ":");
    // Stands ahead of the load case heading and inside the loop, so the note repeats in each pass,
    // including the pass of a case that is then skipped.
    if (m_bCheckMode)
    {
      Paragraph(0, "");
      Paragraph(0, Tr("Hinweis zur Vorholzlänge") + ":");
      Paragraph(0, Tr("Die Vorholzlänge sollte wegen der Gefahr von Trockenrissen nicht kleiner als 20 cm sein. Die "
                      "im folgenden angegebenen Vorholzlängen sind die rechnerisch und nicht die konstruktiv "
                      "erforderlichen."));
    }
    if (!bDecisive)
    {
      Paragraph(-3, Fmt("%s %i", Tr("Lastfall").GetString(), static_cast<int>(n)));
      if (const TRELM_HANDLE hLoads = TRELM_FindFirstChild(m_hInput, Fmt("lasten_%ld", n - 1)))
      {
        // The heading has already been written, so a case without forces leaves its heading with
        // nothing below it.
        if (WithoutForces(hLoads))
          continue;
        // raised allowable stresses exist under DIN 1052:1988 only
        if (m_nNorm == 0 && TRELM_GetInt(hLoads, "HZ") > 9)
          Paragraph(0, Tr("Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T1 5.1.6 erhöht."));
      }
    }
    if (m_bCheckMode && m_nKeinKCR == 1)
      Paragraph(0, Tr("Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe nicht "
                      "berücksichtigt."));
    Paragraph(0, "");
    Paragraph(0, Fmt("\\ql %s:", Tr(m_bStepTwoStruts ? "Strebe 1" : "Strebe").GetString()));
    // Each strut can have its own decisive case. With "LFV1" = 1 and "LFV2" = 2 the single pass
    // reports strut 1 from "LF_1" and strut 2 from "LF_2".
    bool bFailed = WriteStepJointStrut(1, bDecisive ? TRELM_GetInt(ResultNode(), "LFV1") : n, dAllowed);
    // The call has to stay left of the ||. The other way round, a failure of strut 1 would
    // short-circuit it, and strut 2 would be missing from the report and its "ok" left unset.
    if (m_bStepTwoStruts)
      bFailed = WriteStepJointStrut(2, bDecisive ? TRELM_GetInt(ResultNode(), "LFV2") : n, dAllowed) || bFailed;
    // A design that failed has no net section to show. In check mode the geometry is given, so the
    // section is written whatever the struts' result.
    if ((m_nStepOutput & kBitNetSection) && (m_bCheckMode || !bFailed))
      WriteStepJointNetSection(n, bDecisive);
  }
}

// Returns true when, in design mode, the step cannot take the strut's load; the caller then drops
// the net section. Besides writing text, the single step's design branch also stores its verdict
// as "ok" in the result node of the load case.
bool CConnectionReport::WriteStepJointStrut(int nStrut, long nCase, double dAllowed)
{
  const bool b1 = nStrut == 1;
  const TRELM_HANDLE hNode = TRELM_FindFirstChild(ResultNode(), Fmt("LF_%ld", nCase));
  const TRELM_HANDLE hLoads = TRELM_FindFirstChild(m_hInput, Fmt("lasten_%ld", nCase - 1));
  const TRELM_HANDLE hStrut = TRELM_FindFirstChild(m_hInput, b1 ? "strebe_0" : "strebe_1");
  const auto V = [&](LPCTSTR key1, LPCTSTR key2) { return TRELM_GetDouble(hNode, b1 ? key1 : key2); };
  const double N = TRELM_GetDouble(hLoads, b1 ? "N1" : "N2");
  // R is the capacity of the whole step; Rv and Rh are the shares of the front and rear faces,
  // which matter for the double steps alone.
  const double R = V("zulN1", "zulN2"), Rv = V("zulN1v", "zulN2v"), Rh = V("zulN1h", "zulN2h");
  const double tv = V("tv1v", "tv2v"), th = V("tv1h", "tv2h"), lv = V("lv1v", "lv2v"), lh = V("lv1h", "lv2h");
  const double dFaktor = TRELM_GetDouble(hNode, "FaktorHZ");
  const int nCaseArg = static_cast<int>(nCase);
  if (!b1)
    Paragraph(0, Tr("Strebe 2") + ":");

  // Types up to 3 have a single face and return inside this block; the higher types go on to the
  // two-face part below.
  if (m_nStepType <= 3)
  {
    const int nStressKind = m_nStepType == 1 ? 2 : 1;
    if (m_bCheckMode)
    {
      WriteSingleStepCheck(nStrut, nCaseArg, dFaktor, nStressKind, dAllowed);
      return false;
    }
    // The comparison is strict: with 6.0 cm allowed, a required 6.0 cm passes and 6.5 cm fails.
    // This test comes before the length test, so a strut failing both reports just the depth.
    if (tv > dAllowed)
    {
      TRELM_SetInt(hNode, "ok", 0);
      Paragraph(0, Tr(b1 ? "Die Lasten der Strebe 1 können durch den Versatz nicht aufgenommen werden."
                         : "Die Lasten der Strebe 2 können durch den Versatz nicht aufgenommen werden."));
      Paragraph(0, Fmt("%s t{\\sub v} = %.1lf cm > %s t{\\sub v} = %.1lf cm",
                       Tr("Die erforderliche Versatztiefe beträgt erf.").GetString(), RequiredValue(tv, 1),
                       Tr("zul.").GetString(),
                       dAllowed));
      Paragraph(0, "");
      return true;
    }
    // The fore-wood may be at most eight times the step depth: at 5.0 cm the limit is 40.0 cm, so
    // 40.5 cm fails. "ok" becomes 0, yet the return value is false, and the net section is
    // therefore still written.
    if (lv > 8.0 * tv)
    {
      TRELM_SetInt(hNode, "ok", 0);
      Paragraph(0, Tr(b1 ? "Die Lasten der Strebe 1 können aufgrund zu großer Vorholzlänge nicht aufgenommen werden."
                         : "Die Lasten der Strebe 2 können aufgrund zu großer Vorholzlänge nicht aufgenommen werden."));
      return false;
    }
    // Turns a nonzero "ok" into 1 but leaves a 0 as it is. Both struts may share this node, so a
    // passing strut 2 must not undo the 0 that strut 1 has just set.
    if (hNode)
      TRELM_SetInt(hNode, "ok", TRELM_GetInt(hNode, "ok") != 0 ? 1 : 0);
    WriteSingleStepCheck(nStrut, nCaseArg, dFaktor, nStressKind, dAllowed);
    return false;
  }

  // the faces share the strut force in the ratio of their capacities
  const double Fv = R != 0.0 ? std::fabs(Rv * N / R) : 0.0;
  // A total capacity of 0 gives 0 instead of a division by zero. Example: Rh = 10, R = 30 and N =
  // -30 give |10 · -30 / 30| = 10 kN on the rear face; fabs drops the sign of the compression
  // force.
  const double Fh = R != 0.0 ? std::fabs(Rh * N / R) : 0.0;
  bool bFailed = false;
  if (m_bCheckMode)
  {
    // When the rear face alone accounts for the whole capacity, its fore-wood length governs. The
    // two face tables then give way to an explanation and that length.
    if (Rh == R)
    {
      Paragraph(0, Tr("Maßgebend ist die Forderung, dass die Vorholzlänge des hinteren Versatzes für die gesamte "
                      "Horizontalkraft aus vorderem und hinterem Versatz zu bemessen ist. Daraus ergibt sich die "
                      "zulässige Strebenkraft."));
      Paragraph(0, Fmt("max. l{\\sub v,2} = 8*t{\\sub v,2} = %.1lf cm", lh));
      Paragraph(0, "");
    }
    else
    {
      // Check mode hands over the depths entered for the strut, "tvv" in front and "tvh" at the
      // rear; the design branch below passes the calculated ones instead.
      WriteDoubleStepFaceCheck(1, nStrut, Rv, lv, TRELM_GetDouble(hStrut, "tvv"), Fv, dFaktor, nCaseArg, dAllowed);
      Paragraph(0, "");
      WriteDoubleStepFaceCheck(0, nStrut, Rh, lh, TRELM_GetDouble(hStrut, "tvh"), Fh, dFaktor, nCaseArg, dAllowed);
    }
  }
  else if (R >= std::fabs(N) && 8.0 * th >= lh && 8.0 * tv >= lv)
  {
    // Reached when the capacity covers the force and both lengths keep to eight times their depth,
    // equality included. A rear depth of 2.0 cm allows 16.0 cm, so 16.5 cm leads to the failure
    // text even if the capacity suffices.
    WriteDoubleStepFaceCheck(1, nStrut, Rv, lv, tv, Fv, dFaktor, nCaseArg, dAllowed);
    WriteDoubleStepFaceCheck(0, nStrut, Rh, lh, th, Fh, dFaktor, nCaseArg, dAllowed);
  }
  else
  {
    Paragraph(0, Tr(b1 ? "Die Last der Strebe 1 kann durch den Versatz nicht aufgenommen werden."
                       : "Die Last der Strebe 2 kann durch den Versatz nicht aufgenommen werden."));
    Paragraph(0, "");
    bFailed = true;
  }
  BeginStepTable();
  // Written for a failed strut too, so the reader sees by how much |N| exceeds the capacity, or
  // that a length was the cause.
  FormatCheckCell(Tr("Aufnehmbare Strebenkraft") + ":", StepSymbol("vorh N{\\sub D}"), 2, std::fabs(N),
                  StepSymbol("zul N{\\sub D}"), R, "kN", true);
  EndTable();
  Paragraph(0, "");
  return bFailed;
}

void CConnectionReport::WriteStepJointNetSection(long nCase, bool bDecisive)
{
  const TRELM_HANDLE hRoot = ResultNode();
  const auto node = [&](long n) { return TRELM_FindFirstChild(hRoot, Fmt("LF_%ld", n)); };
  TRELM_HANDLE hStress = node(nCase), hShear = node(nCase);
  // Stress and shear can be decisive in different load cases, so a decisive check reads two nodes.
  // A decisive design takes both from "LF_0"; outside decisive mode both handles stay on the
  // case's own node.
  if (bDecisive && m_bCheckMode)
  {
    hStress = node(TRELM_GetInt(hRoot, "LFS"));
    hShear = node(TRELM_GetInt(hRoot, "LFT"));
  }
  else if (bDecisive)
    hStress = hShear = node(0);

  Paragraph(0, Tr("Nachweis des eingeschnittenen Holzes") + ":");
  BeginStepTable();
  // Five filled and five empty cells make up the ten columns of the step table. A different number
  // would shift the rows that follow.
  const auto row = [&](LPCTSTR pszLabel, LPCTSTR pszSymbol, LPCTSTR pszTemplate, double dValue, LPCTSTR pszUnit) {
    TextCell(Label(pszLabel));
    TextCell(pszSymbol);
    TextCell("=");
    NumberCell(pszTemplate, dValue);
    TextCell(pszUnit);
    WriteEmptyLines(5);
  };
  const double b = m_Members[0].b.GetValue();
  const double hn = TRELM_GetDouble(hStress, "h");
  row("Nettohöhe", m_bCheckMode ? "\\ql h\\sub N" : "\\ql h\\sub n", "@1", hn, "\\ql cm");
  // check mode: the net values from the net height; design mode: as the calculation gave them
  row("Nettofläche", "\\ql A\\sub n", "@2", m_bCheckMode ? SectionArea(b, hn) : TRELM_GetDouble(hStress, "A"),
      "\\ql cm²");
  row("Nettowiderstandsmoment", "\\ql W\\sub n", "@2",
      m_bCheckMode ? SectionModulus(b, hn) : TRELM_GetDouble(hStress, "W"), "\\ql cm³");
  FormatCheckCell(Tr("Spannung aus N und M") + ":", StepSymbol("vorh rel{\\f2 s}"), 2,
                  ShownUtilisation(TRELM_GetDouble(hStress, "relSigmaNM"), 2), StepSymbol("zul rel{\\f2 s}"), 1.0, "",
                  true);
  FormatCheckCell(Tr("Schubspannung") + ":", StepSymbol("vorh rel{\\f2 t}"), 2,
                  ShownUtilisation(TRELM_GetDouble(hShear, "relTau"), 2), StepSymbol("zul rel{\\f2 t}"), 1.0, "", true);
  EndTable();
  Paragraph(0, "");
}

// With bFull 0 the method ends after the first tables. The full form adds member sections,
// annotations, materials and internal forces.
void CConnectionReport::WriteStepJointInput(BYTE bFull)
{
  const TRELM_HANDLE hBeam = TRELM_FindFirstChild(m_hInput, "balken");
  const CString classText = MoistureClassText();
  const bool bTwo = m_bStepTwoStruts;

  if (bFull)
  {
    if (m_nStepOutput & kBitGeometry)
      WriteGeometryGraphic(0, 0, 0.0, 10.0);
    WriteInputHeadings();
  }
  BeginTable({4.75, 10.25});
  RowStyle(0);
  TextCell(Label("Art des Versatzes"));
  CString name = Tr(StepJointTypeName(m_nStepType));
  // The type name follows an adjective here, so "Doppelter Stirnversatz" has to read "Einseitiger
  // doppelter Stirnversatz". The replacement works on the translated text and affects every
  // capital D in it.
  name.Replace("D", "d");
  TextCell("\\ql " + Tr(bTwo ? "Zweiseitiger" : "Einseitiger") + " " + name);
  if (bFull)
  {
    TextCell(Label("Art der Berechnung"));
    TextCell(PlainLabel(m_bCheckMode ? "Nachweis" : "Bemessung"));
    WriteDesignCodeLine(FALSE);
    WriteEmptyLines(2);
  }

  // Each line fills the three columns: an empty cell, the label and the value. The depth belongs
  // to the strut, while the fore-wood length is the beam's and so is the same for both struts.
  const auto givenRows = [&](LPCTSTR pszStrut) {
    WriteEmptyLines(1);
    TextCell(Label("Versatztiefe"));
    TextCell(Fmt("\\ql %.1lf cm", TRELM_GetDouble(TRELM_FindFirstChild(m_hInput, pszStrut), "tvv")));
    WriteEmptyLines(1);
    TextCell(Label("Vorholzlänge"));
    TextCell(Fmt("\\ql %.1lf cm", TRELM_GetDouble(hBeam, "lv")));
  };
  BeginTable({4.75, 4.5, 5.75});
  RowStyle(0);
  if (bFull)
  {
    m_Members[0].WriteRtfSection(Tr("Eingeschnittenes Holz") + ":", classText, FALSE, FALSE, "");
    WriteEmptyLines(3);
    m_Members[1].WriteRtfSection(Tr(bTwo ? "Strebe 1" : "Strebe") + ":", classText, FALSE, TRUE,
                                 Tr("Strebenneigung") + ":");
  }
  if (m_bCheckMode)
    givenRows("strebe_0");
  if (bTwo)
  {
    if (bFull)
    {
      WriteEmptyLines(3);
      m_Members[2].WriteRtfSection(Tr("Strebe 2") + ":", classText, FALSE, TRUE, Tr("Strebenneigung") + ":");
    }
    else
    {
      BeginTable({4.75, 4.5, 5.75});
      RowStyle(0);
    }
    if (m_bCheckMode)
      givenRows("strebe_1");
  }
  EndTable();
  if (!bFull)
    return;

  if (!Annotation(2).IsEmpty())
    Paragraph(0, Annotation(2));
  if (m_nStepOutput & kBitGeometry)
  {
    Paragraph(0, "");
    Paragraph(-3, Tr("Materialien") + ":");
    if (m_nFeuchte != 0 && m_nNorm == 0)
    {
      Paragraph(0, Tr("Die zulässigen Spannungen sind nach DIN 1052 T1 5.1.7 abgemindert."));
      Paragraph(0, "");
    }
    const CString beam = m_Members[0].Mat, strut1 = m_Members[1].Mat, strut2 = m_Members[2].Mat;
    const auto block = [&](const CString& material) {
      BeginMaterialTable();
      RowStyle(0);
      WriteMaterialBlock(material);
      EndTable();
      Paragraph(0, "");
    };
    block(beam);
    // Each material is described once. A C24 beam with two C30 struts gives two blocks, and strut
    // 2 is compared with both the beam and strut 1 before it gets its own.
    if (strut1 != beam)
      block(strut1);
    if (bTwo && strut2 != strut1 && strut2 != beam)
      block(strut2);
  }

  if (!Annotation(3).IsEmpty())
    Paragraph(0, Annotation(3));
  Paragraph(-3, Tr("Schnittgrößen") + ":");
  WriteStepJointLoadTable();
  if (m_nStepOutput & kBitLoadPictures)
  {
    Paragraph(0, "");
    WriteLoadPictures(m_hInput, m_hInput, m_hResult, 0, TRELM_GetInt(ResultNode(), "maxLF"), 0, 10.0, 0.0);
  }
  Paragraph(0, "");
}

void CConnectionReport::WriteStepJointLoadTable()
{
  const bool b1988 = m_nNorm == 0;
  const bool bTwo = m_bStepTwoStruts;
  const auto heading = [&](LPCTSTR pszText) { TextCell("\\qc " + Tr(pszText)); };
  if (b1988)
  {
    BeginTable({1.0, 6.0, 2.0, 1.0});
    RowStyle(0);
    const char* const legend[5][2] = {{"\\qc H", "Lastfall H"},
                                      {"\\qc HZ", "Lastfall HZ"},
                                      {"\\qc HZS", "Lastfall HZ, waagerechte Stoßlast"},
                                      {"\\qc HZE", "Lastfall HZ, Erdbebenlast"},
                                      {"\\qc HZM", "Lastfall HZ, Montage/Transport"}};
    for (int i = 0; i < 5; ++i)
    {
      TextCell(legend[i][0]);
      TextCell(PlainLabel(legend[i][1]));
      // the last row's two empty cells are the first of the six that follow it
      if (i < 4)
        WriteEmptyLines(2);
    }
    // Two cells complete the HZM row and the other four form a blank row between the legend and
    // the headings.
    WriteEmptyLines(6);
    // With one strut the table stays open, because its widths 1, 6, 2, 1 already fit the heading
    // row. Two struts need a fifth column and hence a new table.
    if (bTwo)
      EndTable();
  }
  const double dClass = b1988 ? 1.0 : 4.0;
  // The 6.0 column spans the three 2.0 columns for N, Q and M in the row below; changing one width
  // means changing the others.
  if (bTwo)
    BeginTable({1.0, 6.0, 2.0, 2.0, dClass});
  else if (!b1988)
    BeginTable({1.0, 6.0, 2.0, dClass});
  RowStyle(1);
  TextCell("");
  heading("Eingeschnittenes Holz");
  heading("Strebe 1");
  if (bTwo)
    heading("Strebe 2");
  TextCell("");
  if (bTwo)
    BeginTable({1.0, 2.0, 2.0, 2.0, 2.0, 2.0, dClass});
  else
    BeginTable({1.0, 2.0, 2.0, 2.0, 2.0, dClass});
  RowStyle(1);
  heading("LF");
  const char* const kSymbols1988[4] = {"\\qc N", "\\qc Q", "\\qc M", "\\qc N"};
  const char* const kSymbols[4] = {"\\qc Nd", "\\qc Vd", "\\qc Md", "\\qc Nd"};
  const char* const kSymbolsTwo[4] = {"\\qc N\\sub d", "\\qc V\\sub d", "\\qc M\\sub d", "\\qc N\\sub d"};
  const char* const* symbols = b1988 ? kSymbols1988 : bTwo ? kSymbolsTwo : kSymbols;
  for (int i = 0; i < 4; ++i)
    TextCell(symbols[i]);
  if (bTwo)
    TextCell(symbols[3]);
  if (b1988)
    TextCell("\\qc H/HZ");
  else
    heading(m_nNorm == 3 ? "Lastfallart" : "Einwirkungsdauer");

  RowStyle(0);
  const long nMax = TRELM_GetInt(ResultNode(), "maxLF");
  for (long j = 0; j < nMax; ++j)
  {
    const TRELM_HANDLE h = TRELM_FindFirstChild(m_hInput, Fmt("lasten_%ld", j));
    // Skipped cases keep their number, since the printed one comes from j: if case 1 has no
    // forces, the table starts with 2.
    if (!h || WithoutForces(h))
      continue;
    TextCell(Fmt("\\qc %i", static_cast<int>(j + 1)));
    TextCell(Fmt("\\qc %.2lf kN", TRELM_GetDouble(h, "Nb")));
    TextCell(Fmt("\\qc %.2lf kN", TRELM_GetDouble(h, "Qz")));
    TextCell(Fmt("\\qc %.2lf kNm", TRELM_GetDouble(h, "My")));
    TextCell(Fmt("\\qc %.2lf kN", TRELM_GetDouble(h, "N1")));
    if (bTwo)
      TextCell(Fmt("\\qc %.2lf kN", TRELM_GetDouble(h, "N2")));
    int nClass = TRELM_GetInt(h, "HZ");
    // Codes above 9 belong to the 1988 standard, so under the other standards they are shown as
    // class 1.
    if (!b1988 && nClass > 9)
      nClass = 1;
    WriteLoadClassLine(nClass);
  }
  EndTable();
}

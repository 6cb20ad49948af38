// CConnectionReport: the report of glued-in rods (H10): rods glued into the end of one member,
// shown with the decisive load combination and rod of each failure mode.
#include "CConnectionReport.h"

#include "CLKData.h"
#include "ConnectionPicture.h"
#include "connection_rtf.h"

#include <dorsel.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// Output bits of an own position ("Ausgabe").
constexpr int kBitMaterials = 1 << 0;
constexpr int kBitLoads = 1 << 1;
constexpr int kBitPicture = 1 << 2;
// "Ausgabe" is a bit mask, so blocks can be combined freely: 32 asks for the combination protocols
// alone, 6 for the loads together with the picture.
constexpr int kBitCombinationRules = 1 << 5;

// A stored binary block of "rtfFiles" saved as a file; false when there is none or it could not
// be written (nothing is left behind then).
bool SaveStoredBlock(TRELM_HANDLE hFiles, LPCTSTR pszKey, const CString& file)
{
  // A null handle counts as length 0, so a missing "rtfFiles" element and an absent or empty block
  // take the same early return, before the length is converted to an unsigned size.
  const int nLength = hFiles ? TRELM_GetBinDataLength(hFiles, pszKey) : 0;
  if (nLength <= 0 || file.IsEmpty())
    return false;
  std::vector<char> bytes(static_cast<size_t>(nLength));
  TRELM_GetBinData(hFiles, pszKey, bytes.data());
  FILE* f = std::fopen(file, "wb");
  if (!f)
    return false;
  const bool bWritten = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands on the left of the || so that the file is closed after a short write too. Its
  // own failure also counts, because buffered bytes may reach the disk only on closing.
  if (std::fclose(f) != 0 || !bWritten)
  {
    // The error_code overload reports instead of throwing, so even a removal that fails ends in a
    // plain false for the caller.
    std::error_code ec;
    std::filesystem::remove(file.GetString(), ec);
    return false;
  }
  return true;
}

// The load elements of the position: own positions the children "last" of the data's "Lasten",
// other callers the children "lasten_0", "lasten_1" … of the data element.
std::vector<TRELM_HANDLE> GluedRodLoads(TRELM_HANDLE hData, bool bOwn)
{
  std::vector<TRELM_HANDLE> loads;
  if (!hData)
    return loads;
  if (bOwn)
  {
    const TRELM_HANDLE hLasten = TRELM_FindFirstChild(hData, "Lasten");
    for (TRELM_HANDLE h = TRELM_FindFirstChild(hLasten, "last"); h; h = TRELM_FindNextChild(h, "last"))
      loads.push_back(h);
    return loads;
  }
  // Counting ends at the first number without an element: with lasten_0, lasten_1 and lasten_3 the
  // list holds two loads and lasten_3 is not reached.
  for (long i = 0;; ++i)
  {
    const TRELM_HANDLE h = TRELM_FindFirstChild(hData, CConnectionReport::Fmt("lasten_%ld", i));
    if (!h)
      break;
    loads.push_back(h);
  }
  return loads;
}

// Bounds-checked access for lists that are indexed with numbers from the document. An index below
// 0 or past the end is reported to the debugger and gives an empty string, so the caller still
// writes its cell and the table row keeps its width.
CString At(const CStringArray& list, int nIndex)
{
  if (nIndex >= 0 && nIndex < list.GetSize())
    return list[nIndex];
  OutputDebugStringA(CConnectionReport::Fmt("Verbindungsbericht: Index %d außerhalb der Liste", nIndex));
  return CString();
}

}  // namespace

// Starts the input part; WriteGluedRodsInput calls it only when the input data is printed, and
// begins its first table right after the closing empty paragraph.
void CConnectionReport::WriteInputHeadings()
{
  if (!Annotation(1).IsEmpty())
    Paragraph(0, Annotation(1));
  Paragraph(-2, Tr("Eingabedaten"));
  Paragraph(-3, Tr("Geometrie und Art der Berechnung") + ":");
  Paragraph(0, "");
}

// Depends on m_nFeuchte, which WriteGluedRodsInput sets before it writes the member's rows. A
// class number past the end of the list is caught by At rather than read beyond the array.
CString CConnectionReport::MoistureClassText() const
{
  return Tr(At(m_arrFeuchte, m_nFeuchte));
}

// Restores the member and the rods from the document, lets WriteGluedRodsInput print them, then
// prints the results of the decisive rods and, where wanted, a closing picture. An nReport of 0
// drops the input data and the own program's closing picture, while the fastener table and the
// results remain. Nothing is calculated anew here: apart from the tensile strength, the figures
// are read from the result node.
bool CConnectionReport::WriteReportGluedRods(BYTE bAppend, int nReport)
{
  OpenReport("Name=Velk-Tirsk/H10%cTitel=Eingeklebte stiftförmige Verbindungsmittel%cVersion=  %s%c%c", bAppend);
  // A report of its own that was not opened is no failure for the caller: nothing is written and
  // the result is still true. An appended report goes on regardless of m_bOpened.
  if (!bAppend && !m_bOpened)
    return true;
  // Has to come before the first Annotation call. Annotation 1 precedes the input headings, 2
  // follows the member, 3 follows the fastener table, and 4 closes the report.
  ReadAnnotations(5);
  bool bPicture = false;
  if (m_bOwnProgram)
    m_nVerfahren = TRELM_GetInt(m_hInput, "Verfahren");
  else
  {
    Paragraph(0, "");
    Paragraph(-2, RtfEscape(TRELM_GetString(m_hInput, "Name")));
    bPicture = TRELM_GetInt(m_hInput, "Grafik") != 0;
    m_nVerfahren = 1;
  }

  // the member and the rods as the calculation set them up
  m_Members[0].ReadFromDocument(m_hInput, "balken", FALSE);
  if (!m_bOwnProgram)
  {
    // For other callers the width and height of the data element replace those just read from
    // "balken". This must happen before the height is fetched below, or the group would be set up
    // with the wrong member size.
    m_Members[0].b.SetValue(TRELM_GetDouble(m_hData, "b"));
    m_Members[0].h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  SetupMemberMaterial(0, 0);
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  m_bCheckMode = TRELM_GetInt(hAnschluss, "Nachweis") != 0;
  m_nDesignTask1 = TRELM_GetInt(hAnschluss, "BemAuf");
  SetGroupMembers(0, 0, -1);
  CVerbind& g = m_Groups[0];
  // Fetched only now, after a possible replacement from the data element; both member sizes of the
  // group use this one height.
  const double h = m_Members[0].h.GetValue();
  g.SetMemberSize(true, g.lad.GetValue(), h);
  g.SetMemberSize(false, 10.0, h);
  SetupJointPart(0, 100, false, false, 0, "");

  if (m_bOwnProgram)
    WriteVariableBlock();
  if (!bAppend && nReport == 0)
    Paragraph(0, "");
  // Also sets m_nFeuchte and writes the fastener table, so it is called for every nReport; the
  // argument only decides whether the input data around that table appears.
  WriteGluedRodsInput(static_cast<BYTE>(nReport != 0));

  const TRELM_HANDLE hRoot = ResultNode();
  // Resolves a decisive rod in two steps: the root holds the number of the combination and the
  // number of the rod, and these form the element names. With maxRAXL = 1 and maxRAXS = 0 the
  // result is the element St_0 below LK_1.
  const auto rod = [&](LPCTSTR pszCase, LPCTSTR pszRod) {
    const TRELM_HANDLE hCase = TRELM_FindFirstChild(hRoot, Fmt("LK_%ld", static_cast<long>(TRELM_GetInt(hRoot, pszCase))));
    return TRELM_FindFirstChild(hCase, Fmt("St_%ld", static_cast<long>(TRELM_GetInt(hRoot, pszRod))));
  };
  // Each failure mode has its own pair of numbers, so the three handles may point to different
  // rods in different combinations. Values must be taken from the handle of their own mode.
  const TRELM_HANDLE hAx = rod("maxRAXL", "maxRAXS");
  const TRELM_HANDLE hLa = rod("maxRLAL", "maxRLAS");
  const TRELM_HANDLE hK = rod("maxRKL", "maxRKS");

  if (m_bCheckMode)
    Paragraph(-2, Tr("Nachweis") + ":");
  else
  {
    const auto heading = [&](LPCTSTR pszHeading, LPCTSTR pszIntro) {
      Paragraph(-2, Tr(pszHeading) + ":");
      Paragraph(0, "");
      Paragraph(0, Tr(pszIntro) + ":");
    };
    // The design task decides which result was dimensioned: 0 the spacings, 1 the numbers in both
    // directions, and any other value the diameter.
    if (m_nDesignTask1 == 0)
    {
      heading("Bemessung der erforderlichen Abstände", "Erforderliche bzw. max. mögliche Abstände");
      Paragraph(0, Fmt("ay = %.1lf cm", TRELM_GetDouble(hRoot, "ay")));
      Paragraph(0, Fmt("az = %.1lf cm", TRELM_GetDouble(hRoot, "az")));
    }
    else if (m_nDesignTask1 == 1)
    {
      heading("Bemessung der erforderlichen Anzahl", "Erforderliche bzw. max. mögliche Anzahl");
      Paragraph(0, Fmt("%s = %i", Tr("Anzahl y-Richtung").GetString(), TRELM_GetInt(hRoot, "AnzY")));
      Paragraph(0, Fmt("%s = %i", Tr("Anzahl z-Richtung").GetString(), TRELM_GetInt(hRoot, "AnzZ")));
    }
    else
    {
      Paragraph(-2, Tr("Bemessung des erforderlichen Durchmessers") + ":");
      Paragraph(0, "");
      const CString size = RtfEscape(g.SizeText(TRELM_GetInt(hRoot, "Durchm")));
      // The unit belongs to the format and not to the size text: fasteners of Typ 0 print the size
      // alone, the others get "cm" behind it.
      Paragraph(0, Fmt(g.Typ == 0 ? "%s: %s" : "%s: %s cm", Tr("Erforderlicher bzw. max. möglicher Durchmesser").GetString(),
                       size.GetString()));
    }
  }

  const auto twoColumns = [&](LPCTSTR pszHeading) {
    Paragraph(0, Tr(pszHeading) + ":");
    BeginTable({4.75, 5.0});
  };
  const auto row = [&](LPCTSTR pszLabel, const CString& value) {
    // A null label leaves the first cell empty, which makes the row a continuation of the one
    // above, as for the second and third shear force. The cell itself must still be written,
    // because the table has two columns.
    TextCell(pszLabel ? Label(pszLabel) : CString());
    TextCell(value);
  };
  Paragraph(0, "");
  twoColumns("Beanspruchungen des maßgebenden Stabes für das jeweils maßgebende Kollektiv");
  // N comes from the withdrawal rod and the shear forces from the shear rod, so the rows of this
  // table need not describe one and the same rod.
  row("Herausziehen", Fmt("\\ql N{\\sub d} = %.2lf kN", TRELM_GetDouble(hAx, "N")));
  row("Abscheren", Fmt("\\ql V{\\sub y,d} = %.2lf kN", TRELM_GetDouble(hLa, "Qy")));
  row(nullptr, Fmt("\\ql V{\\sub z,d} = %.2lf kN", TRELM_GetDouble(hLa, "Qz")));
  row(nullptr, Fmt("\\ql V{\\sub Res,d} = %.2lf kN", TRELM_GetDouble(hLa, "ResQ")));
  EndTable();
  Paragraph(0, "");
  twoColumns("Beanspruchbarkeiten des maßgebenden Stabes für das jeweils maßgebende Kollektiv");
  row("Herausziehen", Fmt("\\ql R{\\sub ax,d} = %.2lf kN", TRELM_GetDouble(hAx, "Raxd")));
  row("Abscheren", Fmt("\\ql R{\\sub la,d} = %.2lf kN", TRELM_GetDouble(hLa, "Rlad")));
  EndTable();
  Paragraph(0, "");
  twoColumns("Maximale Auslastungen des maßgebenden Stabes");
  const double dRelAx = TRELM_GetDouble(hAx, "RelRax"), dRelLa = TRELM_GetDouble(hLa, "RelRla");
  // a utilisation with its verdict against 1.00, coloured above it; one that could not be
  // computed (no number, or the design library's value of a check without resistance) reads "--"
  const auto verdict = [](const char* pszSymbol, double dRel) {
    // The doubled percent signs survive the first formatting, which only inserts the symbol. For
    // R{\sub rel,ax,d} the string becomes "\ql R{\sub rel,ax,d} = %.3lf %s 1.00", and
    // UtilisationLine then fills in the number and the comparison sign, e.g. 0.456 and "less or
    // equal".
    return UtilisationLine(Fmt("\\ql %s = %%.3lf %%s 1.00", pszSymbol), dRel);
  };
  row("Herausziehen", verdict("R{\\sub rel,ax,d}", dRelAx));
  row("Abscheren", verdict("R{\\sub rel,la,d}", dRelLa));
  // With one utilisation exactly 0 there is nothing to combine and the row is left out. A NaN
  // differs from 0.0, so it does not suppress the row.
  if (dRelAx != 0.0 && dRelLa != 0.0)
    row("Kombinierte Beanspruchung", verdict("R{\\sub rel,K,d}", TRELM_GetDouble(hK, "RelKomb")));
  EndTable();

  // the tension in the timber at the rod end
  const TRELM_HANDLE hHz = rod("maxRHZL", "maxRHZS");
  // -1 marks "no result" in three places: the combination number, the rod number and the
  // utilisation itself. One of them is enough to drop the whole section, heading included.
  if (TRELM_GetInt(hRoot, "maxRHZL") != -1 && TRELM_GetInt(hRoot, "maxRHZS") != -1 &&
      TRELM_GetDouble(hHz, "RelSigmaZ") != -1.0)
  {
    Paragraph(0, "");
    twoColumns("Nachweis der Zugspannung im Holz am Ende des Stahlstabes");
    const double dSigma = TRELM_GetDouble(hHz, "SigmaZ"), dRel = TRELM_GetDouble(hHz, "RelSigmaZ");
    row("Normalkraft", Fmt("\\ql N{\\sub t,d} = %.2lf kN", TRELM_GetDouble(hHz, "N")));
    row("Wirks. Querschnittsfläche", Fmt("\\ql A{\\sub eff} = %.2lf cm²", TRELM_GetDouble(hHz, "Aeff")));
    row("Zugspannung", Fmt("\\ql {\\f2 s}{\\sub t,d} = %.2lf N/mm²", dSigma));
    // the strength behind the utilisation: stress / utilisation
    row("Zugfestigkeit", Quotient("\\ql f{\\sub t,0,d} = %.2lf N/mm²", dSigma, dRel));
    row("Rel. Zugspannung", verdict("{\\f2 s}{\\sub rel,t,d}", dRel));
    EndTable();
  }

  // the cross tension of the combination: only for rods across the grain (along it the check
  // does not apply and its values are empty)
  const long nCross = TRELM_GetInt(hRoot, "maxRQZL");
  // Cross tension is a matter of the whole combination, so its values sit directly on the LK_
  // element and no rod number is needed.
  const TRELM_HANDLE hCross = TRELM_FindFirstChild(hRoot, Fmt("LK_%ld", nCross));
  const bool bAcrossGrain = TRELM_GetInt(TRELM_FindFirstChild(m_hInput, "anschluss"), "Faser") != 0;
  if (bAcrossGrain && nCross != -1 && TRELM_GetDouble(hCross, "RelR90d") != -1.0)
  {
    Paragraph(0, "");
    twoColumns("Nachweis des Querzuges im Holz");
    row("Normalkraft", Fmt("\\ql F{\\sub 90,d} = %.2lf kN", TRELM_GetDouble(hCross, "N")));
    row("Aufnehmbare Zugkraft", Fmt("\\ql R{\\sub 90,d} = %.2lf kN", TRELM_GetDouble(hCross, "R90d")));
    row("Rel. Zugkraft", verdict("R{\\sub rel,90,d}", TRELM_GetDouble(hCross, "RelR90d")));
    EndTable();
  }

  Paragraph(0, "");
  // The own program shows the designed geometry only after a design and with nReport set, since a
  // check leaves the geometry as entered. For other callers the "Grafik" flag is enough, also in
  // check mode.
  if ((!m_bCheckMode && nReport != 0) || (!m_bOwnProgram && bPicture))
  {
    if (m_bOwnProgram)
      Paragraph(0, Tr("Geometrie nach der Bemessung") + ":");
    const SConnectionPicture picture{m_hInput, m_hData, m_hResult, -1, 1, 0, 1, 0, 0};
    // Own positions get the picture 15 cm wide under a heading, other callers 9 cm wide without
    // one.
    WritePicture(picture, "TirskGeomGraf.emf", m_bOwnProgram ? 15.0 : 9.0, 0.0, false);
  }
  if (!Annotation(4).IsEmpty())
    Paragraph(0, Annotation(4));
  CloseReport(bAppend);
  return true;
}

// Prints the member, the fasteners and the loads. With bInput 0 only the table with the fastener
// section is written, but the moisture class is set in either case. The output bits are read for
// own positions only; for other callers they stay 0, which switches off the pictures, the material
// block and the combination protocols.
void CConnectionReport::WriteGluedRodsInput(BYTE bInput)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  ListMoistureClasses();
  int nOutput = 0;
  if (m_bOwnProgram)
  {
    nOutput = TRELM_GetInt(m_hInput, "Ausgabe");
    // A negative class is raised to 0, the first entry of the list; there is no upper limit here,
    // as At deals with numbers that are too large.
    m_nFeuchte = std::max(0, TRELM_GetInt(hAnschluss, "Feuchte"));
  }
  else
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));

  if (bInput)
  {
    if (nOutput & kBitPicture)
      WriteGeometryGraphic(0, 0, 0.0, 15.0);
    WriteInputHeadings();
    BeginTable({4.75, 10.25});
    TextCell(Label("Art der Berechnung"));
    TextCell(PlainLabel(m_bCheckMode ? "Nachweis" : "Bemessung"));
    WriteDesignCodeLine(TRUE);
    // Two empty cells fill one row of the two-column table and so set the member's rows apart.
    TextCell("");
    TextCell("");
    // the member's rows go into a table of three columns begun without ending this one
    BeginTable({4.75, 4.5, 5.75});
    RowStyle(0);
    m_Members[0].WriteRtfSection(Tr("Vorh. Holz:"), MoistureClassText(), FALSE, FALSE, "");
    EndTable();
    Paragraph(0, "");
    if (!Annotation(2).IsEmpty())
    {
      Paragraph(0, Annotation(2));
      Paragraph(0, "");
    }
    if (nOutput & kBitMaterials)
      Paragraph(-3, Tr("Material") + ":");
  }

  BeginMaterialTable();
  if ((nOutput & kBitMaterials) && bInput)
  {
    WriteMaterialBlock(m_Members[0].Mat);
    WriteEmptyLines(6);
  }
  WriteFastenerSection(0, -1.0, true, false, true);
  EndTable();
  Paragraph(0, "");

  if (bInput)
  {
    if (!Annotation(3).IsEmpty())
    {
      Paragraph(0, Annotation(3));
      Paragraph(0, "");
    }
    const std::vector<TRELM_HANDLE> loads = GluedRodLoads(m_hData, m_bOwnProgram);
    // "Design" = 1 means that the loads already are design internal forces and are listed as such;
    // otherwise they are characteristic loads of actions and WriteGluedRodActions prints them.
    const bool bDesignForces = TRELM_GetInt(hAnschluss, "Design") == 1;
    if (bDesignForces)
    {
      Paragraph(-3, Tr("Schnittgrößen") + ":");
      BeginTable({1.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 4.0});
      RowStyle(1);
      TextCell("\\qc " + Tr("LF"));
      for (const char* head : {"\\qc N\\sub d", "\\qc V\\sub y,d", "\\qc V\\sub z,d", "\\qc M\\sub x,d", "\\qc M\\sub y,d",
                               "\\qc M\\sub z,d"})
        TextCell(head);
      TextCell("\\qc " + Tr(m_nNorm == 3 ? "Lastfallart" : "Einwirkungsdauer"));
      RowStyle(0);
      // The number shown is the position in the document, counted from 1, not a stored load case
      // number.
      int n = 0;
      for (const TRELM_HANDLE hLoad : loads)
      {
        TextCell(Fmt("\\qc %i", ++n));
        for (const char* key : {"N", "Qy", "Qz"})
          TextCell(Fmt("\\qc %.2lf kN", TRELM_GetDouble(hLoad, key)));
        for (const char* key : {"Mx", "My", "Mz"})
          TextCell(Fmt("\\qc %.2lf kNm", TRELM_GetDouble(hLoad, key)));
        // Supplies the eighth cell: one number, three forces and three moments make seven, and the
        // row is complete only with the duration.
        WriteLoadClassLine(TRELM_GetInt(hLoad, "kled"));
      }
      EndTable();
      Paragraph(0, "");
    }
    else
      WriteGluedRodActions(loads, (nOutput & kBitCombinationRules) != 0);

    if (nOutput & kBitLoads)
    {
      // Internal forces get pictures for the whole range of loads, from 0 up to their count;
      // actions share a single picture.
      if (bDesignForces)
        WriteLoadPictures(m_hInput, m_hData, m_hResult, 0, static_cast<long>(loads.size()), 0, 15.0, 0.0);
      else
      {
        const SConnectionPicture picture{m_hInput, m_hData, m_hResult, 0, 0, 1, 0, 0, 0};
        WritePicture(picture, "TirskLastGraf.emf", 15.0, 0.0, false);
      }
    }
  }
  Paragraph(0, "");
}

// Prints the optional combination protocols, then the actions and finally the single loads. The
// actions and the names of groups, categories and durations come from a CLKData object, the loads
// from the elements the caller collected.
void CConnectionReport::WriteGluedRodActions(const std::vector<TRELM_HANDLE>& loads, bool bRules)
{
  // Its dorsel session is closed by hand at the end of this method, so a return added in between
  // would skip that.
  CLKData lk;
  // the names of groups, categories and durations; the German annex uses the base standard's
  lk.SetNorm(m_nNorm == 3 ? 2 : (m_nNorm == 2 && m_nNAD == 0) ? 3 : 0);
  lk.SetModus(3);
  if (m_bOwnProgram)
    lk.Read(m_hData);
  CStringArray groups, durations;
  lk.GetLoadGroupNames(groups);
  lk.GetLoadDurationNames(durations);
  Paragraph(0, "");

  if (bRules)
  {
    // Without an input document the handle is 0; both blocks then count as missing, and the two
    // headings stand without an inserted text.
    const TRELM_HANDLE hFiles = m_hInputDoc ? TRELM_FindFirstChild(TRELM_GetRootElement(m_hInputDoc), "rtfFiles") : 0;
    // the protocols live in the report's private folder, never beside a user's files
    const CString factors = m_files.Path("Dorsel_GammaPsi.rtf");
    const CString rules = m_files.Path("Dorsel_KombRegeln.rtf");
    const bool bFactors = SaveStoredBlock(hFiles, "lastueberlagerung_gammaPsi", factors);
    const bool bRulesFile = SaveStoredBlock(hFiles, "lastueberlagerung_kombRegeln", rules);
    Paragraph(-3, Tr("Kombinationsbeiwerte") + ":");
    if (bFactors)
      InsertRtf(factors);
    Paragraph(-3, Tr("Kombinationsregeln") + ":");
    if (bRulesFile)
      InsertRtf(rules);
    Paragraph(0, "");
    std::error_code ec;
    // Removed only after both texts have been inserted, since InsertRtf works from the files.
    // Removing a file that was never written is no error.
    std::filesystem::remove(factors.GetString(), ec);
    std::filesystem::remove(rules.GetString(), ec);
  }

  Paragraph(-3, Tr("Einwirkungen") + ":");
  BeginTable({1.0, 3.5, 5.0, 3.0});
  RowStyle(1);
  for (const char* head : {"Einw", "Lastgruppe", "Lastkategorie", "KLED"})
    TextCell("\\qc " + Tr(head));
  RowStyle(0);
  for (int i = 0; i < lk.m_arrEinw.GetSize(); ++i)
  {
    const CLKData::LK_EinwType& a = lk.m_arrEinw[i];
    const CString group = At(groups, a.indexGruppe);
    CStringArray categories;
    // The categories depend on the group, so the list is fetched anew for each action and its
    // index is valid only within that group.
    lk.GetLoadCategoryNames(group, categories);
    TextCell(Fmt("\\qc %i", a.einw));
    TextCell("\\ql " + RtfEscape(group));
    TextCell("\\ql " + RtfEscape(At(categories, a.indexKategorie)));
    TextCell("\\ql " + RtfEscape(At(durations, a.indexKLED)));
  }
  EndTable();
  Paragraph(0, "");

  Paragraph(-3, Tr("Lasten") + ":");
  BeginTable({1.0, 1.0, 5.0, 3.0, 3.0, 3.0});
  RowStyle(1);
  for (const char* head : {"Einw", "LF", "Beschreibung", "Lastart", "Richtung", "Lastwert"})
    TextCell("\\qc " + Tr(head));
  RowStyle(0);
  for (const TRELM_HANDLE hLoad : loads)
  {
    TextCell(Fmt("\\qc %i", TRELM_GetInt(hLoad, "einwirkung")));
    TextCell(Fmt("\\qc %i", TRELM_GetInt(hLoad, "Lastfall")));
    TextCell("\\ql " + RtfEscape(TRELM_GetString(hLoad, "Text")));
    const int nKind = TRELM_GetInt(hLoad, "art");
    const int nDirection = TRELM_GetInt(hLoad, "Richtung");
    const double dValue = TRELM_GetDouble(hLoad, "qa");
    if (nKind == 0)
    {
      TextCell(PlainLabel("Einzellast"));
      // Any direction other than 0 and 1 is printed as z, here and for the moments below.
      TextCell(PlainLabel(nDirection == 0 ? "x-Richtung" : nDirection == 1 ? "y-Richtung" : "z-Richtung"));
      TextCell(Fmt("\\ql V = %.2lf kN", dValue));
    }
    else if (nKind == 1)
    {
      TextCell(PlainLabel("Einzelmoment"));
      TextCell(PlainLabel(nDirection == 0 ? "um x-Achse" : nDirection == 1 ? "um y-Achse" : "um z-Achse"));
      TextCell(Fmt("\\ql M = %.2lf kNm", dValue));
    }
    else
    {
      // a kind the calculation does not know keeps its row whole
      WriteEmptyLines(3);
    }
  }
  EndTable();
  DORSEL_CloseSession(lk.m_hSession);
  // The handle is cleared along with the close, so that lk does not go out of scope still naming a
  // closed session.
  lk.m_hSession = 0;
}

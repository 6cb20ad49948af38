// CConnectionReport: the dowel circle's report (H3): a post and a rail joined at a frame corner
// by dowels on one or more concentric circles; one row per circle, its dowel of the largest
// utilisation.
#include "CConnectionReport.h"

#include "ConnectionPicture.h"
#include "connection_rtf.h"
#include "toolbox_utilities.h"

#include <windows.h>

#include <algorithm>

namespace {

// The five forces of a load case: key, label, value formats (design values, DIN 1052:1988) and
// the decisive-case legend.
struct CircleForce
{
  // Name of the value in a load case's result record; "DM" is also compared as text to mark the
  // moment's share when there are several circles.
  const char* key;
  const char* label;
  // Used directly as a printf format with one double, so each of the two must keep exactly one
  // %.2lf; it does not pass through Tr, unlike label and legend.
  const char* format;
  const char* format1988;
  // Written only in decisive-case mode, where the table's column heads are too short to explain
  // themselves.
  const char* legend;
  const char* legend1988;
  // Goes into the cell as it stands, without Tr, and so carries its own \qc alignment.
  const char* heading;
  const char* heading1988;
};

// The order here is the order of the rows, legends and table columns. A sixth force would also
// need a further width in the decisive-case table, which has one column for the load case and five
// for the forces.
const CircleForce kForces[5] = {
    {"H", "Horizontalkraft", "\\ql Hd = %.2lf kN", "\\ql H = %.2lf kN", "Hd = Horizontalkraft", "H = Horizontalkraft",
     "\\qc Hd", "\\qc H"},
    {"V", "Vertikalkraft", "\\ql Vd = %.2lf kN", "\\ql V = %.2lf kN", "Vd = Vertikalkraft", "V = Vertikalkraft",
     "\\qc Vd", "\\qc V"},
    {"DM", "Kraft je Dübel aus Moment", "\\ql DMd = %.2lf kN", "\\ql DM = %.2lf kN",
     "DMd = Kraft je Dübel aus Moment", "DM = Kraft je Dübel aus Moment", "\\qc DMd", "\\qc DM"},
    {"DH", "Kraft je Dübel aus Horizontalkraft", "\\ql DHd = %.2lf kN", "\\ql DH = %.2lf kN",
     "DHd = Kraft je Dübel aus Horizontalkraft", "DH = Kraft je Dübel aus Horizontalkraft", "\\qc DHd", "\\qc DH"},
    {"DV", "Kraft je Dübel aus Vertikalkraft", "\\ql DVd = %.2lf kN", "\\ql DV = %.2lf kN",
     "DVd = Kraft je Dübel aus Vertikalkraft", "DV = Kraft je Dübel aus Vertikalkraft", "\\qc DVd", "\\qc DV"},
};

}  // namespace

// Reads the settings into members, writes the input section, then makes one pass per load case, or
// a single pass over record LF_0 in decisive-case mode. A closing part follows: the overhang in
// check mode, the picture in design mode. nReport other than 0 adds the input chapter and the load
// case headings.
bool CConnectionReport::WriteReportDowelCircle(BYTE bAppend, int nReport)
{
  OpenReport("Name=Velk-Tirsk/H3%cTitel=Dübelkreis%cVersion=  %s%c%c", bAppend);
  // Nothing has been written at this point, so the early exit skips CloseReport and still reports
  // success.
  if (!bAppend && !m_bOpened)
    return true;
  ReadAnnotations(5);
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  // These fields must be set before WriteDowelCircleInput is called, which reads the check mode,
  // the design task and the output flags from the members and not from parameters.
  m_bCheckMode = TRELM_GetInt(hAnschluss, "Nachweis") != 0;
  m_nDesignTask1 = TRELM_GetInt(hAnschluss, "BemAuf");
  m_nKeinKCR = TRELM_GetInt(hAnschluss, "keinKCR");
  m_nJointOutput = TRELM_GetInt(m_hInput, "Ausgabe");
  // One output flag decides between a pass per load case and the single decisive pass.
  const bool bDecisive = (m_nJointOutput & kJointDecisive) != 0;
  m_nVerfahren = TRELM_GetInt(m_hInput, "Verfahren");
  SetupMember(m_hInput, 0, "Stuetze", 0);
  SetupMember(m_hInput, 1, "Riegel", 0);
  // the circle's system, for which the group's kinds and types are listed
  m_Groups[0].SetConnectionSystem(20);
  SetGroupMembers(0, 0, 1);
  SetupJointPart(0, 30, false, false, 0, "");
  WriteVariableBlock();

  if (!bAppend && !nReport)
    Paragraph(0, "");
  WriteDowelCircleInput(nReport ? 1 : 0);

  const bool b1988 = m_nNorm == 0;
  CVerbind& g = m_Groups[0];
  // With no load cases the loop is not entered, even in decisive-case mode, and only the input
  // section and the closing part are written.
  const long nMax = TRELM_GetInt(m_hResult, "maxLF");
  const CString rel = Tr("rel.");
  for (long k = 1; k <= nMax; ++k)
  {
    // Taken before k may be set to 0 below; afterwards k == 1 would be false in decisive-case mode
    // and the headings of the first pass would be lost.
    const bool bFirst = k == 1;
    if (bDecisive)
      k = 0;
    const TRELM_HANDLE hCase = TRELM_FindFirstChild(m_hResult, Fmt("LF_%ld", k));
    // The first circle's record also holds the values that are written once per case: the designed
    // count or diameter, relF and the shear stresses.
    const TRELM_HANDLE hFirst = TRELM_FindFirstChild(hCase, "Erg_0");
    const int nCircles = TRELM_GetInt(hCase, "Anzahl");
    const bool bSeveral = nCircles > 1;
    if (m_bCheckMode && bFirst)
      Paragraph(-2, Tr("Nachweis") + ":");
    if (!m_bCheckMode)
    {
      // Above 1.0 even the designed joint is overstressed, so the value is presented as the
      // largest possible one and not as the required one. With relF = 1.20 the text is "Max.
      // mögliche Anzahl"; with exactly 1.0 it stays "Erforderliche Anzahl".
      const bool bOver = TRELM_GetDouble(hFirst, "relF") > 1.0;
      if (bFirst && m_nDesignTask1 == 1)
      {
        Paragraph(-2, Tr("Bemessung der erforderlichen Anzahl") + ":");
        Paragraph(0, "");
        // several circles are designed to the same count each
        CString count = Fmt("%s: n = %i", Tr(bOver ? "Max. mögliche Anzahl" : "Erforderliche Anzahl").GetString(),
                            static_cast<int>(TRELM_GetInt(hFirst, "gewn")));
        if (bSeveral)
          count += " " + Tr("je Kreis");
        Paragraph(0, count);
      }
      else if (bFirst)
      {
        Paragraph(-2, Tr("Bemessung des erforderlichen Durchmessers") + ":");
        Paragraph(0, "");
        // JointDiameterText gets only the group's index, so the designed diameter has to be in the
        // group before the text is formed.
        g.Durchm = TRELM_GetInt(hFirst, "Durchm");
        Paragraph(0, Fmt("%s: d = %s",
                         Tr(bOver ? "Max. möglicher Durchmesser" : "Erforderlicher Durchmesser").GetString(),
                         JointDiameterText(0).GetString()));
        if (g.IsSpecialDowel())
          Paragraph(0, Fmt("%s: %s", Tr("Durchmesser Sicherungsbolzen").GetString(),
                           RtfEscape(TRELM_GetString(hFirst, "db")).GetString()));
      }
      Paragraph(0, "");
    }
    // each load case under the chapter's heading
    if (!bDecisive && nReport)
      Paragraph(-3, Fmt("%s %i", Tr("Lastfall").GetString(), static_cast<int>(k)));
    // Result records count from 1 and load records from 0: load case 3 is LF_3 with lasten_2. The
    // decisive record LF_0 has no load record of its own, hence the 0 handle.
    const TRELM_HANDLE hLoads = k > 0 ? TRELM_FindFirstChild(m_hInput, Fmt("lasten_%ld", k - 1)) : 0;
    if (b1988 && TRELM_GetInt(hLoads, "HZ") >= 10)
      Paragraph(0, Tr("Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T2 3.2 und DIN 1052 T1 "
                      "5.1.6 erhöht."));
    if (m_nKeinKCR == 1)
      Paragraph(0, Tr("Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe nicht "
                      "berücksichtigt."));
    Paragraph(0, "");

    // the forces: of this load case, or in decisive-case mode of every load case in one table; of
    // several circles the moment's share is the outermost circle's
    const auto outermost = [&](const CircleForce& f, const CString& text) {
      // The CString makes this a comparison of the text; two const char* would be compared by
      // address.
      return bSeveral && CString(f.key) == "DM" ? text + ", " + Tr("äußerer Kreis") : text;
    };
    if (k != 0)
    {
      BeginTable({7.0, 4.0});
      for (const CircleForce& f : kForces)
      {
        TextCell(Fmt("\\ql %s:", outermost(f, Tr(f.label)).GetString()));
        TextCell(Fmt(b1988 ? f.format1988 : f.format, TRELM_GetDouble(hCase, f.key)));
      }
    }
    else
    {
      for (const CircleForce& f : kForces)
        Paragraph(0, outermost(f, Tr(b1988 ? f.legend1988 : f.legend)));
      // hCase is LF_0 here, so the rows below fetch the record of each load case themselves.
      BeginTable({1.0, 2.0, 2.0, 2.0, 2.0, 2.0});
      RowStyle(1);
      TextCell(Fmt("\\qc %s", Tr("LF").GetString()));
      for (const CircleForce& f : kForces)
        TextCell(b1988 ? f.heading1988 : f.heading);
      RowStyle(0);
      for (long j = 1; j <= nMax; ++j)
      {
        const TRELM_HANDLE hj = TRELM_FindFirstChild(m_hResult, Fmt("LF_%ld", j));
        TextCell(Fmt("\\qc %i", static_cast<int>(j)));
        for (const CircleForce& f : kForces)
          TextCell(Fmt("\\ql %.2lf kN", TRELM_GetDouble(hj, f.key)));
      }
    }
    EndTable();
    Paragraph(0, "");

    Paragraph(0, Tr("KFW = Kraft-Faser-Winkel"));
    Paragraph(0, Tr(b1988 ? "res. F = resultierende Dübelkraft aus M, H und V"
                          : "Fd = resultierende Dübelkraft aus M, H und V"));
    Paragraph(0, Tr(b1988 ? "zul. F = zulässige Dübelkraft für den jeweiligen Kraft-Faser-Winkel"
                          : "Rd = zulässige Dübelkraft für den jeweiligen Kraft-Faser-Winkel"));
    Paragraph(0, Tr(b1988 ? "rel. F = Auslastung des jeweiligen Dübels" : "rel. Fd = Auslastung des jeweiligen Dübels"));
    // the circles: radius and count, each row its dowel of the largest utilisation
    for (int i = 0; i < nCircles; ++i)
      if (const TRELM_HANDLE hCircle = TRELM_FindFirstChild(hCase, Fmt("Erg_%ld", static_cast<long>(i))))
        Paragraph(0, Fmt("%s %i: r = %.1lf cm, n = %i", Tr("Kreis").GetString(), i + 1,
                         TRELM_GetDouble(hCircle, "Radius"), static_cast<int>(TRELM_GetInt(hCircle, "gewn"))));
    Paragraph(0, Tr("Je Kreis der Dübel mit der größten Auslastung"));

    // the circles: the members over their force-grain angles, then one row per circle
    BeginTable({4.0, 2.0, 2.0, 4.0});
    RowStyle(1);
    TextCell("");
    TextCell(Fmt("\\qc %s", Tr("Riegel").GetString()));
    TextCell(Fmt("\\qc %s", Tr("Stütze").GetString()));
    TextCell("");
    // The second table continues directly under the first. Both are 12 wide (4 + 2 + 2 + 4 and 6 x
    // 2), which puts "Riegel" and "Stütze" exactly over the two KFW columns, the third and fourth.
    BeginTable({2.0, 2.0, 2.0, 2.0, 2.0, 2.0});
    RowStyle(1);
    TextCell(Fmt("\\qc %s", Tr("Kreis").GetString()));
    TextCell(b1988 ? Fmt("\\qc %s", Tr("res. F").GetString()) : CString("\\qc Fd"));
    TextCell(Fmt("\\qc %s", Tr("KFW").GetString()));
    TextCell(Fmt("\\qc %s", Tr("KFW").GetString()));
    TextCell(b1988 ? Fmt("\\qc %s", Tr("zul. F").GetString()) : CString("\\qc Rd"));
    TextCell(Fmt("\\qc %s", Tr("rel. F").GetString()));
    RowStyle(0);
    // a special dowel, bolt or fitted bolt carries the force in two shear planes of the result
    const double dFactor = g.IsDowel() ? 1.0 : 2.0;
    for (int i = 0; i < nCircles; ++i)
    {
      const TRELM_HANDLE hDowel = TRELM_FindFirstChild(hCase, Fmt("Erg_%ld", static_cast<long>(i)));
      // a circle without its record is not one without force: it gets no row
      if (!hDowel)
      {
        // The message goes to the debugger output only; the report itself just lacks the row. The
        // number is the one the row would have shown.
        OutputDebugStringA(Fmt("Verbindungsbericht: keine Ergebnisse des Dübelkreises %d", i + 1));
        continue;
      }
      TextCell(Fmt("\\qc %i", i + 1));
      // Only the force is scaled; Rd and relVE are written as stored. A resP of 6.25 appears as
      // 12.50 kN for a bolt and as 6.25 kN for a dowel.
      TextCell(Fmt("\\qc %.2lf kN", dFactor * TRELM_GetDouble(hDowel, "resP")));
      TextCell(Fmt("\\qc %.2lf°", TRELM_GetDouble(hDowel, "WinkelR")));
      // The post's angle is the complement of the stored direction: 30 gives 60.00°.
      TextCell(Fmt("\\qc %.2lf°", 90.0 - TRELM_GetDouble(hDowel, "Richtung")));
      TextCell(Fmt("\\qc %.2lf kN", TRELM_GetDouble(hDowel, "Rd")));
      FormatValueCell(TRELM_GetDouble(hDowel, "relVE"), 1.0);
    }
    EndTable();
    Paragraph(0, "");

    // the members' shear over the joint: the force, the shear stress, the strength behind the
    // utilisation (stress / utilisation) and the utilisation with its verdict
    const auto shear = [&](LPCTSTR pszHeading, LPCTSTR pszForce, LPCTSTR pszStress, LPCTSTR pszUtilisation) {
      Paragraph(0, Tr(pszHeading) + ":");
      Paragraph(0, "");
      BeginTable({7.0, 5.0});
      // The shear force belongs to the load case, while stress and utilisation are read from the
      // first circle's record.
      const double V = TRELM_GetDouble(hCase, pszForce);
      const double tau = TRELM_GetDouble(hFirst, pszStress), dRel = TRELM_GetDouble(hFirst, pszUtilisation);
      TextCell(Label("Maximale Querkraft"));
      TextCell(b1988 ? Fmt("\\ql %s Q = %.2lf kN", Tr("max.").GetString(), V) : Fmt("\\ql V{\\sub d} = %.2lf kN", V));
      TextCell(Label("Schubspannung"));
      TextCell(Fmt(b1988 ? "\\ql {\\f2 t} = %.2lf N/mm²" : "\\ql {\\f2 t}{\\sub d} = %.2lf N/mm²", tau));
      // The strength is not stored but recovered: a stress of 1.20 at a utilisation of 0.60 gives
      // 2.00 N/mm². Quotient receives both numbers, so no division by a utilisation of 0 takes
      // place here.
      TextCell(Label(b1988 ? "Zul. Schubspannung" : "Schubfestigkeit"));
      TextCell(Quotient(b1988 ? "\\ql zul. {\\f2 t} = %.2lf N/mm²" : "\\ql f{\\sub v,d} = %.2lf N/mm²", tau, dRel));
      // The format of this row is filled in two stages: Fmt inserts the translated "rel." and
      // turns %%.3lf into %.3lf, which is left for CheckedUtilisation to fill with the value.
      TextCell(Label("Ausnutzung"));
      // coloured above 1.0 as the circles' rows are
      TextCell(CheckedUtilisation(Fmt(b1988 ? "\\ql %s {\\f2 t} = %%.3lf" : "\\ql %s {\\f2 t}{\\sub d} = %%.3lf",
                                      rel.GetString()),
                                  dRel));
      EndTable();
      Paragraph(0, "");
    };
    // The post is checked with Qh and the values with suffix 0, the rail with Qv and suffix 1,
    // matching their member indices.
    shear("Schubnachweis der Stütze", "Qh", "Schub0", "rel_Schub0");
    shear("Schubnachweis des Riegels", "Qv", "Schub1", "rel_Schub1");
    WriteLapSplitting(TRELM_FindFirstChild(hCase, "Spalt_Stuetze"), "Stütze, je Teil");
    WriteLapSplitting(TRELM_FindFirstChild(hCase, "Spalt_Riegel"), "Riegel");
    // Leaving here is essential: k is 0, the increment would make it 1, and the top of the loop
    // would set it to 0 again without end.
    if (bDecisive)
      break;
  }

  Paragraph(0, "");
  if (m_bCheckMode)
  {
    // the overhang the circle needs beyond the other member
    const double dHalf = 0.5 * std::min(m_Members[0].h.GetValue(), m_Members[1].h.GetValue());
    double e = dHalf - g.min_aup.GetValue();
    if (!g.IsDowel())
    {
      // Has to precede the reading of min_arp, which takes the place of min_aup for every fastener
      // that is not a plain dowel.
      g.UpdateMinimumDistances(8);
      e = dHalf - g.min_arp.GetValue();
    }
    const double r = g.Radius.GetValue();
    if (r > e)
    {
      // The translated text serves as the format, so a translation must keep the single %.1lf.
      Paragraph(0, Fmt(Tr("Die Stütze muss mindestens %.1lf cm über den Riegel überstehen."), r - e));
      Paragraph(0, Fmt(Tr("Der Riegel muss mindestens %.1lf cm über die Stütze überstehen."), r - e));
    }
  }
  else
  {
    Paragraph(0, "");
    Paragraph(-2, Tr("Bemessenes System und maßgebende Auslastungen") + ":");
    const SConnectionPicture picture{m_hInput, m_hInput, m_hResult, 0, 1, 0, 1, 0, 0};
    WritePicture(picture, "TirskGeomGraf.emf", 15.0, 10.0, false);
  }
  if (!Annotation(4).IsEmpty())
    Paragraph(0, Annotation(4));
  CloseReport(bAppend);
  return true;
}

// With bInput 0 the pictures, geometry, materials and loads are left out, but the table with the
// fastener section is still written. m_nFeuchte is set in either case.
void CConnectionReport::WriteDowelCircleInput(BYTE bInput)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  // Comes first because the lookup below searches m_arrFeuchte.
  ListMoistureClasses();
  const int nOutput = m_nJointOutput;
  // the class as its index; a position that keeps the class's text is read by the text
  const int nByText = FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte"));
  // A matching text wins; otherwise the entry is read as a number, and a negative one becomes
  // class 0.
  m_nFeuchte = nByText >= 0 ? nByText : std::max(0, static_cast<int>(TRELM_GetInt(hAnschluss, "Feuchte")));
  const bool bMaterials = (nOutput & kJointMaterials) && bInput;

  if ((nOutput & kJointPictures) && bInput)
    WriteGeometryGraphic(0, 0, 10.0, 15.0);
  const auto category = [](const CBauteil& m) {
    // An index outside the list, such as -1, gives an empty text instead of an access beyond the
    // array.
    return m.Kat >= 0 && m.Kat < m.Categories.GetSize() ? Tr(m.Categories[m.Kat]) : CString();
  };
  if (bInput)
  {
    if (!Annotation(1).IsEmpty())
      Paragraph(0, Annotation(1));
    Paragraph(-2, Tr("Eingabedaten"));
    Paragraph(-3, Tr("Geometrie und Art der Berechnung") + ":");
    Paragraph(0, "");
    BeginTable({7.5, 8.5});
    TextCell(Label("Art der Berechnung"));
    // A design task other than 1 counts as design of the diameter, the same split as in the
    // results.
    TextCell(PlainLabel(m_bCheckMode              ? "Nachweis"
                        : m_nDesignTask1 == 1     ? "Bemessung der erforderlichen Anzahl"
                                                  : "Bemessung des erforderlichen Durchmessers"));
    WriteDesignCodeLine(1);
    WriteEmptyLines(2);
    BeginTable({7.5, 4.5, 4.0});
    RowStyle(0);
    m_Members[0].WriteRtfSection(Tr("Stütze an der Rahmenecke:"), category(m_Members[0]), TRUE, TRUE,
                                 Tr("Winkel zum Lot:"));
    WriteEmptyLines(3);
    m_Members[1].WriteRtfSection(Tr("Riegel an der Rahmenecke:"), category(m_Members[1]), FALSE, TRUE,
                                 Tr("Winkel zur Horizontalen:"));
    EndTable();
    Paragraph(0, "");
    WriteAnnotationBlock(2);
  }

  if (bMaterials)
  {
    Paragraph(-3, Tr("Material") + ":");
    // Relies on the class index determined above; index 0 gets no note on reduced stresses.
    if (m_nNorm == 0 && m_nFeuchte != 0)
    {
      Paragraph(0, Tr("Die zulässigen Spannungen sind nach DIN 1052 T1 5.1.7 abgemindert."));
      Paragraph(0, "");
    }
  }
  // Opened even without the material output, since the fastener section below writes into the same
  // table.
  BeginMaterialTable();
  if (bMaterials)
    WriteMemberMaterials({0, 1});
  const CBauteil &post = m_Members[0], &rail = m_Members[1];
  WriteFastenerSection(0, -1.0, true, true, false);
  // Bearing strengths are listed only for plain dowels under DIN 1052:1988, with the post as the
  // side timber and the rail as the middle one.
  if (m_nNorm == 0 && m_Groups[0].IsDowel())
  {
    WriteEmptyLines(6);
    post.WriteRtfBearingStrength(FALSE, TRUE, Tr("Seitenholz:"));
    WriteEmptyLines(6);
    rail.WriteRtfBearingStrength(FALSE, FALSE, Tr("Mittelholz:"));
  }
  EndTable();
  Paragraph(0, "");
  if (bInput)
  {
    WriteLoadClassSection(false, Tr("Schnittgrößen im Riegel:"));
    if (nOutput & kJointLoadTable)
      WriteLoadPictures(m_hInput, m_hInput, m_hResult, 0, TRELM_GetInt(m_hResult, "maxLF"), 0, 15.0, 0.0);
    Paragraph(0, "");
  }
}

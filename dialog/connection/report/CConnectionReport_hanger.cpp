// CConnectionReport: the hanger's report (H1): a beam hung from a post by a pressure plate, two
// steel straps, a screw bolt and the fasteners of the straps, optionally over a cross timber.
#include "CConnectionReport.h"

#include "ConnectionPicture.h"
#include "bolt_sizes.h"
#include "connection_rtf.h"
#include "toolbox_utilities.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace {

// Output bits of the hanger ("Ausgabe" of an own position).
constexpr int kBitMaterials = 1 << 0;
constexpr int kBitLoadPictures = 1 << 1;
constexpr int kBitGeometry = 1 << 2;
constexpr int kBitPlatePicture = 1 << 3;
constexpr int kBitStrapPicture = 1 << 4;
constexpr int kBitBeamPicture = 1 << 5;
constexpr int kBitCrossPicture = 1 << 6;
constexpr int kBitDecisive = 1 << 7;

}  // namespace

// ---- The check blocks' rows

TRELM_HANDLE CConnectionReport::HangerCase(int nMass) const
{
  if (!m_bHangerDecisive)
    return m_hLoadCase;
  return TRELM_FindFirstChild(ResultNode(), Fmt("LF_%ld", static_cast<long>(TRELM_GetInt(ResultNode(), Fmt("mass%d", nMass)))));
}

long CConnectionReport::HangerLoadCase(int nMass) const
{
  return m_bHangerDecisive ? TRELM_GetInt(ResultNode(), Fmt("mass%d", nMass)) : m_nLoadCase;
}

TRELM_HANDLE CConnectionReport::HangerLoads(int nMass) const
{
  return m_hData ? TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", HangerLoadCase(nMass) - 1)) : 0;
}

double CConnectionReport::HangerSupportForce(int nMass) const
{
  // The hung beam's support force is a load of the case; the result key "NH" holds the library's
  // effective number of fasteners, not a force.
  return TRELM_GetDouble(HangerLoads(nMass), m_bOwnProgram ? "Ab" : "A");
}

double CConnectionReport::HangerValue(LPCTSTR pszKey, int nMass) const
{
  const TRELM_HANDLE hCase = HangerCase(nMass);
  if (TRELM_DoesAttributeExist(hCase, pszKey) || CString(pszKey) != "Aq")
    return TRELM_GetDouble(hCase, pszKey);
  // The cross timber's support force is a load of the case when the results do not repeat it.
  return TRELM_GetDouble(HangerLoads(nMass), m_bOwnProgram ? "Aq" : "A");
}

void CConnectionReport::HangerBlock(LPCTSTR pszHeading)
{
  Paragraph(0, "");
  Paragraph(-4, Tr(pszHeading) + ":");
  Paragraph(0, "");
  BeginTable({5.0, 5.0, 5.0});
}

void CConnectionReport::HangerRow(LPCTSTR pszGroup, LPCTSTR pszLabel, LPCTSTR pszValue)
{
  TextCell(pszGroup && *pszGroup ? Label(pszGroup) : CString());
  TextCell(pszLabel && *pszLabel ? Label(pszLabel) : CString());
  TextCell(pszValue);
}

CString CConnectionReport::HangerForce(double dValue) const
{
  return Fmt(m_nNorm == 0 ? "\\ql F = %.2lf kN" : "\\ql Fd = %.2lf kN", dValue);
}

CString CConnectionReport::HangerStress(double dValue) const
{
  return Fmt("\\ql %s {\\f2s}%s = %.2lf N/mm²", Tr("vorh.").GetString(), m_nNorm == 0 ? "" : "{\\sub c,90,d}", dValue);
}

CString CConnectionReport::HangerUtilisation(LPCTSTR pszSymbol, double dValue, double dRatio)
{
  // the hanger compares with 1.0: a value of exactly 1.0 passes, and reads "1.000 <= 1.00" (the
  // symbol font's "£"); the value is shown rounded up as every utilisation is
  if (NotComputed(dValue) || NotComputed(dRatio))
    return Fmt("\\ql \\cf6 %s%s: %s", Tr("rel.").GetString(), pszSymbol, Tr("nicht nachgewiesen").GetString());
  if (UtilisationExceeded(dRatio))
    return Fmt("\\ql \\cf6 %s%s = %.3lf > 1.00", Tr("rel.").GetString(), pszSymbol, ShownUtilisation(dValue));
  return Fmt("\\ql %s%s = %.3lf {\\f2 £} 1.00", Tr("rel.").GetString(), pszSymbol, ShownUtilisation(dValue));
}

void CConnectionReport::WriteHangerCrossBending()
{
  // The calculation keeps the cross timber's bending (8) and shear (9) only for a case that holds
  // the cross timber's own forces at the hanger, "Nq", "Qq", "Mq", and marks them not verified
  // where they are due without them (the bolt through the cross timber).
  const TRELM_HANDLE hBending = HangerCase(8), hShear = HangerCase(9);
  const bool bBending = TRELM_DoesAttributeExist(hBending, "relSigma1") != 0;
  const bool bShear = TRELM_DoesAttributeExist(hShear, "relSchub1") != 0;
  const long nCase = HangerLoadCase(8);
  // the forces a case lacks, named by their keys
  const CString missing = m_bOwnProgram ? Fmt("lasten_%ld: Nq, Qq, Mq", nCase - 1)
                                        : Tr("vom aufrufenden Programm nicht übergeben");
  if (!bBending && !bShear)
  {
    EndTable();
    Paragraph(0, Fmt("%s (%s).",
                     Tr("Biegung und Schub des Querholzes werden hier nicht nachgewiesen: der Schraubenbolzen "
                        "durchdringt es nicht, und seine Schnittgrößen am Anschluss sind nicht angegeben")
                         .GetString(),
                     missing.GetString()));
    Paragraph(0, "");
    return;
  }
  // one of the two without the other is not verified either
  const double dRelSigma = bBending ? TRELM_GetDouble(hBending, "relSigma1") : std::nan("");
  const double dRelTau = bShear ? TRELM_GetDouble(hShear, "relSchub1") : std::nan("");
  const bool bComputed = !NotComputed(dRelSigma) && !NotComputed(dRelTau);
  const TRELM_HANDLE hLoads = HangerLoads(8);
  const bool bForces = m_bOwnProgram && (TRELM_DoesAttributeExist(hLoads, "Nq") || TRELM_DoesAttributeExist(hLoads, "Qq") ||
                                         TRELM_DoesAttributeExist(hLoads, "Mq"));
  const CString vorh = Tr("vorh.");
  const auto stress = [&](LPCTSTR symbol, bool bValue, double v) {
    return bValue ? Fmt("\\ql %s%s = %.2lf N/mm²", vorh.GetString(), symbol, v)
                  : Fmt("\\ql %s%s = --", vorh.GetString(), symbol);
  };
  LPCTSTR group = "Biegung und Schub";
  if (bComputed)
  {
    // the cross timber's own forces at the hanger, as the load case holds them
    const bool b1988 = m_nNorm == 0;
    const TRELM_HANDLE hLoadsS = HangerLoads(8), hLoadsT = HangerLoads(9);
    const double N = m_bOwnProgram ? TRELM_GetDouble(hLoadsS, "Nq") : 0.0;
    const double Q = m_bOwnProgram ? TRELM_GetDouble(hLoadsT, "Qq") : 0.0;
    const double M = m_bOwnProgram ? TRELM_GetDouble(hLoadsS, "Mq") : 0.0;
    HangerRow(group, "Schnittgrößen", Fmt(b1988 ? "\\ql N = %.2lf kN" : "\\ql N{\\sub d} = %.2lf kN", N));
    HangerRow("", "", Fmt(b1988 ? "\\ql Q = %.2lf kN" : "\\ql V{\\sub d} = %.2lf kN", Q));
    HangerRow("", "", Fmt(b1988 ? "\\ql M = %.2lf kNm" : "\\ql M{\\sub d} = %.2lf kNm", M));
    group = "";
  }
  HangerRow(group, "Fläche", Fmt("\\ql A{\\sub n} = %.2lf cm²", HangerValue("NettoA4", 8)));
  HangerRow("", "vorh. Spannungen", stress("{\\f2s}", bComputed, HangerValue("Sigma1", 8)));
  HangerRow("", "", stress("{\\f2t}", bComputed, HangerValue("Schub1", 9)));
  HangerRow("", "Ausnutzungen", HangerUtilisation("{\\f2s}", dRelSigma, dRelSigma));
  HangerRow("", "", HangerUtilisation("{\\f2t}", dRelTau, dRelTau));
  EndTable();
  if (!bComputed && !bForces)
    Paragraph(0, Fmt("\\ql \\cf6 %s (%s).",
                     Tr("Das Querholz ist auf Biegung und Schub nicht nachgewiesen: der Schraubenbolzen "
                        "durchdringt es, und seine Schnittgrößen am Anschluss fehlen")
                         .GetString(),
                     missing.GetString()));
  else if (!bComputed)
    Paragraph(0, "\\ql \\cf6 " + Tr("Das Querholz ist auf Biegung und Schub nicht nachgewiesen: sein Nettoquerschnitt "
                                     "hat keine Fläche."));
  Paragraph(0, "");
}

void CConnectionReport::HangerPicture(int nDetail, int nMass)
{
  const long k = m_bHangerDecisive ? TRELM_GetInt(ResultNode(), Fmt("mass%d", nMass)) : m_nLoadCase;
  const SConnectionPicture picture{m_hInput, m_hData, m_hResult, static_cast<int>(-k), 0, 0, 0, nDetail,
                                   m_bHangerDecisive ? 1 : 0};
  WritePicture(picture, "TirskNettoGraf.emf", 7.5, 0.0, false);
}

// ---- The writer

bool CConnectionReport::WriteReportHanger(BYTE bAppend, int nReport)
{
  OpenReport("Name=Velk-Tirsk/H1%cTitel=Aufhängung%cVersion=  %s%c%c", bAppend);
  // no report of its own and none to append to: nothing to write into
  if (!bAppend && !m_bOpened)
    return true;
  ReadAnnotations(5);
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  if (m_bOwnProgram)
    m_nHangerOutput = TRELM_GetInt(m_hInput, "Ausgabe");
  else
    m_nHangerOutput = kBitDecisive | (TRELM_GetInt(m_hInput, "Grafik") != 0 ? kBitGeometry : 0);
  m_bHangerDecisive = (m_nHangerOutput & kBitDecisive) != 0;
  if (!m_bOwnProgram)
  {
    Paragraph(-2, RtfEscape(TRELM_GetString(m_hInput, "Name")));
    Paragraph(0, Tr("Auflager mit Aufhängung an eine Hängesäule"));
    if (m_strModuleName != "H2" && m_strModuleName != "H3")
      Paragraph(0, Tr("(Es wird ausschließlich die x-z-Ebene betrachtet.)"));
  }

  // Calculation method, members, plates and the bolt group as the calculation set them up.
  m_nVerfahren = TRELM_GetInt(m_hInput, "Verfahren");
  m_nKeinKCR = TRELM_GetInt(hAnschluss, "keinKCR");
  if (m_bOwnProgram)
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  else
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));
  SetupMember(m_hInput, 0, "balken_0", 0);
  if (!m_bOwnProgram)
  {
    m_Members[0].b.SetValue(TRELM_GetDouble(m_hData, "b"));
    m_Members[0].h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  SetupMember(m_hInput, 1, "balken_1", 0);
  SetupMember(m_hInput, 2, "balken_2", 0);
  const TRELM_HANDLE hStrap = TRELM_FindFirstChild(m_hInput, "blech_0");
  const TRELM_HANDLE hPlate = TRELM_FindFirstChild(m_hInput, "blech_1");
  const int nHole = TRELM_GetInt(hAnschluss, "Bohrung");
  {
    CVerbind& g = m_Groups[0];
    SetGroupMembers(0, -1, 1);
    g.Breite1 = TRELM_GetDouble(hStrap, "h") / 10.0;
    g.Hoehe1 = TRELM_GetDouble(hStrap, "b") / 10.0;
    g.SetConnectionSystem(21);
    const CString strapGrade = TRELM_GetString(hStrap, "Mat");
    SetupJointPart(0, 10, true, nHole == 1, 0, strapGrade);
    g.SetConnectionSystem(21);
    g.UpdateFastenerCount();
  }

  if (m_bOwnProgram)
    WriteVariableBlock();
  if (!bAppend && nReport == 0)
    Paragraph(0, "");
  WriteHangerInput(nReport);

  const bool bCross = TRELM_GetInt(hAnschluss, "Querholz") != 0;
  WriteLoadCasePasses(
      m_bHangerDecisive,
      [&] {
        if (m_nNorm == 0)
          Paragraph(0, Tr("Aufgrund der unterschiedlichen Sicherheitskonzepte in der DIN 1052(1988) und der DIN "
                          "18800 werden die Stahlteile mit den \"alten\" zulässigen Spannungen ohne "
                          "Teilsicherheitsbeiwerte nachgewiesen."));
        Paragraph(0, Tr("Die Nachweise erfolgen unter Berücksichtigung der Eigenlasten von Druckplatte, "
                        "Schraubenbolzen und Stahllaschen. Die Verbindungsmittel Stahllasche - Hängesäule werden "
                        "hierbei nicht berücksichtigt."));
      },
      [&] {
        if (TRELM_GetInt(m_hLoads, m_bOwnProgram ? "HZ" : "kled") >= 10)
          Paragraph(0, Tr("Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T2 3.2 und DIN 1052 "
                          "T1 5.1.6 erhöht."));
        if (m_nKeinKCR == 1)
          Paragraph(0, Tr("Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe nicht "
                          "berücksichtigt."));
        WriteHangerChecks(bCross, nHole, hPlate);
      });

  WriteClosingAnnotation();
  CloseReport(bAppend);
  return true;
}

void CConnectionReport::WriteHangerInput(int nReport)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const bool bCross = TRELM_GetInt(hAnschluss, "Querholz") != 0;
  const TRELM_HANDLE hStrap = TRELM_FindFirstChild(m_hInput, "blech_0");
  const TRELM_HANDLE hPlate = TRELM_FindFirstChild(m_hInput, "blech_1");
  const TRELM_HANDLE hWeld = TRELM_FindFirstChild(m_hInput, "naht");

  // 1. the geometry picture
  if (m_nHangerOutput & kBitGeometry)
    WriteGeometryGraphic(-2, 0, 0.0, 15.0);

  // 2. the headings and the kind of calculation
  if (nReport != 0)
  {
    if (!Annotation(1).IsEmpty())
      Paragraph(0, Annotation(1));
    Paragraph(-2, Tr("Eingabedaten"));
    Paragraph(-3, Tr("Geometrie und Art der Berechnung:"));
    Paragraph(0, "");
    BeginTable({5.0, 11.0});
    TextCell("\\ql " + Tr("Art der Berechnung") + ":");
    TextCell("\\ql " + Tr("Nachweis"));
    WriteDesignCodeLine(FALSE);
    EndTable();
    Paragraph(0, "");
    if (!Annotation(2).IsEmpty())
    {
      Paragraph(0, Annotation(2));
      Paragraph(0, "");
    }
  }

  // 3. members, plates, bolt and welds
  if (m_nNorm == 0)
    BeginTable({5.0, 4.5, 4.0, 2.5});
  else
    BeginTable({5.0, 4.5, 3.5, 3.0});
  const auto member = [&](int n, LPCTSTR pszLabel) {
    const CBauteil& m = m_Members[n];
    TextCell(Label(pszLabel));
    TextCell(Fmt("\\ql b/h = %.1lf/%.1lf cm", m.b.GetValue(), m.h.GetValue()));
    TextCell(Fmt("\\ql %s", RtfEscape(m.Mat).GetString()));
    CString category;
    if (m.Kat >= 0 && m.Kat < m.Categories.GetSize())
      category = m.Categories[m.Kat];
    else
      OutputDebugStringA(Fmt("Verbindungsbericht: Materialkategorie %d außerhalb der Liste", m.Kat));
    TextCell(Fmt("\\ql %s", Tr(category).GetString()));
  };
  member(0, "Aufgehängter Balken");
  member(1, "Hängesäule");
  if (nReport != 0 && bCross)
    member(2, "Querbalken");
  TextCell(Label("Druckplatte"));
  TextCell(Fmt("\\ql b/h/t = %.0lf/%.0lf/%.0lf mm", TRELM_GetDouble(hPlate, "b"), TRELM_GetDouble(hPlate, "l"),
               TRELM_GetDouble(hPlate, "h")));
  TextCell(Fmt("\\ql %s", RtfEscape(TRELM_GetString(hPlate, "Mat")).GetString()));
  TextCell("");
  TextCell(Label("Stahllasche"));
  TextCell(Fmt("\\ql b/h/l = %.0lf/%.0lf/%.0lf mm", TRELM_GetDouble(hStrap, "b"), TRELM_GetDouble(hStrap, "h"),
               TRELM_GetDouble(hStrap, "l")));
  TextCell(Fmt("\\ql %s", RtfEscape(TRELM_GetString(hStrap, "Mat")).GetString()));
  TextCell("");
  TextCell(Label("Schraubenbolzen"));
  TextCell(Fmt("\\ql %s", RtfEscape(TRELM_GetString(hAnschluss, "Bolzen")).GetString()));
  TextCell(Fmt("\\ql %s", Tr("Stahl St37").GetString()));
  TextCell("");
  TextCell(Label("Schweißnähte"));
  TextCell(Fmt("\\ql a = %.0lf mm", TRELM_GetDouble(hWeld, "aw")));
  TextCell(Fmt("\\ql l = %.0lf mm", TRELM_GetDouble(hWeld, "al")));
  TextCell("");
  EndTable();
  Paragraph(0, "");

  // 4. materials
  if ((m_nHangerOutput & kBitMaterials) && nReport != 0)
  {
    Paragraph(-3, Tr("Materialien") + ":");
    if (m_nNorm == 0 && m_nFeuchte != 0)
    {
      Paragraph(0, Tr("Die zulässigen Spannungen der Hölzer sind nach DIN 1052 T1 5.1.7 abgemindert."));
      Paragraph(0, "");
    }
    BeginMaterialTable();
    if (bCross)
      WriteMemberMaterials({0, 1, 2});
    else
      WriteMemberMaterials({0, 1});
    const CString strapGrade = TRELM_GetString(hStrap, "Mat"), plateGrade = TRELM_GetString(hPlate, "Mat");
    WriteSteelChecks(strapGrade, plateGrade);
  }
  else
    BeginMaterialTable();

  // 5. the fasteners of the straps
  WriteFastenerSection(0, -1.0, true, true, false);
  const CVerbind& g = m_Groups[0];
  if (m_nNorm == 0 && (g.IsBolt() || g.IsFittedBolt() || g.IsDowel()))
    m_Members[0].WriteRtfBearingStrength(FALSE, FALSE, Tr("Aufgehängter Balken"));
  EndTable();
  Paragraph(0, "");

  // 6. the load table
  if (nReport != 0)
  {
    if (!Annotation(3).IsEmpty())
    {
      Paragraph(0, Annotation(3));
      Paragraph(0, "");
    }
    Paragraph(-3, Tr("Schnittgrößen") + ":");
    if (m_nNorm == 0)
      WriteLoadClassLegend();
    WriteHangerLoadTable(bCross);
  }

  // 7. load pictures
  if (m_nHangerOutput & kBitLoadPictures)
    WriteLoadPictures(m_hInput, m_hData, m_hResult, -2, TRELM_GetInt(ResultNode(), "maxLF"), 0, 15.0, 0.0);
  Paragraph(0, "");
}

void CConnectionReport::WriteHangerLoadTable(bool bCross)
{
  const bool b1988 = m_nNorm == 0;
  const double dClass = b1988 ? 1.0 : 4.0;
  const CString classHeading = b1988 ? CString("\\qc H/HZ") : "\\qc " + Tr(m_nNorm == 3 ? "Lastfallart" : "Einwirkungsdauer");
  const char* const kA = b1988 ? "\\qc A" : "\\qc A\\sub d";
  const char* const kN = b1988 ? "\\qc N" : "\\qc N\\sub d";
  const char* const kQ = b1988 ? "\\qc Q" : "\\qc V\\sub d";
  const char* const kM = b1988 ? "\\qc M" : "\\qc M\\sub d";
  // the keys of a row's forces: own positions, other callers ("" reads as 0.00)
  std::vector<std::pair<const char*, const char*>> keys;
  if (m_nVerfahren == 0)
  {
    BeginTable({1.0, 2.0, dClass});
    RowStyle(1);
    TextCell("\\qc " + Tr("LF"));
    TextCell(kA);
    keys = {{"Ab", "A"}};
  }
  else
  {
    const bool bGroupRow = m_nVerfahren != 1 || bCross;
    if (bGroupRow)
    {
      BeginTable({1.0, 2.0, 8.0, dClass});
      RowStyle(1);
      TextCell("");
      if (m_nVerfahren == 1)
      {
        TextCell("\\qc " + Tr("Querh."));
        TextCell("\\qc " + Tr("Aufgehängter Balken"));
      }
      else
      {
        TextCell("\\qc " + Tr("Aufg. B."));
        TextCell("\\qc " + Tr("Querholz"));
      }
      TextCell("");
      EndTable();
      BeginTable({1.0, 2.0, 2.0, 2.0, 2.0, 2.0, dClass});
    }
    else
      BeginTable({1.0, 2.0, 2.0, 2.0, 2.0, dClass});
    RowStyle(1);
    TextCell("\\qc " + Tr("LF"));
    if (bGroupRow)
      TextCell(kA);
    TextCell(kN);
    TextCell(kQ);
    TextCell(kM);
    TextCell(kA);
    if (m_nVerfahren == 1)
    {
      if (bGroupRow)
        keys = {{"Aq", ""}};
      keys.insert(keys.end(), {{"Nb", "N"}, {"Qz", "Q"}, {"My", "M"}, {"Ab", "A"}});
    }
    else
      keys = {{"Ab", "A"}, {"Nq", ""}, {"Qq", ""}, {"Mq", ""}, {"Aq", ""}};
  }
  TextCell(classHeading);
  RowStyle(0);
  const long nMax = TRELM_GetInt(ResultNode(), "maxLF");
  for (long i = 0; i < nMax; ++i)
  {
    const TRELM_HANDLE h = m_hData ? TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", i)) : 0;
    TextCell(Fmt("\\qc %i", static_cast<int>(i + 1)));
    for (const auto& key : keys)
    {
      const char* k = m_bOwnProgram ? key.first : key.second;
      const double v = *k ? TRELM_GetDouble(h, k) : 0.0;
      const bool bMoment = CString(k) == "My" || CString(k) == "Mq" || CString(k) == "M";
      TextCell(Fmt(bMoment ? "\\qc %.2lf kNm" : "\\qc %.2lf kN", v));
    }
    int nClass = TRELM_GetInt(h, m_bOwnProgram ? "HZ" : "kled");
    if (m_nNorm != 0 && nClass > 9)
      nClass = 1;
    WriteLoadClassLine(nClass);
  }
  EndTable();
  Paragraph(0, "");
}

void CConnectionReport::WriteHangerChecks(bool bCross, int nHole, TRELM_HANDLE hPlate)
{
  // Each block prints the values of the check it names, in one geometry with the calculation and
  // the picture: the beam on the pressure plate, the cross timber on the beam under the post's
  // end. The "mass" numbers are the library's sixteen checks in its order: 1 the post in
  // tension, 2 its shear, 3 the beam's upper face under the cross timber, 4 the beam's bearing on
  // the plate, 5 and 6 the beam's bending and shear, 7 the cross timber on the beam, 8 and 9 the
  // cross timber's bending and shear, 10 and 11 the pressure plate, 12 and 13 the straps, 14 the
  // welds, 15 the screw bolt, 16 the fasteners.
  const bool b1988 = m_nNorm == 0;
  const CString vorh = Tr("vorh."), zul = Tr("zul.");
  const auto V = [this](LPCTSTR key, int nMass) { return HangerValue(key, nMass); };
  const auto stressS = [&](double v) { return Fmt("\\ql %s{\\f2s} = %.2lf N/mm²", vorh.GetString(), v); };
  const auto stressT = [&](double v) { return Fmt("\\ql %s{\\f2t} = %.2lf N/mm²", vorh.GetString(), v); };
  const auto util = [&](LPCTSTR symbol, LPCTSTR key, int nMass) {
    const double v = V(key, nMass);
    return HangerUtilisation(symbol, v, v);
  };
  const double dCrossArea = m_Members[0].b.GetValue() * m_Members[2].b.GetValue();   // cm²
  // The timber's load on the plate: the beam's support force and the cross timber's own (kN);
  // the steel parts' weight comes on top of it.
  const auto total = [&](int nMass) {
    return std::fabs(HangerSupportForce(nMass)) + (bCross ? std::fabs(HangerValue("Aq", nMass)) : 0.0);
  };

  // 1. the cross timber over the beam: its own support force A_q on the beam, its section under its
  // own forces
  if (bCross)
  {
    HangerBlock("Querholz über dem aufzuhängenden Bauteil");
    HangerRow("Querpressung", "Auflagerkraft", HangerForce(std::fabs(HangerValue("Aq", 7))));
    HangerRow("", "Druckfläche", Fmt("\\ql A = %.2lf cm²", dCrossArea));
    HangerRow("", "vorh. Spannung", HangerStress(V("SigmaQuer2", 7)));
    HangerRow("", "Ausnutzung", util("{\\f2s}", "relSigmaQuer2", 7));
    WriteHangerCrossBending();
    if (m_nHangerOutput & kBitCrossPicture)
      HangerPicture(nHole == 2 ? 7 : 5, 8);
  }

  // 2. the hung beam: its bearing on the plate (with the cross timber's force on top of its own),
  // under the cross timber, its bending and shear on the net section
  HangerBlock("Aufzuhängender Balken");
  HangerRow("Querpressung unten", "Auflagerkraft", HangerForce(total(4)));
  HangerRow("", "Druckfläche", Fmt("\\ql A = %.2lf cm²", V("Druckfl", 4)));
  HangerRow("", "Querdruck", HangerStress(V("SigmaQuer0", 4)));
  HangerRow("", "Ausnutzung", util("{\\f2s}", "relSigmaQuer0", 4));
  if (bCross)
  {
    HangerRow("Querpressung oben", "Auflagerkraft", HangerForce(std::fabs(HangerValue("Aq", 3))));
    HangerRow("", "Druckfläche", Fmt("\\ql A = %.2lf cm²", dCrossArea));
    HangerRow("", "Querdruck", HangerStress(V("SigmaQuer1", 3)));
    HangerRow("", "Ausnutzung", util("{\\f2s}", "relSigmaQuer1", 3));
  }
  HangerRow("Biegung und Schub", "Fläche", Fmt("\\ql A{\\sub n} = %.2lf cm²", V("NettoA0", 5)));
  HangerRow("", "Flächenträgheitsmoment", Fmt("\\ql I{\\sub n} = %.2lf cm\\super 4", V("NettoI0", 5)));
  HangerRow("", "Widerstandsmoment", Fmt("\\ql W{\\sub n} = %.2lf cm³", V("NettoW0", 5)));
  HangerRow("", "vorh. Spannungen", stressS(V("Sigma2", 5)));
  HangerRow("", "", stressT(V("Schub2", 6)));
  HangerRow("", "Ausnutzungen", util("{\\f2s}", "relSigma2", 5));
  HangerRow("", "", util("{\\f2t}", "relSchub2", 6));
  EndTable();
  if ((m_nHangerOutput & kBitBeamPicture) && nHole == 1)
    HangerPicture(0, 5);

  // the steel parts' design self-weights, which the checks below add to the timber's load
  HangerBlock("Eigenlasten der Stahlteile");
  HangerRow("", "Druckplatte", Fmt("\\ql G{\\sub d} = %.3lf kN", V("G_Platte", 10)));
  HangerRow("", "Schraubenbolzen", Fmt("\\ql G{\\sub d} = %.3lf kN", V("G_Bolzen", 15)));
  HangerRow("", "", PlainLabel("(je Bolzen)"));
  HangerRow("", "Stahllasche", Fmt("\\ql G{\\sub d} = %.3lf kN", V("G_Lasche", 12)));
  HangerRow("", "", PlainLabel("(je Lasche)"));
  HangerRow("", "Teilsicherheitsbeiwert", Fmt("\\ql {\\f2g}{\\sub G} = %.2lf", V("gamma_G", 10)));
  EndTable();

  // 3. the pressure plate: a beam over its two bolts, loaded over the length of what it carries
  Paragraph(0, "");
  Paragraph(-4, Tr("Druckplatte") + ":");
  Paragraph(0, Tr(nHole == 1 ? "Der Nachweis erfolgt als Einfeldträger mit zwei Kragarmen. Die Pressung unter dem "
                               "Holz wird als Einwirkung angesetzt, die Kräfte in den Schraubenbolzen als "
                               "Auflagerreaktionen."
                             : "Der Nachweis erfolgt als Einfeldträger. Die Pressung unter dem Holz wird als "
                               "Einwirkung angesetzt, die Kräfte in den Schraubenbolzen als Auflagerreaktionen."));
  {
    const long k = m_bHangerDecisive ? TRELM_GetInt(ResultNode(), "mass10") : m_nLoadCase;
    const SConnectionPicture system{m_hInput, m_hData, m_hResult, static_cast<int>(k), 0, 0, 0, -1, 0};
    WritePicture(system, "TirskNettoGraf.emf", 15.0, 0.0, false);
  }
  Paragraph(0, "");
  // the span between the bolts, the cantilevers beyond them (or the load length) and the loads as
  // the calculation took them; the picture above draws the same values
  const double dThickness = TRELM_GetDouble(hPlate, "h") / 10.0;   // cm
  BeginTable({5.0, 5.0, 5.0});
  HangerRow("Systemwerte", "Auflagerkraft aus Balken", Fmt("\\ql A = %.2lf kN", total(10)));
  HangerRow("", "Spannweite", Fmt("\\ql l = %.2lf cm", V("l", 10)));
  if (nHole == 1)
  {
    HangerRow("", "Länge Kragarme", Fmt("\\ql c = %.2lf cm", V("c", 10)));
    HangerRow("", "Lastlänge", Fmt("\\ql l = %.2lf cm", TRELM_GetDouble(hPlate, "l") / 10.0));
    // the label on two lines: longer than its column
    TextCell("");
    TextCell(Fmt("\\ql %s\\line %s:", Tr("Belastung inkl.").GetString(), Tr("Platteneigenlast").GetString()));
    TextCell(Fmt("\\ql q = %.2lf kN/m", V("Last", 10)));
  }
  else
  {
    HangerRow("", "Lastlänge", Fmt("\\ql l = %.2lf cm", V("c", 10)));
    HangerRow("", "Belastung", Fmt("\\ql q = %.2lf kN/m", V("Last", 10)));
    HangerRow("", "", Fmt("\\ql g = %.2lf kN/m", V("Last2", 10)));
  }
  HangerRow("Querschnittswerte", "Mittragende Breite", Fmt("\\ql b{\\sub m} = %.2lf cm", V("bm", 10)));
  HangerRow("", "Plattendicke", Fmt("\\ql d = %.2lf cm", dThickness));
  HangerRow("", "Querschnittsfläche", Fmt("\\ql A = %.2lf cm²", V("NettoA2", 10)));
  HangerRow("", "Flächenträgheitsmoment", Fmt("\\ql I = %.2lf cm\\super 4", V("NettoI2", 10)));
  HangerRow("", "Widerstandsmoment", Fmt("\\ql W = %.2lf cm³", V("NettoW2", 10)));
  HangerRow("", "Schubfläche", Fmt("\\ql A{\\sub s} = %.2lf cm²", V("Schubfl", 11)));
  HangerRow("Biegung und Schub", "Extremales Moment", Fmt("\\ql M = %.2lf kNm", V("Moment", 10)));
  HangerRow("", "Extremale Auflagerkraft", Fmt("\\ql A = %.2lf kN", V("Auflager", 11)));
  HangerRow("", "vorh. Spannungen", stressS(V("Sigma3", 10)));
  HangerRow("", "", stressT(V("Schub3", 11)));
  HangerRow("", "Ausnutzungen", util("{\\f2s}", "relSigma3", 10));
  HangerRow("", "", util("{\\f2t}", "relSchub3", 11));
  EndTable();
  if (m_nHangerOutput & kBitPlatePicture)
    HangerPicture(2, 10);

  // 4. one of the two screw bolts: half the plate's load and its own weight
  HangerBlock("Schraubenbolzen");
  const double dArea = BoltStressArea(TRELM_GetString(TRELM_FindFirstChild(m_hInput, "anschluss"), "Bolzen"));   // cm²
  const double dAllowedN = V("zulN_Blz", 15), dN = V("N_Blz", 15);   // kN
  HangerRow("", "Querschnitt je Bolzen", Fmt("\\ql A = %.2lf cm²", dArea));
  // the strength behind the allowed force printed below it: 10 kN/cm² = 1 N/mm², so that
  // A times this stress gives that force
  HangerRow("", "zul. Spannung im Bolzen",
            dArea > 0.0 ? Fmt("\\ql %s{\\f2s} = %.2lf N/mm²", zul.GetString(), 10.0 * dAllowedN / dArea)
                        : CString("--"));
  HangerRow("", "zul. Zugkraft je Bolzen", Fmt("\\ql N = %.2lf kN", dAllowedN));
  HangerRow("", "Zugkraft je Bolzen", Fmt("\\ql N = %.2lf kN", dN));
  HangerRow("", "Auslastung", HangerUtilisation("N", V("rel_N_Blz", 15), dAllowedN > 0.0 ? dN / dAllowedN : V("rel_N_Blz", 15)));
  EndTable();

  // 5. the welds of one bolt on its strap: two fillet welds
  HangerBlock("Schweißnähte");
  // the calculation gives the weld area in mm²
  HangerRow("", "Schweißnahtfläche je Bolzen", Fmt("\\ql A = %.2lf cm²", V("A_Naht", 14) / 100.0));
  HangerRow("", "zul. Spannung", Fmt("\\ql %s{\\f2s} = %.1lf N/mm²", zul.GetString(), V("zulSigma", 14)));
  HangerRow("", "Zugkraft je Bolzen", Fmt("\\ql N = %.2lf kN", V("N_Blz", 14)));
  HangerRow("", "Spannung", stressS(V("Sigma5", 14)));
  HangerRow("", "Auslastung", util("{\\f2s}", "relSigma5", 14));
  EndTable();

  // 6. the straps at the post; the library gives the eccentricity moment in kNcm
  const double dStrapMoment = V("M_La", 12) / 100.0;   // kNm
  HangerBlock("Stahllaschen an der Hängesäule");
  const CString perStrap = PlainLabel("(je Lasche)");
  HangerRow("", "Exzentrizität des Bolzens", Fmt("\\ql e = %.2lf cm", V("exz", 12)));
  HangerRow("", "Zugkraft je Bolzen", Fmt("\\ql N = %.2lf kN", V("N_Blz", 12)));
  HangerRow("", "Moment aus Exzentrizität", Fmt("\\ql M = %.3lf kNm", dStrapMoment));
  HangerRow("", "Zugkraft je Lasche", Fmt("\\ql N = %.2lf kN", V("N_Blz", 12) + V("G_Lasche", 12)));
  HangerRow("", "", PlainLabel("(inkl. Eigenlast der Lasche)"));
  HangerRow("", "Querschnitt", Fmt("\\ql A{\\sub n} = %.2lf cm²", V("NettoA3", 12)));
  HangerRow("", "", perStrap);
  HangerRow("", "Trägheitsmoment", Fmt("\\ql I{\\sub n} = %.2lf cm\\super 4", V("NettoI3", 12)));
  HangerRow("", "", perStrap);
  HangerRow("", "Widerstandsmoment", Fmt("\\ql W{\\sub n} = %.2lf cm³", V("NettoW3", 12)));
  HangerRow("", "", perStrap);
  HangerRow("", "Spannung", Fmt("\\ql vorh.{\\f2s} = %.2lf N/mm²", V("Sigma4", 12)));
  HangerRow("", "Auslastung", util("{\\f2s}", "relSigma4", 12));
  EndTable();
  if (m_nHangerOutput & kBitStrapPicture)
    HangerPicture(3, 12);

  // 7. the post across the grain under a strap: the eccentricity moment as a couple of the
  // fasteners' tension and the strap's pressure on the post
  const bool bCouple = TRELM_GetInt(HangerCase(12), "ok") != 0;
  const double dTension = V("Zugkraft", 12);   // kN, one strap's fasteners
  HangerBlock("Querpressung der Hängesäule");
  EndTable();
  Paragraph(0, Tr("Das Exzentrizitätsmoment aus dem Schraubenbolzen wird über Zug im Verbindungsmittel und "
                  "Querpressung der Hängesäule abgetragen."));
  BeginTable({5.0, 5.0, 5.0});
  HangerRow("", "Moment aus Exzentrizität", Fmt("\\ql M = %.3lf kNm", dStrapMoment));
  if (bCouple)
  {
    HangerRow("", "Höhe der Druckzone", Fmt("\\ql x = %.1lf cm", V("x_Druck", 12)));
    HangerRow("", "", PlainLabel("ab Unterkante Stahllasche"));
    HangerRow("", "Resultierende Druckkraft", Fmt("\\ql D = %.2lf kN", dTension));
    const double dStrength = V("zulQuerHS", 12);
    TextCell(Label("max. Querpressung"));
    TextCell(b1988 ? Fmt("\\ql %s{\\f2s} = %.2lf N/mm²", vorh.GetString(), V("SigmaQuerHS", 12))
                   : Fmt("\\ql %s{\\f2s}{\\sub c,90,d} = %.2lf N/mm²", vorh.GetString(), V("SigmaQuerHS", 12)));
    // the strength the library compared with: k_c,90 (FaktorHZH) times f_c,90,d of the post
    TextCell(b1988 ? Fmt("\\ql %s {\\f2s} = %.2lf N/mm²", zul.GetString(), dStrength)
                   : Fmt("\\ql %s {\\f2s}{\\sub c,90,d} = %.2lf N/mm²", zul.GetString(), dStrength));
    HangerRow("", "Ausnutzung", util("{\\f2s}", "relQuerHS", 12));
    EndTable();
  }
  else
  {
    HangerRow("", "Höhe der Druckzone", Fmt("\\ql \\cf6 x = %.1lf cm", V("x_Druck", 12)));
    HangerRow("", "", PlainLabel("ab Unterkante Stahllasche"));
    EndTable();
    Paragraph(0, Fmt("\\ql \\cf6 %s", Tr("Alle Verbindungsmittel überdrückt!").GetString()));
  }

  // 8. the fasteners of the straps: each in two shear planes, the group with its effective number
  const CVerbind& g = m_Groups[0];
  const double dPerFastener = V("zulN_Verb", 16);   // kN, both shear planes
  const double dEffective = V("NH", 16) * std::max(1, g.AnzS);
  HangerBlock("Verbindungsmittel");
  EndTable();
  Paragraph(0, Tr("Die Eigenlasten der Stahlteile werden beim Nachweis berücksichtigt."));
  BeginTable({5.0, 5.0, 5.0});
  const char* const perFastener = g.IsSpecialDowel() ? "Je Dübel übertragbar"
                                  : g.IsFittedBolt() ? "Je Passbolzen übertragbar"
                                  : g.IsScrew()      ? "Je Schraube übertragbar"
                                                     : "Je Bolzen übertragbar";
  const auto resistance = [&](double v) {
    return b1988 ? Fmt("\\ql %s F = %.2lf kN", zul.GetString(), v) : Fmt("\\ql R{\\sub d} = %.2lf kN", v);
  };
  HangerRow("", perFastener, resistance(dPerFastener));
  EndTable();
  BeginTable({5.0, 10.0});
  TextCell(Label("Je Seite vorhanden"));
  TextCell(Fmt("\\ql %i x %i = %i %s Ø%s", g.AnzS, g.AnzF, g.AnzF * g.AnzS, RtfEscape(Tr(g.Kind())).GetString(),
               RtfEscape(g.SizeText(g.Durchm)).GetString()));
  EndTable();
  BeginTable({5.0, 5.0, 5.0});
  HangerRow("", "Wirksame Anzahl", Fmt("\\ql n{\\sub ef} = %.2lf", dEffective));
  HangerRow("", "Insgesamt übertragbar", resistance(dPerFastener * dEffective));
  // both straps with the steel parts' weight: the force per fastener times the effective number
  HangerRow("", "Vorhandene Zugkraft",
            Fmt(b1988 ? "\\ql F = %.2lf kN" : "\\ql F{\\sub d} = %.2lf kN", V("N_Verb", 16) * dEffective));
  HangerRow("", "Auslastung", util("F", "relN_Verb", 16));
  EndTable();

  // block shear of the post at the fasteners, EN 1995-1-1 8.2.3(5), Annex A
  HangerBlock("Blockscheren der Hängesäule");
  HangerRow("", "Nettozugfläche je Seite", Fmt("\\ql A{\\sub net,t} = %.0lf mm²", V("Anet_t", 16)));
  HangerRow("", "Nettoscherfläche je Seite", Fmt("\\ql A{\\sub net,v} = %.0lf mm²", V("Anet_v", 16)));
  HangerRow("", "Wirksame Dicke", Fmt("\\ql t{\\sub ef} = %.1lf mm", V("t_ef", 16)));
  HangerRow("", "Blockscherwiderstand", Fmt("\\ql F{\\sub bs,Rd} = %.2lf kN", V("Fbs_Rd", 16)));
  HangerRow("", "Vorhandene Zugkraft", Fmt("\\ql F{\\sub bs,Ed} = %.2lf kN", V("Fbs_Ed", 16)));
  HangerRow("", "Auslastung", util("F", "rel_Block", 16));
  EndTable();

  // 9. tension in the fasteners from the couple, its most loaded fastener
  if (bCouple)
  {
    const double dAxial = V("Zugkraft", 16);     // kN, one strap's fasteners
    const double dAllowedT = V("zulN_H", 16);    // kN, one fastener
    const double dFastener = V("N_Zug", 16);     // kN, the most loaded fastener
    const double dRatio = V("relZug", 16);
    if (dAxial < 0.1)
      Paragraph(0, Fmt(Tr("Die aus der Exzentrizität des Schraubenbolzen resultierende Zugkraft im Bolzen ist mit "
                          "%.3lf kN vernachlässigbar klein. Ein Nachweis wird nicht geführt."),
                       dAxial));
    else
    {
      const bool bAxial = g.IsSpecialDowel() || g.IsBolt() || g.IsFittedBolt() || g.IsScrew();
      const char* heading = g.IsFittedBolt() ? "Nachweis der Zugkraft in den Passbolzen"
                            : g.IsScrew()    ? "Schrauben auf Herausziehen"
                            : bAxial         ? "Nachweis der Zugkraft in den Bolzen"
                                             : "Zugkraft in den Verbindungsmitteln";
      const char* allowed = g.IsFittedBolt() ? "Zulässig je Passbolzen"
                            : g.IsScrew()    ? "Zulässig je Schraube"
                                             : "Zulässig je Bolzen";
      HangerBlock(heading);
      HangerRow("", "Zugkraft je Lasche", Fmt(b1988 ? "\\ql N = %.2lf kN" : "\\ql N{\\sub d} = %.2lf kN", dAxial));
      if (bAxial)
        HangerRow("", allowed,
                  b1988 ? Fmt("\\ql %s N = %.2lf kN", zul.GetString(), dAllowedT)
                        : Fmt(g.IsFittedBolt() ? "\\ql R{\\sub d,ax} = %.2lf kN" : "\\ql R{\\sub ax,d} = %.2lf kN",
                              dAllowedT));
      HangerRow("", "senkrecht zur Faser", Fmt("\\ql n = %i", g.AnzS));
      HangerRow("", "Vorhandene Zugkraft", Fmt(b1988 ? "\\ql N = %.2lf kN" : "\\ql N{\\sub d} = %.2lf kN", dFastener));
      HangerRow("", "", Fmt("\\ql (%s\\line %s)", Tr("am stärksten gezogenes").GetString(),
                            Tr("Verbindungsmittel").GetString()));
      if (dAllowedT > 0.0)
        HangerRow("", "Auslastung", HangerUtilisation("N", dRatio, dRatio));
      EndTable();
      if (!(dAllowedT > 0.0))
        Paragraph(0, Fmt("\\ql \\cf6 %s",
                         Tr("Die Verbindungsmittel können keine Zugkraft aufnehmen: der Nachweis ist nicht "
                            "erbracht.").GetString()));
      else if (g.IsScrew())
      {
        HangerBlock("Kombinierte Beanspruchung");
        HangerRow("", "Zulässige Belastungen", Fmt("\\ql %s N{\\sub a} = %.2lf kN", zul.GetString(), dPerFastener));
        HangerRow("", "", Fmt("\\ql %s N{\\sub z} = %.2lf kN", zul.GetString(), dAllowedT));
        HangerRow("", "Vorhandene Belastungen", Fmt("\\ql N{\\sub a} = %.2lf kN", V("N_Verb", 16)));
        HangerRow("", "", Fmt("\\ql N{\\sub z} = %.2lf kN", dFastener));
        HangerRow("", "Auslastung", util("", "relKomb", 16));
        EndTable();
      }
    }
  }

  // 10. the hanging post in tension at the fastener holes
  HangerBlock("Hängesäule");
  HangerRow("Nachweis auf Zug", "Querschnitt", Fmt("\\ql A{\\sub n} = %.2lf cm²", V("NettoA1", 1)));
  HangerRow("", "Vorhandene Normalkraft", Fmt("\\ql N = %.2lf kN", V("Fbs_Ed", 1)));
  HangerRow("", "Spannung",
            Fmt(b1988 ? "\\ql %s{\\f2s} = %.2lf N/mm²" : "\\ql %s{\\f2s}{\\sub t,0,d} = %.2lf N/mm²",
                vorh.GetString(), V("Sigma0", 1)));
  HangerRow("", "Auslastung", util("{\\f2s}", "relSigma0", 1));
  EndTable();
}

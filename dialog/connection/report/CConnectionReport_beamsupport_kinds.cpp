// CConnectionReport: the beam support's checks of a notched support (with or without its
// reinforcement) and of a tenon in a main beam, per load case or for the decisive ones.
#include "CConnectionReport.h"

#include "CVerbind.h"
#include "CVerstaerkung.h"
#include "connection_rtf.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kNoCrackFactor =
    "Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe nicht berücksichtigt.";

}  // namespace

// ---- The notched support (kind 2)

void CConnectionReport::WriteBeamSupportNotch(bool bDecisive)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  WriteCheckHeader();
  if (TRELM_GetInt(hAnschluss, "keinKCR") == 1)
    Paragraph(0, Tr(kNoCrackFactor));

  CVerstaerkung notch;
  notch.ReadFromDocument(m_hInput, TRELM_GetDouble(TRELM_GetRootElement(m_hInputDoc), "version"), "Ausklinkung",
                         FALSE);
  notch.m_pGroup->SetDesignCode(m_nNorm, m_nNAD);
  CString board;
  if (notch.brac != 0 && notch.out != 0)
  {
    CStringArray materials, boards;
    ListMaterialsByNorm("Holz", "Natur- u. Brettschichtholz", materials, "H7", 1);
    ListBoardMaterials(boards, 1);
    materials.Append(boards);
    board = notch.Mat >= 0 && notch.Mat < materials.GetSize() ? materials[notch.Mat] : CString();
  }
  const bool bVeneer = !board.IsEmpty() && GetMaterialKindCode(board) == "FSH";
  const CString rel = Tr("rel.");

  const long nPasses = bDecisive ? 1 : TRELM_GetInt(m_hData, "Anzahl");
  for (long nPass = 1; nPass <= nPasses; ++nPass)
  {
    TRELM_HANDLE hCase = 0;
    if (bDecisive)
    {
      hCase = ResultCase(0);
      Paragraph(0, Tr("(für den jeweils maßgebenden Lastfall)"));
    }
    else
    {
      hCase = ResultCase(nPass);
      Paragraph(0, "");
      Paragraph(0, Fmt("%s %i:", Tr("Lastfall").GetString(), static_cast<int>(nPass)));
    }
    const auto value = [&](LPCTSTR key) { return TRELM_GetDouble(hCase, key); };
    Paragraph(0, "");
    BeginTable({3.0, 5.0, 5.0});
    RowStyle(0);
    bool bExceeded = false;
    // a value row: the first column empty, a label and the value
    const auto row = [&](const char* label, const CString& text) {
      WriteEmptyLines(1);
      TextCell(Label(label));
      TextCell(text);
    };
    // a utilisation with its verdict; above 1.0 it is coloured and marks the pass
    const auto utilisation = [&](const char* label, LPCTSTR symbol, double d) {
      bExceeded = bExceeded || d > 1.0;
      row(label, CheckedUtilisation(Fmt("\\ql %s %s = %%.3lf", rel.GetString(), symbol), d));
    };

    if (notch.brac != 0)
    {
      TextCell(Label("Verstärkung"));
      TextCell(Label("Maßgebende Zugkraft"));
      TextCell(Fmt("\\ql F{\\sub t,90,d} = %.2lf kN", value("Ft90d")));
      if (notch.out != 0)
      {
        row("Klebefugenspannung", Fmt("\\ql t{\\sub ef,d} = %.2lf N/mm²", value("tefd")));
        utilisation("Ausnutzung Klebefuge", "t{\\sub ef,d}", value("rtefd"));
        row("Zug in der Verstärkung", Fmt("\\ql {\\f2 s}{\\sub t,0,d} = %.3lf N/mm²", value("st0d")));
        utilisation("Ausnutzung Verstärkung", "{\\f2 s}{\\sub t,0,d}", value("rst0d"));
        row(bVeneer ? "Faserrichtung Deckfurniere" : "Faserrichtung", PlainLabel("vertikal"));
      }
      else
      {
        row("Zug Verstärkungsmittel", Fmt("\\ql R{\\sub a,d} = %.2lf kN", value("Rad")));
        utilisation("Zug Ausnutzung Verst.-mittel", "R{\\sub a,d}", value("rRad"));
      }
      // the residual section of the reinforced notch in shear, k_v = 1 (DIN EN 1995-1-1/NA,
      // NCI to 6.5.2); a result of an earlier version has none to print
      if (TRELM_DoesAttributeExist(hCase, "rTd_v"))
      {
        WriteEmptyLines(3);
        TextCell(Label("Restquerschnitt"));
        TextCell(Label("Schubspannung"));
        TextCell(Fmt("\\ql {\\f2 t}{\\sub d} = %.3lf N/mm²", value("Td_v")));
        row("zul. Schubspannung", Fmt("\\ql k{\\sub cr} f{\\sub v,d} = %.3lf N/mm²", value("zTd_v")));
        row("Ausnutzung Schub",
            CheckedUtilisation(Fmt("\\ql %s {\\f2 t}{\\sub d} = %%.3lf", rel.GetString()), value("rTd_v")));
      }
    }

    // the notch itself: unreinforced, or a failed reinforcement over a notch that carries alone
    const double rTd = value("rTd");
    if (notch.brac == 0 || (bExceeded && rTd <= 1.0))
    {
      TextCell(Label(notch.brac == 0 ? "Ausklinkung" : "unverstärkt"));
      TextCell(Label("Schubspannung"));
      TextCell(Fmt("\\ql {\\f2 t}{\\sub d} = %.3lf N/mm²", value("Td")));
      row("zul. Schubspannung", Fmt("\\ql k{\\sub v} f{\\sub v,d} = %.3lf N/mm²", value("zTd")));
      WriteEmptyLines(1);
      TextCell(Fmt("\\ql %s {k\\sub v}:", Tr("Faktor").GetString()));
      TextCell(Fmt("\\ql k{\\sub v} = %.3lf", value("kv")));
      row("Ausnutzung Schub", CheckedUtilisation(Fmt("\\ql %s {\\f2 t}{\\sub d} = %%.3lf", rel.GetString()), rTd));
    }

    WriteEmptyLines(3);
    TextCell(Label("Querpressung"));
    TextCell(Label("Maßgebende Auflagerkraft"));
    TextCell(Fmt("\\ql A{\\sub z} = %.2lf kN", value("Az")));
    row("Effektive Querdruckfläche", Fmt("\\ql A{\\sub ef} = %.2lf cm²", value("Aeff")));
    row("Querdruckbeiwert", Fmt("\\ql k{\\sub c,90} = %.3lf", value("kc90")));
    row("Querdruckspannung", Fmt("\\ql {\\f2 s}{\\sub c,90,d} = %.3lf N/mm²", value("sc90d")));
    row("Auslastung", CheckedUtilisation(Fmt("\\ql %s {\\f2 s}{\\sub c,90,d} = %%.3lf", rel.GetString()), value("rsc90d")));

    if (notch.le.GetValue() != 0.0)
    {
      WriteEmptyLines(3);
      TextCell(Label("Angesch. Faser"));
      TextCell(Label("Maßg. Biegemoment"));
      TextCell(Fmt("\\ql M{\\sub d} = %.2lf kNm", value("Md")));
      row("zul. Schubspannung", Fmt("\\ql f{\\sub v,d} = %.3lf N/mm²", value("fvd")));
      row("zul. Biegespannung", Fmt("\\ql f{\\sub m,d} = %.3lf N/mm²", value("fmd")));
      row("Faktor", Fmt("\\ql k{\\sub m{\\f2 a}} = %.3lf", value("kmAlpha")));
      row("Auslastung", CheckedUtilisation(Fmt("\\ql %s {\\f2 s}{\\sub m,{\\f2 a},d} = %%.3lf", rel.GetString()),
                                           value("rel_RmAlphad")));
    }
    EndTable();
  }

  // a notch deeper than its remaining height carries no longer by shear (he 0 with c > 0 too)
  const double c = notch.c.GetValue(), he = notch.he.GetValue();
  if (c > 0.0 && (he == 0.0 || c / he > 1.0))
  {
    Paragraph(0, "");
    Paragraph(0, Tr("Warnung:"));
    Paragraph(0, Tr("Aufgrund der Geometrie (c/h{\\sub e} > 1) handelt es sich nicht mehr um ein ausgeklinktes "
                    "Auflager. Eine reine Lastabtragung über Schub ist nicht mehr gegeben."));
  }
}

// ---- The tenon (kind 3)

void CConnectionReport::WriteBeamSupportTenon(bool bDecisive)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const long nMax = TRELM_GetInt(ResultNode(), "maxLF");
  if (nMax < 1)
    return;
  const long nPasses = bDecisive ? 1 : nMax;
  for (long nPass = 1; nPass <= nPasses; ++nPass)
  {
    long n = nPass;
    TRELM_HANDLE hCase = ResultCase(n);
    if (nPass == 1)
      Paragraph(-2, Tr("Nachweis") + ":");
    if (!bDecisive)
      Paragraph(-3, Fmt("%s %i", Tr("Lastfall").GetString(), static_cast<int>(n)));
    if (TRELM_GetInt(hCase, "HZ") > 9)
      Paragraph(0, Tr("Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T1 5.1.6 erhöht."));
    if (TRELM_GetInt(hAnschluss, "keinKCR") == 1)
      Paragraph(0, Tr(kNoCrackFactor));
    Paragraph(0, "");

    WriteTenonChecks(bDecisive, n, hCase);

    Paragraph(0, "");
    Paragraph(0, "");
    Paragraph(-4, Tr("Nachweis des Hauptträgers") + ":");
    BeginTable({5.0, 1.5, 0.5, 1.5, 1.25});
    RowStyle(0);
    const struct
    {
      const char* label;
      const char* symbol;
      const char* format;
      const char* key;
      const char* unit;
    } net[] = {{"Nettoquerschnitt", "A\\sub n", "@1", "Netto_A", "\\ql cm²"},
               {"Nettoträgheitsmoment", "I\\sub n", "@1", "Netto_I", "\\ql cm\\super 4"},
               {"Nettowiderstandsmoment", "W\\sub n", "@1", "Netto_W", "\\ql cm³"},
               {"Schubquerschnitt", "A\\sub V,n", "@2", "m_f_QFlaeche", "\\ql cm²"}};
    for (const auto& r : net)
    {
      TextCell(Label(r.label));
      TextCell(r.symbol);
      TextCell("\\qc =");
      NumberCell(r.format, TRELM_GetDouble(hCase, r.key));
      TextCell(r.unit);
    }
    EndTable();
    Paragraph(0, "");
    WriteStressChecks(bDecisive, nPass, {"LFHS", "Sigma", "rel_Sigma", "LFHT", "Schub", "rel_Schub"}, false);
    Paragraph(0, Tr("Hinweis: Der Nachweis der Torsion im Hauptträger aufgrund der exzentrischen Lasteinleitung wird "
                    "nicht geführt."));
    Paragraph(0, "");
  }
}

void CConnectionReport::WriteTenonChecks(bool bDecisive, long& n, TRELM_HANDLE& hCase)
{
  const TRELM_HANDLE hDecisive = ResultCase(0);
  const CString zul = Tr("zul."), vorh = Tr("vorh.");
  // the support force of the case's load record
  const auto force = [&]() {
    const TRELM_HANDLE h = m_hData ? TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", n - 1)) : 0;
    return TRELM_GetDouble(h, m_bOwnProgram ? "Az" : "A");
  };
  // in decisive-case mode a check takes its own load case
  const auto decisive = [&](LPCTSTR key, LPCTSTR format) {
    if (!bDecisive)
      return;
    n = TRELM_GetInt(hDecisive, key);
    Paragraph(0, Fmt(format, Tr("Maßgebender Lastfall").GetString(), static_cast<int>(n)));
    hCase = ResultCase(n);
  };
  const auto value = [&](LPCTSTR key) { return TRELM_GetDouble(hCase, key); };
  const auto line = [&](LPCTSTR format, double d) { Paragraph(0, Fmt(format, d)); };
  const bool bGlulam = m_Members[0].Art == "BS";

  // the tenon line of the design-value norms: resistance against the support force, and the
  // utilisation F_d / R_d with its verdict
  const auto designLine = [&]() {
    const double F = force();
    if (!UtilisationExceeded(value("rel_Zapfen")))
      Paragraph(0, Fmt("   R{\\sub d} = %.2lf kN   >= F{\\sub d} = %.2lf kN", value("m_f_zulQ"), F));
    else
      Paragraph(0, Fmt("\\cf6    R{\\sub d} = %.2lf kN   < F{\\sub d} = %.2lf kN", value("m_f_zulQ"), F));
    Paragraph(0, "   " + CheckedUtilisation("rel. F{\\sub d} = %.3lf", value("rel_Zapfen")));
  };

  if (m_nNorm == 0)
  {
    Paragraph(-4, Tr("Nachweis des Zapfenloches") + ":");
    decisive("LFL", "%s %i");
    Paragraph(0, "");
    Paragraph(0, Tr("Beiwerte:"));
    line("   k{\\sub L} = %.3lf", value("m_f_KL"));
    line("   {\\f2 t}{\\sub 0} = %.3lf", value("m_f_TauNull"));
    line("   k{\\sub {\\f2 t}} = %.3lf", value("m_f_KTau"));
    line("   k{\\sub ZL} = %.3lf", value("m_f_KZL"));
    Paragraph(0, "");
    Paragraph(0, Tr("Nachweis") + ":");
    Paragraph(0, Fmt("   %s F{\\sub L} = 4/3 * b * a{\\sub u} * k{\\sub ZL} * %s{\\f2 t}{\\sub Q}  {\\f2 £} 0,8 * "
                     "b{\\sub z} * l{\\sub z} * %s{\\f2 s}{\\sub Ds}",
                     zul.GetString(), zul.GetString(), zul.GetString()));
    Paragraph(0, Fmt("   %s F{\\sub L} = %.2lf kN", zul.GetString(), value("m_f_ZulFL")));
    Paragraph(0, "");
    double F = force();
    Paragraph(0, Fmt(F > value("m_f_ZulFL") ? "   \\cf6 %sF{\\sub L} = %.2lf kN  >  %sF{\\sub L} = %.2lf kN"
                                            : "   %sF{\\sub L} = %.2lf kN  {\\f2 £}  %sF{\\sub L} = %.2lf kN",
                     vorh.GetString(), F, zul.GetString(), value("m_f_ZulFL")));
    Paragraph(0, "");
    Paragraph(0, "");

    Paragraph(-4, Tr("Nachweis des Zapfens") + ":");
    decisive("LFZ", "%s: %i");
    // the tenon's position: its distance from the top against the height below it
    const double ao = TRELM_GetDouble(m_hInput, "Zapfen_ao");
    const double u = (m_Members[0].h.GetValue() - TRELM_GetDouble(m_hInput, "Zapfen_h")) - ao;
    if (std::fabs(ao - u) <= 1e-9)
    {
      Paragraph(0, Tr("Zapfen mittig, Berechnung nach 'Holzbau-Praxis', Bund Deutscher Zimmermeister"));
      Paragraph(0, "");
      Paragraph(0, Tr("Beiwerte") + ":");
      line("   k{\\sub Z} = %.3lf", value("m_f_KZ"));
      Paragraph(0, "");
      Paragraph(0, Tr("Nachweis") + ":");
      Paragraph(0, Fmt("   %s Q = 2/3 * b * h{\\sub Z} * k{\\sub Z} * %s{\\f2 t}{\\sub Q}  {\\f2 £} 0,8 * b * l{\\sub "
                       "z} * %s{\\f2 s}{\\sub Ds}",
                       zul.GetString(), zul.GetString(), zul.GetString()));
    }
    else if (ao > u)
    {
      Paragraph(0, Tr("Zapfen außermittig, Berechnung nach 'Holzbau-Praxis', Bund Deutscher Zimmermeister"));
      Paragraph(0, "");
      Paragraph(0, Tr("Beiwerte") + ":");
      line("   k{\\sub Z} = %.3lf", value("m_f_KZ"));
      line("   k{\\sub A} = %.3lf", value("m_f_KA"));
      line("   k{\\sub U} = %.3lf", value("m_f_KU"));
      line("   k{\\sub V} = %.3lf", value("m_f_KV"));
      Paragraph(0, "");
      Paragraph(0, Tr("Nachweis") + ":");
      Paragraph(0, Fmt("   %s Q = 2/3 * b * h{\\sub Z} * k{\\sub V} * %s{\\f2 t}{\\sub Q}  {\\f2 £} 0,8 * b * l{\\sub "
                       "z} * %s{\\f2 s}{\\sub Ds}",
                       zul.GetString(), zul.GetString(), zul.GetString()));
    }
    else
    {
      Paragraph(0, Tr("Zapfen mittig, Berechnung nach DIN 1052 T1 8.2.2.1"));
      Paragraph(0, "");
      line("   k{\\sub A} = %.3lf", value("m_f_KA"));
      Paragraph(0, Fmt("   %s Q = 2/3 * b * h{\\sub 1} * k{\\sub A} * %s{\\f2 t}{\\sub Q}", zul.GetString(),
                       zul.GetString()));
    }
    Paragraph(0, Fmt("   %s Q = %.2lf kN", zul.GetString(), value("m_f_zulQ")));
    Paragraph(0, "");
    F = force();
    Paragraph(0, Fmt(F > value("m_f_zulQ") ? "   \\cf6 %sQ = %.2lf kN  >  %sQ = %.2lf kN"
                                           : "   %sQ = %.2lf kN  {\\f2 £}  %sQ = %.2lf kN",
                     vorh.GetString(), F, zul.GetString(), value("m_f_zulQ")));
  }
  else if (m_nNorm == 1 || (m_nNorm == 2 && m_nNAD == 1))
  {
    Paragraph(-4, Tr(m_nNorm == 1 ? "Berechnung nach DIN 1052 15.2" : "Berechnung nach DIN EN 1995 NAD (D)"));
    decisive("LFZ", "%s: %i");
    line("   k{\\sub V} = %.3lf", value("m_f_KV"));
    line("   k{\\sub Z} = %.3lf", value("m_f_KZ"));
    // the effective tenon length: t in cm, the result in mm
    const double t = TRELM_GetDouble(m_hInput, "Zapfen_t");
    line("   l{\\sub z,ef} = %.1lf mm", std::min(10.0 * t + 30.0, 20.0 * t));
    Paragraph(0, Tr("Zapfen") + ":");
    designLine();
    Paragraph(0, "");
    Paragraph(0, Tr(m_nNorm == 1 ? "Querzug im Hauptträger nach DIN 1052 11.1.5:"
                                 : "Querzug im Hauptträger nach DIN EN 1995-1-1 8.1.4 NA.7 und NA.12.2 NA.2:"));
    decisive("LFL", "%s: %i");
    const double F = force();
    if (!UtilisationExceeded(value("rel_Loch")))
      Paragraph(0, Fmt("   R{\\sub 90,d} = %.2lf kN   >= F{\\sub 90,d} = %.2lf kN", value("m_f_ZulFL"), F));
    else
      Paragraph(0, Fmt("\\cf6    R{\\sub 90,d} = %.2lf kN   < F{\\sub 90,d} = %.2lf kN", value("m_f_ZulFL"), F));
    Paragraph(0, "   " + CheckedUtilisation("rel. F{\\sub 90,d} = %.3lf", value("rel_Loch")));
  }
  else if (m_nNorm == 2)
  {
    Paragraph(-4, Tr("Berechnung nach DIN EN 1995"));
    decisive("LFZ", "%s: %i");
    line("   k{\\sub n} = %.3lf", bGlulam ? 6.5 : 5.0);
    line("   k{\\sub v} = %.3lf", value("m_f_KZ"));
    Paragraph(0, Tr("Zapfen:"));
    designLine();
  }
  else if (m_nNorm == 3)
  {
    Paragraph(-4, Tr("Berechnung nach SIA 265:2003"));
    decisive("LFZ", "%s: %i");
    line("   h{\\sub ef} = %.3lf mm", bGlulam ? 45.0 : 25.0);
    line("   k{\\sub red} = %.3lf", value("m_f_KZ"));
    Paragraph(0, Tr("Zapfen") + ":");
    designLine();
  }
}

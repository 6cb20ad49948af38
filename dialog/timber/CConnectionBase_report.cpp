// CConnectionBase: the recurring pieces of a connection report (material and steel tables, the
// design-code line, check and value cells, load classes, the fastener table header).
#include "CConnectionBase.h"

#include "CMateHandler.h"

#include "connection_rtf.h"
#include "toolbox_numeric.h"

#include <sarnik.h>

#include <cstdlib>
#include <vector>

namespace {

// One sink and its context serve the whole translation unit, not a single connection object. While
// a sink is set, the helpers below send it the output and nothing reaches the RTF document, so a
// report is written either to the sink or to RTF, never to both.
CConnectionBase::ReportSink g_sink = nullptr;
void* g_sinkContext = nullptr;

// The German source text is itself the lookup key. Some callers pass RTF control words inside it,
// for example "zul{\\f2 s}\\sub B", so editing the markup in such a literal also changes the key
// that is looked up.
CString Tr(LPCTSTR text)
{
  return SARNIK_Translate("Ostrel Eingabe", "statik_i_tirskholz", "FAMILYBASE", text);
}

// The first sink argument tells the kind of output: 18 text cell, 17 number cell, 7 paragraph, 11
// table start, 12 row mode. A receiver depends on these numbers, so they must stay fixed.
void Cell(const CString& text)
{
  if (g_sink)
    g_sink(18, text, 0.0, g_sinkContext);
  else
    GetConnectionRtf().pTextCell(text);
}

void Number(const CString& format, double value)
{
  if (g_sink)
    g_sink(17, format, value, g_sinkContext);
  else
    GetConnectionRtf().pNumberCell(format, value);
}

// The style travels to the sink in the numeric argument that carries the value for a number cell.
void Paragraph(int style, const CString& text)
{
  if (g_sink)
    g_sink(7, text, style, g_sinkContext);
  else
    GetConnectionRtf().pParagraph(style, text);
}

// A sink receives only the column count; the widths go to the RTF document alone. The array must
// therefore hold at least n entries.
void Table(int n, const double* widths)
{
  if (g_sink)
    g_sink(11, "", n, g_sinkContext);
  else
    GetConnectionRtf().pBeginTable(n, widths);
}

void RowMode(int mode)
{
  if (g_sink)
    g_sink(12, "", mode, g_sinkContext);
  else
    GetConnectionRtf().pRowStyle(mode);
}

// The space matters: it ends an RTF control word such as \ql, which would otherwise run into the
// letters of the text that follows.
CString Join(LPCTSTR snippet, const CString& text)
{
  CString s;
  s.Format("%s %s", snippet, text.GetString());
  return s;
}

}  // namespace

// The pair stays in force until the next call, and a null sink switches output back to the RTF
// document. The context is handed back untouched on each call, so it has to outlive its
// registration.
void CConnectionBase::SetReportSink(ReportSink pSink, void* pContext)
{
  g_sink = pSink;
  g_sinkContext = pContext;
}

// Looks the name up as timber first and as steel only if that fails, then picks a row list by
// material and code and prints it in six columns: name, word, symbol, equals sign, value, unit. A
// name found in neither group is still printed with the timber rows.
void CConnectionBase::WriteMaterialBlock(LPCTSTR pszName)
{
  CMateHandler& h = GetMateHandler();
  CMateObj m = h.GetMaterial("Holz", "Natur- u. Brettschichtholz", m_strMatNorm, pszName);
  bool bSteel = false;
  if (!m.IsFound())
  {
    // Timber is looked up under m_strMatNorm, but the steel standard has to be derived from the
    // design code. Codes 0 and 1 share one steel standard, and code 2 also depends on the national
    // annex.
    CString norm;
    if (m_nNorm == 0 || m_nNorm == 1)
      norm = "DIN 18800";
    else if (m_nNorm == 2)
      norm = m_nNAD == 1 ? "EC3 NA (DE)" : "EC 3";
    else if (m_nNorm == 3)
      norm = "SIA 263:2003";
    CMateObj s = h.GetMaterial("Stahl", "Baustahl", norm, pszName);
    if (s.IsFound())
    {
      m = s;
      bSteel = true;
    }
  }

  // The key selects the material property, while the symbol is only what gets printed. The two can
  // differ on purpose: the SIA rows show a design symbol such as f m,d but read the characteristic
  // value fmk.
  struct Row
  {
    const char* word;   // nullptr: continuation row
    const char* symbol;
    const char* key;
    const char* unit;
  };
  std::vector<Row> rows;
  bool bDesign = false;
  if (bSteel)
    rows = {{"EModul", "\\ql E", "E", "MN/m²"},
            {"Schubmodul", "\\ql G", "G", "MN/m²"},
            {"Streckgrenze", "\\ql f{\\sub yk}", "fyk", "N/mm²"},
            {"Streckgrenze t>40mm", "\\ql f{\\sub yk}", "fykt", "N/mm²"},
            {"Zugfestigkeit", "\\ql f{\\sub uk}", "fuk", "N/mm²"},
            {"Teilsicherheitsbeiwert", "\\ql {\\f2 g}{\\sub M}", "gamma_m", ""}};
  else if (m_nNorm == 0)
    rows = {{"EModul", "\\ql E\\sub ||", "Ep", "MN/m²"},
            {"Schubmodul", "\\ql G", "G", "MN/m²"},
            {"Biegung", "\\ql zul{\\f2 s}\\sub B", "sigma_b", "MN/m²"},
            {"Zug", "\\ql zul{\\f2 s}\\sub Z||", "sigma_zp", "MN/m²"},
            {nullptr, "\\ql zul{\\f2 s}\\sub Zs", "sigma_zs", "MN/m²"},
            {"Druck", "\\ql zul{\\f2 s}\\sub D||", "sigma_dp", "MN/m²"},
            {nullptr, "\\ql zul{\\f2 s}\\sub Ds", "sigma_ds", "MN/m²"},
            {"Schub aus Querkraft", "\\ql zul{\\f2 t}\\sub Q", "tau_q", "MN/m²"},
            {"Abscheren", "\\ql zul{\\f2 t}\\sub a", "tau_a", "MN/m²"},
            {"Torsion", "\\ql zul{\\f2 t}\\sub T", "tau_t", "MN/m²"}};
  else if (m_nNorm == 3)
  {
    // The division by 1.5 below starts at row index 2, so the two stiffness rows must stay first
    // in this list. A strength put before them would be printed undivided, and a modulus placed
    // later would be divided.
    bDesign = true;
    rows = {{"EModul", "\\ql E\\sub 0, mean", "E0", "MN/m²"},
            {"Schubmodul", "\\ql G\\sub mean", "G", "MN/m²"},
            {"Biegung", "\\ql f\\sub m,d", "fmk", "MN/m²"},
            {"Zug", "\\ql f\\sub t,0,d", "ft0k", "MN/m²"},
            {nullptr, "\\ql f\\sub t,90,d", "ft90k", "MN/m²"},
            {"Druck", "\\ql f\\sub c,0,d", "fc0k", "MN/m²"},
            {nullptr, "\\ql f\\sub c,90,d", "fc90k", "MN/m²"},
            {"Schub aus V + T", "\\ql f\\sub v,d", "fvk", "MN/m²"}};
  }
  else
    rows = {{"EModul", "\\ql E\\sub 0, mean", "E0", "MN/m²"},
            {"Schubmodul", "\\ql G\\sub mean", "G", "MN/m²"},
            {"Biegung", "\\ql f\\sub m,k", "fmk", "MN/m²"},
            {"Zug", "\\ql f\\sub t,0,k", "ft0k", "MN/m²"},
            {nullptr, "\\ql f\\sub t,90,k", "ft90k", "MN/m²"},
            {"Druck", "\\ql f\\sub c,0,k", "fc0k", "MN/m²"},
            {nullptr, "\\ql f\\sub c,90,k", "fc90k", "MN/m²"},
            {"Schub aus V + T", "\\ql f\\sub v,k", "fvk", "MN/m²"}};

  Cell(CString("\\ql ") + pszName);
  for (size_t i = 0; i < rows.size(); ++i)
  {
    const Row& r = rows[i];
    // The material name fills the first column of the first row only; later rows need an empty
    // cell there to stay aligned.
    if (i > 0)
      Cell("");
    Cell(r.word ? Join("\\ql", Tr(r.word)) : CString(""));
    Cell(r.symbol);
    Cell("=");
    // The property is printed as the text the material returns. Only SIA strengths are parsed and
    // reformatted: an fmk of 24 becomes "16.0".
    CString value = m.GetProperty(r.key);
    // SIA 265: the characteristic strengths as design values, divided by 1.5.
    if (bDesign && i >= 2)
      value.Format("%.1lf", std::atof(m.GetProperty(r.key)) / 1.5);
    Cell(value);
    Cell(r.unit);
  }
  if (bSteel)
    Cell("");
}

// bMethod matters only for code 1, where it adds the calculation method chosen by m_nVerfahren to
// the name of the standard.
void CConnectionBase::WriteDesignCodeLine(BOOL bMethod)
{
  Cell(Join("\\ql", Tr("Bemessungsvorschrift:")));
  switch (m_nNorm)
  {
  case 0:
    Cell("\\ql DIN 1052:1988");
    break;
  case 1:
    if (!bMethod)
      Cell(Join("\\ql", Tr("DIN 1052")));
    else
      Cell(Join("\\ql", Tr(m_nVerfahren == 1 ? "DIN 1052 Anhang G.2" : "DIN 1052 (Vereinfachtes Verf.)")));
    break;
  case 2:
  {
    static const char* const annexes[] = {"NA (DE)", "NA (GB)", "NA (F)", "NA (PL)", "NA (IT)", "NA (CZ)", "NA (RO)"};
    // Annex numbers start at 1 and the array at 0, so 1 gives NA (DE) and 7 gives NA (RO). The
    // complete line is translated as one text, which makes each annex a key of its own.
    if (m_nNAD >= 1 && m_nNAD <= 7)
      Cell(Join("\\ql", Tr(CString("DIN EN 1995-1-1  Nationaler Anhang: ") + annexes[m_nNAD - 1])));
    else
      Cell("\\ql DIN EN 1995-1-1");   // no annex, or one this list does not know
    break;
  }
  case 3:
    Cell("\\ql SIA 265");
    break;
  default:
    break;
  }
}

// Writes ten cells whichever way the check ends, five for the value and five for the limit, so the
// table columns hold. With a limit of 10, a value of 10.0005 passes in a plain row but fails in a
// marked one. A value that was not computed counts as failed.
void CConnectionBase::FormatCheckCell(LPCTSTR pszText1, LPCTSTR pszText2, int nDecimals, double dValue,
                                      LPCTSTR pszSymbol, double dLimit, LPCTSTR pszUnit, bool bMarkValue)
{
  CString f;
  // a marked value is met at its limit and not above it, as the verdict decides; the plain row
  // keeps its rounding tolerance of 0.001
  const bool bKept = !NotComputed(dValue) && (bMarkValue ? dValue <= dLimit + 1e-9 : dValue <= dLimit + 0.001);
  Cell(CString("\\ql ") + pszText1);
  Cell(CString("\\ql ") + pszText2);
  Cell("\\qc =");
  // With two decimals this gives "@2", or "\cf6 @2" for a marked value that fails. A plain row
  // that fails keeps its value uncoloured and colours only the limit half. In the passing branch f
  // is always the uncoloured form, so the limit can reuse it.
  f.Format(bMarkValue && !bKept ? "\\cf6 @%i" : "@%i", nDecimals);
  if (NotComputed(dValue))
    Cell("\\qc \\cf6 --");
  else
    Number(f, dValue);
  Cell(CString("\\ql ") + pszUnit);
  if (bKept)
  {
    Cell("\\qc \\f2 £");
    Cell(CString("\\ql ") + pszSymbol);
    Cell("\\qc =");
    Number(f, dLimit);
    Cell(CString("\\ql ") + pszUnit);
  }
  else
  {
    Cell("\\qc \\cf6 >");
    Cell(CString("\\ql \\cf6 ") + pszSymbol);
    Cell("\\qc \\cf6 =");
    f.Format("\\cf6 @%i", nDecimals);
    Number(f, dLimit);
    Cell(CString("\\ql \\cf6 ") + pszUnit);
  }
}

void CConnectionBase::FormatValueCell(double dValue, double dLimit)
{
  if (NotComputed(dValue))
  {
    Cell("\\qc \\cf6 --");
    return;
  }
  // shown rounded up, as every utilisation of the reports is
  CString s;
  // The colour is decided on the unrounded value. With a limit of 1, 0.9996 is shown as 1.000
  // without colour, while 1.0001 is shown as 1.001 in colour. There is no tolerance here, unlike
  // in FormatCheckCell.
  s.Format(dValue > dLimit ? "\\qc \\cf6 %.3lf" : "\\qc %.3lf", RoundUpToDecimals(dValue, 3));
  Cell(s);
}

// A null text gives an empty paragraph.
void CConnectionBase::WriteParagraph(int nStyle, LPCTSTR pszText)
{
  Paragraph(nStyle, pszText ? pszText : "");
}

void CConnectionBase::WriteEmptyParagraphs(int n)
{
  for (int i = 0; i < n; ++i)
    Paragraph(0, "");
}

// Writes n empty cells, not rows. WriteSteelPropertyBlock passes 6 to get one blank row in its
// six-column table. Zero or a negative count writes nothing.
void CConnectionBase::WriteEmptyLines(int n)
{
  for (int i = 0; i < n; ++i)
    Cell("");
}

// Writes exactly one cell for any class. Under code 0, classes 10 to 13 have their own
// abbreviations and the rest fall back to H; code 3 only separates classes up to 0 from those
// above.
void CConnectionBase::WriteLoadClassLine(int nClass)
{
  if (m_nNorm == 0)
  {
    const char* t = nClass == 10 ? "\\qc HZS" : nClass == 11 ? "\\qc HZE" : nClass == 12 ? "\\qc HZM"
                  : nClass == 13 ? "\\qc HZ" : "\\qc H";
    Cell(t);
    return;
  }
  if (m_nNorm == 3)
  {
    Cell(CString("\\ql ") + Tr(nClass <= 0 ? "normal" : "stoßartig"));
    return;
  }
  static const char* const words[] = {"ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz/sehr kurz (Wind)"};
  // Classes above 9 are a second numbering of the same words: 10 becomes 1 ("lang") and 14 becomes
  // 5 (wind). Classes 6 to 9, negative ones and those from 15 up have no word.
  const int k = nClass > 9 ? nClass - 9 : nClass;
  // A class without a word gives an empty cell, so that the table keeps its columns.
  Cell(k >= 0 && k <= 5 ? CString("\\ql ") + Tr(words[k]) : CString("\\ql "));
}

void CConnectionBase::WriteSteelPropertyBlock(LPCTSTR pszSteel)
{
  // Only this exact name selects the higher set of stresses; any other grade gets the lower one.
  const bool b52 = CString(pszSteel) == "Stahl St52";
  const double sigH = b52 ? 240 : 160, sigHZ = b52 ? 270 : 180;
  const double tauH = b52 ? 135 : 90, tauHZ = b52 ? 155 : 105;
  const double lH = b52 ? 320 : 210, lHZ = b52 ? 360 : 240;
  // Starts as the permissible stress for load case H and is replaced by the yield strength from
  // the material table for codes 1 to 3. The third row prints it under the caption that fits,
  // which is why the additional list for code 0 begins with load case HZ.
  double fy = sigH;
  if (m_nNorm >= 1 && m_nNorm <= 3)
  {
    // The empty entry only fills index 0, so that m_nNorm can be used directly as the index.
    const char* norms[] = {"", "DIN 18800", "EC 3", "SIA 263:2003"};
    fy = std::atof(GetMateHandler().GetMaterial("Stahl", "Baustahl", norms[m_nNorm], pszSteel).GetProperty("fyk"));
  }
  const auto row = [](const CString& first, const CString& word, const CString& symbol, double value) {
    Cell(first);
    Cell(word);
    Cell(symbol);
    Cell("=");
    Number("@0", value);
    Cell("MN/m²");
  };
  // rows of the six columns, the grade in the first cell of the first, then an empty row
  row(Join("\\ql", RtfEscape(pszSteel)), Join("\\ql", Tr("EModul")), "\\ql E", 210000);
  row("", Join("\\ql", Tr("Schubmodul")), "\\ql G", 81000);
  if (m_nNorm == 0 || m_nNorm > 3 || m_nNorm < 0)
    row("", Join("\\ql", Tr("Biegung Lastfall H")), Join("\\ql", Tr("zul{\\f2 s}\\sub B")), fy);
  else
    row("", Join("\\ql", Tr("Streckgrenze:")), Join("\\ql", "f\\sub yk"), fy);
  if (m_nNorm == 0)
  {
    const struct
    {
      const char* word;
      const char* symbol;
      double value;
    } more[] = {{"Biegung Lastfall HZ", "zul{\\f2 s}\\sub B", sigHZ}, {"Zug Lastfall H", "zul{\\f2 s}\\sub Z", sigH},
                {"Zug Lastfall HZ", "zul{\\f2 s}\\sub Z", sigHZ},     {"Druck Lastfall H", "zul{\\f2 s}\\sub D", sigH},
                {"Druck Lastfall HZ", "zul{\\f2 s}\\sub D", sigHZ},   {"Schub Lastfall H", "zul{\\f2 t}", tauH},
                {"Schub Lastfall HZ", "zul{\\f2 t}", tauHZ},          {"Lochleibung Lastfall H", "zul{\\f2 s}\\subL", lH},
                {"Lochleibung Lastfall HZ", "zul{\\f2 s}\\subL", lHZ}};
    for (const auto& r : more)
    {
      row("", Join("\\ql", Tr(r.word)), Join("\\ql", Tr(r.symbol)), r.value);
    }
  }
  WriteEmptyLines(6);
}

// Opens the table and writes its heading: two rows for code 9, three for codes 10 and -10. Each
// row must supply as many cells as the table has columns, so a caption added or removed in one row
// needs the same change in the others and in the widths.
void CConnectionBase::WriteFastenerCountLines(BOOL bEffective, int nCode, LPCTSTR pszModule)
{
  const CString module(pszModule ? pszModule : "");
  const bool h8 = module == "H8";
  static const double w9e[] = {1.5, 1.25, 1.5, 1.5, 1.5, 1.75, 1.5, 1.5, 1.5};
  static const double w9[] = {1.5, 1.25, 1.25, 1.5, 1.5, 1.5, 1.75, 1.5, 1.5, 1.5};
  static const double wo[] = {1.75, 1.25, 1.5, 1.5, 2.25, 1.5, 1.75, 1.5, 1.5, 1.5};
  // The nine-column form leaves out the d b column. The same condition decides its caption and its
  // unit cell further down, so the three places must change together.
  if (nCode == 9 && bEffective)
    Table(9, w9e);
  else
    Table(10, nCode == 9 ? w9 : wo);
  // Mode 1 covers the heading rows and is set back to 0 at the end. An early return in between
  // would leave it active for the rows written afterwards.
  RowMode(1);

  Cell("\\qc d");
  if (nCode == 9 && !bEffective)
    Cell("\\qc d\\sub b");
  if (nCode == -10 && h8 && !bEffective)
    Cell("\\qc n\\sub r");
  else
    Cell(bEffective ? Tr("\\qc eff n") : CString("\\qc erf n"));
  // the roof details print the force of the most loaded fastener over its resistance (the
  // quotient the utilisation is), the resistance in the second heading row
  CString capacity = m_nNorm == 0 ? Tr("zul F") : CString(h8 ? "F{\\sub d,max}" : "R{\\sub d}");
  Cell(Join("\\qc", capacity));
  Cell(Join("\\qc", m_nNorm == 0 ? Tr("rel F") : Tr("rel. F{\\sub d}")));
  if (nCode == 10)
    Cell(Join("\\qc", Tr(h8 ? "Laschen" : "Lasche(n)")));
  else if (nCode == -10)
    Cell(Join("\\qc", h8 ? Tr("Laschen") : CString("b{\\sub Blech}")));
  // Five cells, used once in the first row and, for codes 10 and -10, again in the second, where
  // they describe the member named just before them.
  const auto sectionCaptions = [this] {
    Cell(Join("\\qc", "A\\sub n"));
    Cell(Join("\\qc", "I\\sub n"));
    Cell(Join("\\qc", "W\\sub n"));
    Cell(Join("\\qc", m_nNorm == 0 ? Tr("rel.\\f2  s") : Tr("rel.{\\f2  s}{\\sub d}")));
    Cell(Join("\\qc", m_nNorm == 0 ? Tr("rel.\\f2  t") : Tr("rel.{\\f2  t}{\\sub d}")));
  };
  sectionCaptions();

  if (nCode == 9)
  {
    Cell("");
    Cell("\\qc [-]");
    if (!bEffective)
      Cell("\\qc [-]");
    for (const char* u : {"\\qc [kN]", "\\qc [-]", "\\qc [cm²]", "\\qc [cm{\\super 4}]", "\\qc [cm³]", "\\qc [-]",
                          "\\qc [-]"})
      Cell(u);
  }
  else if (nCode == 10 || nCode == -10)
  {
    // Each branch below fills the first four columns of the second row and picks the caption for
    // the fifth, so that the section captions line up with those above.
    CString member;
    if (nCode == 10)
    {
      if (h8)
      {
        Cell("\\qc d\\sub b");
        Cell("");
        Cell(m_nNorm == 0 ? CString("") : CString("\\qc R\\sub d"));
        Cell("");
      }
      else if (module == "H4")
      {
        Cell("\\qc d\\sub b");
        WriteEmptyLines(3);
      }
      else
        WriteEmptyLines(4);
      member = h8 ? "Sparren" : "Balken";
    }
    else if (h8)
    {
      Cell("\\qc d\\sub b");
      Cell(bEffective ? CString("") : CString("\\qc n\\sub s"));
      Cell("\\qc R\\sub d,max");
      Cell("");
      member = "Kehlbalken";
    }
    else
    {
      WriteEmptyLines(4);
      member = "b\\sub n, Holz";
    }
    Cell(Join("\\qc", Tr(member)));
    sectionCaptions();
    Cell("");
    for (const char* u : {"\\qc [-]", "\\qc [kN]", "\\qc [-]", "\\qc [cm]", "\\qc [cm²]", "\\qc [cm{\\super 4}]",
                          "\\qc [cm³]", "\\qc [-]", "\\qc [-]"})
      Cell(u);
  }
  RowMode(0);
}

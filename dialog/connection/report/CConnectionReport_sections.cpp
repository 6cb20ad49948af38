// CConnectionReport: the sections several connection reports share: the check heading, the
// load table with its classes, the steel blocks and the geometry and load pictures.
#include "CConnectionReport.h"

#include "ConnectionPicture.h"

#include <cmath>
#include <vector>

// Writes the report passages that several connection reports have in common, from values held in
// the input, data and result trees. The design code in m_nNorm (1 for DIN 1052, 2 for EN 1995-1-1
// with m_nNAD as the index of the annex) steers the heading, the load table and the steel blocks,
// so it must be set beforehand. A norm or annex outside the known ones leaves the heading out.
// Tables are filled as a stream of cells, so a branch has to give as many cells per row as the
// columns it began with.
void CConnectionReport::WriteCheckHeader()
{
  static const char* const kEc5[] = {
      "Nachweis nach DIN EN 1995-1-1:",           "Nachweis nach DIN EN 1995-1-1 NA (DE):",
      "Nachweis nach DIN EN 1995-1-1 NA (GB):",   "Nachweis nach DIN EN 1995-1-1 NA (F):",
      "Nachweis nach DIN EN 1995-1-1 NA (PL):",   "Nachweis nach DIN EN 1995-1-1 NA (IT):",
      "Nachweis nach DIN EN 1995-1-1 NA (CZ):",   "Nachweis nach DIN EN 1995-1-1 NA (RO):"};
  if (m_nNorm == 1)
    Paragraph(-2, Tr("Nachweis nach DIN 1052:"));
  else if (m_nNorm == 2 && m_nNAD >= 0 && m_nNAD < 8)
    Paragraph(-2, Tr(kEc5[m_nNAD]));
}

// Builds a five-column table with one row per loaded case. bMomentFree only changes the printed
// moment to 0.00: a case that has nothing but a moment still gets its row.
void CConnectionReport::WriteLoadClassSection(bool bMomentFree, LPCTSTR pszTitle)
{
  if (!Annotation(3).IsEmpty())
  {
    Paragraph(0, Annotation(3));
    Paragraph(0, "");
  }
  Paragraph(-3, pszTitle);
  if (m_nNorm != 0)
  {
    BeginTable({1.0, 2.0, 2.0, 2.0, 4.0});
    RowStyle(1);
    TextCell("\\qc " + Tr("LF"));
    TextCell("\\qc Nd");
    TextCell("\\qc Vd");
    TextCell("\\qc Md");
    TextCell("\\qc " + Tr(m_nNorm == 3 ? "Lastfallart" : "Einwirkungsdauer"));
  }
  else
  {
    WriteLoadClassLegend();
    BeginTable({1.0, 2.0, 2.0, 2.0, 1.0});
    RowStyle(1);
    TextCell(Tr("LF"));
    TextCell("\\qc N");
    TextCell("\\qc V");
    TextCell("\\qc M");
    TextCell("\\qc H/HZ");
  }
  RowStyle(0);
  // The own position stores its forces under other keys than the other callers. Its class stays
  // under "HZ" for every norm, so with norms other than 0 that key holds the duration class.
  const char* const kN = m_bOwnProgram ? "Nb" : "N";
  const char* const kQ = m_bOwnProgram ? "Qz" : "Q";
  const char* const kM = m_bOwnProgram ? "My" : "M";
  const char* const kClass = m_bOwnProgram ? "HZ" : "kled";
  const long nMax = TRELM_GetInt(m_hResult, "maxLF");
  for (long i = 0; i < nMax; ++i)
  {
    const TRELM_HANDLE h = m_hData ? TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", i)) : 0;
    if (!h)
      continue;
    const double N = TRELM_GetDouble(h, kN), Q = TRELM_GetDouble(h, kQ), M = TRELM_GetDouble(h, kM);
    // A load case without forces has no row; the later ones keep their own numbers.
    if (N == 0.0 && Q == 0.0 && M == 0.0)
      continue;
    TextCell(Fmt("\\qc %i", static_cast<int>(i + 1)));
    TextCell(Fmt("\\qc %.2lf kN", N));
    TextCell(Fmt("\\qc %.2lf kN", Q));
    TextCell(bMomentFree ? CString("\\qc 0.00 kNm") : Fmt("\\qc %.2lf kNm", M));
    int nClassValue = TRELM_GetInt(h, kClass);
    // Under norm 0 the value passes unchanged, for example 13, which prints as HZ. Under the other
    // norms 12 becomes 1, "lang".
    if (m_nNorm != 0 && nClassValue > 9)
      nClassValue = 1;
    WriteLoadClassLine(nClassValue);
  }
  EndTable();
  Paragraph(0, "");
}

void CConnectionReport::WriteLoadClassLegend()
{
  static const char* const kLegend[][2] = {{"\\qc H", "Lastfall H"},
                                           {"\\qc HZ", "Lastfall HZ"},
                                           {"\\qc HZS", "Lastfall HZ, waagerechte Stoßlast"},
                                           {"\\qc HZE", "Lastfall HZ, Erdbebenlast"},
                                           {"\\qc HZM", "Lastfall HZ, Montage/Transport"}};
  BeginTable({1.0, 6.0});
  for (const auto& row : kLegend)
  {
    TextCell(row[0]);
    TextCell(Fmt("\\ql %s", Tr(row[1]).GetString()));
  }
  // Two empty cells fill one blank row of this two-column table.
  WriteEmptyLines(2);
  EndTable();
}

// Writes cells only: the caller must have begun the table and must end it. The second steel comes
// first.
void CConnectionReport::WriteSteelChecks(LPCTSTR pszSteel1, LPCTSTR pszSteel2)
{
  // own copies: the texts may live in a buffer that the catalogue look-ups reuse
  const CString steel1(pszSteel1), steel2(pszSteel2);
  WriteSteelPropertyBlock(steel2);
  // With equal steels one block is enough, and the allowable stresses below are left out too, even
  // under norm 0.
  if (steel1 == steel2)
    return;
  WriteSteelPropertyBlock(steel1);
  if (m_nNorm != 0)
    return;
  const struct
  {
    const char* label;
    const char* symbol;
    double value;  // MN/m²
  } kRows[] = {{"Schraubenbolzen LF H+HZ", "\\ql zul.{\\f2 s}\\sub Z", 112.0},
               {"Schweißnaht Lastfall H", "zul.{\\f2 s}", 135.0},
               {"Schweißnaht Lastfall HZ", "zul.{\\f2 s}", 150.0}};
  for (const auto& row : kRows)
  {
    // The empty cell, label, symbol, equals sign, number and unit make six cells, one full row of
    // a six-column table.
    WriteEmptyLines(1);
    TextCell(Tr(row.label));
    TextCell(row.symbol);
    TextCell("=");
    NumberCell("@0", row.value);
    TextCell("MN/m²");
  }
  WriteEmptyLines(6);
}

// The height comes before the width here, while WritePicture and WriteLoadPictures take the width
// first.
void CConnectionReport::WriteGeometryGraphic(int nDetail, int nFlag3, double dHeight, double dWidth)
{
  const SConnectionPicture picture{m_hInput, m_hData, m_hResult, 1, 1, 0, nFlag3, nDetail, 0};
  WritePicture(picture, "TirskGeomGraf.emf", dWidth, dHeight, false);
}

// Draws load cases 1 to n, each under its caption. nKind picks the forces that decide whether a
// case is loaded; a kind outside 1 to 6, such as 0, draws every case unfiltered.
void CConnectionReport::WriteLoadPictures(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, int nDetail,
                                          long n, int nKind, double dWidth, double dHeight, int nFlag3)
{
  // forces of each kind: the other callers' key, the own position's key
  static const std::vector<std::vector<const char*>> kForces[] = {
      {},
      {{"N", "N_Fi"}, {"Q", "Q_Fi"}},
      {{"A", "Az"}, {"N", "Nb"}, {"Q", "Qz"}, {"M", "My"}},
      {{"N", "N_Kb"}, {"Q", "Q_Kb"}, {"M", "M_Kb"}, {"Nk", "Nk_Kb"}, {"Qk", "Qk_Kb"}},
      {{"N", "N_Fu"}, {"Q", "Q_Fu"}, {"M", "M_Fu"}},
      {{"Ax", "Ax"}, {"Ay", "Ay"}, {"Az", "Az"}, {"Mx", "Mx"}, {"My", "My"}, {"Mz", "Mz"}},
      {{"N", "N_A"}, {"Q", "Q_A"}, {"M", "M_A"}, {"Av", "A_A"}, {"Ah", "A_Ah"}}};
  for (long i = 1; i <= n; ++i)
  {
    // The range check also keeps the index inside the seven entries of kForces.
    if (nKind >= 1 && nKind <= 6)
    {
      const TRELM_HANDLE h = hData ? TRELM_FindFirstChild(hData, Fmt("lasten_%ld", i - 1)) : 0;
      bool bForce = false;
      // One force of at least 0.001 in absolute value is enough; a case with -0.0009 throughout is
      // skipped.
      for (const auto& keys : kForces[nKind])
        bForce = bForce || std::fabs(TRELM_GetDouble(h, keys[m_bOwnProgram ? 1 : 0])) >= 0.001;
      if (!bForce)
        continue;
    }
    // the caption's load case is the one drawn (the drawers read "lasten_%ld" with i - 1)
    const SConnectionPicture picture{hInput, hData, hResult, static_cast<int>(i), 0, 1, nFlag3, nDetail, 0};
    // the caption belongs to a picture: without a drawer neither is written
    if (GetConnectionDrawer())
      Paragraph(0, Fmt(GetMessageText(111), static_cast<int>(i)));
    WritePicture(picture, "TirskLastGraf.emf", dWidth, dHeight, false);
  }
}

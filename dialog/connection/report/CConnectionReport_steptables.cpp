// CConnectionReport: the check tables of a step joint for one load case: one table for a strut of
// a single step, one for each face of a strut of a double step.
#include "CConnectionReport.h"

#include <cmath>

#include <trelm.h>

namespace {

// The step types by their stored names; the position in the list is the type number.
const char* const kStepTypes[8] = {"Stirnversatz",
                                   "Fersenversatz",
                                   "Brustversatz",
                                   "Rückversatz",
                                   "Doppelter Stirnversatz",
                                   "Doppelter Fersenversatz",
                                   "Stirn-Fersenversatz",
                                   "Brust-Fersenversatz"};

}  // namespace

int CConnectionReport::StepJointType(LPCTSTR pszArt)
{
  // exact comparison, as the calculation compares: the report shows what was calculated
  const CString art = pszArt ? pszArt : "";
  for (int i = 0; i < 8; ++i)
    if (art == kStepTypes[i])
      return i;
  return 0;
}

LPCTSTR CConnectionReport::StepJointTypeName(int nType)
{
  return kStepTypes[nType >= 0 && nType < 8 ? nType : 0];
}

CString CConnectionReport::StepSymbol(LPCTSTR pszSymbol)
{
  // the symbols with a German word ("zul", "vorh", "erf") are translated, the others are not
  const CString s = pszSymbol;
  if (s.Left(3) == "zul" || s.Left(4) == "vorh" || s.Left(3) == "erf")
    return Tr(s);
  return s;
}

void CConnectionReport::BeginStepTable()
{
  // the units' columns hold "N/mm²" on one line
  BeginTable({4.75, 1.75, 0.5, 1.5, 1.5, 0.5, 1.5, 0.5, 1.5, 1.5});
  RowStyle(0);
}

void CConnectionReport::StepCheckRow(LPCTSTR pszLabel, LPCTSTR pszSymbol, int nDecimals, double dValue,
                                     LPCTSTR pszLimitSymbol, double dLimit, LPCTSTR pszUnit)
{
  const CString label = pszLabel && *pszLabel ? Tr(pszLabel) + ":" : CString();
  // a required depth or length is printed rounded up to the digits shown, so that what is cut to
  // the printed value suffices
  if (pszSymbol && CString(pszSymbol).Left(3) == "erf")
    dValue = RequiredValue(dValue, nDecimals);
  FormatCheckCell(label, StepSymbol(pszSymbol), nDecimals, dValue, StepSymbol(pszLimitSymbol), dLimit, pszUnit, true);
}

void CConnectionReport::StepAngleRow(bool bHalf, double dAlpha)
{
  TextCell(Label("Kraft - Faser - Winkel"));
  TextCell(bHalf ? "\\ql {\\f2 a}/2" : "\\ql {\\f2 a}");
  TextCell("=");
  NumberCell("@1", bHalf ? dAlpha / 2.0 : dAlpha);
  TextCell("\\ql °");
  WriteEmptyLines(5);
}

void CConnectionReport::StepFaceStressRow(bool bHalf, double dStress, double dAllowed)
{
  const bool b1988 = m_nNorm == 0;
  if (bHalf)
    StepCheckRow("Spannung Versatzfläche", b1988 ? "vorh {\\f2 s}\\sub D{\\f2 a}/2" : "{\\f2 s}\\sub c,{\\f2 a}/2,d", 2,
                 dStress, b1988 ? "zul{\\f2 s}\\sub D{\\f2 a}/2" : "f\\sub c,{\\f2 a}/2,d", dAllowed, "N/mm²");
  else
    StepCheckRow("Spannung Versatzfläche", b1988 ? "vorh {\\f2 s}\\sub D{\\f2 a}" : "{\\f2 s}\\sub c,{\\f2 a},d", 2,
                 dStress, b1988 ? "zul{\\f2 s}\\sub D{\\f2 a}" : "f\\sub c,{\\f2 a},d", dAllowed, "N/mm²");
}

void CConnectionReport::StepShearRow(double dShear, double dFaktorHZ, int nLoadCase)
{
  // the fore-wood's allowed shear: the load case's factor on the beam's shear value; that value is
  // the allowable stress under DIN 1052:1988 and the characteristic f_v,k otherwise, which the
  // design value takes with k_mod / gamma_M of the load case's class (EN 1995-1-1, 2.4.1)
  const bool b1988 = m_nNorm == 0;
  double dAllowed = dFaktorHZ * m_Members[0].ZulScher;
  if (!b1988)
  {
    const TRELM_HANDLE hLoads = TRELM_FindFirstChild(m_hInput, Fmt("lasten_%ld", static_cast<long>(nLoadCase - 1)));
    int nClass = TRELM_GetInt(hLoads, "HZ");
    if (nClass > 9)
      nClass = 1;
    dAllowed *= GetKmodOverGammaM(nClass, m_Members[0].Mat, FALSE);
  }
  StepCheckRow("Spannung im Vorholz", b1988 ? "vorh{\\f2 t}\\sub a" : "{\\f2 t}\\sub d", 2, dShear,
               b1988 ? "zul{\\f2 t}\\sub a" : "f\\sub v,d", dAllowed, "N/mm²");
}

void CConnectionReport::WriteSingleStepCheck(int nStrut, int nLoadCase, double dFaktorHZ, int nStressKind,
                                             double dAllowedDepth)
{
  const CBauteil& strut = m_Members[nStrut == 2 ? 2 : 1];
  const bool b1 = strut.Index == 1;
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const int nType = StepJointType(TRELM_GetString(hAnschluss, "Art"));
  const TRELM_HANDLE hLoads = TRELM_FindFirstChild(m_hInput, Fmt("lasten_%ld", static_cast<long>(nLoadCase - 1)));
  const TRELM_HANDLE hNode = TRELM_FindFirstChild(ResultNode(), Fmt("LF_%ld", static_cast<long>(nLoadCase)));
  const TRELM_HANDLE hStrut = TRELM_FindFirstChild(m_hInput, b1 ? "strebe_0" : "strebe_1");
  const TRELM_HANDLE hBeam = TRELM_FindFirstChild(m_hInput, "balken");
  const auto V = [&](LPCTSTR key1, LPCTSTR key2) { return TRELM_GetDouble(hNode, b1 ? key1 : key2); };
  const double dTv = V("tv1v", "tv2v"), dLv = V("lv1v", "lv2v"), R = V("zulN1", "zulN2");
  const double N = TRELM_GetDouble(hLoads, b1 ? "N1" : "N2");
  const double dGiven = TRELM_GetDouble(hStrut, "tvv");
  const bool b1988 = m_nNorm == 0;

  BeginStepTable();
  StepAngleRow(nType != 1, strut.WinkG.GetValue());
  if (m_bCheckMode)
  {
    StepCheckRow("Versatztiefe", "erf t\\sub v", 1, dTv, "vorh t\\sub v", dGiven, "cm");
    StepCheckRow("", "vorh t\\sub v", 1, dGiven, "zul t\\sub v", dAllowedDepth, "cm");
  }
  else
    StepCheckRow("Versatztiefe", "erf t\\sub v", 1, dTv, "zul t\\sub v", dAllowedDepth, "cm");
  // the strut's compression is the negative axial force of the load case
  StepCheckRow("Strebenkraft", b1988 ? "vorh N\\sub D1" : "F\\sub 1,d", 2, -N, b1988 ? "zul N\\sub D1" : "R\\sub 1,d", R,
               "kN");
  // the force's utilisation, the chart's bar "tv" of a checked joint
  if (m_bCheckMode)
    FormatCheckCell("", StepSymbol(b1988 ? "rel N\\sub D1" : "rel F\\sub 1,d"), 3, ShownUtilisation(V("relN1", "relN2")),
                    StepSymbol("zul rel"), 1.0, "", true);
  StepFaceStressRow(nStressKind != 2, V("Sigma1v", "Sigma2v"), V("zSA1", "zSA2"));
  if (m_bCheckMode)
    StepCheckRow("Vorholzlänge", "erf l\\sub v", 1, dLv, "vorh l\\sub v", TRELM_GetDouble(hBeam, "lv"), "cm");
  else
    StepCheckRow("Vorholzlänge", "erf l\\sub v", 1, dLv, "zul l\\sub v", 40.0, "cm");
  StepShearRow(V("Scher1v", "Scher2v"), dFaktorHZ, nLoadCase);
  EndTable();
  WriteEmptyParagraphs(1);
}

void CConnectionReport::WriteDoubleStepFaceCheck(BYTE bFront, int nStrut, double dCapacity, double dLength,
                                                 double dDepth, double dForce, double dFaktorHZ, int nLoadCase,
                                                 double dAllowedDepth)
{
  const bool b1 = nStrut != 2;
  const TRELM_HANDLE hStrut = TRELM_FindFirstChild(m_hInput, b1 ? "strebe_0" : "strebe_1");
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const int nType = StepJointType(TRELM_GetString(hAnschluss, "Art"));
  const TRELM_HANDLE hNode = TRELM_FindFirstChild(ResultNode(), Fmt("LF_%ld", static_cast<long>(nLoadCase)));
  const auto V = [&](LPCTSTR key1, LPCTSTR key2) { return TRELM_GetDouble(hNode, b1 ? key1 : key2); };
  const bool b1988 = m_nNorm == 0;
  const bool bHalf = nType == 4 || (bFront && (nType == 6 || nType == 7));

  BeginStepTable();
  TextCell(Label(bFront ? "Vordere Versatzfläche" : "Hintere Versatzfläche"));
  WriteEmptyLines(9);
  const double dAlpha = TRELM_DoesAttributeExist(hStrut, "WinkG") ? TRELM_GetDouble(hStrut, "WinkG")
                                                                   : TRELM_GetDouble(hStrut, "Alpha");
  StepAngleRow(bHalf, dAlpha);

  // the face's capacity against its force, without tolerance
  TextCell(Label("Aufnehmbare Strebenkraft"));
  if (b1988)
    TextCell(bFront ? "\\ql zul N\\sub D1" : "\\ql zul N\\sub D2");
  else
    TextCell(bFront ? "\\ql R\\sub 1,d" : "\\ql R\\sub 2,d");
  TextCell("=");
  NumberCell("@2", dCapacity);
  TextCell("\\ql kN");
  const CString vorh = Tr("vorh.");
  const bool bBelow = dCapacity < dForce;
  if (!bBelow)
    TextCell("\\qc >");
  else
    TextCell("\\qc \\cf6 <");
  const CString colour = bBelow ? "\\cf6 " : "";
  if (b1988)
    TextCell(Fmt("\\ql %s%s N\\sub D%d", colour.GetString(), vorh.GetString(), bFront ? 1 : 2));
  else
    TextCell(Fmt("\\ql %sF\\sub %d,d", colour.GetString(), bFront ? 1 : 2));
  TextCell(bBelow ? "\\cf6 =" : "=");
  NumberCell(bBelow ? "\\cf6 @2" : "@2", dForce);
  TextCell(bBelow ? "\\ql \\cf6 kN" : "\\ql kN");

  StepFaceStressRow(bHalf, bFront ? V("Sigma1v", "Sigma2v") : V("Sigma1h", "Sigma2h"),
                    bFront ? V("zSA1", "zSA2") : V("zSA1h", "zSA2h"));
  StepCheckRow("Versatztiefe", m_bCheckMode ? "vorh t\\sub v" : "erf t\\sub v", 1, dDepth, "zul t\\sub v",
               dAllowedDepth, "cm");
  StepShearRow(bFront ? V("Scher1v", "Scher2v") : V("Scher1h", "Scher2h"), dFaktorHZ, nLoadCase);
  if (!m_bCheckMode)
    StepCheckRow("Vorholzlänge", "erf l\\sub v", 1, dLength, "zul l\\sub v", 8.0 * dDepth, "cm");
  else if (bFront)
    StepCheckRow("Vorholzlänge", "erf l\\sub v", 1, dLength, "vorh l\\sub v",
                 TRELM_GetDouble(TRELM_FindFirstChild(m_hInput, "balken"), "lv"), "cm");
  else
    StepCheckRow("Vorholzlänge", "erf l\\sub v", 1, dLength, "vorh l\\sub v",
                 TRELM_GetDouble(ResultNode(), b1 ? "exlv1h" : "exlv2h"), "cm");
  EndTable();
  WriteEmptyParagraphs(1);
}

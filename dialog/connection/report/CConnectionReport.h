// CConnectionReport: the report of one calculated timber connection: the dispatch by calling
// program and connection type, the frame every type's writer follows, and the report pictures.
#pragma once

#include "CConnectionContext.h"
#include "ConnectionReportFiles.h"

#include <afxcoll.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CAnkerDaten;
class CPlavox2D;
struct SConnectionPicture;

class CConnectionReport : public CConnectionContext
{
public:
  CConnectionReport();
  ~CConnectionReport();

  // ---- Dispatch
  // Writes the report of the connection in hInput (with the caller's data and the result) into
  // a new file beside the input document, or with bAppend into the report the caller holds open.
  // nReport goes to the writer unchanged. False only for a member-program code without a report.
  bool WriteReport(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, BYTE bAppend, int nReport);
  // The member program's dispatch by the input's "calc" over the handles already stored.
  bool WriteReportByCode(BYTE bAppend, int nReport);

  // ---- The writers of the connection types
  bool WriteReportHanger(BYTE bAppend, int nReport);          // H1
  bool WriteReportLapJoint(BYTE bAppend, int nReport);        // H2
  bool WriteReportDowelCircle(BYTE bAppend, int nReport);     // H3
  bool WriteReportSplicePlates(BYTE bAppend, int nReport);    // H4
  bool WriteReportSlottedPlate(BYTE bAppend, int nReport);    // H5
  bool WriteReportStepJoint(BYTE bAppend, int nReport);       // H6
  bool WriteReportBeamSupport(BYTE bAppend, int nReport);     // H7
  bool WriteReportRoofDetails(BYTE bAppend, int nReport);     // H8
  bool WriteReportCrossPressure(BYTE bAppend, int nReport);   // H9
  bool WriteReportGluedRods(BYTE bAppend, int nReport);       // H10

  // ---- The frame of a writer
  // Opens the report file beside the input document with the type's header text (not when
  // appending; not for a document without a file name).
  void OpenReport(LPCTSTR pszHeader, BYTE bAppend);
  void CloseReport(BYTE bAppend);
  // n empty annotations; own positions read "annotation_%ld" for 0 to n - 1.
  void ReadAnnotations(int n);
  CString Annotation(int i) const;
  // The position's variable block after annotation 0 (own positions).
  void WriteVariableBlock();
  // Annotation 4 as the closing paragraph.
  void WriteClosingAnnotation();
  // The result node of the checks: the result element, for other callers its child "all".
  TRELM_HANDLE ResultNode() const;
  // The load-case passes of the checks: the "Nachweis:" chapter with the notes before the
  // first, per pass an empty paragraph, outside decisive-case mode the "Lastfall" heading, then
  // the blocks. m_hLoadCase and m_hLoads point at the pass's "LF_%ld" and "lasten_%ld".
  template <class Notes, class Blocks>
  void WriteLoadCasePasses(bool bDecisive, Notes notes, Blocks blocks);
  // In decisive-case mode, points the block at its own load case, the result node's "mass%d".
  void SelectBlockLoadCase(bool bDecisive, int nBlock);
  // The report picture: drawn by the installed drawer into the report's graph, saved into the
  // private folder under the name and inserted as a paragraph or into the current cell.
  void WritePicture(const SConnectionPicture& picture, LPCTSTR pszFile, double dWidth, double dHeight,
                    bool bInCell);

  // ---- Sections several writers share
  // The chapter heading naming the design standard (DIN 1052 and EC 5 with its annexes).
  void WriteCheckHeader();
  // The load table with the load-case classes under the section title; the moment-free flag
  // writes every moment as 0.00 kNm.
  void WriteLoadClassSection(bool bMomentFree, LPCTSTR pszTitle);
  // Inside the caller's table of six columns: the steel property blocks of the two plates'
  // grades and, under DIN 1052:1988, the allowable bolt and weld stresses.
  void WriteSteelChecks(LPCTSTR pszSteel1, LPCTSTR pszSteel2);
  // The geometry picture of the connection (cm; 0.0 follows from the other size).
  void WriteGeometryGraphic(int nDetail, int nFlag3, double dHeight, double dWidth);
  // One captioned load picture per load case 1 to n; a force kind 1 to 6 leaves out the load
  // cases whose forces of that kind are all below 0.001. nFlag3 is the pictures' third flag.
  void WriteLoadPictures(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, int nDetail, long n,
                         int nKind, double dWidth, double dHeight, int nFlag3 = 0);

  // Rows of the fastener description of group nGroup into the caller's table of six columns:
  // kind, size, grade, the arrangement (the distance between groups when above 0, the edge
  // distance with its flag, y/z wording with bYZ) and a washer of given size.
  void WriteFastenerSection(int nGroup, double dDistance, bool bHeading, bool bEdgeDistance, bool bYZ);
  // The layout picture of a group (its grid, the positions that hold a fastener, its centre) in
  // the current table cell.
  void WriteLayoutGraphic(int nGroup);

  // The hanger's input section: geometry picture, kind of calculation, members and plates,
  // materials, fasteners and the load table (headings, annotations and the load table only with
  // a non-zero report argument).
  void WriteHangerInput(int nReport);
  // The legend of the load-case classes of DIN 1052:1988 (a table of its own).
  void WriteLoadClassLegend();
  // The input sections of the lap joint, the splice plates and the dowel circle (headings,
  // annotations and the load table only with the input flag).
  void WriteLapJointInput(BYTE bInput);
  void WriteSplicePlatesInput(BYTE bInput);
  void WriteDowelCircleInput(BYTE bInput);

  // The beam support's input section (short with report argument 0): kind, members, support
  // data, materials and the load table.
  void WriteBeamSupportInput(int nReport);
  // The post on sill's input section (short with report argument 0).
  void WriteCrossPressureInput(int nReport);
  // The six-column table of a formed part's results by direction (rows above 0.001 kN, the
  // interaction of the directions) and the duration legend; the largest utilisation written.
  double WriteFormedPartTable(const CAnkerDaten& part);

  // ---- Marks of the utilisations and the quotients the roof, beam-support and sill reports share
  // A required value (depth, area) rounded up to the decimals it is printed with.
  static double RequiredValue(double dValue, int nDecimals);
  // A utilisation as it is shown: rounded up to the decimals it is printed with (the one rule of
  // every utilisation the reports and their charts show, as the roof's summary rounds).
  static double ShownUtilisation(double dValue, int nDecimals = 3);
  // A utilisation above its limit 1.0 (1.0 itself is met; NaN is not).
  static bool UtilisationExceeded(double dValue);
  // The sign before "1.00" of a utilisation line: "{\f2 £}" up to 1.0, "\cf6 >" above it.
  static CString UtilisationMark(double dValue);
  // A utilisation line whose format ends in "%.3lf %s 1.00" (and takes only those two).
  static CString UtilisationLine(LPCTSTR pszFormat, double dValue);
  // The utilisation cell text "\qc %.3lf", coloured "\qc \cf6 %.3lf" above 1.0, and the cell.
  static CString UtilisationCellText(double dValue);
  static void UtilisationCell(double dValue);
  // A cell or line of a utilisation by its format ("\ql … = %.3lf"), coloured as exceeded
  // ("\cf6" after its alignment) when the value is above 1.0 or not a number.
  static CString MarkedUtilisation(LPCTSTR pszFormat, double dValue);
  // A utilisation with its verdict: MarkedUtilisation's text followed by the mark and "1.00"
  // ("rel. … = 0.451 {\f2 £} 1.00", coloured "… \cf6 > 1.00" above it, "--" not computed).
  static CString CheckedUtilisation(LPCTSTR pszFormat, double dValue);
  // The text of a load-duration class 0 to 5, empty outside them.
  static CString KledText(int nClass);
  // "F{\sub t, d} = %.2lf kN, KLED = %s" for one class.
  static CString CrossTensionLine(double dForce, int nClass);
  // One paragraph of CrossTensionLine for each class 0 to 5 whose force (key format with %i)
  // in the node is above 0.001.
  static void WriteCrossTensionLines(TRELM_HANDLE hNode, LPCTSTR pszKeyFormat);
  // A format with exactly one floating conversion, filled with the value; "--" in its place
  // when the value is not finite or bValid is false.
  static CString FiniteValue(LPCTSTR pszFormat, double dValue, bool bValid = true);
  // The quotient of two stored results; "--" when the divisor is 0 or the quotient not finite.
  static CString Quotient(LPCTSTR pszFormat, double dNumerator, double dDivisor);

  // Annotation 1 and the headings that open an input section; the translated name of the
  // current service or moisture class (empty outside the list).
  void WriteInputHeadings();
  CString MoistureClassText() const;
  // The glued-in rods' input section; the flag writes headings, member, annotations and loads.
  void WriteGluedRodsInput(BYTE bInput);
  // Their actions and loads of the combination data; the flag adds the stored combination rules.
  void WriteGluedRodActions(const std::vector<TRELM_HANDLE>& loads, bool bRules);

  // The step joint's input section (the short form without the flag), and its check tables of
  // one load case: a single step's strut, a double step's front or rear face.
  void WriteStepJointInput(BYTE bFull);
  void WriteSingleStepCheck(int nStrut, int nLoadCase, double dFaktorHZ, int nStressKind, double dAllowedDepth);
  void WriteDoubleStepFaceCheck(BYTE bFront, int nStrut, double dCapacity, double dLength, double dDepth,
                                double dForce, double dFaktorHZ, int nLoadCase, double dAllowedDepth);
  // The step type's number by exact comparison of its stored name (0 when unknown), and its name.
  static int StepJointType(LPCTSTR pszArt);
  static LPCTSTR StepJointTypeName(int nType);

  // The slotted plate's input section (the short form without the flag); it centres the rows
  // of both groups in the beam ("ars", in memory only).
  void WriteSlottedPlateInput(BYTE bFull);
  // The group eccentricity e of System 1 and the plate's eccentricity e_z over the beam height (cm).
  double SlottedGroupEccentricity() const;
  double SlottedPlateEccentricity() const;

  // ---- The roof details: the input section of the current detail (kind 1 ridge, 2 or 3 collar
  // beam, 4 notch, 5 foot point), the notch and anchorage checks of one rafter (side 0 the notch,
  // 1 and 2 the left and right rafter of a purlin ridge; true when the purlin's cross tension is
  // exceeded) and the results of the current detail.
  void WriteRoofDetailsInput(int nReport, int nKind);
  bool WriteNotchAndAnchorageChecks(long nDetail, int nNoKcr, int nSide);
  void WriteRoofDetailsResults(int nReport, int nKind, long nDetail);
  TRELM_HANDLE m_hRoofDetail = 0;     // the detail's input: its child of the input, or the input
  TRELM_HANDLE m_hRoofLoads = 0;      // whose "lasten_%ld" the detail's forces are
  TRELM_HANDLE m_hRoofResult = 0;     // the detail's result node: its child of the result, or "all"
  TRELM_HANDLE m_hRoofDecisive = 0;   // "LF_0" of the result node
  int m_nRoofOutput = 0;              // output bits of an own position
  bool m_bRoofResultPictures = false;

  // ---- Texts and the generator's operations
  static CString Tr(LPCTSTR pszText);
  // "\ql text:" and "\ql text", translated.
  static CString Label(LPCTSTR pszText);
  static CString PlainLabel(LPCTSTR pszText);
  static CString Fmt(LPCTSTR pszFormat, ...);
  // A header text with "%c" as the entry separators and "%s" for the version, as the NUL
  // separated block the generator takes.
  static std::string HeaderBlock(LPCTSTR pszText, LPCTSTR pszVersion);
  static void Paragraph(int nStyle, LPCTSTR pszText);
  static void BeginTable(std::initializer_list<double> widths);
  // The six columns of the material, steel and fastener blocks: label, name, symbol, "=",
  // value, unit; the unit's column holds "MN/m²" on one line.
  static void BeginMaterialTable();
  static void RowStyle(int nStyle);
  static void EndTable();
  static void TextCell(LPCTSTR pszText);
  static void NumberCell(LPCTSTR pszTemplate, double dValue);
  static void Picture(LPCTSTR pszFile, double dWidth, double dHeight);
  static void PictureCell(LPCTSTR pszFile, double dWidth, double dHeight);
  static void InsertRtf(LPCTSTR pszFile);

  TRELM_HANDLE m_hInputDoc;
  CStringArray m_arrAnnotations;
  CString m_strReportFile;
  TRELM_HANDLE m_hLoadCase;   // the pass's or block's "LF_%ld"
  TRELM_HANDLE m_hLoads;      // the pass's or block's "lasten_%ld" of the caller data
  long m_nLoadCase;           // the pass's index (0 in decisive-case mode)
  ConnectionReportFiles m_files;

private:
  // The roof details' parts: the members and groups of the current detail, the forces table of
  // an input section, the result sections of each kind and their picture.
  void SetupRoofDetail(int nKind);
  // A design's groups as the calculation designed them (the decisive case's counts, size or
  // spacings), so that the fastener description and its pictures show the design.
  void TakeRoofDesign(int nKind);
  void TakeRoofGroupDesign(CVerbind& g, TRELM_HANDLE hGroup, int nTask);
  long WriteRoofForcesTable(int nKind);
  void WriteMemberMaterials(std::initializer_list<int> members);
  void WriteRoofRidgeResults(int nReport, long nDetail);
  void WriteRoofCollarResults(int nReport);
  void WriteRoofFootResults(int nReport);
  void WriteRoofDesignResults(TRELM_HANDLE hNode, int nTask, int nGroup);
  // The fastener table of a roof detail's group: the force of the most loaded fastener dForce in
  // the first row, the second row's first four cells as given (its third the resistance).
  void WriteRoofFastenerTable(int nCode, TRELM_HANDLE hNode, int nFirst, double dForce, int nSecond,
                              std::initializer_list<CString> secondCells);
  void WriteRoofPicture(int nDetail, double dWidth);
  void WriteRoofValueRow(LPCTSTR pszLabel, LPCTSTR pszSymbol, double dValue, LPCTSTR pszUnit);
  // A line of the four-column check tables: label (none: an empty cell), value, empty, value.
  void WriteRoofCheckLine(LPCTSTR pszLabel, const CString& left, const CString& right);
  // The note that the shear checks leave out k_cr.
  static CString NoKcrNote();
  // The purlin's torsional moments "MT%i_0", "MT%i_1" of the node, with the heading text, when
  // one exceeds 0.001 in magnitude.
  void WriteRoofTorsion(TRELM_HANDLE hNode, LPCTSTR pszHeading);
  // The loads of the detail's load case n (from 1): its "lasten_%ld" with n - 1.
  TRELM_HANDLE RoofLoadCase(long n) const;
  // A force key of the detail: with the kind's suffix for own positions.
  CString RoofKey(LPCTSTR pszKey, LPCTSTR pszSuffix) const;
  // The hanger's parts: the load table, the check blocks of one pass, their rows and pictures.
  void WriteHangerLoadTable(bool bCross);
  void WriteHangerChecks(bool bCross, int nHole, TRELM_HANDLE hPlate);
  // The load case of a check value: the pass's, in decisive-case mode the one of "mass<n>".
  TRELM_HANDLE HangerCase(int nMass) const;
  double HangerValue(LPCTSTR pszKey, int nMass) const;
  double HangerSupportForce(int nMass) const;
  // The number (from 1) of that load case and its loads "lasten_%ld" (0 when there are none).
  long HangerLoadCase(int nMass) const;
  TRELM_HANDLE HangerLoads(int nMass) const;
  // The cross timber's bending and shear: its forces, section, stresses and utilisations where
  // computed, "nicht nachgewiesen" with the missing forces named where due and not computed.
  void WriteHangerCrossBending();
  void HangerBlock(LPCTSTR pszHeading);
  void HangerRow(LPCTSTR pszGroup, LPCTSTR pszLabel, LPCTSTR pszValue);
  CString HangerForce(double dValue) const;
  CString HangerStress(double dValue) const;
  // "rel.<symbol> = 0.800 < 1.00", in colour with "> 1.00" when the ratio is above 1.0; a value
  // not computed reads "rel.<symbol>: nicht nachgewiesen" in colour.
  static CString HangerUtilisation(LPCTSTR pszSymbol, double dValue, double dRatio);
  void HangerPicture(int nDetail, int nMass);

  // The step joint's passes, one strut's block (true when it failed in design mode), the net
  // section and the load table, and the pieces of its check tables.
  void WriteStepJointPasses(double dAllowed);
  bool WriteStepJointStrut(int nStrut, long nCase, double dAllowed);
  void WriteStepJointNetSection(long nCase, bool bDecisive);
  void WriteStepJointLoadTable();
  static CString StepSymbol(LPCTSTR pszSymbol);
  static void BeginStepTable();
  void StepCheckRow(LPCTSTR pszLabel, LPCTSTR pszSymbol, int nDecimals, double dValue, LPCTSTR pszLimitSymbol,
                    double dLimit, LPCTSTR pszUnit);
  void StepAngleRow(bool bHalf, double dAlpha);
  void StepFaceStressRow(bool bHalf, double dStress, double dAllowed);
  void StepShearRow(double dShear, double dFaktorHZ, int nLoadCase);
  int m_nStepOutput = 0;          // output bits of the step-joint report
  int m_nStepType = 0;
  bool m_bStepTwoStruts = false;

  // The slotted plate's layout ("Anz_Bleche", "System", hinged), one load-case pass (the largest
  // eccentricity moment so far carried along) and the end plate's weld block.
  void ReadSlottedPlateLayout();
  void WriteSlottedPlatePass(long n, bool bDecisive, double& dMaxEx);
  void WriteSlottedBlockShear(TRELM_HANDLE hGroup);
  void WriteSlottedEndPlate(TRELM_HANDLE hCase);
  // The eccentricity moment between the groups of a load case's result node (kNm).
  static double SlottedEccentricityMoment(TRELM_HANDLE hCase);
  int m_nSlottedOutput = 0;       // output bits of the slotted-plate report
  int m_nSlottedSystem = 0;
  bool m_bTwoPlates = false;
  bool m_bHinged = false;

  int m_nHangerOutput = 0;        // output bits of the hanger report

  // The beam support's parts: the formed part of kind 0 with its results, the check sections
  // of the four kinds, the tenon checks of one pass and a load case of the result node.
  void ReadBeamPart(CAnkerDaten& part) const;
  void WriteBeamSupportLoads(int nKind, int nTypC, int nRows);
  int BeamSupportRowCount(int nKind, int nTypC) const;
  void WriteBeamSupportFormedPart();
  // The members' cross tension at the formed part: each member's governing load case with its
  // force, resistance and utilisation, the reinforcement's forces when it fails.
  void WriteFormedPartCrossTension();
  void WriteBeamSupportCrossPressure(bool bDecisive, int nTypC);
  void WriteBeamSupportNotch(bool bDecisive);
  void WriteBeamSupportTenon(bool bDecisive);
  void WriteTenonChecks(bool bDecisive, long& n, TRELM_HANDLE& hCase);
  TRELM_HANDLE ResultCase(long n) const;
  // The five cross-pressure rows of a check (area, factor, stress, strength, utilisation).
  void WriteCrossPressureRows(TRELM_HANDLE hCase, const CString& area, LPCTSTR pszFactor, LPCTSTR pszStress,
                              LPCTSTR pszUtil, LPCTSTR pszUtilFormat);
  // The two check rows of a beam's normal stress and of its shear stress, each with its stress,
  // the strength behind its utilisation and the utilisation with its verdict, on its own load case
  // in decisive-case mode. bBending: the normal stress is bending alone (sigma_m,d over f_m,d);
  // otherwise it is the stress from N and M, whose utilisation is an interaction and has no
  // single strength to print.
  struct StressCheckKeys
  {
    LPCTSTR caseN, stressN, relN, caseQ, stressQ, relQ;
  };
  void WriteStressChecks(bool bDecisive, long nPass, const StressCheckKeys& keys, bool bBending);
  // The post on sill's check sections of one pass.
  void WritePostBaseSection(const CAnkerDaten& part);
  void WriteSillPressureSection(bool bDecisive, long n, int nReport);
  // The output bits (own positions "Ausgabe", other callers the given bits) and the moisture or
  // service class; the translated class name.
  CString ReadReportClass(TRELM_HANDLE hAnschluss, int nOtherOutput);
  int m_nBeamOutput = 0;          // output bits of the beam support and the post on sill

  // The lap joint's and the splice plates' shared parts: the force rows of a record (the
  // effective transverse force and the force-grain angle first with bEffective), the design
  // summary of a group record with its utilisation, and the closing picture.
  void WriteJointForceRows(TRELM_HANDLE hRecord, bool bEffective, LPCTSTR pszForceLabel);
  void WriteJointDesignSummary(TRELM_HANDLE hGroupRecord, int nGroup, double dUtilisation, bool bLapJoint);
  void WriteJointClosingPicture(bool bPictureFlag, double dWidth);
  // The lap joint's check tables of a lying lap and the three cells of a checked value.
  void WriteLyingLapTables(TRELM_HANDLE hCase, TRELM_HANDLE hGroupRecord);
  void WriteLapCrossTension(TRELM_HANDLE hCase);
  void WriteLapSplitting(TRELM_HANDLE hCase, LPCTSTR pszMember = nullptr);
  void WriteLapBending(TRELM_HANDLE hGroupRecord);
  void CheckCells(double dValue);
  CString JointDiameterText(int nGroup) const;
  // The design text of "BemAuf" ("Nachweis" in check mode), untranslated.
  const char* JointTaskText() const;
  int m_nJointOutput = 0;         // output bits of the lap-joint, splice-plate and dowel-circle reports
  // their bits: material block, load pictures, pictures, decisive load case only
  static constexpr int kJointMaterials = 1, kJointLoadTable = 2, kJointPictures = 4, kJointDecisive = 16;
  // The start the lap joint and the splice plates share: the report opened, the annotations, the
  // output bits or the caller's heading and picture flag, the method and member 0 from "balken"
  // with the caller's width and height. False when there is no report to write into.
  bool OpenJointReport(LPCTSTR pszHeader, BYTE bAppend, bool& bPictureFlag);
  // Annotation i, when not empty, and an empty paragraph after it.
  void WriteAnnotationBlock(int i);
  bool m_bHangerDecisive = false;
  // A row without heading: label, symbol, "=", number cell, unit.
  void FastenerRow(LPCTSTR pszLabel, LPCTSTR pszSymbol, LPCTSTR pszNumber, double dValue, LPCTSTR pszUnit);
  void PointAtLoadCase(long nIndex);

  std::unique_ptr<CPlavox2D> m_graph;   // wraps Wimbra's graph while WriteReport runs
  bool m_bOpened;
};

template <class Notes, class Blocks>
void CConnectionReport::WriteLoadCasePasses(bool bDecisive, Notes notes, Blocks blocks)
{
  const long nMax = TRELM_GetInt(ResultNode(), "maxLF");
  if (nMax < 1)
    return;
  const long nFirst = bDecisive ? 0 : 1;
  const long nLast = bDecisive ? 0 : nMax;
  for (long i = nFirst; i <= nLast; ++i)
  {
    if (i == nFirst)
    {
      Paragraph(-2, Tr("Nachweis") + ":");
      notes();
    }
    Paragraph(0, "");
    if (!bDecisive)
      Paragraph(-3, Fmt("%s %ld", Tr("Lastfall").GetString(), i));
    m_nLoadCase = i;
    PointAtLoadCase(i);
    blocks();
  }
}

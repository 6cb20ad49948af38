// CConnectionBase: the base object of every timber-connection object: design code and national
// annex, class lists, the common input block, the message catalogue, materials and kmod/gamma_M.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

#include <trelm.h>

#include <cmath>

class CBauteil;
class CMateObj;
class CPlavox2D;
class CPlavox3D;

class CConnectionBase
{
public:
  // Number of entries of the message catalogue; a code is an index below it.
  static constexpr int kMessageCount = 233;
  // Capacity of the arrays ParseLoadCaseFactors fills (load cases 1 to 50).
  static constexpr int kMaxLoadCases = 50;

  struct IntTriple
  {
    int n1 = 0, n2 = 0, n3 = 0;
  };

  // construction
  CConnectionBase();
  ~CConnectionBase();

  // design code
  // Stores norm and annex, sets the material and fastener norm texts and rebuilds the class
  // list; the moisture class index is brought into the new list.
  void SetNorm(int nNorm, int nNAD);
  void ListMoistureClasses();
  int GetNorm() const { return m_nNorm; }
  int GetNAD() const { return m_nNAD; }
  const CString& GetMaterialNorm() const { return m_strMatNorm; }
  const CString& GetFastenerNorm() const { return m_strVmNorm; }

  // document form of the common input block (the input element and its child "anschluss")
  void ReadCommonInput(TRELM_HANDLE hInput, double dVersion, BOOL bMoistureAsIndex);
  void WriteCommonInput(TRELM_HANDLE hInput, BOOL bMoistureAsIndex);
  // Reads a member and prepares it for the current norm: material check, lists, strengths.
  void ReadMember(TRELM_HANDLE hElement, CBauteil& member, LPCTSTR pszKey, LPCTSTR pszModule, int nOption);

  // message catalogue, translated on its first use; a code outside 0..232 is an
  // invalid-argument error
  const CString& GetMessageText(int nCode) const;
  int GetMessageCount() const;

  // materials (kind 0 timber, 1 steel)
  void SelectMaterialCategory(CString& strName, int nKind, LPCTSTR pszModule);
  int ListMaterialsByNorm(LPCTSTR pszCategory, LPCTSTR pszSubcategory, CStringArray& arrList, LPCTSTR pszModule,
                          BOOL bFshOnly);
  int ListTimberMaterials(CStringArray& arrList, LPCTSTR pszModule);
  void ListBoardMaterials(CStringArray& arrList, BOOL bShOnly);
  CString GetMaterialKindCode(LPCTSTR pszName);
  int ListBoardThicknesses(LPCTSTR pszLongName, CStringArray& arrList, BOOL bAllow10);
  void FindBoardByThickness(CMateObj& mate, LPCTSTR pszLongName, LPCTSTR pszThickness);
  double GetMaterialValue(LPCTSTR pszName, LPCTSTR pszKey);

  // modification and partial safety factors
  double GetGammaM(LPCTSTR pszName);
  // Load-duration class after the norm (see the class lists); the flag gives load case 12 of
  // DIN 1052:1988 the value 1.25 instead of 1.5.
  double GetKmod(int nDuration, LPCTSTR pszName, BOOL bFlag);
  double GetKmodOverGammaM(int nDuration, LPCTSTR pszName, BOOL bKmodOnly);

  // report pieces, written into the table or paragraph the report writer has opened
  void WriteMaterialBlock(LPCTSTR pszName);
  void WriteDesignCodeLine(BOOL bMethod);
  // A check row "text symbol = value unit <= limit symbol = limit unit"; above its limit the limit
  // side prints coloured, and with bMarkValue the value as well.
  void FormatCheckCell(LPCTSTR pszText1, LPCTSTR pszText2, int nDecimals, double dValue, LPCTSTR pszSymbol,
                       double dLimit, LPCTSTR pszUnit, bool bMarkValue = false);
  void FormatValueCell(double dValue, double dLimit);
  // A utilisation the calculation could not compute (its mark 1e9 and above, or no number): the
  // reports print it as a failed "--", never as a number.
  static bool NotComputed(double dValue) { return !(dValue < 1e9); }
  void WriteEmptyParagraphs(int n);
  // One paragraph of a style (-2 a chapter heading, 0 body text) with its text.
  void WriteParagraph(int nStyle, LPCTSTR pszText);
  void WriteEmptyLines(int n);
  void WriteLoadClassLine(int nClass);
  void WriteSteelPropertyBlock(LPCTSTR pszSteel);
  void WriteFastenerCountLines(BOOL bEffective, int nCode, LPCTSTR pszModule);
  // The report generator's calls by ordinal (7 paragraph, 11 table, 12 row mode, 17 number cell,
  // 18 text cell) go to this function instead of the generator while one is set (tests).
  using ReportSink = void (*)(int nOrdinal, const char* pszText, double dValue, void* pContext);
  static void SetReportSink(ReportSink pSink, void* pContext);

  // formulas and small utilities (lengths in cm, forces in kN, moments in kNm, stresses MN/m²)
  static int FindValueIndex(const CArray<double, double>& arrValues, double dValue, double dTolerance);
  static int FindStringContaining(const CStringArray& arrTexts, LPCTSTR pszText);
  static double SectionArea(double b, double h) { return b * h; }
  // The allowed depth of a step joint's notch (cm) in a member h high for a strut at dAlpha
  // degrees: h / divisor, the divisor 4 below 50°, 6 above 60°, 4 + 0.2 (alpha - 50) between and
  // 6 for two struts, cut to mm (the small term keeps a whole-mm quotient such as 210/4.2).
  static double AllowedStepDepth(double h, double dAlpha, bool bTwoStruts)
  {
    const double divisor =
        bTwoStruts ? 6.0 : dAlpha < 50.0 ? 4.0 : dAlpha > 60.0 ? 6.0 : 4.0 + 0.2 * (dAlpha - 50.0);
    return std::floor(10.0 * h / divisor + 1e-9) / 10.0;
  }
  static int OddCount(double a, double b);
  static double ForceFromMomentAndShear(double V, double M, double e);
  static double PointDistance3D(double x1, double y1, double z1, double x2, double y2, double z2);
  static bool IntersectLinesByAngle(double x1, double y1, double dAngle1, double x2, double y2, double dAngle2,
                                    double& x, double& y);
  static double NormalAngle(double x1, double y1, double x2, double y2);
  static double MaxShearStress(double V, double b, double h);
  static double AxialPlusBendingStress(double N, double A, double M, double W);
  static double MomentOfInertia(double b, double h) { return b * h * h * h / 12.0; }
  static double SectionModulus(double b, double h) { return b * h * h / 6.0; }
  // "1.35 * (1 + 2) + 1.5 * (3)": factors and case numbers at index n - 1 of arrays of
  // kMaxLoadCases entries; numbers outside 1..50 are ignored. The number of cases assigned.
  static int ParseLoadCaseFactors(LPCTSTR pszText, double* pFactors, int* pCases);
  static int AppendChar(char* pBuffer, char c, int& nPos);
  static void SetIntTriple(IntTriple& rec, int n1, int n2, int n3);

  // fields
  int m_nReserved1;
  CPlavox3D* m_pPlavox3D;     // not owned
  CPlavox2D* m_pPlavox2D;     // not owned
  int m_nReserved2;
  BYTE m_bDraw2D;
  BYTE m_bDraw3D;
  int m_nReserved3;
  int m_nKeinKCR;             // 1: the crack factor is not applied
  int m_nNorm;                // 0 DIN 1052:1988, 1 DIN 1052, 2 EC5, 3 SIA 265
  int m_nNAD;                 // annex under EC5: 0 none, 1 DE, 2 GB, 3 F, 4 PL, 5 IT, 6 CZ, 7 RO
  int m_nVerfahren;
  int m_nFeuchte;             // index into m_arrFeuchte
  int m_nPageNr;
  double m_dAnteilG;          // share of permanent loads, 0..1
  CString m_strExtraNorm;
  CString m_strVmNorm;        // fastener norm text
  CString m_strMatNorm;       // material norm text
  CStringArray m_arrFeuchte;  // service or moisture classes of the norm
  mutable CStringArray m_arrMessages;   // empty until the first message is asked for
  CArray<double, double> m_arrPlateThickness;   // mm
  CArray<double, double> m_arrPlateWidth;       // mm
  CString m_strLeft, m_strRight, m_strCenter, m_strSymbol, m_strSub, m_strWarn;

private:
  void BuildMessageCatalogue() const;
  // The kind code for kmod and gamma_M: timber object, boards, approved boards.
  CString FindKindCode(LPCTSTR pszName, bool bSteelStep, bool* pSteel);
  CString TimberNormByCode() const;
  const CString& MoistureClass() const;   // invalid-argument error outside the list
};

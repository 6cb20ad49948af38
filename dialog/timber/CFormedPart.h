// CFormedPart: the catalogue of formed steel parts over the "*.sfp" part files of the data folder,
// with one selection (sort, series, type), the two members it joins and the load case results.
#pragma once

#include "CBauteil.h"
#include "COstrelParser.h"

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

#include <trelm.h>

class CPlavox2D;
class CPlavox3D;

// The header of one part file.
class CFormedPartFileData
{
public:
  CString strPath;
  CString strSortName;
  CString strSeriesName;
  int nPrograms = -1;
  int nSortPriority = -1;
  int nSeriesPriority = -1;

  // Reads the five header attributes from the first 255 bytes of the file.
  void ReadHeader(LPCTSTR pszPath);
};

class CFormedPart
{
public:
  // Positions in a list beyond this are not used: a header priority above it is skipped.
  static constexpr int kMaxPriority = 999;

  struct FormedPartSelection
  {
    CString strProducer, strSort, strSeries, strType;
    bool bLoadVertical = true;
    int nMaxCount = 1;
    int nF1 = 0, nF2 = 0;
    int nurH = 0;
  };

  struct FormedPartResults
  {
    double force[12], fc[12], fd[12], rel[12];
    double relTotal;
    int kled[12];
    int kledDecisive;
    CString strType1, strType2;
    CString names[12];
    CString strProducer;
    FormedPartResults() { Reset(); }
    void Reset();
  };

  // construction: scans the data folder of the installation ("cf/sfp"), or the given folder
  CFormedPart();
  explicit CFormedPart(LPCTSTR pszFolder);
  CFormedPart(const CFormedPart& other);
  CFormedPart& operator=(const CFormedPart& other);
  virtual ~CFormedPart();
  void Reset();

  // lists (counts; an empty list holds " ")
  int ListSorts(int nProgram, CStringArray& arr);
  int ListSuitableSeries(LPCTSTR pszSort, CStringArray& arr, bool bVertical);
  int ListTypesMatching(LPCTSTR pszSort, LPCTSTR pszSeries, CStringArray& arr, bool bVertical);

  // selection
  void SelectSeries(LPCTSTR pszSort, LPCTSTR pszSeries, bool bVertical);
  bool SelectPartType(LPCTSTR pszSort, LPCTSTR pszSeries, LPCTSTR pszType, bool bForce, bool bVertical);

  // setters and accessors
  void SetDesignCode(int nCode, int nAnnex) { m_nCode = nCode, m_nAnnex = nAnnex; }
  void SetMember(bool bMain, const CBauteil& member) { (bMain ? m_Main : m_Sub).Assign(member); }
  void SetExpressionContext(COstrelParser* pParser);
  void SetRequiredForces(bool f1p, bool f1n, bool h1, bool h2, bool mx, bool my, bool mz);
  void SetSignedDirection(int nIndex, bool bFlag);
  void SetMaxCount(int n) { m_Selection.nMaxCount = n; }
  int GetMaxCount() const { return m_Selection.nMaxCount; }
  const CString& GetTypeName() const { return m_Selection.strType; }
  // whether the type last selected by name is one of its series' file
  bool HasSelectedType() const { return m_bTypeFound; }
  void ClearResults();
  bool GetCTPos() const;
  bool HasPencilFlag() const;
  int GetForcesMask() const;
  void GetForceFlags(bool& f1p, bool& f1n, bool& h1, bool& h2, bool& mx, bool& my, bool& mz) const;
  bool AllowsPartialNailing() const;
  bool IsPartialNailingUsed() const;
  void GetPlateDimensions(double& t, double& A) const;
  void GetNailSizes(double& dn1, double& ln1, double& ln1t, double& dn2, double& ln2, double& ln2t) const;
  double GetLightDimension() const;
  void GetLoadHeights(double& h1, double& h2) const;
  double GetHeight() const;
  void ReadPartNotes(CStringArray& arr) const;
  const FormedPartSelection& GetSelection() const { return m_Selection; }
  int GetSeriesCount() const { return static_cast<int>(m_mapFiles.GetCount()); }

  // design of one load case (forces kN, kNm)
  void DesignLoadCase(double F1, double H1, double H2, double Mx, double My, double Mz, double kmod1, double kmod2,
                      double gammaM1, double gammaM2, int nKled, double dEclass);
  bool EvaluateType();
  void EvaluateForces();
  bool ComputePartUtilisation(double F2, double F1, double R2, double R1);
  bool IsSignDependent(int nDirection) const;
  int GetEdgeFactor(bool bMain, double& dFactor);
  double GetLoadedEdgeDistance(bool bMain, double dOffset, double& dSpread);
  // kN, or -1 (no check applies), 0 (none: no rule, or a load-duration class the rule does not
  // admit; against a force the check is not verified)
  double GetSplittingCapacity(bool bMain, double dOffset, bool bHalve);

  // drawings of the selected type from the part file's geometry (mm in the file, cm drawn, times
  // the scale); nothing is drawn without a control, a series file or the type
  void DrawPart2D(CPlavox2D* pControl, bool bFront, double dScale);
  void DrawPart3D(CPlavox3D* pControl, double dScale, bool bCorrection);
  // lowest and highest y of both 2D views (cm), both 0 without geometry
  void GetVerticalExtent(double& dLowest, double& dHighest);

  // formula variables of the part's formulas under an element
  void DefineFormulaVariables(TRELM_HANDLE hElement, bool bVertical);
  COstrelParser& GetVariables() { return m_Variables; }

  // fields
  bool m_bRequired[7];   // F1+, F1-, H1, H2, Mx, My, Mz
  bool m_bSigned[6];
  double m_dEdgeOffset;
  CBauteil m_Main, m_Sub;
  bool m_bTypeFixed;
  bool m_bTypeFound = false;  // the last type selected was found in its series
  int m_nCode, m_nAnnex;
  FormedPartSelection m_Selection;
  double m_dF[6];        // F1, H1, H2 (kN), Mx, My, Mz (kNm)
  double m_dKmod1, m_dKmod2, m_dGammaM1, m_dGammaM2;
  int m_nKled;
  double m_dEclass;
  FormedPartResults m_Current, m_Decisive;

private:
  void Scan(const CString& strFolder);
  void OpenSeries(LPCTSTR pszSeries);
  void CloseDocument();
  bool FindSeries(LPCTSTR pszSeries, CFormedPartFileData& data) const;
  // the geometry element of the selected type in a freshly opened part file, its variables
  // defined; Close puts the type element back and closes the file
  struct GeometryScope
  {
    TRELM_HANDLE hDoc = 0, hType = 0, hSavedType = 0, hGeometry = 0;
  };
  bool OpenGeometry(LPCTSTR pszElement, GeometryScope& scope);
  void CloseGeometry(GeometryScope& scope);
  double EvaluateCoordinate(TRELM_HANDLE h, LPCTSTR pszKey);
  // hole positions (mm) of the index name I drawn by the partial-nailing rule
  void HolePositions(TRELM_HANDLE hType, const CString& strIndex, CArray<double, double>& xs,
                     CArray<double, double>& ys, CArray<double, double>& ds);

  COstrelParser m_Variables;
  TRELM_HANDLE m_hDoc;
  TRELM_HANDLE m_hRoot;
  TRELM_HANDLE m_hType;
  CMap<CString, LPCTSTR, CFormedPartFileData, const CFormedPartFileData&> m_mapFiles;
  CStringArray m_arrSeriesOrder;   // series names in scan order
};

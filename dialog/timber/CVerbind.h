// CVerbind: one fastener group of a timber connection: the fastener (kind, type, size, grade), its
// layout and positions, the two joined members and the group's own design-library session.
#pragma once

#include "CDouble.h"
#include "CMateHandler.h"

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

#include <trelm.h>

class COstrelParser;
class CPlavox2D;
class CPlavox3D;

class CVerbind
{
public:
  // lifecycle
  CVerbind();
  CVerbind(const CVerbind& other);
  CVerbind& operator=(const CVerbind& other);
  ~CVerbind();
  void Assign(const CVerbind& other);
  void Reset();

  // setters
  void SetDesignCode(int nCode, int nAnnex);
  void SetConnectionSystem(int nSystem) { m_nSys = nSystem; }
  void SetSystemFlag(int nFlag) { m_nSysFlag = nFlag; }
  void SetMemberSize(bool bFirst, double dThickness, double dHeight);
  void SetMemberAngles(double dAngle1, double dAngle2, bool bRadians);
  void SetMemberMaterials(LPCTSTR pszFirst, LPCTSTR pszSecond);
  void SetInternalForces(const CDouble& fx, const CDouble& fy, const CDouble& m);
  void SetExpressionContext(COstrelParser* pParser);
  void SetSectionDrawFlag(bool b) { m_bDrawSection = b; }
  void Set3DDrawFlag(bool b) { m_bDraw3D = b; }

  // queries
  static void GetGroupName(int nGroupCode, CString& strName, int& nBaseCode);
  static bool IsRestrictedGroup(int nGroupCode) { return nGroupCode == 70 || (nGroupCode >= 87 && nGroupCode <= 95); }
  bool OmitsWasher() const { return m_nSys == 11 || m_nSys == 21; }
  bool HasSteelPlateEdge() const { return m_nSys == 22 || m_nSys == 23; }
  bool HasSelection() const;
  bool IsBolt() const { return KindIs("Bolzen"); }
  bool IsFittedBolt() const { return KindIs("Passbolzen"); }
  bool IsDowel() const { return KindIs("Stabdübel"); }
  bool IsSpecialDowel() const { return KindIs("Dübel bes. Bauart"); }
  bool IsNail() const { return KindIs("Nägel"); }
  bool IsScrew() const { return KindIs("Schrauben"); }
  bool IsProductScrew() const { return IsScrew() && Type() != "Allgemeine Schrauben"; }
  bool IsStaple() const { return HasSelection() && Kind().Find("Klammer") >= 0; }
  bool IsGlued() const { return HasSelection() && Kind().Find("geklebt") >= 0; }
  bool IsThreadedRod() const { return IsGlued() && Type().Find("Gewindebolzen") >= 0; }
  bool IsRebar() const { return IsGlued() && Type().Find("Betonrippenstahl") >= 0; }
  bool IsSizedBySideLength() const;
  bool IsTimberGrade(bool bFirst) const;
  // The selected kind ("Bolzen", "Eingeklebte Verbindungsmittel" …) and type ("Gewindebolzen",
  // a screw's product type …) texts, empty without a selection.
  CString Kind() const { return Typ >= 0 && Typ < m_arrKinds.GetSize() ? m_arrKinds[Typ] : CString(); }
  CString Type() const { return Art >= 0 && Art < m_arrTypes.GetSize() ? m_arrTypes[Art] : CString(); }
  // The size text at an index of the size list, empty outside it.
  CString SizeText(int nIndex) const
  {
    return nIndex >= 0 && nIndex < m_arrSizes.GetSize() ? m_arrSizes[nIndex] : CString();
  }
  // The selected safety-bolt size text of a special-design dowel, empty outside its list.
  CString SecuringBoltText() const
  {
    return dSB >= 0 && dSB < m_arrSecuringBolts.GetSize() ? m_arrSecuringBolts[dSB] : CString();
  }

  // catalogue
  void FillKindList(int nBaseCode);
  void RefreshTypeList(bool bRestricted);
  void ValidateSelection(bool bLimitBolts);
  void FillSizeList(bool bLimitBolts, bool bRestricted);
  void SelectKindByName(LPCTSTR pszName);
  void GetSteelGrades(CStringArray& arrGrades) const;
  double GetSteelTensileStrength(int& nGradeCode) const;   // N/mm²
  double GetFuk() const;
  double GetFastenerRadius();   // cm
  void GetFastenerDimensions(double& d1, double& d2, double& d3, double& d4, double& d5, double& d6);
  // Wire diameter, length and back width (cm) of the staple of the size text; false (all 0) when
  // the catalogue has no such staple.
  bool GetStapleDimensions(const CString& strSize, double& dDiameter, double& dLength, double& dWidth);
  int GetConnectorTypeIndex() const;
  double GetScrewLength(double dBase, double dDiameter);
  bool IsScrewDiameterUsable(double dDiameter);

  // layout
  void UpdateFastenerCount();
  // The layout's limits: fasteners in a row, rows, fasteners of the group. A document's count
  // beyond them is kept for the plausibility message and the document, the group itself holds
  // the limit, so that no loop runs over a count no connection has.
  static constexpr int kMaxInRow = 100;
  static constexpr int kMaxRows = 100;
  static constexpr int kMaxFasteners = 1000;
  // The plausibility message of a count of the document beyond the layout's limits; empty when
  // the counts were within them.
  CString CountError() const;
  // Brings the counts just read within the limits, noting the refused ones.
  void LimitCounts();
  void RebuildActiveFlags();
  int CountInRows(int nRow) const;
  int CountActiveInRow(int nRow) const;
  int CountActiveFasteners() const;
  CString GetActiveFlagsText() const;
  void ComputeLocalPositions();
  void ComputePositions();
  void SetPlacement(double dOffset, double x0, double y0, double dAngle, bool bX, bool bY);
  void SetOrigin(double x0, double y0, double dAngle, bool bX, bool bY);
  void SetOffset(double dOffset);
  void ComputeCentroid();
  void ApplyMinimumSpacings(double dWidth);
  void ApplyMinimumSpacingsAtAngle();
  bool FitSpacing(double dWidth);
  bool FitEndDistance(double dWidth);
  int FitCount(double dWidth) const;
  void FitRowsToWidth(const CDouble& width);
  int FitCountInLength(const CDouble& length, bool bFromEndDistance, bool bParallel);
  bool IsLengthSufficient(const CDouble& length) const;
  int MaxInRow(bool bAlong, bool bWarn);
  bool NailThicknessTooSmall();
  // The selected size text (empty outside the list) and the special dowel's catalogue record.
  CString SizeText() const;
  CMateObj LoadConnector() const;
  float GetJointThickness() const;

  // drawings (cm): the section along a row and the plan on the 2D control, the solid model on the
  // 3D control; nothing is drawn without a control
  void SetDrawOffsets(double x, double y, double z, double dScale, bool bPlaced);
  void SetColour2D(int nColour) { m_nColour2D = nColour; }
  void SetColour3D(int nColour) { m_nColour3D = nColour; }
  void GetBoltDrawSizes(CString& strWasher, CString& strSecond, float& wt, float& hh, float& af, float& ac,
                        float& extra);
  // The same sizes for a kind, type and size given as texts (the group's lists are not used).
  void GetBoltDrawSizes(LPCTSTR pszKind, LPCTSTR pszType, LPCTSTR pszSize, CString& strWasher, CString& strSecond,
                        float& wt, float& hh, float& af, float& ac, float& extra);
  void DrawSection(CPlavox2D* pControl, float x0, float y0, double dAngle, bool bAlong, bool bMirror);
  void DrawPlan(CPlavox2D* pControl, COLORREF colour);
  void Draw3D(CPlavox3D* pControl, double phi, double psi, double dShift, bool bAxes);
  void Draw3DFastener(CPlavox3D* pControl, const float* pStart, const float* pEnd, LPCTSTR pszDiameter);

  // document form
  void WriteToDocument(TRELM_HANDLE hParent, int nGroupCode);
  void WriteToDocumentRoot(TRELM_HANDLE hDoc, int nGroupCode);
  bool ReadFromDocument(TRELM_HANDLE hParent, int nGroupCode, bool bLimitBolts, bool bFormulas);
  bool ReadFromDocumentRoot(TRELM_HANDLE hDoc, int nGroupCode, bool bLimitBolts, bool bFormulas);

  // design session
  void PrepareSession(int nDistanceMode);
  bool DesignGroup(double d1, double d2, int a, int b, int c, int d);
  double PolarMoment(int a, int b);
  double MaxLoading();
  int EffectiveNumber();
  unsigned char CalculateGroup(double d1, double d2, int a, int b);
  int MinimumNumber();
  double CalcMinThickness(int nMember);
  bool IsThicknessSufficient(bool bFirst);
  void UpdateMinimumDistances(int nDistanceMode);
  // Net section of a member (library index) weakened by this group, rows in line or staggered by
  // nOffset mm (0: half the spacing along), nRule 0 timber, 1 steel; 1 on success. The area and
  // the deduction (cm²) and the holes of the decisive section by GetNetSection.
  int CalcNetSection(int nMember, int nStaggered, int nRule, int nOffset);
  bool GetNetSection(double& dArea, double& dDeducted, int& nHoles);
  double CalcRaxd(double dValue, double& dFirst);
  double DisplacementModulus(int a, int b);
  double CalcAllowedForce(double d1, double d2, double& dFirst);
  double TensileStressArea();
  int GetSession() const { return m_hSession; }

  // data (lengths cm, angles radians)
  bool m_bXPos, m_bYPos;
  CDouble abr, arp, ars, aup, aus, lad;
  CDouble min_abr, min_arp, min_ars, min_aup, min_aus;
  CDouble m_M, m_Fx, m_Fy;        // kNm, kN, kN
  CDouble Radius, usb, usd;
  CString m_strNailNorm;
  CString m_strClass1, m_strClass2;
  CStringArray m_arrKinds, m_arrTypes, m_arrSizes, m_arrMessages, m_arrSecuringBolts;
  double m_dAngle1, m_dAngle2;
  double m_dNefAlong, m_dNefAcross;
  double m_dBoltHole;
  double m_dAlphaMax1, m_dAlphaMin1, m_dAlphaMax2, m_dAlphaMin2;
  double maxxg, maxxr, maxyg, maxyr, minxg, minxr, minyg, minyr;
  double m_dCentroidX, m_dCentroidY;
  double xref, yref;
  CArray<double, double> KXG, KXR, KYG, KYR;
  int m_hSession;
  int Anz, AnzF, AnzS;
  int m_nRefusedAnzF = 0, m_nRefusedAnzS = 0;  // the document's counts beyond the limits, else 0
  int Art, dSB, Durchm, Fest, Layout, Typ;
  int us, bohr, vonOben;
  CArray<bool, bool> AktiveVM;
  bool m_b3DPlaced, m_bSteelMember, m_bDrawSection, m_bDraw3D;
  CMateObj m_Mat1, m_Mat2;
  CString m_strMatName1, m_strMatName2;
  CString m_strNorm;              // design code text
  double Breite1, Hoehe1, Breite2, Hoehe2;
  double Alpha;                   // rotation, 0..pi/2
  double m_dRho1, m_dRho2;        // kg/m³
  double m_dScale;
  double m_dDrawOffset[3];
  double Versatz;
  int m_nCode, m_nAnnex;
  int m_nSys, m_nSysFlag;
  int m_nColour2D, m_nColour3D;

private:
  bool KindIs(LPCTSTR pszKind) const { return HasSelection() && Kind() == pszKind; }
  CString SteelNorm() const;
  void PrepareDrawing();
  double DrawRadius();   // cm, nails doubled
};

// CVerankerung: the anchorage of a rafter on a purlin against uplift and horizontal forces, by a
// formed steel part of the catalogue or by a group of screws; CAnkerDaten holds the anchor choice.
#pragma once

#include "CBauteil.h"
#include "CConnectionBase.h"
#include "CCrossTensionResult.h"
#include "CFormedPart.h"
#include "CVerbind.h"

#include <afx.h>
#include <afxcoll.h>

#include <trelm.h>

class COstrelParser;
class CPlavox2D;
class CPlavox3D;

// The anchor selection with the results read back from a result element.
class CAnkerDaten
{
public:
  static constexpr int kDirections = 12;

  CAnkerDaten() { Reset(); }
  void Reset();
  void CopyFrom(const CAnkerDaten& other) { *this = other; }

  // document form: the selection element pszName below the parent
  void ReadFromDocument(TRELM_HANDLE hParent, LPCTSTR pszName);   // an absent element changes nothing
  void WriteToDocument(TRELM_HANDLE hParent, LPCTSTR pszName) const;
  // The results of a completed formed-part selection as the element pszName below the parent
  // (found or added), the block the report and drawing readers take back.
  void WriteResultBlock(TRELM_HANDLE hParent, LPCTSTR pszName) const;
  // Reads such a result block back from the element's child pszName; without that child the
  // record stays as it was.
  void ReadFastenerResult(TRELM_HANDLE hElement, LPCTSTR pszName);

  CString Art;                 // anchor sort; "Schrauben" means screws
  CString Herst;               // producer
  CString Reihe;               // series
  CString Typ;                 // type
  CString VM1, VM2;            // fastener texts of the two flanges
  bool hor;                    // set for horizontal forces
  bool nach;                   // the anchorage is designed
  bool konst;                  // constructive: no load case needs the anchor
  bool Teil, WithPartial;      // partial nailing
  int F1vorh, F2vorh, H1vorh, H2vorh;
  int M1vorh, M2vorh;
  int KLED[kDirections];       // load-duration class per direction
  int KLED_Rdv;                // decisive class
  int Anz1, Anz2;              // fastener counts of the two flanges
  int Geom;
  int max;                     // maximum count passed to the catalogue
  int nurH;
  double Fd[kDirections], Rk[kDirections], Rd[kDirections];   // kN
  double rRd[kDirections];
  double rRdv;
  CString DirName[kDirections];
};

class CVerankerung
{
public:
  // construction
  CVerankerung();
  // with the formed-part catalogue over the part files of the given folder
  explicit CVerankerung(LPCTSTR pszPartFolder);
  CVerankerung(const CVerankerung& other);
  CVerankerung& operator=(const CVerankerung& other);   // as CopyFrom
  ~CVerankerung();
  void Reset();
  // Both copy the inputs; CopyFrom takes all six element handles, Assign all but the input element.
  void Assign(const CVerankerung& other);
  void CopyFrom(const CVerankerung& other);

  // set-up before a design run
  void Init(bool bFixedSelection, bool bRoofDetailMode, int nCode, int nAnnex, int nPosition, double dNotchDepth,
            LPCTSTR pszMoistureClass, int nLoadCases);
  bool AttachDocument(TRELM_HANDLE hSinglePoint, TRELM_HANDLE hInput, TRELM_HANDLE hLoads, TRELM_HANDLE hResults);
  void SetGeometry(CBauteil rafter, CBauteil purlin);
  void SetDesignCode(int nCode, int nAnnex);
  void SetExpressionContext(COstrelParser* pParser);

  // document form (below the attached input element)
  void ReadFromDocument(double dVersion);
  void WriteToDocument();

  // design: the largest utilisation found, 0 when nothing was designed
  double Calculate();

  // accessors
  void SetPositionIndex(int n) { m_nPosition = n; }
  int GetPositionIndex() const { return m_nPosition; }
  void SetNotchDepth(double d) { NotchDepth = d; }
  double GetNotchDepth() const { return NotchDepth; }
  const CString& GetProductName() const { return m_Anker.Art; }
  void SetProductName(LPCTSTR psz) { m_Anker.Art = psz; }
  bool IsHorizontal() const { return m_Anker.hor; }
  void SetHorizontal(bool b) { m_Anker.hor = b; }
  bool GetCalculateFlag() const { return m_Anker.nach; }
  void SetCalculate(bool b) { m_Anker.nach = b; }
  int GetMaxMode() const { return m_Anker.max; }
  void SetMaxMode(int n) { m_Anker.max = n; }
  bool IsScrew() const { return m_Anker.Art == "Schrauben"; }

  // kind-dependent texts: series and type of a formed part, or type and size of the screw
  CString GetTypeText() const;
  CString GetSizeText() const;
  void SetTypeText(LPCTSTR psz);
  void SetSizeText(LPCTSTR psz);
  bool IsInclined() const;
  // plate thickness and area of a formed part, or diameter and length of the screw (cm)
  void GetAnchorDimensions(double& d1, double& d2);

  // drawings: the formed part's front (flag) or side view and its solid model, or the screw
  void DrawPlan(CPlavox2D* pControl, bool bFront);
  void Draw3D(CPlavox3D* pControl);

  // lists for the dialogs (counts; an empty list holds " ")
  void ListKinds(CStringArray& arr, bool bSecondList);
  int ListSeries(LPCTSTR pszKind, CStringArray& arr);
  int ListTypes(LPCTSTR pszKind, LPCTSTR pszSeries, CStringArray& arr);
  void SelectSeries(LPCTSTR pszKind, LPCTSTR pszSeries);
  bool SelectProduct(LPCTSTR pszKind, LPCTSTR pszSeries, LPCTSTR pszType, bool bForce);

  // names of a position (empty or nullptr where a position has none)
  static LPCTSTR SelectionElementName(int nPosition);
  static LPCTSTR NotchKey(int nPosition);
  static LPCTSTR ResultElementName(int nPosition);
  // the fastener group code of a position's screws (CVerbind::GetGroupName names it)
  static int GroupCode(int nPosition) { return 87 + nPosition; }

  // design steps
  double DesignFormedPart(bool bHorizontal);
  double DesignScrews();
  void ReadFormedPartLoads(TRELM_HANDLE hLoadCase, int nCase, bool bHorizontal);
  void ReadLoads();
  void WriteProductResults(double& dResult, bool bConstructive, bool bUplift, bool bHorizontal);
  void WriteResults(bool bUplift, bool bHorizontal);
  // "Grund" of the anchor's result: why no anchor could be designed (removed when empty)
  void WriteReason(const CString& strReason);
  // false when the width leaves no section (w >= b): nothing is written then
  bool WriteLoadCaseResults(double dWidth);

  // fields
  CConnectionBase m_Base;
  CVerbind m_Screws;
  CAnkerDaten m_Anker;
  CFormedPart m_Catalogue;
  CCrossTensionResult m_CrossTension;   // maximum over all load cases
  TRELM_HANDLE m_hInput, m_hLoads, m_hResults, m_hSinglePoint;
  TRELM_HANDLE m_hAnker;                // the selection element below the input element
  TRELM_HANDLE m_hAnkerResult;          // the anchor's result element below the result element
  bool FixedSelection;                  // true: the chosen type or screw size is taken without a search
  bool RoofDetailMode;                  // true: the load keys of the roof details are used
  int m_nPosition;                      // 0..8
  int m_nLoadCases;                     // load cases "lasten_0" .. "lasten_<count - 1>"
  double NotchDepth;                    // cm; the rafter's height is reduced by it for the design
  CBauteil m_Rafter, m_Purlin;
  bool m_bWidthError;                   // the last run found a weakening width not below the rafter width

private:
  void CopyInputs(const CVerankerung& other);
  void ReadCaseLoads(TRELM_HANDLE hCase, bool bFormedPartKeys, double& V, double& H, int& nKled) const;
  TRELM_HANDLE ResultCase(int nCase, bool bAdd, bool bAddSide) const;
  // f(case index, load case element, V, H, load-duration class) for every existing load case
  template <class F>
  void ForEachLoadCase(bool bFormedPartKeys, F&& f) const;
  // uplift: any V < 0; pull: any H < 0 (flags are only raised)
  void FindUpliftAndPull(bool bFormedPartKeys, bool& bUplift, bool& bPull) const;

  CString m_strRunKind, m_strRunSeries;   // kind and series of the current design run
};

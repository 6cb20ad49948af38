// CBaseData: the base of every module's position data. It holds what all modules share (the
// info block, variable definitions, editor data, load-combination data, load take-overs,
// results and exported values), reads and writes them in the position document and runs the
// calculation step through the module register and the bound calculation routine.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>
#include <windows.h>

#include "CLKData.h"
#include "CLUData.h"
#include "COstrelParser.h"
#include "CPelagonSubData.h"
#include "CVarDef.h"

#include <map>
#include <vector>

class CFingerPrint;
class CPlauCtrlV2;
class CPlavox2D;
class CPlavox3D;
class CRichEditCtrl;
class CSketchOptions;
class CWnd;

// The four results of a calculation step.
struct CalcOutcome
{
  int bOK = 0;        // a calculation ran and its result was not marked cancelled
  int bPlausible = 0;
  int bNoResult = 0;  // the routine left no result element
  int bCancelled = 0; // the plausibility dialog was left with cancel
};

// One annotation slot of a dialog tab.
struct AnnotationEntry
{
  AnnotationEntry(int tab, LPCTSTR name, LPCTSTR text) : nTab(tab), strName(name), strText(text) {}
  int nTab;
  CString strName;  // attribute of "annotations" below "input"
  CString strText;
};

// The ticks of a value axis from a to b with at least n steps: the step is the power of ten of
// the range, halved while fewer than n steps fit; every multiple of it from about a to about b.
void MakeAxisTicks(double a, double b, int n, std::vector<double>& ticks);
// The direction symbol of a load or support at (x, y): nothing for a null control or kind 0;
// the control's symbol pointing along -length (cos, sin) of the angle (degrees), drawn in the
// highlight colour and again in black with width 3.
void DrawDirectionSymbol(CPlavox2D* pControl, double x, double y, double length, int nKind, double dAngle);

// A record of another module asking for standard values by class: kind 1 to 3, class 0 to 3,
// variant 0 to 2 and the argument interpolated in. The tables are the module's own (five points
// of the argument, up to ten values each); the results are written into dValues.
struct CStandardValuesRecord
{
  int nKind = 1, nClass = 0, nVariant = 0;
  double dArgument = 0.0;
  int nValues = 0;                       // values per table point, at most 10
  double dXs[3][4][3][5] = {};           // [kind - 1][class][variant][point]
  double dYs[3][4][3][10][5] = {};       // [kind - 1][class][variant][value][point]
  double dValues[10] = {};
};

class CBaseData
{
public:
  // One result series read back after a calculation.
  class CResult
  {
  public:
    CResult() = default;
    CResult(const CResult& other) { *this = other; }
    CResult& operator=(const CResult& other);

    void ComputeExtremes();
    void InsertZeroCrossings();
    void Simplify();
    void ExtendRange(double value);
    int FloatsPerRecord() const;
    int RecordCount() const;

    CArray<float, float> m_arrData;
    CArray<float, float> m_arrMarks;
    CArray<int, int> m_arrPoi;
    float m_fMin = 1e10f, m_fMax = -1e10f;
    float m_fXMin = 0, m_fXMax = 0;
    float m_fOffset = 0, m_fScale = 1.0f;
    int m_bShowTitle = 1;
    int m_bAbsolut = 0;
    int m_bPerNode = 0;
    int m_nType = 0;  // 0: x, value; 1: seven floats; 2, 3: x and two values
    int m_nDefault = 0;
    CString m_strTitle;
    CString m_strFullTitle;
    CString m_strUnit;
    int m_nLKNr = -1;
    int m_nResType = -1;  // -1 asks for the zero crossings
    int m_nDigits = 3;
    int m_nTicks = 5;
    // The series as a diagram along x: value axis with ticks, filled value polygon, extreme
    // labels, the marked positions and the title. Nothing for a null control or no records.
    void DrawDiagram(CPlavox2D* pControl);
    // The series (type 0) as faces standing on the x axis, coloured 0xFF0000 where the mean of
    // two neighbouring values is positive and 0x0000FF otherwise, with a black line along the
    // values.
    void Draw3D(CPlavox3D* pControl);
    // Labels along the member through the first and last value points: the values (three
    // decimals, with the unit when there is one) when bValues is set, the member's slope in
    // degrees (two decimals) when bAngle is set.
    void DrawValueLabels(CPlavox2D* pControl, BOOL bValues, BOOL bAngle);
    // Working state of the diagrams, not copied.
    double m_dRangeMin = 0, m_dRangeMax = 0;
  };

  CBaseData();
  virtual void CollectExports();
  virtual ~CBaseData();
  CBaseData(const CBaseData&) = delete;
  CBaseData& operator=(const CBaseData&) = delete;

  // ---- Calculation (the step, the host's silent calculation, showing the report)
  virtual CalcOutcome Calculate(int bWithReport, int bRedraw);
  virtual void UpdateExports();
  virtual void ShowOutput(CRichEditCtrl* pViewer);
  virtual void CalculateAndShow();
  virtual void Recalculate();

  // ---- Document form
  virtual void ReadResults(int hDoc);
  virtual void ReadData(int hDoc);
  virtual void WriteData(int hDoc);
  virtual void SetDefaults();

  // ---- Hooks of the derived class
  virtual void RefreshPreview(CWnd* pWnd) { (void)pWnd; }
  virtual void RefreshSketch2D(CWnd* pWnd) { (void)pWnd; }
  virtual void RefreshSketch3D(CWnd* pWnd) { (void)pWnd; }
  virtual void ReservedHook14(void* p) { (void)p; }
  virtual void ReservedHook15(void* p) { (void)p; }
  virtual int ReservedQuery16(void* a, void* b) { (void)a, (void)b; return 0; }
  virtual void SelectSketchObject(int nObject, int nFlags) { (void)nObject, (void)nFlags; }
  virtual void ReservedHook18(void*, void*, void*, void*, void*, void*, void*, void*, void*) {}
  virtual void ReservedHook19(void* p) { (void)p; }
  virtual void ReservedHook20(void* a, void* b) { (void)a, (void)b; }
  virtual void PrepareResultDocument() {}
  virtual bool CheckPlausibilityClassic(CStringArray& arrTexts, int nFlag) = 0;
  virtual bool CheckPlausibility(CPlauCtrlV2& plau, int nFlag) { (void)plau, (void)nFlag; return true; }

  // ---- Results
  void ReadResult(int hElement, const CString& strParentPath, int nNodes, int nElems);
  static int FindOrAddResultPath(int hElement, const CString& strPath);
  static void WriteResult(const CResult& result, int hElement);
  // Fills record.dValues from the record's tables by its kind, class and variant, interpolated
  // at its argument, times 1.4 for norm 1 and for norm 30 with country code 0. Returns the count
  // of values filled, 0 (nothing written) for a kind, class, variant or count out of range.
  int GetStandardValuesByClass(CStandardValuesRecord& record) const;

  // ---- Annotations, tabs, standards, preliminary text
  int ReadAnnotations(int hInput);
  int WriteAnnotations(int hInput);
  void SetAnnotationNames(int nCount, ...);
  void SetAnnotationNames(const std::vector<AnnotationEntry>& entries) { m_vecAnnotations = entries; }
  void GetAnnotationText(int nTab, CString& strText) const;
  void SetAnnotationText(int nTab, LPCTSTR pszText);
  int GetStartTab(int nDefaultTab);
  void RememberTab(int nTab);
  bool ApplyDefaultNorm(int nDIN, int nEC, int nSIA, int nECNA);
  bool ApplyDefaultLKNorm(int nDIN, int nEC, int nSIA, int nECNA);
  bool HasPreliminaryText();
  CString GetPreliminaryTextTitle();
  CString GetNormText(int nNorm);
  static void CopyVarDefAndEditorParts(int hFrom, int hTo);
  void RefreshSketchColours();

  // ---- Fingerprints and the report path
  CString GetRtfPath() const;
  CString GetTempRtfPath() const;
  void GetInputFingerprint(CFingerPrint& print) const;
  void GetOutputFingerprint(CFingerPrint& print) const;
  bool IsInputChanged() const;
  bool IsOutputChanged() const;
  void ClearInputFingerprint();
  void ClearOutputFingerprint();
  void StoreInputFingerprint();
  void StoreOutputFingerprint();
  void BuildResultDocument();

  // ---- Sketch context menus: the entries asked for by the bits of nEntries (SketchMenuEntry),
  // checked as the options record's switches; nothing without a control. The 3D menu starts with
  // the two perspective entries; the result-document menu adds one entry per bit of nGraphics
  // (commands 1030 to 1048).
  static void AddSketchMenu2D(CPlavox2D* pControl, CSketchOptions* pOptions, unsigned nEntries);
  static void AddSketchMenu3D(CPlavox3D* pControl, CSketchOptions* pOptions, unsigned nEntries);
  static void AddGraphicsToDocMenu(CPlavox2D* pControl, CSketchOptions* pOptions, unsigned nEntries,
                                   unsigned nGraphics);

  // ---- Sketch export and highlight
  // The sketch of the control saved for the report in the process's current folder, as the
  // report's file name without its final extension followed by "2D.emf" (an enhanced metafile)
  // or "3D.bmp" (a 24-bit bitmap); its name, or "" for flag 0, a null control, a document without
  // file name or a picture that could not be written.
  // It is saved at the size the report prints it: kSketchPrintedHeightCm high, as wide as the
  // control's shape makes it.
  CString ExportSketch2D(CPlavox2D* pControl, int nFlag);
  CString ExportSketch3D(CPlavox3D* pControl, int nFlag);
  static constexpr double kSketchPrintedHeightCm = 10.0;
  // The name those sketches are saved under: the report's base name followed by the suffix
  // ("2D.emf", "3D.bmp"); "" for a document without file name.
  CString GetSketchFileName(LPCTSTR pszSuffix) const;
  // Gives the remembered object of the 2D sketch its colour back and highlights nId (id 0 only
  // restores); nothing for a null control.
  void HighlightSketchObject(CPlavox2D* pControl, int nId, BOOL bFilled, COLORREF colour);

  // ---- Status texts in a 2D graphics control (nothing for another window or none)
  void ShowCalculatingText(CWnd* pControl);
  void ShowNoResultsText(CWnd* pControl);

  // ---- Data
  CArray<CResult, const CResult&> m_arrResults;
  int m_nSelResult = -1;
  CVarDef m_VarDef;
  CPelagonSubData m_PelagonData;
  COstrelParser m_Parser;
  CLKData m_LKData;
  CLUData m_LUData;
  int m_bInCalc = 0;
  int m_hDoc = 0;
  CString m_strMessage;
  CString m_strPosDesc;
  // Why the editor's page was left out of the report being built (empty: it is in, or none).
  CString m_strPageLeftOut;
  int m_bWithLKData = 1;
  std::map<int, int> m_mapTabs;
  CString m_strProgName;
  CString m_strModuleName;
  double m_dVersion = 0;
  CString m_strComment, m_strOwner, m_strCreationDate, m_strLastUser;
  int m_nErrors = 0, m_nMaterialGroup = 0, m_nNorm = 0, m_nLaendercode = 0, m_nLKNorm = 0;
  int m_bIsTemplate = 0;
  bool m_bZEVAdodov = false;
  COLORREF m_arrColours[13];
  int m_nPage = 1;
  CString m_strFreeText;
  bool m_bDickeLinie = false;
  int m_nHighlightId = 0;
  bool m_bHighlightFilled = false;
  COLORREF m_crHighlight = 0;
  std::vector<AnnotationEntry> m_vecAnnotations;
  int m_nShownDrawing = -1;
  bool m_bPlausiV2 = false;

private:
  template <class Control>
  CString ExportSketch(Control* pControl, int nFlag, LPCTSTR pszSuffix, void (CBaseData::*refresh)(CWnd*),
                       BOOL (Control::*save)(LPCTSTR));
};

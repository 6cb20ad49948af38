// CDachData: the in-memory model of one roof position: every input of the roof calculation, the
// links to the dialogs that edit and preview it, and the results read back after a calculation.
#pragma once

#include "CBaseData.h"
#include "CDlgAllg.h"
#include "DACH_Records.h"
#include "DachInputFaults.h"
#include "DachInputLinks.h"
#include "CPlausiMessages.h"

#include <afx.h>

#include <cstdio>
#include <vector>

class CPlavox2D;
class CPlavox3D;
class CWnd;
struct RoofSketchAnnotations;
struct RoofSketchGeometry;
struct HipRafterSketchAnnotations;
struct HipRafterSketchGeometry;

// The version of the roof's document form; a document is never stamped older than this, so that
// reading it back applies none of the conversions of older documents.
inline constexpr double DACH_DOCUMENT_VERSION = 2026.01;

// The sub-module code ("H1" to "H6") of a roof type; null for another type.
LPCTSTR DachModuleName(int nRoofType);

// "DACH_Plausi" of the calculation library on the document: 0 when the generated system is not
// stable; 1 also when the library or the routine is missing. With pRefusal, "DACH_PlausiText"
// where the library has it: 2 when the calculation's reading refuses the input, its text in
// *pRefusal (empty otherwise).
int CallDachPlausi(int hDoc, LPCTSTR pszLibrary = "korvel.dll", CString* pRefusal = nullptr);
// The findings of the connection check of one detail ("Index" of the detail) as roof messages.
void DachAddConnectionMessages(CPlauCtrlV2& plau, int nIndex, const CPlausiMessageList& list,
                               COstrelGridCtrl* pGrid = nullptr);
// True when a report library version text is 4.08 or higher (a text that is no number reads as 0).
bool DachReportLibraryVersionOK(LPCTSTR pszVersion);

// The calculation library whose load exports give the snow load and the gust pressure.
inline constexpr const char* DACH_LOAD_LIBRARY = "Korvel.dll";

// The national-annex code of the connection objects for a position's country code
// (0 NA (DE) → 1, 1 NA (F) → 3, 2 NA (GB) → 2); 0 (none) for another country.
int DachAnnexOfCountry(int nLaendercode);

// The pitch in radians of the valley rafter's line as the calculation's static system takes it:
// atan(h_n / L) with the plan length L = l_h' / sin β of the valley line, β its angle to the
// main roof's eaves (from the angle a between the eaves and the runs l_h, l_n), l_h' the main
// roof's run less the part above the ridge step dh_n. 0 for input without such a line.
double DachValleyPitch(const DACH_KehlType& k);
// The hip rafter's pitch (radians), atan(hh / √(lh² + lwt²)): its run in plan from the corner to
// the ridge's end; 0 for a hip without a plan run or with a value that is no number.
double DachHipPitch(const DACH_GratType& g);

// Characteristic snow load s_k in kN/m² and gust pressure q in kN/m² through the load exports
// "LAST_CalcSchneelastSK" and "LAST_CalcWindlastQ", bound by name on every call; a missing library
// or export is reported in a message box and gives 0.0.
double CalcSnowLoadSk(int nSnowZone, double dGroundHeight, int nNormEC, int nNormNAD, int nSnowClimate,
                      LPCTSTR pszLibrary = DACH_LOAD_LIBRARY);
double CalcGustPressure(int nWindZone, int nTerrainCategory, double dBuildingHeight, double dWindCo, int nNormEC,
                        int nNormNAD, LPCTSTR pszLibrary = DACH_LOAD_LIBRARY);

// s_k and q in kN/m² as the load library gives them for a roof's site inputs, 0 where it gives none
// (a code outside the lists, an input out of its range, the library missing).
struct DachSiteLoads
{
  double sk = 0.0, q = 0.0;
};

// Where a clicked sketch object leads in the input dialog.
struct DachSketchTarget
{
  int nPage = -1;
  DachInputGrid grid = DACH_GRID_NONE;
  int nRow = -1;
  int nColumn = -1;
  bool bSnowWind = false;        // the snow and wind pop-up of the load page (grid 1)
  bool bAdditionalLoads = false; // the additional-loads pop-up of the load page (grid 1)
};

class CDachData : public CBaseData, public CGeneralOutputSettings
{
public:
  using DACH_SubZusatzQuerType = ::DACH_SubZusatzQuerType;

  // ---- Construction
  CDachData();
  ~CDachData() override;
  // Copies the inputs only (not the document, results, presets, extra output points or the
  // graphics links); the copied values are bound to this model's own variable table.
  CDachData& operator=(const CDachData& other);
  CDachData(const CDachData&) = delete;

  // ---- Framework operations
  void CollectExports() override;
  CalcOutcome Calculate(int bWithReport, int bRedraw) override;
  void SetDefaults() override;
  void RefreshPreview(CWnd* pWnd) override;
  // The framework's hook: the second argument is the object code of the 2D sketch.
  void SelectSketchObject(int nIgnored, int nCode) override
  {
    (void)nIgnored;
    SelectSketchObjectCode(static_cast<unsigned>(nCode));
  }
  // The plausibility check of the roof input: true when no error was found. Messages point at
  // the input dialog's pages, grids and buttons (only the page without a dialog).
  bool CheckPlausibility(CPlauCtrlV2& plau, int nIgnored) override;
  // The messages of the input's lists that hold more than the calculation takes (supports of a
  // member, additional loads, reinforcements); empty when every count is within.
  std::vector<CString> CountErrors() const;
  // The classic plausibility hook: always plausible, no message.
  bool CheckPlausibilityClassic(CStringArray& arrTexts, int nFlag) override { return AlwaysPlausible(arrTexts, nFlag); }
  bool AlwaysPlausible(CStringArray& arrTexts, int nFlag) { (void)arrTexts, (void)nFlag; return true; }
  // The plane sketch of a rafter roof (types 0 to 4) into the given control, or the registered
  // 2D control when none is given; a secondary control (of an input page) gets the reduced menu
  // and the additional loads whatever the options say.
  virtual void DrawSketch2D(CPlavox2D* pControl, BOOL bSecondaryControl);
  // The spatial sketch of a rafter roof (types 0 to 4) into the registered 3D control: the
  // cross-section extruded, repeated for "anzsparren3d" pairs, with supports, loads and texts;
  // nothing without a 3D control. It leaves the registered 2D control cleared.
  virtual void DrawSketch3D();

  // ---- Sketches
  // The 2D sketch of the roof type: types 0 to 4 DrawSketch2D, the hip rafter (type 5)
  // DrawHipRafterSketch2D, the valley rafter (type 6) DrawValleyRafterSketch2D.
  void DrawRoofSketch2D(CPlavox2D* pControl, BOOL bSecondaryControl);
  // The 3D sketch of the roof type: types 0 to 4 DrawSketch3D, the hip rafter
  // DrawHipRafterSketch3D, the valley rafter DrawValleyRafterSketch3D.
  void DrawRoofSketch3D();
  // The 3D control's camera for the roof type (one set-up for the preview and the report), set
  // when the control or the roof type is not the one it was last set for; a view the user turned
  // stays until then.
  void ApplySketchCamera();
  // The 3D control the preview links (null: none): a newly linked control always gets the roof
  // type's camera on its first drawing, even at the address of a control that went before it.
  void LinkSketchControl3D(CPlavox3D* pControl);
  // The hip rafter's spatial sketch into the registered 3D control: the main rafters, jacks,
  // purlins and posts around the hip, drawn with its mirror image; nothing without a 3D control.
  void DrawHipRafterSketch3D();
  void AddHipMenu3D(CPlavox3D* pControl);
  // The sketch files of a calculation without a preview: both names emptied, then each sketch
  // whose switch is set drawn through a windowless stand-in of the preview and saved under its
  // name; a sketch that cannot be drawn or saved keeps the empty name (logged).
  void ExportSketchesWithoutPreview();
  // Writes the support letters of the roof type's sketch into the supports without drawing.
  void LetterSupports();
  // Everything the rafter-roof sketches show besides geometry. Writes each support's letter into
  // its description (in the support list and in its member's list).
  void CollectRoofSketchAnnotations(RoofSketchAnnotations& a, bool bSupportsAtUnderside);
  // The sketch coordinates of the annotated roof: outlines, dimension and load lines, items and
  // the view extents; with bPlaceAdditionalLoadsClear the additional loads keep clear of the
  // ordinary loads' labels.
  void ComputeRoofGeometry(RoofSketchGeometry& g, RoofSketchAnnotations a, bool bPlaceAdditionalLoadsClear);
  // The hip rafter's plan and section into the given control, or the registered 2D control when
  // none is given; a secondary control (of the additional-loads page) gets the section alone,
  // without its title, its additional loads placed clear of each other only, and the reduced menu.
  void DrawHipRafterSketch2D(CPlavox2D* pControl, BOOL bSecondaryControl);
  // Everything the hip-rafter sketches show besides coordinates, values not entered in proportion
  // to one that is. Writes each support's letter into its description (in the support list and
  // in the hip's list).
  void CollectHipRafterSketchAnnotations(HipRafterSketchAnnotations& a, bool bSupportsAtUnderside);
  // The coordinates of the annotated hip rafter: plan, section, items, titles and view, mirrored
  // when the annotations ask; with bPlaceAdditionalLoadsAlone the additional loads keep clear of
  // each other only, not of the load lines.
  void ComputeHipRafterGeometry(HipRafterSketchGeometry& g, HipRafterSketchAnnotations a,
                                bool bPlaceAdditionalLoadsAlone);
  // The context-menu entries of the roof sketches; nothing without a control.
  void AddRoofMenu2D(CPlavox2D* pControl);
  void AddRoofMenu3D(CPlavox3D* pControl);
  void AddReducedMenu2D(CPlavox2D* pControl);

  // ---- Result drawings of the results page
  // Draws the result drawing of the code (top byte 1 state lines, 2 loads of an action, 3 a
  // connection detail) into the results control, unless it is the code drawn last
  // (m_nShownDrawing, which -1 resets); the code is remembered also when nothing was drawn.
  void ShowResultDrawing(int nCode);
  // The connection detail of entry code & 0xFF (from 1) through the registered RoofDetailDrawer.
  void DrawConnectionDetail(int nCode);
  // The state lines of the extremal values or of one action, for one quantity and member or all.
  void DrawStateLines(int nCode);
  // The loads of one action on the members' elevation, all of them or one per member.
  void DrawActionLoads(int nCode);
  // The font-size entries of the 2D sketch menu on a result control; nothing without a control.
  void AddResultSketchMenu(CPlavox2D* pControl);

  // ---- Document form
  // The whole model from the position document, older documents converted.
  void ReadDocument(int hDoc);
  // Rebuilds "input" from the model. The new input is built completely beside the document and
  // replaces the old one only when every section was written; otherwise the document stays as it
  // was, the failure is reported in a message box and the result is false.
  bool WriteDocument(int hDoc);
  void ReadData(int hDoc) override { ReadDocument(hDoc); }
  void WriteData(int hDoc) override { WriteDocument(hDoc); }
  // The fingerprint of "input" as WriteDocument writes it now, into a scratch document: two
  // states of the model with the same print give the same document.
  void GetWrittenInputPrint(CFingerPrint& print);
  // Why the document read last may not be calculated or saved as it is: its "modulename" names a
  // roof module whose members differ from the document's (the roof is then read as its members
  // and its roof type are, nothing dropped). Empty for a document whose key fits.
  // A document with an element repeated that must stand once is refused the same way.
  const CString& ModuleRefusal() const { return m_strModuleRefusal; }
  // What was wrong with the input read last: missing keys, values that are no number.
  const DachInputFaults& InputFaults() const { return m_InputFaults; }
  // The input dialog has taken its pages' values into the model: those are the user's now, and
  // what the document lacked when read no longer stands.
  void AcceptShownInput() { m_InputFaults = DachInputFaults(); }
  // The framework's results, then the roof's "result" element into m_Result.
  void ReadResults(int hDoc) override;
  void ReadRoofResults(int hRoot, int hDoc);

  // ---- General output settings (CDlgAllg)
  GeneralOutputValues GetGeneralOutput() const override;
  void SetGeneralOutput(const GeneralOutputValues& values) override;

  // ---- Links (non-owning)
  void SetInputDialog(CDachInputDialog* pDialog) { m_pInputDlg = pDialog; }
  CDachInputDialog* GetInputDialog() const { return m_pInputDlg; }
  void SetPreviewDialog(CDachPreviewDialog* pDialog) { m_pPreviewDlg = pDialog; }
  CDachPreviewDialog* GetPreviewDialog() const { return m_pPreviewDlg; }

  // ---- Sketch objects
  // The input place of an object code; false for a code that leads nowhere.
  static bool FindSketchTarget(unsigned nCode, DachSketchTarget& target);
  // Highlights the object and opens the input place that defines it; the result of the last
  // dialog call, -1 when the code leads nowhere.
  int SelectSketchObjectCode(unsigned nCode);

  // ---- Derived values
  void UpdateSupportPositions();
  void ComputeMinimumDepths();  // also known as ComputeHipValleyGeometry
  void GetFastenerMinimumSpacings(int nPlace, const CString& strFastener, double& min_arp, double& min_aup,
                                  double& min_ars, double& min_aus);
  void ComputeReinforcementValues();
  // (width, depth) of the section a reinforcement sits on, cm; an index outside the array throws
  // the framework's invalid-argument exception.
  void GetReinforcedSection(int nIndex, double& dWidth, double& dDepth);
  int GetSymmetry();  // 2 one-rafter roof, 1 symmetric, 0 not
  void UpdateCharringRate();
  void SyncLoadStandard(int nDesignCode);
  static void SortSupports(std::vector<DACH_LagerType>& supports);
  // The order SortSupports gives: by member, then along it.
  static bool SupportLess(const DACH_LagerType& a, const DACH_LagerType& b);
  static void SortLoads(std::vector<DACH_ZusatzLastType>& loads);
  // "h" of each rafter from its span and pitch, h = l·tan α: the calculation takes the span and
  // the pitch, so the rise of a document edited by hand (span or pitch changed) follows them
  // instead of staying behind. A pitch outside (0°, 90°) or a span of 0 leaves the rise to the
  // plausibility check; a rise within a micrometre of the value stays as it is.
  void ComputeRafterRises();
  // "l" of the collar beams from their height between the two rafters: h·cot α1 + h·cot α2.
  void ComputeCollarBeamLengths();
  // Empties the six per-member support lists and fills them from SupportList by member id.
  void DistributeSupports();
  // The standard name of the material look-up for the position's design and country code.
  CString GetMaterialStandardName() const;
  // The four output presets, preset 0 from "user".
  void RebuildOutputPresets();

  // ---- A new position and a change of roof type
  // The single points of the classic form a position is set up with.
  struct ClassicPoints
  {
    bool ridge = false, collar = false, foot = false, intermediate = false, ridgeAnchorage = false;
  };
  // The standard, service class, deflection limits, checked sections, timber grade, load
  // standard and report chapters the shipped examples are calculated with.
  void SetShippedStandards();
  // The support list of the roof type as the shipped examples hold it (feet, ridge supports; no
  // intermediate supports), the ridge supports at the spans.
  void SetRoofTypeSupports();
  // The classic single points switched on and built as the shipped examples build them.
  void SetClassicSinglePoints(const ClassicPoints& points);
  // The single points a new position of the roof type checks (those of its shipped example,
  // without the intermediate supports it has none of).
  static ClassicPoints ClassicPointsOfRoofType(int nRoofType);
  // The roof type a roof module's key fixes (H1: the type given where it is 3 or 4, else 4); the
  // type given for a key of no roof module.
  static int RoofTypeOfModuleKey(const CString& strModule, int nRoofType);
  // Defaults, then the shipped standards, the type's supports and its single points: a position
  // the user completes with the building (spans, pitches, sections, loads and site).
  void SetNewPosition(int nRoofType);
  // The supports the roof type needs, given where the position lacks them: a foot on each
  // carrying member, a ridge support held vertically on the single rafter, the purlin roof and
  // the hip and valley rafters, a free one on the rafter and collar-beam roofs. The changes, one
  // text each ("Sparren rechts Firstlager hinzugefügt").
  std::vector<CString> FitSupportsToRoofType();
  // "Sparren links Fußlager": a support kind on a member of the roof type.
  CString MemberSupportText(int nMember, LPCTSTR pszSupport) const;

  // ---- Single points of the extended mode (connection details)
  // How many fasteners of a group fit in one row: group 0 the ridge plates, 1 to 4 the
  // rafter-side groups of the collar-beam points 2 to 5, 5 to 8 their collar-beam-side groups;
  // flag 0 along the rafter ("AnzF"), 1 across ("AnzS"). -1 when no limit is known (no such
  // group or direction, a flat pitch or a spacing not above 0): callers then impose none.
  int MaxFastenersPerRow(int nGroup, int nFlag);
  // The whole part of v = (L - 2e) / s + 1, one more when v lies less than 0.0001 below the next
  // whole number, never below 0; -1 for a spacing s not above 0 (cm).
  static int FastenersInLength(double L, double e, double s);
  // The same along a rafter of the given depth (cm) and pitch (degrees): L = depth / sin α,
  // e = max(min_arp, min_ars / sin α), s = max(aup, min_aus / sin α); -1 for sin α <= 1e-9.
  static int FastenersAlongRafter(double dDepth, double dPitch, double min_arp, double min_ars, double aup,
                                  double min_aus);
  // The four minimum member depths of the connection geometry (m_Quer.min_ld, min_rd, min_k1d,
  // min_k2d, cm, never below 8) from the minima of the checked points.
  void ComputeMinimumMemberDepths();
  // The ridge minimum of a side (0 left, 1 right) from the ridge group at that side's pitch
  // (degrees); with ridge plates both sides from their notch depths.
  void UpdateRidgeMinimum(int nSide, double dPitch);
  // The foot minimum of a side: max(8, 2 × its notch depth).
  void UpdateFootMinimum(int nSide);
  // After a notch depth t (cm) was entered at point 6 to 9 in the design mode ("berart" 0): when the
  // side's rafter is shallower than 4 t, the point's minimum (intermediate max(8, 4 t), foot
  // max(8, 2 t)) is raised and the member minima recomputed. True when a minimum was set.
  bool ApplyNotchMinimum(int nPoint, double t);
  // The right side of every point a copy of the left one, for a symmetric roof only (not for the
  // one-rafter modules); the minimum member depths recomputed.
  void SymmetrizeSinglePoints();
  // Some ridge support held vertically.
  bool HasVerticalRidgeSupport() const;
  // Collar beam 1 or 2 (0, 1) of two parts ("k1nt", "k2nt" 2), each half fastened to the rafter;
  // otherwise it is one member, as the roof's calculation takes it (a document that names no
  // count too), joined to the rafters through plates.
  bool IsTwoPartCollarBeam(int nBeam) const;
  // The intermediate supports of the first rafter (of the hip or valley rafter for H5, H6).
  int CountIntermediateSupports() const;
  // The deepest notch that the detailed points cut into a rafter, cm, fractions cut off.
  int GetMaxNotchDepth() const;
  // The catalogue standard of a connection member of the design code and national annex
  // (0 Germany, 1 France, 2 Great Britain): timber or steel names.
  static CString GetMaterialStandard(int nDesignCode, int nAnnex, bool bSteel);
  // The catalogue's names for a connection member of its category and subcategory ("Holz",
  // "Natur- u. Brettschichtholz" when its lists do not say) under the roof's standard.
  void ListConnectionMaterials(const CBauteil& member, CStringArray& names) const;
  // Whether that list holds the member's material (case-insensitive).
  bool IsCatalogueMaterial(const CBauteil& member) const;
  // The timber of a new purlin: the roof's own cross-section timber where the catalogue has it,
  // else "C24", else the catalogue's first; the roof's timber when the catalogue holds none.
  CString DefaultPurlinTimber() const;

  // ---- Preparation of the connection objects
  void PrepareConnections();
  void PrepareReinforcements();
  // Brings the fastener groups, anchorages and members of a single point (1 ridge, 2 to 5 the
  // collar-beam connections left/right of beam 1 and 2, 6 and 7 the feet, 8 and 9 the
  // intermediate supports) into the state its detail dialog starts from. A point whose edit flag
  // is 1 keeps its values; one never edited (flag 0) also gets its default dimensions and counts.
  // Ends with SetupPointMembers; another point number changes nothing.
  void PreparePoint(int nPoint);
  // The rafter members of the point (section, material, pitch, strength values) and the
  // anchorages' copies of the purlin and rafter.
  void SetupPointMembers(int nPoint);
  // The pitches of the left and right rafter in radians; the hip or valley rafter's own pitch
  // from its plan values for the modules "H5" and "H6".
  void GetRafterPitches(double& dLeft, double& dRight) const;
  // The site's s_k and q, and the load values the roof calculates with: one that follows the
  // site (mark 0) takes the site's value; an unmarked one of an older document (mark -1) is the
  // user's own (mark 1) where it is a formula or lies above the site's by more than its printed
  // rounding, else it follows. A value the site cannot give stays as it is.
  DachSiteLoads UpdateSiteLoads();

  // ---- Data
  CDachInputDialog* m_pInputDlg = nullptr;
  CDachPreviewDialog* m_pPreviewDlg = nullptr;
  DACH_SteuType m_Steu;
  DACH_SystType m_Syst;
  DACH_LastType m_Last;
  DACH_QuerType m_Quer;
  DACH_EipuType m_Eipu;
  DACH_AusgType m_Vorgabe[4];  // 0 "benutzerdef.", 1 "minimal", 2 "optimal", 3 "maximal"
  DACH_AusgType m_Ausg;
  DACH_AusgType m_User;
  DACH_DetailSchnittgroessenType m_Detail;
  DACH_ResultType m_Result;
  // The preview's controls (non-owning), null until the preview registers them.
  CPlavox2D* m_p2DControl = nullptr;
  CPlavox2D* m_pResultControl = nullptr;
  CPlavox3D* m_p3DControl = nullptr;
  // The control and roof type ApplySketchCamera last set the camera for.
  const CPlavox3D* m_pCameraControl = nullptr;
  int m_nCameraRoofType = -1;
  int m_nPageBreak = 0;  // page break after the preface tables

  // The developer log "dach.log", shared by every model of the process; none outside developer mode.
  static FILE* s_pLogFile;

private:
  CString m_strModuleRefusal;
  DachInputFaults m_InputFaults;

  template <class F> void ForEachDouble(F&& f);
  void BindContainedObjects(COstrelParser* pParser);
  // The national-annex code of the connection objects for this position (0 unless code 32).
  int ConnectionAnnex() const;
};

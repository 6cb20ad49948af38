// CConnectionCalc: the calculation object of one timber connection: one driver per connection
// type over a session of the design library, the frame the drivers share, and the transfer of
// members, fasteners and loads into a session.
#pragma once

#include "CConnectionContext.h"

#include <trelm.h>

#include <functional>
#include <memory>
#include <vector>

class CAnkerDaten;
class CConnectionCheck;
class CConnectionDefaults;
class CFormedPart;
class CProgDB;

class CConnectionCalc : public CConnectionContext
{
public:
  static constexpr int kBoltSizes = 11;

  // construction: names empty, own-position flag set, the bolt table filled
  CConnectionCalc();
  virtual ~CConnectionCalc();

  // Drivers of the connection types, each on the prepared context: TRUE when the connection was
  // calculated. Until a type's driver is built it answers FALSE and writes nothing.
  virtual BYTE CalcHanger();
  virtual BYTE CalcLapJoint();
  virtual BYTE CalcDowelCircle();
  virtual BYTE CalcSplicePlates();
  virtual BYTE CalcSlottedPlate();
  virtual BYTE CalcStepJoint();
  virtual BYTE CalcBeamSupport();
  virtual BYTE CalcRoofDetails();
  virtual BYTE CalcCrossPressure();
  virtual BYTE CalcGluedRods();
  virtual BYTE CalcRoofDetailsForRoof();
  virtual BYTE CalcMemberConnection();
  virtual BYTE CalcPostOnSill();

  // entry services
  // The driver of the member program's "calc" code; FALSE for another code or a missing handle.
  BYTE CalculateByCode();
  // Runs the plausibility check and writes each message as an "error" child with "Message" of
  // the result element, a note (a warning) marked with the int "Warnung" 1; TRUE when there was
  // none. *pbErrors, when given, tells whether an error was among them.
  BYTE WritePlausiErrors(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, bool* pbErrors = nullptr);
  // Calls pszFunction(document, flag) of a library loaded by name (kept loaded). A missing
  // library or function, or a C++ exception leaving the function, is shown in a message box and
  // gives FALSE. A hardware fault inside the function is not caught.
  BOOL CallLibraryFunction(LPCTSTR pszLibrary, LPCTSTR pszFunction, TRELM_HANDLE hDocument, BYTE bFlag);

  // The objects the entry builds and the library it calls for the timber member program; tests
  // hand in recording ones.
  virtual std::unique_ptr<CConnectionCheck> MakeCheck();
  virtual std::unique_ptr<CConnectionDefaults> MakeDefaults();
  virtual std::unique_ptr<CProgDB> MakeProgDB();
  virtual CString MemberProgramLibrary() const;

  // transfer into a design session
  // Member nMember as library member nLibMember: sizes, kind, inclination and values 0 to 11.
  void TransferMember(int nSession, int nMember, int nLibMember);
  // DIN 1052:1988 bearing values and the values of a special dowel (design codes 0 and 3).
  void SetDowelValues(int nSession, int nMember, int nGroup, int nLibMember, BYTE bSizeFixed);
  // The fastener group: type, diameters, counts, spacings and values, or the candidates of every
  // size when the size is to be designed; as the library's group nLibGroup (-1: the same index).
  // bKeepAcross: a design of the count keeps the count across as given (the dowel circle's
  // number of circles).
  void SetFastenerDesign(int nSession, int nGroup, int nLibGroup = -1, bool bKeepAcross = false);
  // Deletes the session's loads and passes the load cases "lasten_%ld" of the element; the
  // number (from 1) of the last load case with a force, 0 when none.
  int TransferLoads(int nSession, TRELM_HANDLE hElement, BYTE bAbsoluteShear);
  // Damaged input that stops every program's calculation, each an "error" child of the result
  // naming its path (false then): a load-case count the calculation reads (the data element's
  // "Anzahl", each own roof detail's count) beyond the load cases the document holds, and an
  // input number that is not finite or too large.
  BYTE RefuseDamagedInput();
  // Six design strengths of a steel grade (N/mm²) for the current design code; zeros for a code
  // without steel values.
  void GetSteelStrengths(int nLoadClass, LPCTSTR pszGrade, double pResults[6]);
  // The rafter anchorage of a roof detail, kind 0 "Verankerung" (members 0 and 1), 1
  // "Verankerung_links" (0 and 3), 2 "Verankerung_rechts" (1 and 3), 3 "Verankerung" not
  // required (0 and 1), with the loads of hData and its results under hResults: the largest
  // utilisation, 0 when the anchorage cannot be attached. (Tests stand in for an anchorage.)
  virtual double DesignAnchorage(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResults, int nKind,
                         double dNotchDepth, LPCTSTR pszClass, int nLoadCases);
  // Timber and sheathing materials usable as reinforcement boards; the number of entries.
  int ListSupportMaterials(CStringArray& arrList);
  void ListBoltSizes();
  // The stress area (cm²) of a bolt by its exact name in the table; the first entry's otherwise.
  double BoltArea(const CString& strBolt) const;

  CString m_strBoltNames[kBoltSizes];
  double m_dBoltAreas[kBoltSizes];   // tensile stress areas, cm²

protected:
  // ---- the frame every driver follows
  enum class CheckReading
  {
    Nachweis,    // check flag := "Nachweis" not 0
    Inverted,    // check flag := "Nachweis" equal to 0 (splice plates)
    AlwaysSet,   // check flag := 1 without reading (hanger)
    None         // no check flag (beam support)
  };
  enum class MoistureReading
  {
    ByText,      // own positions: "Feuchte" as the text of a class, found without regard to case
    ByIndex      // own positions: "Feuchte" as the index itself (glued-in rods)
  };
  enum class KcrPassing
  {
    Always,      // "keinKCR" of "anschluss" (own) or of the input element (other programs)
    OwnOnly,     // only for own positions (dowel circle, step joint)
    Zero         // always 0 (glued-in rods)
  };
  struct FrameSpec
  {
    int nKind = 0;                           // session kind of the design library
    std::vector<CString> required;           // input children required besides "anschluss"
    bool bPlausibility = true;
    bool bResultElementAlways = false;       // dowel circle, step joint
    CheckReading eCheck = CheckReading::Nachweis;
    bool bReadTask = true;                   // design task from "BemAuf"
    bool bSecondTask = false;                // a second copy of the task (splice and slotted plates)
    MoistureReading eMoisture = MoistureReading::ByText;
    KcrPassing eKcr = KcrPassing::Always;
  };
  // What a session is opened with: the service or moisture class index and the KCR value
  // (-1: not passed).
  struct SessionSettings
  {
    int nClass = 0;
    int nKcr = -1;
  };

  // Steps 1 to 8 in order: the session's handle with "anschluss" in hAnschluss, or 0 when the
  // driver stops (required input missing, plausibility messages of another program's position).
  int BeginSession(const FrameSpec& spec, TRELM_HANDLE& hAnschluss);

  // 1: "anschluss" when it and the required children exist, else 0 after one error naming what is
  // missing (an empty position has nothing but "anschluss")
  TRELM_HANDLE FindRequiredInput(const std::vector<CString>& required);
  // The error of an input that lacks what the calculation needs: "Die Eingabe ist unvollständig,
  // es fehlt: input\\naht, input\\blech_0" (each an element, or a value, of the input).
  void WriteMissingInput(const std::vector<CString>& missing);
  // 2: FALSE when the driver stops: at a plausibility error, and for another program's position
  // at any message
  BOOL CheckPlausibility();
  // 3: the results node, kept in m_hResults
  TRELM_HANDLE OpenResultsNode(BOOL bResultElementAlways);
  // 4
  void ReadCheckMode(TRELM_HANDLE hAnschluss, CheckReading eCheck, BOOL bReadTask, BOOL bSecondTask);
  // 7, 8: read and stored in the context
  SessionSettings ReadSessionSettings(TRELM_HANDLE hAnschluss, MoistureReading eMoisture, KcrPassing eKcr);
  // 5 to 8: start, code, class and KCR
  int OpenSession(int nKind, const SessionSettings& settings);
  // 9, with "Verfahren" of the input element
  void DefineSystem(int nSession, int nSystem, int nFlag, double dValue);
  // 10: member nMember from the input child; for another program's position with the width and
  // height of the caller's data element
  void SetupCallerMember(int nMember, LPCTSTR pszChild, int nMaterialSet);
  // 11: the size is fixed when the check flag is set or the design task is not 2
  BYTE SizeFixed() const;
  // 13
  void PassPermanentShare(int nSession, TRELM_HANDLE hAnschluss);
  // 14: FALSE when the library could not design: one "error" child with its text under the
  // result element, no results, the session closed
  BOOL RunCalculation(int nSession);
  // The library's calculation call (tests stand in for a library that designs).
  virtual BOOL StartCalculation(int nSession, CString& strMessage);
  // 15: "maxLF" and the load-case nodes "LF_%ld" (0 the governing values), the fastener nodes
  // "Erg_%ld" below them, each found or added
  void WriteCaseCount(int nCases);
  TRELM_HANDLE LoadCaseNode(long nCase);
  static TRELM_HANDLE FastenerNode(TRELM_HANDLE hLoadCase, long nIndex);
  // 16: the one summary child "result" of the result element
  void WriteSummary(double dUtilisation);
  // 17
  BYTE CloseSession(int nSession);

  static TRELM_HANDLE FindOrAddChild(TRELM_HANDLE hParent, LPCTSTR pszName);

  // ---- the roof details (ridge, collar beam, notch at the middle purlin, foot purlin)
  // The session of a detail with code, crack factor, class and (nSystem not 0) the system.
  int OpenRoofSession(int nKind, int nSystem);
  // The loads "lasten_%ld" of the data element: a case with any of the tested values (the first
  // nTested keys, -1 all) not 0, NaN included, raises the count to its number; an all-zero case
  // is passed unless it is the last. pass(values of the keys, class) sets one case; the count m.
  int TransferRoofLoads(int nSession, const std::vector<LPCTSTR>& keys,
                        const std::function<void(const std::vector<double>&, int)>& pass, int nTested = -1);
  // The same over the first nCases cases of any element, the class by its key, the values with
  // their formulas when bFormulas.
  int PassLoadCases(int nSession, TRELM_HANDLE hData, int nCases, const std::vector<LPCTSTR>& keys, LPCTSTR pszClass,
                    bool bFormulas, const std::function<void(const std::vector<double>&, int)>& pass,
                    int nTested = -1);
  // A steel purlin's profile: web thickness and the flange values of the record (mm).
  void PassSteelProfile(int nSession, int nMember, int nLibMember);
  // The design strength factor of a plate loaded on one side (German rules; 1 otherwise).
  double OneSidedPlateFactor(bool bDowelType) const;
  // The detail's library run: results, anchorages and summary, or FALSE with the library's
  // message; the session is closed either way.
  BYTE CalcRidgeForRoof();
  BYTE CalcCollarBeamForRoof();
  BYTE CalcNotchForRoof();
  BYTE CalcFootPurlinForRoof();
  // The results of a roof-detail session under m_hResults for the load cases 0 to m; each the
  // largest utilisation at load case 0 as the library gave it.
  double WriteRidgeResults(int nSession, int nCases, bool bPlates, bool bSteel);
  double WriteCollarBeamResults(int nSession, int nCases);
  double WriteNotchResults(int nSession, int nCases, bool bSteel);
  double WriteFootPurlinResults(int nSession, int nCases);
  // The group's size index for "Durchm": its own unless its size was designed.
  int SizeIndexOf(int nGroup, LPCTSTR pszSize) const;
  // The group block of library group nGroup in load case nCase: under hForces "effQ", "KFW",
  // "KFW2" (degrees), "vorhF"; under hNode the spacings, the fastener design with "Durchm" (in group nGroup's
  // own size list) and "db", and the side members' net section "A_Seite", "I_Seite", "W_Seite";
  // the group's "relF".
  double WriteJointGroup(TRELM_HANDLE hForces, TRELM_HANDLE hNode, int nSession, int nCase, int nGroup);
  // The splice and slotted-in plates: group nGroup's block under hNode (its "Erg_%ld"): the
  // joint group, the middle member's net section "A_Mitte", "I_Mitte", "W_Mitte" and the stresses
  // of the member and the plates (bSlotted: under each other's keys); the largest of "relF" and
  // the stress utilisations.
  double WritePlateGroup(TRELM_HANDLE hNode, int nSession, int nCase, int nGroup, bool bSlotted);

  // ---- the post on a sill (own positions "H9" and the post program)
  struct SillLoad
  {
    double dAz = 0.0;   // kN, positive presses the post down
    int nClass = 0;
  };
  // The session of the post (member 0) on the sill (member 1): the loads passed, the results of
  // the load cases 0 to nCases under hNode with the governing values in "LF_0"; the governing
  // cross-pressure utilisation in *pGoverning. FALSE with an "error" child when the library
  // could not design; the session is closed either way.
  BYTE DesignCrossPressure(TRELM_HANDLE hNode, int nType, BOOL bSingle, double dDistance, double dMortise,
                           const std::vector<SillLoad>& loads, int nCases, double* pGoverning);
  // The governing values of a cross-pressure session, each 0 unless the library names one of the
  // written cases as its decisive one.
  struct CrossPressureGoverning
  {
    double dCross;   // v11
    double dBeam;    // v12
    double dSill;    // v09
    double dSection; // v10
  };
  // The results of the cases 0 to nCases of a designed cross-pressure session under hNode
  // ("LF_%ld"), the decisive cases and the governing values in "LF_0".
  CrossPressureGoverning WriteCrossPressureResults(int nSession, TRELM_HANDLE hNode, int nCases);
  // One load case of a formed part (forces Az, Ax, Ay and two moments, kN and kNm, then 0), with
  // its modification factor, class and service class (tests stand in for the catalogue).
  virtual void DesignFormedPartCase(CFormedPart& part, const double pForces[6], double dKmod, int nClass,
                                    int nService);
  // The catalogue of formed parts over the installation's part files (tests hand in their own).
  virtual std::unique_ptr<CFormedPart> MakeFormedPart();
  // The completed selection of the catalogue's decisive results.
  static void ReadFormedPartResults(const CFormedPart& part, CAnkerDaten& sel);
  // A load-duration class as the session takes it: above 9 the load cases of DIN 1052:1988,
  // long under the other codes.
  int SessionClass(int nClass) const;
  // The posts' forces "Az" and classes of the first nCount cases "lasten_%ld" of hData; *pLast the
  // number of the last case with a force (a trailing case without one is left out).
  std::vector<SillLoad> ReadSillLoads(TRELM_HANDLE hData, int nCount, int* pLast) const;

  // ---- the beam support ("H7", the member program's codes 71 to 74)
  struct SupportLoad
  {
    double f[4] = {};   // N, Q (kN), M (kNm), the support force A (kN)
    int nClass = 0;
    bool bForce = false;   // one of the four not 0
    bool bLast = false;    // the last child the count reaches
  };
  // The branches by "Art": 0 formed part, 1 cross pressure, 2 notched end support, 3 tenon.
  BYTE CalcFormedPartSupport();
  BYTE CalcBeamCrossPressure(TRELM_HANDLE hAnschluss);
  BYTE CalcEndSupport(TRELM_HANDLE hAnschluss);
  BYTE CalcTenon(TRELM_HANDLE hAnschluss);
  // The session of a branch: code, KCR and class as read before any session was open.
  int OpenSupportSession(int nKind);
  // The load children of the caller's data element with their forces and classes; *pLast the
  // number (from 1) of the last one with a force.
  std::vector<SupportLoad> ReadSupportLoads(int* pLast) const;
  // Permanent share, calculation and the case count; FALSE (session closed) when not designed.
  BOOL RunSupportSession(int nSession, TRELM_HANDLE hAnschluss, int nCases);
  // One load case of a formed part between main beam (kmod1) and secondary beam (kmod0), and the
  // part's splitting capacity (kN, negative: no check) with its loaded edge distance (cm) and
  // its "CTPos" flag (tests stand in for the catalogue).
  virtual void DesignSupportPartCase(CFormedPart& part, const double pForces[6], double dKmod1, double dKmod0,
                                     int nClass, int nService);
  virtual double FormedPartSplitting(CFormedPart& part, bool bMain, double& dEdge);
  virtual bool FormedPartCTPos(const CFormedPart& part) const;
  SessionSettings m_Support;   // class and KCR of the beam support, read before its session

  // ---- the roof details of an own roof-detail position ("H8")
  // One detail of each kind on its element below the input, its results under hNode; FALSE
  // when the library could not design it (its "error" child written).
  BYTE CalcOwnRidge(TRELM_HANDLE hDetail, TRELM_HANDLE hNode);
  BYTE CalcOwnCollarBeam(TRELM_HANDLE hDetail, TRELM_HANDLE hNode);
  BYTE CalcOwnNotch(TRELM_HANDLE hDetail, TRELM_HANDLE hNode);
  BYTE CalcOwnFootPurlin(TRELM_HANDLE hDetail, TRELM_HANDLE hNode);
  // The session of a detail with code, crack factor, class and (nSystem not 0) the system with
  // the method flag of "Verfahren".
  int OpenOwnDetailSession(int nKind, int nSystem);
  // The loads "lasten_%ld" of the detail element up to its count key, by the rule of
  // TransferRoofLoads over all keys; the count m.
  int TransferDetailLoads(int nSession, TRELM_HANDLE hDetail, LPCTSTR pszCount, const std::vector<LPCTSTR>& keys,
                          LPCTSTR pszClass, const std::function<void(const std::vector<double>&, int)>& pass);
  bool m_bDetailCounts = false;   // the load-case count once on the detail node, not per load case
  CString m_strDetailClass;       // the service class text of the own position's details

  CString m_strRoofClass;   // the service class text of a roof detail

  TRELM_HANDLE m_hResults;   // the results node: the result element or its child "all"

private:
  void FillBoltTable();
  bool PlainForms(int nGroup) const;
};

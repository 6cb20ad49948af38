// CConnectionCheck: the plausibility check of one timber connection; picks the check of the
// connection type from the calling program ("TIRSK", "STAB", "DOZA") and the module or "calc" code.
#pragma once

#include "CConnectionContext.h"
#include "CPlausiMessages.h"

#include <trelm.h>

#include <functional>
#include <initializer_list>
#include <vector>

class CConnectionCheck : public CConnectionContext
{
public:
  CConnectionCheck();
  virtual ~CConnectionCheck();

  // The check of the input's connection type; false when none ran, else its result.
  BYTE CheckConnection(TRELM_HANDLE hInput, TRELM_HANDLE hData, CPlausiMessageList* pMessages, BOOL bCallerData);
  // Dispatch by the "calc" code of the stored input alone.
  BYTE CheckByCode(CPlausiMessageList* pMessages, BOOL bCallerData);

  // Per-type checks: true when the message list is empty afterwards. They append the findings
  // of their connection type; those not built yet find nothing.
  virtual BYTE CheckHanger(CPlausiMessageList* pMessages, BOOL bCallerData);
  virtual BYTE CheckLapJoint(CPlausiMessageList* pMessages, BOOL bCallerData);
  virtual BYTE CheckDowelCircle(CPlausiMessageList* pMessages);
  virtual BYTE CheckSplicePlates(CPlausiMessageList* pMessages, BOOL bCallerData);
  virtual BYTE CheckSlottedPlate(CPlausiMessageList* pMessages, BOOL bCallerData);
  virtual BYTE CheckStepJoint(CPlausiMessageList* pMessages);
  // The step joint's allowed depth (cm) into dAllowed and its depth tests as flags: 1, 2 the front
  // depth of strut 1, 2 above it, 4, 8 their rear depths (double steps), all when verifying; 16
  // the allowed depth below the minimum depth when designing. 0 when a member element is missing
  // (dAllowed left as it was).
  int ReadStepJointGeometry(double& dAllowed);
  virtual BYTE CheckBeamSupport(CPlausiMessageList* pMessages, BOOL bCallerData);
  // The roof details (ridge, collar beam, notch at a purlin, foot point) by "calc" 1 to 4, for the
  // module's own positions (the detail element below the position's "input") and for the roof.
  virtual BYTE CheckRoofDetails(CPlausiMessageList* pMessages, BOOL bCallerData);
  virtual BYTE CheckCrossPressure(CPlausiMessageList* pMessages);
  virtual BYTE CheckGluedRods(CPlausiMessageList* pMessages, BOOL bCallerData);

  // Checks shared by several connection types; none appends a message.
  // Sets the minimum distances of group g to the largest that any load case of the lap joint
  // ("H2"), the splice plates ("H4") or the slotted-in plate ("H5") requires; the group's forces
  // are left as they were.
  void SetGoverningMinimumDistances(int nGroup);
  // The timber left beside a slotted-in plate on both sides (cm) and the number of fastener rows
  // of group g that fit into the height of member 0.
  int GetSlottedPlateEdges(int nGroup, double& e1, double& e2);
  // Why the product screw of group g is not admitted for members i and j, as flags: 1 service
  // class 3, 2 a material kind not admitted, 4 fewer than 2 fasteners, 8 hardwood above 590 kg/m³
  // (Spax), 16 hardwood not pre-drilled (Spax, Würth), 32 "NH C45" or "NH C50" (Würth); 0 for any
  // other fastener.
  int CheckScrewApproval(int nFirst, int nSecond, int nGroup);

  // The numbers of the input and data elements that no calculation takes (not finite, or beyond
  // the largest input number), one message each naming its path; at most 20.
  static std::vector<CString> ImpossibleNumbers(TRELM_HANDLE hInput, TRELM_HANDLE hData);

protected:
  // The load case i of the data element ("lasten_%ld"), 0 when it is missing.
  TRELM_HANDLE LoadCase(int i) const;
  // The data element's load-case count pszCount as far as the calculation reads it: within the
  // load cases the document holds. A count beyond them is an error naming its path.
  int LoadCaseCount(CPlausiMessageList* pMessages, LPCTSTR pszCount = "Anzahl");
  // Codes of a message: section, block and row (the column is 1).
  struct Codes
  {
    int nSection, nBlock, nRow;
  };
  struct MemberCodes
  {
    int nMember;
    Codes codes;
  };

  // One message of the catalogue entry nCode (kind 1 error, 0 note) with its four codes.
  void AddMessage(CPlausiMessageList* pMessages, int nCode, int nSection, int nBlock, int nRow, int nColumn,
                  BYTE nKind = 1);
  // A dimension of the input that is 0 (catalogue entry 29), named by the key it was read from:
  // "Es wurden nicht alle Abmessungen eingegeben: Höhe (Firstlasche\\h)"; without a key the
  // catalogue text alone. A text the list holds already is not added again.
  void AddMissingSize(CPlausiMessageList* pMessages, const CString& strKey, int nSection, int nBlock, int nRow);
  // The width (nWhich 0), height (1) or angle (2) of member nMember.
  void AddMissingMemberSize(CPlausiMessageList* pMessages, int nMember, int nWhich, int nSection, int nBlock,
                            int nRow);
  // The index of one of m_Members (-1 for another member).
  int MemberIndex(const CBauteil& m) const
  {
    return &m >= m_Members && &m < m_Members + 5 ? static_cast<int>(&m - m_Members) : -1;
  }
  // The key of attribute pszName of element hElement as a message names it: "Zuglasche\\b".
  static CString KeyOf(TRELM_HANDLE hElement, LPCTSTR pszName);
  // A message of load case nCase (from 0): the load-case prefix "Lastfall %i: " with nCase + 1,
  // then the catalogue text; an error (kind 1) or a note (kind 0).
  void AddCaseMessage(CPlausiMessageList* pMessages, int nCase, int nCode, int nSection, int nBlock, int nRow,
                      int nColumn, BYTE nKind = 1);
  // The fastener rows of a spacing that fit into a length (at least 0); one without a spacing.
  static int RowsThatFit(double dLength, double dSpacing);
  // The selected type text of a group, empty without a selection.
  static CString TypeText(const CVerbind& group);
  static bool IsHardwood(const CString& strKind) { return strKind.CompareNoCase("LH") == 0; }
  // Design mode with this design task for group 0 or 1.
  bool DesignTask(int nGroup, int nTask) const;

  // ---- steps shared by the roof details
  // Width and height of a member given (29) and not negative (75), rows of width and height.
  void TestSizeGiven(CPlausiMessageList* pMessages, int nMember, int nSection, int nBlock, int nWidthRow,
                     int nHeightRow);
  void TestSizeNotNegative(CPlausiMessageList* pMessages, int nMember, int nSection, int nBlock, int nWidthRow,
                           int nHeightRow);
  // A rafter: width, height and angle given, then none negative and the angle below 90°.
  void TestRafterGiven(CPlausiMessageList* pMessages, int nMember, int nSection, int nBlock);
  void TestRafterValid(CPlausiMessageList* pMessages, int nMember, int nSection, int nBlock);
  void TestRafter(CPlausiMessageList* pMessages, int nMember, int nSection, int nBlock);
  // Own positions: one note for the first member of the list whose material is KERTO.
  void NoteKerto(CPlausiMessageList* pMessages, std::initializer_list<MemberCodes> members);
  // Under EC5 with the French annex: the share of permanent load between 0 and 1.
  void TestPermanentShare(CPlausiMessageList* pMessages, int nSection, int nBlock, int nRow, int nColumn);
  // The anchor of an anchorage child with its calculate flag: nails or screws need a count above
  // 0, a formed anchor densities from 290 to 460 kg/m³ in the rafter and the timber purlin.
  void TestAnchorage(CPlausiMessageList* pMessages, TRELM_HANDLE hAnchor, bool bCalculate, Codes count,
                     MemberCodes rafter, MemberCodes purlin);
  // The flags of CheckScrewApproval as messages of a fastener block (the count only with bCount).
  void ReportScrewFlags(CPlausiMessageList* pMessages, int nFlags, int nSection, int nBlock, int nTypeRow,
                        bool bCount);
  // With the caller's data: the load cases of the count key whose forces (absolute values) sum to
  // 0.01 at least, each passed with its index to the callback; error 3 when there is none.
  void ForEachLoadCase(CPlausiMessageList* pMessages, BOOL bCallerData, LPCTSTR pszCount,
                       const std::vector<LPCTSTR>& forces, int nSection, int nBlock,
                       const std::function<void(int, TRELM_HANDLE)>& perCase);
  // The detail's rafter as member 0: the own position's member child of that name, or the roof's
  // plain values of the left rafter.
  void SetupRafter(LPCTSTR pszOwnName);

  // ---- steps of the splice plates (H4) and the slotted-in plate (H5)
  // Load case i's N, Q and M (own positions "Nb", "Qz", "My"); false when the case is missing
  // or carries no force at all.
  bool CaseForces(int i, bool bOwn, double& N, double& Q, double& M) const;
  // The rows of the group that fit across a length between its minimum edge distances.
  static int RowsAcross(CVerbind& group, double dLength);
  // Whether group g of splice kind K takes N/2 and the couple of the moment over the distance
  // (cm) between the groups; false without a distance, where it carries the forces as one group.
  static bool TwoGroupForces(int nKind, int nGroup, double dDistance);

  // ---- the four details; the notch is false without its anchorage child (own positions)
  void CheckRidge(CPlausiMessageList* pMessages, BOOL bCallerData);
  void CheckCollarBeam(CPlausiMessageList* pMessages, BOOL bCallerData);
  bool CheckNotch(CPlausiMessageList* pMessages, BOOL bCallerData);
  void CheckFootPoint(CPlausiMessageList* pMessages, BOOL bCallerData);

  // ---- the four forms of the beam support (H7), after its members were set up
  void CheckFormedPartSupport(CPlausiMessageList* pMessages, bool bLoads);
  void CheckBeamCrossPressure(CPlausiMessageList* pMessages, TRELM_HANDLE hAnschluss, bool bLoads);
  // false without the notch element "Ausklinkung"
  bool CheckNotchedSupport(CPlausiMessageList* pMessages, TRELM_HANDLE hAnschluss, bool bLoads);
  void CheckTenon(CPlausiMessageList* pMessages, bool bLoads);
  // Under EC5 with the French annex: the share of permanent load of "anschluss" between 0 and 1.
  void TestSupportShare(CPlausiMessageList* pMessages);
  // Whether a load case of the data element has one of the keys (own positions, other programs)
  // not 0.
  bool AnySupportLoad(const std::vector<LPCTSTR>& own, const std::vector<LPCTSTR>& other) const;

private:
  BYTE ByCalcCode(int nCalc, CPlausiMessageList* pMessages, BOOL bCallerData);
  static BYTE Empty(const CPlausiMessageList* pMessages) { return pMessages && pMessages->GetSize() == 0; }
};

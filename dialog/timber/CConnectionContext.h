// CConnectionContext: one timber connection being checked, calculated, reported or drawn: the
// connection base with the position's identity, five members and five fastener groups.
#pragma once

#include "CBauteil.h"
#include "CConnectionBase.h"
#include "CVerbind.h"

class CConnectionContext : public CConnectionBase
{
public:
  CConnectionContext();
  ~CConnectionContext();
  CConnectionContext(const CConnectionContext&) = delete;
  CConnectionContext& operator=(const CConnectionContext&) = delete;
  void Reset();

  // set-up of members and groups from the connection's document elements
  void SetupMember(TRELM_HANDLE hElement, int nMember, LPCTSTR pszName, int nMaterialSet);
  void SetupMemberMaterial(int nMember, int nMaterialSet);
  void SetGroupMembers(int nGroup, int nFirst, int nSecond);
  // Groups 0 and 1 only (the others have no member table and are left alone).
  void SetupJointPart(int nGroup, int nBaseCode, bool bFirstTurned, bool bSecondTurned, TRELM_HANDLE hElement,
                      LPCTSTR pszMaterial);
  // The roof's details (progname "DOZA"): a rafter from plain values (width "b_Sp" of the input
  // element, height of the data element, material and angle in degrees of the input element), and
  // a fastener selection by kind, type and size index (negative ones as 0).
  void SetupRoofRafter(int nMember, LPCTSTR pszHeight, LPCTSTR pszMaterial, LPCTSTR pszAngle);
  void SelectRoofFastener(CVerbind& group, LPCTSTR pszKind, LPCTSTR pszType, LPCTSTR pszSize);
  // The strength class index ("Fest") of a roof single point's collar-beam fastener: the class
  // the input states under pszKey for a bolt (4.6, index 1, where a document states none), 0
  // for dowels, nails, screws and glued-in rods. The calculation and the report take it alike.
  int RoofCollarFastenerClass(const CVerbind& group, LPCTSTR pszKey) const;
  // A member of the category "Stahl".
  bool IsSteel(int nMember) const;

  // load cases "lasten_%ld" of an element
  // The most load cases a connection takes (far more than any combination rule makes).
  static constexpr int kMostLoadCases = 10000;
  // The number of load cases of an element: its count pszCount, but no further than its last
  // child named "lasten_%ld" nor than kMostLoadCases (a damaged count must not keep a
  // calculation or check busy).
  static int LoadCaseBound(TRELM_HANDLE hElement, LPCTSTR pszCount = "Anzahl");
  // The message for a count beyond the load cases the element holds, or beyond kMostLoadCases,
  // naming the count's path ("input\\Anzahl: ..."); empty when the count is within them.
  static CString LoadCaseCountError(TRELM_HANDLE hElement, LPCTSTR pszCount = "Anzahl");
  // The element's path from below the root, its names joined by "\\".
  static CString ElementPath(TRELM_HANDLE hElement);

  const char* m_pConversionEnd;   // scratch of the last text-to-number conversion
  bool m_bOwnProgram;
  bool m_bCheckMode;
  TRELM_HANDLE m_hInput, m_hData, m_hResult;
  int m_nDesignTask1, m_nDesignTask2;
  CString m_strProgName, m_strModuleName;
  // Text buffer of the drawings: labels and load values are formatted into it (any length).
  CString m_szText;
  CBauteil m_Members[5];
  // The document keys a member's width, height and angle were read from ("Firstlasche\\b",
  // "h_Sp"), so that a message can name the value it is about; empty for a member not read.
  CString m_strSizeKeys[5][3];
  CVerbind m_Groups[5];
  int m_nFirstMember[2];
  int m_nSecondMember[2];
};

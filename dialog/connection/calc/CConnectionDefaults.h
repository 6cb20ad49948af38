// CConnectionDefaults: the module's own position document of a connection that the roof, member
// and post programs calculate, built from the template of its type and filled with the caller's
// members, loads and fastener settings, written beside the caller's document.
#pragma once

#include "CConnectionContext.h"

#include <trelm.h>

#include <memory>
#include <utility>
#include <vector>

class CVerstaerkung;

class CConnectionDefaults : public CConnectionContext
{
public:
  CConnectionDefaults();
  virtual ~CConnectionDefaults();

  // The document of the call's connection when the input's "Pos" is 1: TRUE when one was written.
  virtual BOOL FillDefaults(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult);

  // The per-type documents on the stored handles: TRUE when the document was written.
  BYTE DefaultsGluedRods();
  BYTE DefaultsHanger();
  BYTE DefaultsLapJoint();
  BYTE DefaultsSplicePlates();
  BYTE DefaultsSlottedPlate();
  BYTE DefaultsBeamSupport();
  BYTE DefaultsSill();
  // The roof program's detail, added to or updated in the roof position's one H8 document.
  BYTE DefaultsRoofDetails();

  // The reinforcement or notch record last read, as the element pszName below the parent.
  void WriteMemberRecord(TRELM_HANDLE hParent, LPCTSTR pszName);

  // The template of a type ("H2" …): the common application data folder's, else the
  // installation's own copy; empty when neither exists.
  CString TemplatePath(LPCTSTR pszType) const;
  // The installation's root folder (tests hand in another).
  virtual CString InstallRoot() const;

protected:
  // An open template or position document and the input element being filled.
  struct Target
  {
    TRELM_HANDLE hDoc = 0, hRoot = 0, hInput = 0;
    CString strPath;   // where it is saved
  };
  // The caller's document's full file name without its extension; empty when it has none.
  CString CallerBase() const;
  // Steps 1 to 4 of every type: the template opened, "version" from the module register, the
  // input found or added with its names; FALSE (and nothing left open) when one is missing.
  BOOL OpenTarget(LPCTSTR pszType, LPCTSTR pszPath, Target& t);
  // The module register's program version of ("TIRSK", type), negative when it has none.
  virtual double ModuleVersion(LPCTSTR pszType) const;
  // Saves under the target's path and closes; TRUE when saved.
  static BYTE SaveTarget(Target& t);
  // Steps 5 to 8: "Anzahl", the norm, "Verfahren" and the service class.
  void WriteHead(const Target& t, LPCTSTR pszType);
  // Member i read from the caller's child, written under the same name.
  void CopyMember(const Target& t, int nMember, LPCTSTR pszName);
  // The loads "lasten_%ld" of the data element: each key of the template read from its key in
  // the caller's data ("HZ" and the other ints by their type).
  struct LoadKey
  {
    LPCTSTR to, from;
    enum Kind { Number, Zero, Int, IntOfNumber, Plain } kind;
  };
  void CopyLoads(const Target& t, std::initializer_list<LoadKey> keys);
  // "anschluss" of the template found or added, and the caller's (0 when it has none).
  TRELM_HANDLE TemplateConnection(const Target& t, TRELM_HANDLE& hCaller) const;
  // The target of a member program's beam joint opened with its head, and the caller's beam
  // (member 0, sized by the caller's data) read and written under its name.
  BOOL OpenBeamTarget(Target& t, LPCTSTR pszType, LPCTSTR pszBeam);
  // A beam joint with a fastener group: N, Q, M and class of every case, then "anschluss" with
  // the caller's service class, check flag, the named switches, spacing and permanent share.
  TRELM_HANDLE CopyGroupJoint(const Target& t, std::initializer_list<LPCTSTR> switches, TRELM_HANDLE& hCaller);
  // The check flag: 1 without the caller's "anschluss", else its "Nachweis" not 0.
  int CheckFlag() const;
  // The service class's text in the norm's class list, empty outside it.
  CString ServiceClassText() const;
  // Fastener group 0 read from the caller with the code and flag, "ars" centred across the
  // depth (no adjustment with dDepth < 0), written under the code.
  void CopyGroup(const Target& t, int nCode, bool bFlag, double dDepth);

  std::unique_ptr<CVerstaerkung> m_pRecord;

private:
  BYTE RoofDetail(Target& t, bool bExisted);
  // The members, fasteners, anchorages and loads of the roof's detail of kind nCalc (1 to 4).
  void FillRoofDetail(TRELM_HANDLE hDetail, int nCalc, double dVersion);
  // The loads "lasten_%ld" of the roof's data as numbers with formula under the detail's keys.
  void CopyRoofLoads(TRELM_HANDLE hDetail, int nLoads, const std::vector<std::pair<LPCTSTR, LPCTSTR>>& keys,
                     LPCTSTR pszClass);
};

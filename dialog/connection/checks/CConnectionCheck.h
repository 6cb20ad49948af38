// CConnectionCheck: the plausibility check of one timber connection; picks the check of the
// connection type from the calling program ("TIRSK", "STAB", "DOZA") and the module or "calc" code.
#pragma once

#include "CConnectionContext.h"
#include "CPlausiMessages.h"

#include <trelm.h>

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
  // of their connection type; until those are built each finds nothing.
  virtual BYTE CheckHanger(CPlausiMessageList* pMessages, BOOL bCallerData);
  virtual BYTE CheckLapJoint(CPlausiMessageList* pMessages, BOOL bCallerData);
  virtual BYTE CheckDowelCircle(CPlausiMessageList* pMessages);
  virtual BYTE CheckSplicePlates(CPlausiMessageList* pMessages, BOOL bCallerData);
  virtual BYTE CheckSlottedPlate(CPlausiMessageList* pMessages, BOOL bCallerData);
  virtual BYTE CheckStepJoint(CPlausiMessageList* pMessages);
  virtual BYTE CheckBeamSupport(CPlausiMessageList* pMessages, BOOL bCallerData);
  virtual BYTE CheckRoofDetails(CPlausiMessageList* pMessages, BOOL bCallerData);
  virtual BYTE CheckCrossPressure(CPlausiMessageList* pMessages);
  virtual BYTE CheckGluedRods(CPlausiMessageList* pMessages, BOOL bCallerData);

private:
  BYTE ByCalcCode(int nCalc, CPlausiMessageList* pMessages, BOOL bCallerData);
  static BYTE Empty(const CPlausiMessageList* pMessages) { return pMessages && pMessages->GetSize() == 0; }
};

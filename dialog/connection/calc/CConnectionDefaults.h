// CConnectionDefaults: the input defaults of a connection that the roof, member and post programs
// calculate, and the module's own position document of that connection, built from the templates.
#pragma once

#include "CConnectionContext.h"

#include <trelm.h>

class CConnectionDefaults : public CConnectionContext
{
public:
  CConnectionDefaults();
  virtual ~CConnectionDefaults();

  // Fills the defaults for the three elements of a calculation call; FALSE when nothing was
  // filled (the defaults are not built yet: nothing is filled).
  virtual BOOL FillDefaults(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult);
};

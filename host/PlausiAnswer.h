// PlausiAnswer: brevanix's user in front of the library's modal dialogs: the plausibility
// dialog is read and answered, every other dialog is cancelled.
#pragma once

struct PlausiAnswer
{
  bool bStopOnWarnings = false;  // --warnungen=stop: cancel on warnings as well
  bool bAlwaysCancel = false;    // the check: messages printed, calculation never started
  // What the dialogs showed, summed over every plausibility dialog of the run.
  int nDialogs = 0;
  int nErrors = 0;
  int nWarnings = 0;
  bool bCancelled = false;
};

// Installs the answerer for the dialogs of this run (one at a time).
void InstallPlausiAnswer(PlausiAnswer* pAnswer);

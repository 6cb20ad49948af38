// PlausiAnswer: brevanix's user in front of the library's modal dialogs: the plausibility
// dialog is read and answered, every other dialog is cancelled.
#pragma once

#include <string>
#include <vector>

struct PlausiAnswer
{
  bool bStopOnWarnings = false;  // --warnungen=stop: cancel on warnings as well
  bool bAlwaysCancel = false;    // the check: messages printed, calculation never started
  // What the dialogs showed, summed over every plausibility dialog of the run.
  int nDialogs = 0;
  int nErrors = 0;
  int nWarnings = 0;
  bool bCancelled = false;
  // The take-overs whose source could not be read or gave no number (the value take-over's
  // warning dialog, cancelled so that the last values stay): "<source address> [<unit>] = <value>".
  std::vector<std::string> takeOvers;
};

// Installs the answerer for the dialogs of this run (one at a time).
void InstallPlausiAnswer(PlausiAnswer* pAnswer);

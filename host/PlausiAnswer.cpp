#include "PlausiAnswer.h"

#include <windows.h>
#include <winapi_layer.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Controls of the plausibility dialog: the message tree, the two counts, "Berechnung starten".
constexpr int IDC_TREE = 10098;
constexpr int IDC_ERRORS = 11117;
constexpr int IDC_WARNINGS = 11118;
constexpr int IDC_CALCULATE = 3;

PlausiAnswer* g_pAnswer = nullptr;

std::string Text(HWND hWnd)
{
  char buffer[8192] = "";
  ::GetWindowTextA(hWnd, buffer, sizeof buffer);
  return buffer;
}

bool IsPlausibilityDialog(HWND hDlg)
{
  return ::GetDlgItem(hDlg, IDC_TREE) && ::GetDlgItem(hDlg, IDC_ERRORS) && ::GetDlgItem(hDlg, IDC_WARNINGS);
}

// The tree shows one message a line: its icon (0 error, 1 warning), a tab, the message path.
void PrintMessages(HWND hTree)
{
  const std::string all = Text(hTree);
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string::npos)
      end = all.size();
    std::string line = all.substr(start, end - start);
    start = end + 1;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos)
      continue;
    const bool warning = line.substr(0, tab) != "0";
    std::string text = line.substr(tab + 1);
    for (std::size_t at; (at = text.find('\\')) != std::string::npos;)
      text.replace(at, 1, ": ");
    std::fprintf(stderr, "%s: %s\n", warning ? "Warnung" : "Fehler", text.c_str());
  }
}

// The value take-over's warning: its tree and "Alle entfernen".
constexpr int IDC_TAKEOVER_TREE = 11159;
constexpr int IDC_TAKEOVER_REMOVE_ALL = 11160;

bool IsTakeOverWarning(HWND hDlg)
{
  return ::GetDlgItem(hDlg, IDC_TAKEOVER_TREE) && ::GetDlgItem(hDlg, IDC_TAKEOVER_REMOVE_ALL);
}

INT_PTR Answer(HWND hDlg)
{
  if (g_pAnswer && IsTakeOverWarning(hDlg)) {
    // cancelled: every take-over keeps its last value, and each is named as a warning
    const std::string all = Text(::GetDlgItem(hDlg, IDC_TAKEOVER_TREE));
    for (std::size_t start = 0; start < all.size();) {
      std::size_t end = all.find('\n', start);
      if (end == std::string::npos)
        end = all.size();
      if (end > start) {
        g_pAnswer->takeOvers.push_back(all.substr(start, end - start));
        std::fprintf(stderr, "Warnung: Wertübernahme nicht aktualisiert: %s\n", g_pAnswer->takeOvers.back().c_str());
      }
      start = end + 1;
    }
    return IDCANCEL;
  }
  if (!g_pAnswer || !IsPlausibilityDialog(hDlg)) {
    std::fprintf(stderr, "brevanix: Dialog '%s' abgebrochen\n", Text(hDlg).c_str());
    return IDCANCEL;
  }
  ++g_pAnswer->nDialogs;
  PrintMessages(::GetDlgItem(hDlg, IDC_TREE));
  const int errors = std::atoi(Text(::GetDlgItem(hDlg, IDC_ERRORS)).c_str());
  const int warnings = std::atoi(Text(::GetDlgItem(hDlg, IDC_WARNINGS)).c_str());
  g_pAnswer->nErrors += errors;
  // the counts are printed once, by the command (a refusal's summary, the check's last line)
  g_pAnswer->nWarnings += warnings;
  HWND calculate = ::GetDlgItem(hDlg, IDC_CALCULATE);
  if (!g_pAnswer->bAlwaysCancel && !g_pAnswer->bStopOnWarnings && calculate &&
      (::GetWindowLongA(calculate, GWL_STYLE) & WS_VISIBLE))
    return IDC_CALCULATE;
  g_pAnswer->bCancelled = true;
  return IDCANCEL;
}

}  // namespace

void InstallPlausiAnswer(PlausiAnswer* pAnswer)
{
  g_pAnswer = pAnswer;
  SetDialogAnswerer(Answer);
}

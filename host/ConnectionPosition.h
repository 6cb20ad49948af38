// The connection positions (program TIRSK, modules H1 to H10) in the host stand-in: calculated
// through the connection module's exports as the host calls them, beside the roof's path.
#pragma once

#include <windows.h>

#include <string>

// True for a document of the connection module: its input (or its root) names the program TIRSK.
bool IsConnectionPosition(int hDoc);
// The connection module named on the command line ("TIRSK/H1", "TIRSK_H1", or H7 to H10, which no
// roof module uses), its key ("H1") in module; false for any other text.
bool ConnectionModuleOf(const std::string& text, std::string& module);

// The messages of a connection position's result ("error" children), one line each as "Fehler: …"
// or, for a note marked "Warnung", "Warnung: …", with their counts.
struct ConnectionMessages
{
  std::string lines;
  int nErrors = 0;
  int nWarnings = 0;
};
ConnectionMessages ReadConnectionMessages(int hResult);
// Prints them on stderr, as a roof's plausibility messages are printed.
void PrintConnectionMessages(const ConnectionMessages& messages);

// Calculates the open connection position with the library's CalculatePosition2 and writes its
// report; saves the document when it calculated (a refused one is left byte for byte). 0
// calculated, 1 not calculated, 2 not saved or no entry point, 3 calculated with a check above
// 1.0. With bReport the outcome, the summary and the failing checks are printed on stdout, the
// messages on stderr; pErrors takes the count of its errors (the messages not marked as a
// warning: plausibility errors, and what the calculation refused), pMessages the messages.
int ConnectionSilentCalc(HMODULE library, const std::string& path, int hDoc, bool bReport, int* pErrors = nullptr,
                         ConnectionMessages* pMessages = nullptr);
// Writes an empty position of the connection module to out (a new document): 0 written, 1 not.
int ConnectionEmpty(const std::string& module, const std::string& out);

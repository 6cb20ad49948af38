// Declarations of the Windows API subset this system's layer implements, and the few
// layer services without a Windows name (the message log, the developer switch).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The message log: what a screen would have shown (message boxes, load failures, reasons
// why a document did not open) goes here, one line per call, to stderr.
void WriteMessageLog(const char* source, const char* text);

// True when the environment variable OSTRELUSER holds the developer value "developer".
int OstrelDeveloperMode(void);

#ifdef __cplusplus
}
#endif

// Vospa: the macro script engine of the document editor. A session holds the code of macro files
// and texts in a small Basic script language and evaluates calls of its functions.
//
// The language: Function/Sub, Dim (fixed arrays "Dim a(n)"), ReDim [Preserve], Const,
// assignment, Call, If/ElseIf/Else (block and one-line), Select Case, For/Next with Step,
// Do/Loop with While or Until, While/Wend, Exit Function/Sub/For/Do; "'" and Rem comments, ":"
// separators, " _" line continuation; names without regard to case. Values are Empty, Boolean
// (True is -1), Number (double), String (UTF-8) and arrays. Numbers are read and written with a
// decimal point whatever the process locale. Module-level statements run when their code is
// loaded, in load order. The language only computes: there is no file, process, registry,
// network or object access; every call and every load runs under a step budget and a limit of
// nested calls, and the texts and arrays a session's variables hold under a memory budget, so that
// no script can hang, exhaust memory or crash its caller. Work on texts and arrays costs steps by
// its size (a step per 64 bytes a copy, a joining or a built-in reads and makes), so that the
// steps bound the time. A MsgBox text goes to the message log cut to 4 KB ("… (gekürzt)"); beyond
// 256 KB of messages in one calculation one line says that the rest is left out.
//
// Every entry point answers a failure return for an unknown session (0, 0.0 or null) and never
// throws. Returned texts stay valid until the next call on the same session.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

// A new session; its handle is above 0 (0 when none can be made).
int VOSPA_StartSession(void);
// Ends a session and frees its code; 1, or 0 for an unknown session.
int VOSPA_EndSession(int session);
// Removes every function, procedure and variable loaded into the session; 1 or 0.
int VOSPA_ClearSession(int session);

// Loads the code of a macro file (UTF-8, or Windows-1252 when it is not UTF-8) and runs its
// module-level statements. A file that does not exist loads as no code without error. 1 when
// the code loaded and ran, 0 after an error (VOSPA_GetLastError tells which).
int VOSPA_LoadMacroFile(int session, const char* path);
// The same for code given as text.
int VOSPA_AddMacro(int session, const char* text);

// The text of the last error of the session, "" when the last load or call had none; line and
// column (1-based) of its place in loaded code, 0 and 0 for an error outside loaded code. Either
// pointer may be null.
const char* VOSPA_GetLastError(int session, int* line, int* column);

// Lets the user correct code at the given place and returns the corrected code. Without a
// screen the editor installed with VOSPA_SetEditor is asked; without one the request goes to
// the message log and the code comes back unchanged.
const char* VOSPA_EditMacro(int session, const char* code, const char* error, int line, int column);

// The editor stand-in of a test or host: receives the code, the error text and its place and
// returns the corrected code (copied at once), or null to keep the code. A null function
// removes the stand-in. Process-wide.
typedef const char* (*VOSPA_EDITOR)(void* user, const char* code, const char* error, int line, int column);
void VOSPA_SetEditor(VOSPA_EDITOR editor, void* user);

// Evaluates one expression, such as "Name( 1, 2)", in the session. The result: a Number as it
// is, a Boolean -1 or 0, a String its number when it reads as one (else 0), anything else 0.
double VOSPA_Execute(int session, const char* text);
// The text of the last result when it was a String, "" otherwise.
const char* VOSPA_GetStrResult(int session);
// Evaluates as VOSPA_Execute, but a text the session evaluated before gives that outcome again
// (number, text result, error) without running, as long as the session's code and global
// variables are as they were then and that evaluation changed none of them. An outcome that the
// shared step budget, the memory budget or the stack decided is not remembered, and nothing is
// written to the message log again. For the functions a document's formulas call, so that one
// function is run once for all the evaluations of a page that change nothing in between.
double VOSPA_ExecuteRemembered(int session, const char* text);

// One budget of steps shared by the loads and calls of the session from now on, such as all the
// calls of one calculation (each call still ends at its own limit); a call beyond it fails with
// "Ausführung abgebrochen: mehr als N Schritte in einer Berechnung"; after a call that ran out of
// memory the budget is spent. Dimensioning an array costs a step an element, work on texts and
// arrays a step per 64 bytes, under every budget. Setting a budget also gives the message log
// its allowance for the calculation again.
// 0 lifts it. 1, or 0 for an unknown session.
int VOSPA_SetStepBudget(int session, long steps);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif

// rtf_helpers: the report generator's entry points as the report writer calls them, the check of
// the generator's version, the key probe and the temporary-file names of a calculation run.
#pragma once

#include <afx.h>

#include <ploven.h>

class C1Ostrel;

// The generator operations the report writer uses, one pointer per ordinal. The bound table calls
// the Ploven library; a test may put a recording table in its place.
struct SRtfGenerator
{
  PLOVEN_OPEN pOpen;              // 1
  PLOVEN_CLOSE pClose;            // 2
  PLOVEN_PARAGRAPH pParagraph;    // 7
  PLOVEN_BEGINTABLE pRowLayout;   // 11
  PLOVEN_ROWSTYLE pRowStyle;      // 12
  PLOVEN_AFTERBLANKCELL pAfterBlankCell;  // 13
  PLOVEN_ENDTABLE pEndTable;      // 14
  PLOVEN_TEXTCELL pTextCell;      // 18
  PLOVEN_KEYVALUE pKeyValue;      // 23
  PLOVEN_INSERTRTF pInsertRtf;    // 35
  PLOVEN_DISCARD pDiscard;        // 42; may be null: the report is then closed
};

// The table in use: the Ploven library unless a test has set another.
const SRtfGenerator& GetRtfGenerator();
// Puts a table in place of the library (null: the library again). Every pointer must be set.
void SetRtfGenerator(const SRtfGenerator* generator);

// Checks the generator's version ("Velk-Version/ploven", the number after its first character)
// against the minimum. Too old: with stop the run is ended through RaiseError ("ploven.dll ist
// nicht korrekt"), without it the answer is false. An answer too short or not numeric counts as
// version 0.
bool CheckRtfVersion(C1Ostrel* pOstrel, double minVersion, bool stop);
// The version number in a generator's version answer ("V4.10" gives 4.1); 0 when there is none.
double RtfVersionOfAnswer(const char* answer);

// A document's text (a name, unit, description) as RTF that shows it as it stands: backslashes
// and braces escaped, control characters dropped; the report generator's own routine.
CString RtfLiteral(const char* text);

// Passes the key to the generator's key query with an empty result buffer of length 0.
void RtfKeyProbe(const char* key);

// The temporary folder (with its closing separator), followed by name when name is not empty.
CString GetTempName(const char* name);

// The number of UTF-8 characters of a text (a byte that starts no sequence counts as one).
int Utf8CharCount(const char* text);
// The first n UTF-8 characters of a text.
CString Utf8Left(const char* text, int n);

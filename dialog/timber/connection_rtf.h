// connection_rtf: the report generator's operations as the connection code calls them, one
// pointer per ordinal. The bound table calls the Ploven library; a test may put a recording
// table in its place and so see every paragraph, table and cell of a connection report.
#pragma once

#include <afx.h>

#include <ploven.h>

struct SConnectionRtf
{
  PLOVEN_OPEN pOpen;               // 1  (file, 0, 0, first page, header block)
  PLOVEN_CLOSE pClose;             // 2
  PLOVEN_PARAGRAPH pParagraph;     // 7  (style, text)
  PLOVEN_PICTURE pPicture;         // 9  (file, 0, width cm, height cm)
  PLOVEN_BEGINTABLE pBeginTable;   // 11 (columns, widths cm)
  PLOVEN_ROWSTYLE pRowStyle;       // 12
  PLOVEN_ENDTABLE pEndTable;       // 14
  PLOVEN_NUMBERCELL pNumberCell;   // 17 (template with "@n", value)
  PLOVEN_TEXTCELL pTextCell;       // 18
  PLOVEN_PICTURECELL pPictureCell; // 19 (file, 0, width cm, height cm)
  PLOVEN_INSERTRTF pInsertRtf;     // 35 (file, "", 10, 0)
  PLOVEN_COMMANDLINE pCommandLine; // 41
};

// The table in use: the Ploven library unless a test has set another.
const SConnectionRtf& GetConnectionRtf();
// Puts a table in place of the library (null: the library again). Every pointer must be set.
void SetConnectionRtf(const SConnectionRtf* pRtf);

// A text read from a document (a name, material, product or fastener text) made safe for a
// "%s" of a report format: backslashes and braces escaped, control characters dropped, so that
// it shows as it stands and never turns into a control word.
CString RtfEscape(LPCTSTR pszText);

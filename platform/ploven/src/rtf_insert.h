// Inserting a whole RTF file into a report: its body without its header tables, document and
// section formatting and page headers, with its fonts, colours and styles renumbered onto the
// report's tables.
#pragma once

#include <string>
#include <string_view>

class CRtfTables;

// Fills body with the file's body as one group, closed with a paragraph end when its last
// paragraph is open; new fonts, colours and styles are added to tables. False (body empty,
// tables unchanged) when the text is not a complete RTF document.
bool ExtractRtfBody(std::string_view rtf, CRtfTables& tables, std::string& body, std::string& error);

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

// Makes the font, colour and style table groups of text ("{\\fonttbl…}{\\colortbl…}
// {\\stylesheet…}", any of them) the tables' entries of the same numbers: fonts and colours by
// their numbers, styles by kind and number; entries not named keep theirs. Numbers above 1024
// are ignored, as are "\\bin" data and destination words in a style's definition. False (tables
// unchanged) when the text's groups are not balanced.
bool ApplyHeaderTables(std::string_view groups, CRtfTables& tables, std::string& error);

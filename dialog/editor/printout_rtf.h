// The check of a page body before it goes into a printout: a page is RTF from a document, and
// its body must stay inside the printout's own document.
#pragma once

#include <string>

// The body with its groups balanced (a "}" that would close the printout is dropped, open groups
// are closed), without "\\bin" data, without "\\rtf" words and header groups (font, colour and
// style tables, information, page headers and footers), and with every destination word at the
// start of its group, so that no destination swallows what follows. bChanged tells whether
// anything had to be dropped or added.
std::string CheckedRtfBody(const std::string& body, bool& bChanged);

// The end of a page's own document header: behind "{\\rtf1", its header words ("\\ansi",
// "\\ansicpg1252", "\\deff0", "\\deflang1031" …) and header groups (font, colour and style tables,
// information, the generator) at its start; 0 for a text that opens no RTF document. The header
// belongs to the page's document, not to its body: the printout has one of its own.
std::size_t RtfDocumentHeaderEnd(const std::string& text);

// The text without every occurrence of the control word (name without backslash, e.g. "ulwave")
// and its delimiter blank; a control word before it keeps a delimiter, so that the words around
// do not join.
std::string WithoutControlWord(const std::string& text, const std::string& name);

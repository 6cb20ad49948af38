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

// The text without every occurrence of the control word (name without backslash, e.g. "ulwave")
// and its delimiter blank; a control word before it keeps a delimiter, so that the words around
// do not join.
std::string WithoutControlWord(const std::string& text, const std::string& name);

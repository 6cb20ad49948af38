// Sarnik: the localisation library. German is the source language: a text is returned as
// given unless the translation catalogue names a translation for it in its context.
//
// The catalogue is the file named by $SARNIK_CATALOGUE, else sarnik/<language>.txt of the
// installation when $SARNIK_LANGUAGE names a language; without one no text is translated.
// Catalogue lines: "[application|library|class]" starts a context ("*" or an empty part
// matches any; the parts are compared without regard to case), "German<TAB>translation" is
// one entry ("\t", "\n" and "\\" escape a tab, a line end and a backslash), "#" a comment.
// Entries before the first context line hold in every context; the most specific context wins.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// The translation of text in the context, or text itself. Never null (a null text gives "");
// a translation stays valid until the catalogue file changes; callers copy it at once.
const char* SARNIK_Translate(const char* application, const char* library, const char* cls,
                             const char* text);

// Translates a window's texts; there are no windows on this platform to translate yet, so it
// does nothing and returns 1.
int SARNIK_HWNDTranslate(const char* application, const char* library, const char* cls, HWND wnd);

#ifdef __cplusplus
}
#endif

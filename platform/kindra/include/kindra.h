// Kindra: the material database. Two databases of the document store: the standard one shipped
// with the system and the user's own; their roots hold categories ("Kategorie"), subcategories
// ("Unterkategorie"), standards ("Norm") and materials ("Objekt") with their properties.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

// The standard database: the file named by the environment variable KINDRA_STANDARD_DB, else
// "materials/standard.xml" in the installation root. Gives the root element of a newly
// opened document, 0 when it cannot be opened (the reason goes to the message log).
int KINDRA_OpenStandard(void);

// The user database: the file named by KINDRA_USER_DB, else "ostrel/userMaterial.xml" in the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config). A missing file gives an empty
// database that the first save creates (the saver makes its folder); a file that exists but cannot be
// read gives 0, so that no save can replace it. The mode (0, or 1 in the material editor's
// mode) opens the same file; it is kept for the callers that pass it.
int KINDRA_OpenUser(int mode);

// Closes a database given by its root element; 1, or 0 for an element that is not the root of
// a database opened here.
int KINDRA_Close(int root);

// The files the two databases are read from (absolute, '/'). Valid until the next call.
const char* KINDRA_GetStandardPath(void);
const char* KINDRA_GetUserPath(void);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif

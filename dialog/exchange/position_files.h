// Cheap readers of position files: the head of a position document, the program name of an
// older position, and the module type stored in a zip package of another product family.
#pragma once

#include <afx.h>

// Program, module and version from the first 128 bytes of a position document; the texts are
// assigned only when the head could be read. pstrVersion may be null. Always 1.
int ReadPositionFileInfo(LPCTSTR pszPath, CString* pstrProgName, CString* pstrModuleName, CString* pstrVersion);
// The program name in the head of an older position (".vk1"); empty when unreadable.
CString ReadPositionProgramName(LPCTSTR pszPath);
// The module type number in the describing entry of a package; 0 when there is none.
int ReadModuleTypeFromPackage(LPCTSTR pszPath);
// The program name of a package type number; empty for a number of no known program.
CString PackageTypeProgramName(int nType);
// The file extension of the other product family's packages.
constexpr const char* kPositionPackageExtension = ".vesh";

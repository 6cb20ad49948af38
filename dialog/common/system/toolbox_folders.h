// Program folders: the installation (install root and program folder), the data folders derived
// from this machine's shell folders, and the temporary and current folders.
#pragma once

#include <afx.h>

// Every function returns a new text and never creates a folder; a folder text loses one trailing
// separator. Paths use '/'. The install root is the parent of the program folder, the folder of
// the running program's executable.
CString GetInstallRootDir();
CString GetProgramDir();

// The common data folder: the common application data folder followed by "/ostrel" when that
// folder exists, else the install root. The local one below the user's application data folder
// ("/local/ostrel"), the Travesk one below the common folder ("/Dremlin/Travesk"), each falling
// back to the install root in the same way.
CString GetCommonDataDir();
CString GetLocalAppDataDir();
CString GetTraveskDataDir();

// This machine's shell folders (see SHGetFolderPathA); empty when the machine has none.
CString GetCommonAppDataDir();
CString GetAppDataDir();
CString GetCommonDocumentsDir();
CString GetProgramFilesX86Dir();

// The temporary folder (empty after the message "GetTempPath() failed!" when there is none).
CString GetTempDir();

// The current folder, "/" when it cannot be read; and setting it back after work that moved it.
CString GetWorkingDir();
CString GetCurrentDir();
BOOL RestoreCurrentDirectory(LPCTSTR folder);

// The program folder and install root of a program at the given path, cut at its last separator
// ('\' or '/'); a text without one gives an empty result.
CString ProgramDirOf(const CString& programPath);
CString InstallRootOf(const CString& programPath);

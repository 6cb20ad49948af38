// HostInterface: what a host program needs to drive the dialog library: the entry interfaceFunc,
// the type texts of call-document parameters, the tip routine and the export-target list.
#pragma once

#include <afx.h>

#include "ValueTypes.h"

// Call document: root attributes "action", "numOfParams", "NotImplementedWarning"; one child
// "param" per parameter with "num" (0-based, as text "%ld"), "type" (one of the texts below) and
// "value". Values are 64 bits wide (addresses of this process): written with TRELM_SetInt64 and
// read with TRELM_GetInt64 by both sides; a plain int attribute reads as the same number.
#define HOST_TYPE_MSG "MSG*"
#define HOST_TYPE_WND "CWnd*"
#define HOST_TYPE_BOOL "BOOL"
#define HOST_TYPE_INT "int"
#define HOST_TYPE_STRING "CString*"
#define HOST_TYPE_SHOWRTFTIP "TYPE_SHOWRTFTIP"
#define HOST_TYPE_EXPORTLIST "vecExportToStruct*"

// The host's tip routine: shows the RTF tip file of the page that became visible.
typedef void (*TYPE_SHOWRTFTIP)(LPCTSTR pszRtfFile);

// The library's entry, exported by name: runs the command of the call document (the host keeps
// it) and answers its result; 0 for an unknown command, a wrong parameter list or a failure.
// The result is 64 bits wide, as the commands that create a window answer its address.
extern "C" typedef long long (*TYPE_INTERFACEFUNC)(int hCallDoc);
#define HOST_INTERFACE_PROC "interfaceFunc"
#define HOST_INTERFACE_LIBRARY "Morvane.dll"

// The roof module's program code in the module register and in export targets.
#define HOST_ROOF_PROGRAM "DOZA"

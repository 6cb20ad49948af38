// The framework's address parser for Internet addresses: service type, server, object path and
// port of a "scheme://server[:port]/path" address.
#pragma once

#include "afx.h"

typedef WORD INTERNET_PORT;

#ifndef INTERNET_SERVICE_FTP
#define INTERNET_SERVICE_FTP 1
#define INTERNET_SERVICE_GOPHER 2
#define INTERNET_SERVICE_HTTP 3
#endif
#ifndef INTERNET_DEFAULT_FTP_PORT
#define INTERNET_DEFAULT_FTP_PORT 21
#define INTERNET_DEFAULT_GOPHER_PORT 70
#define INTERNET_DEFAULT_HTTP_PORT 80
#define INTERNET_DEFAULT_HTTPS_PORT 443
#endif

#define AFX_INET_SERVICE_FTP INTERNET_SERVICE_FTP
#define AFX_INET_SERVICE_GOPHER INTERNET_SERVICE_GOPHER
#define AFX_INET_SERVICE_HTTP INTERNET_SERVICE_HTTP
#define AFX_INET_SERVICE_UNK 0x1000
#define AFX_INET_SERVICE_FILE (AFX_INET_SERVICE_UNK + 1)
#define AFX_INET_SERVICE_HTTPS (AFX_INET_SERVICE_UNK + 8)

// Splits an address into its service type, server, object path (beginning with '/', "/" when the
// address names none; blanks and backslashes in it escaped as "%20" and "%5C") and port (the
// service's default when none is given). FALSE, with the outputs emptied, for a text that is not
// an address of a known service (no "scheme://" at its very start, an unknown scheme, no server
// or a port that is not a number from 1 to 65535). A user and password before '@' are skipped.
BOOL AFXAPI AfxParseURL(LPCTSTR pstrURL, DWORD& dwServiceType, CString& strServer, CString& strObject,
                        INTERNET_PORT& nPort);

// Internet addresses and file transfers: normalising an address typed by a user, the path of an
// address, and fetching or storing one file over FTP or HTTP. Each transfer blocks the calling
// thread until the server answers or a time-out of 20 s without progress ends it.
#pragma once

#include <afx.h>

// A canonical form of an address: "ftp." and "www." at the start get "ftp://" and "http://";
// the server (with its port when that is not the service's own) and object path of the address,
// with the scheme in front for FTP and HTTP;
// "%5C" and "%20" turned back into '\' and blanks, every '\' into '/', leading blanks removed.
CString NormalizeUrl(LPCTSTR pszUrl);
// The object path of an address, or the whole text when it has none (so a local file path passes
// through), with "%5C" and "%20" turned back, doubled backslashes made single, leading blanks
// removed.
CString GetUrlPath(LPCTSTR pszUrl);

// Fetches the object of an FTP or HTTP address into the local file; false for any other address.
BOOL DownloadFromUrl(LPCTSTR pszUrl, LPCTSTR pszLocalPath, LPCTSTR pszUser, LPCTSTR pszPassword, BOOL bTextMode);
// Stores the local file on the FTP server under the address's path, creating the folders there;
// false for an address that is not FTP or cannot be parsed, or when the server refuses.
BOOL UploadFileFtp(LPCTSTR pszLocalFile, LPCTSTR pszUrl, LPCTSTR pszUser, LPCTSTR pszPassword, BOOL bTextMode);

// Downloads of one file. The local folders are created first. The file appears complete or not at
// all: it is written beside the target and renamed at the end, so a failed transfer leaves an
// existing file as it was. An empty user or password means anonymous access; text mode selects
// the FTP text transfer. HTTP answers with an error status (400 and above) count as failures.
BOOL FtpDownloadFile(LPCTSTR pszUrl, LPCTSTR pszLocalPath, LPCTSTR pszUser, LPCTSTR pszPassword, BOOL bTextMode);
BOOL FtpDownloadByStream(LPCTSTR pszUrl, LPCTSTR pszLocalPath, LPCTSTR pszUser, LPCTSTR pszPassword,
                         BOOL bTextMode);
BOOL HttpDownloadFile(LPCTSTR pszUrl, LPCTSTR pszLocalPath);

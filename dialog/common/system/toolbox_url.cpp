/*
 * Brings typed addresses into one form and picks the transfer that fits them. DownloadFromUrl
 * normalises the address, parses the result again and passes it to the FTP or HTTP download; the
 * local path goes through GetUrlPath instead, which keeps its backslashes. Both text functions
 * take null as empty text and share the helpers for escapes and leading blanks.
 */
#include "toolbox_url.h"

#include <afxinet.h>

namespace
{
void UnescapeUrlText(CString& strText)
{
  strText.Replace("%5C", "\\");
  strText.Replace("%20", " ");
}

void RemoveLeadingBlanks(CString& strText)
{
  while (!strText.IsEmpty() && strText[0] == ' ')
    strText = strText.Mid(1);
}
}

CString NormalizeUrl(LPCTSTR pszUrl)
{
  CString strUrl = pszUrl ? pszUrl : "";
  if (strUrl.Left(4).CompareNoCase("ftp.") == 0)
    strUrl = "ftp://" + strUrl;
  if (strUrl.Left(4).CompareNoCase("www.") == 0)
    strUrl = "http://" + strUrl;
  DWORD dwService = 0;
  CString strServer, strObject;
  INTERNET_PORT nPort = 0;
  // The result is not tested: text without server and object, such as "C:\temp\a.dat", is caught
  // by the fallback to strUrl below.
  AfxParseURL(strUrl, dwService, strServer, strObject, nPort);
  // A port other than the service's own stays part of the address.
  CString strHost = strServer;
  const bool bDefaultPort = (dwService == AFX_INET_SERVICE_HTTP && nPort == INTERNET_DEFAULT_HTTP_PORT) ||
                            (dwService == AFX_INET_SERVICE_FTP && nPort == INTERNET_DEFAULT_FTP_PORT);
  if (!strServer.IsEmpty() && !bDefaultPort && (dwService == AFX_INET_SERVICE_HTTP || dwService == AFX_INET_SERVICE_FTP))
    strHost.Format("%s:%u", static_cast<LPCTSTR>(strServer), static_cast<unsigned>(nPort));
  CString strResult = strHost + strObject;
  if (strResult.IsEmpty())
    strResult = strUrl;
  if (dwService == AFX_INET_SERVICE_HTTP)
    strResult = "http://" + strResult;
  else if (dwService == AFX_INET_SERVICE_FTP)
    strResult = "ftp://" + strResult;
  // Must come before the backslashes are turned: "dir%5Cfile.dat" becomes "dir\file.dat" and then
  // "dir/file.dat".
  UnescapeUrlText(strResult);
  strResult.Replace('\\', '/');
  RemoveLeadingBlanks(strResult);
  return strResult;
}

CString GetUrlPath(LPCTSTR pszUrl)
{
  const CString strUrl = pszUrl ? pszUrl : "";
  DWORD dwService = 0;
  CString strServer, strObject;
  INTERNET_PORT nPort = 0;
  AfxParseURL(strUrl, dwService, strServer, strObject, nPort);
  CString strResult = strObject.IsEmpty() ? strUrl : strObject;
  UnescapeUrlText(strResult);
  strResult.Replace("\\\\", "\\");
  RemoveLeadingBlanks(strResult);
  return strResult;
}

BOOL DownloadFromUrl(LPCTSTR pszUrl, LPCTSTR pszLocalPath, LPCTSTR pszUser, LPCTSTR pszPassword, BOOL bTextMode)
{
  const CString strUrl = NormalizeUrl(pszUrl);
  const CString strLocal = GetUrlPath(pszLocalPath);
  DWORD dwService = 0;
  CString strServer, strObject;
  INTERNET_PORT nPort = 0;
  if (!AfxParseURL(strUrl, dwService, strServer, strObject, nPort))
    return FALSE;
  if (dwService == AFX_INET_SERVICE_FTP)
    return FtpDownloadFile(strUrl, strLocal, pszUser, pszPassword, bTextMode);
  // HTTP takes no login and no text mode, so those arguments have no effect here.
  if (dwService == AFX_INET_SERVICE_HTTP)
    return HttpDownloadFile(strUrl, strLocal);
  return FALSE;
}

/*
 * Splits an address into service, server, object path and port by scanning it once from left to
 * right. The scheme selects the service and its default port, the authority part gives the server
 * and an optional port, and the rest becomes the object. The outputs are cleared at the start and
 * filled only after the last check, so a refused address leaves no partial result.
 */
#include "afxinet.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {
bool SchemeChar(char c) {
  // The cast matters because the character functions are undefined for negative char values, which
  // bytes above 127 can be.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

BOOL AFXAPI AfxParseURL(LPCTSTR pstrURL, DWORD& dwServiceType, CString& strServer, CString& strObject,
                        INTERNET_PORT& nPort) {
  dwServiceType = AFX_INET_SERVICE_UNK;
  strServer.Empty();
  strObject.Empty();
  nPort = 0;
  const std::string url = pstrURL ? pstrURL : "";
  if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return FALSE;
  std::size_t i = 0;
  while (i < url.size() && SchemeChar(url[i])) ++i;
  // The scan stops at the first character that cannot belong to a scheme. For "C:\temp" that is
  // the colon, and the missing "//" refuses the drive path.
  if (url.compare(i, 3, "://") != 0) return FALSE;
  const std::string scheme = Lower(url.substr(0, i));
  DWORD service = 0;
  INTERNET_PORT port = 0;
  if (scheme == "ftp") service = AFX_INET_SERVICE_FTP, port = INTERNET_DEFAULT_FTP_PORT;
  else if (scheme == "http") service = AFX_INET_SERVICE_HTTP, port = INTERNET_DEFAULT_HTTP_PORT;
  else if (scheme == "https") service = AFX_INET_SERVICE_HTTPS, port = INTERNET_DEFAULT_HTTPS_PORT;
  else if (scheme == "gopher") service = AFX_INET_SERVICE_GOPHER, port = INTERNET_DEFAULT_GOPHER_PORT;
  else if (scheme == "file") service = AFX_INET_SERVICE_FILE;
  else return FALSE;

  const std::size_t start = i + 3;
  std::size_t end = url.find_first_of("/\\?#", start);
  if (end == std::string::npos) end = url.size();
  std::string authority = url.substr(start, end - start);
  // The last '@' counts, so user data that itself contains an '@' is removed completely.
  if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  std::string host = authority;
  if (const std::size_t colon = authority.rfind(':'); colon != std::string::npos && authority.find(']') == std::string::npos) {
    host = authority.substr(0, colon);
    const std::string digits = authority.substr(colon + 1);
    // At most five digits are accepted, which keeps strtol far from overflow; the range check then
    // refuses values such as 99999.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return FALSE;
    const long value = std::strtol(digits.c_str(), nullptr, 10);
    if (value < 1 || value > 65535) return FALSE;
    port = static_cast<INTERNET_PORT>(value);
  }
  if (host.empty() && service != AFX_INET_SERVICE_FILE) return FALSE;

  // The object path: a separator at its start is the server's root; blanks and backslashes
  // within it are escaped as the address form requires.
  std::string object = "/";
  if (end < url.size() && (url[end] == '/' || url[end] == '\\')) ++end;
  for (std::size_t k = end; k < url.size(); ++k) {
    const char c = url[k];
    if (c == ' ') object += "%20";
    else if (c == '\\') object += "%5C";
    else object += c;
  }
  dwServiceType = service;
  strServer = host.c_str();
  strObject = object.c_str();
  nPort = port;
  return TRUE;
}

// File transfers over libcurl. Only the protocol the address names is allowed, also for
// redirections, so an address or a server's answer cannot turn a transfer into another kind.
// libcurl is loaded with the first transfer: a run that transfers nothing does not load it and
// the many libraries it needs.
#include "toolbox_url.h"

#include "CLibraryHandles.h"
#include "toolbox_utilities.h"

#include <afxinet.h>
#include <curl/curl.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace
{
constexpr long kTimeoutMs = 20000;    // connect, and the longest stretch without progress
constexpr long kTimeoutSeconds = 20;

// The functions of libcurl this file calls, bound once they are all found (and the library then
// initialised); until then every transfer tries again, and fails while the library is missing.
struct CurlApi
{
  CURLcode (*global_init)(long) = nullptr;
  CURL* (*easy_init)() = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_perform)(CURL*) = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  bool ok = false;
};

const CurlApi& Curl()
{
  return CLibraryHandles::Bound<CurlApi>("libcurl.so.4", [](HMODULE h, CurlApi& api) {
    auto bind = [h](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(GetProcAddress(h, name));
    };
    bind(api.global_init, "curl_global_init");
    bind(api.easy_init, "curl_easy_init");
    bind(api.easy_cleanup, "curl_easy_cleanup");
    bind(api.easy_setopt, "curl_easy_setopt");
    bind(api.easy_perform, "curl_easy_perform");
    bind(api.easy_getinfo, "curl_easy_getinfo");
    return api.global_init && api.easy_init && api.easy_cleanup && api.easy_setopt &&
           api.easy_perform && api.easy_getinfo && api.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  });
}

std::string PosixPath(const CString& strPath)
{
  std::string path = strPath.GetString();
  for (char& c : path)
    if (c == '\\')
      c = '/';
  return path;
}

// The object path as the address form wants it: blanks, controls and bytes beyond ASCII escaped.
std::string EscapePath(const CString& strObject)
{
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : std::string(strObject.GetString()))
  {
    if (c <= 0x20 || c >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' || c == '`' ||
        c == '{' || c == '|' || c == '}')
    {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
    else
      out += static_cast<char>(c);
  }
  return out;
}

struct Address
{
  DWORD dwService = 0;
  CString strServer;
  CString strObject;  // "%20" already turned into blanks
  INTERNET_PORT nPort = 0;
};

// Steps every transfer shares: the address normalised and parsed, its service checked, the local
// path cleaned.
bool PrepareAddress(LPCTSTR pszUrl, DWORD dwService, Address& address)
{
  const CString strUrl = NormalizeUrl(pszUrl);
  if (!AfxParseURL(strUrl, address.dwService, address.strServer, address.strObject, address.nPort))
    return false;
  address.strObject.Replace("%20", " ");
  return address.dwService == dwService;
}

// "ftp://server:port" followed by the object path; an FTP path is taken from the server's root.
std::string CurlUrl(const Address& address)
{
  const bool bFtp = address.dwService == AFX_INET_SERVICE_FTP;
  std::string url = bFtp ? "ftp://" : "http://";
  url += address.strServer.GetString();
  url += ":" + std::to_string(address.nPort);
  std::string path = EscapePath(address.strObject);
  if (bFtp && !path.empty() && path[0] == '/')
    path = "/%2F" + path.substr(1);
  return url + path;
}

// The local folder of the target; a bare file name lies in the current folder.
bool MakeLocalFolder(const CString& strLocal)
{
  const CString strFolder = GetDriveAndFolder(strLocal);
  return strFolder.IsEmpty() || CreateDirectoryPath(strFolder);
}

struct CurlHandle
{
  CURL* p = nullptr;
  CurlHandle()
  {
    if (Curl().ok)
      p = Curl().easy_init();
  }
  ~CurlHandle()
  {
    if (p)
      Curl().easy_cleanup(p);
  }
  CurlHandle(const CurlHandle&) = delete;
  CurlHandle& operator=(const CurlHandle&) = delete;
};

void CommonOptions(CURL* curl, const std::string& url, const char* protocol)
{
  Curl().easy_setopt(curl, CURLOPT_URL, url.c_str());
  Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocol);
  Curl().easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocol);
  Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  Curl().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kTimeoutMs);
  Curl().easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  Curl().easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kTimeoutSeconds);
  Curl().easy_setopt(curl, CURLOPT_USERAGENT, "InternetSession");
}

void Credentials(CURL* curl, LPCTSTR pszUser, LPCTSTR pszPassword)
{
  // An empty user or password is none: anonymous access.
  if (pszUser && *pszUser)
    Curl().easy_setopt(curl, CURLOPT_USERNAME, pszUser);
  if (pszPassword && *pszPassword)
    Curl().easy_setopt(curl, CURLOPT_PASSWORD, pszPassword);
}

size_t WriteToFile(char* data, size_t size, size_t count, void* file)
{
  return std::fwrite(data, size, count, static_cast<FILE*>(file));
}

size_t ReadFromFile(char* data, size_t size, size_t count, void* file)
{
  return std::fread(data, size, count, static_cast<FILE*>(file));
}

// The process's file-creation mask, read without changing it (022 when it cannot be read).
mode_t CurrentUmask()
{
  mode_t mask = 022;
  if (FILE* status = std::fopen("/proc/self/status", "r"))
  {
    char line[256];
    while (std::fgets(line, sizeof line, status))
      if (std::sscanf(line, "Umask: %o", &mask) == 1)
        break;
    std::fclose(status);
  }
  return mask;
}

// A file written beside the target and renamed onto it once complete; removed otherwise.
class PartialFile
{
public:
  explicit PartialFile(const std::string& target) : m_target(target)
  {
    const std::size_t slash = target.find_last_of('/');
    std::string pattern = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".download-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
      return;
    m_file = ::fdopen(fd, "wb");
    if (!m_file)
    {
      ::close(fd);
      ::unlink(pattern.c_str());
      return;
    }
    m_temp = pattern;
  }
  ~PartialFile()
  {
    if (m_file)
      std::fclose(m_file);
    if (!m_temp.empty())
      ::unlink(m_temp.c_str());
  }
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;

  FILE* File() const { return m_file; }

  bool Commit()
  {
    if (!m_file)
      return false;
    const bool bWritten = std::fflush(m_file) == 0 && !std::ferror(m_file);
    const bool bClosed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (!bWritten || !bClosed)
      return false;
    // The file gets the permissions a newly created file of the user would have.
    ::chmod(m_temp.c_str(), 0666 & ~CurrentUmask());
    if (std::rename(m_temp.c_str(), m_target.c_str()) != 0)
      return false;
    m_temp.clear();
    return true;
  }

private:
  std::string m_target;
  std::string m_temp;
  FILE* m_file = nullptr;
};

BOOL FtpDownload(LPCTSTR pszUrl, LPCTSTR pszLocalPath, LPCTSTR pszUser, LPCTSTR pszPassword, BOOL bTextMode)
{
  Address address;
  if (!PrepareAddress(pszUrl, AFX_INET_SERVICE_FTP, address))
    return FALSE;
  const CString strLocal = GetUrlPath(pszLocalPath);
  CurlHandle curl;
  if (!curl.p || strLocal.IsEmpty() || !MakeLocalFolder(strLocal))
    return FALSE;
  PartialFile file(PosixPath(strLocal));
  if (!file.File())
    return FALSE;
  CommonOptions(curl.p, CurlUrl(address), "ftp");
  Credentials(curl.p, pszUser, pszPassword);
  Curl().easy_setopt(curl.p, CURLOPT_SERVER_RESPONSE_TIMEOUT, kTimeoutSeconds);
  Curl().easy_setopt(curl.p, CURLOPT_TRANSFERTEXT, bTextMode ? 1L : 0L);
  Curl().easy_setopt(curl.p, CURLOPT_WRITEFUNCTION, WriteToFile);
  Curl().easy_setopt(curl.p, CURLOPT_WRITEDATA, file.File());
  if (Curl().easy_perform(curl.p) != CURLE_OK)
    return FALSE;
  return file.Commit();
}
}

BOOL FtpDownloadFile(LPCTSTR pszUrl, LPCTSTR pszLocalPath, LPCTSTR pszUser, LPCTSTR pszPassword, BOOL bTextMode)
{
  return FtpDownload(pszUrl, pszLocalPath, pszUser, pszPassword, bTextMode);
}

BOOL FtpDownloadByStream(LPCTSTR pszUrl, LPCTSTR pszLocalPath, LPCTSTR pszUser, LPCTSTR pszPassword,
                         BOOL bTextMode)
{
  // The transfer streams in blocks either way; both report whether the whole file arrived.
  return FtpDownload(pszUrl, pszLocalPath, pszUser, pszPassword, bTextMode);
}

BOOL HttpDownloadFile(LPCTSTR pszUrl, LPCTSTR pszLocalPath)
{
  Address address;
  if (!PrepareAddress(pszUrl, AFX_INET_SERVICE_HTTP, address))
    return FALSE;
  const CString strLocal = GetUrlPath(pszLocalPath);
  CurlHandle curl;
  if (!curl.p || strLocal.IsEmpty() || !MakeLocalFolder(strLocal))
    return FALSE;
  PartialFile file(PosixPath(strLocal));
  if (!file.File())
    return FALSE;
  CommonOptions(curl.p, CurlUrl(address), "http");
  Curl().easy_setopt(curl.p, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easy_setopt(curl.p, CURLOPT_MAXREDIRS, 10L);
  // A server's error page is not the file asked for.
  Curl().easy_setopt(curl.p, CURLOPT_FAILONERROR, 1L);
  Curl().easy_setopt(curl.p, CURLOPT_WRITEFUNCTION, WriteToFile);
  Curl().easy_setopt(curl.p, CURLOPT_WRITEDATA, file.File());
  if (Curl().easy_perform(curl.p) != CURLE_OK)
    return FALSE;
  long nStatus = 0;
  Curl().easy_getinfo(curl.p, CURLINFO_RESPONSE_CODE, &nStatus);
  if (nStatus >= 400)
    return FALSE;
  return file.Commit();
}

BOOL UploadFileFtp(LPCTSTR pszLocalFile, LPCTSTR pszUrl, LPCTSTR pszUser, LPCTSTR pszPassword, BOOL bTextMode)
{
  Address address;
  if (!PrepareAddress(pszUrl, AFX_INET_SERVICE_FTP, address))
    return FALSE;
  // The remote path is the address's path, cleaned like a local one.
  address.strObject = GetUrlPath(NormalizeUrl(pszUrl));
  if (address.strObject.IsEmpty() || address.strObject == "/")
    return FALSE;
  const CString strLocal = GetUrlPath(pszLocalFile);
  FILE* pFile = std::fopen(PosixPath(strLocal).c_str(), "rb");
  if (!pFile)
    return FALSE;
  struct stat st
  {
  };
  const bool bSized = ::fstat(::fileno(pFile), &st) == 0 && S_ISREG(st.st_mode);
  CurlHandle curl;
  BOOL bResult = FALSE;
  if (bSized && curl.p)
  {
    CommonOptions(curl.p, CurlUrl(address), "ftp");
    Credentials(curl.p, pszUser, pszPassword);
    Curl().easy_setopt(curl.p, CURLOPT_SERVER_RESPONSE_TIMEOUT, kTimeoutSeconds);
    Curl().easy_setopt(curl.p, CURLOPT_TRANSFERTEXT, bTextMode ? 1L : 0L);
    Curl().easy_setopt(curl.p, CURLOPT_UPLOAD, 1L);
    Curl().easy_setopt(curl.p, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    Curl().easy_setopt(curl.p, CURLOPT_READFUNCTION, ReadFromFile);
    Curl().easy_setopt(curl.p, CURLOPT_READDATA, pFile);
    Curl().easy_setopt(curl.p, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(st.st_size));
    bResult = Curl().easy_perform(curl.p) == CURLE_OK;
  }
  std::fclose(pFile);
  return bResult;
}

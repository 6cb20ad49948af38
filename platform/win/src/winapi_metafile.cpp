// Enhanced metafiles over libEMF, with the bytes of each closed or opened metafile kept by
// handle for GetEnhMetaFileBits and CopyEnhMetaFileA.
#include "file_save.h"
#include "winapi_bitmaps.h"
#include "winapi_layer.h"
#include "winapi_window_internal.h"
#include <windows.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// From here on the names are libEMF's own functions.
#undef CreateEnhMetaFileA
#undef CloseEnhMetaFile
#undef GetEnhMetaFileA
#undef DeleteEnhMetaFile
#undef DeleteDC

namespace
{
using Bytes = std::vector<BYTE>;

// A metafile being drawn: libEMF writes it into this file when it is closed. A named metafile
// is written beside its target and renamed over it once complete, so a failure never leaves a
// damaged file behind; one without a name goes to a stream in memory.
struct OpenMetafile
{
  FILE* fp = nullptr;
  std::string temporary; // empty for an anonymous file
  std::string target;
  bool frameGiven = false; // else libEMF derives the frame from the bounds
};

std::mutex g_mutex;
std::map<HDC, OpenMetafile> g_open;
std::map<HENHMETAFILE, std::shared_ptr<const Bytes>> g_bits;

// A stdio stream over bytes in memory that can be written, read and positioned anywhere (libEMF
// writes and reads through stdio alone); the bytes go with the stream.
struct MemoryStream
{
  std::vector<char> bytes;
  std::size_t at = 0;
};

ssize_t MemoryRead(void* cookie, char* buffer, std::size_t size)
{
  auto* m = static_cast<MemoryStream*>(cookie);
  const std::size_t n = m->at < m->bytes.size() ? std::min(size, m->bytes.size() - m->at) : 0;
  std::memcpy(buffer, m->bytes.data() + m->at, n);
  m->at += n;
  return static_cast<ssize_t>(n);
}

ssize_t MemoryWrite(void* cookie, const char* buffer, std::size_t size)
{
  auto* m = static_cast<MemoryStream*>(cookie);
  if (m->bytes.size() < m->at + size)
    m->bytes.resize(m->at + size);
  std::memcpy(m->bytes.data() + m->at, buffer, size);
  m->at += size;
  return static_cast<ssize_t>(size);
}

int MemorySeek(void* cookie, off64_t* offset, int whence)
{
  auto* m = static_cast<MemoryStream*>(cookie);
  const off64_t base = whence == SEEK_SET ? 0
                       : whence == SEEK_CUR ? static_cast<off64_t>(m->at)
                       : whence == SEEK_END ? static_cast<off64_t>(m->bytes.size())
                                            : -1;
  if (base < 0 || base + *offset < 0)
  {
    errno = EINVAL;
    return -1;
  }
  m->at = static_cast<std::size_t>(base + *offset);
  *offset = base + *offset;
  return 0;
}

int MemoryClose(void* cookie)
{
  delete static_cast<MemoryStream*>(cookie);
  return 0;
}

FILE* OpenMemoryStream()
{
  auto* m = new MemoryStream;
  FILE* fp = ::fopencookie(m, "w+", cookie_io_functions_t{MemoryRead, MemoryWrite, MemorySeek, MemoryClose});
  if (!fp)
    delete m;
  return fp;
}

DWORD ErrorFromErrno(int e)
{
  switch (e)
  {
  case ENOENT: return ERROR_PATH_NOT_FOUND;
  case EACCES:
  case EPERM:
  case EROFS: return ERROR_ACCESS_DENIED;
  default: return ERROR_PATH_NOT_FOUND;
  }
}

std::uint32_t U32(const Bytes& b, std::size_t at)
{
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// A complete enhanced metafile: header record with the signature, records that tile the
// declared size exactly, the last one the end-of-file record. Trailing bytes beyond the declared
// size are cut off.
bool MakeCompleteMetafile(Bytes& b)
{
  constexpr std::size_t kHeaderMinimum = 80; // up to szlMillimeters
  if (b.size() < kHeaderMinimum || U32(b, 0) != EMR_HEADER || U32(b, 40) != ENHMETA_SIGNATURE)
    return false;
  const std::size_t total = U32(b, 48);
  if (total > b.size() || U32(b, 4) < kHeaderMinimum)
    return false;
  std::size_t at = 0;
  std::uint32_t lastType = 0;
  while (at < total)
  {
    if (total - at < 8)
      return false;
    const std::uint32_t size = U32(b, at + 4);
    if (size < 8 || size % 4 != 0 || size > total - at)
      return false;
    lastType = U32(b, at);
    at += size;
  }
  if (lastType != EMR_EOF)
    return false;
  b.resize(total);
  return true;
}

bool ReadAll(FILE* fp, Bytes& out)
{
  if (std::fflush(fp) != 0 || std::ferror(fp) || std::fseek(fp, 0, SEEK_END) != 0)
    return false;
  const long size = std::ftell(fp);
  if (size < 0)
    return false;
  std::rewind(fp);
  out.resize(static_cast<std::size_t>(size));
  return out.empty() || std::fread(out.data(), 1, out.size(), fp) == out.size();
}

bool ReadFilePath(const char* path, Bytes& out, DWORD& error)
{
  FILE* fp = std::fopen(path, "rb");
  if (!fp)
  {
    error = errno == ENOENT ? ERROR_FILE_NOT_FOUND : ErrorFromErrno(errno);
    return false;
  }
  const bool ok = ReadAll(fp, out);
  std::fclose(fp);
  error = ok ? ERROR_SUCCESS : ERROR_READ_FAULT;
  return ok;
}

std::string Absolute(const std::string& path)
{
  if (!path.empty() && path[0] == '/')
    return path;
  char cwd[PATH_MAX];
  return ::getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + path : path;
}

bool WriteFileSafely(const std::string& target, const Bytes& bytes)
{
  std::string temporary;
  FILE* fp = OstrelCreateBeside(target, temporary);
  if (!fp)
  {
    SetLastError(ErrorFromErrno(errno));
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
  ok = std::fclose(fp) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok)
  {
    ::unlink(temporary.c_str());
    SetLastError(ERROR_WRITE_FAULT);
  }
  return ok;
}

std::shared_ptr<const Bytes> BitsOf(HENHMETAFILE metafile)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  auto it = g_bits.find(metafile);
  return it == g_bits.end() ? nullptr : it->second;
}

// Ends libEMF's side of an open metafile and collects what it wrote; caller holds no lock.
HENHMETAFILE Finish(HDC dc, const OpenMetafile& open, Bytes& bytes, bool& complete)
{
  HENHMETAFILE metafile = 0;
  try
  {
    metafile = CloseEnhMetaFileWithFILE(dc);
  }
  catch (...)
  {
    metafile = 0;
  }
  complete = metafile && ReadAll(open.fp, bytes) && MakeCompleteMetafile(bytes);
  // Records libEMF cannot write (bitmaps, pies) replace their markers; a named file follows (the
  // stream of one without a name is dropped).
  if (winlayer::SpliceMetafileRecords(dc, bytes, !open.frameGiven) && complete && !open.temporary.empty())
    complete = std::fseek(open.fp, 0, SEEK_SET) == 0 &&
               std::fwrite(bytes.data(), 1, bytes.size(), open.fp) == bytes.size() && std::fflush(open.fp) == 0 &&
               ::ftruncate(::fileno(open.fp), static_cast<off_t>(bytes.size())) == 0;
  const bool closed = std::fclose(open.fp) == 0;
  complete = complete && closed;
  return metafile;
}
}

extern "C" HDC WINAPI OstrelCreateEnhMetaFileA(HDC reference, LPCSTR fileName, const RECT* frame,
                                               LPCSTR description)
{
  OpenMetafile open;
  open.frameGiven = frame != nullptr;
  if (fileName && *fileName)
  {
    open.target = Absolute(fileName);
    open.fp = OstrelCreateBeside(open.target, open.temporary);
  }
  else
    open.fp = OpenMemoryStream();
  if (!open.fp)
  {
    SetLastError(ErrorFromErrno(errno));
    return 0;
  }
  HDC dc = 0;
  try
  {
    dc = CreateEnhMetaFileWithFILEA(reference, open.fp, frame, description);
  }
  catch (...)
  {
    dc = 0;
  }
  if (!dc)
  {
    std::fclose(open.fp);
    if (!open.temporary.empty())
      ::unlink(open.temporary.c_str());
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_open[dc] = open;
  }
  winlayer::NoteMetafileDC(dc, frame);
  return dc;
}

extern "C" HENHMETAFILE WINAPI OstrelCloseEnhMetaFile(HDC dc)
{
  OpenMetafile open;
  winlayer::ForgetDC(dc);
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_open.find(dc);
    if (it == g_open.end())
    {
      SetLastError(ERROR_INVALID_HANDLE);
      return 0;
    }
    open = it->second;
    g_open.erase(it);
  }
  Bytes bytes;
  bool complete = false;
  HENHMETAFILE metafile = Finish(dc, open, bytes, complete);
  if (complete && !open.temporary.empty() && std::rename(open.temporary.c_str(), open.target.c_str()) != 0)
    complete = false;
  if (!complete)
  {
    if (!open.temporary.empty())
      ::unlink(open.temporary.c_str());
    if (metafile)
    {
      winlayer::NoteDCReleased(metafile);
      DeleteEnhMetaFile(metafile);
    }
    WriteMessageLog("CloseEnhMetaFile",
                    (std::string("the metafile could not be written") +
                     (open.target.empty() ? "" : ": " + open.target))
                        .c_str());
    SetLastError(ERROR_WRITE_FAULT);
    return 0;
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  g_bits[metafile] = std::make_shared<const Bytes>(std::move(bytes));
  return metafile;
}

// A metafile device context dropped without CloseEnhMetaFile: nothing is written.
extern "C" BOOL WINAPI OstrelDeleteDC(HDC dc)
{
  if (winlayer::ReleaseNullDC(dc))
    return TRUE;
  winlayer::ForgetDC(dc);
  OpenMetafile open;
  bool isOpenMetafile = false;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_open.find(dc);
    if (it != g_open.end())
    {
      open = it->second;
      g_open.erase(it);
      isOpenMetafile = true;
    }
  }
  winlayer::ForgetMetafileRecords(dc);
  if (!isOpenMetafile)
  {
    winlayer::NoteDCReleased(dc);
    return DeleteDC(dc);
  }
  Bytes bytes;
  bool complete = false;
  if (HENHMETAFILE metafile = Finish(dc, open, bytes, complete))
  {
    winlayer::NoteDCReleased(metafile);
    DeleteEnhMetaFile(metafile);
  }
  if (!open.temporary.empty())
    ::unlink(open.temporary.c_str());
  return TRUE;
}

extern "C" HENHMETAFILE WINAPI OstrelGetEnhMetaFileA(LPCSTR fileName)
{
  if (!fileName || !*fileName)
  {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  Bytes bytes;
  DWORD error = ERROR_SUCCESS;
  if (!ReadFilePath(fileName, bytes, error))
  {
    SetLastError(error);
    return 0;
  }
  // libEMF's reader is not meant for damaged files: only complete ones reach it.
  if (!MakeCompleteMetafile(bytes))
  {
    WriteMessageLog("GetEnhMetaFile", (std::string("not an enhanced metafile: ") + fileName).c_str());
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  HENHMETAFILE metafile = 0;
  try
  {
    metafile = GetEnhMetaFileA(fileName);
  }
  catch (...)
  {
    metafile = 0;
  }
  if (!metafile)
  {
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  g_bits[metafile] = std::make_shared<const Bytes>(std::move(bytes));
  return metafile;
}

extern "C" BOOL WINAPI OstrelDeleteEnhMetaFile(HENHMETAFILE metafile)
{
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_bits.erase(metafile);
  }
  winlayer::NoteDCReleased(metafile);
  return DeleteEnhMetaFile(metafile);
}

extern "C" UINT WINAPI GetEnhMetaFileBits(HENHMETAFILE metafile, UINT size, LPBYTE buffer)
{
  const std::shared_ptr<const Bytes> bits = BitsOf(metafile);
  if (!bits)
  {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  const auto total = static_cast<UINT>(bits->size());
  if (!buffer)
    return total;
  // All or nothing: a cut-off metafile is of no use to anyone.
  if (size < total)
  {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, bits->data(), total);
  return total;
}

extern "C" HENHMETAFILE WINAPI CopyEnhMetaFileA(HENHMETAFILE metafile, LPCSTR fileName)
{
  const std::shared_ptr<const Bytes> bits = BitsOf(metafile);
  if (!bits)
  {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (fileName && *fileName)
  {
    const std::string target = Absolute(fileName);
    if (!WriteFileSafely(target, *bits))
      return 0;
    return OstrelGetEnhMetaFileA(target.c_str());
  }
  // A copy in memory: libEMF reads metafiles only from files, so go through a temporary one.
  char folder[PATH_MAX];
  const UINT length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length >= sizeof folder)
  {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return 0;
  }
  std::string pattern = std::string(folder) + "ostrel-emf-XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0)
  {
    SetLastError(ErrorFromErrno(errno));
    return 0;
  }
  bool written = true;
  for (std::size_t at = 0; written && at < bits->size();)
  {
    const ssize_t n = ::write(fd, bits->data() + at, bits->size() - at);
    if (n < 0 && errno == EINTR)
      continue;
    written = n > 0;
    at += written ? static_cast<std::size_t>(n) : 0;
  }
  written = ::close(fd) == 0 && written;
  HENHMETAFILE copy = written ? OstrelGetEnhMetaFileA(pattern.c_str()) : 0;
  ::unlink(pattern.c_str());
  if (!written)
    SetLastError(ERROR_WRITE_FAULT);
  return copy;
}

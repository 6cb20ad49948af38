// The record file "VL-DROV ": header, chapter entries, then the records of every chapter with
// records, all little-endian. The file is written beside the target and renamed into place, so a
// failed write never leaves a half-written file nor damages an older one.
#include "dbm.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void put32(unsigned char* at, int32_t v)
{
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i)
    at[i] = static_cast<unsigned char>(u >> (8 * i));
}

bool write_all(int fd, const void* data, size_t size)
{
  const unsigned char* p = static_cast<const unsigned char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0)
      return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

} // namespace

int dbm_write(const char* path)
{
  if (!path || !*path)
    return -1;

  // The header and the chapter entries, with their final data offsets.
  std::vector<int> chapters;
  for (int ic = 1; ic <= dbm_table_length(); ++ic) {
    const dbm_chap* c = dbm_chapter(ic);
    if (c && c->mrec > 0 && c->nrec > 0)
      chapters.push_back(ic);
  }
  const int n = static_cast<int>(chapters.size());
  std::vector<unsigned char> head(32 + 32 * static_cast<size_t>(n), 0);
  std::memcpy(head.data(), "VL-DROV ", 8);
  put32(&head[12], n);
  int64_t offset = 32 + 32 * static_cast<int64_t>(n);
  for (int k = 0; k < n; ++k) {
    const dbm_chap* c = dbm_chapter(chapters[k]);
    unsigned char* e = &head[32 + 32 * static_cast<size_t>(k)];
    std::memcpy(e, c->name, 8);
    e[7] = 0;
    put32(e + 16, c->nrec);
    put32(e + 20, static_cast<int32_t>(offset));
    put32(e + 24, c->lrec);
    put32(e + 28, c->iver);
    offset += static_cast<int64_t>(c->nrec) * c->lrec;
  }
  if (offset > INT32_MAX)
    return -1; // the file's offsets are 32-bit

  std::string temp = std::string(path) + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0)
    return -1;
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);

  bool ok = write_all(fd, head.data(), head.size());
  // The records of a chapter in slot order; a run of occupied slots is one write.
  for (int k = 0; ok && k < n; ++k) {
    const dbm_chap* c = dbm_chapter(chapters[k]);
    for (int s = 0; ok && s < c->mrec;) {
      if (!c->occupied(s)) {
        ++s;
        continue;
      }
      int e = s + 1;
      while (e < c->mrec && c->occupied(e))
        ++e;
      ok = write_all(fd, c->record(s), static_cast<size_t>(e - s) * static_cast<size_t>(c->lrec));
      s = e;
    }
  }
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok && std::rename(temp.c_str(), path) == 0)
    return 1;
  std::remove(temp.c_str());
  return -1;
}

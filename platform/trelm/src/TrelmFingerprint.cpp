// Fingerprints: XXH3-128 over a canonical form of an element's subtree, or over a file's bytes.
#include "TrelmStore.h"

#define XXH_STATIC_LINKING_ONLY
#include <xxhash.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Feeds the hash through a buffer, since the canonical form comes in many small bits.
class HashFeed
{
public:
  HashFeed() { XXH3_128bits_reset(&m_state); }

  void Bytes(const void* data, std::size_t size)
  {
    if (m_used + size > sizeof m_buffer)
    {
      Flush();
      if (size > sizeof m_buffer)
      {
        XXH3_128bits_update(&m_state, data, size);
        return;
      }
    }
    std::memcpy(m_buffer + m_used, data, size);
    m_used += size;
  }
  void Byte(unsigned char b) { Bytes(&b, 1); }
  void Number(std::uint64_t value)   // little-endian, whatever the machine
  {
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
      bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    Bytes(bytes, 8);
  }
  void Text(std::string_view text)   // length first, so that no two forms run together
  {
    Number(text.size());
    Bytes(text.data(), text.size());
  }

  void Digest(unsigned char out[16])
  {
    Flush();
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(&m_state));
    std::memcpy(out, canonical.digest, 16);
  }

private:
  void Flush()
  {
    if (m_used)
      XXH3_128bits_update(&m_state, m_buffer, m_used);
    m_used = 0;
  }

  XXH3_state_t m_state;
  unsigned char m_buffer[8192];
  std::size_t m_used = 0;
};

void FeedElement(HashFeed& feed, const TrelmElement* element)
{
  feed.Byte('E');
  feed.Text(element->name);
  feed.Number(element->attrs.size());
  for (const TrelmAttr& attr : element->attrs)
  {
    feed.Byte(static_cast<unsigned char>(attr.type));
    feed.Text(attr.name);
    switch (attr.type)
    {
    case TrelmType::Int:
      feed.Number(static_cast<std::uint64_t>(static_cast<std::int64_t>(attr.num.i)));
      break;
    case TrelmType::Int64:
      feed.Number(static_cast<std::uint64_t>(attr.num.l));
      break;
    case TrelmType::Double:
    {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &attr.num.d, sizeof bits);
      feed.Number(bits);
      break;
    }
    case TrelmType::String:
    case TrelmType::Binary:
      feed.Text(attr.bytes);
      break;
    }
  }
}
}   // namespace

void TrelmFingerprintTree(const TrelmElement* top, unsigned char out[16])
{
  auto feed = std::make_unique<HashFeed>();
  // Pre-order without recursion; ')' closes each element, so that the form tells which
  // elements are children of which.
  const TrelmElement* element = top;
  FeedElement(*feed, element);
  for (;;)
  {
    if (element->firstChild)
    {
      element = element->firstChild;
      FeedElement(*feed, element);
      continue;
    }
    feed->Byte(')');
    while (element != top && !element->next)
    {
      element = element->parent;
      feed->Byte(')');
    }
    if (element == top)
      break;
    element = element->next;
    FeedElement(*feed, element);
  }
  feed->Digest(out);
}

bool TrelmFingerprintFile(const std::string& path, unsigned char out[16])
{
  // A regular file only: a pipe would block the open, a device would never end.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
  {
    ::close(fd);
    return false;
  }
  XXH3_state_t state;
  XXH3_128bits_reset(&state);
  std::vector<unsigned char> buffer(65536);
  for (;;)
  {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
    {
      ::close(fd);
      return false;
    }
    if (n == 0)
      break;
    XXH3_128bits_update(&state, buffer.data(), static_cast<std::size_t>(n));
  }
  ::close(fd);
  XXH128_canonical_t canonical;
  XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(&state));
  std::memcpy(out, canonical.digest, 16);
  return true;
}

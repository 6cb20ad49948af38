#include "CRtfPicture.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

#include <zlib.h>

namespace {

const double kTwipsPerCm = 1440.0 / 2.54;
const double kDefaultDpi = 96.0;

std::uint32_t Le32(const std::string& b, std::size_t at)
{
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::int32_t Le32s(const std::string& b, std::size_t at) { return static_cast<std::int32_t>(Le32(b, at)); }
std::uint32_t Be32(const std::string& b, std::size_t at)
{
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}
unsigned Be16(const std::string& b, std::size_t at)
{
  return static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 8 |
         static_cast<unsigned>(static_cast<unsigned char>(b[at + 1]));
}

bool Usable(double v) { return std::isfinite(v) && v > 0.0; }

void PutBe32(std::string& out, std::uint32_t v)
{
  for (int shift = 24; shift >= 0; shift -= 8)
    out += static_cast<char>((v >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data)
{
  PutBe32(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  PutBe32(out, static_cast<std::uint32_t>(
                   crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// An uncompressed 24- or 32-bit bitmap (file header included) as a PNG of its pixels with its
// resolution; empty for any other bitmap or when the pixels do not fit the file. The fastest
// deflate level: on the report's 900 × 600 sketches it takes a twentieth of the best level's
// time for a fifth more bytes.
std::string BmpToPng(const std::string& b, int w, int h, double dpiX, double dpiY)
{
  const unsigned bits = static_cast<unsigned char>(b[28]) | static_cast<unsigned char>(b[29]) << 8;
  const std::uint32_t compression = Le32(b, 30), offset = Le32(b, 10);
  if ((bits != 24 && bits != 32) || compression != 0)
    return std::string();
  const int rows = h < 0 ? -h : h;
  const std::size_t stride = (static_cast<std::size_t>(w) * bits + 31) / 32 * 4;
  if (offset > b.size() || stride * static_cast<std::size_t>(rows) > b.size() - offset)
    return std::string();
  const std::size_t bytesPerPixel = bits / 8;
  const std::size_t line = static_cast<std::size_t>(w) * 3 + 1;
  std::string raw(line * static_cast<std::size_t>(rows), '\0');
  char* out = raw.data();
  for (int r = 0; r < rows; ++r, out += line) {
    // Bitmap rows run bottom-up unless the height is negative.
    const std::size_t row = h < 0 ? static_cast<std::size_t>(r) : static_cast<std::size_t>(rows - 1 - r);
    const char* px = b.data() + offset + row * stride;
    // out[0] stays 0: no filter
    for (int x = 0; x < w; ++x, px += bytesPerPixel) {
      out[1 + 3 * x] = px[2];
      out[2 + 3 * x] = px[1];
      out[3 + 3 * x] = px[0];
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
    return std::string();
  packed.resize(packedSize);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  PutBe32(ihdr, static_cast<std::uint32_t>(w));
  PutBe32(ihdr, static_cast<std::uint32_t>(rows));
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  PutChunk(png, "IHDR", ihdr);
  std::string phys;
  PutBe32(phys, static_cast<std::uint32_t>(std::lround(dpiX / 0.0254)));
  PutBe32(phys, static_cast<std::uint32_t>(std::lround(dpiY / 0.0254)));
  phys += '\x01';  // per metre
  PutChunk(png, "pHYs", phys);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", std::string());
  return png;
}

}  // namespace

bool CRtfPicture::LoadFile(const std::string& path, std::string& error)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "Bilddatei nicht gefunden: " + path;
    return false;
  }
  std::ostringstream whole;
  whole << in.rdbuf();
  std::string bytes = std::move(whole).str();
  if (in.bad()) {
    error = "Bilddatei nicht lesbar: " + path;
    return false;
  }
  if (!Load(std::move(bytes), error)) {
    error += ": " + path;
    return false;
  }
  return true;
}

bool CRtfPicture::Load(std::string bytes, std::string& error)
{
  m_bytes = std::move(bytes);
  m_kind = None;
  const std::string& b = m_bytes;
  bool ok = false;
  if (b.size() >= 88 && Le32(b, 0) == 1 && Le32(b, 40) == 0x464D4520u)
    ok = LoadEmf(error);
  else if (b.size() >= 8 && b.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0)
    ok = LoadPng(error);
  else if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF &&
           static_cast<unsigned char>(b[1]) == 0xD8)
    ok = LoadJpeg(error);
  else if (b.size() >= 54 && b[0] == 'B' && b[1] == 'M')
    ok = LoadBmp(error);
  else
    error = "unbekanntes Bildformat";
  if (!ok) {
    m_kind = None;
    m_bytes.clear();
  }
  return ok;
}

bool CRtfPicture::LoadEmf(std::string& error)
{
  const std::string& b = m_bytes;
  const std::uint32_t nBytes = Le32(b, 48);
  if (nBytes < 88 || nBytes > b.size()) {
    error = "beschädigtes EMF (Länge)";
    return false;
  }
  m_bytes.resize(nBytes);
  // The frame is in 0.01 mm and includes its right and bottom edge.
  const double fw = static_cast<double>(Le32s(b, 32)) - Le32s(b, 24);
  const double fh = static_cast<double>(Le32s(b, 36)) - Le32s(b, 28);
  if (fw > 0 && fh > 0) {
    m_picw = static_cast<int>(fw);
    m_pich = static_cast<int>(fh);
    m_widthCm = fw / 1000.0;
    m_heightCm = fh / 1000.0;
  } else {
    const double bw = static_cast<double>(Le32s(b, 16)) - Le32s(b, 8) + 1;
    const double bh = static_cast<double>(Le32s(b, 20)) - Le32s(b, 12) + 1;
    if (!(bw > 0 && bh > 0)) {
      error = "EMF ohne Größe";
      return false;
    }
    m_widthCm = bw / kDefaultDpi * 2.54;
    m_heightCm = bh / kDefaultDpi * 2.54;
    m_picw = static_cast<int>(std::lround(m_widthCm * 1000));
    m_pich = static_cast<int>(std::lround(m_heightCm * 1000));
  }
  m_kind = Emf;
  return true;
}

bool CRtfPicture::LoadPng(std::string& error)
{
  const std::string& b = m_bytes;
  if (b.size() < 33 || b.compare(12, 4, "IHDR") != 0) {
    error = "beschädigtes PNG";
    return false;
  }
  m_picw = static_cast<int>(Be32(b, 16));
  m_pich = static_cast<int>(Be32(b, 20));
  if (m_picw <= 0 || m_pich <= 0) {
    error = "PNG ohne Größe";
    return false;
  }
  double dpiX = kDefaultDpi, dpiY = kDefaultDpi;
  std::size_t at = 8;
  while (at + 12 <= b.size()) {
    const std::uint32_t len = Be32(b, at);
    if (len > b.size() - at - 12) break;
    if (b.compare(at + 4, 4, "pHYs") == 0 && len >= 9 && b[at + 16] == 1) {
      const double ppmX = Be32(b, at + 8), ppmY = Be32(b, at + 12);
      if (ppmX > 0 && ppmY > 0) {
        dpiX = ppmX * 0.0254;
        dpiY = ppmY * 0.0254;
      }
    }
    if (b.compare(at + 4, 4, "IDAT") == 0) break;
    at += 12 + len;
  }
  m_widthCm = m_picw / dpiX * 2.54;
  m_heightCm = m_pich / dpiY * 2.54;
  m_kind = Png;
  return true;
}

bool CRtfPicture::LoadJpeg(std::string& error)
{
  const std::string& b = m_bytes;
  double dpiX = kDefaultDpi, dpiY = kDefaultDpi;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) break;
    const unsigned marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xFF) { ++at; continue; }
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { at += 2; continue; }
    const unsigned len = Be16(b, at + 2);
    if (len < 2 || at + 2 + len > b.size()) break;
    if (marker == 0xE0 && len >= 14 && b.compare(at + 4, 5, std::string("JFIF\0", 5)) == 0) {
      const int units = static_cast<unsigned char>(b[at + 11]);
      const double dx = Be16(b, at + 12), dy = Be16(b, at + 14);
      if (dx > 0 && dy > 0 && units == 1) { dpiX = dx; dpiY = dy; }
      if (dx > 0 && dy > 0 && units == 2) { dpiX = dx * 2.54; dpiY = dy * 2.54; }
    }
    const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                     marker != 0xCC;
    if (sof && len >= 7) {
      m_pich = static_cast<int>(Be16(b, at + 5));
      m_picw = static_cast<int>(Be16(b, at + 7));
      if (m_picw <= 0 || m_pich <= 0) break;
      m_widthCm = m_picw / dpiX * 2.54;
      m_heightCm = m_pich / dpiY * 2.54;
      m_kind = Jpeg;
      return true;
    }
    at += 2 + len;
  }
  error = "beschädigtes JPEG";
  return false;
}

bool CRtfPicture::LoadBmp(std::string& error)
{
  const std::string& b = m_bytes;
  const std::uint32_t headerSize = Le32(b, 14);
  if (headerSize < 40 || 14 + headerSize > b.size()) {
    error = "beschädigtes BMP";
    return false;
  }
  const std::int32_t w = Le32s(b, 18), h = Le32s(b, 22);
  if (w <= 0 || h == 0 || h == INT32_MIN) {
    error = "BMP ohne Größe";
    return false;
  }
  m_picw = w;
  m_pich = h < 0 ? -h : h;
  double dpiX = kDefaultDpi, dpiY = kDefaultDpi;
  const std::int32_t ppmX = Le32s(b, 38), ppmY = Le32s(b, 42);
  if (ppmX > 0 && ppmY > 0) {
    dpiX = ppmX * 0.0254;
    dpiY = ppmY * 0.0254;
  }
  m_widthCm = m_picw / dpiX * 2.54;
  m_heightCm = m_pich / dpiY * 2.54;
  // True-colour bitmaps go in as PNG: every reader takes it, at a fraction of the size.
  std::string png = BmpToPng(b, w, h, dpiX, dpiY);
  if (!png.empty()) {
    m_bytes = std::move(png);
    m_kind = Png;
    return true;
  }
  m_bytes.erase(0, 14);  // \dibitmap holds the bitmap without its file header
  m_kind = Bmp;
  return true;
}

void CRtfPicture::DisplaySize(double widthCm, double heightCm, double& outWidthCm,
                              double& outHeightCm) const
{
  const bool w = Usable(widthCm), h = Usable(heightCm);
  if (w && h) {
    outWidthCm = widthCm;
    outHeightCm = heightCm;
  } else if (w) {
    outWidthCm = widthCm;
    outHeightCm = widthCm * m_heightCm / m_widthCm;
  } else if (h) {
    outHeightCm = heightCm;
    outWidthCm = heightCm * m_widthCm / m_heightCm;
  } else {
    outWidthCm = m_widthCm;
    outHeightCm = m_heightCm;
  }
}

std::string CRtfPicture::Group(double widthCm, double heightCm) const
{
  double w = 0, h = 0;
  DisplaySize(widthCm, heightCm, w, h);
  std::string out = "{\\pict";
  switch (m_kind) {
    case Emf: out += "\\emfblip"; break;
    case Png: out += "\\pngblip"; break;
    case Jpeg: out += "\\jpegblip"; break;
    case Bmp: out += "\\dibitmap0"; break;
    case None: return std::string();
  }
  out += "\\picw" + std::to_string(m_picw) + "\\pich" + std::to_string(m_pich);
  out += "\\picwgoal" + std::to_string(std::lround(w * kTwipsPerCm));
  out += "\\pichgoal" + std::to_string(std::lround(h * kTwipsPerCm));
  out += '\n';
  static const char* hex = "0123456789abcdef";
  const std::size_t start = out.size();
  out.resize(start + m_bytes.size() * 2 + m_bytes.size() / 64);
  char* p = out.data() + start;
  for (std::size_t i = 0; i < m_bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(m_bytes[i]);
    *p++ = hex[c >> 4];
    *p++ = hex[c & 0xF];
    if (i % 64 == 63) *p++ = '\n';
  }
  out += "}";
  return out;
}

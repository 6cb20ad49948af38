// Bitmap resources of loaded libraries, bitmaps stretched into metafiles, pie wedges, the raster
// operation and pattern brushes: what pictures need beyond libEMF. Records libEMF cannot write go
// into the metafile as marker records that are replaced when the metafile is closed.
#include "winapi_bitmaps.h"
#include "winapi_layer.h"
#include "winres_layer.h"
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{
// The marker is an EMR_SETMITERLIMIT record whose limit no picture uses: kMarkerBase plus a
// running number (libEMF writes the limit as an integer, exact up to 2^24).
constexpr std::uint32_t kMarkerBase = 0x00C00000;
// The running number wraps within 22 bits, so the largest marker is 0x00FFFFFF, still below 2^24
// and therefore exact as a float.
constexpr std::uint32_t kMarkerMask = 0x003FFFFF;
// Byte offsets into the metafile header. kHeaderMinimum is the length needed before the device and
// millimetre sizes can be read, as the latter end at byte 88.
constexpr std::size_t kHeaderBounds = 8, kHeaderFrame = 24, kHeaderBytes = 48, kHeaderDevice = 72,
                      kHeaderMillimeters = 80, kHeaderMinimum = 88;

// A record waiting for its marker to be found at closing. bounds counts only when hasBounds is
// set; otherwise it is an empty rectangle that must not be merged.
struct Pending
{
  std::uint32_t marker;
  std::vector<BYTE> record;
  bool hasBounds;
  RECT bounds;
};

// Guards both maps and the marker counter. It is not recursive, so no function may call
// InsertMetafileRecord while holding it.
std::mutex g_mutex;
std::map<HDC, std::vector<Pending>> g_pending;
// A context without an entry is in R2_COPYPEN, the default mode.
std::map<HDC, int> g_rop2;
std::uint32_t g_nextMarker = 0;

// Reads a little-endian field without needing alignment. The caller makes sure that four bytes
// exist at the offset.
std::uint32_t U32(const std::vector<BYTE>& b, std::size_t at)
{
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

void Put32(std::vector<BYTE>& b, std::size_t at, std::uint32_t v)
{
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<BYTE>(v >> (8 * i));
}

// A record under construction: 32-bit little-endian fields appended in order.
struct RecordWriter
{
  std::vector<BYTE> bytes;
  // The second field is the record's size, unknown until Done fills it in at offset 4.
  explicit RecordWriter(std::uint32_t type) { Add(type), Add(0); }
  void Add(std::uint32_t v)
  {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<BYTE>(v >> (8 * i)));
  }
  void AddInt(long v) { Add(static_cast<std::uint32_t>(static_cast<std::int32_t>(v))); }
  void AddRect(const RECT& r) { AddInt(r.left), AddInt(r.top), AddInt(r.right), AddInt(r.bottom); }
  std::vector<BYTE> Done()
  {
    // Metafile records must be a multiple of four bytes long, so the padding comes first and is
    // counted in the size.
    while (bytes.size() % 4)
      bytes.push_back(0);
    Put32(bytes, 4, static_cast<std::uint32_t>(bytes.size()));
    // The buffer is moved out, so Done ends the writer's use.
    return std::move(bytes);
  }
};

bool IsMetafileDC(HDC dc)
{
  return dc && GetObjectType(dc) == OBJ_ENHMETADC;
}

// Sorts the corners after the conversion, as a mapping mode with an upward y axis, or swapped
// arguments, would otherwise put top below bottom.
RECT DeviceRect(HDC dc, int x1, int y1, int x2, int y2)
{
  POINT p[2] = {{x1, y1}, {x2, y2}};
  LPtoDP(dc, p, 2);
  return RECT{std::min(p[0].x, p[1].x), std::min(p[0].y, p[1].y), std::max(p[0].x, p[1].x),
              std::max(p[0].y, p[1].y)};
}
}

bool winlayer::InsertMetafileRecord(HDC dc, std::vector<BYTE> record, const RECT* bounds)
{
  // Eight bytes hold the type and size that every record starts with. A record of another length
  // would put the records after it out of step.
  if (!IsMetafileDC(dc) || record.size() < 8 || record.size() % 4 != 0)
    return false;
  std::uint32_t marker;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    marker = kMarkerBase | (g_nextMarker++ & kMarkerMask);
  }
  // The marker fixes the record's place in the drawing order. If it cannot be written, nothing is
  // queued. The mutex is not held during this call.
  if (!SetMiterLimit(dc, static_cast<FLOAT>(marker), nullptr))
    return false;
  std::lock_guard<std::mutex> lock(g_mutex);
  g_pending[dc].push_back(Pending{marker, std::move(record), bounds != nullptr, bounds ? *bounds : RECT{}});
  return true;
}

bool winlayer::WidenMetafileBounds(HDC dc, const RECT& bounds)
{
  if (!IsMetafileDC(dc))
    return false;
  // A comment record draws nothing, so it can carry the bounds alone. It is 12 bytes long: type,
  // size and a data length of 0.
  RecordWriter r(EMR_GDICOMMENT);
  r.Add(0u); // no data
  return InsertMetafileRecord(dc, r.Done(), &bounds);
}

bool winlayer::SpliceMetafileRecords(HDC dc, std::vector<BYTE>& bytes, bool frameFromBounds)
{
  std::vector<Pending> pending;
  {
    // Both entries leave the maps even if splicing fails below, so a later context with the same
    // handle value does not inherit them.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_rop2.erase(dc); // the context ends here
    auto it = g_pending.find(dc);
    if (it == g_pending.end())
      return false;
    pending = std::move(it->second);
    g_pending.erase(it);
  }
  // The fields up to the record count, which ends at byte 56, must be present before the header is
  // read.
  if (bytes.size() < kHeaderBytes + 8)
    return false;
  std::map<std::uint32_t, const Pending*> byMarker;
  for (const Pending& p : pending)
    byMarker[p.marker] = &p;
  std::vector<BYTE> out;
  out.reserve(bytes.size());
  RECT box{static_cast<LONG>(static_cast<std::int32_t>(U32(bytes, kHeaderBounds))),
           static_cast<LONG>(static_cast<std::int32_t>(U32(bytes, kHeaderBounds + 4))),
           static_cast<LONG>(static_cast<std::int32_t>(U32(bytes, kHeaderBounds + 8))),
           static_cast<LONG>(static_cast<std::int32_t>(U32(bytes, kHeaderBounds + 12)))};
  // Both directions must be flat or reversed to count as empty: 0, 0, -1, -1 is empty, but a
  // horizontal line from 10 to 50 is not and must stay in the union.
  bool boxEmpty = box.right <= box.left && box.bottom <= box.top;
  bool changed = false;
  std::size_t at = 0;
  while (at + 8 <= bytes.size())
  {
    const std::uint32_t type = U32(bytes, at), size = U32(bytes, at + 4);
    // A size below 8 would stall the loop and one past the end would read outside the buffer.
    // Stopping here leaves at short of the end, so the check after the loop rejects the result.
    if (size < 8 || at + size > bytes.size())
      break;
    const Pending* p = nullptr;
    // A miter limit record has one field after type and size, hence 12 bytes. One whose value is
    // no pending marker is copied like other records.
    if (type == EMR_SETMITERLIMIT && size == 12)
    {
      auto it = byMarker.find(U32(bytes, at + 8));
      if (it != byMarker.end())
        p = it->second;
    }
    if (p)
    {
      // One record takes the place of one marker, so the header's record count needs no change.
      out.insert(out.end(), p->record.begin(), p->record.end());
      if (p->hasBounds)
      {
        // An empty box must not join the union, or its zeros would pull the result to the origin:
        // bounds of 100 to 180 would become 0 to 180.
        if (boxEmpty)
          box = p->bounds;
        else
          box = RECT{std::min(box.left, p->bounds.left), std::min(box.top, p->bounds.top),
                     std::max(box.right, p->bounds.right), std::max(box.bottom, p->bounds.bottom)};
        boxEmpty = false;
      }
      changed = true;
    }
    else
      out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                 bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
  }
  // The caller's bytes stay untouched unless a marker was replaced and the records ended exactly
  // at the end of the buffer.
  if (!changed || at != bytes.size())
    return false;
  Put32(out, kHeaderBounds, static_cast<std::uint32_t>(box.left));
  Put32(out, kHeaderBounds + 4, static_cast<std::uint32_t>(box.top));
  Put32(out, kHeaderBounds + 8, static_cast<std::uint32_t>(box.right));
  Put32(out, kHeaderBounds + 12, static_cast<std::uint32_t>(box.bottom));
  // The frame (0.01 mm) of a metafile made without one is its bounds at the reference device's
  // resolution, as libEMF derives it when the metafile is closed; readers clip the picture to
  // the frame, so it has to take in the spliced records as well.
  if (frameFromBounds && out.size() >= kHeaderMinimum)
  {
    // The factor is hundredths of a millimetre per pixel: 320 mm over 1280 pixels give 25, so a
    // right edge at 200 becomes 5000. A zero size leaves the frame as it was, which also avoids a
    // division by zero.
    const double devX = U32(out, kHeaderDevice), devY = U32(out, kHeaderDevice + 4);
    const double mmX = U32(out, kHeaderMillimeters), mmY = U32(out, kHeaderMillimeters + 4);
    if (devX > 0 && devY > 0 && mmX > 0 && mmY > 0)
    {
      auto frame = [](LONG v, double mm100PerPixel) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * mm100PerPixel)));
      };
      const double fx = 100.0 * mmX / devX, fy = 100.0 * mmY / devY;
      Put32(out, kHeaderFrame, frame(box.left, fx));
      Put32(out, kHeaderFrame + 4, frame(box.top, fy));
      Put32(out, kHeaderFrame + 8, frame(box.right, fx));
      Put32(out, kHeaderFrame + 12, frame(box.bottom, fy));
    }
  }
  // Written last from the final length: a pie of 40 bytes in place of a 12-byte marker adds 28.
  Put32(out, kHeaderBytes, static_cast<std::uint32_t>(out.size()));
  bytes = std::move(out);
  return true;
}

// Drops the raster mode too, so that a reused handle value starts again from R2_COPYPEN.
void winlayer::ForgetMetafileRecords(HDC dc)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  g_pending.erase(dc);
  g_rop2.erase(dc);
}

// ---- Bitmaps -----------------------------------------------------------------------------------

extern "C" HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name)
{
  if (!instance || !name)
  {
    SetLastError(instance ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_INVALID_HANDLE);
    return 0;
  }
  // The library hands out its bitmaps through an exported function, called twice below: first
  // without a buffer for the size, then for the pixels.
  const auto proc = reinterpret_cast<OstrelBitmapResourceProc>(GetProcAddress(instance, OSTREL_BITMAP_RESOURCE_EXPORT));
  if (!proc)
  {
    // An invalid library handle keeps its own error; a library without the export counts as one
    // without the bitmap.
    if (GetLastError() != ERROR_INVALID_HANDLE)
      SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  // A numeric resource has its number in the pointer itself, so it must not be read as text: 7
  // becomes the key "#7".
  const std::string key = IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name)) : name;
  int width = 0, height = 0;
  // A resource larger than 4096 × 4096 is not a picture symbol; refuse it rather than trust it.
  if (!proc(key.c_str(), &width, &height, nullptr, 0) || width < 1 || height < 1 || width > 4096 || height > 4096)
  {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  int w2 = 0, h2 = 0;
  // The buffer was sized from the first answer, so a second answer with another size is refused.
  if (!proc(key.c_str(), &w2, &h2, pixels.data(), static_cast<int>(pixels.size())) || w2 != width || h2 != height)
  {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  return CreateBitmap(width, height, 1, 32, pixels.data());
}

extern "C" BOOL WINAPI StretchBlt(HDC dst, INT x, INT y, INT width, INT height, HDC src, INT sx, INT sy, INT sw,
                                  INT sh, DWORD rop)
{
  int bw = 0, bh = 0;
  std::vector<std::uint32_t> pixels;
  const HBITMAP bitmap = winlayer::SelectedBitmap(src);
  if (!IsMetafileDC(dst) || !bitmap || !winlayer::BitmapPixels(bitmap, &bw, &bh, &pixels) || pixels.empty())
    return TRUE; // nothing to copy: no pixels, or a context that keeps none
  // The part of the source inside the bitmap; a flipped source is taken as its mirror image.
  const bool flipX = sw < 0, flipY = sh < 0;
  // A negative extent runs back from the start: sx = 4 with sw = -4 covers columns 0 to 3, which
  // are then read from 3 down to 0.
  int x0 = flipX ? sx + sw : sx, y0 = flipY ? sy + sh : sy;
  int x1 = x0 + std::abs(sw), y1 = y0 + std::abs(sh);
  // Clipping to the bitmap keeps the pixel index below in range.
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, bw), y1 = std::min(y1, bh);
  if (x1 <= x0 || y1 <= y0 || width == 0 || height == 0)
    return TRUE;
  const int cw = x1 - x0, ch = y1 - y0;
  // DIB rows are padded to four bytes: 4 pixels take 12 bytes, 5 pixels take 15 and are padded to
  // 16.
  const std::uint32_t rowBytes = static_cast<std::uint32_t>((cw * 3 + 3) & ~3);
  std::vector<BYTE> bits(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(ch), 0);
  for (int row = 0; row < ch; ++row)
  {
    // DIB rows run bottom-up.
    const int srcRow = flipY ? y0 + row : y1 - 1 - row;
    BYTE* out = bits.data() + static_cast<std::size_t>(row) * rowBytes;
    for (int col = 0; col < cw; ++col)
    {
      const int srcCol = flipX ? x1 - 1 - col : x0 + col;
      const std::uint32_t c = pixels[static_cast<std::size_t>(srcRow) * static_cast<std::size_t>(bw) +
                                     static_cast<std::size_t>(srcCol)];
      out[col * 3] = static_cast<BYTE>(c);            // blue
      out[col * 3 + 1] = static_cast<BYTE>(c >> 8);   // green
      out[col * 3 + 2] = static_cast<BYTE>(c >> 16);  // red
    }
  }
  // The bounds are in device units, while the destination fields of the record stay in logical
  // units.
  const RECT bounds = DeviceRect(dst, x, y, x + width, y + height);
  RecordWriter r(EMR_STRETCHDIBITS);
  r.AddRect(bounds);
  r.AddInt(x), r.AddInt(y);
  r.AddInt(0), r.AddInt(0), r.AddInt(cw), r.AddInt(ch);
  // The fixed part is 80 bytes: 8 for type and size, 16 bounds, 8 destination, 16 source, 16
  // offsets and sizes, 8 usage and operation, 8 destination extent. The info header follows at 80
  // and the pixels at 120; a new field would shift these offsets.
  constexpr std::uint32_t kFixed = 80, kInfo = 40;
  r.Add(kFixed), r.Add(kInfo), r.Add(kFixed + kInfo), r.Add(static_cast<std::uint32_t>(bits.size()));
  r.Add(DIB_RGB_COLORS), r.Add(rop);
  r.AddInt(width), r.AddInt(height);
  // BITMAPINFOHEADER
  r.Add(kInfo), r.AddInt(cw), r.AddInt(ch);
  r.Add(1u | (24u << 16)); // planes, bit count
  r.Add(BI_RGB), r.Add(static_cast<std::uint32_t>(bits.size()));
  r.AddInt(2835), r.AddInt(2835), r.Add(0), r.Add(0);
  r.bytes.insert(r.bytes.end(), bits.begin(), bits.end());
  return winlayer::InsertMetafileRecord(dst, r.Done(), &bounds) ? TRUE : FALSE;
}

// Approximates the pattern by a solid brush in its mean colour. The division truncates: four red
// and four blue pixels give 127, 0, 127.
extern "C" HBRUSH WINAPI CreatePatternBrush(HBITMAP bitmap)
{
  int w = 0, h = 0;
  std::vector<std::uint32_t> pixels;
  if (!winlayer::BitmapPixels(bitmap, &w, &h, &pixels))
  {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  // A bitmap made without data has no mean; white is used, and the division by zero below is
  // avoided.
  if (pixels.empty())
    return CreateSolidBrush(RGB(255, 255, 255));
  unsigned long long r = 0, g = 0, b = 0;
  for (std::uint32_t c : pixels)
    r += (c >> 16) & 0xFF, g += (c >> 8) & 0xFF, b += c & 0xFF;
  const unsigned long long n = pixels.size();
  return CreateSolidBrush(RGB(r / n, g / n, b / n));
}

// ---- Pie and raster operation ----------------------------------------------------------------

extern "C" BOOL WINAPI Pie(HDC dc, INT left, INT top, INT right, INT bottom, INT xs, INT ys, INT xe, INT ye)
{
  if (!dc)
    return FALSE;
  // Other contexts keep no drawing, so the call succeeds without effect.
  if (!IsMetafileDC(dc))
    return TRUE;
  const RECT bounds = DeviceRect(dc, left, top, right, bottom);
  RecordWriter r(EMR_PIE);
  // Box and ray points go in as given, in logical units; only the header's bounds need device
  // units.
  r.AddRect(RECT{left, top, right, bottom});
  r.AddInt(xs), r.AddInt(ys), r.AddInt(xe), r.AddInt(ye);
  return winlayer::InsertMetafileRecord(dc, r.Done(), &bounds) ? TRUE : FALSE;
}

// Returns the previous mode, or 0 for a null context or a mode out of range, in which case nothing
// changes.
extern "C" INT WINAPI SetROP2(HDC dc, INT mode)
{
  if (!dc || mode < R2_BLACK || mode > R2_WHITE)
    return 0;
  int old;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_rop2.find(dc);
    old = it == g_rop2.end() ? R2_COPYPEN : it->second;
    g_rop2[dc] = mode;
  }
  // The lock has to be released by now, because InsertMetafileRecord takes the same mutex and
  // would deadlock.
  if (IsMetafileDC(dc))
  {
    RecordWriter r(EMR_SETROP2);
    r.AddInt(mode);
    // No bounds, since a change of mode draws nothing.
    winlayer::InsertMetafileRecord(dc, r.Done(), nullptr);
  }
  return old;
}

extern "C" INT WINAPI GetROP2(HDC dc)
{
  if (!dc)
    return 0;
  std::lock_guard<std::mutex> lock(g_mutex);
  auto it = g_rop2.find(dc);
  return it == g_rop2.end() ? R2_COPYPEN : it->second;
}

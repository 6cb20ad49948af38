// Device contexts of windows and the drawing functions libEMF lacks: the state this layer keeps per
// context (selected font, brush, pen and bitmap, colours, clipping, saved states), text measured
// and placed with the font table (UTF-8 in, UTF-16 into the metafile), formatted text, the
// drawing helpers of controls, system colours and metrics, bitmaps, and painting windows into a
// metafile.
#include "winapi_bitmaps.h"
#include "winapi_region.h"
#include "winapi_window_internal.h"
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

// From here on these names are libEMF's own functions.
#undef SelectObject
#undef SaveDC
#undef RestoreDC
#undef DeleteObject
#undef GetObjectA
#undef GetTextExtentPoint32A
#undef GetTextMetricsA
#undef TextOutA
#undef ExtTextOutA
#undef SetTextColor
#undef SetBkColor
#undef SetBkMode

using namespace winlayer;

namespace
{
// libEMF's reference device: 1024 × 768 pixels on 320 × 240 mm.
constexpr int kReferencePixelsX = 1024, kReferencePixelsY = 768;
// Hundredths of a millimetre, the unit of a metafile frame: 100 pixels across make 100 * 32000 /
// 1024 = 3125.
constexpr int kReferenceMm100X = 32000, kReferenceMm100Y = 24000;

// The part of a context that OstrelSaveDC pushes and OstrelRestoreDC brings back as a whole. A
// brush or pen of 0 means that none has been selected yet; GetCurrentObject then answers with the
// stock one.
struct DcState
{
  LOGFONTA font{};
  HGDIOBJ fontObject = 0;
  HGDIOBJ brush = 0;
  HGDIOBJ pen = 0;
  HBITMAP bitmap = 0;
  // False means that the whole surface is visible. True with an empty clip means that nothing is.
  bool hasClip = false;
  Region clip; // device coordinates
  COLORREF text = 0;
  COLORREF back = 0xFFFFFF;
  int backMode = OPAQUE;
  POINT viewportOrigin{0, 0}; // as libEMF holds it (device origin included)
};

// What this layer knows of one context. Only cur is saved and restored; the surface, the device
// origin and the owning window stay as they are when a saved state comes back.
struct DcEntry
{
  DcState cur;
  std::vector<DcState> saved;
  RECT surface{0, 0, 32767, 32767}; // device coordinates
  POINT deviceOrigin{0, 0};         // where logical (0, 0) of a window sits in the metafile
  bool null = false;                // draws nowhere; this layer made it
  // Set only for null contexts and closed by ReleaseNullDC.
  FILE* fp = nullptr;
  // Lets ReleaseWindowDCs find the contexts a destroyed window still holds; 0 for all others.
  HWND window = 0;
};

struct Bitmap
{
  int width = 0, height = 0, planes = 1, bits = 32;
  std::vector<std::uint32_t> pixels; // 32-bit bitmaps made from data: 0x00RRGGBB, top row first
};

// All state of this part of the layer, reached through G(). Nothing here is locked.
struct GdiTable
{
  std::map<HDC, DcEntry> dcs;
  std::map<HBITMAP, Bitmap> bitmaps;
  // Counts up from a high number, while libEMF's handles are small, so a handle shows by lookup
  // whose it is.
  HBITMAP nextBitmap = 0x48000000;
  // Shared by all memory contexts and made by the first CreateCompatibleDC.
  HBITMAP defaultBitmap = 0;
  std::map<int, HBRUSH> sysBrushes;
  // Windows painted into a metafile right now: the window and where its client area sits.
  struct Target
  {
    HWND hwnd;
    HDC dc;
    POINT origin;
  };
  // Used as a stack: PaintTree pushes before it sends WM_PAINT and pops after it, and BeginPaint
  // searches from the top.
  std::vector<Target> targets;
  // The contexts each drawing object has been selected into, and back; objects whose context
  // libEMF has freed (see NoteDCReleased).
  std::map<HGDIOBJ, std::set<HDC>> usedIn;
  // Mirrors usedIn from the other side; both must change together, as OstrelSelectObject,
  // OstrelDeleteObject and NoteDCReleased do.
  std::map<HDC, std::set<HGDIOBJ>> objectsOf;
  // OstrelDeleteObject only strikes these from the set and does not hand them to libEMF again.
  std::set<HGDIOBJ> orphaned;
};

GdiTable& G()
{
  // Made on first use and not destroyed, so that contexts released by static destructors at exit
  // still find the table.
  static auto* table = new GdiTable;
  return *table;
}

DcState DefaultState()
{
  DcState s;
  StockFontLogFont(GetStockObject(SYSTEM_FONT), &s.font);
  s.fontObject = GetStockObject(SYSTEM_FONT);
  return s;
}

// Answers the entry of a context and makes one with default state for a handle not seen before.
// References stay valid while other contexts come and go, since std::map does not move its
// elements, but end when this context is erased.
DcEntry& Entry(HDC dc)
{
  auto it = G().dcs.find(dc);
  if (it != G().dcs.end())
    return it->second;
  DcEntry e;
  e.cur = DefaultState();
  return G().dcs[dc] = e;
}

// Makes a context that draws nowhere: a metafile written to /dev/null, so that libEMF handles
// objects, origins and extents as for a real one. The result must go to ReleaseNullDC, which
// closes both the metafile and the file.
HDC MakeNullDC(int width, int height)
{
  FILE* fp = std::fopen("/dev/null", "wb");
  if (!fp)
    return 0;
  // A window without area still gets a frame of one pixel.
  width = std::max(width, 1);
  height = std::max(height, 1);
  const RECT frame{0, 0, width * kReferenceMm100X / kReferencePixelsX, height * kReferenceMm100Y / kReferencePixelsY};
  HDC dc = 0;
  // An exception from libEMF becomes the handle 0, which is what the callers test for.
  try
  {
    dc = CreateEnhMetaFileWithFILEA(0, fp, &frame, nullptr);
  }
  catch (...)
  {
    dc = 0;
  }
  if (!dc)
  {
    std::fclose(fp);
    return 0;
  }
  DcEntry e;
  e.cur = DefaultState();
  e.null = true;
  // From here on the entry owns the file.
  e.fp = fp;
  e.surface = RECT{0, 0, width, height};
  G().dcs[dc] = e;
  return dc;
}

// Logical to device coordinates (MM_TEXT and the anisotropic scalings libEMF keeps).
POINT ToDevice(HDC dc, POINT p)
{
  // Scales about the window origin and then adds the viewport origin. With a window extent of 100,
  // a viewport extent of 200 and a viewport origin of 10, x = 5 becomes 5 * 200 / 100 + 10 = 20.
  POINT vo{0, 0}, wo{0, 0};
  SIZE ve{1, 1}, we{1, 1};
  GetViewportOrgEx(dc, &vo);
  GetWindowOrgEx(dc, &wo);
  GetViewportExtEx(dc, &ve);
  GetWindowExtEx(dc, &we);
  // A zero extent would divide by zero in one direction or the other; the scale then falls back to
  // 1.
  if (we.cx == 0 || we.cy == 0 || ve.cx == 0 || ve.cy == 0)
    ve = we = SIZE{1, 1};
  // The product is formed in 64 bits, so large coordinates do not overflow before the division.
  return POINT{static_cast<LONG>((p.x - wo.x) * static_cast<long long>(ve.cx) / we.cx + vo.x),
               static_cast<LONG>((p.y - wo.y) * static_cast<long long>(ve.cy) / we.cy + vo.y)};
}

POINT ToLogical(HDC dc, POINT p)
{
  // The inverse of ToDevice: in its example, 20 goes back to (20 - 10) * 100 / 200 = 5. Integer
  // division drops fractions, so a round trip through a scaled context need not return the same
  // number.
  POINT vo{0, 0}, wo{0, 0};
  SIZE ve{1, 1}, we{1, 1};
  GetViewportOrgEx(dc, &vo);
  GetWindowOrgEx(dc, &wo);
  GetViewportExtEx(dc, &ve);
  GetWindowExtEx(dc, &we);
  if (we.cx == 0 || we.cy == 0 || ve.cx == 0 || ve.cy == 0)
    ve = we = SIZE{1, 1};
  return POINT{static_cast<LONG>((p.x - vo.x) * static_cast<long long>(we.cx) / ve.cx + wo.x),
               static_cast<LONG>((p.y - vo.y) * static_cast<long long>(we.cy) / ve.cy + wo.y)};
}

RECT RectToDevice(HDC dc, const RECT& r)
{
  const POINT a = ToDevice(dc, POINT{r.left, r.top}), b = ToDevice(dc, POINT{r.right, r.bottom});
  // An extent of opposite sign mirrors an axis and swaps the corners; min and max put them back in
  // order.
  RECT d{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return d;
}

RECT RectToLogical(HDC dc, const RECT& r)
{
  const POINT a = ToLogical(dc, POINT{r.left, r.top}), b = ToLogical(dc, POINT{r.right, r.bottom});
  RECT d{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return d;
}

// The surface cut down by the clip, in device coordinates. Clipping calls start from this, so a
// clip built by them cannot grow past the surface.
Region VisibleRegion(const DcEntry& e)
{
  Region surface = RectRegion(e.surface.left, e.surface.top, e.surface.right, e.surface.bottom);
  return e.cur.hasClip ? CombineRegions(surface, e.cur.clip, RGN_AND) : surface;
}

// The clip box in logical coordinates; false when nothing is visible.
bool ClipBoxLogical(HDC dc, RECT* out)
{
  const Region v = VisibleRegion(Entry(dc));
  if (v.bands.empty())
  {
    *out = RECT{0, 0, 0, 0};
    return false;
  }
  *out = RectToLogical(dc, RegionBox(v));
  return true;
}

}

HBRUSH winlayer::ResolveBrush(HBRUSH brush)
{
  // (HBRUSH)(COLOR_x + 1) stands for the system colour x. libEMF's own handles are small numbers
  // too, so a number that is a brush stays that brush.
  if (brush > 0 && brush <= static_cast<HBRUSH>(COLOR_MENUBAR + 1))
  {
    // COLOR_WINDOW + 1 is 6. If libEMF describes handle 6 as a brush, it is that brush; otherwise
    // it becomes GetSysColorBrush(5).
    LOGBRUSH lb;
    if (GetObjectA(brush, sizeof lb, &lb) != static_cast<int>(sizeof lb))
      return GetSysColorBrush(static_cast<int>(brush) - 1);
  }
  return brush;
}

namespace
{

// Tells the cached system brushes from those a caller made; OstrelDeleteObject spares the former,
// as other callers hold the same handles.
bool IsSysBrush(HGDIOBJ object)
{
  for (auto& [index, brush] : G().sysBrushes)
    if (brush == object)
      return true;
  return false;
}

void Fill(HDC dc, RECT r, HBRUSH brush)
{
  // The metafile records no clipping, so the rectangle itself is cut to the clip box; nothing is
  // drawn when the two do not meet.
  RECT clip;
  if (!ClipBoxLogical(dc, &clip) || !IntersectRect(&r, &r, &clip))
    return;
  // These are libEMF's own calls, so the brush and pen recorded in the entry do not change and
  // need no restoring there.
  const HGDIOBJ oldBrush = SelectObject(dc, brush);
  const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  // Without a pen, Rectangle leaves out its right and bottom pixel rows; one more on each side
  // fills exactly r.
  Rectangle(dc, r.left, r.top, r.right + 1, r.bottom + 1);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
}

// Draws from the first point up to, but not including, the last, as LineTo does. Callers rely on
// this by passing the exclusive right or bottom as the end.
void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour)
{
  const HPEN pen = CreatePen(PS_SOLID, 1, colour);
  const HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  // The pen has to leave the context before it is deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
}

// A line of formatted text with its width, measured once for alignment and for DT_CALCRECT.
struct Line_
{
  std::string text;
  int width = 0;
};

// The text with '&' prefixes removed ("&&" stays one '&').
std::string StripPrefixes(const std::string& s)
{
  // "&File" becomes "File", "A&&B" becomes "A&B", and a single '&' at the end disappears.
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    if (s[i] == '&')
    {
      if (i + 1 < s.size() && s[i + 1] == '&')
      {
        r += '&';
        ++i;
      }
      continue;
    }
    r += s[i];
  }
  return r;
}

std::string ExpandTabs(const std::string& s, const LOGFONTA& lf)
{
  if (s.find('\t') == std::string::npos)
    return s;
  const int space = std::max(FontTableTextWidth(lf, " ", 1), 1);
  // Tab stops lie eight average characters apart.
  const int stop = 8 * FontTableMetrics(lf).tmAveCharWidth;
  std::string r;
  for (char c : s)
  {
    if (c != '\t')
    {
      r += c;
      continue;
    }
    const int w = FontTableTextWidth(lf, r.c_str(), static_cast<int>(r.size()));
    // The next stop strictly beyond the text so far: with stops every 48 pixels, a width of 50
    // goes to (50 / 48 + 1) * 48 = 96, and a width of exactly 48 also moves on to 96.
    int target = stop > 0 ? (w / stop + 1) * stop : w + space;
    // Blanks are added until the stop is reached; when their width does not divide the gap, the
    // text ends a little beyond it.
    while (FontTableTextWidth(lf, r.c_str(), static_cast<int>(r.size())) < target)
      r += ' ';
  }
  return r;
}

// Cuts a line to the width with "..." at its end.
std::string WithEllipsis(const std::string& s, const LOGFONTA& lf, int width)
{
  if (FontTableTextWidth(lf, s.c_str(), static_cast<int>(s.size())) <= width)
    return s;
  std::string r = s;
  while (!r.empty())
  {
    // Takes off the continuation bytes and then the lead byte, so that no cut ends inside a UTF-8
    // sequence.
    do
      r.pop_back();
    while (!r.empty() && (static_cast<unsigned char>(r.back()) & 0xC0) == 0x80);
    if (!r.empty() && (static_cast<unsigned char>(r.back()) & 0xC0) == 0xC0)
      r.pop_back();
    const std::string candidate = r + "...";
    if (FontTableTextWidth(lf, candidate.c_str(), static_cast<int>(candidate.size())) <= width)
      return candidate;
  }
  // Reached when no shortened text fitted; the dots come back even if they are wider than the
  // line.
  return "...";
}

// Splits the text into paragraphs at its line breaks and then, with DT_WORDBREAK, each paragraph
// into lines no wider than width. There is at least one line in the result, even for an empty
// text.
std::vector<Line_> BreakLines(const std::string& text, const LOGFONTA& lf, UINT format, int width)
{
  std::vector<std::string> paragraphs;
  if (format & DT_SINGLELINE)
  {
    // A single line turns line feeds into blanks, drops carriage returns and is not wrapped, even
    // when DT_WORDBREAK is set as well.
    std::string one = text;
    std::replace(one.begin(), one.end(), '\n', ' ');
    one.erase(std::remove(one.begin(), one.end(), '\r'), one.end());
    paragraphs.push_back(one);
  }
  else
  {
    std::size_t start = 0;
    for (;;)
    {
      // A text ending in a line feed yields an empty last line: "a\n" gives "a" and "", and both
      // count towards the height.
      const std::size_t nl = text.find('\n', start);
      std::string p = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      if (!p.empty() && p.back() == '\r')
        p.pop_back();
      paragraphs.push_back(p);
      if (nl == std::string::npos)
        break;
      start = nl + 1;
    }
  }
  auto widthOf = [&](const std::string& s) { return FontTableTextWidth(lf, s.c_str(), static_cast<int>(s.size())); };
  std::vector<Line_> lines;
  for (const std::string& p : paragraphs)
  {
    // No wrapping asked for or none needed: the paragraph stays as it is, blanks included.
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE) || widthOf(p) <= width)
    {
      lines.push_back(Line_{p, widthOf(p)});
      continue;
    }
    // Break at blanks; a word longer than the line stays whole.
    std::string current;
    std::size_t i = 0;
    while (i < p.size())
    {
      std::size_t end = p.find(' ', i);
      if (end == std::string::npos)
        end = p.size();
      const std::string word = p.substr(i, end - i);
      const std::string joined = current.empty() ? word : current + " " + word;
      // The test for an empty current keeps a word that is too long from pushing an empty line out
      // before it.
      if (!current.empty() && widthOf(joined) > width)
      {
        lines.push_back(Line_{current, widthOf(current)});
        current = word;
      }
      else
        current = joined;
      // Skips the blank. After the last word this passes the end and stops the loop.
      i = end + 1;
    }
    lines.push_back(Line_{current, widthOf(current)});
  }
  return lines;
}

// libEMF takes only a text's reference point into a metafile's bounds; the glyphs reach from it
// along the text (turned by the font's escapement) and up and down by the font's height, so a
// picture made without a frame would cut off a text at its edge. The box is taken for the text
// hanging from its reference point (top alignment, the default) as well as standing on it.
void WidenBoundsByText(HDC dc, int x, int y, int width)
{
  // Null contexts answer OBJ_MEMDC and are left out, as nobody sees their bounds.
  if (width <= 0 || GetObjectType(dc) != OBJ_ENHMETADC)
    return;
  const LOGFONTA& font = Entry(dc).cur.font;
  const TEXTMETRICA m = FontTableMetrics(font);
  // The escapement is in tenths of a degree, so 1800 make pi. At 900 the text runs straight up: ux
  // is 0 and uy is -1.
  const double a = font.lfEscapement * 3.14159265358979323846 / 1800.0;
  const double ux = std::cos(a), uy = -std::sin(a);   // along the text, logical y down
  const double dx = std::sin(a), dy = std::cos(a);    // down the text
  const double down = m.tmHeight, up = m.tmAscent;
  POINT p[4];
  const double along[2] = {0.0, static_cast<double>(width)}, across[2] = {-up, down};
  for (int i = 0; i < 4; ++i)
  {
    // The low bit of i picks the start or the end of the text, the next bit the upper or the lower
    // side.
    const double s = along[i & 1], t = across[i >> 1];
    p[i] = POINT{static_cast<LONG>(std::lround(x + ux * s + dx * t)), static_cast<LONG>(std::lround(y + uy * s + dy * t))};
  }
  LPtoDP(dc, p, 4);
  RECT r{p[0].x, p[0].y, p[0].x, p[0].y};
  for (const POINT& q : p)
    r = RECT{std::min(r.left, q.x), std::min(r.top, q.y), std::max(r.right, q.x), std::max(r.bottom, q.y)};
  winlayer::WidenMetafileBounds(dc, r);
}

// Text placed with the table's advances. libEMF does not record clipping rectangles, so the text is
// clipped here: characters that do not fit horizontally are left out, lines wholly outside are.
void DrawWide(HDC dc, int x, int y, UINT options, const RECT* rect, const std::string& utf8, const RECT* clip = nullptr)
{
  const DcEntry& e = Entry(dc);
  std::u16string wide;
  std::vector<int> dx;
  FontTableAdvances(e.cur.font, utf8.c_str(), static_cast<int>(utf8.size()), &wide, &dx);
  // An empty text still has work to do with ETO_OPAQUE, which fills the rectangle.
  if (wide.empty() && !(options & ETO_OPAQUE))
    return;
  if (clip)
  {
    const int h = FontTableMetrics(e.cur.font).tmHeight;
    // A line is dropped only when it lies wholly above or below the clip; one that is partly
    // visible is drawn in full height.
    if (y >= clip->bottom || y + h <= clip->top)
      return;
    std::u16string kept;
    std::vector<int> keptDx;
    int at = x, start = x;
    bool started = false;
    for (std::size_t i = 0; i < wide.size(); ++i)
    {
      const int left = at, right = at + dx[i];
      at = right;
      // Keeps one unbroken run. With six-pixel characters from x = 0 and a clip starting at 10,
      // those at 0 and 6 are left out, the one at 12 starts the run, and the first that crosses
      // the right edge ends it.
      if (left < clip->left || right > clip->right)
      {
        if (started)
          break;
        continue;
      }
      if (!started)
      {
        started = true;
        start = left;
      }
      kept += wide[i];
      keptDx.push_back(dx[i]);
    }
    if (kept.empty())
      return;
    wide = kept;
    dx = keptDx;
    // The text now starts at its first kept character.
    x = start;
  }
  std::vector<WCHAR> w(wide.begin(), wide.end());
  // A terminator for the buffer only; the length passed on does not count it.
  w.push_back(0);
  ExtTextOutW(dc, x, y, options & ~ETO_CLIPPED, rect, w.data(), static_cast<UINT>(wide.size()),
              dx.empty() ? nullptr : dx.data());
  int width = 0;
  for (int d : dx)
    width += d;
  WidenBoundsByText(dc, x, y, width);
}

// The font a window reports through WM_GETFONT. No font, a handle that is no font or a font
// without a face name leads to the default GUI font.
LOGFONTA FontOfWindow(HWND h)
{
  LOGFONTA lf{};
  const HFONT font = static_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0));
  if (!font || OstrelGetObjectA(font, sizeof lf, &lf) != static_cast<int>(sizeof lf) || !lf.lfFaceName[0])
    StockFontLogFont(GetStockObject(DEFAULT_GUI_FONT), &lf);
  return lf;
}

void ReleaseWindowDCs(HWND h)
{
  // Collected first, because ReleaseNullDC erases from the map this loop walks over.
  std::vector<HDC> owned;
  for (auto& [dc, e] : G().dcs)
    if (e.window == h && e.null)
      owned.push_back(dc);
  for (HDC dc : owned)
    ReleaseNullDC(dc);
}
}

// ---- Device contexts --------------------------------------------------------------------------

void winlayer::NoteMetafileDC(HDC dc, const RECT* frame)
{
  // Starts with a fresh entry, so nothing remains of an earlier context with the same handle. A
  // frame in hundredths of a millimetre is turned back into pixels, 3125 into 100; without one the
  // large default surface stays.
  DcEntry e;
  e.cur = DefaultState();
  if (frame)
    e.surface = RECT{frame->left * kReferencePixelsX / kReferenceMm100X, frame->top * kReferencePixelsY / kReferenceMm100Y,
                     frame->right * kReferencePixelsX / kReferenceMm100X,
                     frame->bottom * kReferencePixelsY / kReferenceMm100Y};
  G().dcs[dc] = e;
}

void winlayer::ForgetDC(HDC dc)
{
  G().dcs.erase(dc);
}

// To be called when libEMF has let go of a context. Each object selected into it becomes orphaned,
// and the context leaves both maps, so that a later delete of such an object is not passed to
// libEMF.
void winlayer::NoteDCReleased(HDC dc)
{
  auto it = G().objectsOf.find(dc);
  if (it == G().objectsOf.end())
    return;
  for (HGDIOBJ object : it->second)
  {
    G().orphaned.insert(object);
    auto used = G().usedIn.find(object);
    if (used != G().usedIn.end())
    {
      used->second.erase(dc);
      // An object no longer used in any context needs no entry.
      if (used->second.empty())
        G().usedIn.erase(used);
    }
  }
  G().objectsOf.erase(it);
}

// False for an unknown handle or a real metafile context, which stays open. EndPaint and
// OstrelReleaseDC rely on this and may pass any context.
bool winlayer::ReleaseNullDC(HDC dc)
{
  auto it = G().dcs.find(dc);
  if (it == G().dcs.end() || !it->second.null)
    return false;
  // Taken out before the entry goes; the file may be closed only after the metafile that writes to
  // it.
  FILE* fp = it->second.fp;
  G().dcs.erase(it);
  try
  {
    if (HENHMETAFILE mf = CloseEnhMetaFileWithFILE(dc))
    {
      NoteDCReleased(mf);
      DeleteEnhMetaFile(mf);
    }
  }
  catch (...)
  {
  }
  if (fp)
    std::fclose(fp);
  return true;
}

void winlayer::OnWindowDestroyed(HWND hWnd)
{
  ReleaseWindowDCs(hWnd);
}

HDC CreateNullDC(int width, int height)
{
  return MakeNullDC(width, height);
}

LOGFONTA CurrentDCFont(HDC dc)
{
  return Entry(dc).cur.font;
}

// A context for measuring and drawing without output. Without a window it has the size of the
// screen. The caller gives it back with OstrelReleaseDC.
extern "C" HDC WINAPI OstrelGetDC(HWND hWnd)
{
  if (!hWnd)
    return MakeNullDC(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  RECT rc;
  if (!GetClientRect(hWnd, &rc))
    return 0;
  const HDC dc = MakeNullDC(rc.right, rc.bottom);
  // Ties the context to its window, so it is also released when the window is destroyed first.
  if (dc)
    Entry(dc).window = hWnd;
  return dc;
}

extern "C" HDC WINAPI GetWindowDC(HWND hWnd)
{
  return OstrelGetDC(hWnd);
}

extern "C" HDC WINAPI GetDCEx(HWND hWnd, HRGN clip, DWORD flags)
{
  (void)clip;
  (void)flags;
  return OstrelGetDC(hWnd);
}

extern "C" INT WINAPI OstrelReleaseDC(HWND hWnd, HDC dc)
{
  (void)hWnd;
  return ReleaseNullDC(dc) ? 1 : 0;
}

extern "C" HDC WINAPI CreateCompatibleDC(HDC dc)
{
  (void)dc;
  // One pixel in size until a bitmap is selected, which then sets the surface to its own size.
  const HDC mem = MakeNullDC(1, 1);
  if (mem)
  {
    if (!G().defaultBitmap)
      G().defaultBitmap = CreateBitmap(1, 1, 1, 1, nullptr);
    Entry(mem).cur.bitmap = G().defaultBitmap;
  }
  return mem;
}

extern "C" HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT ps)
{
  Window* w = Find(hWnd);
  if (!w || !ps)
    return 0;
  std::memset(ps, 0, sizeof *ps);
  RECT client;
  GetClientRect(hWnd, &client);
  HDC dc = 0;
  // A window being painted into a metafile draws straight into that context. The search runs from
  // the top of the stack, so the innermost painting of the window is the one found.
  for (auto it = G().targets.rbegin(); it != G().targets.rend(); ++it)
    if (it->hwnd == hWnd)
    {
      dc = it->dc;
      DcEntry& e = Entry(dc);
      // The window draws as if its client area began at (0, 0); the viewport origin moves this to
      // its place in the picture, and deviceOrigin lets the clipping and conversion calls do the
      // same.
      e.deviceOrigin = it->origin;
      SetViewportOrgEx(dc, it->origin.x, it->origin.y, nullptr);
      e.cur.viewportOrigin = it->origin;
      e.cur.hasClip = true;
      // The client area in device coordinates, so that a window does not paint over its
      // surroundings.
      e.cur.clip = RectRegion(it->origin.x, it->origin.y, it->origin.x + client.right, it->origin.y + client.bottom);
      ps->rcPaint = client;
      break;
    }
  if (!dc)
  {
    dc = MakeNullDC(client.right, client.bottom);
    if (!dc)
      return 0;
    Entry(dc).window = hWnd;
    // Only the part marked for update, or the whole client area when nothing was marked.
    ps->rcPaint = w->hasUpdate ? w->update : client;
  }
  ps->hdc = dc;
  // Read before the flags are cleared, and cleared before any message goes out, so an invalidation
  // made while the background is erased is kept.
  const bool erase = w->erase;
  w->hasUpdate = w->erase = false;
  ps->fErase = TRUE;
  // A nonzero answer means that the handler has erased the background, and fErase becomes FALSE.
  if (erase)
    ps->fErase = SendMessageA(hWnd, WM_ERASEBKGND, dc, 0) == 0;
  return dc;
}

extern "C" BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* ps)
{
  (void)hWnd;
  // Releases the null context of BeginPaint. A metafile context passes through unharmed, as the
  // rest of the window tree still draws into it.
  if (ps)
    ReleaseNullDC(ps->hdc);
  return TRUE;
}

// ---- State -------------------------------------------------------------------------------------------

extern "C" HGDIOBJ WINAPI OstrelSelectObject(HDC dc, HGDIOBJ object)
{
  // A region becomes the clip, and the result is then the kind of region, not a former handle.
  if (IsRegionHandle(object))
    return static_cast<HGDIOBJ>(SelectClipRgn(dc, static_cast<HRGN>(object)));
  DcEntry& e = Entry(dc);
  if (G().bitmaps.count(object))
  {
    // Bitmaps exist only in this layer, so libEMF is not asked. The answer is the one held so far,
    // or the shared default.
    const HBITMAP old = e.cur.bitmap ? e.cur.bitmap : G().defaultBitmap;
    e.cur.bitmap = object;
    const Bitmap& b = G().bitmaps[object];
    // The visible region follows the size of the bitmap.
    e.surface = RECT{0, 0, b.width, b.height};
    return old;
  }
  const HGDIOBJ old = SelectObject(dc, object);
  // Zero means that libEMF refused the object; only accepted ones are entered in the two maps.
  if (old)
  {
    G().usedIn[object].insert(dc);
    G().objectsOf[dc].insert(object);
  }
  LOGFONTA lf{};
  // Stock fonts are described by the font table before libEMF is asked, so measuring uses the
  // table's heights and faces.
  if (StockFontLogFont(object, &lf))
  {
    Entry(dc).cur.font = lf;
    Entry(dc).cur.fontObject = object;
    return old;
  }
  // libEMF answers the size of what the handle stands for: a font, a pen or a brush.
  union {
    LOGFONTA font;
    LOGPEN pen;
    LOGBRUSH brush;
  } data;
  const int size = GetObjectA(object, sizeof data, &data);
  if (size == static_cast<int>(sizeof(LOGFONTA)))
  {
    Entry(dc).cur.font = data.font;
    Entry(dc).cur.fontObject = object;
  }
  else if (size == static_cast<int>(sizeof(LOGPEN)))
    Entry(dc).cur.pen = object;
  else if (size == static_cast<int>(sizeof(LOGBRUSH)))
    Entry(dc).cur.brush = object;
  return old;
}

extern "C" HGDIOBJ WINAPI GetCurrentObject(HDC dc, UINT type)
{
  const DcEntry& e = Entry(dc);
  // Nothing recorded yet means the objects a fresh context starts with on Windows, a white brush
  // and a black pen.
  switch (type)
  {
  case OBJ_FONT: return e.cur.fontObject;
  case OBJ_BRUSH: return e.cur.brush ? e.cur.brush : GetStockObject(WHITE_BRUSH);
  case OBJ_PEN: return e.cur.pen ? e.cur.pen : GetStockObject(BLACK_PEN);
  case OBJ_BITMAP: return e.cur.bitmap;
  default: return 0;
  }
}

extern "C" DWORD WINAPI GetObjectType(HGDIOBJ object)
{
  // The layer's own tables are asked first, and only a handle unknown to all of them goes to
  // libEMF, where the size of the description tells the kind.
  if (IsRegionHandle(object))
    return OBJ_REGION;
  if (G().bitmaps.count(object))
    return OBJ_BITMAP;
  if (G().dcs.count(object))
    return G().dcs[object].null ? OBJ_MEMDC : OBJ_ENHMETADC;
  if (StockFontLogFont(object, nullptr))
    return OBJ_FONT;
  union {
    LOGFONTA font;
    LOGPEN pen;
    LOGBRUSH brush;
  } data;
  const int size = GetObjectA(object, sizeof data, &data);
  if (size == static_cast<int>(sizeof(LOGFONTA)))
    return OBJ_FONT;
  if (size == static_cast<int>(sizeof(LOGPEN)))
    return OBJ_PEN;
  if (size == static_cast<int>(sizeof(LOGBRUSH)))
    return OBJ_BRUSH;
  return 0;
}

extern "C" INT WINAPI OstrelSaveDC(HDC dc)
{
  DcEntry& e = Entry(dc);
  // SetViewportOrgEx goes to libEMF without passing through this layer, so the origin is fetched
  // at the moment of saving.
  GetViewportOrgEx(dc, &e.cur.viewportOrigin);
  e.saved.push_back(e.cur);
  SaveDC(dc);
  // Levels count from 1, so the depth after the push is the level to restore.
  return static_cast<INT>(e.saved.size());
}

extern "C" BOOL WINAPI OstrelRestoreDC(HDC dc, INT level)
{
  DcEntry& e = Entry(dc);
  const int depth = static_cast<int>(e.saved.size());
  // With three saved states, -1 means level 3 and -3 level 1; a positive level is taken as it is.
  const int target = level < 0 ? depth + level + 1 : level; // the saved state to go back to
  if (target < 1 || target > depth)
    return FALSE;
  RestoreDC(dc, level);
  DcEntry& now = Entry(dc);
  now.cur = now.saved[target - 1];
  // The restored state and those saved after it are dropped: going back to level 2 of 3 leaves
  // one.
  now.saved.resize(static_cast<std::size_t>(target - 1));
  // libEMF records the restore but does not go back in its own state; tell it.
  SetViewportOrgEx(dc, now.cur.viewportOrigin.x, now.cur.viewportOrigin.y, nullptr);
  return TRUE;
}

// Tries the kinds of object in turn; the order matters, as only a handle no table of this layer
// claims may reach libEMF.
extern "C" BOOL WINAPI OstrelDeleteObject(HGDIOBJ object)
{
  if (DeleteRegionHandle(object))
    return TRUE;
  if (G().bitmaps.erase(object))
    return TRUE;
  // System brushes and stock fonts are shared, so they are kept and the caller is told of success.
  if (IsSysBrush(object) || StockFontLogFont(object, nullptr))
    return TRUE;
  // Both maps forget the object, so that a later object with the same number does not inherit its
  // contexts.
  auto used = G().usedIn.find(object);
  if (used != G().usedIn.end())
  {
    for (HDC dc : used->second)
      G().objectsOf[dc].erase(object);
    G().usedIn.erase(used);
  }
  // libEMF freed this object along with its context; a second delete must not reach it.
  if (G().orphaned.erase(object))
    return TRUE;
  return DeleteObject(object);
}

extern "C" INT WINAPI OstrelGetObjectA(HGDIOBJ object, INT size, LPVOID buffer)
{
  if (IsRegionHandle(object))
    return 0;
  auto bit = G().bitmaps.find(object);
  if (bit != G().bitmaps.end())
  {
    // A null buffer asks for the size needed.
    if (!buffer)
      return sizeof(BITMAP);
    if (size < static_cast<INT>(sizeof(BITMAP)))
      return 0;
    BITMAP bm{};
    bm.bmWidth = bit->second.width;
    bm.bmHeight = bit->second.height;
    bm.bmPlanes = static_cast<WORD>(bit->second.planes);
    bm.bmBitsPixel = static_cast<WORD>(bit->second.bits);
    // Rows are padded to 16 bits: 17 pixels of 1 bit take (17 + 15) / 16 * 2 = 4 bytes.
    bm.bmWidthBytes = ((bit->second.width * bit->second.bits + 15) / 16) * 2;
    std::memcpy(buffer, &bm, sizeof bm);
    return sizeof(BITMAP);
  }
  LOGFONTA lf{};
  if (StockFontLogFont(object, &lf))
  {
    if (!buffer)
      return sizeof lf;
    // A smaller buffer gets the leading part of the font description.
    const INT n = std::min<INT>(size, sizeof lf);
    std::memcpy(buffer, &lf, static_cast<std::size_t>(n));
    return n;
  }
  return GetObjectA(object, size, buffer);
}

extern "C" COLORREF WINAPI OstrelSetTextColor(HDC dc, COLORREF colour)
{
  // Kept here as well as in libEMF, since GetTextColor and the returned old value come from this
  // entry. The back colour and back mode work the same way.
  DcEntry& e = Entry(dc);
  const COLORREF old = e.cur.text;
  e.cur.text = colour;
  SetTextColor(dc, colour);
  return old;
}

extern "C" COLORREF WINAPI OstrelSetBkColor(HDC dc, COLORREF colour)
{
  DcEntry& e = Entry(dc);
  const COLORREF old = e.cur.back;
  e.cur.back = colour;
  SetBkColor(dc, colour);
  return old;
}

extern "C" INT WINAPI OstrelSetBkMode(HDC dc, INT mode)
{
  DcEntry& e = Entry(dc);
  const INT old = e.cur.backMode;
  e.cur.backMode = mode;
  SetBkMode(dc, mode);
  return old;
}

extern "C" COLORREF WINAPI GetTextColor(HDC dc)
{
  return Entry(dc).cur.text;
}

extern "C" COLORREF WINAPI GetBkColor(HDC dc)
{
  return Entry(dc).cur.back;
}

extern "C" INT WINAPI GetBkMode(HDC dc)
{
  return Entry(dc).cur.backMode;
}

extern "C" BOOL WINAPI OffsetViewportOrgEx(HDC dc, INT dx, INT dy, LPPOINT old)
{
  POINT o{0, 0};
  GetViewportOrgEx(dc, &o);
  if (old)
    *old = o;
  return SetViewportOrgEx(dc, o.x + dx, o.y + dy, nullptr);
}

extern "C" BOOL WINAPI OffsetWindowOrgEx(HDC dc, INT dx, INT dy, LPPOINT old)
{
  POINT o{0, 0};
  GetWindowOrgEx(dc, &o);
  if (old)
    *old = o;
  return SetWindowOrgEx(dc, o.x + dx, o.y + dy, nullptr);
}

extern "C" BOOL WINAPI DPtoLP(HDC dc, LPPOINT points, INT count)
{
  // Device points are pixels of the window, while the metafile counts from its own corner. For a
  // window at (100, 50), pixel (5, 5) is looked up as (105, 55).
  const POINT origin = Entry(dc).deviceOrigin;
  for (INT i = 0; points && i < count; ++i)
    points[i] = ToLogical(dc, POINT{points[i].x + origin.x, points[i].y + origin.y});
  return TRUE;
}

extern "C" BOOL WINAPI LPtoDP(HDC dc, LPPOINT points, INT count)
{
  // The reverse of DPtoLP: the place of the window in the metafile is taken off again after the
  // conversion.
  const POINT origin = Entry(dc).deviceOrigin;
  for (INT i = 0; points && i < count; ++i)
  {
    const POINT d = ToDevice(dc, points[i]);
    points[i] = POINT{d.x - origin.x, d.y - origin.y};
  }
  return TRUE;
}

// ---- Clipping ----------------------------------------------------------------------------------------

extern "C" INT WINAPI SelectClipRgn(HDC dc, HRGN region)
{
  DcEntry& e = Entry(dc);
  if (!region)
  {
    // No region lifts the clip, and the whole surface is visible again.
    e.cur.hasClip = false;
    return SIMPLEREGION;
  }
  const Region* r = FindRegion(region);
  if (!r)
    return ERROR;
  // Region coordinates are device coordinates of the window.
  Region moved = *r;
  // Shifts a copy; the caller's region stays in window coordinates and may be changed or deleted
  // afterwards.
  OffsetRegion(moved, e.deviceOrigin.x, e.deviceOrigin.y);
  e.cur.hasClip = true;
  e.cur.clip = moved;
  return RegionKind(VisibleRegion(e));
}

extern "C" INT WINAPI ExtSelectClipRgn(HDC dc, HRGN region, INT mode)
{
  if (mode == RGN_COPY)
    return SelectClipRgn(dc, region);
  DcEntry& e = Entry(dc);
  const Region* r = FindRegion(region);
  if (!r)
    return ERROR;
  Region moved = *r;
  OffsetRegion(moved, e.deviceOrigin.x, e.deviceOrigin.y);
  // Combines with what is visible now, so without a clip the surface is the starting point.
  const Region current = VisibleRegion(e);
  e.cur.clip = CombineRegions(current, moved, mode);
  e.cur.hasClip = true;
  return RegionKind(VisibleRegion(e));
}

extern "C" INT WINAPI IntersectClipRect(HDC dc, INT left, INT top, INT right, INT bottom)
{
  DcEntry& e = Entry(dc);
  // The rectangle comes in logical coordinates and the clip is kept in device coordinates; the
  // conversion already includes the viewport origin, so deviceOrigin is not added.
  const RECT d = RectToDevice(dc, RECT{left, top, right, bottom});
  e.cur.clip = CombineRegions(VisibleRegion(e), RectRegion(d.left, d.top, d.right, d.bottom), RGN_AND);
  e.cur.hasClip = true;
  return RegionKind(e.cur.clip);
}

extern "C" INT WINAPI ExcludeClipRect(HDC dc, INT left, INT top, INT right, INT bottom)
{
  DcEntry& e = Entry(dc);
  const RECT d = RectToDevice(dc, RECT{left, top, right, bottom});
  e.cur.clip = CombineRegions(VisibleRegion(e), RectRegion(d.left, d.top, d.right, d.bottom), RGN_DIFF);
  e.cur.hasClip = true;
  return RegionKind(e.cur.clip);
}

extern "C" INT WINAPI OffsetClipRgn(HDC dc, INT dx, INT dy)
{
  DcEntry& e = Entry(dc);
  // Without a clip there is nothing to move; the surface stays where it is.
  if (!e.cur.hasClip)
    return SIMPLEREGION;
  OffsetRegion(e.cur.clip, dx, dy);
  return RegionKind(VisibleRegion(e));
}

extern "C" INT WINAPI GetClipBox(HDC dc, LPRECT rect)
{
  if (!rect)
    return ERROR;
  // The kind comes from the region in device coordinates, the box is given in logical ones. With
  // nothing visible the box is all zeros.
  const Region v = VisibleRegion(Entry(dc));
  ClipBoxLogical(dc, rect);
  return RegionKind(v);
}

extern "C" INT WINAPI GetClipRgn(HDC dc, HRGN region)
{
  const DcEntry& e = Entry(dc);
  Region* r = FindRegion(region);
  if (!r)
    return -1;
  if (!e.cur.hasClip)
    return 0;
  *r = e.cur.clip;
  // Undoes the shift of SelectClipRgn, so the caller gets window coordinates. The result is 1 for
  // a copied clip, 0 for none and -1 for an unknown region.
  OffsetRegion(*r, -e.deviceOrigin.x, -e.deviceOrigin.y);
  return 1;
}

extern "C" BOOL WINAPI PtVisible(HDC dc, INT x, INT y)
{
  const POINT d = ToDevice(dc, POINT{x, y});
  return RegionContains(VisibleRegion(Entry(dc)), d.x, d.y);
}

extern "C" BOOL WINAPI RectVisible(HDC dc, const RECT* rect)
{
  if (!rect)
    return FALSE;
  return RegionTouches(VisibleRegion(Entry(dc)), RectToDevice(dc, *rect));
}

// ---- Text ---------------------------------------------------------------------------------------------

extern "C" BOOL WINAPI OstrelGetTextExtentPoint32A(HDC dc, LPCSTR text, INT length, LPSIZE size)
{
  if (!size)
    return FALSE;
  const LOGFONTA& lf = Entry(dc).cur.font;
  // A null text has no width but still the height of a line.
  size->cx = FontTableTextWidth(lf, text ? text : "", text ? length : 0);
  size->cy = FontTableMetrics(lf).tmHeight;
  return TRUE;
}

extern "C" BOOL WINAPI GetTextExtentPointA(HDC dc, LPCSTR text, INT length, LPSIZE size)
{
  return OstrelGetTextExtentPoint32A(dc, text, length, size);
}

extern "C" BOOL WINAPI GetTextExtentExPointA(HDC dc, LPCSTR text, INT length, INT maxExtent, LPINT fit, LPINT dx,
                                             LPSIZE size)
{
  // Unlike the plain extent calls, this one accepts no negative length.
  if (!text || length < 0)
    return FALSE;
  const LOGFONTA& lf = Entry(dc).cur.font;
  int width = 0, count = 0;
  for (int i = 0; i < length;)
  {
    // Steps over one whole UTF-8 character, so the count never ends inside one.
    int j = i + 1;
    while (j < length && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80)
      ++j;
    const int w = FontTableTextWidth(lf, text + i, j - i);
    // The limit holds only when the caller asks for fit; a negative limit means no limit.
    if (fit && width + w > maxExtent && maxExtent >= 0)
      break;
    width += w;
    // All bytes of a character get the same running width, as dx is indexed by byte.
    for (int k = i; k < j; ++k)
      if (dx)
        dx[k] = width;
    count = j;
    i = j;
  }
  if (fit)
    *fit = count;
  if (size)
  {
    // The size is that of the whole text, not only of the part that fits.
    size->cx = FontTableTextWidth(lf, text, length);
    size->cy = FontTableMetrics(lf).tmHeight;
  }
  return TRUE;
}

extern "C" BOOL WINAPI GetCharWidth32A(HDC dc, UINT first, UINT last, LPINT widths)
{
  if (!widths || last < first)
    return FALSE;
  const LOGFONTA& lf = Entry(dc).cur.font;
  for (UINT c = first; c <= last; ++c)
  {
    const char ch = static_cast<char>(c);
    // From 0x80 on a single byte is no complete UTF-8 character, so the width of 'x' is given for
    // it.
    widths[c - first] = c < 0x80 ? FontTableTextWidth(lf, &ch, 1) : FontTableTextWidth(lf, "x", 1);
  }
  return TRUE;
}

extern "C" BOOL WINAPI OstrelGetTextMetricsA(HDC dc, TEXTMETRICA* metrics)
{
  if (!metrics)
    return FALSE;
  *metrics = FontTableMetrics(Entry(dc).cur.font);
  return TRUE;
}

extern "C" BOOL WINAPI OstrelExtTextOutA(HDC dc, INT x, INT y, UINT options, const RECT* rect, LPCSTR text,
                                         UINT length, const INT* dx)
{
  const std::string s = text ? std::string(text, length) : std::string();
  // Without spacings the font table places the text, which keeps it in step with the measuring
  // functions.
  if (!dx)
  {
    DrawWide(dc, x, y, options, rect, s);
    return TRUE;
  }
  // Spacings given per byte become spacings per character.
  std::u16string wide;
  FontTableAdvances(Entry(dc).cur.font, s.c_str(), static_cast<int>(s.size()), &wide, nullptr);
  std::vector<INT> spacing;
  // The spacing of a continuation byte is added to its character: "aü" with 5, 6 and 0 becomes 5
  // and 6.
  for (UINT i = 0; i < length; ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
      spacing.push_back(dx[i]);
    else if (!spacing.empty())
      spacing.back() += dx[i];
  // ExtTextOutW reads one spacing for each UTF-16 unit, so the counts must be equal.
  spacing.resize(wide.size(), 0);
  std::vector<WCHAR> w(wide.begin(), wide.end());
  w.push_back(0);
  const BOOL done = ExtTextOutW(dc, x, y, options, rect, w.data(), static_cast<UINT>(wide.size()), spacing.data());
  int width = 0;
  for (int d : spacing)
    width += d;
  WidenBoundsByText(dc, x, y, width);
  return done;
}

extern "C" BOOL WINAPI OstrelTextOutA(HDC dc, INT x, INT y, LPCSTR text, INT length)
{
  return OstrelExtTextOutA(dc, x, y, 0, nullptr, text, static_cast<UINT>(std::max(length, 0)), nullptr);
}

// Prepares the text, breaks it into lines, shortens them if asked, and then either only measures
// or draws line by line. The steps run in this order because each measures what the one before it
// leaves.
extern "C" INT WINAPI DrawTextA(HDC dc, LPCSTR text, INT length, LPRECT rect, UINT format)
{
  if (!text || !rect)
    return 0;
  std::string s = length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length));
  const LOGFONTA& lf = Entry(dc).cur.font;
  // Prefix signs go first, so that they count in no width.
  if (!(format & DT_NOPREFIX))
    s = StripPrefixes(s);
  if (format & DT_EXPANDTABS)
    s = ExpandTabs(s, lf);
  const int width = rect->right - rect->left;
  std::vector<Line_> lines = BreakLines(s, lf, format, width);
  if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS))
    for (Line_& l : lines)
    {
      l.text = WithEllipsis(l.text, lf, width);
      l.width = FontTableTextWidth(lf, l.text.c_str(), static_cast<int>(l.text.size()));
    }
  const int lineHeight = FontTableMetrics(lf).tmHeight;
  const int height = lineHeight * static_cast<int>(lines.size());
  // Measures only. With DT_WORDBREAK the width is kept unless a single long word needs more;
  // otherwise it shrinks or grows to the widest line.
  if (format & DT_CALCRECT)
  {
    int widest = 0;
    for (const Line_& l : lines)
      widest = std::max(widest, l.width);
    if (!(format & DT_WORDBREAK) || widest > width)
      rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return height;
  }
  int y = rect->top;
  // Vertical alignment applies to single lines only; several lines start at the top.
  if (format & DT_SINGLELINE)
  {
    if (format & DT_VCENTER)
      y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (format & DT_BOTTOM)
      y = rect->bottom - lineHeight;
  }
  RECT clip = *rect;
  // DT_NOCLIP lets the text run beyond the rectangle; otherwise it is cut to the rectangle and to
  // the clip box.
  const bool clipped = !(format & DT_NOCLIP);
  RECT box;
  if (clipped && ClipBoxLogical(dc, &box))
    IntersectRect(&clip, &clip, &box);
  for (const Line_& l : lines)
  {
    int x = rect->left;
    if (format & DT_CENTER)
      x = rect->left + (width - l.width) / 2;
    else if (format & DT_RIGHT)
      x = rect->right - l.width;
    if (!l.text.empty())
      DrawWide(dc, x, y, 0, nullptr, l.text, clipped ? &clip : nullptr);
    y += lineHeight;
  }
  // A single line reports how far its lower edge lies below the top. Centred in 20 pixels with a
  // height of 13 it starts at 3 and gives 16.
  return (format & DT_SINGLELINE) ? y - rect->top : height;
}

extern "C" INT WINAPI DrawTextExA(HDC dc, LPSTR text, INT length, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params)
{
  (void)params;
  return DrawTextA(dc, text, length, rect, format);
}

extern "C" LONG WINAPI TabbedTextOutA(HDC dc, INT x, INT y, LPCSTR text, INT count, INT tabs, const INT* positions,
                                      INT origin)
{
  (void)tabs;
  (void)positions;
  (void)origin;
  // A null text is taken as empty whatever the count.
  const std::string s = ExpandTabs(std::string(text ? text : "", text ? static_cast<std::size_t>(count) : 0),
                                   Entry(dc).cur.font);
  DrawWide(dc, x, y, 0, nullptr, s);
  SIZE size;
  OstrelGetTextExtentPoint32A(dc, s.c_str(), static_cast<INT>(s.size()), &size);
  // The width goes into the low word and the height into the high word.
  return MAKELONG(size.cx, size.cy);
}

extern "C" DWORD WINAPI GetTabbedTextExtentA(HDC dc, LPCSTR text, INT count, INT tabs, const INT* positions)
{
  (void)tabs;
  (void)positions;
  const std::string s = ExpandTabs(std::string(text ? text : "", text ? static_cast<std::size_t>(count) : 0),
                                   Entry(dc).cur.font);
  SIZE size;
  OstrelGetTextExtentPoint32A(dc, s.c_str(), static_cast<INT>(s.size()), &size);
  return static_cast<DWORD>(MAKELONG(size.cx, size.cy));
}

void winlayer::DrawControlText(HDC dc, HWND hWnd, const std::string& text, RECT rect, UINT format, bool enabled)
{
  const HFONT font = CreateFontIndirectA(&static_cast<const LOGFONTA&>(FontOfWindow(hWnd)));
  // Selected through this layer, not through libEMF alone, because DrawTextA measures with the
  // font recorded in the entry.
  const HGDIOBJ old = OstrelSelectObject(dc, font);
  const int oldMode = OstrelSetBkMode(dc, TRANSPARENT);
  // Only a disabled control changes the text colour, and only then is it put back below.
  const COLORREF oldColour = enabled ? Entry(dc).cur.text : OstrelSetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  DrawTextA(dc, text.c_str(), static_cast<INT>(text.size()), &rect, format);
  if (!enabled)
    OstrelSetTextColor(dc, oldColour);
  OstrelSetBkMode(dc, oldMode);
  OstrelSelectObject(dc, old);
  DeleteObject(font);
}

// ---- Rectangles, edges, frame controls ------------------------------------------------------------------

extern "C" INT WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
  // An empty rectangle is a success with nothing to draw; only a null one fails.
  if (!rect || rect->right <= rect->left || rect->bottom <= rect->top)
    return rect != nullptr;
  Fill(dc, *rect, ResolveBrush(brush));
  return TRUE;
}

extern "C" INT WINAPI FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
  if (!rect || rect->right <= rect->left || rect->bottom <= rect->top)
    return FALSE;
  brush = ResolveBrush(brush);
  const RECT& r = *rect;
  // Four strips one pixel thick, all inside the rectangle, as right and bottom are exclusive.
  Fill(dc, RECT{r.left, r.top, r.right, r.top + 1}, brush);
  Fill(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, brush);
  Fill(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, brush);
  Fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, brush);
  return TRUE;
}

extern "C" BOOL WINAPI InvertRect(HDC dc, const RECT* rect)
{
  (void)dc;
  return rect != nullptr;
}

extern "C" BOOL WINAPI DrawFocusRect(HDC dc, const RECT* rect)
{
  if (!rect)
    return FALSE;
  const HPEN pen = CreatePen(PS_DOT, 1, GetSysColor(COLOR_WINDOWTEXT));
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  // The empty brush leaves what lies inside the rectangle visible.
  const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, rect->left, rect->top, rect->right, rect->bottom);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  return TRUE;
}

extern "C" BOOL WINAPI DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags)
{
  if (!rect)
    return FALSE;
  RECT r = *rect;
  const COLORREF light = GetSysColor(COLOR_3DHILIGHT), shadow = GetSysColor(COLOR_3DSHADOW);
  const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW), face = GetSysColor(COLOR_3DLIGHT);
  // Outer line, then inner line; raised edges are light at the top left.
  struct Pass
  {
    bool present;
    COLORREF topLeft, bottomRight;
  };
  // An edge such as EDGE_RAISED has both an outer and an inner part; each becomes one pass with a
  // colour for the top left and one for the bottom right.
  const Pass passes[2] = {
      {(edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) != 0, (edge & BDR_RAISEDOUTER) ? face : shadow,
       (edge & BDR_RAISEDOUTER) ? dark : light},
      {(edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) != 0, (edge & BDR_RAISEDINNER) ? light : dark,
       (edge & BDR_RAISEDINNER) ? shadow : face},
  };
  for (const Pass& p : passes)
  {
    // A rectangle used up by the first pass has no room for the second.
    if (!p.present || r.right - r.left < 1 || r.bottom - r.top < 1)
      continue;
    if (flags & BF_TOP)
      Line(dc, r.left, r.top, r.right, r.top, p.topLeft);
    if (flags & BF_LEFT)
      Line(dc, r.left, r.top, r.left, r.bottom, p.topLeft);
    if (flags & BF_BOTTOM)
      Line(dc, r.left, r.bottom - 1, r.right, r.bottom - 1, p.bottomRight);
    if (flags & BF_RIGHT)
      Line(dc, r.right - 1, r.top, r.right - 1, r.bottom, p.bottomRight);
    // Each side drawn moves inwards by a pixel, so the next pass lies inside this one and r ends
    // as the free interior.
    if (flags & BF_TOP)
      ++r.top;
    if (flags & BF_LEFT)
      ++r.left;
    if (flags & BF_BOTTOM)
      --r.bottom;
    if (flags & BF_RIGHT)
      --r.right;
  }
  if (flags & BF_MIDDLE)
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  // Only on request does the caller get the interior back.
  if (flags & BF_ADJUST)
    *rect = r;
  return TRUE;
}

extern "C" BOOL WINAPI DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state)
{
  if (!rect)
    return FALSE;
  RECT r = *rect;
  const bool inactive = (state & DFCS_INACTIVE) != 0;
  // The low bits name the kind of button and the higher ones its state. The push button is tested
  // first, then the radio button; any other kind is drawn as a check box.
  if (type == DFC_BUTTON && (state & 0x1F) == DFCS_BUTTONPUSH)
  {
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &r, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    return TRUE;
  }
  if (type == DFC_BUTTON && (state & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE)))
  {
    const HBRUSH back = GetSysColorBrush(inactive ? COLOR_BTNFACE : COLOR_WINDOW);
    const HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    const HGDIOBJ oldBrush = SelectObject(dc, back);
    Ellipse(dc, r.left, r.top, r.right, r.bottom);
    if (state & DFCS_CHECKED)
    {
      // The dot fills the middle third: at 13 pixels it begins 4 from the left. The added 1 makes
      // up for the edge that is not drawn without a pen.
      const int w = r.right - r.left, h = r.bottom - r.top;
      const HBRUSH dot = GetSysColorBrush(inactive ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
      SelectObject(dc, GetStockObject(NULL_PEN));
      SelectObject(dc, dot);
      Ellipse(dc, r.left + w / 3, r.top + h / 3, r.right - w / 3 + 1, r.bottom - h / 3 + 1);
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    return TRUE;
  }
  if (type == DFC_BUTTON)
  {
    // A check box: a framed square, with a tick when checked.
    FillRect(dc, &r, GetSysColorBrush(inactive ? COLOR_BTNFACE : COLOR_WINDOW));
    FrameRect(dc, &r, GetSysColorBrush(COLOR_3DSHADOW));
    if (state & DFCS_CHECKED)
    {
      const int w = r.right - r.left, h = r.bottom - r.top;
      const COLORREF c = GetSysColor(inactive ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
      const HPEN pen = CreatePen(PS_SOLID, std::max(1, w / 8), c);
      const HGDIOBJ old = SelectObject(dc, pen);
      // The tick runs through three points; in a box of 13 pixels these are (3, 6), (5, 9) and (9,
      // 3).
      MoveToEx(dc, r.left + w / 4, r.top + h / 2, nullptr);
      LineTo(dc, r.left + w * 2 / 5, r.top + h * 7 / 10);
      LineTo(dc, r.left + w * 3 / 4, r.top + h / 4);
      SelectObject(dc, old);
      DeleteObject(pen);
    }
    return TRUE;
  }
  if (type == DFC_SCROLL)
  {
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &r, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // Half the base of the arrow is a quarter of the shorter side, but at least 2: a button of 17
    // pixels gets 4.
    const int s = std::max(2, std::min(r.right - r.left, r.bottom - r.top) / 4);
    POINT tri[3];
    switch (state & 0x1F)
    {
    case DFCS_SCROLLUP: tri[0] = {cx - s, cy + s / 2}; tri[1] = {cx + s, cy + s / 2}; tri[2] = {cx, cy - s / 2}; break;
    case DFCS_SCROLLLEFT: tri[0] = {cx + s / 2, cy - s}; tri[1] = {cx + s / 2, cy + s}; tri[2] = {cx - s / 2, cy}; break;
    case DFCS_SCROLLRIGHT: tri[0] = {cx - s / 2, cy - s}; tri[1] = {cx - s / 2, cy + s}; tri[2] = {cx + s / 2, cy}; break;
    // The arrow down serves every scroll kind not named above.
    default: tri[0] = {cx - s, cy - s / 2}; tri[1] = {cx + s, cy - s / 2}; tri[2] = {cx, cy + s / 2}; break;
    }
    const HBRUSH arrow = GetSysColorBrush(inactive ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    const HGDIOBJ oldBrush = SelectObject(dc, arrow);
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, tri, 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    return TRUE;
  }
  // All other types get a plain raised face.
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
  return TRUE;
}

extern "C" BOOL WINAPI PatBlt(HDC dc, INT x, INT y, INT width, INT height, DWORD rop)
{
  RECT r{x, y, x + width, y + height};
  // A negative width or height extends to the left or upwards, so the sides are put in order
  // first.
  if (r.left > r.right)
    std::swap(r.left, r.right);
  if (r.top > r.bottom)
    std::swap(r.top, r.bottom);
  // Three raster operations are plain fills; PATCOPY takes the brush that OstrelSelectObject
  // recorded.
  if (rop == BLACKNESS)
    Fill(dc, r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  else if (rop == WHITENESS)
    Fill(dc, r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  else if (rop == PATCOPY)
    Fill(dc, r, static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
  return TRUE;
}

// Without pixels there is nothing to copy; what is drawn reaches a metafile directly.
extern "C" BOOL WINAPI BitBlt(HDC dst, INT x, INT y, INT width, INT height, HDC src, INT sx, INT sy, DWORD rop)
{
  (void)dst, (void)x, (void)y, (void)width, (void)height, (void)src, (void)sx, (void)sy, (void)rop;
  return TRUE;
}

// ---- Bitmaps -----------------------------------------------------------------------------------------------

extern "C" HBITMAP WINAPI CreateBitmap(INT width, INT height, UINT planes, UINT bits, LPCVOID data)
{
  if (width < 0 || height < 0)
    return 0;
  const HBITMAP h = G().nextBitmap++;
  // Zero planes or bits count as one.
  Bitmap b{width, height, static_cast<int>(planes ? planes : 1), static_cast<int>(bits ? bits : 1), {}};
  // Only 32-bit data is kept. Its rows need no padding, so the pixels form one block of width
  // times height; other bitmaps have just their size.
  if (data && b.bits == 32)
  {
    const auto* p = static_cast<const std::uint32_t*>(data);
    b.pixels.assign(p, p + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  }
  G().bitmaps[h] = std::move(b);
  return h;
}

extern "C" HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* bm)
{
  return bm ? CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits) : 0;
}

extern "C" HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, INT width, INT height)
{
  (void)dc;
  return CreateBitmap(width, height, 1, 32, nullptr);
}

bool winlayer::BitmapPixels(HBITMAP bitmap, int* width, int* height, std::vector<std::uint32_t>* pixels)
{
  auto it = G().bitmaps.find(bitmap);
  if (it == G().bitmaps.end())
    return false;
  *width = it->second.width;
  *height = it->second.height;
  // Stays empty for a bitmap made without 32-bit data. The two size pointers must not be null, the
  // pixels may be.
  if (pixels)
    *pixels = it->second.pixels;
  return true;
}

HBITMAP winlayer::SelectedBitmap(HDC dc)
{
  // Looks the context up without Entry, so that asking about an unknown handle does not create it.
  auto it = G().dcs.find(dc);
  return it == G().dcs.end() ? 0 : it->second.cur.bitmap;
}

extern "C" HANDLE WINAPI LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, INT cx, INT cy, UINT flags)
{
  (void)instance, (void)name, (void)type, (void)cx, (void)cy, (void)flags;
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return 0;
}

extern "C" BOOL WINAPI DrawIcon(HDC dc, INT x, INT y, HICON icon)
{
  (void)dc, (void)x, (void)y, (void)icon;
  return TRUE;
}

// ---- System colours and metrics -------------------------------------------------------------------------------

extern "C" COLORREF WINAPI GetSysColor(INT index)
{
  // The position is the COLOR_ index, so the order must stay. The bytes run blue, green, red:
  // 0xFF9933 is red 0x33, green 0x99 and blue 0xFF.
  static const COLORREF colours[] = {
      0xC8C8C8, // COLOR_SCROLLBAR
      0x000000, // COLOR_BACKGROUND
      0xD1B499, // COLOR_ACTIVECAPTION
      0xDBCDBF, // COLOR_INACTIVECAPTION
      0xF0F0F0, // COLOR_MENU
      0xFFFFFF, // COLOR_WINDOW
      0x646464, // COLOR_WINDOWFRAME
      0x000000, // COLOR_MENUTEXT
      0x000000, // COLOR_WINDOWTEXT
      0x000000, // COLOR_CAPTIONTEXT
      0xB4B4B4, // COLOR_ACTIVEBORDER
      0xFCF7F4, // COLOR_INACTIVEBORDER
      0xABABAB, // COLOR_APPWORKSPACE
      0xFF9933, // COLOR_HIGHLIGHT
      0xFFFFFF, // COLOR_HIGHLIGHTTEXT
      0xF0F0F0, // COLOR_BTNFACE
      0xA0A0A0, // COLOR_BTNSHADOW
      0x6D6D6D, // COLOR_GRAYTEXT
      0x000000, // COLOR_BTNTEXT
      0x000000, // COLOR_INACTIVECAPTIONTEXT
      0xFFFFFF, // COLOR_BTNHIGHLIGHT
      0x696969, // COLOR_3DDKSHADOW
      0xE3E3E3, // COLOR_3DLIGHT
      0x000000, // COLOR_INFOTEXT
      0xE1FFFF, // COLOR_INFOBK
      0xC0C0C0, // 25
      0xCC6600, // COLOR_HOTLIGHT
      0xEAD1B9, // COLOR_GRADIENTACTIVECAPTION
      0xF2E4D7, // COLOR_GRADIENTINACTIVECAPTION
      0xFF9933, // COLOR_MENUHILIGHT
      0xF0F0F0, // COLOR_MENUBAR
  };
  // An index outside the table gives black.
  if (index < 0 || index >= static_cast<INT>(sizeof colours / sizeof colours[0]))
    return 0;
  return colours[index];
}

extern "C" HBRUSH WINAPI GetSysColorBrush(INT index)
{
  // One brush per index, made on first use and then shared; callers need not delete it, and doing
  // so leaves it in place.
  auto it = G().sysBrushes.find(index);
  if (it != G().sysBrushes.end())
    return it->second;
  const HBRUSH brush = CreateSolidBrush(GetSysColor(index));
  G().sysBrushes[index] = brush;
  return brush;
}

extern "C" INT WINAPI GetSystemMetrics(INT index)
{
  // Fixed values instead of those of the real screen, so that sizes derived from them come out the
  // same everywhere. An index not listed gives 0.
  switch (index)
  {
  case SM_CXSCREEN: return 1920;
  case SM_CYSCREEN: return 1080;
  case SM_CXVSCROLL: return 17;
  case SM_CYHSCROLL: return 17;
  case SM_CYCAPTION: return 23;
  case SM_CXBORDER: return 1;
  case SM_CYBORDER: return 1;
  case SM_CXDLGFRAME: return 3;
  case SM_CYDLGFRAME: return 3;
  case SM_CYVTHUMB: return 17;
  case SM_CXHTHUMB: return 17;
  case SM_CXICON: return 32;
  case SM_CYICON: return 32;
  case SM_CXCURSOR: return 32;
  case SM_CYCURSOR: return 32;
  case SM_CYMENU: return 20;
  case SM_CXFULLSCREEN: return 1920;
  case SM_CYFULLSCREEN: return 1017;
  case SM_CYVSCROLL: return 17;
  case SM_CXHSCROLL: return 17;
  case SM_CXMIN: return 136;
  case SM_CYMIN: return 39;
  case SM_CXSIZE: return 36;
  case SM_CYSIZE: return 22;
  case SM_CXFRAME: return 4;
  case SM_CYFRAME: return 4;
  case SM_CXMINTRACK: return 136;
  case SM_CYMINTRACK: return 39;
  case SM_CXDOUBLECLK: return 4;
  case SM_CYDOUBLECLK: return 4;
  case SM_CXEDGE: return 2;
  case SM_CYEDGE: return 2;
  case SM_CXSMICON: return 16;
  case SM_CYSMICON: return 16;
  case SM_CYSMCAPTION: return 17;
  case SM_CXMENUCHECK: return 13;
  case SM_CYMENUCHECK: return 13;
  case SM_CXDRAG: return 4;
  case SM_CYDRAG: return 4;
  case SM_MOUSEPRESENT: return 1;
  case SM_CMOUSEBUTTONS: return 3;
  case SM_CXFOCUSBORDER: return 1;
  case SM_CYFOCUSBORDER: return 1;
  default: return 0;
  }
}

extern "C" BOOL WINAPI SystemParametersInfoA(UINT action, UINT param, LPVOID data, UINT winIni)
{
  (void)param;
  (void)winIni;
  if (action == SPI_GETWORKAREA && data)
  {
    *static_cast<RECT*>(data) = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)};
    return TRUE;
  }
  if (action == SPI_GETNONCLIENTMETRICS && data)
  {
    // The caller's cbSize is not touched or checked.
    NONCLIENTMETRICSA* m = static_cast<NONCLIENTMETRICSA*>(data);
    LOGFONTA lf{};
    StockFontLogFont(GetStockObject(DEFAULT_GUI_FONT), &lf);
    // strncpy fills the rest of the array with zeros, so nothing of the stock name remains.
    std::strncpy(lf.lfFaceName, "Segoe UI", LF_FACESIZE - 1);
    lf.lfHeight = -12;
    m->iBorderWidth = 1;
    m->iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    m->iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    m->iCaptionWidth = GetSystemMetrics(SM_CXSIZE);
    m->iCaptionHeight = GetSystemMetrics(SM_CYSIZE);
    m->lfCaptionFont = m->lfSmCaptionFont = m->lfMenuFont = m->lfStatusFont = m->lfMessageFont = lf;
    m->iSmCaptionWidth = 22;
    m->iSmCaptionHeight = 22;
    m->iMenuWidth = 19;
    m->iMenuHeight = 19;
    return TRUE;
  }
  if (action == SPI_GETICONTITLELOGFONT && data)
  {
    StockFontLogFont(GetStockObject(DEFAULT_GUI_FONT), static_cast<LOGFONTA*>(data));
    return TRUE;
  }
  return FALSE;
}

// ---- Rectangles ---------------------------------------------------------------------------------------------

extern "C" BOOL WINAPI SetRect(LPRECT r, INT left, INT top, INT right, INT bottom)
{
  if (!r)
    return FALSE;
  *r = RECT{left, top, right, bottom};
  return TRUE;
}

extern "C" BOOL WINAPI SetRectEmpty(LPRECT r)
{
  return SetRect(r, 0, 0, 0, 0);
}

extern "C" BOOL WINAPI CopyRect(RECT* dst, const RECT* src)
{
  if (!dst || !src)
    return FALSE;
  *dst = *src;
  return TRUE;
}

extern "C" BOOL WINAPI IsRectEmpty(const RECT* r)
{
  // A null rectangle counts as empty, and so does one with swapped sides.
  return !r || r->right <= r->left || r->bottom <= r->top;
}

extern "C" BOOL WINAPI EqualRect(const RECT* a, const RECT* b)
{
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

extern "C" BOOL WINAPI PtInRect(const RECT* r, POINT p)
{
  // The left and top edges belong to the rectangle, the right and bottom ones do not.
  return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

extern "C" BOOL WINAPI OffsetRect(LPRECT r, INT dx, INT dy)
{
  if (!r)
    return FALSE;
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
  return TRUE;
}

extern "C" BOOL WINAPI InflateRect(LPRECT r, INT dx, INT dy)
{
  if (!r)
    return FALSE;
  r->left -= dx;
  r->right += dx;
  r->top -= dy;
  r->bottom += dy;
  return TRUE;
}

extern "C" BOOL WINAPI IntersectRect(LPRECT dst, const RECT* a, const RECT* b)
{
  if (!dst || !a || !b)
    return FALSE;
  // Computed before dst is written, so dst may be one of the inputs, as in Fill.
  const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
               std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(a) || IsRectEmpty(b) || IsRectEmpty(&r))
  {
    *dst = RECT{0, 0, 0, 0};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

extern "C" BOOL WINAPI UnionRect(LPRECT dst, const RECT* a, const RECT* b)
{
  if (!dst || !a || !b)
    return FALSE;
  if (IsRectEmpty(a) && IsRectEmpty(b))
  {
    *dst = RECT{0, 0, 0, 0};
    return FALSE;
  }
  // An empty rectangle adds nothing; its coordinates would otherwise stretch the result.
  if (IsRectEmpty(a))
    *dst = *b;
  else if (IsRectEmpty(b))
    *dst = *a;
  else
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  return TRUE;
}

extern "C" BOOL WINAPI SubtractRect(LPRECT dst, const RECT* a, const RECT* b)
{
  if (!dst || !a || !b)
    return FALSE;
  RECT r = *a, both;
  if (IntersectRect(&both, a, b))
  {
    // The result must stay a rectangle, so a piece is cut only where b spans a completely in one
    // direction and reaches one of its edges. Taking (0, 0, 4, 10) from (0, 0, 10, 10) leaves (4,
    // 0, 10, 10); a hole in the middle changes nothing.
    if (both.top == r.top && both.bottom == r.bottom)
    {
      if (both.left == r.left)
        r.left = both.right;
      else if (both.right == r.right)
        r.right = both.left;
    }
    else if (both.left == r.left && both.right == r.right)
    {
      if (both.top == r.top)
        r.top = both.bottom;
      else if (both.bottom == r.bottom)
        r.bottom = both.top;
    }
  }
  *dst = r;
  // If b covers a completely, the left side moves to the right one and the result is empty.
  return !IsRectEmpty(&r);
}

// ---- Painting windows into a metafile -----------------------------------------------------------------------

namespace
{
// Paints a window and then its children into one context; origin is where the client area lies in
// the metafile. A hidden window ends the walk, so its children are not painted either.
void PaintTree(HWND h, HDC dc, POINT origin)
{
  const Window* w = Find(h);
  if (!w || !(w->style & WS_VISIBLE))
    return;
  const int level = OstrelSaveDC(dc);
  // Must happen before WM_PAINT, as BeginPaint finds the context through this entry.
  G().targets.push_back(GdiTable::Target{h, dc, origin});
  // Marks the whole client area together with its background, so that the window paints all of
  // itself and not only what was out of date.
  InvalidateRect(h, nullptr, TRUE);
  SendMessageA(h, WM_PAINT, 0, 0);
  // The handler may have destroyed the window, so it is looked up again before it is used.
  if (Window* now = Find(h))
    now->hasUpdate = now->erase = false;
  G().targets.pop_back();
  OstrelRestoreDC(dc, level);
  // Not part of the saved state, so restoring does not reset it. The borders of the children are
  // drawn relative to the metafile.
  Entry(dc).deviceOrigin = POINT{0, 0};
  w = Find(h);
  if (!w)
    return;
  // A copy, because painting a child can change the list.
  const std::vector<HWND> children = w->children;
  // Bottom of the z-order first, so that the top child is painted last.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
  {
    const Window* c = Find(*it);
    if (!c || !(c->style & WS_VISIBLE))
      continue;
    // A child's rectangle counts from the client area of its parent; adding origin gives its place
    // in the metafile.
    RECT frame = c->rect;
    OffsetRect(&frame, origin.x, origin.y);
    const RECT in = NonClientInsets(*c);
    if (c->exStyle & WS_EX_CLIENTEDGE)
      DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
    else if (c->style & WS_BORDER)
      FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
    // The client area of the child begins inside its border: with origin 10, left 5 and an inset
    // of 2, it starts at 17.
    PaintTree(*it, dc, POINT{frame.left + in.left, frame.top + in.top});
  }
}
}

BOOL PaintWindowInto(HWND hWnd, HDC dc)
{
  if (!Find(hWnd) || !dc)
    return FALSE;
  PaintTree(hWnd, dc, POINT{0, 0});
  return TRUE;
}

BOOL SaveWindowAsMetafile(HWND hWnd, const char* path)
{
  RECT rc;
  if (!path || !*path || !GetClientRect(hWnd, &rc))
  {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // A window without area still gives a picture of one pixel.
  const int width = std::max<int>(rc.right, 1), height = std::max<int>(rc.bottom, 1);
  // The frame is given in hundredths of a millimetre of libEMF's reference device (1024 pixels on
  // 320 mm), in which the metafile's coordinates are taken.
  const RECT frame{0, 0, width * kReferenceMm100X / kReferencePixelsX, height * kReferenceMm100Y / kReferencePixelsY};
  // The description is two texts, each ended by a zero, with one more zero at the end that the
  // literal adds itself.
  const HDC dc = CreateEnhMetaFileA(0, path, &frame, "Ostrel\0Window\0");
  if (!dc)
    return FALSE;
  // Set from the pixels, as the way through the frame can lose one: 101 pixels make 3156
  // hundredths, which turn back into 100.
  Entry(dc).surface = RECT{0, 0, width, height};
  PaintWindowInto(hWnd, dc);
  const HENHMETAFILE mf = CloseEnhMetaFile(dc);
  if (!mf)
    return FALSE;
  // Frees the handle only; the file at path stays.
  DeleteEnhMetaFile(mf);
  return TRUE;
}

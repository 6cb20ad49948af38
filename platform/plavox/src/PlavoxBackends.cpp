// The back ends of the scenes: enhanced metafile through the metafile GDI, PNG and BMP through
// cairo, SVG as text. Each writes a temporary file of an unforeseeable name beside the target and
// renames it over the target (a link of the target's name is replaced, never written through).
#include "PlavoxRender.h"

#include "file_save.h"
#include "winapi_layer.h"
#include <windows.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace
{
constexpr const char* kSource = "Plavox";

// path is passed as it came, so the message names the target the caller asked for and not the
// temporary file.
void LogFailure(const char* what, const std::string& path)
{
  const std::string text = std::string(what) + " could not be written: " + path;
  WriteMessageLog(kSource, text.c_str());
}

// The whole picture file: write fills the temporary file, which then replaces the target. A
// picture is a working file or an output to look at, so it is not synced like a document.
template <class Write> bool SavePicture(const std::string& path, const char* what, Write write)
{
  // A null file skips both write and the close, and ends in the failure log below.
  std::string temporary;
  std::FILE* file = OstrelCreateBeside(path, temporary);
  bool ok = file && write(file);
  // std::fclose stands before ok, so the file is closed even when write failed. Its result counts
  // too, because buffered bytes may reach the disk only at the close and a full disk can show up
  // first there.
  ok = file && std::fclose(file) == 0 && ok;
  if (ok && std::rename(temporary.c_str(), path.c_str()) == 0)
    return true;
  // Reached when any step failed, the rename included, so no half-written temporary stays behind.
  // The target has not been touched at this point.
  if (!temporary.empty())
    std::remove(temporary.c_str());
  LogFailure(what, path);
  return false;
}

// An empty block counts as written without calling std::fwrite; otherwise a short count is a
// failure.
bool WriteAll(std::FILE* file, const void* data, std::size_t size)
{
  return size == 0 || std::fwrite(data, 1, size, file) == size;
}

// The form cairo wants for its PNG stream: closure is the std::FILE* that PlavoxWritePng hands
// over, and the error status makes cairo stop and report the failure to it.
cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length)
{
  return WriteAll(static_cast<std::FILE*>(closure), data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// ---- cairo ----

void SetColour(cairo_t* cr, COLORREF c)
{
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// Draws the items in list order, later ones over earlier ones, and returns a surface that the
// caller must destroy. A width or height below 1 is raised to 1, so an empty scene still gives a
// picture of one pixel.
cairo_surface_t* Paint(const PlavoxScene& scene)
{
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, scene.width), std::max(1, scene.height));
  cairo_t* cr = cairo_create(surface);
  SetColour(cr, scene.background);
  cairo_paint(cr);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (const PlavoxSceneItem& it : scene.items)
  {
    SetColour(cr, it.colour);
    if (it.type == PlavoxSceneItem::kText)
    {
      if (it.height <= 0 || it.text.empty())
        continue;
      // The text's translation, rotation and scale must not leak into the next item, hence the
      // save and restore around them. The order matters: the scale comes after the rotation and so
      // acts along the baseline, whatever the angle.
      cairo_save(cr);
      cairo_set_font_size(cr, it.height);
      cairo_text_extents_t ext;
      cairo_text_extents(cr, it.text.c_str(), &ext);
      cairo_translate(cr, it.x, it.y);
      // cairo turns from +x towards +y, which is clockwise with y pointing down, while the item's
      // angle runs counterclockwise in degrees; hence the minus sign. An angle of 90 makes the
      // text read upwards.
      cairo_rotate(cr, -it.angle * 3.14159265358979323846 / 180.0);
      // The table's width holds: the glyphs are stretched to it, so every back end agrees.
      if (ext.x_advance > 0 && it.width > 0)
        cairo_scale(cr, it.width / ext.x_advance, 1.0);
      // The origin is now the item's anchor on the baseline. If the measured advance is 48 and the
      // table's width 60, the scale of 1.25 makes the text end 60 pixels along.
      cairo_move_to(cr, 0, 0);
      cairo_show_text(cr, it.text.c_str());
      cairo_restore(cr);
      continue;
    }
    if (it.points.empty())
      continue;
    // The path is not part of what cairo_restore brings back, so a current point left by an
    // earlier text would still be there without this.
    cairo_new_path(cr);
    cairo_move_to(cr, it.points[0].x, it.points[0].y);
    for (std::size_t i = 1; i < it.points.size(); ++i)
      cairo_line_to(cr, it.points[i].x, it.points[i].y);
    if (it.closed)
      cairo_close_path(cr);
    if (it.filled)
    {
      // The path is kept for the stroke that follows. The thin outline in the same colour widens
      // the face by a quarter of a pixel on each side, which covers the faint seams that
      // antialiasing leaves between adjoining faces.
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
      continue;
    }
    cairo_set_line_width(cr, it.penWidth);
    const double dashDot[] = {8.0, 3.0, 2.0, 3.0}, dashed[] = {6.0, 4.0};
    if (it.dash == 1)
      cairo_set_dash(cr, dashDot, 4, 0);
    else if (it.dash == 2)
      cairo_set_dash(cr, dashed, 2, 0);
    cairo_stroke(cr);
    // The dash pattern stays set in the context. Without this reset the next solid line, or the
    // outline of the next filled face, would come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  cairo_destroy(cr);
  // Drawing must be finished before the pixels are read directly, as PlavoxWriteBmp does. The
  // context held its own reference, so the surface outlives cairo_destroy.
  cairo_surface_flush(surface);
  return surface;
}

// Appends the low byte first, the order bitmap files use, whatever the machine's own order: 24
// becomes 18 00 in hex.
void Put16(std::string& b, unsigned v)
{
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>((v >> 8) & 0xFF);
}
// Low half first, so 54 becomes 36 00 00 00 in hex.
void Put32(std::string& b, unsigned v)
{
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// ---- SVG ----

std::string Escape(const std::string& s)
{
  // Each character is looked at once, so the ampersand of an entity just added is not escaped
  // again.
  std::string out;
  for (char c : s)
    switch (c)
    {
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '&': out += "&amp;"; break;
    case '"': out += "&quot;"; break;
    default: out += c;
    }
  return out;
}

// A COLORREF keeps red in its lowest byte, so the value cannot be printed as one hex number; the
// parts are taken out singly. RGB(255, 128, 0) gives #ff8000, which with its terminator fills the
// 8 bytes exactly.
std::string Hex(COLORREF c)
{
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
  return buf;
}

std::string N(double v)
{
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}
} // namespace

bool PlavoxWritePng(const PlavoxScene& scene, const std::string& path)
{
  if (path.empty())
    return false;
  cairo_surface_t* surface = Paint(scene);
  const bool ok = SavePicture(path, "PNG", [&](std::FILE* file) {
    return cairo_surface_write_to_png_stream(surface, WriteToFile, file) == CAIRO_STATUS_SUCCESS;
  });
  // The surface is needed until SavePicture has returned, since the lambda encodes it while the
  // file is open.
  cairo_surface_destroy(surface);
  return ok;
}

bool PlavoxWriteBmp(const PlavoxScene& scene, const std::string& path)
{
  if (path.empty())
    return false;
  cairo_surface_t* surface = Paint(scene);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes (15
  // + 3) / 4 * 4 = 16.
  const int row = (w * 3 + 3) / 4 * 4;
  std::string b;
  b.reserve(54 + static_cast<std::size_t>(row) * static_cast<std::size_t>(h));
  // The file header of 14 bytes and the info header of 40 make the 54 at which the pixels start.
  // The fields have no padding between them, so they are appended one by one in this order.
  b += "BM";
  Put32(b, static_cast<unsigned>(54 + row * h));
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<unsigned>(w));
  Put32(b, static_cast<unsigned>(h)); // bottom-up rows
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);
  Put32(b, static_cast<unsigned>(row * h));
  Put32(b, 3780); // 96 dpi
  Put32(b, 3780);
  Put32(b, 0);
  Put32(b, 0);
  const std::size_t header = b.size();
  // The zeros also serve as the padding at the end of each row, which the loop below does not
  // write.
  b.resize(header + static_cast<std::size_t>(row) * static_cast<std::size_t>(h), '\0');
  char* out = b.data() + header;
  // The height in the header is positive, so the file's first row is the lowest of the picture; y
  // therefore runs down while out runs up.
  for (int y = h - 1; y >= 0; --y, out += row)
  {
    const unsigned char* line = data + static_cast<std::ptrdiff_t>(y) * stride;
    // The fourth byte, alpha, is dropped. Paint covers the surface with an opaque background
    // first, so cairo's premultiplied colours equal the plain ones here.
    for (int x = 0; x < w; ++x)
    {
      // ARGB32 in native (little-endian) order is B, G, R, A: what a 24-bit bitmap wants.
      out[3 * x] = static_cast<char>(line[4 * x]);
      out[3 * x + 1] = static_cast<char>(line[4 * x + 1]);
      out[3 * x + 2] = static_cast<char>(line[4 * x + 2]);
    }
  }
  cairo_surface_destroy(surface);
  return SavePicture(path, "Bitmap", [&](std::FILE* file) { return WriteAll(file, b.data(), b.size()); });
}

bool PlavoxWriteSvg(const PlavoxScene& scene, const std::string& path)
{
  if (path.empty())
    return false;
  std::ostringstream s;
  s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << scene.width << "\" height=\"" << scene.height
    << "\" viewBox=\"0 0 " << scene.width << ' ' << scene.height << "\">\n"
    << "<rect width=\"100%\" height=\"100%\" fill=\"" << Hex(scene.background) << "\"/>\n";
  for (const PlavoxSceneItem& it : scene.items)
  {
    if (it.type == PlavoxSceneItem::kText)
    {
      if (it.height <= 0 || it.text.empty())
        continue;
      s << "<text x=\"" << N(it.x) << "\" y=\"" << N(it.y) << "\"";
      // Like cairo, SVG turns clockwise for positive angles, hence the minus. The anchor is given
      // as the centre; without it the text would swing about the picture's corner.
      if (it.angle != 0)
        s << " transform=\"rotate(" << N(-it.angle) << ' ' << N(it.x) << ' ' << N(it.y) << ")\"";
      // textLength together with spacingAndGlyphs stretches the glyphs to the item's width, the
      // counterpart of the cairo_scale in Paint.
      s << " font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"" << N(it.height) << "\" textLength=\""
        << N(it.width) << "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" << Hex(it.colour) << "\">"
        << Escape(it.text) << "</text>\n";
      continue;
    }
    if (it.points.empty())
      continue;
    s << "<path d=\"M" << N(it.points[0].x) << ' ' << N(it.points[0].y);
    for (std::size_t i = 1; i < it.points.size(); ++i)
      s << " L" << N(it.points[i].x) << ' ' << N(it.points[i].y);
    if (it.closed)
      s << " Z";
    s << "\"";
    // Same 0.5 outline as in Paint, and the dash lengths below are its arrays too; change them
    // together.
    if (it.filled)
      s << " fill=\"" << Hex(it.colour) << "\" stroke=\"" << Hex(it.colour) << "\" stroke-width=\"0.5\"";
    else
    {
      s << " fill=\"none\" stroke=\"" << Hex(it.colour) << "\" stroke-width=\"" << N(it.penWidth) << "\"";
      if (it.dash == 1)
        s << " stroke-dasharray=\"8 3 2 3\"";
      else if (it.dash == 2)
        s << " stroke-dasharray=\"6 4\"";
    }
    s << "/>\n";
  }
  s << "</svg>\n";
  const std::string text = s.str();
  return SavePicture(path, "SVG", [&](std::FILE* file) { return WriteAll(file, text.data(), text.size()); });
}

bool PlavoxWriteEmf(const PlavoxScene& scene, const std::string& path)
{
  if (path.empty())
    return false;
  // Logical units are an eighth of a pixel, so that the coordinates keep their fractions; the
  // frame is in hundredths of a millimetre of the metafile reference device (1024 pixels on 320 mm).
  constexpr int kSub = 8;
  // One pixel is 320 / 1024 = 0.3125 mm, or 31.25 hundredths, so a width of 800 gives a frame of
  // 25000, which is 250 mm.
  const int w = std::max(1, scene.width), h = std::max(1, scene.height);
  const RECT frame{0, 0, w * 3125 / 100, h * 3125 / 100};
  const HDC dc = CreateEnhMetaFileA(0, path.c_str(), &frame, "Ostrel\0Plavox\0");
  if (!dc)
  {
    LogFailure("Metafile", path);
    return false;
  }
  // The mode must come first, as the fixed mapping modes ignore the extents. Eight logical units
  // then make one pixel.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, w * kSub, h * kSub, nullptr);
  SetViewportExtEx(dc, w, h, nullptr);
  // Keeps GDI from filling the gaps of dashed lines and the ground behind text with the background
  // colour.
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_BASELINE | TA_LEFT);
  // Points far outside the picture (a view window set on part of the drawing) are held within
  // the 32-bit range of the metafile's coordinates.
  auto L = [](double v) { return static_cast<LONG>(std::lround(std::clamp(v, -1e8, 1e8) * kSub)); };

  const HBRUSH back = CreateSolidBrush(scene.background);
  const HGDIOBJ oldBrush = SelectObject(dc, back);
  const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  // Rectangle leaves out its right and bottom edges, hence the extra unit.
  Rectangle(dc, 0, 0, w * kSub + 1, h * kSub + 1);
  // GDI objects must not be deleted while selected, so the old ones go back first; the font, pens
  // and brushes below follow the same order.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(back);

  for (const PlavoxSceneItem& it : scene.items)
  {
    if (it.type == PlavoxSceneItem::kText)
    {
      if (it.height <= 0 || it.text.empty())
        continue;
      LOGFONTA lf{};
      // A negative height asks for the character height, not the cell height with its internal
      // leading. At least 1 is kept because 0 would mean a default size.
      lf.lfHeight = -std::max<LONG>(1, L(it.height));
      // Tenths of a degree, counterclockwise, so no minus is needed here: 45 degrees become 450.
      lf.lfEscapement = lf.lfOrientation = static_cast<LONG>(std::lround(it.angle * 10));
      lf.lfWeight = FW_NORMAL;
      lf.lfCharSet = ANSI_CHARSET;
      std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Arial");
      const HFONT font = CreateFontIndirectA(&lf);
      const HGDIOBJ oldFont = SelectObject(dc, font);
      SetTextColor(dc, it.colour);
      TextOutA(dc, L(it.x), L(it.y), it.text.c_str(), static_cast<int>(it.text.size()));
      SelectObject(dc, oldFont);
      DeleteObject(font);
      continue;
    }
    if (it.points.size() < 2)
      continue;
    std::vector<POINT> pts;
    for (const PlavoxPoint& p : it.points)
      pts.push_back(POINT{L(p.x), L(p.y)});
    const int style = it.filled ? PS_SOLID : it.dash == 1 ? PS_DASHDOT : it.dash == 2 ? PS_DASH : PS_SOLID;
    // CreatePen honours dash styles only for thin pens, so dashed lines take width 0, which GDI
    // draws one pixel wide. Solid lines are scaled: a width of 1.5 becomes 12 units.
    const int penWidth = it.filled || it.dash ? 0 : static_cast<int>(std::lround(it.penWidth * kSub));
    const HPEN pen = CreatePen(style, penWidth, it.colour);
    const HGDIOBJ prevPen = SelectObject(dc, pen);
    if (it.closed)
    {
      const HBRUSH brush = it.filled ? CreateSolidBrush(it.colour) : HBRUSH{};
      // A closed outline without fill needs the null brush, or Polygon would fill it with whatever
      // brush is selected. Polygon joins the last point to the first itself.
      const HGDIOBJ prevBrush = SelectObject(dc, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
      Polygon(dc, pts.data(), static_cast<int>(pts.size()));
      SelectObject(dc, prevBrush);
      if (brush)
        DeleteObject(brush);
    }
    else
      Polyline(dc, pts.data(), static_cast<int>(pts.size()));
    SelectObject(dc, prevPen);
    DeleteObject(pen);
  }
  const HENHMETAFILE mf = CloseEnhMetaFile(dc);
  if (!mf)
  {
    LogFailure("Metafile", path);
    return false;
  }
  // Frees only the handle; the metafile on disk stays.
  DeleteEnhMetaFile(mf);
  return true;
}

// Shared pieces of the symbol, load and diagram tests: a picture drawn into an enhanced metafile
// at one device unit per internal unit, read back record by record.
#pragma once

#include "plot_test_support.h"

#include "ostrel_test_support.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

struct EmfRecord
{
  std::uint32_t type = 0;
  std::vector<unsigned char> data; // the whole record

  std::int32_t I32(std::size_t at) const
  {
    return static_cast<std::int32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
                                     static_cast<std::uint32_t>(data[at + 3]) << 24);
  }
  std::int16_t I16(std::size_t at) const { return static_cast<std::int16_t>(data[at] | data[at + 1] << 8); }
};

struct EmfSegment
{
  POINT a, b;
};

inline bool operator==(const POINT& p, const POINT& q)
{
  return p.x == q.x && p.y == q.y;
}

// Selects a base pen, brush and font, so that every stack top is 0 while what is drawn after
// keeps its pushes and pops in pairs (a pop never takes the first entry off).
inline void SelectBase(C1Plot& p)
{
  p.SelectPen(0, 0, 0, 1);
  p.SelectStockBrush(NULL_BRUSH);
  p.SelectFont(10, 0.0, 0, 0);
}

inline bool StacksAtBase(const C1Plot& p)
{
  return p.GetPenStackTop() == 0 && p.GetBrushStackTop() == 0 && p.GetFontStackTop() == 0;
}

// A FixedPlot on a metafile of a square picture 1000 internal units wide, so that device units are
// internal units (scale 1). Texts are 10 units a character and 10 high.
class EmfPicture
{
public:
  explicit EmfPicture(const std::string& path = std::string()) : m_path(path.empty() ? m_tmp / "p.emf" : path)
  {
    m_dc = CreateEnhMetaFileA(0, m_path.c_str(), nullptr, nullptr);
    m_out.Attach(m_dc);
    plot = std::make_unique<FixedPlot>(&m_out, 0.1, 0.1, 1000, 1000, 1.0, 4.0, 1.0, 1);
    plot->charWidth = 10;
    plot->textHeight = 10;
  }
  EmfPicture(double W, double H, int w, int h, const std::string& path = std::string())
      : m_path(path.empty() ? m_tmp / "p.emf" : path)
  {
    m_dc = CreateEnhMetaFileA(0, m_path.c_str(), nullptr, nullptr);
    m_out.Attach(m_dc);
    plot = std::make_unique<FixedPlot>(&m_out, W, H, w, h, 1.0, 4.0, 1.0, 1);
  }
  ~EmfPicture() { Finish(); }

  // Closes the metafile and reads its records; later calls answer the same records.
  const std::vector<EmfRecord>& Finish()
  {
    if (!m_dc)
      return m_records;
    plot.reset();
    m_out.Detach();
    if (HENHMETAFILE mf = CloseEnhMetaFile(m_dc))
      DeleteEnhMetaFile(mf);
    m_dc = 0;
    std::ifstream in(m_path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t at = 0; at + 8 <= b.size();)
    {
      EmfRecord r;
      r.data.assign(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + 8));
      const std::uint32_t size = static_cast<std::uint32_t>(r.I32(4));
      if (size < 8 || at + size > b.size())
        break;
      r.data.assign(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + size));
      r.type = static_cast<std::uint32_t>(r.I32(0));
      m_records.push_back(std::move(r));
      at += size;
    }
    return m_records;
  }

  int Count(std::uint32_t type)
  {
    int n = 0;
    for (const EmfRecord& r : Finish())
      n += r.type == type;
    return n;
  }

  std::vector<std::vector<POINT>> Polygons()
  {
    std::vector<std::vector<POINT>> result;
    for (const EmfRecord& r : Finish())
    {
      if (r.type != EMR_POLYGON && r.type != EMR_POLYGON16)
        continue;
      const int n = r.I32(24);
      std::vector<POINT> pts;
      for (int i = 0; i < n; ++i)
        if (r.type == EMR_POLYGON)
          pts.push_back(POINT{r.I32(28 + 8 * i), r.I32(32 + 8 * i)});
        else
          pts.push_back(POINT{r.I16(28 + 4 * i), r.I16(30 + 4 * i)});
      result.push_back(pts);
    }
    return result;
  }

  // Every line drawn, from the position of the move or line before it.
  std::vector<EmfSegment> Lines()
  {
    std::vector<EmfSegment> result;
    POINT at{0, 0};
    for (const EmfRecord& r : Finish())
    {
      if (r.type == EMR_MOVETOEX)
        at = POINT{r.I32(8), r.I32(12)};
      else if (r.type == EMR_LINETO)
      {
        const POINT to{r.I32(8), r.I32(12)};
        result.push_back(EmfSegment{at, to});
        at = to;
      }
    }
    return result;
  }

  bool HasLine(POINT a, POINT b)
  {
    for (const EmfSegment& s : Lines())
      if ((s.a == a && s.b == b) || (s.a == b && s.b == a))
        return true;
    return false;
  }

  // The texts written, in order (ASCII of the UTF-16 records), with their reference points.
  std::vector<std::string> Texts()
  {
    std::vector<std::string> result;
    for (const EmfRecord& r : Finish())
    {
      if (r.type != EMR_EXTTEXTOUTW)
        continue;
      const int n = r.I32(44), off = r.I32(48);
      std::string s;
      for (int i = 0; i < n; ++i)
        s += static_cast<char>(r.data[static_cast<std::size_t>(off + 2 * i)]);
      result.push_back(s);
    }
    return result;
  }

  bool HasText(const std::string& text)
  {
    for (const std::string& s : Texts())
      if (s == text)
        return true;
    return false;
  }

  std::unique_ptr<FixedPlot> plot;

private:
  TempFolder m_tmp;
  std::string m_path;
  HDC m_dc = 0;
  CDC m_out;
  std::vector<EmfRecord> m_records;
};

// A small raster of 0x00RRGGBB pixels with the few shapes the symbols are drawn from; coordinates
// are pixels as doubles, a pixel covered when its centre is.
#pragma once

#include <cstdint>
#include <vector>

namespace jaspen
{
struct Pt
{
  double x, y;
};

class Canvas
{
public:
  Canvas(int width, int height, std::uint32_t background = 0xFFFFFF);

  void Line(Pt a, Pt b, double thickness, std::uint32_t colour);
  void Polyline(const std::vector<Pt>& pts, double thickness, std::uint32_t colour);
  void FillPolygon(const std::vector<Pt>& pts, std::uint32_t colour);
  void Circle(Pt c, double r, double thickness, std::uint32_t colour);
  void FillCircle(Pt c, double r, std::uint32_t colour);
  void Set(int x, int y, std::uint32_t colour);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }

private:
  int m_width, m_height;
  std::vector<std::uint32_t> m_pixels;
};
}

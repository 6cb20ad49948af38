// A library with two bitmap resources for the bitmap tests: "CHECKER" (4 × 2, red and blue
// squares) and "#7" (1 × 1 green), offered through the layer's bitmap-resource export.
#include <cstdint>
#include <cstring>

extern "C" int OstrelBitmapResource(const char* name, int* width, int* height, std::uint32_t* pixels, int capacity)
{
  static const std::uint32_t checker[8] = {0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF,
                                           0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000};
  static const std::uint32_t green[1] = {0x00FF00};
  const std::uint32_t* data = nullptr;
  int w = 0, h = 0;
  if (std::strcmp(name, "CHECKER") == 0)
    data = checker, w = 4, h = 2;
  else if (std::strcmp(name, "#7") == 0)
    data = green, w = 1, h = 1;
  else
    return 0;
  *width = w;
  *height = h;
  if (pixels && capacity >= w * h)
    std::memcpy(pixels, data, sizeof(std::uint32_t) * static_cast<std::size_t>(w * h));
  return 1;
}

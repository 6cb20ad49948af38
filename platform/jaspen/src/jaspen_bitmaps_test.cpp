/*
 * Loads the bitmap library as a module and checks it by two routes: LoadBitmapA, which shows that
 * a name can be fetched as a resource, and the library's own export, whose raw pixels can be
 * counted and compared. Each test holds the module in a guard object and stops at once when
 * loading failed, because the later calls need its handle. The list of support names feeds both
 * the drawing test and the pairwise comparison.
 */
#include <windows.h>
#include <winres_layer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Frees the module when the test leaves its scope, which includes the early return of a failed
// ASSERT.
struct Jaspen
{
  HMODULE h = LoadLibraryA("Jaspen.dll");
  ~Jaspen()
  {
    if (h)
      FreeLibrary(h);
  }
};

std::vector<std::string> SupportNames()
{
  std::vector<std::string> names;
  // Above 50 the last two digits mean the same base symbol behind a spring: 153 is base 3 of 103.
  // Bases 9 to 12 have no spring form, and the 2xx family starts at base 2.
  for (int n : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 151, 152, 153, 154, 155, 156, 157, 158, 202,
                203, 204, 205, 206, 207, 208, 252, 253, 254, 255, 256, 257, 258})
    names.push_back("BITMAP_AUFL" + std::to_string(n));
  return names;
}

// Pixels of a named bitmap through the library's export, empty when it has none.
std::vector<std::uint32_t> Pixels(HMODULE h, const std::string& name, int* w = nullptr, int* ht = nullptr)
{
  const auto proc = reinterpret_cast<OstrelBitmapResourceProc>(GetProcAddress(h, OSTREL_BITMAP_RESOURCE_EXPORT));
  int width = 0, height = 0;
  // With no buffer the export reports only the size; the second call then copies, since its
  // capacity equals width times height.
  if (!proc || !proc(name.c_str(), &width, &height, nullptr, 0))
    return {};
  std::vector<std::uint32_t> px(static_cast<std::size_t>(width * height));
  proc(name.c_str(), &width, &height, px.data(), static_cast<int>(px.size()));
  if (w)
    *w = width, *ht = height;
  return px;
}

int Count(const std::vector<std::uint32_t>& px, std::uint32_t colour)
{
  int n = 0;
  for (std::uint32_t p : px)
    n += p == colour;
  return n;
}
}

TEST(Jaspen, EverySupportSymbolOfTheSupportTableLoads)
{
  Jaspen lib;
  ASSERT_TRUE(lib.h != 0);
  for (const std::string& name : SupportNames())
  {
    HBITMAP b = LoadBitmapA(lib.h, name.c_str());
    EXPECT_TRUE(b != 0) << name;
    DeleteObject(b);
    const auto px = Pixels(lib.h, name);
    // A symbol: black strokes on white, neither blank nor filled.
    EXPECT_GT(Count(px, 0x000000), 60) << name;
    // A support canvas has 64 × 64 = 4096 pixels, so more than 1365 must stay white.
    EXPECT_GT(Count(px, 0xFFFFFF), static_cast<int>(px.size() / 3)) << name;
  }
}

TEST(Jaspen, SymbolsOfDifferentSupportsDiffer)
{
  Jaspen lib;
  ASSERT_TRUE(lib.h != 0);
  const auto names = SupportNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
    {
      // The hinged lower end of a column stub (111) is the pinned support (101).
      if (names[i] == "BITMAP_AUFL101" && names[j] == "BITMAP_AUFL111")
        continue;
      // Two names that both gave no pixels would compare equal and fail here as well.
      EXPECT_NE(Pixels(lib.h, names[i]), Pixels(lib.h, names[j])) << names[i] << " " << names[j];
    }
}

TEST(Jaspen, NamedMarksAndFillsLoad)
{
  Jaspen lib;
  ASSERT_TRUE(lib.h != 0);
  for (const char* name : {"BITMAP_SENKUNG", "BITMAP_GELE", "BITMAP_ELBA_FEDER", "BITMAP_SCHNITTH", "BITMAP_BRUSH_STAHL",
                           "BITMAP_BRUSH_HOLZ", "BITMAP_HOLZ_QUER_RECHTECK", "BITMAP_HOLZ_QUER_KREIS"})
  {
    HBITMAP b = LoadBitmapA(lib.h, name);
    EXPECT_TRUE(b != 0) << name;
    DeleteObject(b);
  }
  int w = 0, h = 0;
  EXPECT_FALSE(Pixels(lib.h, "BITMAP_BRUSH_STAHL", &w, &h).empty());
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 8);
}

TEST(Jaspen, UnknownNamesAreMissing)
{
  Jaspen lib;
  ASSERT_TRUE(lib.h != 0);
  // The numbers fail for different reasons: 0 has no family, 201 lies below the first base of its
  // family, 113 above the last, and 9999999 has more than three digits. Names are matched with
  // their case.
  for (const char* name : {"BITMAP_AUFL0", "BITMAP_AUFL201", "BITMAP_AUFL113", "BITMAP_AUFL", "BITMAP_AUFL1x",
                           "BITMAP_AUFL9999999", "bitmap_gele", ""})
    EXPECT_TRUE(LoadBitmapA(lib.h, name) == 0) << name;
}

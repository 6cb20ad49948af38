// Speed of the document store on a large position document: 100,000 attributes in 2,000
// elements (5 MB on disk), opened, walked, saved and fingerprinted, and single reads.
#include "trelm.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr int kGroups = 20;
constexpr int kElementsPerGroup = 100;   // 2,000 elements with attributes
constexpr int kAttrsPerElement = 50;     // 100,000 attributes

// Builds the document once and saves it; gives its path.
const std::string& BigDocument()
{
  // The static is initialised by the first call and kept for the rest of the run, so every
  // benchmark works on the same file. Each caller asks for the path before its timed loop, which
  // keeps the building out of the measured time.
  static const std::string path = [] {
    // The process id in the folder name keeps two runs at the same time from writing over each
    // other's file.
    const std::string dir = (fs::temp_directory_path() / ("trelm_bench_" + std::to_string(::getpid()))).string();
    fs::create_directories(dir);
    const std::string file = dir + "/gross.vkx";
    const int doc = TRELM_CreateDoc("");
    const int root = TRELM_GetRootElement(doc);
    TRELM_SetString(root, "progname", "DOZA");
    TRELM_SetString(root, "modulename", "H1");
    TRELM_SetDouble(root, "version", 2013.12);
    const int input = TRELM_AddChildElement(root, "input");
    const unsigned char fingerprint[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    char name[32];
    for (int g = 0; g < kGroups; ++g)
    {
      std::snprintf(name, sizeof name, "gruppe_%d", g);
      const int group = TRELM_AddChildElement(input, name);
      for (int e = 0; e < kElementsPerGroup; ++e)
      {
        const int element = TRELM_AddChildElement(group, "bauteil");
        for (int a = 0; a < kAttrsPerElement; ++a)
        {
          std::snprintf(name, sizeof name, "ergebnis_wert_%02d", a);
          // The remainder mixes the kinds. Of 50 attributes, remainder 0 gives 10 ints and
          // remainder 1 gives 10 texts; remainders 2, 3 and 4 give 30, of which 29 are doubles and
          // the last, number 49, is binary.
          switch (a % 5)
          {
          case 0:
            TRELM_SetInt(element, name, g * 1000 + e);
            break;
          case 1:
            TRELM_SetString(element, name, "Nachweis nach DIN EN 1995-1-1, Gl. 6.11 (Biegung mit Normalkraft), Sparren links oben");
            break;
          case 4:
            if (a == 49)
            {
              TRELM_SetBinData(element, name, 16, fingerprint, 0);
              break;
            }
            [[fallthrough]];
          default:
            // Sevenths mostly have no short decimal form, 2/7 for example, so saving and opening
            // have to handle numbers with many digits.
            TRELM_SetDouble(element, name, (g * 7919 + e * 104729 + a) / 7.0);
            break;
          }
        }
      }
    }
    TRELM_SaveDocAs(doc, file.c_str());
    TRELM_CloseDoc(doc);
    return file;
  }();
  return path;
}

void BM_OpenDocument(benchmark::State& state)
{
  const std::string& path = BigDocument();
  for (auto _ : state)
  {
    const int doc = TRELM_OpenDoc(path.c_str());
    benchmark::DoNotOptimize(doc);
    // Closing is kept out of the time. Without the close, each round would leave another full
    // document in memory.
    state.PauseTiming();
    TRELM_CloseDoc(doc);
    state.ResumeTiming();
  }
  state.counters["MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

void BM_WalkDocument(benchmark::State& state)
{
  const int doc = TRELM_OpenDoc(BigDocument().c_str());
  long long attrs = 0;
  for (auto _ : state)
  {
    double sum = 0.0;
    // Set back in each round, so the counter shows one walk and not the sum of all: 100,000
    // attributes of the elements and the three of the root.
    attrs = 0;
    // Every element in document order, every attribute by the attribute walk.
    int element = TRELM_GetRootElement(doc);
    while (element)
    {
      for (int a = TRELM_GetFirstAttrHandle(element); a; a = TRELM_GetNextAttrHandle(a))
      {
        sum += TRELM_GetDoubleByHandle(a);
        ++attrs;
      }
      int next = TRELM_GetFirstChild(element);
      // Without a child the walk takes the next sibling, or climbs until an ancestor has one. Past
      // the root both calls give 0, so element becomes 0 and the outer loop ends.
      while (!next && element)
      {
        next = TRELM_GetNextChild(element);
        if (!next)
          element = TRELM_GetParentElement(element);
      }
      element = next;
    }
    // Using the sum keeps the compiler from dropping the reads that produced it.
    benchmark::DoNotOptimize(sum);
  }
  state.counters["attributes"] = static_cast<double>(attrs);
  TRELM_CloseDoc(doc);
}
BENCHMARK(BM_WalkDocument)->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& state)
{
  const int doc = TRELM_OpenDoc(BigDocument().c_str());
  // A second file in the same folder: the source stays as it was for the other benchmarks, and the
  // cleanup removes both.
  const std::string target = BigDocument() + ".saved.vkx";
  for (auto _ : state)
    benchmark::DoNotOptimize(TRELM_SaveDocAs(doc, target.c_str()));
  TRELM_CloseDoc(doc);
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_FingerprintDocument(benchmark::State& state)
{
  const int doc = TRELM_OpenDoc(BigDocument().c_str());
  unsigned char fingerprint[16];
  for (auto _ : state)
    benchmark::DoNotOptimize(TRELM_GetFingerPrint(TRELM_GetRootElement(doc), fingerprint));
  TRELM_CloseDoc(doc);
}
BENCHMARK(BM_FingerprintDocument)->Unit(benchmark::kMillisecond);

// Reads from an element already at hand, through all its attributes: in their stored order
// (stride 1, as the readers of the roof input go) or scattered (stride 7).
void BM_GetDoubleWarm(benchmark::State& state)
{
  const int doc = TRELM_OpenDoc(BigDocument().c_str());
  const int group = TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"), "gruppe_7");
  const int element = TRELM_FindFirstChild(group, "bauteil");
  // The names are formatted ahead, so the timed loop holds the lookup and the read but no
  // formatting.
  char names[kAttrsPerElement][32];
  for (int a = 0; a < kAttrsPerElement; ++a)
    std::snprintf(names[a], sizeof names[a], "ergebnis_wert_%02d", a);
  const int stride = static_cast<int>(state.range(0));
  int next = 0;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(TRELM_GetDouble(element, names[next]));
    // 7 and 50 share no factor, so stride 7 also reaches all 50 names before it repeats: 0, 7, ...
    // 49, then 56 % 50 = 6. A stride of 5 would touch only 10 of them.
    next = (next + stride) % kAttrsPerElement;
  }
  TRELM_CloseDoc(doc);
}
BENCHMARK(BM_GetDoubleWarm)->Arg(1)->Arg(7);

// Registered last, so that it runs after the benchmarks that need the file. The empty loop is
// still needed, since the library counts a benchmark's rounds by it.
void BM_Cleanup(benchmark::State& state)
{
  for (auto _ : state)
  {
  }
  std::error_code error;
  // The overload with an error code does not throw when something cannot be removed.
  fs::remove_all(fs::path(BigDocument()).parent_path(), error);
}
BENCHMARK(BM_Cleanup)->Iterations(1);
}   // namespace

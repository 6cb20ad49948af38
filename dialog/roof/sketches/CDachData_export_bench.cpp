// Speed of the sketch files of a calculation without preview: both sketches of the shipped
// rafter roof drawn through the windowless preview and saved (an EMF and a 900 × 600 bitmap).
#include "CDachData.h"

#include <trelm.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_ExportSketchesWithoutPreviewSparrendach(benchmark::State& state)
{
  namespace fs = std::filesystem;
  std::string folder = (fs::temp_directory_path() / "ostrel_bench_XXXXXX").string();
  if (!::mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path old = fs::current_path();
  fs::current_path(folder);
  fs::copy_file(std::string(OSTREL_BUILD_ROOT) + "/examples/sparrendach.vkx", folder + "/sparrendach.vkx");
  const int doc = TRELM_OpenDoc((folder + "/sparrendach.vkx").c_str());
  CDachData d;
  d.m_hDoc = doc;
  d.ReadDocument(doc);
  for (auto _ : state) {
    d.ExportSketchesWithoutPreview();
    benchmark::DoNotOptimize(d.m_Steu.grafik.skizze3d_datei.GetLength());
  }
  if (d.m_Steu.grafik.skizze2d_datei.IsEmpty() || d.m_Steu.grafik.skizze3d_datei.IsEmpty())
    state.SkipWithError("a sketch was not saved");
  TRELM_CloseDoc(doc);
  fs::current_path(old);
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_ExportSketchesWithoutPreviewSparrendach)->Unit(benchmark::kMillisecond);

}  // namespace

// Speed of the section calculation and of reading the standard catalogue.
#include <zanvo.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One rolled section from its dimensions to all its values (outline, integrals, plastic moduli,
// thin-walled analysis): what the profile catalogue pays per profile without a cache.
void BM_RolledSectionValues(benchmark::State& state)
{
  const int s = ZANVO_PRO_Create();
  ZANVOdefCalcParams p{};
  const double dims[] = {200, 100, 5.6, 8.5, 12};
  for (int i = 0; i < 5; ++i)
    p.v[i] = dims[i];
  for (auto _ : state)
  {
    ZANVO_PRO_SetCalcType(s, ZANVO_SHAPE_I, &p, nullptr);
    ZANVOdefGqs g{};
    ZANVO_PRO_GetResultGqs(s, &g);
    benchmark::DoNotOptimize(g);
  }
  ZANVO_PRO_Delete(s);
}
BENCHMARK(BM_RolledSectionValues);

void BM_ReadStandardCatalogue(benchmark::State& state)
{
  const std::string file = std::string(OSTREL_ROOT_FOR_BENCH) + "/profil.qzw";
  for (auto _ : state)
  {
    const int db = ZANVO_DB_Open(file.c_str(), 0);
    benchmark::DoNotOptimize(db);
    ZANVO_DB_Close(db);
  }
}
BENCHMARK(BM_ReadStandardCatalogue);

} // namespace

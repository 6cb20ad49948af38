// Reading CDouble values: a plain number, a short formula against a table of 20 variables,
// and a formula with a function call whose variables come from the parent table.
#include "CDouble.h"
#include "COstrelParser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
// Variable i gets the value i + 1, so v3 is 4 and v19 is 20.
void FillTable(COstrelParser& table, const char* pszPrefix, int nCount)
{
  for (int i = 0; i < nCount; ++i)
  {
    std::string strName = std::string(pszPrefix) + "v" + std::to_string(i);
    table.SetVariable(strName.c_str(), "Wert", "kN", 1.0 + i);
  }
}

void BM_GetValuePlain(benchmark::State& state)
{
  CDouble d(2.5);
  for (auto _ : state)
  {
    // Makes the compiler assume d may have changed, so the read cannot be moved out of the loop.
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(d.GetValue());
  }
}
BENCHMARK(BM_GetValuePlain);

void BM_GetValueShortFormula(benchmark::State& state)
{
  COstrelParser table;
  // With a and b below, the table holds 20 variables.
  FillTable(table, "Pos\\", 18);
  table.SetVariable("a", "", "m", 2.0);
  table.SetVariable("b", "", "m", 9.0);
  CDouble d(0.0, &table);
  // The text starts with the number 2 but evaluates to 2*2 + 9/3 = 7. Because the two differ,
  // SetText keeps the formula and the loop measures real evaluations.
  d.SetText("2*a+b/3");
  for (auto _ : state)
    benchmark::DoNotOptimize(d.GetValue());
  if (d.GetValue() != 7.0)
    state.SkipWithError("wrong value");
}
BENCHMARK(BM_GetValueShortFormula);

void BM_GetValueFunctionAndParent(benchmark::State& state)
{
  COstrelParser global;
  FillTable(global, "Global\\", 20);
  global.SetVariable("h", "Höhe", "m", 3.0);
  COstrelParser position;
  position.SetParent(&global);
  // The names end in pv0 to pv19, so v3 in the formula can only come from the parent table, as
  // does h.
  FillTable(position, "Pos\\p", 20);
  position.SetVariable("l", "Länge", "m", 4.0);
  CDouble d(0.0, &position);
  d.SetText("sqrt(l*l+h*h)*max(v3;1)");
  for (auto _ : state)
    benchmark::DoNotOptimize(d.GetValue());
  if (d.GetValue() != 20.0) // sqrt(16+9) * max(4;1)
    state.SkipWithError("wrong value");
}
BENCHMARK(BM_GetValueFunctionAndParent);

void BM_SetTextFormula(benchmark::State& state)
{
  COstrelParser table;
  FillTable(table, "", 20);
  CDouble d(0.0, &table);
  for (auto _ : state)
  {
    // Evaluates as 2.5*2 + 3 = 8 on every pass. The result is read from m_dValue because GetValue
    // would add a second evaluation.
    d.SetText("2,5*v1+v2");
    benchmark::DoNotOptimize(d.m_dValue);
  }
}
BENCHMARK(BM_SetTextFormula);
} // namespace

// Benchmark of the pictures of a roof report: a load picture per action and the N, Qz, My and wz
// diagrams per action and for the envelope, plus the utilisation picture (goal: one position's
// pictures well under 50 ms).
#include "C1DachPLot.h"

#include "C1Dach.h"
#include "C1DachInput.h"
#include "ZustandsLinie.h"
#include "plot_frontend.h"
#include "rtf_helpers.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{
int NoMetafile(HENHMETAFILE, double, double)
{
  return 1;
}
int NoPicture(const char*, int, double, double)
{
  return 1;
}
int NoParagraph(int, const char*)
{
  return 1;
}
const SPlotGenerator kNone = {NoMetafile, NoPicture, NoPicture};

C1DachInput::AuflagerDef Support(const char* name, double d1, double X, double Z, bool v, bool h)
{
  C1DachInput::AuflagerDef a;
  a.desc = name, a.d1 = d1, a.d2 = X, a.d3 = Z, a.vertikal = v, a.horizontal = h;
  return a;
}

// A rafter roof of two 40-degree rafters, 6 m each, with an eaves overhang node; five actions
// with line and point loads and state lines of 40 points.
struct Roof
{
  std::unique_ptr<C1DachInput> input = std::make_unique<C1DachInput>(nullptr);
  std::unique_ptr<C1Dach> dach = std::make_unique<C1Dach>(nullptr, nullptr, nullptr);
  Roof()
  {
    input->m_Bauteile.SetSize(8);
    const double c = std::cos(40.0 * 3.14159 / 180.0), t = std::tan(40.0 * 3.14159 / 180.0);
    for (int k = 1; k <= 2; ++k)
    {
      C1DachInput::BauteilDef& b = input->m_Bauteile[k];
      b.art = k, b.l = 6.0, b.lku = 0.6, b.lges = 6.6, b.h = 6.0 * t, b.ls = 6.6 / c, b.alpha = 40.0;
      const double sign = k == 1 ? 1.0 : -1.0, foot = k == 1 ? 0.0 : 12.0;
      b.Auflager.Add(Support("", 0.0, foot - sign * 0.6, 0.6 * t, false, false));
      b.Auflager.Add(Support(k == 1 ? "A" : "B", 0.6 / c, foot, 0.0, true, true));
      b.Auflager.Add(Support("F", 6.6 / c, 6.0, -6.0 * t, false, false));
    }
    dach->m_pInput = input.get();
    dach->m_nBauteile = 2;
    for (int a = 1; a <= 5; ++a)
      for (int k = 1; k <= 2; ++k)
      {
        C1Dach::LastDef L;
        L.iBauteil = k, L.iEinw = a, L.iArt = 1, L.xa = 0.0, L.l = 6.6 / c, L.qa = L.qe = 0.5 * a;
        L.sCode = a == 1 ? "SGZ" : a == 3 ? "SPZ" : "SLZ";
        dach->m_Lasten.Add(L);
        L.iArt = 2, L.xa = 2.0, L.l = 0.0, L.P3 = 1.0, L.sCode = "FLS";
        dach->m_Lasten.Add(L);
      }
    for (int q = 0; q < 8; ++q)
      for (int j = 1; j <= 2; ++j)
        for (int i = 0; i <= 5; ++i)
        {
          ZustandsLinie& l = dach->m_ZustandsLinien[C1Dach::ZustandsLinienIndex(q, j, i)];
          for (int p = 0; p < 40; ++p)
            l.SetPunkt(p, 8.6 * p / 39.0, (q < 4 ? 1 : -1) * (1 + i) * std::sin(3.14159 * p / 39.0));
        }
    for (int j = 1; j <= 2; ++j)
      for (int p = 0; p < 40; ++p)
        dach->m_ZustandsLinienA[static_cast<std::size_t>(j)].SetPunkt(p, 8.6 * p / 39.0, 0.6);
  }
};
}

static void BM_RoofReportPictures(benchmark::State& state)
{
  SetPlotGenerator(&kNone);
  SRtfGenerator g = GetRtfGenerator();
  g.pParagraph = NoParagraph;
  SetRtfGenerator(&g);
  Roof roof;
  C1DachPLot plot(nullptr, nullptr, roof.dach.get(), roof.input.get());
  for (auto _ : state)
  {
    for (int a = 1; a <= 5; ++a)
      if (plot.PlotLast(a, 160, 60))
        plot.ClosePlot("", 160, 60);
    for (int a = 0; a <= 5; ++a)
      for (int kind = 1; kind <= 4; ++kind)
        plot.PlotZx(a, kind, 0, "N  [kN] ", "1", 160, 60, 1);
    plot.PlotZx(0, 5, 0, "", "1", 160, 60, 1);
    PlotFreeAll();
  }
  SetPlotGenerator(nullptr);
  SetRtfGenerator(nullptr);
}
BENCHMARK(BM_RoofReportPictures)->Unit(benchmark::kMillisecond);

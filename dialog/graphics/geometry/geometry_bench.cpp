/*
 * Times three operations of the geometry kernel: turning an outline with arcs into points, testing
 * a point against the resulting polygon, and building a plane from three points. The first two
 * share one outline, set up outside the timed loop.
 */
#include "CSBGeometry.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// A rounded rectangle outline of four straight and four quarter-circle edges.
CSBPolygon RoundedRectangle()
{
    // The tangent of a quarter of the arc's angle: a quarter circle spans π/2, and a quarter of
    // that is π/8.
    const double b = std::tan(SB_PI / 8);
    CSBPolygon poly(CSBEbene(CSBVektor(1, 2, 3), CSBVektor(1, 0, 0), CSBVektor(0, 1, 1)));
    const double pts[8][3] = {{1, 0, 0}, {9, 0, b}, {10, 1, 0}, {10, 5, b}, {9, 6, 0}, {1, 6, b}, {0, 5, 0}, {0, 1, b}};
    for (const auto& p : pts)
        poly.m_Vertices.Add(CSBDPunkt(p[0], p[1], 0, p[2]));
    // The first corner is repeated to close the outline.
    poly.m_Vertices.Add(CSBDPunkt(1, 0, 0, 0));
    return poly;
}
}

static void BM_Polygonize(benchmark::State& state)
{
    const CSBPolygon poly = RoundedRectangle();
    for (auto _ : state)
    {
        CSBPunktArray pts;
        benchmark::DoNotOptimize(poly.Polygonize(pts, 36));
    }
}
BENCHMARK(BM_Polygonize);

static void BM_VieleckContains(benchmark::State& state)
{
    const CSBPolygon poly = RoundedRectangle();
    CSBPunktArray pts;
    poly.Polygonize(pts, 36);
    pts.RemoveAt(pts.GetSize() - 1);
    const CSBVieleck area(poly, pts);
    const CSBPunkt probe = poly.PointAt(4, 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(area.Contains(probe));
}
BENCHMARK(BM_VieleckContains);

static void BM_PlaneFromPoints(benchmark::State& state)
{
    double z = 0;
    for (auto _ : state)
    {
        const CSBEbene e(CSBPunkt(0, 0, z), CSBPunkt(1, 0.2, z), CSBPunkt(0.3, 1, z + 1));
        benchmark::DoNotOptimize(e.m_ToLocal.m_dM[0][0]);
        // Moving z a little gives each pass new input, so the result cannot be computed once and
        // reused.
        z += 1e-9;
    }
}
BENCHMARK(BM_PlaneFromPoints);

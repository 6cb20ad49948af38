/*
 * Stateless number helpers for the geometry code. The angle functions build on NormalizeAngle, the
 * fraction and remainder functions on CSBNumeric::RoundToDecimals, and the public sorts on one
 * template. Results that need more than one value go out through reference or array parameters.
 */
#include "geometry_numeric.h"

#include "CSBGeoObjekt.h"
#include "CSBVektor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

double NormalizeAngle(double a)
{
    // Through the direction table, so 2π comes out as 2π (its sine is slightly negative) and
    // -2π as a tiny positive angle.
    return SBDirectionAngle(std::cos(a), std::sin(a));
}

// A boundary belongs to the quadrant that starts there, so π/2 gives 1. An angle that normalizes
// to 2π gives 3, not 0.
int GetQuadrant(double a)
{
    const double q = NormalizeAngle(a);
    if (q < 0.5 * SB_PI)
        return 0;
    if (q < SB_PI)
        return 1;
    if (q < 1.5 * SB_PI)
        return 2;
    return 3;
}

// The angle is compared as given, without normalizing, and the limits -π/3, 2π/3 and 5π/3
// themselves count as readable.
bool IsReadableAngle(double a)
{
    if (a < -SB_PI / 3.0)
        return false;
    return !(a > 2.0 * SB_PI / 3.0 && a < 5.0 * SB_PI / 3.0);
}

double ReadableAngle(double a)
{
    // Turned by half a circle when upside down; a − π is the same direction as a + π and keeps
    // π itself at 0 instead of 2π.
    return IsReadableAngle(a) ? NormalizeAngle(a) : NormalizeAngle(a - SB_PI);
}

// std::modf cuts towards zero, so rest is the distance past the multiple on the side of zero, also
// for negative angles.
bool IsRightAngleMultiple(double a, double& rest)
{
    double whole;
    const double f = std::modf(a / (0.5 * SB_PI), &whole);
    rest = std::fabs(f * 0.5 * SB_PI);
    return rest <= SB_TOL;
}

int ChordCount(double sweep, int n)
{
    if (n < 1)
        return std::abs(n);
    const int m = static_cast<int>(sweep / SB_2PI * n);
    // A remainder above the tolerance needs one more chord: π/2 at 7 per circle is 1.75 steps, so
    // 2. If an exact count computes just below the whole number, the missing step is added back
    // here.
    return std::fabs(sweep - m * SB_2PI / n) > SB_TOL ? m + 1 : m;
}

namespace
{
// Real cube root with the sign of x; 0 counts as positive.
double SignedCubeRoot(double x)
{
    // std::pow gives NaN for a negative base with a fractional exponent, so the root is taken of
    // the magnitude.
    const double r = std::pow(std::fabs(x), 1.0 / 3.0);
    return x < 0.0 ? -r : r;
}
}

// A leading coefficient within SB_TOL of zero drops the equation to the next lower degree; a
// constant alone gives 0 roots. Only the returned number of entries is written, and they are not
// sorted.
int SolveCubic(double a, double b, double c, double d, double roots[3])
{
    if (std::fabs(a) <= SB_TOL)
    {
        if (std::fabs(b) <= SB_TOL)
        {
            if (std::fabs(c) > SB_TOL)
            {
                roots[0] = -d / c;
                return 1;
            }
            return 0;
        }
        // At D = 0 the same root is written twice: x² - 2x + 1 gives 1 and 1 and returns 2.
        const double D = (c / b) * (c / b) / 4.0 - d / b;
        if (D < 0.0)
            return 0;
        roots[0] = -c / (2.0 * b) + std::sqrt(D);
        roots[1] = -c / (2.0 * b) - std::sqrt(D);
        return 2;
    }
    // Reduced form y³ + p·y + q = 0 with x = y − b'/3 (Cardano).
    const double bs = b / a;
    const double q = 2.0 * bs * bs * bs / 27.0 - bs * (c / a) / 3.0 + d / a;
    const double p = c / a - bs * bs / 3.0;
    const double delta = q * q / 4.0 + p * p * p / 27.0;
    const double k = -q / 2.0;
    if (delta > 0.0)
    {
        // For x³ + 6x - 20 this is q = -20, p = 6, delta = 108: the cube roots are about 2.732 and
        // -0.732, in sum 2. The second one shows why the signed root is needed.
        roots[0] = SignedCubeRoot(k + std::sqrt(delta)) + SignedCubeRoot(k - std::sqrt(delta)) - bs / 3.0;
        return 1;
    }
    if (delta == 0.0)
    {
        // The single root comes first, then the double root twice.
        const double u = SignedCubeRoot(k);
        roots[0] = 2.0 * u - bs / 3.0;
        roots[1] = -u - bs / 3.0;
        roots[2] = -u - bs / 3.0;
        return 3;
    }
    // Three real roots, trigonometric form; the cosine argument is clamped against rounding.
    const double phi = std::acos(std::clamp(k / std::sqrt(std::fabs(p) * std::fabs(p) * std::fabs(p) / 27.0), -1.0, 1.0));
    // A negative delta is only possible with p below 0, so the divisor in phi is not zero. The
    // roots come out as largest, smallest, middle.
    const double rho = std::sqrt(std::fabs(p) / 3.0);
    roots[0] = 2.0 * rho * std::cos(phi / 3.0) - bs / 3.0;
    roots[1] = -2.0 * rho * std::cos(phi / 3.0 - SB_PI / 3.0) - bs / 3.0;
    roots[2] = -2.0 * rho * std::cos(phi / 3.0 + SB_PI / 3.0) - bs / 3.0;
    return 3;
}

double CSBNumeric::RoundToDecimals(double x, int n)
{
    const double scale = std::pow(10.0, static_cast<double>(static_cast<std::uint16_t>(n)));
    double whole;
    const double frac = std::modf(x, &whole);
    // The floor makes halves go upwards for both signs: with n = 0, 2.5 becomes 3 but -2.5 becomes
    // -2.
    return whole + std::floor(scale * frac + 0.51) / scale;
}

// b must not round to 0 at n decimals, because std::fmod then gives NaN.
double RoundedFmod(double a, double b, int n)
{
    return CSBNumeric::RoundToDecimals(std::fmod(CSBNumeric::RoundToDecimals(a, n), CSBNumeric::RoundToDecimals(b, n)), n);
}

int RoundToFraction(int n, double& x)
{
    if (n < 1)
        return 0;  // no fraction to round to; x stays
    // Taking off SB_TOL keeps an exact power of ten from gaining a digit through rounding: 100
    // needs 2.
    const int digits = static_cast<int>(std::ceil(std::log10(static_cast<double>(n)) - SB_TOL));
    const double step = 1.0 / n;
    double whole;
    std::modf(std::fabs(x) / step, &whole);
    const double e = whole * step;
    // SB_TOL lets a half step that computes slightly short still round up. Working on the
    // magnitude makes both signs round alike.
    const double magnitude = (std::fabs(x) - e + SB_TOL >= step / 2.0) ? e + step : e;
    const double rounded = CSBNumeric::RoundToDecimals(magnitude, digits);
    x = x < 0.0 ? -rounded : rounded;
    return digits;
}

void Swap(char& a, char& b) { std::swap(a, b); }
void Swap(int& a, int& b) { std::swap(a, b); }
void Swap(double& a, double& b) { std::swap(a, b); }

void OrderDescending(int& a, int& b)
{
    if (a < b)
        std::swap(a, b);
}

void OrderDescending(double& a, double& b)
{
    if (a < b)
        std::swap(a, b);
}

void OrderAscending(int& a, int& b)
{
    if (b < a)
        std::swap(a, b);
}

void OrderAscending(double& a, double& b)
{
    if (b < a)
        std::swap(a, b);
}

namespace
{
template <class T> void ShellSortT(T* values, int count, bool bAscending)
{
    // Each pass is an insertion sort over elements gap apart; for 7 values the gaps are 3 and 1.
    // The last pass with gap 1 guarantees the order, and a count below 2 runs no pass.
    for (int gap = count / 2; gap > 0; gap /= 2)
        for (int i = gap; i < count; ++i)
            for (int j = i - gap; j >= 0; j -= gap)
            {
                const bool outOfOrder = bAscending ? values[j] > values[j + gap] : values[j] < values[j + gap];
                // The elements further down this chain are already in order, so the first pair
                // that fits ends the insertion.
                if (!outOfOrder)
                    break;
                std::swap(values[j], values[j + gap]);
            }
}
}

void ShellSort(int* values, int count, bool bAscending) { ShellSortT(values, count, bAscending); }
void ShellSort(double* values, int count, bool bAscending) { ShellSortT(values, count, bAscending); }
void SortDescending(int* values, int count) { ShellSort(values, count, false); }
void SortDescending(double* values, int count) { ShellSort(values, count, false); }

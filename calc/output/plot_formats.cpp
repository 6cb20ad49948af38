/*
 * Turns numbers into trimmed label texts for the pictures, with the decimals given by the caller
 * or chosen by the size of the value.
 */
#include "plot_formats.h"

#include "numeric_helpers.h"

#include <cmath>
#include <cstdio>
#include <string>

CString PlotFormatNumber(double x, int n, int bInteger)
{
  if (std::fabs(x) <= 1e-5)
    return CString();
  // Room for the largest double: 309 digits before the point, 20 decimals, sign and point.
  char buffer[400];
  if (bInteger && IsNearInteger(x, 0.001))
    std::snprintf(buffer, sizeof buffer, "%d", RoundInt(x));
  else
  {
    const std::string format = "%20." + std::to_string(n < 0 ? 0 : n > 20 ? 20 : n) + "f";
    std::snprintf(buffer, sizeof buffer, format.c_str(), x);
  }
  CString s(buffer);
  s.Trim();
  return s;
}

CString PlotFormatLoadValue(double x)
{
  // The last of "below 10000, 1000, 100, 10" that holds chooses the format; negative values
  // therefore always take two decimals.
  char buffer[400];
  // The whole-number formats cut the fraction where the others round: 999.9 gives "999", but 99.96
  // gives "100.0".
  if (x < 10)
    std::snprintf(buffer, sizeof buffer, "%4.2f", x);
  else if (x < 100)
    std::snprintf(buffer, sizeof buffer, "%5.1f", x);
  else if (x < 1000)
    std::snprintf(buffer, sizeof buffer, "%6d", static_cast<int>(x));
  else if (x < 10000)
    std::snprintf(buffer, sizeof buffer, "%7d", static_cast<int>(x));
  else
    std::snprintf(buffer, sizeof buffer, "%8.2f", x);
  CString s(buffer);
  s.Trim();
  return s;
}

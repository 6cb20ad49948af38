/*
 * Fills the line widths and colours of the report pictures, first from built-in defaults and then
 * from whatever the ini file overrides. PlotReadFarben goes to the file through PlotReadFarbenFrom
 * on its first call and from then on hands out copies of one table kept for the process.
 * PlotForgetFarben clears only that table's flag, so the old values stay until the next read
 * replaces them.
 */
#include "plot_colours.h"

#include "debug_streams.h"

#include <algorithm>
#include <cstdio>

void DefaultPlotFarben(COLORREF colours[16])
{
  static const BYTE rgb[16][3] = {{0, 0, 0},     {128, 64, 0},    {0, 128, 0},     {128, 128, 0},
                                  {0, 0, 128},   {128, 0, 128},   {0, 128, 128},   {128, 128, 128},
                                  {233, 233, 233}, {255, 0, 0},   {0, 255, 0},     {255, 255, 0},
                                  {0, 0, 255},   {255, 0, 255},   {248, 248, 248}, {255, 255, 255}};
  for (int i = 0; i < 16; ++i)
    colours[i] = RGB(rgb[i][0], rgb[i][1], rgb[i][2]);
}

int PlotReadFarbenFrom(const char* iniFile, int widths[16], COLORREF colours[16])
{
  DefaultPlotFarben(colours);
  for (int i = 0; i < 16; ++i)
  {
    widths[i] = 1;
    char key[16];
    // Keys count from 1 and the arrays from 0: "Farbe3" fills index 2.
    std::snprintf(key, sizeof key, "Farbe%u", static_cast<unsigned>(i + 1));
    char value[256] = "";
    GetPrivateProfileStringA("start", key, "000 000 000 0", value, sizeof value, iniFile);
    unsigned r = 0, g = 0, b = 0, w = 0;
    // A missing key yields the default text with its four numbers, so the width becomes 0; the 1
    // set above survives only where fewer than four numbers can be read.
    const int n = std::sscanf(value, "%u %u %u %u", &r, &g, &b, &w);
    if (n >= 4)
      widths[i] = static_cast<int>(w);
    // Black never replaces a default colour.
    if (n >= 1 && r + g + b > 0)
      colours[i] = RGB(r, g, b);
  }
  return 1;
}

namespace
{
// The table of the pictures of the current calculation.
struct SRunTable
{
  bool read = false;
  int widths[16] = {};
  COLORREF colours[16] = {};
};

SRunTable& RunTable()
{
  static SRunTable table;
  return table;
}
}

int PlotReadFarben(int widths[16], COLORREF colours[16])
{
  SRunTable& t = RunTable();
  if (!t.read)
  {
    PlotReadFarbenFrom("ostrel.ini", t.widths, t.colours);
    t.read = true;
  }
  std::copy(t.widths, t.widths + 16, widths);
  std::copy(t.colours, t.colours + 16, colours);
  return 1;
}

void PlotForgetFarben()
{
  RunTable().read = false;
}

bool PlotIsDebugUser()
{
  return IsDebugUser() != 0;
}

// Report cell widths for the tests: the width a table cell's text takes in the report's font
// (Arial 10 pt; LibreOffice shows Liberation Sans in its place, whose advance widths are Arial's),
// and the cells of an RTF report with the room their columns give, so that a test can say that no
// header, number or text of a report's table wraps.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace report_cells
{
// Advance widths of the code points 32 to 255 (Windows-1252 = Latin-1 there, 127 to 159 unused),
// in units of 1/2048 em, regular and bold.
inline int Advance(unsigned code, bool bold)
{
  static const short kRegular[224] = {
       569,  569,  727, 1139, 1139, 1821, 1366,  391,  682,  682,  797, 1196,  569,  682,  569,  569,
      1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139,  569,  569, 1196, 1196, 1196, 1139,
      2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479,  569, 1024, 1366, 1139, 1706, 1479, 1593,
      1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251,  569,  569,  569,  961, 1139,
       682, 1139, 1139, 1024, 1139, 1139,  569, 1139, 1139,  455,  455, 1024,  455, 1706, 1139, 1139,
      1139, 1139,  682, 1024,  569, 1139, 1024, 1479, 1024, 1024, 1024,  684,  532,  684, 1196,    0,
         0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
         0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
       569,  682, 1139, 1139, 1139, 1139,  532, 1139,  682, 1509,  758, 1139, 1196,  682, 1509, 1131,
       819, 1124,  682,  682,  682, 1180, 1100,  682,  682,  682,  748, 1139, 1708, 1708, 1708, 1251,
      1366, 1366, 1366, 1366, 1366, 1366, 2048, 1479, 1366, 1366, 1366, 1366,  569,  569,  569,  569,
      1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251,
      1139, 1139, 1139, 1139, 1139, 1139, 1821, 1024, 1139, 1139, 1139, 1139,  569,  569,  569,  569,
      1139, 1139, 1139, 1139, 1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024,
  };
  static const short kBold[224] = {
       569,  682,  971, 1139, 1139, 1821, 1479,  487,  682,  682,  797, 1196,  569,  682,  569,  569,
      1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139,  682,  682, 1196, 1196, 1196, 1251,
      1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479,  569, 1139, 1479, 1251, 1706, 1479, 1593,
      1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251,  682,  569,  682, 1196, 1139,
       682, 1139, 1251, 1139, 1251, 1139,  682, 1251, 1251,  569,  569, 1139,  569, 1821, 1251, 1251,
      1251, 1251,  797, 1139,  682, 1251, 1139, 1593, 1139, 1139, 1024,  797,  573,  797, 1196,    0,
         0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
         0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
       569,  682, 1139, 1139, 1139, 1139,  573, 1139,  682, 1509,  758, 1139, 1196,  682, 1509, 1131,
       819, 1124,  682,  682,  682, 1180, 1139,  682,  682,  682,  748, 1139, 1708, 1708, 1708, 1251,
      1479, 1479, 1479, 1479, 1479, 1479, 2048, 1479, 1366, 1366, 1366, 1366,  569,  569,  569,  569,
      1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251,
      1139, 1139, 1139, 1139, 1139, 1139, 1821, 1139, 1139, 1139, 1139, 1139,  569,  569,  569,  569,
      1251, 1251, 1251, 1251, 1251, 1251, 1251, 1124, 1251, 1251, 1251, 1251, 1251, 1139, 1251, 1139,
  };
  // the Greek letters the reports take from the Symbol font (\f2): alpha, gamma, lambda, mu,
  // sigma, psi
  struct Greek
  {
    char latin;
    short regular, bold;
  };
  static const Greek kGreek[] = {{'a', 1184, 1259}, {'g', 1024, 1139}, {'l', 1024, 1139},
                                 {'m', 1180, 1253}, {'s', 1264, 1401}, {'y', 1460, 1543}};
  if (code >= 0x10000)  // a Symbol-font letter, see CellWidthMm
    for (const Greek& g : kGreek)
      if (static_cast<unsigned>(g.latin) == code - 0x10000)
        return bold ? g.bold : g.regular;
  if (code >= 32 && code <= 255 && kRegular[code - 32] > 0)
    return bold ? kBold[code - 32] : kRegular[code - 32];
  return 1139;  // anything else as wide as a digit
}

constexpr double kPointsPerEm = 10.0;        // the report's text size
constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kSubscriptScale = 0.58;     // the size word processors give subscripts

// The width in mm of a cell's RTF text (or of a template's cell) in the report's font: control
// words set bold (\b, \b0),
// the Symbol font (\f2, back with \f1), subscripts (\sub, \nosupersub); \line starts a new line
// (the widest line counts); groups (footnotes, pictures) take no room in the line.
inline double CellWidthMm(std::string_view rtf, bool bold)
{
  double line = 0.0, widest = 0.0;
  bool symbol = false, sub = false;
  auto add = [&](unsigned code) {
    if (symbol && code < 128)
      code += 0x10000;
    line += Advance(code, bold) / 2048.0 * kPointsPerEm * kMmPerPoint * (sub ? kSubscriptScale : 1.0);
  };
  for (std::size_t i = 0; i < rtf.size();) {
    const char c = rtf[i];
    if (c == '{') {
      int depth = 0;
      for (; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
          ++i;
          continue;
        }
        depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        if (depth == 0)
          break;
      }
      ++i;
      continue;
    }
    if (c != '\\') {
      // plain text is UTF-8 (the templates), the report's escapes are Windows-1252
      const auto u = static_cast<unsigned char>(c);
      const std::size_t bytes = u < 0x80 ? 1 : u < 0xE0 ? 2 : u < 0xF0 ? 3 : 4;
      unsigned code = bytes == 1 ? u : u & (0x3F >> (bytes - 1));
      for (std::size_t b = 1; b < bytes && i + b < rtf.size(); ++b)
        code = code << 6 | (static_cast<unsigned char>(rtf[i + b]) & 0x3F);
      add(code);
      i += bytes;
      continue;
    }
    if (i + 1 >= rtf.size())
      break;
    const char n = rtf[i + 1];
    if (n == '\'' && i + 3 < rtf.size()) {
      add(static_cast<unsigned>(std::strtoul(std::string(rtf.substr(i + 2, 2)).c_str(), nullptr, 16)));
      i += 4;
      continue;
    }
    if (!std::isalpha(static_cast<unsigned char>(n))) {
      if (n == '\\' || n == '{' || n == '}')
        add(static_cast<unsigned char>(n));
      else if (n == '~')
        add(' ');
      i += 2;
      continue;
    }
    std::size_t j = i + 1;
    while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
      ++j;
    const std::string word(rtf.substr(i + 1, j - i - 1));
    std::size_t k = j;
    if (k < rtf.size() && rtf[k] == '-')
      ++k;
    while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
      ++k;
    const std::string number(rtf.substr(j, k - j));
    if (k < rtf.size() && rtf[k] == ' ')
      ++k;
    i = k;
    if (word == "b")
      bold = number != "0";
    else if (word == "f")
      symbol = number == "2";
    else if (word == "sub")
      sub = true;
    else if (word == "nosupersub" || word == "plain")
      sub = false;
    else if (word == "line") {
      widest = std::max(widest, line);
      line = 0.0;
    } else if (word == "u") {
      add(static_cast<unsigned>(std::atoi(number.c_str()) & 0xFFFF));
      if (i < rtf.size() && rtf[i] == '?')
        ++i;
    }
  }
  return std::max(widest, line);
}

// The room a column leaves its text: the cell less the gap the rows keep on either side.
constexpr double kCellGapMm = 2.0 * 57.0 / 1440.0 * 25.4;

struct Cell
{
  bool header;      // a row of the header style (bold, ruled below)
  double roomMm;    // the column's width less its gaps
  double textMm;    // the width its text takes
  std::string rtf;  // the cell's RTF text
};

// Every cell of every table row of a report written by the report generator.
inline std::vector<Cell> TableCells(const std::string& rtf)
{
  std::vector<Cell> cells;
  for (std::size_t row = rtf.find("\\trowd"); row != std::string::npos; row = rtf.find("\\trowd", row + 1)) {
    const std::size_t end = rtf.find("\\row\n", row);
    if (end == std::string::npos)
      break;
    const std::string_view r(rtf.data() + row, end - row);
    const std::string_view layout = r.substr(0, r.find('\n'));
    const bool header = layout.find("\\clbrdrb") != std::string_view::npos;
    std::vector<double> right;
    for (std::size_t x = layout.find("\\cellx"); x != std::string_view::npos; x = layout.find("\\cellx", x + 1))
      right.push_back(std::atof(std::string(layout.substr(x + 6, 8)).c_str()));
    double left = -57.0;  // twips: the rows start one gap left of the margin
    std::size_t at = layout.size();
    for (double x : right) {
      const std::size_t start = r.find("\\intbl", at);
      const std::size_t stop = r.find("\\cell\n", start);
      if (start == std::string_view::npos || stop == std::string_view::npos)
        break;
      // past the paragraph's own words: "\intbl\ql\f0\fs20 " (and "\b" in header rows)
      std::size_t text = r.find(' ', start);
      const std::string_view words = r.substr(start, text - start);
      const bool bold = words.find("\\b") != std::string_view::npos;
      const std::string content(r.substr(text + 1, stop - text - 1));
      cells.push_back({header, (x - left) / 1440.0 * 25.4 - kCellGapMm, CellWidthMm(content, bold), content});
      left = x;
      at = stop + 6;
    }
  }
  return cells;
}
}  // namespace report_cells

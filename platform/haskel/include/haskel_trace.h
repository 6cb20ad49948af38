// The call trace of the design library split into lines, for checks of the calls a caller makes.
#pragma once

#include <haskel.h>

#include <string>
#include <vector>

inline std::vector<std::string> HaskelTraceLines()
{
  const int n = HASKEL_GetTrace(nullptr, 0);
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  HASKEL_GetTrace(text.data(), n + 1);
  text.resize(static_cast<std::size_t>(n));
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();)
  {
    const std::size_t end = text.find('\n', pos);
    lines.push_back(text.substr(pos, end - pos));
    pos = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

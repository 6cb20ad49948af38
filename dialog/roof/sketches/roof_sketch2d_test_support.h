// Helpers of the 2D sketch tests: a windowless control of 900 × 600 and queries of what was drawn
// into it (the numbered objects, menu entries and items of the display list; the calls of the
// trace with the sketch library's TraceOf).
#pragma once

#include "CPlavox2D.h"
#include "PlavoxControl.h"
#include "sketch_test_support.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct SketchControl : CPlavox2D
{
  SketchControl() { Model().SetClientSize(900, 600); }
};

// The ids of the numbered objects (SetObjectId with kind 2), in order of first appearance.
inline std::vector<long> ObjectIds(const CPlavox2D& c)
{
  std::vector<long> ids;
  for (const std::string& line : c.Model().Trace())
  {
    long id = 0, kind = 0;
    if (std::sscanf(line.c_str(), "SetObjectId(21) %ld %ld", &id, &kind) == 2 && kind == 2 &&
        std::find(ids.begin(), ids.end(), id) == ids.end())
      ids.push_back(id);
  }
  return ids;
}

inline bool Has(const std::vector<long>& ids, long id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

inline std::vector<std::string> MenuTexts(const CPlavox2D& c)
{
  std::vector<std::string> out;
  for (const PlavoxMenuItem& m : c.Model().MenuItems())
    out.push_back(m.text);
  return out;
}

inline std::vector<PlavoxItem2D> ItemsOf(const CPlavox2D& c, PlavoxItem2D::Type type, long id)
{
  std::vector<PlavoxItem2D> out;
  for (const PlavoxItem2D& it : ItemsOf(c, type))
    if (it.objectId == id)
      out.push_back(it);
  return out;
}

// The texts of the items of one object id.
inline std::vector<std::string> TextsOf(const CPlavox2D& c, long id)
{
  std::vector<std::string> out;
  for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kText, id))
    out.push_back(it.text);
  return out;
}

inline std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

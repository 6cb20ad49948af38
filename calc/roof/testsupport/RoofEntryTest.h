// RoofEntryTest: test fixture of the roof tests that run the position through the entry point:
// the roof fixture with the real report generator and an empty message log at the start, the
// log printed when a test fails, and the reading of the document's results.
#pragma once

#include "RoofTest.h"

#include "rtf_helpers.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

class RoofEntryTest : public RoofTest
{
protected:
  explicit RoofEntryTest(const char* prefix) : RoofTest(prefix, true) {}
  void SetUp() override
  {
    RoofTest::SetUp();
    SetRtfGenerator(nullptr);
    ClearMessageLog();
  }
  void TearDown() override
  {
    if (HasFailure())
      for (const std::string& l : GetMessageLogLines())
        std::printf("  log: %s\n", l.c_str());
    RoofTest::TearDown();
  }

  int Root() const { return TRELM_GetRootElement(m_b->Doc()); }
  bool LogHas(const std::string& text) const
  {
    for (const std::string& l : GetMessageLogLines())
      if (l.find(text) != std::string::npos)
        return true;
    return false;
  }
  // a child reached through names separated by '\'
  static int Child(int e, const std::string& path)
  {
    size_t a = 0;
    while (e > 0 && a <= path.size()) {
      const size_t b = std::min(path.find('\\', a), path.size());
      e = TRELM_FindFirstChildWithAttr(e, "desc", path.substr(a, b - a).c_str());
      a = b + 1;
    }
    return e;
  }
};

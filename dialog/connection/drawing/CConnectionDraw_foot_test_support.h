// Queries over recorded calls shared by the foot-purlin and notch drawing tests.
#pragma once

#include "connection_drawing_test_support.h"

#include <string>
#include <vector>

namespace detail_calls {

// The leading numbers of a call, each within 1e-3 (values worked to three places by hand).
inline void ExpectNumbers(const std::vector<double>& got, std::initializer_list<double> want, const std::string& what)
{
  ASSERT_GE(got.size(), want.size()) << what;
  std::size_t i = 0;
  for (double w : want)
    EXPECT_NEAR(got[i++], w, 1e-3) << what << " value " << i - 1;
}

// The 2D calls of one identifier: from its SetObjectId (id, 2) to the next SetObjectId.
inline RecordedCalls OfId(const RecordedCalls& calls, long id)
{
  RecordedCalls out;
  bool bIn = false;
  for (const RecordedCall& c : calls)
  {
    if (c.id == kP2SetObjectId)
    {
      bIn = c.numbers.size() == 2 && c.numbers[0] == id && c.numbers[1] == 2;
      continue;
    }
    if (bIn)
      out.push_back(c);
  }
  return out;
}

inline bool HasText(const RecordedCalls& calls, const std::string& text)
{
  for (const RecordedCall& c : calls)
    for (const std::string& t : c.texts)
      if (t == text)
        return true;
  return false;
}

}  // namespace detail_calls

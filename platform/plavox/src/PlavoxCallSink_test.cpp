// The call sink of the controls: every call with its full arguments, after its trace line.
#include "PlavoxControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PlavoxCallSink, SeesEveryCallWithItsArgumentsAfterTheTrace)
{
  CPlavoxModel3D m;
  struct Seen
  {
    long id;
    std::size_t traceLines;
    std::vector<double> floats;
    long flag1, flag2;
  };
  std::vector<Seen> seen;
  m.SetCallSink([&](long id, const PlavoxArgs& a) {
    seen.push_back({id, m.Trace().size(), a.GetValues(0), a.GetLong(1), a.GetLong(2)});
  });
  // Floats that the trace's "%.6g" would round: the sink keeps them as passed.
  const float corners[] = {0.1234567f, 1, 2, 3.7654321f, 4, 5};
  m.Invoke(kP3DrawBox, PlavoxArgs().Floats(corners, 6).Long(TRUE).Long(FALSE));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].id, kP3DrawBox);
  EXPECT_EQ(seen[0].traceLines, 1u);
  ASSERT_EQ(seen[0].floats.size(), 6u);
  EXPECT_EQ(seen[0].floats[0], static_cast<double>(corners[0]));
  EXPECT_EQ(seen[0].floats[3], static_cast<double>(corners[3]));
  EXPECT_EQ(seen[0].flag1, TRUE);
  EXPECT_EQ(seen[0].flag2, FALSE);
  // The box was drawn as well: the sink only listens.
  EXPECT_FALSE(m.Items().empty());

  // Removed: calls are traced, not handed on.
  m.SetCallSink(nullptr);
  m.Invoke(kP3Refresh, PlavoxArgs());
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(m.Trace().size(), 2u);
}

// The one 2D graph of the image generator.
#include <wimbra.h>

#include <PlavoxControl.h>

#include <gtest/gtest.h>

TEST(Wimbra, OneGraphBetweenCreateAndDestroy)
{
  EXPECT_EQ(Wimbra_GetPlavox2DPtr(), nullptr);
  ASSERT_EQ(Wimbra_Create2D(600, 400, 1), 1);
  CPlavoxModel2D* graph = Wimbra_GetPlavox2DPtr();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->ClientSize().cx, 600);
  EXPECT_EQ(graph->ClientSize().cy, 400);

  // A second create keeps the current graph with its size.
  EXPECT_EQ(Wimbra_Create2D(300, 200, 0), 1);
  EXPECT_EQ(Wimbra_GetPlavox2DPtr(), graph);
  EXPECT_EQ(graph->ClientSize().cx, 600);

  EXPECT_EQ(Wimbra_Destroy(), 1);
  EXPECT_EQ(Wimbra_GetPlavox2DPtr(), nullptr);
  EXPECT_EQ(Wimbra_Destroy(), 0);
}

TEST(Wimbra, RefusesAnEmptySize)
{
  EXPECT_EQ(Wimbra_Create2D(0, 400, 1), 0);
  EXPECT_EQ(Wimbra_Create2D(600, -1, 1), 0);
  EXPECT_EQ(Wimbra_GetPlavox2DPtr(), nullptr);
}

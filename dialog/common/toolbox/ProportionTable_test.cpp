#include "ProportionTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ProportionTable, DerivesThroughTheBaseRow)
{
  ProportionTable t;
  t.SetMissingMarker(-1);
  t.AddRow("a", 2, 10);
  t.AddRow("b", 3, -1);
  EXPECT_EQ(t.GetValue("b", false), 15.0);  // 3 / 2 * 10
  EXPECT_EQ(t.GetBaseRow(), 0);
  EXPECT_EQ(t.GetValue("a", false), 10.0);  // a known value as it stands
  // Recomputing the base row itself finds no other known row: row 0 takes its reference.
  EXPECT_EQ(t.GetValue("a", true), 2.0);
  EXPECT_EQ(t.GetRows()[0].value, 2.0);
  EXPECT_EQ(t.GetValue("c", false), -1.0);
}

TEST(ProportionTable, AllUnknownSeedsItself)
{
  ProportionTable t;
  t.SetMissingMarker(-1);
  t.AddRow("h", -1, -1);
  t.AddRow("b", 12, -1);
  t.AddRow("t", 3, -1);
  // The first row with a known reference takes it as value: every value equals its reference.
  EXPECT_EQ(t.GetValue("t", false), 3.0);
  EXPECT_EQ(t.GetValue("b", false), 12.0);
  EXPECT_EQ(t.GetBaseRow(), 1);
  EXPECT_EQ(t.GetValue("nothing", false), -1.0);
}

TEST(ProportionTable, BaseRowsByName)
{
  ProportionTable t;
  t.SetMissingMarker(-1);
  t.AddRow("a", 2, 10);   // 5 per unit of reference
  t.AddRow("b", 4, 8);    // 2 per unit
  t.AddRow("c", 6, -1);
  EXPECT_EQ(t.SelectBaseRow("b"), 1);
  EXPECT_EQ(t.SelectBaseRow("c"), 1);  // an unknown value does not become the base
  EXPECT_THROW(t.SelectBaseRow("x"), std::out_of_range);
  EXPECT_EQ(t.GetValue("c", false), 12.0);                // 6 / 4 * 8 through b
  EXPECT_EQ(t.GetValueUsingBase("c", "a", false), 30.0);  // 6 / 2 * 10
  EXPECT_EQ(t.GetBaseRow(), 1);                           // b comes back
  EXPECT_THROW(t.GetValueUsingBase("c", "x", false), std::out_of_range);
  EXPECT_EQ(t.GetLargerValue("c", "b", "a"), 30.0);
  EXPECT_EQ(t.GetLargerValue("c", "a", "b"), 30.0);

  EXPECT_EQ(t.NameOfRowOrBase(0), CString("a"));  // known: a becomes the base row
  EXPECT_EQ(t.GetBaseRow(), 0);
  EXPECT_EQ(t.NameOfRowOrBase(2), CString("a"));  // unknown: the base row's name
  EXPECT_EQ(t.NameOfRowOrBase(3), CString());
  EXPECT_EQ(t.NameOfRowOrBase(-1), CString());
}

TEST(ProportionTable, ClearResetsTheMarker)
{
  ProportionTable t;
  t.SetMissingMarker(-1);
  t.AddRow("a", 2, 10);
  t.Clear();
  EXPECT_TRUE(t.GetRows().empty());
  EXPECT_EQ(t.GetBaseRow(), -1);
  // The marker is 0 again: a value of -1 now counts as known.
  t.AddRow("a", 2, -1);
  t.AddRow("b", 4, 0);
  EXPECT_EQ(t.GetValue("b", false), -2.0);  // 4 / 2 * -1
  ProportionTable empty;
  EXPECT_EQ(empty.SeedFromReference(), -1);
  EXPECT_EQ(empty.GetValue("a", true), -1.0);
  EXPECT_EQ(empty.NameOfRowOrBase(0), CString());
}

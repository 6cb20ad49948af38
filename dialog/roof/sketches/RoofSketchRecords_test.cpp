// The colour set of the roof sketches and the records as plain values.
#include "RoofSketchRecords.h"

#include "CRegSettings.h"
#include "roof_sketch_test_support.h"

#include <gtest/gtest.h>

using SketchColours = RoofSketchTest;

TEST_F(SketchColours, DefaultsAndAChangedSchemeColour)
{
  CDachData d;  // loads the colour scheme from the (empty) settings
  SketchColourSet set;
  InitSketchColours(set);
  EXPECT_EQ(set[0], 0x4521B4u);
  EXPECT_EQ(set[4], 0x4521B4u);
  EXPECT_EQ(set[10], 0x876E3Au);
  EXPECT_EQ(set[11], 0x876E3Au);
  // The top byte 0x01 is kept for the control.
  EXPECT_EQ(set[3], 0x010096DCu);
  EXPECT_EQ(set[7], 0x010096DCu);
  EXPECT_EQ(set[9], 0x01C0C0C0u);
  EXPECT_EQ(set[12], 0x01B3FEu);
  // "rgb6" fills the scheme colour the reinforcements of kind 1 are drawn in, once reloaded.
  GetRegSettings().SetIntValue("", "rgb6", 255);
  InitSketchColours(set);
  EXPECT_EQ(set[10], 0x876E3Au);
  d.RefreshSketchColours();
  InitSketchColours(set);
  EXPECT_EQ(set[10], 0x0000FFu);
  EXPECT_EQ(set[11], 0x0000FFu);
  EXPECT_EQ(set[0], 0x4521B4u);
}

TEST_F(SketchColours, ACopiedAnnotationRecordIsItsOwnValue)
{
  CDachData d;
  MakeRoof(d, 2);
  SetRafter(d, 1, 5, 3);
  SetRafter(d, 2, 5, 3);
  SetRafterSections(d, 10, 22);
  AddSupport(d, 1, 1, 0, 1, 1);
  AddLoad(d, 1, 0, 0, 0.5, 1, 2, 2);
  const RoofSketchAnnotations a = Annotate(d);
  RoofSketchAnnotations copy = a;
  EXPECT_TRUE(copy == a);
  ASSERT_EQ(copy.supports.size(), 1u);
  copy.txtGL = "9.99";
  copy.supports[0].letter = "Z";
  EXPECT_EQ(a.txtGL, "0.00");
  EXPECT_EQ(a.supports[0].letter, "A");
  EXPECT_FALSE(copy == a);
}

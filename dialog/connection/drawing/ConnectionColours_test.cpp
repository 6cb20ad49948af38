// One sketch colour table for the drawing context, the position framework, the members and the
// fastener, anchor and formed-part drawings.
#include "connection_drawing_test_support.h"

#include "CBaseData.h"
#include "CBauteil.h"
#include "ColourScheme.h"
#include "ConnectionColours.h"

#include <gtest/gtest.h>

namespace {

class ColourPosition : public CBaseData
{
public:
  bool CheckPlausibilityClassic(CStringArray&, int) override { return true; }
};

using ConnectionDrawFrame = SketchTest;

TEST_F(ConnectionDrawFrame, OneColourTableTheLastWriterWins)
{
  CConnectionDraw first;
  EXPECT_EQ(GetConnectionColours(), SketchColourTable.entries);

  // A position document's colours overwrite the timber entry ...
  const TRELM_HANDLE doc = TRELM_CreateDoc("root");
  TRELM_AddChildElement(TRELM_GetRootElement(doc), "info");
  TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  TRELM_SetInt(TRELM_AddChildElement(TRELM_GetRootElement(doc), "colors"), "rgb5", 0x111111);
  ColourPosition position;
  position.ReadData(doc);
  EXPECT_EQ(SketchColourTable[8], 0x111111u);
  CBauteil timber;
  EXPECT_EQ(GetConnectionColours()[8], 0x111111u);
  EXPECT_EQ(timber.GetMaterialColour(), 0x111111u);

  // ... until the next context puts the settings' colour back.
  CConnectionDraw second;
  EXPECT_EQ(SketchColourTable[8], 0x4521B4u);
  EXPECT_EQ(GetConnectionColours()[8], 0x4521B4u);
  EXPECT_EQ(timber.GetMaterialColour(), 0x4521B4u);
  TRELM_CloseDoc(doc);

  // The scheme's own defaults come back on reset.
  ResetConnectionColours();
  EXPECT_EQ(SketchColourTable[2], 0xA2834Bu);
  EXPECT_EQ(SketchColourTable[8], 0x4585B4u);
  EXPECT_EQ(SketchColourTable[12], 0x11E5584u);
}

}  // namespace

// The refresh of the roof preview through a fake preview with registered windowless controls:
// the page it draws, the colours it reloads, and the windowless stand-in that the calculation
// and the sketch tool use.
#include "CDachPreviewStandIn.h"
#include "CPlavox3D.h"
#include "CRegSettings.h"
#include "DachSketchCamera.h"
#include "roof_sketch2d_test_support.h"
#include "roof_sketch_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using RoofPreview = RoofSketchTest;

struct FakePreview : CDachPreviewDialog
{
  void SelectPage(int nPage, int) override { page = nPage; }
  int GetCurrentPage() override
  {
    ++questions;
    return page;
  }
  int page = -1;
  int questions = 0;
};

struct Registered
{
  SketchControl c2d, result;
  CPlavox3D c3d;
  explicit Registered(CDachData& d)
  {
    d.m_p2DControl = &c2d;
    d.m_p3DControl = &c3d;
    d.m_pResultControl = &result;
  }
  bool Untouched() const
  {
    return c2d.Model().Trace().empty() && c3d.Model().Trace().empty() && result.Model().Trace().empty();
  }
};
} // namespace

TEST_F(RoofPreview, TheReportPageReloadsTheColoursAndDrawsNothing)
{
  auto d = ReadExample("sparrendach.vkx");
  FakePreview preview;
  Registered r(*d);
  d->SetPreviewDialog(&preview);
  preview.page = 2;
  GetRegSettings().SetIntValue("", "rgb6", 0x112233);
  d->RefreshPreview(nullptr);
  EXPECT_EQ(preview.questions, 1);
  EXPECT_EQ(d->m_arrColours[1], 0x112233u);
  EXPECT_TRUE(r.Untouched());
  // The results page draws the selected result code, and none is selected.
  preview.page = 3;
  d->RefreshPreview(nullptr);
  EXPECT_TRUE(r.Untouched());
}

TEST_F(RoofPreview, ThePageShownChoosesTheSketchOfTheRoofType)
{
  auto hip = ReadExample("gratsparren.vkx");
  FakePreview preview;
  Registered r(*hip);
  hip->SetPreviewDialog(&preview);
  preview.page = 1;
  hip->RefreshPreview(nullptr);
  bool title = false;
  for (const PlavoxItem2D& it : r.c2d.Model().Items())
    title = title || (it.type == PlavoxItem2D::kInfoText && it.text == "Gratsparren");
  EXPECT_TRUE(title);
  EXPECT_TRUE(r.c3d.Model().Trace().empty());

  auto roof = ReadExample("sparrendach.vkx");
  roof->m_Steu.dachtyp = 2;
  Registered r2(*roof);
  roof->SetPreviewDialog(&preview);
  preview.page = 0;
  roof->RefreshPreview(nullptr);
  ASSERT_FALSE(r2.c3d.Model().Trace().empty());
  EXPECT_EQ(r2.c3d.Model().Trace().front().rfind("SetFont(16)", 0), 0u);
  bool scene = false;
  for (const std::string& line : r2.c3d.Model().Trace())
    scene = scene || line.rfind("BeginScene(23)", 0) == 0;
  EXPECT_TRUE(scene);

  // Without a preview nothing happens.
  auto alone = ReadExample("sparrendach.vkx");
  Registered r3(*alone);
  alone->RefreshPreview(nullptr);
  EXPECT_TRUE(r3.Untouched());
}

TEST_F(RoofPreview, TheStandInLendsItsControlsForItsLifetime)
{
  auto d = ReadExample("sparrendach.vkx");
  FakePreview own;
  SketchControl mine;
  d->SetPreviewDialog(&own);
  d->m_p2DControl = &mine;
  {
    CDachPreviewStandIn preview(*d);
    EXPECT_EQ(preview.GetCurrentPage(), -1);
    EXPECT_EQ(d->GetPreviewDialog(), &preview);
    EXPECT_EQ(d->m_p3DControl, &preview.Control3D());
    EXPECT_EQ(preview.Control3D().Model().Camera().up, DachSketchCamera(2).up);
    EXPECT_EQ(preview.Control2D().Model().ClientSize().cx, 900);
    EXPECT_EQ(preview.Control3D().Model().ClientSize().cy, 600);
    preview.SelectPage(1, 0);
    EXPECT_EQ(preview.GetCurrentPage(), 1);
    EXPECT_FALSE(preview.Control2D().Model().Items().empty());
    preview.SelectPage(0, 0);
    EXPECT_FALSE(preview.Control3D().Model().Items().empty());
    // The 3D sketch takes its text height from the 2D control and leaves it cleared.
    EXPECT_TRUE(preview.Control2D().Model().Items().empty());
  }
  EXPECT_EQ(d->GetPreviewDialog(), &own);
  EXPECT_EQ(d->m_p2DControl, &mine);
  EXPECT_EQ(d->m_p3DControl, nullptr);
  EXPECT_TRUE(mine.Model().Trace().empty());
}

// A view the user turned stays while the control is the same one; a control linked anew, even at
// the same address, gets the roof type's camera on its first drawing.
TEST_F(RoofPreview, ANewlyLinkedControlGetsTheCameraAtAnyAddress)
{
  auto d = ReadExample("einzelsparren.vkx");
  const PlavoxCamera wanted = DachSketchCamera(d->m_Steu.dachtyp);
  CPlavox3D control;
  PlavoxCamera turned = wanted;
  turned.up = wanted.up == 1 ? 2 : 1;
  turned.azimuth = 12.0;
  for (int link = 0; link < 3; ++link) {
    SCOPED_TRACE(link);
    d->LinkSketchControl3D(&control);
    control.Model().SetCamera(turned);  // what the control held before: the last one's view
    d->DrawRoofSketch3D();
    EXPECT_EQ(control.Model().Camera().up, wanted.up);
    EXPECT_DOUBLE_EQ(control.Model().Camera().azimuth, wanted.azimuth);
    // the user turns the view; the next drawing keeps it
    control.Model().SetCamera(turned);
    d->DrawRoofSketch3D();
    EXPECT_DOUBLE_EQ(control.Model().Camera().azimuth, 12.0);
    d->LinkSketchControl3D(nullptr);
  }
}

TEST_F(RoofPreview, TheSystemSketchesAsTheReportSavesThemPrintEveryTextAtAReadableSize)
{
  // The stand-in's controls of 900 x 600 pixels, saved for a report that prints them 10 cm high
  // and so 15 cm wide: every text of both pictures prints at 6 to 10.5 pt.
  const double width = CBaseData::kSketchPrintedHeightCm * CDachPreviewStandIn::kWidth / CDachPreviewStandIn::kHeight;
  EXPECT_DOUBLE_EQ(width, 15.0);
  for (const char* name : ShippedRoofExamples())
  {
    SCOPED_TRACE(name);
    auto d = ReadExample(name);
    CDachPreviewStandIn preview(*d);
    preview.Control2D().Model().SetPrintedWidth(width);
    preview.Control3D().Model().SetPrintedWidth(width);
    preview.SelectPage(1, 0);
    const PlavoxScene flat = PlavoxBuildScene2D(preview.Control2D().Model());
    preview.SelectPage(0, 0);
    const PlavoxScene spatial = PlavoxBuildScene3D(preview.Control3D().Model());
    int texts = 0;
    for (const PlavoxScene* scene : {&flat, &spatial})
      for (const PlavoxSceneItem& t : scene->items)
        if (t.type == PlavoxSceneItem::kText && !t.text.empty())
        {
          ++texts;
          const double pt = PlavoxPrintedPoints(*scene, t, width);
          EXPECT_GE(pt, 6.0) << t.text;
          EXPECT_LE(pt, 10.5) << t.text;
        }
    EXPECT_GT(texts, 0);
  }
}

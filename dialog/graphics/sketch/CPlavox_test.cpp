#include "CPlavox2D.h"
#include "CPlavox3D.h"

#include "PlavoxControl.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

TEST(CPlavox2D, WithoutAWindowTheControlStillDrawsAndMeasures)
{
  CPlavox2D control;
  RECT rc;
  control.GetControlClientRect(&rc);
  EXPECT_EQ(rc.right, 640);
  EXPECT_EQ(rc.bottom, 480);
  control.DrawLine(0, 0, 1, 1);
  EXPECT_NEAR(control.GetTextWidth(1.0, "M"), 0.833, 1e-12);
  ASSERT_EQ(control.Model().Items().size(), 1u);
}

TEST(CPlavox2D, AWindowGivesItsClientSizeToThePictures)
{
  TempFolder dir;
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 500, 400),
                              nullptr, 0));
  CPlavox2D control;
  ASSERT_TRUE(control.Create(CRect(10, 10, 330, 210), &parent, 1001));
  RECT rc;
  control.GetControlClientRect(&rc);
  EXPECT_EQ(rc.right - rc.left, 320);
  EXPECT_EQ(rc.bottom - rc.top, 200);
  control.DrawLine(0, 0, 4, 2);
  ASSERT_TRUE(control.SaveEmf((dir / "2D.emf").c_str()));
  EXPECT_EQ(control.Model().ClientSize().cx, 320);
  EXPECT_EQ(control.Model().ClientSize().cy, 200);
  ASSERT_TRUE(control.SavePng((dir / "2D.png").c_str()));
  ASSERT_TRUE(control.SaveSvg((dir / "2D.svg").c_str()));
  EXPECT_NE(dir.Read("2D.svg").find("width=\"320\" height=\"200\""), std::string::npos);
  control.DestroyWindow();
  parent.DestroyWindow();
}

TEST(CPlavox2D, OperationsOfEveryNameReachTheirDispatchIds)
{
  CPlavox2D control;
  control.Graph2DDispatch2(TRUE);
  control.Graph2DDispatch15();
  control.Graph2DDispatch21(5, 2);
  control.Graph2DDispatch28(0);
  control.Graph2DDispatch34(0, 0, 0, 0);
  control.Graph2DDispatch55();
  control.Graph2DDispatch37(5, 255, TRUE, 3);
  const std::vector<std::string> expected = {"SetViewOption(2) 1",       "Refresh(15)",
                                             "SetObjectId(21) 5 2",      "SetOption28(28) 0",
                                             "SetViewWindow(34) 0 0 0 0", "UpdateExtents(55)",
                                             "RecolourObject(37) 5 255 1 3"};
  EXPECT_EQ(control.Model().Trace(), expected);
}

TEST(CPlavox3D, OperationsOfEveryNameReachTheirDispatchIds)
{
  CPlavox3D control;
  const float xy[] = {0, 0, 1, 0, 1, 1};
  EXPECT_EQ(control.DefineSection(3, xy), 1);
  EXPECT_EQ(control.DefineProfile(3, xy), 2);
  control.SetViewFlags(FALSE, TRUE, TRUE);
  control.SetStyle(0x0000FF, TRUE, "Arial", 14, 0.0f);
  control.Graph3DDispatch42(1, 0);
  EXPECT_EQ(control.Graph3DDispatch45(5), 0);
  const std::vector<std::string> expected = {
      "DefineProfile(5) 3 [0,0,1,0,1,1]", "DefineProfile(5) 3 [0,0,1,0,1,1]", "BeginScene(23) 0 1 1",
      "SetFont(16) 255 1 \"Arial\" 14 0", "SetGroup(42) 1 0",                 "SetOption45(45) 5"};
  EXPECT_EQ(control.Model().Trace(), expected);
}

TEST(CPlavox3D, SaveBitmapWritesTheViewAndRefusesAMissingFolder)
{
  TempFolder dir;
  CPlavox3D control;
  control.BeginScene(FALSE, TRUE, TRUE);
  control.SetFont(0x4585B4, TRUE, "Arial", 16, 0.0f);
  const float corners[] = {0, 0, 0, 2, 1, 1};
  control.DrawBox(corners, TRUE, TRUE);
  control.Refresh();
  EXPECT_TRUE(control.SaveBitmap((dir / "3D.bmp").c_str()));
  EXPECT_EQ(dir.Read("3D.bmp").substr(0, 2), "BM");
  EXPECT_FALSE(control.SaveBitmap((dir / "none/3D.bmp").c_str()));
}

/*
 * Checks the 2D and 3D controls from outside, with and without a window. Drawing calls are judged
 * by what the model holds afterwards (items, call trace, client size) or by the saved files. Most
 * event tests share one prepared control whose geometry fixes the pixels of its shapes; a
 * simulated click goes through the window to a sink that records what arrives. Tests that replace
 * the menu chooser, which stands in for the user, put the previous one back so that it does not
 * stay in force for later tests.
 */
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
  // One item, the line: measuring the text has added nothing to the drawing.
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
  // 330 − 10 wide and 210 − 10 high: the default child style has no border, so the client area is
  // the whole rectangle.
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
  // The whole trace is compared, so a missing, extra or reordered call fails too. An entry holds
  // the operation's name, its dispatch id and the arguments, with TRUE shown as 1.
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
  // The same points again get a new number, so equal definitions are not merged.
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
  // A BMP file starts with these two letters.
  EXPECT_EQ(dir.Read("3D.bmp").substr(0, 2), "BM");
  EXPECT_FALSE(control.SaveBitmap((dir / "none/3D.bmp").c_str()));
}

// ---- Events and placement

#include "PlavoxEvents.h"

#include <winuser_layer.h>

namespace
{
struct Received
{
  // -1 means that nothing has arrived; 0 would not do, as a click beside the objects reports code
  // 0.
  long event = -1;
  long code = -1;
  double x = 0, y = 0;
  int count = 0;
};

// A parent window with a 300 × 200 control whose view is the drawing box (0, 0)–(30, 20).
// Scale k = min(300·0.94/30, 200·0.94/20) = 9.4 px per unit; the drawing's left edge at
// ox = (300 − 282)/2 = 9 px and its top edge at oy = (200 − 188)/2 = 6 px, so that a drawing point
// (x, y) is the pixel (9 + 9.4 x, 6 + 9.4 (20 − y)).
struct ControlOnParent
{
  CWnd parent;
  CPlavox2D control;
  Received got;
  ControlOnParent()
  {
    // EXPECT and not ASSERT, because the ASSERT macros contain a return statement that a
    // constructor does not allow.
    EXPECT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 500, 400),
                                nullptr, 0));
    EXPECT_TRUE(control.Create(CRect(0, 0, 300, 200), &parent, 1001));
    control.SetViewWindow(0, 0, 30, 20);
    // The id applies to the shapes drawn after it, so it has to come before the rectangle; the
    // last call, with 0, ends the line's object.
    control.SetObjectId(5, 0);
    control.DrawRectangle(5, 5, 10, 10); // pixels x 56 … 103, y 100 … 147
    control.SetObjectId(0x2001, 0);
    control.DrawLine(20, 15, 28, 15);    // pixels y 53, x 197 … 272.2
    control.SetObjectId(0, 0);
    // The sink keeps the address of this object, so a ControlOnParent must stay where it was built
    // and must not be copied.
    control.SetEventSink([this](long e, const PlavoxArgs& a) {
      got.event = e;
      got.code = a.GetLong(0);
      got.x = a.GetDouble(1);
      got.y = a.GetDouble(2);
      ++got.count;
    });
  }
  // The windows go before the members are destroyed, the child before its parent.
  ~ControlOnParent()
  {
    control.DestroyWindow();
    parent.DestroyWindow();
  }
};
} // namespace

TEST(CPlavoxEvents, ALeftClickReportsTheObjectUnderItAndWhereItIs)
{
  ControlOnParent c;
  // drawing (7.5, 7.5) is pixel (79.5, 123.5); the click at (80, 124) reads back as
  // ((80 − 9)/9.4, 20 − (124 − 6)/9.4) = (7.5532, 7.4468), within one pixel (1/9.4 units)
  ASSERT_TRUE(AfxSimulateClick(&c.control, CPoint(80, 124)));
  EXPECT_EQ(c.got.event, 3);
  EXPECT_EQ(c.got.code, 5);
  EXPECT_NEAR(c.got.x, 7.5, 1 / 9.4);
  EXPECT_NEAR(c.got.y, 7.5, 1 / 9.4);
  // two pixels below the line of 0x2001 is on it (3 pixels allowed), four pixels is beside it
  ASSERT_TRUE(AfxSimulateClick(&c.control, CPoint(230, 55)));
  EXPECT_EQ(c.got.code, 0x2001);
  // In turn: four pixels below the line at y 53, the open area between the two shapes, 16 pixels
  // left of the rectangle's edge at x 56, and beyond the line's right end at x 272.2.
  for (CPoint beside : {CPoint(230, 57), CPoint(150, 60), CPoint(40, 124), CPoint(290, 190)})
  {
    // Reset each time so that the 0 below comes from this click and not from the one before.
    c.got.code = -1;
    ASSERT_TRUE(AfxSimulateClick(&c.control, beside));
    EXPECT_EQ(c.got.event, 3);
    EXPECT_EQ(c.got.code, 0) << beside.x << "," << beside.y;
  }
}

TEST(CPlavoxEvents, ARightClickOffersTheControlsMenuAndReportsTheChoice)
{
  ControlOnParent c;
  c.control.AddMenuItem("A", 100, TRUE, FALSE);
  c.control.AddMenuItem("B", 130, TRUE, TRUE);
  std::vector<std::string> shown;
  // Plays the user: it notes the entries on offer and picks B, whose command 130 must come back as
  // the event's code.
  PopupMenuChooser old = SetPopupMenuChooser([&shown](HMENU menu, HWND) {
    shown = ListMenuItems(menu);
    return FindMenuCommand(menu, "B");
  });
  ASSERT_TRUE(AfxSimulateClick(&c.control, CPoint(150, 100), TRUE));
  EXPECT_EQ(shown, (std::vector<std::string>{"A", "B [checked]"}));
  EXPECT_EQ(c.got.event, 7);
  EXPECT_EQ(c.got.code, 130);
  // dismissed: nothing is reported
  SetPopupMenuChooser([](HMENU, HWND) { return 0u; });
  // Cleared so that the count tells of the second right click only.
  c.got = Received();
  ASSERT_TRUE(AfxSimulateClick(&c.control, CPoint(150, 100), TRUE));
  EXPECT_EQ(c.got.count, 0);
  SetPopupMenuChooser(old);
}

TEST(CPlavoxEvents, TheThreeDControlReportsItsMenuChoiceAsEventOne)
{
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 500, 400),
                              nullptr, 0));
  CPlavox3D control;
  ASSERT_TRUE(control.Create(CRect(0, 0, 300, 200), &parent, 1002));
  control.AddMenuItem("A", 100, TRUE, FALSE);
  control.AddMenuItem("B", 130, TRUE, FALSE);
  long event = -1, command = -1;
  control.SetEventSink([&](long e, const PlavoxArgs& a) { event = e, command = a.GetLong(0); });
  PopupMenuChooser old = SetPopupMenuChooser([](HMENU menu, HWND) { return FindMenuCommand(menu, "B"); });
  ASSERT_TRUE(AfxSimulateClick(&control, CPoint(10, 10), TRUE));
  SetPopupMenuChooser(old);
  EXPECT_EQ(event, 1);
  EXPECT_EQ(command, 130);
  control.DestroyWindow();
  parent.DestroyWindow();
}

TEST(CPlavoxEvents, WithoutASinkClicksAndMenusDoNothing)
{
  ControlOnParent c;
  c.control.SetEventSink({});
  c.control.AddMenuItem("A", 100, TRUE, FALSE);
  int menus = 0;
  // Would choose command 100 if it were asked. The count of 0 below shows that the menu is not
  // opened at all, not merely that the choice is lost.
  PopupMenuChooser old = SetPopupMenuChooser([&menus](HMENU, HWND) { return ++menus, 100u; });
  ASSERT_TRUE(AfxSimulateClick(&c.control, CPoint(80, 124)));
  ASSERT_TRUE(AfxSimulateClick(&c.control, CPoint(80, 124), TRUE));
  SetPopupMenuChooser(old);
  EXPECT_EQ(c.got.count, 0);
  EXPECT_EQ(menus, 0);
  // FireEvent stands for a window that is not there
  c.control.SetEventSink([&c](long e, const PlavoxArgs& a) { c.got.event = e, c.got.code = a.GetLong(0); });
  // The arguments follow the order of ObjectClickHandler: code, x, y and the two flags.
  c.control.FireEvent(3, PlavoxArgs().Long(5).Double(0).Double(0).Long(0).Long(0));
  EXPECT_EQ(c.got.code, 5);
}

TEST(CPlavoxEvents, PlacementMovesTheWindowAndSizesThePictures)
{
  ControlOnParent c;
  // Drops the calls made by the fixture, so that the trace compared below holds the move alone.
  c.control.Model().ClearTrace();
  c.control.MoveControl(0, 0, 320, 240);
  EXPECT_EQ(c.control.Model().ClientSize().cx, 320);
  EXPECT_EQ(c.control.Model().ClientSize().cy, 240);
  RECT rc;
  c.control.GetControlClientRect(&rc);
  EXPECT_EQ(rc.right - rc.left, 320);
  EXPECT_EQ(c.control.Model().Trace(), (std::vector<std::string>{"Move(16) 0 0 320 240"}));
  // without a window the control takes the size alone; the 3D control the same by dispatch 7
  CPlavox3D windowless;
  windowless.MoveControl(2, 3, 200, 100);
  EXPECT_EQ(windowless.Model().ClientSize().cx, 200);
  EXPECT_EQ(windowless.Model().ClientSize().cy, 100);
  // The left and top values still reach the control, though there is no window to place.
  EXPECT_EQ(windowless.Model().Trace().back(), "Move(7) 2 3 200 100");
}

TEST(CPlavoxEvents, AnObjectsPixelIsOnItsFirstShape)
{
  ControlOnParent c;
  PlavoxPoint p;
  // the rectangle's box centre (79.5, 123.5); half way along the line (234.6, 53)
  ASSERT_TRUE(PlavoxObjectPixel2D(c.control.Model(), 5, p));
  // The centre is (56 + 103)/2 and (100 + 147)/2. For the line below, x is (197 + 272.2)/2 and y
  // is 6 + 9.4 (20 − 15) = 53.
  EXPECT_NEAR(p.x, 79.5, 1e-9);
  EXPECT_NEAR(p.y, 123.5, 1e-9);
  ASSERT_TRUE(PlavoxObjectPixel2D(c.control.Model(), 0x2001, p));
  EXPECT_NEAR(p.x, 234.6, 1e-9);
  EXPECT_NEAR(p.y, 53.0, 1e-9);
  // Id 7 was never given to a shape, so there is no pixel to find and the result is false.
  EXPECT_FALSE(PlavoxObjectPixel2D(c.control.Model(), 7, p));
}

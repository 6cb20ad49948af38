// plavox_demo_sheet: draws every sketch primitive and symbol onto a 2D sheet and a small 3D
// scene and writes them as pictures for a person to look at.
//   plavox_demo_sheet [folder]   writes demo_2d.emf/.png/.svg, demo_message.png, demo_3d.bmp/.png
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"
#include "PlavoxControl.h"
#include "SketchPainter.h"

#include <cstdio>
#include <string>

namespace
{
void Sheet2D(CPlavox2D& c)
{
  SketchPainter p;
  const double t = p.SetupView(&c, XY{0, 0}, XY{40, 24}, 2.2, nullptr, TRUE, TRUE);
  p.ClearWithFrame(&c, XY{0, 0}, XY{40, 24}, 0xFFFFFF);
  c.SetViewOption(TRUE);
  p.SetTextSize(&c, static_cast<float>(t), 16);
  p.SetColour(&c, 0, FALSE);
  p.DrawLabel(&c, XY{0.5, 22.8}, "Plavox: Linien, Flächen, Auflager und Texte", 0);
  p.SetLineStyle(&c, 0x808080, 3, 0, 3);
  p.DrawLine(&c, 0, 22.3, 40, 22.3);

  // Row 1: lines of every kind, a polyline, a parabola.
  const char* names[] = {"Linie", "Achse", "gestrichelt", "breit"};
  const int kinds[] = {3, 1, 2, 3};
  const int widths[] = {3, 3, 3, 8};
  for (int i = 0; i < 4; ++i)
  {
    p.SetLineStyle(&c, 0, kinds[i], 0, widths[i]);
    p.DrawLine(&c, 1 + i * 5, 18, 5 + i * 5, 20.5);
    p.SetLineStyle(&c, 0, 0, 0, 3);
    p.DrawLabel(&c, XY{1 + i * 5.0, 17}, names[i], 0);
  }
  p.SetLineStyle(&c, 0x1E5584, 3, 0, 3);
  DrawPolyline2D(&c, XYVector{XY{21, 18}, XY{23, 20.5}, XY{25, 18.5}, XY{27, 20}});
  p.DrawParabola(&c, XY{28, 18}, XY{31, 20.8}, XY{34, 18}, 24);
  p.SetColour(&c, 0, FALSE);
  p.DrawLabel(&c, XY{21, 17}, "Polylinie", 0);
  p.DrawLabel(&c, XY{28.5, 17}, "Parabel", 0);

  // Row 2: polygons, circles, rectangles, the pin.
  p.SetLineStyle(&c, 0, 3, 0x4585B4, 3);
  p.DrawPolygon(&c, XYVector{XY{1, 12}, XY{5, 12}, XY{4, 15}, XY{2, 15.5}});
  p.SetLineStyle(&c, 0, 0, 0x4585B4, 0);
  p.DrawPolygon(&c, XYVector{XY{7, 12}, XY{11, 12}, XY{10, 15}, XY{8, 15.5}});
  p.SetLineStyle(&c, 0x0000C0, 0, 0xA0E0FF, 0);
  p.DrawFilledCircle(&c, 15, 13.8, 3.2);
  p.SetLineStyle(&c, 0, 0, 0x808080, 0);
  p.DrawStyledRectangle(&c, XY{18.5, 12.2}, XY{22.5, 15.2});
  p.SetLineStyle(&c, 0, 3, 0, 3);
  p.DrawRectangleWithEdge(&c, XY{24.5, 12.2}, XY{28.5, 15.2}, 4);
  p.DrawPinSymbol(&c, XY{32, 15}, 3.0);
  p.SetLineStyle(&c, 0, 0, 0, 3);
  const char* row2[] = {"Umriss", "gefüllt", "Kreis", "Rechteck", "mit Kante", "Gelenk"};
  const double row2x[] = {1, 7, 13.5, 18.5, 24.5, 30.8};
  for (int i = 0; i < 6; ++i)
    p.DrawLabel(&c, XY{row2x[i], 11}, row2[i], 0);

  // Row 3: supports of every kind and direction with their labels.
  p.Style().symbolSize = 0.9;
  p.SetLineStyle(&c, 0, 3, 0, 3);
  p.DrawLine(&c, 1, 8.5, 21, 8.5);
  p.DrawSupport(&c, XY{2, 8.5}, 1, 270.0, "A");
  p.DrawSupport(&c, XY{8, 8.5}, 2, 270.0, "B");
  p.DrawSupport(&c, XY{14, 8.5}, 3, 270.0, "C");
  p.DrawSupport(&c, XY{20, 8.5}, 1, 180.0, "D");
  p.DrawLine(&c, 24, 5.5, 24, 9.5);
  p.DrawSupport(&c, XY{24, 9.5}, 2, 0.0, "E");

  // Dimension, arrows and a line load straight on the control.
  c.SetStyle(0xC04040, 0, 3, TRUE);
  c.DrawDimension(27, 5.5, 39, 5.5, 0, 1.2, t, 0, "", 2, FALSE, 0);
  c.SetStyle(0xC04040, 3, 0, TRUE);
  c.DrawLineLoad(27, 7.5, 39, 7.5, 0, -1, 1.0, 2.0, "q = 1.0", "2.0 kN/m");
  c.DrawArrow(33, 7.5, 0, -1, 2.5f, "F");
  c.DrawScaledArrow(39, 4.2, 1, 0, 3.0, "H");

  // Row 4: texts, point marks, triangles, a zigzag and the colour ramp.
  p.SetColour(&c, 0, FALSE);
  p.DrawValueLabel(&c, 30.0, XY{1, 1.5}, "gedreht 30°", 0);
  p.DrawTextCentered(&c, XY{13, 3.5}, 32, "zentriert", 0);
  p.DrawLabel(&c, XY{9, 1.5}, "Objekt 7", 7);
  p.DrawPointMark(&c, XY{16, 2}, 1.6, TRUE, 0x0000FF, "P");
  p.SetLineStyle(&c, 0, 0, 0x4040C0, 0);
  p.DrawTriangleSymbolOfSize(&c, XY{22, 3}, 90.0, 1.5);
  p.DrawTriangleSymbol(&c, XY{24, 1.5}, 0.0, 1.5, 1.0);
  p.SetLineStyle(&c, 0, 3, 0, 3);
  XYVector zig;
  ZigZagPoints(zig, XY{26, 1}, XY{26, 4}, 6, 0.8);
  DrawPolyline2D(&c, zig);
  for (int i = 0; i < 8; ++i)
  {
    const COLORREF colour = ValueToRampColour(0, 7, 8, i, false);
    c.SetStyle(static_cast<long>(colour), 4, 0, FALSE);
    c.DrawRectangle(28 + i * 1.4, 1, 29.4 + i * 1.4, 2.2);
    c.SetStyle(static_cast<long>(ValueToRampColour(0, 7, 8, i, true)), 4, 0, FALSE);
    c.DrawRectangle(28 + i * 1.4, 2.4, 29.4 + i * 1.4, 3.0);
  }
  p.Refresh2D(&c);
}

void Scene3D(CPlavox3D& c)
{
  SketchPainter p;
  p.SetViewFlags3D(&c, FALSE, TRUE, TRUE);
  SetBackColour3D(&c, -1);
  p.SetTextHeight3D(&c, 0.25f, 16);
  const long rafter = p.DefineProfile3D(&c, XYVector{XY{-0.04, -0.1}, XY{0.04, -0.1}, XY{0.04, 0.1}, XY{-0.04, 0.1}});
  for (int pair = 0; pair < 3; ++pair)
  {
    const float y = static_cast<float>(pair * 0.9);
    const float foot1[] = {0, y, 0}, ridge[] = {3, y, 2.5f}, foot2[] = {6, y, 0};
    p.SetColour3D(&c, SketchColourTable[8], FALSE);
    c.DrawBar(foot1, ridge, rafter, rafter, 0.0f);
    c.DrawBar(ridge, foot2, rafter, rafter, 0.0f);
  }
  p.SetColour3D(&c, SketchColourTable[5], FALSE);
  const float wall1[] = {-0.2f, -0.3f, -1.0f, 0.2f, 2.1f, 0.0f};
  const float wall2[] = {5.8f, -0.3f, -1.0f, 6.2f, 2.1f, 0.0f};
  c.DrawBox(wall1, TRUE, TRUE);
  c.DrawBox(wall2, TRUE, TRUE);
  p.SetColour3D(&c, SketchColourTable[1], FALSE);
  const float start[] = {3, -0.3f, 2.5f}, axis[] = {0, 2.4f, 0};
  c.DrawCylinder(start, axis, 0.06f, 0.06f);
  p.SetColour3D(&c, 0xC04040, FALSE);
  const float load[] = {1.5f, 0.9f, 1.25f}, down[] = {0, 0, -1};
  c.DrawArrow(load, down, 3.0f, 0.8f, "F = 2.5 kN");
  p.SetColour3D(&c, 0, FALSE);
  const float label[] = {3, 1.8f, 2.8f};
  c.DrawText(label, "First");
  p.Refresh3D(&c);
}

bool Report(bool ok, const std::string& path)
{
  std::printf("%s %s\n", ok ? "written" : "FAILED ", path.c_str());
  return ok;
}
} // namespace

int main(int argc, char** argv)
{
  const std::string folder = argc > 1 ? argv[1] : ".";
  bool ok = true;

  CPlavox2D sheet;
  sheet.Model().SetClientSize(1200, 720);
  Sheet2D(sheet);
  ok &= Report(sheet.SaveEmf((folder + "/demo_2d.emf").c_str()) != FALSE, folder + "/demo_2d.emf");
  ok &= Report(sheet.SavePng((folder + "/demo_2d.png").c_str()) != FALSE, folder + "/demo_2d.png");
  ok &= Report(sheet.SaveSvg((folder + "/demo_2d.svg").c_str()) != FALSE, folder + "/demo_2d.svg");

  CPlavox2D message;
  message.Model().SetClientSize(480, 240);
  ShowDrawingMessage(&message, "Keine Skizze vorhanden");
  ok &= Report(message.SavePng((folder + "/demo_message.png").c_str()) != FALSE, folder + "/demo_message.png");

  CPlavox3D scene;
  scene.Model().SetClientSize(800, 600);
  Scene3D(scene);
  ok &= Report(scene.SaveBitmap((folder + "/demo_3d.bmp").c_str()) != FALSE, folder + "/demo_3d.bmp");
  ok &= Report(scene.SavePng((folder + "/demo_3d.png").c_str()) != FALSE, folder + "/demo_3d.png");
  return ok ? 0 : 1;
}

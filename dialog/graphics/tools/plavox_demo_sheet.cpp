// plavox_demo_sheet: draws every sketch primitive and symbol onto a 2D sheet and a small 3D
// scene, the arrows, dimensions, load figures, state-line diagrams and label rows onto a second
// sheet, the 3D bodies and polygon fields onto a sheet of solids, and the charts, detail symbols,
// section diagrams, composite details, bolts, masonry and figures onto a 2D and a 3D sheet of
// details, and writes them as pictures for a person to look at.
//   plavox_demo_sheet [folder]   writes demo_2d.emf/.png/.svg, demo_message.png, demo_3d.bmp/.png,
//                                demo_loads.emf/.png/.svg, demo_solids.bmp/.png,
//                                demo_details.emf/.png/.svg, demo_details_3d.bmp/.png
#include "C1Tetris.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CPolyField.h"
#include "ColourScheme.h"
#include "PlavoxControl.h"
#include "SketchPainter.h"
#include "StateLineDiagram.h"
#include "CSBGeometry.h"
#include "sketch3d.h"
#include "toolbox_builders.h"
#include "toolbox_numeric.h"

#include <cmath>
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

// A small roof: three rafter pairs one behind the other along -z, standing on y, on two walls,
// with a ridge purlin, a point load and a text.
void Scene3D(CPlavox3D& c)
{
  SketchPainter p;
  p.SetViewFlags3D(&c, FALSE, TRUE, TRUE);
  SetBackColour3D(&c, -1);
  p.SetTextHeight3D(&c, 0.25f, 16);
  const long rafter = p.DefineProfile3D(&c, XYVector{XY{-0.04, -0.1}, XY{0.04, -0.1}, XY{0.04, 0.1}, XY{-0.04, 0.1}});
  for (int pair = 0; pair < 3; ++pair)
  {
    const float z = static_cast<float>(-pair * 0.9);
    const float foot1[] = {0, 0, z}, ridge[] = {3, 2.5f, z}, foot2[] = {6, 0, z};
    p.SetColour3D(&c, SketchColourTable[8], FALSE);
    c.DrawBar(foot1, ridge, rafter, rafter, 0.0f);
    c.DrawBar(ridge, foot2, rafter, rafter, 0.0f);
  }
  p.SetColour3D(&c, SketchColourTable[5], FALSE);
  const float wall1[] = {-0.2f, -1.0f, -2.1f, 0.2f, 0.0f, 0.3f};
  const float wall2[] = {5.8f, -1.0f, -2.1f, 6.2f, 0.0f, 0.3f};
  c.DrawBox(wall1, TRUE, TRUE);
  c.DrawBox(wall2, TRUE, TRUE);
  p.SetColour3D(&c, SketchColourTable[1], FALSE);
  const float start[] = {3, 2.5f, 0.3f}, axis[] = {0, 0, -2.4f};
  c.DrawCylinder(start, axis, 0.06f, 0.06f);
  p.SetColour3D(&c, 0xC04040, FALSE);
  const float load[] = {1.5f, 1.25f, -0.9f}, down[] = {0, -1, 0};
  c.DrawArrow(load, down, 3.0f, 0.8f, "F = 2.5 kN");
  p.SetColour3D(&c, 0, FALSE);
  const float label[] = {3, 2.8f, -1.8f};
  c.DrawText(label, "First");
  p.Refresh3D(&c);
}

// ---- The sheet of arrows, dimensions, load figures, state-line diagrams and label rows ----------

void Caption(SketchPainter& p, CPlavox2D& c, double x, double y, const char* text)
{
  p.SetLineStyle(&c, 0, 0, 0, 3);
  p.DrawLabel(&c, XY{x, y}, text, 0);
}

void Beam(SketchPainter& p, CPlavox2D& c, XY a, XY b)
{
  p.SetLineStyle(&c, 0x404040, 3, 0, 8);
  p.DrawLine(&c, a.x, a.y, b.x, b.y);
}

void SheetLoads(CPlavox2D& c)
{
  SketchPainter p;
  const double t = p.SetupView(&c, XY{0, 0}, XY{40, 30}, 1.8, nullptr, TRUE, TRUE);
  p.ClearWithFrame(&c, XY{0, 0}, XY{40, 30}, 0xFFFFFF);
  c.SetViewOption(TRUE);
  p.SetTextSize(&c, static_cast<float>(t), 16);
  Caption(p, c, 0.5, 28.8, "Plavox: Pfeile, Maße, Lasten, Zustandslinien und Beschriftungsreihen");
  p.SetLineStyle(&c, 0x808080, 3, 0, 3);
  p.DrawLine(&c, 0, 28.3, 40, 28.3);
  const double deg = std::atan(1.0) / 45;

  // Row 1: arrow lines in four directions, moment arrows, bolts, a circle, angle marks.
  p.SetLineStyle(&c, 0, 0, 0, 0);
  const XY centre{3.5, 25};
  p.DrawArrowLine(&c, centre.x, centre.y, centre.x + 2, centre.y, 0.5, 0);
  p.DrawArrowLine(&c, centre.x, centre.y, centre.x - 2, centre.y, 0.5, 0);
  p.DrawArrowLine(&c, centre.x, centre.y, centre.x, centre.y + 2, 0.5, 0);
  p.DrawArrowLine(&c, centre.x, centre.y, centre.x, centre.y - 2, 0.5, 11);
  Caption(p, c, 1, 22.4, "Pfeillinien");
  p.SetLineStyle(&c, 0x1E5584, 0, 0x1E5584, 3);
  p.DrawMomentArrow(&c, XY{9, 25}, XY{10.3, 25}, 270, -1, -1);
  p.DrawMomentArrow(&c, XY{13.2, 25}, XY{14.5, 25}, 120, 40, 12);
  Caption(p, c, 8, 22.4, "Momentenpfeile");
  p.SetLineStyle(&c, 0, 0, 0xB0B0B0, 0);
  p.DrawBoltSymbol(&c, XY{17.5, 26}, XY{17.5, 23.2}, 0.5, 0.9);
  p.DrawBoltSymbol(&c, XY{19.2, 23.4}, XY{21.8, 26}, 0.4, 0.7);
  Caption(p, c, 16.8, 22.4, "Bolzen");
  p.SetLineStyle(&c, 0x0000C0, 0, 0xA0E0FF, 0);
  p.DrawCircleAt(&c, 24, 25, 1.4);
  Caption(p, c, 23, 22.4, "Kreis");
  p.SetLineStyle(&c, 0, 0, 0, 3);
  p.DrawAngle(&c, 27, 23.4, 30, 23.4, 30 * deg, "", 0);
  p.DrawAngle(&c, 33.5, 26.6, 36.5, 26.6, -30 * deg, "", 13);
  Caption(p, c, 27, 22.4, "Winkel +30° und -30°");

  // Row 2: dimensions, a dimension chain, a rotated dimensioned outline, point loads.
  p.SetLineStyle(&c, 0, 3, 0, 3);
  p.DrawStyledRectangle(&c, XY{1, 18.3}, XY{5.5, 21});
  p.DrawDimension(&c, 1, 18.3, 5.5, 18.3, 0, -0.6, "4.50", 21, 0, 0);
  p.DrawDimension(&c, 5.5, 18.3, 5.5, 21, 0.8, 0, "2.70", 22, 0, 0);
  Caption(p, c, 1, 15.8, "Maße waagrecht, senkrecht");
  Beam(p, c, XY{8.5, 19}, XY{15.5, 19});
  const double chain[] = {8.5, 10.5, 14, 15.5};
  const char* chainTexts[] = {"2.00", "3.50", "1.50"};
  for (int i = 0; i < 3; ++i)
    p.DrawDimensionAuto(&c, chain[i], 17.6, chain[i + 1], 17.6, chainTexts[i], 0, 0, 0);
  p.DrawDimensionAuto(&c, 16.5, 17.6, 16.5, 20.6, "3.00", 0, 0, 0);
  Caption(p, c, 8.5, 15.8, "Maßkette");
  p.SetLineStyle(&c, 0, 3, 0x4585B4, 0);
  p.DrawOutlineDimensionedEx(&c, XY{22.5, 19.8}, 20 * deg, 4.0, 1.0, TRUE, 0.35, "4.00", 31, "1.00", 32,
                             "20.00°", 33);
  Caption(p, c, 19.5, 15.8, "gedrehter Querschnitt");
  Beam(p, c, XY{28.5, 17.5}, XY{39.5, 17.5});
  p.DrawPointLoad(&c, XY{30.5, 17.5}, 5, 3, 5, 0, 0, "5.00 kN", -1);
  p.DrawPointLoad(&c, XY{34, 17.5}, 5, 3, -3, 0, 41, "-3.00 kN", -1);
  p.DrawPointLoad(&c, XY{37.5, 17.5}, 5, 3, 4, 30 * deg, 0, "4.00 kN", -1);
  Caption(p, c, 28.5, 15.8, "Einzellasten: auf, gegen, geneigt");

  // Row 3: area loads drawn from primitives.
  struct AreaLoad
  {
    XY p1, p2;
    double q1, q2, angle;
    const char *t1, *t2, *caption;
  } areas[] = {
      {{1, 10}, {7, 10}, 2, 2, 0, "2.00", "", "gleichmäßig"},
      {{9, 10}, {15, 10}, 1, 2, 0, "1.00", "2.00", "trapezförmig"},
      {{17, 10}, {23, 10}, 0, 2, 0, "", "2.00", "einseitig"},
      {{25, 10}, {31, 10}, -1.5, -1.5, 0, "-1.50", "", "negativ"},
      {{33, 9.5}, {39, 11.5}, 2, 2, std::atan2(2.0, 6.0), "2.00", "", "geneigt, lotrecht"},
  };
  for (const AreaLoad& a : areas)
  {
    Beam(p, c, a.p1, a.p2);
    p.DrawAreaLoad(&c, a.p1, a.p2, 2, 3, a.q1, a.q2, a.angle, 0, a.t1, a.t2, -1);
    Caption(p, c, a.p1.x, 8.6, a.caption);
  }

  // Row 4: the control's line load and load arrows, the state-line diagrams, the label rows.
  Beam(p, c, XY{1, 2.5}, XY{8, 2.5});
  p.DrawLineLoad(&c, XY{1, 2.5}, XY{8, 2.5}, 2, 2.5, 1, 2, 0, 0, "1.0", "2.0 kN/m", -1);
  Beam(p, c, XY{9.5, 2.5}, XY{14, 2.5});
  p.DrawPointLoadArrow(&c, XY{10, 2.5}, 2, 2.5, 2, 0, 0, "F", -1, FALSE, 32);
  Beam(p, c, XY{14.2, 2.5}, XY{14.2, 5.5});
  p.DrawPointLoadArrow(&c, XY{14.2, 4.5}, 2, 2.5, 1.5, 90, 0, "H", -1, TRUE, 0);
  Caption(p, c, 1, 0.4, "Streckenlast und Lastpfeile des Steuerelements");

  const fXZZVector moments{{0, 0, 0},     {1, -1.2f, 2.6f}, {2, -2.0f, 4.1f}, {3, -2.2f, 3.9f},
                           {4, -1.4f, 1.8f}, {5, -3.5f, 0.6f}, {6, -1.0f, 2.2f}, {7, 0, 0}};
  p.SetTextSize(&c, static_cast<float>(0.8 * t), 16);
  DrawStateLineDiagram(p, &c, XY{16, 2.0}, XY{24, 5.6}, 0.0, moments, 1, 0xFFDAB5);
  // The right-hand rafter: mirrored, turned about its eave end at the right.
  const double slope = -25 * deg;
  p.SetLineStyle(&c, 0x808080, 3, 0, 3);
  p.DrawLine(&c, 31.5 - 5.5 * std::cos(slope) - 0.6, 3.0 - 5.5 * std::sin(slope) + 0.6 * std::tan(-slope), 31.5,
             3.0);
  DrawStateLineDiagram(p, &c, XY{26, 1.8}, XY{31.5, 4.2}, slope, moments, 2, 0xFFDAB5);
  p.SetTextSize(&c, static_cast<float>(t), 16);
  Caption(p, c, 16, 0.4, "Zustandslinien: eben, gespiegelt und geneigt");

  // Label rows: each text goes into the first row beside the band where it covers no other.
  const double axisY = 6.6, x0 = 33, rowHeight = 1.5 * t;
  Beam(p, c, XY{x0, axisY}, XY{39.5, axisY});
  C1Tetris rows;
  const struct
  {
    double from;
    const char* text;
  } labels[] = {{0.2, "q = 2.50"}, {1.6, "s = 0.85"}, {0.8, "w = 0.40"}, {4.6, "h = 1.2"}};
  for (const auto& l : labels)
  {
    const double w = p.GetTextWidth(&c, l.text, -1);
    const double d = rows.AddBand(x0, 39.5, l.from, l.from + w, rowHeight, 0.05);
    const C1Tetris::C1Rect& box = rows.Boxes()[rows.GetCount() - 1];
    p.SetLineStyle(&c, 0x808080, 2, 0, 3);
    // Boxes lie on the grid of 0.01 beside the x axis; the band is drawn at axisY.
    for (int i = 0; i < 4; ++i)
    {
      const POINT& a = box.Corner(i);
      const POINT& b = box.Corner((i + 1) % 4);
      p.DrawLine(&c, a.x / 100.0, axisY + a.y / 100.0, b.x / 100.0, axisY + b.y / 100.0);
    }
    p.SetLineStyle(&c, 0, 0, 0, 3);
    p.DrawLabel(&c, XY{x0 + l.from, axisY - d - 0.8 * rowHeight}, l.text, 0);
  }
  Caption(p, c, 33, 0.4, "Beschriftungsreihen");
  p.Refresh2D(&c);
}

// ---- The sheet of solids: one labelled cell per group of 3D routines, y up, depth along z ----

// Cells of 5 × 4.5 drawing units, columns from x = 0, rows from the top.
XY Cell(int column, int row) { return XY{5.0 * column, 9.0 - 4.5 * row}; }

void CellLabel(CPlavox3D& c, XY cell, const char* text)
{
  c.SetFont(0, TRUE, "Arial", 16, 0.28f);
  DrawText3DAtPoint(&c, MakePoint3D(cell.x + 0.2, cell.y + 0.1, 0.8), text);
}

void DrawField(CPlavox3D& c, CPolyField& field, COLORREF colour)
{
  field.SetColour(colour);
  field.Draw(&c, false, false);
}

void SheetSolids(CPlavox3D& c)
{
  SketchPainter p;
  p.SetViewFlags3D(&c, FALSE, TRUE, TRUE);
  SetBackColour3D(&c, -1);
  p.SetTextHeight3D(&c, 0.3f, 16);
  const COLORREF timber = SketchColourTable[8], steel = SketchColourTable[1], concrete = SketchColourTable[5];
  c.SetFont(0, TRUE, "Arial", 16, 0.45f);
  DrawText3DAtPoint(&c, MakePoint3D(0.2, 13.9, 0), "Plavox 3D: Körper, Stäbe, Auflager und Polygonfelder");
  auto at = [](XY cell, double x, double y, double z) { return MakePoint3D(cell.x + x, cell.y + y, z); };

  // Row 1: extrusion, rods, square bars, supports, pyramids, point marks.
  XY k = Cell(0, 0);
  p.SetColour3D(&c, timber, FALSE);
  p.DrawExtrusion3D(&c, XYVector{XY{k.x + 1, k.y + 0.8}, XY{k.x + 3, k.y + 0.8}, XY{k.x + 3, k.y + 1.8},
                                 XY{k.x + 2, k.y + 1.8}, XY{k.x + 2, k.y + 3.8}, XY{k.x + 1, k.y + 3.8}},
                    0.0, -1.0);
  CellLabel(c, k, "Extrusion (L)");
  k = Cell(1, 0);
  p.SetColour3D(&c, steel, FALSE);
  p.DrawRod3D(&c, at(k, 0.5, 1.2, 0), at(k, 4.0, 3.0, 0), 0.3f, 28);
  p.DrawRod3DDefault(&c, at(k, 0.5, 0.8, 0), at(k, 4.0, 0.8, 0), 0.2);
  p.SetColour3D(&c, concrete, FALSE);
  p.DrawRoundBar3D(&c, at(k, 0.5, 3.7, 0), at(k, 4.0, 3.7, 0), 0.2f, 0.5f, 24);
  CellLabel(c, k, "Rundstäbe");
  k = Cell(2, 0);
  p.SetColour3D(&c, timber, FALSE);
  p.DrawSquareBar3D(&c, k.x + 1.2, k.y + 3.5, 0.6, -0.6, 0.7, TRUE);
  p.DrawSquareBar3D(&c, k.x + 3.0, k.y + 3.5, 0.6, -0.6, 0.5, TRUE);
  CellLabel(c, k, "Vierkantstäbe");
  k = Cell(3, 0);
  p.Style().symbolSize = 1.2;
  p.SetColour3D(&c, timber, FALSE);
  p.DrawRod3D(&c, at(k, 0.4, 3.0, 0), at(k, 4.4, 3.0, 0), 0.25f, 24);
  p.DrawSupport3D(&c, at(k, 1.3, 2.85, 0), 1, MakePoint3D(0, 1, 0));
  p.DrawSupport3D(&c, at(k, 3.5, 2.85, 0), 2, MakePoint3D(0, 1, 0));
  CellLabel(c, k, "Auflager Art 1 und 2");
  k = Cell(4, 0);
  p.SetColour3D(&c, 0x4040C0, FALSE);
  p.DrawSupportPyramid3D(&c, at(k, 1.3, 2.8, 0), 1.4);
  p.DrawPinSymbol3D(&c, XY{k.x + 3.4, k.y + 2.8}, -0.8, 0.8, 1.4);
  CellLabel(c, k, "Pyramide, Gelenk");
  k = Cell(5, 0);
  p.DrawPointMark3D(&c, at(k, 1.2, 2.6, 0), 0.9, TRUE, TRUE, 0, "");
  p.Style().textHeight = 0.12f;
  p.DrawLabelledPoint3D(&c, at(k, 3.5, 1.4, 0), "P");
  p.Style().textHeight = 0.3f;
  CellLabel(c, k, "Punktmarken");

  // Row 2: block, tapered bars, hatch, line grids, field bars, a tapered field bar.
  k = Cell(0, 1);
  p.SetColour3D(&c, concrete, FALSE);
  p.DrawBlock3D(&c, at(k, 2.2, 0.8, 0), at(k, 2.2, 3.0, 0), -0.5, 2.2, 1.4, 0.15, 1, "b = 2.20", 1, "h = 2.20", 1,
                "t = 1.40");
  CellLabel(c, k, "Block mit Maßen");
  k = Cell(1, 1);
  p.SetColour3D(&c, steel, FALSE);
  p.DrawTaperedRoundBar3D(&c, at(k, 0.5, 3.2, 0), at(k, 4.2, 3.2, 0), 0.15f, 0.6f, 20, 6);
  p.SetColour3D(&c, timber, FALSE);
  p.DrawTaperedRectBar3D(&c, at(k, 0.5, 1.6, 0), at(k, 4.2, 1.6, 0), 0.5f, 0.15f, 0.7f, 6);
  CellLabel(c, k, "Konische Stäbe");
  k = Cell(2, 1);
  p.DrawHatch3D(&c, at(k, 0.6, 1.0, 0.2), at(k, 4.0, 3.6, -0.2), 2, 7);
  CellLabel(c, k, "Schraffur");
  k = Cell(3, 1);
  p.SetColour3D(&c, 0x808080, FALSE);
  DrawQuadGrid3D(&c, at(k, 0.3, 1.0, 0), at(k, 2.3, 1.0, 0), at(k, 2.0, 3.6, 0), at(k, 0.6, 3.3, 0), 4);
  DrawAxisGrid3D(&c, at(k, 2.8, 1.0, -0.8), 1.6, 2.4, 1.6, 2);
  CellLabel(c, k, "Liniengitter");
  k = Cell(4, 1);
  CPolyField rectangle(&c), triangle(&c);
  rectangle.AddRectangularBar(at(k, 0.5, 3.2, 0), at(k, 4.2, 3.2, 0), 0.5, 0.8);
  DrawField(c, rectangle, timber);
  triangle.AddBar(at(k, 0.5, 1.3, 0), at(k, 4.2, 2.0, 0), XYVector{XY{-0.4, -0.3}, XY{0.4, -0.3}, XY{0, 0.4}});
  DrawField(c, triangle, steel);
  CellLabel(c, k, "Feldstäbe: Rechteck, Dreieck");
  k = Cell(5, 1);
  CPolyField tapered(&c);
  tapered.AddTaperedBar(at(k, 0.5, 2.4, 0), at(k, 4.2, 2.4, 0),
                        XYVector{XY{-0.6, -0.6}, XY{-0.6, 0.6}, XY{0.6, 0.6}, XY{0.6, -0.6}},
                        XYVector{XY{-0.2, -0.2}, XY{-0.2, 0.2}, XY{0.2, 0.2}, XY{0.2, -0.2}});
  DrawField(c, tapered, concrete);
  CellLabel(c, k, "Konischer Feldstab");

  // Row 3: pyramid tips, a bolt, hexagon bolts of both sets, a trimmed bar, axes and a plane,
  // a line load with a text.
  k = Cell(0, 2);
  CPolyField tip(&c);
  tip.AddPyramidTip(at(k, 1.3, 2.8, 0), MakePoint3D(0, 1, 0), 1, 1.3);
  tip.Draw(&c, false, false);
  tip.AddPyramidTip(at(k, 3.5, 2.8, 0), MakePoint3D(0, 1, 0), 2, 1.3);
  tip.Draw(&c, false, false);
  CellLabel(c, k, "Spitzen Art 1 und 2");
  k = Cell(1, 2);
  CPolyField bolt(&c);
  bolt.AddBolt(at(k, 1.5, 2.4, 0), at(k, 4.3, 2.4, 0), 0.35, 0.9);
  DrawField(c, bolt, steel);
  CellLabel(c, k, "Bolzen");
  k = Cell(2, 2);
  CPolyField hex(&c);
  hex.AddHexBolt(20, 0, at(k, 1.0, 3.2, 0), at(k, 3.6, 3.2, 0), 0.35);
  DrawField(c, hex, steel);
  hex.AddHexBolt(20, 1, at(k, 1.0, 1.5, 0), at(k, 3.6, 1.5, 0), 0.35);
  DrawField(c, hex, 0x404040);
  CellLabel(c, k, "Sechskantschrauben Satz 0, 1");
  k = Cell(3, 2);
  CPolyField trimmed(&c);
  trimmed.AddRectangularBar(at(k, 0.4, 2.3, 0), at(k, 4.4, 2.3, 0), 1.0, 1.0);
  const XYZVector cutter = {at(k, 2.7, 1.0, -1.2), at(k, 2.7, 1.0, 1.2), at(k, 3.9, 3.6, 0)};
  CPolyField cutterField(&c);
  cutterField.AddPolygon(cutter);
  trimmed.CutWithField(cutterField, CutReferencePoint{k.x + 0.4, k.y + 2.3, 0, true}, true, false);
  DrawField(c, trimmed, timber);
  p.SetColour3D(&c, 0xA0A0A0, FALSE);
  XYZVector cutterOutline = cutter;
  cutterOutline.push_back(cutter.front());
  p.DrawPoints3D(&c, cutterOutline, TRUE);
  CellLabel(c, k, "Beschnitten, Schnitt zu");
  k = Cell(4, 2);
  p.SetColour3D(&c, 0, FALSE);
  DrawAxes3D(&c, at(k, 0.6, 1.0, 0), 1.6, 1.6, 1.6, TRUE);
  p.SetColour3D(&c, 0xC0A080, FALSE);
  p.DrawPlane3D(&c, CSBEbene(CSBVektor(k.x + 2.6, k.y + 1.0, 0), CSBVektor(1.6, 0, 0), CSBVektor(0, 2.4, -0.6)),
                FALSE, TRUE);
  CellLabel(c, k, "Achsen, Ebene");
  k = Cell(5, 2);
  p.SetColour3D(&c, 0xC04040, FALSE);
  p.DrawLineLoad3D(&c,
                   LoadStation3DVector{LoadStation3D{at(k, 0.5, 1.6, 0), 2.0f}, LoadStation3D{at(k, 2.3, 1.6, 0), 3.0f},
                                       LoadStation3D{at(k, 4.1, 1.6, 0), 1.5f}},
                   3.0, 1.6, MakePoint3D(0, -1, 0), "q = 3.0 kN/m", -1);
  p.DrawText3D(&c, at(k, 0.5, 1.0, 0), at(k, 4.1, 1.0, 0), "l = 3.60 m");
  CellLabel(c, k, "Linienlast, Text");
  p.Refresh3D(&c);
}

// ---- The sheet of details and charts: one labelled cell per 2D routine of charts, detail
//      symbols, section diagrams, composite details, bolts, masonry and figures ----------------

// Cells of 8 × 8 drawing units, six columns from x = 0, five rows from the top (y = 40).
XY DetailCell(int column, int row) { return XY{8.0 * column, 32.0 - 8.0 * row}; }

void DetailCaption(SketchPainter& p, CPlavox2D& c, XY cell, const char* text)
{
  p.SetLineStyle(&c, 0, 0, 0, 3);
  p.DrawLabel(&c, XY{cell.x + 0.4, cell.y + 0.35}, text, 0);
}

void SheetDetails(CPlavox2D& c)
{
  SketchPainter p;
  // The support detail clears the drawing and fits its own view, so it comes first; its numbers
  // are centimetres, drawn at 0.017 units each into the bottom left cell.
  const XY detail = DetailCell(0, 4);
  c.SetLocalSystem(detail.x + 5.45, detail.y + 1.2, 0.017, 0, 0, 0.017);
  p.DrawSupportDetail(&c, 300, 150, 90, 0.1, 25 * std::atan(1.0) / 45, 5.0, 3.0, 60, 1, 2, 0, 3, 4, 5, TRUE, TRUE,
                      60);
  c.SetLocalSystem(0, 0, 1, 0, 0, 1);
  // The sheet's frame is fixed by an invisible line along its top, clear of the detail's areas.
  const double t = p.SetupView(&c, XY{0, 41.5}, XY{48, 41.5}, 1.0, nullptr, TRUE, FALSE);
  c.SetViewOption(TRUE);
  p.SetTextSize(&c, static_cast<float>(t), 16);
  p.SetLineStyle(&c, 0, 0, 0, 3);
  p.DrawLabel(&c, XY{0.4, 40.6}, "Plavox: Diagramme, Detailsymbole, Querschnittsdiagramme, Details und Figuren", 0);
  p.SetLineStyle(&c, 0x808080, 3, 0, 3);
  p.DrawLine(&c, 0, 40.2, 48, 40.2);
  for (int i = 1; i < 6; ++i)
    p.DrawLine(&c, 8.0 * i, 0, 8.0 * i, 40);
  for (int i = 1; i < 5; ++i)
    p.DrawLine(&c, 0, 8.0 * i, 48, 8.0 * i);
  DetailCaption(p, c, detail, "Stützdetail mit Maßen und Lasten");

  // Row 1: dot patterns, a dowel circle, fastener and anchor plates, a broken member, the face.
  XY k = DetailCell(0, 0);
  for (int n = 1; n <= 9; ++n)
  {
    const XY centre{k.x + 1.5 + 2.5 * ((n - 1) % 3), k.y + 6.6 - 2.1 * ((n - 1) / 3)};
    p.DrawDotPattern(&c, centre, n, 0.28);
    p.SetLineStyle(&c, 0, 0, 0, 3);
    p.DrawLabel(&c, XY{centre.x + 0.75, centre.y - 0.55}, std::to_string(n).c_str(), 0);
  }
  DetailCaption(p, c, k, "Punktmuster 1 bis 9");
  k = DetailCell(1, 0);
  p.DrawDowelCircle(&c, XY{k.x + 0.5, k.y + 1.4}, XY{k.x + 7.5, k.y + 7.6}, 0, 0x20 | 0x10, 7);
  DetailCaption(p, c, k, "Dübelkreis, 7 Dübel");
  k = DetailCell(2, 0);
  p.DrawFastenerPlate(&c, k.x + 0.5, k.y + 1.4, k.x + 7.5, k.y + 7.6, 2, 3, 0x20 | 0x10, 4);
  DetailCaption(p, c, k, "Lochplatte 2 : 3, 4 Reihen");
  k = DetailCell(3, 0);
  p.DrawAnchorPlate(&c, XY{k.x + 0.5, k.y + 1.4}, XY{k.x + 7.5, k.y + 7.6}, 0.6, 0.06, 0.12, 0.4, 4, 2, 1, 0.12,
                    0.012, 0.01);
  DetailCaption(p, c, k, "Ankerplatte, 2 Paare zu 4");
  k = DetailCell(4, 0);
  p.DrawBrokenMember(&c, XY{k.x + 0.6, k.y + 3.2}, XY{k.x + 7.4, k.y + 5.6}, 0, 3, 6);
  DetailCaption(p, c, k, "Gebrochener Stab");
  k = DetailCell(5, 0);
  DrawFace2D(&c, k.x + 4, k.y + 4.4, 4.6, FALSE, FALSE);
  DetailCaption(p, c, k, "Gesicht");

  // Row 2: value scale, utilisation chart, bar chart, moment diagram, node forces, trapezoid load.
  k = DetailCell(0, 1);
  p.SetLineStyle(&c, 0xB0B0B0, 3, 0, 3);
  p.DrawStyledRectangle(&c, XY{k.x + 2.2, k.y + 1.6}, XY{k.x + 7.4, k.y + 6.4});
  // Marks at the heights of their values on the scale of 12 over 4.8 units; a negative one is
  // left out.
  const auto markAt = [&](double v) { return std::pair<double, double>{k.y + 1.6 + v / 12.0 * 4.8, v}; };
  p.DrawValueScale(&c, XY{k.x + 2.2, k.y + 1.6}, XY{k.x + 7.4, k.y + 6.4}, 3, t, 12.0,
                   {markAt(2.5), markAt(9.1), markAt(-1.0)}, "M [kNm]", "");
  DetailCaption(p, c, k, "Wertskala links");
  k = DetailCell(1, 1);
  p.SetLineStyle(&c, 0, 0, 0x4585B4, 0);
  p.DrawUtilisationChart(&c, XYPair{XY{k.x + 1.2, k.y + 2.6}, XY{k.x + 7.4, k.y + 6.2}}, t,
                         {{0.45, CString("Biegung")}, {0.82, CString("Schub")}, {1.12, CString("Druck")},
                          {0.3, CString("")}},
                         "Ausnutzung", 0.3, -1, TRUE, TRUE);
  DetailCaption(p, c, k, "Ausnutzungsdiagramm");
  k = DetailCell(2, 1);
  std::vector<BarChartEntry> bars;
  const double values[] = {0.45, 0.7, 0.92, 1.15};
  const char* names[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i)
    bars.push_back(BarChartEntry{0x40C040, 0x40C0C0, 0x4040C0, names[i], values[i], FormatNumber(values[i], 2)});
  p.DrawBarChart(&c, XY{k.x + 0.6, k.y + 6.3}, XY{k.x + 7.4, k.y + 2.4}, t, 0.7, 1.0, bars, "", "", -1, 0);
  DetailCaption(p, c, k, "Balkendiagramm, Stufen 0.70, 1.00");
  k = DetailCell(3, 1);
  DrawMomentDiagram(&c, XY{k.x + 1.8, k.y + 3.2}, XY{k.x + 6.2, k.y + 5.6}, 5.0, 2.0, 12.5, TRUE, 0xFFDAB5, "A",
                    "B", t, TRUE);
  DetailCaption(p, c, k, "Momentenlinie");
  k = DetailCell(4, 1);
  p.SetTextSize(&c, static_cast<float>(t), 16);
  p.DrawNodeForceSymbols(&c, XY{k.x + 4, k.y + 4}, 2.2, -1, 0.45, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE);
  DetailCaption(p, c, k, "Knotenkräfte");
  k = DetailCell(5, 1);
  p.DrawTrapezoidLoad2D(&c, XY{k.x + 0.8, k.y + 3.4}, XY{k.x + 7.2, k.y + 6.8}, 2, 4, 1, 2, t);
  p.SetLineStyle(&c, 0x404040, 3, 0, 8);
  p.DrawLine(&c, k.x + 0.8, k.y + 6.8, k.x + 7.2, k.y + 6.8);
  DetailCaption(p, c, k, "Trapezlast 2.00 und 4.00");

  // Row 3: the two-panel diagrams, the fastener row, both brackets and the linear distribution.
  k = DetailCell(0, 2);
  p.SetTextSize(&c, static_cast<float>(t), 16);
  p.DrawTwoPanelDiagram(&c, k.x + 0.8, k.y + 1.6, k.x + 7.2, k.y + 7.4, 0.1, 0.12, 0.38, 0.4, 300, 180, 0.5, 0.45,
                        TRUE, TRUE);
  DetailCaption(p, c, k, "Zwei-Felder-Diagramm");
  k = DetailCell(1, 2);
  p.DrawTwoPanelDiagramEx(&c, k.x + 0.8, k.y + 1.6, k.x + 7.2, k.y + 7.4, 0.1, 0.12, 0.38, 0.4, 300, 180, 0.5, 0.45,
                          TRUE, TRUE, 0.12);
  DetailCaption(p, c, k, "Zwei-Felder-Diagramm Ex");
  k = DetailCell(2, 2);
  p.DrawFastenerRow(&c, 0, 0xB0B0B0, XY{k.x + 1.0, k.y + 3.4}, {1.2, 1.6, 1.6, 1.2}, 1.4, 0.5, 0.7, 0.6, 0.6);
  DetailCaption(p, c, k, "Verbindungsmittelreihe");
  k = DetailCell(3, 2);
  const XYVector member{{-0.8, -1.6}, {0.8, -1.6}, {0.8, 1.6}, {-0.8, 1.6}};
  // A seat angle under the member's lower half (the member 1.6 × 3.2 beside its leg), and mirrored.
  p.DrawBracketSection(&c, 1, 0xB0B0B0, XY{k.x + 0.6, k.y + 4.8}, 1.75, 1.2, 0.15, 0.95, 0.15, member);
  p.DrawBracketSection(&c, 17, 0xB0B0B0, XY{k.x + 7.4, k.y + 4.8}, 1.75, 1.2, 0.15, 0.95, 0.15, member);
  DetailCaption(p, c, k, "Winkel, Art 1 und 17");
  k = DetailCell(4, 2);
  // A hanger over the member's top: flange across 2 D, legs of E down the sides.
  p.DrawBracketSection(&c, 0, 0xB0B0B0, XY{k.x + 3.05, k.y + 4.6}, 1.75, 1.9, 0.15, 0.95, 0.15, member);
  DetailCaption(p, c, k, "U-Profil, Art 0");
  k = DetailCell(5, 2);
  p.DrawLinearDistribution(&c, XY{k.x + 1.0, k.y + 1.6}, XY{k.x + 7.4, k.y + 7.2}, 12, -6, 3.0, 2.0, "12.00",
                           "-6.00", t);
  DetailCaption(p, c, k, "Lineare Verteilung 12 / -6");

  // Row 4: hexagon bolts of both sets, the brick rectangle, the column chart.
  k = DetailCell(0, 3);
  c.SetLocalSystem(k.x + 0.8, k.y + 5.4, 0.036, 0, 0, 0.036);
  p.DrawHexBolt2D(&c, 24, FALSE, XY{0, 0}, XY{120, 0}, 0);
  p.DrawHexBolt2D(&c, 24, TRUE, XY{0, -90}, XY{120, -90}, 0);
  c.SetLocalSystem(0, 0, 1, 0, 0, 1);
  DetailCaption(p, c, k, "M24 Satz 0 (oben) und 1");
  k = DetailCell(1, 3);
  p.DrawHexBolt2D(&c, 16, FALSE, XY{k.x + 1.5, k.y + 2.2}, XY{k.x + 5.2, k.y + 6.0}, 0.55);
  DetailCaption(p, c, k, "M16 geneigt, d = 0.55");
  k = DetailCell(2, 3);
  p.DrawBrickRectangle(&c, XY{k.x + 0.6, k.y + 1.6}, XY{k.x + 7.4, k.y + 7.2}, 0x3050B0, 0xC8D0D8, 0, 0.5, 0);
  DetailCaption(p, c, k, "Mauerwerk");
  k = DetailCell(3, 3);
  std::vector<ChartColumn> columns(4);
  columns[0] = ChartColumn{0, "Höhe", {0, 1, 2, 3, 4}, 0, 4, 0, 0};
  columns[1] = ChartColumn{1, "I", {0.2, 0.5, 0.8, 0.5, 0.2}, 0, 1, 1, 1};
  columns[2] = ChartColumn{1, "II", {0.4, 0.4, 0.9, 1.0, 1.0}, -0.2, 1, 1, 1};
  columns[3] = ChartColumn{1, "III", {1.0, 0.7, 0.4, 0.1, 0.0}, 0, 1, 1, 1};
  p.DrawColumnChart(&c, XY{k.x + 0.6, k.y + 1.6}, XY{k.x + 7.4, k.y + 6.6}, columns, 1, 2, 3, 4, 0, 0, t);
  DetailCaption(p, c, k, "Säulendiagramm");

  // The axis cross goes to the corner of everything drawn: the bottom right.
  p.DrawAxisCross(&c, 2 | 8, FALSE, "x", TRUE, "y", 6);
  DetailCaption(p, c, DetailCell(5, 4), "Achsenkreuz an der Ecke");
  p.Refresh2D(&c);
}

// ---- The 3D details: the support detail, hexagon bolts of both sets, brick walls with an
//      opening on each face mask and the face; y up, units of centimetres -------------------------

void DetailLabel3D(CPlavox3D& c, double x, double y, double z, const char* text)
{
  c.SetFont(0, TRUE, "Arial", 16, 16.0f);
  DrawText3DAtPoint(&c, MakePoint3D(x, y, z), text);
}

void SheetDetails3D(CPlavox3D& c, const PlavoxCamera& camera)
{
  SketchPainter p;
  CPlavox2D view;
  view.Model().SetClientSize(1400, 1000);
  // The detail begins the scene: everything else comes after it.
  p.DrawSupportDetail3D(&c, &view, 300, 150, 90, 0.1, 25 * std::atan(1.0) / 45, 5.0, 3.0, 60, TRUE, TRUE, 1.2);
  DetailLabel3D(c, -300, -60, 0, "Stützdetail");
  p.SetColour3D(&c, 0x808080, FALSE);
  p.DrawHexBolt3D(&c, 24, FALSE, MakePoint3D(250, 260, 0), MakePoint3D(400, 260, 0), 0);
  p.SetColour3D(&c, 0x505050, FALSE);
  p.DrawHexBolt3D(&c, 24, TRUE, MakePoint3D(250, 150, 0), MakePoint3D(400, 150, 0), 0);
  DetailLabel3D(c, 250, 60, 0, "M24 Satz 0 (oben), 1");
  // Thick walls with a deep mortar core: its faces lie well behind the bricks' faces, as the
  // far-to-near order of the picture needs. The opening cuts the bond of the x-y face only.
  const COLORREF brick = 0x3050B0, mortar = 0x98A0A8;
  p.DrawBrickWall3D(&c, XY{650, 0}, XY{850, 150}, 0, -90, XY{710, 45}, XY{790, 115}, brick, mortar, 20, 0.001,
                    MakePoint3D(1, 1, 0), -1, 2, 32, FALSE);
  DetailLabel3D(c, 650, -60, 0, "Fläche x-y mit Öffnung");
  p.DrawBrickWall3D(&c, XY{950, 0}, XY{1150, 90}, 0, -150, XY{1000, -110}, XY{1080, -40}, brick, mortar, 20,
                    0.001, MakePoint3D(1, 0, 1), -1, 2, 32, FALSE);
  DetailLabel3D(c, 950, -60, 0, "Fläche x-z");
  p.DrawBrickWall3D(&c, XY{1250, 0}, XY{1340, 150}, 0, -200, XY{1260, 40}, XY{1330, 110}, brick, mortar, 20, 0.001,
                    MakePoint3D(0, 1, 1), -1, 2, 32, FALSE);
  DetailLabel3D(c, 1250, -60, 0, "Fläche y-z");
  // The face is turned towards the camera (its z along the line of sight), so that its parts,
  // 0.003 of its size in front of each other, are drawn far to near in their order.
  const double az = camera.azimuth * std::atan(1.0) / 45, el = camera.elevation * std::atan(1.0) / 45;
  const float origin[3] = {1560, 120, 0};
  const float right[3] = {static_cast<float>(-std::sin(az)), 0, static_cast<float>(-std::cos(az))};
  const float up[3] = {static_cast<float>(-std::sin(el) * std::cos(az)), static_cast<float>(std::cos(el)),
                       static_cast<float>(std::sin(el) * std::sin(az))};
  const float eye[3] = {static_cast<float>(std::cos(el) * std::cos(az)), static_cast<float>(std::sin(el)),
                        static_cast<float>(-std::cos(el) * std::sin(az))};
  c.SetCoordinateSystem(origin, right, up, eye, FALSE);
  p.DrawFace3D(&c, MakePoint3D(0, 0, 0), 200, FALSE, FALSE);
  c.SetCoordinateSystem(origin, right, up, eye, TRUE);
  DetailLabel3D(c, 1470, -60, 0, "Gesicht");
  p.Refresh3D(&c);
}

bool Report(bool ok, const std::string& path)
{
  std::printf("%s %s\n", ok ? "written" : "FAILED ", path.c_str());
  return ok;
}

// A 2D sheet as NAME.emf, .png and .svg in the folder.
bool Save2D(CPlavox2D& c, const std::string& folder, const std::string& name)
{
  const std::string base = folder + "/" + name;
  bool ok = Report(c.SaveEmf((base + ".emf").c_str()) != FALSE, base + ".emf");
  ok &= Report(c.SavePng((base + ".png").c_str()) != FALSE, base + ".png");
  ok &= Report(c.SaveSvg((base + ".svg").c_str()) != FALSE, base + ".svg");
  return ok;
}

// The camera turned to an azimuth and elevation (degrees).
PlavoxCamera Turned(PlavoxCamera camera, double azimuth, double elevation)
{
  camera.azimuth = azimuth;
  camera.elevation = elevation;
  return camera;
}

// A 3D scene as NAME.bmp and .png in the folder.
bool Save3D(CPlavox3D& c, const std::string& folder, const std::string& name)
{
  const std::string base = folder + "/" + name;
  bool ok = Report(c.SaveBitmap((base + ".bmp").c_str()) != FALSE, base + ".bmp");
  ok &= Report(c.SavePng((base + ".png").c_str()) != FALSE, base + ".png");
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
  ok &= Save2D(sheet, folder, "demo_2d");

  CPlavox2D message;
  message.Model().SetClientSize(480, 240);
  ShowDrawingMessage(&message, "Keine Skizze vorhanden");
  ok &= Report(message.SavePng((folder + "/demo_message.png").c_str()) != FALSE, folder + "/demo_message.png");

  // The 3D pictures stand on y, as the roof sketches do.
  PlavoxCamera yUp;
  yUp.up = 1;
  CPlavox3D scene;
  scene.Model().SetClientSize(800, 600);
  scene.Model().SetCamera(yUp);
  Scene3D(scene);
  ok &= Save3D(scene, folder, "demo_3d");

  CPlavox2D loads;
  loads.Model().SetClientSize(1200, 900);
  SheetLoads(loads);
  ok &= Save2D(loads, folder, "demo_loads");

  // Seen more from the front, so that the cells stay nearly level.
  CPlavox3D solids;
  solids.Model().SetClientSize(1500, 1000);
  solids.Model().SetCamera(Turned(yUp, -72.0, 22.0));
  SheetSolids(solids);
  ok &= Save3D(solids, folder, "demo_solids");

  CPlavox2D details;
  details.Model().SetClientSize(1500, 1300);
  SheetDetails(details);
  ok &= Save2D(details, folder, "demo_details");

  CPlavox3D details3d;
  details3d.Model().SetClientSize(1600, 900);
  const PlavoxCamera detailCamera = Turned(yUp, -74.0, 16.0);
  details3d.Model().SetCamera(detailCamera);
  SheetDetails3D(details3d, detailCamera);
  ok &= Save3D(details3d, folder, "demo_details_3d");
  return ok ? 0 : 1;
}

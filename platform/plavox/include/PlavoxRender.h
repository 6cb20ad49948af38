// PlavoxRender: the pictures of the graphics controls. A model is turned once into a scene of
// device-space paths and texts (pixels, y down), which every back end draws alike: EMF through
// the metafile GDI, PNG and BMP through cairo, SVG as text.
#pragma once

#include "PlavoxControl.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct PlavoxSceneItem
{
  enum Type
  {
    kPath,
    kText,
  };
  Type type = kPath;
  COLORREF colour = 0;
  // Path: device points, closed and/or filled, pen width in pixels, dash 0 solid, 1 dash-dot, 2 dashed.
  std::vector<PlavoxPoint> points;
  bool closed = false;
  bool filled = false;
  double penWidth = 1.0;
  int dash = 0;
  // Text: baseline start, angle in degrees counter-clockwise, em height and table width in pixels.
  double x = 0.0;
  double y = 0.0;
  double angle = 0.0;
  double height = 0.0;
  double width = 0.0;
  std::string text;
};

struct PlavoxScene
{
  int width = 0;
  int height = 0;
  COLORREF background = RGB(255, 255, 255);
  std::vector<PlavoxSceneItem> items;
};

// A shape of a 2D item in drawing coordinates: what the extents and every picture are made of.
struct PlavoxShape2D
{
  std::vector<PlavoxPoint> points;
  bool closed = false;
  bool filled = false;
  bool isText = false;
  PlavoxPoint at;       // text: baseline start
  double angle = 0.0;   // text: degrees
  double height = 0.0;  // text: drawing units
  std::string text;
  COLORREF colour = 0;
  double penWidth = 1.0;
  int dash = 0;
};

// The shapes one item of the 2D display list is drawn as (info texts give none).
std::vector<PlavoxShape2D> PlavoxExpandItem2D(const PlavoxItem2D& item);

// How a 2D scene maps the drawing to its pixels: the drawing (its view window, else everything
// drawn) scaled into the picture with a margin of 3 %, y turned downwards.
struct PlavoxView2D
{
  int width = 1;
  int height = 1;
  double k = 1.0;   // pixels per drawing unit
  double ox = 0.0;  // pixel of the drawing's left edge
  double oy = 0.0;  // pixel of the drawing's top edge
  double x1 = 0.0;  // the drawing's left edge
  double top = 0.0; // the drawing's top edge (largest y)
  PlavoxPoint ToDevice(const PlavoxPoint& drawing) const;
  PlavoxPoint ToDrawing(const PlavoxPoint& device) const;
};
PlavoxView2D PlavoxViewOf2D(const CPlavoxModel2D& model, int width = 0, int height = 0);

// The scenes of the two controls at a size in pixels (0: the control's client size).
PlavoxScene PlavoxBuildScene2D(const CPlavoxModel2D& model, int width = 0, int height = 0);
PlavoxScene PlavoxBuildScene3D(const CPlavoxModel3D& model, int width = 0, int height = 0);

// Moves every text of the scene whose box meets an earlier text's to the nearest free place
// beside it, with a thin leader line back to its place: no two texts of a picture overlap.
void PlavoxSeparateTexts(PlavoxScene& scene);
// The pairs (by index) of a scene's texts whose boxes overlap: none after PlavoxSeparateTexts.
std::vector<std::pair<std::size_t, std::size_t>> PlavoxOverlappingTexts(const PlavoxScene& scene);

// The back ends; each writes beside the target and renames, so a failure leaves no damaged
// file, and returns false (with a line in the message log) when the file cannot be written.
bool PlavoxWriteEmf(const PlavoxScene& scene, const std::string& path);
bool PlavoxWritePng(const PlavoxScene& scene, const std::string& path);
bool PlavoxWriteBmp(const PlavoxScene& scene, const std::string& path);
bool PlavoxWriteSvg(const PlavoxScene& scene, const std::string& path);

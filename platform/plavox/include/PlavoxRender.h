// PlavoxRender: the pictures of the graphics controls. A model is turned once into a scene of
// device-space paths and texts (pixels, y down), which every back end draws alike: EMF through
// the metafile GDI, PNG and BMP through cairo, SVG as text.
#pragma once

#include "PlavoxControl.h"

#include <algorithm>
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
  // Placement: the display-list item a path or text comes from (-1: none). A text's box keeps
  // clear of the other texts and of the lines (in 3D pictures, and for offFaces texts, also the
  // faces) of the picture. A text with ownLinesFree (a leader text) may touch the lines of its
  // own item; a path with ownLinesFree may be touched by its owner's texts (a leader line, a
  // dimension line and its ticks). A text whose own place is taken tries its further places
  // (baseline starts, in order: beside its dimension line, beyond an end of it) before a free
  // place is searched for, with a leader line back where it lands away from its own place.
  long owner = -1;
  bool ownLinesFree = false;
  bool offFaces = false; // the label of an arrow, a leader or a load figure: beside the members
  std::vector<PlavoxPoint> places;
  // a dimension text wider than the room between its extension lines: its further places come
  // before its own
  bool overflows = false;
  // a dimension text: the ends of its dimension line and its baseline start centred between them
  // (a chain of dimensions on one line keeps its texts in the order of its spans)
  std::vector<PlavoxPoint> span;
  // the point the text labels (empty: its own place): a leader of a moved text starts there
  std::vector<PlavoxPoint> anchor;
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
  // text: further baseline starts to try when its own place is taken; the placement flag of
  // texts and lines (see PlavoxSceneItem)
  std::vector<PlavoxPoint> places;
  bool ownLinesFree = false;
  bool offFaces = false;
  bool overflows = false;
  std::vector<PlavoxPoint> span; // text of a dimension: see PlavoxSceneItem
  // how many of the first places the drawing's extents take in (a dimension text that does not
  // fit between its extension lines needs the room beyond the ends of its line)
  std::size_t placesInExtents = 0;
};

// The text heights a picture draws, in drawing units: each text's own height held within
// smallest..largest (a printed picture's texts print at a readable size, however small or large
// the drawing is).
struct PlavoxTextRange
{
  double smallest = 0.0;
  double largest = 1e300;
  double Fit(double height) const { return height <= 0 ? height : std::min(std::max(height, smallest), largest); }
};

// The shapes one item of the 2D display list is drawn as (info texts give none).
std::vector<PlavoxShape2D> PlavoxExpandItem2D(const PlavoxItem2D& item, const PlavoxTextRange& texts = {});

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

// The sizes a printed picture's texts print at, in points: from a little below the report's
// body text (10 pt) up to it. A picture printed at a known width (its model's printed width)
// draws its texts within this range; one without keeps the heights it was drawn with.
constexpr double kPlavoxSmallestPrintedText = 7.0;
constexpr double kPlavoxLargestPrintedText = 10.0;
PlavoxTextRange PlavoxPrintedTextRange(const CPlavoxModel2D& model, const PlavoxView2D& view);
// The same range in pixels, for a picture of that many pixels across printed widthCm wide (none
// for a width of 0).
PlavoxTextRange PlavoxPrintedPixelRange(double widthCm, int pixels);
// The height a scene text prints at, in points, for a picture of the scene's width printed
// at widthCm.
double PlavoxPrintedPoints(const PlavoxScene& scene, const PlavoxSceneItem& text, double widthCm);

// The scenes of the two controls at a size in pixels (0: the control's client size).
PlavoxScene PlavoxBuildScene2D(const CPlavoxModel2D& model, int width = 0, int height = 0);
PlavoxScene PlavoxBuildScene3D(const CPlavoxModel3D& model, int width = 0, int height = 0);

// Places every text of the scene in a free box: clear of the other texts (by a small margin) and
// of the visible lines (with faces: of the faces too) that are not its own. A text whose own
// place is taken goes to the first of its further places that is free, else to the nearest free
// place beside it with a thin leader line back; texts keep inside the picture where they started
// inside it. Texts are drawn last, over every shape.
void PlavoxSeparateTexts(PlavoxScene& scene, bool facesTaken = false);
// The pairs (by index) of a scene's texts whose boxes overlap: none after PlavoxSeparateTexts.
std::vector<std::pair<std::size_t, std::size_t>> PlavoxOverlappingTexts(const PlavoxScene& scene);
// The texts (by index) that a visible line or face of another item crosses, as
// PlavoxSeparateTexts judges it (faces only with facesTaken).
std::vector<std::size_t> PlavoxTextsOnLines(const PlavoxScene& scene, bool facesTaken = false);
// The box of a scene text in device space: its four corners from the baseline start along the
// text, the glyphs' height above it.
std::vector<PlavoxPoint> PlavoxTextBox(const PlavoxSceneItem& text);

// The back ends; each writes beside the target and renames, so a failure leaves no damaged
// file, and returns false (with a line in the message log) when the file cannot be written.
bool PlavoxWriteEmf(const PlavoxScene& scene, const std::string& path);
bool PlavoxWritePng(const PlavoxScene& scene, const std::string& path);
bool PlavoxWriteBmp(const PlavoxScene& scene, const std::string& path);
bool PlavoxWriteSvg(const PlavoxScene& scene, const std::string& path);

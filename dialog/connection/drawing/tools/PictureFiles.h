// PictureFiles: the writing of one drawn picture's files (2D metafile, SVG and PNG, the 3D PNG and
// the call traces) that the picture tools share.
#pragma once

#include <functional>
#include <string>

class CPlavox2D;
class CPlavox3D;

struct PictureFileSet
{
  bool emf = true, svg = true, png = true;
  bool png3D = true;              // with a 3D control only
  bool traces = false;            // "<stem>.2d.txt", "<stem>.3d.txt", written before the pictures
  std::string suffix3D = "-3d";   // the 3D picture is "<stem><suffix3D>.png"
};

// Writes the files of the set for the stem (a path without extension); every file that is not
// written gets the line "<tool>: not written: <path>" on stderr. True when all were written.
bool WritePictureFiles(const char* pszTool, CPlavox2D& graph2D, CPlavox3D* pGraph3D, const std::string& stem,
                       const PictureFileSet& set);

// Runs a drawing; an exception it throws becomes the line "<tool>: <name>: drawing failed: <why>"
// on stderr and false.
bool DrawGuarded(const char* pszTool, const std::string& name, const std::function<void()>& draw);

// plot_frontend: the procedural interface of the report pictures: one current picture (an
// enhanced metafile, in memory or in a private folder of the run) with its drawing engine and one member slot
// per member (its load carrier and two internal-force lines); finished pictures go to the report.
#pragma once

#include <afx.h>
#include <ploven.h>

class C1Plot;
class C1LastTr;
class ZustandsLinie;

// The report generator's picture entries (ordinals 6, 9 and 19); a test may put its own table in
// place of the library (null: the library again).
struct SPlotGenerator
{
  PLOVEN_METAFILE pMetafile;      // 6
  PLOVEN_PICTURE pPicture;        // 9
  PLOVEN_PICTURECELL pPictureFile; // 19
};
const SPlotGenerator& GetPlotGenerator();
void SetPlotGenerator(const SPlotGenerator* generator);

// A new picture with n member slots, world size W x H (m) on a device of w x h (mm). With
// createFile the picture is drawn: into "<private folder>/<name>.emf" when it goes to the report
// as a file (insertAsFile), else into a metafile in memory. Returns 1.
int PlotInit(int n, double textFactor, double lineFactor, const char* unused, double W, double H, int w, int h,
             int insertAsFile, int createFile, int zero, const char* name);
// Ends the picture; with insert it goes into the report (size in cm). The handle answered is
// already deleted: only whether it is null means anything.
HENHMETAFILE PlotClose(int insert);
// Deletes every slot and the picture folder of the run. Returns 1.
int PlotFreeAll();

int PlotSelectFont(double height, double angleDeg, int bold, int underline);
int PlotPopFont();
int PlotPopPen();
int PlotPopBrush();
// A text at a world point; 1 when a non-empty text was written.
int PlotText(double x, double y, const char* text);

// Slot operations: 0 for a slot outside 1 to n, else 1 (errors inside are written to the debug
// stream and otherwise ignored).
// Node `entry` of the slot: name, position along the member (m), translational, rotational and
// third kind, spring values.
int PlotDiagrammWert(int slot, int entry, const char* name, double position, int iTrans, int iRot, int iDritt,
                     double cz = 0.0, double cm = 0.0);
// One load by kind: 0 normal force, 1 trapezoidal, 2 point, 3 moment, 4 temperature, 5 settlement;
// 0 (nothing added) when both values are within 1e-4 of 0.
int PlotAddLasten(int slot, int kind, int loadCase, double x, double length, double v1, double v2, int category,
                  int action, const char* text1, const char* text2, int direction);
// A point of line 1 or 2 of the slot; another line number adds nothing.
int PlotAddLinienPunkt(int slot, int line, double position, double value);
// The member from (x1, y1) to (x2, y2) (m) in the mode, with its loads.
int PlotStab(int slot, double x1, double y1, double x2, double y2, int mode, int withLoads, int f, int g, int h);
// The slot's internal-force diagram over the member, the member redrawn over it; a utilisation
// diagram (bUtilisation) labels its values rounded up, as the report's tables show them.
int PlotErgebnis(int slot, double x1, double y1, double x2, double y2, int used1, int used2, int g, int h, int l,
                 int m, int o, bool bUtilisation = false);

// queries of the current picture (the report pictures and tests)
C1Plot* PlotGetEngine();
int PlotGetSlotCount();
C1LastTr* PlotGetSlot(int slot);
ZustandsLinie* PlotGetLine(int slot, int line);
CString PlotGetFileName();   // the picture's file, empty without one
CString PlotGetFolder();     // the run's picture folder, empty before the first file

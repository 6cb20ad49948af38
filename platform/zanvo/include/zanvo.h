// Zanvo: the cross-section library. Section objects made of wall lines or of a rolled shape with
// their values (area, second moments, torsion, warping, shear centre, plastic moduli, outline),
// and the profile catalogues (".qzw" files: folders of projects, one section each).
#pragma once

// Rules of every entry point:
// - Handles of sections and catalogues are positive ints; -1 means failure (an unknown handle,
//   a missing project, a refused value). No entry point throws or crashes on bad input.
// - Lengths are in cm: coordinates, thicknesses and dimensions of results; areas cm², second
//   moments and torsion constants cm⁴, warping constants cm⁶, section moduli cm³. Only the
//   dimensions of a rolled shape (ZANVO_PRO_SetCalcType) are given in mm, as the section
//   tables give them.
// - Section coordinates: y horizontal (to the right), z vertical (upwards); an outline point
//   (x, y) of ZANVO_PRO_GetDrawingPoints is the section point (y, z). Iy = Azz = ∫z² dA is the
//   second moment about the y axis, Iz = Ayy = ∫y² dA.
// - A section is calculated on demand: every result call first brings the values up to date,
//   so ZANVO_PRO_Calculate only reports whether the section has values.
// - Paths may use '\' or '/'; a path the library gives back uses '/'. Folder paths inside a
//   catalogue begin with a backslash ("\IPE"); the root folder is "" (or "\"); a project is
//   addressed by its folder path, a backslash and its name ("\IPE\IPE 200"). Names inside a
//   catalogue compare without regard to (ASCII) case.
// - Name and path buffers hold ZANVO_MAX_PATH bytes, the terminating zero included; a name
//   that would not fit is refused when it is stored, so no listing is ever cut.
// - The library is meant for one thread at a time.

#include <stdint.h>

#define ZANVO_MAX_PATH 260

// Rolled shapes (the calculation type of a section and the profile type Ptyp of its shape
// values). The dimensions, in mm, in the first entries of the first parameter block:
#define ZANVO_SHAPE_NONE -1
#define ZANVO_SHAPE_I 0       // rolled I and H sections: h, b, tw, tf, r
#define ZANVO_SHAPE_U 2       // channels: h, b, tw, tf, r1, r2, inner flange slope in %
                              //   (0 for parallel flanges; tf is measured at b/2)
#define ZANVO_SHAPE_L 3       // angles: h, b, t, r1, r2 (the heel at the origin, legs along +y and +z)
#define ZANVO_SHAPE_RHS 6     // rectangular hollow sections: h, b, t, ro, ri
#define ZANVO_SHAPE_RECT 7    // solid rectangles: h, b
#define ZANVO_SHAPE_CHS 8     // circular hollow sections: D, t

// Shape families (shape values, first int): rolled open sections, hollow sections, solid ones.
#define ZANVO_FAMILY_ROLLED 0
#define ZANVO_FAMILY_HOLLOW 1
#define ZANVO_FAMILY_SOLID 2

// Point kinds of an outline: 0 starts a contour, 1 and -1 continue it with a straight line,
// 2 and -2 are the centre of an arc from the point before to the point after it, 2 turning
// counter-clockwise, -2 clockwise. Every contour ends on its first point again; no arc piece
// spans more than one quadrant.
typedef struct ZANVOdefDrawPt
{
  double x;
  double y;
  int32_t kind;
  int32_t reserved;
} ZANVOdefDrawPt;

// Gross values, in the section's own coordinates: A; St. Venant torsion constant of the open
// walls Ito and of the closed cells Itg (It = Ito + Itg); the centroid y0, z0 (the reference
// point); the centroidal second moments Ayy = ∫y² dA, Ayz = ∫yz dA, Azz = ∫z² dA; with the
// sectorial coordinate ω about the shear centre Ayw = ∫yω dA, Azw = ∫zω dA (both 0) and
// Aww = ∫ω² dA, the warping constant; phi, the angle from the y axis to the major principal
// axis (radians, counter-clockwise); the shear centre ym, zm; and Byy = ∫y(y²+z²) dA,
// Bzz = ∫z(y²+z²) dA, Bww = ∫ω(y²+z²) dA about the centroid, for the Wagner coefficients.
typedef struct ZANVOdefGqs
{
  double A, Ito, Itg, y0, z0, Ayy, Ayz, Azz, Ayw, Azw, Aww, phi, ym, zm, Byy, Bzz, Bww;
} ZANVOdefGqs;

// Shape values of a rolled shape, in the section's own coordinates. hs is the web height
// between the flanges, ts the web (or wall) thickness; r and r2 the root and toe radii;
// bo/to and bu/tu the width and thickness of the top and bottom flange. The five points are
// the top left and top right, bottom right and bottom left corners of the bounding box and
// the shear centre.
typedef struct ZANVOdefSqs
{
  int32_t family;
  int32_t Ptyp;        // -1 when the section has no rolled shape
  double hs, ts;
  double r;            // byte 24
  double y1, z1, y2, z2, y3, z3;
  double r2;           // byte 80
  double bo;
  double y4, z4;
  double to, bu;
  double y5, z5;
  double tu;
} ZANVOdefSqs;

// Values of a thin-walled part (part 0: the whole section). Extents, centroid and shear
// centre in the section's own coordinates; It1 is the St. Venant constant of the open walls,
// It2 that of the closed cells; I1 and I2 the major and minor principal second moments; Wy
// and Wz the elastic moduli to the farthest fibre, Wply and Wplz the plastic ones.
typedef struct ZANVOdefTqs
{
  double ymin, ymax, zmin, zmax;   // bytes 0, 8, 16, 24
  double yc, zc;                   // 32, 40
  double Iyz;                      // 48
  double alpha;                    // 56, = phi of the gross values
  double I1, I2;                   // 64, 72
  double A;                        // 80
  double It1, It2;                 // 88, 96
  double Iw;                       // 104
  double ym, zm;                   // 112, 120
  double Wy, Wz;                   // 128, 136
  double nElements;                // 144
  double Iz, Iy;                   // 152, 160
  double Wply, Wplz;               // 168, 176
  double perimeter;                // 184, the length of the outline (cm)
} ZANVOdefTqs;

// One thin-walled element (a straight wall between two nodes): radii at its start and end
// where it meets another wall (r0, r1) and of its free edges (r2 at the start, r3 at the end);
// its midline, thickness, length, area and open torsion constant.
typedef struct ZANVOdefTqe
{
  double r0, r1, r2, r3;
  double y1, z1, y2, z2;
  double t, length, A, It;
  double reserved[12];
} ZANVOdefTqe;

// A wall line: its midline from (y1, z1) to (y2, z2) and its thickness t, all in cm.
typedef struct ZANVOdefWLine
{
  double y1, z1, y2, z2;
  double t;
} ZANVOdefWLine;

// The parameter of a wall line: the radii reported for its thin-walled element (r0 to r3).
typedef struct ZANVOdefWLineParam
{
  double r[4];
} ZANVOdefWLineParam;

// A parameter block of the calculation type: the dimensions of a rolled shape (mm).
typedef struct ZANVOdefCalcParams
{
  double v[16];
} ZANVOdefCalcParams;

// Plastic values: plastic section moduli (cm³) and the shear areas (cm²) for shear along y
// and along z (the rules of EN 1993-1-1, 6.2.6 for rolled shapes; the wall area parallel to
// the shear for wall-line sections).
typedef struct ZANVOdefPlastic
{
  double Wply, Wplz;
  double Avy, Avz;
  double zpl, ypl;     // position of the plastic neutral axes, own coordinates (cm)
} ZANVOdefPlastic;

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

// ---- Catalogues --------------------------------------------------------------------------
// Modes: 0 and 2 open an existing catalogue; 1 and 3 open one or start an empty catalogue
// when the file does not exist (the file appears at the first save). A file that exists but
// cannot be read as a catalogue is never opened (a line in the message log), so a save can't
// overwrite it.
int ZANVO_DB_Open(const char* path, int mode);
int ZANVO_DB_Close(int db);
// Writes the catalogue to the path, or to its own file for a null or empty path (temporary
// file and rename, so a failed save leaves the old file as it was); 0 on success.
int ZANVO_DB_Save(int db, const char* path);
int ZANVO_DB_GetFilePath(int db, char* buffer);
// The members of a folder in order: 0 for a project, 1 for a sub-folder, -1 after the last one
// (and for an unknown folder).
int ZANVO_DB_GetFirstFolderMember(int db, const char* folder, char* name);
int ZANVO_DB_GetNextFolderMember(int db, char* name);
// The first project of that name anywhere in the catalogue (folders breadth first, members in
// order): 1 and its path, else 0.
int ZANVO_DB_FindFirstMember(int db, const char* name, char* path);
// Loads a project into a section object (replacing what it held): 0, -1 when absent.
int ZANVO_DB_GetProject(int db, const char* path, int section);
// Stores a copy of the section as a new project, making the folders of its path that are
// missing (-1 when a project of that path exists), or over an existing one (-1 when there is
// none); 0 on success.
int ZANVO_DB_AddProject(int db, const char* path, int section);
int ZANVO_DB_SetProject(int db, const char* path, int section);
int ZANVO_DB_DeleteProject(int db, const char* path);
// Creates the folder and the folders above it that are missing: 0, -1 for an invalid path.
int ZANVO_DB_MakeFolder(int db, const char* folder);

// ---- Section objects ---------------------------------------------------------------------
int ZANVO_PRO_Create(void);
// Empties the section and gives it a type (kept for the callers: every type computes alike).
int ZANVO_PRO_Init(int section, int type);
int ZANVO_PRO_GetType(int section);
// Gives back the handle it deleted, -1 for an unknown one.
int ZANVO_PRO_Delete(int section);
// 1 when the section has values, 0 when it has neither a shape nor a wall line of positive
// length and thickness, -1 for an unknown handle.
int ZANVO_PRO_Calculate(int section);
int ZANVO_PRO_Move(int section, double dy, double dz);

// With a null buffer sets *count to the number of outline points; with a buffer fills at most
// *count points and sets *count to the number filled. 0, or -1 when the section has no outline.
int ZANVO_PRO_GetDrawingPoints(int section, ZANVOdefDrawPt* buffer, int* count);
int ZANVO_PRO_GetResultGqs(int section, ZANVOdefGqs* gqs);
// -1 (and the record zeroed with Ptyp -1) when the section has no rolled shape.
int ZANVO_PRO_GetResultSqs(int section, ZANVOdefSqs* sqs);
int ZANVO_PRO_GetResultPlastic(int section, ZANVOdefPlastic* plastic);
// Thin-walled parts (connected groups of walls): their number; part 0 is the whole section,
// parts 1 to n the single parts when there are several.
int ZANVO_PRO_GetnTqs(int section);
int ZANVO_PRO_GetnTqe(int section, int part);
int ZANVO_PRO_GetResultTqe(int section, int part, int element, ZANVOdefTqe* tqe);
int ZANVO_PRO_GetResultTqs(int section, int part, ZANVOdefTqs* tqs);

// Wall lines. Adding a wall line makes the lines the definition of the section: a rolled shape
// set before is dropped. A section with a rolled shape reports the midlines of its walls.
int ZANVO_PRO_GetnWLine(int section);
int ZANVO_PRO_GetWLine(int section, int line, ZANVOdefWLine* wline);
int ZANVO_PRO_AddWLine(int section, const ZANVOdefWLine* wline);   // the new line's index
int ZANVO_PRO_GetWLineGroup(int section, int line, int* group);
int ZANVO_PRO_SetWLineGroup(int section, int firstLine, int lastLine, int group);
int ZANVO_PRO_GetWLineParam(int section, int line, ZANVOdefWLineParam* param);
int ZANVO_PRO_SetWLineParam(int section, int line, const ZANVOdefWLineParam* param);

// The calculation type: a rolled shape (ZANVO_SHAPE_...) with its dimensions in the first
// block (the second block is kept as given), or ZANVO_SHAPE_NONE for a section of wall lines.
// GetCalcType returns the type and fills the blocks that are given; SetCalcType returns 0, or
// -1 (and changes nothing) for an unknown shape or dimensions that make no section.
int ZANVO_PRO_GetCalcType(int section, ZANVOdefCalcParams* block1, ZANVOdefCalcParams* block2);
int ZANVO_PRO_SetCalcType(int section, int type, const ZANVOdefCalcParams* block1,
                          const ZANVOdefCalcParams* block2);

#pragma GCC visibility pop

#ifdef __cplusplus
}

static_assert(sizeof(ZANVOdefDrawPt) == 24, "ZANVOdefDrawPt is 24 bytes");
static_assert(sizeof(ZANVOdefGqs) == 136, "ZANVOdefGqs is 136 bytes");
static_assert(sizeof(ZANVOdefSqs) == 152, "ZANVOdefSqs is 152 bytes");
static_assert(sizeof(ZANVOdefTqs) == 192, "ZANVOdefTqs is 192 bytes");
static_assert(sizeof(ZANVOdefTqe) == 192, "ZANVOdefTqe is 192 bytes");
#endif

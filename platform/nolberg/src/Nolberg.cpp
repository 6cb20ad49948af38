/*
 * Turns the profile record of a request document into a result element of table values. Three
 * sources are tried in order: the profile loaded from its catalogue, an I-section rebuilt from the
 * record's dimensions, and the record's own numbers. The first two fill a temporary section and
 * share FromSection, which reads the values off it. The entry point then applies the yield
 * strength to the plastic moduli and areas and writes the element.
 */
#include <nolberg.h>

#include <trelm.h>
#include <zanvo.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Values of one profile for the table, in the table's units.
struct TableValues
{
  double A = 0, Iy = 0, Iz = 0, It = 0, Wy = 0, Wz = 0;
  double h = 0, bo = 0, bu = 0, to = 0, tu = 0, s = 0;   // mm
  double Wply = 0, Wplz = 0, Avy = 0, Avz = 0;           // cm³, cm²
};

double D(int element, const char* name)
{
  return TRELM_GetDouble(element, name);
}

// Leaves the section moved, so callers pass a temporary one they delete afterwards.
bool FromSection(int section, TableValues& v)
{
  if (ZANVO_PRO_Calculate(section) != 1)
    return false;
  ZANVOdefGqs g{};
  ZANVO_PRO_GetResultGqs(section, &g);
  // The values are read again after the shift, because those already in g belong to the old
  // position.
  ZANVO_PRO_Move(section, -g.y0, -g.z0);
  ZANVOdefTqs t{};
  ZANVOdefPlastic p{};
  ZANVOdefSqs q{};
  ZANVO_PRO_GetResultGqs(section, &g);
  ZANVO_PRO_GetResultTqs(section, 0, &t);
  ZANVO_PRO_GetResultPlastic(section, &p);
  v.A = g.A;
  // The letters cross over: Azz goes with bending about y, 1943 cm⁴ for an IPE 200.
  v.Iy = g.Azz;
  v.Iz = g.Ayy;
  v.It = g.Ito + g.Itg;
  v.Wy = t.Wy;
  v.Wz = t.Wz;
  v.Wply = p.Wply;
  v.Wplz = p.Wplz;
  v.Avy = p.Avy;
  v.Avz = p.Avz;
  // Height from the extents, kept when the section yields no plate dimensions; the widths and
  // thicknesses then stay 0.
  v.h = (t.zmax - t.zmin) * 10;
  if (ZANVO_PRO_GetResultSqs(section, &q) == 0)
  {
    v.h = (q.hs + q.to + q.tu) * 10;
    v.bo = q.bo * 10;
    v.bu = q.bu * 10;
    v.to = q.to * 10;
    v.tu = q.tu * 10;
    v.s = q.ts * 10;
  }
  return true;
}

bool FromCatalogue(int record, TableValues& v)
{
  const std::string db = TRELM_GetString(record, "DBPath");
  const std::string folder = TRELM_GetString(record, "folder");
  const std::string name = TRELM_GetString(record, "profName");
  if (db.empty() || name.empty())
    return false;
  const int h = ZANVO_DB_Open(db.c_str(), 0);
  if (h < 0)
    return false;
  // Folder "\IPE" and name "IPE 200" give "\IPE\IPE 200"; an empty folder gives "\IPE 200".
  std::string path = folder;
  if (path.empty() || path[0] != '\\')
    path = "\\" + path;
  if (path.back() != '\\')
    path += "\\";
  path += name;
  const int s = ZANVO_PRO_Create();
  const bool ok = ZANVO_DB_GetProject(h, path.c_str(), s) == 0 && FromSection(s, v);
  ZANVO_PRO_Delete(s);
  ZANVO_DB_Close(h);
  return ok;
}

// A rolled I-section from the record's dimensions and root radius.
bool FromDimensions(int record, TableValues& v)
{
  const double hs = D(record, "hs"), ts = D(record, "ts"), bo = D(record, "bo"), to = D(record, "to");
  // The flanges must match exactly, since the shape parameters take only one width and one
  // thickness.
  if (static_cast<int>(D(record, "Ptyp")) != ZANVO_SHAPE_I || bo != D(record, "bu") || to != D(record, "tu"))
    return false;
  const int blech = TRELM_FindFirstChild(record, "blech");
  ZANVOdefCalcParams p{};
  // Overall height in mm from the clear web height in cm: (18.3 + 2 · 0.85) · 10 = 200.
  p.v[0] = (hs + 2 * to) * 10;
  p.v[1] = bo * 10;
  p.v[2] = ts * 10;
  p.v[3] = to * 10;
  p.v[4] = blech ? D(blech, "r0") * 10 : 0.0;
  const int s = ZANVO_PRO_Create();
  const bool ok = ZANVO_PRO_SetCalcType(s, ZANVO_SHAPE_I, &p, nullptr) == 0 && FromSection(s, v);
  ZANVO_PRO_Delete(s);
  return ok;
}

void FromRecord(int record, TableValues& v)
{
  v.A = D(record, "A");
  v.Iy = D(record, "Azz");
  v.Iz = D(record, "Ayy");
  v.It = D(record, "Ito") + D(record, "Itg");
  v.bo = D(record, "bo") * 10;
  v.bu = D(record, "bu") * 10;
  v.to = D(record, "to") * 10;
  v.tu = D(record, "tu") * 10;
  v.s = D(record, "ts") * 10;
  v.h = (D(record, "hs") + D(record, "to") + D(record, "tu")) * 10;
  // Elastic moduli of a doubly symmetric section; other shapes need their extents.
  if (static_cast<int>(D(record, "Ptyp")) == ZANVO_SHAPE_I && v.h > 0 && v.bo > 0)
  {
    // Half the height in cm is h / 20 with h in mm: 1943 / (200 / 20) = 194.3 cm³.
    v.Wy = v.Iy / (v.h / 20);
    v.Wz = v.Iz / (std::max(v.bo, v.bu) / 20);
  }
}

} // namespace

extern "C" int Nolberg(int document, int)
{
  const int root = TRELM_GetRootElement(document);
  const int record = TRELM_GetHandleByPath(document, "input\\profile\\nolberg");
  if (!root || !record)
    return 0;
  TableValues v;
  const char* source = "catalogue";
  if (!FromCatalogue(record, v))
  {
    v = TableValues{};
    source = "dimensions";
    if (!FromDimensions(record, v))
    {
      v = TableValues{};
      source = "record";
      FromRecord(record, v);
    }
  }
  double fy = D(record, "fy");
  // The negated test also replaces a NaN, which fy <= 0 would let through.
  if (!(fy > 0))
    fy = 235.0;
  TRELM_DeleteAllElements(root, "result");
  const int r = TRELM_AddChildElement(root, "result");
  // cm³·N/mm² = 1000 N·mm = 0.001 kNm; cm²·N/mm² = 100 N = 0.1 kN.
  const double sqrt3 = std::sqrt(3.0);
  // Npl depends on Wply because the record's own numbers include an area but no plastic moduli;
  // without the test it would stand beside zero moments. Shear example: 14.00 cm² · 235 / √3 / 10
  // = 189.9 kN.
  const struct
  {
    const char* name;
    double value;
  } out[] = {{"A", v.A},     {"Iy", v.Iy},   {"Iz", v.Iz},   {"Wy", v.Wy},
             {"Wz", v.Wz},   {"bo", v.bo},   {"bu", v.bu},   {"h", v.h},
             {"to", v.to},   {"tu", v.tu},   {"s", v.s},     {"It", v.It},
             {"Mply", v.Wply * fy / 1000},   {"Mplz", v.Wplz * fy / 1000},
             {"Npl", v.Wply > 0 ? v.A * fy / 10 : 0.0},
             {"Qply", v.Avy * fy / sqrt3 / 10}, {"Qplz", v.Avz * fy / sqrt3 / 10},
             {"fy", fy}};
  for (const auto& o : out)
    TRELM_SetDouble(r, o.name, o.value);
  TRELM_SetString(r, "source", source);
  return 1;
}

/*
 * Writes support reactions as named values into an element tree, where each value sits below
 * nested folders and carries a variable name and a unit. The support routine queries a callback
 * for the upper and lower reaction of five components, first per action in use and then for three
 * summary passes. It scales and filters the results and hands them to the path writer, which
 * creates folders and values on demand. The summary passes share remembered permanent parts and
 * maxima, so their order matters.
 */
#include "result_exports.h"

#include <afx.h>

#include <cmath>
#include <cstring>
#include <utility>

// Only text before a backslash becomes a folder; what follows the last one creates nothing, and
// the value is identified by desc. So "Auflager A\x-x\1: g\max Ax" gives three folders. Null
// strings count as empty.
void WriteExports(TRELM_HANDLE element, const char* path, const char* desc, const char* varName,
                  double value, const char* unit)
{
  const char* p = path ? path : "";
  const char* d = desc ? desc : "";
  TRELM_HANDLE parent = element;
  // one folder level per backslash
  for (const char* bs = std::strchr(p, '\\'); bs; bs = std::strchr(p, '\\')) {
    const CString folder(p, static_cast<int>(bs - p));
    TRELM_HANDLE child = TRELM_FindFirstChildWithAttr(parent, "desc", folder);
    if (!child) {
      child = TRELM_AddChildElement(parent, "folder");
      TRELM_SetString(child, "desc", folder);
    }
    parent = child;
    p = bs + 1;
  }
  // An existing child with this desc is reused, so writing the same value again overwrites it
  // instead of adding a duplicate.
  TRELM_HANDLE v = TRELM_FindFirstChildWithAttr(parent, "desc", d);
  if (!v)
    v = TRELM_AddChildElement(parent, "value");
  TRELM_SetString(v, "desc", d);
  TRELM_SetString(v, "varName", varName ? varName : "");
  TRELM_SetDouble(v, "val", value);
  TRELM_SetString(v, "unit", unit ? unit : "");
}

void WriteExports(TRELM_HANDLE element, const char* path, const char* desc, const char* varName,
                  float value, const char* unit)
{
  WriteExports(element, path, desc, varName, static_cast<double>(value), unit);
}

namespace
{
struct SLetter
{
  char axis;      // 'x', 'y', 'z'
  bool moment;    // My, Mz
  int component;  // node result component of the frame kernel
  const char* folder;
};
// The position in this table also indexes g, maxima, mx and mn, all of size five. The x force must
// stay first because the sign change for component 2 addresses index 0.
const SLetter kLetters[] = {
    {'x', false, 7, "x-x"}, {'y', false, 8, "y-y"}, {'z', false, 9, "z-z"},
    {'y', true, 11, "y-y"}, {'z', true, 12, "z-z"},
};
constexpr double kZero = 1e-4;  // reactions within it are not exported
}  // namespace

// Keeps a zero or tiny divisor from blowing up the results: 0 and 0.005 give 1, while 0.8 and -2
// are returned as they are.
double ExportDivisor(double e)
{
  return std::fabs(e) < 0.01 ? 1.0 : e;
}

// The units follow bPerMember alone, not e, so the caller has to pass a matching pair.
void WriteSupportExports(TRELM_HANDLE exports, const char* support, int component, double e,
                         bool bPerMember, const std::vector<SExportAction>& actions,
                         const SupportReaction& reaction)
{
  const CString s(support);
  const double divisor = ExportDivisor(e);
  const char* forceUnit = bPerMember ? "kN/m" : "kN";
  const char* momentUnit = bPerMember ? "kNm/m" : "kNm";
  const int n = static_cast<int>(actions.size());
  double g[5] = {};       // remembered permanent parts
  double maxima[5] = {};  // remembered envelope maxima

  // Passes 1 to n are the actions; the three after them must run in this order, because the last
  // one subtracts what the first two stored.
  for (int j = 1; j <= n + 3; ++j) {
    int code = j;
    CString actionFolder = "Extremal";
    if (j <= n) {
      const SExportAction& a = actions[static_cast<size_t>(j - 1)];
      if (!a.inUse)
        continue;
      actionFolder.Format("%d: %s", a.nr, static_cast<const char*>(a.desc));
      actionFolder.Trim();
      // The action's own number, not its list position, goes to the callback and into the variable
      // name, so skipped actions do not shift the others.
      code = a.nr;
    } else {
      code = j == n + 1 ? -4 : (j == n + 2 ? -1 : -2);
    }

    double mx[5];
    double mn[5];
    for (int l = 0; l < 5; ++l)
      mx[l] = reaction(code, true, kLetters[l].component) / divisor;
    for (int l = 0; l < 5; ++l)
      mn[l] = reaction(code, false, kLetters[l].component) / divisor;
    if (component == 2) {  // the right-hand rafter: Ax points the other way
      mx[0] = -mx[0];
      mn[0] = -mn[0];
      // Negating reverses the order of the extremes: 5 and -2 become -5 and 2, and are swapped to
      // a maximum of 2 and a minimum of -5.
      if (mn[0] > mx[0])
        std::swap(mx[0], mn[0]);
    }

    for (int l = 0; l < 5; ++l) {
      const SLetter& L = kLetters[l];
      // The extreme of larger magnitude keeps its sign: 3 and -5 give -5. If it is within kZero,
      // so is the other, and the component is skipped for this pass.
      const double ext = std::fabs(mx[l]) > std::fabs(mn[l]) ? mx[l] : mn[l];
      if (std::fabs(ext) <= kZero)
        continue;
      const char* unit = L.moment ? momentUnit : forceUnit;
      // the name of a letter: "Ax" for support A, "MAy" for its moment about y
      CString letter;
      letter.Format(L.moment ? "M%s%c" : "%s%c", static_cast<const char*>(s), L.axis);
      CString label;
      label.Format(L.moment ? "M%c" : "A%c", L.axis);
      CString folder;
      folder.Format("Auflager %s\\%s\\%s\\", static_cast<const char*>(s), L.folder,
                    static_cast<const char*>(actionFolder));
      CString desc;
      CString var;
      if (j <= n) {
        desc.Format("max %s", static_cast<const char*>(letter));
        var.Format("max%s_%d", static_cast<const char*>(letter), code);
        WriteExports(exports, folder + "max " + label, desc, var, mx[l], unit);
        desc.Format("min %s", static_cast<const char*>(letter));
        var.Format("min%s_%d", static_cast<const char*>(letter), code);
        WriteExports(exports, folder + "min " + label, desc, var, mn[l], unit);
      } else if (j == n + 1) {
        // A component skipped in this pass leaves its 0 here, so the later differences then
        // subtract nothing.
        g[l] = ext;
        desc.Format("%s (g)", static_cast<const char*>(letter));
        var.Format("%s_g", static_cast<const char*>(letter));
        WriteExports(exports, folder + " " + label + "g", desc, var, ext, unit);
      } else if (j == n + 2) {
        maxima[l] = ext;
        desc.Format("max %s", static_cast<const char*>(letter));
        var.Format("max%s", static_cast<const char*>(letter));
        WriteExports(exports, folder + " " + label + " max", desc, var, ext, unit);
      } else {
        desc.Format("min %s", static_cast<const char*>(letter));
        var.Format("min%s", static_cast<const char*>(letter));
        WriteExports(exports, folder + " " + label + " min", desc, var, ext, unit);
        // With g = 10, a maximum of 14 and a minimum of 7, the differences are 4 and -3.
        desc.Format("%s (max-g)", static_cast<const char*>(letter));
        var.Format("max_g_%s", static_cast<const char*>(letter));
        WriteExports(exports, folder + " " + label + " max-g", desc, var, maxima[l] - g[l], unit);
        desc.Format("%s (min-g)", static_cast<const char*>(letter));
        var.Format("min_g_%s", static_cast<const char*>(letter));
        WriteExports(exports, folder + " " + label + " min-g", desc, var, ext - g[l], unit);
      }
    }
  }
}

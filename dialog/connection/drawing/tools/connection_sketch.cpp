// connection_sketch: draws the sketches of a timber-connection position into picture files, as
// the reports and dialogs draw them, for looking at the pictures and their recorded calls.
#include "CConnectionDraw.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PlavoxControl.h"
#include "PictureFiles.h"

#include <trelm.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char kUsage[] =
    "usage: connection_sketch [--protokoll] [--nur-2d] [--lastfall N] [--bemassung] [--lasten]\n"
    "                         [--ergebnisse] [--detail D] [--extra E] [--daten PFAD] [--ergebnis PFAD]\n"
    "                         POS.vkx ORDNER\n"
    "  Draws the position's standard pictures (or the one picture the options describe) into\n"
    "  ORDNER/<name>-<picture>.emf, .svg, .png and -3d.png; --protokoll adds the call traces.\n";

struct Options
{
  // bPicture is set by each option that describes a picture; main then draws that single picture
  // instead of the standard ones. The trace, 2D and path options leave it alone.
  bool bTrace = false, bOnly2D = false, bPicture = false;
  long loadCase = 1, detail = 0, extra = 0;
  BYTE f1 = 0, f2 = 0, f3 = 0;
  std::string dataPath, resultPath, position, folder;
  // Kept apart from the paths because an empty path is a valid one: ByPath then returns the root
  // itself.
  bool bDataPath = false, bResultPath = false;
};

struct Picture
{
  std::string name;
  long loadCase;
  BYTE f1, f2, f3;
  long detail;
  long extra;
};

// Accepts only a text that is a number to its end: "12" gives 12, while "12x" stops at the x and
// "" consumes nothing, so both are refused.
bool ParseLong(const char* text, long& value)
{
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0';
}

bool Parse(int argc, char** argv, Options& o)
{
  std::vector<std::string> plain;
  for (int i = 1; i < argc; ++i)
  {
    const std::string a = argv[i];
    // Takes the following argument as the value and moves i past it, so the loop does not read it
    // again as an option. It fails when nothing follows or the text is no number.
    auto value = [&](long& v) { return i + 1 < argc && ParseLong(argv[++i], v); };
    if (a == "--protokoll")
      o.bTrace = true;
    else if (a == "--nur-2d")
      o.bOnly2D = true;
    else if (a == "--bemassung")
      o.f1 = 1, o.bPicture = true;
    else if (a == "--lasten")
      o.f2 = 1, o.bPicture = true;
    else if (a == "--ergebnisse")
      o.f3 = 1, o.bPicture = true;
    else if (a == "--lastfall" || a == "--detail" || a == "--extra")
    {
      long v = 0;
      if (!value(v))
        return false;
      (a == "--lastfall" ? o.loadCase : a == "--detail" ? o.detail : o.extra) = v;
      o.bPicture = true;
    }
    else if (a == "--daten" || a == "--ergebnis")
    {
      if (i + 1 >= argc)
        return false;
      (a == "--daten" ? o.dataPath : o.resultPath) = argv[++i];
      (a == "--daten" ? o.bDataPath : o.bResultPath) = true;
    }
    else if (a.size() > 1 && a[0] == '-')
      return false;
    else
      plain.push_back(a);
  }
  // Exactly the position and the folder must remain, in this order; options may stand before,
  // between or after them.
  if (plain.size() != 2)
    return false;
  o.position = plain[0];
  o.folder = plain[1];
  return true;
}

// The element at a '/'-separated path below the root; 0 when a step is missing.
TRELM_HANDLE ByPath(TRELM_HANDLE root, const std::string& path)
{
  // Goes down one child per name and passes over empty names, so "/input//blech/" reaches the same
  // element as "input/blech". Each step takes the first child of that name.
  TRELM_HANDLE e = root;
  std::size_t start = 0;
  while (e && start <= path.size())
  {
    const std::size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!name.empty())
      e = TRELM_FindFirstChild(e, name.c_str());
    // The last name has been handled when no further slash is found.
    if (slash == std::string::npos)
      break;
    start = slash + 1;
  }
  return e;
}

// The connection type of the position: the module of an own position, the type of a
// member-program position by its calculation code; empty when there is no sketch here.
std::string SketchType(TRELM_HANDLE input, bool& bMember)
{
  // The result is the key StandardPictures chooses by, so a type added here needs its pictures
  // there, unless the general set in its last branch fits.
  const std::string program = TRELM_GetString(input, "progname");
  const std::string module = TRELM_GetString(input, "modulename");
  bMember = false;
  if (program == "TIRSK")
  {
    for (const char* t : {"H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "H10"})
      if (module == t)
        return module;
    return "";
  }
  if (program != "STAB" || (module != "H1" && module != "H2" && module != "H3"))
    return "";
  // Set before the code is looked at, so it can be true together with an empty type; main tests
  // the type first.
  bMember = true;
  // The codes lead to the same connection types as in CConnectionReport::WriteReportByCode; for
  // example 52 gives H5, the slotted plate, in both.
  const int calc = TRELM_GetInt(input, "calc");
  if (calc == 10)
    return "H1";
  if (calc == 21 || calc == 22)
    return "H2";
  if (calc == 41 || calc == 42)
    return "H4";
  if (calc >= 51 && calc <= 53)
    return "H5";
  if (calc >= 71 && calc <= 74)
    return "H7";
  if (calc == 100)
    return "H10";
  return "";
}

std::vector<Picture> StandardPictures(const std::string& type, TRELM_HANDLE input, bool bMember)
{
  // The rows follow the field order of Picture: name, load case, the flags f1 to f3, detail and
  // extra. The name becomes part of the file name, so it must be unique within a type.
  std::vector<Picture> p;
  if (type == "H1")
    p = {{"geometrie", 1, 1, 0, 0, -2, 0},
         {"lasten", 1, 0, 1, 0, -2, 0},
         {"ergebnisse", 1, 0, 0, 0, 12, 0},
         {"lagerplatte", 1, 0, 0, 0, -1, 0}};
  else if (type == "H8")
  {
    // The index and the overview, then each kind the position holds: its picture with dimensions
    // and results, and its loads.
    p = {{"piktogramm", 0, 0, 0, 0, -1, 0}, {"uebersicht", 0, 0, 0, 1, 0, 0}};
    const struct
    {
      const char* name;
      const char* count;
      long code;
    } kinds[] = {{"first", "AnzFirst", 1}, {"kehlbalken", "AnzKehlb", 2}, {"auskl", "AnzAuskl", 8},
                 {"fuss", "AnzFuss", 4}};
    // A kind with a count of 0 gets no pictures. With AnzFirst = 2 and the other counts 0 the list
    // is piktogramm, uebersicht, first and first-lasten: the count decides whether a kind is
    // drawn, not how often.
    for (const auto& k : kinds)
      if (TRELM_GetInt(input, k.count) != 0)
      {
        p.push_back({k.name, 0, 1, 0, 1, k.code, 0});
        p.push_back({std::string(k.name) + "-lasten", 1, 0, 1, 0, k.code, 0});
      }
  }
  else if (type == "H10")
    p = {{"geometrie", 0, 1, 0, 0, 0, 0}, {"lasten", 0, 0, 1, 0, 0, 0}, {"ergebnisse", -1, 0, 0, 1, 0, 0}};
  else
  {
    // Only H7 takes its detail from the position, from the "Art" of its connection; the other
    // types of this branch draw with detail 0.
    long detail = 0;
    if (type == "H7")
      detail = TRELM_GetInt(TRELM_FindFirstChild(input, "anschluss"), "Art");
    p = {{"geometrie", 1, 1, 0, 0, detail, 0},
         {"lasten", 1, 0, 1, 0, detail, 0},
         {"ergebnisse", 0, 0, 0, 1, detail, 0}};
  }
  // A member-program position decides its own detail.
  if (bMember)
    for (Picture& q : p)
      q.detail = 99;
  return p;
}

// Draws one picture and writes its files; false with a line on stderr for anything not written.
bool DrawPicture(const Options& o, const std::string& base, const Picture& p, TRELM_HANDLE input, TRELM_HANDLE data,
                 TRELM_HANDLE result)
{
  // Each picture gets new controls, so its files and traces hold nothing of the picture before.
  // They are declared outside the lambda because the files are written from them after the drawing
  // object is gone.
  CPlavox2D graph2D;
  CPlavox3D graph3D;
  graph2D.Model().SetClientSize(1600, 1000);
  graph3D.Model().SetClientSize(1000, 750);
  const bool drawn = DrawGuarded("connection_sketch", p.name, [&] {
    CConnectionDraw draw;
    draw.m_pPlavox2D = &graph2D;
    draw.m_pPlavox3D = o.bOnly2D ? nullptr : &graph3D;
    draw.DrawConnection(input, data, result, p.loadCase, p.f1, p.f2, p.f3, p.detail, p.extra);
  });
  // A drawing that broke off leaves no files, since its controls may hold only part of the
  // picture.
  if (!drawn)
    return false;
  PictureFileSet set;
  set.traces = o.bTrace;
  // For the position "pos.vkx" and the picture "lasten" the stem is "ORDNER/pos-lasten", to which
  // the extensions are added.
  return WritePictureFiles("connection_sketch", graph2D, o.bOnly2D ? nullptr : &graph3D,
                           o.folder + "/" + base + "-" + p.name, set);
}

}  // namespace

int main(int argc, char** argv)
{
  Options o;
  // Exit code 2 means that the arguments or the position could not be used, 1 that there is no
  // sketch for the position or something was not drawn or written, and 0 that everything was
  // written.
  if (!Parse(argc, argv, o))
  {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const TRELM_HANDLE doc = TRELM_OpenDoc(o.position.c_str());
  if (!doc)
  {
    std::fprintf(stderr, "connection_sketch: the position does not open: %s\n", o.position.c_str());
    return 2;
  }
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  const TRELM_HANDLE input = TRELM_FindFirstChild(root, "input");
  if (!input)
  {
    std::fprintf(stderr, "connection_sketch: the position has no \"input\": %s\n", o.position.c_str());
    TRELM_CloseDoc(doc);
    return 2;
  }
  // The input also serves as the caller's data unless --daten names another element. The result
  // may be 0 for a position without one; only a path given explicitly must exist.
  TRELM_HANDLE data = input, result = TRELM_FindFirstChild(root, "result");
  // The assignment inside the condition replaces the default and tests the found element in one
  // step.
  if (o.bDataPath && !(data = ByPath(root, o.dataPath)))
  {
    std::fprintf(stderr, "connection_sketch: no element at --daten %s\n", o.dataPath.c_str());
    TRELM_CloseDoc(doc);
    return 2;
  }
  if (o.bResultPath && !(result = ByPath(root, o.resultPath)))
  {
    std::fprintf(stderr, "connection_sketch: no element at --ergebnis %s\n", o.resultPath.c_str());
    TRELM_CloseDoc(doc);
    return 2;
  }

  bool bMember = false;
  const std::string type = SketchType(input, bMember);
  if (type.empty())
  {
    std::fprintf(stderr, "connection_sketch: no sketch for program \"%s\", module \"%s\" (code %d)\n",
                 TRELM_GetString(input, "progname"), TRELM_GetString(input, "modulename"),
                 TRELM_GetInt(input, "calc"));
    TRELM_CloseDoc(doc);
    return 1;
  }
  std::vector<Picture> pictures;
  if (o.bPicture)
  {
    // The name carries the load case, the three flags and the detail: --lastfall 2 --bemassung
    // --lasten gives "lf2-110-d0". The flags are bytes, which std::to_string prints as numbers,
    // not characters.
    const std::string name = "lf" + std::to_string(o.loadCase) + "-" + std::to_string(o.f1) +
                             std::to_string(o.f2) + std::to_string(o.f3) + "-d" + std::to_string(o.detail);
    pictures.push_back({name, o.loadCase, o.f1, o.f2, o.f3, o.detail, o.extra});
  }
  else
    pictures = StandardPictures(type, input, bMember);

  std::error_code ec;
  // The overload with an error code does not throw, and a folder that already exists is no error.
  std::filesystem::create_directories(o.folder, ec);
  std::string base = std::filesystem::path(o.position).filename().string();
  // Removes the extension only when something stands before it: "pos.vkx" becomes "pos", while a
  // file named just ".vkx" keeps its name.
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".vkx") == 0)
    base.resize(base.size() - 4);
  bool ok = true;
  // DrawPicture stands left of && so that it runs for every picture, even after one has failed.
  for (const Picture& p : pictures)
    ok = DrawPicture(o, base, p, input, data, result) && ok;
  // The pictures read elements of the document, so it is closed only after the last one.
  TRELM_CloseDoc(doc);
  return ok ? 0 : 1;
}

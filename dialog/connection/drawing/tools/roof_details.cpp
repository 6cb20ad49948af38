// roof_details: draws the connection details of a roof position into picture files, each as the
// roof's result page and as the roof-details report draw it, for looking at the pictures.
#include "CConnectionDraw.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PictureFiles.h"
#include "PlavoxControl.h"

#include <trelm.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

const char kUsage[] =
    "usage: roof_details POS.vkx ORDNER [--detail=CODE] [--lastfall=N]\n"
    "  Draws each connection detail of the roof position into ORDNER/detail<n>_<kind>.emf, .svg,\n"
    "  .png and _3d.png as the result page draws it, detail<n>_<kind>_bericht.emf as the report\n"
    "  draws it and, with loads, detail<n>_<kind>_lastfall<N>.emf; --detail=0 adds the overview\n"
    "  uebersicht, another code replaces the stored detail of the result page's pictures.\n";

struct Options
{
  std::string position, folder;
  // Tells --detail=0, which asks for the overview, from no --detail at all; both leave the code at
  // 0.
  bool bDetail = false;
  long detail = 0;
  long loadCase = 1;
};

bool ParseLong(const std::string& text, long& value)
{
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  // The whole text must be a number, so "--detail=" without a value and "--detail=4a" are refused.
  return !text.empty() && end != text.c_str() && *end == '\0';
}

bool Parse(int argc, char** argv, Options& o)
{
  std::vector<std::string> plain;
  for (int i = 1; i < argc; ++i)
  {
    const std::string a = argv[i];
    // Searching backwards from place 0 finds the text only at the start, which makes this a test
    // for the prefix. The value begins after its 9 characters, or after 11 for "--lastfall=".
    if (a.rfind("--detail=", 0) == 0)
    {
      if (!ParseLong(a.substr(9), o.detail))
        return false;
      o.bDetail = true;
    }
    else if (a.rfind("--lastfall=", 0) == 0)
    {
      // Load cases count from 1 here; 0 is used by main itself for the pictures without loads.
      if (!ParseLong(a.substr(11), o.loadCase) || o.loadCase < 1)
        return false;
    }
    else if (a.size() > 1 && a[0] == '-')
      return false;
    else
      plain.push_back(a);
  }
  if (plain.size() != 2)
    return false;
  o.position = plain[0];
  o.folder = plain[1];
  return true;
}

// One connection detail of the roof: its input, caller data and result elements.
struct Detail
{
  TRELM_HANDLE input = 0, data = 0, result = 0;
};

// The connection entries store paths to elements as text. An empty path gives 0 without a search,
// so a detail may lack its data or its result.
TRELM_HANDLE Resolve(TRELM_HANDLE doc, const char* pszPath)
{
  return pszPath && *pszPath ? TRELM_GetHandleByPath(doc, pszPath) : 0;
}

// The details in the order of the roof's connection entries; without entries (not calculated)
// the input's numbered details with their caller data and results where they exist.
std::vector<Detail> RoofDetails(TRELM_HANDLE doc)
{
  std::vector<Detail> out;
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  const TRELM_HANDLE tirsks = TRELM_FindFirstChild(TRELM_FindFirstChild(root, "result"), "tirsks");
  // The entries decide alone once their parent element exists: even if none of them qualifies, the
  // numbered details of the input are not used in their place.
  if (tirsks)
  {
    for (TRELM_HANDLE t = TRELM_FindFirstChild(tirsks, "tirsk"); t; t = TRELM_FindNextChild(t, "tirsk"))
    {
      Detail d;
      d.input = Resolve(doc, TRELM_GetString(t, "hInput"));
      // Support nodes and output points have no connection input.
      if (!d.input || !TRELM_DoesAttributeExist(d.input, "calc"))
        continue;
      d.data = Resolve(doc, TRELM_GetString(t, "hInputLoad"));
      d.result = Resolve(doc, TRELM_GetString(t, "hResult"));
      out.push_back(d);
    }
    return out;
  }
  const TRELM_HANDLE input = TRELM_FindFirstChild(root, "input");
  const TRELM_HANDLE details = TRELM_FindFirstChild(root, "details");
  // The numbers count from 0, so a count of 3 looks for detail_0 to detail_2. The first missing
  // one ends the list, even if later numbers exist.
  const long count = TRELM_GetInt(input, "Anzahl_Detail");
  for (long i = 0; i < count; ++i)
  {
    const std::string n = std::to_string(i);
    Detail d;
    d.input = TRELM_FindFirstChild(input, ("detail_" + n).c_str());
    if (!d.input)
      break;
    d.data = TRELM_FindFirstChild(details, ("detail_input_" + n).c_str());
    // Without stored caller data the detail's input takes its place, so data is set for each
    // detail of this branch; the result can still be 0.
    if (!d.data)
      d.data = d.input;
    d.result = TRELM_FindFirstChild(details, ("detail_result_" + n).c_str());
    out.push_back(d);
  }
  return out;
}

// The kind word of the file names and the report's detail code by the detail's "calc".
struct Kind
{
  const char* word;
  long reportCode;
};
// An unknown "calc" still gives a usable pair, the word "detail" and code 99, so such a detail is
// drawn rather than skipped.
Kind KindOf(TRELM_HANDLE input)
{
  switch (TRELM_GetInt(input, "calc"))
  {
  case 1: return {"first", 1};
  case 2: return {"kehlbalken", -2};
  case 3: return {"auskl", 8};
  case 4: return {"fuss", 4};
  default: return {"detail", 99};
  }
}

struct Drawing
{
  long loadCase;
  BYTE f1, f2, f3;
  long code;
  bool bResultPage;   // 800 x 600 with the 3D control, the page's completion after it
};

// Draws one picture and writes its files; the line of the picture on stdout. False when a file
// was not written or the drawing failed.
bool DrawPicture(const std::string& folder, const std::string& stem, const Drawing& w, const Detail& d,
                 const PictureFileSet& set)
{
  CPlavox2D graph2D;
  CPlavox3D graph3D;
  // The two sizes belong to the two ways of drawing: 800 x 600 for the result page and 600 x 400
  // for the report.
  graph2D.Model().SetClientSize(w.bResultPage ? 800 : 600, w.bResultPage ? 600 : 400);
  graph3D.Model().SetClientSize(800, 600);
  // Cleared after the sizes are set, so that the counts taken below start with the drawing.
  graph2D.Model().ClearTrace();
  graph3D.Model().ClearTrace();
  CPlavox3D* p3 = w.bResultPage ? &graph3D : nullptr;
  // Declared outside the lambda because the line for stdout is put together after it has ended.
  std::size_t n2 = 0, n3 = 0;
  const bool drawn = DrawGuarded("roof_details", stem, [&] {
    CConnectionDraw draw;
    draw.m_pPlavox2D = &graph2D;
    draw.m_pPlavox3D = p3;
    draw.DrawConnection(d.input, d.data, d.result, w.loadCase, w.f1, w.f2, w.f3, w.code, 0);
    // Counted before the page's completing call, which therefore is not part of the numbers
    // printed.
    n2 = graph2D.Model().Trace().size();
    n3 = graph3D.Model().Trace().size();
    if (w.bResultPage)
      graph2D.Graph2DDispatch15();
  });
  if (!drawn)
    return false;
  std::string line = stem + ": 2D " + std::to_string(n2) + " Aufrufe, 3D " + std::to_string(n3) + " Aufrufe, " +
                     TRELM_GetString(d.input, "Name");
  // The first value is taken as it is and only later ones are compared, so the maximum is right
  // even if all values are negative. Values of 0.42, 0.87 and 0.55 print as 0.870; without a value
  // the text is left out.
  bool bValue = false;
  double value = 0.0;
  for (TRELM_HANDLE r = d.result ? TRELM_FindFirstChild(d.result, "result") : 0; r;
       r = TRELM_FindNextChild(r, "result"))
  {
    const double v = TRELM_GetDouble(r, "Value");
    value = bValue ? std::max(value, v) : v;
    bValue = true;
  }
  if (bValue)
  {
    char text[64];
    std::snprintf(text, sizeof text, ", max. Ausnutzung %.3f", value);
    line += text;
  }
  // Printed before the files are written: the line says that the picture was drawn, while a file
  // that fails has its own line on stderr.
  std::printf("%s\n", line.c_str());
  return WritePictureFiles("roof_details", graph2D, p3, folder + "/" + stem, set);
}

}  // namespace

int main(int argc, char** argv)
{
  Options o;
  if (!Parse(argc, argv, o))
  {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const TRELM_HANDLE doc = TRELM_OpenDoc(o.position.c_str());
  if (!doc)
  {
    std::fprintf(stderr, "roof_details: the position does not open: %s\n", o.position.c_str());
    return 2;
  }
  // A position of another program is refused before the folder is made, so it leaves nothing
  // behind on the disk.
  if (std::strcmp(TRELM_GetString(TRELM_GetRootElement(doc), "progname"), "DOZA") != 0)
  {
    std::fprintf(stderr, "roof_details: not a roof position: %s\n", o.position.c_str());
    TRELM_CloseDoc(doc);
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(o.folder, ec);
  // The second test catches a path that exists but is not a folder.
  if (ec || !std::filesystem::is_directory(o.folder, ec))
  {
    std::fprintf(stderr, "roof_details: the folder cannot be made: %s\n", o.folder.c_str());
    TRELM_CloseDoc(doc);
    return 2;
  }

  const std::vector<Detail> details = RoofDetails(doc);
  // Two sets of files: the page's pictures in all formats, the report's as metafile only. Neither
  // asks for traces.
  PictureFileSet page;
  page.suffix3D = "_3d";
  PictureFileSet report;
  report.svg = report.png = report.png3D = false;
  // 99 stands in when no code is given. It also does so for --detail=0, which only adds the
  // overview below and must not change the pages.
  const long pageCode = o.bDetail && o.detail != 0 ? o.detail : 99;
  bool ok = true;
  int n = 0;
  for (const Detail& d : details)
  {
    const Kind kind = KindOf(d.input);
    // The number is the place in the list from RoofDetails, counted from 1. For a position without
    // entries, the input's detail_0 with calc 4 thus becomes "detail1_fuss".
    const std::string stem = "detail" + std::to_string(++n) + "_" + kind.word;
    // As in connection_sketch, the call stands left of && so that a failure does not keep the
    // later pictures from being drawn.
    ok = DrawPicture(o.folder, stem, {0, 1, 0, 1, pageCode, true}, d, page) && ok;
    ok = DrawPicture(o.folder, stem + "_bericht", {0, 1, 0, 1, kind.reportCode, false}, d, report) && ok;
    // The loads picture needs at least the first load element in the caller's data. That test does
    // not depend on the load case asked for, which may be a later one.
    if (TRELM_FindFirstChild(d.data, "lasten_0"))
      ok = DrawPicture(o.folder, stem + "_lastfall" + std::to_string(o.loadCase),
                       {o.loadCase, 0, 1, 0, kind.reportCode, false}, d, report) &&
           ok;
  }
  // Drawn once for the whole roof with code 0, using the elements of the first detail; an empty
  // list has no first one, hence the test.
  if (o.bDetail && o.detail == 0 && !details.empty())
  {
    PictureFileSet overview = page;
    // The overview is drawn without the 3D control, so there is no such picture to write.
    overview.png3D = false;
    ok = DrawPicture(o.folder, "uebersicht", {0, 0, 0, 1, 0, false}, details.front(), overview) && ok;
  }
  // The document is only read: it is closed unsaved.
  TRELM_CloseDoc(doc);
  return ok ? 0 : 1;
}

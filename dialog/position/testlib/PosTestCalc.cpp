// A calculation library for the framework's tests. Its routines take their orders from the
// position document ("input"/"testcalc") and count their calls in the root ("calcCount",
// "reportCount", "lastFlag"), so a test sees what ran.
#include <trelm.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// Puts the report beside the document: "a.vkx" gives "a.rtf". A name without that exact ending is
// returned unchanged.
std::string ReportPath(int hDoc)
{
  std::string path = TRELM_GetCompleteFileName(hDoc);
  if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".vkx") == 0)
    path.replace(path.size() - 4, 4, ".rtf");
  return path;
}

// The number in the text is the sum of both counters, so each run leaves a different report: a
// TEST_Calc with flag 1 on a fresh document writes 1, and a TEST_Report after it writes 2. The
// callers must raise their counter first. If the file cannot be opened, nothing is written.
void WriteReport(int hDoc, const char* what)
{
  std::string path = ReportPath(hDoc);
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    int root = TRELM_GetRootElement(hDoc);
    std::fprintf(f, "{\\rtf1 %s %d}", what, TRELM_GetInt(root, "calcCount") + TRELM_GetInt(root, "reportCount"));
    std::fclose(f);
  }
}

}  // namespace

extern "C" {

// The offset of 10 keeps a call with flag 0 distinguishable from an attribute that reads 0.
__attribute__((visibility("default"))) void TEST_Mark(int hDoc, int nFlag)
{
  TRELM_SetInt(TRELM_GetRootElement(hDoc), "called", 10 + nFlag);
}

__attribute__((visibility("default"))) void TEST_Throw(int, int)
{
  throw std::runtime_error("inside the routine");
}

__attribute__((visibility("default"))) void TEST_Calc(int hDoc, int nFlag)
{
  int root = TRELM_GetRootElement(hDoc);
  int orders = TRELM_GetHandleByPath(hDoc, "input\\testcalc");
  // The traces are written before the ordered exception, so a test can see that the routine was
  // entered even when it throws.
  TRELM_SetInt(root, "calcCount", TRELM_GetInt(root, "calcCount") + 1);
  TRELM_SetInt(root, "lastFlag", nFlag);
  TRELM_SetInt(root, "rtfFilesSeen", TRELM_FindFirstChild(root, "rtfFiles") ? 1 : 0);
  if (TRELM_GetInt(orders, "throw"))
    throw std::runtime_error("inside the routine");
  // "noResult" leaves out only the result element; the exports and the report still follow.
  if (!TRELM_GetInt(orders, "noResult")) {
    int result = TRELM_AddChildElement(root, TRELM_GetInt(orders, "results") ? "results" : "result");
    TRELM_SetString(result, "message", "gerechnet");
    TRELM_SetInt(result, "nNode", 3);
    TRELM_SetInt(result, "nElem", 2);
    if (TRELM_GetInt(orders, "abbruch"))
      TRELM_SetInt(result, "abbruch", 1);
    int group = TRELM_AddChildElement(result, "moment");
    TRELM_SetString(group, "title", "Momente");
    TRELM_SetInt(group, "type", 0);
    int series = TRELM_AddChildElement(group, "lk1");
    TRELM_SetInt(series, "type", 0);
    TRELM_SetString(series, "title", "My");
    TRELM_SetString(series, "unit", "kNm");
    TRELM_SetInt(series, "dataLength", 3);
    // Six floats for a "dataLength" of 3, so two values per entry; the size handed over is in
    // bytes, 24 here.
    const float data[6] = {0.0f, 2.0f, 1.0f, -2.0f, 2.0f, 4.0f};
    TRELM_SetBinData(series, "data", sizeof data, data, 1);
  }
  int exports = TRELM_AddChildElement(root, "exports");
  int value = TRELM_AddChildElement(exports, "value");
  TRELM_SetString(value, "desc", "Auflagerkraft");
  TRELM_SetDouble(value, "val", 12.5);
  // Only flag 1 makes a calculation write its report as well.
  if (nFlag == 1)
    WriteReport(hDoc, "Bericht");
}

// Counts and reports without adding a result, so a report-only run can be told from a calculation.
__attribute__((visibility("default"))) void TEST_Report(int hDoc, int nFlag)
{
  int root = TRELM_GetRootElement(hDoc);
  TRELM_SetInt(root, "reportCount", TRELM_GetInt(root, "reportCount") + 1);
  TRELM_SetInt(root, "lastFlag", nFlag);
  WriteReport(hDoc, "Nur Bericht");
}

}  // extern "C"

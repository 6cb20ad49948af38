// korvel_calc: runs the roof calculation of one position document through the calculation
// library's export, bound by name as the host binds it, saves the document and prints the
// run's result summary and the report path.
#include <windows.h>
#include <winapi_layer.h>

#include <trelm.h>

#include <cstdio>
#include <string>

namespace
{
using DachCalcFn = void (*)(int, int);

void PrintResult(int doc)
{
  const int root = TRELM_GetRootElement(doc);
  const int result = root ? TRELM_FindFirstChild(root, "result") : 0;
  if (!result) {
    std::printf("result: none\n");
    return;
  }
  std::printf("result: abbruch=%d\n", TRELM_GetInt(result, "abbruch"));
  const char* message = TRELM_GetString(result, "message");
  if (message && *message)
    std::printf("message: %s\n", message);
}
}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvel_calc POS.vkx\n");
    return 2;
  }
  const int doc = TRELM_OpenDoc(argv[1]);
  if (!doc) {
    std::fprintf(stderr, "korvel_calc: cannot open %s\n", argv[1]);
    return 1;
  }
  const HMODULE lib = LoadLibraryA("Korvel.dll");
  const auto calc = lib ? reinterpret_cast<DachCalcFn>(GetProcAddress(lib, "DACH_Calc")) : nullptr;
  if (!calc) {
    std::fprintf(stderr, "korvel_calc: DACH_Calc of Korvel.dll not found\n");
    TRELM_CloseDoc(doc);
    return 1;
  }
  calc(doc, 1);
  const bool saved = TRELM_SaveDoc(doc) != 0;
  PrintResult(doc);
  for (const std::string& l : GetMessageLogLines())
    std::printf("log: %s\n", l.c_str());
  std::string report = TRELM_GetCompleteFileName(doc);
  const size_t dot = report.rfind('.');
  if (dot != std::string::npos && report.find('/', dot) == std::string::npos)
    report.erase(dot);
  std::printf("report: %s.rtf\n", report.c_str());
  TRELM_CloseDoc(doc);
  FreeLibrary(lib);
  if (!saved) {
    std::fprintf(stderr, "korvel_calc: the document was not saved\n");
    return 1;
  }
  return 0;
}

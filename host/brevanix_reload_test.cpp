// A host that calculates, frees the dialog library and loads it again, as brevanix would drive
// it: the calculations before and after the reload write the same report, and the calculation
// library is loaded once for the calculations of one load of the dialog library.
#include "CallDocument.h"
#include "HostInterface.h"
#include "PlausiAnswer.h"
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <trelm.h>
#include <winapi_layer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The silent calculation of a fresh copy of the example in the folder; the report's bytes.
std::string SilentCalc(TYPE_INTERFACEFUNC interfaceFunc, const TempFolder& dir, const std::string& name)
{
  const fs::path doc = fs::path(dir.Path()) / name;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / name, doc, fs::copy_options::overwrite_existing);
  const int hDoc = TRELM_OpenDoc(doc.c_str());
  PlausiAnswer answer;
  InstallPlausiAnswer(&answer);
  {
    CallDocument call("SilentCalc", false);
    call.Add(HOST_TYPE_INT, static_cast<long long>(hDoc));
    interfaceFunc(call.Handle());
  }
  InstallPlausiAnswer(nullptr);
  TRELM_SaveDoc(hDoc);
  TRELM_CloseDoc(hDoc);
  return ReadFile(dir / (name.substr(0, name.size() - 4) + ".rtf"));
}

TEST(DialogLibraryReload, CalculatesAsBeforeAndLoadsTheCalculationLibraryOncePerLoad)
{
  TempFolder dir;
  ScopedEnv registry("OSTREL_REGISTRY", (dir / ".registry.xml").c_str());
  ScopedEnv config("XDG_CONFIG_HOME", (dir / ".config").c_str());
  ScopedEnv ploven("PLOVEN_SETTINGS", (dir / ".ploven.ini").c_str());
  const fs::path back = fs::current_path();
  fs::current_path(dir.Path());  // the calculation writes its working files here

  std::string first;
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load == 0 ? "first load" : "after the reload");
    const HMODULE library = LoadLibraryA(HOST_INTERFACE_LIBRARY);
    ASSERT_NE(library, 0u);
    const auto interfaceFunc = reinterpret_cast<TYPE_INTERFACEFUNC>(GetProcAddress(library, HOST_INTERFACE_PROC));
    ASSERT_NE(interfaceFunc, nullptr);
    const int loads = OstrelLoadLibraryCount("Korvel.dll");
    const std::string a = SilentCalc(interfaceFunc, dir, "sparrendach.vkx");
    const std::string b = SilentCalc(interfaceFunc, dir, "sparrendach.vkx");
    ASSERT_EQ(a.rfind("{\\rtf1", 0), 0u);
    EXPECT_TRUE(a == b) << "a second calculation in the process wrote another report";
    if (load == 0) {
      first = a;
      EXPECT_EQ(OstrelLoadLibraryCount("Korvel.dll"), loads + 1);  // two calculations, one load
    } else {
      EXPECT_TRUE(a == first) << "the report changed after the reload";
      EXPECT_LE(OstrelLoadLibraryCount("Korvel.dll"), loads + 1);
    }
    EXPECT_TRUE(FreeLibrary(library));
  }
  fs::current_path(back);
}

}  // namespace

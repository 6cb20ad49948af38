// Tests of the connection module: the forwarder binds a library's routines by name and tells a
// missing one once; the shipped module forwards into the dialog library's connection exports.
#include "QuastelForwarder.h"

#include <trelm.h>
#include <windows.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

int CountLog(const std::string& text)
{
  const std::vector<std::string> lines = GetMessageLogLines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

TEST(QuastelForwarding, BindsTheRoutinesOfTheLibraryAndTellsAMissingOneOnce)
{
  ClearMessageLog();
  QuastelForwarder f("QuastelTarget.dll");
  const auto calc2 = f.Bind<unsigned char (*)(int, int, int, unsigned char, int)>("CalculatePosition2");
  ASSERT_NE(calc2, nullptr);
  EXPECT_EQ(calc2(11, 12, 13, 1, 0), 1);
  const auto create = f.Bind<int (*)()>("CreateWimbra");
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(create(), 7);
  const auto calls = f.Bind<const char* (*)()>("QuastelTarget_Calls");
  ASSERT_NE(calls, nullptr);
  EXPECT_EQ(std::string(calls()), "CalculatePosition2 11 12 13 1 0\nCreateWimbra\n");

  EXPECT_EQ(f.Find("CalculatePosition1"), nullptr);
  EXPECT_EQ(f.Find("CalculatePosition1"), nullptr);
  EXPECT_EQ(CountLog("[Quastel] Quastel: QuastelTarget.dll oder CalculatePosition1 nicht gefunden"), 1);

  QuastelForwarder none("Fehlt.dll");
  EXPECT_EQ(none.Find("CalculatePosition2"), nullptr);
  EXPECT_EQ(none.Find("CreateWimbra"), nullptr);
  EXPECT_EQ(CountLog("Quastel: Fehlt.dll oder CalculatePosition2 nicht gefunden"), 1);
  EXPECT_EQ(CountLog("Fehlt.dll oder CreateWimbra"), 0);
}

// The shipped module: a roof detail of interface version 0 is refused by the dialog library's
// entry with its message; missing elements answer 0; the image generator is the dialog
// library's.
TEST(QuastelForwarding, TheModuleForwardsIntoTheDialogLibrary)
{
  const HMODULE module = LoadLibraryA("Quastel.dll");
  ASSERT_NE(module, 0u);
  const HMODULE dialog = LoadLibraryA("Morvane.dll");
  ASSERT_NE(dialog, 0u);
  using Calc1 = unsigned char (*)(int, int, int);
  using Calc2 = unsigned char (*)(int, int, int, unsigned char, int);
  const auto calc1 = reinterpret_cast<Calc1>(GetProcAddress(module, "CalculatePosition1"));
  const auto calc2 = reinterpret_cast<Calc2>(GetProcAddress(module, "CalculatePosition2"));
  const auto create = reinterpret_cast<int (*)()>(GetProcAddress(module, "CreateWimbra"));
  const auto destroy = reinterpret_cast<int (*)()>(GetProcAddress(module, "DestroyWimbra"));
  ASSERT_TRUE(calc1 && calc2 && create && destroy);
  // The module's own, not the dialog library's.
  EXPECT_NE(reinterpret_cast<void*>(calc2), reinterpret_cast<void*>(GetProcAddress(dialog, "CalculatePosition2")));

  ClearMessageLog();
  const int doc = TRELM_CreateDoc("quastel_test.vkx");
  const int root = TRELM_GetRootElement(doc);
  const int input = TRELM_AddChildElement(root, "detail_0");
  TRELM_SetString(input, "progname", "DOZA");
  TRELM_SetInt(input, "Version", 0);
  const int data = TRELM_AddChildElement(root, "detail_input_0");
  const int result = TRELM_AddChildElement(root, "detail_result_0");
  EXPECT_EQ(calc1(input, data, result), 0);
  EXPECT_EQ(CountLog("Falsche Versionsnummer der Einzelpunktschnittstelle!"), 1);
  EXPECT_EQ(calc2(0, data, result, 1, 0), 0);
  TRELM_CloseDoc(doc);

  const int graph = create();
  EXPECT_NE(graph, 0);
  // The graph the module created is the dialog library's: gone there once the module destroyed it.
  EXPECT_EQ(destroy(), 1);
  EXPECT_EQ(reinterpret_cast<int (*)()>(GetProcAddress(dialog, "DestroyWimbra"))(), 0);
  EXPECT_EQ(CountLog("[Quastel]"), 0);
}

}  // namespace

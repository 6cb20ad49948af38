// roof_sketches on copies of the shipped examples: the pictures of the rafter roofs and of the hip
// rafter, a line for the roof type without a 2D sketch, documents left as they were, and its exit
// statuses.
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{
const char* const kExamples[] = {"einzelsparren",   "gratsparren", "kehlbalkendach_unverschieblich",
                                 "kehlbalkendach_verschieblich", "kehlsparren", "pfettendach", "sparrendach"};

struct ToolRun
{
  int status;
  std::string out;
};

std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ToolRun RunTool(const std::string& arguments)
{
  const std::string command = std::string("'") + OSTREL_BUILD_ROOT + "/tools/roof_sketches' " + arguments + " 2>/dev/null";
  ToolRun run{-1, {}};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe)
    return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe))
    run.out += buffer;
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
} // namespace

TEST(RoofSketchesTool, DrawsEveryRoofTypeOfTheExamples)
{
  TempFolder dir;
  std::filesystem::create_directories(dir / "in");
  std::string arguments = "--trace '" + dir / "out" + "'";
  for (const char* name : kExamples)
  {
    const std::string from = std::string(OSTREL_BUILD_ROOT) + "/examples/" + name + ".vkx";
    std::filesystem::copy_file(from, dir / ("in/" + std::string(name) + ".vkx"));
    arguments += " '" + dir / ("in/" + std::string(name) + ".vkx") + "'";
  }
  const ToolRun run = RunTool(arguments);
  EXPECT_EQ(run.status, 0) << run.out;
  std::string expected;
  for (const char* name : kExamples)
  {
    const std::string n = name;
    expected += n + ": " + n + "_2d.emf " + n + "_2d.png " + n + "_2d.svg " + n + "_3d.bmp " + n + "_3d.png\n";
  }
  EXPECT_EQ(run.out, expected);
  int pictures = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir / "out"))
    pictures += e.path().extension() != ".trace";
  EXPECT_EQ(pictures, 7 * 5);
  // The 3D picture of the report: a 24-bit bitmap of 900 × 600 (the windowless preview's size).
  const std::string bmp = dir.Read("out/sparrendach_3d.bmp");
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  auto le32 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bmp[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(bmp[at + 1])) << 8 |
           static_cast<unsigned>(static_cast<unsigned char>(bmp[at + 2])) << 16;
  };
  EXPECT_EQ(le32(18), 900u);
  EXPECT_EQ(le32(22), 600u);
  EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24u);
  EXPECT_EQ(dir.Read("out/gratsparren_3d.png").substr(1, 3), "PNG");
  // Each kind of picture is what it says: a metafile header, a PNG signature, an SVG with the title.
  const std::string emf = dir.Read("out/pfettendach_2d.emf");
  ASSERT_GT(emf.size(), 44u);
  EXPECT_EQ(emf.substr(40, 4), " EMF");
  EXPECT_EQ(dir.Read("out/pfettendach_2d.png").substr(1, 3), "PNG");
  EXPECT_NE(dir.Read("out/pfettendach_2d.svg").find(">Pfettendach</text>"), std::string::npos);
  EXPECT_NE(dir.Read("out/sparrendach_2d.trace").find("ShowInfoText(30) \"Sparrendach\" 36 25\n"), std::string::npos);
  // The hip rafter: its title, the two views' titles and both supports' letters.
  const std::string hip = dir.Read("out/gratsparren_2d.svg");
  for (const char* text : {">Gratsparren</text>", ">Draufsicht</text>", ">Schnitt durch Hauptdach</text>", ">A</text>",
                           ">B</text>"})
    EXPECT_NE(hip.find(text), std::string::npos) << text;
  // The documents are read, never written.
  for (const char* name : kExamples)
  {
    const std::string file = std::string(name) + ".vkx";
    EXPECT_EQ(dir.Read("in/" + file), ReadFile(std::string(OSTREL_BUILD_ROOT) + "/examples/" + file))
        << name;
  }
}

TEST(RoofSketchesTool, ADocumentThatIsNoPositionAndUsage)
{
  TempFolder dir;
  dir.Write("kaputt.vkx", "kein Dokument");
  const std::string sparrendach = std::string(OSTREL_BUILD_ROOT) + "/examples/sparrendach.vkx";
  const ToolRun run = RunTool("'" + dir.Path() + "' '" + dir / "kaputt.vkx" + "' '" + sparrendach + "' '" +
                          dir / "fehlt.vkx" + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "kaputt: kein Positionsdokument\n"
                     "sparrendach: sparrendach_2d.emf sparrendach_2d.png sparrendach_2d.svg sparrendach_3d.bmp "
                     "sparrendach_3d.png\n"
                     "fehlt: kein Positionsdokument\n");
  EXPECT_FALSE(dir.Read("sparrendach_2d.svg").empty());
  EXPECT_EQ(RunTool("").status, 2);
  EXPECT_EQ(RunTool("--trace '" + dir.Path() + "'").status, 2);
}

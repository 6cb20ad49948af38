// roof_sketches: draws the 2D sketch of each given roof position, as the preview would, and
// writes it as EMF, PNG and SVG into a folder, for a person to look at. The documents are read
// and never saved.
//   roof_sketches [--trace] FOLDER POS.vkx …
#include "CDachData.h"
#include "CPlavox2D.h"
#include "PlavoxControl.h"

#include <trelm.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// The size of the pictures, as the sketch export uses it.
constexpr int kWidth = 900;
constexpr int kHeight = 600;

bool WriteTrace(const CPlavox2D& control, const std::string& path)
{
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : control.Model().Trace())
    out << line << '\n';
  return static_cast<bool>(out);
}

// 0 drawn and written (or nothing to draw), 1 not a position document or a picture not written.
int DrawOne(const std::string& folder, const std::string& document, bool trace)
{
  const std::string name = std::filesystem::path(document).stem().string();
  const int doc = std::filesystem::is_regular_file(document) ? TRELM_OpenDoc(document.c_str()) : 0;
  if (!doc)
  {
    std::printf("%s: kein Positionsdokument\n", name.c_str());
    return 1;
  }
  CDachData data;
  data.m_hDoc = doc;
  data.ReadDocument(doc);
  data.m_hDoc = 0;
  TRELM_CloseDoc(doc);
  data.RefreshSketchColours();

  CPlavox2D control;
  control.Model().SetClientSize(kWidth, kHeight);
  data.DrawRoofSketch2D(&control, FALSE);
  if (control.Model().Items().empty())
  {
    std::printf("%s: keine 2D-Skizze für Dachtyp %d\n", name.c_str(), data.m_Steu.dachtyp);
    return 0;
  }
  const std::string base = folder + "/" + name + "_2d";
  bool written = control.SaveEmf((base + ".emf").c_str()) && control.SavePng((base + ".png").c_str()) &&
                 control.SaveSvg((base + ".svg").c_str());
  if (written && trace)
    written = WriteTrace(control, base + ".trace");
  if (!written)
  {
    std::printf("%s: Skizze nicht geschrieben\n", name.c_str());
    return 1;
  }
  std::printf("%s: %s_2d.emf %s_2d.png %s_2d.svg\n", name.c_str(), name.c_str(), name.c_str(), name.c_str());
  return 0;
}
} // namespace

int main(int argc, char** argv)
{
  int first = 1;
  const bool trace = argc > 1 && std::strcmp(argv[1], "--trace") == 0;
  if (trace)
    ++first;
  if (argc - first < 2)
  {
    std::fprintf(stderr, "Aufruf: roof_sketches [--trace] ORDNER POS.vkx …\n");
    return 2;
  }
  const std::string folder = argv[first];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder))
  {
    std::fprintf(stderr, "roof_sketches: Ordner %s nicht angelegt\n", folder.c_str());
    return 2;
  }
  int status = 0;
  for (int i = first + 1; i < argc; ++i)
    if (DrawOne(folder, argv[i], trace) != 0)
      status = 1;
  return status;
}

// roof_sketches: draws the 2D and 3D sketches of each given roof position through the windowless
// preview, as the report gets them, and writes them into a folder for a person to look at: the
// 2D sketch as EMF, PNG and SVG, the 3D sketch as BMP and PNG. The documents are read and never
// saved.
//   roof_sketches [--trace] FOLDER POS.vkx …
// With --ergebnis CODE (decimal or 0x…) the result drawing of the code is written instead, as
// <name>_ergebnis.emf, .png and .svg, from a calculated position; with --trace its drawing trace
// as <name>_ergebnis.trace beside them (the sketches' as <name>_2d.trace).
//   roof_sketches [--trace] --ergebnis CODE FOLDER POS.vkx …
#include "CDachData.h"
#include "CDachPreviewStandIn.h"
#include "PlavoxControl.h"

#include <file_save.h>
#include <trelm.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace
{
// Like the pictures, the trace replaces what has its name (a link is not written through).
bool WriteTrace(const CPlavox2D& control, const std::string& path)
{
  std::string text;
  for (const std::string& line : control.Model().Trace())
    text += line + '\n';
  return OstrelSaveFile(path, text, "roof_sketches", nullptr, OstrelLinkAtTarget::kReplace);
}

// Opens the document and reads it into data, which keeps it as its document; the handle, or 0
// (with the line saying so) for a file that is no position document.
int ReadRoof(const std::string& document, const std::string& name, CDachData& data)
{
  const int doc = std::filesystem::is_regular_file(document) ? TRELM_OpenDoc(document.c_str()) : 0;
  if (!doc)
  {
    std::printf("%s: kein Positionsdokument\n", name.c_str());
    return 0;
  }
  data.m_hDoc = doc;
  data.ReadDocument(doc);
  return doc;
}

// 0 drawn and written (or nothing to draw), 1 not a position document or a picture not written.
int DrawOne(const std::string& folder, const std::string& document, bool trace)
{
  const std::string name = std::filesystem::path(document).stem().string();
  CDachData data;
  const int doc = ReadRoof(document, name, data);
  if (!doc)
    return 1;
  data.m_hDoc = 0;
  TRELM_CloseDoc(doc);
  data.RefreshSketchColours();

  CDachPreviewStandIn preview(data);
  preview.SelectPage(1, 0);
  CPlavox2D& control = preview.Control2D();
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
  std::string files = name + "_2d.emf " + name + "_2d.png " + name + "_2d.svg";

  preview.SelectPage(0, 0);
  CPlavox3D& control3D = preview.Control3D();
  if (control3D.Model().Items().empty())
    std::printf("%s: keine 3D-Skizze für Dachtyp %d\n", name.c_str(), data.m_Steu.dachtyp);
  else if (written)
  {
    const std::string base3D = folder + "/" + name + "_3d";
    written = control3D.SaveBitmap((base3D + ".bmp").c_str()) && control3D.SavePng((base3D + ".png").c_str());
    files += " " + name + "_3d.bmp " + name + "_3d.png";
  }
  if (!written)
  {
    std::printf("%s: Skizze nicht geschrieben\n", name.c_str());
    return 1;
  }
  std::printf("%s: %s\n", name.c_str(), files.c_str());
  return 0;
}

// The result drawing of the code on the windowless preview's results page, the document kept
// open while it draws so that a connection detail finds its elements. 0 drawn and written (or
// nothing to draw), 1 not a position document or a picture not written.
int DrawResult(const std::string& folder, const std::string& document, int code, bool trace)
{
  const std::string name = std::filesystem::path(document).stem().string();
  CDachData data;
  const int doc = ReadRoof(document, name, data);
  if (!doc)
    return 1;
  data.RefreshSketchColours();
  int status = 0;
  {
    CDachPreviewStandIn preview(data);
    data.m_nSelResult = code;
    preview.SelectPage(3, 0);
    CPlavox2D& control = preview.ResultControl();
    const std::string base = folder + "/" + name + "_ergebnis";
    if (control.Model().Items().empty())
      std::printf("%s: keine Ergebniszeichnung für Code 0x%08X\n", name.c_str(), static_cast<unsigned>(code));
    else if (control.SaveEmf((base + ".emf").c_str()) && control.SavePng((base + ".png").c_str()) &&
             control.SaveSvg((base + ".svg").c_str()) && (!trace || WriteTrace(control, base + ".trace")))
      std::printf("%s: %s_ergebnis.emf %s_ergebnis.png %s_ergebnis.svg%s\n", name.c_str(), name.c_str(), name.c_str(),
                  name.c_str(), trace ? (" " + name + "_ergebnis.trace").c_str() : "");
    else
    {
      std::printf("%s: Ergebniszeichnung nicht geschrieben\n", name.c_str());
      status = 1;
    }
  }
  data.m_hDoc = 0;
  TRELM_CloseDoc(doc);
  return status;
}

// A result code in decimal or as 0x…; false for anything else.
bool ParseResultCode(const char* text, int& code)
{
  char* end = nullptr;
  errno = 0;
  const unsigned long value = std::strtoul(text, &end, 0);
  if (!*text || *end || errno != 0 || value > 0xFFFFFFFFul || text[0] == '-')
    return false;
  code = static_cast<int>(static_cast<unsigned>(value));
  return true;
}
} // namespace

int main(int argc, char** argv)
{
  int first = 1;
  const bool trace = argc > 1 && std::strcmp(argv[1], "--trace") == 0;
  if (trace)
    ++first;
  int resultCode = 0;
  const bool result = argc > first + 1 && std::strcmp(argv[first], "--ergebnis") == 0;
  if (result && !ParseResultCode(argv[first + 1], resultCode))
  {
    std::fprintf(stderr, "roof_sketches: Ergebniscode %s ist keine Zahl\n", argv[first + 1]);
    return 2;
  }
  if (result)
    first += 2;
  if (argc - first < 2)
  {
    std::fprintf(stderr, "Aufruf: roof_sketches [--trace] [--ergebnis CODE] ORDNER POS.vkx …\n");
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
    if ((result ? DrawResult(folder, argv[i], resultCode, trace) : DrawOne(folder, argv[i], trace)) != 0)
      status = 1;
  return status;
}

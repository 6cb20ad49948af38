// PictureFiles: the files of one drawn picture.
#include "PictureFiles.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PlavoxControl.h"

#include <afx.h>
#include <file_save.h>

#include <cstdio>
#include <exception>
#include <vector>

namespace {

// Like the pictures, the trace replaces what has its name (a link is not written through).
bool WriteTrace(const std::string& path, const std::vector<std::string>& trace)
{
  // One call per line, each ended by a line feed; a drawing without calls still gives an empty
  // trace file.
  std::string text;
  for (const std::string& line : trace)
    text += line + '\n';
  return OstrelSaveFile(path, text, "connection_sketch", nullptr, OstrelLinkAtTarget::kReplace);
}

}  // namespace

bool WritePictureFiles(const char* pszTool, CPlavox2D& graph2D, CPlavox3D* pGraph3D, const std::string& stem,
                       const PictureFileSet& set)
{
  // A failed file clears ok but does not return, so the remaining files of the set are still tried
  // and each failure gets its own line.
  bool ok = true;
  auto check = [&](bool written, const std::string& path) {
    if (!written)
    {
      std::fprintf(stderr, "%s: not written: %s\n", pszTool, path.c_str());
      ok = false;
    }
  };
  // The traces hold the drawing's calls, before the saving calls join them.
  if (set.traces)
  {
    check(WriteTrace(stem + ".2d.txt", graph2D.Model().Trace()), stem + ".2d.txt");
    if (pGraph3D)
      check(WriteTrace(stem + ".3d.txt", pGraph3D->Model().Trace()), stem + ".3d.txt");
  }
  if (set.emf)
    check(graph2D.SaveEmf((stem + ".emf").c_str()), stem + ".emf");
  if (set.svg)
    check(graph2D.SaveSvg((stem + ".svg").c_str()), stem + ".svg");
  if (set.png)
    check(graph2D.SavePng((stem + ".png").c_str()), stem + ".png");
  // Without a 3D control the picture is passed over silently and does not count as a failure, even
  // when the set asks for it.
  if (set.png3D && pGraph3D)
    check(pGraph3D->SavePng((stem + set.suffix3D + ".png").c_str()), stem + set.suffix3D + ".png");
  return ok;
}

// MFC throws its exceptions as pointers, which a handler for std::exception does not catch, hence
// the two handlers. Anything else that is thrown passes through to the caller.
bool DrawGuarded(const char* pszTool, const std::string& name, const std::function<void()>& draw)
{
  try
  {
    draw();
    return true;
  }
  catch (CException* e)
  {
    // Starts empty so that the line below prints valid text even if the exception supplies no
    // message.
    char text[512] = "";
    e->GetErrorMessage(text, sizeof text);
    // A caught MFC exception belongs to the handler and must be released through Delete, after its
    // message has been copied out.
    e->Delete();
    std::fprintf(stderr, "%s: %s: drawing failed: %s\n", pszTool, name.c_str(), text);
  }
  catch (const std::exception& e)
  {
    std::fprintf(stderr, "%s: %s: drawing failed: %s\n", pszTool, name.c_str(), e.what());
  }
  return false;
}

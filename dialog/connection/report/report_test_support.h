// Test support for the connection reports: the recording generator table, a recorder of the
// connection pictures asked for (its drawer draws one line), and small connection documents.
#pragma once

#include "CPlavox2D.h"
#include "ConnectionPicture.h"
#include "connection_rtf_test_support.h"

#include <trelm.h>

#include "ConnectionExports.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Installs a drawer that records every picture and draws one line into the graph (or nothing).
class PictureRecorder
{
public:
  explicit PictureRecorder(bool bDraw = true)
  {
    s_pActive = this;
    m_bDraw = bDraw;
    SetConnectionDrawer(&Draw);
  }
  ~PictureRecorder()
  {
    SetConnectionDrawer(nullptr);
    s_pActive = nullptr;
  }
  PictureRecorder(const PictureRecorder&) = delete;
  PictureRecorder& operator=(const PictureRecorder&) = delete;

  const std::vector<SConnectionPicture>& Pictures() const { return m_pictures; }
  // The graph each picture was drawn into.
  const std::vector<const CPlavoxModel2D*>& Graphs() const { return m_graphs; }

private:
  static void Draw(CPlavox2D& graph, const SConnectionPicture& picture)
  {
    s_pActive->m_pictures.push_back(picture);
    s_pActive->m_graphs.push_back(&graph.Model());
    if (s_pActive->m_bDraw)
      graph.DrawLine(0.0, 0.0, 100.0, 50.0);
  }
  static inline PictureRecorder* s_pActive = nullptr;
  bool m_bDraw = true;
  std::vector<SConnectionPicture> m_pictures;
  std::vector<const CPlavoxModel2D*> m_graphs;
};

// A connection document at a path: the root with "version", the elements "input", "data" and
// "result" below it; keys are set by element and name.
class ConnectionDocument
{
public:
  ConnectionDocument(const std::filesystem::path& path, const char* progname, const char* modulename)
  {
    m_hDoc = TRELM_CreateDoc(path.string().c_str());
    m_hRoot = TRELM_GetRootElement(m_hDoc);
    TRELM_SetDouble(m_hRoot, "version", 2013.02);
    hInput = TRELM_AddChildElement(m_hRoot, "input");
    hData = TRELM_AddChildElement(m_hRoot, "data");
    hResult = TRELM_AddChildElement(m_hRoot, "result");
    TRELM_SetString(hInput, "progname", progname);
    TRELM_SetString(hInput, "modulename", modulename);
  }
  ~ConnectionDocument() { TRELM_CloseDoc(m_hDoc); }
  ConnectionDocument(const ConnectionDocument&) = delete;
  ConnectionDocument& operator=(const ConnectionDocument&) = delete;

  TRELM_HANDLE Root() const { return m_hRoot; }
  // The child of the element with that name, made when missing.
  static TRELM_HANDLE Child(TRELM_HANDLE hParent, const char* name)
  {
    const TRELM_HANDLE h = TRELM_FindFirstChild(hParent, name);
    return h ? h : TRELM_AddChildElement(hParent, name);
  }

  TRELM_HANDLE hInput = 0, hData = 0, hResult = 0;

private:
  TRELM_HANDLE m_hDoc = 0, m_hRoot = 0;
};

// A copy of a shipped example position in a folder, calculated through the export as a host calls
// it: input and data element "input", the result element "result" made afresh.
class CalculatedExample
{
public:
  CalculatedExample(const std::filesystem::path& example, const std::filesystem::path& folder)
  {
    std::filesystem::create_directories(folder);
    const std::filesystem::path copy = folder / example.filename();
    std::filesystem::copy_file(example, copy, std::filesystem::copy_options::overwrite_existing);
    m_hDoc = TRELM_OpenDoc(copy.string().c_str());
    const TRELM_HANDLE root = TRELM_GetRootElement(m_hDoc);
    hInput = TRELM_FindFirstChild(root, "input");
    if (const TRELM_HANDLE old = TRELM_FindFirstChild(root, "result"))
      TRELM_DeleteElement(old);
    hResult = TRELM_AddChildElement(root, "result");
    bCalculated = CalculatePosition1(hInput, hInput, hResult) != 0;
  }
  ~CalculatedExample() { TRELM_CloseDoc(m_hDoc); }
  CalculatedExample(const CalculatedExample&) = delete;
  CalculatedExample& operator=(const CalculatedExample&) = delete;

  TRELM_HANDLE hInput = 0, hResult = 0;
  bool bCalculated = false;

private:
  TRELM_HANDLE m_hDoc = 0;
};

// The recorded lines with the folder written as "$DIR", so that a log does not depend on where
// the test runs.
inline std::vector<std::string> LogInFolder(const RtfRecorder& rec, const std::filesystem::path& folder)
{
  std::vector<std::string> out;
  const std::string dir = folder.string();
  for (std::string l : rec.Lines())
  {
    for (size_t i = l.find(dir); i != std::string::npos; i = l.find(dir))
      l.replace(i, dir.size(), "$DIR");
    out.push_back(l);
  }
  return out;
}

// The lines of a report log in a folder of fixtures.
inline std::vector<std::string> ReadLogFile(const std::filesystem::path& path)
{
  std::ifstream f(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);)
    lines.push_back(l);
  return lines;
}

// Queries of a recorded report for the writers' tests: the lines from one on, counts and parts.
class RecordedLines
{
public:
  // The n lines from the first one equal to the text.
  std::vector<std::string> From(const std::string& line, int n) const
  {
    const int i = m_rec.Find(line);
    if (i < 0)
      return {"(no line " + line + ")"};
    const auto& l = m_rec.Lines();
    return std::vector<std::string>(l.begin() + i, l.begin() + std::min<size_t>(l.size(), i + n));
  }
  int Count(const std::string& line) const
  {
    int n = 0;
    for (const std::string& l : m_rec.Lines())
      n += l == line ? 1 : 0;
    return n;
  }
  bool HasText(const std::string& part) const
  {
    for (const std::string& l : m_rec.Lines())
      if (l.find(part) != std::string::npos)
        return true;
    return false;
  }

protected:
  RtfRecorder m_rec;
};

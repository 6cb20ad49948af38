// A profile catalogue of the cross-section library: a tree of folders holding sub-folders and
// projects (one section definition each), kept in a ".qzw" text file.
//
// The file is UTF-8 text, one statement a line; '#' begins a comment line:
//   zanvo-catalogue 1                      the first statement
//   folder "\IPE"                          makes the folder (and those above it) current
//   profile "IPE 200" I 200 100 5.6 8.5 12 a project of a rolled shape, dimensions in mm
//   section "name"                         a project of any kind, up to "end":
//     type 0                               its type
//     shape I 200 100 5.6 8.5 12           a rolled shape (mm)
//     block2 v1 ... v16                    the second parameter block, when not all 0
//     offset dy dz                         the placement of the shape (cm)
//     line y1 z1 y2 z2 t [group g] [radii r0 r1 r2 r3]   a wall line (cm)
//   end
// Names are quoted; a quote inside a name is written twice. Shapes are named I, U, L, RHS,
// RECT and CHS. A file with any statement that cannot be read is refused as a whole.
#pragma once

#include "ZanvoSection.h"

#include <memory>
#include <string>
#include <vector>

namespace zanvo {

struct CatalogueNode
{
  bool folder = true;
  std::string name;
  SectionData data;                                   // projects
  std::vector<std::unique_ptr<CatalogueNode>> members;  // folders, in order
};

class Catalogue
{
public:
  // Reads a file; false with the reason (and the line) when it cannot be read as a catalogue.
  bool Load(const std::string& path, std::string& reason);
  // Writes beside the target and renames, so a failed write leaves the old file alone.
  bool Save(const std::string& path) const;

  const std::string& Path() const { return m_path; }
  void SetPath(const std::string& path) { m_path = path; }

  // Folder paths: "" or "\" is the root, "\A\B" a folder; project paths "\A\B\name".
  CatalogueNode* FindFolder(const std::string& path);
  CatalogueNode* FindProject(const std::string& path);
  CatalogueNode* MakeFolder(const std::string& path);   // null for an invalid path
  bool AddProject(const std::string& path, const SectionData& data);
  bool SetProject(const std::string& path, const SectionData& data);
  bool DeleteProject(const std::string& path);
  // The path of the first project of that name, folders breadth first; empty when none.
  std::string FindFirst(const std::string& name) const;

  // Member walk of one folder.
  int First(const std::string& folder, std::string& name);
  int Next(std::string& name);

private:
  std::string m_path;
  CatalogueNode m_root;
  const CatalogueNode* m_walkFolder = nullptr;
  size_t m_walkIndex = 0;
};

// Splits a catalogue path at its backslashes, leaving out empty parts.
std::vector<std::string> SplitCataloguePath(const std::string& path);
bool SameName(const std::string& a, const std::string& b);

} // namespace zanvo

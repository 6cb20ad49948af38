// A small program that the tests lay out in a temporary installation: it writes what the system
// services see from there (folders, settings, support files) to the file named.
#include <fstream>
#include <string>

#include "CRegSettings.h"
#include "toolbox_folders.h"

int main(int argc, char** argv)
{
  if (argc < 3)
    return 2;
  const std::string command = argv[1];
  std::ofstream out(argv[2]);
  if (command == "paths")
  {
    out << "root=" << GetInstallRootDir() << "\n"
        << "program=" << GetProgramDir() << "\n"
        << "common=" << GetCommonDataDir() << "\n"
        << "temp=" << GetTempDir() << "\n";
  }
  else if (command == "settings")
  {
    const CRegSettings& s = GetRegSettings();
    const CRegSettings& again = GetRegSettings();
    out << "Lister=" << s.Lister << "\n"
        << "Vorlage=" << s.Vorlage << "\n"
        << "progVersion=" << s.progVersion << "\n"
        << "once=" << (&s == &again) << "\n";
  }
  else if (command == "collect")
  {
    CStringList files;
    GetRegSettings().CollectSystemInfo(files);
    for (POSITION pos = files.GetHeadPosition(); pos;)
      out << files.GetNext(pos) << "\n";
  }
  else
    return 2;
  return out ? 0 : 1;
}

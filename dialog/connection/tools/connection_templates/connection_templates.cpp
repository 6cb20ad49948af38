// connection_templates: writes the templates of the module's own connection positions, one
// position document per connection type that other programs have written as positions of the
// module, into the given folder (the source tree's data/Vorlagen is its output). The texts are
// fixed, so that the files are byte-stable.
#include <trelm.h>

#include <cstdio>
#include <string>

namespace {

const char* const kTypes[] = {"H1", "H2", "H4", "H5", "H7", "H8", "H9", "H10"};

bool WriteTemplate(const std::string& folder, const char* type)
{
  const std::string path = folder + "/Velk-Tirsk_" + type + " Vorbelegung.vkx";
  const int doc = TRELM_CreateDoc(path.c_str());
  const int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "progname", "TIRSK");
  TRELM_SetString(root, "modulename", type);
  TRELM_SetDouble(root, "version", 2026.01);
  const int info = TRELM_AddChildElement(root, "info");
  TRELM_SetString(info, "comment", "Vorbelegung");
  TRELM_SetString(info, "owner", "Ostrel");
  TRELM_SetString(info, "creationdate", "01.01.2026");
  TRELM_SetString(info, "lastuser", "Ostrel");
  TRELM_SetInt(info, "errors", 0);
  TRELM_SetInt(info, "bIsTemplate", 1);
  TRELM_SetString(info, "progDesc", "Holzverbindungen");
  const int input = TRELM_AddChildElement(root, "input");
  TRELM_SetString(input, "progname", "TIRSK");
  TRELM_SetString(input, "modulename", type);
  TRELM_SetString(input, "type", type);
  TRELM_AddChildElement(input, "anschluss");
  const bool ok = info && input && TRELM_SaveDocAs(doc, path.c_str());
  TRELM_CloseDoc(doc);
  if (!ok)
    std::fprintf(stderr, "connection_templates: %s not written\n", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::fprintf(stderr, "usage: connection_templates FOLDER\n");
    return 2;
  }
  bool ok = true;
  for (const char* type : kTypes)
    ok = WriteTemplate(argv[1], type) && ok;
  return ok ? 0 : 1;
}

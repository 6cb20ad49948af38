/*
 * Works out where each material database lies, opens it in the document store and remembers the
 * root it hands out, so that closing acts only on roots given out here. The paths are built afresh
 * on each call; a changed environment variable therefore counts from the next open on. A file that
 * cannot be opened is logged and gives 0.
 */
#include <kindra.h>

#include <trelm.h>
#include <winapi_layer.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace {

// Kept for the life of the process: global objects of other libraries close their databases
// while the process ends.
std::set<int>& OpenRoots()
{
  static auto* roots = new std::set<int>;
  return *roots;
}

// An unset variable and an empty one both give an empty string, which the callers take as the sign
// to use their default.
std::string FromEnvironment(const char* name)
{
  const char* v = std::getenv(name);
  std::string s = v ? v : "";
  for (char& c : s)
    if (c == '\\')
      c = '/';
  return s;
}

std::string StandardPath()
{
  std::string p = FromEnvironment("KINDRA_STANDARD_DB");
  // A library folder /opt/x/lib leads to /opt/x/materials/standard.xml.
  if (p.empty())
    p = std::filesystem::path(OstrelLibraryFolder()).parent_path().string() + "/materials/standard.xml";
  return p;
}

std::string UserPath()
{
  std::string p = FromEnvironment("KINDRA_USER_DB");
  if (!p.empty())
    return p;
  std::string config = FromEnvironment("XDG_CONFIG_HOME");
  if (config.empty())
  {
    const std::string home = FromEnvironment("HOME");
    config = (home.empty() ? std::string(".") : home) + "/.config";
  }
  return config + "/ostrel/userMaterial.xml";
}

// Passes a failed open through as 0 and records nothing for it, so the open functions need no
// branch of their own.
int Remember(int doc)
{
  const int root = doc ? TRELM_GetRootElement(doc) : 0;
  if (root)
    OpenRoots().insert(root);
  return root;
}

// One buffer serves both path getters: calling either replaces the text returned by the other.
std::string g_text;

} // namespace

extern "C" {

int KINDRA_OpenStandard(void)
{
  const std::string path = StandardPath();
  const int doc = TRELM_OpenDoc(path.c_str());
  if (!doc)
    WriteMessageLog("Kindra", ("The standard material database " + path + " cannot be opened.").c_str());
  return Remember(doc);
}

int KINDRA_OpenUser(int)
{
  const std::string path = UserPath();
  std::error_code ec;
  if (std::filesystem::exists(path, ec))
  {
    const int doc = TRELM_OpenDoc(path.c_str());
    if (!doc)
      WriteMessageLog("Kindra", ("The user material database " + path + " cannot be read; it is left as it is.").c_str());
    return Remember(doc);
  }
  // Nothing is made on disk before a save: opening leaves the user's folders as they are.
  return Remember(TRELM_CreateDoc(path.c_str()));
}

int KINDRA_Close(int root)
{
  // The root leaves the set before its document is closed, so a second close gives 0 without
  // touching the old handle.
  if (!OpenRoots().erase(root))
    return 0;
  TRELM_CloseDoc(TRELM_GetDocument(root));
  return 1;
}

const char* KINDRA_GetStandardPath(void)
{
  g_text = StandardPath();
  return g_text.c_str();
}

const char* KINDRA_GetUserPath(void)
{
  g_text = UserPath();
  return g_text.c_str();
}

} // extern "C"

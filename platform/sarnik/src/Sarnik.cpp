// The exports of the localisation library: the catalogue of the current language, read once
// and read again when its file changes.
#include "sarnik.h"

#include "CSarnikCatalogue.h"

#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <string>
#include <sys/stat.h>

namespace {

struct SarnikState {
  std::mutex mutex;
  std::string path;  // the catalogue loaded, with its file's time and size
  long long mtime = -1;
  long long size = -1;
  CSarnikCatalogue catalogue;
};

SarnikState& State()
{
  static SarnikState state;
  return state;
}

std::string DataFolder()
{
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&SARNIK_Translate), &info) == 0 || !info.dli_fname) return std::string();
  std::string lib = info.dli_fname;
  for (int up = 0; up < 2; ++up) {
    const auto slash = lib.rfind('/');
    if (slash == std::string::npos) return std::string();
    lib.erase(slash);
  }
  return lib + "/";
}

std::string CataloguePath()
{
  if (const char* c = std::getenv("SARNIK_CATALOGUE"); c && *c) return c;
  const char* lang = std::getenv("SARNIK_LANGUAGE");
  if (!lang || !*lang) return std::string();
  std::string l = lang;
  if (l.find('/') != std::string::npos || l.find("..") != std::string::npos) return std::string();
  return DataFolder() + "sarnik/" + l + ".txt";
}

// Brings the loaded catalogue up to date with its file; false when there is none.
bool Refresh(SarnikState& s)
{
  const std::string path = CataloguePath();
  struct stat st{};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) {
    s.path.clear();
    s.catalogue = CSarnikCatalogue();
    return false;
  }
  const long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  if (path != s.path || mtime != s.mtime || st.st_size != s.size) {
    s.catalogue.Load(path);
    s.path = path;
    s.mtime = mtime;
    s.size = st.st_size;
  }
  return true;
}

}  // namespace

extern "C" const char* SARNIK_Translate(const char* application, const char* library,
                                        const char* cls, const char* text)
{
  if (!text) return "";
  try {
    SarnikState& s = State();
    std::lock_guard lock(s.mutex);
    if (!Refresh(s) || !*text) return text;
    const std::string* t = s.catalogue.Find(application ? application : "", library ? library : "",
                                            cls ? cls : "", text);
    return t ? t->c_str() : text;
  } catch (...) {
    return text;
  }
}

extern "C" int SARNIK_HWNDTranslate(const char*, const char*, const char*, HWND)
{
  return 1;
}

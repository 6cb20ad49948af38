// The shell's folder selection dialog without a screen: a window that stands for the dialog (it
// takes the BFFM_ messages of the callback), and a stand-in for the user that chooses.
#include "shlobj.h"

#include "afx_path.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>

struct _ITEMIDLIST {
  bool fileSystem;  // false: a virtual folder, which has only a name
  char text[1];     // the path ('/' separators) or the name, zero-terminated
};

namespace {

const char kBrowserClass[] = "OstrelFolderBrowser";

LPITEMIDLIST MakeItem(const std::string& text, bool fileSystem) {
  // The one character in text[1] already pays for the terminating zero. With a structure of 2
  // bytes, the text "/a" takes 4: the flag, two characters and the zero.
  void* memory = CoTaskMemAlloc(sizeof(_ITEMIDLIST) + text.size());
  if (!memory) return nullptr;
  LPITEMIDLIST item = static_cast<LPITEMIDLIST>(memory);
  item->fileSystem = fileSystem;
  std::memcpy(item->text, text.c_str(), text.size() + 1);
  return item;
}

bool IsFolder(const std::string& path) {
  // stat follows symbolic links, so a link to a folder counts as a folder.
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The size check keeps the root "/" from becoming an empty string.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Whether a folder lies in the root folder or is the root folder.
bool IsBelow(const std::string& folder, const std::string& root) {
  // An empty root means that the choice is not restricted.
  if (root.empty()) return true;
  if (root == "/") return true;
  // The character after the prefix must be a separator. With root "/a/b", the folder "/a/b/c"
  // passes but "/a/bc" does not. The root "/" is handled before because its paths have no second
  // slash at that place.
  return folder == root || (folder.size() > root.size() && folder.compare(0, root.size(), root) == 0 && folder[root.size()] == '/');
}

// Holds the state of each open dialog by window handle. The map is created on first use and not
// deleted, so it stays usable while static objects are destroyed at exit.
std::map<HWND, FolderBrowserView>& Views() {
  static auto* views = new std::map<HWND, FolderBrowserView>;
  return *views;
}

FolderBrowserAnswerer& Answerer() {
  static auto* answerer = new FolderBrowserAnswerer;
  return *answerer;
}

// Applies the callback's messages to the stored view of the dialog. Messages sent during window
// creation find no entry yet and get the default handling.
LRESULT CALLBACK BrowserProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto it = Views().find(h);
  if (it == Views().end()) return ::DefWindowProcA(h, msg, wParam, lParam);
  FolderBrowserView& view = it->second;
  switch (msg) {
    case BFFM_SETSTATUSTEXTA:
      view.statusText = lParam ? reinterpret_cast<const char*>(lParam) : "";
      return 0;
    case BFFM_ENABLEOK:
      view.okEnabled = lParam != 0;
      return 0;
    case BFFM_SETSELECTIONA:
      if (wParam) {
        const std::string path = WithoutTrailingSlash(afx_detail::ToPosixPath(reinterpret_cast<const char*>(lParam)));
        // A path that is no folder or lies outside the root is ignored, and the former selection
        // stays.
        if (IsFolder(path) && IsBelow(path, view.root)) view.selection = path;
      } else if (const ITEMIDLIST* item = reinterpret_cast<const ITEMIDLIST*>(lParam); item && item->fileSystem) {
        view.selection = item->text;
      }
      return 0;
    case WM_NCDESTROY:
      // The reference view points into this entry and must not be used after the erase.
      Views().erase(it);
      return ::DefWindowProcA(h, msg, wParam, lParam);
    default:
      return ::DefWindowProcA(h, msg, wParam, lParam);
  }
}

void RegisterBrowserClass() {
  // The static initialiser registers the class once, however many dialogs are opened.
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = BrowserProc;
    wc.lpszClassName = kBrowserClass;
    return ::RegisterClassA(&wc) != 0;
  }();
  (void)registered;
}

// Expects a buffer of MAX_PATH bytes and cuts longer names to fit with their zero. Of "/p/Haus" it
// copies "Haus"; the root "/" is copied as it is.
void CopyName(LPSTR buffer, const std::string& text) {
  if (!buffer) return;
  std::string name = text;
  if (const std::size_t slash = name.find_last_of('/'); slash != std::string::npos && name.size() > 1) name.erase(0, slash + 1);
  const std::size_t n = std::min(name.size(), static_cast<std::size_t>(MAX_PATH - 1));
  std::memcpy(buffer, name.c_str(), n);
  buffer[n] = 0;
}

}  // namespace

// A request for 0 bytes gets one byte, so that a null result means failure and nothing else.
extern "C" void* CoTaskMemAlloc(std::size_t cb) { return std::malloc(cb ? cb : 1); }

extern "C" void WINAPI CoTaskMemFree(void* pv) { std::free(pv); }

// Items come from CoTaskMemAlloc, so callers may release them with either function.
extern "C" void WINAPI ILFree(LPITEMIDLIST pidl) { CoTaskMemFree(pidl); }

// The path must exist but need not be a folder, as only the success of stat is checked. The caller
// owns the returned item.
extern "C" LPITEMIDLIST WINAPI ILCreateFromPathA(LPCSTR pszPath) {
  if (!pszPath || !*pszPath) return nullptr;
  const std::string path = WithoutTrailingSlash(afx_detail::FullPath(afx_detail::ToPosixPath(pszPath)));
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return nullptr;
  return MakeItem(path, true);
}

extern "C" BOOL WINAPI SHGetPathFromIDListA(LPCITEMIDLIST pidl, LPSTR pszPath) {
  if (!pszPath) return FALSE;
  // The buffer is emptied first, so a failure from here on leaves an empty string and not old
  // content.
  pszPath[0] = 0;
  if (!pidl || !pidl->fileSystem) return FALSE;
  const std::size_t n = std::strlen(pidl->text);
  // A text of exactly MAX_PATH bytes is refused too, because its zero would no longer fit.
  if (n >= MAX_PATH) return FALSE;
  std::memcpy(pszPath, pidl->text, n + 1);
  return TRUE;
}

LPITEMIDLIST CreateVirtualItem(const char* name) { return MakeItem(name ? name : "", false); }

// Returns the former answerer so that the caller can put it back later.
FolderBrowserAnswerer SetFolderBrowserAnswerer(FolderBrowserAnswerer answerer) {
  FolderBrowserAnswerer old = std::move(Answerer());
  Answerer() = std::move(answerer);
  return old;
}

// Returns a copy, which stays valid after the dialog and its map entry are gone. An unknown handle
// gives a default view.
FolderBrowserView GetFolderBrowserView(HWND dialog) {
  const auto it = Views().find(dialog);
  return it == Views().end() ? FolderBrowserView{} : it->second;
}

// Runs the whole dialog in one call: create the window, let the callback prepare it, ask the
// answerer, check the answer, tell the callback and close. A null result covers cancelling as well
// as failure; otherwise the caller must free the item.
extern "C" LPITEMIDLIST WINAPI SHBrowseForFolderA(LPBROWSEINFOA lpbi) {
  if (!lpbi) return nullptr;
  RegisterBrowserClass();
  FolderBrowserView view;
  view.title = lpbi->lpszTitle ? lpbi->lpszTitle : "";
  view.root = lpbi->pidlRoot && lpbi->pidlRoot->fileSystem ? std::string(lpbi->pidlRoot->text) : std::string();
  view.selection = view.root;
  view.flags = lpbi->ulFlags;
  view.owner = lpbi->hwndOwner;
  const HWND dialog = ::CreateWindowExA(0, kBrowserClass, view.title.c_str(), WS_POPUP | WS_CAPTION, 0, 0, 320, 400,
                                        lpbi->hwndOwner, 0, 0, nullptr);
  if (!dialog) return nullptr;
  // The view must be stored before BFFM_INITIALIZED goes out, because the callback answers with
  // messages that BrowserProc can apply only to a stored view.
  Views()[dialog] = view;
  auto call = [&](UINT msg, LPARAM param) {
    if (lpbi->lpfn) lpbi->lpfn(dialog, msg, param, lpbi->lParam);
  };
  call(BFFM_INITIALIZED, 0);

  // Working on a copy lets the answerer be replaced while it runs.
  const FolderBrowserAnswerer answerer = Answerer();
  FolderBrowserAnswer answer;
  if (answerer) answer = answerer(dialog, GetFolderBrowserView(dialog));
  else WriteMessageLog("FolderBrowser", ("no user to choose a folder: cancelled (" + view.title + ")").c_str());

  LPITEMIDLIST item = nullptr;
  // The answerer receives the handle and may have closed the dialog itself, which counts as
  // cancelled.
  if (answer.chosen && ::IsWindow(dialog)) {
    const FolderBrowserView shown = GetFolderBrowserView(dialog);
    if (answer.virtualFolder) {
      item = MakeItem(answer.path, false);
    } else {
      const std::string path = WithoutTrailingSlash(afx_detail::FullPath(afx_detail::ToPosixPath(answer.path.c_str())));
      if (IsFolder(path) && IsBelow(path, shown.root)) item = MakeItem(path, true);
      else WriteMessageLog("FolderBrowser", ("the folder '" + answer.path + "' cannot be chosen here: cancelled").c_str());
    }
    if (item) {
      // The callback must hear of the item before okEnabled is read, since this is its chance to
      // send BFFM_ENABLEOK.
      call(BFFM_SELCHANGED, reinterpret_cast<LPARAM>(item));
      // A callback that disabled OK for the item leaves the user only Cancel.
      if (!GetFolderBrowserView(dialog).okEnabled) {
        WriteMessageLog("FolderBrowser", "OK is disabled for the chosen folder: cancelled");
        // The item still belongs to this function here and would leak if it were only set to null.
        CoTaskMemFree(item);
        item = nullptr;
      } else {
        CopyName(lpbi->pszDisplayName, item->text);
      }
    }
  }
  // Destroying the window also removes its view from the map, through WM_NCDESTROY.
  if (::IsWindow(dialog)) ::DestroyWindow(dialog);
  return item;
}

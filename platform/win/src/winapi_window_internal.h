// The window table of the win layer, shared by its window, dialog, control, menu and drawing files.
// Windows are used from one thread (the user-interface thread), so the table has no lock.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace winlayer
{
// The state a control class keeps beside the window (items of a list, check of a button …).
struct ControlState
{
  virtual ~ControlState() = default;
};

struct WindowClassEntry
{
  std::string name;
  WNDPROC proc = nullptr;
  UINT style = 0;
  HBRUSH background = 0;
  HCURSOR cursor = 0;
  int wndExtra = 0;
  ATOM atom = 0;
};

struct Window
{
  HWND hwnd = 0;
  std::string className; // as registered
  WNDPROC proc = nullptr;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  LPARAM id = 0; // control id of a child, menu handle of a top-level window
  HWND parent = 0; // the parent of a child window
  HWND owner = 0;  // the owner of a top-level window
  std::vector<HWND> children; // z-order from top to bottom: creation order, the tab order
  RECT rect{};                // window rectangle: parent's client coordinates, screen for top-level
  HFONT font = 0;
  LPARAM userData = 0;
  std::map<int, LPARAM> longs; // window extra values and the dialog values (DWLP_…)
  std::map<std::string, HANDLE> props;
  RECT update{};
  bool hasUpdate = false;
  bool erase = false;
  SCROLLINFO scroll[2]{}; // SB_HORZ, SB_VERT
  std::unique_ptr<ControlState> control;
  bool destroying = false;
  // dialogs
  bool isDialog = false;
  DLGPROC dlgProc = nullptr;
  bool dialogEnded = false;
  INT_PTR dialogResult = 0;
  UINT defaultId = IDOK;
  HFONT dialogFont = 0;
  SIZE baseUnits{0, 0}; // dialog base units of the dialog's font
};

Window* Find(HWND hWnd);

// The control state of a window, when the window exists and has a state of that kind.
template <class T>
T* StateOf(HWND h)
{
  Window* w = Find(h);
  return w ? dynamic_cast<T*>(w->control.get()) : nullptr;
}
// The window with this handle; a throwaway empty window for an invalid handle is never made.
WindowClassEntry* FindClass(const char* name);
void RegisterBuiltinClass(const char* name, WNDPROC proc, UINT style, HBRUSH background);

// Insets of the client area in the window rectangle (borders, caption, scroll bars).
RECT NonClientInsets(const Window& w);
// The client origin in screen coordinates.
POINT ClientOrigin(HWND hWnd);

// Messages to a control's parent.
LRESULT NotifyParentCommand(HWND hCtrl, UINT code);
LRESULT SendNotify(HWND hTo, NMHDR* header);

// The dialog manager's creation of a control in a dialog.
HWND CreateControl(const char* className, const char* text, DWORD style, DWORD exStyle, int x, int y, int cx,
                   int cy, HWND parent, int id);

// The edit control's state and procedure; the rich edit control builds on them.
struct EditState : ControlState
{
  int selStart = 0; // characters
  int selEnd = 0;
  int caret = 0;
  int limit = 30000;
  bool modified = false;
  char passwordChar = 0;
  std::string undo;
  bool notifying = false;
};
LRESULT CALLBACK EditProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);

// Drawing helpers for the standard controls (winapi_gdi.cpp). A brush given as (HBRUSH)(COLOR_x + 1)
// becomes the system colour's brush.
HBRUSH ResolveBrush(HBRUSH brush);
void DrawControlText(HDC dc, HWND hWnd, const std::string& text, RECT rect, UINT format, bool enabled);

// The advance of each code point of a UTF-8 text in the font table, with the text as UTF-16
// (winapi_fontmetrics.cpp).
void FontTableAdvances(const LOGFONTA& font, const char* text, int length, std::u16string* wide,
                       std::vector<int>* dx);

// Device contexts of the layer (winapi_gdi.cpp): the metafile layer reports the metafile contexts
// it makes (with their frame in hundredths of a millimetre) and ends, and hands over the ones that
// draw nowhere.
void NoteMetafileDC(HDC dc, const RECT* frame);
void ForgetDC(HDC dc);
bool ReleaseNullDC(HDC dc);
// A device context libEMF is about to free (a metafile deleted, a context deleted). libEMF keeps,
// in every object once selected into a context, a reference to that context, and deleting the
// object later would write into the freed context; such objects are freed by this layer alone.
void NoteDCReleased(HDC dc);

// Called by the window table when a window goes, so that the other files drop what they keep.
void OnWindowDestroyed(HWND hWnd);
}

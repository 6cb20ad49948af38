// The state of a rich edit window (its text model, selection, formats and undo) and the edits the
// messages and the Text Object Model share.
#pragma once

#include "richedit_model.h"
#include "winapi_window_internal.h"

#include <richole.h>

namespace winlayer::rich
{
struct Snapshot
{
  Document doc;
  int selStart = 0;
  int selEnd = 0;
};

struct RichState : ControlState
{
  ~RichState() override;

  Document doc;
  int selStart = 0;
  int selEnd = 0;
  CharFormat insertCf;     // what typed text takes at an empty selection
  CharFormat defaultCf;    // SCF_DEFAULT
  DWORD eventMask = 0;
  long limit = 32767;      // characters; -1 none
  int lineWidth = 0;       // EM_SETTARGETDEVICE, twips
  RECT formatRect{};
  bool formatRectSet = false;
  int zoomNum = 0;
  int zoomDen = 0;
  bool modified = false;
  COLORREF back = 0xFFFFFF;
  bool systemBack = true;
  std::vector<Snapshot> undo;
  std::vector<Snapshot> redo;
  bool typing = false;     // the last edit was typed text, which one undo step takes whole
  CHARRANGE notified{-1, -1};
  IRichEditOleCallback* callback = nullptr;
  IUnknown* ole = nullptr; // the control's own interface once handed out
};

RichState* RichOf(HWND h);

// Edits of the text; each keeps undo, the window text and the notifications in step.
void PushUndo(HWND h, RichState& s);
void TextChanged(HWND h, RichState& s);
// Replaces s … e by the fragment; returns the number of positions inserted.
int ReplaceRange(HWND h, RichState& s, int start, int end, const Document& fragment, bool keepUndo);
void Select(HWND h, RichState& s, int start, int end);

// The document as RTF for the stream-out (the built tests read it this way too).
std::string StreamOutRtf(const RichState& s, bool selection);

// The control's own OLE interface (richedit_tom.cpp); the reference is the caller's.
IUnknown* NewRichEditOle(HWND h);
}

// Message boxes without a screen: logged, answered by the default button or by a test's answerer.
#include "winapi_layer.h"
#include <windows.h>

#include <mutex>
#include <string>

namespace
{
std::mutex g_answererMutex;
MessageBoxAnswerer g_answerer;
}

extern "C" int MessageBoxDefaultButton(UINT type)
{
  static const int buttons[][3] = {
      {IDOK, 0, 0},                       // MB_OK
      {IDOK, IDCANCEL, 0},                // MB_OKCANCEL
      {IDABORT, IDRETRY, IDIGNORE},       // MB_ABORTRETRYIGNORE
      {IDYES, IDNO, IDCANCEL},            // MB_YESNOCANCEL
      {IDYES, IDNO, 0},                   // MB_YESNO
      {IDRETRY, IDCANCEL, 0},             // MB_RETRYCANCEL
      {IDCANCEL, IDTRYAGAIN, IDCONTINUE}, // MB_CANCELTRYCONTINUE
  };
  const unsigned kind = type & MB_TYPEMASK;
  if (kind >= sizeof buttons / sizeof buttons[0])
    return IDOK;
  const unsigned index = (type & MB_DEFMASK) >> 8;
  // A default button beyond the box's buttons falls back to the first, as on Windows.
  if (index > 2 || buttons[kind][index] == 0)
    return buttons[kind][0];
  return buttons[kind][index];
}

extern "C" INT WINAPI MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type)
{
  const char* t = text ? text : "";
  const char* c = caption ? caption : "Error";
  WriteMessageLog("MessageBox", (std::string(c) + ": " + t).c_str());

  MessageBoxAnswerer answerer;
  {
    std::lock_guard<std::mutex> lock(g_answererMutex);
    answerer = g_answerer;
  }
  // Called outside the lock: an answerer may itself show a message box.
  if (answerer)
    return answerer(t, c, type);
  return MessageBoxDefaultButton(type);
}

MessageBoxAnswerer SetMessageBoxAnswerer(MessageBoxAnswerer answerer)
{
  std::lock_guard<std::mutex> lock(g_answererMutex);
  MessageBoxAnswerer previous = std::move(g_answerer);
  g_answerer = std::move(answerer);
  return previous;
}

MessageBoxRecorder::MessageBoxRecorder(std::vector<int> answers)
    : m_answers(std::move(answers))
{
  m_previous = SetMessageBoxAnswerer([this](const char* text, const char* caption, unsigned type) {
    const int answer =
        m_nextAnswer < m_answers.size() ? m_answers[m_nextAnswer++] : MessageBoxDefaultButton(type);
    m_calls.push_back({text, caption, type, answer});
    return answer;
  });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
  SetMessageBoxAnswerer(std::move(m_previous));
}

std::vector<std::string> MessageBoxRecorder::Texts() const
{
  std::vector<std::string> texts;
  for (const Call& c : m_calls)
    texts.push_back(c.text);
  return texts;
}

// CallDocument: the host's side of a call document: one command with its numbered, typed
// parameters, handed to the dialog library's interfaceFunc and closed when it goes.
#pragma once

#include <cstdint>

class CallDocument
{
public:
  // A document with the root "dummy" naming the action; warn asks the library to say when it
  // does not know the command.
  CallDocument(const char* pszAction, bool bWarn);
  ~CallDocument();
  CallDocument(const CallDocument&) = delete;
  CallDocument& operator=(const CallDocument&) = delete;

  // Appends the next parameter (its "num" is the count so far); 64-bit values carry addresses.
  void Add(const char* pszType, long long nValue);
  void Add(const char* pszType, const void* pAddress)
  {
    Add(pszType, static_cast<long long>(reinterpret_cast<std::intptr_t>(pAddress)));
  }
  int Handle() const { return m_hDoc; }

private:
  int m_hDoc = 0;
};

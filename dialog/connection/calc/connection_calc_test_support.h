// Test support of the connection calculation: a document with the three elements of a call and
// the design library's call trace split into lines.
#pragma once

#include <haskel_trace.h>
#include <trelm.h>

#include <cstdlib>
#include <string>
#include <vector>

// The trace of the design library while it lives (cleared at both ends).
class LibraryTrace
{
public:
  LibraryTrace()
  {
    HASKEL_ClearTrace();
    HASKEL_SetTrace(1);
  }
  ~LibraryTrace()
  {
    HASKEL_SetTrace(0);
    HASKEL_ClearTrace();
  }
  LibraryTrace(const LibraryTrace&) = delete;
  LibraryTrace& operator=(const LibraryTrace&) = delete;

  std::vector<std::string> Lines() const { return HaskelTraceLines(); }
  // The arguments of the calls of one name (without the name and the handle), of one session
  // or of all (0).
  std::vector<std::string> Calls(const std::string& name, int session = 0) const
  {
    std::vector<std::string> out;
    for (const std::string& l : Lines())
      if (l.compare(0, name.size() + 1, name + " ") == 0 && Of(l, session))
      {
        const std::size_t args = l.find(' ', name.size() + 1);
        out.push_back(args == std::string::npos ? std::string() : l.substr(args + 1));
      }
    return out;
  }
  // The call names in order, of one session or of all (0).
  std::vector<std::string> Names(int session = 0) const
  {
    std::vector<std::string> out;
    for (const std::string& l : Lines())
      if (Of(l, session))
        out.push_back(l.substr(0, l.find(' ')));
    return out;
  }

private:
  static bool Of(const std::string& line, int session)
  {
    if (session == 0)
      return true;
    const std::size_t a = line.find(' ');
    return a != std::string::npos && std::atoi(line.c_str() + a + 1) == session;
  }
};

// A document with the input element (and its "anschluss"), a data element and a result element.
class CallDocument
{
public:
  CallDocument()
      : doc(TRELM_CreateDoc("root")),
        input(TRELM_AddChildElement(TRELM_GetRootElement(doc), "input")),
        anschluss(TRELM_AddChildElement(input, "anschluss")),
        data(TRELM_AddChildElement(TRELM_GetRootElement(doc), "data")),
        result(TRELM_AddChildElement(TRELM_GetRootElement(doc), "result"))
  {
  }
  ~CallDocument() { TRELM_CloseDoc(doc); }
  CallDocument(const CallDocument&) = delete;
  CallDocument& operator=(const CallDocument&) = delete;

  // Load case i (from 0) of an element: N, Q, M and the class.
  static void Load(int element, int i, double N, double Q, double M, int loadClass, bool own)
  {
    const std::string name = "lasten_" + std::to_string(i);
    const int h = TRELM_AddChildElement(element, name.c_str());
    TRELM_SetDouble(h, own ? "Nb" : "N", N);
    TRELM_SetDouble(h, own ? "Qz" : "Q", Q);
    TRELM_SetDouble(h, own ? "My" : "M", M);
    TRELM_SetInt(h, own ? "HZ" : "kled", loadClass);
  }
  static int Count(int element, const char* name)
  {
    int n = 0;
    for (int h = TRELM_FindFirstChild(element, name); h; h = TRELM_FindNextChild(h, name))
      ++n;
    return n;
  }

  int doc, input, anschluss, data, result;
};

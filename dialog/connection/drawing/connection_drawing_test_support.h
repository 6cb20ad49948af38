// Test form of the connection drawings: the two graphics controls without windows whose calls
// are recorded with their full arguments, queries over the recorded calls, and documents of
// connection positions built in memory, over a private registry and the material databases.
#pragma once

#include "CConnectionDraw.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PlavoxControl.h"

#include "ostrel_test_support.h"
#include "timber_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

// One call of a control: numbers in argument order (longs, doubles and arrays flattened), texts
// in argument order.
struct RecordedCall
{
  long id = 0;
  std::vector<double> numbers;
  std::vector<std::string> texts;
};

inline RecordedCall RecordCall(long id, const PlavoxArgs& args)
{
  RecordedCall call;
  call.id = id;
  for (std::size_t i = 0; i < args.Count(); ++i)
  {
    const PlavoxArg& a = args.At(i);
    switch (a.kind)
    {
    case PlavoxArg::kLong: call.numbers.push_back(static_cast<double>(a.l)); break;
    case PlavoxArg::kDouble: call.numbers.push_back(a.d); break;
    case PlavoxArg::kText: call.texts.push_back(a.text); break;
    case PlavoxArg::kValues: call.numbers.insert(call.numbers.end(), a.values.begin(), a.values.end()); break;
    case PlavoxArg::kOutDouble:
    case PlavoxArg::kOutFloats: break;
    }
  }
  return call;
}

using RecordedCalls = std::vector<RecordedCall>;

// The two controls of a sketch, recording every call.
class SketchControls
{
public:
  SketchControls()
  {
    m_2D.Model().SetCallSink([this](long id, const PlavoxArgs& a) { m_calls2D.push_back(RecordCall(id, a)); });
    m_3D.Model().SetCallSink([this](long id, const PlavoxArgs& a) { m_calls3D.push_back(RecordCall(id, a)); });
  }
  ~SketchControls()
  {
    m_2D.Model().SetCallSink(nullptr);
    m_3D.Model().SetCallSink(nullptr);
  }
  SketchControls(const SketchControls&) = delete;
  SketchControls& operator=(const SketchControls&) = delete;

  void Attach(CConnectionDraw& draw, bool with2D, bool with3D)
  {
    draw.m_pPlavox2D = with2D ? &m_2D : nullptr;
    draw.m_pPlavox3D = with3D ? &m_3D : nullptr;
  }
  const RecordedCalls& Calls2D() const { return m_calls2D; }
  const RecordedCalls& Calls3D() const { return m_calls3D; }
  void Clear()
  {
    m_calls2D.clear();
    m_calls3D.clear();
    m_2D.Model().ClearTrace();
    m_3D.Model().ClearTrace();
  }
  const std::vector<std::string>& Trace2D() const { return m_2D.Model().Trace(); }
  const std::vector<std::string>& Trace3D() const { return m_3D.Model().Trace(); }
  CPlavox2D& Control2D() { return m_2D; }
  CPlavox3D& Control3D() { return m_3D; }

private:
  CPlavox2D m_2D;
  CPlavox3D m_3D;
  RecordedCalls m_calls2D, m_calls3D;
};

// ---- Queries over recorded calls

inline std::vector<long> Ids(const RecordedCalls& calls)
{
  std::vector<long> ids;
  for (const RecordedCall& c : calls)
    ids.push_back(c.id);
  return ids;
}

inline int Count(const RecordedCalls& calls, long id)
{
  int n = 0;
  for (const RecordedCall& c : calls)
    n += c.id == id ? 1 : 0;
  return n;
}

// The n-th (0-based) call with the id; a call with id 0 and nothing else when there is none.
inline RecordedCall Nth(const RecordedCalls& calls, long id, int n)
{
  for (const RecordedCall& c : calls)
    if (c.id == id && n-- == 0)
      return c;
  return RecordedCall();
}

// The calls of group n: from the group call with number n to the next group call.
inline RecordedCalls InGroup(const RecordedCalls& calls, long groupId, long n)
{
  RecordedCalls out;
  bool bIn = false;
  for (const RecordedCall& c : calls)
  {
    if (c.id == groupId)
    {
      bIn = !c.numbers.empty() && c.numbers[0] == static_cast<double>(n);
      continue;
    }
    if (bIn)
      out.push_back(c);
  }
  return out;
}
inline RecordedCalls InGroup2D(const RecordedCalls& calls, long n) { return InGroup(calls, kP2SetObjectId, n); }
inline RecordedCalls InGroup3D(const RecordedCalls& calls, long n) { return InGroup(calls, kP3SetGroup, n); }

// A call in the trace form: "id: n1 n2 … | "t1" …".
inline std::string Dump(const RecordedCall& c)
{
  std::ostringstream out;
  out.precision(9);
  out << c.id << ':';
  for (double v : c.numbers)
    out << ' ' << v;
  for (const std::string& t : c.texts)
    out << " \"" << t << '"';
  return out.str();
}
inline std::string Dump(const RecordedCalls& calls)
{
  std::string text;
  for (const RecordedCall& c : calls)
    text += Dump(c) + '\n';
  return text;
}

// The call has the id, numbers (within 1e-5 + 1e-6 relative: 3D values are floats) and texts.
inline testing::AssertionResult ExpectCall(const RecordedCall& call, long id, std::initializer_list<double> numbers,
                                           std::initializer_list<std::string> texts = {})
{
  const std::vector<double> want(numbers);
  const std::vector<std::string> wantTexts(texts);
  bool ok = call.id == id && call.numbers.size() == want.size() && call.texts == wantTexts;
  for (std::size_t i = 0; ok && i < want.size(); ++i)
    ok = std::fabs(call.numbers[i] - want[i]) <= 1e-5 + 1e-6 * std::fabs(want[i]);
  if (ok)
    return testing::AssertionSuccess();
  RecordedCall expected;
  expected.id = id;
  expected.numbers = want;
  expected.texts = wantTexts;
  return testing::AssertionFailure() << "call " << Dump(call) << "\n  expected " << Dump(expected);
}

// ---- Documents of connection positions

// A document with a root "input" ("progname", "modulename", "Norm", "NAD") and "result";
// attributes are set by '/'-separated element paths below the root, the elements made on the way.
class SketchDocument
{
public:
  SketchDocument(const char* pszProgram, const char* pszModule, int nNorm = 2, int nNAD = 1)
      : m_doc(TRELM_CreateDoc("root"))
  {
    m_input = TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input");
    m_result = TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "result");
    TRELM_SetString(m_input, "progname", pszProgram);
    TRELM_SetString(m_input, "modulename", pszModule);
    TRELM_SetInt(m_input, "Norm", nNorm);
    TRELM_SetInt(m_input, "NAD", nNAD);
  }
  // A document from a file of the testdata folder, as it is.
  explicit SketchDocument(const std::string& path) : m_doc(TRELM_OpenDoc(path.c_str()))
  {
    const TRELM_HANDLE root = m_doc ? TRELM_GetRootElement(m_doc) : 0;
    m_input = root ? TRELM_FindFirstChild(root, "input") : 0;
    m_result = root ? TRELM_FindFirstChild(root, "result") : 0;
  }
  ~SketchDocument()
  {
    if (m_doc)
      TRELM_CloseDoc(m_doc);
  }
  SketchDocument(const SketchDocument&) = delete;
  SketchDocument& operator=(const SketchDocument&) = delete;

  TRELM_HANDLE Doc() const { return m_doc; }
  TRELM_HANDLE Input() const { return m_input; }
  TRELM_HANDLE Result() const { return m_result; }
  TRELM_HANDLE Root() const { return TRELM_GetRootElement(m_doc); }

  // The element at the path below the root ("" the root), made when missing.
  TRELM_HANDLE Element(const std::string& path) const
  {
    TRELM_HANDLE e = Root();
    std::size_t start = 0;
    while (start < path.size())
    {
      const std::size_t slash = path.find('/', start);
      const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      TRELM_HANDLE child = TRELM_FindFirstChild(e, name.c_str());
      e = child ? child : TRELM_AddChildElement(e, name.c_str());
      if (slash == std::string::npos)
        break;
      start = slash + 1;
    }
    return e;
  }
  const SketchDocument& Int(const std::string& path, const char* key, int v) const
  {
    TRELM_SetInt(Element(path), key, v);
    return *this;
  }
  const SketchDocument& Double(const std::string& path, const char* key, double v) const
  {
    TRELM_SetDouble(Element(path), key, v);
    return *this;
  }
  const SketchDocument& Text(const std::string& path, const char* key, const char* v) const
  {
    TRELM_SetString(Element(path), key, v);
    return *this;
  }

private:
  TRELM_HANDLE m_doc;
  TRELM_HANDLE m_input = 0;
  TRELM_HANDLE m_result = 0;
};

inline std::string SketchTestdata(const std::string& name)
{
  return std::string(OSTREL_TESTDATA) + "/" + name;
}

// The fixture of the drawing tests: the material databases of the timber tests and a private,
// empty registry (no colour settings stored).
class SketchTest : public TimberMaterials
{
protected:
  SketchTest() : m_registry("OSTREL_REGISTRY", (m_folder / "registry.xml").c_str()) {}
  TempFolder m_folder;
  ScopedEnv m_registry;
};

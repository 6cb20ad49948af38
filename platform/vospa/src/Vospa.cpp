// The exports of the script engine: sessions, loading code, errors, the editor hand-over and
// evaluation. No exception leaves an export.
#include "vospa.h"

#include "VospaInterpreter.h"
#include "VospaParser.h"

#include "winapi_layer.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unordered_map>

namespace {

using namespace vospa;

// Macro files beyond this size are not read.
constexpr long kMaxFileBytes = 16L << 20;
// What a session remembers of its calls' outcomes, their texts together.
constexpr std::size_t kMaxRememberedBytes = 16u << 20;

// The outcome of one evaluation: its number, its text result and its error.
struct Outcome {
  double number = 0.0;
  std::string strResult, error;
  int line = 0, column = 0;
};

// Besides the interpreter, a session owns the texts whose c_str() pointers the exports return:
// error, strResult and edited. A pointer a caller holds therefore dies with the session or with
// the next change of that member.
struct Session {
  Interpreter interp;
  std::string error;
  int line = 0, column = 0;
  std::string strResult;
  std::string edited;
  // Outcomes of calls that changed nothing, valid while the code and the globals are as they were.
  std::unordered_map<std::string, Outcome> remembered;
  // Running sum of key, texts and a fixed part per entry of remembered; it is reset together with
  // the map, or the limit would count entries that are gone.
  std::size_t rememberedBytes = 0;
  // The interpreter's StateVersion() at which every entry of remembered was made.
  unsigned long rememberedVersion = 0;

  void ClearError()
  {
    error.clear();
    line = column = 0;
  }
  void SetError(std::string text, const SourcePos& pos)
  {
    error = std::move(text);
    line = pos.line;
    column = pos.column;
  }
};

struct Engine {
  std::recursive_mutex mutex;
  std::map<int, std::unique_ptr<Session>> sessions;
  int next = 1;
  VOSPA_EDITOR editor = nullptr;
  void* editorUser = nullptr;
};

// Built on the first call, which the language makes once even when several threads arrive
// together.
Engine& TheEngine()
{
  static Engine engine;
  return engine;
}

// The caller must hold the engine's lock. The pointer lasts only until the session is erased, so
// it has to be looked up again after foreign code has run.
Session* Find(Engine& e, int handle)
{
  const auto it = e.sessions.find(handle);
  return it != e.sessions.end() ? it->second.get() : nullptr;
}

void Log(const std::string& text) { WriteMessageLog("Vospa", text.c_str()); }

// Keeps exceptions from crossing the C boundary. Errors of scripts are turned into the session's
// error by LoadCode and Run before they get here; what arrives, such as a failed allocation, goes
// to the message log and the caller sees only the failure value.
template <class R, class F>
R Guarded(R failure, F f)
{
  try {
    return f();
  } catch (const std::exception& e) {
    Log(std::string("Fehler: ") + e.what());
  } catch (...) {
    Log("unbekannter Fehler");
  }
  return failure;
}

// Runs f(engine, session) under the engine's lock: failure for an unknown session or when
// anything is thrown.
template <class R, class F>
R WithSession(int session, R failure, F f)
{
  return Guarded<R>(failure, [&]() -> R {
    Engine& e = TheEngine();
    // Held until f returns, so loads and evaluations of all sessions run one after another, and a
    // long script makes calls from other threads wait.
    std::lock_guard lock(e.mutex);
    Session* s = Find(e, session);
    return s ? f(e, *s) : failure;
  });
}

// Parses and runs code; false with the session's error set.
bool LoadCode(Session& s, const std::string& code)
{
  std::shared_ptr<Unit> unit;
  try {
    // The whole text is parsed before the interpreter sees any of it, so code with a syntax error
    // leaves the functions and variables loaded earlier as they were.
    unit = ParseUnit(code);
  } catch (const SyntaxError& e) {
    s.SetError(Format(text::kSyntax, e.detail), e.pos);
    return false;
  }
  try {
    s.interp.Load(std::move(unit));
  } catch (const RuntimeError& e) {
    s.SetError(e.text, e.pos);
    return false;
  }
  return true;
}

// Missing and Unreadable are kept apart because a macro file that does not exist counts as a load
// without code, while one that exists but cannot be read is an error.
enum class ReadResult { Read, Missing, Unreadable };

ReadResult ReadFile(const char* path, std::string& bytes)
{
  struct stat st{};
  // ENOTDIR means that a part of the path is a plain file, so the macro file cannot exist either.
  // Other failures, such as a denied directory, are reported.
  if (::stat(path, &st) != 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
  // Checked before opening, since opening a named pipe could block while the engine's lock is
  // held, and a device has no meaningful size.
  if (!S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes) return ReadResult::Unreadable;
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return ReadResult::Unreadable;
  bytes.clear();
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    bytes.append(buf, n);
    // The file can grow between stat and the reading, so the limit is tested again on what has
    // really arrived; at most one buffer is read beyond it.
    if (bytes.size() > static_cast<std::size_t>(kMaxFileBytes)) break;
  }
  const bool ok = !std::ferror(f) && bytes.size() <= static_cast<std::size_t>(kMaxFileBytes);
  std::fclose(f);
  return ok ? ReadResult::Read : ReadResult::Unreadable;
}

// Drops one UTF-8 byte order mark, which would otherwise stand as a character before the first
// statement. It works on UTF-8, so callers convert with ToUtf8 first.
std::string WithoutBom(std::string text)
{
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return text;
}

}  // namespace

extern "C" int VOSPA_StartSession(void)
{
  return Guarded(0, [] {
    Engine& e = TheEngine();
    std::lock_guard lock(e.mutex);
    if (e.next <= 0) return 0;  // every handle is used up
    const int handle = e.next++;
    auto session = std::make_unique<Session>();
    session->interp.messageLog = [](const std::string& text) { Log(text); };
    e.sessions.emplace(handle, std::move(session));
    return handle;
  });
}

extern "C" int VOSPA_EndSession(int session)
{
  return Guarded(0, [&] {
    Engine& e = TheEngine();
    std::lock_guard lock(e.mutex);
    return e.sessions.erase(session) > 0 ? 1 : 0;
  });
}

extern "C" int VOSPA_ClearSession(int session)
{
  return WithSession(session, 0, [](Engine&, Session& s) {
    s.interp.Clear();
    s.ClearError();
    return 1;
  });
}

extern "C" int VOSPA_LoadMacroFile(int session, const char* path)
{
  return WithSession(session, 0, [&](Engine&, Session& s) {
    s.ClearError();
    // A null or empty path is treated like a file that does not exist: success, with the earlier
    // error cleared.
    if (!path || !*path) return 1;
    std::string bytes;
    switch (ReadFile(path, bytes)) {
      case ReadResult::Missing: return 1;
      case ReadResult::Unreadable: s.SetError(Format(text::kUnreadable, path), SourcePos()); return 0;
      case ReadResult::Read: break;
    }
    return LoadCode(s, WithoutBom(ToUtf8(bytes))) ? 1 : 0;
  });
}

extern "C" int VOSPA_AddMacro(int session, const char* code)
{
  return WithSession(session, 0, [&](Engine&, Session& s) {
    s.ClearError();
    return LoadCode(s, WithoutBom(ToUtf8(code ? code : ""))) ? 1 : 0;
  });
}

extern "C" const char* VOSPA_GetLastError(int session, int* line, int* column)
{
  // Set before the lookup, so that an unknown session also leaves 0 and 0 instead of whatever the
  // caller's variables held.
  if (line) *line = 0;
  if (column) *column = 0;
  return WithSession<const char*>(session, nullptr, [&](Engine&, Session& s) {
    if (line) *line = s.line;
    if (column) *column = s.column;
    return s.error.c_str();
  });
}

extern "C" const char* VOSPA_EditMacro(int session, const char* code, const char* error, int line, int column)
{
  return WithSession<const char*>(session, nullptr, [&](Engine& e, Session& found) -> const char* {
    Session* s = &found;
    // Copied first because code may be the pointer an earlier call returned, which points into the
    // session's edited text that is overwritten below.
    const std::string given = code ? code : "";
    if (e.editor) {
      const char* corrected = e.editor(e.editorUser, given.c_str(), error ? error : "", line, column);
      std::string text = corrected ? corrected : given;
      s = Find(e, session);  // the stand-in may have ended the session
      if (!s) return nullptr;
      s->edited = std::move(text);
    } else {
      char head[96];
      // The fixed text and two integers of at most 11 characters come to about 65 characters, so
      // head is large enough; the error text has no bound and is joined as a string.
      std::snprintf(head, sizeof head, "Vospa: Makro bearbeiten (Zeile %d, Spalte %d): ", line, column);
      Log(head + std::string(error ? error : ""));
      s->edited = given;
    }
    return s->edited.c_str();
  });
}

extern "C" void VOSPA_SetEditor(VOSPA_EDITOR editor, void* user)
{
  Engine& e = TheEngine();
  std::lock_guard lock(e.mutex);
  e.editor = editor;
  e.editorUser = editor ? user : nullptr;
}

namespace {

// Evaluates the call text; repeatable tells whether the same text at the same state version
// would give the same outcome.
double Run(Session& s, const char* code, bool& repeatable)
{
  s.ClearError();
  s.strResult.clear();
  // Stays true for a syntax error, because the same text fails to parse in the same way whatever
  // the session holds.
  repeatable = true;
  ExprPtr expr;
  try {
    expr = ParseExpression(ToUtf8(code ? code : ""));
  } catch (const SyntaxError& err) {
    // The call text is not loaded code: no place in it is reported.
    s.SetError(Format(text::kSyntax, err.detail), SourcePos());
    return 0.0;
  }
  Value v;
  try {
    v = s.interp.Evaluate(*expr);
  } catch (const RuntimeError& err) {
    // Asked after a failure too: a division by zero may come out the same again, whereas an error
    // caused by a used-up shared budget depends on the calls before it.
    repeatable = s.interp.LastRunRepeatable();
    s.SetError(err.text, err.pos);
    return 0.0;
  }
  repeatable = s.interp.LastRunRepeatable();
  switch (v.type()) {
    case Value::Number: return v.number();
    case Value::Boolean: return v.boolean() ? -1.0 : 0.0;
    case Value::String: {
      // A text result is delivered both ways: "12.5" leaves the text in strResult and returns
      // 12.5, while "abc" leaves the text and returns 0.
      s.strResult = v.string();
      double d = 0;
      return TextToNumber(v.string(), d) ? d : 0.0;
    }
    default: return 0.0;
  }
}

}  // namespace

extern "C" double VOSPA_Execute(int session, const char* code)
{
  return WithSession(session, 0.0, [&](Engine&, Session& s) {
    // Required by Run but not used here: this export always evaluates, and neither reads nor fills
    // the remembered outcomes.
    bool repeatable = false;
    return Run(s, code, repeatable);
  });
}

extern "C" double VOSPA_ExecuteRemembered(int session, const char* code)
{
  return WithSession(session, 0.0, [&](Engine&, Session& s) {
    // Outcomes are dropped as a whole at the first remembered call after the version has moved,
    // since it is not recorded which variables an outcome depended on.
    if (s.rememberedVersion != s.interp.StateVersion()) {
      s.remembered.clear();
      s.rememberedBytes = 0;
      s.rememberedVersion = s.interp.StateVersion();
    }
    const std::string key = code ? code : "";
    const auto it = s.remembered.find(key);
    if (it != s.remembered.end()) {
      const Outcome& o = it->second;
      // Puts the session into the state Run would have left, so that VOSPA_GetLastError and
      // VOSPA_GetStrResult answer as after a real evaluation. Nothing runs, so no steps are
      // charged.
      s.error = o.error;
      s.line = o.line;
      s.column = o.column;
      s.strResult = o.strResult;
      return o.number;
    }
    bool repeatable = false;
    const double number = Run(s, code, repeatable);
    const std::size_t bytes = key.size() + s.strResult.size() + s.error.size() + sizeof(Outcome);
    // The version is compared again after the run: a call that changed a global has moved it, and
    // replaying its outcome would leave that change out. When the limit is reached nothing is
    // evicted; further texts simply run each time until the version changes.
    if (repeatable && s.interp.StateVersion() == s.rememberedVersion &&
        s.rememberedBytes + bytes <= kMaxRememberedBytes) {
      s.remembered.emplace(key, Outcome{number, s.strResult, s.error, s.line, s.column});
      s.rememberedBytes += bytes;
    }
    return number;
  });
}

extern "C" const char* VOSPA_GetStrResult(int session)
{
  return WithSession<const char*>(session, nullptr, [](Engine&, Session& s) { return s.strResult.c_str(); });
}

extern "C" int VOSPA_SetStepBudget(int session, long steps)
{
  return WithSession(session, 0, [&](Engine&, Session& s) {
    s.interp.SetStepBudget(steps);
    return 1;
  });
}

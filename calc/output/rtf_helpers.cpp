/*
 * Sends the report writer's generator calls through one exchangeable table of functions and adds a
 * version check and text helpers. CheckRtfVersion and RtfKeyProbe fetch the table at every call,
 * so a newly set one takes effect at once. RtfLiteral calls the library directly, whatever table
 * is set. The current table is one pointer for the whole process, without a lock.
 */
#include "rtf_helpers.h"

#include "C1Exception.h"
#include "C1Ostrel.h"

#include <windows.h>

#include <charconv>
#include <cstring>

namespace
{
// The entries are matched by position, so their order must follow the members of SRtfGenerator.
const SRtfGenerator kPloven = {PLOVEN_1, PLOVEN_2, PLOVEN_7, PLOVEN_11, PLOVEN_12,
                               PLOVEN_13, PLOVEN_14, PLOVEN_18, PLOVEN_23, PLOVEN_35, PLOVEN_42};
const SRtfGenerator* g_pGenerator = &kPloven;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

const SRtfGenerator& GetRtfGenerator() { return *g_pGenerator; }

void SetRtfGenerator(const SRtfGenerator* generator)
{
  g_pGenerator = generator ? generator : &kPloven;
}

CString RtfLiteral(const char* text)
{
  return CString(PlovenLiteralText(text ? text : "").c_str());
}

double RtfVersionOfAnswer(const char* answer)
{
  if (!answer || std::strlen(answer) < 2)
    return 0.0;
  // Skips the first character whatever it is; text after the number is ignored.
  const char* first = answer + 1;
  const char* last = first + std::strlen(first);
  double version = 0.0;
  // from_chars reads the number in the "C" form whatever the process locale
  const auto res = std::from_chars(first, last, version);
  if (res.ec != std::errc())
    return 0.0;
  return version;
}

bool CheckRtfVersion(C1Ostrel* pOstrel, double minVersion, bool stop)
{
  char answer[256] = {};
  GetRtfGenerator().pKeyValue("Velk-Version/ploven", answer, sizeof answer);
  // Ends the text even if the generator filled the whole buffer.
  answer[sizeof answer - 1] = 0;
  const double version = RtfVersionOfAnswer(answer);
  CString line;
  line.Format("Inf=%s", answer);
  OutputDebugStringA(line);
  line.Format("V=%lf", version);
  OutputDebugStringA(line);
  if (minVersion > version) {
    if (!stop)
      return false;
    // Without a run context the exception below ends the calculation instead.
    if (pOstrel)
      pOstrel->RaiseError("ploven.dll ist nicht korrekt");
    throw C1Exception("ploven.dll ist nicht korrekt");
  }
  return true;
}

void RtfKeyProbe(const char* key)
{
  char empty[1] = {};
  GetRtfGenerator().pKeyValue(key ? key : "", empty, 0);
}

CString GetTempName(const char* name)
{
  char folder[257] = {};
  const UINT n = GetTempPathA(256, folder);
  // A result of 256 or more means that the path did not fit.
  CString result = (n > 0 && n < 256) ? CString(folder) : CString("/tmp/");
  if (name && *name) {
    const char last = result.IsEmpty() ? 0 : result[result.GetLength() - 1];
    if (last != '/' && last != '\\')
      result += '/';
    result += name;
  }
  return result;
}

int Utf8CharCount(const char* text)
{
  int n = 0;
  for (const char* p = text ? text : ""; *p; ++p)
    if (!IsContinuation(static_cast<unsigned char>(*p)))
      ++n;
  return n;
}

CString Utf8Left(const char* text, int n)
{
  const char* p = text ? text : "";
  int count = 0;
  int i = 0;
  for (; p[i]; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(p[i]))) {
      // Stops only where a new character starts, so the last one keeps all its bytes: "Maßband"
      // with n = 3 gives four bytes.
      if (count == n)
        break;
      ++count;
    }
  }
  return CString(p, i);
}

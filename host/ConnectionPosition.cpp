// The connection positions in the host stand-in.
#include "ConnectionPosition.h"

#include <trelm.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

using CalculatePosition2Fn = unsigned char (*)(int, int, int, unsigned char, int);

const char* const kProgram = "TIRSK";

// A utilisation as the reports show it: rounded up at its third decimal (a value within 1e-9
// above a step stays on it), so that the summary never reads below the report.
double ShownUtilisation(double value)
{
  if (!std::isfinite(value))
    return value;
  const double up = std::ceil((std::fabs(value) - 1e-9) * 1000.0) / 1000.0;
  return up == 0.0 ? 0.0 : std::copysign(up, value);
}

std::string ReportOf(const std::string& path)
{
  if (path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".vkx") == 0)
    return path.substr(0, path.size() - 4) + ".rtf";
  return path + ".rtf";
}

// "H" and a number from 1 to 10.
bool IsModuleKey(const std::string& key)
{
  if (key.size() < 2 || key.size() > 3 || (key[0] != 'H' && key[0] != 'h'))
    return false;
  for (std::size_t i = 1; i < key.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(key[i])))
      return false;
  const int n = std::atoi(key.c_str() + 1);
  return n >= 1 && n <= 10 && key[1] != '0';
}

void PrintLines(const std::string& text, const char* prefix)
{
  std::size_t from = 0;
  while (from < text.size())
  {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos)
      end = text.size();
    if (end > from)
      std::printf("%s%s\n", prefix, text.substr(from, end - from).c_str());
    from = end + 1;
  }
}

}  // namespace

ConnectionMessages ReadConnectionMessages(int hResult)
{
  ConnectionMessages m;
  for (int h = TRELM_FindFirstChild(hResult, "error"); h; h = TRELM_FindNextChild(h, "error"))
  {
    // a plausibility note is a warning: the calculation went on
    const bool bWarning = TRELM_GetIntWithDefault(h, "Warnung", 0, 0) != 0;
    m.lines += std::string(bWarning ? "Warnung: " : "Fehler: ") + TRELM_GetString(h, "Message") + "\n";
    ++(bWarning ? m.nWarnings : m.nErrors);
  }
  return m;
}

void PrintConnectionMessages(const ConnectionMessages& messages)
{
  std::fflush(stdout);
  std::fputs(messages.lines.c_str(), stderr);
}

bool IsConnectionPosition(int hDoc)
{
  const int root = TRELM_GetRootElement(hDoc);
  const int input = TRELM_FindFirstChild(root, "input");
  if (!input)
    return false;
  const char* program = TRELM_GetString(input, "progname");
  if (!program || !*program)
    program = TRELM_GetString(root, "progname");
  return program && std::strcmp(program, kProgram) == 0;
}

bool ConnectionModuleOf(const std::string& text, std::string& module)
{
  std::string key = text;
  const std::size_t n = std::strlen(kProgram);
  if (text.size() > n + 1 && strncasecmp(text.c_str(), kProgram, n) == 0 && (text[n] == '/' || text[n] == '_'))
    key = text.substr(n + 1);
  else if (!IsModuleKey(text) || std::atoi(text.c_str() + 1) < 7)
    return false;   // H1 to H6 alone are the roof's modules
  if (!IsModuleKey(key))
    return false;
  key[0] = 'H';
  module = key;
  return true;
}

int ConnectionSilentCalc(HMODULE library, const std::string& path, int hDoc, bool bReport, int* pErrors,
                         ConnectionMessages* pMessages)
{
  const auto calc2 =
      library ? reinterpret_cast<CalculatePosition2Fn>(::GetProcAddress(library, "CalculatePosition2")) : nullptr;
  if (!calc2)
  {
    TRELM_CloseDoc(hDoc);
    std::fprintf(stderr, "brevanix: CalculatePosition2 der Verbindungen nicht gefunden\n");
    return 2;
  }
  const int root = TRELM_GetRootElement(hDoc);
  const int input = TRELM_FindFirstChild(root, "input");
  // The connection module reads the position's input and loads from "input" and writes a fresh
  // result element; its report goes beside the document.
  TRELM_DeleteAllElements(root, "result");
  const int result = TRELM_AddChildElement(root, "result");
  const bool calculated = calc2(input, input, result, 0, 1) != 0;
  std::string failed = TRELM_GetString(result, "nicht_erfuellt");
  const ConnectionMessages messages = ReadConnectionMessages(result);
  std::string summary;
  for (int h = TRELM_FindFirstChild(result, "result"); h; h = TRELM_FindNextChild(h, "result"))
  {
    char line[256];
    std::snprintf(line, sizeof line, "%s: %.3f\n", TRELM_GetString(h, "Long"), ShownUtilisation(TRELM_GetDouble(h, "Value")));
    summary += line;
  }
  // the largest utilisation over every check the verdict looked at, for the positions whose
  // calculation writes no summary of its own
  if (summary.empty() && TRELM_DoesAttributeExist(result, "max_ausnutzung"))
  {
    char line[64];
    std::snprintf(line, sizeof line, "Größte Ausnutzung: %.3f\n", ShownUtilisation(TRELM_GetDouble(result, "max_ausnutzung")));
    summary = line;
  }
  if (pErrors)
    *pErrors = messages.nErrors;
  if (pMessages)
    *pMessages = messages;
  // A position that is not calculated is not saved: the document stays byte for byte as it was.
  if (calculated && !TRELM_SaveDoc(hDoc))
  {
    TRELM_CloseDoc(hDoc);
    std::fprintf(stderr, "brevanix: %s konnte nicht gespeichert werden\n", path.c_str());
    return 2;
  }
  TRELM_CloseDoc(hDoc);
  // the messages on stderr as "Fehler: …" and "Warnung: …", as a roof's plausibility messages
  if (bReport)
    PrintConnectionMessages(messages);
  if (!calculated)
  {
    if (bReport)
    {
      std::printf("brevanix: %s nicht gerechnet\n", path.c_str());
      if (messages.lines.empty())
        std::printf("keine Ergebnisse\n");
      else
        std::printf("Plausibilitätskontrolle: %d Fehler, %d Warnung(en)\n", messages.nErrors, messages.nWarnings);
    }
    return 1;
  }
  if (bReport)
  {
    std::printf("brevanix: %s gerechnet%s, Bericht %s\n", path.c_str(), failed.empty() ? "" : ", Nachweise nicht erfüllt",
                ReportOf(path).c_str());
    PrintLines(summary, "");
    PrintLines(failed, "nicht erfüllt: ");
  }
  return failed.empty() ? 0 : 3;
}

int ConnectionEmpty(const std::string& module, const std::string& out)
{
  // The frame of a position of the module, as its templates have it; its dialog fills the rest.
  const int doc = TRELM_CreateDoc(out.c_str());
  const int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "progname", kProgram);
  TRELM_SetString(root, "modulename", module.c_str());
  TRELM_SetDouble(root, "version", 2026.01);
  const int info = TRELM_AddChildElement(root, "info");
  TRELM_SetString(info, "progDesc", "Holzverbindungen");
  const int input = TRELM_AddChildElement(root, "input");
  TRELM_SetString(input, "progname", kProgram);
  TRELM_SetString(input, "modulename", module.c_str());
  TRELM_SetString(input, "type", module.c_str());
  TRELM_AddChildElement(input, "anschluss");
  const bool ok = doc && info && input && TRELM_SaveDocAs(doc, out.c_str());
  if (doc)
    TRELM_CloseDoc(doc);
  if (!ok)
    std::fprintf(stderr, "brevanix: %s konnte nicht geschrieben werden\n", out.c_str());
  return ok ? 0 : 1;
}

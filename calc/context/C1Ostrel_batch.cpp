/*
 * Runs the calculation from an input file and an option string instead of a position document. The
 * default constructor starts the report library, reads the keys and then the options, which in
 * quick mode fill m_Quick with files, tasks and parameters. A task name is turned into an index,
 * and the index into the file for a report or text output. OpenIn has to come before ReadIn, which
 * otherwise reports the end of the file. m_bReportOff is cleared when a batch report opens and set
 * again when it closes in quick mode.
 */
#include "C1Ostrel.h"

#include "C1Exception.h"

#include <ploven.h>

#include <windows.h>
#include <winapi_layer.h>

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace
{
bool StartsWithNoCase(const std::string& s, std::size_t pos, const std::string& key)
{
  if (pos + key.size() > s.size())
    return false;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // umlauts have where char is signed.
  for (std::size_t i = 0; i < key.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(s[pos + i])) !=
        std::toupper(static_cast<unsigned char>(key[i])))
      return false;
  return true;
}

// Accepts regular files only, since fopen for reading can succeed on a directory on some systems.
bool IsReadableFile(const char* path)
{
  struct stat st {};
  return path && *path && ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

// Options are written /KEY="value" with a blank before the next option. The key must be
// followed by its '=' (so "/F1" never takes the value of "/F10" or "/F1X"), is compared without
// regard to case, and a quoted value runs to its closing quote, so that it may hold '/' (paths).
CString C1Ostrel::GetOptionValue(const char* options, const char* key)
{
  const std::string s = options ? options : "";
  const std::string k = std::string("/") + (key ? key : "");
  // k holds at least the slash, so a length below 2 means an empty key.
  if (k.size() < 2)
    return CString();
  std::size_t eq = std::string::npos;
  // The first match with its '=' wins. For F1 in /F10="a" /F1="b" the text matches at 0, but a '0'
  // follows, so the search goes on to position 9 and the value is b.
  for (std::size_t pos = 0; pos < s.size(); ++pos) {
    if (!StartsWithNoCase(s, pos, k))
      continue;
    std::size_t e = pos + k.size();
    while (e < s.size() && s[e] == ' ')
      ++e;
    if (e < s.size() && s[e] == '=') {
      eq = e;
      break;
    }
  }
  if (eq == std::string::npos)
    return CString();

  std::size_t v = eq + 1;
  while (v < s.size() && s[v] == ' ')
    ++v;
  std::string value;
  if (v < s.size() && s[v] == '"') {
    // Without a closing quote the value runs to the end of the options.
    const std::size_t close = s.find('"', v + 1);
    value = s.substr(v + 1, close == std::string::npos ? std::string::npos : close - v - 1);
  } else {
    // An unquoted value ends at a blank followed by a slash, so it may hold blanks: /F1=a b /O1=c
    // gives "a b" for F1.
    const std::size_t next = s.find(" /", v);
    value = s.substr(v, next == std::string::npos ? std::string::npos : next - v);
  }
  CString result(value.c_str());
  result.Trim();
  return result;
}

// Looser than GetOptionValue: the pattern may occur anywhere in a part between slashes, the last
// match wins, and quotes stay in the value. For F1, /F1="a" /F1="b" gives "b" with its quotes.
// Without a match, value is left unchanged.
int C1Ostrel::GetOption(const char* options, const char* pattern, CString& value)
{
  CString text(options);
  CString pat(pattern);
  pat.MakeUpper();
  int found = 0;
  int start = 0;
  // Tokenize makes start negative only once no token is left, so the last part is still examined.
  for (CString part = text.Tokenize("/", start); start >= 0; part = text.Tokenize("/", start)) {
    CString upper = part;
    upper.MakeUpper();
    const int eq = part.Find('=');
    if (eq >= 0 && upper.Find(pat) >= 0) {
      value = part.Mid(eq + 1);
      found = 1;
    }
  }
  return found;
}

void C1Ostrel::ParseOptionen(const char* options, SQuickOptionen& quick)
{
  // Reset so that parsing again does not add to the old count. Indices may have gaps: F1 and F3
  // alone give 2, so this is not the highest index in use.
  quick.iAnz = 0;
  CString key;
  for (int i = 1; i <= 31; ++i) {
    key.Format("F%d", i);
    quick.F[i] = GetOptionValue(options, key);
    if (!quick.F[i].IsEmpty())
      ++quick.iAnz;
    key.Format("O%d", i);
    quick.O[i] = GetOptionValue(options, key);
    for (int j = 1; j <= 31; ++j) {
      key.Format("P%d_%d", i, j);
      quick.P[i][j] = GetOptionValue(options, key);
    }
  }
  quick.DateiShortText = GetOptionValue(options, "SHORTTXT");
  quick.Auftrag = GetOptionValue(options, "AUF");
  quick.Position = GetOptionValue(options, "POS");
}

C1Ostrel::C1Ostrel()
{
  m_bBrevanix = 0;
  int started = 0;
  try {
    started = PLOVEN_22();
  } catch (...) {
    RaiseError("Fehler bei velk-init()");
  }
  if (!started)
    RaiseError("Fehler bei velk-init(),  Eingabedatei ?");
  ReadKeys(false);
  ReadOptionen();
  // In quick mode the input file follows from the position name, replacing the answer to
  // "File/fe": "P1" becomes "P1.vk1".
  if (m_Quick.m_iQuickModus)
    m_sFile = m_Quick.Position + ".vk1";
}

FILE* C1Ostrel::OpenIn(const char* path)
{
  if (m_bBrevanix)
    throw C1Exception("C1Ostrel::OpenIn()  m_bBrevanix=true", "debug");
  const CString name = (path && *path) ? CString(path) : m_sFile;
  // Also sets m_pIn to null, so the check below judges this opening and not an earlier one.
  CloseIn();
  if (IsReadableFile(name))
    m_pIn = std::fopen(name, "r");
  if (!m_pIn)
    RaiseError("Eingabedatei kann nicht geöffnet werden");
  return m_pIn;
}

int C1Ostrel::ReadIn(CString& line)
{
  if (m_bBrevanix)
    throw C1Exception("C1Ostrel::ReadIn()  m_bBrevanix=true", "debug");
  line.Empty();
  if (!m_pIn)
    return 0;
  char buffer[258];
  for (;;) {
    if (!std::fgets(buffer, 257, m_pIn))
      return 0;
    // only the line end goes, so that a last line without one keeps its last character
    std::string s(buffer);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
      s.pop_back();
    // Comment lines are skipped without returning. An empty line is not: it comes back as 1 with
    // line empty.
    if (!s.empty() && (s[0] == '*' || s[0] == ';'))
      continue;
    line = s.c_str();
    // Two capitals at the start make a chapter header: "LAST" gives -1, while "L 1" and "A1" give
    // 1.
    const bool chapter = s.size() >= 2 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= 'A' && s[1] <= 'Z';
    return chapter ? -1 : 1;
  }
}

int C1Ostrel::ReadOptionen()
{
  if (m_bBrevanix)
    throw C1Exception("C1Ostrel::ReadIn()  m_bBrevanix=true", "debug");
  char buffer[1024] = {};
  // The mode is the return value of the query; the text in the buffer is not used.
  m_Quick.m_iQuickModus = PLOVEN_23("Option/Quick", buffer, sizeof buffer);
  if (m_Quick.m_iQuickModus == 0)
    return 0;
  m_Quick.m_bReportOff = 1;
  ParseOptionen(ReadKeyValue("Optionen"), m_Quick);
  return m_Quick.m_iQuickModus;
}

void C1Ostrel::InputError(const char* chapter, const char* line)
{
  // Has to come before the exit below, which ends the process without destroying automatic
  // objects, so a context on the stack would not close its files.
  CloseFiles();
  const CString text = CString("Fehler in Eingabedatei ! \nKapitel : ") + chapter + "\nZeile : " + line;
  if (!m_bBrevanix && m_Quick.m_iQuickModus) {
    // A batch run has nobody to show the error to: it says why and fails.
    WriteMessageLog("Korvel", text);
    std::exit(1);
  }
  throw C1Exception(text);
}

// Queries the options again instead of using m_Quick, so it also works when quick mode is off and
// nothing was parsed.
int C1Ostrel::GetOption(const char* pattern, CString& value) const
{
  return GetOption(ReadKeyValue("Optionen"), pattern, value);
}

int C1Ostrel::FindBatchIndex(const char* name) const
{
  // An empty name would otherwise match the first unused task entry. Index 0 is not used for
  // tasks, so it can stand for not found.
  if (!name || !*name)
    return 0;
  for (int i = 1; i <= 31; ++i)
    if (m_Quick.O[i].CompareNoCase(name) == 0)
      return i;
  return 0;
}

CString C1Ostrel::GetBatchFile(const char* name) const
{
  const int i = FindBatchIndex(name);
  return i ? m_Quick.F[i] : CString();
}

int C1Ostrel::OpenBatchReport(const char* name)
{
  return OpenBatchReportAt(FindBatchIndex(name));
}

int C1Ostrel::OpenBatchReportAt(int index)
{
  if (m_Quick.m_iQuickModus <= 0 || index < 1 || index > 31 || m_Quick.F[index].IsEmpty())
    return 0;
  const CString file = m_Quick.F[index] + ".rtf";
  // The last argument holds two strings, each ended by its own zero; the literal's closing zero
  // then marks the end of the list.
  const int opened = PLOVEN_1(file, 0, 1, 1, "nologo\0nohead\0");
  if (opened)
    m_Quick.m_bReportOff = 0;
  return opened;
}

// The stream is not recorded in the context, so CloseFiles does not reach it and the caller has to
// close it. Null means an unknown task, an entry without a file, or a failed opening.
FILE* C1Ostrel::OpenBatchText(const char* name) const
{
  const CString file = GetBatchFile(name);
  if (file.IsEmpty())
    return nullptr;
  return std::fopen(file + ".txt", "w");
}

int C1Ostrel::CloseBatchReport()
{
  const int closed = PLOVEN_2(0);
  // Outside quick mode the flag keeps its value.
  if (m_Quick.m_iQuickModus >= 1)
    m_Quick.m_bReportOff = 1;
  return closed;
}

// Test support of the load take-over: a project folder made the current folder, a position of
// the tests' own, and builders of source documents with actions and exported reactions.
#pragma once

#include "CBaseData.h"
#include "ostrel_test_support.h"

#include <trelm.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// The entries of a framework array, for comparing with a list of expected values.
template <class T, class A>
std::vector<T> ToVector(const CArray<T, A>& a)
{
  std::vector<T> v;
  for (int i = 0; i < a.GetSize(); ++i)
    v.push_back(a[i]);
  return v;
}

inline std::vector<std::string> ToVector(const CStringArray& a)
{
  std::vector<std::string> v;
  for (int i = 0; i < a.GetSize(); ++i)
    v.push_back(std::string(a[i]));
  return v;
}

// A temporary project folder that is the current folder while it lives.
class ProjectFolder : public TempFolder
{
public:
  ProjectFolder() : m_old(std::filesystem::current_path()) { std::filesystem::current_path(Path()); }
  ~ProjectFolder() { std::filesystem::current_path(m_old); }

private:
  std::filesystem::path m_old;
};

// A destination position: its document (not saved) has the given program and module and the
// load standard in "input\lastUeberlagerung".
class TakeOverPos : public CBaseData
{
public:
  explicit TakeOverPos(const char* prog = "DOZA", const char* module = "H3", int nLKNorm = 4)
  {
    m_hDoc = TRELM_CreateDoc("root");
    const int root = TRELM_GetRootElement(m_hDoc);
    TRELM_SetString(root, "progname", prog);
    TRELM_SetString(root, "modulename", module);
    TRELM_SetInt(TRELM_AddChildElement(root, "info"), "lknorm", nLKNorm);
    TRELM_SetInt(TRELM_AddChildElement(TRELM_AddChildElement(root, "input"), "lastUeberlagerung"), "lknorm", nLKNorm);
    m_nLKNorm = nLKNorm;
    m_LKData.SetNorm(nLKNorm);
  }
  ~TakeOverPos() override
  {
    if (m_hDoc)
      TRELM_CloseDoc(m_hDoc);
  }
  bool CheckPlausibilityClassic(CStringArray&, int) override { return true; }

  // The owner's action with that number, or null.
  const CLKData::LK_EinwType* Action(int nNumber) const
  {
    for (int i = 0; i < m_LKData.m_arrEinw.GetSize(); ++i)
      if (m_LKData.m_arrEinw[i].einw == nNumber)
        return &m_LKData.m_arrEinw[i];
    return nullptr;
  }
};

// One action of a source document.
struct SourceAction
{
  int einw;
  int group;  // load group of the generator
  int category;
  int alt;    // alternative group
  const char* desc;
};

// A source position being written: root with program and module, actions where its kind keeps
// them ("export_einw" for roofs, else "input"), exported support folders.
class SourceDoc
{
public:
  SourceDoc(const char* prog, const char* module)
  {
    m_hDoc = TRELM_CreateDoc("root");
    m_hRoot = TRELM_GetRootElement(m_hDoc);
    TRELM_SetString(m_hRoot, "progname", prog);
    TRELM_SetString(m_hRoot, "modulename", module);
    TRELM_AddChildElement(m_hRoot, "info");
    m_hInput = TRELM_AddChildElement(m_hRoot, "input");
    CString kind = CString(prog) + module;
    kind.MakeLower();
    m_hActions = kind.Left(4) == "doza" ? TRELM_AddChildElement(m_hRoot, "export_einw") : m_hInput;
    m_hExports = TRELM_AddChildElement(m_hRoot, "exports");
  }
  ~SourceDoc() { TRELM_CloseDoc(m_hDoc); }
  SourceDoc(const SourceDoc&) = delete;
  SourceDoc& operator=(const SourceDoc&) = delete;

  SourceDoc& Act(const SourceAction& a)
  {
    int lu = TRELM_FindFirstChild(m_hActions, "lastUeberlagerung");
    if (!lu) {
      lu = TRELM_AddChildElement(m_hActions, "lastUeberlagerung");
      TRELM_SetInt(lu, "version", 2);
      TRELM_SetInt(lu, "lknorm", 4);
      TRELM_AddChildElement(lu, "einwirkungen");
    }
    const int e = TRELM_AddChildElement(TRELM_FindFirstChild(lu, "einwirkungen"), "einwirkung");
    TRELM_SetInt(e, "einw", a.einw);
    TRELM_SetInt(e, "indexGruppeHHHH", a.group);
    TRELM_SetInt(e, "indexGruppe", a.group);
    TRELM_SetInt(e, "indexKategorie", a.category);
    TRELM_SetInt(e, "alternativgruppe", a.alt);
    TRELM_SetString(e, "desc", a.desc);
    return *this;
  }
  int Folder(int hParent, const char* desc)
  {
    const int f = TRELM_AddChildElement(hParent ? hParent : m_hExports, "folder");
    TRELM_SetString(f, "desc", desc);
    return f;
  }
  static void Value(int hFolder, const char* desc, double v, const char* unit)
  {
    const int e = TRELM_AddChildElement(hFolder, "value");
    TRELM_SetString(e, "desc", desc);
    TRELM_SetDouble(e, "val", v);
    TRELM_SetString(e, "unit", unit);
  }
  // "max", "min", "(g)", "(max-g)", "(min-g)" values of one direction and action folder.
  void Reaction(int hDirection, const char* action, const char* letter, double mx, double mn, const char* unit = "kN")
  {
    const int f = Folder(hDirection, action);
    Value(f, (CString("max ") + letter), mx, unit);
    Value(f, (CString("min ") + letter), mn, unit);
  }
  void Save(const std::string& path) const { TRELM_SaveDocAs(m_hDoc, path.c_str()); }

  int m_hDoc, m_hRoot, m_hInput, m_hActions, m_hExports;
};

// The child "folder" of that description, 0 for none.
inline int ChildWithDesc(int hParent, const char* desc)
{
  for (int f = TRELM_FindFirstChild(hParent, "folder"); f; f = TRELM_FindNextChild(f, "folder"))
    if (CString(TRELM_GetString(f, "desc")) == desc)
      return f;
  return 0;
}

// Names the supports of a position file A, B, C … so that each exports its own folder; whether
// the file was saved.
inline bool NameSupportsDistinctly(const std::string& path)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  const int syst = TRELM_GetHandleByPath(doc, "input\\syst");
  char name = 'A';
  for (int b = TRELM_FindFirstChild(syst, "bauteil"); b; b = TRELM_FindNextChild(b, "bauteil"))
    for (int l = TRELM_FindFirstChild(b, "lager"); l; l = TRELM_FindNextChild(l, "lager"))
      TRELM_SetString(l, "desc", std::string(1, name++).c_str());
  const bool saved = TRELM_SaveDoc(doc) == 1;
  TRELM_CloseDoc(doc);
  return saved;
}

// Gives the rafters of a position file their full section over the supports (no notch depth),
// so that they are of one stiffness as a hand calculation takes them; whether the file was saved.
inline bool WithoutNotches(const std::string& path)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  const int quer = TRELM_GetHandleByPath(doc, "input\\quer");
  const bool saved = quer && TRELM_SetDouble(quer, "t", 0.0) && TRELM_SaveDoc(doc) == 1;
  TRELM_CloseDoc(doc);
  return saved;
}

#ifdef OSTREL_BUILD_ROOT
// Runs "brevanix silentcalc FILE" in the folder; the exit status and the message log.
inline int SilentCalc(const std::string& folder, const std::string& file, bool bDeveloper, std::string* pErr = nullptr)
{
  const std::string program = std::string(OSTREL_BUILD_ROOT) + "/bin/brevanix";
  const std::string err = folder + "/.stderr";
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0)
      ::_exit(127);
    const int out = ::open("/dev/null", O_WRONLY);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, 1);
    ::dup2(e, 2);
    ::setenv("OSTREL_REGISTRY", (folder + "/.registry.xml").c_str(), 1);
    if (bDeveloper)
      ::setenv("OSTRELUSER", "developer", 1);
    else
      ::unsetenv("OSTRELUSER");
    ::execl(program.c_str(), program.c_str(), "silentcalc", file.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (pErr) {
    std::ifstream in(err);
    *pErr = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::remove(err);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

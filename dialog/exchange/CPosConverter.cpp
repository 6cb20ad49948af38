#include "CPosConverter.h"

#include "toolbox_folders.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

namespace {

constexpr int kMissing = -999999;
// The older roof program, whose dialog library calculates the older standards.
constexpr const char* kOlderRoofProgram = "PRANDEL";

bool FileExists(const CString& path)
{
  struct stat st;
  return ::stat(path, &st) == 0;
}

void LogConversion(LPCTSTR pszPath, LPCTSTR pszWhat)
{
  CString text;
  text.Format("Position \"%s\" nicht umgesetzt: %s", pszPath ? pszPath : "", pszWhat);
  WriteMessageLog("CPosConverter", text);
}

// Opens the document at the path for a conversion: the store reads the file into memory, so
// every change is made on that copy and reaches the file only through a complete save, which
// replaces the file in one step. A damaged or missing file is refused and left as it was.
int OpenForConversion(LPCTSTR pszPath)
{
  int hDoc = TRELM_OpenDoc(pszPath);
  if (!hDoc)
    LogConversion(pszPath, "die Datei ist kein lesbares Positionsdokument");
  else if (!TRELM_GetRootElement(hDoc)) {
    LogConversion(pszPath, "das Dokument hat kein Wurzelelement");
    TRELM_CloseDoc(hDoc);
    hDoc = 0;
  }
  return hDoc;
}

// Saves the changed copy over the file when every change was made; closes the document.
void SaveConversion(int hDoc, LPCTSTR pszPath, bool bComplete)
{
  if (!bComplete)
    LogConversion(pszPath, "das Dokument ließ sich nicht vollständig ändern");
  else if (!TRELM_SaveDoc(hDoc))
    LogConversion(pszPath, "das Dokument ließ sich nicht speichern");
  TRELM_CloseDoc(hDoc);
}

bool SetRootString(int hDoc, LPCTSTR pszName, LPCTSTR pszValue)
{
  return TRELM_SetString(TRELM_GetRootElement(hDoc), pszName, pszValue) == 1;
}

// Rewrites a roof document for the older roof program: program, standard 5, sub-module by roof type.
bool WriteOlderRoof(int hDoc)
{
  int roofType = TRELM_GetIntByPath(hDoc, "input\\steu", "dachtyp", kMissing);
  return SetRootString(hDoc, "progname", kOlderRoofProgram) && TRELM_SetIntByPath(hDoc, "info", "norm", 5) == 1 &&
         SetRootString(hDoc, "modulename", CPosConverter::RoofModuleOfType(roofType));
}

// The path with its extension (from the last dot of the file name) replaced by a suffix.
CString ReplaceExtension(const CString& path, LPCTSTR pszSuffix)
{
  int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  int dot = path.ReverseFind('.');
  return (dot > slash ? path.Left(dot) : path) + pszSuffix;
}

// A decisive int's values [lo, hi] and the sub-module they give.
struct ModuleCase
{
  int lo, hi;
  const char* module;
};

// What a table-driven converter writes.
struct ModuleRule
{
  const char* progName;            // program written; null keeps the program
  bool bMark;                      // marks the position converted
  bool bGuarded;                   // only when "bModularisieren" of "info" exists and is 0
  const char* path;                // element of the decisive int; null for a fixed sub-module
  const char* attr;                // the decisive int
  ModuleCase cases[4];             // value ranges and their sub-modules, up to the first null
  const char* otherwise;           // sub-module of any other value (also of a missing one)
};

}  // namespace

class CPosConverter::CRoofConverter : public CPosConverter::CBaseConverter
{
public:
  explicit CRoofConverter(const CPosConverter& owner) : m_owner(owner) {}
  void Convert(LPCTSTR pszPath) override
  {
    int hDoc = OpenForConversion(pszPath);
    if (!hDoc)
      return;
    int norm = TRELM_GetIntByPath(hDoc, "info", "norm", kMissing);
    CString library = m_owner.GetInstallRoot() + "/prog/Sutlow.dll";
    if (FileExists(library) && norm != 3 && norm != 4 && norm != 5 && norm != 32)
      SaveConversion(hDoc, pszPath, WriteOlderRoof(hDoc));
    else
      TRELM_CloseDoc(hDoc);
  }

private:
  const CPosConverter& m_owner;
};

class CPosConverter::CLegacyRoofConverter : public CPosConverter::CBaseConverter
{
public:
  void Convert(LPCTSTR pszPath) override
  {
    if (int hDoc = OpenForConversion(pszPath))
      SaveConversion(hDoc, pszPath, WriteOlderRoof(hDoc));
  }
};

class CPosConverter::CTimberJointConverter : public CPosConverter::CBaseConverter
{
public:
  // The older two-letter sub-modules in the order of the connection types H1 to H7.
  static constexpr const char* kOlderKinds[7] = {"AH", "BV", "DK", "LA", "SB", "VS", "AL"};

  void Convert(LPCTSTR pszPath) override
  {
    int hDoc = OpenForConversion(pszPath);
    if (!hDoc)
      return;
    MarkPositionModularised(hDoc);
    CString older = TRELM_GetString(TRELM_GetRootElement(hDoc), "modulename");
    CString module;
    for (int i = 0; i < 7; ++i)
      if (older == kOlderKinds[i])
        module.Format("H%d", i + 1);
    SaveConversion(hDoc, pszPath, SetRootString(hDoc, "modulename", module));
  }
};

class CPosConverter::CCorbelConverter : public CPosConverter::CBaseConverter
{
public:
  static constexpr const char* kCorbel = "H1";  // the corbel ("Konsole")
  static constexpr const char* kBeam = "H2";    // the beam ("Balken")

  void Convert(LPCTSTR pszPath) override
  {
    int hDoc = OpenForConversion(pszPath);
    if (!hDoc)
      return;
    bool bCorbel = TRELM_GetIntByPath(hDoc, "input\\geom", "mitkonsole", kMissing) != 0;
    bool bBeam = TRELM_GetIntByPath(hDoc, "input\\geom", "mitbalken", kMissing) != 0;
    if (!(bCorbel && bBeam)) {
      bool bDone = true;
      if (bCorbel || bBeam)
        bDone = SetRootString(hDoc, "modulename", bCorbel ? kCorbel : kBeam);
      SaveConversion(hDoc, pszPath, bDone);
      return;
    }
    Split(hDoc, pszPath);
  }

private:
  // Both parts: a corbel and a beam position beside the old file, which goes only once both were
  // saved. A position already standing under one of the new names is not overwritten.
  static void Split(int hDoc, LPCTSTR pszPath)
  {
    const CString path = pszPath;
    const CString corbel = ReplaceExtension(path, " (konsole).vkx");
    const CString beam = ReplaceExtension(path, " (balken).vkx");
    if (corbel == path || beam == path || FileExists(corbel) || FileExists(beam)) {
      LogConversion(pszPath, "eine Position mit dem Namen der Konsole oder des Balkens besteht schon");
      TRELM_CloseDoc(hDoc);
      return;
    }
    bool bCorbelSaved = SetRootString(hDoc, "modulename", kCorbel) && TRELM_SaveDocAs(hDoc, corbel) == 1;
    bool bBeamSaved = bCorbelSaved && SetRootString(hDoc, "modulename", kBeam) && TRELM_SaveDocAs(hDoc, beam) == 1;
    TRELM_CloseDoc(hDoc);
    if (!bBeamSaved) {
      if (bCorbelSaved)
        std::remove(corbel);
      LogConversion(pszPath, "die Konsole und der Balken ließen sich nicht speichern");
      return;
    }
    std::remove(path);
  }
};

class CPosConverter::CCraneRunwayConverter : public CPosConverter::CBaseConverter
{
public:
  void Convert(LPCTSTR pszPath) override
  {
    // Versions before 2012.019 calculated crane runways by DIN.
    double version = std::atof(m_strVersion);
    if (!(version > 1 && version < 2012.019))
      return;
    int hDoc = OpenForConversion(pszPath);
    if (!hDoc)
      return;
    CString module = TRELM_GetString(TRELM_GetRootElement(hDoc), "modulename");
    SaveConversion(hDoc, pszPath, SetRootString(hDoc, "modulename", module + "DIN"));
  }
};

class CPosConverter::CModuleConverter : public CPosConverter::CBaseConverter
{
public:
  explicit CModuleConverter(const ModuleRule& rule) : m_rule(rule) {}
  void Convert(LPCTSTR pszPath) override
  {
    int hDoc = OpenForConversion(pszPath);
    if (!hDoc)
      return;
    if (m_rule.bGuarded && !NotYetMarked(hDoc)) {
      TRELM_CloseDoc(hDoc);
      return;
    }
    if (m_rule.bMark || m_rule.bGuarded)
      MarkPositionModularised(hDoc);
    bool bDone = !m_rule.progName || SetRootString(hDoc, "progname", m_rule.progName);
    bDone = bDone && SetRootString(hDoc, "modulename", ModuleOf(hDoc));
    SaveConversion(hDoc, pszPath, bDone);
  }

private:
  static bool NotYetMarked(int hDoc)
  {
    int info = TRELM_FindFirstChild(TRELM_GetRootElement(hDoc), "info");
    return TRELM_DoesAttributeExist(info, "bModularisieren") && TRELM_GetInt(info, "bModularisieren") == 0;
  }
  CString ModuleOf(int hDoc) const
  {
    if (!m_rule.path)
      return m_rule.otherwise;
    int value = TRELM_GetIntByPath(hDoc, m_rule.path, m_rule.attr, kMissing);
    for (const ModuleCase& c : m_rule.cases)
      if (c.module && value >= c.lo && value <= c.hi)
        return c.module;
    return m_rule.otherwise;
  }

  const ModuleRule m_rule;
};

class CPosConverter::CNullConverter : public CPosConverter::CBaseConverter
{
};

namespace {

// The converter kinds of the table.
enum class Kind
{
  Roof,
  LegacyRoof,
  TimberJoint,
  Corbel,
  CraneRunway,
  Module,
  Null,
};

// Rules of the table-driven kinds. Sub-module names are those of the program concerned.
constexpr ModuleRule kFooting{nullptr, false, false, "input\\geom", "form",
                          {{0, 0, "H1"}, {1, 1, "H2"}, {2, 2, "H3"}, {3, 3, "H4"}}, ""};
constexpr ModuleRule kFixedH1{nullptr, false, false, nullptr, nullptr, {}, "H1"};
// Strip footings move to the footing program.
constexpr ModuleRule kStripFooting{"FUND", false, false, "input\\steu", "system",
                               {{0, 0, "H5"}, {1, 1, "H6"}, {2, 2, "H7"}}, ""};
// Retaining walls: the cantilever wall (3) and the gravity walls (0 to 2, 4).
constexpr ModuleRule kRetainingWall{nullptr, false, false, "input\\steu", "berart",
                                {{3, 3, "H2"}, {0, 2, "H1"}, {4, 4, "H1"}}, ""};
// Walls: the full (0) and the simplified (1) method.
constexpr ModuleRule kWall{nullptr, false, false, "input\\nago", "vereinfacht", {{0, 0, "H1"}, {1, 1, "H2"}}, ""};
constexpr ModuleRule kSteelMember{nullptr, false, false, nullptr, nullptr, {}, "EC3"};
constexpr ModuleRule kMarkedH1{nullptr, true, false, nullptr, nullptr, {}, "H1"};
// Section design: a cross-section type above 1 is the second sub-module.
constexpr ModuleRule kSectionDesign{nullptr, true, false, "input\\system", "Querschnitt", {{2, INT_MAX, "H2"}}, "H1"};
// Punching shear: type 0 is the first sub-module, any other (also a missing one) the second.
constexpr ModuleRule kPunchingShear{nullptr, true, false, "input\\system", "Typ", {{0, 0, "H1"}}, "H2"};
constexpr ModuleRule kGuardedH1{nullptr, true, true, nullptr, nullptr, {}, "H1"};
constexpr ModuleRule kGuardedEC3{nullptr, true, true, nullptr, nullptr, {}, "EC3"};

struct KeyRow
{
  const char* key;   // "progname" followed by "modulename"
  const char* kind;  // the converter kind's class name
  Kind kindOf;
  const ModuleRule* rule;
};

// Every registered key with its converter kind; each key gets its own converter object.
// The current roof program's valley rafter "DOZAH6" exists only in the current program and is
// not registered, so current valley-rafter positions are never sent to the older program.
constexpr KeyRow kKeys[] = {
    {"DOZA", "CRoofConverter", Kind::Roof, nullptr},
    {"DOZAH1", "CRoofConverter", Kind::Roof, nullptr},
    {"DOZAH2", "CRoofConverter", Kind::Roof, nullptr},
    {"DOZAH3", "CRoofConverter", Kind::Roof, nullptr},
    {"DOZAH4", "CRoofConverter", Kind::Roof, nullptr},
    {"DOZAH5", "CRoofConverter", Kind::Roof, nullptr},
    {"DACH", "CLegacyRoofConverter", Kind::LegacyRoof, nullptr},
    {"DACHH1", "CLegacyRoofConverter", Kind::LegacyRoof, nullptr},
    {"DACHH2", "CLegacyRoofConverter", Kind::LegacyRoof, nullptr},
    {"DACHH3", "CLegacyRoofConverter", Kind::LegacyRoof, nullptr},
    {"DACHH4", "CLegacyRoofConverter", Kind::LegacyRoof, nullptr},
    {"DACHH5", "CLegacyRoofConverter", Kind::LegacyRoof, nullptr},
    {"DACHH6", "CLegacyRoofConverter", Kind::LegacyRoof, nullptr},
    // Older timber-connection kinds: hanger, lap joint, dowel circle, splice plates, slotted-in
    // plate, step joint, beam support.
    {"TIRSKAH", "CTimberJointConverter", Kind::TimberJoint, nullptr},
    {"TIRSKBV", "CTimberJointConverter", Kind::TimberJoint, nullptr},
    {"TIRSKDK", "CTimberJointConverter", Kind::TimberJoint, nullptr},
    {"TIRSKLA", "CTimberJointConverter", Kind::TimberJoint, nullptr},
    {"TIRSKSB", "CTimberJointConverter", Kind::TimberJoint, nullptr},
    {"TIRSKVS", "CTimberJointConverter", Kind::TimberJoint, nullptr},
    {"TIRSKAL", "CTimberJointConverter", Kind::TimberJoint, nullptr},
    {"BEKO", "CCorbelConverter", Kind::Corbel, nullptr},
    {"KRANH1", "CCraneRunwayConverter", Kind::CraneRunway, nullptr},
    {"KRANH2", "CCraneRunwayConverter", Kind::CraneRunway, nullptr},
    {"DECK", "CNullConverter", Kind::Null, nullptr},
    {"INHALT", "CNullConverter", Kind::Null, nullptr},
    {"FUND", "CFootingConverter", Kind::Module, &kFooting},
    {"FUNDK", "CFootingConverter2", Kind::Module, &kFixedH1},
    {"FUNDZ", "CFootingConverter3", Kind::Module, &kFixedH1},
    {"TREP", "CStairConverter", Kind::Module, &kFixedH1},
    {"STRF", "CStripFootingConverter", Kind::Module, &kStripFooting},
    {"STUETZ", "CRetainingWallConverter", Kind::Module, &kRetainingWall},
    {"WAND", "CWallConverter", Kind::Module, &kWall},
    {"STTR", "CSteelMemberConverter", Kind::Module, &kSteelMember},
    {"STST", "CSteelMemberConverter", Kind::Module, &kSteelMember},
    {"BESTU", "CConcreteColumnConverter", Kind::Module, &kMarkedH1},
    {"HOSTU", "CTimberColumnConverter", Kind::Module, &kMarkedH1},
    {"BEBAL", "CConcreteBeamConverter", Kind::Module, &kMarkedH1},
    {"HOBAL", "CTimberBeamConverter", Kind::Module, &kMarkedH1},
    {"PLATTE", "CSlabConverter", Kind::Module, &kMarkedH1},
    {"VARQ", "CVariableSectionConverter", Kind::Module, &kMarkedH1},
    {"QUERNW", "CSectionDesignConverter", Kind::Module, &kSectionDesign},
    {"DURCHS", "CPunchingShearConverter", Kind::Module, &kPunchingShear},
    // Current sub-modules whose positions were written before the mark existed.
    {"BESTUH1", "CConcreteColumnConverter2", Kind::Module, &kGuardedH1},
    {"HOSTUH1", "CTimberColumnConverter2", Kind::Module, &kGuardedH1},
    {"STSTEC3", "CSteelColumnConverter", Kind::Module, &kGuardedEC3},
    {"BEWANDH1", "CConcreteWallConverter", Kind::Module, &kGuardedH1},
};

}  // namespace

CString CPosConverter::RoofModuleOfType(int nRoofType)
{
  switch (nRoofType) {
  case 0: return "H4";  // single rafter
  case 1: return "H2";  // purlin roof
  case 2: return "H3";  // rafter roof
  case 3:
  case 4: return "H1";  // collar-beam roofs
  case 5: return "H5";  // hip rafter
  case 6: return "H6";  // valley rafter
  default: return "";
  }
}

CPosConverter::CPosConverter() : m_strInstallRoot(GetInstallRootDir())
{
  for (const KeyRow& row : kKeys) {
    std::unique_ptr<CBaseConverter> converter;
    switch (row.kindOf) {
    case Kind::Roof: converter = std::make_unique<CRoofConverter>(*this); break;
    case Kind::LegacyRoof: converter = std::make_unique<CLegacyRoofConverter>(); break;
    case Kind::TimberJoint: converter = std::make_unique<CTimberJointConverter>(); break;
    case Kind::Corbel: converter = std::make_unique<CCorbelConverter>(); break;
    case Kind::CraneRunway: converter = std::make_unique<CCraneRunwayConverter>(); break;
    case Kind::Module: converter = std::make_unique<CModuleConverter>(*row.rule); break;
    case Kind::Null: converter = std::make_unique<CNullConverter>(); break;
    }
    Register(row.key, row.kind, std::move(converter));
  }
}

CPosConverter::~CPosConverter() = default;

void CPosConverter::Register(LPCTSTR pszKey, LPCTSTR pszKind, std::unique_ptr<CBaseConverter> converter)
{
  m_map[CString(pszKey)] = Registered{std::move(converter), pszKind};
}

namespace {
CString KeyOf(LPCTSTR pszProgName, LPCTSTR pszModuleName)
{
  CString key;
  key.Format("%s%s", pszProgName ? pszProgName : "", pszModuleName ? pszModuleName : "");
  return key;
}
}  // namespace

bool CPosConverter::IsRegistered(LPCTSTR pszProgName, LPCTSTR pszModuleName) const
{
  return m_map.count(KeyOf(pszProgName, pszModuleName)) != 0;
}

CString CPosConverter::GetConverterKind(LPCTSTR pszProgName, LPCTSTR pszModuleName) const
{
  auto it = m_map.find(KeyOf(pszProgName, pszModuleName));
  return it == m_map.end() ? CString() : it->second.kind;
}

bool CPosConverter::Convert(LPCTSTR pszPath, LPCTSTR pszProgName, LPCTSTR pszModuleName, LPCTSTR pszVersion)
{
  auto it = m_map.find(KeyOf(pszProgName, pszModuleName));
  if (it == m_map.end())
    return false;
  it->second.converter->m_strVersion = pszVersion ? pszVersion : "";
  it->second.converter->Convert(pszPath);
  return true;
}

void MarkPositionModularised(int hDoc)
{
  int root = TRELM_GetRootElement(hDoc);
  int info = TRELM_FindFirstChild(root, "info");
  if (info)
    TRELM_SetInt(info, "bModularisieren", 1);
}

CPosConverter& GetPosConverter()
{
  static CPosConverter converter;
  return converter;
}

// The editor's document calculation and its RTF printout: the imported values, the calculation
// events, the formulas and the export values of a page; the page merged with the printout
// template's header tables and written through the report generator.
#include "CPelagonSubData.h"

#include "CBaseData.h"
#include "CDouble.h"
#include "CLibraryHandles.h"
#include "CPelagonRichEditCtrl.h"
#include "CRegSettings.h"
#include "RtfTableMap.h"
#include "formula_text.h"
#include "printout_rtf.h"

#include <ploven.h>
#include <sarnik.h>
#include <winapi_layer.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_Pelagon", "RichEditCtrl", pszText); }

// The report generator's operations of the printout, bound by ordinal once.
struct Printout
{
  PLOVEN_START start = nullptr;
  PLOVEN_OUTPUTFILE output = nullptr;
  PLOVEN_OPEN open = nullptr;
  PLOVEN_KEYVALUE keyValue = nullptr;
  PLOVEN_RAWRTF raw = nullptr;
  PLOVEN_CLOSE close = nullptr;
  bool ok = false;
};

const Printout& Generator()
{
  return CLibraryHandles::Bound<Printout>("Ploven.dll", [](HMODULE h, Printout& g) {
    auto bind = [h](int n) { return GetProcAddress(h, MAKEINTRESOURCEA(n)); };
    g.start = reinterpret_cast<PLOVEN_START>(bind(PLOVEN_ORD_START));
    g.output = reinterpret_cast<PLOVEN_OUTPUTFILE>(bind(PLOVEN_ORD_OUTPUTFILE));
    g.open = reinterpret_cast<PLOVEN_OPEN>(bind(PLOVEN_ORD_OPEN));
    g.keyValue = reinterpret_cast<PLOVEN_KEYVALUE>(bind(PLOVEN_ORD_KEYVALUE));
    g.raw = reinterpret_cast<PLOVEN_RAWRTF>(bind(PLOVEN_ORD_RAWRTF));
    g.close = reinterpret_cast<PLOVEN_CLOSE>(bind(PLOVEN_ORD_CLOSE));
    return g.start && g.output && g.open && g.keyValue && g.raw && g.close;
  });
}

bool ReadWholeFile(const CString& path, std::string& bytes)
{
  struct stat st{};
  if (path.IsEmpty() || ::stat(path, &st) != 0 || !S_ISREG(st.st_mode))
    return false;
  std::ifstream in(path.str(), std::ios::binary);
  if (!in)
    return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The header tables of a report as the generator opens it: the target of a page whose template
// cannot be read.
std::string GeneratorHeaderTables()
{
  const Printout& g = Generator();
  if (!g.ok)
    return std::string();
  std::string buffer(16384, '\0');
  if (!g.keyValue("gets/HeaderTables", buffer.data(), static_cast<int>(buffer.size())))
    return std::string();
  buffer.resize(strnlen(buffer.data(), buffer.size()));
  return buffer;
}

struct TableKind
{
  const char* word;
  std::vector<const char*> references;
  std::unique_ptr<CRtfTableMap> (*make)();
};

template <class T>
std::unique_ptr<CRtfTableMap> Make()
{
  return std::make_unique<T>();
}

}  // namespace

// ---- Calculation

int CalculateDocument(RtfBufferList& pages, unsigned long crFormula, CPelagonSubData* pData, CString* pRefusal)
{
  if (!pData || !pData->m_pOwner)
    return 0;
  // A page beyond the limits of its tables or formulas is not calculated, and stays as it is.
  const auto refuse = [pRefusal](const CString& refusal) {
    if (pRefusal)
      *pRefusal = refusal;
    else
      MessageBoxA(0, refusal, nullptr, MB_OK | MB_ICONSTOP);
    return 0;
  };
  const CString refusal = PageLimitMessage(pages);
  if (!refusal.IsEmpty())
    return refuse(refusal);
  COstrelParser& table = pData->m_pOwner->m_Parser;
  table.Clear();
  pData->RegisterImportedValues(1);
  // The events and the formulas of the calculation share one step budget of the script.
  const CPageScriptBudget budget(pData->GetScriptSession());
  pData->RunDocumentMacro(3);
  CFormulaList list;
  if (!CPelagonRichEditCtrl::EvaluatePageFormulas(pages, crFormula, list, pData->GetScriptSession(), nullptr,
                                                  &table)) {
    return refuse(PageLimitMessage(pages, static_cast<int>(list.size())));
  }
  pData->RunDocumentMacro(4);
  for (int i = 0; i < pData->m_arrExportValues.GetSize();) {
    CVariableDef& v = pData->m_arrExportValues[i];
    v.val = [&] {
      CDouble d;
      d.m_pParser = &table;
      d.SetText(v.varName);
      return d.GetValue();
    }();
    // A value that no longer evaluates cleanly is no longer offered to other positions.
    if (table.m_Warnings.GetSize() > 0)
      pData->m_arrExportValues.RemoveAt(i);
    else
      ++i;
  }
  return 1;
}

void CPelagonSubData::RegisterImportedValues(int bRegisterOnly)
{
  if (!m_pOwner || m_Pages.GetSize() != 1)
    return;
  CArray<ImpVal, const ImpVal&> values;
  m_pOwner->m_VarDef.GetImportedValues(values);
  for (int i = 0; i < values.GetSize(); ++i) {
    const ImpVal& v = values[i];
    const int cut = v.varPath.ReverseFind('\\');
    const CString fullName = (cut >= 0 ? v.varPath.Left(cut + 1) : CString()) + v.varName;
    m_pOwner->m_Parser.SetVariable(fullName, v.desc, v.unit, v.value);
  }
  if (!bRegisterOnly) {
    CFormulaList list;
    CPelagonRichEditCtrl::EvaluatePageFormulas(m_Pages, kFormulaColour, list, m_hScriptSession, nullptr,
                                               &m_pOwner->m_Parser);
  }
}

void CPelagonSubData::RecalculateVariables()
{
  if (m_pOwner)
    m_pOwner->m_VarDef.CalculateVariables();
  RegisterImportedValues(0);
}

// ---- Printout

void PrepareForTemplate(LPCTSTR pszTemplate, RtfBufferList& pages, CString* pHeaderTables)
{
  if (pHeaderTables)
    pHeaderTables->Empty();
  if (pages.GetSize() < 1)
    return;
  std::string templateText;
  if (!ReadWholeFile(pszTemplate ? pszTemplate : "", templateText))
    templateText = GeneratorHeaderTables();
  const CString target = templateText.c_str();

  const TableKind kinds[] = {{"\\colortbl", {"\\cf", "\\cb"}, &Make<CRtfColorTable>},
                             {"\\fonttbl", {"\\f"}, &Make<CRtfFontTable>},
                             {"\\stylesheet", {"\\s"}, &Make<CRtfStyleTable>}};
  for (const TableKind& kind : kinds) {
    std::unique_ptr<CRtfTableMap> page = kind.make(), tpl = kind.make();
    int pageStart = -1, pageEnd = -1, tplStart = -1, tplEnd = -1;
    page->Parse(pages, kind.word, pageStart, pageEnd);
    tpl->Parse(target, kind.word, tplStart, tplEnd);
    if (pageStart >= 0) {
      std::vector<int> oldNumbers, newNumbers;
      for (int i = 0; i < page->GetCount(); ++i) {
        CString key = page->GetKey(i);
        key.Remove('_');
        int match = tpl->Lookup(key);
        if (match < 0) {
          // the entry goes into the printout's header: RTF a reader takes, as the body
          bool changed = false;
          const CString text = CheckedRtfBody(page->GetText(i).str(), changed).c_str();
          match = tpl->AddEntry(tpl->GetFreeNumber(), text, key);
        }
        oldNumbers.push_back(page->GetNumber(i));
        newNumbers.push_back(tpl->GetNumber(match));
      }
      for (const char* word : kind.references)
        RenumberReferences(oldNumbers, newNumbers, word, pages, pageStart, pageEnd);
    }
    if (pHeaderTables && (tplStart >= 0 || tpl->GetCount() > 0)) {
      CString group;
      tpl->Format(group);  // the group word, the entries and the closing brace
      *pHeaderTables += "{" + group;
    }
  }

  std::string text = PageText(pages);
  // The page's own document header goes: the printout has its own, and its tables took the
  // page's entries above. A page from the editor keeps its header up to the generator's mark.
  const std::size_t header = text.find("{\\*\\generator Msftedit");
  if (header != std::string::npos)
    text.erase(0, header);
  else
    text.erase(0, RtfDocumentHeaderEnd(text));
  CString body = text.c_str();
  body.Replace("\\viewkind4", "\\viewkind1");
  body.Replace(Tr("[Seitenumbruch]"), "\\page ");
  body.Replace("/*", "\\v ");
  body.Replace("*/", "\\v0 ");
  body.Replace("\\trowd", "\\trowd\\trkeep");
  // The wave underline of error marks goes, without joining the words around it.
  text = WithoutControlWord(body.str(), "ulwave");
  const std::size_t last = text.rfind('}');
  if (last != std::string::npos)
    text.erase(last, 1);
  SetPageText(pages, text);
}

BOOL ExportDocumentRtf(LPCTSTR pszPath, int bOpen, int nFirstPage, LPCTSTR pszVersion, RtfBufferList& pages)
{
  const Printout& g = Generator();
  if (!pszPath || !*pszPath || pages.GetSize() != 1 || !g.ok)
    return FALSE;
  // The merge with the template's tables is bounded by the page's tables.
  const CString refusal = PageLimitMessage(pages);
  if (!refusal.IsEmpty()) {
    MessageBoxA(0, refusal, nullptr, MB_OK | MB_ICONSTOP);
    return FALSE;
  }
  RtfBufferList copy;
  copy.Assign(pages);
  CString tables;
  PrepareForTemplate(GetRegSettings().Vorlage, copy, &tables);

  g.start();
  const CString name = "Velk-{\\i P}elagon";
  const CString title = "Pelagon";
  const CString version = pszVersion ? CString("V ") + pszVersion : CString();
  const CString path = pszPath;
  // The whole path: a cut one would write another file.
  const CString output = path.Left(std::max(0, path.GetLength() - 4)) + ".rtf";
  g.output(output);
  std::string options = "nologo";
  options += '\0';
  options += std::string("Name=") + name.str() + '\0';
  options += std::string("Titel=") + title.str() + '\0';
  options += std::string("Version=") + version.str() + '\0';
  options += '\0';
  if (!g.open("", 0, bOpen, nFirstPage, options.data()))
    return FALSE;
  // The page's colours, fonts and styles were given numbers of the template's tables; the written
  // header declares all of them.
  if (!tables.IsEmpty()) {
    std::string groups = tables.str();
    g.keyValue("sets/HeaderTables", groups.data(), static_cast<int>(groups.size() + 1));
  }
  bool changed = false;
  const std::string body = CheckedRtfBody(PageText(copy), changed);
  if (changed)
    WriteMessageLog("Pelagon", "Die Druckausgabe der Seite enthielt RTF, das außerhalb des Seitentextes wirkt; es "
                               "wurde entfernt.");
  g.raw(body.c_str());
  const int written = g.close(0);
  struct stat st{};
  return written && ::stat(output, &st) == 0 ? TRUE : FALSE;
}

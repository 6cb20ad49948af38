// pelagon_page: puts a document-editor page into a roof position, and calculates and prints it.
//
//   pelagon_page set POS.vkx PAGE.rtf [SCRIPT.bas]   the file's bytes become the position's only
//                                                    page; with a script file, its text the
//                                                    document script; the position is saved
//   pelagon_page calc POS.vkx OUT.rtf                the document calculation with the position as
//                                                    owner: one line "<kind> <plain text>" per
//                                                    formula of the calculated page, the printout
//                                                    into OUT.rtf, the position saved
//
// Both read the position and save it whole; they hold the claim a silent calculation holds on it
// from its reading to its saving, and a position claimed by a running calculation is refused.
//
// Exit status 0 done, 1 the position has no single editor page or its page was refused (tables or
// formulas beyond the editor's limits), 2 usage and files (a position a calculation holds among them).
#include "CDachData.h"
#include "CPelagonRichEditCtrl.h"
#include "CPelagonSubData.h"
#include "formula_text.h"

#include <file_save.h>
#include <trelm.h>
#include <working_files.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace {

int Usage()
{
  std::fprintf(stderr,
               "usage: pelagon_page set POS.vkx PAGE.rtf [SCRIPT.bas]\n"
               "       pelagon_page calc POS.vkx OUT.rtf\n");
  return 2;
}

int Fail(const std::string& text)
{
  std::fprintf(stderr, "pelagon_page: %s\n", text.c_str());
  return 2;
}

bool ReadFileBytes(const char* path, std::string& bytes)
{
  struct stat st{};
  if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode))
    return false;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The position read into the roof model; 0 (nothing open) when the file is no position document,
// -1 (nothing open, the message given) when its module key does not fit its members.
int OpenPosition(const char* path, CDachData& data)
{
  const int doc = TRELM_OpenDoc(path);
  const int root = doc ? TRELM_GetRootElement(doc) : 0;
  if (!root || !TRELM_FindFirstChild(root, "input")) {
    if (doc)
      TRELM_CloseDoc(doc);
    return 0;
  }
  data.m_hDoc = doc;
  data.ReadData(doc);
  data.m_hDoc = doc;
  if (!data.ModuleRefusal().IsEmpty()) {
    // saved, it would lose its module key: left as it is
    Fail(std::string(path) + ": " + static_cast<LPCTSTR>(data.ModuleRefusal()));
    data.m_hDoc = 0;
    TRELM_CloseDoc(doc);
    return -1;
  }
  return doc;
}

// The claim on the position (on the file a link names, which is the one saved); false after the
// message when a running calculation holds it or it cannot be made.
bool ClaimPosition(const char* position, OstrelClaim& claim)
{
  std::string why;
  if (claim.Take(OstrelFileSave::ResolveTarget(position), why))
    return true;
  Fail("Position " + why);
  return false;
}

bool SavePosition(int doc, CDachData& data)
{
  return data.WriteDocument(doc) && TRELM_SaveDoc(doc);
}

int SetPage(const char* position, const char* page, const char* script)
{
  std::string bytes, scriptText;
  if (!ReadFileBytes(page, bytes))
    return Fail(std::string(page) + " nicht lesbar");
  if (script && !ReadFileBytes(script, scriptText))
    return Fail(std::string(script) + " nicht lesbar");
  OstrelClaim claim;
  if (!ClaimPosition(position, claim))
    return 2;
  CDachData data;
  const int doc = OpenPosition(position, data);
  if (doc < 0)
    return 2;
  if (!doc)
    return Fail(std::string(position) + " ist kein Positionsdokument");
  CPelagonSubData& editor = data.m_PelagonData;
  editor.m_Pages.RemoveAll();
  editor.m_Pages.AddCopy(bytes.c_str(), static_cast<int>(bytes.size() + 1));
  editor.isEmpty = bytes.empty() ? 1 : 0;
  if (script)
    editor.m_strScript = scriptText.c_str();
  const bool saved = SavePosition(doc, data);
  TRELM_CloseDoc(doc);
  data.m_hDoc = 0;
  return saved ? 0 : Fail(std::string(position) + " wurde nicht gespeichert");
}

int CalculatePage(const char* position, const char* output)
{
  OstrelClaim claim;
  if (!ClaimPosition(position, claim))
    return 2;
  CDachData data;
  const int doc = OpenPosition(position, data);
  if (doc < 0)
    return 2;
  if (!doc)
    return Fail(std::string(position) + " ist kein Positionsdokument");
  CPelagonSubData& editor = data.m_PelagonData;
  if (editor.m_Pages.GetCount() != 1) {
    std::fprintf(stderr, "pelagon_page: %s hat keine Seite des Dokumenteditors\n", position);
    TRELM_CloseDoc(doc);
    data.m_hDoc = 0;
    return 1;
  }
  if (!CalculateDocument(editor.m_Pages, kFormulaColour, &editor)) {
    // A page beyond the limits of its tables or formulas: refused, the position left unsaved.
    CString why = PageLimitMessage(editor.m_Pages);
    if (why.IsEmpty()) {
      CFormulaList found;
      CPelagonRichEditCtrl::ParseFormulas(editor.m_Pages, found, kFormulaColour, kMostPageFormulas + 1);
      why = PageLimitMessage(editor.m_Pages, static_cast<int>(found.size()));
    }
    if (why.IsEmpty())
      why = "die Seite wurde nicht gerechnet";
    std::fprintf(stderr, "pelagon_page: %s: %s\n", position, static_cast<LPCTSTR>(why));
    TRELM_CloseDoc(doc);
    data.m_hDoc = 0;
    return 1;
  }

  CFormulaList list;
  CPelagonRichEditCtrl::ParseFormulas(editor.m_Pages, list, kFormulaColour);
  for (CFormula& f : list) {
    const int kind = CPelagonRichEditCtrl::ClassifyFormula(f);
    std::printf("%d %s\n", kind, static_cast<LPCTSTR>(f.plainText));
  }

  RtfBufferList copy;
  copy.Assign(editor.m_Pages);
  const bool printed = ExportDocumentRtf(output, 1, editor.iPage, nullptr, copy) != FALSE;
  const bool saved = SavePosition(doc, data);
  TRELM_CloseDoc(doc);
  data.m_hDoc = 0;
  if (!printed)
    return Fail(std::string(output) + " wurde nicht geschrieben");
  return saved ? 0 : Fail(std::string(position) + " wurde nicht gespeichert");
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc >= 4 && std::strcmp(argv[1], "set") == 0 && argc <= 5)
    return SetPage(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
  if (argc == 4 && std::strcmp(argv[1], "calc") == 0)
    return CalculatePage(argv[2], argv[3]);
  return Usage();
}

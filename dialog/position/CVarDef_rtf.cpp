// CVarDef's report output through the report generator: the report form with grouped value
// tables, the editor form with one table per value, and the transfer into the document editor.
#include "CVarDef.h"

#include "CLibraryHandles.h"
#include "CPelagonSubData.h"

#include <ploven.h>
#include <trelm.h>
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// WriteRtf calls through these pointers only after it has checked ok, as they are null until the
// library is bound.
struct Ploven
{
  PLOVEN_OPEN open = nullptr;
  PLOVEN_CLOSE close = nullptr;
  PLOVEN_RAWRTF raw = nullptr;
  PLOVEN_PARAGRAPH paragraph = nullptr;
  PLOVEN_PICTURE picture = nullptr;
  PLOVEN_BEGINTABLE beginTable = nullptr;
  PLOVEN_ROWSTYLE rowStyle = nullptr;
  PLOVEN_ENDTABLE endTable = nullptr;
  PLOVEN_TEXTCELL cell = nullptr;
  bool ok = false;
};

// The generator's operations, bound by ordinal once they are all found; until then every call
// tries again.
const Ploven& Generator()
{
  return CLibraryHandles::Bound<Ploven>("Ploven.dll", [](HMODULE h, Ploven& p) {
    // MAKEINTRESOURCEA packs the ordinal into the name argument, and GetProcAddress then looks up
    // by number; it gives null for an ordinal the library does not export.
    auto bind = [h](int n) { return GetProcAddress(h, MAKEINTRESOURCEA(n)); };
    p.open = reinterpret_cast<PLOVEN_OPEN>(bind(PLOVEN_ORD_OPEN));
    p.close = reinterpret_cast<PLOVEN_CLOSE>(bind(PLOVEN_ORD_CLOSE));
    p.raw = reinterpret_cast<PLOVEN_RAWRTF>(bind(PLOVEN_ORD_RAWRTF));
    p.paragraph = reinterpret_cast<PLOVEN_PARAGRAPH>(bind(PLOVEN_ORD_PARAGRAPH));
    p.picture = reinterpret_cast<PLOVEN_PICTURE>(bind(PLOVEN_ORD_PICTURE));
    p.beginTable = reinterpret_cast<PLOVEN_BEGINTABLE>(bind(PLOVEN_ORD_BEGINTABLE));
    p.rowStyle = reinterpret_cast<PLOVEN_ROWSTYLE>(bind(PLOVEN_ORD_ROWSTYLE));
    p.endTable = reinterpret_cast<PLOVEN_ENDTABLE>(bind(PLOVEN_ORD_ENDTABLE));
    p.cell = reinterpret_cast<PLOVEN_TEXTCELL>(bind(PLOVEN_ORD_TEXTCELL));
    // One missing operation fails the whole binding, so a report is never begun with a generator
    // that could not finish it.
    return p.open && p.close && p.raw && p.paragraph && p.picture && p.beginTable && p.rowStyle &&
           p.endTable && p.cell;
  });
}

// The format must hold exactly one %s. The cast is needed because a CString goes through variable
// arguments here.
CString Fmt(const char* format, const CString& a) { CString s; s.Format(format, (LPCTSTR)a); return s; }

// A picture's bytes in a file of its own: a private folder below the temporary folder, the
// file made exclusively. The extension of the stored name is used only when it is 1 to 4
// letters or digits; the name itself never decides where the file goes.
class PictureFile
{
public:
  // On any failure Path() stays empty, and the caller has to test it before using the file.
  PictureFile(const std::vector<unsigned char>& bytes, const CString& fileName)
  {
    std::string ext;
    int dot = fileName.ReverseFind('.');
    if (dot >= 0) {
      // The part after the last dot counts: "bild.emf" gives ".emf", while "x.toolong" has seven
      // letters there and the file gets no extension.
      std::string e = (LPCTSTR)fileName.Mid(dot + 1);
      bool plain = !e.empty() && e.size() <= 4;
      for (unsigned char c : e)
        plain = plain && std::isalnum(c);
      if (plain)
        ext = "." + e;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/ostrel_vardef_XXXXXX";
    // mkdtemp writes the final name over the six X in place, so it needs the string's own buffer
    // and not a constant.
    if (!::mkdtemp(folder.data()))
      return;
    // Kept before the file is made, so the destructor removes the folder even when the open below
    // fails.
    m_folder = folder;
    std::string path = folder + "/temp" + ext;
    // O_EXCL refuses a name that already exists, and 0600 leaves the file to its owner alone.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
      return;
    // A short write counts as a failure too, so a cut-off picture never reaches the report.
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // The close stands first in the condition, so it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    m_path = path;
    if (!ok) {
      std::remove(m_path.c_str());
      m_path.clear();
    }
  }
  ~PictureFile()
  {
    // The file goes before the folder, since rmdir removes only an empty one.
    if (!m_path.empty())
      std::remove(m_path.c_str());
    if (!m_folder.empty())
      ::rmdir(m_folder.c_str());
  }
  const std::string& Path() const { return m_path; }

private:
  std::string m_folder, m_path;
};

}  // namespace

// Each word is put in front of the text so far, so the highest bit ends up leftmost and the size
// before them all. RTF counts sizes in half points, hence the doubling: height 12 gives \fs24.
// Height 0 writes no size.
void CVarDef::FormatRtfText(CString& strText, int nFormat, int nTextHeight)
{
  const std::pair<int, const char*> words[] = {{1, "\\b "}, {2, "\\i "}, {4, "\\ul "}, {8, "\\qc "}, {16, "\\qr "}, {32, "\\qj "}};
  for (const auto& [bit, word] : words)
    if (nFormat & bit)
      strText = CString(word) + strText;
  if (nTextHeight != 0) {
    CString s;
    s.Format("\\fs%ld %s", static_cast<long>(nTextHeight * 2), (LPCTSTR)strText);
    strText = s;
  }
}

// Every refusal comes before the entries are evaluated: the report form with table output switched
// off, no generator, no path, or a file that cannot be opened. The editor form does not look at
// m_bTableOutput. Once the file is open the result is true.
bool CVarDef::WriteRtf(LPCTSTR pszPath, int bEditorForm)
{
  if (!bEditorForm && !m_bTableOutput)
    return false;
  const Ploven& g = Generator();
  if (!g.ok || !pszPath)
    return false;
  if (!g.open(pszPath, 0, 1, 0, "nologo\0"))
    return false;
  // Brings the formula results up to date, as the cells below print the stored values.
  EvaluateEntries();
  // Both pairs add up to 16, so the two kinds of table are equally wide; a taken-over value gets
  // the wide column first, for its path.
  const double valueWidths[2] = {6.0, 10.0};
  const double takeOverWidths[2] = {10.0, 6.0};
  enum { None, Values, TakeOver } open = None;
  auto closeTable = [&] {
    if (open != None)
      g.endTable();
    open = None;
  };
  // Neighbouring entries of the same kind share one table; a change of kind ends the table and
  // begins another. A variable, a formula and a sum in a row therefore give one table of three
  // rows.
  auto openTable = [&](decltype(open) kind) {
    if (open == kind)
      return;
    closeTable();
    g.beginTable(2, kind == Values ? valueWidths : takeOverWidths);
    g.rowStyle(0);
    open = kind;
  };
  // The entry's format and height reach only this first cell; the second cells are written without
  // them.
  auto firstCell = [](const CString& text, const CVarDefEntry& e) {
    CString s = Fmt("\\ql %s", text);
    FormatRtfText(s, e.format, e.textHeight);
    return s;
  };

  for (auto& ptr : m_entries) {
    CVarDefEntry* e = ptr.get();
    if (!e)
      continue;
    CString first, second;
    bool value = true;
    switch (e->type) {
    case TypeVariable: {
      auto* v = static_cast<CVarDefVariable*>(e);
      first = firstCell(v->desc, *e);
      // A plain number is printed once, as "a = 3.00 m"; a formula also shows its text, as "x =
      // a*2 = 6.00 m". The precision argument of %.*lf has to come directly before the value.
      if (v->val.IsPlain())
        second.Format(bEditorForm ? "\\ql\\cf2 %s = %.*lf\\cf1  %s" : "\\ql %s = %.*lf %s", (LPCTSTR)v->varName, e->digits,
                      v->val.GetValue(), (LPCTSTR)v->unit);
      else
        second.Format(bEditorForm ? "\\ql\\cf2 %s = %s = %.*lf\\cf1  %s" : "\\ql %s = %s = %.*lf %s", (LPCTSTR)v->varName,
                      (LPCTSTR)v->val.GetText(), e->digits, v->val.GetValue(), (LPCTSTR)v->unit);
      break;
    }
    case TypeFormula: {
      auto* f = static_cast<CVarDefFormula*>(e);
      first = firstCell(f->desc, *e);
      CString number;
      number.Format(bEditorForm ? "%.*lf\\cf1  %s" : "%.*lf %s", e->digits, f->val.GetValue(), (LPCTSTR)f->unit);
      second.Format(bEditorForm ? "\\ql\\cf2 %s = %s" : "\\ql %s = %s", (LPCTSTR)f->val.GetText(), (LPCTSTR)number);
      break;
    }
    case TypeTableSum: {
      auto* s = static_cast<CVarDefTableSum*>(e);
      first = firstCell(s->desc, *e);
      second.Format(bEditorForm ? "\\ql\\cf2 %s = %.*lf\\cf1  %s" : "\\ql %s = %.*lf %s", (LPCTSTR)s->varName, e->digits,
                    s->val, (LPCTSTR)s->unit);
      break;
    }
    case TypeImpVal: {
      auto* iv = static_cast<CVarDefImpVal*>(e);
      CString path = iv->impVal.varPath;
      // Works on a copy, so the stored path stays whole. "Pos1\Lager\A" becomes "Pos1 - Lager -
      // A"; left in, the backslashes would be read as the start of RTF control words.
      path.Replace("\\", " - ");
      first = firstCell(path, *e);
      second.Format(bEditorForm ? "\\ql\\cf2 %s == %.*lf\\cf1  %s" : "\\ql %s = %.*lf %s", (LPCTSTR)iv->impVal.varName,
                    e->digits, iv->impVal.value, (LPCTSTR)iv->impVal.unit);
      break;
    }
    default: value = false; break;
    }
    if (value) {
      // The editor form begins and ends its table here and never goes through openTable, so
      // closeTable has nothing to end in that form.
      if (bEditorForm) {
        g.beginTable(2, e->type == TypeImpVal ? takeOverWidths : valueWidths);
        g.rowStyle(0);
        g.cell(first);
        g.cell(second);
        g.endTable();
      } else {
        openTable(e->type == TypeImpVal ? TakeOver : Values);
        g.cell(first);
        g.cell(second);
      }
      continue;
    }
    if (e->type == TypeHeader || e->type == TypeText) {
      // The running value table has to end first, or the paragraph would come in the middle of it.
      closeTable();
      CString text = e->type == TypeHeader ? static_cast<CVarDefHeader*>(e)->title : static_cast<CVarDefText*>(e)->text;
      FormatRtfText(text, e->format, e->textHeight);
      g.paragraph(e->type == TypeHeader ? -2 : 0, text);
    } else if (!bEditorForm && (e->type == TypePicture || e->type == TypeSkizze)) {
      auto* p = static_cast<CVarDefPicture*>(e);
      // Left out before closeTable is reached, so a picture without data does not split the table
      // around it.
      if (p->fileBuffer.empty())
        continue;
      closeTable();
      // The file lasts only to the end of this block, so the generator must have read it when
      // g.picture returns. A sketch gets the extension "emf" whatever its stored name.
      PictureFile file(p->fileBuffer, e->type == TypeSkizze ? CString("temp.emf") : p->fileName);
      if (!file.Path().empty())
        g.picture(file.Path().c_str(), 0, p->dWidth, p->dHeight);
    }
  }
  if (!bEditorForm) {
    g.endTable();
    if (bPageBreak)
      g.raw("{\\page}");
  }
  g.close(0);
  return true;
}

// Goes through a file beside the owner document: cutting three characters leaves the dot, so
// "pos.vkx" gives "pos.tmp.rtf". When the name is too short or WriteRtf refuses, the editor keeps
// its pages and flags.
void CVarDef::ConvertToDocumentEditor(CPelagonSubData& editor, int hOwnerDoc)
{
  CString doc = TRELM_GetCompleteFileName(hOwnerDoc);
  if (doc.GetLength() < 3)
    return;
  CString path = doc.Left(doc.GetLength() - 3) + "tmp.rtf";
  if (!WriteRtf(path, 1))
    return;
  std::ifstream in((LPCTSTR)path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Closed before the removal at the end, as Windows does not delete a file that is still open
  // this way.
  in.close();
  CString rtf = text.str().c_str();
  rtf.Replace("\\red0\\green0\\blue255", "\\red7\\green13\\blue255");
  editor.m_Pages.RemoveAll();
  // The length counts the terminating zero, so the page can be read as a C string.
  editor.m_Pages.AddCopy((LPCTSTR)rtf, rtf.GetLength() + 1);
  editor.isEmpty = 0;
  editor.m_bChanged = 1;
  std::remove(path);
}

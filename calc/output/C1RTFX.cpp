#include "C1RTFX.h"

#include "C1Exception.h"
#include "C1Ostrel.h"
#include "korvel_strings.h"
#include "rtf_helpers.h"

#include <trelm.h>
#include <windows.h>
#include <file_save.h>
#include <working_files.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
const char kLockedText[] =
    "Die zu öffnende rtf-Ausgabdatei %s ist bereits geöffnet, bitte schließen Sie diese Datei, "
    "bevor Sie fortfahren.";

// The variable-definition block of the position in a file of its own, removed when the object
// goes (also when opening the report stops with an error).
class CVardefFile
{
public:
  CVardefFile() = default;
  ~CVardefFile()
  {
    if (!m_sPath.IsEmpty())
      std::remove(m_sPath);
  }
  CVardefFile(const CVardefFile&) = delete;
  CVardefFile& operator=(const CVardefFile&) = delete;

  // Stores the attribute into a new file of a unique name in the temporary folder.
  bool Store(TRELM_HANDLE element, const char* attr)
  {
    std::string pattern = static_cast<const char*>(GetTempName("vardef_XXXXXX.rtf"));
    const int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0)
      return false;
    ::close(fd);
    m_sPath = pattern.c_str();
    if (!TRELM_LoadFileFromAttr(element, attr, m_sPath)) {
      std::remove(m_sPath);
      m_sPath.Empty();
      return false;
    }
    return true;
  }
  const CString& Path() const { return m_sPath; }

private:
  CString m_sPath;
};

// True when the report can be written: a report of that name opens for writing, or none is
// there and its folder takes a new file. A link, a folder or a read-only file of that name is not
// opened through.
bool CanOpenReport(const char* path)
{
  // A report that is there must take writing; a new one needs a folder that takes a file.
  // Nothing is created here: the report is written once, when it is complete.
  const int fd = ::open(path, O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  return errno == ENOENT && OstrelCanCreateBeside(path);
}

// A text of the document; one stored as a number that is none (NaN, ±infinity) is empty rather
// than "nan" in the report.
CString DocumentText(TRELM_HANDLE h, const char* name)
{
  if (TRELM_GetAttrType(h, name) == TRELM_TYPE_DOUBLE && !std::isfinite(TRELM_GetDouble(h, name)))
    return CString();
  return TRELM_GetString(h, name);
}

CString BracesToParentheses(CString text)
{
  text.Replace('{', '(');
  text.Replace('}', ')');
  return text;
}

// A text value of a report line, shown as it stands: the line's braces become parentheses (as
// the whole line's do), a bar would split the cell and "#Z" would name another row, so they are
// written apart; the rest is escaped. The report's own values may start with a cell alignment
// ("\\qc - "), which is kept: it can only align the cell.
CString LineValue(const CString& value)
{
  CString align;
  for (const char* word : {"\\qc", "\\ql", "\\qr", "\\qj"}) {
    if (value.Left(3) == word && (value.GetLength() == 3 || value[3] == ' ')) {
      align = value.Left(value.GetLength() == 3 ? 3 : 4);
      break;
    }
  }
  CString text = BracesToParentheses(value.Mid(align.GetLength()));
  text.Replace("|", "\xc2\xa6");
  text.Replace("#Z", "# Z");
  return align + RtfLiteral(text);
}
}  // namespace

C1RTFX::C1RTFX(C1Ostrel* pOstrel)
{
  if (!pOstrel)
    throw C1Exception("C1RTFX::ctor, pOstrel=null", "debug", "debug");
  m_pOstrel = pOstrel;
  m_Zeilen.resize(1);
}

C1RTFX::~C1RTFX()
{
  if (m_iOpen >= 1) {
    GetRtfGenerator().pClose(0);
    --m_iOpen;
  }
}

void C1RTFX::ShowMessage(const CString& text) const
{
  MessageBoxA(0, text, nullptr, MB_OK);
}

CString C1RTFX::LockedFileText(const CString& path) const
{
  const CString format = C1Ostrel::TranslateCtx("common", kLockedText, false);
  return FormatChecked(format, {SWert(path)});
}

bool C1RTFX::rtf_open(int nPage, const char* freeText, const char* posDesc)
{
  if (m_iOpen > 0)
    return false;
  const SRtfGenerator& gen = GetRtfGenerator();

  CVardefFile vardef;
  const TRELM_HANDLE root =
      (m_pOstrel->m_bBrevanix && m_pOstrel->m_hDoc) ? TRELM_GetRootElement(m_pOstrel->m_hDoc) : 0;
  if (root) {
    const TRELM_HANDLE files = TRELM_FindFirstChild(root, "rtfFiles");
    if (files && TRELM_GetBinDataLength(files, "vardef") > 0)
      vardef.Store(files, "vardef");
  }

  const CString report = m_pOstrel->m_sFiledpf + ".rtf";
  // a link or folder of the report's name is neither written through nor replaced
  if (const char* reason = OstrelNoFileReason(report))
    m_pOstrel->RaiseError("Die Ausgabedatei " + report + " " + reason + "; sie wird nicht ersetzt.");
  if (!CanOpenReport(report))
    ShowMessage(LockedFileText(report));

  CString prog = DocumentText(root, "progname");
  CString module = DocumentText(root, "modulename");
  CString version = DocumentText(root, "version");
  CString desc = m_pOstrel->SARNIK_TranslateX(DocumentText(TRELM_FindFirstChild(root, "info"), "progDesc"));
  prog.TrimRight(' ');
  module.TrimRight(' ');
  version.TrimRight(' ');
  desc.TrimRight(' ');
  if (Utf8CharCount(prog) > 31)
    m_pOstrel->RaiseError("rtf_open: Name zu lang (max=31)");
  if (Utf8CharCount(module) > 31)
    m_pOstrel->RaiseError("rtf_open: Modul zu lang (max=31)");
  if (Utf8CharCount(desc) > 63)
    m_pOstrel->RaiseError("rtf_open: Titel zu lang (max=63)");

  std::string block;
  // the header's name, version and title are RTF to the generator: the document's texts escaped
  std::vector<CString> entries{"Name=Velk-" + RtfLiteral(prog), "Version=V " + RtfLiteral(version),
                               "Titel= " + RtfLiteral(desc),
                               "@T=" + CString(freeText)};
  if (posDesc && *posDesc)
    entries.push_back("Position=" + CString(posDesc));
  for (const CString& entry : entries) {
    block += static_cast<const char*>(entry);
    block += '\0';
  }
  block += '\0';

  // The run context has no generator option; the generator ignores it, so 1 is passed.
  if (!gen.pOpen("", 0, 1, nPage, block.data()))
    m_pOstrel->RaiseError(LockedFileText(report));

  if (!vardef.Path().IsEmpty())
    gen.pInsertRtf(vardef.Path(), "", 10, 0);

  // every report text is looked up once in the localisation library
  int count = 0;
  const SKorvelString* strings = GetKorvelStrings(count);
  for (int i = 0; i < count; ++i)
    if (strings[i].nID < 61440 || strings[i].nID > 61888)
      TranslateZeile(strings[i].pszText);

  ++m_iOpen;
  return true;
}

bool C1RTFX::WriteAnmerkung(const char* key, int nBefore, int nAfter)
{
  if (!m_pOstrel->m_hDoc || !key)
    return false;
  const TRELM_HANDLE root = TRELM_GetRootElement(m_pOstrel->m_hDoc);
  const TRELM_HANDLE annotations =
      TRELM_FindFirstChild(TRELM_FindFirstChild(root, "input"), "annotations");
  const CString text = DocumentText(annotations, key);
  if (text.IsEmpty())
    return false;
  WriteLeer(nBefore);
  // an annotation is RTF of a rich-edit control; one that could break the report shows as text
  GetRtfGenerator().pParagraph(5, PlovenSafeRtfFragment(static_cast<const char*>(text))
                                      ? text : RtfLiteral(text));
  WriteLeer(nAfter);
  return true;
}

int C1RTFX::WriteLeer(int n)
{
  for (int i = 0; i < n; ++i)
    GetRtfGenerator().pParagraph(0, " ");
  return 1;
}

bool C1RTFX::Close(int flag)
{
  if (m_iOpen < 1)
    return false;
  const int written = GetRtfGenerator().pClose(flag);
  --m_iOpen;
  return written != 0;
}

void C1RTFX::Discard()
{
  const SRtfGenerator& gen = GetRtfGenerator();
  if (m_iOpen >= 1 && gen.pDiscard) {
    gen.pDiscard();
    m_iOpen = 0;
  }
  for (; m_iOpen >= 1; --m_iOpen)
    gen.pClose(0);
}

bool C1RTFX::ReopenRtf(int mode)
{
  if (m_pOstrel->m_Quick.m_bReportOff)
    return false;
  const SRtfGenerator& gen = GetRtfGenerator();
  if (m_iOpen >= 1) {
    gen.pClose(0);
    --m_iOpen;
  }
  gen.pOpen(m_pOstrel->m_sFiledpf + ".rtf", 1, 1, mode, "");
  ++m_iOpen;
  return true;
}

int C1RTFX::CheckRtfFileOpen(const char* path)
{
  if (FILE* f = std::fopen(path ? path : "", "a"))
    std::fclose(f);
  else
    ShowMessage(LockedFileText(path));
  return 1;
}

const CString& C1RTFX::GetSlot(int slot) const
{
  static const CString empty;
  return slot >= 0 && slot < kSlots ? m_sFormat[slot] : empty;
}

const C1RTFX::SZeilen* C1RTFX::GetRow(int row) const
{
  if (row < 1 || row >= static_cast<int>(m_Zeilen.size()))
    return nullptr;
  return &m_Zeilen[static_cast<size_t>(row)];
}

C1RTFX::SSpalten* C1RTFX::Cell(int row, int column)
{
  if (row < 1 || row >= static_cast<int>(m_Zeilen.size()))
    return nullptr;
  SZeilen& r = m_Zeilen[static_cast<size_t>(row)];
  if (column < 1 || column > static_cast<int>(r.columns.size()))
    return nullptr;
  return &r.columns[static_cast<size_t>(column - 1)];
}

void C1RTFX::FormatZeile(int slot, const std::vector<SWert>& values, int cut)
{
  std::vector<SWert> literal(values);
  for (SWert& v : literal) {
    if (v.m_eArt == SWert::Text)
      v.m_s = LineValue(v.m_s);
    // a result that is no number is never printed: the run stops with its message
    if (v.m_eArt == SWert::Double && !std::isfinite(v.m_d)) {
      CString message;
      message.Format("Ergebnis ist keine Zahl (Berichtsblock %d, Zeile %d)", m_iAnf, slot);
      m_pOstrel->RaiseError(message);
    }
  }
  m_sZeile = FormatChecked(Utf8Left(GetSlot(slot), cut), literal);
}

bool C1RTFX::WriteZeile(int)
{
  CString line = m_sZeile;
  line.TrimRight(' ');
  if (line.IsEmpty())
    return false;

  const int z = line.Find("#Z");
  int rowNo = 0;
  if (z >= 0) {
    const CString number = line.Mid(z + 2, 3);
    rowNo = std::atoi(number);
  }
  if (rowNo < 1 || rowNo >= static_cast<int>(m_Zeilen.size())) {
    m_sZeile.Empty();
    return true;
  }
  SZeilen& row = m_Zeilen[static_cast<size_t>(rowNo)];
  if (z >= 0)
    line = line.Left(z);
  line.TrimRight(' ');
  const SRtfGenerator& gen = GetRtfGenerator();

  if (row.kind == 1) {
    CString text = BracesToParentheses(line);
    if (row.style == 0)
      text = "\\b0 " + text;
    gen.pParagraph(row.style, text);
  } else if (row.kind == 11 || row.kind == 13) {
    std::vector<double> widths;
    for (const SSpalten& c : row.columns)
      if (c.printed)
        widths.push_back(std::abs(c.width) * 0.1);
    gen.pRowLayout(static_cast<int>(widths.size()), widths.data());
    gen.pRowStyle(row.style);

    const int n = static_cast<int>(row.columns.size());
    std::vector<CString> cells(static_cast<size_t>(n));
    int pos = 0;
    bool separators = true;
    for (int c = 0; c < n; ++c) {
      if (c == n - 1) {
        // the last column takes the rest, after the last separator once they ran out
        if (separators) {
          cells[static_cast<size_t>(c)] = line.Mid(pos);
        } else {
          const int last = line.ReverseFind('|');
          cells[static_cast<size_t>(c)] = line.Mid(last + 1);
        }
        break;
      }
      const int bar = separators ? line.Find('|', pos) : -1;
      if (bar < 0) {
        if (c == 0) {
          CString message;
          message.Format("Liesformat: iAnf=%d, iZeile=%d : zuwenig Tabellenspaltenlängen definiert",
                         m_iAnf, rowNo);
          ShowMessage(message);
          return false;
        }
        separators = false;
        continue;
      }
      cells[static_cast<size_t>(c)] = line.Mid(pos, bar - pos);
      pos = bar + 1;
    }

    for (int c = 0; c < n; ++c) {
      SSpalten& column = row.columns[static_cast<size_t>(c)];
      CString text = cells[static_cast<size_t>(c)];
      if (!column.text.IsEmpty()) {
        text = column.text;
        column.text.Empty();
      }
      text = BracesToParentheses(text);
      if (column.emphasis > 0) {
        text.Trim(' ');
        text = "\\b " + text;
        column.emphasis = 0;
      }
      if (!column.footnote.IsEmpty()) {
        text += "{\\ftnbj\\cs16\\super\\chftn{\\footnote{\\cs16\\super\\chftn}\\fs20 " +
                BracesToParentheses(column.footnote) + "}}";
        column.footnote.Empty();
      }
      if (column.width < -5)
        text = "\\ql " + text;
      text.Trim(' ');
      if (column.printed)
        gen.pTextCell(text);
    }
  }
  m_sZeile.Empty();
  return true;
}

int C1RTFX::EndTabelle()
{
  GetRtfGenerator().pEndTable();
  return 1;
}

bool C1RTFX::SetFussnote(int row, int column, const char* footnote)
{
  SSpalten* cell = Cell(row, column);
  const CString text(footnote);
  if (!cell || text.IsEmpty() || text == " ")
    return false;
  cell->footnote = text;
  return true;
}

bool C1RTFX::SetZelle(int row, int column, const char* text)
{
  SSpalten* cell = Cell(row, column);
  if (!cell)
    return false;
  cell->text = text;
  return true;
}

bool C1RTFX::SetFett(int row, int column, int code)
{
  SSpalten* cell = Cell(row, column);
  if (!cell)
    return false;
  cell->emphasis = code;
  return true;
}

int C1RTFX::SetFett2(int row, int column)
{
  SetFett(row, column, 2);
  return 1;
}

int C1RTFX::SetFett6(int row, int column)
{
  SetFett(row, column, 6);
  return 1;
}

int C1RTFX::SetSpalteDrucken(int column, bool printed)
{
  for (SZeilen& row : m_Zeilen)
    if (column >= 0 && column < static_cast<int>(row.columns.size()))
      row.columns[static_cast<size_t>(column)].printed = printed;
  return 1;
}

int C1RTFX::WriteLeerZellen(int n)
{
  const SRtfGenerator& gen = GetRtfGenerator();
  for (int i = 0; i < n; ++i) {
    gen.pTextCell(" ");
    gen.pAfterBlankCell();
  }
  return 1;
}

int C1RTFX::GetZeile(int slot, char* buffer, int size) const
{
  if (!buffer || size <= 0)
    return 1;
  CString text = Utf8Left(GetSlot(slot), 100);
  text.TrimLeft(' ');
  text += '\n';
  int n = std::min(text.GetLength(), size - 1);
  while (n > 0 && n < text.GetLength() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
    --n;
  std::memcpy(buffer, static_cast<const char*>(text), static_cast<size_t>(n));
  buffer[n] = 0;
  return 1;
}

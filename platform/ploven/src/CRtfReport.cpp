#include "CRtfReport.h"

#include "file_save.h"
#include "working_files.h"

#include "CRtfPicture.h"
#include "rtf_insert.h"
#include "rtf_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

const double kTwipsPerCm = 1440.0 / 2.54;
const int kMaxColumns = 63;  // the most a row of a word processor takes
// A4 with 2.5 cm left and 2 cm right margins: 16.5 cm of text width.
const int kTextWidth = 11906 - 1418 - 1134;
// The most rows of a block kept whole on one page; a longer block keeps only its first three and
// its last three rows together, so that a page never starts or ends with a head or a verdict
// alone.
const std::size_t kKeptBlockRows = 12;
// The most paragraphs before a table or a picture kept with it: a heading and the lines after it,
// or the lines of a legend or caption right before it.
const std::size_t kKeptLeadParagraphs = 8;
// The paragraphs remembered for that (a longer run of text keeps only its end).
const std::size_t kLeadMemory = 32;

// Marks the rows [from, to) of a block that keep with the row after them. A short block keeps
// whole; a long one, or one with pictures, keeps its first three and its last three rows
// together, and each of its checks (a head row, one with text in its first cell, and the rows up
// to the next head row) as a block of its own, so that a check never parts from its verdict.
void MarkKeptRows(const std::vector<char>& heads, const std::vector<char>& pictures, std::size_t from,
                  std::size_t to, std::vector<char>& keep)
{
  if (to - from < 2) return;
  bool bPicture = false;
  for (std::size_t r = from; r < to; ++r) bPicture = bPicture || pictures[r];
  if (to - from <= kKeptBlockRows && !bPicture) {
    for (std::size_t r = from; r + 1 < to; ++r) keep[r] = 1;
    return;
  }
  for (std::size_t r = from; r + 1 < to; ++r)
    if (r - from <= 1 || r + 3 >= to) keep[r] = 1;
  std::vector<std::size_t> starts{from};
  for (std::size_t r = from + 1; r < to; ++r)
    if (heads[r]) starts.push_back(r);
  if (starts.size() < 2) return;
  starts.push_back(to);
  for (std::size_t g = 0; g + 1 < starts.size(); ++g) MarkKeptRows(heads, pictures, starts[g], starts[g + 1], keep);
}

bool SameKey(std::string_view a, const char* b)
{
  const std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string TrimBlanks(std::string_view s)
{
  const auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return std::string();
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

int RtfStyleOf(int plovenStyle)
{
  switch (plovenStyle) {
    case -2: return kStyleHeading1;
    case -3: case 2: return kStyleHeading2;
    case -4: case 3: return kStyleHeading3;
    case 1: return kStyleBold;
    case 5: return kStyleAnnotation;
    default: return kStyleNormal;
  }
}

}  // namespace

CRtfReport::Header CRtfReport::ParseHeaderBlock(const char* block)
{
  Header h;
  if (!block) return h;
  // Entries run to the empty one; the bound keeps a caller's missing end from running away.
  const char* p = block;
  for (int n = 0; *p && n < 64; ++n) {
    const std::string_view entry(p);
    p += entry.size() + 1;
    const auto eq = entry.find('=');
    if (eq == std::string_view::npos) {
      if (SameKey(TrimBlanks(entry), "nologo")) h.noLogo = true;
      if (SameKey(TrimBlanks(entry), "nohead")) h.noHead = true;
      continue;
    }
    const std::string_view key = entry.substr(0, eq);
    const std::string value = TrimBlanks(entry.substr(eq + 1));
    if (SameKey(key, "Name")) h.name = value;
    else if (SameKey(key, "Titel")) h.titel = value;
    else if (SameKey(key, "Version")) h.version = value;
    else if (SameKey(key, "@T")) h.freeText = value;
    else if (SameKey(key, "Position")) h.position = value;
  }
  return h;
}

CRtfReport::CRtfReport(std::string path, int firstPage, Header header)
  : m_path(std::move(path)), m_firstPage(firstPage < 1 ? 1 : firstPage), m_header(std::move(header))
{
}

bool CRtfReport::TakeOver(std::string_view existingRtf, std::string& error)
{
  std::string body;
  if (!ExtractRtfBody(existingRtf, m_tables, body, error)) return false;
  m_body = body + m_body;
  return true;
}

// Empty when the report may be written at its path; otherwise why not. A link or a folder of
// that name is never written through or replaced by the report.
std::string CRtfReport::PathError() const
{
  const char* reason = OstrelNoFileReason(m_path.c_str());
  return reason ? "Berichtsdatei " + m_path + " " + reason + " und wird nicht ersetzt" : "";
}

bool CRtfReport::CanWrite(std::string& error) const
{
  error = PathError();
  if (!error.empty()) return false;
  // The save puts its temporary file beside the report: the folder must take one. Nothing is
  // created before the report is written, once, at its end.
  if (!OstrelCanCreateBeside(m_path)) {
    error = "Berichtsdatei " + m_path + " kann nicht angelegt werden: " + std::strerror(errno);
    return false;
  }
  return true;
}

void CRtfReport::Paragraph(int style, std::string_view text)
{
  CompleteRow();
  // right after the last row of a list of values under a heading: the lead that starts here may
  // keep with it
  const bool bAfterTable = m_tableUnderHeading && m_tableValueList && m_tableFrom != std::string::npos &&
                           m_tableEnd == m_body.size();
  const std::size_t tableFrom = m_tableFrom;
  InterruptTable();
  m_tableFrom = m_tableEnd = std::string::npos;
  m_tableUnderHeading = false;
  const bool bChained = text.empty() && m_keepEnd == m_body.size();
  if (!text.empty()) m_blankFrom = std::string::npos;
  else if (m_blankEnd != m_body.size()) m_blankFrom = m_body.size();
  // something other than paragraphs came between: the lead starts anew
  if (m_leadEnd != m_body.size()) {
    m_lead.clear();
    m_leadTableFrom = bAfterTable ? tableFrom : std::string::npos;
    m_leadTableEnd = bAfterTable ? m_body.size() : std::string::npos;
  }
  if (m_lead.size() >= kLeadMemory) m_lead.erase(m_lead.begin());
  m_body += "\\pard\\plain";
  const std::size_t words = m_body.size();
  const std::string styleWords = ParagraphStyleWords(RtfStyleOf(style));
  m_body += styleWords;
  if (bChained) m_body += "\\keepn";
  m_body += ' ';
  AppendRtfText(m_body, text);
  m_body += "\\par\n";
  const bool bHeading = styleWords.find("\\keepn") != std::string::npos;
  const bool bKeeps = bChained || bHeading;
  const bool bText = StripRtfControls(text).find_first_not_of(' ') != std::string::npos;
  m_lead.push_back({words, bText, bKeeps, bHeading});
  m_leadEnd = m_body.size();
  m_keepEnd = bKeeps ? m_body.size() : std::string::npos;
  m_blankEnd = text.empty() ? m_body.size() : std::string::npos;
}

void CRtfReport::Raw(std::string_view rtf)
{
  InterruptTable();
  m_tableFrom = m_tableEnd = std::string::npos;
  m_tableUnderHeading = false;
  m_lead.clear();
  m_leadTableFrom = m_leadTableEnd = std::string::npos;
  AppendRtfText(m_body, rtf, false);
  m_body += '\n';
}

bool CRtfReport::BeginTable(int columns, const double* widthsCm, std::string& error)
{
  if (columns < 1 || columns > kMaxColumns || !widthsCm) {
    error = "Tabelle mit " + std::to_string(columns) + " Spalten";
    return false;
  }
  std::vector<long> cellx;
  double sum = 0;
  for (int i = 0; i < columns; ++i) {
    const double w = widthsCm[i];
    if (!std::isfinite(w) || w <= 0 || w > 100) {
      error = "Spaltenbreite " + std::to_string(w) + " cm in Spalte " + std::to_string(i + 1);
      return false;
    }
    sum += w;
    cellx.push_back(std::lround(sum * kTwipsPerCm));
  }
  CompleteRow();
  m_cellx = std::move(cellx);
  m_inTable = true;
  m_rowStyle = 0;
  m_cellsInRow = 0;
  return true;
}

void CRtfReport::SetRowStyle(int style)
{
  // A style change takes effect with the next row.
  m_rowStyle = style;
}

void CRtfReport::EndTable()
{
  // a table right after it continues the block: they stand as one in the word processor
  CompleteRow();
  m_inTable = false;
  m_bodyRowSeen = false;
}

void CRtfReport::TextCell(std::string_view text)
{
  if (!m_inTable) {
    Paragraph(0, text);
    return;
  }
  Cell(RtfText(text), "\\ql");
}

void CRtfReport::NumberCell(std::string_view templ, double value)
{
  const std::string text = FormatNumberTemplate(templ, value);
  if (!m_inTable) {
    Paragraph(0, text);
    return;
  }
  Cell(RtfText(text), "\\qr");
}

void CRtfReport::PictureParagraph(const CRtfPicture& picture, double widthCm, double heightCm)
{
  // the picture never stands alone at a page's top: right after a table it keeps with the
  // table's rows (or its last block), else with the caption or heading right before it
  if (!KeepTableWithNext()) KeepLead(false);
  InterruptTable();
  m_tableFrom = m_tableEnd = std::string::npos;
  m_tableUnderHeading = false;
  m_keepEnd = std::string::npos;
  m_body += "\\pard\\plain\\s0\\ql\\f0\\fs20 ";
  m_body += picture.Group(widthCm, heightCm);
  m_body += "\\par\n";
}

void CRtfReport::PictureCell(const CRtfPicture& picture, double widthCm, double heightCm)
{
  if (!m_inTable) {
    PictureParagraph(picture, widthCm, heightCm);
    return;
  }
  Cell(picture.Group(widthCm, heightCm), "\\qc", true);
}

bool CRtfReport::SetHeaderTables(std::string_view groups, std::string& error)
{
  return ApplyHeaderTables(groups, m_tables, error);
}

bool CRtfReport::InsertRtf(std::string_view rtf, std::string& error)
{
  std::string body;
  if (!ExtractRtfBody(rtf, m_tables, body, error)) return false;
  InterruptTable();
  m_tableFrom = m_tableEnd = std::string::npos;
  m_tableUnderHeading = false;
  m_lead.clear();
  m_leadTableFrom = m_leadTableEnd = std::string::npos;
  m_keepEnd = std::string::npos;
  m_body += "\\pard\\plain\n";
  m_body += body;
  return true;
}

void CRtfReport::Cell(std::string_view content, const char* defaultAlign, bool bPicture)
{
  if (!m_rowOpen) {
    // the text right before a table's first row (or before the empty lines before it) stands
    // over it: kept with it
    const bool bUnderHeading = KeepLead(true);
    m_keepEnd = std::string::npos;
    if (m_tableFrom == std::string::npos) {
      m_tableFrom = m_body.size();
      m_tableUnderHeading = bUnderHeading;
      m_tableValueList = true;
    }
    const bool heading = m_rowStyle == 1;
    m_body += "\\trowd\\trgaph57\\trleft-57";
    if (heading && !m_bodyRowSeen) m_body += "\\trhdr";
    if (!heading) m_bodyRowSeen = true;
    for (long x : m_cellx) {
      if (heading) m_body += "\\clbrdrb\\brdrs\\brdrw10";
      m_body += "\\cellx" + std::to_string(x);
    }
    m_body += '\n';
    m_rowOpen = true;
    m_cellsInRow = 0;
  }
  m_body += "\\pard\\plain\\intbl";
  m_row.cells.push_back(m_body.size());
  const bool bText = StripRtfControls(content).find_first_not_of(' ') != std::string::npos;
  if (bPicture || !StripRtfControls(content).empty()) m_rowFilled = true;
  if (bPicture) m_row.bPicture = true;
  if (m_cellsInRow == 0) m_row.bHead = bText;
  m_body += defaultAlign;
  m_body += "\\f0\\fs20";
  if (m_rowStyle == 1 || m_rowStyle == 2) m_body += "\\b";
  if (m_rowStyle == 3) m_body += "\\b\\i";
  m_body += ' ';
  // A line of Symbol-font signs alone (a "less or equal" in a cell of its own) takes that font's
  // smaller ascent and sits higher than the text of the cells beside it; a zero-width space of
  // the text font in front sets it on their line.
  if (!bPicture && OnlySymbolFontText(content)) m_body += "{\\f0\\u8203?}";
  m_body += content;
  m_body += "\\cell\n";
  if (++m_cellsInRow >= m_cellx.size()) {
    m_body += "\\row\n";
    m_rowOpen = false;
    m_cellsInRow = 0;
    // an empty row ends a block; a row with text joins it
    if (m_rowFilled && !m_row.bHead) m_tableValueList = false;
    if (m_rowFilled) m_blockRows.push_back(std::move(m_row));
    else EndRowBlock();
    m_row = BlockRow();
    m_rowFilled = false;
    m_tableEnd = m_body.size();
  }
}

void CRtfReport::EndRowBlock(bool bWithNext)
{
  // The rows are the body's last text, so inserting from the back leaves the offsets before each
  // insertion as they are.
  const std::size_t n = m_blockRows.size();
  std::vector<char> heads(n), pictures(n), keep(n);
  for (std::size_t r = 0; r < n; ++r) {
    heads[r] = m_blockRows[r].bHead;
    pictures[r] = m_blockRows[r].bPicture;
  }
  MarkKeptRows(heads, pictures, 0, n, keep);
  if (bWithNext && n > 0) keep[n - 1] = 1;
  for (std::size_t r = n; r-- > 0;) {
    if (!keep[r]) continue;
    const std::vector<std::size_t>& cells = m_blockRows[r].cells;
    for (auto at = cells.rbegin(); at != cells.rend(); ++at) m_body.insert(*at, "\\keepn");
  }
  m_blockRows.clear();
}

bool CRtfReport::KeepTableWithNext()
{
  CompleteRow();
  if (m_tableFrom == std::string::npos || m_tableEnd != m_body.size()) return false;
  // its last block keeps with what follows; a short table without pictures keeps whole with it
  // (a check's table with the picture of that check)
  EndRowBlock(true);
  if (IsShortTable(m_tableFrom, m_body.size())) KeepCells(m_tableFrom, m_body.size());
  return true;
}

bool CRtfReport::IsShortTable(std::size_t from, std::size_t to) const
{
  const std::string_view table(m_body.data() + from, to - from);
  std::size_t rows = 0;
  for (auto at = table.find("\\row\n"); at != std::string_view::npos; at = table.find("\\row\n", at + 1)) ++rows;
  return rows <= kKeptBlockRows && table.find("{\\pict") == std::string_view::npos;
}

void CRtfReport::KeepCells(std::size_t from, std::size_t to)
{
  const std::string cell = "\\pard\\plain\\intbl";
  std::vector<std::size_t> at;
  for (auto c = m_body.find(cell, from); c != std::string::npos && c < to; c = m_body.find(cell, c + 1))
    if (m_body.compare(c + cell.size(), 6, "\\keepn") != 0) at.push_back(c + cell.size());
  for (auto c = at.rbegin(); c != at.rend(); ++c) m_body.insert(*c, "\\keepn");
}

bool CRtfReport::KeepLead(bool bBlankLinesJoin)
{
  // The paragraphs right before a table's first row or a picture keep with it: a heading within
  // reach with all that follows it (so that a heading never stands at a page's foot without its
  // block), else the lines of text right before it (a caption, the lines of a legend), and
  // before a table the empty lines between them and the table. A short list of values right
  // under a heading (each row with its label) that these paragraphs follow directly keeps whole
  // with them and this table: the heading's values stay with the check they lead into (a load
  // case's forces with the table of its dowels, a joint's resulting force with the fasteners it
  // needs).
  if (m_leadEnd != m_body.size()) {
    m_lead.clear();
    m_leadTableFrom = m_leadTableEnd = std::string::npos;
  }
  const std::size_t n = m_lead.size();
  std::size_t from = n;
  for (std::size_t k = n; k-- > 0 && n - k <= kKeptLeadParagraphs;)
    if (m_lead[k].bHeading) {
      from = k;
      break;
    }
  const bool bHeading = from < n;
  bool bLeadTable = false;
  if (!bHeading && bBlankLinesJoin && n > 0 && n <= 2 * kKeptLeadParagraphs && m_leadTableFrom != std::string::npos) {
    std::size_t texts = 0;
    for (const LeadParagraph& p : m_lead) texts += p.bText ? 1 : 0;
    bLeadTable = texts <= kKeptLeadParagraphs && IsShortTable(m_leadTableFrom, m_leadTableEnd);
  }
  if (bLeadTable) from = 0;
  else if (!bHeading) {
    std::size_t k = n;
    while (k > 0 && !m_lead[k - 1].bText) --k;
    if (k > 0 && (k == n || bBlankLinesJoin))
      for (from = k; from > 0 && m_lead[from - 1].bText && n - from < kKeptLeadParagraphs;) --from;
  }
  for (std::size_t k = n; k-- > from;)
    if (!m_lead[k].bKeeps) m_body.insert(m_lead[k].words, "\\keepn");
  // the table's rows stand before the paragraphs: their offsets are still good
  if (bLeadTable) KeepCells(m_leadTableFrom, m_leadTableEnd);
  m_lead.clear();
  m_leadEnd = std::string::npos;
  m_leadTableFrom = m_leadTableEnd = std::string::npos;
  return bHeading;
}

void CRtfReport::CompleteRow()
{
  while (m_rowOpen) Cell(std::string_view(), "\\ql");
}

void CRtfReport::InterruptTable()
{
  // Text between rows ends the word processor's table; the layout stays for further cells.
  CompleteRow();
  EndRowBlock();
  m_bodyRowSeen = false;
}

void CRtfReport::AppendHeader(std::string& out) const
{
  if (m_header.noHead) return;
  const std::string line = "\\pard\\plain\\s6\\ql\\f0\\fs16";
  out += "{\\header\n";
  if (!m_header.noLogo) {
    bool any = false;
    for (const std::string& c : m_header.customerLines) {
      if (c.empty()) continue;
      out += any ? "\\line " : line + ' ';
      AppendRtfText(out, c);
      any = true;
    }
    if (any) out += "\\par\n";
  }
  const int centre = kTextWidth / 2;
  out += line + "\\tqc\\tx" + std::to_string(centre) + "\\tqr\\tx" + std::to_string(kTextWidth) + "\\b ";
  AppendRtfText(out, m_header.name);
  out += "\\tab ";
  AppendRtfText(out, m_header.titel);
  out += "\\tab ";
  AppendRtfText(out, m_header.version);
  out += "\\par\n";
  out += line + "\\tqr\\tx" + std::to_string(kTextWidth) + "\\brdrb\\brdrs\\brdrw10\\brsp40 ";
  // the position's description first, then the free text
  AppendRtfPlain(out, m_header.position);
  if (!m_header.position.empty() && !m_header.freeText.empty()) out += "   ";
  AppendRtfPlain(out, m_header.freeText);
  out += "\\tab Seite {\\field{\\*\\fldinst PAGE }{\\fldrslt " + std::to_string(m_firstPage) + "}}\\par\n}\n";
}

std::string CRtfReport::Compose() const
{
  if (m_rowOpen) {
    // A row left open by a caller who never ended the table is completed in the output.
    CRtfReport copy(*this);
    copy.CompleteRow();
    return copy.Compose();
  }
  if (!m_blockRows.empty()) {
    CRtfReport copy(*this);
    copy.EndRowBlock();
    return copy.Compose();
  }
  std::string out;
  out.reserve(m_body.size() + 4096);
  out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031\\uc1\n";
  m_tables.AppendTables(out);
  out += "{\\*\\defchp\\f0\\fs20}{\\*\\defpap\\ql}\n{\\*\\generator Ploven 4.10;}\n";
  const std::string title = StripRtfControls(m_header.titel.empty() ? m_header.name : m_header.titel);
  if (!title.empty()) {
    out += "{\\info{\\title ";
    AppendRtfPlain(out, title);
    out += "}}\n";
  }
  out += "\\paperw11906\\paperh16838\\margl1418\\margr1134\\margt1134\\margb1134"
         "\\deftab567\\widowctrl\\ftnbj\\ftnnar\n";
  out += "\\sectd\\pgndec\\pgnrestart\\pgnstarts" + std::to_string(m_firstPage) +
         "\\headery567\\footery567\n";
  AppendHeader(out);
  const bool bBlankEnd = m_blankEnd == m_body.size() && m_blankFrom != std::string::npos;
  out.append(m_body, 0, bBlankEnd ? m_blankFrom : m_body.size());
  out += "\\pard\\plain\\s0\\ql\\f0\\fs20\\par\n}\n";
  return out;
}

bool CRtfReport::Write(std::string& error) const
{
  error = PathError();
  if (!error.empty()) return false;
  const std::string text = Compose();
  std::string reason;
  if (!OstrelSaveFile(m_path, text, "ploven", &reason)) {
    error = "Berichtsdatei " + m_path + " kann nicht geschrieben werden: " + reason;
    return false;
  }
  return true;
}

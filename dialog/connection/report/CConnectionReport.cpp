/*
 * Writes the report of a timber connection: WriteReport stores the caller's elements, sets up a
 * graph for the pictures and picks the chapter by program, module or calculation code. The methods
 * below are the frame and the tools for such chapters: opening and closing the report file,
 * annotations, load cases, pictures, text formatting and table cells. Output goes through the
 * function table from GetConnectionRtf, whose report is open between OpenReport and CloseReport.
 * The selected load case is kept in members, so it has to be chosen before its values are read.
 */
#include "CConnectionReport.h"

#include "CPlavox2D.h"
#include "ConnectionPicture.h"
#include "ConnectionReportStep.h"
#include "connection_rtf.h"

#include <PlavoxControl.h>
#include <sarnik.h>
#include <wimbra.h>
#include <windows.h>

#include <cstdarg>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// Destroys the process's graph on every way out of WriteReport when that call created it.
class GraphGuard
{
public:
  // The flag says whether this call made the graph; one that was there before belongs to someone
  // else and stays.
  explicit GraphGuard(bool bCreated) : m_bCreated(bCreated) {}
  ~GraphGuard()
  {
    if (m_bCreated)
      Wimbra_Destroy();
  }
  // A copy would destroy the same graph a second time.
  GraphGuard(const GraphGuard&) = delete;
  GraphGuard& operator=(const GraphGuard&) = delete;

private:
  bool m_bCreated;
};

// The name of a file for the generator: every backslash doubled.
CString GeneratorPath(const CString& path)
{
  // "C:\a.emf" becomes "C:\\a.emf". Use it once per path, since a second pass would double the
  // backslashes again.
  CString s = path;
  s.Replace("\\", "\\\\");
  return s;
}

}  // namespace

CConnectionReport::CConnectionReport()
    : m_hInputDoc(0), m_hLoadCase(0), m_hLoads(0), m_nLoadCase(0), m_bOpened(false)
{
  m_strProgName.Empty();
  m_strModuleName.Empty();
  // Five places, of which this code writes the first before the body and the last, index 4, at the
  // end.
  m_arrAnnotations.SetSize(5);
}

CConnectionReport::~CConnectionReport()
{
  m_pPlavox2D = nullptr;
}

bool CConnectionReport::WriteReport(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, BYTE bAppend,
                                    int nReport)
{
  // Everything the chapters read is set anew here on each call, so one object can write several
  // reports in turn.
  m_strProgName = TRELM_GetString(hInput, "progname");
  m_strModuleName = TRELM_GetString(hInput, "modulename");
  m_hInputDoc = hInput ? TRELM_GetDocument(hInput) : 0;
  m_hInput = hInput;
  m_hData = hData;
  m_hResult = hResult;

  bool bCreated = false;
  // Only a graph that is missing is created, and only a successful creation arms the guard below.
  if (!Wimbra_GetPlavox2DPtr())
    bCreated = Wimbra_Create2D(600, 400, 1) != 0;
  const GraphGuard guard(bCreated);
  if (CPlavoxModel2D* pModel = Wimbra_GetPlavox2DPtr())
    m_graph = std::make_unique<CPlavox2D>(*pModel);
  // Null when there is no graph; the report is still written then, and WritePicture leaves its
  // pictures out.
  m_pPlavox2D = m_graph.get();
  // the wrapper goes before the graph it wraps
  struct WrapperReset
  {
    CConnectionReport& r;
    ~WrapperReset()
    {
      r.m_pPlavox2D = nullptr;
      r.m_graph.reset();
    }
  } const wrapperReset{*this};

  // Only the STAB branch can turn this false, for a calculation code without a chapter. An unknown
  // program or module writes nothing and still returns true.
  bool bResult = true;
  if (m_strProgName == "TIRSK")
  {
    m_nPageNr = TRELM_GetInt(hInput, "nSeite1");
    // Decides two things later: whether annotations are read from the input, and whether
    // ResultNode takes the result itself or its child "all".
    m_bOwnProgram = true;
    // The standard is set before the chapter runs. The attribute is spelled "Norm" or "norm"
    // depending on the program that wrote the position, so the spelling must be kept in each
    // branch.
    SetNorm(TRELM_GetInt(hInput, "Norm"), TRELM_GetInt(hInput, "NAD"));
    using Writer = bool (CConnectionReport::*)(BYTE, int);
    // Member pointers give all chapters one signature. A new module needs a row here, and also a
    // case in WriteReportByCode if member positions can have it.
    static const struct
    {
      const char* module;
      Writer writer;
    } kWriters[] = {{"H1", &CConnectionReport::WriteReportHanger},
                    {"H2", &CConnectionReport::WriteReportLapJoint},
                    {"H3", &CConnectionReport::WriteReportDowelCircle},
                    {"H4", &CConnectionReport::WriteReportSplicePlates},
                    {"H5", &CConnectionReport::WriteReportSlottedPlate},
                    {"H6", &CConnectionReport::WriteReportStepJoint},
                    {"H7", &CConnectionReport::WriteReportBeamSupport},
                    {"H8", &CConnectionReport::WriteReportRoofDetails},
                    {"H9", &CConnectionReport::WriteReportCrossPressure},
                    {"H10", &CConnectionReport::WriteReportGluedRods}};
    for (const auto& w : kWriters)
      if (m_strModuleName == w.module)
        (this->*w.writer)(bAppend, nReport);
  }
  else if (m_strProgName == "DOZA")
  {
    m_bOwnProgram = false;
    SetNorm(TRELM_GetInt(hInput, "norm"), TRELM_GetInt(hInput, "NAD"));
    WriteReportRoofDetails(bAppend, nReport);
  }
  else if (m_strProgName == "STAB")
  {
    m_bOwnProgram = false;
    SetNorm(TRELM_GetInt(hInput, "Norm"), TRELM_GetInt(hInput, "NAD"));
    // The modules of this program do not name the connection; the calculation code does. H8 is
    // left out of that.
    if (m_strModuleName != "H8" && m_strModuleName.Left(1) == "H")
      bResult = WriteReportByCode(bAppend, nReport);
  }
  else if (m_strProgName == "PEMLOR")
  {
    m_bOwnProgram = false;
    SetNorm(TRELM_GetInt(hInput, "norm"), TRELM_GetInt(hInput, "NAD"));
    if (m_strModuleName == "H1" || m_strModuleName == "H2")
      WriteReportCrossPressure(bAppend, nReport);
  }
  return bResult;
}

bool CConnectionReport::WriteReportByCode(BYTE bAppend, int nReport)
{
  // Without an input or a result there is nothing to report, which counts as success, unlike an
  // unknown code.
  if (!m_hInput || !m_hResult)
    return true;
  const int nCalc = TRELM_GetInt(m_hInput, "calc");
  switch (nCalc)
  {
  case 10:
    return WriteReportHanger(bAppend, nReport);
  case 21:
  case 22:
    return WriteReportLapJoint(bAppend, nReport);
  case 41:
  case 42:
    return WriteReportSplicePlates(bAppend, nReport);
  case 51:
  case 52:
  case 53:
    return WriteReportSlottedPlate(bAppend, nReport);
  case 71:
  case 72:
  case 73:
  case 74:
    return WriteReportBeamSupport(bAppend, nReport);
  case 100:
    return WriteReportGluedRods(bAppend, nReport);
  default:
    return false;
  }
}

// ---- Frame

void CConnectionReport::OpenReport(LPCTSTR pszHeader, BYTE bAppend)
{
  // Cleared first so that each early return leaves the report marked as not opened and CloseReport
  // does nothing.
  m_bOpened = false;
  // When appending, the chapter goes into a report that the caller has opened and will close.
  if (bAppend)
    return;
  m_strReportFile = ConnectionReportPath(m_hInputDoc);
  if (m_strReportFile.IsEmpty())
  {
    OutputDebugStringA("Verbindungsbericht: das Dokument hat keinen Dateinamen, kein Bericht");
    return;
  }
  const CString version = m_hInputDoc ? TRELM_GetString(TRELM_GetRootElement(m_hInputDoc), "version") : "";
  // Held in a std::string because the block can contain zero characters. It must live until pOpen
  // has returned, as only its address is passed.
  const std::string header = HeaderBlock(Tr(pszHeader), version);
  const SConnectionRtf& rtf = GetConnectionRtf();
  rtf.pCommandLine(Fmt("quastel.dll \"%s\"", m_strReportFile.GetString()));
  rtf.pOpen(m_strReportFile, 0, 0, m_nPageNr, header.c_str());
  m_bOpened = true;
}

void CConnectionReport::CloseReport(BYTE bAppend)
{
  // Closes only what OpenReport of this object has opened, so a failed opening or a second call is
  // harmless.
  if (bAppend || !m_bOpened)
    return;
  GetConnectionRtf().pClose(0);
  m_bOpened = false;
}

void CConnectionReport::ReadAnnotations(int n)
{
  // Emptying the array before sizing it drops the texts of an earlier report. For other programs
  // the n places stay empty, so the methods that print annotations print none.
  m_arrAnnotations.RemoveAll();
  m_arrAnnotations.SetSize(n);
  if (!m_bOwnProgram)
    return;
  for (int i = 0; i < n; ++i)
    m_arrAnnotations[i] = TRELM_GetString(m_hInput, Fmt("annotation_%ld", static_cast<long>(i)));
}

CString CConnectionReport::Annotation(int i) const
{
  // An index outside the array gives an empty text, so callers need only test for emptiness.
  return i >= 0 && i < m_arrAnnotations.GetSize() ? m_arrAnnotations[i] : CString();
}

void CConnectionReport::WriteVariableBlock()
{
  const TRELM_HANDLE hFiles = m_hInputDoc ? TRELM_FindFirstChild(TRELM_GetRootElement(m_hInputDoc), "rtfFiles") : 0;
  // The block is optional: without the element or with length 0 the file name stays empty, and
  // only the first annotation is written.
  const int nLength = hFiles ? TRELM_GetBinDataLength(hFiles, "vardef") : 0;
  CString file;
  if (nLength > 0)
  {
    // the block lives in the report's own folder under the position's base name in lower case
    std::filesystem::path doc(TRELM_GetCompleteFileName(m_hInputDoc));
    // For a document "Dach.vkx" the block is written as "dach.tmp.rtf".
    CString name = doc.stem().string().c_str();
    name.MakeLower();
    file = m_files.Path(name + ".tmp.rtf");
    // Sized to the stored length, because TRELM_GetBinData gets only the address and no limit.
    std::vector<char> bytes(static_cast<size_t>(nLength));
    TRELM_GetBinData(hFiles, "vardef", bytes.data());
    FILE* f = file.IsEmpty() ? nullptr : std::fopen(file, "wb");
    const bool bWritten = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered data may fail to reach the disk only on closing, so a failed fclose also discards
    // the file.
    if (f && std::fclose(f) != 0)
      file.Empty();
    // A block that could not be written whole is not inserted, since a cut-off RTF would end up in
    // the report.
    if (!bWritten)
    {
      OutputDebugStringA("Verbindungsbericht: Variablenblock nicht geschrieben");
      file.Empty();
    }
  }
  // The annotation stands before the block and does not depend on it.
  if (!Annotation(0).IsEmpty())
    Paragraph(0, Annotation(0));
  if (file.IsEmpty())
    return;
  // The file is removed right after this, so the insertion must be finished with it on return. The
  // removal reports no error.
  InsertRtf(file);
  std::error_code ec;
  std::filesystem::remove(file.GetString(), ec);
}

void CConnectionReport::WriteClosingAnnotation()
{
  if (Annotation(4).IsEmpty())
    return;
  Paragraph(0, Annotation(4));
  Paragraph(0, "");
}

TRELM_HANDLE CConnectionReport::ResultNode() const
{
  // Own positions keep their results directly in the result element, the other programs in its
  // child "all". Both kinds can give 0.
  if (m_bOwnProgram || !m_hResult)
    return m_hResult;
  return TRELM_FindFirstChild(m_hResult, "all");
}

void CConnectionReport::PointAtLoadCase(long nIndex)
{
  // Results count load cases from 1 and loads from 0: index 3 selects "LF_3" and "lasten_2".
  // Either handle is 0 when its element is missing.
  m_hLoadCase = TRELM_FindFirstChild(ResultNode(), Fmt("LF_%ld", nIndex));
  m_hLoads = m_hData ? TRELM_FindFirstChild(m_hData, Fmt("lasten_%ld", nIndex - 1)) : 0;
}

void CConnectionReport::SelectBlockLoadCase(bool bDecisive, int nBlock)
{
  // Without the decisive setting the load case chosen before stays selected. Otherwise block 2
  // takes its index from "mass2", the number of its governing load case.
  if (!bDecisive)
    return;
  PointAtLoadCase(TRELM_GetInt(ResultNode(), Fmt("mass%d", nBlock)));
}

void CConnectionReport::WritePicture(const SConnectionPicture& picture, LPCTSTR pszFile, double dWidth,
                                     double dHeight, bool bInCell)
{
  const ConnectionDrawer pDrawer = GetConnectionDrawer();
  // A picture that cannot be made is left out with a debug line, and the report goes on without
  // it.
  if (!pDrawer || !m_pPlavox2D)
  {
    OutputDebugStringA(Fmt("Verbindungszeichnung fehlt: Detail %d", picture.nDetail));
    return;
  }
  // All pictures of a report share one graph, so the previous drawing has to go first.
  m_pPlavox2D->Clear();
  // its texts print at a readable size at the width it is printed at
  m_pPlavox2D->Model().SetPrintedWidth(dWidth);
  pDrawer(*m_pPlavox2D, picture);
  // A drawing that left no items gives an empty name, which the next test treats like a failed
  // save, so no blank picture gets into the report.
  const CString file = m_pPlavox2D->Model().Items().empty() ? CString() : m_files.Path(pszFile);
  if (file.IsEmpty() || !m_pPlavox2D->SaveEmf(file))
  {
    OutputDebugStringA(Fmt("Verbindungszeichnung fehlt: Detail %d", picture.nDetail));
    return;
  }
  if (bInCell)
    PictureCell(GeneratorPath(file), dWidth, dHeight);
  else
    Picture(GeneratorPath(file), dWidth, dHeight);
}

// ---- Texts and operations

CString CConnectionReport::Tr(LPCTSTR pszText)
{
  return SARNIK_Translate("Ostrel Ausgabe", "statik_o_tirsk", "TimberRTF", pszText);
}

CString CConnectionReport::Fmt(LPCTSTR pszFormat, ...)
{
  va_list args;
  va_start(args, pszFormat);
  // Measuring uses up an argument list, so it works on a copy and the original is kept for the
  // writing.
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, pszFormat, copy);
  va_end(copy);
  // Exactly as long as the measured text; a format error gives a negative n and thus an empty
  // result.
  std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0)
    std::vsnprintf(out.data(), out.size() + 1, pszFormat, args);
  va_end(args);
  // a small negative value that rounds to 0 prints as 0 ("Md = 0.00 kNm", never "-0.00"): a minus
  // not after a letter or digit whose number has no digit but 0 goes
  for (size_t i = 0; i + 1 < out.size(); ++i)
  {
    // Passes over a minus that is not followed by 0 or that joins something, as in "A-0", where it
    // is no sign.
    if (out[i] != '-' || out[i + 1] != '0' || (i > 0 && std::isalnum(static_cast<unsigned char>(out[i - 1]))))
      continue;
    // Reads the whole number after the minus: "-0.00 kNm" holds only zeros and becomes "0.00 kNm",
    // while "-0.05" meets a 5 and keeps its sign.
    size_t j = i + 1;
    bool bZero = true;
    while (j < out.size() && (std::isdigit(static_cast<unsigned char>(out[j])) || out[j] == '.'))
      bZero = bZero && (out[j] == '0' || out[j] == '.'), ++j;
    if (bZero)
      out.erase(i, 1);
  }
  return CString(out.c_str());
}

// Replaces "%c" by a zero character and "%s" by the version, and copies any other percent sign as
// it is. "A%cB%s" with version "7" gives the four characters A, zero, B and 7. Null arguments
// count as empty texts.
std::string CConnectionReport::HeaderBlock(LPCTSTR pszText, LPCTSTR pszVersion)
{
  std::string out;
  for (const char* p = pszText ? pszText : ""; *p; ++p)
  {
    if (p[0] == '%' && p[1] == 'c')
    {
      out.push_back('\0');
      ++p;
    }
    else if (p[0] == '%' && p[1] == 's')
    {
      out += pszVersion ? pszVersion : "";
      ++p;
    }
    else
      out.push_back(*p);
  }
  return out;
}

void CConnectionReport::Paragraph(int nStyle, LPCTSTR pszText) { GetConnectionRtf().pParagraph(nStyle, pszText); }

void CConnectionReport::BeginTable(std::initializer_list<double> widths)
{
  // The number of columns comes from the list itself, so it cannot disagree with the widths
  // passed.
  const std::vector<double> w(widths);
  GetConnectionRtf().pBeginTable(static_cast<int>(w.size()), w.data());
}

void CConnectionReport::BeginMaterialTable()
{
  // Six columns that add up to 15; changing one width changes the width of the table unless
  // another makes up for it.
  BeginTable({4.75, 5.0, 1.5, 0.5, 1.5, 1.75});
}

void CConnectionReport::RowStyle(int nStyle) { GetConnectionRtf().pRowStyle(nStyle); }

void CConnectionReport::EndTable() { GetConnectionRtf().pEndTable(); }

void CConnectionReport::TextCell(LPCTSTR pszText) { GetConnectionRtf().pTextCell(pszText); }

void CConnectionReport::NumberCell(LPCTSTR pszTemplate, double dValue)
{
  // The template goes on unformatted together with the value, so it must be one the generator
  // understands.
  GetConnectionRtf().pNumberCell(pszTemplate, dValue);
}

void CConnectionReport::Picture(LPCTSTR pszFile, double dWidth, double dHeight)
{
  GetConnectionRtf().pPicture(pszFile, 0, dWidth, dHeight);
}

void CConnectionReport::PictureCell(LPCTSTR pszFile, double dWidth, double dHeight)
{
  GetConnectionRtf().pPictureCell(pszFile, 0, dWidth, dHeight);
}

void CConnectionReport::InsertRtf(LPCTSTR pszFile) { GetConnectionRtf().pInsertRtf(pszFile, "", 10, 0); }

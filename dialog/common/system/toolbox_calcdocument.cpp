#include "toolbox_calcdocument.h"

#include "CExecProg.h"
#include "CRegSettings.h"
#include "toolbox_folders.h"

#include <file_save.h>
#include <windows.h>

#include <afxcmn.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

const char* const kPdfHelper = "ravlin.exe";
const char* const kWordProcessorAppender = "Pindrel.exe";

// Arguments for programs of this machine carry '/' paths.
CString FileArgument(const CString& path)
{
  CString p(path);
  p.Replace('\\', '/');
  return p;
}

// The file can be opened for reading; a folder does not count.
bool CanOpen(const CString& path)
{
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
    return false;
  file.Close();
  std::error_code ec;
  return !std::filesystem::is_directory(std::string(FileArgument(path)), ec);
}

bool TestOpen(const CString& path)
{
  if (CanOpen(path))
    return true;
  AfxMessageBox("Fehler beim Öffnen der Datei " + path);
  return false;
}

bool IsExecutable(const std::string& file)
{
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) && ::access(file.c_str(), X_OK) == 0;
}

// Whether the process layer would find the program: the program folder first, then PATH, and
// "name.exe" also as "name".
bool ProgramIsInstalled(const std::string& name)
{
  std::vector<std::string> names{name};
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0)
    names.push_back(name.substr(0, name.size() - 4));
  std::vector<std::string> folders{std::string(GetProgramDir())};
  if (const char* path = std::getenv("PATH"))
  {
    std::string all(path);
    for (size_t start = 0; start <= all.size();)
    {
      const size_t end = std::min(all.find(':', start), all.size());
      if (end > start)
        folders.push_back(all.substr(start, end - start));
      start = end + 1;
    }
  }
  for (const std::string& folder : folders)
    for (const std::string& n : names)
      if (IsExecutable(folder + "/" + n))
        return true;
  return false;
}

// LibreOffice names its PDF after the file's stem in the output folder. A profile of this call's
// own (made exclusively, removed afterwards) keeps the conversion clear of an office the user
// has open and of another conversion running at the same time: a second soffice on a profile in
// use hands its work to the first one and exits without converting.
void ConvertWithOffice(const CString& path, const CString& pdfPath)
{
  const std::filesystem::path rtf(std::string(FileArgument(path)));
  const std::filesystem::path folder = rtf.has_parent_path() ? rtf.parent_path() : std::filesystem::path(".");
  std::string templ = std::string(static_cast<const char*>(GetTempDir())) + "/ostrel-soffice-XXXXXX";
  if (!::mkdtemp(templ.data()))
    return;
  CString profile(templ.c_str());
  profile.Replace(" ", "%20");
  RunProgramAndWait({"soffice", "-env:UserInstallation=file://" + profile, "--headless", "--convert-to", "pdf",
                     "--outdir", CString(folder.string().c_str()), FileArgument(path)},
                    1);
  std::error_code removed;
  std::filesystem::remove_all(templ, removed);
  const std::filesystem::path written = folder / (rtf.stem().string() + ".pdf");
  const std::filesystem::path wanted(std::string(FileArgument(pdfPath)));
  std::error_code ec;
  if (written != wanted && std::filesystem::exists(written, ec))
    std::filesystem::rename(written, wanted, ec);
}

}  // namespace

CString PdfPathOfRtf(const CString& path)
{
  return path.Left(path.GetLength() - 4) + ".pdf";
}

void ShowRtfOutput(const CString& path)
{
  if (!TestOpen(path))
    return;
  CRegSettings& settings = GetRegSettings();
  int nFormat = settings.GetIntValue("", "formatOutput", 0);
  int nOpenPdf = settings.GetIntValue("", "bPDF_Open", 0);
  CString lower(path);
  lower.MakeLower();
  if (lower.Find("gesamtdokument") >= 0)
  {
    nFormat = 0;
    nOpenPdf = 0;
  }
  switch (nFormat)
  {
  case 0:
    StartProgram({settings.Lister, FileArgument(path)}, 1);
    break;
  case 1:
    ConvertRtfToPdf(path, nOpenPdf != 0);
    break;
  case 2:
    OpenRtfInWordProcessor(path);
    break;
  default:
    break;
  }
}

void OpenRtfInWordProcessor(const CString& path)
{
  if (!TestOpen(path))
    return;
  StartProgram({kWordProcessorAppender, FileArgument(path)}, 1);
}

void ConvertRtfToPdf(const CString& path, bool bOpen)
{
  try
  {
    if (!TestOpen(path))
      return;
    const CString pdfPath = PdfPathOfRtf(path);
    if (!ProgramIsInstalled(kPdfHelper) && ProgramIsInstalled("soffice"))
      ConvertWithOffice(path, pdfPath);
    else
      RunProgramAndWait({kPdfHelper, FileArgument(path)}, 1);
    // Whether the helper wrote the PDF is not examined: the shell reports a missing file.
    if (bOpen)
      ShellExecuteA(0, "open", FileArgument(pdfPath), NULL, NULL, SW_SHOWNORMAL);
  }
  catch (CException* e)
  {
    e->Delete();
  }
  catch (const std::exception&)
  {
  }
}

void PrintDocumentFile(const CString& path)
{
  if (!CanOpen(path))
  {
    CString text;
    text.Format("Datei '%s' nicht gefunden!", static_cast<LPCTSTR>(path));
    AfxMessageBox(text);
    return;
  }
  ShellExecuteA(0, "print", FileArgument(path), NULL, NULL, SW_HIDE);
}

namespace {

DWORD CALLBACK ReadRtfFile(std::uintptr_t cookie, LPBYTE buffer, LONG count, LONG* done)
{
  *done = static_cast<LONG>(std::fread(buffer, 1, static_cast<std::size_t>(count), reinterpret_cast<FILE*>(cookie)));
  return std::ferror(reinterpret_cast<FILE*>(cookie)) ? 1 : 0;
}

DWORD CALLBACK WriteRtfFile(std::uintptr_t cookie, LPBYTE buffer, LONG count, LONG* done)
{
  *done = static_cast<LONG>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), reinterpret_cast<FILE*>(cookie)));
  return *done == count ? 0 : 1;
}

}  // namespace

void LoadRtfIntoControl(CRichEditCtrl* pControl, const CString& path)
{
  if (!pControl || path.IsEmpty())
    return;
  FILE* f = std::fopen(FileArgument(path), "rb");
  if (!f)
    return;
  EDITSTREAM es{reinterpret_cast<std::uintptr_t>(f), 0, ReadRtfFile};
  pControl->StreamIn(SF_RTF, es);
  std::fclose(f);
  pControl->InvalidateRect(nullptr, TRUE);
  pControl->SetSel(0, 0);
}

void SaveRtfFromControl(CRichEditCtrl* pControl, const CString& path)
{
  if (!pControl || path.IsEmpty())
    return;
  const std::string target = std::string(FileArgument(path));
  // A report written again keeps its permissions; a new one gets those of a user's file.
  std::string temp;
  FILE* f = OstrelCreateBeside(target, temp);
  if (!f)
    return;
  EDITSTREAM es{reinterpret_cast<std::uintptr_t>(f), 0, WriteRtfFile};
  pControl->StreamOut(SF_RTF, es);
  const bool bWritten = es.dwError == 0 && std::fflush(f) == 0 && !std::ferror(f);
  const bool bClosed = std::fclose(f) == 0;
  if (bWritten && bClosed && std::rename(temp.c_str(), target.c_str()) == 0)
    return;
  ::unlink(temp.c_str());
}

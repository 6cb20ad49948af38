/*
 * Tests how an RTF report is shown, converted to PDF, handed to a word processor or printed, and
 * how RTF text gets into and out of a rich-edit control. In the report tests small shell scripts
 * on a private PATH write down their arguments, and recorders collect message boxes and shell
 * requests. A test therefore sets the output settings, calls the function and reads these traces.
 * PATH, viewer and output settings outlive a test, so the fixture resets them each time. A second
 * fixture works on two real rich-edit controls in a host window.
 */
#include "toolbox_calcdocument.h"

#include "CRegSettings.h"
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <afxcmn.h>
#include <afxwin.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The whole program runs on a private registry and report-generator settings file, so that the
// user's own output settings never count.
class PrivateSettings : public ::testing::Environment
{
public:
  // Runs once before the first test body, so both variables are in place by then. The process id
  // in the folder name keeps test programs that run at the same time apart.
  void SetUp() override
  {
    m_dir = fs::temp_directory_path() / ("ostrel_calcdocument_" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
    ::setenv("OSTREL_REGISTRY", (m_dir / "registry.xml").c_str(), 1);
    ::setenv("PLOVEN_SETTINGS", (m_dir / "ploven.ini").c_str(), 1);
  }
  void TearDown() override
  {
    // With an error_code remove_all does not throw, so a folder that can't be removed does not
    // fail the run.
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }

private:
  fs::path m_dir;
};
::testing::Environment* const g_pPrivateSettings = ::testing::AddGlobalTestEnvironment(new PrivateSettings);

std::vector<std::string> ReadLines(const fs::path& file)
{
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// A folder with a report, stand-ins for the helper programs on a PATH of their own, the output
// settings and the viewer set for one test, recorded message boxes and shell requests.
class CalcDocument : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/calcdocument_XXXXXX";
    m_dir = ::mkdtemp(pattern);
    fs::create_directories(m_dir / "bin");
    // Blanks and apostrophes in the path would split or unbalance a command line that was put
    // together without proper quoting.
    fs::create_directories(m_dir / "Pos 1 'Dach'");
    m_report = m_dir / "Pos 1 'Dach'" / "Dach Pos1.rtf";
    // The unnamed stream closes at the end of the statement, so the report is completely on disk
    // before a test uses it.
    std::ofstream(m_report) << "{\\rtf1\\ansi Bericht\\par}";
    // Each stand-in writes its arguments, one a line, into a file named after it.
    for (const char* name : {"ravlin", "Pindrel", "lister"})
      Script(name, std::string("printf '%s\\n' \"$@\" > \"") + (m_dir / name).string() + ".args\"\n");
    // The PDF helper also leaves the PDF beside the RTF file.
    Script("ravlin", "printf '%s\\n' \"$@\" > \"" + (m_dir / "ravlin").string() + ".args\"\n"
                     "f=\"$1\"; printf '%%PDF-1.4' > \"${f%????}.pdf\"\n");
    // The value is copied into a string, since the setenv below can invalidate the pointer from
    // getenv. Without a PATH the optional stays empty.
    if (const char* old = std::getenv("PATH"))
      m_oldPath = old;
    ::setenv("PATH", (m_dir / "bin").c_str(), 1);
    m_oldLister = GetRegSettings().Lister;
    GetRegSettings().Lister = (m_dir / "bin" / "lister").c_str();
    SetOutput(0, 0);
  }
  void TearDown() override
  {
    GetRegSettings().Lister = m_oldLister;
    if (m_oldPath)
      ::setenv("PATH", m_oldPath->c_str(), 1);
    // Back to the state every test starts from: format 0 and no opening of the PDF.
    SetOutput(0, 0);
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }

  // Writes an executable script into the private bin folder. While a test runs, PATH names just
  // this folder, so a body has to get by with what the shell has built in, such as printf; the
  // interpreter is given by its absolute path for the same reason.
  void Script(const char* name, const std::string& body)
  {
    const fs::path file = m_dir / "bin" / name;
    std::ofstream(file) << "#!/bin/sh\n" << body;
    // A stream creates the file without execute permission, and the system would refuse to start
    // it.
    fs::permissions(file, fs::perms::owner_all);
  }
  // Format 0 leads to the viewer, 1 to the PDF helper, 2 to the word processor, and 3 stands for a
  // value that starts nothing. The second setting decides whether a finished PDF is also opened.
  static void SetOutput(int nFormat, int nOpenPdf)
  {
    GetRegSettings().SetIntValue("", "formatOutput", nFormat);
    GetRegSettings().SetIntValue("", "bPDF_Open", nOpenPdf);
  }
  // Programs started without waiting write their file a little later.
  std::vector<std::string> ArgumentsOf(const char* name, bool bWait = true) const
  {
    const fs::path file = m_dir / (std::string(name) + ".args");
    // the stand-in writes its arguments after it starts: wait (up to 10 s on a loaded machine)
    // until the file is there and holds them
    std::error_code ec;
    // 1000 rounds of 10 ms make up the 10 s. The size is checked too because the script's
    // redirection creates the file empty before printf fills it. With bWait false the loop ends at
    // once, which lets a test show that the program had already run when the call returned.
    for (int i = 0; bWait && i < 1000 && !(fs::exists(file) && fs::file_size(file, ec) > 0); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ReadLines(file);
  }
  // Looks once without waiting: false means that no trace has been written up to this moment.
  bool Started(const char* name) const { return fs::exists(m_dir / (std::string(name) + ".args")); }

  fs::path m_dir;
  fs::path m_report;
  std::optional<std::string> m_oldPath;
  CString m_oldLister;
  // gtest builds a new fixture object for each test, so both recorders are new for each test too.
  MessageBoxRecorder m_boxes;
  ShellRequestRecorder m_shell;
};

}  // namespace

TEST_F(CalcDocument, ShownWithTheViewer)
{
  ShowRtfOutput(m_report.c_str());
  // The path with its blanks and quotes is one argument.
  EXPECT_EQ(ArgumentsOf("lister"), std::vector<std::string>{m_report.string()});
  EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(CalcDocument, ConvertedToPdfWithoutOpening)
{
  SetOutput(1, 0);
  ShowRtfOutput(m_report.c_str());
  // The conversion is waited for: the PDF is there at once.
  EXPECT_EQ(ArgumentsOf("ravlin", false), std::vector<std::string>{m_report.string()});
  EXPECT_TRUE(fs::exists(m_dir / "Pos 1 'Dach'" / "Dach Pos1.pdf"));
  EXPECT_TRUE(m_shell.Requests().empty());
  EXPECT_FALSE(Started("lister"));
}

TEST_F(CalcDocument, ConvertedToPdfAndOpened)
{
  SetOutput(1, 1);
  ShowRtfOutput(m_report.c_str());
  // A fatal check, because the lines below index the list and must not run when it is empty.
  ASSERT_EQ(m_shell.Requests().size(), 1u);
  EXPECT_EQ(m_shell.Requests()[0].verb, "open");
  EXPECT_EQ(m_shell.Requests()[0].file, (m_dir / "Pos 1 'Dach'" / "Dach Pos1.pdf").string());
  EXPECT_EQ(m_shell.Requests()[0].show, SW_SHOWNORMAL);
}

TEST_F(CalcDocument, HandedToTheWordProcessorAppender)
{
  SetOutput(2, 0);
  ShowRtfOutput(m_report.c_str());
  EXPECT_EQ(ArgumentsOf("Pindrel"), std::vector<std::string>{m_report.string()});
  EXPECT_FALSE(Started("lister"));
}

TEST_F(CalcDocument, AnotherFormatDoesNothing)
{
  // Opening the PDF is switched on to show that it has no effect with a format other than 1.
  SetOutput(3, 1);
  ShowRtfOutput(m_report.c_str());
  // There is no trace to wait for, so a fixed pause gives a wrongly started program time to leave
  // one.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(Started("lister"));
  EXPECT_FALSE(Started("ravlin"));
  EXPECT_FALSE(Started("Pindrel"));
  EXPECT_TRUE(m_boxes.Calls().empty());
  EXPECT_TRUE(m_shell.Requests().empty());
}

TEST_F(CalcDocument, TheWholeProjectDocumentAlwaysGoesToTheViewer)
{
  // With these settings the usual report becomes a PDF and is opened. The copy below has the same
  // content, so the different treatment can't come from what the file holds.
  SetOutput(1, 1);
  const fs::path whole = m_dir / "GesamtDokument.RTF";
  fs::copy_file(m_report, whole);
  ShowRtfOutput(whole.c_str());
  EXPECT_EQ(ArgumentsOf("lister"), std::vector<std::string>{whole.string()});
  EXPECT_FALSE(Started("ravlin"));
  EXPECT_TRUE(m_shell.Requests().empty());
}

TEST_F(CalcDocument, AMissingReportGivesTheMessageAndStartsNothing)
{
  const std::string missing = (m_dir / "fehlt.rtf").string();
  for (int nFormat : {0, 1, 2})
  {
    SetOutput(nFormat, 1);
    ShowRtfOutput(missing.c_str());
  }
  ConvertRtfToPdf(missing.c_str(), true);
  OpenRtfInWordProcessor(missing.c_str());
  ShowRtfOutput((m_dir / "bin").c_str());  // a folder is no report
  // Three formats, two direct calls and the folder: 3 + 2 + 1 = 6, one box for each call.
  ASSERT_EQ(m_boxes.Calls().size(), 6u);
  EXPECT_EQ(m_boxes.Calls()[0].text, "Fehler beim Öffnen der Datei " + missing);
  EXPECT_FALSE(Started("lister"));
  EXPECT_FALSE(Started("ravlin"));
  EXPECT_FALSE(Started("Pindrel"));
  EXPECT_TRUE(m_shell.Requests().empty());
}

TEST_F(CalcDocument, AMissingHelperFailsWithTheSystemText)
{
  fs::remove(m_dir / "bin" / "ravlin");  // and the PATH of this test holds no office either
  fs::remove(m_dir / "bin" / "Pindrel");
  SetOutput(1, 0);
  ShowRtfOutput(m_report.c_str());
  SetOutput(2, 0);
  ShowRtfOutput(m_report.c_str());
  ASSERT_EQ(m_boxes.Calls().size(), 2u);
  for (const auto& call : m_boxes.Calls())
  {
    EXPECT_EQ(call.caption, "Error");
    EXPECT_EQ(call.text, "The file was not found.");
  }
}

TEST_F(CalcDocument, PrintedThroughTheShell)
{
  PrintDocumentFile(m_report.c_str());
  ASSERT_EQ(m_shell.Requests().size(), 1u);
  EXPECT_EQ(m_shell.Requests()[0].verb, "print");
  EXPECT_EQ(m_shell.Requests()[0].file, m_report.string());
  // Printing asks for a hidden window, whereas opening a PDF asks for a normal one.
  EXPECT_EQ(m_shell.Requests()[0].show, SW_HIDE);

  const std::string missing = (m_dir / "fehlt.rtf").string();
  PrintDocumentFile(missing.c_str());
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_EQ(m_boxes.Calls()[0].text, "Datei '" + missing + "' nicht gefunden!");
  // Still the single request of the first call: the missing file was not passed on to the shell.
  EXPECT_EQ(m_shell.Requests().size(), 1u);
}

// The last four characters go, whatever they are. ".RTF" and ".rtf" both make way for ".pdf",
// while "/p/bericht.text" loses just "text" and keeps its dot, hence the two dots.
TEST(PdfPath, FourCharactersOffTheEnd)
{
  EXPECT_EQ(PdfPathOfRtf("C:\\Projekte\\Dach.RTF"), CString("C:\\Projekte\\Dach.pdf"));
  EXPECT_EQ(PdfPathOfRtf("/p/bericht.rtf"), CString("/p/bericht.pdf"));
  EXPECT_EQ(PdfPathOfRtf("/p/bericht.text"), CString("/p/bericht..pdf"));
}

TEST_F(CalcDocument, ConvertedByTheOfficeWhenTheSuiteHelperIsMissing)
{
  // m_oldPath is dereferenced below, and without it there would be no place to find the office
  // program.
  if (!m_oldPath)
    GTEST_SKIP() << "no PATH";
  fs::remove(m_dir / "bin" / "ravlin");
  ::setenv("PATH", (std::string((m_dir / "bin").c_str()) + ":" + *m_oldPath).c_str(), 1);
  OSTREL_REQUIRE_PROGRAMS("soffice");
  ConvertRtfToPdf(m_report.c_str(), false);
  const fs::path pdf = m_dir / "Pos 1 'Dach'" / "Dach Pos1.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  std::ifstream in(pdf, std::ios::binary);
  // Four zero bytes to begin with, so a file that is too short compares unequal. A PDF starts with
  // "%PDF", which tells a real conversion from a renamed RTF file.
  std::string head(4, '\0');
  in.read(head.data(), 4);
  EXPECT_EQ(head, "%PDF");
  EXPECT_TRUE(m_boxes.Calls().empty());
}

namespace {

// A rich-text control in a window of its own.
class RtfControl : public ::testing::Test
{
protected:
  // The host comes first because the controls are its child windows. When an ASSERT fails here,
  // gtest skips the test body but still runs TearDown.
  void SetUp() override
  {
    char pattern[] = "/tmp/rtfcontrol_XXXXXX";
    m_dir = ::mkdtemp(pattern);
    ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), "Bericht", WS_OVERLAPPED | WS_VISIBLE,
                                CRect(0, 0, 800, 600), nullptr, 0));
    ASSERT_TRUE(m_ctrl.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 700, 500), &m_host, 100));
    ASSERT_TRUE(m_other.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 700, 500), &m_host, 101));
  }
  void TearDown() override
  {
    // Destroying the host would destroy its children as well, so the controls go first, while
    // their windows still exist.
    m_other.DestroyWindow();
    m_ctrl.DestroyWindow();
    m_host.DestroyWindow();
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }
  // Binary mode and the stream-buffer iterator keep each byte, blanks and line ends included. A
  // missing file reads as an empty text.
  static std::string Read(const fs::path& file)
  {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static CString Text(CRichEditCtrl& ctrl)
  {
    CString text;
    ctrl.GetWindowText(text);
    return text;
  }
  // Selects the single character at the position and asks for its format. This moves the control's
  // selection, so check the caret before calling it.
  static bool BoldAt(CRichEditCtrl& ctrl, long at)
  {
    ctrl.SetSel(at, at + 1);
    CHARFORMAT2 cf{};
    // The control tells the version of the structure by this size, so it must be set before the
    // call.
    cf.cbSize = sizeof cf;
    ctrl.GetSelectionCharFormat(cf);
    return (cf.dwEffects & CFE_BOLD) != 0;
  }

  fs::path m_dir;
  CWnd m_host;
  CRichEditCtrl m_ctrl, m_other;
};

TEST_F(RtfControl, LoadPutsTheCaretAtTheStartAndSaveWritesTheSameTextBack)
{
  const fs::path report = m_dir / "Pos 1.rtf";
  std::ofstream(report) << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 Sparren {\\b Nachweis}\\par "
                           "Ausnutzung 0,85\\par}";
  // Old text and a selection away from the start give the load something to replace and a caret to
  // move.
  m_ctrl.SetWindowText("alter Inhalt");
  m_ctrl.SetSel(3, 7);
  LoadRtfIntoControl(&m_ctrl, report.c_str());
  // -1 differs from the expected 0, so values that were not filled in can't pass.
  long start = -1, end = -1;
  m_ctrl.GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
  const CString text = Text(m_ctrl);
  EXPECT_EQ(text.Find("alter"), -1);
  EXPECT_EQ(text.Find("Sparren Nachweis"), 0);
  EXPECT_GE(text.Find("Ausnutzung 0,85"), 0);

  // Saved and loaded into another control: the same text and the same bold word.
  const fs::path saved = m_dir / "Kopie.rtf";
  SaveRtfFromControl(&m_ctrl, saved.c_str());
  // Searching backwards from position 0 can match only at the very beginning, which makes this a
  // "starts with" check.
  EXPECT_EQ(Read(saved).rfind("{\\rtf", 0), 0u);
  LoadRtfIntoControl(&m_other, saved.c_str());
  EXPECT_EQ(Text(m_other), text);
  // "Sparren " takes up positions 0 to 7, so position 8 is the N of the bold "Nachweis".
  EXPECT_FALSE(BoldAt(m_other, 0));
  EXPECT_TRUE(BoldAt(m_other, 8));
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 2);  // no file left over
}

TEST_F(RtfControl, MissingFileOrFolderChangesNothing)
{
  m_ctrl.SetWindowText("Bericht");
  // This selection is the witness: a load that went through would put the caret at 0.
  m_ctrl.SetSel(2, 4);
  LoadRtfIntoControl(&m_ctrl, (m_dir / "fehlt.rtf").c_str());
  EXPECT_EQ(Text(m_ctrl), "Bericht");
  long start = -1, end = -1;
  m_ctrl.GetSel(start, end);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 4);
  // The folder in this path does not exist, and saving must not create it.
  SaveRtfFromControl(&m_ctrl, (m_dir / "fehlt" / "x.rtf").c_str());
  EXPECT_FALSE(fs::exists(m_dir / "fehlt"));
  // A null control has to be accepted: both calls return without effect, and the save leaves no
  // file.
  LoadRtfIntoControl(nullptr, (m_dir / "fehlt.rtf").c_str());
  SaveRtfFromControl(nullptr, (m_dir / "x.rtf").c_str());
  EXPECT_FALSE(fs::exists(m_dir / "x.rtf"));
}

}  // namespace

// The connection report's dispatch by program and type, the frame of its writers (header block,
// file name, appending, annotations, variable block, load-case passes), the graph it borrows and
// its pictures, which live in the report's own folder.
#include "CConnectionReport.h"

#include "report_test_support.h"

#include "ostrel_test_support.h"

#include <wimbra.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own, named from the process id and the test's name, and points
// TMPDIR at the "tmp" folder in it, so that the report's temporary files land where a test can
// look for them. The graph behind Wimbra_GetPlavox2DPtr is shared by the whole process, so it is
// destroyed before and after each test. Tests build a ConnectionDocument, run the writer and
// compare the lines in m_rec; the number before a line's first bar is what Lines(n) selects by.
class ConnectionReport : public ::testing::Test
{
protected:
  ConnectionReport()
  {
    // Computed before TMPDIR is changed, so the folder lies in the temp directory the process
    // started with, not inside itself.
    m_dir = fs::temp_directory_path() / ("conn_report_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "tmp");
    // The value is copied into m_oldTmp at once, because setenv may invalidate the pointer getenv
    // returned. m_hadTmp keeps "not set" apart from "set but empty", which the destructor has to
    // restore differently.
    const char* old = std::getenv("TMPDIR");
    m_oldTmp = old ? old : "";
    m_hadTmp = old != nullptr;
    setenv("TMPDIR", (m_dir / "tmp").c_str(), 1);
    Wimbra_Destroy();
  }
  ~ConnectionReport() override
  {
    Wimbra_Destroy();
    if (m_hadTmp)
      setenv("TMPDIR", m_oldTmp.c_str(), 1);
    else
      unsetenv("TMPDIR");
    fs::remove_all(m_dir);
  }
  // Uses a fresh report object for each call, so nothing carries over between two calls. The
  // object is destroyed on return, and its private folder with it; a test that wants to see a file
  // in that folder has to rely on what m_rec noted while the report was running.
  bool Write(ConnectionDocument& d, BYTE bAppend = 0, int nReport = 1)
  {
    CConnectionReport r;
    return r.WriteReport(d.hInput, d.hData, d.hResult, bAppend, nReport);
  }
  // Builds the expected block piece by piece, because the fields are separated by NUL characters
  // and a plain literal would be cut at the first one. The last field is followed by two NULs: its
  // own end and the end of the block.
  static std::string Header(const std::string& module, const std::string& title)
  {
    return std::string("Name=Velk-Tirsk/") + module + '\0' + "Titel=" + title + '\0' + "Version=  2013.02" + '\0' +
           '\0';
  }

  fs::path m_dir;
  std::string m_oldTmp;
  bool m_hadTmp = false;
  RtfRecorder m_rec;
};

TEST_F(ConnectionReport, OwnPositionsOpenTheirTypesHeader)
{
  const struct
  {
    const char* module;
    const char* title;
  } cases[] = {{"H1", "Aufhängung"},      {"H2", "Blattverbindung"}, {"H3", "Dübelkreis"},
               {"H4", "Laschenstoß"},     {"H5", "Schlitzblech"},    {"H6", "Versatz"},
               {"H7", "Balkenauflager"},  {"H8", "Dachdetails"},     {"H9", "Querpressung"},
               {"H10", "Eingeklebte stiftförmige Verbindungsmittel"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.module);
    // The recorder belongs to the fixture and outlives the loop's cases, so without this the lines
    // of the previous type would still be there.
    m_rec.Clear();
    ConnectionDocument d(m_dir / "pos1.vkx", "TIRSK", c.module);
    TRELM_SetInt(d.hInput, "nSeite1", 4);
    ConnectionDocument::Child(d.hInput, "anschluss");
    EXPECT_TRUE(Write(d));
    const std::string rtf = (m_dir / "pos1.rtf").string();
    const std::vector<std::string> expected = {"41|quastel.dll \"" + rtf + "\"", "1|" + rtf + "|0|0|4", "2|0"};
    const std::vector<std::string>& lines = m_rec.Lines();
    ASSERT_GE(lines.size(), 3u);
    // the writers that have their sections write them between opening and closing
    EXPECT_EQ((std::vector<std::string>{lines[0], lines[1], lines.back()}), expected);
    const std::string module = c.module;
    // Of the ten types in the table only H8 is absent here, so it is the one whose report must
    // consist of exactly the three frame lines. A type that gains sections has to be added.
    const bool bSections = module == "H1" || module == "H2" || module == "H3" || module == "H4" || module == "H7" ||
                           module == "H9" || module == "H10" || module == "H6" || module == "H5";
    if (!bSections)
    {
      EXPECT_EQ(lines, expected);
    }
    EXPECT_EQ(m_rec.HeaderBlock(), Header(c.module, c.title));
  }
}

// The document's module stays "H1" throughout, so the header can only follow from "calc". In every
// case the code divided by ten, without remainder, gives the type: 53 leads to H5, 100 to H10.
TEST_F(ConnectionReport, MemberProgramDispatchesByCalculationCode)
{
  const struct
  {
    int calc;
    const char* module;
  } cases[] = {{10, "H1"}, {21, "H2"}, {22, "H2"}, {41, "H4"}, {42, "H4"}, {51, "H5"}, {52, "H5"},
               {53, "H5"}, {71, "H7"}, {72, "H7"}, {73, "H7"}, {74, "H7"}, {100, "H10"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.calc);
    m_rec.Clear();
    ConnectionDocument d(m_dir / "pos1.vkx", "STAB", "H1");
    TRELM_SetInt(d.hInput, "calc", c.calc);
    TRELM_SetInt(d.hInput, "nSeite1", 4);  // not read for other callers
    // a connection calculated for the member program
    ConnectionDocument::Child(d.hInput, "anschluss");
    ConnectionDocument::Child(d.hResult, "all");
    EXPECT_TRUE(Write(d));
    ASSERT_EQ(m_rec.Lines(1).size(), 1u);
    EXPECT_EQ(m_rec.Lines(1)[0], "1|" + (m_dir / "pos1.rtf").string() + "|0|0|1");
    // 16 is the length of "Name=Velk-Tirsk/"; adding the module's length compares up to the type
    // and leaves the title out.
    EXPECT_EQ(m_rec.HeaderBlock().substr(0, 16 + std::string(c.module).size()),
              std::string("Name=Velk-Tirsk/") + c.module);
  }
}

// The return value and the output are separate matters: only the member program's code 30 returns
// false, the other cases return true and still write nothing. The fourth case has a valid code but
// a null result handle.
TEST_F(ConnectionReport, CallersWithoutAReportWriteNothing)
{
  const struct
  {
    const char* prog;
    const char* module;
    int calc;
    bool result;
    bool noResult;
  } cases[] = {{"STAB", "H1", 30, false, false}, {"STAB", "H8", 10, true, false}, {"STAB", "Q1", 10, true, false},
               {"STAB", "H1", 10, true, true},   {"PEMLOR", "H3", 0, true, false}, {"XYZ", "H1", 10, true, false},
               {"TIRSK", "H11", 0, true, false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.prog) + " " + c.module + " " + std::to_string(c.calc));
    m_rec.Clear();
    ConnectionDocument d(m_dir / "pos1.vkx", c.prog, c.module);
    TRELM_SetInt(d.hInput, "calc", c.calc);
    // Called directly because Write always passes the document's own result handle, and one case
    // needs 0 there.
    CConnectionReport r;
    EXPECT_EQ(r.WriteReport(d.hInput, d.hData, c.noResult ? 0 : d.hResult, 0, 1), c.result);
    EXPECT_TRUE(m_rec.Lines().empty());
  }
}

TEST_F(ConnectionReport, SillAndRoofCallersReachTheirWriters)
{
  const struct
  {
    const char* prog;
    const char* module;
    const char* header;
  } cases[] = {{"PEMLOR", "H1", "H9"}, {"PEMLOR", "H2", "H9"}, {"DOZA", "", "H8"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.prog) + " " + c.module);
    m_rec.Clear();
    ConnectionDocument d(m_dir / "pos1.vkx", c.prog, c.module);
    // the post program's results lie below "all"
    ConnectionDocument::Child(d.hResult, "all");
    EXPECT_TRUE(Write(d));
    EXPECT_EQ(m_rec.Lines(1).size(), 1u);
    // 18 characters are the 16 of the fixed prefix plus a two-character type. Both sill modules
    // must end in H9, whatever their own number.
    EXPECT_EQ(m_rec.HeaderBlock().substr(0, 18), std::string("Name=Velk-Tirsk/") + c.header);
  }
}

TEST_F(ConnectionReport, ReportNameKeepsTheDocumentsCaseAndNeedsAFileName)
{
  {
    ConnectionDocument d(m_dir / "POS1.VKX", "TIRSK", "H1");
    Write(d);
    // Only the extension is replaced; the upper-case base name stays. The last field is 0 because
    // this document has no "nSeite1".
    EXPECT_EQ(m_rec.Lines(1).at(0), "1|" + (m_dir / "POS1.rtf").string() + "|0|0|0");
  }
  // A document without a file name opens no report (and closes none).
  m_rec.Clear();
  ConnectionDocument d("", "TIRSK", "H1");
  EXPECT_TRUE(Write(d));
  EXPECT_TRUE(m_rec.Lines().empty());
}

TEST_F(ConnectionReport, AppendingOpensAndClosesNothing)
{
  ConnectionDocument d(m_dir / "pos1.vkx", "TIRSK", "H1");
  TRELM_SetString(d.hInput, "annotation_4", "Schlussbemerkung");
  EXPECT_TRUE(Write(d, 1));
  const std::vector<std::string>& lines = m_rec.Lines();
  // Guards the end() - 2 below, which would be invalid with fewer than two lines.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"7|0|Schlussbemerkung", "7|0|"}));
  EXPECT_TRUE(m_rec.Lines(41).empty());
  EXPECT_TRUE(m_rec.Lines(1).empty());
  EXPECT_TRUE(m_rec.Lines(2).empty());
}

TEST_F(ConnectionReport, GraphIsBorrowedOrMadeForTheCall)
{
  ConnectionDocument d(m_dir / "pos1.vkx", "STAB", "H1");
  TRELM_SetInt(d.hInput, "calc", 10);
  PictureRecorder pictures;
  // no graph before: one exists while the writer draws, none afterwards
  {
    CConnectionReport r;
    r.m_hInputDoc = TRELM_GetDocument(d.hInput);
    EXPECT_TRUE(r.WriteReport(d.hInput, d.hData, d.hResult, 0, 1));
    // The member must be cleared as well as the graph destroyed, or it would point at a graph that
    // no longer exists.
    EXPECT_EQ(r.m_pPlavox2D, nullptr);
  }
  EXPECT_EQ(Wimbra_GetPlavox2DPtr(), nullptr);
  // Code 30 has no writer; the early way out must not leave a graph behind either.
  TRELM_SetInt(d.hInput, "calc", 30);
  EXPECT_FALSE(Write(d));
  EXPECT_EQ(Wimbra_GetPlavox2DPtr(), nullptr);
  // a graph the caller made stays, the same one
  ASSERT_EQ(Wimbra_Create2D(600, 400, 1), 1);
  CPlavoxModel2D* before = Wimbra_GetPlavox2DPtr();
  TRELM_SetInt(d.hInput, "calc", 10);
  EXPECT_TRUE(Write(d));
  EXPECT_EQ(Wimbra_GetPlavox2DPtr(), before);
}

// A writer's picture goes through the report's one picture routine while WriteReport holds the
// graph; a test writer stands in for one of the types' writers.
class PictureWriter : public CConnectionReport
{
public:
  // Does by hand what a writer finds prepared: a graph exists and m_pPlavox2D points at its
  // wrapper. The pointer is cleared before m_shared releases the object, so it never dangles. The
  // graph itself stays after Run and is destroyed by the fixture. A failed ASSERT leaves only Run,
  // so callers still have to check what was recorded.
  void Run(bool bInCell)
  {
    ASSERT_EQ(Wimbra_Create2D(600, 400, 1), 1);
    m_shared = std::make_unique<CPlavox2D>(*Wimbra_GetPlavox2DPtr());
    m_pPlavox2D = m_shared.get();
    // The eighth value, -2, is the one the test finds again as nDetail.
    SConnectionPicture p{1, 2, 3, 1, 1, 0, 0, -2, 0};
    WritePicture(p, "TirskGeomGraf.emf", 15.0, 0.0, bInCell);
    m_pPlavox2D = nullptr;
    m_shared.reset();
  }
  std::unique_ptr<CPlavox2D> m_shared;
};

TEST_F(ConnectionReport, PicturesLiveInThePrivateFolder)
{
  // Declared outside the block so that the path is still known after the writer has gone and the
  // folder's removal can be checked.
  fs::path folder;
  {
    PictureRecorder pictures;
    PictureWriter w;
    w.Run(false);
    ASSERT_EQ(pictures.Pictures().size(), 1u);
    EXPECT_EQ(pictures.Pictures()[0].nDetail, -2);
    EXPECT_EQ(pictures.Graphs()[0], Wimbra_GetPlavox2DPtr());
    EXPECT_EQ(m_rec.Lines(), std::vector<std::string>{"9|TirskGeomGraf.emf|15.00|0.00|exists"});
    EXPECT_FALSE(fs::exists(m_dir / "tmp" / "TirskGeomGraf.emf"));
    folder = w.m_files.Folder().GetString();
    EXPECT_EQ(folder.parent_path(), m_dir / "tmp");
    EXPECT_EQ(folder.filename().string().rfind("ostrel-tirsk-", 0), 0u);
    struct stat st{};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    // The mask drops the file-type bits; 0700 leaves access to the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    m_rec.Clear();
    w.Run(true);
    EXPECT_EQ(m_rec.Lines(), std::vector<std::string>{"19|TirskGeomGraf.emf|15.00|0.00|exists"});
  }
  EXPECT_FALSE(fs::exists(folder));
}

// Two ways to get no picture: with no recorder there is nothing to draw, with
// PictureRecorder(false) the drawer is called once but delivers no file. Neither may leave a
// picture line in the report.
TEST_F(ConnectionReport, WithoutDrawerOrDrawingNoPictureIsInserted)
{
  {
    PictureWriter w;
    w.Run(false);
  }
  {
    PictureRecorder pictures(false);
    PictureWriter w;
    w.Run(false);
    EXPECT_EQ(pictures.Pictures().size(), 1u);
  }
  EXPECT_TRUE(m_rec.Lines().empty());
}

TEST_F(ConnectionReport, VariableBlockIsInsertedFromThePrivateFolder)
{
  fs::create_directories(m_dir / "Projekt A");
  ConnectionDocument d(m_dir / "Projekt A" / "Pos1.vkx", "TIRSK", "H1");
  const std::string block = "{\\rtf1 Variablen}";
  TRELM_SetBinData(ConnectionDocument::Child(d.Root(), "rtfFiles"), "vardef", static_cast<int>(block.size()),
                   block.data(), 0);
  TRELM_SetString(d.hInput, "annotation_0", "Vorbemerkung");
  EXPECT_TRUE(Write(d));
  const int nRemark = m_rec.Find("7|0|Vorbemerkung");
  ASSERT_GE(nRemark, 0);
  // Checked before the next line is indexed, because the remark could be the last line recorded.
  ASSERT_LT(static_cast<size_t>(nRemark + 1), m_rec.Lines().size());
  EXPECT_EQ(m_rec.Lines()[nRemark + 1], "35|pos1.tmp.rtf||10|0|exists");
  ASSERT_EQ(m_rec.InsertedPaths().size(), 1u);
  EXPECT_FALSE(fs::exists(m_rec.InsertedPaths()[0]));
  EXPECT_FALSE(fs::exists(m_dir / "Projekt A" / "pos1.tmp.rtf"));
  // Two levels up from the file is the test's "tmp", so exactly one folder, the report's own, lies
  // between them. The project folder stays untouched.
  EXPECT_EQ(fs::path(m_rec.InsertedPaths()[0]).parent_path().parent_path(), m_dir / "tmp");
}

TEST_F(ConnectionReport, WithoutVariableBlockOnlyTheRemarkIsWritten)
{
  ConnectionDocument d(m_dir / "pos1.vkx", "TIRSK", "H1");
  TRELM_SetString(d.hInput, "annotation_0", "Vorbemerkung");
  Write(d);
  EXPECT_TRUE(m_rec.Has("7|0|Vorbemerkung"));
  EXPECT_TRUE(m_rec.Lines(35).empty());
}

// The load-case passes over a result with "maxLF" load cases; each block records the "LF_%ld"
// it reads through its "Nr" and the load child through its "Nr".
class PassWriter : public CConnectionReport
{
public:
  // Sets the members the passes read, in place of WriteReport. The handles belong to the document,
  // which must outlive the writer. bOwn decides where the results are looked for: directly in the
  // result node, or below "all" for other callers.
  explicit PassWriter(ConnectionDocument& d, bool bOwn)
  {
    m_hInput = d.hInput;
    m_hData = d.hData;
    m_hResult = d.hResult;
    m_bOwnProgram = bOwn;
  }
  void Run(bool bDecisive)
  {
    WriteLoadCasePasses(
        bDecisive, [] { Paragraph(0, "Hinweis"); },
        [&] {
          // Must come before the paragraph, since it sets the m_hLoadCase and m_hLoads read there.
          // Block 1 goes with the result's "mass1".
          SelectBlockLoadCase(bDecisive, 1);
          Paragraph(-4, Fmt("LF %d lasten %d", TRELM_GetInt(m_hLoadCase, "Nr"), TRELM_GetInt(m_hLoads, "Nr")));
        });
  }
};

class LoadCasePasses : public ConnectionReport
{
protected:
  // Numbers the result nodes from 100 and the load nodes from 200, so that a mixed-up node or
  // index shows in the text. Index 0 is filled on both sides because loads count from 0 and
  // results from 1: load case 1 reads LF_1 (101) and lasten_0 (200).
  void Fill(ConnectionDocument& d, TRELM_HANDLE hNode, int nMax)
  {
    TRELM_SetInt(hNode, "maxLF", nMax);
    for (int i = 0; i <= nMax; ++i)
    {
      TRELM_SetInt(ConnectionDocument::Child(hNode, ("LF_" + std::to_string(i)).c_str()), "Nr", 100 + i);
      TRELM_SetInt(ConnectionDocument::Child(d.hData, ("lasten_" + std::to_string(i)).c_str()), "Nr", 200 + i);
    }
  }
};

TEST_F(LoadCasePasses, OnePassPerLoadCase)
{
  ConnectionDocument d(m_dir / "pos1.vkx", "TIRSK", "H1");
  Fill(d, d.hResult, 2);
  PassWriter(d, true).Run(false);
  const std::vector<std::string> expected = {"7|-2|Nachweis:", "7|0|Hinweis",       "7|0|", "7|-3|Lastfall 1",
                                             "7|-4|LF 101 lasten 200", "7|0|", "7|-3|Lastfall 2",
                                             "7|-4|LF 102 lasten 201"};
  EXPECT_EQ(m_rec.Lines(), expected);
}

// "mass1" is 2, so the block reads LF_2 (102) and lasten_1 (201). There is one pass instead of
// three, and no "Lastfall" heading.
TEST_F(LoadCasePasses, DecisiveModeReadsEachBlocksOwnLoadCase)
{
  ConnectionDocument d(m_dir / "pos1.vkx", "STAB", "H1");
  const TRELM_HANDLE hAll = ConnectionDocument::Child(d.hResult, "all");
  Fill(d, hAll, 3);
  TRELM_SetInt(hAll, "mass1", 2);
  PassWriter(d, false).Run(true);
  const std::vector<std::string> expected = {"7|-2|Nachweis:", "7|0|Hinweis", "7|0|", "7|-4|LF 102 lasten 201"};
  EXPECT_EQ(m_rec.Lines(), expected);
}

// LF_0 and lasten_0 do exist here, yet with "maxLF" 0 not even the heading may appear, in either
// mode.
TEST_F(LoadCasePasses, NoLoadCasesNoChecks)
{
  ConnectionDocument d(m_dir / "pos1.vkx", "TIRSK", "H1");
  Fill(d, d.hResult, 0);
  PassWriter(d, true).Run(false);
  PassWriter(d, true).Run(true);
  EXPECT_TRUE(m_rec.Lines().empty());
}

TEST_F(ConnectionReport, HeaderTextIsTranslatedInTheReportsContext)
{
  const fs::path catalogue = m_dir / "catalogue.txt";
  // The temporary stream is closed at the end of this statement, so the catalogue is complete
  // before it is read. The key is the header's format text with its placeholders still in it, and
  // the translation has to keep them in the same order.
  std::ofstream(catalogue) << "[Ostrel Ausgabe|statik_o_tirsk|TimberRTF]\n"
                              "Name=Velk-Tirsk/H1%cTitel=Aufhängung%cVersion=  %s%c%c\t"
                              "Name=Velk-Tirsk/H1%cTitel=Hanger%cVersion=  %s%c%c\n"
                              "[Ostrel Ausgabe|statik_o_tirsk|Other]\nNachweis\tCheck\n";
  const ScopedEnv env("SARNIK_CATALOGUE", catalogue.c_str());
  ConnectionDocument d(m_dir / "pos1.vkx", "TIRSK", "H1");
  Write(d);
  EXPECT_EQ(m_rec.HeaderBlock(), Header("H1", "Hanger"));
  // "Nachweis" is translated only under another context, so it must come back unchanged.
  EXPECT_EQ(CConnectionReport::Tr("Nachweis"), CString("Nachweis"));
}

TEST(ConnectionReportTexts, FormatHasNoFixedLength)
{
  const std::string longName(1000, 'x');
  // Four characters for "\ql ", a thousand for the name and one for the colon make 1005.
  EXPECT_EQ(CConnectionReport::Fmt("\\ql %s:", longName.c_str()).GetLength(), 1005);
  // The explicit length 7 counts a, NUL, b, the three characters of "1.5" and the last NUL;
  // without it the expected string would end after the a.
  EXPECT_EQ(CConnectionReport::HeaderBlock("a%cb%s%c", "1.5"), std::string("a\0b1.5\0", 7));
}

}  // namespace

/*
 * Checks C1Ostrel in its two forms, built over a position document or built without arguments to
 * read an input file, and its static option parsers. Each fixture test runs inside its own
 * temporary folder, so the relative file names a run uses land there. Environment variables that a
 * test needs are set before the object is constructed. Expected failures are compared as one
 * string that Thrown builds from the exception, and documents made through MakeDoc are closed in
 * TearDown, after the test's C1Ostrel objects have gone.
 */
#include "C1Ostrel.h"

#include "C1Exception.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Reads in binary, so line ends are compared as written; a file that cannot be opened gives an
// empty string.
std::string ReadFile(const fs::path& p)
{
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs f and joins the exception's text, place and code with '|', so an empty place shows as
// "||1". Exceptions of another type pass through and fail the test.
std::string Thrown(auto f)
{
  try {
    f();
  } catch (const C1Exception& e) {
    return std::string(e.m_sText) + "|" + std::string(e.m_sPlace) + "|" +
           std::to_string(e.m_iCode);
  }
  // Holds no '|', so it cannot be taken for the text of a caught exception.
  return "no exception";
}

// A temporary folder as the current folder, private report settings, no developer mode and no
// translation catalogue unless a test sets them.
class C1OstrelTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // Process id and test name together keep test processes that run side by side out of each
    // other's folders.
    m_dir = fs::temp_directory_path() /
            ("calcctx_" + std::to_string(::getpid()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by an aborted run could otherwise bring old files
    // into this test.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "Projekt A");
    // Has to be taken before the change of folder, since TearDown returns to it.
    m_oldCwd = fs::current_path();
    fs::current_path(m_dir);
    ::setenv("PLOVEN_SETTINGS", (m_dir / "ploven.ini").c_str(), 1);
    ::unsetenv("OSTRELUSER");
    ::unsetenv("SARNIK_CATALOGUE");
    ::unsetenv("SARNIK_LANGUAGE");
  }
  void TearDown() override
  {
    // The test body has ended here, so its local C1Ostrel objects no longer use these handles.
    for (int doc : m_docs)
      TRELM_CloseDoc(doc);
    ::unsetenv("OSTRELUSER");
    ::unsetenv("SARNIK_CATALOGUE");
    // Leave the folder before it is removed; otherwise the process would stand in a deleted folder
    // and the next SetUp could not read its current path.
    fs::current_path(m_oldCwd);
    fs::remove_all(m_dir);
  }

  // A position document "Projekt A/Dach 1.vkx" with the given root attributes.
  int MakeDoc(const char* prog = "  DACH ", const char* module = " H1 ")
  {
    const std::string path = (m_dir / "Projekt A" / "Dach 1.vkx").string();
    const int doc = TRELM_CreateDoc(path.c_str());
    const int root = TRELM_GetRootElement(doc);
    // The defaults carry blanks around the names, which is how the tests see that C1Ostrel trims
    // them.
    TRELM_SetString(root, "progname", prog);
    TRELM_SetString(root, "modulename", module);
    // Registers the handle for TearDown; a test that calls TRELM_CreateDoc itself must do the
    // same.
    m_docs.push_back(doc);
    return doc;
  }

  static int CountResults(int doc)
  {
    int n = 0;
    const int root = TRELM_GetRootElement(doc);
    // Handles above 0 are elements; the first other value ends the walk.
    for (int e = TRELM_FindFirstChild(root, "result"); e > 0; e = TRELM_FindNextChild(e, "result"))
      ++n;
    return n;
  }

  fs::path m_dir;
  fs::path m_oldCwd;
  std::vector<int> m_docs;
};
}  // namespace

// The two text arguments are empty, so folder, file name and program names must come from the
// document and the report library.
TEST_F(C1OstrelTest, DocumentFormLearnsTheRunFromTheReportLibrary)
{
  const int doc = MakeDoc();
  C1Ostrel o("", "", doc, 1, 1, 0);
  const std::string folder = (m_dir / "Projekt A").string();
  EXPECT_EQ(o.m_bBrevanix, 1);
  EXPECT_EQ(o.m_hDoc, doc);
  EXPECT_EQ(o.m_DLLName, "libKorvel.so");
  EXPECT_EQ(o.m_sAuftrag, "Projekt A");
  EXPECT_EQ(o.m_sFile, "Dach 1.vkx");
  EXPECT_EQ(o.m_sFileF, "Dach 1");
  EXPECT_EQ(std::string(o.m_sFiledpf), folder + "/Dach 1");
  EXPECT_EQ(std::string(o.m_sFiledpfe), folder + "/Dach 1.vkx");
  EXPECT_EQ(o.m_sPnam, "Velk-Korvel");
  EXPECT_FALSE(o.m_sPver.IsEmpty());
  // the installation's data folder, given with its closing '/'
  const std::string common(o.m_sPfadOstrel);
  ASSERT_FALSE(common.empty());
  EXPECT_EQ(common.back(), '/');
  // Compares the folders themselves and not their spelling, so the closing '/' makes no
  // difference.
  EXPECT_TRUE(fs::equivalent(common, fs::path(OSTREL_BUILD_ROOT)));
  EXPECT_EQ(std::string(o.GetBstPath()), common + "Bst.ostrel");
  EXPECT_EQ(o.m_sProgName, "DACH");  // trimmed on both sides
  EXPECT_EQ(o.m_sModuleName, "H1");
  // The trimmed program and module names joined: "DACH" + "H1".
  EXPECT_EQ(o.m_LocFileName, "DACHH1");
  EXPECT_EQ(o.m_Quick.m_iQuickModus, 1);
  EXPECT_EQ(o.m_Quick.m_bReportOff, 0);
  EXPECT_EQ(o.m_pDebug, nullptr);

  // A second object on the same document while the first still lives; with all three flags 0 its
  // report is off.
  C1Ostrel silent("", "", doc, 0, 0, 0);
  EXPECT_EQ(silent.m_Quick.m_bReportOff, 1);
}

// A constructor that throws leaves no object behind, so the lambdas need no cleanup; the documents
// stay open until TearDown.
TEST_F(C1OstrelTest, ConstructionErrors)
{
  EXPECT_EQ(Thrown([] { C1Ostrel o("", "", 0, 1, 1, 1); }), "C1Ostrel::ctor()  hDoc =null|debug|1");
  // a document the store cannot name
  const int unnamed = TRELM_CreateDoc("dach");
  m_docs.push_back(unnamed);
  EXPECT_EQ(Thrown([&] { C1Ostrel o("", "", unnamed, 1, 1, 1); }),
            "C1Ostrel::ctor()  PosName ist leer||1");
  // a quote in the name would end the quoted name on the report library's command line
  const int quoted = TRELM_CreateDoc((m_dir / "Projekt A" / "a\" b.vkx").c_str());
  m_docs.push_back(quoted);
  EXPECT_EQ(Thrown([&] { C1Ostrel o("", "", quoted, 1, 1, 1); }),
            "C1Ostrel::ctor()  PosName enthält ein Anführungszeichen||1");
}

// The two results are numbered and have another element between them, so the test can tell which
// one went and that only "result" elements are touched.
TEST_F(C1OstrelTest, DeleteFlagRemovesOneResultPerConstruction)
{
  const int doc = MakeDoc();
  const int root = TRELM_GetRootElement(doc);
  TRELM_SetInt(TRELM_AddChildElement(root, "result"), "n", 1);
  TRELM_AddChildElement(root, "exports");
  TRELM_SetInt(TRELM_AddChildElement(root, "result"), "n", 2);
  { C1Ostrel keep("", "", doc, 0, 0, 0); }
  // With the flags at 0 both results stay.
  EXPECT_EQ(CountResults(doc), 2);
  { C1Ostrel first("", "", doc, 1, 1, 1); }
  EXPECT_EQ(CountResults(doc), 1);
  // The first result in document order was removed; the one with n = 2 is left for the next
  // construction.
  EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(root, "result"), "n"), 2);
  { C1Ostrel second("", "", doc, 1, 1, 1); }
  EXPECT_EQ(CountResults(doc), 0);
  EXPECT_GT(TRELM_FindFirstChild(root, "exports"), 0);
}

// Progress only rises within a pass, and a pass that reached 100 lets the next one begin again at
// the bottom.
TEST_F(C1OstrelTest, ProgressMovesForwardAndWraps)
{
  C1Ostrel o("", "", MakeDoc(), 1, 1, 0);
  EXPECT_TRUE(o.SetProgressText("Programmstart"));
  EXPECT_TRUE(o.SetProgress(0));
  // 0 is lifted to 1, the lowest value shown.
  EXPECT_EQ(o.m_iProgress, 1);
  o.SetProgress(60);
  // Lower than the 60 already reached, so it is ignored.
  o.SetProgress(40);
  EXPECT_EQ(o.m_iProgress, 60);
  o.SetProgress(70);
  EXPECT_EQ(o.m_iProgress, 70);
  o.SetProgress(100);
  // After 100 a lower value is accepted again, and 0 once more becomes 1.
  o.SetProgress(0);
  EXPECT_EQ(o.m_iProgress, 1);
  // Above 100: the value is dropped, not cut to 100.
  o.SetProgress(150);
  EXPECT_EQ(o.m_iProgress, 1);
}

// Outside developer mode there is no debug stream at all (the writers skip their listings) and
// no file is made.
TEST_F(C1OstrelTest, NoDebugStreamsOutsideDeveloperMode)
{
  C1Ostrel o("", "", MakeDoc(), 1, 1, 0);
  EXPECT_EQ(o.OpenDebugFile("mein.x"), nullptr);
  EXPECT_EQ(o.OpenDebugFile2(""), nullptr);
  EXPECT_EQ(o.m_pDebug, nullptr);
  EXPECT_EQ(o.m_pDebug2, nullptr);
  // Closing without an open stream must be harmless, because callers need not know whether
  // developer mode was on.
  o.CloseDebugFile();
  o.CloseDebugFile2();
  // The name asked for and the two default names are all checked, relative to the temporary
  // folder.
  EXPECT_FALSE(fs::exists("mein.x"));
  EXPECT_FALSE(fs::exists("X.X"));
  EXPECT_FALSE(fs::exists("x.y"));
}

TEST_F(C1OstrelTest, DeveloperModeWritesDebugFilesAndRaiseErrorClosesThemOnce)
{
  ::setenv("OSTRELUSER", "developer", 1);
  {
    C1Ostrel o("", "", MakeDoc(), 1, 1, 0);
    // An empty name selects the default file, X.X for the first stream and x.y for the second. The
    // globals are set as for a real run, so that RaiseError has something to reset.
    g_pDebug = o.OpenDebugFile("");
    g_pDebug2 = o.OpenDebugFile2("");
    ASSERT_NE(g_pDebug, nullptr);
    o.Dump("nach ctor");
    // Closes both streams before it throws, so the members and the globals must all be null
    // afterwards.
    EXPECT_EQ(Thrown([&] { o.RaiseError("Kapitel SYST fehlt"); }), "Kapitel SYST fehlt||1");
    EXPECT_EQ(o.m_pDebug, nullptr);
    EXPECT_EQ(o.m_pDebug2, nullptr);
    // the published streams are not left pointing at closed files
    EXPECT_EQ(g_pDebug, nullptr);
    EXPECT_EQ(g_pDebug2, nullptr);
  }  // the destructor closes nothing twice
  // Read after the block, when the streams are closed and their buffered text is in the file.
  const std::string x = ReadFile("X.X");
  // A search backwards from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(x.rfind("X.X-Datei\n", 0), 0u) << x;
  EXPECT_NE(x.find("C1Ostrel - Dump \nnach ctor \nAuftrag:               Projekt A \n"),
            std::string::npos);
  EXPECT_TRUE(fs::exists("x.y"));
}

TEST_F(C1OstrelTest, DumpLayout)
{
  C1Ostrel o("", "", MakeDoc(), 1, 1, 0);
  char* buf = nullptr;
  size_t len = 0;
  // Puts a memory stream in place of the debug file, which lets Dump write without developer mode.
  o.m_pDebug = open_memstream(&buf, &len);
  o.m_Quick.F[1] = "pos1";
  o.m_Quick.O[1] = "CALC";
  EXPECT_EQ(o.Dump("Titel"), 1);
  // The stream sets buf and len for good when it is closed, so this must come before the text is
  // taken.
  o.CloseDebugFile();
  const std::string text(buf, len);
  // The buffer of open_memstream belongs to the caller, also after the stream is closed.
  std::free(buf);
  const std::string rule(51, '-');
  EXPECT_EQ(text.rfind("\n" + rule + " \nC1Ostrel - Dump \nTitel \nAuftrag:               Projekt A \n", 0),
            0u)
      << text;
  EXPECT_NE(text.find("PfadOstrel:               " + std::string(o.m_sPfadOstrel) + " \n"),
            std::string::npos);
  // iAnz is still 0 although F[1] is filled: writing an entry directly does not count it.
  EXPECT_NE(text.find("NameRTFResDatei      :  \nNameVersionsInfoDatei:  \nParameter            :  \n\n"
                      "QuickModus           : 1 \nQuick.iAnz           : 0 \n"),
            std::string::npos);
  EXPECT_NE(text.find("Datei, ToDo : pos1  CALC \n"), std::string::npos);
  // The last 53 characters are the rule of 51 dashes, a blank and the line end.
  EXPECT_EQ(text.substr(text.size() - rule.size() - 2), rule + " \n");
  size_t lines = 0;
  for (size_t p = text.find("Datei, ToDo"); p != std::string::npos; p = text.find("Datei, ToDo", p + 1))
    ++lines;
  // Entries without a value are listed too: only number 1 was filled, yet 31 lines appear.
  EXPECT_EQ(lines, 31u);
  EXPECT_EQ(o.Dump("ohne Strom"), 1);  // no stream: nothing written
}

// The folder may come with or without its closing separator, and a backslash counts as one. A
// folder of one character gives an empty path, as an empty folder does.
TEST_F(C1OstrelTest, DataFilePaths)
{
  C1Ostrel o("", "", MakeDoc(), 1, 1, 0);
  o.m_sPfadOstrel = "/opt/ostrel/data/";
  EXPECT_EQ(o.GetBstPath(), "/opt/ostrel/data/Bst.ostrel");
  o.m_sPfadOstrel = "/opt/ostrel/data";
  EXPECT_EQ(o.GetBstPath(), "/opt/ostrel/data/Bst.ostrel");
  EXPECT_EQ(o.GetMaterialPath(), "/opt/ostrel/data/Material.ostrel");
  o.m_sPfadOstrel = "C:\\Ostrel\\";
  EXPECT_EQ(o.GetMaterialPath(), "C:\\Ostrel\\Material.ostrel");
  o.m_sPfadOstrel = "a";
  EXPECT_TRUE(o.GetBstPath().IsEmpty());
  o.m_sPfadOstrel = "";
  EXPECT_TRUE(o.GetMaterialPath().IsEmpty());
}

TEST_F(C1OstrelTest, TranslationContexts)
{
  const fs::path cat = m_dir / "katalog.txt";
  // A section head holds application, context and format, and each entry is a key, a tab and its
  // translation. The unnamed stream closes at the end of this statement, so the catalogue is
  // complete before it is read.
  std::ofstream(cat) << "[Ostrel Ausgabe|Statik_o_DACHH1|rtf]\nSystem\tSystem (out)\n"
                        "[Ostrel Eingabe|Statik_i_dach|rtf]\nSystem\tSystem (in)\n"
                        "[Ostrel Ausgabe|Statik_o_common|rtf]\nSystem\tSystem (common)\n";
  ::setenv("SARNIK_CATALOGUE", cat.c_str(), 1);
  C1Ostrel o("", "", MakeDoc(), 1, 1, 0);
  // The object looks in the output section of its own m_LocFileName, here Statik_o_DACHH1.
  EXPECT_EQ(o.SARNIK_TranslateX("System"), "System (out)");
  EXPECT_EQ(o.SARNIK_TranslateX("Lastbild"), "Lastbild");  // unknown: as given
  // The last argument chooses the section: true the input one (Statik_i_), false the output one
  // (Statik_o_).
  EXPECT_EQ(C1Ostrel::TranslateCtx("dach", "System", true), "System (in)");
  EXPECT_EQ(C1Ostrel::TranslateCtx("common", "System", false), "System (common)");
  // There is no Statik_o_dach section; neither the input section nor the common one steps in, and
  // the key comes back.
  EXPECT_EQ(C1Ostrel::TranslateCtx("dach", "System", false), "System");
}

// Names without a table row are simply joined, so two empty names give an empty base.
TEST_F(C1OstrelTest, ModuleBaseWithoutTableRow)
{
  EXPECT_EQ(C1Ostrel::GetModuleBase("DACH", "H3"), "DACHH3");
  EXPECT_EQ(C1Ostrel::GetModuleBase("", ""), "");
}

// The run made no file of these names: the user's files of the current folder stay.
TEST_F(C1OstrelTest, DestructorLeavesTheFilesOfTheCurrentFolder)
{
  for (const char* name : {"DORSEL_GammaPsi.txt", "DORSEL_KombRegeln.txt", "DORSEL_GammaPsi.rtf", "andere.txt"})
    std::ofstream(name) << "x";
  { C1Ostrel o("", "", MakeDoc(), 1, 1, 0); }
  for (const char* name : {"DORSEL_GammaPsi.txt", "DORSEL_KombRegeln.txt", "DORSEL_GammaPsi.rtf", "andere.txt"})
    EXPECT_TRUE(fs::exists(name)) << name;
}

TEST_F(C1OstrelTest, InputFileOperationsRefuseTheDocumentForm)
{
  C1Ostrel o("", "", MakeDoc(), 1, 1, 0);
  CString line;
  EXPECT_EQ(Thrown([&] { o.OpenIn("x"); }), "C1Ostrel::OpenIn()  m_bBrevanix=true|debug|1");
  EXPECT_EQ(Thrown([&] { o.ReadIn(line); }), "C1Ostrel::ReadIn()  m_bBrevanix=true|debug|1");
  EXPECT_EQ(Thrown([&] { o.ReadOptionen(); }), "C1Ostrel::ReadIn()  m_bBrevanix=true|debug|1");
  // InputError does not refuse the document form; it reports chapter and line as usual.
  EXPECT_EQ(Thrown([&] { o.InputError("SYST", "1 2 3"); }),
            "Fehler in Eingabedatei ! \nKapitel : SYST\nZeile : 1 2 3||1");
}

// Without arguments there is no document and no progress window, and errors come back as
// exceptions since m_iQuickModus is 0.
TEST_F(C1OstrelTest, InputFileFormReadsLines)
{
  C1Ostrel o;
  EXPECT_EQ(o.m_bBrevanix, 0);
  EXPECT_EQ(o.m_Quick.m_iQuickModus, 0);
  EXPECT_TRUE(o.IsInteractive());
  EXPECT_FALSE(o.SetProgressText("x"));  // no progress window
  EXPECT_FALSE(o.SetProgress(5));
  EXPECT_EQ(Thrown([&] { o.OpenIn("fehlt.txt"); }), "Eingabedatei kann nicht geöffnet werden||1");
  EXPECT_EQ(Thrown([&] { o.OpenIn(""); }), "Eingabedatei kann nicht geöffnet werden||1");
  // A folder can be opened for reading on some platforms, so it is checked beside the missing and
  // the empty name.
  EXPECT_EQ(Thrown([&] { o.OpenIn(m_dir.c_str()); }), "Eingabedatei kann nicht geöffnet werden||1");

  ASSERT_NE(o.OpenIn(OSTREL_TESTDATA "/eingabe.txt"), nullptr);
  CString line;
  // ReadIn returns -1 for a line that opens a chapter, 1 for another line and 0 at the end of the
  // file.
  EXPECT_EQ(o.ReadIn(line), -1);  // comments are skipped, "SY" opens a chapter
  EXPECT_EQ(line, "SYST Dachsystem");
  EXPECT_EQ(o.ReadIn(line), 1);
  EXPECT_EQ(line, "  1  2.50  3.75");
  EXPECT_EQ(o.ReadIn(line), 1);  // lower case is no chapter
  EXPECT_EQ(line, "last 1");
  EXPECT_EQ(o.ReadIn(line), -1);
  EXPECT_EQ(line, "QUER");  // the last line has no line end and keeps its last character
  EXPECT_EQ(o.ReadIn(line), 0);
  EXPECT_EQ(Thrown([&] { o.InputError("QUER", "x"); }),
            "Fehler in Eingabedatei ! \nKapitel : QUER\nZeile : x||1");
  // InputError has closed the input file and cleared the pointer before throwing.
  EXPECT_EQ(o.m_pIn, nullptr);
}

// In batch mode InputError ends the process instead of throwing. EXPECT_EXIT runs it in a child
// process and looks for the text on its error output.
TEST_F(C1OstrelTest, BatchInputErrorEndsWithFailure)
{
  C1Ostrel o;
  o.m_Quick.m_iQuickModus = 1;
  EXPECT_EXIT(o.InputError("SYST", "7"), testing::ExitedWithCode(1), "Kapitel : SYST");
}

// GetOptionValue reads quoted values and trims them; a missing key, a missing '=' and a null text
// all give an empty string. GetOption reads unquoted values and also returns whether the key was
// found.
TEST(C1OstrelOptions, OptionValues)
{
  const char* opts = "/F1=\"pos1\" /F10=\"pos10\" /O1=\"CALC\" /POS=\"/home/nutzer/Dach 1\" /AUF=\"A 7\"";
  EXPECT_EQ(C1Ostrel::GetOptionValue(opts, "F1"), "pos1");   // not the value of /F10
  EXPECT_EQ(C1Ostrel::GetOptionValue(opts, "F10"), "pos10");
  EXPECT_EQ(C1Ostrel::GetOptionValue(opts, "o1"), "CALC");   // keys without regard to case
  EXPECT_EQ(C1Ostrel::GetOptionValue(opts, "POS"), "/home/nutzer/Dach 1");  // a path keeps its '/'
  EXPECT_EQ(C1Ostrel::GetOptionValue(opts, "AUF"), "A 7");   // the last option, without its quote
  EXPECT_EQ(C1Ostrel::GetOptionValue(opts, "F2"), "");
  EXPECT_EQ(C1Ostrel::GetOptionValue("/F1", "F1"), "");      // no '='
  EXPECT_EQ(C1Ostrel::GetOptionValue("/F1=\"  a  \"", "F1"), "a");
  EXPECT_EQ(C1Ostrel::GetOptionValue("/F1=\"\"", "F1"), "");
  EXPECT_EQ(C1Ostrel::GetOptionValue(nullptr, "F1"), "");

  CString v;
  EXPECT_EQ(C1Ostrel::GetOption("/nologo /Quick=1 /Norm=EC5", "norm", v), 1);
  EXPECT_EQ(v, "EC5");
  EXPECT_EQ(C1Ostrel::GetOption("/nologo", "NORM", v), 0);
}

TEST(C1OstrelOptions, ParseBatchOptions)
{
  SQuickOptionen q;
  C1Ostrel::ParseOptionen("/F1=\"a\" /O1=\"CALC\" /F3=\"c\" /O3=\"PLOT\" /P1_2=\"0.5\" "
                          "/P12_31=\"x\" /SHORTTXT=\"kurz\" /AUF=\"Auftrag 1\" /POS=\"P 1\"",
                          q);
  // Numbers 1 and 3 are given, so the count is 2 while the highest number is 3; a loop up to iAnz
  // would miss the last one.
  EXPECT_EQ(q.iAnz, 2);
  EXPECT_EQ(q.F[1], "a");
  EXPECT_EQ(q.F[2], "");
  EXPECT_EQ(q.F[3], "c");
  EXPECT_EQ(q.O[3], "PLOT");
  // The underscore separates the two indices: P1_2 goes to [1][2] and P12_31 to [12][31].
  EXPECT_EQ(q.P[1][2], "0.5");
  EXPECT_EQ(q.P[12][31], "x");
  EXPECT_EQ(q.P[1][23], "");
  EXPECT_EQ(q.DateiShortText, "kurz");
  EXPECT_EQ(q.Auftrag, "Auftrag 1");
  EXPECT_EQ(q.Position, "P 1");
}

// The connection exports: the dispatch by calling program, connection type and member-program
// code with recording drivers, the report step, the timber member program's library call, the
// guard, the image generator's graph and the exports bound by name as a host binds them.
#include "ConnectionExports.h"

#include "CConnectionCalc.h"
#include "CConnectionCheck.h"
#include "CConnectionDefaults.h"
#include "CProgDB.h"
#include "ConnectionReportStep.h"

#include "connection_calc_test_support.h"
#include "ostrel_test_support.h"

#include <PlavoxControl.h>
#include <winapi_layer.h>
#include <wimbra.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <tuple>

namespace {

// The check of the hanger, and of the step joint and the post on a sill (whose drivers run none of
// their own, so that the entry checks them), finds the given messages: errors and notes alternate,
// the first an error, unless all are notes.
struct ScriptedCheck : CConnectionCheck
{
  ScriptedCheck(std::vector<std::string> texts, bool notesOnly) : m_texts(std::move(texts)), m_notesOnly(notesOnly) {}
  // Returns TRUE only when no text is scripted, so a list of nothing but notes also answers FALSE.
  // A caller has to look at the messages themselves to tell notes from errors.
  BYTE Scripted(CPlausiMessageList* p)
  {
    for (std::size_t i = 0; i < m_texts.size(); ++i)
    {
      CPlausiMessages m;
      // The condition groups as (m_notesOnly || i % 2) ? 0 : 1, where 1 marks an error and 0 a
      // note. Three texts give error, note, error; with m_notesOnly all three become notes.
      m.Set(m_notesOnly || i % 2 ? 0 : 1, m_texts[i].c_str(), 2, 1, 1, 1);
      p->Add(m);
    }
    return m_texts.empty();
  }
  BYTE CheckHanger(CPlausiMessageList* p, BOOL) override { return Scripted(p); }
  BYTE CheckStepJoint(CPlausiMessageList* p) override { return Scripted(p); }
  BYTE CheckCrossPressure(CPlausiMessageList* p) override { return Scripted(p); }
  std::vector<std::string> m_texts;
  bool m_notesOnly;
};

class RecordingCalc;

// Defaults that write into the log of the calculation that made them, so one list shows the order
// of defaults and driver. Both references point into that calculation, which must outlive this
// object; the entry keeps the defaults only for the length of one driver run.
struct RecordingDefaults : CConnectionDefaults
{
  RecordingDefaults(std::vector<std::string>& log, const CConnectionCalc& calc) : m_log(log), m_calc(calc) {}
  BOOL FillDefaults(TRELM_HANDLE, TRELM_HANDLE, TRELM_HANDLE) override
  {
    // The norm is read at the moment of filling, which shows whether the entry set it before or
    // after the defaults.
    m_log.push_back("FillDefaults norm " + std::to_string(m_calc.GetNorm()));
    // The entry does not look at this answer: the driver runs after FALSE as well.
    return FALSE;
  }
  std::vector<std::string>& m_log;
  const CConnectionCalc& m_calc;
};

// Drivers that record their call with the context they see and answer as told.
class RecordingCalc : public CConnectionCalc
{
public:
  // Stands in for every driver: it logs the call, adds the scripted errors to the result element
  // and hands back the scripted answer. The handles it uses are those the entry stored in the
  // calculation before dispatching.
  BYTE Record(const char* name)
  {
    // The driver's name comes first and ends at the first blank, which Drivers() relies on. A
    // typical line is "CalcHanger own 1 norm 2 fullOutput 0".
    log.push_back(std::string(name) + " own " + std::to_string(m_bOwnProgram ? 1 : 0) + " norm " +
                  std::to_string(GetNorm()) + " fullOutput " + std::to_string(TRELM_GetInt(m_hData, "fullOutput")));
    // The children have the shape the report step reads back after a failed calculation: an
    // "error" element with the text in "Message".
    for (const std::string& e : errors)
      TRELM_SetString(TRELM_AddChildElement(m_hResult, "error"), "Message", e.c_str());
    return result;
  }
  BYTE CalcHanger() override { return Record("CalcHanger"); }
  BYTE CalcLapJoint() override { return Record("CalcLapJoint"); }
  BYTE CalcDowelCircle() override { return Record("CalcDowelCircle"); }
  BYTE CalcSplicePlates() override { return Record("CalcSplicePlates"); }
  BYTE CalcSlottedPlate() override { return Record("CalcSlottedPlate"); }
  BYTE CalcStepJoint() override { return Record("CalcStepJoint"); }
  BYTE CalcBeamSupport() override { return Record("CalcBeamSupport"); }
  BYTE CalcRoofDetails() override { return Record("CalcRoofDetails"); }
  BYTE CalcCrossPressure() override { return Record("CalcCrossPressure"); }
  BYTE CalcGluedRods() override { return Record("CalcGluedRods"); }
  BYTE CalcRoofDetailsForRoof() override { return Record("CalcRoofDetailsForRoof"); }
  BYTE CalcMemberConnection() override { return Record("CalcMemberConnection"); }
  BYTE CalcPostOnSill() override { return Record("CalcPostOnSill"); }

  // A new check is built on each call from the current messages, so a test can change messages and
  // notesOnly between two runs of the same calculation.
  std::unique_ptr<CConnectionCheck> MakeCheck() override { return std::make_unique<ScriptedCheck>(messages, notesOnly); }
  std::unique_ptr<CConnectionDefaults> MakeDefaults() override
  {
    return std::make_unique<RecordingDefaults>(log, *this);
  }
  // The register is built anew from installRoot on each call, so a later Installed() takes effect
  // in the next run.
  std::unique_ptr<CProgDB> MakeProgDB() override { return std::make_unique<CProgDB>(installRoot.c_str()); }
  CString MemberProgramLibrary() const override { return library.c_str(); }

  // Grows over all runs of this object; a test that runs several cases on one calculation clears
  // it in between.
  std::vector<std::string> log;
  std::vector<std::string> errors;
  std::vector<std::string> messages;
  bool notesOnly = false;
  BYTE result = TRUE;
  // With this default no program record is found, and the timber member program's run ends before
  // any library is called.
  std::string installRoot = "/nonexistent";
  std::string library = "ConnTestMember";
};

// The report generator's calls of a test, by ordinal, text and value.
using ReportCall = std::tuple<int, std::string, double>;

// Collects the report generator's calls for as long as it lives. The callback is registered with a
// pointer to this object, hence no copies, and the destructor takes the registration away so that
// no later call reaches a dead object. Two sinks must not overlap: the end of either one clears
// the registration.
class ReportSink
{
public:
  ReportSink() { CConnectionBase::SetReportSink(&Record, this); }
  ~ReportSink() { CConnectionBase::SetReportSink(nullptr, nullptr); }
  ReportSink(const ReportSink&) = delete;
  ReportSink& operator=(const ReportSink&) = delete;
  std::vector<ReportCall> calls;

private:
  // A static function, as the registration takes a plain callback; the object comes back through
  // the context. A null text is kept as "", since a std::string cannot be built from a null
  // pointer.
  static void Record(int ordinal, const char* text, double value, void* context)
  {
    static_cast<ReportSink*>(context)->calls.emplace_back(ordinal, text ? text : "", value);
  }
};

// Gives each test one call document, one recording calculation and one temporary folder. A test
// that needs untouched elements or a fresh calculation state creates its own beside them.
class ConnectionEntry : public testing::Test
{
protected:
  // Fills in what the entry reads for its dispatch. "Norm" and "norm" are two different attributes
  // with different values, so the norm that arrives tells which one was read. The default version
  // 1 is the lowest the roof and member programs accept. A repeated call overwrites the same
  // attributes, which lets a loop reuse the document.
  void Input(const char* prog, const char* module, int calc = 0, int version = 1)
  {
    TRELM_SetString(d.input, "progname", prog);
    TRELM_SetString(d.input, "modulename", module);
    TRELM_SetInt(d.input, "calc", calc);
    TRELM_SetInt(d.input, "Version", version);
    TRELM_SetInt(d.input, "Norm", 2);
    TRELM_SetInt(d.input, "norm", 1);
    TRELM_SetInt(d.input, "NAD", 1);
  }
  BYTE Run1() { return RunCalculatePosition1(calc, d.input, d.data, d.result); }
  BYTE Run2(BYTE append, int report = 0) { return RunCalculatePosition2(calc, d.input, d.data, d.result, append, report); }
  // The drivers that ran, without the defaults and the context they saw.
  std::vector<std::string> Drivers() const
  {
    std::vector<std::string> out;
    // Every recorded driver name starts with "Calc", while the defaults log "FillDefaults ...", so
    // the first four letters separate them. "CalcHanger own 1 norm 2 fullOutput 0" is cut to
    // "CalcHanger".
    for (const std::string& l : calc.log)
      if (l.compare(0, 4, "Calc") == 0)
        out.push_back(l.substr(0, l.find(' ')));
    return out;
  }
  // Compared before and after a run, the count shows that no attribute was added to the element;
  // it does not notice a changed value.
  static int AttributeCount(int element)
  {
    int n = 0;
    for (int a = TRELM_GetFirstAttrHandle(element); a; a = TRELM_GetNextAttrHandle(a))
      ++n;
    return n;
  }

  // The module register of an installation with the timber member program at a version.
  void Installed(const char* version)
  {
    // The folder "pi" is created below the temporary root before the record goes into it. A second
    // call overwrites holz.pi, which is how a test moves from one program version to the next.
    std::filesystem::create_directories(root / "pi");
    root.Write("pi/holz.pi", std::string("<?xml version=\"1.0\"?>\n<root shortProgName=\"HOLZ\" progName=\"Holz\" "
                                         "shortModuleName=\"Q1\" moduleName=\"Q1\" progType=\"0\" bModularisieren=\"1\" "
                                         "progVersion=\"") +
                                 version + "\">\n<interface />\n<icon />\n"
                                 "<additionalFiles num=\"0\" />\n</root>\n");
    calc.installRoot = root.Path();
  }
  int Root() const { return TRELM_GetRootElement(d.doc); }


  CallDocument d;
  RecordingCalc calc;
  TempFolder root;
};

// Runs the pairs of program and module through one calculation and compares the answer and the
// drivers called. Only the member program's rows depend on the code in "calc": H1 with 10 reaches
// the hanger, H1 with 11 reaches nothing. Names are compared with case, so "h1" and "tirsk" find
// no driver.
TEST_F(ConnectionEntry, DispatchTables)
{
  struct Case
  {
    const char* prog;
    const char* module;
    int calc;
    const char* driver;   // "" none
    BYTE result;
  };
  // An empty driver does not imply failure: the member program's H8 answers TRUE with nothing
  // designed, while its Q1 answers FALSE because the name does not start with "H".
  const Case cases[] = {
      {"TIRSK", "H1", 0, "CalcHanger", TRUE},          {"TIRSK", "H2", 0, "CalcLapJoint", TRUE},
      {"TIRSK", "H3", 0, "CalcDowelCircle", TRUE},     {"TIRSK", "H4", 0, "CalcSplicePlates", TRUE},
      {"TIRSK", "H5", 0, "CalcSlottedPlate", TRUE},    {"TIRSK", "H6", 0, "CalcStepJoint", TRUE},
      {"TIRSK", "H7", 0, "CalcBeamSupport", TRUE},     {"TIRSK", "H8", 0, "CalcRoofDetails", TRUE},
      {"TIRSK", "H9", 0, "CalcCrossPressure", TRUE},   {"TIRSK", "H10", 0, "CalcGluedRods", TRUE},
      {"TIRSK", "h1", 0, "", FALSE},                   {"TIRSK", "H11", 0, "", FALSE},
      {"HOLZ", "Q1", 0, "CalcMemberConnection", TRUE}, {"HOLZ", "Q2", 0, "CalcMemberConnection", TRUE},
      {"HOLZ", "H1", 0, "", FALSE},                    {"DOZA", "H3", 2, "CalcRoofDetailsForRoof", TRUE},
      {"STAB", "H8", 10, "", TRUE},                    {"STAB", "Q1", 10, "", FALSE},
      {"STAB", "H1", 10, "CalcHanger", TRUE},          {"STAB", "H2", 21, "CalcLapJoint", TRUE},
      {"STAB", "H2", 22, "CalcLapJoint", TRUE},        {"STAB", "H4", 41, "CalcSplicePlates", TRUE},
      {"STAB", "H4", 42, "CalcSplicePlates", TRUE},    {"STAB", "H5", 51, "CalcSlottedPlate", TRUE},
      {"STAB", "H5", 53, "CalcSlottedPlate", TRUE},    {"STAB", "H7", 71, "CalcBeamSupport", TRUE},
      {"STAB", "H7", 74, "CalcBeamSupport", TRUE},     {"STAB", "H10", 100, "CalcGluedRods", TRUE},
      {"STAB", "H1", 11, "", FALSE},                   {"STAB", "H2", 20, "", FALSE},
      {"STAB", "H4", 43, "", FALSE},                   {"STAB", "H7", 75, "", FALSE},
      {"STAB", "H1", 99, "", FALSE},                   {"PEMLOR", "H1", 0, "CalcPostOnSill", TRUE},
      {"PEMLOR", "H2", 0, "CalcPostOnSill", TRUE},     {"PEMLOR", "H3", 0, "", FALSE},
      {"tirsk", "H1", 0, "", FALSE},                   {"", "H1", 0, "", FALSE}};
  for (const Case& c : cases)
  {
    // The log still holds the previous case's driver, which would otherwise count for this one.
    calc.log.clear();
    Input(c.prog, c.module, c.calc);
    EXPECT_EQ(Run1(), c.result) << c.prog << " " << c.module << " " << c.calc;
    // An empty name stands for an empty list, not for a list with one empty string.
    const std::vector<std::string> expected = *c.driver ? std::vector<std::string>{c.driver} : std::vector<std::string>{};
    EXPECT_EQ(Drivers(), expected) << c.prog << " " << c.module << " " << c.calc;
  }
  // The driver's answer is the entry's.
  calc.result = FALSE;
  // The module is one that has a driver, so the FALSE can only come from the scripted answer
  // handed through and not from the dispatch.
  Input("TIRSK", "H1");
  EXPECT_EQ(Run1(), FALSE);
}

// Compares whole log lines, so the order of defaults and driver and the state the driver sees are
// both fixed: a SetNorm moved to the other side of FillDefaults changes a line.
TEST_F(ConnectionEntry, OwnFlagNormsAndDefaultsByProgram)
{
  // "Norm" 2 and "norm" 1 in every input: which one a program reads shows in the norm.
  struct Case
  {
    const char* prog;
    const char* module;
    int calc;
    std::vector<std::string> log;
  };
  // The timber member program's branch leaves the own-program flag alone, so its 1 is the value a
  // new calculation starts with. Its fullOutput 1 was written into the data element by the entry
  // before the driver ran.
  const Case cases[] = {
      {"TIRSK", "H1", 0, {"CalcHanger own 1 norm 2 fullOutput 0"}},
      {"HOLZ", "Q1", 0, {"CalcMemberConnection own 1 norm 2 fullOutput 1"}},
      {"DOZA", "H3", 1, {"FillDefaults norm 1", "CalcRoofDetailsForRoof own 0 norm 1 fullOutput 0"}},
      {"STAB", "H2", 21, {"FillDefaults norm 2", "CalcLapJoint own 0 norm 2 fullOutput 0"}},
      {"STAB", "H8", 0, {"FillDefaults norm 2"}},
      // The post program sets its norm after the defaults.
      {"PEMLOR", "H1", 0, {"FillDefaults norm 0", "CalcPostOnSill own 0 norm 1 fullOutput 0"}},
  };
  for (const Case& c : cases)
  {
    // Document and calculation are new for each case because both keep state: the fullOutput 1 of
    // the timber member case would still stand in a shared data element, and the post program's
    // "norm 0" needs a calculation whose norm was never set.
    CallDocument doc;
    RecordingCalc fresh;
    TRELM_SetString(doc.input, "progname", c.prog);
    TRELM_SetString(doc.input, "modulename", c.module);
    TRELM_SetInt(doc.input, "calc", c.calc);
    TRELM_SetInt(doc.input, "Version", 1);
    TRELM_SetInt(doc.input, "Norm", 2);
    TRELM_SetInt(doc.input, "norm", 1);
    TRELM_SetInt(doc.input, "NAD", 1);
    RunCalculatePosition1(fresh, doc.input, doc.data, doc.result);
    EXPECT_EQ(fresh.log, c.log) << c.prog;
    EXPECT_EQ(fresh.GetNAD(), 1) << c.prog;
    // Presence is checked apart from the value, because reading a missing attribute as an integer
    // also gives 0.
    if (std::string(c.prog) == "HOLZ")
    {
      EXPECT_TRUE(TRELM_DoesAttributeExist(doc.data, "DocOpen"));
      EXPECT_EQ(TRELM_GetInt(doc.data, "DocOpen"), 0);
    }
  }
}

TEST_F(ConnectionEntry, WrongInterfaceVersion)
{
  for (const char* prog : {"DOZA", "STAB"})
    for (bool missing : {false, true})
    {
      CallDocument doc;
      RecordingCalc fresh;
      TRELM_SetString(doc.input, "progname", prog);
      TRELM_SetString(doc.input, "modulename", "H1");
      TRELM_SetInt(doc.input, "calc", 10);
      // A missing "Version" reads as 0 and is refused like a written 0, with the same message.
      if (!missing)
        TRELM_SetInt(doc.input, "Version", 0);
      MessageBoxRecorder boxes;
      EXPECT_EQ(RunCalculatePosition1(fresh, doc.input, doc.data, doc.result), FALSE);
      ASSERT_EQ(boxes.Calls().size(), 1u) << prog;
      EXPECT_EQ(boxes.Calls()[0].text, "Falsche Versionsnummer der Einzelpunktschnittstelle!");
      // The low four bits of the type hold the button choice; icon and other flags lie above them
      // and are masked out.
      EXPECT_EQ(boxes.Calls()[0].type & 0xF, static_cast<unsigned>(MB_OK));
      EXPECT_TRUE(fresh.log.empty()) << "no defaults, no design";
    }
}

// The handles are checked before the program name is read. This is why even "OTHER", for which the
// second entry otherwise answers TRUE without calculating, gets FALSE here.
TEST_F(ConnectionEntry, NullHandlesCalculateNothing)
{
  for (const char* prog : {"HOLZ", "TIRSK", "OTHER"})
  {
    Input(prog, "Q1");
    const int before = AttributeCount(d.input);
    // Each row leaves out one of the three elements and keeps the other two valid, so every part
    // of the check is met alone.
    const int handles[3][3] = {{0, d.data, d.result}, {d.input, 0, d.result}, {d.input, d.data, 0}};
    for (const auto& h : handles)
    {
      MessageBoxRecorder boxes;
      EXPECT_EQ(RunCalculatePosition1(calc, h[0], h[1], h[2]), FALSE) << prog;
      EXPECT_EQ(RunCalculatePosition2(calc, h[0], h[1], h[2], 1, 0), FALSE) << prog;
      EXPECT_TRUE(boxes.Calls().empty());
    }
    EXPECT_TRUE(calc.log.empty());
    // The input holds the attributes written by Input(), so it is compared with its earlier count;
    // data and result started empty and must stay so.
    EXPECT_EQ(AttributeCount(d.input), before);
    EXPECT_EQ(AttributeCount(d.data), 0);
    EXPECT_EQ(TRELM_GetFirstChild(d.result), 0);
  }
  // The member program's code needs the elements too.
  CConnectionCalc plain;
  // This calculation never got its element handles, since it was not run through the entry.
  EXPECT_EQ(plain.CalculateByCode(), FALSE);
}

// With the append byte set, a failed run writes a heading, an empty paragraph and then one
// paragraph per "error" child, in the order of the children. The heading is "extName" for the roof
// program and "Name" for the others; both are set here with different texts so that a mix-up
// shows.
TEST_F(ConnectionEntry, FailedCalculationReportsItsMessages)
{
  Input("DOZA", "H3", 1);
  TRELM_SetString(d.input, "extName", "Firstpunkt");
  TRELM_SetString(d.input, "Name", "Detail 1");
  calc.result = FALSE;
  calc.errors = {"Erste Meldung", "Zweite Meldung"};
  {
    ReportSink sink;
    EXPECT_EQ(Run2(1), FALSE);
    // Each entry is the call's ordinal, its text and its value; the heading differs from the plain
    // paragraphs by the value -2 instead of 0.
    const std::vector<ReportCall> expected = {{7, "Firstpunkt", -2}, {7, "", 0}, {7, "Erste Meldung", 0},
                                              {7, "Zweite Meldung", 0}};
    EXPECT_EQ(sink.calls, expected);
  }
  {
    ReportSink sink;
    // Without the append byte the messages stay in the result element only: the caller holds no
    // report open that could take them.
    EXPECT_EQ(Run2(0), FALSE);
    EXPECT_TRUE(sink.calls.empty());
  }
  // The module's own positions head the messages with "Name".
  CallDocument own;
  TRELM_SetString(own.input, "progname", "TIRSK");
  TRELM_SetString(own.input, "modulename", "H1");
  TRELM_SetString(own.input, "Name", "Pos. 7");
  calc.errors = {"Meldung"};
  ReportSink sink;
  EXPECT_EQ(RunCalculatePosition2(calc, own.input, own.data, own.result, 1, 0), FALSE);
  // Heading, empty paragraph and the single message. The count is asserted because the next line
  // reads the first entry.
  ASSERT_EQ(sink.calls.size(), 3u);
  EXPECT_EQ(sink.calls[0], (ReportCall{7, "Pos. 7", -2}));
}

TEST_F(ConnectionEntry, SuccessfulRoofDetailResetsItsIndices)
{
  Input("DOZA", "H3", 1);
  for (const char* key : {"IFi", "IKb", "IAk", "IFu"})
    TRELM_SetInt(d.input, key, 1);
  ReportSink sink;
  EXPECT_EQ(Run2(1), TRUE);
  for (const char* key : {"IFi", "IKb", "IAk", "IFu"})
  {
    // The indices are set to 0 and not deleted; the value alone could not tell the two apart.
    EXPECT_TRUE(TRELM_DoesAttributeExist(d.input, key));
    EXPECT_EQ(TRELM_GetInt(d.input, key), 0) << key;
  }
  EXPECT_EQ(Drivers(), (std::vector<std::string>{"CalcRoofDetailsForRoof"}));
  // Another program's indices stay.
  CallDocument member;
  TRELM_SetString(member.input, "progname", "STAB");
  TRELM_SetString(member.input, "modulename", "H1");
  TRELM_SetInt(member.input, "calc", 10);
  TRELM_SetInt(member.input, "Version", 1);
  TRELM_SetInt(member.input, "IFi", 1);
  EXPECT_EQ(RunCalculatePosition2(calc, member.input, member.data, member.result, 1, 0), TRUE);
  EXPECT_EQ(TRELM_GetInt(member.input, "IFi"), 1);
}

// Replaces the installed report writer by a recorder and lets one roof detail and one own position
// succeed. Both must reach the writer in the order of the calls.
TEST_F(ConnectionEntry, CalculatedDetailsGoToTheInstalledReportWriter)
{
  // The roof program's detail and the module's own position both go to the installed connection
  // report writer with their append byte and report argument; nothing else is written.
  Input("DOZA", "H3", 1);
  TRELM_SetString(d.input, "extName", "Firstpunkt");
  TRELM_AddChildElement(d.result, "result");
  CallDocument own;
  TRELM_SetString(own.input, "progname", "TIRSK");
  TRELM_SetString(own.input, "modulename", "H1");
  TRELM_AddChildElement(own.result, "result");
  // Static because the writer is set as a plain function pointer and a lambda with captures does
  // not convert to one. The contents outlive the test body, hence the clear() on the next line.
  static std::vector<std::string> s_written;
  s_written.clear();
  // The writer is shared by the whole process, so the installed one is kept here and put back
  // before the last checks; otherwise later tests would write into this recorder.
  const ConnectionReportWriter installed = GetConnectionReportWriter();
  EXPECT_NE(installed, nullptr);
  SetConnectionReportWriter([](TRELM_HANDLE hInput, TRELM_HANDLE, TRELM_HANDLE, BYTE bAppend, int nReport) -> BOOL {
    s_written.push_back(std::string(TRELM_GetString(hInput, "progname")) + "|" + std::to_string(bAppend) + "|" +
                        std::to_string(nReport));
    return TRUE;
  });
  ReportSink sink;
  EXPECT_EQ(Run2(1), TRUE);
  EXPECT_EQ(RunCalculatePosition2(calc, own.input, own.data, own.result, 1, 0), TRUE);
  SetConnectionReportWriter(installed);
  EXPECT_TRUE(sink.calls.empty());
  // Program, append byte and report argument, so "DOZA|1|0" is the roof detail appended with
  // report 0.
  EXPECT_EQ(s_written, (std::vector<std::string>{"DOZA|1|0", "TIRSK|1|0"}));
}

// The report entry answers TRUE for a program it does not know and touches nothing, whereas the
// calculation entry answers FALSE for the same name.
TEST_F(ConnectionEntry, UnknownProgramIsLeftAlone)
{
  Input("XYZ", "H1");
  const int before = AttributeCount(d.input);
  EXPECT_EQ(Run2(1), TRUE);
  EXPECT_TRUE(calc.log.empty());
  EXPECT_EQ(AttributeCount(d.input), before);
  EXPECT_EQ(AttributeCount(d.data), 0);
  EXPECT_EQ(TRELM_GetFirstChild(d.result), 0);
}

// The timber member program is not dispatched to a driver in the report entry: its version is
// looked up in the module register and its own library is called with the whole document. The
// input names Q2 while the register holds only Q1, which works because the lookup uses Q1 for both
// modules.
TEST_F(ConnectionEntry, TimberMemberProgramVersionAndLibraryCall)
{
  Input("HOLZ", "Q2");
  // 2013.01 lies below the required 2013.02. The entry compares against 2013.02 - 1e-9, so that a
  // parsed 2013.02 is not refused for a rounding difference in its last digits.
  Installed("2013.01");
  {
    MessageBoxRecorder boxes;
    EXPECT_EQ(Run2(1), FALSE);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Velk-HOLZ V2013 SP2 oder höher erforderlich!"}));
    // The flag is what the library function leaves in the document, so its absence shows that the
    // call was never made.
    EXPECT_FALSE(TRELM_DoesAttributeExist(Root(), "calcFuncFlag"));
  }
  Installed("2013.02");
  {
    MessageBoxRecorder boxes;
    EXPECT_EQ(Run2(0), TRUE);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(TRELM_GetInt(Root(), "calcFuncFlag"), 1);   // the document that holds the input, flag 1
    EXPECT_TRUE(calc.log.empty());   // the member program calculates itself
  }
  // A missing library: only its own message, and no success (the function never ran).
  calc.library = "NoSuchMemberLibrary";
  {
    MessageBoxRecorder boxes;
    EXPECT_EQ(Run2(0), FALSE);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Die dll 'NoSuchMemberLibrary' wurde nicht gefunden!"}));
  }
  // A function that throws.
  calc.library = "ConnTestMember";
  // Set on the document root, the element where the library function also leaves its flag. From
  // here on calcFuncFlag is still 1 from the successful call, so the answer and the message are
  // what tell this failure apart.
  TRELM_SetInt(Root(), "calcFuncThrows", 1);
  {
    MessageBoxRecorder boxes;
    EXPECT_EQ(Run2(0), FALSE);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Die Funktion calcFunc in der dll ConnTestMember wird nicht korrekt ausgeführt"}));
  }
}

// Installed() is not called here, so the register is looked for under the default path and has no
// record. That case ends silently, unlike an outdated version, which brings a message box.
TEST_F(ConnectionEntry, TimberMemberProgramRecordAndFunctionMissing)
{
  Input("HOLZ", "Q1");
  {
    MessageBoxRecorder boxes;
    EXPECT_EQ(Run2(0), FALSE);   // no record of the program: nothing to call
    EXPECT_TRUE(boxes.Calls().empty());
  }
  MessageBoxRecorder boxes;
  // Called directly on the calculation, because the entry always asks for "calcFunc". The library
  // itself exists, so only the missing function is reported.
  EXPECT_FALSE(calc.CallLibraryFunction("ConnTestMember", "noSuchFunction", d.doc, 1));
  EXPECT_EQ(boxes.Texts(),
            (std::vector<std::string>{"Die Funktion 'noSuchFunction' in der dll 'ConnTestMember' wurde nicht gefunden!"}));
}

TEST_F(ConnectionEntry, PlausibilityMessagesAsErrorChildren)
{
  Input("TIRSK", "H1");
  // By position these are an error, a note and an error; all three become "error" children and
  // keep their order.
  calc.messages = {"Erste", "Zweite", "Dritte"};
  EXPECT_EQ(calc.WritePlausiErrors(d.input, d.data, d.result), FALSE);
  std::vector<std::string> texts;
  for (int h = TRELM_FindFirstChild(d.result, "error"); h; h = TRELM_FindNextChild(h, "error"))
    texts.push_back(TRELM_GetString(h, "Message"));
  EXPECT_EQ(texts, (std::vector<std::string>{"Erste", "Zweite", "Dritte"}));
  CallDocument clean;
  TRELM_SetString(clean.input, "progname", "TIRSK");
  TRELM_SetString(clean.input, "modulename", "H1");
  calc.messages.clear();
  EXPECT_EQ(calc.WritePlausiErrors(clean.input, clean.data, clean.result), TRUE);
  EXPECT_EQ(TRELM_GetFirstChild(clean.result), 0);
}

// A note is marked as a warning; an error is not, and is told apart.
TEST_F(ConnectionEntry, PlausibilityNotesAreMarkedAsWarnings)
{
  Input("TIRSK", "H1");
  // The first text becomes an error and the second a note, so one call covers both kinds.
  calc.messages = {"Fehler", "Hinweis"};
  bool bErrors = false;
  EXPECT_EQ(calc.WritePlausiErrors(d.input, d.data, d.result, &bErrors), FALSE);
  EXPECT_TRUE(bErrors);
  const int first = TRELM_FindFirstChild(d.result, "error");
  const int second = TRELM_FindNextChild(first, "error");
  EXPECT_FALSE(TRELM_DoesAttributeExist(first, "Warnung"));
  EXPECT_EQ(TRELM_GetInt(second, "Warnung"), 1);
  CallDocument notes;
  TRELM_SetString(notes.input, "progname", "TIRSK");
  TRELM_SetString(notes.input, "modulename", "H1");
  calc.notesOnly = true;
  // The answer is FALSE for notes as well, so only bErrors separates them from errors. It still
  // holds true from the call above, which means the call has to write false and not merely leave
  // it untouched.
  EXPECT_EQ(calc.WritePlausiErrors(notes.input, notes.data, notes.result, &bErrors), FALSE);
  EXPECT_FALSE(bErrors);
}

// The step joint and the post on a sill run no check in their drivers: the entry stops them at a
// plausibility error, with the messages and without a result; with notes alone they calculate and
// keep the notes.
TEST_F(ConnectionEntry, OwnPositionsStopAtPlausibilityErrorsWhereTheirDriverRunsNoCheck)
{
  for (const char* module : {"H6", "H9"})
  {
    SCOPED_TRACE(module);
    // Only the three element handles of the fixture are redirected, so that Input() and Run1()
    // work on the new document. They are valid while this local document lives and are set again
    // before their next use.
    CallDocument fresh;
    d.input = fresh.input;
    d.data = fresh.data;
    d.result = fresh.result;
    calc.log.clear();
    calc.notesOnly = false;
    calc.messages = {"Die Strebenneigung muss mindestens 1° betragen!"};
    Input("TIRSK", module);
    EXPECT_EQ(Run1(), FALSE);
    EXPECT_TRUE(Drivers().empty());
    // Asserted, since the next check reads the message of the first child.
    ASSERT_EQ(CallDocument::Count(d.result, "error"), 1);
    EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(d.result, "error"), "Message"),
                 "Die Strebenneigung muss mindestens 1° betragen!");

    CallDocument noted;
    d.input = noted.input;
    d.data = noted.data;
    d.result = noted.result;
    calc.log.clear();
    calc.notesOnly = true;
    Input("TIRSK", module);
    // The check still answers FALSE here; the entry goes on because it stops only when that answer
    // comes together with the error flag.
    EXPECT_EQ(Run1(), TRUE);
    EXPECT_EQ(Drivers().size(), 1u);
    EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(d.result, "error"), "Warnung"), 1);
  }
}

// One run that returns and one for each of the guard's three handlers: a standard exception, an
// MFC exception, which is thrown as a pointer, and an int for the catch-all.
TEST_F(ConnectionEntry, GuardKeepsExceptionsInside)
{
  MessageBoxRecorder boxes;
  EXPECT_EQ(RunGuarded([] { return 7; }), 7);
  EXPECT_EQ(RunGuarded([]() -> int { throw std::runtime_error("Eingabe zerstört"); }), 0);
  EXPECT_EQ(RunGuarded([]() -> int { AfxThrowInvalidArgException(); }), 0);
  EXPECT_EQ(RunGuarded([]() -> int { throw 5; }), 0);
  // Three boxes for four runs: the run that returned 7 shows none.
  ASSERT_EQ(boxes.Calls().size(), 3u);
  EXPECT_EQ(boxes.Calls()[0].text, "Eingabe zerstört");
  // For the MFC exception and the unknown one only the presence of a text is checked, not its
  // wording.
  EXPECT_FALSE(boxes.Calls()[1].text.empty());
  EXPECT_FALSE(boxes.Calls()[2].text.empty());
}

// The graph is shared by the whole process: a second create succeeds and keeps the existing graph,
// and one destroy is enough after two creates. The test ends with the graph gone, so it leaves
// nothing behind for the next one.
TEST_F(ConnectionEntry, ImageGeneratorGraph)
{
  ASSERT_EQ(CreateWimbra(), 1);
  CPlavoxModel2D* graph = Wimbra_GetPlavox2DPtr();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->ClientSize().cx, 600);
  EXPECT_EQ(graph->ClientSize().cy, 400);
  EXPECT_EQ(CreateWimbra(), 1);
  EXPECT_EQ(Wimbra_GetPlavox2DPtr(), graph);
  EXPECT_EQ(DestroyWimbra(), 1);
  EXPECT_EQ(DestroyWimbra(), 0);
}

// Looks the functions up by their plain names, which works only while they are declared extern "C"
// and exported with default visibility. The recording calculation plays no part here: each export
// builds a calculation of its own.
TEST_F(ConnectionEntry, HostBindsTheExportsByName)
{
  using Calculate1 = BYTE (*)(int, int, int);
  const HMODULE lib = LoadLibraryA("Morvane.dll");
  ASSERT_TRUE(lib);
  const auto calc1 = reinterpret_cast<Calculate1>(GetProcAddress(lib, "CalculatePosition1"));
  ASSERT_NE(calc1, nullptr);
  for (const char* name : {"CalculatePosition2", "CreateWimbra", "DestroyWimbra"})
    EXPECT_NE(GetProcAddress(lib, name), nullptr) << name;
  // Version 0 makes the call fail early with a known message, which proves that the bound address
  // really leads into the dispatch.
  Input("DOZA", "H3", 1, 0);
  // Emptied first so that the message found below can only come from this call.
  ClearMessageLog();
  EXPECT_EQ(calc1(d.input, d.data, d.result), 0);
  const std::vector<std::string> lines = GetMessageLogLines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("Falsche Versionsnummer der Einzelpunktschnittstelle!") != std::string::npos;
  }));
  EXPECT_EQ(calc1(0, d.data, d.result), 0);
  // An own position without its input is not calculated, and says what is missing.
  Input("TIRSK", "H1");
  // The input holds the dispatch attributes but no connection data, so the real hanger calculation
  // refuses it and leaves its reason as an "error" child. Only the start of the sentence is
  // compared, as the list of missing items follows it.
  EXPECT_EQ(CalculatePosition1(d.input, d.data, d.result), 0);
  EXPECT_NE(std::string(TRELM_GetString(TRELM_FindFirstChild(d.result, "error"), "Message"))
                .find("Die Eingabe ist unvollständig, es fehlt: "),
            std::string::npos);
}

}  // namespace

/*
 * Exercises the module register against temporary installation folders filled with generated
 * descriptors, and at the end against the descriptors of the build root. The constructor reads the
 * pi folder once, so each test writes its descriptors, and the files that prove them installed,
 * before it creates the CProgDB. Position files may follow later, as they are read at each query.
 */
#include "CProgDB.h"

#include "ostrel_test_support.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <minizip/zip.h>

#include <filesystem>

namespace {

// The defaults give a descriptor that is accepted: type 0, modular, one mask, and a library that
// Installation provides. Several tests spoil or change it by searching for exact pieces of this
// text, so a new wording or spacing here must be carried over to them.
std::string Descriptor(const std::string& prog, const std::string& module, const std::string& version,
                       const std::string& extraRoot = "", const std::string& files = "num=\"1\" mask_0=\"%s.rtf\"",
                       const std::string& calcDLL = "Korvel.dll")
{
  return "<?xml version=\"1.0\"?>\n<root shortProgName=\"" + prog + "\" progName=\"Dach\" shortModuleName=\"" +
         module + "\" moduleName=\"Modul " + module + "\" progType=\"0\" bModularisieren=\"1\" progVersion=\"" +
         version + "\" versionDoc=\"doc " + version + "\" iconName=\"IDI_DOZA\" " + extraRoot +
         ">\n<interface DLLName=\"Morvane.dll\" ProcName=\"interfaceFunc\" calcDLLName=\"" + calcDLL +
         "\" calcProcName=\"DACH_Calc\" />\n<icon />\n<additionalFiles " + files +
         " />\n<contextmenue desc=\"Öffnen\" command=\"open\" />\n<contextmenue desc=\"Drucken\" command=\"print\" />\n</root>\n";
}

// A minimal install root with pi, lib and bin. Descriptors go in through Pi, other files through
// Write, both relative to the root.
class Installation
{
public:
  Installation()
  {
    std::filesystem::create_directories(m_root / "pi");
    std::filesystem::create_directories(m_root / "lib");
    std::filesystem::create_directories(m_root / "bin");
    // An empty file is enough, because the installation test looks for the name and does not load
    // the library. Without it each type 0 descriptor naming Morvane.dll would depend on the other
    // library folder.
    m_root.Write("lib/libMorvane.so", "");
  }
  void Pi(const std::string& name, const std::string& text) { m_root.Write("pi/" + name, text); }
  void Write(const std::string& name, const std::string& bytes = "") { m_root.Write(name, bytes); }
  const std::string& Root() const { return m_root.Path(); }
  std::string operator/(const std::string& n) const { return m_root / n; }

private:
  TempFolder m_root;
};

TEST(CProgDB, ListsTheDescriptorsOfAnInstallationWithTheBuiltInModules)
{
  Installation inst;
  inst.Pi("a.pi", Descriptor("DOZA", "H1", "1.5"));
  inst.Pi("b.pi", Descriptor("DOZA", "H2", "1.0"));
  CProgDB db(inst.Root().c_str());
  EXPECT_EQ(db.GetCount(), 4);  // two descriptors, the free-text and preliminary-text modules
  ProgDBEntry* e = db.FindModule("DOZA", "H1");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->m_strCalcDLLName, "Korvel.dll");
  EXPECT_EQ(e->m_strCalcProcName, "DACH_Calc");
  EXPECT_EQ(e->m_strModuleName, "Modul H1");
  EXPECT_DOUBLE_EQ(e->m_dProgVersion, 1.5);
  // Compared through the same table the reader uses, so the test does not repeat the resource
  // number.
  EXPECT_EQ(e->m_nIcon, GetIconResourceId("IDI_DOZA"));
  ASSERT_EQ(e->m_arrFileMasks.GetSize(), 1);
  EXPECT_EQ(e->m_arrFileMasks[0], "%s.rtf");
  ASSERT_EQ(e->m_arrContextMenuTexts.GetSize(), 2);
  EXPECT_EQ(e->m_arrContextMenuCommands[1], "print");
  // Only tested against 0, the value for an unknown time; the file clock's epoch may make the
  // seconds negative.
  EXPECT_NE(e->m_nDescriptorTime, 0);
  EXPECT_EQ(db.FindModule("DOZA", "h1"), nullptr);  // keys compare with case
  EXPECT_EQ(db.FindModule("DOZA", "H7"), nullptr);
  ProgDBEntry* text = db.FindModule("Hemrin", "");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->m_nProgType, 1);
  // Shows that the built-in record has lost the "%s.rtf" mask that the constructor sets.
  EXPECT_EQ(text->m_arrFileMasks.GetSize(), 0);

  // The walk has to end by itself: GetNextModule nulls the position along with the last record, so
  // four rounds mean no record is missed and no empty round is added.
  int walked = 0;
  for (POSITION pos = db.GetStartPosition(); pos;) {
    ProgDBEntry* r = nullptr;
    db.GetNextModule(pos, r);
    ASSERT_NE(r, nullptr);
    ++walked;
  }
  EXPECT_EQ(walked, 4);
}

TEST(CProgDB, TheHigherVersionWinsInEitherOrderAndATieKeepsTheFirst)
{
  // Descriptors are read in name order, a.pi before b.pi. The first pair makes the newer one
  // replace the stored record, the second makes the older one be dropped.
  for (const auto& [first, second] : {std::pair{"2.0", "2.5"}, std::pair{"2.5", "2.0"}}) {
    Installation inst;
    inst.Pi("a.pi", Descriptor("DOZA", "H1", first));
    inst.Pi("b.pi", Descriptor("DOZA", "H1", second));
    CProgDB db(inst.Root().c_str());
    EXPECT_DOUBLE_EQ(db.FindModule("DOZA", "H1")->m_dProgVersion, 2.5);
  }
  // With equal versions the number cannot tell which record stayed, so the material group marks
  // them.
  Installation inst;
  inst.Pi("a.pi", Descriptor("DOZA", "H1", "2.0", "materialGroup=\"erste\""));
  inst.Pi("b.pi", Descriptor("DOZA", "H1", "2.0", "materialGroup=\"zweite\""));
  CProgDB db(inst.Root().c_str());
  EXPECT_EQ(db.FindModule("DOZA", "H1")->m_strMaterialGroup, "erste");
}

TEST(CProgDB, IncompleteUninstalledOrDamagedDescriptorsAreSkipped)
{
  Installation inst;
  std::string noFiles = Descriptor("DOZA", "H1", "1.0");
  // Cuts from the start of additionalFiles to the first contextmenue, which removes just that
  // element and leaves the document well-formed.
  noFiles.erase(noFiles.find("<additionalFiles"), noFiles.find("<contextmenue") - noFiles.find("<additionalFiles"));
  inst.Pi("nofiles.pi", noFiles);
  std::string notModular = Descriptor("DOZA", "H2", "1.0");
  // 19 is the length of the replaced attribute with its quotes; the 11 further down is that of
  // "Morvane.dll".
  notModular.replace(notModular.find("bModularisieren=\"1\""), 19, "bModularisieren=\"0\"");
  inst.Pi("notmodular.pi", notModular);
  std::string missingLib = Descriptor("DOZA", "H3", "1.0");
  missingLib.replace(missingLib.find("Morvane.dll"), 11, "Fehlt.dll");
  inst.Pi("missing.pi", missingLib);
  // One count below 0 and one above the limit of 1000, so both ends of the check are covered.
  inst.Pi("negative.pi", Descriptor("DOZA", "H4", "1.0", "", "num=\"-5\""));
  inst.Pi("absurd.pi", Descriptor("DOZA", "H5", "1.0", "", "num=\"2000000000\""));
  inst.Pi("garbage.pi", "kein Dokument");
  inst.Pi("nomasks.pi", Descriptor("DOZA", "H6", "1.0", "", "num=\"0\""));
  // Emptied before the register is built, so the lines counted below come from this construction.
  ClearMessageLog();
  CProgDB db(inst.Root().c_str());
  for (const char* m : {"H1", "H2", "H3", "H4", "H5"})
    EXPECT_EQ(db.FindModule("DOZA", m), nullptr) << m;
  // No masks is a valid count, unlike a missing element or a damaged number.
  ASSERT_NE(db.FindModule("DOZA", "H6"), nullptr);
  EXPECT_EQ(db.FindModule("DOZA", "H6")->m_arrFileMasks.GetSize(), 0);
  int refused = 0;
  for (const std::string& line : GetMessageLogLines())
    refused += line.find("Dateimasken") != std::string::npos;
  // Just H4 and H5 are reported. The other skipped descriptors produce no message about masks.
  EXPECT_EQ(refused, 2);
}

TEST(CProgDB, FindsTheModuleOfAPositionFile)
{
  Installation inst;
  inst.Pi("a.pi", Descriptor("DOZA", "H4", "1.0"));
  // The module name is empty because an extension match sets the program name only; the lookup
  // then uses the key "PLUG".
  std::string plugin = Descriptor("PLUG", "", "1.0");
  plugin.replace(plugin.find("progType=\"0\""), 12, "progType=\"6\"");
  plugin.replace(plugin.find("<interface "), 11, "<interface plugInExe=\"plug.exe\" plugInExt=\".xyz\" ");
  inst.Pi("plugin.pi", plugin);
  // Type 6 is proved by its program file in bin; without it the descriptor would be skipped and
  // the .xyz query would find nothing.
  inst.Write("bin/plug.exe");
  CProgDB db(inst.Root().c_str());

  // A position document written by the document store.
  std::string path = inst / "Sparren.vkx";
  int doc = TRELM_CreateDoc(path.c_str());
  int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "progname", "DOZA");
  TRELM_SetString(root, "modulename", "H4");
  TRELM_SetString(root, "version", "1.00");
  TRELM_AddChildElement(root, "info");
  ASSERT_EQ(TRELM_SaveDoc(doc), 1);
  TRELM_CloseDoc(doc);
  ProgDBEntry* e = db.GetPositionFileType(path.c_str());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->m_strShortModuleName, "H4");

  // The capitals check that the extension is lowered, and the empty content that an .rtf file is
  // assigned by its extension alone.
  inst.Write("Notiz.RTF");
  e = db.GetPositionFileType((inst / "Notiz.RTF").c_str());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->m_strShortProgName, "Hemrin");

  // No fixed branch knows .xyz, so this result can only come from the search through the plug-in
  // extensions.
  inst.Write("Skizze.xyz");
  e = db.GetPositionFileType((inst / "Skizze.xyz").c_str());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->m_strShortProgName, "PLUG");

  EXPECT_EQ(db.GetPositionFileType((inst / "fehlt.vkx").c_str()), nullptr);
}

TEST(CProgDB, AnOlderPositionIsConvertedBeforeItsModuleIsLookedUp)
{
  // An older timber joint (hanger, two-letter kind "AH") is the connection type H1 after the
  // conversion, which the register knows.
  Installation inst;
  // Just H1 is registered and "AH" is not, so the lookup succeeds only if the names are read again
  // after the conversion.
  inst.Pi("h1.pi", Descriptor("TIRSK", "H1", "1.0"));
  CProgDB db(inst.Root().c_str());
  std::string path = inst / "Anschluss.vkx";
  int doc = TRELM_CreateDoc(path.c_str());
  int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "progname", "TIRSK");
  TRELM_SetString(root, "modulename", "AH");
  TRELM_SetString(root, "version", "2009.1");
  TRELM_AddChildElement(root, "info");
  ASSERT_EQ(TRELM_SaveDoc(doc), 1);
  TRELM_CloseDoc(doc);
  ProgDBEntry* e = db.GetPositionFileType(path.c_str());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->m_strShortProgName, "TIRSK");
  EXPECT_EQ(e->m_strShortModuleName, "H1");
  // Opened anew from disk to show that the conversion was saved to the file and not merely applied
  // to the names in memory.
  doc = TRELM_OpenDoc(path.c_str());
  EXPECT_EQ(TRELM_GetIntByPath(doc, "info", "bModularisieren", 0), 1);
  TRELM_CloseDoc(doc);
}

TEST(CProgDB, APackageOfTheOtherFamilyNamesItsProgramByItsModuleType)
{
  Installation inst;
  inst.Pi("rahmen.pi", Descriptor("VESHRAH", "", "1.0"));
  CProgDB db(inst.Root().c_str());
  // Capitals here and small letters for the second package, so both spellings go through the
  // lowered comparison.
  std::string path = inst / "Rahmen.VESH";
  zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  zip_fileinfo info = {};
  ASSERT_EQ(zipOpenNewFileInZip(zip, "VeshInfo.xml", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION),
            ZIP_OK);
  const std::string text = "<a ModuleType=\"103\"/>";  // 103: the plane frame
  zipWriteInFileInZip(zip, text.data(), static_cast<unsigned>(text.size()));
  // The entry has to be closed before the archive, and closing the archive writes the directory
  // without which a zip cannot be read. Both must happen before the query.
  zipCloseFileInZip(zip);
  zipClose(zip, nullptr);
  ProgDBEntry* e = db.GetPositionFileType(path.c_str());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->m_strShortProgName, "VESHRAH");
  EXPECT_EQ(e->m_strShortModuleName, "");
  // A package without a known module type finds no module.
  inst.Write("leer.vesh", "kein Archiv");
  EXPECT_EQ(db.GetPositionFileType((inst / "leer.vesh").c_str()), nullptr);
}

TEST(CProgDB, IconIndicesAndNames)
{
  Installation inst;
  // Without descriptors the list holds the two fixed blocks alone, as the built-in modules use
  // icon 106, which is already in the first.
  CProgDB db(inst.Root().c_str());
  EXPECT_EQ(db.GetModuleIconIndex(104), 0);
  EXPECT_EQ(db.GetModuleIconIndex(174), 7);
  // An id that is not in the list comes back unchanged instead of as an error value.
  EXPECT_EQ(db.GetModuleIconIndex(4711), 4711);
  EXPECT_EQ(GetIconResourceId("IDI_UNBEKANNT"), 101);
  // The last four characters are kept and DW is added; the name on the next line is the exception
  // with a single W.
  EXPECT_EQ(NormaliseModuleName("Velk-STAB"), "STABDW");
  EXPECT_EQ(NormaliseModuleName("DROV"), "DROVW");
}

TEST(CProgDB, DisplayNames)
{
  // One record is changed step by step, so each expectation depends on the fields set before it.
  // The module name is still empty when the underscore case is reached.
  ProgDBEntry e;
  e.m_strShortProgName = "DOZA";
  e.m_strShortModuleName = "H1";
  EXPECT_EQ(e.GetModuleDisplayName(), "Velk-DOZA/H1");
  e.m_strShortModuleName = "classic";
  EXPECT_EQ(e.GetModuleDisplayName(), "Velk-DOZA Classic");
  e.m_strShortModuleName = "";
  EXPECT_EQ(e.GetModuleDisplayName(), "Velk-DOZA");
  e.m_strShortProgName = "_Notiz";
  EXPECT_EQ(e.GetModuleDisplayName(), "Notiz");
}

TEST(CProgDB, PluginTemplateIsWrittenIntoTheDescriptorFolderOnly)
{
  Installation inst;
  // The ending .vor keeps the template out of the register, which takes only .pi files. Its
  // interface element is reused for the plug-in fields.
  inst.Pi("Plugin_pi.vor", Descriptor("", "", "1.0"));
  CProgDB db(inst.Root().c_str());
  ProgDBEntry e;
  e.m_nProgType = 6;
  e.m_strShortProgName = "MINE";
  e.m_strPlugInExe = "mine.exe";
  e.m_strPlugInExt = ".min";
  // The folder part climbs out of the pi folder on purpose; the file must still land inside it
  // under its bare name.
  ASSERT_TRUE(db.WritePluginTemplate(e, "../../Mine.pi"));
  EXPECT_TRUE(std::filesystem::exists(inst / "pi/Mine.pi"));
  // Read back through the document store, which checks a root text, the user mark and a field of
  // the interface element.
  int doc = TRELM_OpenDoc((inst / "pi/Mine.pi").c_str());
  int root = TRELM_GetRootElement(doc);
  EXPECT_STREQ(TRELM_GetString(root, "shortProgName"), "MINE");
  EXPECT_EQ(TRELM_GetInt(root, "bUserPlugIn"), 1);
  EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(root, "interface"), "plugInExt"), ".min");
  TRELM_CloseDoc(doc);
  // Any type other than 6 is refused before the template is opened.
  e.m_nProgType = 0;
  EXPECT_FALSE(db.WritePluginTemplate(e, "Other.pi"));
}

TEST(CProgDB, TheShippedDescriptorsNameTheRoofsCalculation)
{
  // Uses the descriptors found below the build root instead of generated ones, so it fails if one
  // of the six is missing, is not installed there or names another calculation function.
  CProgDB db(OSTREL_BUILD_ROOT);
  for (const char* m : {"H1", "H2", "H3", "H4", "H5", "H6"}) {
    ProgDBEntry* e = db.FindModule("DOZA", m);
    ASSERT_NE(e, nullptr) << m;
    EXPECT_EQ(e->m_strCalcDLLName, "Korvel.dll");
    EXPECT_EQ(e->m_strCalcProcName, "DACH_Calc");
    EXPECT_TRUE(e->m_strRtfDLLName.IsEmpty());
  }
}

}  // namespace

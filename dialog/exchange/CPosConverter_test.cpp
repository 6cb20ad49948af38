/*
 * Checks the conversion of position files from older program and sub-module names. The helpers
 * write a small document into a temporary folder, a test hands its path to a converter together
 * with a program, a sub-module and a version, and the file is then opened again to compare its
 * head, its standard or its mark. The converter is chosen by the names passed in, not by those in
 * the file, so some tests let the two differ on purpose. Convert returns true as soon as the key
 * is registered, even if the file is missing, damaged or left unchanged, which is why the tests
 * look at the file as well as the result.
 */
#include "CPosConverter.h"
#include "position_files.h"

#include "ostrel_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>

namespace {

// Writes a roof position under a fixed file name, so a second call in the same folder replaces the
// first file. A negative roof type leaves the attribute out, which stands for a document without
// one.
std::string WriteRoof(const TempFolder& dir, const char* prog, const char* module, int norm, int dachtyp)
{
  std::string path = dir / "dach.vkx";
  int doc = TRELM_CreateDoc(path.c_str());
  int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "progname", prog);
  TRELM_SetString(root, "modulename", module);
  // No "info" element is added beforehand; setting a value by path has to create the elements on
  // the way.
  TRELM_SetIntByPath(doc, "info", "norm", norm);
  if (dachtyp >= 0)
    TRELM_SetIntByPath(doc, "input\\steu", "dachtyp", dachtyp);
  TRELM_SaveDoc(doc);
  TRELM_CloseDoc(doc);
  return path;
}

// The parts of a document that a roof conversion rewrites: program, sub-module and standard.
struct Head
{
  std::string prog, module;
  int norm;
};

Head ReadBack(const std::string& path)
{
  int doc = TRELM_OpenDoc(path.c_str());
  int root = TRELM_GetRootElement(doc);
  // The texts are copied into the strings of the result before the document is closed, so they
  // stay valid afterwards. A missing standard reads as -1.
  Head h{TRELM_GetString(root, "progname"), TRELM_GetString(root, "modulename"),
         TRELM_GetIntByPath(doc, "info", "norm", -1)};
  TRELM_CloseDoc(doc);
  return h;
}

TEST(CPosConverter, RoofPositionsGoToTheOlderProgramOnlyWhenItCanCalculateThem)
{
  TempFolder dir;
  // Each test builds its own converter instead of using the global one, so an install root set
  // here does not reach other tests.
  CPosConverter conv;
  conv.SetInstallRoot(dir.Path().c_str());
  // Without the older program's library nothing changes.
  std::string path = WriteRoof(dir, "DOZA", "H1", 9, 1);
  // The standard 9 would allow the conversion, so the missing library alone keeps the document as
  // it is. The result is still true because the key is registered.
  EXPECT_TRUE(conv.Convert(path.c_str(), "DOZA", "H1", "1.0"));
  EXPECT_EQ(ReadBack(path).prog, "DOZA");
  std::filesystem::create_directories(dir / "prog");
  // An empty file is enough, because the converter checks that the path exists and does not load
  // it. The check is made on every conversion, so the file takes effect without a new converter.
  dir.Write("prog/Sutlow.dll", "");
  // A standard of the current program stays.
  path = WriteRoof(dir, "DOZA", "H1", 5, 1);
  // The standards 3, 4, 5 and 32 keep a position from being converted even when the library is
  // there.
  conv.Convert(path.c_str(), "DOZA", "H1", "1.0");
  EXPECT_EQ(ReadBack(path).prog, "DOZA");
  path = WriteRoof(dir, "DOZA", "H1", 9, 1);
  // Library present and standard 9: the program is replaced, the standard becomes 5, and the
  // sub-module comes from roof type 1, not from the old "H1".
  conv.Convert(path.c_str(), "DOZA", "H1", "1.0");
  Head h = ReadBack(path);
  EXPECT_EQ(h.prog, "PRANDEL");
  EXPECT_EQ(h.module, "H2");  // purlin roof
  EXPECT_EQ(h.norm, 5);
}

TEST(CPosConverter, EarlierRoofCodeIsAlwaysConverted)
{
  TempFolder dir;
  CPosConverter conv;
  std::string path = WriteRoof(dir, "DACH", "", 9, 5);
  // No install root is set and no library is created, since this kind checks neither the library
  // nor the standard. Roof type 5 gives "H5".
  EXPECT_TRUE(conv.Convert(path.c_str(), "DACH", "", ""));
  Head h = ReadBack(path);
  EXPECT_EQ(h.prog, "PRANDEL");
  EXPECT_EQ(h.module, "H5");
  // Without a roof type the sub-module becomes empty; the old "H3" is not kept as a fallback.
  path = WriteRoof(dir, "DACH", "H3", 9, -1);
  conv.Convert(path.c_str(), "DACH", "H3", "");
  EXPECT_EQ(ReadBack(path).module, "");
}

TEST(CPosConverter, UnregisteredKeysAndTheCurrentValleyRafterAreLeftAlone)
{
  TempFolder dir;
  CPosConverter conv;
  std::string path = WriteRoof(dir, "DOZA", "H6", 9, 6);
  // The write time is taken before the calls, so that saving the file, even with equal content,
  // can be noticed.
  auto before = std::filesystem::last_write_time(path);
  EXPECT_FALSE(conv.Convert(path.c_str(), "DOZA", "H6", ""));
  EXPECT_FALSE(conv.Convert(path.c_str(), "FREMD", "", ""));
  EXPECT_EQ(std::filesystem::last_write_time(path), before);
  // The file does not exist, yet the result is true: it reports that a converter was found, not
  // that a document was changed.
  EXPECT_TRUE(conv.Convert((dir / "fehlt.vkx").c_str(), "DACH", "", ""));  // registered: true
}

TEST(CPosConverter, RoofTypesToSubModules)
{
  const char* expected[] = {"H4", "H2", "H3", "H1", "H1", "H5", "H6", ""};
  // Types 3 and 4 share "H1", and 7 is the first value past the known types.
  for (int t = 0; t < 8; ++t)
    EXPECT_EQ(CPosConverter::RoofModuleOfType(t), expected[t]) << t;
  // This is the value the converters use for a missing int, so a document without a roof type ends
  // in the empty sub-module too.
  EXPECT_EQ(CPosConverter::RoofModuleOfType(-999999), "");
}

// An int of a position document at an element path.
struct IntAt
{
  // Element names below the root, separated by backslashes, as in "input\\geom".
  const char* path;
  const char* name;
  int value;
};

// A small position document: program, sub-module, "info" (with "bModularisieren" unless it is
// -1) and the given ints.
std::string WritePosition(const TempFolder& dir, const char* file, const char* prog, const char* module, int mark,
                          std::initializer_list<IntAt> ints)
{
  std::string path = dir / file;
  int doc = TRELM_CreateDoc(path.c_str());
  int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "progname", prog);
  TRELM_SetString(root, "modulename", module);
  // The element is added even when no mark is wanted, so -1 produces an "info" without the
  // attribute rather than a document without "info".
  int info = TRELM_AddChildElement(root, "info");
  if (mark >= 0)
    TRELM_SetInt(info, "bModularisieren", mark);
  for (const IntAt& i : ints)
    TRELM_SetIntByPath(doc, i.path, i.name, i.value);
  EXPECT_EQ(TRELM_SaveDoc(doc), 1);
  TRELM_CloseDoc(doc);
  return path;
}

// Gives -1 for a missing mark, the same number that WritePosition takes for leaving it out.
int MarkOf(const std::string& path)
{
  int doc = TRELM_OpenDoc(path.c_str());
  int mark = TRELM_GetIntByPath(doc, "info", "bModularisieren", -1);
  TRELM_CloseDoc(doc);
  return mark;
}

TEST(CPosConverter, EachKindConvertsItsPositions)
{
  struct Case
  {
    const char *kind, *prog, *module;  // the key
    const char* version;
    int mark;                          // "bModularisieren" before, -1 none
    // The array behind each list lives as long as the table of cases it is written in, so the loop
    // can use it; a list taken out of the table must not outlive it.
    std::initializer_list<IntAt> ints;
    const char *progAfter, *moduleAfter;
    int markAfter;
  };
  // The crane rows probe both ends of the version range, which excludes its limits: 2011.5 is
  // converted, while 2012.019, 1 and an empty text, which reads as 0, are not. For the timber
  // joints the position in the list of older kinds decides: "VS" is the sixth and gives "H6".
  // Where a value fits no range, the rule's fallback is written, so form 4 ends with an empty
  // sub-module.
  const Case cases[] = {
      {"CTimberJointConverter", "TIRSK", "AH", "", 0, {}, "TIRSK", "H1", 1},
      {"CTimberJointConverter", "TIRSK", "VS", "", -1, {}, "TIRSK", "H6", 1},
      {"CTimberJointConverter", "TIRSK", "AL", "", 0, {}, "TIRSK", "H7", 1},
      {"CCraneRunwayConverter", "KRAN", "H1", "2011.5", 0, {}, "KRAN", "H1DIN", 0},
      {"CCraneRunwayConverter", "KRAN", "H2", "2012.019", 0, {}, "KRAN", "H2", 0},
      {"CCraneRunwayConverter", "KRAN", "H2", "1", 0, {}, "KRAN", "H2", 0},
      {"CCraneRunwayConverter", "KRAN", "H2", "", 0, {}, "KRAN", "H2", 0},
      {"CNullConverter", "DECK", "", "", 0, {}, "DECK", "", 0},
      {"CFootingConverter", "FUND", "", "", 0, {{"input\\geom", "form", 0}}, "FUND", "H1", 0},
      {"CFootingConverter", "FUND", "", "", 0, {{"input\\geom", "form", 3}}, "FUND", "H4", 0},
      {"CFootingConverter", "FUND", "", "", 0, {{"input\\geom", "form", 4}}, "FUND", "", 0},
      {"CFootingConverter", "FUND", "", "", 0, {}, "FUND", "", 0},
      {"CFootingConverter2", "FUNDK", "", "", 0, {}, "FUNDK", "H1", 0},
      {"CFootingConverter3", "FUNDZ", "", "", 0, {}, "FUNDZ", "H1", 0},
      {"CStairConverter", "TREP", "", "", 0, {}, "TREP", "H1", 0},
      {"CStripFootingConverter", "STRF", "", "", 0, {{"input\\steu", "system", 1}}, "FUND", "H6", 0},
      {"CStripFootingConverter", "STRF", "", "", 0, {{"input\\steu", "system", 3}}, "FUND", "", 0},
      {"CRetainingWallConverter", "STUETZ", "", "", 0, {{"input\\steu", "berart", 3}}, "STUETZ", "H2", 0},
      {"CRetainingWallConverter", "STUETZ", "", "", 0, {{"input\\steu", "berart", 0}}, "STUETZ", "H1", 0},
      {"CRetainingWallConverter", "STUETZ", "", "", 0, {{"input\\steu", "berart", 4}}, "STUETZ", "H1", 0},
      {"CRetainingWallConverter", "STUETZ", "", "", 0, {{"input\\steu", "berart", 5}}, "STUETZ", "", 0},
      {"CWallConverter", "WAND", "", "", 0, {{"input\\nago", "vereinfacht", 0}}, "WAND", "H1", 0},
      {"CWallConverter", "WAND", "", "", 0, {{"input\\nago", "vereinfacht", 1}}, "WAND", "H2", 0},
      {"CWallConverter", "WAND", "", "", 0, {}, "WAND", "", 0},
      {"CSteelMemberConverter", "STTR", "", "", 0, {}, "STTR", "EC3", 0},
      {"CSteelMemberConverter", "STST", "", "", 0, {}, "STST", "EC3", 0},
      {"CConcreteColumnConverter", "BESTU", "", "", 0, {}, "BESTU", "H1", 1},
      {"CTimberColumnConverter", "HOSTU", "", "", 0, {}, "HOSTU", "H1", 1},
      {"CConcreteBeamConverter", "BEBAL", "", "", 0, {}, "BEBAL", "H1", 1},
      {"CTimberBeamConverter", "HOBAL", "", "", 0, {}, "HOBAL", "H1", 1},
      {"CSlabConverter", "PLATTE", "", "", 0, {}, "PLATTE", "H1", 1},
      {"CVariableSectionConverter", "VARQ", "", "", 0, {}, "VARQ", "H1", 1},
      {"CSectionDesignConverter", "QUERNW", "", "", 0, {{"input\\system", "Querschnitt", 2}}, "QUERNW", "H2", 1},
      {"CSectionDesignConverter", "QUERNW", "", "", 0, {{"input\\system", "Querschnitt", 1}}, "QUERNW", "H1", 1},
      {"CSectionDesignConverter", "QUERNW", "", "", 0, {}, "QUERNW", "H1", 1},
      {"CPunchingShearConverter", "DURCHS", "", "", 0, {{"input\\system", "Typ", 0}}, "DURCHS", "H1", 1},
      {"CPunchingShearConverter", "DURCHS", "", "", 0, {{"input\\system", "Typ", 2}}, "DURCHS", "H2", 1},
      {"CPunchingShearConverter", "DURCHS", "", "", 0, {}, "DURCHS", "H2", 1},  // missing counts as not 0
      {"CConcreteColumnConverter2", "BESTU", "H1", "", 0, {}, "BESTU", "H1", 1},
      {"CTimberColumnConverter2", "HOSTU", "H1", "", 0, {}, "HOSTU", "H1", 1},
      {"CSteelColumnConverter", "STST", "EC3", "", 0, {}, "STST", "EC3", 1},
      {"CConcreteWallConverter", "BEWAND", "H1", "", 0, {}, "BEWAND", "H1", 1},
  };
  TempFolder dir;
  // One converter serves all rows, and several rows share a registered object. Convert sets the
  // version anew on each call, so the version of one crane row does not carry over to the next.
  CPosConverter conv;
  for (const Case& c : cases) {
    std::string label = std::string(c.kind) + " " + c.prog + c.module + " " + c.version;
    EXPECT_EQ(conv.GetConverterKind(c.prog, c.module), c.kind) << label;
    // The same file name is written for each row, so every case starts from a fresh document.
    std::string path = WritePosition(dir, "pos.vkx", c.prog, c.module, c.mark, c.ints);
    EXPECT_TRUE(conv.Convert(path.c_str(), c.prog, c.module, c.version)) << label;
    Head h = ReadBack(path);
    EXPECT_EQ(h.prog, c.progAfter) << label;
    EXPECT_EQ(h.module, c.moduleAfter) << label;
    // Kinds that do not set the mark must leave it at its earlier value, so this also catches a
    // mark set by mistake.
    EXPECT_EQ(MarkOf(path), c.markAfter) << label;
  }
}

TEST(CPosConverter, TimberJointOfAnUnknownOlderKindGetsTheEmptySubModule)
{
  TempFolder dir;
  CPosConverter conv;
  std::string path = WritePosition(dir, "pos.vkx", "TIRSK", "XY", 0, {});
  // The key passed in selects the timber joint converter, but the sub-module is looked up from the
  // document. "XY" matches none of the seven older kinds, so an empty name is written, and the
  // mark is set regardless.
  EXPECT_TRUE(conv.Convert(path.c_str(), "TIRSK", "AH", ""));
  EXPECT_EQ(ReadBack(path).module, "");
  EXPECT_EQ(MarkOf(path), 1);
}

TEST(CPosConverter, GuardedKindsLeaveMarkedAndUnmarkedPositionsAsTheyAre)
{
  // The guard: "bModularisieren" of "info" exists and is 0. A position already marked, or one
  // without the mark, is not touched: its bytes stay as they were.
  const std::pair<const char*, const char*> keys[] = {{"BESTU", "H1"}, {"HOSTU", "H1"}, {"STST", "EC3"}, {"BEWAND", "H1"}};
  TempFolder dir;
  CPosConverter conv;
  for (const auto& [prog, module] : keys)
    for (int mark : {1, -1}) {
      // The file holds "alt" although the key names the current sub-module, so a conversion that
      // got past the guard would show up as "H1" or "EC3".
      std::string path = WritePosition(dir, "pos.vkx", prog, "alt", mark, {});
      std::string before = dir.Read("pos.vkx");
      EXPECT_TRUE(conv.Convert(path.c_str(), prog, module, ""));
      // Comparing the bytes is stricter than reading the head again, because it also rules out a
      // save that changes nothing but the layout.
      EXPECT_EQ(dir.Read("pos.vkx"), before) << prog << module << " mark " << mark;
    }
}

TEST(CPosConverter, DamagedOrMissingPositionsAreRefusedAndLeftAsTheyWere)
{
  // The key is the program and the sub-module joined together, so "BESTUH1" with an empty
  // sub-module finds the same converter as "BESTU" with "H1".
  const std::pair<const char*, const char*> keys[] = {
      {"DACH", ""}, {"TIRSK", "AH"}, {"BEKO", ""}, {"KRAN", "H1"}, {"FUND", ""}, {"STRF", ""}, {"BESTUH1", ""}};
  // The text breaks off inside an attribute name, so the document cannot be read as XML.
  const std::string damaged = "<?xml version=\"1.0\"?>\n<root progname=\"FUND\" modulename=\"\"><info bModul";
  TempFolder dir;
  CPosConverter conv;
  for (const auto& [prog, module] : keys) {
    dir.Write("kaputt.vkx", damaged);
    // The version 2000 matters for the crane runway: it lies between 1 and 2012.019, so the
    // converter goes on to open the file instead of returning early.
    EXPECT_TRUE(conv.Convert((dir / "kaputt.vkx").c_str(), prog, module, "2000")) << prog << module;
    EXPECT_EQ(dir.Read("kaputt.vkx"), damaged) << prog << module;
    EXPECT_TRUE(conv.Convert((dir / "fehlt.vkx").c_str(), prog, module, "2000"));
    // A refused conversion must not create the file it failed to open.
    EXPECT_FALSE(std::filesystem::exists(dir / "fehlt.vkx"));
  }
  // The corbel converter is among the keys above and must not have started a split from the
  // damaged file.
  EXPECT_FALSE(std::filesystem::exists(dir / "kaputt (konsole).vkx"));
}

TEST(CPosConverter, CorbelWithBothPartsIsSplitIntoTwoPositions)
{
  TempFolder dir;
  CPosConverter conv;
  std::string path = WritePosition(dir, "K1.vkx", "BEKO", "", 0,
                                   {{"input\\geom", "mitkonsole", 1}, {"input\\geom", "mitbalken", 1}});
  EXPECT_TRUE(conv.Convert(path.c_str(), "BEKO", "", ""));
  // The old file is removed once both new ones are saved, so its absence belongs to a completed
  // split.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(ReadBack(dir / "K1 (konsole).vkx").module, "H1");
  EXPECT_EQ(ReadBack(dir / "K1 (balken).vkx").module, "H2");
  // Both files come from the same document in memory, with just the sub-module changed between the
  // two saves, so the program name is kept in each.
  EXPECT_EQ(ReadBack(dir / "K1 (balken).vkx").prog, "BEKO");
  // The old path is gone: reading its head again finds no program.
  CString prog, module;
  ReadPositionFileInfo(path.c_str(), &prog, &module, nullptr);
  EXPECT_EQ(prog, "");
  // With both names empty the key is empty as well, and no converter is registered for it.
  EXPECT_FALSE(conv.Convert(path.c_str(), prog, module, ""));
}

TEST(CPosConverter, CorbelWithOnePartOrNoneStaysInPlace)
{
  struct Case
  {
    int corbel, beam;
    const char* module;
  };
  // With neither part present the sub-module is not rewritten, so "alt" stays.
  const Case cases[] = {{1, 0, "H1"}, {0, 1, "H2"}, {0, 0, "alt"}};
  TempFolder dir;
  CPosConverter conv;
  for (const Case& c : cases) {
    // Both ints are written even when they are 0. A missing one would read as -999999, and since
    // any value other than 0 counts as present, the position would be treated as having that part.
    std::string path = WritePosition(dir, "K.vkx", "BEKO", "alt", 0,
                                     {{"input\\geom", "mitkonsole", c.corbel}, {"input\\geom", "mitbalken", c.beam}});
    conv.Convert(path.c_str(), "BEKO", "", "");
    EXPECT_EQ(ReadBack(path).module, c.module) << c.corbel << c.beam;
    EXPECT_FALSE(std::filesystem::exists(dir / "K (konsole).vkx"));
    EXPECT_FALSE(std::filesystem::exists(dir / "K (balken).vkx"));
  }
}

TEST(CPosConverter, CorbelSplitDoesNotOverwriteAPositionOfTheNewName)
{
  TempFolder dir;
  CPosConverter conv;
  // Just one of the two names is taken. Both are checked before anything is saved, so the corbel
  // file must not appear either and the old position stays as it was.
  dir.Write("K (balken).vkx", "fremde Position");
  std::string path = WritePosition(dir, "K.vkx", "BEKO", "", 0,
                                   {{"input\\geom", "mitkonsole", 1}, {"input\\geom", "mitbalken", 1}});
  std::string before = dir.Read("K.vkx");
  conv.Convert(path.c_str(), "BEKO", "", "");
  EXPECT_EQ(dir.Read("K.vkx"), before);
  EXPECT_EQ(dir.Read("K (balken).vkx"), "fremde Position");
  EXPECT_FALSE(std::filesystem::exists(dir / "K (konsole).vkx"));
}

TEST(CPosConverter, EveryKeyHasItsKindAndTheCurrentValleyRafterNone)
{
  // The kinds and the number of keys each serves.
  const std::pair<const char*, int> kinds[] = {
      {"CRoofConverter", 6},          {"CLegacyRoofConverter", 7},     {"CTimberJointConverter", 7},
      {"CCorbelConverter", 1},        {"CCraneRunwayConverter", 2},    {"CNullConverter", 2},
      {"CFootingConverter", 1},       {"CFootingConverter2", 1},       {"CFootingConverter3", 1},
      {"CStairConverter", 1},         {"CStripFootingConverter", 1},   {"CRetainingWallConverter", 1},
      {"CWallConverter", 1},          {"CSteelMemberConverter", 2},    {"CConcreteColumnConverter", 1},
      {"CTimberColumnConverter", 1},  {"CConcreteBeamConverter", 1},   {"CTimberBeamConverter", 1},
      {"CSlabConverter", 1},          {"CVariableSectionConverter", 1}, {"CSectionDesignConverter", 1},
      {"CPunchingShearConverter", 1}, {"CConcreteColumnConverter2", 1}, {"CTimberColumnConverter2", 1},
      {"CSteelColumnConverter", 1},   {"CConcreteWallConverter", 1},
  };
  // Whole keys are listed and passed below as the program with an empty sub-module, which gives
  // the same joined key.
  const char* keys[] = {"DOZA",    "DOZAH1", "DOZAH2", "DOZAH3", "DOZAH4", "DOZAH5",  "DACH",    "DACHH1",
                        "DACHH2",  "DACHH3", "DACHH4", "DACHH5", "DACHH6", "TIRSKAH", "TIRSKBV", "TIRSKDK",
                        "TIRSKLA", "TIRSKSB", "TIRSKVS", "TIRSKAL", "BEKO", "KRANH1",  "KRANH2",  "DECK",
                        "INHALT",  "FUND",   "FUNDK",  "FUNDZ",  "TREP",   "STRF",    "STUETZ",  "WAND",
                        "STTR",    "STST",   "BESTU",  "HOSTU",  "BEBAL",  "HOBAL",   "PLATTE",  "VARQ",
                        "QUERNW",  "DURCHS", "BESTUH1", "HOSTUH1", "STSTEC3", "BEWANDH1"};
  CPosConverter conv;
  std::map<std::string, int> count;
  for (const char* key : keys)
    ++count[std::string(conv.GetConverterKind(key, ""))];
  for (const auto& [kind, n] : kinds)
    EXPECT_EQ(count[kind], n) << kind;
  // A key without a converter yields an empty kind and would be counted here. Together with the
  // total of 46 this shows that the list above and the registered keys are the same set.
  EXPECT_EQ(count[""], 0);
  EXPECT_EQ(conv.GetKeyCount(), 46);
  // The 47th key of the roof, the current valley rafter, stays unregistered.
  EXPECT_FALSE(conv.IsRegistered("DOZA", "H6"));
}

TEST(CPosConverter, MarkPositionModularised)
{
  int doc = TRELM_CreateDoc("pos");
  // The mark is set on an existing "info" child; without one the function changes nothing.
  TRELM_AddChildElement(TRELM_GetRootElement(doc), "info");
  MarkPositionModularised(doc);
  // The fallback is 0, so a missing attribute cannot pass for the mark.
  EXPECT_EQ(TRELM_GetIntByPath(doc, "info", "bModularisieren", 0), 1);
  TRELM_CloseDoc(doc);
}

}  // namespace

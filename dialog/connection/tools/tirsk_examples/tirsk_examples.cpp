// tirsk_examples: writes the module's example connection positions, one own position per
// connection type whose report is built, through the timber base's document writers. The files
// are byte-stable, so that examples/tirsk holds exactly what this program writes.
//
//   tirsk_examples FOLDER      writes FOLDER/h1_aufhaengung.vkx
//
// Exit status 0 written, 2 usage or a file not written.
#include "CBauteil.h"
#include "CConnectionBase.h"
#include "CVerbind.h"

#include <trelm.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

int Usage()
{
  std::fprintf(stderr, "usage: tirsk_examples FOLDER\n");
  return 2;
}

// An own position of a connection type: root "version", the input element (also the data
// element) with program, module, EC 5 with the German annex and the output bits.
TRELM_HANDLE NewPosition(const std::string& path, const char* module, int nCalc, int nOutput, TRELM_HANDLE& hInput)
{
  const TRELM_HANDLE doc = TRELM_CreateDoc(path.c_str());
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  TRELM_SetDouble(root, "version", 2013.02);
  hInput = TRELM_AddChildElement(root, "input");
  TRELM_SetInt(hInput, "calc", nCalc);
  TRELM_SetString(hInput, "progname", "TIRSK");
  TRELM_SetString(hInput, "modulename", module);
  TRELM_SetInt(hInput, "Ausgabe", nOutput);
  TRELM_SetString(hInput, "Name", "Beispiel");
  TRELM_SetInt(hInput, "nSeite1", 1);
  return doc;
}

// A timber member of solid softwood, b/h in cm.
void Member(TRELM_HANDLE hInput, const char* name, double b, double h, const char* material)
{
  CBauteil m;
  m.FillCategoryLists(0, 2, 1);
  m.Kat = 0;
  m.Exist = 1;
  m.b.SetValue(b);
  m.h.SetValue(h);
  m.Mat = material;
  m.WriteToDocument(hInput, name);
}

// A steel plate: width b, thickness (or height) h, length l in mm.
void Plate(TRELM_HANDLE hInput, const char* name, const char* grade, double b, double h, double l)
{
  const TRELM_HANDLE p = TRELM_AddChildElement(hInput, name);
  TRELM_SetString(p, "Mat", grade);
  TRELM_SetDouble(p, "b", b);
  TRELM_SetDouble(p, "h", h);
  TRELM_SetDouble(p, "l", l);
}

int IndexOf(const CStringArray& list, const char* text)
{
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == text)
      return static_cast<int>(i);
  return 0;
}

// The hanger: a beam 12/24 hung below a post 12/12 over a cross timber 10/16, the bolt through
// the hung beam, pressure plate 120/220/15 mm (the post, both straps and the bolt's washer need
// 12 + 2 * 0.8 + 3.4 * 2.0 = 20.4 cm), straps 60 x 8 x 200 mm with welds a 4 mm, l 60 mm, two
// fitted bolts 12 mm in a row on each strap.
bool WriteHanger(const std::filesystem::path& folder)
{
  TRELM_HANDLE in = 0;
  const TRELM_HANDLE doc = NewPosition((folder / "h1_aufhaengung.vkx").string(), "H1", 10, 0x07, in);
  TRELM_SetInt(in, "Norm", 2);
  TRELM_SetInt(in, "NAD", 1);
  TRELM_SetInt(in, "Verfahren", 1);
  const TRELM_HANDLE a = TRELM_AddChildElement(in, "anschluss");
  TRELM_SetString(a, "Feuchte", "Nutzungsklasse 1");
  TRELM_SetInt(a, "Querholz", 1);
  TRELM_SetInt(a, "Bohrung", 1);
  TRELM_SetString(a, "Bolzen", "M 20");
  const TRELM_HANDLE naht = TRELM_AddChildElement(in, "naht");
  TRELM_SetDouble(naht, "aw", 4.0);
  TRELM_SetDouble(naht, "al", 60.0);
  Member(in, "balken_0", 12, 24, "C24");
  Member(in, "balken_1", 12, 12, "C24");
  Member(in, "balken_2", 10, 16, "C24");
  Plate(in, "blech_0", "S235", 60, 8, 200);
  Plate(in, "blech_1", "S235", 120, 15, 220);

  CVerbind v;
  v.SetDesignCode(2, 1);
  v.SetConnectionSystem(21);
  v.FillKindList(10);
  v.Typ = IndexOf(v.m_arrKinds, "Passbolzen");
  v.RefreshTypeList(false);
  v.Art = 0;
  v.SetMemberSize(true, 0.8, 6.0);
  v.SetMemberSize(false, 12.0, 12.0);
  v.SetMemberMaterials("S235", "C24");
  v.FillSizeList(true, false);
  v.Durchm = IndexOf(v.m_arrSizes, "12 mm");
  v.Fest = 1;
  v.AnzF = 2;
  v.AnzS = 1;
  v.aup.SetValue(8.4);
  v.arp.SetValue(8.4);
  v.aus.SetValue(4.8);
  v.ars.SetValue(3.0);
  v.UpdateFastenerCount();
  v.WriteToDocument(in, 10);

  // two load cases: the support forces of the hung beam and the cross timber (kN), class 2
  // (medium term) and 3 (short term)
  TRELM_SetInt(in, "Anzahl", 2);
  const struct
  {
    double Ab, Aq;
    int HZ;
  } cases[] = {{12.0, 10.0, 2}, {18.0, 15.0, 3}};
  for (int i = 0; i < 2; ++i)
  {
    const TRELM_HANDLE l = TRELM_AddChildElement(in, ("lasten_" + std::to_string(i)).c_str());
    TRELM_SetDouble(l, "Qz", cases[i].Ab);
    TRELM_SetDouble(l, "Ab", cases[i].Ab);
    TRELM_SetDouble(l, "Aq", cases[i].Aq);
    TRELM_SetInt(l, "HZ", cases[i].HZ);
  }
  const bool bSaved = TRELM_SaveDoc(doc) != 0;
  TRELM_CloseDoc(doc);
  return bSaved;
}

// The connection element of a support over cross pressure under EC 5 with the German annex.
TRELM_HANDLE CrossPressureConnection(TRELM_HANDLE hInput)
{
  TRELM_SetInt(hInput, "Norm", 2);
  TRELM_SetInt(hInput, "NAD", 1);
  TRELM_SetInt(hInput, "Verfahren", 1);
  const TRELM_HANDLE a = TRELM_AddChildElement(hInput, "anschluss");
  TRELM_SetString(a, "Feuchte", "Nutzungsklasse 1");
  TRELM_SetInt(a, "Art", 1);
  TRELM_SetInt(a, "Eine", 1);
  return a;
}

// Load records of the support force Az (kN) with their class under the key, then saved.
bool SaveWithSupportForces(TRELM_HANDLE doc, TRELM_HANDLE hInput, const char* classKey,
                           std::initializer_list<std::pair<double, int>> cases)
{
  TRELM_SetInt(hInput, "Anzahl", static_cast<int>(cases.size()));
  int i = 0;
  for (const auto& [Az, nClass] : cases)
  {
    const TRELM_HANDLE l = TRELM_AddChildElement(hInput, ("lasten_" + std::to_string(i++)).c_str());
    TRELM_SetDouble(l, "Az", Az);
    TRELM_SetInt(l, classKey, nClass);
  }
  const bool bSaved = TRELM_SaveDoc(doc) != 0;
  TRELM_CloseDoc(doc);
  return bSaved;
}

// The beam support over cross pressure: a beam 12/24 resting at its end on a sill 14/14, single
// beam, support length 12 cm, its load 6 cm from the sill's edge; two load cases, class 2 and 3.
bool WriteBeamSupport(const std::filesystem::path& folder)
{
  TRELM_HANDLE in = 0;
  const TRELM_HANDLE doc = NewPosition((folder / "h7_balkenauflager.vkx").string(), "H7", 0, 0x07, in);
  const TRELM_HANDLE a = CrossPressureConnection(in);
  TRELM_SetInt(a, "TypC", 1);
  TRELM_SetDouble(a, "AufT", 12.0);
  TRELM_SetDouble(a, "SAbst", 6.0);
  Member(in, "balken_0", 12, 24, "C24");
  Member(in, "balken_1", 14, 14, "C24");
  return SaveWithSupportForces(doc, in, "HZ", {{15.0, 2}, {22.0, 3}});
}

// The post on a sill: an edge post 14/14 pressing on a sill 16/16 without a tenon, a single post;
// two load cases, class 2 and 3.
bool WriteCrossPressure(const std::filesystem::path& folder)
{
  TRELM_HANDLE in = 0;
  const TRELM_HANDLE doc = NewPosition((folder / "h9_querpressung.vkx").string(), "H9", 0, 0x07, in);
  const TRELM_HANDLE a = CrossPressureConnection(in);
  TRELM_SetInt(a, "Typ", 0);
  TRELM_SetDouble(a, "Zapfen", 0.0);
  Member(in, "Stuetze1", 14, 14, "C24");
  Member(in, "Schwelle", 16, 16, "C24");
  return SaveWithSupportForces(doc, in, "kled", {{30.0, 2}, {45.0, 3}});
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
    return Usage();
  const std::filesystem::path folder(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder))
  {
    std::fprintf(stderr, "tirsk_examples: %s ist kein Ordner\n", argv[1]);
    return 2;
  }
  if (!WriteHanger(folder))
  {
    std::fprintf(stderr, "tirsk_examples: %s nicht geschrieben\n", (folder / "h1_aufhaengung.vkx").c_str());
    return 2;
  }
  std::printf("tirsk_examples: %s\n", (folder / "h1_aufhaengung.vkx").c_str());
  for (const auto& [write, name] : {std::pair{&WriteBeamSupport, "h7_balkenauflager.vkx"},
                                    std::pair{&WriteCrossPressure, "h9_querpressung.vkx"}})
  {
    if (!write(folder))
    {
      std::fprintf(stderr, "tirsk_examples: %s nicht geschrieben\n", (folder / name).c_str());
      return 2;
    }
    std::printf("tirsk_examples: %s\n", (folder / name).c_str());
  }
  return 0;
}

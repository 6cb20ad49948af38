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


// A fastener group of a kind and size (code nCode, connection system nSystem) between members of
// the given thickness and height (cm), n1 along and n2 across the grain at a1, a3, a2 and a4 (cm),
// or on a circle of the radius (cm).
void Fasteners(TRELM_HANDLE hInput, int nCode, int nSystem, const char* kind, const char* size, double t1, double h1,
               double t2, double h2, int n1, int n2, double a1, double a3, double a2, double a4, double radius = 0.0)
{
  CVerbind v;
  v.SetDesignCode(2, 1);
  v.SetConnectionSystem(nSystem);
  v.FillKindList(nCode);
  v.Typ = IndexOf(v.m_arrKinds, kind);
  v.RefreshTypeList(false);
  v.Art = 0;
  v.SetMemberSize(true, t1, h1);
  v.SetMemberSize(false, t2, h2);
  v.SetMemberMaterials("C24", "C24");
  v.FillSizeList(true, false);
  v.Durchm = IndexOf(v.m_arrSizes, size);
  v.Fest = 1;
  v.AnzF = n1;
  v.AnzS = n2;
  v.aup.SetValue(a1);
  v.arp.SetValue(a3);
  v.aus.SetValue(a2);
  v.ars.SetValue(a4);
  v.Radius.SetValue(radius);
  v.UpdateFastenerCount();
  v.WriteToDocument(hInput, nCode);
}

// Own-position load cases: normal force, transverse force and moment (kN, kNm) with the class.
struct ExampleLoad
{
  double Nb, Qz, My;
  int HZ;
};
void Loads(TRELM_HANDLE hInput, std::initializer_list<ExampleLoad> loads)
{
  TRELM_SetInt(hInput, "Anzahl", static_cast<int>(loads.size()));
  int i = 0;
  for (const ExampleLoad& l : loads)
  {
    const TRELM_HANDLE h = TRELM_AddChildElement(hInput, ("lasten_" + std::to_string(i++)).c_str());
    TRELM_SetDouble(h, "Nb", l.Nb);
    TRELM_SetDouble(h, "Qz", l.Qz);
    TRELM_SetDouble(h, "My", l.My);
    TRELM_SetInt(h, "HZ", l.HZ);
  }
}

bool Save(TRELM_HANDLE doc)
{
  const bool bSaved = TRELM_SaveDoc(doc) != 0;
  TRELM_CloseDoc(doc);
  return bSaved;
}

// The lap joint: a standing straight lap in a beam 12/24 of C24, its halves 6 cm thick joined by
// 2 × 2 fitted bolts 12 mm at a1 6.0, a3 8.4, a2 4.8, a4 9.6 cm (EC 5 needs 5d = 6.0, 7d = 8.4,
// 3d = 3.6 and 3d = 3.6 cm at d = 12 mm), checked for two load cases. (Plain bolts in an own
// position always bring the note on their admissibility.)
bool WriteLapJointExample(const std::filesystem::path& folder)
{
  TRELM_HANDLE in = 0;
  const TRELM_HANDLE doc = NewPosition((folder / "h2_blattverbindung.vkx").string(), "H2", 20, 0x07, in);
  TRELM_SetInt(in, "Norm", 2);
  TRELM_SetInt(in, "NAD", 1);
  TRELM_SetInt(in, "Verfahren", 1);
  const TRELM_HANDLE a = TRELM_AddChildElement(in, "anschluss");
  TRELM_SetString(a, "Feuchte", "Nutzungsklasse 1");
  TRELM_SetInt(a, "Nachweis", 1);
  TRELM_SetInt(a, "Schnitt", 10);
  TRELM_SetInt(a, "Gruppen", 0);
  Member(in, "balken", 12, 24, "C24");
  Fasteners(in, 20, 10, "Passbolzen", "12 mm", 6.0, 24.0, 6.0, 24.0, 2, 2, 6.0, 8.4, 4.8, 9.6);
  Loads(in, {{8.0, 1.5, 0.0, 2}, {12.0, 2.0, 0.0, 3}});
  return Save(doc);
}

// The splice plates: a joint (kind 0) of a beam 14/24 with two-sided plates 4/24, all C24, one
// group of 3 × 2 dowels 12 mm at a1 6.0, a3 8.4, a2 7.2, a4 8.4 cm (EC 5 needs 5d = 6.0, 7d = 8.4,
// 3d = 3.6 and 3d = 3.6 cm at d = 12 mm), checked for two load cases, the first with a transverse
// force.
bool WriteSplicePlatesExample(const std::filesystem::path& folder)
{
  TRELM_HANDLE in = 0;
  const TRELM_HANDLE doc = NewPosition((folder / "h4_laschenstoss.vkx").string(), "H4", 40, 0x07, in);
  TRELM_SetInt(in, "Norm", 2);
  TRELM_SetInt(in, "NAD", 1);
  TRELM_SetInt(in, "Verfahren", 1);
  const TRELM_HANDLE a = TRELM_AddChildElement(in, "anschluss");
  TRELM_SetString(a, "Feuchte", "Nutzungsklasse 1");
  TRELM_SetInt(a, "Nachweis", 0);
  TRELM_SetInt(a, "Art", 0);
  TRELM_SetInt(a, "Anzahl", 1);
  Member(in, "balken", 14, 24, "C24");
  Member(in, "lasche", 4, 24, "C24");
  Fasteners(in, 40, 10, "Stabdübel", "12 mm", 4.0, 24.0, 14.0, 24.0, 3, 2, 6.0, 8.4, 7.2, 8.4);
  Loads(in, {{24.0, 2.0, 0.0, 2}, {30.0, 0.0, 0.0, 3}});
  return Save(doc);
}

// The dowel circle: a two-part post 2 × 8/24 and a rail 12/20 of C24 at a frame corner, six
// dowels 12 mm on a circle of radius 8 cm, checked for two load cases.
bool WriteDowelCircleExample(const std::filesystem::path& folder)
{
  TRELM_HANDLE in = 0;
  const TRELM_HANDLE doc = NewPosition((folder / "h3_duebelkreis.vkx").string(), "H3", 30, 0x07, in);
  TRELM_SetInt(in, "Norm", 2);
  TRELM_SetInt(in, "NAD", 1);
  TRELM_SetInt(in, "Verfahren", 1);
  const TRELM_HANDLE a = TRELM_AddChildElement(in, "anschluss");
  TRELM_SetString(a, "Feuchte", "Nutzungsklasse 1");
  TRELM_SetInt(a, "Nachweis", 1);
  Member(in, "Stuetze", 8, 24, "C24");
  Member(in, "Riegel", 12, 20, "C24");
  Fasteners(in, 30, 20, "Stabdübel", "12 mm", 8.0, 24.0, 12.0, 20.0, 6, 1, 0.0, 0.0, 0.0, 0.0, 8.0);
  Loads(in, {{2.0, 3.0, 1.5, 2}, {3.0, 4.0, 2.0, 3}});
  return Save(doc);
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
  if (!WriteLapJointExample(folder))
  {
    std::fprintf(stderr, "tirsk_examples: %s nicht geschrieben\n", (folder / "h2_blattverbindung.vkx").c_str());
    return 2;
  }
  std::printf("tirsk_examples: %s\n", (folder / "h2_blattverbindung.vkx").c_str());
  if (!WriteSplicePlatesExample(folder))
  {
    std::fprintf(stderr, "tirsk_examples: %s nicht geschrieben\n", (folder / "h4_laschenstoss.vkx").c_str());
    return 2;
  }
  std::printf("tirsk_examples: %s\n", (folder / "h4_laschenstoss.vkx").c_str());
  if (!WriteDowelCircleExample(folder))
  {
    std::fprintf(stderr, "tirsk_examples: %s nicht geschrieben\n", (folder / "h3_duebelkreis.vkx").c_str());
    return 2;
  }
  std::printf("tirsk_examples: %s\n", (folder / "h3_duebelkreis.vkx").c_str());
  return 0;
}

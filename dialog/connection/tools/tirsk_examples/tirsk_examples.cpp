// tirsk_examples: writes the module's example connection positions, one own position per
// connection type whose report is built, through the timber base's document writers. The files
// are byte-stable, so that examples/tirsk holds exactly what this program writes.
//
//   tirsk_examples FOLDER      writes FOLDER/h1_aufhaengung.vkx
//                              and FOLDER/h10_gewindestangen.vkx, FOLDER/h6_versatz.vkx,
//                              FOLDER/h5_schlitzblech.vkx, FOLDER/h8_dachdetails.vkx,
//                              FOLDER/h2_blattverbindung.vkx, FOLDER/h4_laschenstoss.vkx,
//                              FOLDER/h3_duebelkreis.vkx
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

// The connection element of an example under EC 5 with the German annex, service class 1.
TRELM_HANDLE Eurocode5Connection(TRELM_HANDLE hInput)
{
  TRELM_SetInt(hInput, "Norm", 2);
  TRELM_SetInt(hInput, "NAD", 1);
  TRELM_SetInt(hInput, "Verfahren", 1);
  const TRELM_HANDLE a = TRELM_AddChildElement(hInput, "anschluss");
  TRELM_SetString(a, "Feuchte", "Nutzungsklasse 1");
  return a;
}

// The hanger: a beam 12/24 hung below a post 12/12 over a cross timber 12/20, the bolt through
// the hung beam, pressure plate 160/220/15 mm (the post, both straps and the bolt's washer need
// 12 + 2 * 1.5 + 3.4 * 2.0 = 21.8 cm), straps 100 x 15 x 200 mm (the bolt M 20 welded against a
// strap's face pulls 0.75 + 1.0 cm off its centre) with welds a 4 mm, l 60 mm, 2 x 2 fitted bolts
// 12 mm on each strap.
bool WriteHanger(const std::filesystem::path& folder)
{
  TRELM_HANDLE in = 0;
  const TRELM_HANDLE doc = NewPosition((folder / "h1_aufhaengung.vkx").string(), "H1", 10, 0x07, in);
  const TRELM_HANDLE a = Eurocode5Connection(in);
  TRELM_SetInt(a, "Querholz", 1);
  TRELM_SetInt(a, "Bohrung", 1);
  TRELM_SetString(a, "Bolzen", "M 20");
  const TRELM_HANDLE naht = TRELM_AddChildElement(in, "naht");
  TRELM_SetDouble(naht, "aw", 4.0);
  TRELM_SetDouble(naht, "al", 60.0);
  Member(in, "balken_0", 12, 24, "C24");
  Member(in, "balken_1", 12, 12, "C24");
  // the cross timber and the plates sized for the cross timber's own support force besides the
  // beam's: the plate carries both
  Member(in, "balken_2", 12, 20, "C24");
  Plate(in, "blech_0", "S235", 100, 15, 200);
  Plate(in, "blech_1", "S235", 160, 15, 220);

  CVerbind v;
  v.SetDesignCode(2, 1);
  v.SetConnectionSystem(21);
  v.FillKindList(10);
  v.Typ = IndexOf(v.m_arrKinds, "Passbolzen");
  v.RefreshTypeList(false);
  v.Art = 0;
  v.SetMemberSize(true, 1.5, 10.0);
  v.SetMemberSize(false, 12.0, 12.0);
  v.SetMemberMaterials("S235", "C24");
  v.FillSizeList(true, false);
  v.Durchm = IndexOf(v.m_arrSizes, "12 mm");
  v.Fest = 1;
  // two rows of two across the post's 12 cm: 3.6 + 4.8 + 3.6
  v.AnzF = 2;
  v.AnzS = 2;
  v.aup.SetValue(8.4);
  v.arp.SetValue(8.4);
  v.aus.SetValue(4.8);
  v.ars.SetValue(3.6);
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
  const TRELM_HANDLE a = Eurocode5Connection(hInput);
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

// Glued-in rods: a beam 16/24 of glulam with 2 x 2 glued-in threaded rods M 16 along the grain,
// glued length 25 cm, spacings 8 cm and edge distances 4 cm (y) and 8 cm (z), checked under two
// load cases of design internal forces.
bool WriteGluedRods(const std::filesystem::path& folder)
{
  TRELM_HANDLE in = 0;
  const TRELM_HANDLE doc = NewPosition((folder / "h10_gewindestangen.vkx").string(), "H10", 100, 0x07, in);
  TRELM_SetInt(in, "Norm", 2);
  TRELM_SetInt(in, "NAD", 1);
  TRELM_SetInt(in, "Verfahren", 1);
  const TRELM_HANDLE a = TRELM_AddChildElement(in, "anschluss");
  TRELM_SetInt(a, "Feuchte", 0);
  TRELM_SetInt(a, "Nachweis", 1);
  TRELM_SetInt(a, "Faser", 0);
  TRELM_SetInt(a, "Design", 1);
  Member(in, "balken", 16, 24, "GL24h");

  CVerbind v;
  v.SetDesignCode(2, 1);
  v.SetConnectionSystem(31);
  v.FillKindList(100);
  v.Typ = IndexOf(v.m_arrKinds, "Eingeklebte Verbindungsmittel");
  v.RefreshTypeList(false);
  v.Art = IndexOf(v.m_arrTypes, "Gewindebolzen");
  v.SetMemberSize(true, 16.0, 24.0);
  v.SetMemberSize(false, 16.0, 24.0);
  v.SetMemberMaterials("GL24h", "GL24h");
  v.FillSizeList(true, false);
  v.Durchm = IndexOf(v.m_arrSizes, "M 16");
  v.Fest = 5;
  v.AnzF = 2;
  v.AnzS = 2;
  v.aup.SetValue(8.0);
  v.arp.SetValue(4.0);
  v.aus.SetValue(8.0);
  v.ars.SetValue(8.0);
  v.lad.SetValue(25.0);
  v.UpdateFastenerCount();
  v.WriteToDocument(in, 100);

  // two load cases of design internal forces (kN, kNm): medium term, short term
  const TRELM_HANDLE loads = TRELM_AddChildElement(in, "Lasten");
  const struct
  {
    double N, Qy, Qz;
    int kled;
  } cases[] = {{40.0, 0.0, 6.0, 2}, {60.0, 2.0, 8.0, 3}};
  for (const auto& c : cases)
  {
    const TRELM_HANDLE l = TRELM_AddChildElement(loads, "last");
    TRELM_SetDouble(l, "N", c.N);
    TRELM_SetDouble(l, "Qy", c.Qy);
    TRELM_SetDouble(l, "Qz", c.Qz);
    TRELM_SetDouble(l, "Mx", 0.0);
    TRELM_SetDouble(l, "My", 0.0);
    TRELM_SetDouble(l, "Mz", 0.0);
    TRELM_SetInt(l, "kled", c.kled);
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

// The step joint: a front step of one strut 12/14 at 45° into a beam 12/24, step depth 3.0 cm
// and fore-wood 20 cm, checked under two load cases (strut compression, beam axial force).
bool WriteStepJoint(const std::filesystem::path& folder)
{
  TRELM_HANDLE in = 0;
  const TRELM_HANDLE doc = NewPosition((folder / "h6_versatz.vkx").string(), "H6", 0, 0x13, in);
  const TRELM_HANDLE a = Eurocode5Connection(in);
  TRELM_SetString(a, "Art", "Stirnversatz");
  TRELM_SetInt(a, "Einseitig", 1);
  TRELM_SetInt(a, "Nachweis", 1);
  Member(in, "balken", 12, 24, "C24");
  TRELM_SetDouble(TRELM_FindFirstChild(in, "balken"), "lv", 20.0);
  for (const char* name : {"strebe_0", "strebe_1"})
  {
    CBauteil m;
    m.FillCategoryLists(0, 2, 1);
    m.Kat = 0;
    m.Exist = 1;
    m.b.SetValue(12.0);
    m.h.SetValue(14.0);
    m.WinkG.SetValue(45.0);
    m.Mat = "C24";
    m.WriteToDocument(in, name);
    TRELM_SetDouble(TRELM_FindFirstChild(in, name), "tvv", 3.0);
    TRELM_SetDouble(TRELM_FindFirstChild(in, name), "tvh", 0.0);
  }

  // two load cases (kN, kNm): the strut's compression and the beam's tension from it, classes
  // 2 (medium term) and 3 (short term)
  TRELM_SetInt(in, "Anzahl", 2);
  const struct
  {
    double Nb, Qz, My, N1;
    int HZ;
  } cases[] = {{14.0, 2.0, 0.0, -20.0, 2}, {17.5, 2.5, 0.0, -25.0, 3}};
  for (int i = 0; i < 2; ++i)
  {
    const TRELM_HANDLE l = TRELM_AddChildElement(in, ("lasten_" + std::to_string(i)).c_str());
    TRELM_SetDouble(l, "Nb", cases[i].Nb);
    TRELM_SetDouble(l, "Qz", cases[i].Qz);
    TRELM_SetDouble(l, "My", cases[i].My);
    TRELM_SetDouble(l, "N1", cases[i].N1);
    TRELM_SetDouble(l, "N2", 0.0);
    TRELM_SetInt(l, "HZ", cases[i].HZ);
  }
  const bool bSaved = TRELM_SaveDoc(doc) != 0;
  TRELM_CloseDoc(doc);
  return bSaved;
}


// The slotted plate: one plate S235 10 x 200 mm slotted into a beam 16/24, hinged, its group of
// 2 x 2 dowels 12 mm (a1 8.4, a3 8.4, a2 4.8 cm), the end plate 10 mm off with welds a 4 mm,
// checked under two load cases of axial and shear force.
bool WriteSlottedPlate(const std::filesystem::path& folder)
{
  TRELM_HANDLE in = 0;
  const TRELM_HANDLE doc = NewPosition((folder / "h5_schlitzblech.vkx").string(), "H5", 51, 0x07, in);
  const TRELM_HANDLE a = Eurocode5Connection(in);
  TRELM_SetInt(a, "Nachweis", 1);
  TRELM_SetInt(a, "BemAuf", 0);
  TRELM_SetInt(a, "System", 0);
  TRELM_SetString(a, "Art", "Gelenkiger Anschluss");
  TRELM_SetInt(a, "Anz_Bleche", 0);
  TRELM_SetInt(a, "Mittig", 0);
  TRELM_SetDouble(a, "Abstand", 40.0);
  const TRELM_HANDLE p = TRELM_AddChildElement(in, "blech");
  TRELM_SetString(p, "Mat", "S235");
  TRELM_SetDouble(p, "b", 10.0);
  TRELM_SetDouble(p, "h", 200.0);
  TRELM_SetDouble(p, "a", 10.0);
  TRELM_SetDouble(p, "aw", 4.0);
  Member(in, "balken", 16, 24, "C24");
  for (int nCode : {50, 51})
  {
    CVerbind v;
    v.SetDesignCode(2, 1);
    v.SetConnectionSystem(22);
    v.FillKindList(50);
    v.Typ = IndexOf(v.m_arrKinds, "Stabdübel");
    v.RefreshTypeList(false);
    v.Art = 0;
    v.SetMemberSize(true, 1.0, 20.0);
    v.SetMemberSize(false, 16.0, 24.0);
    v.SetMemberMaterials("S235", "C24");
    v.FillSizeList(true, false);
    v.Durchm = IndexOf(v.m_arrSizes, "12 mm");
    v.AnzF = 2;
    v.AnzS = 2;
    v.aup.SetValue(8.4);
    v.arp.SetValue(8.4);
    v.aus.SetValue(4.8);
    v.ars.SetValue(4.8);
    v.UpdateFastenerCount();
    v.WriteToDocument(in, nCode);
  }

  // two load cases (kN): medium term and short term
  TRELM_SetInt(in, "Anzahl", 2);
  const struct
  {
    double Nb, Qz;
    int HZ;
  } cases[] = {{20.0, 6.0, 2}, {30.0, 8.0, 3}};
  for (int i = 0; i < 2; ++i)
  {
    const TRELM_HANDLE l = TRELM_AddChildElement(in, ("lasten_" + std::to_string(i)).c_str());
    TRELM_SetDouble(l, "Nb", cases[i].Nb);
    TRELM_SetDouble(l, "Qz", cases[i].Qz);
    TRELM_SetDouble(l, "My", 0.0);
    TRELM_SetInt(l, "HZ", cases[i].HZ);
  }
  const bool bSaved = TRELM_SaveDoc(doc) != 0;
  TRELM_CloseDoc(doc);
  return bSaved;
}

// A timber member of a roof detail at the roof's angle (degrees).
void Inclined(TRELM_HANDLE hDetail, const char* name, double b, double h, double dAngle)
{
  CBauteil m;
  m.FillCategoryLists(1, 2, 1);
  m.Kat = 0;
  m.Exist = 1;
  m.b.SetValue(b);
  m.h.SetValue(h);
  m.Mat = "C24";
  m.WinkG.SetValue(dAngle);
  m.WriteToDocument(hDetail, name);
}

// A fastener group of a roof detail under its group code: kind and size by name, the counts and
// spacings (cm); false when the kind's list holds no such size.
bool RoofGroup(TRELM_HANDLE hDetail, int nCode, int nBase, const char* kind, const char* size, double t1, double h1,
               double t2, double h2, int nF, int nS, double a1, double a2, double a1t, double a2t)
{
  CVerbind v;
  v.SetDesignCode(2, 1);
  v.SetConnectionSystem(nBase == 83 ? 10 : 20);
  // the nails' catalogue, as the calculation lists their sizes
  v.m_strNailNorm = "DIN EN10230";
  v.FillKindList(nBase);
  v.Typ = IndexOf(v.m_arrKinds, kind);
  v.RefreshTypeList(false);
  v.Art = 0;
  v.SetMemberSize(true, t1, h1);
  v.SetMemberSize(false, t2, h2);
  v.SetMemberMaterials("C24", "C24");
  v.FillSizeList(true, false);
  v.Durchm = -1;
  for (INT_PTR i = 0; i < v.m_arrSizes.GetSize(); ++i)
    if (v.m_arrSizes[i].CompareNoCase(size) == 0)
      v.Durchm = static_cast<int>(i);
  if (v.Durchm < 0)
  {
    std::string list;
    for (INT_PTR i = 0; i < v.m_arrSizes.GetSize(); ++i)
      list += std::string(i ? ", " : "") + static_cast<LPCTSTR>(v.m_arrSizes[i]);
    std::fprintf(stderr, "tirsk_examples: %s %s nicht in der Liste (%s)\n", kind, size, list.c_str());
    return false;
  }
  v.Fest = 1;
  v.Anz = nF * nS;
  v.AnzF = nF;
  v.AnzS = nS;
  v.aup.SetValue(a1);
  v.aus.SetValue(a2);
  v.arp.SetValue(a1t);
  v.ars.SetValue(a2t);
  v.UpdateFastenerCount();
  v.WriteToDocument(hDetail, nCode);
  return true;
}

// Two load cases of a detail: its forces with the kind's suffix, the count under its key.
void RoofLoads(TRELM_HANDLE hDetail, const char* count, const char* suffix,
               std::initializer_list<std::initializer_list<std::pair<const char*, double>>> cases, int nClass)
{
  int i = 0;
  for (const auto& forces : cases)
  {
    const TRELM_HANDLE l = TRELM_AddChildElement(hDetail, ("lasten_" + std::to_string(i)).c_str());
    for (const auto& [key, value] : forces)
      TRELM_SetDouble(l, (std::string(key) + suffix).c_str(), value);
    TRELM_SetInt(l, (std::string("KLED") + suffix).c_str(), i == 0 ? 0 : nClass);
    ++i;
  }
  TRELM_SetInt(hDetail, count, i);
}

TRELM_HANDLE RoofDetailChild(TRELM_HANDLE hInput, const char* child, const char* name)
{
  const TRELM_HANDLE h = TRELM_AddChildElement(hInput, child);
  TRELM_SetString(h, "Name", name);
  return h;
}

// The roof details, one of each kind, designed: the ridge on plates 2 x 6/16 with nails (the
// number designed), the collar beam 8/16 on plates with bolts, the rafter notched 3 cm onto a
// middle purlin 12/16 with rafter-to-purlin anchors, and the notched foot point with its cleat
// and bolt M 12; rafters 8/20 (the foot 10/20) at 35°, two load cases each.
bool WriteRoofDetails(const std::filesystem::path& folder)
{
  TRELM_HANDLE in = 0;
  const TRELM_HANDLE doc = NewPosition((folder / "h8_dachdetails.vkx").string(), "H8", 0, 0x07, in);
  const TRELM_HANDLE a = Eurocode5Connection(in);
  TRELM_SetInt(a, "Nachweis", 0);
  for (const char* key : {"AnzFirst", "AnzKehlb", "AnzAuskl", "AnzFuss"})
    TRELM_SetInt(in, key, 1);

  const TRELM_HANDLE ridge = RoofDetailChild(in, "First_0", "Firstpunkt");
  Inclined(ridge, "Sparren_links", 8, 20, 35.0);
  Inclined(ridge, "Sparren_rechts", 8, 20, 35.0);
  // plates 6 cm thick: nails 3.8 x 100 not predrilled need 14 d = 53 mm of timber (8.3.1.2(7))
  Inclined(ridge, "Firstlasche", 6, 16, 0.0);
  TRELM_SetInt(ridge, "BemAuf", 1);
  bool bGroups = RoofGroup(ridge, 81, 81, "Nägel", "3.8x100", 6.0, 16.0, 8.0, 20.0, 4, 3, 5.0, 2.5, 8.0, 3.0);
  RoofLoads(ridge, "AnzahlFi", "_Fi", {{{"N", -2.5}, {"Q", -1.5}}, {{"N", -4.0}, {"Q", -2.0}}}, 3);

  const TRELM_HANDLE collar = RoofDetailChild(in, "Kehlb_0", "Kehlbalken");
  Inclined(collar, "Sparren_Kehl", 8, 20, 35.0);
  Inclined(collar, "Kehlbalken", 8, 16, 0.0);
  Inclined(collar, "Laschen", 4, 16, 0.0);
  TRELM_SetInt(collar, "Teile", 0);
  TRELM_SetInt(collar, "BemAufS", 1);
  TRELM_SetInt(collar, "BemAufK", 1);
  bGroups = bGroups && RoofGroup(collar, 82, 82, "Bolzen", "M 12", 4.0, 16.0, 8.0, 20.0, 1, 1, 8.4, 6.0, 8.4, 4.8);
  bGroups = bGroups && RoofGroup(collar, 83, 82, "Bolzen", "M 12", 4.0, 16.0, 8.0, 16.0, 1, 1, 8.4, 6.0, 8.4, 4.8);
  // the rafter's forces at the joint and the collar beam's force that the joint carries
  RoofLoads(collar, "Anzahl", "_Kb",
            {{{"N", 6.0}, {"Q", 0.5}, {"Nk", 6.0}, {"Qk", 0.5}}, {{"N", 9.0}, {"Q", 1.0}, {"Nk", 9.0}, {"Qk", 1.0}}}, 3);

  const TRELM_HANDLE notch = RoofDetailChild(in, "Auskl_0", "Mittelpfette");
  Inclined(notch, "Sparren_Auskl", 8, 20, 35.0);
  Inclined(notch, "Mittelpfette", 12, 16, 0.0);
  TRELM_SetDouble(notch, "Ausklink", 3.0);
  const TRELM_HANDLE anchor = TRELM_AddChildElement(notch, "Verankerung");
  TRELM_SetString(anchor, "Art", "Sparrenpfettenanker");
  TRELM_SetString(anchor, "Reihe", "SPA Standard");
  TRELM_SetInt(anchor, "nach", 1);
  RoofLoads(notch, "AnzahlAk", "_A", {{{"N", -8.0}, {"Q", 1.0}, {"A", 6.0}}, {{"N", -10.0}, {"Q", 1.5}, {"A", -1.5}}},
            4);

  const TRELM_HANDLE foot = RoofDetailChild(in, "Fuss_0", "Fusspunkt");
  // a rafter 12 wide: the purlin's side face under the plumb face bears F_h on (b + 2 3) l_p
  Inclined(foot, "Sparren_Fuss", 12, 20, 35.0);
  Inclined(foot, "Fusspfette", 16, 16, 0.0);
  TRELM_SetDouble(foot, "tv", 4.5);
  TRELM_SetDouble(foot, "ho", 4.0);
  TRELM_SetDouble(foot, "a1", 5.0);
  TRELM_SetDouble(foot, "a2", 10.0);
  TRELM_SetDouble(foot, "l", 30.0);
  bGroups = bGroups && RoofGroup(foot, 86, 83, "Bolzen", "M 12", 12.0, 20.0, 4.0, 12.0, 2, 1, 10.0, 0.0, 5.0, 0.0);
  RoofLoads(foot, "AnzahlFu", "_Fu", {{{"N", -15.0}, {"Q", 2.0}}, {{"N", -22.0}, {"Q", 3.0}}}, 3);

  const bool bSaved = bGroups && TRELM_SaveDoc(doc) != 0;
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
  const TRELM_HANDLE a = Eurocode5Connection(in);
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
  const TRELM_HANDLE a = Eurocode5Connection(in);
  TRELM_SetInt(a, "Nachweis", 0);
  TRELM_SetInt(a, "Art", 0);
  TRELM_SetInt(a, "Anzahl", 1);
  Member(in, "balken", 14, 24, "C24");
  Member(in, "lasche", 4, 24, "C24");
  Fasteners(in, 40, 10, "Stabdübel", "12 mm", 4.0, 24.0, 14.0, 24.0, 3, 2, 6.0, 8.4, 7.2, 8.4);
  Loads(in, {{24.0, 2.0, 0.0, 2}, {30.0, 0.0, 0.0, 3}});
  return Save(doc);
}

// The dowel circle: a two-part post 2 × 8/24 and a rail 12/24 of C24 at a frame corner, six
// dowels 12 mm on a circle of radius 7 cm (12 - 7 = 5 cm to the edges of both members, at least
// the 4 d of EN 1995-1-1 Table 8.5), checked for two load cases.
bool WriteDowelCircleExample(const std::filesystem::path& folder)
{
  TRELM_HANDLE in = 0;
  const TRELM_HANDLE doc = NewPosition((folder / "h3_duebelkreis.vkx").string(), "H3", 30, 0x07, in);
  const TRELM_HANDLE a = Eurocode5Connection(in);
  TRELM_SetInt(a, "Nachweis", 1);
  Member(in, "Stuetze", 8, 24, "C24");
  Member(in, "Riegel", 12, 24, "C24");
  Fasteners(in, 30, 20, "Stabdübel", "12 mm", 8.0, 24.0, 12.0, 24.0, 6, 1, 0.0, 0.0, 0.0, 0.0, 7.0);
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
  using Writer = bool (*)(const std::filesystem::path&);
  const std::pair<Writer, const char*> examples[] = {
      {&WriteHanger, "h1_aufhaengung.vkx"},
      {&WriteBeamSupport, "h7_balkenauflager.vkx"},
      {&WriteCrossPressure, "h9_querpressung.vkx"},
      {&WriteGluedRods, "h10_gewindestangen.vkx"},
      {&WriteStepJoint, "h6_versatz.vkx"},
      {&WriteSlottedPlate, "h5_schlitzblech.vkx"},
      {&WriteRoofDetails, "h8_dachdetails.vkx"},
      {&WriteLapJointExample, "h2_blattverbindung.vkx"},
      {&WriteSplicePlatesExample, "h4_laschenstoss.vkx"},
      {&WriteDowelCircleExample, "h3_duebelkreis.vkx"},
  };
  for (const auto& [write, name] : examples)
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

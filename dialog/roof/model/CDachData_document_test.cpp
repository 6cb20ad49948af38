#include "CDachData.h"

#include "DachDocumentSections.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
DACH_LagerType Support(int member, int kind, double x, const char* desc = "")
{
  DACH_LagerType s;
  s.bauteil = member;
  s.art = kind;
  s.x.SetValue(x);
  s.desc = desc;
  s.vertikal = 1;
  s.feder_cv.SetValue(-1.0);
  return s;
}

// A roof of the given type with a few inputs of every section set away from their defaults.
void FillRoof(CDachData& d, int nRoofType, int nNorm = 3)
{
  d.m_nNorm = nNorm;
  d.m_Steu.dachtyp = nRoofType;
  d.m_Steu.grafik.berart = 1;
  d.m_Steu.eipu = true;
  d.m_Steu.norm.nutzKlasse = 1;
  d.m_Steu.norm.brand.tf.SetValue(20.0);
  d.m_Ausg.protLast = 1;
  DACH_SystType& s = d.m_Syst;
  s.bauteil[0].l.SetValue(4.5);
  s.bauteil[0].h.SetValue(3.2);
  s.bauteil[0].alpha.SetValue(35.0);
  s.bauteil[0].lku.SetValue(0.6);
  s.bauteil[1].l.SetValue(4.5);
  s.bauteil[1].alpha.SetValue(35.0);
  s.bauteil[2].exist = nRoofType >= 1 && nRoofType <= 4;
  s.bauteil[2].h.SetValue(1.2);
  s.grat.lh.SetValue(3.0);
  s.grat.lwt.SetValue(4.0);
  s.grat.hh.SetValue(5.0);
  s.kehl.lh.SetValue(5.0);
  s.kehl.ln.SetValue(4.0);
  s.kehl.hn.SetValue(3.0);
  s.kehl.a.SetValue(90.0);
  const int first = nRoofType == 5 ? 5 : nRoofType == 6 ? 6 : 1;
  s.SupportList = {Support(first, 1, 0.0, "A"), Support(first, 3, 2.0, "B"), Support(first, 2, 4.5, "C")};
  if (nRoofType >= 1 && nRoofType <= 4)
    s.SupportList.push_back(Support(2, 1, 0.0, "D"));
  DACH_LastType& l = d.m_Last;
  l.g_l.SetValue(0.55);
  l.ga_l[6].SetValue(2.5);
  l.schneeZone = 2;
  l.sk.SetValue(0.85);
  l.q.SetValue(0.65);
  l.schneeAbminTraufe.SetValue(0.8);
  DACH_ZusatzLastType z;
  z.bauteil = 1;
  z.art = 2;
  z.xa.SetValue(1.0);
  z.qa.SetValue(1.5);
  l.zusatz.push_back(z);
  DACH_QuerType& q = d.m_Quer;
  q.lb.SetValue(8.0);
  q.ld.SetValue(20.0);
  q.rb.SetValue(8.0);
  q.rd.SetValue(20.0);
  q.k1b.SetValue(6.0);
  q.k1d.SetValue(16.0);
  q.e.SetValue(0.8);
  q.material = "C24";
  d.m_Detail.bauteil = {1, -1};
  d.m_Detail.wert = {CDouble(1.25), CDouble(2.0)};
}

// A position document written by a model, the model freed.
struct RoofDoc
{
  RoofDoc() : doc(TRELM_CreateDoc("root")) {}
  ~RoofDoc() { TRELM_CloseDoc(doc); }
  int Root() const { return TRELM_GetRootElement(doc); }
  int Input() const { return TRELM_FindFirstChild(Root(), "input"); }
  int Child(const char* name) const { return TRELM_FindFirstChild(Input(), name); }
  int doc;
};

std::string Fingerprint(int h)
{
  unsigned char buffer[TRELM_FINGERPRINT_SIZE] = {};
  TRELM_GetFingerPrint(h, buffer);
  return std::string(reinterpret_cast<const char*>(buffer), sizeof buffer);
}
}  // namespace

// ---- The whole input

TEST(RoofDocument, EveryRoofTypeReadsBackAsWritten)
{
  const char* modules[7] = {"H4", "H2", "H3", "H1", "H1", "H5", "H6"};
  for (int type = 0; type <= 6; ++type) {
    SCOPED_TRACE(type);
    RoofDoc doc;
    CDachData out;
    FillRoof(out, type);
    ASSERT_TRUE(out.WriteDocument(doc.doc));
    EXPECT_EQ(std::string(TRELM_GetString(doc.Root(), "modulename")), modules[type]);
    EXPECT_GE(TRELM_GetDouble(doc.Root(), "version"), DACH_DOCUMENT_VERSION - 1e-9);

    CDachData in;
    in.ReadDocument(doc.doc);
    EXPECT_EQ(in.m_Steu.dachtyp, type);
    EXPECT_EQ(in.m_Steu.grafik.berart, 1);
    EXPECT_TRUE(in.m_Steu.eipu);
    EXPECT_DOUBLE_EQ(in.m_Steu.norm.brand.tf.GetValue(), 20.0);
    EXPECT_EQ(in.m_Ausg.protLast, 1);
    EXPECT_EQ(in.m_Syst.SupportList.size(), out.m_Syst.SupportList.size());
    for (size_t i = 0; i < in.m_Syst.SupportList.size() && i < out.m_Syst.SupportList.size(); ++i) {
      EXPECT_EQ(in.m_Syst.SupportList[i].bauteil, out.m_Syst.SupportList[i].bauteil);
      EXPECT_EQ(in.m_Syst.SupportList[i].desc, out.m_Syst.SupportList[i].desc);
      EXPECT_DOUBLE_EQ(in.m_Syst.SupportList[i].x.GetValue(), out.m_Syst.SupportList[i].x.GetValue());
    }
    if (type <= 4) {
      EXPECT_DOUBLE_EQ(in.m_Syst.bauteil[0].l.GetValue(), 4.5);
      EXPECT_DOUBLE_EQ(in.m_Syst.bauteil[0].lku.GetValue(), 0.6);
      EXPECT_DOUBLE_EQ(in.m_Syst.bauteil[0].alpha.GetValue(), 35.0);
    } else if (type == 5) {
      EXPECT_DOUBLE_EQ(in.m_Syst.grat.lwt.GetValue(), 4.0);
    } else {
      EXPECT_DOUBLE_EQ(in.m_Syst.kehl.a.GetValue(), 90.0);
    }
    EXPECT_DOUBLE_EQ(in.m_Last.g_l.GetValue(), 0.55);
    EXPECT_DOUBLE_EQ(in.m_Last.ga_l[6].GetValue(), 2.5);
    EXPECT_DOUBLE_EQ(in.m_Last.sk.GetValue(), 0.85);
    EXPECT_DOUBLE_EQ(in.m_Last.schneeAbminTraufe.GetValue(), 0.8);
    ASSERT_EQ(in.m_Last.zusatz.size(), 1u);
    EXPECT_EQ(in.m_Last.zusatz[0].art, 2);
    EXPECT_DOUBLE_EQ(in.m_Quer.ld.GetValue(), 20.0);
    EXPECT_EQ(in.m_Quer.material, out.m_Quer.material);
    ASSERT_EQ(in.m_Detail.bauteil.size(), 1u);  // the entry of member -1 is not stored
    EXPECT_DOUBLE_EQ(in.m_Detail.wert[0].GetValue(), 1.25);
  }
}

TEST(RoofDocument, WritingTwiceGivesTheSameSections)
{
  RoofDoc doc;
  CDachData d;
  FillRoof(d, 3);
  const char* sections[] = {"steu", "ausg", "syst", "last", "quer", "Detailschnittgroessen"};
  ASSERT_TRUE(d.WriteDocument(doc.doc));
  std::vector<std::string> first;
  for (const char* name : sections)
    first.push_back(Fingerprint(doc.Child(name)));
  ASSERT_TRUE(d.WriteDocument(doc.doc));
  for (size_t i = 0; i < std::size(sections); ++i)
    EXPECT_EQ(Fingerprint(doc.Child(sections[i])), first[i]) << sections[i];
  EXPECT_EQ(TRELM_GetInt(doc.Input(), "Anzahl_Detail"), 0);
}

// A value added by hand and an element of a newer version are not read by the model: a write keeps
// them, and so does a second write without reading again. The fire settings an older document
// kept on "norm" itself are read and written anew below "brand": the old ones do not come back,
// nor do entries the model owns without reading them.
TEST(RoofDocument, InputTheModelNeverReadSurvivesTheWriteAndWhatItReadDoesNot)
{
  RoofDoc doc;
  {
    CDachData out;
    FillRoof(out, 1);
    out.m_Steu.norm.brand.brandKlasse = 2;
    ASSERT_TRUE(out.WriteDocument(doc.doc));
  }
  const int syst = doc.Child("syst");
  ASSERT_NE(syst, 0);
  TRELM_SetString(syst, "notiz", "von Hand");
  const int zukunft = TRELM_AddChildElement(doc.Input(), "zukunft");
  TRELM_SetInt(TRELM_AddChildElement(zukunft, "tief"), "b", 7);
  // a detail document of an earlier write with more single points: the model's own, it goes
  TRELM_SetInt(TRELM_AddChildElement(doc.Input(), "detail_7"), "Index", 7);
  const int norm = TRELM_GetHandleByPath(doc.doc, "input\\steu\\norm");
  ASSERT_NE(norm, 0);
  ASSERT_EQ(TRELM_DeleteAllElements(norm, "brand"), 1);
  TRELM_SetInt(norm, "brandKlasse", 3);

  CDachData d;
  d.ReadDocument(doc.doc);
  EXPECT_EQ(d.m_Steu.norm.brand.brandKlasse, 3);
  for (int write = 1; write <= 2; ++write) {
    SCOPED_TRACE(write);
    ASSERT_TRUE(d.WriteDocument(doc.doc));
    EXPECT_STREQ(TRELM_GetString(doc.Child("syst"), "notiz"), "von Hand");
    EXPECT_EQ(TRELM_GetIntByPath(doc.doc, "input\\zukunft\\tief", "b", 0), 7);
    EXPECT_EQ(TRELM_GetIntByPath(doc.doc, "input\\steu\\norm\\brand", "brandKlasse", 0), 3);
    EXPECT_EQ(TRELM_DoesAttributeExist(TRELM_GetHandleByPath(doc.doc, "input\\steu\\norm"), "brandKlasse"), 0);
    EXPECT_EQ(doc.Child("detail_7"), 0);
  }
}

TEST(RoofDocument, AFailedSaveLeavesThePreviousDocument)
{
  RoofDoc doc;
  CDachData d;
  FillRoof(d, 3);
  const int result = TRELM_AddChildElement(doc.Root(), "result");
  TRELM_SetString(result, "message", "ok");
  ASSERT_TRUE(d.WriteDocument(doc.doc));
  const std::string before = Fingerprint(doc.Root());

  // a member list shorter than the position list stops the write in the extra output points,
  // after every section before them was written
  d.m_Last.g_l.SetValue(9.99);
  d.m_Detail.bauteil = {1};
  d.m_Detail.wert = {CDouble(1.0), CDouble(2.0)};
  EXPECT_FALSE(d.WriteDocument(doc.doc));
  EXPECT_EQ(Fingerprint(doc.Root()), before);

  CDachData back;
  back.ReadDocument(doc.doc);
  EXPECT_DOUBLE_EQ(back.m_Last.g_l.GetValue(), 0.55);
  EXPECT_EQ(std::string(TRELM_GetString(TRELM_FindFirstChild(doc.Root(), "result"), "message")), "ok");
}

// ---- Conversions of the reader

namespace
{
// A position document of the given version and module with an empty input.
int OldDocument(RoofDoc& doc, const char* version, const char* module, int norm = 3)
{
  const int root = doc.Root();
  TRELM_SetString(root, "progname", "DOZA");
  TRELM_SetString(root, "modulename", module);
  TRELM_SetString(root, "version", version);
  const int info = TRELM_AddChildElement(root, "info");
  TRELM_SetInt(info, "norm", norm);
  return TRELM_AddChildElement(root, "input");
}
}  // namespace

TEST(RoofDocument, ModuleNameSetsTheRoofType)
{
  const struct
  {
    const char* module;
    int stored, read;
  } cases[] = {{"H1", 3, 3}, {"H1", 1, 4}, {"H2", 0, 1}, {"H3", 4, 2}, {"H4", 2, 0}, {"H5", 0, 5}, {"H6", 0, 6},
               {"X9", 2, 2}};
  for (const auto& c : cases) {
    RoofDoc doc;
    const int input = OldDocument(doc, "2020.00", c.module);
    TRELM_SetInt(TRELM_AddChildElement(input, "steu"), "dachtyp", c.stored);
    CDachData d;
    d.ReadDocument(doc.doc);
    EXPECT_EQ(d.m_Steu.dachtyp, c.read) << c.module << " " << c.stored;
  }
}

TEST(RoofDocument, LoadFactorsOfDocumentsBefore13_879)
{
  for (const auto& [version, converted] : {std::pair<const char*, bool>{"13.87", true}, {"13.88", false}}) {
    RoofDoc doc;
    const int input = OldDocument(doc, version, "H3");
    TRELM_SetInt(TRELM_AddChildElement(input, "steu"), "dachtyp", 2);
    const int last = TRELM_AddChildElement(input, "last");
    TRELM_SetInt(last, "NormEC", 2);
    TRELM_SetDouble(last, "schneeCe", 0.8);
    TRELM_SetDouble(last, "schneeCest", 1.5);
    CDachData d;
    d.ReadDocument(doc.doc);
    EXPECT_EQ(d.m_Last.NormEC, converted ? 0 : 2) << version;
    EXPECT_DOUBLE_EQ(d.m_Last.schneeCe.GetValue(), converted ? 1.0 : 0.8) << version;
    EXPECT_DOUBLE_EQ(d.m_Last.schneeCest.GetValue(), converted ? 2.3 : 1.5) << version;
  }
}

TEST(RoofDocument, OlderValleyAndCreepConversions)
{
  RoofDoc doc;
  const int input = OldDocument(doc, "13.05", "H6");
  const int steu = TRELM_AddChildElement(input, "steu");
  TRELM_SetInt(steu, "dachtyp", 6);
  const int norm = TRELM_AddChildElement(steu, "norm");
  TRELM_SetInt(norm, "lastkombDubi", 2);
  TRELM_SetInt(norm, "kriechen", 1);
  // fire settings of those days lie on "norm" itself
  TRELM_SetInt(norm, "brandKlasse", 2);
  TRELM_SetDouble(norm, "beta", 0.7);
  const int kehl = TRELM_AddChildElement(TRELM_AddChildElement(input, "syst"), "bauteil");
  TRELM_SetInt(kehl, "art", 6);
  TRELM_SetInt(kehl, "FirstpfetteTragend", 0);
  TRELM_SetDouble(kehl, "LastBreiteAndereSeite", 2.0);
  CDachData d;
  d.ReadDocument(doc.doc);
  EXPECT_TRUE(d.m_Syst.kehl.FirstpfetteTragend);
  EXPECT_DOUBLE_EQ(d.m_Syst.kehl.LastBreiteAndereSeite.GetValue(), 0.0);
  // 2014.5-style reading already made it combination 1, which keeps creep on
  EXPECT_EQ(d.m_Steu.norm.lastkombDubi, 1);
  EXPECT_EQ(d.m_Steu.norm.kriechen, 1);
  EXPECT_EQ(d.m_Steu.norm.brand.brandKlasse, 2);
  EXPECT_DOUBLE_EQ(d.m_Steu.norm.brand.beta.GetValue(), 0.7);
  EXPECT_EQ(d.m_Steu.norm.brand.modus, 1);
  EXPECT_TRUE(d.m_Steu.eipu);  // before 2013.12 only the classic single points
}

// A single rafter (its one member stored) keeps only what belongs to member 1: loads and
// reinforcements that name another member are not its.
TEST(RoofDocument, SingleRafterKeepsOnlyMemberOne)
{
  RoofDoc doc;
  CDachData out;
  FillRoof(out, 0);
  out.m_Last.zusatz[0].bauteil = 2;
  DACH_SubZusatzQuerType z;
  z.bauteil = 2;
  out.m_Quer.zusatz = {z};
  ASSERT_TRUE(out.WriteDocument(doc.doc));
  CDachData in;
  in.ReadDocument(doc.doc);
  EXPECT_TRUE(in.ModuleRefusal().IsEmpty()) << static_cast<LPCTSTR>(in.ModuleRefusal());
  EXPECT_EQ(in.m_Steu.dachtyp, 0);
  for (const DACH_LagerType& s : in.m_Syst.SupportList)
    EXPECT_EQ(s.bauteil, 1);
  EXPECT_EQ(in.m_Syst.SupportList.size(), 3u);
  EXPECT_TRUE(in.m_Last.zusatz.empty());
  EXPECT_TRUE(in.m_Quer.zusatz.empty());
}

// The key of another roof module on a roof whose members it does not use, or that lacks a member
// it needs, is refused naming both; the roof is read as its members and roof type are, and
// nothing is dropped. A collar-beam roof keyed as a single rafter keeps its right rafter, its
// supports, loads and reinforcements.
TEST(RoofDocument, AModuleKeyThatDoesNotFitTheMembersIsRefusedAndDropsNothing)
{
  RoofDoc doc;
  CDachData out;
  FillRoof(out, 3);
  out.m_Last.zusatz[0].bauteil = 2;
  DACH_SubZusatzQuerType z;
  z.bauteil = 2;
  out.m_Quer.zusatz = {z};
  ASSERT_TRUE(out.WriteDocument(doc.doc));
  TRELM_SetString(doc.Root(), "modulename", "H4");
  CDachData in;
  in.ReadDocument(doc.doc);
  EXPECT_EQ(std::string(in.ModuleRefusal()),
            "Modulkennung H4 (Einzelsparren) passt nicht zu den Bauteilen der Position (Kehlbalkendach: Sparren "
            "links, Sparren rechts, Kehlbalken 1); nicht gerechnet, nichts entfernt");
  EXPECT_EQ(in.m_Steu.dachtyp, 3);
  EXPECT_EQ(in.m_Syst.SupportList.size(), 4u);
  EXPECT_EQ(in.m_Last.zusatz.size(), out.m_Last.zusatz.size());
  EXPECT_EQ(in.m_Quer.zusatz.size(), 1u);
  EXPECT_EQ(std::string(in.m_strModuleName), "H4");
}

// Every shipped example under every roof module's key: the keys whose roof uses the example's
// members read it as that roof with all its supports and loads; every other key is refused and
// the example read as it is. Members by hand from the examples: the single rafter 1; the purlin,
// rafter and both collar-beam roofs 1 and 2 (the collar beams 3); the hip rafter 5; the valley
// rafter 6. H1 to H3 take members 1 to 4 and need 1 and 2; H4 takes and needs 1; H5 5; H6 6.
TEST(RoofDocument, EveryExampleUnderEveryModuleKeyIsReadWholeOrRefused)
{
  const struct
  {
    const char* example;
    int roofType;
    const char* fits;   // the keys whose roof uses its members
  } examples[] = {{"einzelsparren", 0, "H4"},
                  {"pfettendach", 1, "H1 H2 H3"},
                  {"sparrendach", 2, "H1 H2 H3"},
                  {"kehlbalkendach_verschieblich", 3, "H1 H2 H3"},
                  {"kehlbalkendach_unverschieblich", 4, "H1 H2 H3"},
                  {"gratsparren", 5, "H5"},
                  {"kehlsparren", 6, "H6"}};
  for (const auto& e : examples) {
    const std::string path = std::string(OSTREL_BUILD_ROOT) + "/examples/" + e.example + ".vkx";
    const int own = TRELM_OpenDoc(path.c_str());
    ASSERT_NE(own, 0) << path;
    CDachData whole;
    whole.ReadDocument(own);
    TRELM_CloseDoc(own);
    ASSERT_TRUE(whole.ModuleRefusal().IsEmpty()) << e.example;
    for (const char* key : {"H1", "H2", "H3", "H4", "H5", "H6"}) {
      SCOPED_TRACE(std::string(e.example) + " as " + key);
      const int doc = TRELM_OpenDoc(path.c_str());
      ASSERT_NE(doc, 0);
      TRELM_SetString(TRELM_GetRootElement(doc), "modulename", key);
      CDachData d;
      d.ReadDocument(doc);
      TRELM_CloseDoc(doc);
      const bool fits = std::strstr(e.fits, key) != nullptr;
      EXPECT_EQ(d.ModuleRefusal().IsEmpty(), fits) << static_cast<LPCTSTR>(d.ModuleRefusal());
      if (!fits) {
        EXPECT_EQ(std::string(d.ModuleRefusal()).rfind(std::string("Modulkennung ") + key + " (", 0), 0u);
        EXPECT_EQ(d.m_Steu.dachtyp, e.roofType);
      }
      EXPECT_EQ(d.m_Syst.SupportList.size(), whole.m_Syst.SupportList.size());
      EXPECT_EQ(d.m_Last.zusatz.size(), whole.m_Last.zusatz.size());
      EXPECT_EQ(d.m_Quer.zusatz.size(), whole.m_Quer.zusatz.size());
    }
  }
}

TEST(RoofDocument, TemplateReadsClassicSinglePointsWithDesign)
{
  RoofDoc doc;
  CDachData out;
  FillRoof(out, 3);
  out.m_Steu.eipu = false;
  out.m_Eipu.Nachweis = 1;
  ASSERT_TRUE(out.WriteDocument(doc.doc));
  TRELM_SetInt(TRELM_FindFirstChild(doc.Root(), "info"), "bIsTemplate", 1);
  CDachData in;
  in.ReadDocument(doc.doc);
  EXPECT_TRUE(in.m_Steu.eipu);
  EXPECT_EQ(in.m_Eipu.Nachweis, 0);

  TRELM_SetInt(TRELM_FindFirstChild(doc.Root(), "info"), "bIsTemplate", 0);
  CDachData plain;
  plain.ReadDocument(doc.doc);
  EXPECT_FALSE(plain.m_Steu.eipu);
  EXPECT_EQ(plain.m_Eipu.Nachweis, 1);
}

TEST(RoofDocument, OverhangSectionsFollowTheRafterWhenUnset)
{
  RoofDoc doc;
  CDachData out;
  FillRoof(out, 3);
  out.m_Quer.ldK.SetValue(24.0);
  ASSERT_TRUE(out.WriteDocument(doc.doc));
  CDachData in;
  in.ReadDocument(doc.doc);
  EXPECT_DOUBLE_EQ(in.m_Quer.ldK.GetValue(), 24.0);
  EXPECT_DOUBLE_EQ(in.m_Quer.lbK.GetValue(), 8.0);  // unset: the rafter's

  // in design mode the writer aligns them with the rafter
  out.m_Steu.grafik.berart = 0;
  ASSERT_TRUE(out.WriteDocument(doc.doc));
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(doc.Child("quer"), "ldK"), 20.0);
}

// ---- Single points

namespace
{
int EipuDocument(RoofDoc& doc)
{
  return TRELM_AddChildElement(TRELM_AddChildElement(doc.Root(), "input"), "eipu");
}
}  // namespace

TEST(RoofSinglePoints, Version2013_10ReadsChecksAndDesignationsOnly)
{
  RoofDoc doc;
  const int eipu = EipuDocument(doc);
  TRELM_SetInt(eipu, "first_chk", 1);
  TRELM_SetString(eipu, "first_verb", "Ng 34/90");
  TRELM_SetInt(eipu, "first_verb_idx", 3);
  TRELM_SetDouble(eipu, "first_min_ld", 17.0);
  TRELM_SetInt(eipu, "first_edit", 1);
  TRELM_SetInt(eipu, "k1_chk", 1);
  TRELM_SetString(eipu, "k1_as_verb", "Ng 31/70");
  TRELM_SetInt(eipu, "edit1l", 1);
  TRELM_SetDouble(eipu, "k1_la_l_b", 4.0);
  DACH_EipuType e;
  e.first.bauteil[DACH_FIRST_LASCHE].Exist = 1;
  e.first.first_tvl.SetValue(5.0);
  e.first.first_VerExist_l = 1;
  ReadSinglePoints(e, TRELM_FindFirstChild(doc.Root(), "input"), 2013.10, 3, 1, 1);
  EXPECT_EQ(e.first.first_chk, 1);
  EXPECT_EQ(e.first.first_verb, "Ng 34/90");
  EXPECT_EQ(e.first.first_verb_idx, 3);
  EXPECT_EQ(e.first.bauteil[DACH_FIRST_LASCHE].Exist, 0);
  EXPECT_DOUBLE_EQ(e.first.first_tvl.GetValue(), 2.0);
  EXPECT_EQ(e.first.first_VerExist_l, 0);
  EXPECT_DOUBLE_EQ(e.first.first_min_ld, 8.0);  // not read
  EXPECT_EQ(e.first.first_edit, 0);
  EXPECT_EQ(e.kehlbalken[0].chk, 1);
  EXPECT_EQ(e.kehlbalken[0].as_verb, "Ng 31/70");
  EXPECT_EQ(e.kehlbalken[0].edit_l, 0);
  EXPECT_DOUBLE_EQ(e.kehlbalken[0].la_l_b.GetValue(), 0.0);
}

TEST(RoofSinglePoints, Version2014WithoutMembersTakesTheOlderKeys)
{
  RoofDoc doc;
  const int eipu = EipuDocument(doc);
  TRELM_SetDouble(eipu, "first_la_b", 6.0);
  TRELM_SetDouble(eipu, "first_la_h", 14.0);
  TRELM_SetInt(eipu, "first_mitLasche", 1);
  TRELM_SetDouble(eipu, "first_min_ld", 17.0);
  TRELM_SetDouble(eipu, "first_min_rd", 18.0);
  TRELM_SetInt(eipu, "first_edit", 1);
  TRELM_SetDouble(eipu, "first_tvl", 3.0);
  DACH_EipuType e;
  ReadSinglePoints(e, TRELM_FindFirstChild(doc.Root(), "input"), 2014.0, 3, 1, 1);
  const CBauteil& strap = e.first.bauteil[DACH_FIRST_LASCHE];
  const CBauteil& purlin = e.first.bauteil[DACH_FIRST_PFETTE];
  EXPECT_DOUBLE_EQ(strap.b.GetValue(), 6.0);
  EXPECT_DOUBLE_EQ(strap.h.GetValue(), 14.0);
  EXPECT_EQ(strap.Exist, 0);
  EXPECT_DOUBLE_EQ(purlin.b.GetValue(), 20.0);
  EXPECT_DOUBLE_EQ(purlin.h.GetValue(), 24.0);
  EXPECT_EQ(purlin.Mat, "NH C 24");
  EXPECT_DOUBLE_EQ(e.first.first_min_ld, 17.0);
  EXPECT_DOUBLE_EQ(e.first.first_min_rd, 18.0);
  EXPECT_EQ(e.first.first_edit, 1);
  EXPECT_DOUBLE_EQ(e.first.first_tvl.GetValue(), 2.0);  // notch depths only after 2015.05
}

TEST(RoofSinglePoints, Version2015_05IsOlderForTheRidgeButNotForTheMaterials)
{
  RoofDoc doc;
  const int eipu = EipuDocument(doc);
  TRELM_SetInt(eipu, "first_mitLasche", 1);
  TRELM_SetDouble(eipu, "first_tvl", 3.0);
  TRELM_SetString(eipu, "ZwischenpktPfMat_l", "GL28h");
  TRELM_SetString(eipu, "ZwischenpktPfMat_r", "C30");
  TRELM_SetDouble(eipu, "zwischen_pf_b_l", 12.0);
  DACH_EipuType e;
  ReadSinglePoints(e, TRELM_FindFirstChild(doc.Root(), "input"), 2015.05, 3, 1, 1);
  EXPECT_EQ(e.first.bauteil[DACH_FIRST_LASCHE].Exist, 0);
  EXPECT_DOUBLE_EQ(e.first.first_tvl.GetValue(), 2.0);
  EXPECT_EQ(e.zwischen.bauteil[DACH_PFETTE_L].Mat, "GL28h");
  EXPECT_EQ(e.zwischen.bauteil[DACH_PFETTE_R].Mat, "C30");
  EXPECT_DOUBLE_EQ(e.zwischen.bauteil[DACH_PFETTE_L].b.GetValue(), 12.0);

  DACH_EipuType later;
  ReadSinglePoints(later, TRELM_FindFirstChild(doc.Root(), "input"), 2015.06, 3, 1, 1);
  EXPECT_EQ(later.first.bauteil[DACH_FIRST_LASCHE].Exist, 1);
  EXPECT_DOUBLE_EQ(later.first.first_tvl.GetValue(), 3.0);
}

TEST(RoofSinglePoints, IntermediatePurlinsOfVersion2012)
{
  RoofDoc doc;
  EipuDocument(doc);
  DACH_EipuType e;
  e.zwischen.bauteil[DACH_PFETTE_L].Kat = 2;
  e.zwischen.zwischen_tv_r.SetValue(4.0);
  ReadSinglePoints(e, TRELM_FindFirstChild(doc.Root(), "input"), 2012.0, 3, 1, 1);
  for (int p : {DACH_PFETTE_L, DACH_PFETTE_R}) {
    EXPECT_DOUBLE_EQ(e.zwischen.bauteil[p].b.GetValue(), 14.0);
    EXPECT_DOUBLE_EQ(e.zwischen.bauteil[p].h.GetValue(), 14.0);
    EXPECT_EQ(e.zwischen.bauteil[p].Mat, "NH C 24");
    EXPECT_EQ(e.zwischen.bauteil[p].Kat, 0);
    EXPECT_EQ(e.zwischen.bauteil[p].UKat, 0);
  }
  EXPECT_DOUBLE_EQ(e.zwischen.zwischen_tv_l.GetValue(), 2.0);
  EXPECT_DOUBLE_EQ(e.zwischen.zwischen_tv_r.GetValue(), 2.0);
}

TEST(RoofSinglePoints, WrittenAndReadBack)
{
  RoofDoc doc;
  const int input = TRELM_AddChildElement(doc.Root(), "input");
  DACH_EipuType e;
  e.Nachweis = 1;
  e.SaveAs = 1;
  e.first.first_chk = 1;
  e.first.first_verb = "Ng 34/90";
  e.first.first_tvl.SetValue(3.5);
  e.first.first_VerExist_r = 1;
  e.first.bauteil[DACH_FIRST_LASCHE].Exist = 1;
  e.first.bauteil[DACH_FIRST_LASCHE].b.SetValue(5.0);
  e.kehlbalken[1].chk = 1;
  e.kehlbalken[1].ak_verb = "SDü 12";
  e.kehlbalken[1].la_r_h.SetValue(13.0);
  e.kehlbalken[1].min_krd = 15.0;
  e.kehlbalken[1].edit_r = 1;
  e.fuss.fuss_chk = 1;
  e.fuss.fuss_versatz0 = true;
  e.fuss.fuss_versatz1 = false;
  e.fuss.fuss_a21.SetValue(33.0);
  e.fuss.FusspktTyp = 1;
  e.fuss.bauteil[DACH_PFETTE_R].h.SetValue(18.0);
  e.zwischen.zwischen_chk = 1;
  e.zwischen.zwischen_tv_r.SetValue(2.5);
  e.zwischen.ZwischenpktVerReihe = "Reihe";
  WriteSinglePoints(e, input);
  const int eipu = TRELM_FindFirstChild(input, "eipu");
  EXPECT_EQ(TRELM_FindFirstChild(eipu, "fuss_SparrenL"), 0);  // the foot rafters are not stored
  EXPECT_EQ(std::string(TRELM_GetString(eipu, "first_geschenk1")), "Nagel");
  EXPECT_EQ(std::string(TRELM_GetString(eipu, "first_geschenk2")), "Ng");
  EXPECT_EQ(std::string(TRELM_GetString(eipu, "first_geschenk3")), "34/90");
  EXPECT_EQ(std::string(TRELM_GetString(eipu, "k2_ak_geschenk1")), "Duebel");
  EXPECT_EQ(std::string(TRELM_GetString(eipu, "k2_as_geschenk1")), "");
  TRELM_SetInt(eipu, "fuss_versatz1", 5);

  DACH_EipuType r;
  r.fuss.bauteil[DACH_SPARREN_L].b.SetValue(7.5);
  ReadSinglePoints(r, input, 2020.0, 3, 1, 2);
  EXPECT_EQ(r.Nachweis, 1);
  EXPECT_EQ(r.SaveAs, 1);
  EXPECT_EQ(r.first.first_chk, 1);
  EXPECT_EQ(r.first.first_verb, "Ng 34/90");
  EXPECT_DOUBLE_EQ(r.first.first_tvl.GetValue(), 3.5);
  EXPECT_EQ(r.first.first_VerExist_r, 1);
  EXPECT_EQ(r.first.bauteil[DACH_FIRST_LASCHE].Exist, 1);
  EXPECT_DOUBLE_EQ(r.first.bauteil[DACH_FIRST_LASCHE].b.GetValue(), 5.0);
  EXPECT_EQ(r.kehlbalken[1].chk, 1);
  EXPECT_EQ(r.kehlbalken[1].ak_verb, "SDü 12");
  EXPECT_DOUBLE_EQ(r.kehlbalken[1].la_r_h.GetValue(), 13.0);
  EXPECT_DOUBLE_EQ(r.kehlbalken[1].min_krd, 15.0);
  EXPECT_EQ(r.kehlbalken[1].edit_r, 1);
  EXPECT_EQ(r.fuss.fuss_chk, 1);
  EXPECT_TRUE(r.fuss.fuss_versatz0);
  EXPECT_TRUE(r.fuss.fuss_versatz1);  // a stored 5 reads as set
  EXPECT_DOUBLE_EQ(r.fuss.fuss_a21.GetValue(), 33.0);
  EXPECT_EQ(r.fuss.FusspktTyp, 1);
  EXPECT_DOUBLE_EQ(r.fuss.bauteil[DACH_PFETTE_R].h.GetValue(), 18.0);
  EXPECT_DOUBLE_EQ(r.fuss.bauteil[DACH_SPARREN_L].b.GetValue(), 7.5);  // left as it was
  EXPECT_EQ(r.zwischen.zwischen_chk, 1);
  EXPECT_DOUBLE_EQ(r.zwischen.zwischen_tv_r.GetValue(), 2.5);
  EXPECT_EQ(r.zwischen.ZwischenpktVerReihe, "Reihe");
}

TEST(RoofSinglePoints, DesignationsSplitIntoThreeTexts)
{
  const struct
  {
    const char* designation;
    const char* t1;
    const char* t2;
    const char* t3;
  } cases[] = {{"Ng 34/90", "Nagel", "Ng", "34/90"},
               {"N12", "", "", ""},
               {"Dübel12", "Duebel", "", "Dübel12"},
               {"Bo M 12", "Duebel", "Bo", "M 12"},
               {"", "", "", ""}};
  for (const auto& c : cases) {
    CString a, b, d;
    DachSplitDesignation(c.designation, a, b, d);
    EXPECT_EQ(a, c.t1) << c.designation;
    EXPECT_EQ(b, c.t2) << c.designation;
    EXPECT_EQ(d, c.t3) << c.designation;
  }
}

// ---- Connection details

namespace
{
struct Detail
{
  int calc, index;
  std::string name, ext;
};

std::vector<Detail> Details(const RoofDoc& doc)
{
  std::vector<Detail> out;
  const int n = TRELM_GetInt(doc.Input(), "Anzahl_Detail");
  for (int i = 0; i < n; ++i) {
    const int h = doc.Child(("detail_" + std::to_string(i)).c_str());
    out.push_back({TRELM_GetInt(h, "calc"), TRELM_GetInt(h, "Index"), TRELM_GetString(h, "Name"),
                   TRELM_GetString(h, "extName")});
  }
  return out;
}

void SelectAll(CDachData& d)
{
  d.m_Eipu.first.first_chk = 1;
  d.m_Eipu.kehlbalken[0].chk = d.m_Eipu.kehlbalken[1].chk = 1;
  d.m_Eipu.fuss.fuss_chk = 1;
  d.m_Eipu.zwischen.zwischen_chk = 1;
}
}  // namespace

TEST(RoofDetails, FullySelectedCollarBeamRoof)
{
  RoofDoc doc;
  CDachData d;
  FillRoof(d, 4);
  d.m_Syst.bauteil[3].exist = true;
  d.m_Syst.SupportList.push_back(Support(1, 3, 1.0, "E"));
  d.m_Syst.SupportList.push_back(Support(1, 3, 3.0, "F"));
  d.m_Syst.SupportList.push_back(Support(2, 3, 2.0, "G"));
  SelectAll(d);
  d.m_Eipu.fuss.FusspktTyp = 1;
  ASSERT_TRUE(d.WriteDocument(doc.doc));
  const std::vector<Detail> details = Details(doc);
  ASSERT_EQ(details.size(), 11u);
  EXPECT_EQ(TRELM_GetInt(doc.Input(), "Anzahl_Detail"), 11);
  const int indices[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const int calcs[11] = {1, 2, 2, 2, 2, 4, 4, 3, 3, 3, 3};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(details[i].index, indices[i]) << i;
    EXPECT_EQ(details[i].calc, calcs[i]) << i;
  }
  EXPECT_EQ(details[0].name, "Firstpunkt");
  EXPECT_EQ(details[1].name, "Kehlbalken 1 links");
  EXPECT_EQ(details[4].name, "Kehlbalken 2 rechts");
  EXPECT_EQ(details[5].name, "Fußpunkt links");
  EXPECT_EQ(details[6].name, "Fußpunkt rechts");
  // the left rafter's supports sorted by position (B at 2.0 among E at 1.0 and F at 3.0), then the right's
  EXPECT_EQ(details[7].name, "Lager E");
  EXPECT_EQ(details[8].name, "Lager B");
  EXPECT_EQ(details[9].name, "Lager F");
  EXPECT_EQ(details[10].name, "Lager G");
  EXPECT_EQ(details[10].ext, "Lager G");

  const int h = doc.Child("detail_0");
  EXPECT_EQ(std::string(TRELM_GetString(h, "progname")), "DOZA");
  EXPECT_EQ(std::string(TRELM_GetString(h, "modulename")), "H1");
  EXPECT_EQ(TRELM_GetInt(h, "norm"), 2);
  EXPECT_EQ(TRELM_GetInt(h, "NAD"), 0);
  EXPECT_EQ(TRELM_GetInt(h, "eipu"), 1);
  EXPECT_EQ(TRELM_GetInt(h, "Nachweis"), 0);  // classic
  EXPECT_EQ(TRELM_GetInt(h, "BemAuf"), 1);
  // the roof states no strap and no purlins: the classic details fill the single point's strap
  // 5 × 12, foot purlins 14 × 14 and middle purlins 14 × 24 (their anchors pull across the
  // grain), of the roof's timber; the roof's own members stay as they are
  const auto section = [&](int detail, const char* member, const char* key) {
    return TRELM_GetDouble(TRELM_FindFirstChild(doc.Child(("detail_" + std::to_string(detail)).c_str()), member), key);
  };
  ASSERT_NE(TRELM_FindFirstChild(h, "Firstlasche"), 0);
  EXPECT_DOUBLE_EQ(section(0, "Firstlasche", "b"), 5.0);
  EXPECT_DOUBLE_EQ(section(0, "Firstlasche", "h"), 12.0);
  EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(h, "Firstlasche"), "Exist"), 1);
  EXPECT_DOUBLE_EQ(section(5, "Fusspfette", "b"), 14.0);
  EXPECT_DOUBLE_EQ(section(5, "Fusspfette", "h"), 14.0);
  EXPECT_DOUBLE_EQ(section(10, "Mittelpfette", "b"), 14.0);
  EXPECT_DOUBLE_EQ(section(10, "Mittelpfette", "h"), 24.0);
  EXPECT_EQ(std::string(TRELM_GetString(TRELM_FindFirstChild(doc.Child("detail_10"), "Mittelpfette"), "Mat")),
            std::string(d.m_Quer.material));
  EXPECT_DOUBLE_EQ(d.m_Eipu.first.bauteil[DACH_FIRST_LASCHE].b.GetValue(), 0.0);
  EXPECT_DOUBLE_EQ(d.m_Eipu.fuss.bauteil[DACH_PFETTE_L].b.GetValue(), 0.0);
  EXPECT_DOUBLE_EQ(d.m_Eipu.zwischen.bauteil[DACH_PFETTE_R].h.GetValue(), 0.0);
  // a collar-beam detail of the classic mode: a document that names no count of parts ("k1nt"
  // 0) has one collar beam, as the roof calculates it, joined through the plates 5/12
  const int k = doc.Child("detail_1");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(k, "b_La"), 5.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(k, "h_La"), 12.0);
  EXPECT_EQ(TRELM_GetInt(k, "Teile"), 0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(k, "h_Sp"), 20.0);
}

// The classic single points take what the document holds (members, plates and depths) and fill
// only what it leaves open; a two-part collar beam ("k1nt" 2) is joined directly.
TEST(RoofDetails, ClassicPointsKeepWhatTheDocumentHolds)
{
  RoofDoc doc;
  CDachData d;
  FillRoof(d, 4);
  d.m_Syst.bauteil[3].exist = true;
  SelectAll(d);
  d.m_Eipu.fuss.FusspktTyp = 1;
  DACH_EipuType& e = d.m_Eipu;
  e.first.bauteil[DACH_FIRST_LASCHE].b.SetValue(6.0);
  e.first.bauteil[DACH_FIRST_LASCHE].h.SetValue(14.0);
  e.kehlbalken[0].la_l_b.SetValue(4.0);
  e.kehlbalken[0].la_l_h.SetValue(16.0);
  e.fuss.bauteil[DACH_PFETTE_L].b.SetValue(16.0);
  e.fuss.bauteil[DACH_PFETTE_L].h.SetValue(12.0);
  e.fuss.bauteil[DACH_PFETTE_L].Mat = "GL24h";
  e.fuss.fuss_tv0.SetValue(2.0);
  e.fuss.fuss_a10.SetValue(8.0);
  e.fuss.fuss_a20.SetValue(20.0);
  e.fuss.fuss_l0.SetValue(40.0);
  e.zwischen.bauteil[DACH_PFETTE_L].b.SetValue(14.0);
  e.zwischen.bauteil[DACH_PFETTE_L].h.SetValue(14.0);
  e.zwischen.zwischen_tv_l.SetValue(1.5);
  d.m_Quer.k2nt = 2;
  ASSERT_TRUE(d.WriteDocument(doc.doc));
  const auto detail = [&](int i) { return doc.Child(("detail_" + std::to_string(i)).c_str()); };
  const auto member = [&](int i, const char* name) { return TRELM_FindFirstChild(detail(i), name); };
  // ridge plates 6/14
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(member(0, "Firstlasche"), "b"), 6.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(member(0, "Firstlasche"), "h"), 14.0);
  // collar beam 1 left with plates 4/16, the right one with the single point's 5/12
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(detail(1), "b_La"), 4.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(detail(1), "h_La"), 16.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(detail(2), "b_La"), 5.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(detail(2), "h_La"), 12.0);
  EXPECT_EQ(TRELM_GetInt(detail(1), "Teile"), 0);
  // collar beam 2 of two parts
  EXPECT_EQ(TRELM_GetInt(detail(3), "Teile"), 1);
  EXPECT_EQ(TRELM_GetInt(detail(4), "Teile"), 1);
  // the left foot: purlin 16/12 of GL24h in a birdsmouth of 2 cm, a1 8, a2 20, l 40; the right
  // foot with the fixed 14/14 of the roof's timber, 3 cm, 10, 30 and 50
  ASSERT_EQ(std::string(TRELM_GetString(detail(5), "Name")), "Fußpunkt links");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(member(5, "Fusspfette"), "b"), 16.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(member(5, "Fusspfette"), "h"), 12.0);
  EXPECT_EQ(std::string(TRELM_GetString(member(5, "Fusspfette"), "Mat")), "GL24h");
  const double left[4] = {2.0, 8.0, 20.0, 40.0}, right[4] = {3.0, 10.0, 30.0, 50.0};
  const char* const keys[4] = {"tv", "a1", "a2", "l"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(detail(5), keys[i]), left[i]) << keys[i];
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(detail(6), keys[i]), right[i]) << keys[i];
  }
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(member(6, "Fusspfette"), "h"), 14.0);
  EXPECT_EQ(std::string(TRELM_GetString(member(6, "Fusspfette"), "Mat")), std::string(d.m_Quer.material));
  // the left middle purlin (support B) 14/14 with a notch of 1.5 cm
  ASSERT_EQ(std::string(TRELM_GetString(detail(7), "Name")), "Lager B");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(member(7, "Mittelpfette"), "h"), 14.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(detail(7), "t"), 1.5);
  // nothing of the roof's own values changed
  EXPECT_DOUBLE_EQ(e.fuss.bauteil[DACH_PFETTE_R].b.GetValue(), 0.0);
  EXPECT_DOUBLE_EQ(e.kehlbalken[0].la_r_b.GetValue(), 0.0);
  EXPECT_DOUBLE_EQ(e.fuss.fuss_tv1.GetValue(), 0.0);
}

TEST(RoofDetails, NothingSelectedWritesNoDetail)
{
  RoofDoc doc;
  CDachData d;
  FillRoof(d, 3);
  d.m_Eipu.first.first_chk = 2;  // only 1 counts
  ASSERT_TRUE(d.WriteDocument(doc.doc));
  EXPECT_EQ(TRELM_GetInt(doc.Input(), "Anzahl_Detail"), 0);
  EXPECT_EQ(doc.Child("detail_0"), 0);
}

TEST(RoofDetails, PurlinRoofRidgeAndFloorNames)
{
  for (bool bClassic : {true, false}) {
    RoofDoc doc;
    CDachData d;
    FillRoof(d, 1);
    d.m_Steu.eipu = bClassic;
    d.m_Eipu.first.first_chk = 1;
    d.m_Eipu.kehlbalken[0].chk = 1;
    d.m_Eipu.first.first_tvl.SetValue(3.0);
    d.m_Eipu.first.first_VerExist_l = 1;
    ASSERT_TRUE(d.WriteDocument(doc.doc));
    const int h = doc.Child("detail_0");
    EXPECT_EQ(TRELM_DoesAttributeExist(h, "BemAuf"), 0);
    // the notch the document holds on the left, the classic 2 cm where it holds none
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(h, "tvl"), 3.0);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(h, "tvr"), bClassic ? 2.0 : 0.0);
    EXPECT_EQ(TRELM_DoesAttributeExist(h, "rechneAnker_li"), bClassic ? 1 : 0);
    const int purlin = TRELM_FindFirstChild(h, "Firstpfette");
    if (bClassic) {
      EXPECT_EQ(TRELM_GetInt(h, "rechneAnker_li"), 1);
      EXPECT_EQ(TRELM_GetInt(h, "horizontal"), 0);
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(purlin, "b"), 20.0);
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(purlin, "h"), 24.0);
    }
    EXPECT_EQ(TRELM_GetInt(purlin, "Exist"), 1);
    EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(h, "Firstlasche"), "Exist"), 0);
    EXPECT_EQ(std::string(TRELM_GetString(doc.Child("detail_1"), "Name")), "Decke 1 links");
    EXPECT_EQ(std::string(TRELM_GetString(doc.Child("detail_2"), "Name")), "Decke 1 rechts");
  }
}

TEST(RoofDetails, HipFootPointTakesTheHipInclination)
{
  RoofDoc doc;
  CDachData d;
  FillRoof(d, 5);
  d.m_Eipu.fuss.fuss_chk = 1;
  d.m_Eipu.fuss.FusspktTyp = 1;
  ASSERT_TRUE(d.WriteDocument(doc.doc));
  ASSERT_EQ(TRELM_GetInt(doc.Input(), "Anzahl_Detail"), 1);
  const int h = doc.Child("detail_0");
  EXPECT_EQ(TRELM_GetInt(h, "Index"), 6);
  EXPECT_EQ(std::string(TRELM_GetString(h, "Name")), "Fußpunkt");
  // lh 3, lwt 4, hh 5: arctan(5 / √(3² + 4²)) = arctan(1) = 45°
  EXPECT_NEAR(TRELM_GetDouble(h, "Alpha_Sp"), 45.0, 1e-12);
  EXPECT_NE(TRELM_FindFirstChild(h, "Fusspfette"), 0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(h, "a2"), 30.0);
}

// The valley's details take the valley line's pitch as the calculation's static system does:
// atan(h_n / L), L = l_h / sin β the plan length of the valley line, β = atan(l_h / (l_n / sin a
// + l_h / tan a)) its angle to the main roof's eaves. Only a 90° valley with equal runs gives
// L = l_n / sin(a/2).
TEST(RoofDetails, ValleyInclination)
{
  struct Case
  {
    double lh, ln, hn, a, alpha;
  };
  const Case cases[] = {
      // equal runs at 90°: β = 45°, L = 4 √2 = 5.65685, atan(3 / 5.65685) = 27.9384°
      {4.0, 4.0, 3.0, 90.0, 27.93835},
      // unequal runs at 90°: β = atan(5 / 4) = 51.340°, L = √(5² + 4²) = 6.40312,
      // atan(3 / 6.40312) = 25.1041° (not atan(3 / (4 / sin 45°)) = 27.9384°)
      {5.0, 4.0, 3.0, 90.0, 25.10409},
      // 105° with unequal runs: l_n / sin a = 5.5 / 0.965926 = 5.69402, l_h / tan a = 3.5 / −3.73205
      // = −0.93782, β = atan(3.5 / 4.75620) = 36.3487°, L = 3.5 / sin β = 5.90520,
      // atan(3 / 5.90520) = 26.9318° (not atan(3 / (5.5 / sin 52.5°)) = 23.4000°)
      {3.5, 5.5, 3.0, 105.0, 26.93178},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    RoofDoc doc;
    CDachData d;
    FillRoof(d, 6);
    DACH_KehlType& k = d.m_Syst.kehl;
    k.lh.SetValue(c.lh);
    k.ln.SetValue(c.ln);
    k.hn.SetValue(c.hn);
    k.a.SetValue(c.a);
    d.m_Eipu.fuss.fuss_chk = 1;
    d.m_Eipu.zwischen.zwischen_chk = 1;
    ASSERT_TRUE(d.WriteDocument(doc.doc));
    const std::vector<Detail> details = Details(doc);
    ASSERT_GE(details.size(), 2u);
    const int foot = doc.Child("detail_0");
    EXPECT_EQ(std::string(TRELM_GetString(foot, "Name")), "Auskl. Fuß");
    EXPECT_EQ(TRELM_GetInt(foot, "calc"), 3);
    EXPECT_NEAR(TRELM_GetDouble(foot, "Alpha_Sp"), c.alpha, 1e-4);
    // the intermediate support's detail and the single points' rafters take the same pitch
    EXPECT_NEAR(TRELM_GetDouble(doc.Child("detail_1"), "Alpha_Sp"), c.alpha, 1e-4);
    double left = 0.0, right = 0.0;
    d.GetRafterPitches(left, right);
    EXPECT_NEAR(left * 180.0 / M_PI, c.alpha, 1e-4);
    EXPECT_NEAR(right * 180.0 / M_PI, c.alpha, 1e-4);
  }
}

// A detail's member goes to the connection module with the strengths of the material it names,
// never with those stored for an earlier one. A purlin renamed GL24h but holding the values of C24
// (f_c,0,k 21, f_v,k 4 N/mm², ρ_k 350 kg/m³, solid timber "NH") is written with those of GL24h
// (EN 14080 Table 5: f_c,0,g,k 24, f_v,g,k 3.5 N/mm², ρ_g,k 385 kg/m³, glulam "BS"), in either
// form. In the classic form a purlin that names no material takes the roof's timber; one that
// names C24 keeps it under a glulam roof (the document's value stands) with C24's catalogue
// values. A material the catalogue does not hold (the user's own) keeps the values stored with it.
TEST(RoofDetails, APurlinOfAnotherMaterialTakesThatMaterialsStrengths)
{
  struct Case
  {
    bool classic;
    const char *roof, *purlin;
    double fc0k, fvk, rho;
    const char* art;
  };
  const Case cases[] = {
      {true, "GL24h", "", 24.0, 3.5, 385.0, "BS"},
      {true, "GL24h", "GL24h", 24.0, 3.5, 385.0, "BS"},
      {false, "C24", "GL24h", 24.0, 3.5, 385.0, "BS"},
      {true, "GL24h", "C24", 21.0, 4.0, 350.0, "NH"},
      {true, "Eiche nach Gutachten", "C24", 21.0, 4.0, 350.0, "NH"},
      {false, "C24", "Eiche nach Gutachten", 21.0, 4.0, 350.0, "NH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.roof) + " / " + c.purlin);
    RoofDoc doc;
    CDachData d;
    FillRoof(d, 2, 32);
    d.m_Steu.eipu = c.classic;
    d.m_Quer.material = c.roof;
    d.m_Eipu.fuss.fuss_chk = 1;
    d.m_Eipu.fuss.FusspktTyp = 1;
    CBauteil& purlin = d.m_Eipu.fuss.bauteil[DACH_PFETTE_L];
    purlin.Mat = c.purlin;
    purlin.Art = "NH";
    purlin.ZulDruckP = 21.0;
    purlin.ZulSchub = purlin.ZulScher = 4.0;
    purlin.rho = 350.0;
    ASSERT_TRUE(d.WriteDocument(doc.doc));
    const int h = TRELM_FindFirstChild(doc.Child("detail_0"), "Fusspfette");
    ASSERT_NE(h, 0);
    EXPECT_EQ(std::string(TRELM_GetString(h, "Mat")), *c.purlin ? c.purlin : c.roof);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(h, "ZulDruckP"), c.fc0k);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(h, "ZulSchub"), c.fvk);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(h, "rho"), c.rho);
    EXPECT_EQ(std::string(TRELM_GetString(h, "Art")), c.art);
  }
}

TEST(RoofDetails, SingleRafterSupportsAreLetteredFromB)
{
  RoofDoc doc;
  CDachData d;
  FillRoof(d, 0);
  d.m_Syst.SupportList.push_back(Support(1, 3, 3.0, "X"));
  d.m_Eipu.zwischen.zwischen_chk = 1;
  ASSERT_TRUE(d.WriteDocument(doc.doc));
  const std::vector<Detail> details = Details(doc);
  ASSERT_EQ(details.size(), 3u);  // two intermediate supports and the ridge support
  EXPECT_EQ(details[0].ext, "Lager B");
  EXPECT_EQ(details[1].ext, "Lager C");
  EXPECT_EQ(details[2].ext, "Lager D");
  EXPECT_EQ(details[0].name, "Lager B");  // "desc" B at 2.0
  EXPECT_EQ(details[1].name, "Lager X");
  EXPECT_EQ(details[2].name, "Lager C");
  EXPECT_EQ(details[2].index, 10);
}

TEST(RoofDetails, HeaderByDesignCode)
{
  for (int norm : {5, 14, 32, 4}) {
    RoofDoc doc;
    CDachData d;
    FillRoof(d, 3, norm);
    d.m_Steu.eipu = false;
    d.m_Eipu.Nachweis = 1;
    d.m_Eipu.first.first_chk = 1;
    ASSERT_TRUE(d.WriteDocument(doc.doc));
    const int h = doc.Child("detail_0");
    EXPECT_EQ(TRELM_DoesAttributeExist(h, "norm"), (norm == 32 || norm == 4) ? 1 : 0) << norm;
    EXPECT_EQ(TRELM_DoesAttributeExist(h, "NAD"), (norm == 32 || norm == 4) ? 1 : 0) << norm;
    EXPECT_EQ(TRELM_DoesAttributeExist(h, "nutzklasse"), norm == 5 ? 0 : 1) << norm;
    EXPECT_EQ(TRELM_DoesAttributeExist(h, "Nachweis"), norm == 5 ? 0 : 1) << norm;
    if (norm == 32) {
      EXPECT_EQ(TRELM_GetInt(h, "norm"), 2);
      EXPECT_EQ(TRELM_GetInt(h, "NAD"), 1);
      EXPECT_EQ(TRELM_GetInt(h, "Nachweis"), 1);
      EXPECT_EQ(TRELM_GetInt(h, "eipu"), 0);
      EXPECT_NE(TRELM_FindFirstChild(h, "GruppeFi"), 0);
    }
    if (norm == 4) {
      EXPECT_EQ(TRELM_GetInt(h, "norm"), 1);
    }
    EXPECT_EQ(std::string(TRELM_GetString(h, "progname")), "DOZA");
  }
}

// ---- Results

namespace
{
int Curve(int parent, const char* name, int dataLength, const std::vector<float>& data)
{
  const int c = TRELM_AddChildElement(parent, name);
  TRELM_SetString(c, "title", name);
  TRELM_SetInt(c, "type", 2);
  TRELM_SetInt(c, "dataLength", dataLength);
  TRELM_SetBinData(c, "data", static_cast<int>(data.size() * 4), data.data(), 1);
  return c;
}

int Load(int lasten, int einw, const char* desc, int bauteil, const char* richtg, double qa)
{
  const int l = TRELM_AddChildElement(lasten, "last");
  TRELM_SetInt(l, "einw", einw);
  TRELM_SetString(l, "einwDesc", desc);
  TRELM_SetInt(l, "bauteil", bauteil);
  TRELM_SetInt(l, "art", 1);
  TRELM_SetString(l, "richtg", richtg);
  TRELM_SetDouble(l, "qa", qa);
  TRELM_SetDouble(l, "qe", qa);
  TRELM_SetDouble(l, "xl", 2.5);
  return l;
}

const DACH_ResultType::ResultTable* Table(const DACH_ResultType& r, int code)
{
  for (const auto& t : r.tables)
    if (t.nCode == code)
      return &t;
  return nullptr;
}
}  // namespace

TEST(RoofResults, SampleResultIsReadIntoTheModel)
{
  RoofDoc doc;
  const int input = TRELM_AddChildElement(doc.Root(), "input");
  TRELM_SetInt(TRELM_AddChildElement(input, "steu"), "dachtyp", 3);
  TRELM_SetString(TRELM_AddChildElement(input, "detail_0"), "extName", "Firstpunkt");
  const int result = TRELM_AddChildElement(doc.Root(), "result");
  TRELM_SetString(result, "message", "Berechnung ok");
  const int zl = TRELM_AddChildElement(result, "ZustandsLinien");
  const int ext = TRELM_AddChildElement(zl, "Extremals");
  TRELM_SetString(ext, "title", "Extremal");
  const int n = TRELM_AddChildElement(ext, "N");
  TRELM_SetString(n, "title", "N");
  TRELM_SetString(n, "unit", "-");
  // "dataLength" claims 5 points, the data holds 2 (and 4 bytes more)
  Curve(n, "spl", 5, {1.25f, -3.4f, 2.1f, 2.5f, -1.0f, 0.5f, 9.0f});
  Curve(n, "k1", 0, {});
  const int zus = TRELM_AddChildElement(ext, "Bemessung_Zusatz");
  TRELM_SetString(zus, "title", "leer");
  const int einw = TRELM_AddChildElement(zl, "Einw");
  TRELM_SetString(einw, "title", "LF 1");
  const int wz = TRELM_AddChildElement(einw, "wz");
  TRELM_SetString(wz, "unit", "mm");
  Curve(wz, "spr", 1, {0.0f, 1.0f, 2.0f});
  const int lasten = TRELM_AddChildElement(result, "lasten");
  Load(lasten, 1, "G", 1, "SGZ", 1.0);
  Load(lasten, 2, "", 2, "sgx", 2.0);
  Load(lasten, 2, "W", 5, "FLS", 3.0);
  Load(lasten, 0, "kaputt", 1, "SGZ", 4.0);
  Load(lasten, 100000000, "kaputt", 1, "SGZ", 5.0);
  Load(lasten, 1, "G2", 1, "XYZ", 6.0);
  const int tirsks = TRELM_AddChildElement(result, "tirsks");
  const int t1 = TRELM_AddChildElement(tirsks, "tirsk");
  TRELM_SetString(t1, "hInput", "input\\detail_0");
  TRELM_SetString(t1, "hResult", "result\\d0");
  TRELM_SetInt(t1, "Index", 1);
  const int d0 = TRELM_AddChildElement(result, "d0");
  for (double v : {0.4, 0.87, 0.2})
    TRELM_SetDouble(TRELM_AddChildElement(d0, "result"), "Value", v);
  const int t2 = TRELM_AddChildElement(tirsks, "tirsk");
  TRELM_SetString(t2, "hInput", "input\\gibtsnicht");
  TRELM_SetString(t2, "hResult", "result\\gibtsnicht");

  CDachData d;
  d.ReadRoofResults(doc.Root(), doc.doc);
  const DACH_ResultType& r = d.m_Result;
  EXPECT_EQ(r.strMessage, "Berechnung ok");
  EXPECT_TRUE(r.bStateLines);

  // the extremal set: N with one curve of the two points the data holds
  EXPECT_TRUE(r.extremal.bPresent);
  const DACH_ResultType::ResultCurve& spl = r.extremal.diagrams[0].curves[0];
  ASSERT_EQ(spl.points.size(), 2u);
  EXPECT_EQ(spl.points[1].x, 2.5f);
  EXPECT_EQ(spl.points[1].zmax, 0.5f);
  EXPECT_FALSE(r.extremal.diagrams[0].curves[2].bPresent);  // "dataLength" 0
  EXPECT_TRUE(r.extremal.extra.empty());  // a "Bemessung_Zusatz" without curves
  const auto* curve = Table(r, 0x1100000 | 0x100 | 0x10000);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->strPath, "Zustandslinien\\Extremal\\Normalkraft\\Sparren links");
  ASSERT_EQ(curve->rows.size(), 2u);
  EXPECT_EQ(curve->rows[0][0], "(x,zmin,zmax)");
  EXPECT_EQ(curve->rows[0][1], "(1.25m, -3.40, 2.10)");
  EXPECT_EQ(curve->nIcon, 520);
  EXPECT_EQ(Table(r, 0x1100000 | 0x100 | 0x40000), nullptr);
  ASSERT_NE(Table(r, 0x1100000 | 0x2000), nullptr);  // the group of the additional diagrams
  // the set of action 1 holds only a deflection: no set table, but its diagram and curve are read
  ASSERT_EQ(r.actionSets.size(), 1u);
  EXPECT_FALSE(r.actionSets[0].bPresent);
  EXPECT_EQ(Table(r, 0x1200001), nullptr);
  ASSERT_NE(Table(r, 0x1200001 | 0x800 | 0x20000), nullptr);
  EXPECT_EQ(Table(r, 0x1200001 | 0x800 | 0x20000)->rows[0][1], "(0.00m, 1.00mm, 2.00mm)");

  // loads: the damaged action numbers are skipped
  ASSERT_EQ(r.loads.size(), 4u);
  ASSERT_EQ(r.actions.size(), 2u);
  EXPECT_EQ(r.actions[0].strText, "G2");  // the later text names the action
  ASSERT_EQ(r.actions[0].loads[0].size(), 2u);
  EXPECT_EQ(r.actions[0].loads[0][1].richtg, 0);
  ASSERT_EQ(r.actions[1].loads[1].size(), 1u);
  EXPECT_DOUBLE_EQ(r.actions[1].loads[1][0].qa, -2.0);  // horizontal on the right rafter
  EXPECT_EQ(r.actions[1].loads[1][0].richtg, 2);
  EXPECT_EQ(r.actions[1].strText, "W");
  const auto* load = Table(r, (0x2200000 | 0x100 | 0x10000) + 1);
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->strPath, "Lasten\\G2\\Sparren links\\Last 1");
  ASSERT_EQ(load->rows.size(), 8u);
  EXPECT_EQ(load->rows[0][1], "Linienlast");
  EXPECT_EQ(load->rows[1][1], "vertikal (SGZ)");
  EXPECT_EQ(load->rows[3][1], "2.50 m");
  EXPECT_EQ(load->rows[4][1], "1.00 kN/m");

  // connections: the largest utilisation, and a name for a path that leads nowhere
  ASSERT_EQ(r.connections.size(), 2u);
  EXPECT_DOUBLE_EQ(r.connections[0].dMaxUtilisation, 0.87);
  const auto* c1 = Table(r, 0x3000001);
  ASSERT_NE(c1, nullptr);
  EXPECT_EQ(c1->strPath, "Einzelpunkte\\Firstpunkt");
  EXPECT_EQ(c1->rows[0][1], "0.87");
  EXPECT_EQ(Table(r, 0x3000002)->strPath, "Einzelpunkte\\Einzelpunkt 2");
  EXPECT_EQ(Table(r, 0x3000002)->rows[0][1], "0.00");
}

TEST(RoofResults, NoResultElementEmptiesTheModel)
{
  RoofDoc doc;
  CDachData d;
  d.m_Result.strMessage = "alt";
  d.m_Result.tables.resize(3);
  d.ReadRoofResults(doc.Root(), doc.doc);
  EXPECT_TRUE(d.m_Result.strMessage.IsEmpty());
  EXPECT_TRUE(d.m_Result.tables.empty());
}

TEST(RoofResults, TableContextFollowsTheLastOne)
{
  DACH_ResultType r;
  r.AddResultTable(1, "a", {}, 519, 0, "ctx");
  r.AddResultTable(2, "b", {}, 520, 0, "");
  EXPECT_EQ(r.tables[1].strContext, "ctx");
}

TEST(RoofResults, ExtraOutputPointsWithoutTheirElement)
{
  RoofDoc doc;
  const int input = TRELM_AddChildElement(doc.Root(), "input");
  DACH_DetailSchnittgroessenType d;
  d.bauteil = {2, 3};
  d.wert = {CDouble(1.0), CDouble(2.0)};
  ReadDetailForces(d, input);
  ASSERT_EQ(d.bauteil.size(), 1u);
  EXPECT_EQ(d.bauteil[0], -1);
  EXPECT_DOUBLE_EQ(d.wert[0].GetValue(), 0.0);

  const int e = TRELM_AddChildElement(input, "Detailschnittgroessen");
  TRELM_SetInt(e, "fuerAuflager", 1);
  TRELM_SetInt(TRELM_AddChildElement(e, "Anderes"), "Bauteil", 9);
  const int s = TRELM_AddChildElement(e, "Stelle");
  TRELM_SetInt(s, "Bauteil", 2);
  TRELM_SetDouble(s, "Wert", -0.5);
  ReadDetailForces(d, input);
  EXPECT_TRUE(d.fuerAuflager);
  ASSERT_EQ(d.bauteil.size(), 1u);
  EXPECT_EQ(d.bauteil[0], 2);
  EXPECT_DOUBLE_EQ(d.wert[0].GetValue(), -0.5);
}

TEST(RoofDocument, OlderReinforcementIndicesAreKeptInsideTheirLists)
{
  RoofDoc doc;
  const int input = OldDocument(doc, "2012.00", "H3");
  TRELM_SetInt(TRELM_AddChildElement(input, "steu"), "dachtyp", 2);
  const int quer = TRELM_AddChildElement(input, "quer");
  const int z = TRELM_AddChildElement(quer, "querZus");
  TRELM_SetInt(z, "art", 2);
  TRELM_SetInt(z, "bauteil", 1);
  // no fastener group, only the indices of those days, far outside any list
  const int vm = TRELM_AddChildElement(z, "verbMittel");
  TRELM_SetInt(vm, "indexTyp", 50);
  TRELM_SetInt(vm, "indexName", 99);
  CDachData d;
  d.ReadDocument(doc.doc);
  ASSERT_EQ(d.m_Quer.zusatz.size(), 1u);
  const CVerbind& v = d.m_Quer.zusatz[0].verbMittel;
  EXPECT_GE(v.Typ, 0);
  EXPECT_LE(v.Typ, std::max(0, static_cast<int>(v.m_arrKinds.GetSize()) - 1));
  EXPECT_GE(v.Durchm, 0);
  EXPECT_LE(v.Durchm, std::max(0, static_cast<int>(v.m_arrSizes.GetSize()) - 1));
  // and the roof saves whole
  EXPECT_TRUE(d.WriteDocument(doc.doc));
}

// A key the loads need that documents before version 13.879 did not have (the load standard
// "NormEC"): missing from such a document it is no fault (its converter gives it, and the
// calculation lists that), missing from a document of today it is one, named with what it takes.
TEST(RoofDocument, AKeyOlderDocumentsLackIsMissingOnlyFromNewerOnes)
{
  const int doc = TRELM_CreateDoc("root");
  const int last = TRELM_AddChildElement(TRELM_AddChildElement(TRELM_GetRootElement(doc), "input"), "last");
  for (const char* key : {"schneeZone", "iWindZone", "windGelKat"})
    TRELM_SetInt(last, key, 1);
  for (const char* key : {"schneeGelaendeH", "windBauH", "windHausL"})
    TRELM_SetDouble(last, key, 8.0);
  EXPECT_TRUE(DachFindInputFaults(doc, 1, 13.5, true).errors.empty());
  const std::vector<CString> errors = DachFindInputFaults(doc, 1, DACH_DOCUMENT_VERSION, true).errors;
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_STREQ(errors[0], "Lastnorm (input/last/NormEC) fehlt, erwartet Code 0 oder 1 (0 DIN 1055, 1 EN 1991)");
  TRELM_CloseDoc(doc);
}

// A section that must stand once, repeated: named with its count, found in one walk over the
// input's children.
TEST(RoofDocument, ARepeatedSectionIsNamedWithItsCount)
{
  const int doc = TRELM_CreateDoc("root");
  const int input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  TRELM_AddChildElement(input, "eipu");
  TRELM_AddChildElement(input, "detail_0");
  TRELM_AddChildElement(input, "detail_1");
  EXPECT_STREQ(DachRepeatedElement(doc), "");
  for (int i = 0; i < 2; ++i)
    TRELM_AddChildElement(input, "eipu");
  EXPECT_STREQ(DachRepeatedElement(doc), "Das Element input/eipu steht 3-mal in der Position, es darf nur einmal "
                                         "stehen; nicht gerechnet, nichts geändert");
  TRELM_CloseDoc(doc);
}

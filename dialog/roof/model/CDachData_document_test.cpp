#include "CDachData.h"

#include "DachDocumentSections.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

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

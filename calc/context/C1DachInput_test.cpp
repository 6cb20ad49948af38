// The roof input holder read from position documents written here through the document store,
// with the element and attribute names the roof writer of the dialog library uses.
#include "C1DachInput.h"

#include "C1BemessungDIN1052.h"
#include "C1BemessungEC5.h"
#include "C1BemessungStahl.h"
#include "C1Exception.h"
#include "C1Exception_test_support.h"
#include "C1Ostrel.h"
#include "CalcFolderTest.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace
{
int Add(int parent, const char* name)
{
  return TRELM_AddChildElement(parent, name);
}

void Mate(int parent, const char* name, const char* art,
          std::initializer_list<std::pair<const char*, double>> values)
{
  const int objekt = Add(Add(parent, "material"), "objekt");
  TRELM_SetString(objekt, "Name", name);
  for (const auto& [key, value] : values) {
    const int e = Add(objekt, "Eigenschaft");
    TRELM_SetString(e, "Kurzname", key);
    TRELM_SetDouble(e, "Wert01", value);
  }
  if (art) {
    const int e = Add(objekt, "Eigenschaft");
    TRELM_SetString(e, "Kurzname", "Art");
    TRELM_SetString(e, "Wert01", art);
  }
}

class C1DachInputTest : public CalcFolderTest
{
protected:
  C1DachInputTest() : CalcFolderTest("dachinput") {}
  void TearDown() override
  {
    for (int doc : m_docs)
      TRELM_CloseDoc(doc);
    CalcFolderTest::TearDown();
  }

  // An empty roof position document of the given version; returns the "input" element.
  int NewDoc(double version = 2016.0)
  {
    m_doc = TRELM_CreateDoc((m_dir / "Dach.vkx").c_str());
    m_docs.push_back(m_doc);
    const int root = TRELM_GetRootElement(m_doc);
    TRELM_SetString(root, "progname", "DACH");
    TRELM_SetString(root, "modulename", "");
    TRELM_SetDouble(root, "version", version);
    m_info = Add(root, "info");
    m_input = Add(root, "input");
    return m_input;
  }

  // The control section and the standard of "info".
  int Steu(int dachtyp, int berart = 1, int norm = 32, int laendercode = 0)
  {
    TRELM_SetInt(m_info, "norm", norm);
    TRELM_SetInt(m_info, "laendercode", laendercode);
    const int steu = Add(m_input, "steu");
    TRELM_SetInt(steu, "dachtyp", dachtyp);
    TRELM_SetInt(steu, "berart", berart);
    return steu;
  }

  int Bauteil(int syst, int art, double l, double h, double alpha, double lku = 0.0)
  {
    const int b = Add(syst, "bauteil");
    TRELM_SetInt(b, "art", art);
    TRELM_SetString(b, "desc", art == 1 ? "Sparren links" : "Bauteil");
    TRELM_SetDouble(b, "l", l);
    TRELM_SetDouble(b, "lku", lku);
    TRELM_SetDouble(b, "lko", 0.0);
    TRELM_SetDouble(b, "h", h);
    TRELM_SetDouble(b, "alpha", alpha);
    TRELM_SetInt(b, "firstgelenk", 1);
    TRELM_SetInt(b, "kehlbalkenAussteifend", 1);
    TRELM_SetInt(b, "aufhaengung", 0);
    return b;
  }

  int Lager(int bauteil, int art, double x, int vertikal, int horizontal, double cv = 0.0)
  {
    const int l = Add(bauteil, "lager");
    TRELM_SetInt(l, "art", art);
    TRELM_SetString(l, "desc", "A");
    TRELM_SetDouble(l, "x", x);
    TRELM_SetInt(l, "vertikal", vertikal);
    TRELM_SetInt(l, "horizontal", horizontal);
    TRELM_SetString(l, "artdesc", "Fußpunkt");
    TRELM_SetDouble(l, "feder_cv", cv);
    TRELM_SetDouble(l, "feder_ch", 0.0);
    TRELM_SetDouble(l, "ausb", 1.7);
    return l;
  }

  int Quer()
  {
    const int q = Add(m_input, "quer");
    const std::pair<const char*, double> v[] = {
        {"lb", 8},  {"ld", 20}, {"rb", 8},  {"rd", 20},   {"k1b", 6},   {"k1d", 16},
        {"k2b", 6}, {"k2d", 14}, {"t", 3.0}, {"e", 0.8},   {"k1nt", 2},  {"k2nt", 0},
        {"min_ld", 0}, {"min_rd", 14}, {"min_k1d", 0}, {"min_k2d", 0}, {"lbK", 0}, {"ldK", 16},
        {"rbK", 0}, {"rdK", 0}};
    for (const auto& [k, val] : v)
      TRELM_SetDouble(q, k, val);
    Mate(q, "C24", "NH",
         {{"E0", 11000}, {"G", 690}, {"gamma", 4.2}, {"fmk", 24}, {"ft0k", 14}, {"ft90k", 0.4},
          {"fc0k", 21}, {"fc90k", 2.5}, {"fvk", 4.0}, {"gamma_mg", 1.3}, {"gamma_ma", 1.0}});
    return q;
  }

  C1DachInput& Read()
  {
    m_ostrel = std::make_unique<C1Ostrel>("", "", m_doc, 0, 0, 0);
    m_holder = std::make_unique<C1DachInput>(m_ostrel.get());
    m_holder->ReadAll();
    return *m_holder;
  }

  std::vector<int> m_docs;
  int m_doc = 0, m_info = 0, m_input = 0;
  std::unique_ptr<C1Ostrel> m_ostrel;
  std::unique_ptr<C1DachInput> m_holder;
};
}  // namespace

TEST_F(C1DachInputTest, DefaultsOfAnEmptyHolder)
{
  NewDoc();
  C1Ostrel o("", "", m_doc, 0, 0, 0);
  C1DachInput in(&o);
  EXPECT_EQ(in.nPage, 1);
  EXPECT_EQ(in.m_dE, 1.0);
  EXPECT_EQ(in.m_dT, 1.0);
  EXPECT_EQ(in.m_nBauteile + in.m_bLast + in.m_nQuer + in.m_nQuerZus + in.m_nLastBreiten +
                in.m_nZusLasten,
            0);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(in.zulF_Feld[i], 300.0);
    EXPECT_EQ(in.zulF_Kragarm[i], 150.0);
    EXPECT_EQ(in.zulF_Kehlbalken1[i], 150.0);
    EXPECT_EQ(in.zulF_Kehlbalken2[i], 150.0);
  }
  const KombBeiwerteDef& k = in.m_KombBeiwerte;
  EXPECT_EQ(k.iArt, 3);
  EXPECT_EQ(k.GetName(1), "Wohnhaus");
  EXPECT_EQ(k.GetName(5), "Schneelasten");
  EXPECT_EQ(k.GetName(6), "alle anderen Lasten");
  EXPECT_EQ(k.GetPsi(4, 1), 0.6);
  EXPECT_EQ(k.GetPsi(3, 3), 0.8);
  EXPECT_EQ(k.GetPsi(50, 1), 0.0);
  EXPECT_TRUE(k.GetName(7).IsEmpty());
  EXPECT_EQ(k.gamma_g_unguenstig, 1.35);
  EXPECT_EQ(k.gamma_g_guenstig, 1.0);
  EXPECT_EQ(k.gamma_q_unguenstig, 1.5);
  EXPECT_EQ(k.gamma_q_guenstig, 0.0);
  EXPECT_EQ(k.gamma_g_sup_equ, 1.1);
  EXPECT_EQ(k.gamma_g_inf_equ, 0.9);
  EXPECT_EQ(in.m_Mate1988.Name, "NH II");
  EXPECT_EQ(in.m_MateEC5.Name, "S 10");
  EXPECT_EQ(in.m_Ausg.protSyst, 1);
  EXPECT_EQ(in.m_Ausg.protLastGen, 0);
  EXPECT_EQ(in.m_Ausg.skizze3d, 0);
  EXPECT_EQ(in.m_Eipu.VmArt[0], "Nägel");
  EXPECT_EQ(in.m_Eipu.VmBez[4], "Ng 34/80");
  EXPECT_EQ(in.m_Eipu.FusspktVerReihe, "Strong-Tie SPF");
  EXPECT_EQ(in.m_Texte.schneeKlima, 5);
  EXPECT_EQ(in.m_Texte.schneeCest, 2.3);
  EXPECT_EQ(in.m_Texte.windGelKat, 3);
  EXPECT_EQ(in.m_Brand[0].t, 60.0);
  EXPECT_EQ(in.m_Brand[0].beta, 0.8);
  EXPECT_EQ(in.m_Quer[0].nWerte, 81);
  ASSERT_NE(in.m_pBemEC5, nullptr);
  ASSERT_NE(in.m_pBemDIN18800, nullptr);
  EXPECT_EQ(in.m_pBemDIN4114->Bemetyp, 5);
  EXPECT_EQ(in.Dump(nullptr), 1);
}

TEST_F(C1DachInputTest, StandardKindsResetTheFactors)
{
  KombBeiwerteDef k;
  k.Namen[8] = "Eigene";
  k.Werte[8][1] = 0.42;
  k.SetNorm(2);
  EXPECT_EQ(k.Werte[8][1], 0.42);  // categories 7 to 49 stay
  EXPECT_EQ(k.GetName(8), "Eigene");
  k.SetNorm(1);
  for (int c = 0; c < 50; ++c)
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(k.Werte[c][j], 1.0);
  EXPECT_EQ(k.GetName(1), "Wohnhaus");
  EXPECT_EQ(k.gamma_g_unguenstig, 1.0);
  EXPECT_EQ(k.gamma_q_guenstig, 0.0);
  EXPECT_EQ(k.iArt, 0);
}

TEST_F(C1DachInputTest, MissingChapters)
{
  NewDoc();
  Steu(2);
  EXPECT_EQ(Thrown([&] { Read(); }), "Kapitel SYST fehlt");

  NewDoc();
  Steu(2);
  Bauteil(Add(m_input, "syst"), 1, 4.0, 3.0, 36.87);
  EXPECT_EQ(Thrown([&] { Read(); }), "Kapitel QUER fehlt");

  // cross-sections come before the material
  NewDoc();
  Steu(2);
  Bauteil(Add(m_input, "syst"), 1, 4.0, 3.0, 36.87);
  Add(m_input, "quer");
  EXPECT_EQ(Thrown([&] { Read(); }), "Kapitel MATE fehlt");

  NewDoc();
  Steu(2, 1, 99);
  EXPECT_EQ(Thrown([&] { Read(); }), "Eingaben: keine gültige Norm definiert");

  const int doc = TRELM_CreateDoc((m_dir / "leer.vkx").c_str());
  m_docs.push_back(doc);
  m_doc = doc;
  EXPECT_EQ(Thrown([&] { Read(); }), "In xml-Eingabedatei input-Knoten nicht vorhanden");
}

// A rafter roof ("Sparrendach") of two rafters with foot and ridge supports.
TEST_F(C1DachInputTest, RafterRoof)
{
  NewDoc(2016.0);
  TRELM_SetString(m_input, "freeText", "Pos. 1");
  TRELM_SetInt(m_input, "nPage", 7);
  const int steu = Steu(2, 1, 32, 0);
  TRELM_SetInt(steu, "drovik", 1);
  TRELM_SetInt(steu, "skizze2d", 0);
  TRELM_SetString(steu, "skizze2d_datei", "a.emf");
  const int norm = Add(steu, "norm");
  TRELM_SetDouble(norm, "zulF_Feld1", 200.0);
  TRELM_SetDouble(norm, "zulF_Kragarm2", 100.0);
  TRELM_SetInt(norm, "berechneDubi0", 1);
  TRELM_SetInt(norm, "nutzKlasse", 1);
  TRELM_SetInt(norm, "kcrIrrevant", 1);
  const int brand = Add(norm, "brand");
  TRELM_SetInt(brand, "brandKlasse", 0);
  TRELM_SetDouble(brand, "beta", 0.7);
  TRELM_SetDouble(brand, "modus", 0.0);
  TRELM_SetInt(brand, "brandSeiten", 6);
  TRELM_SetString(brand, "brandseitenDesc", "3-seitig");
  TRELM_SetDouble(brand, "k3", 2.0);
  const int ausg = Add(m_input, "ausg");
  TRELM_SetInt(ausg, "protSyst", 0);
  TRELM_SetInt(ausg, "protKomb", 1);
  const int syst = Add(m_input, "syst");
  const int b1 = Bauteil(syst, 1, 4.0, 3.0, 36.86989765, 0.5);
  Lager(b1, 1, 0.0, 1, 1);
  Lager(b1, 3, 2.0, 0, 0, 0.6);
  const int b2 = Bauteil(syst, 2, 4.0, 3.0, 36.86989765);
  Lager(b2, 1, 0.0, 1, 0);
  const int quer = Quer();
  const int last = Add(m_input, "last");
  TRELM_SetDouble(last, "g_l", 0.55);
  TRELM_SetDouble(last, "ga_3_l", 0.25);
  TRELM_SetDouble(last, "sk", 0.85);
  TRELM_SetDouble(last, "windBauH", 8.0);
  TRELM_SetInt(last, "NormEC", 101);
  TRELM_SetDouble(last, "schneeCe", 250.0);
  TRELM_SetDouble(last, "schneeCt", 0.01);
  // the zone's name follows its code, whatever text the document keeps
  TRELM_SetInt(last, "iWindZone", 1);
  TRELM_SetString(last, "windZoneDesc", "Zone 4");
  const int lb = Add(last, "lasteinzugsBreite");
  TRELM_SetInt(lb, "bauteil", 1);
  TRELM_SetDouble(lb, "xa", 0.5);
  TRELM_SetDouble(lb, "xl", 2.0);
  TRELM_SetInt(lb, "iBreite", 3);
  // a load width without its code carries the full rafter spacing (code 2), never none (0)
  const int lb2 = Add(last, "lasteinzugsBreite");
  TRELM_SetInt(lb2, "bauteil", 2);
  TRELM_SetDouble(lb2, "xl", 1.0);
  const int zl = Add(last, "zusatzLast");
  TRELM_SetInt(zl, "art", 2);
  TRELM_SetInt(zl, "bauteil", 2);
  TRELM_SetDouble(zl, "qa", 1.5);
  TRELM_SetDouble(zl, "qe", 2.5);
  TRELM_SetString(zl, "einwArtDesc", "Schnee");
  const int lu = Add(m_input, "lastUeberlagerung");
  TRELM_SetInt(lu, "version", 1);
  const int sb = Add(lu, "sicherheitsbeiwerte");
  TRELM_SetDouble(sb, "gamma_g_unguenstig", 1.35);
  TRELM_SetDouble(sb, "gamma_g_guenstig", 1.0);
  TRELM_SetDouble(sb, "gamma_q_unguenstig", 1.5);
  TRELM_SetDouble(sb, "gamma_q_guenstig", 0.0);
  TRELM_SetDouble(sb, "gamma_a", 1.0);
  const int kb = Add(sb, "kombinationsbeiwerte");
  TRELM_SetString(kb, "name", "Nutzlast Kat. A");
  TRELM_SetDouble(kb, "psi0", 0.7);
  TRELM_SetDouble(kb, "psi1", 0.5);
  TRELM_SetDouble(kb, "psi2", 0.3);
  // a steel and a timber reinforcement, and one with "art" 0 that does not count
  const int z0 = Add(quer, "querZus");
  TRELM_SetInt(z0, "art", 0);
  const int zs = Add(quer, "querZus");
  TRELM_SetInt(zs, "art", 1);
  TRELM_SetInt(zs, "bauteil", 1);
  TRELM_SetDouble(zs, "xa", 1.0);
  TRELM_SetDouble(zs, "xl", 2.0);
  TRELM_SetDouble(zs, "z", 12.0);
  const int vm = Add(zs, "verbMittel");
  TRELM_SetString(vm, "typ", "Bolzen");
  TRELM_SetString(vm, "name", "M12");
  TRELM_SetDouble(vm, "R", 8.5);
  TRELM_SetDouble(vm, "gamma_m", 1.3);
  Mate(zs, "S235", nullptr, {{"fyk", 235}, {"gamma_m", 1.0}, {"E", 210000}});
  const int profil = Add(zs, "profil");
  TRELM_SetInt(profil, "Ptyp", 0);
  TRELM_SetString(profil, "profName", "IPE 160");
  TRELM_SetDouble(profil, "A", 20.1);
  TRELM_SetDouble(profil, "Azz", 869.0);
  TRELM_SetDouble(profil, "Ayy", 68.3);
  const int blech = Add(profil, "blech");
  TRELM_SetDouble(blech, "bo", 8.2);
  TRELM_SetDouble(blech, "bu", 8.2);
  TRELM_SetDouble(blech, "to", 0.74);
  TRELM_SetDouble(blech, "tu", 0.74);
  TRELM_SetDouble(blech, "hs", 14.52);
  TRELM_SetDouble(blech, "ts", 0.5);
  TRELM_SetDouble(blech, "r0", 0.9);
  const int zh = Add(quer, "querZus");
  TRELM_SetInt(zh, "art", 2);
  TRELM_SetDouble(zh, "b", 6.0);
  TRELM_SetDouble(zh, "d", 12.0);
  Mate(zh, "GL24h", "BS", {{"E0", 11500}, {"fmk", 24}});
  const int eipu = Add(m_input, "eipu");
  TRELM_SetInt(eipu, "first_chk", 1);
  TRELM_SetString(eipu, "first_geschenk2", "Ng");
  TRELM_SetString(eipu, "first_geschenk3", "34/80");
  TRELM_SetInt(eipu, "first_anz", 0);
  TRELM_SetString(eipu, "k1_ak_geschenk2", "ng");
  TRELM_SetString(eipu, "k1_ak_geschenk3", "34/80");
  TRELM_SetInt(eipu, "k1_ak_anz", 3);
  const int det = Add(m_input, "Detailschnittgroessen");
  TRELM_SetInt(det, "fuerAuflager", 1);
  const int st = Add(det, "Stelle");
  TRELM_SetDouble(st, "Wert", 1.25);
  TRELM_SetDouble(st, "Bauteil", 2.0);

  const C1DachInput& in = Read();
  EXPECT_EQ(in.freeText, "Pos. 1");
  EXPECT_EQ(in.nPage, 7);
  EXPECT_EQ(in.m_dVersion, 2016.0);
  EXPECT_EQ(in.m_iDachtyp, 3);
  EXPECT_EQ(in.m_iBerArt, 1);
  EXPECT_EQ(in.m_iBemetyp, 3);
  EXPECT_EQ(in.m_iArtKomb, 2);
  EXPECT_EQ(in.m_iLaendercode, 1);
  EXPECT_TRUE(in.m_bDrovik);
  EXPECT_EQ(in.m_Ausg.protSyst, 0);
  EXPECT_EQ(in.m_Ausg.protKomb, 1);
  EXPECT_EQ(in.m_Ausg.protQuer, 0);  // read from "ausg", where it is missing
  EXPECT_EQ(in.m_Ausg.skizze2d, 0);
  EXPECT_EQ(in.m_Ausg.skizze2d_datei, "a.emf");
  EXPECT_EQ(in.zulF_Feld[1], 200.0);
  EXPECT_EQ(in.zulF_Kragarm[2], 100.0);
  EXPECT_TRUE(in.berechneDubi[0]);
  EXPECT_TRUE(in.kriechen[0]);
  EXPECT_TRUE(in.kriechen[1]);
  EXPECT_FALSE(in.kriechen[2]);
  EXPECT_EQ(in.nutzKlasse, 2);
  EXPECT_TRUE(in.kcrIrrevant);
  EXPECT_EQ(in.FaktorEGSog, 1.0);
  EXPECT_EQ(in.m_Brand[0].t, 30.0);
  EXPECT_EQ(in.m_Brand[0].beta, 0.7);
  EXPECT_EQ(in.m_Brand[0].modus, 0);
  EXPECT_EQ(in.m_Brand[0].brandSeiten, 6);
  EXPECT_EQ(in.m_Brand[0].brandseitenDesc, "3-seitig");

  ASSERT_EQ(in.m_nBauteile, 8);
  const C1DachInput::BauteilDef& r1 = in.m_Bauteile[1];
  EXPECT_EQ(r1.art, 1);
  EXPECT_EQ(r1.desc, "Sparren links");
  EXPECT_NEAR(r1.lges, 4.5, 1e-12);
  EXPECT_NEAR(r1.ls, 4.5 / 0.8, 1e-6);  // pitch 3:4
  ASSERT_EQ(r1.Auflager.GetSize(), 2);
  EXPECT_EQ(r1.Auflager[0].artDesc, "Fußpunkt");
  EXPECT_EQ(r1.Auflager[0].ausb, 1);
  EXPECT_TRUE(r1.Auflager[1].vertikal);  // the spring of 0.6 fixes the direction
  const C1DachInput::BauteilDef& r2 = in.m_Bauteile[2];
  ASSERT_EQ(r2.Auflager.GetSize(), 2);
  EXPECT_EQ(r2.Auflager[1].desc, "C");
  EXPECT_EQ(r2.Auflager[1].art, 2);
  EXPECT_EQ(r2.Auflager[1].x, 4.0);
  EXPECT_EQ(in.m_Bauteile[7].art, 0);

  // cross-sections
  EXPECT_EQ(in.m_nQuer, 8);
  EXPECT_EQ(in.m_dT, 3.0);
  EXPECT_EQ(in.m_dE, 0.8);
  EXPECT_EQ(in.m_Quer[1].W(1), 8.0);
  EXPECT_EQ(in.m_Quer[1].W(2), 20.0);
  EXPECT_EQ(in.m_Quer[1].tKerbe, 0.0);
  EXPECT_EQ(in.m_Quer[2].tKerbe, 3.0);
  EXPECT_EQ(in.m_Quer[1].hMin, 12.0);  // 4 · t
  EXPECT_EQ(in.m_Quer[3].hMin, 14.0);
  EXPECT_EQ(in.m_Quer[5].W(1), 8.0);   // "lbK" 0 takes "lb"
  EXPECT_EQ(in.m_Quer[5].W(2), 16.0);
  EXPECT_EQ(in.m_Quer[7].nTeile, 2);
  EXPECT_EQ(in.m_Quer[8].nTeile, 1);
  EXPECT_EQ(in.m_Quer[4].Bemetyp, 3);
  EXPECT_EQ(in.m_Quer[4].Nachweis, 1);
  EXPECT_EQ(in.m_Quer[4].e, 0.8);
  // material of the German annex: E0,05 = 2/3 E0 for solid timber
  EXPECT_EQ(in.m_MateEC5.Name, "C24");
  EXPECT_EQ(in.m_MateEC5.Art, "NH");
  EXPECT_NEAR(in.m_MateEC5.E0_05, 11000.0 * 2 / 3, 1e-9);
  EXPECT_NEAR(in.m_MateEC5.G_05, 690.0 * 2 / 3, 1e-9);
  EXPECT_EQ(in.m_MateEC5.fvk, 4.0);

  // loads
  EXPECT_EQ(in.m_bLast, 1);
  EXPECT_EQ(in.m_Texte.g_l, 0.55);
  EXPECT_EQ(in.m_Texte.ga_l[3], 0.25);
  EXPECT_EQ(in.m_Texte.sk, 0.85);
  EXPECT_EQ(in.m_Texte.NormEC, 0);
  EXPECT_EQ(in.m_Texte.schneeCe, 1.0);
  EXPECT_EQ(in.m_Texte.schneeCt, 0.01);
  EXPECT_EQ(in.m_Texte.windZoneDesc, "Zone 2");
  ASSERT_EQ(in.m_nLastBreiten, 2);
  EXPECT_EQ(in.m_LastBreiten[0].iBreite, 3.0);
  EXPECT_EQ(in.m_LastBreiten[0].xl, 2.0);
  EXPECT_EQ(in.m_LastBreiten[1].iBreite, 2.0);
  ASSERT_EQ(in.m_nZusLasten, 1);
  EXPECT_EQ(in.m_ZusLasten[0].bauteil, 2);
  EXPECT_EQ(in.m_ZusLasten[0].qe, 2.5);
  EXPECT_EQ(in.m_ZusLasten[0].einwArtDesc, "Schnee");
  EXPECT_EQ(in.m_KombBeiwerte.GetName(1), "Nutzlast Kat. A");
  EXPECT_EQ(in.m_KombBeiwerte.GetPsi(1, 2), 0.5);
  EXPECT_EQ(in.m_KombBeiwerte.GetName(2), "Versammlungsraum");

  // reinforcements
  ASSERT_EQ(in.m_nQuerZus, 2);
  const C1DachInput::QuerZusDef& s = in.m_QuerZus[0];
  EXPECT_EQ(s.art, 1);
  EXPECT_EQ(s.pBem, in.m_pBemEC3);
  EXPECT_EQ(s.verbMittel, "Bolzen M12");
  EXPECT_EQ(s.R, 8.5);
  ASSERT_NE(s.pQuer, nullptr);
  EXPECT_EQ(s.pQuer->Bemetyp, 2);
  EXPECT_EQ(s.pQuer->xe, 3.0);
  EXPECT_EQ(s.pQuer->hz, 12.0);
  EXPECT_EQ(s.pQuer->iQuer, 3);
  EXPECT_EQ(s.pQuer->iProf, 1);
  EXPECT_EQ(s.pQuer->Name, "IPE 160");
  EXPECT_NEAR(s.pQuer->W(12), 16.0, 1e-12);
  EXPECT_EQ(s.pQuer->Iy, 869.0);
  EXPECT_EQ(s.pQuer->iSeite, 2);
  EXPECT_EQ(in.m_pBemEC3->m_Mate.fyk, 235.0);
  EXPECT_EQ(in.m_pBemEC3->m_Mate.gamma_m3, 1.0);
  const C1DachInput::QuerZusDef& h = in.m_QuerZus[1];
  EXPECT_EQ(h.pBem, in.m_pBemEC5);
  EXPECT_EQ(h.pQuer->W(2), 12.0);
  EXPECT_EQ(h.pQuer->iSeite, 1);
  EXPECT_EQ(in.m_pBemEC5->m_Mate.Name, "GL24h");
  EXPECT_NEAR(in.m_pBemEC5->m_Mate.E0_05, 11500.0 * 5 / 6, 1e-9);

  // single points
  EXPECT_TRUE(in.m_Eipu.first_chk);
  EXPECT_EQ(in.m_Eipu.VmArt[0], "Nägel");
  EXPECT_EQ(in.m_Eipu.VmBez[0], "Ng 34/80");
  EXPECT_EQ(in.m_Eipu.VmAnz[0], 1);
  EXPECT_EQ(in.m_Eipu.VmArt[2], "ng ");
  EXPECT_EQ(in.m_Eipu.VmBez[3], "34/80 mm");
  EXPECT_EQ(in.m_Eipu.VmAnz[3], 3);
  EXPECT_TRUE(in.m_Detail.fuerAuflager);
  ASSERT_EQ(in.m_Detail.Bauteil.GetSize(), 1);
  EXPECT_EQ(in.m_Detail.Wert[0], 1.25);
  EXPECT_EQ(in.m_Detail.Bauteil[0], 4);  // no first collar beam: moved to the second
}

// A collar-beam roof with both collar beams hung and a tie: hanger k is h_k long (the collar
// beam lies h_k below the ridge), the tie spans both rafters.
TEST_F(C1DachInputTest, CollarBeamRoofWithHangersAndTie)
{
  NewDoc(2016.0);
  Steu(3, 1, 4);
  const int syst = Add(m_input, "syst");
  TRELM_SetDouble(syst, "zugBand_EModul", 210000.0);
  TRELM_SetDouble(syst, "zugBand_Flaeche", 2.0);
  Lager(Bauteil(syst, 1, 4.0, 3.0, 36.87), 1, 0.0, 1, 1);
  Bauteil(syst, 2, 4.0, 3.0, 36.87);
  TRELM_SetInt(Bauteil(syst, 3, 1.9, 1.5, 0.0), "aufhaengung", 1);
  TRELM_SetInt(Bauteil(syst, 4, 1.2, 0.9, 0.0), "aufhaengung", 1);
  Quer();
  const C1DachInput& in = Read();
  EXPECT_EQ(in.m_iDachtyp, 4);
  EXPECT_EQ(in.m_iBemetyp, 9);
  const C1DachInput::BauteilDef& h1 = in.m_Bauteile[5];
  EXPECT_EQ(h1.art, 5);
  EXPECT_EQ(h1.desc, "Aufhängung 1");
  EXPECT_EQ(h1.l, 1.5);
  EXPECT_EQ(h1.lges, 1.5);
  EXPECT_EQ(h1.ls, 1.5);
  EXPECT_EQ(h1.lku + h1.lko + h1.alpha, 0.0);
  EXPECT_EQ(in.m_Bauteile[6].l, 0.9);
  EXPECT_EQ(in.m_Bauteile[7].desc, "Zugband");
  EXPECT_EQ(in.m_Bauteile[7].l, 8.0);
  // sections 9 and 10 for the hangers, 11 for the tie of the same axial stiffness
  ASSERT_EQ(in.m_nQuer, 11);
  EXPECT_EQ(in.m_Quer[9].W(1), 10.0);
  EXPECT_EQ(in.m_Quer[10].W(2), 10.0);
  const double a = std::sqrt(2.0 * 210000.0 / 11000.0);
  EXPECT_NEAR(in.m_Quer[11].W(1), a, 1e-12);
  EXPECT_NEAR(in.m_Quer[11].W(2), a, 1e-12);
  EXPECT_EQ(in.m_Quer[11].Bemetyp, 9);
  // DIN 1052 reads its material with E0,05 = 2/3 E0 for "N..." kinds
  EXPECT_NEAR(in.m_Mate2004.E0_05, 11000.0 * 2 / 3, 1e-9);
}

// A hip rafter with a square plan corner (lwt = lwf = lh = 4 m): β = 45°, the rafter's plan
// length is 4 / sin 45° = 5.657 m, its overhang 0.5 / sin 45° = 0.707 m.
TEST_F(C1DachInputTest, HipRafter)
{
  NewDoc(2016.0);
  Steu(5, 1, 3, 2);
  const int syst = Add(m_input, "syst");
  const int b = Bauteil(syst, 0, 0.0, 0.0, 0.0);
  TRELM_SetDouble(b, "lh", 4.0);
  TRELM_SetDouble(b, "lwt", 4.0);
  TRELM_SetDouble(b, "lwf", 4.0);
  TRELM_SetDouble(b, "hh", 3.0);
  TRELM_SetDouble(b, "lkh", 0.5);
  Lager(b, 1, 2.0, 1, 1);
  Lager(b, 2, 4.5, 1, 0);  // 4.5 / sin 45° = 6.36 > 1.001 · 5.657: dropped
  const int quer = Quer();
  TRELM_SetDouble(quer, "e", 0.7);
  const int last = Add(m_input, "last");
  TRELM_SetDouble(last, "windBauH", 8.0);
  const int zl = Add(last, "zusatzLast");
  TRELM_SetInt(zl, "bauteil", 3);
  const C1DachInput& in = Read();
  EXPECT_EQ(in.m_iDachtyp, 6);
  EXPECT_EQ(in.m_iLaendercode, 0);  // plain Eurocode
  EXPECT_EQ(in.m_nBauteile, 1);
  const C1DachInput::BauteilDef& r = in.m_Bauteile[1];
  EXPECT_EQ(r.art, 1);
  EXPECT_NEAR(in.m_dBeta, M_PI / 4, 1e-8);
  EXPECT_NEAR(r.l, 4.0 * std::sqrt(2.0), 1e-8);
  EXPECT_NEAR(r.lku, 0.5 * std::sqrt(2.0), 1e-8);
  EXPECT_EQ(r.h, 3.0);
  const double lges = 4.5 * std::sqrt(2.0);
  EXPECT_NEAR(r.lges, lges, 1e-8);
  EXPECT_NEAR(r.ls, lges * std::sqrt(1 + 9.0 / 32.0), 1e-7);
  EXPECT_NEAR(r.alpha, std::atan(3.0 / (4.0 * std::sqrt(2.0))) * 180 / M_PI, 1e-6);
  ASSERT_EQ(r.Auflager.GetSize(), 1);
  EXPECT_NEAR(r.Auflager[0].x, 2.0 * std::sqrt(2.0), 1e-8);
  EXPECT_EQ(in.m_nQuer, 6);
  EXPECT_EQ(in.m_dE, 1.0);  // no spacing for hip and valley rafters
  EXPECT_EQ(in.m_ZusLasten[0].bauteil, 1);
  // without the German annex E0,05 is 2/3 E0 unless the kind begins with "B"
  EXPECT_NEAR(in.m_MateEC5.E0_05, 11000.0 * 2 / 3, 1e-9);
}

// A material file's own 5 % modulus (C24: E0,05 = 7400 N/mm², EN 338) is taken as it stands,
// with and without the German annex; a missing G0,05 falls back on 2/3 of G = 690 N/mm².
TEST_F(C1DachInputTest, MaterialFivePercentValues)
{
  for (int norm : {32, 3}) {
    NewDoc(2016.0);
    Steu(5, 1, norm, 0);
    const int b = Bauteil(Add(m_input, "syst"), 0, 0.0, 0.0, 0.0);
    TRELM_SetDouble(b, "lh", 4.0);
    TRELM_SetDouble(b, "lwt", 4.0);
    TRELM_SetDouble(b, "lwf", 4.0);
    TRELM_SetDouble(b, "hh", 3.0);
    Lager(b, 1, 0.0, 1, 1);
    Lager(b, 2, 4.0, 1, 0);
    const int objekt =
        TRELM_FindFirstChild(TRELM_FindFirstChild(Quer(), "material"), "objekt");
    const int e = Add(objekt, "Eigenschaft");
    TRELM_SetString(e, "Kurzname", "E005");
    TRELM_SetDouble(e, "Wert01", 7400.0);
    const C1DachInput& in = Read();
    EXPECT_EQ(in.m_iLaendercode, norm == 32 ? 1 : 0);
    EXPECT_EQ(in.m_MateEC5.E0_05, 7400.0) << norm;
    EXPECT_NEAR(in.m_MateEC5.G_05, 690.0 * 2 / 3, 1e-9) << norm;
  }
}

TEST_F(C1DachInputTest, ImpossibleHipGeometry)
{
  NewDoc();
  Steu(5);
  const int b = Bauteil(Add(m_input, "syst"), 1, 0, 0, 0);
  TRELM_SetDouble(b, "lh", 4.0);
  TRELM_SetDouble(b, "lwt", 4.0);
  TRELM_SetDouble(b, "lwf", 4.0);
  TRELM_SetDouble(b, "hh", 0.0);
  EXPECT_EQ(Thrown([&] { Read(); }), "System ist unzulässig");
}

TEST_F(C1DachInputTest, DamagedDocumentsAreRefused)
{
  // a notch deeper than 0.9 of the depth
  NewDoc();
  Steu(2);
  Bauteil(Add(m_input, "syst"), 1, 4, 3, 36.87);
  TRELM_SetDouble(Quer(), "t", 18.5);
  EXPECT_EQ(Thrown([&] { Read(); }), "Die vorgegebene Aufklauung ist zu groß");

  // an old document naming a deflection slot outside the five
  NewDoc(2014.0);
  const int steu = Steu(2);
  TRELM_SetInt(Add(steu, "norm"), "lastkombDubi", 7);
  Bauteil(Add(m_input, "syst"), 1, 4, 3, 36.87);
  Quer();
  EXPECT_EQ(Thrown([&] { Read(); }), "Unzulässiger Wert lastkombDubi=7 in Kapitel STEU");

  // a component number outside the eight slots
  NewDoc();
  Steu(2);
  Bauteil(Add(m_input, "syst"), 9, 4, 3, 36.87);
  EXPECT_EQ(Thrown([&] { Read(); }), "Bauteil mit unzulässiger Nummer art=9 in Kapitel SYST");

  // eleven reinforcements
  NewDoc();
  Steu(2);
  Bauteil(Add(m_input, "syst"), 1, 4, 3, 36.87);
  const int quer = Quer();
  for (int i = 0; i < 11; ++i)
    TRELM_SetInt(Add(quer, "querZus"), "art", 2);
  EXPECT_EQ(Thrown([&] { Read(); }), "Es sind zuviele Zusatzquerschnitte definert worden");
}

// Older documents: the text standard up to version 13.79, the load defaults before 13.879.
TEST_F(C1DachInputTest, OlderDocuments)
{
  NewDoc(13.5);
  const int steu = Add(m_input, "steu");
  TRELM_SetInt(steu, "dachtyp", 0);
  TRELM_SetInt(steu, "berart", 0);
  TRELM_SetString(steu, "norm", "din 1052 - 1988");
  const int norm = Add(steu, "norm");
  TRELM_SetInt(norm, "lastkombDubi", 2);
  TRELM_SetDouble(norm, "zulF_Feld", 250.0);
  TRELM_SetInt(norm, "kriechen", 1);
  Bauteil(Add(m_input, "syst"), 1, 4, 3, 36.87);
  const int quer = Add(m_input, "quer");
  TRELM_SetDouble(quer, "lb", 8);
  Mate(quer, "NH II", nullptr, {{"sigma_b", 10.0}, {"gamma", 0.0}, {"tau_q", 0.9}});
  const int last = Add(m_input, "last");
  TRELM_SetDouble(last, "windBauH", 8.0);
  TRELM_SetDouble(last, "schneeAbminTraufe", 0.8);
  TRELM_SetDouble(last, "schneeCest", 5.0);
  TRELM_SetInt(last, "NormEC", 7);
  const int lu = Add(m_input, "lastUeberlagerung");
  const int sb = Add(lu, "sicherheitsbeiwerte");
  TRELM_SetString(Add(sb, "kombinationsbeiwerte"), "name", "übersprungen");
  const int k2 = Add(sb, "kombinationsbeiwerte");
  TRELM_SetString(k2, "name", "Kategorie 1");
  TRELM_SetDouble(k2, "psi0", 0.9);
  const C1DachInput& in = Read();
  EXPECT_EQ(in.m_iBemetyp, 6);
  EXPECT_EQ(in.m_iArtKomb, 1);
  EXPECT_EQ(in.m_iBerArt, 2);
  EXPECT_EQ(in.m_iDachtyp, 1);
  EXPECT_EQ(in.m_nBauteile, 1);
  // design code 6 writes the single old limit into slot 0
  EXPECT_EQ(in.zulF_Feld[0], 250.0);
  EXPECT_TRUE(in.berechneDubi[0]);
  EXPECT_FALSE(in.berechneDubi[2]);
  EXPECT_EQ(in.m_Mate1988.gamma, 5.0);
  EXPECT_EQ(in.m_Mate1988.sigma_bHZ, 12.5);
  EXPECT_NEAR(in.m_Mate1988.tau_qHZ, 1.125, 1e-12);
  EXPECT_EQ(in.m_Texte.schneeAbminTraufe, 0.8);  // read from 13.389 on
  EXPECT_EQ(in.m_Texte.schneeCest, 2.3);
  EXPECT_EQ(in.m_Texte.NormEC, 0);
  EXPECT_EQ(in.m_KombBeiwerte.GetName(1), "Kategorie 1");
  EXPECT_EQ(in.m_KombBeiwerte.GetPsi(1, 1), 0.9);
  // the permissible-stress kind sets every factor to 1
  EXPECT_EQ(in.m_KombBeiwerte.GetPsi(2, 1), 1.0);
  EXPECT_EQ(in.m_KombBeiwerte.gamma_g_unguenstig, 0.0);  // read, the document has none
  // calculation kind 2: the depths of sections 1 to 4 are designed, no reinforcements read
  EXPECT_EQ(in.m_Quer[1].W(2), 0.0);
  EXPECT_EQ(in.m_Quer[1].Nachweis, 2);
  EXPECT_EQ(in.m_nQuerZus, 0);
}

// A valley rafter of an older document (before 2011) always rests on a load-bearing ridge
// purlin and takes no load width of the other side; its height is hn + dhn.
TEST_F(C1DachInputTest, ValleyRafterOfAnOlderDocument)
{
  NewDoc(2010.0);
  Steu(6, 1, 32);
  const int b = Bauteil(Add(m_input, "syst"), 1, 0, 0, 0);
  TRELM_SetDouble(b, "lh", 4.0);
  TRELM_SetDouble(b, "ln", 3.0);
  TRELM_SetDouble(b, "hn", 2.0);
  TRELM_SetDouble(b, "dhn", 1.0);
  TRELM_SetDouble(b, "a", 45.0);
  TRELM_SetDouble(b, "lkh", 0.5);
  TRELM_SetInt(b, "FirstpfetteTragend", 0);
  TRELM_SetDouble(b, "LastBreiteAndereSeite", 2.5);
  Quer();
  const C1DachInput& in = Read();
  EXPECT_EQ(in.m_iDachtyp, 7);
  EXPECT_TRUE(in.FirstpfetteTragend);
  EXPECT_EQ(in.LastBreiteAndereSeite, 0.0);
  EXPECT_EQ(in.hh, 3.0);
  EXPECT_EQ(in.m_Bauteile[1].h, 2.0);
  EXPECT_GT(in.m_Bauteile[1].l, 0.01);
  EXPECT_EQ(in.m_nBauteile, 1);
}

// Up to version 13.79 the standard is the text of "steu", from 13.80 the number of "info".
TEST_F(C1DachInputTest, StandardByDocumentVersion)
{
  for (const double version : {13.79, 13.80}) {
    NewDoc(version);
    const int steu = Steu(2, 1, 4, 0);
    TRELM_SetString(steu, "norm", "EC5");
    C1Ostrel o("", "", m_doc, 0, 0, 0);
    C1DachInput in(&o);
    in.ReadInput();
    in.ReadSteu();
    EXPECT_EQ(in.m_iBemetyp, version < 13.795 ? 3 : 9) << version;
  }
}

namespace
{
// One site of the snow and wind input: the codes and dimensions, the stored values and their
// marks (-1: none, a document of a version before the mark).
struct Site
{
  int schneeZone = 2;
  double hoehe = 200.0;
  double sk = 0.85;
  int skEigen = -1;
  int iWindZone = 1, windGelKat = 3;
  double bauH = 8.0;
  double q = 0.65;
  int qEigen = -1;
};
}  // namespace

// s_k and q follow the site inputs at every calculation unless the document marks the value as
// the user's own, under EN 1991 with the German annex:
// - DIN EN 1991-1-3/NA: zone 1 s_k = 0.19 + 0.91 ((A + 140) / 760)² ≥ 0.65, zone 2
//   0.25 + 1.91 (…)² ≥ 0.85, zone 3 0.31 + 2.91 (…)² ≥ 1.10: zone 3 at 200 m
//   0.31 + 2.91 · 0.200139 = 0.8924 → 1.10; zone 2 at 400 m 0.25 + 1.91 · 0.504848 = 1.214259;
//   zone 1 at 600 m 0.19 + 0.91 · 0.948061 = 1.052735; zone 2 at 200 m 0.632 → 0.85;
// - DIN EN 1991-1-4/NA Table NA.B.3 (mixed profiles up to 25 m): zone 4 inland up to 10 m 0.95,
//   zone 2 inland 10 to 18 m 0.80, 18 to 25 m 0.90, zone 2 coast up to 10 m 0.85; above 25 m the
//   inland mixed profile 1.7 q_b (z/10)^0.37: zone 2 at 30 m 0.39 · 1.7 · 3^0.37 = 0.39 · 1.7 · 1.501533 = 0.995516.
// A value without a mark above the standard's (1.50) was chosen and stays; one at or below it
// (0 among them) follows the site. A marked own value stays, 0 too.
TEST_F(C1DachInputTest, SnowAndWindFollowTheSiteInputs)
{
  struct Case
  {
    const char* what;
    Site site;
    double sk, skNorm;
    bool skEigen;
    double q, qNorm;
    bool qEigen;
  };
  auto site = [](auto&& edit) {
    Site s;
    edit(s);
    return s;
  };
  const Case cases[] = {
      {"unchanged", Site{}, 0.85, 0.85, false, 0.65, 0.65, false},
      {"zone 3", site([](Site& s) { s.schneeZone = 4; }), 1.10, 1.10, false, 0.65, 0.65, false},
      {"zone 2 at 400 m", site([](Site& s) { s.hoehe = 400.0; }), 1.214259, 1.214259, false, 0.65, 0.65, false},
      {"zone 1 at 600 m", site([](Site& s) { s.schneeZone = 0, s.hoehe = 600.0; }), 1.052735, 1.052735, false,
       0.65, 0.65, false},
      {"wind zone 4", site([](Site& s) { s.iWindZone = 3; }), 0.85, 0.85, false, 0.95, 0.95, false},
      {"12 m", site([](Site& s) { s.bauH = 12.0; }), 0.85, 0.85, false, 0.80, 0.80, false},
      {"25 m", site([](Site& s) { s.bauH = 25.0; }), 0.85, 0.85, false, 0.90, 0.90, false},
      {"30 m", site([](Site& s) { s.bauH = 30.0; }), 0.85, 0.85, false, 0.995516, 0.995516, false},
      {"coast", site([](Site& s) { s.windGelKat = 1; }), 0.85, 0.85, false, 0.85, 0.85, false},
      {"0 unmarked", site([](Site& s) { s.sk = 0.0, s.q = 0.0; }), 0.85, 0.85, false, 0.65, 0.65, false},
      {"higher unmarked", site([](Site& s) { s.sk = 1.5, s.q = 1.2; }), 1.5, 0.85, true, 1.2, 0.65, true},
      {"marked computed", site([](Site& s) { s.sk = 1.5, s.skEigen = 0, s.q = 1.2, s.qEigen = 0; }), 0.85, 0.85,
       false, 0.65, 0.65, false},
      {"own lower", site([](Site& s) { s.sk = 0.6, s.skEigen = 1, s.q = 0.5, s.qEigen = 1; }), 0.6, 0.85, true,
       0.5, 0.65, true},
      {"own 0", site([](Site& s) { s.sk = 0.0, s.skEigen = 1, s.q = 0.0, s.qEigen = 1; }), 0.0, 0.85, true, 0.0,
       0.65, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewDoc();
    Steu(2);
    Bauteil(Add(m_input, "syst"), 1, 4, 3, 36.87);
    Quer();
    const int last = Add(m_input, "last");
    const Site& s = c.site;
    TRELM_SetInt(last, "NormEC", 1);
    TRELM_SetInt(last, "NormNAD", 1);
    TRELM_SetInt(last, "schneeZone", s.schneeZone);
    TRELM_SetDouble(last, "schneeGelaendeH", s.hoehe);
    TRELM_SetDouble(last, "sk", s.sk);
    TRELM_SetInt(last, "iWindZone", s.iWindZone);
    TRELM_SetInt(last, "windGelKat", s.windGelKat);
    TRELM_SetDouble(last, "windBauH", s.bauH);
    TRELM_SetDouble(last, "q", s.q);
    if (s.skEigen >= 0)
      TRELM_SetInt(last, "skEigen", s.skEigen);
    if (s.qEigen >= 0)
      TRELM_SetInt(last, "qEigen", s.qEigen);
    const C1DachInput::InputTexteDef& t = Read().m_Texte;
    EXPECT_NEAR(t.sk, c.sk, 5e-7);
    EXPECT_NEAR(t.skNorm, c.skNorm, 5e-7);
    EXPECT_EQ(t.skEigen, c.skEigen);
    EXPECT_NEAR(t.q, c.q, 5e-7);
    EXPECT_NEAR(t.qNorm, c.qNorm, 5e-7);
    EXPECT_EQ(t.qEigen, c.qEigen);
  }
}

// A code that is none of the page's lists is refused with its name, never calculated as no snow
// or no wind; so is a value the site inputs cannot give where it is needed.
TEST_F(C1DachInputTest, ZoneCodesOutsideTheTablesAreRefused)
{
  struct Case
  {
    const char* key;
    int value;
    const char* text;
  };
  const Case cases[] = {
      {"schneeZone", 5, "Schneelastzone: Code 5 ist keiner der Tabelle (0 bis 4)"},
      {"schneeZone", -1, "Schneelastzone: Code -1 ist keiner der Tabelle (0 bis 4)"},
      {"iWindZone", 4, "Windzone: Code 4 ist keiner der Tabelle (0 bis 3)"},
      {"windGelKat", 6, "Geländekategorie: Code 6 ist keiner der Tabelle (0 bis 5)"},
      {"NormNAD", 2, "Nationales Dokument: Code 2 ist keiner der Tabelle (0 bis 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    NewDoc();
    Steu(2);
    Bauteil(Add(m_input, "syst"), 1, 4, 3, 36.87);
    Quer();
    const int last = Add(m_input, "last");
    TRELM_SetInt(last, "NormEC", 1);
    TRELM_SetInt(last, "NormNAD", 1);
    TRELM_SetDouble(last, "schneeGelaendeH", 200.0);
    TRELM_SetDouble(last, "windBauH", 8.0);
    TRELM_SetInt(last, c.key, c.value);
    EXPECT_EQ(Thrown([&] { Read(); }), c.text);
  }
  // the Eurocode's own list of terrain categories has five
  NewDoc();
  Steu(2);
  Bauteil(Add(m_input, "syst"), 1, 4, 3, 36.87);
  Quer();
  int last = Add(m_input, "last");
  TRELM_SetInt(last, "NormEC", 1);
  TRELM_SetInt(last, "NormNAD", 0);
  TRELM_SetInt(last, "windGelKat", 5);
  TRELM_SetDouble(last, "schneeGelaendeH", 200.0);
  TRELM_SetDouble(last, "windBauH", 8.0);
  EXPECT_EQ(Thrown([&] { Read(); }), "Geländekategorie: Code 5 ist keiner der Tabelle (0 bis 4)");
  // no building height: q cannot be had from the site, and no own value stands for it
  NewDoc();
  Steu(2);
  Bauteil(Add(m_input, "syst"), 1, 4, 3, 36.87);
  Quer();
  last = Add(m_input, "last");
  TRELM_SetDouble(last, "schneeGelaendeH", 200.0);
  TRELM_SetInt(last, "iWindZone", 1);
  EXPECT_EQ(Thrown([&] { Read(); }), "Böengeschwindigkeitsdruck: aus Windzone 2, Gebäudehöhe 0.00 m nicht zu ermitteln");
}

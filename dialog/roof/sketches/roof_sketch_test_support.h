// Helpers of the roof-sketch tests: roofs and hip rafters set up in code, the shipped examples read
// from the build's examples folder, and a private registry for every test.
#pragma once

#include "CDachData.h"
#include "HipRafterSketchRecords.h"
#include "PlavoxRender.h"
#include "RoofSketchRecords.h"

#include <trelm.h>

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Every test on a private, empty registry, so that the colour settings are the defaults.
class RoofSketchTest : public ::testing::Test
{
protected:
  RoofSketchTest()
      : registry("OSTREL_REGISTRY", (dir / "registry.xml").c_str()),
        ploven("PLOVEN_SETTINGS", (dir / "ploven.ini").c_str()), home("HOME", (dir / "home").c_str())
  {
    std::filesystem::create_directories(dir / "home");
  }
  TempFolder dir;
  ScopedEnv registry, ploven, home;
};

// A roof of the type with its sections given (the check of given sections on).
inline void MakeRoof(CDachData& d, int roofType)
{
  d.SetDefaults();
  d.m_Steu.dachtyp = roofType;
  d.m_Steu.grafik.berart = 1;
}

// A rafter (member 1 or 2) of span l, height h and cantilevers; the slope as the dialog enters it.
inline void SetRafter(CDachData& d, int member, double l, double h, double lku = 0, double lko = 0)
{
  DACH_BauteilType& b = d.m_Syst.bauteil[member - 1];
  b.exist = true;
  b.l = l;
  b.h = h;
  b.lku = lku;
  b.lko = lko;
  b.alpha = l != 0 ? std::atan(h / l) * 57.29577951308232 : 90.0;
}

// Sections in cm: rafters b × d on both sides.
inline void SetRafterSections(CDachData& d, double b, double depth)
{
  d.m_Quer.lb = b, d.m_Quer.ld = depth, d.m_Quer.rb = b, d.m_Quer.rd = depth;
}

// A collar beam (member 3 or 4) h below the ridge, b × d cm.
inline void SetCollar(CDachData& d, int member, double h, double b, double depth, int hanger = 0)
{
  DACH_BauteilType& c = d.m_Syst.bauteil[member - 1];
  c.exist = true;
  c.h = h;
  c.aufhaengung = hanger;
  if (member == 3)
    d.m_Quer.k1b = b, d.m_Quer.k1d = depth;
  else
    d.m_Quer.k2b = b, d.m_Quer.k2d = depth;
}

// A collar-beam roof of two 5 m rafters of the given height, 8/20 cm, collar beam 1 at 2 m, 8/16 cm.
inline void MakeCollarRoof(CDachData& d, double height, int roofType = 3)
{
  MakeRoof(d, roofType);
  SetRafter(d, 1, 5, height);
  SetRafter(d, 2, 5, height);
  SetRafterSections(d, 8, 20);
  SetCollar(d, 3, 2, 8, 16);
}

// Appends a support to the roof's list and to its member's list, as the document gives them.
inline void AddSupport(CDachData& d, int member, int art, double x, int vertical = 1, int horizontal = 0)
{
  DACH_LagerType s;
  s.bauteil = member;
  s.art = art;
  s.x = x;
  s.vertikal = vertical;
  s.horizontal = horizontal;
  d.m_Syst.SupportList.push_back(s);
  d.DistributeSupports();
}

inline void AddLoad(CDachData& d, int member, int art, int direction, double xa, double xl, double qa, double qe)
{
  DACH_ZusatzLastType z;
  z.bauteil = member;
  z.art = art;
  z.richtg = direction;
  z.xa = xa;
  z.xl = xl;
  z.qa = qa;
  z.qe = qe;
  d.m_Last.zusatz.push_back(z);
}

inline std::string ExamplePath(const std::string& name)
{
  return std::string(OSTREL_BUILD_ROOT) + "/examples/" + name;
}

// A shipped example read as the preview would read it; the document is closed again unsaved.
inline std::unique_ptr<CDachData> ReadExample(const std::string& name)
{
  auto d = std::make_unique<CDachData>();
  const int doc = TRELM_OpenDoc(ExamplePath(name).c_str());
  EXPECT_NE(doc, 0) << name;
  if (!doc)
    return d;
  d->m_hDoc = doc;
  d->ReadDocument(doc);
  d->m_hDoc = 0;
  TRELM_CloseDoc(doc);
  return d;
}

// A case of a table of annotation records: a roof set up in code, and the values and texts the
// record is to hold.
template <class Record> struct RecordCase
{
  const char* name;
  std::function<void(CDachData&)> setup;
  std::vector<std::pair<double Record::*, double>> values;
  std::vector<std::pair<CString Record::*, const char*>> texts;
};

// Sets up each case's roof, collects its record and compares the fields (values within the
// tolerance).
template <class Record, std::size_t N, class Collect>
void ExpectRecordCases(const RecordCase<Record> (&cases)[N], Collect collect, double tolerance)
{
  for (const RecordCase<Record>& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDachData d;
    c.setup(d);
    const Record a = collect(d);
    for (const auto& [field, value] : c.values)
      EXPECT_NEAR(a.*field, value, tolerance);
    for (const auto& [field, text] : c.texts)
      EXPECT_EQ(a.*field, text);
  }
}

// The letters of the supports, in the order of the list.
inline std::vector<std::string> Letters(const std::vector<DACH_LagerType>& supports)
{
  std::vector<std::string> out;
  for (const DACH_LagerType& s : supports)
    out.push_back(static_cast<const char*>(s.desc));
  return out;
}

// The roof written into a new document at path, saved, and read back into a fresh model.
inline std::unique_ptr<CDachData> SavedAndReadAgain(CDachData& d, const std::string& path)
{
  auto again = std::make_unique<CDachData>();
  const int doc = TRELM_CreateDoc(path.c_str());
  d.m_hDoc = doc;
  const bool written = d.WriteDocument(doc) && TRELM_SaveDocAs(doc, path.c_str());
  d.m_hDoc = 0;
  TRELM_CloseDoc(doc);
  EXPECT_TRUE(written) << path;
  const int doc2 = TRELM_OpenDoc(path.c_str());
  EXPECT_NE(doc2, 0) << path;
  if (!doc2)
    return again;
  again->m_hDoc = doc2;
  again->ReadDocument(doc2);
  again->m_hDoc = 0;
  TRELM_CloseDoc(doc2);
  return again;
}

inline RoofSketchAnnotations Annotate(CDachData& d, bool bUnderside = false)
{
  RoofSketchAnnotations a;
  d.CollectRoofSketchAnnotations(a, bUnderside);
  return a;
}

inline RoofSketchGeometry Geometry(CDachData& d, bool bClear = true)
{
  RoofSketchAnnotations a = Annotate(d);
  RoofSketchGeometry g;
  d.ComputeRoofGeometry(g, a, bClear);
  return g;
}

// A hip rafter (roof type 5) of the plan and height values given (m; 0 is "not entered") and the
// section b × d cm, the check of given sections on; no supports, no loads.
inline void MakeHipRoof(CDachData& d, double lh, double lwt, double lwf, double hh, double lkh = 0, double b = 0,
                        double depth = 0)
{
  MakeRoof(d, 5);
  DACH_GratType& g = d.m_Syst.grat;
  g.exist = true;
  g.lh = lh, g.lwt = lwt, g.lwf = lwf, g.hh = hh, g.lkh = lkh;
  d.m_Quer.lb = b, d.m_Quer.ld = depth;
}

// Appends a support of the hip (member 5) with its construction "ausb".
inline void AddHipSupport(CDachData& d, int art, double x, int vertical, int horizontal, int ausb = 0)
{
  AddSupport(d, 5, art, x, vertical, horizontal);
  d.m_Syst.SupportList.back().ausb = ausb;
  d.DistributeSupports();
}

inline HipRafterSketchAnnotations HipAnnotate(CDachData& d, bool bUnderside = false)
{
  HipRafterSketchAnnotations a;
  d.CollectHipRafterSketchAnnotations(a, bUnderside);
  return a;
}

inline HipRafterSketchGeometry HipGeometry(CDachData& d, const HipRafterSketchAnnotations& a, bool bAlone = false)
{
  HipRafterSketchGeometry g;
  d.ComputeHipRafterGeometry(g, a, bAlone);
  return g;
}

// The shipped roofs whose sketches the report saves.
inline const std::vector<const char*>& ShippedRoofExamples()
{
  static const std::vector<const char*> names = {"sparrendach.vkx", "pfettendach.vkx",
                                                 "kehlbalkendach_verschieblich.vkx",
                                                 "kehlbalkendach_unverschieblich.vkx", "einzelsparren.vkx",
                                                 "gratsparren.vkx", "kehlsparren.vkx"};
  return names;
}

// A failure for every text of the scene over another text or across a line (with faces: over a
// member's face too).
inline void ExpectTextsClear(const PlavoxScene& scene, bool faces)
{
  for (const auto& [i, j] : PlavoxOverlappingTexts(scene))
    ADD_FAILURE() << "\"" << scene.items[i].text << "\" over \"" << scene.items[j].text << "\"";
  for (std::size_t i : PlavoxTextsOnLines(scene, faces))
    ADD_FAILURE() << "\"" << scene.items[i].text << "\" on " << (faces ? "a member or line" : "a line");
}

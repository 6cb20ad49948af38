// Test support of the splice plates' drawings: a splice plate position with its arrangement,
// beam and plate sections, the two fastener groups and the design task set in a document; and the
// call queries the splice plates' and the dowel circle's tests share.
#pragma once

#include "connection_drawing_test_support.h"
#include "hanger_test_support.h"

struct Splice
{
  int art = 0;
  int plates = 1;   // "Anzahl": 0 one plate, else two
  double distance = 30;
  double b = 20, h = 20, t = 10, hp = 20;
  const char* plateMat = "C24";
  int plateCategory = 0;   // 0 timber, 1 steel
  int design = 0, task = 0;   // "Nachweis", "BemAuf"
  struct Group
  {
    double arp, aup, aus;
    int nF, nS;
  };
  Group g[2] = {{5, 6, 4, 3, 2}, {4, 5, 4, 2, 2}};
  const char* kind = "Bolzen";
  const char* size = "M 12";
};

inline void SplicePosition(const SketchDocument& doc, const Splice& s)
{
  doc.Int("input/anschluss", "Art", s.art).Int("input/anschluss", "Anzahl", s.plates);
  doc.Double("input/anschluss", "Abstand", s.distance);
  doc.Int("input/anschluss", "Nachweis", s.design).Int("input/anschluss", "BemAuf", s.task);
  hanger_test::Member(doc.Input(), "balken", s.b, s.h);
  hanger_test::Member(doc.Input(), "lasche", s.t, s.hp);
  doc.Text("input/lasche", "Mat", s.plateMat).Int("input/lasche", "Kat", s.plateCategory);
  for (int k = 0; k < 2; ++k)
  {
    CVerbind v;
    hanger_test::SelectFastener(v, 2, s.plates ? 20 : 10, 40, s.kind, s.size, s.t, s.hp, "C24", s.b, s.h, "C24");
    v.arp.SetValue(s.g[k].arp);
    v.aup.SetValue(s.g[k].aup);
    v.aus.SetValue(s.g[k].aus);
    v.AnzF = s.g[k].nF;
    v.AnzS = s.g[k].nS;
    v.UpdateFastenerCount();
    v.WriteToDocument(doc.Input(), 40 + k);
  }
}

struct SpliceDrawn
{
  RecordedCalls c2, c3;
};

inline SpliceDrawn DrawSplice(const SketchDocument& doc, BYTE f1, BYTE f2, BYTE f3, long detail = 0,
                              CConnectionDraw* pDraw = nullptr, bool with2D = true, bool with3D = true)
{
  SketchControls controls;
  CConnectionDraw local;
  CConnectionDraw& draw = pDraw ? *pDraw : local;
  controls.Attach(draw, with2D, with3D);
  draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), 1, f1, f2, f3, detail, 0);
  draw.m_pPlavox2D = nullptr;
  draw.m_pPlavox3D = nullptr;
  return {controls.Calls2D(), controls.Calls3D()};
}

inline RecordedCalls OnlyCalls(const RecordedCalls& calls, long id)
{
  RecordedCalls out;
  for (const RecordedCall& c : calls)
    if (c.id == id)
      out.push_back(c);
  return out;
}

inline std::vector<std::string> TextsOf(const RecordedCalls& calls, long id)
{
  std::vector<std::string> out;
  for (const RecordedCall& c : OnlyCalls(calls, id))
    out.insert(out.end(), c.texts.begin(), c.texts.end());
  return out;
}

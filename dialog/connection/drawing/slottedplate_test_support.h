// Test support of the slotted-in plate's drawings: a slotted-in plate position with its system,
// kind of connection, plates, member and two fastener groups set in a document, drawn on recorded
// controls; the places of the utilisation charts.
#pragma once

#include "connection_drawing_test_support.h"

#include <utility>

struct Slot
{
  int system = 0;
  const char* art = "Biegesteifer Anschluss";
  int plates = 0, mittig = 0;
  double abstand = 50;
  double plateB = 10, plateH = 200, plateA = 0;
  double B = 20, H = 30;
  int check = 1, task = 0;
  // groups 0 and 1
  double abr[2] = {8, 7}, arp[2] = {8, 7}, aup[2] = {6, 5}, aus[2] = {10, 10}, ars[2] = {10, 10};
  int nF[2] = {3, 3}, nS[2] = {2, 2};
  int kind = 2, size = 2;   // dowels, "12 mm"
};

inline void SlotPosition(const SketchDocument& doc, const Slot& s)
{
  doc.Int("input/anschluss", "System", s.system).Text("input/anschluss", "Art", s.art);
  doc.Int("input/anschluss", "Nachweis", s.check).Int("input/anschluss", "BemAuf", s.task);
  doc.Int("input/anschluss", "Anz_Bleche", s.plates).Int("input/anschluss", "Mittig", s.mittig);
  doc.Double("input/anschluss", "Abstand", s.abstand);
  doc.Double("input/blech", "b", s.plateB).Double("input/blech", "h", s.plateH).Double("input/blech", "a", s.plateA);
  doc.Double("input/balken", "b", s.B).Double("input/balken", "h", s.H).Text("input/balken", "Mat", "C24");
  const char* names[2] = {"input/Gruppe", "input/Gruppe1"};
  for (int k = 0; k < 2; ++k)
  {
    const std::string n = names[k];
    doc.Int(n, "Version", 1).Int(n, "AnzF", s.nF[k]).Int(n, "AnzS", s.nS[k]);
    doc.Double(n, "abr", s.abr[k]).Double(n, "arp", s.arp[k]).Double(n, "aup", s.aup[k]);
    doc.Double(n, "aus", s.aus[k]).Double(n, "ars", s.ars[k]);
    doc.Int(n, "Typ", s.kind).Int(n, "Durchm", s.size);
  }
}

// The call has the id and the numbers of a table row (within the tolerance of ExpectCall).
inline testing::AssertionResult ExpectNumbers(const RecordedCall& call, long id, const std::vector<double>& want)
{
  bool ok = call.id == id && call.numbers.size() == want.size();
  for (std::size_t i = 0; ok && i < want.size(); ++i)
    ok = std::fabs(call.numbers[i] - want[i]) <= 1e-5 + 1e-6 * std::fabs(want[i]);
  if (ok)
    return testing::AssertionSuccess();
  RecordedCall expected;
  expected.id = id;
  expected.numbers = want;
  return testing::AssertionFailure() << "call " << Dump(call) << "\n  expected " << Dump(expected);
}

struct SlotDrawn
{
  RecordedCalls c2, c3;
  int durchm[2] = {0, 0};
  double timber[2] = {0, 0};   // timber thickness the groups were given
};

inline SlotDrawn DrawSlot(const SketchDocument& doc, BYTE f1, BYTE f2, BYTE f3, long detail = 0)
{
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), 1, f1, f2, f3, detail, 0);
  SlotDrawn d{controls.Calls2D(), controls.Calls3D()};
  for (int k = 0; k < 2; ++k)
  {
    d.durchm[k] = draw.m_Groups[k].Durchm;
    d.timber[k] = draw.m_Groups[k].Breite1;
  }
  return d;
}

// The places (x, y) of the utilisation charts: the line for 1 from a black style, followed by the
// zero line one chart height (h) below it.
inline std::vector<std::pair<double, double>> ChartPlaces(const RecordedCalls& c2, double h)
{
  std::vector<std::pair<double, double>> places;
  for (std::size_t i = 0; i + 2 < c2.size(); ++i)
  {
    const RecordedCall &s = c2[i], &a = c2[i + 1], &b = c2[i + 2];
    if (s.id == kP2SetStyle && s.numbers.at(0) == 0 && a.id == kP2DrawLine && b.id == kP2DrawLine &&
        a.numbers.at(0) == b.numbers.at(0) && std::fabs(a.numbers.at(1) - h - b.numbers.at(1)) < 1e-9)
      places.emplace_back(a.numbers[0], a.numbers[1]);
  }
  return places;
}

// Test support of the lap joint's drawings: a lap joint position with its lap code, member
// section, fastener pattern and design task set in a document.
#pragma once

#include "connection_drawing_test_support.h"

struct Lap
{
  int S = 10;
  double B = 20, H = 20;
  int nF = 3, nS = 1;
  int G = 0;
  double A = 0;
  int check = 1, task = 0;
  double arp = 10, aup = 8, aus = 4, ars = 5;
  int kind = 0, size = 0;   // bolts M 12
};

inline void LapPosition(const SketchDocument& doc, const Lap& l)
{
  doc.Int("input/anschluss", "Schnitt", l.S).Int("input/anschluss", "Nachweis", l.check);
  doc.Int("input/anschluss", "BemAuf", l.task).Int("input/anschluss", "Gruppen", l.G);
  doc.Double("input/anschluss", "Abstand", l.A);
  doc.Double("input/balken", "b", l.B).Double("input/balken", "h", l.H);
  doc.Int("input/Gruppe", "Version", 1).Int("input/Gruppe", "AnzF", l.nF).Int("input/Gruppe", "AnzS", l.nS);
  doc.Double("input/Gruppe", "arp", l.arp).Double("input/Gruppe", "aup", l.aup).Double("input/Gruppe", "aus", l.aus);
  doc.Double("input/Gruppe", "ars", l.ars);
  doc.Int("input/Gruppe", "Typ", l.kind).Int("input/Gruppe", "Durchm", l.size);
}

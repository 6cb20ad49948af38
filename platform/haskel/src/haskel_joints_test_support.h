// The fixture of the design library's connection-kind tests (suite HaskelJoints): one session
// closed after each test, members of C24, and the sessions of the hanger, the splice plates and
// the slotted-in plates as their tests open them.
#pragma once

#include <haskel.h>

#include <gtest/gtest.h>

#include <cmath>

class HaskelJoints : public ::testing::Test
{
protected:
  void TearDown() override
  {
    if (m_s)
      HASKEL_CloseSession(m_s);
  }
  void C24(int member, double t, double h)
  {
    HASKEL_SetBeam(m_s, member, t, h, "NH", 0.0);
    const double v[12] = {24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 350, 1.0, 0, 1.0, 1.3};
    for (int i = 0; i < 12; ++i)
      HASKEL_SetBeamSSD(m_s, member, i, v[i]);
  }
  // Beam 10/24 hung from a post 10/20 by straps 100 × 12 mm of S235 with welds aw 4, al 100 mm
  // (w0 = 0.95 · 235 / 1.1 = 202.95), a pressure plate 100 × 20 × 200 mm, bolt M 16 (A_s 1.57 cm²,
  // f_b = 235 / 1.25 = 188), 2 × 2 dowels 12 mm S235 at a1 8.4 cm.
  void OpenHanger(int code = 2)
  {
    m_s = HASKEL_StartSession(1);
    HASKEL_SetCode(m_s, code, 1);
    HASKEL_SetKCR(m_s, 0);
    HASKEL_SetDampness(m_s, 0);
    HASKEL_DefineSystemValues(m_s, 21, 1, 0, 0.0);
    C24(0, 10, 24);
    C24(1, 10, 20);
    HASKEL_HANG_SetWeldingLine(m_s, 4, 100, 202.95, 202.95);
    HASKEL_HANG_SetScrewBolt(m_s, 0, 0, 16, 1.57, 188);
    HASKEL_HANG_SetSteelPlate(m_s, 1, 100, 12, 300, 0, 0, 235, 135.7);
    HASKEL_HANG_SetSteelPlate(m_s, 0, 100, 20, 200, 0, 0, 235, 135.7);
    HASKEL_SetGroup(m_s, HASKEL_DOWEL, 12, 2, 2, 0.0, 6);
    HASKEL_SetFastenerDistances(m_s, 8.4, 8.4, 4.8, 3.6, 3.6, 8);
  }
  // A beam 10/20 spliced on both sides: plates of C24 4/20, or of S235 12 × 200 mm; kind k.
  void OpenSplice(int kind, bool steel, double distance = 40.0)
  {
    m_s = HASKEL_StartSession(4);
    HASKEL_SetCode(m_s, 2, 1);
    HASKEL_SetKCR(m_s, 0);
    HASKEL_SetDampness(m_s, 0);
    HASKEL_DefineSystemValues(m_s, 20, 0, 0, 0.0);
    C24(0, 10, 20);
    if (steel)
    {
      HASKEL_SetBeam(m_s, 1, 1.2, 20, "Stahl", 0.0);
      HASKEL_SetBeamSSD(m_s, 1, 9, 235.0);
    }
    else
      C24(1, 4, 20);
    HASKEL_BUTTSTRAP_SetType(m_s, kind, 1, distance, 1, 0);
  }
  void Group(int group, int type, double d, int along, int across, int grade)
  {
    HASKEL_SetGroupWithIndex(m_s, group, type, d, along, across, 0.0, grade);
    HASKEL_SetFastenerDistancesWithIndex(m_s, group, 8.4, 8.4, 4.8, 4.8);
  }
  // Beam 11/24 of C24 with one plate 10 × 200 mm, end plate 10 mm from the beam, welds aw 4 mm;
  // dowels 12 mm S235 2 × 2 at a1 8.4, a3 8.4, a2 4.8, a4 4.8 cm.
  void OpenSlotted(int hinged)
  {
    m_s = HASKEL_StartSession(5);
    HASKEL_SetCode(m_s, 2, 1);
    HASKEL_SetKCR(m_s, 0);
    HASKEL_SetDampness(m_s, 0);
    HASKEL_DefineSystemValues(m_s, 22, 0, 0, 0.0);
    HASKEL_SetBeam(m_s, 0, 11, 24, "NH", 0.0);
    const double v[12] = {24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 350, 1.0, 0, 1.0, 1.3};
    for (int i = 0; i < 12; ++i)
      HASKEL_SetBeamSSD(m_s, 0, i, v[i]);
    const double fy = 235.0;
    HASKEL_SLOTTED_SetSteel(m_s, 0, 10, 200, fy / 1.25, fy / 1.1, fy / 1.1, fy / (1.1 * std::sqrt(3.0)), fy / 1.1,
                            0.95 * fy / 1.1);
    HASKEL_SLOTTED_SetFrontPlate(m_s, 10, 4);
    HASKEL_SLOTTED_SetType(m_s, 0, hinged, 0, 0, 0, 40.0, 1, 0);
    HASKEL_SetGroup(m_s, HASKEL_DOWEL, 12, 2, 2, 0.0, 6);
    HASKEL_SetFastenerDistances(m_s, 8.4, 8.4, 4.8, 4.8, 4.8, 8);
  }
  int m_s = 0;
};

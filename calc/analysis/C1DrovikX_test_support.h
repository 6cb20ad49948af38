// DrovikTest: the set-up shared by the tests of the member-chain analysis: a fresh analysis,
// its material, section and support types, hand-made combinations and the two-span rafter.
#pragma once

#include "C1DrovikX.h"

#include "drovik.h"
#include "drovik_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// one load case of a hand-made combination: its number, ψ and the partial factors
// (unfavourable, favourable)
struct Pos
{
  int lf;
  double ksi, go, gu;
};

class DrovikTest : public ::testing::Test
{
protected:
  // a fresh analysis (of the class given, or C1DrovikX); bMate writes kernel material 1 with
  // E 10000 and G 500 N/mm²
  void NewAnalysis(std::unique_ptr<C1DrovikX> obj = nullptr, bool bMate = true)
  {
    drovik_messages_off();
    a = obj ? std::move(obj) : std::make_unique<C1DrovikX>();
    a->Init("test", 1);
    if (bMate) {
      drovik_mate m;
      InitMateRec(m);
      m.E = 10000.0;
      m.G = 500.0;
      a->RecMate(&m, 1, 1);
    }
  }
  // section 1 of the model (cm², cm⁴); the section written
  C1Quer Section(const char* name, double A, double Iy, double Iz, double Ix = 300.0)
  {
    C1Quer q;
    if (name)
      q.Name = name;
    q.A = A;
    q.Iy = Iy;
    q.Iz = Iz;
    q.Ix = Ix;
    a->SetQuer(1, &q);
    return q;
  }
  // support type 1 held in x and z, type 2 held in z only
  void SupportTypes()
  {
    a->PutGele(1, -1.0, -1.0, 0.0);
    a->PutGele(2, 0.0, -1.0, 0.0);
  }
  // the first load case of an action
  int ErsterLf(int iEinw)
  {
    SEinwirkung e;
    a->m_Komb.GetEinwirkung(iEinw, e);
    return e.Lf[1];
  }
  // combination nr of kind art over the load cases given
  void Komb(int nr, int art, const std::vector<Pos>& pos)
  {
    a->m_Komb.mKombAnz = std::max(a->m_Komb.mKombAnz, nr);
    SKombination* k = a->m_Komb.GetKombination(nr);
    k->Clear();
    k->Art = art;
    k->Anz = static_cast<int>(pos.size());
    for (int i = 0; i < k->Anz; ++i) {
      k->Lf[i + 1] = pos[i].lf;
      k->ksi[i + 1] = pos[i].ksi;
      k->ga_o[i + 1] = pos[i].go;
      k->ga_u[i + 1] = pos[i].gu;
    }
  }
  // Two-span rafter, horizontal, spans 4 m + 4 m: node 1 (x 0) pinned, 2 (x 4) and 3 (x 8) on
  // rollers; members 1 and 2 form chain 0; section A 100 cm², Iy 80000 cm⁴ (EI = 8000 kNm²).
  // Loads in global z (up positive): action 1 G −2.0 kN/m on both spans, 2 S −3.0 kN/m on
  // span 1, 3 W +1.2 kN/m (uplift) on span 1; with bLeer an action 4 whose load is too small to
  // be written. pHolz, when given, is design object 1. The system is solved.
  void TwoSpanRafter(const char* name, bool bLeer, C1Bemessung* pHolz = nullptr)
  {
    NewAnalysis();
    if (pHolz)
      a->SetMate(1, pHolz);
    Section(name, 100.0, 80000.0, 20000.0);
    SupportTypes();
    a->SetKnot(1, 0.0, 0.0, 0.0, 1, nullptr);
    a->SetKnot(2, 4.0, 0.0, 0.0, 2, nullptr);
    a->SetKnot(3, 8.0, 0.0, 0.0, 2, nullptr);
    a->SetStab(1, 1, 2, 0, 0, 1);
    a->SetStab(2, 2, 3, 0, 0, 1);
    a->SetStabzug(0, 1, 2, 0, "Sparren");
    a->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false);
    a->SetEinwirkung(2, 'S', 8, 3, "Schnee", 0, false, false);
    a->SetEinwirkung(3, 'S', 7, 5, "Wind", 0, false, false);
    if (bLeer)
      a->SetEinwirkung(4, 'S', 9, 4, "Leer", 0, false, false);
    a->SetLastStrecke(1, 0, 0.0, -2000.0, -2.0, -2.0, "SGZ");
    a->SetLastStrecke(2, 0, 0.0, 4.0, -3.0, -3.0, "SGZ");
    a->SetLastStrecke(3, 0, 0.0, 4.0, 1.2, 1.2, "SGZ");
    if (bLeer)
      a->SetLastStrecke(4, 0, 0.0, 4.0, 0.0005, 0.0005, "SGZ");
    ASSERT_EQ(a->CalcSystem(0), 1);
  }

  std::unique_ptr<C1DrovikX> a;
};
